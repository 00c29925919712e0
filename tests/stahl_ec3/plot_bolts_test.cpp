// The print twins of the screen's bolt symbols and the weld and radius
// labels: their records in a graphic block of 1 cm per unit, the points of
// the shared shapes, the dash records around a bolt's hole, and the label
// base of the section figure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_fixture.h"
#include "profile_fixture.h"
#include "stahl_ec3/plotbolts.h"
#include "stahl_ec3/secfigure.h"

namespace {

class PlotBolts : public FigureTest {
 protected:
  std::vector<std::vector<double>> Fills() {
    std::vector<std::vector<double>> found;
    for (const std::string& l : Starting(" 18 ")) found.push_back(Record_Numbers(l));
    return found;
  }
};

void Expect_Points(const std::vector<double>& record, const std::vector<double>& xy, const char* what) {
  ASSERT_EQ(record.size(), 1 + xy.size()) << what;
  for (size_t i = 0; i < xy.size(); ++i) EXPECT_NEAR(record[1 + i], xy[i], 1e-6) << what << " value " << i;
}

}  // namespace

// d 2, t 1 at the origin along +x: the tip 0.15·2 = 0.3 beyond, its corners
// cut to ±0.7; the outline black, or in the fill colour with a negative flag.
TEST_F(PlotBolts, TheBoltEndIsTheScreenShapeUnrounded) {
  Plot_Nut_Side(0, 0, 2, 1, 0, 5, 34, 0);
  ASSERT_EQ(Fills().size(), 1u);
  Expect_Points(Fills()[0], {0, -1, 1, -1, 1.3, -0.7, 1.3, 0.7, 1, 1, 0, 1}, "end");
  EXPECT_EQ(Starting(" 1 ").size(), 6u);
  EXPECT_EQ(Starting("50 0 0 0").size(), 6u) << "each edge in the outline slot's black";
}

// w 2.4, k 1.4 along code 1 (down): the bevelled outline turned down and
// two face lines 2.4/4 = 0.6 off the axis from the bearing face (y 0) to
// the outer face (y 1.4).
TEST_F(PlotBolts, AHeadFromTheSideShowsTheEdgesOfItsFaces) {
  Plot_Bolt_Head_Side(0, 0, 2.4, 1.4, 1, 5, 34, 0);
  ASSERT_EQ(Fills().size(), 1u);
  Expect_Points(Fills()[0], {1.0, 0, 1.2, 0.1, 1.2, 1.2, 1.0, 1.4, -1.0, 1.4, -1.2, 1.2, -1.2, 0.1, -1.0, 0},
                "head");
  int faces = 0;
  for (const std::string& l : Starting(" 1 ")) {
    const std::vector<double> v = Record_Numbers(l);  // x1 y1 x2 y2
    faces += v.size() == 4 && std::fabs(std::fabs(v[0]) - 0.6) < 1e-9 && v[0] == v[2] && std::fabs(v[1]) < 1e-9 &&
             std::fabs(v[3] - 1.4) < 1e-9;
  }
  EXPECT_EQ(faces, 2);
}

// A bolt along +x: its shank a filled rectangle (record 24) in the axis form.
TEST_F(PlotBolts, AnAxisParallelBoltFillsItsShankAsARectangle) {
  Plot_Bolt_Side_View_Axis(0, 0, 2, 3, 0.3, 0, 5, 34, 0);
  EXPECT_EQ(Starting(" 24 ").size(), 1u);
  // Head, two washers, nut and end are polygons: 5 fills.
  EXPECT_EQ(Fills().size(), 5u);
}

// r 1, centres 3 apart, turned by 90°: the far half circle's first point
// (1.5, -1) lands on (-1, -1.5).  r below 0.1 or L below r: nothing.
TEST_F(PlotBolts, ASlottedHoleTurnsWhenItsAngleExceedsAHundredthOfADegree) {
  Plot_Slotted_Hole(0, 0, 1, 3, 90, 5, 34, 1, 0);
  ASSERT_EQ(Fills().size(), 1u);
  ASSERT_EQ(Fills()[0].size(), 1u + 36);
  EXPECT_NEAR(Fills()[0][1], -1, 1e-9);
  EXPECT_NEAR(Fills()[0][2], -1.5, 1e-9);
  const size_t before = Records().size();
  Plot_Slotted_Hole(0, 0, 0.05, 3, 0, 5, 34, 1, 0);
  Plot_Slotted_Hole(0, 0, 1, 0.9, 0, 5, 34, 1, 0);
  EXPECT_EQ(Records().size(), before);
}

// The hole circle between the dash record of its short dashes and the one
// back to solid lines.
TEST_F(PlotBolts, ABoltsHoleIsDashedInTopView) {
  Plot_Bolt_Top_View(0, 0, 0.5, 1, 1.5, 5, 34, 0);
  const std::string r = Records();
  const size_t dashed = r.find(" 38 2 0.03 0.05 0\n"), solid = r.find(" 38 0   0\n");
  ASSERT_NE(dashed, std::string::npos);
  ASSERT_NE(solid, std::string::npos);
  EXPECT_LT(dashed, solid);
  EXPECT_EQ(Fills().size(), 2u) << "washer and hexagon filled, the hole only outlined";
}

// Size 1 (u = 0.1): the reference line 0.5 long, the triangle from 0.1 to
// 0.25 and 0.15 high, the label "a4" from 0.3; a two-digit value makes the
// line 0.6; kind 2 adds the triangle below; kind 3 labels "r".
TEST_F(PlotBolts, AWeldSymbolHasItsLineTriangleAndThroat) {
  Plot_Single_Weld_Symbol(0, 0, 1, 0, 4, 5, 0, 2);
  const std::string r = Records();
  const size_t width = r.find(" 4 2\n"), solid = r.find(" 38 0   0\n"), line = r.find(" 1  ");
  ASSERT_NE(width, std::string::npos);
  EXPECT_LT(width, solid);
  EXPECT_LT(solid, line);
  EXPECT_NE(r.find(" 1  0.000000 0.000000 0.500000 0.000000"), std::string::npos);
  ASSERT_EQ(Fills().size(), 1u);
  Expect_Points(Fills()[0], {0.1, 0, 0.25, 0, 0.1, -0.15}, "triangle");
  EXPECT_NE(r.find("\xAE" "a4\xAF"), std::string::npos);
  Plot_Double_Weld_Symbol(0, 0, 1, 0, 10, 5, 0, -1);
  EXPECT_NE(Records().find(" 1  0.000000 0.000000 0.600000 0.000000"), std::string::npos);
  EXPECT_EQ(Fills().size(), 3u);
  EXPECT_NE(Records().find("\xAE" "a10\xAF"), std::string::npos);
  Plot_Weld_Symbol(0, 0, 1, 0, WELD_SYMBOL_RADIUS, 5, 5, 0, -1);
  EXPECT_NE(Records().find("\xAE" "r5\xAF"), std::string::npos);
}

TEST_F(PlotBolts, ARadiusLabelNeedsARadius) {
  Plot_Radius_Label(1, 1, 0.0005, 0);
  EXPECT_EQ(Records(), "");
  Plot_Radius_Label(1, 1, 12, 0);
  EXPECT_NE(Records().find("\xAE" "r12\xAF"), std::string::npos);
}

namespace {
class LabelBase : public ProfileEnvironment {
 protected:
  void TearDown() override {
    Set_Figure_Label_Base(5);
    Restart_OLI_Graphic();
    ProfileEnvironment::TearDown();
  }
  std::string Figure() {
    ProfileRecord p = Parametric(PROFILE_RHS);
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 8, p.z_s = 100, p.y_s = -50;
    SectionFigureOptions o;
    Init_Section_Figure_Options(&o);
    o.profile = &p;
    MemFile out;
    Restart_OLI_Graphic();
    Init_Plot_Colour_Table();
    Plot_Section_Figure(&o, out.get(), 0, 1, 0);
    return out.Text();
  }
};
}  // namespace

// The label base sizes the labelled axis cross; it keeps the whole part of
// its value (5.9 is 5, the default).
TEST_F(LabelBase, TheLabelBaseSizesTheAxisCross) {
  const std::string standard = Figure();
  Set_Figure_Label_Base(5.9);
  EXPECT_EQ(Figure(), standard);
  Set_Figure_Label_Base(10);
  EXPECT_NE(Figure(), standard);
}

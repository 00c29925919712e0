// The print-list cross-section figure: the automatic field and scale, the
// block it opens and closes, a turned placed figure without axes, sections
// it cannot draw, and the outlines with their roundings and weld legs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_fixture.h"
#include "profile_fixture.h"
#include "stahl_ec3/secfigure.h"
#include "stahl_ec3/secoutline.h"

namespace {

class SectionFigure : public ProfileEnvironment {
 protected:
  void SetUp() override {
    ProfileEnvironment::SetUp();
    Restart_OLI_Graphic();
    Init_Plot_Colour_Table();
  }
  void TearDown() override {
    Restart_OLI_Graphic();
    ProfileEnvironment::TearDown();
  }

  // HE 300 A: b 300, h 290, t_w 8.5, t_f 14, r 27, doubly symmetric.
  static ProfileRecord HEA300() {
    ProfileRecord p = Parametric(PROFILE_H);
    p.rolled = 1;
    p.h = 290, p.t_w = 8.5, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 14, p.r = 27;
    p.z_s = 145, p.y_s = -150;
    return p;
  }

  static SectionFigureOptions Options(const ProfileRecord* p) {
    SectionFigureOptions o;
    Init_Section_Figure_Options(&o);
    o.profile = p;
    o.fillColour = 5;
    o.outlineWidth = 1;
    return o;
  }
};

}  // namespace

// 15.2 cm × 4.2 cm: 300/15.2 = 19.74 and 290/4.2 = 69.048 mm per cm; the
// larger, raised to the next hundredth, gives 69.05 mm per cm.
TEST_F(SectionFigure, AnAutomaticFigureFitsTheFieldAndClosesItsBlock) {
  const ProfileRecord p = HEA300();
  const SectionFigureOptions o = Options(&p);
  MemFile out;
  const double s = Plot_Section_Figure(&o, out.get(), 0, 1, 0);
  EXPECT_NEAR(s, 69.05, 1e-9);
  const std::vector<std::string> lines = Record_Lines(out.Text());
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "#SHOWGRAFIC");
  // The window: 0.4 cm around the section, 290/69.05 = 4.2 cm high.
  const std::vector<double> window = Record_Numbers("0 " + lines[4]);
  ASSERT_EQ(window.size(), 4u);
  EXPECT_NEAR(window[0], -0.4, 1e-6);
  EXPECT_NEAR(window[1], 300 / 69.05 + 0.4, 1e-6);
  EXPECT_NEAR(window[2], 290 / 69.05 + 0.4, 1e-6);
  EXPECT_NEAR(window[3], -0.4, 1e-6);
  EXPECT_EQ(lines[5], " 8 6");
  EXPECT_EQ(lines[6], " 7 9");
  EXPECT_EQ(lines[7], " 4 1");
  EXPECT_EQ(lines[8], " 38 0   0");
  EXPECT_EQ(lines[lines.size() - 2], " -1");
  EXPECT_EQ(lines.back(), "#OLI_setYPositionCM 1 -0.500000");
  // 44 outline edges, the axis labels and the centroid's letter.
  const std::string text = out.Text();
  size_t edges = 0;
  for (const std::string& l : lines) edges += l.rfind(" 4 1", 0) == 0;
  EXPECT_EQ(edges, 1u + 44u);
  EXPECT_NE(text.find("\xAES\xAF"), std::string::npos);
  EXPECT_NE(text.find("\xAEz\xAF"), std::string::npos);
  EXPECT_EQ(text.find("\xAEM\xAF"), std::string::npos);  // the shear centre is the centroid
}

// With dimensions the field is 14.0 cm × 3.6 cm: 290/3.6 = 80.556 → 80.56.
TEST_F(SectionFigure, DimensionsNarrowTheFieldAndWidenTheMargins) {
  const ProfileRecord p = HEA300();
  const SectionFigureOptions o = Options(&p);
  MemFile out;
  EXPECT_NEAR(Plot_Section_Figure(&o, out.get(), 0, 1, 1), 80.56, 1e-9);
  const std::vector<double> window = Record_Numbers("0 " + Record_Lines(out.Text())[4]);
  EXPECT_NEAR(window[0], -1.0, 1e-6);
  EXPECT_NEAR(window[3], -1.0, 1e-6);
}

TEST_F(SectionFigure, SectionsItCannotDrawWriteNothing) {
  ProfileRecord imported = HEA300();
  imported.source = PROFILE_SOURCE_IMPORTED;
  ProfileRecord none = HEA300();
  none.type = PROFILE_DEFAULT;
  ProfileRecord thin = HEA300();
  thin.h = 0.5;
  for (const ProfileRecord* p : {&imported, &none, &thin}) {
    const SectionFigureOptions o = Options(p);
    MemFile out;
    EXPECT_EQ(Plot_Section_Figure(&o, out.get(), 0, 1, 0), 0.0);
    EXPECT_EQ(out.Text(), "");
  }
  const ProfileRecord p = HEA300();
  const SectionFigureOptions o = Options(&p);
  EXPECT_EQ(Plot_Section_Figure(&o, nullptr, 0, 1, 0), 0.0);
}

TEST_F(SectionFigure, ATurnedPlacedFigureShowsNoAxesNorMarkers) {
  const ProfileRecord p = HEA300();
  SectionFigureOptions o = Options(&p);
  o.scale = 50;
  o.originX = 100, o.originY = 100;
  MemFile out;
  Begin_OLI_Graphic(out.get(), 0, 0, 1000, 1000, 0.02, 0.02, 0, nullptr);
  const size_t header = out.Text().size();
  o.rotation = 90;
  EXPECT_EQ(Plot_Section_Figure(&o, out.get(), 0, 1, 1), 50.0);
  const std::string turned = out.Text().substr(header);
  EXPECT_EQ(turned.find('\xAE'), std::string::npos);  // no text at all
  EXPECT_EQ(turned.find(" -1\n"), std::string::npos);  // the caller's block stays open
  // Turned about the reference point: the flange tip P0 (−150, 0) lands on
  // (0, +150) from it, 3 cm below it on paper.
  EXPECT_NE(turned.find(" 1  2.000000 5.000000 "), std::string::npos);
  o.rotation = 0.0005;  // degrees: unturned
  const size_t before = out.Text().size();
  Plot_Section_Figure(&o, out.get(), 0, 1, 0);
  EXPECT_NE(out.Text().find("\xAES\xAF", before), std::string::npos);
}

TEST_F(SectionFigure, RolledRootsAreRoundedAndWeldedCornersStaySharp) {
  ProfileRecord p = HEA300();
  double x[SECTION_BUILD_MIN], y[SECTION_BUILD_MIN];
  int n = 0;
  double cx = 0, cy = 0;
  Build_Section_Outline(&p, 0, 0, 0, &cx, &cy, 0, &n, x, y, nullptr, nullptr);
  ASSERT_EQ(n, 44);
  // Reference at (150, 0); no toe radius: P1..P5 all at the tip corner (0, 14).
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(x[i], 0.0, 1e-12) << i;
    EXPECT_NEAR(y[i], 14.0, 1e-12) << i;
  }
  // Root r 27 at the corner (145.75, 14): P8 at 45° lies r(1 − 1/√2) off both faces.
  EXPECT_NEAR(x[8], 145.75 - 27 * (1 - std::sqrt(0.5)), 1e-9);
  EXPECT_NEAR(y[8], 14 + 27 * (1 - std::sqrt(0.5)), 1e-9);
  EXPECT_NEAR(x[43], 300.0, 1e-12);  // the mirror of P0
  // Welded with a_o = 4: legs of 4·√2 = 5.657 mm, the middle points on the corner.
  p.rolled = 0;
  p.a_o = p.a_u = 4;
  Build_Section_Outline(&p, 0, 0, 0, nullptr, nullptr, 0, &n, x, y, nullptr, nullptr);
  EXPECT_NEAR(145.75 - x[6], 5.657, 0.0005);
  EXPECT_NEAR(y[10] - 14, 5.657, 0.0005);
  EXPECT_EQ(x[8], 145.75);
  EXPECT_EQ(y[8], 14.0);
}

// RHS 200 × 100 × 8 welded: solid it has 20 outer points and no seams;
// with its hole four seam triangles of legs (t_w, t_fo).
TEST_F(SectionFigure, ASolidHollowSectionHasNeitherHoleNorSeams) {
  ProfileRecord p = Parametric(PROFILE_RHS);
  p.h = 200, p.b_fo = 100, p.t_w = p.t_fo = p.t_fu = 8;
  p.z_s = 100, p.y_s = -50;
  SectionFigureOptions o = Options(&p);
  for (const int flags : {static_cast<int>(SECTION_SOLID_RHS), 0}) {
    MemFile out;
    Plot_Section_Figure(&o, out.get(), flags, 0, 0);
    const std::vector<std::string> lines = Record_Lines(out.Text());
    int fills = 0, polygonPoints = 0, seams = 0;
    for (const std::string& l : lines) {
      if (l.rfind(" 18 ", 0) == 0) {
        ++fills;
        polygonPoints = static_cast<int>(Record_Numbers(l)[0]);
      }
      seams += l == " 20  64";
    }
    EXPECT_EQ(fills, flags ? 1 : 1 + 4) << flags;
    if (flags) {
      EXPECT_EQ(polygonPoints, 20);
    }
    EXPECT_EQ(seams, flags ? 0 : 4) << flags;
  }
}

// The plot colour table and its slots, the pen colour only for defined
// entries, and the line, circle, ring, band, arc and bar-label tools of the
// print-list figures, record by record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "itools/graphic_fixture.h"
#include "itools/oligfx_lines.h"
#include "widgets/plotcolours.h"

namespace {

class PlotTools : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Init_Plot_Colour_Table();
    Begin(0, 0, 10, 10);
  }
};

}  // namespace

TEST_F(PlotTools, TheDefaultTableSlotsAndPatterns) {
  const struct {
    int index, r, g, b;
  } entries[] = {{0, 0, 0, 0},     {1, 255, 255, 255}, {2, 110, 110, 110}, {4, 255, 50, 50},
                 {10, 30, 150, 30}, {13, 128, 64, 0},  {17, 233, 233, 233}, {20, 171, 12, 36}};
  for (const auto& e : entries) {
    int r, g, b;
    EXPECT_EQ(Get_Plot_Colour_RGB(e.index, &r, &g, &b), 0) << e.index;
    EXPECT_EQ(r, e.r);
    EXPECT_EQ(g, e.g);
    EXPECT_EQ(b, e.b);
  }
  for (int undefined : {21, 29, 30, -1}) {
    int r = 7, g = 7, b = 7;
    EXPECT_EQ(Get_Plot_Colour_RGB(undefined, &r, &g, &b), 1) << undefined;
    EXPECT_EQ(r + g + b, 0);
  }
  const PlotColourSlots& s = Plot_Colour_Slots;
  EXPECT_EQ(s.colour20, 20);
  EXPECT_EQ(s.colour4, 4);
  EXPECT_EQ(s.colour3, 3);
  EXPECT_EQ(s.brown, 13);
  EXPECT_EQ(s.grey, 2);
  EXPECT_EQ(s.outline, 0);
  EXPECT_EQ(Plot_Fill_Pattern_Slots.boltTopView, 59);
  EXPECT_EQ(Plot_Fill_Pattern_Slots.section, 34);
  Set_Plot_Colour_Slots(5, 6);
  EXPECT_EQ(s.white, 5);
  EXPECT_EQ(s.black, 6);
  EXPECT_EQ(s.white2, 1);
  Init_Plot_Colour_Table();
  EXPECT_EQ(s.white, 1);
}

TEST_F(PlotTools, OnlyADefinedEntryBecomesThePen) {
  for (int index : {21, 30, -1}) Set_Plot_Colour(index);
  EXPECT_EQ(Records(), "");
  Set_Plot_Colour(4);
  EXPECT_EQ(Records(), "50 255 50 50\n");
}

TEST_F(PlotTools, AColouredLineIsAGroupOfItsOwn) {
  Plot_Coloured_Line(1, 2, 3, 4, 0, -1);
  Plot_Coloured_Line(1, 2, 3, 4, -1, 2);
  EXPECT_EQ(Records(), "");
  Plot_Coloured_Line(1, 2, 3, 4, 6, 2);
  EXPECT_EQ(Records(),
            " 30\n 52\n50 30 30 255\n 4 2\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n");
}

TEST_F(PlotTools, ACircleWithoutFillIsOutlinedInTheLineColour) {
  Plot_Circle(5, 5, 1, -1, 34, 2, 0);
  const std::vector<std::string> lines = Lines_Of(Records());
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[2], " 4 2");
  EXPECT_EQ(lines[3], "50 0 0 0");
  EXPECT_EQ(Count(" 18"), 0);  // no disc
  EXPECT_GT(Count(" 1  "), 8);
  EXPECT_EQ(lines[lines.size() - 2], " 31");
}

TEST_F(PlotTools, ACircleWithoutWidthIsOutlinedInItsFillColour) {
  Plot_Circle(5, 5, 1, 2, 34, -1, 0);
  const std::vector<std::string> lines = Lines_Of(Records());
  EXPECT_EQ(lines[2], "50 110 110 110");
  EXPECT_EQ(lines[3], " 20  34");
  EXPECT_EQ(Count(" 18"), 1);
  EXPECT_EQ(Count(" 4 "), 0);
  EXPECT_EQ(Count("50 "), 1);  // the outline keeps the fill's pen
}

TEST_F(PlotTools, ARingFillsBothOutlinesAndTracesThem) {
  // A square ring R 2, r 1: 5 outer points closed at angle 0 and 5 inner
  // points backwards, outlined as two closed polylines of 4 lines each.
  Plot_Regular_Polygon_Ring(5, 5, 2, 1, 4, 3, 26, 1, 0);
  const std::string records = Records();
  EXPECT_NE(records.find(" 18 10"), std::string::npos);
  EXPECT_NE(records.find(" 4 2\n50 0 0 0\n"), std::string::npos);
  EXPECT_EQ(Count(" 1  "), 8);
  // Nothing without a fill, with too many corners, or with no outline at all.
  MemFile other;
  Begin_OLI_Graphic(other.get(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  const size_t header = other.Text().size();
  Plot_Regular_Polygon_Ring(5, 5, 2, 1, 4, -1, 26, 1, 0);
  Plot_Regular_Polygon_Ring(5, 5, 2, 1, 65, 3, 26, 1, 0);
  Plot_Regular_Polygon_Ring(5, 5, 2, 1, 4, 3, 26, -1, -1);
  EXPECT_EQ(other.Text().substr(header), "");
}

TEST_F(PlotTools, ABandIsAFilledRectangleAboutItsLine) {
  Plot_Thick_Line(0, 0, 4, 0, 0.005, 1);
  EXPECT_EQ(Records(), " 1  0.000000 0.000000 4.000000 0.000000\n");
  Plot_Thick_Line(0, 0, 4, 0, 1.0, 0);
  const auto polygons = Lines_Starting(Records(), " 18");
  ASSERT_EQ(polygons.size(), 1u);
  const std::vector<double> n = Numbers_Of(polygons[0]);
  ASSERT_EQ(n.size(), 9u);  // the count and four corners 0.5 off the line
  EXPECT_EQ(n[0], 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::fabs(n[2 + 2 * i]), 0.5, 1e-9);
}

TEST_F(PlotTools, AnArcRunsBetweenTheNearestSteps) {
  // 0° to 90°: steps 0..8 of 11.25°, 9 points from (cx - r, cy) to (cx, cy + r).
  Plot_Thick_Arc(5, 5, 2, 0, 90, 2, 26, -1, 0.1, 0);
  const auto polygons = Lines_Starting(Records(), " 18");
  ASSERT_EQ(polygons.size(), 1u);
  const std::vector<double> n = Numbers_Of(polygons[0]);
  ASSERT_EQ(n.size(), 19u);
  EXPECT_EQ(n[0], 9);
  EXPECT_NEAR(n[1], 3, 1e-9);
  EXPECT_NEAR(n[2], 5, 1e-9);
  EXPECT_NEAR(n[17], 5, 1e-9);
  EXPECT_NEAR(n[18], 7, 1e-9);
  // With a line colour each of the 8 steps is a band.
  Plot_Thick_Arc(5, 5, 2, 0, 90, -1, 26, 0, 0.1, 0);
  EXPECT_EQ(Count(" 18"), 1 + 8);
  Plot_Thick_Arc(5, 5, 2, 0, 0.0005, 2, 26, 0, 0.1, 0);
  EXPECT_EQ(Count(" 18"), 9);
}

TEST_F(PlotTools, BarLabelsNameCountDiameterAndSpacing) {
  const struct {
    int count;
    double diameter, spacing;
    std::string label;
  } cases[] = {
      {4, 1.2, 15, "4\x8C" "12/15"},
      {4, 1.25, 12.5, "4\x8C" "12.5/12.5"},
      {3, 1.6, 0, "3\x8C" "16"},
      {0, 1.0, 20, "\x8C" "10/20"},
      {2, 0.85, 0, "2\x8C" "8.5"},
  };
  for (const auto& c : cases) {
    MemFile file;
    Begin_OLI_Graphic(file.get(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    Plot_Rebar_Label(1, 1, c.count, c.diameter, c.spacing);
    const std::vector<std::string> texts = Framed_Texts(file.Text());
    ASSERT_EQ(texts.size(), 2u) << c.label;  // the blank box, then the label
    EXPECT_EQ(texts[0].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(texts[1], c.label);
  }
  Plot_Rebar_Label(1, 1, 0, 1.0, 0.005);
  Plot_Rebar_Label(1, 1, 3, 0.0005, 10);
  EXPECT_EQ(Records(), "");
}

// Symbols: the axis cross with its records, fill patterns switched off,
// axis arrows measured along their direction, level marks on either side
// of the point, supports turned by their angle and hatched bases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/oligfx_symbols.h"

namespace {

class GraphicSymbols : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Set_OLI_Colour_Mode(0);
  }
};

TEST_F(GraphicSymbols, AxisCrossRecords) {
  Begin(-5, -5, 5, 5);
  // Size 1 at scale 1: L = 1, p = 0.2; shafts to L - p/2 = 0.9, heads from
  // L - p = 0.8 at +-p/2, labels 1.5 p = 0.3 beside the tips.
  Draw_OLI_Axis_Cross(0, 0, "y", "z", 1, 0);
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 4\n"
            " 38 0   0\n"
            " 20  55\n"
            " 13 0.250000\n"
            " 8 6\n"
            " 1  0.000000 0.000000 0.900000 0.000000\n"
            " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 \n"
            " 9 1.000000 -0.300000 1.000000 -0.300000 210 «y»\n"
            " 1  0.000000 0.000000 0.000000 0.900000\n"
            " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 \n"
            " 9 -0.300000 1.000000 -0.300000 1.000000 210 «z»\n"
            " 31\n"_cp);
}

TEST_F(GraphicSymbols, AxisCrossTextHeightGrowsAboveThreeQuarters) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Axis_Cross(0, 0, "y", "z", 2, 0);
  EXPECT_EQ(Lines_Of(Records())[4], " 13 0.500000");  // 0.25 x 2
  Begin(-5, -5, 5, 5);
  Draw_OLI_Axis_Cross(0, 0, "y", "z", 0.5, 0);
  EXPECT_EQ(Lines_Of(Records())[4], " 13 0.187500");
}

TEST_F(GraphicSymbols, WithFillPatternsOffHeadsAndTrianglesStayOpen) {
  Begin(-5, -5, 5, 5);
  Set_OLI_Fill_Patterns_On(0);
  Draw_OLI_Axis_Cross(0, 0, "y", "z", 1, 0.3);
  Draw_OLI_Axis_Arrow(0, 0, 1, 0, "x");
  Draw_OLI_Level_Triangle(0, 0, "0.00", 1, 1);
  Draw_OLI_Support_Triangle(0, 0, 0, 7, 0, 1, 1);
  EXPECT_EQ(Count(" 18 "), 0);
  EXPECT_EQ(Count(" 20  0"), Count(" 20 "));
  EXPECT_EQ(Count(" 20 "), 4);
}

TEST_F(GraphicSymbols, AxisArrowMeasuresItsLengthAlongItsDirection) {
  Begin(-5, -5, 5, 5, 2.0, 1.0);
  // Size 1, x scale 2, y scale 1: px = 0.1, py = 0.2.  Along pi/2 the length
  // is 1 / y scale = 1 and the shaft ends at 1 - px/2 = 0.95 (times y scale
  // 1 on paper); along 0 it is 1 / x scale = 0.5, the shaft ends at 0.45
  // (0.9 on paper).
  Draw_OLI_Axis_Arrow(0, 0, 1, M_PI / 2, "z");
  Draw_OLI_Axis_Arrow(0, 0, 1, 0, "y");
  std::vector<std::vector<double>> shafts;
  for (const std::string& l : Lines_Of(Records()))
    if (l.rfind(" 1  ", 0) == 0) shafts.push_back(Numbers_Of(l));
  ASSERT_EQ(shafts.size(), 4u);  // shaft and cross stroke of each
  EXPECT_NEAR(shafts[0][2], 0.0, 1e-6);
  EXPECT_NEAR(shafts[0][3], 0.95, 1e-6);
  EXPECT_NEAR(shafts[1][0], 0.1, 1e-6);  // the stroke across, +-px/2 at x scale 2
  EXPECT_NEAR(shafts[1][2], -0.1, 1e-6);
  EXPECT_NEAR(shafts[2][2], 0.9, 1e-6);
  EXPECT_NEAR(shafts[2][3], 0.0, 1e-6);
}

TEST_F(GraphicSymbols, LevelTriangleOpensAwayFromTheWindowsYAxis) {
  // y upwards (y1 > y2): the corners lie below the point, the text too.
  Begin(0, 10, 10, 0);
  Draw_OLI_Level_Triangle(5, 5, "+1.00", 1, 1);
  EXPECT_EQ(Records(),
            " 30\n"
            " 20  64\n"
            " 18 3 5.000000 5.000000 5.160000 4.780000 4.840000 4.780000 \n"
            " 1  5.000000 5.000000 5.160000 4.780000\n"
            " 1  5.160000 4.780000 4.840000 4.780000\n"
            " 1  5.000000 5.000000 4.840000 4.780000\n"
            " 13 0.240000\n"
            " 14 0.000000 0\n"
            " 3 4.860000 4.670000 «+1.00»\n"
            " 31\n"_cp);
  Begin(0, 0, 10, 10);  // y downwards on paper: the corners above
  Draw_OLI_Level_Triangle(5, 5, "", 0, 1);
  EXPECT_EQ(Lines_Of(Records())[2],
            " 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000 ");
}

TEST_F(GraphicSymbols, LevelLineWritesItsTwoTextsWithTheirSettings) {
  Begin(0, 0, 10, 10);
  Draw_OLI_Level_Line(1, 1, 3, "+0.00", "OK Decke", 0, 1);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 18u);
  EXPECT_EQ(r[1], " 6 0.035000");
  EXPECT_EQ(r[6], " 18 3 1.000000 1.000000 1.160000 1.220000 0.840000 1.220000 ");
  EXPECT_EQ(r[7], " 1  0.830000 1.000000 4.000000 1.000000");  // from -0.17 to length x size
  EXPECT_EQ(r[10], " 3 0.860000 1.330000 «+0.00»"_cp);
  EXPECT_EQ(r[11], " 13 0.200000");
  EXPECT_EQ(r[12], " 8 0");
  EXPECT_EQ(r[13], " 6 0.020000");
  EXPECT_EQ(r[14], " 16 0.050000");
  EXPECT_EQ(r[16], " 3 1.250000 1.100000 «OK Decke»"_cp);
}

TEST_F(GraphicSymbols, LevelTriangleWithBarsAddsTwoBarsBelowThePoint) {
  Begin(0, 0, 10, 10);
  Draw_OLI_Level_Triangle_Bars(0, 0, "x", 1);
  const auto r = Lines_Of(Records());
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[r.size() - 3], " 1  -0.160000 -0.080000 0.160000 -0.080000");
  EXPECT_EQ(r[r.size() - 2], " 1  -0.100000 -0.160000 0.100000 -0.160000");
  EXPECT_EQ(r[r.size() - 1], " 31");
}

TEST_F(GraphicSymbols, SupportTriangleTurnsByMinusItsAngle) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Support_Triangle(0, 0, 0, 3, 1, 1, 1);
  const auto r = Lines_Of(Records());
  EXPECT_EQ(r[1], " 20  3");
  EXPECT_EQ(r[2], " 18 3 0.000000 0.000000 0.080000 -0.150000 -0.080000 -0.150000 ");
  EXPECT_EQ(r[3], " 6 0.015000");
  EXPECT_EQ(r[7], " 1  0.080000 -0.190000 -0.080000 -0.190000");  // the base
  EXPECT_EQ(r[8], " 20  3");
  EXPECT_EQ(Count(" 18 32 0.032500 0.000000 "), 1);  // the hinge, 0.065 across
  EXPECT_EQ(Count(" 1  "), 3 + 1 + 33);

  Begin(-5, -5, 5, 5);
  Draw_OLI_Support_Triangle(0, 0, 90, 3, 0, 0, 1);  // turned by -90 degrees
  const auto n = Numbers_Of(Lines_Of(Records())[2]);
  ASSERT_EQ(n.size(), 7u);
  EXPECT_NEAR(n[3], -0.15, 1e-6);  // (0.08, -0.15) turned to (-0.15, -0.08)
  EXPECT_NEAR(n[4], -0.08, 1e-6);
  EXPECT_EQ(Count(" 1  "), 3);
}

TEST_F(GraphicSymbols, HatchedBaseHasSixStrokes) {
  Begin(-5, -5, 5, 5);
  // a = 0.15, b = 0.1, step 0.05: stroke k from (-0.15 + 0.05 k, 0) to
  // (-0.15 + 0.05 (k - 1), 0.1).
  Draw_OLI_Hatched_Base(0, 0, 0, 1);
  const auto r = Lines_Of(Records());
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[1], " 6 0.015000");
  EXPECT_EQ(r[2], " 1  0.150000 0.000000 -0.150000 0.000000");
  EXPECT_EQ(r[3], " 4 1");
  EXPECT_EQ(r[4], " 1  -0.100000 0.000000 -0.150000 0.100000");
  EXPECT_EQ(r[9], " 1  0.150000 0.000000 0.100000 0.100000");
}

}  // namespace

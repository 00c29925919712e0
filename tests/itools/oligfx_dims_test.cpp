// Dimension lines: the records of one dimension, the labels of the plain,
// scaled and metre dimensions, end flags, raised texts and their
// alternation, sides, offsets and dimension chains along a line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_fixture.h"
#include "host/cp850.h"
#include "itools/countmem.h"
#include "itools/oligfx_dims.h"

namespace {

class DimensionLines : public GraphicTest {
 protected:
  void SetUp() override {
    GraphicTest::SetUp();
    Set_OLI_Colour_Mode(0);
  }
  // The points of the text records 10 (the value), in order.
  std::vector<std::vector<double>> Value_Points() {
    std::vector<std::vector<double>> points;
    for (const std::string& l : Lines_Of(Records()))
      if (l.rfind(" 10 ", 0) == 0) points.push_back(Numbers_Of(l));
    return points;
  }
};

TEST_F(DimensionLines, OneDimensionWritesItsLinesTicksAndBothTexts) {
  Begin(0, 0, 20, 10);
  // 12.34 to 0.1 is 12.3: "12" and the tenths "3".  h = 0.2, scales 1:
  // line from -h to 12.34 + h; extension lines from y 4h to -2h; ticks
  // +-(cos 45 x 0.4 sqrt 2 x 0.2 x 1.5) = +-0.12; text height 2.1 h = 0.42;
  // the value at the middle raised by 2 h x 0.8 = 0.32; the tenths 0.4 x 2
  // x 0.42 = 0.336 along and 0.25 x 0.42 = 0.105 across, at 0.75 x 0.42.
  EXPECT_EQ(Draw_OLI_Dimension(0, 0, 12.34, 0, 0.2, 0), 0.0);
  EXPECT_EQ(Records(),
            " 30\n"
            " 4 1\n"
            " 38 0   0\n"
            " 1  -0.200000 0.000000 12.540000 0.000000\n"
            " 1  0.000000 0.800000 0.000000 -0.400000\n"
            " 1  12.340000 0.800000 12.340000 -0.400000\n"
            " 1  -0.120000 -0.120000 0.120000 0.120000\n"
            " 1  12.220000 -0.120000 12.460000 0.120000\n"
            " 13 0.420000\n"
            " 8 6\n"
            " 14 0.000000 0\n"
            " 10 6.170000 0.320000 6.170000 0.320000 210 «12»\n"
            " 13 0.315000\n"
            " 14 0.000000 0\n"
            " 3 6.506000 0.425000 «3»\n"
            " 31\n"_cp);
}

TEST_F(DimensionLines, LabelsOfTheDimensionWriters) {
  struct Case {
    const char* what;
    double (*draw)(double length);
    std::vector<std::string> texts;
  } cases[] = {
      // Tenths as the second text, a blank when there are none.
      {"12.34", [](double) { return Draw_OLI_Dimension(0, 0, 12.34, 0, 0.2, 0); }, {"12", "3"}},
      {"12.97", [](double) { return Draw_OLI_Dimension(0, 0, 12.97, 0, 0.2, 0); }, {"13", " "}},
      // Factor 10, halves: 25.8 rounds up, 25.7 is 25 and a half, 25.2 is 25.
      {"258/10", [](double) { return Draw_OLI_Dimension_Scaled(0, 0, 0, 258, 0, 0.2, 10); }, {"26"}},
      {"257/10", [](double) { return Draw_OLI_Dimension_Scaled(0, 0, 0, 257, 0, 0.2, 10); },
       {"25", "5"}},
      {"252/10", [](double) { return Draw_OLI_Dimension_Scaled(0, 0, 0, 252, 0, 0.2, 10); }, {"25"}},
      // From 100 on in hundreds with two decimals: 1234 / 1 -> 12.34.
      {"1234/1", [](double) { return Draw_OLI_Dimension_Scaled(0, 0, 0, 1234, 0, 0.2, 1); },
       {"12.34"}},
      // A negative factor selects tenths: 257 / 10 = 25.7.
      {"257/-10", [](double) { return Draw_OLI_Dimension_Scaled(0, 0, 0, 257, 0, 0.2, -10); },
       {"25", "7"}},
      // Metres: 0.425 m is 42.5 cm; 2.3 m stays in metres.
      {"0.425 m", [](double) { return Draw_OLI_Dimension_Metres(0, 0, 0.425, 0, 0.2); }, {"42", "5"}},
      {"0.428 m", [](double) { return Draw_OLI_Dimension_Metres(0, 0, 0.428, 0, 0.2); }, {"43"}},
      {"2.3 m", [](double) { return Draw_OLI_Dimension_Metres(0, 0, 2.3, 0, 0.2); }, {"2.30"}},
      // 1.2576 m: 125.76 cm, 0.76 past 125 rounds up to 1.26.
      {"1.2576 m", [](double) { return Draw_OLI_Dimension_Metres(0, 0, 1.2576, 0, 0.2); },
       {"1.26"}},
      {"1.255 m", [](double) { return Draw_OLI_Dimension_Metres(0, 0, 1.255, 0, 0.2); },
       {"1.25", "5"}},
  };
  for (const Case& c : cases) {
    Begin(0, 0, 2000, 100);
    c.draw(0);
    EXPECT_EQ(Texts(), c.texts) << c.what;
  }
}

TEST_F(DimensionLines, MetresWithTheWholeFlagAndTheScaledWholeNumbers) {
  Set_OLI_Dimension_Ends(OLI_DIM_WHOLE);
  Begin(0, 0, 2000, 100);
  Draw_OLI_Dimension_Metres(0, 0, 0.5, 0, 0.2);         // metres below 1 m too
  Draw_OLI_Dimension_Scaled(0, 0, 0, 1234, 0, 0.2, 1);  // whole from 100 on
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0.50", "1234"}));
}

TEST_F(DimensionLines, TooShortLengthsDrawNothing) {
  Begin(0, 0, 20, 10);
  EXPECT_EQ(Draw_OLI_Dimension_Metres(0, 0, 0.004, 0, 0.2), 0.0);
  EXPECT_EQ(Records(), "");
  // The core rounds to 2 decimals: 0.004 is 0, the group stays empty.
  EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 0.004, 0, 0.2, "x", "", 0, 0), 0.0);
  EXPECT_EQ(Records(), " 30\n 31\n");
  // A factor of 0 has no length per unit: nothing, no division by zero.
  EXPECT_EQ(Draw_OLI_Dimension_Scaled(0, 0, 0, 10, 0, 0.2, 0.0), 0.0);
  EXPECT_EQ(Draw_OLI_Dimension_If_Factor(0, 0, 10, 0, 0.2, 0.000001, 0), 0.0);
  EXPECT_EQ(Records(), " 30\n 31\n");
}

TEST_F(DimensionLines, EndFlagsLeaveOutEndsOrDrawDots) {
  Begin(0, 0, 20, 10);
  Set_OLI_Dimension_Ends(OLI_DIM_NO_FIRST_END | OLI_DIM_NO_SECOND_END);
  Draw_OLI_Dimension(0, 0, 5, 0, 0.2, 0);
  int lines = 0;
  for (const std::string& l : Lines_Of(Records())) lines += l.rfind(" 1  ", 0) == 0;
  EXPECT_EQ(lines, 1);  // the dimension line alone

  Begin(0, 0, 20, 10);
  Set_OLI_Dimension_Ends(OLI_DIM_DOTS | OLI_DIM_NO_SECOND_END);
  Draw_OLI_Dimension(0, 0, 5, 0, 0.2, 0);
  const auto r = Lines_Of(Records());
  // Dimension line, one extension line, then the dot: pattern 0, a filled
  // circle of 0.075 cm and its outline.
  ASSERT_GT(r.size(), 7u);
  EXPECT_EQ(r[5], " 20  0");
  EXPECT_EQ(r[6].rfind(" 18 32 0.037500 0.000000 ", 0), 0u);
}

TEST_F(DimensionLines, RaisedTextsAlternateBetweenTwoLevels) {
  Begin(0, 0, 20, 10);
  // Length 5, minimum 10: raised.  Levels 2.0 (factor 2.8) and 3.2 (4.0):
  // the text at y = 2 h x factor = 0.56 and 0.8 with h = 0.1.
  const double levels[4] = {
      Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "a", "", 10, 0),
      Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "b", "", 10, 0),
      Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "c", "", 10, 0),
      Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "d", "", 1, 0),  // fits: clears the state
  };
  EXPECT_EQ(levels[0], 2.0);
  EXPECT_EQ(levels[1], 3.2);
  EXPECT_EQ(levels[2], 2.0);
  EXPECT_EQ(levels[3], 0.0);
  EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "e", "", 10, 0), 2.0);
  const auto points = Value_Points();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_NEAR(points[0][1], 0.56, 1e-6);
  EXPECT_NEAR(points[1][1], 0.8, 1e-6);
  EXPECT_NEAR(points[3][1], 0.16, 1e-6);  // on the line: 2 h x 0.8

  Begin(0, 0, 20, 10);  // a new block clears the state
  Disable_OLI_Dimension_Text_Alternation();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, "a", "", 10, 0), 2.0);
}

TEST_F(DimensionLines, SidesPutWideTextsBeforeOrAfterTheLine) {
  // (0, 0) to (3, 0), h = 2: "3" is 1 x 2 x 2 = 4 wide, more than 3.  Before
  // the first point: x = 0 - 1 x 2; after the second: 3 + 2; raised by
  // 2 h x 0.8 = 3.2.
  struct Case {
    int side;
    double x2, x, y;
  } cases[] = {{-2, 3, -2, 3.2}, {2, 3, 5, 3.2}, {-2, 10, 5, 3.2}, {-1, 10, -4, 3.2}};
  for (const Case& c : cases) {
    Begin(0, 0, 20, 10);
    EXPECT_EQ(Draw_OLI_Dimension(0, 0, c.x2, 0, 2, c.side), 0.0);
    const auto points = Value_Points();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0][0], c.x, 1e-6) << c.side << " " << c.x2;
    EXPECT_NEAR(points[0][1], c.y, 1e-6) << c.side << " " << c.x2;
  }
}

TEST_F(DimensionLines, OffsetMovesTheLineToTheLeftOfItsDirection) {
  Begin(0, 0, 20, 10);
  Draw_OLI_Dimension_Offset(0, 0, 10, 0, 1.5, 0.2, 0);
  EXPECT_EQ(Lines_Of(Records())[3], " 1  -0.200000 1.500000 10.200000 1.500000");
}

TEST_F(DimensionLines, ADownwardWindowTurnsTicksAndTextAngle) {
  Begin(0, 10, 20, 0);  // y2 below y1: y-down flag, angle sign -1
  Draw_OLI_Dimension(0, 0, 5, 0, 0.2, 0);
  const auto r = Lines_Of(Records());
  EXPECT_EQ(r[6], " 1  -0.120000 0.120000 0.120000 -0.120000");  // dy negated
  EXPECT_EQ(r[10], " 14 -180.000000 0");  // (0 + pi) x -1
}

TEST_F(DimensionLines, TheGroupRestoresRotationPenAndFont) {
  Begin_With_Plot(0, 0, 20, 10);
  OLI_Graphic.rotation = 0.25;
  Draw_OLI_Dimension(0, 0, 5, 0, 0.2, 0);
  EXPECT_EQ(OLI_Graphic.rotation, 0.25);
  EXPECT_EQ(Get_Plot_Pen(), 0);
  EXPECT_EQ(Get_Plot_Font(), 0);
  const std::string plot = Plot();
  EXPECT_NE(plot.find(" #2 1 0 1 0.0\n"), std::string::npos);    // lines with pen 1
  EXPECT_NE(plot.find("-text / 1 2 2 2 1 5 "), std::string::npos);  // the value in font 2
}

TEST_F(DimensionLines, ChainDimensionSortsProjectedPointsAlongTheLine) {
  const double x[3] = {0, 3, 1}, y[3] = {0, 0.5, -2};
  struct Case {
    double ax, ay, bx, by;
    std::vector<std::string> texts;
  } cases[] = {
      {0, -1, 5, -1, {"1.00", "2.00"}},  // x ascending: 0, 1, 3
      {5, -1, 0, -1, {"2.00", "1.00"}},  // x descending
      {-1, 5, -1, 0, {"50", "2.00"}},    // vertical, y descending: 0.5, 0, -2
  };
  for (const Case& c : cases) {
    Begin(-10, -10, 10, 10);
    Reset_Live_Block_Count();
    Draw_OLI_Chain_Dimension(3, x, y, c.ax, c.ay, c.bx, c.by, 0.2);
    EXPECT_EQ(Texts(), c.texts) << c.ax << " " << c.bx;
    EXPECT_EQ(Get_Live_Block_Count(), 0);
  }
  // The projected points lie on the line: y = -1 for the first case.
  Begin(-10, -10, 10, 10);
  Draw_OLI_Chain_Dimension(3, x, y, 0, -1, 5, -1, 0.2);
  EXPECT_EQ(Lines_Of(Records())[3], " 1  -0.200000 -1.000000 1.200000 -1.000000");
}

}  // namespace

// Round shapes: arcs as chains of lines, filled circles (also round on
// paper), rings, sectors and sections with holes and bars, and their plot
// areas of half-circle edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_fixture.h"
#include "itools/oligfx_arcs.h"

namespace {

class RoundShapes : public GraphicTest {
 protected:
  // The line records of the block as (x1, y1, x2, y2).
  std::vector<std::vector<double>> Line_Records() {
    std::vector<std::vector<double>> lines;
    for (const std::string& l : Lines_Of(Records()))
      if (l.rfind(" 1  ", 0) == 0) lines.push_back(Numbers_Of(l));
    return lines;
  }
};

void Expect_Point(const std::vector<double>& v, size_t at, double x, double y) {
  ASSERT_GT(v.size(), at + 1);
  EXPECT_NEAR(v[at], x, 1e-6);  // six decimals written
  EXPECT_NEAR(v[at + 1], y, 1e-6);
}

TEST_F(RoundShapes, QuarterArcUsesStepsOfPiOver32) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Arc(0, 0, 4, 0, 90);  // r = 2
  const auto lines = Line_Records();
  // Vertices k pi/32, k = 1 .. 16, then a last line to pi/2 of length 0.
  ASSERT_EQ(lines.size(), 17u);
  Expect_Point(lines[0], 0, 2, 0);
  Expect_Point(lines[0], 2, 2 * std::cos(M_PI / 32), 2 * std::sin(M_PI / 32));
  Expect_Point(lines[15], 2, 0, 2);
  Expect_Point(lines[16], 0, 0, 2);
  Expect_Point(lines[16], 2, 0, 2);
}

TEST_F(RoundShapes, FullArcUsesStepsOfPiOver16AndStartsBeyondZero) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Arc(0, 0, 2, 0, 360);
  const auto lines = Line_Records();
  ASSERT_EQ(lines.size(), 33u);  // k = 1 .. 32, then the closing line of length 0
  Expect_Point(lines[0], 0, 1, 0);
  Expect_Point(lines[0], 2, std::cos(M_PI / 16), std::sin(M_PI / 16));
  Expect_Point(lines[32], 2, 1, 0);
}

TEST_F(RoundShapes, NegativeStartAnglesCountFromTheFullTurn) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Arc(0, 0, 2, -90, 90);  // as from 270 to 360: k pi/32, k = 49 .. 64
  auto lines = Line_Records();
  ASSERT_EQ(lines.size(), 17u);
  Expect_Point(lines[0], 0, 0, -1);
  Expect_Point(lines[16], 2, 1, 0);
}

TEST_F(RoundShapes, FullCircleFromANegativeStartIsDrawnWhole) {
  Begin(-5, -5, 5, 5);
  Draw_OLI_Arc(0, 0, 2, -90, 360);  // from 270 over 360: k pi/16, k = 25 .. 56
  const auto lines = Line_Records();
  ASSERT_EQ(lines.size(), 33u);
  Expect_Point(lines[0], 0, 0, -1);
  Expect_Point(lines[0], 2, std::cos(25 * M_PI / 16), std::sin(25 * M_PI / 16));
  Expect_Point(lines[32], 2, 0, -1);
}

TEST_F(RoundShapes, ArcLinesAreGroupedInThePlot) {
  Begin_With_Plot(-5, -5, 5, 5);
  Draw_OLI_Arc(0, 0, 2, 0, 10);
  const auto plot = Lines_Of(Plot());
  ASSERT_EQ(plot.size(), 2u + 2 * Line_Records().size());
  EXPECT_EQ(plot.front(), "-opengroup");
  EXPECT_EQ(plot.back(), "-closegroup");
}

TEST_F(RoundShapes, RelativeArcKeepsItsOffsetsRoundOnPaper) {
  Begin(0, 0, 10, 10, 1.0, 2.0);
  Draw_OLI_Arc_Relative(1, 1, 2, 0, 90);
  const auto lines = Line_Records();
  ASSERT_EQ(lines.size(), 17u);
  // The top of the arc: x = 1, y = 1 x 2 + 1 x 1 (the offset at the x scale).
  Expect_Point(lines[16], 2, 1, 3);
}

TEST_F(RoundShapes, CircleOfDifferentScalesIsAnEllipseUnlessRound) {
  Begin_With_Plot(0, 0, 10, 10, 1.0, 2.0);
  Fill_OLI_Circle(1, 1, 2);  // r = 1
  Fill_OLI_Circle_Round(1, 1, 2);
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 2u);
  const auto ellipse = Numbers_Of(lines[0]), round = Numbers_Of(lines[1]);
  ASSERT_EQ(ellipse.size(), 1u + 2 * 32);
  EXPECT_EQ(ellipse[0], 32);
  Expect_Point(ellipse, 1, 2, 2);            // k = 0: ((1 + 1) x 1, 1 x 2)
  Expect_Point(ellipse, 1 + 2 * 8, 1, 4);    // pi/2: y = (1 + 1) x 2
  Expect_Point(round, 1 + 2 * 8, 1, 3);      // y = 1 x 2 + 1 x 1
  Expect_Point(round, 1 + 2 * 24, 1, 1);     // 3 pi/2: y = 2 - 1
  EXPECT_NE(lines[0].back(), ' ');  // the line ends right after the last number
  const std::string area =
      "-opengroup\n"
      "-area / 0 0\n"
      " 2 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 1.000000 )\n"
      " 0 ( @2 ( @2 1.000000 0.000000 ) #1 0 0 0 1.000000 )\n"
      "-closegroup\n";
  EXPECT_EQ(Plot().substr(0, area.size()), area);
  double e[4];
  Get_OLI_Graphic_Extent(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], -1.0);  // the diameter on every side
  EXPECT_EQ(e[3], 3.0);
}

TEST_F(RoundShapes, RingWritesTwoClosedCirclesAndATwoBoundaryArea) {
  Begin_With_Plot(0, 0, 10, 10);
  Fill_OLI_Ring(5, 5, 4, 2);
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 1u);
  const auto n = Numbers_Of(lines[0]);
  ASSERT_EQ(n.size(), 1u + 2 * 66);
  EXPECT_EQ(n[0], 66);
  Expect_Point(n, 1, 7, 5);            // outer, k = 0
  Expect_Point(n, 1 + 2 * 32, 7, 5);   // outer, k = 32: the first point again
  Expect_Point(n, 1 + 2 * 33, 6, 5);   // inner, k = 0
  Expect_Point(n, 1 + 2 * 41, 5, 6);   // inner, k = 8
  EXPECT_EQ(Plot(),
            "-opengroup\n"
            "-area / 1 0\n"
            " 2 0 ( @1 ( @1 5.000000 7.000000 ) #2 0 0 0 2.000000 )\n"
            " 0 ( @2 ( @2 5.000000 3.000000 ) #1 0 0 0 2.000000 )\n"
            " 2 0 ( @3 ( @3 5.000000 6.000000 ) #4 0 0 0 1.000000 )\n"
            " 0 ( @4 ( @4 5.000000 4.000000 ) #3 0 0 0 1.000000 )\n"
            "-closegroup\n");
}

TEST_F(RoundShapes, QuarterSectorHasTheCentreTheEndsAndSevenPointsBetween) {
  Begin(0, 0, 10, 10);
  Fill_OLI_Sector(0, 0, 2, 0, 90);
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].rfind(" 18 10 ", 0), 0u);
  const auto n = Numbers_Of(lines[0]);
  ASSERT_EQ(n.size(), 1u + 2 * 10);
  Expect_Point(n, 1, 0, 0);  // the centre
  Expect_Point(n, 3, 1, 0);  // the start
  Expect_Point(n, 5, std::cos(M_PI / 16), std::sin(M_PI / 16));
  Expect_Point(n, 17, std::cos(7 * M_PI / 16), std::sin(7 * M_PI / 16));
  Expect_Point(n, 19, 0, 1);  // the end
}

TEST_F(RoundShapes, SectorSweepsAreBoundedByTheirPointArray) {
  Begin(0, 0, 10, 10);
  Fill_OLI_Sector(0, 0, 2, -90, 360);  // 270 .. 630: k = 25 .. 55 between
  Fill_OLI_Sector(0, 0, 2, 0, 100000);  // far beyond the 64 steps
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind(" 18 34 ", 0), 0u);
  EXPECT_EQ(Numbers_Of(lines[1])[0], 3 + 64);
}

TEST_F(RoundShapes, SectionWithAHoleAndABarIsOneAreaWithTwoInnerOutlines) {
  Begin_With_Plot(0, 0, 10, 10);
  const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 4, 4};
  const int per_hole[1] = {3};
  const double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
  const double bx[1] = {3}, by[1] = {3}, area[1] = {M_PI / 4};  // r = 0.5
  Fill_OLI_Section_With_Bars(4, x, y, 1, per_hole, hx, hy, 1, bx, by, area);
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 4.000000 0.000000 4.000000 ");
  EXPECT_EQ(lines[1], " 20  0");
  EXPECT_EQ(lines[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
  const auto bar = Numbers_Of(lines[3]);
  ASSERT_EQ(bar.size(), 1u + 2 * 32);
  Expect_Point(bar, 1, 3.5, 3);
  EXPECT_EQ(Plot(),
            "-area / 2 0\n"
            " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
            " 0 ( @2 ( @2 4.000000 0.000000 ) #3 0 0 0 0.0 )\n"
            " 0 ( @3 ( @3 4.000000 4.000000 ) #4 0 0 0 0.0 )\n"
            " 0 ( @4 ( @4 0.000000 4.000000 ) #1 0 0 0 0.0 )\n"
            " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"
            " 0 ( @6 ( @6 2.000000 1.000000 ) #7 0 0 0 0.0 )\n"
            " 0 ( @7 ( @7 1.000000 2.000000 ) #5 0 0 0 0.0 )\n"
            " 2 0 ( @8 ( @8 3.000000 3.500000 ) #9 0 0 0 0.500000 )\n"
            " 0 ( @9 ( @9 3.000000 2.500000 ) #8 0 0 0 0.500000 )\n");
}

}  // namespace

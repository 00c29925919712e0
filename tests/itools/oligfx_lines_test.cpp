// Straight-edged drawing calls: line records turned and scaled, polylines,
// filled rectangles ordered like the window, rectangles with holes, filled
// polygons with their plot areas, bands, arrows and slots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphic_fixture.h"
#include "itools/oligfx_lines.h"

namespace {

class GraphicLines : public GraphicTest {};

TEST_F(GraphicLines, ALineIsScaledIntoThePrintListAndMirroredIntoThePlot) {
  // Window (0, 6) to (10, 0): y upwards, the plot gets y' = 6 - y.
  Begin_With_Plot(0, 6, 10, 0, 0.5, 2.0);
  Draw_OLI_Line(1, 2, 3, 4);
  // (1, 2) x (0.5, 2) = (0.5, 4); (3, 4) -> (1.5, 8).
  EXPECT_EQ(Records(), " 1  0.500000 4.000000 1.500000 8.000000\n");
  EXPECT_EQ(Plot(),
            "-line @1 ( @1 1.000000 4.000000 ) #2 0 0 1 0.0\n"
            "-point @2 3.000000 2.000000\n");
  double e[4];
  Get_OLI_Graphic_Extent(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], 1.0);
  EXPECT_EQ(e[1], 2.0);
  EXPECT_EQ(e[2], 3.0);
  EXPECT_EQ(e[3], 4.0);
}

TEST_F(GraphicLines, ALineIsTurnedByTheDrawingRotation) {
  Begin(0, 0, 10, 10, 1.0, 1.0, M_PI / 2.0);
  // Turned by pi/2: x' = x cos + y sin, y' = y cos - x sin; (0, 2) -> (2, 0),
  // (3, 0) -> (0, -3).  The extent keeps the points before turning.
  Draw_OLI_Line(0, 2, 3, 0);
  const auto n = Numbers_Of(Lines_Of(Records())[0]);
  ASSERT_EQ(n.size(), 4u);
  EXPECT_NEAR(n[0], 2.0, 1e-9);
  EXPECT_NEAR(n[1], 0.0, 1e-9);
  EXPECT_NEAR(n[2], 0.0, 1e-9);
  EXPECT_NEAR(n[3], -3.0, 1e-9);
  double xmax, ymax;
  Get_OLI_Graphic_Extent(nullptr, nullptr, &xmax, &ymax);
  EXPECT_EQ(xmax, 3.0);
  EXPECT_EQ(ymax, 2.0);
}

TEST_F(GraphicLines, RelativeOffsetsKeepTheirLengthOnPaper) {
  Begin(0, 0, 10, 10, 1.0, 2.0);
  // Centre (2, 3): y = 3 x 2 + offset x 1 (the x scale), x = (2 + offset) x 1.
  Draw_OLI_Line_Relative(0, 0, 1, 1, 2, 3);
  EXPECT_EQ(Records(), " 1  2.000000 6.000000 3.000000 7.000000\n");
}

TEST_F(GraphicLines, PolylinesCloseUnlessTheCountIsNegative) {
  const double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
  struct Case {
    int n;
    std::string records;
  } cases[] = {
      {3,
       " 1  0.000000 0.000000 1.000000 1.000000\n"
       " 1  1.000000 1.000000 2.000000 0.000000\n"
       " 1  0.000000 0.000000 2.000000 0.000000\n"},
      {-3,
       " 1  0.000000 0.000000 1.000000 1.000000\n"
       " 1  1.000000 1.000000 2.000000 0.000000\n"},
      {1, ""},
      {-1, ""},
  };
  for (const Case& c : cases) {
    MemFile file;
    Begin_OLI_Graphic(file.get(), 0, 0, 10, 10, 1, 1, 0, nullptr);
    const size_t header = file.Text().size();
    Draw_OLI_Polyline(c.n, x, y);
    EXPECT_EQ(file.Text().substr(header), c.records) << "n = " << c.n;
  }
}

TEST_F(GraphicLines, ARectangleOutlineRunsUpAcrossDownAndBack) {
  Begin(0, 0, 10, 10);
  Draw_OLI_Centred_Rectangle(2, 2, 2, 2);  // (1, 1) to (3, 3)
  EXPECT_EQ(Records(),
            " 1  1.000000 1.000000 1.000000 3.000000\n"
            " 1  1.000000 3.000000 3.000000 3.000000\n"
            " 1  3.000000 3.000000 3.000000 1.000000\n"
            " 1  3.000000 1.000000 1.000000 1.000000\n");
}

TEST_F(GraphicLines, FilledRectangleCornersFollowTheWindow) {
  // Window x1 < x2, y1 > y2: x ascending, y descending; written x1 y2 x2 y1.
  Begin(0, 2, 4, 0);
  Fill_OLI_Rectangle(3, 0, 1, 2);
  EXPECT_EQ(Records(), " 24  1.000000 0.000000 3.000000 2.000000\n");
  // Window x1 < x2, y1 < y2: both ascending.
  Begin(0, 0, 4, 2);
  Fill_OLI_Rectangle(3, 0, 1, 2);
  EXPECT_EQ(Records(), " 24  1.000000 2.000000 3.000000 0.000000\n");
}

TEST_F(GraphicLines, FilledRectangleGoesToThePlotAsAnAreaOfFourEdges) {
  Begin_With_Plot(0, 0, 4, 2);
  Fill_OLI_Rectangle(3, 0, 1, 2);  // ordered: x 1 .. 3, y 0 .. 2
  EXPECT_EQ(Plot(),
            "-area / 0 0\n"
            " 4 0 ( @1 ( @1 1.000000 0.000000 ) #2 0 0 0 0.0 )\n"
            " 0 ( @2 ( @2 1.000000 2.000000 ) #3 0 0 0 0.0 )\n"
            " 0 ( @3 ( @3 3.000000 2.000000 ) #4 0 0 0 0.0 )\n"
            " 0 ( @4 ( @4 3.0000 0.0000 ) #1 0 0 0 0.0 )\n");
}

TEST_F(GraphicLines, WithoutPlotFillingAreasStayInThePrintList) {
  Begin_With_Plot(0, 0, 4, 2);
  Set_Plot_Filling(-1);
  Fill_OLI_Rectangle(0, 0, 1, 1);
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  Write_OLI_Filled_Polygon(3, x, y);
  EXPECT_EQ(Plot(), "");
  EXPECT_EQ(Lines_Of(Records()).size(), 2u);
}

TEST_F(GraphicLines, FilledPolygonNumbersItsEdgesAsAClosedChain) {
  Begin_With_Plot(0, 10, 10, 0);  // y upwards: the plot gets 10 - y
  Set_Plot_Filling(2);
  const double x[4] = {1, 3, 3, 1}, y[4] = {1, 1, 2, 2};
  Write_OLI_Filled_Polygon(4, x, y);
  Draw_OLI_Line(0, 0, 1, 0);  // numbered after the polygon's four edges
  EXPECT_EQ(Records(),
            " 18 4 1.000000 1.000000 3.000000 1.000000 3.000000 2.000000 1.000000 2.000000 \n"
            " 1  0.000000 0.000000 1.000000 0.000000\n");
  EXPECT_EQ(Plot(),
            "-area / 0 2\n"
            " 4 0 ( @1 ( @1 1.000000 9.000000 ) #2 0 0 1 0.0 )\n"
            " 0 ( @2 ( @2 3.000000 9.000000 ) #3 0 0 1 0.0 )\n"
            " 0 ( @3 ( @3 3.000000 8.000000 ) #4 0 0 1 0.0 )\n"
            " 0 ( @4 ( @4 1.000000 8.000000 ) #1 0 0 1 0.0 )\n"
            "-line @5 ( @5 0.000000 10.000000 ) #6 0 0 1 0.0\n"
            "-point @6 1.000000 10.000000\n");
}

TEST_F(GraphicLines, FillsFollowTheFillPatternSwitch) {
  Begin(0, 0, 10, 10);
  Set_OLI_Fill_Patterns_On(0);
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  Fill_OLI_Polygon(3, x, y);
  Fill_OLI_Thick_Line(0, 0, 4, 0, 2, 0);
  EXPECT_EQ(Records(), "");
  Write_OLI_Filled_Polygon(3, x, y);
  EXPECT_EQ(Records(), " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
}

TEST_F(GraphicLines, RectangleWithAHoleInsideWritesBothAndAnAreaWithOneHole) {
  Begin_With_Plot(0, 0, 10, 10);
  Fill_OLI_Rectangle_With_Hole(0, 0, 10, 6, 8, 5, 2, 1);  // the hole given backwards
  EXPECT_EQ(Records(),
            " 24  0.000000 6.000000 10.000000 0.000000\n"
            " 20  0\n"
            " 24  2.000000 5.000000 8.000000 1.000000\n");
  EXPECT_EQ(Plot(),
            "-area / 1 0\n"
            " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
            " 0 ( @2 ( @2 0.000000 6.000000 ) #3 0 0 0 0.0 )\n"
            " 0 ( @3 ( @3 10.000000 6.000000 ) #4 0 0 0 0.0 )\n"
            " 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n"
            " 4 0 ( @5 ( @5 2.000000 1.000000 ) #6 0 0 0 0.0 )\n"
            " 0 ( @6 ( @6 2.000000 5.000000 ) #7 0 0 0 0.0 )\n"
            " 0 ( @7 ( @7 8.000000 5.000000 ) #8 0 0 0 0.0 )\n"
            " 0 ( @8 ( @8 8.000000 1.000000 ) #5 0 0 0 0.0 )\n");
}

TEST_F(GraphicLines, HoleIsDrawnAlsoInAWindowWithItsYAxisUpwards) {
  // With y1 > y2 the outer corners are ordered downwards; the hole still
  // lies inside the outer rectangle and must not vanish.
  Begin(0, 10, 10, 0);
  Fill_OLI_Rectangle_With_Hole(0, 0, 10, 6, 2, 1, 8, 5);
  EXPECT_EQ(Records(),
            " 24  0.000000 0.000000 10.000000 6.000000\n"
            " 20  0\n"
            " 24  2.000000 5.000000 8.000000 1.000000\n");
}

TEST_F(GraphicLines, HoleReachingTheOutlineIsLeftOut) {
  Begin_With_Plot(0, 0, 10, 10);
  Fill_OLI_Rectangle_With_Hole(0, 0, 10, 6, 0, 1, 8, 5);  // touches the left side
  EXPECT_EQ(Records(), " 24  0.000000 6.000000 10.000000 0.000000\n 20  0\n");
  EXPECT_EQ(Plot().rfind("-area / 0 0\n", 0), 0u);
}

TEST_F(GraphicLines, ThickLineIsABandAroundTheLine) {
  Begin(0, 0, 10, 10);
  Fill_OLI_Thick_Line(0, 0, 4, 0, 2, 1);  // width 2: from y -1 to y 1
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 5u);  // the fill and its four edges
  EXPECT_EQ(lines[0],
            " 18 4 0.000000 -1.000000 4.000000 -1.000000 4.000000 1.000000 0.000000 1.000000 ");
  EXPECT_EQ(lines[4], " 1  0.000000 -1.000000 0.000000 1.000000");
}

TEST_F(GraphicLines, ArrowHeadLinesLeaveTheTip) {
  Begin(0, 0, 20, 20);
  Set_OLI_Colour_Mode(0);
  Draw_OLI_Arrow(0, 0, 10, 0, 2, 1);
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 30");
  EXPECT_EQ(lines[4], " 31");
  // Shaft to the tail, head points 2 back along the shaft, 0.5 to each side.
  const double expected[3][4] = {{0, 0, 10, 0}, {0, 0, 2, 0.5}, {0, 0, 2, -0.5}};
  for (int i = 0; i < 3; ++i) {
    const auto n = Numbers_Of(lines[i + 1]);
    ASSERT_EQ(n.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(n[k], expected[i][k], 1e-9) << i << " " << k;
  }
}

TEST_F(GraphicLines, SlotOutlineHasHalfCirclesAtItsShortEnds) {
  Begin(0, 0, 10, 10);
  Fill_OLI_Slot(0, 0, 4, 2);  // r = 1, end centres at x = -1 and 1
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].rfind(" 18 34 ", 0), 0u);
  const auto n = Numbers_Of(lines[0]);
  ASSERT_EQ(n.size(), 1u + 2 * 34);
  auto point = [&](int k, double x, double y) {
    EXPECT_NEAR(n[1 + 2 * k], x, 1e-9) << k;
    EXPECT_NEAR(n[2 + 2 * k], y, 1e-9) << k;
  };
  point(0, -1, 1);    // the left end starts at its top (pi/2)
  point(8, -2, 0);    // pi/2 + 8 pi/16 = pi: the far left
  point(16, -1, -1);  // its bottom
  point(17, 1, -1);   // the right end starts at 3 pi/2
  point(25, 2, 0);
  point(33, 1, 1);
  double e[4];
  Get_OLI_Graphic_Extent(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_EQ(e[0], -1.0);  // the end centres, not the round ends
  EXPECT_EQ(e[1], -1.0);
  EXPECT_EQ(e[2], 1.0);
  EXPECT_EQ(e[3], 1.0);
}

TEST_F(GraphicLines, UprightSlotHasItsEndsAboveAndBelow) {
  Begin(0, 0, 10, 10);
  Draw_OLI_Slot(0, 0, 2, 4);  // r = 1, end centres at y = 1 and -1
  const auto lines = Lines_Of(Records());
  ASSERT_EQ(lines.size(), 34u);  // a closed outline of 34 points
  double e[4];
  Get_OLI_Graphic_Extent(&e[0], &e[1], &e[2], &e[3]);
  EXPECT_NEAR(e[1], -2.0, 1e-9);  // the lines reach the round ends
  EXPECT_NEAR(e[3], 2.0, 1e-9);
  EXPECT_NEAR(e[0], -1.0, 1e-9);
  EXPECT_NEAR(e[2], 1.0, 1e-9);
}

}  // namespace

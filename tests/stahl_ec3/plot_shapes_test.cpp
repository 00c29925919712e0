// Figure primitives: rotations exact at the quarter turns, sector and weld
// triangles, quarter arcs, polygons and turned rectangles record by record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_fixture.h"
#include "stahl_ec3/plotshapes.h"

namespace {

class PlotShapes : public FigureTest {
 protected:
  // The points of the only filled polygon written.
  std::vector<double> Filled() {
    const auto polygons = Starting(" 18");
    EXPECT_EQ(polygons.size(), 1u);
    return polygons.empty() ? std::vector<double>{} : Record_Numbers(polygons[0]);
  }
};

}  // namespace

TEST(PlotRotation, QuarterTurnsUseTheLibraryValuesAndTinyAnglesNone) {
  double x[2] = {1, 3}, y[2] = {0, 4};
  Rotate_Plot_Points(0, 0, x, y, 2, M_PI / 2 + 0.0004);
  EXPECT_EQ(x[0], 6.123233995736766e-17);
  EXPECT_EQ(y[0], -1.0);
  // x' = cx + c·dx + s·dy, y' = cy + c·dy − s·dx: (3, 4) → (4, −3).
  EXPECT_NEAR(x[1], 4.0, 1e-15);
  EXPECT_NEAR(y[1], -3.0, 1e-15);
  double a = 1, b = 2;
  Rotate_Plot_Point_if_Turned(&a, &b, 0, 0, 0.0005);
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2.0);
  Rotate_Plot_Points(5, 5, &a, &b, 1, 2 * M_PI - 0.0002);  // a full turn is exactly none
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 2.0);
  // About (1, 1) by π: (2, 1) → (0, 1 − 1.2246e-16).
  double px[4] = {2, 1, 1, 1}, py[4] = {1, 1, 1, 1};
  Rotate_Plot_Points4(px, py, 1, 1, M_PI);
  EXPECT_EQ(px[0], 0.0);
  EXPECT_EQ(py[0], 1.0 - 1.2246467991473532e-16);
}

TEST(PlotRotation, QuarterArcPointsLieAtEighthsOfAHalfTurn) {
  double x[3], y[3];
  // k = 0: θ = π/8, π/4, 3π/8 from (cx, cy − ry).
  Get_Plot_Quarter_Arc_Points(x, y, 0, 0, 0, 2, 1, 1);
  EXPECT_NEAR(x[0], 2 * std::sin(M_PI / 8), 1e-15);
  EXPECT_NEAR(y[0], -std::cos(M_PI / 8), 1e-15);
  EXPECT_NEAR(x[2], 2 * std::sin(3 * M_PI / 8), 1e-15);
  Get_Plot_Quarter_Arc_Points(x, y, 0, 0, 0, 2, 1, -1);
  EXPECT_NEAR(x[0], 2 * std::sin(3 * M_PI / 8), 1e-15);
  // Two points at (π/2)/3 steps from k = 0, reversed for a negative direction.
  double ax[2], ay[2];
  Get_Plot_Arc_Points(0, 0, 1, 1, ax, ay, 0, 2, -1);
  EXPECT_NEAR(ax[0], std::sin(M_PI / 3), 1e-15);
  EXPECT_NEAR(ax[1], std::sin(M_PI / 6), 1e-15);
}

TEST_F(PlotShapes, QuarterArcsFillTheirSectorTriangle) {
  Plot_Quarter_Arc(0, 0, 0.0005, 0, 2, 1, 0);
  Plot_Quarter_Arc(0, 0, 1, 4, 2, 1, 0);
  EXPECT_EQ(Records(), "");
  Plot_Quarter_Arc(0, 0, 1, 0, 2, -1, 0);
  EXPECT_EQ(Records(),
            " 30\n 52\n50 110 110 110\n 20  64\n"
            " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 -1.000000 \n 31\n 53\n");
}

TEST_F(PlotShapes, AWeldTriangleHasItsRightAngleAwayFromTheApex) {
  Plot_Weld_Triangle(1, 2, 0, 2, 2, 0.5, 0.3, 0.0);
  const std::vector<double> n = Filled();
  const std::vector<double> expected = {3, 2, 2, 2.5, 2, 2.5, 2.3};
  ASSERT_EQ(n.size(), expected.size());
  for (size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(n[i], expected[i], 1e-12) << i;
  EXPECT_EQ(Starting(" 4 1").size(), 3u);
  EXPECT_EQ(Starting(" 1  ").size(), 3u);
  EXPECT_EQ(Starting(" 20  64").size(), 1u);
}

TEST_F(PlotShapes, PolygonsFillAndOutlineEdgeByEdge) {
  const double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
  Plot_Polygon(3, x, y, 2, 34, 1, -1);
  EXPECT_EQ(Starting(" 18").size(), 1u);
  EXPECT_EQ(Starting(" 1  ").size(), 0u);
  Plot_Polygon(3, x, y, -1, 34, 1, 0);
  EXPECT_EQ(Starting(" 18").size(), 1u);
  EXPECT_EQ(Starting(" 30").size(), 2u + 3u);  // two polygons, three edge groups
  EXPECT_EQ(Starting(" 1  ").size(), 3u);
}

TEST_F(PlotShapes, ATurnedRectangleOutlinesWithTheCurrentWidth) {
  Plot_Rotated_Rect(5, 5, 4, 2, 0.0, 2, 34, -1, 0);
  EXPECT_EQ(Starting(" 1  ").size(), 0u);
  Plot_Rotated_Rect(5, 5, 4, 2, M_PI / 2, -1, 34, 5, 0);
  EXPECT_EQ(Starting(" 1  ").size(), 4u);
  EXPECT_EQ(Starting(" 4 ").size(), 0u);
  // Turned by π/2 the 4 × 2 rectangle stands 2 wide and 4 high.
  const std::vector<double> edge = Record_Numbers(Starting(" 1  ")[0]);
  EXPECT_NEAR(std::fabs(edge[0] - 5), 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(edge[1] - 5), 2.0, 1e-12);
}

// Polygon tests, overlap measures and outline operations: values worked out
// by hand.
#include "itools/geompoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "expect_points.h"
#include "itools/countmem.h"
#include "itools/polysection.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace geompoly_test {

static const double SQ_X[] = {0, 1, 1, 0};  // unit square, counter-clockwise
static const double SQ_Y[] = {0, 0, 1, 1};

TEST(PointInPolygonRay, InsideOutsideBoundaryOrMissing) {
  const struct {
    double px, py;
    int expected;
  } square[] = {
      {0.5, 0.5, 1},  {2, 2, 0},     {0, 0, 2},  {0.5, 0, 2}, {1, 0.3, 2}, {1.000001, 0.3, 2},
      {-0.5, 0.5, 0}, {0.5, -0.5, 0},
      // the ray towards R = (2, 2) passes the corner (1, 1): R moves to
      // (3, 2), crossing x = 1 once at y = 0.25 + 0.75·1.75/2.75
      {0.25, 0.25, 1},
      // from (-1, -1) through (0, 0) and (1, 1); moved: y = 0 at x = 1/3 and
      // x = 1 at y = 0.5, two crossings
      {-1, -1, 0},
  };
  for (const auto& c : square)
    EXPECT_EQ(Point_In_Polygon_Ray(4, SQ_X, SQ_Y, c.px, c.py), c.expected) << c.px << " " << c.py;

  // An L: the notch (1, 1)-(2, 2) is outside.
  const double lx[] = {0, 2, 2, 1, 1, 0}, ly[] = {0, 0, 1, 1, 2, 2};
  EXPECT_EQ(Point_In_Polygon_Ray(6, lx, ly, 1.5, 1.5), 0);
  EXPECT_EQ(Point_In_Polygon_Ray(6, lx, ly, 0.5, 1.5), 1);
  EXPECT_EQ(Point_In_Polygon_Ray(6, lx, ly, 1.5, 0.5), 1);

  EXPECT_EQ(Point_In_Polygon_Ray(2, SQ_X, SQ_Y, 0.5, 0), 0);
  EXPECT_EQ(Point_In_Polygon_Ray(4, nullptr, SQ_Y, 0.5, 0.5), -1);
  EXPECT_EQ(Point_In_Polygon_Ray(4, SQ_X, nullptr, 0.5, 0.5), -1);
  EXPECT_EQ(Point_In_Polygon_Ray(0, SQ_X, SQ_Y, 0.5, 0.5), -1);
}

TEST(LengthInside, PiecesOfTheOutlineInsideAnotherPolygon) {
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  // A's edge x = 2 from y = 1 to 2, and its edge y = 2 from x = 1 to 2
  EXPECT_NEAR(Calc_Length_Inside_Polygon(4, ax, ay, 4, bx, by), 2, 1e-12);
  const double small_x[] = {1.5, 2.5, 2.5, 1.5}, small_y[] = {1.5, 1.5, 2.5, 2.5};
  EXPECT_NEAR(Calc_Length_Inside_Polygon(4, small_x, small_y, 4, bx, by), 4, 1e-12);
  EXPECT_NEAR(Calc_Length_Inside_Polygon(4, ax, ay, 4, bx + 0, by + 0), 2, 1e-12);
  // A missing polygon contains nothing.
  EXPECT_EQ(Calc_Length_Inside_Polygon(4, ax, ay, 4, nullptr, nullptr), 0);
  EXPECT_EQ(Calc_Length_Inside_Polygon(4, ax, ay, 0, bx, by), 0);
}

// The crossings of an edge are taken in their order along it, not in the
// order of the other polygon's edges.
TEST(LengthInside, CrossingsOfANotchedPolygonInOrderAlongTheEdge) {
  // A U open upwards: arms 0 <= x <= 1 and 2 <= x <= 3 above y = 1.
  const double ux[] = {0, 3, 3, 2, 2, 1, 1, 0}, uy[] = {0, 0, 3, 3, 1, 1, 3, 3};
  // A band from x = 0.5 to 4 between y = 2 and 2.5: inside the left arm
  // 0.5 on y = 2, 0.5 on y = 2.5 and its left edge 0.5; inside the right
  // arm 1 on each of y = 2 and y = 2.5: 3.5.  (The U's edges x = 3, 2, 1
  // cross y = 2 in that order; paired that way from (0.5, 2) the pieces
  // would be 2.5 + 1 + 1.5 + 0.5 = 5.5.)
  const double ax[] = {0.5, 4, 4, 0.5}, ay[] = {2, 2, 2.5, 2.5};
  EXPECT_NEAR(Calc_Length_Inside_Polygon(4, ax, ay, 8, ux, uy), 3.5, 1e-12);
}

TEST(OverlapArea, SampledOnAGrid) {
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  // Box (0, 0)-(3, 3): 100 x 100 cells of 0.03 x 0.03 = 0.0009; centres
  // 0.015 + 0.03·j lie in [1, 2] for j = 33 (1.005) to 66 (1.995): 34 by
  // 34 centres, 1156 · 0.0009 = 1.0404 (the true overlap is 1).
  double area = -9, width = -9, height = -9;
  EXPECT_EQ(Calc_Overlap_Area_Grid(4, ax, ay, 4, bx, by, &area, &width, &height), 1);
  EXPECT_NEAR(area, 1.0404, 1e-9);
  EXPECT_NEAR(width, 1.995 - 1.005, 1e-9);
  EXPECT_NEAR(height, 1.995 - 1.005, 1e-9);
  EXPECT_NEAR(Calc_Overlap_Area(4, ax, ay, 4, bx, by), 1.0404, 1e-9);

  // Box 4 x 1 (wider than high): 200 columns of 0.02, 100 rows of 0.01;
  // centres 0.01 + 0.02·j in [1, 2] for j = 50 to 99: 50 · 100 · 0.0002 = 1
  const double wx[] = {0, 4, 4, 0}, wy[] = {0, 0, 1, 1};
  const double nx[] = {1, 2, 2, 1}, ny[] = {0, 0, 1, 1};
  EXPECT_NEAR(Calc_Overlap_Area(4, wx, wy, 4, nx, ny), 1, 1e-9);

  const double fx[] = {5, 6, 6, 5}, fy[] = {5, 5, 6, 6};
  EXPECT_EQ(Calc_Overlap_Area_Grid(4, ax, ay, 4, fx, fy, &area, &width, &height), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(width, -2e100);
  EXPECT_EQ(Calc_Overlap_Area(4, ax, ay, 4, fx, fy), 0);
}

// A missing polygon (-1 from the point test) covers nothing.
TEST(OverlapArea, MissingPolygonCoversNothing) {
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  double area = -9, width = -9, height = -9;
  EXPECT_EQ(Calc_Overlap_Area_Grid(4, ax, ay, 4, nullptr, nullptr, &area, &width, &height), 0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(height, -2e100);
  EXPECT_EQ(Calc_Overlap_Area(0, ax, ay, 4, ax, ay), 0);
  const double px[] = {1, 1}, py[] = {1, 1};  // one point twice: no box
  EXPECT_EQ(Calc_Overlap_Area_Grid(2, px, py, 2, px, py, &area, &width, &height), 0);
}

TEST(PolygonConstructors, EqualAreaRectangleAndBox) {
  EXPECT_EQ(Reflect_Value(1, 3), 5);
  double x[4], y[4];
  // n = 4: θ = π/2, R = √(π/2 / sin(π/2)) = 1.2533141; area 2R² = π
  EXPECT_EQ(Make_Equal_Area_Polygon(1, 1, 2, 4, x, y), 0);
  const double r = 1.2533141373155001;
  Expect_Points(x, y, {1 + r, 1, 1 - r, 1}, {2, 2 + r, 2, 2 - r});
  EXPECT_NEAR(Calc_Polygon_Area(4, x, y), M_PI, 1e-12);
  x[0] = 77;
  Make_Equal_Area_Polygon(1, 0, 0, 2, x, y);  // no polygon
  EXPECT_EQ(x[0], 77);

  Rectangle_Corners(4, 2, 1, 1, x, y);
  Expect_Points(x, y, {-1, 3, 3, -1}, {0, 0, 2, 2});

  double x0, y0, x1, y1;
  Calc_Bounding_Box(4, x, y, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, -1);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(x1, 3);
  EXPECT_EQ(y1, 2);
  Calc_Bounding_Box(0, x, y, &x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 1e100);
  EXPECT_EQ(y0, 1e100);
  EXPECT_EQ(x1, -1e100);
  EXPECT_EQ(y1, -1e100);
}

TEST(Clipping, KeepsThePartLeftOfTheLine) {
  double* xo = nullptr;
  double* yo = nullptr;
  int count = -1;
  const int blocks = Get_Live_Block_Count();
  // upwards along x = 0.5: left is x < 0.5
  const double up_x[2] = {0.5, 0.5}, up_y[2] = {-1, 2};
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(4, SQ_X, SQ_Y, up_x, up_y, &count, &xo, &yo), 1);
  ASSERT_EQ(count, 4);
  Expect_Points(xo, yo, {0, 0.5, 0.5, 0}, {0, 0, 1, 1});
  const double right_x[2] = {5, 5};
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(4, SQ_X, SQ_Y, right_x, up_y, &count, &xo, &yo), 0);
  ASSERT_EQ(count, 4);
  Expect_Points(xo, yo, {0, 1, 1, 0}, {0, 0, 1, 1});
  const double left_x[2] = {-5, -5};
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(4, SQ_X, SQ_Y, left_x, up_y, &count, &xo, &yo), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(xo, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
}

// Three corners touch the line from below: each is found on both of its
// edges, so 6 crossings and 6 kept points, more than n + 2 = 11.
TEST(Clipping, RoomForEveryPointKept) {
  const double x[] = {0, 1, 2, 3, 4, 5, 6, 6, 0}, y[] = {0, 1, 0, 1, 0, 1, 0, -1, -1};
  const double lx[2] = {7, -1}, ly[2] = {1, 1};  // towards -x: left is below y = 1
  double* xo = nullptr;
  double* yo = nullptr;
  int count = -1;
  EXPECT_EQ(Clip_Polygon_Left_Of_Line(9, x, y, lx, ly, &count, &xo, &yo), 1);
  ASSERT_EQ(count, 12);
  Expect_Points(xo, yo, {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 6, 0},
                {0, 1, 1, 0, 1, 1, 0, 1, 1, 0, -1, -1});
  Free_And_Null(&xo);
  Free_And_Null(&yo);
}

TEST(OutlineOperations, ScaleAndWidenAboutTheCentroid) {
  double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_EQ(Scale_Polygon_About_Centroid(4, x, y, 2), 0);  // G = (0.5, 0.5)
  Expect_Points(x, y, {-0.5, 1.5, 1.5, -0.5}, {-0.5, -0.5, 1.5, 1.5});

  double wx[] = {0, 1, 1, 0}, wy[] = {0, 0, 1, 1};
  EXPECT_EQ(Widen_Polygon_About_Centroid(4, wx, wy, 1, 0.5), 0);
  Expect_Points(wx, wy, {-1, 2, 2, -1}, {-0.5, -0.5, 1.5, 1.5});
  // a diamond about (1, 1): offsets on an axis keep their zero component
  double dx[] = {1, 2, 1, 0}, dy[] = {0, 1, 2, 1};
  EXPECT_EQ(Widen_Polygon_About_Centroid(4, dx, dy, 1, 1), 0);
  Expect_Points(dx, dy, {1, 3, 1, -1}, {-1, 1, 3, 1});

  // no area: about the mean point (2, 0), and nothing becomes NaN
  double lx[] = {0, 2, 4}, ly[] = {0, 0, 0};
  Scale_Polygon_About_Centroid(3, lx, ly, 2);
  Expect_Points(lx, ly, {-2, 2, 6}, {0, 0, 0});
  Widen_Polygon_About_Centroid(3, lx, ly, 1, 1);
  Expect_Points(lx, ly, {-3, 2, 7}, {0, 0, 0});
}

TEST(OutlineOperations, OffsetAlongTheBisectors) {
  // Each corner of the unit square moves √2 along its diagonal, outwards:
  // at (0, 0) the directions 3π/2 and π give m = 5π/4, T = G + (-0.5, -0.5)
  // + √2·(sin m, cos m) = (-1, -1); at (0, 1) T points inwards and the
  // other side is taken.
  double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  EXPECT_EQ(Offset_Polygon_By_Bisectors(4, x, y, std::sqrt(2.0)), 0);
  Expect_Points(x, y, {-1, 2, 2, -1}, {-1, -1, 2, 2});

  double lx[] = {0, 2, 4}, ly[] = {0, 0, 0};
  Offset_Polygon_By_Bisectors(3, lx, ly, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(lx[i]) && std::isfinite(ly[i])) << i;
}

TEST(OutlineOperations, ParallelPolylines) {
  const struct {
    std::vector<double> x, y;
    int n;
    double d;
    std::vector<double> ex, ey;
  } cases[] = {
      // closed counter-clockwise: left of every edge is inside
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 4, 0.1, {0.1, 0.9, 0.9, 0.1}, {0.1, 0.1, 0.9, 0.9}},
      // open: (0, 0.1)-(1, 0.1) and (0.9, 0)-(0.9, 1) meet at (0.9, 0.1)
      {{0, 1, 1}, {0, 0, 1}, -3, 0.1, {0, 0.9, 0.9}, {0.1, 0.1, 1}},
      {{0, 2}, {0, 0}, -2, 1, {0, 2}, {1, 1}},
      // straight on: the two shifted copies of (1, 0) coincide at (1, 1)
      {{0, 1, 2}, {0, 0, 0}, -3, 1, {0, 1, 2}, {1, 1, 1}},
      // below the tolerance nothing moves
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 4, 1e-6, {0, 1, 1, 0}, {0, 0, 1, 1}},
      // too few points
      {{0, 1}, {0, 0}, 1, 1, {0, 1}, {0, 0}},
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.x, y = c.y;
    Offset_Polyline(x.data(), y.data(), c.n, c.d);
    Expect_Points(x.data(), y.data(), c.ex, c.ey);
  }
  std::vector<double> x(100, 0), y(100, 0);
  Offset_Polyline(x.data(), y.data(), 100, 1);  // more than 99 points
  EXPECT_EQ(y[0], 0);
}

TEST(OutlineOperations, OrientationAndCleanUp) {
  double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  Make_Polygon_Cw(4, x, y);
  Expect_Points(x, y, {0, 1, 1, 0}, {1, 1, 0, 0});  // reversed
  Make_Polygon_Ccw(4, x, y);
  Expect_Points(x, y, {0, 1, 1, 0}, {0, 0, 1, 1});

  // (1, 1) turns right: (1-2)(2-1) - (1-2)(0-1) = -2
  double rx[] = {0, 2, 2, 1, 0}, ry[] = {0, 0, 2, 1, 2};
  ASSERT_EQ(Remove_Right_Turn_Vertices(5, rx, ry), 4);
  Expect_Points(rx, ry, {0, 2, 2, 0}, {0, 0, 2, 2});

  const struct {
    std::vector<double> x, y;
    int kept;
    std::vector<double> ex, ey;
  } repeated[] = {
      {{0, 0, 1, 1}, {0, 0, 0, 1}, 3, {0, 1, 1}, {0, 0, 1}},
      {{0, 1, 1, 0}, {0, 0, 1, 0}, 3, {0, 1, 1}, {0, 0, 1}},  // the closing repeat
      {{0, 1, 1.000004}, {0, 0, 0}, 2, {0, 1.000004}, {0, 0}},  // equal at 5 decimals
      {{2, 2}, {3, 3}, 0, {2, 2}, {3, 3}},                      // all one point
  };
  for (const auto& c : repeated) {
    std::vector<double> px = c.x, py = c.y;
    ASSERT_EQ(Remove_Repeated_Points(int(px.size()), px.data(), py.data()), c.kept);
    Expect_Points(px.data(), py.data(), c.ex, c.ey);
  }
}

TEST(OutlineOperations, SelfIntersections) {
  const struct {
    std::vector<double> x, y;
    int closed, expected;
  } cases[] = {
      {{0, 1, 1, 0}, {0, 1, 0, 1}, 1, 1},  // bow tie: edges 0 and 2 at (0.5, 0.5)
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 1, 0},
      {{0, 2, 2, 0}, {0, 2, 0, 2}, 0, 1},  // open: (1, 1)
      {{0, 2, 2, 0}, {0, 2, 0, 2}, 1, 1},  // closing edge x = 0 adds none
      {{0}, {0}, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Count_Self_Intersections(int(c.x.size()), c.x.data(), c.y.data(), c.closed),
              c.expected);
}

}  // namespace geompoly_test

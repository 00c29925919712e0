// Points on lines, distances, circle overlaps and circle intersections:
// values worked out by hand.
#include "itools/geomlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/countmem.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace geomlines_test {

static const double PI = 3.141592653589793;

TEST(PointsOnLines, AlongTheDirectionFromEitherEnd) {
  const struct {
    double x1, y1, x2, y2, t;
    int from_second;
    double x, y;
  } cases[] = {
      {0, 0, 3, 4, 5, 0, 3, 4},   // direction (0.6, 0.8): 5·(0.6, 0.8)
      {0, 0, 3, 4, 5, 1, 6, 8},   // (3, 4) + 5·(0.6, 0.8)
      {0, 0, 10, 0, -1, 0, -1, 0},
      {0, 0, 0, 2, 1, 0, 0, 1},    // straight up
      {0, 2, 0, 0, 1, 1, 0, -1},   // straight down from (0, 0)
      {4, 0, 0, 0, 1, 0, 3, 0},    // towards -x
  };
  for (const auto& c : cases) {
    double x = -9, y = -9;
    Point_Along_Line(c.x1, c.y1, c.x2, c.y2, c.t, c.from_second, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-12) << c.x2 << " " << c.y2 << " " << c.t;
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  const struct {
    double t;
    int beyond;
    double x;
  } ends[] = {
      {-1, 0, 9},   // t <= 0: from (10, 0), 10 - 1
      {11, 1, 11},  // t > 0: from (0, 0); 11 > 10
      {3, 0, 3},
      {-12, 1, -2},
  };
  for (const auto& e : ends) {
    double x = -9, y = -9;
    EXPECT_EQ(Point_Along_Line_From_Ends(0, 0, 10, 0, e.t, &x, &y), e.beyond) << e.t;
    EXPECT_NEAR(x, e.x, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
  }
}

TEST(PointsOnLines, OnTheLineAtDecimals) {
  const struct {
    double x1, y1, x2, y2, x, y;
    int decimals, expected;
  } cases[] = {
      {0, 0, 2, 1, 1, 0.5, 5, 1},       // 0 + 1/2·1
      {0, 0, 2, 1, 1, 0.500004, 5, 1},  // 4e-6 rounds to 0 at 5 decimals
      {0, 0, 2, 1, 1, 0.50001, 5, 0},
      {0, 0, 2, 1, 1, 0.51, 1, 1},
      {1, 0, 1, 5, 1, 2, 5, 0},  // vertical: the value is 1e100
      {1, 1, 1, 1, 1, 1, 5, 1},  // one point: its y
  };
  for (const auto& c : cases)
    EXPECT_EQ(Is_Point_On_Line_Rounded(c.x1, c.y1, c.x2, c.y2, c.x, c.y, c.decimals), c.expected)
        << c.y;
}

TEST(PointsOnLines, ParallelShiftAndDistance) {
  double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
  Shift_Segment_Parallel(&x1, &y1, &x2, &y2, 1);  // left of +x is +y
  EXPECT_NEAR(x1, 0, 1e-12);
  EXPECT_NEAR(y1, 1, 1e-12);
  EXPECT_NEAR(x2, 2, 1e-12);
  EXPECT_NEAR(y2, 1, 1e-12);
  x1 = 0, y1 = 0, x2 = 0, y2 = 2;
  Shift_Segment_Parallel(&x1, &y1, &x2, &y2, 1);  // left of +y is -x
  EXPECT_NEAR(x1, -1, 1e-12);
  EXPECT_NEAR(y1, 0, 1e-12);
  EXPECT_NEAR(x2, -1, 1e-12);
  EXPECT_NEAR(y2, 2, 1e-12);

  EXPECT_NEAR(Point_Line_Distance(1, 1, 0, 0, 2, 0), 1, 1e-12);
  EXPECT_NEAR(Point_Line_Distance(3, 4, 0, 0, 1, 1), 1 / std::sqrt(2.0), 1e-12);  // |3 - 4|/√2
  EXPECT_NEAR(Point_Line_Distance(3, 7, 0, 0, 0, 1), 3, 1e-12);
  EXPECT_NEAR(Point_Line_Distance(50, 7, 0, 0, 10, 0), 7, 1e-12);  // the infinite line
}

TEST(CircleOverlap, AreaDepthAndChord) {
  const struct {
    double r1, r2, d;
    int result;
    double area, depth, chord;
  } cases[] = {
      // circle 1 inside circle 2 (1 > 0.5, 3 >= 1.5): π·1², 2·1, 2·1
      {1, 3, 0.5, 1, PI, 2, 2},
      {3, 1, 0.5, 1, PI, 2, 2},
      // touching: s = 2, c = (4/2)·√(2·1·1·0) = 0
      {1, 1, 2, 1, 0, 0, 0},
      {1, 1, 3, 0, 0, 0, 0},  // 1 + 1 - 3 < 0
      // equal circles one radius apart: lens 2π/3 - √3/2; chord √3;
      // depth 1 + 1 - 1
      {1, 1, 1, 1, 2 * PI / 3 - std::sqrt(3.0) / 2, 1, std::sqrt(3.0)},
      // r1 = 2, r2 = 1, d = 1.5: the chord lies a = (2.25 + 4 - 1)/3 = 1.75
      // from centre 1, beyond centre 2 (1.5), so the smaller circle overlaps
      // with its larger part.  Lens formula: 4·acos(0.875) + 1·acos(-0.25)
      // - ½·√(1.5·2.5·0.5·4.5) = 2.0214420 + 1.8234766 - 1.4523688;
      // chord 2·√(4 - 1.75²) = √3.75; depth along the centre line from
      // 1.5 - 1 = 0.5 to 2: 1.5
      {2, 1, 1.5, 1, 2.3925498682458235, 1.5, 1.9364916731037085},
      {1, 2, 1.5, 1, 2.3925498682458235, 1.5, 1.9364916731037085},
  };
  for (const auto& c : cases) {
    double area = -9, depth = -9, chord = -9;
    EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result);
    EXPECT_NEAR(area, c.area, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(depth, c.depth, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(chord, c.chord, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
    EXPECT_NEAR(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-12);
  }
  EXPECT_EQ(Calc_Circle_Overlap(0, 0, 0, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Calc_Circle_Overlap_Area(0, 0, 0), 0);
}

TEST(CircleIntersections, PointPositionAndLineCrossings) {
  const struct {
    double px, py;
    int expected;
  } positions[] = {{1, 0, 2}, {1.000004, 0, 2}, {0.5, 0, 1}, {2, 0, 0}, {0, -0.99998, 1}};
  for (const auto& p : positions)
    EXPECT_EQ(Point_Circle_Position(p.px, p.py, 1, 0, 0), p.expected) << p.px << " " << p.py;

  const struct {
    double xs[2], ys[2];
    int result;
    double xo[2], yo[2];
  } lines[] = {
      {{-2, 2}, {0, 0}, 2, {-1, 1}, {0, 0}},  // the first behind the second
      {{2, -2}, {0, 0}, 2, {1, -1}, {0, 0}},
      {{-2, 2}, {1, 1}, 1, {0, 0}, {1, 1}},  // touching at the foot (0, 1)
      {{0, 0}, {-3, 3}, 2, {0, 0}, {-1, 1}},
      {{-2, 2}, {2, 2}, 0, {-9, -9}, {-9, -9}},  // outputs left alone
  };
  for (const auto& l : lines) {
    double xo[2] = {-9, -9}, yo[2] = {-9, -9};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, l.xs, l.ys, xo, yo), l.result);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(xo[k], l.xo[k], 1e-12) << l.xs[0] << " " << l.ys[0];
      EXPECT_NEAR(yo[k], l.yo[k], 1e-12);
    }
  }
}

TEST(CircleIntersections, SegmentsAndRays) {
  const struct {
    double xs[2], ys[2];
    int allow_ends, count;
    double x0, x1;
  } segments[] = {
      {{0, 1}, {0, 0}, 1, 1, 1, 0},   // (1, 0) is the end point
      {{0, 1}, {0, 0}, 0, 0, 0, 0},
      {{-2, 2}, {0, 0}, 0, 2, -1, 1},
      {{0, 0.5}, {0, 0}, 1, 0, 0, 0},
      {{-2, 2}, {1, 1}, 1, 0, 0, 0},  // touching counts as none
  };
  for (const auto& s : segments) {
    double xo[2] = {-9, -9}, yo[2] = {-9, -9};
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 1, s.xs, s.ys, s.allow_ends, xo, yo), s.count);
    EXPECT_NEAR(xo[0], s.x0, 1e-12);
    EXPECT_NEAR(xo[1], s.x1, 1e-12);
  }
  double xo[2], yo[2];
  const double zx[2] = {0, 1}, zy[2] = {0, 0};
  EXPECT_EQ(Intersect_Segment_Circle_With_Ends(0, 0, 1, zx, zy, xo, yo), 1);

  const double from_centre_x[2] = {0, 0.5}, from_centre_y[2] = {0, 0};
  EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, from_centre_x, from_centre_y, xo, yo), 1);
  EXPECT_NEAR(xo[0], 1, 1e-9);  // (-1, 0) lies behind the start
  const double from_left_x[2] = {-3, -2}, from_left_y[2] = {0, 0};
  EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, from_left_x, from_left_y, xo, yo), 2);
  EXPECT_NEAR(xo[0], -1, 1e-9);
  EXPECT_NEAR(xo[1], 1, 1e-9);
  const double away_x[2] = {3, 4}, away_y[2] = {0, 0};
  EXPECT_EQ(Intersect_Ray_Circle(0, 0, 1, away_x, away_y, xo, yo), 0);
}

// n points going to and fro along y = 0 between x = -2 and 2: every segment
// crosses the unit circle twice, 2·(n - 1) points, more than n.
static void To_And_Fro(int n, std::vector<double>& x, std::vector<double>& y) {
  x.resize(n);
  y.assign(n, 0);
  for (int i = 0; i < n; ++i) x[i] = i % 2 == 0 ? -2 : 2;
}

TEST(CircleIntersections, PolylinesKeepEveryPointFound) {
  std::vector<double> x, y;
  To_And_Fro(8, x, y);
  const int blocks = Get_Live_Block_Count();
  double* xo = nullptr;  // an earlier result, resized
  double* yo = nullptr;
  Copy_To_Double_Array(3, &xo, x.data());
  Copy_To_Double_Array(3, &yo, y.data());
  ASSERT_EQ(Intersect_Polyline_Circle(8, x.data(), y.data(), 0, 0, 0, 1, &xo, &yo), 14);
  // in the direction of each segment: -1, 1 going right, 1, -1 going left
  for (int k = 0; k < 14; ++k) {
    EXPECT_NEAR(xo[k], (k % 4 == 0 || k % 4 == 3) ? -1 : 1, 1e-12) << k;
    EXPECT_NEAR(yo[k], 0, 1e-12);
  }
  EXPECT_EQ(Get_Live_Block_Count(), blocks + 2);

  const double far_x[] = {5, 6}, far_y[] = {5, 6};
  EXPECT_EQ(Intersect_Polyline_Circle(2, far_x, far_y, 0, 0, 0, 1, &xo, &yo), 0);
  EXPECT_EQ(xo, nullptr);
  EXPECT_EQ(yo, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
  EXPECT_EQ(Intersect_Polyline_Circle(1, far_x, far_y, 0, 0, 0, 1, &xo, &yo), 0);
}

TEST(CircleIntersections, PolylinesIntoFixedRoomStopInTime) {
  std::vector<double> x, y;
  To_And_Fro(12, x, y);
  double xo[POLYLINE_CIRCLE_POINTS_MAX + 1], yo[POLYLINE_CIRCLE_POINTS_MAX + 1];
  std::fill(xo, xo + POLYLINE_CIRCLE_POINTS_MAX + 1, 77.0);
  // 2, 4, 6, 8, 10 > 9: stops after the fifth segment
  EXPECT_EQ(Intersect_Polyline_Circle_Into(12, x.data(), y.data(), 0, 0, 0, 1, xo, yo), 10);
  EXPECT_EQ(xo[10], 77);
  // Starting from the centre the first segment finds one point:
  // 1, 3, 5, 7, 9, then 11 > 9 fills the room exactly.
  x[0] = 0;
  EXPECT_EQ(Intersect_Polyline_Circle_Into(12, x.data(), y.data(), 0, 0, 0, 1, xo, yo), 11);
  EXPECT_EQ(xo[POLYLINE_CIRCLE_POINTS_MAX], 77);
  EXPECT_EQ(Intersect_Polyline_Circle_Into(1, x.data(), y.data(), 0, 0, 0, 1, xo, yo), 0);
}

}  // namespace geomlines_test

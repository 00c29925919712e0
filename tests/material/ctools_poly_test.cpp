// Polygon, line, segment and circle tools: values worked out by hand.
#include "material/ctools_poly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

static const double SQ_X[] = {0, 1, 1, 0};  // unit square, counter-clockwise
static const double SQ_Y[] = {0, 0, 1, 1};
static const double SQ_CW_X[] = {0, 0, 1, 1};  // the same clockwise
static const double SQ_CW_Y[] = {0, 1, 1, 0};
static const double H = 0.7071067811865476;  // 1/√2

TEST(PolygonProperties, AreaCentroidAndPerimeterInEitherOrientation) {
  const struct {
    std::vector<double> x, y;
    double cx, cy, area, perimeter;
  } cases[] = {
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 0.5, 0.5, 1, 4},
      {{0, 0, 1, 1}, {0, 1, 1, 0}, 0.5, 0.5, 1, 4},
      // right triangle 3 x 4: area 3·4/2 = 6, centroid (3/3, 4/3), perimeter 3 + 4 + 5
      {{0, 3, 0}, {0, 0, 4}, 1, 4.0 / 3, 6, 12},
      // collinear: no area, so no centroid (0, 0); perimeter 1 + 1 + 2
      {{0, 1, 2}, {0, 0, 0}, 0, 0, 0, 4},
  };
  for (const auto& c : cases) {
    double cx = -9, cy = -9, area = -9, perimeter = -9;
    Calc_Polygon_Properties(int(c.x.size()), c.x.data(), c.y.data(), &cx, &cy, &area, &perimeter);
    EXPECT_NEAR(cx, c.cx, 1e-12);
    EXPECT_NEAR(cy, c.cy, 1e-12);
    EXPECT_NEAR(area, c.area, 1e-12);
    EXPECT_NEAR(perimeter, c.perimeter, 1e-12);
  }
  double area = -9;
  Calc_Polygon_Properties(4, SQ_X, SQ_Y, nullptr, nullptr, &area, nullptr);
  EXPECT_EQ(area, 1);
  double perimeter = -9;
  Calc_Polygon_Properties(0, SQ_X, SQ_Y, nullptr, nullptr, &area, &perimeter);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(perimeter, 0);
}

TEST(PolygonOutline, CornersMoveAlongTheirBisectors) {
  // Corner (1, 0): legs to (0, 0) and (1, 1) of length 1; chord (1, 1);
  // counter-clockwise o = -1: shift -1·1·(-1, 1)/√2 = (0.70711, -0.70711).
  const struct {
    const double *x, *y;
    double dist;
    std::vector<double> ex, ey;
  } cases[] = {
      {SQ_X, SQ_Y, 1, {-H, 1 + H, 1 + H, -H}, {-H, -H, 1 + H, 1 + H}},
      {SQ_CW_X, SQ_CW_Y, 1, {-H, -H, 1 + H, 1 + H}, {-H, 1 + H, 1 + H, -H}},
      {SQ_X, SQ_Y, -0.5, {0.5 * H, 1 - 0.5 * H, 1 - 0.5 * H, 0.5 * H},
       {0.5 * H, 0.5 * H, 1 - 0.5 * H, 1 - 0.5 * H}},
  };
  for (const auto& c : cases) {
    double x[4], y[4];
    std::copy(c.x, c.x + 4, x);
    std::copy(c.y, c.y + 4, y);
    ASSERT_EQ(Offset_Polygon_Outline(4, x, y, c.dist), 0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(x[i], c.ex[i], 1e-12) << i;
      EXPECT_NEAR(y[i], c.ey[i], 1e-12) << i;
    }
  }
  // A repeated vertex moves with its twin.
  double x[] = {0, 1, 1, 1, 0}, y[] = {0, 0, 0, 1, 1};
  ASSERT_EQ(Offset_Polygon_Outline(5, x, y, 1), 0);
  EXPECT_NEAR(x[1], 1 + H, 1e-12);
  EXPECT_NEAR(y[1], -H, 1e-12);
  EXPECT_NEAR(x[2], 1 + H, 1e-12);
  EXPECT_NEAR(y[2], -H, 1e-12);
}

TEST(PolygonOutline, UnfitPolygonsStayAsTheyAre) {
  std::vector<double> many_x(51), many_y(51);
  for (int i = 0; i < 51; ++i) {
    many_x[i] = std::cos(i * 2 * M_PI / 51);
    many_y[i] = std::sin(i * 2 * M_PI / 51);
  }
  const std::vector<double> kept_x = many_x;
  EXPECT_EQ(Offset_Polygon_Outline(51, many_x.data(), many_y.data(), 1), 0);
  EXPECT_EQ(many_x, kept_x);

  const struct {
    std::vector<double> x, y;
  } cases[] = {
      {{0, 1, 2}, {0, 0, 0}},  // collinear: no area
      // (5, 5) is a spike: both neighbours lie towards (-1, -1), the chord
      // vanishes; area ½·(0 + 16 + 0 + 0) = 8
      {{0, 4, 4, 5}, {0, 0, 4, 5}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.x, y = c.y;
    EXPECT_EQ(Offset_Polygon_Outline(int(x.size()), x.data(), y.data(), 1), 1);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST(PointInPolygon, InsideOnTheBoundaryOrOutside) {
  const struct {
    double px, py, tol;
    int expected, expected_tol;
  } cases[] = {
      {0.5, 0.5, 0.01, 1, 1},
      {0.5, 0, 0.01, 1, 1},      // on the lower edge
      {0.5, 0.005, 0.01, 1, 1},  // within 0.01 of it
      {0, 0, 0.01, 1, 1},        // a corner
      {1.5, 0.5, 0.01, 0, 0},
      {0.5, 1.5, 0.01, 0, 0},
      {0, 0.5, -0.01, 1, 0},  // on the left edge: outside for a negative tolerance
      {1, 0.5, -0.01, 1, 0},
      {0.5, 0.5, -0.01, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Is_Point_In_Polygon(4, SQ_X, SQ_Y, c.px, c.py), c.expected) << c.px << " " << c.py;
    EXPECT_EQ(Is_Point_In_Polygon(4, SQ_CW_X, SQ_CW_Y, c.px, c.py), c.expected);
    EXPECT_EQ(Is_Point_In_Polygon_Tol(4, SQ_X, SQ_Y, c.px, c.py, c.tol), c.expected_tol)
        << c.px << " " << c.py << " " << c.tol;
  }
  EXPECT_EQ(Is_Point_In_Polygon(0, SQ_X, SQ_Y, 0.5, 0.5), 0);
}

TEST(LineIntersections, LinesAndSegments) {
  const struct {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int lines;
    double lx, ly;
    int segments;
    double sx, sy;
  } cases[] = {
      // parallel: determinant (0)(0 - 1) + (1)(1 - 1) = 0
      {0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0},
      // diagonals of the unit square: t = (1·0 - 1·1)/-2 = 0.5, s = (0 + 1·0.5)/1
      {0, 0, 1, 1, 0, 1, 1, 0, 0, 0.5, 0.5, 0, 0.5, 0.5},
      // second vertical: s = (2 - 0)/(1 - 0) = 2 lies beyond the first segment
      {0, 0, 1, 0, 2, -1, 2, 1, 0, 2, 0, -1, 0, 0},
      // first vertical: t = (0 + 1)/(1 + 1) = 0.5, s = (0 + 1)/(1 + 1) = 0.5
      {0, -1, 0, 1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      // first vertical, s = (0 - 1)/(2 - 1) = -1
      {0, 1, 0, 2, -1, 0, 1, 0, 0, 0, 0, -1, 0, 0},
      // meeting at the end point (1, 0): s = 1, t = 0
      {0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    double x = -9, y = -9;
    EXPECT_EQ(Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.lines);
    EXPECT_NEAR(x, c.lx, 1e-12);
    EXPECT_NEAR(y, c.ly, 1e-12);
    x = y = -9;
    EXPECT_EQ(Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
              c.segments)
        << c.x1 << " " << c.y1 << " " << c.x3 << " " << c.y3;
    EXPECT_NEAR(x, c.sx, 1e-12);
    EXPECT_NEAR(y, c.sy, 1e-12);
  }
}

TEST(SegmentDistance, PerpendicularInsideNearestEndOutside) {
  const struct {
    double x1, y1, x2, y2, px, py, distance;
  } cases[] = {
      {0, 0, 10, 0, 5, 3, 3},       // foot (5, 0) inside
      {0, 0, 10, 0, -3, 4, 5},      // beyond A: √(3² + 4²)
      {0, 0, 10, 0, 13, 4, 5},      // beyond B: √(3² + 4²)
      {0, 0, 0, 10, 3, 5, 3},       // vertical: parameter from y
      {1, 1, 1, 1, 4, 5, 5},        // a point: √(3² + 4²)
      {0, 0, 10, 0, 9.9995, 2, std::hypot(0.0005, 2)},  // foot within 0.001 of B
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Point_Segment_Distance(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.distance, 1e-12)
        << c.px << " " << c.py;
}

TEST(CircleIntersections, PointsLeftOrRightOfTheCentreLine) {
  const double R3 = 0.8660254037844386;  // √0.75
  const struct {
    double xa, ya, ra, xb, yb, rb;
    int side, result;
    double x, y;
  } cases[] = {
      // d = 1, a = (1 + 1 - 1)/2 = 0.5, h = √(1 - 0.25); M = (0.5, 0)
      {0, 0, 1, 1, 0, 1, 1, 0, 0.5, R3},
      {0, 0, 1, 1, 0, 1, 0, 0, 0.5, -R3},
      // touching: a = (4 + 1 - 1)/4 = 1, h² = 0: the point M
      {0, 0, 1, 2, 0, 1, 1, 0, 1, 0},
      // apart: a = 9/6 = 1.5 > 1, no point; half the offset stays
      {0, 0, 1, 3, 0, 1, 1, 1, 1.5, 0},
      // concentric
      {1, 1, 1, 1, 1, 2, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    double x = -9, y = -9;
    EXPECT_EQ(Intersect_Circles(c.xa, c.ya, c.ra, c.xb, c.yb, c.rb, c.side, &x, &y), c.result);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 1, nullptr, nullptr), 0);
}

TEST(SegmentCrossing, OnlyStrictlyInsideBoth) {
  const struct {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int expected;
  } cases[] = {
      {0, 0, 2, 2, 0, 2, 2, 0, 1},  // D = -8, a = b = -4
      {0, 0, 1, 1, 1, 1, 2, 0, 0},  // meeting at an end point
      {0, 0, 2, 0, 1, 0, 1, 1, 0},  // T-junction
      {0, 0, 2, 0, 1, 0, 3, 0, 0},  // overlapping, parallel
      {0, 0, 1, 1, 2, 0, 3, 1, 0},  // apart
  };
  for (const auto& c : cases)
    EXPECT_EQ(Segments_Cross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.expected);
}

class CommonPolygon : public ::testing::Test {
 protected:
  // (0, 0)-(2, 2) and (1, 1)-(3, 3), counter-clockwise; the traced outline
  // starts at A's first vertex inside B, (2, 2), on the clockwise copies.
  const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
  const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
  double xo[8], yo[8];
  int count = -1;
  void SetUp() override {
    std::fill(xo, xo + 8, 77.0);
    std::fill(yo, yo + 8, 77.0);
  }
  void Expect_Points(const std::vector<double>& ex, const std::vector<double>& ey) {
    ASSERT_EQ(count, int(ex.size()));
    for (int i = 0; i < count; ++i) {
      EXPECT_NEAR(xo[i], ex[i], 1e-12) << i;
      EXPECT_NEAR(yo[i], ey[i], 1e-12) << i;
    }
  }
};

TEST_F(CommonPolygon, OverlappingSquaresShareASquare) {
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, bx, by, 4, xo, yo, &count, 8), 0);
  // (2, 2), down A's edge to B's edge y = 1, B's corner (1, 1), up to A's edge y = 2
  Expect_Points({2, 2, 1, 1}, {2, 1, 1, 2});
  EXPECT_EQ(xo[4], 0);  // the rest of the room is cleared
}

TEST_F(CommonPolygon, ContainedPolygonIsTheResult) {
  const double sx[4] = {0.5, 1, 1, 0.5}, sy[4] = {0.5, 0.5, 1, 1};
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, sx, sy, 4, xo, yo, &count, 8), 0);
  // the clockwise copy: the points in reverse order
  Expect_Points({0.5, 1, 1, 0.5}, {1, 1, 0.5, 0.5});
  EXPECT_EQ(Intersect_Polygons(sx, sy, 4, ax, ay, 4, xo, yo, &count, 8), 0);
  Expect_Points({0.5, 1, 1, 0.5}, {1, 1, 0.5, 0.5});
  const double fx[4] = {5, 6, 6, 5}, fy[4] = {5, 5, 6, 6};
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, fx, fy, 4, xo, yo, &count, 8), 0);
  EXPECT_EQ(count, 0);
}

// The outline never runs past the stated room, and a cut one says so.
TEST_F(CommonPolygon, CapacityIsCheckedAndACutOutlineReported) {
  const double sx[4] = {0.5, 1, 1, 0.5}, sy[4] = {0.5, 0.5, 1, 1};
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, sx, sy, 4, xo, yo, &count, 3), 1);
  Expect_Points({0.5, 1, 1}, {1, 1, 0.5});
  EXPECT_EQ(xo[3], 77);

  SetUp();
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, bx, by, 4, xo, yo, &count, 4), 0);  // just fits
  Expect_Points({2, 2, 1, 1}, {2, 1, 1, 2});
  EXPECT_EQ(xo[4], 77);

  SetUp();
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, bx, by, 4, xo, yo, &count, 3), 1);
  Expect_Points({2, 2, 1}, {2, 1, 1});
  EXPECT_EQ(xo[3], 77);

  SetUp();
  EXPECT_EQ(Intersect_Polygons(ax, ay, 4, bx, by, 4, xo, yo, &count, 1), 1);
  Expect_Points({2}, {2});
  EXPECT_EQ(xo[1], 77);
}

// Slope-form intersections and polyline crossings: values worked out by hand.
#include "itools/geomcross.h"

#include <gtest/gtest.h>

#include <vector>

#include "expect_points.h"
#include "itools/countmem.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace geomcross_test {

static const double SQ_X[] = {0, 1, 1, 0};  // unit square, counter-clockwise
static const double SQ_Y[] = {0, 0, 1, 1};

TEST(SlopeIntersections, LinesAndSegments) {
  const struct {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int lines;
    double x, y;
    int segments;
  } cases[] = {
      {1, 0, 1, 5, 0, 2, 5, 2, 0, 1, 2, 1},    // x = 1 and y = 2
      {0, 2, 5, 2, 1, 0, 1, 5, 0, 1, 2, 1},    // the same, vertical second
      {0, 0, 0, 1, 2, 0, 2, 1, 1, 0, 0, 0},    // both vertical
      {0, 0, 1, 1, 0, 1, 1, 2, 1, 0, 0, 0},    // slopes 1 and 1
      {0, 0, 1, 1, 0, 1, 1, 0, 0, 0.5, 0.5, 1},  // x = (1 - 0)/(1 + 1)
      // y = x and y = -x + 2 (b2 = 0 - 2·(-1)) meet at (1, 1), outside the
      // second segment
      {0, 0, 1, 1, 2, 0, 3, -1, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    double x = -9, y = -9;
    EXPECT_EQ(Intersect_Lines_By_Slope(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
              c.lines);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
    x = y = -9;
    EXPECT_EQ(
        Intersect_Segments_By_Slope(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
        c.segments)
        << c.x1 << " " << c.y1 << " " << c.x3 << " " << c.y3;
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(SlopeIntersections, RaysAndInfiniteLines) {
  double x, y;
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 1);
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);  // behind

  const double lx[2] = {0, 1}, ly[2] = {0, 0};
  const struct {
    double sx[2], sy[2];
    int result;
    double x, y;
  } cases[] = {
      {{2, 3}, {0, 0}, 2, 0, 0},   // parallel, on the line
      {{2, 3}, {1, 1}, 0, 0, 0},   // parallel, beside it
      {{2, 2}, {-1, 1}, 1, 2, 0},  // the line goes on beyond (1, 0)
      {{2, 2}, {1, 3}, 0, 2, 0},   // the point is written, off the segment
  };
  for (const auto& c : cases) {
    x = y = -9;
    EXPECT_EQ(Intersect_Line_With_Segment(&x, &y, lx, ly, c.sx, c.sy), c.result);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(SlopeIntersections, OverlapOfParallelSegments) {
  const struct {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double xl, yl, xh, yh;
  } cases[] = {
      {0, 0, 4, 4, 2, 2, 6, 6, 1, 2, 2, 4, 4},
      {4, 4, 0, 0, 6, 6, 2, 2, 1, 2, 2, 4, 4},  // either direction
      {0, 0, 4, 4, 0, 0, 4, 5, 0, 0, 0, 0, 0},  // slopes 1 and 1.25
      {0, 1, 4, 1, 2, 1, 6, 1, 1, 2, 1, 4, 1},  // horizontal on one line
      {0, 1, 4, 1, 2, 2, 6, 2, 0, 0, 0, 0, 0},  // horizontal, other line
      {1, 0, 1, 4, 1, 2, 1, 6, 1, 1, 2, 1, 4},  // vertical
      {1, 0, 1, 4, 1, 2, 2, 6, 0, 0, 0, 0, 0},  // one vertical only
      {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0},  // x ranges apart
  };
  for (const auto& c : cases) {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    EXPECT_EQ(Overlap_Parallel_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &xl, &yl,
                                        &xh, &yh),
              c.result)
        << c.x1 << " " << c.y1 << " " << c.x3 << " " << c.y3;
    EXPECT_EQ(xl, c.xl);
    EXPECT_EQ(yl, c.yl);
    EXPECT_EQ(xh, c.xh);
    EXPECT_EQ(yh, c.yh);
  }
}

TEST(PolylineCrossings, WithALine) {
  double* xo = nullptr;
  double* yo = nullptr;
  const int blocks = Get_Live_Block_Count();
  const double across_x[2] = {-5, 5}, across_y[2] = {0.5, 0.5};
  // edges 1 (x = 1) and 3 (x = 0); the horizontal edges are parallel
  ASSERT_EQ(Intersect_Polyline_Line(4, SQ_X, SQ_Y, 1, across_x, across_y, &xo, &yo), 2);
  Expect_Points(xo, yo, {1, 0}, {0.5, 0.5});
  // open: the closing edge x = 0 is not there
  ASSERT_EQ(Intersect_Polyline_Line(4, SQ_X, SQ_Y, 0, across_x, across_y, &xo, &yo), 1);
  // the diagonal meets each corner on two edges; each corner counts once
  const double diagonal_x[2] = {-1, 2}, diagonal_y[2] = {-1, 2};
  ASSERT_EQ(Intersect_Polyline_Line(4, SQ_X, SQ_Y, 1, diagonal_x, diagonal_y, &xo, &yo), 2);
  Expect_Points(xo, yo, {0, 1}, {0, 1});
  const double above_x[2] = {-5, 5}, above_y[2] = {3, 3};
  EXPECT_EQ(Intersect_Polyline_Line(4, SQ_X, SQ_Y, 1, above_x, above_y, &xo, &yo), 0);
  EXPECT_EQ(xo, nullptr);
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
}

TEST(PolylineCrossings, WithALineIntoFixedRoom) {
  // 13 points to and fro across y = 0.5: 12 crossings, the room holds 10
  std::vector<double> x(13), y(13);
  for (int i = 0; i < 13; ++i) {
    x[i] = i;
    y[i] = i % 2;
  }
  const double lx[2] = {-5, 50}, ly[2] = {0.5, 0.5};
  double xo[POLYLINE_CROSSINGS_MAX + 1], yo[POLYLINE_CROSSINGS_MAX + 1];
  std::fill(xo, xo + POLYLINE_CROSSINGS_MAX + 1, 77.0);
  EXPECT_EQ(Intersect_Polyline_Line_Into(13, x.data(), y.data(), 0, lx, ly, xo, yo), 10);
  Expect_Points(xo, yo, {0.5, 1.5, 2.5}, {0.5, 0.5, 0.5});  // midway along each segment
  EXPECT_EQ(xo[POLYLINE_CROSSINGS_MAX], 77);

  // A segment along the line leaves (0, 0) in the next free slot, uncounted.
  const double px[] = {0, 0, 1}, py[] = {-1, 1, 1};
  const double on_x[2] = {-5, 5}, on_y[2] = {1, 1};
  std::fill(xo, xo + 3, 77.0);
  std::fill(yo, yo + 3, 77.0);
  EXPECT_EQ(Intersect_Polyline_Line_Into(3, px, py, 0, on_x, on_y, xo, yo), 1);
  Expect_Points(xo, yo, {0, 0}, {1, 0});
}

TEST(PolylineCrossings, WithASegment) {
  double* xo = nullptr;
  double* yo = nullptr;
  // in the order of the square's edges: x = 1, then x = 0
  ASSERT_EQ(Intersect_Polyline_Segment(4, SQ_X, SQ_Y, 1, -1, 0.5, 2, 0.5, &xo, &yo), 2);
  Expect_Points(xo, yo, {1, 0}, {0.5, 0.5});
  // the diagonal finds (0, 0) on edge 0 and again on edge 3 (the joint of
  // the last and first edges, dropped) and (1, 1) on edges 1 and 2
  ASSERT_EQ(Intersect_Polyline_Segment(4, SQ_X, SQ_Y, 1, -1, -1, 2, 2, &xo, &yo), 3);
  Expect_Points(xo, yo, {0, 1, 1}, {0, 1, 1});
  EXPECT_EQ(Intersect_Polyline_Segment(4, SQ_X, SQ_Y, 1, 5, 5, 6, 6, &xo, &yo), 0);
  EXPECT_EQ(xo, nullptr);

  double fx[POLYLINE_CROSSINGS_MAX], fy[POLYLINE_CROSSINGS_MAX];
  EXPECT_EQ(Intersect_Polyline_Segment_Into(4, SQ_X, SQ_Y, 1, -1, -1, 2, 2, fx, fy), 4);
  Expect_Points(fx, fy, {0, 1, 1, 0}, {0, 1, 1, 0});
}

TEST(PolylineCrossings, OfTwoPolylines) {
  double* xo = nullptr;
  double* yo = nullptr;
  const int blocks = Get_Live_Block_Count();
  // squares (0, 0)-(2, 2) and (1, 1)-(3, 3): A's edge x = 2 meets B's edge
  // y = 1 at (2, 1); A's edge y = 2 meets B's edge x = 1 at (1, 2)
  const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
  const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
  ASSERT_EQ(Intersect_Polylines(4, ax, ay, 1, 4, bx, by, 1, &xo, &yo), 2);
  Expect_Points(xo, yo, {2, 1}, {1, 2});

  // A band 0 <= y <= 1 and a zigzag of 8 points between y = -1 and 2:
  // each of its 7 segments crosses y = 0 and y = 1, at a third and two
  // thirds of its run: 14 points, more than the 12 points of both.
  const double band_x[] = {0, 10, 10, 0}, band_y[] = {0, 0, 1, 1};
  std::vector<double> zx(8), zy(8);
  for (int i = 0; i < 8; ++i) {
    zx[i] = 0.5 + i;
    zy[i] = i % 2 == 0 ? -1 : 2;
  }
  ASSERT_EQ(Intersect_Polylines(4, band_x, band_y, 1, 8, zx.data(), zy.data(), 0, &xo, &yo), 14);
  // along y = 0 first: from (0.5, -1) up to (1.5, 2) at x = 0.5 + 1/3
  Expect_Points(xo, yo, {0.5 + 1.0 / 3}, {0});
  // last: on y = 1, the zigzag's last segment from (6.5, -1) to (7.5, 2)
  // at x = 6.5 + 2/3
  EXPECT_NEAR(xo[13], 6.5 + 2.0 / 3, 1e-12);
  EXPECT_NEAR(yo[13], 1, 1e-12);
  Free_And_Null(&xo);
  Free_And_Null(&yo);
  EXPECT_EQ(Get_Live_Block_Count(), blocks);
}

}  // namespace geomcross_test

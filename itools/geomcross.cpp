// Slope-form intersections and polyline crossings.
#include "itools/geomcross.h"

#include <algorithm>
#include <cmath>

#include "itools/countmem.h"
#include "itools/geomlines.h"
#include "itools/rounding.h"
#include "itools/sorting.h"

// Stands in for the slope of a line whose x values agree within SLOPE_TOLERANCE; Sorted_Slope and
// Overlap_Parallel_Segments test for this exact value.
static const double VERTICAL_SLOPE = 1e100;
// Serves twice: x values closer than this make a line vertical, and slopes closer than this make
// two lines parallel.
static const double SLOPE_TOLERANCE = 1e-5;

static bool Is_Vertical(double xa, double xb) { return std::fabs(xb - xa) < SLOPE_TOLERANCE; }

int Intersect_Lines_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y) {
  const bool first_vertical = Is_Vertical(x1, x2), second_vertical = Is_Vertical(x3, x4);
  double px = 0, py = 0;
  int result = 1;
  if (!(first_vertical && second_vertical)) {
    double m1, b1;
    if (first_vertical) {
      m1 = VERTICAL_SLOPE;
      b1 = y1 - x1 * VERTICAL_SLOPE;
    } else {
      m1 = (y2 - y1) / (x2 - x1);
      b1 = y1 - x1 * m1;
    }
    if (second_vertical) {
      // With the second line vertical, the crossing takes its x and the first line's value there;
      // both lines vertical never reach this branch.
      px = x3;
      py = m1 * x3 + b1;
      result = 0;
    } else {
      const double m2 = (y4 - y3) / (x4 - x3), b2 = y3 - x3 * m2;
      // Slopes within the tolerance leave result 1 and the point (0, 0).
      if (std::fabs(m1 - m2) >= SLOPE_TOLERANCE) {
        result = 0;
        if (first_vertical) {
          px = x1;
          py = m2 * x1 + b2;
        } else {
          // Example: (0,0)-(2,2) against (0,2)-(2,0) gives m1 = 1, b1 = 0, m2 = -1, b2 = 2, so px
          // = (2 - 0) / (1 + 1) = 1 and py = 1.
          px = (b2 - b1) / (m1 - m2);
          py = m1 * px + b1;
        }
      }
    }
  }
  *x = px;
  *y = py;
  return result;
}

int Intersect_Segments_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double* x, double* y) {
  // Parallel lines answer 0 here. The point lies on both lines, so lying inside both bounding
  // boxes at 5 decimals puts it on both segments.
  if (Intersect_Lines_By_Slope(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
  return Is_Between_Rounded(*x, x1, x2, 5) && Is_Between_Rounded(*y, y1, y2, 5) &&
                 Is_Between_Rounded(*x, x3, x4, 5) && Is_Between_Rounded(*y, y3, y4, 5)
             ? 1
             : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y) {
  // The ray is cut to a segment whose length is 1000 times the largest of 1000 and the eight
  // coordinates: 1e6 while no coordinate exceeds 1000, 2e6 when the largest is 2000.
  const double reach = 1000 * std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
  double fx, fy;
  Point_Along_Line(x1, y1, x2, y2, reach, 0, &fx, &fy);
  return Intersect_Segments_By_Slope(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Intersect_Line_With_Segment(double* x, double* y, const double xa[2], const double ya[2],
                                const double xb[2], const double yb[2]) {
  double px, py;
  // A nonzero answer means the lines are parallel, so the result depends only on whether segment B
  // lies on line A.
  if (Intersect_Lines_By_Slope(xa[0], ya[0], xa[1], ya[1], xb[0], yb[0], xb[1], yb[1], &px, &py)) {
    *x = *y = 0;
    double c, s;
    Line_Direction(xa[0], ya[0], xa[1], ya[1], &c, &s);
    // Signed distance of B's first point from line A, measured along the normal (-s, c) from A's
    // first point; for parallel lines this one point decides for the whole segment.
    const double across = (yb[0] - ya[0]) * c - (xb[0] - xa[0]) * s;
    return Round_To_Decimals(std::fabs(across), 8) == 0 ? 2 : 0;
  }
  *x = px;
  *y = py;
  // Only segment B's bounding box is tested; line A is unbounded.
  return Is_Between_Rounded(px, xb[0], xb[1], 8) && Is_Between_Rounded(py, yb[0], yb[1], 8) ? 1
                                                                                           : 0;
}

// Slope of a pair sorted by x; VERTICAL_SLOPE within the tolerance.
static double Sorted_Slope(double x1, double y1, double x2, double y2) {
  return Is_Vertical(x1, x2) ? VERTICAL_SLOPE : (y2 - y1) / (x2 - x1);
}

int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x_lo, double* y_lo, double* x_hi,
                              double* y_hi) {
  // Sorting x and y apart turns a falling segment (0,2)-(2,0) into (0,0)-(2,2), so slopes are
  // compared without their signs and the ranges below are plain intervals.
  if (x1 > x2) Swap_Doubles(&x1, &x2);
  if (y1 > y2) Swap_Doubles(&y1, &y2);
  if (x3 > x4) Swap_Doubles(&x3, &x4);
  if (y3 > y4) Swap_Doubles(&y3, &y4);
  const double m1 = Sorted_Slope(x1, y1, x2, y2), m2 = Sorted_Slope(x3, y3, x4, y4);
  // A vertical and a non-vertical segment are never treated as parallel.
  if ((m1 == VERTICAL_SLOPE) != (m2 == VERTICAL_SLOPE)) return 0;
  if (std::fabs(m1 - m2) >= SLOPE_TOLERANCE) return 0;
  // The common x interval; when it is empty the segments are apart.
  const double xl = std::max(x1, x3), xh = std::min(x2, x4);
  if (xl > xh) return 0;
  double yl, yh;
  // Horizontal segments need exactly equal y values; all other segments, two vertical ones
  // included (their slope is 1e100), need a common y interval as well.
  if (std::fabs(m1) <= SLOPE_TOLERANCE) {
    if (y1 != y3) return 0;
    yl = yh = y1;
  } else {
    yl = std::max(y1, y3);
    yh = std::min(y2, y4);
    if (yl > yh) return 0;
  }
  *x_lo = xl;
  *y_lo = yl;
  *x_hi = xh;
  *y_hi = yh;
  return 1;
}

/* ---- polylines ---- */

static int Segment_Count(int n, int closed) {
  // An open polyline of n points has n - 1 segments; a closed one adds the segment from the last
  // point back to the first.
  if (n < 2) return 0;
  return closed ? n : n - 1;
}

// Wraps the last index to 0 for the closing segment; in an open polyline i stays below n - 1, so
// no wrap happens.
static int Following(int i, int n) { return i + 1 < n ? i + 1 : 0; }

// 1 when (px, py) agrees with one of the first count stored points.
static bool Already_Stored(double px, double py, const double xo[], const double yo[], int count,
                           int decimals) {
  // A linear scan, so each new crossing is checked against every crossing found before it.
  for (int k = 0; k < count; ++k)
    if (Points_Agree_Rounded(px, py, xo[k], yo[k], decimals)) return true;
  return false;
}

// Adds the line's crossing with segment i; a point already found (the line
// through a vertex meets both of its edges) is not added again.
static int Add_Line_Crossing(const double x[], const double y[], int n, int i, const double xl[2],
                             const double yl[2], double xo[], double yo[], int count,
                             int decimals) {
  const int j = Following(i, n);
  const double xs[2] = {x[i], x[j]}, ys[2] = {y[i], y[j]};
  // The crossing is written straight into slot count, which must exist even if the point is
  // dropped; an answer 0 or 2 (segment lying on the line), or a duplicate, leaves count unchanged
  // so the slot is overwritten next time.
  if (Intersect_Line_With_Segment(&xo[count], &yo[count], xl, yl, xs, ys) != 1) return count;
  return Already_Stored(xo[count], yo[count], xo, yo, count, decimals) ? count : count + 1;
}

int Intersect_Polyline_Line(int n, const double x[], const double y[], int closed,
                            const double xl[2], const double yl[2], double** xo, double** yo) {
  const int segments = Segment_Count(n, closed);
  // Each segment keeps at most one crossing, so one slot per segment is enough room; no segments
  // at all release the arrays.
  Resize_Point_Arrays(xo, yo, segments);
  int count = 0;
  // Duplicates are compared at 6 decimals.
  for (int i = 0; i < segments; ++i) count = Add_Line_Crossing(x, y, n, i, xl, yl, *xo, *yo, count, 6);
  Resize_Point_Arrays(xo, yo, count);
  return count;
}

int Intersect_Polyline_Line_Into(int n, const double x[], const double y[], int closed,
                                 const double xl[2], const double yl[2], double xo[],
                                 double yo[]) {
  const int segments = Segment_Count(n, closed);
  int count = 0;
  // Add_Line_Crossing writes slot count even when it drops the point, so stopping once count
  // reaches 10 keeps every write within the caller's 10 slots; duplicates are compared at 5
  // decimals here.
  for (int i = 0; i < segments && count < POLYLINE_CROSSINGS_MAX; ++i)
    count = Add_Line_Crossing(x, y, n, i, xl, yl, xo, yo, count, 5);
  return count;
}

// Adds the crossing of segment i with the segment P1P2.
static int Add_Segment_Crossing(const double x[], const double y[], int n, int i, double x1,
                                double y1, double x2, double y2, double xo[], double yo[],
                                int count) {
  const int j = Following(i, n);
  double px, py;
  // No duplicate check here, unlike the crossings with a line.
  if (!Intersect_Segments_By_Slope(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py)) return count;
  xo[count] = px;
  yo[count] = py;
  return count + 1;
}

int Intersect_Polyline_Segment(int n, const double x[], const double y[], int closed, double x1,
                               double y1, double x2, double y2, double** xo, double** yo) {
  const int segments = Segment_Count(n, closed);
  // Each segment adds at most one crossing, so one slot per segment is enough room.
  Resize_Point_Arrays(xo, yo, segments);
  int count = 0;
  for (int i = 0; i < segments; ++i)
    count = Add_Segment_Crossing(x, y, n, i, x1, y1, x2, y2, *xo, *yo, count);
  // The joint of the last and the first segment is found twice.
  if (closed && count >= 2 && (*xo)[count - 1] == (*xo)[0] && (*yo)[count - 1] == (*yo)[0])
    --count;
  Resize_Point_Arrays(xo, yo, count);
  return count;
}

int Intersect_Polyline_Segment_Into(int n, const double x[], const double y[], int closed,
                                    double x1, double y1, double x2, double y2, double xo[],
                                    double yo[]) {
  const int segments = Segment_Count(n, closed);
  int count = 0;
  for (int i = 0; i < segments && count < POLYLINE_CROSSINGS_MAX; ++i)
    count = Add_Segment_Crossing(x, y, n, i, x1, y1, x2, y2, xo, yo, count);
  return count;
}

int Intersect_Polylines(int na, const double xa[], const double ya[], int closed_a, int nb,
                        const double xb[], const double yb[], int closed_b, double** xo,
                        double** yo) {
  const int segments = Segment_Count(na, closed_a);
  // Starting room is na + nb, at least 1, and it doubles whenever full, because two polylines can
  // cross more often than they have points.
  int room = std::max(na + nb, 1), count = 0;
  Resize_Point_Arrays(xo, yo, room);
  // Scratch arrays reused for every segment of A; each call resizes them and sets them to null
  // when nothing is found.
  double* found_x = nullptr;
  double* found_y = nullptr;
  for (int k = 0; k < segments; ++k) {
    const int j = Following(k, na);
    // Crossings of polyline B with segment k of A, in B's segment order; the result therefore runs
    // in A's segment order first.
    const int found = Intersect_Polyline_Segment(nb, xb, yb, closed_b, xa[k], ya[k], xa[j], ya[j],
                                                 &found_x, &found_y);
    for (int m = 0; m < found; ++m) {
      // A crossing at the joint of two segments of A is found by both.
      if (m == 0 && count > 0 && found_x[0] == (*xo)[count - 1] && found_y[0] == (*yo)[count - 1])
        continue;
      if (count == room) {
        room *= 2;
        Resize_Point_Arrays(xo, yo, room);
      }
      (*xo)[count] = found_x[m];
      (*yo)[count] = found_y[m];
      ++count;
    }
  }
  // Releases the scratch arrays, which remain allocated after the last call that found a crossing.
  Resize_Point_Arrays(&found_x, &found_y, 0);
  Resize_Point_Arrays(xo, yo, count);
  return count;
}

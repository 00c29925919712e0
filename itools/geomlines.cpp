// Points on lines, distances, circle overlaps and circle intersections.
#include "itools/geomlines.h"

#include <algorithm>
#include <cmath>

#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/transforms.h"

static const double PI = 3.141592653589793;
static const double NO_VALUE = 1e100;

void Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s) {
  // (c, s) is the unit vector along the line and (-s, c) the one across it; the functions below
  // rotate points into this frame and back.
  const double phi = Calc_Line_Angle(x1, y1, x2, y2);
  *c = std::cos(phi);
  *s = std::sin(phi);
}

int Is_Between_Rounded(double v, double a, double b, int decimals) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  // v also counts as between when it passes a bound by a difference that rounds to zero at the
  // decimals.
  return Round_To_Decimals(lo - v, decimals) <= 0 && Round_To_Decimals(v - hi, decimals) <= 0;
}

int Points_Agree_Rounded(double x1, double y1, double x2, double y2, int decimals) {
  return Round_To_Decimals(x1 - x2, decimals) == 0 && Round_To_Decimals(y1 - y2, decimals) == 0;
}

void Resize_Point_Arrays(double** x, double** y, int count) {
  // A count of zero or less releases both arrays through Free_And_Null, which also sets the
  // caller's pointers to null.
  if (count < 1) {
    Free_And_Null(x);
    Free_And_Null(y);
    return;
  }
  const size_t bytes = size_t(count) * sizeof(double);
  *x = static_cast<double*>(Realloc_Counted_Memory(*x, bytes, 0));
  *y = static_cast<double*>(Realloc_Counted_Memory(*y, bytes, 0));
}

/* ---- points on lines ---- */

void Point_Along_Line(double x1, double y1, double x2, double y2, double t, int from_second,
                      double* x, double* y) {
  double c, s;
  Line_Direction(x1, y1, x2, y2, &c, &s);
  // across is the line's offset in the rotated frame and along is the start point's projection on
  // it. Example: P1 (0,0), P2 (3,4), c = 0.6, s = 0.8, t = 5 from P1 gives (3,4); from P2, along =
  // 5, so the result is (6,8).
  const double across = y1 * c - x1 * s;
  const double along = from_second ? x2 * c + y2 * s : x1 * c + y1 * s;
  *x = (along + t) * c - across * s;
  *y = (along + t) * s + across * c;
}

int Point_Along_Line_From_Ends(double x1, double y1, double x2, double y2, double t, double* x,
                               double* y) {
  Point_Along_Line(x1, y1, x2, y2, t, t > 0 ? 0 : 1, x, y);
  // 1 means the point lies outside the segment. Example: with length 5, t = -6 measured from P2
  // lands one unit before P1.
  return std::fabs(t) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Is_Point_On_Line_Rounded(double x1, double y1, double x2, double y2, double x, double y,
                             int decimals) {
  double value;
  // Vertical lines give ±1e100 depending on the sign of x, so an ordinary y does not match them; a
  // degenerate line compares y with y2 alone.
  if (x2 != x1)
    value = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  else if (y1 != y2)
    value = x >= 0 ? NO_VALUE : -NO_VALUE;
  else
    value = y2;
  return Round_To_Decimals(std::fabs(value - y), decimals) == 0 ? 1 : 0;
}

// Moves both ends by d along the normal (-s, c). Example: for (0,0)-(1,0), c = 1 and s = 0, so
// both y values grow by d.
void Shift_Segment_Parallel(double* x1, double* y1, double* x2, double* y2, double d) {
  double c, s;
  Line_Direction(*x1, *y1, *x2, *y2, &c, &s);
  *x1 -= d * s;
  *y1 += d * c;
  *x2 -= d * s;
  *y2 += d * c;
}

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
  double c, s;
  Line_Direction(x1, y1, x2, y2, &c, &s);
  // The across component of P - P2. Example: line (0,0)-(1,0) and P (5,3) give |0 + 3 * 1| = 3.
  return std::fabs(s * (x2 - px) + (py - y2) * c);
}

/* ---- two circles ---- */

// Area of the circular segment cut off by a chord c of a circle of radius r,
// and its central angle.
static double Segment_Area(double r, double c, double* alpha) {
  *alpha = 0;
  if (!(r > 0)) return 0;
  *alpha = 2 * std::asin(std::clamp(c / (2 * r), -1.0, 1.0));  // rounding may pass 1
  return r * r / 2 * (*alpha - std::sin(*alpha));
}

// Area and chord of two overlapping circles (r1 + r2 >= d); inside tells
// whether one circle lies within the other.
static double Overlap_Area(double r1, double r2, double d, double* chord, bool* inside) {
  *inside = true;
  // Circle 1 lies inside circle 2: its whole area overlaps, and its diameter serves as the chord.
  if (r1 > d && r2 >= r1 + d) {
    *chord = 2 * r1;
    return PI * r1 * r1;
  }
  if (r2 > d && r1 >= r2 + d) {
    *chord = 2 * r2;
    return PI * r2 * r2;
  }
  *inside = false;
  *chord = 0;
  // Centres that coincide without the circle-inside case answer area 0.
  if (!(d > 0)) return 0;  // concentric, at least one without radius
  const double s = (r1 + r2 + d) / 2;
  // Heron's formula for the triangle with sides r1, r2, d; the chord is twice its height over d.
  // Example: r1 = r2 = 5, d = 6 gives s = 8, sqrt(8*3*3*2) = 12, c = 4/6 * 12 = 8.
  const double c = 4 / d * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
  double alpha1, alpha2;
  double a1 = Segment_Area(r1, c, &alpha1);
  double a2 = Segment_Area(r2, c, &alpha2);
  // The smaller circle's centre beyond the chord: its larger part overlaps.
  const double reach = std::sqrt(d * d + c * c / 4);
  if (r2 < r1 && reach < r1) a2 = PI * r2 * r2 - a2;
  if (r1 < r2 && reach < r2) a1 = PI * r1 * r1 - a1;
  *chord = c;
  return a1 + a2;
}

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord) {
  double a = 0, t = 0, c = 0;
  // Touching circles (r1 + r2 == d) still count as overlapping.
  const bool overlap = r1 + r2 - d >= 0;
  if (overlap) {
    bool inside;
    a = Overlap_Area(r1, r2, d, &c, &inside);
    // Partly overlapping circles share r1 + r2 - d of the line of their
    // centres, also where the smaller one overlaps with its larger part.
    t = inside ? c : r1 + r2 - d;
  }
  if (area) *area = a;
  if (depth) *depth = t;
  if (chord) *chord = c;
  return overlap ? 1 : 0;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
  double chord;
  bool inside;
  // Same area as Calc_Circle_Overlap, with the chord and the inside flag dropped.
  return r1 + r2 - d < 0 ? 0 : Overlap_Area(r1, r2, d, &chord, &inside);
}

int Point_Circle_Position(double px, double py, double r, double cx, double cy) {
  const double e = std::hypot(px - cx, py - cy) - r;
  // e is the signed distance from the circle line, negative inside; a value that rounds to 0 wins
  // over the sign test.
  if (Round_To_Decimals(std::fabs(e), 5) == 0) return 2;
  return Round_To_Decimals(e, 5) < 0 ? 1 : 0;
}

/* ---- lines and circles ---- */

int Intersect_Line_Circle(double cx, double cy, double r, const double xs[2], const double ys[2],
                          double xo[2], double yo[2]) {
  double c, s;
  Line_Direction(xs[0], ys[0], xs[1], ys[1], &c, &s);
  const double across = ys[0] * c - xs[0] * s;
  const double centre_along = cx * c + cy * s;
  // The signed distance of the centre from the line. Example: centre (0,0), r = 5, line through
  // (-10,3) and (10,3) gives across = 3, e = -3, h = 4, so the points are (-4,3) and (4,3).
  const double e = (cy * c - cx * s) - across;
  if (Round_To_Decimals(std::fabs(e) - r, 5) > 0) return 0;
  // A tangent line: both outputs take the foot of the perpendicular from the centre.
  if (Round_To_Decimals(std::fabs(std::fabs(e) - r), 5) == 0) {
    xo[0] = xo[1] = centre_along * c - across * s;
    yo[0] = yo[1] = centre_along * s + across * c;
    return 1;
  }
  const double h = std::sqrt(r * r - e * e);
  for (int k = 0; k < 2; ++k) {
    const double along = k == 0 ? centre_along - h : centre_along + h;
    xo[k] = along * c - across * s;
    yo[k] = along * s + across * c;
  }
  return 2;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double xs[2],
                             const double ys[2], int allow_ends, double xo[2], double yo[2]) {
  double px[2], py[2];
  xo[0] = xo[1] = yo[0] = yo[1] = 0;
  // A tangent point (answer 1) is not reported for segments.
  if (Intersect_Line_Circle(cx, cy, r, xs, ys, px, py) < 2) return 0;
  int count = 0;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Between_Rounded(px[k], xs[0], xs[1], 5) || !Is_Between_Rounded(py[k], ys[0], ys[1], 5))
      continue;
    if (!allow_ends && (Points_Agree_Rounded(px[k], py[k], xs[0], ys[0], 5) ||
                        Points_Agree_Rounded(px[k], py[k], xs[1], ys[1], 5)))
      continue;
    xo[count] = px[k];
    yo[count] = py[k];
    ++count;
  }
  return count;
}

int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double xs[2],
                                       const double ys[2], double xo[2], double yo[2]) {
  return Intersect_Segment_Circle(cx, cy, r, xs, ys, 1, xo, yo);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double xs[2], const double ys[2],
                         double xo[2], double yo[2]) {
  // The ray is cut at the same far distance as in Intersect_Ray_Segment; its start point counts,
  // because ends are allowed.
  const double reach = 1000 * std::max({1000.0, xs[0], xs[1], ys[0], ys[1]});
  double fx[2] = {xs[0], 0}, fy[2] = {ys[0], 0};
  Point_Along_Line(xs[0], ys[0], xs[1], ys[1], reach, 0, &fx[1], &fy[1]);
  return Intersect_Segment_Circle_With_Ends(cx, cy, r, fx, fy, xo, yo);
}

// Appends the crossings of segment i with the circle while room is left.
static int Add_Segment_Crossings(const double x[], const double y[], int i, double cx, double cy,
                                 double r, double xo[], double yo[], int count, int room) {
  double px[2], py[2];
  // &x[i] and &y[i] serve as the two-point arrays of segment i to i + 1, so i + 1 must be below n.
  const int found = Intersect_Segment_Circle_With_Ends(cx, cy, r, &x[i], &y[i], px, py);
  for (int k = 0; k < found && count < room; ++k) {
    xo[count] = px[k];
    yo[count] = py[k];
    ++count;
  }
  return count;
}

int Intersect_Polyline_Circle(int n, const double x[], const double y[], int, double cx,
                              double cy, double r, double** xo, double** yo) {
  if (n < 2) {
    Resize_Point_Arrays(xo, yo, 0);
    return 0;
  }
  // Example: 4 points give 3 segments and a room of 6.
  const int room = 2 * (n - 1);  // two crossings per segment at most
  Resize_Point_Arrays(xo, yo, room);
  int count = 0;
  for (int i = 0; i + 1 < n; ++i) count = Add_Segment_Crossings(x, y, i, cx, cy, r, *xo, *yo, count, room);
  Resize_Point_Arrays(xo, yo, count);
  return count;
}

int Intersect_Polyline_Circle_Into(int n, const double x[], const double y[], int, double cx,
                                   double cy, double r, double xo[], double yo[]) {
  int count = 0;
  for (int i = 0; i + 1 < n; ++i) {
    count = Add_Segment_Crossings(x, y, i, cx, cy, r, xo, yo, count, POLYLINE_CIRCLE_POINTS_MAX);
    // The count is at most 9 before a segment and a segment adds at most 2, so this stop keeps the
    // count within 11.
    if (count > 9) break;
  }
  return count;
}

// Polygon tests, overlap measures and outline operations.
#include "itools/geompoly.h"

#include <algorithm>
#include <cmath>

#include "itools/countmem.h"
#include "itools/geomcross.h"
#include "itools/geomlines.h"
#include "itools/polysection.h"
#include "itools/rounding.h"
#include "itools/sorting.h"
#include "itools/transforms.h"

static const double PI = 3.141592653589793;
static const double TOLERANCE = 1e-5;
static const double NO_VALUE = 1e100;
static const double NO_EXTENT = -2e100;

static int Following(int i, int n) { return i + 1 < n ? i + 1 : 0; }
static int Preceding(int i, int n) { return i > 0 ? i - 1 : n - 1; }

static bool Is_Missing(int n, const double x[], const double y[]) { return !x || !y || n < 1; }

/* ---- point in polygon ---- */

// Distance of P from the line AB (A and B distinct).
static double Line_Distance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  return std::fabs(dx * (py - ay) - dy * (px - ax)) / std::hypot(dx, dy);
}

static bool On_Edge(double px, double py, double ax, double ay, double bx, double by) {
  if (std::fabs(px - ax) < TOLERANCE && std::fabs(py - ay) < TOLERANCE) return true;
  if (std::hypot(bx - ax, by - ay) < TOLERANCE) return false;
  return Line_Distance(px, py, ax, ay, bx, by) < TOLERANCE && Is_Between_Rounded(px, ax, bx, 5) &&
         Is_Between_Rounded(py, ay, by, 5);
}

// Not below P in x and y: on R's side of P for every R that lies up and to
// the right of the polygon.
static bool Beyond(double qx, double qy, double px, double py) {
  return Round_To_Decimals(px - qx, 5) <= 0 && Round_To_Decimals(py - qy, 5) <= 0;
}

// Crossings of the ray P->R with the edges; -1 when the ray passes through a
// vertex and the count would be ambiguous.
static int Count_Ray_Crossings(int n, const double x[], const double y[], double px, double py,
                               double rx, double ry) {
  for (int i = 0; i < n; ++i)
    if (Beyond(x[i], y[i], px, py) && Line_Distance(x[i], y[i], px, py, rx, ry) < TOLERANCE)
      return -1;
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Following(i, n);
    double qx, qy;
    if (Intersect_Lines_By_Slope(px, py, rx, ry, x[i], y[i], x[j], y[j], &qx, &qy)) continue;
    if (Is_Between_Rounded(qx, x[i], x[j], 5) && Is_Between_Rounded(qy, y[i], y[j], 5) &&
        Beyond(qx, qy, px, py))
      ++crossings;
  }
  return crossings;
}

int Point_In_Polygon_Ray(int n, const double x[], const double y[], double px, double py) {
  if (Is_Missing(n, x, y)) return -1;
  if (n <= 2) return 0;
  for (int i = 0; i < n; ++i) {
    const int j = Following(i, n);
    if (On_Edge(px, py, x[i], y[i], x[j], y[j])) return 2;
  }
  const double xmax = x[Find_Extreme_Index(n, x, 1)], ymax = y[Find_Extreme_Index(n, y, 1)];
  double rx = xmax > 0.5 ? 2 * xmax : 1.0;
  double ry = ymax > 0.5 ? 2 * ymax : 1.0;
  for (int move = 0; move <= 5; ++move) {
    const int crossings = Count_Ray_Crossings(n, x, y, px, py, rx, ry);
    if (crossings >= 0) return crossings % 2;
    if (move % 2 == 0)
      rx *= 1.5;
    else
      ry *= 1.5;
  }
  return 0;
}

// A point on the boundary is inside; a missing polygon (-1) is not.
static bool Inside_Or_On(int n, const double x[], const double y[], double px, double py) {
  return Point_In_Polygon_Ray(n, x, y, px, py) > 0;
}

/* ---- overlap measures ---- */

// Orders the crossings along the edge from S: the pieces between them
// alternate between inside and outside only in that order.
static void Sort_Along(double sx, double sy, double ex, double ey, int k, double cx[],
                       double cy[]) {
  const double dx = ex - sx, dy = ey - sy;
  for (int i = 1; i < k; ++i)
    for (int j = i; j > 0; --j) {
      const double a = (cx[j - 1] - sx) * dx + (cy[j - 1] - sy) * dy;
      const double b = (cx[j] - sx) * dx + (cy[j] - sy) * dy;
      if (a <= b) break;
      Swap_Doubles(&cx[j - 1], &cx[j]);
      Swap_Doubles(&cy[j - 1], &cy[j]);
    }
}

double Calc_Length_Inside_Polygon(int na, const double xa[], const double ya[], int nb,
                                  const double xb[], const double yb[]) {
  if (Is_Missing(na, xa, ya) || Is_Missing(nb, xb, yb)) return 0;
  double length = 0;
  double* cx = nullptr;
  double* cy = nullptr;
  for (int i = 0; i < na; ++i) {
    const int p = Preceding(i, na);
    const double sx = xa[p], sy = ya[p], ex = xa[i], ey = ya[i];
    const bool s_in = Inside_Or_On(nb, xb, yb, sx, sy), e_in = Inside_Or_On(nb, xb, yb, ex, ey);
    const int k = Intersect_Polyline_Segment(nb, xb, yb, 1, sx, sy, ex, ey, &cx, &cy);
    if (k == 0) {
      if (s_in && e_in) length += std::hypot(ex - sx, ey - sy);
      continue;
    }
    Sort_Along(sx, sy, ex, ey, k, cx, cy);
    if (s_in) length += std::hypot(cx[0] - sx, cy[0] - sy);
    for (int m = s_in ? 1 : 0; m + 1 < k; m += 2)
      length += std::hypot(cx[m + 1] - cx[m], cy[m + 1] - cy[m]);
    if (e_in) length += std::hypot(ex - cx[k - 1], ey - cy[k - 1]);
  }
  Resize_Point_Arrays(&cx, &cy, 0);
  return length;
}

int Calc_Overlap_Area_Grid(int na, const double xa[], const double ya[], int nb,
                           const double xb[], const double yb[], double* area, double* width,
                           double* height) {
  *area = 0;
  *width = *height = NO_EXTENT;
  if (Is_Missing(na, xa, ya) || Is_Missing(nb, xb, yb)) return 0;
  double x0, y0, x1, y1, bx0, by0, bx1, by1;
  Calc_Bounding_Box(na, xa, ya, &x0, &y0, &x1, &y1);
  Calc_Bounding_Box(nb, xb, yb, &bx0, &by0, &bx1, &by1);
  x0 = std::min(x0, bx0);
  y0 = std::min(y0, by0);
  const double w = std::max(x1, bx1) - x0, h = std::max(y1, by1) - y0;
  int rows = 100, columns = 100;
  if (w > h) {
    const double ratio = h > 0 ? 100 * w / h : 200;
    columns = static_cast<int>(std::min(200.0, std::trunc(ratio)));
  } else {
    const double ratio = w > 0 ? 100 * h / w : h > 0 ? 200 : 0;
    rows = static_cast<int>(std::min(200.0, std::trunc(ratio)));
    if (rows < 1) return 0;
  }
  const double cell_w = w / columns, cell_h = h / rows;
  double sum = 0, cx0 = NO_VALUE, cy0 = NO_VALUE, cx1 = -NO_VALUE, cy1 = -NO_VALUE;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const double px = x0 + (j + 0.5) * cell_w, py = y0 + (i + 0.5) * cell_h;
      if (!Inside_Or_On(na, xa, ya, px, py) || !Inside_Or_On(nb, xb, yb, px, py)) continue;
      sum += cell_w * cell_h;
      cx0 = std::min(cx0, px);
      cx1 = std::max(cx1, px);
      cy0 = std::min(cy0, py);
      cy1 = std::max(cy1, py);
    }
  *area = sum;
  if (cx1 >= cx0) {
    *width = cx1 - cx0;
    *height = cy1 - cy0;
  }
  return sum > 0 ? 1 : 0;
}

double Calc_Overlap_Area(int na, const double xa[], const double ya[], int nb, const double xb[],
                         const double yb[]) {
  double area, width, height;
  return Calc_Overlap_Area_Grid(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0;
}

/* ---- constructors ---- */

double Reflect_Value(double a, double b) { return 2 * b - a; }

int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double x[], double y[]) {
  if (n < 3) return 0;  // no polygon: sin of the angle would be 0 or negative
  const double theta = 2 * PI / n;
  const double radius = r * std::sqrt(theta / std::sin(theta));
  for (int k = 0; k < n; ++k) {
    x[k] = cx + radius * std::cos(k * theta);
    y[k] = cy + radius * std::sin(k * theta);
  }
  return 0;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]) {
  x[0] = x[3] = cx - w / 2;
  x[1] = x[2] = cx + w / 2;
  y[0] = y[1] = cy - h / 2;
  y[2] = y[3] = cy + h / 2;
}

void Calc_Bounding_Box(int n, const double x[], const double y[], double* xmin, double* ymin,
                       double* xmax, double* ymax) {
  *xmin = *ymin = NO_VALUE;
  *xmax = *ymax = -NO_VALUE;
  for (int i = 0; i < n; ++i) {
    *xmin = std::min(*xmin, x[i]);
    *xmax = std::max(*xmax, x[i]);
    *ymin = std::min(*ymin, y[i]);
    *ymax = std::max(*ymax, y[i]);
  }
}

/* ---- outline operations ---- */

int Clip_Polygon_Left_Of_Line(int n, const double x[], const double y[], const double xl[2],
                              const double yl[2], int* count, double** xo, double** yo) {
  *count = 0;
  if (Is_Missing(n, x, y)) {
    Resize_Point_Arrays(xo, yo, 0);
    return 0;
  }
  // Every vertex and every crossing can be kept.
  Resize_Point_Arrays(xo, yo, 2 * n);
  double c, s;
  Line_Direction(xl[0], yl[0], xl[1], yl[1], &c, &s);
  int stored = 0, crossed = 0;
  for (int i = 0; i < n; ++i) {
    if (Round_To_Decimals((y[i] - yl[0]) * c + (xl[0] - x[i]) * s, 4) > 0) {
      (*xo)[stored] = x[i];
      (*yo)[stored] = y[i];
      ++stored;
    }
    const int j = Following(i, n);
    const double xs[2] = {x[i], x[j]}, ys[2] = {y[i], y[j]};
    double px, py;
    if (Intersect_Line_With_Segment(&px, &py, xl, yl, xs, ys) == 1) {
      (*xo)[stored] = px;
      (*yo)[stored] = py;
      ++stored;
      crossed = 1;
    }
  }
  Resize_Point_Arrays(xo, yo, stored);
  *count = stored;
  return crossed;
}

int Scale_Polygon_About_Centroid(int n, double x[], double y[], double factor) {
  if (n <= 0) return 0;
  double gx, gy;
  Calc_Polygon_Centroid(n, x, y, &gx, &gy);
  for (int i = 0; i < n; ++i) {
    x[i] = gx + factor * (x[i] - gx);
    y[i] = gy + factor * (y[i] - gy);
  }
  return 0;
}

static double Widen(double u, double d) {
  const double r = Round_To_Decimals(u, 4);
  return r < 0 ? u - d : r > 0 ? u + d : u;
}

int Widen_Polygon_About_Centroid(int n, double x[], double y[], double dx, double dy) {
  if (n <= 0) return 0;
  double gx, gy;
  Calc_Polygon_Centroid(n, x, y, &gx, &gy);
  for (int i = 0; i < n; ++i) {
    x[i] = gx + Widen(x[i] - gx, dx);
    y[i] = gy + Widen(y[i] - gy, dy);
  }
  return 0;
}

int Offset_Polygon_By_Bisectors(int n, double x[], double y[], double d) {
  if (n <= 0) return 0;
  double gx, gy;
  Calc_Polygon_Centroid(n, x, y, &gx, &gy);
  double* cx = nullptr;
  double* cy = nullptr;
  Copy_To_Double_Array(n, &cx, x);
  Copy_To_Double_Array(n, &cy, y);
  for (int i = 0; i < n; ++i) {
    cx[i] -= gx;
    cy[i] -= gy;
  }
  for (int i = 0; i < n; ++i) {
    const int p = Preceding(i, n), s = Following(i, n);
    const double m = (Calc_Line_Angle(cx[p], cy[p], cx[i], cy[i]) +
                      Calc_Line_Angle(cx[s], cy[s], cx[i], cy[i])) / 2;
    const double tx = cx[i] + d * std::sin(m), ty = cy[i] + d * std::cos(m);
    if (Inside_Or_On(n, cx, cy, tx, ty)) {
      x[i] = cx[i] - d * std::sin(m) + gx;
      y[i] = cy[i] - d * std::cos(m) + gy;
    } else {
      x[i] = tx + gx;
      y[i] = ty + gy;
    }
  }
  Free_And_Null(&cx);
  Free_And_Null(&cy);
  return 0;
}

enum { OFFSET_POINTS_MAX = 99 };

namespace {
struct ShiftedSegment {
  double x0, y0, x1, y1;
};
}  // namespace

// Where the shifted segments a and b meet; parallel: halfway between the two
// shifted copies of their common vertex.
static void Meet(const ShiftedSegment& a, const ShiftedSegment& b, double* x, double* y) {
  if (Intersect_Lines_By_Slope(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0, b.x1, b.y1, x, y) == 0) return;
  *x = (a.x1 + b.x0) / 2;
  *y = (a.y1 + b.y0) / 2;
}

void Offset_Polyline(double x[], double y[], int n, double d) {
  const int m = n < 0 ? -n : n;
  if (m <= 1 || m > OFFSET_POINTS_MAX) return;
  const bool closed = n > 0;
  const int segments = closed ? m : m - 1;
  const double shift = std::fabs(d) < TOLERANCE ? 0 : d;
  ShiftedSegment seg[OFFSET_POINTS_MAX];
  for (int k = 0; k < segments; ++k) {
    const int j = Following(k, m);
    const double dx = x[j] - x[k], dy = y[j] - y[k], length = std::hypot(dx, dy);
    const double sx = length > 0 ? -shift * dy / length : shift;
    const double sy = length > 0 ? shift * dx / length : 0;
    seg[k] = {x[k] + sx, y[k] + sy, x[j] + sx, y[j] + sy};
  }
  if (m == 2) {
    x[0] = seg[0].x0;
    y[0] = seg[0].y0;
    x[1] = seg[0].x1;
    y[1] = seg[0].y1;
    return;
  }
  for (int k = 1; k <= m - 2; ++k) Meet(seg[k - 1], seg[k], &x[k], &y[k]);
  if (closed) {
    Meet(seg[m - 1], seg[0], &x[0], &y[0]);
    Meet(seg[m - 2], seg[m - 1], &x[m - 1], &y[m - 1]);
  } else {
    x[0] = seg[0].x0;
    y[0] = seg[0].y0;
    x[m - 1] = seg[m - 2].x1;
    y[m - 1] = seg[m - 2].y1;
  }
}

void Make_Polygon_Ccw(int n, double x[], double y[]) { Set_Polygon_Orientation(n, x, y, 1); }

void Make_Polygon_Cw(int n, double x[], double y[]) { Set_Polygon_Orientation(n, x, y, 0); }

int Remove_Right_Turn_Vertices(int n, double x[], double y[]) {
  if (n <= 0) return 0;
  double* ox = nullptr;
  double* oy = nullptr;
  Copy_To_Double_Array(n, &ox, x);
  Copy_To_Double_Array(n, &oy, y);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const int p = Preceding(i, n), s = Following(i, n);
    const double turn = (ox[i] - ox[p]) * (oy[s] - oy[i]) - (oy[i] - oy[p]) * (ox[s] - ox[i]);
    if (turn < 0) continue;
    x[kept] = ox[i];
    y[kept] = oy[i];
    ++kept;
  }
  Free_And_Null(&ox);
  Free_And_Null(&oy);
  return kept;
}

int Remove_Repeated_Points(int n, double x[], double y[]) {
  if (n <= 0) return 0;
  const double first_x = x[0], first_y = y[0];  // the last point's successor, before it moves
  int kept = 0;
  for (int j = 0; j < n; ++j) {
    const double nx = j + 1 < n ? x[j + 1] : first_x, ny = j + 1 < n ? y[j + 1] : first_y;
    if (Points_Agree_Rounded(x[j], y[j], nx, ny, 5)) continue;
    x[kept] = x[j];
    y[kept] = y[j];
    ++kept;
  }
  return kept;
}

int Count_Self_Intersections(int n, const double x[], const double y[], int closed) {
  if (n < 2) return 0;
  const int last_k = closed ? n - 2 : n - 3, last_i = closed ? n - 1 : n - 2;
  int count = 0;
  for (int k = 0; k <= last_k; ++k) {
    const int k1 = Following(k, n);
    for (int i = k + 1; i <= last_i; ++i) {
      const int i1 = Following(i, n);
      double qx, qy;
      if (Intersect_Lines_By_Slope(x[k], y[k], x[k1], y[k1], x[i], y[i], x[i1], y[i1], &qx, &qy))
        continue;
      if (Is_Between_Rounded(qx, x[k], x[k1], 5) && Is_Between_Rounded(qx, x[i], x[i1], 5) &&
          Is_Between_Rounded(qy, y[k], y[k1], 5) && Is_Between_Rounded(qy, y[i], y[i1], 5) &&
          !Points_Agree_Rounded(qx, qy, x[k], y[k], 5) &&
          !Points_Agree_Rounded(qx, qy, x[k1], y[k1], 5))
        ++count;
    }
  }
  return count;
}

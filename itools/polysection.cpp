// Section values of closed polygons.
#include "itools/polysection.h"

#include <cmath>

#include "itools/rounding.h"

// c_i = x_i·y_i+1 - x_i+1·y_i, the last point joined to the first.
static double Cross(int i, int n, const double x[], const double y[]) {
  // The index wraps, so the last point pairs with the first and the polygon needs no repeated
  // closing point.
  const int j = i + 1 < n ? i + 1 : 0;
  return x[i] * y[j] - x[j] * y[i];
}

static int Next(int i, int n) { return i + 1 < n ? i + 1 : 0; }

static double Signed_Area(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += Cross(i, n, x, y);
  // Shoelace formula: for the unit square (0,0), (1,0), (1,1), (0,1) the cross terms are 0, 1, 1,
  // 0, giving 1; clockwise order gives the negative.
  return sum / 2;
}

// No area worth dividing by: measured against the polygon's own size, so
// that millimetres and metres are judged alike.
static bool Has_No_Area(int n, const double x[], const double y[], double signed_area) {
  if (n < 1) return true;
  const double w = Find_Max_Value(n, x) - Find_Min_Value(n, x);
  const double h = Find_Max_Value(n, y) - Find_Min_Value(n, y);
  // The area must exceed 1e-12 of the squared box diagonal: a 1000 by 1000 box needs more than
  // 2e-6. The negated comparison also treats a NaN area as none.
  return !(std::fabs(signed_area) > 1e-12 * (w * w + h * h));
}

int Calc_Polygon_Centroid(int n, const double x[], const double y[], double* cx, double* cy) {
  double sx = 0, sy = 0;
  int result = 0;
  const double s = n > 0 ? Signed_Area(n, x, y) : 0;
  // Without area the centroid is the mean of the points, 0,0 for no points, and 1 is returned.
  if (Has_No_Area(n, x, y, s)) {
    for (int i = 0; i < n; ++i) {
      sx += x[i];
      sy += y[i];
    }
    if (n > 0) {
      sx /= n;
      sy /= n;
    }
    result = 1;
  } else {
    for (int i = 0; i < n; ++i) {
      const double c = Cross(i, n, x, y);
      sx += c * (x[i] + x[Next(i, n)]);
      sy += c * (y[i] + y[Next(i, n)]);
    }
    // Dividing by the signed area makes the result the same for either vertex order.
    sx /= 6 * s;
    sy /= 6 * s;
  }
  if (cx) *cx = sx;
  if (cy) *cy = sy;
  return result;
}

PolygonPoint Calc_Polygon_Centroid_Point(int n, const double x[], const double y[]) {
  PolygonPoint p;
  Calc_Polygon_Centroid(n, x, y, &p.x, &p.y);
  return p;
}

double Calc_Polygon_Area(int n, const double x[], const double y[]) {
  return std::fabs(Signed_Area(n, x, y));
}

double Calc_Polygon_Perimeter(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += std::hypot(x[i] - x[Next(i, n)], y[i] - y[Next(i, n)]);
  return sum;
}

// Σ c_i·f(a_i, a_i+1, b_i, b_i+1) / divisor.
template <typename Term>
static double Edge_Sum(int n, const double x[], const double y[], double divisor, Term term) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    // The sums use the signed cross terms, so these integrals change sign with the vertex order.
    sum += Cross(i, n, x, y) * term(x[i], x[j], y[i], y[j]);
  }
  return sum / divisor;
}

double Calc_Polygon_Integral_X(int n, const double x[], const double y[]) {
  return Edge_Sum(n, x, y, 6, [](double x0, double x1, double, double) { return x0 + x1; });
}

double Calc_Polygon_Integral_Y(int n, const double x[], const double y[]) {
  return Edge_Sum(n, x, y, 6, [](double, double, double y0, double y1) { return y0 + y1; });
}

double Calc_Polygon_Integral_XX(int n, const double x[], const double y[]) {
  return Edge_Sum(n, x, y, 12,
                  [](double x0, double x1, double, double) { return x0 * x0 + x0 * x1 + x1 * x1; });
}

double Calc_Polygon_Integral_YY(int n, const double x[], const double y[]) {
  return Edge_Sum(n, x, y, 12,
                  [](double, double, double y0, double y1) { return y0 * y0 + y0 * y1 + y1 * y1; });
}

double Calc_Polygon_Integral_XY(int n, const double x[], const double y[]) {
  return Edge_Sum(n, x, y, 24, [](double x0, double x1, double y0, double y1) {
    return 2 * x0 * y0 + 2 * x1 * y1 + x0 * y1 + x1 * y0;
  });
}

int Calc_Equivalent_Rectangle(int n, double x[], double y[], double* width, double* height,
                              double* angle) {
  double cx, cy;
  const int no_area = Calc_Polygon_Centroid(n, x, y, &cx, &cy);
  // The caller's points are shifted to the centroid in place and stay shifted, so the moments
  // below are taken about the centroid.
  for (int i = 0; i < n; ++i) {
    x[i] -= cx;
    y[i] -= cy;
  }
  double b = 0, h = 0, phi = 0;
  if (!no_area) {
    const double a = Calc_Polygon_Area(n, x, y);
    const double jyy = Calc_Polygon_Integral_YY(n, x, y);
    const double jxx = Calc_Polygon_Integral_XX(n, x, y);
    const double jxy = Calc_Polygon_Integral_XY(n, x, y);
    // Equal moments without product moment (a square): every direction is
    // principal, and 0/0 must not become the angle.
    if (jxy != 0 || jyy != jxx) phi = 0.5 * std::atan(2 * jxy / (jyy - jxx));
    // atan keeps phi between -π/4 and π/4; i1 and i2 are the moments this angle gives.
    const double c = std::cos(2 * phi), s = std::sin(2 * phi);
    const double i1 = 0.5 * ((jyy + jxx) + c * (jyy - jxx)) + s * jxy;
    const double i2 = 0.5 * ((jyy + jxx) - c * (jyy - jxx)) - s * jxy;
    const double ratio = i1 / i2;
    if (ratio > 0 && std::isfinite(ratio)) {
      // The rectangle keeps the area and the ratio of the moments: 4 wide and 2 high gives a = 8,
      // jyy = 8/3, jxx = 32/3, ratio 0.25, h = 2 and b = 4. Both integrals flip sign with the
      // vertex order, which leaves the ratio unchanged.
      h = std::sqrt(a * std::sqrt(ratio));
      b = a / h;
    } else {
      phi = 0;
    }
  }
  if (width) *width = b;
  if (height) *height = h;
  if (angle) *angle = phi;
  // 1 means no rectangle could be derived, with width and height left at 0.
  return no_area || !(h > 0) ? 1 : 0;
}

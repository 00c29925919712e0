// Number functions, interpolation and the drawing scale.
#include "material/ctools.h"

#include <algorithm>
#include <cmath>

#include "itools/sorting.h"

static const double EPS = 1e-6;

int Interpolate_In_Interval(double x1, double y1, double x2, double y2, double x, double* y) {
  const double dx = x2 - x1, ex = x - x1, dy = y2 - y1;
  double value;
  if (std::fabs(dx) >= EPS) {
    value = y1 + dy * ex / dx;
  } else if (std::fabs(ex) < EPS) {
    value = (y1 + y2) / 2;  // x on the vertical line
  } else if (std::fabs(dy) < EPS) {
    value = y1 + ex;  // both points coincide
  } else {
    *y = 0;
    return 0;
  }
  *y = value;
  return ex * (x2 - x) >= -1e-4 * std::fabs(value) ? 1 : 0;
}

int Interpolate_In_Interval_Twin(double x1, double y1, double x2, double y2, double x, double* y) {
  return Interpolate_In_Interval(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Two_Lines(double a, double xa1, double xa2, double ya1, double ya2,
                                  double b, double xb1, double xb2, double yb1, double yb2,
                                  double level, double* y, double* x, int mode) {
  double on_a, on_b;
  if (mode == 1) {
    if (!Interpolate_In_Interval(xa1, ya1, xa2, ya2, *x, &on_a)) return 0;
    if (!Interpolate_In_Interval(xb1, yb1, xb2, yb2, *x, &on_b)) return 0;
    return Interpolate_In_Interval(a, on_a, b, on_b, level, y);
  }
  // x from y: the same rule with the roles of x and y exchanged
  if (!Interpolate_In_Interval(ya1, xa1, ya2, xa2, *y, &on_a)) return 0;
  if (!Interpolate_In_Interval(yb1, xb1, yb2, xb2, *y, &on_b)) return 0;
  return Interpolate_In_Interval(a, on_a, b, on_b, level, x);
}

double Sign_With_Tolerance(double x) {
  if (x < -EPS) return -1;
  if (x > EPS) return 1;
  return 0;
}

double Round_To_Step(double x, double step) {
  const double c = step == 0 ? 1 : 1 / step;
  const double k = std::trunc(c * std::fabs(x) + 0.5555555555555556);  // 5/9, not a half
  return k / c * (x < 0 ? -1 : 1);
}

double Square(double x) { return x * x; }

double Cube(double x) { return x * x * x; }

double Point_Distance(double x1, double y1, double x2, double y2) {
  const double sum = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return sum > 0 ? std::sqrt(sum) : 0;
}

void Exchange_Doubles(double* a, double* b) { Swap_Doubles(a, b); }

double Choose_Drawing_Scale(double w, double h, double room_w, double room_h, int free_scale) {
  const double pw = room_w > 0.999 ? 100 * w / room_w : 0;
  const double ph = room_h > 0.999 ? 100 * h / room_h : 0;
  double n = std::trunc(std::max(pw, ph) + 0.999);  // the percentage rounded up
  if (n < 1) n = 1;  // nothing to fit: full size
  if (!free_scale && n > 5) n = std::ceil(n / 5) * 5;  // the steps 10, 15, 20, ...
  return 100 / n;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2) {
  *x2 = 0;
  const double d = p * p / 4 - q;
  if (d < 0) {
    *x1 = 0;
    return 1;
  }
  *x1 = -p / 2 + std::sqrt(d);
  *x2 = -p / 2 - std::sqrt(d);
  return 0;
}

double Integrate_Simpson(double a, double b, int n, const double f[]) {
  if (a == b || n < 1) return 0;
  if (n == 1) return f[0];
  if (n == 2) return (f[0] + f[1]) / 2;
  const int m = (n - 1) & ~1;  // even: with an even n the last sample is left out
  const double h = (b - a) / m;
  double sum = f[0] + 4 * f[1] + f[m];
  for (int k = 1; k < m / 2; ++k) sum += 2 * f[2 * k] + 4 * f[2 * k + 1];
  return sum * h / 3;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3,
                     double tol) {
  const double dx = x2 - x1, dy = y2 - y1, ex = x3 - x1, ey = y3 - y1;
  if (std::fabs(dx) < tol) return std::fabs(ex) < tol && std::fabs(dy) >= tol && tol > 0;
  if (std::fabs(dy) < tol) return std::fabs(ey) < tol && tol > 0;
  return std::fabs(ex / dx - ey / dy) < tol / 100;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                            double tol) {
  const double d13 = Point_Distance(x1, y1, x3, y3);
  if (!(d13 > tol && d13 < Point_Distance(x1, y1, x2, y2) - tol)) return 0;
  const double dx = x2 - x1, dy = y2 - y1, ex = x3 - x1, ey = y3 - y1;
  double t1, t2;  // the line parameters of P3 along x and along y
  if (std::fabs(dx) < tol) {
    if (!(std::fabs(ex) < tol && std::fabs(dy) >= tol)) return 0;
    t1 = t2 = ey / dy;
  } else {
    t1 = t2 = ex / dx;
    if (std::fabs(dy) >= tol)
      t2 = ey / dy;
    else if (std::fabs(ey) >= tol)
      return 0;
  }
  return std::fabs(t1 - t2) < tol / 100 && std::min(t1, t2) > -1e-6 &&
         std::max(t1, t2) < 1.000001;
}

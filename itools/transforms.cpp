// Point-array transforms, orientation and line angles.
#include "itools/transforms.h"

#include <cmath>

#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/sorting.h"

static const double PI = 3.141592653589793;
static const double TWO_PI = 6.283185307179586;
static const double DEG_PER_RAD = 57.29577951308232;
static const double RAD_PER_DEG = 0.017453292519943295;
static const double VERTICAL_TOLERANCE = 1e-5;
static const double NO_EXTENT = 2e100;
// Below this many turns the whole turns are taken off at once: adding one
// turn at a time would never finish for a huge or infinite angle.
static const double MANY_TURNS = 1e6;

// Translates by -(x0, y0), rotates by -angle, then scales: with angle pi/2 and scale 1, the point
// (x0 + 1, y0) becomes (0, -1).
void Transform_Points_To_Local(double x[], double y[], int n, double x0, double y0, double angle,
                               double scale) {
  if (n <= 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double dx = x[i] - x0, dy = y[i] - y0;
    x[i] = scale * (dx * c + dy * s);
    y[i] = scale * (dy * c - dx * s);
  }
}

// Undoes the local transform in reverse order: it divides by the scale, rotates by +angle, then
// adds (x0, y0).
void Transform_Points_To_Global(double x[], double y[], int n, double x0, double y0, double angle,
                                double scale) {
  if (n <= 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double u = x[i] / scale, v = y[i] / scale;
    x[i] = u * c - v * s + x0;
    y[i] = u * s + v * c + y0;
  }
}

void Transform_Points_To_Local_Int(double x[], double y[], int n, double x0, double y0,
                                   double angle, double scale, int ix[], int iy[]) {
  // x and y are transformed in place as well; ix and iy get the rounded copies.
  Transform_Points_To_Local(x, y, n, x0, y0, angle, scale);
  for (int i = 0; i < n; ++i) {
    ix[i] = Round_To_Int(x[i]);
    iy[i] = Round_To_Int(y[i]);
  }
}

// The shoelace sum is positive for counter-clockwise points with y up: the unit square (0,0),
// (1,0), (1,1), (0,1) sums to 2, an area of 1.
static double Signed_Area(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    sum += x[i] * y[j] - y[i] * x[j];
  }
  return 0.5 * sum;
}

void Set_Polygon_Orientation(int n, double x[], double y[], int flag) {
  if (n < 1) return;
  const double area = Signed_Area(n, x, y);
  const bool counter_clockwise = flag % 2 != 0;
  // Returns when the sign already fits or the area is 0; only the opposite sign reverses the
  // order, point 0 going to the end.
  if (!(counter_clockwise ? area < 0 : area > 0)) return;
  double* xs = nullptr;
  double* ys = nullptr;
  Copy_To_Double_Array(n, &xs, x);
  Copy_To_Double_Array(n, &ys, y);
  for (int i = 0; i < n; ++i) {
    x[i] = xs[n - 1 - i];
    y[i] = ys[n - 1 - i];
  }
  Free_And_Null(&ys);
  Free_And_Null(&xs);
}

void Flip_Points_Y_And_Orient(int n, const double x[], const double y[], double h, double xo[],
                              double yo[]) {
  for (int i = 0; i < n; ++i) {
    xo[i] = x[i];
    yo[i] = h - y[i];
  }
  // Mirroring y reverses the turning sense, so the order is set again afterwards.
  Set_Polygon_Orientation(n, xo, yo, 1);
}

static bool Is_Vertical(double dx) { return dx > -VERTICAL_TOLERANCE && dx < VERTICAL_TOLERANCE; }

double Calc_Line_Angle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  // Coinciding points and any dx inside the tolerance land here; a dy not above 0 gives 3pi/2.
  if (Is_Vertical(dx)) return y2 > y1 ? PI / 2 : 3 * PI / 2;
  const double angle = std::atan((y2 - y1) / dx);
  // atan covers (-pi/2, pi/2), and a leftward line adds pi: (0,0) to (-1,-1) gives pi/4 + pi =
  // 5pi/4.
  return x2 < x1 ? angle + PI : angle;
}

double Calc_Line_Angle_Full_Circle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < VERTICAL_TOLERANCE) return dy > 0 ? PI / 2 : 3 * PI / 2;
  if (std::fabs(dy) < VERTICAL_TOLERANCE) return dx > 0 ? 0 : PI;
  const double angle = std::atan2(dy, dx);
  // atan2 gives (-pi, pi], and a negative result moves up one turn: (0,0) to (1,-1) gives -pi/4,
  // returned as 7pi/4.
  return angle < 0 ? angle + TWO_PI : angle;
}

void Calc_Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (length > 0.0) {
    *c = (x2 - x1) / length;
    *s = (y2 - y1) / length;
    return;
  }
  // Reached only for coinciding points, which give 3pi/2 and so s = -1.
  const double angle = Calc_Line_Angle(x1, y1, x2, y2);
  *c = std::cos(angle);
  *s = std::sin(angle);
}

double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4) {
  const double ux = x2 - x1, uy = y2 - y1, vx = x4 - x3, vy = y4 - y3;
  double c = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  if (c > 1) c = 1;  // rounding may lift parallel lines just above 1: no NaN
  if (c < -1) c = -1;
  // Taking atan2 of sine and cosine keeps the result in [0, pi] and stays accurate near 0 and pi.
  return std::atan2(std::sqrt(1 - c * c), c);
}

// a plus whole turns until it is not below 0 at the given decimals.
static double Add_Turns_Until_Positive(double a, double turn, int decimals) {
  // fmod keeps the sign and leaves a in (-turn, 0], so the loop then adds at most one turn. Values
  // at or above one turn are not reduced: 7 radians stays 7.
  if (a < -MANY_TURNS * turn) a = std::fmod(a, turn);  // -inf becomes NaN and stays
  while (Round_To_Decimals(a, decimals) < 0) a += turn;
  return a;
}

double Calc_Mean_Angle_Deg(double a, double b) {
  a = Add_Turns_Until_Positive(a, 360, 3);
  b = Add_Turns_Until_Positive(b, 360, 3);
  if (Round_To_Decimals(a, 3) < Round_To_Decimals(b, 3)) Swap_Doubles(&a, &b);
  // After the swap a is the larger: 350 and 10 give m = 10 - (10 - 350)/2 = 180, and since 350 -
  // 10 - 180 = 160 > 0, m becomes 0. Exactly half a turn apart, 0 and 180 give 90.
  double m = b - (b - a) / 2;
  if (Round_To_Decimals(a - b - 180, 3) > 0) m -= 180;  // more than a half turn apart
  return Add_Turns_Until_Positive(m, 360, 3);
}

double Calc_Mean_Angle_Rad(double a, double b) {
  // The mean is taken in degrees, so the rounding to 3 decimals applies in degrees.
  return Calc_Mean_Angle_Deg(a * DEG_PER_RAD, b * DEG_PER_RAD) * RAD_PER_DEG;
}

double Normalize_Angle_Rad(double a) { return Add_Turns_Until_Positive(a, TWO_PI, 4); }

void Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2,
                            double y2) {
  double s, c;
  if (Is_Vertical(x2 - x1)) {  // the cosines of pi/2 and 3pi/2 as the machine gives them
    // Coinciding points also take this branch, with s = -1.
    s = y2 > y1 ? 1 : -1;
    c = y2 > y1 ? 6.123233995736766e-17 : -1.8369701987210297e-16;
  } else {
    const double phi = Calc_Line_Angle(x1, y1, x2, y2);
    s = std::sin(phi);
    c = std::cos(phi);
  }
  // across is P1's coordinate along the normal (-s, c); each point keeps its own coordinate along
  // (c, s) and takes P1's across, which puts it on the line.
  const double across = y1 * c - x1 * s;
  for (int i = 0; i < n; ++i) {
    const double along = x[i] * c + y[i] * s;
    x[i] = along * c - across * s;
    y[i] = along * s + across * c;
  }
}

double Calc_Extent_Along_Direction(int n, const double x[], const double y[], double angle) {
  // 2e100 marks an empty list; a single point gives 0.
  if (n < 1) return NO_EXTENT;
  const double c = std::cos(angle), s = std::sin(angle);
  double low = x[0] * c + y[0] * s, high = low;
  for (int i = 1; i < n; ++i) {
    const double t = x[i] * c + y[i] * s;
    if (t < low) low = t;
    if (t > high) high = t;
  }
  return high - low;
}

// Number functions on plain doubles: interpolation inside an interval with
// fixed rules for degenerate input, a two-level chart interpolation, signs,
// rounding to a step, the choice of a drawing scale, quadratic roots, Simpson
// integration and point-on-line tests.  No function keeps state or allocates.
#pragma once

// 1 when x lies in [x1, x2] (with a slack of 1e-4 of |y|); y is written also
// for an extrapolation.  A vertical line away from x gives y = 0 and 0.
int Interpolate_In_Interval(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_In_Interval_Twin(double x1, double y1, double x2, double y2, double x, double* y);
// Line A holds at level a, line B at level b; mode 1 reads x and writes y,
// any other mode reads y and writes x.
int Interpolate_Between_Two_Lines(double a, double xa1, double xa2, double ya1, double ya2,
                                  double b, double xb1, double xb2, double yb1, double yb2,
                                  double level, double* y, double* x, int mode);
double Sign_With_Tolerance(double x);
double Round_To_Step(double x, double step);
double Square(double x);
double Cube(double x);
double Point_Distance(double x1, double y1, double x2, double y2);
void Exchange_Doubles(double* a, double* b);
// The scale factor 100/n that fits an extent w x h into the room on paper.
double Choose_Drawing_Scale(double w, double h, double room_w, double room_h, int free_scale);
// Real roots of x² + p·x + q = 0: 0 with two roots, 1 without.
int Solve_Quadratic(double p, double q, double* x1, double* x2);
// n equally spaced samples f[0..n-1] over [a, b].
double Integrate_Simpson(double a, double b, int n, const double f[]);
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                            double tol);

// Points on lines, distances of points from lines, the overlap of two
// circles, and the intersections of lines, segments, rays and polylines
// with a circle.
//
// A line or segment is two points, in most functions the arrays xs[2] and
// ys[2].  Its direction is that of Calc_Line_Angle (vertical within 1e-5).
// Tolerances: a difference rounded with Round_To_Decimals to the stated
// number of decimals and compared with 0.
#pragma once

// Helpers of the geometry files.  cos and sin of the direction of P1->P2.
void Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s);
// 1 when v lies between a and b (either order) at the given decimals.
int Is_Between_Rounded(double v, double a, double b, int decimals);
// 1 when both coordinates agree at the given decimals.
int Points_Agree_Rounded(double x1, double y1, double x2, double y2, int decimals);
// Resizes two counted point arrays to count points; below 1 both are
// released and set to null.
void Resize_Point_Arrays(double** x, double** y, int count);

// The point at the signed distance t along P1->P2 from P1 (from_second 0)
// or from P2.
void Point_Along_Line(double x1, double y1, double x2, double y2, double t, int from_second,
                      double* x, double* y);
// From P1 when t > 0, from P2 when t <= 0 (both along P1->P2); 1 when |t|
// exceeds the length of P1P2, else 0.
int Point_Along_Line_From_Ends(double x1, double y1, double x2, double y2, double t, double* x,
                               double* y);
// 1 when the line's value at x equals y at the given decimals (a vertical
// line has the value 1e100 or -1e100 there).
int Is_Point_On_Line_Rounded(double x1, double y1, double x2, double y2, double x, double y,
                             int decimals);
// Both end points move by d to the left of P1->P2.
void Shift_Segment_Parallel(double* x1, double* y1, double* x2, double* y2, double d);
double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);

// Two circles of radii r1, r2 whose centres are d apart: 1 when they
// overlap, with the common area, the depth of the overlap along the line of
// the centres and the chord (outputs may be null); else 0 and all 0.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* depth,
                        double* chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
// 1 inside, 0 outside, 2 on the circle (5 decimals).
int Point_Circle_Position(double px, double py, double r, double cx, double cy);

// 0 no point (outputs untouched), 1 touching (both outputs the point),
// 2 two points, the first one behind the second in the line's direction.
int Intersect_Line_Circle(double cx, double cy, double r, const double xs[2], const double ys[2],
                          double xo[2], double yo[2]);
// The points of Intersect_Line_Circle that lie on the segment (end points
// only with allow_ends); their number, from slot 0 on, the rest 0.
int Intersect_Segment_Circle(double cx, double cy, double r, const double xs[2],
                             const double ys[2], int allow_ends, double xo[2], double yo[2]);
int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double xs[2],
                                       const double ys[2], double xo[2], double yo[2]);
// The ray from the first point through the second.
int Intersect_Ray_Circle(double cx, double cy, double r, const double xs[2], const double ys[2],
                         double xo[2], double yo[2]);

// Every crossing of the open polyline with the circle, in new counted arrays
// (*xo, *yo released first; null when there is none); answers the count.
// unused: no effect.
int Intersect_Polyline_Circle(int n, const double x[], const double y[], int unused, double cx,
                              double cy, double r, double** xo, double** yo);
// Room of the caller's arrays of Intersect_Polyline_Circle_Into.
enum { POLYLINE_CIRCLE_POINTS_MAX = 11 };
// The same into arrays of POLYLINE_CIRCLE_POINTS_MAX points; stops after the
// segment that brings the count above 9, and never stores beyond the room.
int Intersect_Polyline_Circle_Into(int n, const double x[], const double y[], int unused,
                                   double cx, double cy, double r, double xo[], double yo[]);

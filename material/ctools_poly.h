// Plane geometry on closed polygons (x[i], y[i], i = 0..n-1, the last point
// joined to the first, the first not repeated) and on lines and segments
// given by two points: point in polygon, area, centroid and perimeter, a
// parallel outline, line, segment and circle intersections, the distance of
// a point from a segment, a strict crossing test and the common part of two
// polygons.  Degenerate input is recognised within 1e-6.
#pragma once

// 1 inside or on the boundary (within 0.01), 0 outside; 0 for n < 1.
int Is_Point_In_Polygon(int n, const double x[], const double y[], double px, double py);
// The same with the tolerance tol; a tol of -1e-6 or less counts the
// boundary as outside.
int Is_Point_In_Polygon_Tol(int n, const double x[], const double y[], double px, double py,
                            double tol);
// Each output may be null.  A polygon without area (1e-6) has the centroid
// (0, 0); without work memory all four are 0.
void Calc_Polygon_Properties(int n, const double x[], const double y[], double* cx, double* cy,
                             double* area, double* perimeter);
// Moves every vertex by dist along the bisector of its corner, outward for a
// positive dist.  0 done, and also for more than 50 points (left alone);
// 1 unchanged (no points, no area, a vanishing corner).
int Offset_Polygon_Outline(int n, double x[], double y[], double dist);
// 0 with the point of the two infinite lines; 1 and (0, 0) when parallel.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);
// 0 with the point inside both segments; -1 outside one of them (0, 0);
// 1 parallel or degenerate.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y);
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
// 0 with a point of the two circles (side != 0: left of A->B); 1 none.
// Outputs may be null; without a point they hold half the centre offset.
int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y);
// 1 when the segments cross strictly inside both, else 0.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
// The outline of the common part of A and B into xo[], yo[] of capacity
// points (*count of them).  0 done; 1 the outline did not fit and was cut
// at the capacity; 2 no work memory (count 0).
int Intersect_Polygons(const double xa[], const double ya[], int na, const double xb[],
                       const double yb[], int nb, double xo[], double yo[], int* count,
                       int capacity);

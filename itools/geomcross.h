// Intersections in slope form (y = m·x + b; a vertical line, within 1e-5,
// carries the slope 1e100), the overlap of parallel segments, ray and line
// tests against segments, and the crossings of polylines with a line, a
// segment or another polyline.
//
// Polylines are x[], y[] of n points, closed (the last point joins the
// first) or open.  Functions that answer new point lists take the addresses
// of the caller's array pointers (null or earlier results): the arrays are
// resized with the counted allocators to the points found, and both are
// released and set to null when there is none.
#pragma once

// 1 with the common x and y ranges of two parallel segments, else 0.  Each
// segment's x and y values are sorted separately first.
int Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* x_lo, double* y_lo, double* x_hi,
                              double* y_hi);
// 0 with the point of the lines P1P2 and P3P4; 1 and (0, 0) when parallel.
int Intersect_Lines_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y);
// Writes the lines' point; 1 when it lies on both segments (5 decimals).
int Intersect_Segments_By_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double* x, double* y);
// 1 when the ray from P1 through P2 meets the segment P3P4.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y);
// The infinite line xa, ya against the segment xb, yb: 1 crossing on the
// segment, 2 parallel with the segment on the line, else 0 (8 decimals).
int Intersect_Line_With_Segment(double* x, double* y, const double xa[2], const double ya[2],
                                const double xb[2], const double yb[2]);

int Intersect_Polyline_Line(int n, const double x[], const double y[], int closed,
                            const double xl[2], const double yl[2], double** xo, double** yo);
int Intersect_Polyline_Segment(int n, const double x[], const double y[], int closed, double x1,
                               double y1, double x2, double y2, double** xo, double** yo);
int Intersect_Polylines(int na, const double xa[], const double ya[], int closed_a, int nb,
                        const double xb[], const double yb[], int closed_b, double** xo,
                        double** yo);

// Room of the caller's arrays of the two functions below; they stop once
// the count exceeds 9 and never store beyond the room.
enum { POLYLINE_CROSSINGS_MAX = 10 };
int Intersect_Polyline_Line_Into(int n, const double x[], const double y[], int closed,
                                 const double xl[2], const double yl[2], double xo[],
                                 double yo[]);
int Intersect_Polyline_Segment_Into(int n, const double x[], const double y[], int closed,
                                    double x1, double y1, double x2, double y2, double xo[],
                                    double yo[]);

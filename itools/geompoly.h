// Polygon tests, overlap measures and outline operations on point lists
// x[], y[] of n points; polygons are closed (the last point joins the
// first).  Also small constructors: a regular polygon of equal area, the
// corners of a rectangle and the bounding box.
#pragma once

// 1 inside, 0 outside, 2 on the boundary (within 1e-5); -1 when an array is
// missing or n < 1 (callers must not take that for inside).  n <= 2: 0.
int Point_In_Polygon_Ray(int n, const double x[], const double y[], double px, double py);
// Length of the closed outline A inside polygon B.
double Calc_Length_Inside_Polygon(int na, const double xa[], const double ya[], int nb,
                                  const double xb[], const double yb[]);
// The common area of A and B sampled on a grid of up to 200 x 200 cells over
// both; width and height: the extent of the counted cell centres (-2e100 for
// none).  1 when the area is positive.
int Calc_Overlap_Area_Grid(int na, const double xa[], const double ya[], int nb,
                           const double xb[], const double yb[], double* area, double* width,
                           double* height);
double Calc_Overlap_Area(int na, const double xa[], const double ya[], int nb, const double xb[],
                        const double yb[]);
double Reflect_Value(double a, double b);  // 2b - a
// n corners of the regular polygon about (cx, cy) whose area is that of the
// circle of radius r; nothing for n < 3.  0.
int Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double x[], double y[]);
void Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);
// 1e100, 1e100, -1e100, -1e100 for no points.
void Calc_Bounding_Box(int n, const double x[], const double y[], double* xmin, double* ymin,
                       double* xmax, double* ymax);
// The part of the polygon left of the directed line xl[0]->xl[1]: its
// points in new counted arrays (null for none) and their number in *count.
// 1 when the line crosses an edge.
int Clip_Polygon_Left_Of_Line(int n, const double x[], const double y[], const double xl[2],
                              const double yl[2], int* count, double** xo, double** yo);
// In place about the centroid; 0.
int Scale_Polygon_About_Centroid(int n, double x[], double y[], double factor);
int Widen_Polygon_About_Centroid(int n, double x[], double y[], double dx, double dy);
int Offset_Polygon_By_Bisectors(int n, double x[], double y[], double d);
// The parallel at distance d left of each segment, in place; n > 0 a closed
// polygon of n points, n < 0 an open polyline of -n points (2 to 99).
void Offset_Polyline(double x[], double y[], int n, double d);
void Make_Polygon_Ccw(int n, double x[], double y[]);
void Make_Polygon_Cw(int n, double x[], double y[]);
// In place; both answer the number of points kept.
int Remove_Right_Turn_Vertices(int n, double x[], double y[]);
int Remove_Repeated_Points(int n, double x[], double y[]);
int Count_Self_Intersections(int n, const double x[], const double y[], int closed);

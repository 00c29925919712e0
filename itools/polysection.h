// Section values of a closed polygon x[], y[] of n points (the last point
// joins the first): centroid, area, perimeter, the area integrals of x, y,
// x², y² and x·y, and the rectangle of equal area and principal-moment ratio.
//
// The integrals are signed: positive for counter-clockwise points (y up),
// negative for clockwise ones; area and perimeter are always positive.
#pragma once

struct PolygonPoint {
  double x, y;
};

// 0 with the centroid.  A polygon without area (|signed area| at most 1e-12
// of its bounding box's squared diagonal, or no points) has no centroid: the
// answer is 1 with the mean of its points (0, 0 for none), so that no
// infinite or undefined coordinate reaches the caller.
int Calc_Polygon_Centroid(int n, const double x[], const double y[], double* cx, double* cy);
PolygonPoint Calc_Polygon_Centroid_Point(int n, const double x[], const double y[]);
double Calc_Polygon_Area(int n, const double x[], const double y[]);
double Calc_Polygon_Perimeter(int n, const double x[], const double y[]);
double Calc_Polygon_Integral_X(int n, const double x[], const double y[]);
double Calc_Polygon_Integral_Y(int n, const double x[], const double y[]);
double Calc_Polygon_Integral_XX(int n, const double x[], const double y[]);
double Calc_Polygon_Integral_YY(int n, const double x[], const double y[]);
double Calc_Polygon_Integral_XY(int n, const double x[], const double y[]);
// Moves the points to centroid coordinates (in place) and gives the rectangle
// of the polygon's area whose height/width is the square root of the ratio
// of the principal moments; angle: the principal direction in radians.
// 0, or 1 for a polygon without area (width = height = angle = 0).
int Calc_Equivalent_Rectangle(int n, double x[], double y[], double* width, double* height,
                              double* angle);

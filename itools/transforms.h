// Point-array transforms between the model and a rotated, scaled drawing
// frame, polygon orientation, line directions and mean angles.
//
// Point lists are two parallel arrays x[] and y[] of n points; angles are in
// radians unless a name says degrees.  Vertical lines are recognised within
// 1e-5.
#pragma once

// Model to drawing frame, in place: x' = k((x-x0)c + (y-y0)s),
// y' = k((y-y0)c - (x-x0)s) with c, s of angle and k the scale.
void Transform_Points_To_Local(double x[], double y[], int n, double x0, double y0, double angle,
                               double scale);
// The inverse (scale must not be 0).
void Transform_Points_To_Global(double x[], double y[], int n, double x0, double y0, double angle,
                                double scale);
// Transform_Points_To_Local, then the results rounded half away from zero.
void Transform_Points_To_Local_Int(double x[], double y[], int n, double x0, double y0,
                                   double angle, double scale, int ix[], int iy[]);

// Reverses the points when needed: odd flag counter-clockwise, even flag
// clockwise (y up).  A polygon of no area keeps its order.
void Set_Polygon_Orientation(int n, double x[], double y[], int flag);
// xo = x, yo = h - y, then counter-clockwise.
void Flip_Points_Y_And_Orient(int n, const double x[], const double y[], double h, double xo[],
                              double yo[]);

// Direction of P1->P2 in (-pi/2, 3pi/2]; coinciding points give 3pi/2.
double Calc_Line_Angle(double x1, double y1, double x2, double y2);
// Direction of P1->P2 in [0, 2pi).
double Calc_Line_Angle_Full_Circle(double x1, double y1, double x2, double y2);
// Cosine and sine of the direction of P1->P2 from its components, so that
// lines along the axes get exact zeros; coinciding points give those of
// Calc_Line_Angle.
void Calc_Line_Direction(double x1, double y1, double x2, double y2, double* c, double* s);
// Angle in [0, pi] between P1->P2 and P3->P4 (neither of length 0).
double Calc_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4);
// Mean direction of two directions, the shorter way round.
double Calc_Mean_Angle_Deg(double a, double b);
double Calc_Mean_Angle_Rad(double a, double b);
// a plus the fewest whole turns that make it non-negative.
double Normalize_Angle_Rad(double a);

// Moves every point to its orthogonal projection on the line P1P2.
void Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2,
                            double y2);
// max - min of the points' components along the direction; 2e100 for n < 1.
double Calc_Extent_Along_Direction(int n, const double x[], const double y[], double angle);

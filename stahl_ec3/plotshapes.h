// Print-list figure primitives: polygons, rectangles, sector and weld
// triangles, quarter arcs and the rotations that turn point sets about a
// centre.  The section figure and the joint sketches of the proof draw with
// them while a print-list graphic block is open; each primitive writes its
// records inside a graphic group of its own.
//
// Coordinates are doubles in the units of the current graphic, angles in
// radians.  Colours are indices of the plot colour table (widgets/
// plotcolours.h); a negative fill leaves the fill out, and an outline needs
// both its width code and its colour not negative.
#pragma once

// Closed polygon of n points: filled, then each edge as a line of its own.
void Plot_Polygon(int n, const double x[], const double y[], int fill, int pattern, int width, int line);
// The axis-parallel rectangle between two corners, as Plot_Polygon.
void Plot_Rect(double x1, double y1, double x2, double y2, int fill, int pattern, int width, int line);
// A w × h rectangle about its centre turned by the angle; its outline takes
// the current line width (the width code only switches it on).
void Plot_Rotated_Rect(double cx, double cy, double w, double h, double angle, int fill, int pattern,
                       int width, int line);
// The triangle of the centre and the arc ends at start and start + sweep
// (angle 0 towards +x, π/2 towards −y), filled with pattern 64; nothing for
// r below 0.001.
void Plot_Sector_Triangle(double cx, double cy, double r, double start, double sweep, int fill, int width,
                          int line);
// The sector triangle of quadrant 0..3; nothing for another quadrant or r
// below 0.001.
void Plot_Quarter_Arc(double cx, double cy, double r, int quadrant, int fill, int width, int line);
// The section of a fillet weld: a right triangle with its apex at (x, y),
// its legs w along x and h along y, the right angle away from the apex; the
// orientation 0 to 3 picks the quadrant (0: −x, +y; 1: +x, +y; 2: +x, −y;
// 3: −x, −y), the angle turns it about the apex.  Edges with width code 1.
void Plot_Weld_Triangle(int orientation, int fill, int line, double x, double y, double w, double h,
                        double angle);
// The three inner points of a quarter ellipse: θ = (k + 1 + i)·π/8 gives
// (cx + rx·sin θ, cy − ry·cos θ); a negative direction swaps points 0 and 2.
void Get_Plot_Quarter_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx, double ry,
                                 int direction);
// n points turned about (cx, cy): x' = cx + c·dx + s·dy, y' = cy + c·dy − s·dx,
// with the exact library values near π, π/2, 3π/2 and 2π; nothing for
// |angle| below 0.001 or n below 1.
void Rotate_Plot_Points(double cx, double cy, double x[], double y[], int n, double angle);
// One point, as Rotate_Plot_Points.
void Rotate_Plot_Point_if_Turned(double* x, double* y, double cx, double cy, double angle);
// Four, six and one point always turned (an angle below 0.001 is none), with
// the exact values near π, π/2 and 3π/2.
void Rotate_Plot_Points4(double x[4], double y[4], double cx, double cy, double angle);
void Rotate_Plot_Points6(double x[6], double y[6], double cx, double cy, double angle);
void Rotate_Plot_Point(double* x, double* y, double cx, double cy, double angle);
// n points of a quarter ellipse at θ = (k + i)·(π/2)/(n + 1), i = 1..n, in
// the form of Get_Plot_Quarter_Arc_Points; reversed for a negative direction
// when n is not 1.
void Get_Plot_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int k, int n,
                         int direction);

// Figures without a caller in the module: a 16-gon circle (r at least 0.1),
// a hole drawn as one (r above 0.1), a hexagon with a corner at (cx, cy + r),
// a regular n-gon (r at least 0.1) and the parallelogram between two points;
// filled when the fill colour is not negative, outlined when the line colour
// is not negative.
void Plot_Polygon_Circle(int fill, int pattern, int width, double cx, double cy, double r, int line);
void Plot_Bolt_Hole(int fill, int pattern, int width, double cx, double cy, double r, int line);
void Plot_Hexagon(int fill, int pattern, int width, double cx, double cy, double r, int line);
void Plot_Regular_Polygon(int n, double cx, double cy, double r, int fill, int pattern, int width, int line);
void Plot_Parallelogram(double x1, double y1, double x2, double y2, double w, double h, int fill, int pattern,
                        int width, int line);

// Drawing in form coordinates: a plane scaled, shifted and turned into the
// current view area of the form-text layer (formtext.h) by one transform,
// and the shapes drawn through it as items of that area.  Lines take the
// current text colour, filled shapes the current background colour.
//
// Form to area pixels: u = s x - X0, v = s y - Y0; x' = u cos a + v sin a,
// y' = v cos a - u sin a.  Pixels are rounded half away from zero.  The
// transform at start (0, 0, 0, 1) makes form coordinates area pixels.
#pragma once

void Set_Form_Transform(double x0, double y0, double angle, double scale);
double Get_Form_Scale(void);
void Form_To_Area_Coords(double* x, double* y);
void Area_To_Form_Coords(double* x, double* y);
// Pixel length of a segment's image.
double Form_Segment_Length(double x1, double y1, double x2, double y2);

// Lines of Add_Form_Line (and so of frames, circles, arcs and polygons) are
// added only while the switch is 1 (its start value).
void Set_Form_Line_Drawing(int on);
void Add_Form_Line(double x1, double y1, double x2, double y2);
void Add_Form_Frame(double x0, double y0, double x1, double y1);
void Add_Form_Filled_Box(double x0, double y0, double x1, double y1);
// 72 chords, every 5 degrees.
void Add_Form_Circle(double cx, double cy, double r);
// Chords every 5 degrees from the start angle while below the end angle
// (radians), at most 72 points; nothing unless end > start.
void Add_Form_Arc(double cx, double cy, double r, double start, double end);
void Add_Form_Polygon(int n, const double xs[], const double ys[]);
// A disc of filled rectangles (steps of pi/32 below radius 10, pi/128 from
// radius 100, pi/64 between).
void Add_Form_Filled_Circle(double cx, double cy, double r);
// One owner-drawn item that fills the polygon.  There is one polygon store:
// every such item on a page fills the polygon given last.
void Add_Form_Filled_Polygon(int n, const double xs[], const double ys[]);
// A dimension line between two points with two extension lines of the
// given pixel length.  Kind 0: the two y values are area pixels; kind 1:
// the two x values (each converted with the other coordinate taken as 0);
// kind 3: both points; other kinds: form units.  Added whatever the line
// switch.
void Add_Form_Dimension_Line(int kind, double x1, double y1, double x2, double y2,
                             double extension);

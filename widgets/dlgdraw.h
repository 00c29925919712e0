// Sketches inside dialogs in world coordinates: one transform from world
// units (metres of a section, say) to screen pixels, and the dots, lines,
// bands, rectangles, circles, polygons, arrows, axis crosses, dimension
// lines and texts drawn through it into the current drawing target.
//
// The transform: X = sx ((x - x0) cos a + (y - y0) sin a),
//                Y = sy ((y - y0) cos a - (x - x0) sin a);
// a negative sy makes world y point up.  Screen coordinates of the drawing
// calls are the transformed values rounded half away from zero.  Lines and
// texts take the host's current drawing colour.
#pragma once

void Set_World_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_World_Scale_X(void);
double Get_World_Scale_Y(void);
// In place, unrounded.
void World_To_Screen(double* x, double* y);
void Screen_To_World(double* x, double* y);
// Both given: the full transform; only x: x times sx; only y: y times sy.
void World_To_Screen_Optional(double* x, double* y);
// Pixel distance of the screen images of two world points.
double World_Screen_Distance(double x1, double y1, double x2, double y2);

// Pixel width (1 at start; 0 draws no world lines) and host line style
// (also set in the host) of the world lines.
void Set_World_Line_Width(int width);
void Set_World_Line_Style(int style);
int Get_World_Line_Style(void);

void Draw_World_Dot(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
// The segment widened by width / 2 world units to each side, filled; a
// pattern (16 rows) fills through the host's user pattern.
void Fill_World_Band(const unsigned short* pattern, double x1, double y1, double x2, double y2,
                     double width);
void Draw_World_Rectangle(double xa, double ya, double xb, double yb);
void Draw_World_Centred_Rectangle(double cx, double cy, double w, double h);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Centred_Rectangle(double cx, double cy, double w, double h);
// Fills in the host background colour; the drawing colour stays.
void Erase_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
void Draw_World_Polygon(int n, const double x[], const double y[]);
void Fill_World_Polygon(int n, const double x[], const double y[]);
// A line with a head at (x2, y2); the head is never longer than the line
// nor wider than long.  filled 1: a filled head, else two barbs.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled);
// Two filled arrows from (x, y) along the axes of a frame turned by the
// angle, lengths divided by the scale, and their labels.
void Draw_World_Axis_Cross(double x, double y, const char* x_label, const char* y_label,
                           double length_x, double length_y, double angle, double scale);
void Draw_World_Axis_Cross_Twin(double x, double y, const char* x_label, const char* y_label,
                                double unused_a, double unused_b, double length_x,
                                double length_y, double angle, double scale);
// A dimension line with its two extension lines, the value text and a
// superscript text (either may be empty).  Mode 0: the two y values are
// screen pixels; mode 1: the two x values; other modes: all world units.
// The offset (pixels) is the length of the extension lines.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2,
                          const char* value, const char* superscript, double offset);
// The same labelled with the segment's length in centimetres of world
// metres (0.455 gives "45" with a superscript "5", 2.458 gives "2.46");
// lengths below 0.01 draw nothing.
void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                                 double offset);

// Texts with their baseline at the screen image of (x, y).
void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
// The text ends at the point.
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// The text placed in the 10 x 10 box around the point: horizontal 0, 4 or
// other, vertical 1, 4 or other choose among the host's placement codes.
void Draw_World_Text_Aligned(double x, double y, const char* text, int font, int horizontal,
                             int vertical);

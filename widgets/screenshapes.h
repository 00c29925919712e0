// Screen sketch primitives: the integer-pixel polygons, rings, rectangles,
// sector and weld triangles, arrows, dimension lines, bold labels and the
// rotations of point sets from which the sketches of the input pages are
// drawn on the host surface of the current sheet.
//
// Coordinates and lengths are pixels, x to the right and y downwards;
// angles are radians, counter-clockwise as seen on the screen, unless a
// name says degrees.  Colours are host colour numbers (the sketch palette);
// a negative fill draws no fill, and an outline is drawn only when both
// its width and its colour are not negative.  Every primitive leaves the
// host's drawing colour as it found it, except Draw_Arrow_with_Text (draws
// in the current colour) and Draw_Dimension_Line_with_Text (leaves black
// and the normal font set).
#pragma once

enum {
  SCREEN_POLYGON_MAX = 64,  // corners of a regular polygon or ring
  SCREEN_ARC_POINTS = 33,   // points of an arc sector: 360° in steps of 11.25°
};

// A regular n-gon of radius r about (cx, cy) with a corner at (cx + r, cy);
// nothing for n outside 1..64.
void Draw_Regular_Polygon(int cx, int cy, int r, int n, int fill, int width, int line);
// The ring between two concentric n-gons (R > r > 0, or R < r < 0) filled
// as one polygon slit at angle 0; otherwise the outer n-gon alone.
void Draw_Regular_Polygon_Ring(int cx, int cy, int R, int r, int n, int fill, int width, int line);
void Draw_Filled_Rect(int x1, int y1, int x2, int y2, int fill);
void Draw_Framed_Rect(int x1, int y1, int x2, int y2, int fill, int width, int line);
// A w × h rectangle about its centre, turned by the angle.
void Draw_Rotated_Rect(int cx, int cy, int w, int h, double angle, int fill, int width, int line);
// A w × h rectangle about its centre with corners rounded to quarter
// circles of radius r (in π/8 steps, at most half the smaller side),
// turned by the angle.
void Draw_Rounded_Rect(int cx, int cy, int w, int h, int r, double angle, int fill, int width, int line);
// A closed polygon: filled, then each edge in the line width; nothing for
// n below 1.
void Draw_Polygon(int n, const int x[], const int y[], int fill, int width, int line);
void Draw_Four_Point_Polygon(const int x[4], const int y[4], int fill, int width, int line);
void Draw_Six_Point_Polygon(const int x[6], const int y[6], int fill, int width, int line);
// The outline of width 1, drawn when the line colour is not negative.
void Draw_Eight_Point_Polygon(const int x[8], const int y[8], int fill, int line);
void Draw_Line_in_Colour(int x1, int y1, int x2, int y2, int colour, int width);
// The triangle of the centre and the two ends of the arc of radius r from
// start over sweep (0 towards +x, π/2 upwards on the screen).
void Draw_Sector_Triangle(int cx, int cy, int r, double start, double sweep, int fill, int width, int line);
// The sector triangle of quadrant 0..3 (start 0, π/2, π, 3π/2, sweep π/2);
// any other quadrant draws nothing.
void Draw_Quarter_Arc(int cx, int cy, int r, int quadrant, int fill, int width, int line);
// The arc of radius r in steps of 11.25° from the step at or below start to
// the step at or below start + sweep (degrees; angle 0 points left and
// grows downwards), filled as closed by its chord and drawn as an open arc.
// Nothing for a sweep below 0.001°; a sweep above 360° counts as 360°.
void Draw_Filled_Arc_Sector(int cx, int cy, int r, double start, double sweep, int fill, int line, int width);
// The section of a fillet weld: the right triangle (x, y), (x − w, y + h)
// and (x, y + h) for side 0, else (x − w, y), turned about (x, y) by the
// angle; filled and edged with width 1 whatever the colours.
void Draw_Weld_Triangle(int x, int y, int w, int h, double angle, int side, int fill, int line);
// An arrow from (x, y) of the length in the direction of the angle (0
// points left, π/2 down) with a filled head beyond its end and, when text
// is given, the text 8 pixels further on; in the current colour.
void Draw_Arrow_with_Text(int x, int y, int length, const char* text, double angle);
// A black measure line with open dots at its ends and its text placed by
// the placement: 0 centred above a horizontal line, 1 beside a vertical
// one, 2 at the middle, other values no text.
void Draw_Dimension_Line_with_Text(int x1, int y1, int x2, int y2, const char* text, int placement);
// Bold text at (x, y) in one of three fonts by size (1 small, 2 large,
// others normal), moved left by its estimated width when right-aligned;
// a negative colour keeps the current one.
void Draw_Bold_Text(int x, int y, const char* text, int rightAligned, int colour, int size);

// Points turned about (cx, cy) in place and rounded to pixels: x' = cx +
// c·dx + s·dy, y' = cy + c·dy − s·dx; an angle below 0.001 turns nothing and
// the quarter turns are exact.
void Rotate_Screen_Points(int cx, int cy, int x[], int y[], int n, double angle);
void Rotate_Screen_Points4(int cx, int cy, int x[4], int y[4], double angle);
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle);
// The three inner points of a quarter ellipse: θ = (k + 1 + i)·π/8 gives
// (cx + R(rx·sin θ), cy − R(ry·cos θ)), θ = 0 straight up and growing
// clockwise; a negative direction swaps points 0 and 2.
void Get_Quarter_Arc_Points(int cx, int cy, double rx, double ry, int x[3], int y[3], int k, int direction);

// Bolt symbols, without a caller in the module.
//
// A 16-gon circle (cx + R(r·sin θ), cy + R(r·cos θ)), θ = i·π/8; nothing
// unless r > 0.
void Draw_Screen_Circle(int cx, int cy, int r, int fill, int width, int line);
// Six corners at θ = i·π/3 in the same form; nothing unless r > 0.
void Draw_Regular_Hexagon(int cx, int cy, int r, int fill, int width, int line);
void Draw_Bolt_Hole(int cx, int cy, int r, int fill, int width, int line);
// Washer circle and hexagon filled with width-1 edges (with a hole the
// washer edged grey and the hexagon black, without one the reverse, both
// grey for a negative line colour), then the hole's outline in short
// dashes.  A radius of 0 leaves its shape out.
void Draw_Bolt_Top_View(int cx, int cy, int hole, int hexagon, int washer, int fill, int line);
// The same three shapes as outlines in the width and colour.
void Draw_Bolt_Top_Outline(int cx, int cy, int hole, int hexagon, int washer, int width, int line);
// n points of a quarter ellipse at θ = (k + i)·(π/2)/(n + 1), i = 1..n, in
// the form of Get_Quarter_Arc_Points; reversed for a negative direction
// when n is not 1.
void Get_Arc_Points(int cx, int cy, double rx, double ry, int x[], int y[], int k, int n, int direction);

// Bolts, heads and nuts seen from the side, slotted holes, arrow heads and
// fillets, without a caller in the module.  Their shapes and the bolt's
// proportions are those of widgets/figureshapes.h; orientation codes are 0
// towards +x, 1 down, 2 towards -x, 3 up.
//
// The end of a bolt beyond its nut: d wide over t from (x, y), then a tip of
// 3d/20 with its corners cut at 45 degrees; filled, edged with width 1 in
// the line colour (the fill colour when the flag is negative).
void Draw_Nut_Side(int x, int y, int d, int t, int orientation, int fill, int flag, int line);
// A hexagon head or nut from the side, w wide (across corners) and k long
// from its bearing face at (x, y): the bevelled eight-point outline.
void Draw_Bolt_Head_Side(int x, int y, int w, int k, int orientation, int fill, int line);
// The same outline turned by angle + 3π/2 (angle 0: the head hangs down).
void Draw_Bolt_Head_Rotated(int x, int y, int w, int k, double angle, int fill, int line);
// A bolt of shank diameter d from the bearing face of its head at (x, y)
// through the clamped thickness grip: shank, head, washers of the given
// thickness (none for 0), nut and the bolt's end, all turned by the angle.
void Draw_Bolt_Side_View(int x, int y, int d, int grip, int washer, double angle, int fill, int line);
// The same bolt along an orientation code, its shank filled with pxRect
// and edged along its two long sides.
void Draw_Bolt_Side_View_Axis(int x, int y, int d, int grip, int washer, int orientation, int fill, int line);
// A slot of two half circles of radius r whose centres lie L apart, centred
// on (cx, cy), turned by the angle (degrees) when it exceeds 0.01 degree;
// nothing when r < 1 or L < r.  Its points are truncated to pixels.
void Draw_Slotted_Hole(int cx, int cy, int r, int L, double angle, int fill, int width, int line);
// A filled arrow head in the current colour with its apex at (x, y),
// pointing along the angle (0 towards +x, counter-clockwise), 15 pixels
// long and 5 wide on each side.
void Draw_Arrow_Head(int x, int y, double angle);
// The fillet between the right-angled corner at (x, y) and the quarter
// circle of radius r touching its legs (corner codes of figureshapes.h):
// filled when the fill colour is not negative; with a width not negative,
// the two legs in the fill colour and the arc in black.
void Draw_Root_Fillet(int x, int y, int r, int corner, int fill, int width);
// A curved arrow in the current colour: the arc of radius r about (cx, cy)
// from start over sweep (degrees, counter-clockwise, 0 towards +x) drawn
// three times (also one pixel right and one up), a head 15 × 5 pixels 10
// degrees past its end (direction 0 or more) or its start (negative), and
// the label 8 pixels outside the arc's middle (pxBTxt flags 0x12).
void Draw_Moment_Arrow(int cx, int cy, int r, double start, double sweep, int direction, const char* text);
// A straight arrow of width 2 and the length centred on (x, y) along the
// angle, its 15 × 5 head at the end the direction selects (0 or more: the
// end along the angle); the angle is folded into -π/2..π/2 by steps of π,
// each step flipping the head to the other end.  The label stands 8 pixels
// beyond the head.  In the current colour.
void Draw_Centred_Arrow(int x, int y, int length, double angle, int direction, const char* text);

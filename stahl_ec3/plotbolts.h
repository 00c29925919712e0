// Print-list twins of the screen's bolt symbols, and the weld and radius
// labels of the print-list figures.  None has a caller in the module.
//
// Each twin draws the shape of its screen primitive (widgets/
// figureshapes.h: the same points, the same bolt proportions) in the units
// of the current graphic, unrounded; orientation codes are 0 towards +x, 1
// towards +y (down), 2 towards -x, 3 towards -y.  Colours are plot colour
// indices; a negative fill leaves the fill out.
#pragma once

// The end of a bolt beyond its nut (d wide over t, then a tip of 0.15 d
// cut at 45 degrees), filled with the pattern; its outline in the outline
// slot's colour, or in the fill colour when the flag is negative.
void Plot_Nut_Side(double x, double y, double d, double t, int orientation, int fill, int pattern, int flag);
// A hexagon head or nut from the side, w wide and k long from its bearing
// face at (x, y), with the edges of the hexagon's faces at a quarter of the
// width from the axis; edges with width code 1 in the line colour.
void Plot_Bolt_Head_Side(double x, double y, double w, double k, int orientation, int fill, int pattern,
                         int line);
// The same turned by angle + 3π/2.
void Plot_Bolt_Head_Rotated(double x, double y, double w, double k, double angle, int fill, int pattern,
                            int line);
// A bolt of shank diameter d from its head's bearing face at (x, y) through
// the clamped thickness grip, with washers of the thickness (none for 0),
// turned by the angle, or along an orientation code with its shank as a
// filled rectangle and its two long edges.
void Plot_Bolt_Side_View(double x, double y, double d, double grip, double washer, double angle, int fill,
                         int pattern, int line);
void Plot_Bolt_Side_View_Axis(double x, double y, double d, double grip, double washer, int orientation, int fill,
                              int pattern, int line);
// The slot of two half circles of radius r whose centres lie L apart,
// centred on (cx, cy), turned by the angle (degrees) when it exceeds 0.01;
// nothing when r < 0.1 or L < r.
void Plot_Slotted_Hole(double cx, double cy, double r, double L, double angle, int fill, int pattern, int width,
                       int line);
// A bolt in top view: washer circle and hexagon (each when its radius
// exceeds 0.1) filled with width-1 edges (with a hole the washer edged grey
// and the hexagon in the line colour, without one the reverse), then the
// hole circle dashed ("0.03 0.05") and solid lines again.  The grey slot
// replaces a negative line colour.
void Plot_Bolt_Top_View(double cx, double cy, double hole, double hexagon, double washer, int fill, int pattern,
                        int line);
// The same three shapes as outlines in the width and line colour.
void Plot_Bolt_Top_Outline(double cx, double cy, double hole, double hexagon, double washer, int width, int line);

// Weld symbol kinds.
enum { WELD_SYMBOL_SINGLE = 1, WELD_SYMBOL_DOUBLE = 2, WELD_SYMBOL_RADIUS = 3 };
// A fillet weld symbol at (x, y) along an orientation code, of size s (unit
// u = s/10): the width record (width code not negative) and solid lines, a
// reference line 5u long (6u for a value above 9.45), on it from 1u to 2.5u
// a right triangle 1.5u high on the upper side (kind 2 also one below),
// filled in the fill colour and edged in the line colour, and from 3u on
// the label "a%.0lf" with the throat ("r%.0lf" for kind 3) 0.2u above the
// line, in the outline slot's colour.
void Plot_Weld_Symbol(double x, double y, double s, int orientation, int kind, double value, int fill, int line,
                      int width);
void Plot_Single_Weld_Symbol(double x, double y, double s, int orientation, double value, int fill, int line,
                             int width);
void Plot_Double_Weld_Symbol(double x, double y, double s, int orientation, double value, int fill, int line,
                             int width);
// The label "r%.0lf" with the radius at (x, y), solid lines, in the outline
// slot's colour, its anchor by orientation code: 0 its left end, 1 its top,
// 2 its right end, 3 its bottom at the point (the label lies on that side).
// Nothing for a radius below 0.001.
void Plot_Radius_Label(double x, double y, double r, int orientation);

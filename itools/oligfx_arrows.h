// Force arrows of structural sketches in the print-list graphic: an arrow
// placed by its tip and direction, with or without a label, an arrow
// between two points, the moment symbol (an arc with an arrow head) and the
// vertical and horizontal point-load arrows.
//
// An arrow of shaft length g, head length h and head width w has, in its
// own frame with the tip at the origin pointing along +x: the head corners
// (-h, -w/2) and (-h, w/2), the tail (-g, 0), the head's base middle
// (-h, 0) and the label point (-g - w, 0).  Kinds: 0 open (three lines),
// 1 outlined head, 2 filled head (pattern 55, filled while fill patterns
// are on), any other none.  Angles are radians counter-clockwise from x;
// each call is one graphic group; labels are plain text.
#pragma once

void Draw_OLI_Arrow_At(double x, double y, double angle, double g, double h, double w, int kind);
// The label at the label point, aligned away from the arrow by its
// direction; written for every kind, also when empty.
void Draw_OLI_Labelled_Arrow(double x, double y, double angle, double g, double h, double w,
                             int kind, double text_height, const char* label);
// The tip at the first point, the tail at the second.
void Draw_OLI_Arrow_Between(double x1, double y1, double x2, double y2, double h, double w,
                            int kind);
// The arc about (x, y) of radius r from a1 to a2, and the labelled head
// whose base sits on the arc's end, pointing along its tangent.
void Draw_OLI_Moment_Arrow(double x, double y, double r, double a1, double a2, double h, double w,
                           int kind, double text_height, const char* label);
// A point load with its tip at (x, y) and its tail L away in y (or in x);
// L changes sign in a window whose y1 is not below its y2.  The head is
// 0.15 L long, the label 1.5 head lengths beyond the tail.
void Draw_OLI_Vertical_Load_Arrow(double x, double y, double length, const char* label);
void Draw_OLI_Horizontal_Load_Arrow(double x, double y, double length, const char* label);

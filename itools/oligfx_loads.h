// Distributed load symbols of structural sketches in the print-list
// graphic: a row of arrows between a member (the line p1-p2) and a load
// line at the load ordinate.
//
// The line and trapezoid loads draw filled arrows, hanging from the load
// line, and a label centred in a blank box inside the load band; they
// draw nothing on a vertical member (x1 = x2).  The four other loads draw
// open arrows (Draw_OLI_Arrow) without label and without a group of their
// own, in the four directions of a load on an inclined member.  Ordinates
// and coordinates are drawing units; labels are plain text.
#pragma once

// About one arrow per 0.2 cm on paper, at least three.
void Draw_OLI_Line_Load(double x1, double y1, double x2, double y2, double q, double text_height,
                        const char* label);
// About one arrow per 2 cm on paper, at least three, each in its own group;
// the ordinates change sign in a window whose y1 is not below its y2.
void Draw_OLI_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                             double text_height, const char* label);
// Along the member, one arrow per 300 units: arrows point forward for a
// positive ordinate; with q2 = 0 the row ends where the ordinate reaches 0.
void Draw_OLI_Tangential_Load(double x1, double y1, double x2, double y2, double q1, double q2);
// One arrow per 200 units, tails q away in -x, in +y and along the left
// normal of the member.
void Draw_OLI_Horizontal_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_OLI_Vertical_Load(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_OLI_Normal_Load(double x1, double y1, double x2, double y2, double q1, double q2);

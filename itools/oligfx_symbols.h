// Small standard symbols of structural drawings in the print-list graphic:
// the labelled axis cross, a labelled axis arrow, level marks, a triangle
// support and a hatched base.
//
// Each symbol is one group (" 30" ... " 31") of line (1), filled polygon
// (18, only while fill patterns are on), circle and text records, with its
// settings before its parts:
//    4 N        line-width code (axes 4, hatching 1)
//    6 W        line width in cm
//    20  K      fill pattern (axes 55, filled level triangle 64)
//    13 H       text height in cm
//    8 N        text setting: 6 before axis labels, 0 before the second
//               text of the level line
//    16 V       viewer setting written by the level line (0.05 size)
//    38 0   0   solid line
// Positions are in drawing units, sizes in cm on paper; level marks and
// supports turn to the window's x and y directions.
#pragma once

// Two arrows from (x, y) along the angle (radians) and at right angles to
// it, labelled at their tips; the labels are plain text.
void Draw_OLI_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                         double size, double angle);
// One arrow along the angle (radians) with its label beyond the tip and a
// short cross stroke at its root.
void Draw_OLI_Axis_Arrow(double x, double y, double size, double angle, const char* label);
// A triangle standing on its point at (x, y), a line of length x size cm
// and two texts (the level and a remark).
void Draw_OLI_Level_Line(double x, double y, double length, const char* first_text,
                         const char* second_text, int fill_pattern, double size);
void Draw_OLI_Level_Triangle(double x, double y, const char* text, int filled, double size);
// The filled level triangle with two bars below its point.
void Draw_OLI_Level_Triangle_Bars(double x, double y, const char* text, double size);
// A triangle support with its apex at (x, y), turned by minus the angle
// (degrees); base nonzero adds its base line, hinge nonzero a hinge circle.
void Draw_OLI_Support_Triangle(double x, double y, double angle, int fill_pattern, int hinge,
                               int base, double size);
// A base line with six hatch strokes, turned by minus the angle (degrees).
void Draw_OLI_Hatched_Base(double x, double y, double angle, double size);

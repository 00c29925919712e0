// Dimension lines of the print-list graphic: the line between two measured
// points extended beyond both, extension lines, oblique ticks or dots at
// the ends, and the measured value along the line.
//
// One dimension is one group (" 30" ... " 31") of these records:
//    4 1                    line width
//    38 0   0               solid line
//    1  ...                 the dimension line, the extension lines and the
//                           ticks (or 20, 18 and 1 records of the dots)
//    13 H                   text height 2.1 h (cm)
//    8 6                    text setting before dimension labels
//    14 DEGREES 0, 10 ... 210 «VALUE»     the value, centred on its point
//    13 H2, 14 DEGREES 0, 3 X Y «SECOND»  when there is a second text: a
//                           small digit (tenths, or "5" for a half) after
//                           the value, at 0.75 of its height
// h is the text size in cm on paper; lengths on paper are divided by the
// scales to get drawing units.
#pragma once

// Flags of Set_OLI_Dimension_Ends.
enum {
  OLI_DIM_NO_FIRST_END = 1,   // no extension line and no end mark at the first point
  OLI_DIM_NO_SECOND_END = 2,  // none at the second point
  OLI_DIM_DOTS = 8,           // filled dots of 0.075 cm instead of ticks
  OLI_DIM_WHOLE = 16,         // scaled: whole numbers from 100 on; metres for every length
};

void Set_OLI_Dimension_Ends(int flags);
void Enable_OLI_Dimension_Text_Alternation(void);
void Disable_OLI_Dimension_Text_Alternation(void);

// The core: returns 0, or the raise level 2.0 or 3.2 when the text did not
// fit (minimum length above the length) and was raised above the line.
// side -1 puts the text before the first point, 1 after the second.
double Draw_OLI_Dimension_Line(double x1, double y1, double x2, double y2, double h,
                               const char* text, const char* second_text, double minimum_length,
                               int side);
// The length to 0.1: whole units, tenths as the second text.  side -2 or 2:
// outside (before or after) when the text is wider than the length.
double Draw_OLI_Dimension(double x1, double y1, double x2, double y2, double h, int side);
// Draw_OLI_Dimension on the line moved by distance to the left.
void Draw_OLI_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                               double h, int side);
// The length divided by factor, in halves ("5" as the second text); a
// negative factor shows tenths.  A factor of magnitude below 0.00001 draws
// nothing.
double Draw_OLI_Dimension_Scaled(int side, double x1, double y1, double x2, double y2, double h,
                                 double factor);
double Draw_OLI_Dimension_If_Factor(double x1, double y1, double x2, double y2, double h,
                                    double factor, int side);
// The length in metres: cm below 1 m ("42" with "5"), else metres with two
// decimals ("2.30"); nothing below 0.01 m.
double Draw_OLI_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
// The n points projected on the line (ax, ay)-(bx, by), sorted along it,
// dimensioned in metres between neighbours.
void Draw_OLI_Chain_Dimension(int n, const double x[], const double y[], double ax, double ay,
                              double bx, double by, double h);

// Annotation marks of the print-list graphic: a double-arrow line with its
// texts, the position mark of a reinforcement layer, a section-cut line with
// its viewing arrows and letters, and bold text.
//
// Coordinates are drawing units; sizes meant on paper are divided by the
// graphic's scales (0.35 / larger scale is 0.35 cm on paper).  The first
// three are one graphic group each (" 30" ... " 31"); texts are plain text.
#pragma once

// Arrow heads at both points; the upper text on the left of the direction,
// the middle text on the other side, or in a gap of the line when the
// upper text is empty.
void Draw_OLI_Double_Arrow_Line(double x1, double y1, double x2, double y2, const char* upper_text,
                                const char* middle_text);
// The bar line t cm beyond both points with cross strokes and ticks, the
// area, the diameter and spacing (behind the diameter sign), the cover and
// the grade name with the position number (when at least 1).  t is the
// mark's size unit in cm on paper; grade 0 .. 2, diameter index 0 .. 11.
// Points closer than 5 units, or an index out of its range, draw nothing.
void Draw_OLI_Rebar_Mark(double x1, double y1, double x2, double y2, double t, int grade,
                         double diameter_index, double spacing, double area, double c_value,
                         double v_value, int position_number);
// A dash-dot cut line with end strokes of length 2d, viewing arrows and
// letters; a null letter leaves out that end.
void Draw_OLI_Section_Cut(double x1, double y1, double x2, double y2, double d,
                          const char* first_letter, const char* second_letter);
// The text four times, 0.01 cm apart, inside one plot group.  Returns 0
// (write failures are reported by Close_Plot_File).
int Draw_OLI_Bold_Text(double x, double y, const char* text);

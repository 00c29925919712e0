// Leader texts of the print-list graphic: a leader line from a point to an
// underline that carries a text, plain or with a small flag triangle.
//
// The text is formatted printf-style (at most 255 characters) and reaches
// the print list as plain text; its trailing blanks are cut.  The underline
// runs from p2 to the right; the leader ends at p2, or at the underline's
// far end when that is nearer to p1.  h is the text height in cm on paper;
// one graphic group each.
#pragma once

// The underline is (n + 1) h long on paper for n characters; the text
// left-aligned after p2, or right-aligned before the far end when the
// leader goes there.  No text height record.
void Draw_OLI_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                          ...) __attribute__((format(printf, 6, 7)));
// The text height written, an underline (n + 2) 0.82 h long, the text
// always left-aligned after p2, and for kind 0 a flag triangle of side h
// behind the text.
void Draw_OLI_Flagged_Leader_Text(double x1, double y1, double x2, double y2, int kind, double h,
                                  const char* format, ...) __attribute__((format(printf, 7, 8)));

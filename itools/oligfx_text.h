// Texts of the print-list graphic, and the small figures made of a text:
// a text in a framed box, a number in a box, a text in a circle.
//
// Records (coordinates in cm on paper; texts framed by « » and written as
// they are, code page 850 with the print-list escapes):
//    2 X Y «TEXT»                  a text, plain placement (not turned)
//    3 X Y «TEXT»                  a text along the text angle (turned)
//    9 X1 Y1 X2 Y2 CODE «TEXT»     an aligned text; the same point twice
//    10 X1 Y1 X2 Y2 CODE «TEXT»    as 9, along the text angle (turned)
//    14 DEGREES 0                  text angle less the drawing rotation,
//                                  in degrees; precedes every 3 and 10
//    13 H                          text height in cm (boxed texts)
//    4 N                           line-width code (framed and circled
//                                  texts write 2)
// CODE is 0xC0 plus a vertical bit (0x08 bottom, 0x10 middle, 0x20 top at
// the point), a horizontal bit (1 left end, 2 centre, 4 right end at the
// point) and 0x100 for a text turned by 90 degrees: 201 .. 228, 466.
// With a plot file open every text also goes to the plot as a "-text"
// entity.  Texts never widen the drawing extent.
//
// The aligned calls are printf-style and cut their text to 254 characters;
// a label is passed as "%s" with the label, never as the format.
#pragma once

enum { OLI_TEXT_SIZE = 255 };  // buffer of the printf-style calls

// Alignment arguments: vertical 0 bottom, 4 middle, 2 (or any other) top at
// the point; horizontal 3 (or any other) left end, 4 centre, 1 right end.
int OLI_Text_Code(int vertical, int horizontal);
int OLI_Plot_Anchor(int vertical, int horizontal);

void Draw_OLI_Text(double x, double y, const char* text);
void Draw_OLI_Text_Angled(double x, double y, const char* text);
void Draw_OLI_Text_Rotated(double x, double y, const char* text);
void Draw_OLI_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                   const char* format, ...) __attribute__((format(printf, 5, 6)));
void Draw_OLI_Text_Aligned(double x, double y, int vertical, int horizontal, const char* format,
                           ...) __attribute__((format(printf, 5, 6)));
void Draw_OLI_Text_Centred(double x, double y, const char* text);
void Draw_OLI_Text_Right(double x, double y, const char* text);
void Draw_OLI_Text_Top_Centred(double x, double y, const char* text);
void Draw_OLI_Text_Bottom_Centred(double x, double y, const char* text);
void Draw_OLI_Text_Vertical(double x, double y, const char* text);

// A group: fill pattern 0, the filled box, its outline and the text centred
// at (x, y).  Half height 0.8 height / scale; half width that times the
// text length (times 0.8 for texts of two characters and more).
void Draw_OLI_Framed_Text(const char* text, double x, double y, double height, double scale);
// Record 13 with the height, then the framed text at the y scale.
void Draw_OLI_Boxed_Text(double x, double y, double height, const char* text);
void Draw_OLI_Boxed_Number(double x, double y, double height, int n);
// Record 4 with 2, then the framed text.
void Draw_OLI_Framed_Text_Thick(double x, double y, double height, double scale,
                                const char* text);
// A group: solid line, fill pattern 0, width code 2, a filled circle, its
// outline and the text.  Diameter: text length x height / scale x 1.52,
// times 1.5 for texts of at most one character.
void Draw_OLI_Circled_Text(double x, double y, double height, double scale, const char* text);
void Draw_OLI_Numbered_Circle(double x, double y, double height, double scale, int n);

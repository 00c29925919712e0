// Texts of the print-list graphic with their plot entities; framed, boxed
// and circled texts.
#include "itools/oligfx_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "itools/ioliplot.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"

static const double kDegrees = 180.0 / M_PI;

// Middle-centre gives 0xC0 + 0x10 + 2 = 210, bottom-left 0xC0 + 0x08 + 1 = 201, top-right 0xC0 +
// 0x20 + 4 = 228; a vertical other than 0 or 4 counts as top, a horizontal other than 1 or 4 as
// left.
int OLI_Text_Code(int vertical, int horizontal) {
  const int v = vertical == 0 ? 0x08 : vertical == 4 ? 0x10 : 0x20;
  const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
  return 0xC0 + v + h;
}

int OLI_Plot_Anchor(int vertical, int horizontal) {
  // Rows bottom 0, middle 1, top 2 and columns left 1, centre 2, right 3 give 3 row + column:
  // middle-right 6, top-left 7. Any value outside these lists, including a horizontal other than
  // 3, 4 or 1, gives the centre anchor 5.
  const int row = vertical == 0 ? 0 : vertical == 4 ? 1 : vertical == 2 ? 2 : -1;
  const int column = horizontal == 3 ? 1 : horizontal == 4 ? 2 : horizontal == 1 ? 3 : -1;
  return row < 0 || column < 0 ? 5 : 3 * row + column;
}

// A null text is written as the empty text, so records and strlen never see a null pointer.
static const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

// Record 14: the text angle less the drawing rotation, in degrees.
// Adding 0 turns a negative zero (an angle of 0 times the angle sign -1)
// into 0, so that no "-0.000000" reaches a file.
static void Write_Text_Angle_Record(void) {
  Write_OLI_Graphic_Record(" 14 %lf 0\n",
                           (OLI_Graphic.text_angle - OLI_Graphic.rotation) * kDegrees + 0.0);
}

static double Plot_Text_Angle(void) {
  // The plot angle adds the rotation where record 14 subtracts it; + 0.0 turns a negative zero
  // into 0 as in the record.
  return (OLI_Graphic.rotation + OLI_Graphic.text_angle) * kDegrees + 0.0;
}

// Record 9 (or 10 along the text angle) at a point already in cm.
static void Write_Aligned_Record(int code_record, double px, double py, int code, const char* text) {
  // The aligned records give the anchor point twice, as start and end.
  Write_OLI_Graphic_Record(" %d %lf %lf %lf %lf %d «%s»\n"_cp, code_record, px, py, px, py, code,
                           text);
}

// An unturned text: print list at the scaled point, plot at the point with
// the y mirror.  upright < 0: the plot angle follows the text angle.
static void Text_Unturned(double x, double y, int code, int anchor, int upright, const char* text) {
  text = Text_Or_Empty(text);
  // The print list gets the point only scaled, not turned by the rotation; the plot gets drawing
  // units with only the y mirror applied.
  Write_Aligned_Record(9, x * OLI_Graphic.x_scale, y * OLI_Graphic.y_scale, code, text);
  if (!Is_Plot_File_Open()) return;
  // upright < 0 lets the plot angle follow the text angle; 0 or 90 fixes it whatever the current
  // text angle.
  if (upright < 0)
    Write_Plot_Text(x, OLI_Plot_Y(y), anchor, Plot_Text_Angle(), text);
  else
    Write_Plot_Text_Upright(x, OLI_Plot_Y(y), anchor, upright, text);
}

// A turned text along the text angle: record 14, then record 10.
static void Text_Turned(double x, double y, int code, int anchor, const char* text) {
  text = Text_Or_Empty(text);
  double px, py;
  // The point is turned by the rotation and scaled to cm; record 14 always precedes record 10 so
  // the turned text takes the current angle.
  OLI_Graphic_Position(x, y, &px, &py);
  Write_Text_Angle_Record();
  Write_Aligned_Record(10, px, py, code, text);
  if (!Is_Plot_File_Open()) return;
  OLI_Plot_Position(x, y, &px, &py);
  Write_Plot_Text(px, py, anchor, Plot_Text_Angle(), text);
}

void Draw_OLI_Text(double x, double y, const char* text) {
  text = Text_Or_Empty(text);
  Write_OLI_Graphic_Record(" 2 %lf %lf «%s»\n"_cp, x * OLI_Graphic.x_scale,
                           y * OLI_Graphic.y_scale, text);
  // Anchor 7 is what OLI_Plot_Anchor gives for top and left end.
  Write_Plot_Text_Upright(x, OLI_Plot_Y(y), 7, 0, text);
}

void Draw_OLI_Text_Angled(double x, double y, const char* text) {
  text = Text_Or_Empty(text);
  double px, py;
  OLI_Graphic_Position(x, y, &px, &py);
  Write_Text_Angle_Record();
  // Record 3 follows its record 14 like record 10; the plot text keeps anchor 7 but turns with the
  // plot angle.
  Write_OLI_Graphic_Record(" 3 %lf %lf «%s»\n"_cp, px, py, text);
  if (!Is_Plot_File_Open()) return;
  OLI_Plot_Position(x, y, &px, &py);
  Write_Plot_Text(px, py, 7, Plot_Text_Angle(), text);
}

void Draw_OLI_Text_Rotated(double x, double y, const char* text) {
  // 210 and 5 are the code and anchor of middle-centre, OLI_Text_Code(4, 4) and OLI_Plot_Anchor(4,
  // 4).
  Text_Turned(x, y, 210, 5, text);
}

void Draw_OLI_Text_Rotated_Aligned(double x, double y, int vertical, int horizontal,
                                   const char* format, ...) {
  // The buffer starts empty, so a null format draws an empty text.
  char text[OLI_TEXT_SIZE] = "";
  va_list ap;
  va_start(ap, format);
  if (format) std::vsnprintf(text, sizeof text, format, ap);  // cut at 254 characters
  va_end(ap);
  Text_Turned(x, y, OLI_Text_Code(vertical, horizontal), OLI_Plot_Anchor(vertical, horizontal),
              text);
}

void Draw_OLI_Text_Aligned(double x, double y, int vertical, int horizontal, const char* format,
                           ...) {
  char text[OLI_TEXT_SIZE] = "";
  va_list ap;
  va_start(ap, format);
  if (format) std::vsnprintf(text, sizeof text, format, ap);  // cut at 254 characters
  va_end(ap);
  Text_Unturned(x, y, OLI_Text_Code(vertical, horizontal), OLI_Plot_Anchor(vertical, horizontal),
                -1, text);
}

void Draw_OLI_Text_Centred(double x, double y, const char* text) {
  // Upright 0 keeps the plot text level even while a text angle is set.
  Text_Unturned(x, y, 210, 5, 0, text);
}

void Draw_OLI_Text_Right(double x, double y, const char* text) {
  Text_Unturned(x, y, 212, 6, 0, text);
}

void Draw_OLI_Text_Top_Centred(double x, double y, const char* text) {
  Text_Unturned(x, y, 226, 8, 0, text);
}

void Draw_OLI_Text_Bottom_Centred(double x, double y, const char* text) {
  Text_Unturned(x, y, 202, 2, 0, text);
}

void Draw_OLI_Text_Vertical(double x, double y, const char* text) {
  // 0x100 marks the print-list text as turned by 90 degrees (code 466), and the plot text stands
  // at 90 degrees.
  Text_Unturned(x, y, 0x100 + 210, 5, 90, text);
}

/* ---- framed and circled texts ---- */

void Draw_OLI_Framed_Text(const char* text, double x, double y, double height, double scale) {
  text = Text_Or_Empty(text);
  const double length = static_cast<double>(std::strlen(text));
  // e is half the box height in drawing units; the half width is 0.8 e per character from two
  // characters on, e for one, 0 for the empty text. Height 0.3 at scale 0.5 gives e = 0.48 and for
  // "12" a half width of 0.768.
  const double e = 0.8 * height / scale;
  const double half = length <= 1.0 ? e * length : e * 0.8 * length;
  const double x1 = x - half, y1 = y - e, x2 = x + half, y2 = y + e;
  Begin_OLI_Graphic_Group();
  Set_OLI_Fill_Pattern(0);
  // Filled first, then outlined, then the text, so the text lies on top of the fill.
  Fill_OLI_Rectangle(x1, y1, x2, y2);
  Draw_OLI_Line(x1, y1, x1, y2);  // up the left side, across the top, down, back
  Draw_OLI_Line(x1, y2, x2, y2);
  Draw_OLI_Line(x2, y2, x2, y1);
  Draw_OLI_Line(x2, y1, x1, y1);
  Draw_OLI_Text_Rotated(x, y, text);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Boxed_Text(double x, double y, double height, const char* text) {
  // The height record also sets the height of the text that follows.
  Write_OLI_Graphic_Record(" 13 %lf\n", height);
  Draw_OLI_Framed_Text(text, x, y, height, OLI_Graphic.y_scale);
}

void Draw_OLI_Boxed_Number(double x, double y, double height, int n) {
  char text[16];
  // 16 characters hold any int with its sign.
  std::snprintf(text, sizeof text, "%d", n);
  Draw_OLI_Boxed_Text(x, y, height, text);
}

void Draw_OLI_Framed_Text_Thick(double x, double y, double height, double scale,
                                const char* text) {
  // The width code is written before the framed text's group opens.
  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Draw_OLI_Framed_Text(text, x, y, height, scale);
}

void Draw_OLI_Circled_Text(double x, double y, double height, double scale, const char* text) {
  text = Text_Or_Empty(text);
  const size_t length = std::strlen(text);
  double d = static_cast<double>(length) * (height / scale) * 1.52;
  // A single "7" at height 0.25 and scale 0.5 gives 1 x 0.5 x 1.52 = 0.76, times 1.5 = 1.14; the
  // empty text gives 0.
  if (length <= 1) d *= 1.5;
  Begin_OLI_Graphic_Group();
  Set_OLI_Dash_Style(0);
  Set_OLI_Fill_Pattern(0);
  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Fill_OLI_Circle(x, y, d);
  Draw_OLI_Arc(x, y, d, 0.0, 360.0);
  Draw_OLI_Text_Rotated(x, y, text);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Numbered_Circle(double x, double y, double height, double scale, int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  Draw_OLI_Circled_Text(x, y, height, scale, text);
}

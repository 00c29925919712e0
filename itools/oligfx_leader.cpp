// Leader texts: leader line, underline, text and the flag triangle.
#include "itools/oligfx_leader.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "itools/ioliplot.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/strops.h"

enum { LEADER_TEXT_SIZE = 256 };  // 255 characters and the terminator

// Both leader texts; kind only for the flagged one (0: with the flag).
static void Draw_Leader(double x1, double y1, double x2, double y2, double h, bool flagged,
                        int kind, const char* format, va_list ap) {
  // Starting empty means a null format gives an empty text, with an underline still 1 (plain) or 2
  // (flagged) units long.
  char text[LEADER_TEXT_SIZE] = "";
  if (format) std::vsnprintf(text, sizeof text, format, ap);
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  Set_OLI_Dash_Style(0);
  if (flagged) Write_OLI_Graphic_Record(" 13 %lf\n", h);
  // Trailing blanks are cut before n sets the underline length, and the text is ended there.
  const int n = Trimmed_Length(text);
  text[n] = '\0';
  const double unit = h / OLI_Graphic.y_scale;  // h on paper
  // For "AB" at h = 0.3 the plain underline is 3 x 0.3 = 0.9 cm on paper and the flagged one is 4
  // x 0.82 x 0.3 = 0.984 cm.
  const double length = flagged ? (n + 2) * 0.82 * unit : (n + 1) * unit;
  const double rx = x2 + length;
  if (Is_Plot_File_Open()) {
    Set_Plot_Linetype(0);
    Set_Plot_Pen(0);
    Set_Plot_Filling(5);
    Set_Plot_Font(4);
  }
  // The leader goes to the underline's far end when that is nearer.
  const bool far = std::hypot(x2 - x1, y2 - y1) > std::hypot(rx - x1, y2 - y1);
  Draw_OLI_Line(x1, y1, far ? rx : x2, y2);
  Draw_OLI_Line(x2, y2, rx, y2);
  // With y_down the window's y axis grows downwards, so unit is negated to keep the text and the
  // flag above the underline on paper.
  const double up = OLI_Graphic.y_down ? -unit : unit;  // upwards on paper
  const double yt = y2 + 0.2 * up;
  if (!flagged) {
    if (far)
      Draw_OLI_Text_Rotated_Aligned(rx - 0.6 * unit, yt, 2, 1, "%s", text);
    else
      Draw_OLI_Text_Rotated_Aligned(x2 + 0.6 * unit, yt, 2, 3, "%s", text);
    End_OLI_Graphic_Group();
    return;
  }
  Draw_OLI_Text_Rotated_Aligned(x2 + 0.1 * unit, yt, 2, 3, "%s", text);
  Set_OLI_Fill_Pattern(1);
  if (kind == 0) {
    // The flag starts 0.96 n units after p2. It is filled first, then outlined at line width 2,
    // with its right angle at t1 and its sides one unit long.
    const double t1 = x2 + 0.96 * n * unit;
    const double tx[3] = {t1, t1 + unit, t1}, ty[3] = {yt, yt, yt + up};
    if (Is_Plot_File_Open()) Set_Plot_Filling(0);
    Fill_OLI_Polygon(3, tx, ty);
    Write_OLI_Graphic_Record(" 4 %d\n", 2);
    Draw_OLI_Line(tx[0], ty[0], tx[1], ty[1]);
    Draw_OLI_Line(tx[1], ty[1], tx[2], ty[2]);
    Draw_OLI_Line(tx[0], ty[0], tx[2], ty[2]);
  }
  End_OLI_Graphic_Group();
}

void Draw_OLI_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                          ...) {
  va_list ap;
  va_start(ap, format);
  Draw_Leader(x1, y1, x2, y2, h, false, 0, format, ap);
  va_end(ap);
}

void Draw_OLI_Flagged_Leader_Text(double x1, double y1, double x2, double y2, int kind, double h,
                                  const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  Draw_Leader(x1, y1, x2, y2, h, true, kind, format, ap);
  va_end(ap);
}

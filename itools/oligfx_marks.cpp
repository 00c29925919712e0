// Annotation marks of the print-list graphic: double-arrow lines, rebar
// position marks, section cuts and bold text.
#include "itools/oligfx_marks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "itools/ioliplot.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/transforms.h"

static const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

void Draw_OLI_Double_Arrow_Line(double x1, double y1, double x2, double y2, const char* upper_text,
                                const char* middle_text) {
  // Null texts become empty here, so the strlen and the first-character tests below need no null
  // checks of their own.
  upper_text = Text_Or_Empty(upper_text);
  middle_text = Text_Or_Empty(middle_text);
  const double larger = OLI_Graphic.larger_scale, sy = OLI_Graphic.y_scale;
  const double theta = Calc_Line_Angle(x1, y1, x2, y2);
  const double c = std::cos(theta), s = std::sin(theta);
  Begin_OLI_Graphic_Group();
  // Record 6 sets the line width, as it does after each group begin in the point symbols.
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.017);
  // Without an upper text the middle text sits in a gap of the line.
  const double g =
      upper_text[0] ? 0.0 : static_cast<double>(std::strlen(middle_text)) * 0.0625 / larger;
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  // The line is drawn as two halves that stop g short of the midpoint along the direction; when g
  // is 0 they meet. For example, a four-character middle text at larger scale 1 gives g = 0.25, so
  // the gap is 0.5 units long.
  Draw_OLI_Line(x1, y1, mx - g * c, my - g * s);
  Draw_OLI_Line(mx + g * c, my + g * s, x2, y2);
  // Each head is two strokes 0.35 cm long on paper, at pi/10 on either side of the line. The
  // offsets are added at the first point and subtracted at the second, so both heads point
  // outward.
  const double k = 0.35 / larger, spread = M_PI / 10.0;
  const double c1 = k * std::cos(theta + spread), s1 = k * std::sin(theta + spread);
  const double c2 = k * std::cos(theta - spread), s2 = k * std::sin(theta - spread);
  Draw_OLI_Line(x1 + c1, y1 + s1, x1, y1);
  Draw_OLI_Line(x1 + c2, y1 + s2, x1, y1);
  Draw_OLI_Line(x2 - c1, y2 - s1, x2, y2);
  Draw_OLI_Line(x2 - c2, y2 - s2, x2, y2);
  Set_OLI_Text_Angle(theta);
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.25);
  const double nx = -s * 0.2 / sy, ny = c * 0.2 / sy;  // 0.2 cm to the left of the line
  Draw_OLI_Text_Rotated(mx + nx, my + ny, upper_text);
  // With an upper text, the middle text goes the same distance to the other side of the line;
  // without one, it is centred in the gap.
  if (upper_text[0])
    Draw_OLI_Text_Rotated(mx - nx, my - ny, middle_text);
  else
    Draw_OLI_Text_Rotated(mx, my, middle_text);
  End_OLI_Graphic_Group();
}

/* ---- rebar position mark ---- */

// Reinforcing steel grades of DIN 488 and the bar diameters (mm) by index;
// there is no 10.
static const char Rebar_Grades[3][14] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
// Indices 10 and 11 give a diameter of 0, which is then printed as 0.
static const int Rebar_Diameters[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};

void Draw_OLI_Rebar_Mark(double x1, double y1, double x2, double y2, double t, int grade,
                         double diameter_index, double spacing, double area, double c_value,
                         double v_value, int position_number) {
  if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 25.0) return;
  // The 0.0001 lifts an index such as 2.99999 from arithmetic up to 3 before truncation. Testing
  // the lifted value keeps the table access within 0 .. 11, and a NaN index fails the comparison.
  const double index = diameter_index + 0.0001;
  if (grade < 0 || grade > 2 || !(index >= 0.0 && index < 12.0)) return;
  const int diameter = Rebar_Diameters[static_cast<int>(index)];
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  const double theta = Calc_Line_Angle(x1, y1, x2, y2);
  // Offsets of t cm along the bar are divided by each scale into drawing units, so the bar line
  // reaches t cm on paper past both points.
  const double c = t * std::cos(theta), s = t * std::sin(theta);
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  Set_OLI_Dash_Style(0);
  Draw_OLI_Line(x1 - c / sx, y1 - s / sy, x2 + c / sx, y2 + s / sy);
  const double px[2] = {x1, x2}, py[2] = {y1, y2};
  // The cross strokes stand square to the bar, 6t on its left and 4.4t on its right.
  for (int i = 0; i < 2; ++i)
    Draw_OLI_Line(px[i] - 6.0 * s / sx, py[i] + 6.0 * c / sy, px[i] + 4.4 * s / sx,
                  py[i] - 4.4 * c / sy);
  // The ticks lie at 45 degrees to the bar.
  const double u = 1.5 * 0.5656854249492381 * t * std::cos(theta + M_PI / 4.0) / sx;
  const double v = 1.5 * 0.5656854249492381 * t * std::sin(theta + M_PI / 4.0) / sy;
  for (int i = 0; i < 2; ++i) Draw_OLI_Line(px[i] - u, py[i] - v, px[i] + u, py[i] + v);

  Set_OLI_Text_Angle(theta);
  Write_OLI_Graphic_Record(" 13 %lf\n", 2.1 * t);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
  const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
  // nx, ny is one t to the left of the bar. The texts sit at +1.6 (area), +4.8 (diameter), -1.6
  // (cover) and -4.0 (grade) times this offset.
  const double nx = -std::sin(theta) * t / sy, ny = std::cos(theta) * t / sy;
  char text[OLI_TEXT_SIZE];

  std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
  Draw_OLI_Text_Rotated(mx + 1.6 * nx, my + 1.6 * ny, text);

  // The diameter sign is a symbol drawing placed in front of the numbers.
  const double tx = mx + 4.8 * nx, ty = my + 4.8 * ny;
  double paper_x, paper_y;
  // Record 27 takes a paper position, so the drawing point is converted first and the sign is
  // moved 8.48t left and 1.3t up. The three leading blanks of the next text leave room for the
  // sign.
  OLI_Graphic_Position(tx, ty, &paper_x, &paper_y);
  Write_OLI_Graphic_Record(" 27 %.1f %.1f %%FONT%%\\%s\n", paper_x - 8.48 * t, paper_y + 1.3 * t,
                           "DURCHM.OCM");
  std::snprintf(text, sizeof text, "   %d/%4.1f", diameter, spacing);
  Draw_OLI_Text_Rotated(tx, ty, text);

  Write_OLI_Graphic_Record(" 13 %lf\n", 1.8 * t);
  // The cover is given in metres and printed in whole centimetres: a c_value of 0.03 prints as
  // "C=3cm".
  std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", c_value * 100.0, v_value);
  Draw_OLI_Text_Rotated(mx - 1.6 * nx, my - 1.6 * ny, text);

  if (position_number >= 1)
    std::snprintf(text, sizeof text, "%s Nr. %i", Rebar_Grades[grade], position_number);
  else
    std::snprintf(text, sizeof text, "%s", Rebar_Grades[grade]);
  Draw_OLI_Text_Rotated(mx - 4.0 * nx, my - 4.0 * ny, text);
  End_OLI_Graphic_Group();
}

/* ---- section cut ---- */

void Draw_OLI_Section_Cut(double x1, double y1, double x2, double y2, double d,
                          const char* first_letter, const char* second_letter) {
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  const double theta = Calc_Line_Angle(x1, y1, x2, y2);
  const double s = std::sin(theta), c = std::cos(theta);
  // The stroke ends: A before the first point, B after the second.
  const double px[2] = {x1 - 2.0 * d * s / sx, x2 - 2.0 * d * s / sx};
  const double py[2] = {y1 + 2.0 * d * c / sy, y2 + 2.0 * d * c / sy};
  // A null letter leaves out that end's stroke, arrow and letter. An empty letter keeps the stroke
  // and the arrow and skips only the text.
  const char* letters[2] = {first_letter, second_letter};
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.025);
  Write_OLI_Graphic_Record(" 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
  if (letters[0]) Draw_OLI_Line(px[0], py[0], x1, y1);
  Draw_OLI_Line(x1, y1, x2, y2);
  if (letters[1]) Draw_OLI_Line(x2, y2, px[1], py[1]);

  // For a positive d the arrow tips sit at the strokes' ends.
  double a = 0.26 / OLI_Graphic.larger_scale;
  // The two base corners lie a from the tip at 60 and 120 degrees to the line, which makes an
  // equilateral triangle 0.26 cm on paper. Negating a moves them back toward the cut line.
  if (d > 0.0) a = -a;
  Set_OLI_Fill_Pattern(64);
  Set_OLI_Dash_Style(0);
  for (int i = 0; i < 2; ++i) {
    if (!letters[i]) continue;
    const double tx[3] = {px[i], px[i] + a * std::cos(theta + 2.0 * M_PI / 3.0),
                          px[i] + a * std::cos(theta + M_PI / 3.0)};
    const double ty[3] = {py[i], py[i] + a * std::sin(theta + 2.0 * M_PI / 3.0),
                          py[i] + a * std::sin(theta + M_PI / 3.0)};
    Fill_OLI_Polygon(3, tx, ty);
  }
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.25);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
  for (int i = 0; i < 2; ++i) {
    if (!letters[i] || !letters[i][0]) continue;
    // The letter sits further out when the text is longer, on the stroke's side. A one-letter text
    // gives e = 1.5 × 0.0926 ≈ 0.139 cm on paper, divided by the x scale.
    double e = (static_cast<double>(std::strlen(letters[i])) + 0.5) * 0.09259259259259259 / sx;
    if (d < 0.0) e = -e;
    Draw_OLI_Text_Rotated(px[i] - e * s, py[i] + e * c, letters[i]);
  }
  End_OLI_Graphic_Group();
}

/* ---- bold text ---- */

int Draw_OLI_Bold_Text(double x, double y, const char* text) {
  const double dx = 0.01 / OLI_Graphic.x_scale, dy = 0.01 / OLI_Graphic.y_scale;
  // The plot group keeps the four copies together in the plot file. The copies at the corners of a
  // 0.01 cm square thicken the strokes.
  Write_Plot_Group_Open();
  Draw_OLI_Text(x, y, text);
  Draw_OLI_Text(x + dx, y, text);
  Draw_OLI_Text(x, y + dy, text);
  Draw_OLI_Text(x + dx, y + dy, text);
  Write_Plot_Group_Close();
  return 0;
}

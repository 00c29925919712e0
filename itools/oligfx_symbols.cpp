// Axis crosses, axis arrows, level marks, supports and hatched bases of the
// print-list graphic.
#include "itools/oligfx_symbols.h"

#include <cmath>

#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/rounding.h"
#include "itools/transforms.h"

// Line width 4, solid, fill pattern 55, the text height and text setting 6:
// the settings of both axis symbols.
static void Begin_Axis_Symbol(double text_height) {
  // Opens the group that the caller closes with End_OLI_Graphic_Group, so both axis symbols write
  // their settings inside their own group and must end with that call.
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 4 %d\n", 4);
  Set_OLI_Dash_Style(0);
  Set_OLI_Fill_Pattern(55);
  Write_OLI_Graphic_Record(" 13 %lf\n", text_height);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
}

static void Fill_Arrowhead(const double x[3], const double y[3]) {
  // With fill patterns off the head is left out and only the shaft is drawn; the shaft stops at l
  // - p / 2, half way into the head, so a filled head covers its end.
  if (OLI_Graphic.fill_patterns) Fill_OLI_Triangle(x, y);
}

void Draw_OLI_Axis_Cross(double x, double y, const char* first_label, const char* second_label,
                         double size, double angle) {
  // Sizes above 0.75 cm get a quarter of the size as text height, smaller ones keep 0.1875, the
  // quarter of 0.75: size 1 gives 0.25, size 0.5 still 0.1875.
  Begin_Axis_Symbol(size > 0.75 ? 0.25 * size : 0.1875);
  // The arrow length is size cm on paper measured with the larger scale, and p, the head length,
  // is a fifth of it; size 1 at larger scale 0.5 gives l = 2 units and p = 0.4.
  const double l = size / OLI_Graphic.larger_scale, p = 0.2 * l;
  // Per axis: shaft start, shaft end, the three head corners, the label.
  double ax[6] = {0.0, l - p / 2.0, l, l - p, l - p, l};
  // The first label stands 1.5 p to the negative local y side of the first tip, the second 1.5 p
  // to the negative local x side of the second tip, so both sit beside their arrows rather than on
  // them.
  double ay[6] = {0.0, 0.0, 0.0, p / 2.0, -p / 2.0, -1.5 * p};
  double bx[6] = {0.0, 0.0, 0.0, -p / 2.0, p / 2.0, -1.5 * p};
  double by[6] = {0.0, l - p / 2.0, l, l - p, l - p, l};
  // Both arrows are built with (x, y) as local origin and brought into the drawing with the same
  // angle, which keeps them at right angles after the turn.
  Transform_Points_To_Global(ax, ay, 6, x, y, angle, 1.0);
  Transform_Points_To_Global(bx, by, 6, x, y, angle, 1.0);
  Draw_OLI_Line(ax[0], ay[0], ax[1], ay[1]);
  // ax + 2 hands the tip and the two back corners (indexes 2 to 4) to the fill.
  Fill_Arrowhead(ax + 2, ay + 2);
  Draw_OLI_Text_Centred(ax[5], ay[5], first_label);
  Draw_OLI_Line(bx[0], by[0], bx[1], by[1]);
  Fill_Arrowhead(bx + 2, by + 2);
  Draw_OLI_Text_Centred(bx[5], by[5], second_label);
  End_OLI_Graphic_Group();
}

static bool Is_Angle(double angle, double target) {
  // Rounding the difference to four decimals lets an angle computed from π match the quarter turn:
  // 1.570796 against π/2 differs by about 3e-7 and counts as equal.
  return Round_To_Decimals(angle - target, 4) == 0.0;
}

void Draw_OLI_Axis_Arrow(double x, double y, double size, double angle, const char* label) {
  Begin_Axis_Symbol(0.25 * size);
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  const double px = 0.2 * size / sx, py = 0.2 * size / sy;
  // Along x the length uses the x scale and along y the y scale, so the arrow is exactly size cm
  // on paper; any other angle keeps the larger scale. 0 and π are tested exactly, the quarter
  // turns with Is_Angle.
  double l = size / OLI_Graphic.larger_scale;
  if (angle == 0.0 || angle == M_PI)
    l = size / sx;
  else if (Is_Angle(angle, M_PI / 2.0) || Is_Angle(angle, 3.0 * M_PI / 2.0))
    l = size / sy;
  // The label point lies px beyond the tip, at l + px.
  double ax[6] = {0.0, l - px / 2.0, l, l - px, l - px, l + px};
  double ay[6] = {0.0, 0.0, 0.0, py / 2.0, -py / 2.0, 0.0};
  Transform_Points_To_Global(ax, ay, 6, x, y, angle, 1.0);
  Draw_OLI_Line(ax[0], ay[0], ax[1], ay[1]);
  Fill_Arrowhead(ax + 2, ay + 2);
  Draw_OLI_Text_Rotated(ax[5], ay[5], label);
  // The root stroke is px long, centred on (x, y) and turned a further quarter turn, so it crosses
  // the shaft at right angles.
  double cx[2] = {-px / 2.0, px / 2.0}, cy[2] = {0.0, 0.0};
  Transform_Points_To_Global(cx, cy, 2, x, y, angle + M_PI / 2.0, 1.0);
  Draw_OLI_Line(cx[0], cy[0], cx[1], cy[1]);
  End_OLI_Graphic_Group();
}

/* ---- level marks ---- */

// The side signs: the symbols open towards the window's x and y.
static double Side_X(void) { return OLI_Graphic.x_order == 1 ? 1.0 : -1.0; }
// x_order 1 and y_mirror 0 are what Begin_OLI_Graphic sets for a window whose x and y grow; a
// reversed axis flips the sign so the marks keep their look on paper.
static double Side_Y(void) { return OLI_Graphic.y_mirror == 0 ? 1.0 : -1.0; }

// The triangle standing on its point at (x, y).
static void Level_Triangle_Points(double x, double y, double s, double tx[3], double ty[3]) {
  // Half width 0.16 size cm and height 0.22 size cm on paper, turned into drawing units by the
  // scales; size 1 at x scale 0.5 gives a = 0.32 units.
  const double a = 0.16 * s * Side_X() / OLI_Graphic.x_scale;
  const double b = 0.22 * s * Side_Y() / OLI_Graphic.y_scale;
  tx[0] = x, ty[0] = y;
  tx[1] = x + a, ty[1] = y + b;
  tx[2] = x - a, ty[2] = y + b;
}

// The level text at its place beside the triangle, upright.
static void Draw_Level_Text(double x, double y, double s, const char* text) {
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.24 * s);
  // Text angle 0 keeps the level upright; both callers draw this inside a group, whose end puts
  // the former text angle back.
  Set_OLI_Text_Angle(0.0);
  Draw_OLI_Text_Angled(x - 0.14 * s * Side_X() / OLI_Graphic.x_scale,
                       y + 0.33 * s * Side_Y() / OLI_Graphic.y_scale, text);
}

void Draw_OLI_Level_Line(double x, double y, double length, const char* first_text,
                         const char* second_text, int fill_pattern, double size) {
  const double s = size, sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  double tx[3], ty[3];
  Level_Triangle_Points(x, y, s, tx, ty);
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.035 * s);
  Set_OLI_Fill_Pattern(fill_pattern);
  Draw_OLI_Polyline(3, tx, ty);
  Fill_OLI_Polygon(3, tx, ty);
  // The level line starts 0.17 size cm behind the point and runs length x size cm forward at the
  // point's height.
  Draw_OLI_Line(x - 0.17 * s * Side_X() / sx, y, x + length * s * Side_X() / sx, y);
  Draw_Level_Text(x, y, s, first_text);
  // The remark uses a smaller text, setting 0, a thinner line and record 16, and stands 0.25 size
  // cm ahead of the point, still at text angle 0.
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.2 * s);
  Write_OLI_Graphic_Record(" 8 %d\n", 0);
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.02 * s);
  Write_OLI_Graphic_Record(" 16 %lf\n", 0.05 * s);
  Draw_OLI_Text_Angled(x + 0.25 * s * Side_X() / sx, y + 0.1 * s * Side_Y() / sy, second_text);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Level_Triangle(double x, double y, const char* text, int filled, double size) {
  double tx[3], ty[3];
  Level_Triangle_Points(x, y, size, tx, ty);
  Begin_OLI_Graphic_Group();
  // Here the fill comes before the outline, the reverse of the level line.
  Set_OLI_Fill_Pattern(filled ? 64 : 0);
  Fill_OLI_Polygon(3, tx, ty);
  Draw_OLI_Polyline(3, tx, ty);
  Draw_Level_Text(x, y, size, text);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Level_Triangle_Bars(double x, double y, const char* text, double size) {
  // ax and ay are size cm on paper in drawing units, signed by the sides; the bars lie 0.08 and
  // 0.16 size cm below the point with half widths 0.16 and 0.1 size.
  const double s = size, ax = s * Side_X() / OLI_Graphic.x_scale;
  const double ay = s * Side_Y() / OLI_Graphic.y_scale;
  Begin_OLI_Graphic_Group();
  // The triangle opens its own group inside this one; both saves hold the same text angle and
  // rotation, as nothing between the two starts changes them.
  Draw_OLI_Level_Triangle(x, y, text, 1, size);
  Draw_OLI_Line(x - 0.16 * ax, y - 0.08 * ay, x + 0.16 * ax, y - 0.08 * ay);
  Draw_OLI_Line(x - 0.1 * ax, y - 0.16 * ay, x + 0.1 * ax, y - 0.16 * ay);
  End_OLI_Graphic_Group();
}

/* ---- supports ---- */

void Draw_OLI_Support_Triangle(double x, double y, double angle, int fill_pattern, int hinge,
                               int base, double size) {
  const double s = size, sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  // a is the half width and b the height below the apex; foot lies 0.04 size cm further on, where
  // the base line runs.
  const double a = 0.08 * s * Side_X() / sx, b = -0.15 * s * Side_Y() / sy;
  const double foot = b - 0.04 * s / sy;
  // Apex, the two corners, the two ends of the base line.
  double px[5] = {0.0, a, -a, a, -a};
  double py[5] = {0.0, b, b, foot, foot};
  Transform_Points_To_Global(px, py, 5, x, y, -angle * M_PI / 180.0, 1.0);
  Begin_OLI_Graphic_Group();
  Set_OLI_Fill_Pattern(fill_pattern);
  // Only the first three points (apex and corners) make the triangle; points 3 and 4 serve the
  // base line.
  Fill_OLI_Polygon(3, px, py);
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.015 * s);
  Draw_OLI_Polyline(3, px, py);
  if (base) Draw_OLI_Line(px[3], py[3], px[4], py[4]);
  if (hinge) {
    // The hinge is centred at the apex, which the turn keeps at (x, y); its size is 0.065 size cm
    // in the x scale.
    const double d = 0.065 * s / sx;
    Set_OLI_Fill_Pattern(fill_pattern);
    Draw_OLI_Arc(x, y, d, 0.0, 360.0);
    Fill_OLI_Circle(x, y, d);
  }
  End_OLI_Graphic_Group();
}

void Draw_OLI_Hatched_Base(double x, double y, double angle, double size) {
  // The base runs from (a, 0) to (-a, 0) with the hatch row at height b; size 1 at scales 0.5
  // gives a = 0.3 and b = 0.2 units.
  const double s = size, a = 0.15 * s / OLI_Graphic.x_scale, b = 0.1 * s / OLI_Graphic.y_scale;
  double px[5] = {0.0, a, a, -a, -a};
  double py[5] = {0.0, 0.0, b, b, 0.0};
  Transform_Points_To_Global(px, py, 5, x, y, -angle * M_PI / 180.0, 1.0);
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.015 * s);
  Draw_OLI_Line(px[1], py[1], px[4], py[4]);
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  // dx, dy are a sixth of the base; stroke k runs from the k-th division of the base to the (k -
  // 1)-th of the upper edge, so all six slant alike: k = 1 from px[4] + dx to px[3], k = 6 from
  // px[1] to px[3] + 5 dx.
  const double dx = (px[1] - px[4]) / 6.0, dy = (py[1] - py[4]) / 6.0;
  for (int k = 1; k <= 6; ++k)
    Draw_OLI_Line(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx, py[3] + (k - 1) * dy);
  End_OLI_Graphic_Group();
}

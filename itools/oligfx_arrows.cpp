// Force arrows, labelled arrows, moment symbols and point-load arrows.
#include "itools/oligfx_arrows.h"

#include <cmath>

#include "itools/oligfx_arcs.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/transforms.h"

// These are indices into the point arrays. TIP and the two corners come first, because kinds 1 and
// 2 pass only the first three points.
enum { TIP, CORNER1, CORNER2, TAIL, BASE, LABEL, ARROW_POINTS };

// The arrow's points turned by the angle and moved to the tip.
static void Arrow_Points(double x, double y, double angle, double g, double h, double w,
                         double px[ARROW_POINTS], double py[ARROW_POINTS]) {
  // The points are given in the arrow's own frame, with the tip at the origin pointing along +x.
  const double ax[ARROW_POINTS] = {0.0, -h, -h, -g, -h, -g - w};
  const double ay[ARROW_POINTS] = {0.0, -w / 2.0, w / 2.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < ARROW_POINTS; ++i) {
    px[i] = ax[i];
    py[i] = ay[i];
  }
  // The points are rotated about the origin first and then moved to the tip. Moving first would
  // swing the tip around the origin.
  Transform_Points_To_Global(px, py, ARROW_POINTS, 0.0, 0.0, angle, 1.0);
  Transform_Points_To_Global(px, py, ARROW_POINTS, x, y, 0.0, 1.0);
}

static void Draw_Arrow_Kind(const double px[ARROW_POINTS], const double py[ARROW_POINTS],
                            int kind) {
  switch (kind) {
    case 0:
      Draw_OLI_Line(px[TIP], py[TIP], px[TAIL], py[TAIL]);
      Draw_OLI_Line(px[TIP], py[TIP], px[CORNER1], py[CORNER1]);
      Draw_OLI_Line(px[TIP], py[TIP], px[CORNER2], py[CORNER2]);
      break;
    case 1:
      // The shaft starts at the head's base, not the tip, so it does not cross the outlined or
      // filled head.
      Draw_OLI_Line(px[BASE], py[BASE], px[TAIL], py[TAIL]);
      Draw_OLI_Polyline(3, px, py);
      break;
    case 2:
      // The pattern is set before the fill, and it stays set after this call.
      Set_OLI_Fill_Pattern(55);
      Draw_OLI_Line(px[BASE], py[BASE], px[TAIL], py[TAIL]);
      Fill_OLI_Polygon(3, px, py);
      break;
    default:
      break;
  }
}

void Draw_OLI_Arrow_At(double x, double y, double angle, double g, double h, double w, int kind) {
  double px[ARROW_POINTS], py[ARROW_POINTS];
  Begin_OLI_Graphic_Group();
  Arrow_Points(x, y, angle, g, h, w, px, py);
  Draw_Arrow_Kind(px, py, kind);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Arrow_Between(double x1, double y1, double x2, double y2, double h, double w,
                            int kind) {
  // The direction from the first point to the second, plus pi, makes the arrow point at the first
  // point. The shaft length is their distance, so the tail lands on the second point. For (0, 0)
  // to (1, 0), the angle is pi and the tail lands at (1, 0).
  Draw_OLI_Arrow_At(x1, y1, std::atan2(y2 - y1, x2 - x1) + M_PI, std::hypot(x2 - x1, y2 - y1), h, w,
                    kind);
}

void Draw_OLI_Labelled_Arrow(double x, double y, double angle, double g, double h, double w,
                             int kind, double text_height, const char* label) {
  double px[ARROW_POINTS], py[ARROW_POINTS];
  Begin_OLI_Graphic_Group();
  // The angle is normalized before the sector tests below, which split the range at pi/4, 3pi/4,
  // 5pi/4 and 7pi/4.
  angle = Normalize_Angle_Rad(angle);
  Arrow_Points(x, y, angle, g, h, w, px, py);
  Draw_Arrow_Kind(px, py, kind);
  Write_OLI_Graphic_Record(" 13 %lf\n", text_height);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
  // Text angle 0 keeps the label horizontal whatever the arrow's direction.
  Set_OLI_Text_Angle(0.0);
  // The label lies behind the tail, so its far side faces away from it.
  int vertical = 4, horizontal = 1;
  // Angles below pi/4 or from 7pi/4 keep 4 and 1. An angle of pi, for example, takes 4 and 3.
  if (angle >= M_PI / 4.0 && angle < 3.0 * M_PI / 4.0)
    vertical = 2, horizontal = 4;
  else if (angle >= 3.0 * M_PI / 4.0 && angle < 5.0 * M_PI / 4.0)
    vertical = 4, horizontal = 3;
  else if (angle >= 5.0 * M_PI / 4.0 && angle < 7.0 * M_PI / 4.0)
    vertical = 0, horizontal = 4;
  Draw_OLI_Text_Rotated_Aligned(px[LABEL], py[LABEL], vertical, horizontal, "%s",
                                label ? label : "");
  End_OLI_Graphic_Group();
}

void Draw_OLI_Moment_Arrow(double x, double y, double r, double a1, double a2, double h, double w,
                           int kind, double text_height, const char* label) {
  // Draw_OLI_Arc takes degrees, so this factor, 180 / pi, converts the radian angles.
  static const double kDegreesPerRadian = 57.29577951308232;
  Begin_OLI_Graphic_Group();
  // The diameter uses |r|, while the head below uses r with its sign.
  Draw_OLI_Arc(x, y, 2.0 * std::fabs(r), a1 * kDegreesPerRadian, (a2 - a1) * kDegreesPerRadian);
  // Travelling counter-clockwise, the tangent at angle a2 points along a2 + pi/2.
  const double tangent = a2 + M_PI / 2.0;
  // The tip lies h beyond the arc's end along the tangent, and g = h puts the tail on the base at
  // the arc's end. With r = 1, a2 = 0 and h = 0.2, the arc ends at (1, 0) and the tip is at (1,
  // 0.2).
  Draw_OLI_Labelled_Arrow(x + r * std::cos(a2) + h * std::cos(tangent),
                          y + r * std::sin(a2) + h * std::sin(tangent), tangent, h, h, w, kind,
                          text_height, label);
  End_OLI_Graphic_Group();
}

/* ---- point loads ---- */

// along_y: the vertical arrow; else the horizontal one, x and y exchanged.
static void Draw_Load_Arrow(double x, double y, double length, const char* label, bool along_y) {
  Begin_OLI_Graphic_Group();
  if (OLI_Graphic.y_down) length = -length;
  // A length of 2 gives a head 0.3 long and 0.3 wide (±0.15 across).
  const double a = 0.15 * length;
  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Set_OLI_Dash_Style(0);
  Set_OLI_Fill_Pattern(55);
  // Offsets along the arrow (u) and across it (v).
  auto px = [&](double u, double v) { return along_y ? x + v : x + u; };
  auto py = [&](double u, double v) { return along_y ? y + u : y + v; };
  // The shaft runs from the head's base at a to the tail at length; the tip is at offset 0.
  Draw_OLI_Line(px(a, 0.0), py(a, 0.0), px(length, 0.0), py(length, 0.0));
  const double hx[3] = {x, px(a, a / 2.0), px(a, -a / 2.0)};
  const double hy[3] = {y, py(a, a / 2.0), py(a, -a / 2.0)};
  Fill_OLI_Polygon(3, hx, hy);
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.22);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
  Draw_OLI_Text_Rotated_Aligned(px(length + 1.5 * a, 0.0), py(length + 1.5 * a, 0.0),
                                along_y ? 4 : 2, 4, "%s", label ? label : "");
  End_OLI_Graphic_Group();
}

void Draw_OLI_Vertical_Load_Arrow(double x, double y, double length, const char* label) {
  Draw_Load_Arrow(x, y, length, label, true);
}

void Draw_OLI_Horizontal_Load_Arrow(double x, double y, double length, const char* label) {
  Draw_Load_Arrow(x, y, length, label, false);
}

// Distributed loads: line and trapezoid loads with filled arrows and a
// label, and the open-arrow loads along, across and normal to a member.
#include "itools/oligfx_loads.h"

#include <cmath>
#include <cstring>

#include "itools/oligfx_arrows.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/transforms.h"

// 200 cm of paper at one arrow per 0.2 cm: more is no drawing, and a count
// without bound would keep a batch run writing.
static const int kMaxIntervals = 1000;

// The count cut to an integer, at least least and at most the bound.
static int Interval_Count(double count, int least) {
  if (!(count >= least)) return least;  // also a count of no finite size
  if (count > kMaxIntervals) return kMaxIntervals;
  return static_cast<int>(count);
}

static void Begin_Load_Group(double text_height) {
  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Set_OLI_Dash_Style(0);
  Set_OLI_Fill_Pattern(55);
  Write_OLI_Graphic_Record(" 13 %lf\n", text_height);
  Write_OLI_Graphic_Record(" 8 %d\n", 6);
}

// The base and load lines, then the label in a blank box at (cx, cy).
static void End_Load_Group(const double line[8], double cx, double cy, double text_height,
                           const char* label) {
  if (!label) label = "";
  const double larger = OLI_Graphic.larger_scale;
  Draw_OLI_Line(line[0], line[1], line[2], line[3]);
  Draw_OLI_Line(line[4], line[5], line[6], line[7]);
  Set_OLI_Fill_Pattern(0);
  Fill_OLI_Centred_Rectangle(cx, cy,
                             0.75 * static_cast<double>(std::strlen(label)) * text_height / larger,
                             1.3 * text_height / larger);
  Set_OLI_Text_Angle(0.0);
  Draw_OLI_Text_Rotated(cx, cy, label);
  End_OLI_Graphic_Group();
}

void Draw_OLI_Line_Load(double x1, double y1, double x2, double y2, double q, double text_height,
                        const char* label) {
  if (std::fabs(x2 - x1) < 1e-5) return;
  const int m = Interval_Count(5.0 * OLI_Graphic.larger_scale * (x2 - x1) + 0.0001, 2);
  Begin_Load_Group(text_height);
  for (int j = 0; j <= m; ++j)
    Draw_OLI_Labelled_Arrow(x1 + j * (x2 - x1) / m, y1 + j * (y2 - y1) / m, -M_PI / 2.0, q,
                            0.15 * q, 0.15 * q, 2, text_height, "");
  const double line[8] = {x1, y1, x2, y2, x1, y1 + q, x2, y2 + q};
  End_Load_Group(line, (x1 + x2) / 2.0, (y1 + y2 + q) / 2.0, text_height, label);
}

void Draw_OLI_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                             double text_height, const char* label) {
  if (std::fabs(x2 - x1) < 1e-5) return;
  const int m = Interval_Count(0.5 * OLI_Graphic.larger_scale * (x2 - x1) + 0.0001, 2);
  if (OLI_Graphic.y_down) {
    q1 = -q1;
    q2 = -q2;
  }
  Begin_Load_Group(text_height);
  for (int j = 0; j <= m; ++j) {
    const double q = q1 + j * (q2 - q1) / m;
    Draw_OLI_Arrow_At(x1 + j * (x2 - x1) / m, y1 + j * (y2 - y1) / m, -M_PI / 2.0, q, 0.15 * q,
                      0.15 * q, 2);
  }
  // The lines through the arrows' tips and tails; the box in the middle of
  // the band.
  const double line[8] = {x1, y1, x2, y2, x1, y1 + q1, x2, y2 + q2};
  End_Load_Group(line, (x1 + x2) / 2.0, (y1 + y2) / 2.0 + (q1 + q2) / 4.0, text_height, label);
}

/* ---- open-arrow loads ---- */

enum LoadDirection { LOAD_TANGENTIAL, LOAD_HORIZONTAL, LOAD_VERTICAL, LOAD_NORMAL };

static void Draw_Open_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                           LoadDirection direction) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  double ex, ey;  // along the member; (-ey, ex) is its left normal
  Calc_Line_Direction(x1, y1, x2, y2, &ex, &ey);
  const double per_unit = direction == LOAD_TANGENTIAL ? 1.0 / 300.0 : 0.005;
  const int m = Interval_Count(length * per_unit, 1);
  const double s = length / m;
  Draw_OLI_Line(x1, y1, x2, y2);
  if (direction == LOAD_HORIZONTAL) Draw_OLI_Line(x1 - q1, y1, x2 - q2, y2);
  if (direction == LOAD_VERTICAL) Draw_OLI_Line(x1, y1 + q1, x2, y2 + q2);
  if (direction == LOAD_NORMAL)
    Draw_OLI_Line(x1 - q1 * ey, y1 + q1 * ex, x2 - q2 * ey, y2 + q2 * ex);
  for (int j = 0; j <= m; ++j) {
    const double px = x1 + j * s * ex, py = y1 + j * s * ey;
    const double q = q1 - j * (q1 - q2) / m;
    switch (direction) {
      case LOAD_TANGENTIAL:
        if (std::fabs(q) <= 1e-6 && q2 == 0.0) return;  // the load has run out
        if (q > 0.0)
          Draw_OLI_Arrow(px + s * ex, py + s * ey, px, py, std::fabs(0.35 * s),
                         std::fabs(0.22 * s));
        else
          Draw_OLI_Arrow(px, py, px + s * ex, py + s * ey, std::fabs(0.35 * s),
                         std::fabs(0.22 * s));
        break;
      case LOAD_HORIZONTAL:
        Draw_OLI_Arrow(px, py, px - q, py, 0.35 * q, 0.2 * s);
        break;
      case LOAD_VERTICAL:
        Draw_OLI_Arrow(px, py, px, py + q, 0.35 * std::fabs(q), 0.2 * s);
        break;
      case LOAD_NORMAL:
        Draw_OLI_Arrow(px, py, px - q * ey, py + q * ex, std::fabs(0.35 * q), std::fabs(0.22 * s));
        break;
    }
  }
}

void Draw_OLI_Tangential_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
  Draw_Open_Load(x1, y1, x2, y2, q1, q2, LOAD_TANGENTIAL);
}

void Draw_OLI_Horizontal_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
  Draw_Open_Load(x1, y1, x2, y2, q1, q2, LOAD_HORIZONTAL);
}

void Draw_OLI_Vertical_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
  Draw_Open_Load(x1, y1, x2, y2, q1, q2, LOAD_VERTICAL);
}

void Draw_OLI_Normal_Load(double x1, double y1, double x2, double y2, double q1, double q2) {
  Draw_Open_Load(x1, y1, x2, y2, q1, q2, LOAD_NORMAL);
}

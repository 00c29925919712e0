// Hatched bands: the filled band in the print list and its hatch lines in
// the plot file.
#include "itools/oligfx_band.h"

#include <cmath>

#include "itools/geompoly.h"
#include "itools/ioliplot.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"
#include "itools/transforms.h"

// A band far longer than its width would keep the hatch walk going.
enum { BAND_MAX_HATCH_STEPS = 10000 };

// The hatch lines from the band's lower corner in steps of (step_x, step_y),
// each from P to P + v where that end lies in the band's bounding box (plot
// coordinates).
static void Write_Plot_Hatch(const double x[4], const double y[4], double step_x, double step_y,
                             double vx, double vy) {
  double px[4], py[4];
  for (int k = 0; k < 4; ++k) OLI_Plot_Position(x[k], y[k], &px[k], &py[k]);
  double xmin, ymin, xmax, ymax;
  Calc_Bounding_Box(4, px, py, &xmin, &ymin, &xmax, &ymax);
  if (!(step_x > 0.0 || step_y > 0.0)) return;  // a band of no width: the walk would not move
  auto inside = [&](double u, double v) {
    return u >= xmin && u <= xmax && v >= ymin && v <= ymax;
  };
  double u = xmin, v = ymin;
  for (int k = 0; k < BAND_MAX_HATCH_STEPS && inside(u, v); ++k) {
    if (inside(u + vx, v + vy)) Write_Plot_Line(u, v, u + vx, v + vy);
    u += step_x;
    v += step_y;
  }
}

void Draw_OLI_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side) {
  if (side < 0 || side > 3) return;
  const double theta = Calc_Line_Angle(x1, y1, x2, y2);
  double c, s;
  Calc_Line_Direction(x1, y1, x2, y2, &c, &s);
  // Sides 0 and 1 turn with the line: right of a flat line, left of a steep
  // one (for lines along the axes these are the offsets w (sin, cos)).
  const bool flat = std::fabs(c) >= std::fabs(s);
  const double right_x = w * s, right_y = -w * c;
  double ox, oy, va;
  switch (side) {
    case 0:
      ox = flat ? right_x : -right_x;
      oy = flat ? right_y : -right_y;
      va = theta - M_PI / 4.0;
      break;
    case 1:
      ox = flat ? -right_x : right_x;
      oy = flat ? -right_y : right_y;
      va = theta - M_PI / 4.0;
      break;
    case 2:
      ox = right_x;
      oy = right_y;
      va = theta + M_PI / 4.0;
      break;
    default:
      ox = -right_x;
      oy = -right_y;
      va = theta - M_PI / 4.0;
      break;
  }
  const double vx = 1.41 * w * std::sin(va);
  const double vy = (side == 0 ? -1.41 : 1.41) * w * std::cos(va);

  Begin_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" 6 %lf\n", 0.0);
  Write_OLI_Graphic_Record(" 38 %d %s %d\n", 2, "0.01 0.55", 0);
  Set_OLI_Fill_Pattern(45);
  const double bx[4] = {x2, x1, x1 + ox, x2 + ox}, by[4] = {y2, y1, y1 + oy, y2 + oy};
  if (Is_Plot_File_Open()) {
    Set_Plot_Linetype(0);
    Set_Plot_Pen(0);
    Write_Plot_Hatch(bx, by, std::fabs(w * c), std::fabs(w * s), vx, vy);
  }
  // The plot has its hatch lines: the band goes to the print list alone.
  const int filling = Get_Plot_Filling();
  Set_Plot_Filling(-1);
  Fill_OLI_Polygon(4, bx, by);
  Set_Plot_Filling(filling);
  End_OLI_Graphic_Group();
}

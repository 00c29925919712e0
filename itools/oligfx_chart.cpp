// Chart frames with axes, ticks and grid, and the one-call curve graphic.
#include "itools/oligfx_chart.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/rounding.h"
#include "itools/sorting.h"

// A step far below its range would write ticks without end.
enum { CHART_MAX_TICKS = 1000 };

OLIChart* Init_OLI_Chart(OLIChart* chart) {
  assert(chart);
  // Zeroing first leaves the labels null and every field not set below at 0.
  std::memset(chart, 0, sizeof *chart);
  chart->width = chart->height = 5.0;
  chart->top_margin = chart->right_margin = chart->bottom_margin = chart->left_margin = 0.5;
  chart->xmax = chart->ymax = 100.0;
  chart->x_direction = 1;
  chart->y_direction = 0;
  // A step of -1 means no ticks, because Draw_Ticks returns unless the step is above 0.
  chart->x_step = chart->y_step = -1.0;
  return chart;
}

// Decimals of the tick labels: 2 below 0.1, 1 below 1, else none.
static int Tick_Decimals(double step) {
  // A step of 0.05 gives 2 decimals, 0.5 gives 1, and 2 gives 0.
  if (Round_To_Decimals(step, 2) < 0.1) return 2;
  if (Round_To_Decimals(step, 1) < 1.0) return 1;
  return 0;
}

// One tick of an axis: the label, the tick line and, with the grid on, the
// dashed grid line.
struct ChartTick {
  // The label anchor and its two alignment codes; tick and grid are each x1, y1, x2, y2.
  double label_x, label_y;
  int vertical, horizontal;
  double tick[4], grid[4];
};

static void Draw_Tick(const ChartTick& t, int decimals, double v, int grid) {
  Draw_OLI_Text_Rotated_Aligned(t.label_x, t.label_y, t.vertical, t.horizontal, "%.*f", decimals,
                                v);
  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Set_OLI_Dash_Style(0);
  Draw_OLI_Line(t.tick[0], t.tick[1], t.tick[2], t.tick[3]);
  if (!grid) return;
  // The grid leaves dash style 2 set, so each call sets style 0 again before its tick.
  Write_OLI_Graphic_Record(" 4 %d\n", 1);
  Set_OLI_Dash_Style(2);
  Draw_OLI_Line(t.grid[0], t.grid[1], t.grid[2], t.grid[3]);
}

// The ticks of the x axis (vertical_axis 0) or the y axis: the negative
// multiples of the step above the range's start, then the positive ones
// below its end; none at 0.
static void Draw_Ticks(const OLIChart* c, int vertical_axis, double tx, double ty) {
  const double step = vertical_axis ? c->y_step : c->x_step;
  // The negated test also rejects NaN.
  if (!(step > 0.0)) return;
  const double low = vertical_axis ? c->ymin : c->xmin;
  const double high = vertical_axis ? c->ymax : c->xmax;
  const int decimals = Tick_Decimals(step);
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.2);
  for (int sign = -1; sign <= 1; sign += 2) {
    for (int k = 1; k <= CHART_MAX_TICKS; ++k) {
      const double v = sign * k * step;
      // Values equal to a range end are not drawn. With a range of -10 .. 100 and step 25, no
      // negatives pass, and the positives are 25, 50 and 75.
      if (sign < 0 ? !(v > low) : !(v < high)) break;
      ChartTick t;
      if (vertical_axis) {
        const bool right = c->x_direction == 1;
        t = {right ? -1.5 * tx : 1.5 * tx, v, 4, right ? 1 : 3, {-tx, v, tx, v},
             {c->xmin, v, c->xmax, v}};
      } else {
        const bool up = c->y_direction == 0;
        const double y = up ? -2.0 * ty : (sign < 0 ? 1.5 * ty : -1.5 * ty);
        const int vertical = sign < 0 ? (up ? 2 : 0) : (up ? 0 : 2);
        t = {v, y, vertical, 4, {v, -ty, v, ty}, {v, c->ymin, v, c->ymax}};
      }
      Draw_Tick(t, decimals, v, c->grid);
    }
  }
}

int Begin_OLI_Chart(FILE* print_list, const OLIChart* c) {
  assert(c);
  // chart_valid is set before the checks and cleared when they fail. End_OLI_Chart and
  // Draw_OLI_Curve_Graphic both test it.
  OLI_Graphic.chart_valid = 1;
  const double x_range = Round_To_Decimals(c->xmax - c->xmin, 3);
  const double y_range = Round_To_Decimals(c->ymax - c->ymin, 3);
  // Drawable width per value unit: (5 - 1) / 100 = 0.04 with the defaults.
  const double sx = (c->width - (c->left_margin + c->right_margin)) / (c->xmax - c->xmin);
  const double sy = (c->height - (c->top_margin + c->bottom_margin)) / (c->ymax - c->ymin);
  // A chart without room for its values would have no finite scale.
  if (!(x_range > 0.0) || !(y_range > 0.0) || !(sx > 0.0) || !(sy > 0.0)) {
    OLI_Graphic.chart_valid = 0;
    // Returns 1 for a chart with no finite scale, 0 once the graphic is begun.
    return 1;
  }
  double x1, x2, y1, y2;
  // Margins become value units by dividing by the scale: 0.5 / 0.04 = 12.5, so the default window
  // runs from x1 = -12.5 to x2 = 112.5. Any other direction swaps the ends.
  if (c->x_direction == 1) {
    x1 = c->xmin - c->left_margin / sx;
    x2 = c->xmax + c->right_margin / sx;
  } else {
    x1 = c->xmax + c->left_margin / sx;
    x2 = c->xmin - c->right_margin / sx;
  }
  if (c->y_direction == 0) {
    y1 = c->ymin - c->bottom_margin / sy;
    y2 = c->ymax + c->top_margin / sy;
  } else {
    y1 = c->ymax + c->bottom_margin / sy;
    y2 = c->ymin - c->top_margin / sy;
  }
  Begin_OLI_Graphic(print_list, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
  // With the defaults, tx = 2.5 value units.
  const double tx = 0.1 / sx, ty = 0.1 / sy;  // 0.1 cm along each axis

  Write_OLI_Graphic_Record(" 13 %lf\n", 0.25);
  Write_OLI_Graphic_Record(" 16 %lf\n", 2.0);
  Set_OLI_Dash_Style(0);
  // The axes lie at y = 0 and x = 0, not on the range's edges.
  Draw_OLI_Line(c->xmin, 0.0, c->xmax, 0.0);
  const double hx[3] = {c->xmax + 2.0 * tx, c->xmax, c->xmax}, hy[3] = {0.0, -ty, ty};
  Fill_OLI_Polygon(3, hx, hy);
  Draw_OLI_Text_Rotated_Aligned(c->xmax + 3.0 * tx, 0.0, 4, c->x_direction == 3 ? 1 : 3, "%s",
                                c->x_label);
  Draw_Ticks(c, 0, tx, ty);

  Write_OLI_Graphic_Record(" 4 %d\n", 2);
  Write_OLI_Graphic_Record(" 13 %lf\n", 0.25);
  Set_OLI_Dash_Style(0);
  Draw_OLI_Line(0.0, c->ymin, 0.0, c->ymax);
  const double vx[3] = {0.0, -tx, tx}, vy[3] = {c->ymax + 2.0 * ty, c->ymax, c->ymax};
  Fill_OLI_Polygon(3, vx, vy);
  Draw_OLI_Text_Rotated_Aligned(0.0, c->ymax + 2.5 * ty, c->y_direction == 2 ? 0 : 2, 4, "%s",
                                c->y_label);
  Draw_Ticks(c, 1, tx, ty);
  return 0;
}

void End_OLI_Chart(void) {
  if (OLI_Graphic.chart_valid) Write_OLI_Graphic_Record(" -1\n");
}

void Draw_OLI_Curve_Graphic(FILE* print_list, int n, const double x[], const double y[],
                            int x_direction, int y_direction, double width, double height) {
  // The curve needs a chart begun successfully before it, even though it writes a block of its
  // own.
  if (!OLI_Graphic.chart_valid || n < 1) return;
  assert(x && y);
  // The ranges always include 0, so both axes fall inside: x values 2 .. 5 give 0 .. 5.
  const double xr0 = std::fmin(0.0, x[Find_Extreme_Index(n, x, 0)]);
  const double xr1 = std::fmax(0.0, x[Find_Extreme_Index(n, x, 1)]);
  const double yr0 = std::fmin(0.0, y[Find_Extreme_Index(n, y, 0)]);
  const double yr1 = std::fmax(0.0, y[Find_Extreme_Index(n, y, 1)]);
  if (!(xr1 - xr0 > 0.0) || !(yr1 - yr0 > 0.0)) return;  // no finite scale

  // The state of a new block; the window-derived fields stay as the last
  // block left them.
  OLIGraphicState& g = OLI_Graphic;
  g.stream = print_list;
  g.x_scale = width / (xr1 - xr0);
  g.y_scale = height / (yr1 - yr0);
  g.larger_scale = g.x_scale > g.y_scale ? g.x_scale : g.y_scale;
  g.text_angle = 0.0;
  g.rotation = 0.0;
  g.angle_sign = 1.0;
  g.alternation_state = 0;

  const double sx = g.x_scale, sy = g.y_scale;
  Write_OLI_Graphic_Record("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Write_OLI_Graphic_Record("%d\n", -1);
  // The window extends 1 unit beyond the scaled range on each side, written in scaled coordinates.
  const double left = xr0 * sx - 1.0, right = xr1 * sx + 1.0;
  const double bottom = yr0 * sy - 1.0, top = yr1 * sy + 1.0;
  Write_OLI_Graphic_Record("%lf %lf %lf %lf\n", x_direction == 1 ? left : right,
                           x_direction == 1 ? right : left, y_direction == 0 ? bottom : top,
                           y_direction == 0 ? top : bottom);
  Draw_OLI_Line(xr0, 0.0, xr1, 0.0);
  Draw_OLI_Line(0.0, yr0, 0.0, yr1);
  // Consecutive points are joined, so a single point draws only the axes.
  for (int i = 0; i + 1 < n; ++i) Draw_OLI_Line(x[i], y[i], x[i + 1], y[i + 1]);
  Write_OLI_Graphic_Record(" -1\n");
}

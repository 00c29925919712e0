// Round shapes of the print-list graphic and their plot entities.
#include "itools/oligfx_arcs.h"

#include <cmath>

#include "itools/ioliplot.h"
#include "itools/oligfx_lines.h"
#include "itools/oligraphic.h"
#include "itools/rounding.h"

static const double kTwoPi = 2.0 * M_PI;
// Trace_Arc uses the pi/32 step for sweeps up to 180 degrees and pi/16 above. The circle, ring and
// sector points always use pi/16.
static const double kStep32 = 0.09817477042468103;  // pi/32
static const double kStep16 = 0.19634954084936207;  // pi/16

// Start and end in radians: the start brought to 0 or more, the end moved
// with it and then past it by whole turns while it lies before it.
static void Sweep_Radians(double start, double sweep, double* a0, double* a1) {
  *a0 = start * M_PI / 180.0;
  *a1 = *a0 + sweep * M_PI / 180.0;
  // With start -90 and sweep 180, a0 = -pi/2 and a1 = pi/2. Turns = max(1, ceil(0.25)) = 1, which
  // gives a0 = 3pi/2 and a1 = 5pi/2.
  if (*a0 < 0.0) {
    // Whole turns at once, so that no start value can keep this busy; the
    // end moves too, else a full circle from a negative start would vanish.
    const double turns = std::fmax(1.0, std::ceil(-*a0 / kTwoPi));
    *a0 += turns * kTwoPi;
    *a1 += turns * kTwoPi;
  }
  // A negative sweep ends before the start and is moved a whole turn on. Start 90 with sweep -90
  // gives a0 = pi/2 and a1 = 0, then a1 = 2pi, so the arc runs counter-clockwise from 90 degrees
  // round to 0.
  if (*a1 < *a0) *a1 += std::ceil((*a0 - *a1) / kTwoPi) * kTwoPi;
}

static void Trace_Arc(double cx, double cy, double diameter, double start, double sweep,
                      bool relative) {
  double a0, a1;
  Sweep_Radians(start, sweep, &a0, &a1);
  const double r = diameter / 2.0;
  // The step is chosen from the sweep as given, so any negative sweep gets pi/32.
  const double step = sweep <= 180.0 ? kStep32 : kStep16;
  Write_Plot_Group_Open();
  // px and py always hold the last vertex as an offset from the centre. line_to draws from it to
  // the angle t and then makes that point the new last vertex.
  double px = r * std::cos(a0), py = r * std::sin(a0);  // offsets from the centre
  auto line_to = [&](double t) {
    const double qx = r * std::cos(t), qy = r * std::sin(t);
    // The relative form gets offsets plus the centre; the absolute form adds the centre itself.
    if (relative)
      Draw_OLI_Line_Relative(px, py, qx, qy, cx, cy);
    else
      Draw_OLI_Line(cx + px, cy + py, cx + qx, cy + qy);
    px = qx;
    py = qy;
  };
  // Vertices are the fixed multiples of the step from angle 0, kept only when strictly after a0
  // and at or before a1, so they do not depend on the start. The walk stops once t reaches a1
  // (compared at 5 decimals) or the next t would pass 4pi. For start 0 and sweep 90, it stops at k
  // = 16.
  for (int k = 0;; ++k) {
    const double t = k * step;
    if (a0 < t && t <= a1) line_to(t);
    if (Round_To_Decimals(t - a1, 5) >= 0.0 || (k + 1) * step >= 2.0 * kTwoPi) break;
  }
  // The last line goes to the exact end angle, because a1 is rarely a grid multiple.
  line_to(a1);
  Write_Plot_Group_Close();
}

void Draw_OLI_Arc(double cx, double cy, double diameter, double start, double sweep) {
  Trace_Arc(cx, cy, diameter, start, sweep, false);
}

void Draw_OLI_Arc_Relative(double cx, double cy, double diameter, double start, double sweep) {
  Trace_Arc(cx, cy, diameter, start, sweep, true);
}

/* ---- circles and rings ---- */

// The points k pi/16, k = 0 .. count - 1, of a circle around a turned
// centre, appended to an open record 18.
static void Write_Circle_Points(double cx, double cy, double r, int count, bool round) {
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  for (int k = 0; k < count; ++k) {
    const double t = k * kStep16;
    // With sx = 1, sy = 2 and r = 1, the plain form at t = pi/2 puts the point 2 above the scaled
    // centre, while the round form puts it 1 above. That matches the x offset of 1 at t = 0.
    const double y = round ? cy * sy + r * std::sin(t) * sx : (cy + r * std::sin(t)) * sy;
    // The coordinates are written already scaled, and only as pairs: the caller opens the record
    // with " 18 N" and ends it with the newline.
    Write_OLI_Graphic_Record(" %lf %lf", (cx + r * std::cos(t)) * sx, y);
  }
}

// Band drawing sets the filling to -1 to keep its polygon out of the plot. That makes this false
// and suppresses the plot area.
static int Plot_Area_Wanted(void) { return Is_Plot_File_Open() && Get_Plot_Filling() >= 0; }

// Widens the extent by the diameter on every side and turns the centre.
static void Place_Round_Shape(double* cx, double* cy, double diameter) {
  // The extent is widened by the full diameter, not the radius, and before the centre is turned,
  // so it uses unturned coordinates.
  Widen_OLI_Graphic_Extent(*cx - diameter, *cy - diameter);
  Widen_OLI_Graphic_Extent(*cx + diameter, *cy + diameter);
  Turn_OLI_Graphic_Point(cx, cy);
}

static void Fill_Circle(double cx, double cy, double diameter, bool round) {
  Place_Round_Shape(&cx, &cy, diameter);
  const double r = diameter / 2.0;
  // The count written here must equal the points that Write_Circle_Points then appends: 32.
  Write_OLI_Graphic_Record(" 18 %d", OLI_CIRCLE_POINTS);
  Write_Circle_Points(cx, cy, r, OLI_CIRCLE_POINTS, round);
  Write_OLI_Graphic_Record("\n");
  if (!Plot_Area_Wanted()) return;
  Write_Plot_Group_Open();
  // The argument is the number of inner outlines that follow the outer one: none for a circle, 1
  // for a ring, and holes plus bars for a section.
  Begin_Plot_Area(0);
  Write_Plot_Circle_Outline(cx, OLI_Plot_Y(cy), r);
  Write_Plot_Group_Close();
}

void Fill_OLI_Circle(double cx, double cy, double diameter) {
  Fill_Circle(cx, cy, diameter, false);
}

void Fill_OLI_Circle_Round(double cx, double cy, double diameter) {
  Fill_Circle(cx, cy, diameter, true);
}

void Fill_OLI_Ring(double cx, double cy, double outer_diameter, double inner_diameter) {
  Place_Round_Shape(&cx, &cy, outer_diameter);
  // 66 / 2 = 33 points per circle. Point 32 lies at 32 pi/16 = 2pi, back on point 0.
  const int half = OLI_RING_POINTS / 2;  // each circle closed on its first point
  Write_OLI_Graphic_Record(" 18 %d", OLI_RING_POINTS);
  Write_Circle_Points(cx, cy, outer_diameter / 2.0, half, false);
  Write_Circle_Points(cx, cy, inner_diameter / 2.0, half, false);
  Write_OLI_Graphic_Record("\n");
  if (!Plot_Area_Wanted()) return;
  Write_Plot_Group_Open();
  Begin_Plot_Area(1);
  Write_Plot_Circle_Outline(cx, OLI_Plot_Y(cy), outer_diameter / 2.0);
  Write_Plot_Circle_Outline(cx, OLI_Plot_Y(cy), inner_diameter / 2.0);
  Write_Plot_Group_Close();
}

/* ---- sectors ---- */

void Fill_OLI_Sector(double cx, double cy, double diameter, double start, double sweep) {
  double a0, a1;
  Sweep_Radians(start, sweep, &a0, &a1);
  const double r = diameter / 2.0;
  // Unlike circles and rings, the sector's centre is not turned.
  Widen_OLI_Graphic_Extent(cx - diameter, cy - diameter);
  Widen_OLI_Graphic_Extent(cx + diameter, cy + diameter);
  // Capacity 67 = start + 64 grid angles + end. The grid reaches 64 pi/16 = 4pi.
  double t[OLI_SECTOR_POINTS];
  int n = 0;
  t[n++] = a0;
  for (int k = 1; k <= OLI_SECTOR_STEPS; ++k) {
    const double angle = k * kStep16;
    // With start 0 and sweep 90, k = 1 .. 7 pass. k = 8 equals a1 at 5 decimals and is dropped, so
    // n = 9.
    if (a0 < angle && Round_To_Decimals(angle - a1, 5) < 0.0) t[n++] = angle;
  }
  t[n++] = a1;
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  Write_Plot_Group_Open();
  // The count n + 1 includes the centre, which is written first; the example above gives 10.
  Write_OLI_Graphic_Record(" 18 %d %lf %lf", n + 1, cx * sx, cy * sy);
  for (int i = 0; i < n; ++i)
    Write_OLI_Graphic_Record(" %lf %lf", (cx + r * std::cos(t[i])) * sx,
                             (cy + r * std::sin(t[i])) * sy);
  Write_OLI_Graphic_Record("\n");
  Write_Plot_Group_Close();
}

/* ---- sections with holes and bars ---- */

void Fill_OLI_Section_With_Bars(int n, const double x[], const double y[], int hole_count,
                                const int points_per_hole[], const double hole_x[],
                                const double hole_y[], int bar_count, const double bar_x[],
                                const double bar_y[], const double bar_area[]) {
  // An outline with no points writes nothing at all.
  if (n < 1) return;
  if (hole_count < 0) hole_count = 0;
  if (bar_count < 0) bar_count = 0;
  for (int k = 0; k < n; ++k) Widen_OLI_Graphic_Extent(x[k], y[k]);
  Write_OLI_Polygon_Record(n, x, y, " \n");
  // Outlines go to the plot only when this returns nonzero.
  const int area = Begin_Plot_Area(hole_count + bar_count);
  if (area) Write_OLI_Plot_Outline(n, x, y, PLOT_EDGE_STRAIGHT);
  Set_OLI_Fill_Pattern(0);
  // first is the running offset of the current hole within the shared hole arrays.
  int first = 0;
  for (int h = 0; h < hole_count; ++h) {
    const int k = points_per_hole[h];
    // A hole of 0 or fewer points is skipped and advances first by nothing.
    if (k < 1) continue;
    Write_OLI_Polygon_Record(k, hole_x + first, hole_y + first, " \n");
    if (area) Write_OLI_Plot_Outline(k, hole_x + first, hole_y + first, PLOT_EDGE_STRAIGHT);
    first += k;
  }
  for (int b = 0; b < bar_count; ++b) {
    double cx = bar_x[b], cy = bar_y[b];
    Turn_OLI_Graphic_Point(&cx, &cy);
    // The radius comes from the bar's area, pi r², so an area of pi gives r = 1. The bars do not
    // widen the extent.
    const double r = std::sqrt(bar_area[b] / M_PI);
    Write_OLI_Graphic_Record(" 18 %d", OLI_CIRCLE_POINTS);
    Write_Circle_Points(cx, cy, r, OLI_CIRCLE_POINTS, false);
    Write_OLI_Graphic_Record("\n");
    if (area) Write_Plot_Circle_Outline(cx, OLI_Plot_Y(cy), r);
  }
}

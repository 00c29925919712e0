// Straight-edged drawing calls of the print-list graphic and their plot
// entities.
#include "itools/oligfx_lines.h"

#include <cmath>
#include <utility>

#include "itools/countmem.h"
#include "itools/ioliplot.h"
#include "itools/oligraphic.h"
#include "itools/transforms.h"

/* ---- lines ---- */

void Draw_OLI_Line(double x1, double y1, double x2, double y2) {
  // The extent is widened with the untransformed coordinates; the record gets the graphic
  // positions, and the plot line is written only when a plot file is open.
  Widen_OLI_Graphic_Extent(x1, y1);
  Widen_OLI_Graphic_Extent(x2, y2);
  double ax, ay, bx, by;
  OLI_Graphic_Position(x1, y1, &ax, &ay);
  OLI_Graphic_Position(x2, y2, &bx, &by);
  Write_OLI_Graphic_Record(" 1  %lf %lf %lf %lf\n", ax, ay, bx, by);
  if (!Is_Plot_File_Open()) return;
  OLI_Plot_Position(x1, y1, &ax, &ay);
  OLI_Plot_Position(x2, y2, &bx, &by);
  Write_Plot_Line(ax, ay, bx, by);
}

// The centre and both offsets are turned separately. The offsets are scaled by the x scale on both
// axes, so the shape keeps its proportions on paper whatever the y scale. No plot entity is
// written.
void Draw_OLI_Line_Relative(double dx1, double dy1, double dx2, double dy2, double cx, double cy) {
  Widen_OLI_Graphic_Extent(cx + dx1, cy + dy1);
  Widen_OLI_Graphic_Extent(cx + dx2, cy + dy2);
  Turn_OLI_Graphic_Point(&cx, &cy);
  Turn_OLI_Graphic_Point(&dx1, &dy1);
  Turn_OLI_Graphic_Point(&dx2, &dy2);
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  Write_OLI_Graphic_Record(" 1  %lf %lf %lf %lf\n", (cx + dx1) * sx, cy * sy + dy1 * sx,
                           (cx + dx2) * sx, cy * sy + dy2 * sx);
}

void Draw_OLI_Polyline(int n, const double x[], const double y[]) {
  // A negative n draws the m - 1 segments as an open line; a positive n also closes it from the
  // last point back to the first. n = -3 gives two segments, n = 3 gives three.
  const int m = n < 0 ? -n : n;
  if (m < 2) return;
  for (int i = 0; i + 1 < m; ++i) Draw_OLI_Line(x[i], y[i], x[i + 1], y[i + 1]);
  if (n > 1) Draw_OLI_Line(x[0], y[0], x[n - 1], y[n - 1]);
}

void Draw_OLI_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_OLI_Line(x1, y1, x1, y2);
  Draw_OLI_Line(x1, y2, x2, y2);
  Draw_OLI_Line(x2, y2, x2, y1);
  Draw_OLI_Line(x2, y1, x1, y1);
}

void Draw_OLI_Centred_Rectangle(double cx, double cy, double w, double h) {
  Draw_OLI_Rectangle(cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
}

void Draw_OLI_Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double head_length,
                    double head_width) {
  const double length = std::hypot(tail_x - tip_x, tail_y - tip_y);
  // The arrow is built with its tip at the origin and its shaft along negative x. Turning by the
  // tip-to-tail angle plus pi sends the shaft to the tail; the second call moves it to the tip.
  // The head's barbs lie head_width / 2 to either side.
  double x[4] = {0.0, -length, -head_length, -head_length};
  double y[4] = {0.0, 0.0, -head_width / 2.0, head_width / 2.0};
  Transform_Points_To_Global(x, y, 4, 0.0, 0.0, std::atan2(tail_y - tip_y, tail_x - tip_x) + M_PI,
                             1.0);
  Transform_Points_To_Global(x, y, 4, tip_x, tip_y, 0.0, 1.0);
  Begin_OLI_Graphic_Group();
  for (int i = 1; i < 4; ++i) Draw_OLI_Line(x[0], y[0], x[i], y[i]);
  End_OLI_Graphic_Group();
}

/* ---- polygons ---- */

void Write_OLI_Polygon_Record(int n, const double x[], const double y[], const char* line_end) {
  // This writes only the record, with no extent widening and no plot entity. The caller chooses
  // the line end, so more fields can follow on the same line.
  Write_OLI_Graphic_Record(" 18 %d", n);
  for (int k = 0; k < n; ++k) {
    double px, py;
    OLI_Graphic_Position(x[k], y[k], &px, &py);
    Write_OLI_Graphic_Record(" %lf %lf", px, py);
  }
  Write_OLI_Graphic_Record("%s", line_end);
}

void Write_OLI_Plot_Outline(int n, const double x[], const double y[], PlotEdgeKind kind) {
  if (n < 1 || !Is_Plot_File_Open()) return;
  double* px = static_cast<double*>(Realloc_Counted_Memory(nullptr, sizeof(double) * n, 0));
  double* py = static_cast<double*>(Realloc_Counted_Memory(nullptr, sizeof(double) * n, 0));
  // Plot positions go into counted buffers that are freed again after the outline is written.
  for (int k = 0; k < n; ++k) OLI_Plot_Position(x[k], y[k], &px[k], &py[k]);
  Write_Plot_Outline(n, px, py, kind);
  Free_And_Null(&px);
  Free_And_Null(&py);
}

void Write_OLI_Filled_Polygon(int n, const double x[], const double y[]) {
  if (n < 1) return;
  for (int k = 0; k < n; ++k) Widen_OLI_Graphic_Extent(x[k], y[k]);
  Write_OLI_Polygon_Record(n, x, y, " \n");
  // The plot outline follows only when Begin_Plot_Area accepts area 0.
  if (Begin_Plot_Area(0)) Write_OLI_Plot_Outline(n, x, y, PLOT_EDGE_POLYGON);
}

void Fill_OLI_Polygon(int n, const double x[], const double y[]) {
  // Only this entry checks fill_patterns; the triangle and quadrilateral fills below always write.
  if (OLI_Graphic.fill_patterns) Write_OLI_Filled_Polygon(n, x, y);
}

void Fill_OLI_Triangle(const double x[3], const double y[3]) { Write_OLI_Filled_Polygon(3, x, y); }

void Fill_OLI_Quadrilateral(const double x[4], const double y[4]) {
  Write_OLI_Filled_Polygon(4, x, y);
}

void Fill_OLI_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  double x[4] = {0.0, length, length, 0.0};
  double y[4] = {-width / 2.0, -width / 2.0, width / 2.0, width / 2.0};
  // The rectangle, as long as the line and width wide, is centred on it, then turned by the line's
  // full-circle angle and moved to p1. The positive n in the outline closes it.
  Transform_Points_To_Global(x, y, 4, x1, y1, Calc_Line_Angle_Full_Circle(x1, y1, x2, y2), 1.0);
  Fill_OLI_Polygon(4, x, y);
  if (outline) Draw_OLI_Polyline(4, x, y);
}

/* ---- rectangles ---- */

// Widens the extent, turns both corners and orders them like the window;
// writes record 24.  The corners come back turned (drawing units).
static void Write_Rectangle_Record(double* x1, double* y1, double* x2, double* y2) {
  Widen_OLI_Graphic_Extent(*x1, *y1);
  Widen_OLI_Graphic_Extent(*x2, *y2);
  Turn_OLI_Graphic_Point(x1, y1);
  Turn_OLI_Graphic_Point(x2, y2);
  const int x_order = OLI_Graphic.x_order, y_mirror = OLI_Graphic.y_mirror;
  // x_order 1 makes x1 the smaller and 3 the larger; y_mirror 0 makes y1 the smaller and 2 the
  // larger. Other values leave the order as given.
  if ((*x1 > *x2 && x_order == 1) || (*x1 < *x2 && x_order == 3)) std::swap(*x1, *x2);
  if ((*y1 > *y2 && y_mirror == 0) || (*y1 < *y2 && y_mirror == 2)) std::swap(*y1, *y2);
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  Write_OLI_Graphic_Record(" 24  %lf %lf %lf %lf\n", *x1 * sx, *y2 * sy, *x2 * sx, *y1 * sy);
}

// The four edges (x1, y1), (x1, y2), (x2, y2), (x2, y1) of turned corners.
static void Write_Rectangle_Outline(double x1, double y1, double x2, double y2,
                                    PlotEdgeKind kind) {
  const double x[4] = {x1, x1, x2, x2};
  // x stays in turned drawing units; only y goes through OLI_Plot_Y.
  const double y[4] = {OLI_Plot_Y(y1), OLI_Plot_Y(y2), OLI_Plot_Y(y2), OLI_Plot_Y(y1)};
  Write_Plot_Outline(4, x, y, kind);
}

void Fill_OLI_Rectangle(double x1, double y1, double x2, double y2) {
  Write_Rectangle_Record(&x1, &y1, &x2, &y2);
  if (Begin_Plot_Area(0)) Write_Rectangle_Outline(x1, y1, x2, y2, PLOT_EDGE_RECTANGLE);
}

void Fill_OLI_Centred_Rectangle(double cx, double cy, double w, double h) {
  Fill_OLI_Rectangle(cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
}

void Fill_OLI_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1,
                                  double hy1, double hx2, double hy2) {
  Write_Rectangle_Record(&x1, &y1, &x2, &y2);
  Set_OLI_Fill_Pattern(0);
  Turn_OLI_Graphic_Point(&hx1, &hy1);
  Turn_OLI_Graphic_Point(&hx2, &hy2);
  // The hole's corners are sorted ascending, whatever the window's order, so its record always
  // writes the larger y second.
  if (hx1 > hx2) std::swap(hx1, hx2);
  if (hy1 > hy2) std::swap(hy1, hy2);
  // Inside is judged on the outer bounds, whichever way the window orders
  // its corners: with the y axis upwards the outer corners run downwards.
  const bool hole = hx1 > std::fmin(x1, x2) && hx2 < std::fmax(x1, x2) &&
                    hy1 > std::fmin(y1, y2) && hy2 < std::fmax(y1, y2);
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  // A hole that touches or crosses the outer edge writes no record and opens plot area 0 with the
  // outer outline only.
  if (hole)
    Write_OLI_Graphic_Record(" 24  %lf %lf %lf %lf\n", hx1 * sx, hy2 * sy, hx2 * sx, hy1 * sy);
  if (!Begin_Plot_Area(hole ? 1 : 0)) return;
  Write_Rectangle_Outline(x1, y1, x2, y2, PLOT_EDGE_RECTANGLE);
  if (hole) Write_Rectangle_Outline(hx1, hy1, hx2, hy2, PLOT_EDGE_STRAIGHT);
}

/* ---- slots ---- */

// The 34 outline points: one half circle, its last end point, the other
// half circle and its last end point, so that the straight sides join
// point 16 to 17 and point 33 to 0.
static void Slot_Points(double cx, double cy, double w, double h, double x[OLI_SLOT_POINTS],
                        double y[OLI_SLOT_POINTS], double extent[4]) {
  // Each half circle takes 16 points in steps of pi/16, and the extra end point at pi makes 17.
  // For w = 4 and h = 2 the ends are left and right, with r = 1 and centres at cx - 1 and cx + 1.
  // When w equals h, reach is 0 and the slot is a circle.
  const double step = M_PI / 16.0;
  const bool across = w > h;  // the ends left and right, else above and below
  const double r = across ? h / 2.0 : w / 2.0;
  const double reach = (across ? w : h) / 2.0 - r;
  const double c1x = across ? cx - reach : cx, c1y = across ? cy : cy + reach;
  const double c2x = across ? cx + reach : cx, c2y = across ? cy : cy - reach;
  const double start1 = across ? M_PI / 2.0 : 0.0;
  int n = 0;
  for (int k = 0; k < 16; ++k, ++n) {
    x[n] = c1x + r * std::cos(start1 + k * step);
    y[n] = c1y + r * std::sin(start1 + k * step);
  }
  x[n] = across ? c1x : c1x - r;
  y[n++] = across ? c1y - r : c1y;
  for (int k = 0; k < 16; ++k, ++n) {
    x[n] = c2x + r * std::cos(start1 + M_PI + k * step);
    y[n] = c2y + r * std::sin(start1 + M_PI + k * step);
  }
  x[n] = across ? c2x : c2x + r;
  y[n] = across ? c2y + r : c2y;
  extent[0] = across ? c1x : cx - r;
  extent[1] = across ? cy - r : c2y;
  extent[2] = across ? c2x : cx + r;
  extent[3] = across ? cy + r : c1y;
}

void Fill_OLI_Slot(double cx, double cy, double w, double h) {
  double x[OLI_SLOT_POINTS], y[OLI_SLOT_POINTS], extent[4];
  Slot_Points(cx, cy, w, h, x, y, extent);
  Widen_OLI_Graphic_Extent(extent[0], extent[1]);
  Widen_OLI_Graphic_Extent(extent[2], extent[3]);
  const double sx = OLI_Graphic.x_scale, sy = OLI_Graphic.y_scale;
  // The points are only scaled, not passed through the graphic position, and no plot entity is
  // written.
  Write_OLI_Graphic_Record(" 18 %d", OLI_SLOT_POINTS);
  for (int k = 0; k < OLI_SLOT_POINTS; ++k)
    Write_OLI_Graphic_Record(" %lf %lf", x[k] * sx, y[k] * sy);
  Write_OLI_Graphic_Record("\n");
}

void Draw_OLI_Slot(double cx, double cy, double w, double h) {
  double x[OLI_SLOT_POINTS], y[OLI_SLOT_POINTS], extent[4];
  Slot_Points(cx, cy, w, h, x, y, extent);
  // A positive count makes the polyline close from point 33 back to 0, which draws the second
  // straight side.
  Draw_OLI_Polyline(OLI_SLOT_POINTS, x, y);
}

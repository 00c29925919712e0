// Print-list twins of the screen's bolt symbols (the shapes of widgets/
// figureshapes.h in the units of the current graphic), and the weld symbol
// and radius label of the print-list figures.
#include "stahl_ec3/plotbolts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "stahl_ec3/plotshapes.h"
#include "widgets/figureshapes.h"
#include "widgets/plotcolours.h"

static const double Shape_Minimum = 0.1;        // radii of circles, hexagons and slots
static const double Slot_Turn_Minimum = 0.01;   // degrees
static const int Weld_Pattern = 64;

// The slotted hole's points, kept at file level.
static double Slot_X[FIGURE_SHAPE_MAX], Slot_Y[FIGURE_SHAPE_MAX];

// A shape built about (0, 0), placed at (x, y) and turned by the angle.
static void Place(const FigureShape* s, double x, double y, double angle, double px[], double py[]) {
  for (int i = 0; i < s->n; ++i) px[i] = x + s->x[i], py[i] = y + s->y[i];
  Rotate_Plot_Points(x, y, px, py, s->n, angle);
}

static void Solid_Lines() { Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 0, " ", 0); }

/* ---- bolts from the side ---- */

void Plot_Nut_Side(double x, double y, double d, double t, int orientation, int fill, int pattern, int flag) {
  FigureShape s;
  Build_Nut_Side_Shape(0.0, 0.0, d, t, &s);
  double px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  Place(&s, x, y, Figure_Orientation_Angle(orientation), px, py);
  Plot_Polygon(s.n, px, py, fill, pattern, 1, flag < 0 ? fill : Plot_Colour_Slots.outline);
}

// A head or nut outline of Build_Bolt_Head_Shape with the edges of the
// hexagon's faces a quarter of its width off the axis, from its bearing
// face to its outer face.
static void Plot_Head_Shape(const FigureShape* s, double x, double y, double angle, int fill, int pattern,
                            int line) {
  double px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  Place(s, x, y, angle, px, py);
  Begin_OLI_Graphic_Group();
  Plot_Polygon(s->n, px, py, fill, pattern, 1, line);
  const double quarter = (s->y[6] - s->y[1]) / 4;
  for (const double v : {-quarter, quarter}) {
    FigureShape face{2, {s->x[0], s->x[3]}, {v, v}};
    double fx[2], fy[2];
    Place(&face, x, y, angle, fx, fy);
    Plot_Coloured_Line(fx[0], fy[0], fx[1], fy[1], line, 1);
  }
  End_OLI_Graphic_Group();
}

void Plot_Bolt_Head_Rotated(double x, double y, double w, double k, double angle, int fill, int pattern,
                            int line) {
  FigureShape s;
  Build_Bolt_Head_Shape(0.0, 0.0, w, k, &s);
  Plot_Head_Shape(&s, x, y, angle + 3 * M_PI / 2, fill, pattern, line);
}

void Plot_Bolt_Head_Side(double x, double y, double w, double k, int orientation, int fill, int pattern,
                         int line) {
  FigureShape s;
  Build_Bolt_Head_Shape(0.0, 0.0, w, k, &s);
  Plot_Head_Shape(&s, x, y, Figure_Orientation_Angle(orientation), fill, pattern, line);
}

static void Plot_Bolt(double x, double y, double d, double grip, double washer, double angle, bool axis, int fill,
                      int pattern, int line) {
  BoltSideShapes b;
  Build_Bolt_Side_Shapes(d, grip, washer, &b);
  double px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  Begin_OLI_Graphic_Group();
  Place(&b.shank, x, y, angle, px, py);
  if (axis) {
    if (fill >= 0) {
      Set_Plot_Colour(fill);
      Set_OLI_Fill_Pattern(pattern);
      Fill_OLI_Rectangle(std::min(px[0], px[2]), std::min(py[0], py[2]), std::max(px[0], px[2]),
                         std::max(py[0], py[2]));
    }
    Plot_Coloured_Line(px[0], py[0], px[1], py[1], line, 1);  // the two long edges
    Plot_Coloured_Line(px[2], py[2], px[3], py[3], line, 1);
  } else {
    Plot_Polygon(4, px, py, fill, pattern, 1, line);
  }
  for (int i = 0; i < b.washerCount; ++i) {
    Place(&b.washers[i], x, y, angle, px, py);
    if (axis)
      Plot_Rect(px[0], py[0], px[2], py[2], fill, pattern, 1, line);
    else
      Plot_Polygon(4, px, py, fill, pattern, 1, line);
  }
  Plot_Head_Shape(&b.head, x, y, angle, fill, pattern, line);
  Plot_Head_Shape(&b.nut, x, y, angle, fill, pattern, line);
  Place(&b.end, x, y, angle, px, py);
  Plot_Polygon(b.end.n, px, py, fill, pattern, 1, line);
  End_OLI_Graphic_Group();
}

void Plot_Bolt_Side_View(double x, double y, double d, double grip, double washer, double angle, int fill,
                         int pattern, int line) {
  Plot_Bolt(x, y, d, grip, washer, angle, false, fill, pattern, line);
}

void Plot_Bolt_Side_View_Axis(double x, double y, double d, double grip, double washer, int orientation, int fill,
                              int pattern, int line) {
  Plot_Bolt(x, y, d, grip, washer, Figure_Orientation_Angle(orientation), true, fill, pattern, line);
}

/* ---- holes and top views ---- */

void Plot_Slotted_Hole(double cx, double cy, double r, double L, double angle, int fill, int pattern, int width,
                       int line) {
  if (r < Shape_Minimum || L < r) return;
  FigureShape s;
  Build_Slotted_Hole_Shape(0.0, 0.0, r, L, &s);
  Place(&s, cx, cy, std::fabs(angle) > Slot_Turn_Minimum ? angle * M_PI / 180.0 : 0.0, Slot_X, Slot_Y);
  Plot_Polygon(s.n, Slot_X, Slot_Y, fill, pattern, width, line);
}

void Plot_Bolt_Top_View(double cx, double cy, double hole, double hexagon, double washer, int fill, int pattern,
                        int line) {
  const int grey = Plot_Colour_Slots.grey, black = Plot_Colour_Slots.outline;
  const bool holed = hole > Shape_Minimum;
  int washerEdge = holed ? grey : black, hexagonEdge = holed ? black : grey;
  if (line < 0) washerEdge = hexagonEdge = grey;
  Begin_OLI_Graphic_Group();
  if (washer > Shape_Minimum) Plot_Polygon_Circle(fill, pattern, 1, cx, cy, washer, washerEdge);
  if (hexagon > Shape_Minimum) Plot_Hexagon(fill, pattern, 1, cx, cy, hexagon, hexagonEdge);
  if (holed) {
    Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
    Plot_Polygon_Circle(-1, pattern, 1, cx, cy, hole, line < 0 ? grey : line);
    Solid_Lines();
  }
  End_OLI_Graphic_Group();
}

void Plot_Bolt_Top_Outline(double cx, double cy, double hole, double hexagon, double washer, int width, int line) {
  Plot_Polygon_Circle(-1, 0, width, cx, cy, washer, line);
  Plot_Hexagon(-1, 0, width, cx, cy, hexagon, line);
  Plot_Polygon_Circle(-1, 0, width, cx, cy, hole, line);
}

/* ---- weld symbol and radius label ---- */

void Plot_Weld_Symbol(double x, double y, double s, int orientation, int kind, double value, int fill, int line,
                      int width) {
  const double u = s / 10, angle = Figure_Orientation_Angle(orientation);
  Begin_OLI_Graphic_Group();
  if (width >= 0) Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", width);
  Solid_Lines();
  FigureShape ref{2, {0.0, (value > 9.45 ? 6 : 5) * u}, {0.0, 0.0}};  // a two-digit label needs more line
  double px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  Place(&ref, x, y, angle, px, py);
  Set_Plot_Colour(line);
  Draw_OLI_Line(px[0], py[0], px[1], py[1]);
  for (int side = 0; side < (kind == WELD_SYMBOL_DOUBLE ? 2 : 1); ++side) {
    const double v = side == 0 ? -1.5 * u : 1.5 * u;
    FigureShape t{3, {u, 2.5 * u, u}, {0.0, 0.0, v}};
    Place(&t, x, y, angle, px, py);
    Set_Plot_Colour(fill);
    Set_OLI_Fill_Pattern(Weld_Pattern);
    Fill_OLI_Polygon(3, px, py);
    Set_Plot_Colour(line);
    Draw_OLI_Polyline(3, px, py);
  }
  FigureShape at{1, {3 * u}, {-0.2 * u}};
  Place(&at, x, y, angle, px, py);
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  Draw_OLI_Text_Aligned(px[0], py[0], 0, 3, kind == WELD_SYMBOL_RADIUS ? "r%.0lf" : "a%.0lf", value);
  End_OLI_Graphic_Group();
}

void Plot_Single_Weld_Symbol(double x, double y, double s, int orientation, double value, int fill, int line,
                             int width) {
  Plot_Weld_Symbol(x, y, s, orientation, WELD_SYMBOL_SINGLE, value, fill, line, width);
}

void Plot_Double_Weld_Symbol(double x, double y, double s, int orientation, double value, int fill, int line,
                             int width) {
  Plot_Weld_Symbol(x, y, s, orientation, WELD_SYMBOL_DOUBLE, value, fill, line, width);
}

void Plot_Radius_Label(double x, double y, double r, int orientation) {
  if (r < 0.001) return;
  static const int Vertical[4] = {4, 2, 4, 0}, Horizontal[4] = {3, 4, 1, 4};
  Solid_Lines();
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  Draw_OLI_Text_Aligned(x, y, Vertical[orientation & 3], Horizontal[orientation & 3], "r%.0lf", r);
}

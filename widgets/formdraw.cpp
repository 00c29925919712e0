// Drawing in form coordinates: the form transform and the lines, frames,
// boxes, circles, arcs, polygons, discs and dimension lines it turns into
// items of the current form area.
#include "widgets/formdraw.h"

#include <cassert>
#include <cmath>

#include "host/hostwin.h"
#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/transforms.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// Shared by every drawing call and changed only by Set_Form_Transform. angle is in radians,
// because it feeds cos and sin.
static double origin_x = 0, origin_y = 0;
static double angle = 0;
static double scale = 1.0;
// Only 1 draws. It stops Add_Form_Line and the frames, circles, arcs and polygons built on it, but
// not filled boxes, discs, filled polygons or dimension lines.
static int line_switch = 1;

// The one filled-polygon store, in area pixels.
static int* polygon_x = nullptr;
static int* polygon_y = nullptr;
// Fill_Stored_Polygon reads these at drawing time, so every polygon item of an area draws
// whichever polygon was stored last.
static int polygon_count = 0;

static const double kPi = 3.141592653589793;
// 5 degrees in radians. 72 such steps make a full turn.
static const double kStep5 = 5.0 * kPi / 180.0;
// Caps the arc at 72 points, so at most 71 chords spanning 355 degrees.
enum { ARC_POINTS_MAX = 72 };

void Set_Form_Transform(double x0, double y0, double a, double s) {
  origin_x = x0;
  origin_y = y0;
  angle = a;
  scale = s;
}

double Get_Form_Scale(void) { return scale; }

// Scales, subtracts the origin, then turns by minus the angle. For example, angle 0, scale 2 and
// origin (10, 0) take (15, 3) to (20, 6).
void Form_To_Area_Coords(double* x, double* y) {
  assert(x && y);
  const double c = std::cos(angle), s = std::sin(angle);
  const double u = scale * *x - origin_x, v = scale * *y - origin_y;
  *x = u * c + v * s;
  *y = v * c - u * s;
}

// The exact inverse of Form_To_Area_Coords. With the same numbers, (20, 6) goes back to (30, 6) /
// 2 = (15, 3).
void Area_To_Form_Coords(double* x, double* y) {
  assert(x && y);
  const double c = std::cos(angle), s = std::sin(angle);
  const double px = *x, py = *y;
  *x = (px * c - py * s + origin_x) / scale;
  *y = (px * s + py * c + origin_y) / scale;
}

// The length in area pixels, so it includes the scale.
double Form_Segment_Length(double x1, double y1, double x2, double y2) {
  Form_To_Area_Coords(&x1, &y1);
  Form_To_Area_Coords(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Set_Form_Line_Drawing(int on) { line_switch = on; }

// A line item between two points of area pixels, rounded.
static void Line_Item(double x1, double y1, double x2, double y2) {
  // Uses the current text area and text colour.
  Add_Line_Item_to_Area(Get_Form_Text_Area(), Round_To_Int(x1), Round_To_Int(y1),
                        Round_To_Int(x2), Round_To_Int(y2), Get_Form_Text_Color());
}

void Add_Form_Line(double x1, double y1, double x2, double y2) {
  if (line_switch != 1) return;
  Form_To_Area_Coords(&x1, &y1);
  Form_To_Area_Coords(&x2, &y2);
  Line_Item(x1, y1, x2, y2);
}

void Add_Form_Frame(double x0, double y0, double x1, double y1) {
  Add_Form_Line(x0, y0, x1, y0);
  Add_Form_Line(x1, y0, x1, y1);
  Add_Form_Line(x1, y1, x0, y1);
  Add_Form_Line(x0, y1, x0, y0);
}

void Add_Form_Filled_Box(double x0, double y0, double x1, double y1) {
  Form_To_Area_Coords(&x0, &y0);
  Form_To_Area_Coords(&x1, &y1);
  // Only two corners are transformed, so with a nonzero angle the box stays axis-parallel in area
  // pixels. It is filled in the background colour.
  Add_Rectangle_Item_to_Area(Get_Form_Text_Area(), Round_To_Int(x0), Round_To_Int(y0),
                             Round_To_Int(x1), Round_To_Int(y1), Get_Form_Background_Color());
}

void Add_Form_Circle(double cx, double cy, double r) {
  // 72 chords of 5 degrees each close the circle.
  for (int i = 0; i < 72; ++i) {
    const double t0 = i * kStep5, t1 = (i + 1) * kStep5;
    Add_Form_Line(cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1),
                  cy + r * std::sin(t1));
  }
}

void Add_Form_Arc(double cx, double cy, double r, double start, double end) {
  // An empty or reversed range draws nothing.
  if (!(end > start)) return;
  double px = 0, py = 0;
  for (int i = 0; i < ARC_POINTS_MAX; ++i) {
    const double t = start + i * kStep5;
    // The last chord ends at the last 5-degree point before end. For example, start 0 and end 12
    // degrees give chords up to 10 degrees.
    if (!(t < end)) break;
    const double x = cx + r * std::cos(t), y = cy + r * std::sin(t);
    if (i > 0) Add_Form_Line(px, py, x, y);
    px = x;
    py = y;
  }
}

void Add_Form_Polygon(int n, const double xs[], const double ys[]) {
  // Edges between neighbouring points plus a closing edge. A single point gives one zero-length
  // line.
  if (n < 1) return;
  for (int i = 1; i < n; ++i) Add_Form_Line(xs[i - 1], ys[i - 1], xs[i], ys[i]);
  Add_Form_Line(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Add_Form_Filled_Circle(double cx, double cy, double r) {
  // Rectangles from a vertical strip of height 2r towards a horizontal one:
  // a quarter turn in 16, 32 or 64 steps.
  const int steps = r < 10 ? 16 : r >= 100 ? 64 : 32;
  // For example, r 50 gives 32 steps of pi / 64 each.
  const double step = kPi / 2 / steps;
  for (int k = 0; k < steps; ++k) {
    const double t = k * step;
    const double dx = r * std::sin(t), dy = r * std::cos(t);
    // Each box spans 2dx by 2dy around the centre. The union approximates the disc.
    Add_Form_Filled_Box(cx + dx, cy + dy, cx - dx, cy - dy);
  }
}

// Fills the stored polygon shifted to the item's drawing origin, in the
// background colour current at drawing time.
static void Fill_Stored_Polygon(int x0, int y0, int, int, void*) {
  // With nothing stored, nothing is drawn.
  if (polygon_count < 1) return;
  // Temporary copies are shifted by the item's origin and freed after filling, so the store itself
  // stays unchanged.
  int* xs = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(polygon_count), 0));
  int* ys = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * size_t(polygon_count), 0));
  for (int i = 0; i < polygon_count; ++i) {
    xs[i] = polygon_x[i] + x0;
    ys[i] = polygon_y[i] + y0;
  }
  // The background colour is taken at drawing time, not at the time of the call.
  pxFgc(Get_Form_Background_Color());
  pxFill(polygon_count, xs, ys);
  Free_And_Null(&xs);
  Free_And_Null(&ys);
}

void Add_Form_Filled_Polygon(int n, const double xs[], const double ys[]) {
  if (n < 1) return;
  const size_t bytes = sizeof(int) * size_t(n);
  polygon_x = static_cast<int*>(Realloc_Counted_Memory(polygon_x, bytes, 0));
  polygon_y = static_cast<int*>(Realloc_Counted_Memory(polygon_y, bytes, 0));
  polygon_count = n;
  // Starting from 0, the minima can only go negative.
  int min_x = 0, min_y = 0;
  for (int i = 0; i < n; ++i) {
    double x = xs[i], y = ys[i];
    Form_To_Area_Coords(&x, &y);
    polygon_x[i] = Round_To_Int(x);
    polygon_y[i] = Round_To_Int(y);
    if (polygon_x[i] < min_x) min_x = polygon_x[i];
    if (polygon_y[i] < min_y) min_y = polygon_y[i];
  }
  // A zero-sized callback item placed at the minima.
  Add_Draw_Callback_Item_to_Area(Get_Form_Text_Area(), 0, 0, min_x, min_y, nullptr,
                                 Fill_Stored_Polygon);
}

void Add_Form_Dimension_Line(int kind, double x1, double y1, double x2, double y2,
                             double extension) {
  // Coordinates given in area pixels go into form units through the full
  // inverse transform, the other coordinate of a single one taken as 0.
  if (kind == 0 || kind == 1 || kind == 3) {
    double ax = kind == 0 ? 0 : x1, ay = kind == 1 ? 0 : y1;
    double bx = kind == 0 ? 0 : x2, by = kind == 1 ? 0 : y2;
    Area_To_Form_Coords(&ax, &ay);
    Area_To_Form_Coords(&bx, &by);
    if (kind != 1) y1 = ay, y2 = by;
    if (kind != 0) x1 = ax, x2 = bx;
  }
  // 5 px and the extension, both turned into form units. For example, scale 2 gives d = 2.5.
  const double d = 5 / scale, e = extension / scale;
  const double direction = Calc_Line_Angle(x1, y1, x2, y2);
  double fx[2] = {x1, x2}, fy[2] = {y1, y2};
  // Both points go into the frame of the line's direction, where the line runs along the first
  // axis.
  Transform_Points_To_Local(fx, fy, 2, 0, 0, direction, 1);
  const double a1 = fx[0], b1 = fy[0], a2 = fx[1], b2 = fy[1];
  // The main line overshoots each end by d, on the side the line runs towards.
  const double sd = a2 - a1 >= 0 ? d : -d;
  // Pairs of points: the main line, then an extension line from d before to e after each end.
  double px[6] = {a1 - sd, a2 + sd, a1, a1, a2, a2};
  double py[6] = {b1, b2, b1 - d, b1 + e, b2 - d, b2 + e};
  Transform_Points_To_Global(px, py, 6, 0, 0, direction, 1);
  for (int i = 0; i < 6; ++i) Form_To_Area_Coords(&px[i], &py[i]);
  // Draws the pairs (0,1), (2,3) and (4,5) directly, so line_switch does not stop them.
  for (int i = 0; i < 6; i += 2) Line_Item(px[i], py[i], px[i + 1], py[i + 1]);
}

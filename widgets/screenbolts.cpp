// Bolt symbols on screen: circles and hexagons of bolt holes, heads and
// washers in top view, bolts, heads and nuts seen from the side, slotted
// holes, and the points of quarter-ellipse arcs.  No sketch of the module
// draws them.  Their shapes come from widgets/figureshapes.h, which the
// print-list twins share.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "host/hostdraw.h"
#include "widgets/figureshapes.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

static const double Slot_Turn_Minimum = 0.01;  // degrees

// The slotted hole's points, kept at file level.
static int Slot_X[FIGURE_SHAPE_MAX], Slot_Y[FIGURE_SHAPE_MAX];

// n corners (cx + R(r·sin θ), cy + R(r·cos θ)) at θ = i·2π/n.
static void Round_Corners(int cx, int cy, int r, int n, int x[], int y[]) {
  double dx[CIRCLE_CORNERS], dy[CIRCLE_CORNERS];
  assert(n <= CIRCLE_CORNERS);
  Get_Circle_Corners(n, 0.0, 0.0, r, dx, dy);
  for (int i = 0; i < n; ++i) {
    x[i] = cx + Round_to_Pixel(dx[i]);
    y[i] = cy + Round_to_Pixel(dy[i]);
  }
}

// A shape built about (0, 0) as pixels about (x, y), turned by the angle.
static void To_Screen(const FigureShape* s, int x, int y, double angle, int px[], int py[]) {
  for (int i = 0; i < s->n; ++i) {
    px[i] = x + Round_to_Pixel(s->x[i]);
    py[i] = y + Round_to_Pixel(s->y[i]);
  }
  Rotate_Screen_Points(x, y, px, py, s->n, angle);
}

void Draw_Screen_Circle(int cx, int cy, int r, int fill, int width, int line) {
  if (r <= 0) return;
  int x[16], y[16];
  Round_Corners(cx, cy, r, 16, x, y);
  Draw_Polygon(16, x, y, fill, width, line);
}

void Draw_Regular_Hexagon(int cx, int cy, int r, int fill, int width, int line) {
  if (r <= 0) return;
  int x[6], y[6];
  Round_Corners(cx, cy, r, 6, x, y);
  Draw_Six_Point_Polygon(x, y, fill, width, line);
}

void Draw_Bolt_Hole(int cx, int cy, int r, int fill, int width, int line) {
  if (r > 0) Draw_Screen_Circle(cx, cy, r, fill, width, line);
}

void Draw_Bolt_Top_View(int cx, int cy, int hole, int hexagon, int washer, int fill, int line) {
  const int grey = Sketch_Palette.grey130, black = Sketch_Palette.black;
  int washerEdge = hole > 0 ? grey : black, hexagonEdge = hole > 0 ? black : grey;
  if (line < 0) washerEdge = hexagonEdge = grey;
  if (washer > 0) Draw_Screen_Circle(cx, cy, washer, fill, 1, washerEdge);
  if (hexagon > 0) Draw_Regular_Hexagon(cx, cy, hexagon, fill, 1, hexagonEdge);
  if (hole > 0) {
    pxSLn(4);
    Draw_Screen_Circle(cx, cy, hole, -1, 1, line);
    pxSLn(0);
  }
}

void Draw_Bolt_Top_Outline(int cx, int cy, int hole, int hexagon, int washer, int width, int line) {
  Draw_Screen_Circle(cx, cy, washer, -1, width, line);
  Draw_Regular_Hexagon(cx, cy, hexagon, -1, width, line);
  Draw_Screen_Circle(cx, cy, hole, -1, width, line);
}

void Get_Arc_Points(int cx, int cy, double rx, double ry, int x[], int y[], int k, int n, int direction) {
  if (n < 1) return;
  const double step = (M_PI / 2) / (n + 1);
  for (int i = 1; i <= n; ++i) {
    const double theta = (k + i) * step;
    const int at = direction < 0 && n != 1 ? n - i : i - 1;
    x[at] = cx + Round_to_Pixel(rx * std::sin(theta));
    y[at] = cy - Round_to_Pixel(ry * std::cos(theta));
  }
}

/* ---- bolts, heads and nuts from the side ---- */

void Draw_Nut_Side(int x, int y, int d, int t, int orientation, int fill, int flag, int line) {
  FigureShape s;
  Build_Nut_Side_Shape(0.0, 0.0, d, t, &s);
  int px[6], py[6];
  To_Screen(&s, x, y, Figure_Orientation_Angle(orientation), px, py);
  Draw_Six_Point_Polygon(px, py, fill, 1, flag < 0 ? fill : line);
}

static void Draw_Head(int x, int y, int w, int k, double angle, int fill, int line) {
  FigureShape s;
  Build_Bolt_Head_Shape(0.0, 0.0, w, k, &s);
  int px[8], py[8];
  To_Screen(&s, x, y, angle, px, py);
  Draw_Eight_Point_Polygon(px, py, fill, line);
}

void Draw_Bolt_Head_Side(int x, int y, int w, int k, int orientation, int fill, int line) {
  Draw_Head(x, y, w, k, Figure_Orientation_Angle(orientation), fill, line);
}

void Draw_Bolt_Head_Rotated(int x, int y, int w, int k, double angle, int fill, int line) {
  Draw_Head(x, y, w, k, angle + 3 * M_PI / 2, fill, line);
}

// A bolt turned by the angle; axis-parallel ones draw their shank with
// pxRect.
static void Draw_Bolt(int x, int y, int d, int grip, int washer, double angle, bool rectShank, int fill, int line) {
  BoltSideShapes b;
  Build_Bolt_Side_Shapes(d, grip, washer, &b);
  int px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  To_Screen(&b.shank, x, y, angle, px, py);
  if (rectShank) {
    int colour = 0;
    pxQFgc(&colour);
    if (fill >= 0) {
      pxFgc(fill);
      pxRect(std::min(px[0], px[2]), std::min(py[0], py[2]), std::max(px[0], px[2]), std::max(py[0], py[2]));
    }
    pxFgc(colour);
    Draw_Line_in_Colour(px[0], py[0], px[1], py[1], line, 1);  // the two long edges
    Draw_Line_in_Colour(px[2], py[2], px[3], py[3], line, 1);
  } else {
    Draw_Four_Point_Polygon(px, py, fill, 1, line);
  }
  for (int i = 0; i < b.washerCount; ++i) {
    To_Screen(&b.washers[i], x, y, angle, px, py);
    Draw_Four_Point_Polygon(px, py, fill, 1, line);
  }
  To_Screen(&b.head, x, y, angle, px, py);
  Draw_Eight_Point_Polygon(px, py, fill, line);
  To_Screen(&b.nut, x, y, angle, px, py);
  Draw_Eight_Point_Polygon(px, py, fill, line);
  To_Screen(&b.end, x, y, angle, px, py);
  Draw_Six_Point_Polygon(px, py, fill, 1, line);
}

void Draw_Bolt_Side_View(int x, int y, int d, int grip, int washer, double angle, int fill, int line) {
  Draw_Bolt(x, y, d, grip, washer, angle, false, fill, line);
}

void Draw_Bolt_Side_View_Axis(int x, int y, int d, int grip, int washer, int orientation, int fill, int line) {
  Draw_Bolt(x, y, d, grip, washer, Figure_Orientation_Angle(orientation), true, fill, line);
}

/* ---- slotted hole, arrow heads, fillets ---- */

void Draw_Slotted_Hole(int cx, int cy, int r, int L, double angle, int fill, int width, int line) {
  if (r < 1 || L < r) return;
  FigureShape s;
  Build_Slotted_Hole_Shape(0.0, 0.0, r, L, &s);
  const bool turned = std::fabs(angle) > Slot_Turn_Minimum;
  const double a = angle * M_PI / 180.0, c = turned ? std::cos(a) : 1.0, sn = turned ? std::sin(a) : 0.0;
  for (int i = 0; i < s.n; ++i) {  // truncated, not rounded
    Slot_X[i] = cx + static_cast<int>(c * s.x[i] + sn * s.y[i]);
    Slot_Y[i] = cy + static_cast<int>(c * s.y[i] - sn * s.x[i]);
  }
  Draw_Polygon(s.n, Slot_X, Slot_Y, fill, width, line);
}

void Draw_Arrow_Head(int x, int y, double angle) {
  FigureShape s;
  Build_Arrow_Head_Shape(0.0, 0.0, angle, 15.0, 5.0, &s);
  int px[3], py[3];
  To_Screen(&s, x, y, 0.0, px, py);
  pxTri(px[0], py[0], px[1], py[1], px[2], py[2]);
}

void Draw_Root_Fillet(int x, int y, int r, int corner, int fill, int width) {
  FigureShape s;
  Build_Root_Fillet_Shape(0.0, 0.0, r, corner, &s);
  int px[ROOT_FILLET_POINTS], py[ROOT_FILLET_POINTS];
  To_Screen(&s, x, y, 0.0, px, py);
  if (fill >= 0) Draw_Polygon(s.n, px, py, fill, -1, -1);
  if (width < 0) return;
  Draw_Line_in_Colour(px[0], py[0], px[1], py[1], fill, width);
  Draw_Line_in_Colour(px[0], py[0], px[s.n - 1], py[s.n - 1], fill, width);
  for (int i = 2; i < s.n; ++i) Draw_Line_in_Colour(px[i - 1], py[i - 1], px[i], py[i], Sketch_Palette.black, width);
}

/* ---- moment and centred arrows ---- */

static const int Head_Length = 15, Head_Half = 5;   // pixels
static const double Head_Past = 0.17453292519943295;  // 10 degrees
static const int Label_Gap = 8;                     // pixels beyond a head

static int Length_of(const char* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

void Draw_Moment_Arrow(int cx, int cy, int r, double start, double sweep, int direction, const char* text) {
  const double end = start + sweep;
  pxArc(cx, cy, r, start, end);
  pxArc(cx + 1, cy, r, start, end);
  pxArc(cx, cy - 1, r, start, end);
  // The head stands 10 degrees past the selected end on the circle and
  // points along the arc there.
  const double sense = direction >= 0 ? 1.0 : -1.0;
  const double at = (direction >= 0 ? end : start) * M_PI / 180.0 + sense * Head_Past;
  Draw_Arrow_Head(cx + Round_to_Pixel(r * std::cos(at)), cy - Round_to_Pixel(r * std::sin(at)), at + sense * M_PI / 2);
  if (!text || !*text) return;
  const double middle = (start + end) / 2 * M_PI / 180.0;
  const int lx = cx + Round_to_Pixel((r + Label_Gap) * std::cos(middle));
  const int ly = cy - Round_to_Pixel((r + Label_Gap) * std::sin(middle));
  pxBTxt(lx, ly, lx, ly, text, Length_of(text), 0x12);
}

void Draw_Centred_Arrow(int x, int y, int length, double angle, int direction, const char* text) {
  bool forward = direction >= 0;
  while (angle > M_PI / 2) angle -= M_PI, forward = !forward;
  while (angle <= -M_PI / 2) angle += M_PI, forward = !forward;
  const double c = std::cos(angle), s = -std::sin(angle);  // the direction in screen coordinates
  const int hx = Round_to_Pixel(length / 2.0 * c), hy = Round_to_Pixel(length / 2.0 * s);
  pxTkLn(x - hx, y - hy, x + hx, y + hy, 2);
  const int sign = forward ? 1 : -1;
  const int ax = x + sign * hx, ay = y + sign * hy;
  Draw_Arrow_Head(ax, ay, forward ? angle : angle + M_PI);
  if (text && *text)
    pxText(ax + sign * Round_to_Pixel(Label_Gap * c), ay + sign * Round_to_Pixel(Label_Gap * s), text,
           Length_of(text));
}

void Draw_Rounded_Rect(int cx, int cy, int w, int h, int r, double angle, int fill, int width, int line) {
  FigureShape s;
  Build_Rounded_Rect_Shape(w, h, r, &s);
  int px[FIGURE_SHAPE_MAX], py[FIGURE_SHAPE_MAX];
  To_Screen(&s, cx, cy, angle, px, py);
  Draw_Polygon(s.n, px, py, fill, width, line);
}

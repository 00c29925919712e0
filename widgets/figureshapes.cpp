// Point sets of the bolt, nut, slotted-hole, arrow-head and fillet symbols,
// shared by the screen primitives and their print-list twins.
#include "widgets/figureshapes.h"

#include <cassert>
#include <cmath>

const double Bolt_Head_Height = 0.7;
const double Bolt_Nut_Height = 0.8;
const double Bolt_Across_Flats = 1.6;
const double Bolt_Washer_Width = 2.0;
const double Bolt_End_Length = 0.25;

// This factor applies to d in Build_Nut_Side_Shape: for d = 10 the tip is cut by 1.5.
static const double End_Chamfer = 0.15;  // of the shank diameter, 3d/20

static void Add(FigureShape* s, double x, double y) {
  // The rounded rectangle is the largest builder at exactly 20 points; the slotted hole adds 18
  // and the fillet 10.
  assert(s->n < FIGURE_SHAPE_MAX);
  s->x[s->n] = x, s->y[s->n] = y, ++s->n;
}

double Figure_Orientation_Angle(int orientation) {
  static const double Angles[4] = {0.0, 3 * M_PI / 2, M_PI, M_PI / 2};
  // Masking with 3 maps any code into 0..3. Code 1 gives 3π/2, whose axis (cos, -sin) = (0, 1)
  // points down, as y grows downwards.
  return Angles[orientation & 3];
}

// cos 30° ≈ 0.866, so a width across flats of 1.6 gives 1.848.
double Hexagon_Across_Corners(double s) { return s / std::cos(M_PI / 6); }

void Get_Circle_Corners(int n, double cx, double cy, double r, double x[], double y[]) {
  for (int i = 0; i < n; ++i) {
    const double theta = 2.0 * M_PI * i / n;
    // At i = 0 the first corner lies at (cx, cy + r), directly below the centre when y points
    // down.
    x[i] = cx + r * std::sin(theta);
    y[i] = cy + r * std::cos(theta);
  }
}

void Build_Nut_Side_Shape(double x, double y, double d, double t, FigureShape* s) {
  const double c = End_Chamfer * d, h = d / 2;
  s->n = 0;
  Add(s, x, y - h);
  Add(s, x + t, y - h);
  Add(s, x + t + c, y - h + c);
  Add(s, x + t + c, y + h - c);
  Add(s, x + t, y + h);
  Add(s, x, y + h);
}

void Build_Bolt_Head_Shape(double x, double y, double w, double k, FigureShape* s) {
  const double across = w / 12, nearEnd = w / 24, farEnd = w / 12, h = w / 2;
  s->n = 0;
  Add(s, x, y - h + across);
  Add(s, x + nearEnd, y - h);
  Add(s, x + k - farEnd, y - h);
  Add(s, x + k, y - h + across);
  Add(s, x + k, y + h - across);
  Add(s, x + k - farEnd, y + h);
  Add(s, x + nearEnd, y + h);
  Add(s, x, y + h - across);
}

void Build_Slotted_Hole_Shape(double cx, double cy, double r, double L, FigureShape* s) {
  s->n = 0;
  // Angles from -π/2 to π/2 have cos ≥ 0, so these nine points form the +u half; the closing edge
  // from the last point back to the first, and the step between the two loops, give the slot's
  // straight sides.
  for (int i = 0; i <= 8; ++i) {  // the far half circle, from its top to its bottom
    const double phi = -M_PI / 2 + i * M_PI / 8;
    Add(s, cx + L / 2 + r * std::cos(phi), cy + r * std::sin(phi));
  }
  for (int i = 0; i <= 8; ++i) {  // the near one back up
    const double phi = M_PI / 2 + i * M_PI / 8;
    Add(s, cx - L / 2 + r * std::cos(phi), cy + r * std::sin(phi));
  }
}

void Build_Arrow_Head_Shape(double x, double y, double angle, double length, double half, FigureShape* s) {
  // The sine is negated because y points down. At angle 0 the base centre lies at (x - length, y)
  // and the corners at y ± half.
  const double c = std::cos(angle), sn = -std::sin(angle);  // the direction (c, sn) in drawing coordinates
  const double bx = x - length * c, by = y - length * sn;
  s->n = 0;
  Add(s, x, y);
  Add(s, bx - half * sn, by + half * c);
  Add(s, bx + half * sn, by - half * c);
}

void Build_Root_Fillet_Shape(double x, double y, double r, int corner, FigureShape* s) {
  static const double Legs[4][4] = {{1, 0, 0, -1}, {0, -1, -1, 0}, {-1, 0, 0, 1}, {0, 1, 1, 0}};
  const double* l = Legs[corner & 3];
  // The centre lies r along each leg from the corner: for corner 0 it is (x + r, y - r). The arc
  // then runs from (x + r, y) at φ = 0, on the first leg, to (x, y - r) at φ = π/2, on the second.
  const double mx = x + r * (l[0] + l[2]), my = y + r * (l[1] + l[3]);  // the arc's centre
  s->n = 0;
  Add(s, x, y);
  for (int j = 0; j <= 8; ++j) {
    const double phi = j * M_PI / 16;
    Add(s, mx - r * (l[2] * std::cos(phi) + l[0] * std::sin(phi)), my - r * (l[3] * std::cos(phi) + l[1] * std::sin(phi)));
  }
}

void Build_Rounded_Rect_Shape(double w, double h, double r, FigureShape* s) {
  // r is clamped to 0..min(w, h)/2: w = 10, h = 4, r = 3 gives r = 2 and cy = 0, so the vertical
  // sides have no straight part.
  r = std::fmax(0.0, std::fmin(r, std::fmin(w, h) / 2));
  const double cx = w / 2 - r, cy = h / 2 - r;
  static const double Corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  s->n = 0;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 4; ++i) {
      const double phi = (c * 4 + i) * M_PI / 8;  // y downwards: from +x towards +y
      // Corner 0 is centred on (cx, cy), which is lower right as y grows downwards. Each corner's
      // last point and the next corner's first share an angle, and the edge between them is the
      // straight side.
      Add(s, Corners[c][0] * cx + r * std::cos(phi), Corners[c][1] * cy + r * std::sin(phi));
    }
}

void Get_Bolt_Side_Layout(double d, double grip, double washer, BoltSideLayout* b) {
  assert(b);
  b->d = d;
  b->k = Bolt_Head_Height * d;
  b->m = Bolt_Nut_Height * d;
  b->e = Hexagon_Across_Corners(Bolt_Across_Flats * d);
  b->washerWidth = Bolt_Washer_Width * d;
  // A thickness of 0 or less counts as no washer. With d = 10, grip 20 and washer 2: nutWasher 22,
  // nutFace 24, endFace 32, end length 2.5.
  b->washer = washer > 0 ? washer : 0.0;
  b->nutWasher = b->washer + grip;
  b->nutFace = b->nutWasher + b->washer;
  b->endFace = b->nutFace + b->m;
  b->endLength = Bolt_End_Length * d;
}

void Build_Rect_Shape(double u0, double v0, double u1, double v1, FigureShape* s) {
  s->n = 0;
  Add(s, u0, v0);
  Add(s, u1, v0);
  Add(s, u1, v1);
  Add(s, u0, v1);
}

void Build_Bolt_Side_Shapes(double d, double grip, double washer, BoltSideShapes* b) {
  assert(b);
  BoltSideLayout l;
  Get_Bolt_Side_Layout(d, grip, washer, &l);
  // The shank runs from the head's bearing face to the nut's outer face; the head covers -k..0
  // separately.
  Build_Rect_Shape(0, -d / 2, l.endFace, d / 2, &b->shank);
  b->washerCount = 0;
  // washerCount tells how many entries of washers are valid: 0 or 2.
  if (l.washer > 0) {
    const double w = l.washerWidth / 2;
    Build_Rect_Shape(0, -w, l.washer, w, &b->washers[b->washerCount++]);
    Build_Rect_Shape(l.nutWasher, -w, l.nutFace, w, &b->washers[b->washerCount++]);
  }
  Build_Bolt_Head_Shape(0, 0, l.e, l.k, &b->head);
  // The head is built along +u from 0 to k; negating x moves it to -k..0.
  for (int i = 0; i < b->head.n; ++i) b->head.x[i] = -b->head.x[i];  // away from the clamped parts
  Build_Bolt_Head_Shape(l.nutFace, 0, l.e, l.m, &b->nut);
  // The end starts at the nut's outer face and reaches endLength plus the chamfer beyond it.
  Build_Nut_Side_Shape(l.endFace, 0, d, l.endLength, &b->end);
}

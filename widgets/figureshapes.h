// The point sets of the bolt, nut, slotted-hole, arrow-head and fillet
// symbols in double precision, shared by the screen primitives (which round
// them to pixels) and their print-list twins (which write them in the plot
// file's units), so that both draw one shape.
//
// A shape is built along its own axis: u along the axis from the reference
// point, v across it, placed at (x + u, y + v) before it is turned; a turn
// by the angle a (counter-clockwise as seen, y downwards) then points the
// axis along (cos a, -sin a).  The four orientation codes of the axis-
// parallel forms are 0 towards +x, 1 towards +y (down), 2 towards -x and 3
// towards -y (up).
//
// Proportions of a hexagon bolt and nut, after EN ISO 4014 and EN ISO 4032
// rounded to simple multiples of the shank diameter d (they are symbols,
// not catalogue values):
// - head height k = 0.7 d, nut height m = 0.8 d;
// - width across flats s = 1.6 d, so a head or nut seen from the side shows
//   its width across corners e = s / cos 30° = 1.848 d, with the edges of
//   the hexagon's faces at a quarter of that width from the axis;
// - the head's and nut's corners are bevelled by e/12 across, over e/24
//   along the axis at the bearing face and over e/12 at the outer face;
// - washers (EN ISO 7089) are 2 d wide, their thickness is the caller's;
// - the bolt's end stands 0.25 d beyond the nut, and its tip is chamfered
//   by 0.15 d at 45 degrees.
#pragma once

enum {
  FIGURE_SHAPE_MAX = 20,  // points of the largest shape (the rounded rectangle)
  ROOT_FILLET_POINTS = 10,  // the corner and nine arc points
  CIRCLE_CORNERS = 16,    // a circle drawn as a polygon
};

struct FigureShape {
  int n;
  double x[FIGURE_SHAPE_MAX], y[FIGURE_SHAPE_MAX];
};

// Bolt proportions as factors of the shank diameter.
extern const double Bolt_Head_Height;     // 0.7
extern const double Bolt_Nut_Height;      // 0.8
extern const double Bolt_Across_Flats;    // 1.6
extern const double Bolt_Washer_Width;    // 2.0
extern const double Bolt_End_Length;      // 0.25

// The angle of an orientation code 0..3 (others taken modulo 4).
double Figure_Orientation_Angle(int orientation);
// The width across corners of a hexagon of the width across flats s.
double Hexagon_Across_Corners(double s);

// n corners (cx + r·sin θ, cy + r·cos θ) at θ = i·2π/n, i = 0..n-1.
void Get_Circle_Corners(int n, double cx, double cy, double r, double x[], double y[]);

// The end of a bolt beyond its nut: d wide from (x, y) over the length t
// along +u, then 3d/20 further with both corners cut at 45 degrees; six
// points, not yet turned.
void Build_Nut_Side_Shape(double x, double y, double d, double t, FigureShape* shape);
// A hexagon head or nut seen from the side: w wide, k long along +u from
// the bearing face at (x, y), its corners bevelled by w/12 across, over w/24
// at the bearing face and w/12 at the outer face; eight points.
void Build_Bolt_Head_Shape(double x, double y, double w, double k, FigureShape* shape);
// A slotted hole: two half circles of radius r in π/8 steps whose centres
// lie L apart along +u from (cx, cy), the slot centred on (cx, cy);
// eighteen points, not yet turned.
void Build_Slotted_Hole_Shape(double cx, double cy, double r, double L, FigureShape* shape);
// An arrow head with its apex at (x, y) pointing along the angle, `length`
// long and `half` wide on each side: apex, then the two base corners.
void Build_Arrow_Head_Shape(double x, double y, double angle, double length, double half, FigureShape* shape);
// The fillet between a right-angled corner at (x, y) and the quarter circle
// of radius r touching both its legs: the corner, then nine arc points in
// π/16 steps from the first leg to the second.  The legs by corner code: 0
// towards +x and up, 1 up and towards -x, 2 towards -x and down, 3 down and
// towards +x (the quadrants of the quarter arcs).
void Build_Root_Fillet_Shape(double x, double y, double r, int corner, FigureShape* shape);

// A w × h rectangle about (0, 0) whose corners are quarter circles of
// radius r (at most half the smaller side, at least 0), five points each in
// π/8 steps, starting at the lower right corner's end on the right side
// and running through the lower left, upper left and upper right corners.
void Build_Rounded_Rect_Shape(double w, double h, double r, FigureShape* shape);

// Where the parts of a bolt seen from the side lie along its axis, from the
// bearing face of its head (u = 0): the head from -k to 0, a washer from 0
// to washer, the clamped parts to nutWasher, the second washer to nutFace,
// the nut to endFace, the bolt's end to the tip.
struct BoltSideLayout {
  double d, k, m, e, washerWidth;  // shank, head and nut heights, across corners, washer width
  double washer;                   // washer thickness, 0 for none
  double nutWasher, nutFace, endFace, endLength;
};
void Get_Bolt_Side_Layout(double d, double grip, double washer, BoltSideLayout* layout);

// The parts of a bolt seen from the side along +u from its head's bearing
// face at (0, 0): shank (4 points), the washers (4 points each, none for a
// thickness of 0), head and nut (8 points each, the head pointing to -u)
// and the bolt's end beyond the nut (6 points).
struct BoltSideShapes {
  FigureShape shank, washers[2], head, nut, end;
  int washerCount;
};
void Build_Bolt_Side_Shapes(double d, double grip, double washer, BoltSideShapes* shapes);
// The four corners of the rectangle from u0 to u1, v0 to v1.
void Build_Rect_Shape(double u0, double v0, double u1, double v1, FigureShape* shape);

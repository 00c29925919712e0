// Screen cross-section figure by profile type: the outline of every type
// (the outlines of the print figure in pixels), the openings of hollow
// sections, the marks of welded junctions and fillet welds, the leg labels
// of an L, and the stiffeners and side plates of I sections.
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "host/hostdraw.h"
#include "stahl_ec3/screenfigure_work.h"
#include "stahl_ec3/secplates.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

static const int Inner_Points_Max = 20;
static const int Stiffener_Points = WEB_STIFFENER_POINTS;
static const int Fill_Points_Max = SECTION_OUTLINE_MAX + Inner_Points_Max + 2;  // outside, opening, two links

static const double Plate_Minimum = 0.1;  // mm: a thinner, narrower or shorter plate takes the default

// Working storage of the figure: the outline and the opening in pixels.
static int Outline_X[SECTION_OUTLINE_MAX], Outline_Y[SECTION_OUTLINE_MAX];
static int Inner_X[Inner_Points_Max], Inner_Y[Inner_Points_Max];

static bool Is_I_Like(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type); }
static bool Is_T_Like(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type); }
static bool Is_Channel(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type); }

// Points (u, v) in mm as turned pixels of the figure.
struct FigurePoints {
  int n;
  int x[Stiffener_Points], y[Stiffener_Points];
};

static void Add_Point(const ScreenFigureWork* w, FigurePoints* pts, double u, double v) {
  assert(pts->n < Stiffener_Points);
  pts->x[pts->n] = Figure_X(w, u);
  pts->y[pts->n] = Figure_Y(w, v);
  ++pts->n;
}

static void Turn(const ScreenFigureWork* w, FigurePoints* pts) {
  Rotate_Screen_Points(w->pivotX, w->pivotY, pts->x, pts->y, pts->n, w->rotation);
}

/* ---- marks ---- */

// A grey triangle over the junction of two welded plates, given by its three
// corners.
static void Junction(const ScreenFigureWork* w, double u0, double v0, double u1, double v1, double u2, double v2) {
  FigurePoints t{};
  Add_Point(w, &t, u0, v0);
  Add_Point(w, &t, u1, v1);
  Add_Point(w, &t, u2, v2);
  Turn(w, &t);
  Draw_Polygon(3, t.x, t.y, Sketch_Palette.grey130, 1, w->o->lineColour);
}

// A weld of leg f at the corner (u, v) between the directions start and
// start + sweep (radians, before the figure's turn).
static void Weld_Sector(const ScreenFigureWork* w, double u, double v, double f, double start, double sweep,
                        int fill, int line) {
  int x = Figure_X(w, u), y = Figure_Y(w, v);
  Rotate_Screen_Point(w->pivotX, w->pivotY, &x, &y, w->rotation);
  Draw_Sector_Triangle(x, y, Round_to_Pixel(w->s * f), start + w->rotation, sweep, fill, 1, line);
}

static void Fillet(const ScreenFigureWork* w, double u, double v, double f, double start) {
  Weld_Sector(w, u, v, f, start, M_PI / 2, Sketch_Palette.grey130, w->o->lineColour);
}

// A line of width 1 across the web at a flange's inner face: the flange a
// plate of its own.
static void Flange_Line(const ScreenFigureWork* w, double half, double v) {
  if (w->o->lineColour < 0) return;
  FigurePoints l{};
  Add_Point(w, &l, -half, v);
  Add_Point(w, &l, half, v);
  Turn(w, &l);
  Draw_Line_in_Colour(l.x[0], l.y[0], l.x[1], l.y[1], w->o->lineColour, 1);
}

static bool Has_Plates(const ScreenFigureWork* w) {
  return Round_to_Pixel(w->s * w->p->t_fo) > 0 && Round_to_Pixel(w->s * w->p->t_w) > 0;
}

static void Draw_Welded_Marks(const ScreenFigureWork* w) {
  const ProfileRecord* p = w->p;
  const int type = p->type;
  const double h = p->h, tw = p->t_w, tf = p->t_fo, tw2 = p->t_w / 2, ft = w->f.top, fb = w->f.bottom;
  if (type == PROFILE_L && Has_Plates(w)) {
    const double m = w->o->mirrorVertical ? -1.0 : 1.0;  // the mark follows a vertical mirror only
    Junction(w, tf, -m * tw, 0, 0, tf, 0);
  } else if (Is_Channel(type) && Has_Plates(w)) {
    Junction(w, tw, -h / 2 + tf, 0, -h / 2, 0, -h / 2 + tf);
    Junction(w, tw, h / 2 - tf, 0, h / 2, 0, h / 2 - tf);
  } else if (type == PROFILE_Z && Has_Plates(w)) {
    Junction(w, -tw2, tf, tw2, 0, tw2, tf);
    Junction(w, tw2, h - tf, -tw2, h, -tw2, h - tf);
  } else if (type == PROFILE_RHS && Has_Plates(w) && !(w->flags & SECTION_SOLID_RHS)) {
    const double inner = p->b_fo / 2 - tw, outer = p->b_fo / 2;
    for (const double side : {-1.0, 1.0}) {
      Junction(w, side * inner, tf, side * outer, 0, side * inner, 0);
      Junction(w, side * inner, h - tf, side * outer, h, side * inner, h);
    }
  } else if (Is_T_Like(type)) {
    if (w->o->mirrorVertical) {
      Fillet(w, -tw2, -tf, ft, M_PI / 2);
      Fillet(w, tw2, -tf, ft, 0.0);
    } else {
      Fillet(w, -tw2, tf, ft, M_PI);
      Fillet(w, tw2, tf, ft, 3 * M_PI / 2);
    }
  } else if (Is_I_Like(type)) {
    const double bottom = h - p->t_fu;
    Flange_Line(w, tw2 + ft, tf);
    Fillet(w, -tw2, tf, ft, M_PI);
    Fillet(w, tw2, tf, ft, 3 * M_PI / 2);
    Flange_Line(w, tw2 + fb, bottom);
    Fillet(w, -tw2, bottom, fb, M_PI / 2);
    Fillet(w, tw2, bottom, fb, 0.0);
  }
}

// The digits "1" and "2" in circles at the middles of the legs.
static void Draw_Leg_Labels(int n) {
  if (n != 18) return;
  const struct {
    int a, b;
    const char* digit;
  } legs[] = {{0, 12, "2"}, {1, 7, "1"}};
  for (const auto& leg : legs) {
    const int x = (Outline_X[leg.a] + Outline_X[leg.b]) / 2, y = (Outline_Y[leg.a] + Outline_Y[leg.b]) / 2;
    pxCrcl(x, y, 6);
    pxBTxt(x - 6, y - 6, x + 6, y + 6, leg.digit, 1, 0xc0);
  }
}

/* ---- outlines ---- */

static void Draw_Round(const ScreenFigureWork* w) {
  const ScreenFigureOptions* o = w->o;
  const ProfileRecord* p = w->p;
  const int Ro = Round_to_Pixel(w->s * p->h / 2), cy = w->Y + Ro;
  const bool open = !(w->flags & SECTION_NO_INNER_LINES);
  if (p->type == PROFILE_ROUND_BAR) {
    Draw_Regular_Polygon(w->X, cy, Ro, 32, o->fillColour, o->lineWidth, o->lineColour);
    return;
  }
  const int Ri = Ro - Round_to_Pixel(w->s * p->t_w);
  if (o->lineWidth <= 2) {
    if (open)
      Draw_Regular_Polygon_Ring(w->X, cy, Ro, Ri, 32, o->fillColour, o->lineWidth, o->lineColour);
    else
      Draw_Regular_Polygon(w->X, cy, Ro, 32, o->fillColour, o->lineWidth, o->lineColour);
    return;
  }
  Draw_Regular_Polygon(w->X, cy, Ro + o->lineWidth / 2, 32, o->fillColour, o->lineWidth, o->lineColour);
  Draw_Regular_Polygon(w->X, cy, Ro, 32, -1, 1, Sketch_Palette.black);
  if (open) Draw_Regular_Polygon(w->X, cy, Ri, 32, o->holeColour, 1, Sketch_Palette.black);
}

// The outline and opening of the type in turned pixels; returns the number
// of outline points and sets the opening's.
static int Build_Pixel_Outline(ScreenFigureWork* w, int* innerCount) {
  const ProfileRecord* p = w->p;
  const int type = p->type;
  const bool solid = type == PROFILE_RHS && (w->flags & SECTION_SOLID_RHS);
  const int mirror = type == PROFILE_FLAT || type == PROFILE_L ? w->o->mirrorHorizontal : 0;
  SectionOutline o{};
  Build_Type_Outline(p, &w->f, 0.0, 0.0, w->o->mirrorVertical, mirror, solid, &o);
  assert(o.count <= SECTION_OUTLINE_MAX && o.innerCount <= Inner_Points_Max);
  for (int i = 0; i < o.count; ++i) Outline_X[i] = Figure_X(w, o.x[i]), Outline_Y[i] = Figure_Y(w, o.y[i]);
  for (int i = 0; i < o.innerCount; ++i) Inner_X[i] = Figure_X(w, o.ix[i]), Inner_Y[i] = Figure_Y(w, o.iy[i]);
  // Closed sections and the Z turn about S, the others about the reference
  // point, S with them.
  if (type == PROFILE_RHS || type == PROFILE_BOX || type == PROFILE_Z) {
    w->pivotX = w->Sx, w->pivotY = w->Sy;
  } else {
    w->pivotX = w->X, w->pivotY = w->Y;
    Rotate_Screen_Point(w->X, w->Y, &w->Sx, &w->Sy, w->rotation);
  }
  Rotate_Screen_Points(w->pivotX, w->pivotY, Outline_X, Outline_Y, o.count, w->rotation);
  Rotate_Screen_Points(w->pivotX, w->pivotY, Inner_X, Inner_Y, o.innerCount, w->rotation);
  *innerCount = o.innerCount;
  return o.count;
}

// The edges of the opening in black, in the line width up to 2 pixels.
static void Draw_Inner_Edges(const ScreenFigureWork* w, int n) {
  if (w->o->lineColour < 0 || (w->flags & SECTION_NO_INNER_LINES) || n < 1) return;
  const int width = w->o->lineWidth <= 2 ? w->o->lineWidth : 1;
  pxFgc(Sketch_Palette.black);
  for (int i = 1; i <= n; ++i) pxTkLn(Inner_X[i - 1], Inner_Y[i - 1], Inner_X[i % n], Inner_Y[i % n], width);
}

// One polygon of the outside and the opening, so that the hole stays open.
static void Fill_with_Opening(const ScreenFigureWork* w, int n, int innerCount) {
  if (w->o->fillColour < 0) return;
  SectionOutline pixels{};
  pixels.count = n;
  pixels.innerCount = innerCount;
  for (int i = 0; i < n; ++i) pixels.x[i] = Outline_X[i], pixels.y[i] = Outline_Y[i];
  for (int i = 0; i < innerCount; ++i) pixels.ix[i] = Inner_X[i], pixels.iy[i] = Inner_Y[i];
  double fx[Fill_Points_Max], fy[Fill_Points_Max];
  const int count = Build_Section_Fill_Polygon(w->p, &pixels, fx, fy);
  int x[Fill_Points_Max], y[Fill_Points_Max];
  for (int i = 0; i < count; ++i) x[i] = static_cast<int>(fx[i]), y[i] = static_cast<int>(fy[i]);
  pxFgc(w->o->fillColour);
  pxFill(count, x, y);
}

// The webs' ends under and over the flanges of a box girder.
static void Draw_Box_Web_Ends(const ScreenFigureWork* w) {
  const ProfileRecord* p = w->p;
  double phi, leg;
  Get_Box_Girder_Web(p, &phi, &leg);
  const int fill = Sketch_Palette.grey130, line = w->o->lineColour;
  const double bottom = p->h - p->t_fu;
  Weld_Sector(w, -p->b_fo / 2, p->t_fo, leg, 0.0, phi - M_PI / 2, fill, line);
  Weld_Sector(w, p->b_fo / 2, p->t_fo, leg, M_PI, M_PI / 2 - phi, fill, line);
  Weld_Sector(w, -p->b_fu / 2, bottom, leg, 0.0, phi + M_PI / 2, fill, line);
  Weld_Sector(w, p->b_fu / 2, bottom, leg, M_PI, -M_PI / 2 - phi, fill, line);
}

static void Draw_Polygonal(ScreenFigureWork* w) {
  const ProfileRecord* p = w->p;
  int innerCount = 0;
  const int n = Build_Pixel_Outline(w, &innerCount);
  if (p->type == PROFILE_RHS) {
    Fill_with_Opening(w, n, innerCount);
    Fill_and_Outline_Figure(w, n, Outline_X, Outline_Y, false);
    Draw_Inner_Edges(w, innerCount);
  } else if (p->type == PROFILE_BOX) {
    Fill_and_Outline_Figure(w, n, Outline_X, Outline_Y, true);
    if (w->o->fillColour >= 0) {
      pxFgc(w->o->holeColour);
      pxFill(innerCount, Inner_X, Inner_Y);
    }
    Draw_Inner_Edges(w, innerCount);
    Draw_Box_Web_Ends(w);
  } else {
    Fill_and_Outline_Figure(w, n, Outline_X, Outline_Y, true);
  }
  if (!p->rolled) Draw_Welded_Marks(w);
  if (p->type == PROFILE_L && (w->flags & SECTION_LEG_NUMBERS) && p->source == PROFILE_SOURCE_PARAMETRIC)
    Draw_Leg_Labels(n);
}

/* ---- stiffeners and side plates of I sections ---- */

static void Draw_Stiffeners(ScreenFigureWork* w) {
  const ScreenFigureOptions* o = w->o;
  const ProfileRecord* p = w->p;
  const double rootTop = p->rolled ? p->r : p->a_o * M_SQRT2, rootBottom = p->rolled ? p->r : p->a_u * M_SQRT2;
  double u[WEB_STIFFENER_POINTS], v[WEB_STIFFENER_POINTS];
  Build_Web_Stiffener_Outline(p, o->stiffenerPlate, o->stiffenerCope, rootTop, rootBottom, o->stiffenerAlignment, u,
                              v);
  FigurePoints left{};
  for (int i = 0; i < WEB_STIFFENER_POINTS; ++i) Add_Point(w, &left, u[i], v[i]);
  FigurePoints right = left;
  for (int i = 0; i < right.n; ++i) right.x[i] = 2 * w->X - right.x[i];
  Turn(w, &left);
  Turn(w, &right);
  Draw_Polygon(left.n, left.x, left.y, Sketch_Palette.grey233, 1, Sketch_Palette.grey130);
  Draw_Polygon(right.n, right.x, right.y, Sketch_Palette.grey233, 1, Sketch_Palette.grey130);
}

// One side plate on the web's face (side −1 left, +1 right) with its two
// welds.
static void Draw_Side_Plate(const ScreenFigureWork* w, double side, double tp, double hp) {
  const ProfileRecord* p = w->p;
  const double tw2 = p->t_w / 2, vm = p->t_fo + (p->h - p->t_fo - p->t_fu) / 2;
  const double upper = vm - hp / 2, lower = vm + hp / 2, face = side * tw2, outer = side * (tw2 + tp);
  FigurePoints plate{};
  Add_Point(w, &plate, face, upper);
  Add_Point(w, &plate, face, lower);
  Add_Point(w, &plate, outer, lower);
  Add_Point(w, &plate, outer, upper);
  Turn(w, &plate);
  Draw_Polygon(plate.n, plate.x, plate.y, Sketch_Palette.grey233, 1, Sketch_Palette.grey130);
  // Starts of the left plate's welds; the right plate's are their mirror
  // images, π/2 − start.
  const double a = w->o->sidePlateWeld;
  const bool fillets = a <= tp - 0.001;
  const double u = fillets ? face : outer, leg = fillets ? a * M_SQRT2 : tp;
  double startUpper = fillets ? M_PI / 2 : 0.0, startLower = fillets ? M_PI : 3 * M_PI / 2;
  if (side > 0) startUpper = M_PI / 2 - startUpper, startLower = M_PI / 2 - startLower;
  Weld_Sector(w, u, upper, leg, startUpper, M_PI / 2, Sketch_Palette.grey130, Sketch_Palette.black);
  Weld_Sector(w, u, lower, leg, startLower, M_PI / 2, Sketch_Palette.grey130, Sketch_Palette.black);
}

static void Draw_Side_Plates(const ScreenFigureWork* w) {
  const PlateRecord* plate = w->o->sidePlate;
  double tp, hp;
  Get_Side_Plate_Size(w->p, plate, &tp, &hp);
  Draw_Side_Plate(w, -1.0, tp, hp);
  if (w->o->sidePlateCount >= 2) Draw_Side_Plate(w, 1.0, tp, hp);
}

/* ---- the type ---- */

void Draw_Figure_Type(ScreenFigureWork* w) {
  const ScreenFigureOptions* o = w->o;
  const int type = w->p->type;
  for (int i = 0; i < SECTION_OUTLINE_MAX; ++i) Outline_X[i] = Outline_Y[i] = 0;
  for (int i = 0; i < Inner_Points_Max; ++i) Inner_X[i] = Inner_Y[i] = 0;
  if (type == PROFILE_ROUND_BAR || type == PROFILE_CHS) {
    w->pivotX = w->X, w->pivotY = w->Y;  // round sections are not turned
    Draw_Round(w);
    return;
  }
  Draw_Polygonal(w);
  if (!Is_I_Like(type)) return;
  if (o->stiffeners > 0 && o->stiffenerPlate && o->stiffenerPlate->t >= Plate_Minimum) Draw_Stiffeners(w);
  if (o->sidePlateCount > 0 && o->sidePlate) Draw_Side_Plates(w);
}

// Web stiffeners and side plates of I-like, T and ½I cross-sections: the
// stiffener outline both figures share, the side plate's size and stand-off,
// and their drawing in the print-list figure.
#include "stahl_ec3/secplates.h"

#include <cassert>
#include <cmath>
#include <initializer_list>

#include "stahl_ec3/plotshapes.h"
#include "stahl_ec3/secfigure.h"
#include "widgets/plotcolours.h"

static const double Plate_Minimum = 0.1;   // mm: a thinner, narrower or shorter plate takes the default
static const double Cut_Given = 0.001;     // mm: a larger corner cut is the caller's
static const double Flange_Touch = 0.1;    // mm: a side plate end this close to a flange has no fillet weld

/* ---- geometry shared with the screen figure ---- */

struct StiffenerPoints {
  double* u;
  double* v;
  int n;
};

static void Add(StiffenerPoints* s, double u, double v) {
  assert(s->n < WEB_STIFFENER_POINTS);
  s->u[s->n] = u, s->v[s->n] = v, ++s->n;
}

// The five points of the cut-out at the web corner (u, v); dv is +1 below a
// flange and -1 above one.  The points run from the flange face to the web
// face at the top and back at the bottom.
static void Add_Cut_Out(StiffenerPoints* s, const ProfileRecord* p, double u, double v, double dv, double cut,
                        double root) {
  static const double Angles[5] = {0.0, M_PI / 8, M_PI / 4, 3 * M_PI / 8, M_PI / 2};
  const bool top = dv > 0;
  for (int k = 0; k < 5; ++k) {
    const double alpha = Angles[top ? k : 4 - k];
    double across, along;  // from the web, from the flange
    if (cut > Plate_Minimum) {
      across = cut * std::cos(alpha), along = cut * std::sin(alpha);
    } else if (!p->rolled) {
      const bool onFlange = (k < 4) == top;  // four points where the chamfer leaves the flange
      across = onFlange ? root : 0.0, along = onFlange ? 0.0 : root;
    } else {
      across = root - root * std::sin(alpha), along = root - root * std::cos(alpha);
    }
    Add(s, u - across, v + dv * along);
  }
}

void Build_Web_Stiffener_Outline(const ProfileRecord* p, const PlateRecord* plate, double cut, double rootTop,
                                 double rootBottom, int atTop, double u[WEB_STIFFENER_POINTS],
                                 double v[WEB_STIFFENER_POINTS]) {
  assert(p && plate && u && v);
  const double tw2 = p->t_w / 2, top = p->t_fo, bottom = p->h - p->t_fu, H = bottom - top;
  const double l = plate->l >= Plate_Minimum ? std::fmin(plate->l, H) : H;
  const double width =
      plate->b >= Plate_Minimum ? plate->b : (p->b_fo - p->t_w - std::fmax(p->b_fo - p->b_fu, 0.0)) / 2;
  double ct = 1.5 * rootTop, cb = 1.5 * rootBottom;
  if (cut > Cut_Given) ct = cb = cut;
  const double d = std::fmin(l, H - cb);  // a shortened stiffener keeps clear of the far cut-out
  if (cut < -Cut_Given) ct = cb = 0.0;
  StiffenerPoints s{u, v, 0};
  Add(&s, -tw2 - width, top);
  Add_Cut_Out(&s, p, -tw2, top, 1.0, ct, rootTop);
  Add_Cut_Out(&s, p, -tw2, bottom, -1.0, cb, rootBottom);
  Add(&s, -tw2 - width, bottom);
  if (l < H - Plate_Minimum) {
    // Standing on the bottom flange the six top points come down; hanging
    // from the top flange the six bottom points go up.
    const int first = atTop ? 6 : 0;
    const double level = atTop ? top + d : bottom - d;
    for (int i = first; i < first + 6; ++i) v[i] = level;
  }
}

void Get_Side_Plate_Size(const ProfileRecord* p, const PlateRecord* plate, double* tp, double* hp) {
  assert(p && plate && tp && hp);
  *tp = plate->t >= Plate_Minimum ? plate->t : p->t_w;
  *hp = plate->b >= Plate_Minimum ? plate->b : p->d_w;
}

double Get_Side_Plate_Standoff(const ProfileRecord* p, const SectionFillets* f, double hp) {
  assert(p && f);
  if (!(hp > p->d_w + 0.01)) return 0.0;
  const double rm = std::fmax(f->top, f->bottom), e = (hp - p->d_w) / 2;
  if (!(rm > 0.0)) return 0.0;
  if (e >= rm) return rm;
  return rm * (1.0 - std::cos(std::asin(e / rm)));
}

/* ---- the print figure's plates ---- */

struct PlatePlacement {
  const SectionFigureOptions* o;
  double x0, y0, rotation;
  bool flip;  // a T or ½I with its flange at the bottom
};

// Points given as offsets of a left plate, on the side (-1 left as given,
// +1 mirrored about the web), flipped and turned with the figure.
static void Place(const PlatePlacement* pl, int side, int n, const double u[], const double v[], double x[],
                  double y[]) {
  for (int i = 0; i < n; ++i) {
    x[i] = pl->x0 - side * u[i];
    y[i] = pl->flip ? pl->y0 - v[i] : pl->y0 + v[i];
  }
  Rotate_Plot_Points(pl->x0, pl->y0, x, y, n, pl->rotation);
}

static void Plot_Stiffeners(const PlatePlacement* pl, const SectionFillets* f) {
  const SectionFigureOptions* o = pl->o;
  double u[WEB_STIFFENER_POINTS], v[WEB_STIFFENER_POINTS];
  Build_Web_Stiffener_Outline(o->profile, o->stiffenerPlate, std::fmax(o->stiffenerCornerCut, 0.0), f->top,
                              f->bottom, o->stiffenerAtTop, u, v);
  const int fill = o->fillColour >= 0 ? Plot_Colour_Slots.colour17 : -1;
  for (const int side : {-1, 1}) {
    double x[WEB_STIFFENER_POINTS], y[WEB_STIFFENER_POINTS];
    Place(pl, side, WEB_STIFFENER_POINTS, u, v, x, y);
    Plot_Polygon(WEB_STIFFENER_POINTS, x, y, fill, Plot_Fill_Pattern_Slots.section, 1, Plot_Colour_Slots.grey);
    // The cut-out's first and third segments again in black.
    for (const int i : {1, 3})
      Plot_Coloured_Line(x[i], y[i], x[i + 1], y[i + 1], Plot_Colour_Slots.outline, o->outlineWidth);
  }
}

// A weld triangle of a left plate at the offset (u, v) between the
// directions start and start + π/2, placed as the plate is.
static void Plot_Plate_Weld(const PlatePlacement* pl, int side, double u, double v, double leg, double start) {
  if (side > 0) start = M_PI / 2 - start;  // mirrored about the web
  if (pl->flip) start = -start - M_PI / 2;
  double x, y;
  Place(pl, side, 1, &u, &v, &x, &y);
  Plot_Sector_Triangle(x, y, leg, start + pl->rotation, M_PI / 2, Plot_Colour_Slots.grey, 1, pl->o->outlineColour);
}

static void Plot_Side_Plates(const PlatePlacement* pl, const SectionFillets* f) {
  const SectionFigureOptions* o = pl->o;
  const ProfileRecord* p = o->profile;
  double tp, hp;
  Get_Side_Plate_Size(p, o->sidePlate, &tp, &hp);
  const double standoff = Get_Side_Plate_Standoff(p, f, hp);
  const double upper = p->t_fo + f->top + (p->d_w - hp) / 2, lower = upper + hp;
  const double face = -(p->t_w / 2 + standoff), outer = face - tp;
  const int fill = o->fillColour >= 0 ? Plot_Colour_Slots.colour15 : -1;
  for (const int side : {-1, 1}) {
    if (side > 0 && o->sidePlates == 1) break;
    const double u[4] = {face, face, outer, outer}, v[4] = {upper, lower, lower, upper};
    double x[4], y[4];
    Place(pl, side, 4, u, v, x, y);
    Plot_Polygon(4, x, y, fill, Plot_Fill_Pattern_Slots.section, 1, Plot_Colour_Slots.grey);
    Plot_Coloured_Line(x[0], y[0], x[1], y[1], Plot_Colour_Slots.outline, 1);  // the edge on the web
    if (o->sidePlateWeldKind == 2) {
      Plot_Plate_Weld(pl, side, outer, upper, tp, 0.0);
      Plot_Plate_Weld(pl, side, outer, lower, tp, 3 * M_PI / 2);
      Plot_Plate_Weld(pl, side, face, upper, p->t_w, M_PI / 2);
      Plot_Plate_Weld(pl, side, face, lower, p->t_w, M_PI);
      continue;
    }
    const double leg = M_SQRT2 * o->sidePlateWeldSize;
    const bool off = standoff > 0.001;  // one leg bridges the stand-off
    if (upper - p->t_fo >= Flange_Touch) Plot_Plate_Weld(pl, side, face, upper, leg, off ? 0.0 : M_PI / 2);
    if (p->h - p->t_fu - lower >= Flange_Touch)
      Plot_Plate_Weld(pl, side, face, lower, leg, off ? 3 * M_PI / 2 : M_PI);
  }
}

void Plot_Section_Plates(const SectionFigureOptions* o, const SectionFillets* f, double x0, double y0,
                         double rotation) {
  assert(o && o->profile && f);
  const int type = o->profile->type;
  const bool iLike = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type);
  const bool tLike = Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type);
  if (!iLike && !tLike) return;
  const PlatePlacement pl{o, x0, y0, rotation, tLike && o->verticalFlip};
  if (o->stiffeners > 0 && o->stiffenerPlate && (tLike || o->stiffenerPlate->t >= Plate_Minimum))
    Plot_Stiffeners(&pl, f);
  if (o->sidePlates > 0 && o->sidePlate) Plot_Side_Plates(&pl, f);
}

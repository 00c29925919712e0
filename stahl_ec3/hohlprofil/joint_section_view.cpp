// The section view of the joint drawing: the joint cut across the chord,
// with the chord's figure and plates, the stub of one brace standing on the
// chord face and that brace's own figure above it; spatial joints show
// their brace planes at the angle between them.
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "itools/oligfx_arcs.h"
#include "itools/oligfx_dims.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_symbols.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/joint_drawing.h"
#include "stahl_ec3/plotshapes.h"
#include "stahl_ec3/secfigure.h"
#include "widgets/plotcolours.h"

static const double Degree = M_PI / 180.0;

enum {
  FACE_POINTS = 15,                    // points of a stub's face on a circular chord
  STUB_POINTS_MAX = FACE_POINTS + 4,   // far end, face, and two closing points
};

// The one working copy of the view: the chord, the brace, the chord again.
static ProfileRecord View_Copy;

struct Stub {
  double x[STUB_POINTS_MAX], y[STUB_POINTS_MAX];
  int n;
};

static void Add(Stub* s, double x, double y) {
  if (s->n < STUB_POINTS_MAX) s->x[s->n] = x, s->y[s->n] = y, ++s->n;
}

static bool Is_Channel_Type(int type) { return type == PROFILE_C || type == PROFILE_U; }

// Filled in the brace colour and outlined except along its far end (the
// first two points).
static void Plot_Stub(const Stub& s) {
  if (s.n < 3) return;
  const PlotColourSlots& c = Plot_Colour_Slots;
  Set_Plot_Colour(c.colour5);
  Set_OLI_Fill_Pattern(Plot_Fill_Pattern_Slots.jointSketch);
  Fill_OLI_Polygon(s.n, s.x, s.y);
  Plot_Coloured_Line(s.x[0], s.y[0], s.x[s.n - 1], s.y[s.n - 1], c.outline, 2);
  for (int i = 1; i + 1 < s.n; ++i)
    Plot_Coloured_Line(s.x[i], s.y[i], s.x[i + 1], s.y[i + 1], c.outline, 2);
}

static void Mirror(Stub* s, double x_c) {
  for (int i = 0; i < s->n; ++i) s->x[i] = 2 * x_c - s->x[i];
}

struct ViewFrame {
  double x_c, y_c, v, V_c, B_c, x_left, x_right, u;
  double chord_web;  // t_w of the chord
};

// A vertical stub of width W from its far end y_t to the chord face (the
// circle of a circular chord, else the face at v + p from the centre).
static Stub Vertical_Stub(const ViewFrame& f, bool circular, double W, double y_t, double tau,
                          double p) {
  Stub s{};
  const double x_L = f.x_c - W / 2, x_R = f.x_c + W / 2;
  Add(&s, x_L, y_t);
  Add(&s, x_R, y_t);
  if (!circular) {
    Add(&s, x_R, f.y_c - tau * (f.v + p));
    Add(&s, x_L, f.y_c - tau * (f.v + p));
    return s;
  }
  double phi0 = 0.0, step = M_PI / (FACE_POINTS - 1);
  if (W <= f.V_c - 0.001) {
    phi0 = std::acos(W / f.V_c);
    step = (M_PI - 2 * phi0) / (FACE_POINTS - 1);
  }
  const bool wider = W > f.V_c;
  if (wider) Add(&s, x_R, f.y_c);
  for (int j = 0; j < FACE_POINTS; ++j)
    Add(&s, f.x_c + f.v * std::cos(phi0 + j * step), f.y_c - tau * f.v * std::sin(phi0 + j * step));
  if (wider) Add(&s, x_L, f.y_c);
  return s;
}

// A horizontal stub of height W about the chord's middle, from x_face out
// to x_far, held inside the view.
static Stub Horizontal_Stub(const ViewFrame& f, double W, double x_face, double x_far) {
  Stub s{};
  x_far = std::fmin(std::fmax(x_far, f.x_left), f.x_right);
  Add(&s, x_far, f.y_c + W / 2);
  Add(&s, x_far, f.y_c - W / 2);
  Add(&s, x_face, f.y_c - W / 2);
  Add(&s, x_face, f.y_c + W / 2);
  return s;
}

// Extent in the view (V) and stub width (W) of a brace profile.
static void Brace_Extents(const ProfileRecord* p, int transverse, double* V, double* W) {
  const bool channel = Is_Channel_Type(p->type);
  *V = channel ? p->b_fo : p->type == PROFILE_FLAT && transverse ? p->t_w : p->h;
  if (p->type == PROFILE_CHS || channel)
    *W = p->h;
  else if (p->type == PROFILE_FLAT)
    *W = transverse ? p->h : p->t_w;
  else
    *W = p->b_fo;
}

// The stub of the brace across the plane on a circular chord, turned by
// beta (radians) and held inside the view, with its number.
static void Plot_Turned_Cross_Stub(const JointGeometryRecord& g, const ViewFrame& f, double y0,
                                   double tau, double beta) {
  const int last = g.braceCount - 1;
  double V, W;
  Brace_Extents(&g.braces[last].profile, g.plateOrientation, &V, &W);
  Stub s = Vertical_Stub(f, true, W, y0 + tau * V, tau, 0.0);
  Rotate_Plot_Points(f.x_c, f.y_c, s.x, s.y, s.n, beta);
  const bool square = std::fabs(beta - M_PI / 2) < 1e-9;
  const double slope = square ? 0.0 : std::tan(M_PI / 2 - beta);
  for (int i = 0; i < s.n; ++i) {
    if (s.x[i] < f.x_left) {
      if (!square) s.y[i] += (f.x_left - s.x[i]) * slope;
      s.x[i] = f.x_left;
    } else if (s.x[i] > f.x_right) {
      if (!square) s.y[i] -= (s.x[i] - f.x_right) * slope;
      s.x[i] = f.x_right;
    }
  }
  Plot_Stub(s);
  const double mx = (s.x[0] + s.x[1]) / 2, my = (s.y[0] + s.y[1]) / 2;
  const double d = (s.x[2] - s.x[1]) / 2;
  Set_Plot_Colour(Plot_Colour_Slots.outline);
  Draw_OLI_Numbered_Circle(mx - d, my - d * slope, 0.2, 1 / f.u, g.braceCount);
}

// The stub of brace k on a circular chord of a spatial T or K joint whose
// brace axes meet at e from the chord axis, with its system line; drawn
// once turned and once mirrored.
static void Plot_Eccentric_Spatial_Stubs(const JointGeometryRecord& g, const ViewFrame& f,
                                         double V, double W) {
  const double half = g.spatialAngle * Degree / 2, e = g.eccentricity;
  const double Nx = f.x_c, Ny = f.y_c + e;
  Stub s{};
  double cx[2] = {f.x_c - W / 2, f.x_c + W / 2}, cy[2] = {V, V};
  Rotate_Plot_Points(Nx, Ny, cx, cy, 2, -half);
  Add(&s, cx[0], cy[0]);
  Add(&s, cx[1], cy[1]);
  const double s1 = (e * std::sin(half) + W / 2) / f.v, s2 = (e * std::sin(half) - W / 2) / f.v;
  if (std::fabs(s1) > 1 || std::fabs(s2) > 1) {
    Add(&s, f.x_c + W / 2, f.y_c);
    for (int j = 0; j < FACE_POINTS; ++j) Add(&s, f.x_c + f.v, f.y_c);
    Add(&s, f.x_c - W / 2, f.y_c);
  } else {
    const double a1 = std::asin(s1), a2 = std::asin(s2);
    for (int j = 0; j < FACE_POINTS; ++j) {
      const double psi = M_PI / 2 - half - a1 + j * (a1 - a2) / (FACE_POINTS - 1);
      Add(&s, f.x_c + f.v * std::cos(psi), f.y_c - f.v * std::sin(psi));
    }
  }
  double ax[2] = {f.x_c, Nx}, ay[2] = {0.0, Ny};
  Rotate_Plot_Points(Nx, Ny, ax, ay, 1, -half);
  for (int side = 0; side < 2; ++side) {
    Plot_Stub(s);
    Set_Joint_Line_Style(JOINT_LINE_DASH_DOT);
    Plot_Coloured_Line(ax[0], ay[0], ax[1], ay[1], Plot_Colour_Slots.colour4, 2);
    Set_Joint_Line_Style(JOINT_LINE_SOLID);
    Mirror(&s, f.x_c);
    ax[0] = 2 * f.x_c - ax[0], ax[1] = 2 * f.x_c - ax[1];
  }
}

static void Plot_Chord_Figure(const JointGeometryRecord& g, int k, OLIFile* file,
                              const ViewFrame& f) {
  Take_Drawing_Profile(&g.chord, g.chordTurned, &View_Copy);
  const ProfileRecord& c = View_Copy;
  const PlotColourSlots& colours = Plot_Colour_Slots;
  SectionFigureOptions o;
  Init_Section_Figure_Options(&o);
  o.originX = f.x_c, o.originY = f.y_c - f.V_c / 2;
  o.fillColour = colours.colour5, o.outlineWidth = 2, o.outlineColour = colours.outline;
  o.scale = f.u, o.profile = &c;
  if (g.chordKind == MEMBER_CHANNEL) o.rotation = -90;
  PlateRecord stiffener;
  const int type = g.jointType;
  const bool stiffened_type =
      type == JOINT_TY || type == JOINT_X || (type == JOINT_KN && !Is_Overlap_Gap(g.gap));
  const MemberRecord& m = g.braces[k];
  if (g.chordKind == MEMBER_IH && stiffened_type && m.stiffeners && m.stiffenerThickness > 0.1) {
    Init_Plate_Record(&stiffener);
    stiffener.t = m.stiffenerThickness;
    stiffener.b = (c.b_fu - c.t_w) / 2;
    stiffener.l = c.h - c.t_fo - c.t_fu;
    o.stiffeners = 1;
    o.stiffenerPlate = &stiffener;
  }
  Plot_Section_Figure(&o, file, 0, 1, 0);
}

// Centroid and shear centre of a channel chord, which its turned figure
// leaves out.
static void Plot_Channel_Centres(const JointGeometryRecord& g, const ViewFrame& f) {
  Take_Drawing_Profile(&g.chord, g.chordTurned, &View_Copy);
  const ProfileRecord& c = View_Copy;
  const int green = Plot_Colour_Slots.colour10;
  const double x_S = f.x_c + c.z_s - c.h / 2, y_S = f.y_c - f.V_c / 2 - c.y_s;
  Set_Plot_Colour(green);
  Draw_OLI_Axis_Cross(x_S, y_S, "z", "y", 0.5, M_PI);
  Set_OLI_Fill_Pattern(64);
  auto mark = [&](double y, const char* text) {
    Set_Plot_Colour(green);
    Fill_OLI_Circle(x_S, y, 0.1 * f.u);
    Draw_OLI_Arc(x_S, y, 0.1 * f.u, 0, 360);
    Draw_OLI_Text_Aligned(x_S + 0.15 * f.u, y, 4, 3, "%s", text);
  };
  mark(y_S, "S");
  if (std::fabs(c.y_M) > 0.1 || std::fabs(c.z_M) > 0.1) mark(y_S - c.y_M, "M");
}

void Plot_Joint_Section_View(const JointGeometryRecord* geometry, int k, OLIFile* file, double u,
                             double x_left, double x_right, double H) {
  assert(geometry);
  const JointGeometryRecord& g = *geometry;
  if (u < 0.001 || k < 0 || k >= JOINT_BRACES) return;
  const int type = g.jointType;
  const bool plate = Is_Chord_Plate_Drawn(&g) != 0, sides = Are_Side_Plates_Drawn(&g) != 0;
  const bool circular = g.chordKind == MEMBER_CHS;

  Take_Drawing_Profile(&g.chord, g.chordTurned, &View_Copy);
  ViewFrame f;
  f.u = u, f.x_left = x_left, f.x_right = x_right;
  {
    const ProfileRecord& c = View_Copy;
    const bool channel = Is_Channel_Type(c.type);
    f.V_c = channel ? c.b_fo : c.h;
    f.chord_web = c.t_w;
    f.B_c = c.type == PROFILE_CHS || channel ? c.h : c.type == PROFILE_FLAT ? c.t_w : c.b_fo;
  }
  f.v = f.V_c / 2;
  const bool middle = type == JOINT_X || type == JOINT_DY || type == JOINT_DK;
  f.y_c = middle ? H / 2 : H - f.V_c / 2;
  f.x_c = (x_left + x_right) / 2;
  if (g.spatial && ((g.chordKind == MEMBER_RHS && type != JOINT_X) || (type == JOINT_KT && g.chordKind != MEMBER_RHS)))
    f.x_c = k == 1 ? x_left + f.B_c / 2 : x_right - f.B_c / 2;

  Take_Drawing_Profile(&g.braces[k].profile, g.braces[k].turned, &View_Copy);
  const ProfileRecord& brace = View_Copy;
  double V_k, W_k;
  Brace_Extents(&brace, g.plateOrientation, &V_k, &W_k);
  const PlotColourSlots& colours = Plot_Colour_Slots;
  const int plate_fill = colours.colour15, plate_pattern = Plot_Fill_Pattern_Slots.jointSketch2;
  const bool spatial_tk = g.spatial && (type == JOINT_TY || type == JOINT_KN);
  const bool spatial_cross = g.spatial && (type == JOINT_X || type == JOINT_KT);
  // On the other side of a KT joint's chord for its second view.
  const double side = type == JOINT_KT && k == 1 ? -1.0 : 1.0;

  if (V_k > 0.1) {
    const int passes = type == JOINT_X || type == JOINT_DK || type == JOINT_DY ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      const double tau = pass == 0 ? 1.0 : -1.0;
      const double y0 = pass == 0 ? 0.0 : 2 * f.y_c;
      double p = 0.0;
      if ((type == JOINT_TY || type == JOINT_X || type == JOINT_KN) &&
          (pass == 0 || type != JOINT_DY)) {
        if (plate) {
          const PlateRecord& pl = g.chordPlateData;
          Plot_Rect(f.x_c - pl.b / 2, f.y_c - tau * f.v, f.x_c + pl.b / 2,
                    f.y_c - tau * f.v - tau * pl.t, plate_fill, plate_pattern, 2, colours.outline);
          if (Braces_Stand_On_Chord_Plate(&g)) p = pl.t;  // else the braces stand on the chord's face
        }
        if (sides) {
          const PlateRecord& sp = g.sidePlateData;
          Plot_Rect(f.x_c - f.B_c / 2, f.y_c - tau * sp.b / 2, f.x_c - f.B_c / 2 - sp.t,
                    f.y_c + tau * sp.b / 2, plate_fill, plate_pattern, 2, colours.outline);
          Plot_Rect(f.x_c + f.B_c / 2, f.y_c - tau * sp.b / 2, f.x_c + f.B_c / 2 + sp.t,
                    f.y_c + tau * sp.b / 2, plate_fill, plate_pattern, 2, colours.outline);
        }
      }
      double y_t = tau > 0 ? y0 + 0.15 * u + V_k : y0;
      if (g.spatial && circular) y_t = y0 + tau * V_k;

      if (spatial_cross) {
        const int last = g.braceCount - 1;
        if (circular) {
          const double beta = type == JOINT_X ? M_PI / 2 : side * g.spatialAngle * Degree;
          Plot_Turned_Cross_Stub(g, f, y0, tau, beta);
        } else if (last >= 0) {
          double V, W;
          Brace_Extents(&g.braces[last].profile, g.plateOrientation, &V, &W);
          // Left of the chord in the first pass, right of it in the second
          // (the reach changes its sign) and for the second view of a KT joint.
          const double x_far = f.x_c - side * (f.y_c - y0 - tau * V);
          const double dir = x_far < f.x_c ? -1.0 : 1.0;
          const double half = g.chordKind == MEMBER_IH ? f.chord_web / 2 : f.B_c / 2;
          Stub s = Horizontal_Stub(f, W, f.x_c + dir * (half + p), x_far);
          Plot_Stub(s);
          Set_Plot_Colour(colours.outline);
          Draw_OLI_Numbered_Circle(s.x[0], f.y_c, 0.2, 1 / u, g.braceCount);
        }
      } else if (spatial_tk && !circular) {
        const double dir = k == 1 ? 1.0 : -1.0;
        Stub s = Horizontal_Stub(f, W_k, f.x_c + dir * (f.B_c / 2 + p), f.x_c + dir * (f.y_c - y_t));
        Plot_Stub(s);
      }

      if (spatial_tk && circular) {
        // Braces whose axes meet beyond the chord (nearly parallel ones
        // meet far off it) would turn about a point off the view: their
        // planes turn about the chord's axis, as the transverse gaps take
        // them.
        if (!(std::fabs(g.eccentricity) > 0.001 && std::fabs(g.eccentricity) <= f.v)) {
          const Stub plain = Vertical_Stub(f, true, W_k, y_t, tau, p);
          const double half = g.spatialAngle * Degree / 2;
          for (double turn : {half, -half}) {
            Stub s = plain;
            Rotate_Plot_Points(f.x_c, f.y_c, s.x, s.y, s.n, turn);
            Plot_Stub(s);
          }
        } else {
          Plot_Eccentric_Spatial_Stubs(g, f, V_k, W_k);
        }
      } else {
        Plot_Stub(Vertical_Stub(f, circular, W_k, y_t, tau, p));
      }

      if (pass == 0) {
        SectionFigureOptions o;
        Init_Section_Figure_Options(&o);
        o.originX = f.x_c, o.originY = 0;
        if (brace.type == PROFILE_FLAT && g.plateOrientation) {
          o.originX = f.x_c - brace.h / 2, o.originY = brace.t_w, o.rotation = 90;
        } else if (brace.type == PROFILE_FLAT) {
          o.originX = f.x_c - brace.t_w / 2;
        }
        o.fillColour = colours.colour5, o.outlineWidth = 2, o.outlineColour = colours.outline;
        o.scale = u, o.profile = &brace;
        Plot_Section_Figure(&o, file, 0, 1, 0);
      }
    }
  }

  if (f.V_c > 0.1) Plot_Chord_Figure(g, k, file, f);

  const double gt = g.braces[k].transverseDistance;
  if (spatial_tk && gt > 0.001) {
    Set_Plot_Colour(colours.outline);
    const double y_d = f.y_c - f.V_c / 2 - 0.4 * u;
    Draw_OLI_Dimension(f.x_c + gt / 2, y_d, f.x_c - gt / 2, y_d, 0.1, 0);
  }
  if (V_k > 0.1) {
    Set_Plot_Colour(colours.outline);
    const double y_n = !g.spatial || type == JOINT_X ? f.y_c - f.V_c / 2 - 0.6 * u : V_k + 0.6 * u;
    Draw_OLI_Numbered_Circle(f.x_c, y_n, 0.2, 1 / u, k + 1);
  }
  if (g.chordKind == MEMBER_CHANNEL) Plot_Channel_Centres(g, f);
}

// The joint drawing: layout and scale, the frame corner, the chord band,
// the braces in the elevation with their plates and stiffeners, the
// dimensions, and the plot file beside the print-list block.
#include "stahl_ec3/hohlprofil/joint_drawing.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliplot.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_dims.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_text.h"
#include "itools/oligraphic.h"
#include "itools/toolsfile.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "material/ctools.h"
#include "stahl_ec3/hohlprofil/brace_angle_text.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/plotshapes.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/secfigure.h"
#include "widgets/plotcolours.h"

static const double Degree = M_PI / 180.0;

// The angle of brace k as the proof takes it (Get_Checked_Brace_Angle), in
// radians: a brace typed at 120° is proved, and drawn, at 90°.
static double Taken_Angle(const JointGeometryRecord& g, int k) { return Get_Checked_Brace_Angle(&g, k) * Degree; }

// Working copies of the chord and the braces; overwritten by every drawing.
static ProfileRecord Chord_Copy;
static ProfileRecord Brace_Copies[JOINT_BRACES];

// Colour-use values, taken from the plot colour table once per drawing.
struct DrawingColours {
  int outline, member, plate, weld, hidden, axis, scale;
  int chordPattern, bracePattern, platePattern;
};
static DrawingColours C;

static void Take_Colours(void) {
  const PlotColourSlots& s = Plot_Colour_Slots;
  C = {s.outline, s.colour5, s.colour15, s.grey, s.colour6, s.colour4, s.colour10,
       Plot_Fill_Pattern_Slots.section, Plot_Fill_Pattern_Slots.jointSketch,
       Plot_Fill_Pattern_Slots.jointSketch2};
}

/* ---- shared with the section view ---- */

int Is_Chord_Plate_Drawn(const JointGeometryRecord* g) {
  const PlateRecord& p = g->chordPlateData;
  return g->chordKind == MEMBER_RHS && !g->spatial && g->chordPlate && p.t > 0.1 && p.b > 0.1 &&
         p.l > 0.1;
}

int Are_Side_Plates_Drawn(const JointGeometryRecord* g) {
  const PlateRecord& p = g->sidePlateData;
  return g->chordKind == MEMBER_RHS && !g->spatial && g->sidePlates && p.t > 0.1 && p.l > 0.1;
}

void Take_Drawing_Profile(const ProfileRecord* source, int turned, ProfileRecord* copy) {
  *copy = *source;
  // The figures never draw an imported section: its block stays with the
  // joint, so the copy owns nothing.
  copy->imp_nodes = nullptr;
  copy->imp_lines = nullptr;
  copy->imp_node_count = copy->imp_line_count = 0;
  copy->imported_section = nullptr;
  Rotate_RHS_Member_Profile(copy, turned, 1);
}

void Set_Joint_Line_Style(int style) {
  if (style == JOINT_LINE_DASHED)
    Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  else if (style == JOINT_LINE_DASH_DOT)
    Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
  else
    Fprintf_If_Open(OLI_Graphic.stream, " 38 %d %s %d\n", 0, " ", 0);
}

/* ---- small pieces ---- */

struct Point {
  double x, y;
};

static bool Is_Channel_Type(int type) { return type == PROFILE_C || type == PROFILE_U; }
static bool Is_I_Type(int type) { return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) != 0; }
static bool Is_Library(const ProfileRecord* p) { return p->source == PROFILE_SOURCE_LIBRARY; }

static void Line(Point a, Point b, int colour, int width) {
  Plot_Coloured_Line(a.x, a.y, b.x, b.y, colour, width);
}

// The name without any blank (trim only, when all_blanks is 0); false for
// an empty name.
static bool Member_Name(const ProfileRecord* p, bool all_blanks, char name[PROFILE_NAME_SIZE]) {
  std::snprintf(name, PROFILE_NAME_SIZE, "%.*s", PROFILE_NAME_SIZE - 1, p->name);
  if (all_blanks) Remove_Blanks(name);
  else Trim_String(name);
  return name[0] != '\0';
}

// Width B and depth D of the chord for the layout.
static void Chord_Extents(const ProfileRecord* c, double* B, double* D) {
  *B = *D = 0.0;
  switch (c->type) {
    case PROFILE_FLAT: *B = c->t_w, *D = c->h; break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS: *B = *D = c->h; break;
    case PROFILE_L: case PROFILE_RHS: case PROFILE_T: case PROFILE_Z: case PROFILE_HALF_I:
      *B = c->b_fo, *D = c->h;
      break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
      *B = std::fmax(c->b_fo, c->b_fu), *D = c->h;
      break;
    case PROFILE_C: case PROFILE_U:
      *B = c->h;
      *D = c->b_fo + (std::fabs(c->y_M) > 0.1 ? c->y_s + c->y_M : 0.0);
      break;
    default: break;
  }
}

/* ---- the frame corner ---- */

struct Layout {
  double f, u, m, G, L, H, B, x_s, x_e, x_m;
  int n;
};

// Angle labels stand in their angle, off its lines: a clearance from the
// face and beyond the arc, with room for a label of the drawing's text size
// (cm of paper; times u in the drawing).
static const double Label_Clearance = 0.1, Label_Height = 0.25, Label_Char_Width = 0.15;

static void Plot_Frame_Corner(const JointRecord* r, const Layout& a) {
  const JointGeometryRecord& g = r->geometry;
  const ProfileRecord& c = Chord_Copy;
  const double w = Is_Channel_Type(c.type) ? c.b_fo : c.h;
  const double alpha = g.chordAngle * Degree;
  const double cs = std::cos(alpha - M_PI / 2), sn = std::sin(alpha - M_PI / 2);
  const double t = g.chordPlate ? g.chordPlateData.t : 0.0;
  const double tan_ = cs > 0 ? std::tan(alpha - M_PI / 2) : 0.0;
  const double H = a.H;
  Point P[6];
  P[0] = {t, H};
  P[1] = {w + t, H};
  P[2] = {w + t, H - 2 * w};
  P[3] = {P[2].x + 2 * w * cs, P[2].y - 2 * w * sn};
  P[4] = {P[3].x - w * sn, P[3].y - w * cs};
  P[5] = {t, P[4].y + (P[4].x - t) * tan_};
  double xs[6], ys[6];
  for (int i = 0; i < 6; ++i) xs[i] = P[i].x, ys[i] = P[i].y;
  Plot_Polygon(6, xs, ys, C.member, C.chordPattern, -1, -1);
  Line(P[1], P[2], C.outline, 2);
  Line(P[2], P[3], C.outline, 2);
  Line(P[4], P[5], C.outline, 2);
  Line(P[5], P[0], C.outline, 2);
  Line(P[2], P[5], C.outline, 1);  // the mitre

  Draw_OLI_Arc(P[2].x, P[2].y, w / 2, 90.0 - g.chordAngle, g.chordAngle);
  char label[32];
  std::snprintf(label, sizeof label, "%.2lf\xF8", g.chordAngle);
  // The label hangs from a point on the bisector beyond the arc, away from
  // the corner; in an acute corner the face above it slopes down towards
  // its far end, which has to stay clear of it too.
  const double half = (90.0 - g.chordAngle / 2) * Degree;
  double reach = w / 4 + Label_Clearance * a.u;
  if (g.chordAngle < 90.0) {
    const double width = static_cast<double>(std::strlen(label)) * Label_Char_Width * a.u;
    reach = std::fmax(reach, std::sin((90.0 - g.chordAngle) * Degree) * width / std::sin(alpha / 2) +
                                 Label_Clearance * a.u);
  }
  Draw_OLI_Text_Aligned(P[2].x + std::cos(half) * reach, P[2].y + std::sin(half) * reach, 2, 3, "%s",
                        label);

  // Hidden walls, t_w inside the outer faces.
  const double tw = c.t_w, a2 = alpha / 2;
  Set_Joint_Line_Style(JOINT_LINE_DASHED);
  const Point q0 = {P[0].x + tw, P[0].y};
  const Point q5 = {P[5].x + tw, P[5].y + std::tan(M_PI / 2 - a2) * tw};
  const Point q4 = {P[4].x + sn * tw, P[4].y + cs * tw};
  const Point q1 = {P[1].x - tw, P[1].y};
  const Point q2 = {P[2].x - tw, P[2].y + std::tan(a2 - M_PI / 2) * tw};
  const Point q3 = {P[3].x - sn * tw, P[3].y - cs * tw};
  Line(q0, q5, C.hidden, 1);
  Line(q5, q4, C.hidden, 1);
  Line(q1, q2, C.hidden, 1);
  Line(q2, q3, C.hidden, 1);
  Set_Joint_Line_Style(JOINT_LINE_SOLID);

  const Point Q = {(P[2].x + P[5].x) / 2, (P[2].y + P[5].y) / 2};
  const double t1 = g.chordPlateData.t;
  if (g.chordPlate && t1 > 0.1) {
    const double l = w / std::sin(a2) + t1;
    Plot_Rotated_Rect(Q.x, Q.y, t1, l, a2, C.plate, C.platePattern, 2, C.outline);
    const Point Q1 = {Q.x - 0.1 * l * std::sin(a2), Q.y - 0.1 * l * std::cos(a2)};
    Draw_OLI_Dimension(Q1.x + std::cos(a2) * t1 / 2, Q1.y - std::sin(a2) * t1 / 2,
                       Q1.x - std::cos(a2) * t1 / 2, Q1.y + std::sin(a2) * t1 / 2, 0.1, 0);
  }
  Set_Joint_Line_Style(JOINT_LINE_DASH_DOT);
  Line({(P[0].x + P[1].x) / 2, (P[0].y + P[1].y) / 2}, Q, C.axis, 2);
  Line(Q, {(P[3].x + P[4].x) / 2, (P[3].y + P[4].y) / 2}, C.axis, 2);
  Set_Joint_Line_Style(JOINT_LINE_SOLID);

  char name[PROFILE_NAME_SIZE];
  if ((Is_Library(&c) || g.chordTurned) && Member_Name(&c, false, name)) {
    Set_Plot_Colour(C.outline);
    Draw_OLI_Text_Aligned(w + t + 0.1 * a.u, H, 2, 3, "%s", name);
  }
}

/* ---- the chord in the elevation ---- */

struct ChordBand {
  double D_c, z, y_a, y_b;
};

static ChordBand Chord_Band(const JointGeometryRecord& g, double H) {
  const ProfileRecord& c = Chord_Copy;
  ChordBand b;
  b.D_c = Is_Channel_Type(c.type) ? c.b_fo : c.h;
  b.z = g.chordKind == MEMBER_CHANNEL ? -c.y_s : c.z_s;
  const bool middle = g.jointType == JOINT_X || g.jointType == JOINT_DY || g.jointType == JOINT_DK;
  b.y_b = middle ? (H + b.D_c) / 2 : H;
  b.y_a = b.y_b - b.D_c;
  return b;
}

static void Plot_Chord(const JointGeometryRecord& g, const Layout& a, const ChordBand& b) {
  const ProfileRecord& c = Chord_Copy;
  const double x_s = a.x_s, x_e = a.x_e;
  if (g.chordKind != MEMBER_PLATE) {
    Plot_Rect(x_s, b.y_b, x_e, b.y_a, C.member, C.chordPattern, -1, -1);
    Line({x_s, b.y_b}, {x_e, b.y_b}, C.outline, 2);
    Line({x_s, b.y_a}, {x_e, b.y_a}, C.outline, 2);
  }
  if (g.chordKind == MEMBER_CHS || g.chordKind == MEMBER_RHS) {
    Set_Joint_Line_Style(JOINT_LINE_DASHED);
    Line({x_s, b.y_b - c.t_w}, {x_e, b.y_b - c.t_w}, C.hidden, 1);
    Line({x_s, b.y_a + c.t_w}, {x_e, b.y_a + c.t_w}, C.hidden, 1);
    Set_Joint_Line_Style(JOINT_LINE_SOLID);
  } else if (g.chordKind == MEMBER_CHANNEL) {
    Set_Joint_Line_Style(JOINT_LINE_DASHED);
    Line({x_s, b.y_a + c.t_w}, {x_e, b.y_a + c.t_w}, C.hidden, 1);
    Set_Joint_Line_Style(JOINT_LINE_SOLID);
  } else if (g.chordKind == MEMBER_IH) {
    // The braces stand on y_a, the face of the top flange.
    Line({x_s, b.y_a + c.t_fo}, {x_e, b.y_a + c.t_fo}, C.outline, 2);
    Line({x_s, b.y_b - c.t_fu}, {x_e, b.y_b - c.t_fu}, C.outline, 2);
  }

  const int type = g.jointType;
  if (Are_Side_Plates_Drawn(&g) && (type == JOINT_TY || type == JOINT_X || type == JOINT_KN)) {
    const PlateRecord& s = g.sidePlateData;
    const double y1 = b.y_a + b.z + s.b / 2;
    const double th0 = Taken_Angle(g, 0), th1 = Taken_Angle(g, 1);
    const double h0 = g.braces[0].profile.h, h1 = g.braces[1].profile.h;
    double x1;
    if (type == JOINT_X) {
      x1 = a.x_m - s.l / 2;
    } else if (type == JOINT_TY) {
      const double t1 = Is_Chord_Plate_Drawn(&g) && Braces_Stand_On_Chord_Plate(&g) ? g.chordPlateData.t : 0.0;
      x1 = a.x_m + (b.D_c - b.z + t1) / std::tan(th0) - s.l / 2;
    } else {
      const double foot = g.gap + h0 / std::sin(th0) + h1 / std::sin(th1);
      x1 = a.x_m - g.gap / 2 - h0 / std::sin(th0) - (s.l - foot) / 2;
    }
    Plot_Rect(x1, y1, x1 + s.l, y1 - s.b, C.plate, C.platePattern, 2, C.outline);
  }

  Set_Joint_Line_Style(JOINT_LINE_DASH_DOT);
  Line({x_s, b.y_a + b.z}, {x_e, b.y_a + b.z}, C.axis, 2);
  Set_Joint_Line_Style(JOINT_LINE_SOLID);

  char name[PROFILE_NAME_SIZE];
  if ((Is_Library(&c) || g.chordTurned) && Member_Name(&c, false, name)) {
    Set_Plot_Colour(C.outline);
    Draw_OLI_Text_Aligned(x_s, b.y_a, 2, 3, "%s", name);
  }
}

/* ---- the brace across the plane (spatial X and KT joints) ---- */

static void Plot_Out_Of_Plane_Brace(const JointGeometryRecord& g, OLIFile* file, const Layout& a,
                                    double D_c) {
  const int i = g.braceCount - 1;
  const ProfileRecord& p = Brace_Copies[i];
  double X, Y;
  if (p.type == PROFILE_CHS) {
    X = Y = p.h;
  } else if (p.type == PROFILE_FLAT) {
    X = g.plateOrientation ? p.t_w : p.h;
    Y = g.plateOrientation ? p.h : p.t_w;
  } else if (Is_Channel_Type(p.type)) {
    X = p.b_fo, Y = p.h;
  } else {
    X = p.h, Y = p.b_fo;
  }
  const bool X_joint = g.jointType == JOINT_X;
  double x_b = a.x_m, y_c = a.H / 2;
  if (!X_joint) {
    const double th1 = Taken_Angle(g, 1);
    const double w1 =
        Get_Member_Height(&g.braces[1].profile, g.plateOrientation, g.braces[1].turned);
    const double z1 = Is_Channel_Type(g.chord.type) ? -Chord_Copy.y_s : D_c / 2;
    x_b = a.x_m + g.gap / 2 + w1 / (2 * std::sin(th1)) - (z1 + g.eccentricity) / std::tan(th1);
    y_c = a.H - D_c / 2;
    // Where braces 1 and 2 meet, which braces standing nearly parallel do
    // far off the chord: there it is not drawn.
    if (!(x_b >= a.x_s && x_b <= a.x_e)) return;
  }
  SectionFigureOptions o;
  Init_Section_Figure_Options(&o);
  o.originX = x_b, o.originY = y_c - X / 2;
  if (Is_I_Type(p.type)) {
    o.originX = x_b - X / 2, o.originY = y_c, o.rotation = 90;
  } else if (p.type == PROFILE_FLAT) {
    o.originX = x_b - X / 2, o.originY = y_c - Y / 2;
    if (!g.plateOrientation) o.originY += p.t_w, o.rotation = 90;
  }
  o.fillColour = C.member, o.outlineWidth = 2, o.outlineColour = C.outline;
  o.scale = a.u, o.profile = &p;
  Plot_Section_Figure(&o, file, 0, 0, 0);
  Set_Plot_Colour(C.outline);
  Draw_OLI_Numbered_Circle(x_b - 0.3 * a.u - X / 2, y_c, 0.2, a.f, X_joint ? 2 : 3);
  char name[PROFILE_NAME_SIZE];
  if ((Is_Library(&p) || g.braces[i].turned) && Member_Name(&p, true, name))
    Draw_OLI_Text_Aligned(x_b + Y / 2, y_c, 2, 3, "%s", name);
}

/* ---- the braces in the elevation ---- */

struct BracePass {
  double sigma, tau;  // side the brace leans to; +1 above the chord, -1 below
  bool first;
};

// The foot of edge A on the face the brace stands on.
static Point Foot_Point(const JointGeometryRecord& g, int i, double w, double theta,
                        const BracePass& s, const Layout& a, const ChordBand& b) {
  const double H = a.H, D_c = b.D_c;
  switch (g.jointType) {
    case JOINT_X:
    case JOINT_DK:
      return {a.x_m - s.sigma * (std::cos(theta) * D_c - w) / (2 * std::sin(theta)),
              (H - s.tau * D_c) / 2};
    case JOINT_DY: return {a.x_m + s.sigma * w / 2, (H - s.tau * D_c) / 2};
    case JOINT_KN: return {a.x_m - s.sigma * g.gap / 2, H - D_c};
    case JOINT_KT:
      if (i < 2) return {a.x_m - s.sigma * g.gap / 2, H - D_c};
      {
        const double th0 = Taken_Angle(g, 0);
        const double w0 =
            Get_Member_Height(&g.braces[0].profile, g.plateOrientation, g.braces[0].turned);
        return {a.x_m + w / (2 * std::sin(theta)) +
                    (b.z + g.eccentricity) * (1 / std::tan(th0) - 1 / std::tan(theta)) -
                    (g.gap + w0 / std::sin(th0)) / 2,
                H - D_c};
      }
    default: return {a.x_m + s.sigma * w / 2, H - D_c};
  }
}

// The reinforcing plate under brace 0 and the web stiffener under the
// brace; moves the foot onto the plate where the braces stand on it (a
// plate that does not lie under them is drawn on the face they stand on).
static void Plot_Reinforcement(const JointGeometryRecord& g, int i, double w, double theta,
                               const BracePass& s, const Layout& a, Point* foot) {
  const int type = g.jointType;
  if (type != JOINT_TY && type != JOINT_X && type != JOINT_KN) return;
  const double sn = std::sin(theta);
  if (Is_Chord_Plate_Drawn(&g)) {
    const PlateRecord& pl = g.chordPlateData;
    const bool on_plate = Braces_Stand_On_Chord_Plate(&g);
    if (type == JOINT_X && on_plate) foot->x -= s.tau * std::cos(theta) * pl.t / sn;
    if (i == 0) {
      double x_p;
      if (type == JOINT_KN) {
        const double th1 = Taken_Angle(g, 1), h1 = g.braces[1].profile.h;
        x_p = foot->x - s.sigma * (w / sn + (pl.l - g.gap - h1 / std::sin(th1) - w / sn) / 2);
      } else {
        x_p = foot->x - s.sigma * (w / (2 * sn) + pl.l / 2);
      }
      Plot_Rect(x_p, foot->y - s.tau * pl.t, x_p + s.sigma * pl.l, foot->y, C.plate,
                C.platePattern, 2, C.outline);
    }
    if (on_plate) foot->y -= s.tau * pl.t;
  }
  const MemberRecord& m = g.braces[i];
  const bool overlap = type == JOINT_KN && Is_Overlap_Gap(g.gap);
  const bool second_x = type == JOINT_X && !s.first;
  if (g.chordKind == MEMBER_IH && m.stiffeners && m.stiffenerThickness > 0.1 && !overlap &&
      !second_x) {
    const ProfileRecord& c = Chord_Copy;
    const double c_s = type == JOINT_X ? a.x_m : foot->x - s.sigma * w / 2;
    const double ts = m.stiffenerThickness;
    const double x1 = c_s - s.sigma * ts / 2, x2 = c_s + s.sigma * ts / 2;
    const double y1 = foot->y + s.tau * c.t_fo, y2 = foot->y + s.tau * (c.h - c.t_fu);
    Plot_Rect(x1, y1, x2, y2, C.plate, C.platePattern, 1, C.outline);
    static const int quadrants[2][4] = {{2, 3, 1, 0}, {3, 2, 0, 1}};
    const int* q = quadrants[s.sigma > 0 ? 0 : 1];
    const double as = m.stiffenerWeld;
    Plot_Quarter_Arc(x1, y1, as, q[0], C.weld, 1, C.outline);
    Plot_Quarter_Arc(x2, y1, as, q[1], C.weld, 1, C.outline);
    Plot_Quarter_Arc(x1, y2, as, q[2], C.weld, 1, C.outline);
    Plot_Quarter_Arc(x2, y2, as, q[3], C.weld, 1, C.outline);
  }
}

// The arc of the angle between the chord face and the brace's outer edge,
// and its label: on the clearance above the face, its near end beyond the
// arc and, where the brace leans over it, far enough out to stay under the
// brace's edge.  The angle is the one the proof takes; where that is not
// the angle typed, the label gives both ("90.0° (Eingabe 120.0°)").
static void Plot_Brace_Angle(const JointGeometryRecord& g, int i, Point foot, double w, const Layout& a) {
  const double degrees = Get_Checked_Brace_Angle(&g, i);
  const double theta = degrees * Degree, sn = std::sin(theta), cs = std::cos(theta);
  char label[80], taken[BRACE_ANGLE_TEXT_SIZE], typed[BRACE_ANGLE_TEXT_SIZE];
  if (Format_Typed_Brace_Angle(&g, i, taken, typed, sizeof taken))
    std::snprintf(label, sizeof label, "%s\xF8 (Eingabe %s\xF8)", taken, typed);
  else
    std::snprintf(label, sizeof label, "%.1f\xF8", degrees);
  double offset = a.m / 2;  // the arc's radius
  if (cs > 0.001) offset = std::fmax(offset, (Label_Clearance + Label_Height) * a.u * cs / sn);
  offset += Label_Clearance * a.u;
  const double y_label = foot.y - Label_Clearance * a.u;
  if (i == 1) {
    const double cx = foot.x + w / sn;
    Draw_OLI_Arc(cx, foot.y, a.m, -degrees, degrees);
    Draw_OLI_Text_Aligned(cx + offset, y_label, 0, 3, "%s", label);
  } else {
    const double cx = foot.x - w / sn;
    Draw_OLI_Arc(cx, foot.y, a.m, 180.0, degrees);
    Draw_OLI_Text_Aligned(cx - offset, y_label, 0, 1, "%s", label);
  }
}

static void Plot_Brace_Pass(const JointRecord* r, int i, const BracePass& s, const Layout& a,
                            const ChordBand& b, OLIFile* file) {
  (void)file;
  const JointGeometryRecord& g = r->geometry;
  const ProfileRecord& p = Brace_Copies[i];
  const double theta = Taken_Angle(g, i);
  const double sn = std::sin(theta), cs = std::cos(theta);
  const bool transverse_plate = g.braceKind == MEMBER_PLATE && g.plateOrientation;
  const double w = transverse_plate ? p.t_w : p.h;
  const double t = g.braceKind == MEMBER_IH ? p.t_fo : p.t_w;

  Point foot;
  if (g.jointType == JOINT_DY && !s.first)
    foot = {a.x_m + s.sigma * w / 2, (a.H + b.D_c) / 2};
  else
    foot = Foot_Point(g, i, w, theta, s, a, b);
  if (g.jointType != JOINT_DY || s.first) Plot_Reinforcement(g, i, w, theta, s, a, &foot);

  const double room_x = s.sigma > 0 ? foot.x - a.x_s : a.x_e - foot.x;
  const double room_y = s.tau > 0 ? foot.y : a.H - foot.y;
  double length = std::fmin(room_x, room_y) / sn;
  if (cs > 0 && cs * length > room_x) length = (room_x - w * sn) / cs;
  const Point dir = {-s.sigma * cs, -s.tau * sn};  // away from the chord
  Point P[5];
  int n = 4;
  P[0] = foot;
  P[1] = {foot.x - s.sigma * w / sn, foot.y};
  P[2] = {P[1].x + (length - w * cs / sn) * dir.x, P[1].y + (length - w * cs / sn) * dir.y};
  P[3] = {P[2].x + w * s.sigma * sn, P[2].y - w * s.tau * cs};

  // The overlapping brace ends on the overlapped one.
  const double theta_o = Taken_Angle(g, 1 - (i & 1));
  if (g.jointType == JOINT_KN && Is_Overlap_Gap(g.gap) && i != g.overlappedBrace && i < 2) {
    const double d = std::sin(theta + theta_o);
    if (d > 0.001) {
      const double q = -g.gap * std::sin(theta_o) / d;
      P[4] = {foot.x + q * dir.x, foot.y + q * dir.y};
      P[0] = {foot.x + s.sigma * g.gap, foot.y};
      if ((i == 0 && P[0].x < P[1].x) || (i == 1 && P[0].x > P[1].x))
        P[0] = P[1] = {P[4].x - s.sigma * w * std::cos(theta_o),
                       P[4].y + s.sigma * w * std::sin(theta_o)};
      n = 5;
    }
  }

  double xs[5], ys[5];
  for (int k = 0; k < n; ++k) xs[k] = P[k].x, ys[k] = P[k].y;
  Set_Plot_Colour(C.member);
  Set_OLI_Fill_Pattern(C.bracePattern);
  Fill_OLI_Polygon(n, xs, ys);
  Line(P[0], P[1], C.outline, 2);
  Line(P[1], P[2], C.outline, 2);
  if (n == 4) {
    Line(P[3], P[0], C.outline, 2);
  } else {
    Line(P[3], P[4], C.outline, 2);
    Line(P[4], P[0], C.outline, 2);
  }

  if (g.braceKind == MEMBER_IH || g.braceKind == MEMBER_CHS || g.braceKind == MEMBER_RHS) {
    const bool hidden = g.braceKind != MEMBER_IH;
    const Point b0 = {P[1].x + s.sigma * t / sn, foot.y};
    const Point b1 = {P[2].x + s.sigma * t * sn, P[2].y - s.tau * t * cs};
    const Point a0 = n == 4 ? Point{foot.x - s.sigma * t / sn, foot.y}
                            : Point{P[4].x - s.sigma * t * std::cos(theta_o),
                                    P[4].y + s.tau * t * std::sin(theta_o)};
    const Point a1 = {P[3].x - s.sigma * t * sn, P[3].y + s.tau * t * cs};
    if (hidden) Set_Joint_Line_Style(JOINT_LINE_DASHED);
    Line(b0, b1, hidden ? C.hidden : C.outline, hidden ? 1 : 2);
    Line(a0, a1, hidden ? C.hidden : C.outline, hidden ? 1 : 2);
    if (hidden) Set_Joint_Line_Style(JOINT_LINE_SOLID);
  }

  const Point A0 = {foot.x - s.sigma * w / (2 * sn), foot.y};
  const double reach = length - w * cs / (2 * sn);
  const Point A1 = {A0.x + reach * dir.x, A0.y + reach * dir.y};
  double d_n = b.z + g.eccentricity, far = b.D_c;
  if (Is_Chord_Plate_Drawn(&g) && Braces_Stand_On_Chord_Plate(&g)) d_n += g.chordPlateData.t, far += g.chordPlateData.t;
  // Down to where the axes meet, or, where that lies beyond the chord
  // (braces standing nearly parallel meet far off it, parallel ones
  // nowhere), to its far face.
  d_n = Are_Braces_Parallel(&g) ? far : std::fmin(d_n, far);
  const Point A2 = {A0.x + d_n * s.sigma * cs / sn, A0.y + d_n * s.tau};
  Set_Joint_Line_Style(JOINT_LINE_DASH_DOT);
  Line(A0, A1, C.axis, 2);
  Line(A0, A2, C.axis, 2);
  Set_Joint_Line_Style(JOINT_LINE_SOLID);

  if (!s.first) return;
  Set_Plot_Colour(C.outline);
  Draw_OLI_Numbered_Circle(A1.x + s.sigma * a.m * cs, A1.y + s.tau * a.m * sn, 0.2, a.f, i + 1);
  char name[PROFILE_NAME_SIZE];
  if ((Is_Library(&p) || g.braces[i].turned) && Member_Name(&p, true, name))
    Draw_OLI_Text_Aligned(A1.x, 0, 2, 4, "%s", name);
  Set_Plot_Colour(C.outline);
  Plot_Brace_Angle(g, i, foot, w, a);
}

static void Plot_Braces(const JointRecord* r, const Layout& a, const ChordBand& b, OLIFile* file) {
  const JointGeometryRecord& g = r->geometry;
  const int type = g.jointType;
  for (int i = 0; i < a.n && i < JOINT_BRACES; ++i) {
    const ProfileRecord& p = Brace_Copies[i];
    const double theta = Taken_Angle(g, i);
    const bool transverse_plate = g.braceKind == MEMBER_PLATE && g.plateOrientation;
    const double w = transverse_plate ? p.t_w : p.h;
    if (std::sin(theta) < 0.001 || std::fabs(std::cos(theta) - 1) < 0.001 || w < 0.1) continue;
    const double sigma =
        i == 1 && (type == JOINT_KN || type == JOINT_KT || type == JOINT_DK) ? -1.0 : 1.0;
    Plot_Brace_Pass(r, i, {sigma, 1.0, true}, a, b, file);
    // An X joint's brace on the other face is its point mirror about the
    // joint's centre; DY and DK joints mirror their braces about the chord
    // axis, as their checks take them (each brace with its mirror as an X
    // joint, the chord carrying both faces' components).
    if (type == JOINT_X)
      Plot_Brace_Pass(r, i, {-sigma, -1.0, false}, a, b, file);
    else if (type == JOINT_DY || type == JOINT_DK)
      Plot_Brace_Pass(r, i, {sigma, -1.0, false}, a, b, file);
  }
}

static void Plot_Dimensions(const JointGeometryRecord& g, const Layout& a, const ChordBand& b) {
  Set_Plot_Colour(C.outline);
  if (std::fabs(g.gap) > 0.1) {
    double y_d = a.H - b.D_c - a.m;
    if (g.jointType == JOINT_KN && Is_Chord_Plate_Drawn(&g) && Braces_Stand_On_Chord_Plate(&g))
      y_d -= g.chordPlateData.t;
    Draw_OLI_Dimension(a.x_m + std::fabs(g.gap) / 2, y_d, a.x_m - std::fabs(g.gap) / 2, y_d, 0.1,
                       0);
  }
  // The eccentricity where the axes meet within the chord, as drawn.
  if (std::fabs(g.eccentricity) > 0.1 && b.z + g.eccentricity <= b.D_c)
    Draw_OLI_Dimension(a.x_m - a.m, b.y_a + b.z, a.x_m - a.m, b.y_a + b.z + g.eccentricity, 0.1,
                       0);
}

/* ---- the drawing ---- */

// The layout of the drawing (step sizes in mm); false when there is
// nothing to draw.
static bool Plan_Layout(const JointRecord* r, double user_scale, Layout* a) {
  const JointGeometryRecord& g = r->geometry;
  const ProfileRecord& c = Chord_Copy;
  double B, D;
  Chord_Extents(&c, &B, &D);
  if (B < 1.0 || D < 1.0) return false;
  const int type = g.jointType;
  a->n = type == JOINT_X ? 1 : type == JOINT_KT && g.spatial ? 2 : g.braceCount;
  const bool corner = type == JOINT_RE;
  if (corner) {
    const double w = Is_Channel_Type(c.type) ? c.b_fo : c.h;
    const double alpha = g.chordAngle * Degree;
    const double cs = std::cos(alpha - M_PI / 2), sn = std::sin(alpha - M_PI / 2);
    const double t = g.chordPlate ? g.chordPlateData.t : 0.0;
    const double half = std::sin(alpha / 2);
    const double cot_half = half != 0.0 ? std::cos(alpha / 2) / half : 0.0;
    a->L = 2 * w * cs + w + std::fmax(0.0, -w * sn) + t;
    a->H = std::fmax(2 * w * sn + w * cs, w * cot_half) + 2 * w + t;
    a->B = 0.0;
  } else {
    a->B = g.spatial ? 3 * B : B;
    a->L = 8 * D;
    const double k = type == JOINT_X || type == JOINT_DY || type == JOINT_DK ? 7 : 4;
    const bool plate = Is_Chord_Plate_Drawn(&g) &&
                       (type == JOINT_TY || type == JOINT_X || type == JOINT_KN);
    a->H = (D + (plate ? g.chordPlateData.t : 0.0)) * k;
  }
  if (a->H < 0.001 || a->L < 0.001 || !std::isfinite(a->H) || !std::isfinite(a->L)) return false;
  if (user_scale > 0.001)
    a->f = 0.1 / user_scale;
  else
    a->f = Choose_Drawing_Scale(a->L + a->n * a->B, a->H, 15.2 - (corner ? 0.0 : 0.5) * a->n,
                                21.2, 1);
  if (!(a->f > 0.0) || !std::isfinite(a->f)) return false;
  a->u = 1.0 / a->f;
  a->m = 0.4 * a->u;
  a->G = corner ? 0.0 : 0.5 * a->u;
  a->x_s = a->B + a->G;
  a->x_e = a->x_s + a->L;
  a->x_m = (a->x_s + a->x_e) / 2;
  return true;
}

// A joint that cannot be drawn at all has no drawing in the print list
// either: its plot file goes too, without a failure.  (A plot file that
// fails is written under a temporary name and never put in place: the old
// one stays, and the failure is the caller's to name.)
static int Drop_Plot_File(int plot_wanted, int result) {
  if (plot_wanted) Remove_Plot_File(Module_File_Context.plot_path);
  return result;
}

int Plot_Joint_Drawing(const JointRecord* r, OLIFile* file, int plot_wanted, double user_scale) {
  assert(r);
  const JointGeometryRecord& g = r->geometry;
  if (!file) return JOINT_DRAWING_DONE;
  if (g.chord.source == PROFILE_SOURCE_IMPORTED || g.chord.type < PROFILE_FLAT ||
      g.chord.type > PROFILE_HALF_I)
    return Drop_Plot_File(plot_wanted, JOINT_DRAWING_DONE);
  Init_Plot_Colour_Table();
  Take_Colours();
  Take_Drawing_Profile(&g.chord, g.chordTurned, &Chord_Copy);
  for (int i = 0; i < g.braceCount && i < JOINT_BRACES; ++i)
    Take_Drawing_Profile(&g.braces[i].profile, g.braces[i].turned, &Brace_Copies[i]);
  // The brace across the plane of a spatial joint shows its other side.
  ProfileRecord& third = Brace_Copies[2];
  if (g.spatial && g.braceCount > 2 && third.type == PROFILE_RHS) {
    const double h = third.h, t_w = third.t_w;
    third.h = third.b_fo, third.t_w = third.t_fo;
    third.b_fo = third.b_fu = h, third.t_fo = third.t_fu = t_w;
    third.source = PROFILE_SOURCE_PARAMETRIC;
    Calc_Profile_Section_Values(&third, nullptr, 0, "");
  }

  Layout a;
  if (!Plan_Layout(r, user_scale, &a)) return Drop_Plot_File(plot_wanted, JOINT_DRAWING_DONE);
  const double right = a.L + a.m + a.n * (a.B + a.G);
  Begin_OLI_Graphic(file, -a.m, a.H + a.m, right, -a.m, a.f, a.f, 0, nullptr);
  Set_OLI_Colour_Mode(1);
  Begin_OLI_Graphic_Group();

  int result = JOINT_DRAWING_DONE;
  FILE* plot = nullptr;
  if (plot_wanted) {
    plot = Open_Plot_File(Module_File_Context.plot_path);
    if (plot)
      Open_Plot_Drawing(plot, -a.m, a.H + a.m, right, -a.m, a.f, 0, "%s: %s",
                        Module_File_Context.position_number, Module_File_Context.position_title);
    else
      result = JOINT_DRAWING_PLOT_FAILED;
  }
  Fprintf_If_Open(OLI_Graphic.stream, " 8 %d\n", 6);
  Fprintf_If_Open(OLI_Graphic.stream, " 7 %d\n", 9);
  Fprintf_If_Open(OLI_Graphic.stream, " 4 %d\n", 1);
  Set_Joint_Line_Style(JOINT_LINE_SOLID);
  Set_OLI_Dimension_Ends(OLI_DIM_DOTS);
  Set_Plot_Colour(C.outline);
  if (plot) {
    Set_Plot_Font(0);
    Set_Plot_Layer(0);
    Set_Plot_Linetype(0);
    Set_Plot_Pen(0);
    Set_Plot_Filling(-1);
  }
  if (user_scale > 0.001) {
    Set_Plot_Colour(C.scale);
    Draw_OLI_Text_Aligned(0, -a.m, 0, 3, "%s%.1lf", "Maßstab 1:"_cp, user_scale);
    Set_Plot_Colour(C.outline);
  }
  if (plot) Set_Plot_Pen(1);

  if (g.jointType == JOINT_RE) {
    Plot_Frame_Corner(r, a);
  } else {
    Plot_Joint_Section_View(&g, 0, file, a.u, 0, a.B, a.H);
    const ChordBand b = Chord_Band(g, a.H);
    if (b.D_c > 0.1) Plot_Chord(g, a, b);
    if (g.spatial && (g.jointType == JOINT_X || g.jointType == JOINT_KT) && g.braceCount > 0)
      Plot_Out_Of_Plane_Brace(g, file, a, b.D_c);
    Plot_Braces(r, a, b, file);
    if ((g.jointType == JOINT_KN || g.jointType == JOINT_KT) && b.D_c > 0.1)
      Plot_Dimensions(g, a, b);
    if (a.n > 1) Plot_Joint_Section_View(&g, 1, file, a.u, a.x_e + a.G, a.x_e + a.G + a.B, a.H);
    if (a.n == 3) {
      const double c3 = a.x_e + a.G + a.B + a.B / 2 + a.G;
      Plot_Joint_Section_View(&g, 2, file, a.u, c3, c3, a.H);
    }
  }

  End_OLI_Graphic_Group();
  Fprintf_If_Open(OLI_Graphic.stream, " -1\n");
  if (plot && Close_Plot_File() != 0) result = JOINT_DRAWING_PLOT_FAILED;
  OLI_setYPositionCM(file, 1, -0.5f);
  return result;
}

// The braces of the joint sketch: where each brace stands on the chord face
// by the joint type, its body cut off at the drawing's edge (and along the
// overlapped brace in an overlapped K joint), hidden walls, web stiffeners
// of an I-section chord, axis, number disc and angle mark, the mirrored
// views of X, DY and DK joints, the chord and side plates and the gap.
// Every brace stands at the angle the proof takes (Get_Checked_Brace_Angle:
// a brace typed at 120° is proved at 90°, and so is it drawn); where that
// is not the angle typed, its angle mark says both.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/hostdraw.h"
#include "itools/feedback.h"
#include "stahl_ec3/hohlprofil/brace_angle_text.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_sketch_intern.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

static const double Degree = M_PI / 180.0;

enum {
  DISC_ROOM = 10,  // the number disc's radius of 8, its outline and a pixel
  LABEL_INSET = 4,  // keeps an angle mark's label off the item's sides
};

// The angle of brace k as the proof takes it, in radians.
static double Taken_Angle(const JointGeometryRecord* g, int k) { return Get_Checked_Brace_Angle(g, k) * Degree; }

// One brace view in screen coordinates (y downwards), before mirroring:
// the footprint on the face and the direction u up the brace.
struct BraceView {
  int k;              // brace index
  int drawn, axisOnly;
  double left, right;  // the footprint's ends on the face
  double face;
  double ux, uy;       // unit vector up the brace's axis
  double h, sinT;      // height in the plane (px) and sin θ
  double end;          // axis parameter where the axis leaves the drawing
  int mirror;          // 0 none, 1 through the joint centre, 2 about the chord's axis
};

static void Map(const JointSketchWork* w, int mirror, double x, double y, int* sx, int* sy) {
  if (mirror == 1) x = 2.0 * w->xm - x;
  if (mirror != 0) y = 2.0 * w->axisY - y;
  *sx = Round_to_Pixel(x);
  *sy = Round_to_Pixel(y);
}

static void Line_In(const JointSketchWork* w, int mirror, double xa, double ya, double xb, double yb, int thick) {
  int x0, y0, x1, y1;
  Map(w, mirror, xa, ya, &x0, &y0);
  Map(w, mirror, xb, yb, &x1, &y1);
  if (thick)
    pxTkLn(x0, y0, x1, y1, 1);
  else
    pxLine(x0, y0, x1, y1);
}

// The axis parameter at which a brace's axis from (x, y) along u leaves the
// drawing at the top or the side.  The edges are moved in so that the
// number disc at the axis's end and the corners of the end cut, half the
// brace's height off the axis across it, stay inside the item.
static double Exit_Parameter(const JointSketchWork* w, double x, double y, double ux, double uy, double half) {
  const double top = w->y0 + std::max(double(DISC_ROOM), half * std::fabs(ux) + 1);
  const double side = std::max(double(DISC_ROOM), half * std::fabs(uy) + 1);
  double t = 1e9;
  if (uy < -1e-9) t = std::min(t, (top - y) / uy);
  if (ux < -1e-9) t = std::min(t, (w->x0 + side - x) / ux);
  if (ux > 1e-9) t = std::min(t, (w->x1 - side - x) / ux);
  return std::max(t, 0.0);
}

static double Middle(const BraceView& v) { return (v.left + v.right) / 2; }

// Where brace k stands on the face; false when it is left out.
static bool Place_Brace(const JointSketchWork* w, int k, BraceView* v, const BraceView* first) {
  const JointGeometryRecord* g = w->g;
  const double theta = Taken_Angle(g, k), sn = std::sin(theta), cs = std::cos(theta);
  if (!(sn >= 0.001) || std::fabs(cs - 1.0) < 0.001) return false;
  const int dir = (k == 1 && (g->jointType == JOINT_KN || g->jointType == JOINT_KT || g->jointType == JOINT_DK))
                      ? 1
                      : -1;
  const double s = w->s;
  v->k = k;
  v->face = w->face - w->raise;
  v->ux = dir * cs;
  v->uy = -sn;
  v->sinT = sn;
  v->h = Get_Member_Height(&w->brace[k], g->plateOrientation, 0) * s;
  v->axisOnly = Joint_Input_State.braceError[k] || v->h < 0.1 * s;
  const double L = v->h / sn, cot = cs / sn;
  const double half_gap = g->gap * s / 2;
  double mid;
  switch (g->jointType) {
    case JOINT_TY: mid = w->xm; break;
    case JOINT_DY: mid = w->xm + v->h / 2 - L / 2; break;
    case JOINT_X:
    case JOINT_DK: mid = w->xm + dir * (w->axisY - v->face) * cot; break;
    default:  // K, N and KT
      if (k < 2) {
        mid = dir < 0 ? w->xm - half_gap - L / 2 : w->xm + half_gap + L / 2;
      } else {
        // Its axis meets the first brace's axis where the K braces' axes
        // meet: the eccentricity below the chord's axis.
        const double depth = (w->axisY - w->face) + g->eccentricity * s + w->raise;
        const double cot1 = std::cos(Taken_Angle(g, 0)) / std::sin(Taken_Angle(g, 0));
        const double meet = (first ? Middle(*first) : w->xm) + depth * cot1;
        mid = meet - depth * cot;
      }
      break;
  }
  v->left = mid - L / 2;
  v->right = mid + L / 2;
  v->end = Exit_Parameter(w, mid, v->face, v->ux, v->uy, v->h / 2);
  v->drawn = 1;
  return true;
}

// The point of a side line from (x, face) at the end cut, perpendicular to
// the axis at the axis's exit.
static void Side_End(const BraceView& v, double x, double* ex, double* ey) {
  const double t = v.end - (x - Middle(v)) * v.ux;
  *ex = x + t * v.ux;
  *ey = v.face + t * v.uy;
}

// Where the line from (ax, face) along (ux, uy) meets the line from
// (bx, face) along (vx, vy); false when they are parallel.
static bool Meet(double ax, double ux, double uy, double bx, double vx, double vy, double face, double* x,
                 double* y) {
  const double det = ux * (-vy) - uy * (-vx);
  if (std::fabs(det) < 1e-12) return false;
  const double t = (bx - ax) * (-vy) / det;
  *x = ax + t * ux;
  *y = face + t * uy;
  return true;
}

static void Draw_Body(const JointSketchWork* w, const BraceView& v, const BraceView* overlapped) {
  const SketchPalette& pal = Sketch_Palette;
  const ProfileRecord* p = &w->brace[v.k];
  double px[5], py[5];
  int n = 0;
  double lx, ly, rx, ry;
  Side_End(v, v.left, &lx, &ly);
  Side_End(v, v.right, &rx, &ry);
  bool cut = false;
  double qx = 0, qy = 0, foot = 0;
  if (overlapped) {  // cut along the overlapped brace's outer wall
    const bool over_left = overlapped->ux < 0;  // the overlapped brace leans left: its right wall
    foot = over_left ? overlapped->right : overlapped->left;
    const double own_toe = over_left ? v.right : v.left;
    if ((over_left && foot >= own_toe) || (!over_left && foot <= own_toe)) {
      foot = own_toe;  // the cut cannot pass the brace's own toe
      Joint_Input_State.inputError = 1;
    }
    cut = Meet(over_left ? v.left : v.right, v.ux, v.uy, foot, overlapped->ux, overlapped->uy, v.face, &qx, &qy);
  }
  if (cut && overlapped->ux < 0) {  // brace 2 cut on its left
    px[n] = foot, py[n++] = v.face;
    px[n] = v.right, py[n++] = v.face;
    px[n] = rx, py[n++] = ry;
    px[n] = lx, py[n++] = ly;
    px[n] = qx, py[n++] = qy;
  } else if (cut) {  // brace 1 cut on its right
    px[n] = v.left, py[n++] = v.face;
    px[n] = foot, py[n++] = v.face;
    px[n] = qx, py[n++] = qy;
    px[n] = rx, py[n++] = ry;
    px[n] = lx, py[n++] = ly;
  } else {
    px[n] = v.left, py[n++] = v.face;
    px[n] = v.right, py[n++] = v.face;
    px[n] = rx, py[n++] = ry;
    px[n] = lx, py[n++] = ly;
  }
  int sx[5], sy[5];
  for (int i = 0; i < n; ++i) Map(w, v.mirror, px[i], py[i], &sx[i], &sy[i]);
  Draw_Polygon(n, sx, sy, pal.pale_blue, -1, -1);
  pxFgc(pal.blue);
  // The side lines (from the cut point on the cut side) and the cut.
  if (cut && overlapped->ux < 0) {
    Line_In(w, v.mirror, qx, qy, lx, ly, 1);
    Line_In(w, v.mirror, v.right, v.face, rx, ry, 1);
    Line_In(w, v.mirror, foot, v.face, qx, qy, 1);
  } else if (cut) {
    Line_In(w, v.mirror, v.left, v.face, lx, ly, 1);
    Line_In(w, v.mirror, qx, qy, rx, ry, 1);
    Line_In(w, v.mirror, foot, v.face, qx, qy, 1);
  } else {
    Line_In(w, v.mirror, v.left, v.face, lx, ly, 1);
    Line_In(w, v.mirror, v.right, v.face, rx, ry, 1);
  }
  // Hidden inner walls: dashed for hollow sections and channels, solid
  // flange faces for I sections, none for plates.
  if (p->type == PROFILE_FLAT || cut) return;
  const bool ih = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type) != 0;
  const double t = (p->type == PROFILE_CHS ? p->t_w : p->t_fo) * w->s / v.sinT;
  if (!(t > 0.0) || 2 * t >= v.right - v.left) return;
  pxFgc(pal.blue);
  pxSLn(ih ? 0 : 4);
  for (double x : {v.left + t, v.right - t}) {
    double ex, ey;
    Side_End(v, x, &ex, &ey);
    Line_In(w, v.mirror, x, v.face, ex, ey, 0);
  }
  pxSLn(0);
}

static void Draw_Stiffener(const JointSketchWork* w, const BraceView& v) {
  const JointGeometryRecord* g = w->g;
  const MemberRecord& b = g->braces[v.k];
  if (g->chordKind != MEMBER_IH || !b.stiffeners || !(b.stiffenerThickness > 0.1) || v.mirror) return;
  const int type = g->jointType;
  if (!(type == JOINT_TY || type == JOINT_X || (type == JOINT_KN && !Is_Overlap_Gap(g->gap)))) return;
  const SketchPalette& pal = Sketch_Palette;
  const double cx = type == JOINT_X ? w->xm : Middle(v);
  const int half = std::max(Sketch_Px(w, b.stiffenerThickness) / 2, 1);
  const int x0 = Round_to_Pixel(cx) - half, x1 = Round_to_Pixel(cx) + half;
  const int y0 = w->face + Sketch_Px(w, w->chord.t_fo), y1 = w->face + Sketch_Px(w, w->d - w->chord.t_fu);
  Draw_Framed_Rect(x0, y0, x1, y1, pal.grey233, 1, pal.black);
  if (!(b.stiffenerWeld > 0.1)) return;
  const int r = Sketch_Px(w, b.stiffenerWeld);
  Draw_Quarter_Arc(x0, y0, r, 2, pal.grey130, 1, pal.black);
  Draw_Quarter_Arc(x1, y0, r, 3, pal.grey130, 1, pal.black);
  Draw_Quarter_Arc(x0, y1, r, 1, pal.grey130, 1, pal.black);
  Draw_Quarter_Arc(x1, y1, r, 0, pal.grey130, 1, pal.black);
}

// The label of an angle mark that also says the angle typed: its right end
// at x where right_aligned, else its left end, moved in where it would
// cross a side of the item.
static void Draw_Typed_Angle_Label(const JointSketchWork* w, int x, int y, const char* label, bool right_aligned) {
  const int width = Get_Text_Pixel_Width_In_Font(label, Sketch_Palette.normal_font) + 1;  // and a pixel
  int left = right_aligned ? x - 2 - width : x;  // as far off the arc as a bare label's end
  left = std::min(left, w->x1 - LABEL_INSET - width);
  left = std::max(left, w->x0 + LABEL_INSET);
  Draw_Bold_Text(left, y, label, 0, Sketch_Palette.black, 0);
}

// The axis up to the drawing's edge and down to the chord's axis; the
// number disc at its far end and the angle mark at the outer toe, which
// gives the angle typed beside the angle drawn where the two differ.
static void Draw_Axis_And_Marks(const JointSketchWork* w, const BraceView& v, JointSketchBraceView* f) {
  const SketchPalette& pal = Sketch_Palette;
  const double mx = Middle(v);
  const double down = (w->axisY - v.face) / v.sinT;
  pxFgc(pal.red);
  pxSLn(3);
  Line_In(w, v.mirror, mx - down * v.ux, v.face - down * v.uy, mx + v.end * v.ux, v.face + v.end * v.uy, 0);
  pxSLn(0);
  if (v.mirror) return;
  int dx, dy;
  Map(w, 0, mx + v.end * v.ux, v.face + v.end * v.uy, &dx, &dy);
  Draw_Sketch_Number_Disc(dx, dy, v.k + 1);
  f->discX = dx, f->discY = dy;
  const double theta = Get_Checked_Brace_Angle(w->g, v.k);
  const int face = Round_to_Pixel(v.face);
  char label[96], taken[BRACE_ANGLE_TEXT_SIZE], typed[BRACE_ANGLE_TEXT_SIZE];
  const bool changed = Format_Typed_Brace_Angle(w->g, v.k, taken, typed, sizeof taken) != 0;
  if (changed)
    std::snprintf(label, sizeof label, "\xB0%d = %s\xF8 (Eingabe %s\xF8)", v.k + 1, taken, typed);
  else
    std::snprintf(label, sizeof label, "\xB0%d", v.k + 1);
  if (v.ux < 0 || (v.ux == 0 && v.k != 1)) {
    const int toe = Round_to_Pixel(v.left);
    Draw_Filled_Arc_Sector(toe, face, 15, 360.0 - theta, theta, -1, pal.black, 1);
    if (changed)
      Draw_Typed_Angle_Label(w, toe - 15, face - 2, label, true);
    else
      Draw_Bold_Text(toe - 15, face - 2, label, 1, pal.black, 0);
  } else {
    const int toe = Round_to_Pixel(v.right);
    Draw_Filled_Arc_Sector(toe, face, 15, 180.0, theta, -1, pal.black, 1);
    if (changed)
      Draw_Typed_Angle_Label(w, toe + 15, face - 2, label, false);
    else
      Draw_Bold_Text(toe + 15, face - 2, label, 0, pal.black, 0);
  }
}

// The axis alone of a brace without a body.
static void Draw_Axis_Only(const JointSketchWork* w, const BraceView& v) {
  const double mx = Middle(v);
  pxFgc(Sketch_Palette.red);
  pxSLn(3);
  Line_In(w, v.mirror, mx, v.face, mx + v.end * v.ux, v.face + v.end * v.uy, 0);
  pxSLn(0);
}

static void Draw_Chord_Plate(const JointSketchWork* w, const BraceView* v, int count) {
  const JointGeometryRecord* g = w->g;
  if (w->plate <= 0 || count < 1) return;
  const double s = w->s, l = g->chordPlateData.l * s;
  double a;
  if (g->jointType == JOINT_KN && count >= 2) {
    const double h1 = v[0].right - v[0].left, h2 = v[1].right - v[1].left;
    a = v[0].left - (l - g->gap * s - h1 - h2) / 2;
  } else {
    a = Middle(v[0]) - l / 2;
  }
  const SketchPalette& pal = Sketch_Palette;
  const int x0 = Round_to_Pixel(a), x1 = Round_to_Pixel(a + l);
  Draw_Framed_Rect(x0, w->face - w->plate, x1, w->face, pal.grey233, 1, pal.black);
  if (v[0].mirror == 0 && g->jointType == JOINT_X) {  // the plate on the other face as well
    int mx0, my0, mx1, my1;
    Map(w, 1, a, w->face - w->plate, &mx0, &my0);
    Map(w, 1, a + l, w->face, &mx1, &my1);
    Draw_Framed_Rect(std::min(mx0, mx1), std::min(my0, my1), std::max(mx0, mx1), std::max(my0, my1), pal.grey233, 1,
                     pal.black);
  }
}

static BraceView Views[JOINT_SKETCH_BRACE_VIEWS];
static int View_Count;

void Draw_Sketch_Side_Plate(JointSketchWork* w) {
  const JointGeometryRecord* g = w->g;
  const int type = g->jointType;
  if (g->chordKind != MEMBER_RHS || !g->sidePlates || !(g->sidePlateData.t > 0.1)) return;
  if (type != JOINT_TY && type != JOINT_X && type != JOINT_KN) return;
  const double s = w->s;
  double centre = w->xm;
  if (type == JOINT_TY && View_Count > 0) {
    const double t1 = Taken_Angle(g, 0);
    const double tn = std::tan(t1);
    if (std::fabs(tn) > 1e-9) centre = w->xm + (w->d - w->chord.z_s + w->tp) * s / tn;
  } else if (type == JOINT_KN && View_Count >= 2) {
    centre = (Views[0].left + Views[1].right) / 2;
  }
  const double l = g->sidePlateData.l * s, b = g->sidePlateData.b * s;
  const SketchPalette& pal = Sketch_Palette;
  Draw_Framed_Rect(Round_to_Pixel(centre - l / 2), Round_to_Pixel(w->axisY - b / 2), Round_to_Pixel(centre + l / 2),
                   Round_to_Pixel(w->axisY + b / 2), pal.grey233, 1, pal.grey130);
}

static void Draw_Gap(JointSketchWork* w) {
  const JointGeometryRecord* g = w->g;
  if (g->jointType != JOINT_KN && g->jointType != JOINT_KT) return;
  if (!(std::fabs(g->gap) > 0.1) || !(w->d > 0.1)) return;
  const int face = w->face - w->raise;
  const int a = w->xm - Sketch_Px(w, g->gap / 2), b = w->xm + Sketch_Px(w, g->gap / 2);
  pxFgc(Sketch_Palette.black);
  pxTkLn(a, face - 30, a, face - 10, 1);
  pxTkLn(b, face - 30, b, face - 10, 1);
  Draw_Dimension_Line_with_Text(a, face - 20, b, face - 20, "g", 0);
  w->fig->gapDrawn = 1;
  w->fig->gapX0 = a, w->fig->gapX1 = b, w->fig->gapY = face - 20;
}

void Draw_Sketch_Braces(JointSketchWork* w) {
  const JointGeometryRecord* g = w->g;
  const int type = g->jointType;
  int count = type == JOINT_X ? 1 : (type == JOINT_KT && g->spatial ? 2 : g->braceCount);
  count = std::clamp(count, 0, static_cast<int>(JOINT_BRACES));
  View_Count = 0;
  BraceView placed[JOINT_BRACES] = {};
  int has[JOINT_BRACES] = {};
  for (int k = 0; k < count; ++k) {
    has[k] = Place_Brace(w, k, &placed[k], has[0] ? &placed[0] : nullptr);
    if (!has[k]) continue;
    Views[View_Count++] = placed[k];
    if (type == JOINT_X || type == JOINT_DK || type == JOINT_DY) {
      // An X joint's brace on the other face is turned about the joint's
      // centre; DY and DK joints mirror theirs about the chord axis, as
      // their checks take them.
      BraceView m = placed[k];
      m.mirror = type == JOINT_X ? 1 : 2;
      Views[View_Count++] = m;
    }
  }
  Draw_Sketch_Side_Plate(w);
  if (has[0]) Draw_Chord_Plate(w, placed, has[1] ? 2 : 1);
  const bool overlap = type == JOINT_KN && Is_Overlap_Gap(g->gap) && has[0] && has[1];
  const int overlapped = g->overlappedBrace ? 1 : 0;
  JointSketchFigure* f = w->fig;
  f->viewCount = View_Count;
  for (int i = 0; i < View_Count; ++i) {
    const BraceView& v = Views[i];
    JointSketchBraceView& out = f->view[i];
    out.drawn = 1;
    out.axisOnly = v.axisOnly;
    out.mirrored = v.mirror;
    out.toeLeft = Round_to_Pixel(v.left), out.toeRight = Round_to_Pixel(v.right);
    out.faceY = Round_to_Pixel(v.face);
    if (v.axisOnly) {
      Draw_Axis_Only(w, v);
      continue;
    }
    const bool is_cut = overlap && v.k == 1 - overlapped;
    Draw_Body(w, v, is_cut ? &placed[overlapped] : nullptr);
    Draw_Stiffener(w, v);
    Draw_Axis_And_Marks(w, v, &out);
  }
  Draw_Gap(w);
}

// On-screen joint sketch (keeps the scale of the last page build and what
// the last drawing placed): the scale, the chord and the frame corner, the
// out-of-plane brace, the legend of cross sections and the notice.
// The frame corner's stiffener is a rounded rectangle along the mitre, its
// corners rounded by a quarter of its drawn thickness (a size the drawing
// rules leave open).
#include "stahl_ec3/hohlprofil/joint_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "itools/feedback.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_sketch_intern.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/screenfigure.h"
#include "stahl_ec3/secfigure.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

JointSketchLayout Joint_Sketch_Layout = {JOINT_SKETCH_MARGIN, 0, 0, 0.0, 0.0};

static JointSketchFigure Figure;

// The working copies of one drawing or one fitting of the scale; the
// profiles are too large for the stack of a draw callback.
static JointSketchWork Work;

constexpr int LEGEND_GAP = 25;         // from the drawing's bottom to the top of the first title
constexpr int LEGEND_TITLE = 14;       // a title's height
constexpr int LEGEND_FIGURE = 7;       // between a title and its section
constexpr int LEGEND_ROW_GAP = 10;
constexpr int LEGEND_COLUMN_GAP = 30;
constexpr int LEGEND_INSET = 4;        // keeps outlines and text off the item's sides
constexpr int NOTICE_STEP = 20;        // from the legend's bottom to the notice's top
constexpr int NOTICE_HEIGHT = 18;      // its letters in their 13-pixel face, and a pixel
constexpr int BOTTOM_GAP = 8;          // left free at the item's bottom

// One entry of the legend: its title and its section's size in mm.
struct LegendEntry {
  char title[24];
  ProfileRecord* p;
  int plateOrientation;
  double fw, fh;
  int titleWidth;  // pixels, the bold copy included
};
struct LegendPlan {
  int n;
  LegendEntry e[1 + JOINT_BRACES];
};
// The part of the item that drawing, legend and notice may take, from its
// top and its left edge, in pixels.
struct LegendRoom {
  int height, width;
  bool notice;
};

const JointSketchFigure* Get_Joint_Sketch_Figure(void) { return &Figure; }

static const double Degree = M_PI / 180.0;

/* ---- the scale ---- */

// The distance of a channel's shear centre beyond the back of its web, for
// which the sketch keeps room beside the channel: in the joint plane and
// above the web in the legend; 0 for a shear centre on the centroid and
// for every other shape.
static double Shear_Centre_Room(const ProfileRecord* p) {
  if (!Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type) || !(std::fabs(p->y_M) > 0.1)) return 0.0;
  return p->y_M + p->y_s;
}

// The chord's size D in the joint plane and a second size B by its type;
// false when the type has no sketch.
static bool Chord_Sizes(const ProfileRecord* p, double* D, double* B) {
  switch (p->type) {
    case PROFILE_FLAT: *D = p->h, *B = p->t_w; break;
    case PROFILE_ROUND_BAR:
    case PROFILE_CHS: *D = *B = p->h; break;
    case PROFILE_L:
    case PROFILE_RHS:
    case PROFILE_T:
    case PROFILE_Z:
    case PROFILE_HALF_I: *D = p->h, *B = p->b_fo; break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: *D = p->h, *B = std::max(p->b_fo, p->b_fu); break;
    case PROFILE_C:
    case PROFILE_U:
      *D = p->b_fo + Shear_Centre_Room(p);
      *B = p->h;
      break;
    default: return false;
  }
  *D = std::max(*D, -1e6);
  *B = std::max(*B, -1e6);
  return true;
}

static bool Has_Chord_Plate(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_RHS && g->chordPlate &&
         (g->jointType == JOINT_TY || g->jointType == JOINT_X || g->jointType == JOINT_KN);
}

static bool Braces_On_Both_Sides(int type) { return type == JOINT_X || type == JOINT_DY || type == JOINT_DK; }

/* ---- shared pieces ---- */

int Sketch_Px(const JointSketchWork* w, double mm) { return Round_to_Pixel(mm * w->s); }

void Draw_Sketch_Number_Disc(int x, int y, int number) {
  const SketchPalette& p = Sketch_Palette;
  Draw_Regular_Polygon(x, y, 8, 16, p.section_fill, 1, p.black);
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  const int n = static_cast<int>(std::strlen(text));
  pxFgc(p.black);
  pxBTxt(x, y, x, y, text, n, 0xC0);
  pxBTxt(x + 1, y, x + 1, y, text, n, 0xC0);  // bold
}

static void Styled_Line(int x0, int y0, int x1, int y1, int colour, int style) {
  pxFgc(colour);
  pxSLn(style);
  pxLine(x0, y0, x1, y1);
  pxSLn(0);
}

// The width and height of a section's figure as the legend shows it, a
// channel with the room above its web (Draw_Member_Section_Symbol).
static void Section_Extent(const ProfileRecord* p, int plateOrientation, int turnedI, double* w, double* h) {
  Get_Section_Figure_Extent(p, w, h);
  const bool quarter = Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type) ||
                       (turnedI && Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type)) ||
                       (p->type == PROFILE_FLAT && !plateOrientation);
  if (quarter) std::swap(*w, *h);
  *h += Shear_Centre_Room(p);
}

void Draw_Member_Section_Symbol(int x, int xEnd, int y, ProfileRecord* p, int plateOrientation, int inDrawing,
                                int turnedI) {
  if (!p) return;
  const SketchPalette& pal = Sketch_Palette;
  const double s = inDrawing ? Joint_Sketch_Layout.scale : Joint_Sketch_Layout.legendScale;
  if (!(s >= 0.001)) return;
  ScreenFigureOptions o;
  Init_Screen_Figure_Options(&o);
  o.scale = s;
  o.fillColour = pal.pale_blue;
  o.lineWidth = 1;
  o.lineColour = pal.black;
  o.profile = p;
  double w = 0.0, h = 0.0;
  Get_Section_Figure_Extent(p, &w, &h);
  const bool channel = Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, p->type) != 0;
  const bool longitudinal_flat = p->type == PROFILE_FLAT && !plateOrientation;
  const bool turned = turnedI && Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type);
  // The figure's reference is the top middle, for a flat bar the top left
  // and for a channel the middle of its web, which turned by -90° lies
  // across the top of its span: in the legend the span's middle, as every
  // other section's (at the span's left end half of it stood left of the
  // entry, over the page's left column).
  int rx = inDrawing ? x : (x + xEnd) / 2, ry = y;
  if (inDrawing) ry -= Round_to_Pixel(h * s / 2);  // centred on the point
  if (p->type == PROFILE_FLAT) rx -= Round_to_Pixel(w * s / 2);
  if (channel) {
    o.rotation = -90.0;
    if (!inDrawing) ry += Round_to_Pixel(Shear_Centre_Room(p) * s);
  } else if (turned) {
    o.rotation = 90.0;
    if (!inDrawing) ry -= Round_to_Pixel((h - w) * s / 2);
  } else if (longitudinal_flat) {
    o.rotation = 90.0;
    if (!inDrawing) rx -= Round_to_Pixel(h * s / 2);
    ry += Round_to_Pixel(p->t_w * s);
  }
  o.refX = rx;
  o.refY = ry;
  Draw_Section_Figure(&o, 0);
}

/* ---- the chord ---- */

static void Draw_Chord(JointSketchWork* w) {
  const SketchPalette& p = Sketch_Palette;
  const JointGeometryRecord* g = w->g;
  const ProfileRecord* c = &w->chord;
  const int type = c->type;
  const bool channel = Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type) != 0;
  const bool ih = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) != 0;
  if (Joint_Input_State.chordError || type == PROFILE_FLAT || g->chordKind == MEMBER_PLATE) return;
  const int x0 = w->x0, x1 = w->x1, top = w->face, bottom = w->bottom;
  Draw_Filled_Rect(x0, top, x1, bottom, p.pale_blue);
  pxFgc(p.blue);
  pxTkLn(x0, top, x1, top, 1);
  pxTkLn(x0, bottom, x1, bottom, 1);
  if (ih) {  // the inner faces of the flanges
    pxFgc(p.blue);
    pxLine(x0, top + Sketch_Px(w, c->t_fo), x1, top + Sketch_Px(w, c->t_fo));
    pxLine(x0, bottom - Sketch_Px(w, c->t_fu), x1, bottom - Sketch_Px(w, c->t_fu));
  } else if (channel) {  // the web faces the braces
    Styled_Line(x0, top + Sketch_Px(w, c->t_w), x1, top + Sketch_Px(w, c->t_w), p.blue, 4);
  } else {
    const int t = Sketch_Px(w, type == PROFILE_RHS ? c->t_fo : c->t_w);
    Styled_Line(x0, top + t, x1, top + t, p.blue, 4);
    Styled_Line(x0, bottom - t, x1, bottom - t, p.blue, 4);
  }
}

static void Draw_Chord_Axis(const JointSketchWork* w) {
  Styled_Line(w->x0, w->axisY, w->x1, w->axisY, Sketch_Palette.red, 3);
}

/* ---- the frame corner ---- */

struct Point {
  double x, y;
};

static void Thick(const Point& a, const Point& b) {
  pxTkLn(Round_to_Pixel(a.x), Round_to_Pixel(a.y), Round_to_Pixel(b.x), Round_to_Pixel(b.y), 1);
}

// An edge moved by the wall thickness towards the inside (the side of q).
static void Hidden_Wall(const Point& a, const Point& b, const Point& q, double t) {
  double nx = -(b.y - a.y), ny = b.x - a.x;
  const double len = std::hypot(nx, ny);
  if (len < 1e-9) return;
  nx /= len, ny /= len;
  if ((q.x - a.x) * nx + (q.y - a.y) * ny < 0) nx = -nx, ny = -ny;
  Styled_Line(Round_to_Pixel(a.x + t * nx), Round_to_Pixel(a.y + t * ny), Round_to_Pixel(b.x + t * nx),
              Round_to_Pixel(b.y + t * ny), Sketch_Palette.blue, 4);
}

static Point Mid(const Point& a, const Point& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

static void Draw_Frame_Corner(JointSketchWork* w) {
  const SketchPalette& pal = Sketch_Palette;
  const JointGeometryRecord* g = w->g;
  if (Joint_Input_State.chordError) return;
  const double s = w->s, d = w->d * s;
  const double alpha = g->chordAngle * Degree, a = alpha - M_PI / 2;
  const double ca = std::cos(a), sa = std::sin(a), ta = ca > 0.0 ? std::tan(a) : 0.0;
  const double x0 = w->x0, yb = w->y0 + Joint_Sketch_Layout.drawingHeight;
  Point p[6];
  p[0] = {x0 + 2 * d, yb};
  p[1] = {x0 + 3 * d, yb};
  p[2] = {x0 + 3 * d, yb - 2 * d};
  p[3] = {p[2].x + 2 * d * ca, p[2].y - 2 * d * sa};
  p[4] = {p[3].x - d * sa, p[3].y - d * ca};
  p[5] = {x0 + 2 * d, 0.0};
  p[5].y = p[4].y + (p[4].x - p[5].x) * ta;
  int px[6], py[6];
  for (int k = 0; k < 6; ++k) px[k] = Round_to_Pixel(p[k].x), py[k] = Round_to_Pixel(p[k].y);
  Draw_Six_Point_Polygon(px, py, pal.pale_blue, -1, -1);
  pxFgc(pal.blue);
  Thick(p[1], p[2]);
  Thick(p[2], p[3]);
  Thick(p[4], p[5]);
  Thick(p[5], p[0]);
  Thick(p[2], p[5]);
  const double t = w->chord.t_fo * s;
  const Point inside1 = Mid(p[0], p[2]), inside2 = Mid(p[2], p[4]);
  Hidden_Wall(p[1], p[2], inside1, t);
  Hidden_Wall(p[5], p[0], inside1, t);
  Hidden_Wall(p[2], p[3], inside2, t);
  Hidden_Wall(p[4], p[5], inside2, t);
  const Point mitre = Mid(p[2], p[5]);
  const double tp = g->chordPlate ? g->chordPlateData.t : 0.0;
  if (tp > 0.1) {
    const double half_sin = std::sin(alpha / 2);
    const double length = tp + (half_sin > 1e-9 ? w->d / half_sin : 0.0);
    const double turn = std::atan2(-(p[2].y - p[5].y), p[2].x - p[5].x);
    // The plate stands upright before its turn by α/2, which lays it along
    // the mitre; its corners are rounded by a quarter of its thickness.
    const int thick = std::max(Round_to_Pixel(tp * s), 1);
    Draw_Rounded_Rect(Round_to_Pixel(mitre.x), Round_to_Pixel(mitre.y), thick, Round_to_Pixel(length * s), thick / 4,
                      alpha / 2, pal.grey233, 1, pal.black);
    // A leader from the plate's side to its label.
    const int lx = Round_to_Pixel(mitre.x - 0.25 * length * s * std::cos(turn));
    const int ly = Round_to_Pixel(mitre.y + 0.25 * length * s * std::sin(turn));
    pxFgc(pal.black);
    pxLine(lx, ly, lx - 20, ly - 12);
    pxText(lx - 34, ly - 14, "tp", 2);
  }
  const Point foot = Mid(p[0], p[1]), end = Mid(p[3], p[4]);
  Styled_Line(Round_to_Pixel(foot.x), Round_to_Pixel(foot.y), Round_to_Pixel(mitre.x), Round_to_Pixel(mitre.y),
              pal.red, 3);
  Styled_Line(Round_to_Pixel(mitre.x), Round_to_Pixel(mitre.y), Round_to_Pixel(end.x), Round_to_Pixel(end.y),
              pal.red, 3);
}

/* ---- the out-of-plane brace, the legend and the notice ---- */

static void Draw_Out_Of_Plane_Brace(JointSketchWork* w) {
  const JointGeometryRecord* g = w->g;
  const int type = g->jointType;
  if (!g->spatial || (type != JOINT_X && type != JOINT_KT)) return;
  const int last = (type == JOINT_X ? 2 : 3) - 1;
  if (last >= g->braceCount || Joint_Input_State.braceError[last]) return;
  ProfileRecord* p = &w->brace[last];
  int cx = w->xm, cy = (w->face + w->bottom) / 2;
  if (type == JOINT_X) {
    cy = w->y0 + Joint_Sketch_Layout.drawingHeight / 2;
  } else {
    const double t2 = Get_Checked_Brace_Angle(g, 1) * Degree;  // as the proof takes it
    const double h2 = Get_Member_Height(&w->brace[1], g->plateOrientation, 0);
    const double c = Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, w->chord.type) ? -w->chord.y_s : w->d / 2;
    const double sin2 = std::sin(t2), tan2 = std::tan(t2);
    if (std::fabs(sin2) > 1e-3 && std::fabs(tan2) > 1e-9) {
      // Where braces 1 and 2 meet, which braces standing nearly parallel
      // do far off the chord: there it is not drawn.
      const double off = (c + g->eccentricity) / tan2 - g->gap / 2 - h2 / (2 * sin2);
      if (!(std::fabs(off * w->s) <= w->x1 - w->x0)) return;
      cx = w->xm - Sketch_Px(w, off);
    }
  }
  Draw_Member_Section_Symbol(cx, cx, cy, p, g->plateOrientation, 1, 0);
  double fw = 0.0, fh = 0.0;
  Get_Section_Figure_Extent(p, &fw, &fh);
  Draw_Sketch_Number_Disc(cx - Sketch_Px(w, fw / 2) - 10 - 8, cy, last + 1);
}

// The legend: "Gurt" and its section, then each brace's, in a row that
// wraps behind the chord's entry when the next section would cross the
// item's right edge; each section 21 pixels below its title's top,
// entries 30 pixels apart, rows 10.
static void Plan_Legend(JointSketchWork* w, LegendPlan* plan) {
  const JointGeometryRecord* g = w->g;
  plan->n = 0;
  auto add = [&](const char* title, ProfileRecord* p, int plateOrientation) {
    LegendEntry& e = plan->e[plan->n++];
    std::snprintf(e.title, sizeof e.title, "%s", title);
    e.p = p;
    e.plateOrientation = plateOrientation;
    Section_Extent(p, plateOrientation, 0, &e.fw, &e.fh);
    e.titleWidth = Get_Text_Pixel_Width_In_Font(e.title, Sketch_Palette.normal_font) + 1;  // bold copy
  };
  add("Gurt", &w->chord, 1);
  const int count = std::min(g->braceCount, static_cast<int>(JOINT_BRACES));
  for (int k = 0; k < count; ++k) {
    if (Joint_Input_State.braceError[k]) continue;
    char title[24];
    std::snprintf(title, sizeof title, "Strebe %d", k + 1);
    add(title, &w->brace[k], g->plateOrientation);
  }
}

// Places the entries at scale ls from (x0, y), y the first title's
// top, with x1 the right edge; the places into x and y (may be null),
// the rightmost end into *right; returns the bottom.
static double Place_Legend(const LegendPlan& plan, double ls, double x0, double x1, double y, double* xs, double* ys,
                           double* right) {
  auto width = [&](const LegendEntry& e) { return std::max(double(e.titleWidth), e.fw * ls); };
  auto height = [&](const LegendEntry& e) { return LEGEND_FIGURE + LEGEND_TITLE + e.fh * ls; };
  double x = x0, tallest = 0.0, behind_chord = x0;
  *right = x0;
  for (int i = 0; i < plan.n; ++i) {
    const LegendEntry& e = plan.e[i];
    if (i > 0 && x + e.fw * ls > x1 && x > behind_chord) {
      y += tallest + LEGEND_ROW_GAP;
      tallest = 0.0;
      x = behind_chord;
    }
    if (xs) xs[i] = x, ys[i] = y;
    tallest = std::max(tallest, height(e));
    *right = std::max(*right, x + width(e));
    x += width(e) + LEGEND_COLUMN_GAP;
    if (i == 0) behind_chord = x;
  }
  return y + tallest;
}

// Whether drawing (of the height given) and legend at ls end inside the
// room, with the notice below them where it is shown.
static bool Sketch_Fits(const LegendPlan& plan, const LegendRoom& room, double drawing, double ls) {
  double right = 0.0;
  const double inner = room.width - 2 * LEGEND_INSET;
  double bottom = Place_Legend(plan, ls, 0.0, inner, drawing + LEGEND_GAP, nullptr, nullptr, &right);
  if (room.notice) bottom += NOTICE_STEP + NOTICE_HEIGHT;
  return bottom <= room.height && right <= inner;
}

// The largest value in [lo, hi] for which fits holds, lo taken to fit:
// halving the interval until it is far below a pixel's worth.
template <class Fits>
static double Largest_Fitting(double lo, double hi, Fits fits) {
  if (fits(hi)) return hi;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

static double Fit_Sketch_Scale(const LegendPlan& plan, const LegendRoom& room, double Y, double s) {
  // The legend at least at the drawing's scale.
  return Largest_Fitting(0.0, s, [&](double t) { return Sketch_Fits(plan, room, Y * t, t); });
}

static double Fit_Legend_Scale(const LegendPlan& plan, const LegendRoom& room, double drawing, double s) {
  // Twice the drawing's scale where there is room, else as large as fits.
  return Largest_Fitting(0.0, 2 * s, [&](double t) { return Sketch_Fits(plan, room, drawing, t); });
}

static int Draw_Legend(JointSketchWork* w) {
  LegendPlan plan;
  Plan_Legend(w, &plan);
  const int Hd = Joint_Sketch_Layout.drawingHeight;
  // Fitted when the page was built; made smaller for this drawing when a
  // member has changed since.
  const LegendRoom room = {w->y1 - w->y0 - BOTTOM_GAP, w->x1 - w->x0,
                           Joint_Input_State.inputError != 0};
  double& ls = Joint_Sketch_Layout.legendScale;
  ls = Largest_Fitting(0.0, ls, [&](double t) { return Sketch_Fits(plan, room, Hd, t); });
  double xs[1 + JOINT_BRACES], ys[1 + JOINT_BRACES], right = 0.0;
  const int left = w->x0 + LEGEND_INSET;
  const double bottom =
      Place_Legend(plan, ls, left, w->x1 - LEGEND_INSET, w->y0 + Hd + LEGEND_GAP, xs, ys, &right);
  pxSFnt(Sketch_Palette.normal_font);
  for (int i = 0; i < plan.n; ++i) {
    const LegendEntry& e = plan.e[i];
    const int x = Round_to_Pixel(xs[i]), y = Round_to_Pixel(ys[i]);
    const int span = Round_to_Pixel(std::max(double(e.titleWidth), e.fw * ls));
    const int n = static_cast<int>(std::strlen(e.title));
    pxFgc(Sketch_Palette.black);
    pxBTxt(x, y, x, y, e.title, n, 0x21);
    pxBTxt(x + 1, y, x + 1, y, e.title, n, 0x21);
    Draw_Member_Section_Symbol(x, x + span, y + LEGEND_TITLE + LEGEND_FIGURE, e.p, e.plateOrientation, 0, 0);
  }
  return Round_to_Pixel(bottom);
}

// The notice's text: where the data check refuses braces standing
// parallel because "Knotenexzentrizität vermeiden" lays them on each other
// (with their eccentricity avoided they meet on the chord's axis only
// there), it names the option; else it points to the print list.
static const char* Notice_Text(const JointGeometryRecord* g) {
  if (g->jointType == JOINT_KN && g->avoidEccentricity && Are_Braces_Parallel(g))
    return "Streben parallel: \"Knotenexzentrizität vermeiden\" abwählen!"_cp;
  return "Der Nachweis kann nicht geführt werden (s. Druckliste)!"_cp;
}

static void Draw_Notice(JointSketchWork* w, int y) {
  const char* const Notice = Notice_Text(w->g);
  Pop_RFont(4097);
  pxFgc(Sketch_Palette.red);
  const int x = w->x0 + LEGEND_INSET;
  pxBTxt(x, y, x, y, Notice, static_cast<int>(std::strlen(Notice)), 0x21);
  Push_RFont();
  w->fig->noticeY = y;
  w->fig->notice = Notice;
}

/* ---- the drawing ---- */

// The working copies: library RHS members turned as the joint says, the
// third brace of a spatial joint turned across the plane.
static void Make_Working_Copies(JointSketchWork* w, const JointGeometryRecord* g) {
  w->g = g;
  Copy_Profile(&g->chord, &w->chord);
  Rotate_RHS_Member_Profile(&w->chord, g->chordTurned, 1);
  for (int k = 0; k < JOINT_BRACES; ++k) {
    Copy_Profile(&g->braces[k].profile, &w->brace[k]);
    Rotate_RHS_Member_Profile(&w->brace[k], g->braces[k].turned, 1);
  }
  ProfileRecord* third = &w->brace[2];
  if (g->spatial && third->type == PROFILE_RHS) {
    std::swap(third->h, third->b_fo);
    third->b_fu = third->b_fo;
    std::swap(third->t_w, third->t_fo);
    third->t_fu = third->t_fo;
    third->source = PROFILE_SOURCE_PARAMETRIC;
    Calc_Profile_Section_Values(third, nullptr, 0, "");
  }
}

static void Release_Working_Copies(JointSketchWork* w) {
  Release_Profile(&w->chord);
  for (ProfileRecord& p : w->brace) Release_Profile(&p);
}

/* ---- the scale ---- */

void Set_Joint_Sketch_Layout(const JointGeometryRecord* g, int width) {
  JointSketchLayout& L = Joint_Sketch_Layout;
  L.margin = JOINT_SKETCH_MARGIN;
  L.scale = L.legendScale = 0.0;
  L.drawingHeight = 0;
  L.drawingWidth = 100;
  if (!g) return;
  const int half = width / 2;
  const double height = JOINT_SKETCH_ITEM_HEIGHT - 2 * L.margin;
  const double available = (width - half - 40 - 2 * L.margin) / 2;
  const ProfileRecord* c = &g->chord;
  double D = 0.0, B = 0.0;
  if (c->source == PROFILE_SOURCE_IMPORTED || c->type < 1 || c->type > 15 || !Chord_Sizes(c, &D, &B)) return;
  if (!(D >= 1.0 && B >= 1.0)) return;
  double X, Y;
  if (g->jointType == JOINT_RE) {
    const double d = Get_Member_Height(c, 0, g->chordTurned);
    const double alpha = g->chordAngle * Degree, a = alpha - M_PI / 2;
    const double tp = g->chordPlate ? g->chordPlateData.t : 0.0;
    const double half_sin = std::sin(alpha / 2);
    const double cot = half_sin == 0.0 ? 0.0 : d * std::cos(alpha / 2) / half_sin;
    X = (2 * d * std::cos(a) + std::max(-d * std::sin(a), 0.0) + 3 * d + tp) / 2;
    Y = std::max(d * std::cos(a) + 2 * d * std::sin(a), cot) + 2 * d + tp;
  } else {
    const double Dp = D + (Has_Chord_Plate(g) ? g->chordPlateData.t : 0.0);
    X = 4 * D;
    Y = (Braces_On_Both_Sides(g->jointType) ? 6 : 4) * Dp;
  }
  if (!(X > 0.0 && Y > 0.0)) return;
  double s = std::min(available / X, height / Y);
  if (!std::isfinite(s) || s <= 0.0) return;
  // The legend shares the item with the drawing: both are made smaller
  // where the legend would not fit below the drawing.
  Make_Working_Copies(&Work, g);
  LegendPlan plan;
  Plan_Legend(&Work, &plan);
  const LegendRoom room = {JOINT_SKETCH_ITEM_HEIGHT - BOTTOM_GAP, width - half - 2 * L.margin,
                           Joint_Input_State.inputError != 0};
  s = Fit_Sketch_Scale(plan, room, Y, s);
  const double ls = Fit_Legend_Scale(plan, room, Y * s, s);
  Release_Working_Copies(&Work);
  if (!(s > 0.0)) return;
  L.scale = s;
  L.legendScale = ls;
  L.drawingWidth = std::max(static_cast<int>(X * s), 100);
  L.drawingHeight = static_cast<int>(Y * s);
}

void Draw_Joint_Sketch(int x0, int y0, int x1, int y1, void* geometry) {
  const SketchPalette& pal = Sketch_Palette;
  int kept = 0;
  pxQFgc(&kept);
  pxSFnt(pal.normal_font);
  pxFgc(pal.section_fill);
  pxRect(x0, y0, x1, y1);
  Figure = JointSketchFigure{};
  const JointGeometryRecord* g = static_cast<const JointGeometryRecord*>(geometry);
  if (!g || !(Joint_Sketch_Layout.scale >= 0.001)) {
    pxFgc(kept);
    return;
  }
  JointSketchWork& w = Work;
  w = JointSketchWork{};
  w.x0 = x0, w.y0 = y0, w.x1 = x1, w.y1 = y1, w.xm = (x0 + x1) / 2;
  w.s = Joint_Sketch_Layout.scale;
  w.fig = &Figure;
  Make_Working_Copies(&w, g);
  const int Hd = Joint_Sketch_Layout.drawingHeight;
  w.d = Get_Member_Height(&w.chord, 0, 0);
  w.dPx = Sketch_Px(&w, w.d);
  if (g->jointType == JOINT_RE) {
    Draw_Frame_Corner(&w);
  } else {
    w.bottom = Braces_On_Both_Sides(g->jointType) ? y0 + Hd / 2 + w.dPx / 2 : y0 + Hd;
    w.face = w.bottom - w.dPx;
    const bool channel = Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, w.chord.type) != 0;
    w.axisY = w.face + Sketch_Px(&w, channel ? -w.chord.y_s : w.chord.z_s);
    if (Has_Chord_Plate(g) && g->chordPlateData.t > 0.1) {
      w.plate = Sketch_Px(&w, g->chordPlateData.t);
      // A plate that does not lie under the braces leaves them on the face.
      if (Braces_Stand_On_Chord_Plate(g)) w.tp = g->chordPlateData.t, w.raise = w.plate;
    }
    Figure.faceY = w.face - w.raise;
    Figure.chordBottom = w.bottom;
    Figure.axisY = w.axisY;
    Draw_Chord(&w);
    Draw_Sketch_Braces(&w);
    Draw_Out_Of_Plane_Brace(&w);
    if (!Joint_Input_State.chordError && g->chordKind != MEMBER_PLATE) Draw_Chord_Axis(&w);
  }
  Figure.legendBottom = Draw_Legend(&w);
  if (Joint_Input_State.inputError) Draw_Notice(&w, Figure.legendBottom + NOTICE_STEP);
  Release_Working_Copies(&w);
  pxSLn(0);
  pxFgc(kept);
}

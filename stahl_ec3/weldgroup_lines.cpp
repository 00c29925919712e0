// Weld lines of a weld group: the faces of each profile type with their
// place, direction, length, part thickness and shear class; the throats
// and lengths of the lines, their constructive limits and effective
// lengths, and the end points of every line.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "stahl_ec3/weld.h"
#include "stahl_ec3/weld_limits.h"
#include "stahl_ec3/weldgroup_work.h"

// Describes the weld faces of the profile's cross-section and turns the ones the weld group names
// into weld lines. Describe_Group_Faces fills one GroupLine per face code for the profile type and
// sets its place, direction, length, thickness and shear class. It also groups the faces into
// parts, each with a throat slot and a thickness, and lists the order used for checks by line.
// Build_Group_Lines then takes each line's throat and length from the group record and checks the
// constructive limits, per part for a weld all round or per line otherwise. Last it drops lines
// that are too short and sets the two end points of the rest. Describe_Group_Faces must run first,
// because Build_Group_Lines reads face, part, maxCode and the circle and hollow flags that it
// sets.
static const double Line_Minimum = 0.1;     // mm: a thinner throat or shorter slot length is none
// After the limit checks, a line whose length is at or below this is removed instead of being
// placed.
static const double Length_Minimum = 0.001;  // mm

/* ---- faces ---- */

struct FaceData {
  // Index into w->line; Set_Face asserts 1 ≤ code < GROUP_CODES.
  int code;
  // Start point in y'/z', unit direction along the face, face length, and the thickness of the
  // part the face belongs to.
  double y, z, dy, dz, length, tp;
  // part is the index that Add_Part gives, so parts must be added in the order of each profile's
  // enum. tip marks an end face of a flange or leg, which a through-welded butt weld all round
  // leaves out. anchored makes the line start at the start point instead of being centred on the
  // face.
  int shearClass, part, tip, anchored;
};

// Copies the face into its line slot, marks it as a face and raises maxCode, so that later loops
// over 1..maxCode reach it. Fields it does not set are left as they are.
static void Set_Face(GroupWork* w, const FaceData& s) {
  assert(s.code >= 1 && s.code < GROUP_CODES);
  GroupLine& l = w->line[s.code];
  l.face = 1;
  l.startY = s.y, l.startZ = s.z, l.dirY = s.dy, l.dirZ = s.dz;
  l.faceLength = s.length;
  l.tp = s.tp;
  l.shearClass = s.shearClass;
  l.part = s.part;
  l.tip = s.tip;
  l.anchored = s.anchored;
  if (s.code > w->maxCode) w->maxCode = s.code;
}

// Appends a part. throatSlot is the group slot whose throat all faces of the part take when welded
// all round, and headingCode is the code its limit block is headed with.
static void Add_Part(GroupWork* w, int headingCode, int throatSlot, double t, std::initializer_list<int> codes) {
  assert(w->partCount < GROUP_PARTS && codes.size() <= GROUP_PART_CODES);
  GroupPart& part = w->parts[w->partCount++];
  part.headingCode = headingCode;
  part.throatSlot = throatSlot;
  part.t = t;
  part.codeCount = 0;
  for (int c : codes) part.codes[part.codeCount++] = c;
}

// Replaces the order list; Check_Limits_by_Line visits lines only in this order, so a code missing
// here is never checked by line.
static void Set_Order(GroupWork* w, std::initializer_list<int> codes) {
  w->orderCount = 0;
  for (int c : codes) w->order[w->orderCount++] = c;
}

// Top flange with faces 1–3 and tips 9/10, web faces 4/5, bottom flange with faces 6–8 and tips
// 11/12. The inner flange faces 2/3 and 6/7 are anchored at the root tw/2 + r1 and run outward
// over c_f − r3.
static void I_Like_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  const double bo = p->b_fo, bu = p->b_fu, tw = p->t_w, to = p->t_fo, tu = p->t_fu, h = p->h;
  // root is the distance from the web axis to where the fillet meets the flange. For example tw =
  // 10 and r1 = 15 give root = 20.
  const double r1 = w->r1, r3 = w->r3, root = tw / 2 + r1;
  enum { TOP, WEB, BOTTOM };
  Set_Face(w, {1, -bo / 2, 0, 1, 0, bo, to, SHEAR_Y, TOP, 0, 0});
  Set_Face(w, {2, root, to, 1, 0, p->c_f - r3, to, SHEAR_Y, TOP, 0, 1});
  Set_Face(w, {3, -root, to, -1, 0, p->c_f - r3, to, SHEAR_Y, TOP, 0, 1});
  Set_Face(w, {4, tw / 2, to + r1, 0, 1, p->d_w, tw, SHEAR_Z, WEB, 0, 0});
  Set_Face(w, {5, -tw / 2, to + r1, 0, 1, p->d_w, tw, SHEAR_Z, WEB, 0, 0});
  Set_Face(w, {6, root, h - tu, 1, 0, p->c_fu - r3, tu, SHEAR_Y, BOTTOM, 0, 1});
  Set_Face(w, {7, -root, h - tu, -1, 0, p->c_fu - r3, tu, SHEAR_Y, BOTTOM, 0, 1});
  Set_Face(w, {8, -bu / 2, h, 1, 0, bu, tu, SHEAR_Y, BOTTOM, 0, 0});
  Set_Face(w, {9, bo / 2, 0, 0, 1, to - r3, to, SHEAR_NONE, TOP, 1, 0});
  Set_Face(w, {10, -bo / 2, 0, 0, 1, to - r3, to, SHEAR_NONE, TOP, 1, 0});
  Set_Face(w, {11, bu / 2, h, 0, -1, tu - r3, tu, SHEAR_NONE, BOTTOM, 1, 0});
  Set_Face(w, {12, -bu / 2, h, 0, -1, tu - r3, tu, SHEAR_NONE, BOTTOM, 1, 0});
  // Throat slots 0, 2 and 3 give top flange, web and bottom flange their own throats when welded
  // all round.
  Add_Part(w, 1, 0, to, {1, 2, 3, 9, 10});
  Add_Part(w, 4, 2, tw, {4, 5});
  Add_Part(w, 8, 3, tu, {6, 7, 8, 11, 12});
  // The tips are not in the order, so a weld that is not all round never checks them by line.
  Set_Order(w, {1, 2, 3, 4, 5, 8, 6, 7});
}

static void T_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  const double bo = p->b_fo, tw = p->t_w, to = p->t_fo, h = p->h, r1 = w->r1, r3 = w->r3;
  enum { FLANGE, STEM };
  Set_Face(w, {1, -bo / 2, 0, 1, 0, bo, to, SHEAR_Y, FLANGE, 0, 0});
  Set_Face(w, {2, tw / 2 + r1, to, 1, 0, p->c_f - r3, to, SHEAR_Y, FLANGE, 0, 0});
  Set_Face(w, {3, -(tw / 2 + r1), to, -1, 0, p->c_f - r3, to, SHEAR_Y, FLANGE, 0, 0});
  Set_Face(w, {4, tw / 2, to + r1, 0, 1, p->d_w, tw, SHEAR_Z, STEM, 0, 0});
  Set_Face(w, {5, -tw / 2, to + r1, 0, 1, p->d_w, tw, SHEAR_Z, STEM, 0, 0});
  Set_Face(w, {6, bo / 2, 0, 0, 1, to - r3, to, SHEAR_NONE, FLANGE, 1, 0});
  Set_Face(w, {7, -bo / 2, 0, 0, 1, to - r3, to, SHEAR_NONE, FLANGE, 1, 0});
  Set_Face(w, {8, tw / 2, h, -1, 0, tw, tw, SHEAR_NONE, STEM, 0, 0});
  Add_Part(w, 1, 0, to, {1, 2, 3, 6, 7});
  Add_Part(w, 4, 2, tw, {4, 5, 8});
  Set_Order(w, {1, 2, 3, 4, 5});
}

static void Flat_Bar_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  // tp is the smaller side. Every face of the bar takes it as the part thickness.
  const double tw = p->t_w, h = p->h, tp = std::fmin(h, tw);
  Set_Face(w, {1, -tw / 2, 0, 1, 0, tw, tp, SHEAR_Y, 0, 0, 0});
  Set_Face(w, {2, tw / 2, 0, 0, 1, h, tp, SHEAR_Z, 0, 0, 0});
  Set_Face(w, {3, -tw / 2, 0, 0, 1, h, tp, SHEAR_Z, 0, 0, 0});
  Set_Face(w, {4, -tw / 2, h, 1, 0, tw, tp, SHEAR_Y, 0, 0, 0});
  Add_Part(w, 1, 0, tp, {1, 2, 3, 4});
  // Face 1 is the top and 4 the bottom at z = h, each of width tw; faces 2 and 3 are the long
  // sides of length h.
  Set_Order(w, {1, 4, 2, 3});
}

static void RHS_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  // All round, the corners' arcs count with the straight faces: each face
  // is the outer dimension less π/4 of the corner size.
  const double b = p->b_fo - M_PI / 4 * w->r1, h = p->h - M_PI / 4 * w->r1;
  // The side faces start at (h_out − h)/2, so each straight face is centred on its side. With b_fo
  // = 100 and r1 = 8, b = 100 − 6.28 = 93.72 mm, starting at y' = −46.86.
  Set_Face(w, {1, -b / 2, 0, 1, 0, b, p->t_fo, SHEAR_Y, 0, 0, 0});
  Set_Face(w, {2, p->b_fo / 2, (p->h - h) / 2, 0, 1, h, p->t_w, SHEAR_Z, 0, 0, 0});
  Set_Face(w, {3, -p->b_fo / 2, (p->h - h) / 2, 0, 1, h, p->t_w, SHEAR_Z, 0, 0, 0});
  Set_Face(w, {4, -b / 2, p->h, 1, 0, b, p->t_fo, SHEAR_Y, 0, 0, 0});
  Add_Part(w, 1, 0, p->t_fo, {1, 2, 3, 4});
  Set_Order(w, {1, 4, 2, 3});
}

// Angle, channel and Z faces are given by u from their left edge; y' runs
// the other way from the centroid's u.
static void Set_Face_u(GroupWork* w, double us, FaceData s) {
  // u counts from the left edge, y' from the centroid in the other direction. With us = 20, u = 0
  // gives y' = 20 and u = 30 gives y' = −10, and the direction flips to match.
  s.y = us - s.y;
  s.dy = -s.dy;
  Set_Face(w, s);
}

static void Angle_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  // us is the centroid's distance from the left edge; the sign of y_s is dropped.
  const double us = std::fabs(p->y_s), h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  const double r1 = w->r1, r3 = w->r3;
  enum { HORIZONTAL, VERTICAL };
  // Face 1 is the back of the vertical leg and face 2 its inner face, starting r3 down. Faces 3
  // and 4 are the inner and outer faces of the horizontal leg. Faces 5 and 6 are the leg tips.
  Set_Face_u(w, us, {1, 0, 0, 0, 1, h, tw, SHEAR_Z, VERTICAL, 0, 0});
  Set_Face_u(w, us, {2, tw, r3, 0, 1, p->d_w - r3, tw, SHEAR_Z, VERTICAL, 0, 0});
  Set_Face_u(w, us, {3, tw + r1, h - to, 1, 0, p->c_f - r3, to, SHEAR_Y, HORIZONTAL, 0, 0});
  Set_Face_u(w, us, {4, 0, h, 1, 0, bo, to, SHEAR_Y, HORIZONTAL, 0, 0});
  Set_Face_u(w, us, {5, bo, h, 0, -1, to - r3, to, SHEAR_NONE, HORIZONTAL, 1, 0});
  Set_Face_u(w, us, {6, 0, 0, 1, 0, tw - r3, tw, SHEAR_NONE, VERTICAL, 1, 0});
  // The horizontal leg is added first because its enum value is 0, and it is headed by its outer
  // face, code 4.
  Add_Part(w, 4, 0, to, {3, 4, 5});
  Add_Part(w, 1, 0, tw, {1, 2, 6});
  Set_Order(w, {4, 3, 1, 2});
}

// Channels and Z sections: each flange is one part, each web face another.
static void Add_Flange_and_Web_Parts(GroupWork* w) {
  // Face codes are fixed for both types: 1/2/7 top flange, 3 back or left web face, 4 inner or
  // right web face, 5/6/8 bottom flange. Every part takes throat slot 0.
  const double to = w->p->t_fo, tw = w->p->t_w;
  Add_Part(w, 1, 0, to, {1, 2, 7});
  Add_Part(w, 3, 0, tw, {3});
  Add_Part(w, 4, 0, tw, {4});
  Add_Part(w, 6, 0, to, {5, 6, 8});
  // In the order the bottom flange's outer face, 6, comes before its inner face, 5.
  Set_Order(w, {1, 2, 3, 4, 6, 5});
}

static void Channel_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  const double us = std::fabs(p->y_s), h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  // cf is the length of an inner flange face, beyond the fillet at its tip.
  const double r1 = w->r1, r3 = w->r3, cf = p->c_f - r3;
  enum { TOP, BACK, INNER, BOTTOM };
  Set_Face_u(w, us, {1, 0, 0, 1, 0, bo, to, SHEAR_Y, TOP, 0, 0});
  Set_Face_u(w, us, {2, tw + r1, to, 1, 0, cf, to, SHEAR_Y, TOP, 0, 0});
  Set_Face_u(w, us, {3, 0, 0, 0, 1, h, tw, SHEAR_Z, BACK, 0, 0});
  Set_Face_u(w, us, {4, tw, to + r1, 0, 1, p->d_w, tw, SHEAR_Z, INNER, 0, 0});
  Set_Face_u(w, us, {5, tw + r1, h - to, 1, 0, cf, to, SHEAR_Y, BOTTOM, 0, 0});
  Set_Face_u(w, us, {6, 0, h, 1, 0, bo, to, SHEAR_Y, BOTTOM, 0, 0});
  Set_Face_u(w, us, {7, bo, to - r3, 0, -1, to - r3, to, SHEAR_NONE, TOP, 1, 0});
  Set_Face_u(w, us, {8, bo, h - to + r3, 0, 1, to - r3, to, SHEAR_NONE, BOTTOM, 1, 0});
  Add_Flange_and_Web_Parts(w);
}

static void Z_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  // For a Z the reference us is half the flange width, not |y_s|.
  const double us = p->b_fo / 2, h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo;
  const double r1 = w->r1, r3 = w->r3, cf = p->c_f - r3;
  // left and right are the u of the web's two faces, and web is the height left below the top
  // flange and its fillet.
  const double left = (bo - tw) / 2, right = (bo + tw) / 2, web = h - to - r1;
  enum { TOP, LEFT, RIGHT, BOTTOM };
  Set_Face_u(w, us, {1, 0, 0, 1, 0, right, to, SHEAR_Y, TOP, 0, 0});
  Set_Face_u(w, us, {2, r3, to, 1, 0, cf, to, SHEAR_Y, TOP, 0, 0});
  Set_Face_u(w, us, {3, left, to + r1, 0, 1, web, tw, SHEAR_Z, LEFT, 0, 0});
  Set_Face_u(w, us, {4, right, 0, 0, 1, web, tw, SHEAR_Z, RIGHT, 0, 0});
  Set_Face_u(w, us, {5, right + r1, h - to, 1, 0, cf, to, SHEAR_Y, BOTTOM, 0, 0});
  Set_Face_u(w, us, {6, left, h, 1, 0, right, to, SHEAR_Y, BOTTOM, 0, 0});
  Set_Face_u(w, us, {7, 0, 0, 0, 1, to - r3, to, SHEAR_NONE, TOP, 1, 0});
  Set_Face_u(w, us, {8, bo, h - to + r3, 0, 1, to - r3, to, SHEAR_NONE, BOTTOM, 1, 0});
  Add_Flange_and_Web_Parts(w);
}

void Describe_Group_Faces(GroupWork* w) {
  const ProfileRecord* p = w->p;
  const int type = p->type;
  // r1 and r3 are read here for all the face builders. The middle fillet is not wanted.
  Get_Profile_Fillets(p, &w->r1, nullptr, &w->r3);
  w->iLike = Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type);
  // Round bar and CHS share the single circular face. hollow is later passed on to the limit
  // checks.
  w->circle = type == PROFILE_ROUND_BAR || type == PROFILE_CHS;
  w->hollow = type == PROFILE_RHS || type == PROFILE_CHS;
  if (w->iLike) {
    I_Like_Faces(w);
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_T, type)) {
    T_Faces(w);
  } else if (type == PROFILE_FLAT) {
    Flat_Bar_Faces(w);
  } else if (type == PROFILE_RHS) {
    RHS_Faces(w);
  } else if (type == PROFILE_L) {
    Angle_Faces(w);
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type)) {
    Channel_Faces(w);
  } else if (type == PROFILE_Z) {
    Z_Faces(w);
  } else if (w->circle) {
    // One face along the whole circumference 2πr. For a round bar the thickness is the full
    // diameter, for a CHS the wall.
    w->radius = p->h / 2;
    const double tp = type == PROFILE_CHS ? p->t_w : p->h;
    Set_Face(w, {1, 0, 0, 0, 0, 2 * M_PI * w->radius, tp, SHEAR_NONE, 0, 0, 0});
    Add_Part(w, 0, 0, tp, {1});
    // A type that matches no branch sets no face, part or order.
    Set_Order(w, {1});
  }
}

/* ---- lines ---- */

static int Slot_of_Code(const WeldGroupRecord* g, int code) {
  // Returns the first slot naming the code, so a code named twice uses its first slot; −1 when no
  // slot names it.
  for (int i = 0; i < WELD_GROUP_SLOTS; ++i)
    if (g->positionCodes[i] == code) return i;
  return -1;
}

static double Slot_Throat(const WeldGroupRecord* g, int slot) {
  // Out-of-range slots give throat 0, which the caller treats as no line, since it is below
  // Line_Minimum.
  return slot >= 0 && slot < WELD_GROUP_SLOTS ? g->throats[slot] : 0.0;
}

// A through-welded butt weld all round is the member's own section: the
// tips of flanges and legs carry no line, and a flat bar keeps its two long
// faces.
static bool Is_Through_Welded_Gap(const GroupWork* w, int code) {
  const GroupLine& l = w->line[code];
  if (!w->g->fullPenetration || !w->g->allRound) return false;
  if (l.tip) return true;
  if (w->p->type != PROFILE_FLAT) return false;
  // Upright means thinner than high, with a 0.001 mm tolerance. For t_w = 10 and h = 100 the short
  // faces 1 and 4 are gaps. A square bar counts as not upright, so faces 2 and 3 are gaps.
  const bool upright = w->p->t_w < w->p->h - 0.001;
  return upright ? code == 1 || code == 4 : code == 2 || code == 3;
}

static void Set_Throats_and_Lengths(GroupWork* w) {
  const WeldGroupRecord* g = w->g;
  // exists is reset for every code, so a second call starts again from the faces.
  for (int code = 1; code <= w->maxCode; ++code) {
    GroupLine& l = w->line[code];
    l.slot = Slot_of_Code(g, code);
    l.exists = 0;
    // Only faces that the group names in a slot can become lines.
    if (!l.face || l.slot < 0) continue;
    if (g->allRound) {
      // All round, each face takes its part's throat and the full face length, whatever its own
      // slot holds.
      l.a = Slot_Throat(g, w->parts[l.part].throatSlot);
      l.l = l.faceLength;
    } else {
      l.a = g->throats[l.slot];
      // A slot length at or below Line_Minimum means the full face. For example a slot length of 0
      // on a face of 180 mm gives l = 180.
      l.l = g->lengths[l.slot] > Line_Minimum ? g->lengths[l.slot] : l.faceLength;
      if (l.shearClass == SHEAR_NONE && !w->circle) continue;  // end faces belong to a weld all round
    }
    // A circular line always runs the whole circumference.
    if (w->circle) l.l = l.faceLength;
    // A throat at or below Line_Minimum means no weld on this face.
    if (l.a <= Line_Minimum || Is_Through_Welded_Gap(w, code)) continue;
    l.exists = 1;
    // A fillet weld not made over its full length loses a at each end.
    if (g->weldKind == WELD_FILLET && g->notFullLength) l.l -= 2 * l.a;
  }
}

// Builds a weld record from the group's settings with the given throat and length, for the limit
// checks.
static WeldRecord Line_Weld(const GroupWork* w, double a, double length) {
  WeldRecord weld;
  Init_Weld_Record(&weld);
  weld.kind = w->g->weldKind;
  weld.openingAngle = w->g->openingAngle;
  weld.throughWelded = w->g->throughWelded;
  weld.fullLength = !w->g->notFullLength;
  weld.throat = a;
  weld.length = length;
  return weld;
}

// The constructive limits of a weld of the group between the plate (or
// the thicker part the group names for them) and the profile's element
// t2, the parts named by the group's indices.
static int Check_Group_Limits(GroupWork* w, WeldRecord* weld, double t2, const char* prefix) {
  const char* names[2] = {w->g->partIndex[0], w->g->partIndex[1]};
  // A positive limitThickness takes the place of the plate thickness as t1.
  const double t1 = w->g->limitThickness > 0.0 ? w->g->limitThickness : w->g->plate.t;
  return Check_Named_Weld_Constructive_Limits(weld, t1, t2, names, WELD_BOTH_SIDES, w->hollow, w->f, 0,
                                              prefix, w->limits, w->advicePending);
}

// The constructive limits of one block (a part, or a line) and, for lines
// not all round, its effective length; 1 when a limit is violated.
static int Check_Block(GroupWork* w, int headingCode, double a, double length, double t2, int lengthCode) {
  // Begin_Group_Limit_Block writes the line name into this buffer and may return it empty.
  char text[32] = "";
  const char* prefix = Begin_Group_Limit_Block(w, headingCode, text, sizeof text);
  WeldRecord weld = Line_Weld(w, a, length);
  int violated = 0;
  // A skipped limit check leaves violated at 0, but the effective length is still checked.
  if (!w->g->skipConstructiveLimits)
    violated = Check_Group_Limits(w, &weld, t2, prefix);
  if (lengthCode > 0) {
    GroupLine& l = w->line[lengthCode];
    // Passes the output file only from level 1, so the effective-length check writes nothing at
    // level 0.
    if (Check_Weld_Effective_Length(w->g->weldKind, w->g->throughWelded, l.a, l.l,
                                    w->level >= 1 ? w->f : nullptr, prefix, w->limits)) {
      // A dropped line does not set violated; the caller only sees that exists is now 0.
      l.exists = 0;  // statically not effective: the line goes, the check goes on
      l.dropped = 1;
    }
  }
  // Must pair with the Begin call above, because it undoes the indent that Begin may have added.
  End_Group_Limit_Block(w, headingCode);
  return violated;
}

static bool Part_Has_Line(const GroupWork* w, const GroupPart& part) {
  if (w->p->type == PROFILE_FLAT) return w->line[1].exists;  // the bar's check belongs to its top face
  // Any existing line of the part is enough for its limits to be checked once.
  for (int i = 0; i < part.codeCount; ++i)
    if (w->line[part.codes[i]].exists) return true;
  return false;
}

static int Check_Limits_All_Round(GroupWork* w) {
  int violated = 0;
  const bool effective = !w->g->skipEffectiveLength &&
                         (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, w->p->type) || w->p->type == PROFILE_Z);
  for (int k = 0; k < w->partCount; ++k) {
    const GroupPart& part = w->parts[k];
    if (!Part_Has_Line(w, part)) continue;
    int lengthCode = 0;
    for (int i = 0; i < part.codeCount; ++i)
      if (effective && part.codes[i] == 4 && w->line[4].exists) lengthCode = 4;
    // An RHS always takes its flange thickness; the other types take their part's thickness.
    const double t2 = w->p->type == PROFILE_RHS ? w->p->t_fo : part.t;
    // The length passed is 0, so the limit check sees a weld without a length for the whole part.
    violated |= Check_Block(w, part.headingCode, Slot_Throat(w->g, part.throatSlot), 0.0, t2, lengthCode);
  }
  return violated;
}

static int Check_Limits_by_Line(GroupWork* w) {
  int violated = 0;
  for (int k = 0; k < w->orderCount; ++k) {
    const int code = w->order[k];
    GroupLine& l = w->line[code];
    if (!l.exists) continue;
    // Per line, t2 is the thickness of the face's part; an RHS again takes t_fo.
    const double t2 = w->p->type == PROFILE_RHS ? w->p->t_fo : l.tp;
    violated |= Check_Block(w, code, l.a, l.l, t2, w->g->skipEffectiveLength ? 0 : code);
  }
  return violated;
}

static void Place_Line(GroupLine* l) {
  if (l->anchored) {
    l->y[0] = l->startY, l->z[0] = l->startZ;
  } else {
    l->y[0] = l->startY + (l->faceLength - l->l) / 2 * l->dirY;
    l->z[0] = l->startZ + (l->faceLength - l->l) / 2 * l->dirZ;
  }
  l->y[1] = l->y[0] + l->l * l->dirY;
  l->z[1] = l->z[0] + l->l * l->dirZ;
  l->yc = (l->y[0] + l->y[1]) / 2;
  l->zc = (l->z[0] + l->z[1]) / 2;
  // vertical is set for lines that run mainly along z; the print-out uses it to choose which
  // moment to show.
  l->vertical = std::fabs(l->dirZ) > 0.5;
  l->pointCount = 2;
}

int Build_Group_Lines(GroupWork* w) {
  // Throats and lengths come first because the limit checks read exists, a and l. The checks come
  // before placing, because an effective-length check can remove a line.
  Set_Throats_and_Lengths(w);
  Print_Group_Limits_Heading(w);
  int violated;
  if (w->circle) {
    GroupLine& l = w->line[1];
    violated = 0;
    // A circle has one line and gets only the constructive limits, with an empty prefix.
    if (l.exists && !w->g->skipConstructiveLimits) {
      WeldRecord weld = Line_Weld(w, l.a, l.l);
      violated = Check_Group_Limits(w, &weld, l.tp, "");
    }
  } else {
    violated = w->g->allRound ? Check_Limits_All_Round(w) : Check_Limits_by_Line(w);
  }
  for (int code = 1; code <= w->maxCode; ++code) {
    GroupLine& l = w->line[code];
    if (!l.exists) continue;
    // A line shortened to nothing by the 2a reduction is removed here, after its limits were
    // already checked.
    if (l.l <= Length_Minimum) {
      l.exists = 0;
      continue;
    }
    // Circular lines get no end points here.
    if (!w->circle) Place_Line(&l);
  }
  return violated;
}

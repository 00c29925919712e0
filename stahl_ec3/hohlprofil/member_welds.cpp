// Welds of the joint members: one weld group per brace (and per section of
// a frame corner's mitre) built from the joint, each face of an inclined
// brace at the angle it meets the chord at, checked at the print control's
// level, with its head lines and notes, and folded into the result row.
#include "stahl_ec3/hohlprofil/member_welds.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/brace_weld_faces.h"
#include "stahl_ec3/hohlprofil/chord_plates.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_input.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/weld_resistance.h"
#include "stahl_ec3/weld_symbols.h"
#include "stahl_ec3/weldgroup.h"

static const double Tiny = 0.001;
static const double Block_Space = 0.3;  // cm
static const double kN = 0.001, kNm = 1e-6;
static const int Plate_Checks = 65;     // material for the thickness, thickness at least 0.1 mm

struct MemberWeldProof {
  const JointRecord* joint;
  JointResultRecord* row;
  const LoadCaseRow* load;
  OLIFile* file;
  int level;
};

/* ---- the group of a member end ---- */

static bool Has_No_Weld(const WeldRecord* w) {
  return !(w->kind == WELD_BUTT && w->throughWelded) && w->throat < 0.1;
}

// The lines a member end is welded with: a tube one circle, a plate and a
// rectangular hollow section four faces, the I family its eight main faces
// (its flange tips follow the flanges all round); other profiles none.
static int Member_Line_Count(int type) {
  if (type == PROFILE_CHS) return 1;
  if (type == PROFILE_FLAT || type == PROFILE_RHS) return 4;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type)) return 8;
  return 0;
}

// A through-welded butt weld is as thick as the walls it joins.
static void Set_Through_Welded_Throats(const ProfileRecord* p, double throats[WELD_GROUP_SLOTS]) {
  if (p->type == PROFILE_FLAT) {
    for (int i = 0; i < 4; ++i) throats[i] = 0.5 * std::fmin(p->h, p->t_w);
  } else if (p->type == PROFILE_RHS) {
    const double walls[4] = {p->t_fo, p->t_w, p->t_w, p->t_fu > Tiny ? p->t_fu : p->t_fo};
    for (int i = 0; i < 4; ++i) throats[i] = walls[i];
  } else if (p->type == PROFILE_CHS) {
    throats[0] = p->t_w;
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, p->type)) {
    const double walls[8] = {p->t_fo, p->t_fo, p->t_w, p->t_fu, p->t_fu, p->t_fo, p->t_w, p->t_fu};
    for (int i = 0; i < 8; ++i) throats[i] = 0.5 * walls[i];
  }
}

/* ---- the part a member end is welded to ---- */

void Set_Welded_Part(const MaterialRecord* m, double t, PlateRecord* plate) {
  Init_Plate_Record(plate);
  Copy_Material_Record(m, &plate->material);
  plate->t = t;
  Check_Plate_Record(plate, nullptr, 0, Plate_Checks, "");
}

// Every brace of a joint whose flange plate lies under the braces stands
// on it, as the eccentricity and the drawings place it (its face t_p above
// the chord's): its weld joins the brace to the plate alone.
static bool Stands_On_Flange_Plate(const JointGeometryRecord* g) { return Braces_Stand_On_Chord_Plate(g); }

// Side plates cover the side walls over the chord's whole height (their
// width is the chord's height), their edges flush with the face the braces
// stand on.  A brace as wide as the chord has its side faces in line with
// the walls: their welds lie on the plates' edges as well as on the chord.
// A narrower brace, and every brace on a flange plate, stays clear of them.
static bool Meets_Side_Plates(const JointGeometryRecord* g, int k) {
  if (!Offers_Reinforcing_Plates(g) || !g->sidePlates || Stands_On_Flange_Plate(g)) return false;
  const MemberRecord* m = &g->braces[k];
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  return !(Get_Member_Width(&m->profile, g->plateOrientation, m->turned) < b0 - Tiny);
}

// What the member end's face stands on: the chord wall or a plate.
static int Set_Face_Part(const JointGeometryRecord* g, int brace, PlateRecord* plate) {
  const bool of_brace = brace >= 0 && brace < JOINT_BRACES;
  if (of_brace && Stands_On_Flange_Plate(g)) {
    Set_Welded_Part(&g->chordPlateData.material, g->chordPlateData.t, plate);
    return WELDED_TO_PLATE;
  }
  const ProfileRecord* chord = &g->chord;
  Set_Welded_Part(&chord->material, g->chordKind == MEMBER_IH ? chord->t_fo : chord->t_w, plate);
  // A frame corner's legs stand on both faces of its stiffening plate and
  // are welded to it: the plate is the other part of their weld.
  const PlateRecord* other = nullptr;
  if (of_brace && Meets_Side_Plates(g, brace)) other = &g->sidePlateData;
  if (!of_brace && g->jointType == JOINT_RE && g->chordPlate) other = &g->chordPlateData;
  if (!other) return WELDED_TO_CHORD_WALL;
  // One weld joins the member to both: the group takes the weaker of the
  // two for all its lines, as the weld library picks it (EN 1993-1-8
  // 4.5.3.3(3)); of equal f_u the chord wall.
  PlateRecord part;
  Set_Welded_Part(&other->material, other->t, &part);
  double fu = 0.0, betaW = 0.0;
  if (Get_Weld_Plate_Material(plate, &part, &fu, &betaW) == plate) return WELDED_TO_CHORD_WALL;
  Copy_Plate_Record(&part, plate);
  return WELDED_TO_PLATE;
}

int Set_Joint_Weld_Part(const JointRecord* j, int brace, PlateRecord* plate) {
  return Set_Geometry_Weld_Part(&j->geometry, brace, plate);
}

int Set_Geometry_Weld_Part(const JointGeometryRecord* g, int brace, PlateRecord* plate) {
  const int on = Set_Face_Part(g, brace, plate);
  const int under = brace >= 0 && brace < JOINT_BRACES ? Get_Brace_Toe_Support(g, brace) : -1;
  if (under < 0) return on;
  // The overlapping brace's toe is welded to the overlapped brace's wall:
  // of the two the group takes the weaker, as with side plates.
  const ProfileRecord* p = &g->braces[under].profile;
  PlateRecord wall;
  Set_Welded_Part(&p->material, Get_Member_Thickness(p, g->plateOrientation), &wall);
  double fu = 0.0, betaW = 0.0;
  if (Get_Weld_Plate_Material(plate, &wall, &fu, &betaW) == plate) return on;
  Copy_Plate_Record(&wall, plate);
  return WELDED_TO_OVERLAPPED_BRACE;
}

void Name_Joint_Weld_Part(const JointGeometryRecord* g, int k, int part, char index[WELD_PART_INDEX_SIZE]) {
  if (part == WELDED_TO_OVERLAPPED_BRACE)
    std::snprintf(index, WELD_PART_INDEX_SIZE, "%d", Get_Brace_Toe_Support(g, k) + 1);
  else
    std::snprintf(index, WELD_PART_INDEX_SIZE, "%s", part == WELDED_TO_PLATE ? "p" : "0");
}

// A part brace k's weld touches, of thickness t and index name, taken
// where it is thicker than the thickest so far; of equal thickness the
// one already taken keeps its name.
static void Take_Thicker_Part(double t, const char* name, double* thickest, char index[WELD_PART_INDEX_SIZE]) {
  if (!(t > *thickest)) return;
  *thickest = t;
  std::snprintf(index, WELD_PART_INDEX_SIZE, "%s", name);
}

double Get_Geometry_Weld_Limit_Part(const JointGeometryRecord* g, int brace, char index[WELD_PART_INDEX_SIZE]) {
  assert(brace >= 0 && brace < JOINT_BRACES);
  PlateRecord chosen;
  Name_Joint_Weld_Part(g, brace, Set_Geometry_Weld_Part(g, brace, &chosen), index);
  double thickest = chosen.t;
  // The face the brace stands on: the chord plate under the braces, which
  // the brace's weld alone touches of the chord, or the chord's wall.
  if (Stands_On_Flange_Plate(g))
    Take_Thicker_Part(g->chordPlateData.t, "p", &thickest, index);
  else
    Take_Thicker_Part(g->chordKind == MEMBER_IH ? g->chord.t_fo : g->chord.t_w, "0", &thickest, index);
  if (Meets_Side_Plates(g, brace)) Take_Thicker_Part(g->sidePlateData.t, "p", &thickest, index);
  const int under = Get_Brace_Toe_Support(g, brace);
  if (under >= 0) {
    char name[WELD_PART_INDEX_SIZE];
    std::snprintf(name, sizeof name, "%d", under + 1);
    Take_Thicker_Part(Get_Member_Thickness(&g->braces[under].profile, g->plateOrientation), name, &thickest, index);
  }
  return thickest;
}

// The group of a member end: brace k's (-1 the frame corner's chord).
static void Build_Group(const JointRecord* j, int k, const ProfileRecord* profile, const WeldRecord* weld,
                        WeldGroupRecord* g) {
  Init_Weld_Group_Record(g);
  g->gammaM2 = j->factors.gM2;
  g->gammaM0 = j->factors.gM0;
  Set_Joint_Weld_Part(j, k, &g->plate);
  // A brace's limits take the thickest part its weld touches and name it
  // by its own index and the brace's wall by its number, as the data check
  // does; the plate stays the part whose steel the resistance takes.
  if (k >= 0) {
    g->limitThickness = Get_Geometry_Weld_Limit_Part(&j->geometry, k, g->partIndex[0]);
    std::snprintf(g->partIndex[1], sizeof g->partIndex[1], "%d", k + 1);
  }
  Copy_Profile(profile, &g->profile);
  g->weldKind = weld->kind;
  g->throughWelded = weld->throughWelded;
  g->openingAngle = weld->openingAngle;
  g->directionalMethod = j->weldMethod == 0;
  g->allRound = 1;
  g->lineMode = 1;
  Set_Weld_Group_Lines_from_Profile(&g->profile, g->lengths, g->positionCodes);
  const int count = Member_Line_Count(profile->type);
  for (int i = 0; i < WELD_GROUP_SLOTS; ++i) {
    g->throats[i] = i < count ? weld->throat : 0.0;
    if (i >= count) g->lengths[i] = 0.0;
    if (count == 0) g->positionCodes[i] = 0;
  }
  if (weld->kind == WELD_BUTT && weld->throughWelded) Set_Through_Welded_Throats(profile, g->throats);
}

// The group holds a copy of the member's profile; an imported section's
// block and reference go with it.
static void Release_Group(WeldGroupRecord* g) { Release_Profile(&g->profile); }

/* ---- checking and printing ---- */

static void Print_Force(OLIFile* f, const char** separator, double value, const char* format, const char* axis) {
  if (!(std::fabs(value) > Tiny)) return;
  Write_OLI_Text(f, format, *separator, axis, value);
  *separator = ", ";
}

// The forces line of level 1; a tube takes its moment and shear whatever
// their direction, so it shows their resultants.
static void Print_Member_Forces(const MemberWeldProof* pr, const WeldGroupRecord* g, bool corner) {
  OLIFile* f = pr->file;
  if (!f || pr->level != 1) return;
  const bool tube = g->profile.type == PROFILE_CHS;
  const char* s = "";
  Write_OLI_Text(f, "%sBemessungsgrößen: "_cp, OLI_Indent_Prefix);
  Print_Force(f, &s, g->normalForce * kN, corner ? "%sN╬\\Ed╬r%s = %.2lf kN"_cp : "%sN%s = %.2lf kN", "");
  if (tube) {
    Print_Force(f, &s, std::hypot(g->momentY, g->momentZ) * kNm,
                corner ? "%sM╬\\Ed╬r%s = %.2lf kNm"_cp : "%sM%s = %.2lf kNm", "");
    Print_Force(f, &s, std::hypot(g->shearY, g->shearZ) * kN, corner ? "%sV╬\\Ed╬r%s = %.2lf kN"_cp : "%sV%s = %.2lf kN",
                "");
  } else {
    const char* moment = corner ? "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp : "%sM╬\\%s╬r = %.2lf kNm"_cp;
    const char* shear = corner ? "%sV╬\\%s,Ed╬r = %.2lf kN"_cp : "%sV╬\\%s╬r = %.2lf kN"_cp;
    Print_Force(f, &s, g->momentY * kNm, moment, "y");
    Print_Force(f, &s, g->shearZ * kN, shear, "z");
    Print_Force(f, &s, g->momentZ * kNm, moment, "z");
    Print_Force(f, &s, g->shearY * kN, shear, "y");
  }
  Write_OLI_Text(f, "\n");
}

// Checks the group and returns its weld utilisation: a group that could
// not be verified is -1 whatever it left behind (a group without lines
// leaves 0).
static double Check_Group(const MemberWeldProof* pr, WeldGroupRecord* g, int* failed) {
  const PrintControlRecord& pc = pr->joint->print;
  const int level = pr->level;
  OLIFile* f = pr->file;
  const int result =
      Check_Weld_Group(g, level >= 1 ? f : nullptr, (level > 1 ? level : 1) - 1, pc.additionalInfo,
                       level >= 2 ? pc.graphic : 0, pc.intermediateResults, pr->joint->advicePending);
  double U = g->maxUtilisation;
  const bool reported = U < -0.1;  // the group printed why
  if (result != 0 || !std::isfinite(U)) {
    *failed = 1;
    U = RESULT_NOT_DETERMINABLE;
  }
  if (!f) return U;
  if (U < -0.1) {
    if (level <= 1 || !reported) Print_Weld_Not_Determinable(f, "U╬\\w╬r"_cp);
  } else if (level == 0) {
    const UtilisationVerdict v = Judge_Utilisation(U);
    Write_OLI_Text(f, "%sU╬\\w╬r = %.3lf  %s  1"_cp, OLI_Indent_Prefix, v.shown, Get_Verdict_Sign(&v));
    Write_OLI_Text(f, "  %s\n", Get_Verdict_Marker(&v));
  }
  return U;
}

static void Print_No_Weld(const MemberWeldProof* pr) {
  if (!pr->file) return;
  Print_Advice_Line(pr->file, "keine Schweißnaht vorhanden  " WELD_ARROW "  Nachweis wird nicht geführt"_cp);
  if (pr->level >= 1) Add_OLI_Space_Before(Block_Space);
}

/* ---- the faces of a brace's weld ---- */

// The faces of the brace's weld (brace_weld_faces.h) and the angles the
// check takes of them.
struct BraceFaces {
  BraceWeldFace face[BRACE_WELD_FACES];
  int count;
  double heel;      // θ, the acute angle
  double toe;       // where the toe wall meets the face it stands on
  int toeOn;        // the overlapped brace the toe stands on (0 or 1), -1 the chord
  bool toeUnknown;  // both ends of the depth are checked at the heel's angle
  bool tubeChord;   // the sides meet a round wall
};

// An in-plane moment does not say on which side of the brace its tension
// lies, so neither end of the depth is known to be the toe: both take the
// heel's acute angle.  That is safe: at the same stresses θ gives the
// larger condition 1, and condition 1 at θ stays above condition 2 at
// 180° − θ, σ_w·cos(θ/2)/(0.9·f_u/γM2), for every β_w from 0.65 on (Table
// 4.1: 0.8 and more).
static BraceFaces Faces_of_Brace(const MemberWeldProof* pr, int i) {
  const JointGeometryRecord* geo = &pr->joint->geometry;
  BraceFaces bf;
  // The widest point of a tube's footprint is read by the notes alone.
  bf.count = Get_Brace_Weld_Faces(geo, i, bf.face, pr->file != nullptr);
  const double theta = geo->braces[i].angle;
  bf.heel = std::fmin(theta, 180.0 - theta);
  bf.toe = Get_Brace_Toe_Angle(geo, i);
  bf.toeOn = Get_Brace_Toe_Support(geo, i);
  bf.toeUnknown = i == 0 && Takes_Brace_Bending(geo) && std::fabs(pr->load->Mip1) > Tiny;
  bf.tubeChord = geo->chordKind == MEMBER_CHS;
  return bf;
}

static bool Is_End_of_Depth(int place) {
  return place == WELD_PLACE_HEEL || place == WELD_PLACE_TOE || place == WELD_PLACE_TOE_ON_BRACE ||
         place == WELD_PLACE_TOE_INNER || place == WELD_PLACE_HEEL_INNER;
}

// The angle line code is checked at: the smallest of the faces it lies on,
// which gives condition 1 its largest factor (2 + cos φ)^½ (a tube's one
// line at its heel's θ all round), both ends of the depth at θ where the
// toe is not known.  Condition 2 at the widest angle of a tube's
// footprint, σ_w·sin(ψ/2)/(0.9·f_u/γM2) ≤ σ_w/(0.9·f_u/γM2), stays below
// condition 1 at θ ≤ 90°, σ_w·√2·β_w/(f_u/γM2), for every β_w from 0.79 on.
static double Checked_Angle(const BraceFaces& bf, int code) {
  BraceWeldFace faces[BRACE_WELD_FACES];
  for (int k = 0; k < bf.count; ++k) {
    faces[k] = bf.face[k];
    if (bf.toeUnknown && Is_End_of_Depth(faces[k].place)) faces[k].angle = bf.heel;
  }
  return Get_Brace_Weld_Line_Angle(faces, bf.count, code);
}

static void Set_Face_Angles(const BraceFaces& bf, WeldGroupRecord* g) {
  for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot) {
    const int code = g->positionCodes[slot];
    g->lineAngles[slot] = code > 0 ? Checked_Angle(bf, code) : 0.0;
  }
}

// The lines of a face left unwelded (the overlapped brace's hidden toe)
// carry nothing; a tube's one line is checked all round, as it says.
static void Leave_Unwelded_Faces(const BraceFaces& bf, WeldGroupRecord* g) {
  if (g->profile.type == PROFILE_CHS) return;
  for (int k = 0; k < bf.count; ++k) {
    if (bf.face[k].welded) continue;
    for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot) {
      const int code = g->positionCodes[slot];
      if (code > 0 && (bf.face[k].lines & (1u << (code - 1)))) g->throats[slot] = 0.0;
    }
    g->allRound = 0;
  }
}

// The lines of the group welded at the angle, in the order of their codes:
// ", 2, 3" after "Nähte" or the one line after "Naht".  Welded all round,
// every face of the layout is (an I section's flange tips with their
// flanges); else those with a throat.
static void Print_Lines_at_Angle(OLIFile* f, const WeldGroupRecord* g, double angle) {
  int codes[WELD_GROUP_SLOTS], n = 0;
  for (int code = 1; code <= 12; ++code)
    for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot)
      if (g->positionCodes[slot] == code && (g->allRound || g->throats[slot] > 0.1) &&
          std::fabs(g->lineAngles[slot] - angle) < Tiny)
        codes[n++] = code;
  if (n == 0) return;
  Write_OLI_Text(f, "%s" WELD_ANGLE_SIGN " = %.1lf°:  %s %d"_cp, OLI_Indent_Prefix, angle, n > 1 ? "Nähte"_cp : "Naht",
                 codes[0]);
  for (int k = 1; k < n; ++k) Write_OLI_Text(f, ", %d", codes[k]);
  Write_OLI_Text(f, "\n");
}

static bool Has_Oblique_Line(const WeldGroupRecord* g) {
  for (int slot = 0; slot < WELD_GROUP_SLOTS; ++slot)
    if (g->positionCodes[slot] > 0 && g->lineAngles[slot] > Tiny && std::fabs(g->lineAngles[slot] - 90.0) > Tiny)
      return true;
  return false;
}

// What the check takes of the faces' angles: the directional method the
// angle of each face, the simplified one (which has no direction) and a
// full-penetration butt weld (as strong as its walls) the brace as if it
// stood upright.
static void Print_Face_Angles(const MemberWeldProof* pr, int i, const WeldGroupRecord* g, const BraceFaces& bf) {
  OLIFile* f = pr->file;
  const double theta = pr->joint->geometry.braces[i].angle;
  const bool inclined = std::fabs(theta - 90.0) > 0.1;
  if (!g->directionalMethod || (g->weldKind == WELD_BUTT && g->throughWelded)) {
    if (inclined)
      Write_OLI_Text(f,
                     "%sStrebenneigung " OLI_THETA
                     " = %.1lf°: Vereinfachend wird die Schweißnaht einer nicht geneigten Strebe nachgewiesen.\n"_cp,
                     OLI_Indent_Prefix, theta);
    return;
  }
  const bool onBrace = bf.toeOn >= 0;
  const int under = bf.toeOn + 1;
  const double underTheta = onBrace ? pr->joint->geometry.braces[bf.toeOn].angle : 0.0;
  if (g->profile.type == PROFILE_CHS) {
    if (onBrace && bf.toe < bf.heel)
      Write_OLI_Text(f,
                     "%sStrebenneigung " OLI_THETA " = %.1lf°: Die Naht wird auf dem ganzen Umfang mit dem "
                     "Öffnungswinkel an der Zehe auf der überlappten Strebe nachgewiesen, " WELD_ANGLE_SIGN
                     " = 180° - " OLI_THETA "╬\\%d╬r - " OLI_THETA " = 180° - %.1lf° - %.1lf° = %.1lf°.\n"_cp,
                     OLI_Indent_Prefix, theta, under, underTheta, theta, bf.toe);
    else if (inclined)
      Write_OLI_Text(f,
                     "%sStrebenneigung " OLI_THETA " = %.1lf°: Die Naht wird auf dem ganzen Umfang mit dem "
                     "Öffnungswinkel an der Ferse nachgewiesen, " WELD_ANGLE_SIGN " = %.1lf°.\n"_cp,
                     OLI_Indent_Prefix, theta, bf.heel);
    return;
  }
  if (!inclined && !onBrace && !Has_Oblique_Line(g)) return;
  const char* sides = bf.tubeChord ? "an den Flanken 90° + arcsin(b/d╬\\0╬r), b ihr Abstand"_cp : "an den Flanken 90°"_cp;
  if (onBrace) {
    char toe[160];
    std::snprintf(toe, sizeof toe,
                  "an der Ferse " OLI_THETA ", an der Zehe auf der überlappten Strebe 180° - " OLI_THETA
                  "╬\\%d╬r - " OLI_THETA " (" OLI_THETA "╬\\%d╬r = %.1lf°)"_cp,
                  under, under, underTheta);
    Write_OLI_Text(f, "%sStrebenneigung " OLI_THETA " = %.1lf°: Öffnungswinkel der Nähte %s, %s:\n"_cp,
                   OLI_Indent_Prefix, theta, toe, sides);
  } else if (!inclined) {
    Write_OLI_Text(f, "%sÖffnungswinkel der Nähte an Ferse und Zehe 90°, %s:\n"_cp, OLI_Indent_Prefix, sides);
  } else {
    Write_OLI_Text(f, "%sStrebenneigung " OLI_THETA " = %.1lf°: Öffnungswinkel der Nähte %s, %s:\n"_cp,
                   OLI_Indent_Prefix, theta,
                   bf.toeUnknown ? "an Ferse und Zehe " OLI_THETA
                                   " (Biegung in der Betrachtungsebene: die Zehe kann auf beiden Seiten liegen)"_cp
                                 : "an der Ferse " OLI_THETA ", an der Zehe 180° - " OLI_THETA ""_cp,
                   sides);
  }
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + Block_Space);
  double printed[BRACE_WELD_FACES];
  int n = 0;
  for (int k = 0; k < bf.count; ++k) {
    const double angle = Checked_Angle(bf, std::countr_zero(bf.face[k].lines) + 1);
    bool seen = false;
    for (int m = 0; m < n; ++m) seen |= std::fabs(printed[m] - angle) < Tiny;
    if (seen) continue;
    printed[n++] = angle;
    Print_Lines_at_Angle(f, g, angle);
  }
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() - Block_Space);
}

// EN 1993-1-8 4.3.2.1 takes a fillet weld whose faces meet below 60° for
// a partial-penetration butt weld.  Its resistance is found as that of a
// fillet weld on its throat (4.7.2(1)), so the check stands; the throat,
// taken at the heel's own angle, gives the largest condition 1 any position
// of it could.  The weld there must reach a as a butt weld's throat.
// Above 120° the standard gives no resistance of a fillet weld: it is to be
// found by tests (4.3.2.1(3), design assisted by testing of EN 1990 Annex
// D).  Such a face is still checked at its own angle, as the directional
// method forms it, and its verdict stands; the line says that the standard
// asks for tests there, which no computation can replace.  Each welded face
// outside 60° to 120° is said, faces of one angle in one line: the toe, the
// saddles of a tube on a tube (90° + arcsin(d1/d0)) and the sides of a box
// on a tube alike; a face left unwelded is not.
static void Print_Opening_Angle_Limits(const MemberWeldProof* pr, const WeldGroupRecord* g, const BraceFaces& bf) {
  if (!pr->file || g->weldKind != WELD_FILLET) return;
  for (const bool acute : {true, false}) {
    bool said[BRACE_WELD_FACES] = {};
    for (int k = 0; k < bf.count; ++k) {
      const BraceWeldFace& face = bf.face[k];
      if (said[k] || !face.welded || !(acute ? face.angle < 60.0 - Tiny : face.angle > 120.0 + Tiny)) continue;
      char places[160] = "";
      for (int m = k; m < bf.count; ++m) {
        const BraceWeldFace& other = bf.face[m];
        if (said[m] || !other.welded || std::fabs(other.angle - face.angle) > Tiny) continue;
        said[m] = true;
        const char* place = Get_Brace_Weld_Place_Text(other.place);
        if (std::strstr(places, place)) continue;  // the sides of an I section, for one
        const size_t used = std::strlen(places);
        std::snprintf(places + used, sizeof places - used, "%s%s", used ? " und " : "", place);
      }
      char text[320];
      if (acute)
        std::snprintf(text, sizeof text,
                      WELD_ANGLE_SIGN " = %.1lf° < 60° %s: Die Kehlnaht gilt dort als nicht durchgeschweißte "
                      "Stumpfnaht der Nahtdicke a (EC 3-1-8, 4.3.2.1)"_cp,
                      face.angle, places);
      else
        std::snprintf(text, sizeof text,
                      WELD_ANGLE_SIGN " = %.1lf° > 120° %s: Die Tragfähigkeit der Kehlnaht ist dort durch "
                      "Versuche zu bestimmen (EC 3-1-8, 4.3.2.1(3); EC 0, Anhang D)"_cp,
                      face.angle, places);
      Print_Advice_Line(pr->file, text);
    }
  }
}

/* ---- braces ---- */

static bool Has_Brace_Forces(const MemberWeldProof* pr, int i) {
  if (std::fabs(pr->row->value[RESULT_N_ED + i]) > Tiny) return true;
  if (i > 0 || !Takes_Brace_Bending(&pr->joint->geometry)) return false;
  const LoadCaseRow* l = pr->load;
  return std::fabs(l->Mip1) > Tiny || std::fabs(l->Mop1) > Tiny || std::fabs(l->Vip1) > Tiny ||
         std::fabs(l->Vop1) > Tiny;
}

static void Set_Brace_Forces(const MemberWeldProof* pr, int i, WeldGroupRecord* g) {
  const JointGeometryRecord& geo = pr->joint->geometry;
  g->normalForce = pr->row->value[RESULT_N_ED + i];
  // Braces 2 and 3 carry their axial force only, brace 1 its moments and
  // shears where the joint type takes them.
  if (i > 0 || !Takes_Brace_Bending(&geo)) return;
  const LoadCaseRow* l = pr->load;
  if (geo.braceKind == MEMBER_PLATE && geo.plateOrientation) {  // a transverse plate turns the planes
    g->momentY = l->Mop1, g->momentZ = l->Mip1, g->shearY = l->Vip1, g->shearZ = l->Vop1;
  } else {
    g->momentY = l->Mip1, g->momentZ = l->Mop1, g->shearY = l->Vop1, g->shearZ = l->Vip1;
  }
}

static int Check_Brace(MemberWeldProof* pr, int i) {
  const JointRecord* j = pr->joint;
  const JointGeometryRecord& geo = j->geometry;
  const MemberRecord& brace = geo.braces[i];
  OLIFile* f = pr->file;
  const int level = pr->level;
  if (!Has_Brace_Forces(pr, i)) return 0;
  if (f) Write_OLI_Text(f, "%s%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, level >= 2 ? "╬H"_cp : "", i + 1);
  WeldGroupRecord g;
  Build_Group(j, i, &brace.profile, &brace.weld, &g);
  // The data check gave the brace weld the brace angle for its
  // constructive limits, which stay those of a right angle; the stresses
  // take each face's own angle.
  g.openingAngle = 90.0;
  const BraceFaces bf = Faces_of_Brace(pr, i);
  if (g.directionalMethod) Set_Face_Angles(bf, &g);
  Leave_Unwelded_Faces(bf, &g);
  bool hiddenToe = false;
  for (int k = 0; k < bf.count; ++k) hiddenToe |= !bf.face[k].welded;
  const bool welded = !Has_No_Weld(&brace.weld);
  if (f && level >= 1) {
    if (welded) Print_Face_Angles(pr, i, &g, bf);
    if (hiddenToe && g.profile.type == PROFILE_CHS)
      Write_OLI_Text(f, "%sverborgener Rand nicht verschweißt: Vereinfachend wird eine umlaufende Schweißnaht nachgewiesen.\n"_cp,
                     OLI_Indent_Prefix);
  }
  if (welded) Print_Opening_Angle_Limits(pr, &g, bf);
  if (f && level >= 2) Add_OLI_Space_Before(Block_Space);
  if (!welded) {
    Release_Group(&g);
    Print_No_Weld(pr);
    return 0;
  }
  Set_Brace_Forces(pr, i, &g);
  Print_Member_Forces(pr, &g, false);
  int failed = 0;
  const double U = Check_Group(pr, &g, &failed);
  Release_Group(&g);
  pr->row->value[RESULT_U_WELD + i] = U;
  Raise_Joint_Utilisation(&pr->row->value[RESULT_U_TOTAL], U);
  return failed;
}

/* ---- frame corner ---- */

static int Check_Frame_Corner(MemberWeldProof* pr) {
  const JointRecord* j = pr->joint;
  const JointGeometryRecord& geo = j->geometry;
  const WeldRecord& weld = geo.chordWeld;
  OLIFile* f = pr->file;
  if ((weld.kind == WELD_FILLET || (weld.kind == WELD_BUTT && !weld.throughWelded)) && weld.throat < 0.1) {
    Print_No_Weld(pr);
    return 0;
  }
  WeldGroupRecord g;
  Build_Group(j, -1, &geo.chord, &weld, &g);
  const LoadCaseRow* l = pr->load;
  const struct {
    const char* head;
    double N, M, V;
  } sections[2] = {{"%s╬_Schnitt links:\n"_cp, l->N0l, l->M0l, l->V0l},
                   {"%s╬_Schnitt rechts:\n"_cp, l->N0r, l->M0r, l->V0r}};
  int failed = 0;
  double* chordWeld = &pr->row->value[RESULT_U_CHORD_WELD];
  for (const auto& s : sections) {
    if (f && pr->level >= 1) Write_OLI_Text(f, s.head, OLI_Indent_Prefix);
    g.normalForce = s.N, g.momentY = s.M, g.shearZ = s.V;
    Print_Member_Forces(pr, &g, true);
    Raise_Joint_Utilisation(chordWeld, Check_Group(pr, &g, &failed));
  }
  Release_Group(&g);
  Raise_Joint_Utilisation(&pr->row->value[RESULT_U_TOTAL], *chordWeld);
  return failed;
}

int Check_Joint_Member_Welds(const JointRecord* j, int loadCase, OLIFile* f, int headingLevel) {
  assert(j);
  if (loadCase < 0 || loadCase >= j->resultCount || loadCase >= j->loadCount || !j->results || !j->loads) return 0;
  MemberWeldProof pr{j, &j->results[loadCase], &j->loads[loadCase], f, j->print.resultMode > 0 ? j->print.resultMode : 0};
  if (f) {
    End_OLI_Text(f);
    OLI_reserveSpaceCM(f, 3);
    Print_OLI_Heading(f, headingLevel, "%s", "Schweißnahtnachweis"_cp);
    if (pr.level > 0) Add_OLI_Space_Before(Block_Space);
  }
  if (j->geometry.jointType == JOINT_RE) return Check_Frame_Corner(&pr);
  // Every group is checked; any that could not be verified makes the result.
  int failed = 0;
  const int braces = j->geometry.braceCount < JOINT_BRACES ? j->geometry.braceCount : JOINT_BRACES;
  for (int i = 0; i < braces; ++i) failed |= Check_Brace(&pr, i);
  return failed;
}

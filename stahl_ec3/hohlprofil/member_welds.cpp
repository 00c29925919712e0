// Welds of the joint members: one weld group per brace (and per section of
// a frame corner's mitre) built from the joint, checked at the print
// control's level, with its head lines and notes, and folded into the
// result row.
#include "stahl_ec3/hohlprofil/member_welds.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/olifont.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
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

void Set_Joint_Chord_Wall(const JointRecord* j, PlateRecord* plate) {
  const ProfileRecord* chord = &j->geometry.chord;
  Init_Plate_Record(plate);
  Copy_Material_Record(&chord->material, &plate->material);
  plate->t = j->geometry.chordKind == MEMBER_IH ? chord->t_fo : chord->t_w;
  Check_Plate_Record(plate, nullptr, 0, Plate_Checks, "");
}

static void Build_Group(const JointRecord* j, const ProfileRecord* profile, const WeldRecord* weld,
                        WeldGroupRecord* g) {
  Init_Weld_Group_Record(g);
  g->gammaM2 = j->factors.gM2;
  g->gammaM0 = j->factors.gM0;
  Set_Joint_Chord_Wall(j, &g->plate);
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

/* ---- braces ---- */

static bool Is_Overlapped_Hidden_Toe(const JointRecord* j, int i) {
  const JointGeometryRecord& geo = j->geometry;
  const int overlapped = geo.overlappedBrace == 0 ? 0 : 1;
  return geo.jointType == JOINT_KN && geo.gap < -Tiny && overlapped == i && !geo.hiddenToeWelded;
}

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
  const bool hiddenToe = Is_Overlapped_Hidden_Toe(j, i);
  if (f && level >= 1) {
    if (std::fabs(brace.angle - 90.0) > 0.1)
      Write_OLI_Text(f,
                     "%sStrebenneigung " OLI_THETA
                     " = %.1lf°: Vereinfachend wird die Schweißnaht einer nicht geneigten Strebe nachgewiesen.\n"_cp,
                     OLI_Indent_Prefix, brace.angle);
    if (hiddenToe && geo.braceKind == MEMBER_CHS)
      Write_OLI_Text(f, "%sverborgener Rand nicht verschweißt: Vereinfachend wird eine umlaufende Schweißnaht nachgewiesen.\n"_cp,
                     OLI_Indent_Prefix);
    if (level >= 2) Add_OLI_Space_Before(Block_Space);
  }
  if (Has_No_Weld(&brace.weld)) {
    Print_No_Weld(pr);
    return 0;
  }
  WeldGroupRecord g;
  Build_Group(j, &brace.profile, &brace.weld, &g);
  // The data check gave the brace weld the brace angle for its
  // constructive limits; the group is that of a perpendicular brace, as
  // the note above says.  At the toe's acute angle the throat would take
  // the normal stress more favourably than at a right angle.
  g.openingAngle = 90.0;
  if (hiddenToe && geo.braceKind == MEMBER_RHS) {  // the hidden face of the overlapped brace stays unwelded
    g.throats[0] = 0.0;
    g.allRound = 0;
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
  Build_Group(j, &geo.chord, &weld, &g);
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

// Normalisation of the joint input, one for the window and the data-file
// reader (keeps the input page's state: the error flags of the last pass
// and the overlap choice).
#include "stahl_ec3/hohlprofil/joint_input.h"

#include "stahl_ec3/hohlprofil/joint_applicability.h"
#include "stahl_ec3/hohlprofil/input_taken.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/profil_values.h"

JointInputState Joint_Input_State;

static JointInputCheckFct Input_Check = Check_Joint_Input_Data;
static JointUncheckableFct Uncheckable_Test = Is_Joint_Uncheckable;

void Set_Joint_Input_Checks(JointInputCheckFct check, JointUncheckableFct uncheckable) {
  Input_Check = check;
  Uncheckable_Test = uncheckable;
}

void Get_Overlap_Choice(const JointRecord* joint) {
  if (!joint) return;
  Joint_Input_State.overlapChoice = joint->geometry.overlappedBrace == 0 ? 1 : 0;
}

void Set_Overlap_Choice(JointRecord* joint) {
  if (!joint) return;
  joint->geometry.overlappedBrace = Joint_Input_State.overlapChoice == 0 ? 1 : 0;
}

/* ---- member kinds ---- */

enum { MEMBER_KIND_COUNT = 5 };

// The chord kind kept and, by the brace kind found, the brace kind kept.
struct KindRow {
  int chord;
  int brace[MEMBER_KIND_COUNT];
};

enum { CH = MEMBER_CHS, RH = MEMBER_RHS, PL = MEMBER_PLATE, IH = MEMBER_IH, UC = MEMBER_CHANNEL };

// By group of joint types (T/Y; X; K/N; KT, DY and DK), one row per chord
// kind found (circular, rectangular, plate, I-section, channel): a plate
// chord is taken as a rectangular one.  The row of the chord kind a row
// gives keeps the kinds it gives, so that a second pass changes nothing:
// a KT, DY or DK joint whose I-section or channel chord is taken as
// rectangular keeps its circular braces, and so does one on a rectangular
// chord, else its data file, saved and read again, would be another joint.
static const KindRow Kind_Table[4][MEMBER_KIND_COUNT] = {
    {// T/Y
     {CH, {CH, RH, PL, IH, IH}},
     {RH, {CH, RH, PL, IH, IH}},
     {RH, {CH, RH, PL, IH, IH}},
     {IH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}}},
    {// X
     {CH, {CH, RH, PL, IH, IH}},
     {RH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}},
     {IH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}}},
    {// K/N
     {CH, {CH, CH, CH, CH, CH}},
     {RH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}},
     {IH, {CH, RH, RH, RH, RH}},
     {UC, {CH, RH, RH, RH, RH}}},
    {// KT, DY, DK
     {CH, {CH, CH, CH, CH, CH}},
     {RH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}},
     {RH, {CH, RH, RH, RH, RH}}},
};

static int Kind_Group(int jointType) {
  switch (jointType) {
    case JOINT_TY: return 0;
    case JOINT_X: return 1;
    case JOINT_KN: return 2;
    default: return 3;  // KT, DY, DK
  }
}

static bool Is_Member_Kind(int kind) { return kind >= 0 && kind < MEMBER_KIND_COUNT; }

void Get_Kept_Member_Kinds(int jointType, int chord, int brace, int* chordKept, int* braceKept) {
  int c = chord, b = brace;
  if (Is_Member_Kind(chord) && jointType >= 0 && jointType < JOINT_RE) {
    const KindRow& row = Kind_Table[Kind_Group(jointType)][chord];
    c = row.chord;
    if (Is_Member_Kind(brace)) b = row.brace[brace];
  }
  if (chordKept) *chordKept = c;
  if (braceKept) *braceKept = b;
}

// A kind outside the table stays; its profile then fits no kind.
static void Replace_Member_Kinds(JointGeometryRecord* g) {
  Get_Kept_Member_Kinds(g->jointType, g->chordKind, g->braceKind, &g->chordKind, &g->braceKind);
}

int Allows_Spatial_Joint(const JointGeometryRecord* g) {
  const int type = g->jointType;
  return (type == JOINT_TY || type == JOINT_X || type == JOINT_KN || type == JOINT_KT) &&
         (g->chordKind == MEMBER_CHS || g->chordKind == MEMBER_RHS);
}

static int Brace_Count_of_Type(const JointGeometryRecord* g) {
  switch (g->jointType) {
    case JOINT_X: return g->spatial ? 2 : 1;
    case JOINT_KN:
    case JOINT_DK: return 2;
    case JOINT_KT: return 3;
    default: return 1;  // T, Y and DY
  }
}

static void Apply_Frame_Corner_Rules(JointRecord* joint) {
  JointGeometryRecord* g = &joint->geometry;
  g->braceCount = 0;
  Take_Without_CIDECT(joint);
  Take_Plane_Joint(g);
  g->chordKind = MEMBER_RHS;
  Take_Frame_Corner_Angle(g);
  if (!g->chordPlate) {  // without the stiffening plate the corner is butt-welded
    g->chordWeld.kind = WELD_BUTT;
    if (joint->uniformWelds) joint->weld.kind = WELD_BUTT;
  }
}

// Brace count and member kinds by the joint type; the frame corner's rules.
// An unknown type is left for the data check.
static void Apply_Joint_Type(JointRecord* joint) {
  JointGeometryRecord* g = &joint->geometry;
  if (g->jointType == JOINT_RE) {
    Apply_Frame_Corner_Rules(joint);
    return;
  }
  if (g->jointType < 0 || g->jointType >= JOINT_TYPE_COUNT) return;
  Replace_Member_Kinds(g);
  if (!Allows_Spatial_Joint(g)) Take_Plane_Joint(g);
  g->braceCount = Brace_Count_of_Type(g);
}

int Offers_Reinforcing_Plates(const JointGeometryRecord* g) {
  const int type = g->jointType;
  return g->chordKind == MEMBER_RHS && !g->spatial && (type == JOINT_TY || type == JOINT_X || type == JOINT_KN);
}

// What the type does not use: a gap between braces that it does not have,
// reinforcing plates that the input page does not offer for it.
static void Clear_Unused_Fields(JointGeometryRecord* g) {
  const int type = g->jointType;
  if (type == JOINT_TY || type == JOINT_X || type == JOINT_DY || type == JOINT_RE) g->gap = 0.0;
  const bool plates = Offers_Reinforcing_Plates(g);
  if (!plates) Drop_Side_Plates(g);
  if (!plates && type != JOINT_RE) Drop_Chord_Plate(g);
}

/* ---- profiles ---- */

int Profile_Fits_Member_Kind(int type, int kind) {
  switch (kind) {
    case MEMBER_CHS: return type == PROFILE_CHS;
    case MEMBER_RHS: return type == PROFILE_RHS;
    case MEMBER_PLATE: return type == PROFILE_FLAT;
    case MEMBER_IH: return Is_Profile_Type_of_Family(PROFILE_FAMILY_I, type) != 0;
    case MEMBER_CHANNEL: return Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, type) != 0;
    default: return 0;
  }
}

// 0 when the profile fits the member's kind and its section values could
// be computed, else 1 or the computation's code.
static int32_t Check_Member_Profile(ProfileRecord* profile, int kind) {
  return Profile_Fits_Member_Kind(profile->type, kind) ? Calc_Profile_Section_Values(profile, nullptr, 0, "") : 1;
}

static int Braces_In_Use(const JointGeometryRecord* g) {
  return g->braceCount < 0 ? 0 : g->braceCount < JOINT_BRACES ? g->braceCount : int(JOINT_BRACES);
}

int Normalize_Joint_Record(JointRecord* joint, JointMemberErrors* errors) {
  JointMemberErrors found{};
  int32_t last = 0;
  if (joint) {
    Apply_Joint_Type(joint);
    JointGeometryRecord* g = &joint->geometry;
    Clear_Unused_Fields(g);
    Take_Spatial_Right_Angles(g);
    found.chord = Check_Member_Profile(&g->chord, g->chordKind);
    if (found.chord) last = found.chord;
    for (int k = 0; k < Braces_In_Use(g); ++k) {
      ProfileRecord* p = &g->braces[k].profile;
      if (g->braceKind == MEMBER_PLATE) p->source = PROFILE_SOURCE_PARAMETRIC;
      found.brace[k] = Check_Member_Profile(p, g->braceKind);
      if (found.brace[k]) last = found.brace[k];
    }
  }
  if (errors) *errors = found;
  return last;
}

void Normalize_Joint_Input(JointRecord* joint) {
  if (!joint) return;
  JointInputState& s = Joint_Input_State;
  const JointKeptFields kept = Get_Joint_Kept_Fields(joint);
  JointMemberErrors errors;
  s.inputError = Normalize_Joint_Record(joint, &errors);
  s.chordError = errors.chord;
  for (int k = 0; k < JOINT_BRACES; ++k) s.braceError[k] = errors.brace[k];
  Set_Overlap_Choice(joint);

  const JointBraceAngles given = Get_Joint_Brace_Angles(&joint->geometry);
  if (Input_Check && Input_Check(joint, nullptr, 0, 0))
    s.inputError = 1;
  else if (Uncheckable_Test && Uncheckable_Test(joint))
    s.inputError = 1;
  Put_Joint_Brace_Angles(&joint->geometry, &given);
  Put_Joint_Kept_Fields(joint, &kept);
  Get_Overlap_Choice(joint);
}

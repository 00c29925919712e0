// Family dispatcher of the joint checks (keeps nothing between calls).
#include "stahl_ec3/hohlprofil/joint_dispatch.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_open_braces.h"
#include "stahl_ec3/hohlprofil/frame_corner.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/k_joint_swap.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"
#include "stahl_ec3/hohlprofil/rhs_reinforced.h"
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// The families of each chord kind in the order they are tried; the first
// that takes the joint verifies it whole.
static const JointFamilyCheck CHS_Chord_Families[] = {
    Check_CHS_Chord_Joint,
    Check_Plate_Braces_on_CHS_Chord,
    Check_I_RHS_Braces_on_CHS_Chord,
    nullptr,
};
static const JointFamilyCheck RHS_Chord_Families[] = {
    Check_Square_Chord_Joint_Table_7_10,
    Check_RHS_Chord_Joint,
    Check_RHS_Chord_Plate_Joint,
    Check_Frame_Corner,
    Check_Reinforced_RHS_Chord_Joint,
    nullptr,
};
static const JointFamilyCheck I_Chord_Families[] = {Check_I_Chord_Joint, nullptr};
static const JointFamilyCheck Channel_Chord_Families[] = {Check_Channel_Chord_Joint, nullptr};
static const JointFamilyCheck No_Families[] = {nullptr};

static const JointFamilyCheck* Families_of_Chord(int chord_kind) {
  switch (chord_kind) {
    case MEMBER_CHS: return CHS_Chord_Families;
    case MEMBER_RHS: return RHS_Chord_Families;
    case MEMBER_IH: return I_Chord_Families;
    case MEMBER_CHANNEL: return Channel_Chord_Families;
    default: return No_Families;  // plate chords and unknown kinds
  }
}

static void Transform_K_Joint(JointRecord* joint, JointResultRecord* row, OLIFile* file) {
  Transform_K_Joint_Braces(&joint->geometry, row, joint->uniformGrade, joint->uniformWelds,
                           joint->loadUnit, file, joint->print.resultMode);
}

// The resistance formulas of K joints take brace 1 as the compression
// brace and brace 2 as the tension brace, whose forces balance across the
// chord.  Braces that pull or push together, and a brace whose force no
// other brace balances, pass their forces through the chord as T and Y
// joints do: they are verified one by one as T joints.  Of braces of
// opposite signs the share one carries beyond what the other balances
// does so too: the load-case driver hands the K joint its balanced shares
// alone and verifies the rest as a T joint (k_joint_shares.h).  A gap
// joint whose forces are the wrong way round is exchanged.  Forces within
// ±JOINT_NO_FORCE count as none.
bool Are_K_Braces_Verified_As_T_Joints(double N1, double N2) {
  const bool with1 = Has_Force(N1), with2 = Has_Force(N2);
  if (!with1 && !with2) return false;
  return !with1 || !with2 || Get_Force_Sign(N1) == Get_Force_Sign(N2);
}

static void Apply_K_Sign_Rules(JointRecord* joint, JointResultRecord* row, OLIFile* file) {
  JointGeometryRecord* g = &joint->geometry;
  if (g->jointType != JOINT_KN && g->jointType != JOINT_KT) return;
  // An overlap's braces fail at their own connection whatever the signs
  // of their forces: that check stays the K joint's (overlap_whole_forces.h).
  if (g->overlapWhole) return;
  const double N1 = row->value[RESULT_N_ED], N2 = row->value[RESULT_N_ED + 1];
  const bool with1 = Has_Force(N1), with2 = Has_Force(N2);
  if (!with1 && !with2) return;
  // A KT joint's braces are verified together by their sign groups,
  // whatever signs braces 1 and 2 have (kt_sign_groups.h).
  if (!Is_KT_Joint_As_K(g) && Are_K_Braces_Verified_As_T_Joints(N1, N2)) {
    g->jointType = JOINT_TY;  // the brace count stays: every brace as a T joint
    if (!file || joint->print.resultMode < 1) return;
    char text[128];
    if (with1 && with2)
      std::snprintf(text, sizeof text, "%s",
                    "K-Knoten: Gleichgerichtete Normalkräfte in den Streben 1 und 2"_cp);
    else
      std::snprintf(text, sizeof text, "K-Knoten: Normalkraft nur in Strebe %d", with1 ? 1 : 2);
    std::strncat(text, "  " OLI_ARROW "  Berechnung als T-Knoten"_cp, sizeof text - std::strlen(text) - 1);
    Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(text));
  } else if (!Is_Overlap_Gap(g->gap) && N1 > -JOINT_NO_FORCE && N2 < JOINT_NO_FORCE) {
    Transform_K_Joint(joint, row, Is_Detail_Printing(joint, file) ? file : nullptr);
  }
}

// Why no family took the joint and what the user can change, after the
// red line, where the chord alone tells it: a channel chord is verified
// only as the K or N joint of hollow-section braces whose forces balance
// (within the CIDECT guides' 20 %, channel_k_allowance.h), whatever made
// the computation another type (a brace without force, braces pulling or
// pushing together, a share no brace balances); a plate chord by no table.
static void Print_Not_Verifiable_Reason(const JointGeometryRecord* g, OLIFile* file) {
  if (g->chordKind == MEMBER_CHANNEL) {
    const bool hollow = g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS;
    if (g->jointType != JOINT_KN)
      Write_OLI_Text(file,
                     "%sGrund: EC 3-1-8, Tabelle 7.24 regelt auf einem Gurt aus U-Profil nur K- und N-Knoten mit "
                     "Streben aus Hohlprofil, keinen %s-Knoten\n",
                     OLI_Indent_Prefix, Get_Joint_Type_Print_Name(g->jointType));
    else if (!hollow)
      Write_OLI_Text(file, "%sGrund: EC 3-1-8, Tabelle 7.24 regelt auf einem Gurt aus U-Profil nur Streben aus "
                           "Hohlprofil\n",
                     OLI_Indent_Prefix);
    else
      return;
    Write_OLI_Text(file,
                   "%sAbhilfe: ein K- oder N-Knoten mit Streben aus Hohlprofil, deren Normalkräfte entgegengesetzt "
                   "gerichtet sind und deren Komponenten senkrecht zum Gurt |N╬\\i,Ed╬r|%ssin(" OLI_THETA
                   "╬\\i╬r) sich bis auf 20 %% ausgleichen, oder ein Gurt aus Hohl- oder I-Profil\n"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot);
  } else if (g->chordKind == MEMBER_PLATE) {
    Write_OLI_Text(file, "%sGrund: EC 3-1-8, Kap. 7 enthält keine Formeln für einen Gurt aus Blech\n"_cp,
                   OLI_Indent_Prefix);
    Write_OLI_Text(file, "%sAbhilfe: ein Gurt aus Hohl-, I- oder U-Profil\n", OLI_Indent_Prefix);
  }
}

int Dispatch_Joint_Check(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint) return 0;
  const bool usable = load_case >= 0 && joint->results && joint->loadCount == joint->resultCount &&
                      load_case < joint->resultCount;
  JointResultRecord* row = usable ? &joint->results[load_case] : nullptr;
  if (row) Apply_K_Sign_Rules(joint, row, file);

  // The families' range tests report through the joint's validityViolated;
  // what this computation broke becomes the combination's own flag.
  const int violated_before = joint->validityViolated;
  joint->validityViolated = 0;
  int taken = 0;
  for (const JointFamilyCheck* f = Families_of_Chord(joint->geometry.chordKind); *f && !taken; ++f)
    taken = (*f)(joint, load_case, file);
  const bool violated = joint->validityViolated != 0;
  joint->validityViolated = violated_before || violated;
  if (row && violated) row->validityViolated = 1;

  // Every way out puts exchanged braces back, with the results under the
  // braces as entered.
  if (row && row->kTransformed)
    Transform_K_Joint(joint, row, joint->print.resultMode >= 2 ? file : nullptr);
  if (taken && !(violated && joint->validityEnforced)) return 1;
  if (file) {
    Print_Failed_Line(file, "Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 nachgewiesen werden");
    if (!taken) Print_Not_Verifiable_Reason(&joint->geometry, file);
  }
  return 0;
}

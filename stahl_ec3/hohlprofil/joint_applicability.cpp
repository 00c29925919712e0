// Applicability of the joint families to a joint as entered.
#include "stahl_ec3/hohlprofil/joint_applicability.h"

#include <cmath>

#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/chs_open_braces.h"
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"

static bool Hollow_Braces(int kind) { return kind == MEMBER_CHS || kind == MEMBER_RHS; }

// The joint type as the families see it here: a KT joint is verified as a
// K joint with a T joint beside it, DY and DK joints as X joints.
static int Tested_Joint_Type(int type) {
  switch (type) {
    case JOINT_KT: return JOINT_KN;
    case JOINT_DY: case JOINT_DK: return JOINT_X;
    default: return type;
  }
}

static bool Is_Checkable(JointRecord* joint) {
  const JointGeometryRecord* g = &joint->geometry;
  const int type = g->jointType;
  const bool t_or_x = type == JOINT_TY || type == JOINT_X;
  switch (g->chordKind) {
    case MEMBER_CHS:
      if (Check_CHS_Chord_Joint(joint, -1, nullptr) || Check_Plate_Braces_on_CHS_Chord(joint, -1, nullptr))
        return true;
      // RHS and I-section braces only at a right angle to the chord.
      return t_or_x && (g->braceKind == MEMBER_RHS || g->braceKind == MEMBER_IH) &&
             std::fabs(g->braces[0].angle - 90.0) <= 0.1;
    case MEMBER_RHS:
      if (type == JOINT_RE || ((t_or_x || type == JOINT_KN) && Hollow_Braces(g->braceKind))) return true;
      return Check_RHS_Chord_Plate_Joint(joint, -1, nullptr) != 0;
    case MEMBER_IH:
      return (t_or_x || type == JOINT_KN) && Hollow_Braces(g->braceKind);
    case MEMBER_CHANNEL:
      return type == JOINT_KN && Hollow_Braces(g->braceKind);
    default:
      return false;  // plate chords and unknown kinds
  }
}

int Is_Joint_Uncheckable(JointRecord* joint) {
  if (!joint) return 1;
  const int type = joint->geometry.jointType;
  joint->geometry.jointType = Tested_Joint_Type(type);
  bool checkable = Is_Checkable(joint);
  if (checkable && joint->validityViolated && joint->validityEnforced) checkable = false;
  joint->geometry.jointType = type;
  return checkable ? 0 : 1;
}

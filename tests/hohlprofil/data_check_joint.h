// The joint of the data check's tests: a T joint of a tube brace at 90° on
// a tube chord, all S235, with a uniform fillet weld.
#pragma once

#include "joint_fixture.h"
#include "jovlib/olitext.h"

// *j (freed and reset first) made that joint of the chord and brace
// profiles, the weld's throat a, as a proof's working copy that makes its
// EC 3-1-8 advice pending in *advice (emptied).
inline void Set_Data_Check_T_Joint(JointRecord* j, EC3AdviceRecord* advice, double a, const ProfileRecord& chord,
                                   const ProfileRecord& brace) {
  Free_Joint_Data(j);
  *j = JointRecord{};
  *advice = EC3AdviceRecord{};
  Reset_Joint_Data(j);
  j->advicePending = advice;
  j->factors.fromCode = 1;
  j->uniformGrade = 1;
  Reset_Material_Record(&j->commonMaterial);  // S235
  j->uniformWelds = 1;
  Init_Weld_Record_Default(&j->weld);
  j->weld.throat = a;
  JointGeometryRecord* g = &j->geometry;
  g->jointType = JOINT_TY;
  g->braceCount = 1;
  g->braceKind = g->chordKind = MEMBER_CHS;
  g->chord = chord;
  for (MemberRecord& b : g->braces) {
    b.profile = brace;
    b.angle = 90;
    b.weld = j->weld;
  }
}

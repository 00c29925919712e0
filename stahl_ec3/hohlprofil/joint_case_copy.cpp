// The case copy of the load-case driver (one row, lent by the proof run).
#include "stahl_ec3/hohlprofil/joint_case_copy.h"

#include <cassert>
#include <cstring>

static void Release_Geometry_Profiles(JointGeometryRecord* g) {
  for (MemberRecord& b : g->braces) Release_Profile(&b.profile);
  Release_Profile(&g->chord);
}

// A profile whose bytes the geometry's assignment copied: a profile that
// owns nothing is a copy as it stands (but for library_available, which
// Copy_Profile takes as a new record has it); one that owns imported
// arrays gets copies of its own.
static void Own_Profile_Copy(const ProfileRecord* from, ProfileRecord* to) {
  if (from->imp_nodes || from->imp_lines || from->imported_section)
    Copy_Profile(from, to);
  else
    to->library_available = Init_Profile_Library(nullptr);
}

// The run's own rows; set on every fill, since a run record may have been
// copied since the last one.
static void Lend_Case_Rows(JointProofRun* run) {
  JointRecord* P = &run->caseCopy;
  P->loads = &run->caseLoad;
  P->results = &run->caseResult;
  P->loadCount = P->resultCount = 1;
}

void Fill_Joint_Case_Copy(JointProofRun* run, int i) {
  assert(run);
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  Release_Geometry_Profiles(&P->geometry);

  Copy_Safety_Factor_Record(&W->factors, &P->factors);
  P->uniformGrade = W->uniformGrade;
  Copy_Material_Record(&W->commonMaterial, &P->commonMaterial);
  P->checkJoint = W->checkJoint;
  P->useCidect = W->useCidect;
  P->validityOnly = W->validityOnly;
  P->validityNotChecked = W->validityNotChecked;
  P->validityEnforced = W->validityEnforced;
  P->noEccentricityMoment = W->noEccentricityMoment;
  P->checkSections = W->checkSections;
  P->sectionMethod = W->sectionMethod;
  P->checkWelds = W->checkWelds;
  P->weldMethod = W->weldMethod;
  P->checkWeldThickness = W->checkWeldThickness;
  P->uniformWelds = W->uniformWelds;
  Copy_Weld_Record(&W->weld, &P->weld);
  P->geometry = W->geometry;  // plain values; the profiles get copies of their own
  for (int k = 0; k < JOINT_BRACES; ++k)
    Own_Profile_Copy(&W->geometry.braces[k].profile, &P->geometry.braces[k].profile);
  Own_Profile_Copy(&W->geometry.chord, &P->geometry.chord);
  P->print = W->print;
  P->print.remark = nullptr;  // no check prints it
  P->view3D = W->view3D;
  P->loadUnit = W->loadUnit;
  P->loadedCaseCount = W->loadedCaseCount;
  P->maxUtilisation = 0.0;
  P->governingCase = -1;
  P->failed = 0;
  P->validityViolated = 0;
  P->validityMemo = &run->validityMemo;

  Lend_Case_Rows(run);
  if (W->loads && i >= 0 && i < W->loadCount)
    run->caseLoad = W->loads[i];
  else
    std::memset(&run->caseLoad, 0, sizeof run->caseLoad);
  std::memset(&run->caseResult, 0, sizeof run->caseResult);
}

// The geometry's plain values stay: the next fill overwrites all of them,
// and a released profile owns nothing.
void Empty_Joint_Case_Copy(JointProofRun* run) {
  JointRecord* P = &run->caseCopy;
  Release_Geometry_Profiles(&P->geometry);
  Lend_Case_Rows(run);
}

void Copy_Joint_Member(const MemberRecord* from, JointRecord* joint, int k) {
  assert(from && joint && k >= 0 && k < JOINT_BRACES);
  MemberRecord* to = &joint->geometry.braces[k];
  if (from == to) return;
  Release_Profile(&to->profile);
  *to = *from;  // plain values and the weld
  Copy_Profile(&from->profile, &to->profile);
}

// The case copy of the load-case driver (one row, lent by the proof run).
#include "stahl_ec3/hohlprofil/joint_case_copy.h"

#include <cassert>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "stahl_ec3/hohlprofil/joint_check.h"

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

bool Case_Chord_Recomputed(const JointRecord* joint) {
  return joint->useCidect || joint->geometry.jointType == JOINT_RE;
}

// Member `from` of the working joint into position k of the case copy,
// with a profile of its own.
static void Restore_Case_Member(const MemberRecord* from, MemberRecord* to) {
  Release_Profile(&to->profile);
  *to = *from;
  Own_Profile_Copy(&from->profile, &to->profile);
}

// The working joint's whole geometry into the case copy, the members'
// profiles and the chord copies of their own.
static void Copy_Case_Geometry(JointProofRun* run) {
  const JointGeometryRecord* w = &run->work.geometry;
  JointGeometryRecord* p = &run->caseCopy.geometry;
  Release_Geometry_Profiles(p);
  *p = *w;  // plain values; the profiles get copies of their own
  for (int k = 0; k < JOINT_BRACES; ++k) {
    Own_Profile_Copy(&w->braces[k].profile, &p->braces[k].profile);
    p->braces[k].position = k;
  }
  Own_Profile_Copy(&w->chord, &p->chord);
  run->caseGeometry = true;
  run->caseBraceTaken = run->casePartnerTaken = run->caseChordTurned = false;
}

// Puts back what the partial computations of a combination change in the
// case copy's geometry, and nothing else:
//  - the joint type, brace count, spatial flag (and whether it is one
//    plane's), beta (and whether it is one brace's), substitute brace
//    number, the partner of a brace computed alone and whole forces of an
//    overlap that the load-case driver sets for each partial computation
//    (and the joint type the sign rules of K joints set);
//  - brace position 1, into which the driver copies brace 2 or 3
//    (Take_Case_Brace), and position 2, into which it copies brace 1 beside
//    brace 2 (Take_Case_Brace_Of_Pair);
//  - the chord, whose plastic section values some families compute in
//    place (Case_Chord_Recomputed), and which a plane on its other face
//    sees from there (Turn_Case_Chord), with the eccentricity there.
// Braces exchanged for reversed forces, and the overlapped brace with
// them, the dispatcher exchanges back before it returns.
static void Restore_Case_Geometry(JointProofRun* run) {
  const JointGeometryRecord* w = &run->work.geometry;
  JointGeometryRecord* p = &run->caseCopy.geometry;
  p->jointType = w->jointType;
  p->braceCount = w->braceCount;
  p->spatial = w->spatial;
  p->spatialPlane = w->spatialPlane;
  p->beta = w->beta;
  p->singleBraceBeta = w->singleBraceBeta;
  p->substituteBrace = w->substituteBrace;
  p->pairedBrace = w->pairedBrace;
  p->overlapWhole = w->overlapWhole;
  p->chordWall = w->chordWall;
  if (run->caseBraceTaken) {
    Restore_Case_Member(&w->braces[0], &p->braces[0]);
    p->braces[0].position = 0;
    run->caseBraceTaken = false;
  }
  if (run->casePartnerTaken) {
    Restore_Case_Member(&w->braces[1], &p->braces[1]);
    p->braces[1].position = 1;
    run->casePartnerTaken = false;
  }
  if (Case_Chord_Recomputed(&run->work) || run->caseChordTurned) {
    Release_Profile(&p->chord);
    p->chord = w->chord;
    Own_Profile_Copy(&w->chord, &p->chord);
    p->eccentricity = w->eccentricity;
    run->caseChordTurned = false;
  }
}

// The case copy's chord seen from its other face, for a plane of a
// spatial joint that stands there: that face's width is b0, the other
// side h0, the walls beside it carry the plane's shear, and a K joint's
// braces meet at the eccentricity of that depth.
static void Turn_Case_Chord(JointProofRun* run) {
  JointGeometryRecord* g = &run->caseCopy.geometry;
  assert(!g->chordWall && run->work.geometry.chordWall == 0);
  if (!Has_Other_Chord_Face(g)) return;  // a square chord's faces are alike
  g->eccentricity = Get_Face_Eccentricity(g, 1);
  Exchange_RHS_Chord_Faces(&g->chord);
  g->chordWall = 1;
  run->caseChordTurned = true;
}

#ifdef HP_DEBUG_CHECKS
// A profile's bytes without what a copy of its own holds differently.
static void Clear_Own_Parts(ProfileRecord* p) {
  p->imp_nodes = nullptr;
  p->imp_lines = nullptr;
  p->imported_section = nullptr;
  p->library_available = 0;
}

// Whether the case copy's geometry is the working joint's, each member in
// its own position.
static bool Is_Working_Geometry(const JointGeometryRecord* w, const JointGeometryRecord* p) {
  static JointGeometryRecord a, b;  // too large for the stack of every fill
  std::memcpy(&a, w, sizeof a);
  std::memcpy(&b, p, sizeof b);
  for (JointGeometryRecord* g : {&a, &b}) {
    for (int k = 0; k < JOINT_BRACES; ++k) {
      Clear_Own_Parts(&g->braces[k].profile);
      if (g == &a) g->braces[k].position = k;
    }
    Clear_Own_Parts(&g->chord);
  }
  return std::memcmp(&a, &b, sizeof a) == 0;
}
#endif

// The working joint's settings, everything of the record but its
// geometry, its rows and the marks of a computation.  No check changes
// them in the case copy (the debug builds assert it at every fill), so
// over a fixed geometry they are copied with it, once.  The records are
// copied byte for byte, which the assertion compares.
static void Copy_Case_Settings(const JointRecord* W, JointRecord* P) {
  std::memcpy(&P->factors, &W->factors, sizeof P->factors);
  P->uniformGrade = W->uniformGrade;
  std::memcpy(&P->commonMaterial, &W->commonMaterial, sizeof P->commonMaterial);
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
  std::memcpy(&P->weld, &W->weld, sizeof P->weld);
  std::memcpy(&P->print, &W->print, sizeof P->print);
  P->print.remark = nullptr;  // no check prints it
  P->view3D = W->view3D;
  P->loadUnit = W->loadUnit;
  P->loadedCaseCount = W->loadedCaseCount;
}
static_assert(std::is_trivially_copyable_v<SafetyFactorRecord> && std::is_trivially_copyable_v<MaterialRecord> &&
              std::is_trivially_copyable_v<WeldRecord> && std::is_trivially_copyable_v<PrintControlRecord>);

#ifdef HP_DEBUG_CHECKS
// Whether the case copy holds the working joint's settings as
// Copy_Case_Settings left them.
static bool Are_Working_Settings(const JointRecord* W, const JointRecord* P) {
  PrintControlRecord print;
  std::memcpy(&print, &W->print, sizeof print);
  print.remark = nullptr;
  return std::memcmp(&P->factors, &W->factors, sizeof P->factors) == 0 && P->uniformGrade == W->uniformGrade &&
         std::memcmp(&P->commonMaterial, &W->commonMaterial, sizeof P->commonMaterial) == 0 &&
         P->checkJoint == W->checkJoint && P->useCidect == W->useCidect && P->validityOnly == W->validityOnly &&
         P->validityNotChecked == W->validityNotChecked && P->validityEnforced == W->validityEnforced &&
         P->noEccentricityMoment == W->noEccentricityMoment && P->checkSections == W->checkSections &&
         P->sectionMethod == W->sectionMethod && P->checkWelds == W->checkWelds &&
         P->weldMethod == W->weldMethod && P->checkWeldThickness == W->checkWeldThickness &&
         P->uniformWelds == W->uniformWelds && std::memcmp(&P->weld, &W->weld, sizeof P->weld) == 0 &&
         std::memcmp(&P->print, &print, sizeof print) == 0 && P->view3D == W->view3D &&
         P->loadUnit == W->loadUnit && P->loadedCaseCount == W->loadedCaseCount;
}
#endif

void Fill_Joint_Case_Copy(JointProofRun* run, int i) {
  assert(run);
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  if (run->fixedGeometry && run->caseGeometry) {
    Restore_Case_Geometry(run);
  } else {
    Copy_Case_Geometry(run);
    Copy_Case_Settings(W, P);
  }
#ifdef HP_DEBUG_CHECKS
  assert(Is_Working_Geometry(&W->geometry, &P->geometry));
  assert(Are_Working_Settings(W, P));
#endif
  if (run->otherFace) Turn_Case_Chord(run);
  P->maxUtilisation = 0.0;
  P->governingCase = -1;
  P->failed = 0;
  P->validityViolated = 0;
  P->validityMemo = &run->validityMemo;
  P->rhsValuesMemo = &run->rhsValues;
  P->advicePending = &run->advicePending;
  P->sectionStore = &run->sectionStore;
  P->betaUses = run->collectBetaUses ? &run->betaUses : nullptr;
  P->shownRatios = run->ratiosShown && !run->collectBetaUses ? &run->shownRatios : nullptr;
  P->proofGeometry = run->fixedGeometry;
  P->parallelFoot = W->parallelFoot;  // the chord's node is the working joint's
  P->parallelUse = W->parallelUse;

  Lend_Case_Rows(run);
  if (W->loads && i >= 0 && i < W->loadCount)
    run->caseLoad = W->loads[i];
  else
    std::memset(&run->caseLoad, 0, sizeof run->caseLoad);
  Clear_Joint_Result_Row(&run->caseResult);
}

// The geometry's plain values stay: the next fill overwrites all of them,
// and a released profile owns nothing.  Over a geometry that stays fixed
// the profiles stay too, until the proof run is released.
void Empty_Joint_Case_Copy(JointProofRun* run) {
  JointRecord* P = &run->caseCopy;
  if (!run->fixedGeometry) {
    Release_Geometry_Profiles(&P->geometry);
    run->caseGeometry = false;
  }
  Lend_Case_Rows(run);
}

void Take_Case_Brace(JointProofRun* run, int k) {
  assert(run && k >= 0 && k < JOINT_BRACES);
  Copy_Joint_Member(&run->work.geometry.braces[k], &run->caseCopy, 0);
  run->caseCopy.geometry.braces[0].position = k;
  run->caseBraceTaken = true;
}

void Take_Case_Brace_Of_Pair(JointProofRun* run, int k) {
  assert(run && (k == 0 || k == 1));
  JointGeometryRecord* g = &run->caseCopy.geometry;
  if (k == 1) {
    Take_Case_Brace(run, 1);
    Copy_Joint_Member(&run->work.geometry.braces[0], &run->caseCopy, 1);
    g->braces[1].position = 0;
    run->casePartnerTaken = true;
  }
  g->pairedBrace = 2 - k;
}

void Copy_Joint_Member(const MemberRecord* from, JointRecord* joint, int k) {
  assert(from && joint && k >= 0 && k < JOINT_BRACES);
  MemberRecord* to = &joint->geometry.braces[k];
  if (from == to) return;
  Release_Profile(&to->profile);
  *to = *from;  // plain values and the weld
  Copy_Profile(&from->profile, &to->profile);
}

// The checks of one load combination of the proof: its design forces, the
// joint, the welds, the cross sections, its total and the joint's
// rotation.  Of braces standing exactly parallel each check takes the
// one-sided limit of the node under which it is the stricter.
#include "stahl_ec3/hohlprofil/load_case_checks.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/modctx.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/member_sections.h"
#include "stahl_ec3/hohlprofil/member_welds.h"
#include "stahl_ec3/hohlprofil/node_levers.h"

// The design forces of combination i into its row, formed once for every
// check of it: the joint takes them, and so do the welds and the cross
// sections (the brace forces, the gap section of a spatial K joint, the
// eccentricity moment of the governing chord end) whether the joint is
// checked or not.  The joint check prints them in its own block; without
// it, the cross sections print them ahead (from result mode 1 on), so that
// the chord moment they take reads from its line.
void Form_Load_Case_Design_Forces(JointProofRun* run, int i, OLIFile* target) {
  JointRecord* w = &run->work;
  if (w->loadCount != w->resultCount) return;  // the joint check reports such rows
  OLIFile* shown = target && !w->checkJoint && w->checkSections ? target : nullptr;
  Set_Load_Case_Design_Forces_Of_Frame(w, run->nodeFrameFormed ? &run->nodeFrame : nullptr, i, shown,
                                       shown ? w->print.resultMode : 0);
}

static void Report_Calc_Error(OLIFile* target, const char* what) {
  if (!target) return;
  Add_OLI_Space_Before(0.3);
  Print_Calc_Error_Line(target, what);
}

/* ---- braces standing parallel ---- */

// Braces 1 and 2 standing exactly parallel never meet: the node of each
// combination takes one of the two one-sided limits of braces closing to
// parallel, its foot on brace 1's or on brace 2's crossing of the chord's
// axis (node_levers.h).  The braces at 90° and 90° stand between their
// neighbours at 90° and 89.99° and at 89.99° and 90°, each of which takes
// one of them, and no one section of the chord tells which limit stresses
// the joint more: the one that stresses the chord's ends more can leave
// the gap beside the braces less stressed, which the chord factors read as
// well, and the joint's factors and the chord's cross sections need not
// read the same section.  So the combination is proved under both, and
// each check that the limit changes takes the one under which it is the
// stricter, the safe side of both neighbours:
// - the joint's resistance the one under which it is not determinable,
//   then one under which it fails (its utilisation above 1), then the one
//   with its larger utilisation;
// - the chord's cross sections likewise (a section that could not be
//   verified first), the joint's limit where they end alike;
// - the joint's rotation a limit under which the weld falls short of the
//   joint, whose resistance is then the larger: a weld held to the
//   joint's resistance under one limit alone might not be under the
//   other.  Printed, the joint's check under that limit stands ahead of
//   it, the numbers it takes.
// The welds and the braces' cross sections take the braces' forces alone.
// The combination's total is then the larger of its totals under the two
// limits, and it fails where it fails under either.  Joint utilisations
// alike within the rounding of their computation keep the node's rule of
// the forces, which the same joint entered with its braces the other way
// round meets alike.  Each check that takes another limit than the
// joint's prints the design forces of its own ahead of it, with a line
// that names it.

// Whether the working joint's braces stand parallel with the eccentricity
// moment on: its node has two limits to take.
static bool Has_Parallel_Limits(const JointProofRun* run) {
  const JointRecord* w = &run->work;
  if (w->loadCount != w->resultCount) return false;
  if (run->nodeFrameFormed) return run->nodeFrame.levers.parallel;
  return Get_Node_Levers(&w->geometry, !w->noEccentricityMoment).parallel;
}

// A combination proved under one limit: what Check_Load_Case_Once
// answered and what the choice of each check's limit reads of it, the
// row and the pending advice it left.
struct LimitPass {
  bool failed;
  int joint;          // what the joint check answered; -1 not checked
  double jointTotal;  // the row's total as the joint check left it (0 not checked)
  int sections;       // what the cross-section check answered (SECTIONS_CHECKED where not run)
  JointResultRecord row;
  EC3AdviceRecord advice;
};

// The row of combination i put back to `start` under limit `foot`, its
// design forces formed and printed (into target where given) with the line
// that names the limit as serving `use`; the node then stands in the row.
static void Form_Limit_Design_Forces(JointProofRun* run, int i, int foot, int use, OLIFile* target) {
  JointRecord* w = &run->work;
  w->parallelFoot = foot;
  w->parallelUse = use;
  Set_Load_Case_Design_Forces_Of_Frame(w, run->nodeFrameFormed ? &run->nodeFrame : nullptr, i, target,
                                       target ? w->print.resultMode : 0);
}

// The cross sections of combination i under limit `foot`, another than the
// joint's: the node of that limit stands in the row while they are
// checked, its design forces printed ahead of them; the row keeps
// everything else.  What the check answered.
static int Check_Sections_At_Limit(JointProofRun* run, int i, OLIFile* target, int foot) {
  JointRecord* w = &run->work;
  JointResultRecord* row = &w->results[i];
  const JointResultRecord kept = *row;
  const int joint_foot = w->parallelFoot;
  Form_Limit_Design_Forces(run, i, foot, PARALLEL_FOR_SECTIONS, target);
  const ChordNodeRecord node = row->node;
  *row = kept;
  row->node = node;
  const int sections = Check_Joint_Member_Sections_Kept(w, i, target, run->headingLevel, &run->sectionValues);
  row->node = kept.node;
  w->parallelFoot = joint_foot;
  w->parallelUse = PARALLEL_FOR_JOINT;
  return sections;
}

// The joint's rotation in combination i under limit `foot`, another than
// the joint's: the welds held to the joint's utilisations there, whose
// check is computed (and printed) anew from the row as the combination
// started (`start`); the row keeps everything else.  True when it failed.
static bool Check_Rotation_At_Limit(JointProofRun* run, int i, OLIFile* target, const JointResultRecord* start,
                                    int foot) {
  JointRecord* w = &run->work;
  JointResultRecord* row = &w->results[i];
  const JointResultRecord kept = *row;
  const int joint_foot = w->parallelFoot;
  *row = *start;
  w->parallelFoot = foot;
  w->parallelUse = PARALLEL_FOR_ROTATION;
  Form_Load_Case_Design_Forces(run, i, nullptr);
  int joint = -1;
  if (w->checkJoint) {
    joint = Check_Joint_Load_Case(run, i, target);
    w->geometry.jointType = run->joint->geometry.jointType;
  }
  // The welds and the braces' sections take the braces' forces alone.
  for (int j = 0; j < RESULT_BRACE_POSITIONS; ++j) {
    row->value[RESULT_U_WELD + j] = kept.value[RESULT_U_WELD + j];
    row->sectionLoad[j] = kept.sectionLoad[j];
  }
  const bool failed = Check_Joint_Rotation(w, i, target, run->headingLevel, joint <= 0) != 0;
  const int rotation = row->rotationOk;
  *row = kept;
  row->rotationOk = rotation;
  w->parallelFoot = joint_foot;
  w->parallelUse = PARALLEL_FOR_JOINT;
  return failed;
}

// The checks of combination i; true when one of them failed.  The working
// joint's node takes the limit it holds (parallelFoot), or each check the
// limit `feet` names; pass, where given, gets what the choice of the
// limits reads.  A profile that cannot be found is told in a message box
// when tell is set.
static bool Check_Load_Case_Once(JointProofRun* run, int i, OLIFile* target, bool tell, const ParallelFeet* feet,
                                 LimitPass* pass) {
  JointRecord* w = &run->work;
  const JointRecord* r = run->joint;
  JointResultRecord start;
  if (feet) {
    start = w->results[i];
    w->parallelFoot = feet->joint;
    w->parallelUse = PARALLEL_FOR_JOINT;
  }
  bool failed = false;
  int joint = -1;  // the joint not checked
  Form_Load_Case_Design_Forces(run, i, target);
  if (w->checkJoint) {
    // A combination that could not be determined has said why in its total;
    // the error line is for a fault of the program.
    joint = Check_Joint_Load_Case(run, i, target);
    if (joint == JOINT_CASE_FAULT) Report_Calc_Error(target, "der Knotentragfähigkeit"_cp);
    if (joint) failed = true;
    w->geometry.jointType = r->geometry.jointType;  // the checks split joints into simpler ones
  }
  if (pass) {
    pass->joint = joint;
    pass->jointTotal = w->results[i].value[RESULT_U_TOTAL];
    pass->sections = SECTIONS_CHECKED;
  }
  if (w->checkWelds && Check_Joint_Member_Welds(w, i, target, run->headingLevel)) {
    Report_Calc_Error(target, "der Schweißnähte"_cp);
    failed = true;
  }
  if (w->checkSections) {
    const int sections = feet && feet->sections != feet->joint
                             ? Check_Sections_At_Limit(run, i, target, feet->sections)
                             : Check_Joint_Member_Sections_Kept(w, i, target, run->headingLevel, &run->sectionValues);
    if (sections == SECTIONS_CHOOSE_PROFILE && tell && !Batch_Mode_Flag)
      PrintMessage("Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil erneut aus !"_cp);
    // A profile the checks cannot take (a class above what the method
    // covers, a section it refuses) is input outside their range, and the
    // check has said why; the error line is for a check that could not
    // complete.
    if (sections == SECTIONS_NOT_VERIFIED) Report_Calc_Error(target, "der Querschnittstragfähigkeit"_cp);
    if (sections != SECTIONS_CHECKED) failed = true;
    if (pass) pass->sections = sections;
  }
  // The combination's total is final once the welds and cross sections
  // have raised it: the line the result table reads.
  if (joint == 0 && target) Print_Load_Case_Total(run, i, target);
  // A joint check that ran and could not form the joint's resistance
  // leaves the welds nothing to be held to.
  if (feet && feet->rotation != feet->joint) {
    if (Check_Rotation_At_Limit(run, i, target, &start, feet->rotation)) failed = true;
  } else if (Check_Joint_Rotation(w, i, target, run->headingLevel, joint <= 0)) {
    failed = true;
  }
  return failed;
}

// How far a check's utilisation u ends from passing: 2 not determinable
// (or the check answered that it could not be made: broken), 1 above 1,
// 0 proved.
static int Failure_Rank(double u, bool broken) {
  const UtilisationVerdict v = Judge_Utilisation(u);
  if (broken || v.side == UTILISATION_NOT_DETERMINABLE) return 2;
  return v.side == UTILISATION_ABOVE ? 1 : 0;
}

// The limit (1 or 2) under which a check whose utilisations under the two
// limits are u[0] and u[1] is the stricter: the one further from passing,
// then the one with the larger utilisation; 0 where they end alike.
static int Stricter_Limit(const double u[2], const bool broken[2]) {
  const int rank[2] = {Failure_Rank(u[0], broken[0]), Failure_Rank(u[1], broken[1])};
  if (rank[0] != rank[1]) return rank[1] > rank[0] ? 2 : 1;
  if (rank[0] == 2) return 0;  // neither has a number
  const double size = std::fmax(1.0, std::fmax(std::fabs(u[0]), std::fabs(u[1])));
  if (std::fabs(u[1] - u[0]) <= 1e-9 * size) return 0;
  return u[1] > u[0] ? 2 : 1;
}

// The foot (1 or 2) the node of combination i takes by its rule of the
// forces.
static int Foot_Of_The_Forces(JointProofRun* run, int i) {
  JointRecord* w = &run->work;
  ChordNodeRecord node;
  EccentricityMoment m;
  const int foot = w->parallelFoot;
  w->parallelFoot = 0;
  Form_Chord_Node(w, &w->geometry, &w->loads[i], &node, &m);
  w->parallelFoot = foot;
  return Get_Parallel_Foot(&node);
}

// The limits the checks of combination i take from its passes under both.
static ParallelFeet Parallel_Feet_Of(JointProofRun* run, int i, const LimitPass pass[2]) {
  const double joint[2] = {pass[0].jointTotal, pass[1].jointTotal};
  const bool joint_broken[2] = {pass[0].joint > 0, pass[1].joint > 0};
  const double chord[2] = {pass[0].row.value[RESULT_U_CHORD_SECTION], pass[1].row.value[RESULT_U_CHORD_SECTION]};
  const bool chord_broken[2] = {pass[0].sections != SECTIONS_CHECKED, pass[1].sections != SECTIONS_CHECKED};
  ParallelFeet feet;
  feet.sections = Stricter_Limit(chord, chord_broken);
  // Where the joint ends alike under both (or is not checked), it takes the
  // sections' limit, so that the combination prints one where it can.
  feet.joint = Stricter_Limit(joint, joint_broken);
  if (!feet.joint) feet.joint = feet.sections ? feet.sections : Foot_Of_The_Forces(run, i);
  if (!feet.sections) feet.sections = feet.joint;
  const bool rotation_failed[2] = {pass[0].row.rotationOk == -1, pass[1].row.rotationOk == -1};
  feet.rotation = rotation_failed[0] != rotation_failed[1] ? (rotation_failed[0] ? 1 : 2) : feet.joint;
  assert(feet.joint >= 1 && feet.joint <= 2);
  return feet;
}

// Combination i proved silently under both limits from its row as it
// stands, into pass: the limits its checks take.  The row and the pending
// advice end as they were.  tell as Check_Load_Case's, for the first pass
// alone: a profile that cannot be found is not found under either limit.
static ParallelFeet Prove_Under_Both_Limits(JointProofRun* run, int i, bool tell, LimitPass pass[2]) {
  JointRecord* w = &run->work;
  JointResultRecord* row = &w->results[i];
  const JointResultRecord start = *row;
  const EC3AdviceRecord advice = run->advicePending;
  for (int k = 0; k < 2; ++k) {
    *row = start;
    run->advicePending = advice;
    const ParallelFeet foot = {k + 1, k + 1, k + 1};
    pass[k].failed = Check_Load_Case_Once(run, i, nullptr, tell && k == 0, &foot, &pass[k]);
    pass[k].row = *row;
    pass[k].advice = run->advicePending;
  }
  w->parallelFoot = 0;
  w->parallelUse = PARALLEL_FOR_JOINT;
  *row = start;
  run->advicePending = advice;
  return Parallel_Feet_Of(run, i, pass);
}

bool Choose_Parallel_Feet(JointProofRun* run, int i, ParallelFeet* feet) {
  *feet = {0, 0, 0};
  if (!Has_Parallel_Limits(run)) return false;
  LimitPass pass[2];
  *feet = Prove_Under_Both_Limits(run, i, false, pass);
  return true;
}

// Of braces standing parallel each check under the limit it takes: a
// silent pass where all take one keeps that limit's pass, else, and where
// printed, the combination is computed again under them.
bool Check_Load_Case(JointProofRun* run, int i, OLIFile* target, bool tell) {
  JointRecord* w = &run->work;
  if (!Has_Parallel_Limits(run)) return Check_Load_Case_Once(run, i, target, tell, nullptr, nullptr);
  LimitPass pass[2];
  const ParallelFeet feet = Prove_Under_Both_Limits(run, i, tell && !target, pass);
  bool failed;
  if (!target && feet.sections == feet.joint && feet.rotation == feet.joint) {
    const LimitPass& kept = pass[feet.joint - 1];
    w->results[i] = kept.row;
    run->advicePending = kept.advice;
    failed = kept.failed;
  } else {
    failed = Check_Load_Case_Once(run, i, target, tell && target, &feet, nullptr);
  }
  w->parallelFoot = 0;
  w->parallelUse = PARALLEL_FOR_JOINT;
  return failed;
}

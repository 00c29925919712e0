// The steps of the partial computations of a load combination that the
// files of the load-case driver share: the case copy prepared as the
// working joint for the combination, its design forces, a K joint made of
// it, the run of it through the family dispatcher with its results folded
// into a row, and the rule that verifies a K joint as T joints as well.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// The case copy as the working joint for combination i; one plane of a
// spatial K joint, and the plane of braces 1 and 2 of a spatial KT joint,
// as a plane K joint under the chord's full forces.
void Start_Case_Copy(JointProofRun* run, int i);
// The case copy's design forces of combination i (printed with a print
// list), of the values its joint type and the working joint's take.
void Set_Case_Design_Forces(JointProofRun* run, int i, OLIFile* file);
// A plane KT joint of the case copy as the K joint of braces 1 and 2 with
// brace 3 kept in the record.
void Make_K_Joint_Keeping_Brace_3(JointRecord* P);
// The case copy of a DK joint as the K joint of each face, with the width
// ratio of K joints.
void Make_DK_K_Joint(JointRecord* P);
// The width ratio of the one brace of a partial computation in place of
// the joint's mean.
void Set_Single_Brace_Beta(JointRecord* P);
// Runs the case copy through the dispatcher and folds its results into
// `into`: all its braces in their own positions (position -1), or its
// brace 1 into brace position `position`.  A joint no family verifies
// makes the total of `into` -1; a range of validity broken marks row i of
// the working joint.  Returns 1 when the total of `into` is -1 afterwards.
int Run_Case_Copy_Into(JointProofRun* run, int i, OLIFile* file, int position, JointResultRecord* into);
// A purple line of the driver, indented.
void Print_Purple_Line(OLIFile* file, const char* text);

// Room for the reason a K joint is verified as T joints as well.
enum { K_SPLIT_REASON_SIZE = 256 };
// Whether the K joint of record W (the case copy, or the working joint) is
// verified as T joints as well (Is_Wide_K_Joint with its own β); the reason
// into text where it is.
bool Wide_K_Joint(const JointRecord* W, char text[K_SPLIT_REASON_SIZE]);
// Wide_K_Joint of the working joint, whose verdict a fixed geometry keeps
// over the combinations (the joint's geometry alone decides it); the
// reason is written only when asked for (reason not null) and the joint is
// split.
bool Is_Split_K_Joint(JointProofRun* run, char* reason);

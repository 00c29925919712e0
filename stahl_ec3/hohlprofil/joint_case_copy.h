// The copy of the working joint on which every partial computation of a
// load combination runs (the case copy of the proof run): filled afresh
// for each partial computation and emptied after the combination.
//
// The joint checks of a combination read and write only its own load and
// result row.  So the case copy has exactly one row of each, the run's
// own: row 0 holds the combination's loads and results, whatever its
// number in the working joint.  A proof of n combinations moves O(n) data.
#pragma once

#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// The run's case copy := the working joint for load combination load_case:
// every field of the record (the geometry with copies of its profiles, the
// print control without its remark), one load and one result row, row 0
// holding that combination's loads (zero when the working joint has no
// such row) and a zero-filled result; governing case -1, failed 0,
// maximum utilisation 0; each member's position its own.  When the run's
// geometry is fixed, the geometry and the settings are copied on the first
// fill and later fills put back only what the previous combination changed.
void Fill_Joint_Case_Copy(JointProofRun* run, int load_case);
// The geometry's profiles released (they own nothing afterwards), the one
// row of each kept.
void Empty_Joint_Case_Copy(JointProofRun* run);
// Brace position k (0 to 2) of the joint takes every field of the member
// from (its profile copied).
void Copy_Joint_Member(const MemberRecord* from, JointRecord* joint, int k);
// Brace k (0 to 2) of the working joint into position 1 of the run's case
// copy (Copy_Joint_Member), noted for the next fill to put back.
void Take_Case_Brace(JointProofRun* run, int k);
// Brace k (0 or 1) of a K joint's braces 1 and 2 into position 1 of the
// case copy and the other beside it into position 2, where the geometry's
// pairedBrace names it (for a share of brace k computed alone: the plates
// lie under both), noted for the next fill to put back.
void Take_Case_Brace_Of_Pair(JointProofRun* run, int k);
// Whether the families may compute the plastic section values of the
// joint's chord in place: the CIDECT formulas need them, and so does the
// frame corner.
bool Case_Chord_Recomputed(const JointRecord* joint);

// The hand-over of one joint and one load combination to the joint family
// that verifies it: the sign rules of K joints (braces in compression
// together are verified as T joints; a tension brace 1 beside a
// compression brace 2 is exchanged for the check and put back; the shares
// of braces of opposite signs that do not balance across the chord are
// the load-case driver's, which hands a K joint its balanced shares), the
// families tried in their order by the chord kind, and the refusal of a
// joint that no family takes or whose enforced range of validity was
// violated.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Whether the forces N1 and N2 (N) of braces 1 and 2 of a K, N or KT
// joint have its braces verified one by one as T joints: they pull or
// push together, or only one of them carries a force (within
// ±JOINT_NO_FORCE none; with neither the joint stays a K joint).
bool Are_K_Braces_Verified_As_T_Joints(double N1, double N2);

// Verifies load combination load_case of the joint (the case copy of the
// load-case driver) with the first family that takes it.  1: a family
// verified it (its results are in the row, under the braces as entered);
// 0: no family takes the joint or its enforced range of validity was
// violated, with the red line in the print list.  A range of validity
// this computation broke sets the row's validityViolated, enforced or not.
// A same-sign K joint stays a T/Y joint afterwards.  load_case -1 asks
// only whether a family takes the joint.
int Dispatch_Joint_Check(JointRecord* joint, int load_case, OLIFile* file);

// The checks of one load combination of the proof (its design forces, the
// joint, the welds, the cross sections, its total and the joint's
// rotation), and of braces standing exactly parallel the one-sided limit
// of the node that each of them takes.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/joint_proof_run.h"

// The one-sided limits (1 or 2: the node's foot on entered brace 1's or
// brace 2's crossing of the chord's axis) that the checks of a
// combination of braces standing parallel take, each the one under which
// it is the stricter; all 0 of other joints.
struct ParallelFeet {
  int joint;     // the joint's resistance: its larger utilisation
  int sections;  // the chord's cross sections: their larger utilisation
  int rotation;  // the joint's rotation: a limit under which the weld falls short of the joint
};

// The design forces of combination i into its row, formed once for every
// check of it (printed ahead of the cross sections where the joint is not
// checked, which prints its own).
void Form_Load_Case_Design_Forces(JointProofRun* run, int i, OLIFile* target);

// Of combination i, the limits its checks take: false (feet all 0) where
// the working joint's braces do not stand parallel with the eccentricity
// moment on.  Computed silently; the row and the pending advice end as
// they were.
bool Choose_Parallel_Feet(JointProofRun* run, int i, ParallelFeet* feet);

// The checks of combination i into its row, printed into target where it
// is given; true when one of them failed.  A profile that cannot be found
// is told in a message box when tell is set.
bool Check_Load_Case(JointProofRun* run, int i, OLIFile* target, bool tell);

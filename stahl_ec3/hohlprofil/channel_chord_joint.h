// Rectangular and circular hollow-section braces welded to a channel chord
// in K and N joints (EN 1993-1-8 Table 7.23 for the range of validity,
// Table 7.24 for the resistances), for one load combination: the range of
// validity, the chord shear in the gap, chord shear per brace and brace
// failure (of the overlapping brace by its overlap), with the resistances
// and utilisations in the combination's result row and the proof in the
// print list.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The range of validity of these joints for load combination load_case,
// printed as the joint's print control asks.  A violation sets
// the joint's validityViolated.  Returns 1 when a range is violated and the
// ranges are enforced, else 0 (also when the ranges are not checked).
int Check_Channel_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file);

// The family check of these joints.  Returns 0 when the joint is not
// theirs (nothing printed, nothing written) and when brace 1 carries a
// moment (the joint is then not verifiable); otherwise 1, also for the dry
// run with load_case -1 (at once, without a line), after a stop by the
// ranges of validity and when only the ranges are checked.  Writes only
// resistance and utilisation fields 12 to 51 of its row.
int Check_Channel_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file);

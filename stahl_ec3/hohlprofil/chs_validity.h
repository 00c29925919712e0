// Range of validity of joints on circular hollow-section chords (EN 1993-1-8
// Table 7.1, or the CIDECT limits) for one load combination, and the width
// ratio β of the joint.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Tests the joint against the range of validity with the design forces of
// its result row load_case and prints the test (the passed limits in
// detailed output, the failed ones whenever a print list is given).  A
// violation sets Validity_Range_Violated.  Returns 1 when a range is
// violated and the ranges are enforced, which stops the calling family;
// otherwise 0 (also when the ranges are not to be tested).
int Check_CHS_Chord_Validity(const JointRecord* joint, int load_case, OLIFile* file);

// β of the proof's working copy (EN 1993-1-8 1.5): the mean width of the
// braces across the joint plane over the chord's; 0 for a combination of
// brace kind and count that has none, -1 when the chord has no width.
// Within 0.001 of 1, 0.85 or 0.2 it is returned as exactly that value.
double Calc_Joint_Beta(OLIFile* file);

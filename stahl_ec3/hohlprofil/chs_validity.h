// Range of validity of joints on circular hollow-section chords (EN 1993-1-8
// Table 7.1, or the CIDECT limits) for one load combination.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Tests the joint against the range of validity with the design forces of
// its result row load_case and prints the test (the passed limits in
// detailed output, the failed ones whenever a print list is given).  A
// violation sets the joint's validityViolated.  Returns 1 when a range is
// violated and the ranges are enforced, which stops the calling family;
// otherwise 0 (also when the ranges are not to be tested).
int Check_CHS_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file);

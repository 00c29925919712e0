// Range of validity of joints on I-section chords (EN 1993-1-8 Table 7.20)
// for one load combination.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Tests the joint with the design forces of its result row load_case and
// prints the test.  A violation sets the joint's validityViolated.  Returns 1
// when a range is violated and the ranges are enforced; otherwise 0 (also
// when the ranges are not to be tested).
int Check_I_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file);

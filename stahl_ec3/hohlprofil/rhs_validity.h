// Range of validity of joints on rectangular hollow-section chords
// (EN 1993-1-8 Table 7.8, or the CIDECT limits) for one load combination,
// and the further conditions of Table 7.9 under which the simplified
// resistances of Table 7.10 may be used.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/case_geometry.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Tests the joint with the design forces of its result row load_case and
// prints the test.  A violation sets the joint's validityViolated.  Returns 1
// when a range is violated and the ranges are enforced, which stops the
// calling family; otherwise 0 (also when the ranges are not to be tested).
int Check_RHS_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file);
// The same, with a kept geometry the family has just found the joint's
// equal to (case_geometry.h), which spares the kept verdicts comparing it.
int Check_RHS_Chord_Validity_Witnessed(JointRecord* joint, int load_case, OLIFile* file,
                                       CaseGeometryWitness witness);
// 1 when a condition of Table 7.9 is violated, so that Table 7.10 must not
// be used; otherwise 0.  Leaves the joint's validityViolated alone.
int Check_RHS_Table_7_9_Conditions(const JointRecord* joint, OLIFile* file);

// The welded frame corner of two rectangular hollow sections (joint type
// RE, EN 1993-1-8 Table 7.16): a knee joint without stiffener or with a
// stiffening plate in the corner, verified for local chord yielding of
// the member left and right of the corner under its axial force, bending
// moment and shear.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Verifies load combination load_case with the chord forces of its load
// row and stores the utilisation U_0 (divided by κ for an unstiffened
// corner) in the chord field of its result row.  0 when the joint is no
// frame corner of an RHS chord, else 1 (also for the dry run with
// load_case -1, after a stop by the ranges of validity and when only the
// ranges are checked).  The chord's section values are computed again
// with its plastic moduli.
int Check_Frame_Corner(JointRecord* joint, int load_case, OLIFile* file);

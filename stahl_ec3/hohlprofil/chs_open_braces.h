// Gusset plates, I-sections and rectangular hollow sections welded as the
// brace of a T or X joint to a circular hollow-section chord (EN 1993-1-8
// Tables 7.3 and 7.4, or the CIDECT formulas): for one load combination the
// range of validity, chord face failure under the axial force and the
// brace moments, and punching shear, with the resistances and
// utilisations in the combination's result row and the proof in the print
// list.
//
// Both families return 1 when the joint is theirs and was handled (also
// for the dry run with load_case -1, after a stop by the ranges of
// validity and when only the ranges are checked) and 0 when it is not
// theirs, when the brace is not at a right angle to the chord, or when a
// spatial joint carries a brace moment (the joint is then not verifiable).
// The joint is the proof's working copy: with the CIDECT formulas the
// chord's section values are computed again with its plastic moduli.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// A plate across the chord (Table 7.3 "transverse") or along it.
int Check_Plate_Braces_on_CHS_Chord(JointRecord* joint, int load_case, OLIFile* file);
// One brace of the I/H family or one rectangular hollow section.
int Check_I_RHS_Braces_on_CHS_Chord(JointRecord* joint, int load_case, OLIFile* file);

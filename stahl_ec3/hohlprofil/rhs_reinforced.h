// Rectangular hollow-section chords reinforced by a flange plate on the
// chord face or by side plates on its walls (EN 1993-1-8 Tables 7.17 and
// 7.18) under T, Y, X and K or N joints of tube braces, for one load
// combination: the dimensions of each reinforcement against its minima,
// then the checks of unreinforced chords brace by brace on a copy of the
// joint whose face or walls the reinforcement replaces, each run limited
// to the failure modes the reinforcement acts on.  A reinforcement that
// falls short, or a chord plate that does not lie under the braces, is
// reported and left out (chord_plates.h judges them); where no plate
// counts for any brace, the bare joint is verified by the bare chord's
// families, with their tables and values.
//
// The family function returns 0 when the joint is not of this family or a
// run could not check a moment or an interpolation; otherwise 1, also for
// the dry run with load_case -1, after a stop by the ranges of validity
// and when only the ranges are to be checked.  The runs work on a copy of
// the joint kept by this file for the program's run.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

int Check_Reinforced_RHS_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file);

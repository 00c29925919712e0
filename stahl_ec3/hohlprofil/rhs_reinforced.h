// Rectangular hollow-section chords reinforced by a flange plate on the
// chord face or by side plates on its walls (EN 1993-1-8 Tables 7.17 and
// 7.18) under T, Y, X and K or N joints of tube braces, for one load
// combination: the dimensions of each reinforcement against its minima,
// then the checks of unreinforced chords brace by brace on a copy of the
// joint whose face or walls the reinforcement replaces, each run limited
// to the failure modes the reinforcement acts on.  A reinforcement that
// falls short is reported and left out.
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

// Whether the joint counts its chord plate, or its side plates, for brace
// i: the plates are there, the joint is one of this family, and they meet
// the minima of EN 1993-1-8 Table 7.17 or 7.18 (a flange plate of a T, Y
// or X joint β_p <= 0.85 as well; side plates of an overlap joint never),
// each dimension less than 0.01 mm short still meeting its minimum.  The
// lines of the family judge the plates by the same test.
bool Is_Chord_Plate_Counted(const JointGeometryRecord* g, int i);
bool Are_Side_Plates_Counted(const JointGeometryRecord* g, int i);

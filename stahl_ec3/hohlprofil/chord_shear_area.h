// The chord's shear area A_v of the joint families (EN 1993-1-8 Tables 7.12
// and 7.22: α of a gap between rectangular braces, the web of an I-section
// chord, the inner width of a channel chord) with its formula line.
//
// Lengths in mm, areas in mm².  An area that cannot be determined is
// returned as -1 and, with a print list, reported in red with the failure
// marker.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// A_v of the chord (Tables 7.12 and 7.22), never negative; 0 for braces
// that are no hollow sections and for chords without a shear area.  Prints
// whenever a print list is given.
double Calc_Chord_Shear_Area(const JointGeometryRecord* geometry, OLIFile* file);
// b0* of a channel chord: its depth b0 less its flanges and their fillets,
// b0 - 2(t_f + r) (r of a rolled section only), the web that carries the
// braces.  One quantity for the range of validity, the shear area and
// b_eff, printed by each in the one form Write_Channel_Inner_Width gives.
double Calc_Channel_Inner_Width(const ProfileRecord* chord);
// "  mit b0* = b0-2·(t_f+r) = 154.0 mm" after a line that takes b0*, in the
// symbols of the channel's dimensions as its echo prints them.
void Write_Channel_Inner_Width(OLIFile* file, double b0s);

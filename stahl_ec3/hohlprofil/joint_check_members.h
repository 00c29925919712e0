// The members' part of a joint's data check: what no joint can be made of.
// A member in use (chord, braces) needs a profile of its kind, sizes and
// thicknesses above 0 and section values that can be computed; a
// reinforcing plate in use needs sizes above 0.  Each refusal is one line
// in the print list that names the member and the value, with the red
// marker, and one message box (in batch mode a line on standard error).
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The chord (member 0) or brace `member` (1 to 3) of the geometry: its
// profile fits its kind, its sizes are above 0 (an imported section is
// taken as it is), and its section values are computed
// (Calc_Profile_Section_Values with the print list, boxes and the labels
// "Gurt *** " and "Strebe *** ").  1 at the first of these that fails,
// after its refusal (into file unless null, a box when boxes is set); else
// 0.
int Check_Joint_Member_Input(JointGeometryRecord* geometry, int member, OLIFile* file, int boxes);

// The reinforcing plates in use: the chord plate (thickness, width,
// length) and the side plates (thickness, length; their width is the
// chord's height) of a plane T, Y, X, K or N joint on a rectangular chord,
// and the stiffening plate of a frame corner (its thickness; width and
// length follow from it).  1 when a size is not above 0, after one refusal
// per plate; else 0.
int Check_Joint_Plate_Input(const JointGeometryRecord* geometry, OLIFile* file, int boxes);

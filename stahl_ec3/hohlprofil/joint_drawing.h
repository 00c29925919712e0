// The joint drawn to scale at the start of the proof: one print-list
// graphic block with the section view across the chord, the elevation of
// the joint in its plane (chord, braces, plates, stiffeners, system lines,
// numbers, names, angles, dimensions) and, for joints with more than one
// brace, further section views; mirrored into the position's plot file
// when the graphic is asked for.  Both drawings read the joint they are
// given (the proof's working copy) and change nothing in it; its braces
// stand at the angles the proof takes (Get_Checked_Brace_Angle), the angle
// typed said beside the angle's label where the proof takes another.
//
// Drawing units are mm of the joint; y grows from the free ends of the
// braces (y = 0) towards the chord; u is the number of mm one cm of paper
// stands for.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Results of Plot_Joint_Drawing.
enum {
  JOINT_DRAWING_DONE = 0,         // also when nothing could be drawn
  JOINT_DRAWING_PLOT_FAILED = 1,  // the plot file could not be opened or written whole
};

// The drawing of the working joint into the print list (its paragraph
// closed by the caller) and, with plot_wanted, into the plot file of the
// module file context, written anew under a temporary name and put in place
// only whole; a plot file asked for that cannot be opened or written whole
// leaves the old one as it was (JOINT_DRAWING_PLOT_FAILED, the reason in
// Get_Plot_File_Error), and the plot file of a joint that is not drawn is
// removed.  user_scale is
// N of a scale 1 : N, 0 for the largest scale that fits the page.  Nothing
// at all is written for a chord that is an imported section, of a type
// outside 1 to 15, or too small to draw.  A plot file that fails never
// changes the print list.
int Plot_Joint_Drawing(const JointRecord* work, OLIFile* file, int plot_wanted, double user_scale);

// The view across the chord for brace k (0 to 2) into the open graphic
// block: the chord's figure with its plates, the stub of brace k standing
// on it with the brace's own figure above, and its number; x_left and
// x_right bound the view, H is the drawing's height.
void Plot_Joint_Section_View(const JointGeometryRecord* geometry, int k, OLIFile* file, double u,
                             double x_left, double x_right, double H);

// Whether the reinforcing plate on the chord face, and the side plates, are
// drawn: rectangular plane chords with plates of a size worth drawing.
int Is_Chord_Plate_Drawn(const JointGeometryRecord* geometry);
int Are_Side_Plates_Drawn(const JointGeometryRecord* geometry);

// The working copy of a member's profile as the drawings take it: without
// its imported block, a turned library RHS made parametric with its sides
// exchanged.
void Take_Drawing_Profile(const ProfileRecord* source, int turned, ProfileRecord* copy);

// The line style record of the drawings: solid, dashed (hidden walls) or
// dash-dot (system lines).
enum { JOINT_LINE_SOLID, JOINT_LINE_DASHED, JOINT_LINE_DASH_DOT };
void Set_Joint_Line_Style(int style);

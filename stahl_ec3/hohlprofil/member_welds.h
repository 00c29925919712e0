// Welds of the joint members ("Schweißnahtnachweis"): for one load
// combination the weld of every brace to the chord, and the mitre weld of
// the chord of a welded frame corner at both of its sections, verified as a
// weld group at the member end by the line cross-section method, each face
// of an inclined brace at the angle it meets the chord at; the weld
// utilisations go into the combination's result row.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/ec3param_plate.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Runs on the proof's working joint at its print control's result mode, printing
// into file (none: nothing printed) under a heading of level headingLevel.  Returns 0
// when every weld group checked through (or none ran, or the combination is
// not in the result rows), 1 when any group could not be verified; such a
// group stores -1 as its weld utilisation.
int Check_Joint_Member_Welds(const JointRecord* work, int loadCase, OLIFile* file, int headingLevel);

// The chord wall a member end is welded to, the other part of every member
// weld: a plate of the chord's steel, as thick as the chord's wall (the top
// flange of an I-section chord), its strengths for that thickness.
void Set_Joint_Chord_Wall(const JointRecord* joint, PlateRecord* plate);

// Welds of the joint members ("Schweißnahtnachweis"): for one load
// combination the weld of every brace to the chord (or to the reinforcing
// plates it meets), and the mitre weld of the chord of a welded frame
// corner at both of its sections, verified as a weld group at the member
// end by the line cross-section method, each face of an inclined brace at
// the angle it meets the chord at; the weld utilisations go into the
// combination's result row.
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

// The part a member end is welded to, the other part of its weld, with its
// steel and thickness, its strengths for that thickness: for brace k
// (0 to 2) on a flange plate ("Gurtlamelle") the plate; for a brace as wide
// as a box chord with side plates ("Seitenlamellen") the weaker of the
// chord wall and the side plates by f_u; for the frame corner's legs
// (k = -1) with a stiffening plate ("Aussteifung") the weaker of the leg's
// wall and the plate; else the chord wall, of the chord's steel and as
// thick as its wall (the top flange of an I-section chord); for the
// overlapping brace of an overlap joint, whose toe is welded to the
// overlapped brace, the weaker of that and the overlapped brace's wall.
// Returns which it is.
enum JointWeldPart { WELDED_TO_CHORD_WALL, WELDED_TO_PLATE, WELDED_TO_OVERLAPPED_BRACE };
int Set_Joint_Weld_Part(const JointRecord* joint, int k, PlateRecord* plate);
// The same of the geometry: the data check's rules of the weld take the
// part the weld check takes.
int Set_Geometry_Weld_Part(const JointGeometryRecord* g, int k, PlateRecord* plate);
// The index the symbols of that part carry, by what Set_Joint_Weld_Part
// returned for brace k: "0" the chord wall, "p" a plate, the overlapped
// brace's number its wall.
enum { WELD_PART_INDEX_SIZE = 12 };
void Name_Joint_Weld_Part(const JointGeometryRecord* g, int k, int part, char index[WELD_PART_INDEX_SIZE]);
// The thickness the constructive limits of brace k's weld take (the
// least and largest throat of the German annex, the 5 mm rule from 30 mm
// on), where the resistance takes the weaker part by f_u: the thickest
// part the weld touches, the face it stands on (the chord plate under the
// braces, else the chord wall), the side plates it meets, the overlapped
// brace's wall its toe stands on.  An overlapping brace of 6 mm on an
// overlapped one of S235 and a chord wall of 16 mm takes 16 mm, not the
// overlapped brace's 6 mm that its resistance takes.  Into index that
// part's: "0" the chord wall, "p" a plate, the overlapped brace's number;
// of equal thicknesses that of Name_Joint_Weld_Part.  Brace k 0 to 2.
double Get_Geometry_Weld_Limit_Part(const JointGeometryRecord* g, int k, char index[WELD_PART_INDEX_SIZE]);

// A part of a weld of the steel m and thickness t, as a plate with the
// strengths of m for that thickness.
void Set_Welded_Part(const MaterialRecord* m, double t, PlateRecord* plate);

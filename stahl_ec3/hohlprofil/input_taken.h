// What the normalisation of a joint's input (the data-file reader's and
// the window's) and the data check take otherwise than the input gives
// it: the changes themselves, each noted where the record no longer holds
// the value given (JointInputTaken), the data check's lines that say each
// change with its reason and, where something helps, what, and the final
// result's list of what the joint was proved with in place of its input.
//
// A note is said while it still stands: while the record is still the
// joint the change was made for (a brace of a spatial joint stood at 90°
// while the joint is spatial, a spatial flag cleared while the chord
// still allows none, ...).  The notes of the reader stay with the record
// until it is read anew: after a save, the proof reads the file saved,
// which holds what was taken.  An annex not installed is noted by the
// active annex (Get_Replaced_NAD_Name) and stands while "Deutschland"
// stands in for it; a save keeps the name asked for.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

/* ---- the changes, each noted ---- */

// Every brace in use of a spatial joint that stands at 90°
// (Is_Spatial_Right_Angle_Brace) at 90°.
void Take_Spatial_Right_Angles(JointGeometryRecord* geometry);
// The spatial flag cleared.
void Take_Plane_Joint(JointGeometryRecord* geometry);
// The chord plate ("Gurtlamelle") or the side plates dropped.
void Drop_Chord_Plate(JointGeometryRecord* geometry);
void Drop_Side_Plates(JointGeometryRecord* geometry);
// φ at 90° where the planes of a spatial joint stand at right angles
// (Has_Right_Spatial_Angle).
void Take_Spatial_Angle(JointGeometryRecord* geometry);
// The moments and shears of brace 1 of every combination set to 0.
void Take_Without_Brace_Moments(JointRecord* joint);
// The turned flag of the chord and of each brace in use cleared where its
// section is no library RHS, which alone the input page offers turned.
void Take_Unturned_Sections(JointGeometryRecord* geometry);
// The name of each library profile (the chord's and each brace's read)
// that the catalogue holds under another name, written as engineers write
// it ("HEA 300" for HE300A), replaced by the catalogue's name, which the
// cross-section check looks up (Find_Catalogue_Profile_Name).
void Take_Catalogue_Names(JointGeometryRecord* geometry);
// The frame corner: its angle between 15° and 165°, no CIDECT switch.
void Take_Frame_Corner_Angle(JointGeometryRecord* geometry);
void Take_Without_CIDECT(JointRecord* joint);
// A plate brace k that is nearly square: its height raised to 1.5 times its
// thickness where it lies between t + 0.001 mm and 1.5·t, else its
// thickness to 1.5 times its height where that lies between h + 0.001 mm
// and 1.5·h.  True when it changed.
bool Take_Plate_Proportion(JointGeometryRecord* geometry, int k);

/* ---- what they leave ---- */

// Whether the planes of a spatial joint stand at right angles, φ = 90°:
// on an RHS chord (on neighbouring faces) and in an X joint.
bool Has_Right_Spatial_Angle(const JointGeometryRecord* geometry);
// φ as the proof takes it, and as it was given.
double Get_Taken_Spatial_Angle(const JointGeometryRecord* geometry);
double Get_Given_Spatial_Angle(const JointGeometryRecord* geometry);
// The frame corner's angle as it was given.
double Get_Given_Chord_Angle(const JointGeometryRecord* geometry);
// Whether the CIDECT formulas exist for the joint here: on CHS and RHS
// chords (guides 1 and 3), not for the frame corner; and whether the
// joint takes them (its switch on as well).
bool Has_CIDECT_Formulas(const JointGeometryRecord* geometry);
bool Takes_CIDECT_Formulas(const JointRecord* joint);
// Whether moments or shears of brace 1 were set to 0 and that still stands.
bool Has_Brace_Moments_Taken(const JointGeometryRecord* geometry);

/* ---- the print list ---- */

// The data check's line of brace k (0-based) taken at the angle taken in
// place of the angle given, "Strebe 2: Winkel θ2 = 120.0°  ⇒  90.0°  !!",
// with the reason and, where one helps, the remedy on lines of their own.
void Print_Brace_Angle_Taken(OLIFile* file, const JointGeometryRecord* geometry, int k, double given, double taken);
// The data check's line of plate brace k made less square, with its reason,
// where that still stands.
void Print_Plate_Size_Taken(OLIFile* file, const JointGeometryRecord* geometry, int k);
// The data check's lines of every other change that still stands: the
// national annex that stands in for one the input names but is not
// installed (with the folder searched), the spatial flag, φ, the
// reinforcing plates, the moments of brace 1, the frame corner's angle,
// the CIDECT switch where the joint has no CIDECT formulas here, a turned
// flag cleared, a library name taken as the catalogue's, a library name no
// catalogue section goes by (whose section no cross-section check can
// take); and of the values of the load table that the joint type takes
// nowhere (Get_Joint_Load_Values), which the record keeps: the forces of
// braces the joint does not have, the moments and shears of brace 1 of a
// joint that proves none.
void Print_Input_Taken(const JointRecord* joint, OLIFile* file);
// The final result's purple list of what the joint was proved with in
// place of its input (the national annex, angles, φ, a plane joint,
// plates, brace moments, sizes, sections not turned, load values taken
// nowhere), headed "Nachgewiesen abweichend von der Eingabe (s.
// Datencheck):"; nothing where it was proved as given.
void Print_Input_Taken_Summary(const JointRecord* joint, OLIFile* file);

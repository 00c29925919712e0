// The check of a joint's input before it is computed ("Datencheck"): the
// common grade and weld spread to the members, options that the joint type
// or chord kind excludes normalised, zero weld throats refused, the
// geometry pass over chord and braces (member kinds, section values, angles,
// widths, gap, eccentricity and overlap, transverse gaps of spatial joints,
// the 460 N/mm² limit, the constructive weld limits and web stiffeners),
// which also derives the gap, the eccentricity and the transverse gaps, and
// the throats compared with what the rotation capacity of the joint asks
// for.
//
// Arguments of both: the print list or null (then nothing is printed); the
// print detail mode, 0 no check lines (errors only), 1 short lines, 2 and
// more with formulas; boxes set shows every error in a message box too.
// Errors print a red line, show their box and make the result 1; advice
// prints a purple line, makes the EC 3 advice pending and never changes
// the result: Check_Joint_Input_Data in the joint's advicePending, the
// geometry pass in advice_pending (either null: the data check keeps its
// own to decide its ok line, the geometry pass collects none).  Derived
// values are written back; a brace angle raised to 15° or lowered to 90°
// is written back and printed with the value given and the value used
// (purple marker), its reason and, where one helps, the remedy; so is
// every other value the normalisation of the input or the check took
// otherwise than given, while it stands (input_taken.h).  Braces 1 and 2 of a KT joint keep their angles up to
// 90° as the others do: no formula of the KT families bounds θ above, and
// brace 3 is held to what it needs of them (it stands between them, θ1 <
// θ3 < 180° − θ2, and fits into their gap), else the joint is refused.
//
// An active annex whose file could not be read whole is an error too: the
// line that says so, and nothing is proved with the defaults in its place.
//
// Input that no joint can have is an error: a brace angle not between 0°
// and 180° (or no number), a size or thickness of a member in use (chord,
// braces) or of a reinforcing plate in use that is not above 0, a member
// whose profile does not fit its kind, and brace 3 of a plane KT joint that
// does not fit between braces 1 and 2 (the gap g below its footprint
// h3/sin θ3 plus two walls, 2·t3), and braces 1 and 2 of a K, N or KT
// joint that stand parallel at the angles the check takes and overlap
// (with the eccentricity avoided they always do: their axes meet on the
// chord's axis only lying on each other), and of a spatial KT joint that
// stand parallel at all (brace 3 has no node of theirs to stand at).
// Each prints its line naming the member and the value, with the red
// marker, and shows its box (in batch mode a line on standard error).
//
// The check takes the brace angles (raised, lowered or refused) and
// derives the rest of the geometry before it forms the throats the
// rotation capacity asks for, so that these are formed at the angles and
// on the faces the proof takes; of a joint it refuses none is formed.
//
// What the joint families may rely on once Check_Joint_Input_Data passed
// (result 0) on a joint that Normalize_Joint_Record has normalised:
// - the brace count is the joint type's (T, Y, DY 1; X 1, spatial 2; K, N,
//   DK 2; KT 3; frame corner 0) and every brace in use has a profile of the
//   brace kind, as the chord has one of the chord kind;
// - every member in use has positive sizes and thicknesses and computed
//   section values, and so has every reinforcing plate in use;
// - every brace angle in use lies strictly between 0° and 180°; in a plane
//   joint braces 1 and 2 lie between 15° and 90°, and brace 3 of a KT
//   joint at 15° or more, between θ1 and 180° − θ2.
#pragma once

#include <cstddef>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The grades of the joint's members and plates completed for the active
// annex and each part's thickness, the common grade spread to every part
// when the joint takes one: what the checks take, and so what the proof
// echoes (a record saved under another annex keeps that annex's values,
// β_w among them, until then).  The data check starts with it.
void Complete_Joint_Materials(JointRecord* joint);
// 1 when the active annex could not be read whole, a weld throat is zero
// or the geometry pass found an error, else 0 (and 1 for a null record).
int Check_Joint_Input_Data(JointRecord* joint, OLIFile* file, int mode, int boxes);
// Nothing is proved with an annex whose file could not be read whole (the
// record holds defaults in its place): 1 and the line that says so (with a
// print list), else 0.
int Check_Active_Annex(OLIFile* file);
// The geometry pass: 1 on an error, else 0 (1 for a null geometry).
int Check_Joint_Plausibility(JointGeometryRecord* geometry, OLIFile* file, int mode, int boxes, EC3AdviceRecord* advice_pending);
// The same; printed_ok (may be null) gets 1 when the pass found no error
// and printed a line with the blue "ok" marker, else 0.
int Check_Joint_Plausibility_With_Ok(JointGeometryRecord* geometry, OLIFile* file, int mode, int boxes,
                                     EC3AdviceRecord* advice_pending, int* printed_ok);

// The brace angles of a geometry.  The data check writes the angles it
// raises or lowers into the record it checks; a dry run of the check on a
// joint being edited or just read puts the angles given back afterwards,
// so that the proof, which checks a copy of its own, shows both values.
struct JointBraceAngles {
  double angle[JOINT_BRACES];
};
JointBraceAngles Get_Joint_Brace_Angles(const JointGeometryRecord* geometry);
void Put_Joint_Brace_Angles(JointGeometryRecord* geometry, const JointBraceAngles* angles);

// The values the data check (and the section values before it) derive for
// the proof but a joint record being edited or just read keeps as its
// data file holds them, so that a save writes back what was read: each
// brace's weld opening angle (the check takes θ), with uniform welds the
// whole weld of each brace and of the frame corner (the check takes the
// common weld for them; without uniform welds the frame corner's weld is
// the one its normalisation leaves), each brace's stiffener welds (the
// check takes the common throat with uniform welds), each member's rolled
// switch (a flat, a round bar and a tube count as rolled, a box girder and
// a trapezoid as welded), the designation of each part's grade (the check
// copies the common grade whole with a uniform grade) and avoidEccentricity
// (the check sets it for a DK joint, whose gap it derives).  A dry run of
// the check takes them before and puts them back afterwards (those of the
// braces in use then).
struct JointKeptFields {
  WeldRecord braceWeld[JOINT_BRACES];
  WeldRecord chordWeld;
  double stiffenerWeld[JOINT_BRACES];
  int braceRolled[JOINT_BRACES];
  int chordRolled;
  char braceLabel[JOINT_BRACES][MATERIAL_LABEL_SIZE];
  char chordLabel[MATERIAL_LABEL_SIZE];
  char plateLabel[2][MATERIAL_LABEL_SIZE];  // chord plate, side plates
  int avoidEccentricity;
};
JointKeptFields Get_Joint_Kept_Fields(const JointRecord* joint);
void Put_Joint_Kept_Fields(JointRecord* joint, const JointKeptFields* kept);
// The proof's own copy of a record that keeps them: each derived as the
// check derives it, before anything of the copy is echoed or drawn, so
// that the echo shows what the checks take (the grades' designations come
// with Complete_Joint_Materials, avoidEccentricity with the check).
void Derive_Joint_Kept_Fields(JointRecord* joint);

// 1 when brace k (0-based) of the geometry stands at 90° because the joint
// is spatial: every brace of a T, Y or X joint, brace 3 of a KT joint.
int Is_Spatial_Right_Angle_Brace(const JointGeometryRecord* geometry, int k);
// Whether a brace at angle (degrees) can stand on a chord: above 0° and
// below 180° (at 0° or less, or at 180° or more, it lies on the chord or
// points away from it; no number neither).
inline bool Is_Possible_Brace_Angle(double angle) { return angle > 0.0 && angle < 180.0; }
// Whether the axes of braces at a1 and a2 (degrees) meet: neither lies on
// the chord, and they do not stand parallel (a1 + a2 = 180°).
bool Do_Brace_Axes_Meet(double a1, double a2);
// The angle of brace k (0-based) as the data check leaves it for the
// proof: 90° where Is_Spatial_Right_Angle_Brace; else at least 15°, and
// braces 1 and 2 (of any joint type, plane or spatial) at most 90°.  An
// angle that no joint can have (not strictly between 0° and 180°, or not a
// number) comes back as it is: the check refuses it.
double Get_Checked_Brace_Angle(const JointGeometryRecord* geometry, int k);
// 1 when braces 1 and 2 of a K, N or KT joint stand parallel at the angles
// the data check takes (Get_Checked_Brace_Angle: θ1 + θ2 = 180°, as two
// braces lowered to 90° do) and overlap (the gap negative): their axes
// never meet and they lie in each other, so that the data check refuses
// them (as it refuses overlapping braces less than 10° apart).
int Are_Braces_Parallel_Overlapping(const JointGeometryRecord* geometry);
// 1 when braces 1 and 2 of a K, N or KT joint stand parallel at the angles
// the data check takes (Get_Checked_Brace_Angle: θ1 + θ2 = 180°, as two
// braces at 90° or taken at 90° do, or a spatial joint's at 100° and 80°),
// whatever their gap: their axes never meet, so that the joint has no
// eccentricity (the record keeps e = 0 and the chord no moment of it).
// With a gap the proof verifies their braces as T and Y joints, as it
// does braces less than 10° apart whose axes meet far off the chord.
int Are_Braces_Parallel(const JointGeometryRecord* geometry);
// "Streben parallel (θ1 + θ2 = 90.0° + 90.0° = 180°)" of such braces into
// text, the angles with the decimals that make the sum recompute.
void Format_Parallel_Braces(const JointGeometryRecord* geometry, char* text, size_t size);
// 1 when braces 1 and 2 of a K, N or KT joint stand less than 10° apart,
// 180° − θ1 − θ2 < 10° (θ1 + θ2 − 180° where they lean over each other)
// as the numbers are, an angle between them that is no number counted
// among them: "Streben fast parallel (180° - θ1 - θ2 = 180° - 85.0° -
// 90.0° = 5.0° < 10°)" into text, the angles with the decimals that make
// the difference recompute and it with those that show its side, and the
// two angles as printed, "85.0° und 90.0°", into angles where it is not
// null; else 0.
int Format_Close_Braces(const JointGeometryRecord* geometry, char* text, size_t size, char* angles = nullptr,
                        size_t angles_size = 0);
// Whether braces 1 and 2 stand less than 10° apart as Format_Close_Braces
// judges it, without its text.
bool Are_Braces_Close(const JointGeometryRecord* geometry);
// How far below the face braces 1 and 2 of a K, N or KT joint stand on
// their axes meet, for the joint's gap g (negative: the overlap):
// (d + g)·sin θ1·sin θ2/sin(θ1 + θ2), d = h1/(2·sin θ1) + h2/(2·sin θ2)
// (mm); NaN where they do not meet (parallel, or a brace on the chord).
// The eccentricity is this depth less the face's distance from the
// chord's axis.
double Get_Brace_Axes_Depth(const JointGeometryRecord* geometry);
// Whether a spatial K joint repeats its braces on the other face of a
// rectangular chord (Has_Plane_On_Other_Face), where they meet at another
// eccentricity than on the face of braces 1 and 2.
bool Has_Other_Face_Node(const JointGeometryRecord* geometry);
// The eccentricity of the braces' node on face `face` of the chord: 0 the
// face of braces 1 and 2 (the e the data check derived, the geometry's);
// 1 the other face of a rectangular chord on which a spatial K joint
// repeats its braces (Has_Other_Face_Node): the same braces with the one
// gap meet at the same depth below that face, which stands half the
// width b0 of the first face off the chord's axis, e = depth - b0/2, 0
// where it lies within 1 mm of the axis as the first face's is taken;
// its value before that rule into *exact where given.  Of any other joint,
// and of braces whose axes never meet (whose e is 0), the geometry's e on
// either face.
double Get_Face_Eccentricity(const JointGeometryRecord* geometry, int face, double* exact = nullptr);
// The gap at which braces 1 and 2 of a K, N or KT joint standing on a face
// r above the chord's axis meet on that axis (e = 0), as the data check
// derives it where the eccentricity is avoided: r·sin(θ1 + θ2)/(sin θ1·
// sin θ2) - d, 0 where it is less than 1 mm either way; its exact value
// into *exact where given.  Braces standing parallel meet on the axis
// only where their axes lie on each other: g = -d, an overlap (braces
// nearly parallel come to nearly that).  NaN where a brace lies on the
// chord.
double Get_Centred_Brace_Gap(const JointGeometryRecord* geometry, double r, double* exact);
// Brace 3 of a plane KT joint stands between braces 1 and 2 on the chord
// face, its axis through the point where theirs meet, e below the chord's
// axis.  Its clear gaps along the face to brace 1 (gaps[0]) and to brace 2
// (gaps[1]), by the numbers the braces were entered with (braces 1 and 2
// exchanged for a computation stand in their own places here) (mm):
// negative where brace 3 overlaps a neighbour, which the data check
// refuses; NaN where a brace lies on the chord.  The data check and the
// ranges of validity take this one geometry.
void Get_KT_Side_Gaps(const JointGeometryRecord* geometry, double gaps[2]);

// The throat of a one-sided fillet weld along a brace wall of thickness t
// that develops the wall's resistance before the weld fails, so that the
// joint can rotate, where the wall meets the chord at angle (degrees): the
// larger of the two conditions of EN 1993-1-8 4.5.3.2(6) under σ_w = f_y·t/a,
//   1: t·β_w·(2 + cos φ)^½·f_y/f_u·γ_M2/γ_M0  (at 90°: t·β_w·√2·...)
//   2: t·sin(φ/2)/0.9·f_y/f_u·γ_M2/γ_M0
// (mm); into condition, where given, the one that governs, 1 or 2.
double Calc_Rotation_Weld_Throat(double t, double betaW, double fy, double fu, double gM2, double gM0, double angle,
                                 int* condition);

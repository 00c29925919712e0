// The chord's forces at every section of a joint, from one statics of the
// node: the braces' components along the chord (D, and its resultant H =
// -D), the eccentricity moment of K and KT joints whose braces meet off
// the chord's axis, the two ends with their shares of it, the sections
// between the braces of a joint with a gap, the end that governs, the
// section of the chord's largest compressive stress and the one the gap
// takes.  Formed once per load combination into the result row
// (ChordNodeRecord); every check of the combination reads it there.
//
// Conventions: brace 1 leans towards the left chord end, brace 2 towards
// the right one, brace 3 of a KT joint stands between them and leans like
// brace 1; e > 0 beyond the chord's axis, away from the braces; forces
// positive in tension; a positive moment compresses the face under the
// braces.  A brace's force acts along its axis through the point e off the
// chord's axis: about the foot of the node, the point of the chord's axis
// over which that point stands, it has the moment e·N_i·cos θ_i, wherever
// along its axis it enters the chord.  Braces standing parallel never
// meet: the node takes one of the two one-sided limits of braces closing
// to parallel, its foot on one brace's crossing of the chord's axis and
// the other brace's lever e·cos θ_i becoming s·sin θ_i (node_levers.h):
// the one the proof takes for the combination (JointRecord::parallelFoot),
// else the one whose chord ends are the more stressed.  Forces in N,
// moments in Nmm.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/node_levers.h"

// The terms of D, the components along the chord of the forces N[0..2]
// of every brace the joint of g puts on its chord, each with the number
// its brace was entered with, its force as entered and the sign of the
// joint's drawing, by which the right chord end carries more than the
// left (N0,right = N0,left + D): braces 1 and 3 lean towards the left end,
// brace 2 towards the right one (T, Y, K, N, KT); an X joint stands its
// brace on both faces point-symmetric about the joint's centre, so that
// the two components cancel; a DY joint mirrors its brace about the chord
// axis, a DK joint its two braces, and a spatial T, Y or K joint repeats
// its braces in the second plane, each copy with the force and the lean
// of its brace; a spatial X joint is two X joints, a spatial KT joint a K
// joint with brace 3 in the other plane.  A frame corner has none.
// Braces exchanged for the check (N in their positions) come back as
// entered.  Returns the count, at most JOINT_CHORD_BRACE_TERMS.
int Get_Chord_Brace_Terms(const JointGeometryRecord* g, const double N[JOINT_BRACES],
                          PrestressTerm terms[JOINT_CHORD_BRACE_TERMS]);
// D = Σ sign·N·cos θ of the terms.
double Sum_Prestress_Terms(const PrestressTerm* terms, int count);

// The eccentricity moment of a K or KT joint: the braces' forces meet in
// one point e off the chord's axis, where their resultant along the chord,
// H = -D (H > 0 points to the right end), acts.  Its moment H·e about the
// axis is a jump of the chord moment at the node; with equal stiffness on
// both sides (the joint knows no lengths) each side takes half, the left
// end +H·e/2 and the right end -H·e/2.  Of braces standing parallel the
// jump is a one-sided limit of H·e, F·s with F = -(±N_i·sin θ_i) of the
// brace off the foot, the moment of its component across the chord about
// the other brace's crossing, of the foot the node takes (node_levers.h),
// shared alike.  A spatial joint's planes
// on a tube stand at φ/2 to the joint's plane, in which the chord's
// moments act: of a K joint's two planes the parts in it add up to
// H·e·cos(φ/2) and those across cancel; the plane of braces 1 and 2 of a
// spatial KT joint leaves H·e·sin(φ/2) across it.  On a box chord each
// plane stands on a face of its own and bends the chord about the axis
// along that face (φ is 90° there): the plane of braces 1 and 2 in the
// joint's plane (about y) with its e, a spatial K joint's second plane on
// the side wall across it (about z) with the e of its own depth
// (Get_Face_Eccentricity), each with its own braces' H; a spatial KT
// joint's brace 3 at 90° puts none on the chord.  None (present false)
// for another joint type, no eccentricity, the moment switched off or
// braces whose forces F cancels; the levers are set wherever the moment
// is on, also where F is 0 (the sections between the braces take them).
// The node forms it (Form_Chord_Node), the one formula of every check
// that takes the moment and of its line.
struct EccentricityMoment {
  bool present;
  int count;  // the terms of F
  // Those up to count set: each brace's term of D with the unit of its
  // lever (cos θ_i, or sin θ_i of parallel braces) in place of its cosine.
  PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];
  double F;        // N: H = -D (of a box chord's spatial K joint one plane's), or of parallel braces -Σ ±N_i·sin θ_i
  NodeLevers levers;  // the lever: e, or s of parallel braces (mm)
  double acrossLever;  // mm, the lever of the part across: the second plane's e on a box chord, else levers.lever
  double phi;      // φ of a spatial joint on a tube, degrees; 0 for a plane one and on a box chord
  // The jump in the joint's plane, F·lever (·cos(φ/2) on a tube), and
  // across it, F·lever·sin(φ/2) of a tube's spatial KT joint, F·e of a box
  // chord's second plane, Nmm.
  double in_plane, across;
};

// Where the eccentricity e of the joint of geometry g lies against the
// limits of EN 1993-1-8 5.1.5(5), -0.55 ≤ e/h0 ≤ 0.25 (h0 the chord's
// depth in the joint's plane, d0 of a tube): 0 within them, 1 above, -1
// below, as the numbers are (a ratio on a limit within the precision of
// the data file is on it).  Within them the standard lets the moments of
// the eccentricity be neglected in the design of the joint; outside them
// they are to be taken into account there.  Braces 1 and 2 of a K, N or
// KT joint standing parallel lie above (1): their axes never meet, and as
// braces close to parallel with a gap their node recedes without bound
// beyond the chord's axis (the record keeps e = 0).  The one rule of the
// node's record (eccentricityOutside) and of σ_p,Ed.
int Get_Eccentricity_Limit_Side(const JointGeometryRecord* g);
// The same of the braces' node on face `face` of the chord
// (Get_Face_Eccentricity): face 1 of a spatial K joint on a rectangular
// chord its e against the depth there, the width b0 of the first face.
int Get_Face_Eccentricity_Limit_Side(const JointGeometryRecord* g, int face);

// Whether the joint of geometry g has sections between its braces (a gap
// section I-I): a K or KT joint whose braces do not overlap, or a DK joint
// (a K joint on each face, whose chord carries the braces of both faces
// between them, also where they overlap).
bool Has_Gap_Section(const JointGeometryRecord* g);

// The chord in the gap of a spatial K or KT joint, the chord's shear V0 in
// the bisector of the two planes, each plane at φ/2 to it.  A spatial KT
// joint has braces 1 and 2 in one plane and brace 3 at 90° in the other,
// between them; a spatial K joint has braces 1 and 2 in both planes.  The
// section beside brace 1 [0] is taken from the left chord end, the one
// beside brace 2 [1] from the right end, each passing its brace, m times
// (m = 1 for KT, 2 for K).  Tension positive; the shear of a brace in
// tension acts towards it, its components in the bisector (z) and across
// it (y):
//   [0]: N = N0l + m·N1·cos θ1, Vz = V0l + m·N1·sin θ1·cos(φ/2), Vy = -N1·sin θ1·sin(φ/2)
//   [1]: N = N0r + m·N2·cos θ2, Vz = V0r - m·N2·sin θ2·cos(φ/2), Vy = N2·sin θ2·sin(φ/2)
// (Vy 0 for K, whose two planes cancel it), V = (Vz² + Vy²)^1/2.  Vy is
// the force on the section's face in +y, the side of the chord to which
// the moment across the plane (Get_Gap_Moment_Terms) takes the plane of
// braces 1 and 2: their node lies e·sin(φ/2) on the other side, so that
// e·N1·cos θ1·sin(φ/2) adds to M_z from the left.  A brace in tension
// pulls the piece of chord it stands on to +y, and the section's face
// holds it back: -N1·sin θ1·sin(φ/2) from the left, +N2·sin θ2·sin(φ/2)
// from the right.  The chord's ends carry no shear across the plane: in
// equilibrium (N1·sin θ1 + N2·sin θ2 = N3, brace 3 standing in the other
// plane, on the other side) a section's Vy taken from the other end, past
// brace 3 and the other brace, comes to the same; and the section's
// elastic check, which adds its stresses to those of M_z and of the shear
// in the plane, meets them at the corners where they meet in the chord.
// Brace 3 at 90° adds nothing along the chord.  The gap takes the N larger
// in magnitude and the shear of the section that uses more of the chord's
// shear resistance, which hold together in each section when the loads
// are in equilibrium and lie on the safe side when they are not.  The
// walls in the plane carry Vz, those across it Vy (the shear areas of
// Get_Gap_Shear_Areas): the section with the larger
// (Vz/A_v,z)² + (Vy/A_v,y)² governs, of a chord whose two areas are equal
// (a tube, a square box) the one with the larger V.
//   A K joint on a rectangular chord (Has_Gap_Shear_By_Faces) has each
// plane on a face of its own (φ = 90°): the walls beside a face carry the
// shear of its plane, that plane's part of V0 and its brace's shear, so
// that the two planes' shears stand each on its own walls, not their sum
// in the bisector on one pair of them:
//   [0]: Vz = Vy = V0l·cos(φ/2) + N1·sin θ1,  [1]: Vz = Vy = V0r·cos(φ/2) - N2·sin θ2
// (a square chord's two pairs of walls are alike: its sum in the bisector
// comes to the same use of the chord and stays).
//   A KT joint on a box chord (square or not) has braces 1 and 2 on one
// face and brace 3 on the side wall between the sections: the walls
// beside the face carry braces 1 and 2's shear and V0's part in their
// plane, the other walls V0's part across, which brace 3's shear changes
// from one side of it to the other:
//   [0]: Vz = V0l·cos(φ/2) + N1·sin θ1,  Vy = V0l·sin(φ/2)
//   [1]: Vz = V0r·cos(φ/2) - N2·sin θ2,  Vy = V0r·sin(φ/2)
// (in equilibrium, N1·sin θ1 + N2·sin θ2 = N3 at φ = 90°, the two Vz agree
// and the Vy differ by brace 3's N3).
struct SpatialGapSection {
  int planes;  // m
  double N[2], Vz[2], Vy[2], V[2];
  double N_gap, V_gap;
  double Vz_gap, Vy_gap;  // the parts of V_gap; of a K joint V_gap and 0
};
SpatialGapSection Calc_Spatial_Gap_Section(const JointGeometryRecord* g, const LoadCaseRow* load);
// Whether the gap section of the joint of g puts each plane's shear on its
// own walls: a spatial K joint on a rectangular chord, a spatial KT joint
// on a box chord.
bool Has_Gap_Shear_By_Faces(const JointGeometryRecord* g);
// The chord's shear areas (mm²) for a shear in the joint's plane (z: the
// walls of the depth h0, A·h0/(b0+h0) of a box) and across it (y, A·b0/
// (b0+h0)), the section values A_vz and A_vy of the chord's profile, of a
// library RHS turned by 90° the other way round.
struct GapShearAreas {
  double z, y;
};
GapShearAreas Get_Gap_Shear_Areas(const JointGeometryRecord* g);
// Of two values the one larger in magnitude (the first on a tie): the one
// formula of the gap's axial force and shear and of their lines.
double Larger_In_Magnitude(double a, double b);

// The section values of the chord that its sections' stresses take, formed
// once for a node: the area, the elastic moduli of the fibre a positive
// and a negative moment compresses about the axis the joint bends the
// chord about, and the one across the joint's plane; 0 where a section
// value is missing (its term then does not count; the data check refuses
// such a chord before any load combination).
//   A hollow or I-section chord bends about its strong axis: a positive
// moment compresses its top, the face under the braces, z_s from the
// centroid, a negative one its bottom, h - z_s from it, W = I_y/z_s or
// I_y/(h - z_s); the two differ where the flanges do (a welded I with a
// narrow top flange).  A channel chord carries its braces on its web and
// bends about the axis parallel to it: a positive moment compresses the
// web's back, e = -y_s from the centroid, a negative one the flange tips,
// b - e from it, W = I_z/e or I_z/(b - e).  W_z = I_z/(-y_s) of the walls
// across the joint's plane.
struct ChordModuli {
  double A, W_pos, W_neg, Wz;
  bool round;  // a tube: its two moments act as one
};

// The gap sections a joint's chord has: none, a plane K or KT joint's, a
// spatial joint's (the bisector's shear) or a DK joint's (both faces).
enum ChordGapKind { CHORD_GAP_NONE, CHORD_GAP_PLANE, CHORD_GAP_SPATIAL, CHORD_GAP_DK };

// The part of the node's statics that the joint's geometry and its chord
// alone decide: the braces' terms of D without their forces, the lever of
// the eccentricity moment and how it reaches the joint's plane, the gap's
// kind with the angles of its braces and their sines and cosines, the
// chord's moduli.  A proof forms it once for its geometry, which stays as
// it is over the combinations, and the node of every combination of it.
struct ChordNodeFrame {
  const JointGeometryRecord* whole;  // the joint's geometry, whose spatial gap section reads its shear areas
  int termCount;
  PrestressTerm term[JOINT_CHORD_BRACE_TERMS];  // each term's brace number, sign and cosine
  int termForce[JOINT_CHORD_BRACE_TERMS];       // the load row's brace force (0 to 2) each term takes
  int termBrace[JOINT_CHORD_BRACE_TERMS];       // the entered brace (0 to 2) each term is of
  NodeLevers levers;         // the lever, 0 where the joint puts no eccentricity moment on its chord
  double acrossLever;        // the lever of the moment across the joint's plane (0 none)
  double unit[JOINT_BRACES];  // of each entered brace in use its lever's unit (Get_Lever_Unit) where there is a lever, else 0
  int jumpTerms;             // the terms of D whose force F the moment takes: a box chord's spatial K joint one plane's
  double inShare, acrossShare;  // the jump F·lever·inShare in the joint's plane, F·acrossLever·acrossShare across
  double phi;                // φ of a tube's spatial joint, which its lines print; else 0
  int eccentricityOutside;   // Get_Eccentricity_Limit_Side where the moment is on, else 0
  int planes;                // the node's planes, inFactor, acrossFactor and phi
  double inFactor, acrossFactor, nodePhi;
  int gapKind;               // ChordGapKind
  bool kt;                   // the gap's sections pass a brace 3
  double gapPhi;             // φ of a spatial K or KT joint: the gap of its plane takes V0's part in it; else 0
  double angle[JOINT_BRACES], sine[JOINT_BRACES], cosine[JOINT_BRACES];  // of the entered braces the gap passes
  ChordModuli moduli;
};
void Form_Chord_Node_Frame(const JointRecord* joint, const JointGeometryRecord* whole, ChordNodeFrame* frame);
// The node of the load row of a frame's joint, as Form_Chord_Node forms it
// with the foot `foot` (the joint's parallelFoot).
void Form_Chord_Node_Of_Frame(const ChordNodeFrame* frame, const LoadCaseRow* load, int foot, ChordNodeRecord* node,
                              EccentricityMoment* m);

// Forms the node's statics of the load row on the chord of `joint` as the
// joint of geometry `whole` loads it (a partial computation's record
// takes the switch of the eccentricity moment and the chord): the terms of
// D of every brace of the whole joint, the ends with their shares of the
// eccentricity moment, and of a joint with a gap section the sections
// between the braces, their axial forces and shears as the gap's checks
// take them (Form_Gap_Force_Sections, Form_Gap_Shear; of a spatial joint
// Calc_Spatial_Gap_Section, of a DK joint the braces of both faces with
// their shears across the chord cancelling) and their moments from the
// end they are taken from, past each brace e·N_i·cos θ_i more (of
// parallel braces s·N_i·sin θ_i past the brace off the foot, nothing past
// the other, the foot on the crossing of entered brace joint->parallelFoot
// (1 or 2; 0: of the brace the rule of the forces names, the limit whose
// chord ends are the more stressed); a spatial joint's braces on a tube
// of both planes in its plane by cos(φ/2), those of the plane of braces 1
// and 2 of a KT joint across it by sin(φ/2); on a box chord each plane's
// braces about the axis along its own face, whole, with that plane's e).
// The eccentricity moment goes into *m.  The governing end
// (node->end): the more compressed end, or of two ends in tension the one
// with more tension, by the stress of the fibre its moments compress
// (tension positive): N/A - |M|/W - |Mz|/W_z, of a tube N/A - (M² +
// Mz²)^½/W.  W is
// the elastic modulus about the axis the joint bends the chord about, of
// the fibre M compresses: a hollow or I-section chord's top (I_y/z_s)
// under a positive moment, its bottom (I_y/(h - z_s)) under a negative
// one; a channel's web (I_z/e) under a positive one, its flange tips under
// a negative one.  W_z = I_z/(b/2) of the walls across the plane.  A term
// whose section value is missing does not count; the data check refuses
// such a chord before any load combination.
void Form_Chord_Node(const JointRecord* joint, const JointGeometryRecord* whole, const LoadCaseRow* load,
                     ChordNodeRecord* node, EccentricityMoment* m);

// Whether two nodes hold the same statics, bit for bit (the debug builds
// hold a kept node to one formed anew).
bool Same_Chord_Node(const ChordNodeRecord* a, const ChordNodeRecord* b);
// Of braces 1 and 2 standing parallel, the entered brace (1 or 2) on whose
// crossing of the chord's axis the node's foot stands; 0 of other braces.
int Get_Parallel_Foot(const ChordNodeRecord* node);
// The node of a row that a check reads: every such row has one.
const ChordNodeRecord* Get_Row_Chord_Node(const JointResultRecord* row);
// The node's index of its governing end (CHORD_LEFT_END on a tie).
int Get_Governing_End_Section(const ChordNodeRecord* node);
// The design forces of the chord, its governing end's forces: N0,Ed and
// M0,Ed with its share of the eccentricity moment.
ChordSectionForces Get_Chord_Design_Forces(const ChordNodeRecord* node);
// The chord's forces at the section of its largest compressive stress;
// *section gets its index (CHORD_LEFT_END ...).
ChordSectionForces Get_Chord_Stress_Section(const JointResultRecord* row, int* section);
// The section in tension whose fibres the chord's tension stretches most
// (N/A + |M|/W + |Mz|/W_z), where it is another than the stress section:
// into *forces and *section, true; false where there is none.
bool Get_Chord_Tension_Section(const JointResultRecord* row, ChordSectionForces* forces, int* section);
// Whether section s of the node is the governing end whose forces the
// design forces printed as N0,Ed and M0,Ed.
bool Is_Design_Forces_Section(const ChordNodeRecord* node, int s);
// The name of section s of the node as the print list names it:
// "Gurtende links", "Spalt neben Strebe 1", "Spalt zwischen Strebe 1 und 3
// (von links)", ...
const char* Get_Chord_Node_Section_Name(const ChordNodeRecord* node, int s);

// N_p,Ed and σ_p,Ed of EN 1993-1-8 1.5: the chord's largest compressive
// stress at the joint without the braces' components along it.  Without
// them the chord carries at every section the force of the end the
// components do not reach (N0l where D < 0 makes the right end the more
// compressed, N0r where D > 0 makes it the left; in equilibrium the other
// end comes to the same force by D) and the ends' moments.  Each end gives
// N_p of its own force: the left end N0l + max(D, 0), the right one
// N0r - min(D, 0); loads out of equilibrium give two, and the larger
// compression (the smaller force) holds, the left end's on a tie.
//   The eccentricity moment is the moment of the components: within the
// limits of EN 1993-1-8 5.1.5(5) (node->eccentricityOutside 0) the design
// of the joint may neglect it, and σ_p,Ed takes the ends' own moments;
// outside them it counts in the design of the joint, and σ_p,Ed takes each
// end's own moment with its share (share set where the end has one), the
// share across the plane of a spatial KT joint's braces 1 and 2 as well.
// The moment is the end's larger in magnitude ((M² + Mz²)^½ of the tube
// k_p is formed for), the governing end's on a tie.
struct ChordPrestress {
  double Np;         // N
  int from;          // the end N_p is formed of (CHORD_LEFT_END or CHORD_RIGHT_END)
  double N0;         // that end's own force
  bool components;   // N_p takes D off (right) or adds it (left) of N0
  double M, Mz;      // Nmm, the end's moment in the joint's plane and across it (0 without its share)
  int momentEnd;     // its end
  bool share;        // M and Mz hold the end's share of the eccentricity moment
  char named;        // the moment's name on σ_p,Ed's line without a share: 0 where it is the design
                     // forces' M0,Ed, 'l' or 'r' where it is M0l,Ed or M0r,Ed (Get_Row_Chord_Prestress)
};
ChordPrestress Get_Chord_Prestress(const ChordNodeRecord* node);
// Each end's N_p of the node with the components D: the left end's N0l +
// max(D, 0) into Np[0], the right end's N0r - min(D, 0) into Np[1].
void Get_Chord_Prestress_Ends(const ChordNodeRecord* node, double D, double Np[2]);

// The moment of section s as the node forms it, for its line: the end it
// is taken from (an end section its own), that end's own moment and its
// share of the eccentricity moment (±F·lever/2, of a spatial joint on a
// tube times cos(φ/2) in the joint's plane and sin(φ/2) across it; across
// a box chord the second plane's F·e/2 with its own e), and the terms
// lever·N_i·u_i (e·N_i·cos θ_i, of parallel braces s·N_i·sin θ_i, none of
// the brace the node's foot stands on) of the braces a section between
// them passes (in the entered numbering), each
// times the node's factor, in the joint's plane (across false) or across
// it (true).
struct GapMomentTerms {
  int end;                // CHORD_LEFT_END or CHORD_RIGHT_END
  bool across;
  double endM;            // the end's moment, own + share, as the node holds it (Nmm)
  double own;             // Nmm
  double F, lever, phi;   // N, mm (e, or s of parallel braces), degrees (0 of a plane joint)
  bool parallel;          // the braces stand parallel: the lever is s, the units sines
  int count;              // terms
  int brace[2];           // the braces passed, 1 to 3
  double sign[2];         // +1 added, -1 taken off
  double N[2], angle[2];  // N, degrees
  double unit[2];         // the units of their levers, cos θ or sin θ
  double factor;          // the node's inFactor or acrossFactor
  bool twoPlanes;         // the factor is 2·cos(φ/2): a spatial K joint's
};
GapMomentTerms Get_Gap_Moment_Terms(const ChordNodeRecord* node, int s, bool across);
// The moment the terms give: the end's moment + Σ sign·factor·lever·N·u
// (Nmm); the one formula of the inner sections' moments.
double Sum_Gap_Moment_Terms(const GapMomentTerms* t);
// The formula of the moment of section s in the joint's plane or across
// it, "M0l,Ed+H·e/2+e·N1,Ed·cos(θ1) = 20.00+200.00·0.0161/2+
// 0.0161·(-600.00)·cos(45.00°) = 19.77" (of an end "M0r,Ed-H·e/2 = ...";
// of parallel braces "M0r,Ed-M_e/2+s·N2,Ed·sin(θ2) = 5.00-33.60/2+
// 0.1400·240.00·sin(90.00°) = 21.80", M_e the jump as its line prints
// it), its numbers with the decimals that make the moment
// recompute as printed with the decimals of *result (kN, m, kNm), which it
// formats.  Nothing before or after it.
void Write_Section_Moment(OLIFile* file, const ChordNodeRecord* node, int s, bool across, FormulaNumber* result);
// The line of the moment of section s between the braces in the joint's
// plane ("M = M0l,Ed+H·e/2+e·N1,Ed·cos(θ1) = 20.00+200.00·0.0161/2+
// 0.0161·(-600.00)·cos(45.00°) = 19.77 kNm  (Spalt neben Strebe 1)") or
// across it (Mz; across a box chord the second plane's, "(Spalt neben
// Strebe 1, Ebene 2)"), the moment with two decimals.
void Print_Gap_Moment(OLIFile* file, const ChordNodeRecord* node, int s, bool across);

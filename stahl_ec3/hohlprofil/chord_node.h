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
// chord's axis: about the centroid of any chord section it has the moment
// e·N_i·cos θ_i, wherever along its axis it enters the chord.  Forces in N,
// moments in Nmm.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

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

// The eccentricity moment of a K or KT joint: the braces' forces meet in
// one point e off the chord's axis, where their resultant along the chord,
// H = -D (H > 0 points to the right end), acts.  Its moment H·e about the
// axis is a jump of the chord moment at the node; with equal stiffness on
// both sides (the joint knows no lengths) each side takes half, the left
// end +H·e/2 and the right end -H·e/2.  A spatial joint's planes stand at
// φ/2 to the joint's plane, in which the chord's moments act: of a K
// joint's two planes the parts in it add up to H·e·cos(φ/2) and those
// across cancel; the plane of braces 1 and 2 of a spatial KT joint leaves
// H·e·sin(φ/2) across it.  None (present false) for another joint type,
// no eccentricity, the moment switched off or braces without a resultant;
// e is set wherever the moment is on, also where H is 0 (the sections
// between the braces take it).  The one formula of every check that takes
// the moment and of its line.
struct EccentricityMoment {
  bool present;
  int count;  // the terms of D
  PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];  // those up to count set
  double H, e;  // N, mm
  double phi;   // φ of a spatial joint, degrees; 0 for a plane one
  double in_plane, across;  // the jump H·e·cos(φ/2) in the joint's plane and H·e·sin(φ/2) across it, Nmm
};
// The moment of the joint's braces as the joint of geometry `whole` puts
// them on its chord (a partial computation's record takes the switch).
EccentricityMoment Calc_Eccentricity_Moment(const JointRecord* joint, const JointGeometryRecord* whole,
                                            const LoadCaseRow* load);

// Whether the joint of geometry g has a gap section I-I between braces 1
// and 2: a K or KT joint whose braces do not overlap.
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
//   [0]: N = N0l + m·N1·cos θ1, Vz = V0l + m·N1·sin θ1·cos(φ/2), Vy = N1·sin θ1·sin(φ/2)
//   [1]: N = N0r + m·N2·cos θ2, Vz = V0r - m·N2·sin θ2·cos(φ/2), Vy = N2·sin θ2·sin(φ/2)
// (Vy of [1] by magnitude; 0 for K, whose two planes cancel it),
// V = (Vz² + Vy²)^1/2.  Brace 3 at 90° adds nothing along the chord.  The
// gap takes the N larger in magnitude and the shear of the section that
// uses more of the chord's shear resistance, which hold together in each
// section when the loads are in equilibrium and lie on the safe side when
// they are not.  The walls in the plane carry Vz, those across it Vy (the
// shear areas of Get_Gap_Shear_Areas): the section with the larger
// (Vz/A_v,z)² + (Vy/A_v,y)² governs, of a chord whose two areas are equal
// (a tube, a square box) the one with the larger V.
struct SpatialGapSection {
  int planes;  // m
  double N[2], Vz[2], Vy[2], V[2];
  double N_gap, V_gap;
  double Vz_gap, Vy_gap;  // the parts of V_gap; of a K joint V_gap and 0
};
SpatialGapSection Calc_Spatial_Gap_Section(const JointGeometryRecord* g, const LoadCaseRow* load);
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

// Forms the node's statics of the load row on the chord of `joint` as the
// joint of geometry `whole` loads it (a partial computation's record
// takes the switch of the eccentricity moment and the chord): the ends
// with their shares, and of a K or KT joint with a gap the sections
// between the braces, their axial forces and shears as the gap's checks
// form them (Calc_Gap_Force, Calc_Gap_Shear, Calc_Spatial_Gap_Section)
// and their moments from the end they are taken from, past each brace
// e·N_i·cos θ_i more (a spatial joint's braces of both planes in its plane
// by cos(φ/2), those of the plane of braces 1 and 2 of a KT joint across it
// by sin(φ/2)).  The eccentricity moment goes into *m.  Returns the
// governing end: 1 right, -1 left, 0 a tie (which takes the left end's
// forces): the more compressed end, or of two ends in tension the one with
// more tension, by the stress of the fibre its moments compress (tension
// positive): N/A - |M|/W - |Mz|/W_z, of a tube N/A - (M² + Mz²)^½/W.  W is
// the elastic modulus about the axis the joint bends the chord about, of
// the fibre M compresses: a hollow or I-section chord's top (I_y/z_s) under
// a positive moment, its bottom (I_y/(h - z_s)) under a negative one; a
// channel's web (I_z/e) under a positive one, its flange tips under a
// negative one.  W_z = I_z/(b/2) of the walls across the plane.  A term
// whose section value is missing does not count; the data check refuses
// such a chord before any load combination.
int Form_Chord_Node(const JointRecord* joint, const JointGeometryRecord* whole, const LoadCaseRow* load,
                    ChordNodeRecord* node, EccentricityMoment* m);

// The section of the node's stress or gap: a section s of a node the row
// holds, else (a row filled otherwise) the forces of its design forces.
// The chord's forces at the section of its largest compressive stress;
// *section gets its index (CHORD_LEFT_END ...), -1 for a row without node.
ChordSectionForces Get_Chord_Stress_Section(const JointResultRecord* row, int* section);
// The section in tension whose fibres the chord's tension stretches most
// (N/A + |M|/W + |Mz|/W_z), where it is another than the stress section:
// into *forces and *section, true; false where there is none.
bool Get_Chord_Tension_Section(const JointResultRecord* row, ChordSectionForces* forces, int* section);
// The governing end's own moment, without its share of the eccentricity
// moment (the row's M0,Ed where it has no node); *end gets 'l' or 'r' where
// the share makes it differ from M0,Ed, else 0.
double Get_Chord_Own_Moment(const JointResultRecord* row, char* end);
// Whether section s of the node is the governing end whose forces the
// design forces printed as N0,Ed and M0,Ed.
bool Is_Design_Forces_Section(const JointResultRecord* row, int s);
// The name of section s of the node as the print list names it:
// "Gurtende links", "Spalt neben Strebe 1", "Spalt zwischen Strebe 1 und 3
// (von links)", ...
const char* Get_Chord_Node_Section_Name(const ChordNodeRecord* node, int s);

// Design forces of one load combination and the folding of its results:
// the governing chord end, the brace forces the joint type uses, their
// components along the chord by the joint type, the gap section of K and
// KT joints and the eccentricity moment, their print line; the copy of design forces into a second joint record; the folding
// of failure modes into brace and total utilisations and the merging of
// partial computations into the reported row.
//
// Forces in N, moments in Nmm.  A utilisation below -0.1 marks a check
// that could not be determined; it wins over every number.
#pragma once

#include <cmath>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Fills result row load_case of the joint with the design forces of its
// load row and, with a print list at level 1 or more, prints them and the
// eccentricity moment.  Nothing for a frame corner or a row the joint
// does not have.
// The brace forces and moments are those the joint type takes
// (Get_Joint_Load_Values).
void Set_Load_Case_Design_Forces(JointRecord* joint, int load_case, OLIFile* file, int level);
// The same for a partial computation of the joint of geometry `whole`
// (one brace of a DY or DK joint as an X joint, one plane of a spatial
// joint, ...): it takes only the values that both its own type and the
// whole joint's take, so that a DY joint verified as an X joint takes no
// brace moments, which a DY joint does not take.  Its row holds no gap
// section: the whole joint's row has it, where its checks read it.
void Set_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, int load_case, OLIFile* file,
                            int level);
// The same, silently, taken from the row `formed` of the whole joint that
// Set_Load_Case_Design_Forces formed from the same load row with the same
// chord and the same switch of the eccentricity moment (a proof's case copy
// of a fixed geometry and its working joint): its governing end, N0,Ed and
// M0,Ed are the part's, and the part takes its brace forces of its own load
// row.  false, with nothing set, where `formed` was not formed from a load
// row or the part has no such row: the caller forms them.
bool Take_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, const JointResultRecord* formed,
                             int load_case);

// The eccentricity moment of a K or KT joint, from the statics of the
// node: the braces' forces meet in one point e off the chord's axis (e > 0
// beyond the centroid, away from the braces), where their resultant along
// the chord, H = -D (D of Get_Chord_Brace_Terms, the right end's force
// less the left end's; H > 0 points to the right end), acts.  Its moment
// H·e about the axis is a jump of the chord moment at the node; with equal
// stiffness on both sides (the joint knows no lengths) each side takes
// half, the left end +H·e/2 and the right end -H·e/2 (a positive moment
// compresses the face under the braces).  A spatial joint's planes stand
// at φ/2 to the joint's plane, in which the chord's moments act: of a K
// joint's two planes the parts in it add up to H·e·cos(φ/2) and those
// across cancel; the plane of braces 1 and 2 of a spatial KT joint leaves
// H·e·sin(φ/2) across it.  None (present false) for another joint type,
// no eccentricity, the moment switched off or braces without a resultant.
// The one formula of every check that takes the moment and of its line.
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
// The moments of the chord ends [0] left and [1] right with their shares
// of the eccentricity moment: in the joint's plane M0,l + H·e/2 and
// M0,r - H·e/2 (the jump in the plane), across it +/- its part there.
struct ChordEndMoments {
  double M[2], Mz[2];
};
ChordEndMoments Get_Chord_End_Moments(const LoadCaseRow* load, const EccentricityMoment* m);

// Whether the joint of geometry g has a gap section I-I between braces 1
// and 2: a K or KT joint whose braces do not overlap.  Its design forces
// form the section's forces, and the chord's cross-section checks it.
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
// The parts of the gap section's shear of a row, in the plane (z) and
// across it (y): those its design forces set, or of a row that holds the
// shear alone (field RESULT_GAP_V0_ED) that shear in the plane.
void Get_Gap_Shear_Parts(const JointResultRecord* row, double* Vz, double* Vy);
// The section's forces as the gap takes them, the one formula of the
// values and of their printed lines: of two values the one larger in
// magnitude (the first on a tie).
double Larger_In_Magnitude(double a, double b);

// The terms of D, the components along the chord of the forces N[0..2]
// of every brace the joint of g puts on its chord, each with the number
// its brace was entered with, its force as entered and the sign of the
// joint's drawing, by which the right chord end carries more than the
// left (N0,right = N0,left + D): braces 1 and 3 lean towards the left end, brace 2 towards the right one (T, Y, K, N, KT); an X joint
// stands its brace on both faces point-symmetric about the joint's centre,
// so that the two components cancel; a DY joint mirrors its brace about
// the chord axis, a DK joint its two braces, and a spatial T, Y or K joint
// repeats its braces in the second plane, each copy with the force and the
// lean of its brace; a spatial X joint is two X joints, a spatial KT joint
// a K joint with brace 3 in the other plane.  A frame corner has none.
// Braces exchanged for the check (N in their positions) come back as
// entered.  Returns the count, at most JOINT_CHORD_BRACE_TERMS.
int Get_Chord_Brace_Terms(const JointGeometryRecord* g, const double N[JOINT_BRACES],
                          PrestressTerm terms[JOINT_CHORD_BRACE_TERMS]);
// The terms of the whole joint of geometry `whole` with the brace forces
// of the load row into the row of a computation (chordBraceCount,
// chordBraceForce, chordBraceTerms), so that a computation that holds
// part of the joint's braces (a brace of an X, DY or DK joint, one
// plane of a spatial joint, brace 3 of a KT joint) leaves out every brace
// of the joint from the chord's prestress.
void Set_Chord_Brace_Terms(const JointGeometryRecord* whole, const LoadCaseRow* load, JointResultRecord* row);
// N_p,Ed of EN 1993-1-8 1.5: the row's N0,Ed without the components of
// the brace forces along the chord, D.  N0,Ed is the more compressed
// end's, so N_p,Ed is the force of the other end: N0,Ed - D when the right
// end governs, N0,Ed + D when the left one does (K-joint braces exchanged
// for the check mirror the joint).  A row not filled from its load row, or
// two ends equally stressed, takes N0,Ed - D as the joint's braces have it
// (the compression brace of a K joint as brace 1).  A row whose terms are
// set (chordBraceCount above 0) takes their D in place of the argument.
double Calc_Chord_Prestress(const JointRecord* joint, const JointResultRecord* row, double D);
// N_p,Ed of a family's check of the row, with the terms of D it left out
// for the prestress line (their count into *count), the braces as
// entered: the whole joint's terms when the row holds them, else those
// the joint's own braces and the row's brace forces give
// (Get_Chord_Brace_Terms).  Braces exchanged for the check turn D: the
// mirror's brace 3 leans the other way too.  A force below 10 N is
// returned as 0.
double Calc_Check_Chord_Prestress(const JointRecord* joint, const JointResultRecord* row,
                                  PrestressTerm terms[JOINT_CHORD_BRACE_TERMS], int* count);
// The "Bemessungsgrößen" paragraph of the row in the display unit (0 kN
// and kNm, 1 kN and kNcm, 2 N and Nm).
void Print_Design_Forces(const JointResultRecord* row, int unit, OLIFile* file);
// The same with the forces of the brace positions named by the numbers the
// geometry prints them with (exchanged braces keep their own).
void Print_Brace_Design_Forces(const JointGeometryRecord* geometry, const JointResultRecord* row,
                               int unit, OLIFile* file);
// Every row's design forces from one record into the other, the brace
// forces as far as the receiving joint has braces; nothing unless both
// hold the same positive number of result rows.
void Copy_Result_Design_Forces(const JointRecord* from, JointRecord* to);

// The five failure modes of braces 1 to brace_count into their U_i, and
// U_1 to U_n with the chord's checks into the total.
void Fold_Joint_Utilisations(int brace_count, JointResultRecord* row);
// The modes and U_i of braces 1 to brace_count, the chord's checks and the
// total of a partial computation into the reported row.
void Merge_Joint_Results_Max(int brace_count, const JointResultRecord* from,
                             JointResultRecord* into);
// Brace 1 of a partial computation (a brace computed alone) into brace
// position k (0 to 2) of the reported row, with the chord's checks and the
// total.
void Merge_Brace_Results_Max(const JointResultRecord* from, int k, JointResultRecord* into);
// The rule of every merge: a stored value of -0.1 or more takes the new
// value when that is larger, and the mark -1 when the new value is not
// determinable (below -0.1, not a number or infinite: a comparison alone
// would pass a NaN over as smaller than anything); a stored mark stays.
// Raised_Joint_Utilisation answers the stored value after the merge,
// Raise_Joint_Utilisation stores it.  Inline: every check of a combination
// folds its values with it.
inline double Raised_Joint_Utilisation(double stored, double value) {
  // Most values merged are numbers no larger than the stored one, which
  // then stays whatever it is, or numbers larger than a stored number,
  // which they replace (comparisons that a NaN fails).
  if (value >= -0.1 && value <= stored) return stored;
  if (stored >= -0.1 && value > stored && value <= DBL_MAX) return value;
  if (Is_Result_Not_Determinable(stored)) return stored;
  if (Is_Result_Not_Determinable(value)) return std::isfinite(value) ? value : RESULT_NOT_DETERMINABLE;
  return value > stored ? value : stored;
}
inline void Raise_Joint_Utilisation(double* stored, double value) {
  *stored = Raised_Joint_Utilisation(*stored, value);
}

// The factors from N and Nmm to the load table's display unit.
void Get_Display_Unit_Factors(int unit, double* force, double* moment);

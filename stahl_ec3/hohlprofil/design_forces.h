// Design forces of one load combination and the folding of its results:
// the row's chord forces from the node's statics (chord_node.h: the
// governing end, the gap section of K and KT joints, the eccentricity
// moment), the brace forces the joint type uses, the chord's prestress,
// their print lines; the copy of design forces into a second joint record;
// the folding of failure modes into brace and total utilisations and the
// merging of partial computations into the reported row.
//
// Forces in N, moments in Nmm.  A utilisation below -0.1 marks a check
// that could not be determined; it wins over every number.
#pragma once

#include <cmath>

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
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

// The parts of the gap section's shear of a row, in the plane (z) and
// across it (y): those its design forces set, or of a row that holds the
// shear alone (field RESULT_GAP_V0_ED) that shear in the plane.
void Get_Gap_Shear_Parts(const JointResultRecord* row, double* Vz, double* Vy);
// The terms of the whole joint of geometry `whole` with the brace forces
// of the load row into the row of a computation (chordBraceCount,
// chordBraceForce, chordBraceTerms), so that a computation that holds
// part of the joint's braces (a brace of an X, DY or DK joint, one
// plane of a spatial joint, brace 3 of a KT joint) leaves out every brace
// of the joint from the chord's prestress.
void Set_Chord_Brace_Terms(const JointGeometryRecord* whole, const LoadCaseRow* load, JointResultRecord* row);
// N_p,Ed of EN 1993-1-8 1.5: the row's N0,Ed without the components of
// the brace forces along the chord, D.  N0,Ed is the governing end's, so
// N_p,Ed is the force of the other end: N0,Ed - D when the right end
// governs, N0,Ed + D when the left one does (K-joint braces exchanged for
// the check mirror the joint).  A row whose design forces were not formed
// from its load row, or two ends equally stressed, takes N0,Ed - D as the
// joint's braces have it (the compression brace of a K joint as brace 1).
// A row whose terms are set (chordBraceCount above 0) takes their D in
// place of the argument.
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

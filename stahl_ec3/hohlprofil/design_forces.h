// Design forces of one load combination and the folding of its results:
// the row's node of the chord's statics (chord_node.h: the governing end,
// the sections between the braces, the eccentricity moment), the brace
// forces the joint type uses, their print lines; the copy of design
// forces into a second joint record; the folding of failure modes into
// brace and total utilisations and the merging of partial computations
// into the reported row.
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
// eccentricity moment.  A frame corner's row gets the node of its chord's
// ends alone; nothing for a row the joint does not have.
// The brace forces and moments are those the joint type takes
// (Get_Joint_Load_Values).
void Set_Load_Case_Design_Forces(JointRecord* joint, int load_case, OLIFile* file, int level);
// The same with the frame of the joint's node (Form_Chord_Node_Frame of the
// joint and its own geometry), formed once for the combinations of a
// proof, whose geometry stays as it is over them; null forms its own.
void Set_Load_Case_Design_Forces_Of_Frame(JointRecord* joint, const ChordNodeFrame* frame, int load_case,
                                          OLIFile* file, int level);
// The same for a partial computation of the joint of geometry `whole`
// (one brace of a DY or DK joint as an X joint, one plane of a spatial
// joint, ...): it takes only the values that both its own type and the
// whole joint's take, so that a DY joint verified as an X joint takes no
// brace moments, which a DY joint does not take.  Its node is the whole
// joint's.
void Set_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, int load_case, OLIFile* file,
                            int level);
// The same, silently, taken from the row `formed` of the whole joint that
// Set_Load_Case_Design_Forces formed from the same load row with the same
// chord and the same switch of the eccentricity moment (a proof's case copy
// of a fixed geometry and its working joint): its node is the part's, and
// the part takes its brace forces of its own load row.  false, with nothing set, where `formed` was not formed from a load
// row or the part has no such row: the caller forms them.
bool Take_Part_Design_Forces(JointRecord* part, const JointGeometryRecord* whole, const JointResultRecord* formed,
                             int load_case);

// The chord's forces that the "Bemessungsgrößen" paragraph prints:
// N0,Ed, M0,Ed and V0,Ed (N, Nmm).
struct ChordDesignForces {
  double N, M, V;
};
// Those of a row: its node's governing end, with its share of the
// eccentricity moment; no shear.
ChordDesignForces Get_Row_Design_Forces(const JointResultRecord* row);
// The "Bemessungsgrößen" paragraph of the chord's forces and the row's
// brace forces in the display unit (0 kN and kNm, 1 kN and kNcm, 2 N and
// Nm).
void Print_Design_Forces(const JointResultRecord* row, const ChordDesignForces* chord, int unit, OLIFile* file);
// The same of the row's own design forces, with the forces of the brace
// positions named by the numbers the geometry prints them with (exchanged
// braces keep their own).
void Print_Brace_Design_Forces(const JointGeometryRecord* geometry, const JointResultRecord* row,
                               int unit, OLIFile* file);
// Every row's design forces from one record into the other, the node
// with them, the brace forces as far as the receiving joint has braces;
// nothing unless both hold the same positive number of result rows.
void Copy_Result_Design_Forces(const JointRecord* from, JointRecord* to);

// The five failure modes of braces 1 to brace_count into their U_i, and
// U_1 to U_n with the chord's checks into the total.
void Fold_Joint_Utilisations(int brace_count, JointResultRecord* row);
// The modes and U_i of braces 1 to brace_count, the chord's checks and the
// total of a partial computation into the reported row.
void Merge_Joint_Results_Max(int brace_count, const JointResultRecord* from,
                             JointResultRecord* into);
// The same values of `from` put into `into` as they stand: a row set back
// to where a partial computation began.
void Copy_Joint_Results(int brace_count, const JointResultRecord* from, JointResultRecord* into);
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

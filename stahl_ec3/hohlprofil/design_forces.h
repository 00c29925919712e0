// Design forces of one load combination and the folding of its results:
// the governing chord end, the brace forces the joint type uses, the gap
// section of spatial K joints and the eccentricity moment, their print
// line; the copy of design forces into a second joint record; the folding
// of failure modes into brace and total utilisations and the merging of
// partial computations into the reported row.
//
// Forces in N, moments in Nmm.  A utilisation below -0.1 marks a check
// that could not be determined; it wins over every number.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Fills result row load_case of the joint with the design forces of its
// load row and, with a print list at level 1 or more, prints them and the
// eccentricity moment.  Nothing for a frame corner or a row the joint
// does not have.
void Set_Load_Case_Design_Forces(JointRecord* joint, int load_case, OLIFile* file, int level);
// N_p,Ed of EN 1993-1-8 1.5: the row's N0,Ed without the components of
// the brace forces along the chord, D = Σ ±N_i cos θ_i with the signs of
// the joint's drawing, by which the right chord end carries more than the
// left (N0,right = N0,left + D).  N0,Ed is the more compressed end's, so
// N_p,Ed is the force of the other end: N0,Ed - D when the right end
// governs, N0,Ed + D when the left one does (K-joint braces exchanged for
// the check mirror the joint).  A row not filled from its load row, or
// two ends equally stressed, takes N0,Ed - D as the joint's braces have
// it (the compression brace of a K joint as brace 1).  A row whose
// chordBraceForce is set takes that in place of D.
double Calc_Chord_Prestress(const JointRecord* joint, const JointResultRecord* row, double D);
// The terms of the D that the row's chordBraceForce stands for, so that
// the prestress line prints the forces it was formed from: braces 1 and
// 2 as entered, each with its mirror on the opposite face (factor 2).
// Returns their count, 2; 0 for a row whose chordBraceForce is not set.
int Get_Whole_Joint_Brace_Terms(const JointResultRecord* row, PrestressTerm terms[2]);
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
// value when that is larger or below -0.1; a stored mark stays.
// Inline: every check of a combination folds its values with it.
inline void Raise_Joint_Utilisation(double* stored, double value) {
  if (Is_Result_Not_Determinable(*stored)) return;
  if (value > *stored || Is_Result_Not_Determinable(value)) *stored = value;
}

// The factors from N and Nmm to the load table's display unit.
void Get_Display_Unit_Factors(int unit, double* force, double* moment);

// The load combinations of a joint: one row per combination with its name
// and the 13 design section forces that the members transmit, the table of
// rows that the joint record owns with its display unit, the table's block
// in the component data file, the zeroing of values that print as 0.00 and
// the "Schnittgrößen" block of the proof.
//
// Forces in N, moments in Nmm.  Display units (loadUnit): 0 kN and kNm,
// 1 kN and kNcm, 2 N and Nm, any other value none (factor 1).
#pragma once

#include <cstdio>

#include "jovlib/olipara.h"

struct JointRecord;

enum {
  LOAD_CASE_NAME_SIZE = 48,    // the field; names keep at most 40 characters
  LOAD_CASE_NAME_LENGTH = 40,
  LOAD_CASE_MAX_ROWS = 10000,  // what the loads page admits, and the reader
  LOAD_TABLE_VERSION = 2,      // the newest block: 2 where a name holds a '~', else 1
};

struct LoadCaseRow {
  char name[LOAD_CASE_NAME_SIZE];  // " " in a new row
  double N1, N2, N3;               // axial forces of the braces
  double Mip1, Vip1;               // brace 1 in the plane of the joint
  double Mop1, Vop1;               // brace 1 across that plane
  double N0l, M0l, V0l;            // chord, left end
  double N0r, M0r, V0r;            // chord, right end
};

// n zero-filled rows named " " (at least one), unit 0; the old rows are
// freed.  Nothing for null.  Running out of memory ends the process.
void Resize_Load_Table(JointRecord* joint, int n);
// The target's table as a copy of the source's, unit included.
void Copy_Load_Table(const JointRecord* from, JointRecord* to);

// The block: 0 written; 1 for a null argument or a failed write.  Names are
// written padded to 40 characters with every blank (and every other
// white-space byte) as '~'; when a name holds a '~', the block is version
// 2 and every name's '~' and '\\' are written with a '\\' before them, so
// that names come back exactly.
int Write_Load_Table(FILE* file, const JointRecord* joint);
// 0 read; 1 for a refused version, a count outside 1 to 10000 (refused
// before anything is allocated), a name over 40 characters, a value that
// is not a finite number or an item missing.  The rows read so far stay.
// Names come back with their blanks and without the padding.
int Read_Load_Table(FILE* file, JointRecord* joint);
// Set by Read_Load_Table when it refused a table of more than 10000
// combinations (the file is then not damaged but too big for the module);
// a reader that must tell this apart clears it first.
extern int Load_Count_Refused;

// 1 when any of the 13 values exceeds 0.001 in magnitude.
int Has_Load_Values(const LoadCaseRow* row);
// Whether a force in N (or, with moment set, a moment in Nmm) lies within
// the bounds the data file keeps: finite and at most 1e11 N or 1e14 Nmm by
// magnitude (stahl_ec3/ec3param_bounds.h).
int Is_Load_Within_Bounds(double value, int moment);
// Whether a force (N) or, with moment set, a moment (Nmm) shows below 0.01
// in the display unit: Zero_Small_Loads makes such a value 0.
int Is_Small_Load_Value(double value, int moment, int unit);
// The names of the display unit's force and moment: "kN" and "kNm", "kN"
// and "kNcm", "N" and "Nm"; "" for another unit.
void Get_Load_Unit_Names(int unit, const char** force, const char** moment);
// Every value that would show below 0.01 in the table's display unit
// becomes exactly 0.
void Zero_Small_Loads(JointRecord* joint);
// 1 when Zero_Small_Loads would change a value of the table.
int Has_Small_Loads(const JointRecord* joint);
// The "Schnittgrößen" block of the input echo: the symbol of the joint
// type's load convention when sketches are printed, the columns that carry
// a value, and the rows with loads as paragraphs (fewer than five rows) or
// as a table.  Nothing without a print list or without any row with loads.
void Print_Load_Table(const JointRecord* joint, OLIFile* file);

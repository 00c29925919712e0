// What the loads page's table and the section-force import of other
// components share: the page state of the last build and the placing of
// imported rows within the table's limit.
#pragma once

#include <string>
#include <vector>

#include "stahl_ec3/hohlprofil/edit_hohllasten.h"

enum {
  LOAD_TABLE_CUT_POINTS = 5,  // chord left, chord right, braces 1 to 3
};

struct LoadsPageState {
  int builtTable;  // slot of the last build's table, -1 for none
  int shownTable;  // slot the click handler works on, -1 for none
  int area, x, y;  // where the table stands (y already 70 below the page's y)
  int jointType;
  int spatial;
  int unit;        // the joint's loadUnit at the build
  int planeTYX;    // 1 for a T/Y or X joint whose spatial flag is clear
  // Per cut point: 0 for the chord ends, θ1, 180 - θ2 (K/N, KT, DK), θ3
  // (KT), else 0; degrees.
  double comparedAngles[LOAD_TABLE_CUT_POINTS];
};

extern LoadsPageState Loads_Page;

// The largest magnitude that the text import reads as a number at all, in
// the table's display unit: beyond it a value is taken for a misread line.
// Rows of numbers within it are then held to the data file's bounds.
constexpr double LOAD_TABLE_VALUE_MAX = 1e12;

// 1 when every value of the row, in the page's display unit, lies within
// the bounds of the data file once taken back into N and Nmm
// (Is_Load_Within_Bounds): no NaN or infinity either.
int Is_Load_Table_Row_In_Range(const LoadTableRow* row);
// 1 when every value of the row is at most 0.01 in magnitude.
int Is_Empty_Load_Table_Row(const LoadTableRow* row);
// Appends the row to the shown table; 0 when the table holds its 10000
// rows already.  Running out of memory ends the process.
int Append_Load_Table_Row(const LoadTableRow* row);
// The notice that count combinations were not taken, and why; the same
// as one line of the import protocol, followed there by a line for each
// combination not taken, when given, indented by two blanks ("Zeile N:
// TEXT" of the text file, "Kombination N: NAME", "Import Lk N: values").
// A protocol that the end of the program kept from being written is said
// in the notice.
void Report_Load_Rows_Left_Out(int count, const char* reason, const std::vector<std::string>* lines = nullptr);

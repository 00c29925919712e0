// The failure modes of a combination's result row by name: the results
// page lists them so, and the total of a combination that could not be
// determined names the mode that could not be.
#pragma once

#include <cstddef>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

struct ResultModeName {
  const char* label;  // of a brace's mode a format with the brace number
  int field;          // of a brace's mode the field of brace 1
};

enum { CHORD_MODE_COUNT = 4, BRACE_MODE_COUNT = 7 };
extern const ResultModeName Chord_Mode_Names[CHORD_MODE_COUNT];
extern const ResultModeName Brace_Mode_Names[BRACE_MODE_COUNT];

// The name of brace mode of brace k (0 to JOINT_BRACES - 1) of the joint,
// into text: the label of the mode, by what the joint's family checks
// under it (an I-section chord's web yields where other chords' faces
// fail).
void Name_Brace_Mode(const JointGeometryRecord* geometry, const ResultModeName* mode, int k, char* text,
                     size_t size);
// The name of the check of the whole joint (field RESULT_U_JOINT).
const char* Get_Joint_Mode_Name(const JointGeometryRecord* geometry);

// The braces whose modes a row holds: the joint's, at most JOINT_BRACES.
int Get_Result_Brace_Count(const JointGeometryRecord* geometry);

// The first mode of row that could not be determined (the chord's, then
// each brace's, then the joint's), named into text; false when there is
// none.
bool Name_Not_Determinable_Mode(const JointGeometryRecord* geometry, const JointResultRecord* row, char* text,
                                size_t size);

// The failure modes of a combination's result row by name.
#include "stahl_ec3/hohlprofil/result_modes.h"

#include <cassert>
#include <cstdio>

#include "host/cp850.h"

// Chord modes are searched first and in this order, so the first listed one that could not be
// determined is the one named.
const ResultModeName Chord_Mode_Names[CHORD_MODE_COUNT] = {
    {"Gurt: Schubversagen", RESULT_U_CHORD_SHEAR},
    {"Gurt: Querschnittsfließen"_cp, RESULT_U_CHORD},
    {"Gurt: Schweißnahtnachweis"_cp, RESULT_U_CHORD_WELD},
    {"Gurt: Querschnittsnachweis", RESULT_U_CHORD_SECTION},
};

// Each field is brace 1's, and brace k's value lies at field + k. The labels are formats taking
// the 1-based brace number.
const ResultModeName Brace_Mode_Names[BRACE_MODE_COUNT] = {
    {"Strebe %d: Flanschversagen", RESULT_U_CHORD_FACE},
    {"Strebe %d: Durchstanzen", RESULT_U_PUNCHING},
    {"Strebe %d: Strebenversagen", RESULT_U_BRACE},
    {"Strebe %d: Schubversagen", RESULT_U_SIDE_WALL},
    {"Strebe %d: Stegsteifen", RESULT_U_STIFFENERS},
    {"Strebe %d: Schweißnahtnachweis"_cp, RESULT_U_WELD},
    {"Strebe %d: Querschnittsnachweis", RESULT_U_SECTION},
};

void Name_Brace_Mode(const JointGeometryRecord* geometry, const ResultModeName* mode, int k, char* text,
                     size_t size) {
  assert(mode && size > 0);
  // An I-section chord has no face to fail: the field holds its web yielding.
  const bool web = mode->field == RESULT_U_CHORD_FACE && geometry->chordKind == MEMBER_IH;
  // Prints k + 1, so brace 0 reads "Strebe 1".
  std::snprintf(text, size, web ? "Strebe %d: Fließen des Gurtstegs"_cp : mode->label, k + 1);
}

const char* Get_Joint_Mode_Name(const JointGeometryRecord* geometry) {
  return geometry->spatial ? "räumlicher K-Knoten"_cp : "spezielle Anschlüsse"_cp;
}

int Get_Result_Brace_Count(const JointGeometryRecord* geometry) {
  const int n = geometry->braceCount;
  // Clamps to 0..JOINT_BRACES so the loops never read past the brace fields; a count of -1 gives 0
  // and no brace modes are searched.
  return n < 0 ? 0 : n > JOINT_BRACES ? int(JOINT_BRACES) : n;
}

bool Name_Not_Determinable_Mode(const JointGeometryRecord* geometry, const JointResultRecord* row, char* text,
                                size_t size) {
  assert(size > 0);
  for (const ResultModeName& m : Chord_Mode_Names) {
    if (!Is_Result_Not_Determinable(row->value[m.field])) continue;
    std::snprintf(text, size, "%s", m.label);
    return true;
  }
  // Brace is the outer loop, so all of brace 1's modes come before any of brace 2's.
  for (int k = 0; k < Get_Result_Brace_Count(geometry); ++k)
    for (const ResultModeName& m : Brace_Mode_Names) {
      if (!Is_Result_Not_Determinable(row->value[m.field + k])) continue;
      Name_Brace_Mode(geometry, &m, k, text, size);
      return true;
    }
  // The joint's own check is consulted last, only when no chord or brace mode was undeterminable.
  if (!Is_Result_Not_Determinable(row->value[RESULT_U_JOINT])) return false;
  std::snprintf(text, size, "%s", Get_Joint_Mode_Name(geometry));
  return true;
}

// The values of the checks on rectangular chords that the geometry alone
// decides (the chord's shear area, β, each brace's sizes and sine, b_eff
// and b_e,p, the 0.9 of the chord's resistances, and of a K or N joint with
// a gap each brace's resistances: the walls in shear, the brace's failure
// and the punching shear, and the chord face's, which takes k_n besides),
// kept by a proof run over its combinations.  A proof checks
// the same joint in every combination: without a print list these values
// are formed on the first case copy of a geometry and read by every later
// one with an equal geometry (case_geometry.h).  Values are formed when a
// check first asks for them, so a kept entry holds what that geometry's
// checks needed.
#pragma once

#include <cassert>

#include "stahl_ec3/hohlprofil/case_geometry.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/kept_answers.h"

enum {
  RHS_KEPT_ENTRIES = 4,
  // The kept numbers, by index.
  RHS_KEPT_AV = 0,
  RHS_KEPT_BETA = 1,
  RHS_KEPT_BEFF = 2,                            // + brace position
  RHS_KEPT_BEP = RHS_KEPT_BEFF + JOINT_BRACES,  // + brace position
  RHS_KEPT_CHORD_REDUCTION = RHS_KEPT_BEP + JOINT_BRACES,
  RHS_KEPT_SIDE_WALL,                                         // + brace position
  RHS_KEPT_BRACE_FAILURE = RHS_KEPT_SIDE_WALL + JOINT_BRACES,  // + brace position
  RHS_KEPT_PUNCHING = RHS_KEPT_BRACE_FAILURE + JOINT_BRACES,   // + brace position
  RHS_KEPT_CHORD_FACE = RHS_KEPT_PUNCHING + JOINT_BRACES,      // + brace position, at k_n
  RHS_KEPT_VALUES = RHS_KEPT_CHORD_FACE + JOINT_BRACES
};

struct RhsKeptValues {
  JointGeometryRecord geometry;  // the case copy's geometry they were formed on
  bool proofGeometry;            // taken from a fixed proof's case copy
  unsigned taken;                // the memo's count of geometries taken when it took this one
  unsigned formedValues;         // bit i: value[i] formed
  unsigned formedBraces;         // bit k: brace[k] formed
  double value[RHS_KEPT_VALUES];
  double key[RHS_KEPT_VALUES];   // of a value kept at a number besides the geometry: that number
  RhsBrace brace[JOINT_BRACES];
};

struct RhsValuesMemo {
  RhsKeptValues kept[RHS_KEPT_ENTRIES];
  int count;
  int next;        // the entry replaced next once all are taken
  unsigned taken;  // the geometries taken so far
};

// The entry of the memo for the check c (its joint's case copy geometry):
// the one kept for an equal geometry, else a fresh one that keeps this
// geometry.  Null when values cannot be kept: no memo, a print list (its
// lines come from forming the values), or a chord that is not plain (a
// reinforcement's face or walls would take part).
RhsKeptValues* Find_RHS_Kept_Values(RhsValuesMemo* memo, const RhsCheck* c);
// The witness of the case copy's geometry that the check c found its kept
// values for (case_geometry.h), for the range of validity's kept verdicts;
// none without kept values or off a fixed proof.
CaseGeometryWitness Get_RHS_Kept_Witness(const RhsCheck* c);

// Debug statistics: how often value i (RHS_KEPT_*) of the entries was
// read as kept instead of formed since the program started, so that a test
// can tell which value a combination took from an earlier one (none in the
// optimised builds, which count nothing).
int Count_RHS_Kept_Reads(int i);

#ifdef HP_DEBUG_CHECKS
void Note_RHS_Kept_Read(int i);
// The debug builds form a kept value anew beside it and hold the two to
// each other, bit for bit.
template <class Form>
void Assert_Kept_RHS_Value(const RhsKeptValues* kept, int i, Form form) {
  Note_RHS_Kept_Read(i);
  Start_Fresh_Computation();
  [[maybe_unused]] const double fresh = form();
  End_Fresh_Computation();
  assert(Same_Bits(fresh, kept->value[i]) && "a kept value of the RHS checks is not the joint's");
}
#endif

// Value i of the entry, formed by form() when the entry has not got it;
// form() alone without an entry, and inside a fresh computation (a kept
// value formed from others forms them anew as well).
template <class Form>
double Keep_RHS_Value(RhsKeptValues* kept, int i, Form form) {
  if (!kept || !Memos_Answer()) return form();
  const unsigned bit = 1u << i;
  if (!(kept->formedValues & bit)) {
    kept->value[i] = form();
    kept->formedValues |= bit;
    return kept->value[i];
  }
#ifdef HP_DEBUG_CHECKS
  Assert_Kept_RHS_Value(kept, i, form);
#endif
  return kept->value[i];
}

// The same of a value that takes a number besides the geometry, key (k_n
// of the chord face's resistance): kept with the key it was formed at, and
// formed anew at any other, bit for bit.  Apart from Keep_RHS_Value, whose
// values of the geometry alone need no key to compare.
template <class Form>
double Keep_RHS_Value_At(RhsKeptValues* kept, int i, double key, Form form) {
  if (!kept || !Memos_Answer()) return form();
  const unsigned bit = 1u << i;
  if (!(kept->formedValues & bit) || !Same_Bits(kept->key[i], key)) {
    kept->value[i] = form();
    kept->key[i] = key;
    kept->formedValues |= bit;
    return kept->value[i];
  }
#ifdef HP_DEBUG_CHECKS
  Assert_Kept_RHS_Value(kept, i, form);
#endif
  return kept->value[i];
}

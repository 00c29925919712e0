// Telling the geometries of a proof's case copies apart, for the values a
// proof keeps over its combinations (range-of-validity verdicts, the RHS
// family's widths and areas).  A case copy's geometry is the working
// joint's with what the partial computation of the moment changed: the
// joint type, the brace count, β, which brace stands in position 1 and so
// on.  Values formed on one such geometry serve every later case copy with
// an equal one.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Whether geometry g of the case copy joint equals the kept geometry, which
// was kept_proof when it was taken from a fixed proof's case copy
// (JointRecord::proofGeometry).  Two geometries of one fixed proof hold the
// same members and chord, so there the bytes around the members and the
// chord are compared, the members by their positions, and the chords only
// where the families compute the chord's plastic values in place; any
// other geometry is compared byte for byte.
bool Same_Case_Geometry(const JointRecord* joint, const JointGeometryRecord* kept, bool kept_proof,
                        const JointGeometryRecord* g);

// A kept geometry that the case copy's geometry was just found equal to,
// named by its keeper (a memo) and the count of geometries the keeper had
// taken when it took this one, which names no other geometry of it.  A
// second memo whose own kept geometry was found equal to the same
// witness's holds the case copy's geometry as well, for as long as the
// keeper keeps it: a check compares the case copy's geometry once for all
// its memos.  Given only for geometries kept from a fixed proof's case
// copies, which are all compared alike (Same_Case_Geometry).
struct CaseGeometryWitness {
  const void* keeper;  // null: no witness
  unsigned taken;
};

// Whether a is a witness and b the same one.
inline bool Same_Witness(const CaseGeometryWitness& a, const CaseGeometryWitness& b) {
  return a.keeper && a.keeper == b.keeper && a.taken == b.taken;
}

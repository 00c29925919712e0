// Finding the RHS family's kept values of a case copy's geometry.
#include "stahl_ec3/hohlprofil/rhs_kept_values.h"

#include <cassert>
#include <cstring>

#include "stahl_ec3/hohlprofil/case_geometry.h"

static_assert(RHS_KEPT_VALUES <= 32, "one bit per kept value");

static int Kept_Reads[RHS_KEPT_VALUES];  // debug statistics

int Count_RHS_Kept_Reads(int i) {
  assert(i >= 0 && i < RHS_KEPT_VALUES);
  return Kept_Reads[i];
}

#ifdef HP_DEBUG_CHECKS
void Note_RHS_Kept_Read(int i) {
  assert(i >= 0 && i < RHS_KEPT_VALUES);
  ++Kept_Reads[i];
}
#endif

RhsKeptValues* Find_RHS_Kept_Values(RhsValuesMemo* memo, const RhsCheck* c) {
  assert(c && c->joint && c->geometry);
  if (!memo || c->file || !c->plain || !Memos_Answer()) return nullptr;
  const JointRecord* joint = c->joint;
  for (int e = 0; e < memo->count; ++e) {
    RhsKeptValues* kept = &memo->kept[e];
    if (Same_Case_Geometry(joint, &kept->geometry, kept->proofGeometry, c->geometry)) return kept;
  }
  const int slot = memo->count < RHS_KEPT_ENTRIES ? memo->count : memo->next;
  if (memo->count < RHS_KEPT_ENTRIES)
    ++memo->count;
  else
    memo->next = (memo->next + 1) % RHS_KEPT_ENTRIES;
  RhsKeptValues* kept = &memo->kept[slot];
  std::memcpy(&kept->geometry, c->geometry, sizeof kept->geometry);
  kept->proofGeometry = joint->proofGeometry != 0;
  kept->taken = ++memo->taken;
  kept->formedValues = kept->formedBraces = 0;
  return kept;
}

CaseGeometryWitness Get_RHS_Kept_Witness(const RhsCheck* c) {
  assert(c && c->joint);
  const RhsKeptValues* kept = c->kept;
  if (!kept || !kept->proofGeometry || !c->joint->proofGeometry) return CaseGeometryWitness{};
  return CaseGeometryWitness{c->joint->rhsValuesMemo, kept->taken};
}

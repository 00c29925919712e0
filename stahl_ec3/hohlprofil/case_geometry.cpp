// Telling the geometries of a proof's case copies apart: the fields the
// partial computations change first, then the bytes around the members.
#include "stahl_ec3/hohlprofil/case_geometry.h"

#include <cstddef>
#include <cstring>

#include "stahl_ec3/hohlprofil/joint_case_copy.h"

// Two case copies of one fixed proof hold the same members and chord but
// for the members' positions and the chord's plastic values (JointRecord's
// proofGeometry): their geometries are equal when the bytes around the
// members and the chord are, the same members stand in the same positions
// and, where the families compute the chord's plastic values, the chords
// are equal too.
static bool Same_Proof_Geometry(const JointRecord* joint, const JointGeometryRecord* a,
                                const JointGeometryRecord* b) {
  const size_t head = offsetof(JointGeometryRecord, braces), tail = offsetof(JointGeometryRecord, chordTurned);
  const char* x = reinterpret_cast<const char*>(a);
  const char* y = reinterpret_cast<const char*>(b);
  if (a->chordKind != b->chordKind || std::memcmp(x, y, head) != 0 ||
      std::memcmp(x + tail, y + tail, sizeof *a - tail) != 0)
    return false;
  for (int k = 0; k < JOINT_BRACES; ++k)
    if (a->braces[k].position != b->braces[k].position) return false;
  return !Case_Chord_Recomputed(joint) || std::memcmp(&a->chord, &b->chord, sizeof a->chord) == 0;
}

bool Same_Case_Geometry(const JointRecord* joint, const JointGeometryRecord* kept, bool kept_proof,
                        const JointGeometryRecord* g) {
  // The fields the partial computations change tell most geometries apart
  // before their bytes.
  if (!(kept->jointType == g->jointType && kept->braceCount == g->braceCount && kept->spatial == g->spatial &&
        kept->beta == g->beta))
    return false;
  if (kept_proof && joint->proofGeometry) return Same_Proof_Geometry(joint, kept, g);
  return std::memcmp(kept, g, sizeof *g) == 0;
}

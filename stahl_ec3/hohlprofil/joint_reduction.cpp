// The 0.9 of high-strength steel: which yield strengths bring it on the
// resistances of a brace and of the chord.
#include "stahl_ec3/hohlprofil/joint_reduction.h"

#include <cassert>
#include <cmath>

#include "host/cp850.h"
#include "jovlib/olifmt.h"

static const double HIGH_STRENGTH_FACTOR = 0.9;

static bool Is_High_Strength(double fy) { return fy > JOINT_REDUCED_STRENGTH; }

double Get_Joint_Reduction(double fy0, double fyi) {
  return Is_High_Strength(std::fmax(fy0, fyi)) ? HIGH_STRENGTH_FACTOR : 1.0;
}

double Get_Chord_Reduction(const JointGeometryRecord* g, double fy0, char* symbol, size_t size) {
  assert(g && (symbol || size == 0));
  if (symbol && size > 0) *symbol = '\0';
  int member = -1;  // 0 the chord, k + 1 brace position k
  if (Is_High_Strength(fy0)) {
    member = 0;
  } else {
    const int braces = g->braceCount < 0 ? 0 : g->braceCount > JOINT_BRACES ? JOINT_BRACES : g->braceCount;
    for (int k = 0; k < braces && member < 0; ++k)
      if (Is_High_Strength(g->braces[k].profile.material.fy)) member = k + 1;
  }
  if (member < 0) return 1.0;
  if (symbol && size > 0)
    Format_OLI_Text(symbol, size, "f╬\\y%d╬r"_cp, member ? Get_Printed_Brace_Number(g, member - 1) : 0);
  return HIGH_STRENGTH_FACTOR;
}

// The 0.9 of high-strength steel: the name of the yield strength that
// brings it on a chord resistance.
#include "stahl_ec3/hohlprofil/joint_reduction.h"

#include <cassert>

#include "host/cp850.h"
#include "jovlib/olifmt.h"

void Name_Chord_Reduction(const JointGeometryRecord* g, double fy0, char* symbol, size_t size) {
  assert(g && symbol && size > 0);
  *symbol = '\0';
  if (fy0 > JOINT_REDUCED_STRENGTH) {
    // A frame corner's two legs are one section, whose strength prints
    // without the chord's index.
    Format_OLI_Text(symbol, size, "%s", g->jointType == JOINT_RE ? "f╬\\y╬r"_cp : "f╬\\y0╬r"_cp);
    return;
  }
  for (int k = 0, n = Get_Braces_In_Use(g); k < n; ++k) {
    if (!(g->braces[k].profile.material.fy > JOINT_REDUCED_STRENGTH)) continue;
    Format_OLI_Text(symbol, size, "f╬\\y%d╬r"_cp, Get_Printed_Brace_Number(g, k));
    return;
  }
}

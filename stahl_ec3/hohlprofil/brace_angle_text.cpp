// The angle a brace was typed at beside the angle the proof takes, as
// texts with as many decimals as tell them apart.
#include "stahl_ec3/hohlprofil/brace_angle_text.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_check.h"

void Format_Angle_Pair(double given, double used, char* a, char* b, size_t size, int first) {
  assert(a && b && size > 0);
  for (int decimals = first; decimals <= 9; ++decimals) {
    std::snprintf(a, size, "%.*lf", decimals, given);
    std::snprintf(b, size, "%.*lf", decimals, used);
    if (std::strcmp(a, b) != 0) break;
  }
}

double Get_Typed_Brace_Angle(const JointGeometryRecord* g, int k) {
  assert(g && k >= 0 && k < JOINT_BRACES);
  if (Is_Spatial_Right_Angle_Brace(g, k) && (g->taken.braceAngles >> k & 1)) return g->taken.braceAngle[k];
  return Get_Given_Brace_Angle(&g->braces[k]);
}

int Format_Typed_Brace_Angle(const JointGeometryRecord* g, int k, char* taken, char* typed, size_t size,
                             int decimals) {
  assert(g && k >= 0 && k < JOINT_BRACES && taken && typed && size > 0);
  taken[0] = typed[0] = '\0';
  const double given = Get_Typed_Brace_Angle(g, k), used = Get_Checked_Brace_Angle(g, k);
  // The data check says the change where it exceeds this (its line of the
  // angle taken in place of the one given).
  if (!(std::fabs(used - given) > 1e-9)) return 0;
  Format_Angle_Pair(given, used, typed, taken, size, decimals);
  return 1;
}

// The reinforced-concrete section of the analysis and design tests.
#pragma once

#include <cstring>

#include "xmasque_fixture.h"
#include "zarnextr/xmasque_rc.h"

// B25 (fc 17500 kN/m², parabola to -2, limit -3.5) 0.3 wide from z 0 to
// 0.5, centroid (0, 0.25), A 0.15; four bars of BSt 500 SA (E 200000 kN/m²
// per mille, fy 500000, limit 25) of 0.0005 m² at (-0.1, 0.05), (0.1, 0.05),
// (-0.1, 0.45), (0.1, 0.45), in this order after the four corners (-0.15,
// 0), (0.15, 0), (0.15, 0.5), (-0.15, 0.5).  designable: the bars take the
// reinforcement factor.
inline XMasque* New_RC_Rectangle(bool designable = false) {
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {0, 0, 0.5, 0.5};
  const double by[4] = {-0.1, 0.1, -0.1, 0.1}, bz[4] = {0.05, 0.05, 0.45, 0.45};
  const double ba[4] = {0.0005, 0.0005, 0.0005, 0.0005};
  XMasque* m = Build_RC_XMasque(1, 4, y, z, 4, by, bz, ba, Find_Builtin_Material("B25"),
                                Find_Builtin_Material("BSt 500 SA"));
  if (m && designable) {
    const XMasqueGroupFactors f = {1, 0, 1.0};
    for (int i = 1; i < Count_XMasque_Groups(m); ++i)
      Swap_XMasque_Group_Factors(nullptr, Get_XMasque_Group(m, i), &f);
  }
  return m;
}

// A zeroed record the test owns (it is large).
struct RecordHolder {
  XMasqueStateRecord* r = new XMasqueStateRecord();
  ~RecordHolder() { delete r; }
};

// Which values of a load row each joint type takes.
#include "stahl_ec3/hohlprofil/joint_load_values.h"

#include <cassert>

int Get_Joint_Load_Values(const JointGeometryRecord* g) {
  assert(g);
  const int type = g->jointType;
  switch (type) {
    case JOINT_TY: return JOINT_LOAD_N1 | (g->spatial ? 0 : JOINT_LOAD_BRACE1_BENDING);
    case JOINT_X: return JOINT_LOAD_N1 | (g->spatial ? JOINT_LOAD_N2 : JOINT_LOAD_BRACE1_BENDING);
    case JOINT_KN: case JOINT_DK: return JOINT_LOAD_N1 | JOINT_LOAD_N2;
    case JOINT_KT: return JOINT_LOAD_N1 | JOINT_LOAD_N2 | JOINT_LOAD_N3;
    case JOINT_DY: return JOINT_LOAD_N1;
    default: return 0;  // the frame corner takes its chord ends alone
  }
}

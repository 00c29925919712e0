// Which values of a load row each joint type takes: the one answer that
// the design forces, the brace welds and cross-sections, the load table of
// the print list and the loads page ask.
//
// A row keeps every value it was given (the data file writes back what it
// read, and a joint changed back to a type that takes a value finds it
// again); a value the joint type does not take counts nowhere and is shown
// nowhere.
#pragma once

#include "stahl_ec3/hohlprofil/hohlprofil.h"

enum JointLoadValue {
  JOINT_LOAD_N1 = 1,
  JOINT_LOAD_N2 = 2,
  JOINT_LOAD_N3 = 4,
  JOINT_LOAD_BRACE1_BENDING = 8,  // Mip,1, Vip,1, Mop,1 and Vop,1
};

// The values of a brace the joint of g takes, as a set of JointLoadValue
// bits (the six chord values every joint takes): N1 every type but the
// frame corner; N2 K, N and DK joints and spatial X and K joints; N2 and
// N3 KT joints; the moments and shears of brace 1 only plane T, Y and X
// joints.  A DY or DK joint, verified through X joints, takes no brace
// moments; nor does a K joint, a spatial joint or a frame corner.  Inline:
// the design forces of every computation of a combination ask it.
inline int Get_Joint_Load_Values(const JointGeometryRecord* g) {
  switch (g->jointType) {
    case JOINT_TY: return JOINT_LOAD_N1 | (g->spatial ? 0 : JOINT_LOAD_BRACE1_BENDING);
    case JOINT_X: return JOINT_LOAD_N1 | (g->spatial ? JOINT_LOAD_N2 : JOINT_LOAD_BRACE1_BENDING);
    case JOINT_KN: case JOINT_DK: return JOINT_LOAD_N1 | JOINT_LOAD_N2;
    case JOINT_KT: return JOINT_LOAD_N1 | JOINT_LOAD_N2 | JOINT_LOAD_N3;
    case JOINT_DY: return JOINT_LOAD_N1;
    default: return 0;  // the frame corner takes its chord ends alone
  }
}

// Whether the joint of g takes the moments and shears of brace 1.
inline bool Takes_Brace_Bending(const JointGeometryRecord* g) {
  return (Get_Joint_Load_Values(g) & JOINT_LOAD_BRACE1_BENDING) != 0;
}

// One load combination of the joint: its name and the 13 design section
// forces that the members transmit (forces in N, moments in Nmm).
#pragma once

enum {
  LOAD_CASE_NAME_SIZE = 48,    // the field; names keep at most 40 characters
  LOAD_CASE_NAME_LENGTH = 40,
  LOAD_CASE_MAX_ROWS = 10000,  // what the loads page admits
};

struct LoadCaseRow {
  char name[LOAD_CASE_NAME_SIZE];  // " " in a new row
  double N1, N2, N3;               // axial forces of the braces
  double Mip1, Vip1;               // brace 1 in the plane of the joint
  double Mop1, Vop1;               // brace 1 across that plane
  double N0l, M0l, V0l;            // chord, left end
  double N0r, M0r, V0r;            // chord, right end
};

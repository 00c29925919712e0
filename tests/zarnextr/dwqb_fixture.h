// Shared fixture of the thin-walled model tests: every test starts and ends
// with an emptied model and no result tree, and builds lines through the
// model's own interface.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_analysis.h"

class ThinWalled : public ::testing::Test {
 protected:
  void SetUp() override { Reset_DWQB(); }
  void TearDown() override { Reset_DWQB(); }
};

// A line between two new nodes; ids 1, 2 for the nodes and 1 for the line
// unless given.
inline DWQBLine* Add_Test_Line(double ya, double za, double ye, double ze, double ta, double te,
                               double rise = 0.0, int first_id = 1) {
  Add_DWQB_Node(first_id, ya, za);
  Add_DWQB_Node(first_id + 1, ye, ze);
  DWQBLineParams p = {};
  p.ta = ta;
  p.te = te;
  p.rise = rise;
  return Add_DWQB_Line(first_id, 0, first_id, first_id + 1, &p);
}

// A section from tables of nodes and of lines of constant thickness.
struct DWQBTestNode {
  int id;
  double y, z;
};
struct DWQBTestLine {
  int id, start, end;
  double t = 0.5;
};
inline void Build_Test_Section(const std::vector<DWQBTestNode>& nodes,
                               const std::vector<DWQBTestLine>& lines) {
  for (const DWQBTestNode& n : nodes) Add_DWQB_Node(n.id, n.y, n.z);
  for (const DWQBTestLine& l : lines) Add_DWQB_Line_Const(l.id, l.start, l.end, l.t);
}

// I-section: flanges 10 x 1 at z = ±10 split at the web (lines 1 to 4 from
// the tips at y = -5 and the web), web t = 0.5 from the bottom to the top
// (line 5).
inline void Build_Test_I() {
  Build_Test_Section({{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, -10}, {5, 0, -10}, {6, 5, -10}},
                     {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 4, 5, 1.0}, {4, 5, 6, 1.0}, {5, 5, 2, 0.5}});
}

// Plate (0,0)-(10,0), t 1 (line 1), with a bare line (10,0)-(10,5), t 0.5
// (line 2, type 1).
inline void Build_Test_Plate_With_Bare_Line() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 10, 5);
  Add_DWQB_Line_Const(1, 1, 2, 1.0);
  DWQBLineParams p = {};
  p.ta = p.te = 0.5;
  Add_DWQB_Line(2, 1, 2, 3, &p);
}

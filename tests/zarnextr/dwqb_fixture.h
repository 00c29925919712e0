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

// Topology of thin-walled sections: the lines at a node linked by angle,
// connected parts, faces classed as closed cells or outer boundaries with
// Euler's relation, the cell buffer and the walks over the cells of a part,
// chain codes, and the rings of the plain cell search.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dwqb_fixture.h"
#include "testutil.h"
#include "zarnextr/dwqb_topology.h"

namespace {

using Node = DWQBTestNode;
using Line = DWQBTestLine;

const std::vector<Node> box_nodes = {{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}};
const std::vector<Line> box_lines = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}};
// Two cells side by side, the wall 2-5 shared.
const std::vector<Node> two_box_nodes = {{1, 0, 0},   {2, 10, 0}, {3, 20, 0},
                                         {4, 20, 10}, {5, 10, 10}, {6, 0, 10}};
const std::vector<Line> two_box_lines = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5},
                                         {5, 5, 6}, {6, 6, 1}, {7, 2, 5}};

// The faces found: (representative, begun-on bits) -> class bits.
std::map<std::pair<int, uint32_t>, uint32_t> Faces() {
  std::map<std::pair<int, uint32_t>, uint32_t> faces;
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next) {
    for (auto side : {std::make_pair(l->side1_face, l->side1_flags),
                      std::make_pair(l->side2_face, l->side2_flags)}) {
      EXPECT_NE(side.first, nullptr) << "line " << l->id;
      if (!side.first) continue;
      faces[{side.first->id, side.second & DWQB_FACE_BEGUN}] |=
          side.second & (DWQB_FACE_CELL | DWQB_FACE_OUTER);
    }
  }
  return faces;
}

int Count_Parts() {
  std::set<const DWQBLine*> heads;
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next) heads.insert(l->part);
  return int(heads.size());
}

using Topology = ThinWalled;

TEST_F(Topology, FacesAndPartsSatisfyEulersRelation) {
  struct Case {
    const char* what;
    std::vector<Node> nodes;
    std::vector<Line> lines;
    int parts, cells, outer;
  };
  const std::vector<Case> cases = {
      // One face travelled on both sides: 2 + 0 - 1 = 1 part.
      {"open line", {{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2}}, 1, 0, 1},
      {"box", box_nodes, box_lines, 1, 1, 1},           // 4 + 1 - 4 = 1
      {"two boxes", two_box_nodes, two_box_lines, 1, 2, 1},  // 6 + 2 - 7 = 1
      {"two separate lines", {{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}},
       {{1, 1, 2}, {2, 3, 4}}, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_DWQB();
    Build_Test_Section(c.nodes, c.lines);
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Count_Parts(), c.parts);
    int cells = 0, outer = 0;
    for (const auto& face : Faces()) {
      EXPECT_TRUE(face.second == DWQB_FACE_CELL || face.second == DWQB_FACE_OUTER);
      cells += face.second == DWQB_FACE_CELL;
      outer += face.second == DWQB_FACE_OUTER;
    }
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(outer, c.outer);
  }
}

TEST_F(Topology, TheCellOfABoxLiesLeftOfItsCounterClockwiseLines) {
  Build_Test_Section(box_nodes, box_lines);
  _Winged_Edge_Structure();
  for (const DWQBLine* l = DWQB_Model.line_head; l; l = l->next) {
    EXPECT_EQ(l->side1_flags & (DWQB_FACE_CELL | DWQB_FACE_OUTER), DWQB_FACE_CELL) << l->id;
    EXPECT_EQ(l->side2_flags & (DWQB_FACE_CELL | DWQB_FACE_OUTER), DWQB_FACE_OUTER) << l->id;
    EXPECT_EQ(l->side1_face, DWQB_Model.line_head);
    EXPECT_EQ(l->part, DWQB_Model.line_head);
  }
  // The first line's side-1 walk began the cell: its flags as it started.
  EXPECT_EQ(DWQB_Model.line_head->side1_flags, DWQB_WALK_SIDE_1 | DWQB_FACE_CELL);
}

TEST_F(Topology, LinesAtANodeAreLinkedInAscendingAngle) {
  // Around the centre: line 1 leaves at 0°, line 3 at 90°, line 2 arrives
  // from (-5, -5) and so points back at 225°, and line 4 is an arc.
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, -5, -5);
  Add_DWQB_Node(4, 0, 10);
  Add_DWQB_Node(5, -10, 0);
  Add_DWQB_Line_Const(1, 1, 2, 0.5);
  Add_DWQB_Line_Const(2, 3, 1, 0.5);
  Add_DWQB_Line_Const(3, 1, 4, 0.5);
  // A half circle from the centre to (-10, 0) bulging downwards: its chord
  // runs at 180° and its tangent leaves at 180° + 90° = 270°.
  DWQBLineParams arc = {0.5, 0.5, 5.0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(4, 0, 1, 5, &arc);
  _Winged_Edge_Structure();
  // Order around the centre: 1 (0°), 3 (90°), 2 (225°), 4 (270°).
  const DWQBLine* l1 = Find_DWQB_Line(1);
  const DWQBLine* l2 = Find_DWQB_Line(2);
  const DWQBLine* l3 = Find_DWQB_Line(3);
  const DWQBLine* l4 = Find_DWQB_Line(4);
  EXPECT_EQ(l1->start_prev, l4);
  EXPECT_EQ(l1->start_next, l3);
  EXPECT_EQ(l3->start_prev, l1);
  EXPECT_EQ(l3->start_next, l2);
  EXPECT_EQ(l2->end_prev, l3);  // line 2 ends at the centre
  EXPECT_EQ(l2->end_next, l4);
  EXPECT_EQ(l4->start_prev, l2);
  EXPECT_EQ(l4->start_next, l1);
  // Free ends have no neighbours.
  EXPECT_EQ(l1->end_prev, nullptr);
  EXPECT_EQ(l2->start_next, nullptr);
}

TEST_F(Topology, OnlyTheFirstHundredLinesAtANodeAreLinked) {
  // 101 spokes from a hub: the last one in the list stays without links
  // there and is walked like a free end; the star stays one open part.
  Add_DWQB_Node(0, 0.0, 0.0);
  for (int i = 1; i <= 101; ++i) {
    double a = 2.0 * M_PI * i / 101.0;
    Add_DWQB_Node(i, 10.0 * std::cos(a), 10.0 * std::sin(a));
    Add_DWQB_Line_Const(i, 0, i, 0.1);
  }
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const DWQBLine* last = Find_DWQB_Line(101);
  EXPECT_EQ(last->start_prev, nullptr);
  EXPECT_EQ(last->start_next, nullptr);
  // Spokes 1 and 100 close the circle of the linked ones.
  EXPECT_EQ(Find_DWQB_Line(1)->start_prev, Find_DWQB_Line(100));
  EXPECT_EQ(Find_DWQB_Line(100)->start_next, Find_DWQB_Line(1));
  EXPECT_EQ(Count_Parts(), 1);
}

TEST_F(Topology, CrossingLinesWithoutANodeBreakEulersRelation) {
  // The two diagonals of a box cross without a node: the drawing is no
  // planar graph.  Walked by angle it has one face of positive area (the
  // box's inside, travelled with both diagonals on both sides) and the
  // outer boundary: 4 + 1 - 6 = -1, not the one part.
  std::vector<Line> lines = box_lines;
  lines.push_back({5, 1, 3});
  lines.push_back({6, 2, 4});
  Build_Test_Section(box_nodes, lines);
  testing::internal::CaptureStdout();
  _Winged_Edge_Structure();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = "
            "4 + 1 - 6 - 1 = -2 != 0\n");
}

// ---------------------------------------------------------------------------
// Cell buffer and cell walks

class CellBuffer : public ThinWalled {
 protected:
  void SetUp() override {
    ThinWalled::SetUp();
    DWQB_Cell_Buffer.count = 0;
  }
};

TEST_F(CellBuffer, GrowsByElevenCellsFromEmpty) {
  // The buffer keeps its allocation for the run: a fresh process shows its
  // growth from empty.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        DWQBLine line = {};
        for (int i = 0; i < 11; ++i) REALLOC_DWQB_CELLS_BUFFER(&line, 0);
        std::fprintf(stderr, "%d cells in %d, ", DWQB_Cell_Buffer.count,
                     DWQB_Cell_Buffer.capacity);
        REALLOC_DWQB_CELLS_BUFFER(&line, 0);
        std::fprintf(stderr, "%d cells in %d\n", DWQB_Cell_Buffer.count,
                     DWQB_Cell_Buffer.capacity);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Eq("11 cells in 11, 12 cells in 22\n"));
}

TEST_F(CellBuffer, KeepsItsPairsWhenItGrowsAndLaysOutItsSystemBehindThem) {
  std::vector<DWQBLine> lines(30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(&lines[i], 0x10020u + i), 1);
  const DWQBCellBuffer& b = DWQB_Cell_Buffer;
  ASSERT_EQ(b.count, 30);
  EXPECT_GE(b.capacity, 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(b.cells[i].line, &lines[i]);
    EXPECT_EQ(b.cells[i].flags, 0x10020u + i);
  }
  // The matrix follows the pairs, the three vectors the matrix.
  EXPECT_EQ(static_cast<void*>(b.matrix), static_cast<void*>(b.cells + 30));
  EXPECT_EQ(b.vectors, b.matrix + 900);
  EXPECT_EQ(b.doubles, 900 + 90);
  for (int i = 0; i < b.doubles; ++i) b.matrix[i] = i;  // all of it is the buffer's
  // Emptied for the next part, it is laid out afresh for its cells.
  DWQB_Cell_Buffer.count = 0;
  REALLOC_DWQB_CELLS_BUFFER(&lines[5], 0x10010u);
  EXPECT_EQ(b.cells[0].line, &lines[5]);
  EXPECT_EQ(static_cast<void*>(b.matrix), static_cast<void*>(b.cells + 1));
  EXPECT_EQ(b.doubles, 4);
}

TEST_F(CellBuffer, RunningOutOfMemoryEndsTheRunInsteadOfDroppingCells) {
  // A buffer that cannot grow would leave the part's cells out, and its
  // torsion constant would be that of an open section.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  ScopedEnv refuse("ASAN_OPTIONS", (asan + ":allocator_may_return_null=1").c_str());
  // The sanitizer may put a warning of its own in front of the lines.
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        dup2(2, 1);  // the growth message goes to standard output
        DWQB_Cell_Buffer.count = 100000000;  // a part with more cells than memory holds
        REALLOC_DWQB_CELLS_BUFFER(nullptr, 0);
      },
      ::testing::ExitedWithCode(0),
      "(^|\n)REALLOC_DWQB_CELLS_BUFFER: ncells = 100000001, Speicherfehler !!!\n"
      "Die Aktion erfordert eine Speicherkapazität, die\n"
      "vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
      "wird\\. Die Sitzung muß leider abgebrochen werden\\.\n$");
}

// Records the walk: one string per cell, the lines with their sides.
std::vector<std::string> walked;
int Begin_Cell(DWQBLine* cell, uint32_t flags) {
  walked.push_back("cell " + std::to_string(cell->id) + (flags & DWQB_SIDE_1 ? "/1:" : "/2:"));
  return 1;
}
int Walk_Line(DWQBLine* line, uint32_t flags) {
  walked.back() += " " + std::to_string(line->id) + (flags & DWQB_SIDE_1 ? "/1" : "/2");
  return 1;
}

TEST_F(CellBuffer, TheCellsOfAPartAreWalkedWithTheirLines) {
  Build_Test_Section(two_box_nodes, two_box_lines);
  _Winged_Edge_Structure();
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(1, 7);
  DWQBResultNode* part = Add_DWQB_Result_Part();
  for (DWQBLine* l = DWQB_Model.line_head; l; l = l->next) Add_DWQB_Result_Line(part, l);
  ASSERT_EQ(root->count, 1);
  walked.clear();
  DWQBCellWalker walker = {Begin_Cell, Walk_Line, REALLOC_DWQB_CELLS_BUFFER};
  EXPECT_EQ(Walk_DWQB_Cells(part, &walker), 1);
  // The outer lines run counter-clockwise, so both cells lie on their side
  // 1: the left cell is walked from line 1, the right one from line 2.  The
  // shared wall 7 runs upwards: the left cell lies on its side 1, the right
  // one on its side 2.
  ASSERT_EQ(walked.size(), 2u);
  EXPECT_EQ(walked[0], "cell 1/1: 1/1 5/1 6/1 7/1");
  EXPECT_EQ(walked[1], "cell 2/1: 2/1 3/1 4/1 7/2");
  ASSERT_EQ(DWQB_Cell_Buffer.count, 2);
  EXPECT_EQ(DWQB_Cell_Buffer.cells[0].line, Find_DWQB_Line(1));
  EXPECT_EQ(DWQB_Cell_Buffer.cells[1].line, Find_DWQB_Line(2));
  EXPECT_EQ(DWQB_Cell_Buffer.cells[1].flags, DWQB_WALK_SIDE_1 | DWQB_FACE_CELL);
  Clear_DWQB_Result_Tree();
}

TEST_F(Topology, ChainCodesGiveThePositionAndTheKindOfEntry) {
  DWQBLine lines[4] = {};
  DWQBShearPair chain[4] = {{0x20001u, &lines[0]},
                            {0x1u, &lines[1]},
                            {0x40002u, &lines[2]},
                            {0x30002u, &lines[3]}};
  struct Case {
    int entry, code, direction;
  };
  // Position 1 at a free end: 1 + 1000; position 3 reversed at a chain's
  // end: -(3 + 2000); position 4 reversed at a junction start (group and
  // free-end bits): -(4 + 1000 + 10000).
  for (const Case& c : {Case{0, 1001, 1}, Case{1, 2, 1}, Case{2, -2003, -1}, Case{3, -11004, -1}}) {
    DWQBChainCode code = {&lines[c.entry], 0, 0};
    int i = 0;
    while (i < 4 && Code_DWQB_Chain_Entry(&chain[i], &code)) ++i;
    EXPECT_EQ(i, c.entry);
    EXPECT_EQ(code.code, c.code);
    EXPECT_EQ(code.direction, c.direction);
  }
}

// ---------------------------------------------------------------------------
// Plain cell search

using CellSearch = ThinWalled;

// The lines of a ring with their signs, checking that it closes.
std::vector<std::pair<int, int>> Ring_Lines(int cell, int other = -1) {
  std::vector<std::pair<int, int>> lines;
  const DWQBCellItem* ring = Get_DWQB_Cell_Ring(cell);
  const DWQBCellItem* item = ring;
  if (other < 0 && ring) {
    do {  // each item begins where the one before ends
      EXPECT_EQ(item->prev->b, item->a);
      EXPECT_TRUE((item->line->start == item->a && item->line->end == item->b) ||
                  (item->line->start == item->b && item->line->end == item->a));
      item = item->next;
    } while (item != ring);
  }
  DWQBCellCursor cursor;
  double sign;
  Start_DWQB_Cell_Cursor(&cursor, cell, other);
  while (const DWQBLine* line = Next_DWQB_Cell_Line(&sign, &cursor))
    lines.push_back({line->id, int(sign)});
  return lines;
}

TEST_F(CellSearch, ABoxHasOneRingOfItsFourLines) {
  Build_Test_Section(box_nodes, box_lines);
  Find_DWQB_Cells();
  ASSERT_EQ(DWQB_Model.cell_count, 1);
  auto ring = Ring_Lines(0);
  ASSERT_EQ(ring.size(), 4u);
  std::set<int> ids;
  for (auto& l : ring) {
    ids.insert(l.first);
    EXPECT_EQ(l.second, ring[0].second);  // the box's lines all run one way
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(Get_DWQB_Cell_Ring(1), nullptr);
}

TEST_F(CellSearch, TwoRingsShareTheirWallInOppositeSenses) {
  Build_Test_Section(two_box_nodes, two_box_lines);
  Find_DWQB_Cells();
  ASSERT_EQ(DWQB_Model.cell_count, 2);
  EXPECT_EQ(Ring_Lines(0).size(), 4u);
  EXPECT_EQ(Ring_Lines(1).size(), 4u);
  // Of each ring only the shared wall lies in the other, run against it.
  EXPECT_EQ(Ring_Lines(0, 1), (std::vector<std::pair<int, int>>{{7, -1}}));
  EXPECT_EQ(Ring_Lines(1, 0), (std::vector<std::pair<int, int>>{{7, -1}}));
}

TEST_F(CellSearch, ParallelLinesFormRingsOfTheirOwnBeyondOneHundred) {
  // 120 lines between two nodes enclose 119 cells; every ring holds the
  // line that closed it and the one before, never one line twice.
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  for (int i = 1; i <= 120; ++i) {
    DWQBLineParams p = {0.5, 0.5, 0.01 * i, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(i, 0, i % 2 ? 1 : 2, i % 2 ? 2 : 1, &p);
  }
  Find_DWQB_Cells();
  ASSERT_EQ(DWQB_Model.cell_count, 119);
  for (int cell = 0; cell < 119; ++cell) {
    auto ring = Ring_Lines(cell);
    ASSERT_EQ(ring.size(), 2u) << cell;
    EXPECT_EQ(ring[0].first, cell + 2);
    EXPECT_EQ(ring[1].first, cell + 1);
    // Lines of alternate direction run the same way round the ring.
    EXPECT_EQ(ring[0].second, ring[1].second);
  }
}

TEST_F(CellSearch, ANodeThatNoLineReachesLeavesTheGraphUnconnected) {
  Build_Test_Section(box_nodes, box_lines);
  Add_DWQB_Node(5, 20, 20);
  Find_DWQB_Cells();
  EXPECT_EQ(DWQB_Model.cell_count, -1);
}

TEST_F(CellSearch, AnOpenSectionHasNoRingAndEveryChainStartsAtAFreeEnd) {
  Build_Test_Section({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}}, {{1, 1, 2}, {2, 2, 3}});
  Find_DWQB_Cells();
  EXPECT_EQ(DWQB_Model.cell_count, 0);
  EXPECT_EQ(Get_DWQB_Cell_Ring(0), nullptr);
  for (DWQBNode* n = DWQB_Model.node_head; n; n = n->next) n->index = n->use_count;
  Reset_DWQB_Chain_Links();
  DWQBLine* hint = Find_DWQB_Line(1);
  EXPECT_EQ(Find_DWQB_Chain_Start(&hint), DWQB_Model.node_head);
  EXPECT_EQ(hint, nullptr);
}

TEST_F(CellSearch, AClosedCellIsCutAtTheLineThatClosedIt) {
  // Search from node 1: 2 and 4 hang from it, 3 from 2, and line 3 (3-4)
  // closes the ring at node 3.  With every node on the ring no chain can
  // start at a free end: the first cut is node 3 with line 3.
  Build_Test_Section(box_nodes, box_lines);
  Find_DWQB_Cells();
  for (DWQBNode* n = DWQB_Model.node_head; n; n = n->next) n->index = n->use_count;
  for (DWQBLine* l = DWQB_Model.line_head; l; l = l->next) l->mark = 0;
  Reset_DWQB_Chain_Links();
  DWQBLine* hint = nullptr;
  DWQBNode* start = Find_DWQB_Chain_Start(&hint);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->id, 3);
  EXPECT_EQ(hint, Find_DWQB_Line(3));
  // The link is taken: node 3 keeps only its tree line, and no record has
  // a second free link left, nor any node one line end.
  for (DWQBLine* l = DWQB_Model.line_head; l; l = l->next) l->mark = 1;
  EXPECT_EQ(Find_DWQB_Chain_Start(&hint), nullptr);
}

}  // namespace

// The thin-walled model record: adding nodes and lines, the status they set,
// the flat tables, lookups by id, emptying and resetting the model and
// recycling its records.
#include <cstring>
#include <set>

#include "dwqb_fixture.h"
#include "zarnextr/xmasque.h"

using ThinWalledModel = ThinWalled;

// Adding a line links it to its start and end nodes, counts it at each, and derives thickness and
// chord geometry from the parameters and node coordinates at once.
TEST_F(ThinWalledModel, ALineLinksItsNodesAndGetsItsGeometry) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 3.0, 4.0);
  // The initializer fills the fields in declaration order: the start and end thickness 2 and 4
  // first, the start cut 0.1 fourth and radius_end_1 last as 0.8.
  DWQBLineParams p = {2.0, 4.0, 0.0, 0.1, 0.2, 0.5, 0.6, 0.7, 0.8};
  DWQBLine* line = Add_DWQB_Line(7, 1, 1, 2, &p);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  EXPECT_EQ(line->id, 7);
  EXPECT_EQ(line->type, 1);
  EXPECT_EQ(line->start, DWQB_Model.node_head);
  EXPECT_EQ(line->end, DWQB_Model.node_tail);
  EXPECT_EQ(line->start->use_count, 1);
  EXPECT_EQ(line->end->use_count, 1);
  EXPECT_DOUBLE_EQ(line->tm, 3.0);  // (2 + 4)/2
  EXPECT_DOUBLE_EQ(line->param.cut_start, 0.1);
  EXPECT_DOUBLE_EQ(line->param.radius_end_1, 0.8);
  EXPECT_DOUBLE_EQ(line->geometry.length, 5.0);  // 3-4-5 chord
  EXPECT_DOUBLE_EQ(line->geometry.h_mid, 1.5);   // (2 + 4)/4
  EXPECT_DOUBLE_EQ(line->geometry.h_slope, 0.5); // (4 - 2)/4
  for (const DWQBLineOutline& piece : line->outlines) EXPECT_EQ(piece.flags, 0x80000000u);
  EXPECT_EQ(line->record, nullptr);
}

// The status is sticky: once one line names an absent node, later sound lines leave it set, and
// only emptying the model clears it.
TEST_F(ThinWalledModel, ALineNamingAMissingNodeSetsTheStatusUntilTheModelIsEmptied) {
  // Nodes 1 and 2 do not exist yet, so the line is still returned and listed but has null ends and
  // default geometry.
  DWQBLine* early = Add_DWQB_Line(1, 0, 1, 2, nullptr);  // before its nodes
  EXPECT_EQ(DWQB_Model.status, DWQB_MISSING_NODE);
  EXPECT_EQ(early->start, nullptr);
  EXPECT_EQ(early->geometry.length, 0.0);  // no geometry
  // Without geometry the direction cosine stays at its default of 1.
  EXPECT_EQ(early->geometry.cos, 1.0);
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 1.0, 0.0);
  Add_DWQB_Line_Const(2, 1, 2, 0.5);  // a sound line does not clear it
  EXPECT_EQ(DWQB_Model.status, DWQB_MISSING_NODE);
  EXPECT_EQ(Find_DWQB_Line(1), early);  // the line stays in the list

  Add_DWQB_Line_Const(3, 1, 9, 0.5);  // one end missing is enough
  // Emptying clears the status together with both lists, so lookups by id then find nothing.
  Free_DWQB_Model();
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  EXPECT_EQ(DWQB_Model.line_head, nullptr);
  EXPECT_EQ(DWQB_Model.node_head, nullptr);
  EXPECT_EQ(Find_DWQB_Line(2), nullptr);
}

TEST_F(ThinWalledModel, ALineWithoutParametersHasNoThickness) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 2.0, 0.0);
  DWQBLine* line = Add_DWQB_Line(1, 0, 1, 2, nullptr);
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  EXPECT_EQ(line->tm, 0.0);
  EXPECT_EQ(line->param.ta, 0.0);
  EXPECT_DOUBLE_EQ(line->geometry.length, 2.0);
}

// With two nodes of id 1, the line links the later one, yet each of the two has use count 1
// afterwards.
TEST_F(ThinWalledModel, DuplicateNodeIdsLinkTheLaterNodeAndCountTheLineAtBoth) {
  DWQBNode* first = Add_DWQB_Node(1, 0.0, 0.0);
  DWQBNode* second = Add_DWQB_Node(1, 5.0, 0.0);
  Add_DWQB_Node(2, 5.0, 5.0);
  DWQBLine* line = Add_DWQB_Line(1, 0, 1, 2, nullptr);
  EXPECT_EQ(line->start, second);
  EXPECT_EQ(first->use_count, 1);
  EXPECT_EQ(second->use_count, 1);
  DWQBNode* loop_node = Add_DWQB_Node(3, 9.0, 9.0);
  // Both ends name node 3, so its count goes up once per end.
  Add_DWQB_Line(2, 0, 3, 3, nullptr);  // a line from a node to itself counts twice
  EXPECT_EQ(loop_node->use_count, 2);
}

// The result is 1 when either table overflows; rows stop at 100, and a node overflow leaves no
// line rows at all.
TEST_F(ThinWalledModel, FlatTablesHoldAtMostOneHundredRows) {
  struct Case {
    int nodes, lines, result, node_rows, line_rows;
  } cases[] = {
      {100, 100, 0, 100, 100},
      {101, 100, 1, 100, 0},  // the 101st node stops before any line row
      {100, 101, 1, 100, 100},
      {2, 1, 0, 2, 1},
  };
  for (const Case& c : cases) {
    Reset_DWQB();
    for (int i = 0; i < c.nodes; ++i) Add_DWQB_Node(10 + i, 0.5 * i, -0.25 * i);
    // Lines alternate their start between nodes 10 and 11, all end at node 11, and line i has
    // thickness 0.1 (i + 1).
    for (int i = 0; i < c.lines; ++i) Add_DWQB_Line_Const(500 + i, 10 + i % 2, 11, 0.1 * (i + 1));
    SCOPED_TRACE(c.nodes);
    EXPECT_EQ(Fill_DWQB_Flat_Tables(), c.result);
    const DWQBFlatTables& t = DWQB_Model.flat;
    EXPECT_EQ(t.node_count, c.node_rows);
    EXPECT_EQ(t.line_count, c.line_rows);
    EXPECT_EQ(t.node_id[0], 10);
    // Node rows follow the order of adding, so the last row holds id 10 + rows - 1.
    EXPECT_EQ(t.node_id[c.node_rows - 1], 10 + c.node_rows - 1);
    // Coordinates and thicknesses are stored as float, hence the float comparisons; node row 1 was
    // added at (0.5, -0.25).
    EXPECT_FLOAT_EQ(t.node_y[1], 0.5f);
    EXPECT_FLOAT_EQ(t.node_z[1], -0.25f);
    if (c.line_rows > 0) {
      EXPECT_EQ(t.line_id[0], 500);
      EXPECT_EQ(t.start_index[0], 0);  // node 10 is row 0
      EXPECT_EQ(t.start_index[1], 1);
      EXPECT_EQ(t.end_index[0], 1);
      EXPECT_FLOAT_EQ(t.thickness[0], 0.1f);
      EXPECT_EQ(t.line_id[c.line_rows - 1], 500 + c.line_rows - 1);
    }
  }
  // After the last case of 2 nodes, the tail node's index is its row, 1.
  EXPECT_EQ(DWQB_Model.node_tail->index, 1);
}

// The node past the hundredth still gets index 100, one past the last row, and the fill returns 1.
TEST_F(ThinWalledModel, AHundredAndFirstNodeGetsAnIndexThatNamesNoRow) {
  for (int i = 0; i < 101; ++i) Add_DWQB_Node(i, 0.0, 0.0);
  EXPECT_EQ(Fill_DWQB_Flat_Tables(), 1);
  EXPECT_EQ(DWQB_Model.node_tail->index, 100);
  EXPECT_EQ(DWQB_Model.flat.node_count, 100);
}

// Node 5 was never added, so the line's end index is -1 while the start names row 0.
TEST_F(ThinWalledModel, LinesWithoutNodesHaveNoNodeRow) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Line_Const(1, 1, 5, 0.2);
  EXPECT_EQ(Fill_DWQB_Flat_Tables(), 0);
  EXPECT_EQ(DWQB_Model.flat.start_index[0], 0);
  EXPECT_EQ(DWQB_Model.flat.end_index[0], -1);
}

// Each successful lookup stores the line and its id; a miss returns null and keeps the stored hit.
TEST_F(ThinWalledModel, LookupsByIdUseTheLastHitAndLeaveItOnAMiss) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 1.0, 0.0);
  Add_DWQB_Line_Const(1, 1, 2, 0.5);
  DWQBLine* second = Add_DWQB_Line(2, 0, 2, 1, nullptr);
  EXPECT_EQ(Find_DWQB_Line(2), second);
  EXPECT_EQ(DWQB_Model.cached_line, second);
  EXPECT_EQ(Find_DWQB_Line(3), nullptr);
  EXPECT_EQ(DWQB_Model.cached_line, second);
  EXPECT_EQ(DWQB_Model.cached_line_id, 2);
  EXPECT_EQ(Get_DWQB_Line_Outlines(2), second->outlines);
  EXPECT_EQ(Get_DWQB_Line_Outlines(3), nullptr);

  second->omega_a = -1.5;
  second->omega_e = 2.5;
  double a = 0.0, e = 0.0;
  // The warping lookup copies omega_a and omega_e, returns 1 for a known id, accepts null outputs
  // and returns 0 for an unknown id.
  EXPECT_EQ(Get_DWQB_Line_Warping(2, &a, &e), 1);
  EXPECT_EQ(a, -1.5);
  EXPECT_EQ(e, 2.5);
  EXPECT_EQ(Get_DWQB_Line_Warping(2, nullptr, nullptr), 1);
  EXPECT_EQ(Get_DWQB_Line_Warping(9, &a, &e), 0);

  // The codes take element_start_at_end in slot 0, element_end_row in slot 3 and element_kind in
  // slot 4; the values take element_length in slot 1 and element_end_cut in slot 3.
  second->element_start_at_end = 1;
  second->element_end_row = 4;
  second->element_kind = -3;
  second->element_length = 12.5;
  second->element_end_cut = 0.05;
  int codes[5];
  double values[4];
  EXPECT_EQ(Get_DWQB_Line_Codes(2, codes, values), 1);
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(codes[3], 4);
  EXPECT_EQ(codes[4], -3);
  EXPECT_EQ(values[1], 12.5);
  EXPECT_EQ(values[3], 0.05);
  EXPECT_EQ(Get_DWQB_Line_Codes(2, nullptr, nullptr), 1);
  EXPECT_EQ(Get_DWQB_Line_Codes(8, codes, values), 0);
}

// Emptying the model keeps the node and line records for reuse, so the same addresses come back
// when records are added again.
TEST_F(ThinWalledModel, EmptiedRecordsAreUsedAgainInsteadOfAllocated) {
  std::set<void*> seen;
  for (int i = 0; i < 3; ++i) seen.insert(Add_DWQB_Node(i, 0.0, 0.0));
  for (int i = 0; i < 2; ++i) seen.insert(Add_DWQB_Line(i, 0, 0, 1, nullptr));
  Free_DWQB_Model();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen.count(Add_DWQB_Node(i, 1.0, 1.0)), 1u);
  for (int i = 0; i < 2; ++i) {
    DWQBLine* line = Add_DWQB_Line(i, 0, 0, 1, nullptr);
    EXPECT_EQ(seen.count(line), 1u);
    EXPECT_EQ(line->next, nullptr);  // cleared when taken
  }
  // Node 0 starts both new lines; a count of 2 rather than 4 shows the counts from before emptying
  // were dropped.
  EXPECT_EQ(DWQB_Model.node_head->use_count, 2);  // counted afresh
}

// Emptying keeps the caller's name, options, results and flat tables, while a reset restores every
// default except the full-analysis switch.
TEST_F(ThinWalledModel, ResetAfterAFailureLeavesAnEmptyModelAndKeepsTheSwitches) {
  std::strcpy(DWQB_Model.name, "HEB 200");
  DWQB_Model.section_number = 4;
  DWQB_Model.descriptor[0] = 7;
  DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_IT;
  DWQB_Model.results.value[DWQB_R_IT] = 12.5;
  DWQB_Model.results.value[DWQB_R_T_MAX] = 1.5;
  DWQB_Model.cell_count = 2;
  DWQB_Model.full_analysis_switch = 1;
  Add_DWQB_Line_Const(1, 1, 2, 0.5);  // fails: no nodes
  Add_DWQB_Node(1, 0.0, 0.0);
  // The fill records one node row, which must still be there after emptying.
  Fill_DWQB_Flat_Tables();
  ASSERT_EQ(DWQB_Model.status, DWQB_MISSING_NODE);

  Free_DWQB_Model();  // keeps what the caller set
  EXPECT_STREQ(DWQB_Model.name, "HEB 200");
  EXPECT_EQ(DWQB_Model.options, unsigned(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_IT));
  EXPECT_EQ(DWQB_Model.results.value[DWQB_R_IT], 12.5);
  EXPECT_EQ(DWQB_Model.flat.node_count, 1);

  Reset_DWQB();
  EXPECT_EQ(DWQB_Model.status, DWQB_OK);
  // The default name is a single space.
  EXPECT_STREQ(DWQB_Model.name, " ");
  EXPECT_EQ(DWQB_Model.options, 0u);
  for (double v : DWQB_Model.results.value) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(DWQB_Model.section_number, -1);
  EXPECT_EQ(DWQB_Model.descriptor[0], -1);
  EXPECT_EQ(DWQB_Model.descriptor[1], -1);
  EXPECT_EQ(DWQB_Model.flat.node_count, 0);
  EXPECT_EQ(DWQB_Model.flat.line_count, 0);
  EXPECT_EQ(DWQB_Model.cell_count, 0);
  EXPECT_EQ(DWQB_Model.full_analysis_switch, 1);
  // The reset keeps this switch, so it is cleared by hand for the tests that follow.
  DWQB_Model.full_analysis_switch = 0;
}

// The release callback stores its call count and last arguments here so the test can check them.
static int released_count;
static void* released_object;
static void* released_context;
static void Count_Release(void* object, void* context) {
  released_count += 1;
  released_object = object;
  released_context = context;
}

TEST_F(ThinWalledModel, EmptyingFreesTheMasksReleasesTheAttachmentAndForgetsTheTree) {
  DWQB_Model.masks[0].mask = New_XMasque(1, 0);  // ASan reports it if it stays
  DWQB_Model.masks[0].built = 1;
  DWQB_Model.masks[1].failed = 1;
  int object = 0, context = 0;
  // The third slot is the release function and the fourth the context it receives.
  DWQBExtensionTable table = {nullptr, nullptr, Count_Release, &context};
  released_count = 0;
  // The attachment holds the table, the object, the key 23.5 and a failure flag.
  DWQB_Model.extension = {&table, &object, 23.5, 1};
  // An empty result tree and reference points are set up so that emptying has both to forget.
  Prepare_DWQB_Result_Buffer(0, 0);
  Reset_DWQB_Reference_Points();

  Free_DWQB_Model();
  EXPECT_EQ(DWQB_Model.masks[0].mask, nullptr);
  EXPECT_EQ(DWQB_Model.masks[0].built, 0);
  EXPECT_EQ(DWQB_Model.masks[1].failed, 0);
  EXPECT_EQ(released_count, 1);
  EXPECT_EQ(released_object, &object);
  EXPECT_EQ(released_context, &context);
  EXPECT_EQ(DWQB_Model.extension.object, nullptr);
  EXPECT_EQ(DWQB_Model.extension.failed, 0);
  EXPECT_EQ(DWQB_Model.extension.key, 23.5);  // the key stays
  EXPECT_EQ(DWQB_Model.extension.table, &table);
  EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);
  EXPECT_EQ(DWQB_Reference_Points.values, nullptr);

  // The object is already null, so a second emptying does not call the release function.
  Free_DWQB_Model();  // nothing left to release
  EXPECT_EQ(released_count, 1);
  // Clearing the attachment stops later tests from seeing this test's local table.
  DWQB_Model.extension = {};
}

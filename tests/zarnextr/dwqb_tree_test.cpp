// The result tree of the thin-walled calculation: its layout in the result
// buffer, walks over it, the sums of its groups, and the centroid and
// warping records formed from a record's sums.
#include <cmath>
#include <cstdlib>
#include <string>

#include "dwqb_fixture.h"

using ResultTree = ThinWalled;

// Three parts of 2, 1 and 3 lines; the fourth line is of type 1.
static DWQBResultNode* Build_Three_Parts(DWQBLine* lines[6]) {
  for (int i = 0; i < 7; ++i) Add_DWQB_Node(i, i, 0.0);
  for (int i = 0; i < 6; ++i) lines[i] = Add_DWQB_Line(10 + i, i == 3 ? 1 : 0, i, i + 1, nullptr);
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(3, 6);
  const int sizes[3] = {2, 1, 3};
  int next = 0;
  for (int size : sizes) {
    DWQBResultNode* part = Add_DWQB_Result_Part();
    for (int k = 0; k < size; ++k) Add_DWQB_Result_Line(part, lines[next++]);
  }
  return root;
}

TEST_F(ResultTree, PartsHoldSlicesOfOneListOfLineRecords) {
  DWQBLine* lines[6];
  DWQBResultNode* root = Build_Three_Parts(lines);
  DWQBResultNode* shear = Get_DWQB_Shear_Root();
  EXPECT_EQ(Get_DWQB_Result_Root(), root);
  EXPECT_EQ(root->kind, DWQB_RECORD_GROUP);
  EXPECT_EQ(root->count, 3);
  EXPECT_EQ(shear->kind, DWQB_RECORD_GROUP);
  EXPECT_EQ(shear->count, 6);
  EXPECT_EQ(root->members[1]->members, shear->members + 2);
  EXPECT_EQ(root->members[2]->members, shear->members + 3);
  EXPECT_EQ(root->members[2]->chain, shear->chain + 3);
  EXPECT_EQ(root->members[2]->count, 3);
  for (int i = 0; i < 6; ++i) {
    DWQBResultNode* record = shear->members[i];
    EXPECT_EQ(record->line, lines[i]);
    EXPECT_EQ(lines[i]->record, record);
    EXPECT_EQ(record->count, 1);
    EXPECT_EQ(record->kind, i == 3 ? DWQB_RECORD_BARE_LINE : DWQB_RECORD_LINE);
  }
  // The records lie in one block: root, shear root, parts, line records.
  EXPECT_EQ(shear, root + 1);
  EXPECT_EQ(root->members[0], root + 2);
  EXPECT_EQ(shear->members[0], root + 5);
}

TEST_F(ResultTree, ABiggerSectionGrowsTheBufferAndASmallerOneReusesIt) {
  DWQBLine* lines[6];
  Build_Three_Parts(lines);
  Free_DWQB_Model();
  EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);  // emptying forgets the tree
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  DWQBLine* line = Add_DWQB_Line(1, 0, 1, 2, nullptr);
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(1, 1);
  DWQBResultNode* part = Add_DWQB_Result_Part();
  part->sums[5] = 3.0;
  DWQBResultNode* record = Add_DWQB_Result_Line(part, line);
  EXPECT_EQ(root->count, 1);
  EXPECT_EQ(part->count, 1);
  EXPECT_EQ(record->sums[0], 0.0);  // cleared, although used before
  root = Prepare_DWQB_Result_Buffer(40, 400);  // AddressSanitizer checks the room
  for (int p = 0; p < 40; ++p) {
    part = Add_DWQB_Result_Part();
    for (int k = 0; k < 10; ++k) Add_DWQB_Result_Line(part, nullptr);
  }
  EXPECT_EQ(Get_DWQB_Shear_Root()->count, 400);
  EXPECT_EQ(root->members[39]->members[9], Get_DWQB_Shear_Root()->members[399]);
  EXPECT_EQ(Get_DWQB_Shear_Root()->members[399]->kind, DWQB_RECORD_LINE);
}

// Walk log: every slot appends a letter with the id or part number.
struct WalkLog {
  std::string text;
  int stop_at_part;  // the part enter that returns 0 (1-based), 0 for none
  int parts;
};

static int Root_Enter(DWQBResultNode*, void* data) {
  static_cast<WalkLog*>(data)->text += "R";
  return 1;
}
static int Root_Leave(DWQBResultNode*, void* data) {
  static_cast<WalkLog*>(data)->text += "r";
  return 1;
}
static int Part_Enter(DWQBResultNode*, void* data) {
  WalkLog* log = static_cast<WalkLog*>(data);
  log->parts += 1;
  log->text += "P" + std::to_string(log->parts);
  return log->parts != log->stop_at_part;
}
static int Part_Leave(DWQBResultNode*, void* data) {
  static_cast<WalkLog*>(data)->text += "p";
  return 1;
}
static int Line_Record(DWQBLine* line, int kind, void* data) {
  static_cast<WalkLog*>(data)->text += "L" + std::to_string(line->id) + (kind == 2 ? "*" : "");
  return 1;
}
static int Chain_Entry(DWQBShearPair* entry, void* data) {
  static_cast<WalkLog*>(data)->text += "C" + std::to_string(entry->line->id);
  return 1;
}

static DWQBWalker Logging_Walker(WalkLog* log) {
  DWQBWalker w = {Root_Enter, Part_Enter, Line_Record, Chain_Entry, Part_Leave, Root_Leave,
                  log, log, log, log};
  return w;
}

TEST_F(ResultTree, AWalkVisitsRootPartsLinesAndChainsInOrder) {
  DWQBLine* lines[6];
  DWQBResultNode* root = Build_Three_Parts(lines);
  DWQBResultNode* last = root->members[2];  // a chain of two entries, reversed order
  last->chain[0] = {DWQB_CHAIN_FORWARD | DWQB_CHAIN_AT_FREE_END, lines[5]};
  last->chain[1] = {DWQB_CHAIN_REVERSED | DWQB_CHAIN_END, lines[4]};
  last->chain_count = 2;
  WalkLog log = {"", 0, 0};
  DWQBWalker w = Logging_Walker(&log);
  EXPECT_EQ(Walk_DWQB_Sections(&w), 1);
  EXPECT_EQ(log.text, "RP1L10L11pP2L12pP3L13*L14L15C15C14pr");

  log = {"", 2, 0};  // the second part refuses: nothing after it runs
  EXPECT_EQ(Walk_DWQB_Sections(&w), 0);
  EXPECT_EQ(log.text, "RP1L10L11pP2");

  log = {"", 0, 0};  // empty slots are skipped; without part slots no part is entered
  DWQBWalker roots = {Root_Enter, nullptr, nullptr, nullptr, nullptr, Root_Leave,
                      &log, nullptr, nullptr, nullptr};
  EXPECT_EQ(Walk_DWQB_Sections(&roots), 1);
  EXPECT_EQ(log.text, "Rr");
  DWQBWalker lines_only = {};
  lines_only.line_record = Line_Record;
  lines_only.line_data = &log;
  log = {"", 0, 0};
  EXPECT_EQ(Walk_DWQB_Sections(&lines_only), 1);
  EXPECT_EQ(log.text, "L10L11L12L13*L14L15");

  log = {"", 0, 0};
  EXPECT_EQ(Walk_DWQB_Part(root->members[1], &w), 1);
  EXPECT_EQ(log.text, "P1L12p");
  EXPECT_EQ(Walk_DWQB_Part(nullptr, &w), 0);
  EXPECT_EQ(Walk_DWQB_Part(root->members[1]->members[0], &w), 0);  // a line record
  EXPECT_EQ(log.text, "P1L12p");
}

TEST_F(ResultTree, AWalkWithoutATreeCallsNothing) {
  WalkLog log = {"", 0, 0};
  DWQBWalker w = Logging_Walker(&log);
  EXPECT_EQ(Walk_DWQB_Sections(&w), 0);
  EXPECT_EQ(Walk_DWQB_Sections(nullptr), 0);
  EXPECT_EQ(log.text, "");
}

// Sums of the tree: line records of type 0 bring outline integrals, box and
// thickness range; type 1 only their centre-line integrals, torsion and
// perimeters.  The cells' torsion (46) is not summed but cleared.
TEST_F(ResultTree, GroupSumsTakeTheOutlineValuesOfOrdinaryLinesOnly) {
  DWQBLine* lines[6];
  DWQBResultNode* root = Build_Three_Parts(lines);
  DWQBResultNode** r = Get_DWQB_Shear_Root()->members;
  for (int i = 0; i < 6; ++i) {
    double* s = r[i]->sums;
    s[DWQB_S_A] = 1.0 + i;
    s[DWQB_S_ZZZ] = 10.0;
    s[DWQB_S_Y_MIN] = -i;
    s[DWQB_S_Y_MAX] = i;
    s[DWQB_S_Z_MIN] = 5.0 - i;
    s[DWQB_S_Z_MAX] = 5.0 + i;
    s[DWQB_S_T_MIN] = 0.5 + i;
    s[DWQB_S_T_MAX] = 0.5 + 2 * i;
    s[DWQB_S_CENTRE_LINE] = 100.0;
    s[DWQB_S_CENTRE_LINE + 9] = 1.0;
    s[DWQB_S_OMEGA] = 7.0;
    s[DWQB_S_IT_OPEN] = 0.25;
    s[DWQB_S_IT_CELLS] = 9.0;
    s[DWQB_S_IT_JOINTS] = 0.5;
    s[DWQB_S_OUTER_PERIMETER] = 2.0;
    s[DWQB_S_INNER_PERIMETER] = 1.0;
  }
  r[3]->sums[DWQB_S_Y_MIN] = -100.0;  // the line of type 1 has no box
  r[3]->sums[DWQB_S_T_MIN] = 0.01;
  root->sums[DWQB_S_IT_CELLS] = 99.0;
  root->sums[DWQB_S_OMEGA] = 3.0;
  Sum_DWQB_Result_Tree(root);
  const double* s = root->sums;
  EXPECT_EQ(s[DWQB_S_A], 1 + 2 + 3 + 5 + 6);  // not the fourth line's 4
  EXPECT_EQ(s[DWQB_S_ZZZ], 50.0);
  EXPECT_EQ(s[DWQB_S_Y_MIN], -5.0);
  EXPECT_EQ(s[DWQB_S_Y_MAX], 5.0);
  EXPECT_EQ(s[DWQB_S_Z_MIN], 0.0);
  EXPECT_EQ(s[DWQB_S_Z_MAX], 10.0);
  EXPECT_EQ(s[DWQB_S_T_MIN], 0.5);
  EXPECT_EQ(s[DWQB_S_T_MAX], 10.5);
  EXPECT_EQ(s[DWQB_S_CENTRE_LINE], 600.0);  // all six
  EXPECT_EQ(s[DWQB_S_CENTRE_LINE + 9], 6.0);
  EXPECT_EQ(s[DWQB_S_IT_OPEN], 1.5);
  EXPECT_EQ(s[DWQB_S_IT_JOINTS], 3.0);
  EXPECT_EQ(s[DWQB_S_OUTER_PERIMETER], 12.0);
  EXPECT_EQ(s[DWQB_S_INNER_PERIMETER], 6.0);
  EXPECT_EQ(s[DWQB_S_IT_CELLS], 0.0);
  EXPECT_EQ(s[DWQB_S_OMEGA], 0.0);
  EXPECT_EQ(root->members[1]->sums[DWQB_S_A], 3.0);
  EXPECT_EQ(root->members[0]->sums[DWQB_S_Z_MIN], 4.0);  // the first member starts the box
  EXPECT_EQ(root->members[2]->sums[DWQB_S_Y_MIN], -5.0);
  EXPECT_EQ(root->members[2]->sums[DWQB_S_T_MIN], 4.5);

  Sum_DWQB_Warping_Integrals(root);  // adds without clearing
  EXPECT_EQ(root->sums[DWQB_S_OMEGA], 42.0);
  EXPECT_EQ(root->members[2]->sums[DWQB_S_OMEGA], 21.0);
  Sum_DWQB_Warping_Integrals(root->members[2]);
  EXPECT_EQ(root->members[2]->sums[DWQB_S_OMEGA], 42.0);
}

TEST_F(ResultTree, ScalingTheTorsionFlowTouchesTheFirstCopyOnly) {
  DWQBLine* lines[6];
  Build_Three_Parts(lines);
  DWQBResultNode* record = lines[0]->record;
  record->values[DWQB_L_QT] = 2.0;
  record->values[DWQB_L_QT_RAW] = 2.0;
  DWQBShearPair entry = {DWQB_CHAIN_FORWARD, lines[0]};
  double factor = 0.25;
  EXPECT_EQ(Scale_DWQB_Line_Torsion_Flow(&entry, &factor), 1);
  EXPECT_EQ(record->values[DWQB_L_QT], 0.5);
  EXPECT_EQ(record->values[DWQB_L_QT_RAW], 2.0);
  DWQBShearPair empty = {0, nullptr};
  EXPECT_EQ(Scale_DWQB_Line_Torsion_Flow(&empty, &factor), 1);
}

// Centre-line sums of a plate 10 × 1 along y from (0,0) with a second moment
// about the origin: A 10, ∫y 50, ∫y² 1000/3, ∫z² 10/12 (its own bending);
// centroid (5, 0), Iy 0.833333, Iz 1000/3 - 250 = 83.3333.
static void Set_Plate_Sums(double* sums, double own_bending) {
  double* c = sums + DWQB_S_CENTRE_LINE;
  c[DWQB_S_A] = 10;
  c[DWQB_S_Y] = 50;
  c[DWQB_S_YY] = 1000.0 / 3;
  c[DWQB_S_ZZ] = own_bending;
}

TEST_F(ResultTree, TheCentroidRecordOfCentreLineSums) {
  double sums[DWQB_SUM_COUNT] = {};
  Set_Plate_Sums(sums, 10.0 / 12);
  double* c = sums + DWQB_S_CENTRE_LINE;
  DWQBCentroidRecord r;
  Calc_DWQB_Centroid_Record(sums, &r);
  EXPECT_EQ(r.a, 10);
  EXPECT_EQ(r.ys, 5);
  EXPECT_EQ(r.zs, 0);
  EXPECT_EQ(r.sy, 50);
  EXPECT_NEAR(r.syy, 1000.0 / 3, 1e-12);
  EXPECT_NEAR(r.iy, 10.0 / 12, 1e-12);
  EXPECT_NEAR(r.iz, 1000.0 / 12, 1e-9);
  EXPECT_EQ(r.alpha, 0.0);
  EXPECT_NEAR(r.i1, 10.0 / 12, 1e-12);
  EXPECT_NEAR(r.i2, 1000.0 / 12, 1e-9);

  c[DWQB_S_A] = 0.0;  // without area the moments about the origin stay
  Calc_DWQB_Centroid_Record(sums, &r);
  EXPECT_EQ(r.ys, 0.0);
  EXPECT_NEAR(r.iz, 1000.0 / 3, 1e-12);
}

// The channel web (0,5)-(0,-5), flanges to y = 5, t 0.5, with the warping
// ordinate about the origin walked from the top flange tip: top 25 - 5y,
// web 25, bottom 25 + 5y (not normalised: mean 25).  By hand:
// A 10, ∫y 12.5, ∫z 0, ∫y² 41.6667, ∫z² 166.667, ∫yz 0, ∫y³ 156.25,
// ∫yz² 312.5, ∫ω 250, ∫yω 312.5, ∫zω -312.5, ∫ω² 7291.67, ∫y²ω 1041.67,
// ∫z²ω 4166.67.  Then ys 1.25, Iy 166.667, Iz 26.0417, J = ∫zω = -312.5,
// K = ∫yω - ys∫ω = 0: yM = J/Iy = -1.875, zM 0;
// Iω = 7291.67 - 25²·10 - (-312.5)(-1.875) = 455.729;
// P1 = ∫zω + zs∫yz - ys∫z² - zs∫ω = -520.833; P2 = ∫yω - ys∫yz + zs∫y² -
// ys∫ω = 0 (the section is symmetric about z = 0);
// Iω,S = Iω + (yM - ys) P1 = 455.729 + 1627.60 = 2083.33 = Iω + (yM - ys)² Iy;
// rω = (5208.33 - 208.333·25)/Iω = 0.
TEST_F(ResultTree, TheWarpingRecordOfAChannel) {
  double sums[DWQB_SUM_COUNT] = {};
  double* c = sums + DWQB_S_CENTRE_LINE;
  c[DWQB_S_A] = 10;
  c[DWQB_S_Y] = 12.5;
  c[DWQB_S_YY] = 125.0 / 3;
  c[DWQB_S_ZZ] = 500.0 / 3;
  c[DWQB_S_YYY] = 156.25;
  c[DWQB_S_YZZ] = 312.5;
  double* w = sums + DWQB_S_OMEGA;
  w[0] = 250;
  w[1] = 312.5;
  w[2] = -312.5;
  w[3] = 21875.0 / 3;
  w[4] = 3125.0 / 3;
  w[6] = 12500.0 / 3;
  sums[DWQB_S_OMEGA_MIN] = -25;
  sums[DWQB_S_OMEGA_MAX] = 25;
  sums[DWQB_S_IT_OPEN] = 0.833333;
  DWQBWarpingRecord r;
  Calc_DWQB_Warping_Values(sums, &r);
  EXPECT_NEAR(r.ym, -1.875, 1e-9);
  EXPECT_NEAR(r.zm, 0.0, 1e-12);
  EXPECT_EQ(r.omega_min, -25);
  EXPECT_EQ(r.omega_max, 25);
  EXPECT_NEAR(r.iw, 455.729, 5e-4);
  EXPECT_NEAR(r.iw_s, 2083.333, 5e-4);
  EXPECT_NEAR(r.p1, -520.833, 5e-4);
  EXPECT_NEAR(r.p2, 0.0, 1e-9);  // the mean of the ordinate enters once
  EXPECT_NEAR(r.r_omega, 0.0, 1e-9);

  // A constant added to the ordinate changes none of these values.
  DWQBWarpingRecord shifted;
  w[0] += 10 * 10;                          // ∫(ω + 10) dA
  w[1] += 10 * 12.5;                        // ∫y(ω + 10) dA
  w[3] += 2 * 10 * 250 + 100 * 10;          // ∫(ω + 10)² dA
  w[4] += 10 * 125.0 / 3;
  w[6] += 10 * 500.0 / 3;
  Calc_DWQB_Warping_Values(sums, &shifted);
  EXPECT_NEAR(shifted.ym, r.ym, 1e-9);
  EXPECT_NEAR(shifted.iw, r.iw, 1e-9);
  EXPECT_NEAR(shifted.iw_s, r.iw_s, 1e-9);
  EXPECT_NEAR(shifted.p1, r.p1, 1e-9);
  EXPECT_NEAR(shifted.p2, r.p2, 1e-9);
  EXPECT_NEAR(shifted.r_omega, r.r_omega, 1e-9);
}

// A single plate has no stiffness about its own line: the shear centre is
// the centroid.  A section whose warping constant lies below 1e-6 A I_T is
// free of warping: I_omega 0 and I_omega,S the shift term alone.
TEST_F(ResultTree, DegenerateAndWarpingFreeSections) {
  double sums[DWQB_SUM_COUNT] = {};
  Set_Plate_Sums(sums, 0.0);
  sums[DWQB_S_OMEGA + 1] = 4.0;  // ∫yω
  DWQBWarpingRecord r;
  Calc_DWQB_Warping_Values(sums, &r);
  EXPECT_EQ(r.ym, 5.0);
  EXPECT_EQ(r.zm, 0.0);

  double tube[DWQB_SUM_COUNT] = {};
  tube[DWQB_S_CENTRE_LINE + DWQB_S_A] = 20;
  tube[DWQB_S_CENTRE_LINE + DWQB_S_YY] = 333.3;
  tube[DWQB_S_CENTRE_LINE + DWQB_S_ZZ] = 333.3;
  tube[DWQB_S_OMEGA + 3] = 1e-3;  // ∫ω²: below 1e-6 · 20 · 500
  tube[DWQB_S_IT_OPEN] = 1.0;
  tube[DWQB_S_IT_CELLS] = 499.0;
  Calc_DWQB_Warping_Values(tube, &r);
  EXPECT_EQ(r.iw, 0.0);
  EXPECT_EQ(r.iw_s, 0.0);
  EXPECT_EQ(r.r_omega, 0.0);

  double none[DWQB_SUM_COUNT] = {};
  none[DWQB_S_OMEGA_MAX] = 3.0;
  Calc_DWQB_Warping_Values(none, &r);  // no area: all zero
  EXPECT_EQ(r.omega_max, 0.0);
  Calc_DWQB_Warping_Values(none, nullptr);
}

TEST_F(ResultTree, LineGroupItemsSortByTheirFirstWord) {
  int items[][2] = {{7, 1}, {-3, 2}, {12, 3}, {7, 4}};
  std::qsort(items, 4, sizeof items[0], Compare_DWQB_TSG_Items);
  EXPECT_EQ(items[0][0], -3);
  EXPECT_EQ(items[1][0], 7);
  EXPECT_EQ(items[3][0], 12);
  int a = 5, b = 9;
  EXPECT_EQ(Compare_DWQB_TSG_Items(&a, &b), -4);
  int low = -2000000000, high = 2000000000;
  EXPECT_LT(Compare_DWQB_TSG_Items(&low, &high), 0);  // no overflow
}

// A combination's results do not depend on the combinations computed
// before it: the partial computations change the case copy's geometry
// (joint type, brace count, β, the brace in position 1, the chord's
// plastic values), and a proof whose geometry stays fixed puts back only
// those fields before the next combination; without a print list, the
// run keeps what the geometry alone decides for the geometries it meets.
// Each joint is run in both orders on one such run and compared row for
// row, byte for byte, with each combination computed alone with its print
// list (so nothing is kept) on a case copy filled whole.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/rhs_kept_values.h"
#include "stahl_ec3/kept_answers.h"
#include "testutil.h"

namespace {

struct OrderCase {
  const char* what;
  int type;
  int useCidect;
  double N[2][3];  // N1, N2, N3 of the two combinations, N
  int members;     // MEMBER_CHS, or MEMBER_RHS for box chord and braces
};

class CombinationOrder : public JointTest {
 protected:
  // Chord CHS 168.3 × 10 S355 in tension (300 kN at both ends); braces 1
  // and 2 CHS 88.9 × 5 at 45°, brace 3 CHS 60.3 × 4 at 90°, gap 20 mm.  A
  // DK joint's brace 2 is a CHS 88.9 × 1.6: as wide as brace 1 (the same
  // β), but d2/t2 = 55.6 is above the range of validity's 50.
  //
  // With box members (the checks keep the widths and areas of each
  // geometry they meet): chord RHS 200 × 200 × 10, brace 1
  // RHS 100 × 100 × 5, brace 2 RHS 120 × 100 × 4 (another height, wall
  // and resistance in position 1 or 2) at 60°, brace 3 RHS 80 × 80 × 4,
  // gap 60 mm (within 0.5 to 1.5 (1 - β) b0 of a K joint).
  JointRecord Joint_Of(const OrderCase& c) {
    const int braces = c.type == JOINT_KT ? 3 : 2;
    const bool box = c.members == MEMBER_RHS;
    JointRecord j = Joint(c.type, c.members, braces, c.members, 2);
    j.useCidect = c.useCidect;
    JointGeometryRecord* g = &j.geometry;
    if (box) {
      g->chord = Computed(Box(200, 200, 10, GRADE_S355));
      g->braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
      g->braces[1].profile = Computed(Box(120, 100, 4, GRADE_S355));
      g->braces[2].profile = Computed(Box(80, 80, 4, GRADE_S355));
    } else {
      g->chord = Computed(Tube(168.3, 10, GRADE_S355));
      g->braces[0].profile = Computed(Tube(88.9, 5, GRADE_S355));
      g->braces[1].profile = Computed(Tube(88.9, c.type == JOINT_DK ? 1.6 : 5, GRADE_S355));
      g->braces[2].profile = Computed(Tube(60.3, 4, GRADE_S355));
    }
    g->braces[0].angle = 45;
    g->braces[1].angle = box ? 60 : 45;
    g->braces[2].angle = 90;
    if (box)
      g->beta = c.type == JOINT_DK   ? 100.0 / 200
                : c.type == JOINT_KT ? (100.0 + 100 + 80 + 100 + 120 + 80) / (6 * 200)
                                     : (100.0 + 100 + 100 + 120) / (4 * 200);
    else
      g->beta = c.type == JOINT_DK ? 88.9 / 168.3 : (2 * 88.9 + 60.3) / (3 * 168.3);
    g->gap = box ? 60 : 20;
    for (int i = 0; i < 2; ++i) {
      LoadCaseRow* row = &loads_[i];
      row->N1 = c.N[i][0], row->N2 = c.N[i][1], row->N3 = c.N[i][2];
      row->N0l = row->N0r = 300e3;
    }
    return j;
  }

  // The result rows after the combinations ran in the given order on one
  // fresh proof run; fixed: the run's geometry stays fixed over them;
  // printed: each with its print list.
  std::vector<JointResultRecord> Run_In_Order(const JointRecord& joint, std::vector<int> order, bool fixed,
                                              bool printed = false) {
    results_.assign(results_.size(), JointResultRecord{});
    Test_Proof_Run = JointProofRun{};
    Test_Proof_Run.work = joint;
    Test_Proof_Run.work.results = results_.data();
    Test_Proof_Run.fixedGeometry = fixed;
    for (int i : order) {
      if (printed)
        Printed([&](OLIFile* f) { Check_Test_Joint_Load_Case(i, f); });
      else
        Check_Test_Joint_Load_Case(i, nullptr);
    }
    return results_;
  }
};

const OrderCase kCases[] = {
    // Row 1: brace 3 as a T joint takes position 1; row 2: braces 1 and 2
    // both compressed, so every brace as a T joint.
    {"KT joint", JOINT_KT, 0, {{-150e3, 200e3, -60e3}, {-150e3, -100e3, 0.0}}, MEMBER_CHS},
    // The same with the CIDECT formulas, which compute the chord's plastic
    // values in place.
    {"KT joint, CIDECT", JOINT_KT, 1, {{-150e3, 200e3, -60e3}, {-150e3, -100e3, 0.0}}, MEMBER_CHS},
    // Row 1, braces of one sign: brace 1 as an X joint of one brace, then
    // brace 2, outside the range of validity, in position 1; row 2,
    // opposite signs: the K joint of the two braces, exchanged.
    {"DK joint", JOINT_DK, 0, {{-150e3, -80e3, 0.0}, {60e3, -120e3, 0.0}}, MEMBER_CHS},
    // The same on box members, and a K joint whose braces change their
    // signs: the second combination exchanges them.
    {"K joint, box members", JOINT_KN, 0, {{-150e3, 100e3, 0.0}, {120e3, -80e3, 0.0}}, MEMBER_RHS},
    {"KT joint, box members", JOINT_KT, 0, {{-150e3, 200e3, -60e3}, {-150e3, -100e3, 0.0}}, MEMBER_RHS},
    {"DK joint, box members", JOINT_DK, 0, {{-150e3, -80e3, 0.0}, {60e3, -120e3, 0.0}}, MEMBER_RHS},
};

}  // namespace

TEST_F(CombinationOrder, EachCombinationGivesTheResultsItGivesAloneInEitherOrder) {
  for (const OrderCase& c : kCases) {
    const JointRecord joint = Joint_Of(c);
    const JointResultRecord alone[2] = {Run_In_Order(joint, {0}, false, true)[0],
                                        Run_In_Order(joint, {1}, false, true)[1]};
    ASSERT_GT(alone[0].value[RESULT_U_TOTAL], 0.0) << c.what;
    ASSERT_GT(alone[1].value[RESULT_U_TOTAL], 0.0) << c.what;
    ASSERT_NE(alone[0].value[RESULT_U_TOTAL], alone[1].value[RESULT_U_TOTAL]) << c.what;
    // Each order twice over: the second time every geometry is one the
    // run has met before.
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 0, 1}, std::vector<int>{1, 0, 1, 0}}) {
      const int compared = Count_Compared_Kept_Answers();
      const std::vector<JointResultRecord> rows = Run_In_Order(joint, order, true);
      // The kept answers are taken in every build; the debug builds compute
      // each anew beside it.
      if (Count_In_Debug_Builds(1))
        EXPECT_GT(Count_Compared_Kept_Answers(), compared) << c.what;
      else
        EXPECT_EQ(Count_Compared_Kept_Answers(), compared) << c.what;
      // Field by field, bit for bit: the rows' records have padding.
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Find_Different_Result_Field(&rows[i], &alone[i]), -1)
            << c.what << ", combination " << i + 1 << ", the order starting with " << order[0] + 1;
        EXPECT_EQ(std::memcmp(rows[i].sectionLoad, alone[i].sectionLoad, sizeof alone[i].sectionLoad), 0)
            << c.what << ", combination " << i + 1 << ", the order starting with " << order[0] + 1;
      }
    }
  }
}

// The chord face resistance of a box chord's K joint takes the chord's
// stress by k_n = 1.3 - 0.4·n/β (at most 1): the run keeps it with the k_n
// it was formed at, and a combination whose chord is compressed otherwise
// forms its own.  The box members above, braces N1 = -150 kN and N2 =
// +100 kN in both combinations (the same geometry, the same kept entry),
// the chord compressed by 1600 kN and by 1300 kN at both ends: with A0 =
// 200² - 180² = 7600 mm² alone σ0 = 210.5 and 171.1 N/mm², n = σ0/f_y0 =
// 0.593 and 0.482 against β = 0.525, so k_n = 1.3 - 0.4·n/β is 0.848 and
// 0.933 from these terms (the node's sections between the braces add the
// braces' components): below 1 and not the same, and so are the chord face
// utilisations of each brace.  Each order gives each combination the row it
// has computed alone.
TEST_F(CombinationOrder, AChordFaceResistanceKeptWithItsKnIsFormedAnewAtAnotherKn) {
  const OrderCase c = {"K joint, box members, chord compressed", JOINT_KN, 0,
                       {{-150e3, 100e3, 0.0}, {-150e3, 100e3, 0.0}}, MEMBER_RHS};
  JointRecord joint = Joint_Of(c);
  loads_[0].N0l = loads_[0].N0r = -1600e3;
  loads_[1].N0l = loads_[1].N0r = -1300e3;
  const JointResultRecord alone[2] = {Run_In_Order(joint, {0}, false, true)[0],
                                      Run_In_Order(joint, {1}, false, true)[1]};
  for (int k = 0; k < 2; ++k) {
    ASSERT_GT(alone[1].value[RESULT_U_CHORD_FACE + k], 0.0) << k;
    ASSERT_GT(alone[0].value[RESULT_U_CHORD_FACE + k], alone[1].value[RESULT_U_CHORD_FACE + k]) << k;
  }
  // The chord face resistances each brace's check read as kept (debug
  // builds) since reads.
  const auto chord_face_reads_since = [](const int reads[2]) {
    std::vector<int> since;
    for (int k = 0; k < 2; ++k) since.push_back(Count_RHS_Kept_Reads(RHS_KEPT_CHORD_FACE + k) - reads[k]);
    return since;
  };
  int reads[2] = {Count_RHS_Kept_Reads(RHS_KEPT_CHORD_FACE), Count_RHS_Kept_Reads(RHS_KEPT_CHORD_FACE + 1)};
  for (const std::vector<int>& order : {std::vector<int>{0, 1, 0, 1}, std::vector<int>{1, 0, 1, 0}}) {
    const std::vector<JointResultRecord> rows = Run_In_Order(joint, order, true);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(Find_Different_Result_Field(&rows[i], &alone[i]), -1)
          << "combination " << i + 1 << ", the order starting with " << order[0] + 1;
  }
  EXPECT_EQ(chord_face_reads_since(reads), std::vector<int>(2, 0));  // each k_n changes from the one before
  // The same chord twice takes the kept chord face resistance of the first
  // (read once for each brace), which the debug builds form anew beside it.
  loads_[1].N0l = loads_[1].N0r = -1600e3;
  for (int k = 0; k < 2; ++k) reads[k] = Count_RHS_Kept_Reads(RHS_KEPT_CHORD_FACE + k);
  const std::vector<JointResultRecord> rows = Run_In_Order(joint, {0, 1}, true);
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(rows[1].value[RESULT_U_CHORD_FACE + k], alone[0].value[RESULT_U_CHORD_FACE + k]) << k;
  EXPECT_EQ(chord_face_reads_since(reads), std::vector<int>(2, Count_In_Debug_Builds(1)));
}

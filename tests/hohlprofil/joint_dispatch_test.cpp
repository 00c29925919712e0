// The hand-over of a joint to its family: the sign rules of K joints, the
// families tried by the chord kind, the refusal of joints no family takes
// and of enforced ranges of validity that are violated.
#include "stahl_ec3/hohlprofil/joint_dispatch.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

const std::string kNotVerifiable =
    Failed_Line("Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 nachgewiesen werden");
const std::string kSameSign = Purple_Line("K-Knoten: Gleichgerichtete Normalkr\x84" "fte in den Streben 1 "
                                          "und 2  \x88  Berechnung als T-Knoten");
const std::string kTransformed = Advice_Line("K-Knoten: Vorzeichenvoraussetzung: Modell wird transformiert");
const std::string kRestored = Advice_Line("K-Knoten: Modell wird zur\x81" "ckgesetzt");

class Dispatch : public JointTest {
 protected:
  // A K joint of tubes at 45° (brace 1) and 60° (brace 2) with gap g on a
  // chord of the kind, N1 and N2 in kN (0.5e-6 kN is 0.0005 N).
  JointRecord K_Joint(int chord_kind, double gap, double N1, double N2) {
    JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, chord_kind);
    j.geometry.gap = gap;
    j.geometry.braces[0].angle = 45;
    j.geometry.braces[1].angle = 60;
    j.results[0].value[RESULT_N_ED] = N1 * 1e3;
    j.results[0].value[RESULT_N_ED + 1] = N2 * 1e3;
    return j;
  }
  int Check(JointRecord& j, std::string* printed, int load_case = 0) {
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Dispatch_Joint_Check(&j, load_case, f); });
    return result;
  }
};

}  // namespace

TEST_F(Dispatch, BracesPushingOrPullingTogetherAreVerifiedAsTJoints) {
  // N1·N2 = 200000·150000 N² > 0.001: T/Y, the brace count stays.
  JointRecord j = K_Joint(MEMBER_PLATE, 20, -200, -150);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kSameSign + kNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
  EXPECT_EQ(j.geometry.braceCount, 2);
  // In result mode 0 the change is not printed.
  j = K_Joint(MEMBER_PLATE, 20, 100, 50);
  j.print.resultMode = 0;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_TY);
}

TEST_F(Dispatch, GapJointWithForcesTheWrongWayRoundIsExchangedAndPutBack) {
  const struct {
    double gap, N1, N2;
    bool exchanged;
  } cases[] = {
      {20, 0, -50, true},      {20, 100, -100, true},    {0, 100, -100, true},
      {-20, 100, -100, false}, {20, -100, 100, false},   {20, 0.5e-6, -0.5e-6, false},
      {20, 0.0, 0.0, false},   {20, -50, 0, false},
  };
  for (const auto& c : cases) {
    JointRecord j = K_Joint(MEMBER_PLATE, c.gap, c.N1, c.N2);
    j.print.resultMode = 2;
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 0);
    EXPECT_EQ(printed.find(kTransformed) != std::string::npos, c.exchanged)
        << c.gap << " " << c.N1 << " " << c.N2 << printed;
    EXPECT_EQ(printed.find(kRestored) != std::string::npos, c.exchanged) << printed;
    // Whatever happened, the braces and forces stand as entered.
    EXPECT_EQ(j.geometry.braces[0].angle, 45);
    EXPECT_EQ(j.geometry.braces[1].angle, 60);
    EXPECT_EQ(j.results[0].value[RESULT_N_ED], c.N1 * 1e3);
    EXPECT_EQ(j.results[0].kTransformed, 0);
    EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  }
}

TEST_F(Dispatch, ExchangeIsSilentInStandardOutputWithoutIntermediateResults) {
  JointRecord j = K_Joint(MEMBER_PLATE, 20, 100, -100);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kNotVerifiable));
  j.print.intermediateResults = 1;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed, Lines_Of(kTransformed + kNotVerifiable));
}

TEST_F(Dispatch, SignRulesNeedARowOfTheCombination) {
  // A dry run or a row the joint does not have leaves the K joint as it is.
  JointRecord j = K_Joint(MEMBER_PLATE, 20, -200, -150);
  std::string printed;
  EXPECT_EQ(Check(j, &printed, -1), 0);
  EXPECT_EQ(printed, Lines_Of(kNotVerifiable));
  EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  EXPECT_EQ(Check(j, &printed, 1), 0);
  EXPECT_EQ(j.geometry.jointType, JOINT_KN);
  EXPECT_EQ(Dispatch_Joint_Check(&j, 0, nullptr), 0);  // no line without a print list
}

TEST_F(Dispatch, AnEnforcedRangeRefusesOnlyTheCombinationThatBreaksIt) {
  // An X joint of an RHS brace 100 × 100 × 5 on an I chord 300 × 200
  // (web 10, flanges 10, S235): its flange outstand (200 - 10)/2 = 95,
  // c/t = 9.5 is class 2, and a compressed chord of an X joint must be of
  // class 1.  Combination 1 compresses the chord (-100 kN), combination 2
  // pulls it (+100 kN).
  JointRecord j = Joint(JOINT_X, MEMBER_RHS, 1, MEMBER_IH, 2);
  ProfileRecord& c = j.geometry.chord;
  c = Parametric(PROFILE_I);
  c.h = 300, c.t_w = 10, c.b_fo = c.b_fu = 200, c.t_fo = c.t_fu = 10;
  c = Computed(c);
  j.geometry.braces[0].profile = Computed(Box(100, 100, 5));
  for (int i = 0; i < 2; ++i) j.results[i].value[RESULT_N_ED] = -50e3;
  j.results[0].value[RESULT_N0_ED] = -100e3;
  j.results[1].value[RESULT_N0_ED] = 100e3;
  j.print.resultMode = 0;
  for (int enforced : {1, 0}) {
    j.validityEnforced = enforced;
    for (int i = 0; i < 2; ++i) j.results[i].validityViolated = 0;
    std::string printed;
    EXPECT_EQ(Check(j, &printed, 0), enforced ? 0 : 1) << enforced;
    EXPECT_EQ(printed.find(kNotVerifiable) != std::string::npos, enforced == 1) << printed;
    EXPECT_EQ(Check(j, &printed, 1), 1) << enforced;
    EXPECT_EQ(printed.find(kNotVerifiable), std::string::npos) << printed;
    EXPECT_EQ(j.results[0].validityViolated, 1) << enforced;
    EXPECT_EQ(j.results[1].validityViolated, 0) << enforced;
  }
}

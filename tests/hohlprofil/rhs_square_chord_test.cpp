// Square chords by the simplified resistances of EN 1993-1-8 Table 7.10:
// which joints the table takes, chord face failure of T and K gap joints
// worked by hand, and the overlap of K joints.
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

namespace {

class SquareChord : public JointTest {
 protected:
  // T joint of an RHS brace h × b × 5 on the chord 150 × 150 × 8, all S355.
  JointRecord T_Joint(double h, double b) {
    JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(h, b, 5, GRADE_S355));
    j.geometry.beta = b / 150.0;
    j.geometry.eta = h / 150.0;
    return j;
  }
  int Check(JointRecord& j, double N1, double Mip = 0, std::string* printed = nullptr) {
    j.results[0].value[RESULT_N_ED] = N1;
    j.results[0].value[RESULT_MIP1_ED] = Mip;
    return Run_Family(Check_Square_Chord_Joint_Table_7_10, j, printed);
  }
  static double V(const JointRecord& j, int field) { return Value(j, field); }
};

}  // namespace

TEST_F(SquareChord, ASquareBraceOnASquareChordTakesTheSimplifiedChordFace) {
  // β = 100/150, k_n 1: N1,Rd = 355·64/((1/3)·1)·(2·0.666667 + 4·√(1/3))
  //   = 68160·3.642734 = 248288.8 N; U = 150/248.2888 = 0.604.
  JointRecord j = T_Joint(100, 100);
  std::string printed;
  EXPECT_EQ(Check(j, -150e3, 0, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 248288.8, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 150e3 / 248288.8, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" +
                                     Sub("1,Rd") + " = 150.00/248.29 = 0.604  <  1  " + kOk + "\n"));
}

TEST_F(SquareChord, JointsOutsideTheTableGoToTheGeneralFamily) {
  JointRecord oblong = T_Joint(100, 120);
  EXPECT_EQ(Check(oblong, -150e3), 0);
  EXPECT_EQ(V(oblong, RESULT_U_CHORD_FACE), 0.0);
  JointRecord moment = T_Joint(100, 100);
  EXPECT_EQ(Check(moment, -150e3, 0.002), 0);
  JointRecord small = T_Joint(100, 100);
  EXPECT_EQ(Check(small, -150e3, 0.0005), 1);
  // β = 140/150 = 0.933 breaks b_i/b0 <= 0.85 of Table 7.9.
  JointRecord wide = T_Joint(140, 140);
  EXPECT_EQ(Check(wide, -150e3), 0);
  JointRecord reinforced = T_Joint(100, 100);
  reinforced.geometry.chordPlate = 1;
  EXPECT_EQ(Check(reinforced, -150e3), 0);
  JointRecord circular_chord = T_Joint(100, 100);
  circular_chord.geometry.chordKind = MEMBER_CHS;
  circular_chord.geometry.braceKind = MEMBER_CHS;
  EXPECT_EQ(Check_Square_Chord_Joint_Table_7_10(&circular_chord, -1, nullptr), 0);
}

TEST_F(SquareChord, KJointsWithGapAndOverlap) {
  // K gap: braces 80 × 80 × 5 at 45°, g 30: β = 0.5333, γ = 9.375, k_n 1:
  // N_i,Rd = 8.9·√9.375·355·64·0.5333/sin 45° = 466977 N.
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
  for (int k = 0; k < 2; ++k) {
    j.geometry.braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
    j.geometry.braces[k].angle = 45;
  }
  j.geometry.gap = 30;
  j.geometry.beta = 80.0 / 150.0;
  j.results[0].value[RESULT_N_ED + 1] = 200e3;
  EXPECT_EQ(Check(j, -200e3), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE + k), 466977, 5);
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE + k), 200e3 / 466977, 2e-5);
  }
  // Overlap on the EN route: brace failure of the overlapping brace 2
  // (λ_ov = 50 %): b_eff = 68.2667, b_e,ov = 10/16·80 = 50;
  // N2,Rd = 355·5·(68.2667 + 50 + 160 - 20) = 458423.3 N, and brace 1 the
  // same (equal sections).  On the CIDECT route the table declines it.
  JointRecord over = j;
  over.geometry.gap = -56.5685;
  over.results[0] = JointResultRecord{};
  over.results[0].value[RESULT_N_ED + 1] = 200e3;
  EXPECT_EQ(Check(over, -200e3), 1);
  EXPECT_NEAR(V(over, RESULT_RD_BRACE + 1), 458423.3, 1);
  EXPECT_NEAR(V(over, RESULT_RD_BRACE), 458423.3, 1);
  EXPECT_EQ(V(over, RESULT_U_CHORD_FACE), 0.0);
  over.useCidect = 1;
  EXPECT_EQ(Check_Square_Chord_Joint_Table_7_10(&over, -1, nullptr), 0);
}

// Square chords by the simplified resistances of EN 1993-1-8 Table 7.10:
// which joints the table takes, chord face failure of T and K gap joints
// worked by hand, the overlap of K joints, and the tube brace too wide for
// the table's chord face.
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"

#include <gtest/gtest.h>

#include "joint_lines.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"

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
  // X joint of a tube d × 5 S355 at 90° on the chord 150 × 150 × 8 S355,
  // the chord unloaded; the ranges of validity not enforced.
  JointRecord X_Tube_Joint(double d) {
    JointRecord j = Joint(JOINT_X, MEMBER_CHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Tube(d, 5, GRADE_S355));
    j.geometry.beta = j.geometry.eta = d / 150.0;
    return j;
  }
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

// A line prints a value that a formula of the run takes.  Overlapping
// braces are verified by the failure of the overlapping brace (b_eff,
// b_e,ov and λ_ov) and its efficiency for the overlapped one: no formula
// takes γ or k_n, and neither has a line, whichever family verifies them
// (Table 7.10's of a square chord hands them to the formulas of Table
// 7.12, as the general family's run does).  The same braces with a gap
// take both on their chord faces.  Chord 150 × 150 × 8, braces 80 × 80 × 5
// at 45°, S355, the chord unloaded, detailed output:
//   gap 30 mm: γ = 150/(2·8) = 9.375, k_n = 1 (n = 0);
//   overlap q = 56.5685 mm: λ_ov = 56.5685/(80/sin 45°) = 50 %, the
//   overlapping brace 2 N2,Rd = 355·5·(68.2667 + 50 + 160 - 20) = 458.42 kN
//   (b_eff = 10/18.75·(355·8)/(355·5)·80 = 68.2667, b_e,ov = 10/16·80 = 50).
TEST_F(SquareChord, OverlappingBracesPrintNeitherGammaNorKnWhichNoFormulaOfTheirsTakes) {
  const std::string gamma = "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = 9.375\n";
  const std::string kn = "Beiwert k" + Sub("n") + " = ";
  const struct {
    const char* what;
    JointFamilyCheck family;
    double gap;
    bool lines;  // γ and k_n printed
  } cases[] = {
      {"Table 7.10, gap", Check_Square_Chord_Joint_Table_7_10, 30, true},
      {"Table 7.10, overlap", Check_Square_Chord_Joint_Table_7_10, -56.5685, false},
      {"general family, overlap", Check_RHS_Chord_Joint, -56.5685, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.print.resultMode = 2;
    j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = c.gap;
    j.geometry.beta = 80.0 / 150.0;
    j.results[0].value[RESULT_N_ED] = -200e3;
    j.results[0].value[RESULT_N_ED + 1] = 200e3;
    std::string printed;
    EXPECT_EQ(Run_Family(c.family, j, &printed), 1);
    EXPECT_EQ(Has_Lines(printed, gamma), c.lines) << printed;
    EXPECT_EQ(printed.find(kn) != std::string::npos, c.lines) << printed;
    if (!c.lines) {
      EXPECT_NEAR(V(j, RESULT_RD_BRACE + 1), 458423.3, 1);
      EXPECT_NE(printed.find(" = 458.42 kN\n"), std::string::npos) << printed;
    }
  }
}

// Table 7.10's chord face of a T, Y or X joint holds for β <= 0.85, which
// Table 7.9 asks of a square brace; a tube brace wider than that goes, as
// a square one does, to Table 7.11 with π/4.  X joint of a tube 139.7 × 5
// (d1/b0 = η = 139.7/150 = 0.931333), N1 = -500 kN, k_n = 1, γ = 9.375:
//   the face alone: 355·64/0.068667·(2·0.931333 + 4·√0.068667)
//     = 963120.5 N, ·π/4 = 756427.1 N, U = 0.661 (taken before)
//   Table 7.11, face at β = 0.85 (η stays): 22720/0.15·(2·0.931333 +
//     4·√0.15) = 151466.67·3.411860 = 516783.1 N, ·π/4 = 405880.5 N;
//   side walls of an X joint in compression: λ = 3.46·(150/8 - 2)/
//     (π·√(210000/355)) = 57.955/76.40879 = 0.758483, curve c:
//     φ = 0.5·(1 + 0.49·0.558483 + 0.575296) = 0.924476,
//     χ = 1/(0.924476 + √(0.854656 - 0.575296)) = 0.688221,
//     f_b = 0.8·0.688221·355 = 195.4548 N/mm²,
//     N_100 = 195.4548·8·(2·139.7 + 10·8) = 561971.6 N, ·π/4 = 441371.4 N;
//   N1,Rd = 405880.5 + (441371.4 - 405880.5)·0.081333/0.15 = 425124.5 N,
//     U = 500/425.1245 = 1.176126; its line prints β with the digits that
//     bring it back from the ends as printed: 405.88 + 35.49·0.0813/0.15
//     = 425.116 (0.931: 425.04), 425.12
//   brace failure: b_eff = 10/18.75·(355·8)/(355·5)·139.7 = 119.2107 mm,
//     355·5·(279.4 - 20 + 238.4213) = 883632.9 N, ·π/4 = 694003.6 N,
//     U = 0.720457
//   punching: β = 0.931 > 1 - 1/γ = 0.893333, not asked for.
// d1/b0 lies beyond Table 7.8's 0.8: its line says so, and the numbers
// are still the standard's.  A tube of d1/b0 = 0.85 (127.5) stays with the
// face of Table 7.10, one of 127.6 (0.850667) does not.
TEST_F(SquareChord, ATubeBraceWiderThanTheChordFacesRangeTakesTheSideWallModes) {
  JointRecord j = X_Tube_Joint(139.7);
  j.results[0].value[RESULT_N_ED] = -500e3;
  std::string printed = Printed([&](OLIFile* f) { EXPECT_EQ(Dispatch_Joint_Check(&j, 0, f), 1); });
  EXPECT_EQ(V(j, RESULT_U_CHORD_FACE), 0.0);
  EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), 425124.5, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 1.176126, 2e-6);
  EXPECT_NEAR(V(j, RESULT_RD_BRACE), 694003.6, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 0.720457, 2e-6);
  EXPECT_EQ(V(j, RESULT_U_PUNCHING), 0.0);
  EXPECT_EQ(j.results[0].validityViolated, 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("Strebe 1: d" + Sub("1") + "/b" + Sub("0") + " = 0.931 > 0.8")))
      << printed;
  const std::string pi4 = kDot + "\xC9/4 = ";
  EXPECT_TRUE(Has_Lines(printed, "KHP-Strebe: N" + Sub("1,Rd,100") + pi4 + "441.37 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "KHP-Strebe: N" + Sub("1,Rd,85") + pi4 + "405.88 kN\n" +
                                     "Interpolation f\x81r \xBB = 0.9313  " + kArrow + "  Tragf\x84higkeit: N" +
                                     Sub("1,Rd") + " = N" + Sub("1,Rd,85") + "...N" + Sub("1,Rd,100") +
                                     " = 425.12 kN\n" + "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" +
                                     Sub("1,Rd") + " = 500.00/425.12 = 1.176  >  1  " + kNotOk + "\n"))
      << printed;

  const struct {
    double d;
    int taken;
  } cases[] = {{127.5, 1}, {127.6, 0}, {139.7, 0}};
  for (const auto& c : cases) {
    JointRecord tube = X_Tube_Joint(c.d);
    EXPECT_EQ(Check(tube, -500e3), c.taken) << c.d;
  }
}

// The whole proof of that joint, its ranges not enforced: the side walls'
// 1.176 is brace 1's and the joint's largest, and the proof ends failed,
// outside Table 7.8 besides.
class SquareChordProof : public ProofTest {};

TEST_F(SquareChordProof, AWideTubeBraceIsProvedWithTheSideWallModes) {
  Start(JOINT_X, MEMBER_CHS, 1, MEMBER_RHS, Computed(Box(150, 150, 8, GRADE_S355)), 1);
  Brace(0, Computed(Tube(139.7, 5, GRADE_S355)), 90);
  joint_.validityEnforced = 0;
  Loads(0, 0, -500e3);
  const std::string printed = Proof();
  const double* v = joint_.results[0].value;
  EXPECT_NEAR(v[RESULT_U_SIDE_WALL], 1.176126, 2e-6);
  EXPECT_NEAR(v[RESULT_U_BRACE_TOTAL], 1.176126, 2e-6);
  EXPECT_NEAR(v[RESULT_U_TOTAL], 1.176126, 2e-6);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 1.176 " +
                                     kRedGreater + " 1  " + kNotOk + "\n"))
      << printed;
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos) << printed;
}

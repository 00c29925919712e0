// DK joints verified by the rule their brace forces call for: braces of
// one sign together against the larger of their X-joint resistances times
// sin θ, braces of opposite signs as the K joint of each face with the
// chord in the gap, a brace without force leaving the other its X joint;
// the rule's line, the chord's prestress of all four braces, and members
// that no table of DK joints covers.
#include "stahl_ec3/hohlprofil/dk_joint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hand_joints.h"
#include "joint_lines.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"

namespace {

const double kCos45 = std::sqrt(0.5);

class DkJoint : public JointTest {
 protected:
  // A DK joint on the chord CHS 168.3 × 10 S355 (A0 = π/4·(168.3² - 148.3²)
  // = 4973.14 mm², γ = 8.415), tube braces d × t S355 at θ, γM5 1.0; β of
  // the proof, (d1 + d2)/(2 d0).
  void Tube_DK(double d1, double t1, double theta1, double d2, double t2, double theta2, double gap) {
    Test_Proof_Run = JointProofRun{};
    Test_Proof_Run.work = Joint(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->chord = Computed(Tube(168.3, 10, GRADE_S355));
    g->braces[0].profile = Computed(Tube(d1, t1, GRADE_S355));
    g->braces[1].profile = Computed(Tube(d2, t2, GRADE_S355));
    Finish(theta1, theta2, gap);
  }
  // The same on the chord RHS 200 × 200 × 10 S355 (A0 = 7600 mm², γ = 10)
  // with square braces b × b × t S355.
  void Box_DK(double b1, double t1, double theta1, double b2, double t2, double theta2, double gap) {
    Test_Proof_Run = JointProofRun{};
    Test_Proof_Run.work = Joint(JOINT_DK, MEMBER_RHS, 2, MEMBER_RHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->chord = Computed(Box(200, 200, 10, GRADE_S355));
    g->braces[0].profile = Computed(Box(b1, b1, t1, GRADE_S355));
    g->braces[1].profile = Computed(Box(b2, b2, t2, GRADE_S355));
    Finish(theta1, theta2, gap);
  }
  // Forces in kN: the braces, the chord's ends.
  void Loads(double N1, double N2, double N0l = 0, double N0r = 0, double V0l = 0, double V0r = 0) {
    LoadCaseRow& l = loads_[0];
    l.N1 = N1 * 1e3, l.N2 = N2 * 1e3;
    l.N0l = N0l * 1e3, l.N0r = N0r * 1e3, l.V0l = V0l * 1e3, l.V0r = V0r * 1e3;
  }
  int Run(std::string* printed = nullptr, int mode = 1) {
    Test_Proof_Run.work.print.resultMode = mode;
    Test_Proof_Run.work.results[0] = JointResultRecord{};
    Test_Proof_Run.headingLevel = 1;
    if (!printed) return Check_Test_Joint_Load_Case(0, nullptr);
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(0, f); });
    return result;
  }
  static const JointResultRecord& Row() { return Test_Proof_Run.work.results[0]; }

 private:
  void Finish(double theta1, double theta2, double gap) {
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->braces[0].angle = theta1;
    g->braces[1].angle = theta2;
    g->gap = gap;
    g->avoidEccentricity = 1;
    g->beta = Calc_Joint_Beta(g, nullptr);
  }
};

const std::string kTheta = "\xB0";
const std::string kLessEqual = "\xF3";

std::string Rule(const std::string& text) { return Purple_Line("DK-Knoten: " + text); }
// "N_1,Ed·sinθ1 + N_2,Ed·sinθ2 ≤ N_x,Rd·sinθx"
const std::string kSameSignFormula = "N" + Sub("1,Ed") + kDot + "sin" + kTheta + Sub("1") + " + N" + Sub("2,Ed") +
                                     kDot + "sin" + kTheta + Sub("2") + " " + kLessEqual + " N" + Sub("x,Rd") +
                                     kDot + "sin" + kTheta + Sub("x");
const std::string kSameSignRatio = "U" + Sub("DK") + " = (|N" + Sub("1,Ed") + "|" + kDot + "sin(" + kTheta +
                                   Sub("1") + ")+|N" + Sub("2,Ed") + "|" + kDot + "sin(" + kTheta + Sub("2") +
                                   "))/(N" + Sub("x,Rd") + kDot + "sin(" + kTheta + Sub("x") + "))";

// The numbers of the check of braces of one sign as worked out by hand
// (kN, degrees, U), and its lines from N1,Rd·sin θ1 to the verdict.
struct SameSign {
  std::string Rd[2], theta[2], RdSin[2], larger, N[2], acting, U;
};
std::string Same_Sign_Lines(const SameSign& c) {
  std::string lines;
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k + 1);
    lines += "N" + Sub(n + ",Rd") + kDot + "sin(" + kTheta + Sub(n) + ") = " + c.Rd[k] + kDot + "sin(" + c.theta[k] +
             "\xF8) = " + c.RdSin[k] + " kN\n";
  }
  return lines + "N" + Sub("x,Rd") + kDot + "sin(" + kTheta + Sub("x") + ") = max(" + c.RdSin[0] + "; " + c.RdSin[1] +
         ") = " + c.larger + " kN\n" + "|N" + Sub("1,Ed") + "|" + kDot + "sin(" + kTheta + Sub("1") + ")+|N" +
         Sub("2,Ed") + "|" + kDot + "sin(" + kTheta + Sub("2") + ") = " + c.N[0] + kDot + "sin(" + c.theta[0] +
         "\xF8)+" + c.N[1] + kDot + "sin(" + c.theta[1] + "\xF8) = " + c.acting + " kN\n" + "Ausnutzung: " +
         kSameSignRatio + " = " + c.acting + "/" + c.larger + " = " + c.U + "  <  1  " + kOk + "\n";
}

// The chord's forces in the gap as printed: N from the sections left and
// right of it, V from the shears of the chord's ends (kN, as printed).
std::string Gap_Force_Lines(const std::string& left, const std::string& right, const std::string& N,
                            const std::string& V0l, const std::string& V0r, const std::string& V) {
  const std::string I = "\xCE/I\xCEr";
  return "N" + I + Sub("0,Ed") + " = max(|N" + Sub("0l,Ed") + "+2" + kDot + "N" + Sub("1,Ed") + kDot + "cos(" +
         kTheta + Sub("1") + ")|, |N" + Sub("0r,Ed") + "+2" + kDot + "N" + Sub("2,Ed") + kDot + "cos(" + kTheta +
         Sub("2") + ")|) = max(|" + left + "|, |" + right + "|) = " + N + " kN\n" + "V" + I + Sub("0,Ed") +
         " = max(|V" + Sub("0l,Ed") + "|, |V" + Sub("0r,Ed") + "|) = max(|" + V0l + "|, |" + V0r + "|) = " + V +
         " kN\n";
}

}  // namespace

/* ---- braces of one sign ---- */

TEST_F(DkJoint, BracesOfOneSignTogetherAgainstTheLargerXJointResistance) {
  // Each brace is verified as the X joint it forms with its mirror, with
  // its own β; then U = Σ|N_i|·sin θi/max(N_i,Rd·sin θi), raised into the
  // joint-level field, both braces' totals and the total.
  //
  // Tubes in compression: chord CHS 168.3 × 10, braces CHS 88.9 × 5 at 45°
  // (gap 0.5·(2·168.3 - 2·88.9/sin 45°) = 42.58), N1 = N2 = -150 kN, no
  // chord force (N_p = 0, k_p 1); Table 7.2, β = 88.9/168.3 = 0.528223:
  //   chord face 1·355·10²/sin 45°·5.2/(1 - 0.81·0.528223)
  //     = 50204.58·5.2/0.572139 = 50204.58·9.088694 = 456294.4 N
  //   punching 355/√3·10·π·88.9·(1 + sin 45°)/(2·sin² 45°) = 977192.3 N
  //   alone 150/456.2944 = 0.328735; N_x,Rd·sin θx = 456.2944·0.707107
  //   = 322.6488 kN, Σ = 2·150·0.707107 = 212.1320 kN,
  //   U = 212.1320/322.6488 = 0.657470 (each brace alone reads half of it)
  //
  // Unequal tubes in tension: brace 1 as above, N1 = +200 kN; brace 2
  // CHS 76.1 × 4 at 60°, N2 = +120 kN; the chord in tension (N0l = 100 kN,
  // the right end 100 + 2·(200·cos 45° - 120·cos 60°) = 262.84 kN): k_p 1.
  //   brace 2: β = 76.1/168.3 = 0.452169, 1 - 0.81 β = 0.633743, chord
  //     face 35500/sin 60°·5.2/0.633743 = 40991.87·8.205215 = 336347.1 N,
  //     punching 355/√3·10·π·76.1·(1 + 0.866025)/(2·0.75) = 609577.0 N
  //   alone 200/456.2944 = 0.438314, 120/336.3471 = 0.356774
  //   N1,Rd·sin 45° = 322.6488 kN is the larger of it and N2,Rd·sin 60° =
  //   291.2851 kN; Σ = 141.4214 + 103.9230 = 245.3444 kN, U = 0.760407
  //
  // Boxes in compression (Table 7.11): chord RHS 200 × 200 × 10, brace 1
  // RHS 100 × 100 × 5 at 45°, N1 = -180 kN, brace 2 RHS 120 × 120 × 6 at
  // 60°, N2 = -120 kN, gap 17.74, no chord force (k_n 1); chord face alone
  // (β <= 0.85): f_y0 t0²/((1 - β) sin θ)·(2η/sin θ + 4√(1 - β)), η = β
  //   brace 1: 35500/(0.5·0.707107)·(1/0.707107 + 4·0.707107)
  //     = 100409.16·4.242641 = 426000.0 N, alone 180/426 = 0.422535
  //   brace 2: 35500/(0.4·0.866025)·(1.2/0.866025 + 4·0.632456)
  //     = 102479.67·3.915463 = 401255.3 N, alone 120/401.2553 = 0.299061
  //   N1,Rd·sin 45° = 301.2275 kN, N2,Rd·sin 60° = 347.4973 kN is the
  //   larger; Σ = 127.2792 + 103.9230 = 231.2023 kN, U = 0.665335
  const struct {
    const char* what;
    bool box;
    double d1, t1, theta1, d2, t2, theta2, gap, N1, N2, N0l, N0r;
    const char* sign;
    double face1, face2, U;
    SameSign lines;
  } cases[] = {
      {"tubes in compression", false, 88.9, 5, 45, 88.9, 5, 45, 42.58, -150, -150, 0, 0, "Druck",
       150.0 / 456.2944, 150.0 / 456.2944, 212.1320 / 322.6488,
       {{"456.29", "456.29"}, {"45.00", "45.00"}, {"322.65", "322.65"}, "322.65", {"150.00", "150.00"}, "212.13",
        "0.657"}},
      {"unequal tubes in tension", false, 88.9, 5, 45, 76.1, 4, 60, 25.94, 200, 120, 100,
       100 + 2 * (200 * kCos45 - 120 * 0.5), "Zug", 200.0 / 456.2944, 120.0 / 336.3471, 245.3444 / 322.6488,
       {{"456.29", "336.35"}, {"45.00", "60.00"}, {"322.65", "291.29"}, "322.65", {"200.00", "120.00"}, "245.34",
        "0.760"}},
      {"boxes in compression", true, 100, 5, 45, 120, 6, 60, 17.74, -180, -120, 0, 0, "Druck", 180.0 / 426.0,
       120.0 / 401.2553, 231.2023 / 347.4973,
       {{"426.00", "401.26"}, {"45.00", "60.00"}, {"301.23", "347.50"}, "347.50", {"180.00", "120.00"}, "231.20",
        "0.665"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.box)
      Box_DK(c.d1, c.t1, c.theta1, c.d2, c.t2, c.theta2, c.gap);
    else
      Tube_DK(c.d1, c.t1, c.theta1, c.d2, c.t2, c.theta2, c.gap);
    const double beta = Test_Proof_Run.work.geometry.beta;
    Loads(c.N1, c.N2, c.N0l, c.N0r);
    std::string printed;
    EXPECT_EQ(Run(&printed), 0);
    Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, c.face1, 1e-5},
                          {RESULT_U_CHORD_FACE + 1, c.face2, 1e-5},
                          {RESULT_U_JOINT, c.U, 1e-5},
                          {RESULT_U_BRACE_TOTAL, c.U, 1e-5},
                          {RESULT_U_BRACE_TOTAL + 1, c.U, 1e-5},
                          {RESULT_U_TOTAL, c.U, 1e-5}});
    EXPECT_EQ(Test_Proof_Run.work.geometry.beta, beta);  // the working joint keeps its own
    EXPECT_TRUE(Has_Lines(printed, Rule("alle Streben auf " + std::string(c.sign) +
                                        "  \x88  Nachweis mit X-Knoten-Tragf\x84higkeit (" + kSameSignFormula +
                                        ")")))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, Purple_Line("Nachweis mit X-Knoten-Tragf\x84higkeit: " + kSameSignFormula)))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, Same_Sign_Lines(c.lines))) << printed;
    EXPECT_TRUE(Has_Lines(printed, "\xCE_Gesamt:\xCEr U" + Sub("Lk1") + " = " + c.lines.U + "  <  1  " + kOk + "\n"))
        << printed;
  }
}

TEST_F(DkJoint, CheckOfBracesOfOneSignByPrintLevel) {
  // The tubes in compression above: punching (977.19 kN) beside the chord
  // face (456.29 kN) of each brace, the smallest taken.
  Tube_DK(88.9, 5, 45, 88.9, 5, 45, 42.58);
  Loads(-150, -150);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_DK-Knoten:\n" +
                                     Purple_Line("Nachweis mit X-Knoten-Tragf\x84higkeit: " + kSameSignFormula) +
                                     "kleinste Tragf\x84higkeit: N" + Sub("1,Rd") +
                                     " = min(456.29; 977.19) = 456.29 kN\n"
                                     "kleinste Tragf\x84higkeit: N" + Sub("2,Rd") +
                                     " = min(456.29; 977.19) = 456.29 kN\n"))
      << printed;
  Expect_Fields(Row(), {{RESULT_U_PUNCHING + 1, 150.0 / 977.1923, 1e-5}});
  // The factors before the combinations say nothing of the rule any more.
  EXPECT_EQ(printed.find("Nachweis mit X-Knoten\n"), std::string::npos);

  // The shortest print-out names the check in place of "Ausnutzung".
  EXPECT_EQ(Run(&printed, 0), 0);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_DK-Knoten:\nNachweis mit X-Knoten-Tragf\x84higkeit: " + kSameSignRatio +
                                     " = 212.13/322.65 = 0.657  <  1  " + kOk + "\n"))
      << printed;
  // Detailed: brace 2 by its own number in position 1 of its X joint, and
  // the total of the partial computations under its own heading.
  EXPECT_EQ(Run(&printed, 2), 0);
  EXPECT_NE(printed.find(" \xCE_Strebe 2:\n"), std::string::npos) << printed;
  EXPECT_EQ(Test_Proof_Run.caseCopy.geometry.substituteBrace, 2);
  EXPECT_EQ(Test_Proof_Run.work.geometry.substituteBrace, 0);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHGesamt\nU" + Sub("Lk1") + " = 0.657  <  1  " + kOk + "\n")) << printed;
  // Without a print list the same numbers.
  EXPECT_EQ(Run(), 0);
  Expect_Fields(Row(), {{RESULT_U_TOTAL, 212.1320 / 322.6488, 1e-5}});
}

TEST_F(DkJoint, OnlyTheRangesOfValidityChooseTheirTablesByTheRule) {
  // Checking only the ranges, the rule still chooses the X-joint or the
  // K-joint table of each combination, and nothing is verified.
  const struct {
    double N1, N2;
    const char* table;
  } cases[] = {{-150, -100, "Tabelle 7.1, X-Knoten"}, {-150, 100, "Tabelle 7.1, K-/N-Knoten"}};
  for (const auto& c : cases) {
    Tube_DK(88.9, 5, 45, 76.1, 4, 60, 25.94);
    Test_Proof_Run.work.validityOnly = 1;
    Loads(c.N1, c.N2);
    std::string printed;
    EXPECT_EQ(Run(&printed, 2), 0) << c.table;
    EXPECT_NE(printed.find(c.table), std::string::npos) << printed;
    EXPECT_EQ(printed.find("DK-Knoten:\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("DK-Knoten mit Spalt:\n"), std::string::npos) << printed;
    EXPECT_EQ(Row().value[RESULT_U_TOTAL], 0.0) << c.table;
  }
}

/* ---- a brace without force ---- */

TEST_F(DkJoint, BraceWithoutForceLeavesTheOtherItsXJoint) {
  // N1 = -150 kN, N2 = 0: brace 1 with its mirror alone, 150/456.2944 =
  // 0.328735; no check of the braces together.
  Tube_DK(88.9, 5, 45, 88.9, 5, 45, 42.58);
  Loads(-150, 0);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Rule("Strebe 2 ohne Normalkraft  \x88  Nachweis jeder Strebe als X-Knoten")))
      << printed;
  EXPECT_EQ(printed.find("DK-Knoten:\n"), std::string::npos) << printed;
  Expect_Fields(Row(), {{RESULT_U_TOTAL, 150.0 / 456.2944, 1e-5}});
  EXPECT_EQ(Row().value[RESULT_U_JOINT], 0.0);
  EXPECT_EQ(Row().value[RESULT_U_BRACE_TOTAL + 1], 0.0);
}

/* ---- braces of opposite signs ---- */

TEST_F(DkJoint, TubesOfOppositeSignsAsKJointWithTheChordInTheGap) {
  // Brace 1 CHS 88.9 × 5 at 45°, N1 = -150 kN; brace 2 CHS 76.1 × 4 at
  // 60°, N2 = +100 kN; gap 0.5·((1 + 0.57735)·168.3 - 125.724 - 87.872)
  // = 25.94 mm.  Chord: N0l = -400 kN, V0l = V0r = 30 kN; the right end
  // carries the four braces' components, N0r = -400 + 2·(-150·cos 45°
  // - 100·cos 60°) = -712.13 kN, and governs.
  //   N_p leaves out all four braces: the left end, -400 kN; σ_p =
  //   400000/4973.14 = 80.432, n_p = 0.226569, k_p = 1 - 0.3·0.226569·
  //   1.226569 = 0.916629 (one face only would give -556.07 kN, 0.875748)
  //   k_g = 8.415^0.2·(1 + 0.024·8.415^1.2/(1 + exp(0.5·2.594 - 1.33)))
  //       = 1.531126·(1 + 0.309226/1.967539) = 1.771763
  //   The braces' components across the chord do not balance: 150·sin 45°
  //     = 106.066 > 100·sin 60° = 86.603 kN.  Brace 1's share that brace 2
  //     balances, 86.603/sin 45° = 122.474 kN, is verified as the K joint,
  //     the rest, 150 - 122.474 = 27.526 kN, as the X joint of brace 1 and
  //     its mirror; brace 2 whole as the K joint.
  //   K joint (Table 7.2): N1,Rd = 1.771763·0.916629·35500/sin 45°·
  //     (1.8 + 10.2·0.528223) = 586061.9 N, N2,Rd = N1,Rd·sin 45°/sin 60°
  //     = 478517.5 N; U = 122.474/586.0619 = 0.208979, 100/478.5175 =
  //     0.208979; punching 977192.3 and 609577.0 N: 0.125332, 0.164048
  //   X joint of brace 1 (Table 7.2): N1,Rd = 0.916629·35500/sin 45°·5.2/
  //     (1 - 0.81·0.528223) = 418252.7 N, U = 27.526/418.2527 = 0.065811;
  //     punching 27.526/977.1923 = 0.028168
  //   Brace 1: U1 = 0.208979 + 0.065811 = 0.274790 (the chord face of
  //     both, 122.474/586.0619 + 27.526/418.2527 as well; punching
  //     0.125332 + 0.028168 = 0.153501 = 150/977.1923)
  //   Chord in the gap: N = -400 + 2·(-150)·cos 45° = -712.13 + 2·100·cos 60°
  //     = -612.13 kN, V = 30 kN; N_pl,0,Rd = 4973.1412·355 = 1765.465 kN
  //     (printed 4973.141·355.0/1.00: 4973.1·355 = 1765.45 would not give it),
  //     A_v = 2·4973.14/π = 3166.0 mm², V_pl,0,Rd = 3166·355/√3 = 648.901 kN;
  //     U = (612.132/1765.465)² + (30/648.901)² = 0.120219 + 0.002137 = 0.122356
  Tube_DK(88.9, 5, 45, 76.1, 4, 60, 25.94);
  const double N0r = -400 + 2 * (-150 * kCos45 - 100 * 0.5);
  Loads(-150, 100, -400, N0r, 30, 30);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  const double K1 = 100.0 * std::sin(M_PI / 3) / kCos45, X1 = 150.0 - K1;  // sin 45° = cos 45°
  Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, K1 / 586.0619 + X1 / 418.2527, 1e-5},
                       {RESULT_U_CHORD_FACE + 1, 100.0 / 478.5175, 1e-5},
                       {RESULT_U_PUNCHING, 150.0 / 977.1923, 1e-5},
                       {RESULT_U_PUNCHING + 1, 100.0 / 609.5770, 1e-5},
                       {RESULT_U_BRACE_TOTAL, 0.274790, 1e-5},
                       {RESULT_U_JOINT, 0.122356, 1e-5},
                       {RESULT_U_TOTAL, 0.274790, 1e-5}});
  EXPECT_NEAR(Row().node.gapSection.N, -612132.0, 1e-5 * 612132.0);
  EXPECT_NEAR(Row().node.gapSection.Vz, 30e3, 1e-5 * 30e3);
  EXPECT_TRUE(Has_Lines(printed, Rule("Strebe 1 auf Druck, Strebe 2 auf Zug  \x88  Nachweis mit "
                                      "K-Knoten-Tragf\x84higkeit und Gurtstab im Spalt")))
      << printed;
  const std::string I = "\xCE/I\xCEr";
  EXPECT_TRUE(Has_Lines(
      printed,
      "\xCE_DK-Knoten mit Spalt:\n" + Purple_Line("Nachweis des Gurtstabs im Schnitt I-I im Spalt") +
          Gap_Force_Lines("-612.13", "-612.13", "612.13", "30.00", "30.00", "30.00") +
          "N" + Sub("pl,0,Rd") + " = A" + Sub("0") + kDot + "f" + Sub("y0") + "/\xC0" + Sub("M5") +
          " = 4973.141" + kDot + "355.0/1.00 = 1765.47 kN\n"
          "V" + Sub("pl,0,Rd") + " = A" + Sub("v") + kDot + "f" + Sub("y0") + "/(3\xCE/1/2\xCEr" + kDot + "\xC0" +
          Sub("M5") + ") = 3166.0" + kDot + "355.0/(3\xCE/1/2\xCEr" + kDot + "1.00) = 648.90 kN\n"
          "Ausnutzung: U" + I + Sub("0") + " = (N" + I + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + ")\xFD+(V" + I +
          Sub("0,Ed") + "/V" + Sub("pl,0,Rd") + ")\xFD = (612.13/1765.47)\xFD+(30.00/648.90)\xFD = 0.122  <  1  " +
          kOk + "\n"))
      << printed;
}

TEST_F(DkJoint, BoxesOfOppositeSignsWhoseChordInTheGapGoverns) {
  // Brace 1 RHS 100 × 100 × 5 at 40°, N1 = +150 kN; brace 2 RHS 90 × 90 × 5
  // at 45°, N2 = -130 kN; gap 0.5·((1.191754 + 1)·200 - 155.572 - 127.279)
  // = 77.75 mm.  Chord: N0l = -1500 kN (governs), V0l = V0r = 150 kN,
  // N0r = -1500 + 2·(150·cos 40° + 130·cos 45°) = -1086.34 kN.
  // Square braces on a square chord within Table 7.9: the K joint of
  // Table 7.10, chord face failure alone.
  //   β = (100 + 90 + 100 + 90)/800 = 0.475, n = -1500000/7600/355
  //   = -0.555967, k_n = 1.3 - 0.4·0.555967/0.475 = 0.831817
  //   chord face: 8.9·0.831817·35500·√10/sin θ·0.475:
  //     brace 1 614146.9 N, brace 2 558283.4 N, U2 = 130/558.2834 = 0.232857
  //   The components across the chord: 150·sin 40° = 96.418 > 130·sin 45°
  //     = 91.924 kN.  Brace 1's share that brace 2 balances, 91.924/sin 40°
  //     = 143.008 kN, is verified as the K joint, U = 143.008/614.1469 =
  //     0.232857; the rest, 6.992 kN, as the X joint of brace 1 and its
  //     mirror (Table 7.10, β = 100/200 = 0.5): k_n = 1.3 - 0.4·0.555967/0.5
  //     = 0.855226, N1,Rd = 0.855226·35500/(0.5·sin 40°)·(2·0.5/sin 40°
  //     + 4·0.5^0.5) = 94465.2·4.384151 = 414149.6 N, U = 6.992/414.1496 =
  //     0.016882; U1 = 0.232857 + 0.016882 = 0.249739
  //   Chord in the gap: N = -1500 + 2·150·cos 40° = -1270.187 kN, V = 150 kN;
  //     N_pl,0,Rd = 7600·355 = 2698 kN; α = (1/(1 + 4·77.75²/(3·10²)))^0.5
  //     = 0.110701, A_v = (2·200 + 0.110701·200)·10 = 4221.40 mm²,
  //     V_pl,0,Rd = 4221.40·355/√3 = 865.216 kN;
  //     U = (1270.187/2698)² + (150/865.216)² = 0.221642 + 0.030056 = 0.251698,
  //     which governs the combination.
  Box_DK(100, 5, 40, 90, 5, 45, 77.75);
  const double c40 = std::cos(40 * M_PI / 180);
  Loads(150, -130, -1500, -1500 + 2 * (150 * c40 + 130 * kCos45), 150, 150);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Rule("Strebe 1 auf Zug, Strebe 2 auf Druck  \x88  Nachweis mit "
                                      "K-Knoten-Tragf\x84higkeit und Gurtstab im Spalt")))
      << printed;
  Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, 0.249739, 1e-5},
                       {RESULT_U_BRACE_TOTAL, 0.249739, 1e-5},
                       {RESULT_U_CHORD_FACE + 1, 130.0 / 558.2834, 1e-5},
                       {RESULT_U_JOINT, 0.251698, 1e-5},
                       {RESULT_U_TOTAL, 0.251698, 1e-5}});
  EXPECT_NEAR(Row().node.gapSection.N, -1270187.0, 1e-5 * 1270187.0);
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U\xCE/I\xCEr" + Sub("0") + " = (N\xCE/I\xCEr" + Sub("0,Ed") + "/N" +
                                     Sub("pl,0,Rd") + ")\xFD+(V\xCE/I\xCEr" + Sub("0,Ed") + "/V" + Sub("pl,0,Rd") +
                                     ")\xFD = (1270.19/2698.00)\xFD+(150.00/865.22)\xFD = 0.252  <  1  " + kOk +
                                     "\n"))
      << printed;
}

TEST_F(DkJoint, WideGapAlsoVerifiesEachBraceAsTheXJointItFormsWithItsMirror) {
  // Braces CHS 48.3 × 4 at 30°, g = 0.5·(2·1.732051·168.3 - 2·48.3/0.5)
  // = 194.90 mm; β = 48.3/168.3 = 0.286988 (as a K joint too):
  // g/d0 = 1.158 > 1.5·(1 - β) = 1.070 and g > t1 + t2.  N1 = -100 kN,
  // N2 = +80 kN, no chord force at either end (k_p 1: N_p = 0 - D with
  // D = 2·(-100 - 80)·cos 30° = -311.77 kN is a tension).
  //   X joints: 35500/0.5·5.2/(1 - 0.81·0.286988) = 481017.2 N:
  //     100/481.0172 = 0.207893, 80/481.0172 = 0.166314
  //   K joint: k_g = 8.415^0.2·(1 + 0.024·12.8844/(1 + exp(9.745 - 1.33)))
  //     = 1.531231, 1.531231·71000·(1.8 + 10.2·0.286988) = 513936.7 N:
  //     0.194576, 0.155661
  //   chord in the gap: the larger of |0 + 2·(-100)·cos 30°| = 173.205 and
  //     |0 + 2·80·cos 30°| = 138.564 kN; U = (173.205/1765.465)² = 0.009625
  Tube_DK(48.3, 4, 30, 48.3, 4, 30, 194.90);
  Loads(-100, 80);
  std::string printed;
  EXPECT_EQ(Run(&printed), 0);
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("g/b" + Sub("0") + " = 1.158 > 1.5" + kDot + "(1-\xBB) = 1.070  \x88  "
                                             "Berechnung als X-Knoten")))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Purple_Line("  \x88  Berechnung als K-Knoten"))) << printed;
  Expect_Fields(Row(), {{RESULT_U_CHORD_FACE, 100.0 / 481.0172, 1e-5},
                       {RESULT_U_CHORD_FACE + 1, 80.0 / 481.0172, 1e-5},
                       {RESULT_U_JOINT, 0.009625, 1e-5},
                       {RESULT_U_TOTAL, 100.0 / 481.0172, 1e-5}});
  EXPECT_NEAR(Row().node.gapSection.N, -173205.08, 1e-5 * 173205.08);
}

TEST_F(DkJoint, AMemberAbove355TakesNinetyPercentOfTheChordsResistancesInTheGap) {
  // Chord CHS 168.3 × 10 (A0 = π·1583 = 4973.141 mm², A_v = 2·A0/π =
  // 3166 mm²), braces at 45°, N1 = -150 kN, N2 = +150 kN, N0l = -400 kN,
  // N0r = -400 - 4·150·cos 45° = -824.26 kN, V = 20 kN:
  // N = -400 - 2·150·cos 45° = -612.132 kN.  EN 1993-1-8 7.1.1(4) reduces
  // the joint whichever member is above S355; the line names it.
  //   S420 chord: N_pl,0,Rd = 4973.141·420 = 2088.719 kN, ·0.9 = 1879.847 kN
  //     V_pl,0,Rd = 3166·420/√3 = 767.714 kN, ·0.9 = 690.943 kN
  //     U = (612.132/1879.847)² + (20/690.943)² = 0.106034 + 0.000838 = 0.106872
  //   S355 chord, brace 2 S420: N_pl,0,Rd = 4973.141·355 = 1765.465 kN,
  //     ·0.9 = 1588.919 kN; V_pl,0,Rd = 3166·355/√3 = 648.901 kN,
  //     ·0.9 = 584.011 kN
  //     U = (612.132/1588.919)² + (20/584.011)² = 0.148418 + 0.001173 = 0.149591
  // A total already above it stays.  A chord without area leaves no
  // resistance: -1 with its line, and the total -1.
  struct Case {
    const char* what;
    int chord_grade, brace2_grade;
    const char* strength;
    std::string N, V;  // the reduction in numbers, kN
    double U;
  } cases[] = {
      {"S420 chord", GRADE_S420, GRADE_S235, "y0", "2088.72" + kDot + "0.9 = 1879.85",
       "767.71" + kDot + "0.9 = 690.94", 0.106872},
      {"S420 brace 2 on S355", GRADE_S355, GRADE_S420, "y2", "1765.47" + kDot + "0.9 = 1588.92",
       "648.90" + kDot + "0.9 = 584.01", 0.149591},
  };
  // The DK joint with a CHS 168.3 × 10 chord of the grade, the braces at
  // 45°, the chord's forces and the braces' forces of the first row.
  auto joint = [&](int chord_grade) {
    JointRecord j = Joint(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS);
    j.geometry.chord = Computed(Tube(168.3, 10, chord_grade));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    loads_[0].N0l = -400e3, loads_[0].N0r = -400e3 - 4 * 150e3 * kCos45;
    loads_[0].V0l = loads_[0].V0r = 20e3;
    j.results[0] = JointResultRecord{};
    j.results[0].value[RESULT_N_ED] = -150e3, j.results[0].value[RESULT_N_ED + 1] = 150e3;
    Form_Node(j);
    return j;
  };
  for (const Case& c : cases) {
    JointRecord j = joint(c.chord_grade);
    j.geometry.braces[1].profile = Computed(Tube(88.9, 5, c.brace2_grade));
    JointResultRecord* row = &j.results[0];
    row->value[RESULT_U_TOTAL] = 0.3;
    double U = -2;
    const std::string printed = Printed([&](OLIFile* f) { U = Check_DK_Gap_Section(&j, 0, &j.geometry, f); });
    EXPECT_NEAR(U, c.U, 1e-6) << c.what;
    Expect_Fields(*row, {{RESULT_U_JOINT, c.U, 1e-5}, {RESULT_U_TOTAL, 0.3, 1e-9}});
    EXPECT_TRUE(Has_Lines(printed, Chord_High_Strength_Line(c.strength, c.N, c.V))) << c.what << printed;
  }

  JointRecord j = joint(GRADE_S420);
  j.geometry.chord.A = 0.0;
  JointResultRecord* row = &j.results[0];
  double U = -2;
  const std::string printed = Printed([&](OLIFile* f) { U = Check_DK_Gap_Section(&j, 0, &j.geometry, f); });
  EXPECT_EQ(U, -1.0);
  EXPECT_EQ(row->value[RESULT_U_JOINT], -1.0);
  EXPECT_EQ(row->value[RESULT_U_TOTAL], -1.0);
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: Traglast nicht ermittelbar  " + kNotOk + "\n")) << printed;
}

// The sections left and right of the gap agree only when the chord's end
// forces are in equilibrium with the braces; otherwise the larger of them
// in magnitude holds, and of the chord's shears at its two ends the larger
// in magnitude, whichever end it is at and whatever its sign.  Chord CHS
// 168.3 × 10 S355 (N_pl,0,Rd = 4973.141·355 = 1765.465 kN, A_v = 2·A0/π =
// 3166 mm², V_pl,0,Rd = 3166·355/√3 = 648.901 kN), brace 1 at 45° with
// N1 = -150 kN, brace 2 at 60° with N2 = +100 kN:
//   left: N0l + 2·(-150)·cos 45° = N0l - 212.132, right: N0r + 2·100·cos 60°
//   = N0r + 100.
//   N0l = -300, N0r = -700 kN: -512.132 and -600.000, the right end holds;
//     V0l = 20, V0r = -45 kN: 45 kN;
//     U = (600/1765.465)² + (45/648.901)² = 0.115501 + 0.004809 = 0.120310
//   N0l = -900, N0r = -400 kN: -1112.132 and -300.000, the left end holds;
//     V0l = -60, V0r = 25 kN: 60 kN;
//     U = (1112.132/1765.465)² + (60/648.901)² = 0.396821 + 0.008550 = 0.405370
TEST_F(DkJoint, TheChordInTheGapTakesTheLargerOfItsTwoSections) {
  const struct {
    const char* what;
    double N0l, N0r, V0l, V0r;
    double N, V, U;  // N and V with their signs
    std::string lines, verdict;
  } cases[] = {
      {"right end", -300e3, -700e3, 20e3, -45e3, -600e3, -45e3, 0.120310,
       Gap_Force_Lines("-512.13", "-600.00", "600.00", "20.00", "-45.00", "45.00"),
       "(600.00/1765.47)\xFD+(45.00/648.90)\xFD = 0.120"},
      {"left end", -900e3, -400e3, -60e3, 25e3, -1112132.03, -60e3, 0.405370,
       Gap_Force_Lines("-1112.13", "-300.00", "1112.13", "-60.00", "25.00", "60.00"),
       "(1112.13/1765.47)\xFD+(60.00/648.90)\xFD = 0.405"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS);
    j.geometry.chord = Computed(Tube(168.3, 10, GRADE_S355));
    j.geometry.braces[0].angle = 45, j.geometry.braces[1].angle = 60;
    loads_[0].N0l = c.N0l, loads_[0].N0r = c.N0r, loads_[0].V0l = c.V0l, loads_[0].V0r = c.V0r;
    JointResultRecord* row = &j.results[0];
    row->value[RESULT_N_ED] = -150e3, row->value[RESULT_N_ED + 1] = 100e3;
    Form_Node(j);
    double U = -2;
    const std::string printed = Printed([&](OLIFile* f) { U = Check_DK_Gap_Section(&j, 0, &j.geometry, f); });
    EXPECT_NEAR(U, c.U, 1e-6);
    EXPECT_NEAR(row->node.gapSection.N, c.N, 1e-6 * std::fabs(c.N));
    EXPECT_NEAR(row->node.gapSection.Vz, c.V, 1e-12);
    Expect_Fields(*row, {{RESULT_U_JOINT, c.U, 1e-5}});
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << printed;
    EXPECT_NE(printed.find(c.verdict + "  <  1  " + kOk + "\n"), std::string::npos) << printed;
  }
}

/* ---- the chord's prestress ---- */

TEST_F(DkJoint, PrestressLeavesOutTheBracesOfBothFaces) {
  // The case of the tubes of opposite signs: the right end governs with
  // -712.13 kN; D = 2·(-150·cos 45° - 100·cos 60°) = -312.13 kN of the four
  // braces gives the left end, -400 kN (of the two braces of one face, D =
  // -156.07 kN would give -556.07 kN), whichever part of the joint a check
  // holds: its node is the joint's.
  Tube_DK(88.9, 5, 45, 76.1, 4, 60, 25.94);
  const double N0r = -400 + 2 * (-150 * kCos45 - 100 * 0.5);
  Loads(-150, 100, -400, N0r);
  JointRecord* w = &Test_Proof_Run.work;
  const ChordNodeRecord* node = &w->results[0].node;
  Set_Load_Case_Design_Forces(w, 0, nullptr, 0);
  ASSERT_NEAR(Get_Chord_Design_Forces(node).N, N0r * 1e3, 1e-6);
  EXPECT_EQ(node->braceTerms, 4);
  EXPECT_NEAR(node->D, -312132.0, 1.0);
  EXPECT_NEAR(Get_Chord_Prestress(node).Np, -400e3, 1e-6);
  EXPECT_EQ(Get_Chord_Prestress(node).from, CHORD_LEFT_END);
}

// Printed in detail, the prestress line of the computations that hold the
// braces of one face prints both braces with their mirrors on the other
// face, whose components it takes off, so that it recomputes: -712.13 -
// 2·(-150·0.7071 - 100·0.5) = -712.13 + 312.13 = -400.0 kN (it printed the
// two braces of the face, whose -156.07 kN do not give -400).
TEST_F(DkJoint, ThePrestressLinePrintsTheBracesOfBothFaces) {
  Tube_DK(88.9, 5, 45, 76.1, 4, 60, 25.94);
  const double N0r = -400 + 2 * (-150 * kCos45 - 100 * 0.5);
  Loads(-150, 100, -400, N0r, 30, 30);
  std::string printed;
  EXPECT_EQ(Run(&printed, 2), 0);
  const std::string line = "N" + Sub("0,Ed") + "-2" + kDot + "(N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") +
                           ")-N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")) = -712.13-2" + kDot +
                           "(-150.00" + kDot + "0.7071-100.00" + kDot + "0.5000) = -400.0 kN";
  EXPECT_NE(printed.find(line), std::string::npos) << printed;
}

/* ---- the rule and its line ---- */

TEST_F(DkJoint, RuleFollowsTheSignsAndTheMembers) {
  const struct {
    double N1, N2;
    DkRule rule;
    std::string line;
  } cases[] = {
      {-100e3, -0.002, DK_SAME_SIGN,
       "alle Streben auf Druck  \x88  Nachweis mit X-Knoten-Tragf\x84higkeit (" + kSameSignFormula + ")"},
      {0.002, 50e3, DK_SAME_SIGN,
       "alle Streben auf Zug  \x88  Nachweis mit X-Knoten-Tragf\x84higkeit (" + kSameSignFormula + ")"},
      {-100e3, 80e3, DK_OPPOSITE_SIGNS,
       "Strebe 1 auf Druck, Strebe 2 auf Zug  \x88  Nachweis mit K-Knoten-Tragf\x84higkeit und Gurtstab im Spalt"},
      {100e3, -80e3, DK_OPPOSITE_SIGNS,
       "Strebe 1 auf Zug, Strebe 2 auf Druck  \x88  Nachweis mit K-Knoten-Tragf\x84higkeit und Gurtstab im Spalt"},
      {-100e3, 0.001, DK_UNLOADED_BRACE, "Strebe 2 ohne Normalkraft  \x88  Nachweis jeder Strebe als X-Knoten"},
      {-0.001, 80e3, DK_UNLOADED_BRACE, "Strebe 1 ohne Normalkraft  \x88  Nachweis jeder Strebe als X-Knoten"},
      {0.0, 0.0, DK_UNLOADED_BRACE, "Streben ohne Normalkraft  \x88  Nachweis jeder Strebe als X-Knoten"},
  };
  for (const auto& c : cases) {
    Tube_DK(88.9, 5, 45, 76.1, 4, 60, 25.94);
    JointResultRecord row{};
    row.value[RESULT_N_ED] = c.N1;
    row.value[RESULT_N_ED + 1] = c.N2;
    EXPECT_EQ(Get_DK_Rule(&Test_Proof_Run.work, &row), c.rule) << c.N1 << " " << c.N2;
    const std::string printed =
        Printed([&](OLIFile* f) { Print_DK_Rule(&Test_Proof_Run.work, &row, c.rule, f); });
    EXPECT_EQ(printed, Lines_Of(Rule(c.line))) << c.N1 << " " << c.N2;
  }
  // Braces of both kinds on a box chord are the tables'; a reinforced box
  // chord and box braces on a tube chord are not.
  JointResultRecord row{};
  row.value[RESULT_N_ED] = row.value[RESULT_N_ED + 1] = -100e3;
  JointRecord j = Joint(JOINT_DK, MEMBER_CHS, 2, MEMBER_RHS);
  EXPECT_EQ(Get_DK_Rule(&j, &row), DK_SAME_SIGN);
  j.geometry.braceKind = MEMBER_RHS;
  EXPECT_EQ(Get_DK_Rule(&j, &row), DK_SAME_SIGN);
  j.geometry.chordPlate = 1;
  EXPECT_EQ(Get_DK_Rule(&j, &row), DK_OUTSIDE_TABLES);
  j = Joint(JOINT_DK, MEMBER_RHS, 2, MEMBER_CHS);
  EXPECT_EQ(Get_DK_Rule(&j, &row), DK_OUTSIDE_TABLES);
  const std::string printed = Printed([&](OLIFile* f) { Print_DK_Rule(&j, &row, DK_OUTSIDE_TABLES, f); });
  EXPECT_EQ(printed, Lines_Of(Failed_Line("DK-Knoten: nur mit Streben aus Hohlprofilen auf einem Gurt aus "
                                          "Hohlprofil nachweisbar")));
}

class DkJointProof : public ProofTest {};

// The braces of each face of a DK joint meet on the chord's axis: the data
// check derives the gap for e = 0 whatever the file holds, so that the K
// joint of neither face adds an eccentricity moment.  Were there one, the
// two faces, mirrored about the axis in one plane with the same forces,
// would bend the chord about the same axis by equal and opposite moments.
// Its chord's sections take the moment of each end as the proof prints it.
// Chord RHS 200 × 200 × 10, braces RHS 100 × 100 × 5 at 45°, all S355
// without corner radii, γM0 = 1, stored gap 30 mm and e 25 mm with the
// eccentricity not avoided:
//   g = 0.5·(2·200·cos 45°/sin 45° − 2·100/sin 45°) = 200 − 141.42 = 58.58 mm;
// N1 = −150, N2 = +150 kN (a K joint on each face), N0l = −100 kN, N0r =
// −100 − 2·(150 + 150)·cos 45° = −524.264 kN, M0l = +5, M0r = −20 kNm;
// A0 = 200² − 180² = 7600 mm², W = (200⁴ − 180⁴)/(12·100) = 458 533.3 mm³:
//   left −13.157895 − 10.904333 = −24.062227, right −68.982114 −
//   43.617331 = −112.599445 N/mm²: the right end governs, M0,Ed = −20 kNm,
//   its section U = 112.599445/355 = 0.317182 (its compressed face, c/t =
//   180/10 = 18 at −68.982 − 20·95/45.853333 = −110.418 N/mm², against
//   42·0.813616·(355/110.418)^0.5 = 61.27: 0.294), the left end's 0.067781.
TEST_F(DkJointProof, ADkJointsChordTakesNoEccentricityMomentForItsBracesMeetOnItsAxis) {
  Start(JOINT_DK, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, 30);
  joint_.geometry.avoidEccentricity = 0;
  joint_.geometry.eccentricity = 25;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  Chord_Ends(0, -100e3, -100e3 - 2 * 300e3 * kCos45);
  joint_.loads[0].M0l = 5e6, joint_.loads[0].M0r = -20e6;
  joint_.loads[0].N1 = -150e3, joint_.loads[0].N2 = 150e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, Ok_Line("DK-Knoten: Abstand g = 58.58 mm \xF2 0"))) << p;
  EXPECT_EQ(p.find("Exzentrizit\x84tsmoment"), std::string::npos) << p;
  EXPECT_TRUE(Has_Lines(p, "Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = -524.26 kN,  M" + Sub("0,Ed") +
                               " = -20.00 kNm,  N" + Sub("1,Ed") + " = -150.00 kN,  N" + Sub("2,Ed") + " = 150.00 kN\n"))
      << p;
  const size_t left = p.find("\xCE_Schnitt links:\n"), right = p.find("\xCE_Schnitt rechts:\n");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(right, std::string::npos);
  const std::string check = " elastischer Spannungsnachweis f\x81r  ";
  EXPECT_NE(p.substr(left, right - left).find(check + "N = -100.00 kN, M" + Sub("y") + " = 5.00 kNm\n"),
            std::string::npos);
  EXPECT_NE(p.substr(right).find(check + "N = -524.26 kN, M" + Sub("y") + " = -20.00 kNm\n"), std::string::npos);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.317182, 1e-5);
}

// A DK joint whose braces all push is verified with the X-joint
// resistances of its braces (EN 1993-1-8 Table 7.15), whose k_n takes the
// chord's largest compressive stress, as a K joint's braces verified as T
// joints do: between the braces, where the chord carries the force of its
// end and the components of brace 1 and its mirror.  Chord RHS 200 × 200
// × 8, braces RHS 100 × 100 × 6 at 45° on both faces (their gap derived
// for e = 0, 58.58 mm), S355 without corner radii (A0 = 200² - 184² =
// 6144 mm², W_el,0 = (200⁴ - 184⁴)/(12·100) = 378 142.72 mm³), γM5 = 1;
// N1 = N2 = -130 kN, N0 = -500 kN and M0 = 20 kNm at both ends:
//   the braces meet on the chord's axis and their components cancel: no
//   moment of theirs anywhere, and the ends carry N0 and M0; between the
//   braces N = -500 - 2·130·cos 45° = -683.848 kN, M = 20 kNm;
//   σ0,Ed = 683 848/6144 + 20·10⁶/378 142.72 = 111.303 + 52.890 = 164.193
//   N/mm², n = 164.193/355 = 0.462517, β = 100/200 = 0.5, k_n = 1.3 -
//   0.4·0.462517/0.5 = 0.929987;
//   N1,Rd = k_n·f_y0·t0²/((1 - β)·sin θ1)·(2·β/sin θ1 + 4·(1 - β)^½)
//   (Table 7.10) = 0.929987·22 720/(0.5·0.707107)·(1.414214 + 2.828427) =
//   0.929987·64 261.86·4.242641 = 253.55 kN (brace 2 alike), U1 = 130/
//   253.55 = 0.512717;
//   N_x,Rd·sin θx = 253.55·0.707107 = 179.29 kN against 2·130·0.707107 =
//   183.85 kN: U_DK = 183.85/179.29 = 1.02543.
// At the ends σ0,Ed = 81.380 + 52.890 = 134.270 N/mm², k_n = 0.997419,
// N1,Rd = 271.94 kN: U_DK = 0.956, the joint had passed.  (A section with
// rounded corners has less area and modulus: some 166.5 N/mm², U_DK =
// 1.031.)
TEST_F(DkJointProof, BracesThatAllPushTakeTheChordStressBetweenTheBraces) {
  Start(JOINT_DK, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 6, GRADE_S355)), 45, 58.58);
  Loads(0, -500e3, -130e3, -130e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, Rule("alle Streben auf Druck  \x88  Nachweis mit X-Knoten-Tragf\x84higkeit (" +
                                kSameSignFormula + ")")))
      << p;
  const std::string kn = "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.462517/0.500 = 0.92999  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 164.1934/(355.0/1.00) = 0.462517,  \xCC" + Sub("0,Ed") + " = -N/A" +
                         Sub("0") + "+|M|/W" + Sub("el,0") + " = 111.3033+52.8901 = 164.1934 N/mm\xFD  (Spalt neben "
                         "Strebe 1: N = -683.85 kN, M = 20.00 kNm)\n";
  for (const char* n : {"1", "2"}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Has_Lines(p, kn + "\xCE_Strebe " + std::string(n) + ":\n")) << p;
    EXPECT_NE(p.find(" / \xC0" + Sub("M5") + " = 253.55 kN\n Ausnutzung: U" + Sub(n) + " = |N" +
                     Sub(std::string(n) + ",Ed") + "|/N" + Sub(std::string(n) + ",Rd") + " = 130.00/253.55 = 0.513  "
                     "<  1  " + kOk + "\n"),
              std::string::npos)
        << p;
  }
  const std::string theta = "sin(" + kTheta;
  EXPECT_TRUE(Has_Lines(p, "N" + Sub("1,Rd") + kDot + theta + Sub("1") + ") = 253.55" + kDot + "sin(45.00\xF8) = "
                           "179.29 kN\nN" + Sub("2,Rd") + kDot + theta + Sub("2") + ") = 253.55" + kDot +
                           "sin(45.00\xF8) = 179.29 kN\nN" + Sub("x,Rd") + kDot + theta + Sub("x") +
                           ") = max(179.29; 179.29) = 179.29 kN\n|N" + Sub("1,Ed") + "|" + kDot + theta + Sub("1") +
                           ")+|N" + Sub("2,Ed") + "|" + kDot + theta + Sub("2") + ") = 130.00" + kDot +
                           "sin(45.00\xF8)+130.00" + kDot + "sin(45.00\xF8) = 183.85 kN\nAusnutzung: " +
                           kSameSignRatio + " = 183.85/179.29 = 1.025  >  1  " + kNotOk + "\n"))
      << p;
  Expect_Fields(joint_.results[0], {{RESULT_U_CHORD_FACE, 130.0 / 253.5516, 1e-5},
                                    {RESULT_U_CHORD_FACE + 1, 130.0 / 253.5516, 1e-5},
                                    {RESULT_U_JOINT, 1.02543, 1e-5},
                                    {RESULT_U_TOTAL, 1.02543, 1e-5}});
  EXPECT_NEAR(joint_.maxUtilisation, 1.02543, 1e-5);
  EXPECT_NE(p.find(kCapacityFailed), std::string::npos) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

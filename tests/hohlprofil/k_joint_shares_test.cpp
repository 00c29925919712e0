// K joints whose braces' components across the chord do not balance: the
// share of each brace that the other brace balances is verified by the K
// joint's formulas, the rest by the T joint's formulas of the same brace
// alone, and the brace's two utilisations add.  The rule of the shares,
// the sweep of the second brace's force from 0 (no step as it leaves 0),
// every family of chords that verifies a brace by a K joint's formula, and
// the lines that say how the forces split and add up.  All S355 unless
// said, γM5 = 1.0, the joint checked alone (no welds, no sections).
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace k_joint_shares_test {

namespace {

double Cos(double degrees) { return std::cos(degrees * M_PI / 180.0); }

}  // namespace

// n_i = N_i·sin θ_i; the brace with the larger |n_i| keeps the rest.
//   -290 / +1 kN at 45°: K shares -1 and +1, brace 1's rest -289 kN.
//   -350 at 45° / +60 at 60°: n = -247.487 and +51.962 kN; brace 1's K
//     share -51.962/sin 45° = -73.485 kN, its rest -276.515 kN.
//   +300 at 60° / -300 at 45° (brace 1 in tension carries more across
//     the chord): 212.132/sin 60° = 244.949 kN, the rest 55.051 kN.
// Braces of one sign, a brace without force (within 0.001 N) and braces
// that balance within 0.001 N do not split: K holds the whole forces.
TEST(KJointShareRule, TheBalancedShareIsTheSmallerComponentAcrossTheChord) {
  const struct {
    double N1, theta1, N2, theta2;
    bool split;
    int unbalanced;
    double K1, K2, T1, T2;  // N
  } cases[] = {
      {-290e3, 45, 1e3, 45, true, 0, -1e3, 1e3, -289e3, 0},
      {-350e3, 45, 60e3, 60, true, 0, -73484.69, 60e3, -276515.31, 0},
      {300e3, 60, -300e3, 45, true, 0, 244948.97, -300e3, 55051.03, 0},
      {-60e3, 45, 350e3, 45, true, 1, -60e3, 60e3, 0, 290e3},
      {-290e3, 45, 0, 45, false, -1, -290e3, 0, 0, 0},
      {-290e3, 45, 0.001, 45, false, -1, -290e3, 0.001, 0, 0},
      {-290e3, 45, -60e3, 45, false, -1, -290e3, -60e3, 0, 0},
      {-300e3, 45, 300e3, 45, false, -1, -300e3, 300e3, 0, 0},
      {-300e3, 45, 300e3 + 0.0005, 45, false, -1, -300e3, 300e3 + 0.0005, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.N1 << " at " << c.theta1 << ", " << c.N2 << " at " << c.theta2);
    const KJointShares s = Split_K_Joint_Forces(c.N1, c.theta1, c.N2, c.theta2);
    EXPECT_EQ(s.split, c.split);
    EXPECT_EQ(s.unbalanced, c.unbalanced);
    EXPECT_NEAR(s.K[0], c.K1, 0.01);
    EXPECT_NEAR(s.K[1], c.K2, 0.01);
    EXPECT_NEAR(s.T[0], c.T1, 0.01);
    EXPECT_NEAR(s.T[1], c.T2, 0.01);
    EXPECT_EQ(s.K[0] + s.T[0], c.N1);
    EXPECT_EQ(s.K[1] + s.T[1], c.N2);
  }
}

// The threshold below which components count as balanced: a rest of
// 0.001 N or less, |n_l - n_s|/sin θ_l <= 0.001 N, as the numbers are.
//   -0.002 / +0.003 N at 90°: the rest 0.003 - 0.002 = 0.001 N exactly
//     (in binary too): on the threshold, balanced, K holds the whole forces;
//     the next double above +0.003 N makes it 0.0010000000000000005 N:
//     split, the rest brace 2's T share; the next below: balanced.
//   -290 kN / +290 kN + 0.001 N at 45°: +290000.001 N is the double
//     290000.00099999998929 N, a rest of 0.99999999 mN: balanced; the next
//     double above, 290000.00100000005 N, a rest of 1.00000005 mN: split.
//   The rests between the threshold and the largest: 0.0011 N, 0.01 N,
//     1 N, 1 kN, 10 kN, 100 kN of brace 2 beside -290 kN at 45°: each
//     split, K2 = 290 kN, T2 the rest (n = N·sin 45°, the rest (n2 -
//     n1)/sin 45° = N2 - 290 kN).
TEST(KJointShareRule, ARestOf0001NOrLessCountsAsBalanced) {
  const double above3 = std::nextafter(0.003, 1.0), below3 = std::nextafter(0.003, 0.0);
  const double just = 290000.001, above = std::nextafter(just, 1e9);
  const struct {
    double N1, theta, N2;
    bool split;
    double T2;  // N
  } cases[] = {
      {-0.002, 90, 0.003, false, 0.0},
      {-0.002, 90, above3, true, above3 - 0.002},
      {-0.002, 90, below3, false, 0.0},
      {-290e3, 45, just, false, 0.0},
      {-290e3, 45, above, true, above - 290e3},
      {-290e3, 45, 290000.0011, true, 290000.0011 - 290e3},
      {-290e3, 45, 290000.01, true, 290000.01 - 290e3},
      {-290e3, 45, 290001.0, true, 1.0},
      {-290e3, 45, 291e3, true, 1e3},
      {-290e3, 45, 300e3, true, 10e3},
      {-290e3, 45, 390e3, true, 100e3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.N1 << " / " << c.N2 << " at " << c.theta);
    const KJointShares s = Split_K_Joint_Forces(c.N1, c.theta, c.N2, c.theta);
    EXPECT_EQ(s.split, c.split);
    EXPECT_EQ(s.unbalanced, c.split ? 1 : -1);
    EXPECT_EQ(s.K[0], c.N1);
    // The rest to within the rounding of the components n = N·sin θ.
    EXPECT_NEAR(s.T[1], c.T2, 1e-10 * std::fabs(c.N2) + 1e-18);
    EXPECT_EQ(s.T[0], 0.0);
    EXPECT_EQ(s.K[1] + s.T[1], c.N2);
  }
  EXPECT_EQ(0.003 - 0.002, 0.001) << "the threshold's row lies on it in binary";
}

namespace {

// One brace as entered: profile, angle, force (kN).
struct ShareBrace {
  ProfileRecord profile;
  double angle, N;
};

// A K joint and its loads: the chord and its kind, the braces and theirs,
// the gap (negative: the overlap, `overlapped` the position overlapped),
// the chord's end forces (kN), the CIDECT formulas, spatial (φ = 90°).
struct ShareJoint {
  const char* what;
  int chord_kind, brace_kind;
  ProfileRecord chord;
  ShareBrace b1, b2;
  double gap;
  int overlapped;
  double N0l, N0r;
  int cidect = 0, spatial = 0;
};

class KJointShareProof : public JointProofTest {
 protected:
  void Enter(const ShareJoint& in, int mode = 1) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    JointRecord& j = joint_;
    Set_Proof_Settings(j);
    j.checkSections = j.checkWelds = 0;
    j.useCidect = in.cidect;
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_KN;
    g.chordKind = in.chord_kind;
    g.braceKind = in.brace_kind;
    g.braceCount = 2;
    g.avoidEccentricity = 0;
    g.chord = Computed(in.chord);
    g.braces[0].profile = Computed(in.b1.profile), g.braces[0].angle = in.b1.angle;
    g.braces[1].profile = Computed(in.b2.profile), g.braces[1].angle = in.b2.angle;
    g.gap = in.gap;
    g.overlappedBrace = in.overlapped;
    g.spatial = in.spatial;
    g.spatialAngle = 90;
    Resize_Load_Table(&j, 1);
    LoadCaseRow& l = j.loads[0];
    l.N1 = in.b1.N * 1e3, l.N2 = in.b2.N * 1e3;
    l.N0l = in.N0l * 1e3, l.N0r = in.N0r * 1e3;
    j.print.graphic = 0;
    j.print.resultMode = mode;
  }
  const JointResultRecord& Row() const { return joint_.results[0]; }
  // The joint of the sweep: RHS 200 × 200 × 8 (sharp corners), braces RHS 100 ×
  // 100 × 6 at 45°, gap 60 mm (e = (60 + 2·70.711)·sin²45° - 100 = 0.71 mm
  // < 1 mm: e = 0), N1 = -290 kN, N0,l = -300 kN and N0,r in equilibrium,
  // -300 + (N1 - N2)·cos 45°.  Square braces on a square chord within Table
  // 7.9: EN 1993-1-8 Table 7.10, chord face failure alone, β = 0.5, γ =
  // 12.5; k_n = 1 as long as the chord's stress stays below 0.75·β·355 =
  // 133.1 N/mm² (A0 = 200² - 184² = 6144 mm², the most compressed section
  // at most -300 - 2·290·0.70711 = -710.1 kN, 115.6 N/mm²):
  //   T joint: 355·8²/((1 - 0.5)·sin 45°)·(2·0.5/sin 45° + 4·0.5^0.5)
  //          = 22720·2·√2·3·√2 = 22720·12 = 272640 N = 272.64 kN
  //   K joint: 8.9·355·8²·12.5^0.5/sin 45°·0.5 = 8.9·22720·5·0.5
  //          = 505520 N = 505.52 kN
  static ShareJoint Square_Joint(double N1, double N2) {
    const ProfileRecord brace = Box(100, 100, 6, GRADE_S355);
    return {"square", MEMBER_RHS, MEMBER_RHS, Box(200, 200, 8, GRADE_S355), {brace, 45, N1},
            {brace, 45, N2}, 60, 0, -300, -300 + (N1 - N2) * Cos(45)};
  }
};

}  // namespace

// The sweep N2 = 0, +1, +60, +290 kN, N1 = -290 kN, and N1 = -350 kN with
// N2 = +60 kN:
//   N2 = 0:    T joints alone, U = 290/272.64 = 1.063674, not ensured
//   N2 = +1:   U1 = 1/505.52 + 289/272.64 = 0.001978 + 1.060006 = 1.061984,
//              not ensured; it moves from N2 = 0 by 1/505.52 - 1/272.64 =
//              -0.001690, the 1 kN's own share, no step
//   N2 = +60:  U1 = 60/505.52 + 230/272.64 = 0.118690 + 0.843603 = 0.962293,
//              ensured
//   N2 = +290: U1 = U2 = 290/505.52 = 0.573667, ensured
//   N1 = -350, N2 = +60: U1 = 60/505.52 + 290/272.64 = 0.118690 + 1.063674
//              = 1.182363, not ensured (the K joint's formula with the whole
//              force gave 350/505.52 = 0.692)
TEST_F(KJointShareProof, TheSecondBracesForceLeavesZeroWithoutAStep) {
  const struct {
    double N1, N2;
    double U1, U2;
    bool passed;
  } cases[] = {
      {-290, 0, 1.063674, 0, false},          {-290, 1, 1.061984, 0.001978, false},
      {-290, 60, 0.962293, 0.118690, true},   {-290, 290, 0.573667, 0.573667, true},
      {-350, 60, 1.182363, 0.118690, false},
  };
  double before = NAN;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "N1 " << c.N1 << ", N2 " << c.N2);
    Enter(Square_Joint(c.N1, c.N2));
    const std::string printed = Proof();
    EXPECT_NEAR(Row().value[RESULT_U_BRACE_TOTAL], c.U1, 2e-6);
    EXPECT_NEAR(Row().value[RESULT_U_BRACE_TOTAL + 1], c.U2, 2e-6);
    EXPECT_NEAR(Row().value[RESULT_U_TOTAL], c.U1, 2e-6);
    EXPECT_EQ(printed.find("Nachweis erbracht") != std::string::npos, c.passed) << printed;
    EXPECT_EQ(printed.find(kCapacityFailed) != std::string::npos, !c.passed) << printed;
    if (c.N1 == -290 && c.N2 == 1) {
      EXPECT_NEAR(Row().value[RESULT_U_TOTAL] - before, -0.001690, 2e-6);
    }
    before = Row().value[RESULT_U_TOTAL];
  }
}

// The utilisation across the threshold of balanced components moves by
// no more than the rest's own share.  The square joint, N1 = -290 kN, N2
// = +290 kN and a little more (N):
//   balanced (N2 = 290000 and 290000.001, the rest 0.99999999 mN or
//   less): K holds the whole forces, U2 = N2/505520 (0.573666719...,
//   0.573666721...), U1 = 290000/505520 = 0.573666719;
//   split (the next double, 290000.00100000005, a rest of 1.00000005 mN,
//   and 290000.0011, 290001): U2 = 290000/505520 + r/272640, U1 the same.
// Across the threshold U2 moves by r·(1/272640 - 1/505520) + Δr/505520 =
// 0.001·1.6899e-6 + 5.8e-11/505520 = 1.69e-9: no step.
TEST_F(KJointShareProof, TheUtilisationMovesWithoutAStepAcrossTheThresholdOfBalance) {
  const double just = 290000.001, above = std::nextafter(just, 1e9);
  const struct {
    double N2;
    bool split;
  } cases[] = {{290e3, false}, {just, false}, {above, true}, {290000.0011, true}, {290001.0, true}};
  double below_U2 = NAN;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.N2);
    Enter(Square_Joint(-290, 290));
    joint_.loads[0].N2 = c.N2;
    const std::string printed = Proof();
    const double r = c.N2 - 290e3;
    const double U2 = c.split ? 290e3 / 505520.0 + r / 272640.0 : c.N2 / 505520.0;
    EXPECT_NEAR(Row().value[RESULT_U_BRACE_TOTAL + 1], U2, 1e-12);
    EXPECT_NEAR(Row().value[RESULT_U_BRACE_TOTAL], 290e3 / 505520.0, 1e-12);
    EXPECT_EQ(printed.find("nicht ausgeglichen, T-Knoten") != std::string::npos, c.split) << printed;
    EXPECT_NE(printed.find("Nachweis erbracht"), std::string::npos) << printed;
    if (c.N2 == just) below_U2 = Row().value[RESULT_U_BRACE_TOTAL + 1];
    if (c.N2 == above) {
      EXPECT_NEAR(Row().value[RESULT_U_BRACE_TOTAL + 1] - below_U2, 1.69e-9, 0.01e-9);
    }
  }
}

// N1 = -350 kN, N2 = +60 kN on the square joint, printed.  The components
// across the chord 350·0.70711 = 247.49 kN (0.7071 would give 247.485, on
// the rounding tie) and 60·0.7071 = 42.43 kN; brace 1's share that brace 2
// balances 60.00·0.7071/0.7071 = 60.00 kN, its rest -350 + 60 = -290 kN.
// The T joint of brace 1 alone with -290 kN, 290/272.64 = 1.064; the K
// joint with -60 and +60 kN, 60/505.52 = 0.119 each; brace 1 adds them,
// 0.1187 + 1.0637 = 1.1824 (0.119 + 1.064 = 1.183 would not give the
// 1.182 of 1.182363).
TEST_F(KJointShareProof, ThePrintListSaysHowTheForcesSplitAndAddsTheShares) {
  const std::string N1 = "N" + Sub("1,Ed"), N2 = "N" + Sub("2,Ed");
  const std::string theta1 = "sin(\xB0" + Sub("1") + ")", theta2 = "sin(\xB0" + Sub("2") + ")";
  const std::string split =
      Purple_Line("K-Knoten: Komponenten senkrecht zum Gurt nicht ausgeglichen: |" + N1 + "|" + kDot + theta1 +
                  " = 350.00" + kDot + "0.70711 = 247.49 kN > |" + N2 + "|" + kDot + theta2 + " = 60.00" + kDot +
                  "0.7071 = 42.43 kN") +
      Purple_Line("  \x88  ausgeglichener Anteil als K-Knoten, der Rest als T-Knoten, die Ausnutzungen der Streben "
                  "addiert") +
      "N" + Sub("1,Ed,K") + " = -|" + N2 + "|" + kDot + theta2 + "/" + theta1 + " = -60.00" + kDot + "0.7071/0.7071 "
      "= -60.00 kN\n"
      "Strebe 1: " + N1 + " = -350.00 kN = -60.00 kN (ausgeglichen, K-Knoten) - 290.00 kN (nicht ausgeglichen, "
      "T-Knoten)\n"
      "Strebe 2: " + N2 + " = 60.00 kN (ausgeglichen, K-Knoten)\n";
  const std::string t_joint =
      Purple_Line("  \x88  Berechnung als T-Knoten mit dem nicht ausgeglichenen Anteil: " + N1 + " = -290.00 kN");
  const std::string k_joint = Purple_Line("  \x88  Berechnung als K-Knoten mit den ausgeglichenen Anteilen: " + N1 +
                                          " = -60.00 kN, " + N2 + " = 60.00 kN");
  const std::string sum = "Strebe 1:  U" + Sub("1") + " = U" + Sub("1,K") + " + U" + Sub("1,T") +
                          " = 0.1187 + 1.0637 = 1.182  >  1  " + kNotOk + "\n";
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Enter(Square_Joint(-350, 60), mode);
    const std::string p = Proof();
    const size_t at_split = p.find(split.substr(0, split.find('\n')));
    EXPECT_TRUE(Has_Lines(p, split)) << p;
    EXPECT_TRUE(Has_Lines(p, t_joint)) << p;
    EXPECT_TRUE(Has_Lines(p, Brace1_Utilisation("290.00", "272.64") + " = 1.064  >  1  " + kNotOk + "\n")) << p;
    EXPECT_TRUE(Has_Lines(p, Brace1_Utilisation("60.00", "505.52") + " = 0.119  <  1  " + kOk + "\n")) << p;
    EXPECT_TRUE(Has_Lines(p, Purple_Line("  \x88  Ausnutzung der Streben: K-Knoten und T-Knoten addiert") + sum))
        << p;
    // The T joint, then the K joint, then the sum, all after the design
    // forces with the whole forces.
    const size_t forces = p.find("Bemessungsgr\x94\xE1" "en: N" + Sub("0,Ed") + " = -589.91 kN,  " + N1 +
                                 " = -350.00 kN,  " + N2 + " = 60.00 kN\n");
    ASSERT_NE(forces, std::string::npos) << p;
    EXPECT_LT(forces, at_split);
    EXPECT_LT(at_split, p.find(t_joint.substr(0, t_joint.size() - 1)));
    EXPECT_LT(p.find(t_joint.substr(0, t_joint.size() - 1)), p.find(k_joint.substr(0, k_joint.size() - 1)));
    EXPECT_LT(p.find(k_joint.substr(0, k_joint.size() - 1)), p.find(sum));
  }
  // The shortest print-out verifies the same, without the purple lines:
  // the sum stands under the computations' verdicts.
  Enter(Square_Joint(-350, 60), 0);
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, sum)) << p;
  EXPECT_EQ(p.find("Komponenten senkrecht zum Gurt"), std::string::npos) << p;
  EXPECT_EQ(p.find("Berechnung als"), std::string::npos) << p;
  EXPECT_NEAR(Row().value[RESULT_U_TOTAL], 1.182363, 2e-6);
}

// Every family that verifies braces by a K joint's formulas, one joint
// each, whose braces do not balance across the chord.  Hand-worked, kN:
//
// RHS chord, gap (Table 7.12): chord 200 (in the plane) × 150 × 8, brace 1
//   80 × 80 × 5 at 45° with -300, brace 2 100 (in the plane) × 60 × 4 at
//   60° with +300, g = 43.431 mm (e = 0), N0 = +600 at the left end and
//   600 - 212.132 - 150 = 237.868 at the right (in tension: k_n = 1).
//   Across the chord brace 2 carries 259.808, brace 1 212.132: brace 2's
//   share 212.132/sin 60° = 244.949, its rest 55.051.  K joint: β =
//   (80 + 60 + 80 + 100)/600 = 0.53333, γ = 9.375, chord face 8.9·22720·
//   3.061862·0.53333 = 330204.3 N/sin θ: brace 1 466.98, U1 = 300/466.98
//   = 0.642427 (walls 0.305, brace failure 0.586, punching 0.371); brace 2
//   381.29, 244.949/381.29 = 0.642427 (walls 244.949/802.07 = 0.305, brace
//   failure 244.949/431.68 = 0.567, punching 244.949/611.43 = 0.401).  T
//   joint of brace 2 (Table 7.11, β = 0.4, η = 0.66667): 22720/(0.6·
//   sin 60°)·(2·0.66667/sin 60° + 4·0.6^0.5) = 43724.7·4.637987 = 202.794,
//   U = 55.051/202.794 = 0.271462.  U2 = 0.642427 + 0.271462 = 0.913889
//   (the K joint's formula with the whole force: 300/381.29 = 0.787).
// The same by the CIDECT formulas: the chord in tension most at the left
//   end, n = 600/(5344·0.355) = 0.316269, C1 = 0.1, Q_f = 0.683731^0.1 =
//   0.962695; K joint Q_u = 14·0.53333·9.375^0.3 = 14.612285: brace 1
//   14.612285·0.962695·22720/sin 45° = 451.991, U1 = 300/451.991 =
//   0.663730; brace 2 at sin 60° 369.049, 244.949/369.049 = 0.663730; T
//   joint of brace 2 Q_u = 2·0.66667/(0.6·sin 60°) + 4/0.6^0.5 = 7.729979,
//   7.729979·0.962695·22720/sin 60° = 195.229, U = 55.051/195.229 =
//   0.281982 (punching 55.051/558.42 = 0.099); U2 = 0.663730 + 0.281982 =
//   0.945711.
// RHS chord, overlap: chord 160 × 160 × 8, brace 1 100 × 100 × 6 at 45°
//   with +260, overlapped by brace 2 90 × 90 × 5 at 45° with -200, q = 40
//   mm, N0 = 0 at the left end, 325.27 at the right; brace 1's share
//   200, its rest 60.  K joint, λov = 40/(90/sin 45°) = 31.43 %: b_eff =
//   10/20·(355·8)/(355·5)·90 = 72, b_e,ov = 10/(100/6)·(355·6)/(355·5)·90
//   = 64.8, N2,Rd = 355·5·(72 + 64.8 + 2·90·0.628539 - 20) = 408.138, U2 =
//   200/408.138 = 0.490030; the overlapped brace N1,Rd = 408.138·(A1·f_y)/
//   (A2·f_y) = 408.138·2256/1700 = 541.624, U1 = 200/541.624 = 0.369260.  T joint of brace 1 (Table 7.10, β = 0.625, k_n 1: the
//   eccentricity moment 325.27·0.03282/2 = 5.34 kNm compresses the face by
//   22.7 N/mm² only): 22720/(0.375·sin 45°)·(2·0.625/sin 45° + 4·0.375^0.5)
//   = 85682.3·4.217257 = 361.345, U = 60/361.345 = 0.166046.  U1 =
//   0.369260 + 0.166046 = 0.535306 (the K joint's formula with the whole
//   force: 260/541.624 = 0.480; brace 2's 0.490 governed).
// CHS chord, gap (Table 7.2): chord 168.3 × 10, brace 1 88.9 × 5 at 45° with
//   -150, brace 2 114.3 × 6.3 at 60° with +160 (in tension, the brace that
//   carries more across the chord: 138.564 > 106.066), g = 30 mm, N0 = -400
//   at the left end, the one N_p takes: k_p = 0.916629 (σ_p = 80.432,
//   n_p = 0.226569); brace 2's share 106.066/sin 60° = 122.474, its rest
//   37.526.  K joint, d1/d0 of the compression brace 0.528223, k_g =
//   1.747784: N1,Rd = 1.747784·0.916629·35500/sin 45°·7.187879 = 578.130,
//   U1 = 150/578.130 = 0.259457 (punching 150/977.19 = 0.154); N2,Rd =
//   578.130·sin 45°/sin 60° = 472.041, 122.474/472.041 = 0.259457 (punching
//   122.474/915.567 = 0.134).  T joint of brace 2, β = 114.3/168.3 =
//   0.679144: 1.531121·0.916629·35500/sin 60°·(2.8 + 14.2·0.461237) =
//   57530.6·9.349567 = 537.890, U = 37.526/537.890 = 0.069764 (punching
//   37.526/915.567 = 0.041).  U2 = 0.259457 + 0.069764 = 0.329221: below
//   the K joint's formula with the whole force, 160/472.041 = 0.339, which
//   takes the small compression brace's d1/d0 for the tension brace too;
//   the T joint's formula is the brace's own.
// CHS chord, overlap: chord 219.1 × 6.3, brace 1 114.3 × 6.3 at 45° with
//   +420, overlapped by brace 2 88.9 × 5 at 45° with -370, q = 32 mm
//   (λov = 32/125.724 = 25.45 %), N0 = -200 at the left end, 358.62 at the
//   right (D > 0: N_p the right end's, a tension, k_p = 1); brace 1's share
//   370, its rest 50.  K joint (as the brace order's tube overlap within
//   the range): k_g = 3.051550, 361.105 for both, 370/361.105 = 1.024633.
//   T joint of brace 1: γ^0.2 = 17.38889^0.2 = 1.770331, β = 0.521680,
//   1.770331·355·6.3²/sin 45°·(2.8 + 14.2·0.272150) = 1.770331·19926.20·
//   6.664524 = 235.097, U = 50/235.097 = 0.212678 (punching 50/791.53 =
//   0.063).  U1 = 1.024633 + 0.212678 = 1.237311, not ensured.
// I-section chord: welded I 300 × 300, web 10, flanges 15, S235 (A0 =
//   11700 mm²), braces RHS 120 × 120 × 6 S235 at 45° with -200 and +150,
//   g = 120 mm, N0 = +100 at both ends; brace 1's share 150, its rest 50.
//   b_w = 120/sin 45° + 5·15 = 244.71 > 2·6 + 10·15 = 162: b_w = 162, web
//   yielding 235·10·162/sin 45° = 538.393; K joint (Table 7.21): brace
//   failure waived (g/t_f = 8 <= 20 - 28·0.4 = 8.8, β = 0.4 <= 1 - 0.03·10,
//   b1/b2 = 1), chord shear α = (1 + 4·120²/(3·15²))^-1/2 = 0.107624, A_v =
//   11700 - 1.892376·300·15 + 10·15 = 3334.31 mm², 235·3334.31/(√3·sin 45°)
//   = 639.776: U1,K = max(150/538.393, 150/639.776) = 0.278608 = U2; T
//   joint of brace 1: web yielding 50/538.393 = 0.092869, brace failure
//   p_eff = 10 + 7·15 = 115 <= 228, 2·235·6·115 = 324.300, 50/324.300 =
//   0.154178.  U1 = 0.278608 + 0.154178 = 0.432786 (the K joint's formula
//   with the whole force: 200/538.393 = 0.371).
// Channel chord: welded channel 400 × 100, web 10, flanges 14, S235,
//   braces RHS 160 × 160 × 8 S235 at 45° with -100 and +80, g = 150 mm,
//   N0 = +100 at both ends: the 20 kN brace 1 carries beyond brace 2's
//   share pass through the chord as in a T joint, which no table of EN
//   1993-1-8 verifies on a channel chord, and its component 70.71 kN lies
//   beyond the CIDECT guides' 20 % of brace 2's, 1.2·56.57 = 67.88 kN:
//   not determinable (the K joint's formula with the whole force gave
//   100/578.395 = 0.173).
// Spatial K joint on a CHS chord, φ = 90°: chord 168.3 × 10, braces 88.9 ×
//   5 at 45° with -200 and +150, g = 30 mm, N0 = +300 at both ends (k_p =
//   1), µ = 0.9: one plane, brace 1's share 150, its rest 50.  K joint:
//   k_g = 1.747784, 1.747784·35500/sin 45°·7.187879 = 630.713, U = 150/
//   630.713 = 0.237825; T joint of brace 1: 1.531121·35500/sin 45°·(2.8 +
//   14.2·0.279020) = 519.798, U = 50/519.798 = 0.096191.  U1 = (0.237825
//   + 0.096191)/0.9 = 0.371130, U2 = 0.237825/0.9 = 0.264251.
TEST_F(KJointShareProof, EveryFamilyAddsTheShareNoBraceBalancesAsATJoint) {
  ProfileRecord I = Parametric(PROFILE_I, GRADE_S235);
  I.h = 300, I.t_w = 10, I.b_fo = I.b_fu = 300, I.t_fo = I.t_fu = 15;
  ProfileRecord C = Parametric(PROFILE_U, GRADE_S235);
  C.h = 400, C.t_w = 10, C.b_fo = C.b_fu = 100, C.t_fo = C.t_fu = 14;
  const ProfileRecord box_a = Box(80, 80, 5, GRADE_S355), box_b = Box(100, 60, 4, GRADE_S355);
  const ProfileRecord box_chord = Box(200, 150, 8, GRADE_S355);
  const ProfileRecord tube_chord = Tube(168.3, 10, GRADE_S355), tube = Tube(88.9, 5, GRADE_S355);
  const struct {
    ShareJoint joint;
    double U1, U2, U;  // U -1: not determinable
  } cases[] = {
      {{"RHS gap", MEMBER_RHS, MEMBER_RHS, box_chord, {box_a, 45, -300}, {box_b, 60, 300}, 43.431, 0, 600,
        237.868},
       0.642427, 0.913889, 0.913889},
      {{"RHS gap, CIDECT", MEMBER_RHS, MEMBER_RHS, box_chord, {box_a, 45, -300}, {box_b, 60, 300}, 43.431, 0, 600,
        237.868, 1},
       0.663730, 0.945711, 0.945711},
      {{"RHS overlap", MEMBER_RHS, MEMBER_RHS, Box(160, 160, 8, GRADE_S355),
        {Box(100, 100, 6, GRADE_S355), 45, 260}, {Box(90, 90, 5, GRADE_S355), 45, -200}, -40, 0, 0,
        460 * Cos(45)},
       0.535306, 0.490030, 0.535306},
      {{"CHS gap", MEMBER_CHS, MEMBER_CHS, tube_chord, {tube, 45, -150}, {Tube(114.3, 6.3, GRADE_S355), 60, 160},
        30, 0, -400, -400 - 150 * Cos(45) - 80},
       0.259457, 0.329221, 0.329221},
      {{"CHS overlap", MEMBER_CHS, MEMBER_CHS, Tube(219.1, 6.3, GRADE_S355),
        {Tube(114.3, 6.3, GRADE_S355), 45, 420}, {tube, 45, -370}, -32, 0, -200, -200 + 790 * Cos(45)},
       1.237311, 1.024633, 1.237311},
      {{"I-section chord", MEMBER_IH, MEMBER_RHS, I, {Box(120, 120, 6), 45, -200}, {Box(120, 120, 6), 45, 150}, 120,
        0, 100, 100},
       0.432786, 0.278608, 0.432786},
      {{"channel chord", MEMBER_CHANNEL, MEMBER_RHS, C, {Box(160, 160, 8), 45, -100}, {Box(160, 160, 8), 45, 80},
        150, 0, 100, 100},
       0, 0, -1},
      {{"spatial K joint", MEMBER_CHS, MEMBER_CHS, tube_chord, {tube, 45, -200}, {tube, 45, 150}, 30, 0, 300, 300, 0,
        1},
       0.371130, 0.264251, 0.371130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joint.what);
    Enter(c.joint);
    const std::string printed = Proof();
    const JointResultRecord row = Row();
    const bool determinable = c.U >= 0.0;
    if (determinable) {
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL], c.U1, 2e-6);
      EXPECT_NEAR(row.value[RESULT_U_BRACE_TOTAL + 1], c.U2, 2e-6);
      EXPECT_NEAR(row.value[RESULT_U_TOTAL], c.U, 2e-6);
      EXPECT_EQ(printed.find("Nachweis erbracht") != std::string::npos, c.U <= 1.0) << printed;
    } else {
      EXPECT_EQ(row.value[RESULT_U_TOTAL], RESULT_NOT_DETERMINABLE);
      EXPECT_TRUE(Has_Lines(printed, Purple_Line("  \x88  Berechnung als T-Knoten mit dem nicht ausgeglichenen "
                                                 "Anteil: N" + Sub("1,Ed") + " = -20.00 kN") +
                                         Failed_Line("Der Hohlprofilknoten kann nicht nach EC 3-1-8, Kap.7 "
                                                     "nachgewiesen werden")))
          << printed;
      EXPECT_TRUE(Has_Lines(printed, Not_Determinable_Total(1, "nicht nach EC 3-1-8, Kap. 7 nachweisbar")))
          << printed;
      EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos) << printed;
    }
    // Without a print list the same numbers.
    Print_Joint_Proof(&joint_, nullptr);
    for (int field : {int(RESULT_U_BRACE_TOTAL), RESULT_U_BRACE_TOTAL + 1, int(RESULT_U_TOTAL)})
      EXPECT_EQ(Row().value[field], row.value[field]) << field;
  }
}

// The share of a brace verified alone as a T joint takes the brace's own
// width ratio, and prints it where the proof printed the mean of the
// braces: the RHS gap joint above, whose proof prints β = (80 + 60 + 80 +
// 100)/(4·150) = 0.533333, verifies brace 2's rest of 55.05 kN with β =
// b2/b0 = 60/150 = 0.400 and η = h2/b0 = 100/150 = 0.66667 (the digits
// its face line recomputes with: 22 720/(0.6·sin 60°)·(2·0.66667/sin 60°
// + 4·0.6^½) = 43 724.7·4.637996 = 202.79 kN), by CIDECT η = 0.6667 in
// Q_u = 2·0.6667/(0.6·sin 60°) + 4/0.6^½ = 7.730.
TEST_F(KJointShareProof, TheShareOfABraceVerifiedAloneAsATJointPrintsItsOwnWidthRatio) {
  const ProfileRecord box_a = Box(80, 80, 5, GRADE_S355), box_b = Box(100, 60, 4, GRADE_S355);
  const std::string mean = "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") +
                           ")/(4" + kDot + "b" + Sub("0") + ") = 0.533333\n";
  const struct {
    int cidect;
    std::string eta;
  } cases[] = {{0, "0.66667"}, {1, "0.6667"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cidect);
    Enter({"RHS gap", MEMBER_RHS, MEMBER_RHS, Box(200, 150, 8, GRADE_S355), {box_a, 45, -300}, {box_b, 60, 300},
           43.431, 0, 600, 237.868, c.cidect},
          2);
    const std::string p = Proof();
    EXPECT_TRUE(Has_Lines(p, mean)) << p;
    const size_t share = p.find("Berechnung als T-Knoten mit dem nicht ausgeglichenen Anteil");
    ASSERT_NE(share, std::string::npos) << p;
    EXPECT_TRUE(Has_Lines(p.substr(share), "\xCE_Strebe 2:\nBeiwert \xBB = b" + Sub("2") + "/b" + Sub("0") +
                                               " = 0.400\nBeiwert \xC1 = h" + Sub("2") + "/b" + Sub("0") + " = " +
                                               c.eta + "\n" + Purple_Line("Nachweis Flanschversagen des Gurtstabs")))
        << p;
    if (!c.cidect) {
      EXPECT_TRUE(Has_Lines(p.substr(share), "Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" +
                                                 Sub("2,Rd") + " = 55.05/202.79 = 0.271  <  1  " + kOk + "\n"))
          << p;
    }
  }
}

}  // namespace k_joint_shares_test

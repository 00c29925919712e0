// KT joints verified by the sign groups of their braces: the components
// across the chord of the braces that push added, those of the braces that
// pull added, each sum against N1,Rd·sin θ1 of the K joint with the width
// ratio of all three braces, whichever positions the signs stand in and
// whatever a brace without force leaves; where the groups do not balance
// also the balanced shares by the KT joint and the rests as T joints, each
// brace the larger.  The gaps beside brace 3 against the table's gap
// limits.  All S355, γM5 = 1.0, the joint checked alone (no welds, no
// sections, no eccentricity moment) unless said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/kt_sign_groups.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace kt_sign_groups_test {

namespace {

const double kSin45 = std::sqrt(0.5);

}  // namespace

/* ---- the rule ---- */

// n_i = |N_i|·sin θ_i summed by sign: n_D of the braces that push, n_Z of
// those that pull; the smaller sum is balanced, and the braces of the
// larger group keep the fraction n_small/n_large of their forces in the KT
// joint, the rest as T joints.  Angles 45°, 45°, 90° unless said.
// Each share to 10⁻⁶ N, kept = n_small/n_large to ten digits:
//   1 and 3 push: -250, +0.01, -100 kN: n_D = 176776.6953 + 100000 =
//     276776.6953 N, n_Z = 7.0710678 N; kept 2.5547916e-5: K1 =
//     -6.3869790 N, T1 = -249993.6130210 N; K3 = -2.5547916 N, T3 =
//     -99997.4452084 N.
//   2 and 3 push: +100, -100, -50 kN: n_D = 70710.6781 + 50000 =
//     120710.6781, n_Z = 70710.6781; kept 0.585786438: K2 = -58578.6437627,
//     T2 = -41421.3562373, K3 = -29289.3218813, T3 = -20710.6781187 N.
//   1 and 3 pull more: +200, -100, +80 kN: n_Z = 141421.3562 + 80000 =
//     221421.3562, n_D = 70710.6781; kept 0.319348952: K1 = 63869.7904486,
//     T1 = 136130.2095514, K3 = 25547.9161795, T3 = 54452.0838205 N.
//   1 and 2 pull, 3 pushes, balanced: +150, +100, -250·sin 45° kN: both
//     sums 176.777 kN, nothing splits.
//   brace 2 without force: -100, 0, -50 kN: n_D = 120.711, n_Z = 0: nothing
//     balanced, braces 1 and 3 whole as T joints.
//   all three push: -100 each: n_D = 241.421, all as T joints.
//   30°, 60°, 90°: -100, +50, -20 kN: n_D = 50 + 20 = 70, n_Z = 43.301270;
//     kept 0.618589574: K1 = -61858.9574132, T1 = -38141.0425868, K3 =
//     -12371.7914826, T3 = -7628.2085174 N.
//   A rest of 0.0005 N splits nothing, one of 0.002 N splits (brace 2 of
//     +100 kN + 0.002 N against brace 1's -100 kN at equal angles).  A rest
//     of exactly 0.001 N splits nothing: -0.002 and +0.003 N at 90° (sin 90°
//     = 1 exactly), kept 0.002/0.003, T2 = 0.003 - 0.003·(0.002/0.003), which
//     the doubles form as exactly the double of 0.001.
TEST(KtSignGroupRule, TheBracesOfOneSignAddAndTheLargerGroupKeepsTheRest) {
  const struct {
    const char* what;
    double N[3], theta[3];
    double sum[2];
    bool split;
    int larger;
    double K[3], T[3];
  } cases[] = {
      {"1 and 3 push", {-250e3, 10, -100e3}, {45, 45, 90}, {276776.695, 7.071068}, true, 0,
       {-6.3869790, 10, -2.5547916}, {-249993.6130210, 0, -99997.4452084}},
      {"2 and 3 push", {100e3, -100e3, -50e3}, {45, 45, 90}, {120710.678, 70710.678}, true, 0,
       {100e3, -58578.6437627, -29289.3218813}, {0, -41421.3562373, -20710.6781187}},
      {"1 and 3 pull", {200e3, -100e3, 80e3}, {45, 45, 90}, {70710.678, 221421.356}, true, 1,
       {63869.7904486, -100e3, 25547.9161795}, {136130.2095514, 0, 54452.0838205}},
      {"1 and 2 pull, balanced", {150e3, 100e3, -250e3 * kSin45}, {45, 45, 90}, {176776.695, 176776.695}, false, -1,
       {150e3, 100e3, -250e3 * kSin45}, {0, 0, 0}},
      {"brace 2 without force", {-100e3, 0, -50e3}, {45, 45, 90}, {120710.678, 0}, true, 0, {0, 0, 0},
       {-100e3, 0, -50e3}},
      {"all three push", {-100e3, -100e3, -100e3}, {45, 45, 90}, {241421.356, 0}, true, 0, {0, 0, 0},
       {-100e3, -100e3, -100e3}},
      {"30, 60, 90 degrees", {-100e3, 50e3, -20e3}, {30, 60, 90}, {70000, 43301.270}, true, 0,
       {-61858.9574132, 50e3, -12371.7914826}, {-38141.0425868, 0, -7628.2085174}},
      {"a rest of 0.0005 N", {-100e3, 100e3 + 0.0005, 0}, {45, 45, 90}, {70710.678, 70710.679}, false, -1,
       {-100e3, 100e3 + 0.0005, 0}, {0, 0, 0}},
      {"a rest of 0.002 N", {-100e3, 100e3 + 0.002, 0}, {45, 45, 90}, {70710.678, 70710.680}, true, 1,
       {-100e3, 100e3, 0}, {0, 0.002, 0}},
      {"a rest of exactly 0.001 N", {-0.002, 0.003, 0}, {90, 90, 90}, {0.002, 0.003}, false, -1, {-0.002, 0.003, 0},
       {0, 0, 0}},
      {"no force", {0, 0, 0}, {45, 45, 90}, {0, 0}, false, -1, {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KTSignGroups s = Split_KT_Joint_Forces(c.N, c.theta);
    EXPECT_NEAR(s.sum[0], c.sum[0], 0.001);
    EXPECT_NEAR(s.sum[1], c.sum[1], 0.001);
    EXPECT_EQ(s.split, c.split);
    EXPECT_EQ(s.larger, c.larger);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(s.K[k], c.K[k], 1e-6) << k;
      EXPECT_NEAR(s.T[k], c.T[k], 1e-6) << k;
      EXPECT_NEAR(s.K[k] + s.T[k], c.N[k], 1e-9 * std::fabs(c.N[k])) << k;
    }
  }
}

/* ---- the joints ---- */

namespace {

const std::string kDotted = "\xCE/.\xCEr";

// "|N_n,Ed|·sin(θn)" as the groups' lines spell it.
std::string Component(int n) {
  const std::string i = std::to_string(n);
  return "|N" + Sub(i + ",Ed") + "|" + kDotted + "sin(\xB0" + Sub(i) + ")";
}
// "|N_n,Ed|·sinθn" as the face's lines spell it.
std::string Face_Term(int n) {
  const std::string i = std::to_string(n);
  return "|N" + Sub(i + ",Ed") + "|" + kDotted + "sin\xB0" + Sub(i);
}
std::string Face_Resistance(int r) {
  const std::string i = std::to_string(r);
  return "N" + Sub(i + ",Rd") + kDotted + "sin\xB0" + Sub(i);
}

}  // namespace

class KtSignGroups : public ProofTest {
 protected:
  // The tube joint: chord CHS 219.1 × 8, braces 1 and 2 88.9 × 5 at
  // 45°, gap 150 mm, brace 3 60.3 × 5 at 90°; N1 = -250 kN, N3 = -100 kN
  // and N2; the chord's left end N0,l = -300 kN, its right end in
  // equilibrium N0,l + (N1 - N2)·cos 45° (so that the chord beside the
  // braces carries -300 kN, its prestress).  Entered with braces 1 and 2
  // exchanged where asked: the joint mirrored, its chord ends too.
  void Tube_Joint(double N2, bool exchanged = false, bool cidect = false) {
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 150);
    Brace(2, Computed(Tube(60.3, 5, GRADE_S355)), 90);
    joint_.geometry.avoidEccentricity = 0;
    joint_.useCidect = cidect;
    const double other = -300e3 + (-250e3 - N2) * kSin45;
    if (exchanged) {
      Loads(0, 0, N2, -250e3, -100e3);
      Chord_Ends(0, other, -300e3);
    } else {
      Loads(0, 0, -250e3, N2, -100e3);
      Chord_Ends(0, -300e3, other);
    }
  }
  // The box joint: chord RHS 200 × 200 × 8, braces 1 and 2 100 × 100 × 5
  // at 45° pulling with +150 and +100 kN, the gap between them, brace 3 at
  // 90° pushing with -250·sin 45° kN, the chord's end that governs at
  // +100 kN; entered with braces 1 and 2 exchanged where asked (the joint
  // mirrored, its chord ends too).
  void Box_Joint(const ProfileRecord& brace_3, double gap, bool cidect, bool exchanged = false) {
    Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, gap);
    Brace(2, brace_3, 90);
    joint_.geometry.avoidEccentricity = 0;
    joint_.useCidect = cidect;
    Balanced_Loads(0, 100e3, exchanged ? 100e3 : 150e3, exchanged ? 150e3 : 100e3, -250e3 * kSin45);
  }
  double Value(int field) const { return joint_.results[0].value[field]; }
};

// EN 1993-1-8 Table 7.6, a tube joint: braces 1 and 3 push side by side
// on the chord face, brace 2 carries 0, +0.01 kN or -0.01 kN.
//   σ_p = 300 000/5305.52 = 56.545 N/mm², n_p = 0.159282, k_p = 1 -
//   0.3·0.159282·1.159282 = 0.944604; γ = 219.1/16 = 13.69375, g/t0 =
//   18.75: k_g = 13.69375^0.2·(1 + 0.024·13.69375^1.2/(1 + e^(9.375 -
//   1.33))) = 1.687736·1.000177 = 1.688036; (d1+d2+d3)/(3·d0) = 238.1/657.3
//   = 0.362239; N1,Rd = 1.688036·0.944604·355·8²/sin 45°·(1.8 + 10.2·
//   0.362239) = 281.521 kN, N1,Rd·sin θ1 = 199.065 kN:
//   U1 = U3 = (250·sin 45° + 100)/199.065 = 276.777/199.065 = 1.390382
//   whatever brace 2 carries (-0.01 kN adds 0.007 kN to the group: 1.390418).
// Each brace alone as a T joint (β = 88.9/219.1 = 0.405751): 13.69375^0.2·
//   0.944604·22720/sin 45°·(2.8 + 14.2·0.164634) = 263.18 kN, U1 = 0.950,
//   what the joint printed with N2 = 0 before: the smaller.
TEST_F(KtSignGroups, BracesOfOneSignSideBySideAddWhateverTheOtherBraceCarries) {
  const std::string face = "Tragf\x84higkeit: N" + Sub("1,Rd") + " = (k" + Sub("g") + kDotted + "k" + Sub("p") + kDotted +
                           "f" + Sub("y0") + kDotted + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub("1") + ")" + kDotted +
                           "(1.8+10.2" + kDotted + "(d" + Sub("1") + "+d" + Sub("2") + "+d" + Sub("3") + ")/(3" +
                           kDotted + "d" + Sub("0") + ")) / \xC0" + Sub("M5") + " = 281.52 kN\n";
  const std::string group = "Ausnutzung: U" + Sub("1") + " = U" + Sub("3") + " = (" + Face_Term(1) + "+" + Face_Term(3) +
                            ")/(" + Face_Resistance(1) + ") = (250.00" + kDotted + "0.7071+100.00" + kDotted +
                            "1.0000)/(281.52" + kDotted + "0.7071) = 1.390  >  1  " + kNotOk + "\n";
  const struct {
    double N2;
    double U;
    std::string sums;  // the groups' lines
  } cases[] = {
      {0.0, 1.390382,
       "Druck (Streben 1, 3):  n" + Sub("D") + " = " + Component(1) + "+" + Component(3) + " = 250.00" + kDotted +
           "0.70711+100.00" + kDotted + "1.0000 = 276.78 kN\nZug:  n" + Sub("Z") + " = 0 (keine Strebe)\n"},
      {10.0, 1.390382,
       "Druck (Streben 1, 3):  n" + Sub("D") + " = " + Component(1) + "+" + Component(3) + " = 250.00" + kDotted +
           "0.70711+100.00" + kDotted + "1.0000 = 276.78 kN\nZug (Strebe 2):  n" + Sub("Z") + " = " + Component(2) +
           " = 0.01" + kDotted + "0.7071 = 0.01 kN\n"},
      {-10.0, 1.390418, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N2);
    Tube_Joint(c.N2);
    const std::string p = Detailed_Proof();
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), c.U, 2e-6);
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 2), c.U, 2e-6);
    EXPECT_NEAR(Value(RESULT_U_TOTAL), c.U, 2e-6);
    EXPECT_TRUE(Has_Lines(p, "Beiwert k" + Sub("g") + " = \xC0\xCE/0.2\xCEr " + kDotted + " (1+(0.024" + kDotted +
                                 "\xC0\xCE/1.2\xCEr)/(1+exp(g/(2" + kDotted + "t" + Sub("0") +
                                 ")-1.33))) = 1.68804\n"))
        << p;
    EXPECT_TRUE(Has_Lines(p, "Beiwert (d" + Sub("1") + "+d" + Sub("2") + "+d" + Sub("3") + ")/(3" + kDotted + "d" +
                                 Sub("0") + ") = 0.36224\n" + face + (c.N2 < 0.0 ? "" : group)))
        << p;
    if (!c.sums.empty()) {
      EXPECT_TRUE(Has_Lines(p, c.sums)) << p;
    }
    EXPECT_NE(p.find(kCapacityFailed), std::string::npos) << p;
    EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
  }
  // With N2 = 0 the braces also stand alone as T joints, which hold.
  Tube_Joint(0.0);
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                               " = 250.00/263.18 = 0.950  <  1  " + kOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, KT_Larger_Line(1, "max(1.390, 0.950) = 1.390  >  1  " + kNotOk))) << p;
}

// A joint entered with braces 1 and 2 exchanged (mirrored: the braces'
// forces and the chord's ends change places) gives every brace the values
// it has as entered first: the tube joint with N2 = +0.01 kN (brace 1
// then carries +0.01 kN, brace 2 -250 kN; the check exchanges the braces
// once more to have the pushing one first) and the box joint within the
// ranges below (brace 1 then pulls with +100 kN, brace 2 with +150 kN),
// each by EN 1993-1-8 and by CIDECT.
TEST_F(KtSignGroups, TheJointEnteredWithBraces1And2ExchangedGivesTheSameValues) {
  static const int kModes[] = {RESULT_U_CHORD_FACE, RESULT_U_PUNCHING, RESULT_U_BRACE, RESULT_U_SIDE_WALL,
                               RESULT_U_BRACE_TOTAL};
  const struct {
    const char* what;
    bool box, cidect;
    double U_total;  // hand-worked, below and above
  } cases[] = {
      {"tube, EN 1993-1-8", false, false, 1.390382},
      {"tube, CIDECT", false, true, 1.294953},
      {"box, EN 1993-1-8", true, false, 176.777 / 296.45},
      {"box, CIDECT", true, true, 0.615554},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointResultRecord rows[2];
    for (const bool exchanged : {false, true}) {
      Free_Joint_Data(&joint_);
      Reset_Joint_Data(&joint_);
      if (c.box)
        Box_Joint(Computed(Box(40, 72, 5, GRADE_S355)), 156, c.cidect, exchanged);
      else
        Tube_Joint(10.0, exchanged, c.cidect);
      Detailed_Proof();
      rows[exchanged] = joint_.results[0];
    }
    const int position[3] = {1, 0, 2};
    for (int k = 0; k < 3; ++k)
      for (const int field : kModes)
        EXPECT_NEAR(rows[1].value[field + position[k]], rows[0].value[field + k], 1e-9) << k << " " << field;
    EXPECT_NEAR(rows[1].value[RESULT_U_TOTAL], rows[0].value[RESULT_U_TOTAL], 1e-9);
    EXPECT_NEAR(rows[0].value[RESULT_U_TOTAL], c.U_total, 1e-4);
  }
}

// By the CIDECT formulas the KT joint's face takes their K joint's Q_u at
// the mean width and Q_f of the chord's stress ratio.  The tube joint with
// N2 = 0: n = N0,Ed/N_pl,0,Rd = -476.78/(5305.52·355 = 1883.46) = -0.253139,
// Q_f = (1 - 0.253139)^0.25 = 0.929630; Q_u = 1.65·(1 + 8·0.362239^1.6)·
// 13.69375^0.3·(1 + 1/(1.2 + 18.75^0.8)) = 10.119457; N1,Rd = 10.119457·
// 0.929630·22720/sin 45° = 302.27 kN: U1 = U3 = 276.777/(302.267·sin 45°)
// = 1.294953.  Brace 1 alone as a T joint (C1 = 0.45 - 0.25·0.405751 =
// 0.348562, Q_f = 0.746861^0.348562 = 0.903267, Q_u = 2.6·(1 + 6.8·
// 0.164634)·13.69375^0.2 = 9.300647): 269.93 kN, U1 = 0.926.
TEST_F(KtSignGroups, TheCidectFormulasTakeTheSignGroupsAsWell) {
  Tube_Joint(0.0, false, true);
  const std::string p = Detailed_Proof();
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 1.294953, 2e-6);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 2), 1.294953, 2e-6);
  EXPECT_TRUE(Has_Lines(p, "Ausnutzung: U" + Sub("1") + " = U" + Sub("3") + " = (" + Face_Term(1) + "+" + Face_Term(3) +
                               ")/(" + Face_Resistance(1) + ") = (250.00" + kDotted + "0.7071+100.00" + kDotted +
                               "1.0000)/(302.27" + kDotted + "0.7071) = 1.295  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, KT_Larger_Line(1, "max(1.295, 0.926) = 1.295  >  1  " + kNotOk))) << p;
}

// EN 1993-1-8 Table 7.13, braces 1 and 2 pulling beside brace 3 pushing,
// balanced: a box joint, chord RHS 200 × 200 × 8, braces 1 and 2
// 100 × 100 × 5 at 45° (+150, +100 kN), gap 100 mm, brace 3 60 × 60 × 5 at
// 90° (-250·sin 45° = -176.777 kN), the chord in tension (k_n 1), γ = 12.5:
//   β = (4·100 + 2·60)/(6·200) = 0.433333, N2,Rd·sin θ2 = 8.9·355·64·
//   12.5^½·0.433333 = 309.796 kN (N2,Rd = 438.12 kN; brace 2, pulling
//   less, is the pair's reference): U1 = U2 = (150 + 100)·sin 45°/309.796
//   = 0.570623, U3 = 176.777/309.796 = 0.570623.  As three T joints it
//   failed: brace 3 (β 0.3) 22720/0.7·(0.6 + 4·0.7^½) = 128.10 kN, U3 =
//   1.380.  Its brace 3 is narrower than Table 7.8 lets a K or KT joint's
//   brace be, b3/b0 = 0.300 < 0.35, and the gaps beside it, 20 mm, below
//   0.5·(1 - β)·b0 = 56.7 mm: the range of validity is broken.
// A joint within the ranges: brace 3 72 wide × 40 deep × 5, gap 156 mm
// (58 mm beside brace 3 on either side, e = (2·100/(2·sin 45°) + 156)·
// 0.5 - 100 = 48.71 mm, e/h0 = 0.244): β = (4·100 + 72 + 40)/1200 =
// 0.426667 (g/b0 = 0.290 >= 0.5·(1 - β) = 0.287), by Table 7.12 (brace 3
// is not square): 8.9·355·64·√12.5 = 714 913.24 N, N2,Rd·sin θ2 =
// 714 913.24·0.426667 = 305.0296 kN (N2,Rd = 431.38 kN), U =
// 176.777/305.0296 = 0.579539; brace 3's own modes: punching 355·8/√3·(80 +
// 72 + 10/25·72) = 296.45 kN, U = 0.596; brace failure, b_eff = 10/25·
// 8/5·72 = 46.08: 355·5·(80 - 20 + 72 + 46.08) = 316.09 kN, U = 0.559268;
// chord shear 355·3271.0/√3 = 670.42 kN, U = 0.264.  As a T joint brace 3
// (Table 7.11, β 0.36, η 0.2) had 22720/0.64·(0.4 + 4·0.8) = 127.80 kN, U
// = 1.383.
// The same by the CIDECT formulas: Q_f of a chord in tension takes n of
// the section its tension stretches most (without moments the largest
// tension), here the gap between braces 1 and 3.  The chord's ends carry
// 64.645 kN at the left (100 less the braces' components along the chord,
// (150 - 100)·cos 45° = 35.355 kN) and 100 kN at the right; past brace 1
// the left end's force takes brace 1's component, 64.645 + 150·cos 45° =
// 170.711 kN, brace 3 at 90° adds none, and past brace 2 it is the right
// end's 170.711 - 100·cos 45° = 100 kN: the gap's tension is the largest,
// n = 170.711/(6144·355 = 2181.12) = 0.078267, Q_f = 0.921733^0.1 = 0.991883, Q_u = 14·0.426667·12.5^0.3 =
// 12.743530; N2,Rd·sin θ2 = 12.743530·0.991883·22720 = 287.183 kN (N2,Rd
// 406.14 kN), U = 176.777/287.183 = 0.615554.
TEST_F(KtSignGroups, BoxBracesPullingBesideAPushingBrace3BalanceByTheirGroups) {
  const struct {
    const char* what;
    ProfileRecord brace_3;
    bool cidect;
    double gap, U, U_total;
    std::string line;
  } cases[] = {
      {"braces 1 and 2 pulling against brace 3", Computed(Box(60, 60, 5, GRADE_S355)), false, 100, 0.570623, 0.570623,
       "Ausnutzung: U" + Sub("3") + " = " + Face_Term(3) + "/(" + Face_Resistance(2) + ") = 176.78" + kDotted +
           "1.0000/(438.12" + kDotted + "0.7071) = 0.571  <  1  " + kOk + "\nAusnutzung: U" + Sub("1") + " = U" +
           Sub("2") + " = (" + Face_Term(1) + "+" + Face_Term(2) + ")/(" + Face_Resistance(2) + ") = (150.00" +
           kDotted + "0.7071+100.00" + kDotted + "0.7071)/(438.12" + kDotted + "0.7071) = 0.571  <  1  " + kOk + "\n"},
      {"within the ranges", Computed(Box(40, 72, 5, GRADE_S355)), false, 156, 0.579539, 176.777 / 296.45,
       "Ausnutzung: U" + Sub("3") + " = " + Face_Term(3) + "/(" + Face_Resistance(2) + ") = 176.78" + kDotted +
           "1.0000/(431.38" + kDotted + "0.7071) = 0.580  <  1  " + kOk + "\n"},
      {"within the ranges, CIDECT", Computed(Box(40, 72, 5, GRADE_S355)), true, 156, 0.615554, 0.615554,
       "Ausnutzung: U" + Sub("3") + " = " + Face_Term(3) + "/(" + Face_Resistance(2) + ") = 176.78" + kDotted +
           "1.0000/(406.14" + kDotted + "0.7071) = 0.616  <  1  " + kOk + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Box_Joint(c.brace_3, c.gap, c.cidect);
    const std::string p = Detailed_Proof();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + k), c.U, 1e-6) << k;
    EXPECT_NEAR(Value(RESULT_U_TOTAL), c.U_total, 1e-4);
    EXPECT_TRUE(Has_Lines(p, c.line)) << p;
    EXPECT_EQ(p.find("Strebe 3: Berechnung als T-Knoten"), std::string::npos) << p;
    const bool valid = c.gap > 150;
    EXPECT_EQ(p.find("Nachweis erbracht") != std::string::npos, valid) << p;
    EXPECT_EQ(p.find(kRangeViolated) != std::string::npos, !valid) << p;
    if (valid) continue;
    EXPECT_TRUE(Has_Lines(p, Failed_Line("Strebe 3: b" + Sub("3") + "/b" + Sub("0") + " = 0.300 < max(0.35, 0.1+0.01" +
                                         kDotted + "b" + Sub("0") + "/t" + Sub("0") + ") = 0.35")))
        << p;
    EXPECT_TRUE(Has_Lines(p, Failed_Line("Streben 1-3: g/b" + Sub("0") + " = 0.100 < 0.5" + kDotted +
                                         "(1-\xBB) = 0.283") +
                                 Failed_Line("Streben 3-2: g/b" + Sub("0") + " = 0.100 < 0.5" + kDotted +
                                             "(1-\xBB) = 0.283")))
        << p;
  }
}

// The gaps beside brace 3 of a plane KT joint, each against t_i + t_j: the
// tube joint, chord 219.1 × 8, braces 1 and 2 88.9 × 5 at 45°, brace
// 3 88.9 × 5 at 90° between them.  Brace 3's axis runs through the point
// where those of braces 1 and 2 meet, R = (2·88.9/(2·sin 45°) + g)·sin²
// 45°/sin 90° below the face (e = R - 109.55); from there brace 1's inner
// toe lies (cos 45°·R - 44.45)/sin 45° = R - 62.862 along the face, brace
// 3's toe 44.45 (its cos θ3 is 0):
//   g = 100: R = 112.862, 112.862 - 62.862 - 44.45 = 5.55 mm < 10 mm;
//   g = 110: R = 117.862, 10.55 mm >= 10 mm;
//   g = 108.9: R = 117.312, 117.312 - 62.862 - 44.45 = 10.00 mm, exactly
//   t1 + t3 (at 90° each side gap is g/2 - 44.45): on the limit, kept.
// Brace 3 at 80° (entered as brace 1 is, it leans as brace 1 does, and its
// footprint moves towards brace 1; cos 80° = 0.173648, sin 80° =
// 0.984808), g = 110: towards brace 1 (117.862 - 62.862) - (0.173648·
// 117.862 + 44.45)/0.984808 = 55.0 - 65.917 = -10.92 mm: brace 3 overlaps
// brace 1 and the data check refuses the joint; at 85° (0.087156,
// 0.996195): 55.0 - (10.272 + 44.45)/0.996195 = 0.07 mm and towards brace
// 2 55.0 - (44.45 - 10.272)/0.996195 = 20.69 mm.
TEST_F(KtSignGroups, EachGapBesideBrace3KeepsTheWallsOfItsBraces) {
  const struct {
    double gap, theta3;
    std::string lines;
    bool kept;
  } cases[] = {
      {100, 90,
       Failed_Line("Streben 1-3: g = 5.55 mm < t" + Sub("1") + "+t" + Sub("3") + " = 10.0 mm") +
           Failed_Line("Streben 3-2: g = 5.55 mm < t" + Sub("3") + "+t" + Sub("2") + " = 10.0 mm"),
       false},
      {108.9, 90,
       Ok_Line("Streben 1-3: g = 10.00 mm \xF2 t" + Sub("1") + "+t" + Sub("3") + " = 10.0 mm") +
           Ok_Line("Streben 3-2: g = 10.00 mm \xF2 t" + Sub("3") + "+t" + Sub("2") + " = 10.0 mm"),
       true},
      {110, 90,
       Ok_Line("Streben 1-3: g = 10.55 mm > t" + Sub("1") + "+t" + Sub("3") + " = 10.0 mm") +
           Ok_Line("Streben 3-2: g = 10.55 mm > t" + Sub("3") + "+t" + Sub("2") + " = 10.0 mm"),
       true},
      {110, 85,
       Failed_Line("Streben 1-3: g = 0.07 mm < t" + Sub("1") + "+t" + Sub("3") + " = 10.0 mm") +
           Ok_Line("Streben 3-2: g = 20.69 mm > t" + Sub("3") + "+t" + Sub("2") + " = 10.0 mm"),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << " mm, " << c.theta3 << "°");
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, c.gap);
    Brace(2, Computed(Tube(88.9, 5, GRADE_S355)), c.theta3);
    joint_.geometry.avoidEccentricity = 0;
    Balanced_Loads(0, -300e3, -150e3, 150e3, -50e3);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(p, c.lines)) << p;
    // The gap between braces 1 and 2 is no gap of this joint.
    EXPECT_EQ(p.find("Gurt: g = "), std::string::npos) << p;
    EXPECT_EQ(p.find(kRangeViolated) == std::string::npos, c.kept) << p;
  }
}

// Each gap beside brace 3 is taken between the braces as entered, also
// where the formulas exchange braces 1 and 2 (brace 1 pulling): chord
// 219.1 × 8, brace 1 114.3 × 8 and brace 2 76.1 × 5 at 45°, brace 3 60.3
// × 5 at 90°, g = 110 mm.  d = (114.3 + 76.1)/(2·sin 45°) = 134.633 mm,
// R = (134.633 + 110)·sin² 45° = 122.317 mm below the face (e = 12.77
// mm); beside brace 1 R - 57.15/sin 45° - 30.15 = 122.317 - 80.822 -
// 30.15 = 11.34 mm < t1 + t3 = 8 + 5 = 13.0 mm, beside brace 2 122.317 -
// 53.810 - 30.15 = 38.36 mm > t3 + t2 = 10.0 mm.  Taken by the positions
// of the exchanged braces the gaps change places: 38.36 mm beside brace 1
// passes.
TEST_F(KtSignGroups, TheGapsBesideBrace3AreThoseOfTheBracesAsEnteredWhicheverWayTheyArePut) {
  const std::string lines = Failed_Line("Streben 1-3: g = 11.34 mm < t" + Sub("1") + "+t" + Sub("3") + " = 13.0 mm") +
                            Ok_Line("Streben 3-2: g = 38.36 mm > t" + Sub("3") + "+t" + Sub("2") + " = 10.0 mm");
  for (const bool pulls : {false, true}) {
    SCOPED_TRACE(pulls ? "brace 1 pulls" : "brace 1 pushes");
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
    Brace(0, Computed(Tube(114.3, 8, GRADE_S355)), 45);
    Brace(1, Computed(Tube(76.1, 5, GRADE_S355)), 45);
    Brace(2, Computed(Tube(60.3, 5, GRADE_S355)), 90);
    joint_.geometry.gap = 110;
    joint_.geometry.avoidEccentricity = 0;
    Balanced_Loads(0, -300e3, pulls ? 150e3 : -150e3, pulls ? -100e3 : 100e3, 0);
    const std::string p = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(p, lines)) << p;
    EXPECT_NE(p.find(kRangeViolated), std::string::npos) << p;
  }
}

// A plane KT joint is wide where a gap beside brace 3 is, g/d0 > 1.5·(1 -
// β), its braces then verified as T joints as well, brace 3 among them:
//   the tube joint above with brace 3 88.9 × 5 at 90° and g = 490 mm: β =
//   3·88.9/(3·219.1) = 0.405751, 1.5·0.594249 = 0.891374; (490 - 88.9)/2 =
//   200.55 mm beside brace 3, 200.55/219.1 = 0.915 > 0.891 (the line of the
//   gap, which is tested first; e/h0 = 0.90 is large too).
//   Chord 168.3 × 10, braces 1 and 2 139.7 × 5 at 35°, brace 3 42.4 × 4 at
//   90°, g = 100 mm: β = (2·139.7 + 42.4)/(3·168.3) = 0.637354, 1.5·(1 - β)
//   = 0.543969; the gap between braces 1 and 2, 100/168.3 = 0.594, is wide,
//   but those beside brace 3, (100 - 42.4)/2 = 28.8 mm, 0.171, are not, nor
//   is e: (139.7/sin 35° + 100)·sin² 35°/sin 70° - 84.15 = 36.1 mm, e/h0 =
//   0.215: no braces as T joints of their whole forces.
TEST_F(KtSignGroups, TheGapsBesideBrace3DecideWhetherTheBracesStandApart) {
  const std::string wide = Purple_Line("Streben 1-3: g/b" + Sub("0") + " = 0.915 > 1.5" + kDotted +
                                       "(1-\xBB) = 0.891  \x88  Berechnung als T-Knoten");
  for (const bool apart : {true, false}) {
    SCOPED_TRACE(apart);
    Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(apart ? 219.1 : 168.3, apart ? 8 : 10, GRADE_S355)), 1);
    Two_Braces(Computed(apart ? Tube(88.9, 5, GRADE_S355) : Tube(139.7, 5, GRADE_S355)), apart ? 45 : 35,
               apart ? 490 : 100);
    Brace(2, Computed(apart ? Tube(88.9, 5, GRADE_S355) : Tube(42.4, 4, GRADE_S355)), 90);
    joint_.geometry.avoidEccentricity = 0;
    Balanced_Loads(0, -300e3, -150e3, 150e3, -50e3);
    const std::string p = Detailed_Proof();
    EXPECT_EQ(Has_Lines(p, wide), apart) << p;
    EXPECT_EQ(p.find("Strebe 3: Berechnung als T-Knoten") != std::string::npos, apart) << p;
    EXPECT_EQ(p.find("Berechnung als T-Knoten\xCE{C 768}") != std::string::npos, apart) << p;
  }
}

// Either gap beside brace 3 makes a plane KT joint wide: chord RHS 200
// (in the joint's plane) × 100 × 8, brace 1 80 × 80 × 5 and brace 2 50 ×
// 50 × 4 at 30°, brace 3 50 × 50 × 4 at 90°, g = 180 mm.  d = 80/(2·sin
// 30°) + 50/(2·sin 30°) = 130 mm, R = (130 + 180)·sin² 30°/sin 60° =
// 89.489 mm below the face: e = -10.51 mm, e/h0 = -0.053, within the
// limits; cos 30°·R = 77.5 mm, beside brace 1 (77.5 - 40)/sin 30° - 25 =
// 50.00 mm, beside brace 2 (77.5 - 25)/sin 30° - 25 = 80.00 mm; β =
// (80 + 50 + 50)·2/(6·100) = 0.6, 1.5·(1 - β) = 0.600: 50.00/100 = 0.500
// is not wide, 80.00/100 = 0.800 is, and the braces are verified as T
// joints as well.  Brace 2 as a T joint (Table 7.10, β = η = 50/100 =
// 0.5, the chord without force, k_n = 1):
//   N2,Rd = 355·8²/((1 - 0.5)·sin 30°)·(2·0.5/sin 30° + 4·√0.5)
//         = 90 880·4.828427 = 438 807.5 N, U2 = 300/438.807 = 0.684.
// Looking at the gap beside brace 1 alone the joint stayed a KT joint.
TEST_F(KtSignGroups, EitherGapBesideBrace3MakesTheJointWide) {
  Start(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, Computed(Box(200, 100, 8, GRADE_S355)), 1);
  Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 30);
  Brace(1, Computed(Box(50, 50, 4, GRADE_S355)), 30);
  Brace(2, Computed(Box(50, 50, 4, GRADE_S355)), 90);
  joint_.geometry.gap = 180;
  joint_.geometry.avoidEccentricity = 0;
  Loads(0, 0, -200e3, 300e3, 0);
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(p, Purple_Line("Streben 3-2: g/b" + Sub("0") + " = 0.800 > 1.5" + kDotted +
                                       "(1-\xBB) = 0.600  \x88  Berechnung als T-Knoten")))
      << p;
  EXPECT_NE(p.find("Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") + " = 300.00/438.81 = 0.684"),
            std::string::npos)
      << p;
}

// The sign groups take the braces of one chord face: a spatial KT joint's
// brace 3 stands alone in its plane, the T joint of its whole force, and
// braces 1 and 2 are the K joint of theirs.  The tube joint with N2 =
// +0.01 kN in two planes at φ = 90° (EN 1993-1-8 Tables 7.2 and 7.19,
// k_p = 0.944604):
//   brace 3 (β = 60.3/219.1 = 0.275217): N3,Rd = 1.687736·0.944604·355·
//   8²/sin 90°·(2.8 + 14.2·0.275217²) = 1.687736·0.944604·22720·3.875566
//   = 140.378 kN, U3 = 100/140.378 = 0.712364;
//   braces 1 and 2 (β = 88.9/219.1 = 0.405751 of the pair) pull and push:
//   brace 2's 0.01 kN balances 0.01 kN of brace 1 in the K joint, N1,Rd =
//   1.688036·0.944604·22720/0.707107·(1.8 + 10.2·0.405751) = 304.259 kN,
//   and brace 1's rest 249.99 kN is a Y joint, N1,Rd = 1.687736·0.944604·
//   22720/0.707107·(2.8 + 14.2·0.164634) = 263.181 kN: U1 = 0.01/304.259
//   + 249.99/263.181 = 0.000033 + 0.949878 = 0.949911;
//   divided by µ = 0.9 (Table 7.19): the total 1.055457 (with brace 3 in
//   the sign groups of braces 1 and 2 it had been 1.544869).
TEST_F(KtSignGroups, BraceThreeOfASpatialKtJointIsTheTJointOfItsOwnPlane) {
  Tube_Joint(10.0);
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  const std::string p = Detailed_Proof();
  EXPECT_NE(p.find("r\x84umlicher KT-Knoten: Berechnung der Streben 1 und 2 als K-Knoten ihrer Ebene, Strebe 3 als "
                   "T-Knoten ihrer eigenen Ebene\n"),
            std::string::npos)
      << p;
  EXPECT_EQ(p.find("je Vorzeichen"), std::string::npos) << p;
  const size_t alone = p.find("Strebe 3: Berechnung als T-Knoten");
  ASSERT_NE(alone, std::string::npos) << p;
  EXPECT_NE(p.find("Ausnutzung: U" + Sub("3") + " = |N" + Sub("3,Ed") + "|/N" + Sub("3,Rd") + " = 100.00/140.38 = 0.712  <  1  " +
                       kOk + "\n",
                   alone),
            std::string::npos)
      << p;
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL), 0.949911 / 0.9, 2e-6);
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), 0.712364 / 0.9, 2e-6);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 1.055457, 2e-6);
}

// Where a brace's rest stands on a T joint weaker than the KT joint, the
// sum of its shares governs: the tube joint's braces (chord 219.1 × 8,
// braces 1 and 2 88.9 × 5 at 45°, gap 150 mm, brace 3 60.3 × 5 at 90°),
// braces 1 and 2 pulling with +50 kN each, brace 3 pushing with -150 kN,
// the chord in tension (+100 kN at both ends, k_p = 1) (EN 1993-1-8 Table
// 7.2):
//   n_Z = 2·50·sin 45° = 70.711 kN, n_D = 150 kN: brace 3 keeps 70.711 kN
//   in the KT joint, its rest 79.289 kN as a T joint;
//   KT joint: k_g = 1.688036, (d1+d2+d3)/(3·d0) = 0.362239, N1,Rd·sin θ1 =
//   1.688036·22720·(1.8 + 10.2·0.362239) = 210.739 kN;
//   T joint of brace 3: 1.687736·22720·(2.8 + 14.2·0.275217²) = 148.610 kN;
//   whole forces: U3 = 150/210.739 = 0.711780 (punching 150/310.62 =
//   0.483); shares: U3 = 70.711/210.739 + 79.289/148.610 = 0.335536 +
//   0.533539 = 0.869076, the larger; U1 = U2 = 70.711/210.739 = 0.335536
//   either way.
TEST_F(KtSignGroups, ABracesRestOnAWeakerTJointMakesTheSumOfItsSharesGovern) {
  Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 150);
  Brace(2, Computed(Tube(60.3, 5, GRADE_S355)), 90);
  joint_.geometry.avoidEccentricity = 0;
  Balanced_Loads(0, 100e3, 50e3, 50e3, -150e3);
  const std::string p = Detailed_Proof();
  EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + 2), 0.869076, 2e-6);
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 2), 0.869076, 2e-6);
  EXPECT_NEAR(Value(RESULT_U_TOTAL), 0.869076, 2e-6);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(Value(RESULT_U_BRACE_TOTAL + k), 0.335536, 2e-6) << k;
  EXPECT_TRUE(Has_Lines(p, KT_Share_Sum_Line(3, "0.3355 + 0.5335 = 0.869  <  1  " + kOk))) << p;
  EXPECT_TRUE(Has_Lines(p, KT_Larger_Line(3, "max(0.712, 0.869) = 0.869  <  1  " + kOk))) << p;
  EXPECT_NE(p.find("Nachweis erbracht"), std::string::npos) << p;
}

}  // namespace kt_sign_groups_test

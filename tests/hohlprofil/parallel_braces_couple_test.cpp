// Braces 1 and 2 of a K joint standing exactly parallel never meet, but
// the chord between them carries the couple of their forces across it.
// As braces close to parallel their node recedes without bound, H and the
// cosines go to 0, and e·cos θ_i tends to the distance from the node's
// foot to where brace i's axis crosses the chord's axis (s apart): with
// the foot on brace 2's crossing where brace 1 closes to brace 2 at 90°
// (the jump of the chord's moment M_e = -N1·sin θ1·s), on brace 1's where
// brace 2 closes to brace 1 (M_e = N2·sin θ2·s), midway where both close
// alike (the mean).  The node takes a one-sided limit, half the jump to
// each end, s·N_i·sin θ_i past the brace off the foot, and e/h0 > 0.25
// (the moment counts in σ_p,Ed): of the two the one under which the
// combination ends with the larger utilisation, in the joints here also
// the one whose chord ends are the more stressed, and where both end
// alike the latter: braces at 90° and 90° are never proved below either
// neighbour at 90° and 89.99°.  Worked by hand from EN 1993-1-8 and the CIDECT guides, all
// S355, γM5 = 1.0, the chord's own shears 0; the same joint entered the
// other way round gives the same values; with the eccentricity moments
// switched off the joint is proved as before.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/joint_check.h"
#include "stahl_ec3/hohlprofil/node_levers.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace parallel_braces_couple_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A K joint with a gap of 40 mm, braces 1 and 2 at θ1 and θ2, and one
// combination: the brace forces, the chord's ends' forces and moments.
struct ParallelJoint {
  const char* what;
  int kind;  // MEMBER_RHS: RHS 200 × 200 × 8, braces 100 × 100 × 5; MEMBER_CHS: CHS 193.7 × 8, braces 88.9 × 5
  int cidect;
  double N1, N2, N0l, N0r, M0l, M0r;  // N, Nmm
};

class ParallelBracesCouple : public JointProof {
 protected:
  // The joint at θ1 and θ2, or mirrored (brace 2 entered as brace 1, the
  // chord's ends exchanged), proved in detail with the cross sections
  // checked, the eccentricity moments on unless switched off.
  std::string Prove(const ParallelJoint& c, double theta1, double theta2, bool mirrored = false,
                    bool moment_off = false) {
    Gap_K_Joint_Of_Kind(c.kind, theta1, theta2, 2);
    joint_.useCidect = c.cidect;
    joint_.noEccentricityMoment = moment_off ? 1 : 0;
    LoadCaseRow& l = joint_.loads[0];
    l.N1 = mirrored ? c.N2 : c.N1, l.N2 = mirrored ? c.N1 : c.N2;
    l.N0l = mirrored ? c.N0r : c.N0l, l.N0r = mirrored ? c.N0l : c.N0r;
    l.M0l = mirrored ? c.M0r : c.M0l, l.M0r = mirrored ? c.M0l : c.M0r;
    return Proof();
  }
  const ChordNodeRecord& Node() const { return joint_.results[0].node; }
  double U(int field) const { return joint_.results[0].value[field]; }
};

// Each value of a joint: the sections' moments, in the order the node
// forms them, the braces' utilisations and the combination's.
struct ParallelValues {
  double M[CHORD_NODE_SECTIONS];
  int count;
  double U1, U2, U;
};

ParallelValues Values_Of(const JointRecord& j) {
  ParallelValues v{};
  const ChordNodeRecord& n = j.results[0].node;
  v.count = n.count;
  for (int s = 0; s < n.count; ++s) v.M[s] = n.section[s].M;
  v.U1 = j.results[0].value[RESULT_U_BRACE_TOTAL];
  v.U2 = j.results[0].value[RESULT_U_BRACE_TOTAL + 1];
  v.U = j.maxUtilisation;
  return v;
}

// a within 0.5 % of b (or 0.001 kNm of a moment that is nearly 0).
void Expect_Close(double a, double b, double floor, const char* what) {
  EXPECT_NEAR(a, b, 0.005 * std::fabs(b) + floor) << what;
}

const std::string kMe = "M" + Sub("e");

}  // namespace

// RHS 200 × 200 × 8, braces 100 × 100 × 5 at 90° and 90°, gap 40 mm,
// N1 = -150 kN, N2 = +240 kN (the pair does not balance: the chord's
// shear takes the rest), N0 = -400 kN at both ends, M0,l = 20 kNm, M0,r =
// 5 kNm.  A0 = 200² - 184² = 6144 mm², I0 = (200⁴ - 184⁴)/12 =
// 37 814 272 mm⁴, W_el,0 = 378 142.72 mm³.
//   s = h1/2 + g + h2/2 = 50 + 40 + 50 = 140 mm;
//   the foot on brace 2's crossing: M_e = -N1·s = 150·0.140 = 21.00 kNm,
//   the ends 20 + 10.50 = 30.50 and 5 - 10.50 = -5.50 kNm, the left one
//   stressed 65.104 + 80.657 = 145.76 N/mm²;
//   the foot on brace 1's crossing: M_e = N2·s = 240·0.140 = 33.60 kNm,
//   the ends 20 + 16.80 = 36.80 and 5 - 16.80 = -11.80 kNm, the left one
//   stressed 65.104 + 97.318 = 162.42 N/mm²: the larger, taken;
//   beside brace 1 (from the left) 36.80 kNm, brace 1 at the foot adding
//   nothing; beside brace 2 (from the right) -11.80 + 0.140·240 = 21.80
//   kNm.
// The left end governs: σ0 = 400 000/6144 + 36.80·10⁶/378 142.72 =
// 65.104 + 97.318 = 162.422 N/mm², n = 0.457527, k_n = 1.3 -
// 0.4·0.457527/0.5 = 0.933979 (Table 7.10, β = η = 0.5).  The braces are
// verified as T joints (their axes never meet):
//   N_Rd = k_n·355·8²/(0.5·sin 90°)·(2·0.5/sin 90° + 4·√0.5)
//        = 0.933979·45 440·3.828427 = 162 478.4 N,
//   U2 = 240/162.478 = 1.47712, U1 = 150/162.478 = 0.92320, max U = 1.477
//   (then the K joint, 8.9·γ^0.5·k_n·355·8²/sin 90°·(4·100)/(4·200) =
//   8.9·3.535534·0.933979·22 720·0.5 = 333 856.9 N, U = 150/333.86 = 0.449).
// Before, the chord took the mean of the two limits, M_e = (150 +
// 240)·0.140/2 = 27.30 kNm: U2 = 1.448, below the neighbour at 90° and
// 89.99°.
TEST_F(ParallelBracesCouple, ABoxChordTakesTheCoupleOfParallelBracesAsAtTheirMoreStressingOneSidedLimit) {
  const ParallelJoint c = {"RHS", MEMBER_RHS, 0, -150e3, 240e3, -400e3, -400e3, 20e6, 5e6};
  const std::string p = Prove(c, 90, 90);
  EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Abstand der Strebenachsen auf der Gurtachse s = h" + Sub("1") + "/2+g+h" +
                               Sub("2") + "/2 = 50.00+40.00+50.00 = 140.00 mm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "Exzentrizit\x84tsmoment: " + kMe + " = N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") +
                               ")" + kDot + "s = 240.00" + kDot + "1.0000" + kDot + "0.1400 = 33.60 kNm (Knoten auf der "
                               "Achse von Strebe 1),  Anteil Gurtende links: \xA3M = " + kMe + "/2 = 33.60/2 = 16.80 "
                               "kNm  " + kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") +
                               "+\xA3M = 20.00+16.80 = 36.80 kNm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0l,Ed") + "+" + kMe + "/2 = 20.00+33.60/2 = 36.80 kNm  (Spalt neben Strebe 1)\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0r,Ed") + "-" + kMe + "/2+s" + kDot + "N" + Sub("2,Ed") + kDot + "sin(\xB0" +
                               Sub("2") + ") = 5.00-33.60/2+0.1400" + kDot + "240.00" + kDot +
                               "sin(90.00\xF8) = 21.80 kNm  (Spalt neben Strebe 2)\n"))
      << p;
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.4575/0.500 = 0.934  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") +
                         ") = 162.42/(355.0/1.00) = 0.4575"))
      << p;
  EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("2") + " = |N" + Sub("2,Ed") + "|/N" + Sub("2,Rd") +
                         " = 240.00/162.48 = 1.477  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
  const ChordNodeRecord& n = Node();
  ASSERT_EQ(n.count, 4);
  const double M[4] = {36.80e6, -11.80e6, 36.80e6, 21.80e6};
  for (int s = 0; s < 4; ++s) EXPECT_NEAR(n.section[s].M, M[s], 1.0) << s;
  EXPECT_EQ(n.eccentricityOutside, 1);
  EXPECT_NEAR(U(RESULT_U_BRACE_TOTAL + 1), 1.477119, 1e-5);
  EXPECT_NEAR(U(RESULT_U_BRACE_TOTAL), 0.923199, 1e-5);
  EXPECT_NEAR(joint_.maxUtilisation, 1.477119, 1e-5);
}

// The joints of this file at 90° and 90° against their one-sided
// neighbours, brace 1 at 89.99° beside brace 2 at 90° (the axes meet some
// 400 m off the chord on brace 2's axis, whose K joint takes e·cos θ1 →
// s of brace 1 alone) and brace 2 at 89.99° beside brace 1 at 90°, and
// entered the other way round: the sections' moments, the braces' and the
// combination's utilisations.  Hand values at 90° and 90° (the other
// lines' tests work them), all with s = 140 mm (boxes) or 44.45 + 40 +
// 44.45 = 128.9 mm (tubes: A0 = 4667.150 mm², W_el,0 = 208 109.17 mm³,
// γ^0.2·355·8²·(2.8 + 14.2·β²) = 1.646652·22 720·5.791112 = 216 656.7 N):
//   RHS as above: the foot on brace 1, ends 36.80 and -11.80 kNm, max U
//   1.47712, the neighbour at 90° and 89.99°; the other one 30.50 kNm at
//   the left end, σ0 = 65.104 + 80.657 = 145.762 N/mm², k_n = 1.3 -
//   0.8·0.410596 = 0.971523, U2 = 240/169.010 = 1.42004;
//   CHS by CIDECT, N1 = -260 kN, N2 = +260 kN (balanced, n = 260 kN), the
//   chord without force: either foot M_e = n·s = 33.514 kNm, the ends
//   ±16.757 kNm; the components tie, the foot on brace 1 (-260 kN the
//   smaller): between the braces 16.757 kNm; max U 1.17022 both sides;
//   CHS by EN, N1 = -260 kN, N2 = +100 kN, N0 = -200 kN: the foot on
//   brace 2, M_e = 260·0.1289 = 33.514 kNm against 100·0.1289 = 12.890
//   kNm, the ends ±16.757 kNm, beside brace 1 16.757 - 0.1289·260 =
//   -16.757 kNm, beside brace 2 -16.757 kNm; max U 1.39621, the neighbour
//   at 89.99° and 90°; the other one σ_p,Ed = 42.853 + 6.445·10⁶/208 109.17
//   = 73.822 N/mm², k_p = 1 - 0.3·0.207949·1.207949 = 0.924642, U1 =
//   260/200.330 = 1.29786;
//   CHS by EN, N1 = -150 kN, N2 = +240 kN, the chord at +100 kN: the foot
//   on brace 1, M_e = 240·0.1289 = 30.936 kNm, the ends ±15.468 kNm;
//   σ_p,Ed = -21.426 + 74.326 = 52.900 N/mm², n_p = 0.149014, k_p = 1 -
//   0.3·0.149014·1.149014 = 0.948634, N2,Rd = 216.657·0.948634 = 205.528
//   kN, max U = 240/205.528 = 1.16772, the neighbour at 90° and 89.99°;
//   the other neighbour 1.13340 (M_e = 150·0.1289 = 19.335 kNm, σ_p,Ed =
//   -21.426 + 46.454 = 25.028, k_p = 0.977359, N2,Rd = 211.751 kN); the
//   mean of the two, which the joint took before, 1.14976, lay below.
// At 89.99° e·cos θ_i comes within 0.02 mm of its limit: every value of
// the neighbour taken within 0.5 % (the moments 0.001 kNm), the other one
// no larger.  Typed at 100° and 95° (taken at 90° and 90°) the joint is
// the same.  Mirrored, each section's moment and each brace's utilisation
// stand in the other's place.
TEST_F(ParallelBracesCouple, ParallelBracesAreNeverBelowEitherNeighbourAndTheJointEnteredTheOtherWayRoundIsTheSame) {
  const ParallelJoint cases[] = {
      {"RHS", MEMBER_RHS, 0, -150e3, 240e3, -400e3, -400e3, 20e6, 5e6},
      {"CHS by CIDECT", MEMBER_CHS, 1, -260e3, 260e3, 0, 0, 0, 0},
      {"CHS by EN", MEMBER_CHS, 0, -260e3, 100e3, -200e3, -200e3, 0, 0},
      {"CHS by EN, the chord in tension", MEMBER_CHS, 0, -150e3, 240e3, 100e3, 100e3, 0, 0},
  };
  const double max_U[] = {1.477119, 1.170216, 1.396211, 1.167724};
  const double ends[][2] = {{36.80e6, -11.80e6}, {16.757e6, -16.757e6}, {16.757e6, -16.757e6}, {15.468e6, -15.468e6}};
  const double beside[][2] = {{36.80e6, 21.80e6}, {16.757e6, 16.757e6}, {-16.757e6, -16.757e6}, {15.468e6, 15.468e6}};
  // Which neighbour the joint takes: 2 where brace 2 closes to brace 1 at
  // 90° (the foot on brace 1), 1 where brace 1 closes to brace 2.
  const int taken[] = {2, 2, 1, 2};
  const double other_U[] = {1.420036, 1.170216, 1.297859, 1.133405};
  for (int k = 0; k < 4; ++k) {
    const ParallelJoint& c = cases[k];
    SCOPED_TRACE(c.what);
    Prove(c, 90, 90);
    const ParallelValues exact = Values_Of(joint_);
    ASSERT_EQ(exact.count, 4);
    EXPECT_NEAR(exact.U, max_U[k], 1e-5);
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(exact.M[CHORD_LEFT_END + e], ends[k][e], 1.0) << e;
      EXPECT_NEAR(exact.M[CHORD_INNER + e], beside[k][e], 1.0) << e;
    }

    ParallelValues close[2];
    for (int b = 0; b < 2; ++b) {
      Prove(c, b == 0 ? 89.99 : 90, b == 0 ? 90 : 89.99);
      close[b] = Values_Of(joint_);
      ASSERT_EQ(close[b].count, 4);
      EXPECT_LE(close[b].U, exact.U * (1 + 1e-4)) << "brace " << b + 1 << " at 89.99 degrees";
    }
    Expect_Close(close[2 - taken[k]].U, other_U[k], 0.0, "the other neighbour");
    const ParallelValues& same = close[taken[k] - 1];
    for (int s = 0; s < 4; ++s) Expect_Close(same.M[s], exact.M[s], 1e3, "moment");
    Expect_Close(same.U1, exact.U1, 0.0, "U1");
    Expect_Close(same.U2, exact.U2, 0.0, "U2");
    Expect_Close(same.U, exact.U, 0.0, "U");

    // Typed at 100° and 95°, both taken at 90° in the plane: the same joint.
    Prove(c, 100, 95);
    const ParallelValues typed = Values_Of(joint_);
    ASSERT_EQ(typed.count, 4);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(typed.M[s], exact.M[s]) << s;
    EXPECT_EQ(typed.U, exact.U);

    Prove(c, 90, 90, true);
    const ParallelValues mirrored = Values_Of(joint_);
    ASSERT_EQ(mirrored.count, 4);
    EXPECT_NEAR(mirrored.M[CHORD_LEFT_END], exact.M[CHORD_RIGHT_END], 1e-6);
    EXPECT_NEAR(mirrored.M[CHORD_RIGHT_END], exact.M[CHORD_LEFT_END], 1e-6);
    EXPECT_NEAR(mirrored.M[CHORD_INNER], exact.M[CHORD_INNER + 1], 1e-6);
    EXPECT_NEAR(mirrored.M[CHORD_INNER + 1], exact.M[CHORD_INNER], 1e-6);
    EXPECT_NEAR(mirrored.U1, exact.U2, 1e-12);
    EXPECT_NEAR(mirrored.U2, exact.U1, 1e-12);
    EXPECT_NEAR(mirrored.U, exact.U, 1e-12);
  }
}

// CHS 193.7 × 8, braces 88.9 × 5 at 90° and 90°, gap 40 mm, N1 = -260 kN,
// N2 = +260 kN, the chord without force, by the CIDECT formulas: the
// braces balance, either foot gives M_e = 260·0.1289 = 33.514 kNm, and
// the foot stands on brace 1, whose component (-260 kN) is the smaller;
// verified as T joints, each chord face with Q_f of the left end's moment
// M_e/2 = 33.514/2 = 16.757 kNm (the ends tie; the left one governs):
//   W_pl,0 = (193.7³ - 177.7³)/6 = 276 046.59 mm³, M_pl,0,Rd = 97.9965 kNm,
//   n = -16.757/97.9965 = -0.170996, β = 88.9/193.7 = 0.458957, C1 =
//   0.45 - 0.25·β = 0.335261, Q_f = (1 - 0.170996)^0.335261 = 0.939064,
//   Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 10.413668 (γ = 12.10625),
//   N_Rd = 10.413668·0.939064·355·8²/sin 90° = 222 181.2 N,
//   U = 260/222.181 = 1.17022 > 1 for either brace.
// The K joint then takes Q_f = 0.829004^0.25 = 0.95420.
TEST_F(ParallelBracesCouple, ATubeChordsQfByTheCidectFormulasTakesTheCoupleOfParallelBraces) {
  const ParallelJoint c = {"CHS by CIDECT", MEMBER_CHS, 1, -260e3, 260e3, 0, 0, 0, 0};
  const std::string p = Prove(c, 90, 90);
  EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Abstand der Strebenachsen auf der Gurtachse s = d" + Sub("1") + "/2+g+d" +
                               Sub("2") + "/2 = 44.45+40.00+44.45 = 128.90 mm\n"))
      << p;
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") + ")" +
                         kDot + "s = 260.00" + kDot + "1.0000" + kDot + "0.1289 = 33.51 kNm (Knoten auf der Achse von "
                         "Strebe 1),  Anteil Gurtende links: \xA3M = " + kMe + "/2 = 33.514/2 = 16.76 kNm  " + kArrow +
                         "  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") + "+\xA3M = 0.00+16.76 = 16.76 kNm\n"))
      << p;
  EXPECT_TRUE(Has(p, "Beiwert n = -|M" + Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") + " = -16.76/98.00 = -0.171\n")) << p;
  for (const char* n : {"1", "2"}) {
    EXPECT_TRUE(Has(p, std::string("Ausnutzung: U") + Sub(n) + " = |N" + Sub(std::string(n) + ",Ed") + "|/N" +
                           Sub(std::string(n) + ",Rd") + " = 260.00/222.18 = 1.170  >  1  " + kNotOk + "\n"))
        << p;
  }
  EXPECT_TRUE(Has(p, "Q" + Sub("f") + " = (1-|n|)\xCE/C" + Sub("1") + " = (1-0.17100)\xCE/0.3353\xCEr = 0.93906,  C" +
                         Sub("1") + " = 0.45-0.25" + kDot + "\xBB = 0.3353\n"))
      << p;
  EXPECT_NEAR(U(RESULT_U_CHORD_FACE), 260e3 / 222181.2, 1e-5);
  EXPECT_NEAR(joint_.maxUtilisation, 1.170216, 1e-5);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// CHS 193.7 × 8, braces 88.9 × 5 at 90° and 90°, gap 40 mm, N1 = -260 kN,
// N2 = +100 kN (unbalanced), N0 = -200 kN at both ends, by EN 1993-1-8:
// their axes never meet, e/h0 > 0.25, so σ_p,Ed takes the end's share of
// the jump; the foot on brace 2 gives M_e = -N1·s = 260·0.1289 = 33.514
// kNm, on brace 1 N2·s = 100·0.1289 = 12.890 kNm: the first stresses the
// ends more (the chord's force the same at both) and is taken:
//   A0 = π/4·(193.7² - 177.7²) = 4667.150 mm², W_el,0 = π·(193.7⁴ -
//   177.7⁴)/(32·193.7) = 208 109.17 mm³, N_p = N0 = -200 kN (no component
//   along the chord at 90°),
//   σ_p,Ed = 200 000/4667.150 + 16.757·10⁶/208 109.17 = 42.853 + 80.520
//          = 123.373 N/mm² (printed 42.85 + 80.52 = 123.37, whose
//          digits bring n_p = 0.3475 and k_p = 0.8595 back), n_p = 0.347529,
//   k_p = 1 - 0.3·0.347529·1.347529 = 0.859508;
//   as T joints (Table 7.2): N_Rd = γ^0.2·k_p·355·8²/sin 90°·(2.8 +
//   14.2·β²) = 1.646652·0.859508·22 720·5.791112 = 186 218.2 N,
//   U1 = 260/186.218 = 1.39621 > 1.
// Before (the mean of the two limits, M_e = 23.202 kNm): U1 = 1.34304.
TEST_F(ParallelBracesCouple, ATubeChordsKpTakesTheShareOfTheCoupleOfParallelBraces) {
  const ParallelJoint c = {"CHS by EN", MEMBER_CHS, 0, -260e3, 100e3, -200e3, -200e3, 0, 0};
  const std::string p = Prove(c, 90, 90);
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = -N" + Sub("1,Ed") + kDot + "sin(\xB0" + Sub("1") + ")" +
                         kDot + "s = -(-260.00)" + kDot + "1.0000" + kDot + "0.1289 = 33.51 kNm (Knoten auf der Achse "
                         "von Strebe 2),  "))
      << p;
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") +
                         ") = 1-0.3" + kDot + "0.3475" + kDot + "(1+0.3475) = 0.8595  mit  n" + Sub("p") + " = \xCC" +
                         Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = 123.37/(355.0/1.00) = 0.3475,  "
                         "\xCC" + Sub("p,Ed") + " = -N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M|/W" + Sub("el,0") +
                         " = 42.85+80.52 = 123.37 N/mm\xFD  (Gurtende links: M = M" + Sub("0l,Ed") + "+" + kMe +
                         "/2 = 0.00+33.514/2 = 16.757 kNm, e/h" + Sub("0") + " > 0.25)"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0l,Ed") + "+" + kMe + "/2+s" + kDot + "N" + Sub("1,Ed") + kDot + "sin(\xB0" +
                               Sub("1") + ") = 0.00+33.51/2+0.1289" + kDot + "(-260.00)" + kDot +
                               "sin(90.00\xF8) = -16.76 kNm  (Spalt neben Strebe 1)\n"))
      << p;
  EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") +
                         " = 260.00/186.22 = 1.396  >  1  " + kNotOk + "\n"))
      << p;
  EXPECT_NEAR(joint_.maxUtilisation, 260e3 / 186218.2, 1e-5);
}

// With the eccentricity moments switched off ("Die Exzentrizitätsmomente
// werden nicht berücksichtigt !!") nothing changes: the chord's ends keep
// their own moments, between the braces the end's, no line of M_e, and
// the joints are proved as before (RHS: σ0 = 65.104 + 20·10⁶/378 142.72 =
// 117.994, n = 0.332377, k_n = 1.3 - 0.265902 > 1: k_n = 1, U2 =
// 240/173.964 = 1.37961; CIDECT: Q_f = 1, U = 260/236.599 = 1.09891; EN:
// σ_p = 42.853, n_p = 0.120712, k_p = 1 - 0.3·0.120712·1.120712 =
// 0.959415, N_Rd = 1.646652·0.959415·22 720·5.791112 = 207 863.7 N, U1 =
// 1.25082).
TEST_F(ParallelBracesCouple, WithTheEccentricityMomentsSwitchedOffNothingChanges) {
  const ParallelJoint cases[] = {
      {"RHS", MEMBER_RHS, 0, -150e3, 240e3, -400e3, -400e3, 20e6, 5e6},
      {"CHS by CIDECT", MEMBER_CHS, 1, -260e3, 260e3, 0, 0, 0, 0},
      {"CHS by EN", MEMBER_CHS, 0, -260e3, 100e3, -200e3, -200e3, 0, 0},
  };
  const double max_U[] = {240e3 / 173963.73, 260e3 / 236598.53, 260e3 / 207863.7};
  for (int k = 0; k < 3; ++k) {
    const ParallelJoint& c = cases[k];
    SCOPED_TRACE(c.what);
    const std::string p = Prove(c, 90, 90, false, true);
    EXPECT_FALSE(Has(p, "Exzentrizit\x84tsmoment:") || Has(p, "Anteil Gurtende") || Has(p, kMe)) << p;
    const ChordNodeRecord& n = Node();
    EXPECT_EQ(n.lever, 0.0);
    EXPECT_EQ(n.section[CHORD_LEFT_END].M, c.M0l);
    EXPECT_EQ(n.section[CHORD_RIGHT_END].M, c.M0r);
    EXPECT_EQ(n.section[CHORD_INNER].M, c.M0l);
    EXPECT_EQ(n.section[CHORD_INNER + 1].M, c.M0r);
    EXPECT_NEAR(joint_.maxUtilisation, max_U[k], 1e-5);
  }
}

// Braces whose components across the chord are equal (both pushing 200
// kN) put the couple of either one-sided limit on the chord: RHS as above,
// N0 = -400 kN, M0 = 0, s = 140 mm.  The foot on brace 2 gives M_e =
// -N1·s = 28.00 kNm, the ends +14.00 and -14.00 kNm; the foot on brace 1
// M_e = N2·s = -28.00 kNm, the ends -14.00 and +14.00 kNm: the ends are
// stressed alike, the jumps alike, the components alike, and the foot
// stands on brace 1; beside brace 1 -14.00 kNm (nothing past it), beside
// brace 2 14.00 + 0.140·(-200) = -14.00 kNm.  The mean of the two limits,
// which the joint took before, left the ends without moment.  σ0 =
// 65.104 + 14·10⁶/378 142.72 = 65.104 + 37.023 = 102.127 N/mm², n =
// 0.287682, k_n = 1.3 - 0.230146 > 1: k_n = 1, each brace 200/173.964 =
// 1.14966.
TEST_F(ParallelBracesCouple, BracesWhoseComponentsAreEqualPutTheCoupleOfOneOnTheChord) {
  const ParallelJoint c = {"RHS", MEMBER_RHS, 0, -200e3, -200e3, -400e3, -400e3, 0, 0};
  const std::string p = Prove(c, 90, 90);
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") + ")" +
                         kDot + "s = -200.00" + kDot + "1.0000" + kDot + "0.1400 = -28.00 kNm (Knoten auf der Achse "
                         "von Strebe 1),  "))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0r,Ed") + "-" + kMe + "/2+s" + kDot + "N" + Sub("2,Ed") + kDot + "sin(\xB0" +
                               Sub("2") + ") = 0.00-(-28.00)/2+0.1400" + kDot + "(-200.00)" + kDot +
                               "sin(90.00\xF8) = -14.00 kNm  (Spalt neben Strebe 2)\n"))
      << p;
  const ChordNodeRecord& n = Node();
  const double M[4] = {-14e6, 14e6, -14e6, -14e6};
  for (int s = 0; s < 4; ++s) EXPECT_NEAR(n.section[s].M, M[s], 1e-6) << s;
  EXPECT_NEAR(joint_.maxUtilisation, 200e3 / 173963.73, 1e-5);
}

// The lines of the couple in the standard result mode and of a spatial K
// joint.  The RHS joint above in the standard mode: the share's line
// alone, with the number of M_e, "ΔM = M_e/2 = 33.60/2 = 16.80 kNm".
// The tubes above by EN (N1 = -260 kN, N2 = +100 kN, N0 = -200 kN) in two
// planes at φ = 90°, each plane's braces parallel at 90°: the braces of
// both planes, the foot on brace 2 (2·260 against 2·100 kN), M_e =
// -2·N1·s = 2·260·0.1289 = 67.028 kNm, of which the joint's plane takes
// cos 45°: the left end 67.028·0.707107/2 = 23.698 kNm; beside brace 1
// 23.698 + 2·0.707107·0.1289·(-260) = 23.698 - 47.396 = -23.698 kNm;
// σ_p,Ed = 42.853 + 23.698·10⁶/208 109.17 = 42.8527 + 113.8728 = 156.7255
// N/mm² (printed 42.853 + 113.873 = 156.73: two decimals would add up to
// 156.72), n_p = 0.441480, k_p = 1 - 0.3·0.441480·1.441480 = 0.809084.
TEST_F(ParallelBracesCouple, TheLinesOfTheCoupleInTheStandardModeAndInSpace) {
  const ParallelJoint box = {"RHS", MEMBER_RHS, 0, -150e3, 240e3, -400e3, -400e3, 20e6, 5e6};
  Prove(box, 90, 90);
  joint_.print.resultMode = 1;
  std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "Exzentrizit\x84tsmoment, Anteil Gurtende links: \xA3M = " + kMe + "/2 = 33.60/2 = 16.80 kNm  " +
                               kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") + "+\xA3M = 20.00+16.80 = 36.80 kNm\n"))
      << p;

  const ParallelJoint tubes = {"CHS by EN", MEMBER_CHS, 0, -260e3, 100e3, -200e3, -200e3, 0, 0};
  Prove(tubes, 90, 90);
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  p = Proof();
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = -2" + kDot + "N" + Sub("1,Ed") + kDot + "sin(\xB0" +
                         Sub("1") + ")" + kDot + "s = -2" + kDot + "(-260.00)" + kDot + "1.0000" + kDot + "0.1289 = "
                         "67.03 kNm (Knoten auf der Achse von Strebe 2),  Anteil Gurtende links: \xA3M = " + kMe + kDot +
                         "cos(\xDA/2)/2 = 67.03" + kDot + "cos(90.00\xF8/2)/2 = 23.70 kNm  " + kArrow + "  M" +
                         Sub("0,Ed") + " = M" + Sub("0l,Ed") + "+\xA3M = 0.00+23.70 = 23.70 kNm\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "M = M" + Sub("0l,Ed") + "+" + kMe + kDot + "cos(\xDA/2)/2+2" + kDot + "cos(\xDA/2)" + kDot +
                               "s" + kDot + "N" + Sub("1,Ed") + kDot + "sin(\xB0" + Sub("1") + ") = 0.00+67.03" + kDot +
                               "cos(90.00\xF8/2)/2+2" + kDot + "cos(90.00\xF8/2)" + kDot + "0.1289" + kDot + "(-260.00)" +
                               kDot + "sin(90.00\xF8) = -23.70 kNm  (Spalt neben Strebe 1)\n"))
      << p;
  EXPECT_TRUE(Has(p, "(1+0.4415) = 0.8091  mit  n" + Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 156.73/(355.0/1.00) = 0.4415,  \xCC" + Sub("p,Ed") + " = -N" + Sub("p,Ed") +
                         "/A" + Sub("0") + "+|M|/W" + Sub("el,0") + " = 42.853+113.873 = 156.73 N/mm\xFD  (Gurtende links: "
                         "M = M" + Sub("0l,Ed") + "+" + kMe + kDot + "cos(\xDA/2)/2 = 0.00+67.028" + kDot +
                         "cos(90.00\xF8/2)/2 = 23.698 kNm, e/h" + Sub("0") + " > 0.25)"))
      << p;
  const ChordNodeRecord& n = Node();
  EXPECT_NEAR(n.section[CHORD_LEFT_END].M, 67.028e6 * std::sqrt(0.5) / 2, 1.0);
  EXPECT_NEAR(n.section[CHORD_INNER].M, 67.028e6 * std::sqrt(0.5) / 2 - 2 * std::sqrt(0.5) * 128.9 * 260e3, 1.0);
}

// Each brace's axis crosses the chord's axis half its own footprint from
// its toe: RHS 200 × 200 × 8, brace 1 100 × 100 × 5 at -150 kN, brace 2
// 150 × 150 × 8 at +240 kN, both at 90°, gap 40 mm, the chord at -900 kN,
// by EN 1993-1-8 (Table 7.10, sharp corners):
//   s = h1/2 + g + h2/2 = 50 + 40 + 75 = 165 mm;
//   the foot on brace 1 (M_e = 240·0.165 = 39.60 kNm, the ends ±19.80
//   kNm) stresses the chord more than the foot on brace 2 (150·0.165 =
//   24.75 kNm): σ0 = 900 000/6144 + 19.80·10⁶/378 142.72 = 146.484 +
//   52.361 = 198.845 N/mm², n = 0.560127;
//   brace 1 as a T joint (β = η = 0.5): k_n = 1.3 - 0.4·0.560127/0.5 =
//   0.851898, N1,Rd = 0.851898·355·8²/0.5·(2·0.5 + 4·√0.5) =
//   0.851898·173 963.73 = 148 199.4 N, U1 = 150/148.199 = 1.01215 > 1.
// Brace 1's half footprint taken for both (s = 140 mm) would give M_e =
// 33.60 kNm, σ0 = 146.484 + 44.428 = 190.912, k_n = 0.869775, U1 =
// 150/151.309 = 0.991, the joint proved.
TEST_F(ParallelBracesCouple, EachBracesAxisCrossesTheChordsAxisHalfItsOwnFootprintFromItsToe) {
  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Tube_T_Joint();
  JointGeometryRecord* g =
      K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), 90, 90, 40);
  g->braces[1].profile = Computed(Box(150, 150, 8, GRADE_S355));
  g->avoidEccentricity = 0;
  joint_.print.resultMode = 2;
  LoadCaseRow& l = joint_.loads[0];
  l.N1 = -150e3, l.N2 = 240e3;
  l.N0l = l.N0r = -900e3;
  const std::string p = Proof();
  EXPECT_TRUE(Has_Lines(p, "K-/N-Knoten: Abstand der Strebenachsen auf der Gurtachse s = h" + Sub("1") + "/2+g+h" +
                               Sub("2") + "/2 = 50.00+40.00+75.00 = 165.00 mm\n"))
      << p;
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: " + kMe + " = N" + Sub("2,Ed") + kDot + "sin(\xB0" + Sub("2") + ")" +
                         kDot + "s = 240.00" + kDot + "1.0000" + kDot + "0.1650 = 39.60 kNm (Knoten auf der Achse von "
                         "Strebe 1),  "))
      << p;
  EXPECT_NEAR(Node().s, 165.0, 1e-9);
  EXPECT_NEAR(Node().section[CHORD_LEFT_END].M, 19.8e6, 1.0);
  EXPECT_NEAR(U(RESULT_U_BRACE_TOTAL), 150e3 / 148199.4, 1e-5);
  EXPECT_GT(joint_.maxUtilisation, 1.0);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// The levers the node takes: of braces that meet e·cos θ_i; of a K joint's
// braces standing parallel with a gap s·sin θ_i, s = h1/(2·sin θ1) + g +
// h2/(2·sin θ2) (each combination's node then gives the brace its foot
// stands on no lever); none where the moment is switched off, and none of
// the parallel braces the data check refuses (a KT joint's, overlapping
// ones, the eccentricity avoided).  The RHS joint above: s = 140 mm; a
// spatial K joint's tubes at 90° and 90° (its angles taken as the plane
// joint's, at most 90°): s = 88.9/2 + 40 + 88.9/2 = 128.9 mm.
TEST_F(ParallelBracesCouple, TheNodesLeversOfBracesThatMeetAndOfParallelOnes) {
  const struct {
    const char* what;
    int kind, type, spatial, avoid;
    double theta1, theta2, gap, e;
    bool moment_on, parallel;
    double lever;
  } cases[] = {
      {"K 90/90", MEMBER_RHS, JOINT_KN, 0, 0, 90, 90, 40, 0, true, true, 140},
      {"switched off", MEMBER_RHS, JOINT_KN, 0, 0, 90, 90, 40, 0, false, false, 0},
      {"overlapping", MEMBER_RHS, JOINT_KN, 0, 0, 90, 90, -20, 0, true, false, 0},
      {"avoided", MEMBER_RHS, JOINT_KN, 0, 1, 90, 90, 40, 0, true, false, 0},
      {"KT 90/90", MEMBER_RHS, JOINT_KT, 0, 0, 90, 90, 40, 0, true, false, 0},
      {"spatial 90/90", MEMBER_CHS, JOINT_KN, 1, 0, 90, 90, 40, 0, true, true, 128.9},
      {"K 45/45 meeting", MEMBER_RHS, JOINT_KN, 0, 0, 45, 45, 40, 35.5, true, false, 35.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointGeometryRecord* g =
        c.kind == MEMBER_RHS
            ? K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), c.theta1, c.theta2,
                         c.gap)
            : K_Joint_Of(MEMBER_CHS, Tube(193.7, 8, GRADE_S355), Tube(88.9, 5, GRADE_S355), c.theta1, c.theta2,
                         c.gap);
    g->jointType = c.type;
    g->braceCount = c.type == JOINT_KT ? 3 : 2;
    g->braces[2] = g->braces[0];
    g->spatial = c.spatial;
    g->avoidEccentricity = c.avoid;
    g->eccentricity = c.e;
    const NodeLevers l = Get_Node_Levers(g, c.moment_on);
    EXPECT_EQ(l.parallel, c.parallel);
    EXPECT_NEAR(l.lever, c.lever, 1e-6);
    EXPECT_NEAR(l.s, c.parallel ? c.lever : 0.0, 1e-6);
    if (c.parallel) {
      EXPECT_EQ(Get_Lever_Unit(&l, c.theta1), std::sin(c.theta1 * M_PI / 180));
      EXPECT_EQ(Get_Eccentricity_Limit_Side(g), 1);
    } else {
      EXPECT_EQ(Get_Lever_Unit(&l, c.theta1), std::cos(c.theta1 * M_PI / 180));
    }
  }
  // An eccentricity that is no number stays one: the moment is not
  // determinable, never taken for none.
  JointGeometryRecord* g = K_Joint_Of(MEMBER_RHS, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), 45, 45, 40);
  g->eccentricity = NAN;
  const NodeLevers l = Get_Node_Levers(g, true);
  EXPECT_FALSE(l.parallel);
  EXPECT_TRUE(std::isnan(l.lever));
}

// The distance's line at angles other than 90°: a spatial K joint's tubes
// at 99.95° and 80.05°, 88.9/(2·sin 99.95°) = 44.45/0.9849589 = 45.128786
// mm each, s = 130.257572 mm.
TEST_F(ParallelBracesCouple, TheDistanceOfParallelBracesPrintsTheirSines) {
  JointGeometryRecord* g = K_Joint_Of(MEMBER_CHS, Tube(193.7, 8, GRADE_S355), Tube(88.9, 5, GRADE_S355), 99.95, 80.05, 40);
  g->spatial = 1;
  EXPECT_NEAR(Get_Parallel_Braces_Distance(g), 130.257572, 1e-5);
  const std::string text = Printed([&](OLIFile* f) { Print_Parallel_Braces_Distance(f, g); });
  EXPECT_TRUE(Has_Lines(text, "K-/N-Knoten: Abstand der Strebenachsen auf der Gurtachse s = d" + Sub("1") + "/(2" + kDot +
                                  "sin(\xB0" + Sub("1") + "))+g+d" + Sub("2") + "/(2" + kDot + "sin(\xB0" + Sub("2") +
                                  ")) = 45.13+40.00+45.13 = 130.26 mm\n"))
      << text;
}

}  // namespace parallel_braces_couple_test

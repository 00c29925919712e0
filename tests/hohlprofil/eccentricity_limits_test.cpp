// The eccentricity moment of a K or KT joint against the limits of EN
// 1993-1-8 5.1.5(5), −0.55 ≤ e/h0 ≤ 0.25 (e/d0 of a tube): within them the
// design of the joint may neglect it, and σ_p,Ed of k_p (Table 7.2) leaves
// out the moment of the braces' components as 1.5 leaves out their
// stresses; outside them it counts in the joint's design, and σ_p,Ed takes
// the end's share of it, which its line prints.  The K joint whose
// eccentricity or gap is large is verified as T joints as well: both take
// the same k_p.  γM5 = 1, S355, sections without corner radii.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/chord_node.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace eccentricity_limits_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The k_p line's part from n_p on, as a detailed proof prints it after
// "Beiwert k_p = 1-0.3·n_p·(1+n_p) = 1-0.3·np·(1+np) = kp".
std::string Kp_Line(const std::string& np, const std::string& kp, const std::string& sigma) {
  return "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") + ") = 1-0.3" + kDot +
         np + kDot + "(1+" + np + ") = " + kp + "  mit  n" + Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" + Sub("y0") +
         "/\xC0" + Sub("M5") + ") = " + sigma + "/(355.0/1.00) = " + np + ",  \xCC" + Sub("p,Ed") + " = ";
}

class EccentricityLimits : public ProofTest {
 protected:
  // The CHS K joint of chord 219.1 × 8 and braces 88.9 × 5 at 45°, S355,
  // with the gap g, its eccentricity moment on:
  //   e = (d1/(2 sin 45°)·2 + g)·sin² 45°/sin 90° - d0/2 = (125.724 + g)/2
  //     - 109.55 mm;
  //   A0 = π/4·(219.1² - 203.1²) = 5305.522 mm², W_el,0 = π/64·(219.1⁴ -
  //   203.1⁴)/109.55 = 270 162.75 mm³; γ = 13.69375, γ^0.2 = 1.687736,
  //   β = d1/d0 = 0.405751.
  // N0,l = -900 kN, N1 = -215, N2 = +215 kN, N0,r = -900 - 430·0.707107 =
  // -1204.056 kN in equilibrium, no chord moments: D = -304.056 kN, H =
  // 304.056 kN, N_p = N0,r - D = -900 kN (-N_p/A0 = 169.6346 N/mm²); the
  // right end governs.  g/b0 > 1.5·(1 - β) = 0.891 and g > t1 + t2 make
  // it two T joints as well as a K joint.
  void Chs_K_Joint(double gap) {
    Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, gap);
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
    Chord_Ends(0, -900e3, -900e3 - 430e3 * std::sqrt(0.5));
    joint_.loads[0].N1 = -215e3, joint_.loads[0].N2 = 215e3;
  }
  double Value(int field) const { return joint_.results[0].value[field]; }
};

}  // namespace

// The rule's side of e/h0, as the numbers are: on a limit within the
// precision of the data file is on it, and inside.  The chord's depth in
// the joint's plane, of a box the side the braces stand across (RHS 200 ×
// 100 upright: h0 = 200; turned in the joint, its library section's
// dimensions swapped: h0 = 100).
TEST_F(EccentricityLimits, TheRuleComparesEOverH0WithItsLimitsAsTheNumbersAre) {
  const struct {
    double e;
    int turned;
    int side;
  } cases[] = {
      {50.0, 0, 0},        {50.0000001, 0, 0}, {50.01, 0, 1},  {-110.0, 0, 0}, {-110.0001, 0, 0},
      {-110.02, 0, -1},    {0.0, 0, 0},        {25.0, 1, 0},   {25.01, 1, 1},  {-55.0, 1, 0},
      {-55.01, 1, -1},
  };
  for (const auto& c : cases) {
    JointGeometryRecord g{};
    g.chordKind = MEMBER_RHS;
    g.chord = Computed(Box(200, 100, 10, GRADE_S355));
    g.chord.source = PROFILE_SOURCE_LIBRARY;  // a library section turns by its swapped dimensions
    g.chordTurned = c.turned;
    g.eccentricity = c.e;
    EXPECT_EQ(Get_Eccentricity_Limit_Side(&g), c.side) << c.e << " " << c.turned;
  }
}

// The K joint's eccentricity outside the limits counts in both its
// verifications; inside, k_p leaves it out.
//   Gap 230 mm: e = (125.724 + 230)/2 - 109.55 = 68.312 mm, e/d0 = 0.312 >
//   0.25: the right end's share -H·e/2 = -304.056·0.068312/2 = -10.3853
//   kNm counts,
//     σ_p,Ed = 169.6346 + 10.3853·10⁶/270 162.75 = 169.6346 + 38.4409 =
//     208.0755 N/mm² (the 208.07 of the joint's report cut there, not
//     rounded), n_p = 208.0755/355 = 0.586128, k_p = 1 - 0.3·0.586128·
//     1.586128 = 0.721098;
//     T joint (Table 7.2): N1,Rd = γ^0.2·k_p·f_y0·t0²/sin θ1·(2.8 +
//     14.2·β²) = 1.687736·0.721098·355·64/0.707107·(2.8 + 14.2·0.164634
//     = 5.137803) = 200.909 kN, U = 215/200.909 = 1.07014: not ok;
//     K joint: k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + exp(0.5·230/8 - 1.33)))
//     = 1.687738, N1,Rd = k_g·k_p·f_y0·t0²/sin θ1·(1.8 + 10.2·β =
//     5.938658) = 232.226 kN, U = 215/232.226 = 0.92582: ok;
//     the joint fails.
//   Without the share (σ_p = 169.635, k_p = 0.788146) the T joint had
//   given N1,Rd = 219.59 kN and U = 0.979, "Nachweis erbracht".
//   Gap 200 mm: e = 53.312 mm, e/d0 = 0.243 within the limits: σ_p,Ed =
//     169.6346 N/mm² with the right end's own moment, 0, n_p = 0.477844,
//     k_p = 1 - 0.3·0.477844·1.477844 = 0.788146; the T joint N1,Rd =
//     1.687736·0.788146·22 720/0.707107·5.137803 = 219.590 kN, U =
//     0.97910; the K joint (k_g = 1.687749 of g/t0 = 25) N1,Rd = 253.820
//     kN, U = 0.84706: the joint passes (with the share, H·e/2 = 304.056·
//     0.053312/2 = 8.1049 kNm, σ_p were 169.6346 + 30.0000 = 199.635 and
//     the T joint's U 1.0479).
TEST_F(EccentricityLimits, BeyondTheLimitsKpOfTheKAndTheTJointsTakesTheEndsShare) {
  const struct {
    double gap;
    double U_T;
    std::string sigma_line;  // from "σ_p,Ed = " on
    std::string lines;       // n_p, k_p, σ_p as printed
    bool passes;
  } cases[] = {
      {230, 1.070137,
       "-N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M|/W" + Sub("el,0") + " = 169.635+38.441 = 208.08 N/mm\xFD  (Gurtende "
       "rechts: M = M" + Sub("0r,Ed") + "-H" + kDot + "e/2 = 0.00-304.0559" + kDot + "0.068312/2 = -10.3853 kNm, e/h" +
           Sub("0") + " > 0.25)\n",
       Kp_Line("0.5861", "0.7211", "208.08"), false},
      {200, 0.979099,
       "-N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M" + Sub("0r,Ed") + "|/W" + Sub("el,0") + " = ", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    Chs_K_Joint(c.gap);
    const std::string p = Detailed_Proof();
    // The T joints first, then the K joint: each prints its k_p line.
    const size_t T = p.find("Berechnung als T-Knoten"), K = p.find("Berechnung als K-Knoten");
    ASSERT_NE(T, std::string::npos) << p;
    ASSERT_NE(K, std::string::npos) << p;
    const std::string as_T = p.substr(T, K - T), as_K = p.substr(K);
    for (const std::string& part : {as_T, as_K}) {
      EXPECT_TRUE(Has(part, c.lines + c.sigma_line)) << part;
    }
    EXPECT_TRUE(Has(as_T, Brace1_Utilisation("215.00", c.passes ? "219.59" : "200.91"))) << as_T;
    EXPECT_TRUE(Has(as_K, Brace1_Utilisation("215.00", c.passes ? "253.82" : "232.23"))) << as_K;
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), c.U_T, 0.000005);
    EXPECT_NEAR(Value(RESULT_U_CHORD_FACE + 1), c.U_T, 0.000005);
    EXPECT_NEAR(joint_.maxUtilisation, c.U_T, 0.000005);
    EXPECT_EQ(Has(p, "Nachweis erbracht"), c.passes) << p;
    EXPECT_EQ(Has(p, kCapacityFailed), !c.passes) << p;
    // The K joint's own resistance as the K joint's lines print it.
    EXPECT_TRUE(Has(as_K, Brace1_Utilisation("215.00", c.passes ? "253.82" : "232.23") + " = " +
                              (c.passes ? "0.847" : "0.926") + "  <  1  " + kOk + "\n"))
        << as_K;
    EXPECT_EQ(Get_Chord_Prestress(&joint_.results[0].node).share, !c.passes);
  }
}

// A K joint made T joints by its eccentricity alone: chord CHS 219.1 × 8,
// braces 139.7 × 6.3 at 60°, S355, gap 50 mm (g/b0 = 0.228 against 1.5·
// (1 - β) = 0.544, β = 139.7/219.1 = 0.637608):
//   e = (139.7/0.866025 + 50)·sin² 60°/sin 120° - 109.55 = 211.3127·
//   0.866025 - 109.55 = 73.4513 mm, e/d0 = 0.335 > 0.25;
// N0,l = -600 kN, N1 = -310, N2 = +310 kN, N0,r = -600 - 310 = -910 kN in
// equilibrium (D = -310 kN, N_p = -600 kN), no chord moments:
//   H = 310 kN, the right end's share -H·e/2 = -310·0.0734513/2 =
//   -11.38495 kNm;
//   σ_p,Ed = 600 000/5305.522 + 11.38495·10⁶/270 162.75 = 113.0897 +
//   42.1411 = 155.2308 N/mm², n_p = 0.437270, k_p = 1 - 0.3·0.437270·
//   1.437270 = 0.811458;
//   T joint: N1,Rd = 1.687736·0.811458·22 720/0.866025·(2.8 + 14.2·
//   0.406544 = 8.572931) = 308.019 kN, U = 310/308.019 = 1.00643: not ok;
//   K joint: k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + exp(0.5·50/8 - 1.33))) =
//   1.687736·(1 + 0.024·23.111433/(1 + 6.019685)) = 1.821100, N1,Rd =
//   1.821100·0.811458·22 720/0.866025·(1.8 + 10.2·0.637608 = 8.303606) =
//   321.917 kN, U = 0.96298: ok.
// Without the share (σ_p = 113.0897, k_p = 0.873987) the T joint had
// passed at 0.934 and the joint with it.
TEST_F(EccentricityLimits, AKJointMadeTJointsByItsEccentricityTakesTheShareInBoth) {
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Tube(139.7, 6.3, GRADE_S355)), 60, 50);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  Chord_Ends(0, -600e3, -910e3);
  joint_.loads[0].N1 = -310e3, joint_.loads[0].N2 = 310e3;
  const std::string p = Detailed_Proof();
  const size_t T = p.find("e/h" + Sub("0") + " = 0.335 > 0.25  " + kArrow + "  Berechnung als T-Knoten");
  const size_t K = p.find("Berechnung als K-Knoten");
  ASSERT_NE(T, std::string::npos) << p;
  ASSERT_NE(K, std::string::npos) << p;
  const std::string as_T = p.substr(T, K - T), as_K = p.substr(K);
  for (const std::string& part : {as_T, as_K}) {
    EXPECT_TRUE(Has(part, "(Gurtende rechts: M = M" + Sub("0r,Ed") + "-H" + kDot + "e/2 = 0.00-")) << part;
    EXPECT_TRUE(Has(part, " kNm, e/h" + Sub("0") + " > 0.25)\n")) << part;
  }
  EXPECT_TRUE(Has(as_T, Brace1_Utilisation("310.00", "308.02") + " = 1.006  >  1  " + kNotOk + "\n")) << as_T;
  EXPECT_TRUE(Has(as_K, Brace1_Utilisation("310.00", "321.92") + " = 0.963  <  1  " + kOk + "\n")) << as_K;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 1.006432, 0.000005);
  EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// A spatial KT joint takes across the plane of braces 1 and 2 the share
// H·e·sin(φ/2)/2 of each end as well, and σ_p,Ed of a tube takes the
// end's two moments as one.  The joint above at a gap of 230 mm (e/d0 =
// 0.312) made spatial, φ = 90°, brace 3 (88.9 × 5) at 90° in the other
// plane with N3 = -50 kN, M0,l = 5 kNm:
//   the ends' shares H·e·cos 45°/2 = H·e·sin 45°/2 = 304.056·0.068312·
//   0.707107/2 = 7.34352 kNm: the left end M = 12.34352, Mz = 7.34352 kNm,
//   (M² + Mz²)^½ = 14.36279 kNm, the right end M = Mz = -7.34352 kNm,
//   10.38530: the left end's;
//   σ_p,Ed = 169.6346 + 14.36279·10⁶/270 162.75 = 169.6346 + 53.1635 =
//   222.7981 N/mm², n_p = 0.627600, k_p = 1 - 0.3·0.627600·1.627600 =
//   0.693555;
//   the T joint of brace 1 (the gap is wide): N1,Rd = 1.687736·0.693555·
//   22 720/0.707107·5.137803 = 193.235 kN, 215/193.235 = 1.112634,
//   divided by µ = 0.9: 1.236260, which governs;
//   braces 1 and 2 the K joint of their plane (brace 3 stands in its
//   own): N1,Rd = 1.687738·0.693555·22 720/0.707107·5.938658 = 223.356
//   kN, 215/223.356 = 0.962589 (1.069543 by µ);
//   brace 3 as the T joint of its plane (β = 0.405751, sin 90° = 1):
//   N3,Rd = 1.687736·0.693555·22 720·5.137803 = 136.639 kN, U = 50/
//   136.639 = 0.366.
// Without the shares k_p had been 0.756744 (σ_p with the left end's own 5
// kNm, 188.1420 N/mm²) and the total 1.133031; with the share in the plane
// alone (12.34352 kNm: σ_p = 215.3238, k_p = 0.707667) 1.211607.
TEST_F(EccentricityLimits, ASpatialKtJointsKpTakesTheSharesInAndAcrossItsPlaneAsOne) {
  Chs_K_Joint(230);
  joint_.geometry.jointType = JOINT_KT;
  joint_.geometry.braceCount = 3;
  Brace(2, Computed(Tube(88.9, 5, GRADE_S355)), 90);
  joint_.geometry.spatial = 1;
  joint_.geometry.spatialAngle = 90;
  joint_.loads[0].N3 = -50e3;
  joint_.loads[0].M0l = 5e6;
  const std::string p = Detailed_Proof();
  const std::string phi = "(\xDA/2)/2", phi_numbers = "(90.00\xF8/2)/2";
  EXPECT_TRUE(Has(p, Kp_Line("0.6276", "0.69356", "222.80") + "-N" + Sub("p,Ed") + "/A" + Sub("0") + "+(M\xFD+M" +
                         Sub("z") + "\xFD)\xCE/1/2\xCEr/W" + Sub("el,0") + " = 169.635+53.163 = 222.80 N/mm\xFD  (Gurtende "
                         "links: M = M" + Sub("0l,Ed") + "+H" + kDot + "e" + kDot + "cos" + phi + " = 5.00+304.0559" +
                         kDot + "0.068312" + kDot + "cos" + phi_numbers + " = 12.3435 kNm, M" + Sub("z") + " = H" + kDot +
                         "e" + kDot + "sin" + phi + " = 304.0559" + kDot + "0.068312" + kDot + "sin" + phi_numbers +
                         " = 7.3435 kNm, e/h" + Sub("0") + " > 0.25)\n"))
      << p;
  const ChordPrestress prestress = Get_Chord_Prestress(&joint_.results[0].node);
  EXPECT_EQ(prestress.momentEnd, CHORD_LEFT_END);
  EXPECT_NEAR(prestress.M, 12.34352e6, 10.0);
  EXPECT_NEAR(prestress.Mz, 7.34352e6, 10.0);
  EXPECT_TRUE(Has(p, "Ausnutzung: U" + Sub("3") + " = |N" + Sub("3,Ed") + "|/N" + Sub("3,Rd") +
                         " = 50.00/136.64 = 0.366  <  1  " + kOk + "\n"))
      << p;
  EXPECT_NEAR(Value(RESULT_U_CHORD_FACE), 1.236260, 0.000005);
  EXPECT_NEAR(joint_.maxUtilisation, 1.236260, 0.000005);
  EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
}

}  // namespace eccentricity_limits_test

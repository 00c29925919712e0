// The chord's statics at the node of a K or KT joint, proved from end to
// end: the braces' forces meet e beyond the chord's axis, their resultant
// along the chord H = -(N1·cos θ1 - N2·cos θ2 [+ N3·cos θ3]) makes the
// chord moment jump by H·e there, half of it (+H·e/2) to the left end and
// half (-H·e/2) to the right one; each end's section takes its own moment
// with its share, the joint's chord stress that of the end that governs,
// and the section in the gap between the braces the larger of the two
// sides' moments.  Sections without corner radii, γM0 = γM5 = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chord_node_statics_test {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of section `head` ("Schnitt rechts:") up to the next section.
std::string Section(const std::string& p, const std::string& head) {
  const size_t at = p.find("\xCE_" + head + "\n");
  if (at == std::string::npos) return "";
  return p.substr(at, p.find("\xCE_", at + 3) - at);
}

class ChordNodeStatics : public ProofTest {
 protected:
  // Braces RHS 80 × 80 × 5 at 45° on the chord RHS 200 × 100 × 12.5 of
  // S235, its sections checked plastically, the eccentricity moment on:
  // the gap 280 - 80·√2 = 166.863 mm puts the braces' meeting point
  //   e = (h1/(2 sin θ1) + h2/(2 sin θ2) + g)·sin θ1·sin θ2/sin(θ1 + θ2) - h0/2
  //     = (56.569 + 56.569 + 166.863)·0.5 - 100 = 40.000 mm
  // beyond the chord's axis, and g/b0 = 1.67 > 1.5·(1 - β) makes the joint
  // two T joints as well.  The chord: A = 2·12.5·300 - 4·12.5² = 6875 mm²,
  // W_pl,y = 100·200²/4 - 75·175²/4 = 425 781.25 mm³, M_pl,Rd =
  // 100.058594 kNm, N_pl,Rd = 1615.625 kN; a_w = (6875 - 2·100·12.5)/6875
  // = 0.636364.
  void Wide_K_Joint() {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 100, 12.5)), 1);
    Two_Braces(Computed(Box(80, 80, 5)), 45, 280 - 80 * std::sqrt(2.0));
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
    joint_.checkSections = 1;
    joint_.sectionMethod = 2;
  }
  // A spatial KT joint of members of one kind, φ = 90°: braces 1 and 2 at
  // 45° with the gap between them, brace 3 of their profile at 90° in the
  // other plane, the eccentricity moment on.
  void Spatial_KT_Joint(int kind, const ProfileRecord& chord, const ProfileRecord& brace, double gap) {
    Start(JOINT_KT, kind, 3, kind, Computed(chord), 1);
    Two_Braces(Computed(brace), 45, gap);
    Brace(2, Computed(brace), 90);
    joint_.geometry.spatial = 1;
    joint_.geometry.spatialAngle = 90;
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
  }
};

}  // namespace

// N1 = -141.42 kN, N2 = +141.42 kN, N0,l = -50 kN, N0,r = -250 kN (in
// equilibrium: -50 + (-141.42 - 141.42)·0.70711 = -250), M0 = -98 kNm at
// both ends:
//   H = 141.42·0.707107·2 = 199.999 kN, H·e/2 = 199.999·0.040/2 = 4.000 kNm;
//   the left end -98 + 4 = -94 kNm, the right end -98 - 4 = -102 kNm with
//   N = -250 kN: n = 250/1615.625 = 0.1547, M_N,y,Rd = M_pl·(1 - n)/(1 -
//   0.5·a_w) = 100.06·0.8453/0.6818 > M_pl, so M_pl: U = 101.99997/
//   100.058594 = 1.01940.
// The gap, N = -50 - 100 = -150 kN, V = 100 kN (0.161 of V_pl,z,Rd =
// 4583.33·235/√3 = 621.85 kN: no reduction): beside brace 1 the left end's
// -94 kNm and brace 1's moment about the axis e·N1·cos θ1 = 0.040·(-100) =
// -4 kNm, -98 kNm (from the right -102 + 0.040·100, the same): the
// balanced braces put no moment into the gap, U = 98/100.058594 = 0.97942.
// The joint fails; the share of brace 2 alone (N2·cos θ2·e = 4 kNm) had
// given the right end -94 kNm and U = 0.939.
TEST_F(ChordNodeStatics, TheRightEndTakesMinusHalfTheMomentOfTheBracesResultant) {
  Wide_K_Joint();
  joint_.loads[0].N0l = -50e3, joint_.loads[0].N0r = -250e3;
  joint_.loads[0].M0l = joint_.loads[0].M0r = -98e6;
  joint_.loads[0].N1 = -141.42e3, joint_.loads[0].N2 = 141.42e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 40.00 mm\n")) << p;
  EXPECT_TRUE(Has(p, "Anteil Gurtende rechts: \xA3M = -H" + kDot + "e/2 = -200.00" + kDot + "0.0400/2 = -4.00 kNm  " +
                         kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") + "+\xA3M = -98.00-4.00 = -102.00 kNm\n"))
      << p;
  EXPECT_TRUE(Has(Section(p, "Schnitt links:"), "M\xCE\\y,Ed\xCEr = -94.00 kNm")) << p;
  EXPECT_TRUE(Has(Section(p, "Schnitt rechts:"), "M\xCE\\y,Ed\xCEr = -102.00 kNm")) << p;
  for (const char* gap : {"Schnitt I-I im Spalt neben Strebe 1:", "Schnitt I-I im Spalt neben Strebe 2:"})
    EXPECT_TRUE(Has(Section(p, gap), "M\xCE\\y,Ed\xCEr = -98.00 kNm")) << gap << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 1.01940, 0.0005);
  EXPECT_GE(joint_.maxUtilisation, 1.0194);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// N1 = -200 kN, N2 = +50 kN: H = (200 + 50)·0.707107 = 176.777 kN, the
// share H·e/2 = 176.777·0.040/2 = 3.536 kNm, where N2·cos θ2·e = 1.41 kNm
// had been taken.  N0 = 0 and M0 = 10 kNm at both ends: the left end 13.54
// kNm governs, the right end 6.46 kNm.
TEST_F(ChordNodeStatics, TheShareIsHalfTheMomentOfAllTheBracesComponents) {
  Wide_K_Joint();
  joint_.loads[0].M0l = joint_.loads[0].M0r = 10e6;
  joint_.loads[0].N1 = -200e3, joint_.loads[0].N2 = 50e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Exzentrizit\x84tsmoment: H = -(N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")-N" +
                         Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")) = -(-200.00" + kDot + "0.70711-50.00" + kDot +
                         "0.70711) = 176.78 kN,  Anteil Gurtende links: \xA3M = H" + kDot + "e/2 = 176.78" + kDot +
                         "0.0400/2 = 3.54 kNm  " + kArrow + "  M" + Sub("0,Ed") + " = M" + Sub("0l,Ed") +
                         "+\xA3M = 10.00+3.54 = 13.54 kNm\n"))
      << p;
  EXPECT_TRUE(Has(Section(p, "Schnitt rechts:"), "M\xCE\\y,Ed\xCEr = 6.46 kNm")) << p;
}

// Both braces compressed, N1 = N2 = -300 kN at 45°, braces RHS 150 × 150
// × 8 on the chord RHS 200 × 200 × 8 of S355 with a gap of 20 mm (e =
// (2·106.066 + 20)·0.5 - 100 = 16.066 mm), N0 = -600 kN and M0 = +40 kNm at
// both ends: the braces' components along the chord cancel, H = 0, and the
// chord ends carry no eccentricity moment.  Between the braces the chord
// carries N = -600 - 300·0.707107 = -812.132 kN and, past brace 1, its
// moment about the axis e·N1·cos θ1 = 0.016066·(-212.132) = -3.408 kNm:
// M = 36.592 kNm (from the right likewise).  The chord's largest
// compressive stress is there, A0 = 200² - 184² = 6144 mm², W_el,0 =
// (200⁴ - 184⁴)/(12·100) = 378 142.72 mm³:
//   σ0 = 812 132/6144 + 36.592·10⁶/378 142.72 = 132.183 + 96.767 =
//   228.950 N/mm² (at the ends 97.656 + 105.780 = 203.436),
//   n = 228.950/355 = 0.644931, k_n = 1.3 - 0.4·0.644931/0.75 = 0.956037.
TEST_F(ChordNodeStatics, BracesWhoseComponentsCancelPutNoMomentOnTheChord) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(150, 150, 8, GRADE_S355)), 45, 20);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  Loads(0, -600e3, -300e3, -300e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 40e6;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 16.07 mm\n")) << p;
  EXPECT_FALSE(Has(p, "Exzentrizit\x84tsmoment")) << p;
  EXPECT_EQ(Get_Chord_Design_Forces(&joint_.results[0].node).M, 40e6);
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.64493/0.750 = 0.95604  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 228.95/(355.0/1.00) = 0.64493,  \xCC" + Sub("0,Ed") + " = -N/A" + Sub("0") +
                         "+|M|/W" + Sub("el,0") + " = 132.18+96.77 = 228.95 N/mm\xFD  (Spalt neben Strebe 1: N = "
                         "-812.13 kN, M = 36.59 kNm)\n"))
      << p;
  // Both braces verified as T joints (β = 0.75, Table 7.10): N_i,Rd =
  // k_n·f_y0·t0²/((1 - β)·sin θ)·(2·β/sin θ + 4·(1 - β)^½) =
  // 0.956037·355·64/(0.25·0.707107)·(2.121320 + 2) = 506.40 kN, U =
  // 300/506.40 = 0.59242 (0.570 with the ends' stress).
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.592416, 0.000005);
  // By CIDECT the chord face of a T joint, Q_u·Q_f·f_y0·t0²/sin θ1 with
  //   Q_u = 2·η/((1 - β)·sin θ1) + 4/(1 - β)^½ = 2·0.75/(0.25·0.707107) + 8
  //       = 16.48528,
  //   n of the same section, N/N_pl,0 + M/M_pl,0 = -(812.132/(6144·0.355)
  //     + 36.592/(442 624·355·10⁻⁶)) = -(0.372346 + 0.232875) = -0.605221
  //     (W_pl,0 = (200³ - 184³)/4),
  //   Q_f = (1 - |n|)^C1, C1 = 0.6 - 0.5·β = 0.225: 0.394779^0.225 =
  //   0.811297, N1,Rd = 16.48528·0.811297·355·64/0.707107 = 429.73 kN, U =
  //   300/429.73 = 0.69811 (0.67114 with the ends'); the section's own
  //   plastic modulus (M_pl,0 = 157.11 kNm as its line prints it) gives
  //   the fifth digit.
  joint_.useCidect = 1;
  const std::string cidect = Detailed_Proof();
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.698107, 0.00005) << cidect;
  EXPECT_TRUE(Has(cidect, "Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + " - |M" + Sub("0,Ed") + "|/M" +
                              Sub("pl,0,Rd") + " = -812.13/2181.12 - 36.59/157.11 = -0.605  (Spalt neben Strebe 1)\n"))
      << cidect;
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// A welded I chord with unequal flanges, S355: top flange 150 × 10, web
// 400 × 12, bottom flange 300 × 20 (A = 12 300 mm², z_s = 287.439024 mm
// below the top, I_y = 318 089 329.3 mm⁴), braces RHS 120 × 120 × 6 at 45°
// with a gap of 60 mm: e = (60 + 2·84.852814)·0.5 - 287.439024 =
// -172.586211 mm, the braces meet on their own side of the centroid.
// N1 = -300 kN, N2 = +300 kN, N0,l = -500 kN and, in equilibrium, N0,r =
// -500 - 600·0.707107 = -924.264 kN, M0 = +100 kNm at both ends:
//   H = 600·0.707107 = 424.264 kN, H·e = -73.222128 kNm: the left end
//   100 - 36.611064 = 63.388936 kNm, the right end 100 + 36.611064 =
//   136.611064 kNm;
//   the right end's top σ = -924 264/12 300 - 136.611064·10⁶·287.439024/
//   318 089 329.3 = -75.143 - 123.448 = -198.591 N/mm², U = 198.591/355 =
//   0.55941 (its bottom -75.143 + 61.227 = -13.92);
//   the left end's top -40.650 - 57.281 = -97.93 N/mm²;
//   the gap, N = -500 - 212.132 = -712.132 kN, V = 212.132 kN, M the
//   larger side's 136.61 kNm: at the top -57.897 - 123.448 = -181.345
//   N/mm², at the web's top with τ from the shear at most some 184, less.
// The share of brace 1 alone had been added to the left end: 63.39 kNm,
// U = 0.373.
TEST_F(ChordNodeStatics, AnUnequalIChordsEndTakesItsShareWhereTheBracesMeetAboveItsCentroid) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Welded_Unequal_I(430, 12, 150, 10, 300, 20, GRADE_S355), 1);
  Two_Braces(Computed(Box(120, 120, 6, GRADE_S355)), 45, 60);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  joint_.sectionMethod = 0;
  joint_.loads[0].N0l = -500e3, joint_.loads[0].N0r = -924.264069e3;
  joint_.loads[0].M0l = joint_.loads[0].M0r = 100e6;
  joint_.loads[0].N1 = -300e3, joint_.loads[0].N2 = 300e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Knotenexzentrizit\x84t e = -172.59 mm")) << p;
  EXPECT_TRUE(Has(Section(p, "Schnitt links:"), "M\xCE\\y\xCEr = 63.39 kNm")) << p;
  EXPECT_TRUE(Has(Section(p, "Schnitt rechts:"), "M\xCE\\y\xCEr = 136.61 kNm")) << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.55941, 0.00005);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// A spatial KT joint, φ = 90°, its braces RHS 200 × 200 × 10 at 45°, 45°
// and 90° on the chord RHS 200 × 200 × 12.5 of S355 with a gap of 20 mm
// (e = (2·141.421 + 20)·0.5 - 100 = 51.421 mm), N0 = -1500 kN and M0 =
// 150 kNm at both ends, N1 = N2 = -500 kN: the braces' components along
// the chord cancel (no eccentricity moment at the ends), and the gap
// section carries N = -1500 - 500·0.707107 = -1853.553 kN with the chord's
// moment and the moment of brace 1 about the axis, e·N1·cos θ1 = 0.051421·
// (-353.553) = -18.180 kNm, all of it in the plane of braces 1 and 2,
// whose face bends the box about y: M_y = 150 - 18.180 = 131.820 kNm, no
// M_z (from the right likewise); its shear, brace 1's 500·sin 45° =
// 353.553 kN, on the webs beside that face (V_pl = 4687.5·355/√3 = 960.75
// kN: 0.368, below half).  Plastically, A = 200² - 175² = 9375 mm², N_pl
// = 3328.125 kN, n = 0.556936, a_w = (9375 - 2·200·12.5)/9375 = 0.466667,
// W_pl = (200³ - 175³)/4 = 660 156.25 mm³, M_pl = 234.355 kNm, M_N,y,Rd =
// 234.355·(1 - 0.556936)/(1 - 0.5·0.466667) = 135.436 kNm:
//   U = 131.820/135.436 = 0.97330
// (the section's own plastic modulus, M_pl = 234.32 kNm as its line
// prints it, gives 0.9735).  Taken with the chord's moment alone, 150 kNm,
// it had been U = 1.10753; with the eccentricity moment of brace 1 alone
// in place of the chord's moment, the gap section had passed at 0.147.
// (Before, the moment of brace 1 was split by cos 45° and sin 45° into the
// joint's plane and across it as on a tube, M_y = 137.145, M_z = -12.855
// kNm, U = 1.035.)
TEST_F(ChordNodeStatics, TheGapSectionOfASpatialKTJointTakesTheChordsMoment) {
  Spatial_KT_Joint(MEMBER_RHS, Box(200, 200, 12.5, GRADE_S355), Box(200, 200, 10, GRADE_S355), 20);
  joint_.checkSections = 1;
  joint_.sectionMethod = 2;
  Loads(0, -1500e3, -500e3, -500e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 150e6;
  const std::string p = Detailed_Proof();
  const std::string gap = Section(p, "Schnitt I-I im Spalt neben Strebe 1:");
  EXPECT_TRUE(Has(gap, "N\xCE\\Ed\xCEr = -1853.55 kN, M\xCE\\y,Ed\xCEr = 131.82 kNm, V\xCE\\z,Ed\xCEr = -353.55 kN\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 0.97330, 0.001);
  EXPECT_NEAR(joint_.results[0].node.section[CHORD_INNER].Mz, 0.0, 1e-6);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// The RHS K joint's chord face takes k_n of the stress at the end that
// governs with its share of the eccentricity moment.  Chord RHS 200 × 200
// × 8, braces RHS 150 × 150 × 8 at 45°, S355, gap 40 mm:
//   e = (2·150/(2·0.707107) + 40)·0.5 - 100 = (212.1320 + 40)·0.5 - 100
//     = 26.0660 mm;
// N1 = -300, N2 = +300 kN, N0,l = -600 kN and, in equilibrium, N0,r =
// -600 - 600·0.707107 = -1024.264 kN, M0 = 40 kNm at both ends:
//   H = 600·0.707107 = 424.264 kN, H·e/2 = 424.264·0.0260660/2 = 5.529437
//   kNm: the left end 45.529437, the right end 34.470563 kNm;
//   A0 = 200² - 184² = 6144 mm², W_el,0 = (200⁴ - 184⁴)/(12·100) =
//   378 142.72 mm³: left σ = 600 000/6144 + 45.529437·10⁶/378 142.72 =
//   97.656 + 120.403 = 218.059, right 1 024 264/6144 + 34.470563·10⁶/
//   378 142.72 = 166.710 + 91.158 = 257.867 N/mm²: the right end governs,
//   n = 257.867/355 = 0.726386, k_n = 1.3 - 0.4·0.726386/0.75 = 0.912594
//   (β = (4·150)/(4·200) = 0.75);
//   N1,Rd = 8.9·k_n·f_y0·t0²·γ^½/sin θ1·β = 8.9·0.912594·355·64·12.5^½/
//   0.707107·0.75 = 692.00 kN, U = 300/692.00 = 0.43352.
// The end's own moment (40 kNm) had given σ = 272.49, the share of brace 2
// alone (+5.53 kNm on the right end) 287.11.
TEST_F(ChordNodeStatics, AnRhsKJointsChordFaceTakesKnOfTheGoverningEndWithItsShare) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(150, 150, 8, GRADE_S355)), 45, 40);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  Chord_Ends(0, -600e3, -600e3 - 600e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = joint_.loads[0].M0r = 40e6;
  joint_.loads[0].N1 = -300e3, joint_.loads[0].N2 = 300e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 26.07 mm\n")) << p;
  EXPECT_EQ(joint_.results[0].node.end, 1);
  EXPECT_NEAR(Get_Chord_Design_Forces(&joint_.results[0].node).M, 34.470563e6, 1.0);
  EXPECT_TRUE(Has(p, "M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") + "+\xA3M = 40.00-5.53 = 34.47 kNm\n")) << p;
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot + "0.7264/0.750 = 0.91259  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 257.87/(355.0/1.00) = 0.7264"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 300.0 / 692.00, 0.00001);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

namespace {

// A CHS K joint with a gap whose braces meet beyond the chord's axis:
// chord 168.3 × 10, braces 88.9 × 5 at 45°, S355, gap 80 mm:
//   e = (2·88.9/(2·0.707107) + 80)·0.5 - 84.15 = (125.7236 + 80)·0.5
//     - 84.15 = 18.7118 mm (e/d0 = 0.111);
//   A0 = π/4·(168.3² - 148.3²) = 4973.141 mm², W_el,0 = π/64·(168.3⁴ -
//   148.3⁴)/84.15 = 185 856.67 mm³, W_pl,0 = (168.3³ - 148.3³)/6 =
//   250 922.23 mm³; γ = 168.3/20 = 8.415, g/t0 = 8, β = 88.9/168.3 =
//   0.528223.
// N1 = -200 kN, N2 = +200 kN, N0,r = -600 kN and, in equilibrium, N0,l =
// -600 + 400·0.707107 = -317.157 kN, M0 = 20 kNm at both ends:
//   H = -(N1·cos θ1 - N2·cos θ2) = 400·0.707107 = 282.843 kN, H·e =
//   282.843·0.0187118 = 5.29249 kNm, the share 2.64625 kNm: the left end
//   20 + 2.64625 = 22.64625, the right end 20 - 2.64625 = 17.35375 kNm;
//   the most compressed fibre, tension positive, left -317 157/4973.141 -
//   22.64625·10⁶/185 856.67 = -63.774 - 121.848 = -185.622, right
//   -600 000/4973.141 - 17.35375·10⁶/185 856.67 = -120.648 - 93.372 =
//   -214.020 N/mm²: the right end governs (it does without the share too,
//   -120.648 - 107.610 = -228.26 against -63.774 - 107.610 = -171.38),
//   N0,Ed = -600 kN, M0,Ed = 17.35375 kNm.
class ChsKJointWithEccentricity : public ProofTest {
 protected:
  void Start_Joint() {
    Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 80);
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
    Chord_Ends(0, -600e3 + 400e3 * std::sqrt(0.5), -600e3);
    joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
    joint_.loads[0].N1 = -200e3, joint_.loads[0].N2 = 200e3;
  }
  // What the proof says of the chord's governing end: e, the end and its
  // moment with the share.
  void Expect_Governing_Right_End(const std::string& p) {
    EXPECT_TRUE(Has(p, "K-/N-Knoten: Knotenexzentrizit\x84t e = 18.71 mm\n")) << p;
    EXPECT_EQ(joint_.results[0].node.end, 1);
    EXPECT_NEAR(Get_Chord_Design_Forces(&joint_.results[0].node).M, 17.35375e6, 10.0);
    EXPECT_TRUE(Has(p, "M" + Sub("0,Ed") + " = M" + Sub("0r,Ed") + "+\xA3M = 20.00-2.65 = 17.35 kNm\n")) << p;
  }
};

}  // namespace

// EN 1993-1-8 Table 7.2: k_p of N_p and the governing end's own moment.
// N_p is the chord force beside the braces, N0,Ed - (N1·cos θ1 - N2·cos
// θ2) = -600 + 282.843 = -317.157 kN (the left end's), and σ_p,Ed (EN
// 1993-1-8 1.5) leaves out the stresses of the braces' components along
// the chord, whose moment the eccentricity moment is: the right end's own
// M0r,Ed = 20 kNm, without its share,
//   σ_p,Ed = -N_p/A0 + |M0r,Ed|/W_el,0 = 63.774 + 107.610 = 171.384 N/mm²,
//   n_p = 171.384/355 = 0.482771, k_p = 1 - 0.3·0.482771·1.482771 =
//   0.785248;
//   k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + exp(0.5·g/t0 - 1.33))) = 1.531126·
//   (1 + 0.024·12.88442/(1 + exp(2.67) = 15.43997)) = 1.561790;
//   N1,Rd = k_g·k_p·f_y0·t0²/sin θ1·(1.8 + 10.2·d1/d0) = 1.561790·
//   0.785248·35 500/0.707107·(1.8 + 5.387875) = 442 561.6 N, U = 200/
//   442.5616 = 0.451914 (brace 2 alike, θ2 = θ1).
// With the share (17.35 kNm) it had been σ_p = 157.146, k_p = 0.808415, U
// = 0.438964: 3 % short of the standard's.
TEST_F(ChsKJointWithEccentricity, TheChordFactorKpTakesTheGoverningEndsOwnMomentWithoutItsShare) {
  Start_Joint();
  const std::string p = Detailed_Proof();
  Expect_Governing_Right_End(p);
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") +
                         ") = 1-0.3" + kDot + "0.48277" + kDot + "(1+0.48277) = 0.78525  mit  n" + Sub("p") + " = \xCC" +
                         Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = 171.384/(355.0/1.00) = 0.48277,  \xCC" +
                         Sub("p,Ed") + " = -N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M" + Sub("0r,Ed") + "|/W" +
                         Sub("el,0") + " = 171.384 N/mm\xFD\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.451914, 0.000005);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 0.451914, 0.000005);
}

// CIDECT: n of the right end's force and moment with its share,
//   n = N0,Ed/N_pl,0 - |M0,Ed|/M_pl,0 = -600/(4973.141·0.355 = 1765.465)
//     - 17.35375/(250 922.23·355·10⁻⁶ = 89.0774) = -0.339854 - 0.194817
//     = -0.534670,
//   Q_f = (1 - |n|)^0.25 = 0.465330^0.25 = 0.825924;
//   Q_u = 1.65·(1 + 8·β^1.6)·γ^0.3·(1 + 1/(1.2 + (g/t0)^0.8)) = 1.65·
//   3.881365·1.894594·1.154368 = 14.006475;
//   N1,Rd = Q_u·Q_f·f_y0·t0²/sin θ1 = 14.006475·0.825924·35 500/0.707107
//   = 580 781.0 N, U = 200/580.781 = 0.344364.
// The end's own moment had given n = -0.564378, U = 0.350090; the left
// end's U = 0.356327.
TEST_F(ChsKJointWithEccentricity, TheCidectChordFactorQfTakesTheGoverningEndsMomentWithItsShare) {
  Start_Joint();
  joint_.useCidect = 1;
  const std::string p = Detailed_Proof();
  Expect_Governing_Right_End(p);
  EXPECT_TRUE(Has(p, "= -600.00/1765.47 - 17.35/89.08 = -0.535")) << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.344364, 0.000005);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 0.344364, 0.000005);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// The sections beside the braces of a K joint whose braces both push: the
// braces' components cancel at the ends (H = 0), but between the braces
// each brace's force, acting through the point e beyond the axis, adds its
// moment e·N_i·cos θ_i.  Chord RHS 200 × 200 × 8, braces RHS 150 × 150 × 8
// at 45°, S355, gap 20 mm (e = 16.066 mm), N1 = N2 = -300 kN, N0 = -600 kN
// and M0 = -127 kNm at both ends, its sections checked plastically:
//   the gap, N = -600 - 212.132 = -812.132 kN, M = -127 + 0.016066·
//   (-212.132) = -130.408 kNm (from the right likewise; M0 + e·(N1·cos θ1
//   + N2·cos θ2)/2);
//   A = 6144 mm², N_pl = 2181.12 kN, n = 0.372346, a_w = (6144 - 3200)/
//   6144 = 0.479167, W_pl = (200³ - 184³)/4 = 442 624 mm³, M_pl = 157.132
//   kNm, M_N,y,Rd = 157.132·0.627654/0.760417 = 129.698 kNm (V = 212.13 kN
//   below half of V_pl,z = 3072·355/√3 = 629.6 kN): U = 130.408/129.698 =
//   1.00548.
// Taken with the ends' -127 kNm the gap had passed at 0.979.
TEST_F(ChordNodeStatics, TheGapBetweenTwoPushingBracesTakesTheirMomentsAboutTheAxis) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(150, 150, 8, GRADE_S355)), 45, 20);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  joint_.sectionMethod = 2;
  Loads(0, -600e3, -300e3, -300e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = -127e6;
  const std::string p = Detailed_Proof();
  for (const char* head : {"Schnitt I-I im Spalt neben Strebe 1:", "Schnitt I-I im Spalt neben Strebe 2:"}) {
    const std::string gap = Section(p, head);
    EXPECT_TRUE(Has(gap, "N\xCE\\Ed\xCEr = -812.13 kN, M\xCE\\y,Ed\xCEr = -130.41 kNm")) << head << p;
  }
  EXPECT_NEAR(joint_.results[0].node.gapSection.M, -130.408117e6, 1.0);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SECTION], 1.00548, 0.0005);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// A welded I chord whose centroid lies deep below the face the braces
// stand on: top flange 150 × 10, web 400 × 12, bottom flange 300 × 20
// (z_s = 287.439 mm), braces RHS 120 × 120 × 6 at 45°, gap 150 mm:
//   e = (2·120/(2·0.707107) + 150)·0.5 - 287.439 = -127.586 mm;
// N1 = N2 = -150 kN, N0 = -500 kN and M0 = 20 kNm at both ends: the gap
// carries M = 20 + (-0.127586)·(-106.066) = 33.533 kNm (the braces push
// above the centroid), not the ends' 20 kNm.
TEST_F(ChordNodeStatics, AnIChordsGapTakesThePushingBracesMomentsAboveItsCentroid) {
  ProfileRecord chord = Parametric(PROFILE_I, GRADE_S355);
  chord.h = 430, chord.t_w = 12;
  chord.b_fo = 150, chord.t_fo = 10;
  chord.b_fu = 300, chord.t_fu = 20;
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Computed(chord), 1);
  Two_Braces(Computed(Box(120, 120, 6, GRADE_S355)), 45, 150);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  joint_.sectionMethod = 0;
  Loads(0, -500e3, -150e3, -150e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Knotenexzentrizit\x84t e = -127.59 mm")) << p;
  for (const char* gap : {"Schnitt I-I im Spalt neben Strebe 1:", "Schnitt I-I im Spalt neben Strebe 2:"})
    EXPECT_TRUE(Has(Section(p, gap), "M\xCE\\y\xCEr = 33.53 kNm")) << gap << p;
  EXPECT_NEAR(joint_.results[0].node.gapSection.M, 33.533e6, 2e3);
}

// The chord factor k_n of a spatial KT joint on a box chord takes the
// chord's largest compressive stress with the moment of braces 1 and 2 in
// their own plane: both stand on the face, which the moment bends about y,
// and brace 3 at 90° on the side wall adds none.  Chord RHS 100 (in the
// plane) × 200 × 10, braces RHS 100 × 100 × 8 at 45°, 45° and 90°, S355,
// φ = 90°, gap 30 mm:
//   e = (2·100/(2·0.707107) + 30)·0.5 - 50 = 35.711 mm;
// N1 = -300, N2 = +300, N3 = -150 kN, N0,l = -300 kN and, in equilibrium,
// N0,r = -300 - 424.264 = -724.264 kN, M0 = 20 kNm at both ends:
//   H = 424.264 kN, H·e = 15.15076 kNm, half to each end, all about y;
//   A0 = 2·10·280 = 5600 mm², W_el,y = (200·100³ - 180·80³)/(12·50) =
//   179 733.3 mm³;
//   the left end: N = -300 kN, M_y = 20 + 7.57538 = 27.57538 kNm,
//   σ0 = 300 000/5600 + 27.57538·10⁶/179 733.3 = 53.571 + 153.424 =
//   206.995 N/mm² (the right end 129.333 + 12.42462·10⁶/179 733.3 =
//   198.461, the gap 91.452 + 20·10⁶/179 733.3 = 202.728), which governs;
//   n = 206.995/355 = 0.583085, k_n = 1.3 - 0.4·0.583085/0.5 = 0.833532
//   (β = 400/(4·200) = 0.5 of braces 1 and 2, the K joint of their plane,
//   brace 3 in its own), γ = 10;
//   e/h0 = 0.357 > 0.25: brace 1 as a T joint (EN 1993-1-8 Table 7.11, η
//   = 0.5): N1,Rd = k_n·f_y0·t0²/((1 - β)·sin θ1)·(2·η/sin θ1 + 4·(1 -
//   β)^½) = 0.833532·35 500/0.353553·4.242641 = 355.085 kN, U1 = 300/
//   355.085 = 0.844869, divided by µ = 0.9: 0.938744;
//   the K joint: N1,Rd = 8.9·0.833532·35 500·3.162278/0.707107·0.5 =
//   588.878 kN, 300/588.878 = 0.50944 (0.56605 by µ).
// Before, the moment of braces 1 and 2 was split by cos 45° into the
// joint's plane and by sin 45° across it, as on a tube: σ0 = 129.33 +
// 81.47 + 19.28 = 230.08 N/mm² at the right end, k_n = 0.781502 and U1 =
// 1.00124.
TEST_F(ChordNodeStatics, TheChordFactorKnOfASpatialKtBoxJointTakesTheMomentOfBraces1And2InTheirPlane) {
  Spatial_KT_Joint(MEMBER_RHS, Box(100, 200, 10, GRADE_S355), Box(100, 100, 8, GRADE_S355), 30);
  Chord_Ends(0, -300e3, -300e3 - 600e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
  joint_.loads[0].N1 = -300e3, joint_.loads[0].N2 = 300e3, joint_.loads[0].N3 = -150e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Knotenexzentrizit\x84t e = 35.71 mm")) << p;
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.58309/0.500 = 0.83353  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 206.9953/(355.0/1.00) = 0.58309,  \xCC" + Sub("0,Ed") + " = -N" +
                         Sub("0,Ed") + "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") +
                         " = 206.9953 N/mm\xFD\n"))
      << p;
  const ChordNodeRecord& node = joint_.results[0].node;
  for (int s = 0; s < node.count; ++s) EXPECT_EQ(node.section[s].Mz, 0.0) << s;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.938744, 0.000005);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// EN 1993-1-8 1.5: σ_p,Ed leaves out the stresses of the braces'
// components along the chord, whose moment the eccentricity moment is.
// CHS K overlap joint, chord 219.1 × 8, braces 88.9 × 5 at 45°, S355,
// overlap g = -30 mm:
//   e = (2·88.9/(2·0.707107) - 30)·0.5 - 109.55 = -61.688 mm;
//   A0 = π/4·(219.1² - 203.1²) = 5305.522 mm², W_el,0 = π/64·(219.1⁴ -
//   203.1⁴)/109.55 = 270 162.7 mm³;
// N1 = +80, N2 = -200 kN, N0,l = +50 kN and, in equilibrium, N0,r = 50 +
// 280·0.707107 = 247.990 kN, M0,l = -25 kNm, M0,r = 0:
//   H = -197.990 kN, H·e/2 = 6.10682 kNm: the left end -25 + 6.10682 =
//   -18.89318 kNm, σ = 50 000/5305.522 - 18.89318·10⁶/270 162.7 = 9.424 -
//   69.932 = -60.508 N/mm², governs (the right end -6.10682 kNm, +24.14);
//   N_p = N0,l + D = 247.990 kN, the right end's;
//   σ_p,Ed = -N_p/A0 + |M0l,Ed|/W_el,0 = -46.742 + 92.537 = 45.795 N/mm²,
//   n_p = 0.129000, k_p = 1 - 0.3·0.129000·1.129000 = 0.956308;
// with the share (M0,Ed = -18.89 kNm) σ_p had been 23.191 and k_p = 0.979122,
// each brace's resistance 2.4 % high.
TEST_F(ChordNodeStatics, TheChordFactorKpLeavesOutTheShareOfTheEccentricityMoment) {
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, -30);
  joint_.geometry.avoidEccentricity = 0;
  joint_.noEccentricityMoment = 0;
  Chord_Ends(0, 50e3, 50e3 + 280e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = -25e6;
  joint_.loads[0].N1 = 80e3, joint_.loads[0].N2 = -200e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Knotenexzentrizit\x84t e = -61.69 mm")) << p;
  EXPECT_EQ(joint_.results[0].node.end, -1);
  EXPECT_TRUE(Has(p, "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") +
                         ") = 1-0.3" + kDot + "0.1290" + kDot + "(1+0.1290) = 0.9563  mit  n" + Sub("p") + " = \xCC" +
                         Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = 45.79/(355.0/1.00) = 0.1290,  \xCC" +
                         Sub("p,Ed") + " = -N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M" + Sub("0l,Ed") + "|/W" +
                         Sub("el,0") + " = 45.79 N/mm\xFD\n"))
      << p;
}

// CIDECT's local chord yielding of an overlap joint, (|N0|/N_pl,0)^1.7 +
// |M0|/M_pl,0, takes the chord end for which it is largest.  Chord 219.1 ×
// 8 of S355, N_pl,0 = 5305.522·0.355 = 1883.460 kN, W_pl,0 = (219.1³ -
// 203.1³)/6 = 356 676.4 mm³, M_pl,0 = 126.620 kNm; braces 88.9 × 5 at 45°
// with an overlap of 30 mm, N1 = +200, N2 = -200 kN, the eccentricity
// moment left out; N0,l = +1500 kN, N0,r = 1500 + 400·0.707107 = 1782.843
// kN, M0,l = 0.67, M0,r = 20.67 kNm:
//   left (1500/1883.460)^1.7 + 0.67/126.620 = 0.679093 + 0.005291 = 0.684384,
//   right (1782.843/1883.460)^1.7 + 20.67/126.620 = 0.910889 + 0.163245 =
//   1.074134;
// the left end, with more tension at its fibre the moment compresses
// (282.72 - 2.48 against 336.03 - 76.51 N/mm²), governs the design forces,
// and its row, 0.684, had been taken.
TEST_F(ChordNodeStatics, TheChordYieldingOfACidectOverlapTakesTheEndWhoseRowIsLargest) {
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, -30);
  joint_.useCidect = 1;
  Chord_Ends(0, 1500e3, 1500e3 + 400e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = 0.67e6, joint_.loads[0].M0r = 20.67e6;
  joint_.loads[0].N1 = 200e3, joint_.loads[0].N2 = -200e3;
  const std::string p = Detailed_Proof();
  EXPECT_EQ(joint_.results[0].node.end, -1);
  EXPECT_TRUE(Has(p, "Gurtausnutzung U" + Sub("0") + " = (|N" + Sub("0,Ed") + "|/N" + Sub("pl,0,Rd") + ")\xCE/1.7\xCEr + |M" +
                         Sub("0,Ed") + "|/M" + Sub("pl,0,Rd") + " = (1782.84/1883.46)\xCE/1.7\xCEr + 20.67/126.62 = 1.074"
                         "  (Gurtende rechts)\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD], 1.074134, 0.00001);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// CIDECT's chord stress function weakens under tension as well: where the
// chord is compressed at one section and in tension at another, the one
// with the smaller Q_f governs, not the compressed one alone.  RHS K joint
// 200 (in the plane) × 150 × 8, braces RHS 80 × 80 × 5 at 45°, S355, gap
// 50 mm; N1 = +300, N2 = -300 kN, N0,l = -20 kN and, in equilibrium, N0,r
// = -20 + 424.264 = 404.264 kN:
//   N_pl,0 = 5344·0.355 = 1897.12 kN, β = 320/600 = 0.533333, γ = 9.375,
//   Q_u = 14·β·γ^0.3 = 14.61229;
//   the left end n = -20/1897.12 = -0.010542, C1 = 0.5 - 0.5·β = 0.233333,
//   Q_f = 0.989458^0.233333 = 0.997530;
//   the right end n = 404.264/1897.12 = 0.213094, C1 = 0.1, Q_f =
//   0.786906^0.1 = 0.976320, which governs:
//   N_i,Rd = 14.61229·0.976320·355·64/0.707107 = 458.389 kN, U = 300/
//   458.389 = 0.654467.
// The compressed end alone gave 468.347 kN and U = 0.640551.
TEST_F(ChordNodeStatics, CidectsChordStressFunctionTakesTheChordsTensionWhereItWeakensMore) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 50);
  joint_.useCidect = 1;
  Chord_Ends(0, -20e3, -20e3 + 600e3 * std::sqrt(0.5));
  joint_.loads[0].N1 = 300e3, joint_.loads[0].N2 = -300e3;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + " = -20.00/1897.12 = -0.011\n")) << p;
  EXPECT_TRUE(Has(p, "Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") +
                         " = 404.26/1897.12 = 0.213  (Gurtende rechts)\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.654467, 0.000005);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 0.654467, 0.000005);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

namespace {

// The line of N_p and the line of k_p after it, as a detailed proof prints
// them: N_p's formula (symbols and numbers after "N_p = ") and the numbers
// of k_p, n_p and σ_p,Ed, σ_p,Ed with the moment of `moment` ("0", "0l",
// "0r").
std::string Prestress_Lines(const std::string& Np, const std::string& np, const std::string& kp,
                            const std::string& sigma, const std::string& moment) {
  return "\n Gurt-Vorspannkraft N" + Sub("p") + " = " + Np + " kN  " + kArrow + "  \n Beiwert k" + Sub("p") +
         " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") + ") = 1-0.3" + kDot + np + kDot + "(1+" + np +
         ") = " + kp + "  mit  n" + Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") +
         ") = " + sigma + "/(355.0/1.00) = " + np + ",  \xCC" + Sub("p,Ed") + " = -N" + Sub("p,Ed") + "/A" + Sub("0") +
         "+|M" + Sub(moment + ",Ed") + "|/W" + Sub("el,0") + " = " + sigma + " N/mm\xFD\n";
}
// "N_1,Ed·cos(θ_1)-N_2,Ed·cos(θ_2)", the terms of D of a K joint.
const std::string kKTerms = "N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")-N" + Sub("2,Ed") + kDot + "cos(\xB0" +
                            Sub("2") + ")";

}  // namespace

// σ_p,Ed of k_p (EN 1993-1-8 1.5, Table 7.2) is the chord's largest
// compressive stress at the joint without the braces' components along
// it: N_p with the larger of the two ends' own moments, also where the
// other end governs.  Two CHS K overlap joints of S355 whose left end
// (M0,l = 0) governs and whose right end carries a moment of its own;
// brace 1 in tension, brace 2 pushing, N2 = -N1, N0,r = N0,l + D in
// equilibrium, the eccentricity moment on.  N_p = N0,l + D: D > 0 reaches
// the left end, and N_p is the right end's own force.
//   Chord 273 × 10, braces 114.3 × 6.3 at 60°, an overlap of 40 mm
//   (λov = 40/(114.3/sin 60°) = 40/131.982 = 30.3 %); A0 = π/4·(273² -
//   253²) = 8262.389 mm², W_el,0 = π/64·(273⁴ - 253⁴)/136.5 = 524 109.34
//   mm³; e = (131.982 - 40)·sin² 60°/sin 120° - 136.5 = -56.841 mm;
//   N0,l = -1600, N1 = +530, N2 = -530 kN, M0,r = 20 kNm:
//     D = (530 + 530)·0.5 = 530 kN, N0,r = -1070 kN, H = -530 kN, H·e/2 =
//     15.063 kNm: the left end -193.65 - 28.74 = -222.39 N/mm² governs
//     (the right end, 20 - 15.063 = 4.937 kNm: -129.50 - 9.42 = -138.92);
//     N_p = -1600 + 530 = -1070 kN;
//     σ_p,Ed = 1 070 000/8262.389 + 20·10⁶/524 109.34 = 129.503 + 38.160 =
//     167.662 N/mm², n_p = 0.472289, k_p = 1 - 0.3·0.472289·1.472289 =
//     0.791396 (as printed 1 - 0.3·0.4723·1.4723 = 0.791390, 0.7914);
//     γ = 13.65, k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + exp(0.5·g/t0 - 1.33)))
//     = 1.686656·(1 + 0.024·23.022855/(1 + exp(-3.33))) = 2.586410;
//     N1,Rd = k_g·k_p·f_y0·t0²/sin θ1·(1.8 + 10.2·d1/d0) = 2.586410·
//     0.791396·35 500/0.866025·(1.8 + 10.2·0.418681 = 6.070549) =
//     509.351 kN, U = 530/509.351 = 1.04054 (brace 2 alike).
//   The left end's own moment, 0, had given σ_p = 129.50, k_p = 0.850638,
//   N1,Rd = 547.48 kN and U = 0.968, "Nachweis erbracht".  (An overlap of
//   40 % itself, q = 52.79 mm, gives k_g = 2.601346 and U = 1.0346.)
//   Chord 219.1 × 8, braces 88.9 × 5 at 45°, an overlap of 30 mm (λov =
//   30/125.724 = 23.9 %, below 25 %: the proof says the range of validity
//   is broken); A0 = 5305.522 mm², W_el,0 = 270 162.75 mm³; e = (125.724 -
//   30)·0.5 - 109.55 = -61.688 mm; N0,l = -1100, N1 = +330, N2 = -330 kN,
//   M0,r = 40 kNm:
//     D = 660·0.707107 = 466.690 kN, N0,r = -633.310 kN, H·e/2 =
//     -466.690·(-0.061688)/2 = 14.395 kNm: the left end -207.33 - 53.28 =
//     -260.61 N/mm² governs (the right end 25.605 kNm: -119.37 - 94.78 =
//     -214.15); N_p = -1100 + 466.690 = -633.310 kN;
//     σ_p,Ed = 119.368 + 40·10⁶/270 162.75 = 119.368 + 148.059 = 267.427
//     N/mm², n_p = 0.753315, k_p = 1 - 0.3·0.753315·1.753315 = 0.603760;
//     γ = 13.69375, k_g = 1.687736·(1 + 0.024·23.111433/(1 + exp(-3.205)
//     = 1.040559)) = 2.587391; N1,Rd = 2.587391·0.603760·35 500/0.707107·
//     (1.8 + 10.2·0.405751 = 5.938658) = 298.084 kN, U = 330/298.084 =
//     1.10707.
//   The left end's own moment had given σ_p = 119.37, k_p = 0.865207 and
//   U = 0.773.
TEST_F(ChordNodeStatics, KpTakesTheLargerOwnMomentOfTheTwoEndsAlsoWhereTheOtherEndGoverns) {
  const struct {
    const char* what;
    double d0, t0, d1, t1, angle, gap;
    double N0l, N1, M0r;
    double U;
    std::string Np, np, kp, sigma, N1_printed, NRd, U_printed;
  } cases[] = {
      {"273 x 10, 60 degrees", 273, 10, 114.3, 6.3, 60, -40, -1600e3, 530e3, 20e6, 1.040540,
       "N" + Sub("0,Ed") + "+(" + kKTerms + ") = -1600.00+(530.00" + kDot + "0.5000-(-530.00)" + kDot +
           "0.5000) = -1070.0",
       "0.4723", "0.7914", "167.66", "530.00", "509.35", "1.041"},
      {"219.1 x 8, 45 degrees", 219.1, 8, 88.9, 5, 45, -30, -1100e3, 330e3, 40e6, 1.107072,
       "N" + Sub("0,Ed") + "+(" + kKTerms + ") = -1100.00+(330.00" + kDot + "0.7071-(-330.00)" + kDot +
           "0.7071) = -633.3",
       "0.75332", "0.60376", "267.43", "330.00", "298.08", "1.107"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(c.d0, c.t0, GRADE_S355)), 1);
    Two_Braces(Computed(Tube(c.d1, c.t1, GRADE_S355)), c.angle, c.gap);
    joint_.geometry.avoidEccentricity = 0;
    joint_.noEccentricityMoment = 0;
    const double D = 2.0 * c.N1 * std::cos(c.angle * M_PI / 180.0);
    Chord_Ends(0, c.N0l, c.N0l + D);
    joint_.loads[0].M0r = c.M0r;
    joint_.loads[0].N1 = c.N1, joint_.loads[0].N2 = -c.N1;
    const std::string p = Detailed_Proof();
    EXPECT_EQ(joint_.results[0].node.end, -1);
    EXPECT_TRUE(Has(p, Prestress_Lines(c.Np, c.np, c.kp, c.sigma, "0r"))) << p;
    EXPECT_TRUE(Has(p, Brace1_Utilisation(c.N1_printed, c.NRd) + " = " + c.U_printed + "  >  1  " + kNotOk + "\n"))
        << p;
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], c.U, 0.000005);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], c.U, 0.000005);
    EXPECT_GE(joint_.maxUtilisation, c.U - 0.000005);
    EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
    EXPECT_TRUE(Has(p, kCapacityFailed)) << p;
  }
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// Chord forces out of equilibrium with the braces give each end its own
// N_p, and the larger compression holds, whichever end governs.  CHS
// 168.3 × 10, braces 88.9 × 5 at 45°, S355, gap 80 mm (A0 = 4973.141 mm²,
// W_el,0 = 185 856.67 mm³, k_g = 1.561790, d1/d0 = 0.528223, as of the CHS
// K joint with eccentricity above), the eccentricity moment left out;
// N1 = -200, N2 = +200 kN,
// N0,l = -500, N0,r = -700 kN (in equilibrium it were -782.843 kN), M0 =
// 20 kNm at both ends:
//   D = (-200 - 200)·0.707107 = -282.843 kN reaches the right end;
//   the right end governs (-140.756 - 107.610 = -248.366 against -100.540
//   - 107.610 = -208.150 N/mm²);
//   the left end gives N_p = N0,l = -500 kN, the right end N0,r - D = -700
//   + 282.843 = -417.157 kN: N_p = -500 kN, printed min(-500.00; -700.00 -
//   (-141.42 - 141.42)) = min(-500.00; -417.16) = -500.0;
//   σ_p,Ed = 500 000/4973.141 + 20·10⁶/185 856.67 = 100.540 + 107.610 =
//   208.150 N/mm², n_p = 0.586338, k_p = 1 - 0.3·0.586338·1.586338 =
//   0.720961 (as printed 1 - 0.3·0.58634·1.58634 = 0.720960);
//   N1,Rd = k_g·k_p·f_y0·t0²/sin θ1·(1.8 + 10.2·d1/d0) = 1.561790·0.720961·
//   35 500/0.707107·7.187879 = 406.330 kN, U = 200/406.330 = 0.492211.
// The governing end alone (N_p = -417.157 kN) had given σ_p = 191.492,
// k_p = 0.750886 and N1,Rd = 423.195 kN, 4.2 % high.
TEST_F(ChordNodeStatics, LoadsOutOfEquilibriumTakeTheLargerCompressionOfTheTwoEndsNp) {
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)), 1);
  Two_Braces(Computed(Tube(88.9, 5, GRADE_S355)), 45, 80);
  Chord_Ends(0, -500e3, -700e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
  joint_.loads[0].N1 = -200e3, joint_.loads[0].N2 = 200e3;
  const std::string p = Detailed_Proof();
  EXPECT_EQ(joint_.results[0].node.end, 1);
  const ChordPrestress prestress = Get_Chord_Prestress(&joint_.results[0].node);
  EXPECT_EQ(prestress.Np, -500e3);
  EXPECT_EQ(prestress.from, CHORD_LEFT_END);
  EXPECT_TRUE(Has(p, Prestress_Lines("min(N" + Sub("0l,Ed") + "; N" + Sub("0r,Ed") + "-(" + kKTerms +
                                         ")) = min(-500.00; -700.00-(-200.00" + kDot + "0.7071-200.00" + kDot +
                                         "0.7071)) = -500.0",
                                     "0.58634", "0.72096", "208.15", "0")))
      << p;
  EXPECT_TRUE(Has(p, Brace1_Utilisation("200.00", "406.33") + " = 0.492  <  1  " + kOk + "\n")) << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.492211, 0.000005);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 1], 0.492211, 0.000005);
}

}  // namespace chord_node_statics_test

namespace chord_node_statics_test {

// The ends' shares of the eccentricity moment decide which section of a
// spatial KT joint's box chord gives k_n.  The spatial KT joint of k_n
// above (chord RHS 100 in the plane × 200 × 10, braces RHS 100 × 100 × 8
// at 45°, 45° and 90°, S355, φ = 90°, gap 30 mm: e = 35.711 mm, A0 = 5600
// mm², W_el,y = 179 733.3 mm³, β = 0.5, γ = 10) with N1 = -300, N2 =
// +300, N3 = -150 kN, N0,l = -300 kN, N0,r = -724.264 kN in equilibrium,
// and ends whose own moments differ, M0,l = 30, M0,r = 10 kNm:
//   H = 424.264 kN, H·e = 15.15076 kNm about y, the plane of braces 1 and
//   2, 7.57538 kNm to each end:
//   the left end N = -300 kN, M = 37.57538 kNm;
//   the right end N = -724.264 kN, M = 2.42462 kNm;
//   beside brace 1 (e·N1·cos θ1 = 0.035711·(-212.132) = -7.57538 kNm):
//   N = -512.132 kN, M = 30 kNm; beside brace 2: N = -512.132 kN, M = 10
//   kNm; no section has a moment about z;
//   σ0 = -N/A0 + |M|/W_el,y: the left end 53.571 + 209.062 = 262.633,
//   beside brace 1 91.452 + 166.914 = 258.366, the right end 142.82,
//   beside brace 2 147.09 N/mm²: the left end, by its share;
//   n = 262.633/355 = 0.739812, k_n = 1.3 - 0.4·0.739812/0.5 = 0.708150;
//   braces 1 and 2 the K joint of their plane (brace 3 stands in its
//   own): N1,Rd = 8.9·k_n·f_y0·t0²·γ^½/sin θ1·β = 8.9·0.708150·35 500·
//   3.162278/0.707107·0.5 = 500.298 kN, 300/500.298 = 0.599642 (0.666269
//   by µ); as a T joint, e/h0 = 0.357 > 0.25: k_n·f_y0·t0²/((1 - β)·sin
//   θ1)·(2·η/sin θ1 + 4·(1 - β)^½) = 301.672 kN, 300/301.672 = 0.994457,
//   divided by µ = 0.9: 1.104953, which governs.
// The section beside brace 1 had given σ0 = 258.37, k_n = 0.717767 and
// N1,Rd 1.4 % high.  (Before, the moment of braces 1 and 2 was split by
// cos 45° and sin 45° into the joint's plane and across it, as on a tube:
// the left end σ0 = 53.571 + 196.717 + 19.278 = 269.566 N/mm², U1 =
// 1.129880.)
TEST_F(ChordNodeStatics, TheEndsSharesDecideWhichSectionGivesKnOfASpatialKtBoxJoint) {
  Spatial_KT_Joint(MEMBER_RHS, Box(100, 200, 10, GRADE_S355), Box(100, 100, 8, GRADE_S355), 30);
  Chord_Ends(0, -300e3, -300e3 - 600e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = 30e6, joint_.loads[0].M0r = 10e6;
  joint_.loads[0].N1 = -300e3, joint_.loads[0].N2 = 300e3, joint_.loads[0].N3 = -150e3;
  const std::string p = Detailed_Proof();
  const ChordNodeRecord& node = joint_.results[0].node;
  EXPECT_EQ(node.stress, CHORD_LEFT_END);
  EXPECT_NEAR(node.section[CHORD_LEFT_END].M, 37.575379e6, 1.0);
  EXPECT_EQ(node.section[CHORD_LEFT_END].Mz, 0.0);
  EXPECT_NEAR(node.section[CHORD_INNER].M, 30e6, 1.0);
  EXPECT_EQ(node.section[CHORD_INNER].Mz, 0.0);
  EXPECT_TRUE(Has(p, "\n Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.73981/0.500 = 0.70815  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 262.633/(355.0/1.00) = 0.73981,  \xCC" + Sub("0,Ed") + " = -N" + Sub("0,Ed") +
                         "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") + " = 262.633 N/mm\xFD\n"))
      << p;
  EXPECT_TRUE(Has(p, "\n " + kBrace1Resistance + "8.9" + kDot + "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" +
                         Sub("0") + "\xFD" + kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("1") + kDot + "\xBB / \xC0" +
                         Sub("M5") + " = 500.30 kN\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 1.104953, 0.000005);
  EXPECT_FALSE(Has(p, "Nachweis erbracht")) << p;
}

// CIDECT's n of a tube chord takes the section whose two moments, acting
// as one, (M² + M_z²)^½, give the chord's largest compressive stress; the
// sum of their magnitudes (a box's) or the moment in the joint's plane
// alone pick other sections here.  A spatial KT joint, chord CHS 273 × 10,
// braces 88.9 × 5 at 45°, 45° and 90°, S355, φ = 90°, gap 20 mm:
//   e = (2·88.9/(2·0.707107) + 20)·0.5 - 136.5 = -63.638 mm;
//   A0 = 8262.389 mm², W_el,0 = 524 109.34 mm³, W_pl,0 = (273³ - 253³)/6 =
//   692 023.33 mm³: N_pl,0 = 2933.148 kN, M_pl,0 = 245.668 kNm;
// N1 = -300, N2 = +300, N3 = -100 kN, N0,l = -400 kN, N0,r = -824.264 kN
// in equilibrium, M0,l = -20, M0,r = -10 kNm:
//   H = 424.264 kN, H·e = -26.99940 kNm, by cos 45° in the joint's plane
//   and by sin 45° across it -9.54573 kNm, half of each to each end:
//   the left end N = -400 kN, M = -20 - 9.54573 = -29.54573 kNm, M_z =
//     -9.54573 kNm;
//   the right end N = -824.264 kN, M = -10 + 9.54573 = -0.45427 kNm, M_z
//     = 9.54573 kNm;
//   beside brace 1: N = -612.132 kN, M = -29.54573 + 0.707107·(-0.063638)·
//     (-212.132) = -20 kNm, M_z = 0; beside brace 2: N = -612.132 kN, M =
//     -10 kNm, M_z = 0;
//   the most compressed fibre, -N/A0 + (M² + M_z²)^½/W_el,0: the left end
//   48.412 + 59.243 = 107.655, the right end 99.761 + 18.234 = 117.995,
//   beside brace 1 74.087 + 38.160 = 112.247, beside brace 2 93.167
//   N/mm²: the right end governs and carries the largest stress.  With
//   |M| + |M_z| the left end had been taken (48.412 + 74.587 = 122.999
//   against 99.761 + 19.080 = 118.841), with |M| alone the section beside
//   brace 1 (112.247 against 104.786 and 100.628);
//   n = N/N_pl,0 - (M² + M_z²)^½/M_pl,0 = -824.264/2933.148 - 9.556534/
//   245.668 = -0.281017 - 0.038900 = -0.319917,
//   Q_f = (1 - |n|)^0.25 = 0.680083^0.25 = 0.908114;
//   β = 2·88.9/(2·273) = 0.325641, γ = 13.65, g/t0 = 2: Q_u = 1.65·(1 +
//   8·β^1.6)·γ^0.3·(1 + 1/(1.2 + (g/t0)^0.8)) = 3.842585·2.190483·
//   1.340009 = 11.279009;
//   N1,Rd = Q_u·Q_f·f_y0·t0²/sin θ1 = 11.279009·0.908114·35 500/0.707107
//   = 514.227 kN (β of braces 1 and 2, the K joint of their plane, brace 3
//   standing in its own); their components balance: U1 = 300/514.227 =
//   0.583400, the total as it is (the CIDECT formulas take µ = 1 for a
//   spatial K or KT joint); brace 3 as the T joint of its plane (CIDECT,
//   its own β = 88.9/273 = 0.325641, C1 = 0.45 - 0.25·0.325641 =
//   0.368590, Q_f = 0.680083^0.368590 = 0.867529, Q_u = 2.6·(1 + 6.8·
//   0.106042)·13.65^0.2 = 7.547489): N3,Rd = 7.547489·0.867529·35 500 =
//   232.442 kN, U3 = 100/232.442 = 0.430215.
// The left end's n, -0.262760, had given 0.571748 (Q_f = 0.926621, N1,Rd
// = 524.707 kN), the section beside brace 1's, -0.290105, 0.577176 (Q_f =
// 0.917907, N1,Rd = 519.772 kN).
TEST_F(ChordNodeStatics, OnlyTheVectorSumOfATubesMomentsPicksTheSectionOfCidectsN) {
  Spatial_KT_Joint(MEMBER_CHS, Tube(273, 10, GRADE_S355), Tube(88.9, 5, GRADE_S355), 20);
  joint_.useCidect = 1;
  Chord_Ends(0, -400e3, -400e3 - 600e3 * std::sqrt(0.5));
  joint_.loads[0].M0l = -20e6, joint_.loads[0].M0r = -10e6;
  joint_.loads[0].N1 = -300e3, joint_.loads[0].N2 = 300e3, joint_.loads[0].N3 = -100e3;
  const std::string p = Detailed_Proof();
  const ChordNodeRecord& node = joint_.results[0].node;
  EXPECT_EQ(node.end, 1);
  EXPECT_EQ(node.stress, CHORD_RIGHT_END);
  EXPECT_NEAR(node.section[CHORD_RIGHT_END].M, -0.454269e6, 1.0);
  EXPECT_NEAR(node.section[CHORD_RIGHT_END].Mz, 9.545731e6, 1.0);
  EXPECT_TRUE(Has(p, "\n Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + " - (M" + Sub("0,Ed") + "\xFD+M" +
                         Sub("0,z,Ed") + "\xFD)\xCE/1/2\xCEr/M" + Sub("pl,0,Rd") +
                         " = -824.26/2933.15 - (0.45\xFD+9.55\xFD)\xCE/1/2\xCEr/245.67 = -0.320\n"))
      << p;
  EXPECT_TRUE(Has(p, "Q" + Sub("f") + " = (1-|n|)\xCE/C\xCE\\1\xCEr = (1-0.319917)\xCE/0.25\xCEr = 0.908114,  C" +
                         Sub("1") + " = 0.25\n"))
      << p;
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 0.583400, 0.000005);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE + 2], 0.430215, 0.000005);
}

}  // namespace chord_node_statics_test

// An I-section chord whose flanges differ (a welded I with a narrow top
// flange under the braces and a wide bottom one): its centroid lies off
// mid-depth, so a moment that compresses the top flange stresses its fibre
// more than one of the same size that compresses the bottom flange.  The
// chord end that governs the joint is the more compressed one by the fibre
// its moment's sign compresses; it gives the joint its N0,Ed and M0,Ed, its
// eccentricity moment the force of the brace beside it, and its cross
// section the M0,Ed the joint prints.
#include <gtest/gtest.h>

#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace i_chord_unequal_flanges_test {

namespace {

class UnequalFlangesChordProof : public ProofTest {
 protected:
  // K joint with a gap of 60 mm on a welded I 430 deep of S235: top flange
  // 150 × 10, web 400 × 12, bottom flange 300 × 20, no welds counted;
  // braces RHS 120 × 120 × 6 at 45°.
  void Start_Unequal_I_K_Gap() {
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Welded_Unequal_I(430, 12, 150, 10, 300, 20), 1);
    Two_Braces(Computed(Box(120, 120, 6)), 45, 60);
  }
};

}  // namespace

// The chord, its plates' centroids 5, 210 and 420 mm below its top:
//   A = 150·10 + 400·12 + 300·20 = 1500 + 4800 + 6000 = 12300 mm²,
//   z_s = (1500·5 + 4800·210 + 6000·420)/12300 = 3 535 500/12300
//       = 287.439024 mm from the top, the bottom 430 − 287.439024 =
//       142.560976 mm from the centroid;
//   I_y = 150·10³/12 + 1500·282.439024² + 12·400³/12 + 4800·77.439024²
//         + 300·20³/12 + 6000·132.560976²
//       = 12 500 + 119 657 703.7 + 64 000 000 + 28 784 652.0 + 200 000
//         + 105 434 473.5 = 318 089 329.3 mm⁴,
//   W_top = I_y/287.439024 = 1 106 632.4 mm³,
//   W_bottom = I_y/142.560976 = 2 231 251.1 mm³.
// The joint's eccentricity, measured from the chord's centroidal axis,
// z_s below the top face the braces stand on: e = (g + h1/(2 sin θ1) +
// h2/(2 sin θ2))·sin θ1·sin θ2/sin(θ1 + θ2) − z_s = (60 + 2·84.852814)·0.5
// − 287.439024 = −172.586211 mm (not −100.147186 from mid-depth).
// The braces' resultant along the chord, H = -(N1 - N2)·cos 45° =
// ∓424.264069 kN of N1 = ±300 and N2 = ∓300 kN, acts there: the chord
// moment jumps by H·e = ±73.222128 kNm at the node, the left end takes
// +H·e/2, the right end -H·e/2 (±36.611064 kNm).
// The section check at γM0 = 1 and f_y = 235: σ = N/A − M·287.439024/I_y at
// the top, N/A + M·142.560976/I_y at the bottom, U = max |σ|/235.
//   N0 = −1000 kN at both ends (σ_N = −81.300813), M0l = −200 kNm, M0r =
//   +120 kNm, N1 = +300, N2 = −300 kN: H = −424.264 kN, H·e = +73.222128
//   kNm, the left end −200 + 36.611064 = −163.388936 kNm (the bottom
//   flange), the right end 120 − 36.611064 = 83.388936 kNm (the top
//   flange).  The left end's bottom −81.300813 − 73.227499 = −154.528312,
//   its top +66.344367, U = 0.657567; the right end's top −81.300813 −
//   75.353783 = −156.654596, U = 0.666615: the right end, the more
//   compressed at the fibre its moment compresses, governs with M0,Ed =
//   83.39 kNm.  (By the top fibre alone the left end's +66.34 would not
//   have been the one.)
//   N0l = −900 kN (σ_N = −73.170732), M0l = +110 kNm, N0r = −1000 kN, M0r
//   = −190 kNm, N1 = −300, N2 = +300 kN: H = +424.264 kN, H·e = −73.222128
//   kNm, the left end 110 − 36.611064 = 73.388936 kNm (the top), the right
//   end −190 + 36.611064 = −153.388936 kNm (the bottom).  The left end's
//   top −73.170732 − 66.317358 = −139.488090, U = 0.593566; the right
//   end's bottom −81.300813 − 68.745709 = −150.046522, its top +57.307942,
//   U = 0.638496: the right end governs with M0,Ed = −153.39 kNm, though
//   by the top fibre alone the left end (−139.49 against +57.31) would.
// The braces' forces are not in equilibrium with the chord's, so the gap
// section between the braces (N0l + N1·cos θ1 and N0r + N2·cos θ2, the
// larger) may use the chord more than either end.
// The c/t ratios stay below: the web's 400/12 = 33.3 against 42·ε at least,
// at most 0.794, the top flange's 69/10 = 6.9 against 14·ε, 0.493.
TEST_F(UnequalFlangesChordProof, TheGoverningEndIsTheOneMoreCompressedAtTheFibreItsMomentCompresses) {
  const std::string dM = "\xA3M = ";
  const ChordEndsCase cases[] = {
      {"the top flange at the right end", -1000e3, -200e6, -1000e3, 120e6, 300e3, -300e3,
       "N\xCE\\0,Ed\xCEr = -1000.00 kN,  M\xCE\\0,Ed\xCEr = 120.00 kNm,  N\xCE\\1,Ed\xCEr = 300.00 kN,  "
       "N\xCE\\2,Ed\xCEr = -300.00 kN\n",
       "rechts: " + dM + "-H" + kDot + "e/2 = -(-424.26)" + kDot + "(-0.1726)/2 = -36.61 kNm  \x88  M" + Sub("0,Ed") +
           " = M" + Sub("0r,Ed") + "+" + dM + "120.00-36.61 = 83.39 kNm\n",
       "N = -1000.00 kN, M\xCE\\y\xCEr = -163.39 kNm\n", "N = -1000.00 kN, M\xCE\\y\xCEr = 83.39 kNm\n", "0.658", "0.667"},
      {"the bottom flange at the right end", -900e3, 110e6, -1000e3, -190e6, -300e3, 300e3,
       "N\xCE\\0,Ed\xCEr = -1000.00 kN,  M\xCE\\0,Ed\xCEr = -190.00 kNm,  N\xCE\\1,Ed\xCEr = -300.00 kN,  "
       "N\xCE\\2,Ed\xCEr = 300.00 kN\n",
       "rechts: " + dM + "-H" + kDot + "e/2 = -424.26" + kDot + "(-0.1726)/2 = 36.61 kNm  \x88  M" + Sub("0,Ed") +
           " = M" + Sub("0r,Ed") + "+" + dM + "-190.00+36.61 = -153.39 kNm\n",
       "N = -900.00 kN, M\xCE\\y\xCEr = 73.39 kNm\n", "N = -1000.00 kN, M\xCE\\y\xCEr = -153.39 kNm\n", "0.594", "0.638"},
  };
  for (const ChordEndsCase& c : cases) {
    Start_Unequal_I_K_Gap();
    Expect_Governing_End(c);
  }
}

// The chord's shear area in the gap of a K joint (EN 1993-1-8 Table 7.21)
// takes each flange as it is: A_v = A0 - (1 - α)·b_fo·t_fo - b_fu·t_fu +
// (t_w + 2r)·(t_fo + t_fu)/2, α of the flange the braces stand on, which
// is A0 - (2 - α)·b0·t_f + (t_w + 2r)·t_f when the flanges are alike.
// Welded I 160 deep of S355: top flange 150 × 20 (under the braces), web
// 120 × 10, bottom flange 300 × 20 (r = 0): A0 = 3000 + 1200 + 6000 =
// 10200 mm²; braces RHS 120 × 120 × 8 S355 (sharp corners) at 45°, gap 40
// mm, N1 = -760 kN, N2 = +760 kN, the chord without force:
//   α = [1/(1 + 4·40²/(3·20²))]^½ = (1 + 5.333333)^-½ = 0.397360
//   A_v = 10200 - 0.602640·3000 - 6000 + 10·40/2 = 1400 + 0.397360·3000
//       = 2592.08 mm²; α prints 0.39736 (1400 + 0.3974·3000 = 2592.2)
//   chord shear: N_i,Rd = 355·2592.08/(√3·sin 45°) = 751330.4 N,
//     U = 760/751.3304 = 1.011539; its line names A_v = 2592.08 (from
//     2592.1: 751336.5 N, 751.34 kN)
//   the chord in the gap: V_Ed = 760·sin 45° = 537.40 kN > V_pl,Rd =
//     355·2592.08/√3 = 531.27 kN
//   web yielding b_w = min(120/sin 45° + 5·20, 2·8 + 10·20) = 216, N_i,Rd =
//     355·10·216/sin 45° = 1084419.0 N, U = 0.700836; brace failure (the gap
//     does not waive it: g/t_f = 2 > 20 - 28·0.8 = -2.4) p_eff = 10 + 7·20 =
//     150 <= 120 + 120 - 16, N_i,Rd = 2·355·8·150 = 852000 N, U = 0.892019.
// The top flange taken for both, A0 - (2 - α)·3000 + 10·20 = 5592.08 mm²,
// counted most of the bottom flange as shear area: N_i,Rd = 1620.90 kN,
// V_pl,Rd = 1146.15 kN, U = 0.469, and the proof passed.
TEST_F(UnequalFlangesChordProof, TheChordShearAreaTakesEachFlangeAsItIs) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Welded_Unequal_I(160, 10, 150, 20, 300, 20, GRADE_S355), 1);
  Two_Braces(Computed(Box(120, 120, 8, GRADE_S355)), 45, 40);
  Loads(0, 0, -760e3, 760e3);
  const std::string p = Detailed_Proof();
  const double* v = joint_.results[0].value;
  EXPECT_NEAR(v[RESULT_U_SIDE_WALL], 1.011539, 1e-6);
  EXPECT_NEAR(v[RESULT_U_SIDE_WALL + 1], 1.011539, 1e-6);
  EXPECT_NEAR(v[RESULT_U_CHORD_FACE], 0.700836, 1e-6);
  EXPECT_NEAR(v[RESULT_U_BRACE + 1], 0.892019, 1e-6);
  const std::string Av = "A" + Sub("v");
  EXPECT_TRUE(Has_Lines(p, "Schubfl\x84" "che " + Av + " = A" + Sub("0") + "-(1-\xBA)" + kDot + "b" + Sub("fo") + kDot + "t" +
                               Sub("fo") + "-b" + Sub("fu") + kDot + "t" + Sub("fu") + "+(t" + Sub("w") + "+2" + kDot +
                               "r)" + kDot + "(t" + Sub("fo") + "+t" + Sub("fu") + ")/2 = 2592.1 mm\xFD,  \xBA = [1/(1+4" +
                               kDot + "g\xFD/(3" + kDot + "t" + Sub("f") + "\xFD))]\xCE/1/2\xCEr = [1/(1+4" + kDot +
                               "40.00\xFD/(3" + kDot + "20.00\xFD))]\xCE/1/2\xCEr = 0.39736\n"))
      << p;
  EXPECT_TRUE(Has_Lines(p, "V" + Sub("Ed") + " = 537.4 kN  >  V" + Sub("pl,Rd") + " = 531.3 kN  " + kNotOk + "\n")) << p;
  for (const std::string n : {"1", "2"})
    EXPECT_TRUE(Has_Lines(p, "Tragf\x84higkeit: N" + Sub(n + ",Rd") + " = f" + Sub("y0") + kDot + Av + "/(3\xCE/1/2\xCEr" +
                                 kDot + "sin(\xB0" + Sub(n) + ")) / \xC0" + Sub("M5") + " = 751.33 kN  mit  " + Av +
                                 " = 2592.08 mm\xFD\nAusnutzung: U" + Sub(n) + " = |N" + Sub(n + ",Ed") + "|/N" +
                                 Sub(n + ",Rd") + " = 760.00/751.33 = 1.012  >  1  " + kNotOk + "\n"))
        << p;
  EXPECT_TRUE(Has_Lines(p, "\xCE" "B" + kCapacityFailed + "\n")) << p;
  EXPECT_EQ(p.find("Nachweis erbracht"), std::string::npos) << p;
}

}  // namespace i_chord_unequal_flanges_test

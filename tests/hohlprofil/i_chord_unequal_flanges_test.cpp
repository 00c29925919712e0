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
    ProfileRecord chord = Parametric(PROFILE_I);
    chord.h = 430, chord.t_w = 12;
    chord.b_fo = 150, chord.t_fo = 10;
    chord.b_fu = 300, chord.t_fu = 20;
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Computed(chord), 1);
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

}  // namespace i_chord_unequal_flanges_test

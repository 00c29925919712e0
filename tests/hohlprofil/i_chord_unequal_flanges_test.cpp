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
// − 287.439024 = −172.586211 mm (not −100.147186 from mid-depth);
// ΔM = N_k·cos θk·e = ∓300·0.707107·0.172586211 = ±36.611064 kNm.
// The section check at γM0 = 1 and f_y = 235: σ = N/A − M·287.439024/I_y at
// the top, N/A + M·142.560976/I_y at the bottom, U = max |σ|/235.
//   N0 = −1000 kN at both ends (σ_N = −81.300813), M0l = −200 kNm (the
//   bottom flange), M0r = +120 kNm (the top flange), N1 = +300, N2 = −300
//   kN.  By the top fibre at both ends the left one (−81.300813 −
//   180.728492 = −262.029305 < −81.300813 − 108.437095 = −189.737908); by
//   the fibre each moment compresses the right one (the left's bottom
//   −81.300813 − 89.635811 = −170.936624).  ΔM = N2·cos θ2·e = −300·
//   0.707107·(−0.172586211) = +36.61 kNm, M0,Ed = 120 + 36.611064 =
//   156.611064 kNm: its top −81.300813 − 141.520407 = −222.821220, U =
//   0.948175; the left end with its own −200 kNm, bottom −170.936624, top
//   +99.427679, U 0.727390.  (Taken at the left end, ΔM = N1·cos θ1·e =
//   −36.61 made it −236.61 kNm, bottom −81.300813 − 106.044123 =
//   −187.344937, and the right end's 120 kNm gave U = 189.737908/235 =
//   0.807395.)
//   N0l = −900 kN (σ_N = −73.170732), M0l = +110 kNm (the top flange), N0r
//   = −1000 kN, M0r = −190 kNm (the bottom flange), N1 = −300, N2 = +300
//   kN.  By the top fibre the right end (−81.300813 − 171.692068 =
//   −252.992881 < −73.170732 − 99.400671 = −172.571403); by the fibre each
//   moment compresses the left one (the right's bottom −81.300813 −
//   85.154021 = −166.454834).  ΔM = N1·cos θ1·e = +36.61 kNm, M0,Ed = 110
//   + 36.611064 = 146.611064 kNm: its top −73.170732 − 132.483983 =
//   −205.654714, U = 0.875126; the right end with its own −190 kNm, bottom
//   −166.454834, top +90.391255, U 0.708318.  (Taken at the right end, ΔM
//   = N2·cos θ2·e = −36.61 made it −226.61 kNm, bottom −81.300813 −
//   101.562333 = −182.863146, U = 0.778141.)
// The c/t ratios stay below: the web's 400/12 = 33.3 against 42·ε at least,
// at most 0.794, the top flange's 69/10 = 6.9 against 14·ε, 0.493.
TEST_F(UnequalFlangesChordProof, TheGoverningEndIsTheOneMoreCompressedAtTheFibreItsMomentCompresses) {
  const ChordEndsCase cases[] = {
      {"the top flange at the right end", -1000e3, -200e6, -1000e3, 120e6, 300e3, -300e3,
       "N\xCE\\0,Ed\xCEr = -1000.00 kN,  M\xCE\\0,Ed\xCEr = 120.00 kNm,  N\xCE\\1,Ed\xCEr = 300.00 kN,  "
       "N\xCE\\2,Ed\xCEr = -300.00 kN\n",
       "N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")" + kDot + "e = 36.61 kNm  \x88  M" + Sub("0,Ed") +
           " = 156.61 kNm\n",
       "N = -1000.00 kN, M\xCE\\y\xCEr = -200.00 kNm\n", "N = -1000.00 kN, M\xCE\\y\xCEr = 156.61 kNm\n",
       0.948175},
      {"the top flange at the left end", -900e3, 110e6, -1000e3, -190e6, -300e3, 300e3,
       "N\xCE\\0,Ed\xCEr = -900.00 kN,  M\xCE\\0,Ed\xCEr = 110.00 kNm,  N\xCE\\1,Ed\xCEr = -300.00 kN,  "
       "N\xCE\\2,Ed\xCEr = 300.00 kN\n",
       "N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")" + kDot + "e = 36.61 kNm  \x88  M" + Sub("0,Ed") +
           " = 146.61 kNm\n",
       "N = -900.00 kN, M\xCE\\y\xCEr = 146.61 kNm\n", "N = -1000.00 kN, M\xCE\\y\xCEr = -190.00 kNm\n",
       0.875126},
  };
  for (const ChordEndsCase& c : cases) {
    Start_Unequal_I_K_Gap();
    Expect_Governing_End(c);
  }
}

}  // namespace i_chord_unequal_flanges_test

// The cross sections of a channel chord: the joint lays its braces on the
// channel's web and the plane of the truss runs along its flanges, so the
// chord's moment bends it about the axis parallel to its web (z) and its
// shear acts along the flanges (y); the sign as for every chord, the moment
// that compresses a hollow section's face under the braces compressing the
// channel's web.  Checked elastically at the flange tips and the web's back,
// also under the plastic method, which holds no plastic account of a
// channel about that axis and says so; the end the joint adds its
// eccentricity moment to takes the M0,Ed the joint prints, and the end
// that governs is the more compressed one about that axis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "host/cp850.h"
#include "proof_fixture.h"
#include "stahl_ec3/hohlprofil/member_sections.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace channel_chord_sections_test {

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

// The number printed after the first "text" (0 when there is none).
double Number_After(const std::string& printed, const std::string& text) {
  const size_t at = printed.find(text);
  return at == std::string::npos ? 0.0 : std::atof(printed.c_str() + at + text.size());
}

const std::string kToElastic =
    " U-Profil, Biegung um die z-Achse: plastischer Nachweis nicht vorgesehen  \x88  Nachweis elastisch\n";

class ChannelChordSections : public JointTest {
 protected:
  // A K joint of RHS braces on a channel chord, γM0 = 1.0.
  JointRecord Channel_Joint(const ProfileRecord& chord, int method) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL);
    j.factors.gM0 = 1.0;
    j.checkSections = 1;
    j.sectionMethod = method;
    j.print.resultMode = 2;
    j.geometry.gap = 40;
    j.geometry.chord = Computed(chord);
    for (int k = 0; k < 2; ++k) j.geometry.braces[k].profile = Computed(Box(60, 60, 4));
    return j;
  }

  // Welded channel 200 × 100 × 10 × 10 of S235 without fillets (the
  // library's plates are the profile's own):
  //   A = 2·100·10 + 180·10 = 3800 mm², the centroid e = (2000·50 +
  //   1800·5)/3800 = 28.684211 mm from the web's back, the flange tips
  //   100 − e = 71.315789 mm from it on the other side;
  //   I_z = 2·10·100³/12 + 2000·21.315789² + 180·10³/12 + 1800·23.684211²
  //       = 1 666 666.7 + 908 725.8 + 15 000 + 1 009 695.3 = 3 600 087.7 mm⁴.
  static ProfileRecord Welded_Channel() {
    ProfileRecord c = Parametric(PROFILE_U);
    c.h = 200, c.t_w = 10, c.b_fo = c.b_fu = 100, c.t_fo = c.t_fu = 10;
    return c;
  }

  // The channel of the data file UE_01: U 200 × 75, web 8.5, flanges 11.5
  // (parallel), rolled with r = 11.5, S355.  Its section as its echo
  // prints it (the closed forms): each root fillet a spandrel of area
  // a = (1 − π/4)·11.5² = 28.381093 mm² whose centroid lies 0.22337·11.5 =
  // 2.568755 mm from both faces, 11.068755 mm from the web's back, its own
  // moment left out:
  //   A = 2·75·11.5 + 177·8.5 + 2a = 1725 + 1504.5 + 56.762186
  //     = 3286.262186 mm² (echo: 32.86 cm²),
  //   e = (1725·37.5 + 1504.5·4.25 + 56.762186·11.068755)/3286.262186
  //     = 71 709.9117/3286.262186 = 21.821117 mm from the web's back (echo:
  //     y_s = −21.8 mm), the tips 75 − e = 53.178883 mm from the centroid;
  //   I_z = 2·11.5·75³/12 + 1725·15.678883² + 177·8.5³/12 +
  //     1504.5·17.571117² + 56.762186·10.752362²
  //     = 808 593.75 + 424 052.22 + 9 058.34 + 464 505.58 + 6 562.46
  //     = 1 712 772.35 mm⁴ (echo: 171.28 cm⁴; with the spandrels' own
  //     moments about their centroids, 2·131.96 mm⁴, 1 713 036.3; the
  //     published UPN 200 with its flanges tapered by 8 % has 32.2 cm²,
  //     148 cm⁴ and 20.1 mm).
  // Its plates alone, as the library's lines are: A = 3229.5 mm², e =
  // (1725·37.5 + 1504.5·4.25)/3229.5 = 22.010102 mm, I_z = 808 593.75 +
  // 1725·15.489898² + 9 058.34 + 1504.5·17.760102² = 1 706 094.55 mm⁴.
  static ProfileRecord Rolled_Upn_200() {
    ProfileRecord c = Parametric(PROFILE_U, GRADE_S355);
    c.rolled = 1;
    c.h = 200, c.t_w = 8.5, c.b_fo = c.b_fu = 75, c.t_fo = c.t_fu = 11.5, c.r = 11.5;
    return c;
  }

  int Run(const JointRecord& j, std::string* out) {
    Test_Proof_Run.work = j;
    Form_Node(Test_Proof_Run.work);  // of the load row, as the proof forms it
    int result = -1;
    *out = Printed([&](OLIFile* f) { result = Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, f, 0); });
    return result;
  }

  double Stored(int field) const { return results_[0].value[field]; }
};

}  // namespace

// The chord's left end, N0 = −200 kN, M0 = ±10 kNm, V0 = 0 or 100 kN, on
// the welded channel: σ_N = −200 000/3800 = −52.631579 N/mm², M0/I_z =
// 10⁷/3 600 087.7 = 2.7777102 N/mm³.
//   M0 = +10 kNm compresses the web: its back −52.631579 − 2.7777102·28.684211
//     = −132.308000, the tips −52.631579 + 2.7777102·71.315789 = +145.463009:
//     U = 145.463009/235 = 0.618992.
//   M0 = −10 kNm compresses the tips: −52.631579 − 198.094588 = −250.726167,
//     the back +27.044842: U = 250.726167/235 = 1.066920.
//   V0 = 100 kN along the flanges: the shear flow from a tip to the web's
//     centre line (y = e − 5 = 23.684211), S = 10·(71.315789² − 23.684211²)/2
//     = 22 625 mm³, τ = 10⁵·22 625/(I_z·10) = 62.8457 N/mm² at the web's
//     back; with the web compressed σ_v = (132.308² + 3·62.8457²)^0.5 =
//     171.3305, U = 0.729066; with the tips compressed the tip (τ = 0) still
//     governs (back (27.045² + 3·62.846²)^0.5 = 112.16, at the flange's
//     neutral axis τ = 10⁵·10·71.315789²/2/(I_z·10) = 70.6364 with σ_N:
//     133.19).  The library's thin-walled lines give these within 0.5 %.
// Bent about the strong axis instead, the back of the tips at z = ±100 held
// 52.63 + 10⁷·100/22 926 666.7 = 96.25 N/mm², U = 0.41.
// UE_01's channel, N0 = −270.71 kN, M0 = ±20 kNm (the right end of its
// combination 3), with the section its echo prints (the fixture's values):
// σ_N = −270 710.68/3286.262186 = −82.376470, M0/I_z·53.178883 =
// 20·10⁶·53.178883/1 712 772.35 = 620.968489, M0/I_z·21.821117 = 254.804639:
// the tips compressed −82.376470 − 620.968489 = −703.344959, U =
// 703.344959/355 = 1.981253; the web compressed (its back −337.181109),
// the tips −82.376470 + 620.968489 = 538.592019, U = 1.517161.  These
// expectations were 1.980984 and 1.516891 within 0.5 %: the library's
// plates without the fillets gave 1.986 and 1.514; the check now takes the
// echo's section and meets them to the digit.
TEST_F(ChannelChordSections, AChannelChordBendsAboutTheAxisParallelToItsWeb) {
  const struct Case {
    const char* what;
    bool rolled;
    double N, M, V;
    double U, tolerance;
    const char* forces;
  } cases[] = {
      {"web compressed", false, -200e3, 10e6, 0, 0.618992, 1e-5,
       "N = -200.00 kN, M\xCE\\z\xCEr = 10.00 kNm\n"},
      {"tips compressed", false, -200e3, -10e6, 0, 1.066920, 1e-5,
       "N = -200.00 kN, M\xCE\\z\xCEr = -10.00 kNm\n"},
      {"web compressed, shear", false, -200e3, 10e6, 100e3, 0.729066, 0.005,
       "N = -200.00 kN, M\xCE\\z\xCEr = 10.00 kNm, V\xCE\\y\xCEr = 100.00 kN\n"},
      {"tips compressed, shear", false, -200e3, -10e6, 100e3, 1.066920, 1e-5,
       "N = -200.00 kN, M\xCE\\z\xCEr = -10.00 kNm, V\xCE\\y\xCEr = 100.00 kN\n"},
      {"UE_01, tips compressed", true, -270710.678119, -20e6, 0, 1.981253, 1e-5,
       "N = -270.71 kN, M\xCE\\z\xCEr = -20.00 kNm\n"},
      {"UE_01, web compressed", true, -270710.678119, 20e6, 0, 1.517161, 1e-5,
       "N = -270.71 kN, M\xCE\\z\xCEr = 20.00 kNm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Channel_Joint(c.rolled ? Rolled_Upn_200() : Welded_Channel(), 0);
    loads_[0].N0l = c.N, loads_[0].M0l = c.M, loads_[0].V0l = c.V;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, c.tolerance * c.U);
    EXPECT_TRUE(Has(out, " elastischer Spannungsnachweis f\x81r  " + std::string(c.forces))) << out;
    if (c.V > 0) {  // along the flanges, at their neutral axis
      EXPECT_NEAR(Number_After(out, "max Í = "_cp), 70.6364, 0.005 * 70.6364) << out;
    }
  }
}

// A rolled channel chord is stressed with the section its echo prints, its
// root fillets with its plates, and its class takes the same section (the
// fixture's UE_01 channel, S355, γM0 = 1): N0 = −470 kN, M0 = +16.06 kNm,
// which compresses the web's back and pulls the flange tips:
//   σ_N = −470 000/3286.262186 = −143.019629 N/mm²,
//   M0/I_z = 16.06·10⁶/1 712 772.35 = 9.376611 N/mm³,
//   the tips −143.019629 + 9.376611·53.178883 = −143.019629 + 498.637697
//     = 355.618068 N/mm²: U = 355.618068/355 = 1.001741 > 1, "nicht ok";
//   the web's back −143.019629 − 9.376611·21.821117 = −347.627754 N/mm².
// Its plates alone gave the tips −470 000/3229.5 + 16.06·10⁶·52.989898/
// 1 706 094.55 = −145.533364 + 498.810433 = 353.277069 N/mm², U = 0.995
// "ok", and the web's back −352.721320.
// The web's class: F = 355.0/(1.00·347.63) = 1.0212, max c/t = F^0.5·42·ε
// = 1.010548·42·0.813616 = 34.53 (ε = (235/355)^0.5), c/t = (200 − 2·11.5
// − 2·11.5)/8.5 = 18.12, U_c/t = 18.12/34.53 = 0.525 (from the plates' back:
// F = 1.0065, max c/t = 34.28, 0.528).
TEST_F(ChannelChordSections, ARolledChannelChordIsStressedWithTheSectionItsEchoPrints) {
  JointRecord j = Channel_Joint(Rolled_Upn_200(), 0);
  ASSERT_NEAR(j.geometry.chord.A, 3286.262186, 1e-6);
  ASSERT_NEAR(j.geometry.chord.y_s, -21.821117, 1e-6);
  ASSERT_NEAR(j.geometry.chord.I_z, 1712772.35, 0.01);
  loads_[0].N0l = -470e3, loads_[0].M0l = 16.06e6;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 1.001741, 1e-6);
  EXPECT_TRUE(Has(out, " elastischer Spannungsnachweis f\x81r  N = -470.00 kN, M" + Sub("z") + " = 16.06 kNm\n")) << out;
  EXPECT_TRUE(Has(out, " Nachweis: \xCEt\xCC" + Sub("v") + " = 355.62 N/mm\xFD  >  \xCC" + Sub("v,Rd") +
                           " = 355.00 N/mm\xFD  \x88  U" + Sub("\xCC") + " = 1.002  >  1  " + kNotOk + "\n"))
      << out;
  const std::string F = "   F = f" + Sub("y") + "/(\xC0" + Sub("M0") + kDot + "\xCC" + Sub("com,Ed") + ") = 355.0/(1.00" +
                        kDot;
  EXPECT_TRUE(Has(out, F + "347.63) = 1.0212\n")) << out;
  EXPECT_TRUE(Has(out, "   Ausnutzung U" + Sub("c/t") + " = (c/t)/(max c/t) = 18.12/34.53 = 0.525\n")) << out;
}

// Under the plastic method the channel chord is checked elastically with a
// line that says why, never by a plastic resistance about the strong axis;
// its braces keep their plastic check.  The web compressed as above: U =
// 0.618992 at the left end; brace 1, RHS 60 × 60 × 4 without corner
// radii, N1 = −100 kN at 90°: A = 4·60·4 − 4·4² = 896 mm², U = 100
// 000/(896·235) = 0.474924.  Its force passes the chord as shear: the gap
// beside it carries N0 and M0 of the left end and V = 100 kN, the case
// "web compressed, shear" above, U = 0.729066 (the library's lines within
// 0.5 %).  The braces stand parallel at 90°: the moment of their
// components across the chord (±100·(30 + 40 + 30)/2/2 = ±2.5 kNm at the
// ends) is switched off, the chord's own forces alone.
TEST_F(ChannelChordSections, UnderThePlasticMethodAChannelChordIsCheckedElasticallyAndSaysSo) {
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    JointRecord j = Channel_Joint(Welded_Channel(), 2);
    j.noEccentricityMoment = 1;
    j.print.resultMode = level;
    loads_[0].N0l = -200e3, loads_[0].M0l = 10e6;
    j.results[0].value[RESULT_N_ED] = -100e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 0.729066, 0.005 * 0.729066);
    EXPECT_NEAR(Stored(RESULT_U_SECTION), 0.474924, 1e-5);
    const size_t chord = out.find((level >= 1 ? "\xCE_Schnitt links:\n" : "\xCE_Gurt:\n") + kToElastic);
    const size_t brace = out.find("\xCE_Strebe 1:\n");
    ASSERT_NE(chord, std::string::npos) << out;
    ASSERT_NE(brace, std::string::npos) << out;
    const std::string chord_check = out.substr(chord, brace - chord);
    EXPECT_FALSE(Has(chord_check, "plastischer Spannungsnachweis") || Has(chord_check, "Gurtbiegung")) << out;
    if (level >= 1) {
      EXPECT_TRUE(Has(out.substr(brace), "plastischer Spannungsnachweis")) << out;
    }
  }
}

class ChannelChordProof : public ProofTest {};

// A K joint on a channel chord proved from end to end prints the
// eccentricity moment, and each end's section takes its share of it, the
// governing end the M0,Ed it prints.  Welded channel 400 × 100 (web 10,
// flanges 14), RHS 160 × 160 × 8 braces at 45° with a gap of 150 mm, S235;
// N1 = −100 kN, N2 = +100 kN, M0 = 20 kNm at both ends.  The channel's
// centroid lies e_y = (2·1400·50 + 3720·5)/6520 = 24.325153 mm from its
// web's back, on which the braces stand:
//   e = (g + h1/(2 sin θ1) + h2/(2 sin θ2))·sin θ1·sin θ2/sin(θ1 + θ2) − e_y
//     = (150 + 2·113.137085)·0.5 − 24.325153 = 163.811932 mm,
//   H = −(N1 − N2)·cos 45° = 141.421356 kN, H·e/2 = 11.583253 kNm:
//   the left end 20 + 11.583253 = 31.583253 kNm governs, the right end
//   20 − 11.583253 = 8.416747 kNm.
TEST_F(ChannelChordProof, TheGoverningEndTakesTheMomentWithTheJointsEccentricityMoment) {
  Start_Channel_K_Gap(1);
  Loads(0, 0, -100e3, 100e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 20e6;
  joint_.noEccentricityMoment = 0;
  joint_.checkSections = 1;
  const std::string p = Detailed_Proof();
  EXPECT_TRUE(Has(p, "Anteil Gurtende links: \xA3M = H" + kDot + "e/2 = 141.42" + kDot + "0.1638/2 = 11.58 kNm  \x88  M" +
                        Sub("0,Ed") + " = M" + Sub("0l,Ed") + "+\xA3M = 20.00+11.58 = 31.58 kNm\n"))
      << p;
  const size_t left = p.find("\xCE_Schnitt links:\n");
  const size_t right = p.find("\xCE_Schnitt rechts:\n");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(right, std::string::npos);
  EXPECT_TRUE(Has(p.substr(left, right - left), "elastischer Spannungsnachweis f\x81r  M\xCE\\z\xCEr = 31.58 kNm\n"))
      << p.substr(left, right - left);
  EXPECT_TRUE(Has(p.substr(right), "elastischer Spannungsnachweis f\x81r  M\xCE\\z\xCEr = 8.42 kNm\n"));
}

// The end of a channel chord that governs is chosen by the stress the
// chord gets, bent about the axis parallel to its web: the fibre its
// moment's sign compresses, the web's back under a positive moment, the
// flange tips under a negative one.  That end gives the joint its N0,Ed
// and M0,Ed, its eccentricity moment the force of the brace beside it, and
// its cross section the M0,Ed the joint prints.  The chord of
// Start_Channel_K_Gap: A = 2·100·14 + 372·10 = 6520 mm², the centroid e_y
// = (2800·50 + 3720·5)/6520 = 24.325153 mm from the web's back, the tips
// 75.674847 mm from it on the other side;
//   I_z = 2·14·100³/12 + 2800·25.674847² + 372·10³/12 + 3720·19.325153²
//       = 2 333 333.3 + 1 845 753.6 + 31 000 + 1 389 277.0 = 5 599 364.0 mm⁴,
//   W_z,back = I_z/24.325153 = 230 188.2 mm³, W_z,tips = I_z/75.674847 =
//   73 992.4 mm³; about the strong axis I_y = 100·400³/12 − 90·372³/12 =
//   147 241 973 mm⁴, W_y = I_y/200 = 736 209.9 mm³.
// H = −(N1 − N2)·cos 45° with e = 163.811932 mm (as above): N1 = −150,
// N2 = +150 kN give H = 212.132034 kN, H·e/2 = 17.374879 kNm; N1 = −50,
// N2 = +50 kN give H = 70.710678 kN, H·e/2 = 5.791626 kNm; the left end
// takes +H·e/2, the right end −H·e/2.  The section check at γM0 = 1 and
// f_y = 235: σ = N/A − M_z·e_y/I_z at the back, N/A + M_z·75.674847/I_z
// at the tips, U = max |σ|/235.
//   Equal N0 = −100 kN (σ_N = −15.337423), M0l = +12 kNm, M0r = −8 kNm,
//   N1 = −150, N2 = +150 kN: the left end 29.374879 kNm (the web), the
//   right end −25.374879 kNm (the tips).  About the strong axis the left
//   end would govern (the larger |M| at equal N); about the web's axis
//   the right one: left back −15.337423 − 127.612428 = −142.949850, tips
//   +381.661144, U 1.624090; right tips −15.337423 − 342.938967 =
//   −358.276389, back +94.897921, U 1.524580.  M0,Ed = −25.37 kNm.
//   N0l = −120 kN (σ_N = −18.404908), M0l = −11 kNm, N0r = −170 kN (σ_N =
//   −26.073620), M0r = +4 kNm, N1 = −50, N2 = +50 kN: the left end −11 +
//   5.791626 = −5.208374 kNm (the tips), the right end 4 − 5.791626 =
//   −1.791626 kNm (the tips).  About the strong axis (W_y = 736 209.9 mm³)
//   the right end would govern (−26.074 − 2.434 = −28.507 against −18.405
//   − 7.075 = −25.480); about the web's axis the left one: left tips
//   −18.404908 − 70.390651 = −88.795559, U 0.377853; right tips
//   −26.073620 − 24.213652 = −50.287272, U 0.213988.  M0,Ed = −5.21 kNm.
// The braces' forces are not in equilibrium with the chord's, so the gap
// section between the braces may use the chord more than either end.
// The c/t ratios stay below: the web's 372/10 = 37.2 against 42·(235/σ)^0.5
// of its compressed back at most 37.2/(42·(235/67.468673)^0.5) = 0.474583,
// the flanges' 90/14 = 6.43 lower still.
TEST_F(ChannelChordProof, TheGoverningEndIsTheOneMoreCompressedAboutTheAxisParallelToTheWeb) {
  const std::string dM = "\xA3M = ";
  const ChordEndsCase cases[] = {
      {"the tips at the right end", -100e3, 12e6, -100e3, -8e6, -150e3, 150e3,
       "N\xCE\\0,Ed\xCEr = -100.00 kN,  M\xCE\\0,Ed\xCEr = -8.00 kNm,  N\xCE\\1,Ed\xCEr = -150.00 kN,  "
       "N\xCE\\2,Ed\xCEr = 150.00 kN\n",
       "rechts: " + dM + "-H" + kDot + "e/2 = -212.13" + kDot + "0.1638/2 = -17.37 kNm  \x88  M" + Sub("0,Ed") + " = M" +
           Sub("0r,Ed") + "+" + dM + "-8.00-17.37 = -25.37 kNm\n",
       "N = -100.00 kN, M\xCE\\z\xCEr = 29.37 kNm\n", "N = -100.00 kN, M\xCE\\z\xCEr = -25.37 kNm\n", "1.624", "1.525"},
      {"the tips at the left end", -120e3, -11e6, -170e3, 4e6, -50e3, 50e3,
       "N\xCE\\0,Ed\xCEr = -120.00 kN,  M\xCE\\0,Ed\xCEr = -11.00 kNm,  N\xCE\\1,Ed\xCEr = -50.00 kN,  "
       "N\xCE\\2,Ed\xCEr = 50.00 kN\n",
       "links: " + dM + "H" + kDot + "e/2 = 70.71" + kDot + "0.1638/2 = 5.79 kNm  \x88  M" + Sub("0,Ed") + " = M" +
           Sub("0l,Ed") + "+" + dM + "-11.00+5.79 = -5.21 kNm\n",
       "N = -120.00 kN, M\xCE\\z\xCEr = -5.21 kNm\n", "N = -170.00 kN, M\xCE\\z\xCEr = -1.79 kNm\n", "0.378", "0.214"},
  };
  for (const ChordEndsCase& c : cases) {
    Start_Channel_K_Gap(1);
    Expect_Governing_End(c);
  }
}

}  // namespace channel_chord_sections_test

// Formula lines of the proof that a checker recomputes by hand: the chord
// prestress from the forces as the load table holds them, the β that a
// brace checked against its own X-joint resistance takes, and the
// intermediates (stresses, ratios, areas, resistances) printed with the
// digits that bring the next number out at its last printed digit.
// Every joint is proved from end to end, γM5 = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace recomputed_lines_test {

namespace {

class RecomputedLines : public ProofTest {
 protected:
  static ProfileRecord Tube_355(double d, double t) { return Computed(Tube(d, t, GRADE_S355)); }
  // joint_ anew: a plate 150 × 10 along a CHS 219.1 × 10 chord, both S355,
  // N0 = -1000 kN, N1 = -100 kN, by the CIDECT formulas or EN 1993-1-8.
  void Start_Plate_Along_Tube(bool cidect) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = 150, plate.t_w = 10;
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, Tube_355(219.1, 10), 1);
    joint_.useCidect = cidect ? 1 : 0;
    Brace(0, Computed(plate), 90);
    Loads(0, -1000e3, -100e3);
  }
};

const std::string kTheta = "\xB0";
const std::string kArrowLine = " kN  " + kArrow + "  \n";

// "N_i,Ed·cos(θ_i)" of brace i.
std::string Component(const std::string& i) {
  return "N" + Sub(i + ",Ed") + kDot + "cos(" + kTheta + Sub(i) + ")";
}
const std::string kPrestress = "Gurt-Vorspannkraft N" + Sub("p") + " = N" + Sub("0,Ed");
// "Beiwert k_p = 1-0.3·n_p·(1+n_p) = 1-0.3·n·(1+n) = k  mit  n_p = σ/(f_y0/γM5) =
// σ/(f/γ) = n,  σ_p,Ed = ... = σ N/mm²" with its numbers as printed.
std::string Kp_Line(const std::string& n, const std::string& kp, const std::string& sigma,
                    const std::string& fy) {
  return "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") + ") = 1-0.3" +
         kDot + n + kDot + "(1+" + n + ") = " + kp + "  mit  n" + Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" +
         Sub("y0") + "/\xC0" + Sub("M5") + ") = " + sigma + "/(" + fy + "/1.00) = " + n + ",  \xCC" +
         Sub("p,Ed") + " = -N" + Sub("p,Ed") + "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") +
         " = " + sigma + " N/mm\xFD\n";
}

}  // namespace

// The chord force beside the braces prints each brace's force as the
// load table holds it, the sign the formula gives it in the formula.
//
// K joint on a CHS 168.3 × 10 S355 chord (A0 = π·10·158.3 = 4973.141 mm²),
// brace 1 88.9 × 5 at 45° in tension N1 = +260 kN, brace 2 76.1 × 5 at 60°
// in compression N2 = -180 kN: the proof exchanges the braces, so that the
// compression brace comes first, and prints them as entered.  D = N1·cos
// θ1 - N2·cos θ2 = 260·0.707107 + 180·0.5 = 273.848 kN; the chord ends are
// in equilibrium, N0,l = -500 kN, N0,r = N0,l + D = -226.152 kN; the left
// end is the more compressed one and governs (N0,Ed = -500 kN), N_p is
// the right end's force, N0,l + D = -226.152 kN.  From the printed
// numbers: -500.00 + (260.00·0.7071 - (-180.00)·0.5000) = -500 + 273.846
// = -226.154, -226.2 kN.
//   σ_p = 226152/4973.141 = 45.475 N/mm², n_p = 45.475/355 = 0.12810,
//   k_p = 1 - 0.3·0.128098·1.128098 = 0.956648: 0.95665, the digits that
//   bring both braces' face resistances back, k_g·k_p·35.5/sin θ·(1.8 +
//   10.2·76.1/168.3) with k_g = 1.747784: 439.4802 kN at 60° (0.957 gave
//   439.64, 0.9566 439.46, 0.95665 439.4811) and 538.2511 kN at 45°; its
//   line 1 - 0.3·0.1281·1.1281 = 0.956647; from 45.47: 0.12808, 0.1281.
//
// KT joint on a CHS 168.3 × 10 S235 chord: braces 1 and 2 88.9 × 5 at
// 45° with a gap of 120 mm, brace 3 60.3 × 4 at 80° leaning as brace 1;
// N1 = +100, N2 = -100, N3 = -80 kN, exchanged as well.  D = 100·0.707107
// + 100·0.707107 - 80·0.173648 = 141.421 - 13.892 = 127.530 kN, N0,l =
// -600 kN governs, N_p = -600 + 127.530 = -472.470 kN (the exchange mirrors
// the joint, brace 3 with it: before, brace 3 kept its lean in the mirror,
// N_p = -600 + 141.421 + 13.892 = -444.687 kN and k_p = 0.842).  From the
// printed numbers: -600 + (70.71 + 70.71 - 13.888) = -472.468, -472.5 kN.
//   σ_p = 472470/4973.141 = 95.004 N/mm², n_p = 95.004/235 = 0.404274,
//   k_p = 1 - 0.3·0.404274·1.404274 = 0.829686.  The K joint's line
//   prints it with the digits its face resistances need, k_g = 1.535522
//   and k_g·k_p·23.5/sin 45° = 42.3401 kN times (1.8 + 10.2·β): braces 1
//   and 2 at β = 0.528223 304.3362 kN (0.8297 gives 304.3412), the KT
//   joint's chord face at β = (2·88.9 + 60.3)/504.9 = 0.471579 279.8730
//   kN, which 0.8297 would give as 279.8775, 0.82969 as 279.8742; its line
//   1 - 0.3·0.40427·1.40427 = 0.829689, 95.004/235 = 0.404272.  Brace 3's
//   T joint takes it in N3,Rd = k_p·γ^0.2·23.5/sin 80°·(2.8 + 14.2·
//   0.358289²) = k_p·168.9039 = 140.1369 kN (0.830 gives 140.19, 0.8297
//   140.1392): its line 1 - 0.3·0.4043·1.4043 = 0.829668, 95.00/235 =
//   0.404255.  With k_p as printed, k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 +
//   e^(0.5·12 - 1.33))) = 1.535522 prints 1.53552 (1.5355·0.82969 gives
//   304.333 kN for braces 1 and 2), and with both, d1/d0 = 0.528223 prints
//   0.52822 (304.3357 kN; 0.5282 304.327) and the KT joint's β 0.47158
//   (279.8745 kN; 0.4716 279.883).
TEST_F(RecomputedLines, ThePrestressLineTakesTheForcesAsEnteredAndTheSignsOfTheFormula) {
  const double D_K = 260e3 * std::cos(M_PI / 4) + 180e3 * 0.5;
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Tube_355(168.3, 10), 1);
  Brace(0, Tube_355(88.9, 5), 45);
  Brace(1, Tube_355(76.1, 5), 60);
  joint_.geometry.gap = 30;
  Loads(0, 0, 260e3, -180e3);
  Chord_Ends(0, -500e3, -500e3 + D_K);
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, kPrestress + "+(" + Component("1") + "-" + Component("2") + ") = -500.00+(260.00" +
                                     kDot + "0.7071-(-180.00)" + kDot + "0.5000) = -226.2" + kArrowLine +
                                     Kp_Line("0.1281", "0.95665", "45.47", "355.0")))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  const double D_KT = 2 * 100e3 * std::cos(M_PI / 4) - 80e3 * std::cos(80 * M_PI / 180);
  Start(JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, Computed(Tube(168.3, 10)), 1);
  Two_Braces(Computed(Tube(88.9, 5)), 45, 120);
  Brace(2, Computed(Tube(60.3, 4)), 80);
  Loads(0, 0, 100e3, -100e3, -80e3);
  Chord_Ends(0, -600e3, -600e3 + D_KT);
  printed = Detailed_Proof();
  const std::string prestress = kPrestress + "+(" + Component("1") + "-" + Component("2") + "+" + Component("3") +
                                ") = -600.00+(100.00" + kDot + "0.7071-(-100.00)" + kDot + "0.7071+(-80.00)" + kDot +
                                "0.1736) = -472.5" + kArrowLine;
  EXPECT_TRUE(Has_Lines(printed, prestress + Kp_Line("0.40427", "0.82969", "95.004", "235.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, prestress + Kp_Line("0.4043", "0.8297", "95.00", "235.0"))) << printed;
  const std::string face = "(k" + Sub("g") + kDot + "k" + Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
                           "\xFD)/sin(\xB0" + Sub("2") + ")" + kDot + "(1.8+10.2" + kDot;
  EXPECT_TRUE(Has_Lines(printed, "Beiwert k" + Sub("g") + " = \xC0\xCE/0.2\xCEr " + kDot + " (1+(0.024" + kDot +
                                     "\xC0\xCE/1.2\xCEr)/(1+exp(g/(2" + kDot + "t" + Sub("0") + ")-1.33))) = 1.53552\n" +
                                     "Beiwert d" + Sub("2") + "/d" + Sub("0") + " = 0.52822\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("2,Rd") + " = " + face + "d" + Sub("2") + "/d" + Sub("0") +
                                     ") / \xC0" + Sub("M5") + " = 304.34 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Beiwert (d" + Sub("2") + "+d" + Sub("1") + "+d" + Sub("3") + ")/(3" + kDot + "d" +
                                     Sub("0") + ") = 0.47158\nTragf\x84higkeit: N" + Sub("2,Rd") + " = " + face + "(d" +
                                     Sub("1") + "+d" + Sub("2") + "+d" + Sub("3") + ")/(3" + kDot + "d" + Sub("0") +
                                     ")) / \xC0" + Sub("M5") + " = 279.87 kN\n"))
      << printed;
}

// A DK joint whose braces are both in compression checks each brace as
// the X joint it forms with its mirror, with the brace's own β, and
// prints it under the brace: the data check prints the joint's mean
// (d1 + d2)/(2·d0) = (114.3 + 88.9)/336.6 = 0.604, which no formula takes.
// Chord 168.3 × 8 S235 (A0 = π·8·160.3 = 4028.778 mm²), brace 1 114.3 × 5
// at 45°, brace 2 88.9 × 5 at 60°, N1 = -120, N2 = -50, N0 = -200 kN:
//   β1 = 114.3/168.3 = 0.67914, β2 = 88.9/168.3 = 0.52822;
//   N_p = -200 - 2·(-120·0.707107 + 50·0.5) = -80.294 kN,
//   σ_p = 19.930 N/mm², n_p = 0.084809, k_p = 0.972399;
//   N2,Rd = 0.972399·235·64/sin 60°·5.2/(1 - 0.81·0.52822) = 153484 N
//   (with the mean it would be 171843 N).
// Each β prints with the digits its brace's line needs, k_p as printed
// (0.9724): N1,Rd = 239.057 kN, which β1 = 0.679 gives as 238.995 and
// 0.6791 as 239.038, 0.67914 as 239.055; N2,Rd from 0.528 153.436, from
// 0.5282 153.479.
TEST_F(RecomputedLines, EachBraceOfADkJointAgainstItsXJointResistancePrintsItsOwnBeta) {
  Start(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 8)), 1);
  Brace(0, Computed(Tube(114.3, 5)), 45);
  Brace(1, Computed(Tube(88.9, 5)), 60);
  Loads(0, -200e3, -120e3, -50e3);
  const std::string printed = Detailed_Proof();
  const std::string beta = "Beiwert \xBB = d";
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" + beta + Sub("1") + "/d" + Sub("0") + " = 0.67914\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 2:\n" + beta + Sub("2") + "/d" + Sub("0") + " = 0.5282\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("2,Rd") + " = (k" + Sub("p") + kDot + "f" + Sub("y0") + kDot +
                                     "t" + Sub("0") + "\xFD)/sin(" + kTheta + Sub("2") + ")" + kDot + "5.2/(1-0.81" +
                                     kDot + "\xBB) / \xC0" + Sub("M5") + " = 153.48 kN\n"))
      << printed;
}

// The chord factor k_p and the utilisation of a T joint: the stress and
// the ratio with the digits the next number needs.  CHS 168.3 × 10 S355
// (A0 = 4973.141 mm²), brace 88.9 × 5 S355 at 90° (cos θ1 = 0, N_p = N0).
// k_p itself prints with the digits that bring N1,Rd = k_p·γ^0.2·f_y0·t0²·
// (2.8 + 14.2·β²) = k_p·1.531130·35.5·(2.8 + 14.2·0.279020) = k_p·367.5528
// kN back (β = 88.9/168.3 = 0.528223).
//   N0 = -351 kN: σ_p = 351000/4973.141 = 70.5791, n_p = 0.198814,
//     k_p = 1 - 0.3·0.198814·1.198814 = 0.928498, N1,Rd = 341.2718 kN:
//     341.27, where 0.928 gave 341.09; 0.9285 gives 341.2728.  Its line
//     1 - 0.3·0.1988·1.1988 = 0.9285036: 0.9285, and 70.58/355 = 0.198817:
//     0.1988.
//   N0 = -162 kN: σ_p = 32.57499, n_p = 0.0917605, k_p = 0.969946, N1,Rd =
//     356.5063 kN: 356.51, where 0.970 gave 356.53 and 0.9699 gives
//     356.49; 0.96995 356.5078.  Its line 1 - 0.3·0.09176·1.09176 =
//     0.969946: 0.96995, 32.575/355 = 0.0917606: 0.09176 (32.57/355 =
//     0.091746 would give 0.09175).
//   N0 = -300 kN: σ_p = 60.3240, n_p = 0.169927, k_p = 0.940359, N1,Rd =
//     345.6317 kN: 345.63, where 0.940 gave 345.50 and 0.9404 gives
//     345.65; 0.94036 345.6319.  Its line 1 - 0.3·0.16993·1.16993 =
//     0.940358: 0.94036, 60.324/355 = 0.169927: 0.16993.
//   N0 = 0, N1 = -256 kN: k_p = 1; γ = 8.415, γ^0.2 = 1.531130, β² =
//     0.279020, N1,Rd = 1.531130·35500·(2.8 + 14.2·0.279020) = 367552.8 N,
//     U = 256/367.5528 = 0.696499: 0.696; 256.00/367.55 = 0.696504 came out
//     at 0.697, 256.00/367.553 = 0.696499.
TEST_F(RecomputedLines, TheChordFactorAndTheUtilisationOfATJointPrintTheDigitsTheirNextNumberNeeds) {
  Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(168.3, 10), 4);
  Brace(0, Tube_355(88.9, 5), 90);
  Loads(0, -351e3, -100e3);
  Loads(1, -162e3, -100e3);
  Loads(2, -300e3, -100e3);
  Loads(3, 0, -256e3);
  const std::string printed = Detailed_Proof();
  const struct {
    std::string n, kp, sigma, N;
  } cases[] = {{"0.1988", "0.9285", "70.58", "341.27"},
               {"0.09176", "0.96995", "32.575", "356.51"},
               {"0.16993", "0.94036", "60.324", "345.63"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Has_Lines(printed, Kp_Line(c.n, c.kp, c.sigma, "355.0"))) << printed;
    EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "(\xC0\xCE/0.2\xCEr" + kDot + "k" + Sub("p") + kDot + "f" +
                                       Sub("y0") + kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub("1") + ")" + kDot +
                                       "(2.8+14.2" + kDot + "\xBB\xFD) / \xC0" + Sub("M5") + " = " + c.N + " kN\n"))
        << printed;
  }
  EXPECT_TRUE(Has_Lines(printed, Brace1_Utilisation("256.00", "367.553") + " = 0.696  <  1  " + kOk + "\n"))
      << printed;
}

// k_p prints with the digits that bring every resistance that takes it
// back, the moments of Table 7.5 and the plate's of Table 7.3 as well.
//   The T joint above under N0 = -351 kN with M_ip = 5, M_op = 3 kNm:
//   k_p = 0.928498 (0.9285), f_y0·t0²·d1 = 3.15595 kNm, γ^1/2 = 2.900862,
//   β = 0.528223:
//     M_ip,1,Rd = 4.85·3.15595·2.900862·0.528223·k_p = 21.7770 kNm: 21.78,
//       where 0.928 gives 21.7653 (21.77); 0.9285 21.7770
//     M_op,1,Rd = 3.15595·2.7/(1 - 0.81·0.528223)·k_p = 13.8284 kNm: 13.83,
//       0.928 gives 13.8210, 0.9285 13.8285
//   A plate 150 × 10 along a CHS 219.1 × 10 S355 (A0 = π·10·209.1 =
//   6569.070 mm², η = 150/219.1 = 0.684619), N0 = -1000 kN: σ_p =
//   152.2285 N/mm², n_p = 0.428813, k_p = 1 - 0.3·0.428813·1.428813 =
//   0.816192, N1,Rd = 5·k_p·35.5·(1 + 0.25·η) = 169.6700 kN: 169.67, where
//   0.816 gives 169.63; 0.8162 169.6716.  Its line 1 - 0.3·0.4288·1.4288
//   = 0.816199, 152.23/355 = 0.428817.
TEST_F(RecomputedLines, TheChordFactorKpPrintsTheDigitsItsMomentsAndAPlatesResistanceNeed) {
  Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(168.3, 10), 1);
  Brace(0, Tube_355(88.9, 5), 90);
  Loads(0, -351e3, -100e3);
  joint_.loads[0].Mip1 = 5e6;
  joint_.loads[0].Mop1 = 3e6;
  std::string printed = Detailed_Proof();
  const std::string unit = "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  EXPECT_TRUE(Has_Lines(printed, Kp_Line("0.1988", "0.9285", "70.58", "355.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = (4.85" + kDot + unit + kDot + "d" +
                                     Sub("1") + ")/sin(\xB0" + Sub("1") + ")" + kDot + "(\xC0\xCE/1/2\xCEr" + kDot + "\xBB" +
                                     kDot + "k" + Sub("p") + ") / \xC0" + Sub("M5") + " = 21.78 kNm\n" +
                                     "Biegetragf\x84higkeit: M" + Sub("op,1,Rd") + " = (" + unit + kDot + "d" + Sub("1") +
                                     ")/sin(\xB0" + Sub("1") + ")" + kDot + "2.7/(1-0.81" + kDot + "\xBB)" + kDot + "k" +
                                     Sub("p") + " / \xC0" + Sub("M5") + " = 13.83 kNm\n"))
      << printed;

  Start_Plate_Along_Tube(false);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, Kp_Line("0.4288", "0.8162", "152.23", "355.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "(5" + kDot + "k" + Sub("p") + kDot + unit + ")" + kDot +
                                     "(1+0.25" + kDot + "\xC1) / \xC0" + Sub("M5") + " = 169.67 kN\n"))
      << printed;
}

// k_n prints with the digits that bring every resistance that takes it
// back (EN 1993-1-8 Tables 7.10, 7.11 and 7.13), each k_n of its own line:
// chord 200 × 200 × 10 S355 (A0 = 7600 mm², f_y0·t0² = 35.5 kN).
//   Square brace 120 × 120 × 6 at 90°, N0 = -1800 kN: σ0 = 236.842,
//     n = 0.667161, β = 0.6, k_n = 1.3 - 0.4·0.667161/0.6 = 0.855226,
//     N1,Rd = k_n·35.5/0.4·(1.2 + 4·0.4^1/2) = k_n·331.0217 = 283.1006 kN:
//     283.10, where 0.855 gives 283.02 and 0.8552 283.09, 0.85523 283.0996;
//     its line 1.3 - 0.4·0.66716/0.600 = 0.855227.
//   Brace 160 (in the plane) × 180 × 5 in tension, N0 = -2100 kN: β = 0.9
//     between 0.85 and 1, σ0 = 276.316, n = 0.778354; k_n of β = 0.9 =
//     0.954 takes no line.
//     β = 1: k_n = 1.3 - 0.4·0.778354 = 0.988658, N1,Rd,100 = k_n·355·10·
//       (2·160 + 10·10) = k_n·1491 = 1474.0895 kN: 1474.09 (0.989 gives
//       1474.60, 0.9887 1474.15, 0.98866 1474.092); its line 1.3 - 0.4·
//       0.77835 = 0.98866
//     β = 0.85: k_n = 0.933716, N1,Rd,85 = k_n·35.5/0.15·(2·0.8 + 4·0.15^1/2)
//       = k_n·745.3091 = 695.9067 kN: 695.91 (0.934 gives 696.12, 0.9337
//       695.90, 0.93372 695.910); its line 1.3 - 0.4·0.77835/0.850 =
//       0.933718
//     N1,Rd = 695.91 + (1474.09 - 695.91)/3 = 955.30 kN.
//   A plate 150 × 10 across it, N0 = -2000 kN: β = 0.75, σ0 = 263.158,
//     n = 0.741290, k_n = 0.904645, N1,Rd = k_n·35.5·(2 + 2.8·0.75)/(1 -
//     0.9·0.75)^1/2 = k_n·255.3116 = 230.9665 kN: 230.97 (0.905 gives
//     231.06, 0.9046 230.95, 0.90465 230.968); its line 1.3 - 0.4·
//     0.74129/0.750 = 0.904645.
//   A K joint whose gap of 250 mm is too wide, verified as T joints first,
//     each brace with its own β and k_n, N0 = -1800 kN (n = 0.667161):
//     brace 1 150 (in the plane) × 100 × 6 at 90°: β = 0.5, η = 0.75, k_n =
//       0.766271, N1,Rd = k_n·35.5/0.5·(1.5 + 4·0.5^1/2) = k_n·307.3183 =
//       235.4892 kN: 235.49 (0.766 gives 235.41, 0.7663 235.50, 0.76627
//       235.4888); its line 1.3 - 0.4·0.66716/0.500 = 0.766272
//     brace 2 120 × 120 × 6 at 45°: β = η = 0.6, k_n = 0.855226, N2,Rd =
//       k_n·35.5/(0.4·sin 45°)·(1.2/sin 45° + 4·0.4^1/2) = k_n·530.5217 =
//       453.7160 kN: 453.72 (0.855 gives 453.60, 0.8552 453.70, 0.85523
//       453.7180).
TEST_F(RecomputedLines, TheChordFactorKnPrintsTheDigitsEveryResistanceThatTakesItNeeds) {
  auto kn_line = [](const std::string& n, const std::string& beta, const std::string& kn, const std::string& sigma) {
    return "Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot + n + "/" + beta + " = " + kn +
           "  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") + ") = " + sigma +
           "/(355.0/1.00) = " + n + ",  \xCC" + Sub("0,Ed") + " = -N" + Sub("0,Ed") + "/A" + Sub("0") + "+|M" +
           Sub("0,Ed") + "|/W" + Sub("el,0") + " = " + sigma + " N/mm\xFD\n";
  };
  const std::string unit = "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  const std::string gamma = " / \xC0" + Sub("M5") + " = ";
  const std::string face = unit + "/((1-\xBB)" + kDot + "sin\xB0" + Sub("1") + ")" + kDot + "(2" + kDot;
  const std::string root = "/sin\xB0" + Sub("1") + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr)" + gamma;
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  Brace(0, Computed(Box(120, 120, 6, GRADE_S355)), 90);
  Loads(0, -1800e3, -100e3);
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, kn_line("0.66716", "0.600", "0.85523", "236.842"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + face + "\xBB" + root + "283.10 kN\n")) << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  Brace(0, Computed(Box(160, 180, 5, GRADE_S355)), 90);
  Loads(0, -2100e3, 300e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, kn_line("0.77835", "1.000", "0.98866", "276.316") +
                                     "Zugfestigkeit f" + Sub("b") + " = f" + Sub("y0") + " = 355.0 N/mm\xFD\n" +
                                     "Tragf\x84higkeit f\x81r \xBB = 1: N" + Sub("1,Rd,100") + " = k" + Sub("n") + kDot +
                                     "f" + Sub("b") + kDot + "t" + Sub("0") + "/sin\xB0" + Sub("1") + kDot + "(2" + kDot +
                                     "h" + Sub("1") + "/sin\xB0" + Sub("1") + "+10" + kDot + "t" + Sub("0") + ")" + gamma +
                                     "1474.09 kN\n" + kn_line("0.77835", "0.850", "0.93372", "276.316") +
                                     "Tragf\x84higkeit f\x81r \xBB = 0.85: N" + Sub("1,Rd,85") + " = " + face + "\xC1" + root +
                                     "695.91 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
  plate.h = 150, plate.t_w = 10;
  Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  joint_.geometry.plateOrientation = 1;
  Brace(0, Computed(plate), 90);
  Loads(0, -2000e3, -100e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, kn_line("0.74129", "0.750", "0.90465", "263.158") + kBrace1Resistance + unit + kDot +
                                     "(2+2.8" + kDot + "\xBB)/(1-0.9" + kDot + "\xBB)\xCE/1/2\xCEr" + gamma +
                                     "230.97 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  Brace(0, Computed(Box(150, 100, 6, GRADE_S355)), 90);
  Brace(1, Computed(Box(120, 120, 6, GRADE_S355)), 45);
  joint_.geometry.gap = 250;
  Loads(0, -1800e3, -100e3, 100e3);
  printed = Detailed_Proof();
  // Each brace's η prints under its β: its face line takes it.
  const struct {
    std::string n, beta, eta, kn, kN;
  } braces[] = {{"1", "0.500", "0.750", "0.76627", "235.49"}, {"2", "0.600", "0.600", "0.85523", "453.72"}};
  for (const auto& b : braces) {
    const std::string sin = "/sin\xB0" + Sub(b.n);
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = b" + Sub(b.n) + "/b" + Sub("0") + " = " + b.beta + "\nBeiwert \xC1 = h" +
                                       Sub(b.n) + "/b" + Sub("0") + " = " + b.eta + "\n" +
                                       kn_line("0.66716", b.beta, b.kn, "236.842")))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r \xBB \xF3 0.85: N" + Sub(b.n + ",Rd") + " = " + unit +
                                       "/((1-\xBB)" + kDot + sin.substr(1) + ")" + kDot + "(2" + kDot + "\xC1" + sin +
                                       "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr)" + gamma + b.kN + " kN\n"))
        << printed;
  }
}

// k_m = 1.3·(1 - n) of a plate on a box chord (EN 1993-1-8 Table 7.13)
// prints with the digits that bring every resistance that takes it back,
// n with those that bring k_m back and σ0 with those that bring n back;
// f_y0 = 355, γM5 = 1.
//   A plate 150 × 10 along a chord 200 × 200 × 10 (A0 = 7600 mm²), N0 =
//     -1000 kN, M_ip,1 = 2 kNm: σ0 = 1000000/7600 = 131.5789 N/mm², n =
//     131.5789/355 = 0.370645, k_m = 1.3·0.629355 = 0.818162; β = 10/200
//     = 0.05, η = 150/200 = 0.75.
//     N1,Rd = k_m·35.5/0.95·(2·0.75 + 4·0.95^1/2) = k_m·201.7416 =
//       165.0572 kN: 165.06, where 0.818 gives 165.02; 0.8182 165.065
//     M_ip,1,Rd = k_m·0.95·35.5·0.15·(1/1.5 + 2/0.95^1/2 + 0.75/0.95) =
//       k_m·17.74659 = 14.5196 kNm: 14.52 (0.8182: 14.5203)
//     its line 1.3·(1 - 0.3706) = 0.81822, and 131.58/355 = 0.370648.
//   A plate 290 × 10 across a chord 300 × 300 × 10 (A0 = 11600 mm²), its
//     side walls crushed, N0 = -1500 kN: σ0 = 129.3103 N/mm², n =
//     0.364254, k_m = 1.3·0.635746 = 0.826470.
//     N1,Rd = k_m·355·10·(2·10 + 10·10) = k_m·426.0 = 352.0762 kN: 352.08,
//       where 0.826 gives 351.88 and 0.8265 352.09; 0.82647 352.0762
//     its line 1.3·(1 - 0.364254) = 0.8264698 (n = 0.36425 would give
//     0.826475, 0.82648), and 129.31/355 = 0.3642535 (129.3: 0.364225).
TEST_F(RecomputedLines, TheChordFactorKmPrintsTheDigitsEveryResistanceThatTakesItNeeds) {
  const struct {
    const char* what;
    double h, t, b0, N0, Mip;
    int across;
    std::string km, n, sigma, lines;
  } cases[] = {
      {"along", 150, 10, 200, -1000e3, 2e6, 0, "0.8182", "0.3706", "131.58",
       kBrace1Resistance + "k" + Sub("m") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD/(1-\xBB)" + kDot +
           "(2" + kDot + "h" + Sub("1") + "/b" + Sub("0") + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr) / \xC0" + Sub("M5") +
           " = 165.06 kN\nBiegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = k" + Sub("m") + kDot + "(1-\xBB)" + kDot +
           "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD" + kDot + "h" + Sub("1") + kDot + "(1/(2" + kDot +
           "\xC1)+2/(1-\xBB)\xCE/1/2\xCEr+\xC1/(1-\xBB)) / \xC0" + Sub("M5") + " = 14.52 kNm\n"},
      {"across", 290, 10, 300, -1500e3, 0, 1, "0.82647", "0.364254", "129.31",
       kBrace1Resistance + "k" + Sub("m") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + kDot + "(2" + kDot + "t" +
           Sub("1") + "+10" + kDot + "t" + Sub("0") + ") / \xC0" + Sub("M5") + " = 352.08 kN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
    plate.h = c.h, plate.t_w = c.t;
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(c.b0, c.b0, 10, GRADE_S355)), 1);
    joint_.geometry.plateOrientation = c.across;
    Brace(0, Computed(plate), 90);
    Loads(0, c.N0, -100e3);
    joint_.loads[0].Mip1 = c.Mip;
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, "Beiwert k" + Sub("m") + " = 1.3" + kDot + "(1-n) = " + c.km + "  mit  n = " + c.n +
                                       ",  \xCC" + Sub("0") + " = " + c.sigma + " N/mm\xFD\n" + c.lines))
        << printed;
  }
}

// The side walls of a box chord under a brace as wide as the chord (β =
// 1, EN 1993-1-8 Table 7.11 and CIDECT): the wall's buckling stress f_b
// prints with the digits that bring its resistance back, χ with those
// that bring f_b back, λ̄ (and φ beside it) with those that bring χ back,
// and the CIDECT b_w with those the resistance needs.  Chord 200 × 200 ×
// 10 S355 (E = 210000) without force (k_n = 1, Q_f = 1), brace 200 × 200 ×
// 8 S355; curve c (cold-formed), α = 0.49, γM5 = 1.
//   T joint at 90°, N1 = -500 kN: λ̄ = 3.46·(200/10 - 2)·1^1/2/(π·
//     (210000/355)^1/2) = 62.28/76.40905 = 0.8150857, φ = 0.5·(1 + 0.49·
//     0.6150857 + 0.8150857²) = 0.9828783, χ = 1/(φ + (φ² - λ̄²)^1/2) =
//     0.6526831, f_b = χ·355 = 231.70251.
//     N1,Rd = 1·f_b·10/1·(2·200/1 + 10·10) = f_b·5.0 = 1158.5126 kN:
//       1158.51, where 231.7 gives 1158.50 and 231.703 1158.515; 231.7025
//       1158.5125
//     f_b's line χ·355: 0.65268 gives 231.7014, 0.652683 231.702465:
//       231.7025
//     χ's line from λ̄ = 0.815086 and φ = 0.982878 0.6526837 (0.652684);
//       from 0.8150857 and 0.9828783 0.65268317 and from 0.8150857 alone
//       (φ = 0.98287835) 0.65268312: 0.652683; φ's from λ̄ 0.9828783.
//   X joint at 60°, N1 = -500 kN: λ̄ = 0.8150857·(1/sin 60°)^1/2 =
//     0.87586656, φ = 1.04915842, χ = 0.61472943, f_b = 0.8·χ·355·sin 60°
//     = χ·245.95121 = 151.19345.
//     N1,Rd = f_b·10/0.866025·(400/0.866025 + 100) = f_b·6.488034 =
//       980.9482 kN: 980.95 (151.19 gives 980.93, 151.193 980.9453)
//     f_b's line: 0.61473 gives 151.19359 (151.194), 0.614729 151.19334
//     χ's line: λ̄ = 0.8758666 with φ = 1.0491584 gives 0.6147295 and
//       φ's line from it 1.04915847 (1.0491585): λ̄ 0.87586656, φ
//       1.04915842, χ 0.61472943 and 0.61472943: 0.614729.
//   T joint at 60° in tension, N1 = +500 kN, CIDECT: f_b = f_y0 = 355,
//     b_w = 2·200/sin 60° + 10·10 = 561.88022 mm, N1,Rd = 1·355·10·
//     561.88022/0.866025 = 2303.2520 kN: 2303.25, where b_w = 561.9 gives
//     2303.33; 561.88 2303.2511.
TEST_F(RecomputedLines, TheSideWallsBucklingStressAndWidthPrintTheDigitsTheirResistanceNeeds) {
  const std::string lambda = "\xC5", chi = "\xBC", phi = "\xDA", sin1 = "sin\xB0" + Sub("1");
  auto buckling = [&](const std::string& l, const std::string& c, const std::string& p) {
    return "Schlankheitsgrad " + lambda + " = 3.46" + kDot + "(h" + Sub("0") + "/t" + Sub("0") + "-2)" + kDot + "(1/" +
           sin1 + ")\xCE/1/2\xCEr/(\xC9" + kDot + "(E/f" + Sub("y0") + ")\xCE/1/2\xCEr) = " + l + "\n" + lambda +
           " = " + l + " > 0.2  " + kArrow + "  Abminderungsfaktor f\x81r die ma\xE1gebende Biegeknickrichtung " + chi +
           " = 1/(" + phi + "+(" + phi + "\xFD-" + lambda + "\xFD)\xCE/1/2\xCEr) = " + c + " \xF3 1\nmit " + phi + " = " +
           p + ",  \xBA = 0.49 f\x81r Knicklinie 'c'\n";
  };
  const std::string wall = "Tragf\x84higkeit f\x81r \xBB = 1: N" + Sub("1,Rd") + " = ";
  const std::string en = wall + "k" + Sub("n") + kDot + "f" + Sub("b") + kDot + "t" + Sub("0") + "/" + sin1 + kDot +
                         "(2" + kDot + "h" + Sub("1") + "/" + sin1 + "+10" + kDot + "t" + Sub("0") + ") / \xC0" +
                         Sub("M5") + " = ";
  const struct {
    const char* what;
    int type, cidect;
    double angle, N1;
    std::string lines;
  } cases[] = {
      {"T joint", JOINT_TY, 0, 90, -500e3,
       buckling("0.8150857", "0.652683", "0.9828783") + "Druckfestigkeit f" + Sub("b") + " = " + chi + kDot + "f" +
           Sub("y0") + " = 231.7025 N/mm\xFD\n" + en + "1158.51 kN\n"},
      {"X joint", JOINT_X, 0, 60, -500e3,
       buckling("0.87586656", "0.614729", "1.04915842") + "Druckfestigkeit f" + Sub("b") + " = 0.8" + kDot + chi +
           kDot + "f" + Sub("y0") + kDot + "sin\xB0 = 151.193 N/mm\xFD\n" + en + "980.95 kN\n"},
      {"CIDECT", JOINT_TY, 1, 60, 500e3,
       wall + "Q" + Sub("f") + kDot + "f" + Sub("b") + kDot + "t" + Sub("0") + kDot + "b" + Sub("w") + "/" + sin1 +
           " / \xC0" + Sub("M5") + " = 2303.25 kN\nmit b" + Sub("w") + " = 561.88 mm,  Q" + Sub("f") + " = (1-|n|)" +
           "\xCE/C1\xCEr = (1-0.000)\xCE/0.10\xCEr = 1.000,  C" + Sub("1") + " = 0.10\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(c.type, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
    joint_.useCidect = c.cidect;
    Brace(0, Computed(Box(200, 200, 8, GRADE_S355)), c.angle);
    Loads(0, 0, c.N1);
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << printed;
  }
}

// The chord in the gap of a DK joint whose braces pull and push (both at
// 45°, N1 = -100, N2 = +100, N0 = -400 kN): its plastic resistances with
// the areas at the digits the resistances need.
//   CHS 168.3 × 10 S355: A0 = π·10·158.3 = 4973.1412 mm²; 4973.1412·355 =
//     1765465.1 N: 1765.47 kN, where 4973.1·355 = 1765450 N gave 1765.45;
//     4973.141·355 = 1765465.1.
//   RHS 200 × 200 × 8 S355 under braces 100 × 100 × 5: the braces meet on
//     the chord axis, g = 0.5·(2·200 - 2·100/0.707107) = 58.5786 mm, α =
//     [1/(1 + 4·58.5786²/(3·8²))]^1/2 = 0.117453, A_v = (2·200 +
//     0.117453·200)·8 = 3387.925 mm²; V_pl,0,Rd = 3387.925·355/√3 =
//     694386.9 N: 694.39 kN, where 3387.9·355/√3 = 694381.8 N gave 694.38;
//     3387.93 gives 694387.9 N, 694.39.
TEST_F(RecomputedLines, TheChordInTheGapOfADkJointPrintsItsAreasWithTheDigitsItsResistancesNeed) {
  const std::string gamma = "/\xC0" + Sub("M5");
  Start(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS, Tube_355(168.3, 10), 1);
  Two_Braces(Tube_355(88.9, 5), 45, 0);
  Loads(0, -400e3, -100e3, 100e3);
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "N" + Sub("pl,0,Rd") + " = A" + Sub("0") + kDot + "f" + Sub("y0") + gamma +
                                     " = 4973.141" + kDot + "355.0/1.00 = 1765.47 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_DK, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, 0);
  Loads(0, -400e3, -100e3, 100e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "V" + Sub("pl,0,Rd") + " = A" + Sub("v") + kDot + "f" + Sub("y0") + "/(3\xCE/1/2\xCEr" +
                                     kDot + "\xC0" + Sub("M5") + ") = 3387.93" + kDot + "355.0/(3\xCE/1/2\xCEr" + kDot +
                                     "1.00) = 694.39 kN\n"))
      << printed;
}

// Two more lines whose intermediate took too few digits:
//   the overlap ratio of a CHS K joint, braces 88.9 × 5 at 45° with g =
//     -40 mm: p = 88.9/sin 45° = 125.72359 mm, λov = 40/125.72359·100 =
//     31.81585 %: 31.816; 40/125.72·100 = 31.81674 came out at 31.817,
//     40/125.724·100 = 31.81572.
//   the 0.9 of the chord's resistances in the gap of a DK joint on a CHS
//     168.3 × 8 S460 chord (braces 88.9 × 5 S355 at 45°, N1 = -100, N2 =
//     +100 kN): N_pl,0,Rd = π·8·160.3·460 = 4028.7784·460 = 1853238.1 N,
//     ·0.9 = 1667914.3 N: 1667.91; 1853.24·0.9 = 1667.916 came out at
//     1667.92, 1853.238·0.9 = 1667.914.  V_pl,0,Rd = 2·8·160.3·460/√3 =
//     2564.8·460/√3 = 681162.4 N, ·0.9 = 613046.2 N: 613.05; 681.16·0.9 =
//     613.044 came out at 613.04, 681.162·0.9 = 613.046.
TEST_F(RecomputedLines, TheOverlapRatioAndTheChordsReducedResistancesPrintTheDigitsTheyNeed) {
  Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Tube_355(168.3, 10), 1);
  Two_Braces(Tube_355(88.9, 5), 45, -40);
  Loads(0, 300e3, -150e3, 150e3);
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "\x9A" "berlappungsverh\x84ltnis \xC5" + Sub("ov") + " = q/p" + kDot +
                                     "100 = 31.816%  mit  q = -g = 40.00 mm, p = d" + Sub("2") + "/sin(" + kTheta +
                                     Sub("2") + ") = 125.724 mm\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 8, GRADE_S460)), 1);
  Two_Braces(Tube_355(88.9, 5), 45, 0);
  Loads(0, -400e3, -100e3, 100e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, Chord_High_Strength_Line("y0", "1853.238" + kDot + "0.9 = 1667.91",
                                                          "681.162" + kDot + "0.9 = 613.05")))
      << printed;
}

}  // namespace recomputed_lines_test

namespace recomputed_lines_test {

namespace {

// The end of a CIDECT "mit Q_u" line: "Q_f = (1-|n|)^C1 = (1-|n|)^C1 = Q_f,
// C1 = <expression> = C1" in numbers, with the exponent's symbol as the
// family prints it ("C1", "C" with the index 1).
std::string Qf_Tail(const std::string& exponent, const std::string& n, const std::string& C1, const std::string& Qf,
                    const std::string& expression) {
  return ",  Q" + Sub("f") + " = (1-|n|)\xCE/" + exponent + "\xCEr = (1-" + n + ")\xCE/" + C1 + "\xCEr = " + Qf +
         ",  C" + Sub("1") + " = " + expression + " = " + C1 + "\n";
}

// The CIDECT lines of a plate along a tube chord under an in-plane moment:
// its axial resistance N with the "mit" line of Q_u, then M_ip with that
// of Q_ub = 0.8·Q_u, each "mit" line ending in the stress function's Q_f
// of |n| (C1 = 0.25).
std::string Plate_Along_Tube_Lines(const std::string& N, const std::string& Qu, const std::string& M,
                                   const std::string& Qub, const std::string& n, const std::string& Qf) {
  const std::string unit = "Q" + Sub("f") + kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD)";
  const std::string gamma = " / \xC0" + Sub("M5") + " = ";
  const std::string tail = ",  Q" + Sub("f") + " = (1-|n|)\xCE/C\xCE\\1\xCEr = (1-" + n + ")\xCE/0.25\xCEr = " + Qf +
                           ",  C" + Sub("1") + " = 0.25\n";
  return kBrace1Resistance + "Q" + Sub("u") + kDot + unit + gamma + N + " kN\nmit Q" + Sub("u") + " = 5" + kDot +
         "(1+0.4" + kDot + "\xC1) = " + Qu + tail + "Tragf\x84higkeit: M" + Sub("ip,1,Rd") + " = Q" + Sub("ub") + kDot +
         unit + kDot + "h" + Sub("1") + gamma + M + " kNm\nmit Q" + Sub("ub") + " = 0.8" + kDot + "Q" + Sub("u") +
         " = " + Qub + tail;
}

}  // namespace

// The chord stress function of CIDECT, Q_f = (1-|n|)^C1, prints |n| and
// C1 with the digits that make Q_f come out as printed; C1 formed of β
// prints as β, printed with the digits that line needs, makes it come out.
//
// RHS K joint, chord 200 × 150 × 8 S355 (A0 = 200·150 - 184·134 = 5344
// mm², γ = 150/16 = 9.375), braces 80 × 80 × 5 at 45° and 85 × 85 × 4 at
// 60°, g = 50, N0 = -700 kN: β = (80 + 80 + 85 + 85)/600 = 0.55, C1 =
// max(0.5 - 0.275, 0.1) = 0.225, n = -700000/(5344·355) = -0.368980,
// Q_f = 0.631020^0.225 = 0.901591.  Once printed "C1 = ... = 0.22", from
// which 0.631^0.22 = 0.90366 gives 0.904; with 0.23, 0.89951.  Q_u =
// 14·0.55·9.375^0.3 = 15.06892, f_y0·t0² = 22.72 kN.  Each brace's Q_f
// prints with the digits its resistance needs:
//   brace 1: 15.06892·0.901591·22.72/sin 45° = 436.531 kN: 436.53, where
//     15.069·0.9016 gives 436.538 and 15.069·0.90159 436.533; its line
//     (1-0.36898)^0.2250 = 0.901591: 0.90159
//   brace 2: 15.06892·0.901591·22.72/sin 60° = 356.426 kN: 356.43, which
//     15.069·0.9016 gives (356.431), 0.902 not (356.59); its line
//     (1-0.3690)^0.225 = 0.901585: 0.9016.
TEST_F(RecomputedLines, TheChordStressFunctionOfABoxPrintsTheDigitsOfC1ItsLineNeeds) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
  joint_.useCidect = 1;
  joint_.geometry.gap = 50;
  Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 45);
  Brace(1, Computed(Box(85, 85, 4, GRADE_S355)), 60);
  Loads(0, -700e3, -300e3, 200e3);
  const std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "Beiwert n = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") +
                                     " = -700.00/1897.12 = -0.369\n"))
      << printed;
  const std::string Qu = "mit Q" + Sub("u") + " = 14" + kDot + "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = 15.069";
  const std::string C1 = "max(0.5-0.5" + kDot + "\xBB, 0.1)";
  auto resistance = [](const std::string& n, const std::string& kN) {
    return "Tragf\x84higkeit: N" + Sub(n + ",Rd") + " = Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") +
           kDot + "t" + Sub("0") + "\xFD/sin\xB0" + Sub(n) + " / \xC0" + Sub("M5") + " = " + kN + " kN\n";
  };
  EXPECT_TRUE(Has_Lines(printed, resistance("1", "436.53") + Qu + Qf_Tail("C1", "0.36898", "0.2250", "0.90159", C1)))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, resistance("2", "356.43") + Qu + Qf_Tail("C1", "0.3690", "0.225", "0.9016", C1)))
      << printed;
}

// CHS T joints, chord 193.7 × 10 S355 (A0 = π/4·(193.7² - 173.7²) =
// 5771.106 mm², γ = 9.685), N0 = -900 kN: n = -900000/(5771.106·355) =
// -0.439294, 1 - |n| = 0.560706; C1 = 0.45 - 0.25 β.
// Q_f prints with the digits that bring N1,Rd = Q_u·Q_f·f_y0·t0² (f_y0·t0²
// = 35.5 kN) back, Q_u with those it needs then.  Once printed "C1 = ... =
// 0.30" and Q_f with three decimals.
//   Brace 114.3: β = 0.590088, C1 = 0.302478, Q_f = 0.560706^0.302478 =
//     0.839456, Q_u = 2.6·(1 + 6.8·0.348204)·1.574780 = 13.789151,
//     N1,Rd = 13.789151·0.839456·35.5 = 410.926 kN: 410.93, where
//     13.789·0.839 gave 410.70; 13.7892·0.83946·35.5 = 410.930.  The line
//     (1-0.439294)^0.30248 = 0.839455: 0.83946; C1 from β as printed,
//     0.45 - 0.25·0.59009 = 0.3024775: 0.30248 (from 0.590, 0.3025; from
//     0.5901, 0.302475 on the tie of 0.30247 and 0.30248).
//   Brace 139.7: β = 0.721218, C1 = 0.269695, Q_f = 0.560706^0.269695 =
//     0.855530, Q_u = 2.6·(1 + 6.8·0.520156)·1.574780 = 18.576669,
//     N1,Rd = 18.576669·0.855530·35.5 = 564.198 kN: 564.20, where
//     18.577·0.856 gave 564.52; 18.5767·0.85553·35.5 = 564.199.  The line
//     (1-0.43929)^0.2697 = 0.855529: 0.85553; from β as 0.721, 0.45 -
//     0.18025 = 0.26975 would print 0.2698: β prints 0.7212, 0.45 - 0.1803
//     = 0.2697.
// The Q_u line takes β as printed too, 2.6·(1 + 6.8·β²)·9.685^0.2: from
// 0.5901 13.789553 (13.7896), from 0.59009 13.789225 (13.7892), C1 0.45 -
// 0.25·0.59009 = 0.3024775: 0.30248; from 0.7212 18.575931 (18.5759),
// from 0.72122 18.576734 (18.5767), C1 0.269695: 0.2697.
TEST_F(RecomputedLines, TheChordStressFunctionOfATubePrintsTheDigitsOfNC1AndBetaItsLineNeeds) {
  const struct {
    double d1;
    std::string beta, Qu, n, C1, Qf;
  } cases[] = {
      {114.3, "0.59009", "13.7892", "0.439294", "0.30248", "0.83946"},
      {139.7, "0.72122", "18.5767", "0.43929", "0.2697", "0.85553"},
  };
  for (const auto& c : cases) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(193.7, 10), 1);
    Brace(0, Tube_355(c.d1, 6.3), 90);
    joint_.useCidect = 1;
    Loads(0, -900e3, -250e3);
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = d" + Sub("1") + "/d" + Sub("0") + " = " + c.beta + "\n"))
        << c.d1 << printed;
    EXPECT_TRUE(Has_Lines(printed, "mit Q" + Sub("u") + " = 2.6" + kDot + "(1+6.8" + kDot + "\xBB\xFD)" + kDot +
                                       "\xC0\xCE/0.2\xCEr = " + c.Qu +
                                       Qf_Tail("C\xCE\\1", c.n, c.C1, c.Qf, "0.45-0.25" + kDot + "\xBB")))
        << c.d1 << printed;
  }
}

// Q_f and Q_u of a box chord print with the digits that bring every
// resistance that takes them back, on every line Q_f prints on alike.
// Chord 200 × 200 × 10 S355 (A0 = 200² - 180² = 7600 mm², N_pl,0 =
// 2698 kN, f_y0·t0² = 35.5 kN).
//   T joint, brace 120 × 120 × 6 at 90°: β = η = 0.6, C1 = 0.6 - 0.3 =
//   0.3, Q_u = 2·0.6/0.4 + 4/0.4^1/2 = 9.324555.
//     N0 = -1800 kN: n = -0.667161, Q_f = 0.332839^0.3 = 0.718903,
//       N1,Rd = 9.324555·0.718903·35.5 = 237.9725 kN: 237.97.  Once
//       printed 9.325·0.719·35.5 = 238.02; 9.324555·0.7189·35.5 = 237.972
//       and 9.3246·0.7189·35.5 = 237.973 (9.325 gives 237.983); the line
//       (1-0.6672)^0.30 = 0.718878: 0.7189.
//     N0 = -900 kN: n = -0.333580, Q_f = 0.666420^0.3 = 0.885369,
//       N1,Rd = 9.324555·0.885369·35.5 = 293.0764 kN: 293.08.  Once
//       printed 9.325·0.885·35.5 = 292.97; 0.8854 gives 293.0866, 0.88537
//       293.0767; 9.3246·0.88537·35.5 = 293.0781 (9.325 gives 293.0916);
//       the line (1-0.33358)^0.30 = 0.885369: 0.88537.
//   T joint, brace 160 (in the plane) × 180 × 5 at 90° in tension, N0 =
//   -1000 kN: β = 0.9, η = 0.8, between 0.85 and 1 the side walls'
//   resistances interpolated; n = -0.370645, C1 = 0.6 - 0.45 = 0.15,
//   Q_f = 0.629355^0.15 = 0.932898.
//     β = 1: f_b = f_y0 = 355 (tension), b_w = 2·160 + 10·10 = 420 mm,
//       N1,Rd,100 = 0.932898·355·10·420 = 1390.952 kN: 1390.95 (0.933
//       gives 1391.10, 0.9329 1390.954)
//     β = 0.85: Q_u = 2·0.8/0.15 + 4/0.15^1/2 = 20.994622, N1,Rd,85 =
//       20.994622·0.932898·35.5 = 695.298 kN: 695.30 (0.933 gives 695.37,
//       0.9329 695.298); Q_u 20.9946·0.9329·35.5 = 695.298 (20.995 gives
//       695.311)
//     both lines (1-0.3706)^0.15 = 0.932908: 0.9329; N1,Rd = 695.30 +
//     (1390.95 - 695.30)/3 = 927.18 kN.
TEST_F(RecomputedLines, TheStressFunctionOfABoxChordPrintsTheDigitsEveryResistanceThatTakesItNeeds) {
  const std::string C1 = "0.6-0.5" + kDot + "\xBB";
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 2);
  joint_.useCidect = 1;
  Brace(0, Computed(Box(120, 120, 6, GRADE_S355)), 90);
  Loads(0, -1800e3, -100e3);
  Loads(1, -900e3, -100e3);
  std::string printed = Detailed_Proof();
  const std::string formula = "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
                              "\xFD/sin\xB0" + Sub("1") + " / \xC0" + Sub("M5") + " = ";
  const std::string face = kBrace1Resistance + formula;
  const struct {
    std::string N, n, Qf;
  } cases[] = {{"237.97", "0.6672", "0.7189"}, {"293.08", "0.33358", "0.88537"}};
  for (const auto& c : cases)
    EXPECT_TRUE(Has_Lines(printed, face + c.N + " kN\nmit Q" + Sub("u") + " = 9.3246" +
                                       Qf_Tail("C1", c.n, "0.30", c.Qf, C1)))
        << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(200, 200, 10, GRADE_S355)), 1);
  joint_.useCidect = 1;
  Brace(0, Computed(Box(160, 180, 5, GRADE_S355)), 90);
  Loads(0, -1000e3, 300e3);
  printed = Detailed_Proof();
  const std::string Qf = Qf_Tail("C1", "0.3706", "0.15", "0.9329", C1);
  EXPECT_TRUE(Has_Lines(
      printed, "Tragf\x84higkeit f\x81r \xBB = 1: N" + Sub("1,Rd,100") + " = Q" + Sub("f") + kDot + "f" + Sub("b") +
                   kDot + "t" + Sub("0") + kDot + "b" + Sub("w") + "/sin\xB0" + Sub("1") + " / \xC0" + Sub("M5") +
                   " = 1390.95 kN\nmit b" + Sub("w") + " = 420.0 mm" + Qf + "Tragf\x84higkeit f\x81r \xBB = 0.85: N" +
                   Sub("1,Rd,85") + " = " + formula + "695.30 kN\nmit Q" + Sub("u") + " = 2" + kDot +
                   "\xC1/((1-\xBB)" + kDot + "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = 20.9946" + Qf))
      << printed;
}

// C1 = 0.6 - 0.5·β prints with the digits Q_f's line needs, and β's line
// with those that bring C1 back, on both routes of a box chord's T joint:
// the square brace's table and the rectangular brace's modes.  Chord
// 210 × 210 × 10 S355 (A0 = 210² - 190² = 8000 mm², N_pl,0 = 2840 kN),
// N0 = -1000 kN: n = -0.352113; brace b1 = 120: β = 0.571429, C1 =
// 0.314286, Q_f = 0.647887^0.314286 = 0.872483.
//   120 × 120 × 6 (η = β): Q_u = 2·0.571429/0.428571 + 4/0.428571^1/2 =
//     2.666667 + 6.110101 = 8.776768, N1,Rd = 8.776768·0.872483·35.5 =
//     271.844 kN: 271.84 (0.8725 gives 271.849, 0.87248 271.843;
//     8.7768·0.87248·35.5 = 271.844)
//   150 × 120 × 6 (η = 150/210 = 0.714286): Q_u = 3.333333 + 6.110101 =
//     9.443434, N1,Rd = 292.493 kN: 292.49 (0.8725 gives 292.499, 0.87248
//     292.492; 9.4434·0.87248·35.5 = 292.491).  Its Q_u line takes β and
//     η as printed: β = 0.57143 gives 9.443456 and η = 0.71429 9.443454
//     (9.4435), β = 0.571429 9.443441 and η = 0.714286 9.443436, both
//     9.443442: 9.4434.
// Both lines (1-0.35211)^0.3143 = 0.872479: 0.87248 with C1 = 0.3143,
// which β = 0.5714 gives (0.6 - 0.2857), β = 0.571 not (0.3145), and
// 0.571429 too (0.3142855).
TEST_F(RecomputedLines, TheStressFunctionOfABoxChordTakesBetaWithTheDigitsItsC1Needs) {
  const struct {
    double h1;
    std::string Qu, beta;
  } cases[] = {{120, "8.7768", "0.5714"}, {150, "9.4434", "0.571429"}};
  for (const auto& c : cases) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(210, 210, 10, GRADE_S355)), 1);
    joint_.useCidect = 1;
    Brace(0, Computed(Box(c.h1, 120, 6, GRADE_S355)), 90);
    Loads(0, -1000e3, -100e3);
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = b" + Sub("1") + "/b" + Sub("0") + " = " + c.beta + "\n")) << printed;
    EXPECT_NE(printed.find(" = " + c.Qu + Qf_Tail("C1", "0.35211", "0.3143", "0.87248", "0.6-0.5" + kDot + "\xBB")),
              std::string::npos)
        << printed;
  }
}

// Q_f of a tube chord prints with the digits that bring every resistance
// of the brace that takes it back, alike on each of their lines: the axial
// one and those of the moments, and under a plate Q_ub's.
//   CHS 168.3 × 10 S355 (A0 = π·10·158.3 = 4973.141 mm², N_pl,0 =
//   1765.465 kN, f_y0·t0² = 35.5 kN), brace 88.9 × 5 at 90°: β = 0.528223,
//   γ = 8.415, C1 = 0.45 - 0.25·β = 0.317944; N0 = -1351 kN: n =
//   -0.765237, Q_f = 0.234763^0.317944 = 0.630805.
//     N:    Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 11.534081, 11.534081·0.630805
//           ·35.5 = 258.289 kN: 258.29 (once printed 11.534·0.631·35.5 =
//           258.37; 11.534·0.6308·35.5 = 258.285)
//     M_ip: Q_u = 4.3·β·γ^0.5 = 6.588904, ·0.630805·35.5·0.0889 = 13.117
//           kNm: 13.12 (6.589·0.6308 gives 13.1172)
//     M_op: Q_u = 1.3·(1 + β)/(1 - 0.7·β)·γ^0.15 = 4.338902, 8.638 kNm:
//           8.64 (4.339·0.6308 gives 8.6380)
//     each line (1-0.7652)^0.318 = 0.630786: 0.6308, C1 from β as printed
//     0.45 - 0.25·0.528 = 0.318.
//   CHS 219.1 × 10 S355 (A0 = π·10·209.1 = 6569.070 mm², N_pl,0 =
//   2332.020 kN), a plate 150 × 10 along it (η = 150/219.1 = 0.684619),
//   N0 = -1000 kN: n = -0.428813, C1 = 0.25, Q_f = 0.571187^0.25 =
//   0.869350.
//     N:    Q_u = 5·(1 + 0.4·η) = 6.369238, ·0.869350·35.5 = 196.567 kN:
//           196.57 (once printed 6.369·0.869·35.5 = 196.48; 0.8694 gives
//           196.58, 0.86935 196.567; 6.3692·0.86935·35.5 = 196.566)
//     M_ip: Q_ub = 0.8·Q_u = 5.095390, ·0.869350·35.5·0.15 = 23.588 kNm:
//           23.59 (once 5.095·0.869·5.325 = 23.58; 5.095·0.86935 =
//           23.586); from Q_u as printed 0.8·6.3692 = 5.09536: 5.095
//     each line (1-0.4288)^0.25 = 0.869355: 0.86935.
TEST_F(RecomputedLines, TheStressFunctionOfATubeChordPrintsTheDigitsEveryResistanceThatTakesItNeeds) {
  const std::string Qf = Qf_Tail("C\xCE\\1", "0.7652", "0.318", "0.6308", "0.45-0.25" + kDot + "\xBB");
  const std::string unit = "Q" + Sub("f") + kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD)";
  const std::string sin = "/sin(\xB0" + Sub("1") + ")", gamma = " / \xC0" + Sub("M5") + " = ";
  Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(168.3, 10), 1);
  joint_.useCidect = 1;
  Brace(0, Tube_355(88.9, 5), 90);
  Loads(0, -1351e3, -100e3);
  joint_.loads[0].Mip1 = 5e6;
  joint_.loads[0].Mop1 = 3e6;
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(
      printed,
      kBrace1Resistance + "Q" + Sub("u") + kDot + unit + sin + gamma + "258.29 kN\nmit Q" + Sub("u") + " = 2.6" +
          kDot + "(1+6.8" + kDot + "\xBB\xFD)" + kDot + "\xC0\xCE/0.2\xCEr = 11.534" + Qf + "Tragf\x84higkeit: M" +
          Sub("ip,1,Rd") + " = Q" + Sub("u") + kDot + unit + sin + kDot + "d" + Sub("1") + gamma + "13.12 kNm\nmit Q" +
          Sub("u") + " = 4.3" + kDot + "\xBB" + kDot + "\xC0\xCE/0.5\xCEr = 6.589" + Qf + "Tragf\x84higkeit: M" +
          Sub("op,1,Rd") + " = Q" + Sub("u") + kDot + unit + sin + kDot + "d" + Sub("1") + gamma + "8.64 kNm\nmit Q" +
          Sub("u") + " = 1.3" + kDot + "(1+\xBB)/(1-0.7" + kDot + "\xBB)" + kDot + "\xC0\xCE/0.15\xCEr = 4.339" + Qf))
      << printed;

  Start_Plate_Along_Tube(true);
  joint_.loads[0].Mip1 = 2e6;
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, Plate_Along_Tube_Lines("196.57", "6.3692", "23.59", "5.095", "0.4288", "0.86935")))
      << printed;
}

// The moment's line "mit Q_ub = 0.8·Q_u" takes Q_u as the axial line above
// it printed it: Q_u prints with the digits that bring both its axial
// resistance and Q_ub back.  CHS 219.1 × 10 S355 (A0 = π·10·209.1 =
// 6569.070 mm², N_pl,0 = 2332.020 kN), a plate 170 × 10 along it (η =
// 170/219.1 = 0.775901), N0 = -300 kN, M_ip,1 = 2 kNm (CIDECT): n =
// -0.128644, C1 = 0.25, Q_f = 0.871356^0.25 = 0.966160.
//   N:    Q_u = 5·(1 + 0.4·η) = 6.551803, ·0.96616·35.5 = 224.718 kN:
//         224.72 (0.966 gives 224.68; 6.552·0.96616·35.5 = 224.725)
//   M_ip: Q_ub = 0.8·Q_u = 5.241442, ·0.96616·35.5·0.17 = 30.5617 kNm:
//         30.56 (5.241·0.96616·6.035 = 30.5591)
//   Q_ub from Q_u as printed: 0.8·6.552 = 5.2416 would print 5.242, 0.8·
//   6.5518 = 5.24144 prints 5.241; 6.5518·0.96616·35.5 = 224.718.
//   The Q_f line (1-0.12864)^0.25 = 0.966161: 0.96616.
TEST_F(RecomputedLines, TheQubLineOfAPlateOnATubeRecomputesFromTheQuPrintedAboveIt) {
  ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
  plate.h = 170, plate.t_w = 10;
  Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, Tube_355(219.1, 10), 1);
  joint_.useCidect = 1;
  Brace(0, Computed(plate), 90);
  Loads(0, -300e3, -100e3);
  joint_.loads[0].Mip1 = 2e6;
  const std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, Plate_Along_Tube_Lines("224.72", "6.5518", "30.56", "5.241", "0.12864", "0.96616")))
      << printed;
}

// β and η print before the combinations with the digits that bring back
// every line of the brace that takes them, k_n (or Q_f) as it comes, and
// k_n with those that bring the same lines back from β and η as printed.
// Chord 300 × 300 × 10 S355 (A0 = 11600 mm², f_y0·t0² = 35.5 kN), brace
// 250 (in the plane) × 200 × 8 at 90°: β = 200/300 = 0.666667, η =
// 250/300 = 0.833333; N1 = -300 kN, M_ip,1 = 5 kNm, M_op,1 = 3 kNm.
//   EN 1993-1-8, N0 = -3000 kN: σ0 = 258.6207, n = 0.728509, k_n = 1.3 -
//   0.4·0.728509/0.666667 = 0.862895.
//     N1,Rd = k_n·35.5/(1-β)·(2η + 4·(1-β)^1/2) = 365.3938 kN: 365.39
//     M_ip,1,Rd = k_n·35.5·0.25·(1/(2η) + 2/(1-β)^1/2 + η/(1-β)) =
//       50.2691 kNm: 50.27
//     M_op,1,Rd = k_n·35.5·(0.25·(1+β)/(2·(1-β)) + (2·0.3·0.2·(1+β)/
//       (1-β))^1/2) = 42.8735 kNm: 42.87
//     Once printed β = 0.667, η = 0.833, k_n = 0.863: 365.64, 50.30,
//     42.92.  β = 0.66667 gives 365.3964 (365.40) with η and k_n exact,
//     0.666667 365.3879 with η = 0.8333; k_n = 0.8629 then 365.3902,
//     50.2689 and 42.8738 (0.863 would give 365.43).  Its line 1.3 - 0.4·
//     0.72851/0.6667 = 0.862916, 258.62/355 = 0.728507.
//   CIDECT, N0 = -1500 kN: n = -0.364254, C1 = 0.6 - 0.5·β = 0.266667,
//   Q_f = 0.635746^0.266667 = 0.886221.
//     Q_u = 2η/(1-β) + 4/(1-β)^1/2 = 11.928203 (N1,Rd = 375.27 kN): 11.9282
//     Q_u,ip = 1/(2η) + 2/(1-β)^1/2 + η/(1-β) = 6.564102 (51.63 kNm): 6.564
//     Q_u,op = η(1+β)/(2β(1-β)) + (2(1+β)/(β(1-β)))^1/2 = 6.997983
//       (44.03 kNm): 6.998
//     From β = 0.666667 and η = 0.83333: 11.928192, 6.564098, 6.997974;
//     once from 0.667 and 0.833: 11.934673, 6.567577, 7.000280.  C1 =
//     0.6 - 0.5·0.666667 = 0.2666665: 0.26667.
TEST_F(RecomputedLines, BetaAndEtaPrintTheDigitsEveryLineOfABoxBraceThatTakesThemNeeds) {
  const std::string beta = "\xBB", eta = "\xC1", gamma = " / \xC0" + Sub("M5") + " = ";
  auto ratios = [&](const std::string& b, const std::string& e) {
    return "Beiwert " + beta + " = b" + Sub("1") + "/b" + Sub("0") + " = " + b + "\nBeiwert " + eta + " = h" + Sub("1") +
           "/b" + Sub("0") + " = " + e + "\n";
  };
  const std::string kn = "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  auto prove = [&](int cidect, double N0) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(300, 300, 10, GRADE_S355)), 1);
    joint_.useCidect = cidect;
    Brace(0, Computed(Box(250, 200, 8, GRADE_S355)), 90);
    Loads(0, N0, -300e3);
    joint_.loads[0].Mip1 = 5e6;
    joint_.loads[0].Mop1 = 3e6;
    return Detailed_Proof();
  };
  std::string printed = prove(0, -3000e3);
  EXPECT_TRUE(Has_Lines(printed, ratios("0.666667", "0.8333"))) << printed;
  EXPECT_NE(printed.find("Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/" + beta + " = 1.3 - 0.4" + kDot +
                         "0.72851/0.6667 = 0.8629  mit  n = "),
            std::string::npos)
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r " + beta + " \xF3 0.85: N" + Sub("1,Rd") + " = " + kn +
                                     "/((1-" + beta + ")" + kDot + "sin\xB0" + Sub("1") + ")" + kDot + "(2" + kDot + eta +
                                     "/sin\xB0" + Sub("1") + "+4" + kDot + "(1-" + beta + ")\xCE/1/2\xCEr)" + gamma +
                                     "365.39 kN\nBiegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = " + kn + kDot + "h" +
                                     Sub("1") + kDot + "(1/(2" + kDot + eta + ")+2/(1-" + beta + ")\xCE/1/2\xCEr+" + eta +
                                     "/(1-" + beta + "))" + gamma + "50.27 kNm\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("op,1,Rd") + " = " + kn + kDot + "(h" + Sub("1") +
                                     kDot + "(1+" + beta + ")/(2" + kDot + "(1-" + beta + "))+(2" + kDot + "b" + Sub("0") +
                                     kDot + "b" + Sub("1") + kDot + "(1+" + beta + ")/(1-" + beta + "))\xCE/1/2\xCEr)" +
                                     gamma + "42.87 kNm\n"))
      << printed;

  printed = prove(1, -1500e3);
  EXPECT_TRUE(Has_Lines(printed, ratios("0.666667", "0.83333"))) << printed;
  const std::string Qf = Qf_Tail("C1", "0.364254", "0.26667", "0.88622", "0.6-0.5" + kDot + beta);
  EXPECT_NE(printed.find("mit Q" + Sub("u") + " = 2" + kDot + eta + "/((1-" + beta + ")" + kDot + "sin\xB0)+4/(1-" +
                         beta + ")\xCE/1/2\xCEr = 11.9282" + Qf),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("mit Q" + Sub("u") + " = 1/(2" + kDot + eta + ")+2/(1-" + beta + ")\xCE/1/2\xCEr+" + eta +
                         "/(1-" + beta + ") = 6.564\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("mit Q" + Sub("u") + " = " + eta + kDot + "(1+" + beta + ")/(2" + kDot + beta + kDot + "(1-" +
                         beta + "))+(2" + kDot + "(1+" + beta + ")/(" + beta + kDot + "(1-" + beta +
                         ")))\xCE/1/2\xCEr = 6.998\n"),
            std::string::npos)
      << printed;
}

// β and η of a plate, an I-section or a box brace on a tube chord print
// with the digits its lines need; a box brace's η prints, which its lines
// take.  CHS 219.1 × 10 S355 (A0 = π·10·209.1 = 6569.070 mm², f_y0·t0² =
// 35.5 kN), N0 = -1000 kN.
//   A plate 150 × 10 along it (η = 150/219.1 = 0.684619), EN 1993-1-8: σ_p
//     = 152.2285, n_p = 0.428813, k_p = 1 - 0.3·0.428813·1.428813 =
//     0.816192; N1,Rd = 5·k_p·35.5·(1 + 0.25·η) = 169.6700 kN: 169.67.
//     Once printed η = 0.685 and k_p = 0.8162: 169.6854 (169.69); η =
//     0.6846 gives 169.6709.  The k_p line 1 - 0.3·0.4288·1.4288 =
//     0.816199.
//   A box 150 (in the plane) × 100 × 6 with M_ip,1 = 2 kNm, CIDECT: β =
//     100/219.1 = 0.456413, η = 0.684619, γ = 10.955, Q_u = 2.2·(1 + 6.8·
//     β²)·(1 + 0.4·η)·γ^0.2 = 10.930848: 10.931, and Q_ub = Q_u/(1 + 0.4·η)
//     = 8.580970: 8.581.  From β = 0.4564 Q_u is 10.93049 (10.930), from
//     0.45641 10.93078; from η = 0.685 then 10.93208 (10.932), from 0.6846
//     10.93071; once 0.456 and 0.685 gave 10.92058.  10.931/(1 + 0.4·
//     0.6846) = 8.58114.
TEST_F(RecomputedLines, BetaAndEtaOfABraceOnATubePrintTheDigitsItsLinesNeed) {
  Start_Plate_Along_Tube(false);
  std::string printed = Detailed_Proof();
  const std::string eta_line = "Beiwert \xC1 = h" + Sub("1") + "/d" + Sub("0") + " = 0.6846\n";
  EXPECT_TRUE(Has_Lines(printed, eta_line)) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "(5" + kDot + "k" + Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" +
                                     Sub("0") + "\xFD)" + kDot + "(1+0.25" + kDot + "\xC1) / \xC0" + Sub("M5") +
                                     " = 169.67 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHS, Tube_355(219.1, 10), 1);
  joint_.useCidect = 1;
  Brace(0, Computed(Box(150, 100, 6, GRADE_S355)), 90);
  Loads(0, -1000e3, -100e3);
  joint_.loads[0].Mip1 = 2e6;
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = b" + Sub("1") + "/d" + Sub("0") + " = 0.45641\n" + eta_line)) << printed;
  EXPECT_NE(printed.find("mit Q" + Sub("u") + " = 2.2" + kDot + "(1+6.8" + kDot + "\xBB\xFD)" + kDot + "(1+0.4" + kDot +
                         "\xC1)" + kDot + "\xC0\xCE/0.2\xCEr = 10.931,  Q"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("mit Q" + Sub("ub") + " = Q" + Sub("u") + "/(1+0.4" + kDot + "\xC1) = 8.581,  Q"),
            std::string::npos)
      << printed;
}

// γ of a tube chord prints with the digits the lines after it need, β as
// printed, and k_p with those its lines need from γ as printed.  T joints,
// brace 88.9 × 5 S355 at 90° on a chord 219.1 × t0 S355 (β = 88.9/219.1 =
// 0.405751), N1 = -100 kN, M_ip,1 = 3 kNm, N0 = -500 kN.
//   t0 = 7.1, EN 1993-1-8: γ = 219.1/14.2 = 15.429577, A0 = π/4·(219.1² -
//     204.9²) = 4728.725 mm², σ_p = 105.7367 N/mm², n_p = 0.297850, k_p =
//     1 - 0.3·0.297850·1.297850 = 0.884031.
//     N1,Rd = γ^0.2·k_p·355·7.1²·(2.8 + 14.2·β²) = 140.4948 kN: 140.49,
//       where γ = 15.430 gives 140.4953 (140.50); from 15.4296, k_p =
//       0.884 and β = 0.40575 140.4897
//     M_ip,1,Rd = 4.85·17895.55·88.9·γ^1/2·β·k_p = 10.8716 kNm: 10.87
//       (10.8712 as printed)
//   t0 = 11, CIDECT: γ = 219.1/22 = 9.959091.
//     Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 8.726751: 8.7268, where γ = 9.959
//       gives 8.726740 and β = 0.40575 8.726733 (8.7267); from 0.405751
//       and 9.9591 8.726757
//     Q_u,ip = 4.3·β·γ^1/2 = 5.506019: 5.506 (5.506024 as printed)
// and a K joint, chord 193.7 × 8.8 S355, braces 88.9 × 5 at 45° with a gap
// of 40 mm (g/t0 = 4.545455), EN 1993-1-8: γ = 193.7/17.6 = 11.005682,
//   k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + e^(0.5·4.545455 - 1.33))) =
//   1.615521·(1 + 0.426732/3.567005) = 1.808836, which its line prints
//   with five decimals for its braces: 1.80884; from γ = 11.006 1.808853
//   (1.80885), from 11.0057 1.808837.
TEST_F(RecomputedLines, GammaOfATubeChordPrintsTheDigitsItsLinesNeed) {
  const std::string beta = "Beiwert \xBB = d" + Sub("1") + "/d" + Sub("0") + " = ";
  const std::string gamma = "Beiwert \xC0 = d" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = ";
  const struct {
    double t0;
    int cidect;
    std::string beta, gamma, lines;
  } cases[] = {
      {7.1, 0, "0.40575", "15.4296",
       kBrace1Resistance + "(\xC0\xCE/0.2\xCEr" + kDot + "k" + Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
           "\xFD)/sin(\xB0" + Sub("1") + ")" + kDot + "(2.8+14.2" + kDot + "\xBB\xFD) / \xC0" + Sub("M5") +
           " = 140.49 kN\nBiegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = (4.85" + kDot + "f" + Sub("y0") + kDot + "t" +
           Sub("0") + "\xFD" + kDot + "d" + Sub("1") + ")/sin(\xB0" + Sub("1") + ")" + kDot + "(\xC0\xCE/1/2\xCEr" + kDot +
           "\xBB" + kDot + "k" + Sub("p") + ") / \xC0" + Sub("M5") + " = 10.87 kNm\n"},
      {11, 1, "0.405751", "9.9591",
       "mit Q" + Sub("u") + " = 2.6" + kDot + "(1+6.8" + kDot + "\xBB\xFD)" + kDot + "\xC0\xCE/0.2\xCEr = 8.7268,  Q"},
      {8.8, 0, "", "11.0057",
       "Beiwert k" + Sub("g") + " = \xC0\xCE/0.2\xCEr " + kDot + " (1+(0.024" + kDot + "\xC0\xCE/1.2\xCEr)/(1+exp(g/(2" +
           kDot + "t" + Sub("0") + ")-1.33))) = 1.80884\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t0);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    if (c.beta.empty()) {
      Start(JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, Tube_355(193.7, c.t0), 1);
      Two_Braces(Tube_355(88.9, 5), 45, 40);
      Loads(0, -300e3, -150e3, 150e3);
    } else {
      Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(219.1, c.t0), 1);
      joint_.useCidect = c.cidect;
      Brace(0, Tube_355(88.9, 5), 90);
      Loads(0, -500e3, -100e3);
      joint_.loads[0].Mip1 = 3e6;
    }
    const std::string printed = Detailed_Proof();
    if (!c.beta.empty()) {
      EXPECT_TRUE(Has_Lines(printed, beta + c.beta + "\n")) << printed;
    }
    EXPECT_TRUE(Has_Lines(printed, gamma + c.gamma + "\n")) << printed;
    // Whole lines, or the start of the CIDECT "mit" line.
    EXPECT_TRUE(c.cidect ? printed.find(c.lines) != std::string::npos : Has_Lines(printed, c.lines)) << printed;
  }
}

// γ of a box chord prints with the digits a K joint's chord face lines
// need, β as printed, k_n then with those they need from γ; a KT joint's
// own β with those its chord face's line needs.  Braces 90 (in the plane)
// × 80 × 5 S355 at 45°, gap 40 mm (K) or 120 mm (KT, brace 3 70 × 70 × 4
// at 90°), N1 = -150, N2 = +150, N3 = -50 kN, N0 = -400 kN.
//   Chord 200 × 200 × 7.1, EN 1993-1-8: γ = 200/14.2 = 14.084507, β =
//     (90 + 90 + 80 + 80)/800 = 0.425, A0 = 200² - 185.8² = 5478.36 mm²,
//     σ0 = 73.015, n = 0.205676, k_n = 1.3 - 0.4·0.205676/0.425 = 1.106
//     → 1.  N1,Rd = 8.9·k_n·355·7.1²·γ^1/2/sin 45°·β = 359.2608 kN: 359.26,
//     where γ = 14.085 gives 359.2671 (359.27) and 14.0845 359.2607.
//   Chord 250 × 250 × 8.8, CIDECT: γ = 250/17.6 = 14.204545, β = 0.34,
//     Q_u = 14·β·γ^0.3 = 10.552009, which its line prints with five
//     decimals for N1,Rd = 391.42 kN (Q_f = 0.9541): 10.55201; γ = 14.205
//     gives 10.552110, 14.2045 10.551999 (10.55200), 14.20455 10.552010.
//   Chord 150 × 150 × 6.3, KT joint, CIDECT: γ printed 11.905, the chord
//     face's β = (80 + 80 + 70 + 90 + 90 + 70)/900 = 0.533333, Q_u = 14·β·
//     11.905^0.3 = 15.698045: 15.698; β = 0.5333 gives 15.697064
//     (15.697), 0.53333 15.697947.
TEST_F(RecomputedLines, GammaAndTheKtBetaOfABoxChordPrintTheDigitsTheirLinesNeed) {
  const std::string gamma = "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = ";
  const std::string Qu = "mit Q" + Sub("u") + " = 14" + kDot + "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = ";
  const struct {
    const char* what;
    int type, cidect;
    double b0, t0;
    std::string line, next;
  } cases[] = {
      {"K, EN", JOINT_KN, 0, 200, 7.1, gamma + "14.0845\n",
       "Tragf\x84higkeit: N" + Sub("1,Rd") + " = 8.9" + kDot + "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" +
           Sub("0") + "\xFD" + kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("1") + kDot + "\xBB / \xC0" + Sub("M5") +
           " = 359.26 kN\n"},
      {"K, CIDECT", JOINT_KN, 1, 250, 8.8, gamma + "14.20455\n", Qu + "10.55201,  Q"},
      {"KT, CIDECT", JOINT_KT, 1, 150, 6.3,
       "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+b" + Sub("3") + "+h" + Sub("1") + "+h" + Sub("2") + "+h" +
           Sub("3") + ")/(6" + kDot + "b" + Sub("0") + ") = 0.53333\n",
       Qu + "15.698,  Q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    const int braces = c.type == JOINT_KT ? 3 : 2;
    Start(c.type, MEMBER_RHS, braces, MEMBER_RHS, Computed(Box(c.b0, c.b0, c.t0, GRADE_S355)), 1);
    joint_.useCidect = c.cidect;
    Two_Braces(Computed(Box(90, 80, 5, GRADE_S355)), 45, braces == 3 ? 120 : 40);
    if (braces == 3) Brace(2, Computed(Box(70, 70, 4, GRADE_S355)), 90);
    Loads(0, -400e3, -150e3, 150e3, -50e3);
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, c.line)) << printed;
    EXPECT_NE(printed.find(c.next), std::string::npos) << printed;
  }
}

// A square chord's joints by Table 7.10 of EN 1993-1-8: β and γ print
// with the digits their chord face lines need.
//   X joint, chord 300 × 300 × 10 S355 (A0 = 11600 mm²), brace 200 × 200 ×
//     8 at 90°, N0 = -1500 kN: β = 200/300 = 0.666667, n = 0.364254, k_n =
//     1.3 - 0.4·0.364254/0.666667 = 1.081 → 1; N1,Rd = 35.5/(1-β)·(2·β +
//     4·(1-β)^1/2) = 387.9512 kN: 387.95, where β = 0.667 gives 388.2875
//     and 0.6667 387.9848 (387.98); 0.66667 387.9546.
//   K joint, chord 200 × 200 × 8.8 S355 (A0 = 200² - 182.4² = 6730.24
//     mm²), braces 100 × 100 × 5 at 45° with a gap of 40 mm, N0 = -800 kN:
//     β = 0.5, n = 0.334835, k_n = 1.032 → 1, γ = 200/17.6 = 11.363636;
//     N1,Rd = 8.9·γ^1/2·k_n·355·8.8²/sin 45°·β = 583.2132 kN: 583.21, where
//     γ = 11.364 gives 583.2226 (583.22) and 11.3636 583.2123.
TEST_F(RecomputedLines, BetaAndGammaOfASquareChordPrintTheDigitsItsFaceLinesNeed) {
  Start(JOINT_X, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(300, 300, 10, GRADE_S355)), 1);
  Brace(0, Computed(Box(200, 200, 8, GRADE_S355)), 90);
  Loads(0, -1500e3, -300e3);
  std::string printed = Detailed_Proof();
  const std::string kn = "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = b" + Sub("1") + "/b" + Sub("0") + " = 0.66667\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + kn + "/((1-\xBB)" + kDot + "sin\xB0" + Sub("1") + ")" + kDot + "(2" +
                                     kDot + "\xBB/sin\xB0" + Sub("1") + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr) / \xC0" +
                                     Sub("M5") + " = 387.95 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 200, 8.8, GRADE_S355)), 1);
  Two_Braces(Computed(Box(100, 100, 5, GRADE_S355)), 45, 40);
  Loads(0, -800e3, -150e3, 150e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = 11.3636\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "8.9" + kDot + "\xC0\xCE/1/2\xCEr" + kDot + kn + "/sin\xB0" +
                                     Sub("1") + kDot + "\xBB / \xC0" + Sub("M5") + " = 583.21 kN\n"))
      << printed;
}

// A plate on a box chord: β and η print with the digits its lines need,
// its chord factor as it comes, and the chord factor then with those the
// lines need from β and η as printed.  Chord 300 × 300 × 10 S355 (A0 =
// 11600 mm², f_y0·t0² = 35.5 kN).
//   A plate 150 × 10 along it, N0 = -1000 kN, M_ip,1 = 2 kNm: σ0 =
//     86.2069, n = 0.242836, k_m = 1.3·0.757164 = 0.984313; β = 10/300 =
//     0.033333, η = 0.5.  N1,Rd = k_m·35.5/(1-β)·(2·0.5 + 4·(1-β)^1/2) =
//     178.3099 kN: 178.31; M_ip,1,Rd = k_m·(1-β)·35.5·0.15·(1/(2η) + 2/
//     (1-β)^1/2 + η/(1-β)) = 17.9942 kNm: 17.99.  Once β = 0.033 and k_m
//     = 0.984 gave 178.2163 (178.22); β = 0.0333 and 0.9843 178.3039
//     (178.30), 0.98431 178.3057 and 17.9945.  Its line 1.3·(1 - 0.24284)
//     = 0.984308.
//   A plate 200 × 10 across it, N0 = -2000 kN: β = 0.666667, n =
//     0.485673, k_n = 1.3 - 0.4·0.485673/0.666667 = 1.009 → 1; N1,Rd =
//     35.5·(2 + 2.8·β)/(1 - 0.9·β)^1/2 = 217.0377 kN: 217.04, where β =
//     0.667 gives 217.1715 and 0.6667 217.0510; 0.66667 217.0390.
TEST_F(RecomputedLines, BetaOfAPlateOnABoxChordPrintsTheDigitsItsLinesNeed) {
  const std::string beta = "Beiwert \xBB = ", gamma = " / \xC0" + Sub("M5") + " = ";
  ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S355);
  plate.h = 150, plate.t_w = 10;
  Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(300, 300, 10, GRADE_S355)), 1);
  Brace(0, Computed(plate), 90);
  Loads(0, -1000e3, -100e3);
  joint_.loads[0].Mip1 = 2e6;
  std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, beta + "t" + Sub("1") + "/b" + Sub("0") + " = 0.0333\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Beiwert k" + Sub("m") + " = 1.3" + kDot + "(1-n) = 0.98431  mit  n = 0.24284,  \xCC" +
                                     Sub("0") + " = 86.207 N/mm\xFD\n" + kBrace1Resistance + "k" + Sub("m") + kDot + "f" +
                                     Sub("y0") + kDot + "t" + Sub("0") + "\xFD/(1-\xBB)" + kDot + "(2" + kDot + "h" +
                                     Sub("1") + "/b" + Sub("0") + "+4" + kDot + "(1-\xBB)\xCE/1/2\xCEr)" + gamma +
                                     "178.31 kN\n"))
      << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  plate.h = 200;
  Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(Box(300, 300, 10, GRADE_S355)), 1);
  joint_.geometry.plateOrientation = 1;
  Brace(0, Computed(plate), 90);
  Loads(0, -2000e3, -100e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, beta + "b" + Sub("1") + "/b" + Sub("0") + " = 0.66667\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
                                     "\xFD" + kDot + "(2+2.8" + kDot + "\xBB)/(1-0.9" + kDot + "\xBB)\xCE/1/2\xCEr" + gamma +
                                     "217.04 kN\n"))
      << printed;
}

// A box K joint whose gap is too wide, verified as T joints (CIDECT):
// each brace prints its own β and η with the digits its lines need.  Chord
// 150 × 150 × 6.3 S355 (A0 = 150² - 137.4² = 3621.24 mm², N_pl,0 =
// 1285.54 kN), braces 90 (in the plane) × 80 × 5 at 45°, g = 120 mm, N0 =
// -400 kN: n = -0.311153, β = 80/150 = 0.533333, η = 90/150 = 0.6, C1 =
// 0.6 - 0.5·β = 0.333333, Q_f = 0.688847^0.333333 = 0.883163.
//   Q_u = 2η/((1-β)·sin 45°) + 4/(1-β)^1/2 = 9.491950: 9.492 (N1,Rd =
//   9.491950·0.883163·14.0900/sin 45° = 167.04 kN); β = 0.533 gives
//   9.487264, 0.5333 9.491481 (9.491), 0.53333 9.491903, but C1 = 0.6 -
//   0.5·0.53333 = 0.333335 lies on a rounding tie of its five decimals (a
//   reader rounds it up to 0.33334, 0.33333 prints), so β takes 0.533333:
//   C1 = 0.3333335, 0.33333.  Once β printed 0.533 and no η.
TEST_F(RecomputedLines, EachBraceOfABoxKJointCheckedAsTJointsPrintsItsOwnBetaAndEta) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(150, 150, 6.3, GRADE_S355)), 1);
  joint_.useCidect = 1;
  Two_Braces(Computed(Box(90, 80, 5, GRADE_S355)), 45, 120);
  Loads(0, -400e3, -150e3, 150e3);
  const std::string printed = Detailed_Proof();
  for (const std::string n : {"1", "2"}) {
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = b" + Sub(n) + "/b" + Sub("0") + " = 0.533333\nBeiwert \xC1 = h" + Sub(n) +
                                       "/b" + Sub("0") + " = 0.600\n"))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r \xBB \xF3 0.85: N" +
                                       Sub(n + ",Rd") + " = Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") +
                                       kDot + "t" + Sub("0") + "\xFD/sin\xB0" + Sub(n) + " / \xC0" + Sub("M5") +
                                       " = 167.04 kN\nmit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot +
                                       "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = 9.492" +
                                       Qf_Tail("C1", "0.311153", "0.33333", "0.88316", "0.6-0.5" + kDot + "\xBB")))
        << printed;
  }
}

// γ of a tube chord under a box brace (CIDECT) prints with the digits the
// brace's Q_u line needs, β and η as printed.  Chord 168.3 × 8.8 S355,
// brace 100 (in the plane) × 80 × 5 at 90°, N0 = -300 kN: β = 80/168.3 =
// 0.475342, η = 100/168.3 = 0.594177, γ = 168.3/17.6 = 9.5625; Q_u = 2.2·
// (1 + 6.8·β²)·(1 + 0.4·η)·γ^0.2 = 10.848502: 10.8485.  From γ with three
// decimals, 9.562, it is 10.848353 (10.8484); from 0.47534, 0.5942 and
// 9.5625 10.848467.
TEST_F(RecomputedLines, GammaOfATubeChordUnderABoxBracePrintsTheDigitsItsQuNeeds) {
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_CHS, Tube_355(168.3, 8.8), 1);
  joint_.useCidect = 1;
  Brace(0, Computed(Box(100, 80, 5, GRADE_S355)), 90);
  Loads(0, -300e3, -100e3);
  const std::string printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xC0 = d" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = 9.5625\n")) << printed;
  EXPECT_NE(printed.find("mit Q" + Sub("u") + " = 2.2" + kDot + "(1+6.8" + kDot + "\xBB\xFD)" + kDot + "(1+0.4" + kDot +
                         "\xC1)" + kDot + "\xC0\xCE/0.2\xCEr = 10.8485,  Q"),
            std::string::npos)
      << printed;
}

// A chord in tension under a moment prints the ratio of the face the
// moment compresses beside its own, and the stress function of the face
// that governs.
//
// CHS X joint, chord 219.1 × 8 S355 (A0 = 5305.522 mm², W_pl,0 =
// 356676.35 mm³: N_pl,0 = 1883.46 kN, M_pl,0 = 126.62 kNm), brace 114.3 ×
// 6.3 S355 at 45°, N0 = +50 kN, M0 = 100 kNm, N1 = -190 kN:
//   50.00/1883.46 + 100.00/126.62 = 0.026547 + 0.789765 = 0.816312: 0.816
//   50.00/1883.46 - 100.00/126.62 = -0.763218: -0.763
//   β = 0.521680, C1 = 0.45 - 0.25·0.521680 = 0.319580; the compressed
//   face 0.236783^0.319580 = 0.631037 against the stretched face's
//   0.183689^0.20 = 0.712552
//   Q_u = 2.6·1.521680/0.634824·13.69375^0.15 = 9.228293
//   N1,Rd = 9.228293·0.631037·355·64/sin 45° = 187.111 kN: 187.11.  Once
//   printed Q_f = 0.631 (of C1 = 0.32), from which 9.228·0.631·22.72/sin
//   45° = 187.09; 9.228·0.63104 gives 187.106, 187.11.  The line (1 -
//   0.763217)^0.31958 = 0.631037: 0.63104, C1 from β as printed, 0.45 -
//   0.25·0.52168 = 0.31958.
TEST_F(RecomputedLines, AChordInTensionUnderAMomentPrintsTheFaceTheMomentCompresses) {
  Start(JOINT_X, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(219.1, 8), 1);
  Brace(0, Tube_355(114.3, 6.3), 45);
  joint_.useCidect = 1;
  Loads(0, 50e3, -190e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 100e6;
  const std::string printed = Detailed_Proof();
  const std::string terms = " = N" + Sub("0,Ed") + "/N" + Sub("pl,0,Rd") + " %c |M" + Sub("0,Ed") + "|/M" +
                            Sub("pl,0,Rd");
  auto n_line = [&](char sign, const std::string& tail) {
    std::string line = "Beiwert n" + terms + " = 50.00/1883.46 %c 100.00/126.62 = " + tail + "\n";
    for (size_t at; (at = line.find("%c")) != std::string::npos;) line.replace(at, 2, 1, sign);
    return line;
  };
  EXPECT_TRUE(Has_Lines(printed, n_line('+', "0.816") +
                                     n_line('-', "-0.763  (vom Moment gedr\x81" "ckte Gurtseite)")))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("1,Rd") + " = Q" + Sub("u") + kDot + "Q" + Sub("f") +
                                     kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub("1") +
                                     ") / \xC0" + Sub("M5") + " = 187.11 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "mit Q" + Sub("u") + " = 2.6" + kDot + "((1+\xBB)/(1-0.7" + kDot + "\xBB))" +
                                     kDot + "\xC0\xCE/0.15\xCEr = 9.228" +
                                     Qf_Tail("C\xCE\\1", "0.763217", "0.31958", "0.63104", "0.45-0.25" + kDot + "\xBB")))
      << printed;
}

}  // namespace recomputed_lines_test

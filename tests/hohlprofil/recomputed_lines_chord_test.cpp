// Formula lines of the chord that a checker recomputes by hand (EN
// 1993-1-8): the chord prestress from the forces as the load table holds
// them and the chord factor k_p of a tube with the digits that bring back
// every resistance that takes it; the chord's plastic resistances in the gap
// of a DK joint, their 0.9 of a high-strength chord, and the overlap ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "recomputed_lines_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace recomputed_lines {

namespace {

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

// A chord in tension keeps k_p = 1 only where its moment leaves σ_p,Ed in
// tension: the stress of the section beside the braces counts, N_p with
// the larger end moment, as the reference of the data file works it.
// CHS 219.1 × 8 S355 (A0 = π/4·(219.1² - 203.1²) = 5305.52 mm², W_el,0 =
// π/32·(219.1⁴ - 203.1⁴)/219.1 = 270 162.7 mm³), a brace 88.9 × 5 at 90°
// (N_p = N0), N0 = +248 kN, M0 = 25 kNm at both ends, N1 = -100 kN:
// σ_p,Ed = -248 000/5305.52 + 25·10⁶/270 162.7 = -46.74 + 92.54 = 45.79
// N/mm², n_p = 45.79/355 = 0.1290, k_p = 1 - 0.3·0.1290·1.1290 = 0.9563
// (0.956310 of the unrounded n_p 0.128995; with the digits the lines that
// take it need).
TEST_F(RecomputedLines, AChordInTensionTakesKpBelowOneWhereItsMomentCompressesItsFace) {
  Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Tube_355(219.1, 8), 1);
  Brace(0, Tube_355(88.9, 5), 90);
  Loads(0, 248e3, -100e3);
  joint_.loads[0].M0l = joint_.loads[0].M0r = 25e6;
  const std::string printed = Detailed_Proof();
  const std::string kp = "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") +
                         ") = 1-0.3" + kDot + "0.1290" + kDot + "(1+0.1290) = 0.9563";
  EXPECT_TRUE(Has_Lines(printed, kp + "  mit  n" + Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") +
                               ") = 45.79/(355.0/1.00) = 0.1290,  \xCC" + Sub("p,Ed") + " = -N" + Sub("p,Ed") +
                               "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") + " = 45.79 N/mm\xFD\n"))
      << printed;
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

}  // namespace recomputed_lines

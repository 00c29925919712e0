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
//   k_p = 1 - 0.3·0.1281·1.1281 = 0.95665: 0.957; from 45.47: 0.12808,
//   0.1281.
//
// KT joint on a CHS 168.3 × 10 S235 chord: braces 1 and 2 88.9 × 5 at
// 45° with a gap of 120 mm, brace 3 60.3 × 4 at 80° leaning as brace 1;
// N1 = +100, N2 = -100, N3 = -80 kN, exchanged as well.  D = 100·0.707107
// + 100·0.707107 - 80·0.173648 = 141.421 - 13.892 = 127.530 kN, N0,l =
// -600 kN governs, N_p = -600 + 127.530 = -472.470 kN (the exchange mirrors
// the joint, brace 3 with it: before, brace 3 kept its lean in the mirror,
// N_p = -600 + 141.421 + 13.892 = -444.687 kN and k_p = 0.842).  From the
// printed numbers: -600 + (70.71 + 70.71 - 13.888) = -472.468, -472.5 kN.
//   σ_p = 472470/4973.141 = 95.004 N/mm², n_p = 95.004/235 = 0.40427,
//   k_p = 1 - 0.3·0.4043·1.4043 = 0.82967: 0.830; from 95.00: 0.40426,
//   0.4043.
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
                                     Kp_Line("0.1281", "0.957", "45.47", "355.0")))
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
  EXPECT_TRUE(Has_Lines(printed, kPrestress + "+(" + Component("1") + "-" + Component("2") + "+" + Component("3") +
                                     ") = -600.00+(100.00" + kDot + "0.7071-(-100.00)" + kDot + "0.7071+(-80.00)" +
                                     kDot + "0.1736) = -472.5" + kArrowLine +
                                     Kp_Line("0.4043", "0.830", "95.00", "235.0")))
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
TEST_F(RecomputedLines, EachBraceOfADkJointAgainstItsXJointResistancePrintsItsOwnBeta) {
  Start(JOINT_DK, MEMBER_CHS, 2, MEMBER_CHS, Computed(Tube(168.3, 8)), 1);
  Brace(0, Computed(Tube(114.3, 5)), 45);
  Brace(1, Computed(Tube(88.9, 5)), 60);
  Loads(0, -200e3, -120e3, -50e3);
  const std::string printed = Detailed_Proof();
  const std::string beta = "Beiwert \xBB = d";
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" + beta + Sub("1") + "/d" + Sub("0") + " = 0.679\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 2:\n" + beta + Sub("2") + "/d" + Sub("0") + " = 0.528\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("2,Rd") + " = (k" + Sub("p") + kDot + "f" + Sub("y0") + kDot +
                                     "t" + Sub("0") + "\xFD)/sin(" + kTheta + Sub("2") + ")" + kDot + "5.2/(1-0.81" +
                                     kDot + "\xBB) / \xC0" + Sub("M5") + " = 153.48 kN\n"))
      << printed;
}

// The chord factor k_p and the utilisation of a T joint: the stress and
// the ratio with the digits the next number needs.  CHS 168.3 × 10 S355
// (A0 = 4973.141 mm²), brace 88.9 × 5 S355 at 90° (cos θ1 = 0, N_p = N0).
//   N0 = -351 kN: σ_p = 351000/4973.141 = 70.5791, n_p = 0.198814,
//     k_p = 1 - 0.3·0.198814·1.198814 = 0.928498: 0.928.  With four
//     decimals 1 - 0.3·0.1988·1.1988 = 0.928504 came out at 0.929; with
//     0.19881: 0.9284995, 0.928.  And 70.58/355 = 0.198817 gives 0.19882:
//     the stress takes 70.579 (0.198814).
//   N0 = -162 kN: σ_p = 32.57499, n_p = 0.0917606: 0.0918; 32.57/355 =
//     0.091746 came out at 0.0917, 32.575/355 = 0.0917606.
//   N0 = -300 kN: σ_p = 60.3241, n_p = 0.169927: 0.1699, k_p = 1 -
//     0.3·0.1699·1.1699 = 0.940370: 0.940; 60.32/355 = 0.169915: 0.1699,
//     no digit more.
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
  EXPECT_TRUE(Has_Lines(printed, Kp_Line("0.19881", "0.928", "70.579", "355.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, Kp_Line("0.0918", "0.970", "32.575", "355.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, Kp_Line("0.1699", "0.940", "60.32", "355.0"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, Brace1_Utilisation("256.00", "367.553") + " = 0.696  <  1  " + kOk + "\n"))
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

}  // namespace

// The chord stress function of CIDECT, Q_f = (1-|n|)^C1, prints |n| and
// C1 with the digits that make Q_f come out as printed; C1 formed of β
// prints as β, printed with the digits that line needs, makes it come out.
//
// RHS K joint, chord 200 × 150 × 8 S355 (A0 = 200·150 - 184·134 = 5344
// mm², γ = 150/16 = 9.375), braces 80 × 80 × 5 at 45° and 85 × 85 × 4 at
// 60°, g = 50, N0 = -700 kN: β = (80 + 80 + 85 + 85)/600 = 0.55, C1 =
// max(0.5 - 0.275, 0.1) = 0.225, n = -700000/(5344·355) = -0.368980,
// Q_f = 0.631020^0.225 = 0.901591: 0.902.  Once printed "C1 = ... = 0.22",
// from which 0.631^0.22 = 0.90366 gives 0.904; with 0.23, 0.89951; with
// 0.225: 0.631^0.225 = 0.901585, 0.902.  Q_u = 14·0.55·9.375^0.3 = 15.069.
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
  EXPECT_TRUE(Has_Lines(printed, "mit Q" + Sub("u") + " = 14" + kDot + "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = 15.069" +
                                     Qf_Tail("C1", "0.3690", "0.225", "0.902",
                                             "max(0.5-0.5" + kDot + "\xBB, 0.1)")))
      << printed;
}

// CHS T joints, chord 193.7 × 10 S355 (A0 = π/4·(193.7² - 173.7²) =
// 5771.106 mm², γ = 9.685), N0 = -900 kN: n = -900000/(5771.106·355) =
// -0.439294, 1 - |n| = 0.560706; C1 = 0.45 - 0.25 β.
//   Brace 114.3: β = 0.590088, C1 = 0.302478, Q_f = 0.560706^0.302478 =
//     0.839456: 0.839.  From 0.561^0.30 = 0.84079 (0.841), 0.5607^0.302 =
//     0.83969 (0.840), 0.56071^0.3025 = 0.83945: 0.839.  Once printed
//     "C1 = ... = 0.30".  From β as printed, 0.45 - 0.25·0.590 = 0.3025.
//     Q_u = 2.6·(1 + 6.8·0.348204)·1.574780 = 13.789.
//   Brace 139.7: β = 0.721218, C1 = 0.269695, Q_f = 0.560706^0.269695 =
//     0.855530: 0.856.  From 0.561^0.27 = 0.85550 (0.855), 0.5607^0.270 =
//     0.85538 (0.855), 0.56071^0.2697 = 0.85553: 0.856.  From β as 0.721,
//     0.45 - 0.18025 = 0.26975 would print 0.2698: β prints 0.7212, 0.45 -
//     0.1803 = 0.2697.  Q_u = 2.6·(1 + 6.8·0.520156)·1.574780 = 18.577.
TEST_F(RecomputedLines, TheChordStressFunctionOfATubePrintsTheDigitsOfNC1AndBetaItsLineNeeds) {
  const struct {
    double d1;
    std::string beta, Qu, n, C1, Qf;
  } cases[] = {
      {114.3, "0.590", "13.789", "0.43929", "0.3025", "0.839"},
      {139.7, "0.7212", "18.577", "0.43929", "0.2697", "0.856"},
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

// A chord in tension under a moment prints the ratio of the face the
// moment compresses beside its own, and the stress function of the face
// that governs.
//
// CHS X joint, chord 219.1 × 8 S355 (A0 = 5305.522 mm², W_pl,0 =
// 356676.35 mm³: N_pl,0 = 1883.46 kN, M_pl,0 = 126.62 kNm), brace 114.3 ×
// 6.3 S355 at 45°, N0 = +50 kN, M0 = 100 kNm, N1 = -190 kN:
//   50.00/1883.46 + 100.00/126.62 = 0.026547 + 0.789765 = 0.816312: 0.816
//   50.00/1883.46 - 100.00/126.62 = -0.763218: -0.763
//   β = 0.522, C1 = 0.45 - 0.25·0.522 = 0.3195: 0.32; the compressed face
//   (1 - 0.763)^0.32 = 0.237^0.32 = 0.63086: 0.631 (exactly 0.236783^0.319580
//   = 0.631037) against the stretched face's 0.183689^0.20 = 0.712552
//   Q_u = 2.6·1.521680/0.634824·13.69375^0.15 = 9.228
//   N1,Rd = 9.228293·0.631037·355·64/sin 45° = 187.11 kN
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
                                     Qf_Tail("C\xCE\\1", "0.763", "0.32", "0.631", "0.45-0.25" + kDot + "\xBB")))
      << printed;
}

}  // namespace recomputed_lines_test

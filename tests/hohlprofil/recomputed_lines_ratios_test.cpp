// Formula lines of the joint's ratios that a checker recomputes by hand: β,
// η and γ of tube and box chords, of plates, I-sections and box braces,
// printed with the digits that bring back every line that takes them, and
// each brace's own β where its check takes it alone (a DK joint's braces
// against their X joints, a box K joint checked as T joints, brace 3 of a
// KT joint checked as a T joint, each plane of a spatial X joint), and the
// K joint's β of a DK joint whose braces pull and push.
#include <gtest/gtest.h>

#include <string>

#include "recomputed_lines_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace recomputed_lines {

// A DK joint whose braces are both in compression checks each brace as
// the X joint it forms with its mirror, with the brace's own β, and
// prints it under the brace: the data check prints the joint's mean
// (d1 + d2)/(2·d0) = (114.3 + 88.9)/336.6 = 0.604, which no formula takes.
// Chord 168.3 × 8 S235 (A0 = π·8·160.3 = 4028.778 mm²), brace 1 114.3 × 5
// at 45°, brace 2 88.9 × 5 at 60°, N1 = -120, N2 = -50 kN, the chord in
// equilibrium with the four braces, D = 2·(-120·0.707107 + 50·0.5) =
// -119.706 kN: N0,r = -200 kN, N0,l = -200 - D = -80.294 kN:
//   β1 = 114.3/168.3 = 0.67914, β2 = 88.9/168.3 = 0.52822;
//   N_p = N0,r - D = -80.294 kN, the left end's,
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
  const double D = 2 * (-120e3 * std::cos(M_PI / 4) + 50e3 * 0.5);
  Chord_Ends(0, -200e3 - D, -200e3);
  const std::string printed = Detailed_Proof();
  const std::string beta = "Beiwert \xBB = d";
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" + beta + Sub("1") + "/d" + Sub("0") + " = 0.67914\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 2:\n" + beta + Sub("2") + "/d" + Sub("0") + " = 0.5282\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("2,Rd") + " = (k" + Sub("p") + kDot + "f" + Sub("y0") + kDot +
                                     "t" + Sub("0") + "\xFD)/sin(" + kTheta + Sub("2") + ")" + kDot + "5.2/(1-0.81" +
                                     kDot + "\xBB) / \xC0" + Sub("M5") + " = 153.48 kN\n"))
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
    Balanced_Loads(0, -400e3, -150e3, 150e3, -50e3);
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
  Balanced_Loads(0, -800e3, -150e3, 150e3);
  printed = Detailed_Proof();
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = 11.3636\n")) << printed;
  EXPECT_TRUE(Has_Lines(printed, kBrace1Resistance + "8.9" + kDot + "\xC0\xCE/1/2\xCEr" + kDot + kn + "/sin\xB0" +
                                     Sub("1") + kDot + "\xBB / \xC0" + Sub("M5") + " = 583.21 kN\n"))
      << printed;
}

// A square chord's joints by the CIDECT formulas: the chord face's "mit"
// line prints the formula of Q_u as the general family of box chords does,
// and β, η and γ print with the digits that bring Q_u back.  S355, γM5 = 1.
//   K gap joint, chord 150 × 150 × 8.8 (γ = 150/17.6 = 8.522727), braces
//     80 × 80 × 5 at 45° with a gap of 40 mm, β = 320/600 = 0.533333:
//     Q_u = 14·β·γ^0.3 = 14.200392, printed 14.2004 (the resistance needs
//     it).  From β = 0.533333 and γ = 8.5227: 14.200370 (14.2004); γ =
//     8.523 gives 14.200520 (14.2005), β = 0.53333 14.200290 (14.2003),
//     β = 0.533 14.191503.  N0 = +400 kN: n = 400/1764.44 = 0.2267, C1 =
//     0.1, Q_f = 0.7733^0.1 = 0.97462; N1,Rd = 14.2004·0.97462·355·8.8²/
//     sin 45° = 538.077 kN: 538.08.  Under N0 = -400 kN C1 = 0.5 - 0.5·β
//     takes β (0.5333333): 14.200378 (14.2004).
//   X joint, chord 150 × 150 × 8, brace 100 × 100 × 5 at 60°: β = η =
//     0.666667, Q_u = 2·η/((1-β)·sin 60°) + 4/(1-β)^1/2 = 4.618802 +
//     6.928203 = 11.547005: 11.547.  From β = 0.66667 and η = 0.6667:
//     11.547317 (11.547); η = 0.667 gives 11.549396 (11.549), β = η =
//     0.667 11.557407.  N0 = +400 kN: Q_f = (1-0.248)^0.1 = 0.9719,
//     N1,Rd = 11.547·0.9719·355·64/sin 60° = 294.42 kN.  Under N0 = -400
//     kN C1 = 0.6 - 0.5·β takes β (0.6666667): with η = 0.6667 11.547237
//     (11.547), with 0.667 11.549316 (11.549).
//   K joint whose gap of 120 mm is too wide, verified as T joints: chord
//     150 × 150 × 6.3 (N_pl,0 = (150² - 137.4²)·355 = 1285.54 kN), braces
//     80 × 80 × 5 at 45°, each brace's own β = η = 80/150 = 0.533333 under
//     it: Q_u = 2·η/((1-β)·sin 45°) + 4/(1-β)^1/2 = 9.087889: 9.088.  From
//     β = 0.53333 and η = 0.5333: 9.087643 (9.088); β = 0.533 gives
//     9.083491, β = η = 0.533 9.081472.  N0 = +400 kN: Q_f = (1-0.311)^0.1
//     = 0.9634, N1,Rd = 9.088·0.9634·355·6.3²/sin 45° = 174.461 kN.  Once
//     β printed 0.533 and no η.
TEST_F(RecomputedLines, TheCidectQuOfASquareChordPrintsItsFormulaAndRecomputesFromItsRatios) {
  const std::string K_beta = "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") +
                             ")/(4" + kDot + "b" + Sub("0") + ") = ";
  const std::string gamma = "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = ";
  const std::string X_beta = "Beiwert \xBB = b" + Sub("1") + "/b" + Sub("0") + " = ";
  const std::string X_eta = "Beiwert \xC1 = h" + Sub("1") + "/b" + Sub("0") + " = ";
  const std::string K_Qu = "mit Q" + Sub("u") + " = 14" + kDot + "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = ";
  const std::string X_Qu = "mit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot + "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = ";
  const std::string resistance = kBrace1Resistance + "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") +
                                 kDot + "t" + Sub("0") + "\xFD/sin\xB0" + Sub("1") + " / \xC0" + Sub("M5");
  const struct {
    const char* what;
    int type;
    double t0, gap, N0;
    std::string first, second, Qu, resistance;
  } cases[] = {
      {"K, chord in tension", JOINT_KN, 8.8, 40, 400e3, K_beta + "0.533333\n", gamma + "8.5227\n",
       K_Qu + "14.2004,  Q", " = 538.08 kN\n"},
      {"K, chord in compression", JOINT_KN, 8.8, 40, -400e3, K_beta + "0.5333333\n", gamma + "8.5227\n",
       K_Qu + "14.2004,  Q", ""},
      {"X, chord in tension", JOINT_X, 8, 0, 400e3, X_beta + "0.66667\n", X_eta + "0.6667\n", X_Qu + "11.547,  Q",
       " = 294.42 kN\n"},
      {"X, chord in compression", JOINT_X, 8, 0, -400e3, X_beta + "0.6666667\n", X_eta + "0.6667\n",
       X_Qu + "11.547,  Q", ""},
      {"K as T joints", JOINT_KN, 6.3, 120, 400e3, X_beta + "0.53333\n" + X_eta + "0.5333\n",
       "Beiwert \xBB = b" + Sub("2") + "/b" + Sub("0") + " = 0.53333\nBeiwert \xC1 = h" + Sub("2") + "/b" + Sub("0") +
           " = 0.5333\n",
       X_Qu + "9.088,  Q", " = 174.46 kN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    if (c.type == JOINT_KN) {
      Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(150, 150, c.t0, GRADE_S355)), 1);
      Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, c.gap);
      Balanced_Loads(0, c.N0, -150e3, 150e3);
    } else {
      Start(JOINT_X, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(150, 150, c.t0, GRADE_S355)), 1);
      Brace(0, Computed(Box(100, 100, 5, GRADE_S355)), 60);
      Loads(0, c.N0, -150e3);
    }
    joint_.useCidect = 1;
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, c.first)) << printed;
    EXPECT_TRUE(Has_Lines(printed, c.second)) << printed;
    EXPECT_NE(printed.find(c.Qu), std::string::npos) << printed;
    if (!c.resistance.empty()) {
      EXPECT_TRUE(Has_Lines(printed, resistance + c.resistance)) << printed;
    }
  }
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
  Balanced_Loads(0, -400e3, -150e3, 150e3);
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

// Brace 3 of a KT joint on a square chord, the rest of its force that the
// sign groups leave unbalanced verified as a T joint by Table 7.10 or by
// CIDECT (braces 1 and 3 push 106.07 + 50 kN across the chord, brace 2
// pulls 106.07 kN), prints its own β (and η where its Q_u takes it) before
// its face lines: the proof's β is the KT joint's mean of all
// three braces, (80+80+70)·2/(6·150) = 0.511111, which none of them takes.
// Chord 150 × 150 × 6.3 S355 (A0 = 150² - 137.4² = 3621.24 mm², f_y0·t0²
// = 355·6.3² = 14.08995 kN, N_pl,0 = 1285.54 kN), braces 1 and 2 80 × 80
// × 5 at 45°, g = 120 mm, brace 3 70 × 70 × 4 at 90°, N0 = -400 kN, N3 =
// -50 kN: β3 = η3 = 70/150 = 0.466667.
//   EN: σ0 = 110.4594, n = 0.311153, k_n = 1.3 - 0.4·0.311153/0.466667 =
//     1.033 → 1; N3,Rd = 14.08995/(1-β)·(2β + 4·(1-β)^1/2) = 14.08995/
//     0.533333·(0.933333 + 2.921187) = 101.8312 kN: 101.83.  From β =
//     0.467 it is 101.8884 (101.89), from 0.4667 101.8370 (101.84), from
//     0.46667 101.8318: β prints 0.46667.
//   CIDECT: n = -400/1285.54 = -0.311153, C1 = 0.6 - 0.5·β = 0.366667,
//     Q_f = 0.688847^0.366667 = 0.872258; Q_u = 2η/((1-β)·sin 90°) +
//     4/(1-β)^1/2 = 1.75 + 5.477226 = 7.227226: 7.227; N3,Rd = 7.227226·
//     0.872258·14.08995 = 88.823 kN (7.227·0.87226·14.08995 = 88.821):
//     88.82.  From β = η = 0.467 Q_u = 7.231283 (7.231), from β = 0.46667
//     and η = 0.467 7.228504 (7.229), from 0.46667 and 0.4667 7.227379;
//     but C1 = 0.6 - 0.5·0.46667 = 0.366665 lies on a rounding tie of its
//     five decimals, so β prints 0.466667 (C1 = 0.3666665: 0.36667).
TEST_F(RecomputedLines, Brace3OfAKtJointOnASquareChordPrintsItsOwnBetaBeforeItsFaceLines) {
  const std::string beta = "Beiwert \xBB = b" + Sub("3") + "/b" + Sub("0") + " = 0.46667\n";
  const std::string resistance = "Tragf\x84higkeit: N" + Sub("3,Rd") + " = ";
  const struct {
    const char* what;
    int cidect;
    std::string ratios, face;
  } cases[] = {
      {"EN 1993-1-8", 0, beta, resistance + Face_EN_Lines("3", "\xBB", "101.83")},
      {"CIDECT", 1,
       "Beiwert \xBB = b" + Sub("3") + "/b" + Sub("0") + " = 0.466667\nBeiwert \xC1 = h" + Sub("3") + "/b" + Sub("0") +
           " = 0.4667\n",
       resistance + Face_Cidect_Lines("3", "88.82", "7.227") +
           Qf_Tail("C1", "0.311153", "0.36667", "0.87226", "0.6-0.5" + kDot + "\xBB")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string brace_3 = Brace_3_Run(Prove_KT_Joint(c.cidect, Computed(Box(150, 150, 6.3, GRADE_S355)),
                                                           Computed(Box(80, 80, 5, GRADE_S355)),
                                                           Computed(Box(70, 70, 4, GRADE_S355))));
    Expect_Ratios_Before_Face(brace_3, c.ratios, c.face);
  }
}

// Brace 3 of a KT joint on a box chord that is not square, the rest of its
// force verified as a T joint by Table 7.11 or by CIDECT, prints its own β
// and η before its face lines, k_n (the joint's, printed before the brace) once: the
// proof's β is the KT joint's mean of all three braces, and no η of
// brace 3 is printed before.  Chord 180 × 140 × 6.3 S355 (b0 = 140, A0 =
// 180·140 - 167.4·127.4 = 3873.24 mm², N_pl,0 = 1375.00 kN, f_y0·t0² =
// 355·6.3² = 14.08995 kN), braces 1 and 2 80 × 80 × 5 at 45°, g = 120 mm,
// brace 3 80 (in the plane) × 60 × 4 at 90°, N0 = -400 kN, N3 = -50 kN:
// β3 = 60/140 = 0.428571, η3 = 80/140 = 0.571429.
//   EN: k_n = 1.3 - 0.4·0.290909/0.428571 = 1.028 → 1; N3,Rd = 14.08995/
//     (1-β)·(2η + 4·(1-β)^1/2) = 14.08995/0.571429·(1.142857 + 3.023716)
//     = 102.7369 kN: 102.74.  From β = 0.429 and η = 0.571 it is 102.7649
//     (102.76); from 0.4286 and 0.5714 102.7388.
//   CIDECT: n = -400/1375.00 = -0.290909, C1 = 0.6 - 0.5·β = 0.385714,
//     Q_f = 0.709091^0.385714 = 0.875817; Q_u = 2η/((1-β)·sin 90°) +
//     4/(1-β)^1/2 = 2 + 5.291503 = 7.291503: 7.292; N3,Rd = 7.291503·
//     0.875817·14.08995 = 89.979 kN (7.292·0.8758·14.08995 = 89.983):
//     89.98.  From β = 0.429 and η = 0.571 Q_u = 7.293488 (7.293) and C1
//     = 0.3855; from 0.4286 and 0.5714 7.291635 and 0.3857.
TEST_F(RecomputedLines, Brace3OfAKtJointOnABoxChordPrintsItsOwnBetaAndEtaBeforeItsFaceLines) {
  const std::string beta = "Beiwert \xBB = b" + Sub("3") + "/b" + Sub("0") + " = 0.4286\n";
  const std::string ratios = beta + "Beiwert \xC1 = h" + Sub("3") + "/b" + Sub("0") + " = 0.5714\n";
  const std::string resistance = "Tragf\x84higkeit f\x81r \xBB \xF3 0.85: N" + Sub("3,Rd") + " = ";
  const struct {
    const char* what;
    int cidect;
    std::string face;
  } cases[] = {
      {"EN 1993-1-8", 0, resistance + Face_EN_Lines("3", "\xC1", "102.74")},
      {"CIDECT", 1,
       resistance + Face_Cidect_Lines("3", "89.98", "7.292") +
           Qf_Tail("C1", "0.29091", "0.3857", "0.8758", "0.6-0.5" + kDot + "\xBB")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string brace_3 = Brace_3_Run(Prove_KT_Joint(c.cidect, Computed(Box(180, 140, 6.3, GRADE_S355)),
                                                           Computed(Box(80, 80, 5, GRADE_S355)),
                                                           Computed(Box(80, 60, 4, GRADE_S355))));
    Expect_Ratios_Before_Face(brace_3, "\xCE_Strebe 3:\n" + ratios, c.face);
    EXPECT_EQ(brace_3.find("Beiwert k" + Sub("n"), brace_3.find(beta)), std::string::npos) << brace_3;
  }
}

// The KT joint's β, the mean of all three braces, prints with the digits
// of the lines that take it, and brace 3's own C1 line (CIDECT, chord
// compressed) counts for brace 3's own β only.  Chord 160 × 120 × 6.3
// S355 (A0 = 160·120 - 147.4·107.4 = 3369.24 mm², N_pl,0 = 1196.08 kN,
// γ = 120/12.6 = 9.52381), braces 1 and 2 60 × 60 × 5 at 45°, g = 120
// mm, brace 3 80 (in the plane) × 50 × 5 at 90°, N0 = -400 kN: n =
// -0.334426.
//   The joint: β = (60+60+50+60+60+80)/(6·120) = 0.5138889.  Its K face's
//     C1 = max(0.5-0.5·β, 0.1) = 0.2430556 prints 0.24306: from β = 0.51389
//     it would be 0.243055, on the tie, from 0.513889 0.2430555; its Q_u =
//     14·β·γ^0.3 = 14.14622 (14.146).  β prints 0.513889.  Brace 3's C1
//     taken at the joint's β, 0.6 - 0.5·0.513889 = 0.3430555, lies on the
//     tie of its six decimals and once asked the joint's β for a seventh.
//   Brace 3: β3 = 50/120 = 0.4166667, η3 = 80/120 = 0.666667; C1 = 0.6 -
//     0.5·β3 = 0.3916667: 0.391667 (from β3 = 0.416667 0.3916665, on the
//     tie: β3 prints 0.4166667); Q_f = 0.665574^0.3916667 = 0.852613; Q_u
//     = 2η/(1-β) + 4/(1-β)^1/2 = 2.285714 + 5.237229 = 7.522944: 7.523;
//     N3,Rd = 7.522944·0.852613·14.08995 = 90.375 kN: 90.38.  From η3 =
//     0.667 Q_u would be 7.524086 (7.524), from 0.6667 7.523058.
TEST_F(RecomputedLines, TheKtJointsBetaTakesTheDigitsOfItsOwnLinesAndBrace3sC1ThoseOfBrace3sBeta) {
  const std::string printed = Prove_KT_Joint(true, Computed(Box(160, 120, 6.3, GRADE_S355)),
                                             Computed(Box(60, 60, 5, GRADE_S355)), Computed(Box(80, 50, 5, GRADE_S355)));
  EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+b" + Sub("3") + "+h" + Sub("1") +
                                     "+h" + Sub("2") + "+h" + Sub("3") + ")/(6" + kDot + "b" + Sub("0") + ") = 0.513889\n"))
      << printed;
  const std::string brace_3 = Brace_3_Run(printed);
  EXPECT_TRUE(Has_Lines(brace_3, "Beiwert \xBB = b" + Sub("3") + "/b" + Sub("0") + " = 0.4166667\nBeiwert \xC1 = h" +
                                     Sub("3") + "/b" + Sub("0") + " = 0.6667\n"))
      << brace_3;
  EXPECT_TRUE(Has_Lines(brace_3, "Tragf\x84higkeit f\x81r \xBB \xF3 0.85: N" + Sub("3,Rd") + " = " +
                                     Face_Cidect_Lines("3", "90.38", "7.523") +
                                     Qf_Tail("C1", "0.3344257", "0.391667", "0.852613", "0.6-0.5" + kDot + "\xBB")))
      << brace_3;
}

// Each plane of a spatial X joint on a box chord, verified as a plane X
// joint of its own brace by Table 7.11 or by CIDECT, prints its brace's own
// β and η under its heading with the digits its face lines need: the proof
// printed the mean (b1+b2)/(2·b0) = 0.500 and η = h1/b0 = 0.571, which
// neither plane's lines recompute from.  Chord 180 × 140 × 6.3 S355 (b0 =
// 140, A0 = 3873.24 mm², N_pl,0 = 1375.00 kN, f_y0·t0² = 14.08995 kN),
// brace 1 80 × 80 × 5, brace 2 80 (in the plane) × 60 × 4, both at 90°,
// N0 = -400 kN: β1 = η1 = η2 = 80/140 = 0.571429, β2 = 60/140 = 0.428571.
//   EN (k_n = 1): N1,Rd = 14.08995/(1-β1)·(2η1 + 4·(1-β1)^1/2) = 14.08995/
//     0.428571·(1.142857 + 2.618615) = 123.6625 kN: 123.66 (from 0.571 and
//     0.571 123.554, from 0.5714 and 0.5714 123.655).
//   Brace 2 stands on the chord's other face, b0 = 180, h0 = 140 (γ =
//   180/12.6 = 14.286): β2 = 60/180 = 0.333333, η2 = 80/180 = 0.444444.
//   EN: n = 400/(3873.24·0.355) = 0.290909, k_n = 1.3 - 0.4·0.290909/
//     0.333333 = 0.950909 (from the printed 0.29091 and 0.3333 0.950873:
//     0.9509); N2,Rd = 0.950909·14.08995/0.666667·(0.888889 + 4·0.816497)
//     = 83.502 kN: 83.50 (from 0.9509, 0.3333 and 0.4444 83.497).  (Before,
//     on the face of brace 1: β2 = 0.4286, k_n = 1, 102.74 kN.)
//   CIDECT: n = -0.290909; plane 1: Q_u = 2η1/(1-β1) + 4/(1-β1)^1/2 =
//     2.666667 + 6.110101 = 8.776768: 8.777 (from 0.5714 and 0.5714
//     8.776302, from 0.57143 and 0.5714 8.776657); C1 = 0.6 - 0.5·β1 =
//     0.314286: 0.3143, Q_f = 0.709091^0.314286 = 0.897588, N1,Rd = 8.776768·
//     0.897588·14.08995 = 111.00 kN; plane 2 on the other face: Q_u =
//     0.888889/0.666667 + 4/0.816497 = 1.333333 + 4.898979 = 6.232313: 6.232
//     (from 0.4444 and 0.33333 6.23217), C1 = 0.6 - 0.5·0.333333 = 0.433333:
//     0.4333, Q_f = 0.709091^0.433333 = 0.861597: 0.8616, N2,Rd = 6.232313·
//     0.861597·14.08995 = 75.659 kN: 75.66 (before 89.98 kN).
TEST_F(RecomputedLines, EachPlaneOfASpatialXJointOnABoxChordPrintsItsOwnBetaAndEtaBeforeItsFaceLines) {
  const std::string eta = "Beiwert \xC1 = h";
  const auto ratios = [&](const std::string& n, const std::string& b, const std::string& e) {
    return "\xCE_Strebe " + n + ":\nBeiwert \xBB = b" + Sub(n) + "/b" + Sub("0") + " = " + b + "\n" + eta + Sub(n) +
           "/b" + Sub("0") + " = " + e + "\n";
  };
  const auto resistance = [](const std::string& n) {
    return "Tragf\x84higkeit f\x81r \xBB \xF3 0.85: N" + Sub(n + ",Rd") + " = ";
  };
  const struct {
    const char* what;
    int cidect;
    PlaneLines planes[2];
  } cases[] = {
      {"EN 1993-1-8", 0,
       {{ratios("1", "0.5714", "0.5714"), resistance("1") + Face_EN_Lines("1", "\xC1", "123.66")},
        {ratios("2", "0.3333", "0.4444"), resistance("2") + Face_EN_Lines("2", "\xC1", "83.50")}}},
      {"CIDECT", 1,
       {{ratios("1", "0.57143", "0.5714"), resistance("1") + Face_Cidect_Lines("1", "111.00", "8.777") +
                                              Qf_Tail("C1", "0.29091", "0.3143", "0.8976", "0.6-0.5" + kDot + "\xBB")},
        {ratios("2", "0.33333", "0.4444"), resistance("2") + Face_Cidect_Lines("2", "75.66", "6.232") +
                                              Qf_Tail("C1", "0.29091", "0.4333", "0.8616", "0.6-0.5" + kDot + "\xBB")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Expect_Planes(Prove_Spatial_X_Joint(c.cidect, Computed(Box(180, 140, 6.3, GRADE_S355)),
                                        Computed(Box(80, 80, 5, GRADE_S355)), Computed(Box(80, 60, 4, GRADE_S355))),
                  eta + Sub("1") + "/b" + Sub("0") + " = 0.571\n", c.planes);
  }
}

// Each plane of a spatial X joint on a square chord, verified as a plane X
// joint of its own brace by Table 7.10 or by CIDECT, prints its brace's own
// β (by CIDECT and η) before its chord factor and face lines with the
// digits those lines need: the proof printed the mean (b1+b2)/(2·b0) =
// (80+70)/300 = 0.500.  Chord 150 × 150 × 6.3 S355 (A0 = 3621.24 mm²,
// f_y0·t0² = 14.08995 kN, N_pl,0 = 1285.54 kN), brace 1 80 × 80 × 5, brace
// 2 70 × 70 × 4, both at 90°, N0 = -400 kN: n = 0.311153, β1 = 0.533333,
// β2 = η2 = 0.466667.
//   EN (k_n = 1): N1,Rd = 14.08995/(1-β1)·(2β1 + 4·(1-β1)^1/2) = 14.08995/
//     0.466667·(1.066667 + 2.732520) = 114.7079 kN: 114.71 (from 0.5333
//     114.7006, from 0.53333 114.7072); N2,Rd = 14.08995/0.533333·(0.933333
//     + 2.921187) = 101.8312 kN: 101.83 (from 0.4667 101.8370, from 0.46667
//     101.8318).
//   CIDECT, plane 1: Q_u = 2η1/(1-β1) + 4/(1-β1)^1/2 = 2.285714 + 5.855400
//     = 8.141114: 8.141 (from β 0.53333 and η 0.5333 8.140946; from 0.5333
//     C1 = 0.6 - 0.26665 = 0.33335 would lie on a tie of its four
//     decimals, from 0.53333 it is 0.333335: 0.3333), Q_f = 0.688847^
//     0.333333 = 0.883163, N1,Rd = 8.141114·0.883163·14.08995 = 101.306
//     kN: 101.31.
//   CIDECT, plane 2: Q_u = 2η2/(1-β2) + 4/(1-β2)^1/2 = 1.75 + 5.477226 =
//     7.227226: 7.227; C1 = 0.6 - 0.5·β2 = 0.366667 (from 0.46667 0.366665,
//     a tie of its five decimals: β prints 0.466667), Q_f = 0.688847^
//     0.366667 = 0.872258, N2,Rd = 88.823 kN: 88.82.
TEST_F(RecomputedLines, EachPlaneOfASpatialXJointOnASquareChordPrintsItsOwnBetaBeforeItsFaceLines) {
  const auto beta = [](const std::string& n, const std::string& b) {
    return "Beiwert \xBB = b" + Sub(n) + "/b" + Sub("0") + " = " + b + "\n";
  };
  const auto resistance = [](const std::string& n) { return "Tragf\x84higkeit: N" + Sub(n + ",Rd") + " = "; };
  const struct {
    const char* what;
    int cidect;
    PlaneLines planes[2];
  } cases[] = {
      {"EN 1993-1-8", 0,
       {{beta("1", "0.53333"), resistance("1") + Face_EN_Lines("1", "\xBB", "114.71")},
        {beta("2", "0.46667"), resistance("2") + Face_EN_Lines("2", "\xBB", "101.83")}}},
      {"CIDECT", 1,
       {{beta("1", "0.53333") + "Beiwert \xC1 = h" + Sub("1") + "/b" + Sub("0") + " = 0.5333\n",
         resistance("1") + Face_Cidect_Lines("1", "101.31", "8.141") +
             Qf_Tail("C1", "0.31115", "0.3333", "0.8832", "0.6-0.5" + kDot + "\xBB")},
        {beta("2", "0.466667") + "Beiwert \xC1 = h" + Sub("2") + "/b" + Sub("0") + " = 0.4667\n",
         resistance("2") + Face_Cidect_Lines("2", "88.82", "7.227") +
             Qf_Tail("C1", "0.311153", "0.36667", "0.87226", "0.6-0.5" + kDot + "\xBB")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Expect_Planes(Prove_Spatial_X_Joint(c.cidect, Computed(Box(150, 150, 6.3, GRADE_S355)),
                                        Computed(Box(80, 80, 5, GRADE_S355)), Computed(Box(70, 70, 4, GRADE_S355))),
                  "", c.planes);
  }
}

// A DK joint on a box chord whose brace 1 pushes and brace 2 pulls is
// verified by the K joint of each face, with the K joint's β: that run
// prints its own "(b1+b2+h1+h2)/(4·b0)" before γ with the digits its chord
// face lines need, as a K joint prints it; the proof printed the mean
// width of the X joints (b1+b2)/(2·b0) = 0.500, which the K lines do not
// take.  Chord 180 × 140 × 6.3 S355 (f_y0·t0² = 14.08995 kN, N_pl,0 =
// 1375.00 kN), brace 1 80 × 80 × 5, brace 2 80 (in the plane) × 60 × 4,
// both at 45°, gap 40 mm, N0 = -400 kN, N1 = -150 kN, N2 = 100 kN: β =
// (80+60+80+80)/560 = 0.535714, γ = 140/12.6 = 11.111111.
//   EN (k_n = 1): N_i,Rd = 8.9·14.08995·γ^1/2/sin 45°·β = 125.400555·
//     3.333333·0.535714/0.707107 = 316.6818 kN: 316.68.  From β = 0.5357
//     and γ = 11.1111 316.6773; from 0.536 316.85, from 0.500 295.57.
//   CIDECT (chord compressed, n = -0.290909): C1 = max(0.5 - 0.5·β, 0.1) =
//     0.232143 (from 0.53571 0.232145), Q_f = 0.709091^0.232143 =
//     0.923297, Q_u = 14·β·γ^0.3 = 14·0.535714·2.059353 = 15.44515:
//     15.445; N_i,Rd = 15.44515·0.923297·14.08995/0.707107 = 284.15 kN.
TEST_F(RecomputedLines, TheKJointOfADkJointWithBracesPullingAndPushingPrintsItsOwnBeta) {
  const std::string k_beta = "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") +
                             ")/(4" + kDot + "b" + Sub("0") + ") = ";
  const std::string gamma = "Beiwert \xC0 = b" + Sub("0") + "/(2" + kDot + "t" + Sub("0") + ") = ";
  const auto face = [](const std::string& n) {
    return "Tragf\x84higkeit: N" + Sub(n + ",Rd") + " = ";
  };
  const struct {
    const char* what;
    int cidect;
    std::string ratios, face_1, face_2;
  } cases[] = {
      {"EN 1993-1-8", 0, k_beta + "0.5357\n" + gamma + "11.1111\n",
       face("1") + "8.9" + kDot + "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD" + kDot +
           "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("1") + kDot + "\xBB / \xC0" + Sub("M5") + " = 316.68 kN\n",
       face("2") + "8.9" + kDot + "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD" + kDot +
           "\xC0\xCE/1/2\xCEr/sin\xB0" + Sub("2") + kDot + "\xBB / \xC0" + Sub("M5") + " = 316.68 kN\n"},
      {"CIDECT", 1, k_beta + "0.535714\n" + gamma + "11.111\n",
       face("1") + "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
           "\xFD/sin\xB0" + Sub("1") + " / \xC0" + Sub("M5") + " = 284.15 kN\nmit Q" + Sub("u") + " = 14" + kDot +
           "\xBB" + kDot + "\xC0\xCE/0.3\xCEr = 15.445" +
           Qf_Tail("C1", "0.2909090", "0.232143", "0.923297", "max(0.5-0.5" + kDot + "\xBB, 0.1)"),
       face("2") + "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") +
           "\xFD/sin\xB0" + Sub("2") + " / \xC0" + Sub("M5") + " = 284.15 kN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart_Box_Joint(JOINT_DK, 2, Computed(Box(180, 140, 6.3, GRADE_S355)), c.cidect);
    Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 40);
    Brace(1, Computed(Box(80, 60, 4, GRADE_S355)), 45);
    // The chord in equilibrium with the four braces, D = 2·(-150 - 100)·
    // 0.707107 = -353.553 kN: N0,r = -400 kN governs, N0,l = -46.447 kN,
    // and the sections between the braces carry -258.579 kN.
    Loads(0, -400e3, -150e3, 100e3);
    Chord_Ends(0, -400e3 + 500e3 * std::cos(M_PI / 4), -400e3);
    const std::string printed = Detailed_Proof();
    EXPECT_TRUE(Has_Lines(printed, "Beiwert \xBB = (b" + Sub("1") + "+b" + Sub("2") + ")/(2" + kDot + "b" + Sub("0") +
                                       ") = 0.500\n"))
        << printed;
    const size_t k_run = printed.find("Nachweis mit K-Knoten-Tragf\x84higkeit");
    ASSERT_NE(k_run, std::string::npos) << printed;
    const std::string run = printed.substr(k_run);
    Expect_Ratios_Before_Face(run, c.ratios, c.face_1);
    EXPECT_TRUE(Has_Lines(run, c.face_2)) << run;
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

}  // namespace recomputed_lines

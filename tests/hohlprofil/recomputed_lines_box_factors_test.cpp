// Formula lines of a box chord's factors that a checker recomputes by hand
// (EN 1993-1-8 Tables 7.10, 7.11 and 7.13): k_n and a plate's k_m with the
// digits that bring back every resistance that takes them, and the side
// walls' buckling stress and width under a brace as wide as the chord.
#include <gtest/gtest.h>

#include <string>

#include "recomputed_lines_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace recomputed_lines {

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

}  // namespace recomputed_lines

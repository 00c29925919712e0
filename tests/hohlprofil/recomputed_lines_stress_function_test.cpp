// Formula lines of the CIDECT chord stress function that a checker
// recomputes by hand: Q_f = (1-|n|)^C1 of a tube or a box chord with |n|, C1
// and β at the digits that bring Q_f back, and Q_f, Q_u and Q_ub with those
// that bring back every resistance that takes them; a chord in tension
// under a moment prints the face the moment compresses.
#include <gtest/gtest.h>

#include <string>

#include "recomputed_lines_fixture.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace recomputed_lines {

namespace {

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
  Balanced_Loads(0, -700e3, -300e3, 200e3);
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
//   0.3, Q_u = 2·η/((1-β)·sin θ) + 4/(1-β)^1/2 = 2·0.6/0.4 + 4/0.4^1/2 =
//   9.324555.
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
    EXPECT_TRUE(Has_Lines(printed, face + c.N + " kN\nmit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot +
                                       "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = 9.3246" +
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
//     8.7768·0.87248·35.5 = 271.844).  Its Q_u line takes β and η as
//     printed: β = η = 0.57143 give 8.776793 (8.7768), where β = 0.5714
//     and η = 0.571 gave 8.774386, β = η = 0.5714 8.776253.
//   150 × 120 × 6 (η = 150/210 = 0.714286): Q_u = 3.333333 + 6.110101 =
//     9.443434, N1,Rd = 292.493 kN: 292.49 (0.8725 gives 292.499, 0.87248
//     292.492; 9.4434·0.87248·35.5 = 292.491).  Its Q_u line takes β and
//     η as printed: β = 0.57143 gives 9.443456 and η = 0.71429 9.443454
//     (9.4435), β = 0.571429 9.443441 and η = 0.714286 9.443436, both
//     9.443442: 9.4434.
// Both lines (1-0.35211)^0.3143 = 0.872479: 0.87248 with C1 = 0.3143,
// which β = 0.5714 gives (0.6 - 0.2857), β = 0.57143 too (0.314285), β =
// 0.571 not (0.3145), and 0.571429 too (0.3142855).
TEST_F(RecomputedLines, TheStressFunctionOfABoxChordTakesBetaWithTheDigitsItsC1Needs) {
  const struct {
    double h1;
    std::string Qu, beta;
  } cases[] = {{120, "8.7768", "0.57143"}, {150, "9.4434", "0.571429"}};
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

}  // namespace recomputed_lines

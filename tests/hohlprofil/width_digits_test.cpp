// An effective width printed on its parameter line is taken by the
// resistance lines after it, which print only their formula and result:
// the width prints with two decimals, or with as many more as make each
// of those results recompute from it as printed.
//
// Every joint is worked by hand (EN 1993-1-8 Tables 7.10 to 7.13,
// γM5 = 1.0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace width_digits_test {

namespace {

const std::string kG = "\xC0" + Sub("M5");  // γM5
std::string Fy(const std::string& i) { return "f" + Sub("y" + i); }
std::string T(const std::string& i) { return "t" + Sub(i); }
std::string Sin(const std::string& i) { return "sin\xB0" + Sub(i); }
std::string Rd(const std::string& i) { return "Tragf\x84higkeit: N" + Sub(i + ",Rd") + " = "; }

std::string Beff_Line(const std::string& i, const std::string& chord, const std::string& width) {
  return "Parameter b" + Sub("eff") + " = 10/(b" + Sub("0") + chord + "/" + T("0") + ")" + kDot + "(" + Fy("0") +
         kDot + T("0") + ")/(" + Fy(i) + kDot + T(i) + ")" + kDot + "b" + Sub(i) + " = " + width + "\n";
}
std::string Bep_Line(const std::string& i, const std::string& width) {
  return "Parameter b" + Sub("e,p") + " = 10/(b" + Sub("0") + "/" + T("0") + ")" + kDot + "b" + Sub(i) + " = " +
         width + "\n";
}
// Brace failure of a K joint with a gap on an RHS chord.
std::string K_Brace_Failure(const std::string& i, const std::string& kN) {
  return Rd(i) + Fy(i) + kDot + T(i) + kDot + "(2" + kDot + "h" + Sub(i) + "-4" + kDot + T(i) + "+b" + Sub(i) +
         "+b" + Sub("eff") + ") / " + kG + " = " + kN + " kN\n";
}
// Brace failure of a T joint on an RHS chord, both sides' b_eff.
std::string Tx_Brace_Failure(const std::string& i, const std::string& kN) {
  return Rd(i) + Fy(i) + kDot + T(i) + kDot + "(2" + kDot + "h" + Sub(i) + "-4" + kDot + T(i) + "+2" + kDot + "b" +
         Sub("eff") + ") / " + kG + " = " + kN + " kN\n";
}
// Punching shear of a brace, with b_i (K joint) or 2·b_e,p (T joint).
std::string Punching(const std::string& i, bool k_joint, const std::string& kN) {
  return Rd(i) + Fy("0") + kDot + T("0") + "/(3\xCE/1/2\xCEr" + kDot + Sin(i) + ")" + kDot + "(2" + kDot + "h" +
         Sub(i) + "/" + Sin(i) + (k_joint ? "+b" + Sub(i) + "+b" : "+2" + kDot + "b") + Sub("e,p") + ") / " + kG +
         " = " + kN + " kN\n";
}

class WidthDigits : public ProofTest {
 protected:
  std::string Detailed() {
    joint_.print.intermediateResults = 1;
    return Detailed_Proof();
  }
  // The detailed proof of a T joint of a plate h × t of S235 across the
  // RHS chord at 90°, N1 = -50 kN.
  std::string Plate_Across(const ProfileRecord& chord, double h, double t) {
    Start(JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, Computed(chord), 1);
    ProfileRecord plate = Parametric(PROFILE_FLAT, GRADE_S235);
    plate.h = h, plate.t_w = t;
    Brace(0, Computed(plate), 90);
    joint_.geometry.plateOrientation = 1;
    Loads(0, 0, -50e3);
    return Detailed();
  }
};

}  // namespace

// RHS K joint with a gap of 50 mm, chord 200 (in the plane) × 150 × 8 (not
// square: every mode is checked), brace 1 80 × 80 × 5
// at 45°, brace 2 60 × 60 × 4 at 60°, all S355; b0/t0 = 18.75,
// β = (80 + 80 + 60 + 60)/600 = 0.4667 < 1 - 1/9.375 = 0.893: punching is
// checked.
//   b_eff,1 = 10/18.75·(355·8)/(355·5)·80 = 68.2667 mm:
//     N1,Rd = 355·5·(160 - 20 + 80 + 68.2667) = 511673.3 N = 511.67 kN;
//     from 68.27: 1775·288.27 = 511.68 kN, from 68.267: 511.674 kN.
//   b_eff,2 = 0.53333·(355·8)/(355·4)·60 = 64 > 60: b_eff = b2,
//     N2,Rd = 355·4·(120 - 16 + 60 + 60) = 318.08 kN.
//   b_e,p,1 = 10/18.75·80 = 42.6667 mm, f_y0·t0/(√3·sin 45°) = 2318.8283:
//     N1,Rd = 2318.8283·(226.2742 + 80 + 42.6667) = 809141.6 N = 809.14 kN;
//     from 42.67: 809.149 → 809.15, from 42.667: 809.142 kN.
//   b_e,p,2 = 10/18.75·60 = 32 mm exactly, f_y0·t0/(√3·sin 60°) = 1893.3333:
//     N2,Rd = 1893.3333·(138.5641 + 60 + 32) = 436534.6 N = 436.53 kN.
TEST_F(WidthDigits, TheWidthsOfAKJointPrintWithTheDigitsEachBracesResistanceNeeds) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
  Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), 45);
  Brace(1, Computed(Box(60, 60, 4, GRADE_S355)), 60);
  joint_.geometry.gap = 50;
  Loads(0, 0, -300e3, 200e3);
  const std::string printed = Detailed();
  EXPECT_TRUE(Has_Lines(printed, Beff_Line("1", "", "68.267 mm") + K_Brace_Failure("1", "511.67"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, Beff_Line("2", "", "64.00 mm > b" + Sub("2") + "  \x88  b" + Sub("eff") +
                                                       " = 60.0 mm") +
                                     K_Brace_Failure("2", "318.08")));
  EXPECT_TRUE(Has_Lines(printed, Bep_Line("1", "42.667 mm") + Punching("1", true, "809.14")));
  EXPECT_TRUE(Has_Lines(printed, Bep_Line("2", "32.00 mm") + Punching("2", true, "436.53")));
}

// T joints at 90° on RHS chords, where a resistance takes twice the width.
//   Brace failure, chord 120 × 120 × 6 S355, brace 110 × 110 × 6 S235,
//   β = 0.917 >= 0.85: b_eff = 10/20·(355·6)/(235·6)·110 = 83.0851 mm,
//     N1,Rd = 235·6·(220 - 24 + 2·83.0851) = 1410·362.1702 = 510.66 kN;
//     from 83.09: 1410·362.18 = 510.674 → 510.67, from 83.085: 510.660.
//   Punching, chord 140 × 140 × 5 S355, brace 120 × 120 × 5 S355,
//   0.85 < β = 0.857 < 1 - 1/14 = 0.929: b_e,p = 10/28·120 = 42.8571 mm,
//     N1,Rd = 355·5/√3·(240 + 2·42.8571) = 1024.7969·325.7143 = 333.79 kN;
//     from 42.86: 1024.7969·325.72 = 333.797 → 333.80, from 42.857: 333.791.
TEST_F(WidthDigits, ATJointsWidthTakenTwicePrintsWithTheDigitsItsResistanceNeeds) {
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(120, 120, 6, GRADE_S355)), 1);
  Brace(0, Computed(Box(110, 110, 6, GRADE_S235)), 90);
  Loads(0, 0, -100e3);
  std::string printed = Detailed();
  EXPECT_TRUE(Has_Lines(printed, Beff_Line("1", "", "83.085 mm") + Tx_Brace_Failure("1", "510.66"))) << printed;

  Free_Joint_Data(&joint_);
  Reset_Joint_Data(&joint_);
  Start(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, Computed(Box(140, 140, 5, GRADE_S355)), 1);
  Brace(0, Computed(Box(120, 120, 5, GRADE_S355)), 90);
  Loads(0, 0, -100e3);
  printed = Detailed();
  EXPECT_TRUE(Has_Lines(printed, Bep_Line("1", "42.857 mm") + Punching("1", false, "333.79"))) << printed;
}

// Channel chord, K joint with gap 150: welded channel 400 × 100 (web 10,
// flanges 14), braces 160 × 160 × 8 at 45°, S235.  b0* = 400 - 2·14 =
// 372 mm, b_eff = 10/37.2·(235·10)/(235·8)·160 = 53.76344 mm,
//   N_i,Rd = 235·8·(320 - 32 + 160 + 53.76344) = 1880·501.76344 = 943315.3 N
//   = 943.32 kN; from 53.76: 943.309, 53.763: 943.3144, 53.7634: 943.3152.
TEST_F(WidthDigits, AChannelChordsWidthPrintsWithTheDigitsBraceFailureNeeds) {
  Start_Channel_K_Gap(1);
  Loads(0, 0, -100e3, 100e3);
  const std::string printed = Detailed();
  for (const std::string i : {"1", "2"}) {
    EXPECT_TRUE(Has_Lines(printed, Beff_Line(i, "*", "53.7634 mm"))) << printed;
    EXPECT_TRUE(Has_Lines(printed, Rd(i) + "(" + Fy(i) + kDot + T(i) + ")" + kDot + "(2" + kDot + "h" + Sub(i) +
                                       "-4" + kDot + T(i) + "+b" + Sub(i) + "+b" + Sub("eff") + ") / " + kG +
                                       " = 943.32 kN\n"));
  }
}

// A resistance and the digits of the width its line takes come from one
// formula: a width printed with the fewest digits its resistance needs,
// where the same width would need other digits for a resistance with other
// constants (4·t_i, 2·h_i/sin θ), so that a change of either shows here.
//   T joint, chord 140 × 140 × 5 S355, brace 120 × 120 × 5 S235 at 90°,
//   β = 0.857 >= 0.85: b_eff = 10/28·(355·5)/(235·5)·120 = 64.741641 mm,
//     N1,Rd = 235·5·(240 - 20 + 2·64.741641) = 1175·349.483283 = 410642.9 N
//     = 410.64 kN; from 64.74: 1175·349.48 = 410639.0 N, 410.64.  (With
//     3·t_i, 416517.9 N and from 64.74 416514.0 N: 416.52, 416.51.)
//   K joint with gap 50, chord 200 × 150 × 8 S355, braces 70 × 70 × 4 S355
//   at 45°: b_e,p = 10/18.75·70 = 37.333333 mm, f_y0·t0/(√3·sin 45°) =
//     2318.8503: N1,Rd = 2318.8503·(197.98990 + 70 + 37.333333) = 707998.9 N
//     = 708.00 kN; from 37.33: 707991.1 N, 707.99; from 37.333: 707998.1 N,
//     708.00.  (With 3·h_i/sin θ, 937553.3 N and from 37.33 937545.6 N,
//     both 937.55.)
//   Channel chord 400 × 100 (web 10, flanges 14) S235, braces 160 × 160 ×
//   5 S235 at 45°, gap 150: b_eff = 10/37.2·(235·10)/(235·5)·160 =
//     86.021505 mm, N_i,Rd = 235·5·(320 - 20 + 160 + 86.021505) = 1175·
//     546.021505 = 641575.3 N = 641.58 kN; from 86.02: 641573.5 N, 641.57;
//     from 86.022: 641575.9 N, 641.58.  (With 3·t_i, 647450.3 N and from
//     86.02 647448.5 N, both 647.45.)
TEST_F(WidthDigits, AResistanceAndTheDigitsOfItsWidthComeFromOneFormula) {
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.h = 400, channel.t_w = 10, channel.b_fo = channel.b_fu = 100, channel.t_fo = channel.t_fu = 14;
  const struct {
    const char* what;
    int type, chord_kind;
    ProfileRecord chord, brace;
    double angle, gap;
    std::vector<std::string> lines;
  } cases[] = {
      {"T joint", JOINT_TY, MEMBER_RHS, Box(140, 140, 5, GRADE_S355), Box(120, 120, 5, GRADE_S235), 90, 0,
       {Beff_Line("1", "", "64.74 mm") + Tx_Brace_Failure("1", "410.64")}},
      {"K joint", JOINT_KN, MEMBER_RHS, Box(200, 150, 8, GRADE_S355), Box(70, 70, 4, GRADE_S355), 45, 50,
       {Bep_Line("1", "37.333 mm") + Punching("1", true, "708.00")}},
      {"channel", JOINT_KN, MEMBER_CHANNEL, channel, Box(160, 160, 5), 45, 150,
       {Beff_Line("1", "*", "86.022 mm"),
        Rd("1") + "(" + Fy("1") + kDot + T("1") + ")" + kDot + "(2" + kDot + "h" + Sub("1") + "-4" + kDot + T("1") +
            "+b" + Sub("1") + "+b" + Sub("eff") + ") / " + kG + " = 641.58 kN\n"}},
  };
  for (const auto& c : cases) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    const int braces = c.type == JOINT_KN ? 2 : 1;
    Start(c.type, MEMBER_RHS, braces, c.chord_kind, Computed(c.chord), 1);
    for (int k = 0; k < braces; ++k) Brace(k, Computed(c.brace), c.angle);
    joint_.geometry.gap = c.gap;
    Loads(0, 0, -100e3, 100e3);
    const std::string printed = Detailed();
    for (const std::string& line : c.lines) EXPECT_TRUE(Has_Lines(printed, line)) << c.what << printed;
  }
}

// RHS K joint with overlap: chord 150 × 150 × 8, overlapped brace 1
// 90 × 90 × 6 at 45°, overlapping brace 2 80 × 80 × 6 at 45°, q = 40 mm,
// all S355.  λ_ov, b_eff and b_e,ov each print with the digits that make
// N2,Rd recompute from the terms printed before it:
//   p = 80/sin 45° = 113.137085, λ_ov = 40/113.137085·100 = 35.355339 %
//   b_eff = 10/18.75·(355·8)/(355·6)·80 = 56.888889 mm
//   b_e,ov = 10/(90/6)·(355·6)/(355·6)·80 = 53.333333 mm
//   N2,Rd = 355·6·(56.888889 + 53.333333 + 2·80·35.355339/50 - 24)
//         = 2130·199.359307 = 424635.3 N = 424.64 kN
//   from λ 35.355: 2·80·35.355/50 = 113.136, 2130·199.358222 = 424.633
//     → 424.63; from 35.3553: 113.13696, 2130·199.359182 = 424.635 → 424.64
//     (λ's line: 40/113.137·100 = 35.35535 → no; 40/113.1371 = 35.35530)
//   from b_eff 56.89 (λ 35.3553): 2130·199.360293 = 424.637 → 424.64
//   from b_e,ov 53.33: 2130·199.356960 = 424.630 → 424.63; from 53.333:
//     2130·199.359960 = 424.637 → 424.64
// Brace 1 takes the efficiency, A1 = 4·6·84 = 2016 mm², A2 = 4·6·74 =
// 1776 mm²: N1,Rd = 424635.3·2016/1776 = 482018.4 N = 482.02 kN, and from
// N2,Rd as printed 424.64·2016/1776 = 482.024 → 482.02: the line needs no
// numbers of its own.
TEST_F(WidthDigits, TheTermsOfAnOverlappingBracePrintWithTheDigitsItsResistanceNeeds) {
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(150, 150, 8, GRADE_S355)), 1);
  Brace(0, Computed(Box(90, 90, 6, GRADE_S355)), 45);
  Brace(1, Computed(Box(80, 80, 6, GRADE_S355)), 45);
  joint_.geometry.gap = -40;
  joint_.geometry.overlappedBrace = 0;
  Loads(0, 0, -100e3, 100e3);
  const std::string printed = Detailed();
  const std::string lambda = "\xC5" + Sub("ov");
  EXPECT_TRUE(Has_Lines(printed, "\x9A" "berlappungsverh\x84ltnis " + lambda + " = q/p" + kDot +
                                     "100 = 35.3553%  mit  q = -g = 40.00 mm, p = h" + Sub("2") + "/sin(\xB0" +
                                     Sub("2") + ") = 113.1371 mm\n" + Beff_Line("2", "", "56.89 mm") +
                                     "Parameter b" + Sub("e,ov") + " = 10/(b" + Sub("1") + "/" + T("1") + ")" + kDot +
                                     "(" + Fy("1") + kDot + T("1") + ")/(" + Fy("2") + kDot + T("2") + ")" + kDot +
                                     "b" + Sub("2") + " = 53.333 mm\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r " + lambda + " < 50%: N" + Sub("2,Rd") + " = " + Fy("2") +
                                     kDot + T("2") + kDot + "(b" + Sub("eff") + "+b" + Sub("e,ov") + "+2" + kDot +
                                     "h" + Sub("2") + kDot + lambda + "/50-4" + kDot + T("2") + ") / " + kG +
                                     " = 424.64 kN\n"));
  EXPECT_TRUE(Has_Lines(printed, Rd("1") + "N" + Sub("2,Rd") + kDot + "(A" + Sub("1") + kDot + Fy("1") + ")/(A" +
                                     Sub("2") + kDot + Fy("2") + ") = 482.02 kN\n"));
}


// A plate 100 × 12 S235 across an RHS chord 140 × 140 × 6 S355 at 90°:
// β = 0.714, b1 = 100 <= b0 - 2·t0 = 128, so punching is checked, and the
// plate's own brace failure; b0/t0 = 23.3333, γM5 = 1.
//   b_e,p = 10/(140/6)·100 = 42.857143 mm:
//     N1,Rd = 355·6·(2·12 + 2·42.857143)/(√3·1) = 2130·109.714286/1.7320508
//           = 134921.3 N = 134.92 kN;
//     from 42.86: 2130·109.72/1.7320508 = 134928.3 → 134.93 kN,
//     from 42.857: 2130·109.714/1.7320508 = 134921.0 → 134.92 kN.
//   b_eff = 10/(140/6)·(355·6)/(235·12)·100 = 0.4285714·0.7553191·100
//         = 32.370821 mm < b1:
//     N1,Rd = 235·12·32.370821 = 91285.7 N = 91.29 kN;
//     from 32.37: 2820·32.37 = 91283.4 → 91.28 kN,
//     from 32.371: 2820·32.371 = 91286.2 → 91.29 kN.
TEST_F(WidthDigits, APlateAcrossAnRhsChordPrintsItsWidthsWithTheDigitsPunchingAndBraceFailureNeed) {
  const std::string printed = Plate_Across(Box(140, 140, 6, GRADE_S355), 100, 12);
  EXPECT_TRUE(Has_Lines(printed, Bep_Line("1", "42.857 mm") + Rd("1") + Fy("0") + kDot + T("0") + kDot + "(2" +
                                     kDot + T("1") + "+2" + kDot + "b" + Sub("e,p") + ")/(3\xCE/1/2\xCEr" + kDot +
                                     kG + ") = 134.92 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, Beff_Line("1", "", "32.371 mm") + Rd("1") + Fy("1") + kDot + T("1") + kDot + "b" +
                                     Sub("eff") + " / " + kG + " = 91.29 kN\n"));
}

// A plate 70 × 8 S235 across an RHS chord 100 × 100 × 10 S355 (b0/t0 = 10,
// β = 0.7): b_eff = 10/(100/10)·(355·10)/(235·8)·70 = 1.8882979·70
// = 132.18 mm > b1, so b_eff = b1 = 70 mm and N1,Rd = 235·8·70 = 131.60 kN.
// The line shows the formula's value and then the cap, as every width
// line does; the value of the formula is not 70.
TEST_F(WidthDigits, ACappedWidthOfAPlateShowsItsFormulasValueAndThenTheCap) {
  const std::string printed = Plate_Across(Box(100, 100, 10, GRADE_S355), 70, 8);
  EXPECT_TRUE(Has_Lines(printed, Beff_Line("1", "", "132.18 mm > b" + Sub("1") + "  \x88  b" + Sub("eff") +
                                                        " = 70.0 mm") +
                                     Rd("1") + Fy("1") + kDot + T("1") + kDot + "b" + Sub("eff") + " / " + kG +
                                     " = 131.60 kN\n"))
      << printed;
}

}  // namespace width_digits_test

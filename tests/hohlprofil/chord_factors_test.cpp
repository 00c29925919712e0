// Chord factors of EN 1993-1-8 chapter 7 with their formula lines: the
// stress ratio n, k_p of circular and k_n of rectangular chords, the chord
// utilisation U_0, the chord shear area A_v and the overlap ratio λ_ov.
// Every expected number is worked out by hand from the inputs beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "joint_fixture.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"

namespace {

class ChordFactors : public JointTest {};

// The red line of a value that cannot be determined.
std::string Not_Determinable(const std::string& what) {
  return kRedOn + what + " nicht ermittelbar" + kColourOff + "  " + kFailed + "\n";
}

// Chord of the stress ratios: A0 5000 mm², W 200000 mm³, f_y0 355, γM5 1:
//   N_pl,0,Rd = 5000·355 = 1775 kN, M_pl,0,Rd = 200000·355 = 71 kNm.
const double kA = 5000, kW = 200000, kFy = 355;

// The forces N and M of a section in the joint's plane, with its area and
// modulus, as a chord factor takes them; alive for the call it is made in.
struct Stress {
  ChordStress s;
  Stress(double N, double M, double A, double W) : s{N, M, 0.0, A, W, 0.0, false, nullptr, -1, true} {}
  operator const ChordStress*() const { return &s; }
};

}  // namespace

TEST_F(ChordFactors, StressRatioAddsTheMomentsMagnitudeInTheSenseOfTheForce) {
  struct Case {
    const char* what;
    double N0, M0;
    int level;
    double n;
    std::string printed;
  } cases[] = {
      // -710/1775 = -0.400; the numbers stand in the line at every level
      {"N only", -710e3, 0, 1, -0.4, "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr = -710.00/1775.00 = -0.400\n"},
      {"N only, detailed", -710e3, 0, 2, -0.4,
       "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr = -710.00/1775.00 = -0.400\n"},
      // a compressed chord: -0.400 - |14.2|/71 = -0.600, whichever the
      // moment's sign
      {"N and M, detailed", -710e3, 14.2e6, 2, -0.6,
       "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr - |M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = "
       "-710.00/1775.00 - 14.20/71.00 = -0.600\n"},
      {"N and negative M", -710e3, -14.2e6, 1, -0.6,
       "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr - |M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = "
       "-710.00/1775.00 - 14.20/71.00 = -0.600\n"},
      // a chord in tension: 0.400 + |-14.2|/71 = 0.600, and on the face
      // the moment compresses 0.400 - 14.2/71 = 0.200
      {"tension and M", 710e3, -14.2e6, 1, 0.6,
       "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr + |M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = "
       "710.00/1775.00 + 14.20/71.00 = 0.600\n"
       "Beiwert n = N\xCE\\0,Ed\xCEr/N\xCE\\pl,0,Rd\xCEr - |M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = "
       "710.00/1775.00 - 14.20/71.00 = 0.200  (vom Moment gedr\x81" "ckte Gurtseite)\n"},
      // no force: the moment counts as compression, -|35.5|/71 = -0.500
      {"M only, detailed", 0, 35.5e6, 2, -0.5,
       "Beiwert n = -|M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = -35.50/71.00 = -0.500\n"},
      {"nothing to print", 0.05, 0.05, 2, 0.05 / 1775e3 + 0.05 / 71e6, "Beiwert n = 0\n"},
      {"level 0", -710e3, 0, 0, -0.4, ""},
  };
  for (const Case& c : cases) {
    double n = 0;
    const std::string printed =
        Printed([&](OLIFile* f) { n = Calc_Chord_Factor_n(f, c.level, Stress(c.N0, c.M0, kA, kW), kFy, 1.0); });
    EXPECT_NEAR(n, c.n, 1e-12) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
  }
  // A moment on a chord without modulus, or no yield strength: not determinable.
  std::string printed =
      Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Chord_Factor_n(f, 1, Stress(0, 10e6, kA, 0), kFy, 1.0), -1); });
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("Beiwert n")));
  EXPECT_EQ(Calc_Chord_Factor_n(nullptr, 0, Stress(-710e3, 0, kA, kW), 0, 1.0), -1);
  // Without a moment the modulus is not needed.
  EXPECT_NEAR(Calc_Chord_Factor_n(nullptr, 0, Stress(-710e3, 0, kA, 0), kFy, 1.0), -0.4, 1e-12);
}

TEST_F(ChordFactors, TheFaceWithTheSmallerStressFunctionGovernsEachWithTheExponentOfItsSign) {
  // C1 0.20 on a face in tension, 0.40 on a compressed one.
  const struct {
    const char* what;
    double n[2];
    double n_taken, C1, Qf;
  } cases[] = {
      // stretched 0.8: 0.2^0.2 = 0.724780; compressed -0.7: 0.3^0.4 = 0.617801
      {"the compressed face", {0.8, -0.7}, -0.7, 0.40, 0.617801},
      // stretched 0.7: 0.3^0.2 = 0.786003; compressed -0.1: 0.9^0.4 = 0.958732
      {"the stretched face", {0.7, -0.1}, 0.7, 0.20, 0.786003},
      // both faces stretched, 0.6 and 0.2: 0.4^0.2 = 0.832553 and 0.8^0.2
      {"both in tension", {0.6, 0.2}, 0.6, 0.20, 0.832553},
      // one face only: (1 - 0.5)^0.4 = 0.757858
      {"one face", {-0.5, -0.5}, -0.5, 0.40, 0.757858},
  };
  for (const auto& c : cases) {
    const ChordStressFace f = Governing_Chord_Face(c.n, 0.20, 0.40);
    EXPECT_EQ(f.n, c.n_taken) << c.what;
    EXPECT_EQ(f.C1, c.C1) << c.what;
    EXPECT_NEAR(f.Qf, c.Qf, 1e-6) << c.what;
  }
  // A face whose ratio is no number leaves Q_f no number.
  const double unknown[2] = {0.5, NAN};
  EXPECT_TRUE(std::isnan(Governing_Chord_Face(unknown, 0.20, 0.40).Qf));
}

// Q_f on a rounding tie of its three decimals: a chord in tension (C1 =
// 0.1) with |n| = 1 - 0.9755^10 = 0.2196800017 has Q_f = 0.9755, halfway
// between 0.975 and 0.976.  Its line cannot bring either back: |n| as
// printed 0.220 gives 0.78^0.1 = 0.975460 (0.975), 0.2197 0.975497, and
// 0.21968 and longer 0.9755000002, on the tie within a hair.  So the line
// prints the tie's next digit, "(1-0.220)^0.10 = 0.9755" (0.975460:
// 0.9755), and the lines before it that take Q_f as printed take 0.9755,
// not 0.975 or 0.976.
TEST_F(ChordFactors, QfOnARoundingTieIsTakenAsItsLinePrintsIt) {
  const double n = -(1.0 - std::pow(0.9755, 10.0));
  const StressFunctionLine line = Format_Chord_Stress_Function(n, 0.1);
  EXPECT_STREQ(line.n.text, "0.220");
  EXPECT_STREQ(line.C1.text, "0.10");
  EXPECT_STREQ(line.Qf.text, "0.9755");
  EXPECT_EQ(Get_Printed_Stress_Function(n, 0.1, FORMULA_ANY_DECIMALS), 0.9755);
  // Off a tie it is the three decimals of the line: 0.8^0.1 = 0.977933.
  EXPECT_STREQ(Format_Chord_Stress_Function(-0.2, 0.1).Qf.text, "0.978");
  EXPECT_EQ(Get_Printed_Stress_Function(-0.2, 0.1, FORMULA_ANY_DECIMALS), 0.978);
}

TEST_F(ChordFactors, AChordInTensionUnderAMomentGivesTheRatioOfTheFaceTheMomentCompresses) {
  // n = 710/1775 ± 14.2/71 = 0.4 ± 0.2; a compressed chord or one without
  // moment has one face: *pressed is n.
  const struct {
    double N0, M0, n, pressed;
  } cases[] = {
      {710e3, 14.2e6, 0.6, 0.2},   {710e3, -14.2e6, 0.6, 0.2}, {710e3, 71e6, 1.4, -0.6},
      {-710e3, 14.2e6, -0.6, -0.6}, {0, 14.2e6, -0.2, -0.2},   {710e3, 0, 0.4, 0.4},
  };
  for (const auto& c : cases) {
    double pressed = 99;
    EXPECT_NEAR(Calc_Chord_Factor_n(nullptr, 0, Stress(c.N0, c.M0, kA, kW), kFy, 1.0, &pressed), c.n, 1e-12)
        << c.N0 << " " << c.M0;
    EXPECT_NEAR(pressed, c.pressed, 1e-12) << c.N0 << " " << c.M0;
  }
  double pressed = 99;
  EXPECT_EQ(Calc_Chord_Factor_n(nullptr, 0, Stress(710e3, 10e6, kA, 0), kFy, 1.0, &pressed), -1);
  EXPECT_EQ(pressed, -1);
}

TEST_F(ChordFactors, ChordFactorKpOfCircularChords) {
  // k_p's line carries the n_p it took and the σ_p,Ed that n_p comes from,
  // each with its numbers (n_p to four decimals).
  const std::string kp_formula = "Beiwert k\xCE\\p\xCEr = 1-0.3" + kDot + "n\xCE\\p\xCEr" + kDot + "(1+n\xCE\\p\xCEr) = 1-0.3" + kDot;
  const auto kp_line = [&](const std::string& np, const std::string& kp, const std::string& sigma,
                           const std::string& capping = "") {
    return kp_formula + np + kDot + "(1+" + np + ") = " + kp + capping + "  mit  n\xCE\\p\xCEr = \xCC\xCE\\p,Ed\xCEr/(f\xCE\\y0\xCEr/\xC0\xCE\\M5\xCEr) = " +
           sigma + "/(355.0/1.00) = " + np + ",  \xCC\xCE\\p,Ed\xCEr = -N\xCE\\p,Ed\xCEr/A\xCE\\0\xCEr+|M\xCE\\0,Ed\xCEr|/W\xCE\\el,0\xCEr = " +
           sigma + " N/mm\xFD\n";
  };
  const std::string exhausted = " \xF3 0  " + kArrow + "  " + kRedOn + "k\xCE\\p\xCEr = 0" + kColourOff;
  struct Case {
    const char* what;
    double Np, M0, gM5;
    int level;
    double kp;
    std::string printed;
  } cases[] = {
      // σ_p = 710000/5000 = 142, n_p = 142/355 = 0.4, k_p = 1 - 0.3·0.4·1.4 = 0.832
      {"compression", -710e3, 0, 1.0, 1, 0.832, kp_line("0.4000", "0.832", "142.00")},
      {"compression, detailed", -710e3, 0, 1.0, 2, 0.832, "\n" + kp_line("0.4000", "0.832", "142.00")},
      // σ_p = 120 + 10e6/200000 = 170, n_p = 0.478873, q = 0.708193, k_p = 0.787542
      {"compression and moment", -600e3, 10e6, 1.0, 1, 0.787542, kp_line("0.4789", "0.788", "170.00")},
      // EN 1993-1-8 7.2.2: σ_p is the largest compressive stress, so a
      // moment of either sign adds: again 0.787542 (the signed moment
      // would give σ_p = 70 and k_p = 0.929)
      {"compression and negative moment", -600e3, -10e6, 1.0, 0, 0.787542, ""},
      // n_p = σ_p/(f_y0/γM5) = 142·1.25/355 = 0.5, k_p = 1 - 0.3·0.75 = 0.775
      {"partial factor 1.25", -710e3, 0, 1.25, 0, 0.775, ""},
      // σ_p = -60 + 50 = -10: tension
      {"tension", 300e3, 10e6, 1.0, 1, 1.0, "Beiwert k\xCE\\p\xCEr = 1\n"},
      {"tension, silent", 300e3, 0, 1.0, 0, 1.0, ""},
      // σ_p = 500, n_p = 1.408451, q = 3.392184 > 10/3: printed 1 - 0.3q = -0.018
      {"exhausted", -2500e3, 0, 1.0, 1, 0.0, kp_line("1.4085", "-0.018", "500.00", exhausted)},
      // σ_p = 494.4, n_p = 1.392676, q = 3.332223: k_p = 0.000333 stays
      {"nearly exhausted", -2472e3, 0, 1.0, 1, 0.000333204, kp_line("1.3927", "0.000", "494.40", exhausted)},
  };
  for (const Case& c : cases) {
    double kp = 0;
    ChordPrestress p{};
    p.Np = c.Np, p.M = c.M0;
    const std::string printed = Printed([&](OLIFile* f) {
      kp = Calc_Chord_Factor_kp(f, c.level, &p, nullptr, kA, kW, kFy, c.gM5);
    });
    EXPECT_NEAR(kp, c.kp, 5e-7) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
  }
  // No partial factor under compression: not determinable.
  ChordPrestress p{};
  p.Np = -710e3;
  const std::string printed =
      Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Chord_Factor_kp(f, 0, &p, nullptr, kA, kW, kFy, 0), -1); });
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("Beiwert k\xCE\\p\xCEr")));
}

TEST_F(ChordFactors, ChordFactorKnOfRectangularChords) {
  // k_n's line carries n and β in numbers and the σ_0,Ed that n comes from.
  const std::string kn_formula = "Beiwert k\xCE\\n\xCEr = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot;
  const auto kn_line = [&](const std::string& n_beta, const std::string& kn, const std::string& sigma,
                           const std::string& capping = "") {
    const std::string n = n_beta.substr(0, n_beta.find('/'));
    return kn_formula + n_beta + " = " + kn + capping + "  mit  n = \xCC\xCE\\0,Ed\xCEr/(f\xCE\\y0\xCEr/\xC0\xCE\\M5\xCEr) = " +
           sigma + "/(355.0/1.00) = " + n + ",  \xCC\xCE\\0,Ed\xCEr = -N\xCE\\0,Ed\xCEr/A\xCE\\0\xCEr+|M\xCE\\0,Ed\xCEr|/W\xCE\\el,0\xCEr = " +
           sigma + " N/mm\xFD\n";
  };
  struct Case {
    const char* what;
    double N0, gM5, beta;
    int level;
    double kn;
    std::string printed;
  } cases[] = {
      // n = 142/355 = 0.4, k_n = 1.3 - 0.4·0.4/0.5 = 0.980
      {"beta 0.5", -710e3, 1.0, 0.5, 1, 0.98, kn_line("0.4000/0.500", "0.980", "142.00")},
      {"beta 0.5, detailed", -710e3, 1.0, 0.5, 2, 0.98, kn_line("0.4000/0.500", "0.980", "142.00")},
      // 1.3 - 0.4·0.4/0.8 = 1.1 > 1
      {"beta 0.8", -710e3, 1.0, 0.8, 1, 1.0,
       kn_line("0.4000/0.800", "1.100", "142.00", " > 1  " + kArrow + "  k\xCE\\n\xCEr = 1")},
      // n = 142·1.25/355 = 0.5: 1.3 - 0.4·0.5/0.5 = 0.9
      {"partial factor 1.25", -710e3, 1.25, 0.5, 0, 0.9, ""},
      // σ_0 = 1775000/5000 = 355, n = 1, 1.3 - 0.4/0.3 = -0.033
      {"exhausted", -1775e3, 1.0, 0.3, 1, 0.0,
       kn_line("1.0000/0.300", "-0.033", "355.00",
               " \xF3 0  " + kArrow + "  " + kRedOn + "k\xCE\\n\xCEr = 0" + kColourOff)},
      // β just below a bound prints the digits that show its side, as its
      // own line does: 1.3 - 0.4·1/0.9996 = 0.899840 (not "1.000"), 1.3 -
      // 0.4·1/0.8495 = 0.829135 (not "0.850").
      {"beta just below 1", -1775e3, 1.0, 0.9996, 1, 1.3 - 0.4 / 0.9996,
       kn_line("1.0000/0.9996", "0.900", "355.00")},
      {"beta just below 0.85", -1775e3, 1.0, 0.8495, 1, 1.3 - 0.4 / 0.8495,
       kn_line("1.0000/0.8495", "0.829", "355.00")},
      {"tension", 100e3, 1.0, 0.5, 1, 1.0, "Beiwert k\xCE\\n\xCEr = 1\n"},
      // β 0 does not matter in tension
      {"tension, beta 0", 100e3, 1.0, 0.0, 0, 1.0, ""},
  };
  for (const Case& c : cases) {
    double kn = 0;
    const std::string printed = Printed([&](OLIFile* f) {
      kn = Calc_Chord_Factor_kn(f, c.level, Stress(c.N0, 0, kA, kW), kFy, c.gM5, c.beta);
    });
    EXPECT_NEAR(kn, c.kn, 1e-12) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
  }
  // β 0 under compression would divide by zero.
  const std::string printed =
      Printed([&](OLIFile* f) { EXPECT_EQ(Calc_Chord_Factor_kn(f, 2, Stress(-710e3, 0, kA, kW), kFy, 1.0, 0), -1); });
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("Beiwert k\xCE\\n\xCEr")));
}

TEST_F(ChordFactors, ChordUtilisationWithAndWithoutExponent) {
  // N_pl,0,Rd = 1775 kN, M_pl,0,Rd = 250000·355 = 88.75 kNm;
  // (300/1775)^1.7 = 0.169014^1.7 = 0.048693, 20/88.75 = 0.225352.
  const double W = 250000;
  double U = 0;
  std::string printed = Printed([&](OLIFile* f) {
    U = Calc_Chord_Utilisation_U0(f, 2, Stress(-300e3, 20e6, kA, W), kFy, 1.0, 1.7);
  });
  EXPECT_NEAR(U, 0.274045, 1e-6);
  EXPECT_EQ(printed,
            Lines_Of("Gurtausnutzung U\xCE\\0\xCEr = (|N\xCE\\0,Ed\xCEr|/N\xCE\\pl,0,Rd\xCEr)\xCE/1.7\xCEr + "
                     "|M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = (300.00/1775.00)\xCE/1.7\xCEr + 20.00/88.75 = 0.274\n"));
  // 0.169014 + 0.225352; a tension force counts by its magnitude.
  printed = Printed([&](OLIFile* f) {
    U = Calc_Chord_Utilisation_U0(f, 1, Stress(300e3, -20e6, kA, W), kFy, 1.0, 0.0);
  });
  EXPECT_NEAR(U, 0.394366, 1e-6);
  EXPECT_EQ(printed, Lines_Of("Gurtausnutzung U\xCE\\0\xCEr = |N\xCE\\0,Ed\xCEr|/N\xCE\\pl,0,Rd\xCEr + "
                              "|M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = 300.00/1775.00 + 20.00/88.75 = 0.394\n"));
  printed = Printed([&](OLIFile* f) {
    U = Calc_Chord_Utilisation_U0(f, 0, Stress(-300e3, 20e6, kA, 0), kFy, 1.0, 1.7);
  });
  EXPECT_EQ(U, -1);
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("Gurtausnutzung U\xCE\\0\xCEr")));
}

// A chord utilisation half a thousandth above 1 shows 1.001, as its
// verdict does, on its own line and after the division by 0.9 of a chord
// above 355 N/mm².  A0 4000 mm², f_y0 250, γM5 1: N_pl,0,Rd = 1000 kN,
// N0 = -1000.5 kN: U0 = 1000.5/1000 = 1.0005.
TEST_F(ChordFactors, AChordUtilisationPrintsTheValueItsVerdictShows) {
  double U = 0;
  std::string printed = Printed([&](OLIFile* f) {
    U = Calc_Chord_Utilisation_U0(f, 1, Stress(-1000.5e3, 0, 4000, 0), 250, 1.0, 0.0);
  });
  EXPECT_NEAR(U, 1.0005, 1e-12);
  EXPECT_EQ(printed, Lines_Of("Gurtausnutzung U\xCE\\0\xCEr = |N\xCE\\0,Ed\xCEr|/N\xCE\\pl,0,Rd\xCEr + "
                              "|M\xCE\\0,Ed\xCEr|/M\xCE\\pl,0,Rd\xCEr = 1000.50/1000.00 + 0 = 1.001\n"));
  // 0.90045/0.9 = 1.0005 likewise, on the line of the 0.9 of the chord's
  // own 420 N/mm².
  JointRecord k = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  printed = Printed([&](OLIFile* f) { Print_Reduced_Chord_Utilisation(f, &k.geometry, 420, 0.90045 / 0.9); });
  EXPECT_EQ(printed, Lines_Of(Reduced_U0_Line("y0", "1.001")));
}

// The line of U0/0.9 names the yield strength that brings the 0.9: the
// chord's above S355 first, else the first brace above it by its printed
// number, the legs' of a frame corner without an index.  U 0.45/0.9 = 0.5.
TEST_F(ChordFactors, TheReducedChordUtilisationNamesTheStrengthThatReducesIt) {
  struct Case {
    const char* what;
    int type, braces;
    double fy0, fy1, fy2;
    bool exchanged;
    const char* strength;
  } cases[] = {
      {"chord above S355", JOINT_KN, 2, 420, 420, 235, false, "y0"},
      {"chord at S355, brace 2 above", JOINT_KN, 2, 355, 235, 420, false, "y2"},
      {"brace in position 2 printed as 1", JOINT_KN, 2, 355, 235, 420, true, "y1"},
      {"frame corner", JOINT_RE, 0, 460, 0, 0, false, "y"},
  };
  for (const Case& c : cases) {
    JointRecord j = Joint(c.type, MEMBER_RHS, c.braces, MEMBER_RHS);
    j.geometry.braces[0].profile.material.fy = c.fy1;
    j.geometry.braces[1].profile.material.fy = c.fy2;
    j.geometry.bracesExchanged = c.exchanged;
    const std::string printed =
        Printed([&](OLIFile* f) { Print_Reduced_Chord_Utilisation(f, &j.geometry, c.fy0, 0.45 / 0.9); });
    EXPECT_EQ(printed, Lines_Of(Reduced_U0_Line(c.strength, "0.500")))
        << c.what;
  }
}

TEST_F(ChordFactors, ChordShearAreaByChordAndBraces) {
  // RHS chord 200 × 150 × 8 (h in the plane, b across it).
  const ProfileRecord rhs = Box(200, 150, 8);
  // Rolled I chord: A 11250, b 300, t_f 14, t_w 8.5, r 27.
  ProfileRecord rolled_i = Parametric(PROFILE_H);
  rolled_i.rolled = 1, rolled_i.A = 11250, rolled_i.b_fo = rolled_i.b_fu = 300;
  rolled_i.t_fo = rolled_i.t_fu = 14, rolled_i.t_w = 8.5, rolled_i.r = 27, rolled_i.h = 300;
  // Rolled channel: A 4230, h 200, t_w 8.5, t_f 11.5, r 11.5.
  ProfileRecord channel = Parametric(PROFILE_U);
  channel.rolled = 1, channel.A = 4230, channel.h = 200, channel.t_w = 8.5;
  channel.t_fo = 11.5, channel.r = 11.5, channel.b_fo = 75;
  // Welded I with unequal flanges: top (under the braces) 200 × 15, bottom
  // 150 × 10, web 275 × 8: A = 3000 + 1500 + 2200 = 6700.
  ProfileRecord unequal_i = Parametric(PROFILE_I);
  unequal_i.A = 6700, unequal_i.h = 300, unequal_i.t_w = 8;
  unequal_i.b_fo = 200, unequal_i.t_fo = 15, unequal_i.b_fu = 150, unequal_i.t_fu = 10;
  ProfileRecord tube = Tube(168.3, 10);
  tube.A = 5000;
  const std::string Av = "Schubfl\x84" "che A\xCE\\v\xCEr = ";
  // α = [1/(1+4·g²/(3·t²))]^1/2 with its brackets closed, then with the
  // numbers of g and t.
  const auto alpha = [&](const std::string& t, const std::string& g, const std::string& t_value) {
    return ",  \xBA = [1/(1+4" + kDot + "g\xFD/(3" + kDot + "t\xCE\\" + t + "\xCEr\xFD))]\xCE/1/2\xCEr = [1/(1+4" + kDot + g +
           "\xFD/(3" + kDot + t_value + "\xFD))]\xCE/1/2\xCEr = ";
  };
  const std::string rhs_alpha = alpha("0", "20.00", "8.00");
  const std::string rhs_formula = Av + "(2" + kDot + "h\xCE\\0\xCEr+\xBA" + kDot + "b\xCE\\0\xCEr)" + kDot + "t\xCE\\0\xCEr = ";
  const std::string i_formula = Av + "A\xCE\\0\xCEr-(2-\xBA)" + kDot + "b\xCE\\0\xCEr" + kDot + "t\xCE\\f\xCEr+(t\xCE\\w\xCEr+2" +
                                kDot + "r)" + kDot + "t\xCE\\f\xCEr = ";
  const std::string i_alpha = alpha("f", "20.00", "14.00");
  struct Case {
    const char* what;
    ProfileRecord chord;
    int brace_kind, joint_type;
    double gap;
    double Av;
    std::string printed;
  } cases[] = {
      // 2·5000/π
      {"CHS chord", tube, MEMBER_CHS, JOINT_KN, 20, 3183.0989, Av + "2" + kDot + "A\xCE\\0\xCEr/\xC9 = 3183.1 mm\xFD\n"},
      // α = (1 + 4·20²/(3·8²))^-½ = (1 + 8.3333)^-½ = 0.327327; (400 + 49.099)·8;
      // α prints 0.3273, as (400 + 0.327·150)·8 = 3592.4 would not come to 3592.8
      {"RHS chord, gap", rhs, MEMBER_RHS, JOINT_KN, 20, 3592.792, rhs_formula + "3592.8 mm\xFD" + rhs_alpha + "0.3273\n"},
      // overlap: g = 0, α = 1: (400 + 150)·8
      {"RHS chord, overlap", rhs, MEMBER_RHS, JOINT_KN, -20, 4400.0,
       rhs_formula + "4400.0 mm\xFD" + alpha("0", "0.00", "8.00") + "1.000\n"},
      // a T joint has no gap: α = 1
      {"RHS chord, T joint", rhs, MEMBER_RHS, JOINT_TY, 20, 4400.0,
       rhs_formula + "4400.0 mm\xFD" + alpha("0", "0.00", "8.00") + "1.000\n"},
      // circular braces: α = 0, 2·200·8
      {"RHS chord, CHS braces", rhs, MEMBER_CHS, JOINT_KN, 20, 3200.0,
       Av + "2" + kDot + "h\xCE\\0\xCEr" + kDot + "t\xCE\\0\xCEr = 3200.0 mm\xFD\n"},
      // α = (1 + 1600/588)^-½ = 0.518400; 11250 - 1.481600·4200 + (8.5 + 54)·14;
      // α prints 0.5184 (with 0.518: 11250 - 6224.4 + 875 = 5900.6)
      {"rolled I chord", rolled_i, MEMBER_RHS, JOINT_KN, 20, 5902.28, i_formula + "5902.3 mm\xFD" + i_alpha + "0.5184\n"},
      // 11250 - 2·4200 + 875
      {"rolled I chord, CHS braces", rolled_i, MEMBER_CHS, JOINT_KN, 20, 3725.0,
       Av + "A\xCE\\0\xCEr-2" + kDot + "b\xCE\\0\xCEr" + kDot + "t\xCE\\f\xCEr+(t\xCE\\w\xCEr+2" + kDot + "r)" + kDot +
           "t\xCE\\f\xCEr = 3725.0 mm\xFD\n"},
      // Each flange as it is: A0 - (1 - α)·b_fo·t_fo - b_fu·t_fu + t_w·(t_fo +
      // t_fu)/2; α = (1 + 4·30²/(3·15²))^-½ = (1 + 5.333333)^-½ = 0.397360:
      // 6700 - 0.602640·3000 - 1500 + 8·25/2 = 2300 + 0.397360·3000 =
      // 3492.08 (the top flange taken for both gave 6700 - 1.602640·3000 +
      // 8·15 = 2012.08).  α prints 0.39736: 2300 + 0.3974·3000 = 3492.2.
      {"welded I chord, unequal flanges", unequal_i, MEMBER_RHS, JOINT_KN, 30, 3492.0791,
       Av + "A\xCE\\0\xCEr-(1-\xBA)" + kDot + "b\xCE\\fo\xCEr" + kDot + "t\xCE\\fo\xCEr-b\xCE\\fu\xCEr" + kDot +
           "t\xCE\\fu\xCEr+(t\xCE\\w\xCEr+2" + kDot + "r)" + kDot + "(t\xCE\\fo\xCEr+t\xCE\\fu\xCEr)/2 = 3492.1 mm\xFD" +
           alpha("f", "30.00", "15.00") + "0.39736\n"},
      // α = 0: 6700 - 3000 - 1500 + 100
      {"welded I chord, unequal flanges, CHS braces", unequal_i, MEMBER_CHS, JOINT_KN, 30, 2300.0,
       Av + "A\xCE\\0\xCEr-b\xCE\\fo\xCEr" + kDot + "t\xCE\\fo\xCEr-b\xCE\\fu\xCEr" + kDot + "t\xCE\\fu\xCEr+(t\xCE\\w\xCEr+2" +
           kDot + "r)" + kDot + "(t\xCE\\fo\xCEr+t\xCE\\fu\xCEr)/2 = 2300.0 mm\xFD\n"},
      // b0* = 200 - 2·(11.5 + 11.5) = 154; α = (1 + 1600/216.75)^-½ = 0.345408;
      // 4230 - 0.654592·154·8.5; α prints 0.3454 (with 0.345: 3372.6)
      {"channel chord", channel, MEMBER_RHS, JOINT_KN, 20, 3373.1386,
       Av + "A\xCE\\0\xCEr-(1-\xBA)" + kDot + "b\xCE\\0\xCEr*" + kDot + "t\xCE\\0\xCEr = 3373.1 mm\xFD" +
           alpha("0", "20.00", "8.50") + "0.3454\n"},
      // 4230 - 154·8.5
      {"channel chord, CHS braces", channel, MEMBER_CHS, JOINT_KN, 20, 2921.0,
       Av + "A\xCE\\0\xCEr-b\xCE\\0\xCEr*" + kDot + "t\xCE\\0\xCEr = 2921.0 mm\xFD\n"},
      {"plate braces", rhs, MEMBER_PLATE, JOINT_KN, 20, 0.0, ""},
  };
  for (const Case& c : cases) {
    JointRecord j = Joint(c.joint_type, c.brace_kind, 2, MEMBER_RHS);
    j.geometry.chord = c.chord;
    j.geometry.gap = c.gap;
    double Av_out = -5;
    const std::string printed = Printed([&](OLIFile* f) { Av_out = Calc_Chord_Shear_Area(&j.geometry, f); });
    EXPECT_NEAR(Av_out, c.Av, 1e-3) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_NEAR(Calc_Chord_Shear_Area(&j.geometry, nullptr), c.Av, 1e-3) << c.what;
  }
}

TEST_F(ChordFactors, NegativeShearAreaIsTakenAsZeroAndAWalllessGapIsNotDeterminable) {
  // Welded I: 1000 - 2·300·14 + 8.5·14 = -7281 mm²
  JointRecord j = Joint(JOINT_KN, MEMBER_CHS, 2, MEMBER_IH);
  ProfileRecord& c = j.geometry.chord;
  c = Parametric(PROFILE_I);
  c.A = 1000, c.b_fo = 300, c.t_fo = 14, c.t_w = 8.5;
  double Av = -5;
  std::string printed = Printed([&](OLIFile* f) { Av = Calc_Chord_Shear_Area(&j.geometry, f); });
  EXPECT_EQ(Av, 0.0);
  EXPECT_EQ(printed, Lines_Of("Schubfl\x84" "che A\xCE\\v\xCEr = A\xCE\\0\xCEr-2" + kDot + "b\xCE\\0\xCEr" + kDot +
                              "t\xCE\\f\xCEr+(t\xCE\\w\xCEr+2" + kDot + "r)" + kDot + "t\xCE\\f\xCEr = -7281.0 mm\xFD\n"
                              "A\xCE\\v\xCEr < 0  " + kArrow + "  A\xCE\\v\xCEr = 0\n"));
  // An RHS chord without wall thickness and a gap: α divides by zero.
  j.geometry.braceKind = MEMBER_RHS;
  j.geometry.gap = 20;
  j.geometry.chord = Box(200, 150, 0);
  printed = Printed([&](OLIFile* f) { Av = Calc_Chord_Shear_Area(&j.geometry, f); });
  EXPECT_EQ(Av, -1);
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("Schubfl\x84" "che A\xCE\\v\xCEr")));
}

TEST_F(ChordFactors, OverlapRatioOfTheOverlappingHollowBrace) {
  struct Case {
    const char* what;
    int overlapped, type;
    double gap, h, angle;
    double lambda;
    std::string printed;
    double width = 0;  // of a rectangular brace; 0: as high as wide
  } cases[] = {
      // q = 20, p = 100/sin 45° = 141.42: 14.142 %; brace 2 overlaps brace 1
      {"45 degrees", 0, PROFILE_RHS, -20, 100, 45, 14.142136,
       "\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = q/p" + kDot +
           "100 = 14.142%  mit  q = -g = 20.00 mm, p = h\xCE\\2\xCEr/sin(\xB0\xCE\\2\xCEr) = 141.42 mm\n"},
      // brace 1 overlaps brace 2, a tube: 99.99/200 = 49.995 % stays below 50
      // (a bound only takes what its division leaves as noise)
      {"49.995 stays", 1, PROFILE_CHS, -99.99, 200, 90, 49.995,
       "\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = q/p" + kDot +
           "100 = 49.995%  mit  q = -g = 99.99 mm, p = d\xCE\\1\xCEr/sin(\xB0\xCE\\1\xCEr) = 200.00 mm\n"},
      // 100/200 = 50 % exactly
      {"on 50", 1, PROFILE_CHS, -100, 200, 90, 50.0,
       "\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = q/p" + kDot +
           "100 = 50.000%  mit  q = -g = 100.00 mm, p = d\xCE\\1\xCEr/sin(\xB0\xCE\\1\xCEr) = 200.00 mm\n"},
      // 99.96/200 = 49.98 %
      {"49.98 stays", 1, PROFILE_CHS, -99.96, 200, 90, 49.98, "\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = q/p" +
           kDot + "100 = 49.980%  mit  q = -g = 99.96 mm, p = d\xCE\\1\xCEr/sin(\xB0\xCE\\1\xCEr) = 200.00 mm\n"},
      // a brace 100 high and 60 wide: p takes the height in the joint plane
      // and the line names it (60/sin 45° = 84.85 would give 23.570 %)
      {"rectangular", 0, PROFILE_RHS, -20, 100, 45, 14.142136,
       "\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr = q/p" + kDot +
           "100 = 14.142%  mit  q = -g = 20.00 mm, p = h\xCE\\2\xCEr/sin(\xB0\xCE\\2\xCEr) = 141.42 mm\n", 60},
      {"gap", 0, PROFILE_RHS, 5, 100, 45, 0.0, ""},
      {"a plate overlaps", 0, PROFILE_FLAT, -20, 100, 45, 0.0, ""},
      {"an I-section overlaps", 0, PROFILE_I, -20, 100, 45, 0.0, ""},
  };
  for (const Case& c : cases) {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.geometry.gap = c.gap;
    j.geometry.overlappedBrace = c.overlapped;
    MemberRecord& overlapping = j.geometry.braces[c.overlapped ? 0 : 1];
    overlapping.profile = Parametric(c.type);
    overlapping.profile.h = c.h;
    overlapping.profile.b_fo = overlapping.profile.b_fu = c.width > 0 ? c.width : c.h;
    overlapping.angle = c.angle;
    double lambda = -5;
    const std::string printed = Printed([&](OLIFile* f) { lambda = Calc_Overlap_Ratio(&j.geometry, f); });
    EXPECT_NEAR(lambda, c.lambda, 1e-6) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
  }
}

TEST_F(ChordFactors, OverlapRatioTakesTheDepthInThePlaneOfATurnedLibraryBrace) {
  // A library RHS 100 × 50 turned by 90° stands 50 mm deep in the joint
  // plane: p = 50/sin 90°, q = 20: λ_ov = 40 % (its catalogue height would
  // give 20 %).
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  j.geometry.gap = -20;
  MemberRecord& overlapping = j.geometry.braces[1];
  overlapping.profile = Box(100, 50, 4);
  overlapping.profile.source = PROFILE_SOURCE_LIBRARY;
  overlapping.turned = 1;
  EXPECT_NEAR(Calc_Overlap_Ratio(&j.geometry, nullptr), 40.0, 1e-9);
}

TEST_F(ChordFactors, OverlapRatioOfABraceAlongTheChordIsNotDeterminable) {
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  j.geometry.gap = -20;
  j.geometry.braces[1].profile = Box(100, 100, 5);
  j.geometry.braces[1].angle = 0;  // p = h/sin 0
  double lambda = 0;
  const std::string printed = Printed([&](OLIFile* f) { lambda = Calc_Overlap_Ratio(&j.geometry, f); });
  EXPECT_EQ(lambda, -1);
  EXPECT_EQ(printed, Lines_Of(Not_Determinable("\x9A" "berlappungsverh\x84ltnis \xC5\xCE\\ov\xCEr")));
}

// β is printed once before the combinations, and the chord face lines
// after it take it and print only their formula and result: β prints with
// three decimals, or as many more as make each of those results recompute
// from it as printed.
//
// Every joint is worked by hand (EN 1993-1-8 Tables 7.2 and 7.12,
// γM5 = 1.0, k_n = k_p = 1 without chord force).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace beta_digits_test {

namespace {

std::string Beta_Line(const std::string& formula, const std::string& value) {
  return "Beiwert \xBB = " + formula + " = " + value + "\n";
}

class BetaDigits : public ProofTest {
 protected:
  // CHS T joint, chord 219.1 × 8, brace d1 × 6 at 90°, S355, one
  // combination per chord force N0 (N), each with N1 = 100 kN; returns the
  // formula of its β line.
  std::string Tube_T_Joint(double d1, std::initializer_list<double> N0) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), int(N0.size()));
    Brace(0, Computed(Tube(d1, 6, GRADE_S355)), 90);
    int i = 0;
    for (double N : N0) Loads(i++, N, 100e3);
    return "d" + Sub("1") + "/d" + Sub("0");
  }
  // RHS K joint with a gap, chord 200 × 150 × 8, braces 80 × 80 × 5 at θ1
  // and θ2, S355, N1 = -300 and N2 = +300 kN without chord force; returns
  // the formula of its β line.
  std::string Box_K_Joint(double theta1, double theta2, double gap) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
    Brace(0, Computed(Box(80, 80, 5, GRADE_S355)), theta1);
    Brace(1, Computed(Box(80, 80, 5, GRADE_S355)), theta2);
    joint_.geometry.gap = gap;
    Loads(0, 0, -300e3, 300e3);
    return "(b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") + ")/(4" + kDot + "b" + Sub("0") + ")";
  }
};

// The end of a chord face line with its result in kN.
std::string Face_End(const char* kN) { return std::string(" / \xC0") + Sub("M5") + " = " + kN + " kN\n"; }

struct Case {
  const char* what;
  bool tube;                 // CHS T joint, else RHS K joint with a gap
  const char* beta;          // β as printed
  const char* face1, *face2;  // the face lines' results of braces 1 and 2 (kN)
};

// A chord face line after β that needs more of its digits than the lines
// before it.
struct LaterUse {
  const char* what;
  bool tube;             // CHS T joint in two combinations, else RHS K joint with a gap
  const char* beta;      // β as printed
  const char* shorter;   // β with one digit less, as the lines before need it
  double a;              // the line's constant (N): N = a·f(β)/γM5, γM5 = 1
  const char* kN;        // the line's result from β as printed
  const char* short_kN;  // its result from the shorter β
};

// The later line's N in kN of β: CHS T face a·(2.8 + 14.2·β²), RHS K face
// a·β.
std::string Face_kN(const LaterUse& c, double beta) {
  const double N = c.tube ? c.a * (2.8 + 14.2 * beta * beta) : c.a * beta;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", N * 0.001);
  return text;
}

}  // namespace

// RHS K joint with a gap (the shipped example): chord 200 × 150 × 8, braces
// 80 × 80 × 5 at 45° both, S355, β = (80+80+80+80)/(4·150) = 0.533333,
// γ = 150/16 = 9.375:
//   N_i,Rd = 8.9·1·355·8²·√9.375/sin 45°·β = 875586.8·β = 466.979 kN;
//   from 0.533: 466.688, 0.5333: 466.950, 0.53333: 466.976 → 466.98.
// CHS T joint at 90°: chord 219.1 × 8, brace 114.3 × 6, S355,
// β = 114.3/219.1 = 0.5216796, γ = 13.69375, γ^0.2 = 1.6877359:
//   N1,Rd = 1.6877359·355·64·(2.8 + 14.2·β²) = 255.554 kN;
//   from 0.522: 255.736, 0.5217: 255.565, 0.52168: 255.5538 → 255.55.
TEST_F(BetaDigits, BetaPrintsWithTheDigitsTheChordFaceLinesAfterItNeed) {
  const Case cases[] = {
      {"RHS K gap", false, "0.53333", "466.98", "466.98"},
      {"CHS T", true, "0.52168", "255.55", nullptr},
  };
  for (const Case& c : cases) {
    const std::string formula = c.tube ? Tube_T_Joint(114.3, {0}) : Box_K_Joint(45, 45, 62.27);
    const std::string printed = Detailed_Proof();
    EXPECT_NE(printed.find(Beta_Line(formula, c.beta)), std::string::npos) << c.what << "\n" << printed;
    for (const char* kN : {c.face1, c.face2}) {
      if (!kN) continue;
      EXPECT_NE(printed.find(Face_End(kN)), std::string::npos) << c.what << " " << kN << "\n" << printed;
    }
  }
}

// The RHS K joint above, its chord in compression by N0 in 97
// combinations, each of them with its own k_n and so its own chord face
// line; β prints with the digits that every one of them needs, also
// those after the 96th (γM5 = 1, A0 = 200·150 - 184·134 = 5344 mm²):
//   N_i,Rd = 875586.3·k_n·β, k_n = 1.3 - 0.4·n/β, n = -N0/(355·5344),
// so a chord force N0 = -(1.3 - T/(875.5863·β))·β/0.4·355·5344 gives
// N_i,Rd = T kN.  β = 0.5333...: printed 0.5333 it is short by 6.25e-5
// of itself, 0.53333 by 6.25e-6, 0.533333 by 6.25e-7, 0.5333333 by
// 6.25e-8.
//   Combinations 1 to 96: T = 300 + k kN (k = 1 to 96), 301.00 to 396.00;
//     from 0.5333 short by 0.0188 to 0.0248 kN: 300.98, not 301.00; from
//     0.53333 by at most 396·6.25e-6 = 0.0025 kN: 396.00.  Five decimals.
//   Combination 97: T = 400.0051 kN, printed 400.01; from 0.53333
//     400.0026 (400.00), from 0.533333 400.00485 (400.00), from 0.5333333
//     400.005075: 400.01.  Seven decimals.
TEST_F(BetaDigits, BetaPrintsWithTheDigitsOfEveryChordFaceLineHoweverManyCombinations) {
  enum { COMBINATIONS = 97 };
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), COMBINATIONS);
  Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 62.27);
  const double beta = 320.0 / 600.0, A0 = 200.0 * 150.0 - 184.0 * 134.0;
  const double per_kn = 8.9 * 355.0 * 64.0 * std::sqrt(150.0 / 16.0) / std::sin(M_PI / 4) * 0.001;  // kN
  for (int k = 1; k <= COMBINATIONS; ++k) {
    const double T = k < COMBINATIONS ? 300.0 + k : 400.0051;
    const double n = (1.3 - T / (per_kn * beta)) * beta / 0.4;
    Balanced_Loads(k - 1, -n * 355.0 * A0, -100e3, 100e3);
  }
  const std::string printed = Detailed_Proof();
  const std::string formula =
      "(b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") + ")/(4" + kDot + "b" + Sub("0") + ")";
  EXPECT_NE(printed.find(Beta_Line(formula, "0.5333333")), std::string::npos) << printed;
  for (const char* kN : {"301.00", "396.00", "400.01"}) {
    const std::string end = std::string(" / \xC0") + Sub("M5") + " = " + kN + " kN\n";
    EXPECT_NE(printed.find(end), std::string::npos) << kN;
  }
}

// A line after β that needs more of its digits than the lines before it,
// in a later combination or later in the same one: β prints with those
// digits.  The line's result is worked by hand from β as printed, N =
// a·f(β) with its constant a; with one digit of β less, as the lines
// before it need, it would not come out.
//
// CHS T joint, chord 219.1 × 8, brace 139.7 × 6 at 90° (sin θ1 = 1), S355,
// β = 139.7/219.1 = 0.6376084, γ = 219.1/16 = 13.69375, γ^0.2 = 1.6877359:
//   combination 1, N0 = 0: k_p = 1, a = 1.6877359·355·8² = 38345.36 N,
//     N1,Rd = a·(2.8 + 14.2·β²) = 328.732 kN; from 0.6376: 328.726, 328.73.
//   combination 2, N0 = -600 kN: A0 = π·8·211.1 = 5305.522 mm², σ_p =
//     600000/5305.522 = 113.0897 N/mm², n_p = 113.0897/355 = 0.3185626,
//     k_p = 1 - 0.3·0.3185626·1.3185626 = 0.8739866, a = 0.8739866·38345.36
//     = 33513.33 N, N1,Rd = 287.307 kN; from 0.6376: 287.302, 287.30;
//     from 0.63761: 287.308, 287.31.
// RHS K joint with a gap of 60 mm, chord 200 × 150 × 8, braces 80 × 80 × 5,
// brace 1 at 45°, brace 2 at 60°, S355, β = 320/600 = 0.5333333, γ =
// 150/16 = 9.375, k_n = 1 without chord force:
//   N1,Rd = 8.9·355·8²·√9.375/sin 45°·β = 875586.3·β = 466.979 kN; from
//     0.53333: 466.976, 466.98.
//   N2,Rd = 8.9·355·8²·√9.375/sin 60°·β = 714913.2·β = 381.287 kN; from
//     0.53333: 381.285, 381.28; from 0.533333: 381.2868, 381.29.
TEST_F(BetaDigits, BetaPrintsWithTheDigitsALaterCombinationOrLineNeeds) {
  const double gamma = 219.1 / 16, A0 = M_PI * 8 * 211.1, n_p = 600e3 / A0 / 355;
  const double kp = 1 - 0.3 * n_p * (1 + n_p);
  const LaterUse cases[] = {
      {"CHS T, combination 2", true, "0.63761", "0.6376", std::pow(gamma, 0.2) * kp * 355 * 64, "287.31", "287.30"},
      {"RHS K gap, brace 2", false, "0.533333", "0.53333", 8.9 * 355 * 64 * std::sqrt(9.375) / std::sin(M_PI / 3),
       "381.29", "381.28"},
  };
  for (const LaterUse& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Face_kN(c, std::strtod(c.beta, nullptr)), c.kN);
    EXPECT_EQ(Face_kN(c, std::strtod(c.shorter, nullptr)), c.short_kN);
    const std::string formula = c.tube ? Tube_T_Joint(139.7, {0, -600e3}) : Box_K_Joint(45, 60, 60);
    const std::string printed = Detailed_Proof();
    EXPECT_NE(printed.find(Beta_Line(formula, c.beta)), std::string::npos) << printed;
    EXPECT_NE(printed.find(Face_End(c.kN)), std::string::npos) << printed;
  }
}

}  // namespace beta_digits_test

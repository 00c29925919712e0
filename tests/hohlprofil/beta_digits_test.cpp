// β is printed once before the combinations, and the chord face lines
// after it take it and print only their formula and result: β prints with
// three decimals, or as many more as make each of those results recompute
// from it as printed.
//
// Every joint is worked by hand (EN 1993-1-8 Tables 7.2 and 7.12,
// γM5 = 1.0, k_n = k_p = 1 without chord force).
#include <gtest/gtest.h>

#include <string>

#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace beta_digits_test {

namespace {

std::string Beta_Line(const std::string& formula, const std::string& value) {
  return "Beiwert \xBB = " + formula + " = " + value + "\n";
}

class BetaDigits : public ProofTest {};

struct Case {
  const char* what;
  bool tube;                 // CHS T joint, else RHS K joint with a gap
  const char* beta;          // β as printed
  const char* face1, *face2;  // the face lines' results of braces 1 and 2 (kN)
};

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
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    std::string formula;
    if (c.tube) {
      Start(JOINT_TY, MEMBER_CHS, 1, MEMBER_CHS, Computed(Tube(219.1, 8, GRADE_S355)), 1);
      Brace(0, Computed(Tube(114.3, 6, GRADE_S355)), 90);
      Loads(0, 0, 100e3);
      formula = "d" + Sub("1") + "/d" + Sub("0");
    } else {
      Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, Computed(Box(200, 150, 8, GRADE_S355)), 1);
      Two_Braces(Computed(Box(80, 80, 5, GRADE_S355)), 45, 62.27);
      Loads(0, 0, -300e3, 300e3);
      formula = "(b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") + ")/(4" + kDot + "b" + Sub("0") + ")";
    }
    const std::string printed = Detailed_Proof();
    EXPECT_NE(printed.find(Beta_Line(formula, c.beta)), std::string::npos) << c.what << "\n" << printed;
    for (const char* kN : {c.face1, c.face2}) {
      if (!kN) continue;
      const std::string end = std::string(" / \xC0") + Sub("M5") + " = " + kN + " kN\n";
      EXPECT_NE(printed.find(end), std::string::npos) << c.what << " " << kN << "\n" << printed;
    }
  }
}

}  // namespace beta_digits_test

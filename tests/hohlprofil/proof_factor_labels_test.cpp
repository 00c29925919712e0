// The lines of the joint's factors name the dimensions they were worked
// out from: β and η over the chord width the check took (an I-section's
// flange b0, not its depth h0), β over the brace's width across the plane
// and η over its depth in the plane (a plate across the chord stands with
// its width b1 across and its thickness t1 in the plane), and b0* of a
// channel chord in one formula wherever it is printed, in the symbols of
// the channel's echo (t_f, r).
#include <gtest/gtest.h>

#include <string>

#include "hand_joints.h"
#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace proof_factor_labels_test {

namespace {

const std::string kBeta = "Beiwert \xBB = ", kEta = "Beiwert \xC1 = ";

class FactorLabels : public ProofTest {
 protected:
  static ProfileRecord Plate(double h, double t) {
    ProfileRecord p = Parametric(PROFILE_FLAT, GRADE_S235);
    p.h = h, p.t_w = t;
    return Computed(p);
  }
};

std::string Over(const char* brace, const char* chord) {
  return std::string(brace) + Sub("1") + "/" + chord + Sub("0");
}

}  // namespace

// T joints on the RHS chord 200 × 200 × 8, brace 1 at 90°:
//   plate across the chord 160 × 16: β = b1/b0 = 160/200 = 0.800 (its
//                                    width b1 lies across the plane),
//                                    η = t1/b0 = 16/200 = 0.080;
//   plate along the chord 100 × 10:  β = t1/b0 = 10/200 = 0.050,
//                                    η = h1/b0 = 100/200 = 0.500;
//   tube 120 × 6:                    β = d1/b0 = 120/200 = 0.600,
//                                    η = d1/b0 = 0.600.
TEST_F(FactorLabels, EtaNamesTheBraceDepthItWasWorkedOutFrom) {
  struct Case {
    const char* what;
    int brace_kind, across;
    ProfileRecord brace;
    std::string beta, eta;
  } cases[] = {
      {"plate across", MEMBER_PLATE, 1, Plate(160, 16), Over("b", "b") + " = 0.800", Over("t", "b") + " = 0.080"},
      {"plate along", MEMBER_PLATE, 0, Plate(100, 10), Over("t", "b") + " = 0.050", Over("h", "b") + " = 0.500"},
      {"tube", MEMBER_CHS, 0, Computed(Tube(120, 6)), Over("d", "b") + " = 0.600", Over("d", "b") + " = 0.600"},
  };
  for (const Case& c : cases) {
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    Start(JOINT_TY, c.brace_kind, 1, MEMBER_RHS, Computed(Box(200, 200, 8)), 1);
    joint_.geometry.plateOrientation = c.across;
    Brace(0, c.brace, 90);
    Loads(0, 0, 50e3);
    const std::string printed = Detailed_Proof();
    EXPECT_NE(printed.find(kBeta + c.beta + "\n"), std::string::npos) << c.what << "\n" << printed;
    EXPECT_NE(printed.find(kEta + c.eta + "\n"), std::string::npos) << c.what << "\n" << printed;
  }
}

// K joint with a gap on the welded I-section 290 × 300 (flanges 300 × 15,
// web 10), RHS braces 100 × 100 × 6 at 45°: β is taken over the flange
// width, (100+100+100+100)/(4·300) = 0.333 (over the depth 290 it would be
// 0.345).
TEST_F(FactorLabels, BetaOfAnISectionChordNamesTheFlangeWidth) {
  ProfileRecord chord = Parametric(PROFILE_I);
  chord.h = 290, chord.t_w = 10, chord.b_fo = chord.b_fu = 300, chord.t_fo = chord.t_fu = 15;
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_IH, Computed(chord), 1);
  Two_Braces(Computed(Box(100, 100, 6)), 45, 120);
  Loads(0, -100e3, -50e3, 50e3);
  const std::string printed = Detailed_Proof();
  const std::string formula =
      "(b" + Sub("1") + "+b" + Sub("2") + "+h" + Sub("1") + "+h" + Sub("2") + ")/(4" + kDot + "b" + Sub("0") + ")";
  EXPECT_NE(printed.find(kBeta + formula + " = 0.333\n"), std::string::npos) << printed;
}

// K joint with a gap on the rolled channel of depth b0 = 180 (web t_w 8,
// flanges 70 × 11, r 2), RHS braces 80 × 80 × 5 at 45°:
// b0* = b0 − 2·(t_f + r) = 180 − 2·(11 + 2) = 154.0 mm (with the web's
// t_w = 8 in place of t_f it would be 160.0).  The range of validity's
// β* = 80/154 = 0.519 and b_eff's line print it alike.
TEST_F(FactorLabels, ChannelInnerWidthHasOneFormulaInTheEchoSymbols) {
  ProfileRecord chord = Parametric(PROFILE_U);
  chord.h = 180, chord.t_w = 8, chord.b_fo = chord.b_fu = 70, chord.t_fo = chord.t_fu = 11;
  chord.r = 2, chord.rolled = 1;
  Start(JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL, Computed(chord), 1);
  Two_Braces(Computed(Box(80, 80, 5)), 45, 60);
  Loads(0, -100e3, -50e3, 50e3);
  const std::string printed = Detailed_Proof();
  const std::string inner =
      "  mit b" + Sub("0") + "* = b" + Sub("0") + "-2" + kDot + "(t" + Sub("f") + "+r) = 154.0 mm\n";
  EXPECT_NE(printed.find("\xBB* = b" + Sub("1") + "/b" + Sub("0") + "* = 0.519" + inner), std::string::npos)
      << printed;
  const size_t first = printed.find(inner);
  ASSERT_NE(first, std::string::npos) << printed;
  EXPECT_NE(printed.find(inner, first + 1), std::string::npos) << "b_eff's line\n" << printed;
  EXPECT_EQ(printed.find("+r" + Sub("0")), std::string::npos) << printed;
}

}  // namespace proof_factor_labels_test

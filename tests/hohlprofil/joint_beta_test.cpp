// The width ratio β of a joint: its value for each brace kind, count and
// joint type, and the line the proof prints of it.
#include <gtest/gtest.h>

#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace joint_beta_test {

namespace {

class JointBeta : public JointTest {};

const std::string kBeta = "Beiwert \xBB = ";
std::string S(const char* symbol, int i) { return std::string(symbol) + "\xCE\\" + std::to_string(i) + "\xCEr"; }

}  // namespace

TEST_F(JointBeta, BracesOfAKJointCountTheirDepthsAsMuchAsTheirWidths) {
  struct Case {
    const char* what;
    int type, brace_kind, count, chord_kind, orientation;
    double beta;
    std::string printed;
  } cases[] = {
      // (88.9 + 88.9)/(2·168.3) = 0.528223
      {"two tubes", JOINT_KN, MEMBER_CHS, 2, MEMBER_CHS, 0, 0.528223,
       kBeta + "(" + S("d", 1) + "+" + S("d", 2) + ")/(2" + kDot + S("d", 0) + ") = 0.528\n"},
      // (88.9·2 + 60.3)/(3·168.3) = 0.471578
      {"three tubes", JOINT_KT, MEMBER_CHS, 3, MEMBER_CHS, 0, 0.471578,
       kBeta + "(" + S("d", 1) + "+" + S("d", 2) + "+" + S("d", 3) + ")/(3" + kDot + S("d", 0) +
           ") = 0.472\n"},
      // RHS 120 × 80 (h in the plane, b across it) on a 200 × 150 chord:
      // (80 + 80 + 120 + 120)/(4·150) = 400/600 = 0.666667
      {"two RHS of a K joint", JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS, 0, 0.666667,
       kBeta + "(" + S("b", 1) + "+" + S("b", 2) + "+" + S("h", 1) + "+" + S("h", 2) + ")/(4" + kDot +
           S("b", 0) + ") = 0.667\n"},
      // a KT joint's three: (3·80 + 3·120)/(6·150) = 600/900 = 0.666667
      {"three RHS of a KT joint", JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS, 0, 0.666667,
       kBeta + "(" + S("b", 1) + "+" + S("b", 2) + "+" + S("b", 3) + "+" + S("h", 1) + "+" + S("h", 2) +
           "+" + S("h", 3) + ")/(6" + kDot + S("b", 0) + ") = 0.667\n"},
      // tubes on a box chord: (88.9 + 88.9)/(2·150) = 0.592667, depths and
      // widths being the diameters
      {"two tubes on a box", JOINT_KN, MEMBER_CHS, 2, MEMBER_RHS, 0, 0.592667,
       kBeta + "(" + S("d", 1) + "+" + S("d", 2) + ")/(2" + kDot + S("b", 0) + ") = 0.593\n"},
      // RHS on a channel 200 × 75 (its web of 200 carries them, and b0* =
      // b0 - 2(t_f + r) is formed of it; h0 = 75 is its depth in the
      // plane): (80 + 80 + 120 + 120)/(4·200) = 0.5, over b0 as for I
      // chords
      {"two RHS on a channel", JOINT_KN, MEMBER_RHS, 2, MEMBER_CHANNEL, 0, 0.5,
       kBeta + "(" + S("b", 1) + "+" + S("b", 2) + "+" + S("h", 1) + "+" + S("h", 2) + ")/(4" + kDot +
           S("b", 0) + ") = 0.500\n"},
      // the braces of a DK joint stand in two planes, each an X joint of
      // its own: the mean width (80 + 80)/(2·150) = 0.533333
      {"two RHS of a DK joint", JOINT_DK, MEMBER_RHS, 2, MEMBER_RHS, 0, 0.533333,
       kBeta + "(" + S("b", 1) + "+" + S("b", 2) + ")/(2" + kDot + S("b", 0) + ") = 0.533\n"},
      // 80/150
      {"one RHS", JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS, 0, 0.533333, kBeta + S("b", 1) + "/" + S("b", 0) + " = 0.533\n"},
      // a plate along the chord: its thickness 10/168.3
      {"longitudinal plate", JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, 0, 0.059418,
       kBeta + S("t", 1) + "/" + S("d", 0) + " = 0.059\n"},
      // across the chord: its width b1 = 100 across the joint plane,
      // 100/168.3
      {"transverse plate", JOINT_TY, MEMBER_PLATE, 1, MEMBER_CHS, 1, 0.594177,
       kBeta + S("b", 1) + "/" + S("d", 0) + " = 0.594\n"},
      // the same plates on a box chord 150 wide: b1/b0 = 100/150 and
      // t1/b0 = 10/150
      {"transverse plate on a box", JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, 1, 0.666667,
       kBeta + S("b", 1) + "/" + S("b", 0) + " = 0.667\n"},
      {"longitudinal plate on a box", JOINT_TY, MEMBER_PLATE, 1, MEMBER_RHS, 0, 0.066667,
       kBeta + S("t", 1) + "/" + S("b", 0) + " = 0.067\n"},
      // flange width 100/168.3
      {"I-section", JOINT_TY, MEMBER_IH, 1, MEMBER_CHS, 0, 0.594177,
       kBeta + "b\xCE\\" "f\xCEr/" + S("d", 0) + " = 0.594\n"},
      {"two plates", JOINT_KN, MEMBER_PLATE, 2, MEMBER_CHS, 0, 0.0, ""},
      {"no brace", JOINT_KN, MEMBER_CHS, 0, MEMBER_CHS, 0, 0.0, ""},
  };
  for (const Case& c : cases) {
    JointRecord j = Joint(c.type, c.brace_kind, c.count, c.chord_kind);
    JointGeometryRecord& g = j.geometry;
    g.plateOrientation = c.orientation;
    g.chord = c.chord_kind == MEMBER_CHS ? Tube(168.3, 10) : Box(200, 150, 8);
    if (c.chord_kind == MEMBER_CHANNEL) {
      g.chord = Parametric(PROFILE_U);
      g.chord.h = 200, g.chord.t_w = 8.5, g.chord.b_fo = g.chord.b_fu = 75, g.chord.t_fo = g.chord.t_fu = 11.5;
    }
    for (int k = 0; k < JOINT_BRACES; ++k) {
      ProfileRecord& p = g.braces[k].profile;
      if (c.brace_kind == MEMBER_CHS) p = Tube(k < 2 ? 88.9 : 60.3, 5);
      if (c.brace_kind == MEMBER_RHS) p = Box(120, 80, 5);
      if (c.brace_kind == MEMBER_PLATE) p = Parametric(PROFILE_FLAT), p.h = 100, p.t_w = 10;
      if (c.brace_kind == MEMBER_IH) p = Parametric(PROFILE_I), p.h = 200, p.b_fo = p.b_fu = 100;
    }
    double beta = -5;
    const std::string printed = Printed([&](OLIFile* f) { beta = Calc_Joint_Beta(&g, f); });
    EXPECT_NEAR(beta, c.beta, 1e-6) << c.what;
    EXPECT_EQ(printed, c.printed.empty() ? "" : Lines_Of(c.printed)) << c.what;
    EXPECT_NEAR(Calc_Joint_Beta(&g, nullptr), c.beta, 1e-6) << c.what;
    const double c0 = c.chord_kind == MEMBER_CHS ? 168.3 : c.chord_kind == MEMBER_CHANNEL ? 200.0 : 150.0;
    EXPECT_NEAR(Calc_Width_Ratio(&g, c0), c.beta, 1e-6) << c.what;
  }
}

TEST_F(JointBeta, BracesWiderThanDeepAreNotOverratedByTheirWidthsAlone) {
  // RHS 100 × 80 × 6 braces (h 100 in the plane, b 80 across it) on a
  // 200 × 200 × 10 chord: (80 + 80 + 100 + 100)/(4·200) = 0.45, where the
  // widths alone give (80 + 80)/(2·200) = 0.400.
  JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
  j.geometry.chord = Box(200, 200, 10);
  for (int k = 0; k < 2; ++k) j.geometry.braces[k].profile = Box(100, 80, 6);
  EXPECT_DOUBLE_EQ(Calc_Joint_Beta(&j.geometry, nullptr), 0.45);
  // On a chord plate 250 wide the same braces stand at 360/(4·250) = 0.36.
  EXPECT_DOUBLE_EQ(Calc_Width_Ratio(&j.geometry, 250.0), 0.36);
  // Brace 2 alone: its width over the chord's, 80/200.
  EXPECT_DOUBLE_EQ(Calc_Brace_Width_Ratio(&j.geometry, 1, 200.0), 0.4);
}

// β on a bound of the formulas or of the range of validity (0.2, 0.85, 1)
// within the precision at which the data file keeps its numbers (10⁻⁶ of
// the value) is that bound; off it by more it is as its numbers are, and
// its line prints the digits that show on which side it lies.  A library
// RHS 120 × 80 turned by 90° on a 200 × 150 chord: its h across the plane
// over b0 = 150.
TEST_F(JointBeta, ABetaIsABoundOnlyWithinTheFilesPrecisionAndPrintsTheSideItLiesOn) {
  struct Case {
    double across;  // the brace's h, across the plane when turned
    double beta;    // taken
    const char* printed;
  } cases[] = {
      {120.0, 0.8, "0.800"},              // 120/150
      {127.5, 0.85, "0.850"},             // 127.5/150
      {127.5001, 0.85, "0.850"},          // 0.85000067: 7.8·10⁻⁷ of it off 0.85
      {127.56, 127.56 / 150, "0.8504"},   // 0.8504 > 0.85: "0.850" would hide it
      {127.44, 127.44 / 150, "0.8496"},   // 0.8496 < 0.85
      {149.88, 149.88 / 150, "0.999"},    // 0.9992 < 1 shows with three decimals
      {149.94, 149.94 / 150, "0.9996"},   // 0.9996 < 1: "1.000" would hide it
      {150.0001, 1.0, "1.000"},           // 1.00000067
      {150.135, 150.135 / 150, "1.001"},  // 1.0009 > 1
      {30.06, 30.06 / 150, "0.2004"},     // 0.2004 > 0.2
  };
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
  j.geometry.chord = Box(200, 150, 8);
  ProfileRecord& brace = j.geometry.braces[0].profile;
  brace = Box(120, 80, 5);
  brace.source = PROFILE_SOURCE_LIBRARY;
  j.geometry.braces[0].turned = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.across);
    brace.h = c.across;
    double beta = 0;
    const std::string printed = Printed([&](OLIFile* f) { beta = Calc_Joint_Beta(&j.geometry, f); });
    EXPECT_EQ(beta, c.beta);
    EXPECT_EQ(Calc_Brace_Width_Ratio(&j.geometry, 0, 150.0), c.beta);
    EXPECT_EQ(printed, Lines_Of(kBeta + S("b", 1) + "/" + S("b", 0) + " = " + c.printed + "\n"));
  }
}

TEST_F(JointBeta, AChordWithoutWidthIsNotDeterminable) {
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 1, MEMBER_RHS);
  j.geometry.chord = Box(200, 150, 8);
  j.geometry.braces[0].profile = Box(120, 80, 5);
  j.geometry.chord.b_fo = 0;
  double beta = 0;
  const std::string printed = Printed([&](OLIFile* f) { beta = Calc_Joint_Beta(&j.geometry, f); });
  EXPECT_EQ(beta, -1);
  EXPECT_EQ(printed, Lines_Of(kRedOn + "Beiwert \xBB nicht ermittelbar" + kColourOff + "  " + kFailed + "\n"));
  EXPECT_TRUE(std::isnan(Calc_Width_Ratio(&j.geometry, 0.0)));
}

}  // namespace joint_beta_test

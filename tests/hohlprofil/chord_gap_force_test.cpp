// The chord between the braces of a K or N gap joint is checked with the
// axial force in that section, formed from the chord's end force and the
// components of the braces on that side, and printed on a line of its own
// that recomputes from them: a chord that changes sign at the joint, as
// drawn and mirrored (the braces exchanged for reversed forces), an
// I-section chord with unequal braces, and braces that stand twice around
// the chord (a spatial K joint's second plane, a DK joint's second face).
#include <gtest/gtest.h>

#include <string>

#include "hand_joints.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/joint_load_case.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chord_gap_force_test {

namespace {

// "m·N_n,Ed·cos(θn)" as the formula of the gap force spells it.
std::string Term(int n, bool twice = false) {
  const std::string i = std::to_string(n);
  return (twice ? "2" + kDot : "") + "N" + Sub(i + ",Ed") + kDot + "cos(\xB0" + Sub(i) + ")";
}
// The formula of the gap force of a K joint, up to its numbers.
std::string K_Formula(bool twice = false) {
  return "Normalkraft N" + Sub("0,gap,Ed") + " = max(|N" + Sub("0l,Ed") + "+" + Term(1, twice) + "|, |N" +
         Sub("0r,Ed") + "+" + Term(2, twice) + "|) = ";
}
std::string U0_Line(const std::string& numbers) {
  return "Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") + " = " + numbers + "  <  1  " +
         kOk + "\n";
}

class GapForceProof : public JointProofTest {
 protected:
  // K joint with gap 40: chord RHS 200 (in the plane) × 150 × 8, braces
  // RHS 120 × 120 × 8 at 45°, welded boxes with sharp corners, S355,
  // γM5 = 1.0, fillet welds a = 5 mm; one combination.
  void K_Joint(double N0l, double N0r, double N1, double N2) {
    JointRecord& j = joint_;
    Set_Proof_Settings(j);
    JointGeometryRecord& g = j.geometry;
    g.jointType = JOINT_KN;
    g.braceKind = g.chordKind = MEMBER_RHS;
    g.braceCount = 2;
    g.avoidEccentricity = 0;
    g.chord = Computed(Box(200, 150, 8, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      g.braces[k].profile = Computed(Box(120, 120, 8, GRADE_S355));
      g.braces[k].angle = 45;
    }
    g.gap = 40;
    Resize_Load_Table(&j, 1);
    LoadCaseRow& l = j.loads[0];
    l.N0l = N0l, l.N0r = N0r, l.N1 = N1, l.N2 = N2;
    j.print.graphic = 0;
    j.print.resultMode = 1;
  }
};

}  // namespace

// The chord changes sign at the joint: N1 = -600 kN, N2 = +600 kN,
// N0,l = +804.26 kN, N0,r = -44.26 kN (in equilibrium: N0,r - N0,l =
// (N1 - N2)·cos 45° = -848.53 kN).  The compressed right end governs the
// chord's other checks with N0,Ed = -44.26 kN; the gap carries
//   804.26 - 600·cos 45° = 379.996 kN = -44.26 + 600·cos 45° = 380.004 kN.
//   A0 = 200·150 - 184·134 = 5344 mm²,
//   α = (1 + 4·40²/(3·8²))^-1/2 = 0.170664, A_v = (400 + 0.170664·150)·8
//     = 3404.797 mm²,
//   V_Ed = 600·sin 45° = 424.264 kN, V_pl,Rd = 355·3404.797/√3 = 697.845 kN,
//   N0,Rd = (5344 - 3404.797)·355 + 3404.797·355·√(1 - (424.264/697.845)²)
//         = 1648.09 kN,
//   U0 = 380.004/1648.085 = 0.230573 (not 44.26/1648.09 = 0.027).
// Mirrored (brace 1 in tension, the ends exchanged) the braces are
// exchanged for the check and the same section prints under the numbers as
// entered: -44.26 + 600·cos 45° and 804.26 - 600·cos 45°.
TEST_F(GapForceProof, TheChordThatChangesSignIsCheckedWithTheForceInTheGap) {
  const struct {
    const char* what;
    double N0l, N0r, N1, N2;
    std::string numbers;
  } cases[] = {
      {"as drawn", 804.26e3, -44.26e3, -600e3, 600e3,
       "max(|804.26-600.00" + kDot + "cos(45.00\xF8)|, |-44.26+600.00" + kDot + "cos(45.00\xF8)|)"},
      {"mirrored", -44.26e3, 804.26e3, 600e3, -600e3,
       "max(|-44.26+600.00" + kDot + "cos(45.00\xF8)|, |804.26-600.00" + kDot + "cos(45.00\xF8)|)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Free_Joint_Data(&joint_);
    Reset_Joint_Data(&joint_);
    K_Joint(c.N0l, c.N0r, c.N1, c.N2);
    const std::string printed = Proof();
    EXPECT_EQ(result_, JOINT_PROOF_DONE);
    ASSERT_EQ(joint_.resultCount, 1);
    EXPECT_NEAR(Get_Chord_Design_Forces(&joint_.results[0].node).N, -44.26e3, 1e-6);
    EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_SHEAR], 0.230573, 2e-6);
    EXPECT_TRUE(Has_Lines(printed, K_Formula() + c.numbers + " = max(|380.00|, |380.00|) = 380.00 kN\n"))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, U0_Line("380.00/1648.09 = 0.231"))) << printed;
  }
}

namespace {

class GapForce : public HandJointTest {};

}  // namespace

// I-section chord (Table 7.21), braces of unequal angles and forces, the
// chord in tension throughout: welded I 300 × 300 S235 (web 10, flanges
// 15, A0 = 11700 mm²), RHS braces 120 × 120 × 6, brace 1 at 45° with
// N1 = -150 kN, brace 2 at 60° with N2 = +120 kN, gap 120.  N0,l = +300 kN
// governs (more tension), N0,r = 300 + (-150·0.707107 - 120·0.5) = 133.93 kN.
//   gap: 300 - 150·cos 45° = 193.934 kN, 133.93 + 120·cos 60° = 193.930 kN
//   α = (1 + 4·120²/(3·15²))^-1/2 = 0.107624,
//   A_v = 11700 - (2 - 0.107624)·300·15 + 10·15 = 3334.310 mm²,
//   V_Ed = max(|-150·sin 45°|, |-120·sin 60°|) = 106.066 kN,
//   V_pl,Rd = 235·3334.310/√3 = 452.390 kN,
//   N0,Rd = 8365.690·235 + 3334.310·235·√(1 - (106.066/452.390)²)
//         = 2727659.4 N,
//   U0 = 193.934/2727.659 = 0.071099 (the end force would give 0.110).
TEST_F(GapForce, AnISectionChordWithUnequalBracesTakesTheForceBetweenThem) {
  JointRecord j = I_Gap_Joint(45, 60);
  Forces(j, 300e3, 0, -150e3, 120e3);
  Chord_Ends(j, 300e3, 133.93e3);
  std::string printed;
  EXPECT_EQ(Run_Family(Check_I_Chord_Joint, j, &printed), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_CHORD_GAP, 2727659.4, 1e-6}, {RESULT_U_CHORD_SHEAR, 0.071099, 1e-5}});
  EXPECT_TRUE(Has_Lines(printed, K_Formula() + "max(|300.00-150.00" + kDot + "cos(45.00\xF8)|, |133.93+120.00" +
                                     kDot + "cos(60.00\xF8)|) = max(|193.93|, |193.93|) = 193.93 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, U0_Line("193.93/2727.66 = 0.071"))) << printed;
}

namespace {

class TwinBraces : public JointTest {
 protected:
  int Run(std::string* printed) {
    Test_Proof_Run.headingLevel = 1;
    int result = -1;
    *printed = Printed([&](OLIFile* f) { result = Check_Test_Joint_Load_Case(0, f); });
    return result;
  }
};

}  // namespace

// The braces stand twice around the chord: the spatial K joint's second
// plane and the DK joint's opposite face carry the same forces, and the
// chord between the braces carries the components of both.  Chord RHS
// 250 (in the plane) × 200 × 10 S355 (A0 = 250·200 - 230·180 = 8600 mm²),
// braces 100 × 100 × 6 S355 at 45°, gap 60; N1 = -200 kN, N2 = +150 kN,
// N0,r = -1000 kN, N0,l = N0,r - 2·(N1 - N2)·cos 45° = -1000 + 494.975
// = -505.03 kN:
//   -505.03 - 2·200·cos 45° = -787.873 kN, -1000 + 2·150·cos 45° = -787.868 kN
//   (one plane's braces alone would give -646.45 and -893.93 kN).
// Each plane's or face's K joint takes the shear of its own braces,
// V_Ed = 200·sin 45° = 141.421 kN:
//   α = (1 + 4·60²/(3·10²))^-1/2 = 1/7, A_v = (500 + 200/7)·10 = 5285.714 mm²,
//   V_pl,Rd = 355·5285.714/√3 = 1083.357 kN,
//   N0,Rd = 3314.286·355 + 5285.714·355·√(1 - (141.421/1083.357)²)
//         = 3036943.5 N,
//   U0 = 787.873/3036.943 = 0.259429.
// The spatial joint's second plane stands on the chord's other face (b0 =
// 250, h0 = 200), its walls the ones 200 deep:
//   A_v = (400 + 250/7)·10 = 4357.143 mm², V_pl,Rd = 355·4357.143/√3 =
//   893.037 kN, N0,Rd = 4242.857·355 + 4357.143·355·√(1 - (141.421/
//   893.037)²) = 3033481.8 N, U0 = 787.873/3033.482 = 0.259726, which
//   governs, divided by µ = 0.9: 0.288584 (before 0.288255, of the
//   first face alone).
TEST_F(TwinBraces, TheChordInTheGapTakesTheBracesOfBothPlanesOrFaces) {
  const struct {
    const char* what;
    int type, spatial;
    double U;
  } cases[] = {{"spatial K", JOINT_KN, 1, 0.259726 / 0.9}, {"DK", JOINT_DK, 0, 0.259429}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Test_Proof_Run = JointProofRun{};
    Test_Proof_Run.work = Joint(c.type, MEMBER_RHS, 2, MEMBER_RHS);
    JointGeometryRecord* g = &Test_Proof_Run.work.geometry;
    g->spatial = c.spatial;
    g->chord = Computed(Box(250, 200, 10, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      g->braces[k].profile = Computed(Box(100, 100, 6, GRADE_S355));
      g->braces[k].angle = 45;
    }
    g->beta = 0.5;
    g->eta = 0.5;
    g->gap = 60;
    LoadCaseRow* l = &loads_[0];
    l->N0l = -505.03e3, l->N0r = -1000e3, l->N1 = -200e3, l->N2 = 150e3;
    std::string printed;
    EXPECT_EQ(Run(&printed), 0);
    EXPECT_NEAR(Test_Proof_Run.work.results[0].value[RESULT_U_CHORD_SHEAR], c.U, 2e-6);
    EXPECT_TRUE(Has_Lines(printed, K_Formula(true) + "max(|-505.03+2" + kDot + "(-200.00)" + kDot +
                                       "cos(45.00\xF8)|, |-1000.00+2" + kDot + "150.00" + kDot +
                                       "cos(45.00\xF8)|) = max(|-787.87|, |-787.87|) = 787.87 kN\n"))
        << printed;
    EXPECT_TRUE(Has_Lines(printed, U0_Line("787.87/3036.94 = 0.259"))) << printed;
  }
}

}  // namespace chord_gap_force_test

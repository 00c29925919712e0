// Design forces of a load combination (the governing chord end, the brace
// forces by joint type, the gap section of spatial K joints, the
// eccentricity moment), their print line, and the folding and merging of
// result rows where a check that could not be determined wins.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "joint_fixture.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_prestress.h"
#include "stahl_ec3/hohlprofil/design_forces.h"

namespace {

class DesignForces : public JointTest {
 protected:
  // Chord A0 5000 mm², I_y/z_s = 16.83e6/84.15 = 200000 mm³.
  JointRecord Chord_Joint(int type, int braces) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.geometry.chord = Tube(168.3, 10);
    j.geometry.chord.A = 5000, j.geometry.chord.I_y = 16.83e6, j.geometry.chord.z_s = 84.15;
    for (MemberRecord& b : j.geometry.braces) b.profile = Tube(88.9, 5);
    return j;
  }
  // The design forces of row i: its node's governing end.
  static ChordSectionForces Design(const JointRecord& j, int i = 0) {
    return Get_Chord_Design_Forces(&j.results[i].node);
  }
  // A print list whose writer has been at work: tab stops set before its
  // first text would be dropped.
  template <class F>
  static std::string Printed_Later(F print) {
    return Printed([&](OLIFile* f) {
      End_OLI_Text(f);
      print(f);
    });
  }
};

// The "Bemessungsgrößen" paragraph: one tab stop at 1.5 cm, then its
// lines; a line that follows it stands in a paragraph of its own whose tab
// list is empty.
std::string Forces_Paragraph(const std::string& lines, const std::string& next_line = "") {
  std::string bytes = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 1.5\n-1\n";
  for (size_t start = 0; start < lines.size();) {
    const size_t end = lines.find('\n', start) + 1;
    bytes += " " + lines.substr(start, end - start);
    start = end;
  }
  if (!next_line.empty()) bytes += "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n " + next_line;
  return bytes + "#END_OF_TEXT\n0x0\n-1\n";
}
const std::string kForces = "Bemessungsgr\x94\xE1" "en: ";

}  // namespace

TEST_F(DesignForces, TheMoreCompressedChordEndGoverns) {
  struct Case {
    const char* what;
    double N0l, M0l, N0r, M0r;
    double N0, M0;
  } cases[] = {
      // σ = N/A - M/W: left -400000/5000 = -80, right -100 - 25 = -125
      {"compressed right end", -400e3, 0, -500e3, 5e6, -500e3, 5e6},
      // both in tension: left 80 > right 60
      {"both in tension", 400e3, 0, 300e3, 0, 400e3, 0},
      // left 80, right -20: the compressed end
      {"one end compressed", 400e3, 0, -100e3, 0, -100e3, 0},
      // left -80 - 25 = -105, right -105: a tie takes the left end
      {"tie", -400e3, 5e6, -525e3, 0, -400e3, 5e6},
  };
  for (const Case& c : cases) {
    JointRecord j = Chord_Joint(JOINT_TY, 1);
    j.loads[0].N0l = c.N0l, j.loads[0].M0l = c.M0l, j.loads[0].V0l = 7e3;
    j.loads[0].N0r = c.N0r, j.loads[0].M0r = c.M0r;
    j.results[0].node.section[CHORD_INNER].N = 99;  // a stale node is formed anew
    j.results[0].node.count = 3;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    EXPECT_EQ(Design(j).N, c.N0) << c.what;
    EXPECT_EQ(Design(j).M, c.M0) << c.what;
    EXPECT_EQ(j.results[0].node.count, 2) << c.what;
    EXPECT_EQ(Get_Row_Design_Forces(&j.results[0]).V, 0) << c.what;
  }
}

TEST_F(DesignForces, BraceForcesFollowTheJointType) {
  struct Case {
    const char* what;
    int type, spatial;
    double N2, N3, Mip, Mop;
  } cases[] = {
      {"plane T", JOINT_TY, 0, 0, 0, 4e6, 3e6},
      {"plane X", JOINT_X, 0, 0, 0, 4e6, 3e6},
      {"spatial X", JOINT_X, 1, 20e3, 0, 0, 0},
      {"plane K", JOINT_KN, 0, 20e3, 0, 0, 0},
      {"plane KT", JOINT_KT, 0, 20e3, 30e3, 0, 0},
      {"spatial KT", JOINT_KT, 1, 20e3, 30e3, 0, 0},
      {"DY", JOINT_DY, 0, 0, 0, 0, 0},
      {"DK", JOINT_DK, 0, 20e3, 0, 0, 0},
      {"spatial T", JOINT_TY, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    JointRecord j = Chord_Joint(c.type, 3);
    j.geometry.spatial = c.spatial;
    LoadCaseRow& l = j.loads[0];
    l.N1 = 10e3, l.N2 = 20e3, l.N3 = 30e3, l.Mip1 = 4e6, l.Mop1 = 3e6;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    const JointResultRecord& r = j.results[0];
    EXPECT_EQ(r.value[RESULT_N_ED], 10e3) << c.what;
    EXPECT_EQ(r.value[RESULT_N_ED + 1], c.N2) << c.what;
    EXPECT_EQ(r.value[RESULT_N_ED + 2], c.N3) << c.what;
    EXPECT_EQ(r.value[RESULT_MIP1_ED], c.Mip) << c.what;
    EXPECT_EQ(r.value[RESULT_MOP1_ED], c.Mop) << c.what;
  }
  // A frame corner's row gets the node of its legs' ends and no brace
  // forces; a row the joint does not have stays untouched.
  JointRecord j = Chord_Joint(JOINT_RE, 0);
  j.loads[0].N0l = -400e3, j.loads[0].N1 = 10e3;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_EQ(j.results[0].node.count, 2);
  EXPECT_EQ(j.results[0].node.braceTerms, 0);
  EXPECT_EQ(j.results[0].node.section[CHORD_LEFT_END].N, -400e3);
  EXPECT_EQ(j.results[0].value[RESULT_N_ED], 0);
  j.geometry.jointType = JOINT_TY;
  j.loads[0].N0l = -300e3;
  Set_Load_Case_Design_Forces(&j, 1, nullptr, 0);
  Set_Load_Case_Design_Forces(&j, -1, nullptr, 0);
  EXPECT_EQ(j.results[0].node.section[CHORD_LEFT_END].N, -400e3);
}

// The components along the chord of every brace the joint puts on it,
// D = Σ ±N_i·cos θ_i, with the leans of the joint's drawing: braces 1 and
// 3 towards the left chord end (+), brace 2 towards the right one (-); the
// opposite brace of an X joint leans the other way (point-symmetric), the
// mirrored brace of a DY joint the same way, and the faces of a DK joint
// and the planes of a spatial T, Y or K joint repeat their braces.  Each
// term keeps its brace's number and force as entered, also where the
// braces stand exchanged for the check (brace 2 in position 1).
// N1 = -100, N2 = +50, N3 = -30 kN at 45°, 60° and 75°.
TEST_F(DesignForces, TheBracesAlongTheChordFollowTheJointsDrawing) {
  const double c1 = std::cos(M_PI / 4), c2 = 0.5, c3 = std::cos(75 * M_PI / 180);
  const PrestressTerm b1 = {1, 1.0, -100e3, c1}, b1_opposite = {1, -1.0, -100e3, c1}, b2 = {2, -1.0, 50e3, c2},
                      b2_plus = {2, 1.0, 50e3, c2}, b3 = {3, 1.0, -30e3, c3};
  struct Case {
    const char* what;
    int type, spatial, braces;
    bool exchanged;
    std::vector<PrestressTerm> terms;
  } cases[] = {
      {"T, Y", JOINT_TY, 0, 1, false, {b1}},
      {"T, Y as two braces of a K joint", JOINT_TY, 0, 2, false, {b1, b2}},
      {"X", JOINT_X, 0, 1, false, {b1, b1_opposite}},
      {"K", JOINT_KN, 0, 2, false, {b1, b2}},
      {"K exchanged", JOINT_KN, 0, 2, true, {b1, b2}},
      {"KT", JOINT_KT, 0, 3, false, {b1, b2, b3}},
      {"KT exchanged", JOINT_KT, 0, 3, true, {b1, b2, b3}},
      {"DY", JOINT_DY, 0, 1, false, {b1, b1}},
      {"DK", JOINT_DK, 0, 2, false, {b1, b2, b1, b2}},
      {"TT", JOINT_TY, 1, 1, false, {b1, b1}},
      {"XX", JOINT_X, 1, 2, false, {b1, b1_opposite, b2_plus, b2}},
      {"KK", JOINT_KN, 1, 2, false, {b1, b2, b1, b2}},
      {"KT spatial, brace 3 in the other plane", JOINT_KT, 1, 3, false, {b1, b2, b3}},
      {"KT spatial made a K joint", JOINT_KN, 1, 3, false, {b1, b2, b3}},
      {"frame corner", JOINT_RE, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    JointRecord j = Chord_Joint(c.type, c.braces);
    j.geometry.spatial = c.spatial;
    j.geometry.braces[0].angle = 45, j.geometry.braces[1].angle = 60, j.geometry.braces[2].angle = 75;
    double N[JOINT_BRACES] = {-100e3, 50e3, -30e3};
    if (c.exchanged) {  // as the K-joint exchange hands the joint to the check
      std::swap(j.geometry.braces[0], j.geometry.braces[1]);
      std::swap(N[0], N[1]);
      j.geometry.bracesExchanged = 1;
    }
    PrestressTerm terms[JOINT_CHORD_BRACE_TERMS];
    const int n = Get_Chord_Brace_Terms(&j.geometry, N, terms);
    ASSERT_EQ(n, int(c.terms.size())) << c.what;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(terms[k].brace, c.terms[k].brace) << c.what << " " << k;
      EXPECT_EQ(terms[k].sign, c.terms[k].sign) << c.what << " " << k;
      EXPECT_EQ(terms[k].N, c.terms[k].N) << c.what << " " << k;
      EXPECT_NEAR(terms[k].cosine, c.terms[k].cosine, 1e-15) << c.what << " " << k;
    }
  }
}

// A computation that holds part of a joint's braces takes the whole
// joint's node, its terms of D with it: a DY joint computed as the X joint
// of its brace, N1 -100 kN at 45°, the chord at -300 kN at the left end
// and -300 + 2·(-70.711) = -441.421 kN at the right one, which governs:
// D = 2·(-70.711) = -141.421 kN, N_p = -441.421 + 141.421 = -300 kN, the
// left end's (the X joint's own braces would give D = 0 and N_p = -441.421
// kN).  The terms stay the braces as entered, for the line that prints
// them.
TEST_F(DesignForces, APartialComputationTakesTheWholeJointsNode) {
  JointRecord j = Chord_Joint(JOINT_DY, 1);
  j.geometry.braces[0].angle = 45;
  LoadCaseRow& l = j.loads[0];
  l.N1 = -100e3, l.N0l = -300e3, l.N0r = -300e3 - 200e3 * std::cos(M_PI / 4);
  const JointGeometryRecord whole = j.geometry;
  j.geometry.jointType = JOINT_X;  // the computation's record
  Set_Part_Design_Forces(&j, &whole, 0, nullptr, 0);
  JointResultRecord* row = &j.results[0];
  EXPECT_EQ(Design(j).N, l.N0r);
  ASSERT_EQ(row->node.braceTerms, 2);
  EXPECT_NEAR(row->node.D, l.N0r - l.N0l, 1e-6);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(row->node.terms[k].brace, 1);
    EXPECT_EQ(row->node.terms[k].sign, 1.0);
    EXPECT_EQ(row->node.terms[k].N, -100e3);
  }
  const ChordPrestress p = Get_Row_Chord_Prestress(row);
  EXPECT_NEAR(p.Np, -300e3, 1e-6);
  EXPECT_EQ(p.named, 0);  // no moments: M0,Ed's
  // A chord force below 10 N counts as none.
  l.N0l = 9.0, l.N0r = 9.0 - 200e3 * std::cos(M_PI / 4);
  Set_Part_Design_Forces(&j, &whole, 0, nullptr, 0);
  EXPECT_EQ(Get_Row_Chord_Prestress(row).Np, 0.0);
}

// A check handed a K joint whose braces the sign rules exchanged (brace 2,
// compressed, in position 1) reads the node formed of the joint as
// entered.  KT joint, braces 1 and 2 at 45°, brace 3 at 80° leaning as
// brace 1; N1 = +100, N2 = -100, N3 = -80 kN: D = 100·0.707107 +
// 100·0.707107 - 80·0.173648 = 127.530 kN; N0,l = -600 kN governs (σ -120
// against -94.5 N/mm²), N0,r = -600 + 127.530 = -472.470 kN, and N_p is
// the right end's, -472.470 kN.  With brace 3 keeping its lean in a mirror
// it was -600 + 141.421 + 13.892 = -444.687 kN.  The terms stay the
// braces as entered.
TEST_F(DesignForces, ExchangedBracesReadTheNodeOfTheJointAsEntered) {
  JointRecord j = Chord_Joint(JOINT_KT, 3);
  JointGeometryRecord& g = j.geometry;
  g.braces[0].angle = g.braces[1].angle = 45, g.braces[2].angle = 80;
  const double D = 200e3 * std::cos(M_PI / 4) - 80e3 * std::cos(80 * M_PI / 180);
  LoadCaseRow& l = j.loads[0];
  l.N1 = 100e3, l.N2 = -100e3, l.N3 = -80e3, l.N0l = -600e3, l.N0r = -600e3 + D;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  JointResultRecord* row = &j.results[0];
  ASSERT_EQ(Design(j).N, -600e3);
  // As the K-joint exchange hands the joint to the check.
  std::swap(g.braces[0], g.braces[1]);
  std::swap(row->value[RESULT_N_ED], row->value[RESULT_N_ED + 1]);
  g.bracesExchanged = 1, row->kTransformed = 1;
  EXPECT_NEAR(Get_Row_Chord_Prestress(row).Np, -472470.0, 1.0);
  ASSERT_EQ(row->node.braceTerms, 3);
  const double N[3] = {100e3, -100e3, -80e3}, sign[3] = {1.0, -1.0, 1.0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(row->node.terms[k].brace, k + 1);
    EXPECT_EQ(row->node.terms[k].sign, sign[k]);
    EXPECT_EQ(row->node.terms[k].N, N[k]);
  }
}

TEST_F(DesignForces, SpatialKJointWithAGapTakesTheLargerOfItsTwoGapSections) {
  // N1 = -100 kN and N2 = +100 kN at 45°, φ = 90°, e = 20 mm, chord ends
  // out of equilibrium: N0l -400, V0l 10, N0r -300, V0r 0 kN.  The section
  // beside brace 1 from the left, beside brace 2 from the right, each
  // passing its brace in both planes:
  //   N: -400 + 2·(-100)·cos 45° = -541.421, -300 + 2·100·cos 45° = -158.579
  //   V: 10 + 2·(-100)·sin 45°·cos 45° = -90, 0 - 2·100·sin 45°·cos 45° = -100
  // N^I = -541.421 kN, V^I = -100 kN (the right side's, larger).
  // The braces of both planes meet e beyond the chord's axis: their
  // resultant along the chord H = -2·(N1·cos 45° - N2·cos 45°) = 282.843
  // kN, its moment in the joint's plane H·e·cos(φ/2) = 282.843·20·0.70711
  // = 4 kNm, +2 kNm to the left end and -2 kNm to the right one (the
  // parts across the joint's plane cancel): the left end, σ = -80 - 10
  // N/mm² against -60 - 10, governs with M0,Ed = 2 kNm.  The section
  // beside brace 1 adds the moment of brace 1 in both planes about the
  // axis, 2·e·N1·cos 45°·cos(φ/2) = 2·0.020·(-70.711)·0.70711 = -2 kNm:
  // M^I = 2 - 2 = 0 (from the right -2 + 2, the same): a balanced K joint
  // puts no moment of its own into its gap.
  JointRecord j = Chord_Joint(JOINT_KN, 2);
  JointGeometryRecord& g = j.geometry;
  g.spatial = 1, g.gap = 10, g.eccentricity = 20;
  g.braces[0].angle = g.braces[1].angle = 45;
  LoadCaseRow& l = j.loads[0];
  l.N0l = -400e3, l.V0l = 10e3, l.N0r = -300e3, l.N1 = -100e3, l.N2 = 100e3, l.Mip1 = 5e6;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  const JointResultRecord& r = j.results[0];
  EXPECT_NEAR(r.node.gapSection.N, -541421.356, 1e-3);
  EXPECT_NEAR(r.node.gapV, -100000.0, 1e-6);
  EXPECT_NEAR(r.node.gapSection.M, 0.0, 1e-3);
  EXPECT_NEAR(Get_Chord_Design_Forces(&r.node).M, 2e6, 1e-3);
  EXPECT_EQ(r.node.gapSection.Mz, 0.0);
  EXPECT_EQ(r.value[RESULT_N_ED + 1], 100e3);
  EXPECT_EQ(r.value[RESULT_MIP1_ED], 0);
  // N1 = +100, N2 = -100 kN:
  //   N: -400 + 141.421 = -258.579, -300 - 141.421 = -441.421
  //   V: 10 + 100 = 110, 0 + 100 = 100
  l.N1 = 100e3, l.N2 = -100e3;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_NEAR(r.node.gapSection.N, -441421.356, 1e-3);
  EXPECT_NEAR(r.node.gapV, 110000.0, 1e-6);
  // Both braces in tension, N2 = +50 kN: the gap is still a section of
  // the chord, with the chord's moment:
  //   N: -258.579, -300 + 2·50·cos 45° = -229.289;  V: 110, -50;
  //   H = -2·(100 - 50)·0.70711 = -70.711 kN, H·e·cos 45°/2 = -0.5 kNm:
  //   left -0.5, right +0.5 kNm; beside brace 1 -0.5 + 2·0.020·70.711·
  //   0.70711 = -0.5 + 2 = 1.5 kNm, beside brace 2 0.5 + 2·0.020·35.355·
  //   0.70711 = 0.5 + 1 = 1.5 kNm: M^I = M0 + e·(N1 + N2)·cos 45°·cos(φ/2)
  //   = 1.5 kNm.
  l.N2 = 50e3;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_NEAR(r.node.gapSection.N, -258578.644, 1e-3);
  EXPECT_NEAR(r.node.gapV, 110000.0, 1e-6);
  EXPECT_NEAR(r.node.gapSection.M, 1.5e6, 1e-3);
  // The moments switched off, the gap takes the chord's own of the section
  // that uses the chord more: beside brace 1 M0l = 3 kNm with N = -258.579
  // kN, |-51.716 - 15| = 66.716 N/mm² at its most stressed fibre, beside
  // brace 2 M0r = -4 kNm with N = -229.289 kN, |-45.858 - 20| = 65.858:
  // beside brace 1, 3 kNm.
  j.noEccentricityMoment = 1;
  l.M0l = 3e6, l.M0r = -4e6;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_EQ(r.node.gapSection.M, 3e6);
  // Beside brace 2 with M0r = -5 kNm: |-45.858 - 25| = 70.858 governs.
  l.M0r = -5e6;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_EQ(r.node.gapSection.M, -5e6);
  // An overlap has no gap section.
  l.N1 = -100e3, g.gap = -10;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  EXPECT_EQ(r.node.gapSection.N, 0);
}

// A spatial KT joint: braces 1 and 2 in one plane, brace 3 at 90° in the
// other, V0 in the bisector of the planes.  Brace 3 stands between braces
// 1 and 2: the section beside brace 1 is taken from the left end, the one
// beside brace 2 from the right end.  Chord N0l -400, V0l 10, N0r -300,
// V0r -20 kN; N1 -100 kN at 45°, N2 +80 kN at 60°, N3 -50 kN; e = 20 mm.
//   N beside 1: -400 + (-100)·cos 45° = -470.711; beside 2: -300 + 80·cos 60°
//   = -260: N^I = -470.711 kN (the larger in magnitude).
//   φ = 90° (cos 45° = sin 45° = 0.70711):
//     beside 1: Vz = 10 - 100·0.70711·0.70711 = -40, Vy = -100·0.70711·0.70711
//       = -50, V = √(40² + 50²) = 64.031
//     beside 2: Vz = -20 - 80·0.86603·0.70711 = -68.990, Vy = 80·0.86603·0.70711
//       = 48.990, V = √(68.990² + 48.990²) = 84.614 kN = V^I
//   φ = 60° (cos 30° = 0.86603, sin 30° = 0.5):
//     beside 1: Vz = 10 - 100·0.70711·0.86603 = -51.237, Vy = -35.355, V = 62.252
//     beside 2: Vz = -20 - 80·0.86603·0.86603 = -80, Vy = 80·0.86603·0.5 = 34.641,
//       V = √(80² + 34.641²) = √7600 = 87.178 kN = V^I
//   The braces' resultant along the chord, of braces 1 and 2 in their
//   plane (brace 3 at 90° adds nothing), H = -(N1·cos 45° - N2·cos 60°)
//   = 70.711 + 40 = 110.711 kN, acts e = 20 mm beyond the chord's axis
//   in that plane, at φ/2 to the joint's: H·e = 2.214214 kNm, in the
//   joint's plane H·e·cos(φ/2), across it H·e·sin(φ/2); each end takes
//   half, the left end +, the right end - (the chord ends carry no
//   moment).  The section beside brace 1 adds brace 1's moment about the
//   axis, e·N1·cos 45° = 0.020·(-70.711) = -1.414214 kNm, in the joint's
//   plane by cos(φ/2) and across it by sin(φ/2); beside brace 2 brace 2's,
//   e·N2·cos 60° = 0.8 kNm, likewise:
//     φ 90°: beside 1 0.782843 - 1.414214·0.70711 = -0.217157 kNm, across
//       the same; beside 2 -0.782843 + 0.8·0.70711 = -0.217157, the same;
//     φ 60°: beside 1 2.214214·0.86603/2 - 1.414214·0.86603 = 0.958783 -
//       1.224745 = -0.265962 kNm, across 0.553553 - 1.414214·0.5 =
//       -0.153553 kNm; beside 2 -0.958783 + 0.692820 = -0.265962 and
//       -0.553553 + 0.4 = -0.153553;
//     N1 +100: H = -70.711 + 40 = -30.711 kN, H·e = -0.614214 kNm, φ 90°:
//       beside 1 -0.217157 + 1.0 = 0.782843 kNm, across the same.
TEST_F(DesignForces, SpatialKTJointWithAGapFormsTheGapSectionBesideBothBraces) {
  const struct {
    double phi, N1, N2, V, M, Mz;
  } cases[] = {
      {90, -100e3, 80e3, 84614.371, -217157.288, -217157.288},
      {60, -100e3, 80e3, 87177.979, -265962.274, -153553.391},
      // Neither brace compressed: the section carries its forces all the
      // same.  N1 +100: N beside 1 -329.289, beside 2 -260; φ 90°: beside
      // 1 Vz = 10 + 50 = 60, Vy = 50, V = √6100 = 78.102; beside 2 as
      // above, 84.614.
      {90, 100e3, 80e3, 84614.371, 782842.712, 782842.712},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phi);
    JointRecord j = Chord_Joint(JOINT_KT, 3);
    JointGeometryRecord& g = j.geometry;
    g.spatial = 1, g.spatialAngle = c.phi, g.gap = 10, g.eccentricity = 20;
    g.braces[0].angle = 45, g.braces[1].angle = 60, g.braces[2].angle = 90;
    LoadCaseRow& l = j.loads[0];
    l.N0l = -400e3, l.V0l = 10e3, l.N0r = -300e3, l.V0r = -20e3;
    l.N1 = c.N1, l.N2 = c.N2, l.N3 = -50e3;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    const JointResultRecord& r = j.results[0];
    EXPECT_NEAR(r.node.gapSection.N, c.N1 < 0 ? -470710.678 : -329289.322, 1e-3);
    EXPECT_NEAR(r.node.gapV, c.V, 1e-3);
    EXPECT_NEAR(r.node.gapSection.M, c.M, 1e-3);
    EXPECT_NEAR(r.node.gapSection.Mz, c.Mz, 1e-3);
    EXPECT_EQ(r.value[RESULT_N_ED + 2], -50e3);
    // An overlap has no gap section.
    g.gap = -10;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    EXPECT_EQ(r.node.gapSection.N, 0);
    EXPECT_EQ(r.node.gapV, 0);
  }
}

// A box 200 × 100 × 10 (A = 5600 mm²) carries a shear in the joint's
// plane on its webs, A·h/(b+h) = 3733.33 mm², and one across it on its
// flanges, A·b/(b+h) = 1866.67 mm²; a library box turned by 90° stands on
// its 100 mm side, its webs across the plane.
TEST_F(DesignForces, TheGapsShearAreasFollowTheJointsPlaneAlsoOfATurnedLibraryBox) {
  const struct {
    int source, turned;
    double z, y;
  } cases[] = {
      {PROFILE_SOURCE_PARAMETRIC, 0, 3733.333, 1866.667},
      {PROFILE_SOURCE_PARAMETRIC, 1, 3733.333, 1866.667},  // its own h is in the plane
      {PROFILE_SOURCE_LIBRARY, 0, 3733.333, 1866.667},
      {PROFILE_SOURCE_LIBRARY, 1, 1866.667, 3733.333},
  };
  for (const auto& c : cases) {
    JointRecord j = Joint(JOINT_KT, MEMBER_RHS, 3, MEMBER_RHS);
    j.geometry.chord = Computed(Box(200, 100, 10));
    j.geometry.chord.source = c.source;
    j.geometry.chordTurned = c.turned;
    const GapShearAreas A = Get_Gap_Shear_Areas(&j.geometry);
    EXPECT_NEAR(A.z, c.z, 1e-3) << c.source << " " << c.turned;
    EXPECT_NEAR(A.y, c.y, 1e-3) << c.source << " " << c.turned;
  }
}

// The braces' forces meet e = 30 mm beyond the chord's axis; their
// resultant along the chord, H = -(N1·cos θ1 - N2·cos θ2 + N3·cos θ3),
// makes the chord moment jump by H·e at the node, +H·e/2 to the left end
// and -H·e/2 to the right one.  KT: N1 = -100 kN at 45°, N2 = 0 and N3 =
// +50 kN at 90°: H = 100·0.70711 = 70.711 kN, H·e/2 = 70.711·0.030/2 =
// 1.06066 kNm.  The chord (A 5000 mm², W 200 000 mm³) N0l = -400 kN with
// M0l = 1 kNm, N0r = -300 kN: left σ = -80 - 2.06066/0.2 = -90.30 N/mm²,
// right -60 - 1.06066/0.2 = -65.30: the left end governs, M0,Ed = 1 +
// 1.06066 = 2.06066 kNm.
TEST_F(DesignForces, EachChordEndTakesHalfTheEccentricityMomentOfTheBracesResultant) {
  JointRecord j = Chord_Joint(JOINT_KT, 3);
  j.geometry.eccentricity = 30;
  j.geometry.braces[0].angle = 45;
  LoadCaseRow& l = j.loads[0];
  l.N0l = -400e3, l.M0l = 1e6, l.N0r = -300e3, l.N1 = -100e3, l.N3 = 50e3;
  std::string printed = Printed_Later([&](OLIFile* f) { Set_Load_Case_Design_Forces(&j, 0, f, 2); });
  EXPECT_NEAR(Design(j).M, 1e6 + 1060660.172, 1e-2);
  EXPECT_EQ(j.results[0].node.end, -1);
  const std::string cosine = kDot + "cos(\xB0\xCE\\";
  EXPECT_EQ(printed,
            Forces_Paragraph(kForces + "N\xCE\\0,Ed\xCEr = -400.00 kN,  M\xCE\\0,Ed\xCEr = 1.00 kNm,  "
                                       "N\xCE\\1,Ed\xCEr = -100.00 kN,  N\xCE\\3,Ed\xCEr = 50.00 kN\n",
                             "Exzentrizit\x84tsmoment: H = -(N\xCE\\1,Ed\xCEr" + cosine + "1\xCEr)-N\xCE\\2,Ed\xCEr" +
                                 cosine + "2\xCEr)+N\xCE\\3,Ed\xCEr" + cosine + "3\xCEr)) = -(-100.00" + kDot +
                                 "0.7071-0.00" + kDot + "0.0000+50.00" + kDot + "0.0000) = 70.71 kN,  Anteil Gurtende "
                                 "links: \xA3M = H" + kDot + "e/2 = 70.71" + kDot + "0.0300/2 = 1.06 kNm  " + kArrow +
                                 "  M\xCE\\0,Ed\xCEr = M\xCE\\0l,Ed\xCEr+\xA3M = 1.00+1.06 = 2.06 kNm\n"));
  // At level 1 the share alone, with H and e in numbers.
  printed = Printed([&](OLIFile* f) { Set_Load_Case_Design_Forces(&j, 0, f, 1); });
  EXPECT_NE(printed.find(" Exzentrizit\x84tsmoment, Anteil Gurtende links: \xA3M = H" + kDot + "e/2 = 70.71" + kDot +
                         "0.0300/2 = 1.06 kNm  " + kArrow + "  M\xCE\\0,Ed\xCEr = M\xCE\\0l,Ed\xCEr+\xA3M = 1.00+1.06 = "
                         "2.06 kNm\n"),
            std::string::npos)
      << printed;
  // Left out by the joint's switch: the end's own moment and no line.
  j.noEccentricityMoment = 1;
  printed = Printed([&](OLIFile* f) { Set_Load_Case_Design_Forces(&j, 0, f, 2); });
  EXPECT_EQ(Design(j).M, 1e6);
  EXPECT_EQ(printed.find("Exzentrizit\x84tsmoment"), std::string::npos) << printed;
  // A K joint: N2 = +80 kN at 60° joins in, brace 3 stays out of it.
  //   H = 100·0.70711 + 80·0.5 = 110.711 kN, H·e/2 = 1.660660 kNm; the
  //   right end N0r = -500 kN without moment: left -80 - (1 + 1.66066)/0.2
  //   = -93.30, right -100 - 1.66066/0.2 = -108.30 N/mm² governs, M0,Ed =
  //   -1.66066 kNm (the end's share, where brace 2's force alone, N2·cos
  //   θ2·e = 1.2 kNm, had been added before).
  j.noEccentricityMoment = 0;
  j.geometry.jointType = JOINT_KN;
  j.geometry.braceCount = 2;
  j.geometry.braces[1].angle = 60;
  l.N0r = -500e3, l.M0r = 0, l.N2 = 80e3;
  printed = Printed([&](OLIFile* f) { Set_Load_Case_Design_Forces(&j, 0, f, 1); });
  EXPECT_NEAR(Design(j).M, -1660660.172, 1e-3);
  EXPECT_EQ(j.results[0].node.end, 1);
  EXPECT_NE(printed.find(" Exzentrizit\x84tsmoment, Anteil Gurtende rechts: \xA3M = -H" + kDot + "e/2 = -110.71" + kDot +
                         "0.0300/2 = -1.66 kNm  " + kArrow + "  M\xCE\\0,Ed\xCEr = M\xCE\\0r,Ed\xCEr+\xA3M = 0.00-1.66 = "
                         "-1.66 kNm\n"),
            std::string::npos)
      << printed;
}

// The share decides which end governs: both ends N0 = -400 kN, M0l = 0,
// M0r = 1.5 kNm (right σ = -80 - 7.5 N/mm² without the share), K joint
// N1 = -100 kN, N2 = +100 kN at 45°, e = 30 mm: H = 141.421 kN, H·e/2 =
// 2.12132 kNm, the left end -80 - 10.61 = -90.61 against the right end's
// -80 - |1.5 - 2.12132|/0.2 = -83.11 N/mm²: the left end governs with
// M0,Ed = 2.12 kNm.  With a negative eccentricity (the braces meet on the
// braces' side of the axis), e = -30 mm, the shares turn: left -2.12132,
// right 1.5 + 2.12132 = 3.62132 kNm, which governs.
// By the ends' own moments (0 and 1.5 kNm) the right end would govern in
// both.  The chord's prestress N_p is neither end's choice: D = N1·cos θ1 -
// N2·cos θ2 = (-100 - 100)·0.707107 = -141.421 kN (the right end's force
// less the left one's) reaches the right end; the left end gives N_p =
// N0,l = -400 kN, the right one N0,r - D = -400 + 141.421 = -258.579 kN,
// and the loads out of equilibrium leave the larger compression, -400 kN,
// whichever end governs (before it was -541.421 kN, the left end's force
// with D, of e = 30 mm and -258.579 kN of e = -30 mm).
TEST_F(DesignForces, TheGoverningEndIsChosenWithTheSharesOfTheEccentricityMoment) {
  JointRecord j = Chord_Joint(JOINT_KN, 2);
  j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
  LoadCaseRow& l = j.loads[0];
  l.N0l = l.N0r = -400e3, l.M0r = 1.5e6, l.N1 = -100e3, l.N2 = 100e3;
  const struct {
    double e, M0;
    int end;
    double Np;
  } cases[] = {{30, 2121320.344, -1, -400e3}, {-30, 3621320.344, 1, -400e3}};
  for (const auto& c : cases) {
    j.geometry.eccentricity = c.e;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    EXPECT_NEAR(Design(j).M, c.M0, 1e-3) << c.e;
    EXPECT_EQ(j.results[0].node.end, c.end) << c.e;
    const ChordPrestress p = Get_Chord_Prestress(&j.results[0].node);
    EXPECT_NEAR(p.Np, c.Np, 1e-3) << c.e;
    EXPECT_EQ(p.from, CHORD_LEFT_END) << c.e;
    EXPECT_EQ(p.M, 1.5e6) << c.e;  // the ends' own moment larger in magnitude
  }
}

// The two sections beside the braces of a K joint carry moments of equal
// magnitude and opposite sign where the chord ends' own moments are so: the
// gap takes the one that stresses the chord's most stressed fibre more,
// which a section with unequal flanges feels.  A welded I (top 150 × 10,
// web 400 × 12, bottom 300 × 20: A = 12 300 mm², W_top = 1 106 632 mm³ <
// W_bottom = 2 231 251 mm³), braces at 45°, e = 20 mm, M0l = +5 kNm, M0r =
// -5 kNm, the chord in equilibrium with the braces (N0r = N0l + D, D =
// N1·cos 45° - N2·cos 45°).
//   N1 = +300, N2 = -300 kN, N0l = -1000 kN: D = 424.264 kN, N0r = -575.736
//   kN; H = -424.264 kN, H·e/2 = -4.242641 kNm: the left end 5 - 4.242641
//   = 0.757359 kNm, the right end -0.757359 kNm; beside brace 1 0.757359 +
//   0.020·212.132 = 5 kNm with N = -1000 + 212.132 = -787.868 kN, beside
//   brace 2 -0.757359 - 4.242641 = -5 kNm with N = -575.736 - 212.132 =
//   -787.868 kN.  σ_N = -64.054 N/mm²: beside 1 its top -64.054 - 4.518 =
//   -68.572 (the bottom -61.813), beside 2 its bottom -64.054 - 2.241 =
//   -66.295 (the top -59.536): beside brace 1, +5 kNm.
//   N1 = -300, N2 = +300 kN, N0l = +1000 kN: N0r = 575.736 kN, the ends
//   9.242641 and -9.242641 kNm, beside the braces 5 and -5 kNm with N =
//   787.868 kN, σ_N = 64.054: beside 1 its bottom 66.295, beside 2 its top
//   68.572 N/mm²: beside brace 2, -5 kNm.
TEST_F(DesignForces, OfTwoSectionsBesideTheBracesTheGapTakesTheOneThatStressesTheChordMore) {
  JointRecord j = Chord_Joint(JOINT_KN, 2);
  ProfileRecord chord = Parametric(PROFILE_I);
  chord.h = 430, chord.t_w = 12, chord.b_fo = 150, chord.t_fo = 10, chord.b_fu = 300, chord.t_fu = 20;
  j.geometry.chord = Computed(chord);
  j.geometry.gap = 60, j.geometry.eccentricity = 20;
  j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
  LoadCaseRow& l = j.loads[0];
  l.M0l = 5e6, l.M0r = -5e6;
  const double D = 600e3 * std::sqrt(0.5);
  const struct {
    double N0l, N1, M;
  } cases[] = {{-1000e3, 300e3, 5e6}, {1000e3, -300e3, -5e6}};
  for (const auto& c : cases) {
    l.N0l = c.N0l, l.N1 = c.N1, l.N2 = -c.N1;
    l.N0r = c.N0l + (c.N1 > 0 ? D : -D);
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    EXPECT_NEAR(j.results[0].node.gapSection.M, c.M, 1e-3) << c.N0l;
    EXPECT_NEAR(j.results[0].node.gapSection.N, c.N0l > 0 ? 787867.966 : -787867.966, 1e-3) << c.N0l;
  }
}

// A plane KT joint whose brace 3 leans like brace 1 (θ3 = 60°) and whose
// chord ends carry moments of their own that differ: the section between
// braces 3 and 2 taken from the left passes braces 1 and 3, and brace 3's
// term decides that this section governs.  The chord: A = 5000 mm², W =
// 200 000 mm³ at both fibres; e = 30 mm, θ1 = θ2 = 45°; N1 = -200, N2 =
// -100, N3 = -200 kN, N0l = -600 kN and, in equilibrium, N0r = N0l + D;
// M0l = -20, M0r = -18 kNm:
//   N_i·cos θ_i = -141.421, -70.711, -100 kN; D = -141.421 + 70.711 - 100
//   = -170.711 kN, N0r = -770.711 kN; H = 170.711 kN, H·e/2 = 2.560660
//   kNm: the left end -20 + 2.560660 = -17.439340, the right end -18 -
//   2.560660 = -20.560660 kNm; e·N_i·cos θ_i = -4.242641, -2.121320, -3
//   kNm;
//   between 1 and 3 from the left: N = -600 - 141.421 = -741.421 kN, M =
//     -17.439340 - 4.242641 = -21.681981 kNm;
//   between 3 and 2 from the left: N = -741.421 - 100 = -841.421 kN, M =
//     -21.681981 - 3 = -24.681981 kNm;
//   between 1 and 3 from the right: N = -770.711 - 70.711 + 100 =
//     -741.421 kN, M = -20.560660 - 2.121320 + 3 = -19.681981 kNm;
//   between 3 and 2 from the right: N = -770.711 - 70.711 = -841.421 kN,
//     M = -20.560660 - 2.121320 = -22.681981 kNm.
// The most compressed fibres, N/A - |M|/W: the ends -120 - 87.197 =
// -207.197 and -154.142 - 102.803 = -256.945, the four between the braces
// -148.284 - 108.410 = -256.694, -168.284 - 123.410 = -291.694, -148.284 -
// 98.410 = -246.694 and -168.284 - 113.410 = -281.694 N/mm²: the section
// between 3 and 2 from the left carries the chord's largest compressive
// stress and is the gap's.  Without brace 3's term its moment were -21.68
// kNm (-276.694 N/mm²), and the one from the right (-22.68 kNm) had been
// taken.  The right end is the more compressed end.
TEST_F(DesignForces, BraceThreesTermMakesTheSectionBetweenBraces3And2Govern) {
  JointRecord j = Chord_Joint(JOINT_KT, 3);
  JointGeometryRecord& g = j.geometry;
  g.gap = 40, g.eccentricity = 30;
  g.braces[0].angle = g.braces[1].angle = 45, g.braces[2].angle = 60;
  LoadCaseRow& l = j.loads[0];
  l.N1 = -200e3, l.N2 = -100e3, l.N3 = -200e3;
  l.N0l = -600e3, l.N0r = -600e3 - 100e3 * std::sqrt(0.5) - 100e3;
  l.M0l = -20e6, l.M0r = -18e6;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  const ChordNodeRecord& node = j.results[0].node;
  const struct {
    int section;
    double N, M;  // kN, kNm
  } sections[] = {
      {CHORD_LEFT_END, -600.0, -17.439340},
      {CHORD_RIGHT_END, -770.710678, -20.560660},
      {CHORD_INNER, -741.421356, -21.681981},
      {CHORD_INNER + 1, -841.421356, -24.681981},
      {CHORD_INNER + 2, -741.421356, -19.681981},
      {CHORD_INNER + 3, -841.421356, -22.681981},
  };
  ASSERT_EQ(node.count, CHORD_INNER + 4);
  for (const auto& s : sections) {
    EXPECT_NEAR(node.section[s.section].N * 0.001, s.N, 1e-6) << Get_Chord_Node_Section_Name(&node, s.section);
    EXPECT_NEAR(node.section[s.section].M * 1e-6, s.M, 1e-6) << Get_Chord_Node_Section_Name(&node, s.section);
  }
  EXPECT_EQ(node.end, 1);
  EXPECT_EQ(node.stress, CHORD_INNER + 1);
  EXPECT_EQ(node.gap, CHORD_INNER + 1);
  EXPECT_STREQ(Get_Chord_Node_Section_Name(&node, node.stress), "Spalt zwischen Strebe 3 und 2 (von links)");
  EXPECT_NEAR(node.gapSection.M * 1e-6, -24.681981, 1e-6);
  // The moment's line names brace 3's term: -20.00 + 170.71·0.0300/2 +
  // 0.0300·(-200.00)·cos 45° + 0.0300·(-200.00)·cos 60° = -20 + 2.56065 -
  // 4.24264 - 3 = -24.68199; from the right between 1 and 3 it takes the
  // term off: -18.00 - 2.56065 + 0.0300·(-100.00)·cos 45° - 0.0300·
  // (-200.00)·cos 60° = -18 - 2.56065 - 2.12132 + 3 = -19.68197.
  const auto term = [](const char* sign, int brace) {
    const std::string k = std::to_string(brace);
    return sign + ("e" + kDot + "N\xCE\\" + k + ",Ed\xCEr" + kDot + "cos(\xB0\xCE\\" + k + "\xCEr)");
  };
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Gap_Moment(f, &node, CHORD_INNER + 1, false); }),
            Lines_Of("M = M\xCE\\0l,Ed\xCEr+H" + kDot + "e/2" + term("+", 1) + term("+", 3) + " = -20.00+170.71" +
                     kDot + "0.0300/2+0.0300" + kDot + "(-200.00)" + kDot + "cos(45.00\xF8)+0.0300" + kDot +
                     "(-200.00)" + kDot + "cos(60.00\xF8) = -24.68 kNm  (Spalt zwischen Strebe 3 und 2 (von links))\n"));
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Gap_Moment(f, &node, CHORD_INNER + 2, false); }),
            Lines_Of("M = M\xCE\\0r,Ed\xCEr-H" + kDot + "e/2" + term("+", 2) + term("-", 3) + " = -18.00-170.71" +
                     kDot + "0.0300/2+0.0300" + kDot + "(-100.00)" + kDot + "cos(45.00\xF8)-0.0300" + kDot +
                     "(-200.00)" + kDot + "cos(60.00\xF8) = -19.68 kNm  (Spalt zwischen Strebe 1 und 3 (von rechts))\n"));
}

// The chord's axial force in the gap of a K joint, formed for each row
// from that row's own numbers, each call below changing one of them:
// from the left N0l + m·N1·cos θ1, from the right N0r + m·N2·cos θ2, the
// one larger in magnitude (kN; cos 45° = 0.7071068, cos 60° = 0.5):
//   N0l -500, N0r -1000, N1 -300, N2 +300, θ 45°/45°, m 1:
//     -500 - 212.1320 = -712.1320, -1000 + 212.1320 = -787.8680: -787.8680
//   θ2 60°: -712.1320, -1000 + 150 = -850: -850
//   m 2 (braces in two planes): -500 - 424.2641 = -924.2641, -700: -924.2641
//   N0l -200: -624.2641, -700: -700
//   N1 -100: -200 - 141.4214 = -341.4214, -700: -700
//   the first numbers again: -787.8680
TEST_F(DesignForces, TheGapForceOfARowIsFormedFromItsOwnNumbers) {
  JointRecord j = Chord_Joint(JOINT_KN, 2);
  j.geometry.gap = 40;
  LoadCaseRow& l = j.loads[0];
  JointResultRecord& r = j.results[0];
  const struct Step {
    double N0l, N1, theta2;
    int planes;
    double left, right, N;
  } steps[] = {
      {-500e3, -300e3, 45, 1, -712.1320344, -787.8679656, -787.8679656},
      {-500e3, -300e3, 60, 1, -712.1320344, -850.0, -850.0},
      {-500e3, -300e3, 60, 2, -924.2640687, -700.0, -924.2640687},
      {-200e3, -300e3, 60, 2, -624.2640687, -700.0, -700.0},
      {-200e3, -100e3, 60, 2, -341.4213562, -700.0, -700.0},
      {-500e3, -300e3, 45, 1, -712.1320344, -787.8679656, -787.8679656},
  };
  int step = 0;
  for (const Step& s : steps) {
    ++step;
    l.N0l = s.N0l, l.N0r = -1000e3;
    l.N1 = s.N1, l.N2 = 300e3;
    j.geometry.spatial = s.planes == 2;  // a spatial K joint's braces stand in two planes
    j.geometry.braces[0].angle = 45, j.geometry.braces[1].angle = s.theta2;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    const GapForce& f = r.node.gapForce;
    ASSERT_EQ(f.planes, s.planes) << "step " << step;
    ASSERT_EQ(f.count, 2) << "step " << step;
    EXPECT_NEAR(f.section[0] * 0.001, s.left, 1e-6) << "step " << step;
    EXPECT_NEAR(f.section[1] * 0.001, s.right, 1e-6) << "step " << step;
    EXPECT_NEAR(f.N * 0.001, s.N, 1e-6) << "step " << step;
  }
}

TEST_F(DesignForces, FourValuesStandOnTheFirstLineTheRestAfterTheTabStop) {
  JointResultRecord r{};
  r.value[RESULT_N_ED] = -100e3;
  r.value[RESULT_N_ED + 1] = 80e3, r.value[RESULT_N_ED + 2] = 20e3;
  const ChordDesignForces chord_r = {-500e3, 5e6, 10};  // exactly 10 N is not printed
  EXPECT_EQ(Printed_Later([&](OLIFile* f) { Print_Design_Forces(&r, &chord_r, 0, f); }),
            Forces_Paragraph(kForces + "N\xCE\\0,Ed\xCEr = -500.00 kN,  M\xCE\\0,Ed\xCEr = 5.00 kNm,  "
                                       "N\xCE\\1,Ed\xCEr = -100.00 kN,  N\xCE\\2,Ed\xCEr = 80.00 kN\n"
                                       "\xCEtN\xCE\\3,Ed\xCEr = 20.00 kN\n"));
  // kNcm and N: 5 kNm = 500 kNcm; 10.5 N exceeds 10 N; four values end
  // with the break.
  JointResultRecord s{};
  s.value[RESULT_N_ED] = -100e3;
  s.value[RESULT_MIP1_ED] = 2e6;
  const ChordDesignForces chord_s = {10.5, 5e6, 0};
  EXPECT_EQ(Printed_Later([&](OLIFile* f) { Print_Design_Forces(&s, &chord_s, 1, f); }),
            Forces_Paragraph(kForces + "N\xCE\\0,Ed\xCEr = 0.01 kN,  M\xCE\\0,Ed\xCEr = 500.00 kNcm,  "
                                       "N\xCE\\1,Ed\xCEr = -100.00 kN,  M\xCE\\ip,1,Ed\xCEr = 200.00 kNcm\n"));
  EXPECT_EQ(Printed_Later([&](OLIFile* f) { Print_Design_Forces(&s, &chord_s, 2, f); }),
            Forces_Paragraph(kForces + "N\xCE\\0,Ed\xCEr = 10.50 N,  M\xCE\\0,Ed\xCEr = 5000.00 Nm,  "
                                       "N\xCE\\1,Ed\xCEr = -100000.00 N,  M\xCE\\ip,1,Ed\xCEr = 2000.00 Nm\n"));
  EXPECT_EQ(Printed([&](OLIFile*) { Print_Design_Forces(&r, &chord_r, 0, nullptr); }), "");
  JointResultRecord none{};
  const ChordDesignForces nothing = {0, 0, 0};
  EXPECT_EQ(Printed_Later([&](OLIFile* f) { Print_Design_Forces(&none, &nothing, 0, f); }),
            Forces_Paragraph(kForces + "nicht vorhanden\n"));
}

// A mode that is not a number (or infinite) could not be computed: it
// makes its brace's U_i and the total not determinable, as -1 does,
// however large the other modes are.
TEST_F(DesignForces, FoldingLetsAnUndeterminableModeWin) {
  const double nan = std::nan(""), inf = INFINITY;
  struct Case {
    const char* what;
    double brace1[5], brace2[5], chord[3];
    double U1, U2, total;
  } cases[] = {
      {"numbers", {0.4, 0.7, 0.2, 0, 0}, {0.9, 0, 0, 0, 0}, {0, 0, 0.95}, 0.7, 0.9, 0.95},
      {"brace mode -1", {0.4, -1, 0.9, 0, 0}, {0.5, 0, 0, 0, 0}, {0, 0, 3.0}, -1, 0.5, -1},
      {"chord -1", {0.4, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0}, {-1, 0, 0.2}, 0.4, 0.5, -1},
      {"brace mode NaN", {0.4, nan, 0.9, 0, 0}, {0.5, 0, 0, 0, 0}, {0, 0, 0.3}, -1, 0.5, -1},
      {"last brace mode NaN", {0.4, 0, 0, 0, 0}, {0.5, 0, 0, 0, nan}, {0, 0, 0.3}, 0.4, -1, -1},
      {"chord NaN", {0.4, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0}, {nan, 0, 0.2}, 0.4, 0.5, -1},
      {"brace mode infinite", {inf, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0}, {0, 0, 0.3}, -1, 0.5, -1},
  };
  for (const Case& c : cases) {
    JointResultRecord r{};
    for (int m = 0; m < 5; ++m) {
      const int mode = RESULT_U_CHORD_FACE + 3 * m;  // the five mode groups lie three apart
      r.value[mode] = c.brace1[m];
      r.value[mode + 1] = c.brace2[m];
    }
    r.value[RESULT_U_JOINT] = c.chord[0], r.value[RESULT_U_CHORD_SHEAR] = c.chord[1];
    r.value[RESULT_U_CHORD] = c.chord[2];
    r.value[RESULT_U_BRACE_TOTAL + 2] = 7;  // beyond the brace count: untouched
    Fold_Joint_Utilisations(2, &r);
    EXPECT_EQ(r.value[RESULT_U_BRACE_TOTAL], c.U1) << c.what;
    EXPECT_EQ(r.value[RESULT_U_BRACE_TOTAL + 1], c.U2) << c.what;
    EXPECT_EQ(r.value[RESULT_U_TOTAL], c.total) << c.what;
    EXPECT_EQ(r.value[RESULT_U_BRACE_TOTAL + 2], 7) << c.what;
  }
}

TEST_F(DesignForces, MergingRaisesTheReportedRowAndKeepsItsMarks) {
  JointResultRecord into{}, from{};
  into.value[RESULT_U_PUNCHING + 1] = 0.6, from.value[RESULT_U_PUNCHING + 1] = 0.5;
  into.value[RESULT_U_BRACE + 1] = 0.3, from.value[RESULT_U_BRACE + 1] = 0.8;
  into.value[RESULT_U_CHORD_FACE] = -1, from.value[RESULT_U_CHORD_FACE] = 2.0;
  from.value[RESULT_U_CHORD_SHEAR] = -1;
  from.value[RESULT_U_TOTAL] = 0.8;
  from.value[RESULT_U_BRACE + 2] = 0.9;  // brace 3 is not merged for two braces
  Merge_Joint_Results_Max(2, &from, &into);
  EXPECT_EQ(into.value[RESULT_U_PUNCHING + 1], 0.6);
  EXPECT_EQ(into.value[RESULT_U_BRACE + 1], 0.8);
  EXPECT_EQ(into.value[RESULT_U_CHORD_FACE], -1);
  EXPECT_EQ(into.value[RESULT_U_CHORD_SHEAR], -1);
  EXPECT_EQ(into.value[RESULT_U_TOTAL], 0.8);
  EXPECT_EQ(into.value[RESULT_U_BRACE + 2], 0);
  // A mode or total of the partial computation that is not a number marks
  // the reported row as -1 does.
  from.value[RESULT_U_SIDE_WALL] = std::nan("");
  from.value[RESULT_U_TOTAL] = std::nan("");
  Merge_Joint_Results_Max(2, &from, &into);
  EXPECT_EQ(into.value[RESULT_U_SIDE_WALL], -1);
  EXPECT_EQ(into.value[RESULT_U_TOTAL], -1);

  // Brace 3 computed alone as brace 1 of a T joint lands in position 2.
  JointResultRecord alone{}, reported{};
  alone.value[RESULT_U_CHORD_FACE] = 0.7, alone.value[RESULT_U_STIFFENERS] = 0.2;
  alone.value[RESULT_U_BRACE_TOTAL] = 0.7, alone.value[RESULT_U_CHORD] = 0.4;
  alone.value[RESULT_U_TOTAL] = 0.7;
  reported.value[RESULT_U_TOTAL] = 0.9;
  Merge_Brace_Results_Max(&alone, 2, &reported);
  EXPECT_EQ(reported.value[RESULT_U_CHORD_FACE + 2], 0.7);
  EXPECT_EQ(reported.value[RESULT_U_STIFFENERS + 2], 0.2);
  EXPECT_EQ(reported.value[RESULT_U_BRACE_TOTAL + 2], 0.7);
  EXPECT_EQ(reported.value[RESULT_U_CHORD_FACE], 0);
  EXPECT_EQ(reported.value[RESULT_U_CHORD], 0.4);
  EXPECT_EQ(reported.value[RESULT_U_TOTAL], 0.9);
}

TEST_F(DesignForces, CopyTakesTheNodeAndTheBraceForcesTheReceivingJointHas) {
  JointRecord from = Chord_Joint(JOINT_KN, 2);
  std::vector<LoadCaseRow> from_loads = loads_;
  std::vector<JointResultRecord> from_results = results_;
  from.loads = from_loads.data(), from.results = from_results.data();
  from.geometry.gap = 20;
  from.geometry.braces[0].angle = from.geometry.braces[1].angle = 45;
  LoadCaseRow& l = from.loads[0];
  l.N0l = -400e3, l.N0r = -500e3, l.M0l = 3e6, l.N1 = -100e3, l.N2 = 40e3;
  Set_Load_Case_Design_Forces(&from, 0, nullptr, 0);
  JointResultRecord& a = from.results[0];
  ASSERT_EQ(a.node.count, 4);  // both ends and the sections beside the braces
  const int fields[] = {RESULT_N_ED, RESULT_N_ED + 1, RESULT_MIP1_ED, RESULT_MOP1_ED, RESULT_U_TOTAL};
  for (int f : fields) a.value[f] = 100 + f;
  JointRecord to = Chord_Joint(JOINT_TY, 1);
  Copy_Result_Design_Forces(&from, &to);
  const JointResultRecord& b = to.results[0];
  EXPECT_TRUE(Same_Chord_Node(&a.node, &b.node));
  for (int f : fields) {
    const bool copied = f != RESULT_N_ED + 1 && f != RESULT_U_TOTAL;
    EXPECT_EQ(b.value[f], copied ? 100 + f : 0) << f;
  }
  // Different numbers of rows: nothing is copied.
  a.node.section[CHORD_LEFT_END].N = 1;
  to.resultCount = 0;
  Copy_Result_Design_Forces(&from, &to);
  EXPECT_EQ(b.node.section[CHORD_LEFT_END].N, -400e3);
}

// Two chord ends stressed alike are a tie, which takes the left end's
// forces, whatever the rounding of a symmetric section's values: an RHS
// 150 × 112.5 × 8.8 has its centroid 1.4e-14 mm above its middle, so that
// I_y/z_s and I_y/(h - z_s) differ in their eleventh digit.  N0 = -300 kN
// at both ends, M0,l = +20 kNm (compressing the top), M0,r = -20 kNm (the
// bottom), braces N1 = N2 = -100 kN at 45° (D = 0, no eccentricity): σ =
// N/A - |M|/W alike at both ends, and the left end governs with M0,Ed =
// +20 kNm; so do a tube's.
TEST_F(DesignForces, ChordEndsStressedAlikeTakeTheLeftEndsForces) {
  for (bool box : {true, false}) {
    JointRecord j = Chord_Joint(JOINT_KN, 2);
    if (box) j.geometry.chord = Computed(Box(150, 112.5, 8.8, GRADE_S355));
    ASSERT_TRUE(!box || j.geometry.chord.z_s != 75.0) << "a section whose centroid lies on its middle shows nothing";
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    LoadCaseRow& l = j.loads[0];
    l.N0l = l.N0r = -300e3, l.M0l = 20e6, l.M0r = -20e6, l.N1 = l.N2 = -100e3;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    EXPECT_EQ(j.results[0].node.end, 0) << box;
    EXPECT_EQ(Design(j).M, 20e6) << box;
  }
}

// The moment of the gap section prints how the node formed it, from the end
// it is taken from past the braces, in numbers a checker recomputes (kN, m,
// kNm; cos 60° = 0.5, cos 45° = sin 45° = 0.707107).
//   KT joint, braces at 60°, e = 25 mm, N1 = -150, N2 = +200, N3 = -100 kN,
//   M0l = 60, M0r = 40 kNm, no chord forces: H = -(N1·cos θ1 - N2·cos θ2
//   + N3·cos θ3) = -(-75 - 100 - 50) = 225 kN, H·e/2 = 2.8125 kNm.  The
//   sections from the left: past brace 1, between braces 1 and 3, 60 +
//   2.8125 + 0.025·(-75) = 60.9375 kNm (N = -75 kN), past brace 3 as well,
//   between braces 3 and 2, 60.9375 + 0.025·(-50) = 59.6875 kNm (N = -125
//   kN); from the right 40 - 2.8125 + 0.025·100 - 0.025·(-50) = 40.9375
//   (N = 150 kN) and 40 - 2.8125 + 2.5 = 39.6875 kNm (N = 100 kN).  The
//   most stressed fibre (A = 5000 mm², W = 200 000 mm³): between braces 3
//   and 2 from the left, -25 - 298.44 = -323.44 N/mm² (between 1 and 3
//   -15 - 304.69 = -319.69).
//   Spatial KT joint, φ = 90°, N1 = -100 kN at 45°, N2 = +80 kN at 60°,
//   N3 = -50 kN at 90°, e = 20 mm, the ends without moments: H = 70.711
//   + 40 = 110.711 kN; beside brace 1, in the plane H·e·cos(φ/2)/2 +
//   cos(φ/2)·e·N1·cos θ1 = 0.782843 - 1.0 = -0.217157 kNm, across it
//   H·e·sin(φ/2)/2 + sin(φ/2)·e·N1·cos θ1 = -0.217157 kNm, N = -70.711 kN;
//   beside brace 2 from the right -0.782843 + cos(φ/2)·e·N2·cos θ2 =
//   -0.782843 + 0.565685 = -0.217157 kNm (across it alike), N = +40 kN:
//   the moments alike, the section beside brace 1 has the larger force.
TEST_F(DesignForces, TheGapSectionsMomentPrintsHowItIsFormed) {
  const std::string kParagraphStart = "\n#SHOWPARA\n0x0\n4\n-1\n", kParagraphEnd = "#END_OF_TEXT\n0x0\n-1\n";
  JointRecord j = Chord_Joint(JOINT_KT, 3);
  j.geometry.eccentricity = 25, j.geometry.gap = 20;
  for (MemberRecord& b : j.geometry.braces) b.angle = 60;
  LoadCaseRow& l = j.loads[0];
  l.N1 = -150e3, l.N2 = 200e3, l.N3 = -100e3, l.M0l = 60e6, l.M0r = 40e6;
  Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
  const ChordNodeRecord* node = &j.results[0].node;
  ASSERT_EQ(node->gap, CHORD_INNER + 1);
  const std::string t = kDot + "N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")";
  EXPECT_EQ(Printed([&](OLIFile* f) { Print_Gap_Moment(f, node, node->gap, false); }),
            kParagraphStart + " M = M" + Sub("0l,Ed") + "+H" + kDot + "e/2+e" + t + "+e" + kDot + "N" + Sub("3,Ed") + kDot + "cos(\xB0" +
                Sub("3") + ") = 60.00+225.00" + kDot + "0.0250/2+0.0250" + kDot + "(-150.00)" + kDot +
                "cos(60.00\xF8)+0.0250" + kDot + "(-100.00)" + kDot +
                "cos(60.00\xF8) = 59.69 kNm  (Spalt zwischen Strebe 3 und 2 (von links))\n" + kParagraphEnd);

  JointRecord s = Chord_Joint(JOINT_KT, 3);
  s.geometry.spatial = 1, s.geometry.spatialAngle = 90, s.geometry.gap = 10, s.geometry.eccentricity = 20;
  s.geometry.braces[0].angle = 45, s.geometry.braces[1].angle = 60, s.geometry.braces[2].angle = 90;
  LoadCaseRow& m = s.loads[0];
  m = LoadCaseRow{};
  m.N1 = -100e3, m.N2 = 80e3, m.N3 = -50e3;
  Set_Load_Case_Design_Forces(&s, 0, nullptr, 0);
  const ChordNodeRecord* spatial = &s.results[0].node;
  ASSERT_EQ(spatial->gap, CHORD_INNER);
  const std::string cos45 = "cos(90.00\xF8/2)", sin45 = "sin(90.00\xF8/2)";
  EXPECT_EQ(Printed([&](OLIFile* f) {
              Print_Gap_Moment(f, spatial, spatial->gap, false);
              Print_Gap_Moment(f, spatial, spatial->gap, true);
            }),
            kParagraphStart + " M = M" + Sub("0l,Ed") + "+H" + kDot + "e" + kDot + "cos(\xDA/2)/2+cos(\xDA/2)" + kDot + "e" + t +
                " = 0.00+110.71" + kDot + "0.0200" + kDot + cos45 + "/2+" + cos45 + kDot + "0.0200" + kDot +
                "(-100.00)" + kDot + "cos(45.00\xF8) = -0.22 kNm  (Spalt neben Strebe 1)\n M" + Sub("z") + " = H" +
                kDot + "e" + kDot + "sin(\xDA/2)/2+sin(\xDA/2)" + kDot + "e" + t + " = 110.71" + kDot + "0.0200" +
                kDot + sin45 + "/2+" + sin45 + kDot + "0.0200" + kDot + "(-100.00)" + kDot +
                "cos(45.00\xF8) = -0.22 kNm  (Spalt neben Strebe 1)\n" + kParagraphEnd);
}

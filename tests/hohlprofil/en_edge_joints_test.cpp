// Joints at the edges of EN 1993-1-8 chapter 7, worked by hand: X joints
// leaning below 90° whose chord side walls shear, K joints of braces
// deeper or wider than they are wide, asymmetric K gap joints (unequal
// braces and forces, brace 2 governing) on box and tube chords with the
// chord's own shear, K joints verified brace by brace as T joints, and the
// headings of overlapping braces.  γM5 = 1.0, sharp-cornered sections.
#include <gtest/gtest.h>

#include <cmath>

#include "hand_joints.h"
#include "joint_lines.h"
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"
#include "stahl_ec3/hohlprofil/i_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace en_edge_joints_test {

namespace {

class EdgeJoints : public HandJointTest {
 protected:
  static double Sin(double degrees) { return std::sin(degrees * M_PI / 180.0); }
};

const std::string kG = "\xC0" + Sub("M5");  // γM5

}  // namespace

// Chord 220 (in the plane) × 180 × 10 S355, brace 180 × 180 × 10 S355 at
// 60°, β = 1, N1 = +500 kN (tension: f_b = f_y0, k_n = 1 without chord
// force), sin 60° = 0.866025:
//   side wall: 355·10/sin 60°·(2·180/sin 60° + 10·10) = 2113918.7 N
//   chord side-wall shear, A_v = 2·220·10 = 4400 mm²:
//     355·4400/(√3·sin 60°) = 1562000/1.5 = 1041333.3 N
//   brace failure: b_eff = 10/18·(3550/3550)·180 = 100,
//     355·10·(360 - 40 + 200) = 1846000 N
// EN 1993-1-8 Table 7.11 takes the smaller for every X joint below 90°:
// U = 500/1041.3333 = 0.480154.  The CIDECT formulas take the shear only
// where cos θ = 0.5 exceeds h1/h0 = 180/220 = 0.818, which it does not:
// Q_f = 1 without chord force, U = 500/2113.9187 = 0.236528.
TEST_F(EdgeJoints, AnXJointBelowNinetyDegreesTakesItsChordsSideWallShearOnTheEnRoute) {
  JointRecord j = Box_Joint(JOINT_X, 1, Box(220, 180, 10, GRADE_S355), Box(180, 180, 10, GRADE_S355), 60);
  Forces(j, 0, 0, 500e3);
  std::string printed;
  EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, &printed), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_SIDE_WALL, 1041333.3},
                               {RESULT_U_SIDE_WALL, 0.480154},
                               {RESULT_RD_BRACE, 1846000},
                               {RESULT_U_BRACE, 0.270856}});
  const std::string N1 = "N" + Sub("1,Rd"), theta = "sin\xB0" + Sub("1");
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r \xBB = 1: " + N1 + " = k" + Sub("n") + kDot + "f" +
                                     Sub("b") + kDot + "t" + Sub("0") + "/" + theta + kDot + "(2" + kDot + "h" +
                                     Sub("1") + "/" + theta + "+10" + kDot + "t" + Sub("0") + ") / " + kG +
                                     " = 2113.92 kN\n"
                                     "Tragf\x84higkeit f\x81r \xBB = 1: N" + Sub("1,Rd,v") + " = f" + Sub("y0") +
                                     kDot + "A" + Sub("v") + "/(3\xCE/1/2\xCEr" + kDot + theta + ") / " + kG +
                                     " = 1041.33 kN  mit  A" + Sub("v") + " = 2" + kDot + "h" + Sub("0") + kDot +
                                     "t" + Sub("0") + " = 4400.0 mm\xFD\n"
                                     "Tragf\x84higkeit: " + N1 + " = min(" + N1 + ", N" + Sub("1,Rd,v") +
                                     ") = 1041.33 kN\n"))
      << printed;

  j = Box_Joint(JOINT_X, 1, Box(220, 180, 10, GRADE_S355), Box(180, 180, 10, GRADE_S355), 60);
  j.useCidect = 1;
  Forces(j, 0, 0, 500e3);
  EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, nullptr), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_SIDE_WALL, 2113918.7}, {RESULT_U_SIDE_WALL, 0.236528}});
}

// RHS K gap joint: chord 200 × 200 × 10 S355 (A0 = 7600 mm², γ = 10),
// braces 80 (in the plane) × 100 × 6 S355 at 45°, gap 60; N0 = -1200 kN,
// N1 = -300 kN, N2 = +300 kN.
//   β = (100 + 100 + 80 + 80)/(4·200) = 0.45 (the widths alone: 0.5)
//   σ0 = 1200000/7600 = 157.895, n = 0.444774,
//   k_n = 1.3 - 0.4·0.444774/0.45 = 0.904645 (with 0.5: 0.944181, unsafe)
//   chord face: 8.9·0.904645·355·100·√10/sin 45°·0.45 = 575207.1 N,
//   U = 300/575.2071 = 0.521551
//   punching, β = 0.45 <= 1 - 1/γ = 0.9: b_e,p = 10/20·100 = 50,
//     355·10/(√3·sin 45°)·(2·80/sin 45° + 100 + 50) = 1090654.3 N
TEST_F(EdgeJoints, BracesOfAKJointWiderThanDeepFormKnAndTheFaceWithTheStandardsBeta) {
  JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 10, GRADE_S355), Box(80, 100, 6, GRADE_S355), 45);
  j.geometry.gap = 60;
  EXPECT_DOUBLE_EQ(j.geometry.beta, 0.45);
  Forces(j, -1200e3, 0, -300e3, 300e3);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, &printed), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_CHORD_FACE, 575207.1},
                               {RESULT_RD_CHORD_FACE + 1, 575207.1},
                               {RESULT_U_CHORD_FACE, 0.521551},
                               {RESULT_RD_PUNCHING, 1090654.3},
                               {RESULT_RD_PUNCHING + 1, 1090654.3}});
  // k_n's line with the n and β it took, and the σ0 of n; k_n with the
  // digits that bring the chord face back, 8.9·k_n·35.5·√10/sin 45°·0.45
  // = k_n·635.8378 kN: 575.21, where 0.905 gives 575.43 and 0.9046
  // 575.18, 0.90465 575.210; 1.3 - 0.4·0.44477/0.450 = 0.904649 and
  // 157.895/355 = 0.444775.
  EXPECT_NE(printed.find("Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/\xBB = 1.3 - 0.4" + kDot +
                         "0.44477/0.450 = 0.90465  mit  n = \xCC" + Sub("0,Ed") + "/(f" + Sub("y0") + "/\xC0" +
                         Sub("M5") + ") = 157.895/(355.0/1.00) = 0.44477,  \xCC" + Sub("0,Ed") + " = -N" +
                         Sub("0,Ed") + "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") +
                         " = 157.895 N/mm\xFD\n"),
            std::string::npos)
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("1,Rd") + " = 8.9" + kDot + "k" + Sub("n") + kDot + "f" +
                                     Sub("y0") + kDot + "t" + Sub("0") + "\xFD" + kDot + "\xC0\xCE/1/2\xCEr/sin\xB0" +
                                     Sub("1") + kDot + "\xBB / " + kG + " = 575.21 kN\n"))
      << printed;
}

// Asymmetric RHS K gap joint: chord 200 × 200 × 10 S355 (A0 = 7600, γ = 10),
// brace 1 100 × 100 × 6 S355 at 50° with N1 = -200 kN, brace 2
// 120 × 120 × 8 S355 at 40° with N2 = +350 kN, gap 50; N0 = -1500 kN.
//   β = (100 + 120 + 100 + 120)/800 = 0.55, σ0 = 197.368, n = 0.555967,
//   k_n = 1.3 - 0.4·0.555967/0.55 = 0.895660; sin 50° = 0.766044,
//   sin 40° = 0.642788
//   chord face 8.9·0.895660·35500·√10/sin θ·0.55: 642495.8 N and 765696.7 N,
//     U = 200/642.4958 = 0.311286, 350/765.6967 = 0.457100
//   α = (1 + 4·50²/(3·10²))^-1/2 = 0.170664, A_v = (400 + 0.170664·200)·10
//     = 4341.328 mm²; chord shear 355·4341.328/(√3·sin θ): 1161545.9 N and
//     1384276.5 N, U = 0.172184 and 0.252840
//   brace failure: b_eff,1 = 0.5·(3550/2130)·100 = 83.333,
//     355·6·(200 - 24 + 100 + 83.333) = 765380 N, U = 0.261308;
//     b_eff,2 = 0.5·(3550/2840)·120 = 75, 355·8·(240 - 32 + 120 + 75)
//     = 1144520 N, U = 0.305805
//   punching: b_e,p = 50 and 60, 3550/(√3·sin θ)·(2h/sin θ + b + b_e,p):
//     1099870.7 N and 1764488.2 N, U = 0.181840 and 0.198358
//   chord in the gap, no chord shear entered: from the left
//     0 + (-200)·0.766044 = -153.209 kN, from the right
//     0 - 350·0.642788 = -224.976 kN: V_Ed = 224.976 kN (brace 2's),
//     V_pl = 355·4341.328/√3 = 889795.8 N,
//     N0,Rd = (7600 - 4341.328)·355 + 4341.328·355·√(1 - (224.976/889.7958)²)
//     = 2647924.6 N;
//   the chord compressed at both ends, the right one governing with
//   N0,r = -1500 kN, N0,l = -1500 - (-128.558 - 268.116) = -1103.33 kN: the
//   gap carries -1103.33 - 200·cos 50° = -1231.888 kN from the left,
//   -1500 + 350·cos 40° = -1231.884 kN from the right,
//   U = 1231.888/2647.9246 = 0.465228
TEST_F(EdgeJoints, AnAsymmetricKGapJointOnABoxChordTakesEachBracesOwnValues) {
  JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 10, GRADE_S355), Box(100, 100, 6, GRADE_S355), 50);
  j.geometry.braces[1].profile = Computed(Box(120, 120, 8, GRADE_S355));
  j.geometry.braces[1].angle = 40;
  j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
  EXPECT_DOUBLE_EQ(j.geometry.beta, 0.55);
  j.geometry.gap = 50;
  Forces(j, -1500e3, 0, -200e3, 350e3);
  Chord_Ends(j, -1103.33e3, -1500e3);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, &printed), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_CHORD_FACE, 642495.8},
                               {RESULT_RD_CHORD_FACE + 1, 765696.7},
                               {RESULT_U_CHORD_FACE, 0.311286},
                               {RESULT_U_CHORD_FACE + 1, 0.457100},
                               {RESULT_RD_SIDE_WALL, 1161545.9},
                               {RESULT_RD_SIDE_WALL + 1, 1384276.5},
                               {RESULT_U_SIDE_WALL, 0.172184},
                               {RESULT_U_SIDE_WALL + 1, 0.252840},
                               {RESULT_RD_BRACE, 765380},
                               {RESULT_RD_BRACE + 1, 1144520},
                               {RESULT_U_BRACE, 0.261308},
                               {RESULT_U_BRACE + 1, 0.305805},
                               {RESULT_RD_PUNCHING, 1099870.7},
                               {RESULT_RD_PUNCHING + 1, 1764488.2},
                               {RESULT_U_PUNCHING, 0.181840},
                               {RESULT_U_PUNCHING + 1, 0.198358},
                               {RESULT_RD_CHORD_GAP, 2647924.6},
                               {RESULT_U_CHORD_SHEAR, 0.465228}});
  const std::string left = "V" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "sin\xB0" + Sub("1");
  const std::string right = "V" + Sub("0r,Ed") + "-N" + Sub("2,Ed") + kDot + "sin\xB0" + Sub("2");
  EXPECT_TRUE(Has_Lines(printed, "Schubkraft V" + Sub("Ed") + " = max(|" + left + "|, |" + right +
                                     "|) = max(|-153.2|, |-225.0|) = 225.0 kN\n"
                                     "Normalkraft N" + Sub("0,gap,Ed") + " = max(|N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") +
                                     kDot + "cos(\xB0" + Sub("1") + ")|, |N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") +
                                     kDot + "cos(\xB0" + Sub("2") + ")|) = max(|-1103.33-200.00" + kDot +
                                     "cos(50.00\xF8)|, |-1500.00+350.00" + kDot +
                                     "cos(40.00\xF8)|) = max(|-1231.89|, |-1231.88|) = 1231.89 kN\n"))
      << printed;
}

// The same joint with the chord's own shear: V0r = -50 kN at the right end,
// V0l = V0r - (N1·sin θ1 + N2·sin θ2) = -50 - (-153.209 + 224.976)
// = -121.767 kN at the left (the forces in equilibrium).  Both sections of
// the gap carry -121.767 - 153.209 = -50 - 224.976 = -274.976 kN:
//   N0,Rd = 3258.672·355 + 4341.328·355·√(1 - (274.976/889.7958)²)
//         = 2622562.0 N;
// the chord ends of the joint above, the gap's axial force 1231.888 kN:
//   U = 1231.888/2622.562 = 0.469727.
// Turned round (braces exchanged, forces the other way) the joint mirrors:
// the same shear and axial force in the gap, each brace with its own
// angle.
TEST_F(EdgeJoints, TheChordInTheGapCarriesTheChordsOwnShearWithTheBraces) {
  for (bool mirrored : {false, true}) {
    JointRecord j = Box_Joint(JOINT_KN, 2, Box(200, 200, 10, GRADE_S355), Box(100, 100, 6, GRADE_S355), 50);
    j.geometry.braces[1].profile = Computed(Box(120, 120, 8, GRADE_S355));
    j.geometry.braces[1].angle = 40;
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
    j.geometry.gap = 50;
    const double N1 = -200e3, N2 = 350e3, V0r = -50e3;
    loads_[0].V0r = V0r;
    loads_[0].V0l = V0r - (N1 * Sin(50) + N2 * Sin(40));
    Forces(j, -1500e3, 0, N1, N2);
    Chord_Ends(j, -1103.33e3, -1500e3);
    if (mirrored) {
      // The mirrored joint as the K-joint exchange hands it to the family:
      // brace positions swapped, the row and the geometry marked, the
      // entered chord ends as they are.
      std::swap(j.geometry.braces[0], j.geometry.braces[1]);
      std::swap(j.results[0].value[RESULT_N_ED], j.results[0].value[RESULT_N_ED + 1]);
      j.results[0].kTransformed = 1;
      j.geometry.bracesExchanged = 1;
    }
    EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, nullptr), 1);
    Expect_Fields(j.results[0], {{RESULT_RD_CHORD_GAP, 2622562.0}, {RESULT_U_CHORD_SHEAR, 0.469727}});
  }
}

// A KT joint on a box chord: brace 3 stands in the gap and adds its force
// to the sections beside it, across the chord and, when it leans, along
// it.  Chord 200 × 200 × 10 S355 (A0 = 7600 mm²), braces 1 and 2
// 100 × 100 × 6 at 45°, brace 3 80 × 80 × 5, gap 100; N1 = -200, N2 = +150,
// N3 = -50 kN, no chord shear entered, the chord compressed at both ends,
// N0,r = -1000 kN governing and N0,l = N0,r - (N1 cos θ1 - N2 cos θ2
// + N3 cos θ3):
//   α = (1 + 4·100²/(3·10²))^-1/2 = 0.086280, A_v = (400 + 17.256)·10
//   = 4172.559 mm², V_pl = 355·4172.559/√3 = 855205.0 N.
// Brace 3 at 90°:
//   shear: -141.421 and -141.421 - 50 = -191.421 kN from the left,
//   -106.066 + 50 = -56.066 and -106.066 kN from the right: V_Ed = 191.421 kN
//   N0,Rd = 3427.441·355 + 4172.559·355·√(1 - (191.421/855.205)²)
//         = 2660417.5 N;
//   N0,l = -1000 - (-141.421 - 106.066) = -752.51 kN: between braces 1 and
//   3 -752.51 - 141.421 = -893.931 kN, brace 3 adds nothing along the
//   chord, -1000 + 106.066 = -893.934 kN from the right:
//   U = 893.934/2660.4175 = 0.336013.
// Brace 3 at 60°:
//   shear: -141.421 - 50·sin 60° = -184.723 kN governs (-141.421,
//   -106.066 + 43.301 = -62.765, -106.066),
//   N0,Rd = 3427.441·355 + 4172.559·355·√(1 - (184.723/855.205)²)
//         = 2663033.1 N;
//   N0,l = -1000 - (-141.421 - 106.066 - 25) = -727.51 kN: between braces 1
//   and 3 -727.51 - 141.421 = -868.931 = -1000 + 106.066 + 25 = -868.934 kN,
//   between braces 3 and 2 -868.931 - 25 = -893.931 = -1000 + 106.066
//   = -893.934 kN: U = 893.934/2663.0331 = 0.335683.
TEST_F(EdgeJoints, TheMiddleBraceOfAKTJointLoadsTheChordInTheGapBesideIt) {
  const struct {
    double theta3, N0l, N0Rd, U;
    const char *cos3, *N0l_text, *sections;  // as printed
  } cases[] = {
      {90, -752.51e3, 2660417.5, 0.336013, "cos(90.00\xF8)", "-752.51", "|-893.93|, |-893.93|, |-893.93|, |-893.93|"},
      {60, -727.51e3, 2663033.1, 0.335683, "cos(60.00\xF8)", "-727.51", "|-868.93|, |-893.93|, |-868.93|, |-893.93|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theta3);
    JointRecord j = Box_Joint(JOINT_KN, 3, Box(200, 200, 10, GRADE_S355), Box(100, 100, 6, GRADE_S355), 45);
    j.geometry.braces[2].profile = Computed(Box(80, 80, 5, GRADE_S355));
    j.geometry.braces[2].angle = c.theta3;
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
    j.geometry.gap = 100;
    Forces(j, -1000e3, 0, -200e3, 150e3);
    Chord_Ends(j, c.N0l, -1000e3);
    j.results[0].value[RESULT_N_ED + 2] = -50e3;
    std::string printed;
    EXPECT_EQ(Run_Family(Check_RHS_Chord_Joint, j, &printed), 1);
    Expect_Fields(j.results[0], {{RESULT_RD_CHORD_GAP, c.N0Rd}, {RESULT_U_CHORD_SHEAR, c.U}});
    // Each section recomputes from its terms on the line, each force as
    // entered: -N3,Ed of -50 kN prints -(-50.00).
    const std::string term3 = "N" + Sub("3,Ed") + kDot + "cos(\xB0" + Sub("3") + ")";
    const std::string left = "N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "cos(\xB0" + Sub("1") + ")";
    const std::string right = "N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") + ")";
    const std::string cos45 = kDot + "cos(45.00\xF8)", cos3 = kDot + c.cos3, end = c.N0l_text;
    EXPECT_TRUE(Has_Lines(printed, "Normalkraft N" + Sub("0,gap,Ed") + " = max(|" + left + "|, |" + left + "+" +
                                       term3 + "|, |" + right + "-" + term3 + "|, |" + right + "|) = max(|" + end +
                                       "-200.00" + cos45 + "|, |" + end + "-200.00" + cos45 + "-50.00" + cos3 +
                                       "|, |-1000.00+150.00" + cos45 + "-(-50.00)" + cos3 + "|, |-1000.00+150.00" +
                                       cos45 + "|) = max(" + c.sections + ") = 893.93 kN\n"))
        << printed;
  }
}

// The chord in the gap of an I-section chord (Table 7.21): welded I
// 300 × 300 S235 (web 10, flanges 15, A0 = 11700), RHS braces
// 120 × 120 × 6 at 45°, gap 120; N0 = +200 kN, N1 = -100 kN, N2 = +100 kN,
// the chord's shear V0r = -50 kN and V0l = V0r - (N1 + N2)·sin 45° = -50 kN.
//   α = (1 + 4·120²/(3·15²))^-1/2 = 0.107624,
//   A_v = 11700 - (2 - 0.107624)·300·15 + 10·15 = 3334.310 mm²,
//   V_pl = 235·3334.310/√3 = 452390.2 N
//   both sections: -50 - 100·sin 45° = -120.711 kN,
//   N0,Rd = 8365.690·235 + 3334.310·235·√(1 - (120.711/452.3902)²)
//         = 2721091.1 N (without the chord's shear 2739869.1 N);
//   the chord in tension, N0,l = 200 kN governing, N0,r = 200 - 200·0.707107
//   = 58.58 kN: the gap carries 200 - 70.711 = 129.289 kN and
//   58.58 + 70.711 = 129.291 kN, U = 129.291/2721.0911 = 0.047514
TEST_F(EdgeJoints, TheChordInTheGapOfAnISectionCarriesItsOwnShearWithTheBraces) {
  JointRecord j = I_Gap_Joint(45, 45);
  loads_[0].V0r = -50e3;
  loads_[0].V0l = -50e3 - (-100e3 + 100e3) * Sin(45);
  Forces(j, 200e3, 0, -100e3, 100e3);
  Chord_Ends(j, 200e3, 58.58e3);
  j.print.resultMode = 2;
  std::string printed;
  EXPECT_EQ(Run_Family(Check_I_Chord_Joint, j, &printed), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_CHORD_GAP, 2721091.1}, {RESULT_U_CHORD_SHEAR, 0.047514}});
  EXPECT_NE(printed.find(") = max(|-120.7|, |-120.7|) = 120.7 kN\n"), std::string::npos) << printed;
}

// Asymmetric CHS K gap joint (Table 7.2): chord 219.1 × 10 S355
// (A0 = π/4·(219.1² - 199.1²) = 6569.070 mm², γ = 10.955), brace 1
// 114.3 × 6 at 45° with N1 = -250 kN, brace 2 88.9 × 5 at 60° with
// N2 = +300 kN, gap 40; N0 = -600 kN.
//   D = N1 cos 45° - N2 cos 60° = -176.777 - 150 = -326.777 kN,
//   N_p = N0 - D = -273.223 kN, σ_p = 41.5924, n_p = 0.117162,
//   k_p = 1 - 0.3·0.117162·1.117162 = 0.960733
//   k_g = 10.955^0.2·(1 + 0.024·10.955^1.2/(1 + exp(0.5·4 - 1.33))) = 1.845929
//   N1,Rd = 1.845929·0.960733·35500/sin 45°·(1.8 + 10.2·114.3/219.1)
//         = 634030.7 N, N2,Rd = N1,Rd·sin 45°/sin 60° = 517683.9 N
//   U = 250/634.0307 = 0.394303, 300/517.6839 = 0.579504 (brace 2 governs)
//   punching, 355/√3·10·π·d_i·(1 + sin θ_i)/(2 sin² θ_i):
//     1256390.1 N and 712107.7 N, U = 0.198983 and 0.421285
TEST_F(EdgeJoints, AnAsymmetricKGapJointOnATubeChordTakesEachBracesOwnValues) {
  JointRecord j = Tube_Joint(JOINT_KN, 2, Tube(219.1, 10, GRADE_S355), Tube(114.3, 6, GRADE_S355), 45);
  j.geometry.braces[1].profile = Computed(Tube(88.9, 5, GRADE_S355));
  j.geometry.braces[1].angle = 60;
  j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
  j.geometry.gap = 40;
  Forces(j, -600e3, 0, -250e3, 300e3);
  EXPECT_EQ(Run_Family(Check_CHS_Chord_Joint, j, nullptr), 1);
  Expect_Fields(j.results[0], {{RESULT_RD_CHORD_FACE, 634030.7},
                               {RESULT_RD_CHORD_FACE + 1, 517683.9},
                               {RESULT_U_CHORD_FACE, 0.394303},
                               {RESULT_U_CHORD_FACE + 1, 0.579504},
                               {RESULT_RD_PUNCHING, 1256390.1},
                               {RESULT_RD_PUNCHING + 1, 712107.7},
                               {RESULT_U_PUNCHING, 0.198983},
                               {RESULT_U_PUNCHING + 1, 0.421285}});
}

// A K joint verified as two T joints (its gap too wide, or both braces
// pushing): each brace takes its own β and k_n.  Chord 200 × 200 × 8 S355
// (A0 = 6144), N0 = -900 kN: σ0 = 146.484, n = 0.412632.
//   brace 1 100 × 100 × 5 at 60°: β = η = 0.5,
//     k_n = 1.3 - 0.4·0.412632/0.5 = 0.969894,
//     N1,Rd = 0.969894·355·64/(0.5·sin 60°)·(2·0.5/sin 60° + 4·√0.5)
//           = 202701.2 N, U = 150/202.7012 = 0.740005
//   brace 2 140 × 140 × 6 at 45°: β = η = 0.7, k_n = 1.064 → 1,
//     N2,Rd = 22720/(0.3·sin 45°)·(1.4/sin 45° + 4·√0.3) = 446704.5 N,
//     U = 200/446.7045 = 0.447723
// The joint's mean β (0.6) would give brace 1 k_n = 1 and overrate it.
// The square-chord table gives the same for square braces.
TEST_F(EdgeJoints, AKJointVerifiedAsTJointsGivesEachBraceItsOwnBetaAndKn) {
  for (JointFamilyCheck family : {Check_RHS_Chord_Joint, Check_Square_Chord_Joint_Table_7_10}) {
    JointRecord j = Box_Joint(JOINT_TY, 2, Box(200, 200, 8, GRADE_S355), Box(100, 100, 5, GRADE_S355), 60);
    j.geometry.braces[1].profile = Computed(Box(140, 140, 6, GRADE_S355));
    j.geometry.braces[1].angle = 45;
    j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);  // the mean, 0.6
    Forces(j, -900e3, 0, -150e3, 200e3);
    std::string printed;
    EXPECT_EQ(Run_Family(family, j, &printed), 1);
    Expect_Fields(j.results[0], {{RESULT_RD_CHORD_FACE, 202701.2},
                                 {RESULT_RD_CHORD_FACE + 1, 446704.5},
                                 {RESULT_U_CHORD_FACE, 0.740005},
                                 {RESULT_U_CHORD_FACE + 1, 0.447723}});
  }
}

// RHS K joint with overlap on a square chord: the formulas printed are
// those of the general table, and the overlapping brace's check is named
// as such, the overlapped brace's as its own.
TEST_F(EdgeJoints, AnOverlapOnASquareChordIsHeadedWithTheTableAndTheBraceItVerifies) {
  JointRecord j = Box_Joint(JOINT_KN, 2, Box(160, 160, 8, GRADE_S355), Box(100, 100, 6, GRADE_S355), 45);
  j.geometry.braces[1].profile = Computed(Box(90, 90, 5, GRADE_S355));
  j.geometry.gap = -40;
  j.geometry.overlappedBrace = 0;  // brace 2 overlaps brace 1
  j.geometry.beta = Calc_Joint_Beta(&j.geometry, nullptr);
  Forces(j, -300e3, 0, -150e3, 150e3);
  j.print.resultMode = 2;
  j.print.intermediateResults = 1;
  std::string printed;
  EXPECT_EQ(Run_Family(Check_Square_Chord_Joint_Table_7_10, j, &printed), 1);
  EXPECT_NE(printed.find("\xCEHTragf\x84higkeit (Tabelle 7.12, K-/N-Knoten)\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Tabelle 7.10"), std::string::npos) << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 2:\n" + Purple_Line("Nachweis Versagen der \x81" "berlappenden Strebe")))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" + Purple_Line("Nachweis Versagen der \x81" "berlappten Strebe")))
      << printed;
}

}  // namespace en_edge_joints_test

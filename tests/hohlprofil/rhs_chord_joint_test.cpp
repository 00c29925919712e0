// Rectangular hollow-section chords with tube braces (EN 1993-1-8 Tables
// 7.11, 7.12 and 7.14): chord face, side walls with buckling, brace
// failure, punching, the moments of brace 1 with the smallest resistance of
// the modes checked, chord distortion, the chord in the gap of K joints,
// overlapping braces, the factors π/4 and 0.9, and the verdict rules.
// Every expectation is worked by hand from the standard's formulas.
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "joint_lines.h"
#include "stahl_ec3/ct_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace rhs_chord_joint_test {

namespace {


class RhsChordJoint : public JointTest {
 protected:
  // A T joint (or X) of an RHS brace h × b × 5 S355 at 90° on the S355
  // chord h0 × b0 × t0, β = b/b0 and η = h/b0 as the proof sets them.
  JointRecord T_Joint(double h0, double b0, double t0, double h, double b, int type = JOINT_TY) {
    JointRecord j = Joint(type, MEMBER_RHS, 1, MEMBER_RHS);
    j.geometry.chord = Computed(Box(h0, b0, t0, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(h, b, 5, GRADE_S355));
    j.geometry.beta = b / b0;
    j.geometry.eta = h / b0;
    return j;
  }
  // K joint: chord 200 (in the plane) × 150 × 8, braces 80 × 80 × 5 at
  // 45°, all S355, gap 86.86 mm.
  JointRecord K_Joint() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.geometry.chord = Computed(Box(200, 150, 8, GRADE_S355));
    for (int k = 0; k < 2; ++k) {
      j.geometry.braces[k].profile = Computed(Box(80, 80, 5, GRADE_S355));
      j.geometry.braces[k].angle = 45;
    }
    j.geometry.gap = 86.86;
    j.geometry.beta = 80.0 / 150.0;
    return j;
  }
  // K joint: chord 150 × 150 × 8, brace 1 100 × 100 × 5 (overlapped) and
  // brace 2 80 × 80 × 5 at 45°, all S355, overlapping by q = 56.5685 mm
  // (λ_ov = 50 %).
  JointRecord Overlap_Joint() {
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
    j.geometry.braces[1].profile = Computed(Box(80, 80, 5, GRADE_S355));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -56.5685;
    j.geometry.overlappedBrace = 0;
    return j;
  }
  void Forces(JointRecord& j, double N1, double Mip = 0, double Mop = 0, double N0 = 0,
              double N2 = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_N_ED + 1] = N2, v[RESULT_MIP1_ED] = Mip;
    v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, 0);
  }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    return Run_Family(Check_RHS_Chord_Joint, j, printed);
  }
  static double V(const JointRecord& j, int field) { return Value(j, field); }
};

// The CIDECT lines of a T joint's chord face: the axial Q_u's "mit" line
// up to its value, and the resistances from N1,Rd to M_op,1,Rd with the
// moments' Q_u (kN, kNm and the factors as printed).
std::string Cidect_Axial_Qu(const std::string& Qu) {
  return "mit Q" + Sub("u") + " = 2" + kDot + "\xC1/((1-\xBB)" + kDot + "sin\xB0)+4/(1-\xBB)\xCE/1/2\xCEr = " + Qu;
}
// The face's axial resistance line and its "mit" line (axial, the line
// of Cidect_Axial_Qu with its Q_f), then each moment's line and its own
// "mit Q_u" line after it.
std::string Cidect_Face_Moment_Lines(const std::string& N, const std::string& axial, const std::string& Qu_ip,
                                     const std::string& Mip, const std::string& Qu_op, const std::string& Mop) {
  const std::string qu = "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  const std::string beta = "\xBB", eta = "\xC1", gamma = " / \xC0" + Sub("M5") + " = ";
  return "Tragf\x84higkeit f\x81r " + beta + " \xF3 0.85: N" + Sub("1,Rd") + " = " + qu + "/sin\xB0" + Sub("1") + gamma +
         N + " kN\n" + axial + "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = " + qu + kDot + "h" + Sub("1") + gamma +
         Mip + " kNm\nmit Q" + Sub("u") + " = 1/(2" + kDot + eta + ")+2/(1-" + beta + ")\xCE/1/2\xCEr+" + eta + "/(1-" +
         beta + ") = " + Qu_ip + "\nTragf\x84higkeit rechtwinklig zur Ebene des Fachwerks:\nBiegetragf\x84higkeit: M" +
         Sub("op,1,Rd") + " = " + qu + kDot + "b" + Sub("1") + gamma + Mop + " kNm\nmit Q" + Sub("u") + " = " + eta + kDot +
         "(1+" + beta + ")/(2" + kDot + beta + kDot + "(1-" + beta + "))+(2" + kDot + "(1+" + beta + ")/(" + beta + kDot +
         "(1-" + beta + ")))\xCE/1/2\xCEr = " + Qu_op + "\n";
}

// Chord 150 × 150 × 8 S355 under a brace 100 × 100 × 5, β = η = 2/3, k_n 1:
// N1,Rd = f_y0 t0²/(1-β)·(2η + 4√(1-β)) = 22720·3·(1.333333 + 2.309401)
//       = 248288.8 N.
const double kFace667 = 22720.0 * 3.0 * (4.0 / 3.0 + 4.0 / std::sqrt(3.0));

}  // namespace

// The widths and the shear area read the chord as its face and walls: the
// joint's own geometry for the K joint's unturned 200 × 150 × 8 chord; a
// scratch copy for a library chord turned by 90° (150 in the plane, 200
// across it) and for a face plate 12 thick and 180 wide (walls stay 150 × 8).
TEST_F(RhsChordJoint, TheFaceAndWallsAreTheChordItselfUnlessItIsTurnedOrReinforced) {
  JointRecord j = K_Joint();
  RhsCheck c;
  ASSERT_TRUE(Start_RHS_Check(&c, &j, 0, nullptr, nullptr));
  EXPECT_EQ(Get_Face_Geometry(&c), &j.geometry);
  EXPECT_EQ(Get_Wall_Geometry(&c), &j.geometry);

  JointRecord turned = K_Joint();
  turned.geometry.chord.source = PROFILE_SOURCE_LIBRARY;
  turned.geometry.chordTurned = 1;
  ASSERT_TRUE(Start_RHS_Check(&c, &turned, 0, nullptr, nullptr));
  EXPECT_EQ(c.h0, 150.0);
  EXPECT_EQ(c.b0, 200.0);
  const JointGeometryRecord* face = Get_Face_Geometry(&c);
  EXPECT_NE(face, &turned.geometry);
  EXPECT_EQ(face->chordTurned, 0);
  EXPECT_EQ(face->chord.h, 150.0);
  EXPECT_EQ(face->chord.b_fo, 200.0);

  const RhsChordReinforcement plate = {12.0, 180.0, 0.0, 0.0, 0.0, 0.0};
  ASSERT_TRUE(Start_RHS_Check(&c, &j, 0, nullptr, &plate));
  face = Get_Face_Geometry(&c);
  EXPECT_NE(face, &j.geometry);
  EXPECT_EQ(face->chord.b_fo, 180.0);
  EXPECT_EQ(face->chord.t_w, 12.0);
  const JointGeometryRecord* walls = Get_Wall_Geometry(&c);
  EXPECT_EQ(walls->chord.b_fo, 150.0);
  EXPECT_EQ(walls->chord.t_w, 8.0);
  EXPECT_EQ(j.geometry.chord.b_fo, 150.0);  // the joint's own stays as it is
}

TEST_F(RhsChordJoint, ATJointWithBothMomentsTakesTheChordFaceAndChordDistortion) {
  // β = η = 0.667, h1 = b1 = 100, b0 = h0 = 150, t0 = 8, f_y0 = 355:
  // M_ip,1,Rd = 22720·100·(1/(2η) + 2/√(1-β) + η/(1-β))
  //           = 2272000·(0.75 + 3.464102 + 2.0) = 14118440 Nmm
  // M_op,1,Rd = 22720·(100·(5/3)/(2/3) + √(2·150·100·(5/3)/(1/3)))
  //           = 22720·(250 + 387.2983) = 14479418 Nmm
  // distortion = 2·355·8·(100·8 + √(150·150·8·300)) = 5680·8148.4692
  //            = 46283306 Nmm, larger than the face's, so not governing.
  // N1 = -100 kN, M_ip = 2 kNm, M_op = 3 kNm:
  // U = 100/248.2888 + 2/14.11844 + 3/14.479418 = 0.402757 + 0.141658 + 0.207190.
  JointRecord j = T_Joint(150, 150, 8, 100, 100);
  Forces(j, -100e3, 2e6, 3e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), kFace667, 1.0);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 248290, 10);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_CHORD_FACE), 14118440, 100);
  EXPECT_NEAR(V(j, RESULT_MOP_RD_CHORD_FACE), 14479418, 100);
  EXPECT_NEAR(V(j, 32), 46283306, 100);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 0.402757 + 0.141658 + 0.207190, 1e-5);
  // β below 0.85: no side wall, brace failure or punching.
  EXPECT_EQ(V(j, RESULT_U_SIDE_WALL), 0.0);
  EXPECT_EQ(V(j, RESULT_U_BRACE), 0.0);
  EXPECT_EQ(V(j, RESULT_U_PUNCHING), 0.0);
  // The line prints each term's numbers: 100/248.29 + 2/14.12 + 3/14.48.
  EXPECT_TRUE(Has_Lines(printed, "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" +
                                     Sub("1,Rd") + "+|M" + Sub("ip,1,Ed") + "|/M" + Sub("ip,1,Rd") +
                                     "+|M" + Sub("op,1,Ed") + "|/M" + Sub("op,1,Rd") +
                                     " = 100.00/248.29+2.00/14.12+3.00/14.48 = 0.752  <  1  " + kOk + "\n"));

  // A chord whose distortion is prevented leaves field 32 alone.
  JointRecord held = T_Joint(150, 150, 8, 100, 100);
  held.geometry.chordDistortionPrevented = 1;
  Forces(held, -100e3, 2e6, 3e6);
  EXPECT_EQ(Check(held), 1);
  EXPECT_EQ(V(held, 32), 0.0);
  EXPECT_NEAR(V(held, RESULT_U_CHORD_FACE), V(j, RESULT_U_CHORD_FACE), 1e-12);
}

// With the CIDECT formulas each chord face resistance of a T joint prints
// the Q_u it takes on its "mit" line after it: the axial Q_u, then the
// in-plane moment's and the out-of-plane moment's.
// Chord 200 × 200 × 10 S355 without force (n = 0: C1 = 0.1, Q_f = 1),
// brace 150 (in the plane) × 100 × 5 S355 at 90°: β = 100/200 = 0.5,
// η = 150/200 = 0.75, f_y0·t0² = 35500 N, γM5 = 1.
//   N:    Q_u = 2·0.75/0.5 + 4/√0.5 = 3 + 5.656854 = 8.656854,
//         N1,Rd = 8.656854·35500 = 307318.3 N: 307.32 kN
//   M_ip: Q_u = 1/(2·0.75) + 2/√0.5 + 0.75/0.5 = 0.666667 + 2.828427 + 1.5
//         = 4.995094: 4.995; M = 4.995094·35500·150 = 26598874 Nmm:
//         26.60 kNm (from 4.995: 26.5984)
//   M_op: Q_u = 0.75·1.5/(2·0.5·0.5) + (2·1.5/(0.5·0.5))^1/2
//         = 2.25 + √12 = 5.714102; M = 5.714102·35500·100 = 20285061 Nmm:
//         20.29 kNm, which 5.714 would not give back (5.714·3.55 = 20.2847:
//         20.28), 5.7141 does (20.28506: 20.29)
// N1 = -100 kN, M_ip = 2 kNm, M_op = 1.5 kNm.
TEST_F(RhsChordJoint, CidectMomentsOfATJointPrintTheirOwnQu) {
  JointRecord j = T_Joint(200, 200, 10, 150, 100);
  j.useCidect = 1;
  j.print.resultMode = 2;
  Forces(j, -100e3, 2e6, 1.5e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  // n = 0: Q_f = 1 with C1 = 0.1.
  const std::string axial = Cidect_Axial_Qu("8.657") + ",  Q" + Sub("f") + " = (1-|n|)\xCE/C1\xCEr = (1-0.000)" +
                            "\xCE/0.10\xCEr = 1.000,  C" + Sub("1") + " = 0.10\n";
  EXPECT_TRUE(Has_Lines(printed, Cidect_Face_Moment_Lines("307.32", axial, "4.995", "26.60", "5.7141", "20.29")))
      << printed;
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 307318.3, 0.1);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_CHORD_FACE), 26598874, 1);
  EXPECT_NEAR(V(j, RESULT_MOP_RD_CHORD_FACE), 20285061, 1);
}

// Under a chord force the face's Q_f prints with the digits that make
// every resistance that takes it recompute, the axial one and both
// moments', and each moment's Q_u with those it needs with Q_f as printed.
// The chord and brace above, N0 = -1200 kN: n = -1200/2698 = -0.444774,
// C1 = 0.6 - 0.5·0.5 = 0.35, Q_f = 0.555226^0.35 = 0.813888.
//   N:    8.656854·0.813888·35.5 = 250.1226 kN: 250.12; from 8.657·0.814
//         250.16, from 0.8139 250.1259: Q_f prints 0.81389, and Q_u
//         8.6569 (8.6569·0.81389·35.5 = 250.1246; 8.657 gives 250.1261)
//   M_ip: 4.995094·0.813888·35.5·0.15 = 21.6485 kNm: 21.65; 4.995·0.81389
//         ·5.325 = 21.6482
//   M_op: 5.714102·0.813888·35.5·0.1 = 16.5098 kNm: 16.51; 5.714·0.81389
//         ·3.55 = 16.5095
// and the line (1-0.44477)^0.35 = 0.555230^0.35 = 0.813890: 0.81389.
TEST_F(RhsChordJoint, CidectQfOfATJointPrintsTheDigitsItsAxialAndMomentLinesNeed) {
  JointRecord j = T_Joint(200, 200, 10, 150, 100);
  j.useCidect = 1;
  j.print.resultMode = 2;
  Forces(j, -100e3, 2e6, 1.5e6, -1200e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  const std::string axial = Cidect_Axial_Qu("8.6569") + ",  Q" + Sub("f") + " = (1-|n|)\xCE/C1\xCEr = (1-0.44477)" +
                            "\xCE/0.35\xCEr = 0.81389,  C" + Sub("1") + " = 0.6-0.5" + kDot + "\xBB = 0.35\n";
  EXPECT_TRUE(Has_Lines(printed, Cidect_Face_Moment_Lines("250.12", axial, "4.995", "21.65", "5.714", "16.51")))
      << printed;
}

// By EN 1993-1-8 k_n prints before the brace with the digits that bring
// back every resistance of the brace that takes it, its face's axial and
// moment resistances.  The chord and brace above, N0 = -1200 kN: σ0 =
// 157.895, n = 0.444774, β = 0.5, η = 0.75, k_n = 1.3 - 0.4·0.444774/0.5 =
// 0.944181.
//   N1,Rd = k_n·35.5/0.5·(2·0.75 + 4·0.5^1/2) = k_n·307.3183 = 290.1641
//     kN: 290.16, where 0.944 gives 290.11 and 0.9442 290.17; 0.94418
//     290.1638
//   M_ip,1,Rd = k_n·35.5·0.15·4.995094 = k_n·26.5989 = 25.1141 kNm: 25.11
//   M_op,1,Rd = k_n·35.5·(150·1.5/1 + (2·200·100·1.5/0.5)^1/2)·10⁻³ =
//     k_n·20.2851 = 19.1528 kNm: 19.15
// and its line 1.3 - 0.4·0.44477/0.500 = 0.944184.
TEST_F(RhsChordJoint, KnOfATJointPrintsTheDigitsItsAxialAndMomentLinesNeed) {
  JointRecord j = T_Joint(200, 200, 10, 150, 100);
  j.print.resultMode = 2;
  Forces(j, -100e3, 2e6, 1.5e6, -1200e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  const std::string kn = "k" + Sub("n") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
  const std::string beta = "\xBB", eta = "\xC1", gamma = " / \xC0" + Sub("M5") + " = ";
  EXPECT_NE(printed.find("Beiwert k" + Sub("n") + " = 1.3 - 0.4" + kDot + "n/" + beta + " = 1.3 - 0.4" + kDot +
                         "0.44477/0.500 = 0.94418  mit  n = "),
            std::string::npos)
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit f\x81r " + beta + " \xF3 0.85: N" + Sub("1,Rd") + " = " + kn +
                                     "/((1-" + beta + ")" + kDot + "sin\xB0" + Sub("1") + ")" + kDot + "(2" + kDot +
                                     eta + "/sin\xB0" + Sub("1") + "+4" + kDot + "(1-" + beta + ")\xCE/1/2\xCEr)" + gamma +
                                     "290.16 kN\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = " + kn + kDot + "h" + Sub("1") +
                                     kDot + "(1/(2" + kDot + eta + ")+2/(1-" + beta + ")\xCE/1/2\xCEr+" + eta + "/(1-" +
                                     beta + "))" + gamma + "25.11 kNm\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("op,1,Rd") + " = " + kn + kDot + "(h" + Sub("1") +
                                     kDot + "(1+" + beta + ")/(2" + kDot + "(1-" + beta + "))+(2" + kDot + "b" +
                                     Sub("0") + kDot + "b" + Sub("1") + kDot + "(1+" + beta + ")/(1-" + beta +
                                     "))\xCE/1/2\xCEr)" + gamma + "19.15 kNm\n"))
      << printed;
}

TEST_F(RhsChordJoint, DistortionGovernsTheOutOfPlaneMomentOfAShallowWideChord) {
  // Chord 60 (in the plane) × 200 × 8, brace 100 × 100 × 5: β = η = 0.5.
  // Face: M_op = 22720·(100·1.5/(2·0.5) + √(2·200·100·1.5/0.5))
  //            = 22720·(150 + 346.4102) = 11278440 Nmm
  // Distortion: 2·355·8·(100·8 + √(200·60·8·260)) = 5680·(800 + 4995.998)
  //            = 32921268 Nmm  -> the face governs here.
  // Chord 150 × 150 × 8 with a brace 60 × 100 (β 0.667, η 0.4):
  // Face: M_op = 22720·(60·(5/3)/(2/3) + 387.2983) = 22720·537.2983 = 12207417
  // Distortion = 2·355·8·(60·8 + 7348.4692) = 5680·7828.4692 = 44465705.
  // Both stay above the face, so field 32 holds the distortion only.
  JointRecord j = T_Joint(150, 150, 8, 60, 100);
  Forces(j, -50e3, 0, 4e6);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(V(j, RESULT_MOP_RD_CHORD_FACE), 12207417, 100);
  EXPECT_NEAR(V(j, 32), 44465705, 100);
  // N1,Rd at η 0.4: 22720·3·(0.8 + 2.309401) = 211936.6 N;
  // U = 50/211.9366 + 4/12.207417 = 0.235920 + 0.327670.
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 211936.6, 1.0);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 0.235920 + 0.327670, 1e-5);
}

TEST_F(RhsChordJoint, BetaNinetyInterpolatesBetweenChordFaceAndSideWall) {
  // Brace 135 × 135 × 5 on 150 × 150 × 8, β = η = 0.9, γ = 9.375.
  // N_85 = 22720/0.15·(2·0.9 + 4·√0.15) = 151466.67·3.349193 = 507291.6
  // Tension: side wall = 355·8·(270 + 80) = 994000;
  //   N1,Rd = 507291.6 + (994000 - 507291.6)·0.05/0.15 = 669527.7
  // Brace failure: b_eff = 10/18.75·(355·8)/(355·5)·135 = 115.2;
  //   355·5·(270 - 20 + 230.4) = 852710
  // Punching (0.85 <= 0.9 < 1.01 - 1/9.375 = 0.9033): b_e,p = 135/1.875 = 72;
  //   355·8/√3·(270 + 144) = 1639.6748·414 = 678825.4
  struct Case {
    const char* what;
    double N1;
    int hot_finished;
    int brace_hot;
    double wall;
  } cases[] = {
      {"tension", 300e3, 0, 0, 669527.7},
      // λ = 3.46·16.75/(π·√(210000/355)) = 0.758479;
      // curve c: φ = 0.924473, χ = 0.688222, f_b = 244.319,
      //   N_100 = 244.319·8·350 = 684093, N1,Rd = 507291.6 + 176801/3 = 566225.9
      {"compression, cold-formed chord", -300e3, 0, 1, 566225.9},
      // curve a: φ = 0.846286, χ = 0.818555, f_b = 290.587,
      //   N_100 = 813644, N1,Rd = 507291.6 + 306352/3 = 609409
      {"compression, hot-finished chord", -300e3, 1, 0, 609409},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = T_Joint(150, 150, 8, 135, 135);
    j.geometry.chord.hot_finished = c.hot_finished;
    j.geometry.braces[0].profile.hot_finished = c.brace_hot;
    Forces(j, c.N1);
    EXPECT_EQ(Check(j), 1);
    EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), c.wall, 20);
    EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 300e3 / c.wall, 1e-4);
    EXPECT_NEAR(V(j, RESULT_RD_BRACE), 852710, 1);
    EXPECT_NEAR(V(j, RESULT_RD_PUNCHING), 678825.4, 1);
    EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 300e3 / 678825.4, 1e-6);
    // β above 0.85: no chord face verdict of its own.
    EXPECT_EQ(V(j, RESULT_U_CHORD_FACE), 0.0);
    EXPECT_EQ(V(j, RESULT_RD_CHORD_FACE), 0.0);
  }
}

// β decides the modes of Table 7.11 as its numbers are: a brace a little
// narrower than the chord is not the side wall alone of β = 1, and one a
// little narrower than 0.85 b0 has chord face failure alone.  Chord 150 ×
// 150 × 8, brace h1 = 135 (η = 0.9) × b1 × 5 at 90°, all S355, N1 = +300
// kN, chord unloaded (k_n = 1), γ = 9.375:
//   N_85 = 355·64/0.15·(2·0.9 + 4·√0.15) = 151466.67·3.349193 = 507291.2
//   side wall in tension: N_100 = 355·8·(2·135 + 10·8) = 994000
struct NearBoundCase {
  double b1;
  const char* shown;  // β on its lines
  double face, wall, brace;
};
TEST_F(RhsChordJoint, ABetaNearItsBoundsTakesTheModesOfItsOwnSide) {
  const NearBoundCase cases[] = {
      // β = 149.85/150 = 0.999: 507291.2 + 486708.8·0.149/0.15 = 990755.3
      // (β = 1 would give 994000).  Brace failure: b_eff = 10/18.75·(355·8)/
      // (355·5)·149.85 = 127.872, N = 355·5·(270 − 20 + 2·127.872) = 897695.6.
      {149.85, "0.999", 0.0, 990755.3, 897695.6},
      // β = 149.94/150 = 0.9996: 507291.2 + 486708.8·0.1496/0.15 = 992702.1,
      // printed with the digit that shows it below 1; b_eff = 127.9488,
      // N = 1775·(250 + 255.8976) = 897968.2.
      {149.94, "0.9996", 0.0, 992702.1, 897968.2},
      // β = 127.425/150 = 0.8495 < 0.85: chord face failure alone,
      // 355·64/0.1505·(1.8 + 4·√0.1505) = 150963.46·3.351773 = 505995.3;
      // no side wall, brace failure or punching (from 0.85 on).
      {127.425, "", 505995.3, 0.0, 0.0},
  };
  for (const NearBoundCase& c : cases) {
    SCOPED_TRACE(c.b1);
    JointRecord j = T_Joint(150, 150, 8, 135, c.b1);
    Forces(j, 300e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), c.face, 0.2);
    EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), c.wall, 0.2);
    EXPECT_NEAR(V(j, RESULT_RD_BRACE), c.brace, 0.2);
    EXPECT_EQ(V(j, RESULT_RD_PUNCHING), 0.0);
    if (*c.shown) {
      char wall[32];
      std::snprintf(wall, sizeof wall, "%.2f", c.wall * 0.001);
      EXPECT_TRUE(Has_Lines(printed, "Interpolation f\x81r \xBB = " + std::string(c.shown) + "  " + kArrow +
                                         "  Tragf\x84higkeit: N" + Sub("1,Rd") + " = N" + Sub("1,Rd,85") + "...N" +
                                         Sub("1,Rd,100") + " = " + wall + " kN\n"))
          << printed;
    }
  }
}

TEST_F(RhsChordJoint, ChordCompressionLowersBothEndsOfTheInterpolationWithKnOfTheirBeta) {
  // β 0.9, tension brace 300 kN, chord N0 = -1000 kN: σ0 = 1e6/4544 = 220.07,
  // n = 0.619925; k_n at 0.85 = 1.3 - 0.4·0.619925/0.85 = 1.008271 -> 1;
  // at β 1: 1.3 - 0.247970 = 1.052030 -> 1 as well.  N0 = -1300 kN:
  // n = 1.3e6/4544/355 = 0.805892; k_n(0.85) = 1.3 - 0.379243 = 0.920757,
  // k_n(1) = 1.3 - 0.322357 = 0.977643 (the end at β = 1 is side wall
  // failure at β = 1, its k_n included).
  // N_85 = 0.920757·507291.6 = 467091.8; side wall = 0.977643·994000
  // = 971777.5; N1,Rd = 467091.8 + (971777.5 - 467091.8)/3 = 635320.4
  JointRecord j = T_Joint(150, 150, 8, 135, 135);
  Forces(j, 300e3, 0, 0, -1300e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL), 635320.4, 20);
}

TEST_F(RhsChordJoint, EveryModeTakesTheSmallestMomentResistanceOfTheModesChecked) {
  // β 0.9 brace 135 × 135 × 5 (W_pl,1 = (135³ - 125³)/4 = 126812.5 mm³),
  // N1 = +200 kN, M_ip = 5 kNm.
  // Side wall: 0.5·355·8·(135 + 40)² = 43487500 Nmm
  // Brace: 355·(126812.5 - (1 - 115.2/135)·135·130·5) = 355·113942.5
  //        = 40449588 Nmm  -> the smallest.
  // U_wall = 200/669.5277 + 5/40.449588 = 0.298718 + 0.123611
  // U_brace = 200/852.71 + 0.123611 = 0.234546 + 0.123611
  // U_punching = 200/678.8254 + 0.123611 = 0.294626 + 0.123611
  // The section module integrates W_pl,1 over the wall and comes within
  // 0.02 % of the sharp-cornered hand value: the tolerances allow that.
  JointRecord j = T_Joint(150, 150, 8, 135, 135);
  Forces(j, 200e3, 5e6);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_SIDE_WALL), 43487500, 1);
  EXPECT_NEAR(V(j, RESULT_MIP_RD_BRACE), 40449588, 40449588 * 2e-4);
  EXPECT_NEAR(V(j, RESULT_U_SIDE_WALL), 0.298718 + 0.123611, 5e-5);
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 0.234546 + 0.123611, 5e-5);
  EXPECT_NEAR(V(j, RESULT_U_PUNCHING), 0.294626 + 0.123611, 5e-5);
}

// Brace 1's plastic moduli, which its moment resistances take, are formed
// apart from the joint: the brace's profile stays as the joint holds it,
// byte for byte, so that a proof's next combination finds its case copy
// as the working joint is.  The β 0.9 joint above, with M_op = 2 kNm
// besides: brace failure still takes W_pl,1, 40449588 Nmm.
TEST_F(RhsChordJoint, TheMomentsOfBrace1LeaveItsProfileAsTheJointHoldsIt) {
  for (const int cidect : {0, 1}) {
    SCOPED_TRACE(cidect ? "CIDECT" : "EN");
    JointRecord j = T_Joint(150, 150, 8, 135, 135);
    j.useCidect = cidect;
    Forces(j, 200e3, 5e6, 2e6);
    const ProfileRecord before = j.geometry.braces[0].profile;
    EXPECT_EQ(Check(j), 1);
    EXPECT_EQ(std::memcmp(&before, &j.geometry.braces[0].profile, sizeof before), 0);
    if (!cidect) {
      EXPECT_NEAR(V(j, RESULT_MIP_RD_BRACE), 40449588, 40449588 * 2e-4);
    }
  }
}

// Without a print list the modes of a T, Y or X brace are judged from the
// resistances formed once: the row is the printed run's, field by field.
// The hand values of the tests above: U = 0.402757 + 0.141658 + 0.207190
// on the face of brace 100 × 100 × 5 under N1 = -100 kN, M_ip = 2 kNm,
// M_op = 3 kNm; U_brace = 0.234546 + 0.123611 of brace 135 × 135 × 5 under
// N1 = +200 kN, M_ip = 5 kNm.
TEST_F(RhsChordJoint, WithoutAPrintListEveryModeIsJudgedFromTheResistancesFormedOnce) {
  const struct {
    double h, b, N1, Mip, Mop;
    int prevented;
  } cases[] = {
      {100, 100, -100e3, 2e6, 3e6, 0}, {100, 100, -100e3, 2e6, 3e6, 1}, {60, 100, -50e3, 0, 4e6, 0},
      {135, 135, 200e3, 5e6, 0, 0},    {135, 135, -150e3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    JointRecord printed = T_Joint(150, 150, 8, c.h, c.b), silent = T_Joint(150, 150, 8, c.h, c.b);
    printed.geometry.chordDistortionPrevented = silent.geometry.chordDistortionPrevented = c.prevented;
    Forces(printed, c.N1, c.Mip, c.Mop);
    Forces(silent, c.N1, c.Mip, c.Mop);
    EXPECT_EQ(Check(printed), 1);
    EXPECT_EQ(Check_RHS_Chord_Joint(&silent, 0, nullptr), 1);
    for (int field = RESULT_FIRST_VALUE; field < RESULT_ROTATION; ++field)
      EXPECT_EQ(V(silent, field), V(printed, field)) << c.h << " " << c.N1 << " field " << field;
  }
  JointRecord j = T_Joint(150, 150, 8, 100, 100);
  Forces(j, -100e3, 2e6, 3e6);
  EXPECT_EQ(Check_RHS_Chord_Joint(&j, 0, nullptr), 1);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 0.402757 + 0.141658 + 0.207190, 1e-5);
  j = T_Joint(150, 150, 8, 135, 135);
  Forces(j, 200e3, 5e6);
  EXPECT_EQ(Check_RHS_Chord_Joint(&j, 0, nullptr), 1);
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 0.234546 + 0.123611, 5e-5);
}

TEST_F(RhsChordJoint, KJointWithGapChecksEveryModeAndTheChordInTheGap) {
  // β = (80+80+80+80)/(4·150) = 0.5333, γ = 150/16 = 9.375, k_n 1 (chord
  // N0 = -500 kN: σ0 = 93.56, n = 0.263565, 1.3 - 0.4·0.263565/0.5333 > 1).
  // Chord face: 8.9·22720·√9.375·0.53333/sin45° = 466977 N
  // α = (1 + 4·86.86²/(3·64))^-1/2 = 0.079509, A_v = (400 + 11.926)·8
  //   = 3295.4 mm²; chord shear = 355·3295.4/(√3·0.707107) = 955203 N
  // Brace failure: b_eff = 68.2667; 355·5·(160 - 20 + 80 + 68.2667) = 511673
  // Punching: b_e,p = 42.6667; 355·8/(√3·0.707107)·(226.274 + 122.667)
  //   = 809143 N
  // Gap: V_Ed = max(|0 - 300·0.707107|, |0 - 300·0.707107|) = 212.132 kN,
  //   α = 0.0795103, A_v = (400 + 150·0.0795103)·8 = 3295.41 mm²,
  //   V_pl = 3295.41·355/√3 = 675426 N,
  //   N0,Rd = (5344 - 3295.41)·355 + 3295.41·355·√(1 - 0.314071²) = 1837924 N;
  //   the chord ends in equilibrium, the compressed right one governing:
  //   N0,r = -500 kN, N0,l = -500 + 600·0.707107 = -75.74 kN, and the gap
  //   carries -75.74 - 212.132 = -287.872 kN (-500 + 212.132 = -287.868):
  //   U = 287.872/1837.924 = 0.156629.  The line of N0,Rd prints A_v, V_Ed
  //   and V_pl with the decimals that give it back: from 3295.4, 212.13
  //   and 675.43 it came out at 1837.926, 1837.93; from 3295.41, 212.132
  //   and 675.426 it is 1837.924.
  JointRecord j = K_Joint();
  Forces(j, -300e3, 0, 0, -500e3, 300e3);
  Chord_Ends(j, -75.74e3, -500e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE + k), 466977, 5);
    EXPECT_NEAR(V(j, RESULT_RD_SIDE_WALL + k), 955203, 30);
    EXPECT_NEAR(V(j, RESULT_RD_BRACE + k), 511673, 5);
    EXPECT_NEAR(V(j, RESULT_RD_PUNCHING + k), 809143, 30);
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE + k), 300e3 / 466977, 2e-5);
  }
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_GAP), 1837924, 60);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_SHEAR), 0.156629, 2e-5);
  // The chord's resistance in the gap stands with how V_Ed and N0,gap,Ed
  // are formed and with the A_v, V_Ed and V_pl,Rd it took, its
  // utilisation with |N0,gap,Ed|.
  EXPECT_TRUE(Has_Lines(
      printed,
      "Schubkraft V" + Sub("Ed") + " = max(|V" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "sin\xB0" + Sub("1") +
          "|, |V" + Sub("0r,Ed") + "-N" + Sub("2,Ed") + kDot + "sin\xB0" + Sub("2") +
          "|) = max(|-212.1|, |-212.1|) = 212.1 kN\n"
          "Normalkraft N" + Sub("0,gap,Ed") + " = max(|N" + Sub("0l,Ed") + "+N" + Sub("1,Ed") + kDot + "cos(\xB0" +
          Sub("1") + ")|, |N" + Sub("0r,Ed") + "+N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") +
          ")|) = max(|-75.74-300.00" + kDot + "cos(45.00\xF8)|, |-500.00+300.00" + kDot +
          "cos(45.00\xF8)|) = max(|-287.87|, |-287.87|) = 287.87 kN\n"
          "Tragf\x84higkeit: N" + Sub("0,Rd") + " = [(A" + Sub("0") + "-A" + Sub("v") + ")" + kDot + "f" + Sub("y0") +
          "+A" + Sub("v") + kDot + "f" + Sub("y0") + kDot + "(1-(V" + Sub("Ed") + "/V" + Sub("pl,Rd") +
          ")\xFD)\xCE/1/2\xCEr] / \xC0" + Sub("M5") + " = 1837.92 kN  mit  A" + Sub("v") + " = 3295.41 mm\xFD,  V" +
          Sub("Ed") + " = 212.132 kN,  V" + Sub("pl,Rd") + " = 675.426 kN\n"
          "Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") + " = 287.87/1837.92 = 0.157  <  1  " +
          kOk + "\n"))
      << printed;
}

TEST_F(RhsChordJoint, TheChordInTheGapTakesTheHighStrengthOfABrace) {
  // The K joint above with brace 2 of S420 (EN 1993-1-8 7.1.1(4) reduces
  // the joint when any member is above S355): α = (1 + 4·86.86²/(3·64))^-1/2
  // = 0.0795103, A_v = (400 + 11.92655)·8 = 3295.412 mm², V_pl = 675425.6 N,
  // V_Ed/V_pl = 212132.0/675425.6 = 0.314072,
  // N0,Rd = (5344 − 3295.412)·355 + 3295.412·355·√(1 − 0.314072²)
  //       = 1837923.7 N, ·0.9 = 1654131.3 N;  the gap carries 287.872 kN
  //   as above: U = 287.872/1654.1313 = 0.174032.
  JointRecord j = K_Joint();
  j.geometry.braces[1].profile = Computed(Box(80, 80, 5, GRADE_S420));
  Forces(j, -300e3, 0, 0, -500e3, 300e3);
  Chord_Ends(j, -75.74e3, -500e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_GAP), 1654131.3, 0.5);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_SHEAR), 287.872 / 1654.1313, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, High_Strength_Line("y2", "N" + Sub("0,Rd"), "1654.13 kN") + "Ausnutzung: U" +
                                     Sub("0") + " = |N" + Sub("0,gap,Ed") + "|/N" + Sub("0,Rd") +
                                     " = 287.87/1654.13 = 0.174  <  1  " + kOk + "\n"))
      << printed;
}

// In detail the shear area is printed three times, for the chord in the
// gap and in the chord shear of each brace; each line goes straight on to
// what follows, without an empty line.
TEST_F(RhsChordJoint, TheShearAreaLinesAreFollowedByNoEmptyLine) {
  JointRecord j = K_Joint();
  j.print.resultMode = 2;
  Forces(j, -300e3, 0, 0, -500e3, 300e3);
  std::string printed;
  ASSERT_EQ(Check(j, &printed), 1);
  std::vector<std::string> next_lines;
  const std::string area = "\n Schubfl\x84" "che A" + Sub("v") + " = ";
  for (size_t at = printed.find(area); at != std::string::npos; at = printed.find(area, at + 1)) {
    const size_t next = printed.find('\n', at + 1) + 1;
    next_lines.push_back(printed.substr(next, printed.find('\n', next) - next));
  }
  ASSERT_EQ(next_lines.size(), 3u) << printed;
  EXPECT_EQ(next_lines[0].rfind(" Schubkraft V" + Sub("Ed") + " = ", 0), 0u) << next_lines[0];
  EXPECT_EQ(next_lines[1].rfind(" Tragf\x84higkeit: N" + Sub("1,Rd") + " = f" + Sub("y0"), 0), 0u)
      << next_lines[1];
  EXPECT_EQ(next_lines[2].rfind(" Tragf\x84higkeit: N" + Sub("2,Rd") + " = f" + Sub("y0"), 0), 0u)
      << next_lines[2];
}

TEST_F(RhsChordJoint, AChordShearForceBeyondItsPlasticResistanceIsNotDeterminable) {
  // V_pl = 675.42 kN; braces of 1000 kN put V_Ed = 707.1 kN through the gap.
  JointRecord j = K_Joint();
  Forces(j, -1000e3, 0, 0, 0, 1000e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(V(j, RESULT_U_CHORD_SHEAR), RESULT_NOT_DETERMINABLE);
  EXPECT_NE(printed.find("V" + Sub("Ed") + " = 707.1 kN > V" + Sub("pl,Rd") + " = 675.4 kN  " +
                         kNotOk),
            std::string::npos);
}

TEST_F(RhsChordJoint, OverlappingBracesCheckTheOverlappingBraceAndGiveItsEfficiencyToTheOther) {
  // Chord 150 × 150 × 8; brace 1 100 × 100 × 5 (overlapped), brace 2
  // 80 × 80 × 5 at 45° overlapping it by q = 56.5685 mm:
  // λ_ov = 56.5685/(80/sin45°)·100 = 50 %.
  // b_eff = 10/18.75·(355·8)/(355·5)·80 = 68.2667, b_e,ov = 10/20·80 = 40;
  // N2,Rd = 355·5·(68.2667 + 40 + 160 - 20) = 440673.3 N
  // A1 = 1900, A2 = 1500: N1,Rd = 440673.3·1900/1500 = 558186.2 N.
  JointRecord j = Overlap_Joint();
  Forces(j, 300e3, 0, 0, 0, -300e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(V(j, RESULT_RD_BRACE + 1), 440673.3, 1);
  EXPECT_NEAR(V(j, RESULT_U_BRACE + 1), 300e3 / 440673.3, 1e-6);
  EXPECT_NEAR(V(j, RESULT_RD_BRACE), 558186.2, 1);
  EXPECT_NEAR(V(j, RESULT_U_BRACE), 300e3 / 558186.2, 1e-6);
  EXPECT_EQ(V(j, RESULT_U_CHORD_SHEAR), 0.0);
}

// The overlapping brace's b_e,ov takes the overlapped brace's yield
// strength: a member above S355 among the chord and both braces reduces
// N_i,Rd by 0.9, on a line that names that member's strength, and the
// overlapped brace carries it over without a second 0.9.  The joint above
// (chord S355, λ_ov = 50 %, A1 = 1900, A2 = 1500) with one brace S420:
//   overlapped brace 1 S420: b_eff = 68.2667, b_e,ov = 10/20·(420·5)/(355·5)
//     ·80 = 47.3239; N2,Rd = 355·5·(68.2667 + 47.3239 + 160 − 20) =
//     453673.3 N, ·0.9 for f_y1 = 408306.0 N; N1,Rd = 408306.0·(1900·420)/
//     (1500·355) = 611883.9 N
//   overlapping brace 2 S420: b_eff = 10/18.75·(355·8)/(420·5)·80 =
//     57.7016, b_e,ov = 10/20·(355·5)/(420·5)·80 = 33.8095; N2,Rd =
//     420·5·(57.7016 + 33.8095 + 140) = 486173.3 N, ·0.9 for f_y2 =
//     437556.0 N; N1,Rd = 437556.0·(1900·355)/(1500·420) = 468462.7 N
// N1,Rd's line shows its numbers where N2,Rd as printed would not give it:
//   408.31·(19.00·420.0)/(15.00·355.0) = 611.8899 → 611.89, not 611.88;
//   408.306·... = 611.8839 → 611.88
//   437.56·(19.00·355.0)/(15.00·420.0) = 468.4670 → 468.47, not 468.46;
//   437.556·... = 468.4627 → 468.46
TEST_F(RhsChordJoint, AnOverlapOfAMemberAboveS355TakesTheNinetyPercentOnce) {
  struct Case {
    const char* what;
    int grade1, grade2;
    double N1, N2;
    std::string strength, reduced, carried;
  } cases[] = {
      {"overlapped brace 1 S420", GRADE_S420, GRADE_S355, 611883.9, 408306.0, "y1", "408.31 kN",
       "408.306" + kDot + "(19.00" + kDot + "420.0)/(15.00" + kDot + "355.0) = 611.88"},
      {"overlapping brace 2 S420", GRADE_S355, GRADE_S420, 468462.7, 437556.0, "y2", "437.56 kN",
       "437.556" + kDot + "(19.00" + kDot + "355.0)/(15.00" + kDot + "420.0) = 468.46"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Joint(JOINT_KN, MEMBER_RHS, 2, MEMBER_RHS);
    j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
    j.geometry.braces[0].profile = Computed(Box(100, 100, 5, c.grade1));
    j.geometry.braces[1].profile = Computed(Box(80, 80, 5, c.grade2));
    j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
    j.geometry.gap = -56.5685;
    j.geometry.overlappedBrace = 0;
    Forces(j, 300e3, 0, 0, 0, -300e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_RD_BRACE + 1), c.N2, 0.1);
    EXPECT_NEAR(V(j, RESULT_RD_BRACE), c.N1, 0.1);
    EXPECT_NEAR(V(j, RESULT_U_BRACE), 300e3 / c.N1, 1e-6);
    EXPECT_TRUE(Has_Lines(printed, High_Strength_Line(c.strength, "N" + Sub("2,Rd"), c.reduced))) << printed;
    EXPECT_TRUE(Has_Lines(printed, "Tragf\x84higkeit: N" + Sub("1,Rd") + " = N" + Sub("2,Rd") + kDot + "(A" +
                                       Sub("1") + kDot + "f" + Sub("y1") + ")/(A" + Sub("2") + kDot + "f" +
                                       Sub("y2") + ") = " + c.carried + " kN\n"))
        << printed;
  }
}

TEST_F(RhsChordJoint, CircularBracesTakePiOverFourAndLeaveTheirMomentUnchecked) {
  // CHS 100 × 5 on 150 × 150 × 8: N1,Rd = 248288.8·π/4 = 195004.1 N.
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_RHS);
  j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
  j.geometry.braces[0].profile = Computed(Tube(100, 5, GRADE_S355));
  j.geometry.beta = j.geometry.eta = 100.0 / 150.0;
  Forces(j, -100e3, 1e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), kFace667 * M_PI / 4, 1.0);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), 100e3 / (kFace667 * M_PI / 4), 1e-9);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden")));
}

TEST_F(RhsChordJoint, HighStrengthOfChordOrBraceReducesByNinePercentFromAbove355) {
  struct Case {
    double fy0, fy1, factor;
  } cases[] = {{355.0, 355.0, 1.0}, {355.01, 355.0, 0.9}, {355.0, 355.01, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fy0 * 1000 + c.fy1);
    JointRecord j = T_Joint(150, 150, 8, 100, 100);
    j.geometry.chord.material.fy = c.fy0;
    j.geometry.braces[0].profile.material.fy = c.fy1;
    Forces(j, -100e3);
    EXPECT_EQ(Check(j), 1);
    // N1,Rd = f_y0·64·3·3.642734 with the chord's strength.
    EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), c.factor * c.fy0 * 64 * (kFace667 / 22720), 0.01);
  }
}

// A utilisation is kept as computed and judged as it shows with three
// decimals: 1.0004 shows 1.000 and passes, 1.0006 shows 1.001 and fails.
TEST_F(RhsChordJoint, AUtilisationIsJudgedAsItShowsWithThreeDecimals) {
  struct Case {
    double ratio;
    double stored;
    std::string verdict;
  } cases[] = {{1.0004, 1.0004, " = 1.000  \xF3  1  " + kOk},
               {1.0006, 1.0006, " = 1.001  >  1  " + kNotOk},
               {1.002, 1.002, " = 1.002  >  1  " + kNotOk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    JointRecord j = T_Joint(150, 150, 8, 100, 100);
    Forces(j, -c.ratio * kFace667);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE), c.stored, 1e-9);
    EXPECT_NE(printed.find(c.verdict), std::string::npos) << printed;
  }
}

TEST_F(RhsChordJoint, JointsOutsideTheFamilyAreDeclinedAndTheDryRunIsTaken) {
  JointRecord j = T_Joint(150, 150, 8, 100, 100);
  EXPECT_EQ(Check_RHS_Chord_Joint(&j, -1, nullptr), 1);
  JointRecord plate = j;
  plate.geometry.chordPlate = 1;
  EXPECT_EQ(Check_RHS_Chord_Joint(&plate, -1, nullptr), 0);
  JointRecord kt = j;
  kt.geometry.jointType = JOINT_KT;
  EXPECT_EQ(Check_RHS_Chord_Joint(&kt, -1, nullptr), 0);
  JointRecord chs_chord = j;
  chs_chord.geometry.chordKind = MEMBER_CHS;
  EXPECT_EQ(Check_RHS_Chord_Joint(&chs_chord, -1, nullptr), 0);
  JointRecord only = j;
  only.validityOnly = 1;
  Forces(only, -100e3);
  EXPECT_EQ(Check(only), 1);
  EXPECT_EQ(V(only, RESULT_U_CHORD_FACE), 0.0);
}

TEST_F(RhsChordJoint, AResistanceThatCannotBeFormedIsNotDeterminable) {
  // A chord so compressed that k_n falls to 0 leaves the face nothing.
  JointRecord j = T_Joint(150, 150, 8, 100, 100);
  Forces(j, -100e3, 0, 0, -4544.0 * 355.0 * 3.0);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(V(j, RESULT_U_CHORD_FACE), RESULT_NOT_DETERMINABLE);
  EXPECT_NE(printed.find("Ausnutzung: Traglast nicht ermittelbar  " + kNotOk), std::string::npos);
}

TEST_F(RhsChordJoint, TwoBracesVerifiedAsTJointsTakeTheirOwnWidthAndDepthRatios) {
  // A K joint verified as two T joints: chord 150 × 150 × 8 S355, brace 1
  // 100 × 100 × 5, brace 2 60 × 60 × 5, both at 90°, no chord force (k_n 1).
  // The proof's β is the joint's mean (100 + 60)/300 = 0.5333 and η that of
  // brace 1; each brace stands on the chord face with its own ratios:
  // brace 1: β = η = 2/3, N1,Rd = 248288.8 N (above);
  // brace 2: β = η = 0.4,
  //   N2,Rd = 355·64/(1-0.4)·(2·0.4 + 4·√0.6)
  //         = 37866.667·(0.8 + 3.0983867) = 147619.2 N.
  JointRecord j = Joint(JOINT_TY, MEMBER_RHS, 2, MEMBER_RHS);
  j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
  j.geometry.braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
  j.geometry.braces[1].profile = Computed(Box(60, 60, 5, GRADE_S355));
  for (int k = 0; k < 2; ++k) j.geometry.braces[k].angle = 90;
  j.geometry.beta = 160.0 / 300.0;
  j.geometry.eta = 100.0 / 150.0;
  Forces(j, -100e3, 0, 0, 0, -50e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE), 248288.8, 1.0);
  EXPECT_NEAR(V(j, RESULT_RD_CHORD_FACE + 1), 355.0 * 64.0 / 0.6 * (0.8 + 4.0 * std::sqrt(0.6)), 1.0);
  EXPECT_NEAR(V(j, RESULT_U_CHORD_FACE + 1), 50e3 / 147619.2, 1e-4);
}

// Punching shear is checked for 0.85 ≤ β < 1.01 − 1/γ; the line that says
// it is not needed names the one condition that spares it, as it holds.
// Chord 150 × 150 × 8 S355: γ = 150/(2·8) = 9.375, 1 − 1/γ = 1 − 0.106667
// = 0.893333, the check's bound 1.01 − 0.106667 = 0.903333.
//   brace 100 × 100 × 5: β = 100/150 = 0.667 < 0.85 (and not above 0.893);
//   brace 150 × 150 × 5: β = 150/150 = 1.000 ≥ 0.903333 > 0.893 (and not
//   below 0.85).
TEST_F(RhsChordJoint, TheLineThatSparesPunchingShearNamesTheConditionThatHolds) {
  const struct {
    double b1;
    std::string line;
  } cases[] = {
      {100, "\xBB = 0.667 < 0.85  \x88  Nachweis des Durchstanzens nicht erforderlich\n"},
      {150, "\xBB = 1.000 > 1-1/\xC0 = 0.893  \x88  Nachweis des Durchstanzens nicht erforderlich\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b1);
    JointRecord j = T_Joint(150, 150, 8, c.b1, c.b1);
    j.print.resultMode = 2;
    j.print.intermediateResults = 1;
    Forces(j, -100e3);
    std::string printed;
    Check(j, &printed);
    EXPECT_TRUE(Has_Lines(printed, c.line)) << printed;
    EXPECT_EQ(printed.find("oder"), std::string::npos) << printed;
    EXPECT_EQ(V(j, RESULT_RD_PUNCHING), 0.0);
  }
}

// k_n has a line only where a check takes it, at the β that check takes.
// Chord 150 × 150 × 8 S355 (A0 = 150² − 134² = 4544 mm²) under N0 =
// −1300 kN: σ0,Ed = 1 300 000/4544 = 286.092 N/mm², n = 0.805892.
//   T joint, brace 135 × 135 (β = 0.9): the interpolation takes k_n at
//   its two ends, β = 1 (1.3 − 0.4·0.805892 = 0.977643) and β = 0.85
//   (1.3 − 0.4·0.805892/0.85 = 0.920757); k_n of β = 0.9 itself (0.941826)
//   takes no check.
//   Brace 100 × 100 (β = 0.667): the face takes k_n = 1.3 − 0.4·0.805892/
//   0.666667 = 0.816465; brace 150 × 150 (β = 1): the side walls take
//   0.977643.  A run of the side walls alone under the brace of β 0.667
//   verifies nothing, and takes no k_n.
//   Braces 135 and 100 verified as T joints: each its own, brace 1 the
//   interpolation's two, brace 2 that of β 0.667.
//   K joint, chord 200 × 150 × 8 (A0 = 30 000 − 184·134 = 5344 mm²),
//   braces 80 × 80 at 45° with a gap: the faces take k_n at the joint's
//   β = 80/150 = 0.533; overlapping braces
//   (100 and 80, λ_ov = 50 %) take none.
TEST_F(RhsChordJoint, KnHasALineOnlyWhereACheckTakesIt) {
  const std::string kn = "Beiwert k" + Sub("n") + " = ";
  // Each k_n line's β and k_n as worked out above, which the numbers it
  // prints round.
  using Kn = std::pair<double, double>;
  const Kn at_1{1.0, 0.977643}, at_85{0.85, 0.920757}, at_667{100.0 / 150.0, 0.816465};
  const struct Case {
    const char* what;
    double b1, b2;  // brace widths of a T joint; 0: a K joint
    bool walls_only, overlap;
    std::vector<Kn> lines;  // the k_n lines in order
  } cases[] = {
      {"beta 0.9", 135, 0, false, false, {at_1, at_85}},
      {"beta 0.667", 100, 0, false, false, {at_667}},
      {"beta 1", 150, 0, false, false, {at_1}},
      {"side walls alone", 100, 0, true, false, {}},
      {"two braces as T joints", 135, 100, false, false, {at_1, at_85, at_667}},
      // 5344 mm², σ0,Ed = 243.263 N/mm², n = 0.685249, k_n = 1.3 − 0.4·
      // 0.685249/0.533333 = 0.786063.
      {"K joint with a gap", 0, 0, false, false, {{80.0 / 150.0, 0.786063}}},
      {"K joint overlapping", 0, 0, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j;
    if (c.overlap) {
      j = Overlap_Joint();
    } else if (c.b1 == 0) {
      j = K_Joint();
    } else if (c.b2 == 0) {
      j = T_Joint(150, 150, 8, c.b1, c.b1);
    } else {
      j = Joint(JOINT_TY, MEMBER_RHS, 2, MEMBER_RHS);
      j.geometry.chord = Computed(Box(150, 150, 8, GRADE_S355));
      j.geometry.braces[0].profile = Computed(Box(c.b1, c.b1, 5, GRADE_S355));
      j.geometry.braces[1].profile = Computed(Box(c.b2, c.b2, 5, GRADE_S355));
      for (int k = 0; k < 2; ++k) j.geometry.braces[k].angle = 90;
    }
    j.geometry.sideWallsOnly = c.walls_only;
    j.print.resultMode = 2;
    const bool k_joint = c.b1 == 0;
    Forces(j, k_joint ? 100e3 : -100e3, 0, 0, -1300e3, k_joint ? -100e3 : (c.b2 ? -50e3 : 0));
    std::string printed;
    Check(j, &printed);
    std::vector<std::string> lines;
    for (size_t at = printed.find(kn); at != std::string::npos; at = printed.find(kn, at + 1))
      lines.push_back(printed.substr(at, printed.find('\n', at) - at));
    EXPECT_EQ(lines.size(), c.lines.size()) << printed;
    if (lines.size() != c.lines.size()) continue;
    for (size_t i = 0; i < lines.size(); ++i) {
      // "... = 1.3 - 0.4·n/β = 1.3 - 0.4·<n>/<β> = <k_n>  mit ...": the two
      // numbers before "  mit", each within half a unit of its last digit.
      const std::string& line = lines[i];
      const size_t mit = line.find("  mit"), eq = line.rfind(" = ", mit), slash = line.rfind('/', eq);
      ASSERT_TRUE(mit != std::string::npos && eq != std::string::npos && slash != std::string::npos) << line;
      const std::string beta = line.substr(slash + 1, eq - slash - 1), factor = line.substr(eq + 3, mit - eq - 3);
      const auto unit = [](const std::string& x) { return std::pow(10.0, -double(x.size() - x.find('.') - 1)); };
      EXPECT_NEAR(std::stod(beta), c.lines[i].first, 0.5 * unit(beta) + 1e-12) << line;
      EXPECT_NEAR(std::stod(factor), c.lines[i].second, 0.5 * unit(factor) + 1e-6) << line;
    }
  }
}

}  // namespace rhs_chord_joint_test

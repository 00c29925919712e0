// Tube braces on tube chords (EN 1993-1-8 Tables 7.2 and 7.5, and the
// CIDECT formulas): chord face failure with k_p and k_g, punching shear,
// the moments of brace 1 against the smallest moment resistance, overlaps,
// the 0.9 of high-strength steel and the chord checks of CIDECT joints.
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"

#include <gtest/gtest.h>

#include "joint_lines.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chs_chord_joint_test {

namespace {


// Chord 168.3 × 10 and braces 88.9 × 5 of S235, γM5 1.0:
//   A0 = π/4·(168.3² − 148.3²) = 4973.14 mm², γ = 168.3/20 = 8.415,
//   β = 88.9/168.3 = 0.528223, f_y0·t0² = 23500 N.
const double kBeta = 88.9 / 168.3;

class ChsChord : public JointTest {
 protected:
  JointRecord Tube_Joint(int type, int braces = 1, int chord_grade = GRADE_S235) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_CHS);
    j.geometry.chord = Computed(Tube(168.3, 10, chord_grade));
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Computed(Tube(88.9, 5));
    j.geometry.beta = kBeta;
    return j;
  }
  void Forces(JointRecord& j, double N1, double N2 = 0, double N0 = 0, double Mip = 0,
              double Mop = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_N_ED + 1] = N2;
    v[RESULT_MIP1_ED] = Mip, v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, 0);
  }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    return Run_Family(Check_CHS_Chord_Joint, j, printed);
  }
};

const std::string kGammaM5 = " / \xC0" + Sub("M5") + " = ";
std::string Uses(const std::string& U) { return " = " + U + "  <  1  " + kOk + "\n"; }

}  // namespace

TEST_F(ChsChord, AnXJointsChordShearIsCheckedWhereCosThetaExceedsBeta) {
  // CIDECT X joint, β = 88.9/168.3 = 0.52822, N1 = -100 kN, N0 = -300 kN.
  //   θ1 = 58.10°: cos θ1 = 0.52844 > β: the chord shear is checked,
  //     V_Ed = 100·sin 58.1° = 84.897 kN, A_v = 3166.0 mm²,
  //     V_pl,Rd = 235·3166/√3 = 429.554 kN,
  //     N0,Rd = 1807.14·235 + 3166·235·√(1 - (84.897/429.554)²)
  //           = 1154012 N, U = 300/1154.012 = 0.259963;
  //   θ1 = 58.12°: cos θ1 = 0.52814 < β: not checked.
  const struct {
    double angle;
    bool checked;
  } cases[] = {{58.10, true}, {58.12, false}};
  for (const auto& c : cases) {
    JointRecord x = Tube_Joint(JOINT_X);
    x.useCidect = 1;
    x.geometry.braces[0].angle = c.angle;
    Forces(x, -100e3, 0, -300e3);
    std::string printed;
    EXPECT_EQ(Check(x, &printed), 1);
    const std::string heading = "Nachweis Schubversagen des Gurtstabs f\x81r cos(\xB0" + Sub("1") +
                                ") = 0.5284 > \xBB = 0.5282";
    EXPECT_EQ(printed.find(heading) != std::string::npos, c.checked) << c.angle << printed;
    EXPECT_EQ(printed.find("Schubversagen des Gurtstabs") != std::string::npos, c.checked) << c.angle;
    if (c.checked)
      EXPECT_NEAR(Value(x, RESULT_U_CHORD_SHEAR), 0.259963, 1e-6);
    else
      EXPECT_EQ(Value(x, RESULT_U_CHORD_SHEAR), 0.0);
  }
}

TEST_F(ChsChord, TJointByTheStandardInStandardOutput) {
  // γ^0.2 = 8.415^0.2 = 1.531126, 2.8 + 14.2·β² = 6.762084, brace at 90°:
  // N1,Rd = γ^0.2·f_y0·t0²·(2.8 + 14.2·β²), punching (88.9 < 148.3)
  // N1,Rd = f_y0/√3·10·π·88.9·(1+1)/(2·1) = f_y0/√3·2792.876; N1 = −100 kN.
  // EN 1993-1-8 7.1.1(4) reduces the joint when any of its members is above
  // S355: an S420 brace on an S355 chord takes 0.9 on both resistances.
  // Each utilisation line shows |N1| and the resistance it divides.
  struct Case {
    const char* what;
    int chord_grade, brace_grade;
    const char *face, *face_reduced, *U_face, *punching, *punching_reduced, *U_punching;
    double face_Rd, punching_Rd;
  } cases[] = {
      // 1.531126·23500·6.762084 = 243309.6 N, U = 0.411; 235/√3·2792.876 =
      // 378929.9 N, U = 0.264
      {"S235", GRADE_S235, GRADE_S235, "243.31", "", "0.411", "378.93", "", "0.264", 243309.6, 378929.9},
      // 1.531126·35500·6.762084 = 367552.8 N, ·0.9 = 330797.5 N, U = 0.302;
      // 355/√3·2792.876 = 204.9593·2792.876 = 572426.0 N, ·0.9 = 515183.4 N,
      // U = 0.194
      {"S420 brace on S355", GRADE_S355, GRADE_S420, "367.55", "330.80", "0.302", "572.43", "515.18",
       "0.194", 330797.5, 515183.4},
  };
  for (const Case& c : cases) {
    JointRecord j = Tube_Joint(JOINT_TY, 1, c.chord_grade);
    j.geometry.braces[0].profile = Computed(Tube(88.9, 5, c.brace_grade));
    Forces(j, -100e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.what;
    const std::string& N1Rd = kBrace1Resistance;
    const std::string U_face = Brace1_Utilisation("100.00", *c.face_reduced ? c.face_reduced : c.face);
    const std::string U_punching =
        Brace1_Utilisation("100.00", *c.punching_reduced ? c.punching_reduced : c.punching);
    EXPECT_EQ(printed,
              Lines_Of("\xCE_Strebe 1:\n" + Purple_Line("Nachweis Flanschversagen des Gurtstabs") +
                       N1Rd + "(\xC0\xCE/0.2\xCEr" + kDot + "k" + Sub("p") + kDot + "f" + Sub("y0") +
                       kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub("1") + ")" + kDot + "(2.8+14.2" +
                       kDot + "\xBB\xFD)" + kGammaM5 + c.face + " kN\n" +
                       Brace1_High_Strength_Line(c.face_reduced) + U_face + Uses(c.U_face) +
                       Purple_Line("Nachweis Durchstanzen f\x81r d" + Sub("1") + " = 88.9 mm  \xF3  d" +
                                   Sub("0") + "-2" + kDot + "t" + Sub("0") + " = 148.3 mm") +
                       N1Rd + "f" + Sub("y0") + "/3\xCE/1/2\xCEr" + kDot + "t" + Sub("0") + kDot +
                       "\xC9" + kDot + "d" + Sub("1") + kDot + "(1+sin(\xB0" + Sub("1") + "))/(2" +
                       kDot + "sin\xFD(\xB0" + Sub("1") + "))" + kGammaM5 + c.punching + " kN\n" +
                       Brace1_High_Strength_Line(c.punching_reduced) + U_punching + Uses(c.U_punching)))
        << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.face_Rd, 0.5) << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), c.punching_Rd, 0.5) << c.what;
    EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 100e3 / c.face_Rd, 1e-5) << c.what;
    EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), 100e3 / c.punching_Rd, 1e-5) << c.what;
  }
}

TEST_F(ChsChord, ChordFaceResistancesByJointTypeChordForceAndSteel) {
  struct Case {
    const char* what;
    int type, chord_grade;
    double N0;
    double face;  // N1,Rd, N
  } cases[] = {
      // 5.2/(1 − 0.81·0.528223)·23500 = 213584.4
      {"X", JOINT_X, GRADE_S235, 0, 213584.4},
      // N_p = −300 kN: σ_p = 300000/4973.14 = 60.324 N/mm², n_p = 0.256698,
      // k_p = 1 − 0.3·0.256698·1.256698 = 0.903222: 243309.6·0.903222 = 219762.7
      {"T, chord in compression", JOINT_TY, GRADE_S235, -300e3, 219762.7},
      // a chord in tension keeps k_p = 1
      {"T, chord in tension", JOINT_TY, GRADE_S235, 300e3, 243309.6},
      // S420 chord, S235 brace: 243309.6·420/235 = 434851.2, ·0.9 = 391366.1
      {"T, S420 chord", JOINT_TY, GRADE_S420, 0, 391366.1},
  };
  for (const Case& c : cases) {
    JointRecord j = Tube_Joint(c.type, 1, c.chord_grade);
    Forces(j, -10e3, 0, c.N0);
    EXPECT_EQ(Check(j), 1) << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.face, 0.5) << c.what;
  }
}

TEST_F(ChsChord, AChordForceBelowTenNewtonsLeavesKpAtOneWithoutItsRatio) {
  JointRecord j = Tube_Joint(JOINT_TY);
  j.print.resultMode = 2;
  Forces(j, -10e3, 0, -9.0);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NE(printed.find("N" + Sub("p") + " = N" + Sub("0,Ed")), std::string::npos);
  EXPECT_NE(printed.find("= 0.0 kN  \x88  Beiwert k" + Sub("p") + " = 1\n"), std::string::npos);
  EXPECT_EQ(printed.find("n" + Sub("p")), std::string::npos);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 243309.6, 0.5);
}

TEST_F(ChsChord, KpStandsWithTheChordForceBesideTheBracesTheStressRatioAndTheStress) {
  // K joint, braces at 45°, N1 = -150, N2 = +100, N0 = -300 kN: brace 2
  // leans the other way, D = -150·0.7071 - 100·0.7071 = -176.777 kN and
  // N_p = N0 - D = -123.223 kN; σ_p = 123223/4973.14 = 24.7778 N/mm²,
  // n_p = 24.7778/235 = 0.105437, k_p = 1 - 0.3·0.105437·1.105437 =
  // 0.965034.  k_p prints with the digits that bring both braces' face
  // resistances back: k_g·k_p·23.5/sin 45°·(1.8 + 10.2·d1/d0) with k_g =
  // 1.806568, d1/d0 = 0.528223 is 416.4668 kN: 416.47, where 0.965 (and
  // 0.9650) gives 416.4522, 0.96503 416.4652, and with k_g and d1/d0 as
  // printed, 1.8066·0.96503·23.5/sin 45°·(1.8 + 10.2·0.52822) = 416.4706;
  // its line 1 - 0.3·0.10544·1.10544 = 0.965033 and 24.778/235 = 0.105438.
  JointRecord j = Tube_Joint(JOINT_KN, 2);
  j.geometry.gap = 20;
  j.geometry.braces[0].angle = j.geometry.braces[1].angle = 45;
  j.print.resultMode = 2;
  Forces(j, -150e3, 100e3, -300e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "Gurt-Vorspannkraft N" + Sub("p") + " = N" + Sub("0,Ed") + "-(N" + Sub("1,Ed") + kDot +
                                     "cos(\xB0" + Sub("1") + ")-N" + Sub("2,Ed") + kDot + "cos(\xB0" + Sub("2") +
                                     ")) = -300.00-(-150.00" + kDot + "0.7071-100.00" + kDot +
                                     "0.7071) = -123.2 kN  \x88  \n"
                                     "Beiwert k" + Sub("p") + " = 1-0.3" + kDot + "n" + Sub("p") + kDot + "(1+n" + Sub("p") +
                                     ") = 1-0.3" + kDot + "0.10544" + kDot + "(1+0.10544) = 0.96503  mit  n" +
                                     Sub("p") + " = \xCC" + Sub("p,Ed") + "/(f" + Sub("y0") + "/\xC0" + Sub("M5") +
                                     ") = 24.778/(235.0/1.00) = 0.10544,  \xCC" + Sub("p,Ed") + " = -N" + Sub("p,Ed") +
                                     "/A" + Sub("0") + "+|M" + Sub("0,Ed") + "|/W" + Sub("el,0") + " = 24.778 N/mm\xFD\n"))
      << printed;
}

TEST_F(ChsChord, KJointsWithGapAndOverlap) {
  // Gap 20 mm: k_g = γ^0.2·(1 + 0.024·γ^1.2/(1 + e^(0.5·20/10 − 1.33)))
  //   = 1.531121·(1 + 0.309221/1.718924) = 1.806568;
  // N1,Rd = k_g·23500/sin 45°·(1.8 + 10.2·0.528223) = 431556.7 N;
  // N2,Rd at 60° = N1,Rd·sin 45°/sin 60° = 352364.6 N.
  // k_g and d1/d0 print with the digits that bring both back (k_p = 1):
  // 352.3646 kN lies next to 352.365, so k_g = 1.807 gives 352.449, 1.8066
  // 352.371 and 1.80657 352.36500, 1.806568 352.3646; with it d1/d0 =
  // 0.52822 gives N1,Rd 431.5547 (431.55), 0.528223 431.5565 and 352.3644.
  JointRecord j = Tube_Joint(JOINT_KN, 2);
  j.geometry.gap = 20;
  j.geometry.braces[0].angle = 45;
  j.geometry.braces[1].angle = 60;
  j.print.resultMode = 2;
  Forces(j, -100e3, 100e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  auto resistance = [](const std::string& n, const std::string& kN) {
    return "Tragf\x84higkeit: N" + Sub(n + ",Rd") + " = (k" + Sub("g") + kDot + "k" + Sub("p") + kDot + "f" + Sub("y0") +
           kDot + "t" + Sub("0") + "\xFD)/sin(\xB0" + Sub(n) + ")" + kDot + "(1.8+10.2" + kDot + "d" + Sub("1") + "/d" +
           Sub("0") + ") / \xC0" + Sub("M5") + " = " + kN + " kN\n";
  };
  EXPECT_TRUE(Has_Lines(printed, "Beiwert k" + Sub("g") + " = \xC0\xCE/0.2\xCEr " + kDot + " (1+(0.024" + kDot +
                                     "\xC0\xCE/1.2\xCEr)/(1+exp(g/(2" + kDot + "t" + Sub("0") + ")-1.33))) = 1.806568\n" +
                                     "Beiwert d" + Sub("1") + "/d" + Sub("0") + " = 0.528223\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, resistance("1", "431.56"))) << printed;
  EXPECT_TRUE(Has_Lines(printed, resistance("2", "352.36"))) << printed;
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 431556.7, 0.5);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE + 1), 352364.6, 0.5);
  EXPECT_GT(Value(j, RESULT_RD_PUNCHING + 1), 0.0);

  // Overlap: no punching; the overlapped brace 1 gets N1,Rd by the chord
  // face formula as the overlapping one.
  JointRecord o = Tube_Joint(JOINT_KN, 2);
  o.geometry.gap = -50;  // λov = 50/(88.9/sin 45°) = 39.8 %
  o.geometry.braces[0].angle = o.geometry.braces[1].angle = 45;
  Forces(o, -100e3, 100e3);
  EXPECT_EQ(Check(o), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Value(o, RESULT_RD_PUNCHING + k), 0.0);
    EXPECT_EQ(Value(o, RESULT_U_PUNCHING + k), 0.0);
    EXPECT_GT(Value(o, RESULT_RD_CHORD_FACE + k), 0.0);
    EXPECT_NEAR(Value(o, RESULT_U_CHORD_FACE + k),
                100e3 / Value(o, RESULT_RD_CHORD_FACE + k), 1e-9);
  }
  EXPECT_NEAR(Value(o, RESULT_RD_CHORD_FACE), Value(o, RESULT_RD_CHORD_FACE + 1), 1e-6);
}

// With the CIDECT formulas the overlapping brace of a K joint fails by its
// own walls and the overlapped brace takes its efficiency: their checks are
// named so, in the heading and, in result mode 0, on the verdict; the EN
// 1993-1-8 overlap stays chord face failure of both braces.  Chord
// 168.3 × 10, braces 88.9 × 5 at 45°, all S355, g = -75, brace 2
// overlapping brace 1; N1 = +200 kN, N2 = -200 kN:
//   λov = 75/(88.9/sin 45°) = 59.65 % >= 50: 2·d2 = 177.8 mm
//   d_e2 = 12/(168.3/10)·(355·10)/(355·5)·88.9 = 126.77 > 88.9: 88.9
//   d_e,ov = 12/(88.9/5)·(355·5)/(355·5)·88.9 = 60.00
//   N2,Rd = 355·5·π/4·(177.8 + 88.9 + 60 - 4·5) = 427564.9 N: 427.56 kN
//   N1,Rd = N2,Rd·(A1·f_y1)/(A2·f_y2) = 427.56 kN
//   U = 200/427.5649 = 0.468 for both braces
TEST_F(ChsChord, TheChecksOfACidectOverlapNameTheBracesFailure) {
  auto utilisation = [](const std::string& n) {
    return "U" + Sub(n) + " = |N" + Sub(n + ",Ed") + "|/N" + Sub(n + ",Rd") + " = 200.00/427.56" + Uses("0.468");
  };
  const std::string overlapping = "Nachweis Versagen der \x81" "berlappenden Strebe";
  const std::string overlapped = "Nachweis Versagen der \x81" "berlappten Strebe";
  const std::string face = "Nachweis Flanschversagen des Gurtstabs";
  const struct {
    int cidect, mode;
    std::string brace2, brace1;  // the lines of each brace's check
  } cases[] = {
      {1, 1, Purple_Line(overlapping), Purple_Line(overlapped)},
      {1, 0, overlapping + ": " + utilisation("2"), overlapped + ": " + utilisation("1")},
      {0, 1, Purple_Line(face), Purple_Line(face)},
  };
  for (const auto& c : cases) {
    JointRecord o = Tube_Joint(JOINT_KN, 2, GRADE_S355);
    for (int k = 0; k < 2; ++k) {
      o.geometry.braces[k].profile = Computed(Tube(88.9, 5, GRADE_S355));
      o.geometry.braces[k].angle = 45;
    }
    o.geometry.gap = -75;
    o.useCidect = c.cidect;
    o.print.resultMode = c.mode;
    Forces(o, 200e3, -200e3);
    std::string printed;
    EXPECT_EQ(Check(o, &printed), 1);
    const size_t second = printed.find("\xCE_Strebe 2:");
    const size_t first = printed.find("\xCE_Strebe 1:");
    ASSERT_NE(second, std::string::npos) << printed;
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_TRUE(Has_Lines(printed.substr(second, first > second ? first - second : std::string::npos), c.brace2))
        << c.cidect << c.mode << "\n" << printed;
    EXPECT_TRUE(Has_Lines(printed.substr(first), c.brace1)) << c.cidect << c.mode << "\n" << printed;
    if (c.cidect) {
      EXPECT_EQ(printed.find("Flanschversagen"), std::string::npos) << printed;
      EXPECT_NEAR(Value(o, RESULT_RD_CHORD_FACE + 1), 427564.9, 0.1);
      EXPECT_NEAR(Value(o, RESULT_U_CHORD_FACE), 200e3 / 427564.9, 1e-6);
    }
  }
}

TEST_F(ChsChord, ABraceAsWideAsTheChordInsideHasNoPunchingShear) {
  // d0 − 2·t0 = 148.3: 148.302 is beyond 148.3 + 0.001, 148.29 below it.
  for (double d : {148.302, 148.29}) {
    JointRecord j = Tube_Joint(JOINT_TY);
    j.geometry.braces[0].profile = Computed(Tube(d, 6));
    j.geometry.beta = d / 168.3;
    Forces(j, -10e3);
    EXPECT_EQ(Check(j), 1);
    EXPECT_EQ(Value(j, RESULT_RD_PUNCHING) > 0.0, d < 148.3) << d;
    EXPECT_EQ(Value(j, RESULT_U_PUNCHING) > 0.0, d < 148.3) << d;
  }
}

TEST_F(ChsChord, MomentsOfBrace1MeetTheSmallestMomentResistance) {
  // Chord face: M_ip = 4.85·23500·88.9·√8.415·0.528223 = 15525874 Nmm,
  //   M_op = 23500·88.9·2.7/(1 − 0.81·0.528223) = 9858976 Nmm;
  // punching: M_ip = M_op = 235·10·88.9²/√3·4/4 = 10722863 Nmm.
  // N1 = −120 kN, M_ip = 5 kNm: chord face 120/243.3096 + (5/10.722863)² =
  // 0.4932 + 0.2174 = 0.711 (0.597 with its own 15.526); punching
  // 120/378.9299 + 0.2174 = 0.534.
  JointRecord j = Tube_Joint(JOINT_TY);
  Forces(j, -120e3, 0, 0, 5e6, 1e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), 15525874, 1);
  EXPECT_NEAR(Value(j, RESULT_MOP_RD_CHORD_FACE), 9858976, 1);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_PUNCHING), 10722863, 1);
  EXPECT_NEAR(Value(j, RESULT_MOP_RD_PUNCHING), 10722863, 1);
  const double op = 1e3 / 9858976;  // the out-of-plane term with the chord face's M_op
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 0.7106283 + op, 1e-6);
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), 0.5341108 + op, 1e-6);
}

// Without a print list a brace's modes take the resistances formed once:
// the row is the printed run's, field by field, and the hand values of
// the test above hold (chord face 0.7106283 + 1e3/9858976).
TEST_F(ChsChord, WithoutAPrintListTheModesTakeTheResistancesFormedOnce) {
  const struct {
    int type, braces;
    double N1, N2, N0, Mip, Mop;
  } cases[] = {
      {JOINT_TY, 1, -120e3, 0, 0, 5e6, 1e3},    {JOINT_TY, 1, 150e3, 0, -400e3, 0, 2e6},
      {JOINT_X, 1, -100e3, 0, 200e3, 0, 0},     {JOINT_KN, 2, -100e3, 100e3, -300e3, 0, 0},
  };
  for (const auto& c : cases) {
    JointRecord printed = Tube_Joint(c.type, c.braces), silent = Tube_Joint(c.type, c.braces);
    if (c.type == JOINT_KN) printed.geometry.gap = silent.geometry.gap = 20;
    Forces(printed, c.N1, c.N2, c.N0, c.Mip, c.Mop);
    Forces(silent, c.N1, c.N2, c.N0, c.Mip, c.Mop);
    EXPECT_EQ(Check(printed), 1);
    EXPECT_EQ(Check_CHS_Chord_Joint(&silent, 0, nullptr), 1);
    for (int field = RESULT_FIRST_VALUE; field < RESULT_ROTATION; ++field)
      EXPECT_EQ(Value(silent, field), Value(printed, field)) << c.type << " field " << field;
  }
  JointRecord j = Tube_Joint(JOINT_TY);
  Forces(j, -120e3, 0, 0, 5e6, 1e3);
  EXPECT_EQ(Check_CHS_Chord_Joint(&j, 0, nullptr), 1);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 0.7106283 + 1e3 / 9858976, 1e-6);
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), 0.5341108 + 1e3 / 9858976, 1e-6);
}

TEST_F(ChsChord, AMomentOnAKJointMakesItNotVerifiable) {
  JointRecord j = Tube_Joint(JOINT_KN, 2);
  j.geometry.gap = 20;
  Forces(j, -10e3, 10e3, 0, 5e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_TRUE(Has_Lines(printed, "\xCE_Strebe 1:\n" +
                                     Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden")));
  EXPECT_EQ(Value(j, RESULT_MIP_RD_CHORD_FACE), 0.0);
}

TEST_F(ChsChord, CidectChordPlastificationAndChordChecks) {
  // T: Q_u = 2.6·(1 + 6.8·β²)·γ^0.2 = 11.534, Q_f = 1: 11.534·23500 = 271050.9 N.
  // X: Q_u = 2.6·(1 + β)/(1 − 0.7·β)·γ^0.15 = 8.678: 203928.4 N.
  struct Case {
    int type;
    double face;
  } cases[] = {{JOINT_TY, 271050.9}, {JOINT_X, 203928.4}};
  for (const Case& c : cases) {
    JointRecord j = Tube_Joint(c.type);
    j.useCidect = 1;
    j.print.resultMode = 2;
    Forces(j, -10e3);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1);
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.face, 0.5);
    EXPECT_NE(printed.find(c.type == JOINT_TY ? " = 11.534,  Q" : " = 8.678,  Q"), std::string::npos);
    EXPECT_EQ(Value(j, RESULT_U_CHORD_SHEAR), 0.0);  // cos 90° = 0 < β
  }

  // X at 45°, N1 = −100 kN, N0 = −300 kN: A_v = 2·A0/π = 3166.0 mm²,
  // V_pl,Rd = 235·3166/√3 = 429554.4 N, V_Ed = 100000·sin 45° = 70710.7 N,
  // N0,Rd = (4973.14 − 3166)·235 + 3166·235·√(1 − (70710.7/429554.4)²)
  //       = 1158538.4 N; U = 300/1158.538 = 0.2589.
  // In standard output the shear stands as it is formed, N0,Rd with the
  // A_v, V_Ed and V_pl,Rd it took, and U with |N0,Ed|.
  JointRecord x = Tube_Joint(JOINT_X);
  x.useCidect = 1;
  x.geometry.braces[0].angle = 45;
  Forces(x, -100e3, 0, -300e3);
  std::string printed;
  EXPECT_EQ(Check(x, &printed), 1);
  EXPECT_NEAR(Value(x, RESULT_RD_CHORD_GAP), 1158538.4, 2);
  EXPECT_NEAR(Value(x, RESULT_U_CHORD_SHEAR), 0.258947, 1e-5);
  EXPECT_TRUE(Has_Lines(printed, "Schubkraft V" + Sub("Ed") + " = (|N" + Sub("i") + "|" + kDot + "sin(\xB0" + Sub("i") +
                                     "))" + Sub("max") + " = 70.7 kN\n"
                                     "Tragf\x84higkeit: N" + Sub("0,Rd") + " = [(A" + Sub("0") + "-A" + Sub("v") + ")" +
                                     kDot + "f" + Sub("y0") + "+A" + Sub("v") + kDot + "f" + Sub("y0") + kDot + "(1-(V" +
                                     Sub("Ed") + "/V" + Sub("pl,Rd") + ")\xFD)\xCE/1/2\xCEr]" + kGammaM5 +
                                     "1158.54 kN  mit  A" + Sub("v") + " = 3166.0 mm\xFD,  V" + Sub("Ed") +
                                     " = 70.71 kN,  V" + Sub("pl,Rd") + " = 429.55 kN\n"
                                     "Ausnutzung: U" + Sub("0") + " = |N" + Sub("0,Ed") + "|/N" + Sub("0,Rd") +
                                     " = 300.00/1158.54" + Uses("0.259")))
      << printed;
  // In detail also V_pl,Rd with its brackets closed: 3166·235/√3 = 429.6 kN.
  x.print.resultMode = 2;
  EXPECT_EQ(Check(x, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "plastische Schubtragf\x84higkeit V" + Sub("pl,Rd") + " = A" + Sub("v") + kDot + "f" +
                                     Sub("y0") + "/(3\xCE/1/2\xCEr" + kDot + "\xC0" + Sub("M5") + ") = 429.6 kN\n"))
      << printed;

  // K overlap on an S420 chord, N0 = −300 kN: U0 = (300000/(4973.14·420))^1.7
  // = 0.036924, /0.9 = 0.041027 into field 51.
  JointRecord o = Tube_Joint(JOINT_KN, 2, GRADE_S420);
  o.useCidect = 1;
  o.geometry.gap = -50;
  o.geometry.braces[0].angle = o.geometry.braces[1].angle = 45;
  Forces(o, -50e3, 50e3, -300e3);
  EXPECT_EQ(Check(o), 1);
  EXPECT_NEAR(Value(o, RESULT_U_CHORD), 0.041027, 2e-5);
  EXPECT_GT(Value(o, RESULT_RD_CHORD_FACE), 0.0);
  EXPECT_GT(Value(o, RESULT_RD_CHORD_FACE + 1), 0.0);
}

TEST_F(ChsChord, TheChordOfACidectOverlapYieldsWithTheHighStrengthOfABrace) {
  // S235 chord, brace 2 of S420: the joint holds a member above S355, so
  // local chord yielding is divided by 0.9 too, and its line names f_y2.
  // N0 = −300 kN: U0 = (300000/(4973.141·235))^1.7 = 0.256698^1.7 =
  // 0.099087, /0.9 = 0.110097.
  JointRecord o = Tube_Joint(JOINT_KN, 2);
  o.geometry.braces[1].profile = Computed(Tube(88.9, 5, GRADE_S420));
  o.useCidect = 1;
  o.geometry.gap = -50;
  o.geometry.braces[0].angle = o.geometry.braces[1].angle = 45;
  Forces(o, -50e3, 50e3, -300e3);
  std::string printed;
  EXPECT_EQ(Check(o, &printed), 1);
  EXPECT_NEAR(Value(o, RESULT_U_CHORD), 0.110097, 2e-6);
  EXPECT_TRUE(Has_Lines(printed, Reduced_U0_Line("y2", "0.110")))
      << printed;
}

// On the CIDECT route the overlapped brace j takes the efficiency of the
// overlapping brace i, N_j,Rd = N_i,Rd·(A_j·f_yj)/(A_i·f_yi).  N_i,Rd uses
// f_yj in d_e,ov, so a member above S355 among the chord and both braces
// reduces it by 0.9, on a line that names that member's strength; N_j,Rd
// carries it over and takes no second 0.9.  K overlap of the chord
// 168.3 × 10 with braces 88.9 × 5 at 45°, g = -50, brace 2 overlapping
// brace 1 (A1 = A2):
//   λov = 50/(88.9/sin 45°)·100 = 39.770 % < 50: 2·d2·λov/50 = 141.421 mm
//   N2,Rd = f_y2·t2·π/4·(141.421 + d_e2 + d_e,ov − 4·5), each width at most
//   88.9 with d_e2 = 12/(168.3/10)·(f_y0·10)/(f_y2·5)·88.9 and
//   d_e,ov = 12/(88.9/5)·(f_y1·5)/(f_y2·5)·88.9:
//   chord S235, brace 1 S420, brace 2 S235: d_e2 = 126.77 and d_e,ov =
//     107.23, both 88.9: N2,Rd = 235·5·π/4·299.221 = 276134.3 N, ·0.9 for
//     f_y1 = 248520.9 N; N1,Rd = 248520.9·420/235 = 444164.9 N
//   chord S235, brace 1 S235, brace 2 S420: d_e2 = 70.933, d_e,ov = 33.571:
//     N2,Rd = 420·5·π/4·225.926 = 372627.3 N, ·0.9 for f_y2 = 335364.6 N;
//     N1,Rd = 335364.6·235/420 = 187644.5 N
//   chord S355, brace 1 S420, brace 2 S355: d_e2 = 12/16.83·2·88.9 =
//     126.77 -> 88.9, d_e,ov = 0.674916·420/355·88.9 = 70.986:
//     N2,Rd = 355·5·π/4·281.307 = 392165.3 N, ·0.9 for f_y1 = 352948.8 N;
//     N1,Rd = 352948.8·420/355 = 417573.2 N
// N1 = -50 kN, N2 = +50 kN.
TEST_F(ChsChord, ACidectOverlapOfAMemberAboveS355TakesTheNinetyPercentOnce) {
  const std::string N1Rd = "N" + Sub("1,Rd") + " = N" + Sub("2,Rd") + kDot + "(A" + Sub("1") + kDot + "f" +
                           Sub("y1") + ")/(A" + Sub("2") + kDot + "f" + Sub("y2") + ") = ";
  struct Case {
    const char* what;
    int chord, grade1, grade2;
    double N1, N2;
    std::string brace1, brace2;  // the lines of brace 1 from its resistance, of brace 2 from its 0.9
  } cases[] = {
      {"overlapped brace 1 S420", GRADE_S235, GRADE_S420, GRADE_S235, 444164.9, 248520.9,
       "Tragf\x84higkeit: " + N1Rd + "444.16 kN\n" + Brace1_Utilisation("50.00", "444.16") + Uses("0.113"),
       High_Strength_Line("y1", "N" + Sub("2,Rd"), "248.52 kN")},
      {"overlapping brace 2 S420", GRADE_S235, GRADE_S235, GRADE_S420, 187644.5, 335364.6,
       "Tragf\x84higkeit: " + N1Rd + "187.64 kN\n" + Brace1_Utilisation("50.00", "187.64") + Uses("0.266"),
       High_Strength_Line("y2", "N" + Sub("2,Rd"), "335.36 kN")},
      {"overlapped brace 1 S420 of an S355 joint", GRADE_S355, GRADE_S420, GRADE_S355, 417573.2, 352948.8,
       "Tragf\x84higkeit: " + N1Rd + "417.57 kN\n" + Brace1_Utilisation("50.00", "417.57") + Uses("0.120"),
       High_Strength_Line("y1", "N" + Sub("2,Rd"), "352.95 kN")},
  };
  for (const Case& c : cases) {
    JointRecord o = Tube_Joint(JOINT_KN, 2, c.chord);
    o.geometry.braces[0].profile = Computed(Tube(88.9, 5, c.grade1));
    o.geometry.braces[1].profile = Computed(Tube(88.9, 5, c.grade2));
    o.useCidect = 1;
    o.geometry.gap = -50;
    o.geometry.braces[0].angle = o.geometry.braces[1].angle = 45;
    Forces(o, -50e3, 50e3);
    std::string printed;
    EXPECT_EQ(Check(o, &printed), 1) << c.what;
    EXPECT_NEAR(Value(o, RESULT_RD_CHORD_FACE), c.N1, 0.1) << c.what;
    EXPECT_NEAR(Value(o, RESULT_RD_CHORD_FACE + 1), c.N2, 0.1) << c.what;
    EXPECT_NEAR(Value(o, RESULT_U_CHORD_FACE), 50e3 / c.N1, 1e-6) << c.what;
    EXPECT_NEAR(Value(o, RESULT_U_CHORD_FACE + 1), 50e3 / c.N2, 1e-6) << c.what;
    EXPECT_TRUE(Has_Lines(printed, c.brace1)) << c.what << "\n" << printed;
    EXPECT_TRUE(Has_Lines(printed, c.brace2)) << c.what << "\n" << printed;
    EXPECT_EQ(printed.find("N" + Sub("1,Rd") + kDot + "0.9"), std::string::npos) << c.what;
  }
}

}  // namespace chs_chord_joint_test

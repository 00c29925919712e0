// Gusset plates (EN 1993-1-8 Table 7.3) and I-section or RHS braces
// (Table 7.4) on circular chords, and their CIDECT forms: chord face
// failure with the brace moments, punching shear, the reduction above
// 355 N/mm² and the frame every family of this kind shares.
#include "stahl_ec3/hohlprofil/chs_open_braces.h"

#include <gtest/gtest.h>

#include "joint_lines.h"
#include "proof_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace chs_open_braces_test {

namespace {


const double kSqrt3 = std::sqrt(3.0);
// Chord CHS 168.3 × 10 S355, γM5 1.0: Q = f_y0·t0² = 355·100 = 35500 N;
// n_Rd = 2·t0·f_y0/√3 = 7100/√3 = 4099.187 N/mm.
const double kQ = 35500.0;
const double kPunching2t0 = 7100.0 / kSqrt3;

class OpenBraces : public JointTest {
 protected:
  // A plate h × t (h across the chord when transverse, along it
  // otherwise) on the chord, at 90°, β as the proof stores it.
  JointRecord Plate_Joint(int type, int transverse, double h, double t,
                          int plate_grade = GRADE_S355, int chord_grade = GRADE_S355) {
    JointRecord j = Joint(type, MEMBER_PLATE, 1, MEMBER_CHS);
    j.geometry.plateOrientation = transverse;
    j.geometry.chord = Tube(168.3, 10, chord_grade);
    ProfileRecord& p = j.geometry.braces[0].profile;
    p = Parametric(PROFILE_FLAT, plate_grade);
    p.h = h, p.t_w = t;
    j.geometry.beta = (transverse ? h : t) / 168.3;
    return j;
  }
  // A brace of the kind (I or RHS) with its section values, β = b/d0.
  JointRecord Open_Joint(int type, int kind, const ProfileRecord& brace) {
    JointRecord j = Joint(type, kind, 1, MEMBER_CHS);
    j.geometry.chord = Tube(168.3, 10, GRADE_S355);
    j.geometry.braces[0].profile = Computed(brace);
    j.geometry.beta = Get_Member_Width(&brace, 0, 0) / 168.3;
    return j;
  }
  // A welded I h × b with a web of 8 and flanges of 12, S355.
  static ProfileRecord I_Section(double h, double b) {
    ProfileRecord p = Parametric(PROFILE_I, GRADE_S355);
    p.h = h, p.t_w = 8, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = 12;
    return p;
  }
  void Set_Forces(JointRecord& j, double N1, double Mip = 0, double Mop = 0, double N0 = 0) {
    double* v = j.results[0].value;
    v[RESULT_N_ED] = N1, v[RESULT_MIP1_ED] = Mip, v[RESULT_MOP1_ED] = Mop;
    Chord_Forces(j, N0, 0);
  }
  int Check(JointRecord& j, std::string* printed = nullptr) {
    return Run_Family(j.geometry.braceKind == MEMBER_PLATE ? Check_Plate_Braces_on_CHS_Chord
                                                           : Check_I_RHS_Braces_on_CHS_Chord,
                      j, printed);
  }
};

const std::string kStrebe1 = "\xCE_Strebe 1:\n";
const std::string kFaceHead = Purple_Line("Nachweis Flanschversagen des Gurtstabs");
const std::string kPunchHead = Purple_Line("Nachweis Durchstanzen");
const std::string kN1Rd = "Tragf\x84higkeit: N" + Sub("1,Rd") + " = ";
const std::string kKpFyT0 =
    "k" + Sub("p") + kDot + "f" + Sub("y0") + kDot + "t" + Sub("0") + "\xFD";
const std::string kGammaM5 = " / \xC0" + Sub("M5") + " = ";
const std::string kPunching2Rd = "n" + Sub("1,Rd") + " = f" + Sub("y0") + "/3\xCE/1/2\xCEr" + kDot +
                                 "2" + kDot + "t" + Sub("0") + kGammaM5;
const std::string kPunchingRd =
    "n" + Sub("1,Rd") + " = f" + Sub("y0") + "/3\xCE/1/2\xCEr" + kDot + "t" + Sub("0") + kGammaM5;
const std::string kSigma = "\xCC" + Sub("max");
std::string Punching_Ed(const std::string& value, const std::string& sigma) {
  return "n" + Sub("1,Ed") + " = " + kSigma + kDot + "t" + Sub("1") + " = " + value +
         " kN/m  mit  " + kSigma + " = |N" + Sub("1") + "|/A" + Sub("1") + "+|M" + Sub("1") +
         "|/W" + Sub("el,1") + " = " + sigma + " N/mm\xFD";
}
// The utilisation lines with the terms and then their numbers: |N1,Ed|
// in kN, moments in kNm, line loads in kN/m.
std::string U_Face(const std::string& terms, const std::string& numbers, const std::string& verdict) {
  return "Ausnutzung: U" + Sub("1") + " = |N" + Sub("1,Ed") + "|/N" + Sub("1,Rd") + terms + " = " + numbers +
         verdict;
}
std::string U_Punching(const std::string& numbers, const std::string& verdict) {
  return "Ausnutzung: U" + Sub("1") + " = |n" + Sub("1,Ed") + "|/n" + Sub("1,Rd") + " = " + numbers + verdict;
}
std::string Passes(const std::string& U) { return " = " + U + "  <  1  " + kOk + "\n"; }

}  // namespace

TEST_F(OpenBraces, TransversePlateOnATJointInStandardOutput) {
  // β = 84.15/168.3 = 0.5, k_p = 1 (no chord force):
  // N1,Rd = 35500·(4 + 20·0.25) = 319500 N; U = 200/319.5 = 0.626.
  // Punching: σ_max = 200000/(84.15·10) = 237.6708 N/mm², n1,Ed = 2376.71
  // N/mm, U = 2376.71/4099.19 = 0.580; σ_max prints with the decimals that
  // give n1,Ed back: 237.671·10 = 2376.71 (237.7·10 = 2377.0 did not).
  JointRecord j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  Set_Forces(j, -200e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(printed,
            Lines_Of(kStrebe1 + kFaceHead + kN1Rd + "(" + kKpFyT0 + ")" + kDot + "(4+20" + kDot +
                     "\xBB\xFD)" + kGammaM5 + "319.50 kN\n" + U_Face("", "200.00/319.50", Passes("0.626")) +
                     kPunchHead + kPunching2Rd + "4099.19 kN/m\n" +
                     Punching_Ed("2376.71", "237.671") + "\n" + U_Punching("2376.71/4099.19", Passes("0.580"))));
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 9 * kQ, 1e-6);
  EXPECT_EQ(Value(j, RESULT_MIP_RD_CHORD_FACE), 0.0);
  EXPECT_EQ(Value(j, RESULT_MOP_RD_CHORD_FACE), 0.0);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 200e3 / (9 * kQ), 1e-9);
  EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), kPunching2t0, 1e-9);
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), 200e3 / 84.15 / kPunching2t0, 1e-9);
  // Without a print list the same numbers.
  JointRecord quiet = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  Set_Forces(quiet, -200e3);
  EXPECT_EQ(Check_Plate_Braces_on_CHS_Chord(&quiet, 0, nullptr), 1);
  EXPECT_EQ(Value(quiet, RESULT_U_PUNCHING), Value(j, RESULT_U_PUNCHING));
}

TEST_F(OpenBraces, PlateResistancesByJointOrientationAndSteel) {
  struct Case {
    const char* what;
    int type, transverse;
    double h;
    int plate_grade, chord_grade;
    double N, M, n;  // N1,Rd, the moment resistance of the plate's moment, n1,Rd
  } cases[] = {
      // T, β 0.5: 319500; Mop = 0.5·84.15·319500 = 13.443 kNm
      {"T transverse", JOINT_TY, 1, 84.15, GRADE_S355, GRADE_S355, 9 * kQ, 0.5 * 84.15 * 9 * kQ,
       kPunching2t0},
      // X, β 0.5: 5·35500/(1 - 0.405) = 298319.33; Mop = 0.5·84.15·N
      {"X transverse", JOINT_X, 1, 84.15, GRADE_S355, GRADE_S355, 5 * kQ / 0.595,
       0.5 * 84.15 * 5 * kQ / 0.595, kPunching2t0},
      // along the chord, η = 336.6/168.3 = 2: 5·35500·1.5 = 266250; Mip = h1·N
      {"longitudinal, eta 2", JOINT_X, 0, 336.6, GRADE_S355, GRADE_S355, 266250, 336.6 * 266250,
       kPunching2t0},
      // η = 200/168.3 = 1.18835: 5·35500·1.29709 = 230233.21; Mip = 46.047 kNm
      {"longitudinal 200", JOINT_TY, 0, 200, GRADE_S355, GRADE_S355,
       5 * kQ * (1 + 0.25 * 200 / 168.3), 200 * 5 * kQ * (1 + 0.25 * 200 / 168.3), kPunching2t0},
      // an S420 chord under an S355 plate: 420·100·9·0.9 = 340200,
      // Mop = 0.5·84.15·340200·0.9, n = 2·10·420/√3·0.9 = 4364.77
      {"S420 chord", JOINT_TY, 1, 84.15, GRADE_S355, GRADE_S420, 340200, 0.5 * 84.15 * 340200 * 0.9,
       8400 / kSqrt3 * 0.9},
      // an S420 plate: 266250·0.9 = 239625, Mip = 0.81·336.6·266250 = 72.592 kNm
      {"S420 plate", JOINT_TY, 0, 336.6, GRADE_S420, GRADE_S355, 239625, 0.81 * 336.6 * 266250,
       kPunching2t0 * 0.9},
  };
  for (const Case& c : cases) {
    JointRecord j = Plate_Joint(c.type, c.transverse, c.h, 10, c.plate_grade, c.chord_grade);
    if (c.transverse)
      Set_Forces(j, -10e3, 0, 1e6);
    else
      Set_Forces(j, -10e3, 1e6, 0);
    EXPECT_EQ(Check(j), 1) << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.N, 1e-6) << c.what;
    EXPECT_NEAR(Value(j, c.transverse ? RESULT_MOP_RD_CHORD_FACE : RESULT_MIP_RD_CHORD_FACE), c.M,
                1e-3)
        << c.what;
    EXPECT_EQ(Value(j, c.transverse ? RESULT_MIP_RD_CHORD_FACE : RESULT_MOP_RD_CHORD_FACE), 0.0)
        << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), c.n, 1e-9) << c.what;
  }
}

TEST_F(OpenBraces, TensionAndMomentStressesAddInPunching) {
  // Plate 200 × 10 along the chord, N1 +150 kN, Mip 5 kNm:
  // N1,Rd = 230233.21 N, Mip,Rd = 200·N1,Rd = 46.047 kNm;
  // U = 150/230.233 + (5/46.047)² = 0.6515 + 0.0118 = 0.663.
  // σ_max = 150000/2000 + 5e6/(10·200²/6) = 75 + 75 = 150 N/mm²,
  // n1,Ed = 1500 N/mm, U = 1500/4099.19 = 0.366 (with -N/A the tension
  // cancelled the bending: 0).
  JointRecord j = Plate_Joint(JOINT_TY, 0, 200, 10);
  Set_Forces(j, 150e3, 5e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(
      printed,
      Lines_Of(kStrebe1 + kFaceHead + kN1Rd + "(5" + kDot + kKpFyT0 + ")" + kDot + "(1+0.25" +
               kDot + "\xC1)" + kGammaM5 + "230.23 kN\n" + "Biegetragf\x84higkeit: M" +
               Sub("ip,1,Rd") + " = h" + Sub("1") + kDot + "N" + Sub("1,Rd") + " = 46.05 kNm\n" +
               U_Face("+(M" + Sub("ip,1,Ed") + "/M" + Sub("ip,1,Rd") + ")\xFD", "150.00/230.23+(5.00/46.05)\xFD",
                      Passes("0.663")) +
               kPunchHead + kPunching2Rd + "4099.19 kN/m\n" + Punching_Ed("1500.00", "150.0") +
               "\n" + U_Punching("1500.00/4099.19", Passes("0.366"))));
  const double N = 5 * kQ * (1 + 0.25 * 200 / 168.3);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 150e3 / N + std::pow(5e6 / (200 * N), 2), 1e-9);
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), 1500 / kPunching2t0, 1e-9);

  // The out-of-plane moment of a transverse plate bends it about its
  // strong axis (W = 10·84.15²/6 = 11802.04 mm³): N1 -200 kN, Mop 2 kNm:
  // chord face 0.62598 + 2/13.443 = 0.77475; σ_max = 237.6708 + 169.4622 =
  // 407.1331 N/mm², n1,Ed = 4071.33 N/mm (407.133·10), U = 4071.33/4099.19
  // = 0.99320.
  j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  Set_Forces(j, -200e3, 0, 2e6);
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 200e3 / (9 * kQ) + 2e6 / (0.5 * 84.15 * 9 * kQ), 1e-9);
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING),
              (200e3 / 841.5 + 2e6 / (10 * 84.15 * 84.15 / 6)) * 10 / kPunching2t0, 1e-9);
  EXPECT_TRUE(Has_Lines(printed, "n" + Sub("1,Ed") + " = " + kSigma + kDot + "t" + Sub("1") +
                                     " = 4071.33 kN/m  mit  " + kSigma + " = |N" + Sub("1") +
                                     "|/A" + Sub("1") + "+|M" + Sub("1") + "|/W" + Sub("el,1") +
                                     "+|M" + Sub("op,1") + "|/W" + Sub("el,op,1") +
                                     " = 407.133 N/mm\xFD\n"));
  // An in-plane moment on a transverse plate: no resistance, U -1; it
  // bends the plate about its weak axis in punching (W = 84.15·10²/6).
  j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  Set_Forces(j, -200e3, 1e6);
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(Value(j, RESULT_U_CHORD_FACE), -1.0);
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = 0\n" +
                                     "Ausnutzung: Traglast nicht ermittelbar  " + kNotOk + "\n"));
  EXPECT_NEAR(Value(j, RESULT_U_PUNCHING), (200e3 / 841.5 + 1e6 / 1402.5) * 10 / kPunching2t0,
              1e-9);
}

TEST_F(OpenBraces, EitherMembersHighStrengthSteelReducesResistancesBy09) {
  // S420 chord, S355 transverse plate β 0.5: 420·100·9 = 378000 → 340200 N;
  // n = 8400/√3 = 4849.74 → 4364.77 N/mm.  N1 -200 kN: U = 0.588; punching
  // 2376.71/4364.77 = 0.545.
  JointRecord j = Plate_Joint(JOINT_TY, 1, 84.15, 10, GRADE_S355, GRADE_S420);
  Set_Forces(j, -200e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(printed, Lines_Of(kStrebe1 + kFaceHead + kN1Rd + "(" + kKpFyT0 + ")" + kDot + "(4+20" + kDot +
                              "\xBB\xFD)" + kGammaM5 + "378.00 kN\n" + Brace1_High_Strength_Line("340.20") +
                              U_Face("", "200.00/340.20", Passes("0.588")) + kPunchHead + kPunching2Rd +
                              "4849.74 kN/m\n" + High_Strength_Line("y", "n" + Sub("1,Rd"), "4364.77 kN/m") +
                              Punching_Ed("2376.71", "237.671") + "\n" +
                              U_Punching("2376.71/4364.77", Passes("0.545"))));
  // 355 N/mm² itself is not reduced.
  j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 319500, 1e-6);
}

TEST_F(OpenBraces, TheBraceMustStandAtARightAngle) {
  JointRecord j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  j.geometry.braces[0].angle = 89.8;
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_EQ(printed,
            Lines_Of("nur Gurt-Streben-Verbindungen mit einem rechten Winkel m\x94glich\n"));
  EXPECT_EQ(Check_Plate_Braces_on_CHS_Chord(&j, -1, nullptr), 0);
  EXPECT_EQ(Value(j, RESULT_RD_CHORD_FACE), 0.0);
  j.geometry.braces[0].angle = 89.95;
  EXPECT_EQ(Check(j), 1);
  // The dry run takes the joint without a word or a result.
  JointRecord dry = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  EXPECT_EQ(
      Printed([&](OLIFile* f) { EXPECT_EQ(Check_Plate_Braces_on_CHS_Chord(&dry, -1, f), 1); }), "");
  EXPECT_EQ(Value(dry, RESULT_RD_CHORD_FACE), 0.0);
  // Joints of other families are not taken.
  struct Other {
    const char* what;
    int type, kind, chord;
  } others[] = {{"K joint", JOINT_KN, MEMBER_PLATE, MEMBER_CHS},
                {"RHS chord", JOINT_TY, MEMBER_PLATE, MEMBER_RHS},
                {"tube brace", JOINT_TY, MEMBER_CHS, MEMBER_CHS}};
  for (const Other& o : others) {
    JointRecord k = Plate_Joint(o.type, 1, 84.15, 10);
    k.geometry.braceKind = o.kind, k.geometry.chordKind = o.chord;
    EXPECT_EQ(Check_Plate_Braces_on_CHS_Chord(&k, 0, nullptr), 0) << o.what;
  }
}

TEST_F(OpenBraces, AdditionalLimitsOfTheTable) {
  // Detailed output of a transverse plate: the chord's range, β within
  // 0.4 to 1, the chord prestress with its numbers (N1·cos 90° = 0) and
  // k_p, the plate's orientation.
  JointRecord j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  j.print.resultMode = 2;
  Set_Forces(j, -200e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(printed,
            Lines_Of("\xCEHG\x81ltigkeitsbereich (Tabelle 7.1, T-/Y-Knoten)\n" +
                     Ok_Line("Gurt: 10 < d" + Sub("0") + "/t" + Sub("0") + " = 16.830 < 50") +
                     "zus\x84tzliche Grenzen (Tabelle 7.3):\n" + Ok_Line("0.4 < \xBB = 0.500 < 1") +
                     "\xCEHTragf\x84higkeit (Tabelle 7.3, T-/Y-Knoten)\n" + "Gurt-Vorspannkraft N" +
                     Sub("p") + " = N" + Sub("0,Ed") + "-(N" + Sub("1,Ed") + kDot + "cos(\xB0" +
                     Sub("1") + ")) = 0.00-(-200.00" + kDot + "0.0000) = 0.0 kN  \x88  Beiwert k" + Sub("p") +
                     " = 1\n" + kStrebe1 +
                     kFaceHead + "querverlaufendes Blech\n" + kN1Rd + "(" + kKpFyT0 + ")" + kDot +
                     "(4+20" + kDot + "\xBB\xFD)" + kGammaM5 + "319.50 kN\n" +
                     U_Face("", "200.00/319.50", Passes("0.626")) + kPunchHead + kPunching2Rd + "4099.19 kN/m\n" +
                     Punching_Ed("2376.71", "237.671") + "\n" + U_Punching("2376.71/4099.19", Passes("0.580"))));

  struct Case {
    const char* what;
    int transverse;
    double h;
    int enforced, only;
    int result;
    bool computed;
    std::string printed;
  } cases[] = {
      // β = 58.905/168.3 = 0.35 < 0.4
      {"beta 0.35", 1, 58.905, 0, 0, 1, true, Failed_Line("\xBB = 0.350 < 0.4") + kRangeViolated},
      {"beta 0.35, enforced", 1, 58.905, 1, 0, 1, false,
       Failed_Line("\xBB = 0.350 < 0.4") + kRangeViolated},
      {"beta 0.35, ranges only", 1, 58.905, 0, 1, 1, false,
       Failed_Line("\xBB = 0.350 < 0.4") + kRangeViolated},
      // β = 65.637/168.3 = 0.39 < 0.4: no slack below the limit
      {"beta 0.39", 1, 65.637, 0, 0, 1, true, Failed_Line("\xBB = 0.390 < 0.4") + kRangeViolated},
      // β = 67.32/168.3 = 0.4 on the limit passes without a line
      {"beta 0.4", 1, 67.32, 0, 0, 1, true, ""},
      // β = 67.28634/168.3 = 0.3998: below the limit, printed with the
      // digit that shows it
      {"beta 0.3998", 1, 67.28634, 0, 0, 1, true, Failed_Line("\xBB = 0.3998 < 0.4") + kRangeViolated},
      // η = 676.566/168.3 = 4.02 > 4
      {"eta 4.02", 0, 676.566, 0, 0, 1, true, Failed_Line("\xC1 = 4.020 > 4") + kRangeViolated},
  };
  for (const Case& c : cases) {
    JointRecord k = Plate_Joint(JOINT_TY, c.transverse, c.h, 10);
    k.validityEnforced = c.enforced, k.validityOnly = c.only;
    k.print.resultMode = 0;
    Set_Forces(k, -10e3);
    k.validityViolated = 0;
    EXPECT_EQ(Check(k, &printed), c.result) << c.what;
    if (!c.printed.empty()) {
      EXPECT_TRUE(Has_Lines(printed, c.printed)) << c.what;
    }
    EXPECT_EQ(printed.find(kStrebe1) != std::string::npos, c.computed) << c.what;
    EXPECT_EQ(Value(k, RESULT_RD_CHORD_FACE) > 0.0, c.computed) << c.what;
    EXPECT_EQ(k.validityViolated, c.printed.empty() ? 0 : 1) << c.what;
  }
  // In detailed output the limit kept exactly has its line.
  JointRecord on = Plate_Joint(JOINT_TY, 1, 67.32, 10);
  on.print.resultMode = 2;
  Set_Forces(on, -10e3);
  EXPECT_EQ(Check(on, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, "zus\x84tzliche Grenzen (Tabelle 7.3):\n" + Ok_Line("0.4 \xF3 \xBB = 0.400 < 1")))
      << printed;
}

TEST_F(OpenBraces, SpatialJointsCannotTakeBraceMomentsAndAUtilisationShownAbove1Fails) {
  // A spatial X joint with Mop 2 kNm: the moment is left out, the joint is
  // not verifiable (0).
  JointRecord j = Plate_Joint(JOINT_X, 1, 84.15, 10);
  j.geometry.spatial = 1;
  Set_Forces(j, -200e3, 0, 2e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 0);
  EXPECT_TRUE(Has_Lines(
      printed, kStrebe1 + Failed_Line("Biegetragf\x84higkeit kann nicht ermittelt werden")));
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 200e3 * 0.595 / (5 * kQ), 1e-9);
  // U = 1.0008 is stored as computed, shows 1.001 and fails.
  j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
  j.print.resultMode = 0;
  Set_Forces(j, -1.0008 * 319500);
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 1.0008, 1e-12);
  // |N1| = 1.0008·319.5 = 319.76 kN; 319.76/319.50 = 1.0008, shown 1.001.
  EXPECT_TRUE(Has_Lines(printed, "Nachweis Flanschversagen des Gurtstabs: U" + Sub("1") + " = |N" +
                                     Sub("1,Ed") + "|/N" + Sub("1,Rd") + " = 319.76/319.50 = 1.001  >  1  " +
                                     kNotOk + "\n"));
}

TEST_F(OpenBraces, CidectPlateFormulasWithTheChordsStressRatio) {
  // γ = 168.3/20 = 8.415; T transverse β 0.5: Q_u = 2.2·2.7·8.415^0.2 =
  // 9.09489; X: Q_u = 2.2·1.5/0.65·8.415^0.15 = 6.98809; along the chord
  // η 2: Q_u = 5·1.8 = 9, Mip = 0.8·9·35500·336.6 = 86.035 kNm.
  // n = N0/N_pl,0 with N_pl,0 = π/4·(168.3² - 148.3²)·355 = 1765465 N:
  // tension 0.1: C1 0.20, Q_f = 0.9^0.2 = 0.97915; compression: 0.25,
  // Q_f = 0.9^0.25 = 0.97400.
  const double Npl0 = M_PI / 4 * (168.3 * 168.3 - 148.3 * 148.3) * 355;
  const double QuT = 2.2 * 2.7 * std::pow(8.415, 0.2);
  struct Case {
    const char* what;
    int type, transverse;
    double h, N0, N, M;
  } cases[] = {
      {"T", JOINT_TY, 1, 84.15, 0, QuT * kQ, 0.5 * QuT * kQ * 84.15},
      {"T, chord tension", JOINT_TY, 1, 84.15, 0.1 * Npl0, QuT * std::pow(0.9, 0.2) * kQ,
       0.5 * QuT * std::pow(0.9, 0.2) * kQ * 84.15},
      {"T, chord compression", JOINT_TY, 1, 84.15, -0.1 * Npl0, QuT * std::pow(0.9, 0.25) * kQ,
       0.5 * QuT * std::pow(0.9, 0.25) * kQ * 84.15},
      {"X", JOINT_X, 1, 84.15, 0, 6.988093405303432 * kQ, 0.5 * 6.988093405303432 * kQ * 84.15},
      {"longitudinal", JOINT_TY, 0, 336.6, 0, 9 * kQ, 0.8 * 9 * kQ * 336.6},
      // a chord at its plastic resistance leaves nothing: U -1
      {"chord exhausted", JOINT_TY, 1, 84.15, 1.2 * Npl0, 0, 0},
  };
  for (const Case& c : cases) {
    JointRecord j = Plate_Joint(c.type, c.transverse, c.h, 10);
    j.useCidect = 1;
    if (c.transverse)
      Set_Forces(j, -10e3, 0, 1e6, c.N0);
    else
      Set_Forces(j, -10e3, 1e6, 0, c.N0);
    EXPECT_EQ(Check(j), 1) << c.what;
    EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), c.N, 1e-6 * c.N) << c.what;
    EXPECT_NEAR(Value(j, c.transverse ? RESULT_MOP_RD_CHORD_FACE : RESULT_MIP_RD_CHORD_FACE), c.M,
                1e-6 * c.M)
        << c.what;
    if (c.N == 0) {
      EXPECT_EQ(Value(j, RESULT_U_CHORD_FACE), -1.0) << c.what;
    }
  }
  // The print of the longitudinal plate in detail: Q_u with its Q_f and C1,
  // and Q_ub of the moment.
  JointRecord j = Plate_Joint(JOINT_TY, 0, 336.6, 10);
  j.useCidect = 1;
  j.print.resultMode = 2;
  Set_Forces(j, -10e3, 1e6);
  std::string printed;
  Check(j, &printed);
  // No chord force: n = 0, Q_f = (1-0)^0.20 = 1.
  const std::string qf = ",  Q" + Sub("f") + " = (1-|n|)\xCE/C" + Sub("1") + " = (1-0.000)\xCE/0.20\xCEr = 1.000,  C" +
                         Sub("1") + " = 0.20\n";
  EXPECT_TRUE(
      Has_Lines(printed, kN1Rd + "Q" + Sub("u") + kDot + "Q" + Sub("f") + kDot + "(f" + Sub("y0") +
                             kDot + "t" + Sub("0") + "\xFD)" + kGammaM5 + "319.50 kN\n" + "mit Q" +
                             Sub("u") + " = 5" + kDot + "(1+0.4" + kDot + "\xC1) = 9.000" + qf +
                             "Tragf\x84higkeit: M" + Sub("ip,1,Rd") + " = Q" + Sub("ub") + kDot +
                             "Q" + Sub("f") + kDot + "(f" + Sub("y0") + kDot + "t" + Sub("0") +
                             "\xFD)" + kDot + "h" + Sub("1") + kGammaM5 + "86.03 kNm\n" + "mit Q" +
                             Sub("ub") + " = 0.8" + kDot + "Q" + Sub("u") + " = 7.200" + qf));
}

// A plate across the chord bends out of the plane over its width b1, the
// dimension across the joint plane; its moment line names b1 with either
// formulas.  T joint, plate 84.15 × 10 across the chord, no chord force,
// M_op = 1 kNm, N1 = -10 kN, in detail:
//   EN 1993-1-8: N1,Rd = 35500·(4 + 20·0.25) = 319500 N,
//     M_op,1,Rd = 0.5·b1·N1,Rd = 0.5·84.15·319500 = 13442962.5 Nmm: 13.44 kNm
//   CIDECT: γ = 8.415, γ^0.2 = 1.531126, Q_u = 2.2·(1 + 6.8·0.25)·1.531126
//     = 9.094886, Q_f = 1, Q_ub = 0.5·Q_u = 4.547443: 4.547,
//     M_op,1,Rd = 4.547443·35500·84.15 = 13584690 Nmm: 13.58 kNm
//     (from the printed 4.547: 4.547·35500·84.15 = 13.583 kNm)
TEST_F(OpenBraces, APlateAcrossTheChordBendsOverItsWidthB1) {
  const std::string qf = ",  Q" + Sub("f") + " = (1-|n|)\xCE/C" + Sub("1") + " = (1-0.000)\xCE/0.20\xCEr = 1.000,  C" +
                         Sub("1") + " = 0.20\n";
  const struct {
    int cidect;
    double M;
    std::string lines;
  } cases[] = {
      {0, 0.5 * 84.15 * 9 * kQ,
       "Biegetragf\x84higkeit: M" + Sub("op,1,Rd") + " = 0.5" + kDot + "b" + Sub("1") + kDot + "N" + Sub("1,Rd") +
           " = 13.44 kNm\n"},
      {1, 0.5 * 2.2 * 2.7 * std::pow(8.415, 0.2) * kQ * 84.15,
       "Tragf\x84higkeit: M" + Sub("op,1,Rd") + " = Q" + Sub("ub") + kDot + "Q" + Sub("f") + kDot + "(f" + Sub("y0") +
           kDot + "t" + Sub("0") + "\xFD)" + kDot + "b" + Sub("1") + kGammaM5 + "13.58 kNm\n" + "mit Q" + Sub("ub") +
           " = 0.5" + kDot + "Q" + Sub("u") + " = 4.547" + qf},
  };
  for (const auto& c : cases) {
    JointRecord j = Plate_Joint(JOINT_TY, 1, 84.15, 10);
    j.useCidect = c.cidect;
    j.print.resultMode = 2;
    Set_Forces(j, -10e3, 0, 1e6);
    std::string printed;
    EXPECT_EQ(Check(j, &printed), 1) << c.cidect;
    EXPECT_TRUE(Has_Lines(printed, c.lines)) << c.cidect << "\n" << printed;
    EXPECT_NEAR(Value(j, RESULT_MOP_RD_CHORD_FACE), c.M, 1e-6 * c.M) << c.cidect;
  }
}

TEST_F(OpenBraces, ISectionAndRhsBraces) {
  // HEA-like I 252.45 × 84.15 (web 8, flanges 12), X joint: β = 0.5,
  // η = 252.45/168.3 = 1.5: N1,Rd = 5·35500·(1 + 0.375)/0.595 = 410189.08 N;
  // Mip,Rd = h1·N1,Rd/1.375 = 75.311 kNm; Mop,Rd = 0.5·84.15·N1,Rd.
  // N1 -300 kN: U = 0.731; punching of an I-section up to η = 2 with t0
  // alone (EN 1993-1-8 Table 7.4, "all other cases"): n1,Rd = 3550/√3 =
  // 2049.59 N/mm; A1 = 3847.2 mm², σ = 77.97879 N/mm², n1,Ed = 77.97879·12
  // = 935.745 N/mm (77.979·12 = 935.748; 78.0·12 = 936.0 did not give it
  // back), U = 935.75/2049.59 = 0.457.
  JointRecord j = Open_Joint(JOINT_X, MEMBER_IH, I_Section(252.45, 84.15));
  Set_Forces(j, -300e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(printed, Lines_Of(kStrebe1 + kFaceHead + kN1Rd + "(5" + kDot + kKpFyT0 + ")/(1-0.81" +
                              kDot + "\xBB)" + kDot + "(1+0.25" + kDot + "\xC1)" + kGammaM5 +
                              "410.19 kN\n" + U_Face("", "300.00/410.19", Passes("0.731")) + kPunchHead +
                              kPunchingRd + "2049.59 kN/m\n" + Punching_Ed("935.75", "77.979") +
                              ",  t" + Sub("1") + " = 12.0 mm\n" + U_Punching("935.75/2049.59", Passes("0.457"))));
  const double N = 5 * kQ * 1.375 / 0.595;
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), N, 1e-6);
  Set_Forces(j, -300e3, 1e6, 1e6);
  EXPECT_EQ(Check(j, &printed), 1);
  // 252.45·410189.08/1.375 = 75.31 kNm; 0.5·84.15·410189.08 = 17.26 kNm
  EXPECT_TRUE(Has_Lines(printed, "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = h" + Sub("1") +
                                     kDot + "N" + Sub("1,Rd") + " / (1+0.25" + kDot +
                                     "\xC1) = 75.31 kNm\n" + "Biegetragf\x84higkeit: M" +
                                     Sub("op,1,Rd") + " = 0.5" + kDot + "b" + Sub("1") + kDot +
                                     "N" + Sub("1,Rd") + " = 17.26 kNm\n"));
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), 252.45 * N / 1.375, 1e-3);
  EXPECT_NEAR(Value(j, RESULT_MOP_RD_CHORD_FACE), 0.5 * 84.15 * N, 1e-3);

  // η = 420.75/168.3 = 2.5 under axial compression: punching with 2 t0,
  // 2·3550/√3 = 4099.19; the same section in tension or with an in-plane
  // moment takes t0 alone, 3550/√3 = 2049.59.
  j = Open_Joint(JOINT_X, MEMBER_IH, I_Section(420.75, 84.15));
  Set_Forces(j, -300e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 5 * kQ * 1.625 / 0.595, 1e-6);
  EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), 2 * 3550 / kSqrt3, 1e-9);
  Set_Forces(j, 300e3);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), 3550 / kSqrt3, 1e-9);
  Set_Forces(j, -300e3, 1e6);
  EXPECT_EQ(Check(j), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), 3550 / kSqrt3, 1e-9);

  // RHS 120 × 84.15 × 5, T joint: β 0.5, η = 120/168.3 = 0.71301 (EN gives
  // the RHS brace the factor 1 + 0.25 η as well): N1,Rd = 319500·1.17825 =
  // 376451.87 N; Mip,Rd = h1·N1,Rd/(1 + 0.25 η) = 120·319500 = 38.34 kNm
  // (each transverse wall alone, as the I-section's flanges),
  // Mop,Rd = 0.5·84.15·N1,Rd; punching of an RHS with 2 t0: 2·3550/√3 =
  // 4099.19.
  j = Open_Joint(JOINT_TY, MEMBER_RHS, Box(120, 84.15, 5, GRADE_S355));
  Set_Forces(j, -100e3, 1e6, 1e6);
  EXPECT_EQ(Check(j), 1);
  const double NR = 9 * kQ * (1 + 0.25 * 120 / 168.3);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), NR, 1e-6);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), 120 * 9 * kQ, 1e-3);
  EXPECT_NEAR(Value(j, RESULT_MOP_RD_CHORD_FACE), 0.5 * 84.15 * NR, 1e-3);
  EXPECT_NEAR(Value(j, RESULT_RD_PUNCHING), 2 * 3550 / kSqrt3, 1e-9);

  // A channel or a plate is no brace of this family.
  j = Open_Joint(JOINT_TY, MEMBER_CHANNEL, Box(120, 84.15, 5));
  EXPECT_EQ(Check_I_RHS_Braces_on_CHS_Chord(&j, 0, nullptr), 0);
  j.geometry.braceKind = MEMBER_PLATE;
  EXPECT_EQ(Check_I_RHS_Braces_on_CHS_Chord(&j, 0, nullptr), 0);
}

// N1,Rd of an RHS brace is two transverse plates, its walls across the
// chord, raised by (1 + 0.25 η) for their acting together; under an
// in-plane moment one wall pulls and the other pushes, each alone, and the
// moment resistance is without that factor, as an I-section's.  X joint of
// RHS 120 (in the plane) × 84.15 × 5, β = 0.5, η = 120/168.3 = 0.713012,
// 1 + 0.25 η = 1.178253:
//   N1,Rd = 5·35500/(1 - 0.81·0.5)·1.178253 = 298319.33·1.178253
//         = 351495.7 N
//   M_ip,1,Rd = 120·351495.7/1.178253 = 120·298319.33 = 35798319 Nmm
//     (h1·N1,Rd alone would be 42179481 Nmm)
//   N1 = -250 kN, M_ip,1 = 20 kNm: U = 250/351.4957 + (20/35.798319)²
//     = 0.711246 + 0.312130 = 1.023376, not ok (with 42.18 kNm 0.711246 +
//     0.224832 = 0.936078, ok); printed 250.00/351.50 + (20.00/35.80)² =
//     0.711238 + 0.312100 = 1.023338, 1.023.
TEST_F(OpenBraces, AnRhsBracesInPlaneMomentTakesEachTransverseWallAlone) {
  JointRecord j = Open_Joint(JOINT_X, MEMBER_RHS, Box(120, 84.15, 5, GRADE_S355));
  Set_Forces(j, -250e3, 20e6);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), 351495.68, 0.01);
  EXPECT_NEAR(Value(j, RESULT_MIP_RD_CHORD_FACE), 35798319.3, 0.1);
  EXPECT_NEAR(Value(j, RESULT_U_CHORD_FACE), 1.023376, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, kN1Rd + "(5" + kDot + kKpFyT0 + ")/(1-0.81" + kDot + "\xBB)" + kDot +
                                     "(1+0.25" + kDot + "\xC1)" + kGammaM5 + "351.50 kN\n" +
                                     "Biegetragf\x84higkeit: M" + Sub("ip,1,Rd") + " = h" + Sub("1") + kDot + "N" +
                                     Sub("1,Rd") + " / (1+0.25" + kDot + "\xC1) = 35.80 kNm\n" +
                                     U_Face("+(M" + Sub("ip,1,Ed") + "/M" + Sub("ip,1,Rd") + ")\xFD",
                                            "250.00/351.50+(20.00/35.80)\xFD", " = 1.023  >  1  " + kNotOk + "\n")))
      << printed;
}

// The whole proof of that joint ends in its verdict: the chord face's
// utilisation is brace 1's and the joint's largest (punching: σ_max·t1
// stays below 2·t0·f_y0/√3), 1.023 > 1, and the proof is not provided.
class OpenBraceProof : public ProofTest {};

TEST_F(OpenBraceProof, AnRhsBraceOverloadedByItsInPlaneMomentFailsTheProof) {
  Start(JOINT_X, MEMBER_RHS, 1, MEMBER_CHS, Computed(Tube(168.3, 10, GRADE_S355)), 1);
  Brace(0, Computed(Box(120, 84.15, 5, GRADE_S355)), 90);
  Loads(0, 0, -250e3);
  joint_.loads[0].Mip1 = 20e6;
  const std::string printed = Proof();
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_CHORD_FACE], 1.023376, 1e-6);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_BRACE_TOTAL], 1.023376, 1e-6);
  EXPECT_NEAR(joint_.results[0].value[RESULT_U_TOTAL], 1.023376, 1e-6);
  EXPECT_TRUE(Has_Lines(printed, "\xCEHMaximale Ausnutzung:\xCEr \xCEtTragf\x84higkeit  \xCEtmax U = 1.023 " +
                                     kRedGreater + " 1  " + kNotOk + "\n"))
      << printed;
  EXPECT_TRUE(Has_Lines(printed, "\xCE" "B" + kCapacityFailed + "\n")) << printed;
  EXPECT_EQ(printed.find("Nachweis erbracht"), std::string::npos) << printed;
}

TEST_F(OpenBraces, ISectionBracesTakeTheBetaLimitOnlyWithEnFormulas) {
  // β = 50.49/168.3 = 0.3 < 0.4 fails EN 1993-1-8; CIDECT has no such limit.
  JointRecord j = Open_Joint(JOINT_TY, MEMBER_IH, I_Section(200, 50.49));
  j.print.resultMode = 0;
  Set_Forces(j, -10e3);
  std::string printed;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_TRUE(Has_Lines(printed, Failed_Line("\xBB = 0.300 < 0.4") + kRangeViolated + kStrebe1));
  EXPECT_EQ(j.validityViolated, 1);
  j.validityViolated = 0;
  j.useCidect = 1;
  EXPECT_EQ(Check(j, &printed), 1);
  EXPECT_EQ(j.validityViolated, 0);
  // T joint: Q_u = 2.2·(1 + 6.8·0.09)·(1 + 0.4·200/168.3)·8.415^0.2.
  const double Qu = 2.2 * (1 + 6.8 * 0.09) * (1 + 0.4 * 200 / 168.3) * std::pow(8.415, 0.2);
  EXPECT_NEAR(Value(j, RESULT_RD_CHORD_FACE), Qu * kQ, 1e-6 * Qu * kQ);
}

}  // namespace chs_open_braces_test

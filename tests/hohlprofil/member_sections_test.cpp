// Cross sections of the joint members: the plastic check in N and the
// elastic one in kN, the fall-back from the plastic route, sections that
// cannot be verified and their codes, a thin tube of class 4, the
// snapping of utilisations just above 1, the chord's sections by joint
// type, members without forces, a transverse plate brace, and
// combinations outside the result rows.
// Figures by EN 1993-1-1 6.2 with γM0 = 1.0 and S235 (fy = 235 N/mm²).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/cp850.h"
#include "joint_fixture.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/member_sections.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace member_sections_test {

namespace {

// CHS 88.9 × 5: A = π/4·(88.9² − 78.9²) = 1317.898 mm²,
// N_pl,Rd = A·fy/γM0 = 309.706 kN (6.2.3, 6.6).
const double kTubeA = M_PI / 4 * (88.9 * 88.9 - 78.9 * 78.9);
const double kTubeNpl = kTubeA * 235;  // N
// N1,Ed = −200 kN: U = 200/309.706 = 0.645773.
const double kTubeU = 200e3 / kTubeNpl;

// RHS 200 × 100 × 12.5 without corner radii: A = 2·12.5·300 − 4·12.5² =
// 6875 mm², N_pl,Rd = 6875·235 = 1615.625 kN.
const double kBoxNpl = 6875.0 * 235;

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

const std::string kNotVerified = "Der Nachweis kann nicht gef\x81hrt werden " + kFailed + "\n";
const std::string kGradeLine = "F\x81r diese Stahlg\x81te kann der Nachweis nicht gef\x81hrt werden " + kFailed + "\n";
const std::string kToElastic = " \x88  Nachweis elastisch\n";
const std::string kClass3Line = "Q-Klasse des Profils 3 > 2: keine plastische Beanspruchbarkeit\n";
// What the class ratio against class 2 of the plastic method leads to,
// beside it: the elastic check, whose ratio against class 3 counts, on a
// line of its own with its numbers.
std::string Elastic_Counts(const std::string& ratio) {
  return "  (f\x81hrt zum elastischen Nachweis;\n   es z\x84hlt U\xCE\\c/t\xCEr bzgl. Q-Klasse 3 = " + ratio + ")";
}

class MemberSections : public JointTest {
 protected:
  // A joint of CHS 88.9 × 5 braces on an RHS 200 × 100 × 12.5 chord,
  // γM0 = 1.0, the section method given.
  JointRecord Tubes(int type, int braces, int method) {
    JointRecord j = Joint(type, MEMBER_CHS, braces, MEMBER_RHS);
    j.factors.gM0 = 1.0;
    j.checkSections = 1;
    j.sectionMethod = method;
    j.geometry.chord = Computed(Box(200, 100, 12.5));
    for (int k = 0; k < braces; ++k) j.geometry.braces[k].profile = Computed(Tube(88.9, 5));
    return j;
  }

  // IPE 140 as a brace.
  JointRecord I_Brace(int method) {
    JointRecord j = Tubes(JOINT_TY, 1, method);
    j.geometry.braceKind = MEMBER_IH;
    j.geometry.braces[0].profile = Computed(Ipe_140());
    return j;
  }

  // The cross-section checks of the first combination, its node formed of
  // the load row as the proof forms it, where the test has not given one
  // (Gap_Section).
  int Run(const JointRecord& j, std::string* out = nullptr) {
    Test_Proof_Run.work = j;
    if (!given_node_) Form_Node(Test_Proof_Run.work);
    given_node_ = false;
    int result = -1;
    const std::string printed = Printed([&](OLIFile* f) { result = Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, f, 0); });
    if (out) *out = printed;
    return result;
  }

  void Clear_Results() { results_[0] = JointResultRecord{}; }
  // The node of the load row with each section between the braces given:
  // N and the shears in the joint's plane (z) and across it (y).
  void Gap_Section(JointRecord& j, double N, double Vz = 0, double Vy = 0) {
    Form_Node(j);
    ChordNodeRecord& node = j.results[0].node;
    if (node.gap < 0) return;  // overlapping braces leave no gap section
    for (int s = CHORD_INNER; s < node.count; ++s)
      node.section[s].N = N, node.section[s].Vz = Vz, node.section[s].Vy = Vy;
    given_node_ = true;
  }
  bool given_node_ = false;
  double Stored(int field) const { return results_[0].value[field]; }
};

}  // namespace

TEST_F(MemberSections, ThePlasticCheckTakesTheBraceForceInNewtons) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  j.print.resultMode = 2;
  j.results[0].value[RESULT_N_ED] = -200e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(kTubeU, 0.64577, 0.00001);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), kTubeU, 1e-5);  // read as kN it would be 0.00065
  EXPECT_NEAR(Stored(RESULT_U_TOTAL), kTubeU, 1e-5);
  EXPECT_EQ(Stored(RESULT_U_CHORD_SECTION), 0.0);
  EXPECT_TRUE(Has(out, "#OLI_reserveSpaceCM 3.000000\n"));
  EXPECT_TRUE(Has(out, "\xCEHQuerschnittsnachweise\xCEr\n"));
  EXPECT_TRUE(Has(out, "\xCEH\xCE_Strebe 1:\n"));
  EXPECT_TRUE(Has(out, "plastischer Spannungsnachweis f\x81r  N\xCE\\Ed\xCEr = -200.00 kN\n"));
  EXPECT_TRUE(Has(out, " = 309.71 kN\n"));
  EXPECT_FALSE(Has(out, "Gurt"));
}

// The plastic section values kept at a brace's first check serve every
// later combination: N1,Ed = −200 kN, then −100 kN, gives U = 200/309.706
// and 100/309.706, printed as by the check that computes them each time.
TEST_F(MemberSections, KeptSectionValuesServeEveryLaterCombination) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  j.print.resultMode = 2;
  std::string once;
  j.results[0].value[RESULT_N_ED] = -200e3;
  Run(j, &once);
  Clear_Results();
  MemberSectionValues kept{};
  const double forces[] = {-200e3, -100e3};
  for (int c = 0; c < 2; ++c) {
    Clear_Results();
    Test_Proof_Run.work = j;
    Test_Proof_Run.work.results[0].value[RESULT_N_ED] = forces[c];
    Form_Node(Test_Proof_Run.work);
    int result = -1;
    const std::string printed = Printed(
        [&](OLIFile* f) { result = Check_Joint_Member_Sections_Kept(&Test_Proof_Run.work, 0, f, 0, &kept); });
    EXPECT_EQ(result, SECTIONS_CHECKED) << c;
    EXPECT_NEAR(Stored(RESULT_U_SECTION), -forces[c] / kTubeNpl, 1e-5) << c;
    if (c == 0) {
      EXPECT_EQ(printed, once);
    }
  }
  EXPECT_TRUE(kept.computed[1]);
  EXPECT_FALSE(kept.computed[0]);  // the chord carries nothing
  EXPECT_NEAR(kept.values[1].A, kTubeA, 1e-3);
  EXPECT_GT(kept.values[1].W_pl_y, 0.0);
}

// At result mode 0 a brace prints its head and the check's verdict line.
TEST_F(MemberSections, AtResultModeZeroABracePrintsItsHeadAndVerdict) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  j.print.resultMode = 0;
  j.results[0].value[RESULT_N_ED] = -200e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  const size_t head = out.find("\xCE_Strebe 1:\n");
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(out.substr(head), "\xCE_Strebe 1:\n |N\xCE\\Ed\xCEr|/N\xCE\\pl,Rd\xCEr = 0.646  <  1  " + kOk +
                                  "\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
}

// The elastic check takes kN: the chord's left end, N = −1000 kN:
// σ = 1000·10³/6875 = 145.45 N/mm², U = 145.45/235 = 0.61896; the brace
// N = −200 kN: σ = 151.76 N/mm², U = 0.64577 (the library's polygon of the
// tube within 0.5 %).
TEST_F(MemberSections, TheElasticCheckTakesTheForcesInKilonewtons) {
  JointRecord j = Tubes(JOINT_TY, 1, 0);
  j.results[0].value[RESULT_N_ED] = -200e3;
  loads_[0].N0l = -1000e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 1000e3 / kBoxNpl, 1e-4);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), kTubeU, 0.005 * kTubeU);
  EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_SECTION));
  EXPECT_TRUE(Has(out, "elastischer Spannungsnachweis f\x81r  N = -1000.00 kN\n"));
  EXPECT_FALSE(Has(out, "plastisch"));
}

// The plastic check refuses a section of the cross-section import: the
// brace is not determinable (−1, which the sound brace 2 cannot lower)
// and the profile must be chosen again.
TEST_F(MemberSections, APlasticCheckThatCannotTakeTheProfileStoresMinusOne) {
  for (int mode : {1, 0}) {
    JointRecord j = Tubes(JOINT_KN, 2, 2);
    j.print.resultMode = mode;
    j.geometry.gap = 20;
    j.geometry.braceKind = MEMBER_RHS;
    ProfileRecord& imported = j.geometry.braces[0].profile;
    imported = Computed(Box(100, 100, 8));
    imported.source = PROFILE_SOURCE_IMPORTED;
    j.results[0].value[RESULT_N_ED] = -200e3;
    j.results[0].value[RESULT_N_ED + 1] = 200e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHOOSE_PROFILE) << mode;
    EXPECT_EQ(Stored(RESULT_U_SECTION), -1.0);
    EXPECT_NEAR(Stored(RESULT_U_SECTION + 1), kTubeU, 1e-5);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), -1.0);
    // From level 1 the check says why; below it the joint's own line.
    EXPECT_EQ(Has(out, "9V-TAVO-Profil: Berechnung nicht m\x94glich " + kFailed), mode == 1);
    EXPECT_EQ(Has(out, "\xCE_Strebe 1:\n " + kNotVerified), mode == 0);
  }
}

// A thin tube brace is verified with its class: CHS 219.1 × 3, S355,
// N1,Ed = -700 kN, γM0 1.0, d/t = 73.03.
//   Elastic: the class-3 limit extended by the stress level (EN 1993-1-1
//   5.5.2(9)), σ_com = 700 000/(π·3·216.1) = 343.694 N/mm², 90·ε²·355/σ_com
//   = 90·(235/355)·1.032895 = 61.537 < 73.03: class 4, U = 73.033/61.537 =
//   1.18681, not ok although the stresses alone pass.
//   Plastic: class 4 > 2, not verifiable (-1), the profile to be chosen again.
TEST_F(MemberSections, AThinTubeBraceOfClass4IsNeverVerified) {
  JointRecord j = Tubes(JOINT_TY, 1, 0);
  j.print.resultMode = 2;
  j.geometry.braces[0].profile = Computed(Tube(219.1, 3, GRADE_S355));
  j.results[0].value[RESULT_N_ED] = -700e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), 1.18681, 1e-5);
  EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_SECTION));
  EXPECT_TRUE(Has(out, " Q-Klasse 4 f\x81r d/t = 73.03 (runder Hohlquerschnitt) > 92.96"));
  EXPECT_TRUE(Has(out, "Ausnutzung U\xCE\\c/t\xCEr = 1.187  >  1  " + kNotOk));

  // Checked plastically, class 4 is beyond the method: not a profile to
  // choose again.
  j.sectionMethod = 2;
  EXPECT_EQ(Run(j, &out), SECTIONS_BEYOND_METHOD);
  EXPECT_EQ(Stored(RESULT_U_SECTION), -1.0);
  EXPECT_EQ(Stored(RESULT_U_TOTAL), -1.0);
  EXPECT_TRUE(Has(out, "Q-Klasse des Profils 4 " + kRedOn + "\xCEH>\xCEr" + kColourOff + " 2  \x88  genauer Nachweis "
                       "erforderlich " + kFailed + "\n"));
}

// A round bar (60 mm) cannot take the library's plastic route: the
// section switches to the elastic check, by the closed form
// σ = 200·10³/(π·30²) = 70.736 N/mm²; S235 above 40 mm thickness has
// fy = 215 N/mm² (EN 1993-1-1 Table 3.1): U = 70.736/215 = 0.32900.
TEST_F(MemberSections, ASectionThePlasticRouteRefusesIsCheckedElastically) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  ProfileRecord bar = Parametric(PROFILE_ROUND_BAR);
  bar.h = 60;
  j.geometry.braces[0].profile = Computed(bar);
  j.results[0].value[RESULT_N_ED] = -200e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), 200e3 / (M_PI * 900) / 215, 1e-5);
  EXPECT_TRUE(Has(out, "plastischer Nachweis f\x81r dieses Profil nicht m\x94glich " + kFailed + "\n " + kToElastic));
  EXPECT_TRUE(Has(out, "elastischer Spannungsnachweis f\x81r  N\xCE\\Ed\xCEr = -200.00 kN\n"));
  // At result mode 0 the switch is not announced.
  j.print.resultMode = 0;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_FALSE(Has(out, "Nachweis elastisch"));
}

// An I brace under the plastic method goes to the library's check with
// the method 2: the plastic route by partial internal forces, no switch.
// Plates of the IPE 140 without fillets: M_pl,y = 23.5·(7.3·0.69·13.31 +
// 0.47·12.62²/4) = 2015.27 kNcm; Mip1 = 10 kNm: U = 10/20.1527 = 0.49621
// (the load factor's utilisation at most 0.49870).
TEST_F(MemberSections, AnIBraceUnderThePlasticMethodTakesTheLibrarysPlasticRoute) {
  JointRecord j = I_Brace(2);
  loads_[0].Mip1 = 10e6;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_GE(Stored(RESULT_U_SECTION), 0.49621 - 1e-5);
  EXPECT_LE(Stored(RESULT_U_SECTION), 0.49870);
  EXPECT_TRUE(Has(out, "plastischer Spannungsnachweis f\x81r  M\xCE\\y\xCEr = 10.00 kNm\n"));
  EXPECT_FALSE(Has(out, "Nachweis elastisch"));
}

// An I chord of class 3 under the plastic method gets no plastic
// resistance: the class line refuses the plastic route and the section is
// checked elastically.  Welded I, web 376 × 5 between flanges 200 × 12,
// welds a = 4, S355: the web between its welds c/t = (376 − 2·√2·4)/5 =
// 72.94 > 83·ε = 67.53 in bending: class 3.  M0 = 200 kNm at both ends:
// I_y = 200·400³/12 − 195·376³/12 = 202 859 306.7 mm⁴, σ = 200·10⁶·200/I_y
// = 197.18 N/mm², U = 197.18/355 = 0.55544 (the partial internal forces
// gave 200/393.31 = 0.509).
TEST_F(MemberSections, AnIChordOfClass3UnderThePlasticMethodIsCheckedElastically) {
  JointRecord j = Joint(JOINT_TY, MEMBER_CHS, 1, MEMBER_IH);
  j.factors.gM0 = 1.0;
  j.checkSections = 1;
  j.sectionMethod = 2;
  j.print.resultMode = 1;
  ProfileRecord chord = Parametric(PROFILE_I, GRADE_S355);
  chord.h = 400, chord.b_fo = chord.b_fu = 200, chord.t_fo = chord.t_fu = 12, chord.t_w = 5;
  chord.a_o = chord.a_u = 4;
  j.geometry.chord = Computed(chord);
  j.geometry.braces[0].profile = Computed(Tube(88.9, 5));
  loads_[0].M0l = loads_[0].M0r = 200e6;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 200e6 * 200 / 202859306.7 / 355, 2e-4);
  // No plastic resistance is no failure: no red marker before the
  // elastic check that verifies the section.  The web's c/t against class
  // 2, 72.94/67.53 = 1.080 (see the elastic check's tests), says why; its
  // ratio against class 3 raised by σ_com = 179.77 N/mm², 72.94/141.77 =
  // 0.514, counts.
  EXPECT_EQ(Count(out, "Gesamt: Q-Klasse 3 > 2,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.080  >  1" +
                           Elastic_Counts("72.94/141.77 = 0.514") + "\n " + kClass3Line),
            2)
      << out;
  EXPECT_EQ(Count(out, kClass3Line + " " + kToElastic), 2) << out;
  EXPECT_FALSE(Has(out, kFailed) || Has(out, kNotOk)) << out;
  EXPECT_FALSE(Has(out, "Grenzmomente")) << out;
}

// An RHS or CHS brace of class 3 under the plastic method is checked
// elastically, as an I is: its class line says so, and the joint holds.
// RHS 200 × 200 × 6 of S355 without corner radii, N1,Ed = −500 kN: A =
// 4·200·6 − 4·6² = 4656 mm², σ = 500 000/4656 = 107.388 N/mm², U_σ =
// 107.388/355 = 0.302502; the walls c/t = (200 − 12)/6 = 31.333 > 38ε =
// 38·(235/355)^0.5 = 30.917: class 3, U_c/t against class 2 = 1.013; the
// elastic check takes the raised class-3 limit, F = 355/107.388 =
// 3.305770, 42·3.305770^0.5·ε = 42·1.818178·0.8136165 = 62.1306: U_c/t =
// 31.3333/62.1306 = 0.504315, which governs.  CHS 219.1 × 3 of S235, N1,Ed =
// −100 kN: d/t = 73.03 > 70, class 3; elastically σ = 100 000/(π·3·216.1)
// = 49.099 N/mm², U = 49.099/235 = 0.208932 (the library's polygon of the
// tube within 0.5 %), above U_c/t = 73.033/(90·235/49.099) = 0.1695.
TEST_F(MemberSections, AHollowBraceOfClass3UnderThePlasticMethodIsCheckedElastically) {
  const struct {
    const char* what;
    ProfileRecord brace;
    double N, U, tolerance;
    std::string total;
  } cases[] = {{"RHS", Computed(Box(200, 200, 6, GRADE_S355)), -500e3, 0.504315, 1e-6,
                "Gesamt: Q-Klasse 3 > 2,  c/t-Ausnutzung U\xCE\\c/t\xCEr = 1.013  >  1" +
                    Elastic_Counts("31.33/62.13 = 0.504") + "\n"},
               {"CHS", Computed(Tube(219.1, 3)), -100e3, 0.208932, 0.005 * 0.208932, ""}};
  for (const auto& c : cases) {
    JointRecord j = Tubes(JOINT_TY, 1, 2);
    j.print.resultMode = 1;
    j.geometry.braceKind = c.brace.type == PROFILE_RHS ? MEMBER_RHS : MEMBER_CHS;
    j.geometry.braces[0].profile = c.brace;
    j.results[0].value[RESULT_N_ED] = c.N;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED) << c.what;
    EXPECT_NEAR(Stored(RESULT_U_SECTION), c.U, c.tolerance) << c.what;
    EXPECT_EQ(Stored(RESULT_U_TOTAL), Stored(RESULT_U_SECTION)) << c.what;
    if (!c.total.empty()) {
      EXPECT_TRUE(Has(out, c.total)) << out;
    }
    EXPECT_EQ(Count(out, kClass3Line + " " + kToElastic), 1) << out;
    EXPECT_TRUE(Has(out, "elastischer Spannungsnachweis f\x81r  N = ")) << out;
    EXPECT_FALSE(Has(out, kFailed) || Has(out, kNotOk)) << out;
    // At result mode 0 the switch is not announced, and the section is
    // verified all the same.
    j.print.resultMode = 0;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED) << c.what;
    EXPECT_NEAR(Stored(RESULT_U_SECTION), c.U, c.tolerance) << c.what;
    EXPECT_FALSE(Has(out, "Nachweis elastisch")) << out;
  }
}

// An I brace whose steel is not the catalogue's cannot be verified
// plastically: the switch to the elastic check is printed, which cannot
// verify it either.  A designation of 14 characters (blanks around it
// left out) asks for the profile to be chosen again.
TEST_F(MemberSections, AnIBraceOfAnotherSteelStrengthCannotBeVerified) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"", SECTIONS_NOT_VERIFIED},
               {"IPE140 S235JRG", SECTIONS_CHOOSE_PROFILE},
               {"  IPE140 S235JRG   ", SECTIONS_CHOOSE_PROFILE},
               {"IPE140 S235JR", SECTIONS_NOT_VERIFIED},
               {"IPE140 S235JRG1", SECTIONS_NOT_VERIFIED}};
  for (const auto& c : cases) {
    JointRecord j = I_Brace(2);
    ProfileRecord& p = j.geometry.braces[0].profile;
    p.material.fy = 240;
    std::snprintf(p.name, sizeof p.name, "%s", c.name);
    loads_[0].Mip1 = 10e6;
    std::string out;
    EXPECT_EQ(Run(j, &out), c.code) << c.name;
    EXPECT_EQ(Stored(RESULT_U_SECTION), -1.0);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), -1.0);
    EXPECT_TRUE(Has(out, "\xCE_Strebe 1:\n " + kToElastic + " " + kGradeLine)) << c.name;
  }
  // The elastic method goes to the verdict at once.
  JointRecord j = I_Brace(0);
  j.geometry.braces[0].profile.material.fy = 240;
  loads_[0].Mip1 = 10e6;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_NOT_VERIFIED);
  EXPECT_TRUE(Has(out, "\xCE_Strebe 1:\n " + kGradeLine));
}

// The brace RHS 100 × 100 × 5 of S355 without corner radii under N1 = -100
// kN, plastically: A = 100² - 90² = 1900 mm², N_pl,Rd = 1900·355 = 674.5
// kN, U = 100/674.5 = 0.148258 under its load; its walls c/t = 90/5 = 18
// against the class-2 limit 38·ε = 38·(235/355)^½ = 30.91741, 0.582196,
// which the section's utilisation carries and its load utilisation, the
// one a weld is held to, does not.
TEST_F(MemberSections, TheBracesLoadUtilisationIsKeptApartFromItsClassRatio) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  j.geometry.braceKind = MEMBER_RHS;
  j.geometry.braces[0].profile = Computed(Box(100, 100, 5, GRADE_S355));
  j.results[0].value[RESULT_N_ED] = -100e3;
  EXPECT_EQ(Run(j), SECTIONS_CHECKED);
  EXPECT_NEAR(results_[0].sectionLoad[0], 0.148258, 1e-6);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), 0.582196, 1e-6);
}

// Pure compression of the tube: U = |N|/N_pl,Rd, kept as computed (its
// lines judge it as it shows).
TEST_F(MemberSections, AUtilisationIsStoredAsComputed) {
  const struct {
    double ratio, stored;
  } cases[] = {{0.9995, 0.9995}, {1.0005, 1.0005}, {1.001, 1.001}, {1.0012, 1.0012}};
  for (const auto& c : cases) {
    JointRecord j = Tubes(JOINT_TY, 1, 2);
    j.results[0].value[RESULT_N_ED] = -c.ratio * kTubeNpl;
    EXPECT_EQ(Run(j), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_SECTION), c.stored, 1e-6) << c.ratio;
    EXPECT_NEAR(Stored(RESULT_U_TOTAL), c.stored, 1e-6) << c.ratio;
  }
}

// The chord under N at the left end −900 kN, the right end −1100 kN and,
// in the sections between the braces, −1300 kN: U = 0.55706, 0.68085 and
// 0.80464 of N_pl,Rd = 1615.625 kN.  Every K or KT joint with a gap, plane
// or spatial, has its gap sections, beside brace 1 and beside brace 2,
// each checked; braces that overlap leave none.
TEST_F(MemberSections, TheChordIsVerifiedAtItsEndsAndInTheGapOfAKJoint) {
  const struct {
    int type, spatial;
    double gap;
    int sections;
    double N;
  } cases[] = {{JOINT_KN, 1, 20, 4, 1300e3}, {JOINT_KN, 1, -0.0005, 4, 1300e3}, {JOINT_KN, 1, -5, 2, 1100e3},
               {JOINT_KN, 0, 20, 4, 1300e3}, {JOINT_KT, 1, 20, 4, 1300e3},      {JOINT_KT, 0, 20, 4, 1300e3},
               {JOINT_KT, 0, -5, 2, 1100e3}};
  for (const auto& c : cases) {
    JointRecord j = Tubes(c.type, 2, 2);
    j.geometry.spatial = c.spatial;
    j.geometry.gap = c.gap;
    loads_[0].N0l = -900e3;
    loads_[0].N0r = -1100e3;
    Gap_Section(j, -1300e3);
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_EQ(Count(out, "\xCE_Schnitt "), c.sections) << c.type << " " << c.spatial << " " << c.gap;
    EXPECT_EQ(Has(out, "\xCE_Schnitt I-I im Spalt neben Strebe 1:\n"), c.sections == 4);
    EXPECT_EQ(Has(out, "\xCE_Schnitt I-I im Spalt neben Strebe 2:\n"), c.sections == 4);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.N / kBoxNpl, 1e-5);
    EXPECT_NEAR(Stored(RESULT_U_TOTAL), c.N / kBoxNpl, 1e-5);
    EXPECT_TRUE(Has(out, "\xCE_Gurt:\n \xCE_Schnitt links:\n"));
    EXPECT_FALSE(Has(out, "\xCE_Strebe"));
  }
}

// Each chord end of a K or KT joint takes its own moment and its share of
// the eccentricity moment, whether the joint is checked or not: the
// braces' resultant along the chord, H = -(N1·cos θ1 - N2·cos θ2 [+
// N3·cos θ3]), acts e beyond the chord's axis, and the chord moment jumps
// by H·e at the node, +H·e/2 to the left end and -H·e/2 to the right one;
// the sections between the braces add e·N_i·cos θ_i of each brace they
// pass.  The RHS 200 × 100 × 12.5 chord without corner radii,
// plastically: A = 6875 mm², N_pl,Rd = 1615.625 kN, W_pl,y = 100·200²/4 −
// 75·175²/4 = 425 781.25 mm³, M_pl,Rd = 425 781.25·235 = 100.058594 kNm,
// A_v = 6875·200/300 = 4583.33 mm², V_pl,z,Rd = 621.854 kN.  e = 40 mm,
// braces at 60° (cos 0.5, sin 0.866025), N1 = −150 kN, N2 = +200 kN, N3 =
// +100 kN, N0 = 0:
//   K: H = (150 + 200)·0.5 = 175 kN, H·e/2 = 175·0.04/2 = 3.5 kNm;
//     M0l 40, M0r 60: left 43.5, right 56.5 kNm, 56.5/100.058594 = 0.564669;
//       beside brace 1 N = -75 kN, M = 43.5 + 0.04·(-75) = 40.5 kNm; beside
//       brace 2 N = 200·0.5 = 100 kN, M = 56.5 + 0.04·100 = 60.5 kNm, which
//       the gap takes with N = 100 kN and V = max(150, 200)·0.866025 =
//       173.205 kN: V/V_pl = 0.279 < 0.5 and n = 100/1615.625 = 0.062
//       leave M_pl whole, U = 60.5/100.058594 = 0.604646;
//     M0l 60, M0r 40: left 63.5, right 36.5 kNm, 63.5/100.058594 = 0.634628
//       (the gap 63.5 - 3 = 60.5 kNm beside brace 1: 0.604646);
//   KT: H = 175 - 100·0.5 = 125 kN, H·e/2 = 2.5 kNm: left 42.5, right
//     57.5 kNm, 57.5/100.058594 = 0.574663; the gap from the right past
//     brace 2, 57.5 + 4 = 61.5 kNm with N = 100 kN: 61.5/100.058594 =
//     0.614640;
//   the joint not checked: as checked, 0.604646;
//   its eccentricity moments left out: the larger end's 60/100.058594 =
//     0.599649, which the gap beside brace 2 carries too.
// (The module's plastic modulus of the plates lies within 0.1 %.)
TEST_F(MemberSections, EachChordEndTakesItsShareOfTheEccentricityMoment) {
  const struct {
    const char* what;
    int type, check_joint, no_moment;
    double M0l, M0r;
    double U;
    const char* left;
    const char* right;
  } cases[] = {
      {"K, right end", JOINT_KN, 1, 0, 40e6, 60e6, 60.5 / 100.058594, "43.50", "56.50"},
      {"K, left end", JOINT_KN, 1, 0, 60e6, 40e6, 63.5 / 100.058594, "63.50", "36.50"},
      {"KT", JOINT_KT, 1, 0, 40e6, 60e6, 61.5 / 100.058594, "42.50", "57.50"},
      {"joint not checked", JOINT_KN, 0, 0, 40e6, 60e6, 60.5 / 100.058594, "43.50", "56.50"},
      {"moments left out", JOINT_KN, 1, 1, 40e6, 60e6, 60 / 100.058594, "40.00", "60.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Tubes(c.type, c.type == JOINT_KT ? 3 : 2, 2);
    j.checkJoint = c.check_joint;
    j.noEccentricityMoment = c.no_moment;
    j.geometry.gap = 20;
    j.geometry.eccentricity = 40;
    for (int k = 0; k < 3; ++k) j.geometry.braces[k].angle = 60;
    loads_[0].M0l = c.M0l, loads_[0].M0r = c.M0r;
    loads_[0].N1 = -150e3, loads_[0].N2 = 200e3, loads_[0].N3 = 100e3;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, 0.001 * c.U);
    const size_t left = out.find("\xCE_Schnitt links:\n"), right = out.find("\xCE_Schnitt rechts:\n");
    ASSERT_NE(left, std::string::npos) << out;
    ASSERT_NE(right, std::string::npos) << out;
    const std::string moment = "M\xCE\\y,Ed\xCEr = ";
    EXPECT_NE(out.substr(left, right - left).find(moment + c.left + " kNm"), std::string::npos) << out;
    EXPECT_NE(out.substr(right).find(moment + c.right + " kNm"), std::string::npos) << out;
  }
}

// The gap section of a spatial KT joint carries a shear in the joint's
// plane (z) and one across it (y): the box chord RHS 200 × 100 × 12.5
// S235 takes each on the shear area of its direction, A_v,z = 6875·200/300
// = 4583.33 mm² (the webs) and A_v,y = 6875·100/300 = 2291.67 mm² (the
// flanges): V_pl,z,Rd = 4583.33·235/√3 = 621.85 kN, V_pl,y,Rd = 310.93 kN,
// and both together by ((|Vz|/V_pl,z)² + (|Vy|/V_pl,y)²)^1/2.
//   Vz 100, Vy 250 kN: 100/621.85 = 0.160809, 250/310.93 = 0.804047,
//     ((0.160809)² + (0.804047)²)^1/2 = (0.025860 + 0.646491)^1/2 = 0.819970
//     (the resultant 269.26 kN on the webs: 0.432992)
//   Vy 400 kN alone: 400/310.93 = 1.286475 (on the webs: 0.643237)
// The chord's left end carries -100 kN: 100/1615.625 = 0.062 governs
// nothing.
TEST_F(MemberSections, TheGapSectionOfASpatialKTJointTakesItsShearAcrossTheJointOnTheFlanges) {
  const struct {
    double Vz, Vy, U;
    std::string line;  // the line of both shears, if any
  } cases[] = {
      {100e3, 250e3, 0.819970,
       "Nachweis: ((|V\xCE\\z,Ed\xCEr|/V\xCE\\pl,z,Rd\xCEr)\xFD+(|V\xCE\\y,Ed\xCEr|/V\xCE\\pl,y,Rd\xCEr)\xFD)\xCE/1/2\xCEr"
       " = ((100.00/621.85)\xFD+(250.00/310.93)\xFD)\xCE/1/2\xCEr = 0.820  <  1  " + kOk + "\n"},
      {0, 400e3, 1.286475, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Vy);
    JointRecord j = Tubes(JOINT_KT, 2, 2);
    j.geometry.spatial = 1;
    j.geometry.gap = 20;
    loads_[0].N0l = -100e3;
    Gap_Section(j, 0, c.Vz, c.Vy);
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, 1e-6);
    EXPECT_TRUE(Has(out, "|V\xCE\\y,Ed\xCEr|/V\xCE\\pl,y,Rd\xCEr")) << out;
    EXPECT_EQ(Has(out, "\xCE_Querkraft in beiden Richtungen\n"), !c.line.empty()) << out;
    if (!c.line.empty()) {
      EXPECT_TRUE(Has(out, "\xCE_Querkraft in beiden Richtungen\n " + c.line)) << out;
    }
  }
}

// A spatial joint whose chord ends carry nothing still loads its gap
// sections through the braces: each section between the braces is
// checked with its own forces, the idle ends print nothing.  The chord RHS
// 200 × 100 × 12.5 S235 plastically (N_pl,Rd = 1615.625 kN, V_pl,z,Rd =
// 4583.33·235/√3 = 621.854 kN on the webs, V_pl,y,Rd = 2291.67·235/√3 =
// 310.927 kN on the flanges), φ = 90° (cos(φ/2) = sin(φ/2) = 0.70711), the
// eccentricity moment off (the second plane of the K joint on the chord's
// other face has an eccentricity of its own), the sections' forces from
// the design forces of the load row:
//   KT, N1 = −400 kN at 45°, N2 = +200 kN at 60°, N3 = +50 kN at 90°,
//     braces 1 and 2 on the face of the box, their shear on the webs beside
//     it, brace 3 on the side wall between the sections, the chord's ends
//     without shear:
//     beside brace 1: N = N1·cos 45° = −282.843 kN, Vz = N1·sin 45° =
//       −282.843 kN, Vy = 0: 282.843/1615.625 = 0.175067, 282.843/621.854 =
//       0.454839 (below 0.5: no reduction), which governs;
//     beside brace 2: N = N2·cos 60° = +100 kN, Vz = −N2·sin 60° =
//       −173.205 kN: 173.205/621.854 = 0.278531
//     (before, braces 1 and 2 leaned out of the joint's plane as on a tube,
//     N1 = −300 kN: Vz = −150, Vy = 150 kN, together 0.539371);
//   K whose braces balance, N1 = −250 kN, N2 = +250 kN, both at 45°, in
//     both planes (m = 2), each plane on a face of its own of the
//     rectangular chord, its shear on the walls beside it: beside brace 1
//     N = 2·N1·cos 45° = −353.553 kN, Vz = Vy = N1·sin 45° = −176.777 kN,
//     beside brace 2 N = +353.553 kN, Vz = Vy = −N2·sin 45° = −176.777 kN:
//     each 353.553/1615.625 = 0.218834, 176.777/621.854 = 0.284277,
//     176.777/310.927 = 0.568553 (above 0.5, but the plastic check of both
//     shears holds them together), together (0.080813 + 0.323253)^1/2 =
//     0.635655 (before 250/621.854 = 0.402023: both planes' shear in the
//     bisector on the webs alone).
// Both above the c/t utilisation that the plastic resistance counts, that
// of the wider walls against the class-2 limit (S235, ε = 1):
// ((200 − 2·12.5)/12.5)/38 = 14/38 = 0.368421.
TEST_F(MemberSections, AGapSectionLoadedByTheBracesAloneIsChecked) {
  const std::string both =
      "Nachweis: ((|V\xCE\\z,Ed\xCEr|/V\xCE\\pl,z,Rd\xCEr)\xFD+(|V\xCE\\y,Ed\xCEr|/V\xCE\\pl,y,Rd\xCEr)\xFD)"
      "\xCE/1/2\xCEr = ";
  const struct {
    const char* what;
    int type, braces;
    double N1, theta1, N2, theta2, N3;
    double U;
    std::string forces[2], both[2];  // each section's forces, the line of both its shears if any
  } cases[] = {
      {"KT", JOINT_KT, 3, -400e3, 45, 200e3, 60, 50e3, 0.454839,
       {"N\xCE\\Ed\xCEr = -282.84 kN, V\xCE\\z,Ed\xCEr = -282.84 kN\n",
        "N\xCE\\Ed\xCEr = 100.00 kN, V\xCE\\z,Ed\xCEr = -173.21 kN\n"},
       {"", ""}},
      {"K, braces balanced", JOINT_KN, 2, -250e3, 45, 250e3, 45, 0, 0.635655,
       {"N\xCE\\Ed\xCEr = -353.55 kN, V\xCE\\z,Ed\xCEr = -176.78 kN, V\xCE\\y,Ed\xCEr = -176.78 kN\n",
        "N\xCE\\Ed\xCEr = 353.55 kN, V\xCE\\z,Ed\xCEr = -176.78 kN, V\xCE\\y,Ed\xCEr = -176.78 kN\n"},
       {both + "((176.78/621.85)\xFD+(176.78/310.93)\xFD)\xCE/1/2\xCEr = 0.636  <  1  " + kOk + "\n",
        both + "((176.78/621.85)\xFD+(176.78/310.93)\xFD)\xCE/1/2\xCEr = 0.636  <  1  " + kOk + "\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JointRecord j = Tubes(c.type, c.braces, 2);  // rows cleared
    j.print.resultMode = 2;
    j.noEccentricityMoment = 1;
    j.geometry.spatial = 1;
    j.geometry.gap = 20;
    j.geometry.braces[0].angle = c.theta1, j.geometry.braces[1].angle = c.theta2;
    loads_[0].N1 = c.N1, loads_[0].N2 = c.N2, loads_[0].N3 = c.N3;
    Set_Load_Case_Design_Forces(&j, 0, nullptr, 0);
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), c.U, 1e-5);
    EXPECT_TRUE(Has(out, "\xCEH\xCE_Gurt:\n \xCE_Schnitt I-I im Spalt neben Strebe 1:\n")) << out;
    EXPECT_FALSE(Has(out, "Schnitt links") || Has(out, "Schnitt rechts")) << out;
    // Each section with its own forces, beside brace 1 first.
    const size_t second = out.find("\xCE_Schnitt I-I im Spalt neben Strebe 2:\n");
    ASSERT_NE(second, std::string::npos) << out;
    const std::string at[2] = {out.substr(0, second), out.substr(second)};
    for (int k = 0; k < 2; ++k) {
      EXPECT_TRUE(Has(at[k], "plastischer Spannungsnachweis f\x81r  " + c.forces[k])) << at[k];
      EXPECT_EQ(Has(at[k], "\xCE_Querkraft in beiden Richtungen\n"), !c.both[k].empty()) << at[k];
      if (!c.both[k].empty()) {
        EXPECT_TRUE(Has(at[k], "\xCE_Querkraft in beiden Richtungen\n " + c.both[k])) << at[k];
      }
    }
  }
}

// The frame corner verifies both chord ends without the chord's head.
TEST_F(MemberSections, AFrameCornerVerifiesBothEndsWithoutTheChordHead) {
  JointRecord j = Tubes(JOINT_RE, 0, 2);
  loads_[0].N0l = -900e3;
  loads_[0].N0r = -1100e3;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_FALSE(Has(out, "Gurt"));
  EXPECT_TRUE(Has(out, "\xCE_Schnitt links:\n"));
  EXPECT_TRUE(Has(out, "\xCE_Schnitt rechts:\n"));
  EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 1100e3 / kBoxNpl, 1e-5);
}

// A chord end without forces is not verified; the chord between the
// braces carries their forces all the same: brace 1 at 90° with N1 =
// -200 kN passes into the gap as shear, V = 200 kN (V_pl,z,Rd = 4583.33·
// 235/√3 = 621.854 kN, U = 0.321619).  Brace 2 without N is skipped, and
// so is brace 1 without N of a K joint, which takes no brace moments,
// whatever moment its load row holds; brace 1 of a T joint is verified
// with its moment alone.  The K joint's braces stand parallel at 90°: the
// moment of their components across the chord, which would load the
// ends (±200·(44.45 + 20 + 44.45)/2/2 = ±5.45 kNm), is switched off.
TEST_F(MemberSections, MembersAndSectionsWithoutForcesAreSkipped) {
  JointRecord j = Tubes(JOINT_KN, 2, 2);
  j.geometry.gap = 20;
  j.noEccentricityMoment = 1;
  j.results[0].value[RESULT_N_ED] = -200e3;
  j.results[0].value[RESULT_N_ED + 1] = 0.0005;  // N
  j.results[0].value[RESULT_U_SECTION + 1] = 0.5;
  std::string out;
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_TRUE(Has(out, "\xCE_Gurt:\n \xCE_Schnitt I-I im Spalt neben Strebe 1:\n")) << out;
  EXPECT_FALSE(Has(out, "Schnitt links")) << out;
  EXPECT_FALSE(Has(out, "Schnitt rechts")) << out;
  EXPECT_NEAR(Stored(RESULT_U_CHORD_SECTION), 200.0 / 621.854, 1e-5);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), kTubeU, 1e-5);
  EXPECT_FALSE(Has(out, "Strebe 2"));
  EXPECT_EQ(Stored(RESULT_U_SECTION + 1), 0.5);

  Clear_Results();
  j.results[0].value[RESULT_N_ED] = 0;
  loads_[0].Mop1 = 0.5e6;
  loads_[0].V0r = 0.002;  // N: the chord is checked, of its ends only the right one has a force
  EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
  EXPECT_FALSE(Has(out, "\xCE_Strebe"));
  EXPECT_EQ(Stored(RESULT_U_SECTION), 0.0);
  EXPECT_TRUE(Has(out, "\xCE_Gurt:\n \xCE_Schnitt rechts:\n"));
  EXPECT_FALSE(Has(out, "Schnitt links"));

  Clear_Results();
  JointRecord t = Tubes(JOINT_TY, 1, 2);
  loads_[0].Mop1 = 0.5e6;
  EXPECT_EQ(Run(t, &out), SECTIONS_CHECKED);
  EXPECT_TRUE(Has(out, "\xCE_Strebe 1:\n"));
  EXPECT_GT(Stored(RESULT_U_SECTION), 0.0);
  EXPECT_FALSE(Has(out, "Gurt"));
}

// Forces the library counts as none need no check: 5 N on the brace is
// not a section that could not be verified.
TEST_F(MemberSections, AForceTheLibraryCountsAsNoneNeedsNoCheck) {
  for (int method : {0, 2}) {
    JointRecord j = I_Brace(method);
    j.results[0].value[RESULT_N_ED] = -5;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED) << method;
    EXPECT_EQ(Stored(RESULT_U_SECTION), 0.0);
    EXPECT_EQ(Stored(RESULT_U_TOTAL), 0.0);
    EXPECT_TRUE(Has(out, "Schnittgr\x94\xE1" "en = 0: Nachweis nicht erforderlich"));
    EXPECT_FALSE(Has(out, "kann der Nachweis nicht") || Has(out, "Nachweis elastisch")) << method;
  }
}

// A flat plate 100 × 10 as brace, plastically: across the chord the
// in-plane moment bends it about its weak axis, W_pl,z = 100·10²/4 =
// 2500 mm³: Mip1 = 0.2 kNm gives U = 0.2/(2500·235·10⁻⁶) = 0.34043; along
// the chord W_pl,y = 10·100²/4 = 25000 mm³: U = 0.034043.
TEST_F(MemberSections, ATransversePlateBendsAboutItsWeakAxis) {
  for (int transverse : {1, 0}) {
    JointRecord j = Tubes(JOINT_TY, 1, 2);
    j.geometry.braceKind = MEMBER_PLATE;
    j.geometry.plateOrientation = transverse;
    ProfileRecord plate = Parametric(PROFILE_FLAT);
    plate.h = 100, plate.t_w = 10;
    j.geometry.braces[0].profile = Computed(plate);
    loads_[0].Mip1 = 0.2e6;
    std::string out;
    EXPECT_EQ(Run(j, &out), SECTIONS_CHECKED);
    const double W = transverse ? 2500 : 25000;
    EXPECT_NEAR(Stored(RESULT_U_SECTION), 0.2e6 / (W * 235), 0.005 * 0.2e6 / (W * 235)) << transverse;
    EXPECT_TRUE(Has(out, transverse ? "M\xCE\\z,Ed\xCEr = 0.20 kNm" : "M\xCE\\y,Ed\xCEr = 0.20 kNm"));
  }
}

// A later failure gives its code; a chord that could not be verified
// stays so in the total.  γM0 of 0 verifies nothing.
TEST_F(MemberSections, TheLastFailureGivesTheCodeAndAZeroFactorVerifiesNothing) {
  JointRecord j = I_Brace(2);
  j.geometry.chord.source = PROFILE_SOURCE_IMPORTED;  // refused plastically: code 2
  j.geometry.braces[0].profile.material.fy = 240;       // not verified: code 1
  loads_[0].N0l = -900e3;
  loads_[0].Mip1 = 10e6;
  EXPECT_EQ(Run(j), SECTIONS_NOT_VERIFIED);
  EXPECT_EQ(Stored(RESULT_U_CHORD_SECTION), -1.0);
  EXPECT_EQ(Stored(RESULT_U_TOTAL), -1.0);

  JointRecord zero = Tubes(JOINT_TY, 1, 0);
  zero.factors.gM0 = 0;
  zero.results[0].value[RESULT_N_ED] = -200e3;
  for (int method : {0, 2}) {
    zero.sectionMethod = method;
    std::string out;
    EXPECT_EQ(Run(zero, &out), SECTIONS_NOT_VERIFIED);
    EXPECT_EQ(Stored(RESULT_U_SECTION), -1.0);
    EXPECT_TRUE(Has(out, "\xCE_Strebe 1:\n " + kNotVerified));
  }
}

TEST_F(MemberSections, ACombinationOutsideTheResultsDoesNothing) {
  JointRecord j = Tubes(JOINT_TY, 1, 2);
  j.results[0].value[RESULT_N_ED] = -200e3;
  Test_Proof_Run.work = j;
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Sections(&Test_Proof_Run.work, 1, f, 0), 0); }), "");
  EXPECT_EQ(Printed([&](OLIFile* f) { EXPECT_EQ(Check_Joint_Member_Sections(&Test_Proof_Run.work, -1, f, 0), 0); }), "");
  EXPECT_EQ(Stored(RESULT_U_SECTION), 0.0);
  // Without a print list the check runs silently.
  EXPECT_EQ(Check_Joint_Member_Sections(&Test_Proof_Run.work, 0, nullptr, 0), 0);
  EXPECT_NEAR(Stored(RESULT_U_SECTION), kTubeU, 1e-5);
}

}  // namespace member_sections_test

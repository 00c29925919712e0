// Steps of the cross-section check without a plastic procedure: elastic
// stress checks with the DIN 18800 rules and the aluminium C-factor, the
// rule "El. 750" factors, the check of a section without model, flexural
// buckling with the curves of EN 1993-1-1 Table 6.2, and the account lines
// of the forces, stresses, interaction and failed procedures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "stress_model_fixture.h"
#include "testutil.h"
#include "zarnextr/seccheck.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace section_check_steps_test {

namespace {

const std::string kEsc = "\xCE";
const std::string kSigma = "\xCC", kTau = "\xD6", kArrow = "\x88";
const std::string kSquared = kEsc + "/2" + kEsc + "r";

class SectionCheckSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Check_Settings();
    Init_Section_Check_Run(&run);
    std::memset(&values, 0, sizeof values);
    std::memset(&records, 0, sizeof records);
    run.norm = &norm;
    run.code = Get_Check_Code(&norm);
    run.shape = &records.shape;
    run.name = &records.name;
    run.data = &records.data;
    run.section = &values;
    run.indent = "   ";
    run.notation = Select_Check_Notation(&norm);
  }
  void TearDown() override { Reset_Check_Settings(); }
  void Set_Code(int code) {
    norm.code = code;
    run.code = Get_Check_Code(&norm);
    run.notation = Select_Check_Notation(&norm);
  }
  double& V(int index) { return values.value[index]; }
  std::string Printed(void (*step)(SectionCheckRun*, FILE*)) {
    MemFile out;
    step(&run, out.get());
    return out.Text();
  }

  SectionCheckNorm norm = {CHECK_CODE_EN1993, 0};
  SectionCheckRecords records;
  DWQBResults values;
  SectionCheckRun run;
};

std::string Ratio_Text(const std::string& symbol, const std::string& sub, const char* numbers) {
  return symbol + "/" + symbol + kEsc + "\\" + sub + kEsc + "r = " + numbers;
}

}  // namespace

// DIN 18800, fy,d 200: τR,d = 115.470; τ 80 is above 0.5 τR,d.
//   σextr 100 = 0.5 fy,d: rule 747 applies, U_v = 0, U = U_τ = 80/115.470 = 0.692820
//   σextr 100.5: the equivalent stress is checked, √(100.5² + 3·80²) = 171.173,
//     U_v = 0.855866
// EN 1993 never applies the rule: √(100² + 3·80²) = 170.880, U_v = 0.854400.
TEST_F(SectionCheckSteps, Rule747SparesTheEquivalentStressFromHalfTheStrengthUnderDINOnly) {
  Set_Code(CHECK_CODE_DIN18800);
  run.fy_d = 200;
  run.tau_max = 80;
  run.sigma_extr = 100;
  run.sigma_v_max = std::sqrt(100.0 * 100 + 3 * 80 * 80);
  run.methods = CHECK_METHOD_NORMAL | CHECK_METHOD_SHEAR | CHECK_METHOD_EQUIVALENT |
                CHECK_METHOD_RULE_747;
  SectionCheckResult result;
  Init_Section_Check_Result(&result);
  run.result = &result;
  EXPECT_EQ(Printed(Run_Elastic_Checks),
            "   " + Ratio_Text(kSigma, "R,d", "100.0/200.0 = 0.500") + ",  " +
                Ratio_Text(kTau, "R,d", "80.0/115.5 = 0.693") + "  (El. 747)\n");
  EXPECT_NEAR(run.U, 0.692820, 1e-6);
  EXPECT_TRUE(run.methods & CHECK_METHOD_RULE_747);
  EXPECT_EQ(run.result_word, CHECK_RESULT_UTILISATION);
  EXPECT_EQ(result.u_sigma_v, 0.0);
  EXPECT_NEAR(result.tau_r_d, 11.547005, 1e-6);

  Init_Section_Check_Run(&run);
  Set_Code(CHECK_CODE_DIN18800);
  run.fy_d = 200, run.tau_max = 80, run.sigma_extr = 100.5;
  run.sigma_v_max = std::sqrt(100.5 * 100.5 + 3 * 80 * 80);
  run.methods = CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_747;
  Run_Elastic_Checks(&run, nullptr);
  EXPECT_NEAR(run.U, 0.855866, 1e-6);
  EXPECT_FALSE(run.methods & CHECK_METHOD_RULE_747);

  Init_Section_Check_Run(&run);
  Set_Code(CHECK_CODE_EN1993);
  run.fy_d = 200, run.tau_max = 80, run.sigma_extr = 100;
  run.sigma_v_max = std::sqrt(100.0 * 100 + 3 * 80 * 80);
  run.methods = CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_747 | CHECK_METHOD_RULE_749;
  Run_Elastic_Checks(&run, nullptr);
  EXPECT_NEAR(run.U, 0.854400, 1e-6);
  EXPECT_FALSE(run.methods & (CHECK_METHOD_RULE_747 | CHECK_METHOD_RULE_749));

  // A stress that is not a number never passes: not determinable.
  run.U = 0;
  run.sigma_v_max = std::nan("");
  Run_Elastic_Checks(&run, nullptr);
  EXPECT_EQ(run.U, -1.0);
}

// DIN 18800, plane, fy,d 200: σextr 150 ≤ 0.8 fy,d = 160 raises σv,R,d to
// 220: σv = √(150² + 3·80²) = 204.206, U_v = 0.928208; σextr 161 keeps 200.
// EN 1999 with the C-factor 1.2: σv,R,d = 200 √1.2 = 219.089, σv 150 gives
// U_v = 0.684653.
TEST_F(SectionCheckSteps, Rule749AndTheAluminiumCFactorRaiseTheEquivalentStressResistance) {
  Set_Code(CHECK_CODE_DIN18800);
  run.fy_d = 200, run.tau_max = 80, run.sigma_extr = 150;
  run.sigma_v_max = std::sqrt(150.0 * 150 + 3 * 80 * 80);
  run.methods = CHECK_METHOD_NORMAL | CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_749;
  EXPECT_EQ(Printed(Run_Elastic_Checks),
            "   " + Ratio_Text(kSigma, "R,d", "150.0/200.0 = 0.750") + ",  " + kSigma + kEsc +
                "\\v" + kEsc + "r/" + kSigma + kEsc + "\\vR,d" + kEsc +
                "r = 204.2/220.0 = 0.928  (El. 749)\n");
  EXPECT_NEAR(run.U, 0.928208, 1e-6);

  run.U = 0, run.sigma_extr = 161;
  run.methods = CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_749;
  Run_Elastic_Checks(&run, nullptr);
  EXPECT_NEAR(run.U, 204.205779 / 200, 1e-6);
  EXPECT_FALSE(run.methods & CHECK_METHOD_RULE_749);

  Init_Section_Check_Run(&run);
  Set_Code(CHECK_CODE_EN1999);
  SectionCheckResult result;
  run.result = &result;
  run.fy_d = 200, run.sigma_v_max = 150;
  run.methods = CHECK_METHOD_EQUIVALENT;
  Run_Elastic_Checks(&run, nullptr);
  EXPECT_NEAR(run.U, 0.684653, 1e-6);
  EXPECT_NEAR(result.sigma_v_r_d, 21.908902, 1e-6);
}

// A rolled I ("IPE300", family 1) with W_pl 500, W_el ±400, A 50:
//   DIN: W_750 = min(500, 1.25·400) = 500, k_y = 1e6/500 = 2000
//   EN 1993 with W_pl 600: k_y = 1e6/600; DIN caps it at 500 again
// Plane, N 0, My 100 kNm: σ_750 = 0.001·2000·100 = 200; the elastic 250
// exceeds fy,d 220 (U 1.136364) while 200/220 = 0.909091 passes: the rule
// takes over, the plastic demand rises to class 2.
TEST_F(SectionCheckSteps, Rule750UsesThePlasticModulusOfRolledISections) {
  Set_Code(CHECK_CODE_DIN18800);
  run.catalogue_number = 1;
  std::snprintf(records.name.text, sizeof records.name.text, "    IPE300");
  V(DWQB_R_A) = 50, V(DWQB_R_WPL_Y) = 500, V(DWQB_R_W1_MAX) = 400, V(DWQB_R_W1_MIN) = -400;
  run.methods = CHECK_METHOD_NORMAL | CHECK_METHOD_EQUIVALENT | CHECK_METHOD_RULE_750;
  Calc_Rule_750_Factors(&run);
  EXPECT_DOUBLE_EQ(run.k_y, 2000);
  EXPECT_DOUBLE_EQ(run.inv_A, 0.02);
  ASSERT_TRUE(run.methods & CHECK_METHOD_RULE_750);

  run.fy_d = 220, run.My = 100, run.sigma_extr = 250, run.sigma_v_max = 250;
  EXPECT_EQ(Printed(Run_Elastic_Checks),
            "   " + Ratio_Text(kSigma, "R,d", "200.0/220.0 = 0.909") + ",  " + kSigma + kEsc +
                "\\v" + kEsc + "r/" + kSigma + kEsc + "\\vR,d" + kEsc +
                "r = 200.0/220.0 = 0.909  (El. 750)\n");
  EXPECT_NEAR(run.U, 0.909091, 1e-6);
  EXPECT_EQ(run.demand, CHECK_DEMAND_PLASTIC);

  V(DWQB_R_WPL_Y) = 600;
  Calc_Rule_750_Factors(&run);
  EXPECT_DOUBLE_EQ(run.k_y, 2000);
  Set_Code(CHECK_CODE_EN1993);
  Calc_Rule_750_Factors(&run);
  EXPECT_NEAR(run.k_y, 1e6 / 600, 1e-9);

  // Not a rolled I, not from the catalogue, or spatial without W_pl,z: no rule.
  const struct {
    const char* name;
    int catalogue, spatial;
  } cases[] = {{"    L100X10", 1, 0}, {"    IPE300", 0, 0}, {"    IPE300", 1, 1}};
  for (const auto& c : cases) {
    std::snprintf(records.name.text, sizeof records.name.text, "%s", c.name);
    run.catalogue_number = c.catalogue;
    run.spatial = c.spatial;
    run.methods = CHECK_METHOD_RULE_750;
    Calc_Rule_750_Factors(&run);
    EXPECT_FALSE(run.methods & CHECK_METHOD_RULE_750) << c.name << c.spatial;
  }
}

// A = 0.01 m², W_o = W_u = 1e-4 m³, N -100 kN, My 5 kNm:
//   σ_N = -10000 kN/m², σ_o = -10000 - 5/1e-4 = -60000, σ_u = +40000 kN/m²
//   S235 (t 0), γM0 1.1: f/γM0 = 213.636, U = 60/213.636 = 0.280851
TEST_F(SectionCheckSteps, ASectionWithoutModelIsCheckedAtItsTwoEdges) {
  records.data.dims[0] = 0.01f, records.data.dims[2] = 1e-4f, records.data.dims[3] = 1e-4f;
  run.grade_id = 0x10000;
  run.gamma_M0 = 1.1;
  run.N = -100, run.My = 5;
  run.methods = CHECK_METHOD_EQUIVALENT;
  EXPECT_EQ(Printed(Check_Section_Without_Model),
            "   Spannungen (elast.):  " + kSigma + kEsc + "\\o" + kEsc + "r = -60.00 MN/m" +
                kSquared + ",  " + kSigma + kEsc + "\\u" + kEsc + "r = 40.00 MN/m" + kSquared +
                ",  " + Ratio_Text(kSigma, "R,d", "60.0/213.6 = 0.281\n"));
  EXPECT_NEAR(run.out[CHECK_OUT_SIGMA_1], -60, 1e-4);
  EXPECT_NEAR(run.out[CHECK_OUT_SIGMA_2], 40, 1e-4);
  EXPECT_NEAR(run.out[CHECK_OUT_GOVERNING], 60, 1e-4);
  EXPECT_NEAR(run.out[CHECK_OUT_SECTION], 0.280851, 1e-6);
  EXPECT_EQ(run.result_word, 0x2900);

  // Without checks only the stresses; without area and moduli no stress.
  run.methods = 0;
  std::memset(records.data.dims, 0, sizeof records.data.dims);
  EXPECT_EQ(Printed(Check_Section_Without_Model),
            "   Spannungen (elast.):  " + kSigma + kEsc + "\\o" + kEsc + "r = 0.00 MN/m" +
                kSquared + ",  " + kSigma + kEsc + "\\u" + kEsc + "r = 0.00 MN/m" + kSquared +
                "\n");
  EXPECT_EQ(run.result_word, CHECK_RESULT_CHECKED);
}

// Flat 100 × 10 (shape kind 11, curve c, α 0.49), A 10 cm², I_η 83.333,
// I_ζ 0.83333 cm⁴, S235 (t 10 mm), γM1 1.0, β 1 and L 1 m in both cases,
// N -10 kN, spatial; λ1 = π √(21000/23.5) = 93.9139, N_pl,d = 235 kN:
//   case 1: i = √8.3333 = 2.88675, λ̄ = 100/(2.88675·93.9139) = 0.368863,
//     Φ = 0.5 (1 + 0.49·0.168863 + 0.136060) = 0.609401, χ = 0.913668,
//     N_b,Rd = 214.712, U = 10/214.712 = 0.046574
//   case 2: i = 0.288675, λ̄ = 3.688629, Φ = 0.5 (1 + 0.49·3.488629 + 13.605987)
//     = 8.157708, χ = 1/(8.157708 + √(66.548 - 13.606)) = 0.064793,
//     N_b,Rd = 15.2263, U = 0.656759
TEST_F(SectionCheckSteps, AFlatBucklesAboutItsWeakAxisWithCurveC) {
  records.shape.shape_kind = CHECK_SHAPE_FLAT;
  run.grade_id = 0x10000;
  run.spatial = 1;
  run.N = -10;
  for (int i = 0; i < 4; ++i) records.data.buckling[i] = 1.0f;
  V(DWQB_R_A) = 10, V(DWQB_R_I1) = 1000.0 / 12, V(DWQB_R_I2) = 10.0 / 12, V(DWQB_R_T_MAX) = 1;
  V(DWQB_R_Y_MIN) = -5, V(DWQB_R_Y_MAX) = 5, V(DWQB_R_Z_MIN) = -0.5, V(DWQB_R_Z_MAX) = 0.5;
  run.methods = CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2;
  const std::string L = "L" + kEsc + "\\cr" + kEsc + "r = \xBB * L = 1.00 * 100 cm = 100 cm,  \xC5" +
                        kEsc + "\\quer" + kEsc + "r = ";
  const std::string Nb = ",  N" + kEsc + "\\b,Rd" + kEsc + "r = \xBC * N" + kEsc + "\\pl,d" + kEsc +
                         "r = ";
  const std::string U = "  " + kArrow + "  U" + kEsc + "\\b,Rd" + kEsc + "r = ";
  EXPECT_EQ(Printed(Run_Buckling_Checks),
            "   Knicken um die \xC1-Achse:  " + L + "0.369, \xBA[c] = 0.49\n" +
                "       \xDA = 0.609" + Nb + "0.914 * 235.00 kN = 214.71 kN" + U + "0.047\n" +
                "   Knicken um die \xD3-Achse:  " + L + "3.689, \xBA[c] = 0.49\n" +
                "       \xDA = 8.158" + Nb + "0.065 * 235.00 kN = 15.23 kN" + U + "0.657\n");
  EXPECT_NEAR(run.out[CHECK_OUT_BUCKLING], 0.656759, 1e-6);
  EXPECT_EQ(run.result_word, CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2);

  // Case 1 alone, and case 2 skipped for a second moment of 1e-8 or less.
  run.methods = CHECK_METHOD_BUCKLING_1;
  Run_Buckling_Checks(&run, nullptr);
  EXPECT_NEAR(run.out[CHECK_OUT_BUCKLING], 0.046574, 1e-6);
  V(DWQB_R_I2) = 1e-9;
  run.methods = CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_2;
  Run_Buckling_Checks(&run, nullptr);
  EXPECT_NEAR(run.out[CHECK_OUT_BUCKLING], 0.046574, 1e-6);

  // A plane check of a section turned out of its axes takes the smaller
  // principal moment for both cases: case 1 then gives case 2's 0.656759.
  V(DWQB_R_I2) = 10.0 / 12, V(DWQB_R_ALPHA) = 0.3, V(DWQB_R_IY) = 500;
  run.spatial = 0;
  run.methods = CHECK_METHOD_BUCKLING_1;
  Run_Buckling_Checks(&run, nullptr);
  EXPECT_NEAR(run.out[CHECK_OUT_BUCKLING], 0.656759, 1e-6);
}

TEST_F(SectionCheckSteps, BucklingOfATensionMemberIsNotRequiredAndNoResistanceIsNotDeterminable) {
  run.N = 5;
  run.methods = CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_3;
  EXPECT_EQ(Printed(Run_Buckling_Checks),
            "   Knicken:  N = 5.00 kN > 0,  Nachweis nicht erforderlich !!!\n");
  EXPECT_EQ(run.out[CHECK_OUT_BUCKLING], 0.0);
  EXPECT_EQ(run.result_word, CHECK_METHOD_BUCKLING_1 | CHECK_METHOD_BUCKLING_3);

  // γM1 0: no resistance, so the utilisation is not determinable.
  run.N = -10;
  run.gamma_M1 = 0;
  run.grade_id = 0x10000;
  records.data.buckling[0] = records.data.buckling[1] = 1.0f;
  V(DWQB_R_A) = 10, V(DWQB_R_IY) = 80;
  run.methods = CHECK_METHOD_BUCKLING_1;
  Run_Buckling_Checks(&run, nullptr);
  EXPECT_EQ(run.out[CHECK_OUT_BUCKLING], -1.0);

  // Only case 3: nothing is computed.
  run.gamma_M1 = 1;
  run.result_word = 0;
  run.methods = CHECK_METHOD_BUCKLING_3;
  Run_Buckling_Checks(&run, nullptr);
  EXPECT_EQ(run.out[CHECK_OUT_BUCKLING], 0.0);
  EXPECT_EQ(run.result_word, 0);
}

// EN 1993-1-1 Table 6.2 with the rows of the catalogue: S460 is grade row
// 12 or 13; h/b 1.2 exactly counts as "≤ 1.2", t 40 mm exactly as "≤ 40".
TEST(BucklingCurve, TheCurveFollowsTheSectionTheAxisTheThicknessAndTheGrade) {
  const int S235 = 0x10000, S460 = 0x1000C, S460M = 0x1000D;
  const struct {
    int turned, grade, type;
    double h_b, t;
    int catalogue, curve;
  } cases[] = {
      {0, S235, 1, 1.21, 40, 1, 1},    {1, S235, 1, 1.21, 40, 1, 2},    // a, b
      {0, S460, 1, 1.21, 40, 1, 0},    {1, S460M, 1, 1.21, 40, 1, 0},   // a0
      {0, S235, 1, 1.21, 41, 1, 2},    {1, S235, 1, 1.21, 41, 1, 3},    // b, c
      {0, S460, 1, 1.21, 41, 1, 1},    {0, S235, 1, 1.21, 101, 1, -1},  // a, none
      {0, S235, 1, 1.2, 20, 1, 2},     {1, S235, 1, 1.2, 20, 1, 3},     // b, c
      {0, S460, 1, 1.2, 100, 1, 1},    {0, S235, 1, 1.2, 101, 1, 4},    // a, d
      {1, S460, 1, 1.2, 101, 1, 3},                                     // c
      {0, S235, 5, 1, 10, 1, 2},       {0, S235, 7, 1, 10, 1, 3},       // angle b, tube c
      {0, S235, 4, 1, 10, 1, 3},       {0, S235, 0, 1, 10, 1, -1},
      {0, S235, 8, 1, 10, 1, -1},
      // shape kinds: welded I b/c, one curve worse above 40 mm
      {0, S235, 1, 1, 40, 0, 2},       {1, S235, 1, 1, 40, 0, 3},
      {0, S235, 1, 1, 41, 0, 3},       {1, S235, 2, 1, 41, 0, 4},
      {0, S235, 5, 1, 10, 0, 2},       {0, S235, 11, 1, 10, 0, 3},
      {0, S235, 6, 1, 10, 0, -1},      {0, S235, 99, 1, 10, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Select_Buckling_Curve(c.turned, c.grade, c.type, c.h_b, c.t, c.catalogue), c.curve)
        << c.type << " " << c.turned << " " << c.h_b << " " << c.t << " " << c.grade;
  const double alphas[] = {0.13, 0.21, 0.34, 0.49, 0.76, 0.76};
  const int curves[] = {0, 1, 2, 3, 4, -1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Get_Buckling_Curve_Alpha(curves[i]), alphas[i]);
}

TEST_F(SectionCheckSteps, TheAccountShowsForcesStressesAndProcedureOutcomes) {
  run.spatial = 1;
  run.N = -10, run.Vy = 1, run.Vz = 2, run.T = 0.5, run.Tw = 0.25, run.My = 3, run.Mz = 4;
  run.B = 0.1;
  MemFile out;
  Print_Check_Forces(out.get(), &run);
  EXPECT_EQ(out.Text(),
            "   Schnittkr\x84" "fte:  N = -10.00 kN,  V" + kEsc + "\\\xC1" + kEsc +
                "r = 1.00 kN,  V" + kEsc + "\\\xD3" + kEsc + "r = 2.00 kN\n" +
                "   Momente:  T = 0.750 kNm,  M" + kEsc + "\\\xC1" + kEsc + "r = 3.00 kNm,  M" +
                kEsc + "\\\xD3" + kEsc + "r = 4.00 kNm\n" + "   W\x94lbkrafttorsion:  T" + kEsc +
                "\\t" + kEsc + "r = 0.500 kNm,  T" + kEsc + "\\w" + kEsc + "r = 0.250 kNm,  B = 0.100 kNm" +
                kSquared + "\n");

  // Plane, DIN notation, accidental combination.
  norm = {CHECK_CODE_DIN18800, 1};
  Set_Code(CHECK_CODE_DIN18800);
  run.spatial = 0;
  MemFile plane;
  Print_Check_Forces(plane.get(), &run);
  EXPECT_EQ(plane.Text(), "   au\xE1" "ergew\x94hnliche Kombination:  \xC0" + kEsc + "\\M" + kEsc +
                              "r = 1.00\n   Schnittgr\x94\xE1" "en:  N = -10.00 kN,  Q = 2.00 kN,  M = 3.00 kNm\n");

  run.sigma_max = 12, run.sigma_min = -8, run.sigma_extr = 12, run.tau_max = 3, run.sigma_v_max = 13;
  MemFile stresses;
  Print_Check_Stresses(stresses.get(), &run);
  EXPECT_EQ(stresses.Text(),
            "   Normalspannungen (elast.):  " + kSigma + kEsc + "\\max" + kEsc + "r = 12.00 MN/m" +
                kSquared + ",  " + kSigma + kEsc + "\\min" + kEsc + "r = -8.00 MN/m" + kSquared +
                "\n   extr. Spannungen (elast.):  " + kSigma + " = 12.00 MN/m" + kSquared + ",  " +
                kTau + " = 3.00 MN/m" + kSquared + ",  " + kSigma + kEsc + "\\v" + kEsc +
                "r = 13.00 MN/m" + kSquared + "\n");

  MemFile outcome;
  const double pair[2] = {0.95, 0.9};
  Print_Interaction_Outcome(outcome.get(), &run, 0, 20.889, 0.718085, pair);
  Print_Interaction_Outcome(outcome.get(), &run, 2, 0, 1.05556, pair);
  Print_Interaction_Outcome(outcome.get(), &run, -1, 0, 0, pair);
  Print_Procedure_Failure(outcome.get(), "   ", CHECK_METHOD_PLO);
  Print_Procedure_Failure(outcome.get(), "   ", CHECK_METHOD_TSV_EX);
  const std::string bold = kEsc + "b", regular = kEsc + "r";
  EXPECT_EQ(outcome.Text(),
            "   Ausnutzung aus Interaktion:  M" + kEsc + "\\gr" + kEsc + "r = 20.89 kNm  " + kArrow +
                "  U" + kEsc + "\\" + kSigma + kEsc + "r = 0.718\n" + "   " + bold + "Fehler" +
                regular + " in Interaktion:  Q / Q" + kEsc + "\\pl" + kEsc + "r = 0.95 > 0.90\n" +
                "   " + bold + "Fehler" + regular + " in Interaktion:  unbekannter Fehler !!!\n" +
                "   " + bold + "Unbekannter Fehler" + regular +
                " im Verfahren der Dehnungsiteration !!!\n" + "   " + bold + "Unbekannter Fehler" +
                regular + " im Teilschnittgr\x94\xE1" "en-Verfahren !!!\n");

  testing::internal::CaptureStdout();
  Report_Large_Utilisation(990000);
  Report_Large_Utilisation(990001);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "  pl: U > 0.99e6\n");
}

}  // namespace section_check_steps_test

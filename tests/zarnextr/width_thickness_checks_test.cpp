// Width-to-thickness limits of single plate parts from their end stresses
// (EN 1993-1-1 Table 5.2, EN 1999-1-1 Table 6.2, DIN 18800-1), and the
// largest utilisations over the plate elements of a stress-point table.
#include <gtest/gtest.h>

#include <cmath>

#include "stress_model_fixture.h"
#include "zarnextr/alguete.h"
#include "zarnextr/ctcheck.h"
#include "zarnextr/seccheck.h"

namespace {

const double Root2 = std::sqrt(2.0);

struct PlateCase {
  const char* what;
  int code, mode, kind;
  double fy, E, fy_d, start, end, eps_factor;
  double eps3, alpha, psi, k_sigma, c1, c2, c3;
};

}  // namespace

// S235, fy,d 235, stresses tension-positive in N/mm²:
//   ψ -1: α = 1/(1 + 1) = 0.5: 72ε, 83ε, 42ε/(0.67 - 0.33) = 123.529;
//     kσ = 7.81 + 6.29 + 9.78 = 23.88
//   uniform -235: α 1: 396/12 = 33, 456/12 = 38, 42/1 = 42; kσ = 8.2/2.05 = 4
//   uniform -117.5 < fy,d: ε' = √(235/117.5) = √2, class 3 42√2 = 59.397
//   tube wall: 50, 70, 90
//   outstand, free edge governing, uniform: kσ = 0.57 - 0.21 + 0.07 = 0.43,
//     9, 10, 21√0.43 = 13.771
//   outstand given from its supported end (-100 then -235): the ends swap, the
//     larger compression is at the support: ψ = 100/235 = 0.42553,
//     kσ = 0.578/0.76553 = 0.75503, class 3 21√0.75503 = 18.247
//   tension at both ends: ψ -1000, α 0, no limits
//   fire factor 0.85 (mode 0x4): plates ×0.85, tubes ×0.85² = 0.7225
//   without the stress-level mode ε' stays ε: 42 also at -117.5
//   EN 1999, f0 200, class A without welds, internal uniform: ε = √(250/200)
//     = 1.118034, η = 1: 11ε = 12.298, 16ε = 17.889, 22ε = 24.597
//   EN 1999 with welds (mode 0x2000) 9ε, 13ε, 18ε; class B (0x1000) 13ε, 16.5ε, 18ε
//   DIN 18800, fy 240 (ε 1), internal uniform: 32, 37,
//     (1 - 0.278 - 0.025)·27.1367·√4 = 37.829
TEST(WidthThicknessPlate, LimitsFollowTheStressDistributionAndTheDesignCode) {
  const double e = std::sqrt(250.0 / 200.0);
  const PlateCase cases[] = {
      {"internal, ψ -1", 1, 1, 2, 235, 210000, 235, -235, 235, 1, 1, 0.5, -1, 23.88, 72, 83, 123.529412},
      {"internal, uniform", 1, 1, 2, 235, 210000, 235, -235, -235, 1, 1, 1, 1, 4, 33, 38, 42},
      {"internal at half fy,d", 1, 1, 2, 235, 210000, 235, -117.5, -117.5, 1, Root2, 1, 1, 4, 33, 38, 42 * Root2},
      {"internal at half fy,d, no raise", 1, 0, 2, 235, 210000, 235, -117.5, -117.5, 1, 1, 1, 1, 4, 33, 38, 42},
      {"tube wall", 1, 1, -1, 235, 210000, 235, -235, -235, 1, 1, 1, 1, 1, 50, 70, 90},
      {"outstand, free edge", 1, 1, 0, 235, 210000, 235, -235, -235, 1, 1, 1, 1, 0.43, 9, 10, 13.770621},
      {"outstand, ends swapped", 1, 1, 0, 235, 210000, 235, -100, -235, 1, 1, 1, 0.425532, 0.755031, 9, 10, 18.247424},
      {"in tension", 1, 1, 2, 235, 210000, 235, 100, 50, 1, 1, 0, -1000, 0, 0, 0, 0},
      {"fire, internal", 1, 5, 2, 235, 210000, 235, -235, -235, 0.85, 0.85, 1, 1, 4, 28.05, 32.3, 35.7},
      {"fire, tube", 1, 5, -1, 235, 210000, 235, -235, -235, 0.85, 0.85, 1, 1, 1, 36.125, 50.575, 65.025},
      {"aluminium A", 2, 1, 2, 200, 70000, 200, -100, -100, 1, e, 1, 1, 4, 11 * e, 16 * e, 22 * e},
      {"aluminium A welded", 2, 0x2001, 2, 200, 70000, 200, -100, -100, 1, e, 1, 1, 4, 9 * e, 13 * e, 18 * e},
      {"aluminium B", 2, 0x1001, 2, 200, 70000, 200, -100, -100, 1, e, 1, 1, 4, 13 * e, 16.5 * e, 18 * e},
      {"DIN 18800", 0, 0, 2, 240, 210000, 240, -240, -240, 1, 1, 1, 1, 4, 32, 37, 37.828560},
  };
  for (const PlateCase& c : cases) {
    const CTPartRequest rq = {c.code, c.mode, c.kind, c.fy, c.E, c.fy_d, c.start, c.end, c.eps_factor};
    CTPartLimits l;
    ASSERT_EQ(Check_CT_Part_NCHW(&rq, &l), 1) << c.what;
    EXPECT_NEAR(l.eps_class3, c.eps3, 1e-6) << c.what;
    EXPECT_NEAR(l.alpha, c.alpha, 1e-6) << c.what;
    EXPECT_NEAR(l.psi, c.psi, 1e-6) << c.what;
    EXPECT_NEAR(l.k_sigma, c.k_sigma, 1e-6) << c.what;
    EXPECT_NEAR(l.limit[0], c.c1, 1e-5) << c.what;
    EXPECT_NEAR(l.limit[1], c.c2, 1e-5) << c.what;
    EXPECT_NEAR(l.limit[2], c.c3, 1e-5) << c.what;
  }
}

// A part in tension at both ends that the plastic distribution of the
// section's forces compresses (tension with bending) takes the class 1
// and 2 limits of its plastic α and no class-3 limit, which the elastic
// stresses would give: S235, ends at +100 and +50 N/mm².
//   internal, α 0.8: 396/(13·0.8 − 1) = 396/9.4 = 42.127660, 456/9.4 =
//     48.510638; α 0.4: 36/0.4 = 90, 41.5/0.4 = 103.75;
//   outstand, the start more compressed (its free edge, kind 0), α 0.6:
//     9/0.6 = 15, 10/0.6 = 16.666667; the supported edge more compressed,
//     α 0.6: 9/(0.6·0.6^0.5) = 19.364917, 10/0.464758 = 21.516574;
//   tube: 50, 70;
//   α of the plastic distribution below 0.01, or not known: no limits;
//   aluminium (EN 1999) reads no plastic α: no limits.
TEST(WidthThicknessPlate, APartInTensionCompressedOnlyPlasticallyTakesTheClass1And2LimitsOfItsPlasticAlpha) {
  const struct {
    const char* what;
    int code, kind;
    double alpha_plastic;
    int start_more;
    double alpha, c1, c2;
  } cases[] = {
      {"internal, α 0.8", 1, CT_KIND_INTERNAL, 0.8, 1, 0.8, 42.127660, 48.510638},
      {"internal, α 0.4", 1, CT_KIND_INTERNAL, 0.4, 1, 0.4, 90, 103.75},
      {"outstand, free edge", 1, CT_KIND_OUTSTAND_FREE, 0.6, 1, 0.6, 15, 16.666667},
      {"outstand, supported edge", 1, CT_KIND_OUTSTAND_FREE, 0.6, 0, 0.6, 19.364917, 21.516574},
      {"tube", 1, CT_KIND_TUBE, 0.3, 1, 0.3, 50, 70},
      {"plastic α 0.005", 1, CT_KIND_INTERNAL, 0.005, 1, 0, 0, 0},
      {"plastic α unknown", 1, CT_KIND_INTERNAL, -1, 1, 0, 0, 0},
      {"aluminium", 2, CT_KIND_INTERNAL, 0.8, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CTPartRequest rq = {c.code, 1, c.kind, 235, c.code == 2 ? 70000.0 : 210000.0, 235, 100, 50, 1};
    rq.alpha_plastic = c.alpha_plastic;
    rq.plastic_start_more = c.start_more;
    CTPartLimits l;
    ASSERT_EQ(Check_CT_Part_NCHW(&rq, &l), 1) << c.what;
    EXPECT_NEAR(l.alpha, c.alpha, 1e-9) << c.what;
    EXPECT_EQ(l.psi, -1000.0) << c.what;
    EXPECT_NEAR(l.limit[0], c.c1, 1e-6) << c.what;
    EXPECT_NEAR(l.limit[1], c.c2, 1e-6) << c.what;
    EXPECT_EQ(l.limit[2], 0.0) << c.what;
  }
}

// No plate: the initial values (ε, ε', α, ψ 1, no limits); a null request
// still initialises the record.  E below the reference modulus lowers ε by
// √(E/210000): 200000 gives 0.975900 and 33ε = 32.2047.
TEST(WidthThicknessPlate, NoPlateAndNullRequestLeaveTheInitialValues) {
  CTPartLimits l;
  l.limit[0] = 7;
  EXPECT_EQ(Check_CT_Part_NCHW(nullptr, &l), 0);
  EXPECT_EQ(l.limit[0], 0.0);
  EXPECT_EQ(l.eps, 1.0);
  const CTPartRequest none = {1, 1, CT_KIND_NONE, 235, 210000, 235, -235, -235, 1};
  EXPECT_EQ(Check_CT_Part_NCHW(&none, &l), 1);
  EXPECT_EQ(l.psi, 1.0);
  EXPECT_EQ(l.limit[2], 0.0);
  const CTPartRequest soft = {1, 1, CT_KIND_INTERNAL, 235, 200000, 235, -235, -235, 1};
  Check_CT_Part_NCHW(&soft, &l);
  EXPECT_NEAR(l.eps, 0.975900, 1e-6);
  EXPECT_NEAR(l.limit[0], 32.2047, 1e-4);
}

// The older check takes γM in place of E and forms fy,d itself: γM 1.1
// gives fy,d = 213.636, so at -117.5 ε' = √(213.636/117.5) = 1.348400 and
// the class-3 limit 42ε' = 56.633; its ε ignores the modulus.
TEST(WidthThicknessPlate, TheOlderCheckFormsTheDesignStrengthFromGamma) {
  const CTPartRequest rq = {1, 1, CT_KIND_INTERNAL, 235, 1.1, 0, -117.5, -117.5, 1};
  CTPartLimits l;
  ASSERT_EQ(Check_CT_Part(&rq, &l), 1);
  EXPECT_NEAR(l.eps, 1.0, 1e-12);
  EXPECT_NEAR(l.limit[2], 56.632788, 1e-5);
  EXPECT_NEAR(l.limit[0], 33.0, 1e-9);
}

class WidthThicknessTable : public ::testing::Test {
 protected:
  void SetUp() override { Forget_Prepared_Section(); }
  void TearDown() override { Forget_Prepared_Section(); }
  // A plate element of the table with its end stresses in kN/cm².
  static void Line(int row, int kind, double ratio, double start, double end) {
    SectionStressPoints& t = Section_Stress_Points;
    t.ct_kind[row] = kind;
    t.ct_ratio[row] = ratio;
    t.end_points[row][0] = 2 * row;
    t.end_points[row][1] = 2 * row + 1;
    t.sigma[2 * row] = start;
    t.sigma[2 * row + 1] = end;
    if (t.line_rows <= row) t.line_rows = row + 1;
    if (t.point_count <= 2 * row + 1) t.point_count = 2 * row + 2;
  }
};

// Four elements, S235, fy,d 235, mode 1:
//   row 0 outstand c/t 8 at -235: limits 9, 10, 13.771 → 0.888889, 0.8, 0.580947
//   row 1 internal c/t 30, -235 to +235: 72, 83, 123.529 → 0.416667, 0.361446, 0.242857
//   row 2 internal c/t 40 at -117.5: 33, 38, 42√2 → 1.212121, 1.052632, 0.673435 (ε' √2)
//   row 3 no plate; row 4 a tube wall in tension: no limits
// Overall: 1.212121 and 1.052632 with ε 1; class 3 0.673435 with ε' √2.
// Class 4: row 2 measured with ε is 40/42 < 1: no indicator.
TEST_F(WidthThicknessTable, TheLargestUtilisationsPerKindAndClassWithTheirEps) {
  Line(0, 0, 8, -23.5, -23.5);
  Line(1, 2, 30, -23.5, 23.5);
  Line(2, 2, 40, -11.75, -11.75);
  Line(3, -2, 50, -23.5, -23.5);
  Line(4, -1, 80, 10, 10);
  const CTRatioRequest rq = {1, 1, 235, 210000, 235, 1, nullptr};
  CTRatioResult r;
  ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &r), 1);
  const double outstand[3] = {0.888889, 0.8, 0.580947};
  const double internal[3] = {1.212121, 1.052632, 0.673435};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(r.outstand[k], outstand[k], 1e-6) << k;
    EXPECT_NEAR(r.internal[k], internal[k], 1e-6) << k;
    EXPECT_NEAR(r.overall[k], internal[k], 1e-6) << k;
  }
  EXPECT_NEAR(r.eps_governing[0], 1.0, 1e-9);
  EXPECT_NEAR(r.eps_governing[1], 1.0, 1e-9);
  EXPECT_NEAR(r.eps_governing[2], Root2, 1e-9);
  EXPECT_EQ(r.class4, 0.0);
  EXPECT_EQ(r.unused[0] + r.unused[1], 0.0);

  // The older check gives the same first nine values and leaves the ε.
  const CTRatioRequestSteel old = {1, 1, 235, 1.0, 1.0, nullptr};
  CTRatioResult o;
  ASSERT_EQ(Check_CT_Ratios(&old, &o), 1);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(o.overall[k], internal[k], 1e-6) << k;
  EXPECT_EQ(o.eps_governing[2], 0.0);
}

// c/t 70 at -117.5: the class-3 utilisation against 42√2 is 70/59.397 =
// 1.178511; measured with the unraised ε it is 70/42 > 1: class 4 only by
// the stress level, the indicator its square 1.388889.
TEST_F(WidthThicknessTable, APartBeyondTheUnraisedClass3LimitSetsTheClass4Indicator) {
  Line(0, 2, 70, -11.75, -11.75);
  const CTRatioRequest rq = {1, 1, 235, 210000, 235, 1, nullptr};
  CTRatioResult r;
  Check_CT_Ratios_NCHW(&rq, &r);
  EXPECT_NEAR(r.internal[2], 1.178511, 1e-6);
  EXPECT_NEAR(r.class4, 1.388889, 1e-6);
  const CTRatioRequest no_raise = {1, 0, 235, 210000, 235, 1, nullptr};
  Check_CT_Ratios_NCHW(&no_raise, &r);
  EXPECT_EQ(r.class4, 0.0);
  EXPECT_NEAR(r.internal[2], 70.0 / 42, 1e-6);
}

TEST_F(WidthThicknessTable, NullArgumentsAreRefused) {
  CTRatioResult r;
  r.overall[0] = 5;
  EXPECT_EQ(Check_CT_Ratios_NCHW(nullptr, &r), 0);
  EXPECT_EQ(r.overall[0], 0.0);
  const CTRatioRequest rq = {1, 1, 235, 210000, 235, 1, nullptr};
  EXPECT_EQ(Check_CT_Ratios_NCHW(&rq, nullptr), 0);
  EXPECT_EQ(Check_CT_Ratios(nullptr, nullptr), 0);
}

// The check driver's step on the same table.  EN 1993, fy 235, fy,d 235:
//   demand 0 (class 3): internal 0.673435, outstand 0.580947, ε' √2
//   demand 2 (class 1): internal 1.212121, outstand 0.888889, ε 1
//   fire (ε × 0.85), class 1: 1.212121/0.85 = 1.426025, 0.888889/0.85 = 1.045752
// DIN 18800, fy 240 (ε 1), demand 1 (class 2): internal 40/37 = 1.081081,
//   outstand 8/11 = 0.727273 (table 15)
// EN 1999, f0 200 (ε 1.118034), class 3, internal c/t 40 at -117.5 (η 1):
//   welded (no catalogue profile) 40/(18ε) = 1.987616, rolled 40/(22ε) = 1.626231;
//   class B rolled 40/(18ε) = 1.987616
TEST_F(WidthThicknessTable, TheCheckStepTakesTheClassOfThePlasticDemand) {
  Line(0, 0, 8, -23.5, -23.5);
  Line(1, 2, 30, -23.5, 23.5);
  Line(2, 2, 40, -11.75, -11.75);
  SectionCheckNorm norm = {CHECK_CODE_EN1993, 0};
  SectionCheckResult result;
  Init_Section_Check_Result(&result);
  SectionCheckRun run;
  Init_Section_Check_Run(&run);
  run.norm = &norm;
  run.code = CHECK_CODE_EN1993;
  run.notation = Select_Check_Notation(&norm);
  run.indent = "   ";
  run.result = &result;
  run.fy = 235, run.E = 210000, run.fy_d = 235;
  run.methods = CHECK_METHOD_CT;
  MemFile out;
  Run_CT_Check_Step(&run, out.get());
  EXPECT_EQ(out.Text(), "   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, \xBE = 1.414):  c/t\xCE\\o-o\xCEr = "
                        "0.673,  c/t\xCE\\--o\xCEr = 0.581\n");
  EXPECT_NEAR(run.out[CHECK_OUT_CT_INTERNAL], 0.673435, 1e-6);
  EXPECT_NEAR(run.out[CHECK_OUT_CT_OUTSTAND], 0.580947, 1e-6);
  EXPECT_EQ(run.result_word, CHECK_RESULT_CT);
  EXPECT_EQ(result.class_word, 2);
  EXPECT_NEAR(result.u_ct, 0.673435, 1e-6);

  run.demand = CHECK_DEMAND_FULL;
  Run_CT_Check_Step(&run, nullptr);
  EXPECT_NEAR(run.out[CHECK_OUT_CT_INTERNAL], 1.212121, 1e-6);
  EXPECT_NEAR(run.out[CHECK_OUT_CT_OUTSTAND], 0.888889, 1e-6);
  EXPECT_EQ(result.class_word, 0);
  run.methods |= CHECK_METHOD_FIRE;
  run.eps_factor = 0.85;
  Run_CT_Check_Step(&run, nullptr);
  EXPECT_NEAR(run.out[CHECK_OUT_CT_INTERNAL], 1.426025, 1e-6);
  EXPECT_NEAR(run.out[CHECK_OUT_CT_OUTSTAND], 1.045752, 1e-6);

  norm = {CHECK_CODE_DIN18800, 0};
  run.code = CHECK_CODE_DIN18800;
  run.notation = Select_Check_Notation(&norm);
  run.methods = CHECK_METHOD_CT;
  run.fy = run.fy_d = 240;
  run.demand = CHECK_DEMAND_PLASTIC;
  MemFile din;
  Run_CT_Check_Step(&run, din.get());
  EXPECT_EQ(din.Text(), "   Ausnutzung b/t (DIN 18800, Tab. 15, \xBE = 1.000):  b/t\xCE\\o-o\xCEr = "
                        "1.081,  b/t\xCE\\--o\xCEr = 0.727\n");
  EXPECT_EQ(result.class_word, 1);

  // Aluminium: an alloy of each buckling class from the catalogue.
  int class_a = -1, class_b = -1;
  for (int id = 0; id <= 96; ++id) {
    if (Is_Alu_Buckling_Class_B(id) && class_b < 0) class_b = id;
    if (!Is_Alu_Buckling_Class_B(id) && class_a < 0) class_a = id;
  }
  ASSERT_GE(class_a, 0);
  ASSERT_GE(class_b, 0);
  Forget_Prepared_Section();
  Line(0, 2, 40, -11.75, -11.75);
  norm = {CHECK_CODE_EN1999, 0};
  run.code = CHECK_CODE_EN1999;
  run.fy = run.fy_d = 200, run.E = 70000;
  run.demand = CHECK_DEMAND_ELASTIC;
  const struct {
    int alloy, catalogue;
    double u;
  } alu[] = {{class_a, 0, 1.987616}, {class_a, 1, 1.626231}, {class_b, 1, 1.987616}};
  for (const auto& c : alu) {
    run.grade_id = c.alloy;
    run.catalogue_number = c.catalogue;
    Run_CT_Check_Step(&run, nullptr);
    EXPECT_NEAR(run.out[CHECK_OUT_CT_INTERNAL], c.u, 1e-6) << c.alloy << " " << c.catalogue;
  }
}

// Under EN 1993 the classes 1 and 2 take α from the plastic distribution of
// the forces the table's stresses were evaluated for.  IPE 140 (h 14,
// b 7.3, t_w 0.47, t_f 0.69, r 0.7 cm), S235, N -100 kN, My 1000 kNcm: the
// axis leaves the centroid by e = 100/(2·0.47·23.5) = 4.527 cm, inside the
// web's width c = 14 - 2·0.69 - 2·0.7 = 11.22 cm:
//   α = 0.5·(1 + 100/(23.5·11.22·0.47)) = 0.903470, c/t = 23.872340
//   class 1 396/(13α - 1) = 36.853966, U 0.647755; class 2 42.437900, U 0.562524
// (the elastic web ends, σ = -6.086 ∓ 12.297 kN/cm², give α 0.747 and
// U 0.526 for class 1).  Without evaluated forces the elastic α stays.
class WidthThicknessSection : public SectionStressModel {};

TEST_F(WidthThicknessSection, Classes1And2OfEN1993TakeAlphaOfThePlasticDistribution) {
  const int code = Get_Profile_Table_Values("IPE140", nullptr, nullptr);
  ASSERT_GE(code, 1);
  const SectionCheckRecords r = Rolled("IPE140", code);
  ASSERT_EQ(Prepare(r, 1), 0);
  Calc_Section_Point_Stresses(-100, 0, 0, 0, 1000, 0, 0, 0);
  const CTRatioRequest rq = {1, 1, 235, 210000, 235, 1, nullptr};
  CTRatioResult plastic;
  ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &plastic), 1);
  EXPECT_NEAR(plastic.internal[0], 0.647755, 1e-5);
  EXPECT_NEAR(plastic.internal[1], 0.562524, 1e-5);
  // The older check finds the same from fy/γM.
  const CTRatioRequestSteel old = {1, 1, 235, 1.0, 1.0, nullptr};
  CTRatioResult o;
  ASSERT_EQ(Check_CT_Ratios(&old, &o), 1);
  EXPECT_NEAR(o.internal[0], 0.647755, 1e-5);

  Section_Stress_Points.forces_given = 0;
  CTRatioResult elastic;
  ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &elastic), 1);
  EXPECT_NEAR(elastic.internal[0], 0.526, 0.002);
  EXPECT_NEAR(elastic.internal[2], plastic.internal[2], 1e-12);  // class 3 by ψ in both
}

// A flange that the plastic distribution compresses only in a layer at its
// outer face, thinner than half the flange, takes the class 1 and 2 limits
// of a compressed outstand all the same.  HE 300 A of S355 (ε = 0.813616,
// f 35.5 kN/cm²), its lines the flanges' halves 15 × 1.4 cm at z = ±13.8
// and the web 27.6 × 0.85 cm between their mid-planes: A = 84 + 23.46 =
// 107.46 cm²; c/t = 11.875/1.4 = 8.482143.  Under a tension N with M_y
// 16 543 kNcm the compressed area (107.46 − N/35.5)/2 begins in the flange
// the moment compresses, 30 cm² per cm of depth down to its mid-plane 0.7
// cm in:
//   N 2100 kN: 24.152 cm², beyond the 21 of the flange's outer half: its
//     mid-plane compressed;
//   N 2500 kN: 18.519 cm², 0.617 cm deep: its mid-plane in tension, its
//     outer face compressed over its width.
// Both: α = 1 at the free edge, class 1 9ε = 7.322546, U = 1.158359; class 2
// 10ε = 8.136165, U = 1.042523.  No part is compressed elastically (σ_N >
// σ_M): no class-3 utilisation; the web in tension.
TEST_F(WidthThicknessSection, AFlangeCompressedOnlyAtItsOuterFaceTakesTheLimitsOfItsPlasticDistribution) {
  const int code = Get_Profile_Table_Values("HE300A", nullptr, nullptr);
  ASSERT_GE(code, 1);
  const SectionCheckRecords r = Rolled("HE300A", code);
  ASSERT_EQ(Prepare(r, 1), 0);
  for (const double N : {2100.0, 2500.0}) {
    SCOPED_TRACE(N);
    Calc_Section_Point_Stresses(N, 0, 0, 0, 16543, 0, 0, 0);
    const CTRatioRequest rq = {1, 1, 355, 210000, 355, 1, nullptr};
    CTRatioResult u;
    ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &u), 1);
    EXPECT_NEAR(u.outstand[0], 1.158359, 1e-6);
    EXPECT_NEAR(u.outstand[1], 1.042523, 1e-6);
    EXPECT_EQ(u.outstand[2], 0.0);
    EXPECT_EQ(u.internal[0], 0.0);
    EXPECT_EQ(u.internal[1], 0.0);
  }
}

// A web bent only through its thickness is no compressed part: HE 300 A of
// S355 (ε = 0.813616, f 35.5 kN/cm²) under M_z 5000 kNcm: alone the axis
// runs along the web's mid-plane; under a tension of 300 kN it lies in
// the web's thickness on the compressed side, (107.46 − 8.451)/2 = 49.505
// cm² compressed, 42 of them in the two flange halves, 7.505 in the web's
// 27.6 cm: 0.272 of its 0.85 cm, the mid-plane in tension.  Either way the
// web has no class 1 or 2 ratio; the compressed flange halves, wholly
// compressed, α = 1: c/t = 8.482143 against 9ε = 7.322546, U = 1.158359,
// and 10ε, U = 1.042523.  Under a compression of 300 kN the web's mid-plane
// is compressed along its depth: α = 1, c/t = 208/8.5 = 24.470588 against
// 33ε = 26.849339, U = 0.911404, and 38ε = 30.917417, U = 0.791482.
TEST_F(WidthThicknessSection, AWebBentOnlyThroughItsThicknessIsNoCompressedPart) {
  const int code = Get_Profile_Table_Values("HE300A", nullptr, nullptr);
  ASSERT_GE(code, 1);
  const SectionCheckRecords r = Rolled("HE300A", code);
  ASSERT_EQ(Prepare(r, 1), 0);
  const struct {
    double N, web1, web2;  // N tension positive, kN
  } cases[] = {{0, 0, 0}, {300, 0, 0}, {-300, 0.911404, 0.791482}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    Calc_Section_Point_Stresses(c.N, 0, 0, 0, 0, 5000, 0, 0);
    const CTRatioRequest rq = {1, 1, 355, 210000, 355, 1, nullptr};
    CTRatioResult u;
    ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &u), 1);
    EXPECT_NEAR(u.internal[0], c.web1, 1e-6);
    EXPECT_NEAR(u.internal[1], c.web2, 1e-6);
    EXPECT_NEAR(u.outstand[0], 1.158359, 1e-6);
    EXPECT_NEAR(u.outstand[1], 1.042523, 1e-6);
  }
}

// The plastic distribution of a section bent about both axes carries the
// moments in their ratio.  The rectangular hollow section 27.035 × 17.2723
// × 0.5 cm of S355 (f 35.5 kN/cm², ε = 0.813616) as the table's lines: the
// walls' mid-lines at y = ±8.38615 and z = ±13.2675 cm, strips 0.5 thick
// (A = 16.7723 + 26.535 = 43.307 cm²); the webs' c/t = 50.07, their parts
// of c = 25.035 centred on their 26.535 cm lines.  N = 768.70 kN of
// tension, M_y = 1777 and M_z = 4182 kNcm: (43.307 − 21.654)/2 = 10.827
// cm² compressed at the corner (−y, +z) both moments compress, where
// 0.998052·y − 0.062388·z < −7.926088.  The web y = −8.38615 has its outer
// face crossed at z = −11.1117, its inner face at −3.1130, its mid-line at
// −7.1124: its wedge 0.5·7.9987/2 = 1.99968 cm², centred at (−8.46948,
// −5.7792), its full thickness on to 13.2675, 8.19025 at (−8.38615,
// 5.07725), and the flange's strip from −8.38615 to −7.11222, 0.63697 at
// (−7.74919, 13.2675): 10.8269 cm², ∫y dA = −90.5568, ∫z dA = 38.4785, the
// blocks' moments 2f times these in the ratio 90.5568/38.4785 = 2.35344 =
// 4182/1777.  The web's part compressed at its mid-line from −7.1124 to
// its end at 12.5175: α = 19.6299/25.035 = 0.784096; 13α − 1 = 9.193248,
// class 1 up to 396ε/9.193248 = 35.0465, class 2 40.3567: U = 50.07/35.0465
// = 1.428668 and 50.07/40.3567 = 1.240686.  Laid across the moment the
// axis gave the web α = 0.577 (0.601 at its outer face) and class 2.
TEST_F(WidthThicknessSection, ABiaxialPlasticDistributionCarriesTheMomentsInTheirRatio) {
  const SectionCheckRecords r = Shape(CHECK_SHAPE_RHS, {27.035f, 17.2723f, 0.5f, 0.5f});
  ASSERT_EQ(Prepare(r, 1), 0);
  Calc_Section_Point_Stresses(768.70, 0, 0, 0, 1777, 4182, 0, 0);
  const CTRatioRequest rq = {1, 1, 355, 210000, 355, 1, nullptr};
  CTRatioResult u;
  ASSERT_EQ(Check_CT_Ratios_NCHW(&rq, &u), 1);
  EXPECT_NEAR(u.internal[0], 1.428668, 1e-5);
  EXPECT_NEAR(u.internal[1], 1.240686, 1e-5);
}

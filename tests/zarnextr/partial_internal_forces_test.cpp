// The partial-internal-forces method: its plates prepared from catalogue
// and parametric sections, the part checks of one evaluation, the load-
// factor search and the account.  kN, kNcm, kN/cm².
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stress_model_fixture.h"
#include "testutil.h"
#include "zarnextr/tsv.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace partial_internal_forces_test {

namespace {

const double Material[2] = {23.5, 23.5};

// Forces of the driver's block: N, Vy, Vz, T, My, Mz, Tw, B.
struct Forces {
  double f[8];
};
Forces My_Only(double My) { return Forces{{0, 0, 0, 0, My, 0, 0, 0}}; }

// IPE 140 as three plates about the web centre: flanges 7.3 × 0.69 at
// z = ∓(14 - 0.69)/2 = ∓6.655, web 13.31 × 0.47.
TSVSection IPE_140_Plates() {
  TSVSection s = {};
  s.idealisation = TSV_THREE_PLATES;
  s.top = {0, -6.655, 7.3, 0.69};
  s.bottom = {0, 6.655, 7.3, 0.69};
  s.web = {0, 0, 13.31, 0.47};
  return s;
}

}  // namespace

class PartialInternalForces : public SectionStressModel {};

// IPE 140, S235: flanges N_pl = 7.3·0.69·23.5 = 118.3695, web 13.31·0.47·23.5
// = 147.00895; M_pl = 23.5 (7.3·0.69·13.31 + 0.47·13.31²/4) = 2064.670 kNcm.
// My 1000 kNcm: U_My = 0.484339, no shear or flange bending, and the load
// factor gives U_pl = 1/λ with U(λ) in [0.995, 1]: U in [0.484339, 0.486773].
TEST_F(PartialInternalForces, ARolledIIsCheckedAsThreePlatesUpToItsPlasticMoment) {
  const int code = Get_Profile_Table_Values("IPE140", nullptr, nullptr);
  ASSERT_GE(code, 1);
  SectionCheckRecords r = Rolled("IPE140", code);
  ASSERT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  EXPECT_EQ(r.data.method_word, 0x1000013);
  const float* b = r.data.method_block;
  EXPECT_NEAR(b[TSV_BLOCK_WEB_HEIGHT], 13.31, 1e-5);
  EXPECT_NEAR(b[TSV_BLOCK_WEB_T], 0.47, 1e-6);
  EXPECT_NEAR(b[TSV_BLOCK_TOP_Z], -6.655, 1e-5);
  EXPECT_NEAR(b[TSV_BLOCK_BOTTOM_Z], 6.655, 1e-5);
  EXPECT_NEAR(b[TSV_BLOCK_TOP_WIDTH], 7.3, 1e-6);
  EXPECT_NEAR(b[TSV_BLOCK_BOTTOM_T], 0.69, 1e-6);
  // The shape factor is M_pl over the elastic moment fy·W_el of the model.
  const double W_el = std::fabs(DWQB_Model.results.value[DWQB_R_W1_MAX]);
  EXPECT_NEAR(b[TSV_BLOCK_SHAPE_FACTOR_ETA] * 23.5 * W_el, 2064.670, 2064.670 * 0.005);

  TSVResult t;
  ASSERT_NE(Run_TSV(My_Only(1000).f, Material, &r.shape, &r.data, &r.name, &t), 0);
  EXPECT_EQ(t.status, 0x170001F);
  EXPECT_NEAR(t.M_y_s_max, 2064.670, 1e-3);
  EXPECT_NEAR(t.M_y_s_min, -2064.670, 1e-3);
  EXPECT_NEAR(t.U_My, 0.484339, 1e-6);
  EXPECT_EQ(t.V_o, 0.0);
  EXPECT_EQ(t.V_u, 0.0);
  EXPECT_GE(t.U, 0.484339 - 1e-6);
  EXPECT_LE(t.U, 0.486773);
  EXPECT_NEAR(t.N_o_max, 118.3695, 1e-4);
  EXPECT_NEAR(t.N_s_max, 147.00895, 1e-4);
}

// T 20 × 15 × 1 × 1.5 (kind 2): flange 22.5 cm² at z -9.25, web 18.5 × 1 at
// 0.75.  Under My alone the web at its full force balances the flange:
// M = 10 cm · 18.5 · 23.5 = 4347.5 kNcm, below the T's true plastic moment
// 4411.7 (the flange's own thickness is left out).  My 1000: U_My = 0.230017.
TEST_F(PartialInternalForces, ATIsCheckedAsFlangeAndWeb) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_T, {20, 15, 1, 1.5f});
  ASSERT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  EXPECT_EQ(r.data.method_word & 0xF, TSV_TWO_PLATES);
  EXPECT_NEAR(r.data.method_block[TSV_BLOCK_Z0], 0.75, 1e-6);
  TSVResult t;
  ASSERT_NE(Run_TSV(My_Only(1000).f, Material, &r.shape, &r.data, &r.name, &t), 0);
  EXPECT_EQ(t.status, 0x150001F);
  EXPECT_NEAR(t.M_y_s_max, 4347.5, 1e-6);
  EXPECT_NEAR(t.U_My, 0.230017, 1e-6);
}

// CHS 88.9 × 5 as a circular tube: r_o 4.445, r_i 3.945,
// N_pl = π·23.5·4.195 = 309.706, M_pl = 4/3·23.5·26.42752 = 828.086.
// N -100, M 3 kNm: U_N = 0.322887, m = 0.362281,
// U_My = 0.322887 + (2/π) asin 0.362281 = 0.558891.  The load factor with
// λ U_N + (2/π) asin(λ m) = 1 is 1.746422: U_pl = 0.572599, and the search
// stops in [0.995, 1]: U within [0.572599, 0.575477].
TEST_F(PartialInternalForces, ATubeTakesTheExactInteractionAndItsLoadFactor) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_CHS, {8.89f, 0, 0.5f});
  ASSERT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  EXPECT_EQ(r.data.method_word & 0xF, TSV_CIRCULAR_TUBE);
  const double f[8] = {-100, 0, 0, 0, 300, 0, 0, 0};
  TSVResult t;
  ASSERT_NE(Run_TSV(f, Material, &r.shape, &r.data, &r.name, &t), 0);
  EXPECT_EQ(t.status, 0x1C0001F);
  EXPECT_NEAR(t.N_max, 309.706, 1e-3);
  EXPECT_NEAR(t.U_N, 0.322887, 1e-6);
  EXPECT_NEAR(t.U_My, 0.558891, 1e-6);
  EXPECT_GE(t.U, 0.572599 - 1e-6);
  EXPECT_LE(t.U, 0.575477);

  // The same tube from the section database: diameter and wall thickness
  // are its first and third values.
  Enable_Installed_Manager();
  r = Rolled("R 88.9 x 5.0(w)", PROFILE_TABLE_MANAGER_CODE);
  ASSERT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_PREPARED);
  EXPECT_NEAR(r.data.method_block[TSV_BLOCK_WEB_HEIGHT], 8.89, 1e-5);
  EXPECT_NEAR(r.data.method_block[TSV_BLOCK_WEB_T], 0.5, 1e-6);
  ASSERT_NE(Run_TSV(f, Material, &r.shape, &r.data, &r.name, &t), 0);
  EXPECT_NEAR(t.U_My, 0.558891, 1e-5);
}

// Sections the method does not take: imported, a box without the variants,
// and a turned catalogue I, whose model lies turned while the plates would
// stand upright.
TEST_F(PartialInternalForces, SectionsOutsideTheIdealisationsAreNotPrepared) {
  SectionCheckRecords r = Shape(CHECK_SHAPE_IMPORTED, {});
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_NOT_APPLICABLE);
  EXPECT_EQ(r.data.method_word, 0);
  r = Shape(CHECK_SHAPE_BOX, {1, 1, 1, 1, 10, 1, 1, 20});
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_NOT_APPLICABLE);
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, TSV_OPTION_TURNED_VARIANTS),
            TSV_PREPARED);
  const int code = Get_Profile_Table_Values("IPE140", nullptr, nullptr);
  r = Rolled("IPE140", code, true);
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_NOT_APPLICABLE);
  EXPECT_EQ(Test_TSV_Applicable(&r.shape, 0, &r.name, 0), 0);
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, TSV_OPTION_TURNED_VARIANTS),
            TSV_PREPARED);
  EXPECT_EQ(r.data.method_word & 0xF, TSV_TWO_PLATES);
  EXPECT_EQ(Test_TSV_Applicable_Kind(&r.shape, 0, &r.name), 1);
  r = Rolled("IPE140", code + 1);  // the table does not confirm the number
  EXPECT_EQ(Init_TSV_Method(1, &r.shape, &r.data, &r.name, 0), TSV_NOT_APPLICABLE);
  EXPECT_EQ(Init_TSV_Method(1, nullptr, &r.data, &r.name, 0), TSV_NOT_APPLICABLE);
}

// A rectangle 10 × 1, fy,d 23.5 (N_pl 235): N 47 (U_N 0.2), My 100 about
// the long side, Mz 10: x1 = 200/2350, U1 = √(0.04 + x1²) + x1 = 0.302461,
// x2 = 20/235, U2 = √(U1² + x2²) + x2 = 0.399313; without shear U = U2.
// The rectangle takes no load-factor search.
TEST(PartialInternalForcesEvaluation, ARectangleCombinesItsMomentsWithoutASearch) {
  TSVSection s = {};
  s.idealisation = TSV_RECTANGLE;
  s.web = {0, 0, 10, 1};
  const double f[8] = {47, 0, 0, 0, 100, 10, 0, 0};
  TSVResult t;
  int search = -1;
  ASSERT_EQ(Evaluate_TSV(f, &s, Material, &t, &search), 1);
  EXPECT_EQ(search, 0);
  EXPECT_EQ(t.status, 0x148001F);
  EXPECT_NEAR(t.U_My, 0.302461, 1e-6);
  EXPECT_NEAR(t.U_MS, 0.399313, 1e-6);
  EXPECT_NEAR(t.U, 0.399313, 1e-6);
  ASSERT_EQ(Solve_TSV_Load_Factor(f, Material, &s, &t), 1);
  EXPECT_NEAR(t.U, 0.399313, 1e-6);
}

// Utilisations of 0.005 or less and of 0.995 to 1 are kept as evaluated:
// My 10 gives 10/2064.670 = 0.004843; My 2060 gives 0.997738.  U0 above 1
// comes down to the load factor's: My 3000 is 1.453016 of M_pl.
TEST(PartialInternalForcesEvaluation, TheSearchLeavesSmallAndNearlyFullUtilisations) {
  const TSVSection s = IPE_140_Plates();
  TSVResult t;
  Solve_TSV_Load_Factor(My_Only(10).f, Material, &s, &t);
  EXPECT_NEAR(t.U, 0.004843, 1e-6);
  Solve_TSV_Load_Factor(My_Only(2060).f, Material, &s, &t);
  EXPECT_NEAR(t.U, 0.997738, 1e-6);
  Solve_TSV_Load_Factor(My_Only(3000).f, Material, &s, &t);
  EXPECT_GE(t.U, 1.453016 - 1e-6);
  EXPECT_LE(t.U, 1.453016 / 0.995);
  EXPECT_NEAR(t.U_My, 1.453016, 1e-6);
}

// Shear alone in the web: V 100 on 13.31 × 0.47 = 6.2557 cm²,
// U_τ,s = (100/6.2557)·√3/23.5 = 1.178 above 1: the evaluation ends
// without the shear bit.  A zero fy,d leaves the shear at 0 with ρ 1 and
// fails on the normal force (its limits are 0).
TEST(PartialInternalForcesEvaluation, AnExceededPlateCheckEndsTheEvaluation) {
  const TSVSection s = IPE_140_Plates();
  const double f[8] = {0, 0, 100, 0, 0, 0, 0, 0};
  TSVResult t;
  Evaluate_TSV(f, &s, Material, &t, nullptr);
  EXPECT_EQ(t.status, 0x700010);
  EXPECT_NEAR(t.U_tau_s, 100 / 6.2557 * std::sqrt(3.0) / 23.5, 1e-6);
  EXPECT_EQ(t.U_MS, -1.0);  // not computed
  const double zero[2] = {0, 0};
  Evaluate_TSV(My_Only(1000).f, &s, zero, &t, nullptr);
  EXPECT_EQ(t.status, 0x700013);
  EXPECT_EQ(t.U_tau, 0.0);
  EXPECT_EQ(t.rho_s, 1.0);
  EXPECT_EQ(t.U_N, 1000.0);
  EXPECT_EQ(Evaluate_TSV(f, &s, Material, nullptr, nullptr), 0);
  const double nan_force[8] = {0, 0, 0, 0, std::nan(""), 0, 0, 0};
  Solve_TSV_Load_Factor(nan_force, Material, &s, &t);
  EXPECT_EQ(t.status, 0);  // not evaluated: the driver falls back
  EXPECT_EQ(t.U, 0.0);
}

// Forces whose evaluation breaks off take the load factor at which the
// capacity ends, not the first factor that held: V 100 alone gives U_τ,s
// = 15.98542·1.732051/23.5 = 1.178194, the evaluation at λ = 1 breaks off,
// the one at λ = 0.5 holds with 0.589 (which gave U = 1/0.5 = 2.000).  The
// shear grows with λ, so U_τ,s reaches 1 at λ = 1/1.178194: U lies within
// [1.178194, 1.178194/0.995], the band of the search's target.
TEST(PartialInternalForcesEvaluation, ABrokenOffEvaluationTakesTheLoadFactorWhereTheCapacityEnds) {
  const TSVSection s = IPE_140_Plates();
  const double f[8] = {0, 0, 100, 0, 0, 0, 0, 0};
  TSVResult t;
  ASSERT_EQ(Solve_TSV_Load_Factor(f, Material, &s, &t), 1);
  const double U_tau = 100 / 6.2557 * std::sqrt(3.0) / 23.5;
  EXPECT_NEAR(U_tau, 1.178194, 1e-6);
  EXPECT_GE(t.U, U_tau - 1e-6);
  EXPECT_LE(t.U, U_tau / 0.995);
  EXPECT_TRUE(t.status & TSV_VALID);
  EXPECT_NEAR(t.U_tau_s, U_tau, 1e-6);  // the evaluation of the given forces stays
}

// IPE 140 under My 1000 without search: every part's line, moments in kNm.
TEST(PartialInternalForcesEvaluation, TheAccountListsThePlatesAndTheirLimits) {
  const TSVSection s = IPE_140_Plates();
  TSVResult t;
  Evaluate_TSV(My_Only(1000).f, &s, Material, &t, nullptr);
  MemFile out;
  Print_TSV_Results(out.get(), 0, "   ", &t);
  const std::string e = "\xCE", tau = "\xD6", rho = "\xCB", arrow = "\x88", le = "\xF3";
  auto sub = [&](const std::string& x) { return e + "\\" + x + e + "r"; };
  const std::string gr = "Teilschnittgr\x94\xE1" "en";
  EXPECT_EQ(out.Text(),
            "   " + gr + " Gurt oben:  V" + sub("o") + " = 0.00 kN,  M" + sub("xp,o") +
                " = 0.00 kNm,  M" + sub("Sa,o") + " = 0.00 kNm\n" +
                "   " + gr + " Gurt unten:  V" + sub("u") + " = 0.00 kN,  M" + sub("xp,u") +
                " = 0.00 kNm,  M" + sub("Sa,u") + " = 0.00 kNm\n" +
                "   " + gr + " Steg:  V" + sub("s") + " = 0.00 kN,  M" + sub("xp,s") + " = 0.00 kNm\n" +
                "   " + gr + " Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M" + sub("y,s") +
                " = 10.00 kNm\n" +
                "   Ausnutzung aus Schub:  U" + sub(tau + ",o") + " = 0.000,  U" + sub(tau + ",u") +
                " = 0.000,  U" + sub(tau + ",s") + " = 0.000  " + arrow + "  U" + sub(tau) + " = 0.000\n" +
                "   Reduktionsfaktoren der Streckgrenzen:   " + rho + sub("y," + tau + ",o") +
                " = 1.000,  " + rho + sub("y," + tau + ",u") + " = 1.000,  " + rho +
                sub("y," + tau + ",s") + " = 1.000\n" +
                "   Ausnutzung aus Gurtbiegung M" + sub("Sa") + ":   U" + sub("MS,o") + " = 0.000,  U" +
                sub("MS,u") + " = 0.000  " + arrow + "  U" + sub("MS") + " = 0.000\n" +
                "   Grenznormalkr\x84" "fte Gurt oben:  -118.37 kN " + le + " N" + sub("o") + " " + le +
                " 118.37 kN\n" +
                "   Grenznormalkr\x84" "fte Gurt unten:  -118.37 kN " + le + " N" + sub("u") + " " + le +
                " 118.37 kN\n" +
                "   Grenznormalkr\x84" "fte Steg:  -147.01 kN " + le + " N" + sub("s") + " " + le +
                " 147.01 kN\n" +
                "   Ausnutzung Normalkraft:  -383.75 kN " + le + " N " + le + " 383.75 kN  " + arrow +
                "  U" + sub("N") + " = 0.000\n" +
                "   Ausnutzung y-Moment (Schwerpunkt):  -20.65 kNm " + le + " M" + sub("y,s") + " " + le +
                " 20.65 kNm  " + arrow + "  U" + sub("My") + " = 0.484\n" +
                "   Ausnutzung aus Laststeigerung der " + gr + ":  U" + sub("\xCC,pl") + " = 0.484\n");

  // The driver's account of a failed evaluation: the result, the first
  // check that failed and the fallback to the elastic checks.
  const double shear[8] = {0, 0, 100, 0, 0, 0, 0, 0};
  Evaluate_TSV(shear, &s, Material, &t, nullptr);
  MemFile failed;
  Print_TSV_Outcome(failed.get(), "", 1, &t, TSV_THREE_PLATES);
  const std::string text = failed.Text();
  const std::string tail = e + "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!" +
                           e + "r\n" + e + "bDer Nachweis wird elastisch gef\x81hrt !!!\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  MemFile none;
  Print_TSV_Outcome(none.get(), "", 0, nullptr, TSV_THREE_PLATES);
  EXPECT_EQ(none.Text(), e + "bUnbekannter Fehler" + e + "r in " +
                             "Teilschnittgr\x94\xE1" "enverfahren !!!\n" + e +
                             "bDer Nachweis wird elastisch gef\x81hrt !!!\n");
}

// A flange 4 × 1 whose centre lies 3 cm beside the web (k = 2·3/4 = 1.5,
// as in a Z section), N_pl 94 kN, M_pl 94 kNcm, bent by Mz alone; with
// x = N/N_pl and m = M/M_pl it carries |m + 3x| + x² ≤ 1:
//   m -2.8: U_MS = 2.8/(2·1.5) = 0.933333, x from 1.5 - √0.45 = 0.829180 to
//     -1.5 + √6.05 = 0.959675: 77.9429 to 90.2094 kN
//   m -3.1: beyond 2|k| = 3 no normal force fits (U_MS 1.033333); against
//     1 + k² = 3.25 it would pass and take 1.11 to 1.89 N_pl
TEST(PartialInternalForcesEvaluation, AFlangeBesideTheWebCarriesNoMoreThanItsPlasticForce) {
  TSVSection s = {};
  s.idealisation = TSV_TWO_PLATES;
  s.top = {3, -5, 4, 1};
  s.web = {0, 0, 10, 1};
  double f[8] = {0, 0, 0, 0, 0, -263.2, 0, 0};
  TSVResult t;
  Evaluate_TSV(f, &s, Material, &t, nullptr);
  EXPECT_NEAR(t.U_MS, 0.933333, 1e-6);
  EXPECT_NEAR(t.N_o_min, 77.9429, 1e-4);
  EXPECT_NEAR(t.N_o_max, 90.2094, 1e-4);
  f[5] = -291.4;
  Evaluate_TSV(f, &s, Material, &t, nullptr);
  EXPECT_NEAR(t.U_MS, 1.033333, 1e-6);
  EXPECT_EQ(t.status & TSV_COMPLETE, TSV_SHEAR_OK | TSV_EVALUATED);
}

}  // namespace partial_internal_forces_test

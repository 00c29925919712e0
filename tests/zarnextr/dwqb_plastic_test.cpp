// Plastic capacity of thin-walled sections on masks: the plastic moduli of
// an I-section worked out by hand for the default steel law, the mask of
// the plastic procedure cached for its five inputs, its groups, warping
// planes and options, and the engine state given back after every call.
#include <cmath>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_plastic.h"
#include "zarnextr/xmasque_analysis.h"

namespace {

class PlasticMask : public ThinWalled {
 protected:
  void SetUp() override {
    ThinWalled::SetUp();
    engine_flags = Get_XMasque_Engine_Flags();
  }
  void TearDown() override {
    Set_XMasque_Engine_Flags(engine_flags);
    Set_Material_Factor_Set(nullptr);
    ThinWalled::TearDown();
  }
  int engine_flags = 0;
};


int Calculate(uint32_t options) {
  DWQB_Model.options = options;
  return Calc_DWQB_Model();
}

// The plate values of the I: flanges 2·10·1·10 plus the web between the
// flange faces 0.5·19²/4 = 245.125 about y; 2·1·10²/4 + 19·0.5²/4 =
// 51.1875 about z.
//
// The default law: E 210000, f = 235/1.1, ultimate strain 150 ‰, slope
// f/150 in kN/m² per ‰, so that f_k = 1000 f is reached at 150 ‰.  It
// yields at ε_y = (f_k - 150 l)/(E - l) = 1.01631 ‰ under σ_y = E ε_y =
// 0.99901 f_k, and beyond carries σ/f_k = 0.999 + 0.001 ε/150.  At the
// limit state the extreme fibre reaches 150 ‰: with z_max = 10.5 (about y)
// or 5 (about z), σ/f_k = 0.999 + 0.001 z/z_max outside an elastic core of
// half width ε_y z_max/150 = 0.0711 (0.0339).  W = ∫(σ/f_k) z dA:
//   about y: 2·10·[0.999 (10.5² - 9.5²)/2 + 0.001 (10.5³ - 9.5³)/31.5]
//            + 2·0.5·[0.999 (9.5² - 0.0711²)/2 + 0.001 (9.5³ - 0.0711³)/31.5
//            + 0.0711³ (E 150/10.5)/(3 f_k)] = 245.0969;
//   about z: the same with 2·1 over 0.25..5 and 21 over 0.0339..0.25 =
//            51.1617.
const double kPlateY = 245.125, kPlateZ = 51.1875;
const double kHandY = 245.0969, kHandZ = 51.1617;

TEST_F(PlasticMask, PlasticModuliOfAnIAreThoseOfTheDefaultLaw) {
  Build_Test_I();
  ASSERT_EQ(Calculate(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  XMasqueLimitResult r[8];
  ASSERT_EQ(Calc_DWQB_Plastic_Moduli(r), 1);
  const double* v0 = r[0].value;
  const double* v1 = r[1].value;
  EXPECT_NEAR(v0[XMLR_MODULUS], kHandY, 0.005);
  EXPECT_NEAR(v1[XMLR_MODULUS], kHandZ, 0.005);
  EXPECT_LE(v0[XMLR_MODULUS], kPlateY);
  EXPECT_GE(v0[XMLR_MODULUS], 0.999 * kPlateY);
  EXPECT_LE(v1[XMLR_MODULUS], kPlateZ);
  EXPECT_GE(v1[XMLR_MODULUS], 0.999 * kPlateZ);
  // The engine's own start finds the same states.
  EXPECT_NEAR(r[4].value[XMLR_MODULUS], v0[XMLR_MODULUS], 0.001 * kPlateY);
  EXPECT_NEAR(r[5].value[XMLR_MODULUS], v1[XMLR_MODULUS], 0.001 * kPlateZ);
  // α = 0: the principal axes repeat the first two.
  for (int i : {2, 3, 6, 7})
    EXPECT_NEAR(r[i].value[XMLR_MODULUS], r[i - 2].value[XMLR_MODULUS], 1e-6) << i;
  // Each reference point is the centroid in m, the angles 0 and π/2; the
  // neutral axes pass through the centroid of the doubly symmetric I,
  // along the moment's axis; no moment across and no bimoment.
  EXPECT_NEAR(v0[XMLR_Y0], 0.0, 1e-12);
  EXPECT_NEAR(v0[XMLR_Z0], 0.0, 1e-12);
  EXPECT_EQ(v1[XMLR_ANGLE], M_PI / 2);
  EXPECT_NEAR(v0[XMLR_AXIS_Y], 0.0, 1e-6);
  EXPECT_NEAR(v0[XMLR_AXIS_Z], 0.0, 1e-6);
  EXPECT_NEAR(std::fabs(std::cos(v0[XMLR_AXIS_ANGLE])), 1.0, 1e-9);
  EXPECT_NEAR(v0[XMLR_MZ], 0.0, 1e-6);
  EXPECT_NEAR(v0[XMLR_WARPING], 0.0, 1e-6);
  // The engine flags and the factor set are as before.
  EXPECT_EQ(Get_XMasque_Engine_Flags(), engine_flags);
  double w[4];
  EXPECT_EQ(Get_Material_Factor_Set(w), nullptr);
}

TEST_F(PlasticMask, WithoutTheFullAnalysisNoModulusIsFound) {
  Build_Test_I();
  ASSERT_EQ(Calculate(0), DWQB_OK);
  XMasqueLimitResult r[8];
  for (XMasqueLimitResult& x : r)
    for (double& v : x.value) v = 5.0;
  EXPECT_EQ(Calc_DWQB_Plastic_Moduli(r), 0);
  for (const XMasqueLimitResult& x : r)
    for (int i = 0; i < XMLR_VALUES; ++i) EXPECT_EQ(x.value[i], i == XMLR_MODULUS ? -1.0 : 0.0);
  const double in[5] = {23.5, 21000.0, 150.0, 1.0, 0.0};
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), nullptr);
  EXPECT_EQ(Get_DWQB_PLO_XMasque(), nullptr);
}

TEST_F(PlasticMask, TheProcedureMaskIsKeptForTheSameInputsAndRebuiltForOthers) {
  Build_Test_I();
  ASSERT_EQ(Calculate(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  double in[5] = {23.5, 21000.0, 0.0, 1.0, 0.0};
  XMasque* first = Build_DWQB_PLO_XMasque(in);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Get_DWQB_PLO_XMasque(), first);
  // Five groups, one per line, with the law of f = 235 N/mm², ultimate
  // strain 0 taken as 150 and the hardening ratio 1: slope 235000/150.
  EXPECT_EQ(Count_XMasque_Groups(first), 5);
  const XMasqueGroup* web = Find_DWQB_XMasque_Group(first, 5);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->material->law.epsu, 150.0);
  EXPECT_NEAR(web->material->law.steigung, 235000.0 / 150.0, 1e-9);
  EXPECT_EQ(Find_DWQB_XMasque_Group(nullptr, 5), nullptr);
  XMasqueOptions o;
  Get_XMasque_Options(first, &o);
  EXPECT_EQ(o.flags & XMASQUE_OPT_RESIDUAL, 0);

  first->header.id = 99;  // a mark that a rebuild would not carry
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), first);  // the same five values
  in[2] = 1e-8;  // within 1e-8 of the 0 cached
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), first);
  EXPECT_EQ(first->header.id, 99);
  in[2] = 0.0;
  in[3] = 1.0 + 2e-8;  // a change: rebuilt with the new slope
  XMasque* second = Build_DWQB_PLO_XMasque(in);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->header.id, 1);
  EXPECT_EQ(Count_XMasque_Groups(second), 5);
  EXPECT_NEAR(Find_DWQB_XMasque_Group(second, 5)->material->law.steigung,
              235000.0 * (1.0 + 2e-8) / 150.0, 1e-9);
  // A positive option value sets the residual-stiffness bit with it.
  in[4] = 0.05;
  XMasque* third = Build_DWQB_PLO_XMasque(in);
  ASSERT_NE(third, nullptr);
  Get_XMasque_Options(third, &o);
  EXPECT_EQ(o.flags & XMASQUE_OPT_RESIDUAL, XMASQUE_OPT_RESIDUAL);
  EXPECT_EQ(o.value, 0.05);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), engine_flags);

  // An input that is not a number builds nothing, and stays refused.
  in[0] = NAN;
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), nullptr);
  EXPECT_EQ(Get_DWQB_PLO_XMasque(), nullptr);
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), nullptr);
}

TEST_F(PlasticMask, ABareLineGetsAGroupWithoutEdges) {
  Build_Test_Plate_With_Bare_Line();
  ASSERT_EQ(Calculate(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  const double in[5] = {23.5, 21000.0, 150.0, 1.0, 0.0};
  XMasque* mask = Build_DWQB_PLO_XMasque(in);
  ASSERT_NE(mask, nullptr);
  const XMasqueGroup* bare = Find_DWQB_XMasque_Group(mask, 2);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Count_XMasque_Face_Edges(bare), 0);
  // The plate's outline: its four corners, closed by a fifth edge back to
  // the first point, all in m.
  const XMasqueGroup* plate = Find_DWQB_XMasque_Group(mask, 1);
  ASSERT_NE(plate, nullptr);
  ASSERT_GE(Count_XMasque_Face_Edges(plate), 4);
  double area[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(mask, XMASQUE_SELECT_ALL, 0, area), 1);
  EXPECT_NEAR(area[SV_AREA], 10.0e-4, 1e-12);
}

TEST_F(PlasticMask, TheWarpingOfTheIEntersAsBalancedInitialStrainPlanes) {
  Build_Test_I();
  ASSERT_EQ(Calculate(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  const double in[5] = {23.5, 21000.0, 150.0, 1.0, 0.0};
  XMasque* mask = Build_DWQB_PLO_XMasque(in);
  ASSERT_NE(mask, nullptr);
  // About the shear centre (the centroid) the top flange warps with ω =
  // -y·10 and the bottom one with +y·10 (or both negated), the web not at
  // all.  Fitted over the half flanges' outlines, whose web ends are cut
  // differently on their two faces, the planes keep the slope 10 per cm
  // within 0.2 %: in the mask's units 10·1e-4/0.01 = 0.1 per m.
  const XMasqueGroup* g[5];
  for (int id = 1; id <= 5; ++id) {
    g[id - 1] = Find_DWQB_XMasque_Group(mask, id);
    ASSERT_NE(g[id - 1], nullptr);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g[i]->initial.flags, STRAIN_PLANE_GIVEN) << i;
    EXPECT_NEAR(std::fabs(g[i]->initial.v[SP_KY]), 0.1, 2e-4) << i;
  }
  EXPECT_NEAR(g[0]->initial.v[SP_KY], g[1]->initial.v[SP_KY], 1e-12);
  EXPECT_NEAR(g[0]->initial.v[SP_KY], -g[2]->initial.v[SP_KY], 1e-12);
  EXPECT_NEAR(g[4]->initial.v[SP_KY], 0.0, 1e-12);
  EXPECT_NEAR(g[4]->initial.v[SP_KZ], 0.0, 1e-12);
  // By the symmetry of the I the planes carry no resultant.
  for (int j = SP_EPS0; j <= SP_KZ; ++j) {
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += g[i]->initial.v[j];
    EXPECT_NEAR(sum, 0.0, 1e-12) << j;
  }
  // Scaled so that ∫M² dA over the mask is Σ∫ω² dA of the lines, the
  // warping constant 2·(10³/12)·10² = 16666.67 cm⁶ = 1.666667e-8 m⁶.
  Set_XMasque_Engine_Flags(engine_flags | XMASQUE_ENGINE_INITIAL_STRAINS);
  double sv[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(mask, XMASQUE_SELECT_ALL, 0, sv), 1);
  EXPECT_NEAR(sv[SV_INITIAL], 1.6666667e-8, 1e-14);
}

TEST_F(PlasticMask, TheEngineStateIsGivenBackAlsoWhenNothingIsFound) {
  const int flags = 0x4 | XMASQUE_ENGINE_INITIAL_STRAINS;
  const double weights[4] = {2.0, 3.0, 4.0, 5.0};
  // A limit state of an empty mask fails: value 3 stays -1.0.
  XMasque* empty = New_XMasque(7, 0);
  ASSERT_NE(empty, nullptr);
  const XMasqueOptions options = {XMASQUE_OPT_INITIAL_STRAINS | XMASQUE_OPT_RESIDUAL, 0, 0.25};
  Set_XMasque_Options(empty, &options);
  Set_XMasque_Engine_Flags(flags);
  Set_Material_Factor_Set(weights);
  XMasqueLimitResult a, b;
  Calc_DWQB_XMasque_Limit_Pair(empty, &a, &b, 1000.0, 10.0, 20.0, 0.5);
  EXPECT_EQ(a.value[XMLR_MODULUS], -1.0);
  EXPECT_EQ(b.value[XMLR_MODULUS], -1.0);
  EXPECT_EQ(a.value[XMLR_Y0], 0.1);  // the reference point in m
  EXPECT_EQ(a.value[XMLR_Z0], 0.2);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), flags);
  double w[4];
  EXPECT_NE(Get_Material_Factor_Set(w), nullptr);
  EXPECT_EQ(w[3], 5.0);
  XMasqueOptions o;
  Get_XMasque_Options(empty, &o);
  EXPECT_EQ(o.flags, options.flags);
  EXPECT_EQ(empty->reference[0], 0.0);  // the reference system as it was
  Free_XMasque(empty);

  // A build without a result tree (the line model) fails and stays failed.
  Build_Test_I();
  ASSERT_EQ(Calculate(0), DWQB_OK);
  DWQB_Model.options = DWQB_OPT_FULL_ANALYSIS;  // switched on only afterwards
  XMasqueLimitResult r[8];
  EXPECT_EQ(Calc_DWQB_Plastic_Moduli(r), 0);
  EXPECT_EQ(Build_DWQB_XMasque(nullptr), 0);
  EXPECT_EQ(DWQB_Model.masks[0].failed, 1);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), flags);
  const double in[5] = {23.5, 21000.0, 150.0, 1.0, 0.0};
  EXPECT_EQ(Build_DWQB_PLO_XMasque(in), nullptr);
  EXPECT_EQ(DWQB_Model.masks[1].failed, 1);
  EXPECT_EQ(Get_XMasque_Engine_Flags(), flags);
  // Emptying the model clears the failure.
  Free_DWQB_Model();
  EXPECT_EQ(DWQB_Model.masks[0].failed, 0);
}

}  // namespace

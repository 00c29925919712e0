// Material curve tables and strain limits: the tables built from law blocks
// (bilinear steel, built-in concrete, rigid-plastic law, the construction
// variants, residual stiffness, merging), one-sided tables and the strain
// limits of a mask.
#include <cmath>

#include "xmasque_fixture.h"

using MaterialCurves = MaskEngine;

static double Stress_At(const XMasqueMaterial* m, double strain, double* tangent = nullptr) {
  double stress = 0.0;
  Evaluate_XMasque_Curve(&m->curve, strain, &stress, tangent);
  return stress;
}

// A material of the given type word and law whose curve is built with the
// given options.
static XMasqueMaterial* Built(int type, const XMasqueMaterialLaw& law,
                              const XMasqueOptions* options = nullptr) {
  XMasqueMaterial* m = New_XMasque_Material(1, type, nullptr, &law);
  EXPECT_EQ(Build_Material_Curve(m, options), 1);
  return m;
}

static XMasqueMaterialLaw Steel_Law(double E, double f, double eps_u, double E_h) {
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(E, f, eps_u, E_h, &law);
  return law;
}

TEST_F(MaterialCurves, BilinearSteelWithoutHardeningHasThreeSegments) {
  // eps_y = 235000 / 210000 = 1.119047619; betaD = betaZ = 235000.
  const double ey = 235000.0 / 210000;
  XMasqueMaterial* m = Built(2, Steel_Law(210000, 235, 0, 0));
  const XMasqueCurve& c = m->curve;
  ASSERT_EQ(c.count, 3);
  EXPECT_EQ(c.segments[0].type, CURVE_CONSTANT);
  EXPECT_DOUBLE_EQ(c.segments[0].end, -ey);
  EXPECT_EQ(c.segments[0].base, -235000.0);
  // The elastic line is the tension branch that survived the merge.
  EXPECT_EQ(c.segments[1].type, CURVE_LINEAR);
  EXPECT_EQ(c.segments[1].origin, 0.0);
  EXPECT_EQ(c.segments[1].amplitude, 235000.0);
  EXPECT_DOUBLE_EQ(c.segments[1].factor, 1.0 / ey);
  EXPECT_DOUBLE_EQ(c.segments[1].end, ey);
  EXPECT_EQ(c.segments[2].type, CURVE_CONSTANT);
  EXPECT_EQ(c.segments[2].base, 235000.0);
  EXPECT_EQ(c.segments[2].end, XMASQUE_FLOAT_MAX);
  // Tangent jumps: 0 -> 210000 at -ey, 210000 -> 0 at +ey, minus 0 at the end.
  EXPECT_NEAR(c.segments[0].tangent_jump, 210000.0, 1e-6);
  EXPECT_NEAR(c.segments[1].tangent_jump, -210000.0, 1e-6);
  EXPECT_EQ(c.segments[2].tangent_jump, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.segments[i].stress_jump, 0.0);

  double tangent;
  EXPECT_EQ(Stress_At(m, -200.0, &tangent), -235000.0);
  EXPECT_EQ(tangent, 0.0);
  EXPECT_NEAR(Stress_At(m, -1.0, &tangent), -210000.0, 1e-6);  // E × ε
  EXPECT_NEAR(tangent, 210000.0, 1e-6);
  EXPECT_NEAR(Stress_At(m, 0.5), 105000.0, 1e-6);
  EXPECT_EQ(Stress_At(m, 150.0), 235000.0);
  // The table's unused slots are fresh segments.
  EXPECT_EQ(c.segments[3].type, CURVE_NONE);
  EXPECT_EQ(c.segments[3].factor, 1.0);
  Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, BilinearSteelWithHardeningHasFiveSegments) {
  // E 200000, f 300, eps_u 20, E_h 1000: eps_y = 280000 / 199000 = 1.407035176,
  // betaD = 200000 × eps_y = 281407.0352.
  const double ey = 280000.0 / 199000, bD = 200000 * ey;
  XMasqueMaterial* m = Built(2, Steel_Law(200000, 300, 20, 1000));
  const XMasqueCurve& c = m->curve;
  ASSERT_EQ(c.count, 5);
  const int types[] = {CURVE_CONSTANT, CURVE_LINEAR, CURVE_LINEAR, CURVE_LINEAR, CURVE_CONSTANT};
  const double ends[] = {-20, -ey, ey, 20, XMASQUE_FLOAT_MAX};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c.segments[i].type, types[i]);
    EXPECT_NEAR(c.segments[i].end, ends[i], 1e-12 * std::fabs(ends[i]));
  }
  struct Case {
    double strain, stress, tangent;
  } cases[] = {
      {-30, -300000, 0},        // f_s beyond -eps_u
      {-20, -300000, 0},        // (-20 + ey) × 1000 - bD = -300000 as well
      {-10, -290000, 1000},     // -bD + 1000 × (-10 + ey) = -300000 + 10 × 1000
      {-1, -200000, 200000},    // elastic
      {1, 200000, 200000},
      {10, 290000, 1000},       // bD + 1000 × (10 - ey)
      {25, 300000, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.strain);
    double tangent;
    EXPECT_NEAR(Stress_At(m, k.strain, &tangent), k.stress, 1e-6);
    EXPECT_NEAR(tangent, k.tangent, 1e-6);
  }
  EXPECT_NEAR(c.segments[4].base, 300000.0, 1e-6);  // f_s = bD + (20 - ey) × 1000
  EXPECT_NEAR(c.segments[1].base, -bD, 1e-6);
  Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, BuiltinConcreteIsAParabolaWithAPlateau) {
  XMasqueMaterial* m = Clone_XMasque_Material(Find_Builtin_Material("C30/37"));
  ASSERT_EQ(Build_Material_Curve(m, nullptr), 1);
  const XMasqueCurve& c = m->curve;
  ASSERT_EQ(c.count, 3);
  EXPECT_EQ(c.segments[0].type, CURVE_CONSTANT);
  EXPECT_EQ(c.segments[0].end, -2.0);
  EXPECT_EQ(c.segments[0].base, -30000.0);
  EXPECT_EQ(c.segments[1].type, CURVE_PARABOLA);
  EXPECT_EQ(c.segments[1].origin, 0.0);
  EXPECT_EQ(c.segments[1].amplitude, -30000.0);
  EXPECT_EQ(c.segments[1].factor, -0.5);
  EXPECT_EQ(c.segments[1].parameter, 2.0);
  EXPECT_EQ(c.segments[1].end, 0.0);
  EXPECT_EQ(c.segments[2].type, CURVE_NONE);
  EXPECT_EQ(c.segments[2].end, XMASQUE_FLOAT_MAX);
  double tangent;
  // η = -0.5 × -1 = 0.5, f = 0.5 × 1.5 = 0.75: -30000 × 0.75 = -22500; slope
  // -30000 × -0.5 × 2 × 0.5 = 15000.
  EXPECT_EQ(Stress_At(m, -1.0, &tangent), -22500.0);
  EXPECT_EQ(tangent, 15000.0);
  EXPECT_EQ(Stress_At(m, -2.0), -30000.0);
  EXPECT_EQ(Stress_At(m, -5.0), -30000.0);
  EXPECT_EQ(Stress_At(m, 1.0), 0.0);
  Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, RigidPlasticLawHasTwoSegmentsWithAJumpAtZero) {
  XMasqueMaterialLaw law = {};
  law.betaD = 100;
  law.betaZ = 50;
  law.epsD = -1;
  law.epsZ = 1;
  law.epsu = 10;
  law.steigung = 7;
  law.exponent = 10000;
  XMasqueOptions residual = {XMASQUE_OPT_RESIDUAL, 0, 0.5};  // no effect here
  XMasqueMaterial* m = Built(2, law, &residual);
  ASSERT_EQ(m->curve.count, 2);
  EXPECT_EQ(m->curve.segments[0].end, 0.0);
  EXPECT_EQ(m->curve.segments[0].stress_jump, 150.0);  // bD + bZ
  EXPECT_EQ(m->curve.segments[1].end, XMASQUE_FLOAT_MAX);
  EXPECT_EQ(Stress_At(m, -20.0), -100.0);
  EXPECT_EQ(Stress_At(m, 0.0), -100.0);
  EXPECT_EQ(Stress_At(m, 1e-9), 50.0);
  EXPECT_EQ(Stress_At(m, 20.0), 50.0);

  law.exponent = 25000;
  law.betaZ = 0;
  ASSERT_EQ(Set_XMasque_Material_Law(nullptr, m, &law), 1);
  ASSERT_EQ(Build_Material_Curve(m, nullptr), 1);
  ASSERT_EQ(m->curve.count, 2);
  EXPECT_EQ(m->curve.segments[1].type, CURVE_NONE);
  EXPECT_EQ(m->curve.segments[0].stress_jump, 100.0);
  Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, ResidualStiffnessSlopesTheOuterSegments) {
  // R = 0.01 × (235000 + 235000) / (2 × 235000 / 210000) = 0.01 × 210000 = 2100.
  const XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);
  XMasqueOptions on = {XMASQUE_OPT_RESIDUAL, 0, 0.01};
  XMasqueMaterial* m = Built(2, law, &on);
  ASSERT_EQ(m->curve.count, 5);
  EXPECT_EQ(m->curve.segments[0].type, CURVE_LINEAR);
  EXPECT_NEAR(m->curve.segments[0].amplitude, 2100.0, 1e-9);
  EXPECT_EQ(m->curve.segments[0].end, -150.0);
  EXPECT_NEAR(m->curve.segments[4].amplitude, 2100.0, 1e-9);
  double tangent;
  EXPECT_NEAR(Stress_At(m, -160.0, &tangent), -235000.0 - 2100 * 10, 1e-6);  // -256000
  EXPECT_NEAR(tangent, 2100.0, 1e-9);
  EXPECT_NEAR(Stress_At(m, 160.0), 256000.0, 1e-6);
  EXPECT_EQ(Stress_At(m, 100.0), 235000.0);

  XMasqueOptions not_class1 = {XMASQUE_OPT_RESIDUAL | XMASQUE_OPT_NO_RESIDUAL_CLASS1, 0, 0.01};
  ASSERT_EQ(Build_Material_Curve(m, &not_class1), 1);
  EXPECT_EQ(m->curve.count, 5);
  XMasqueOptions not_class2 = {XMASQUE_OPT_RESIDUAL | XMASQUE_OPT_NO_RESIDUAL_CLASS2, 0, 0.01};
  ASSERT_EQ(Build_Material_Curve(m, &not_class2), 1);
  EXPECT_EQ(m->curve.count, 3);
  EXPECT_EQ(Stress_At(m, 160.0), 235000.0);
  XMasqueOptions zero_ratio = {XMASQUE_OPT_RESIDUAL, 0, 0.0};
  ASSERT_EQ(Build_Material_Curve(m, &zero_ratio), 1);
  EXPECT_EQ(m->curve.count, 3);
  XMasqueOptions bit_clear = {0, 0, 0.01};
  ASSERT_EQ(Build_Material_Curve(m, &bit_clear), 1);
  EXPECT_EQ(m->curve.count, 3);
  Free_XMasque_Material(m);
}

// A concrete-like class-1 law with tensile strength 3000 reached at 0.1 or
// 0.2 per mille and the construction variant fkt.
static XMasqueMaterial* Tension_Concrete(int fkt, double eZ, double k = 0, double r = 0) {
  XMasqueMaterialLaw law = {};
  law.betaD = 30000;
  law.betaZ = 3000;
  law.epsD = -2;
  law.epsZ = eZ;
  law.epsu = -3.5;
  law.exponent = 2;
  law.hardening_ratio = k;
  law.hardening_strain_ratio = r;
  return Built(1 | (fkt << 24), law);
}

TEST_F(MaterialCurves, TensionBranchesOfCompressionGovernedMaterials) {
  // Standard: a line up to 0.1 and a cut-off there.
  XMasqueMaterial* cut = Tension_Concrete(0, 0.1);
  EXPECT_NEAR(Stress_At(cut, 0.05), 1500.0, 1e-9);
  EXPECT_NEAR(Stress_At(cut, 0.1), 3000.0, 1e-9);
  EXPECT_EQ(Stress_At(cut, 0.2), 0.0);
  EXPECT_EQ(cut->curve.segments[2].stress_jump, -3000.0);
  EXPECT_EQ(cut->curve.count, 4);

  // fkt 9: no cut-off; the tensile strength is kept.
  XMasqueMaterial* kept = Tension_Concrete(9, 0.1);
  EXPECT_NEAR(Stress_At(kept, 0.2), 3000.0, 1e-9);

  // fkt 8, r <= 0: a jump to k × bZ = 4500 at eZ.
  XMasqueMaterial* jump = Tension_Concrete(8, 0.1, 1.5, 0);
  EXPECT_EQ(jump->curve.segments[2].stress_jump, 1500.0);  // (1.5 - 1) × 3000
  EXPECT_NEAR(Stress_At(jump, 0.2), 4500.0, 1e-9);
  EXPECT_EQ(jump->curve.count, 4);

  // fkt 8, r = 2: a line from (0.1, 3000) to (0.3, 4500), then 4500.
  XMasqueMaterial* ramp = Tension_Concrete(8, 0.1, 1.5, 2);
  EXPECT_EQ(ramp->curve.count, 5);
  EXPECT_NEAR(Stress_At(ramp, 0.2), 3750.0, 1e-9);  // 3000 + 1500 × 0.1 / 0.2
  EXPECT_NEAR(Stress_At(ramp, 0.3), 4500.0, 1e-9);
  EXPECT_NEAR(Stress_At(ramp, 1.0), 4500.0, 1e-9);

  // fkt 7: a power shape with the parabola's initial slope: the compression
  // tangent at 0 is -30000 × -0.5 × 2 = 30000, bZ / eZ = 3000 / 0.2 = 15000, so
  // k = 2 and at 0.1 (η = 0.5) the stress is 3000 × 0.75 = 2250.
  XMasqueMaterial* smooth = Tension_Concrete(7, 0.2);
  double tangent;
  EXPECT_NEAR(Stress_At(smooth, 0.1), 2250.0, 1e-9);
  Stress_At(smooth, 1e-12, &tangent);  // just inside the tension branch
  EXPECT_NEAR(tangent, 30000.0, 1e-6);
  EXPECT_EQ(Stress_At(smooth, 0.3), 3000.0);
  for (XMasqueMaterial* m : {cut, kept, jump, ramp, smooth}) Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, CompressionVariants) {
  XMasqueMaterialLaw law = {};
  law.betaD = 30000;
  law.epsD = -2;
  law.epsu = -3.5;
  law.exponent = 2;

  // fkt 4: falling to 0 at -3.5 and no stress beyond; a rational rising branch:
  // at -1, η = 0.5 and the ratio 1.5 / 2.125.
  XMasqueMaterial* falling = Built(1 | (4 << 24), law);
  EXPECT_EQ(falling->curve.count, 4);
  EXPECT_NEAR(Stress_At(falling, -3.0), -10000.0, 1e-9);  // -30000 + 30000 / 1.5 × 1
  EXPECT_EQ(Stress_At(falling, -4.0), 0.0);
  EXPECT_NEAR(Stress_At(falling, -1.0), -30000.0 * 1.5 / 2.125, 1e-9);

  // fkt 3: Sargin over the whole compression range, capped beyond the peak.
  XMasqueMaterial* sargin = Built(1 | (3 << 24), law);
  EXPECT_EQ(sargin->curve.segments[1].type, CURVE_SARGIN);
  EXPECT_NEAR(Stress_At(sargin, -3.0), -30000.0, 1e-9);
  EXPECT_NEAR(Stress_At(sargin, -1.0), -22500.0, 1e-9);  // k = 2: the parabola

  // A post-peak slope: -30000 + 1000 × (ε + 2), reaching -31500 at -3.5.
  law.steigung = 1000;
  XMasqueMaterial* softening = Built(1, law);
  EXPECT_NEAR(Stress_At(softening, -3.0), -31000.0, 1e-9);
  EXPECT_NEAR(Stress_At(softening, -5.0), -31500.0, 1e-9);
  // Exponent 1.5: the power shape, 1 - (1 - 0.5)^1.5 at -1.
  law.steigung = 0;
  law.exponent = 1.5;
  XMasqueMaterial* power = Built(1, law);
  EXPECT_EQ(power->curve.segments[1].type, CURVE_POWER);
  EXPECT_NEAR(Stress_At(power, -1.0), -30000.0 * (1 - std::pow(0.5, 1.5)), 1e-9);
  for (XMasqueMaterial* m : {falling, sargin, softening, power}) Free_XMasque_Material(m);
}

// Rounded law: modulus 1000, yield 100 (eps_y 0.1), peak 120 at 0.3, plateau
// to 0.5, ultimate 1.  c = max(2.01, (0.3 - 0.1) × 1000 / (120 - 100)) = 10;
// amplitude A = 20 × 9 / 8 = 22.5; factor F = sqrt(80) / (0.2 × 9) = 4.96904.
static XMasqueMaterialLaw Rounded_Law() {
  XMasqueMaterialLaw law = {};
  law.steigung = 1000;
  law.betaZ = 100;
  law.betaD = 120;
  law.epsD = 0.3;
  law.epsZ = 0.5;
  law.epsu = 1.0;
  return law;
}

TEST_F(MaterialCurves, RoundedElasticPlasticLaws) {
  const double F = std::sqrt(80.0) / 1.8;
  const double eta = F * 0.1;  // at 0.2 per mille from the peak strain
  const double circle = 120 - 22.5 * (1 - std::sqrt(1 - eta * eta));  // 117.0256
  XMasqueMaterial* keep = Built(2 | (5 << 24), Rounded_Law());
  ASSERT_EQ(keep->curve.count, 5);  // plateau, circle, elastic line, circle, plateau
  struct Case {
    double strain, stress, tangent;
  } cases[] = {
      {-2.0, -120, 0},  {-0.3, -120, 0},      {-0.2, -circle, NAN}, {-0.1, -100, 1000},
      {0.05, 50, 1000}, {0.1, 100, 1000},     {0.2, circle, NAN},   {0.3, 120, 0},
      {0.7, 120, 0},    {5.0, 120, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.strain);
    double tangent;
    EXPECT_NEAR(Stress_At(keep, k.strain, &tangent), k.stress, 1e-9);
    if (!std::isnan(k.tangent)) {
      EXPECT_NEAR(tangent, k.tangent, 1e-9);
    }
  }
  // At -0.1 the circle ends with the elastic slope: A × F × sqrt(c (c - 2)) = 1000.
  double tangent;
  Stress_At(keep, -0.1 - 1e-12, &tangent);
  EXPECT_NEAR(tangent, 1000.0, 1e-6);

  // fkt 6 falls from the peak plateau to 0 at the ultimate strain.
  XMasqueMaterial* fall = Built(2 | (6 << 24), Rounded_Law());
  EXPECT_EQ(fall->curve.count, 9);
  EXPECT_NEAR(Stress_At(fall, -0.75), -60.0, 1e-9);  // -120 / 0.5 × 0.25
  EXPECT_NEAR(Stress_At(fall, 0.75), 60.0, 1e-9);
  EXPECT_EQ(Stress_At(fall, -1.5), 0.0);
  EXPECT_EQ(Stress_At(fall, 1.5), 0.0);
  EXPECT_NEAR(Stress_At(fall, 0.2), circle, 1e-9);

  // A negative exponent lowers both strengths: yield 90, peak 110, and the
  // compression modulus becomes 90 / 0.1 = 900 while tension keeps 1000.
  XMasqueMaterialLaw lowered = Rounded_Law();
  lowered.exponent = -10;
  XMasqueMaterial* low = Built(2 | (5 << 24), lowered);
  EXPECT_EQ(low->curve.count, 6);  // the two elastic lines no longer merge
  EXPECT_NEAR(Stress_At(low, -0.05), -45.0, 1e-9);
  EXPECT_NEAR(Stress_At(low, 0.05), 50.0, 1e-9);
  EXPECT_NEAR(Stress_At(low, -0.4), -110.0, 1e-9);
  for (XMasqueMaterial* m : {keep, fall, low}) Free_XMasque_Material(m);
}

TEST_F(MaterialCurves, MergingJoinsOnlyEqualNeighbours) {
  // Equal slopes on both sides of 0 merge into one line (see the bilinear
  // law); a constant and a line that continue each other never merge.
  XMasqueMaterial* a = Built(2, Steel_Law(200000, 300, 20, 1000));
  EXPECT_EQ(a->curve.segments[0].type, CURVE_CONSTANT);
  EXPECT_EQ(a->curve.segments[1].type, CURVE_LINEAR);
  // Different slopes on both sides of 0 stay apart.
  XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);
  law.epsZ *= 2;  // tension modulus halved
  XMasqueMaterial* b = Built(2, law);
  EXPECT_EQ(b->curve.count, 4);
  Free_XMasque_Material(a);
  Free_XMasque_Material(b);
}

TEST_F(MaterialCurves, PrestrainPlanesAndTheirMaskFlag) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);
  law.epsV = 0.5;
  law.prestrain_curvature = 0.2;
  law.prestrain_angle = 0.3;
  XMasqueMaterial* pre = New_XMasque_Material(1, 2, nullptr, &law);
  Add_Material_to_XMasque(m, pre);
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  EXPECT_EQ(pre->curve.prestrain.v[SP_ANGLE], 0.3);
  EXPECT_EQ(pre->curve.prestrain.v[SP_POLAR_EPS0], 0.5);
  EXPECT_EQ(pre->curve.prestrain.v[SP_KAPPA], 0.2);
  EXPECT_TRUE(m->flags & XMASQUE_HAS_PRESTRAIN);

  XMasqueOptions ignore = {XMASQUE_OPT_NO_PRESTRAIN, 0, 0.0};
  Set_XMasque_Options(m, &ignore);
  ASSERT_EQ(Prepare_XMasque(m, 0), 1);
  for (double v : pre->curve.prestrain.v) EXPECT_EQ(v, 0.0);
  EXPECT_FALSE(m->flags & XMASQUE_HAS_PRESTRAIN);
  Free_XMasque(m);
}

TEST_F(MaterialCurves, OneSidedTablesKeepOnlyOneSide) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterial* steel = New_XMasque_Material(1, 2, nullptr, nullptr);
  ASSERT_EQ(steel, nullptr);  // a law is required
  const XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);
  steel = New_XMasque_Material(1, 2, nullptr, &law);
  Add_Material_to_XMasque(m, steel);

  ASSERT_EQ(Prepare_XMasque_Curves_One_Side(m, 1), 1);  // tension only
  EXPECT_TRUE(m->flags & XMASQUE_CURVES_READY);
  EXPECT_EQ(Stress_At(steel, -200.0), 0.0);
  EXPECT_EQ(Stress_At(steel, -0.5), 0.0);
  EXPECT_NEAR(Stress_At(steel, 0.5), 105000.0, 1e-6);
  EXPECT_EQ(Stress_At(steel, 100.0), 235000.0);

  ASSERT_EQ(Prepare_XMasque_Curves_One_Side(m, 2), 1);  // compression only
  EXPECT_EQ(Stress_At(steel, -200.0), -235000.0);
  EXPECT_NEAR(Stress_At(steel, -0.5), -105000.0, 1e-6);  // the elastic line up to 0
  EXPECT_EQ(Stress_At(steel, 0.0), 0.0);
  EXPECT_EQ(Stress_At(steel, 0.5), 0.0);
  EXPECT_EQ(Stress_At(steel, 100.0), 0.0);

  ASSERT_EQ(Prepare_XMasque_Curves_One_Side(m, 0), 1);  // the full table again
  EXPECT_EQ(Stress_At(steel, -200.0), -235000.0);
  EXPECT_NEAR(Stress_At(steel, 0.5), 105000.0, 1e-6);
  EXPECT_EQ(Prepare_XMasque_Curves_One_Side(nullptr, 1), 0);
  Free_XMasque(m);
}

TEST_F(MaterialCurves, ALawWithoutFiniteTableFailsEveryPreparation) {
  XMasque* m = New_XMasque(0, 0);
  XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);
  law.betaZ = NAN;
  XMasqueMaterial* bad = New_XMasque_Material(1, 2, nullptr, &law);
  Add_Material_to_XMasque(m, bad);
  EXPECT_EQ(Build_Material_Curve(bad, nullptr), 0);
  EXPECT_EQ(Prepare_XMasque(m, 0), 0);
  EXPECT_FALSE(m->flags & XMASQUE_CURVES_READY);
  EXPECT_EQ(Prepare_XMasque(m, 0), 0);  // and again: the failure does not wear off

  law = Steel_Law(210000, 235, 0, 0);
  Set_XMasque_Material_Law(m, bad, &law);
  EXPECT_EQ(Prepare_XMasque(m, 0), 1);
  EXPECT_EQ(Build_Material_Curve(nullptr, nullptr), 0);
  Free_XMasque(m);
}

TEST_F(MaterialCurves, StrainLimitsOfAMask) {
  XMasque* m = New_XMasque(0, 0);
  ASSERT_EQ(Calc_XMasque_Strain_Limits(m), 1);  // no materials: all 0
  EXPECT_TRUE(m->flags & XMASQUE_LIMITS_READY);
  EXPECT_EQ(m->limits.compression_low, 0.0);
  EXPECT_EQ(m->limits.compression_high, 0.0);
  EXPECT_EQ(m->limits.symmetric_low, 0.0);
  EXPECT_EQ(m->limits.symmetric_high, 0.0);

  const XMasqueMaterialLaw law = Steel_Law(210000, 235, 0, 0);  // eps_u 150
  Add_Material_to_XMasque(m, New_XMasque_Material(1, 2, nullptr, &law));
  Calc_XMasque_Strain_Limits(m);  // steel only: both ranges (-150, 150)
  EXPECT_EQ(m->limits.symmetric_low, -150.0);
  EXPECT_EQ(m->limits.symmetric_high, 150.0);
  EXPECT_EQ(m->limits.compression_low, -150.0);
  EXPECT_EQ(m->limits.compression_high, 150.0);

  Add_Material_to_XMasque(m, Clone_XMasque_Material(Find_Builtin_Material("C30/37")));
  Calc_XMasque_Strain_Limits(m);  // both kinds: each keeps its own
  EXPECT_EQ(m->limits.compression_low, -3.5);
  EXPECT_EQ(m->limits.compression_high, -2.0);
  EXPECT_EQ(m->limits.symmetric_low, -150.0);
  EXPECT_EQ(m->limits.symmetric_high, 150.0);
  EXPECT_EQ(m->limits.first, 0.0);
  for (double v : m->limits.further) EXPECT_EQ(v, 0.0);
  Free_XMasque(m);

  // Concretes only: the lowest limit and the highest peak strain, copied.
  XMasque* c = New_XMasque(0, 0);
  Add_Material_to_XMasque(c, Clone_XMasque_Material(Find_Builtin_Material("C30/37")));
  Add_Material_to_XMasque(c, Clone_XMasque_Material(Find_Builtin_Material("C55/67")));
  Calc_XMasque_Strain_Limits(c);
  EXPECT_EQ(c->limits.compression_low, -3.5);   // min(-3.5, -3.1)
  EXPECT_EQ(c->limits.compression_high, -2.0);  // max(-2, -2.2)
  EXPECT_EQ(c->limits.symmetric_low, -3.5);
  EXPECT_EQ(c->limits.symmetric_high, -2.0);
  Free_XMasque(c);
  EXPECT_EQ(Calc_XMasque_Strain_Limits(nullptr), 0);
}

// Stress resultants of a mask and their tangent: forces against hand
// integrals, the turn into the load direction and back, group factors,
// component weights, initial strains, and the tangent against finite
// differences of the forces.
#include "xmasque_shapes.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace xmasque_resultants_test {

using Resultants = MaskEngine;

static XMasqueForces Forces(XMasque* m, const StrainPlane& p, double factor = 1.0) {
  XMasqueForces f;
  EXPECT_EQ(Calc_XMasque_Resultants(m, &p, factor, &f), 1);
  return f;
}

TEST_F(Resultants, AnElasticRectangleBendsAboutTheAxisOfTheCurvature) {
  // Steel E = 210000 kN/m² per per mille, elastic up to 1.119; rectangle
  // b 0.2 × h 0.4 centred; curvature 1 per mille/m keeps |ε| <= 0.2.
  // Along z (angle π/2): σ = 210000 z, My = 210000 b h³/12 = 210000 ×
  // 1.06667e-3 = 224 kNm.  Along y (angle 0): Mz = -210000 h b³/12 = -56 kNm.
  // Uniform 0.5: N = 210000 × 0.5 × 0.08 = 8400 kN.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, -0.2, 0.2);
  struct Case {
    StrainPlane plane;
    double N, My, Mz;
  } cases[] = {
      {Polar(kPi / 2, 0, 1), 0, 224, 0},
      {Polar(0, 0, 1), 0, 0, -56},
      {Polar(kPi, 0, 1), 0, 0, 56},
      {Polar(0.3, 0.5, 0), 8400, 0, 0},
      // 30° between: My = 224 sin 30°, Mz = -56 cos 30°
      {Polar(kPi / 6, 0, 1), 0, 112, -56 * std::cos(kPi / 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane.v[0]);
    const XMasqueForces f = Forces(h.m, c.plane);
    EXPECT_NEAR(f.N, c.N, 1e-9);
    EXPECT_NEAR(f.My, c.My, 1e-9);
    EXPECT_NEAR(f.Mz, c.Mz, 1e-9);
    EXPECT_EQ(f.R3, 0.0);
    for (double v : h.m->reference) EXPECT_EQ(v, 0.0);  // turned back
  }
  XMasqueForces f = {9, 9, 9, 9};
  EXPECT_EQ(Calc_XMasque_Resultants(nullptr, &cases[0].plane, 1.0, &f), 0);
  EXPECT_EQ(f.N, 0.0);
  EXPECT_EQ(f.R3, 0.0);
  EXPECT_EQ(Calc_XMasque_Resultants(h.m, &cases[0].plane, 1.0, nullptr), 0);
}

TEST_F(Resultants, PlasticForcesOfAThickLineActAtItsMidpoint) {
  // Strain 10 is beyond the yield strain: σ = 235000 along the whole edge
  // (0.1, 0)-(0.1, 0.3), t 0.01: N = 235000 × 0.01 × 0.3 = 705 kN,
  // My = 705 × 0.15 = 105.75, Mz = -705 × 0.1 = -70.5.
  MaskHolder h;
  Add_Thick_Line(h.m, Add_Steel(h.m, 1), 0.1, 0, 0.1, 0.3, 0.01);
  const XMasqueForces f = Forces(h.m, Polar(1.0, 10, 0));
  EXPECT_NEAR(f.N, 705, 1e-9);
  EXPECT_NEAR(f.My, 105.75, 1e-9);
  EXPECT_NEAR(f.Mz, -70.5, 1e-9);
}

TEST_F(Resultants, GroupFactorsScaleOrRemoveTheirGroups) {
  // Two points of 0.001 of BSt 500 SA at strain 0.5, one designable, one
  // fixed: linear up to 2.5, σ = 500000 × 0.5 / 2.5 = 100000, 100 kN each.
  MaskHolder h;
  XMasqueMaterial* steel = Add_Builtin(h.m, "BSt 500 SA");
  XMasqueGroup* designable = Add_Point(h.m, steel, 0, 0, 0.001);
  designable->factors.designable = 1;
  XMasqueGroup* fixed = Add_Point(h.m, steel, 0, 0, 0.001);
  const StrainPlane p = Polar(0, 0.5, 0);
  EXPECT_NEAR(Forces(h.m, p, 1.0).N, 200, 1e-9);
  EXPECT_NEAR(Forces(h.m, p, 3.0).N, 400, 1e-9);  // 3 × 100 + 100
  fixed->factors.contribution = 0.0;                // left out, still a success
  EXPECT_NEAR(Forces(h.m, p, 3.0).N, 300, 1e-9);
  designable->factors.designable = 0;
  EXPECT_NEAR(Forces(h.m, p, 3.0).N, 100, 1e-9);

  // A concrete group does not follow the factor even when marked designable.
  XMasqueGroup* c = Add_Point(h.m, Add_Builtin(h.m, "C30/37"), 0, 0, 0.01);
  c->factors.designable = 1;
  Invalidate_XMasque(h.m, XMASQUE_PREPARATION_BITS);  // a material added after preparing
  const StrainPlane q = Polar(0, -1, 0);  // concrete: -30000 (2 × 0.5 - 0.25) = -22500
  const double steel_N = 0.001 * -200000;  // 500000 × -1 / 2.5
  EXPECT_NEAR(Forces(h.m, q, 5.0).N, steel_N + 0.01 * -22500, 1e-9);
}

TEST_F(Resultants, AGroupOfUnknownShapeFailsWhileTheOthersStillCount) {
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  Add_Point(h.m, steel, 0, 0, 0.001);
  Add_Point(h.m, steel, 0, 0, 0.001)->subtype = 9;
  XMasqueForces f;
  const StrainPlane p = Polar(0, 0.5, 0);
  EXPECT_EQ(Calc_XMasque_Resultants(h.m, &p, 1.0, &f), 0);
  EXPECT_NEAR(f.N, 105, 1e-9);  // 210000 × 0.5 × 0.001 from the point group
  Get_XMasque_Group(h.m, 1)->subtype = XMASQUE_POINT_GROUP;
}

TEST_F(Resultants, AnUnusableLawGivesNoResultInsteadOfAnUndefinedOne) {
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  Add_Rectangle(h.m, steel, 0, 1, 0, 1);
  XMasqueMaterialLaw law = steel->law;
  law.betaZ = std::nan("");
  Set_XMasque_Material_Law(h.m, steel, &law);
  XMasqueForces f = {1, 1, 1, 1};
  const StrainPlane p = Polar(0, 0.5, 1);
  EXPECT_EQ(Calc_XMasque_Resultants(h.m, &p, 1.0, &f), 0);
  EXPECT_EQ(f.N, 0.0);
  EXPECT_EQ(f.My, 0.0);
  const StrainPlane undefined = Polar(0, std::nan(""), 0);
  Init_Bilinear_Steel_Law(210000, 235, 150, 0, &law);
  Set_XMasque_Material_Law(h.m, steel, &law);
  EXPECT_EQ(Calc_XMasque_Resultants(h.m, &undefined, 1.0, &f), 0);
  EXPECT_EQ(f.N, 0.0);
}

TEST_F(Resultants, AReferenceMaterialIsIntegratedOnceMoreWithItsValue) {
  // A steel point of 0.001 at strain 0.5: elastic, 210000 × 0.5 × 0.001 =
  // 105 kN.  The reference material of the same law with the value -1
  // cancels it; with 0.5 it adds half.
  MaskHolder h;
  XMasqueMaterial* a = Add_Steel(h.m, 1);
  XMasqueMaterial* r = Add_Steel(h.m, 2);
  Add_Point(h.m, a, 0, 0, 0.001);
  Set_XMasque_Material_Reference(a, r, -1.0);
  EXPECT_NEAR(Forces(h.m, Polar(0, 0.5, 0)).N, 0.0, 1e-9);
  Set_XMasque_Material_Reference(a, r, 0.5);
  EXPECT_NEAR(Forces(h.m, Polar(0, 0.5, 0)).N, 105 * 1.5, 1e-9);
  Set_XMasque_Material_Reference(a, a, 0.5);  // itself: ignored
  EXPECT_NEAR(Forces(h.m, Polar(0, 0.5, 0)).N, 105, 1e-9);
}

// The mask of the initial-strain tests: a steel rectangle [0, 1] × [0, 0.5]
// carrying the initial strain M = 0.2 + 0.1 y + 0.3 z.
static XMasqueGroup* Add_Prestressed_Rectangle(XMasque* m) {
  XMasqueGroup* g = Add_Rectangle(m, Add_Steel(m, 1), 0, 1, 0, 0.5);
  g->initial = Cartesian(0.2, 0.1, 0.3);
  g->initial.flags = STRAIN_PLANE_GIVEN;
  return g;
}

TEST_F(Resultants, InitialStrainsTakePartOnlyWithTheOptionAndTheEngineSwitch) {
  // Elastic: σ = E (eps0 - w M).  With eps0 0 and w -1 the stress is E M and
  // R3 = E ∫M² dA; ∫M dA over A 0.5 = 0.5 × (0.2 + 0.05 + 0.075) = 0.1625.
  MaskHolder h;
  Add_Prestressed_Rectangle(h.m);
  const StrainPlane p = Polar(0, 0, 0, -1);
  XMasqueOptions o = {XMASQUE_OPT_INITIAL_STRAINS, 0, 0.0};
  XMasqueForces f = Forces(h.m, p);
  EXPECT_EQ(f.N, 0.0);
  EXPECT_EQ(f.R3, 0.0);
  Set_XMasque_Options(h.m, &o);
  EXPECT_EQ(Forces(h.m, p).R3, 0.0);  // the engine switch is still off
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  f = Forces(h.m, p);
  EXPECT_NEAR(f.N, 210000 * 0.1625, 1e-8);
  // ∫M² dA = ∫∫ (0.2 + 0.1 y + 0.3 z)² over [0, 1] × [0, 0.5]:
  // 0.5 × 0.04 + 0.01/3 × 0.5 + 0.09 × 0.125/3 + 2 (0.02 × 0.25 + 0.06 × 0.125
  // + 0.03 × 0.5 × 0.125) = 0.02 + 0.0016667 + 0.00375 + 0.02875 = 0.0541667.
  EXPECT_NEAR(f.R3, 210000 * 0.05416666666666667, 1e-8);
  o.flags = 0;
  Set_XMasque_Options(h.m, &o);
  XMasqueTangentBlock t;
  ASSERT_EQ(Calc_XMasque_Resultants_Tangent(h.m, &p, 1.0, &t), 1);
  EXPECT_EQ(t.forces[XMASQUE_R3], 0.0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Tangent_Entry(t, 3, k), 0.0);
    EXPECT_EQ(Tangent_Entry(t, k, 3), 0.0);
  }
}

TEST_F(Resultants, ComponentWeightsSwitchEquationsOffAndKeepTheJacobianRegular) {
  MaskHolder h;
  Add_Prestressed_Rectangle(h.m);
  XMasqueOptions o = {XMASQUE_OPT_INITIAL_STRAINS, 0, 0.0};
  Set_XMasque_Options(h.m, &o);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  const StrainPlane p = Polar(0.4, 0.3, 0.5, -0.5);
  XMasqueTangentBlock full, weighted;
  ASSERT_EQ(Calc_XMasque_Resultants_Tangent(h.m, &p, 1.0, &full), 1);
  const double w[4] = {1, 1, 1, 0};
  Set_Material_Factor_Set(w);
  ASSERT_EQ(Calc_XMasque_Resultants_Tangent(h.m, &p, 1.0, &weighted), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(weighted.forces[i], full.forces[i]);
  EXPECT_EQ(weighted.forces[XMASQUE_R3], 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Tangent_Entry(weighted, 3, i), 0.0);
    EXPECT_EQ(Tangent_Entry(weighted, i, 3), 0.0);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Tangent_Entry(weighted, i, j), Tangent_Entry(full, i, j));
  }
  EXPECT_EQ(Tangent_Entry(weighted, 3, 3), 1e-6);
  // Weights (2, 1, 1, 1): N and its row double, the eps0 column doubles, and
  // the pivot J(N, eps0) takes the weight squared.
  const double w2[4] = {2, 1, 1, 1};
  Set_Material_Factor_Set(w2);
  Calc_XMasque_Resultants_Tangent(h.m, &p, 1.0, &weighted);
  EXPECT_EQ(weighted.forces[XMASQUE_N], 2 * full.forces[XMASQUE_N]);
  EXPECT_EQ(Tangent_Entry(weighted, 0, 0), 4 * Tangent_Entry(full, 0, 0));
  EXPECT_EQ(Tangent_Entry(weighted, 0, 1), 2 * Tangent_Entry(full, 0, 1));
  EXPECT_EQ(Tangent_Entry(weighted, 1, 0), 2 * Tangent_Entry(full, 1, 0));
  EXPECT_EQ(Tangent_Entry(weighted, 1, 1), Tangent_Entry(full, 1, 1));
}

// Forces of the cartesian plane x = (eps0, ky, kz, w).
static void Forces_at(XMasque* m, const double* x, double* r) {
  StrainPlane c = Cartesian(x[0], x[1], x[2], x[3]), p;
  Strain_Plane_to_Polar(&c, &p);
  XMasqueForces f;
  ASSERT_EQ(Calc_XMasque_Resultants(m, &p, 1.0, &f), 1);
  r[0] = f.N;
  r[1] = f.My;
  r[2] = f.Mz;
  r[3] = f.R3;
}

// Compares the tangent at x with central differences of the forces.
static void Expect_Tangent_Matches_Differences(XMasque* m, const double* x, int n) {
  StrainPlane c = Cartesian(x[0], x[1], x[2], x[3]), p;
  Strain_Plane_to_Polar(&c, &p);
  XMasqueTangentBlock t;
  ASSERT_EQ(Calc_XMasque_Resultants_Tangent(m, &p, 1.0, &t), 1);
  double r0[4];
  Forces_at(m, x, r0);
  double scale = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(t.forces[i], r0[i], 1e-9 * (1 + std::fabs(r0[i])));
    for (int j = 0; j < n; ++j) scale = std::fmax(scale, std::fabs(Tangent_Entry(t, i, j)));
  }
  const double step = 1e-5;
  for (int j = 0; j < n; ++j) {
    double xp[4] = {x[0], x[1], x[2], x[3]}, xm[4] = {x[0], x[1], x[2], x[3]};
    xp[j] += step;
    xm[j] -= step;
    double rp[4], rm[4];
    Forces_at(m, xp, rp);
    Forces_at(m, xm, rm);
    for (int i = 0; i < n; ++i) {
      const double fd = (rp[i] - rm[i]) / (2 * step);
      EXPECT_NEAR(Tangent_Entry(t, i, j), fd, 1e-6 * scale) << "J(" << i << ", " << j << ")";
    }
  }
}

TEST_F(Resultants, TheTangentOfASteelISectionAgreesWithFiniteDifferences) {
  // Skew planes that yield the flanges (0.2 + 9 × 0.15 + 3 × 0.1 = 1.85 is
  // beyond the yield strain 1.119) and an elastic one.
  MaskHolder h;
  Add_I_Section(h.m, Add_Steel(h.m, 1), 0.2, 0.3, 0.02, 0.01);
  const double planes[][4] = {{0.2, 3.0, 9.0, 0}, {-0.4, -5.0, 2.0, 0}, {0.1, 0.5, 1.0, 0}};
  for (const auto& x : planes) {
    SCOPED_TRACE(testing::Message() << x[0] << " " << x[1] << " " << x[2]);
    Expect_Tangent_Matches_Differences(h.m, x, 3);
  }
}

TEST_F(Resultants, TheTangentOfAConcreteRectangleAgreesWithFiniteDifferences) {
  // C30/37: the parabola up to -2, the plateau to -3.5, no tension; the
  // planes cross all three.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), -0.15, 0.15, -0.25, 0.25);
  Add_Circle(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.1, 0.2, 0.01);
  Add_Thick_Line(h.m, Add_Builtin(h.m, "BSt 500 SA"), -0.1, -0.2, 0.1, -0.18, 0.005);
  const double planes[][4] = {{-1.0, 4.0, 10.0, 0}, {-2.5, -3.0, 2.0, 0}, {0.3, 12.0, -6.0, 0}};
  for (const auto& x : planes) {
    SCOPED_TRACE(testing::Message() << x[0] << " " << x[1] << " " << x[2]);
    Expect_Tangent_Matches_Differences(h.m, x, 3);
  }
}

TEST_F(Resultants, TheTangentOfInitialStrainsAgreesWithFiniteDifferences) {
  MaskHolder h;
  Add_Prestressed_Rectangle(h.m);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.5, 0.1, 0.002);
  XMasqueOptions o = {XMASQUE_OPT_INITIAL_STRAINS, 0, 0.0};
  Set_XMasque_Options(h.m, &o);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  const double planes[][4] = {{0.1, 0.4, -0.8, -2.0}, {-0.3, 1.5, 2.5, 1.5}};
  for (const auto& x : planes) {
    SCOPED_TRACE(testing::Message() << x[0] << " " << x[1] << " " << x[2] << " " << x[3]);
    Expect_Tangent_Matches_Differences(h.m, x, 4);
  }
}

TEST_F(Resultants, APrestrainCurvatureDoesNotTurnWithTheLoadDirection) {
  // A uniform plane has no direction: its forces must not depend on the
  // angle it is given with, also when the material carries a prestrain with
  // a curvature.
  MaskHolder h;
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 150, 0, &law);
  law.prestrain_curvature = 2;
  law.prestrain_angle = 0.5;
  XMasqueMaterial* s = New_XMasque_Material(1, 2, "s", &law);
  Add_Material_to_XMasque(h.m, s);
  Add_Rectangle(h.m, s, -0.1, 0.2, -0.2, 0.3);
  const XMasqueForces a = Forces(h.m, Polar(0, 0.1, 0));
  const XMasqueForces b = Forces(h.m, Polar(2.0, 0.1, 0));
  EXPECT_NEAR(a.N, b.N, 1e-9);
  EXPECT_NEAR(a.My, b.My, 1e-9);
  EXPECT_NEAR(a.Mz, b.Mz, 1e-9);
  // Elastic: N = E ∫(0.1 + 2 (y cos 0.5 + z sin 0.5)) dA over A = 0.15 with
  // ∫y dA = 0.15 × 0.05, ∫z dA = 0.15 × 0.05.
  EXPECT_NEAR(a.N, 210000 * (0.015 + 2 * 0.0075 * (std::cos(0.5) + std::sin(0.5))), 1e-8);
}

}  // namespace xmasque_resultants_test

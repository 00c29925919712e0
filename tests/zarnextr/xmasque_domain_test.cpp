// Ultimate strain planes by direction and domain parameter, from the strain
// limits and extreme fibres or from the hull of the limit strains.
#include "xmasque_shapes.h"

using DomainPlanes = MaskEngine;

// Concrete over y in [-0.3, 0.3] (εcu -3.5, εc2 -2) and a bar of BSt 500 SA
// (εsu 25) at y = 0.25: y1 = -0.3, y2 = 0.3, y3 = 0.25.
static void Build_Domain_Mask(XMasque* m) {
  Add_Rectangle(m, Add_Builtin(m, "C30/37"), -0.3, 0.3, 0, 0.4);
  Add_Point(m, Add_Builtin(m, "BSt 500 SA"), 0.25, 0.05, 0.001);
}

TEST_F(DomainPlanes, TheParameterWalksFromUniformCompressionToUniformTension) {
  MaskHolder h;
  Build_Domain_Mask(h.m);
  struct Case {
    double t, eps0, kappa;
  } cases[] = {
      {0, -2, 0},    // e1 = e2 = εc2
      {-1, -2, 0},   // below 0 counts as 0
      // -3.5 at -0.3, 0 at 0.3: kappa 3.5 / 0.6, eps0 (0 - 0.3 × -3.5) / -0.6
      {5, -1.75, 3.5 / 0.6},
      // 0 at the fibre 0.5 × 0.3 + 0.5 × 0.25 = 0.275: kappa 3.5 / 0.575,
      // eps0 -0.275 × 3.5 / 0.575
      {5.5, -0.275 * 3.5 / 0.575, 3.5 / 0.575},
      // -3.5 at -0.3, 25 at 0.25: kappa 28.5 / 0.55 = 51.818182,
      // eps0 (-0.3 × 25 - 0.25 × -3.5) / -0.55 = 12.045455
      {16, (-7.5 + 0.875) / -0.55, 28.5 / 0.55},
      {33, 25, 0},  // e1 = -3.5 + 17/17 × 28.5 = 25
      {40, 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const double state[2] = {0, c.t};
    StrainPlane p;
    ASSERT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
    EXPECT_EQ(p.v[SP_ANGLE], 0.0);
    EXPECT_NEAR(p.v[SP_POLAR_EPS0], c.eps0, 1e-12);
    EXPECT_NEAR(p.v[SP_KAPPA], c.kappa, 1e-12);
    EXPECT_EQ(p.v[SP_W], 0.0);
  }
  StrainPlane p;
  const double state[2] = {0, 1};
  EXPECT_EQ(Calc_XMasque_Domain_Strain_Plane(nullptr, state, &p), 0);
  EXPECT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, nullptr, &p), 0);
}

TEST_F(DomainPlanes, ASingleClass1FibreLineGivesTheZeroPlaneInCompression) {
  MaskHolder h;
  Add_Point(h.m, Add_Builtin(h.m, "C30/37"), -0.3, 0, 0.01);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.25, 0.05, 0.001);
  const double state[2] = {0.5, 3};
  StrainPlane p;
  ASSERT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
  EXPECT_EQ(p.v[SP_ANGLE], 0.5);
  EXPECT_EQ(p.v[SP_POLAR_EPS0], 0.0);
  EXPECT_EQ(p.v[SP_KAPPA], 0.0);
}

TEST_F(DomainPlanes, ExtremesResultantsAndGradientOfADomainState) {
  MaskHolder h;
  Build_Domain_Mask(h.m);
  const double state[2] = {0, 16};
  XMasqueStrainExtremes r;
  ASSERT_EQ(Calc_XMasque_Domain_Strain_Extremes(h.m, state, &r), 1);
  EXPECT_NEAR(r.low1, -3.5, 1e-12);
  EXPECT_NEAR(r.y_low1, -0.3, 1e-12);
  EXPECT_NEAR(r.high2, 25, 1e-12);
  EXPECT_NEAR(r.y_high2, 0.25, 1e-12);
  EXPECT_EQ(Calc_XMasque_Domain_Strain_Extremes(h.m, state, nullptr), 0);

  // Uniform compression -2: concrete -30000 over 0.24, steel 500000 × -2/2.5
  // over 0.001: N = -7200 - 400 = -7600.  Uniform tension 25: the steel's
  // 500000 × 0.001 = 500, no concrete.
  XMasqueForces f;
  const double compression[2] = {0, 0}, tension[2] = {0, 33}, beyond[2] = {0, 40};
  ASSERT_EQ(Calc_XMasque_Domain_Resultants(h.m, compression, 1.0, &f), 1);
  EXPECT_NEAR(f.N, -7600, 1e-8);
  ASSERT_EQ(Calc_XMasque_Domain_Resultants(h.m, tension, 1.0, &f), 1);
  EXPECT_NEAR(f.N, 500, 1e-8);
  EXPECT_NEAR(f.My, 500 * 0.05, 1e-8);
  EXPECT_NEAR(f.Mz, -500 * 0.25, 1e-8);
  ASSERT_EQ(Calc_XMasque_Domain_Resultants(h.m, beyond, 1.0, &f), 1);
  EXPECT_NEAR(f.N, 500, 1e-8);
  EXPECT_EQ(Calc_XMasque_Domain_Resultants(h.m, nullptr, 1.0, &f), 0);
  EXPECT_EQ(Calc_XMasque_Domain_Resultants(h.m, tension, 1.0, nullptr), 0);
}

TEST_F(DomainPlanes, TheGradientFallsBackToTheParameterAloneWhenTheAngleDoesNotMatter) {
  // A concrete circle r 0.3 about the origin and a bar at (0.25, 0): turning
  // the direction changes y3 = 0.25 cos a symmetrically, so eps0 and kappa
  // have no central difference in a.  Between t = 6 and 16 the plane runs
  // through (-0.3, -3.5) and (0.25, 2.5 (t - 6)): deps0/dt = -0.3 × 2.5 /
  // -0.55 = 1.363636, dkappa/dt = 2.5 / 0.55 = 4.545455; the result is
  // their reciprocals.
  MaskHolder h;
  Add_Circle(h.m, Add_Builtin(h.m, "C30/37"), 0, 0, 0.3);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.25, 0, 0.001);
  const double state[2] = {0, 10};
  double g[4] = {9, 9, 9, 9};
  for (double step : {0.0, 1e-4}) {
    ASSERT_EQ(Calc_XMasque_Domain_Gradient(h.m, state, step, g), 1);
    EXPECT_EQ(g[0], 0.0);
    EXPECT_NEAR(g[1], 0.55 / 0.75, 1e-9);
    EXPECT_NEAR(g[2], 0.55 / 2.5, 1e-9);
    EXPECT_EQ(g[3], 0.0);
  }
  EXPECT_EQ(Calc_XMasque_Domain_Gradient(h.m, state, 0, nullptr), 0);
}

using LimitHull = MaskEngine;

static StrainPlane Hull_Plane(XMasque* m, double offset, double t) {
  const double q[2] = {offset, t};
  StrainPlane p = {};
  EXPECT_EQ(Get_XMasque_Hull_Plane(m, q, &p), 1);
  return p;
}

TEST_F(LimitHull, ASteelFaceIsBoundByItsTwoLimits) {
  // epsu 20 over y in [-0.5, 0.5]: the tangent runs from -20 at -0.5 to 20
  // at 0.5 (kappa 40, eps0 0); half-way at t = 8, kappa 20 turns about
  // (-0.5, -20): eps0 -10.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Steel(h.m, 1, 235, 20), -0.5, 0.5, 0, 0.2);
  struct Case {
    double t, eps0, kappa;
  } cases[] = {{0, -20, 0}, {-5, -20, 0}, {8, -10, 20}, {16, 0, 40}, {33, 20, 0}, {40, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const StrainPlane p = Hull_Plane(h.m, 0, c.t);
    EXPECT_NEAR(p.v[SP_POLAR_EPS0], c.eps0, 1e-12);
    EXPECT_NEAR(p.v[SP_KAPPA], c.kappa, 1e-12);
  }
  const XMasqueHullTable* t = h.m->hull;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->lower_count, 2);
  EXPECT_EQ(t->upper_count, 2);
  EXPECT_EQ(t->capacity, 9);  // 1 + four corners used by two edges each
  EXPECT_TRUE(h.m->flags & XMASQUE_HULL_VALID);
}

TEST_F(LimitHull, ConcreteAddsTheFibreThatLimitsUniformCompression) {
  // y' in [-0.25, 0.25], εcu -3.5, plateau from -2: the added point lies at
  // -0.25 + 0.5 × (-3.5 + 2) / -3.5 = -0.25 + 0.5 × 3/7 = -0.035714286 with
  // the value -2, and uniform compression stops at -2.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), -0.25, 0.25, 0, 0.4);
  const StrainPlane p = Hull_Plane(h.m, 0, 0);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -2, 1e-12);
  EXPECT_EQ(p.v[SP_KAPPA], 0.0);
  const XMasqueHullTable* t = h.m->hull;
  ASSERT_EQ(t->lower_count, 3);
  EXPECT_NEAR(t->lower[1].y, -0.035714285714285714, 1e-15);
  EXPECT_EQ(t->lower[1].value, -2.0);
  EXPECT_EQ(t->lower[1].node, nullptr);
  EXPECT_EQ(t->highest_lower, 1);
  EXPECT_EQ(t->upper_count, 0);
}

TEST_F(LimitHull, AReinforcedSectionTurnsAboutTheConcreteEdgeToTheBar) {
  // Concrete over [-0.25, 0.25] and a bar (εsu 25) at 0.2: the bar's lower
  // point -25 lies below the hull; the tangent runs from (-0.25, -3.5) to
  // (0.2, 25): kappa 28.5 / 0.45 = 63.333, eps0 -3.5 + 0.25 kappa.  With the
  // hull in use, the domain plane of t = 16 is that tangent.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), -0.25, 0.25, 0, 0.4);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.2, 0.05, 0.001);
  Set_XMasque_Use_Hull(h.m, 1);
  const double state[2] = {0, 16};
  StrainPlane p;
  ASSERT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
  EXPECT_NEAR(p.v[SP_KAPPA], 28.5 / 0.45, 1e-12);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -3.5 + 0.25 * 28.5 / 0.45, 1e-12);
  EXPECT_EQ(h.m->hull->lower_count, 3);
  EXPECT_EQ(h.m->hull->tangent_lower, 0);
  EXPECT_EQ(h.m->hull->tangent_upper, 0);
  // Uniform tension ends at the bar's limit.
  p = Hull_Plane(h.m, 0, 33);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], 25, 1e-12);
  EXPECT_NEAR(p.v[SP_KAPPA], 0, 1e-12);
}

TEST_F(LimitHull, OnePointPerCoordinateAndTheTableFollowsTheDirection) {
  // Two steel faces over the same y range, limits 20 and 10: only -10 and
  // 10 remain.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Steel(h.m, 1, 235, 20), 0, 1, 0, 1);
  Add_Rectangle(h.m, Add_Steel(h.m, 2, 235, 10), 0, 1, 1, 2);
  Hull_Plane(h.m, 0, 0);
  const XMasqueHullTable* t = h.m->hull;
  ASSERT_EQ(t->lower_count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(t->lower[i].value, -10.0);
    EXPECT_EQ(t->upper[i].value, 10.0);
  }
  // A query in another direction leaves the reference angle as it was and
  // rebuilds the table for its own angle; the next query in the mask's own
  // direction rebuilds it again: the tangent -10 at y 0 to 10 at y 1.
  Hull_Plane(h.m, 0.3, 16);
  EXPECT_EQ(h.m->reference[2], 0.0);
  EXPECT_EQ(h.m->hull->angle, 0.3);
  const StrainPlane p = Hull_Plane(h.m, 0, 16);
  EXPECT_EQ(h.m->hull->angle, 0.0);
  EXPECT_NEAR(p.v[SP_KAPPA], 20, 1e-12);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -10, 1e-12);
  EXPECT_EQ(Ensure_XMasque_Hull(h.m), 1);
}

// A further face over the four edges of a steel face (limit 20) of the
// mask; the nodes count only their two edges.
static void Add_Face_on_Edges(XMasque* m, const XMasqueGroup* face) {
  XMasqueGroup* twin = New_XMasque_Face(Count_XMasque_Groups(m) + 1, face->material);
  Add_Group_to_XMasque(m, twin);
  for (int i = 0; i < Count_XMasque_Face_Edges(face); ++i)
    Add_Edge_to_XMasque_Face(twin, Get_XMasque_Face_Edge(face, i));
}

TEST_F(LimitHull, ATableThatCannotHoldEveryPointGivesNoPlane) {
  // The table holds 1 + 4 nodes × 2 edges = 9 points.  Two faces over the
  // same edges bring 8 lower points, three faces 12: that build fails, and
  // a query must then report no plane rather than one from a table that
  // is full of unsorted points.
  MaskHolder h;
  const XMasqueGroup* face = Add_Rectangle(h.m, Add_Steel(h.m, 1, 235, 20), -0.5, 0.5, 0, 0.2);
  Add_Face_on_Edges(h.m, face);
  Set_XMasque_Use_Hull(h.m, 1);
  const double state[2] = {0, 8};
  StrainPlane p = Polar(9, 9, 9, 9);
  ASSERT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -10, 1e-12);  // as for one face: kappa 20 about (-0.5, -20)

  Add_Face_on_Edges(h.m, face);
  const double turned[2] = {0.3, 8};  // another direction: the table is built again
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    p = Polar(9, 9, 9, 9);
    EXPECT_EQ(Get_XMasque_Hull_Plane(h.m, turned, &p), 0);
    for (double v : p.v) EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(h.m->flags & XMASQUE_HULL_VALID);
  }
  EXPECT_EQ(Ensure_XMasque_Hull(h.m), 0);
  EXPECT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 0);
  XMasqueForces f;
  EXPECT_EQ(Calc_XMasque_Domain_Resultants(h.m, state, 1.0, &f), 0);
  Set_XMasque_Use_Hull(h.m, 0);  // the strain limits still give the plane
  EXPECT_EQ(Calc_XMasque_Domain_Strain_Plane(h.m, state, &p), 1);
}

TEST_F(LimitHull, PrestrainsThatOutreachTheTensionLimitAreReported) {
  // Materials' prestrains enter with the mask flag: steel ±20 shifted by 50
  // has its highest tension limit -30 below the concrete's -2.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), -0.25, 0.25, 0, 0.4);
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 20, 0, &law);
  law.epsV = 50;
  XMasqueMaterial* s = New_XMasque_Material(5, 2, "s", &law);
  Add_Material_to_XMasque(h.m, s);
  Add_Point(h.m, s, 0.2, 0.05, 0.001);
  h.m->flags |= XMASQUE_HULL_PRESTRAIN;
  Prepare_XMasque(h.m, 0);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Convex_Hull(h.m), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Convex_Hull: Druck > Zug !!!\n");
  EXPECT_EQ(h.m->hull->upper[0].value, -30.0);
  EXPECT_EQ(Convex_Hull(nullptr), 0);
}

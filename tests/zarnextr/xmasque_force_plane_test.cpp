// The strain plane in equilibrium with given forces: elastic planes by hand,
// warm and cold starts, the initial-strain unknown, failures, and the
// fallback that starts from the ultimate state.
#include "xmasque_shapes.h"
#include "zarnextr/xmasque_solver.h"

using ForcePlane = MaskEngine;

static XMasqueForces Resultants_of(XMasque* m, const XMasqueStrainState& s) {
  const StrainPlane p = Polar(s.angle, s.eps0, s.kappa, s.w);
  XMasqueForces r = {};
  EXPECT_EQ(Calc_XMasque_Resultants(m, &p, 1.0, &r), 1);
  return r;
}

// Steel (E 210000 N/mm², 235, limit 150) with its own prestrain epsV.
static XMasqueMaterial* Add_Prestrained_Steel(XMasque* m, int id, double epsV) {
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 150, 0, &law);
  law.epsV = epsV;
  XMasqueMaterial* s = New_XMasque_Material(id, 2, "steel", &law);
  Add_Material_to_XMasque(m, s);
  return s;
}

TEST_F(ForcePlane, ElasticForcesGiveTheElasticPlane) {
  // Rectangle 0.1 × 0.2: E A = 210000 × 0.02 = 4200 kN per per mille,
  // E Iy = 210000 × 6.6667e-5 = 14 kNm per (per mille/m).  All strains stay
  // below the yield strain 1.119.
  struct Case {
    const char* what;
    double y1, y2, z1, z2;
    XMasqueForces f;
    double angle, eps0, kappa;
  } cases[] = {
      // My 100: kappa = 100/14 = 7.142857 along z.
      {"bending", -0.05, 0.05, -0.1, 0.1, {0, 100, 0, 0}, kPi / 2, 0, 100.0 / 14},
      // N 1000: eps0 = 1000/4200 = 0.2380952.
      {"tension and bending", -0.05, 0.05, -0.1, 0.1, {1000, 100, 0, 0}, kPi / 2, 1000.0 / 4200,
       100.0 / 14},
      // The rectangle [0, 0.1] × [0, 0.2] with N 1000 at its centroid
      // (0.05, 0.1): My = 0.1 × 1000, Mz = -0.05 × 1000 about the origin.
      {"centric off the origin", 0, 0.1, 0, 0.2, {1000, 100, -50, 0}, 0, 1000.0 / 4200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MaskHolder h;
    Add_Rectangle(h.m, Add_Steel(h.m, 1), c.y1, c.y2, c.z1, c.z2);
    XMasqueStrainState s = {};
    ASSERT_EQ(Solve_Strain_Plane_for_Forces(h.m, &c.f, nullptr, 1.0, &s, 0), 1);
    EXPECT_EQ(s.status, 0);
    EXPECT_NEAR(s.eps0, c.eps0, 1e-9);
    EXPECT_NEAR(s.kappa, c.kappa, 1e-9);
    if (c.kappa > 0) {
      EXPECT_NEAR(s.angle, c.angle, 1e-12);
    }
    EXPECT_EQ(s.w, 0.0);
    EXPECT_LE(s.residual, 1e-4);
    const XMasqueForces r = Resultants_of(h.m, s);
    EXPECT_NEAR(r.N, c.f.N, 1e-6);
    EXPECT_NEAR(r.My, c.f.My, 1e-6);
    EXPECT_NEAR(r.Mz, c.f.Mz, 1e-6);
    EXPECT_EQ(Get_XMasque_Solver_State()->mask, nullptr);
    EXPECT_EQ(Get_XMasque_Solver_State()->forces, nullptr);
  }
}

TEST_F(ForcePlane, AWarmStartAtTheSolutionStopsAtOnce) {
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  const StrainPlane p = Polar(1.2, 0.3, 20);  // partly plastic
  XMasqueForces f;
  ASSERT_EQ(Calc_XMasque_Resultants(h.m, &p, 1.0, &f), 1);
  XMasqueStrainState s = {1.2, 0.3, 20, 0, -1, -1, -1};
  ASSERT_EQ(Solve_Strain_Plane_for_Forces(h.m, &f, nullptr, 1.0, &s, XMASQUE_WARM_START), 1);
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.iterations, 0);
  EXPECT_NEAR(s.angle, 1.2, 1e-15);
  EXPECT_EQ(s.eps0, 0.3);
  EXPECT_NEAR(s.kappa, 20, 1e-13);
}

TEST_F(ForcePlane, TheColdStartIsASmallCompressionAtTheCentroid) {
  XMasqueSolverState* solver = Get_XMasque_Solver_State();
  // No forces on a mask without initial strains: {0, -0.0001, 0, 0}, and
  // the equation scales stay 1.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  solver->mask = h.m;
  XMasqueForces zero = {0, 0, 0, 0};
  StrainPlane p;
  ASSERT_EQ(Start_Strain_Plane_for_Forces(&zero, &p), 1);
  EXPECT_EQ(p.v[0], 0.0);
  EXPECT_EQ(p.v[1], -0.0001);
  EXPECT_EQ(p.v[2], 0.0);
  EXPECT_EQ(p.v[3], 0.0);
  Set_Force_Equation_Scales(&zero);
  for (double v : solver->scales) EXPECT_EQ(v, 1.0);

  // Materials prestrained by -0.5 and -1.5 (mean -1): the strain of the
  // plane at the centroid (0.1, 0.1) of the two rectangles is -0.0001 + 1.
  MaskHolder two;
  Add_Rectangle(two.m, Add_Prestrained_Steel(two.m, 1, -0.5), 0, 0.1, 0, 0.2, 0, 1);
  Add_Rectangle(two.m, Add_Prestrained_Steel(two.m, 2, -1.5), 0.1, 0.2, 0, 0.2, 0, 2);
  solver->mask = two.m;
  XMasqueForces f = {50, 10, 3, 0};
  ASSERT_EQ(Start_Strain_Plane_for_Forces(&f, &p), 1);
  EXPECT_GT(p.v[2], 0.0);
  const double at_centroid =
      p.v[1] + p.v[2] * (std::cos(p.v[0]) * 0.1 + std::sin(p.v[0]) * 0.1);
  EXPECT_NEAR(at_centroid, -0.0001 + 1.0, 1e-12);
  solver->mask = nullptr;
  EXPECT_EQ(Start_Strain_Plane_for_Forces(&f, &p), 0);  // no mask: the plain start
  EXPECT_EQ(p.v[1], -0.0001);
}

TEST_F(ForcePlane, TheInitialStrainFactorIsTheFourthUnknown) {
  // The upper half of the rectangle carries the initial strain M = 1, so w
  // shifts the upper half alone and R3 is the upper half's normal force.
  // An elastic plane (largest strain 0.2 + 0.05 + 0.3 + 0.3 < 1.119) is
  // recovered from its own resultants by the four-unknown solve.
  MaskHolder h;
  XMasqueMaterial* s = Add_Steel(h.m, 1);
  XMasqueGroup* top = Add_Rectangle(h.m, s, -0.05, 0.05, 0, 0.1, 0, 1);
  Add_Rectangle(h.m, s, -0.05, 0.05, -0.1, 0, 0, 2);
  top->initial = Cartesian(1, 0, 0);
  top->initial.flags = STRAIN_PLANE_GIVEN;
  XMasqueOptions o = {XMASQUE_OPT_INITIAL_STRAINS, 0, 0.0};
  Set_XMasque_Options(h.m, &o);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  StrainPlane cartesian = Cartesian(0.2, 1.0, 3.0, 0.3), polar;
  Strain_Plane_to_Polar(&cartesian, &polar);
  XMasqueForces f;
  ASSERT_EQ(Calc_XMasque_Resultants(h.m, &polar, 1.0, &f), 1);
  ASSERT_NE(f.R3, 0.0);
  XMasqueStrainState st = {};
  ASSERT_EQ(Solve_Strain_Plane_for_Forces(h.m, &f, nullptr, 1.0, &st, 0), 1);
  EXPECT_NEAR(st.eps0, 0.2, 1e-9);
  EXPECT_NEAR(st.kappa * std::cos(st.angle), 1.0, 1e-8);
  EXPECT_NEAR(st.kappa * std::sin(st.angle), 3.0, 1e-8);
  EXPECT_NEAR(st.w, 0.3, 1e-9);
}

TEST_F(ForcePlane, ForcesBeyondTheCapacityFailWithTheirStatus) {
  // My 300 > M_u = 234.996: no plane carries it.  The plane is still
  // written, and without the fallback nothing else is tried.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 300, 0, 0};
  XMasqueStrainState alone = {};
  Set_Solver_Counting(1);
  EXPECT_EQ(Solve_Strain_Plane_for_Forces(h.m, &f, nullptr, 1.0, &alone, 0), 0);
  EXPECT_GE(alone.status, 2);
  EXPECT_LE(alone.status, 5);
  EXPECT_GT(alone.iterations, 0);
  EXPECT_TRUE(std::isfinite(alone.eps0) && std::isfinite(alone.kappa));
  int e_alone = 0, j_alone = 0;
  Get_Solver_Counters(&e_alone, &j_alone);

  Reset_Solver_Counters();
  XMasqueStrainState s = {};
  EXPECT_EQ(Calc_XMasque_Strain_Plane(h.m, &f, 1.0, nullptr, &s, XMASQUE_NO_FALLBACK), 0);
  int e = 0, j = 0;
  Get_Solver_Counters(&e, &j);
  EXPECT_EQ(e, e_alone);  // the ultimate state was not computed
  EXPECT_EQ(j, j_alone);
  EXPECT_EQ(s.iterations, alone.iterations);

  Reset_Solver_Counters();
  EXPECT_EQ(Calc_XMasque_Strain_Plane(h.m, &f, 1.0, nullptr, &s, 0), 0);  // still too much
  Get_Solver_Counters(&e, nullptr);
  EXPECT_GT(e, e_alone);
  EXPECT_GT(s.iterations, alone.iterations);

  s.status = 0;
  EXPECT_EQ(Calc_XMasque_Strain_Plane(nullptr, &f, 1.0, nullptr, &s, 0), 0);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(Calc_XMasque_Strain_Plane(h.m, &f, 1.0, nullptr, nullptr, 0), 0);
}

TEST_F(ForcePlane, TheFallbackEndsInEquilibriumWithTheMasksOwnPrestrains) {
  // Steel prestrained by -0.2 under My 234.8, just below M_u = 234.996:
  // three iterations are not enough from the cold start.  The fallback
  // starts from the ultimate plane shrunk by h = 1/(λ g) with the prestrain
  // shrunk alike; the plane found that way balances the forces only for the
  // shrunk prestrain, so the solve is repeated with the mask's own.  Hand
  // value: the section and the law are symmetric, so pure bending needs a
  // total strain odd in z: the plane's eps0 cancels the prestrain, +0.2
  // (the shrunk prestrain alone would leave 0.2 h, about 0.025 for g = 8).
  // N within the solve's bound: s_N |N| <= 1e-4 with s_N = sqrt(50 /
  // (14552 × 234.8²)) = 2.5e-4, so |N| <= 0.4 kN.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Prestrained_Steel(h.m, 1, -0.2), -0.05, 0.05, -0.1, 0.1);
  XMasqueForces f = {0, 234.8, 0, 0};
  const XMasqueSolverParams few = {1e-4, 3};
  XMasqueStrainState cold = {};
  ASSERT_EQ(Solve_Strain_Plane_for_Forces(h.m, &f, &few, 1.0, &cold, 0), 0);
  EXPECT_EQ(cold.status, 3);  // the iteration limit
  XMasqueStrainState s = {};
  ASSERT_EQ(Calc_XMasque_Strain_Plane(h.m, &f, 1.0, &few, &s, 0), 1);
  EXPECT_EQ(s.status, 0);
  EXPECT_NEAR(s.eps0, 0.2, 0.01);
  const XMasqueForces r = Resultants_of(h.m, s);
  EXPECT_LE(std::fabs(r.N), 0.4);
  EXPECT_NEAR(r.My, 234.8, 0.0235);
  EXPECT_EQ(MaterialPrestrainScale, 1.0);
  EXPECT_GT(s.iterations, cold.iterations);
}

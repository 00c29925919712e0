// The ultimate state over the strain-domain parameter: the start state for
// a force direction, the step review of the solve and the solve itself.
#include "xmasque_shapes.h"
#include "zarnextr/hybrj.h"
#include "zarnextr/xmasque_solver.h"

using DomainSolve = MaskEngine;

TEST_F(DomainSolve, TheStartParameterFollowsTheShareOfTheNormalForce) {
  // t = 16 + (30/π) atan2(N, |M|): pure bending 16, pure compression
  // 16 - 15 = 1; beyond 24° of tension it is 20.  The angle turns the
  // moment into the curvature: My > 0 needs angle π/2, Mz > 0 angle π.
  MaskHolder steel, concrete;
  Add_Steel_Rectangle(steel.m);
  Add_Rectangle(concrete.m, Add_Builtin(concrete.m, "C30/37"), -0.15, 0.15, -0.25, 0.25);
  struct Case {
    const char* what;
    XMasque* m;
    XMasqueForces f;
    double angle, t;
  } cases[] = {
      {"tension", steel.m, {1000, 0, 0, 0}, 0, 20},
      {"bending My", steel.m, {0, 100, 0, 0}, kPi / 2, 16},
      {"bending -My", steel.m, {0, -100, 0, 0}, -kPi / 2, 16},
      {"bending Mz", steel.m, {0, 0, 50, 0}, kPi, 16},
      {"nothing", steel.m, {0, 0, 0, 0}, 0, 16},
      {"compression", concrete.m, {-1000, 0, 0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XMasqueDomainState s = {};
    Start_Domain_State_for_Direction(c.m, &s, &c.f, 1.0, 0, 0);
    EXPECT_NEAR(std::cos(s.angle), std::cos(c.angle), 1e-12);
    EXPECT_NEAR(std::sin(s.angle), std::sin(c.angle), 1e-12);
    EXPECT_EQ(s.t, c.t);
  }
  // The reference point is the solver's only during the call.
  XMasqueSolverState* solver = Get_XMasque_Solver_State();
  solver->y_r = 0.3;
  XMasqueDomainState s = {};
  Start_Domain_State_for_Direction(steel.m, &s, &cases[1].f, 1.0, 0.01, 0.02);
  EXPECT_EQ(solver->y_r, 0.3);
  EXPECT_EQ(solver->z_r, 0.0);
}

TEST_F(DomainSolve, TheStepReviewShortensStepsNearTheEnds) {
  // Between t = 3 and 30 a step may be 2 in t; within 1 of an end 0.5; in
  // the angle 0.35 rad (7/20), all combined elliptically.
  struct Case {
    double t, dt, da, want_dt, want_da;
  } cases[] = {
      {10, 4, 0, 2, 0},
      {0.5, 4, 0, 0.5, 0},
      {32.5, -4, 0, -0.5, 0},
      {2, 4, 0, 1, 0},      // |t'| = 2: d = 1
      {10, 0, 0.7, 0, 0.35},
      {10, 1, 0.1, 1, 0.1},  // inside: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    double x[2] = {c.t, 0.3}, w[2] = {c.dt, c.da}, jac[4] = {9, 9, 9, 9};
    int n = 2, ld = 2, request = HYBRJ_REVIEW_STEP;
    Domain_Direction_Callback(&n, x, w, jac, &ld, &request);
    EXPECT_NEAR(w[0], c.want_dt, 1e-15);
    EXPECT_NEAR(w[1], c.want_da, 1e-15);
    EXPECT_EQ(request, HYBRJ_REVIEW_STEP);
    EXPECT_EQ(x[0], c.t);
    EXPECT_EQ(jac[0], 9.0);
  }
}

TEST_F(DomainSolve, PureBendingIsTheStateWithBothEdgesAtTheirLimits) {
  // At (π/2, 16) the edges z = ±0.1 reach ∓150: the steel is plastic but
  // for the elastic core |z| < 0.1 × 1.119/150, so M_u = 235 (1 - (eps_y /
  // 150)²/3) = 234.99564 kNm with Mpl = 235000 × 0.1 × 0.2²/4 = 235 and
  // eps_y = 235/210 = 1.1190476; for My = 100 the factor is 2.3499564.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 100, 0, 0};
  XMasqueDomainState s = {};
  ASSERT_EQ(Solve_Ultimate_Domain_State(h.m, &f, nullptr, 1.0, 0, 0, &s, 0), 1);
  EXPECT_EQ(s.status, 0);
  EXPECT_NEAR(s.angle, kPi / 2, 1e-12);
  EXPECT_NEAR(s.t, 16, 1e-12);
  EXPECT_NEAR(s.My, 234.99564, 1e-5);
  EXPECT_NEAR(s.load_factor, 2.3499564, 1e-7);
  EXPECT_EQ(s.iterations, 0);  // the start is the solution
  EXPECT_EQ(Get_XMasque_Solver_State()->mask, nullptr);
  EXPECT_EQ(Get_XMasque_Solver_State()->forces, nullptr);

  // Warm from the answer: stopped at the first evaluation.
  s.status = 9;
  ASSERT_EQ(Solve_Ultimate_Domain_State(h.m, &f, nullptr, 1.0, 0, 0, &s, XMASQUE_WARM_START), 1);
  EXPECT_EQ(s.iterations, 0);
  // Warm from elsewhere the solve walks there: from (1.2, 12) to (π/2, 16).
  s.angle = 1.2;
  s.t = 12;
  ASSERT_EQ(Solve_Ultimate_Domain_State(h.m, &f, nullptr, 1.0, 0, 0, &s, XMASQUE_WARM_START), 1);
  EXPECT_NEAR(s.angle, kPi / 2, 1e-4);
  EXPECT_NEAR(s.load_factor, 2.3499564, 1e-5);
  EXPECT_GT(s.iterations, 0);
}

TEST_F(DomainSolve, MissingArgumentsRefuse) {
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 100, 0, 0};
  XMasqueDomainState s = {};
  s.status = 0;
  EXPECT_EQ(Solve_Ultimate_Domain_State(nullptr, &f, nullptr, 1.0, 0, 0, &s, 0), 0);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(Solve_Ultimate_Domain_State(h.m, nullptr, nullptr, 1.0, 0, 0, &s, 0), 0);
  EXPECT_EQ(Solve_Ultimate_Domain_State(h.m, &f, nullptr, 1.0, 0, 0, nullptr, 0), 0);
}

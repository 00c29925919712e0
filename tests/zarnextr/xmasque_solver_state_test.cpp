// The state the mask solvers share: the basis around a force direction, the
// equation scales from the section values, the direction and angular
// residuals, the evaluation counters and the reset.
#include "xmasque_shapes.h"
#include "zarnextr/xmasque_solver.h"

using SolverState = MaskEngine;

static double Dot(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

static void Expect_Axis(const double* e, int axis) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i], i == axis ? 1.0 : 0.0) << "axis " << axis;
}

TEST_F(SolverState, TheBasisStartsAlongTheForcesAndTakesTheOtherAxesInOrder) {
  const XMasqueSolverState* s = Get_XMasque_Solver_State();
  XMasqueForces zero = {0, 0, 0, 0};
  Build_Force_Direction_Basis(&zero);  // no direction: the N axis
  EXPECT_EQ(s->basis_built, 1);
  for (int k = 0; k < 4; ++k) Expect_Axis(s->basis[k], k);

  XMasqueForces mz = {0, 0, 5, 0};  // along Mz: e2, e3, e4 are N, My, R3
  Build_Force_Direction_Basis(&mz);
  Expect_Axis(s->basis[0], 2);
  Expect_Axis(s->basis[1], 0);
  Expect_Axis(s->basis[2], 1);
  Expect_Axis(s->basis[3], 3);

  // (1, 1, 0, 0): N and My are equally parallel and the later axis, My,
  // is left out; e2 = (N axis - 0.7071 e1) / |..| = (1, -1, 0, 0)/√2.
  XMasqueForces tie = {1, 1, 0, 0};
  Build_Force_Direction_Basis(&tie);
  const double r = std::sqrt(0.5);
  EXPECT_NEAR(s->basis[1][0], r, 1e-15);
  EXPECT_NEAR(s->basis[1][1], -r, 1e-15);
  Expect_Axis(s->basis[2], 2);
  Expect_Axis(s->basis[3], 3);

  // A general direction: e1 = F/13 and the four vectors are orthonormal.
  XMasqueForces f = {3, 4, 0, 12};
  Build_Force_Direction_Basis(&f);
  EXPECT_NEAR(s->basis[0][0], 3.0 / 13, 1e-15);
  EXPECT_NEAR(s->basis[0][3], 12.0 / 13, 1e-15);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(Dot(s->basis[i], s->basis[j]), i == j ? 1.0 : 0.0, 1e-15);

  // Without an argument the basis follows the state's forces.
  Get_XMasque_Solver_State()->forces = &mz;
  Build_Force_Direction_Basis(nullptr);
  Expect_Axis(s->basis[0], 2);
  Get_XMasque_Solver_State()->forces = nullptr;
}

TEST_F(SolverState, EquationScalesGiveTheForcesUnitLengthInTheSectionStiffnesses) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  // Steel rectangle 0.1 × 0.2, centred: A = 0.02, I1 = 0.1 × 0.2³/12 =
  // 6.6667e-5, I2 = 0.2 × 0.1³/12 = 1.6667e-5, no initial strains (c = 1).
  // a = 1/A = 50, b = 1/sqrt(I1² + I2²) = 1/6.871843e-5 = 14552.14.
  // F = (100, 10, 0, 0): v = 50 × 100² + 14552.14 × 10² = 1955214;
  // s_N = sqrt(50/v) = 5.056940e-3, s_M = sqrt(14552.14/v) = 0.0862713,
  // s_R3 = sqrt(1/v) = 1/1398.290 = 7.151594e-4.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  s->mask = h.m;
  XMasqueForces f = {100, 10, 0, 0};
  Set_Force_Equation_Scales(&f);
  EXPECT_NEAR(s->scales[0], 5.056940e-3, 1e-9);
  EXPECT_NEAR(s->scales[1], 0.0862713, 1e-7);
  EXPECT_EQ(s->scales[2], s->scales[1]);
  EXPECT_NEAR(s->scales[3], 7.151594e-4, 1e-10);
  const double n = s->scales[0] * 100, m = s->scales[1] * 10;
  EXPECT_NEAR(n * n + m * m, 1.0, 1e-12);

  // Moments are taken about the centroid: the rectangle moved to y in
  // [0, 0.1] has yc = 0.05, and Mz = -5 with N = 100 is Mz + yc N = 0 there,
  // so v = 50 × 100² and s_N = sqrt(50/500000) = 0.01.
  MaskHolder moved;
  Add_Rectangle(moved.m, Add_Steel(moved.m, 1), 0, 0.1, -0.1, 0.1);
  s->mask = moved.m;
  XMasqueForces g = {100, 0, -5, 0};
  Set_Force_Equation_Scales(&g);
  EXPECT_NEAR(s->scales[0], 0.01, 1e-12);

  // A mask without section values: a = b = c = 1, every scale 1/|F|.
  MaskHolder empty;
  s->mask = empty.m;
  XMasqueForces k = {3, 4, 0, 12};
  Set_Force_Equation_Scales(&k);
  for (double v : s->scales) EXPECT_NEAR(v, 1.0 / 13, 1e-15);
  XMasqueForces zero = {0, 0, 0, 0};  // no forces: all 1
  Set_Force_Equation_Scales(&zero);
  for (double v : s->scales) EXPECT_EQ(v, 1.0);
  s->mask = nullptr;
}

TEST_F(SolverState, TheDirectionResidualMeasuresTheResultantAcrossTheForces) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  XMasqueForces f = {0, 1, 0, 0};  // e2 = N axis, e3 = Mz axis
  Build_Force_Direction_Basis(&f);
  double out[2];
  // Resultant (3, 4, 0): n = (0.6, 0.8, 0).
  const double tension_side[2] = {0.0, 20.0}, compression_side[2] = {0.0, 10.0};
  XMasqueForces R = {3, 4, 0, 0};
  Calc_Direction_Residual(tension_side, &R, out);
  EXPECT_NEAR(out[0], 0.6, 1e-15);
  EXPECT_EQ(out[1], 0.0);
  // About the point (0, 0.5): My' = 4 - 0.5 × 3 = 2.5, n_N = 3/sqrt(15.25).
  s->z_r = 0.5;
  Calc_Direction_Residual(tension_side, &R, out);
  EXPECT_NEAR(out[0], 3 / std::sqrt(15.25), 1e-15);
  s->z_r = 0.0;
  // No resultant: pure tension from t = 16 on, pure compression below.
  XMasqueForces none = {0, 0, 0, 0};
  Calc_Direction_Residual(tension_side, &none, out);
  EXPECT_EQ(out[0], 1.0);
  Calc_Direction_Residual(compression_side, &none, out);
  EXPECT_EQ(out[0], -1.0);
  EXPECT_EQ(out[1], 0.0);
}

TEST_F(SolverState, TheAngularResidualComparesForcePairsAndMomentVectors) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  XMasqueForces F = {-10, 3, 4, 0};
  s->forces = &F;
  s->M_F = 5;
  double out[2];
  XMasqueForces same = F;
  Calc_Angular_Residual(&same, out);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  // The moment turned by 90°: atan2(3 × 3 - 4 × (-4), 3 × (-4) + 4 × 3)
  // = atan2(25, 0) = π/2; its magnitude 5 keeps the first angle at 0.
  XMasqueForces turned = {-10, -4, 3, 0};
  Calc_Angular_Residual(&turned, out);
  EXPECT_NEAR(out[1], kPi / 2, 1e-15);
  EXPECT_EQ(out[0], 0.0);
  // Without N: the pairs (-10, 5) and (0, 5) are 153.43° - 90° = 1.10715
  // apart: atan2(5 × 0 + 10 × 5, 5 × 5 + 0) = atan2(50, 25).
  XMasqueForces bending = {0, 3, 4, 0};
  Calc_Angular_Residual(&bending, out);
  EXPECT_NEAR(out[0], std::atan2(50.0, 25.0), 1e-15);
  // The resultants are scaled in place.
  s->scales[0] = 2;
  s->scales[1] = 3;
  XMasqueForces scaled = {1, 1, 1, 1};
  Calc_Angular_Residual(&scaled, nullptr);
  EXPECT_EQ(scaled.N, 2.0);
  EXPECT_EQ(scaled.My, 3.0);
  EXPECT_EQ(scaled.Mz, 1.0);
  s->forces = nullptr;
}

TEST_F(SolverState, CountersCountOnlyWhileSwitchedOn) {
  // An elastic bending solve (My 100 < the elastic moment 156.7) is linear:
  // the start, one Jacobian and the Newton point that meets the bound.
  MaskHolder h;
  Add_Steel_Rectangle(h.m);
  XMasqueForces f = {0, 100, 0, 0};
  XMasqueStrainState st = {};
  EXPECT_EQ(Set_Solver_Counting(1), 0);
  ASSERT_EQ(Solve_Strain_Plane_for_Forces(h.m, &f, nullptr, 1.0, &st, 0), 1);
  int evaluations = -1, jacobians = -1;
  Get_Solver_Counters(&evaluations, &jacobians);
  EXPECT_EQ(evaluations, 2);
  EXPECT_EQ(jacobians, 1);
  EXPECT_EQ(Set_Solver_Counting(0), 1);
  Solve_Strain_Plane_for_Forces(h.m, &f, nullptr, 1.0, &st, 0);
  Get_Solver_Counters(&evaluations, nullptr);
  EXPECT_EQ(evaluations, 2);
  Reset_Solver_Counters();
  Get_Solver_Counters(&evaluations, &jacobians);
  EXPECT_EQ(evaluations + jacobians, 0);
}

TEST_F(SolverState, TheEngineResetPutsTheSolverStateBack) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  s->target = 0.5;
  s->scales[2] = 7;
  s->pass_code = 2;
  s->evaluations = 4;
  Reset_XMasque_Engine_State();
  EXPECT_EQ(s->target, 1.0);
  EXPECT_EQ(s->scales[2], 1.0);
  EXPECT_EQ(s->pass_code, 1);
  EXPECT_EQ(s->evaluations, 0);
  EXPECT_EQ(s->mask, nullptr);
  EXPECT_EQ(s->forces, nullptr);
}

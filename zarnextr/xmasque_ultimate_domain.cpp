// The ultimate state of a mask in the direction of given forces, searched
// over the strain-domain parametrisation (direction angle, t in 0..33):
// two unknowns, two equations, and every state ultimate by construction.
// Its start procedure also starts the direct ultimate solve.
#include <cmath>
#include <initializer_list>

#include "zarnextr/xmasque_solver.h"

static constexpr double PI = 3.141592653589793;
static constexpr double TWO_PI = 6.283185307179586;

// Resultants and, when asked, curvature of the domain state (angle, t).
static int Domain_Forces(XMasque* mask, double angle, double t, double factor,
                         XMasqueForces* R, double* kappa) {
  const double state[2] = {angle, t};
  *R = XMasqueForces{};
  if (!Calc_XMasque_Domain_Resultants(mask, state, factor, R)) {
    *R = XMasqueForces{};
    return 0;
  }
  if (!kappa) return 1;
  StrainPlane p;
  if (!Calc_XMasque_Domain_Strain_Plane(mask, state, &p)) return 0;
  *kappa = p.v[SP_KAPPA];
  return 1;
}

// Cosine between resultant and forces over N, My, Mz; 0 for a zero vector.
static double Direction_Cosine(const XMasqueForces& R, const XMasqueForces& F) {
  const double rr = R.N * R.N + R.My * R.My + R.Mz * R.Mz;
  const double ff = F.N * F.N + F.My * F.My + F.Mz * F.Mz;
  if (rr == 0.0 || ff == 0.0) return 0.0;
  return (R.N * F.N + R.My * F.My + R.Mz * F.Mz) / std::sqrt(rr * ff);
}

void Start_Domain_State_for_Direction(XMasque* mask, XMasqueDomainState* state,
                                      const XMasqueForces* forces, double factor, double y_r,
                                      double z_r) {
  if (!mask || !state || !forces) return;
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const double saved_y = s->y_r, saved_z = s->z_r;
  s->y_r = y_r;
  s->z_r = z_r;

  const XMasqueForces F = *forces;
  const XMasqueForces Fr = Forces_about_Point(&F, y_r, z_r);
  const double M = std::sqrt(Fr.My * Fr.My + Fr.Mz * Fr.Mz);
  double t = 16.0;
  if (F.N != 0.0 || M != 0.0) {
    const double phi = std::atan2(F.N, M);
    t = 16.0 + (30.0 / PI) * phi;  // 1 for pure compression, 16 for pure bending
    if (phi > 2.0 * PI / 15.0) t = 20.0;
  }

  // Moment vectors per unit curvature about y and about z, each from one
  // probe at t; they turn the moments into the curvature direction.
  XMasqueForces R;
  double kappa = 0.0;
  double a11 = 1.0, a12 = 0.0, a21 = 0.0, a22 = 1.0;
  const double angle1 = Fr.Mz >= 0.0 ? PI : 0.0;
  if (Domain_Forces(mask, angle1, t, factor, &R, &kappa) && kappa != 0.0) {
    const XMasqueForces Rr = Forces_about_Point(&R, y_r, z_r);
    const double k = kappa * std::cos(angle1);
    a11 = Rr.My / k;
    a12 = Rr.Mz / k;
  }
  const double angle2 = Fr.My >= 0.0 ? PI / 2 : -PI / 2;
  if (Domain_Forces(mask, angle2, t, factor, &R, &kappa) && kappa != 0.0) {
    const XMasqueForces Rr = Forces_about_Point(&R, y_r, z_r);
    const double k = kappa * std::sin(angle2);
    a21 = Rr.My / k;
    a22 = Rr.Mz / k;
  }
  double angle = 0.0;
  const double d = a11 * a22 - a12 * a21;
  if (d != 0.0) {
    const double ky = (a22 * Fr.My - a21 * Fr.Mz) / d, kz = (a11 * Fr.Mz - a12 * Fr.My) / d;
    if (ky != 0.0 || kz != 0.0) angle = std::atan2(kz, ky);
  } else if (M != 0.0) {
    angle = std::atan2(Fr.Mz, Fr.My) + PI / 2;
  }
  if (!std::isfinite(angle)) angle = 0.0;

  // Hill climb in steps of 0.5 on the cosine between resultant and forces.
  Domain_Forces(mask, angle, t, factor, &R, nullptr);
  double c = Direction_Cosine(R, F);
  if (c < 0.5) {
    const double first = F.N > 0.0 ? 0.5 : -0.5;
    double best_step = 0.0, best_c = c;
    for (double step : {first, -first}) {
      const double tn = t + step;
      if (tn < 0.0 || tn > 33.0) continue;
      Domain_Forces(mask, angle, tn, factor, &R, nullptr);
      const double cn = Direction_Cosine(R, F);
      if (cn > best_c) {
        best_c = cn;
        best_step = step;
      }
    }
    if (best_step != 0.0) {
      t += best_step;
      c = best_c;
      for (;;) {
        const double tn = t + best_step;
        if (tn < 0.0 || tn > 33.0) break;
        Domain_Forces(mask, angle, tn, factor, &R, nullptr);
        const double cn = Direction_Cosine(R, F);
        if (!(cn > c)) break;
        t = tn;
        c = cn;
      }
    }
  }
  state->angle = angle;
  state->t = t;
  s->y_r = saved_y;
  s->z_r = saved_z;
}

// The step review of both domain callbacks: at most d in t (shorter within
// 3 of either end) and 0.35 rad in the angle, combined elliptically.
static void Limit_Domain_Step(const double* x, double* w) {
  const double t = x[0];
  double d = 2.0;
  if (t <= 3.0 || t >= 30.0) {
    const double near = std::fabs(t <= 3.0 ? t : 33.0 - t);
    d = near < 1.0 ? 0.5 : near < 4.0 ? near / 2.0 : 2.0;
  }
  const double q = (w[0] / d) * (w[0] / d) + (w[1] * 20.0 / 7.0) * (w[1] * 20.0 / 7.0);
  if (q > 1.0000000000000002) {
    const double r = std::sqrt(q);
    w[0] /= r;
    w[1] /= r;
  }
}

// Equations at (t, angle) = (x0, x1) by the residual of the pass; 0 when the
// resultants cannot be evaluated.
typedef void (*DomainResidual)(const double* state, XMasqueForces* R, double* f);

static void Direction_Residual(const double* state, XMasqueForces* R, double* f) {
  Calc_Direction_Residual(state, R, f);
}

static void Angle_Residual(const double*, XMasqueForces* R, double* f) {
  Calc_Angular_Residual(R, f);
}

static int Domain_Equations(DomainResidual residual, double t, double angle, double* f) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  XMasqueForces R;
  f[0] = f[1] = 0.0;
  if (s->counting) ++s->evaluations;
  if (!Domain_Forces(s->mask, angle, t, s->factor, &R, nullptr)) return 0;
  const double state[2] = {angle, t};
  residual(state, &R, f);
  return 1;
}

// One callback for both passes: the direction residual with a backward
// difference in t and a central one in the angle, or the angular residual
// with one-sided differences of 0.0001.
static void Domain_Callback(DomainResidual residual, double h, bool central, double* x,
                            double* fvec, double* fjac, int ld, int* request) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  if (!s->basis_built) Build_Force_Direction_Basis(nullptr);
  const double t = x[0], a = x[1];
  if (*request == HYBRJ_EVALUATE) {
    if (Domain_Equations(residual, t, a, fvec) &&
        fvec[0] * fvec[0] + fvec[1] * fvec[1] <= s->tolerance_squared)
      *request = HYBRJ_STOP;
  } else if (*request == HYBRJ_JACOBIAN) {
    for (int j = 0; j < 2; ++j) fjac[j * ld] = fjac[j * ld + 1] = 0.0;
    double f0[2], f1[2], f2[2], f3[2];
    if (!Domain_Equations(residual, t, a, f0) || !Domain_Equations(residual, t - h, a, f1))
      return;
    fjac[0] = (f0[0] - f1[0]) / h;
    fjac[1] = (f0[1] - f1[1]) / h;
    if (central) {
      if (!Domain_Equations(residual, t, a + h, f2) || !Domain_Equations(residual, t, a - h, f3))
        return;
      fjac[ld] = (f2[0] - f3[0]) / (2.0 * h);
      fjac[ld + 1] = (f2[1] - f3[1]) / (2.0 * h);
    } else {
      if (!Domain_Equations(residual, t, a + h, f2)) return;
      fjac[ld] = (f2[0] - f0[0]) / h;
      fjac[ld + 1] = (f2[1] - f0[1]) / h;
    }
  } else if (*request == HYBRJ_REVIEW_STEP) {
    Limit_Domain_Step(x, fvec);
  }
}

void Domain_Direction_Callback(int*, double* x, double* fvec, double* fjac, int* ldfjac,
                               int* request) {
  Domain_Callback(Direction_Residual, 0.001, true, x, fvec, fjac, *ldfjac, request);
}

// The alternative equations (the angles between the normal-force/moment
// pairs and between the moment vectors); a pass code other than 2 selects
// them, which the solve never does.
static void Domain_Angle_Callback(int*, double* x, double* fvec, double* fjac, int* ldfjac,
                                  int* request) {
  Domain_Callback(Angle_Residual, 0.0001, false, x, fvec, fjac, *ldfjac, request);
}

int Solve_Ultimate_Domain_State(XMasque* mask, const XMasqueForces* forces,
                                const XMasqueSolverParams* params, double factor, double y_r,
                                double z_r, XMasqueDomainState* state, int mode) {
  if (!state) return 0;
  state->status = 1;
  if (!mask || !forces) return 0;
  const XMasqueSolverParams P = Begin_XMasque_Solve(mask, factor, params);
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  s->y_r = y_r;
  s->z_r = z_r;
  for (double& v : s->scales) v = 1.0;
  s->w_NM = s->w_M = 1.0;
  s->pass_code = 2;
  s->basis_built = 0;
  const XMasqueForces F = *forces;
  const XMasqueForces Fr = Forces_about_Point(&F, y_r, z_r);
  s->forces = &Fr;
  s->M_F = std::sqrt(Fr.My * Fr.My + Fr.Mz * Fr.Mz);

  if (!(mode & XMASQUE_WARM_START))
    Start_Domain_State_for_Direction(mask, state, &F, factor, y_r, z_r);
  double x[2] = {state->t, state->angle};
  double fvec[2] = {0, 0}, fjac[4], work[15];
  const int n = 2, ld = 2, length = 15;
  const double tol = P.tolerance * 0.001;
  int limit = P.max_iterations, info = 0, iterations = 0;
  Solve_Hybrj1(s->pass_code == 2 ? Domain_Direction_Callback : Domain_Angle_Callback, &n, x,
               fvec, fjac, &ld, &tol, &limit, &info, work, &length, &iterations);

  state->status = info + 1;
  state->t = x[0];
  double angle = std::fmod(x[1], TWO_PI);
  if (angle < 0.0) angle += TWO_PI;
  state->angle = angle;
  XMasqueForces R;
  Domain_Forces(mask, state->angle, state->t, factor, &R, nullptr);
  state->N = R.N;
  state->My = R.My;
  state->Mz = R.Mz;
  state->R3 = R.R3;
  state->residual = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
  state->load_factor = Projected_Load_Factor(&F, &R, 3);
  state->iterations = iterations;
  End_XMasque_Solve();
  return state->status == 0;
}

// The direct ultimate solve: the strain plane whose resultant points in the
// direction of given forces and whose strain utilisation equals the target.
// Unknowns (-eps0, ky, kz[, w]); equations: the components of the
// normalised resultant across the force direction and the utilisation
// deficit.  The load factor follows from projecting the resultant on the
// forces.
#include <cmath>

#include "zarnextr/xmasque_solver.h"

// Utilisation of a plane; the target when it cannot be measured, so that
// the utilisation equation vanishes there.
static double Utilisation_or_Target(XMasque* mask, const StrainPlane& p, double target) {
  double u[3];
  if (!Calc_XMasque_Strain_Utilisation(mask, &p, u)) return target;
  return u[2];
}

// Fits w of a mask with initial strains to the R3 of the forces: planes
// scaled to the target utilisation are combined by least squares.
static void Prefit_Initial_Strain_Factor(XMasque* mask, const XMasqueForces& F, double factor,
                                         double target, XMasqueUltimateResult* result) {
  double u[3];
  // The start is a plane of w alone, with w of 10 against the sign of the forces' R3, then scaled
  // so its utilisation equals the target; a utilisation that cannot be measured or is not positive
  // leaves it unscaled.
  StrainPlane P0 = {{0.0, 0.0, 0.0, F.R3 < 0.0 ? 10.0 : -10.0}, 0, 0};
  if (Calc_XMasque_Strain_Utilisation(mask, &P0, u) && u[2] > 0.0) P0.v[SP_W] *= target / u[2];
  XMasqueForces R0, R1;
  Calc_XMasque_Resultants(mask, &P0, factor, &R0);
  // Each round scales the current result plane to the target, fits a·R0 + b·R1 to the four force
  // components, and stores a·P0 + b·P1. The scaled plane then becomes P0 for the next round.
  for (int round = 0; round < 10; ++round) {
    const StrainPlane current = Get_Ultimate_Result_Plane(result);
    // Without a positive utilisation the scaling by target/u is undefined, so the fit stops and
    // keeps the plane from the last round.
    if (!Calc_XMasque_Strain_Utilisation(mask, &current, u) || u[2] <= 0.0) return;
    const StrainPlane P1 = Scale_Strain_Plane(&current, target / u[2]);
    Calc_XMasque_Resultants(mask, &P1, factor, &R1);
    const double r0[4] = {R0.N, R0.My, R0.Mz, R0.R3}, r1[4] = {R1.N, R1.My, R1.Mz, R1.R3};
    const double f[4] = {F.N, F.My, F.Mz, F.R3};
    double g00 = 0, g01 = 0, g11 = 0, h0 = 0, h1 = 0;
    for (int i = 0; i < 4; ++i) {
      g00 += r0[i] * r0[i];
      g01 += r0[i] * r1[i];
      g11 += r1[i] * r1[i];
      h0 += r0[i] * f[i];
      h1 += r1[i] * f[i];
    }
    const double det = g00 * g11 - g01 * g01;
    // The determinant is zero when R0 and R1 are parallel. The negated test also stops on NaN.
    if (!(std::fabs(det) > 1e-12 * g00 * g11)) return;  // singular normal equations
    // Cramer's rule: with g00 = g11 = 1, g01 = 0, h0 = 2, h1 = 3, det is 1, so a = 2 and b = 3.
    const double a = (h0 * g11 - h1 * g01) / det, b = (h1 * g00 - h0 * g01) / det;
    const StrainPlane A = Scale_Strain_Plane(&P0, a), B = Scale_Strain_Plane(&P1, b);
    StrainPlane sum;
    Add_Strain_Planes(&A, &B, &sum);
    if (!Is_Finite_Strain_Plane(&sum)) return;
    Set_Ultimate_Result_Plane(result, &sum);
    P0 = P1;
    R0 = R1;
  }
}

// The equations at x; with a Jacobian request also their derivatives.
static void Ultimate_Plane_Callback(int n, double* x, double* fvec, double* fjac, int ld,
                                    int* request) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  // Any other request, such as a step review, gets no answer here.
  if (*request != HYBRJ_EVALUATE && *request != HYBRJ_JACOBIAN) return;
  if (!s->basis_built) Build_Force_Direction_Basis(nullptr);
  // With three unknowns R3 is left out of the direction, so only N, My and Mz are normalised.
  const int m = n;  // components of the resultant that enter: N, My, Mz[, R3]
  const StrainPlane plane = Plane_from_Unknowns(x, n);

  XMasqueTangentBlock T;
  int ok;
  if (*request == HYBRJ_EVALUATE) {
    if (s->counting) ++s->evaluations;
    XMasqueForces R;
    ok = Calc_XMasque_Resultants(s->mask, &plane, s->factor, &R);
    T.forces[0] = R.N;
    T.forces[1] = R.My;
    T.forces[2] = R.Mz;
    T.forces[3] = R.R3;
  } else {
    ok = Calc_XMasque_Resultants_Tangent(s->mask, &plane, s->factor, &T);
    if (s->counting && ok) ++s->jacobians;
  }
  const XMasqueForces R0 = {T.forces[0], T.forces[1], T.forces[2], T.forces[3]};
  // The resultant is taken about the same point (y_r, z_r) as the forces, so the two directions
  // compare.
  const XMasqueForces R = Forces_about_Point(&R0, s->y_r, s->z_r);
  double nv[4] = {R.N, R.My, R.Mz, R.R3};
  double norm = 0.0;
  for (int i = 0; i < m; ++i) norm += nv[i] * nv[i];
  norm = std::sqrt(norm);
  if (norm > 0.0) {
    for (int i = 0; i < m; ++i) nv[i] /= norm;
  } else {
    // A zero resultant has no direction, so a unit N with the sign of eps0 stands in and keeps the
    // equations defined.
    nv[0] = plane.v[SP_POLAR_EPS0] < 0.0 ? -1.0 : 1.0;
    nv[1] = nv[2] = nv[3] = 0.0;
  }
  auto dot = [m](const double* a, const double* b) {
    double d = 0.0;
    for (int i = 0; i < m; ++i) d += a[i] * b[i];
    return d;
  };

  if (*request == HYBRJ_EVALUATE) {
    double sum = 0.0;
    // Basis vectors 1 to n-1 give n-1 equations, and basis vector 0 never enters. The equations
    // vanish when the normalised resultant has no component along any of them.
    for (int k = 0; k < n - 1; ++k) {
      fvec[k] = dot(s->basis[k + 1], nv);
      sum += fvec[k] * fvec[k];
    }
    fvec[n - 1] = s->target - Utilisation_or_Target(s->mask, plane, s->target);
    sum += fvec[n - 1] * fvec[n - 1];
    if (sum <= s->tolerance_squared) *request = HYBRJ_STOP;
    return;
  }

  // The Jacobian is cleared first, so a failed tangent hands the solver zeros rather than stale
  // values.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) fjac[i + j * ld] = 0.0;
  if (!ok) return;
  for (int j = 0; j < n; ++j) {
    double dR[4];
    Unknown_Tangent_Column(&T, j, s->y_r, s->z_r, dR);
    if (norm > 0.0) {
      const double n_dR = dot(nv, dR);
      for (int k = 0; k < n - 1; ++k) {
        const double* e = s->basis[k + 1];
        // This is e·d(R/|R|) = (e·dR − (e·nv)(nv·dR))/|R|. Its rows stay zero for a zero
        // resultant.
        fjac[k + j * ld] = (dot(e, dR) - dot(e, nv) * n_dR) / norm;
      }
    }
    double xm[4], xp[4];
    for (int i = 0; i < n; ++i) xm[i] = xp[i] = x[i];
    xm[j] -= 0.001;
    xp[j] += 0.001;
    // This is a central difference of the deficit target − u with step 0.001. If u rises by 0.002
    // across the step, the entry is −0.002·500 = −1.
    fjac[n - 1 + j * ld] = (Utilisation_or_Target(s->mask, Plane_from_Unknowns(xm, n), s->target) -
                            Utilisation_or_Target(s->mask, Plane_from_Unknowns(xp, n), s->target)) *
                           500.0;
  }
}

// The wrappers fix n at 3 or 4 to fit the solver's callback signature.
static void Ultimate_Plane_Callback_3(int*, double* x, double* fvec, double* fjac, int* ldfjac,
                                      int* request) {
  Ultimate_Plane_Callback(3, x, fvec, fjac, *ldfjac, request);
}

static void Ultimate_Plane_Callback_4(int*, double* x, double* fvec, double* fjac, int* ldfjac,
                                      int* request) {
  Ultimate_Plane_Callback(4, x, fvec, fjac, *ldfjac, request);
}

int Solve_Ultimate_Plane_in_Direction(XMasque* mask, const XMasqueForces* forces,
                                      const XMasqueSolverParams* params, double factor,
                                      double y_r, double z_r, XMasqueUltimateResult* result,
                                      int mode, double target) {
  if (!result) return 0;
  // Status 1 is set before the argument checks, so a missing mask or forces reports failure.
  result->status = 1;
  if (!mask || !forces) return 0;
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  // The target lives in the shared solver state and is put back at the end, so a caller's target
  // survives this solve.
  const double saved_target = s->target;
  const XMasqueSolverParams P = Begin_XMasque_Solve(mask, factor, params);
  s->y_r = y_r;
  s->z_r = z_r;
  s->target = target;
  s->basis_built = 0;
  for (double& v : s->scales) v = 1.0;
  const XMasqueForces F = *forces;
  const XMasqueForces Fr = Forces_about_Point(&F, y_r, z_r);
  // The state holds the address of the local Fr, which is valid only until this function returns.
  s->forces = &Fr;
  Prepare_XMasque(mask, 0);  // the prestrain scan decides on the fourth unknown
  const int n = XMasque_Uses_Initial_Strains(mask) ? 4 : 3;

  if (!(mode & XMASQUE_WARM_START)) {
    const StrainPlane zero = {};
    // A zero plane is stored first, so a domain plane that cannot be built leaves a zero start.
    Set_Ultimate_Result_Plane(result, &zero);
    XMasqueDomainState D = {};
    Start_Domain_State_for_Direction(mask, &D, &F, factor, y_r, z_r);
    const double state[2] = {D.angle, D.t};
    StrainPlane start;
    if (Calc_XMasque_Domain_Strain_Plane(mask, state, &start)) {
      start.v[SP_W] = 0.0;
      Set_Ultimate_Result_Plane(result, &start);
      // The prefit runs only when w is an unknown and the forces have an R3 to match.
      if (n == 4 && F.R3 != 0.0) Prefit_Initial_Strain_Factor(mask, F, factor, target, result);
    }
  }
  // With a warm start the plane already in the result is the start. The bracketing search sets it
  // this way.
  StrainPlane plane = Get_Ultimate_Result_Plane(result);
  result->status =
      Solve_Plane_Unknowns(n == 3 ? Ultimate_Plane_Callback_3 : Ultimate_Plane_Callback_4, n, P,
                           &plane, &result->residual, &result->iterations);
  Set_Ultimate_Result_Plane(result, &plane);
  XMasqueForces R;
  Calc_XMasque_Resultants(mask, &plane, factor, &R);
  Set_Ultimate_Result_Forces(result, &R);
  result->load_factor = Projected_Load_Factor(&F, &R, 4);
  // The utilisation reported is the target, not a measured value.
  result->utilisation = target;
  End_XMasque_Solve();
  s->target = saved_target;
  return result->status == 0;
}

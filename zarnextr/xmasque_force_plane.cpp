// The strain plane of a mask in equilibrium with given forces: the
// resultants, moments about the centroid, scaled by the section
// stiffnesses, equal the scaled forces.  With a fallback that starts from
// the ultimate state of the same forces.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "zarnextr/xmasque_solver.h"

// Uniform strain of the start plane, and also the plane left behind whenever no better start can
// be formed or the formed one is not finite.
static constexpr double START_STRAIN = -0.0001;

// The fallback plane is written before any check, so a caller gets a usable plane even when this
// returns 0. The mask comes from the solver state, not from a parameter;
// Solve_Strain_Plane_for_Forces calls this only after Begin_XMasque_Solve.
int Start_Strain_Plane_for_Forces(const XMasqueForces* forces, StrainPlane* plane) {
  if (!plane) return 0;
  *plane = StrainPlane{{0.0, START_STRAIN, 0.0, 0.0}, 0, 0};
  XMasque* mask = Get_XMasque_Solver_State()->mask;
  if (!forces || !mask) return 0;
  double sv[10];
  // sv supplies the area, centroid, principal moments and principal angle that are read below.
  Calc_XMasque_Section_Values(mask, XMASQUE_SELECT_ALL, 2, sv);
  Prepare_XMasque(mask, 0);

  // The strain the materials' own prestrains leave at the start: their mean.
  double low = 0.0, high = 0.0;
  bool any = false;
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    const XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (!g || !g->material) continue;
    const int typ = XMasque_Type_Typ(g->material->type);
    if (typ != 1 && typ != 2) continue;
    const double e = g->material->curve.prestrain.v[SP_POLAR_EPS0];
    low = any ? std::min(low, e) : e;
    high = any ? std::max(high, e) : e;
    any = true;
  }
  // Midpoint of the smallest and largest prestrain eps0 over class-1 and class-2 materials. For
  // example, prestrains -0.002 and 0.004 give m = 0.001 and eps0 = -0.0001 - 0.001 = -0.0011.
  const double m = any ? 0.5 * (low + high) : 0.0;
  double eps0 = START_STRAIN - m;

  const double A = sv[SV_AREA], yc = sv[SV_YC], zc = sv[SV_ZC];
  const double I1 = sv[SV_I1], I2 = sv[SV_I2], alpha = sv[SV_ANGLE];
  // Moves the moments from the origin to the centroid, so that N acting at (yc, zc) adds no moment
  // there.
  const double A1 = forces->My - forces->N * zc, B1 = forces->Mz + forces->N * yc;
  // The centroid moments are resolved onto the principal axes at alpha and divided by the
  // principal moments. A zero or negative moment of inertia leaves the factor at 1 instead of
  // dividing by it.
  const double k1 = (A1 * std::cos(alpha) + B1 * std::sin(alpha)) * (I1 > 0.0 ? 1.0 / I1 : 1.0);
  const double k2 = (B1 * std::cos(alpha) - A1 * std::sin(alpha)) * (I2 > 0.0 ? 1.0 / I2 : 1.0);
  double angle = 0.0, kappa = 0.0;
  if (k1 != 0.0 || k2 != 0.0) {
    // Only the direction of the curvature is taken from the forces, turned back from the principal
    // axes by alpha; its size comes from the section below.
    angle = std::atan2(k2, k1) + alpha;
    const double r2 = std::sqrt(I1 * I1 + I2 * I2) * (A > 0.0 ? 1.0 / A : 1.0);
    // r2 = |(I1, I2)| / A, and kappa = 0.01 / sqrt(r2). For example, r2 = 0.25 gives kappa = 0.01
    // / 0.5 = 0.02. Sections with r2 below 1e-4 fall back to kappa = 1.
    kappa = r2 >= 9.999999999999999e-05 ? 0.01 / std::sqrt(r2) : 1.0;
  }
  eps0 -= kappa * (std::cos(angle) * yc + std::sin(angle) * zc);  // the centroid keeps eps0
  *plane = StrainPlane{{angle, eps0, kappa, 0.0}, 0, 0};
  // A non-finite value, such as one derived from non-finite forces, restores the fallback plane
  // and reports failure.
  if (!Is_Finite_Strain_Plane(plane)) {
    *plane = StrainPlane{{0.0, START_STRAIN, 0.0, 0.0}, 0, 0};
    return 0;
  }
  return 1;
}

// Scaled equations R' - T' (moments about the centroid, which is the
// solver's reference point) and their exact Jacobian from the tangent.
static void Force_Equilibrium_Callback(int n, double* x, double* fvec, double* fjac, int ld,
                                       int* request) {
  // Everything the equations need is read from the solver state: the mask, the scales, the factor,
  // the reference point and the target forces.
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const StrainPlane plane = Plane_from_Unknowns(x, n);
  const double* sc = s->scales;
  if (*request == HYBRJ_EVALUATE) {
    if (s->counting) ++s->evaluations;
    XMasqueForces R0;
    for (int i = 0; i < n; ++i) fvec[i] = 0.0;
    if (!Calc_XMasque_Resultants(s->mask, &plane, s->factor, &R0)) return;  // no stop
    // The resultants are moved to the solver's reference point so that their moments compare with
    // the centroid targets that Begin_Centroid_Force_Equations prepared.
    const XMasqueForces R = Forces_about_Point(&R0, s->y_r, s->z_r);
    const double r[4] = {R.N, R.My, R.Mz, R.R3};
    const double t[4] = {s->forces->N, s->forces->My, s->forces->Mz, s->forces->R3};
    double sum = 0.0;
    // Only n equations are formed, so with three unknowns R3 takes no part.
    for (int i = 0; i < n; ++i) {
      fvec[i] = sc[i] * r[i] - t[i];
      sum += fvec[i] * fvec[i];
    }
    // The sum of squares is tested against the squared tolerance, so the stop comes when the
    // Euclidean norm of the residual is within tolerance.
    if (sum <= s->tolerance_squared) *request = HYBRJ_STOP;
  } else if (*request == HYBRJ_JACOBIAN) {
    // The matrix is column-major with leading dimension ld; it is zeroed first, so a failed
    // tangent leaves an all-zero Jacobian.
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) fjac[i + j * ld] = 0.0;
    XMasqueTangentBlock T;
    if (!Calc_XMasque_Resultants_Tangent(s->mask, &plane, s->factor, &T)) return;
    // Jacobians are counted only after a tangent succeeds, whereas evaluations are counted before
    // the resultant call.
    if (s->counting) ++s->jacobians;
    for (int j = 0; j < n; ++j) {
      double d[4];
      Unknown_Tangent_Column(&T, j, s->y_r, s->z_r, d);
      // Row i is scaled by sc[i], as fvec[i] is, so that the Jacobian belongs to the scaled
      // equations.
      for (int i = 0; i < n; ++i) fjac[i + j * ld] = sc[i] * d[i];
    }
  }
}

// These adapters fit the solver's callback signature, fix n at 3 or 4 and ignore the solver's own
// size argument.
static void Force_Equilibrium_Callback_3(int*, double* x, double* fvec, double* fjac,
                                         int* ldfjac, int* request) {
  Force_Equilibrium_Callback(3, x, fvec, fjac, *ldfjac, request);
}

static void Force_Equilibrium_Callback_4(int*, double* x, double* fvec, double* fjac,
                                         int* ldfjac, int* request) {
  Force_Equilibrium_Callback(4, x, fvec, fjac, *ldfjac, request);
}

int Solve_Strain_Plane_for_Forces(XMasque* mask, const XMasqueForces* forces,
                                  const XMasqueSolverParams* params, double factor,
                                  XMasqueStrainState* state, int mode) {
  // Status 1 means failure and is set before the checks, so a null mask or forces leaves the state
  // marked failed; success is status 0.
  if (!state) return 0;
  state->status = 1;
  if (!mask || !forces) return 0;
  const XMasqueSolverParams P = Begin_XMasque_Solve(mask, factor, params);
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const XMasqueForces T = Begin_Centroid_Force_Equations(forces);
  // The solver state points at the local T; the callbacks read it only during
  // Solve_Plane_Unknowns, before End_XMasque_Solve.
  s->forces = &T;

  StrainPlane plane = Get_Strain_State_Plane(state);
  // Without a warm start the stored plane is replaced; the return value is ignored because Start
  // always leaves a finite plane.
  if (!(mode & XMASQUE_WARM_START)) Start_Strain_Plane_for_Forces(forces, &plane);
  // The fourth unknown and the R3 equation are used only when the mask uses initial strains.
  const int n = XMasque_Uses_Initial_Strains(mask) ? 4 : 3;
  state->status =
      Solve_Plane_Unknowns(n == 3 ? Force_Equilibrium_Callback_3 : Force_Equilibrium_Callback_4,
                           n, P, &plane, &state->residual, &state->iterations);
  // The last iterate is stored even when the solve failed.
  Set_Strain_State_Plane(state, &plane);
  End_XMasque_Solve();
  return state->status == 0;
}

int Calc_XMasque_Strain_Plane(XMasque* mask, const XMasqueForces* forces, double factor,
                              const XMasqueSolverParams* params, XMasqueStrainState* state,
                              int mode) {
  if (!state) return 0;
  state->status = 1;
  if (!mask || !forces) return 0;
  if (Solve_Strain_Plane_for_Forces(mask, forces, params, factor, state, mode)) return 1;
  if (mode & XMASQUE_NO_FALLBACK) return 0;

  // total gathers the iterations of every solve and of the ultimate search; it is written to the
  // state at the end.
  int total = state->iterations;
  XMasqueUltimateResult U = {};
  const int found = Calc_XMasque_Ultimate_Load_Factor(mask, forces, factor, params, &U, 0, 1.0);
  total += U.iterations;
  const double lambda = U.load_factor;
  int ok = 0;
  // Without a non-zero factor no start can be formed: the first solve's
  // failure stands.
  if (found && lambda != 0.0) {
    const double saved_scale = MaterialPrestrainScale;
    const bool prestrained = (mask->flags & XMASQUE_HAS_PRESTRAIN) != 0;
    // Starts run from far inside towards the ultimate plane: h = 1/(lambda g). For example, lambda
    // = 2.5 gives h = 0.05, 0.1, 0.2 and 0.4, the last being the ultimate plane scaled down to the
    // given forces.
    for (double g : {8.0, 4.0, 2.0, 1.0}) {
      // The ultimate plane shrunk towards the forces, with the prestrains
      // shrunk alike so that a linear section would be in equilibrium.
      const double h = 1.0 / (lambda * g);
      XMasqueStrainState attempt = *state;
      const StrainPlane ultimate = Get_Ultimate_Result_Plane(&U);
      const StrainPlane start = Scale_Strain_Plane(&ultimate, h);
      Set_Strain_State_Plane(&attempt, &start);
      // MaterialPrestrainScale is a global scale for the prestrains; it is put back right after
      // the solve, so later computations see the original value.
      MaterialPrestrainScale = h;
      ok = Solve_Strain_Plane_for_Forces(mask, forces, params, factor, &attempt,
                                         mode | XMASQUE_WARM_START);
      MaterialPrestrainScale = saved_scale;
      total += attempt.iterations;
      // h equals 1 only when lambda g = 1; then the prestrains were not shrunk and the second
      // solve is skipped.
      if (ok && prestrained && h != 1.0) {
        // That plane balances the forces with shrunk prestrains: solve once
        // more from it with the mask's own.
        ok = Solve_Strain_Plane_for_Forces(mask, forces, params, factor, &attempt,
                                           mode | XMASQUE_WARM_START);
        total += attempt.iterations;
      }
      *state = attempt;
      if (ok) break;
    }
  }
  state->iterations = total;
  return ok;
}

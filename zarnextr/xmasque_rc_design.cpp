// Design of the reinforcement factor: the factor of the designable
// reinforcement at which the ultimate load factor of given forces equals the
// global safety factor, searched by regula falsi with the Anderson-Björck
// modification and finished, once the bracket settles, by one solve for the
// strain plane and the factor together.
#include <algorithm>
#include <cmath>

#include "zarnextr/xmasque_rc.h"

static constexpr double GAMMA_ABOVE_YIELD = 1.75;  // eps_s beyond 3 per mille
static constexpr double GAMMA_NO_STRAIN = 2.1;     // eps_s at or below 0
static constexpr double GAMMA_SLOPE = 7.0 / 60.0;  // 2.1 at 0 down to 1.75 at 3
static constexpr double DEVIATION_BOUND = 0.001;   // |λ/γ - 1| that counts as found
static constexpr int MAX_PASSES = 100;

static double Gamma_of_Reinforcement_Strain(double eps_s) {
  if (eps_s > 3.000000000000001) return GAMMA_ABOVE_YIELD;
  const double drop = GAMMA_SLOPE * eps_s;
  return drop < 0.0 ? GAMMA_NO_STRAIN : GAMMA_NO_STRAIN - drop;
}

int Calc_Global_Safety_Factor(XMasque* mask, const StrainPlane* plane, double gamma_given,
                              double* gamma, XMasqueStrainExtremes* extremes) {
  if (gamma_given > 0.0) {
    if (gamma) *gamma = gamma_given;
    return extremes ? Calc_XMasque_Strain_Extremes(mask, plane, extremes) : 1;
  }
  XMasqueStrainExtremes own;
  XMasqueStrainExtremes* e = extremes ? extremes : &own;
  const int ok = Calc_XMasque_Strain_Extremes(mask, plane, e);
  if (gamma) *gamma = ok ? Gamma_of_Reinforcement_Strain(e->high2) : GAMMA_NO_STRAIN;
  return ok;
}

// ---------------------------------------------------------------------------
// Combined solve for (-eps0, ky, kz, ln μ)

namespace {

// What the callback needs besides the engine's solver state.
struct DesignBounds {
  double gamma_given;
  double mu_min, mu_max;
  double ln_low, ln_high;
};

}  // namespace

static DesignBounds bounds;

static double Factor_of_Unknown(double x3) {
  return std::exp(std::clamp(x3, bounds.ln_low, bounds.ln_high));
}

// The first three equations: resultants at the factor, moments about the
// centroid, scaled, less γ times the scaled forces.
static bool Force_Equations(const StrainPlane& plane, double mu, double gamma, double* f) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  XMasqueForces R0;
  if (!Calc_XMasque_Resultants(s->mask, &plane, mu, &R0)) return false;
  const XMasqueForces R = Forces_about_Point(&R0, s->y_r, s->z_r);
  const double r[3] = {R.N, R.My, R.Mz};
  const double t[3] = {s->forces->N, s->forces->My, s->forces->Mz};
  for (int i = 0; i < 3; ++i) f[i] = s->scales[i] * r[i] - gamma * t[i];
  return true;
}

// The fourth equation, 1 - u; 0 where the utilisation cannot be measured.
static double Utilisation_Equation(const double* x) {
  const StrainPlane plane = Plane_from_Unknowns(x, 3);
  double u[3];
  if (!Calc_XMasque_Strain_Utilisation(Get_XMasque_Solver_State()->mask, &plane, u)) return 0.0;
  return 1.0 - u[2];
}

static void Reinforcement_Design_Callback(int*, double* x, double* fvec, double* fjac,
                                          int* ldfjac, int* request) {
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const StrainPlane plane = Plane_from_Unknowns(x, 3);
  const double mu = Factor_of_Unknown(x[3]);
  const int ld = *ldfjac;
  if (*request == HYBRJ_EVALUATE) {
    if (s->counting) ++s->evaluations;
    for (int i = 0; i < 4; ++i) fvec[i] = 0.0;
    double gamma;
    Calc_Global_Safety_Factor(s->mask, &plane, bounds.gamma_given, &gamma, nullptr);
    if (!Force_Equations(plane, mu, gamma, fvec)) return;  // no stop
    fvec[3] = Utilisation_Equation(x);
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) sum += fvec[i] * fvec[i];
    if (sum <= s->tolerance_squared) *request = HYBRJ_STOP;
  } else if (*request == HYBRJ_JACOBIAN) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) fjac[i + j * ld] = 0.0;
    XMasqueTangentBlock T;
    if (!Calc_XMasque_Resultants_Tangent(s->mask, &plane, mu, &T)) return;
    if (s->counting) ++s->jacobians;
    for (int j = 0; j < 3; ++j) {
      double d[4];
      Unknown_Tangent_Column(&T, j, s->y_r, s->z_r, d);
      for (int i = 0; i < 3; ++i) fjac[i + j * ld] = s->scales[i] * d[i];
      double xp[4] = {x[0], x[1], x[2], x[3]}, xm[4] = {x[0], x[1], x[2], x[3]};
      xp[j] += 0.001;
      xm[j] -= 0.001;
      fjac[3 + j * ld] = (Utilisation_Equation(xp) - Utilisation_Equation(xm)) * 500.0;
    }
    // The factor's column: a forward difference to 1.1 μ, without γ.
    double f0[3], f1[3];
    if (!Force_Equations(plane, mu, 0.0, f0) || !Force_Equations(plane, 1.1 * mu, 0.0, f1))
      return;
    const double mu_c = std::clamp(mu, bounds.mu_min, bounds.mu_max);
    const double k = 10.0 / (mu_c * mu);
    for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (f1[i] - f0[i]) * k;
  }
}

// Plane and factor together from the start plane at mu.  Returns 1 with the
// converged state in result and the factor in *factor.
static int Combined_Solve(XMasque* mask, const XMasqueForces* forces,
                          const XMasqueSolverParams* params, const StrainPlane& start, double mu,
                          XMasqueUltimateResult* result, double* factor) {
  const XMasqueSolverParams P = Begin_XMasque_Solve(mask, 1.0, params);
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const XMasqueForces T = Begin_Centroid_Force_Equations(forces);
  s->forces = &T;

  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], work[34];
  Unknowns_from_Plane(&start, x, 3);
  x[3] = std::log(std::fmax(mu, 1e-10));
  const int n = 4, ld = 4, length = Hybrj_Work_Length(4);
  const double tol = P.tolerance * 0.001;
  int limit = P.max_iterations, info = 0, iterations = 0;
  Solve_Hybrj1(Reinforcement_Design_Callback, &n, x, fvec, fjac, &ld, &tol, &limit, &info, work,
               &length, &iterations);
  End_XMasque_Solve();

  *result = XMasqueUltimateResult{};
  result->iterations = iterations;
  result->status = info + 1;
  result->load_factor = -1.0;
  if (result->status != 0) return 0;
  const StrainPlane plane = Plane_from_Unknowns(x, 3);
  *factor = Factor_of_Unknown(x[3]);
  XMasqueForces R;
  Calc_XMasque_Resultants(mask, &plane, *factor, &R);
  Set_Ultimate_Result_Plane(result, &plane);
  Set_Ultimate_Result_Forces(result, &R);
  double sum = 0.0;
  for (double f : fvec) sum += f * f;
  result->residual = std::sqrt(sum);
  result->load_factor = Projected_Load_Factor(forces, &R, 3);
  double u[3] = {0, 0, 1};
  Calc_XMasque_Strain_Utilisation(mask, &plane, u);
  result->utilisation = u[2];
  return 1;
}

// ---------------------------------------------------------------------------
// The search

namespace {

// An end of the bracket: factor, deviation λ/γ - 1 and its ultimate state.
struct BracketEnd {
  double mu;
  double delta;
  XMasqueUltimateResult state;
};

}  // namespace

// The ultimate state at mu, warm from start when one is given, else (or
// when that fails) cold.  Adds the iterations spent to *total.
static int Ultimate_at_Factor(XMasque* mask, const XMasqueForces* forces, double mu,
                              const XMasqueSolverParams* params, const StrainPlane* start,
                              XMasqueUltimateResult* result, int* total) {
  if (start) {
    *result = XMasqueUltimateResult{};
    Set_Ultimate_Result_Plane(result, start);
    const int ok = Calc_XMasque_Ultimate_Load_Factor(mask, forces, mu, params, result,
                                                     XMASQUE_WARM_START, 1.0);
    *total += result->iterations;
    if (ok) return 1;
  }
  *result = XMasqueUltimateResult{};
  const int ok = Calc_XMasque_Ultimate_Load_Factor(mask, forces, mu, params, result, 0, 1.0);
  *total += result->iterations;
  return ok;
}

static double Deviation(XMasque* mask, const XMasqueUltimateResult& state) {
  const StrainPlane plane = Get_Ultimate_Result_Plane(&state);
  double gamma = GAMMA_NO_STRAIN;
  Calc_Global_Safety_Factor(mask, &plane, bounds.gamma_given, &gamma, nullptr);
  return state.load_factor / gamma - 1.0;
}

static int Finish(XMasqueDesignResult* result, const XMasqueUltimateResult& state, double mu,
                  int code, int iterations) {
  result->state = state;
  result->state.iterations = iterations;
  result->factor = mu;
  result->code = code;
  if (code == XMASQUE_DESIGN_NO_STATE && result->state.status == 0) result->state.status = 1;
  return result->state.status == 0;
}

// The lowest factor carries the forces: the state of the top end when it
// lies within tau of the lowest factor, else the state recomputed there.
static int Lowest_Suffices(XMasque* mask, const XMasqueForces* forces,
                           const XMasqueSolverParams* params, const BracketEnd& top, double tau,
                           int total, XMasqueDesignResult* result) {
  const double mu_min = bounds.mu_min;
  if (top.mu >= mu_min - tau)
    return Finish(result, top.state, top.mu, XMASQUE_DESIGN_LOWEST_SUFFICES, total);
  const StrainPlane from = Get_Ultimate_Result_Plane(&top.state);
  XMasqueUltimateResult at_min;
  if (!Ultimate_at_Factor(mask, forces, mu_min, params, &from, &at_min, &total))
    return Finish(result, at_min, mu_min, XMASQUE_DESIGN_NO_STATE, total);
  return Finish(result, at_min, mu_min, XMASQUE_DESIGN_LOWEST_SUFFICES, total);
}

static bool Finite_Forces(const XMasqueForces* f) {
  return std::isfinite(f->N) && std::isfinite(f->My) && std::isfinite(f->Mz) &&
         std::isfinite(f->R3);
}

int Design_XMasque_Reinforcement_Factor(XMasque* mask, const XMasqueForces* forces,
                                        const double* range, const XMasqueSolverParams* params,
                                        XMasqueDesignResult* result) {
  if (!result) return 0;
  result->state.status = 1;
  if (!mask || !forces || !range) return 0;
  if (!Finite_Forces(forces) || !std::isfinite(range[0]) || !std::isfinite(range[1]) ||
      !std::isfinite(range[3])) {  // no factor of that
    *result = XMasqueDesignResult{};
    result->state.status = 1;
    return 0;
  }
  const double mu_min = std::fmax(range[0], 0.0), mu_max = std::fmax(range[1], mu_min);
  bounds = DesignBounds{range[3], mu_min, mu_max, std::log(std::fmax(mu_min, 1e-10)),
                        std::log(std::fmax(mu_max, 1e-10))};
  int total = 0;

  BracketEnd up = {mu_max, 0.0, {}};
  if (!Ultimate_at_Factor(mask, forces, mu_max, params, nullptr, &up.state, &total))
    return Finish(result, up.state, mu_max, XMASQUE_DESIGN_NO_STATE, 0);
  up.delta = Deviation(mask, up.state);
  if (up.delta < -DEVIATION_BOUND)
    return Finish(result, up.state, mu_max, XMASQUE_DESIGN_INSUFFICIENT, total);
  if (std::fabs(up.delta) <= DEVIATION_BOUND)
    return Finish(result, up.state, mu_max, XMASQUE_DESIGN_FOUND, total);

  // Without reinforcement nothing is carried: deviation -1, and the plane of
  // the upper end shrunk to nothing.
  BracketEnd low = {0.0, -1.0, up.state};
  low.state.eps0 = low.state.kappa = 0.0;
  double last_change = -1.0, threshold = 3.0;
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    const double larger = std::fmax(low.mu, up.mu);
    const double tau = (std::fmin(low.mu, up.mu) + 1.0) * 0.001;
    if (std::fabs(up.mu - low.mu) <= tau) break;
    if (larger <= mu_min + tau)
      return Lowest_Suffices(mask, forces, params, up.mu >= low.mu ? up : low, tau, total,
                             result);

    const double w = up.delta / (up.delta - low.delta);
    const double mu = w * low.mu + (1.0 - w) * up.mu;
    const StrainPlane pl = Get_Ultimate_Result_Plane(&low.state);
    const StrainPlane pu = Get_Ultimate_Result_Plane(&up.state);
    const StrainPlane a = Scale_Strain_Plane(&pl, w), b = Scale_Strain_Plane(&pu, 1.0 - w);
    StrainPlane start;
    Add_Strain_Planes(&a, &b, &start);

    if (std::fabs(up.delta - last_change) < threshold) {
      XMasqueUltimateResult joint;
      double factor = mu;
      const int solved = Combined_Solve(mask, forces, params, start, mu, &joint, &factor);
      total += joint.iterations;
      if (solved) return Finish(result, joint, factor, XMASQUE_DESIGN_FOUND, total);
      threshold *= 0.5;
    }

    BracketEnd next = {mu, 0.0, {}};
    if (!Ultimate_at_Factor(mask, forces, mu, params, &start, &next.state, &total))
      return Finish(result, next.state, mu, XMASQUE_DESIGN_NO_STATE, total);
    next.delta = Deviation(mask, next.state);
    if (std::fabs(next.delta) <= DEVIATION_BOUND) {
      if (mu < mu_min)  // the forces ask for less than the least reinforcement
        return Lowest_Suffices(mask, forces, params, next, tau, total, result);
      return Finish(result, next.state, mu, XMASQUE_DESIGN_FOUND, total);
    }
    if ((next.delta < 0.0) != (up.delta < 0.0)) {
      low = up;
      last_change = next.delta;
    } else {
      const double ratio = next.delta / up.delta;
      low.delta *= ratio >= 1.0 ? 0.5 : 1.0 - ratio;
    }
    up = next;
  }
  // The interval closed (or the passes ran out): the end of the larger factor,
  // which carries the forces.
  const BracketEnd& top = up.mu >= low.mu ? up : low;
  return Finish(result, top.state, top.mu, XMASQUE_DESIGN_FOUND, total);
}

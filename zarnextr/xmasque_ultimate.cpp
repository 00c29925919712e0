// The ultimate load factor of a force vector on a mask: the factor by which
// the forces can grow until the strain utilisation reaches a target.  A
// direct solve for the ultimate plane in the direction of the forces, then a
// solve over the strain-domain parameter, then a bracketing search on the
// load multiplier in which every trial solves the equilibrium plane.
#include <cmath>

#include "zarnextr/xmasque_solver.h"

static constexpr double PI = 3.141592653589793;

int Estimate_XMasque_Capacity(XMasque* mask, const XMasqueForces* forces, double factor,
                              XMasqueForces* capacity, double* y_c, double* z_c) {
  if (!mask || !forces || !capacity || !y_c || !z_c) return 0;
  XMasqueSolverState* s = Get_XMasque_Solver_State();
  const double saved_y = s->y_r, saved_z = s->z_r;
  s->y_r = s->z_r = 0.0;
  Prepare_XMasque(mask, 0);
  const XMasqueForces F = *forces;
  double capN = std::fabs(F.N), capR3 = std::fabs(F.R3), yc = 0.0, zc = 0.0;

  // Pure tension or compression at the limit strains; its point of action
  // becomes the reference point.
  XMasqueForces R;
  const double axial[2] = {0.0, F.N > 0.0 ? 33.0 : 0.0};
  if (Calc_XMasque_Domain_Resultants(mask, axial, factor, &R)) {
    if (std::fabs(R.N) > 1e-6 * std::sqrt(R.My * R.My + R.Mz * R.Mz)) {
      yc = -R.Mz / R.N;
      zc = R.My / R.N;
    }
    capN = std::fmax(capN, std::fabs(R.N));
    capR3 = std::fmax(capR3, std::fabs(R.R3));
  }
  if (XMasque_Uses_Initial_Strains(mask)) {
    StrainPlane p = {{0.0, 0.0, 0.0, F.R3 < 0.0 ? 10.0 : -10.0}, 0, 0};
    double u[3];
    if (Calc_XMasque_Strain_Utilisation(mask, &p, u) && u[2] > 0.0) p.v[SP_W] /= u[2];
    if (Calc_XMasque_Resultants(mask, &p, factor, &R)) capR3 = std::fmax(capR3, std::fabs(R.R3));
  }
  const XMasqueForces Fc = Forces_about_Point(&F, yc, zc);
  double capMy = std::fabs(Fc.My), capMz = std::fabs(Fc.Mz);
  const double about_y[2] = {Fc.My < 0.0 ? -PI / 2 : PI / 2, 12.0};
  if (Calc_XMasque_Domain_Resultants(mask, about_y, factor, &R))
    capMy = std::fmax(capMy, std::fabs(R.My - zc * R.N));
  const double about_z[2] = {Fc.Mz >= 0.0 ? PI : 0.0, 12.0};
  if (Calc_XMasque_Domain_Resultants(mask, about_z, factor, &R))
    capMz = std::fmax(capMz, std::fabs(R.N * yc + R.Mz));

  s->y_r = saved_y;
  s->z_r = saved_z;
  *capacity = XMasqueForces{capN, capMy, capMz, capR3};
  *y_c = yc;
  *z_c = zc;
  return 1;
}

static double Norm4(const XMasqueForces& f) {
  return std::sqrt(f.N * f.N + f.My * f.My + f.Mz * f.Mz + f.R3 * f.R3);
}

static XMasqueForces Scaled(const XMasqueForces& f, double s) {
  return XMasqueForces{s * f.N, s * f.My, s * f.Mz, s * f.R3};
}

// Forces far below the capacity estimate are scaled up before solving (at
// most by 1e6); every factor found is multiplied back.
static double Force_Scale(const XMasqueForces& F, const XMasqueForces& capacity) {
  const double f = Norm4(F), c = 0.001 * Norm4(capacity);
  if (c <= f) return 1.0;
  if (f * 1e6 <= c) return 1e6;
  return c / f;
}

static double Utilisation_of(XMasque* mask, const StrainPlane& p, int* ok) {
  double u[3];
  *ok = Calc_XMasque_Strain_Utilisation(mask, &p, u);
  return *ok ? u[2] : 0.0;
}

// A trial of the bracketing search.
struct Bracket {
  double mu = -1.0, u = -1.0;
  XMasqueStrainState state = {};
  bool Exists() const { return mu >= 0.0 && u >= 0.0; }
};

// Start plane of a trial at mu from the points found so far: between two
// points their planes interpolated (the curvature vectors combine, not the
// angles), beside one its plane scaled by the multipliers.
static bool Warm_Start(const Bracket& L, const Bracket& H, double mu, XMasqueStrainState* start) {
  StrainPlane plane;
  if (L.Exists() && H.Exists()) {
    const double w = (mu - L.mu) / (H.mu - L.mu);
    if (!std::isfinite(w)) return false;
    const StrainPlane h = Get_Strain_State_Plane(&H.state), l = Get_Strain_State_Plane(&L.state);
    const StrainPlane a = Scale_Strain_Plane(&h, w), b = Scale_Strain_Plane(&l, 1 - w);
    Add_Strain_Planes(&a, &b, &plane);
  } else {
    const Bracket* p = L.Exists() && L.mu > 0.0 ? &L : H.Exists() && H.mu > 0.0 ? &H : nullptr;
    if (!p) return false;
    const StrainPlane own = Get_Strain_State_Plane(&p->state);
    plane = Scale_Strain_Plane(&own, mu / p->mu);
  }
  Set_Strain_State_Plane(start, &plane);
  return true;
}

int Calc_XMasque_Ultimate_Load_Factor(XMasque* mask, const XMasqueForces* forces, double factor,
                                      const XMasqueSolverParams* params,
                                      XMasqueUltimateResult* result, int mode, double target) {
  if (!mask || !forces || !result) return 0;
  if (!std::isfinite(Norm4(*forces)) || !std::isfinite(target)) return 0;  // no factor of that
  result->load_factor = -1.0;
  XMasqueForces capacity;
  double yc = 0.0, zc = 0.0;
  Estimate_XMasque_Capacity(mask, forces, factor, &capacity, &yc, &zc);
  const double s = Force_Scale(*forces, capacity);
  const XMasqueForces F = Scaled(*forces, s);

  // Direct solve.
  const int direct = Solve_Ultimate_Plane_in_Direction(mask, &F, params, factor, yc, zc, result,
                                                       mode, target);
  const double lambda = result->load_factor, rho = result->residual;
  if (direct && lambda >= 0.0) {
    result->load_factor = s * lambda;
    return 1;
  }
  double mu = 1.0, rho_max = 0.1;
  if (!direct && lambda > 0.0 && rho < 0.1) {
    mu = lambda / 2.0;
    rho_max = rho;
  }
  if (mode & XMASQUE_NO_FALLBACK) {
    result->load_factor = s * lambda;
    return direct;
  }
  int total = result->iterations;

  // Over the strain-domain parameter: ultimate by construction, so only a
  // state whose utilisation is the target can stand.
  if (!(mode & XMASQUE_SKIP_DOMAIN)) {
    XMasqueDomainState D = {};
    const int domain = Solve_Ultimate_Domain_State(mask, &F, params, factor, yc, zc, &D, 0);
    total += D.iterations;
    if (domain && D.load_factor >= 0.0) {
      const double state[2] = {D.angle, D.t};
      StrainPlane P;
      int measured = 0;
      double u = 0.0;
      if (Calc_XMasque_Domain_Strain_Plane(mask, state, &P)) u = Utilisation_of(mask, P, &measured);
      if (measured && std::fabs(u - target) <= 0.001 * target) {
        const XMasqueForces R = {D.N, D.My, D.Mz, D.R3};
        Set_Ultimate_Result_Plane(result, &P);
        Set_Ultimate_Result_Forces(result, &R);
        result->residual = D.residual;
        result->iterations = total;
        result->load_factor = s * D.load_factor;
        result->utilisation = u;
        result->status = 0;
        return 1;
      }
    } else if (!domain && D.load_factor > 0.0 && D.residual < rho_max) {
      mu = D.load_factor / 2.0;
    }
  }

  // Bracketing search on the multiplier mu of F.
  Bracket L, H;
  bool near = false, warm = false;
  for (int trial = 0; trial < 100; ++trial) {
    const XMasqueForces T = Scaled(F, mu);
    XMasqueStrainState state = {};
    int solve_mode = 0;
    if (warm && Warm_Start(L, H, mu, &state)) solve_mode = XMASQUE_WARM_START;
    const int solved = Solve_Strain_Plane_for_Forces(mask, &T, params, factor, &state, solve_mode);
    total += state.iterations;
    if (!solved) {
      mu = L.Exists() ? 0.75 * L.mu + 0.25 * mu : 0.25 * mu;
      continue;
    }
    int measured = 0;
    const double u = Utilisation_of(mask, Get_Strain_State_Plane(&state), &measured);
    if (measured) {
      if (!near && std::fabs(target - u) <= 3.0 * target) near = true;
      Bracket& b = u <= target ? L : H;
      b.mu = mu;
      b.u = u;
      b.state = state;
      warm = true;
    }
    if (near) {  // close enough for the direct solve, warm from this plane
      const StrainPlane start = Get_Strain_State_Plane(&state);
      Set_Ultimate_Result_Plane(result, &start);
      if (Solve_Ultimate_Plane_in_Direction(mask, &F, params, factor, yc, zc, result,
                                            mode | XMASQUE_WARM_START, target) &&
          result->load_factor >= 0.0) {
        result->iterations += total;
        result->load_factor *= s;
        return 1;
      }
    }
    if (!H.Exists()) {
      if (!L.Exists()) {
        mu *= 2.0;
      } else if (L.u > 0.0) {
        const double next = L.mu * target / L.u;
        mu = next > mu ? next : 1.25 * mu;
      } else {  // no strain at all yet: nothing to extrapolate from
        mu *= 2.0;
      }
    } else if (!L.Exists()) {
      const double next = H.mu * target / H.u;
      mu = next < mu ? next : 0.75 * mu;
    } else {
      if (H.mu - L.mu < 0.01 * L.mu || target - L.u < 0.01 * target) break;
      mu = L.mu + (H.mu - L.mu) * (target - L.u) / (H.u - L.u);
    }
  }

  if (L.Exists()) {  // the highest multiplier found at or below the target
    const StrainPlane P = Get_Strain_State_Plane(&L.state);
    XMasqueForces R;
    Calc_XMasque_Resultants(mask, &P, factor, &R);
    Set_Ultimate_Result_Plane(result, &P);
    Set_Ultimate_Result_Forces(result, &R);
    const double ff = Norm4(F) * Norm4(F);
    result->load_factor =
        ff > 0.0 ? s * (F.N * R.N + F.My * R.My + F.Mz * R.Mz + F.R3 * R.R3) / ff : 0.0;
    result->status = 0;
    result->residual = L.state.residual;
    result->utilisation = L.u;
    result->iterations = total;
    return 1;
  }
  result->iterations = total;
  result->load_factor *= s;
  return 0;
}

int Calc_XMasque_Ultimate_State(XMasque* mask, const XMasqueForces* forces, double factor,
                                const XMasqueSolverParams* params, XMasqueUltimateResult* result,
                                int mode) {
  return Calc_XMasque_Ultimate_Load_Factor(mask, forces, factor, params, result, mode, 1.0);
}

int Calc_XMasque_Ultimate_Domain_State(XMasque* mask, const XMasqueForces* forces, double factor,
                                       const XMasqueSolverParams* params,
                                       XMasqueDomainState* state, int mode) {
  if (!state) return 0;
  state->status = 1;
  if (!mask || !forces) return 0;
  XMasqueForces capacity;
  double yc = 0.0, zc = 0.0;
  Estimate_XMasque_Capacity(mask, forces, factor, &capacity, &yc, &zc);
  const double s = Force_Scale(*forces, capacity);
  const XMasqueForces F = Scaled(*forces, s);
  const int ok = Solve_Ultimate_Domain_State(mask, &F, params, factor, yc, zc, state, mode);
  state->load_factor *= s;
  return ok;
}

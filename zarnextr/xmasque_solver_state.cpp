// The solver state that the mask engine's equation systems share (their
// callbacks have a fixed signature, so everything besides the unknowns
// travels here), the orthonormal basis around a force direction, the
// equation scales from the section values, the direction and angular
// residuals, and the evaluation counters.
#include <cmath>

#include "zarnextr/xmasque_solver.h"

// PI is used only to bring the plane angle into the range [0, 2π) in Plane_from_Unknowns.
static constexpr double PI = 3.141592653589793;

static XMasqueSolverState Initial_State() {
  // Value-initialisation zeroes every field not set below, so the mask and forces pointers start
  // null and the evaluation counters start at zero.
  XMasqueSolverState s = {};
  s.factor = 1.0;
  // A squared tolerance of 1e-8 matches the default tolerance of 1e-4 that Begin_XMasque_Solve
  // squares.
  s.tolerance_squared = 1e-8;
  for (double& v : s.scales) v = 1.0;
  s.target = 1.0;
  s.w_NM = s.w_M = 1.0;
  s.pass_code = 1;
  return s;
}

// One process-wide instance; every function in this file reads or writes it, and the getter hands
// out its address so the fixed-signature callbacks reach the same fields.
static XMasqueSolverState solver = Initial_State();

XMasqueSolverState* Get_XMasque_Solver_State(void) { return &solver; }

// Whole-struct assignment also drops the mask and forces pointers, the basis and the counters.
void Reset_XMasque_Solver_State(void) { solver = Initial_State(); }

// ---------------------------------------------------------------------------
// Basis around the force direction

static double Dot4(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

// Normalises v; a vector that vanishes becomes the axis it came from.
static void Normalise_or_Axis(double* v, int axis) {
  const double norm = std::sqrt(Dot4(v, v));
  // A zero or NaN norm fails the test, so with axis 2 the vector (0, 0, 0, 0) becomes (0, 0, 1,
  // 0).
  for (int i = 0; i < 4; ++i) v[i] = norm > 0.0 ? v[i] / norm : (i == axis ? 1.0 : 0.0);
}

void Build_Force_Direction_Basis(const XMasqueForces* forces) {
  // A null argument falls back to the forces already stored; if both are null, e1 stays zero and
  // becomes the N axis below.
  const XMasqueForces* f = forces ? forces : solver.forces;
  double e1[4] = {0, 0, 0, 0};
  if (f) {
    e1[0] = f->N;
    e1[1] = f->My;
    e1[2] = f->Mz;
    e1[3] = f->R3;
  }
  const double norm = std::sqrt(Dot4(e1, e1));
  // A zero, infinite or NaN length gives e1 = (1, 0, 0, 0).
  if (norm > 0.0 && std::isfinite(norm)) {
    for (double& v : e1) v /= norm;
  } else {
    e1[0] = 1.0;
    e1[1] = e1[2] = e1[3] = 0.0;
  }
  int k = 0;  // the axis most parallel to e1; ties go to the later axis
  // The smallest |1 - e1[i]²| marks the largest |e1[i]|; with e1 = (0.5, 0.5, 0.5, 0.5) every axis
  // ties and k ends as 3. That axis is the one left out, because its projection off e1 would be
  // the shortest.
  for (int i = 1; i < 4; ++i)
    if (std::fabs(1.0 - e1[i] * e1[i]) <= std::fabs(1.0 - e1[k] * e1[k])) k = i;

  // Row 0 holds e1; rows 1 to 3 are built from the three axes other than k, in ascending order.
  double(*e)[4] = solver.basis;
  for (int i = 0; i < 4; ++i) e[0][i] = e1[i];
  int row = 1;
  for (int j = 0; j < 4; ++j) {
    if (j == k) continue;
    double* v = e[row];
    // The axis minus its part along the unit e1 is orthogonal to e1; with e1 = (1, 0, 0, 0) and j
    // = 1 this gives (0, 1, 0, 0).
    for (int i = 0; i < 4; ++i) v[i] = (i == j ? 1.0 : 0.0) - e1[j] * e1[i];
    for (int p = 1; p < row; ++p) {  // modified Gram-Schmidt against e2, e3
      const double d = Dot4(v, e[p]);
      for (int i = 0; i < 4; ++i) v[i] -= d * e[p][i];
    }
    Normalise_or_Axis(v, j);
    ++row;
  }
  solver.basis_built = 1;
}

// ---------------------------------------------------------------------------
// Equation scales

void Set_Force_Equation_Scales(const XMasqueForces* forces) {
  // Scales start at 1, so null forces or a degenerate weighted sum leave unit scales.
  for (double& s : solver.scales) s = 1.0;
  if (!forces) return;
  double sv[10];
  Calc_XMasque_Section_Values(solver.mask, XMASQUE_SELECT_ALL, 3, sv);
  const double A = sv[SV_AREA], yc = sv[SV_YC], zc = sv[SV_ZC];
  // The two SV_I1 and SV_I2 values are combined into one magnitude, which weights both moment
  // equations.
  const double I = std::sqrt(sv[SV_I1] * sv[SV_I1] + sv[SV_I2] * sv[SV_I2]);
  // Each weight is a reciprocal, with 1 used when the section value is not positive.
  const double a = A > 0.0 ? 1.0 / A : 1.0;
  const double b = I > 0.0 ? 1.0 / I : 1.0;
  const double c = sv[SV_INITIAL] > 0.0 ? 1.0 / sv[SV_INITIAL] : 1.0;
  const XMasqueForces F = Forces_about_Point(forces, yc, zc);
  // The scales are chosen so that the scaled target has unit weighted length: for A = 0.5 (a = 2),
  // N = 3 and no moments or R3, v = 18, the N scale is sqrt(2/18) = 1/3 and the scaled N is 1.
  const double v = a * F.N * F.N + b * (F.My * F.My + F.Mz * F.Mz) + c * F.R3 * F.R3;
  // The negated comparison also catches a NaN v.
  if (!(v > 0.0) || !std::isfinite(v)) return;
  solver.scales[XMASQUE_N] = std::sqrt(a / v);
  solver.scales[XMASQUE_MY] = solver.scales[XMASQUE_MZ] = std::sqrt(b / v);
  solver.scales[XMASQUE_R3] = std::sqrt(c / v);
}

// ---------------------------------------------------------------------------
// Residuals

void Calc_Direction_Residual(const double* state, const XMasqueForces* resultants, double* out) {
  // out must hold two values; it is zeroed before the other null checks, so missing input yields
  // (0, 0).
  if (!out) return;
  out[0] = out[1] = 0.0;
  if (!state || !resultants) return;
  // y_r and z_r are the reference point stored by Begin_Centroid_Force_Equations.
  const XMasqueForces R = Forces_about_Point(resultants, solver.y_r, solver.z_r);
  double n[3] = {R.N, R.My, R.Mz};
  const double norm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (norm > 0.0) {
    for (double& v : n) v /= norm;
  } else {  // no resultant: the direction of the domain's end
    n[0] = state[1] >= 16.0 ? 1.0 : -1.0;
    n[1] = n[2] = 0.0;
  }
  // Each output is the dot product of the unit (N, My, Mz) direction with the first three
  // components of basis row 1 or row 2; both outputs are zero when that direction has no part
  // along those rows.
  for (int k = 0; k < 2; ++k) {
    const double* e = solver.basis[k + 1];
    out[k] = e[0] * n[0] + e[1] * n[1] + e[2] * n[2];
  }
}

void Calc_Angular_Residual(XMasqueForces* resultants, double* out) {
  if (!resultants) return;
  // *resultants is replaced by the moved and scaled resultants even when out is null, so the
  // caller's structure changes.
  const XMasqueForces R = Forces_about_Point(resultants, solver.y_r, solver.z_r);
  const double* s = solver.scales;
  XMasqueForces& S = *resultants;
  S = XMasqueForces{s[0] * R.N, s[1] * R.My, s[2] * R.Mz, s[3] * R.R3};
  if (!out) return;
  // Without stored forces the angles are measured against a zero target.
  const XMasqueForces F = solver.forces ? *solver.forces : XMasqueForces{};
  const double rho = std::sqrt(S.My * S.My + S.Mz * S.Mz);
  // This is the signed angle from (M_F, F.N) to (ρ, S.N) in the plane of moment magnitude against
  // normal force; it is zero when the two point the same way.
  out[0] = solver.w_NM * std::atan2(solver.M_F * S.N - F.N * rho, solver.M_F * rho + F.N * S.N);
  // This is the signed angle from the target moment (F.My, F.Mz) to the resultant moment; F = (1,
  // 0) and S = (0, 2) give π/2 before the weight. atan2(0, 0) gives 0 when either moment vanishes.
  out[1] = solver.w_M * std::atan2(F.My * S.Mz - F.Mz * S.My, F.My * S.My + F.Mz * S.Mz);
}

// ---------------------------------------------------------------------------
// Counters

void Reset_Solver_Counters(void) { solver.evaluations = solver.jacobians = 0; }

void Get_Solver_Counters(int* evaluations, int* jacobians) {
  if (evaluations) *evaluations = solver.evaluations;
  if (jacobians) *jacobians = solver.jacobians;
}

int Set_Solver_Counting(int on) {
  const int previous = solver.counting;
  // The previous setting is returned so that a caller can restore it.
  solver.counting = on;
  return previous;
}

// ---------------------------------------------------------------------------
// Shared helpers of the solves

XMasqueSolverParams Begin_XMasque_Solve(XMasque* mask, double factor,
                                        const XMasqueSolverParams* params) {
  // A null params uses a tolerance of 1e-4 and 100 iterations; the squared tolerance is then 1e-8.
  const XMasqueSolverParams P = params ? *params : XMasqueSolverParams{1e-4, 100};
  solver.mask = mask;
  solver.factor = factor;
  solver.tolerance_squared = P.tolerance * P.tolerance;
  return P;
}

void End_XMasque_Solve(void) {
  // Only the pointers are cleared; the factor, the tolerance, the scales and the basis stay as
  // they were.
  solver.mask = nullptr;
  solver.forces = nullptr;
}

XMasqueForces Begin_Centroid_Force_Equations(const XMasqueForces* forces) {
  double sv[10];
  // solver.mask must already be set by Begin_XMasque_Solve; the centroid becomes the reference
  // point for both residual functions.
  Calc_XMasque_Section_Values(solver.mask, XMASQUE_SELECT_ALL, 1, sv);
  solver.y_r = sv[SV_YC];
  solver.z_r = sv[SV_ZC];
  Set_Force_Equation_Scales(forces);
  const XMasqueForces C = Forces_about_Point(forces, solver.y_r, solver.z_r);
  const double* sc = solver.scales;
  // The returned target is the forces moved to the centroid and scaled, in the same form
  // Calc_Angular_Residual gives the resultants.
  return XMasqueForces{sc[0] * C.N, sc[1] * C.My, sc[2] * C.Mz, sc[3] * C.R3};
}

int Solve_Plane_Unknowns(HybrjCallback callback, int n, const XMasqueSolverParams& params,
                         StrainPlane* plane, double* residual, int* iterations) {
  // n must not exceed 4, the size of x and fvec (fjac holds 4 × 4).
  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], work[34];
  Unknowns_from_Plane(plane, x, n);
  const int ld = n, length = Hybrj_Work_Length(n);
  // The solver is given a tolerance one thousandth of the requested one.
  const double tol = params.tolerance * 0.001;
  int limit = params.max_iterations, info = 0;
  *iterations = 0;
  Solve_Hybrj1(callback, &n, x, fvec, fjac, &ld, &tol, &limit, &info, work, &length, iterations);
  *plane = Plane_from_Unknowns(x, n);
  double sum = 0.0;
  // The residual is the Euclidean norm of the final function values.
  for (int i = 0; i < n; ++i) sum += fvec[i] * fvec[i];
  *residual = std::sqrt(sum);
  return info + 1;
}

StrainPlane Plane_from_Unknowns(const double* x, int n) {
  StrainPlane p = {};
  // x[0] stores -eps0, and (x[1], x[2]) is the curvature in Cartesian form; for example x =
  // (0.001, 0, -2) gives κ = 2 and an angle of atan2(-2, 0) + 2π = 3π/2.
  p.v[SP_POLAR_EPS0] = -x[0];
  const double kappa = std::sqrt(x[1] * x[1] + x[2] * x[2]);
  p.v[SP_KAPPA] = kappa;
  // A zero curvature leaves the angle at 0.
  if (kappa != 0.0) {
    double a = std::atan2(x[2], x[1]);
    if (a < 0.0) a += 2 * PI;
    p.v[SP_ANGLE] = a;
  }
  p.v[SP_W] = n > 3 ? x[3] : 0.0;
  return p;
}

void Unknowns_from_Plane(const StrainPlane* plane, double* x, int n) {
  const double a = plane->v[SP_ANGLE], kappa = plane->v[SP_KAPPA];
  // This is the inverse of Plane_from_Unknowns; with n ≤ 3, x[3] is left untouched.
  x[0] = -plane->v[SP_POLAR_EPS0];
  x[1] = kappa * std::cos(a);
  x[2] = kappa * std::sin(a);
  if (n > 3) x[3] = plane->v[SP_W];
}

double Projected_Load_Factor(const XMasqueForces* forces, const XMasqueForces* resultants,
                             int count) {
  // This is the least-squares factor λ minimising |r - λf| over the first count components (count
  // ≤ 4); f = (2, 0) and r = (3, 4) give 6/4 = 1.5.
  const double f[4] = {forces->N, forces->My, forces->Mz, forces->R3};
  const double r[4] = {resultants->N, resultants->My, resultants->Mz, resultants->R3};
  double dot = 0.0, ff = 0.0;
  for (int i = 0; i < count; ++i) {
    dot += f[i] * r[i];
    ff += f[i] * f[i];
  }
  // This also catches ff = 0, where 0 ≤ |dot| always holds, so a zero load gives 1e10 instead of a
  // division by zero.
  if (ff * 1e10 <= std::fabs(dot)) return 1e10;
  return dot / ff;
}

XMasqueForces Forces_about_Point(const XMasqueForces* forces, double y, double z) {
  // For example, N = 10 moved to y = 0.2, z = 0.1 lowers My by 1 and raises Mz by 2.
  return XMasqueForces{forces->N, forces->My - z * forces->N, forces->Mz + y * forces->N,
                       forces->R3};
}

void Unknown_Tangent_Column(const XMasqueTangentBlock* tangent, int j, double y, double z,
                            double* column) {
  // The column is the tangent's column j transformed in the same way Forces_about_Point moves
  // forces, so the Jacobian matches the residuals about (y, z).
  XMasqueTangentBlock T = *tangent;
  const double sign = j == 0 ? -1.0 : 1.0;  // the unknown is -eps0
  const double dN = sign * Tangent_Entry(T, 0, j);
  column[0] = dN;
  column[1] = sign * Tangent_Entry(T, 1, j) - z * dN;
  column[2] = sign * Tangent_Entry(T, 2, j) + y * dN;
  column[3] = sign * Tangent_Entry(T, 3, j);
}

StrainPlane Get_Ultimate_Result_Plane(const XMasqueUltimateResult* result) {
  // v is filled in the order angle, eps0, kappa, w, while the setter reads by the SP_ indices;
  // both must agree for a round trip. The last two fields are zeroed.
  return StrainPlane{{result->angle, result->eps0, result->kappa, result->w}, 0, 0};
}

void Set_Ultimate_Result_Plane(XMasqueUltimateResult* result, const StrainPlane* plane) {
  result->angle = plane->v[SP_ANGLE];
  result->eps0 = plane->v[SP_POLAR_EPS0];
  result->kappa = plane->v[SP_KAPPA];
  result->w = plane->v[SP_W];
}

StrainPlane Get_Strain_State_Plane(const XMasqueStrainState* state) {
  // This uses the same ordering rule as Get_Ultimate_Result_Plane.
  return StrainPlane{{state->angle, state->eps0, state->kappa, state->w}, 0, 0};
}

void Set_Strain_State_Plane(XMasqueStrainState* state, const StrainPlane* plane) {
  state->angle = plane->v[SP_ANGLE];
  state->eps0 = plane->v[SP_POLAR_EPS0];
  state->kappa = plane->v[SP_KAPPA];
  state->w = plane->v[SP_W];
}

StrainPlane Scale_Strain_Plane(const StrainPlane* plane, double h) {
  // The angle is kept and the three others are multiplied by h, so h = 0.5 halves eps0, κ and w;
  // the trailing fields are reset to zero.
  return StrainPlane{
      {plane->v[SP_ANGLE], h * plane->v[SP_POLAR_EPS0], h * plane->v[SP_KAPPA], h * plane->v[SP_W]},
      0, 0};
}

void Set_Ultimate_Result_Forces(XMasqueUltimateResult* result, const XMasqueForces* forces) {
  result->N = forces->N;
  result->My = forces->My;
  result->Mz = forces->Mz;
  result->R3 = forces->R3;
}

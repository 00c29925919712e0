// Analysis records of reinforced-concrete masks: the state of a strain plane
// through two fibre strains, the state under given forces, the ultimate state
// of given forces and the two reinforcement designs, each written into one
// record together with the strain extremes, the neutral axis and the samples.
#include <cmath>
#include <cstring>

#include "zarnextr/xmasque_rc.h"

// Angles leave the solvers in radians; the record stores them in degrees.
static constexpr double DEGREES = 57.29577951308232;  // per radian
// Every solve in this file uses tolerance 1e-6 and at most 100 iterations, tighter than the {1e-4,
// 100} the solvers fall back to for a null pointer.
static const XMasqueSolverParams record_params = {1e-6, 100};

// Everything but the dispatcher's input values; returns 0 for the caller.
static int Zero_Outputs(XMasqueStateRecord* record) {
  double input[3];
  // The input is saved first because the memset clears the whole record, input included; callers
  // return this 0, so a non-finite argument gives status 0 with a zeroed record.
  std::memcpy(input, record->input, sizeof input);
  std::memset(record, 0, sizeof *record);
  std::memcpy(record->input, input, sizeof input);
  return 0;
}

static bool Finite_Forces(const XMasqueForces* f) {
  return std::isfinite(f->N) && std::isfinite(f->My) && std::isfinite(f->Mz);
}

// The concrete centroid into the record.
static void Concrete_Centroid(XMasque* mask, XMasqueStateRecord* record, double* area) {
  double sv[10];
  // Only the centroid and the area are read from the ten section values.
  Calc_XMasque_Section_Values(mask, XMASQUE_SELECT_CLASS1, 1, sv);
  record->state.yc = sv[SV_YC];
  record->state.zc = sv[SV_ZC];
  if (area) *area = sv[SV_AREA];
}

// Forces given about the concrete centroid, moved in place to the origin.
static void Forces_to_Origin(XMasqueForces* forces, const XMasqueStateRecord* record) {
  // Moments about the centroid become moments about the origin, with My = ∫σ z dA and Mz = -∫σ y
  // dA. Example: N = 100, zc = 0.2 and yc = 0 give My + 20 and Mz unchanged. Force_Fields applies
  // the reverse shift.
  forces->My += record->state.zc * forces->N;
  forces->Mz -= record->state.yc * forces->N;
}

static void Plane_Fields(const StrainPlane& plane, XMasqueStateRecord* record) {
  record->state.angle = plane.v[SP_ANGLE] * DEGREES;
  record->state.eps0 = plane.v[SP_POLAR_EPS0];
}

// N, My, Mz times f with the moments about (y, z).
static void Force_Fields(const XMasqueForces& R, double f, double y, double z,
                         XMasqueStateRecord* record) {
  // Force_Fields also undoes the origin shift. An ultimate state has R ≈ λF, so f = 1/λ brings the
  // resultants back to the level of the given forces. Example: λ = 2 and N_ult = 200 give N = 100.
  record->state.N = f * R.N;
  record->state.My = f * (R.My - z * R.N);
  record->state.Mz = f * (y * R.N + R.Mz);
}

static bool Extreme_Fields(XMasque* mask, const StrainPlane& plane, XMasqueStateRecord* record) {
  XMasqueStrainExtremes e;
  // On failure the record keeps its old extremes and the caller returns 0.
  if (!Calc_XMasque_Strain_Extremes(mask, &plane, &e)) return false;
  record->state.low2 = e.low2;
  record->state.low1 = e.low1;
  record->state.high1 = e.high1;
  record->state.high2 = e.high2;
  return true;
}

static bool Axis_Fields(XMasque* mask, const StrainPlane& plane, XMasqueStateRecord* record) {
  double axis[3];
  if (!Get_Strain_Plane_Neutral_Axis(mask, &plane, axis)) return false;
  record->state.axis_angle = axis[0] * DEGREES;
  record->state.axis_y = axis[1];
  record->state.axis_z = axis[2];
  return true;
}

// Load factor λ's reciprocal, 0 for λ = 0.
static double Reciprocal(double lambda) { return lambda != 0.0 ? 1.0 / lambda : 0.0; }

int Calc_XMasque_Plane_for_Forces(XMasque* mask, const XMasqueForces* forces, StrainPlane* out) {
  // The plane is zeroed before the finiteness check, so a rejected force leaves the zero plane in
  // out. Forces are used as given, with no centroid shift, and mode 0 allows the ultimate-state
  // fallback.
  if (!mask || !forces || !out) return 0;
  *out = StrainPlane{};
  if (!Finite_Forces(forces)) return 0;
  XMasqueStrainState state = {};
  if (!Calc_XMasque_Strain_Plane(mask, forces, 1.0, &record_params, &state, 0)) return 0;
  *out = Get_Strain_State_Plane(&state);
  return 1;
}

int Eval_XMasque_Plane_State(XMasque* mask, const double* state, int flags,
                             XMasqueStateRecord* record) {
  if (!mask || !state || !record) return 0;
  if (!std::isfinite(state[0]) || !std::isfinite(state[1]) || !std::isfinite(state[2]))
    return Zero_Outputs(record);
  StrainPlane plane;
  XMasqueForces R;
  // The plane comes from the three state values and its resultants about the origin follow.
  // Concrete_Centroid must run before Force_Fields, which reads yc and zc from the record.
  if (!Calc_XMasque_Plane_through_Strains(mask, state, flags, &plane)) return 0;
  if (!Calc_XMasque_Resultants(mask, &plane, 1.0, &R)) return 0;
  Plane_Fields(plane, record);
  Concrete_Centroid(mask, record, nullptr);
  Force_Fields(R, 1.0, record->state.yc, record->state.zc, record);
  // The short-circuit skips the neutral axis when the extremes fail.
  if (!Extreme_Fields(mask, plane, record) || !Axis_Fields(mask, plane, record)) return 0;
  // The result of the stress sampling is the function's result.
  return Sample_XMasque_Stresses(mask, &plane, record);
}

int Eval_XMasque_Force_State(XMasque* mask, XMasqueForces* forces, XMasqueStateRecord* record) {
  if (!mask || !forces || !record) return 0;
  // forces is changed in place: first shifted to the origin, then replaced by the resultants of
  // the plane that is finally chosen.
  if (!Finite_Forces(forces)) return Zero_Outputs(record);
  Concrete_Centroid(mask, record, nullptr);
  Forces_to_Origin(forces, record);
  XMasqueStrainState solved = {};
  // The solvers compare moments about the mask's origin, hence the shift at 107.
  if (!Calc_XMasque_Strain_Plane(mask, forces, 1.0, &record_params, &solved, 0)) return 0;
  StrainPlane plane = Get_Strain_State_Plane(&solved);
  double u[3];
  if (!Calc_XMasque_Strain_Utilisation(mask, &plane, u)) return 0;
  // Utilisation up to exactly 1.0 keeps the equilibrium plane. Above it, the plane is replaced by
  // the ultimate plane only when u[2] < 1.2 and λ > 0.995. Example: u[2] = 1.1 with λ = 0.998 is
  // accepted; λ = 0.99 returns 0.
  if (u[2] > 1.0) {  // a little beyond the limits: the ultimate plane, if it nearly carries them
    if (u[2] >= 1.2) return 0;
    XMasqueUltimateResult U = {};
    if (!Calc_XMasque_Ultimate_State(mask, forces, 1.0, &record_params, &U, 0)) return 0;
    if (!(U.load_factor > 0.995)) return 0;
    plane = Get_Ultimate_Result_Plane(&U);
  }
  Plane_Fields(plane, record);
  if (!Extreme_Fields(mask, plane, record)) return 0;
  // The record therefore shows what the chosen plane carries, which in the ultimate case can
  // differ slightly from the input.
  if (!Calc_XMasque_Resultants(mask, &plane, 1.0, forces)) return 0;
  Force_Fields(*forces, 1.0, record->state.yc, record->state.zc, record);
  if (!Axis_Fields(mask, plane, record)) return 0;
  return Sample_XMasque_Stresses(mask, &plane, record);
}

int Eval_XMasque_Ultimate_State(XMasque* mask, XMasqueForces* forces,
                                XMasqueStateRecord* record) {
  if (!mask || !forces || !record) return 0;
  if (!Finite_Forces(forces)) return Zero_Outputs(record);
  Concrete_Centroid(mask, record, nullptr);
  Forces_to_Origin(forces, record);
  XMasqueUltimateResult U = {};
  if (!Calc_XMasque_Ultimate_State(mask, forces, 1.0, &record_params, &U, 0)) return 0;
  const XMasqueForces R = {U.N, U.My, U.Mz, U.R3};
  // λ = 0 gives f = 0, so N, My and Mz are written as zero.
  Force_Fields(R, Reciprocal(U.load_factor), record->state.yc, record->state.zc, record);
  record->state.load_factor = U.load_factor;
  const StrainPlane plane = Get_Ultimate_Result_Plane(&U);
  Plane_Fields(plane, record);
  if (!Extreme_Fields(mask, plane, record) || !Axis_Fields(mask, plane, record)) return 0;
  return Sample_XMasque_Stresses(mask, &plane, record);
}

// ---------------------------------------------------------------------------
// Reinforcement designs

// The proportional step: -1 when it stops before the sampling, else the
// sampling's result.
static int Proportional_Step(XMasque* mask, XMasqueForces* forces, const double* design,
                             const double* point, XMasqueStateRecord* record) {
  const double mu1 = design[0], b = design[2], x = point[0];
  // Gates the trial factor mu1 (design[0]), b (design[2]) and x (point[0]). A refusal returns -1
  // so that the caller can fall back.
  if (!(mu1 >= 1e-4 && b > 0.0 && x >= 1e-4)) return -1;
  XMasqueUltimateResult U1 = {};
  if (!Calc_XMasque_Ultimate_State(mask, forces, mu1, &record_params, &U1, 0)) return -1;
  const StrainPlane plane1 = Get_Ultimate_Result_Plane(&U1);
  double gamma;
  XMasqueStrainExtremes e;
  // design[3] is passed only when it is at least 1e-4, otherwise 0.
  if (!Calc_Global_Safety_Factor(mask, &plane1, design[3] >= 1e-4 ? design[3] : 0.0, &gamma, &e))
    return -1;
  // h is how far the trial factor's ultimate load factor exceeds the safety factor γ.
  const double h = U1.load_factor / gamma;
  if (h <= 1.0) return -1;  // the trial factor does not suffice
  // This reduces to mu1 / h, because the x/b and 0.01 terms cancel against b/x and 100. Example:
  // mu1 = 0.02, λ1 = 3 and γ = 1.5 give h = 2 and mu2 = 0.01.
  const double mu2 = (x / b) * 0.01 * ((b / x) * (mu1 * 100.0) / h);

  XMasqueUltimateResult U2 = {};
  if (!Calc_XMasque_Ultimate_State(mask, forces, mu2, &record_params, &U2, 0)) return -1;
  const StrainPlane plane2 = Get_Ultimate_Result_Plane(&U2);
  // λ2 is stored without a check on its value.
  record->state.load_factor = U2.load_factor;
  Plane_Fields(plane2, record);
  record->state.factor = mu2;
  if (!Calc_XMasque_Resultants(mask, &plane2, mu2, forces)) return -1;
  // The moments are taken about point[1] and point[2], and the forces are divided by λ2.
  Force_Fields(*forces, Reciprocal(U2.load_factor), point[1], point[2], record);
  if (!Extreme_Fields(mask, plane2, record)) return -1;
  // A 0 from the sampling is returned as is, not as -1, so the caller does not fall back on it.
  return Sample_XMasque_Stresses(mask, &plane2, record);
}

static bool Finite_Design(const XMasqueForces* forces, const double* design) {
  return Finite_Forces(forces) && std::isfinite(design[0]) && std::isfinite(design[1]) &&
         std::isfinite(design[2]) && std::isfinite(design[3]);
}

int Design_XMasque_Reinforcement_Step(XMasque* mask, XMasqueForces* forces,
                                      const double* design, const double* point,
                                      XMasqueStateRecord* record) {
  if (!mask || !forces || !design || !point || !record) return 0;
  if (!Finite_Design(forces, design) || !std::isfinite(point[0]) || !std::isfinite(point[1]) ||
      !std::isfinite(point[2]))
    return Zero_Outputs(record);
  const int result = Proportional_Step(mask, forces, design, point, record);
  // -1 from the step becomes 0.
  return result < 0 ? 0 : result;
}

int Design_XMasque_Reinforcement(XMasque* mask, XMasqueForces* forces, const double* design,
                                 XMasqueStateRecord* record) {
  if (!mask || !forces || !design || !record) return 0;
  if (!Finite_Design(forces, design)) return Zero_Outputs(record);
  double area = 0.0;
  // The concrete area serves as x for the proportional step.
  Concrete_Centroid(mask, record, &area);
  Forces_to_Origin(forces, record);
  const XMasqueForces at_origin = *forces;  // the step overwrites the forces
  const double yc = record->state.yc, zc = record->state.zc;
  if (design[0] >= 1e-4 && design[2] > 0.0 && area >= 1e-4) {
    const double point[3] = {area, yc, zc};
    const int result = Proportional_Step(mask, forces, design, point, record);
    // Any result of 0 or more, including a failed sampling, is final.
    if (result >= 0) return result;
    *forces = at_origin;
  }

  XMasqueDesignResult D = {};
  // The general design solve starts from the forces about the origin, independently of any failed
  // step.
  if (!Design_XMasque_Reinforcement_Factor(mask, &at_origin, design, &record_params, &D)) return 0;
  // This code bit means the result holds no usable state, so there is no plane to read.
  if (D.code & XMASQUE_DESIGN_NO_STATE) return 0;
  record->state.load_factor = D.state.load_factor;
  const StrainPlane plane = Get_Ultimate_Result_Plane(&D.state);
  Plane_Fields(plane, record);
  record->state.factor = D.factor;
  if (!Calc_XMasque_Resultants(mask, &plane, D.factor, forces)) return 0;
  // Moments are moved back to the saved centroid and scaled by 1/λ.
  Force_Fields(*forces, Reciprocal(D.state.load_factor), yc, zc, record);
  if (!Extreme_Fields(mask, plane, record)) return 0;
  return Sample_XMasque_Stresses(mask, &plane, record);
}

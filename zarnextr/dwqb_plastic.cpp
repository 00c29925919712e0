// Limit states of the thin-walled section's masks: the plastic section
// moduli about four axes through the centroid, and the mask of the plastic
// procedure for the caller's steel law, cached for its five inputs.
//
// A limit state is searched for a pure moment f about the axis at the given
// angle without the initial strain planes (engine flag and the mask's
// option cleared, the warping resultant weighted 0); its resultants are
// then integrated with them.  The engine flags, the mask's options and the
// material factor set are the caller's again on every return.
#include <cmath>

#include "zarnextr/dwqb_plastic.h"
#include "zarnextr/xmasque_solver.h"

static constexpr double PI = 3.141592653589793;

static int Full_Analysis_On(void) {
  return (DWQB_Model.options & DWQB_OPT_FULL_ANALYSIS) || DWQB_Model.full_analysis_switch;
}

static void Clear_Limit(XMasqueLimitResult* r) {
  if (!r) return;
  *r = XMasqueLimitResult{};
  r->value[XMLR_MODULUS] = -1.0;
}

// A point of the neutral axis in cm: the engine's foot point, turned back
// from the mask's system into section axes, moved along the axis to where
// it crosses the vertical (an axis nearer the y direction) or the
// horizontal through the reference point.
static void Neutral_Axis_Point(const double axis[3], double y0, double z0, double angle,
                               double* y, double* z) {
  double c = std::cos(angle), s = std::sin(angle);
  double py = 100.0 * (y0 + axis[1] * c - axis[2] * s);
  double pz = 100.0 * (z0 + axis[1] * s + axis[2] * c);
  double d = angle + axis[0], dc = std::cos(d), ds = std::sin(d);
  if (std::fabs(dc) >= std::fabs(ds)) {
    double k = (100.0 * y0 - py) / dc;
    py = 100.0 * y0;
    pz += k * ds;
  } else {
    double k = (100.0 * z0 - pz) / ds;
    pz = 100.0 * z0;
    py += k * dc;
  }
  *y = py;
  *z = pz;
}

void Calc_DWQB_XMasque_Limit(XMasque* mask, XMasqueLimitResult* out,
                             const XMasqueOptions* options, double f, double y0, double z0,
                             double angle, const double* factors, int mode) {
  if (!mask || !out) return;
  double* v = out->value;
  v[XMLR_Y0] = y0;
  v[XMLR_Z0] = z0;
  v[XMLR_ANGLE] = angle;
  XMasqueOptions caller;
  if (options)
    caller = *options;
  else
    Get_XMasque_Options(mask, &caller);
  const int engine = Get_XMasque_Engine_Flags();

  XMasqueOptions o = caller;
  o.flags &= ~XMASQUE_OPT_INITIAL_STRAINS;
  Set_XMasque_Options(mask, &o);
  static const double search_weights[4] = {1.0, 1.0, 1.0, 0.0};
  Set_Material_Factor_Set(search_weights);
  Set_XMasque_Engine_Flags(engine & ~XMASQUE_ENGINE_INITIAL_STRAINS);
  XMasqueUltimateResult r = {};
  if (mode == 0) {  // from a small curvature about the axis
    r.angle = PI / 2;
    r.kappa = 0.01;
  }
  const XMasqueForces moment = {0.0, f, 0.0, 0.0};
  const XMasqueSolverParams params = {1e-6, 100};
  if (Calc_XMasque_Ultimate_State(mask, &moment, 1.0, &params, &r,
                                  mode == 0 ? XMASQUE_WARM_START : 0)) {
    const StrainPlane plane = {{r.angle, r.eps0, r.kappa, r.w}, 0, 0};
    v[XMLR_MODULUS] = 1e6 * r.load_factor;
    double axis[3];
    Get_Strain_Plane_Neutral_Axis(mask, &plane, axis);
    Neutral_Axis_Point(axis, y0, z0, angle, &v[XMLR_AXIS_Y], &v[XMLR_AXIS_Z]);
    v[XMLR_AXIS_ANGLE] = axis[0];
    v[XMLR_KAPPA] = r.kappa;
    v[XMLR_W] = r.w;
    o.flags |= XMASQUE_OPT_INITIAL_STRAINS;
    Set_XMasque_Options(mask, &o);
    static const double all_weights[4] = {1.0, 1.0, 1.0, 1.0};
    Set_Material_Factor_Set(all_weights);
    Set_XMasque_Engine_Flags(engine | XMASQUE_ENGINE_INITIAL_STRAINS);
    XMasqueForces resultants;
    if (f != 0.0 && Calc_XMasque_Resultants(mask, &plane, 1.0, &resultants)) {
      v[XMLR_MZ] = 1e6 * resultants.Mz / f;
      v[XMLR_WARPING] = 1e8 * resultants.R3 / f;
    }
  }
  Set_XMasque_Options(mask, &caller);
  Set_Material_Factor_Set(factors);
  Set_XMasque_Engine_Flags(engine);
}

void Calc_DWQB_XMasque_Limit_Pair(XMasque* mask, XMasqueLimitResult* mode0,
                                  XMasqueLimitResult* mode1, double f, double y0, double z0,
                                  double angle) {
  Clear_Limit(mode0);
  Clear_Limit(mode1);
  if (!mask) return;
  double saved[3] = {mask->reference[0], mask->reference[1], mask->reference[2]};
  Set_XMasque_Reference(mask, y0 * 0.01, z0 * 0.01, angle, 0);
  XMasqueOptions options;
  Get_XMasque_Options(mask, &options);
  double weights[4];
  const double* given = Get_Material_Factor_Set(weights);
  Calc_DWQB_XMasque_Limit(mask, mode0, &options, f, y0 * 0.01, z0 * 0.01, angle, given, 0);
  Calc_DWQB_XMasque_Limit(mask, mode1, &options, f, y0 * 0.01, z0 * 0.01, angle, given, 1);
  Copy_XMasque_Reference(mask, saved, 0);
}

// The mask of the model's moduli and the section values of its centroid;
// null without the full analysis or a mask.
static XMasque* Moduli_Mask(const double** v) {
  DWQBMaskSlot* s = &DWQB_Model.masks[0];
  const DWQBSectionValues* values = DWQB_Reference_Points.values;
  if (!Full_Analysis_On() || !values || s->failed) return nullptr;
  if (!s->mask && !Build_DWQB_XMasque(nullptr)) return nullptr;
  *v = values->value;
  return s->mask;
}

// The limit states about the first count of the axes at 0, π/2, α and
// α + π/2 into modes0, and from the engine's own start into modes1 unless
// it is null; 0 without a mask.
static int Calc_Moduli(XMasqueLimitResult* modes0, XMasqueLimitResult* modes1, int count) {
  const double* v;
  XMasque* mask = Moduli_Mask(&v);
  if (!mask) return 0;
  double f = Get_DWQB_Default_Law_Strength();
  double alpha = v[DWQB_V_ALPHA];
  const double angles[4] = {0.0, PI / 2, alpha, alpha + PI / 2};
  for (int i = 0; i < count; ++i)
    Calc_DWQB_XMasque_Limit_Pair(mask, &modes0[i], modes1 ? &modes1[i] : nullptr, f, v[DWQB_V_YS],
                                 v[DWQB_V_ZS], angles[i]);
  return 1;
}

int Calc_DWQB_Plastic_Moduli(XMasqueLimitResult out[8]) {
  if (!out) return 0;
  for (int i = 0; i < 8; ++i) Clear_Limit(&out[i]);
  return Calc_Moduli(out, out + 4, 4);
}

int Calc_DWQB_Main_Plastic_Moduli(XMasqueLimitResult out[2]) {
  if (!out) return 0;
  for (int i = 0; i < 2; ++i) Clear_Limit(&out[i]);
  return Calc_Moduli(out, nullptr, 2);
}

XMasque* Build_DWQB_PLO_XMasque(const double in[5]) {
  if (!in || !Full_Analysis_On()) return nullptr;
  DWQBMaskSlot* s = &DWQB_Model.masks[1];
  int changed = 0;
  for (int i = 0; i < 5; ++i)
    if (!(std::fabs(in[i] - s->input[i]) <= 1e-8)) changed = 1;  // NaN counts as a change
  if (changed) {
    Free_XMasque(s->mask);
    s->mask = nullptr;
    s->built = 0;
    s->failed = 0;
    for (int i = 0; i < 5; ++i) s->input[i] = in[i];
  } else if (s->failed) {
    return nullptr;
  } else if (s->mask) {
    return s->mask;
  }
  double u = in[2] <= 0.0 ? 150.0 : in[2];
  double f = in[0] * 10.0;  // kN/cm² to N/mm²
  XMasqueMaterialLaw law;
  if (!Init_Bilinear_Steel_Law(in[1] * 10.0, f, u, in[3] * f * 1000.0 / u, &law)) {
    s->failed = 1;
    return nullptr;
  }
  if (!Build_DWQB_XMasque(&law)) return nullptr;
  XMasqueOptions o;
  Get_XMasque_Options(s->mask, &o);
  o.value = in[4];
  if (in[4] > 0.0)
    o.flags |= XMASQUE_OPT_RESIDUAL;
  else
    o.flags &= ~XMASQUE_OPT_RESIDUAL;
  Set_XMasque_Options(s->mask, &o);
  return s->mask;
}

XMasque* Get_DWQB_PLO_XMasque(void) {
  const DWQBMaskSlot* s = &DWQB_Model.masks[1];
  return Full_Analysis_On() && !s->failed ? s->mask : nullptr;
}

XMasqueGroup* Find_DWQB_XMasque_Group(XMasque* mask, int line_id) {
  return mask ? Find_XMasque_Group(mask, line_id) : nullptr;
}

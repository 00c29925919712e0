// Stress points of the thin-walled section: the unit stresses of one point
// from the section values and the line record of the full analysis, and
// the stresses of a force vector from them.
//
// The normal stresses follow from the section values for moments about
// axes through the N-point, turned to the force axes; the shear stresses
// from the line's unit shear flows, its circulating torsional flow and the
// St. Venant stress, which runs linearly across the wall; the warping
// stresses from the warping ordinate about the shear centre and the unit
// warping shear flow.  Presets of the torsion and the warping constant
// (option bits of the calculation) take the place of the computed ones.
#include <cmath>

#include "zarnextr/dwqb_stress_point.h"

static double Alpha(void) {
  const DWQBSectionValues* v = DWQB_Reference_Points.values;
  return v ? v->value[DWQB_V_ALPHA] : 0.0;
}

int Convert_DWQB_Angle(int kind, double angle, double* out) {
  double a = angle;
  int known = 1;
  if (kind == DWQB_AXES_PRINCIPAL)
    a += Alpha();
  else if (kind != DWQB_AXES_SECTION)
    known = 0;
  if (out) *out = a;
  return known;
}

int Calc_DWQB_Normal_Stress_Coefficients(double y, double z, int n_system, double n_y, double n_z,
                                         int axis_kind, double angle, double out[3]) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  const DWQBSectionValues* values = DWQB_Reference_Points.values;
  if (!values) return 1;
  const double* v = values->value;
  double ys = v[DWQB_V_YS], zs = v[DWQB_V_ZS], alpha = v[DWQB_V_ALPHA];
  double ny, nz;
  Convert_DWQB_Point(n_system, n_y, n_z, &ny, &nz);
  double c = std::cos(alpha), s = std::sin(alpha);
  double ry = y - ys, rz = z - zs, ey = ny - ys, ez = nz - zs;
  double xi_p = ry * c + rz * s, eta_p = -ry * s + rz * c;  // the point, principal
  double e_xi = ey * c + ez * s, e_eta = -ey * s + ez * c;  // the N-point
  double i1 = v[DWQB_V_I_ETA], i2 = v[DWQB_V_I_ZETA], a = v[DWQB_V_A];
  double m1 = i1 != 0.0 ? eta_p / i1 : 0.0;
  double m2 = i2 != 0.0 ? -xi_p / i2 : 0.0;
  // N at the N-point adds N e_eta to the moment about the first principal
  // axis and -N e_xi to the one about the second.
  out[0] = (a != 0.0 ? 1.0 / a : 0.0) + e_eta * m1 - e_xi * m2;
  double theta = axis_kind == DWQB_AXES_PRINCIPAL ? angle : angle - alpha;
  if (theta != 0.0) {  // unit moments about the turned axes
    double ct = std::cos(theta), st = std::sin(theta);
    out[1] = m1 * ct + m2 * st;
    out[2] = m2 * ct - m1 * st;
  } else {
    out[1] = m1;
    out[2] = m2;
  }
  return 1;
}

static double Preset(int bit, int value) {
  const double p = DWQB_Working_Values.presets.value[value];
  return (DWQB_Working_Values.options & uint32_t(bit)) && p > 0.0 ? p : 0.0;
}

int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int n_system, double n_y,
                           double n_z, int axis_kind, double angle, int pole_system, double pole_y,
                           double pole_z, DWQBStressPoint* out) {
  if (!out) return 0;
  *out = DWQBStressPoint{};
  const DWQBLine* line = Find_DWQB_Line(line_id);
  if (!line || !line->record) return 0;
  DWQBStressPoint* p = out;
  p->flags = flags;
  p->line_id = line_id;
  p->y = y;
  p->z = z;
  p->n_system = n_system;
  p->axis_kind = axis_kind;
  p->pole_system = pole_system;
  p->n_y = n_y;
  p->n_z = n_z;
  p->angle = angle;
  p->pole_y = pole_y;
  p->pole_z = pole_z;
  Convert_DWQB_Point(n_system, n_y, n_z, &p->n_section_y, &p->n_section_z);
  Convert_DWQB_Point(pole_system, pole_y, pole_z, &p->pole_section_y, &p->pole_section_z);

  if (!(flags & DWQB_SP_NO_NORMAL) && line->record->kind != DWQB_RECORD_BARE_LINE) {
    double c[3];
    Calc_DWQB_Normal_Stress_Coefficients(y, z, n_system, n_y, n_z, axis_kind, angle, c);
    p->sigma_n = c[0];
    p->sigma_my = c[1];
    p->sigma_mz = c[2];
  }
  if ((flags & (DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING)) ==
      (DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING))
    return 1;
  Locate_DWQB_Point_On_Line(y, z, &line->geometry, &p->xi, &p->zeta);
  p->zeta = std::fmax(-1.0, std::fmin(1.0, p->zeta));
  p->t = 2.0 * (line->geometry.h_mid + p->xi * line->geometry.h_slope);
  if (p->t != 0.0) p->inv_t = 1.0 / p->t;

  if (!(flags & DWQB_SP_NO_SHEAR)) {
    double q[5];
    Get_DWQB_Line_Shear_Values(line, axis_kind, q, p->xi, angle, 1);
    p->tau_vy = q[0];
    p->tau_vz = q[1];
    double it = Preset(DWQB_OPT_PRESET_IT, DWQB_R_IT);
    if (it > 0.0) {
      double d = it * p->inv_t;
      p->tau_t = q[2] - (d != 0.0 ? p->zeta / d : p->zeta);
    } else {
      p->tau_t = q[2] - p->zeta * q[3];  // +1 on the left face
    }
  }
  if (!(flags & DWQB_SP_NO_WARPING)) {
    double w[5];
    Get_DWQB_Line_Warping_Values(line, 0, w, p->xi, 0.0, 0.0, 1);
    p->sigma_b = w[0];
    p->tau_tw = w[3];
    Get_DWQB_Line_Warping_Values(line, pole_system, w, p->xi, pole_y, pole_z, 0);
    p->omega = w[0];
    double iw = Preset(DWQB_OPT_PRESET_IW, DWQB_R_IW);
    if (iw > 0.0) p->sigma_b = p->omega / iw;
  }
  return 1;
}

int Init_DWQB_Stress_Point_at(int line_id, double y, double z, const DWQBStressPointParams* params,
                              DWQBStressPoint* out) {
  const DWQBStressPointParams none = {};
  const DWQBStressPointParams* q = params ? params : &none;
  return Init_DWQB_Stress_Point(line_id, y, z, q->flags, q->n_system, q->n_y, q->n_z,
                                q->axis_kind, q->angle, q->pole_system, q->pole_y, q->pole_z, out);
}

int Calc_DWQB_Point_Stresses(const DWQBStressPoint* point, const double forces[8],
                             double out[3]) {
  if (out) out[0] = out[1] = out[2] = 0.0;
  if (!point || !forces || !out) return 0;
  const DWQBStressPoint* p = point;
  const double* f = forces;
  double sigma = 0.0, tau = 0.0;
  if (!(p->flags & DWQB_SP_NO_NORMAL))
    sigma = p->sigma_n * f[0] + p->sigma_my * f[1] + p->sigma_mz * f[2];
  if (!(p->flags & DWQB_SP_NO_SHEAR)) tau = p->tau_t * f[5] + p->tau_vy * f[3] + p->tau_vz * f[4];
  if (!(p->flags & DWQB_SP_NO_WARPING)) {
    sigma += p->sigma_b * f[6];
    tau += p->tau_tw * f[7];
  }
  out[0] = sigma;
  out[1] = tau;
  out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

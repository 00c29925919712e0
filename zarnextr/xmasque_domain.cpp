// Ultimate strain planes of a mask by the direction of the curvature and the
// strain-domain parameter t from 0 (uniform compression) over 16 (both
// limits reached) to 33 (uniform tension), from the mask's strain limits and
// the extreme fibres of its groups, or from the hull table when the mask
// uses it.
#include <cmath>

#include "zarnextr/xmasque_analysis.h"

int Calc_XMasque_Domain_Strain_Plane(XMasque* mask, const double* state, StrainPlane* out) {
  if (!mask || !state || !out) return 0;
  if (mask->flags & XMASQUE_USE_HULL) return Get_XMasque_Hull_Plane(mask, state, out);
  const double a = state[0];
  double t = state[1];
  // The unit-curvature plane: its strain is the coordinate along a.
  const StrainPlane unit = {{a, 0.0, 1.0, 0.0}, 0, 0};
  XMasqueStrainExtremes R;
  if (!Scan_XMasque_Strain_Extremes(mask, &unit, &R)) return 0;
  const double y1 = R.low1, y2 = R.high1, y3 = R.high2;
  const double ecu = mask->limits.compression_low, ec2 = mask->limits.compression_high;
  const double esu = mask->limits.symmetric_high;

  double e1, e2, yb;
  if (t <= 5.0) {
    if (t < 0.0) t = 0.0;
    e1 = ec2 + 0.2 * t * (ecu - ec2);
    e2 = 0.2 * (5.0 - t) * ec2;
    yb = y2;
  } else if (t <= 6.0) {
    e1 = ecu;
    e2 = 0.0;
    yb = (6.0 - t) * y2 + (t - 5.0) * y3;
  } else if (t <= 16.0) {
    e1 = ecu;
    e2 = 0.1 * (t - 6.0) * esu;
    yb = y3;
  } else {
    if (t > 33.0) t = 33.0;
    e1 = ecu + (t - 16.0) * 0.058823529411764705 * (esu - ecu);
    e2 = esu;
    yb = y3;
  }
  double eps0 = 0.0, kappa = 0.0;
  if (yb > y1) {
    kappa = (e1 - e2) / (y1 - yb);
    eps0 = (y1 * e2 - yb * e1) / (y1 - yb);
  }
  *out = StrainPlane{{a, eps0, kappa, 0.0}, 0, 0};
  if (!std::isfinite(a) || !std::isfinite(eps0) || !std::isfinite(kappa)) {
    *out = StrainPlane{};
    return 0;
  }
  return 1;
}

int Calc_XMasque_Domain_Strain_Extremes(XMasque* mask, const double* state,
                                        XMasqueStrainExtremes* record) {
  StrainPlane plane;
  if (!Calc_XMasque_Domain_Strain_Plane(mask, state, &plane) || !record) return 0;
  return Scan_XMasque_Strain_Extremes(mask, &plane, record);
}

int Calc_XMasque_Domain_Gradient(XMasque* mask, const double* state, double h, double* result) {
  if (!mask || !state || !result) return 0;
  for (int i = 0; i < 4; ++i) result[i] = 0.0;
  double da;
  if (h <= 0.0) {
    da = 0.0006283185307179586;  // 2π × 0.0001
    h = 0.0001;
  } else {
    da = 6.283185307179586 * h;
  }
  const double dt = 33.0 * h;
  const double a = state[0], t = state[1];
  const double probes[4][2] = {{a - da, t}, {a + da, t}, {a, t - dt}, {a, t + dt}};
  StrainPlane p[4];
  for (int i = 0; i < 4; ++i)
    if (!Calc_XMasque_Domain_Strain_Plane(mask, probes[i], &p[i])) return 0;
  const double Ea = (p[1].v[SP_POLAR_EPS0] - p[0].v[SP_POLAR_EPS0]) / (2.0 * da);
  const double Ka = (p[1].v[SP_KAPPA] - p[0].v[SP_KAPPA]) / (2.0 * da);
  const double Et = (p[3].v[SP_POLAR_EPS0] - p[2].v[SP_POLAR_EPS0]) / (2.0 * dt);
  const double Kt = (p[3].v[SP_KAPPA] - p[2].v[SP_KAPPA]) / (2.0 * dt);
  // The t-row of the inverse of (a, t) -> (eps0, kappa).
  const double det = Ka * Et - Ea * Kt;
  if (det != 0.0) {
    result[1] = Ka / det;
    result[2] = -Ea / det;
  } else {
    if (Ea == 0.0 && Et != 0.0) result[1] = 1.0 / Et;
    if (Kt != 0.0 && Ka == 0.0) result[2] = 1.0 / Kt;
  }
  if (!std::isfinite(result[1]) || !std::isfinite(result[2])) {
    result[1] = result[2] = 0.0;
    return 0;
  }
  return 1;
}

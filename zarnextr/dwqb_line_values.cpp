// Values of one line of the thin-walled section: the area integrals of the
// part of a line up to a natural coordinate, and what the line's record of
// the full analysis holds at a coordinate: unit shear flows, the circulating
// torsional flow, warping ordinates and sectorial static moments, together
// with the unit normal stresses of a point.
#include <cmath>

#include "zarnextr/dwqb_analysis.h"

static double Thickness_At(const DWQBLineGeometry* g, double xi) {
  return 2.0 * (g->h_mid + xi * g->h_slope);
}

// The four ratios of the arc integrals, by their series near 0 where the
// closed forms lose their digits.
struct ArcRatios {
  double s1;  // sin x / x
  double s2;  // sin 2x / 2x
  double t1;  // (sin x / x - cos x) / x
  double t2;  // (sin 2x / 2x - cos 2x) / 2x
};

static ArcRatios Arc_Ratios(double x) {
  ArcRatios r;
  if (x < 1e-6) {
    r.s1 = 1.0 - x * x / 6.0;
    r.s2 = 1.0 - 2.0 * x * x / 3.0;
    r.t1 = x / 3.0 * (1.0 - x * x / 10.0);
    r.t2 = 2.0 * x / 3.0 * (1.0 - 0.4 * x * x);
  } else {
    r.s1 = std::sin(x) / x;
    r.s2 = std::sin(2.0 * x) / (2.0 * x);
    r.t1 = (r.s1 - std::cos(x)) / x;
    r.t2 = (r.s2 - std::cos(2.0 * x)) / (2.0 * x);
  }
  return r;
}

// Integrals of a strip, written as the weight's moments along two unit
// vectors a and b from a reference point p: the strip point is p + u a + w b
// and the integrals of 1, u, w, u², w², u w over the strip are given.
struct StripMoments {
  double py, pz, ay, az, by, bz;
  double i0, iu, iw, iuu, iww, iuw;
};

static void Strip_Integrals(const StripMoments& m, double* a, double* sy, double* sz, double* syy,
                            double* szz, double* syz) {
  double fy = m.ay * m.iu + m.by * m.iw;  // ∫(y - py) dA
  double fz = m.az * m.iu + m.bz * m.iw;
  double gyy = m.ay * m.ay * m.iuu + m.by * m.by * m.iww + 2.0 * m.ay * m.by * m.iuw;
  double gzz = m.az * m.az * m.iuu + m.bz * m.bz * m.iww + 2.0 * m.az * m.bz * m.iuw;
  double gyz = m.ay * m.az * m.iuu + m.by * m.bz * m.iww + (m.ay * m.bz + m.az * m.by) * m.iuw;
  if (a) *a = m.i0;
  if (sy) *sy = m.py * m.i0 + fy;
  if (sz) *sz = m.pz * m.i0 + fz;
  if (syy) *syy = m.py * m.py * m.i0 + 2.0 * m.py * fy + gyy;
  if (szz) *szz = m.pz * m.pz * m.i0 + 2.0 * m.pz * fz + gzz;
  if (syz) *syz = m.py * m.pz * m.i0 + m.py * fz + m.pz * fy + gyz;
}

// The straight part is a bar from the start to xi along the chord with a
// linear weight; u runs along the chord from the part's middle.
// The arc part of angle 2x from the start is taken about the centre: its
// point is R cos psi a + R sin psi b with psi in [-x, x] around the part's
// middle angle, a the radial and b the tangential direction there, and the
// thickness t_p + tau psi / x.
void Calc_DWQB_Line_Part_Values(const DWQBLine* line, double xi, double* a, double* sy,
                                double* sz, double* syy, double* szz, double* syz) {
  StripMoments m = {};
  if (line) {
    const DWQBLineGeometry* g = &line->geometry;
    double f = (xi + 1.0) * 0.5;
    double ta = Thickness_At(g, -1.0), t_xi = Thickness_At(g, xi);
    double tp = (ta + t_xi) * 0.5;
    double lp = f * g->length;
    double ap = tp * lp;
    m.i0 = ap;
    if (g->pieces < 1) {
      double e = tp != 0.0 ? ap * lp * (t_xi - ta) / (12.0 * tp) : 0.0;
      m.py = g->ya + f * g->length * 0.5 * g->cos;
      m.pz = g->za + f * g->length * 0.5 * g->sin;
      m.ay = g->cos;
      m.az = g->sin;
      m.iu = e;
      m.iuu = ap * lp * lp / 12.0;
    } else {
      double x = f * g->phi;
      double sign = x < 0.0 ? -1.0 : 1.0;
      ArcRatios r = Arc_Ratios(std::fabs(x));
      double tau = (t_xi - ta) * 0.5;
      double theta0 = -g->phi + x;  // middle of the part
      double au = std::sin(theta0), av = std::cos(theta0);
      double bu = av, bv = -au;
      double radius = g->radius;
      m.py = g->cy;
      m.pz = g->cz;
      m.ay = radius * (au * g->cos - av * g->sin);
      m.az = radius * (au * g->sin + av * g->cos);
      m.by = radius * (bu * g->cos - bv * g->sin);
      m.bz = radius * (bu * g->sin + bv * g->cos);
      m.iu = ap * r.s1;  // ∫cos psi dA
      m.iw = sign * lp * tau * r.t1;
      m.iuu = ap * 0.5 * (1.0 + r.s2);
      m.iww = ap * 0.5 * (1.0 - r.s2);
      m.iuw = sign * lp * 0.5 * tau * r.t2;
    }
  }
  Strip_Integrals(m, a, sy, sz, syy, szz, syz);
}

double Interpolate_DWQB_Line_Function(const double d[4], double f_start, double f_end, double xi) {
  double linear = ((1.0 - xi) * f_start + (1.0 + xi) * f_end) * 0.5;
  double inner = ((0.2 - xi) * d[1] + (xi + 0.2) * d[2]) * (0.36 - xi * xi) * 8.138020833333336;
  double outer = ((0.6 - xi) * d[0] + (xi + 0.6) * d[3]) * (0.04 - xi * xi) * 4.069010416666667;
  return linear + (1.0 - xi * xi) * (inner - outer);
}

// A six-point function of a line record: start, end and four deviations.
static double Line_Function(const DWQBResultNode* record, int first, double xi) {
  const double* v = record->values + first;
  return Interpolate_DWQB_Line_Function(v + 2, v[0], v[1], xi);
}

static void Clear_Outputs(double* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = 0.0;
}

int Get_DWQB_Line_Shear_Values(const DWQBLine* line, int axis_kind, double out[5], double xi,
                               double angle, int per_thickness) {
  if (!out) return 0;
  Clear_Outputs(out, 5);
  if (!line || !line->record) return 0;
  const DWQBResultNode* record = line->record;
  double q1 = Line_Function(record, DWQB_L_S1, xi);
  double q2 = Line_Function(record, DWQB_L_S2, xi);
  out[2] = record->values[DWQB_L_QT];
  double t = Thickness_At(&line->geometry, xi);
  if (t != 0.0) out[4] = 1.0 / t;
  double theta = angle;
  if (axis_kind == 1 && DWQB_Reference_Points.values)
    theta += DWQB_Reference_Points.values->value[DWQB_V_ALPHA];
  if (theta != 0.0) {
    double c = std::cos(theta), s = std::sin(theta);
    out[0] = q1 * c + q2 * s;
    out[1] = -q1 * s + q2 * c;
  } else {
    out[0] = q1;
    out[1] = q2;
  }
  if (per_thickness) {
    out[0] *= out[4];
    out[1] *= out[4];
    out[2] *= out[4];
  }
  const DWQBResultNode* root = Get_DWQB_Result_Root();
  double it = root ? root->sums[DWQB_S_IT_OPEN] + root->sums[DWQB_S_IT_CELLS] : 0.0;
  if (it > 0.0) {
    if (per_thickness)
      out[3] = t / it;  // St. Venant face stress per unit torque
    else if (line->geometry.length != 0.0)
      out[3] = record->sums[DWQB_S_IT_OPEN] / (it * line->geometry.length);
  }
  return 1;
}

int Convert_DWQB_Point(int system, double y, double z, double* y_out, double* z_out) {
  double dy = 0.0, dz = 0.0;
  int known = 1;
  if (system == 1 && DWQB_Reference_Points.values) {
    dy = DWQB_Reference_Points.values->value[DWQB_V_YS];
    dz = DWQB_Reference_Points.values->value[DWQB_V_ZS];
  } else if (system == 2 && DWQB_Reference_Points.warping) {
    dy = DWQB_Reference_Points.warping->ym;
    dz = DWQB_Reference_Points.warping->zm;
  } else if (system < 0 || system > 2) {
    known = 0;
  }
  if (y_out) *y_out = y + dy;
  if (z_out) *z_out = z + dz;
  return known;
}

// The ordinate about the pole (py, pz) from the one about the origin.
static double Ordinate_About(const DWQBLine* line, double xi, double omega, double py, double pz) {
  double y, z;
  Get_DWQB_Line_Point(xi, 0.0, &line->geometry, &y, &z);
  const double* v = line->record->values;
  return omega + (v[DWQB_L_REF_Z] - z) * py + (y - v[DWQB_L_REF_Y]) * pz;
}

int Get_DWQB_Line_Warping_Values(const DWQBLine* line, int pole_system, double out[5], double xi,
                                 double pole_y, double pole_z, int mode) {
  if (!out) return 0;
  Clear_Outputs(out, 5);
  if (!line || !line->record) return 0;
  out[3] = Line_Function(line->record, DWQB_L_S_OMEGA, xi);
  double t = Thickness_At(&line->geometry, xi);
  if (t != 0.0) out[4] = 1.0 / t;
  double omega = Get_DWQB_Line_Warping_Ordinate(line, xi);
  if (mode == 0) {
    Convert_DWQB_Point(pole_system, pole_y, pole_z, &out[1], &out[2]);
    out[0] = Ordinate_About(line, xi, omega, out[1], out[2]);
    return 1;
  }
  const DWQBWarpingRecord* w = DWQB_Reference_Points.warping;
  if (w && w->iw > 0.0) {
    out[1] = w->ym;
    out[2] = w->zm;
    out[0] = Ordinate_About(line, xi, omega, w->ym, w->zm) / w->iw;
  }
  out[3] *= out[4];
  return 1;
}

void Calc_DWQB_Unit_Normal_Stresses(double out[3], double y, double z) {
  if (!out) return;
  Clear_Outputs(out, 3);
  const DWQBSectionValues* values = DWQB_Reference_Points.values;
  if (!values) return;
  const double* v = values->value;
  double ry = y - v[DWQB_V_YS], rz = z - v[DWQB_V_ZS];
  double c = std::cos(v[DWQB_V_ALPHA]), s = std::sin(v[DWQB_V_ALPHA]);
  double xi = ry * c + rz * s, eta = -ry * s + rz * c;
  if (v[DWQB_V_A] != 0.0) out[0] = 1.0 / v[DWQB_V_A];
  if (v[DWQB_V_I_ETA] != 0.0) out[1] = eta / v[DWQB_V_I_ETA];
  if (v[DWQB_V_I_ZETA] != 0.0) out[2] = -xi / v[DWQB_V_I_ZETA];
}

// omega = ∫(y dz - z dy) from the start, about the origin, plus the record's
// start ordinate, less the share of the circulating flow q_T ∫ds/t.
double Get_DWQB_Line_Warping_Ordinate(const DWQBLine* line, double xi) {
  if (!line) return 0.0;
  const DWQBLineGeometry* g = &line->geometry;
  double f = (xi + 1.0) * 0.5;
  double omega;
  if (g->pieces < 1) {
    omega = f * (g->ya * g->ze - g->za * g->ye);
  } else {
    double theta = xi * g->phi, r = g->radius;
    double ct = std::cos(theta), st = std::sin(theta);
    omega = (g->ya - g->cy + r * (ct * g->sin - st * g->cos)) * g->cz +
            (g->cz - g->za + r * (ct * g->cos + st * g->sin)) * g->cy - r * r * g->phi * (xi + 1.0);
  }
  const DWQBResultNode* record = line->record;
  if (!record) return omega;
  omega += record->values[DWQB_L_OMEGA_A];
  double qt = record->values[DWQB_L_QT_RAW];
  if (qt != 0.0) {
    double point[DWQB_GAUSS_MAX_POINTS], weight[DWQB_GAUSS_MAX_POINTS];
    int n = Get_DWQB_Gauss_Points(1, point, weight);
    double mean = 0.0;
    for (int k = 0; k < n; ++k) {
      double t = Thickness_At(g, f * (1.0 + point[k]) - 1.0);
      if (t != 0.0) mean += weight[k] / t;
    }
    omega -= qt * g->length * f * mean;
  }
  return omega;
}

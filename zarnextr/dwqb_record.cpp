// The section record: the 86 derived values of a full analysis (extents,
// radii of gyration, section moduli, shear centre in principal axes,
// warping and torsion values, shear areas, Wagner coefficients) formed from
// the root's sums, the section values and the warping record.  No slot
// divides by zero.
#include <cmath>

#include "zarnextr/dwqb_analysis.h"

// 1/A for the radii of gyration: 0 for an area of 0.001 cm² or less.
static double Inverse_Area(double a) { return std::fabs(a) <= 0.001 ? 0.0 : 1.0 / a; }

// Section modulus as |I/e|. A zero distance gives 0 rather than dividing; for example I = 100 and
// e = -5 give 20.
static double Abs_Ratio(double a, double b) { return b != 0.0 ? std::fabs(a / b) : 0.0; }

// Returns whichever argument has the smaller magnitude, keeping its sign. On a tie it returns a.
// It picks the governing value of each pair of moduli.
static double Smaller(double a, double b) { return std::fabs(b) < std::fabs(a) ? b : a; }

// Shear area A/κ. A zero factor leaves A unchanged.
static double Shear_Area(double a, double factor) { return factor != 0.0 ? a / factor : a; }

// Returns 0 without touching out if any pointer is null. Otherwise it writes slots 0 to 85 and
// returns 1; other slot contents are left as they were.
int Fill_DWQB_Section_Record(DWQBSectionRecord* out, const DWQBResultNode* root,
                             const DWQBSectionValues* values, const DWQBWarpingRecord* warping) {
  if (!out || !root || !values || !warping) return 0;
  DWQBSectionSlot* slot = out->slot;
  const double* v = values->value;
  const double* s = root->sums;
  const DWQBWarpingRecord& w = *warping;
  auto set = [slot](int i, double x) { slot[i].value = x; };

  // Slot 0 carries the two counts of the root instead of a value.
  slot[0].count[0] = root->count;
  slot[0].count[1] = root->cell_count;
  double a = v[DWQB_V_A], ys = v[DWQB_V_YS], zs = v[DWQB_V_ZS], alpha = v[DWQB_V_ALPHA];
  double y_min = s[DWQB_S_Y_MIN], y_max = s[DWQB_S_Y_MAX];
  double z_min = s[DWQB_S_Z_MIN], z_max = s[DWQB_S_Z_MAX];
  set(1, y_min);
  set(2, y_max);
  set(3, z_min);
  set(4, z_max);
  set(5, y_min - ys);
  set(6, y_max - ys);
  set(7, z_min - zs);
  set(8, z_max - zs);
  // Slots 9 to 12 copy four consecutive values starting at DWQB_V_ETA_MIN. Slots 15 and 16 read
  // them back as differences, so these must be set first.
  for (int i = 0; i < 4; ++i) set(9 + i, v[DWQB_V_ETA_MIN + i]);
  set(13, y_max - y_min);
  set(14, z_max - z_min);
  set(15, slot[10].value - slot[9].value);
  set(16, slot[12].value - slot[11].value);
  set(17, s[DWQB_S_T_MIN]);
  set(18, s[DWQB_S_T_MAX]);
  set(19, s[DWQB_S_OUTER_PERIMETER]);
  set(20, s[DWQB_S_INNER_PERIMETER]);
  set(21, s[DWQB_S_OUTER_PERIMETER] + s[DWQB_S_INNER_PERIMETER]);
  set(22, a);
  set(23, ys);
  set(24, zs);
  set(25, alpha);
  set(26, v[DWQB_V_SZZ]);
  set(27, v[DWQB_V_SYY]);
  set(28, v[DWQB_V_SYZ]);
  double iy = v[DWQB_V_IY], iz = v[DWQB_V_IZ], iyz = v[DWQB_V_IYZ];
  set(29, iy);
  set(30, iz);
  set(31, iyz);
  // A zero here turns every radius of gyration for a near-zero area into 0.
  double inv_a = Inverse_Area(a);
  set(32, std::sqrt(std::fabs(iy * inv_a)));
  set(33, std::sqrt(std::fabs(iz * inv_a)));
  set(34, std::sqrt(std::fabs(iyz * inv_a)));
  set(35, Abs_Ratio(iy, z_max - zs));
  set(36, Abs_Ratio(iy, z_min - zs));
  set(37, Abs_Ratio(iz, y_max - ys));
  set(38, Abs_Ratio(iz, y_min - ys));
  set(39, Smaller(slot[35].value, slot[36].value));
  set(40, Smaller(slot[37].value, slot[38].value));
  double i1 = v[DWQB_V_I_ETA], i2 = v[DWQB_V_I_ZETA];
  set(41, i1);
  set(42, i2);
  set(43, i1 + i2);
  double c = std::cos(alpha), sn = std::sin(alpha);
  // Offset of the shear centre from the centroid, in the section's y/z axes.
  double dym = w.ym - ys, dzm = w.zm - zs;
  // The same offset rotated by alpha into the principal axes. For alpha = 0, xi_m = dym and eta_m
  // = dzm.
  double xi_m = dym * c + dzm * sn, eta_m = -dym * sn + dzm * c;
  // Polar moment about the shear centre by the parallel-axis rule: I1 + I2 + A·(xi_m² + eta_m²).
  double ip_m = (xi_m * xi_m + eta_m * eta_m) * a + i1 + i2;
  set(44, ip_m);
  set(45, std::sqrt(std::fabs(i1 * inv_a)));
  set(46, std::sqrt(std::fabs(i2 * inv_a)));
  set(47, std::sqrt(std::fabs((i1 + i2) * inv_a)));
  // The principal moduli as the section values hold them (presets included).
  set(48, std::fabs(v[DWQB_V_W_ETA_MAX]));
  set(49, std::fabs(v[DWQB_V_W_ETA_MIN]));
  set(50, std::fabs(v[DWQB_V_W_ZETA_MAX]));
  set(51, std::fabs(v[DWQB_V_W_ZETA_MIN]));
  set(52, Smaller(slot[48].value, slot[49].value));
  set(53, Smaller(slot[50].value, slot[51].value));
  set(54, w.ym);
  set(55, w.zm);
  set(56, dym);
  set(57, dzm);
  set(58, xi_m);
  set(59, eta_m);
  set(60, w.iw_s);
  set(61, w.iw);
  set(62, ip_m != 0.0 ? std::sqrt(std::fabs(w.iw / ip_m)) : 0.0);
  set(63, w.p1);
  set(64, w.p2);
  set(65, w.omega_min);
  set(66, w.omega_max);
  set(67, w.omega_min != 0.0 ? std::fabs(w.iw / w.omega_min) : w.omega_min);
  set(68, w.omega_max != 0.0 ? std::fabs(w.iw / w.omega_max) : w.omega_max);
  set(69, Smaller(slot[67].value, slot[68].value));
  set(70, s[DWQB_S_IT_OPEN] + s[DWQB_S_IT_CELLS]);
  set(71, s[DWQB_S_IT_OPEN]);
  set(72, s[DWQB_S_IT_CELLS]);
  // The deformation sums are stored in the order ky, kyz, kz, while slots 73 to 75 list them as
  // ky, kz, kyz.
  double ky = s[DWQB_S_DEFORMATION], kyz = s[DWQB_S_DEFORMATION + 1];
  double kz = s[DWQB_S_DEFORMATION + 2];
  set(73, ky);
  set(74, kz);
  set(75, kyz);
  set(76, Shear_Area(a, ky));
  set(77, Shear_Area(a, kz));
  // Rotates the deformation factors into the principal axes with the same angle as the moments.
  // For alpha = 0 this gives k1 = ky and k2 = kz.
  double k1 = ky * c * c + kz * sn * sn + 2.0 * kyz * c * sn;
  double k2 = ky * sn * sn + kz * c * c - 2.0 * kyz * c * sn;
  set(78, k1);
  set(79, k2);
  set(80, Shear_Area(a, k1));
  set(81, Shear_Area(a, k2));
  set(82, std::sqrt(std::fabs(ip_m * inv_a)));
  set(83, v[DWQB_V_WAGNER_ETA] - 2.0 * xi_m);
  set(84, v[DWQB_V_WAGNER_ZETA] - 2.0 * eta_m);
  set(85, w.r_omega);
  return 1;
}

int Calc_DWQB_Section_Record(DWQBSectionRecord* out) {
  // A null out returns 0 before anything is written.
  if (!out) return 0;
  *out = DWQBSectionRecord{};
  // The record is zeroed first, so on failure it stays all zero. Any null source from the root or
  // the reference points makes this return 0.
  return Fill_DWQB_Section_Record(out, Get_DWQB_Result_Root(), DWQB_Reference_Points.values,
                                  DWQB_Reference_Points.warping);
}

// Section values of a mask: area, centroid, second moments, principal axes and
// the stiffness of the initial strains, obtained with the stress integrators
// by feeding them curves whose stress is 1 or equals the strain; and the mean
// of the materials' prestrain planes.
#include <cmath>
#include <cstring>

#include "zarnextr/xmasque_analysis.h"

static constexpr double PI = 3.141592653589793;

// One segment up to the end of the strain axis: a constant stress of 1, or a
// stress equal to the strain.
static XMasqueCurve Unit_Curve(int type, double eps0, double kappa, double w) {
  XMasqueCurve c;
  std::memset(&c, 0, sizeof c);
  c.plane.v[SP_POLAR_EPS0] = eps0;
  c.plane.v[SP_KAPPA] = kappa;
  c.plane.v[SP_W] = w;
  c.count = 1;
  XMasqueCurveSegment& s = c.segments[0];
  s.end = XMASQUE_FLOAT_MAX;
  s.type = type;
  s.factor = 1.0;
  if (type == CURVE_CONSTANT) {
    s.base = 1.0;
  } else {
    s.amplitude = 1.0;
    s.parameter = 1.0;
  }
  return c;
}

// Shared by every call: the planes of the linear curves are written before
// each use.
static const XMasqueCurve unit_stress_curve = Unit_Curve(CURVE_CONSTANT, 1.0, 0.0, 0.0);
static XMasqueCurve unit_linear_curve = Unit_Curve(CURVE_LINEAR, 0.0, 1.0, 0.0);
static XMasqueCurve initial_linear_curve = Unit_Curve(CURVE_LINEAR, 0.0, 0.0, -1.0);

int Add_XMasque_Group_Section_Values(XMasque* mask, XMasqueGroup* group, int level,
                                     double* block) {
  if (!mask || !group || !block) return 0;
  if (group->subtype < XMASQUE_POINT_GROUP || group->subtype > XMASQUE_LINE_GROUP) return 0;
  const double f = group->factors.contribution;
  if (f == 0.0) return 1;

  XMasqueTangentBlock b = {};
  if (!Integrate_XMasque_Group_Rule(group, &unit_stress_curve, nullptr, f, &b, 0)) return 0;
  block[SV_AREA] += b.forces[XMASQUE_N];
  block[SV_YC] -= b.forces[XMASQUE_MZ];
  block[SV_ZC] += b.forces[XMASQUE_MY];
  if (level == 1) return 1;

  // Stress = y gives ∫y² dA and ∫yz dA; in the system turned by π/2, where
  // the old z is the new y, it gives ∫z² dA.
  unit_linear_curve.plane.v[SP_ANGLE] = 0.0;
  b = XMasqueTangentBlock{};
  if (!Integrate_XMasque_Group_Rule(group, &unit_linear_curve, nullptr, f, &b, 0)) return 0;
  block[SV_YY] -= b.forces[XMASQUE_MZ];
  block[SV_YZ] += b.forces[XMASQUE_MY];
  unit_linear_curve.plane.v[SP_ANGLE] = PI / 2;
  double saved[3];
  Turn_XMasque_Reference(mask, PI / 2, saved);
  Prepare_XMasque(mask, 0);
  b = XMasqueTangentBlock{};
  const int ok = Integrate_XMasque_Group_Rule(group, &unit_linear_curve, nullptr, f, &b, 0);
  Copy_XMasque_Reference(mask, saved, 0);
  Prepare_XMasque(mask, 0);
  if (!ok) return 0;
  block[SV_ZZ] -= b.forces[XMASQUE_MZ];
  if (level == 2) return 1;

  // Stress = the initial strain M, integrated against M: ∫M² dA.
  if (!Has_Initial_Strain_Plane(&group->initial)) return 1;
  StrainPlane p;
  Transform_Strain_Plane(&group->initial, mask->reference[0], mask->reference[1],
                         mask->reference[2], &p);
  StrainPlane polar;
  Strain_Plane_to_Polar(&p, &polar);
  const double angle = polar.v[SP_ANGLE];
  initial_linear_curve.plane = StrainPlane{{angle, p.v[SP_EPS0], polar.v[SP_KAPPA], 0.0}, 0, 0};
  const bool turned = std::fabs(angle) > 1e-10;
  if (turned) {
    Turn_XMasque_Reference(mask, angle, saved);
    Prepare_XMasque(mask, 0);
    Transform_Strain_Plane(&p, 0.0, 0.0, angle, &p);
    initial_linear_curve.plane.v[SP_ANGLE] = 0.0;
  }
  b = XMasqueTangentBlock{};
  const int ok3 = Integrate_XMasque_Group_Rule(group, &initial_linear_curve, &p, f, &b, 0);
  if (turned) {
    Copy_XMasque_Reference(mask, saved, 0);
    Prepare_XMasque(mask, 0);
  }
  if (!ok3) return 0;
  block[SV_INITIAL] += b.forces[XMASQUE_R3];
  return 1;
}

static bool Is_Selected(const XMasqueGroup* g, int selection) {
  if (!g || !g->material) return false;
  const int typ = XMasque_Type_Typ(g->material->type);
  if (typ == 1) return (selection & XMASQUE_SELECT_CLASS1) != 0;
  if (typ == 2)
    return (selection & (g->factors.designable ? XMASQUE_SELECT_DESIGNABLE
                                               : XMASQUE_SELECT_FIXED)) != 0;
  return (selection & XMASQUE_SELECT_OTHER) != 0;
}

// Values built from non-finite coordinates are no result: zeros and 0.
static int Finite_Values(double* block, int n, int ok) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(block[i])) {
      for (int k = 0; k < n; ++k) block[k] = 0.0;
      return 0;
    }
  return ok;
}

int Calc_XMasque_Section_Values(XMasque* mask, int selection, int level, double* block) {
  if (!block) return 0;
  for (int i = 0; i < 10; ++i) block[i] = 0.0;
  if (!mask) return 0;
  if (level < 1) level = 1000;
  Prepare_XMasque(mask, 0);
  int ok = 1;
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (Is_Selected(g, selection) && !Add_XMasque_Group_Section_Values(mask, g, level, block))
      ok = 0;
  }
  const double A = block[SV_AREA];
  if (A != 0.0) {
    block[SV_YC] /= A;
    block[SV_ZC] /= A;
  }
  if (level == 1) return Finite_Values(block, 10, ok);

  const double yc = block[SV_YC], zc = block[SV_ZC];
  const double Iy = block[SV_ZZ] - A * zc * zc;
  const double Iz = block[SV_YY] - A * yc * yc;
  const double Iyz = block[SV_YZ] - A * yc * zc;
  if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iy) + std::fabs(Iz))) {
    block[SV_I1] = Iy;
    block[SV_I2] = Iz;
    return Finite_Values(block, 10, ok);
  }
  const double G = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
  const double Imax = (Iy + Iz + G) / 2.0, Imin = (Iy + Iz - G) / 2.0;
  const double M = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;  // the axis of Imax
  // The principal axis within 45° of y carries on Iy and Iz.
  if (M > PI / 4) {
    block[SV_I1] = Imin;
    block[SV_I2] = Imax;
    block[SV_ANGLE] = M - PI / 2;
  } else if (M < -PI / 4) {
    block[SV_I1] = Imin;
    block[SV_I2] = Imax;
    block[SV_ANGLE] = M + PI / 2;
  } else {
    block[SV_I1] = Imax;
    block[SV_I2] = Imin;
    block[SV_ANGLE] = M;
  }
  return Finite_Values(block, 10, ok);
}

int Calc_XMasque_Mean_Initial_Strain(XMasque* mask, int selection, StrainPlane* out) {
  if (!out) return 0;
  *out = StrainPlane{};
  if (!mask) return 0;
  Prepare_XMasque(mask, 0);
  int ok = 1;
  double area = 0.0, N = 0.0, My = 0.0, Mz = 0.0;
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (!Is_Selected(g, selection) || g->factors.contribution == 0.0) continue;
    double sv[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (!Add_XMasque_Group_Section_Values(mask, g, 2, sv)) {
      ok = 0;
      continue;
    }
    area += sv[SV_AREA];
    // The prestrain e + ky y + kz z integrated from the group's moments.
    StrainPlane polar, c;
    if (!Material_Prestrain_in_Frame(mask, g->material, 1.0, &polar)) continue;
    Strain_Plane_from_Polar(&polar, &c);
    const double e = c.v[SP_EPS0], ky = c.v[SP_KY], kz = c.v[SP_KZ];
    N += e * sv[SV_AREA] + ky * sv[SV_YC] + kz * sv[SV_ZC];
    My += e * sv[SV_ZC] + ky * sv[SV_YZ] + kz * sv[SV_ZZ];
    Mz -= e * sv[SV_YC] + ky * sv[SV_YY] + kz * sv[SV_YZ];
  }
  const double k = area > 0.0 ? 1.0 / area : area;
  const double a = Mz * k, b = My * k;
  out->v[SP_POLAR_EPS0] = N * k;
  out->v[SP_KAPPA] = std::sqrt(a * a + b * b);
  if (a * a + b * b > 0.0) {
    out->v[SP_ANGLE] = std::atan2(b, -a);
    if (out->v[SP_ANGLE] < 0.0) out->v[SP_ANGLE] += 2 * PI;
  }
  return Finite_Values(out->v, 4, ok);
}

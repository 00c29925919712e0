// Small evaluations around a strain plane: its neutral axis, the strain at a
// point, stresses of a material, a curve or one segment, the tension and
// compression resultants of a mask, the bounds of its nodes, and force
// vectors carried into another reference system and back.
#include <cmath>
#include <cstring>

#include "zarnextr/xmasque_analysis.h"

// Used to place the neutral axis a quarter turn from the curvature direction.
static constexpr double PI = 3.141592653589793;

int Get_Strain_Plane_Neutral_Axis(const XMasque* mask, const StrainPlane* plane, double* axis) {
  if (!mask || !plane || !axis) return 0;
  const double a = plane->v[SP_ANGLE], eps0 = plane->v[SP_POLAR_EPS0];
  const double kappa = plane->v[SP_KAPPA];
  // The axis direction is the plane angle plus π/2; angles below -π/2 get an extra full turn.
  // Example: a = -3π/4 gives 7π/4.
  axis[0] = a >= -PI / 2 ? a + PI / 2 : a + 5 * PI / 2;
  axis[1] = axis[2] = 0.0;
  if (eps0 == 0.0 && kappa == 0.0) return 0;  // no strain anywhere: no axis
  double d;
  // When kappa is tiny next to eps0, including kappa 0, the division is avoided and the axis point
  // is put 1e10 along the curvature direction, with the sign taken from kappa·eps0.
  if (std::fabs(kappa) * 1e10 < std::fabs(eps0))
    d = kappa * eps0 <= 0.0 ? 1e10 : -1e10;  // far outside, where the strain would vanish
  else
    d = -eps0 / kappa;
  const double y = d * std::cos(a), z = d * std::sin(a);
  // A non-finite angle or point clears all three outputs and reports 0.
  if (!std::isfinite(axis[0]) || !std::isfinite(y) || !std::isfinite(z)) {
    axis[0] = axis[1] = axis[2] = 0.0;
    return 0;
  }
  axis[1] = y;
  axis[2] = z;
  return 1;
}

// Same strain formula as Calc_XMasque_Point_Stress, but without prestrain or initial plane; a
// non-finite strain is written as 0 with return 0.
int Calc_Plane_Strain_at_Point(const XMasque* /*mask*/, const StrainPlane* plane, double y,
                               double z, double* strain) {
  if (!plane || !strain) return 0;
  const double a = plane->v[SP_ANGLE];
  const double e = plane->v[SP_POLAR_EPS0] + plane->v[SP_KAPPA] * (y * std::cos(a) + z * std::sin(a));
  *strain = std::isfinite(e) ? e : 0.0;
  return std::isfinite(e) ? 1 : 0;
}

int Calc_Material_Stress_at_Strain(const XMasqueMaterial* material, double strain,
                                   double* stress) {
  double sigma = 0.0;
  int ok = 0;
  if (material) {
    XMasqueMaterial copy = *material;  // the material's own curve stays as it is
    // The curve is built on a copy; if building fails, stress is 0 and 0 is returned.
    if (Build_Material_Curve(&copy, nullptr)) {
      Evaluate_XMasque_Curve(&copy.curve, strain, &sigma, nullptr);
      ok = 1;
    }
  }
  if (stress) *stress = sigma;
  return ok;
}

int Calc_Curve_Segment_Stress(const XMasqueCurveSegment* segment, double weight, double strain,
                              double* stress, double* tangent) {
  if (!segment) return 0;
  // A segment with a negative type contributes nothing: zero stress and tangent, still reported as
  // success.
  if (segment->type < 0) {
    if (stress) *stress = 0.0;
    if (tangent) *tangent = 0.0;
    return 1;
  }
  double stress_factor = 1.0, tangent_factor = 1.0;
  // The lookup returns a multiplier for the strain and fills the stress and tangent factors used
  // below.
  const double e = Lookup_Strain_Side_Factors(strain, &stress_factor, &tangent_factor) * strain;
  // eta is the segment's local coordinate; factor appears again in the tangent because eta grows
  // by factor per unit of e.
  const double eta = (e - segment->origin) * segment->factor;
  if (stress)
    *stress = (Calc_Curve_Stress_Ratio(segment->type, eta, segment->parameter) *
                   segment->amplitude +
               segment->base) *
              weight * stress_factor;
  if (tangent)
    *tangent = Calc_Curve_Stress_Ratio_Slope(segment->type, eta, segment->parameter) *
               segment->factor * segment->amplitude * tangent_factor * weight;
  return 1;
}

int Calc_Curve_Stress(const XMasqueCurve* curve, double weight, double strain, double* stress,
                      double* tangent) {
  // The strain is scaled the same way the segment will scale it, so the segment is chosen on the
  // same value it evaluates.
  if (!curve) return 0;
  const double e = Lookup_Strain_Side_Factors(strain, nullptr, nullptr) * strain;
  // The table holds ten segments whatever its count says.
  const int n = curve->count < XMASQUE_CURVE_SEGMENTS ? curve->count : XMASQUE_CURVE_SEGMENTS;
  // The first segment whose end reaches e is used, and it is handed the raw strain; if none
  // reaches it, the call returns 1 and leaves stress and tangent unwritten.
  for (int i = 0; i < n; ++i)
    if (curve->segments[i].end >= e)
      return Calc_Curve_Segment_Stress(&curve->segments[i], weight, strain, stress, tangent);
  return 1;
}

// N with its point of action (y, z); the point is the origin for N = 0.
static void Resultant_with_Point(XMasque* mask, const StrainPlane* plane, double factor,
                                 double* out) {
  // The block is zeroed so the integration starts from empty sums.
  XMasqueTangentBlock block;
  std::memset(&block, 0, sizeof block);
  Integrate_XMasque_Strain_Plane(mask, plane, &block, factor, 1);
  const double N = block.forces[XMASQUE_N];
  out[0] = N;
  // Point of action from the moments. Example: N 10, My 20, Mz -30 gives y 3, z 2.
  out[1] = N != 0.0 ? -block.forces[XMASQUE_MZ] / N : 0.0;
  out[2] = N != 0.0 ? block.forces[XMASQUE_MY] / N : 0.0;
}

int Calc_XMasque_Tension_Compression_Forces(XMasque* mask, const StrainPlane* plane,
                                            double factor, double* out) {
  // out takes six values: N, y, z after preparation with side 1, then the same after side 2; the
  // last call passes 0 once both are done.
  if (!mask || !plane || !out) return 0;
  // The one-sided tables count as up to date, so the integration keeps them.
  Prepare_XMasque_Curves_One_Side(mask, 1);
  Resultant_with_Point(mask, plane, factor, out);
  Prepare_XMasque_Curves_One_Side(mask, 2);
  Resultant_with_Point(mask, plane, factor, out + 3);
  Prepare_XMasque_Curves_One_Side(mask, 0);
  return 1;
}

// out receives y min, y max, z min, z max; a nonzero coordinates flag reads the transformed ty and
// tz. With no nodes out is left unwritten and 1 is still returned.
int Get_XMasque_Node_Bounds(const XMasque* mask, double* out, int coordinates) {
  if (!mask || !out) return 0;
  bool first = true;
  for (int i = 0; i < Count_XMasque_Nodes(mask); ++i) {
    const XMasqueNode* n = Get_XMasque_Node(mask, i);
    if (!n) continue;
    const double y = coordinates ? n->ty : n->y, z = coordinates ? n->tz : n->z;
    if (first) {
      out[0] = out[1] = y;
      out[2] = out[3] = z;
      first = false;
      continue;
    }
    // The first node set both ends, so a value cannot be below the minimum and above the maximum
    // at once, and else-if suffices.
    if (y < out[0])
      out[0] = y;
    else if (y > out[1])
      out[1] = y;
    if (z < out[2])
      out[2] = z;
    else if (z > out[3])
      out[3] = z;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Force vectors in another system

// Forces built from non-finite values are no result: zeros and 0.
static int Finite_Forces(XMasqueForces* f) {
  if (std::isfinite(f->N) && std::isfinite(f->My) && std::isfinite(f->Mz) && std::isfinite(f->R3))
    return 1;
  *f = XMasqueForces{0.0, 0.0, 0.0, 0.0};
  return 0;
}

int Transform_Forces_to_System(const XMasqueForces* source, double y, double z, double angle,
                               XMasqueForces* target, int option) {
  if (!source || !target) return 0;
  double s[3] = {y, z, angle};
  // Bit 1 of option inverts the system before it is used.
  if (option & 1) Invert_XMasque_Reference(s, s, 1);
  const XMasqueForces f = *source;
  // Moving the origin to (y0, z0) shifts the moments by the axial force. Example: N 10 and y0 2
  // raise Mz by 20; the moments are then turned by the angle, while N and R3 pass through.
  const double My1 = f.My - s[1] * f.N, Mz1 = f.Mz + s[0] * f.N;
  *target = f;
  // A zero angle skips the trigonometry and copies the shifted moments exactly.
  if (s[2] != 0.0) {
    const double c = std::cos(s[2]), sn = std::sin(s[2]);
    target->My = My1 * c + Mz1 * sn;
    target->Mz = Mz1 * c - My1 * sn;
  } else {
    target->My = My1;
    target->Mz = Mz1;
  }
  return Finite_Forces(target);
}

// system holds y0, z0 and angle in that order.
int Transform_Forces_to_System_Block(const XMasqueForces* source, const double* system,
                                     XMasqueForces* target, int option) {
  if (!system) return 0;
  return Transform_Forces_to_System(source, system[0], system[1], system[2], target, option);
}

// Undoes Transform_Forces_to_System for the same system: it turns by -angle first and then removes
// the shift, the reverse order.
int Transform_Forces_from_System(const XMasqueForces* source, double y, double z, double angle,
                                 XMasqueForces* target, int option) {
  if (!source || !target) return 0;
  double s[3] = {y, z, angle};
  if (option & 1) Invert_XMasque_Reference(s, s, 1);
  const XMasqueForces f = *source;
  double My1 = f.My, Mz1 = f.Mz;
  if (s[2] != 0.0) {
    const double c = std::cos(s[2]), sn = std::sin(s[2]);
    My1 = f.My * c - f.Mz * sn;
    Mz1 = f.My * sn + f.Mz * c;
  }
  *target = f;
  target->My = My1 + s[1] * f.N;
  target->Mz = Mz1 - s[0] * f.N;
  return Finite_Forces(target);
}

// system holds y0, z0 and angle in that order, as for the forward block variant.
int Transform_Forces_from_System_Block(const XMasqueForces* source, const double* system,
                                       XMasqueForces* target, int option) {
  if (!system) return 0;
  return Transform_Forces_from_System(source, system[0], system[1], system[2], target, option);
}

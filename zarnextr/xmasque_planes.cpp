// Strain planes: conversions between the cartesian and the polar form,
// additions, the shift of a polar plane into another system, the planes a
// group brings along (material prestrain, initial strain) and the strain and
// stress at one point of a group.
#include <cmath>

#include "zarnextr/xmasque_analysis.h"

// Used only to move a negative polar angle into [0, 2π).
static constexpr double TWO_PI = 6.283185307179586;

// Polar form of (eps0, ky, kz) with the angle in (-π, π].
static void To_Polar(double eps0, double ky, double kz, double w, StrainPlane* out) {
  // A plane without curvature gets angle 0 and kappa 0 rather than relying on atan2(0, 0).
  // Example: ky 3, kz 4 gives kappa 5 and angle atan2(4, 3).
  const double k2 = ky * ky + kz * kz;
  out->v[SP_ANGLE] = k2 != 0.0 ? std::atan2(kz, ky) : 0.0;
  out->v[SP_POLAR_EPS0] = eps0;
  out->v[SP_KAPPA] = k2 != 0.0 ? std::sqrt(k2) : 0.0;
  out->v[SP_W] = w;
}

static void Angle_to_Full_Turn(StrainPlane* p) {
  // Turns an angle in (-π, 0) into (π, 2π), so the converted angle lies in [0, 2π).
  if (p->v[SP_ANGLE] < 0.0) p->v[SP_ANGLE] += TWO_PI;
}

int Strain_Plane_to_Polar(const StrainPlane* cartesian, StrainPlane* polar) {
  if (!cartesian || !polar) return 0;
  const StrainPlane c = *cartesian;  // polar may be the same record
  *polar = c;
  // The copy made just above keeps every other field of the record; only the four polar values are
  // rewritten, and w passes through.
  To_Polar(c.v[SP_EPS0], c.v[SP_KY], c.v[SP_KZ], c.v[SP_W], polar);
  Angle_to_Full_Turn(polar);
  return 1;
}

// Example: kappa 2 at angle π/2 gives ky near 0 and kz 2; eps0 is carried over unchanged.
int Strain_Plane_from_Polar(const StrainPlane* polar, StrainPlane* cartesian) {
  if (!polar || !cartesian) return 0;
  const StrainPlane p = *polar;
  *cartesian = p;
  cartesian->v[SP_EPS0] = p.v[SP_POLAR_EPS0];
  cartesian->v[SP_KY] = p.v[SP_KAPPA] * std::cos(p.v[SP_ANGLE]);
  cartesian->v[SP_KZ] = p.v[SP_KAPPA] * std::sin(p.v[SP_ANGLE]);
  return 1;
}

int Negated_Strain_Plane_to_Polar(const StrainPlane* cartesian, double factor,
                                  StrainPlane* polar) {
  if (!cartesian || !polar) return 0;
  const StrainPlane c = *cartesian;
  *polar = c;
  // The plane is scaled by -factor and w is set to 0. Example: factor 1 and eps0 1 with no
  // curvature gives polar eps0 -1, kappa 0, angle 0.
  To_Polar(-factor * c.v[SP_EPS0], -factor * c.v[SP_KY], -factor * c.v[SP_KZ], 0.0, polar);
  Angle_to_Full_Turn(polar);
  return 1;
}

// A null operand counts as a zero plane; both are taken to cartesian form before sum is written,
// so sum may alias a or b.
void Add_Polar_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum) {
  if (!sum) return;
  StrainPlane ca = {}, cb = {};
  if (a) Strain_Plane_from_Polar(a, &ca);
  if (b) Strain_Plane_from_Polar(b, &cb);
  *sum = StrainPlane{};
  To_Polar(ca.v[SP_EPS0] + cb.v[SP_EPS0], ca.v[SP_KY] + cb.v[SP_KY], ca.v[SP_KZ] + cb.v[SP_KZ],
           ca.v[SP_W] + cb.v[SP_W], sum);
}

int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum) {
  if (!sum) return 0;
  Add_Polar_Strain_Planes(a, b, sum);
  return 1;
}

int Add_Cartesian_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* sum) {
  if (!sum) return 0;
  const StrainPlane za = a ? *a : StrainPlane{}, zb = b ? *b : StrainPlane{};
  *sum = StrainPlane{};
  // Component-wise sum of the four values; the copies za and zb allow sum to alias an operand.
  for (int i = 0; i < 4; ++i) sum->v[i] = za.v[i] + zb.v[i];
  return 1;
}

int Shift_Polar_Strain_Plane(const StrainPlane* plane, double y0, double z0, double angle,
                             StrainPlane* out, int option) {
  if (!plane || !out) return 0;
  double system[3] = {y0, z0, angle};
  // Only bit 1 of option inverts the system first; other bits just copy it.
  if (option) Invert_XMasque_Reference(system, system, option);
  const StrainPlane p = *plane;
  *out = p;
  const double a = p.v[SP_ANGLE];
  // eps0 grows by kappa times the origin projected onto the curvature direction. Example: kappa 2,
  // angle 0, y0 3 gives eps0 + 6; the angle then drops by the system angle.
  out->v[SP_POLAR_EPS0] += p.v[SP_KAPPA] * (system[0] * std::cos(a) + system[1] * std::sin(a));
  out->v[SP_ANGLE] = a - system[2];
  return 1;
}

int Shift_Polar_Strain_Plane_by_Block(const StrainPlane* plane, const double* system,
                                      StrainPlane* out, int option) {
  if (!system) return 0;
  return Shift_Polar_Strain_Plane(plane, system[0], system[1], system[2], out, option);
}

// Every component of the plane is checked, not just the first four.
int Is_Finite_Strain_Plane(const StrainPlane* plane) {
  if (!plane) return 0;
  for (double v : plane->v)
    if (!std::isfinite(v)) return 0;
  return 1;
}

// The prestrain plane of a material is taken, like the groups' initial
// planes, in the input coordinates of the mask; the analysis turns the
// reference system into every load direction, so the plane must follow that
// system or its curvature would turn with the load.
int Material_Prestrain_in_Frame(const XMasque* mask, const XMasqueMaterial* material,
                                double scale, StrainPlane* out) {
  if (!out) return 0;
  *out = StrainPlane{};
  if (!material) return 0;
  const StrainPlane& p = material->curve.prestrain;
  // A prestrain with neither eps0 nor curvature reports 0 with out left zeroed.
  if (p.v[SP_POLAR_EPS0] == 0.0 && p.v[SP_KAPPA] == 0.0) return 0;
  StrainPlane scaled = p;
  // Scaling touches eps0 and kappa but not the angle or w.
  scaled.v[SP_POLAR_EPS0] *= scale;
  scaled.v[SP_KAPPA] *= scale;
  // Option 0 means mask->reference is used as it stands, without inversion.
  if (mask)
    Shift_Polar_Strain_Plane_by_Block(&scaled, mask->reference, out, 0);
  else
    *out = scaled;
  return 1;
}

int Group_Initial_Strain_in_Frame(const XMasque* mask, const XMasqueGroup* group,
                                  StrainPlane* out) {
  if (!out) return 0;
  *out = StrainPlane{};
  // The initial plane is used only when the mask's options ask for initial strains; the result is
  // in cartesian form, unlike the polar result of Material_Prestrain_in_Frame.
  if (!mask || !group || !(mask->options.flags & XMASQUE_OPT_INITIAL_STRAINS)) return 0;
  if (!Has_Initial_Strain_Plane(&group->initial)) return 0;
  Transform_Strain_Plane(&group->initial, mask->reference[0], mask->reference[1],
                         mask->reference[2], out);
  return 1;
}

// saved must hold three doubles and receives the previous system; the new angle is the old one
// plus angle, with the origin kept.
void Turn_XMasque_Reference(XMasque* mask, double angle, double* saved) {
  for (int i = 0; i < 3; ++i) saved[i] = mask->reference[i];
  Set_XMasque_Reference(mask, saved[0], saved[1], saved[2] + angle, 0);
}

int Calc_XMasque_Point_Stress(const XMasque* /*mask*/, const XMasqueGroup* group,
                              const StrainPlane* plane, double y, double z, double* strain,
                              double* stress) {
  // With no output requested there is nothing to compute, and that counts as success.
  if (!strain && !stress) return 1;
  const StrainPlane p = plane ? *plane : StrainPlane{};
  const double a = p.v[SP_ANGLE];
  // Strain of the polar plane at (y, z); a null plane acts as zero strain.
  double e = p.v[SP_POLAR_EPS0] + p.v[SP_KAPPA] * (y * std::cos(a) + z * std::sin(a));
  const XMasqueMaterial* m = group ? group->material : nullptr;
  if (m) {
    const StrainPlane& pre = m->curve.prestrain;
    if (pre.v[SP_POLAR_EPS0] != 0.0 || pre.v[SP_KAPPA] != 0.0) {
      const double am = pre.v[SP_ANGLE];
      // The prestrain is evaluated with its own angle in the input coordinates, scaled by
      // MaterialPrestrainScale, not shifted into the reference system.
      e += MaterialPrestrainScale *
           (pre.v[SP_POLAR_EPS0] + pre.v[SP_KAPPA] * (y * std::cos(am) + z * std::sin(am)));
    }
  }
  if (group) {
    const StrainPlane& g = group->initial;  // as stored: neither flag is consulted
    // The initial plane is read in cartesian form and weighted by the plane's w before being taken
    // away from the strain.
    e -= p.v[SP_W] * (g.v[SP_EPS0] + g.v[SP_KY] * y + g.v[SP_KZ] * z);
  }
  double sigma = 0.0;
  // Without a material the stress stays 0.
  if (m) Evaluate_XMasque_Curve(&m->curve, e, &sigma, nullptr);
  // A non-finite strain or stress sets both outputs to zero and returns 0.
  const bool finite = std::isfinite(e) && std::isfinite(sigma);
  if (strain) *strain = finite ? e : 0.0;
  if (stress) *stress = finite ? sigma : 0.0;
  return finite ? 1 : 0;
}

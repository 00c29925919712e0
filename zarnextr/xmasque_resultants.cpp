// Stress resultants of a mask for a strain plane and their tangent with
// respect to the plane's cartesian components: the core evaluation that every
// solver of the engine drives.  The reference system is turned so that each
// group sees a strain that grows along y only; the results are turned back.
#include <cmath>

#include "zarnextr/xmasque_analysis.h"

// Results of a system turned by angle, expressed in the system it was turned
// from: (My, Mz) and the ky, kz rows and columns of J turn alike.
static void Turn_Block_Back(XMasqueTangentBlock* b, double angle, bool tangent) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double My = b->forces[XMASQUE_MY], Mz = b->forces[XMASQUE_MZ];
  b->forces[XMASQUE_MY] = c * My - s * Mz;
  b->forces[XMASQUE_MZ] = s * My + c * Mz;
  if (!tangent) return;
  const double T[4][4] = {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}, {0, 0, 0, 1}};
  XMasqueTangentBlock t = *b;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l)
          if (T[i][k] != 0.0 && T[j][l] != 0.0) sum += T[i][k] * Tangent_Entry(t, k, l) * T[j][l];
      Tangent_Entry(*b, i, j) = sum;
    }
}

static bool Is_Finite_Block(const XMasqueTangentBlock& b) {
  for (double v : b.forces)
    if (!std::isfinite(v)) return false;
  for (double v : b.tangent)
    if (!std::isfinite(v)) return false;
  return true;
}

int Integrate_XMasque_Group(XMasque* mask, XMasqueMaterial* material, const StrainPlane* plane,
                            XMasqueGroup* group, double factor, XMasqueTangentBlock* accumulator,
                            int flags) {
  if (factor == 0.0) return 1;
  if (!mask || !material || !group || !accumulator) return 0;
  const StrainPlane given = plane ? *plane : StrainPlane{};
  const bool tangent = (flags & XMASQUE_WITH_TANGENT) != 0;

  StrainPlane initial;  // the group's initial plane in the current system
  const bool c4 = Group_Initial_Strain_in_Frame(mask, group, &initial) != 0;

  // The plane the material sees: the given one (its angle is already the
  // system's), its own prestrain and the initial strain -w M.
  StrainPlane composed = {{0.0, given.v[SP_POLAR_EPS0], given.v[SP_KAPPA], 0.0}, 0, 0};
  bool composition = false;
  StrainPlane extra;
  if (Material_Prestrain_in_Frame(mask, material, MaterialPrestrainScale, &extra)) {
    Add_Polar_Strain_Planes(&composed, &extra, &composed);
    composition = true;
  }
  if (c4 && given.v[SP_W] != 0.0) {
    Negated_Strain_Plane_to_Polar(&initial, given.v[SP_W], &extra);
    Add_Polar_Strain_Planes(&composed, &extra, &composed);
    composition = true;
  }

  const double phi = composed.v[SP_ANGLE];
  double saved[3];
  const bool turned = composition && composed.v[SP_KAPPA] != 0.0 && std::fabs(phi) > 1e-10;
  if (turned) {
    Turn_XMasque_Reference(mask, phi, saved);
    Prepare_XMasque(mask, 0);
    if (c4) Transform_Strain_Plane(&initial, 0.0, 0.0, phi, &initial);
  }
  XMasqueCurve& curve = material->curve;
  curve.plane = StrainPlane{{0.0, composed.v[SP_POLAR_EPS0], composed.v[SP_KAPPA], 0.0}, 0, 0};

  XMasqueTangentBlock local = {};
  XMasqueTangentBlock* target = (c4 || turned) ? &local : accumulator;
  const int ok = Integrate_XMasque_Group_Rule(group, &curve, nullptr, factor, target, flags);

  if (c4) {  // R3 = ∫σ M dA, and dσ/dw = -E M
    const double p0 = initial.v[SP_EPS0], p1 = initial.v[SP_KY], p2 = initial.v[SP_KZ];
    XMasqueTangentBlock& b = local;
    b.forces[XMASQUE_R3] =
        p0 * b.forces[XMASQUE_N] + p2 * b.forces[XMASQUE_MY] - p1 * b.forces[XMASQUE_MZ];
    if (tangent) {
      for (int j = 0; j < 3; ++j)
        Tangent_Entry(b, 3, j) = p0 * Tangent_Entry(b, 0, j) + p2 * Tangent_Entry(b, 1, j) -
                                 p1 * Tangent_Entry(b, 2, j);
      Tangent_Entry(b, 0, 3) = -Tangent_Entry(b, 3, 0);
      Tangent_Entry(b, 1, 3) = -Tangent_Entry(b, 3, 2);
      Tangent_Entry(b, 2, 3) = Tangent_Entry(b, 3, 1);
      Tangent_Entry(b, 3, 3) = p0 * Tangent_Entry(b, 0, 3) + p2 * Tangent_Entry(b, 1, 3) -
                               p1 * Tangent_Entry(b, 2, 3);
    }
  }
  if (turned) {
    Turn_Block_Back(&local, phi, tangent);
    Copy_XMasque_Reference(mask, saved, 0);
    Prepare_XMasque(mask, 0);
  }
  if (target == &local) Add_XMasque_Result_Blocks(accumulator, &local, accumulator);
  return ok;
}

// Multiplies resultant i by its weight and J(i, j) by the weights of i and
// of the resultant that strain component j is conjugate to.  A pivot whose
// weight is 0 becomes 1e-6, so that a switched-off component leaves the
// Jacobian regular.
static void Apply_Weights(XMasqueTangentBlock* b, const double* w, bool tangent) {
  static const int conjugate[4] = {XMASQUE_N, XMASQUE_MZ, XMASQUE_MY, XMASQUE_R3};
  for (int i = 0; i < 4; ++i) b->forces[i] *= w[i];
  if (!tangent) return;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Tangent_Entry(*b, i, j) *= w[i] * w[conjugate[j]];
  for (int j = 0; j < 4; ++j) {
    const int i = conjugate[j];
    if (w[i] == 0.0) Tangent_Entry(*b, i, j) = 1e-6;
  }
}

int Integrate_XMasque_Strain_Plane(XMasque* mask, const StrainPlane* plane,
                                   XMasqueTangentBlock* accumulator, double factor, int flags) {
  if (!mask || !Is_Finite_Strain_Plane(plane) || !accumulator) return 0;
  const double a = plane->v[SP_ANGLE];
  const bool tangent = (flags & XMASQUE_WITH_TANGENT) != 0;
  double saved[3];
  if (a != 0.0) Turn_XMasque_Reference(mask, a, saved);
  Prepare_XMasque(mask, 0);

  XMasqueTangentBlock local = {};
  int ok = 1;
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    XMasqueGroup* g = Get_XMasque_Group(mask, i);
    XMasqueMaterial* m = g ? g->material : nullptr;
    if (!m) {
      ok = 0;
      continue;
    }
    const double h =
        (XMasque_Type_Typ(m->type) == 2 && g->factors.designable) ? factor : 1.0;
    const double f = h * g->factors.contribution;
    if (!Integrate_XMasque_Group(mask, m, plane, g, f, &local, flags)) {
      ok = 0;
      continue;
    }
    XMasqueMaterial* r = m->reference;
    if (r && r != m && m->reference_value != 0.0) {
      XMasqueTangentBlock second = {};
      if (!Integrate_XMasque_Group(mask, r, plane, g, m->reference_value * f, &second, flags))
        ok = 0;
      else
        Add_XMasque_Result_Blocks(&local, &second, &local);
    }
  }
  if (a != 0.0) {
    Turn_Block_Back(&local, a, tangent);
    Copy_XMasque_Reference(mask, saved, 0);
  }
  double weights[4];
  if (Get_Material_Factor_Set(weights)) Apply_Weights(&local, weights, tangent);
  if (!Is_Finite_Block(local)) return 0;  // a degenerate law or plane: nothing is added
  Add_XMasque_Result_Blocks(accumulator, &local, accumulator);
  return ok;
}

int Calc_XMasque_Resultants(XMasque* mask, const StrainPlane* plane, double factor,
                            XMasqueForces* out) {
  if (!out) return 0;
  XMasqueTangentBlock b = {};
  const int ok = (mask && plane) ? Integrate_XMasque_Strain_Plane(mask, plane, &b, factor, 1) : 0;
  *out = XMasqueForces{b.forces[0], b.forces[1], b.forces[2], b.forces[3]};
  return ok;
}

int Calc_XMasque_Resultants_Tangent(XMasque* mask, const StrainPlane* plane, double factor,
                                    XMasqueTangentBlock* out) {
  if (!out) return 0;
  *out = XMasqueTangentBlock{};
  if (!mask || !plane) return 0;
  return Integrate_XMasque_Strain_Plane(mask, plane, out, factor, 255);
}

int Calc_XMasque_Domain_Resultants(XMasque* mask, const double* state, double factor,
                                   XMasqueForces* out) {
  if (!mask || !state) return 0;
  StrainPlane plane;
  if (!Calc_XMasque_Domain_Strain_Plane(mask, state, &plane)) return 0;
  if (!out) return 0;
  return Calc_XMasque_Resultants(mask, &plane, factor, out);
}

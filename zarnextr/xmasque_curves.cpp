// Material curve tables and strain limits: the curve stage turns each
// material's law block into a table of at most ten segments over the strain
// axis, from which alone the engine takes stresses; the strain-limit stage
// gives the ranges in which the solvers place ultimate strain planes.
#include <cassert>
#include <cmath>
#include <cstring>

#include "zarnextr/xmasque.h"

namespace {

// The segments under construction, in ascending order of their ends.
struct CurveBuilder {
  XMasqueCurveSegment segments[XMASQUE_CURVE_SEGMENTS];
  int count;
  XMasqueCurveSegment sink;  // takes a segment beyond the tenth (never by construction)
};

}  // namespace

static XMasqueCurveSegment Fresh_Segment() {
  XMasqueCurveSegment s;
  std::memset(&s, 0, sizeof s);
  s.factor = 1.0;
  s.type = CURVE_NONE;
  return s;
}

static double Segment_Tangent(const XMasqueCurveSegment& s, double strain) {
  if (s.type <= CURVE_CONSTANT) return 0.0;
  const double eta = s.factor * (strain - s.origin);
  return s.amplitude * s.factor * Calc_Curve_Stress_Ratio_Slope(s.type, eta, s.parameter);
}

// Appends a segment that ends at end.  Each segment's tangent jump is the
// next segment's tangent minus its own, both at its end.
static XMasqueCurveSegment* Add_Segment(CurveBuilder& b, int type, double end, double origin,
                                        double base, double amplitude = 0.0, double factor = 1.0,
                                        double parameter = 0.0) {
  assert(b.count < XMASQUE_CURVE_SEGMENTS);
  if (b.count >= XMASQUE_CURVE_SEGMENTS) return &b.sink;
  XMasqueCurveSegment& s = b.segments[b.count];
  s = Fresh_Segment();
  s.type = type;
  s.end = end;
  s.origin = origin;
  s.base = base;
  s.amplitude = amplitude;
  s.factor = factor;
  s.parameter = parameter;
  s.tangent_jump = -Segment_Tangent(s, end);
  if (b.count > 0) {
    XMasqueCurveSegment& previous = b.segments[b.count - 1];
    previous.tangent_jump += Segment_Tangent(s, previous.end);
  }
  ++b.count;
  return &s;
}

// A constant stress, or none when it is 0.
static void Add_Constant(CurveBuilder& b, double end, double origin, double stress) {
  Add_Segment(b, stress != 0.0 ? CURVE_CONSTANT : CURVE_NONE, end, origin, stress);
}

// A constant stress, or a line of the given slope through it when the slope
// is not 0.
static void Add_Plateau(CurveBuilder& b, double end, double origin, double stress, double slope) {
  if (slope != 0.0)
    Add_Segment(b, CURVE_LINEAR, end, origin, stress, slope);
  else
    Add_Constant(b, end, origin, stress);
}

// The shape of a rising branch by the construction variant and the exponent.
static int Rising_Shape(int fkt, double n) {
  if (fkt == 1 || fkt == 3) return CURVE_SARGIN;
  if (fkt == 2 || fkt == 4) return CURVE_RATIONAL;
  if (n == 2.0) return CURVE_PARABOLA;
  if (n == 1.0) return CURVE_LINEAR;
  return CURVE_POWER;
}

// Residual stiffness beyond the limit strains, or 0 when there is none.
struct Residual {
  bool on;
  double slope;
};

static void Build_Rigid_Plastic(CurveBuilder& b, const XMasqueMaterialLaw& law) {
  XMasqueCurveSegment* s = Add_Segment(b, law.betaD > 0.0 ? CURVE_CONSTANT : CURVE_NONE, 0.0, 0.0,
                                        -law.betaD);
  s->stress_jump = law.betaD + law.betaZ;
  Add_Segment(b, law.betaZ > 0.0 ? CURVE_CONSTANT : CURVE_NONE, XMASQUE_FLOAT_MAX, 0.0,
              law.betaZ);
}

static void Build_Standard(CurveBuilder& b, const XMasqueMaterialLaw& law, int cls, int fkt,
                           Residual residual) {
  const double bD = law.betaD, bZ = law.betaZ, eD = law.epsD, eZ = law.epsZ;
  const double n = law.exponent, s = law.steigung;
  const double lo = -std::fabs(law.epsu);
  const double hi = cls == 2 ? std::fabs(law.epsu) : XMASQUE_FLOAT_MAX;

  // Beyond the lower limit: the stress the post-peak line reaches at lo.
  const double lo_stress = fkt == 4 ? 0.0 : (lo - eD) * s - bD;
  if (residual.on)
    Add_Segment(b, CURVE_LINEAR, lo, lo, lo_stress, residual.slope);
  else
    Add_Constant(b, lo, lo, lo_stress);

  if (lo < eD) {  // post-peak branch
    if ((fkt == 3 || fkt == 4) && n == 0.0)
      Add_Segment(b, CURVE_NONE, eD, eD, -bD);
    else if (fkt == 4)
      Add_Segment(b, CURVE_LINEAR, eD, eD, -bD, bD / (lo - eD));  // falls to 0 at lo
    else if (fkt == 3)
      Add_Segment(b, CURVE_SARGIN, eD, 0.0, 0.0, -bD, 1.0 / eD, n);
    else
      Add_Plateau(b, eD, eD, -bD, s);
  }

  const XMasqueCurveSegment* compression = nullptr;  // the rising compression branch
  if (eD < 0.0) {
    compression = n != 0.0 ? Add_Segment(b, Rising_Shape(fkt, n), 0.0, 0.0, 0.0, -bD, 1.0 / eD, n)
                           : Add_Segment(b, CURVE_NONE, 0.0, 0.0, 0.0);
  }

  double e1 = eZ;                    // where the tension construction has arrived
  double f1 = cls == 2 ? bZ : 0.0;   // the tensile strength from there on
  if (eZ <= 0.0) {                   // no rising tension branch
    if (cls == 2) {
      if (hi > eZ) Add_Plateau(b, hi, eZ, bZ, s);
    } else {
      Add_Plateau(b, hi, eZ, 0.0, s);
    }
  } else {
    if (cls == 2) {
      if (n != 0.0)
        Add_Segment(b, Rising_Shape(fkt, n), eZ, 0.0, 0.0, bZ, 1.0 / eZ, n);
      else
        Add_Segment(b, CURVE_NONE, eZ, 0.0, 0.0);
    } else if (bZ != 0.0) {
      f1 = bZ;
      if (fkt == 9) {
        Add_Segment(b, CURVE_LINEAR, eZ, 0.0, 0.0, bZ, 1.0 / eZ);
      } else if (fkt == 7 && compression) {
        // The same initial slope as the compression branch.
        double k = Segment_Tangent(*compression, 0.0) / (bZ / eZ);
        if (k < 0.0) k = 0.0;
        Add_Segment(b, CURVE_POWER, eZ, 0.0, 0.0, bZ, 1.0 / eZ, k);
      } else {
        XMasqueCurveSegment* rising = Add_Segment(b, CURVE_LINEAR, eZ, 0.0, 0.0, bZ, 1.0 / eZ);
        if (fkt == 8) {
          const double k = law.hardening_ratio, r = law.hardening_strain_ratio;
          if (r <= 0.0) {
            rising->stress_jump = (k - 1.0) * bZ;
          } else {
            Add_Segment(b, CURVE_LINEAR, (1.0 + r) * eZ, eZ, bZ, (k - 1.0) * bZ, 1.0 / (r * eZ));
            e1 = (1.0 + r) * eZ;
          }
          f1 = k * bZ;
        } else {
          rising->stress_jump = -bZ;  // tension cut-off
          f1 = 0.0;
        }
      }
    }
    if (hi > e1) Add_Plateau(b, hi, e1, f1, s);
  }

  if (hi < XMASQUE_FLOAT_MAX) {  // beyond the upper limit
    const double hi_stress = f1 + (hi - e1) * s;
    if (residual.on)
      Add_Segment(b, CURVE_LINEAR, XMASQUE_FLOAT_MAX, hi, hi_stress, residual.slope);
    else
      Add_Constant(b, XMASQUE_FLOAT_MAX, hi, hi_stress);
  }
}

// The rounded elastic-plastic law, symmetric in tension and compression:
// steigung is the elastic modulus, betaZ the yield and betaD the peak
// strength, epsD the strain at the peak, epsZ the end of the peak plateau.
static void Build_Rounded(CurveBuilder& b, const XMasqueMaterialLaw& law, int fkt,
                          Residual residual) {
  const double s = law.steigung, bZ = law.betaZ, bD = law.betaD;
  const double eD = law.epsD, eZ = law.epsZ, eu = law.epsu, n = law.exponent;
  double f_y = bZ;
  const double eps_y = s > 0.0 ? bZ / s : 0.0;
  double e2, f2, c;
  if (bD <= bZ) {
    e2 = eps_y;
    f2 = bZ;
    c = 2.01;
  } else {
    f2 = bD;
    if (eD <= eps_y) {
      e2 = eps_y;
      c = 2.01;
    } else {
      e2 = eD;
      c = std::fmax(2.01, (eD - eps_y) * s / (bD - bZ));
    }
  }
  double modulus_t = s, modulus_c = s;
  if (n < 0.0) {  // a negative exponent lowers the strengths
    if (f2 + n <= 0.0) {
      modulus_t = modulus_c = f_y = f2 = 0.0;
    } else {
      f_y = std::fmax(bZ + n, 0.0);
      f2 += n;
      modulus_c = eps_y > 0.0 ? f_y / eps_y : 0.0;
    }
  }
  const bool ramp = fkt == 6;  // falls to 0 at eu instead of keeping the peak
  const double amplitude = (f2 - f_y) * (c - 1.0) / (c - 2.0);
  const double factor = std::sqrt(c * (c - 2.0)) / ((e2 - eps_y) * (c - 1.0));

  const double outer = ramp ? 0.0 : f2;
  if (residual.on)
    Add_Segment(b, CURVE_LINEAR, -eu, -eu, -outer, residual.slope);
  else
    Add_Segment(b, ramp ? CURVE_NONE : CURVE_CONSTANT, -eu, -eu, -outer);
  if (eZ < eu) {
    if (ramp)
      Add_Segment(b, CURVE_LINEAR, -eZ, -eu, 0.0, -f2 / (eu - eZ));
    else
      Add_Segment(b, CURVE_CONSTANT, -eZ, -eu, -f2);
  }
  if (e2 < eZ) Add_Segment(b, CURVE_CONSTANT, -e2, -e2, -f2);
  if (eps_y < e2) Add_Segment(b, CURVE_CIRCULAR, -eps_y, -e2, -f2, amplitude, factor, c);
  Add_Segment(b, CURVE_LINEAR, 0.0, 0.0, 0.0, modulus_c);
  Add_Segment(b, CURVE_LINEAR, eps_y, 0.0, 0.0, modulus_t);
  if (eps_y < e2) Add_Segment(b, CURVE_CIRCULAR, e2, e2, f2, -amplitude, -factor, c);
  if (e2 < eZ) Add_Segment(b, CURVE_CONSTANT, eZ, e2, f2);
  if (eZ < eu) {
    if (ramp)
      Add_Segment(b, CURVE_LINEAR, eu, eZ, f2, -f2 / (eu - eZ));
    else
      Add_Segment(b, CURVE_CONSTANT, eu, eZ, f2);
  }
  if (residual.on)
    Add_Segment(b, CURVE_LINEAR, XMASQUE_FLOAT_MAX, eu, outer, residual.slope);
  else
    Add_Segment(b, ramp ? CURVE_NONE : CURVE_CONSTANT, XMASQUE_FLOAT_MAX, eu, outer);
}

// Joins neighbours that continue each other: equal constants, or lines of
// equal slope, without a jump between them.  The later segment survives.
static int Merge_Segments(XMasqueCurveSegment* segments, int count, double S, double tol) {
  int out = 0;
  for (int i = 0; i < count; ++i) {
    const XMasqueCurveSegment& s = segments[i];
    if (out > 0) {
      const XMasqueCurveSegment& last = segments[out - 1];
      const bool smooth = std::fabs(last.stress_jump) + std::fabs(last.tangent_jump) * S < tol;
      const bool same_line =
          s.type == CURVE_CONSTANT ||
          (s.type == CURVE_LINEAR &&
           std::fabs(s.amplitude * s.factor - last.amplitude * last.factor) * S < tol);
      if (s.type == last.type && smooth && same_line) {
        segments[out - 1] = s;
        continue;
      }
    }
    segments[out++] = s;
  }
  return out;
}

static bool Is_Finite_Segment(const XMasqueCurveSegment& s) {
  return std::isfinite(s.origin) && std::isfinite(s.end) && std::isfinite(s.stress_jump) &&
         std::isfinite(s.tangent_jump) && std::isfinite(s.base) && std::isfinite(s.amplitude) &&
         std::isfinite(s.factor) && std::isfinite(s.parameter);
}

int Build_Material_Curve(XMasqueMaterial* material, const XMasqueOptions* options) {
  if (!material) return 0;
  XMasqueOptions opt = {0, 0, 0.0};
  if (options) opt = *options;
  const XMasqueMaterialLaw& law = material->law;
  XMasqueCurve& curve = material->curve;

  if (opt.flags & XMASQUE_OPT_NO_PRESTRAIN) {
    std::memset(&curve.prestrain, 0, sizeof curve.prestrain);
  } else {
    curve.prestrain.v[SP_ANGLE] = law.prestrain_angle;
    curve.prestrain.v[SP_POLAR_EPS0] = law.epsV;
    curve.prestrain.v[SP_KAPPA] = law.prestrain_curvature;
  }

  const int cls = Get_XMasque_Material_Class(material);
  const int fkt = XMasque_Type_Fkt(material->type);
  const double strains = std::fabs(law.epsD) + std::fabs(law.epsZ);
  const double strengths = std::fabs(law.betaD) + std::fabs(law.betaZ);
  Residual residual = {false, 0.0};
  if ((opt.flags & XMASQUE_OPT_RESIDUAL) && opt.value > 0.0 &&
      !(cls == 1 && (opt.flags & XMASQUE_OPT_NO_RESIDUAL_CLASS1)) &&
      !(cls == 2 && (opt.flags & XMASQUE_OPT_NO_RESIDUAL_CLASS2)) && strains > 0.0)
    residual = {true, opt.value * strengths / strains};

  CurveBuilder b;
  b.count = 0;
  if (law.exponent >= 10000.0) {
    Build_Rigid_Plastic(b, law);
  } else {
    if (fkt == 5 || fkt == 6)
      Build_Rounded(b, law, fkt, residual);
    else
      Build_Standard(b, law, cls, fkt, residual);
    b.count = Merge_Segments(b.segments, b.count, strains, strengths * 1e-10);
  }

  curve.count = b.count;
  bool finite = std::isfinite(curve.prestrain.v[0]) && std::isfinite(curve.prestrain.v[1]) &&
                std::isfinite(curve.prestrain.v[2]);
  for (int i = 0; i < XMASQUE_CURVE_SEGMENTS; ++i) {
    curve.segments[i] = i < b.count ? b.segments[i] : Fresh_Segment();
    if (i < b.count && !Is_Finite_Segment(curve.segments[i])) finite = false;
  }
  // A degenerate law gives infinite or undefined factors; the table is kept
  // for inspection, but the build fails so that no preparation succeeds on it.
  return finite ? 1 : 0;
}

static bool Has_Prestrain(const XMasqueMaterial* m) {
  return m->curve.prestrain.v[SP_POLAR_EPS0] != 0.0 || m->curve.prestrain.v[SP_KAPPA] != 0.0;
}

int Prepare_XMasque_Curves(XMasque* mask) {
  if (!mask) return 0;
  int ok = 1;
  mask->flags &= ~XMASQUE_HAS_PRESTRAIN;
  for (int i = 0; i < Count_XMasque_Materials(mask); ++i) {
    XMasqueMaterial* m = Get_XMasque_Material(mask, i);
    if (!m || m->header.kind != &XMasque_Material_Kind) {
      ok = 0;
      continue;
    }
    if (!Build_Material_Curve(m, &mask->options)) ok = 0;
    if (Has_Prestrain(m)) mask->flags |= XMASQUE_HAS_PRESTRAIN;
  }
  // A failed table stays marked out of date: every later preparation fails too.
  if (ok) mask->flags |= XMASQUE_CURVES_READY;
  return ok;
}

int Prepare_XMasque_Curves_One_Side(XMasque* mask, int side) {
  if (!mask) return 0;
  const int ok = Prepare_XMasque_Curves(mask);
  for (int i = 0; i < Count_XMasque_Materials(mask); ++i) {
    XMasqueMaterial* m = Get_XMasque_Material(mask, i);
    if (!m) continue;
    XMasqueCurve& c = m->curve;
    if (side == 1) {  // no compression stresses
      for (int k = 0; k < c.count && c.segments[k].end <= 0.0; ++k) c.segments[k] = Fresh_Segment();
    } else if (side == 2) {  // no tension stresses
      for (int k = c.count - 1; k >= 0 && c.segments[k].end > 0.0; --k) {
        if (k == 0 || c.segments[k - 1].end < 0.0)
          c.segments[k].end = 0.0;  // reaches from compression into tension: keep its compression
        else
          c.segments[k] = Fresh_Segment();
      }
    }
  }
  if (ok) mask->flags |= XMASQUE_CURVES_READY;
  return ok;
}

// ---------------------------------------------------------------------------
// Strain limits

int Calc_XMasque_Strain_Limits(XMasque* mask) {
  if (!mask) return 0;
  XMasqueStrainLimits& L = mask->limits;
  std::memset(&L, 0, sizeof L);
  L.compression_low = L.symmetric_low = XMASQUE_FLOAT_MAX;
  L.compression_high = L.symmetric_high = -XMASQUE_FLOAT_MAX;
  bool compression = false, symmetric = false;
  for (int i = 0; i < Count_XMasque_Materials(mask); ++i) {
    const XMasqueMaterial* m = Get_XMasque_Material(mask, i);
    if (!m) continue;
    const double limit = std::fabs(m->law.epsu);
    if (Get_XMasque_Material_Class(m) == 1) {
      L.compression_low = std::fmin(L.compression_low, -limit);
      L.compression_high = std::fmax(L.compression_high, m->law.epsD);
      compression = true;
    } else {
      L.symmetric_low = std::fmin(L.symmetric_low, -limit);
      L.symmetric_high = std::fmax(L.symmetric_high, limit);
      symmetric = true;
    }
  }
  if (compression && !symmetric) {
    L.symmetric_low = L.compression_low;
    L.symmetric_high = L.compression_high;
  } else if (symmetric && !compression) {
    L.compression_low = L.symmetric_low;
    L.compression_high = L.symmetric_high;
  } else if (!compression && !symmetric) {
    L.compression_low = L.compression_high = L.symmetric_low = L.symmetric_high = 0.0;
  }
  mask->flags |= XMASQUE_LIMITS_READY;
  return 1;
}

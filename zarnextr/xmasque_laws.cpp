// Stress-strain laws: the normalised curve shapes with their slopes, and the
// evaluation of a material's curve table at a strain.
#include <cmath>

#include "zarnextr/xmasque.h"

// Shapes 1 and 2 hold for every eta; the others are capped at eta = 1.
static bool Is_Capped(int type) { return type >= CURVE_POWER || type < CURVE_NONE; }

// Returns the normalised stress ratio at the relative strain eta. NONE and CONSTANT give 0 because
// the constant stress is carried by the segment's base. For capped types, any eta of 1 or more
// gives the peak 1. For example, the parabola at eta 0.5 gives 0.5 * 1.5 = 0.75, and the circular
// shape at eta 0.6 gives 1 - 0.8 = 0.2.
double Calc_Curve_Stress_Ratio(int type, double eta, double k) {
  if (type == CURVE_NONE || type == CURVE_CONSTANT) return 0.0;
  if (Is_Capped(type) && eta >= 1.0) return 1.0;
  switch (type) {
    case CURVE_LINEAR:
      return eta;
    case CURVE_PARABOLA:
      return eta * (2.0 - eta);
    case CURVE_SARGIN:
      return eta * (k - eta) / (1.0 + (k - 2.0) * eta);
    case CURVE_RATIONAL:
      return 3.0 * eta / (eta * eta * eta + 2.0);
    case CURVE_CIRCULAR:
      return 1.0 - std::sqrt(1.0 - eta * eta);
    default:  // power parabola, and every type not listed
      // With k = 2 this is 1 - (1 - eta)², which equals the parabola eta(2 - eta).
      return 1.0 - std::pow(1.0 - eta, k);
  }
}

// Returns the derivative of Calc_Curve_Stress_Ratio with respect to eta, branch for branch. Capped
// types return 0 past the peak, matching the flat ratio of 1 there.
double Calc_Curve_Stress_Ratio_Slope(int type, double eta, double k) {
  if (type == CURVE_NONE || type == CURVE_CONSTANT) return 0.0;
  if (Is_Capped(type) && eta >= 1.0) return 0.0;
  switch (type) {
    case CURVE_LINEAR:
      return 1.0;
    case CURVE_PARABOLA:
      return 2.0 * (1.0 - eta);
    case CURVE_SARGIN: {
      const double d = 1.0 + (k - 2.0) * eta;
      // This is the quotient rule applied to eta(k - eta) / d. At eta = 0 it gives k.
      return (k - 2.0 * eta - (k - 2.0) * eta * eta) / (d * d);
    }
    case CURVE_RATIONAL: {
      const double e3 = eta * eta * eta;
      return 6.0 * (1.0 - e3) / ((e3 + 2.0) * (e3 + 2.0));
    }
    case CURVE_CIRCULAR:
      // This grows without bound as eta nears 1.
      return eta / std::sqrt(1.0 - eta * eta);
    default:
      return k * std::pow(1.0 - eta, k - 1.0);
  }
}

// Finds the first segment whose end reaches the side-scaled strain, and evaluates it. For a curved
// segment, sigma is (base + amplitude * ratio(eta)) * stress_factor, with eta = factor * (e -
// origin). The slope is amplitude * factor * ratio'(eta) * tangent_factor. Example with a
// parabola, base 0, amplitude 10, factor 0.5, origin 0 and e = 1: eta is 0.5, sigma is 7.5 *
// stress_factor and the slope is 5 * tangent_factor.
void Evaluate_XMasque_Curve(const XMasqueCurve* curve, double strain, double* stress,
                            double* tangent) {
  double sigma = 0.0, slope = 0.0;
  if (curve) {
    double stress_factor = 1.0, tangent_factor = 1.0;
    // The side is decided on the unscaled strain.
    const double e = Lookup_Strain_Side_Factors(strain, &stress_factor, &tangent_factor) * strain;
    int n = curve->count;
    // The count is clamped so the lookup never reads past the segment array.
    if (n > XMASQUE_CURVE_SEGMENTS) n = XMASQUE_CURVE_SEGMENTS;
    const XMasqueCurveSegment* s = nullptr;
    for (int i = 0; i < n && !s; ++i)
      if (curve->segments[i].end >= e) s = &curve->segments[i];
    // A null curve, a strain beyond the last end, or a negative segment type all leave stress and
    // slope at 0.
    if (s && s->type >= 0) {
      if (s->type == CURVE_CONSTANT) {
        sigma = s->base * stress_factor;
      } else {
        const double eta = s->factor * (e - s->origin);
        sigma = (s->base + s->amplitude * Calc_Curve_Stress_Ratio(s->type, eta, s->parameter)) *
                stress_factor;
        slope = s->amplitude * s->factor *
                Calc_Curve_Stress_Ratio_Slope(s->type, eta, s->parameter) * tangent_factor;
      }
    }
  }
  // Only the outputs that are not null are written.
  if (stress) *stress = sigma;
  if (tangent) *tangent = slope;
}

// Value callbacks of numeric fields (range clamps after an edit).
#include "stahl_ec3/ec3param_clamp.h"

#include <cmath>

#include "stahl_ec3/ec3param_bounds.h"

double* Clamp_Not_Negative(double* value) {
  // Writing the test as not at-least-zero lets NaN fail it too, since every comparison with NaN is
  // false, so both -3 and NaN become 0.
  if (value && !(*value >= 0.0)) *value = 0.0;
  return value;
}

double* Clamp_Zero_to_One(double* value) {
  if (!value) return value;
  // NaN is caught here first; the test below is false for NaN, so that order keeps it from passing
  // through.
  if (!(*value >= 0.0)) *value = 0.0;
  if (*value > 1.0) *value = 1.0;
  return value;
}

double* Clamp_At_Least_One(double* value) {
  if (value && !(*value >= 1.0)) *value = 1.0;
  return value;
}

double* Make_Not_Negative(double* value) {
  if (!value) return value;
  // NaN is tested first because negating it would leave NaN.
  if (std::isnan(*value)) *value = 0.0;
  else if (*value < 0.0) *value = -*value;
  return value;
}

// Between low and high; not a number becomes fallback.
static double* Clamp_Between(double* value, double low, double high, double fallback) {
  if (!value) return value;
  // Without this branch NaN would fail both comparisons below and come back unchanged.
  if (std::isnan(*value))
    *value = fallback;
  else if (*value < low)
    *value = low;
  else if (*value > high)
    *value = high;
  return value;
}

double* Clamp_Size(double* value) { return Clamp_Between(value, 0.0, SIZE_LIMIT, 0.0); }

// Takes the magnitude before clamping, so -2e5 becomes 2e5 and then the bound 1e5.
double* Make_Size(double* value) { return Clamp_Size(Make_Not_Negative(value)); }

double* Clamp_Gap(double* value) { return Clamp_Between(value, -GAP_LIMIT, GAP_LIMIT, 0.0); }

double* Clamp_Angle(double* value) { return Clamp_Between(value, 0.0, ANGLE_LIMIT, 0.0); }

double* Clamp_Partial_Factor(double* value) {
  // The fallback is the least factor, not 0, because 0 lies outside the range and would make
  // resistances infinite.
  return Clamp_Between(value, PARTIAL_FACTOR_LEAST, PARTIAL_FACTOR_LIMIT, PARTIAL_FACTOR_LEAST);
}

double* Clamp_Strength(double* value) { return Clamp_Between(value, 0.0, STRENGTH_LIMIT, 0.0); }

double* Clamp_Modulus(double* value) { return Clamp_Between(value, 0.0, MODULUS_LIMIT, 0.0); }

double* Clamp_Expansion(double* value) { return Clamp_Between(value, 0.0, EXPANSION_LIMIT, 0.0); }

double* Clamp_Print_Scale(double* value) { return Clamp_Between(value, 0.0, PRINT_SCALE_LIMIT, 0.0); }

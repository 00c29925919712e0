// Value callbacks of numeric fields (range clamps after an edit).
#include "stahl_ec3/ec3param_clamp.h"

#include <cmath>

double* Clamp_Not_Negative(double* value) {
  if (value && !(*value >= 0.0)) *value = 0.0;
  return value;
}

double* Clamp_Zero_to_One(double* value) {
  if (!value) return value;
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
  if (std::isnan(*value)) *value = 0.0;
  else if (*value < 0.0) *value = -*value;
  return value;
}

// Small linear algebra of the shear-flow calculation: the factor 1/(I1 I2)
// of the principal values with which static moments become unit shear
// flows, and the symmetric systems of closed cells.
#include <cassert>
#include <cmath>

#include "zarnextr/dwqb_analysis.h"

static double Product_Factor(double i1, double i2) {
  double product = i1 * i2;
  return product > 0.0 ? 1.0 / product : product;
}

// A section without stiffness about one principal axis would divide by 0;
// that principal value is raised to 1e-6 of the other and the three values
// are rebuilt from the principal pair at the same angle.
int Calc_DWQB_Shear_Factor(double* ia, double* ib, double* iab, double* factor) {
  assert(ia && ib && iab);
  double d = std::sqrt((*ia - *ib) * (*ia - *ib) + 4.0 * *iab * *iab);
  double i1 = (*ia + *ib + d) * 0.5, i2 = (*ia + *ib - d) * 0.5;
  if (std::fabs(i1) >= 1e-6 * std::fabs(i2) && std::fabs(i2) >= 1e-6 * std::fabs(i1)) {
    if (factor) *factor = Product_Factor(i1, i2);
    return 1;
  }
  if (std::fabs(i1) < 1e-6 * std::fabs(i2))
    i1 = i1 < 0.0 ? -1e-6 * std::fabs(i2) : 1e-6 * std::fabs(i2);
  else
    i2 = i2 < 0.0 ? -1e-6 * std::fabs(i1) : 1e-6 * std::fabs(i1);
  if (factor) *factor = Product_Factor(i1, i2);
  double theta = std::atan2(-2.0 * *iab, *ia - *ib) * 0.5;
  double c = std::cos(theta), s = std::sin(theta);
  *ia = s * s * i2 + c * c * i1;
  *ib = s * s * i1 + c * c * i2;
  *iab = c * s * (i2 - i1);
  return 0;
}

// Forward elimination and back substitution over count right-hand sides
// at once; exact zeros are skipped, the matrix is overwritten.
static void Eliminate(double* a, double* const* rhs, int count, int n) {
  for (int k = 0; k < n; ++k) {
    double pivot = a[k * n + k];
    if (pivot == 0.0) continue;
    for (int i = k + 1; i < n; ++i) {
      double f = a[i * n + k];
      if (f == 0.0) continue;
      f /= pivot;
      for (int j = k; j < n; ++j)
        if (a[k * n + j] != 0.0) a[i * n + j] -= f * a[k * n + j];
      for (int r = 0; r < count; ++r) rhs[r][i] -= f * rhs[r][k];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    double pivot = a[i * n + i];
    for (int r = 0; r < count; ++r) {
      double* x = rhs[r];
      if (pivot == 0.0) {
        x[i] = 0.0;
        continue;
      }
      double sum = x[i];
      for (int j = i + 1; j < n; ++j)
        if (a[i * n + j] != 0.0) sum -= a[i * n + j] * x[j];
      x[i] = sum / pivot;
    }
  }
}

void Solve_DWQB_Cell_System(double* matrix, double* b1, double* b2, double* b3, int n) {
  if (!matrix || !b1 || !b2 || !b3 || n < 1) return;
  double* rhs[3] = {b1, b2, b3};
  Eliminate(matrix, rhs, 3, n);
}

void Solve_DWQB_Cell_System_Single(double* matrix, double* b, int n) {
  if (!matrix || !b || n < 1) return;
  Eliminate(matrix, &b, 1, n);
}

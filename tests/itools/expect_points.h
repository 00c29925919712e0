// Point-list expectations shared by the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

// The first ex.size() points of xo, yo are (ex[k], ey[k]) within 1e-12.
inline void Expect_Points(const double* xo, const double* yo, const std::vector<double>& ex,
                          const std::vector<double>& ey) {
  for (size_t k = 0; k < ex.size(); ++k) {
    EXPECT_NEAR(xo[k], ex[k], 1e-12) << k;
    EXPECT_NEAR(yo[k], ey[k], 1e-12) << k;
  }
}

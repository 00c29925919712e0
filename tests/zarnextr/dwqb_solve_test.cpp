// Small linear algebra of the shear flows: the principal-value factor with
// its regularisation and the cell systems solved without pivoting.
#include <cmath>

#include "dwqb_fixture.h"

using CellAlgebra = ThinWalled;

// (2, 1, 0): principal values 2 and 1, factor 1/2.  (1, 0, 0): I2 = 0 is
// raised to 1e-6·1, factor 1e6, and the values rebuilt at angle 0.
// (1, 1, 1): D = 2, I1 = 2, I2 = 0 raised to 2e-6; the angle atan2(-2, 0)/2
// = -pi/4 gives Ia = Ib = (2 + 2e-6)/2 and Iab = -(1/2)(2e-6 - 2) = 0.999999,
// factor 1/(2·2e-6) = 250000.  (1, -1, 0): the product -1 is the factor.
// (-1, 0, 0): I1 = 0 is raised to +1e-6, the product -1e-6 is the factor,
// and at the angle pi/2 Ia = I2 = -1, Ib = I1 = 1e-6.
TEST_F(CellAlgebra, TheShearFactorRegularisesAVanishingPrincipalValue) {
  struct Case {
    double ia, ib, iab;
    int result;
    double factor, ia_out, ib_out, iab_out;
  } cases[] = {
      {2, 1, 0, 1, 0.5, 2, 1, 0},
      {1, 0, 0, 0, 1e6, 1, 1e-6, 0},
      {0, 1, 0, 0, 1e6, 1e-6, 1, 0},
      {1, 1, 1, 0, 250000, 1.000001, 1.000001, 0.999999},
      {1, -1, 0, 1, -1, 1, -1, 0},
      {-1, 0, 0, 0, -1e-6, -1, 1e-6, 0},
  };
  for (const Case& c : cases) {
    double ia = c.ia, ib = c.ib, iab = c.iab, factor = 0.0;
    SCOPED_TRACE(c.ia * 100 + c.ib * 10 + c.iab);
    EXPECT_EQ(Calc_DWQB_Shear_Factor(&ia, &ib, &iab, &factor), c.result);
    EXPECT_NEAR(factor, c.factor, std::fabs(c.factor) * 1e-9);
    EXPECT_NEAR(ia, c.ia_out, 1e-12);
    EXPECT_NEAR(ib, c.ib_out, 1e-12);
    EXPECT_NEAR(iab, c.iab_out, 1e-12);
  }
  double ia = 2, ib = 1, iab = 0;
  EXPECT_EQ(Calc_DWQB_Shear_Factor(&ia, &ib, &iab, nullptr), 1);
}

// [[2, -1], [-1, 2]] x = (1, 0): eliminating gives 1.5 x2 = 0.5, x2 = 1/3,
// x1 = (1 + 1/3)/2 = 2/3.  With (0, 3): x = (1, 2); with (1, 1): (1, 1).
TEST_F(CellAlgebra, ACellSystemIsSolvedForThreeRightHandSidesAtOnce) {
  double a[4] = {2, -1, -1, 2};
  double b1[2] = {1, 0}, b2[2] = {0, 3}, b3[2] = {1, 1};
  Solve_DWQB_Cell_System(a, b1, b2, b3, 2);
  EXPECT_NEAR(b1[0], 2.0 / 3, 1e-15);
  EXPECT_NEAR(b1[1], 1.0 / 3, 1e-15);
  EXPECT_NEAR(b2[0], 1.0, 1e-15);
  EXPECT_NEAR(b2[1], 2.0, 1e-15);
  EXPECT_NEAR(b3[0], 1.0, 1e-15);
  EXPECT_NEAR(b3[1], 1.0, 1e-15);

  // Three cells in a row, each sharing one wall with the next:
  // [[4, -1, 0], [-1, 4, -1], [0, -1, 4]] x = (3, 2, 3) has x = (1, 1, 1).
  double m[9] = {4, -1, 0, -1, 4, -1, 0, -1, 4};
  double b[3] = {3, 2, 3};
  Solve_DWQB_Cell_System_Single(m, b, 3);
  for (double x : b) EXPECT_NEAR(x, 1.0, 1e-15);
}

// A zero pivot leaves its row's unknown at 0: [[0, 1], [1, 1]] with (1, 2)
// skips the first column, solves x2 = 2 from the second row and sets x1 = 0.
TEST_F(CellAlgebra, AZeroPivotGivesZeroInItsRow) {
  double a[4] = {0, 1, 1, 1};
  double b[2] = {1, 2};
  Solve_DWQB_Cell_System_Single(a, b, 2);
  EXPECT_EQ(b[0], 0.0);
  EXPECT_EQ(b[1], 2.0);
  double z[1] = {0};
  double r1[1] = {5}, r2[1] = {6}, r3[1] = {7};
  Solve_DWQB_Cell_System(z, r1, r2, r3, 1);
  EXPECT_EQ(r1[0], 0.0);
  EXPECT_EQ(r3[0], 0.0);
  Solve_DWQB_Cell_System_Single(nullptr, b, 2);  // nothing to do
  Solve_DWQB_Cell_System(a, r1, nullptr, r3, 1);
}

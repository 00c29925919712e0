// Stress points of calculated thin-walled sections: the unit stresses of a
// plate and of an I-section worked out by hand, the force axes turned, an
// eccentric N-point, the presets of the torsion constant, the stresses left
// out by the flags, lines without a record refused, and the extremes of
// the unit values along the lines.
#include <cmath>

#include "dwqb_fixture.h"
#include "zarnextr/dwqb_stress_point.h"

namespace {

class StressPoint : public ThinWalled {
 protected:
  DWQBStressPoint p = {};

  int Run(uint32_t options) {
    DWQB_Model.options |= options;
    return Calc_DWQB_Model();
  }
  // A point of line 1 with the N-point at the centroid, section axes, the
  // pole at the shear centre.
  int At(double y, double z, int flags = 0) {
    return Init_DWQB_Stress_Point(1, y, z, flags, 1, 0.0, 0.0, DWQB_AXES_SECTION, 0.0, 2, 0.0,
                                  0.0, &p);
  }
};

// Plate (0,0)-(20,0), t 1, full analysis: A = 20, centroid (10, 0),
// I_1 = 20·1³/12 = 1.6667, I_2 = 1·20³/12 = 666.67, I_T = 20·1³/3 = 6.6667.
void Build_Plate() { Add_Test_Line(0.0, 0.0, 20.0, 0.0, 1.0, 1.0); }


TEST_F(StressPoint, APlateCarriesNormalForceBendingAndTorsionAsWorkedByHand) {
  Build_Plate();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  double out[3];

  // N = 10 at the centroid: σ = 10/20 = 0.5, no shear.
  ASSERT_EQ(At(10.0, 0.0), 1);
  const double n[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Calc_DWQB_Point_Stresses(&p, n, out), 1);
  EXPECT_NEAR(out[0], 0.5, 1e-9);
  EXPECT_NEAR(out[1], 0.0, 1e-12);
  EXPECT_NEAR(out[2], 0.5, 1e-9);
  // On the centre line the St. Venant stress vanishes.
  EXPECT_NEAR(p.zeta, 0.0, 1e-12);
  EXPECT_NEAR(p.tau_t, 0.0, 1e-12);

  // (10, 0.5) on the left face, ζ = +1: σ per M_y = 0.5/1.6667 = 0.3, τ per
  // T = -t/I_T = -1/6.6667 = -0.15.  M_y = 10, T = 10: σ = 3, τ = -1.5,
  // σ_v = √(9 + 3·2.25) = 3.96863.
  ASSERT_EQ(At(10.0, 0.5), 1);
  EXPECT_NEAR(p.zeta, 1.0, 1e-12);
  EXPECT_NEAR(p.xi, 0.0, 1e-12);
  EXPECT_NEAR(p.t, 1.0, 1e-12);
  EXPECT_NEAR(p.sigma_my, 0.3, 1e-9);
  EXPECT_NEAR(p.tau_t, -0.15, 1e-9);
  const double mt[8] = {0, 10, 0, 0, 0, 10, 0, 0};
  Calc_DWQB_Point_Stresses(&p, mt, out);
  EXPECT_NEAR(out[0], 3.0, 1e-8);
  EXPECT_NEAR(out[1], -1.5, 1e-8);
  EXPECT_NEAR(out[2], 3.96863, 1e-5);
  // A point beyond the face is taken on it.
  At(10.0, 0.8);
  EXPECT_EQ(p.zeta, 1.0);

  // Flags 0x7 leave every stress out.
  ASSERT_EQ(At(10.0, 0.5, 0x7), 1);
  const double all[8] = {10, 10, 10, 10, 10, 10, 10, 10};
  Calc_DWQB_Point_Stresses(&p, all, out);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
}

TEST_F(StressPoint, MomentsActAboutTurnedAxesThroughTheNPoint) {
  Build_Plate();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  // The point (20, 0) at the end of the plate, ξ_p = 10 from the centroid.
  struct Case {
    const char* what;
    int n_system;
    double ny, nz;
    int kind;
    double angle;
    double sigma_n, sigma_my, sigma_mz;
  };
  const Case cases[] = {
      // Centroid, section axes: 1/20; 0/1.6667; -10/666.67 = -0.015.
      {"centroid", 1, 0.0, 0.0, DWQB_AXES_SECTION, 0.0, 0.05, 0.0, -0.015},
      // The same N-point given in section axes and as the shear centre.
      {"centroid in section axes", 0, 10.0, 0.0, DWQB_AXES_SECTION, 0.0, 0.05, 0.0, -0.015},
      {"shear centre", 2, 0.0, 0.0, DWQB_AXES_SECTION, 0.0, 0.05, 0.0, -0.015},
      // N at the end (20, 0): about the centroid it adds M_z = -N·10, so
      // σ per N = 1/20 + 10·10/666.67 = 0.2 at that end.
      {"N at the end", 0, 20.0, 0.0, DWQB_AXES_SECTION, 0.0, 0.2, 0.0, -0.015},
      // N at the other end (0, 0): 0.05 - 0.15 = -0.1.
      {"N at the start", 0, 0.0, 0.0, DWQB_AXES_SECTION, 0.0, -0.1, 0.0, -0.015},
      // Force axes turned by 90°: M about y' (along z) is the old M_z, M
      // about z' (along -y) the negated old M_y.
      {"section axes turned", 1, 0.0, 0.0, DWQB_AXES_SECTION, M_PI / 2, 0.05, -0.015, 0.0},
      // The principal axes of the plate are the section axes (α = 0).
      {"principal axes", 1, 0.0, 0.0, DWQB_AXES_PRINCIPAL, 0.0, 0.05, 0.0, -0.015},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double out[3] = {9, 9, 9};
    ASSERT_EQ(Calc_DWQB_Normal_Stress_Coefficients(20.0, 0.0, c.n_system, c.ny, c.nz, c.kind,
                                                   c.angle, out),
              1);
    EXPECT_NEAR(out[0], c.sigma_n, 1e-9);
    EXPECT_NEAR(out[1], c.sigma_my, 1e-9);
    EXPECT_NEAR(out[2], c.sigma_mz, 1e-9);
  }
  // The eccentric N gives the stresses of N about the centroid with its
  // moment: N = 10 at (20, 0) is N = 10 with M_z = -100 at the centroid.
  double direct[3], central[3];
  DWQBStressPoint q;
  Init_DWQB_Stress_Point(1, 20.0, 0.0, 0, 0, 20.0, 0.0, 0, 0.0, 2, 0.0, 0.0, &q);
  const double eccentric[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  Calc_DWQB_Point_Stresses(&q, eccentric, direct);
  Init_DWQB_Stress_Point(1, 20.0, 0.0, 0, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0, &q);
  const double moved[8] = {10, 0, -100, 0, 0, 0, 0, 0};
  Calc_DWQB_Point_Stresses(&q, moved, central);
  EXPECT_NEAR(direct[0], 2.0, 1e-9);
  EXPECT_NEAR(central[0], 2.0, 1e-9);

  double a = 0.0;
  EXPECT_EQ(Convert_DWQB_Angle(1, 0.25, &a), 1);
  EXPECT_EQ(a, 0.25);  // α = 0
  EXPECT_EQ(Convert_DWQB_Angle(3, 0.25, &a), 0);
  EXPECT_EQ(a, 0.25);
}

TEST_F(StressPoint, APresetTorsionConstantTakesThePlaceOfTheComputedOne) {
  Build_Plate();
  DWQB_Model.results.value[DWQB_R_IT] = 10.0;
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS | DWQB_OPT_PRESET_IT), DWQB_OK);
  // τ per T on the left face: -ζ/(I_T · 1/t) = -1/10.
  ASSERT_EQ(At(10.0, 0.5), 1);
  EXPECT_NEAR(p.tau_t, -0.1, 1e-12);
}

TEST_F(StressPoint, TheIWarpsWithItsFlangeTips) {
  Build_Test_I();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  // ω about the shear centre (the centroid) is ±(h/2)(b/2) = ±50 at the
  // tips, I_ω = 2·(10³/12)·10² = 16666.67: σ per B = ±0.003 there, 0 on the
  // web; the tip (5, 10) of line 2, the web centre of line 5.
  ASSERT_EQ(Init_DWQB_Stress_Point(2, 5.0, 10.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(std::fabs(p.omega), 50.0, 1e-9);
  EXPECT_NEAR(std::fabs(p.sigma_b), 0.003, 1e-9);
  EXPECT_NEAR(p.sigma_b * 16666.666667, p.omega, 1e-6);
  ASSERT_EQ(Init_DWQB_Stress_Point(5, 0.0, 0.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
  EXPECT_NEAR(p.omega, 0.0, 1e-9);
  EXPECT_NEAR(p.sigma_b, 0.0, 1e-12);
  // A stress point without warping leaves ω and σ_B at 0.
  ASSERT_EQ(Init_DWQB_Stress_Point(2, 5.0, 10.0, DWQB_SP_NO_WARPING, 1, 0, 0, 0, 0, 2, 0, 0, &p),
            1);
  EXPECT_EQ(p.omega, 0.0);
  EXPECT_EQ(p.sigma_b, 0.0);

  // Extremes along the lines: ordinates ±50, unit warping stresses ±0.003.
  double lo[5], hi[5];
  Calc_DWQB_Warping_Extremes(1, 2, 0.0, 0.0, lo, hi);
  EXPECT_NEAR(lo[0], -50.0, 1e-9);
  EXPECT_NEAR(hi[0], 50.0, 1e-9);
  Calc_DWQB_Warping_Stress_Extremes(11, lo, hi);
  EXPECT_NEAR(lo[0], -0.003, 1e-9);
  EXPECT_NEAR(hi[0], 0.003, 1e-9);
}

TEST_F(StressPoint, LinesWithoutARecordOfTheFullAnalysisAreRefused) {
  Build_Test_I();
  ASSERT_EQ(Run(0), DWQB_OK);  // the line model keeps no line records
  p.sigma_n = 7.0;
  EXPECT_EQ(At(-2.5, 10.0), 0);
  EXPECT_EQ(p.sigma_n, 0.0);
  EXPECT_EQ(p.line_id, 0);
  double q[5] = {1, 1, 1, 1, 1};
  EXPECT_EQ(Get_DWQB_Line_Shear_Stresses(Find_DWQB_Line(1), 0, q, 0.0, 0.0), 0);
  EXPECT_EQ(q[0], 0.0);
  EXPECT_EQ(Get_DWQB_Line_Warping_Stresses(nullptr, q, 0.0), 0);

  Free_DWQB_Model();
  Build_Plate();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  EXPECT_EQ(Init_DWQB_Stress_Point(9, 10.0, 0.0, 0x7, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);  // no line 9
  EXPECT_EQ(Init_DWQB_Stress_Point(1, 10.0, 0.0, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr), 0);
  double out[3] = {1, 1, 1};
  EXPECT_EQ(Calc_DWQB_Point_Stresses(nullptr, nullptr, out), 0);
  EXPECT_EQ(out[0], 0.0);
}

TEST_F(StressPoint, ExtremesOfTheUnitValuesOverThePlate) {
  Build_Plate();
  ASSERT_EQ(Run(DWQB_OPT_FULL_ANALYSIS), DWQB_OK);
  // Over the outline 20 x 1: σ per N 1/20 everywhere; per M about the
  // first axis ±0.5/1.6667 = ±0.3; about the second ∓10/666.67 = ∓0.015.
  double lo[3], hi[3];
  ASSERT_EQ(Calc_DWQB_Normal_Stress_Extremes(lo, hi), 1);
  EXPECT_NEAR(lo[0], 0.05, 1e-12);
  EXPECT_NEAR(hi[0], 0.05, 1e-12);
  EXPECT_NEAR(lo[1], -0.3, 1e-9);
  EXPECT_NEAR(hi[1], 0.3, 1e-9);
  EXPECT_NEAR(lo[2], -0.015, 1e-9);
  EXPECT_NEAR(hi[2], 0.015, 1e-9);
  // Shear stresses per unit V_y along the plate: the parabola 1.5 V/A at
  // the middle, 0 at the ends; the St. Venant factor t/I_T = 0.15.
  double slo[5], shi[5];
  Calc_DWQB_Shear_Stress_Extremes(11, 0, 0.0, slo, shi);
  EXPECT_NEAR(std::fmax(std::fabs(slo[0]), std::fabs(shi[0])), 1.5 / 20.0, 1e-9);
  EXPECT_NEAR(shi[3], 0.15, 1e-9);
  Calc_DWQB_Shear_Flow_Extremes(11, 0, 0.0, slo, shi);
  EXPECT_NEAR(std::fmax(std::fabs(slo[0]), std::fabs(shi[0])), 1.5 / 20.0, 1e-9);
}

}  // namespace

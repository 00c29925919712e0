// Stresses at the stress points of a prepared section for one set of
// forces, their extremes, the end stresses of the plate elements, and the
// transformations of section forces.  The tables are filled by hand.
#include <cmath>

#include "stress_model_fixture.h"

class SectionStresses : public ::testing::Test {
 protected:
  void SetUp() override { Forget_Prepared_Section(); }
  void TearDown() override { Forget_Prepared_Section(); }
  // A point with its unit stresses {N, M1, M2, B, V1, V2, T, Tw}.
  static void Point(int i, std::initializer_list<double> unit) {
    int k = 0;
    for (double u : unit) Section_Stress_Points.unit[k++][i] = u;
    if (Section_Stress_Points.point_count <= i) Section_Stress_Points.point_count = i + 1;
  }
};

// N = 1, My = 10, Vz = 2 at three points:
//   σ = N + My·cM1: 1 + 1 = 2, 1 - 2 = -1, 1 + 0.5 = 1.5
//   τ = Vz·cV2: 0.6, 0, -1
//   σv = √(σ² + 3τ²): √(4 + 1.08) = 2.25389, 1, √(2.25 + 3) = 2.29129
TEST_F(SectionStresses, EveryPointGetsItsStressesAndTheExtremesNameTheirPoints) {
  Section_Stress_Points.mode = 1;
  Point(0, {1, 0.1, 0, 0, 0, 0.3});
  Point(1, {1, -0.2, 0, 0, 0, 0});
  Point(2, {1, 0.05, 0, 0, 0, -0.5});
  EXPECT_EQ(Calc_Section_Point_Stresses(1, 0, 2, 0, 10, 0, 0, 0), 0);
  const SectionStressExtreme* e = Section_Stress_Points.extremes;
  const struct {
    double min, max, abs;
    int min_point, max_point, abs_point;
  } expected[3] = {{-1, 2, 2, 1, 0, 0}, {-1, 0.6, 1, 2, 0, 2}, {1, 2.29129, 2.29129, 1, 2, 2}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(e[k].min, expected[k].min, 1e-5) << k;
    EXPECT_NEAR(e[k].max, expected[k].max, 1e-5) << k;
    EXPECT_NEAR(e[k].abs_max, expected[k].abs, 1e-5) << k;
    EXPECT_EQ(e[k].min_point, expected[k].min_point) << k;
    EXPECT_EQ(e[k].max_point, expected[k].max_point) << k;
    EXPECT_EQ(e[k].abs_point, expected[k].abs_point) << k;
  }
  EXPECT_NEAR(Section_Stress_Points.sigma_v[0], 2.25389, 1e-5);
}

TEST_F(SectionStresses, OnePointIsEveryExtremeAndNoPointGivesZeros) {
  Section_Stress_Points.mode = 3;
  Point(0, {0.5, 0, 0, 0, 0, 0, 1.0});
  Calc_Section_Point_Stresses(4, 0, 0, -3, 0, 0, 0, 0);  // σ 2, τ -3, σv √(4 + 27)
  const SectionStressExtreme* e = Section_Stress_Points.extremes;
  EXPECT_EQ(e[0].min, 2.0);
  EXPECT_EQ(e[0].max, 2.0);
  EXPECT_EQ(e[1].abs_max, 3.0);
  EXPECT_NEAR(e[2].max, std::sqrt(31.0), 1e-12);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(e[k].min_point + e[k].max_point + e[k].abs_point, 0);

  Section_Stress_Points.point_count = 0;
  Calc_Section_Point_Stresses(4, 0, 0, -3, 0, 0, 0, 0);
  EXPECT_EQ(e[0].max, 0.0);
  EXPECT_EQ(e[2].abs_max, 0.0);
}

// One point with every unit stress 1 (σ = N + My' + Mz' + B, τ = Vy' + Vz'
// + T' + Tw) and forces N 1, Vy 3, Vz 4, T -2, My 3, Mz 4, Tw 0.5, B 0.25:
//   mode 1: σ = 1 + 3 + 4 + 0.25 = 8.25, τ = 3 + 4 - 2 + 0.5 = 5.5
//   mode 7: My' = 5, Mz' = 0, Vz' = 5, Vy' = 0, T' = 2: σ 6.25, τ 7.5
//   mode 5: σ 8.25, τ = 5 + 2 + 0.5 = 7.5
//   mode 2 at 30°: My' = 3c + 4s, Mz' = 4c - 3s, the sum 7c + s = 6.56218;
//     Vy' + Vz' the same: σ = 1 + 6.56218 + 0.25, τ = 6.56218 - 2 + 0.5
//   mode 0 and mode 9: no forces
TEST_F(SectionStresses, TheStoredModeTransformsTheForcesBeforeTheStresses) {
  Point(0, {1, 1, 1, 1, 1, 1, 1, 1});
  Section_Stress_Points.principal_cos = std::cos(M_PI / 6);
  Section_Stress_Points.principal_sin = std::sin(M_PI / 6);
  const struct {
    int mode;
    double sigma, tau;
  } cases[] = {{1, 8.25, 5.5},           {3, 8.25, 5.5},           {7, 6.25, 7.5},
               {5, 8.25, 7.5},           {2, 7.81218, 5.06218},   {6, 7.81218, 7.5},
               {0, 0, 0},                {9, 0, 0}};
  for (const auto& c : cases) {
    Section_Stress_Points.mode = c.mode;
    Calc_Section_Point_Stresses(1, 3, 4, -2, 3, 4, 0.5, 0.25);
    EXPECT_NEAR(Section_Stress_Points.sigma[0], c.sigma, 1e-5) << c.mode;
    EXPECT_NEAR(Section_Stress_Points.tau[0], c.tau, 1e-5) << c.mode;
  }
}

// Mode 4, principal angle 0.3 rad, I_y 100, I_yz -20: g = 0.2,
//   My' = My (cos + g sin) = 10 (0.955336 + 0.059104) = 10.14440
//   Mz' = My (g cos - sin) = 10 (0.191067 - 0.295520) = -1.04453
//   with cM1 = 1, cM2 = 1 and the given Mz 3 unused: σ = 9.09987.
// Without I_y the forces stay as given: σ = 10 + 3 = 13.
TEST_F(SectionStresses, AnUnsymmetricSectionCorrectsItsMomentsAndWithoutIyKeepsThem) {
  Point(0, {0, 1, 1});
  Section_Stress_Points.mode = 4;
  Section_Stress_Points.reference[0] = 0.3;
  Section_Stress_Points.principal_cos = std::cos(0.3);
  Section_Stress_Points.principal_sin = std::sin(0.3);
  DWQB_Model.results.value[DWQB_R_IY] = 100.0;
  DWQB_Model.results.value[DWQB_R_IYZ] = -20.0;
  Calc_Section_Point_Stresses(0, 0, 0, 0, 10, 3, 0, 0);
  EXPECT_NEAR(Section_Stress_Points.sigma[0], 9.09987, 1e-5);

  DWQB_Model.results.value[DWQB_R_IY] = 0.0;
  Calc_Section_Point_Stresses(0, 0, 0, 0, 10, 3, 0, 0);
  EXPECT_EQ(Section_Stress_Points.sigma[0], 13.0);

  Section_Stress_Points.reference[0] = 0.0005;  // principal axes not turned: as given
  DWQB_Model.results.value[DWQB_R_IY] = 100.0;
  Calc_Section_Point_Stresses(0, 0, 0, 0, 10, 3, 0, 0);
  EXPECT_EQ(Section_Stress_Points.sigma[0], 13.0);
}

// Row 0: kind 2, ratio 0.5 (raised to 1), from point 0 (σ 1 kN/cm²) to
// point 1 (σ 3 kN/cm²), clipped by half at both ends: both ends
// 10·(0.5·1 + 0.5·3) = 20 N/mm².  Row 1 runs back from point 1 to 0
// unclipped: 30 and 10 N/mm².
TEST_F(SectionStresses, ThePlateElementsOfTheLinesGiveTheirEndStressesWithinTheTable) {
  SectionStressPoints& t = Section_Stress_Points;
  t.line_rows = 3;
  t.point_count = 2;
  t.sigma[0] = 1.0;
  t.sigma[1] = 3.0;
  t.ct_kind[0] = 2;
  t.ct_ratio[0] = 0.5;
  t.end_points[0][0] = 0;
  t.end_points[0][1] = 1;
  t.end_clipping[0][0] = t.end_clipping[0][1] = 0.5;
  t.ct_kind[1] = 0;
  t.ct_ratio[1] = 12.0;
  t.end_points[1][0] = 1;
  t.end_points[1][1] = 0;
  t.ct_kind[2] = 1;
  t.end_points[2][0] = 0;
  t.end_points[2][1] = SSP_POINTS + 5;  // beyond the table
  double ratio, start, end;
  EXPECT_EQ(Get_Line_End_Stresses(0, &ratio, &start, &end), 2);
  EXPECT_EQ(ratio, 1.0);
  EXPECT_DOUBLE_EQ(start, 20.0);
  EXPECT_DOUBLE_EQ(end, 20.0);
  EXPECT_EQ(Get_Line_End_Stresses(1, &ratio, &start, &end), 0);
  EXPECT_EQ(ratio, 12.0);
  EXPECT_DOUBLE_EQ(start, 30.0);
  EXPECT_DOUBLE_EQ(end, 10.0);
  EXPECT_EQ(Get_Line_End_Stresses(1, nullptr, nullptr, nullptr), 0);
  for (int row : {-1, 2, 3, int(SSP_LINES), 100000}) {
    ratio = start = end = 7.0;
    EXPECT_EQ(Get_Line_End_Stresses(row, &ratio, &start, &end), SSP_CT_NONE) << row;
    EXPECT_EQ(ratio + start + end, 0.0) << row;
  }
  t.ct_kind[0] = SSP_CT_NONE;
  EXPECT_EQ(Get_Line_End_Stresses(0, &ratio, &start, &end), SSP_CT_NONE);
}

TEST_F(SectionStresses, ForceModesTurnAndCombineTheForcesGivenToThem) {
  double f[8];
  auto run = [&f](int mode, double angle) {
    const double given[8] = {1, 3, 4, -2, 3, 4, 0.5, 0.25};
    for (int i = 0; i < 8; ++i) f[i] = given[i];
    return Transform_Section_Forces(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], angle,
                                    mode);
  };
  EXPECT_EQ(run(7, 0.0), 1);
  const double mode7[8] = {1, 0, 5, 2, 5, 0, 0.5, 0.25};
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(f[i], mode7[i]) << i;
  for (int mode : {0, 8, -1}) {
    run(mode, 0.3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f[i], 0.0) << mode;
  }
  for (int mode : {1, 3, 4}) {
    run(mode, 0.3);
    EXPECT_EQ(f[4], 3.0) << mode;
    EXPECT_EQ(f[1], 3.0) << mode;
  }
  run(2, M_PI / 2);  // a quarter turn: My' = Mz, Mz' = -My
  EXPECT_NEAR(f[4], 4.0, 1e-12);
  EXPECT_NEAR(f[5], -3.0, 1e-12);
  EXPECT_NEAR(f[1], 4.0, 1e-12);
  EXPECT_NEAR(f[2], -3.0, 1e-12);
  EXPECT_EQ(f[3], -2.0);
}

// Only N = 10 about the reference point (1, -2), centroid (3, 1), c 0.5:
//   Mz += (3 - 1)·10 = 20, My -= 10·(1 + 2) = -30, B += 0.5·10 = 5.
TEST_F(SectionStresses, ForcesMoveToThePrincipalAxesAndBackUnchanged) {
  double f[8] = {10, 0, 0, 0, 0, 0, 0, 0};
  Transform_Section_Forces_to_Principal(1, -2, 0.5, 0.0, 3, 1, 1, -2, &f[0], &f[1], &f[2], &f[3],
                                        &f[4], &f[5], &f[6], &f[7]);
  EXPECT_DOUBLE_EQ(f[5], 20.0);
  EXPECT_DOUBLE_EQ(f[4], -30.0);
  EXPECT_DOUBLE_EQ(f[7], 5.0);

  const double given[8] = {10, 2, 3, 4, 5, 6, 7, 8};
  double g[8];
  for (int i = 0; i < 8; ++i) g[i] = given[i];
  Transform_Section_Forces_to_Principal(1, -2, 0.7, 0.3, 2, 1, -1, 3, &g[0], &g[1], &g[2], &g[3],
                                        &g[4], &g[5], &g[6], &g[7]);
  EXPECT_NE(g[6], given[6]);
  Transform_Section_Forces_from_Principal(1, -2, 0.7, 0.3, 2, 1, -1, 3, &g[0], &g[1], &g[2],
                                          &g[3], &g[4], &g[5], &g[6], &g[7]);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], given[i], 1e-12) << i;
}

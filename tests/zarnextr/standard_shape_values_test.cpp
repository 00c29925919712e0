// Standard-shape section values: torsion of a solid rectangle, flats, round
// bars and tubes, stacked rectangles, given values, and the plate shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "zarnextr/stdshape.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace standard_shape_values_test {

static const double Pi = 3.14159265358979323846;

TEST(RectangleTorsion, SeriesSolutionOfSquareAndOblongRectangles) {
  // Square a = 10: I_T = (1 - 192/π⁵ Σ tanh(nπ/2)/n⁵) a⁴/3 = 0.140578 a⁴,
  // W_T = 0.208167 a³.  2:1 (20 × 10): I_T = 0.228682 · 10³ · 20.
  double I_T;
  EXPECT_NEAR(Calc_Rectangle_Torsion(10, 10, &I_T), 208.167, 0.001);
  EXPECT_NEAR(I_T, 1405.78, 0.01);
  Calc_Rectangle_Torsion(10, 20, &I_T);
  EXPECT_NEAR(I_T, 4573.65, 0.01);
  Calc_Rectangle_Torsion(20, 10, &I_T);
  EXPECT_NEAR(I_T, 4573.65, 0.01);
  for (double side : {0.0, -1.0}) {
    EXPECT_EQ(Calc_Rectangle_Torsion(side, 10, &I_T), 0.0);
    EXPECT_EQ(I_T, 0.0);
  }
  EXPECT_GT(Calc_Rectangle_Torsion(1000, 1, nullptr), 0.0);  // long strips: no overflow
}

TEST(SimpleShapeValues, FlatOfWidthAndHeight) {
  // 20 wide, 10 high: A 200, I_y = 20·10³/12, I_z = 20³·10/12, moduli at
  // ±5 and ±10, shear areas 2A/3.
  const float dims[2] = {20, 10};
  double v[SSV_COUNT];
  EXPECT_EQ(Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_RECTANGLE, dims, v, SSV_COUNT), 0);
  const double expected[SSV_COUNT] = {200,     491.758, 333.333,  -333.333, 666.667,  -666.667,
                                      133.333, 133.333, 1666.667, 6666.667, 4573.646, 0,
                                      5,       -10,     10,       0,        10};
  for (int k = 0; k < SSV_COUNT; ++k) EXPECT_NEAR(v[k], expected[k], 0.001) << k;
}

TEST(SimpleShapeValues, SolidRoundBarAndTube) {
  // Bar D 2: A = π, I = π/4, I_T = 2I = π/2, shear areas 0.75 A = 2.35619.
  const float bar[2] = {2, 0};
  double v[SSV_COUNT];
  Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_CIRCLE, bar, v, SSV_COUNT);
  EXPECT_NEAR(v[SSV_A], Pi, 1e-9);
  EXPECT_NEAR(v[SSV_IT], 1.570796, 1e-6);
  EXPECT_NEAR(v[SSV_WT], Pi / 2, 1e-9);
  EXPECT_NEAR(v[SSV_AVZ], 2.35619, 1e-5);
  EXPECT_NEAR(v[SSV_AVY], 2.35619, 1e-5);
  EXPECT_NEAR(v[SSV_WY_ZMAX], Pi / 4, 1e-9);
  EXPECT_NEAR(v[SSV_WZ_YMIN], -Pi / 4, 1e-9);
  EXPECT_EQ(v[SSV_ZS], 1.0);
  EXPECT_EQ(v[SSV_ZMAX], 2.0);
  // Tube D 10, d 8: A = π (25 - 16) = 28.2743, I = π/4 (625 - 256) = 289.812,
  // shear areas A/2.
  const float tube[2] = {10, 8};
  Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_CIRCLE, tube, v, SSV_COUNT);
  EXPECT_NEAR(v[SSV_A], 28.2743, 1e-4);
  EXPECT_NEAR(v[SSV_IY], 289.812, 1e-3);
  EXPECT_NEAR(v[SSV_AVZ], 14.1372, 1e-4);
}

TEST(SimpleShapeValues, StackedRectanglesAboutTheirCentroid) {
  // Plate 20 × 2 under a stem 2 × 10: A = 60, z_c = (40·1 + 20·7)/60 = 3,
  // I_y = 20·8/12 + 40·2² + 2·1000/12 + 20·4² = 660; moduli 660/9, -660/3.
  const float tee[4] = {20, 10, 2, 2};  // a, t, w, u
  double v[SSV_COUNT];
  Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_TWO_RECTANGLES, tee, v, SSV_COUNT);
  EXPECT_NEAR(v[SSV_A], 60, 1e-9);
  EXPECT_NEAR(v[SSV_ZS], 3, 1e-9);
  EXPECT_NEAR(v[SSV_IY], 660, 1e-9);
  EXPECT_NEAR(v[SSV_WY_ZMAX], 73.3333, 1e-4);
  EXPECT_NEAR(v[SSV_WY_ZMIN], -220, 1e-9);
  EXPECT_NEAR(v[SSV_AVZ], 2 * 660.0 / 81, 1e-9);
  EXPECT_NEAR(v[SSV_ZMAX], 12, 1e-9);
  // An I of plates 10 × 2, 1 × 10, 10 × 2: A 50, z_c 7,
  // I_y = 2·(10·8/12 + 20·36) + 1000/12 = 1536.667, I_z = (2·1000 + 10 + 2·1000)/12;
  // R = ((2 + 20)·2·10 + 100 - 40)/100 = 5, A_vz = 2 I_y/(12·20 + 25).
  const float eye[6] = {2, 10, 10, 1, 2, 10};  // a, P, u, w, t, v
  Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_THREE_RECTANGLES, eye, v, SSV_COUNT);
  EXPECT_NEAR(v[SSV_A], 50, 1e-9);
  EXPECT_NEAR(v[SSV_ZS], 7, 1e-9);
  EXPECT_NEAR(v[SSV_IY], 1536.667, 1e-3);
  EXPECT_NEAR(v[SSV_IZ], 334.1667, 1e-4);
  EXPECT_NEAR(v[SSV_WY_ZMAX], 1536.667 / 7, 1e-3);
  EXPECT_NEAR(v[SSV_WY_ZMIN], -1536.667 / 7, 1e-3);
  EXPECT_NEAR(v[SSV_AVZ], 2 * 1536.667 / 265, 1e-4);
}

TEST(SimpleShapeValues, GivenValuesInMetresAndOtherKinds) {
  // A 0.005 m² = 50 cm², I_y 1e-5 m⁴ = 1000 cm⁴, I_z 200, I_T 10 cm⁴,
  // 10 × 20 cm.  W_y at z-max 1e-4 m³: fibre |1000·1e-6/1e-4| = 10 cm;
  // W_z at y-max 4e-5 m³: fibre 5 cm; zero moduli put the fibre at the middle.
  float given[13] = {0.005f, 1e-5f, 2e-6f, 1e-7f, 0.1f, 0.2f, 0, 0, 0, 1e-4f, 0, 4e-5f, 0};
  double v[SSV_COUNT];
  Calc_Simple_Shape_Section_Values(SIMPLE_SHAPE_GIVEN_VALUES, given, v, SSV_COUNT);
  const double expected[SSV_COUNT] = {50,  0,  100, -100, 40, -40, 33.3333, 33.3333, 1000,
                                      200, 10, 0,   10,   -5, 5,   0,       20};
  for (int k = 0; k < SSV_COUNT; ++k)
    EXPECT_NEAR(v[k], expected[k], 1e-3 * (1 + std::fabs(expected[k]))) << k;

  const float other[4] = {0.001f, 0, 2e-6f, 3e-6f};
  for (double& x : v) x = 7;
  Calc_Simple_Shape_Section_Values(5, other, v, 14);
  EXPECT_NEAR(v[0], 10, 1e-5);
  EXPECT_NEAR(v[2], 3, 1e-5);
  EXPECT_NEAR(v[3], 2, 1e-5);
  EXPECT_EQ(v[13], 0.0);
  EXPECT_EQ(v[14], 7.0);  // beyond the count asked for
  EXPECT_EQ(Calc_Simple_Shape_Section_Values(1, other, nullptr, 5), 0);
}

TEST(ShapeDescriptorValues, RolledIWithSectionValuesAndTorsion) {
  // h 30, b 15, t_w 0.71, t_f 1.07:
  // A = 2·15·1.07 + 0.71·27.86 = 51.8806
  // I_η = 2 (15·1.07³/12 + 16.05·14.465²) + 0.71·27.86³/12 = 7998.99
  // I_ζ = 2·1.07·15³/12 + 27.86·0.71³/12 = 602.706
  // I_T = 2·0.145 (0.71/1.07) D⁴ + (2 (15 - 0.63·1.07) 1.07³ + 27.86·0.71³)/3,
  //   D = (0.71²/4 + 1.07²)/1.07 = 1.18778: 0.38301 + 15.0237 = 15.4067
  const float v[4] = {30, 15, 0.71f, 1.07f};
  ShapeDescriptorValues out;
  ASSERT_EQ(Calc_Shape_Descriptor_Values(1, v, SHAPE_VALUES_SECTION | SHAPE_VALUES_TORSION, &out),
            1);
  EXPECT_EQ(out.flags, 6);
  EXPECT_NEAR(out.A, 51.8806, 1e-4);
  EXPECT_NEAR(out.I_eta, 7998.99, 0.01);
  EXPECT_NEAR(out.I_zeta, 602.706, 0.001);
  EXPECT_NEAR(out.I_T, 15.4067, 1e-4);
  EXPECT_NEAR(out.W_eta_max, 7998.99 / 15, 0.001);
  EXPECT_NEAR(out.W_eta_min, -7998.99 / 15, 0.001);
  EXPECT_NEAR(out.W_zeta_min, -602.706 / 7.5, 0.001);
  EXPECT_EQ(out.width, 15.0);
  EXPECT_EQ(out.height, 30.0);
  EXPECT_EQ(out.alpha, 0.0);
}

TEST(ShapeDescriptorValues, HollowSectionsInSinglePrecision) {
  // Rectangular 20 × 10, walls 1: A = 200 - 18·8 = 56,
  // I_η = (20³·10 - 18³·8)/12 = 2778.67,
  // I_T = 2·1·1·(19·9)²/(19 + 9) = 2088.64.
  const float rhs[4] = {20, 10, 1, 1};
  ShapeDescriptorValues out;
  ASSERT_EQ(Calc_Shape_Descriptor_Values(4, rhs, SHAPE_VALUES_SECTION | SHAPE_VALUES_TORSION, &out),
            1);
  EXPECT_NEAR(out.A, 56, 1e-4);
  EXPECT_NEAR(out.I_eta, 2778.67, 0.01);
  EXPECT_NEAR(out.I_T, 2088.64, 0.01);
  EXPECT_NEAR(out.W_zeta_max, (20 * 1000 - 18 * 512) / 12.0 / 5, 0.01);
  // Circular D 10, t 0.5: A = π (25 - 20.25) = 14.9226, I = A (25 + 20.25)/4,
  // I_T = (5⁴ - 4.5⁴) π/2 = 337.623.
  const float chs[4] = {10, 0, 0.5f, 0};
  ASSERT_EQ(Calc_Shape_Descriptor_Values(7, chs, SHAPE_VALUES_SECTION | SHAPE_VALUES_TORSION, &out),
            1);
  EXPECT_NEAR(out.A, 14.9226, 1e-4);
  EXPECT_NEAR(out.I_eta, 14.9226 * 45.25 / 4, 1e-3);
  EXPECT_NEAR(out.I_T, 337.623, 1e-3);
  EXPECT_EQ(out.width, 10.0);
}

TEST(ShapeDescriptorValues, AnglesAndZSectionsTurnIntoTheirPrincipalAxes) {
  const float angle[4] = {10, 10, 1, 1};
  ShapeDescriptorValues out;
  ASSERT_EQ(Calc_Shape_Descriptor_Values(5, angle, SHAPE_VALUES_SECTION, &out), 1);
  EXPECT_NEAR(std::fabs(out.alpha), Pi / 4, 1e-9);
  // Z: h 10, b 10, t_w 1, t_f 1: web 1 × 8, flanges 5.5 × 1 at (∓2.25, ∓4.5):
  // I_y = 512/12 + 2 (5.5/12 + 5.5·4.5²) = 266.333, I_z = 8/12 + 2 (5.5³/12
  // + 5.5·2.25²) = 84.083, I_yz = 2·5.5·2.25·4.5 = 111.375;
  // α = atan2(-222.75, 182.25)/2 = -0.442533, I_η = 319.112, I_ζ = 31.305.
  const float zed[4] = {10, 10, 1, 1};
  ASSERT_EQ(Calc_Shape_Descriptor_Values(6, zed, SHAPE_VALUES_SECTION, &out), 1);
  EXPECT_NEAR(out.A, 19, 1e-9);
  EXPECT_NEAR(out.alpha, -0.442533, 1e-6);
  EXPECT_NEAR(out.I_eta, 319.112, 1e-3);
  EXPECT_NEAR(out.I_zeta, 31.305, 1e-3);
  EXPECT_GT(out.W_eta_max, 0.0);
  EXPECT_LT(out.W_eta_min, 0.0);
}

TEST(ShapeDescriptorValues, ShapesWithoutFormulasAndTorsionAlone) {
  const float v[6] = {30, 15, 0.71f, 1.07f, 10, 10};
  ShapeDescriptorValues out;
  for (int code : {0, 8, 9, 10, 11, 12, 14, 99}) {
    out.A = 5;
    out.flags = 9;
    EXPECT_EQ(Calc_Shape_Descriptor_Values(code, v, SHAPE_VALUES_SECTION, &out), 0) << code;
    EXPECT_EQ(out.A, 0.0);
    EXPECT_EQ(out.flags, 0);
  }
  ASSERT_EQ(Calc_Shape_Descriptor_Values(1, v, SHAPE_VALUES_TORSION | SHAPE_VALUES_WARPING, &out),
            1);
  EXPECT_EQ(out.flags, SHAPE_VALUES_TORSION);
  EXPECT_EQ(out.A, 0.0);
  EXPECT_EQ(out.width, 0.0);
  EXPECT_NEAR(out.I_T, 15.4067, 1e-4);
  EXPECT_EQ(Calc_Shape_Descriptor_Values(1, nullptr, 6, &out), 0);
  EXPECT_EQ(Calc_Shape_Descriptor_Values(1, v, 6, nullptr), 0);
}

TEST(ShapeDescriptorValues, IWithUnequalFlanges) {
  // h 20, t_o 1, t_u 2, t_w 1, b_o 10, b_u 12: plates 10 × 1 at z -9.5,
  // 12 × 2 at z 9, web 1 × 17 at z -0.5: A = 51,
  // z_S = (-95 + 216 - 8.5)/51 = 2.205882;
  // I_ζ = (1·17 + 144·24 + 100·10)/12 = 372.75; width 12.
  const float v[6] = {20, 1, 2, 1, 10, 12};
  ShapeDescriptorValues out;
  ASSERT_EQ(Calc_Shape_Descriptor_Values(13, v, SHAPE_VALUES_SECTION, &out), 1);
  EXPECT_NEAR(out.A, 51, 1e-9);
  EXPECT_NEAR(out.z_s, 2.205882, 1e-6);
  EXPECT_NEAR(out.I_zeta, 372.75, 1e-9);
  EXPECT_NEAR(out.W_zeta_max, 372.75 / 6, 1e-9);
  EXPECT_EQ(out.width, 12.0);
  EXPECT_LT(out.W_eta_max, 0.0);  // the top fibre at -h/2 - z_S
}

}  // namespace standard_shape_values_test

// Evaluations around a strain plane: the neutral axis, stresses of a
// material, a curve and a segment, tension and compression resultants, node
// bounds and force vectors in another system.
#include "xmasque_shapes.h"

using PointEvaluations = MaskEngine;

TEST_F(PointEvaluations, TheNeutralAxisLiesWhereTheStrainVanishes) {
  MaskHolder h;
  struct Case {
    StrainPlane plane;
    int result;
    double direction, y, z;
  } cases[] = {
      // -1 + 0.5 d = 0: d = 2 along a = 0; the axis runs along π/2.
      {Polar(0, -1, 0.5), 1, kPi / 2, 2, 0},
      // d = -2/1 along π: the foot point (2, 0); direction 3π/2.
      {Polar(kPi, 2, 1), 1, 3 * kPi / 2, 2, 0},
      // No curvature: far outside on the side where the strain would vanish.
      {Polar(0, -1, 0), 1, kPi / 2, 1e10, 0},
      {Polar(0, 1, 0), 1, kPi / 2, 1e10, 0},
      {Polar(0, 1, 1e-12), 1, kPi / 2, -1e10, 0},
      // An angle below -π/2 turns by 5π/2.
      {Polar(-2, -1, 1), 1, -2 + 5 * kPi / 2, std::cos(-2.0), std::sin(-2.0)},
      // Neither strain nor curvature: no axis, and no undefined foot point.
      {Polar(0.5, 0, 0), 0, 0.5 + kPi / 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plane.v[0] << " " << c.plane.v[1] << " " << c.plane.v[2]);
    double axis[3] = {9, 9, 9};
    EXPECT_EQ(Get_Strain_Plane_Neutral_Axis(h.m, &c.plane, axis), c.result);
    EXPECT_NEAR(axis[0], c.direction, 1e-12);
    EXPECT_NEAR(axis[1], c.y, 1e-6);
    EXPECT_NEAR(axis[2], c.z, 1e-6);
  }
  double axis[3];
  EXPECT_EQ(Get_Strain_Plane_Neutral_Axis(nullptr, &cases[0].plane, axis), 0);
  const StrainPlane nan = Polar(0, std::nan(""), 1);
  EXPECT_EQ(Get_Strain_Plane_Neutral_Axis(h.m, &nan, axis), 0);
  EXPECT_EQ(axis[1], 0.0);
}

TEST_F(PointEvaluations, StressesOfAMaterialACurveAndASegment) {
  // "B25": -17500 × η (2 - η) with η = -1 / -2 = 0.5: -13125; no tension.
  const XMasqueMaterial* b25 = Find_Builtin_Material("B25");
  double s = 9;
  ASSERT_EQ(Calc_Material_Stress_at_Strain(b25, -1, &s), 1);
  EXPECT_NEAR(s, -13125, 1e-9);
  ASSERT_EQ(Calc_Material_Stress_at_Strain(b25, 1, &s), 1);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(b25->curve.count, 0);  // the built-in record keeps its empty curve
  XMasqueMaterialLaw broken = b25->law;
  broken.betaD = std::nan("");  // a law without a usable curve
  XMasqueMaterial* bad = New_XMasque_Material(1, 1, nullptr, &broken);
  s = 9;
  EXPECT_EQ(Calc_Material_Stress_at_Strain(bad, -1, &s), 0);
  EXPECT_EQ(s, 0.0);
  Free_XMasque_Material(bad);

  // A parabola segment 4 + 6 η (2 - η) with origin 1 and factor 0.5: at
  // strain 2, η = 0.5: 4 + 6 × 0.75 = 8.5, times the weight 2: 17; tangent
  // 2 (1 - 0.5) × 0.5 × 6 × 2 = 6.
  const XMasqueCurveSegment seg = {1, 10, 0, 0, 4, 6, 0.5, 0, CURVE_PARABOLA};
  double t = 9;
  ASSERT_EQ(Calc_Curve_Segment_Stress(&seg, 2, 2, &s, &t), 1);
  EXPECT_NEAR(s, 17, 1e-14);
  EXPECT_NEAR(t, 6, 1e-14);
  const XMasqueCurveSegment none = {0, 10, 0, 0, 4, 6, 1, 0, CURVE_NONE};
  Calc_Curve_Segment_Stress(&none, 2, 2, &s, &t);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(t, 0.0);

  // With strain-side factors on the upper side (strain × 2, stress × 3,
  // tangent × 5): η = (4 - 1) × 0.5 = 1.5 (the parabola is not capped):
  // (4 + 6 × 0.75) × 2 × 3 = 51; tangent 2 (1 - 1.5) × 0.5 × 6 × 5 × 2 = -30.
  StrainSideFactors f;
  Get_Strain_Side_Factors(&f);
  f.upper[0] = 2;
  f.upper[1] = 3;
  f.upper[2] = 5;
  f.flags = 2;
  Set_Strain_Side_Factors(&f);
  Calc_Curve_Segment_Stress(&seg, 2, 2, &s, &t);
  EXPECT_NEAR(s, 51, 1e-13);
  EXPECT_NEAR(t, -30, 1e-13);
}

TEST_F(PointEvaluations, ACurveIsEvaluatedInTheSegmentOfItsStrain) {
  XMasqueCurve c;
  std::memset(&c, 0, sizeof c);
  double s = 9, t = 9;
  ASSERT_EQ(Calc_Curve_Stress(&c, 1, 1, &s, &t), 1);  // no segments: nothing written
  EXPECT_EQ(s, 9.0);
  c.count = 2;
  c.segments[0] = {0, 0, 0, 0, -5, 0, 1, 0, CURVE_CONSTANT};
  c.segments[1] = {0, 3, 0, 0, 0, 2, 1, 0, CURVE_LINEAR};
  Calc_Curve_Stress(&c, 1, -1, &s, &t);
  EXPECT_EQ(s, -5.0);
  Calc_Curve_Stress(&c, 1.5, 2, &s, &t);  // 2 × 2 × 1.5
  EXPECT_EQ(s, 6.0);
  EXPECT_EQ(t, 3.0);
  s = 9;
  Calc_Curve_Stress(&c, 1, 4, &s, nullptr);  // beyond the last end
  EXPECT_EQ(s, 9.0);
  c.count = 1000;  // a count beyond the table reads no further than ten
  c.segments[2] = {0, 3, 0, 0, 0, 0, 1, 0, CURVE_NONE};
  Calc_Curve_Stress(&c, 1, 100, &s, nullptr);
  EXPECT_EQ(s, 9.0);
}

TEST_F(PointEvaluations, TensionAndCompressionResultantsWithTheirPointsOfAction) {
  // Elastic steel rectangle b 0.2 × h 0.4, plane σ = 210000 z: the upper
  // half carries N_t = 210000 × 0.2 × 0.2² / 2 = 840 at z = 2/3 × 0.2, the
  // lower half -840 at -0.13333.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, -0.2, 0.2);
  const StrainPlane bending = Polar(kPi / 2, 0, 1);
  double out[6];
  ASSERT_EQ(Calc_XMasque_Tension_Compression_Forces(h.m, &bending, 1.0, out), 1);
  EXPECT_NEAR(out[0], 840, 1e-9);
  EXPECT_NEAR(out[1], 0, 1e-12);
  EXPECT_NEAR(out[2], 0.4 / 3, 1e-12);
  EXPECT_NEAR(out[3], -840, 1e-9);
  EXPECT_NEAR(out[4], 0, 1e-12);
  EXPECT_NEAR(out[5], -0.4 / 3, 1e-12);
  // Pure compression: no tension resultant, its point at the origin.
  const StrainPlane compression = Polar(0, -0.5, 0);
  ASSERT_EQ(Calc_XMasque_Tension_Compression_Forces(h.m, &compression, 1.0, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  EXPECT_NEAR(out[3], -210000 * 0.5 * 0.08, 1e-8);
  // The full tables are back afterwards.
  XMasqueForces f;
  Calc_XMasque_Resultants(h.m, &bending, 1.0, &f);
  EXPECT_NEAR(f.N, 0, 1e-9);
  EXPECT_NEAR(f.My, 224, 1e-9);
  EXPECT_EQ(Calc_XMasque_Tension_Compression_Forces(h.m, &bending, 1.0, nullptr), 0);
}

TEST_F(PointEvaluations, NodeBoundsInInputOrTransformedCoordinates) {
  MaskHolder h;
  double b[4] = {9, 9, 9, 9};
  ASSERT_EQ(Get_XMasque_Node_Bounds(h.m, b, 0), 1);  // no nodes: unchanged
  EXPECT_EQ(b[0], 9.0);
  Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.3, 0.2, 0.5);
  Set_XMasque_Reference(h.m, 1, 0, 0, 0);
  Prepare_XMasque(h.m, 0);
  ASSERT_EQ(Get_XMasque_Node_Bounds(h.m, b, 0), 1);
  EXPECT_EQ(b[0], -0.1);
  EXPECT_EQ(b[1], 0.3);
  EXPECT_EQ(b[2], 0.2);
  EXPECT_EQ(b[3], 0.5);
  ASSERT_EQ(Get_XMasque_Node_Bounds(h.m, b, 1), 1);  // origin moved to y = 1
  EXPECT_NEAR(b[0], -1.1, 1e-15);
  EXPECT_NEAR(b[1], -0.7, 1e-15);
  EXPECT_EQ(Get_XMasque_Node_Bounds(h.m, nullptr, 1), 0);
}

TEST_F(PointEvaluations, ForcesAreCarriedIntoAnotherSystemAndBack) {
  // {10, 5, 3, 1} about the origin (1, 2) turned by π/2:
  // My1 = 5 - 2 × 10 = -15, Mz1 = 3 + 1 × 10 = 13;
  // My' = -15 cos + 13 sin = 13, Mz' = 13 cos + 15 sin = 15.
  const XMasqueForces f = {10, 5, 3, 1};
  XMasqueForces g, back;
  ASSERT_EQ(Transform_Forces_to_System(&f, 1, 2, kPi / 2, &g, 0), 1);
  EXPECT_EQ(g.N, 10.0);
  EXPECT_EQ(g.R3, 1.0);
  EXPECT_NEAR(g.My, 13, 1e-14);
  EXPECT_NEAR(g.Mz, 15, 1e-14);
  ASSERT_EQ(Transform_Forces_from_System(&g, 1, 2, kPi / 2, &back, 0), 1);
  EXPECT_NEAR(back.My, 5, 1e-14);
  EXPECT_NEAR(back.Mz, 3, 1e-14);
  const double system[3] = {1, 2, 0.7};
  for (int option : {0, 1}) {
    XMasqueForces x = f;
    Transform_Forces_to_System_Block(&x, system, &x, option);  // in place
    Transform_Forces_from_System_Block(&x, system, &x, option);
    EXPECT_NEAR(x.My, 5, 1e-13);
    EXPECT_NEAR(x.Mz, 3, 1e-13);
  }
  EXPECT_EQ(Transform_Forces_to_System(nullptr, 0, 0, 0, &g, 0), 0);
  EXPECT_EQ(Transform_Forces_from_System_Block(&f, nullptr, &g, 0), 0);
}

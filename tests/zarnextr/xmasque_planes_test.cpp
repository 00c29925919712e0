// Strain planes: the cartesian and polar forms, additions, shifts into
// another system, the planes a group brings along and the strain and stress
// at a point.
#include "xmasque_shapes.h"

using StrainPlanes = MaskEngine;

static void Expect_Plane(const StrainPlane& p, double a, double b, double c, double d) {
  EXPECT_NEAR(p.v[0], a, 1e-12);
  EXPECT_NEAR(p.v[1], b, 1e-12);
  EXPECT_NEAR(p.v[2], c, 1e-12);
  EXPECT_NEAR(p.v[3], d, 1e-12);
}

TEST_F(StrainPlanes, CartesianPlanesTurnPolarWithTheAngleInOneFullTurn) {
  struct Case {
    StrainPlane cartesian;
    double angle, eps0, kappa, w;
  } cases[] = {
      {Cartesian(1, 0, -2, 0.5), 4.71238898038469, 1, 2, 0.5},  // atan2(-2, 0) + 2π = 3π/2
      {Cartesian(1, 0, 0, 0), 0, 1, 0, 0},                      // no curvature: angle 0
      {Cartesian(0, 3, 4, 0), 0.9272952180016122, 0, 5, 0},      // atan2(4, 3); √(9 + 16)
      {Cartesian(2, -1, 0, 0), kPi, 2, 1, 0},
  };
  for (const Case& c : cases) {
    StrainPlane p;
    ASSERT_EQ(Strain_Plane_to_Polar(&c.cartesian, &p), 1);
    Expect_Plane(p, c.angle, c.eps0, c.kappa, c.w);
  }
  StrainPlane p = Cartesian(1, 0, -2, 0.5);
  Strain_Plane_to_Polar(&p, &p);  // in place
  Expect_Plane(p, 3 * kPi / 2, 1, 2, 0.5);
  EXPECT_EQ(Strain_Plane_to_Polar(nullptr, &p), 0);
  EXPECT_EQ(Strain_Plane_to_Polar(&p, nullptr), 0);

  StrainPlane c, polar = Polar(kPi / 2, 0, 3, 0);
  ASSERT_EQ(Strain_Plane_from_Polar(&polar, &c), 1);
  Expect_Plane(c, 0, 0, 3, 0);  // ky = 3 cos(π/2) ≈ 0, kz = 3
}

TEST_F(StrainPlanes, TheNegatedInitialStrainPlane) {
  // -3 × (2, 1, 0) = (-6, -3, 0): angle atan2(0, -3) = π, kappa 3, w 0.
  StrainPlane c = Cartesian(2, 1, 0, 7), p;
  ASSERT_EQ(Negated_Strain_Plane_to_Polar(&c, 3, &p), 1);
  Expect_Plane(p, kPi, -6, 3, 0);
  EXPECT_EQ(Negated_Strain_Plane_to_Polar(nullptr, 3, &p), 0);
}

TEST_F(StrainPlanes, PolarSumsKeepTheirAngleInTheHalfTurnEitherSide) {
  struct Case {
    StrainPlane a, b;
    double angle, eps0, kappa;
  } cases[] = {
      // (1, 2, 0) + (0.5, -2, 0) = (1.5, 0, 0): no curvature
      {Polar(0, 1, 2), Polar(0, 0.5, -2), 0, 1.5, 0},
      // (0, 1, 0) + (0, 0, 1): angle π/4, kappa √2
      {Polar(0, 0, 1), Polar(kPi / 2, 0, 1), kPi / 4, 0, std::sqrt(2.0)},
      // (0, -1, 0) + (0, 0, -1): atan2(-1, -1) = -3π/4 stays negative
      {Polar(kPi, 0, 1), Polar(3 * kPi / 2, 0, 1), -3 * kPi / 4, 0, std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    StrainPlane sum;
    Add_Polar_Strain_Planes(&c.a, &c.b, &sum);
    Expect_Plane(sum, c.angle, c.eps0, c.kappa, 0);
    ASSERT_EQ(Add_Strain_Planes(&c.a, &c.b, &sum), 1);
    Expect_Plane(sum, c.angle, c.eps0, c.kappa, 0);
  }
  StrainPlane a = Polar(kPi / 2, 1, 2, 3), sum;
  Add_Polar_Strain_Planes(&a, nullptr, &sum);  // a null operand is the zero plane
  Expect_Plane(sum, kPi / 2, 1, 2, 3);
  EXPECT_EQ(Add_Strain_Planes(&a, &a, nullptr), 0);

  StrainPlane x = Cartesian(1, 2, 3, 4), y = Cartesian(0.5, -2, 1, -4);
  ASSERT_EQ(Add_Cartesian_Strain_Planes(&x, &y, &sum), 1);
  Expect_Plane(sum, 1.5, 0, 4, 0);
  Add_Cartesian_Strain_Planes(nullptr, &y, &sum);
  Expect_Plane(sum, 0.5, -2, 1, -4);
  Add_Cartesian_Strain_Planes(nullptr, nullptr, &sum);
  Expect_Plane(sum, 0, 0, 0, 0);
  EXPECT_EQ(Add_Cartesian_Strain_Planes(&x, &y, nullptr), 0);
}

TEST_F(StrainPlanes, APolarPlaneIsShiftedIntoAnotherSystem) {
  // eps0 1 + 2 (0.5 cos 0 + 0 sin 0) = 2; angle 0 - 0.3.
  StrainPlane p = Polar(0, 1, 2), out;
  ASSERT_EQ(Shift_Polar_Strain_Plane(&p, 0.5, 0, 0.3, &out, 0), 1);
  Expect_Plane(out, -0.3, 2, 2, 0);
  // Option 1 uses the inverse system: y0' = -(0.5 cos 0.3) = -0.4776682445,
  // angle' = -0.3; eps0 1 + 2 (-0.4776682445) = 0.044663511, angle 0.3.
  ASSERT_EQ(Shift_Polar_Strain_Plane(&p, 0.5, 0, 0.3, &out, 1), 1);
  EXPECT_NEAR(out.v[SP_POLAR_EPS0], 1 - 2 * 0.5 * std::cos(0.3), 1e-12);
  EXPECT_NEAR(out.v[SP_ANGLE], 0.3, 1e-12);
  const double block[3] = {0.5, 0, 0.3};
  ASSERT_EQ(Shift_Polar_Strain_Plane_by_Block(&p, block, &p, 0), 1);  // in place
  Expect_Plane(p, -0.3, 2, 2, 0);
  EXPECT_EQ(Shift_Polar_Strain_Plane(nullptr, 0, 0, 0, &out, 0), 0);
  EXPECT_EQ(Shift_Polar_Strain_Plane_by_Block(&p, nullptr, &out, 0), 0);
}

TEST_F(StrainPlanes, APrestrainPlaneFollowsTheTurnedReferenceSystem) {
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  steel->curve.prestrain = Polar(0, 0.5, 2);  // 0.5 + 2 Y in input coordinates
  Set_XMasque_Reference(h.m, 0.1, 0, kPi / 2, 0);
  StrainPlane p;
  ASSERT_EQ(Material_Prestrain_in_Frame(h.m, steel, 1.0, &p), 1);
  // The input point (0.3, 0.4) lies at y' = 0.4, z' = -(0.3 - 0.1) = -0.2 in
  // the turned system; both must give 0.5 + 2 × 0.3 = 1.1.
  double strain;
  Calc_Plane_Strain_at_Point(h.m, &p, 0.4, -0.2, &strain);
  EXPECT_NEAR(strain, 1.1, 1e-12);
  ASSERT_EQ(Material_Prestrain_in_Frame(h.m, steel, 2.0, &p), 1);  // scaled
  Calc_Plane_Strain_at_Point(h.m, &p, 0.4, -0.2, &strain);
  EXPECT_NEAR(strain, 2.2, 1e-12);
  steel->curve.prestrain = Polar(1, 0, 0);
  EXPECT_EQ(Material_Prestrain_in_Frame(h.m, steel, 1.0, &p), 0);
}

TEST_F(StrainPlanes, TheStrainAtAPointTakesPrestrainAndInitialStrain) {
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);  // elastic up to 235000 / 210000 = 1.119
  XMasqueGroup* g = Add_Rectangle(h.m, steel, 0, 1, 0, 1);
  ASSERT_EQ(Prepare_XMasque(h.m, 0), 1);
  g->initial = Cartesian(0.5, 0, 0);  // as stored; the engine switch stays off

  // 1.5 + 2 (0.1 cos(π/2) + 0.2 sin(π/2)) - 2 × 0.5 = 0.9; σ = 210000 × 0.9.
  StrainPlane plane = Polar(kPi / 2, 1.5, 2, 2);
  double strain = 0, stress = 0;
  ASSERT_EQ(Calc_XMasque_Point_Stress(h.m, g, &plane, 0.1, 0.2, &strain, &stress), 1);
  EXPECT_NEAR(strain, 0.9, 1e-12);
  EXPECT_NEAR(stress, 189000, 1e-6);

  // The material's prestrain 0.25 + 1 × y, scaled by 2: 0.9 + 2 × 0.35 = 1.6,
  // beyond the yield strain: the plateau 235000.
  steel->curve.prestrain = Polar(0, 0.25, 1);
  MaterialPrestrainScale = 2.0;
  Calc_XMasque_Point_Stress(h.m, g, &plane, 0.1, 0.2, &strain, &stress);
  EXPECT_NEAR(strain, 1.6, 1e-12);
  EXPECT_NEAR(stress, 235000, 1e-6);

  // Without a group the plane alone, and no stress.
  Calc_XMasque_Point_Stress(h.m, nullptr, &plane, 0.1, 0.2, &strain, &stress);
  EXPECT_NEAR(strain, 1.9, 1e-12);
  EXPECT_EQ(stress, 0.0);
  Calc_XMasque_Point_Stress(h.m, g, nullptr, 0.1, 0.2, &strain, nullptr);  // zero plane
  EXPECT_NEAR(strain, 2 * (0.25 + 0.1), 1e-12);
  const StrainPlane undefined = Polar(0, std::nan(""), 0);
  EXPECT_EQ(Calc_XMasque_Point_Stress(h.m, g, &undefined, 0.1, 0.2, &strain, &stress), 0);
  EXPECT_EQ(strain, 0.0);
  EXPECT_EQ(stress, 0.0);
}

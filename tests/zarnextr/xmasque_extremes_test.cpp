// Strain extremes of a plane over the class-1 and class-2 groups, the plane
// through two fibre strains, and the utilisation of the strain limits.
#include "xmasque_shapes.h"

using StrainScan = MaskEngine;

static XMasqueStrainExtremes Scan(XMasque* m, const StrainPlane& p) {
  XMasqueStrainExtremes r;
  EXPECT_EQ(Calc_XMasque_Strain_Extremes(m, &p, &r), 1);
  return r;
}

TEST_F(StrainScan, AClass2FaceGivesItsExtremesToBothClasses) {
  // Face over y in [-0.1, 0.1]: strain 1 + 2 y runs from 0.8 to 1.2.  Turned
  // by π the coordinate changes sign, and the extremes stay where they are
  // in the turned system.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, 0, 0.3);
  for (double a : {0.0, kPi}) {
    SCOPED_TRACE(a);
    const XMasqueStrainExtremes r = Scan(h.m, Polar(a, 1, 2));
    EXPECT_EQ(r.angle, a);
    EXPECT_NEAR(r.low2, 0.8, 1e-14);
    EXPECT_NEAR(r.high2, 1.2, 1e-14);
    EXPECT_NEAR(r.y_low2, -0.1, 1e-14);
    EXPECT_NEAR(r.y_high2, 0.1, 1e-14);
    EXPECT_EQ(r.low1, r.low2);
    EXPECT_EQ(r.high1, r.high2);
    EXPECT_EQ(r.y_low1, r.y_low2);
    EXPECT_EQ(r.y_high1, r.y_high2);
    for (double v : h.m->reference) EXPECT_EQ(v, 0.0);
  }
  // A hole has no extent of its own.
  Add_Circle(h.m, Get_XMasque_Material(h.m, 0), 0, 0, -0.3);
  EXPECT_NEAR(Scan(h.m, Polar(0, 1, 2)).low2, 0.8, 1e-14);
  XMasqueStrainExtremes r;
  const StrainPlane p = Polar(0, 1, 2);
  EXPECT_EQ(Calc_XMasque_Strain_Extremes(h.m, &p, nullptr), 0);
  EXPECT_EQ(Calc_XMasque_Strain_Extremes(nullptr, &p, &r), 0);
}

TEST_F(StrainScan, GroupsOfOtherClassesAreNotScanned) {
  MaskHolder h;
  XMasqueMaterial* other = Add_Steel(h.m, 1);
  other->type = 3;
  Add_Rectangle(h.m, other, 0, 1, 0, 1);
  const XMasqueStrainExtremes r = Scan(h.m, Polar(0, 1, 2));
  EXPECT_EQ(r.low1, 0.0);
  EXPECT_EQ(r.high1, 0.0);
  EXPECT_EQ(r.low2, 0.0);
  EXPECT_EQ(r.high2, 0.0);
}

TEST_F(StrainScan, InitialStrainsEnterOnlyWithAFourthValue) {
  // Face y in [-0.1, 0.1], z in [0, 0.3] with the initial strain M = 10 z
  // (mask option and engine switch on).  With w = 0.1 the group sees
  // 1 + 2 y - z: from 1 - 0.2 - 0.3 = 0.5 at (-0.1, 0.3) to 1.2 at (0.1, 0),
  // found along the turned direction atan2(-1, 2); with w = 0 it sees 0.8 to
  // 1.2 as before.
  MaskHolder h;
  XMasqueGroup* g = Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, 0, 0.3);
  g->initial = Cartesian(0, 0, 10);
  g->initial.flags = STRAIN_PLANE_GIVEN;
  XMasqueOptions o = {XMASQUE_OPT_INITIAL_STRAINS, 0, 0.0};
  Set_XMasque_Options(h.m, &o);
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  XMasqueStrainExtremes r = Scan(h.m, Polar(0, 1, 2, 0));
  EXPECT_NEAR(r.low2, 0.8, 1e-14);
  EXPECT_NEAR(r.high2, 1.2, 1e-14);
  r = Scan(h.m, Polar(0, 1, 2, 0.1));
  EXPECT_NEAR(r.low2, 0.5, 1e-14);
  EXPECT_NEAR(r.high2, 1.2, 1e-14);
  EXPECT_NEAR(r.y_low2, -0.5 / std::sqrt(5.0), 1e-14);  // (0.5 - 1) / √5
  EXPECT_NEAR(r.y_high2, 0.2 / std::sqrt(5.0), 1e-14);
  for (double v : h.m->reference) EXPECT_EQ(v, 0.0);
}

TEST_F(StrainScan, ThePlaneThroughTwoFibreStrains) {
  // Class-1 fibres end at y = -0.2, class-2 fibres at 0.15; strains -3.5 and
  // 25: kappa = 28.5 / 0.35 = 81.428571, eps0 = -3.5 + 0.2 kappa = 12.785714.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), -0.2, 0.1, 0, 0.4);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.15, 0.05, 0.001);
  const double target[3] = {0, -3.5, 25};
  StrainPlane p;
  ASSERT_EQ(Calc_XMasque_Plane_through_Strains(h.m, target, 0, &p), 1);
  EXPECT_NEAR(p.v[SP_KAPPA], 28.5 / 0.35, 1e-12);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -3.5 + 0.2 * 28.5 / 0.35, 1e-12);
  // The highest fibre of class 1 (0.1) instead: kappa = 28.5 / 0.3.
  ASSERT_EQ(Calc_XMasque_Plane_through_Strains(h.m, target, 0x10, &p), 1);
  EXPECT_NEAR(p.v[SP_KAPPA], 28.5 / 0.3, 1e-12);
  // Lowest and highest fibre both of class 2: the same point, no plane.
  EXPECT_EQ(Calc_XMasque_Plane_through_Strains(h.m, target, 0x2, &p), 0);
  EXPECT_EQ(Calc_XMasque_Plane_through_Strains(h.m, nullptr, 0, &p), 0);
}

using StrainUtilisation = MaskEngine;

TEST_F(StrainUtilisation, RatiosOfTheStrainsToTheLimits) {
  struct Case {
    const char* what;
    bool concrete;
    StrainPlane plane;
    double low, high;
  } cases[] = {
      // Steel, limits ±150, strains -75 to 300: -75/150, 300/150, -75/-150,
      // 300/-150.
      {"steel", false, Polar(0, -75, 375), -2, 2},
      // Concrete -3 to -1 (εcu -3.5, εc2 -2, N1 = -1): O = -1 × -1.5 / -2 =
      // -0.75, D = 12.25 - 4 × 0.75 × 3 = 3.25, λ = (√3.25 - 3.5) × 0.5 /
      // -0.75 = 1.1314829.
      {"compression", true, Polar(0, -3, 2), 0, 1.1314829081786704},
      // Uniform -2: O = -1.5, D = 0.25, λ = (0.5 - 3.5) × 0.5 / -1.5 = 1.
      {"uniform", true, Polar(0, -2, 0), 0, 1.0},
      // Least compressed fibre at 0: O = 0, the ratio -3 / -3.5.
      {"edge at zero", true, Polar(0, -3, 3), 0, 3 / 3.5},
      // -7 to 2 with tension in the section: -7 / -3.5 = 2, 2 / -3.5.
      {"with tension", true, Polar(0, -7, 9), -2 / 3.5, 2},
      {"no strain", true, Polar(1.0, 0, 0), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MaskHolder h;  // y from 0 to 1
    Add_Rectangle(h.m, c.concrete ? Add_Builtin(h.m, "C30/37") : Add_Steel(h.m, 1), 0, 1, 0, 1);
    double r[3] = {9, 9, 9};
    ASSERT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &c.plane, r), 1);
    EXPECT_NEAR(r[0], c.low, 1e-14);
    EXPECT_NEAR(r[1], c.high, 1e-14);
    EXPECT_EQ(r[2], r[1]);
  }
  MaskHolder h;
  const StrainPlane p = Polar(0, 1, 0);
  double r[3];
  EXPECT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &p, nullptr), 0);
  EXPECT_EQ(Calc_XMasque_Strain_Utilisation(nullptr, &p, r), 0);
  ASSERT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &p, r), 1);  // no groups
  EXPECT_EQ(r[1], 0.0);
  const StrainPlane undefined = Polar(0, std::nan(""), 1);  // no verdict on it
  EXPECT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &undefined, r), 0);
}

TEST_F(StrainUtilisation, AReinforcedSectionIsMeasuredAgainstBothRanges) {
  // Concrete y in [0, 0.5] (εcu -3.5) and a bar of BSt 500 SA at y = 0.45
  // (εsu 25): the plane -3.5 at y = 0 and 25 at 0.45 (kappa 63.333) uses
  // the concrete fully and the steel fully; the concrete's far edge at 0.5
  // (28.17) is no limit for class 1 in tension.
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), 0, 0.5, 0, 0.3);
  Add_Point(h.m, Add_Builtin(h.m, "BSt 500 SA"), 0.45, 0.05, 0.001);
  const double kappa = 28.5 / 0.45;
  const StrainPlane p = Polar(0, -3.5, kappa);
  double r[3];
  ASSERT_EQ(Calc_XMasque_Strain_Utilisation(h.m, &p, r), 1);
  EXPECT_NEAR(r[2], 1.0, 1e-12);
  // Class-1 tension against εcu: (-3.5 + 0.5 kappa) / -3.5 = -8.0476.
  EXPECT_NEAR(r[0], (-3.5 + 0.5 * kappa) / -3.5, 1e-12);
}

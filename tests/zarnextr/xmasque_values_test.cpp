// Section values of groups and masks: area, first and second moments,
// principal axes, the stiffness of initial strains and the mean prestrain,
// against values worked out by hand.
#include "xmasque_shapes.h"

using SectionValues = MaskEngine;

// The five-point rule over the half-turn of a circle of radius r centred at
// y = 0: ∫y² dA = 2π r⁴ Σ w sin²θ cos²θ with θ = π p.
static double Five_Point_Circle_yy(double r) {
  const double p[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                       0.9530899229693319};
  const double w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                       0.239314335249683, 0.1184634425280945};
  double s = 0;
  for (int k = 0; k < 5; ++k) {
    const double c = std::cos(kPi * p[k]), sn = std::sin(kPi * p[k]);
    s += w[k] * sn * sn * c * c;
  }
  return 2 * kPi * r * r * r * r * s;
}

TEST_F(SectionValues, AGroupAddsItsAreaAndMomentsAtTheRequestedLevel) {
  // Rectangle b 0.2 (y in [-0.1, 0.1]) by h 0.4 (z in [0, 0.4]):
  // A = 0.08, ∫y dA = 0, ∫z dA = 0.08 × 0.2 = 0.016, ∫z² dA = b h³/3 =
  // 0.2 × 0.064 / 3 = 4.2667e-3, ∫y² dA = b³ h / 12 = 0.008 × 0.4 / 12 =
  // 2.6667e-4, ∫yz dA = 0.
  MaskHolder h;
  XMasqueGroup* g = Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, 0, 0.4);
  Prepare_XMasque(h.m, 0);
  const double expected[10] = {0.08, 0, 0.016, 0.2 * 0.064 / 3, 0.008 * 0.4 / 12, 0, 0, 0, 0, 0};
  struct Case {
    int level;
    double factor;
    int last;  // the last entry the level fills
  } cases[] = {{1, 1.0, 2}, {2, 1.0, 5}, {3, 1.0, 5}, {2, 0.5, 5}, {2, 0.0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " factor " << c.factor);
    g->factors.contribution = c.factor;
    double block[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Add_XMasque_Group_Section_Values(h.m, g, c.level, block), 1);
    for (int i = 0; i < 10; ++i)
      EXPECT_NEAR(block[i], i <= c.last ? c.factor * expected[i] : 0.0, 1e-16) << i;
  }
  EXPECT_EQ(h.m->reference[2], 0.0);  // turned back after the second moments

  g->subtype = 7;
  double block[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Add_XMasque_Group_Section_Values(h.m, g, 2, block), 0);
  EXPECT_EQ(block[0], 0.0);
  g->subtype = XMASQUE_FACE;
}

TEST_F(SectionValues, CirclesTakeTheFivePointRuleForTheirSecondMoments) {
  // Circle r 0.1 at (0, 0.2): A = π 0.01 exactly (constant stress),
  // ∫z dA = 0.2 A, ∫y² dA by the five-point rule 7.7231e-05 (the exact
  // π r⁴/4 = 7.854e-05 is 1.7 % higher).
  MaskHolder h;
  XMasqueGroup* g = Add_Circle(h.m, Add_Steel(h.m, 1), 0, 0.2, 0.1);
  Prepare_XMasque(h.m, 0);
  double b[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Add_XMasque_Group_Section_Values(h.m, g, 2, b), 1);
  EXPECT_NEAR(b[SV_AREA], 0.031415926535897934, 1e-15);
  EXPECT_NEAR(b[SV_ZC], 0.2 * 0.031415926535897934, 1e-15);
  EXPECT_NEAR(b[SV_YY], Five_Point_Circle_yy(0.1), 1e-18);
  EXPECT_NEAR(b[SV_YY], 7.7231e-05, 1e-9);
  EXPECT_NEAR(b[SV_YZ], 0.0, 1e-18);

  // A hollow circle: r 0.1 less a hole of radius 0.05 (negative radius):
  // A = π (0.01 - 0.0025) = 0.023561945, ∫y² dA = 7.7231e-05 × (1 - 0.5⁴).
  MaskHolder hollow;
  XMasqueMaterial* steel = Add_Steel(hollow.m, 1);
  Add_Circle(hollow.m, steel, 0, 0, 0.1);
  Add_Circle(hollow.m, steel, 0, 0, -0.05);
  double s[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(hollow.m, XMASQUE_SELECT_ALL, 2, s), 1);
  EXPECT_NEAR(s[SV_AREA], kPi * 0.0075, 1e-15);
  EXPECT_NEAR(s[SV_YY], Five_Point_Circle_yy(0.1) * 0.9375, 1e-18);
  EXPECT_NEAR(s[SV_I2], Five_Point_Circle_yy(0.1) * 0.9375, 1e-18);
}

TEST_F(SectionValues, AnISectionHasItsHandbookValues) {
  // b 0.2, h 0.3, tf 0.02, tw 0.01, web height 0.26:
  // A = 2 × 0.2 × 0.02 + 0.26 × 0.01 = 0.0106,
  // Iy = b h³/12 - (b - tw) 0.26³/12 = 4.5e-4 - 0.19 × 0.017576 / 12 = 1.7171e-4,
  // Iz = 2 tf b³/12 + 0.26 tw³/12 = 2.6667e-5 + 2.1667e-8 = 2.6688e-5.
  MaskHolder h;
  Add_I_Section(h.m, Add_Steel(h.m, 1), 0.2, 0.3, 0.02, 0.01);
  double s[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(h.m, XMASQUE_SELECT_ALL, 0, s), 1);
  EXPECT_NEAR(s[SV_AREA], 0.0106, 1e-16);
  EXPECT_NEAR(s[SV_YC], 0, 1e-15);
  EXPECT_NEAR(s[SV_ZC], 0, 1e-15);
  EXPECT_NEAR(s[SV_I1], 0.2 * 0.027 / 12 - 0.19 * 0.26 * 0.26 * 0.26 / 12, 1e-17);
  EXPECT_NEAR(s[SV_I2], 2 * 0.02 * 0.008 / 12 + 0.26 * 1e-6 / 12, 1e-17);
  EXPECT_EQ(s[SV_ANGLE], 0.0);
  EXPECT_EQ(s[SV_INITIAL], 0.0);
}

TEST_F(SectionValues, PrincipalAxesStayWithinFortyFiveDegreesOfY) {
  // Rectangle b 0.2 along y, h 0.4 along z, centred: about y b h³/12 =
  // 1.0667e-3, about z h b³/12 = 2.6667e-4.  Turned by 30° the principal
  // angle is 30° = 0.52359878; turned by 60° it is -30° with the two
  // moments exchanged.
  const double Ib = 0.2 * 0.064 / 12, Is = 0.4 * 0.008 / 12;
  struct Case {
    double turn, angle, I1, I2;
  } cases[] = {
      {0, 0, Ib, Is},
      {kPi / 6, 0.5235987755982988, Ib, Is},
      {kPi / 3, -0.5235987755982988, Is, Ib},
      {-kPi / 6, -0.5235987755982988, Ib, Is},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    MaskHolder h;
    Add_Rectangle(h.m, Add_Steel(h.m, 1), -0.1, 0.1, -0.2, 0.2, c.turn);
    double s[10];
    ASSERT_EQ(Calc_XMasque_Section_Values(h.m, XMASQUE_SELECT_ALL, 2, s), 1);
    EXPECT_NEAR(s[SV_AREA], 0.08, 1e-15);
    EXPECT_NEAR(s[SV_ANGLE], c.angle, 1e-12);
    EXPECT_NEAR(s[SV_I1], c.I1, 1e-15);
    EXPECT_NEAR(s[SV_I2], c.I2, 1e-15);
  }
}

TEST_F(SectionValues, TheSelectionWordPicksGroupsByClassAndDesignFlag) {
  // Concrete 0.3 × 0.5 (A 0.15), steel points of 0.002 (designable) and
  // 0.003 (fixed), and a point of a material of typ 5 (0.007).
  MaskHolder h;
  Add_Rectangle(h.m, Add_Builtin(h.m, "C30/37"), 0, 0.3, 0, 0.5);
  XMasqueMaterial* steel = Add_Builtin(h.m, "BSt 500 SA");
  Add_Point(h.m, steel, 0.05, 0.05, 0.002)->factors.designable = 1;
  Add_Point(h.m, steel, 0.25, 0.05, 0.003);
  XMasqueMaterial* other = Add_Steel(h.m, 9);
  other->type = 5;
  Add_Point(h.m, other, 0.1, 0.1, 0.007);
  struct Case {
    int selection;
    double area;
  } cases[] = {{1, 0.15}, {2, 0.002}, {4, 0.003}, {6, 0.005}, {0x10000, 0.007},
               {XMASQUE_SELECT_ALL, 0.162}, {0, 0}};
  for (const Case& c : cases) {
    double s[10];
    ASSERT_EQ(Calc_XMasque_Section_Values(h.m, c.selection, 1, s), 1);
    EXPECT_NEAR(s[SV_AREA], c.area, 1e-15) << c.selection;
    for (int i = 3; i < 10; ++i) EXPECT_EQ(s[i], 0.0);  // level 1 stops at the centroid
  }
  // Steel only, selected as concrete: nothing, and every value 0.
  MaskHolder steel_only;
  Add_Rectangle(steel_only.m, Add_Steel(steel_only.m, 1), 0, 1, 0, 1);
  double s[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(steel_only.m, XMASQUE_SELECT_CLASS1, 3, s), 1);
  for (double v : s) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Calc_XMasque_Section_Values(nullptr, 1, 1, s), 0);
  EXPECT_EQ(Calc_XMasque_Section_Values(steel_only.m, 1, 1, nullptr), 0);
}

TEST_F(SectionValues, InitialStrainsGiveTheirStiffnessOnlyWithTheEngineSwitch) {
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  XMasqueGroup* point = Add_Point(h.m, steel, 0.3, 0.1, 0.01);
  XMasqueGroup* face = Add_Rectangle(h.m, steel, 0, 1, 0, 2);
  point->initial = Cartesian(2, 0, 0);
  point->initial.flags = STRAIN_PLANE_GIVEN;
  face->initial = Cartesian(1, 0, 2);  // M = 1 + 2 z
  face->initial.flags = STRAIN_PLANE_GIVEN;
  double s[10];
  ASSERT_EQ(Calc_XMasque_Section_Values(h.m, XMASQUE_SELECT_ALL, 3, s), 1);
  EXPECT_EQ(s[SV_INITIAL], 0.0);

  // Point: 0.01 × 2² = 0.04.  Face: ∫∫(1 + 2z)² dz dy over [0, 1] × [0, 2]
  // = 2 + 8 + 32/3 = 20.6667 (the plane's curvature points along z, so the
  // system is turned by π/2 for it).
  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  double b[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Add_XMasque_Group_Section_Values(h.m, point, 3, b), 1);
  EXPECT_NEAR(b[SV_INITIAL], 0.04, 1e-16);
  ASSERT_EQ(Calc_XMasque_Section_Values(h.m, XMASQUE_SELECT_ALL, 1000, s), 1);
  EXPECT_NEAR(s[SV_INITIAL], 0.04 + 2 + 8 + 32.0 / 3, 1e-12);
  EXPECT_EQ(h.m->reference[2], 0.0);
}

TEST_F(SectionValues, TheMeanPrestrainDividesByTheAreaOnly) {
  // Unit squares left and right of the origin with prestrains -0.5 and -1.5:
  // ∫e dA = -2, ∫e y dA = -0.5 × -0.5 - 1.5 × 0.5 = -0.5, ∫e z dA = 0; over
  // A = 2: eps0 -1, a = 0.5 / 2 = 0.25, b = 0: kappa 0.25 at angle
  // atan2(0, -0.25) = π (a least-squares fit would give 0.75).
  MaskHolder h;
  XMasqueMaterialLaw law;
  Init_Bilinear_Steel_Law(210000, 235, 150, 0, &law);
  law.epsV = -0.5;
  XMasqueMaterial* a = New_XMasque_Material(1, 2, "a", &law);
  law.epsV = -1.5;
  XMasqueMaterial* b = New_XMasque_Material(2, 2, "b", &law);
  Add_Material_to_XMasque(h.m, a);
  Add_Material_to_XMasque(h.m, b);
  Add_Rectangle(h.m, a, -1, 0, -0.5, 0.5);
  Add_Rectangle(h.m, b, 0, 1, -0.5, 0.5);
  StrainPlane p;
  ASSERT_EQ(Calc_XMasque_Mean_Initial_Strain(h.m, XMASQUE_SELECT_ALL, &p), 1);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], -1.0, 1e-14);
  EXPECT_NEAR(p.v[SP_KAPPA], 0.25, 1e-14);
  EXPECT_NEAR(p.v[SP_ANGLE], kPi, 1e-12);

  // One unit square with the prestrain 2 y: ∫e dA = 2 × 0.5 = 1,
  // ∫e z dA = 2 × 0.25 = 0.5, -∫e y dA = -2/3; over A = 1: eps0 1,
  // kappa √(4/9 + 1/4) = 0.8333, angle atan2(0.5, 2/3) = 0.6435.
  MaskHolder one;
  law.epsV = 0;
  law.prestrain_curvature = 2;
  XMasqueMaterial* c = New_XMasque_Material(3, 2, "c", &law);
  Add_Material_to_XMasque(one.m, c);
  Add_Rectangle(one.m, c, 0, 1, 0, 1);
  ASSERT_EQ(Calc_XMasque_Mean_Initial_Strain(one.m, XMASQUE_SELECT_ALL, &p), 1);
  EXPECT_NEAR(p.v[SP_POLAR_EPS0], 1.0, 1e-14);
  EXPECT_NEAR(p.v[SP_KAPPA], std::sqrt(4.0 / 9 + 0.25), 1e-14);
  EXPECT_NEAR(p.v[SP_ANGLE], std::atan2(0.5, 2.0 / 3), 1e-14);
  EXPECT_EQ(Calc_XMasque_Mean_Initial_Strain(one.m, XMASQUE_SELECT_ALL, nullptr), 0);
}

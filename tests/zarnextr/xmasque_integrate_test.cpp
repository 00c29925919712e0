// Integration over groups: faces edge by edge, circles, thick lines and
// points, each against an integral worked out by hand.
#include "xmasque_shapes.h"

using GroupIntegration = MaskEngine;

static XMasqueTangentBlock Zero() {
  XMasqueTangentBlock b;
  std::memset(&b, 0, sizeof b);
  return b;
}

static XMasqueTangentBlock Integrate_Face(const XMasqueGroup* face, const XMasqueCurve& curve,
                                          int flags = 0, const StrainPlane* initial = nullptr) {
  XMasqueTangentBlock b = Zero();
  for (int i = 0; i < Count_XMasque_Face_Edges(face); ++i) {
    const XMasqueEdge* e = Get_XMasque_Face_Edge(face, i);
    EXPECT_EQ(Integrate_XMasque_Face_Edge(initial, &curve, e->anf, e->end, 1.0, &b, flags), 1);
  }
  return b;
}

TEST_F(GroupIntegration, AFaceIntegratesItsAreaWithTheSenseOfItsOutline) {
  const XMasqueCurve unit = One_Segment_Curve(CURVE_CONSTANT, 1.0);
  struct Case {
    std::vector<std::pair<double, double>> outline;
    double N, My, Mz;
  } cases[] = {
      // Unit square, counter-clockwise: N = 1, My = ∫z dA = 0.5, Mz = -∫y dA = -0.5.
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 0.5, -0.5},
      {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1, -0.5, 0.5},  // clockwise: negated
      // Triangle (0,0) (2,0) (0,3): A = 3, ∫z dA = A × 1 = 3, ∫y dA = A × 2/3 = 2.
      {{{0, 0}, {2, 0}, {0, 3}}, 3, 3, -2},
  };
  for (const Case& c : cases) {
    MaskHolder h;
    XMasqueGroup* face = Add_Polygon_Face(h.m, Add_Steel(h.m, 1), c.outline);
    const XMasqueTangentBlock b = Integrate_Face(face, unit);
    EXPECT_NEAR(b.forces[XMASQUE_N], c.N, 1e-14);
    EXPECT_NEAR(b.forces[XMASQUE_MY], c.My, 1e-14);
    EXPECT_NEAR(b.forces[XMASQUE_MZ], c.Mz, 1e-14);
  }
  // The square's vertical edges (1,0)-(1,1) and (0,1)-(0,0) add nothing.
  MaskHolder h;
  XMasqueGroup* face = Add_Polygon_Face(h.m, Add_Steel(h.m, 1), cases[0].outline);
  for (int i : {1, 3}) {
    XMasqueTangentBlock b = Zero();
    const XMasqueEdge* e = Get_XMasque_Face_Edge(face, i);
    Integrate_XMasque_Face_Edge(nullptr, &unit, e->anf, e->end, 1.0, &b, 0);
    EXPECT_EQ(b.forces[XMASQUE_N], 0.0);
    EXPECT_EQ(b.forces[XMASQUE_MY], 0.0);
    EXPECT_EQ(b.forces[XMASQUE_MZ], 0.0);
  }
}

TEST_F(GroupIntegration, AFaceIsCutWhereTheStrainCrossesASegmentEnd) {
  // -10 up to strain -1, no stress up to 1, then 10; strain = y over the
  // rectangle y in [-2, 2], z in [0, 1]:
  // N = -10 × 1 + 10 × 1 = 0, My = -10 × 0.5 + 10 × 0.5 = 0,
  // Mz = -(-10 × ∫[-2,-1] y dy + 10 × ∫[1,2] y dy) = -(15 + 15) = -30.
  XMasqueCurve band;
  std::memset(&band, 0, sizeof band);
  band.count = 3;
  band.segments[0] = {0, -1, 0, 0, -10, 0, 1, 0, CURVE_CONSTANT};
  band.segments[1] = {0, 1, 0, 0, 0, 0, 1, 0, CURVE_NONE};
  band.segments[2] = {0, XMASQUE_FLOAT_MAX, 0, 0, 10, 0, 1, 0, CURVE_CONSTANT};
  band.plane = Polar(0, 0, 1);
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  XMasqueTangentBlock b = Integrate_Face(Add_Rectangle(h.m, steel, -2, 2, 0, 1), band);
  EXPECT_NEAR(b.forces[XMASQUE_N], 0, 1e-13);
  EXPECT_NEAR(b.forces[XMASQUE_MY], 0, 1e-13);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -30, 1e-13);

  // A thick line wholly inside the stress-free band adds nothing.
  XMasqueGroup* line = Add_Thick_Line(h.m, steel, -0.5, 0, 0.5, 0, 0.1);
  b = Zero();
  Integrate_XMasque_Line_Group(&band, line->members, b.forces, 1.0);
  EXPECT_EQ(b.forces[XMASQUE_N], 0.0);

  // A linear stress 3 ε with ε = y over [0, 1] × [0, 2] is integrated
  // exactly: N = 3 ∫y dA = 3, My = 3 ∫yz dA = 3, Mz = -3 ∫y² dA = -2.
  XMasqueCurve linear = One_Segment_Curve(CURVE_LINEAR, 0, 3);
  linear.plane = Polar(0, 0, 1);
  b = Integrate_Face(Add_Rectangle(h.m, steel, 0, 1, 0, 2), linear);
  EXPECT_NEAR(b.forces[XMASQUE_N], 3, 1e-13);
  EXPECT_NEAR(b.forces[XMASQUE_MY], 3, 1e-13);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -2, 1e-13);
}

TEST_F(GroupIntegration, AFaceGivesTheTangentOfItsStresses) {
  // σ = 3 ε over [0, 1] × [0, 2]: E = 3, and ∫dA = 2, ∫y dA = 1, ∫z dA = 2,
  // ∫y² dA = 2/3, ∫z² dA = 8/3, ∫yz dA = 1.
  XMasqueCurve linear = One_Segment_Curve(CURVE_LINEAR, 0, 3);
  linear.plane = Polar(0, 0.5, 1);
  MaskHolder h;
  XMasqueGroup* face = Add_Rectangle(h.m, Add_Steel(h.m, 1), 0, 1, 0, 2);
  XMasqueTangentBlock b = Integrate_Face(face, linear, XMASQUE_WITH_TANGENT);
  const double J[3][3] = {
      {3 * 2, 3 * 1, 3 * 2},           // ∫E, ∫E y, ∫E z
      {3 * 2, 3 * 1, 3 * 8.0 / 3},     // ∫E z, ∫E z y, ∫E z²
      {-3 * 1, -3 * 2.0 / 3, -3 * 1},  // -∫E y, -∫E y², -∫E y z
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(Tangent_Entry(b, i, j), J[i][j], 1e-13) << i << j;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Tangent_Entry(b, 3, k), 0.0);  // no initial plane
    EXPECT_EQ(Tangent_Entry(b, k, 3), 0.0);
  }

  // Without the tangent flag the entries are left as they were.
  for (double& v : b.tangent) v = 7.0;
  for (int i = 0; i < Count_XMasque_Face_Edges(face); ++i) {
    const XMasqueEdge* e = Get_XMasque_Face_Edge(face, i);
    Integrate_XMasque_Face_Edge(nullptr, &linear, e->anf, e->end, 1.0, &b, 0);
  }
  for (double v : b.tangent) EXPECT_EQ(v, 7.0);
}

TEST_F(GroupIntegration, ACircleIntegratesItsDiskAndANegativeRadiusSubtracts) {
  const XMasqueCurve unit = One_Segment_Curve(CURVE_CONSTANT, 1.0);
  for (double r : {0.1, -0.1}) {
    MaskHolder h;
    XMasqueGroup* c = Add_Circle(h.m, Add_Steel(h.m, 1), 0.3, 0.2, r);
    XMasqueTangentBlock b = Zero();
    ASSERT_EQ(Integrate_XMasque_Circle(&unit, c, &b, 1.0, 0), 1);
    const double A = (r > 0 ? 1 : -1) * 0.031415926535897934;  // π r²
    EXPECT_NEAR(b.forces[XMASQUE_N], A, 1e-15);
    EXPECT_NEAR(b.forces[XMASQUE_MY], 0.2 * A, 1e-15);   // zc A
    EXPECT_NEAR(b.forces[XMASQUE_MZ], -0.3 * A, 1e-15);  // -yc A
  }
  // Half the disk stressed: 0 up to strain 0.3, then 1, with strain = y.  The
  // upper half y > 0.3 has the area π r²/2 and its centroid at
  // yc + 4 r / (3π): ∫σ y dA = 0.3 × 0.0157079633 + 2/3 × 0.001 = 0.0053790557.
  XMasqueCurve half;
  std::memset(&half, 0, sizeof half);
  half.count = 2;
  half.segments[0] = {0, 0.3, 0, 0, 0, 0, 1, 0, CURVE_NONE};
  half.segments[1] = {0, XMASQUE_FLOAT_MAX, 0, 0, 1, 0, 1, 0, CURVE_CONSTANT};
  half.plane = Polar(0, 0, 1);
  MaskHolder h;
  XMasqueGroup* c = Add_Circle(h.m, Add_Steel(h.m, 1), 0.3, 0.2, 0.1);
  XMasqueTangentBlock b = Zero();
  Integrate_XMasque_Circle(&half, c, &b, 1.0, 0);
  EXPECT_NEAR(b.forces[XMASQUE_N], kPi * 0.01 / 2, 1e-15);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -(0.3 * kPi * 0.01 / 2 + 2.0 / 3 * 0.001), 1e-15);
  // The same strain falling with y (kappa -1, strain -0.6 at the centre line
  // mirrored: eps0 0.6 - y) stresses the lower half instead.
  half.plane = Polar(0, 0.6, -1);
  b = Zero();
  Integrate_XMasque_Circle(&half, c, &b, 1.0, 0);
  EXPECT_NEAR(b.forces[XMASQUE_N], kPi * 0.01 / 2, 1e-15);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -(0.3 * kPi * 0.01 / 2 - 2.0 / 3 * 0.001), 1e-15);
}

TEST_F(GroupIntegration, AThickLineCarriesItsStressAlongItsLength) {
  // Edge (0,0)-(0,2), thickness 0.01, σ 10: N = 10 × 0.01 × 2 = 0.2,
  // My = 10 × 0.01 × ∫z dz = 0.1 × 2 = 0.2, Mz = 0.
  const XMasqueCurve ten = One_Segment_Curve(CURVE_CONSTANT, 10.0);
  MaskHolder h;
  XMasqueGroup* line = Add_Thick_Line(h.m, Add_Steel(h.m, 1), 0, 0, 0, 2, 0.01);
  double forces[3] = {0, 0, 0};
  ASSERT_EQ(Integrate_XMasque_Line_Group(&ten, line->members, forces, 1.0), 1);
  EXPECT_NEAR(forces[0], 0.2, 1e-15);
  EXPECT_NEAR(forces[1], 0.2, 1e-15);
  EXPECT_NEAR(forces[2], 0.0, 1e-15);

  // A linear stress 5 y along the edge (0,0)-(2,0), t 0.1, with its tangent:
  // N = 0.5 ∫y dy = 1, Mz = -0.5 ∫y² dy = -4/3; ∫E = 0.5 × 2 = 1,
  // ∫E y = 0.5 × 2 = 1, ∫E y² = 0.5 × 8/3.
  XMasqueCurve linear = One_Segment_Curve(CURVE_LINEAR, 0, 5);
  linear.plane = Polar(0, 0, 1);
  XMasqueGroup* flat = Add_Thick_Line(h.m, Add_Steel(h.m, 2), 2, 0, 0, 0, 0.1);
  XMasqueTangentBlock b = Zero();
  Integrate_XMasque_Line_Items(&linear, flat->members, 1.0, &b, XMASQUE_WITH_TANGENT);
  EXPECT_NEAR(b.forces[XMASQUE_N], 1, 1e-13);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -4.0 / 3, 1e-13);
  EXPECT_NEAR(Tangent_Entry(b, 0, 0), 1, 1e-13);
  EXPECT_NEAR(Tangent_Entry(b, 0, 1), 1, 1e-13);
  EXPECT_NEAR(Tangent_Entry(b, 2, 1), -4.0 / 3, 1e-13);
}

TEST_F(GroupIntegration, PointsTakeTheStressAtTheirStrainAndTheInitialStrainOnRequest) {
  // Stress 3 ε up to strain 2, none beyond.
  XMasqueCurve c = One_Segment_Curve(CURVE_LINEAR, 0, 3);
  c.segments[0].end = 2;
  c.plane = Polar(0, 1, 2);  // strain 1 + 2 y
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  XMasqueGroup* near = Add_Point(h.m, steel, 0.25, 0.2, 0.01);  // strain 1.5: σ 4.5
  XMasqueGroup* far = Add_Point(h.m, steel, 1.0, 0.2, 0.01);    // strain 3: beyond the table
  XMasqueTangentBlock b = Zero();
  Integrate_XMasque_Point_Group(nullptr, &c, far->members, 1.0, &b, XMASQUE_WITH_TANGENT);
  for (double v : b.forces) EXPECT_EQ(v, 0.0);

  // F = 4.5 × 0.01 = 0.045: My = 0.2 F = 0.009, Mz = -0.25 F = -0.01125.
  // Initial plane M = 2 + 1 y = 2.25 at the point: R3 = F M = 0.10125 with
  // the engine switch on, nothing without it.  K = E A = 0.03:
  // J(3,0) = K M = 0.0675, J(0,3) = -0.0675, J(3,3) = -K M² = -0.151875.
  StrainPlane initial = Cartesian(2, 1, 0);
  initial.flags = STRAIN_PLANE_GIVEN;
  Integrate_XMasque_Point_Group(&initial, &c, near->members, 1.0, &b, XMASQUE_WITH_TANGENT);
  EXPECT_NEAR(b.forces[XMASQUE_N], 0.045, 1e-15);
  EXPECT_NEAR(b.forces[XMASQUE_MY], 0.009, 1e-15);
  EXPECT_NEAR(b.forces[XMASQUE_MZ], -0.01125, 1e-15);
  EXPECT_EQ(b.forces[XMASQUE_R3], 0.0);
  EXPECT_EQ(Tangent_Entry(b, 3, 3), 0.0);

  Set_XMasque_Engine_Flags(XMASQUE_ENGINE_INITIAL_STRAINS);
  b = Zero();
  Integrate_XMasque_Point_Group(&initial, &c, near->members, 1.0, &b, XMASQUE_WITH_TANGENT);
  EXPECT_NEAR(b.forces[XMASQUE_R3], 0.10125, 1e-15);
  EXPECT_NEAR(Tangent_Entry(b, 3, 0), 0.0675, 1e-15);
  EXPECT_NEAR(Tangent_Entry(b, 0, 3), -0.0675, 1e-15);
  EXPECT_NEAR(Tangent_Entry(b, 3, 3), -0.151875, 1e-15);
}

TEST_F(GroupIntegration, StrainSideFactorsScaleTheStressesOfEachSide) {
  // Upper side (strain above 0): strains × 2, stresses × 3.  A constant
  // stress 1 over the unit square at strain 0.5 becomes 3; the linear stress
  // ε of a point at strain 0.5 is evaluated at 1 and becomes 3.
  StrainSideFactors f;
  Get_Strain_Side_Factors(&f);
  f.upper[0] = 2;
  f.upper[1] = 3;
  f.flags = 2;
  Set_Strain_Side_Factors(&f);
  MaskHolder h;
  XMasqueMaterial* steel = Add_Steel(h.m, 1);
  XMasqueCurve unit = One_Segment_Curve(CURVE_CONSTANT, 1.0);
  unit.plane = Polar(0, 0.5, 0);
  const XMasqueTangentBlock b =
      Integrate_Face(Add_Polygon_Face(h.m, steel, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), unit);
  EXPECT_NEAR(b.forces[XMASQUE_N], 3, 1e-14);
  XMasqueCurve linear = One_Segment_Curve(CURVE_LINEAR, 0, 1);
  linear.plane = Polar(0, 0.5, 0);
  XMasqueTangentBlock p = Zero();
  Integrate_XMasque_Point_Group(nullptr, &linear, Add_Point(h.m, steel, 0, 0, 1)->members, 1.0,
                                &p, 0);
  EXPECT_NEAR(p.forces[XMASQUE_N], 3, 1e-14);
}

TEST_F(GroupIntegration, ResultBlocksAreAddedWithNullOperandsAsZero) {
  XMasqueTangentBlock a = Zero(), s;
  for (int i = 0; i < 4; ++i) a.forces[i] = i + 1;
  for (int i = 0; i < 16; ++i) a.tangent[i] = 10 + i;
  std::memset(&s, 0x55, sizeof s);
  ASSERT_EQ(Add_XMasque_Result_Blocks(nullptr, nullptr, &s), 1);
  for (double v : s.forces) EXPECT_EQ(v, 0.0);
  Add_XMasque_Result_Blocks(&a, nullptr, &s);
  EXPECT_EQ(std::memcmp(&a, &s, sizeof a), 0);
  Add_XMasque_Result_Blocks(&a, &a, &a);  // into an operand
  EXPECT_EQ(a.forces[3], 8.0);
  EXPECT_EQ(a.tangent[15], 50.0);
  EXPECT_EQ(Add_XMasque_Result_Blocks(&a, &a, nullptr), 0);
}

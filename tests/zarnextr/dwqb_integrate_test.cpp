// Integrals of the thin-walled section: the Gauss rule along lines, polygon
// area integrals, principal axes and section values with their extremes over
// the outline points.
#include <cmath>

#include "dwqb_fixture.h"

using SectionIntegrals = ThinWalled;

static double Mean_Of_Power(int m, int power) {
  double xi[DWQB_GAUSS_MAX_POINTS], w[DWQB_GAUSS_MAX_POINTS];
  int n = Get_DWQB_Gauss_Points(m, xi, w);
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += w[k] * std::pow(xi[k], power);
  return sum;
}

// Five points are exact up to degree 9: the mean of xi^8 over [-1, 1] is
// 1/9.  For xi^10 one interval gives 2·0.1184634·0.9061798^10 +
// 2·0.2393143·0.5384693^10 = 0.0884623 + 0.0009809 = 0.0894432; four
// intervals come close to the exact 1/11 = 0.0909091.
TEST_F(SectionIntegrals, TheGaussRuleAveragesOverTheLine) {
  for (int m = 1; m <= 4; ++m) EXPECT_NEAR(Mean_Of_Power(m, 0), 1.0, 1e-15);
  EXPECT_NEAR(Mean_Of_Power(1, 8), 1.0 / 9.0, 1e-14);
  EXPECT_NEAR(Mean_Of_Power(1, 10), 0.0894432, 5e-8);
  EXPECT_NEAR(Mean_Of_Power(4, 10), 0.0909091, 5e-8);

  double xi[DWQB_GAUSS_MAX_POINTS], w[DWQB_GAUSS_MAX_POINTS];
  EXPECT_EQ(Get_DWQB_Gauss_Points(2, xi, w), 10);
  EXPECT_DOUBLE_EQ(xi[2], -0.5);  // middle node of the first half
  EXPECT_DOUBLE_EQ(xi[7], 0.5);
  EXPECT_DOUBLE_EQ(w[2], 0.2844444444444445 / 2);
  EXPECT_EQ(Get_DWQB_Gauss_Points(0, xi, w), 5);  // clamped to 1..4
  EXPECT_EQ(Get_DWQB_Gauss_Points(9, xi, w), 20);

  DWQBLineGeometry g = {};
  EXPECT_EQ(Count_DWQB_Subintervals(&g), 1);  // straight
  g.pieces = 20;
  EXPECT_EQ(Count_DWQB_Subintervals(&g), 4);
  g.pieces = 2;
  EXPECT_EQ(Count_DWQB_Subintervals(&g), 2);
}

static DWQBSectionSums Polygon_Sums(const double (*p)[2], int n) {
  DWQBSectionSums s = {};
  int first = 0;
  for (int i = 0; i < n; ++i)
    Add_Polygon_Edge_Moments(s.value, &first, p[i][0], p[i][1], p[(i + 1) % n][0],
                             p[(i + 1) % n][1]);
  return s;
}

// Unit square: A 1, ∫y = ∫z = 1/2, ∫y² = ∫z² = 1/3, ∫yz = 1/4, ∫y³ = ∫z³
// = 1/4, ∫y²z = ∫yz² = 1/3 · 1/2 = 1/6.
// Triangle (0,0), (3,0), (0,4): A 6, ∫y = A·1 = 6, ∫z = A·4/3 = 8,
// ∫y² = A/6·(9) = 9, ∫yz = A/12·(3·4) = 6, ∫z² = A/6·16 = 16,
// ∫y³ = A/10·27 = 16.2, ∫z³ = A/10·64 = 38.4,
// ∫y²z = ∫0..3 y²·(4(1 - y/3))²/2 dy = 216·∫0..1 u²(1-u)² du = 216/30 = 7.2,
// ∫yz² = ∫0..3 y·(4(1 - y/3))³/3 dy = 192·∫0..1 u(1-u)³ du = 192/20 = 9.6.
TEST_F(SectionIntegrals, PolygonIntegralsOfASquareAndATriangle) {
  const double square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const double triangle[3][2] = {{0, 0}, {3, 0}, {0, 4}};
  struct Case {
    const double (*points)[2];
    int n;
    double expected[14];
  } cases[] = {
      {square, 4, {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25, 0, 1, 0, 1}},
      {triangle, 3, {6, 6, 8, 9, 6, 16, 16.2, 7.2, 9.6, 38.4, 0, 3, 0, 4}},
  };
  for (const Case& c : cases) {
    DWQBSectionSums s = Polygon_Sums(c.points, c.n);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(s.value[i], c.expected[i], 1e-12) << i;
    // Clockwise: every integral changes its sign, the box stays.
    double reversed[4][2];
    for (int i = 0; i < c.n; ++i) {
      reversed[i][0] = c.points[c.n - 1 - i][0];
      reversed[i][1] = c.points[c.n - 1 - i][1];
    }
    DWQBSectionSums r = Polygon_Sums(reversed, c.n);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(r.value[i], -c.expected[i], 1e-12) << i;
    for (int i = 10; i < 14; ++i) EXPECT_EQ(r.value[i], c.expected[i]) << i;
  }
}

// (Iy, Iz, Iyz) = (1, 2, 0.5): 2a = atan2(-1, -1) = -3pi/4, a = -3pi/8 lies
// below -pi/4, so a moves by pi/2 to pi/8 = 0.392699 and the values
// (3 ± √2)/2 = 2.207107, 0.792893 swap: I_eta = ∫zeta² = 0.792893.
// (2, 1, 0.5): a = atan2(-1, 1)/2 = -pi/8, I_eta the larger 2.207107.
TEST_F(SectionIntegrals, PrincipalAxesStayWithinAQuarterOfPi) {
  struct Case {
    double iy, iz, iyz, alpha, i_eta, i_zeta;
  } cases[] = {
      {1, 2, 0.5, 0.392699, 0.792893, 2.207107},
      {2, 1, 0.5, -0.392699, 2.207107, 0.792893},
      {1, 2, -0.5, -0.392699, 0.792893, 2.207107},
      {3, 1, 0, 0, 3, 1},                  // no product: the axes themselves
      {3, 1, 3e-6, 0, 3, 1},               // within (3 + 1)·1e-6
      {1, 1, 1, -M_PI / 4, 2, 0},          // a = atan2(-2, 0)/2 = -pi/4 stays
  };
  for (const Case& c : cases) {
    double alpha, i_eta, i_zeta;
    Calc_DWQB_Principal_Axes(c.iy, c.iz, c.iyz, &alpha, &i_eta, &i_zeta);
    SCOPED_TRACE(c.iyz * 10 + c.iy);
    EXPECT_NEAR(alpha, c.alpha, 1e-6);
    EXPECT_NEAR(i_eta, c.i_eta, 1e-6);
    EXPECT_NEAR(i_zeta, c.i_zeta, 1e-6);
    // I_eta is ∫zeta² about the axis at alpha.
    double ca = std::cos(alpha), sa = std::sin(alpha);
    EXPECT_NEAR(i_eta, c.iy * ca * ca - 2 * c.iyz * sa * ca + c.iz * sa * sa, 1e-9);
  }
}

// One valid straight outline piece per polygon edge, on a line record of
// a one-part tree.
static void Set_Outline(DWQBLine* line, const double (*p)[2], int n) {
  for (int i = 0; i < n; ++i) {
    DWQBLineOutline& piece = line->outlines[i];
    piece = DWQBLineOutline{};
    piece.flags = DWQB_OUTLINE_COMPUTED | unsigned(i);
    piece.p1y = p[i][0];
    piece.p1z = p[i][1];
    piece.p2y = p[(i + 1) % n][0];
    piece.p2z = p[(i + 1) % n][1];
  }
}

// The section values of a polygon that is also the outline of the one line
// of a one-part tree.
static DWQBSectionValues Values_With_Outline(const double (*p)[2], int n, double t) {
  DWQBSectionSums sums = Polygon_Sums(p, n);
  sums.value[DWQB_S_T_MIN] = sums.value[DWQB_S_T_MAX] = t;
  DWQBLine* line = Add_Test_Line(0, 0, 10, 0, t, t);
  Set_Outline(line, p, n);
  DWQBResultNode* root = Prepare_DWQB_Result_Buffer(1, 1);
  Add_DWQB_Result_Line(Add_DWQB_Result_Part(), line);
  DWQBSectionValues out;
  Calc_DWQB_Section_Values(root, &sums, &out);
  return out;
}

// A plate 10 × 1 from (0,-0.5) to (10,0.5): A 10, centroid (5, 0),
// Iy = 10·1³/12 = 0.833333, Iz = 1·10³/12 = 83.3333, no product, alpha 0.
// Section moduli Iy/(∓0.5) = ∓1.666667 and Iz/(∓5) = ∓16.66667.  The
// bending coefficients k1 = z/Iy and k2 = -y/Iz over the corners reach
// ±0.6 and ±0.06, whose reciprocals are ±1.666667 and ±16.66667; the
// principal moduli are those of the section axes.
TEST_F(SectionIntegrals, SectionValuesOfAPlateWithItsOutline) {
  const double plate[4][2] = {{0, -0.5}, {10, -0.5}, {10, 0.5}, {0, 0.5}};
  DWQBSectionValues out = Values_With_Outline(plate, 4, 1.0);
  const double* v = out.value;
  const double iy = 10.0 / 12, iz = 1000.0 / 12;
  double expected[DWQB_VALUE_COUNT] = {
      10, 5, 0, 50, 0, iy, 1000.0 / 3, 0,  // A, centroid, first and second moments
      iy, iz, 0, 0, iy, iz, 0, 0,          // centroidal, principal, Wagner values
      -5, 5, -0.5, 0.5, 1, 1,              // extents and thicknesses
      -iy / 0.5, iy / 0.5, -iz / 5, iz / 5,
      -1 / 0.6, 1 / 0.6, -1 / 0.06, 1 / 0.06,  // k2 = -y/Iz: minimum at y = +5
      -5, 5, -0.5, 0.5,
      -iy / 0.5, iy / 0.5, -iz / 5, iz / 5};
  for (int i = 0; i < DWQB_VALUE_COUNT; ++i) EXPECT_NEAR(v[i], expected[i], 1e-9) << i;

  // Without a tree the values from the outline points stay 0.
  DWQBSectionSums sums = Polygon_Sums(plate, 4);
  Calc_DWQB_Section_Values(nullptr, &sums, &out);
  for (int i = DWQB_V_K1_MIN; i < DWQB_VALUE_COUNT; ++i) EXPECT_EQ(out.value[i], 0.0) << i;
}

// The same plate turned by 30° about its centroid: alpha = 30° (the raw
// angle -60° lies outside ±45° and moves by 90°), and in principal axes
// everything is as for the plate lying flat.
TEST_F(SectionIntegrals, ATurnedPlateHasTheSameValuesInItsPrincipalAxes) {
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const double local[4][2] = {{-5, -0.5}, {5, -0.5}, {5, 0.5}, {-5, 0.5}};
  double plate[4][2];
  for (int i = 0; i < 4; ++i) {
    plate[i][0] = 2.0 + local[i][0] * c - local[i][1] * s;
    plate[i][1] = 1.0 + local[i][0] * s + local[i][1] * c;
  }
  DWQBSectionValues out = Values_With_Outline(plate, 4, 1.0);
  const double* v = out.value;
  const double iy = 10.0 / 12, iz = 1000.0 / 12;
  EXPECT_NEAR(v[DWQB_V_YS], 2.0, 1e-12);
  EXPECT_NEAR(v[DWQB_V_ZS], 1.0, 1e-12);
  EXPECT_NEAR(v[DWQB_V_ALPHA], M_PI / 6, 1e-12);
  EXPECT_NEAR(v[DWQB_V_I_ETA], iy, 1e-9);
  EXPECT_NEAR(v[DWQB_V_I_ZETA], iz, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ETA_MIN], -5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ETA_MAX], 5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ZETA_MIN], -0.5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_ZETA_MAX], 0.5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_W_ETA_MAX], iy / 0.5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_W_ZETA_MIN], -iz / 5, 1e-9);
  EXPECT_NEAR(v[DWQB_V_WAGNER_ETA], 0.0, 1e-9);  // symmetric both ways
  EXPECT_NEAR(v[DWQB_V_WAGNER_ZETA], 0.0, 1e-9);
}

// Triangle (-1,0), (1,0), (0,3): A 3, centroid (0, 1), Iy = b h³/36 = 1.5,
// Iz = h b³/48 = 0.5, symmetric about the z axis.  With u = z - 1 and the
// width w = 2(2 - u)/3: ∫u³ dA = (2/3)∫-1..2 u³(2 - u) du = 0.6 and
// ∫u y² dA = ∫u w³/12 du = (2/81)∫-1..2 u(2 - u)³ du = -0.2, so
// ∫zeta (eta² + zeta²) dA / I_eta = 0.4/1.5 = 0.266667.
TEST_F(SectionIntegrals, TheWagnerValueOfATriangle) {
  const double triangle[3][2] = {{-1, 0}, {1, 0}, {0, 3}};
  DWQBSectionSums sums = Polygon_Sums(triangle, 3);
  DWQBSectionValues out;
  Calc_DWQB_Section_Values(nullptr, &sums, &out);
  EXPECT_NEAR(out.value[DWQB_V_IY], 1.5, 1e-12);
  EXPECT_NEAR(out.value[DWQB_V_IZ], 0.5, 1e-12);
  EXPECT_NEAR(out.value[DWQB_V_WAGNER_ETA], 0.0, 1e-12);
  EXPECT_NEAR(out.value[DWQB_V_WAGNER_ZETA], 0.4 / 1.5, 1e-12);
  EXPECT_NEAR(out.value[DWQB_V_WY_MAX], 1.5 / 2.0, 1e-12);  // Iy/(3 - 1)
}

TEST_F(SectionIntegrals, ASectionWithoutAreaHasNoCentroid) {
  const double clockwise[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DWQBSectionSums sums = Polygon_Sums(clockwise, 4);
  DWQBSectionValues out;
  Calc_DWQB_Section_Values(nullptr, &sums, &out);
  EXPECT_NEAR(out.value[DWQB_V_A], -1.0, 1e-12);
  EXPECT_EQ(out.value[DWQB_V_YS], 0.0);
  EXPECT_EQ(out.value[DWQB_V_IY], 0.0);
  EXPECT_EQ(out.value[DWQB_V_ALPHA], 0.0);
  EXPECT_NEAR(out.value[DWQB_V_SZZ], -1.0 / 3, 1e-12);  // copied as summed
  for (double x : out.value) EXPECT_TRUE(std::isfinite(x));
}

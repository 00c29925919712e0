// Section values of closed polygons: values worked out by hand.
#include "itools/polysection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
struct SectionCase {
  std::vector<double> x, y;
  double area, cx, cy, perimeter, ix, iy, ixx, iyy, ixy;
};
}  // namespace

// Unit square counter-clockwise: c = 0, 1, 1, 0 for its four edges;
// ∫x = (1·2 + 1·1)/6 = 0.5, ∫x² = (1·3 + 1·1)/12 = 1/3,
// ∫xy = (1·3 + 1·3)/24 = 0.25.  Listed clockwise the integrals change sign.
// Right triangle (0,0), (3,0), (0,4): area 6, centroid (1, 4/3),
// ∫x = 6·1, ∫y = 6·4/3, ∫x² = b³h/12 = 27·4/12, ∫y² = bh³/12 = 3·64/12,
// ∫xy = b²h²/24 = 9·16/24.
static const SectionCase SECTION_CASES[] = {
    {{0, 1, 1, 0}, {0, 0, 1, 1}, 1, 0.5, 0.5, 4, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25},
    {{0, 0, 1, 1}, {0, 1, 1, 0}, 1, 0.5, 0.5, 4, -0.5, -0.5, -1.0 / 3, -1.0 / 3, -0.25},
    {{0, 3, 0}, {0, 0, 4}, 6, 1, 4.0 / 3, 12, 6, 8, 9, 16, 6},
};

TEST(PolygonSection, AreaCentroidPerimeterAndIntegrals) {
  for (const SectionCase& c : SECTION_CASES) {
    const int n = int(c.x.size());
    const double* x = c.x.data();
    const double* y = c.y.data();
    double cx = -9, cy = -9;
    EXPECT_EQ(Calc_Polygon_Centroid(n, x, y, &cx, &cy), 0);
    EXPECT_NEAR(cx, c.cx, 1e-12);
    EXPECT_NEAR(cy, c.cy, 1e-12);
    const PolygonPoint g = Calc_Polygon_Centroid_Point(n, x, y);
    EXPECT_NEAR(g.x, c.cx, 1e-12);
    EXPECT_NEAR(g.y, c.cy, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Area(n, x, y), c.area, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Perimeter(n, x, y), c.perimeter, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Integral_X(n, x, y), c.ix, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Integral_Y(n, x, y), c.iy, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Integral_XX(n, x, y), c.ixx, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Integral_YY(n, x, y), c.iyy, 1e-12);
    EXPECT_NEAR(Calc_Polygon_Integral_XY(n, x, y), c.ixy, 1e-12);
  }
}

// A polygon without area has no centroid: the answer says so and the point
// is the mean of its points, never an infinity or NaN.
TEST(PolygonSection, PolygonsWithoutAreaGetAFiniteCentroid) {
  const struct {
    std::vector<double> x, y;
    double cx, cy;
  } cases[] = {
      {{0, 2, 4}, {0, 0, 0}, 2, 0},                  // collinear: (0 + 2 + 4)/3
      {{1, 1, 1, 1}, {5, 5, 5, 5}, 1, 5},            // one point four times
      {{0, 1, 1, 0}, {0, 0, 1e-13, 1e-13}, 0.5, 5e-14},  // area 1e-13 < 1e-12·(1 + 1e-26)
      {{}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    double cx = -9, cy = -9;
    EXPECT_EQ(Calc_Polygon_Centroid(int(c.x.size()), c.x.data(), c.y.data(), &cx, &cy), 1);
    EXPECT_NEAR(cx, c.cx, 1e-12);
    EXPECT_NEAR(cy, c.cy, 1e-12);
  }
  // A small polygon with area keeps its centroid: 1e-3 x 1e-3 has 1e-6 > 1e-12·2e-6.
  const double x[] = {0, 1e-3, 1e-3, 0}, y[] = {0, 0, 1e-3, 1e-3};
  double cx, cy;
  EXPECT_EQ(Calc_Polygon_Centroid(4, x, y, &cx, &cy), 0);
  EXPECT_NEAR(cx, 5e-4, 1e-15);
}

TEST(EquivalentRectangle, AreaAndPrincipalMomentRatio) {
  const struct {
    std::vector<double> x, y;
    double width, height;
    std::vector<double> ex, ey;
  } cases[] = {
      // 4 x 1: about the centroid Jyy = 4·1³/12 = 1/3, Jxx = 1·4³/12 = 16/3,
      // Jxy = 0; φ = ½·atan(0/(1/3 - 16/3)) = 0; I1 = 1/3, I2 = 16/3;
      // h = √(4·√(1/16)) = 1, b = 4/1
      {{0, 4, 4, 0}, {0, 0, 1, 1}, 4, 1, {-2, 2, 2, -2}, {-0.5, -0.5, 0.5, 0.5}},
      // 1 x 2: Jyy = 1·8/12 = 2/3, Jxx = 2·1/12 = 1/6; I1 = 2/3, I2 = 1/6;
      // h = √(2·√4) = 2, b = 2/2
      {{0, 1, 1, 0}, {0, 0, 2, 2}, 1, 2, {-0.5, 0.5, 0.5, -0.5}, {-1, -1, 1, 1}},
      // the unit square: equal moments, no product moment, so 0/0 must not
      // become the angle; I1 = I2, h = √(1·1) = 1
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 1, 1, {-0.5, 0.5, 0.5, -0.5}, {-0.5, -0.5, 0.5, 0.5}},
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.x, y = c.y;
    double width = -9, height = -9, angle = -9;
    EXPECT_EQ(Calc_Equivalent_Rectangle(4, x.data(), y.data(), &width, &height, &angle), 0);
    EXPECT_NEAR(width, c.width, 1e-12);
    EXPECT_NEAR(height, c.height, 1e-12);
    EXPECT_NEAR(angle, 0, 1e-12);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(x[i], c.ex[i], 1e-12);
      EXPECT_NEAR(y[i], c.ey[i], 1e-12);
    }
  }
  std::vector<double> x = {0, 2, 4}, y = {1, 1, 1};
  double width = -9, height = -9, angle = -9;
  EXPECT_EQ(Calc_Equivalent_Rectangle(3, x.data(), y.data(), &width, &height, &angle), 1);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(x, (std::vector<double>{-2, 0, 2}));  // about the mean point (2, 1)
  EXPECT_EQ(y, (std::vector<double>{0, 0, 0}));
}

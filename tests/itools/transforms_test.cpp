// Point-array transforms, polygon orientation, line angles and mean angles.
#include "itools/transforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "itools/countmem.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace transforms_test {

static const double PI = 3.141592653589793;

TEST(PointTransforms, LocalAndGlobalAreInverse) {
  // (2,1) about (1,1): dx = 1, dy = 0; angle pi/2 (c = 0, s = 1), scale 2:
  // x' = 2(1*0 + 0*1) = 0, y' = 2(0*0 - 1*1) = -2.
  double x[] = {2, 4}, y[] = {1, 3};
  Transform_Points_To_Local(x, y, 2, 1, 1, PI / 2, 2);
  EXPECT_NEAR(x[0], 0, 1e-12);
  EXPECT_NEAR(y[0], -2, 1e-12);
  // (4,3): dx = 3, dy = 2: x' = 2(0 + 2) = 4, y' = 2(0 - 3) = -6.
  EXPECT_NEAR(x[1], 4, 1e-12);
  EXPECT_NEAR(y[1], -6, 1e-12);
  Transform_Points_To_Global(x, y, 2, 1, 1, PI / 2, 2);
  EXPECT_NEAR(x[0], 2, 1e-12);
  EXPECT_NEAR(y[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 4, 1e-12);
  EXPECT_NEAR(y[1], 3, 1e-12);

  Transform_Points_To_Local(x, y, 0, 1, 1, PI / 2, 2);  // n = 0 leaves them
  EXPECT_EQ(x[0], 2);
}

TEST(PointTransforms, IntegerResultsRoundHalfAwayFromZero) {
  // Angle 0, scale 1, origin 0: the values themselves are rounded.
  double x[] = {2.5, 1e12, 0.49}, y[] = {-2.5, -1e12, -0.49};
  int ix[3], iy[3];
  Transform_Points_To_Local_Int(x, y, 3, 0, 0, 0, 1, ix, iy);
  EXPECT_EQ(ix[0], 3);
  EXPECT_EQ(iy[0], -3);
  EXPECT_EQ(ix[1], INT_MAX);  // beyond int: held at the limit
  EXPECT_EQ(iy[1], INT_MIN);
  EXPECT_EQ(ix[2], 0);
  EXPECT_EQ(iy[2], 0);
}

TEST(PolygonOrientation, ReversesOnlyWhenNeeded) {
  Reset_Live_Block_Count();
  // Clockwise square: area = 1/2 (0*1-0*0 + 0*1-1*1 + 1*0-1*1 + 1*0-0*0) = -1.
  double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};
  Set_Polygon_Orientation(4, x, y, 1);
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 1, 0, 0}));
  EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{0, 1, 1, 0}));
  Set_Polygon_Orientation(4, x, y, 3);  // already counter-clockwise
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{1, 1, 0, 0}));
  Set_Polygon_Orientation(4, x, y, 2);  // even flag: clockwise again
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(Get_Live_Block_Count(), 0);

  // Flipping y at h = 1 turns the clockwise square (0,0),(0,1),(1,1),(1,0)
  // into (0,1),(0,0),(1,0),(1,1), which is counter-clockwise already.
  double xo[4], yo[4];
  Flip_Points_Y_And_Orient(4, x, y, 1, xo, yo);
  EXPECT_EQ(std::vector<double>(xo, xo + 4), (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(std::vector<double>(yo, yo + 4), (std::vector<double>{1, 0, 0, 1}));
}

TEST(LineAngles, DirectionsOfLines) {
  const struct {
    double x2, y2, angle, full;
  } cases[] = {
      {1, 0, 0, 0},
      {-1, 0, PI, PI},                 // atan(0) + pi
      {0, 0, 3 * PI / 2, 3 * PI / 2},  // coinciding points
      {0, 2, PI / 2, PI / 2},
      {-1, -1, 5 * PI / 4, 5 * PI / 4},  // atan(1) + pi
      {1, -1, -PI / 4, 7 * PI / 4},      // atan(-1); full circle: -pi/4 + 2pi
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Calc_Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(Calc_Line_Angle_Full_Circle(0, 0, c.x2, c.y2), c.full, 1e-12)
        << c.x2 << "," << c.y2;
  }
}

TEST(LineAngles, DirectionComponentsAreExactAlongTheAxes) {
  const struct {
    double x2, y2, c, s;
  } cases[] = {
      {0, 2, 0, 1},    // upwards: an exact 0, not the cosine of pi/2
      {0, -3, 0, -1},  // downwards
      {-5, 0, -1, 0},
      {3, 4, 0.6, 0.8},  // the 3-4-5 triangle
      {0, 0, 0, -1},     // coinciding points: the direction 3pi/2 of Calc_Line_Angle
  };
  for (const auto& c : cases) {
    double cs, sn;
    Calc_Line_Direction(0, 0, c.x2, c.y2, &cs, &sn);
    EXPECT_NEAR(cs, c.c, 1e-15) << c.x2 << "," << c.y2;
    EXPECT_NEAR(sn, c.s, 1e-15) << c.x2 << "," << c.y2;
    if (c.x2 == 0 && c.y2 != 0) {
      EXPECT_EQ(cs, 0.0);
    }
  }
}

TEST(LineAngles, AngleBetweenLines) {
  EXPECT_NEAR(Calc_Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 3), PI / 2, 1e-12);
  EXPECT_NEAR(Calc_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 3, 5), PI, 1e-12);  // c = -2 / (1 * 2)
  // Parallel lines whose cosine rounds above 1 still give 0, not NaN.
  EXPECT_EQ(Calc_Angle_Between_Lines(0, 0, 0.1, 0.1, 0, 0, 0.2, 0.2), 0);
}

TEST(MeanAngles, TheShorterWayRound) {
  const struct {
    double a, b, mean;
  } cases[] = {
      {10, 50, 30},    // (10 + 50) / 2
      {350, 10, 0},    // mean 180, the two lie 340 apart: 180 - 180
      {-90, 90, 180},  // -90 -> 270; mean 180, exactly a half turn apart: kept
      {30, -30, 0},    // 330 and 30: mean 180 - 180
      {-720, 0, 0},    // -720 + 2 * 360 = 0
  };
  for (const auto& c : cases) EXPECT_NEAR(Calc_Mean_Angle_Deg(c.a, c.b), c.mean, 1e-12) << c.a;
  EXPECT_NEAR(Calc_Mean_Angle_Rad(-PI / 2, PI / 2), PI, 1e-12);
  EXPECT_TRUE(std::isnan(Calc_Mean_Angle_Deg(-INFINITY, 10)));  // ends instead of looping
}

TEST(MeanAngles, NormalizedAnglesAreNotNegative) {
  EXPECT_NEAR(Normalize_Angle_Rad(-PI / 2), 3 * PI / 2, 1e-12);
  EXPECT_NEAR(Normalize_Angle_Rad(-5 * PI), PI, 1e-12);  // -5pi + 3 * 2pi
  EXPECT_EQ(Normalize_Angle_Rad(7.0), 7.0);              // 2pi and more stay
  EXPECT_EQ(Normalize_Angle_Rad(-0.00001), -0.00001);    // rounds to -0.0000, not below 0
  EXPECT_TRUE(std::isnan(Normalize_Angle_Rad(-INFINITY)));
  const double huge = Normalize_Angle_Rad(-1e300);  // would take 1e299 turns one by one
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, 2 * PI);
}

TEST(Projection, PointsMoveOntoTheLine) {
  // Line y = x: (2,0) projects to (1,1), (0,4) to (2,2).
  double x[] = {2, 0}, y[] = {0, 4};
  Project_Points_On_Line(2, x, y, 0, 0, 3, 3);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(y[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(y[1], 2, 1e-12);
  // Vertical line x = 5: (1,7) projects to (5,7), either way up.
  double vx[] = {1}, vy[] = {7};
  Project_Points_On_Line(1, vx, vy, 5, 0, 5, 10);
  EXPECT_NEAR(vx[0], 5, 1e-12);
  EXPECT_NEAR(vy[0], 7, 1e-12);
  vx[0] = -3;
  Project_Points_On_Line(1, vx, vy, 5, 10, 5, 0);
  EXPECT_NEAR(vx[0], 5, 1e-12);
  EXPECT_NEAR(vy[0], 7, 1e-12);
}

TEST(Extent, AlongADirection) {
  const double x[] = {0, 3}, y[] = {0, 4};
  EXPECT_EQ(Calc_Extent_Along_Direction(2, x, y, 0), 3);
  EXPECT_NEAR(Calc_Extent_Along_Direction(2, x, y, PI / 2), 4, 1e-12);
  // Along (3,4)/5: the components are 0 and (9 + 16) / 5 = 5.
  EXPECT_NEAR(Calc_Extent_Along_Direction(2, x, y, std::atan2(4, 3)), 5, 1e-12);
  EXPECT_EQ(Calc_Extent_Along_Direction(0, x, y, 0), 2e100);
}

}  // namespace transforms_test

// Number functions: interpolation rules, steps, scales, roots, integration
// and point-on-line tests.
#include <gtest/gtest.h>

#include <cmath>

#include "material/ctools.h"

TEST(IntervalInterpolation, DegenerateIntervalsFollowFixedRules) {
  const struct {
    double x1, y1, x2, y2, x;
    double y;
    int inside;
  } cases[] = {
      {0, 10, 1, 20, 0.5, 15, 1},  // 10 + 10(0.5/1)
      {0, 10, 1, 20, 2, 30, 0},    // 10 + 10(2/1); 2(1 - 2) = -2 < -1e-4·30
      {1, 3, 1, 5, 1, 4, 1},       // on the vertical line: (3 + 5)/2
      {1, 3, 1, 5, 2, 0, 0},       // away from the vertical line
      {1, 3, 1, 3, 2, 4, 0},       // coincident points: 3 + (2 - 1); 1(1 - 2) = -1 < -4e-4
      // slack: 1.00001(1 - 1.00001) = -1.00001e-5 >= -1e-4·10000.1
      {0, 0, 1, 10000, 1.00001, 10000.1, 1},
      // without slack: 1.001(1 - 1.001) = -1.001e-3 < -1e-4·1.001
      {0, 0, 1, 1, 1.001, 1.001, 0},
  };
  for (auto* interpolate : {Interpolate_In_Interval, Interpolate_In_Interval_Twin}) {
    for (const auto& c : cases) {
      double y = -99;
      EXPECT_EQ(interpolate(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.inside) << c.x1 << " " << c.x;
      EXPECT_DOUBLE_EQ(y, c.y) << c.x1 << " " << c.x;
    }
  }
}

TEST(ChartInterpolation, BetweenTwoLinesAtALevel) {
  // line A at level 0 through (0, 0) and (10, 10); line B at level 1 through (0, 0) and (10, 20)
  double x = 5, y = -99;
  // y from x: yA = 5, yB = 10; 5 + (10 - 5)·0.5
  EXPECT_EQ(Interpolate_Between_Two_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 1), 1);
  EXPECT_DOUBLE_EQ(y, 7.5);
  // x from y = 10: xA = 10·10/10 = 10, xB = 10·10/20 = 5; 10 + (5 - 10)·0.5
  y = 10;
  EXPECT_EQ(Interpolate_Between_Two_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 0), 1);
  EXPECT_DOUBLE_EQ(x, 7.5);
  // level 2 beyond b: 5 + 5·2 = 15 is written, (2 - 0)(1 - 2) = -2 fails the slack
  x = 5;
  EXPECT_EQ(Interpolate_Between_Two_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &y, &x, 1), 0);
  EXPECT_DOUBLE_EQ(y, 15);
  // x = 20 outside line A: nothing written
  x = 20;
  y = -99;
  EXPECT_EQ(Interpolate_Between_Two_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 1), 0);
  EXPECT_EQ(y, -99);
  // both lines at level 1, asked at level 2 with yA = 5 and yB = 10: output 0
  x = 5;
  EXPECT_EQ(Interpolate_Between_Two_Lines(1, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &y, &x, 1), 0);
  EXPECT_EQ(y, 0);
}

TEST(SmallFunctions, SignsStepsPowersAndDistances) {
  EXPECT_EQ(Sign_With_Tolerance(-2e-6), -1);
  EXPECT_EQ(Sign_With_Tolerance(5e-7), 0);
  EXPECT_EQ(Sign_With_Tolerance(2e-6), 1);

  const double steps[][3] = {
      {1.44, 1, 1},     // trunc(1.44 + 5/9 = 1.9956) = 1
      {1.45, 1, 2},     // trunc(1.45 + 5/9 = 2.0056) = 2
      {-1.45, 1, -2},   // away from zero
      {0.7, 0.5, 0.5},  // c = 2: trunc(1.4 + 0.5556 = 1.9556) = 1; 1/2
      {0.73, 0.5, 1},   // trunc(1.46 + 0.5556 = 2.0156) = 2; 2/2
      {3.3, 0, 3},      // step 0 counts as 1: trunc(3.3 + 0.5556) = 3
  };
  for (const auto& s : steps) EXPECT_DOUBLE_EQ(Round_To_Step(s[0], s[1]), s[2]) << s[0];

  EXPECT_EQ(Square(-3), 9);
  EXPECT_EQ(Cube(-2), -8);
  EXPECT_DOUBLE_EQ(Point_Distance(1, 1, 4, 5), 5);  // sqrt(3² + 4²)
  EXPECT_EQ(Point_Distance(2, 2, 2, 2), 0);
  double a = 1, b = 2;
  Exchange_Doubles(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(DrawingScale, PercentageRaisedToAStandardStep) {
  const struct {
    double w, h, room_w, room_h;
    int free_scale;
    double scale;
  } cases[] = {
      {500, 100, 10, 10, 0, 0.02},      // n = max(5000, 1000) = 5000, a multiple of 5
      {7, 0, 100, 0, 0, 10},            // n = trunc(7.999) = 7, step 10
      {31, 0, 100, 0, 0, 100.0 / 35},   // n = 31, step 35
      {36, 0, 100, 0, 0, 100.0 / 40},   // n = 36, step 40
      {3, 0, 100, 0, 0, 100.0 / 3},     // 2 to 5 stay
      {12, 0, 100, 0, 0, 100.0 / 15},   // 11 to 15 give 15
      {0.5, 0, 100, 0, 0, 100},         // n = trunc(1.499) = 1
      {7, 0, 100, 0, 1, 100.0 / 7},     // free: n itself
      {0, 0, 100, 100, 1, 100},         // free with n = 0: full size
      {50, 20, 0.5, 100, 0, 100.0 / 20},  // room width below 0.999 is not used: n = 20
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(c.w, c.h, c.room_w, c.room_h, c.free_scale), c.scale)
        << c.w << " " << c.room_w;
}

TEST(QuadraticRoots, RealRootsOrNone) {
  double x1 = 9, x2 = 9;
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);  // x² + 1: D = -1
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 0);
  EXPECT_EQ(Solve_Quadratic(-3, 2, &x1, &x2), 0);  // D = 9/4 - 2 = 1/4: 1.5 ± 0.5
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_DOUBLE_EQ(x2, 1);
}

TEST(SimpsonIntegration, EvenSampleCountsDropTheLastSample) {
  const double ones[] = {1, 1, 1, 99};
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 3, ones), 2);  // h = 1: (1 + 4 + 1)/3
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 4, ones), 2);  // m = 2: the fourth sample unused
  const double squares[] = {0, 1, 4, 9, 16};              // x² at x = 0 to 4
  // h = 1: (0 + 4·1 + 2·4 + 4·9 + 16)/3 = 64/3, the exact integral of x² over [0, 4]
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 4, 5, squares), 64.0 / 3);
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 4, 1, squares + 2), 4);    // one sample: itself
  EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 4, 2, squares + 2), 6.5);  // (4 + 9)/2, not times the width
  EXPECT_EQ(Integrate_Simpson(3, 3, 5, squares), 0);
  EXPECT_EQ(Integrate_Simpson(0, 4, 0, squares), 0);
}

TEST(PointOnLine, LinesAndSegments) {
  const double tol = 1e-6;
  const struct {
    double x1, y1, x2, y2, x3, y3;
    int on_line, inside;
  } cases[] = {
      {0, 0, 10, 10, 5, 5, 1, 1},      // parameters 0.5 and 0.5
      {0, 0, 10, 10, 2, 2.5, 0, 0},    // 0.2 and 0.25
      {0, 0, 10, 10, 20, 20, 1, 0},    // on the line beyond P2
      {0, 0, 10, 0, 5, 0, 1, 1},       // horizontal
      {0, 0, 10, 0, 10, 0, 1, 0},      // the end point is not inside
      {0, 0, 10, 0, 5, 1, 0, 0},
      {0, 0, 0, 10, 0, 4, 1, 1},       // vertical
      {0, 0, 0, 10, 0, 20, 1, 0},
      {0, 0, 0, 10, 1, 4, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},        // no line through one point
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Is_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, tol), c.on_line)
        << c.x2 << "," << c.y2 << " " << c.x3 << "," << c.y3;
    EXPECT_EQ(Is_Point_Inside_Segment(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, tol), c.inside)
        << c.x2 << "," << c.y2 << " " << c.x3 << "," << c.y3;
  }
}

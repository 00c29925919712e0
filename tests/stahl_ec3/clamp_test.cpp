// The clamps of numeric fields: values out of range, and values that are
// not numbers, are put back into the range.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/ec3param_clamp.h"

TEST(FieldClamps, ValuesAreKeptInTheirRange) {
  struct Case {
    double in, not_negative, zero_to_one, at_least_one, magnitude;
  } cases[] = {{-3.5, 0.0, 0.0, 1.0, 3.5},
               {0.0, 0.0, 0.0, 1.0, 0.0},
               {0.7, 0.7, 0.7, 1.0, 0.7},
               {1.0, 1.0, 1.0, 1.0, 1.0},
               {2.5, 2.5, 1.0, 2.5, 2.5},
               {NAN, 0.0, 0.0, 1.0, 0.0},
               {-INFINITY, 0.0, 0.0, 1.0, INFINITY},
               {INFINITY, INFINITY, 1.0, INFINITY, INFINITY}};
  for (const Case& c : cases) {
    double a = c.in, b = c.in, d = c.in, e = c.in;
    EXPECT_EQ(Clamp_Not_Negative(&a), &a);
    EXPECT_EQ(Clamp_Zero_to_One(&b), &b);
    EXPECT_EQ(Clamp_At_Least_One(&d), &d);
    EXPECT_EQ(Make_Not_Negative(&e), &e);
    EXPECT_EQ(a, c.not_negative) << c.in;
    EXPECT_EQ(b, c.zero_to_one) << c.in;
    EXPECT_EQ(d, c.at_least_one) << c.in;
    EXPECT_EQ(e, c.magnitude) << c.in;
  }
  EXPECT_EQ(Clamp_Not_Negative(nullptr), nullptr);
  EXPECT_EQ(Clamp_Zero_to_One(nullptr), nullptr);
  EXPECT_EQ(Clamp_At_Least_One(nullptr), nullptr);
  EXPECT_EQ(Make_Not_Negative(nullptr), nullptr);
}

// The fields whose numbers the data file keeps stay within the bounds the
// file is read with: sizes to 100 m, a gap to 10 km by magnitude, angles to 360°,
// partial factors from 0.01 to 10, strengths to 10000 N/mm², moduli to
// 10^7 N/mm², the thermal expansion to 100.
TEST(FieldClamps, NumbersTheDataFileKeepsStayWithinItsBounds) {
  struct Case {
    double in, size, made_size, gap, angle, factor, strength, modulus, expansion;
  } cases[] = {
      {-1e300, 0.0, 1e5, -1e7, 0.0, 0.01, 0.0, 0.0, 0.0},
      {-2.0, 0.0, 2.0, -2.0, 0.0, 0.01, 0.0, 0.0, 0.0},
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.01, 0.0, 0.0, 0.0},
      {0.005, 0.005, 0.005, 0.005, 0.005, 0.01, 0.005, 0.005, 0.005},
      {1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25},
      {10.5, 10.5, 10.5, 10.5, 10.5, 10.0, 10.5, 10.5, 10.5},
      {361.0, 361.0, 361.0, 361.0, 360.0, 10.0, 361.0, 361.0, 100.0},
      {20000.0, 20000.0, 20000.0, 20000.0, 360.0, 10.0, 10000.0, 20000.0, 100.0},
      {2e5, 1e5, 1e5, 2e5, 360.0, 10.0, 10000.0, 2e5, 100.0},
      {1e300, 1e5, 1e5, 1e7, 360.0, 10.0, 10000.0, 1e7, 100.0},
      {NAN, 0.0, 0.0, 0.0, 0.0, 0.01, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    double v[8];
    for (double& x : v) x = c.in;
    EXPECT_EQ(Clamp_Size(&v[0]), &v[0]);
    EXPECT_EQ(Make_Size(&v[1]), &v[1]);
    EXPECT_EQ(Clamp_Gap(&v[2]), &v[2]);
    EXPECT_EQ(Clamp_Angle(&v[3]), &v[3]);
    EXPECT_EQ(Clamp_Partial_Factor(&v[4]), &v[4]);
    EXPECT_EQ(Clamp_Strength(&v[5]), &v[5]);
    EXPECT_EQ(Clamp_Modulus(&v[6]), &v[6]);
    EXPECT_EQ(Clamp_Expansion(&v[7]), &v[7]);
    EXPECT_EQ(v[0], c.size) << c.in;
    EXPECT_EQ(v[1], c.made_size) << c.in;
    EXPECT_EQ(v[2], c.gap) << c.in;
    EXPECT_EQ(v[3], c.angle) << c.in;
    EXPECT_EQ(v[4], c.factor) << c.in;
    EXPECT_EQ(v[5], c.strength) << c.in;
    EXPECT_EQ(v[6], c.modulus) << c.in;
    EXPECT_EQ(v[7], c.expansion) << c.in;
  }
  for (double* (*clamp)(double*) : {Clamp_Size, Make_Size, Clamp_Gap, Clamp_Angle, Clamp_Partial_Factor,
                                    Clamp_Strength, Clamp_Modulus, Clamp_Expansion})
    EXPECT_EQ(clamp(nullptr), nullptr);
}

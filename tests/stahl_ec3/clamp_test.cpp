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

// Rounding to decimals, table interpolation and small numeric functions.
#include "itools/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RoundToDecimals, HalvesRoundUpward) {
  const struct {
    double x;
    int n;
    double rounded;
  } cases[] = {
      {2.5, 0, 3},         // floor(2.5 + 0.5) = 3
      {-2.5, 0, -2},       // floor(-2.5 + 0.5) = -2: upward, not away from zero
      {0.125, 2, 0.13},    // floor(12.5 + 0.5) / 100 = 13 / 100
      {-0.125, 2, -0.12},  // floor(-12.5 + 0.5) / 100 = -12 / 100
      {1.44, 1, 1.4},      // floor(14.4 + 0.5) / 10 = 14 / 10
      {-0.4, 0, 0},        // floor(0.1) = 0
      {7.6, -1, 8},        // no negative decimals: taken as 0
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.rounded) << c.x;
}

TEST(RoundToDecimals, ManyDecimalsGoThroughThePrintedNumber) {
  // Printed with 15 decimals the number has 20 significant digits, more
  // than the 17 a double needs: reading it back gives x exactly.
  const double x = 12345.678901234567;
  EXPECT_EQ(Round_To_Decimals(x, 15), x);
  // 0.1 + 1e-21 printed with 15 decimals is "0.100000000000000".
  EXPECT_EQ(Round_To_Decimals(0.1, 15), 0.1);
  EXPECT_EQ(Round_To_Decimals(2.0 / 3.0, 14), std::strtod("0.66666666666667", nullptr));
  // 1e250 needs 251 digits before the point: it does not fit the buffer of
  // 200 characters and comes back unchanged.
  EXPECT_EQ(Round_To_Decimals(1e250, 15), 1e250);
}

TEST(CalcPower, NonPositiveBaseGivesZero) {
  EXPECT_EQ(Calc_Power(-1, 3), 0);
  EXPECT_EQ(Calc_Power(0, 2), 0);
  EXPECT_EQ(Calc_Power(3, 2), 9);
  EXPECT_DOUBLE_EQ(Calc_Power(2, 0.5), std::sqrt(2.0));
}

TEST(TableInterpolation, OneColumnAscendingAndDescending) {
  // keys 0, 10, 20 with values 1, 2, 4
  const double up[] = {0, 1, 10, 2, 20, 4};
  const struct {
    double key;
    int extrapolate;
    double value;
  } cases[] = {
      {15, 0, 3},                 // 2 + (4 - 2)(15 - 10)/10
      {25, 0, 4},                 // beyond the last key: the last value
      {25, 1, 5},                 // 2 + (4 - 2)(25 - 10)/10
      {-5, 0, 1},                 // before the first key: the first value
      {-5, 1, 0.5},               // 1 + (2 - 1)(-5 - 0)/10
      {20.000001, 0, 4.0000002},  // within 1e-5 of the end: still interpolated
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, c.key, 0, 1, c.extrapolate), c.value)
        << c.key << " " << c.extrapolate;

  // Descending keys 20, 10, 0 in the third of three columns, values in the first.
  const double down[] = {4, -9, 20, 2, -9, 10, 1, -9, 0};
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 3, 15, 2, 0, 0),
                   3);  // 4 + (2 - 4)(15 - 20)/(10 - 20)
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 3, -10, 2, 0, 0), 1);
  EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 3, -10, 2, 0, 1),
                   0);  // 2 + (1 - 2)(-10 - 10)/(0 - 10)

  // Equal keys with different values have no interpolation.
  const double flat[] = {0, 1, 0, 2};
  EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, 3, 0, 1, 1), 1e100);
  EXPECT_EQ(Interpolate_Table_Column(flat, 2, 2, -3, 0, 1, 1), -1e100);
  const double same[] = {0, 1, 10, 1.000001};
  EXPECT_EQ(Interpolate_Table_Column(same, 2, 2, 5, 0, 1, 1), 1);  // values within 1e-5
}

TEST(TableInterpolation, TwoWayTable) {
  // column keys 0 and 10; row keys 0 and 1
  const double table[] = {-9, 0, 10,  //
                          0,  1, 3,   //
                          1,  2, 5};
  // column 0 at row key 0.5: 1.5; column 1: 4; at column key 5: 1.5 + (4 - 1.5)(5/10)
  EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 5, 0), 2.75);
  EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 20, 0), 4);    // the last column alone
  EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 0.5, 20, 1), 6.5);  // 1.5 + 2.5(20/10)
  EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 2, -10, 0), 2);     // last row, first column
  // column 0 at row key 2: 1 + 1(2/1) = 3; column 1: 3 + 2(2/1) = 7; 3 + (7 - 3)(-10/10)
  EXPECT_DOUBLE_EQ(Interpolate_Table_2D(table, 2, 2, 2, -10, 1), -1);
}

TEST(DecimalDigits, CountsDigitsOfIntegers) {
  const int cases[][2] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {1000, 4}, {-5, 1}};
  for (const auto& c : cases) EXPECT_EQ(Count_Decimal_Digits(c[0]), c[1]) << c[0];
}

TEST(Extremes, FirstOnTiesAndSentinelsForNoValues) {
  const double v[] = {3, 7, 7, -2, -2};
  EXPECT_EQ(Find_Max_Value(5, v), 7);
  EXPECT_EQ(Find_Max_Index(5, v), 1);
  EXPECT_EQ(Find_Min_Value(5, v), -2);
  EXPECT_EQ(Find_Min_Index(5, v), 3);
  EXPECT_EQ(Find_Max_Value(0, v), -1e100);
  EXPECT_EQ(Find_Min_Value(0, v), 1e100);
  EXPECT_EQ(Find_Max_Index(0, v), -1);
  EXPECT_EQ(Find_Min_Index(-1, v), -1);
}

static double Square_Minus_Two(double x) { return x * x - 2; }
static double Minus_One(double x) { return x - 1; }

TEST(Bisection, FindsTheRootOfASignChange) {
  EXPECT_NEAR(Find_Root_Bisection(Square_Minus_Two, 0, 2, 1e-9), std::sqrt(2.0), 1e-9);
  EXPECT_EQ(Find_Root_Bisection(Square_Minus_Two, 2, 3, 1e-9), -1e100);  // 2 and 7: no sign change
  EXPECT_EQ(Find_Root_Bisection(Minus_One, 0, 2, 1e-9), 1);  // the first middle is the root
}

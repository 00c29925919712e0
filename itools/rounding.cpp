// Rounding to decimals, table interpolation and small numeric functions.
#include "itools/rounding.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/sorting.h"

// TABLE_DECIMALS_MAX is the largest count of decimals rounded through the power table; more
// decimals go through printing into a buffer of PRINTED_NUMBER_SIZE bytes. BISECTION_STEPS_MAX
// bounds the halvings of Find_Root_Bisection.
enum { TABLE_DECIMALS_MAX = 13, PRINTED_NUMBER_SIZE = 200, BISECTION_STEPS_MAX = 100 };

// Indexed by the count of decimals; Round_To_Decimals reads it only for 0 to 13 decimals.
static const double Powers_Of_Ten[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                         1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                         1e14, 1e15, 1e16, 1e17, 1e18};

// Shared by every call of Round_To_Decimals beyond 13 decimals: each such call rewrites both
// buffers.
static char Printed_Number[PRINTED_NUMBER_SIZE];
static char Printed_Format[16];

static const double NO_VALUE = 1e100;
static const double TABLE_TOLERANCE = 1e-5;

int Round_To_Int(double v) {
  // Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
  const double r = v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
  // A NaN fails every comparison, so this test catches it together with values at or below
  // INT_MIN.
  if (!(r > INT_MIN)) return std::isnan(r) ? 0 : INT_MIN;
  if (!(r < INT_MAX)) return INT_MAX;
  return static_cast<int>(r);
}

double Round_To_Decimals(double x, int n) {
  // A negative count of decimals rounds to whole numbers.
  if (n < 0) n = 0;
  if (n <= TABLE_DECIMALS_MAX) {
    const double p = Powers_Of_Ten[n];
    // Example at 1 decimal: 1.25 gives 12.5 + 0.5 = 13, so 1.3; -1.25 gives -12.5 + 0.5 = -12, so
    // -1.2.
    return std::floor(x * p + 0.5) / p;  // half upward, also below zero
  }
  // The small addition lifts values whose stored form lies just below a half.
  std::snprintf(Printed_Format, sizeof Printed_Format, "%%.%dlf", n);
  // For 15 decimals the format is "%.15lf" and the lift is 1e-21, six places below the last
  // decimal kept.
  const int length = std::snprintf(Printed_Number, sizeof Printed_Number, Printed_Format,
                                   x + std::pow(10.0, -(n + 6)));
  if (length < 0 || length >= PRINTED_NUMBER_SIZE) return x;  // too large to print: no decimals to cut
  return std::strtod(Printed_Number, nullptr);
}

double Calc_Power(double x, double y) {
  // Any base at or below zero gives 0 whatever the exponent, even 0; a square is multiplied out.
  if (x <= 0) return 0;
  if (y == 2) return x * x;
  return std::pow(x, y);
}

// Linear interpolation between (ka, va) and (kb, vb) at key.
static double Interpolate_Pair(double ka, double va, double kb, double vb, double key) {
  // Values within 1e-5 of each other give va without dividing, also when the keys coincide.
  // Example: (0, 10) and (2, 20) at key 1 give 10 + 10 * 1 / 2 = 15.
  if (std::fabs(va - vb) < TABLE_TOLERANCE) return va;
  if (ka != kb) return va + (vb - va) * (key - ka) / (kb - ka);
  // Equal keys with different values have no slope: the absent value, signed as the key.
  return key >= 0 ? NO_VALUE : -NO_VALUE;
}

// The bracketing pair (*lower, *lower + 1) of count keys key_at(i) for key,
// or the first or last key alone (*lower == *upper) when key lies beyond the
// ends and there is no extrapolation.
template <typename KeyAt>
static void Find_Interval(int count, KeyAt key_at, double key, int extrapolate, int* lower,
                          int* upper) {
  // The direction comes from the end keys alone, equal ends counting as ascending. count must be
  // at least 2: both callers handle a single row or column before calling.
  const bool ascending = key_at(count - 1) >= key_at(0);
  // Example keys 0, 10, 20 and key 15: r stops at 2, giving the pair (1, 2). Key 25 also stops at
  // 2, as r never passes count - 1, so with extrapolation the last pair carries the line beyond
  // the end.
  int r = 1;
  while (r < count - 1 && (ascending ? key_at(r) < key : key_at(r) > key)) ++r;
  *lower = r - 1;
  *upper = r;
  if (extrapolate) return;
  // Without extrapolation a key more than 1e-5 beyond an end takes that end alone: key 25 gives
  // beyond_last 5, so both bounds become 2; key -5 gives both 0.
  const double beyond_last = ascending ? key - key_at(count - 1) : key_at(count - 1) - key;
  const double before_first = ascending ? key_at(0) - key : key - key_at(0);
  if (beyond_last > TABLE_TOLERANCE) *lower = *upper = count - 1;
  else if (before_first > TABLE_TOLERANCE) *lower = *upper = 0;
}

double Interpolate_Table_Column(const double table[], int rows, int stride, double key,
                                int key_column, int value_column, int extrapolate) {
  if (!table || rows < 1) return NO_VALUE;
  // Row r starts at r * stride, so stride is the row length and the key and value columns are
  // offsets within a row.
  const auto key_at = [&](int r) { return table[r * stride + key_column]; };
  const auto value_at = [&](int r) { return table[r * stride + value_column]; };
  if (rows == 1) return value_at(0);
  int a, b;
  Find_Interval(rows, key_at, key, extrapolate, &a, &b);
  // A key beyond an end without extrapolation takes that row's value unchanged.
  if (a == b) return value_at(a);
  return Interpolate_Pair(key_at(a), value_at(a), key_at(b), value_at(b), key);
}

double Interpolate_Table_2D(const double table[], int rows, int columns, double row_key,
                            double column_key, int extrapolate) {
  if (!table || rows < 1 || columns < 1) return NO_VALUE;
  // Layout: a head row of columns + 1 cells, whose first cell is not read and whose others are the
  // column keys, then rows of a row key in cell 0 followed by one value per column key.
  const int stride = columns + 1;
  const auto column_key_at = [&](int c) { return table[1 + c]; };  // c counts from 0
  int h1 = 0, h2 = 0;
  // With a single column h1 and h2 both stay 0, r1 equals r2 and the tolerance test below returns
  // it.
  if (columns > 1) Find_Interval(columns, column_key_at, column_key, extrapolate, &h1, &h2);
  const double* data = table + stride;
  // Each of the two bracketing columns is interpolated along the row keys first, then the two
  // results across the column keys.
  const double r1 = Interpolate_Table_Column(data, rows, stride, row_key, 0, 1 + h1, extrapolate);
  const double r2 = Interpolate_Table_Column(data, rows, stride, row_key, 0, 1 + h2, extrapolate);
  if (std::fabs(r1 - r2) < TABLE_TOLERANCE) return r1;
  return Interpolate_Pair(column_key_at(h1), r1, column_key_at(h2), r2, column_key);
}

int Count_Decimal_Digits(int n) {
  // Divides by ten until the quotient, rounded to 8 decimals, drops below 1; the rounding lets a
  // quotient that repeated multiplication by 0.1 leaves just below 1 count as 1. Example 999:
  // 99.9, 9.99, 0.999 gives 3; 1000 ends at 0.1 with 4. Zero and negative numbers give 1.
  double x = n;
  int digits = 0;
  do {
    x *= 0.1;
    ++digits;
  } while (Round_To_Decimals(x, 8) >= 1);
  return digits;
}

// Index of the first largest (sign 1) or smallest (sign -1) value.
static int Extreme_Index(int n, const double values[], int sign) {
  // -1 for no values; the callers turn it into the absent value, -1e100 for the maximum and 1e100
  // for the minimum.
  if (n < 1 || !values) return -1;
  return Find_Extreme_Index(n, values, sign > 0);
}

double Find_Max_Value(int n, const double values[]) {
  const int i = Extreme_Index(n, values, 1);
  return i < 0 ? -NO_VALUE : values[i];
}

double Find_Min_Value(int n, const double values[]) {
  const int i = Extreme_Index(n, values, -1);
  return i < 0 ? NO_VALUE : values[i];
}

int Find_Max_Index(int n, const double values[]) { return Extreme_Index(n, values, 1); }

int Find_Min_Index(int n, const double values[]) { return Extreme_Index(n, values, -1); }

double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance) {
  double fa = f(a);
  // A root exactly at a or b makes the product 0 and also gives -1e100.
  if (f(b) * fa >= 0) return -NO_VALUE;  // no sign change
  for (int step = 0; step < BISECTION_STEPS_MAX && b - a > tolerance; ++step) {
    const double m = (a + b) / 2;
    const double fm = f(m);
    if (fm == 0) return m;
    // The half whose ends still differ in sign is kept; fa follows a, so f is called once per
    // step.
    if (fm * fa < 0) {
      b = m;
    } else {
      a = m;
      fa = fm;
    }
  }
  // After 100 halvings, or once the interval is no wider than tolerance, the midpoint of what
  // remains.
  return (a + b) / 2;
}

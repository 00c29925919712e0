// Numbers scanned from texts, each bounded by the field it goes into: what
// "%d" wrapped or "%lf" took as NaN or infinity is refused.
#include "itools/numscan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

// An integer as "%d" scans it, but one beyond its range is refused: "%d"
// wrapped 4294967298 = 2^32 + 2 into 2.
TEST(ScannedNumbers, IntegersBeyondTheirRangeAreRefusedNotWrapped) {
  const struct {
    const char* text;
    int low, high;
    int result, value;
    const char* rest;  // of the text after the call
  } cases[] = {
      {"4294967298", INT_MIN, INT_MAX, 0, 123, "4294967298"},  // 2^32 + 2
      {" 4294967297 x", 0, 1, 0, 123, " 4294967297 x"},        // 2^32 + 1: not the switch 1
      {"-4294967295", INT_MIN, INT_MAX, 0, 123, "-4294967295"},
      {"2147483648", INT_MIN, INT_MAX, 0, 123, "2147483648"},
      {"-2147483649", INT_MIN, INT_MAX, 0, 123, "-2147483649"},
      {"99999999999999999999999999", INT_MIN, INT_MAX, 0, 123, "99999999999999999999999999"},
      {" 2147483647\n", INT_MIN, INT_MAX, 1, INT_MAX, "\n"},
      {"\t-2147483648 x", INT_MIN, INT_MAX, 1, INT_MIN, " x"},
      {"+7x", 0, 9, 1, 7, "x"},
      {"1.5", 0, 9, 1, 1, ".5"},  // as "%d": the rest is for the next number
      {"5", 0, 4, 0, 123, "5"},
      {"-", INT_MIN, INT_MAX, 0, 123, "-"},
      {"- 1", INT_MIN, INT_MAX, 0, 123, "- 1"},
      {"0x10", INT_MIN, INT_MAX, 1, 0, "x10"},  // decimal only, as "%d"
      {"x1", INT_MIN, INT_MAX, 0, 123, "x1"},
      {"", INT_MIN, INT_MAX, 0, 123, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* p = c.text;
    int value = 123;
    EXPECT_EQ(Scan_Int_Within(&p, &value, c.low, c.high), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_STREQ(p, c.rest);
  }
}

// A number as "%lf" scans it, taken only when finite and within its bounds;
// it is not rounded.
TEST(ScannedNumbers, NumbersThatAreNotFiniteOrBeyondTheirBoundsAreRefused) {
  const struct {
    const char* text;
    double low, high;
    int result;
    double value;
    const char* rest;
  } cases[] = {
      {" 0.1234567 ", 0, 1, 1, 0.1234567, " "},
      {"-2.5e3x", -1e4, 0, 1, -2500.0, "x"},
      {"1e-320", -1, 1, 1, 1e-320, ""},
      {"10.000001", 0, 10, 0, 5.5, "10.000001"},
      {"nan", -DBL_MAX, DBL_MAX, 0, 5.5, "nan"},
      {"-inf", -DBL_MAX, DBL_MAX, 0, 5.5, "-inf"},
      {"1e400", -DBL_MAX, DBL_MAX, 0, 5.5, "1e400"},
      {"x", -DBL_MAX, DBL_MAX, 0, 5.5, "x"},
      {"", -DBL_MAX, DBL_MAX, 0, 5.5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const char* p = c.text;
    double value = 5.5;
    EXPECT_EQ(Scan_Double_Within(&p, &value, c.low, c.high), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_STREQ(p, c.rest);
  }
}

// A row is scanned as sscanf counts it: up to the first number that does
// not scan or lies beyond its slot's range; the slots after it keep their
// values.
TEST(ScannedNumbers, ARowCountsTheNumbersUpToTheFirstRefusedOne) {
  const struct {
    const char* row;
    int count;
    int id;
    double y;
    float t;
    int last;
  } cases[] = {
      {" 7 -1.5 2.25 9", 4, 7, -1.5, 2.25f, 9},
      {" 7 -1.5 2.25", 3, 7, -1.5, 2.25f, -1},
      {" 4294967303 -1.5 2.25 9", 0, -1, -1.0, -1.0f, -1},  // 2^32 + 7 is no id 7
      {" 7 nan 2.25 9", 1, 7, -1.0, -1.0f, -1},
      {" 7 1e300 1e39 9", 2, 7, 1e300, -1.0f, -1},          // 1e39 is no float
      {" 7 1 3.4e38 2147483648", 3, 7, 1.0, 3.4e38f, -1},
      {"", 0, -1, -1.0, -1.0f, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    int id = -1, last = -1;
    double y = -1.0;
    float t = -1.0f;
    EXPECT_EQ(Scan_Numbers(c.row, {&id, &y, &t, &last}), c.count);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(last, c.last);
  }
  // A skipped integer counts and keeps nothing, but must scan as one.
  int a = 0, b = 0;
  EXPECT_EQ(Scan_Numbers("1 2 3", {&a, Skipped_Int(), &b}), 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(Scan_Numbers("1 99999999999 3", {&a, Skipped_Int(), &b}), 1);
  EXPECT_EQ(Scan_Numbers(nullptr, {&a}), 0);
}

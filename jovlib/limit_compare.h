// A value against its limit: compared as the numbers are, with no slack
// beyond the precision at which the data file keeps them, and printed
// with as many decimals as it takes for the printed numbers to show the
// side the value lies on.
#pragma once

#include <cstddef>

// The relative difference within which a value lies on its limit.  The
// data file keeps its numbers with six decimals ("%lf"): a dimension of a
// millimetre or more, or an angle of a degree or more, comes back off by
// at most 5·10⁻⁷ of itself, and a ratio of two such by at most 10⁻⁶.  So a
// 60 % overlap, whose gap the file keeps as -84.852814 for -84.8528137...,
// arrives as 60.0000002 % and still meets its limit.  Relative, because
// the limits compare ratios, percentages, millimetres and degrees alike.
// It stays far below the printed digits: a value that meets a limit of up
// to 100 by it lies within 10⁻⁴ of the limit, and prints as the limit with
// the three decimals of a ratio or a percentage.
inline constexpr double LIMIT_FILE_PRECISION = 1e-6;

enum LimitSide {
  LIMIT_BELOW = -1,
  LIMIT_ON = 0,
  LIMIT_ABOVE = 1,
  LIMIT_UNKNOWN = 2,  // a NaN or an infinity on either side
};

LimitSide Compare_To_Limit(double value, double limit);

// The relation sign between a left and a right number whose side
// (left against right) is given: "<", ">", and on the limit the print
// font's "≤" (or_equal_le) or "≥".  An unknown side gives the red failed
// sign of the relation.
const char* Get_Relation_Sign(LimitSide side, bool or_equal_le);

// The decimals a number of the data file has: the fewest from least on,
// up to the six the file keeps, with which it prints as itself within the
// file's precision (6.443 has three, 6.45 two, 6.0 with least 1 one).  A
// line shows a number the user gave with them, so that a throat of 6.443
// mm is not printed as 6.4 mm.  least for a number that is no number.
int Get_Kept_Decimals(double value, int least);
// The number into text with the digits it has (Get_Kept_Decimals), at
// least least decimals: what Format_OLI_Fixed returns.
int Format_Kept_Number(char* text, size_t size, double value, int least);

enum { LIMIT_TEXT_SIZE = 48 };

// A number of a line that compares a value with its bounds: its value,
// the decimals it is printed with at least, and its text.  A bound with
// decimals below 0 is a constant whose exact text the line holds; it gets
// no text here.
struct LimitNumber {
  double value;
  int decimals;
  char text[LIMIT_TEXT_SIZE];
};

// Prints the value and its bounds (one or two) with their decimals, and
// with more where the printed numbers would not stand in the relations
// that Compare_To_Limit finds (a bound whose print is exact keeps it):
// 0.3498 against the bound 0.35 prints as 0.3498, not 0.350; 0.432
// against 0.43333 prints 0.432 and 0.433, not 0.43.
void Format_Limit_Numbers(LimitNumber* value, LimitNumber* bounds, int count);

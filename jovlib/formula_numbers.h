// The numbers of a formula line that a reader recomputes by hand: each
// operand is printed with as many decimals as it takes for the line's
// result, worked from the printed operands, to come out at the result's
// last printed digit.  "A0·fy0/γM5 = 4973.1·355.0/1.00 = 1765.47" does
// not recompute (4973.1·355 = 1765.45 kN); with the area's next decimal,
// "4973.15·355.0/1.00 = 1765.47", it does.
#pragma once

enum { FORMULA_TEXT_SIZE = 48, FORMULA_MOST_DECIMALS = 17 };

// A number of a formula line: its value, the decimals it is printed with
// at least (after formatting: with which it is printed) and its text.
struct FormulaNumber {
  double value;
  int decimals;
  char text[FORMULA_TEXT_SIZE];
};

// The line's result worked from its operands as they are printed
// (printed[i] the value that operand i's text reads); data is the
// caller's.
typedef double (*FormulaOfPrinted)(const double* printed, const void* data);

// Formats the result with its decimals and the count operands with
// theirs, or, where the result worked from the printed operands would not
// print as the result does, each operand whose print is not exact with
// the same number more: the fewest that make the line recompute, up to
// fifteen.  A result worked from the operands that lies on a rounding tie
// of its print (1.395·5.0 = 6.975 of a result printed with two decimals),
// or within 1e-9 of its size of one, does not recompute: a reader rounds
// it up, where the binary number may print below.  A result that lies on
// a tie itself (150.5·2.5 = 376.25 with one decimal) prints with the
// tie's next digit where no length of the operands brings it back as it
// is.  An operand printed exactly (355.0, 1.00) keeps its decimals.  A
// line that no number of decimals makes recompute (a result that is no
// number, or one on a rounding edge at every length) keeps the decimals
// asked for.  An operand printed on an earlier line as that line's result
// may come out here with more decimals: the same number, more of its
// digits.  Returns 1 when the line recomputes, else 0.
int Format_Formula_Numbers(FormulaNumber* operands, int count, FormulaNumber* result,
                           FormulaOfPrinted formula, const void* data);
// The decimals Format_Formula_Numbers prints the result with, formatting
// nothing: the result's own, or the tie's next digit as above.  For the
// lines before that take the result as printed.
int Get_Formula_Result_Decimals(const FormulaNumber* operands, int count, const FormulaNumber* result,
                                FormulaOfPrinted formula, const void* data);

// A line that takes a number printed on an earlier line and prints only
// its own result: that result worked from the number as printed
// (printed[0]) and the caller's data, and the decimals it prints with.
struct FormulaUse {
  FormulaOfPrinted formula;
  const void* data;
  int decimals;
};

// Formats a number that one line prints and count lines after it take
// (a width on its parameter line, used by the resistances of a brace):
// with its decimals, or, where a use's result worked from the number as
// printed would not print as the use prints it from the exact number (or
// lies on a rounding tie, as above), with the fewest more that make every
// use recompute, up to fifteen.  A number printed exactly keeps its
// decimals; one that no length makes recompute too.  Returns 1 when every
// use recomputes, else 0.
int Format_Used_Number(FormulaNumber* number, const FormulaUse* uses, int count);

// Sets of decimal counts: bit d for d decimals, 0 to FORMULA_MOST_DECIMALS.
// Intersected over many uses they say which lengths do for all of them
// without keeping the uses.
const unsigned FORMULA_ANY_DECIMALS = (1u << (FORMULA_MOST_DECIMALS + 1)) - 1;

// Of the decimal counts in tried, those with which the use recomputes from
// value as printed (its result from the printed value prints as its result
// from value, and lies on no rounding tie).  Costs a formula and two
// printed values per count up to the one with which value reads back as
// itself: pass only the counts a caller can take.
unsigned Use_Recomputing_Decimals(double value, const FormulaUse* use, unsigned tried);

// Formats a number as Format_Used_Number does for uses that recompute from
// it printed with the decimal counts in recomputing and no others: with its
// decimals if it prints exactly or they are in the set, else with the
// fewest more in the set, up to fifteen more, else as asked.  Returns 1
// when the decimals printed are in the set, else 0.
int Format_Recomputing_Number(FormulaNumber* number, unsigned recomputing);
// The decimals Format_Recomputing_Number prints the number with, formatting
// nothing.
int Get_Recomputing_Decimals(const FormulaNumber* number, unsigned recomputing);

// Of the decimal counts in tried, those with which a line whose result is
// x·rest, printed with decimals, recomputes from x as printed: rest is the
// product of the line's other numbers, exact, in the unit of the result.
// The lines of a factor such as a chord factor, of which a resistance is
// linear.
unsigned Product_Recomputing_Decimals(double x, double rest, int decimals, unsigned tried);

// The value a number's text reads: its value with its decimals.
double Get_Printed_Value(const FormulaNumber* number);

// c0 + c1·x of one printed number x: a resistance linear in the width or
// area it takes, the constants exact from the input.
struct LinearFormula {
  double c0, c1;
};
double Linear_Formula_Value(const double* printed, const void* line);

// The quotient x[0]/x[1] of two printed numbers, the formula of many lines.
double Quotient(const double* printed, const void* data);
// Other formulas of many lines, of printed numbers x; data unused unless
// said.  x[0] + x[1], x[0] + x[1] + x[2], and the sum of the first count
// numbers (data: the int count).
double Sum_Of_Two(const double* printed, const void* data);
double Sum_Of_Three(const double* printed, const void* data);
double Sum_Of_Numbers(const double* printed, const void* count);
// max(x[0], x[1]).
double Larger_Of_Two(const double* printed, const void* data);
// x[0]·x[1], and x[0]·x[1]/x[2]; each times the double factor points to
// (a sign, a constant of the formula) where it is not null:
// factor·x[0]·x[1], factor·x[0]·x[1]/x[2].
double Product_Of_Two(const double* printed, const void* factor);
double Product_Over_Third(const double* printed, const void* factor);
// The numbers of a verdict "E = a  <  R = b  →  U = c", a utilisation
// shown with three decimals: E and R with their decimals, or more, so
// that a/b comes out at c.
void Format_Verdict_Numbers(FormulaNumber* E, FormulaNumber* R, double shown_U);

// A number formatted alone with its decimals.
void Format_Formula_Number(FormulaNumber* number);
// The decimals of a number as printed ("0.230": 3).
int Count_Printed_Decimals(const char* text);

// The numbers of a formula line get the decimals that make its result
// recompute from them: an operand printed exactly keeps its decimals, the
// others take as few more as it needs, and a line no decimals can mend
// keeps those asked for.
#include "jovlib/formula_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// a·b/c of printed {a, b, c} (mm², N/mm² and a factor), in kN.
double Product_Over(const double* x, const void*) { return x[0] * x[1] / x[2] * 0.001; }

struct Line {
  std::string a, b, c, result;
};

Line Format(double a, double b, double c, double result, int result_decimals) {
  FormulaNumber x[3] = {{a, 1, {}}, {b, 1, {}}, {c, 2, {}}}, r = {result, result_decimals, {}};
  Format_Formula_Numbers(x, 3, &r, Product_Over, nullptr);
  return {x[0].text, x[1].text, x[2].text, r.text};
}

}  // namespace

TEST(FormulaNumbers, OperandsTakeTheDecimalsThatMakeTheResultRecompute) {
  struct Case {
    const char* what;
    double a, b, c, result;
    Line printed;
  } cases[] = {
      // A0·fy0/γM5 of a CHS 168.3 × 10 S355: A0 = π·10·158.3 = 4973.1412 mm²,
      // 4973.1412·355/1 = 1765465.1 N, 1765.47 kN.  4973.1·355 = 1765.45,
      // 4973.14·355 = 1765.46, 4973.141·355 = 1765.465: three decimals;
      // 355.0 and 1.00 are exact and stay as they are.
      {"A0", M_PI * 10 * 158.3, 355, 1, M_PI * 10 * 158.3 * 355 * 0.001, {"4973.141", "355.0", "1.00", "1765.47"}},
      // 4000.0·355.0/1.00 = 1420.00 recomputes as it is.
      {"exact", 4000, 355, 1, 1420, {"4000.0", "355.0", "1.00", "1420.00"}},
      // Two inexact operands take one decimal more each: 1234.5678·235.04/1.1
      // = 263.793 kN; 1234.6·235.0/1.10 = 263.76, 1234.57·235.04/1.10 =
      // 263.79.  1.10 is exact.
      {"two inexact", 1234.5678, 235.04, 1.1, 1234.5678 * 235.04 / 1.1 * 0.001, {"1234.57", "235.04", "1.10", "263.79"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Line got = Format(c.a, c.b, c.c, c.result, 2);
    EXPECT_EQ(got.a, c.printed.a);
    EXPECT_EQ(got.b, c.printed.b);
    EXPECT_EQ(got.c, c.printed.c);
    EXPECT_EQ(got.result, c.printed.result);
  }
}

TEST(FormulaNumbers, ALineThatCannotRecomputeKeepsTheDecimalsAskedFor) {
  // A result that is no number, and a result that the formula of the
  // operands does not give at any length, print as asked.
  const Line nan = Format(4973.1412, 355, 1, NAN, 2);
  EXPECT_EQ(nan.a, "4973.1");
  EXPECT_EQ(nan.result, "nan");
  const Line other = Format(4973.1412, 355, 1, 1234.5, 2);  // 4973.1412·355 = 1765.47
  EXPECT_EQ(other.a, "4973.1");
  EXPECT_EQ(other.result, "1234.50");
}

TEST(FormulaNumbers, ThePrintedDecimalsOfANumberAreCounted) {
  EXPECT_EQ(Count_Printed_Decimals("0.230"), 3);
  EXPECT_EQ(Count_Printed_Decimals("-12.5"), 1);
  EXPECT_EQ(Count_Printed_Decimals("40"), 0);
}

namespace {

// A number that lines after it take: its text after formatting with the
// uses' formulas.
std::string Format_Used(double value, int decimals, const FormulaUse* uses, int count) {
  FormulaNumber number = {value, decimals, {}};
  Format_Used_Number(&number, uses, count);
  return number.text;
}

}  // namespace

TEST(FormulaNumbers, ANumberTakenByLaterLinesPrintsWithTheDigitsEachOfThemNeeds) {
  // b_eff = 68.2667 mm in N = 355·5·(220 + b_eff) = 511673.3 N, 511.67 kN:
  // 1.775·288.27 = 511.68, 1.775·288.267 = 511.674 kN: three decimals.
  const LinearFormula brace = {1.775 * 220, 1.775};
  // b_eff = 53.76344 mm in N = 1.88·(448 + b_eff) = 943.3152 kN: 53.763
  // gives 943.3144 (943.31), 53.7634 gives 943.3152: four decimals.
  const LinearFormula channel = {1.88 * 448, 1.88};
  // 2·w printed whole: 2·53.76 = 107.52 and 2·53.76344 = 107.53 both print
  // 108, so two decimals do for that use alone.
  const LinearFormula twice = {0.0, 2.0};
  struct Case {
    const char* what;
    double value;
    FormulaUse uses[2];
    int count;
    const char* printed;
  } cases[] = {
      {"one use, three decimals", 800.0 / 11.71875, {{Linear_Formula_Value, &brace, 2}}, 1, "68.267"},
      {"two uses, the most either needs", 2000.0 / 37.2,
       {{Linear_Formula_Value, &twice, 0}, {Linear_Formula_Value, &channel, 2}}, 2, "53.7634"},
      {"a use satisfied as asked", 2000.0 / 37.2, {{Linear_Formula_Value, &twice, 0}}, 1, "53.76"},
      // 40 prints exactly: no use asks more of it.
      {"exact", 40.0, {{Linear_Formula_Value, &channel, 2}}, 1, "40.00"},
      {"no uses", 800.0 / 11.71875, {}, 0, "68.27"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format_Used(c.value, 2, c.uses, c.count), c.printed) << c.what;
}

TEST(FormulaNumbers, TheDecimalsWithWhichAUseRecomputesNarrowOverManyUses) {
  // b_eff = 68.26667 mm in N = 1.775·(220 + b_eff) = 511.6733 kN, 511.67:
  // 68 gives 511.20, 68.3 511.73, 68.27 511.68, 68.267 511.674 and every
  // longer print less than 1.775·0.00005 off: three decimals or more.
  const LinearFormula brace = {1.775 * 220, 1.775};
  const FormulaUse brace_use = {Linear_Formula_Value, &brace, 2};
  const unsigned from_three = FORMULA_ANY_DECIMALS & ~0x7u;
  EXPECT_EQ(Use_Recomputing_Decimals(800.0 / 11.71875, &brace_use, FORMULA_ANY_DECIMALS), from_three);
  // Only the decimals tried are looked at.
  EXPECT_EQ(Use_Recomputing_Decimals(800.0 / 11.71875, &brace_use, 0x6u), 0u);
  EXPECT_EQ(Use_Recomputing_Decimals(800.0 / 11.71875, &brace_use, 0x18u), 0x18u);
  // w = 53.76344 mm in N = 1.88·(448 + w) = 943.3153 kN, 943.32: 54 gives
  // 943.76, 53.8 943.38, 53.76 943.31, 53.763 943.3144, 53.7634 943.3152
  // and every longer print less than 1.88·0.00005 off: four or more.  In
  // 2·w printed whole, 2·54 = 2·53.8 = 2·53.76344 = 108 (107.53): any.
  const LinearFormula channel = {1.88 * 448, 1.88}, twice = {0.0, 2.0};
  const FormulaUse channel_use = {Linear_Formula_Value, &channel, 2}, twice_use = {Linear_Formula_Value, &twice, 0};
  const double w = 2000.0 / 37.2;
  const unsigned both = Use_Recomputing_Decimals(w, &channel_use, Use_Recomputing_Decimals(w, &twice_use, FORMULA_ANY_DECIMALS));
  EXPECT_EQ(both, FORMULA_ANY_DECIMALS & ~0xFu);
  // The number prints with the fewest decimals of the set from its own on;
  // with none in it, as asked; exact, with its own.
  struct Case {
    const char* what;
    double value;
    unsigned set;
    const char* printed;
    int recomputes;
  } cases[] = {
      {"both uses", w, both, "53.7634", 1},
      {"none", w, 0u, "53.76", 0},
      {"own decimals", w, FORMULA_ANY_DECIMALS, "53.76", 1},
      {"exact", 40.0, 0u, "40.00", 0},
  };
  for (const Case& c : cases) {
    FormulaNumber number = {c.value, 2, {}};
    EXPECT_EQ(Format_Recomputing_Number(&number, c.set), c.recomputes) << c.what;
    EXPECT_STREQ(number.text, c.printed) << c.what;
  }
}

TEST(FormulaNumbers, AFactorRecomputesAProductFromTheLengthsThatGiveItsResultBack) {
  // k = 1/1.17 = 0.85470085 in N = k·300 kN = 256.41026 kN, 256.41: 1
  // gives 300.00, 0.9 270.00, 0.85 255.00, 0.855 256.50, 0.8547 256.41,
  // and every longer print less than 300·0.00005 off: four or more.
  EXPECT_EQ(Product_Recomputing_Decimals(1 / 1.17, 300.0, 2, FORMULA_ANY_DECIMALS), FORMULA_ANY_DECIMALS & ~0xFu);
  EXPECT_EQ(Product_Recomputing_Decimals(1 / 1.17, 300.0, 2, 0x30u), 0x30u);
  // k = 0.75 in 0.75·300 = 225.00: 1 gives 300.00, 0.8 (the tie of the
  // binary 0.75 to the even digit) 240.00, 0.75 and every longer print,
  // all exact, 225.00: two or more; a number printed exactly from some
  // length on recomputes at every longer one.
  EXPECT_EQ(Product_Recomputing_Decimals(0.75, 300.0, 2, FORMULA_ANY_DECIMALS), FORMULA_ANY_DECIMALS & ~0x3u);
  EXPECT_EQ(Product_Recomputing_Decimals(0.75, 300.0, 2, 0x1Au), 0x18u);
  // A product that is no number recomputes at no length.
  EXPECT_EQ(Product_Recomputing_Decimals(0.75, INFINITY, 2, FORMULA_ANY_DECIMALS), 0u);
}

namespace {

// x·k of one printed number {x}, k the caller's: erf a = factor·t_1.
double Times(const double* x, const void* k) { return x[0] * *static_cast<const double*>(k); }

// x·k·(1 + δ) of {x}, data {k, δ}: a product a hair off the tie it lies on.
double Times_Off(const double* x, const void* data) {
  const double* d = static_cast<const double*>(data);
  return x[0] * d[0] * (1 + d[1]);
}

}  // namespace

// A reader works a line in decimals and rounds a result that lies halfway
// between two prints up: 1.395·5.0 = 6.975 gives him 6.98, where the
// product of the binary numbers, 6.97499999999999964, prints 6.97.  A result
// on such a tie, or within 1e-9 of its size of one, does not count as
// recomputing: the numbers take more digits until the line's result lies
// clear of a tie, and a result that lies on one itself prints the tie's
// next digit.
TEST(FormulaNumbers, AResultOnARoundingTieDoesNotCountAsRecomputing) {
  // erf a = 0.8·√2·355/360·1.25 t = 1.394572·t of t = 5 mm, 6.972860 mm,
  // 6.97: 1.39·5 = 6.95, 1.395·5 = 6.975 on the tie, 1.3946·5 = 6.973 and
  // 1.39457·5 = 6.97285: four decimals or more.
  const double factor = 0.8 * std::sqrt(2.0) * 355 / 360 * 1.25, t = 5.0;
  const LinearFormula times_t = {0.0, t};
  const FormulaUse erf_a = {Linear_Formula_Value, &times_t, 2};
  EXPECT_EQ(Format_Used(factor, 3, &erf_a, 1), "1.3946");
  EXPECT_EQ(Use_Recomputing_Decimals(factor, &erf_a, FORMULA_ANY_DECIMALS), FORMULA_ANY_DECIMALS & ~0xFu);
  EXPECT_EQ(Product_Recomputing_Decimals(factor, t, 2, FORMULA_ANY_DECIMALS), FORMULA_ANY_DECIMALS & ~0xFu);
  // 0.8·√2·235/360·1.25 = 0.923167 in 5·0.923167 = 4.615835, 4.62: 0.923·5
  // = 4.615 lies on the tie though a reader rounding up gets 4.62 from it;
  // 0.9232·5 = 4.616.
  EXPECT_EQ(Format_Used(0.8 * std::sqrt(2.0) * 235 / 360 * 1.25, 3, &erf_a, 1), "0.9232");
  // A number whose use lies on a tie from the exact number, 1.395·5 =
  // 6.975, recomputes at no length and prints as asked.
  FormulaNumber exact_factor = {1.395, 3, {}};
  EXPECT_EQ(Format_Used_Number(&exact_factor, &erf_a, 1), 0);
  EXPECT_STREQ(exact_factor.text, "1.395");
  EXPECT_EQ(Use_Recomputing_Decimals(1.395, &erf_a, FORMULA_ANY_DECIMALS), 0u);

  // Lines of a formula, each with the digits its operands and its result
  // print with.
  const double hair_below[2] = {5.0, -5e-10}, clear_below[2] = {5.0, -5e-9}, hair_above[2] = {5.0, 5e-10};
  struct Case {
    const char* what;
    double x;
    int x_decimals;
    FormulaOfPrinted formula;
    const double* data;
    double result;
    int result_decimals;
    const char* x_printed;
    const char* result_printed;
    int recomputes;
  } cases[] = {
      // The line of erf a: 1.394572·5.0: 1.395·5.0 = 6.975 on the tie.
      {"erf a", factor, 3, Times, &t, factor * t, 2, "1.3946", "6.97", 1},
      // A result a hair (5e-10 of it) below the tie counts as on it:
      // 6.975·(1 - 5e-10) = 6.9749999965 prints 6.97 as the line's 6.9728
      // does, but does not recompute; ten times farther off it is clear of
      // the tie: 6.975·(1 - 5e-9) = 6.974999965, 6.97 by hand as in binary.
      // 1.395 prints exactly and takes no more digits.
      {"a hair below", 1.395, 3, Times_Off, hair_below, 6.9728, 2, "1.395", "6.97", 0},
      {"clear below", 1.395, 3, Times_Off, clear_below, 6.9728, 2, "1.395", "6.97", 1},
      // A result that lies a hair off a tie itself, 6.975 of 6.9750000035
      // worked from the line's numbers, prints the tie's next digit.
      {"a result on a tie", 1.395, 3, Times_Off, hair_above, 6.975, 2, "1.395", "6.975", 1},
      // An area of exact numbers on a tie, 150.5·2.5 = 376.25 with one
      // decimal (printf makes the binary 376.25 376.2, a reader 376.3):
      // the result prints its next digit, 376.25.
      {"exact on a tie", 150.5, 1, Product_Of_Two, nullptr, 376.25, 1, "150.5", "376.25", 1},
      // Clear of ties nothing changes: 150.5·2.4 = 361.2.
      {"exact", 150.5, 1, Product_Of_Two, nullptr, 361.2, 1, "150.5", "361.2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool two = c.formula == Product_Of_Two;
    FormulaNumber x[2] = {{c.x, c.x_decimals, {}}, {c.result / c.x, 1, {}}};
    FormulaNumber result = {c.result, c.result_decimals, {}};
    // The decimals of the result the lines before take, asked first.
    const int decimals = Get_Formula_Result_Decimals(x, two ? 2 : 1, &result, c.formula, c.data);
    EXPECT_EQ(Format_Formula_Numbers(x, two ? 2 : 1, &result, c.formula, c.data), c.recomputes);
    EXPECT_STREQ(x[0].text, c.x_printed);
    EXPECT_STREQ(result.text, c.result_printed);
    EXPECT_EQ(decimals, Count_Printed_Decimals(c.result_printed));
  }
}

// The formulas many lines share, worked from their printed numbers.
TEST(FormulaNumbers, TheSharedFormulasWorkFromThePrintedNumbers) {
  const double x[4] = {254.56, 20.0, 254.56, 7.0};
  const int three = 3;
  const double factor = 1.2, minus = -1.0;
  EXPECT_DOUBLE_EQ(Sum_Of_Two(x, nullptr), 274.56);                   // 254.56 + 20.00
  EXPECT_DOUBLE_EQ(Sum_Of_Three(x, nullptr), 529.12);                 // + 254.56
  EXPECT_DOUBLE_EQ(Sum_Of_Numbers(x, &three), 529.12);                // the first three alone
  EXPECT_DOUBLE_EQ(Larger_Of_Two(x + 1, nullptr), 254.56);            // max(20.00, 254.56)
  const double y[3] = {3.0, 4.0, 2.0};
  EXPECT_DOUBLE_EQ(Product_Of_Two(y, nullptr), 12.0);                 // 3·4
  EXPECT_DOUBLE_EQ(Product_Of_Two(y, &factor), 14.4);                 // 1.2·3·4
  EXPECT_DOUBLE_EQ(Product_Over_Third(y, nullptr), 6.0);              // 3·4/2
  EXPECT_DOUBLE_EQ(Product_Over_Third(y, &minus), -6.0);              // -3·4/2
}

// A factor's product recomputes with it: 1.2·|N|·sin θ of N = 120.004 kN
// at 45° is 1.2·120.004·0.70710678 = 101.8268, printed 101.83, where
// 1.2·120.00·0.7071 = 101.8224 and 1.2·120.00·0.70711 = 101.8238 print
// 101.82: both operands take one decimal more, 1.2·120.004·0.70711 =
// 101.8272.
TEST(FormulaNumbers, AFactorOfAProductTakesPartInItsLine) {
  const double factor = 1.2;
  FormulaNumber x[2] = {{120.004, 2, {}}, {std::sqrt(0.5), 4, {}}};
  FormulaNumber result = {1.2 * 120.004 * std::sqrt(0.5), 2, {}};
  EXPECT_EQ(Format_Formula_Numbers(x, 2, &result, Product_Of_Two, &factor), 1);
  EXPECT_STREQ(x[0].text, "120.004");
  EXPECT_STREQ(x[1].text, "0.70711");
  EXPECT_STREQ(result.text, "101.83");
}

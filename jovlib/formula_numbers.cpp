// Decimals of the operands of a formula line, so that the line recomputes.
#include "jovlib/formula_numbers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "jovlib/olifmt.h"

enum { MOST_EXTRA = 15 };  // beyond, a double has no digits left to show

void Format_Formula_Number(FormulaNumber* number) {
  assert(number && number->decimals >= 0 && number->decimals <= FORMULA_MOST_DECIMALS);
  Format_OLI_Fixed(number->text, sizeof number->text, number->value, number->decimals);
}

double Quotient(const double* printed, const void*) { return printed[0] / printed[1]; }

double Sum_Of_Two(const double* x, const void*) { return x[0] + x[1]; }
double Sum_Of_Three(const double* x, const void*) { return x[0] + x[1] + x[2]; }
double Sum_Of_Numbers(const double* x, const void* count) {
  double sum = 0.0;
  for (int i = 0; i < *static_cast<const int*>(count); ++i) sum += x[i];
  return sum;
}

double Larger_Of_Two(const double* x, const void*) { return std::fmax(x[0], x[1]); }

// The factor multiplies first, as the formulas of its lines are written
// (1.2·|N|·sin θ): the same number to the last bit.
double Product_Of_Two(const double* x, const void* factor) {
  return factor ? *static_cast<const double*>(factor) * x[0] * x[1] : x[0] * x[1];
}
double Product_Over_Third(const double* x, const void* factor) {
  return factor ? *static_cast<const double*>(factor) * x[0] * x[1] / x[2] : x[0] * x[1] / x[2];
}

void Format_Verdict_Numbers(FormulaNumber* E, FormulaNumber* R, double shown_U) {
  FormulaNumber x[2] = {*E, *R}, U = {shown_U, 3, {}};
  Format_Formula_Numbers(x, 2, &U, Quotient, nullptr);
  *E = x[0];
  *R = x[1];
}

int Count_Printed_Decimals(const char* text) {
  const char* point = std::strchr(text, '.');
  return point ? int(std::strlen(point + 1)) : 0;
}

// The value a reader takes from value printed with decimals; the lengths
// tried are worked out without their texts, and only the one chosen is
// formatted.
static double Printed(double value, int decimals) { return Printed_OLI_Fixed(value, decimals); }

// A result this near a rounding tie of its print counts as lying on it:
// within TIE_HAIR of its magnitude, and never more than TIE_HAIR_MOST of
// a unit of its last digit.  A reader who works a line by hand computes
// in decimals and rounds half up: 1.395·5.0 = 6.975 is 6.98 to him, where
// the binary product, 6.97499999999999964..., prints 6.97.  The hair is far
// above the rounding errors of a line's few binary operations (some
// 1e-16 of the result) and far below the unit of its last digit.
static const double TIE_HAIR = 1e-9, TIE_HAIR_MOST = 1e-6;

static const double kPowersOfTen[FORMULA_MOST_DECIMALS + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// Whether x lies halfway between two numbers of decimals decimals, or
// within a hair of that.
static bool Is_At_Tie(double x, int decimals) {
  assert(decimals >= 0 && decimals <= FORMULA_MOST_DECIMALS);
  const double scaled = std::fabs(x) * kPowersOfTen[decimals];
  const double above = scaled - std::floor(scaled);  // its last printed digit's unit is 1
  return std::fabs(above - 0.5) <= std::min(TIE_HAIR * scaled, TIE_HAIR_MOST);
}

// Whether a line's result worked from its numbers as printed, again,
// prints with decimals as the line prints its result (shown: the result
// as printed), and comes out so by hand too: not at a tie, which a reader
// rounds up where the binary number may lie below it.
static bool Prints_As(double again, int decimals, double shown) {
  return std::isfinite(again) && Printed(again, decimals) == shown && !Is_At_Tie(again, decimals);
}

// A print that reads back as the value itself needs no more decimals.
static bool Is_Exact(double value, int decimals) {
  return std::fabs(Printed(value, decimals) - value) <= 1e-12 * std::fmax(1.0, std::fabs(value));
}

enum { MOST_OPERANDS = 16 };

// The operands of a formula line with the decimals they take at least and
// whether they print exactly with them.
struct FormulaOperands {
  FormulaNumber* numbers;
  int count;
  int least[MOST_OPERANDS];
  bool exact[MOST_OPERANDS];
};

// Gives the operands the same number more decimals each, from none, up to
// MOST_EXTRA, until the line's result worked from them prints as its
// result with its decimals; returns whether one length did.
static int Lengthen_Operands(FormulaOperands* o, const FormulaNumber* result, FormulaOfPrinted formula,
                             const void* data) {
  double printed[MOST_OPERANDS];
  const double shown = Printed(result->value, result->decimals);  // a negative zero reads as zero
  for (int extra = 0; extra <= MOST_EXTRA; ++extra) {
    bool longer = extra == 0;
    for (int i = 0; i < o->count; ++i) {
      const int decimals = o->exact[i] ? o->least[i] : std::min(o->least[i] + extra, int{FORMULA_MOST_DECIMALS});
      longer = longer || decimals != o->numbers[i].decimals;
      o->numbers[i].decimals = decimals;
      printed[i] = Printed(o->numbers[i].value, decimals);
    }
    if (!longer) break;  // every operand as long as it gets: no length left to try
    if (Prints_As(formula(printed, data), result->decimals, shown)) return 1;
  }
  return 0;
}

// The decimals of a formula line's operands and result, formatting
// nothing: Format_Formula_Numbers's choice.
static int Fit_Formula_Numbers(FormulaNumber* operands, int count, FormulaNumber* result, FormulaOfPrinted formula,
                               const void* data) {
  assert(operands && count >= 0 && count <= MOST_OPERANDS && result && formula);
  FormulaOperands o;
  o.numbers = operands, o.count = count;
  for (int i = 0; i < count; ++i) {
    o.least[i] = operands[i].decimals;
    o.exact[i] = Is_Exact(operands[i].value, o.least[i]);
  }
  int recomputes = 0;
  if (std::isfinite(result->value)) {
    recomputes = Lengthen_Operands(&o, result, formula, data);
    // A result that itself lies at a tie of its print is printed with its
    // next digit, the tie's 5, where no operand can bring it back as it is.
    if (!recomputes && result->decimals < FORMULA_MOST_DECIMALS && Is_At_Tie(result->value, result->decimals)) {
      ++result->decimals;
      recomputes = Lengthen_Operands(&o, result, formula, data);
      if (!recomputes) --result->decimals;
    }
  }
  if (!recomputes)
    for (int i = 0; i < count; ++i) operands[i].decimals = o.least[i];  // none recomputes: as asked
  return recomputes;
}

int Format_Formula_Numbers(FormulaNumber* operands, int count, FormulaNumber* result,
                           FormulaOfPrinted formula, const void* data) {
  const int recomputes = Fit_Formula_Numbers(operands, count, result, formula, data);
  for (int i = 0; i < count; ++i) Format_Formula_Number(&operands[i]);
  Format_Formula_Number(result);
  return recomputes;
}

int Get_Formula_Result_Decimals(const FormulaNumber* operands, int count, const FormulaNumber* result,
                                FormulaOfPrinted formula, const void* data) {
  assert(operands && count >= 0 && count <= MOST_OPERANDS && result && formula);
  // Only a result at a tie of its print ever takes a digit more: any other
  // keeps its decimals without a trial of the operands.
  if (!std::isfinite(result->value) || result->decimals >= FORMULA_MOST_DECIMALS ||
      !Is_At_Tie(result->value, result->decimals))
    return result->decimals;
  FormulaNumber trial[MOST_OPERANDS], fitted = *result;
  std::copy(operands, operands + count, trial);
  Fit_Formula_Numbers(trial, count, &fitted, formula, data);
  return fitted.decimals;
}

double Linear_Formula_Value(const double* printed, const void* line) {
  const LinearFormula* l = static_cast<const LinearFormula*>(line);
  return l->c0 + l->c1 * printed[0];
}

// The use's result as printed from the exact value: what the results from
// the value as printed must print as.
static bool Exact_Result(double value, const FormulaUse* use, double* shown) {
  const double exact = use->formula(&value, use->data);
  if (!std::isfinite(exact)) return false;
  *shown = Printed(exact, use->decimals);
  return true;
}

// True when the use's result from value printed with decimals prints as
// shown, its result from the exact value.
static bool Use_Recomputes(double value, int decimals, const FormulaUse* use, double shown) {
  const double printed = Printed(value, decimals);
  const double again = use->formula(&printed, use->data);
  return Prints_As(again, use->decimals, shown);
}

// Whether the number printed with decimals does for its uses.
typedef bool (*DecimalsTest)(double value, int decimals, const void* data);

// The decimals of the number if it prints exactly with them, else the
// fewest from its own on that pass the test, up to MOST_EXTRA more, else
// its own.  *passes: whether those decimals pass.
static int Passing_Decimals(const FormulaNumber* number, DecimalsTest test, const void* data, bool* passes) {
  const int least = number->decimals;
  if (!Is_Exact(number->value, least)) {
    for (int decimals = least; decimals <= std::min(least + MOST_EXTRA, int{FORMULA_MOST_DECIMALS}); ++decimals)
      if (test(number->value, decimals, data)) {
        *passes = true;
        return decimals;
      }
    *passes = false;  // none recomputes: as asked
    return least;
  }
  *passes = test(number->value, least, data);
  return least;
}

// The number formatted with its passing decimals; returns whether they pass.
static int Format_Passing_Number(FormulaNumber* number, DecimalsTest test, const void* data) {
  bool passes;
  number->decimals = Passing_Decimals(number, test, data, &passes);
  Format_Formula_Number(number);
  return passes;
}

// The uses of a number with their results from the exact number as
// printed, worked out once for all the lengths tried.
enum { MOST_KNOWN_USES = 8 };
struct UsesOfNumber {
  const FormulaUse* uses;
  int count;
  bool all_finite;  // every use's result from the exact number is a number
  double shown[MOST_KNOWN_USES];
};

static bool Uses_Recompute(double value, int decimals, const void* data) {
  const UsesOfNumber* u = static_cast<const UsesOfNumber*>(data);
  if (!u->all_finite) return false;
  for (int i = 0; i < u->count; ++i) {
    double shown;
    if (i < MOST_KNOWN_USES) {
      shown = u->shown[i];
    } else if (!Exact_Result(value, &u->uses[i], &shown)) {
      return false;
    }
    if (!Use_Recomputes(value, decimals, &u->uses[i], shown)) return false;
  }
  return true;
}

int Format_Used_Number(FormulaNumber* number, const FormulaUse* uses, int count) {
  assert(number && count >= 0 && (uses || count == 0));
  UsesOfNumber used = {uses, count, true, {}};
  for (int i = 0; i < count && i < MOST_KNOWN_USES && used.all_finite; ++i)
    used.all_finite = Exact_Result(number->value, &uses[i], &used.shown[i]);
  return Format_Passing_Number(number, Uses_Recompute, &used);
}

// Of the decimal counts in tried, those with which a line whose result is
// formula(x as printed), printed as shown from the exact x, recomputes.
// Once x reads back as itself, every longer print does too and gives the
// line's result from the exact x: the lengths after it are alike, and
// none is worked out.  (The text with more decimals is no farther from x;
// of a power of two, whose neighbour below is nearer than the one above,
// no inexact text of up to 17 decimals comes that near.)
template <typename Formula>
static unsigned Recomputing_Decimals(double x, const Formula& formula, int result_decimals, double shown,
                                     unsigned tried) {
  unsigned recomputing = 0;
  for (int decimals = 0; decimals <= FORMULA_MOST_DECIMALS; ++decimals) {
    const unsigned bit = 1u << decimals;
    if (!(tried & bit)) continue;
    const double printed = Printed(x, decimals);
    const double again = formula(printed);
    const bool recomputes = Prints_As(again, result_decimals, shown);
    if (printed == x) {
      const unsigned longer = FORMULA_ANY_DECIMALS & ~(bit - 1);  // this length and every longer one
      return recomputes ? recomputing | (tried & longer) : recomputing;
    }
    if (recomputes) recomputing |= bit;
  }
  return recomputing;
}

unsigned Use_Recomputing_Decimals(double value, const FormulaUse* use, unsigned tried) {
  assert(use);
  double shown;
  if (!Exact_Result(value, use, &shown)) return 0;
  return Recomputing_Decimals(
      value, [use](double printed) { return use->formula(&printed, use->data); }, use->decimals, shown, tried);
}

static bool Is_In_Set(double, int decimals, const void* set) {
  return (*static_cast<const unsigned*>(set) >> decimals) & 1u;
}

int Format_Recomputing_Number(FormulaNumber* number, unsigned recomputing) {
  assert(number);
  return Format_Passing_Number(number, Is_In_Set, &recomputing);
}

int Get_Recomputing_Decimals(const FormulaNumber* number, unsigned recomputing) {
  assert(number);
  bool passes;
  return Passing_Decimals(number, Is_In_Set, &recomputing, &passes);
}

unsigned Product_Recomputing_Decimals(double x, double rest, int decimals, unsigned tried) {
  const double exact = rest * x;
  if (!std::isfinite(exact)) return 0;
  return Recomputing_Decimals(
      x, [rest](double printed) { return rest * printed; }, decimals, Printed(exact, decimals), tried);
}

double Get_Printed_Value(const FormulaNumber* number) {
  assert(number);
  return Printed(number->value, number->decimals);
}

// Decimals of the operands of a formula line, so that the line recomputes.
#include "jovlib/formula_numbers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "jovlib/olifmt.h"

enum { MOST_EXTRA = 15 };  // beyond, a double has no digits left to show

void Format_Formula_Number(FormulaNumber* number) {
  assert(number && number->decimals >= 0 && number->decimals <= 17);
  Format_OLI_Fixed(number->text, sizeof number->text, number->value, number->decimals);
}

double Quotient_Of_Printed(const double* printed, const void*) { return printed[0] / printed[1]; }

void Format_Verdict_Numbers(FormulaNumber* E, FormulaNumber* R, double shown_U) {
  FormulaNumber x[2] = {*E, *R}, U = {shown_U, 3, {}};
  Format_Formula_Numbers(x, 2, &U, Quotient_Of_Printed, nullptr);
  *E = x[0];
  *R = x[1];
}

int Count_Printed_Decimals(const char* text) {
  const char* point = std::strchr(text, '.');
  return point ? int(std::strlen(point + 1)) : 0;
}

static double Printed_Value(const FormulaNumber* number) { return std::strtod(number->text, nullptr); }

// A print that reads back as the value itself needs no more decimals.
static bool Is_Exact(const FormulaNumber* number) {
  const double printed = Printed_Value(number);
  return std::fabs(printed - number->value) <= 1e-12 * std::fmax(1.0, std::fabs(number->value));
}

// True when the formula worked from the operands as printed gives the
// result's text (a negative zero reads as zero).
static bool Recomputes(const FormulaNumber* operands, int count, const FormulaNumber* result,
                       FormulaOfPrinted formula, const void* data, double* printed) {
  for (int i = 0; i < count; ++i) printed[i] = Printed_Value(&operands[i]);
  FormulaNumber again = {formula(printed, data), result->decimals, {}};
  if (!std::isfinite(again.value)) return false;
  Format_Formula_Number(&again);
  return Printed_Value(&again) == Printed_Value(result);
}

int Format_Formula_Numbers(FormulaNumber* operands, int count, FormulaNumber* result,
                           FormulaOfPrinted formula, const void* data) {
  enum { MOST_OPERANDS = 16 };
  assert(operands && count >= 0 && count <= MOST_OPERANDS && result && formula);
  double printed[MOST_OPERANDS];
  int least[MOST_OPERANDS];
  bool exact[MOST_OPERANDS];
  Format_Formula_Number(result);
  for (int i = 0; i < count; ++i) {
    least[i] = operands[i].decimals;
    Format_Formula_Number(&operands[i]);
    exact[i] = Is_Exact(&operands[i]);
  }
  if (!std::isfinite(result->value)) return 0;
  for (int extra = 0; extra <= MOST_EXTRA; ++extra) {
    for (int i = 0; i < count; ++i) {
      operands[i].decimals = exact[i] ? least[i] : std::min(least[i] + extra, 17);
      Format_Formula_Number(&operands[i]);
    }
    if (Recomputes(operands, count, result, formula, data, printed)) return 1;
  }
  for (int i = 0; i < count; ++i) {  // none recomputes: as asked
    operands[i].decimals = least[i];
    Format_Formula_Number(&operands[i]);
  }
  return 0;
}

double Linear_Of_Printed(const double* printed, const void* line) {
  const LinearFormula* l = static_cast<const LinearFormula*>(line);
  return l->c0 + l->c1 * printed[0];
}

// True when the use's result from the number as printed prints as its
// result from the exact number.
static bool Use_Recomputes(const FormulaNumber* number, const FormulaUse* use) {
  const double printed = Printed_Value(number);
  FormulaNumber exact = {use->formula(&number->value, use->data), use->decimals, {}};
  FormulaNumber again = {use->formula(&printed, use->data), use->decimals, {}};
  if (!std::isfinite(exact.value) || !std::isfinite(again.value)) return false;
  Format_Formula_Number(&exact);
  Format_Formula_Number(&again);
  return Printed_Value(&again) == Printed_Value(&exact);
}

static bool Uses_Recompute(const FormulaNumber* number, const FormulaUse* uses, int count) {
  for (int i = 0; i < count; ++i)
    if (!Use_Recomputes(number, &uses[i])) return false;
  return true;
}

int Format_Used_Number(FormulaNumber* number, const FormulaUse* uses, int count) {
  assert(number && count >= 0 && (uses || count == 0));
  const int least = number->decimals;
  Format_Formula_Number(number);
  if (Is_Exact(number)) return Uses_Recompute(number, uses, count);
  for (int extra = 0; extra <= MOST_EXTRA; ++extra) {
    number->decimals = std::min(least + extra, 17);
    Format_Formula_Number(number);
    if (Uses_Recompute(number, uses, count)) return 1;
  }
  number->decimals = least;  // none recomputes: as asked
  Format_Formula_Number(number);
  return 0;
}

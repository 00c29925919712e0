// Exact comparison of a value with its limit and the decimals that show it.
#include "stahl_ec3/hohlprofil/limit_compare.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"

enum { MOST_DECIMALS = 15 };  // beyond, a double has no digits left to show

LimitSide Compare_To_Limit(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return LIMIT_UNKNOWN;
  const double d = value - limit;
  if (std::fabs(d) <= LIMIT_FILE_PRECISION * std::fmax(std::fabs(value), std::fabs(limit))) return LIMIT_ON;
  return d < 0.0 ? LIMIT_BELOW : LIMIT_ABOVE;
}

const char* Get_Relation_Sign(LimitSide side, bool or_equal_le) {
  static const char less_equal[2] = {OLI_FONT_LESS_EQUAL, '\0'};
  static const char greater_equal[2] = {OLI_FONT_GREATER_EQUAL, '\0'};
  switch (side) {
    case LIMIT_BELOW: return "<";
    case LIMIT_ABOVE: return ">";
    case LIMIT_ON: return or_equal_le ? less_equal : greater_equal;
    default: return or_equal_le ? Get_Failed_LE_Sign() : Get_Failed_GE_Sign();
  }
}

static void Print_Number(LimitNumber* n, int decimals) {
  Format_OLI_Fixed(n->text, sizeof n->text, n->value, decimals);
}

// The number as the reader sees it: a constant exactly, a printed one as
// its text says.
static double Printed_Value(const LimitNumber* n) {
  return n->decimals < 0 ? n->value : std::strtod(n->text, nullptr);
}

// True when the printed value stands to the printed bound as the values do.
static bool Shows_Side(const LimitNumber* value, const LimitNumber* bound) {
  const LimitSide side = Compare_To_Limit(value->value, bound->value);
  if (side == LIMIT_UNKNOWN) return true;  // nothing to show
  const double v = Printed_Value(value), b = Printed_Value(bound);
  const LimitSide printed = v < b ? LIMIT_BELOW : v > b ? LIMIT_ABOVE : LIMIT_ON;
  return printed == side;
}

// A bound gets more decimals only where its own print is not exact: the
// bound 0.35 stays 0.35 beside a value 0.3498.
static void Print_Bound(LimitNumber* bound, int decimals) {
  Print_Number(bound, bound->decimals);
  if (Compare_To_Limit(Printed_Value(bound), bound->value) != LIMIT_ON)
    Print_Number(bound, std::max(bound->decimals, decimals));
}

static bool Print_All(LimitNumber* value, LimitNumber* bounds, int count, int decimals) {
  Print_Number(value, std::max(value->decimals, decimals));
  for (int i = 0; i < count; ++i)
    if (bounds[i].decimals >= 0) Print_Bound(&bounds[i], decimals);
  for (int i = 0; i < count; ++i)
    if (!Shows_Side(value, &bounds[i])) return false;
  return true;
}

void Format_Limit_Numbers(LimitNumber* value, LimitNumber* bounds, int count) {
  assert(value && value->decimals >= 0 && count >= 0 && count <= 2);
  int least = value->decimals;
  for (int i = 0; i < count; ++i)
    if (bounds[i].decimals >= 0) least = std::min(least, bounds[i].decimals);
  for (int d = least; d <= MOST_DECIMALS; ++d)
    if (Print_All(value, bounds, count, d)) return;
  // Values on their limit whose last digit rounds apart at every length:
  // they are printed as asked.
  Print_All(value, bounds, count, 0);
}

// Exact comparison of a value with its limit and the decimals that show it.
#include "jovlib/limit_compare.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"

enum { MOST_DECIMALS = 15 };  // beyond, a double has no digits left to show

LimitSide Compare_To_Limit(double value, double limit) {
  if (!std::isfinite(value) || !std::isfinite(limit)) return LIMIT_UNKNOWN;
  const double d = value - limit;
  if (std::fabs(d) <= LIMIT_FILE_PRECISION * std::fmax(std::fabs(value), std::fabs(limit))) return LIMIT_ON;
  return d < 0.0 ? LIMIT_BELOW : LIMIT_ABOVE;
}

enum { FILE_DECIMALS = 6 };  // the data file writes its numbers with "%lf"

int Get_Kept_Decimals(double value, int least) {
  assert(least >= 0);
  if (!std::isfinite(value)) return least;
  int d = least;
  while (d < FILE_DECIMALS && Compare_To_Limit(Printed_OLI_Fixed(value, d), value) != LIMIT_ON) ++d;
  return d;
}

int Format_Kept_Number(char* text, size_t size, double value, int least) {
  return Format_OLI_Fixed(text, size, value, Get_Kept_Decimals(value, least));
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

// The number as the reader sees it printed with decimals: a constant
// exactly.  The lengths tried are worked out without their texts; only
// the one chosen is formatted.
static double Printed_Value(const LimitNumber* n, int decimals) {
  return n->decimals < 0 ? n->value : Printed_OLI_Fixed(n->value, decimals);
}

// True when the value printed with decimals stands to the bound printed
// with bound_decimals as the values do.
static bool Shows_Side(const LimitNumber* value, int decimals, const LimitNumber* bound, int bound_decimals) {
  const LimitSide side = Compare_To_Limit(value->value, bound->value);
  if (side == LIMIT_UNKNOWN) return true;  // nothing to show
  const double v = Printed_Value(value, decimals), b = Printed_Value(bound, bound_decimals);
  const LimitSide printed = v < b ? LIMIT_BELOW : v > b ? LIMIT_ABOVE : LIMIT_ON;
  return printed == side;
}

// A bound gets more decimals only where its own print is not exact: the
// bound 0.35 stays 0.35 beside a value 0.3498.
static int Bound_Decimals(const LimitNumber* bound, int decimals) {
  if (bound->decimals < 0) return bound->decimals;
  if (Compare_To_Limit(Printed_Value(bound, bound->decimals), bound->value) == LIMIT_ON) return bound->decimals;
  return std::max(bound->decimals, decimals);
}

// The decimals of the value (shown[0]) and its bounds (shown[1], shown[2])
// on a line tried with decimals; true when their prints show every side.
static bool Shows_All(const LimitNumber* value, const LimitNumber* bounds, int count, int decimals, int shown[3]) {
  shown[0] = std::max(value->decimals, decimals);
  for (int i = 0; i < count; ++i) shown[1 + i] = Bound_Decimals(&bounds[i], decimals);
  for (int i = 0; i < count; ++i)
    if (!Shows_Side(value, shown[0], &bounds[i], shown[1 + i])) return false;
  return true;
}

void Format_Limit_Numbers(LimitNumber* value, LimitNumber* bounds, int count) {
  assert(value && value->decimals >= 0 && count >= 0 && count <= 2);
  int least = value->decimals;
  for (int i = 0; i < count; ++i)
    if (bounds[i].decimals >= 0) least = std::min(least, bounds[i].decimals);
  int shown[3];
  int d = least;
  while (d <= MOST_DECIMALS && !Shows_All(value, bounds, count, d, shown)) ++d;
  // Values on their limit whose last digit rounds apart at every length:
  // they are printed as asked.
  if (d > MOST_DECIMALS) Shows_All(value, bounds, count, 0, shown);
  Format_OLI_Fixed(value->text, sizeof value->text, value->value, shown[0]);
  for (int i = 0; i < count; ++i)
    if (bounds[i].decimals >= 0) Format_OLI_Fixed(bounds[i].text, sizeof bounds[i].text, bounds[i].value, shown[1 + i]);
}

// Effective length, minimum length and constructive limits of welds, with
// their print-list lines and message boxes.
#include "stahl_ec3/weld_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/hostmsg.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "nad/nad_active.h"
#include "stahl_ec3/weld_symbols.h"

enum { MESSAGE_SIZE = 300 };

static const double Tolerance = 0.001;  // mm

/* ---- effective length ---- */

double Calc_Weld_Effective_Length(const WeldRecord* w, OLIFile* f) {
  if (!w) return 0.0;
  const char* head = "%swirksame Nahtlänge l╬\\eff╬r = "_cp;
  double l_eff = 0.0;
  switch (w->kind) {
    case WELD_SLOT:
      l_eff = 2.0 * (w->holeLength - w->holeDiameter);
      if (f) {
        Write_OLI_Text(f, head, OLI_Indent_Prefix);
        Write_OLI_Text(f, "2%s(l-d) = %.1lf mm\n", OLI_Mult_Dot, l_eff);
      }
      return l_eff;
    case WELD_PLUG:
      l_eff = w->holeLength;
      if (f) {
        Write_OLI_Text(f, head, OLI_Indent_Prefix);
        Write_OLI_Text(f, "l = %.1lf mm\n", l_eff);
      }
      return l_eff;
    case WELD_FILLET:
    case WELD_BUTT:
      if (!(w->length > 0.001)) return 0.0;
      if (f) Write_OLI_Text(f, head, OLI_Indent_Prefix);
      if (w->kind == WELD_FILLET && !w->fullLength) {  // end craters: a at each end
        l_eff = w->length - 2.0 * w->throat;
        if (f) Write_OLI_Text(f, "l╬\\w╬r-2%sa = %.1lf mm\n"_cp, OLI_Mult_Dot, l_eff);
      } else {
        l_eff = w->length;
        if (f) Write_OLI_Text(f, "l╬\\w╬r = %.1lf mm\n"_cp, l_eff);
      }
      return l_eff;
    default:
      return 0.0;
  }
}

/* ---- a value against its limit ---- */

// A value against its limit, as the numbers are, with no slack beyond the
// precision at which the data file keeps them: the side it lies on, and
// both printed with the decimals that show that side (a limit of
// decimals below 0 is a constant the line writes itself).
struct ValueAgainstLimit {
  LimitSide side;
  LimitNumber value, limit;
};
static ValueAgainstLimit Compare_Value(double value, int decimals, double limit, int limit_decimals) {
  ValueAgainstLimit v{Compare_To_Limit(value, limit), {value, decimals, {}}, {limit, limit_decimals, {}}};
  Format_Limit_Numbers(&v.value, &v.limit, 1);
  return v;
}
// The side of a value that keeps a least limit.
static bool Meets_Least(LimitSide side) { return side == LIMIT_ON || side == LIMIT_ABOVE; }
// A thickness that reaches a rule's limit ("t ≥ 30 mm"), and one below it
// ("t < 2.5 mm"), as the numbers are: 29.9995 mm is below 30 mm in every
// rule alike.  A NaN does neither.
static bool Reaches(double t, double limit) { return Meets_Least(Compare_To_Limit(t, limit)); }
static bool Is_Below(double t, double limit) { return Compare_To_Limit(t, limit) == LIMIT_BELOW; }

/* ---- minimum length ---- */

// "wirksame Nahtlänge l_eff = 29.96 mm < 30 mm" against the rule's least
// length, its text ("30", "6·a") and value: the length and its limit with
// the digits that show the side, the limit's value after its text where
// it is not the text itself.
static void Print_Length_Line(OLIFile* f, const char* prefix, double l_eff, const char* rule, double least,
                              bool constant) {
  const ValueAgainstLimit v = Compare_Value(l_eff, 1, least, constant ? -1 : 1);
  Write_OLI_Text(f, "%s%swirksame Nahtlänge l╬\\eff╬r = %s mm %s %s"_cp, OLI_Indent_Prefix, prefix, v.value.text,
                 Get_Relation_Sign(v.side, false), rule);
  if (!constant) Write_OLI_Text(f, " = %s", v.limit.text);
  if (Meets_Least(v.side))
    Write_OLI_Text(f, " mm  %s", Get_OK_Marker());
  else
    Write_OLI_Text(f, " mm  " WELD_ARROW "  statisch nicht wirksam %s"_cp, Get_Advice_Marker());
  Write_OLI_Text(f, "\n");
}

int Check_Weld_Effective_Length(int kind, int throughWelded, double a, double l_eff, OLIFile* f,
                                const char* prefix, int verbose) {
  if (kind != WELD_FILLET && !(kind == WELD_BUTT && !throughWelded)) return 0;
  // No length at all is a check per unit length; a weld shorter than its
  // end deductions (negative l_eff) is as short as a weld can be.
  if (std::fabs(l_eff) < Tolerance) return 0;
  if (!prefix) prefix = "";
  char six_a[16];
  std::snprintf(six_a, sizeof six_a, "6%sa", OLI_Mult_Dot);
  const bool minimum = Meets_Least(Compare_To_Limit(l_eff, 30.0)), sixA = Meets_Least(Compare_To_Limit(l_eff, 6.0 * a));
  if (!minimum || verbose) {
    if (f) {
      Print_Length_Line(f, prefix, l_eff, "30", 30.0, true);
      if (!sixA || verbose) Print_Length_Line(f, prefix, l_eff, six_a, 6.0 * a, false);
    }
    return !minimum || !sixA ? 1 : 0;
  }
  if (sixA) return 0;
  if (f) Print_Length_Line(f, prefix, l_eff, six_a, 6.0 * a, false);
  return 1;
}

/* ---- constructive limits ---- */

static void Show_Box(int messageBoxes, const char* prefix, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

static void Show_Box(int messageBoxes, const char* prefix, const char* format, ...) {
  if (!messageBoxes) return;
  char text[MESSAGE_SIZE];
  const size_t used = std::min(std::strlen(prefix), sizeof text - 1);
  std::memcpy(text, prefix, used);
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + used, sizeof text - used, format, args);
  va_end(args);
  PrintMessage(text);
}

// Δt of a partial-penetration butt weld: the root that stays unwelded.
static double Unwelded_Root(double t, bool twoSided) { return twoSided && t <= 15.0 ? 3.0 : 0.2 * t; }

// Plate thicknesses of 4 mm (hollow sections 2.5 mm) and more, judged as
// the numbers are, with no slack beyond the data file's precision (a wall
// of 2.4975 mm is too thin); each line prints the thickness with the
// digits that show its side ("2.4975 mm < 2.5 mm", not "2.5 mm < 2.5 mm")
// and its part's index.  No thickness at all (0) is not known: no rule.
static int Check_Plate_Thicknesses(double t1, double t2, const char* const names[2], bool hollow, OLIFile* f,
                                   int messageBoxes, const char* prefix, int verbose) {
  const double limit = hollow ? 2.5 : 4.0;
  const double t[2] = {t1, t2};
  const bool thinHollow = (Reaches(t1, 2.5) && Is_Below(t1, 4.0)) || (Reaches(t2, 2.5) && Is_Below(t2, 4.0));
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    const ValueAgainstLimit v = Compare_Value(t[i], Get_Kept_Decimals(t[i], 1), limit, -1);
    const bool known = t[i] > Tolerance;
    const bool tooThin = known && v.side == LIMIT_BELOW;
    const bool shown = tooThin || (verbose && known && Meets_Least(v.side) && (!hollow || thinHollow));
    if (!shown) continue;
    const char* value = v.value.text;
    const char* sign = Get_Relation_Sign(v.side, false);
    if (f) {
      Write_OLI_Text(f, hollow ? "%s%sHohlprofil: Blechdicke t╬\\%s╬r = %s mm %s 2.5 mm"_cp
                               : "%s%sBlechdicke t╬\\%s╬r = %s mm %s 4 mm"_cp,
                     OLI_Indent_Prefix, prefix, names[i], value, sign);
      Write_OLI_Text(f, "  %s\n", tooThin ? Get_Not_OK_Marker() : Get_OK_Marker());
    }
    if (tooThin) {
      if (hollow)
        Show_Box(messageBoxes, prefix, "Hohlprofil: Blechdicke t%s = %s mm %s 2.5 mm", names[i], value, sign);
      else
        Show_Box(messageBoxes, prefix, "Blechdicke t%s = %s mm %s 4 mm", names[i], value, sign);
      result = 1;
    }
  }
  return result;
}

// A throat against a limit of its rules: the throat printed with the
// digits it has (6.443 mm, not 6.4 mm), the limit with those that show
// the side.
static ValueAgainstLimit Compare_Throat(double a, double limit, int decimals) {
  return Compare_Value(a, Get_Kept_Decimals(a, 1), limit, decimals);
}
// Below the least throat, or not to be compared: too thin.
static bool Is_Too_Thin(const ValueAgainstLimit* t) { return !Meets_Least(t->side); }

// The throat rules of fillet welds: conditions, printed and collected,
// never a reason to refuse the weld.
static void Check_Fillet_Throat(const WeldRecord* w, double t1, double t2, bool hollow, double limit, OLIFile* f,
                                int messageBoxes, const char* prefix, int verbose, EC3AdviceRecord* advice) {
  const double a = w->throat;
  bool thickFailed = false;
  if (Get_NAD_EC3_Block()->naVariant) {
    const double tmax = std::max(t1, t2);
    double tmin = std::min(t1, t2);
    if (Is_Below(tmin, limit)) tmin = Reaches(t1, limit) ? t1 : t2;
    if (Reaches(tmax, 30.0)) {
      const ValueAgainstLimit t = Compare_Throat(a, 5.0, -1);
      const char* sign = Get_Relation_Sign(t.side, false);
      thickFailed = Is_Too_Thin(&t);
      if (f && (thickFailed || verbose)) {
        Write_OLI_Text(f,
                       "%s%sNA-DE: Blechdicke t╬\\max╬r " OLI_GREATER_EQUAL
                       " 30 mm: Nahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm"_cp,
                       OLI_Indent_Prefix, prefix, t.value.text, sign, 5.0);
        Write_OLI_Text(f, "  %s\n", thickFailed ? Get_Failed_Marker() : Get_OK_Marker());
      }
      if (thickFailed)
        Show_Box(messageBoxes, prefix, "NA-DE: Blechdicke tmax " OLI_GREATER_EQUAL " 30 mm: Nahtdicke a = %s mm %s amin = %.2lf mm"_cp,
                 t.value.text, sign, 5.0);
    } else if (Reaches(tmax, 3.0)) {
      const ValueAgainstLimit t = Compare_Throat(a, std::sqrt(tmax) - 0.5, 2);
      const char* sign = Get_Relation_Sign(t.side, false);
      const bool low = Is_Too_Thin(&t);
      char line[MESSAGE_SIZE];
      Format_OLI_Text(line, sizeof line,
                      "%sNA-DE: Blechdicke t╬\\max╬r " OLI_GREATER_EQUAL
                      " 3 mm: Nahtdicke a = %s mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %s mm"_cp,
                      prefix, t.value.text, sign, t.limit.text);
      if (f && (low || verbose))
        Write_OLI_Text(f, "%s%s  %s\n", OLI_Indent_Prefix, line, low ? Get_EC3_Condition_Marker() : Get_OK_Marker());
      if (low) {
        Request_EC3_1_8_Advice(advice, "%s", line);
        Show_Box(messageBoxes, prefix, "NA-DE: Blechdicke tmax " OLI_GREATER_EQUAL " 3 mm: Nahtdicke a = %s mm %s amin = %s mm"_cp,
                 t.value.text, sign, t.limit.text);
      }
    }
    if (!hollow && tmin > Tolerance) {
      // Any throat above 0.7·t_min is said, as the numbers are.
      const ValueAgainstLimit t = Compare_Throat(a, 0.7 * tmin, 1);
      const bool thick = t.side == LIMIT_ABOVE;
      if (f && (thick || verbose)) {
        Write_OLI_Text(f, "%s%sNahtdicke a = %s mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %s mm"_cp, OLI_Indent_Prefix, prefix,
                       t.value.text, Get_Relation_Sign(t.side, true), OLI_Mult_Dot, t.limit.text);
        Write_OLI_Text(f, " (Schweißtechnik, s. DIN 18800)  %s\n"_cp, thick ? Get_Advice_Marker() : Get_OK_Marker());
      }
    }
  }
  if (thickFailed) return;
  const ValueAgainstLimit t = Compare_Throat(a, 3.0, -1);
  const char* sign = Get_Relation_Sign(t.side, false);
  const bool low = Is_Too_Thin(&t);
  char line[MESSAGE_SIZE];
  Format_OLI_Text(line, sizeof line, "%sNahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm"_cp, prefix, t.value.text, sign,
                  3.0);
  if (f && (low || verbose))
    Write_OLI_Text(f, "%s%s  %s\n", OLI_Indent_Prefix, line, low ? Get_EC3_Condition_Marker() : Get_OK_Marker());
  if (low) {
    Request_EC3_1_8_Advice(advice, "%s", line);
    Show_Box(messageBoxes, prefix, "Nahtdicke a = %s mm %s amin = %.0lf mm", t.value.text, sign, 3.0);
  }
}

// The throat of a partial-penetration butt weld against the thickness
// that the weld may penetrate; 1 when it is too thick.
static int Check_Partial_Butt(const WeldRecord* w, double t1, double t2, int side, double limit, OLIFile* f,
                              int messageBoxes, const char* prefix, int verbose) {
  const double a = w->throat;
  if (a < 0.1) {
    if (f) Write_OLI_Text(f, "%s%sNahtdicke a = 0  " WELD_ARROW "  kein Check\n"_cp, OLI_Indent_Prefix, prefix);
    return 0;
  }
  const bool twoSided = side == WELD_BOTH_SIDES;
  const double alpha = w->openingAngle * M_PI / 180.0;
  const double sine = std::fabs(side == WELD_RIGHT ? std::cos(alpha) : std::sin(alpha));
  const bool unbounded = sine < 1e-9;  // plate 2 lies in the weld's direction
  const double t2s = unbounded ? 0.0 : std::fabs(t2 / sine);
  if (!unbounded && Is_Below(std::max(t1, t2s), limit)) return 0;  // plates below the minimum take no part
  bool governed = !unbounded;
  double c = std::max(t1, t2s), dt = 0.0;
  if (w->openingAngle < 0.1 && Reaches(t1, limit) && (!governed || t1 - Unwelded_Root(t1, twoSided) < c)) {
    dt = Unwelded_Root(t1, twoSided);
    c = t1 - dt;
    governed = true;
  }
  if (!unbounded && Reaches(t2s, limit) && t2s - Unwelded_Root(t2s, twoSided) < c) {
    dt = Unwelded_Root(t2s, twoSided);
    c = t2s - dt;
  }
  if (!governed) return 0;
  // Thicker than it may be as the numbers are: refused.
  const ValueAgainstLimit v = Compare_Throat(a, twoSided ? c / 2 : c, 1);
  const bool tooThick = v.side == LIMIT_ABOVE;
  if (f && (tooThick || verbose)) {
    Write_OLI_Text(f,
                   twoSided ? "%s%snicht durchgeschweißt: Nahtdicke a = %s mm %s (t-" OLI_DELTA
                              "t)/2 = %s mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm"_cp
                            : "%s%snicht durchgeschweißt: Nahtdicke a = %s mm %s t-" OLI_DELTA
                              "t = %s mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm"_cp,
                   OLI_Indent_Prefix, prefix, v.value.text, Get_Relation_Sign(v.side, false), v.limit.text, c + dt, dt);
    Write_OLI_Text(f, "  %s\n", tooThick ? Get_Not_OK_Marker() : Get_OK_Marker());
  }
  if (!tooThick) return 0;
  Show_Box(messageBoxes, prefix,
           twoSided ? "nicht durchgeschweißt: Nahtdicke a = %s mm " OLI_GREATER_EQUAL " (t-" OLI_DELTA
                      "t)/2 = %s mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm\n"_cp
                    : "nicht durchgeschweißt: Nahtdicke a = %s mm " OLI_GREATER_EQUAL " t-" OLI_DELTA
                      "t = %s mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm\n"_cp,
           v.value.text, v.limit.text, c + dt, dt);
  return 1;
}

int Check_Weld_Constructive_Limits(WeldRecord* w, double t1, double t2, int side, int hollow, OLIFile* f,
                                   int messageBoxes, const char* prefix, int verbose, EC3AdviceRecord* advice) {
  return Check_Named_Weld_Constructive_Limits(w, t1, t2, nullptr, side, hollow, f, messageBoxes, prefix, verbose,
                                              advice);
}

int Check_Named_Weld_Constructive_Limits(WeldRecord* w, double t1, double t2, const char* const names[2], int side,
                                         int hollow, OLIFile* f, int messageBoxes, const char* prefix, int verbose,
                                         EC3AdviceRecord* advice) {
  if (!w) return 0;
  if (!prefix) prefix = "";
  const char* index[2] = {"1", "2"};
  for (int i = 0; names && i < 2; ++i)
    if (names[i] && names[i][0]) index[i] = names[i];
  const double limit = hollow ? 2.5 : 4.0;
  if (hollow) side = WELD_LEFT;
  if (w->kind == WELD_BUTT && w->throughWelded) return 0;
  if (w->kind == WELD_SLOT || w->kind == WELD_PLUG || (w->kind == WELD_FILLET && w->openingAngle < 0.1))
    w->openingAngle = 90.0;
  int result = Check_Plate_Thicknesses(t1, t2, index, hollow, f, messageBoxes, prefix, verbose);
  switch (w->kind) {
    case WELD_FILLET:
      if (w->throat >= 0.1) Check_Fillet_Throat(w, t1, t2, hollow, limit, f, messageBoxes, prefix, verbose, advice);
      break;
    case WELD_BUTT:
      result |= Check_Partial_Butt(w, t1, t2, side, limit, f, messageBoxes, prefix, verbose);
      break;
    case WELD_SLOT:
      if (w->holeLength < w->holeDiameter + Tolerance) {
        if (f)
          Write_OLI_Text(f, "%s%sLochlänge l = %.1lf mm " CT_LESS_EQUAL " Schlitzdurchmesser d\n"_cp, OLI_Indent_Prefix,
                         prefix, w->holeLength);
        result = 1;
      }
      break;
    case WELD_PLUG:
      if (w->holeLength < w->holeDiameter) {
        if (f)
          Write_OLI_Text(f, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  " WELD_ARROW "  l = d\n"_cp,
                         OLI_Indent_Prefix, prefix, w->holeLength);
        w->holeLength = w->holeDiameter;
      } else if (f && verbose) {
        Write_OLI_Text(f, "%s%sLochlänge l = %.1lf mm " OLI_GREATER_EQUAL " Lochdurchmesser d  %s\n"_cp,
                       OLI_Indent_Prefix, prefix, w->holeLength, Get_OK_Marker());
      }
      break;
    default:
      break;
  }
  return result;
}

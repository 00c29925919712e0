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

/* ---- minimum length ---- */

static void Print_Six_a_Line(OLIFile* f, const char* prefix, double l_eff, double a, bool met) {
  Write_OLI_Text(f, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp, OLI_Indent_Prefix, prefix,
                 l_eff, Get_Less_Sign_LE(l_eff, 6.0 * a), OLI_Mult_Dot, 6.0 * a);
  if (met)
    Write_OLI_Text(f, "  %s", Get_OK_Marker());
  else
    Write_OLI_Text(f, "  " WELD_ARROW "  statisch nicht wirksam %s"_cp, Get_Advice_Marker());
  Write_OLI_Text(f, "\n");
}

int Check_Weld_Effective_Length(int kind, int throughWelded, double a, double l_eff, OLIFile* f,
                                const char* prefix, int verbose) {
  if (kind != WELD_FILLET && !(kind == WELD_BUTT && !throughWelded)) return 0;
  // No length at all is a check per unit length; a weld shorter than its
  // end deductions (negative l_eff) is as short as a weld can be.
  if (std::fabs(l_eff) < Tolerance) return 0;
  if (!prefix) prefix = "";
  const bool minimum = l_eff >= 30.0, sixA = l_eff >= 6.0 * a;
  if (!minimum || verbose) {
    if (f) {
      Write_OLI_Text(f, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp, OLI_Indent_Prefix, prefix, l_eff,
                     Get_Less_Sign_LE(l_eff, 30.0));
      if (minimum)
        Write_OLI_Text(f, "  %s", Get_OK_Marker());
      else
        Write_OLI_Text(f, "  " WELD_ARROW "  statisch nicht wirksam %s"_cp, Get_Advice_Marker());
      Write_OLI_Text(f, "\n");
      if (!sixA || verbose) Print_Six_a_Line(f, prefix, l_eff, a, sixA);
    }
    return !minimum || !sixA ? 1 : 0;
  }
  if (sixA) return 0;
  if (f) Print_Six_a_Line(f, prefix, l_eff, a, false);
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

// Plate thicknesses of 4 mm (hollow sections 2.5 mm) and more.
static int Check_Plate_Thicknesses(double t1, double t2, bool hollow, OLIFile* f, int messageBoxes,
                                   const char* prefix, int verbose) {
  const double limit = hollow ? 2.5 : 4.0;
  const double t[2] = {t1, t2};
  const bool thinHollow = (t1 > 2.499 && t1 < 3.999) || (t2 > 2.499 && t2 < 3.999);
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    const bool tooThin = t[i] > Tolerance && t[i] < limit - Tolerance;
    const bool shown = tooThin || (verbose && t[i] > limit - Tolerance && (!hollow || thinHollow));
    if (f && shown) {
      Write_OLI_Text(f, hollow ? "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm"_cp
                               : "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm"_cp,
                     OLI_Indent_Prefix, prefix, i + 1, t[i], Get_Less_Sign_LE(t[i], limit));
      Write_OLI_Text(f, "  %s\n", tooThin ? Get_Not_OK_Marker() : Get_OK_Marker());
    }
    if (tooThin) {
      if (hollow)
        Show_Box(messageBoxes, prefix, "Hohlprofil: Blechdicke t%d = %.1lf mm < 2.5 mm", i + 1, t[i]);
      else
        Show_Box(messageBoxes, prefix, "Blechdicke t%d = %.1lf mm < 4 mm", i + 1, t[i]);
      result = 1;
    }
  }
  return result;
}

// A throat against the least its rule asks, as the numbers are, with no
// slack beyond the precision at which the data file keeps them: the side
// it lies on, the throat printed with the digits it has and the least
// throat with those that show that side (a least throat of decimals below
// 0 is a constant the line writes itself).
struct ThroatAgainstLeast {
  LimitSide side;
  LimitNumber a, least;
};
static ThroatAgainstLeast Compare_Throat(double a, double least, int decimals) {
  ThroatAgainstLeast t{Compare_To_Limit(a, least), {a, Get_Kept_Decimals(a, 1), {}}, {least, decimals, {}}};
  Format_Limit_Numbers(&t.a, &t.least, 1);
  return t;
}
// Below the least throat, or not to be compared: too thin.
static bool Is_Too_Thin(const ThroatAgainstLeast* t) { return t->side == LIMIT_BELOW || t->side == LIMIT_UNKNOWN; }

// The throat rules of fillet welds: conditions, printed and collected,
// never a reason to refuse the weld.
static void Check_Fillet_Throat(const WeldRecord* w, double t1, double t2, bool hollow, double limit, OLIFile* f,
                                int messageBoxes, const char* prefix, int verbose, EC3AdviceRecord* advice) {
  const double a = w->throat;
  bool thickFailed = false;
  if (Get_NAD_EC3_Block()->naVariant) {
    const double tmax = std::max(t1, t2);
    double tmin = std::min(t1, t2);
    if (tmin < limit - Tolerance) tmin = t1 > limit - Tolerance ? t1 : t2;
    if (tmax > 30.0 - Tolerance) {
      const ThroatAgainstLeast t = Compare_Throat(a, 5.0, -1);
      const char* sign = Get_Relation_Sign(t.side, false);
      thickFailed = Is_Too_Thin(&t);
      if (f && (thickFailed || verbose)) {
        Write_OLI_Text(f,
                       "%s%sNA-DE: Blechdicke t╬\\max╬r " OLI_GREATER_EQUAL
                       " 30 mm: Nahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm"_cp,
                       OLI_Indent_Prefix, prefix, t.a.text, sign, 5.0);
        Write_OLI_Text(f, "  %s\n", thickFailed ? Get_Failed_Marker() : Get_OK_Marker());
      }
      if (thickFailed)
        Show_Box(messageBoxes, prefix, "NA-DE: Blechdicke tmax " OLI_GREATER_EQUAL " 30 mm: Nahtdicke a = %s mm %s amin = %.2lf mm"_cp,
                 t.a.text, sign, 5.0);
    } else if (tmax > 3.0 - Tolerance) {
      const ThroatAgainstLeast t = Compare_Throat(a, std::sqrt(tmax) - 0.5, 2);
      const char* sign = Get_Relation_Sign(t.side, false);
      const bool low = Is_Too_Thin(&t);
      char line[MESSAGE_SIZE];
      Format_OLI_Text(line, sizeof line,
                      "%sNA-DE: Blechdicke t╬\\max╬r " OLI_GREATER_EQUAL
                      " 3 mm: Nahtdicke a = %s mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %s mm"_cp,
                      prefix, t.a.text, sign, t.least.text);
      if (f && (low || verbose))
        Write_OLI_Text(f, "%s%s  %s\n", OLI_Indent_Prefix, line, low ? Get_EC3_Condition_Marker() : Get_OK_Marker());
      if (low) {
        Request_EC3_1_8_Advice(advice, "%s", line);
        Show_Box(messageBoxes, prefix, "NA-DE: Blechdicke tmax " OLI_GREATER_EQUAL " 3 mm: Nahtdicke a = %s mm %s amin = %s mm"_cp,
                 t.a.text, sign, t.least.text);
      }
    }
    if (!hollow && tmin > Tolerance) {
      const double amax = 0.7 * tmin;
      if (f && (a > amax + 0.1 || verbose)) {
        Write_OLI_Text(f, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"_cp, OLI_Indent_Prefix,
                       prefix, a, Get_Less_Sign_LE(a, amax), OLI_Mult_Dot, amax);
        Write_OLI_Text(f, " (Schweißtechnik, s. DIN 18800)  %s\n"_cp,
                       a > amax + Tolerance ? Get_Advice_Marker() : Get_OK_Marker());
      }
    }
  }
  if (thickFailed) return;
  const ThroatAgainstLeast t = Compare_Throat(a, 3.0, -1);
  const char* sign = Get_Relation_Sign(t.side, false);
  const bool low = Is_Too_Thin(&t);
  char line[MESSAGE_SIZE];
  Format_OLI_Text(line, sizeof line, "%sNahtdicke a = %s mm %s a╬\\min╬r = %.0lf mm"_cp, prefix, t.a.text, sign, 3.0);
  if (f && (low || verbose))
    Write_OLI_Text(f, "%s%s  %s\n", OLI_Indent_Prefix, line, low ? Get_EC3_Condition_Marker() : Get_OK_Marker());
  if (low) {
    Request_EC3_1_8_Advice(advice, "%s", line);
    Show_Box(messageBoxes, prefix, "Nahtdicke a = %s mm %s amin = %.0lf mm", t.a.text, sign, 3.0);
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
  if (!unbounded && std::max(t1, t2s) <= limit - Tolerance) return 0;  // plates below the minimum take no part
  bool governed = !unbounded;
  double c = std::max(t1, t2s), dt = 0.0;
  if (w->openingAngle < 0.1 && t1 > limit - Tolerance && (!governed || t1 - Unwelded_Root(t1, twoSided) < c)) {
    dt = Unwelded_Root(t1, twoSided);
    c = t1 - dt;
    governed = true;
  }
  if (!unbounded && t2s > limit - Tolerance && t2s - Unwelded_Root(t2s, twoSided) < c) {
    dt = Unwelded_Root(t2s, twoSided);
    c = t2s - dt;
  }
  if (!governed) return 0;
  const double alim = twoSided ? c / 2 : c;
  const bool tooThick = a > alim + Tolerance;
  if (f && (tooThick || verbose)) {
    Write_OLI_Text(f,
                   twoSided ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-" OLI_DELTA
                              "t)/2 = %.1lf mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm"_cp
                            : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-" OLI_DELTA
                              "t = %.1lf mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm"_cp,
                   OLI_Indent_Prefix, prefix, a, Get_Greater_Sign_GE(a, alim), alim, c + dt, dt);
    Write_OLI_Text(f, "  %s\n", tooThick ? Get_Not_OK_Marker() : Get_OK_Marker());
  }
  if (!tooThick) return 0;
  Show_Box(messageBoxes, prefix,
           twoSided ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " OLI_GREATER_EQUAL " (t-" OLI_DELTA
                      "t)/2 = %.1lf mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm\n"_cp
                    : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " OLI_GREATER_EQUAL " t-" OLI_DELTA
                      "t = %.1lf mm, t = %.1lf mm, " OLI_DELTA "t = %.1lf mm\n"_cp,
           a, alim, c + dt, dt);
  return 1;
}

int Check_Weld_Constructive_Limits(WeldRecord* w, double t1, double t2, int side, int hollow, OLIFile* f,
                                   int messageBoxes, const char* prefix, int verbose, EC3AdviceRecord* advice) {
  if (!w) return 0;
  if (!prefix) prefix = "";
  const double limit = hollow ? 2.5 : 4.0;
  if (hollow) side = WELD_LEFT;
  if (w->kind == WELD_BUTT && w->throughWelded) return 0;
  if (w->kind == WELD_SLOT || w->kind == WELD_PLUG || (w->kind == WELD_FILLET && w->openingAngle < 0.1))
    w->openingAngle = 90.0;
  int result = Check_Plate_Thicknesses(t1, t2, hollow, f, messageBoxes, prefix, verbose);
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

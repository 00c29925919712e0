// Basic components of beam-to-column joints (keeps the component-name text
// and the positions of the last bolt-row count).
#include "stahl_ec3/joint_components.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "host/cp850.h"
#include "host/hostmsg.h"
#include "jovlib/olifmt.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/weld_symbols.h"

static const double Dimension_Tolerance = 0.05;  // mm in the web plate rules
static const double Bolt_Row_Tolerance = 0.001;  // mm

static char Component_Name[128];
static double Row_Positions[BOLT_ROW_TABLE], Stiffener_Positions[BOLT_ROW_TABLE];

/* ---- names and moduli ---- */

const char* Get_Component_Name(int number, int shortForm) {
  static const struct {
    int number;
    const char* shortName;
    const char* longName;
  } Names[] = {
      {1, "Stützenstegfeld mit Schub"_cp, "Stützenstegfeld mit Schubbeanspruchung"_cp},
      {2, "Stützensteg mit Querdruck"_cp, "Stützensteg mit Querdruckbeanspruchung"_cp},
      {3, "Stützensteg mit Querzug"_cp, "Stützensteg mit Querzugbeanspruchung"_cp},
      {4, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp},
      {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
      {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
      {7, "Trägerflansch und -steg mit Druck"_cp, "Trägerflansch und -steg mit Druckbeanspruchung"_cp},
      {8, "Trägersteg mit Zug"_cp, "Trägersteg mit Zugbeanspruchung"_cp},
      {9, "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
      {10, "Schrauben mit Zug", "Schrauben mit Zugbeanspruchung"},
      {11, "Schrauben mit Abscheren", "Schrauben mit Abscherbeanspruchung"},
      {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung"},
      {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht"},
      {19, "Schweißnaht"_cp, "Schweißnaht"_cp},
      {20, "Gevouteter Träger mit Druck"_cp, "Gevouteter Träger mit Druckbeanspruchung"_cp},
  };
  for (const auto& n : Names)
    if (n.number == number) {
      std::snprintf(Component_Name, sizeof Component_Name, "%s", shortForm ? n.shortName : n.longName);
      return Component_Name;
    }
  return Format_Component_Number(0, 0, number);
}

const char* Format_Component_Number(int, int, int number) {
  std::snprintf(Component_Name, sizeof Component_Name, "Grundkomponente %d", number);
  return Component_Name;
}

double Calc_Elastic_Modulus_Rect(double t, double h) { return t * h * h / 6.0; }
double Calc_Plastic_Modulus_Rect(double t, double h) { return t * h * h / 4.0; }

/* ---- column web ---- */

// "ω1 = ..." or "ω2 = ..." after the lead text.
static void Print_Omega_Root(OLIFile* file, const char* lead, int which, double omega) {
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file, "%s", lead);
  Write_OLI_Text(file,
                 which == 1 ? OLI_OMEGA "╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp
                            : OLI_OMEGA "╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp,
                 dot, dot, omega);
}

double Calc_Shear_Interaction_Factor(double beff, double twc, double Avc, double beta, OLIFile* file, int detail) {
  const double x = Avc > 0.0 ? beff * twc / Avc : NAN;
  const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x), w2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
  enum { BELOW, UP_TO_HALF, TO_ONE, ONE, TO_TWO, TWO, ABOVE } range;
  double omega;
  if (beta < -0.001) range = BELOW, omega = -1.0;
  else if (beta < 0.501) range = UP_TO_HALF, omega = 1.0;
  else if (beta < 0.999) range = TO_ONE, omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
  else if (beta < 1.001) range = ONE, omega = w1;
  else if (beta < 1.999) range = TO_TWO, omega = w1 + (beta - 1.0) * (w2 - w1);
  else if (beta < 2.001) range = TWO, omega = w2;
  else range = ABOVE, omega = -1.0;
  if (!std::isfinite(omega) || std::isnan(beta)) omega = -1.0;  // no shear area: ω cannot be determined
  if (!file || detail < 1) return omega;
  const char* s = OLI_Indent_Prefix;
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp, s);
  const bool full = detail >= 2;
  if (range == BELOW || range == ABOVE || omega < 0.0) {
    if (range == BELOW) Write_OLI_Text(file, " " OLI_BETA " < 0"_cp);
    else if (range == ABOVE) Write_OLI_Text(file, " " OLI_BETA " > 2"_cp);
    else Write_OLI_Text(file, " " OLI_OMEGA " nicht ermittelbar"_cp);
    Write_OLI_Text(file, "  %s\n", Get_Not_OK_Marker());
    return omega;
  }
  // Per range: its text, the formula of the full form and the roots it
  // uses (bit 1 ω1, bit 2 ω2).
  static const struct {
    const char* range;
    const char* formula;
    int roots;
  } Ranges[] = {
      {": 0 " OLI_LESS_EQUAL " " OLI_BETA " " OLI_LESS_EQUAL " 0.5  " OLI_ARROW " "_cp, nullptr, 0},
      {" 0.5 < " OLI_BETA " < 1  " OLI_ARROW " "_cp,
       " " OLI_OMEGA " = " OLI_OMEGA "╬\\1╬r + 2%s(1-" OLI_BETA ")%s(1-" OLI_OMEGA "╬\\1╬r) = %.3lf\n"_cp, 1},
      {" " OLI_BETA " = 1  " OLI_ARROW " "_cp, " " OLI_OMEGA " = " OLI_OMEGA "╬\\1╬r = %.3lf\n"_cp, 1},
      {" 1 < " OLI_BETA " < 2  " OLI_ARROW " "_cp,
       " " OLI_OMEGA " = " OLI_OMEGA "╬\\1╬r + (" OLI_BETA "-1)%s(" OLI_OMEGA "╬\\2╬r-" OLI_OMEGA "╬\\1╬r) = %.3lf\n"_cp,
       3},
      {" " OLI_BETA " = 2  " OLI_ARROW " "_cp, " " OLI_OMEGA " = " OLI_OMEGA "╬\\2╬r = %.3lf\n"_cp, 2},
  };
  const auto& r = Ranges[range - UP_TO_HALF];
  if (full || range != UP_TO_HALF) Write_OLI_Text(file, "%s", r.range);  // the lowest range only in full
  if (!full || !r.formula) {
    Write_OLI_Text(file, " " OLI_OMEGA " = %.3lf"_cp, omega);
  } else {
    if (r.roots == 3)
      Write_OLI_Text(file, r.formula, dot, omega);
    else if (range == TO_ONE)
      Write_OLI_Text(file, r.formula, dot, dot, omega);
    else
      Write_OLI_Text(file, r.formula, omega);
    Write_OLI_Text(file, "%s", s);
    if (r.roots & 1) Print_Omega_Root(file, "  mit  ", 1, w1);
    if (r.roots & 2) Print_Omega_Root(file, r.roots & 1 ? ",  " : "  mit  ", 2, w2);
  }
  Write_OLI_Text(file, "\n");
  return omega;
}

double Calc_Web_Buckling_Factor(double beff, double dwc, double E, double twc, double fy, OLIFile* file, int detail) {
  const double denominator = E * twc * twc;
  const double lambda = denominator > 0.0 ? 0.932 * std::sqrt(beff * dwc * fy / denominator) : NAN;
  double rho = lambda <= 0.721 ? 1.0 : (lambda - 0.2) / (lambda * lambda);
  if (!std::isfinite(rho)) rho = -1.0;
  if (!file || detail < 1) return rho;
  const char* s = OLI_Indent_Prefix;
  const char* dot = OLI_Mult_Dot;
  if (rho < 0.0) {
    Write_OLI_Text(file, "%sPlattenschlankheitsgrad " OLI_LAMBDA_BAR "╬\\p╬r nicht ermittelbar %s\n"_cp, s,
                   Get_Failed_Marker());
    return rho;
  }
  Write_OLI_Text(file,
                 "%sPlattenschlankheitsgrad " OLI_LAMBDA_BAR "╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / "
                 "(E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf"_cp,
                 s, dot, dot, dot, dot, lambda);
  if (detail >= 2) Write_OLI_Text(file, ",  E = %.0lf N/mm²"_cp, E);
  Write_OLI_Text(file, "\n");
  if (lambda <= 0.721)
    Write_OLI_Text(file, "%sAbminderungsbeiwert für Stegbeulen " OLI_RHO " = 1  für " OLI_LAMBDA_BAR
                         "╬\\p╬r " OLI_LESS_EQUAL " 0.72\n"_cp, s);
  else
    Write_OLI_Text(file,
                   "%sAbminderungsbeiwert für Stegbeulen " OLI_RHO " = (" OLI_LAMBDA_BAR "╬\\p╬r-0.2) / " OLI_LAMBDA_BAR
                   "╬\\p╬r╬/2╬r = %.3lf  für " OLI_LAMBDA_BAR "╬\\p╬r > 0.72\n"_cp,
                   s, rho);
  return rho;
}

double Get_Web_Panel_Area(double Awp, int, double, double, double, double, OLIFile*, int) { return Awp; }

double Calc_Reinforced_Shear_Area(double Avc, int plates, double bs, double ts, double, double twc, OLIFile* file,
                                  int detail) {
  const char* s = OLI_Indent_Prefix;
  static const char* Shear = "Schub";
  if (plates <= 0) {
    if (file && detail >= 2) Write_OLI_Text(file, "%s%sfläche A╬\\v╬r = %.2lf cm²\n"_cp, s, Shear, Avc * 0.01);
    return Avc;
  }
  const double t = ts < 0.1 ? twc : ts;
  const double counted = std::min(t, twc);  // a thicker plate counts as thick as the web
  const double Av = Avc + bs * counted;
  if (!file || detail < 1) return Av;
  if (detail >= 2) {
    Write_OLI_Text(file, "%sAnordnung von zusätzlichen Stegblechen"_cp, s);
    Write_OLI_Text(file, ":\n");
    Write_OLI_Text(file, "%sStegblech an den Stützensteg geschweißt"_cp, s);
    if (plates != 1) Write_OLI_Text(file, ", nur ein Stegblech zulässig"_cp);
    Write_OLI_Text(file, "\n");
    if (t > twc + 0.1)
      Write_OLI_Text(file, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  " OLI_ARROW "  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp, s,
                     twc);
    Write_OLI_Text(file, "%s%sfläche ohne Verstärkung A╬\\v╬r' = %.2lf cm²\n"_cp, s, Shear, Avc * 0.01);
    Write_OLI_Text(file,
                   "%sErhöhung der %sfläche um " OLI_DELTA "A╬\\v╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm,  "
                   "t╬\\s╬r = %.1lf mm\n"_cp,
                   s, Shear, OLI_Mult_Dot, bs * counted * 0.01, bs, counted);
  }
  Write_OLI_Text(file, "%s%sfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n"_cp, s, Shear,
                 detail >= 2 ? " = A╬\\v╬r'+" OLI_DELTA "A╬\\v╬r"_cp : "", Av * 0.01);
  return Av;
}

/* ---- web plate rules ---- */

// The end of one rule's line: a failed rule makes the EC 3 advice pending
// and shows its marker (with markers); a rule that forbids the plate shows
// the red marker always.  A passed rule stands only with allLines.
struct PlateRuleState {
  OLIFile* file;
  int markers, allLines;
  EC3AdviceRecord* advice;  // the caller's EC 3 advice, null: not collected
};

static bool Rule_Shown(const PlateRuleState* r, bool ok) { return r->file && (!ok || r->allLines); }

enum { RULE_LINE_SIZE = 240 };

// One rule's line, its text formatted once: a failed rule that does not
// forbid the plate names itself in the EC 3 advice.
static void Rule_Line(const PlateRuleState* r, bool ok, bool forbidding, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
static void Rule_Line(const PlateRuleState* r, bool ok, bool forbidding, const char* format, ...) {
  char line[RULE_LINE_SIZE];
  va_list ap;
  va_start(ap, format);
  Format_OLI_Va(line, sizeof line, format, ap);
  va_end(ap);
  if (!ok && !forbidding) Request_EC3_1_8_Advice(r->advice, "%s", line);
  if (!Rule_Shown(r, ok)) return;
  Write_OLI_Text(r->file, "%s%s", OLI_Indent_Prefix, line);
  if (!ok && forbidding)
    Write_OLI_Text(r->file, "  %s\n", Get_Not_OK_Marker());
  else if (!r->markers)
    Write_OLI_Text(r->file, "\n");
  else
    Write_OLI_Text(r->file, "  %s\n", ok ? Get_OK_Marker() : Get_EC3_Condition_Marker());
}

int Check_Web_Plate_Dimensions(const PlateRecord* plate, double as, double twc, double dc, double hwc,
                               const MaterialRecord* column, double beffc, double befft, double lsmin, int markers,
                               OLIFile* file, int, int allLines, EC3AdviceRecord* advice_pending) {
  assert(plate);
  const char* s = OLI_Indent_Prefix;
  const char* dot = OLI_Mult_Dot;
  const char* E = OLI_EPSILON ""_cp;
  const PlateRuleState r{file, markers, allLines, advice_pending};
  const double ts = plate->t, bs = plate->b, ls = plate->l;
  const MaterialRecord* m = column ? column : &plate->material;
  const double eps = Calc_Epsilon(m->fy, m->E, nullptr);
  // Thickness: at least the web's.
  if (ts > 0.1) {
    const bool ok = ts >= twc - Dimension_Tolerance;
    Rule_Line(&r, ok, false, "Stegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm"_cp, ts,
              Get_Greater_Sign_GE(ts, twc), twc);
  } else if (file && allLines) {
    Write_OLI_Text(file, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n"_cp, s, twc);
  }
  const double t = ts > 0.1 ? ts : twc;
  bool tooWide = false;
  if (bs > 0.1) {
    const double slender = 40.0 * eps * t;
    bool ok = bs <= slender + 0.001;
    Rule_Line(&r, ok, false, "Stegblechbreite b╬\\s╬r = %.1lf mm %s 40%s%s%st╬\\s╬r = %.2lf mm,  %s = %.2lf"_cp, bs,
              Get_Less_Sign_LE(bs, slender), dot, E, dot, slender, E, eps);
    tooWide = bs > hwc + Dimension_Tolerance;
    Rule_Line(&r, !tooWide, true, "Stegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm"_cp, bs,
              Get_Less_Sign_LE(bs, hwc), hwc);
    if (as > 0.001) {
      const double least = dc - 2.0 * M_SQRT2 * as;
      ok = bs >= least - Dimension_Tolerance;
      Rule_Line(&r, ok, false, "Stegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm"_cp, bs,
                Get_Greater_Sign_GE(bs, least), dot, dot, least);
    } else {
      ok = bs >= dc - Dimension_Tolerance;
      Rule_Line(&r, ok, false,
                "Stegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm"_cp,
                bs, Get_Greater_Sign_GE(bs, dc), dc);
    }
  }
  if (ls > Dimension_Tolerance) {
    if (beffc > Dimension_Tolerance && befft > Dimension_Tolerance) {
      const bool ok = ls >= beffc + befft - Dimension_Tolerance;
      Rule_Line(&r, ok, false, "Stegblechlänge l╬\\s╬r = %.1lf mm %s b╬\\eff,c╬r+b╬\\eff,t╬r = %.2lf mm"_cp, ls,
                Get_Greater_Sign_GE(ls, beffc + befft), beffc + befft);
    }
    if (lsmin > Dimension_Tolerance) {
      const bool ok = ls >= lsmin - Dimension_Tolerance;
      Rule_Line(&r, ok, false, "Stegblechlänge l╬\\s╬r = %.1lf mm %s min l╬\\s╬r = %.2lf mm"_cp, ls,
                Get_Greater_Sign_GE(ls, lsmin), lsmin);
    }
  }
  if (column) {
    const MaterialRecord* p = &plate->material;
    const bool weaker = p->fy < column->fy - 0.1 || p->fu < column->fu - 0.1;
    Rule_Line(&r, !weaker, false, "Stahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil"_cp,
              weaker ? "<" : OLI_GREATER_EQUAL ""_cp);
  }
  if (tooWide && !markers) Print_Advice_Line(file, "Abmessungen des Stegblechs überprüfen"_cp);
  return tooWide ? 1 : 0;
}

/* ---- bolt rows and stiffeners ---- */

void Fill_Positions_from_Spacings(int n, double out[], double x0, const double spacings[]) {
  if (n < 1) return;
  assert(out);
  out[0] = x0;
  for (int i = 1; i < n; ++i) out[i] = out[i - 1] + spacings[i - 1];
}

// Positions of rows and stiffeners into the tables; false for counts the
// tables cannot hold.
static bool Place_Rows(int rows, const double rowSpacings[], double first, int stiffeners,
                       const double stiffenerSpacings[], double offset, double rowAt[], double stiffAt[]) {
  if (rows > BOLT_ROW_TABLE || stiffeners > BOLT_ROW_TABLE) return false;
  const double start = std::max(first, 0.0);
  Fill_Positions_from_Spacings(rows, rowAt, start, rowSpacings);
  Fill_Positions_from_Spacings(stiffeners, stiffAt, offset + start, stiffenerSpacings);
  return true;
}

static double Zone(const double w[], const double v[], double c, int j) { return w[j] / 2 + c / 2 + v[j]; }

static void Report_Row(OLIFile* file, int messageBoxes, const char* line, const char* box, int row) {
  if (file) {
    Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
    Write_OLI_Text(file, line, row);
    Write_OLI_Text(file, "  %s\n", Get_Not_OK_Marker());
  }
  if (messageBoxes) {
    char text[160];
    std::snprintf(text, sizeof text, box, row);
    PrintMessage(text);
  }
}

int Check_Bolt_Rows_at_Stiffeners(const int* rows, const double rowSpacings[], double first, int stiffeners,
                                  const double stiffenerSpacings[], double offset, const double w[],
                                  const double v[], double c, OLIFile* file, int messageBoxes) {
  assert(rows && w && v);
  const int n = *rows;
  if (n < 1) return 0;
  double rowAt[BOLT_ROW_TABLE], stiffAt[BOLT_ROW_TABLE] = {0.0};
  if (!Place_Rows(n, rowSpacings, first, stiffeners, stiffenerSpacings, offset, rowAt, stiffAt)) return 1;
  int result = 0;
  const double g1 = Zone(w, v, c, 0), s1 = stiffAt[0];  // s_1 = 0 without stiffeners
  if (rowAt[0] >= s1 - g1 && rowAt[0] <= s1 + g1) {
    Report_Row(file, messageBoxes, "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"_cp,
               "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !"_cp, 1);
    result = 1;
  } else if (rowAt[0] < s1 - g1 && n >= 2 && rowAt[1] < s1 - g1) {
    Report_Row(file, messageBoxes,
               "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)",
               "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !", 0);
    result = 1;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < stiffeners; ++j) {
      const double g = Zone(w, v, c, j);
      if (rowAt[i] > stiffAt[j] - g + Bolt_Row_Tolerance && rowAt[i] < stiffAt[j] + g - Bolt_Row_Tolerance) {
        Report_Row(file, messageBoxes, "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)"_cp,
                   "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !"_cp, i + 1);
        result = 1;
        break;
      }
    }
  return result;
}

int Count_Bolt_Rows_Above_Last_Stiffener(int* rows, const double rowSpacings[], double first, int stiffeners,
                                         const double stiffenerSpacings[], double offset, const double w[],
                                         const double v[], double c) {
  assert(rows);
  if (*rows < 2 || stiffeners < 1) return 0;
  if (!Place_Rows(*rows, rowSpacings, first, stiffeners, stiffenerSpacings, offset, Row_Positions,
                  Stiffener_Positions))
    return 1;
  const int L = stiffeners - 1;
  const double limit = Stiffener_Positions[L] - v[L] + Bolt_Row_Tolerance - c / 2 - w[L] / 2;
  int count = 0;
  while (count < *rows && Row_Positions[count] <= limit) ++count;
  *rows = count;
  return 0;
}

/* ---- stiffener length, ratio, T-stub lines ---- */

int Check_Stiffener_Min_Length(int stiffener, const PlateRecord* plate, double r, double t, double FRd, double fy,
                               double gM0, const char* subscript, OLIFile* file, int detail) {
  if (!plate || gM0 < 0.001 || t < 0.001 || fy < 0.001) return 1;
  const char* sub = stiffener ? "st" : "R";
  if (!subscript) subscript = "";
  const char* s = OLI_Indent_Prefix;
  const char* dot = OLI_Mult_Dot;
  const double tau = Calc_Design_Shear_Strength(fy, gM0);
  const double lmin = 0.5 * FRd / (t * tau) + r, l = plate->l;
  const bool shorter = lmin > l + 0.001;
  if (!file) return shorter ? 1 : 0;
  Write_OLI_Text(file, "%sl╬\\%s,min╬r"_cp, s, sub);
  if (detail >= 1) Write_OLI_Text(file, " = 0.5%sF╬\\Rd╬r / (t╬\\%s╬r%s" WELD_TAU "╬\\Rd╬r)"_cp, dot, subscript, dot);
  if (r > 0.1) Write_OLI_Text(file, " + r╬\\%s╬r"_cp, sub);
  Write_OLI_Text(file, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r"_cp, lmin, Get_Less_Sign_LE(lmin, l), l, sub);
  Write_OLI_Text(file, "  %s\n", shorter ? Get_Not_OK_Marker() : Get_OK_Marker());
  if (detail >= 1) {
    Write_OLI_Text(file, "%smit " WELD_TAU "╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s" OLI_GAMMA "╬\\M0╬r) = %.1lf N/mm²"_cp, s,
                   subscript, dot, tau);
    if (detail == 1) {
      Write_OLI_Text(file, ",  F╬\\Rd╬r = %.1lf kN"_cp, FRd * 0.001);
    } else {
      Write_OLI_Text(file, ",  t╬\\%s╬r = %.1lf mm"_cp, subscript, t);
      if (r > 0.1) Write_OLI_Text(file, ",  r╬\\%s╬r = %.1lf mm"_cp, sub, r);
    }
    Write_OLI_Text(file, "\n");
  }
  return shorter ? 1 : 0;
}

int Is_Ratio_Below_2_5(double x) { return x > 0.001 && x < 2.499 ? 1 : 0; }

void Print_TStub_Length_Failure(OLIFile* file) {
  if (!file) return;
  Write_OLI_Text(file, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, OLI_Indent_Prefix,
                 Get_OLI_Red_On(), Get_OLI_Colour_Off());
}

void Print_TStub_Resistance_Failure(OLIFile* file) {
  if (!file) return;
  Write_OLI_Text(file, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp, OLI_Indent_Prefix,
                 Get_OLI_Red_On(), Get_OLI_Colour_Off());
}

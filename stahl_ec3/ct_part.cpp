// Width-to-thickness classification of one plane part and of a single
// plate, and the steel factor ε: the part's class by the limits of
// ct_part_limits.cpp, its c/t utilisation, and its account in the print
// list, whose numbers come from the formulas of those limits.
#include <cassert>
#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_part.h"
#include "stahl_ec3/ct_part_limits.h"
#include "stahl_ec3/ct_symbols.h"

static const double Inverse_E_Steel = 4.7619047619047615e-06;  // 1/210000
static const double E_Steel = 210000.0;

double Calc_Epsilon(double fy, double E, OLIFile* oli) {
  if (fy < 0.001) return 0.0;
  if (E < 0.001) E = E_Steel;
  // Multiplied in this order: for S235 ε lies just below 1.
  const double eps = std::sqrt(235.0 / fy * Inverse_E_Steel * E);
  if (oli) {
    const int with_E = std::fabs(E - E_Steel) > 1;
    Write_OLI_Text(oli, "%s", OLI_EPSILON ""_cp);
    if (std::fabs(235.0 / fy) > 0.1 || with_E) {
      Write_OLI_Text(oli, " = (");
      if (std::fabs(235.0 / fy) > 0.1) {
        Write_OLI_Text(oli, "235/%.0lf", fy);
        if (with_E) Write_OLI_Text(oli, "%s", OLI_Mult_Dot);
      }
      if (with_E) Write_OLI_Text(oli, "%.0lf/210000", E);
      Write_OLI_Text(oli, ")╬/0.5╬r"_cp);
    }
    Write_OLI_Text(oli, " = %.3lf", eps);
  }
  return eps;
}

/* ---- the account of a part ---- */

static const char* Ratio_Name(int kind) { return kind == CT_PART_TUBE ? "d/t" : "c/t"; }

// Formulas of the account's lines, of their numbers as printed.
static double Product_Of_Factors(const double* x, const void* count) {
  double p = 1.0;
  for (int i = 0; i < *static_cast<const int*>(count); ++i) p *= x[i];
  return p;
}
static double Square_Root(const double* x, const void*) { return std::sqrt(x[0]); }
static double Limit_Times_Eps_Power(const double* L, const void* eps_power) {
  return L[0] * *static_cast<const double*>(eps_power);
}
struct EpsProduct {
  double limit;  // as printed
  int power;     // of ε: 2 for a tube
};
static double Eps_Times_Limit(const double* eps, const void* product) {
  const EpsProduct* p = static_cast<const EpsProduct*>(product);
  return p->limit * (p->power == 2 ? eps[0] * eps[0] : eps[0]);
}

// "L·ε = V" of a limit L in units of ε (ε² of a tube), V with its
// decimals: L with the digits that give V from the exact ε, and in a
// collecting pass the decimal counts of the head's ε narrowed to those
// that give V from ε as printed.
struct EpsLine {
  FormulaNumber L, V;
};
static EpsLine Eps_Line(const CtPart* p, unsigned* eps_decimals, double L, int V_decimals = 2) {
  EpsLine line = {{L, 2, {}}, {L * p->eps_power, V_decimals, {}}};
  const FormulaUse exact = {Limit_Times_Eps_Power, &p->eps_power, V_decimals};
  Format_Used_Number(&line.L, &exact, 1);
  Format_Formula_Number(&line.V);
  if (eps_decimals) {
    const EpsProduct x = {Printed_OLI_Fixed(L, line.L.decimals), p->kind == CT_PART_TUBE ? 2 : 1};
    const FormulaUse printed = {Eps_Times_Limit, &x, V_decimals};
    *eps_decimals &= Use_Recomputing_Decimals(p->eps, &printed, FORMULA_ANY_DECIMALS);
  }
  return line;
}

// Whether the limits of the steel table are formulas of α, ψ and kσ.
static bool Steel_Plate(const CtPart* p) {
  return !p->alu && (p->kind == CT_PART_INTERNAL || p->kind == CT_PART_OUTSTAND);
}

// α with the digits that give the class 1 and 2 limits as printed: limit
// i of the class classes[i] with decimals[i] decimals (at most three).
enum { ALPHA_USES = 3 };
static FormulaNumber Alpha_Text(const CtPart* p, const int* classes, const int* decimals, int n) {
  FormulaNumber a = {p->a, 3, {}};
  FormulaUse uses[ALPHA_USES];
  CtOutstandLimit outstand[ALPHA_USES];
  n = n < ALPHA_USES ? n : ALPHA_USES;
  for (int i = 0; i < n; ++i) {
    outstand[i] = {classes[i], p->tip_tension_12};
    uses[i] = p->kind == CT_PART_INTERNAL
                  ? FormulaUse{Ct_Internal_Limit_12, &classes[i], decimals[i]}
                  : FormulaUse{Ct_Outstand_Limit_12, &outstand[i], decimals[i]};
  }
  Format_Used_Number(&a, uses, n);
  return a;
}

// ψ, and kσ of an outstand, with the digits that give the class-3 limit
// of the table as printed with each of decimals[].
static void Psi_Texts(const CtPart* p, const int* decimals, int n, FormulaNumber* psi,
                      FormulaNumber* k) {
  *psi = {p->psi, 2, {}};
  *k = {p->k_sigma, 2, {}};
  FormulaUse uses[3];
  n = n < 3 ? n : 3;
  if (p->kind == CT_PART_INTERNAL) {
    for (int i = 0; i < n; ++i) uses[i] = {Ct_Internal_Limit_3, nullptr, decimals[i]};
    Format_Used_Number(psi, uses, n);
    return;
  }
  for (int i = 0; i < n; ++i) uses[i] = {Ct_Outstand_Limit_3, nullptr, decimals[i]};
  Format_Used_Number(k, uses, n);
  const FormulaUse by_psi = {Ct_Outstand_K_Sigma, &p->tip_tension, k->decimals};
  Format_Used_Number(psi, &by_psi, 1);
}

// F = f_y/(γM0·σ_com) with the decimals that give back the raise factor
// as printed (F^0.5, F itself of a tube), and its stress numbers with
// those that give F.
static void Format_Stress_Factor(const CtPart* p, const FormulaNumber* factor, FormulaNumber stress[3],
                                 FormulaNumber* F) {
  *F = {p->F, 4, {}};
  if (p->kind == CT_PART_TUBE) {
    *F = *factor;
  } else {
    const FormulaUse root = {Square_Root, nullptr, factor->decimals};
    Format_Used_Number(F, &root, 1);
  }
  stress[0] = {p->fy, 1, {}}, stress[1] = {p->gamma_M0, 2, {}}, stress[2] = {p->sigma_com, 2, {}};
  Format_Formula_Numbers(stress, 3, F, Ct_Stress_Factor, nullptr);
}

// The raise of the class-3 limit: F = f_y/(γM0·σ_com) with its numbers,
// the factor F^0.5 (F of a tube) on the limit L3 of the table, and the
// raised limit as "L·ε = V".
struct RaiseLines {
  FormulaNumber stress[3], F, factor, L3;
  EpsLine raised;
};
static RaiseLines Raise_Lines(const CtPart* p, unsigned* eps_decimals) {
  RaiseLines r;
  r.raised = Eps_Line(p, eps_decimals, p->L[2]);
  FormulaNumber x[2] = {{p->raise, 4, {}}, {p->L3, 2, {}}};
  const int two = 2;
  Format_Formula_Numbers(x, 2, &r.raised.L, Product_Of_Factors, &two);
  r.factor = x[0], r.L3 = x[1];
  Format_Stress_Factor(p, &r.factor, r.stress, &r.F);
  return r;
}

// The utilisation "(c/t)/(max c/t) = a/b = U" with the decimals that make
// it recompute.
struct UtilisationLine {
  FormulaNumber ratios[2], shown;
};
static UtilisationLine Utilisation_Line(const CtPart* p, double limit) {
  UtilisationLine l = {{{p->R * p->eps_power, 2, {}}, {limit * p->eps_power, 2, {}}},
                       {Get_Shown_Utilisation(p->u), 3, {}}};
  Format_Formula_Numbers(l.ratios, 2, &l.shown, Quotient, nullptr);
  return l;
}

// How the part is supported, as its limits take it: a flat bar has no
// supported edge and says which part's limits it takes.
static const char* Support_Words(const CtPart* p) {
  if (p->flat) return "Flachstahl: Grenzen des beidseitig gestützten Teils"_cp;
  return p->kind == CT_PART_INTERNAL ? "beidseitig gestützt"_cp : "einseitig gestützt"_cp;
}

// Whether the part's ψ lies below the lowest its table gives kσ for, so
// that its limit is that of ψ = -3.
static bool Psi_Capped(const CtPart* p) { return p->psi < CT_LOWEST_TABLE_PSI; }

// The load words of an aluminium part, as its limits take it; an η formed
// at the cap of ψ says so.
static void Alu_Load_Words(OLIFile* oli, const CtPart* p) {
  if (p->alpha > 0.99 || p->kind == CT_PART_TUBE) return;
  if (p->kind == CT_PART_INTERNAL && std::fabs(p->alpha - 0.5) < 0.01) {
    Write_OLI_Text(oli, ", Biegung");
    return;
  }
  const bool capped = Psi_Capped(p) && Ct_Alu_Eta_Of_Psi(p);
  Write_OLI_Text(oli, ", Druck+Biegung (" CT_PSI " = %.2lf, " OLI_ETA "%s = %.2lf)"_cp, p->psi,
                 capped ? "(" CT_PSI " = -3)"_cp : "", p->eta);
}

// kσ by name; one taken at a cap of ψ (a root compressed beyond ψ = -1, a
// tip beyond -3, where the table's formulas end) says at which, since its
// ψ alone would not give it.
static const char* K_Sigma_Name(const CtPart* p) {
  if (p->tip_tension && p->psi < -1) return "k╬\\" CT_SIGMA "╬r(" CT_PSI " = -1)"_cp;
  if (!p->tip_tension && Psi_Capped(p)) return "k╬\\" CT_SIGMA "╬r(" CT_PSI " = -3)"_cp;
  return "k╬\\" CT_SIGMA "╬r"_cp;
}

// An internal part's ψ and, where the cap took its place, the ψ its limit
// was formed with.
static void Write_Internal_Psi(OLIFile* oli, const FormulaNumber* psi, const CtPart* p) {
  Write_OLI_Text(oli, CT_PSI " = %s"_cp, psi->text);
  if (Psi_Capped(p)) Write_OLI_Text(oli, ", Grenze mit " CT_PSI " = -3"_cp);
}

// Why a part compressed in the elastic distribution (the one its class-3
// limit and σ_com come from) has no class 1 or 2 limit: the plastic one,
// which those limits take, puts it in tension.  Named so, since the part
// is not in tension in the stresses its check prints.
static const char* const Plastic_Tension_Words = "in der plastischen Spannungsverteilung auf Zug";

// Why a part compressed in the plastic distribution (the one its class 1
// and 2 limits take) has no class-3 limit: the elastic one, which that
// limit takes, compresses nothing of it.  Beside an α the words say that
// the α is the plastic distribution's, lest a compressed fraction and
// "auf Zug" read as one state.
static const char* const Elastic_Tension_Words = "plastisch gedrückt, elastisch auf Zug"_cp;
static const char* const Elastic_Tension_Alpha_Words = OLI_ALPHA " plastisch ermittelt, elastisch auf Zug"_cp;

// The words of a distribution that leaves the part in tension, after the
// load words before them: on a line of their own, since with the class
// line's c/t and limits they would not fit the page.
static void Write_Tension_Words(OLIFile* oli, const char* words) {
  Write_OLI_Text(oli, ",\n%s  %s", OLI_Indent_Prefix, words);
}

// The load words of a steel plate: the stress ratio of the elastic
// distribution and what its class-3 limit is formed from (ψ alone, so that
// the line with its limit fits the page), and a part without compression
// in the plastic one, which has no class 1 or 2 limit.  alpha_shown: the
// line printed an α before them.
static void Steel_Load_Words(OLIFile* oli, const CtPart* p, const FormulaNumber* psi,
                             const FormulaNumber* k, bool alpha_shown) {
  if (p->elastic_tension) {
    Write_Tension_Words(oli, alpha_shown ? Elastic_Tension_Alpha_Words : Elastic_Tension_Words);
    return;
  }
  if (!p->uniform) {
    if (p->kind == CT_PART_INTERNAL && p->psi == -1)
      Write_OLI_Text(oli, ", Biegung");
    else if (p->kind == CT_PART_INTERNAL) {
      Write_OLI_Text(oli, ", ");
      Write_Internal_Psi(oli, psi, p);
    } else {
      Write_OLI_Text(oli, ", " CT_PSI " = %s, %s = %s"_cp, psi->text, K_Sigma_Name(p), k->text);
    }
  }
  if (p->limits_12 == CT_TENSION_12) Write_Tension_Words(oli, Plastic_Tension_Words);
}

// The class-3 limit of the table is formed from ψ (and kσ) under a
// gradient of the elastic distribution.
static bool Psi_Formed(const CtPart* p) {
  return Steel_Plate(p) && !p->elastic_tension && !p->uniform && p->psi != -1;
}

static void Print_Label(OLIFile* oli, const CtPart* p, const char* label, int print_mode) {
  Write_OLI_Text(oli, "%s", OLI_Indent_Prefix);
  if (!(label && *label)) return;
  Write_OLI_Text(oli, "%s", label);
  if (p->alu) Write_OLI_Text(oli, " (%sgeschweißt)"_cp, p->not_welded ? "un" : "");
  if (print_mode == 1)
    Write_OLI_Text(oli, ": ");
  else
    Write_OLI_Text(oli, "\n%s  ", OLI_Indent_Prefix);
}

// The limits of the table a line compares c/t with, in the order it
// prints them, each with the class whose limit it is: 1 and 2 formed from
// α, 3 the class-3 limit of the table formed from ψ (and kσ), 0 a limit
// raised by the stress level.
enum { LINE_LIMITS = 2 };
struct LineLimits {
  int n;
  double L[LINE_LIMITS];
  int of[LINE_LIMITS];
};

static void Add_Limit(LineLimits* l, double L, int of) {
  assert(l->n < LINE_LIMITS);
  l->L[l->n] = L, l->of[l->n++] = of;
}

// What the limits of a line, L printed with decimals[], are formed from,
// in parentheses after them: α of the class 1 and 2 limits of a steel
// plate in part compressed, ψ (and kσ of an outstand) of the class-3 limit
// of the table under a gradient; nothing for any other.
static void Print_Limit_Terms(OLIFile* oli, const CtPart* p, const LineLimits* l, const int* decimals) {
  int classes[LINE_LIMITS], alpha_decimals[LINE_LIMITS], psi_decimals[LINE_LIMITS], n_alpha = 0, n_psi = 0;
  const bool by_alpha = Steel_Plate(p) && p->limits_12 == CT_LIMITS_12 && p->a < 1;
  for (int i = 0; i < l->n; ++i) {
    if ((l->of[i] == 1 || l->of[i] == 2) && by_alpha)
      classes[n_alpha] = l->of[i], alpha_decimals[n_alpha++] = decimals[i];
    else if (l->of[i] == 3 && Psi_Formed(p))
      psi_decimals[n_psi++] = decimals[i];
  }
  if (n_alpha == 0 && n_psi == 0) return;
  Write_OLI_Text(oli, " (");
  if (n_alpha > 0) {
    const FormulaNumber a = Alpha_Text(p, classes, alpha_decimals, n_alpha);
    Write_OLI_Text(oli, OLI_ALPHA " = %s%s"_cp, a.text, n_psi > 0 ? ", " : "");
  }
  if (n_psi > 0) {
    FormulaNumber psi, k_sigma;
    Psi_Texts(p, psi_decimals, n_psi, &psi, &k_sigma);
    if (p->kind == CT_PART_INTERNAL)
      Write_Internal_Psi(oli, &psi, p);
    else
      Write_OLI_Text(oli, CT_PSI " = %s, %s = %s"_cp, psi.text, K_Sigma_Name(p), k_sigma.text);
  }
  Write_OLI_Text(oli, ")");
}

// The short account's utilisation with what it is formed from, so that it
// recomputes by hand: ",  Ausnutzung U_c/t = (d/t)/(max d/t) = 48.70/228.65
// = 0.213", below it "mit  max d/t = 90.00·ε²·F = 90.00·0.51087·4.9730 =
// 228.65" and "F = f_y/(γM0·σ_com,Ed) = 460.0/(1.00·92.50) = 4.9730".  k is the class the
// utilisation is against; a limit formed from α, ψ or kσ names it.  Below
// the class on a line of its own where the class line holds the words of a
// distribution, beside which it would not fit the page.
static void Print_Short_Utilisation(OLIFile* oli, const CtPart* p, int k, bool own_line) {
  const bool tube = p->kind == CT_PART_TUBE;
  const bool raised = k == 3 && p->F > 0.0;
  const char* ratio = Ratio_Name(p->kind);
  const char* dot = OLI_Mult_Dot;
  const double L = raised ? p->L3 : p->L[k - 1];
  const double factor = raised ? p->raise : 1.0;
  // The numbers of each formula with the decimals that make it recompute,
  // from the utilisation back to the stress factor: each result is the
  // operand the line before printed.
  const UtilisationLine u = Utilisation_Line(p, L * factor);
  const int terms = raised ? 3 : 2;
  FormulaNumber limit[3] = {{L, 2, {}}, {p->eps_power, 5, {}}, {factor, 4, {}}}, limited = u.ratios[1];
  Format_Formula_Numbers(limit, terms, &limited, Product_Of_Factors, &terms);
  FormulaNumber stress[3], F;
  if (raised) Format_Stress_Factor(p, &limit[2], stress, &F);
  if (own_line)
    Write_OLI_Text(oli, ",\n%s  Ausnutzung U╬\\c/t╬r = ("_cp, OLI_Indent_Prefix);
  else
    Write_OLI_Text(oli, ",  Ausnutzung U╬\\c/t╬r = ("_cp);
  if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, dot);
  Write_OLI_Text(oli, "%s)/(max %s) = %s/%s = %s", ratio, ratio, u.ratios[0].text, u.ratios[1].text, u.shown.text);
  // The limit and the stress factor each on a line of their own: with the
  // utilisation they would not fit the page.
  Write_OLI_Text(oli, "\n%s  mit  max %s = %s%s" OLI_EPSILON "%s"_cp, OLI_Indent_Prefix, ratio, limit[0].text, dot,
                 tube ? "²"_cp : "");
  if (raised) Write_OLI_Text(oli, tube ? "%sF"_cp : "%sF╬/0.5╬r"_cp, dot);
  Write_OLI_Text(oli, " = %s%s%s", limit[0].text, dot, limit[1].text);
  if (raised) Write_OLI_Text(oli, "%s%s", dot, limit[2].text);
  Write_OLI_Text(oli, " = %s", limited.text);
  const LineLimits own = {1, {L}, {k}};
  Print_Limit_Terms(oli, p, &own, &limit[0].decimals);
  if (raised)
    Write_OLI_Text(oli,
                   "\n%s  F = f╬\\y╬r/(" OLI_GAMMA "╬\\M0╬r%s" CT_SIGMA "╬\\com,Ed╬r) = %s/(%s%s%s) = %s"_cp,
                   OLI_Indent_Prefix, dot, stress[0].text, stress[1].text, dot, stress[2].text, F.text);
}

// The limits a class decides by: the limit of the class below, which c/t
// exceeds (the class is no lower), and the class's own, which it keeps
// (no higher).  Class 1 has no limit below, class 3 of a part in tension
// in the elastic distribution none of its own, and class 3 of a part
// without class 1 and 2 limits (an angle) none below.
static LineLimits Limits_Of_Class(const CtPart* p, int cls, double own_limit_3, int own_of_3) {
  LineLimits l = {};
  const bool table_12 = p->limits_12 == CT_LIMITS_12;
  if ((cls == 2 || cls == 3) && table_12) Add_Limit(&l, p->L[cls - 2], cls - 1);
  if (cls <= 2 && table_12)
    Add_Limit(&l, p->L[cls - 1], cls);
  else if (cls == 3 && !p->elastic_tension)
    Add_Limit(&l, own_limit_3, own_of_3);
  return l;
}

// The limits of the long account's class line: those of its class, a
// class 3 raised by the stress level with its raised limit; a class 4 (of
// the table, also where the raise takes it as 3) the class-3 limit it
// exceeds.
static LineLimits Class_Line_Limits(const CtPart* p, int shown, bool taken_as_3) {
  const bool table_3 = taken_as_3 || p->F <= 0.0;
  if (shown <= 3) return Limits_Of_Class(p, shown, table_3 ? p->L3 : p->L[2], table_3 ? 3 : 0);
  LineLimits l = {};
  Add_Limit(&l, table_3 ? p->L3 : p->L[2], table_3 ? 3 : 0);
  return l;
}

// Whether the utilisation's line, whose limit is L, shows the side of L
// that c/t lies on: 38.001/38.00 shows 1.000, which does not say that c/t
// exceeds the limit.
static bool Utilisation_Shows_Side(const CtPart* p, double L) {
  return !Is_Utilisation_Within(p->u) == (Ct_Side_Of(p, L) == LIMIT_ABOVE);
}

// The limits of the table that decide the part's class, for the short
// account, whose utilisation may be against another class: those of its
// class by the table, or the class-3 limit a class 4 exceeds where no
// stress level raises it; less the one the utilisation's line prints
// where that line shows its side, and none where the raise of 5.5.2(9)
// decides, which the short account names.  A class-3 line keeps its own
// limit whatever the utilisation's line shows: it is the one that keeps
// the part out of class 4, and the line names both limits it lies
// between, as a class-2 line does.
static LineLimits Deciding_Limits(const CtPart* p, int k) {
  LineLimits all = {};
  if (p->table_cls <= 3)
    all = Limits_Of_Class(p, p->table_cls, p->L3, 3);
  else if (p->cls == 4 && p->F <= 0.0)
    Add_Limit(&all, p->L3, 3);
  LineLimits l = {};
  for (int i = 0; i < all.n; ++i) {
    const bool own_class_3 = p->table_cls == 3 && all.of[i] == 3;
    if (own_class_3 || all.L[i] != p->L[k - 1] || !Utilisation_Shows_Side(p, all.L[i]))
      Add_Limit(&l, all.L[i], all.of[i]);
  }
  return l;
}

// c/t against the limits of a line: c/t with the digits that show on
// which side of each it lies, each limit as "L·ε = V" with the digits
// that show it, and its side.
struct ComparedLimits {
  LimitNumber ratio;
  EpsLine line[LINE_LIMITS];
  LimitSide side[LINE_LIMITS];
};

static ComparedLimits Compare_Limits(const CtPart* p, const LineLimits* l, unsigned* eps_decimals) {
  ComparedLimits c = {};
  c.ratio = {Ct_Ratio_Value(p), 2, {}};
  LimitNumber V[LINE_LIMITS];
  for (int i = 0; i < l->n; ++i) {
    V[i] = {Ct_Limit_Value(p, l->L[i]), 2, {}};
    c.side[i] = Ct_Side_Of(p, l->L[i]);
  }
  Format_Limit_Numbers(&c.ratio, V, l->n);
  for (int i = 0; i < l->n; ++i) c.line[i] = Eps_Line(p, eps_decimals, l->L[i], Count_Printed_Decimals(V[i].text));
  return c;
}

// " > L·ε = V und ≤ L·ε = V" of the limits of a line.
static void Write_Compared_Limits(OLIFile* oli, const CtPart* p, const LineLimits* l, const ComparedLimits* c) {
  for (int i = 0; i < l->n; ++i)
    Write_OLI_Text(oli, "%s %s %s%s" OLI_EPSILON "%s = %s"_cp, i > 0 ? " und" : "", Get_Relation_Sign(c->side[i], true),
                   c->line[i].L.text, OLI_Mult_Dot, p->kind == CT_PART_TUBE ? "²"_cp : "", c->line[i].V.text);
}

// The line of the deciding limits, "Q-Klasse 2: c/t = X > L·ε = V und ¾
// L·ε = V", with the α, ψ or kσ they are formed from; on a line of its
// own, since the class's line holds the utilisation, which would not fit
// the page beside it.
static void Print_Deciding_Limits(OLIFile* oli, const CtPart* p, const LineLimits* l) {
  const ComparedLimits c = Compare_Limits(p, l, nullptr);
  Write_OLI_Text(oli, "\n%s  Q-Klasse %d: "_cp, OLI_Indent_Prefix, p->cls);
  if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, OLI_Mult_Dot);
  Write_OLI_Text(oli, "%s = %s", Ratio_Name(p->kind), c.ratio.text);
  Write_Compared_Limits(oli, p, l, &c);
  int decimals[LINE_LIMITS];
  for (int i = 0; i < l->n; ++i) decimals[i] = c.line[i].L.decimals;
  Print_Limit_Terms(oli, p, l, decimals);
}

static void Print_Short(OLIFile* oli, const CtPart* p) {
  const bool taken_as_3 = p->table_cls == 4 && p->cls == 3;
  const int k = p->requested < 3 ? p->requested : 3;
  Write_OLI_Text(oli, "Q-Klasse %d", p->cls);
  if (taken_as_3) Write_OLI_Text(oli, " (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9))");
  const bool plastic_tension = p->cls == 1 && p->limits_12 == CT_TENSION_12;
  if (plastic_tension) Write_OLI_Text(oli, " (%s)", Plastic_Tension_Words);
  if (p->elastic_tension) Write_OLI_Text(oli, " (%s)", Elastic_Tension_Words);
  if (!(p->u > 0.001)) return;
  Print_Short_Utilisation(oli, p, k, plastic_tension || p->elastic_tension);
  // With the utilisation against another class the class needs its own
  // limits printed; the ε it takes stands on the utilisation's line.
  const LineLimits l = Deciding_Limits(p, k);
  if (l.n > 0) Print_Deciding_Limits(oli, p, &l);
}

// The long account: the class against its limits, the raise of the
// class-3 limit and the utilisation, each number formatted before the
// first line is written, since the digits of the α, ψ or kσ the class line
// prints depend on the limits the lines after it print.
static void Print_Long(OLIFile* oli, const CtPart* p, unsigned* eps_decimals) {
  const bool tube = p->kind == CT_PART_TUBE;
  const bool taken_as_3 = p->table_cls == 4 && p->cls == 3;
  const int shown = taken_as_3 ? 4 : p->cls;
  const int k = p->requested < 3 ? p->requested : 3;
  const bool raise_line = p->F > 0.0 && (shown >= 3 || k == 3);
  const bool with_u = p->u > 0.001;
  const bool max_line = with_u && !(k == 3 && raise_line);

  // The limits of the class line, and the limits of the table printed.
  int alpha_classes[ALPHA_USES], alpha_decimals[ALPHA_USES], n_alpha = 0, L3_decimals[3], n_L3 = 0;
  const LineLimits limits = Class_Line_Limits(p, shown, taken_as_3);
  const ComparedLimits a = Compare_Limits(p, &limits, eps_decimals);
  for (int i = 0; i < limits.n; ++i) {
    if (limits.of[i] == 1 || limits.of[i] == 2)
      alpha_classes[n_alpha] = limits.of[i], alpha_decimals[n_alpha++] = a.line[i].L.decimals;
    else if (limits.of[i] == 3)
      L3_decimals[n_L3++] = a.line[i].L.decimals;
  }
  RaiseLines r = {};
  if (raise_line) {
    r = Raise_Lines(p, eps_decimals);
    L3_decimals[n_L3++] = r.L3.decimals;
  }
  EpsLine max = {};
  UtilisationLine u = {};
  if (with_u) {
    const double Lk = k < 3 ? p->L[k - 1] : p->L[2];
    u = Utilisation_Line(p, Lk);
    if (max_line) {
      max = Eps_Line(p, eps_decimals, Lk);
      if (k < 3) alpha_classes[n_alpha] = k, alpha_decimals[n_alpha++] = max.L.decimals;
      else L3_decimals[n_L3++] = max.L.decimals;
    }
  }
  if (eps_decimals) return;  // the collecting pass prints nothing

  // α of uniform compression stands for every class (aluminium's too);
  // else where a limit is formed from it.
  const bool plate = p->kind == CT_PART_INTERNAL || p->kind == CT_PART_OUTSTAND;
  const bool alpha_shown = (Steel_Plate(p) && p->limits_12 == CT_LIMITS_12 && (n_alpha > 0 || p->uniform)) ||
                           (p->alu && plate && p->uniform);
  FormulaNumber alpha = {}, psi = {}, k_sigma = {};
  if (alpha_shown) alpha = Alpha_Text(p, alpha_classes, alpha_decimals, p->alu ? 0 : n_alpha);
  if (Psi_Formed(p)) Psi_Texts(p, L3_decimals, n_L3, &psi, &k_sigma);
  const char* ratio = Ratio_Name(p->kind);
  const char* dot = OLI_Mult_Dot;
  const char* square = tube ? "²"_cp : "";

  Write_OLI_Text(oli, "Q-Klasse %d%s für"_cp, shown, taken_as_3 ? " nach Tab. 5.2" : "");
  if (p->kind == CT_PART_ANGLE_1) {
    Write_OLI_Text(oli, " c/t = %s (knickstabähnl. Verhalten)"_cp, a.ratio.text);
  } else if (tube) {
    Write_OLI_Text(oli, " d/t = %s (runder Hohlquerschnitt", a.ratio.text);
    if (p->elastic_tension) Write_Tension_Words(oli, Elastic_Tension_Words);
    Write_OLI_Text(oli, ")");
  } else {
    Write_OLI_Text(oli, " ");
    if (alpha_shown) Write_OLI_Text(oli, OLI_ALPHA " = %s,  "_cp, alpha.text);
    if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, dot);
    Write_OLI_Text(oli, "c/t = %s", a.ratio.text);
    if (p->kind == CT_PART_INTERNAL || p->kind == CT_PART_OUTSTAND) {
      Write_OLI_Text(oli, " (%s", Support_Words(p));
      if (p->alu)
        Alu_Load_Words(oli, p);
      else
        Steel_Load_Words(oli, p, &psi, &k_sigma, alpha_shown);
      Write_OLI_Text(oli, ")");
    }
  }
  Write_Compared_Limits(oli, p, &limits, &a);
  if (raise_line) {
    Write_OLI_Text(oli, "\n%s  F = f╬\\y╬r/(" OLI_GAMMA "╬\\M0╬r%s" CT_SIGMA "╬\\com,Ed╬r) = %s/(%s%s%s) = %s"_cp,
                   OLI_Indent_Prefix, dot, r.stress[0].text, r.stress[1].text, dot, r.stress[2].text, r.F.text);
    Write_OLI_Text(oli, "\n%s  max %s = F%s%s%s%s" OLI_EPSILON "%s = %s%s%s%s" OLI_EPSILON "%s = %s%s" OLI_EPSILON "%s = %s"_cp,
                   OLI_Indent_Prefix, ratio, tube ? "" : "╬/0.5╬r"_cp, dot, r.L3.text, dot, square, r.factor.text, dot,
                   r.L3.text, dot, square, r.raised.L.text, dot, square, r.raised.V.text);
    if (taken_as_3) Write_OLI_Text(oli, "  " CT_ARROW "  Q-Klasse 3 nach EC 3-1-1, 5.5.2(9)"_cp);
  }
  if (!with_u) return;
  Write_OLI_Text(oli, "\n%s  Ausnutzung U╬\\c/t╬r = ("_cp, OLI_Indent_Prefix);
  if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, dot);
  Write_OLI_Text(oli, "%s)/(max %s) = %s/%s = %s", ratio, ratio, u.ratios[0].text, u.ratios[1].text, u.shown.text);
  if (max_line)
    Write_OLI_Text(oli, ",  max %s = %s%s" OLI_EPSILON "%s = %s"_cp, ratio, max.L.text, dot, square, max.V.text);
}

// The account of a classified part (print mode 1 short, 2 and more long);
// with eps_decimals the collecting pass of its long form instead.
static void Print_Part_ct(const CtPart* p, unsigned* eps_decimals, OLIFile* oli, int print_mode,
                          const char* label) {
  if (eps_decimals) {
    if (p->cls > 0 && print_mode >= 2) Print_Long(nullptr, p, eps_decimals);
    return;
  }
  Print_Label(oli, p, label, print_mode);
  if (p->cls == 0) {  // no compression over c: a tension part, or one bent through its thickness
    Write_OLI_Text(oli, "%s", p->bent ? "über die Dicke gebogen, über die Breite c nicht gedrückt"_cp
                                      : "auf Zug beansprucht");
    if (print_mode != 1) Write_OLI_Text(oli, ", keine c/t-Grenze");
    return;
  }
  if (print_mode == 1)
    Print_Short(oli, p);
  else
    Print_Long(oli, p, nullptr);
}

int Classify_Part_ct(const MaterialRecord* m, int kind, int not_welded, double c_t, double alpha,
                     double sigma_com, double gamma_M0, int requested_class,
                     double* utilisation_out, OLIFile* oli, int print_mode, const char* label) {
  return Classify_Part_ct_Plastic(m, kind, not_welded, c_t, alpha, alpha, sigma_com, gamma_M0,
                                  requested_class, utilisation_out, oli, print_mode, label);
}

double Calc_Part_Epsilon(const MaterialRecord* m) {
  if (m->kind == MATERIAL_KIND_ALUMINIUM) return m->fy < 0.001 ? 0.0 : std::sqrt(250.0 / m->fy);
  return Calc_Epsilon(m->fy, m->E, nullptr);
}

int Classify_Part_ct_Plastic(const MaterialRecord* m, int kind, int not_welded, double c_t,
                             double alpha, double alpha_plastic, double sigma_com,
                             double gamma_M0, int requested_class, double* utilisation_out,
                             OLIFile* oli, int print_mode, const char* label) {
  if (!m) {
    if (utilisation_out) *utilisation_out = 0.0;
    return 0;
  }
  return Classify_Part_ct_Eps(m, Calc_Part_Epsilon(m), kind, not_welded, c_t, alpha,
                              alpha_plastic, sigma_com, gamma_M0, requested_class,
                              utilisation_out, oli, print_mode, label);
}

int Classify_Part_ct_Eps(const MaterialRecord* m, double eps, int kind, int not_welded,
                         double c_t, double alpha, double alpha_plastic, double sigma_com,
                         double gamma_M0, int requested_class, double* utilisation_out,
                         OLIFile* oli, int print_mode, const char* label) {
  return Classify_Part_ct_Account(m, eps, nullptr, kind, not_welded, c_t, alpha, alpha_plastic,
                                  sigma_com, gamma_M0, requested_class, utilisation_out, oli,
                                  print_mode, label);
}

int Classify_Part_ct_Account(const MaterialRecord* m, double eps, unsigned* eps_decimals,
                             int kind, int not_welded, double c_t, double alpha,
                             double alpha_plastic, double sigma_com, double gamma_M0,
                             int requested_class, double* utilisation_out, OLIFile* oli,
                             int print_mode, const char* label, CtClass3Ratio* class3, int bent) {
  assert(m);
  if (utilisation_out) *utilisation_out = 0.0;
  if (class3) *class3 = CtClass3Ratio{0.0, 0.0};
  if (!std::isfinite(c_t) || !std::isfinite(alpha) || !std::isfinite(alpha_plastic)) {
    // Not determinable: the worst class, and a utilisation that never passes.
    if (utilisation_out && requested_class > 0) *utilisation_out = HUGE_VAL;
    return 4;
  }
  const bool alu = m->kind == MATERIAL_KIND_ALUMINIUM;
  if (!(eps > 0 ? c_t / eps >= 0.001 : false)) return 0;

  // Set field by field: most parts of most sections are never printed.
  CtPart p;
  p.m = m;
  p.alu = alu;
  p.flat = kind == CT_PART_FLAT;
  if (p.flat) kind = CT_PART_INTERNAL;
  p.kind = kind;
  p.not_welded = not_welded;
  p.eps = eps;
  p.eps_power = kind == CT_PART_TUBE ? eps * eps : eps;
  p.ratio = c_t;
  p.tip_tension = p.tip_tension_12 = 0;
  if (kind >= CT_PART_OUTSTAND && alpha < 0) {
    alpha = -alpha;
    p.tip_tension = 1;
  }
  if (kind >= CT_PART_OUTSTAND && alpha_plastic < 0) {
    alpha_plastic = -alpha_plastic;
    p.tip_tension_12 = 1;
  }
  p.requested = requested_class;
  p.bent = bent != 0;
  p.u = 0.0;
  p.cls = p.table_cls = 0;
  // A plate or a tube compressed in the plastic distribution alone (a
  // flange, a tube under tension with bending) takes the class 1 and 2
  // limits by it, and is of class 3 beyond them: its elastic distribution,
  // which the class-3 limit takes, compresses nothing.
  p.elastic_tension = alpha < 0.01 && alpha_plastic >= 0.01 && !alu &&
                      (kind == CT_PART_INTERNAL || kind == CT_PART_OUTSTAND || kind == CT_PART_TUBE);
  if (alpha < 0.01 && !p.elastic_tension) {  // no compression: no class, and an account that says so
    if (oli && print_mode >= 1 && !eps_decimals) Print_Part_ct(&p, nullptr, oli, print_mode, label);
    return 0;
  }
  p.uniform = !p.elastic_tension && alpha >= CT_ALPHA_UNIFORM;
  p.alpha = p.uniform ? 1.0 : alpha;
  p.psi = 1.0;
  if (!p.uniform && !p.elastic_tension) {
    p.psi = 1 - 1 / alpha;
    if (std::fabs(p.psi + 1) < 1e-9) p.psi = -1;  // pure bending, whatever the rounding
  }
  // α of the class 1 and 2 limits: a part compressed over its width is at
  // 1, one without compression in the plastic distribution has no such
  // limit.
  p.a = alpha_plastic > 1 ? 1.0 : alpha_plastic;
  p.limits_12 = !alu && (kind == CT_PART_INTERNAL || kind == CT_PART_OUTSTAND) && p.a < 0.01
                    ? CT_TENSION_12
                    : CT_LIMITS_12;
  p.k_sigma = 0.0;
  p.eta = 1.0;
  p.L[0] = p.L[1] = p.L[2] = 0.0;
  if (!(alu ? Ct_Alu_Limits(&p) : Ct_Steel_Limits(&p))) return 0;
  p.R = c_t / p.eps_power * p.eta;
  p.L3 = p.L[2];

  // Class 3 may extend its limit by the stress level (EN 1993-1-1 5.5.2(9)).
  p.F = 0.0;
  p.raise = 1.0;
  p.fy = m->fy, p.gamma_M0 = gamma_M0, p.sigma_com = sigma_com;
  if (!alu && !p.elastic_tension && sigma_com * gamma_M0 > 0) {
    const double stress[3] = {m->fy, gamma_M0, sigma_com};
    const double ratio = Ct_Stress_Factor(stress, nullptr);
    const double raise = kind != CT_PART_TUBE ? std::sqrt(ratio) : ratio;
    if (raise > 1) {
      p.F = ratio;
      p.raise = raise;
      p.L[2] *= raise;
    }
  }
  p.table_cls = Ct_Class_Of(&p, p.L3);
  p.cls = Ct_Class_Of(&p, p.L[2]);

  if (requested_class > 0) {
    const double Lk = p.L[(requested_class < 3 ? requested_class : 3) - 1];
    p.u = Lk <= 0.001 ? 0.0 : p.R / Lk;
  }
  if (utilisation_out) *utilisation_out = p.u;
  if (class3 && !alu && !p.elastic_tension && p.L[2] > 0.001)
    *class3 = CtClass3Ratio{Ct_Ratio_Value(&p), Ct_Limit_Value(&p, p.L[2])};
  if (eps_decimals || (oli && print_mode >= 1)) Print_Part_ct(&p, eps_decimals, oli, print_mode, label);
  return p.cls;
}

int Classify_Plate_ct(int kind, double c, double t, const MaterialRecord* material, double N,
                      double gamma_M0, OLIFile* oli, int print_mode) {
  if (c < 0.001 || t < 0.001) return 0;
  return Classify_Part_ct(material, kind, 1, c / t, CT_ALPHA_UNIFORM, N / (c * t), gamma_M0, 0, nullptr, oli,
                          print_mode, nullptr);
}

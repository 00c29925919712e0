// Width-to-thickness classification of one plane part and of a single
// plate, and the steel factor ε.  The limits are kept in units of ε (of ε²
// for tubes), so a part is classified by R = (c/t)/ε against them; each
// limit of the steel table is one formula of one number, which the part's
// account below prints it from.
#include <cassert>
#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/olifmt.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_part.h"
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

// How the class 1 and 2 limits of a part stand.
enum {
  CT_TENSION_12 = -1,  // no compression in the plastic distribution: class 1 or 4
  CT_NO_LIMITS_12 = 0,  // an angle in compression: class 3 or 4
  CT_LIMITS_12 = 1,
};

// One plane part as classified: every number its class, its utilisation
// and its account come from, so that the account prints what the class
// was found with.
struct CtPart {
  const MaterialRecord* m;
  bool alu;
  int kind, not_welded;
  bool flat;         // a solid flat bar, classified by the limits of an internal part
  double eps;        // ε of the limits
  double eps_power;  // their unit: ε, or ε² for a tube
  double ratio;      // c/t (d/t) of the part
  double R;          // ratio/eps_power, times η
  double psi;        // of the elastic distribution: 1 uniform compression
  bool uniform;      // elastic: uniform compression
  double alpha;      // elastic α (1 uniform); aluminium reads only this
  double a;          // α of the class 1 and 2 limits (steel: plastic), at most 1
  int tip_tension;   // outstand: the root the more compressed end (elastic)
  int tip_tension_12;  // the same in the plastic distribution
  int limits_12;     // CT_*
  double k_sigma;    // of an outstand's class-3 limit under a gradient, else 0
  double eta;        // aluminium: factor on R for the stress gradient
  double L[3];       // limits of the classes 1 to 3 in units of eps_power, L[2] raised
  double L3;         // the class-3 limit of the table before the raise
  double F;          // f_y/(γM0·σ_com) where it raised the class-3 limit, else 0
  double raise;      // the raise on L3: F^0.5, F for a tube; 1 none
  double fy, gamma_M0, sigma_com;
  int table_cls;     // the class by the table's limits
  int cls;           // with the raised class-3 limit (EN 1993-1-1 5.5.2(9))
  int requested;     // the class the utilisation is against, 0 none
  double u;
};

// The class (1 or 2) and the tip of an outstand's class 1 and 2 limits.
struct CtOutstandLimit {
  int cls;
  int tip_tension;
};

/* ---- EN 1993-1-1 Table 5.2 ---- */

// Each limit is a formula of one printed number (data: the class 1 or 2,
// an outstand's CtOutstandLimit), so that a limit and the digits of the α,
// ψ or kσ it is printed from come from the same code.

static double Ct_Internal_Limit_12(const double* x, const void* cls) {
  const double a = x[0];
  const bool two = *static_cast<const int*>(cls) == 2;
  return a > 0.5 ? (two ? 456.0 : 396.0) / (13 * a - 1) : (two ? 41.5 : 36.0) / a;
}

// EN 1993-1-5 Tables 4.1 and 4.2 give kσ, from which the class-3 limits
// of Table 5.2 come, for ψ down to -3: a part beyond it takes the limit
// of ψ = -3 (its root's kσ of an outstand stops at -1 already).  The
// account prints the ψ computed and says where a cap took its place.
static const double Ct_Lowest_Table_Psi = -3.0;
static double Table_Psi(double psi) { return psi < Ct_Lowest_Table_Psi ? Ct_Lowest_Table_Psi : psi; }

static double Ct_Internal_Limit_3(const double* x, const void*) {
  const double psi = Table_Psi(x[0]);
  return psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
}

static double Ct_Outstand_Limit_12(const double* x, const void* limit) {
  const CtOutstandLimit* l = static_cast<const CtOutstandLimit*>(limit);
  const double a = x[0], c = l->cls == 2 ? 10.0 : 9.0;
  return l->tip_tension ? c / (a * std::sqrt(a)) : c / a;
}

// kσ of EN 1993-1-5 Table 4.2: the tip the more compressed end, or the
// root (tip_tension), for ψ from 1 to 0 and below 0.  The table gives the
// root's formula down to ψ = -1 only; below it the parabola would grow fast
// (170.6 at ψ = -3), so such a part takes no more than its value at -1.
// The tip's formula holds down to ψ = -3.
static double Ct_Outstand_K_Sigma(const double* x, const void* tip_tension) {
  const double psi = Table_Psi(x[0]);
  if (!*static_cast<const int*>(tip_tension)) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  if (psi >= 0) return 0.578 / (psi + 0.34);
  const double table_psi = psi < -1 ? -1.0 : psi;
  return 1.7 - 5 * table_psi + 17.1 * table_psi * table_psi;
}

static double Ct_Outstand_Limit_3(const double* k_sigma, const void*) { return 21 * std::sqrt(k_sigma[0]); }

// f_y/(γM0·σ_com) of {f_y, γM0, σ_com}: the stress factor by which
// EN 1993-1-1 5.5.2(9) raises the class-3 limit.
static double Ct_Stress_Factor(const double* x, const void*) { return x[0] / (x[1] * x[2]); }

// Steel and the kinds shared by both materials: the class-3 limit by ψ of
// the elastic distribution, the class 1 and 2 limits by the compressed
// fraction a of the plastic one (which a caller without it sets to the
// elastic α).  A part under a stress gradient takes the formulas of the
// gradient whatever its ψ: only uniform compression takes the limits of
// compression.
static int Steel_Limits(CtPart* p) {
  const int one = 1, two = 2;
  switch (p->kind) {
    case CT_PART_INTERNAL:
      if (p->limits_12 == CT_LIMITS_12) {
        p->L[0] = Ct_Internal_Limit_12(&p->a, &one);
        p->L[1] = Ct_Internal_Limit_12(&p->a, &two);
      }
      p->L[2] = p->uniform ? 42.0 : Ct_Internal_Limit_3(&p->psi, nullptr);
      return 1;
    case CT_PART_OUTSTAND:
      if (p->limits_12 == CT_LIMITS_12) {
        const CtOutstandLimit l1 = {1, p->tip_tension_12}, l2 = {2, p->tip_tension_12};
        p->L[0] = Ct_Outstand_Limit_12(&p->a, &l1);
        p->L[1] = Ct_Outstand_Limit_12(&p->a, &l2);
      }
      if (p->uniform) {
        p->L[2] = 14.0;
      } else {
        p->k_sigma = Ct_Outstand_K_Sigma(&p->psi, &p->tip_tension);
        p->L[2] = Ct_Outstand_Limit_3(&p->k_sigma, nullptr);
      }
      return 1;
    case CT_PART_TUBE:
      p->L[0] = 50, p->L[1] = 70, p->L[2] = 90;
      return 1;
    case CT_PART_ANGLE_1:
      p->limits_12 = CT_NO_LIMITS_12;
      p->L[2] = 15;
      return 1;
    case CT_PART_ANGLE_2:
      p->limits_12 = CT_NO_LIMITS_12;
      p->L[2] = 11.5;
      return 1;
    default:
      return 0;
  }
}

// EN 1999-1-1 Table 6.2: β1/ε, β2/ε, β3/ε of internal parts and outstands
// by buckling class (A, B) and welding.
static const double Alu_Internal[2][2][3] = {{{9, 13, 18}, {11, 16, 22}},
                                             {{10, 13.5, 15}, {13, 16.5, 18}}};
static const double Alu_Outstand[2][2][3] = {{{2.5, 4, 5}, {3, 4.5, 6}},
                                             {{3, 3.5, 4}, {3.5, 4.5, 5}}};

// Whether an aluminium plate's η follows its ψ: an internal part, and an
// outstand whose root is the more compressed end; η of any other is 1.
static bool Alu_Eta_Of_Psi(const CtPart* p) { return p->kind == CT_PART_INTERNAL || p->tip_tension; }

static int Alu_Limits(CtPart* p) {
  const int bc = p->m->bucklingClass ? 1 : 0, nw = p->not_welded ? 1 : 0;
  if (p->kind == CT_PART_TUBE) {
    // A tube's slenderness is β = 3·(D/t)^0.5 against the internal part's
    // limits; written for D/t, the limits are (β_i/3)² in units of ε².
    for (int i = 0; i < 3; ++i) p->L[i] = std::pow(Alu_Internal[bc][nw][i] / 3, 2);
    return 1;
  }
  if (p->kind != CT_PART_INTERNAL && p->kind != CT_PART_OUTSTAND) {
    p->a = p->alpha, p->tip_tension_12 = p->tip_tension;
    return Steel_Limits(p);
  }
  const double* row = p->kind == CT_PART_INTERNAL ? Alu_Internal[bc][nw] : Alu_Outstand[bc][nw];
  for (int i = 0; i < 3; ++i) p->L[i] = row[i];
  if (p->alpha > 0.99) {
    p->L[0] = p->L[1];
    return 1;
  }
  if (p->kind == CT_PART_INTERNAL && std::fabs(p->alpha - 0.5) < 0.01) {
    p->eta = 0.4;
    return 1;
  }
  const double psi = Table_Psi(p->psi);
  if (Alu_Eta_Of_Psi(p)) p->eta = psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
  return 1;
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

// "L·ε = V" of a limit L in units of ε (ε² of a tube): L with the digits
// that give V from the exact ε, and in a collecting pass the decimal
// counts of the head's ε narrowed to those that give V from ε as printed.
struct EpsLine {
  FormulaNumber L, V;
};
static EpsLine Eps_Line(const CtPart* p, unsigned* eps_decimals, double L) {
  EpsLine line = {{L, 2, {}}, {L * p->eps_power, 2, {}}};
  const FormulaUse exact = {Limit_Times_Eps_Power, &p->eps_power, 2};
  Format_Used_Number(&line.L, &exact, 1);
  Format_Formula_Number(&line.V);
  if (eps_decimals) {
    const EpsProduct x = {Printed_OLI_Fixed(L, line.L.decimals), p->kind == CT_PART_TUBE ? 2 : 1};
    const FormulaUse printed = {Eps_Times_Limit, &x, 2};
    *eps_decimals &= Use_Recomputing_Decimals(p->eps, &printed, FORMULA_ANY_DECIMALS);
  }
  return line;
}

// Whether the limits of the steel table are formulas of α, ψ and kσ.
static bool Steel_Plate(const CtPart* p) {
  return !p->alu && (p->kind == CT_PART_INTERNAL || p->kind == CT_PART_OUTSTAND);
}

// α with the digits that give the class 1 and 2 limits as printed: limit
// i of the class classes[i] with decimals[i] decimals.
static FormulaNumber Alpha_Text(const CtPart* p, const int* classes, const int* decimals, int n) {
  FormulaNumber a = {p->a, 3, {}};
  FormulaUse uses[2];
  CtOutstandLimit outstand[2];
  for (int i = 0; i < n && i < 2; ++i) {
    outstand[i] = {classes[i], p->tip_tension_12};
    uses[i] = p->kind == CT_PART_INTERNAL
                  ? FormulaUse{Ct_Internal_Limit_12, &classes[i], decimals[i]}
                  : FormulaUse{Ct_Outstand_Limit_12, &outstand[i], decimals[i]};
  }
  Format_Used_Number(&a, uses, n < 2 ? n : 2);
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
static bool Psi_Capped(const CtPart* p) { return p->psi < Ct_Lowest_Table_Psi; }

// The load words of an aluminium part, as its limits take it; an η formed
// at the cap of ψ says so.
static void Alu_Load_Words(OLIFile* oli, const CtPart* p) {
  if (p->alpha > 0.99 || p->kind == CT_PART_TUBE) return;
  if (p->kind == CT_PART_INTERNAL && std::fabs(p->alpha - 0.5) < 0.01) {
    Write_OLI_Text(oli, ", Biegung");
    return;
  }
  const bool capped = Psi_Capped(p) && Alu_Eta_Of_Psi(p);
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

// The load words of a steel plate: the stress ratio of the elastic
// distribution and what its class-3 limit is formed from (ψ alone, so that
// the line with its limit fits the page), and a part without compression
// in the plastic one, which has no class 1 or 2 limit.
static void Steel_Load_Words(OLIFile* oli, const CtPart* p, const FormulaNumber* psi,
                             const FormulaNumber* k) {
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
  if (p->limits_12 == CT_TENSION_12) Write_OLI_Text(oli, ", %s", Plastic_Tension_Words);
}

// The class-3 limit of the table is formed from ψ (and kσ) under a gradient.
static bool Psi_Formed(const CtPart* p) { return Steel_Plate(p) && !p->uniform && p->psi != -1; }

// What the limit of class cls, printed with decimals, is formed from, in
// parentheses after it: α of a class 1 or 2 limit of a steel plate in part
// compressed, ψ (and kσ of an outstand) of a class-3 limit under a
// gradient; nothing for any other.
static void Print_Limit_Terms(OLIFile* oli, const CtPart* p, int cls, int decimals) {
  if (cls < 3 && Steel_Plate(p) && p->limits_12 == CT_LIMITS_12 && p->a < 1) {
    const FormulaNumber a = Alpha_Text(p, &cls, &decimals, 1);
    Write_OLI_Text(oli, " (" OLI_ALPHA " = %s)"_cp, a.text);
  } else if (cls == 3 && Psi_Formed(p)) {
    FormulaNumber psi, k_sigma;
    Psi_Texts(p, &decimals, 1, &psi, &k_sigma);
    if (p->kind == CT_PART_INTERNAL) {
      Write_OLI_Text(oli, " (");
      Write_Internal_Psi(oli, &psi, p);
      Write_OLI_Text(oli, ")");
    } else {
      Write_OLI_Text(oli, " (" CT_PSI " = %s, %s = %s)"_cp, psi.text, K_Sigma_Name(p), k_sigma.text);
    }
  }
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

// The short account's utilisation with what it is formed from, so that it
// recomputes by hand: ",  Ausnutzung U_c/t = (d/t)/(max d/t) = 48.70/228.65
// = 0.213", below it "mit  max d/t = 90.00·ε²·F = 90.00·0.51087·4.9730 =
// 228.65" and "F = f_y/(γM0·σ_com,Ed) = 460.0/(1.00·92.50) = 4.9730".  k is the class the
// utilisation is against; a limit formed from α, ψ or kσ names it.
static void Print_Short_Utilisation(OLIFile* oli, const CtPart* p, int k) {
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
  Print_Limit_Terms(oli, p, k, limit[0].decimals);
  if (raised)
    Write_OLI_Text(oli,
                   "\n%s  F = f╬\\y╬r/(" OLI_GAMMA "╬\\M0╬r%s" CT_SIGMA "╬\\com,Ed╬r) = %s/(%s%s%s) = %s"_cp,
                   OLI_Indent_Prefix, dot, stress[0].text, stress[1].text, dot, stress[2].text, F.text);
}

// The limit of the table that decides the part's class, for the short
// account, whose utilisation may be against another class: that class's
// own limit (class 1, 2 or 3 by the table), or the class-3 limit a class 4
// exceeds where no stress level raises it; 0 where the utilisation's limit
// is that one already, or where the raise of 5.5.2(9) decides, which the
// short account names.
static double Deciding_Limit(const CtPart* p, int k) {
  const double utilisation_limit = p->L[k - 1];
  double L = 0.0;
  if (p->table_cls <= 2 && p->limits_12 == CT_LIMITS_12)
    L = p->L[p->table_cls - 1];
  else if (p->table_cls == 3)
    L = p->L3;
  else if (p->table_cls == 4 && p->cls == 4 && p->F <= 0.0)
    L = p->L3;
  return L == utilisation_limit ? 0.0 : L;
}

// The line of the deciding limit, "Q-Klasse 1: c/t ¾ L·ε = V", with the
// α, ψ or kσ it is formed from; on a line of its own, since the class's
// line holds the utilisation, which would not fit the page beside it.
static void Print_Deciding_Limit(OLIFile* oli, const CtPart* p, double L) {
  const EpsLine line = Eps_Line(p, nullptr, L);
  Write_OLI_Text(oli, "\n%s  Q-Klasse %d: "_cp, OLI_Indent_Prefix, p->cls);
  if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, OLI_Mult_Dot);
  Write_OLI_Text(oli, "%s %s %s%s" OLI_EPSILON "%s = %s"_cp, Ratio_Name(p->kind), Get_Less_Sign_LE(p->R, L),
                 line.L.text, OLI_Mult_Dot, p->kind == CT_PART_TUBE ? "²"_cp : "", line.V.text);
  Print_Limit_Terms(oli, p, p->table_cls < 3 ? p->table_cls : 3, line.L.decimals);
}

static void Print_Short(OLIFile* oli, const CtPart* p) {
  const bool taken_as_3 = p->table_cls == 4 && p->cls == 3;
  const int k = p->requested < 3 ? p->requested : 3;
  Write_OLI_Text(oli, "Q-Klasse %d", p->cls);
  if (taken_as_3) Write_OLI_Text(oli, " (Q-Klasse 4 nach Tab. 5.2, EC 3-1-1, 5.5.2(9))");
  if (p->cls == 1 && p->limits_12 == CT_TENSION_12) Write_OLI_Text(oli, " (%s)", Plastic_Tension_Words);
  if (!(p->u > 0.001)) return;
  Print_Short_Utilisation(oli, p, k);
  // With the utilisation against another class the class needs its own
  // limit printed; the ε it takes stands on the utilisation's line.
  const double L = Deciding_Limit(p, k);
  if (L > 0.0) Print_Deciding_Limit(oli, p, L);
}

// The long account: the class against its limit, the raise of the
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

  // The limit of the class line, and the limits of the table printed.
  int alpha_classes[2], alpha_decimals[2], n_alpha = 0, L3_decimals[3], n_L3 = 0;
  const bool limit_a = shown >= 3 || p->limits_12 == CT_LIMITS_12;
  double L_a = 0.0;
  if (shown <= 2)
    L_a = p->L[shown - 1];
  else
    L_a = taken_as_3 || p->F <= 0.0 ? p->L3 : p->L[2];
  EpsLine a = {};
  if (limit_a) {
    a = Eps_Line(p, eps_decimals, L_a);
    if (shown <= 2) alpha_classes[n_alpha] = shown, alpha_decimals[n_alpha++] = a.L.decimals;
    else if (L_a == p->L3) L3_decimals[n_L3++] = a.L.decimals;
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
    Write_OLI_Text(oli, " c/t = %.2lf (knickstabähnl. Verhalten)"_cp, p->ratio);
  } else if (tube) {
    Write_OLI_Text(oli, " d/t = %.2lf (runder Hohlquerschnitt)", p->ratio);
  } else {
    Write_OLI_Text(oli, " ");
    if (alpha_shown) Write_OLI_Text(oli, OLI_ALPHA " = %s,  "_cp, alpha.text);
    if (std::fabs(p->eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", p->eta, dot);
    Write_OLI_Text(oli, "c/t = %.2lf", p->ratio * p->eta);
    if (p->kind == CT_PART_INTERNAL || p->kind == CT_PART_OUTSTAND) {
      Write_OLI_Text(oli, " (%s", Support_Words(p));
      if (p->alu)
        Alu_Load_Words(oli, p);
      else
        Steel_Load_Words(oli, p, &psi, &k_sigma);
      Write_OLI_Text(oli, ")");
    }
  }
  if (limit_a)
    Write_OLI_Text(oli, " %s %s%s" OLI_EPSILON "%s = %s"_cp, Get_Less_Sign_LE(p->R, L_a), a.L.text, dot, square,
                   a.V.text);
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
  if (p->cls == 0) {  // no compression
    Write_OLI_Text(oli, print_mode == 1 ? "auf Zug beansprucht" : "auf Zug beansprucht, keine c/t-Grenze");
    return;
  }
  if (print_mode == 1)
    Print_Short(oli, p);
  else
    Print_Long(oli, p, nullptr);
}

// The class by the class-3 limit L3 and the part's class 1 and 2 limits.
static int Class_Of(const CtPart* p, double L3) {
  if (p->R > L3) return 4;
  if (p->limits_12 == CT_TENSION_12) return 1;
  if (p->limits_12 == CT_NO_LIMITS_12 || p->R > p->L[1]) return 3;
  return p->R > p->L[0] ? 2 : 1;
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
                             int print_mode, const char* label) {
  assert(m);
  if (utilisation_out) *utilisation_out = 0.0;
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
  p.u = 0.0;
  p.cls = p.table_cls = 0;
  if (alpha < 0.01) {  // no compression: no class, and an account that says so
    if (oli && print_mode >= 1 && !eps_decimals) Print_Part_ct(&p, nullptr, oli, print_mode, label);
    return 0;
  }
  p.uniform = alpha >= CT_ALPHA_UNIFORM;
  p.alpha = p.uniform ? 1.0 : alpha;
  p.psi = 1.0;
  if (!p.uniform) {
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
  if (!(alu ? Alu_Limits(&p) : Steel_Limits(&p))) return 0;
  p.R = c_t / p.eps_power * p.eta;
  p.L3 = p.L[2];

  // Class 3 may extend its limit by the stress level (EN 1993-1-1 5.5.2(9)).
  p.F = 0.0;
  p.raise = 1.0;
  p.fy = m->fy, p.gamma_M0 = gamma_M0, p.sigma_com = sigma_com;
  if (!alu && sigma_com * gamma_M0 > 0) {
    const double stress[3] = {m->fy, gamma_M0, sigma_com};
    const double ratio = Ct_Stress_Factor(stress, nullptr);
    const double raise = kind != CT_PART_TUBE ? std::sqrt(ratio) : ratio;
    if (raise > 1) {
      p.F = ratio;
      p.raise = raise;
      p.L[2] *= raise;
    }
  }
  p.table_cls = Class_Of(&p, p.L3);
  p.cls = Class_Of(&p, p.L[2]);

  if (requested_class > 0) {
    const double Lk = p.L[(requested_class < 3 ? requested_class : 3) - 1];
    p.u = Lk <= 0.001 ? 0.0 : p.R / Lk;
  }
  if (utilisation_out) *utilisation_out = p.u;
  if (eps_decimals || (oli && print_mode >= 1)) Print_Part_ct(&p, eps_decimals, oli, print_mode, label);
  return p.cls;
}

int Classify_Plate_ct(int kind, double c, double t, const MaterialRecord* material, double N,
                      double gamma_M0, OLIFile* oli, int print_mode) {
  if (c < 0.001 || t < 0.001) return 0;
  return Classify_Part_ct(material, kind, 1, c / t, CT_ALPHA_UNIFORM, N / (c * t), gamma_M0, 0, nullptr, oli,
                          print_mode, nullptr);
}

// Width-to-thickness classification of one plane part and of a single
// plate, and the steel factor ε.  The limits are kept in units of ε (of ε²
// for tubes), so a part is classified by R = (c/t)/ε against them.
#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/ct_symbols.h"

static const double Uniform = 1000.0;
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

// The limits of the classes 1 to 3 and what the part carries.
struct PartLimits {
  double L[3];
  double eta;      // aluminium: factor on R for the stress gradient
  bool named;      // the load text is wanted: the part is printed in detail
  char text[80];   // the load text
};

// The load text of a printed part with its numbers; an unprinted one is not
// formatted.
static void Name_Load(PartLimits* l, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Name_Load(PartLimits* l, const char* format, ...) {
  if (!l->named) return;
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(l->text, sizeof l->text, format, ap);
  va_end(ap);
}

// The same for a load text without numbers: no variable arguments to set
// up for every unprinted part.
static void Name_Load_Text(PartLimits* l, const char* text) {
  if (l->named) std::snprintf(l->text, sizeof l->text, "%s", text);
}

// Steel and the kinds shared by both materials (EN 1993-1-1 Table 5.2): the
// class-3 limit by ψ of the elastic distribution (alpha, tip_tension), the
// class 1 and 2 limits by the compressed fraction of the plastic one
// (alpha_12, tip_tension_12), which a caller without it sets to the
// elastic values.
static int Steel_Limits(int kind, double alpha, double psi, int tip_tension, double alpha_12,
                        int tip_tension_12, PartLimits* l) {
  const double a = alpha_12 > 0.01 ? alpha_12 : 0.01;  // 36/α stays finite
  switch (kind) {
    case CT_PART_INTERNAL: {
      if (alpha > 0.99 && a > 0.99) {
        l->L[0] = 33, l->L[1] = 38, l->L[2] = 42;
        Name_Load_Text(l, "Druck");
        return 1;
      }
      if (a > 0.99)
        l->L[0] = 33, l->L[1] = 38;
      else if (std::fabs(a - 0.5) < 0.01)
        l->L[0] = 72, l->L[1] = 83;
      else if (a <= 0.5)
        l->L[0] = 36 / a, l->L[1] = 41.5 / a;
      else
        l->L[0] = 396 / (13 * a - 1), l->L[1] = 456 / (13 * a - 1);
      if (alpha > 0.99) {
        l->L[2] = 42;
      } else if (std::fabs(alpha - 0.5) < 0.01) {
        l->L[2] = 124;
        Name_Load_Text(l, "Biegung");
        return 1;
      } else {
        l->L[2] = psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
      }
      Name_Load(l, "Druck+Biegung (" CT_PSI " = %.2lf)"_cp, psi);
      return 1;
    }
    case CT_PART_OUTSTAND: {
      if (a > 0.99)
        l->L[0] = 9, l->L[1] = 10;
      else if (tip_tension_12)
        l->L[0] = 9 / (a * std::sqrt(a)), l->L[1] = 10 / (a * std::sqrt(a));
      else
        l->L[0] = 9 / a, l->L[1] = 10 / a;
      if (alpha > 0.99) {
        l->L[2] = 14;
        Name_Load_Text(l, "Druck");
        return 1;
      }
      // k_sigma of EN 1993-1-5 Table 4.2.
      double k_sigma = tip_tension ? 1.7 - 5 * psi + 17.1 * psi * psi
                                   : 0.57 - 0.21 * psi + 0.07 * psi * psi;
      if (k_sigma < 0.43) k_sigma = 0.43;
      l->L[2] = 21 * std::sqrt(k_sigma);
      Name_Load(l, "Druck+Biegung (" CT_PSI " = %.2lf, k╬\\" CT_SIGMA "╬r = %.2lf)"_cp, psi,
                k_sigma);
      return 1;
    }
    case CT_PART_TUBE:
      l->L[0] = 50, l->L[1] = 70, l->L[2] = 90;
      Name_Load_Text(l, "Biegung/Druck");
      return 1;
    case CT_PART_ANGLE_1:
      l->L[2] = 15;
      return 1;
    case CT_PART_ANGLE_2:
      l->L[2] = 11.5;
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

static int Alu_Limits(const MaterialRecord* m, int kind, int not_welded, double alpha, double psi,
                      int tip_tension, PartLimits* l) {
  const int bc = m->bucklingClass ? 1 : 0, nw = not_welded ? 1 : 0;
  if (kind == CT_PART_TUBE) {
    // A tube's slenderness is β = 3·(D/t)^0.5 against the internal part's
    // limits; written for D/t, the limits are (β_i/3)² in units of ε².
    for (int i = 0; i < 3; ++i) l->L[i] = std::pow(Alu_Internal[bc][nw][i] / 3, 2);
    Name_Load_Text(l, "Biegung/Druck");
    return 1;
  }
  if (kind != CT_PART_INTERNAL && kind != CT_PART_OUTSTAND)
    return Steel_Limits(kind, alpha, psi, tip_tension, alpha, tip_tension, l);
  const double* row = kind == CT_PART_INTERNAL ? Alu_Internal[bc][nw] : Alu_Outstand[bc][nw];
  for (int i = 0; i < 3; ++i) l->L[i] = row[i];
  l->eta = 1.0;
  if (alpha > 0.99) {
    Name_Load_Text(l, "Druck");
    l->L[0] = l->L[1];
    return 1;
  }
  if (kind == CT_PART_INTERNAL && std::fabs(alpha - 0.5) < 0.01) {
    l->eta = 0.4;
    Name_Load_Text(l, "Biegung");
    return 1;
  }
  if (kind == CT_PART_INTERNAL || tip_tension) l->eta = psi > -1.001 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
  Name_Load(l, "Druck+Biegung (" CT_PSI " = %.2lf, " OLI_ETA " = %.2lf)"_cp, psi, l->eta);
  return 1;
}

// The ratio a part is classified by: a circular tube's diameter over its
// wall, every other part's width over its thickness.
static const char* Ratio_Name(int kind) { return kind == CT_PART_TUBE ? "d/t" : "c/t"; }

// Writes the utilisation "(c/t) / (max c/t)"; with_max adds the limit it
// stands for.
static void Print_Utilisation(OLIFile* oli, int kind, double R, double u, double eps, int with_max) {
  const int tube = kind == CT_PART_TUBE;
  const char* ratio = Ratio_Name(kind);
  Write_OLI_Text(oli, "\n%s  ", OLI_Indent_Prefix);
  Write_OLI_Text(oli, "Ausnutzung ");
  Write_OLI_Text(oli, "U╬\\c/t╬r"_cp);
  Write_OLI_Text(oli, " = (%s) / (max %s)", ratio, ratio);
  Write_OLI_Text(oli, " = %.3lf", Get_Shown_Utilisation(u));
  if (!with_max) return;
  Write_OLI_Text(oli, tube ? ",  max %s = %.2lf%s" OLI_EPSILON "²"_cp : ",  max %s = %.2lf%s" OLI_EPSILON ""_cp,
                 ratio, R / u, OLI_Mult_Dot);
  Write_OLI_Text(oli, " = %.2lf", R * (tube ? eps * eps : eps) / u);
}

// The short account's utilisation with what it is formed from, so that it
// recomputes by hand: ",  Ausnutzung U_c/t = (d/t)/(max d/t) = 48.70/228.65
// = 0.213  mit  max d/t = 90.00·ε²·F = 90.00·0.51087·4.9730 = 228.65,  F =
// f_y/(γM0·σ_com,Ed) = 460.0/(1.00·92.50) = 4.9730".  L is the limit in
// units of ε (ε² of a tube) before the stress factor; F, when above 0,
// raised it by EN 1993-1-1 5.5.2(9) (by its square root for plates).
static double Product_Of_Printed(const double* x, const void* count) {
  double p = 1.0;
  for (int i = 0; i < *static_cast<const int*>(count); ++i) p *= x[i];
  return p;
}
static double Root_Of_Printed(const double* x, const void*) { return std::sqrt(x[0]); }
// F = f_y/(γM0·σ_com) of {f_y, γM0, σ_com}: the one formula of the stress
// factor and of its line.
static double Stress_Factor_Of_Printed(const double* x, const void*) { return x[0] / (x[1] * x[2]); }

static void Print_Short_Utilisation(OLIFile* oli, int kind, double R, double u, double eps,
                                    double eta, double L, double F, double fy, double gamma_M0,
                                    double sigma_com) {
  const int tube = kind == CT_PART_TUBE;
  const char* ratio = Ratio_Name(kind);
  const char* dot = OLI_Mult_Dot;
  const double eps_power = tube ? eps * eps : eps;
  const double factor = F > 0.0 ? (tube ? F : std::sqrt(F)) : 1.0;
  const double max = L * eps_power * factor;
  // The numbers of each formula with the decimals that make it recompute,
  // from the utilisation back to the stress factor: each result is the
  // operand the line before printed.
  FormulaNumber ratios[2] = {{R * eps_power, 2, {}}, {max, 2, {}}}, shown = {Get_Shown_Utilisation(u), 3, {}};
  Format_Formula_Numbers(ratios, 2, &shown, Quotient, nullptr);
  const int terms = F > 0.0 ? 3 : 2;
  FormulaNumber limit[3] = {{L, 2, {}}, {eps_power, 5, {}}, {factor, 4, {}}}, limited = ratios[1];
  Format_Formula_Numbers(limit, terms, &limited, Product_Of_Printed, &terms);
  FormulaNumber stress[3] = {{fy, 1, {}}, {gamma_M0, 2, {}}, {sigma_com, 2, {}}}, raised = {F, 4, {}};
  if (F > 0.0) {
    if (tube) {
      raised = limit[2];
    } else {  // the factor is F^0.5: F with the decimals that give it back
      FormulaNumber root = limit[2];
      Format_Formula_Numbers(&raised, 1, &root, Root_Of_Printed, nullptr);
    }
    Format_Formula_Numbers(stress, 3, &raised, Stress_Factor_Of_Printed, nullptr);
  }
  Write_OLI_Text(oli, ",  Ausnutzung U╬\\c/t╬r = ("_cp);
  if (std::fabs(eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", eta, dot);
  Write_OLI_Text(oli, "%s)/(max %s) = %s/%s = %s", ratio, ratio, ratios[0].text, ratios[1].text, shown.text);
  Write_OLI_Text(oli, "  mit  max %s = %.2lf%s" OLI_EPSILON "%s"_cp, ratio, L, dot, tube ? "²"_cp : "");
  if (F > 0.0) Write_OLI_Text(oli, tube ? "%sF"_cp : "%sF╬/0.5╬r"_cp, dot);
  Write_OLI_Text(oli, " = %s%s%s", limit[0].text, dot, limit[1].text);
  if (F > 0.0) Write_OLI_Text(oli, "%s%s", dot, limit[2].text);
  Write_OLI_Text(oli, " = %s", limited.text);
  if (F > 0.0)
    Write_OLI_Text(oli,
                   ",  F = f╬\\y╬r/(" OLI_GAMMA "╬\\M0╬r%s" CT_SIGMA "╬\\com,Ed╬r) = %s/(%s%s%s) = %s"_cp,
                   dot, stress[0].text, stress[1].text, dot, stress[2].text, raised.text);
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
  assert(m);
  if (utilisation_out) *utilisation_out = 0.0;
  if (!std::isfinite(c_t) || !std::isfinite(alpha) || !std::isfinite(alpha_plastic)) {
    // Not determinable: the worst class, and a utilisation that never passes.
    if (utilisation_out && requested_class > 0) *utilisation_out = HUGE_VAL;
    return 4;
  }
  const int alu = m->kind == MATERIAL_KIND_ALUMINIUM;
  double R = eps > 0 ? c_t / eps : 0.0;
  if (R < 0.001) return 0;

  int tip_tension = 0, tip_tension_12 = 0;
  if (kind >= CT_PART_OUTSTAND && alpha < 0) {
    alpha = -alpha;
    tip_tension = 1;
  }
  if (kind >= CT_PART_OUTSTAND && alpha_plastic < 0) {
    alpha_plastic = -alpha_plastic;
    tip_tension_12 = 1;
  }
  if (alpha_plastic >= Uniform) alpha_plastic = 1.0;
  if (alpha < 0.01) return 0;
  double psi = 1.0;
  if (alpha >= Uniform) {
    alpha = 1.0;
  } else {
    psi = 1 - 1 / alpha;
    if (psi < -3) psi = -3;
  }

  // Set field by field: the text is formatted only for a printed part, and
  // clearing all its bytes for every part of every section would cost more
  // than the classification itself.
  PartLimits l;
  l.L[0] = l.L[1] = l.L[2] = 0.0;
  l.eta = 1.0;
  l.named = oli && print_mode >= 2;
  l.text[0] = '\0';
  const int known = alu ? Alu_Limits(m, kind, not_welded, alpha, psi, tip_tension, &l)
                        : Steel_Limits(kind, alpha, psi, tip_tension, alpha_plastic,
                                       tip_tension_12, &l);
  if (!known) return 0;
  if (kind == CT_PART_TUBE) R /= eps;  // tube limits are in units of ε²
  R *= l.eta;

  // Class 3 may extend its limit by the stress level (EN 1993-1-1 5.5.2(9)).
  char extension[200];
  extension[0] = '\0';
  const double L3 = l.L[2];  // before the extension
  double stress_factor = 0.0;  // f_y/(γM0 σ_com) where it raised the limit
  if (!alu && sigma_com * gamma_M0 > 0) {
    const double stress[3] = {m->fy, gamma_M0, sigma_com};
    const double ratio = Stress_Factor_Of_Printed(stress, nullptr);
    const double F = kind != CT_PART_TUBE ? std::sqrt(ratio) : ratio;
    if (F > 1) {
      const double old_L3 = l.L[2];
      stress_factor = ratio;
      l.L[2] *= F;
      if (oli && print_mode >= 2 && requested_class > 2) {  // printed only there
        const char* square = kind == CT_PART_TUBE ? "²"_cp : "";
        const double eps_power = kind == CT_PART_TUBE ? eps * eps : eps;
        // F with four decimals, or as many more as it takes for F times
        // the old limit to give the new one to the printed hundredth.
        FormulaNumber x[2] = {{F, 4, {}}, {old_L3, 2, {}}}, raised = {l.L[2], 2, {}};
        const int two = 2;
        Format_Formula_Numbers(x, 2, &raised, Product_Of_Printed, &two);
        Format_OLI_Text(extension, sizeof extension,
                      CT_SIGMA "╬\\com,Ed╬r = %.2lf N/mm²:  max %s = %s%s%s%s" OLI_EPSILON
                               "%s = %s%s" OLI_EPSILON "%s = %.2lf"_cp,
                      sigma_com, Ratio_Name(kind), x[0].text, OLI_Mult_Dot, x[1].text, OLI_Mult_Dot, square,
                      raised.text, OLI_Mult_Dot, square, l.L[2] * eps_power);
      }
    }
  }

  int cls = 1;
  if (R > l.L[2])
    cls = 4;
  else if (R > l.L[1])
    cls = 3;
  else if (R > l.L[0])
    cls = 2;
  const double limit = cls >= 3 ? l.L[2] : l.L[cls - 1];

  double u = 0.0;
  if (requested_class > 0) {
    const double Lk = l.L[(requested_class < 3 ? requested_class : 3) - 1];
    u = Lk <= 0.001 ? 0.0 : R / Lk;
  }
  if (utilisation_out) *utilisation_out = u;

  if (!oli || print_mode < 1) return cls;
  const int labelled = label && *label;
  Write_OLI_Text(oli, "%s", OLI_Indent_Prefix);
  if (labelled) {
    Write_OLI_Text(oli, "%s", label);
    if (alu) Write_OLI_Text(oli, " (%sgeschweißt)"_cp, not_welded ? "un" : "");
  }
  if (print_mode == 1) {
    if (labelled) Write_OLI_Text(oli, ": ");
    Write_OLI_Text(oli, "Q-Klasse %d", cls);
    if (u > 0.001) {
      const int k = requested_class < 3 ? requested_class : 3;
      const bool raised = k == 3 && stress_factor > 0.0;
      Print_Short_Utilisation(oli, kind, R, u, eps, l.eta, raised ? L3 : l.L[k - 1],
                              raised ? stress_factor : 0.0, m->fy, gamma_M0, sigma_com);
    }
    return cls;
  }
  if (labelled) Write_OLI_Text(oli, "\n%s  ", OLI_Indent_Prefix);
  Write_OLI_Text(oli, "Q-Klasse %d", cls);
  Write_OLI_Text(oli, " für"_cp);
  const int tube = kind == CT_PART_TUBE;
  if (kind == CT_PART_ANGLE_1) {
    Write_OLI_Text(oli, " c/t = %.2lf", R * eps);
    Write_OLI_Text(oli, " (knickstabähnl. Verhalten)"_cp);
  } else if (tube) {
    Write_OLI_Text(oli, " d/t = %.2lf", R * eps * eps);
    Write_OLI_Text(oli, " (runder Hohlquerschnitt)");
  } else {
    Write_OLI_Text(oli, " ");
    if (alpha > 0.99) Write_OLI_Text(oli, OLI_ALPHA " = %.3lf,  "_cp, alpha);
    if (std::fabs(l.eta - 1) > 0.01) Write_OLI_Text(oli, "%.2lf%s", l.eta, OLI_Mult_Dot);
    Write_OLI_Text(oli, "c/t = %.2lf", R * eps);
    if (kind == CT_PART_INTERNAL || kind == CT_PART_OUTSTAND) {
      Write_OLI_Text(oli, " (%s gestützt"_cp, kind == CT_PART_INTERNAL ? "beidseitig" : "einseitig");
      if (std::strlen(l.text) > 5) Write_OLI_Text(oli, ", %s", l.text);
      Write_OLI_Text(oli, ")");
    }
  }
  Write_OLI_Text(oli, " %s %.2lf%s" OLI_EPSILON ""_cp, Get_Less_Sign_LE(R, limit), limit, OLI_Mult_Dot);
  if (tube) Write_OLI_Text(oli, "%s", "²"_cp);
  Write_OLI_Text(oli, " = %.2lf", limit * (tube ? eps * eps : eps));
  if (requested_class <= 2) {
    if (u > 0.001) Print_Utilisation(oli, kind, R, u, eps, 1);
  } else {
    if (*extension) Write_OLI_Text(oli, "\n%s  %s", OLI_Indent_Prefix, extension);
    if (u > 0.001) Print_Utilisation(oli, kind, R, u, eps, !*extension);
  }
  return cls;
}

int Classify_Plate_ct(int kind, double c, double t, const MaterialRecord* material, double N,
                      double gamma_M0, OLIFile* oli, int print_mode) {
  if (c < 0.001 || t < 0.001) return 0;
  return Classify_Part_ct(material, kind, 1, c / t, 1.0, N / (c * t), gamma_M0, 0, nullptr, oli,
                          print_mode, nullptr);
}

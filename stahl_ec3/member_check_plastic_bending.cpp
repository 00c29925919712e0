// Normal force and bending of the plastic member check to EN 1993-1-1 6.2:
// the normal-force resistance of the area left by the shear reduction
// (6.2.4, 6.2.10), the bending resistances reduced by shear (6.2.8(5)) and
// by the normal force (6.2.9.1), and the check of one moment or of
// biaxial bending (6.2.9.1(6)).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifmt.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/member_check_plastic.h"

// Whether the two flanges are alike: the lines of their parts then name
// them as twice one flange.
static bool Equal_Flanges(const ProfileRecord* p) { return p->b_fo == p->b_fu && p->t_fo == p->t_fu; }

// The formula of the flanges' area, its dots as "%s".
static const char* Flanges_Area_Formula(const ProfileRecord* p) {
  return Equal_Flanges(p) ? "2%sb╬\\f╬r%st╬\\f╬r"_cp : "b╬\\fo╬r%st╬\\fo╬r+b╬\\fu╬r%st╬\\fu╬r"_cp;
}

// The flanges' part of the area whose yield strength the shear forces
// reduce (the webs' is the rest), with the formula its line prints (its
// dots as "%s"), null for none.
static double Flanges_Shear_Area(const PlasticCheck* c, const char** formula) {
  const ProfileRecord* p = c->p;
  *formula = nullptr;
  if (c->i_like) {
    *formula = Flanges_Area_Formula(p);
    return p->b_fo * p->t_fo + p->b_fu * p->t_fu;
  }
  if (c->flat) {
    if (p->h >= 5 * p->t_w) return 0.0;
    if (5 * p->h <= p->t_w) return p->A;
    return p->A - 0.2 * p->h / p->t_w * p->A;
  }
  *formula = "A╬\\vy╬r"_cp;  // rectangular hollow section: A - A_vz
  return p->A - p->A_vz;
}

// The reduction of a resistance by the shear forces (EN 1993-1-1 6.2.8(3)
// and (5), 6.2.10(3)): each shear leaves (1 - ρ) of the yield strength of
// its own shear area in every resistance that area takes part in, ρ_y that
// of the flanges, which carry V_y, and ρ_z that of the webs, which carry
// V_z; a torsion alone reduces both alike.  Of the unreduced value (W_pl,y,
// W_pl,z, A) the flanges' part is given, the webs' is the rest.
struct ShearParts {
  double total, flanges;  // mm³ or mm²
  double rho_w, rho_f;    // ρ of the webs' and of the flanges' part
};

static double Reduced_by_Shear(const ShearParts* s) {
  return s->total - s->rho_w * (s->total - s->flanges) - s->rho_f * s->flanges;
}

// The same of {total, flanges, ρ_w, ρ_f} as printed.
static double Reduced_of_Printed(const double* x, const void*) {
  return x[0] - x[2] * (x[0] - x[1]) - x[3] * x[1];
}

// The resistance x·f_y/γ of {x, f_y, γ} as printed, in the unit of its line
// (scale: from cm³·N/mm² to kNm, from cm²·N/mm² to kN).
static double Resistance_of_Printed(const double* x, const void* scale) {
  return x[0] * x[1] / x[2] * *static_cast<const double*>(scale);
}

// What the lines of a reduction name: the unreduced value, the flanges'
// part with its formula (null for none), the webs' part and the reduced
// value, their unit and its scale from mm; the resistance with its index
// and axis ("M", "pl,V,", "y,"), its unit and its scale from N and mm.
struct ShearLineNames {
  const char *total, *flanges, *flanges_formula, *webs, *reduced, *unit;
  double unit_scale;
  const char *resistance, *index, *axis, *resistance_unit;
  double resistance_scale;
};

// The lines of a reduction from level 2: the flanges' and the webs' parts,
// the reduced value and the resistance it gives (the value the check
// takes), each with the numbers it is worked from, printed with the digits
// that make it recompute; below level 2 the resistance alone.
static void Print_Shear_Reduction(const PlasticCheck* c, const ShearParts* s, const ShearLineNames* n,
                                  double resistance) {
  OLIFile* f = c->file;
  const char* dot = Dot();
  if (c->level < 2) {
    Write_OLI_Text(f, "%s  ê  %s╬\\%s%sRd╬r = %s%sf╬\\y╬r/└╬\\M0╬r = %.2lf %s\n"_cp, OLI_Indent_Prefix,
                   n->resistance, n->index, n->axis, n->reduced, dot, resistance * n->resistance_scale,
                   n->resistance_unit);
    return;
  }
  const bool webs = s->rho_w > 0, flanges = s->rho_f > 0;
  FormulaNumber x[4] = {{s->total * n->unit_scale, 2, {}},
                        {s->flanges * n->unit_scale, 2, {}},
                        {s->rho_w, Rho_Decimals(s->rho_w), {}},
                        {s->rho_f, Rho_Decimals(s->rho_f), {}}};
  FormulaNumber reduced = {Reduced_by_Shear(s) * n->unit_scale, 2, {}};
  Format_Formula_Numbers(x, 4, &reduced, Reduced_of_Printed, nullptr);
  // The webs' part is the difference of the two numbers as printed, with
  // the digits that keep it exact.
  FormulaNumber rest = {Printed_OLI_Fixed(x[0].value, x[0].decimals) - Printed_OLI_Fixed(x[1].value, x[1].decimals),
                        std::max(x[0].decimals, x[1].decimals), {}};
  Format_Formula_Number(&rest);
  const double scale = 1 / n->unit_scale * n->resistance_scale;  // of the printed unit
  FormulaNumber r[3] = {{reduced.value, reduced.decimals, {}}, {c->fy, 1, {}}, {c->gamma, 2, {}}};
  FormulaNumber R = {resistance * n->resistance_scale, 2, {}};
  Format_Formula_Numbers(r, 3, &R, Resistance_of_Printed, &scale);

  Write_OLI_Text(f, "%s%s = ", OLI_Indent_Prefix, n->flanges);
  if (n->flanges_formula) Write_OLI_Text(f, "%s = ", n->flanges_formula);
  Write_OLI_Text(f, "%s %s", x[1].text, n->unit);
  if (webs)
    Write_OLI_Text(f, ",  %s = %s - %s = %s - %s = %s %s", n->webs, n->total, n->flanges, x[0].text, x[1].text,
                   rest.text, n->unit);
  Write_OLI_Text(f, "\n%s%s = %s", OLI_Indent_Prefix, n->reduced, n->total);
  if (webs) Write_OLI_Text(f, " - ╦╬\\z╬r%s%s"_cp, dot, n->webs);
  if (flanges) Write_OLI_Text(f, " - ╦╬\\y╬r%s%s"_cp, dot, n->flanges);
  Write_OLI_Text(f, " = %s", x[0].text);
  if (webs) Write_OLI_Text(f, " - %s%s%s", x[2].text, dot, rest.text);
  if (flanges) Write_OLI_Text(f, " - %s%s%s", x[3].text, dot, x[1].text);
  Write_OLI_Text(f, " = %s %s\n", reduced.text, n->unit);
  Write_OLI_Text(f, "%s  ê  %s╬\\%s%sRd╬r = %s%sf╬\\y╬r/└╬\\M0╬r = %s%s%s/%s = %s %s\n"_cp, OLI_Indent_Prefix,
                 n->resistance, n->index, n->axis, n->reduced, dot, r[0].text, dot, r[1].text, r[2].text, R.text,
                 n->resistance_unit);
}

// 6.2.10(3): the normal-force resistance of the area left by the shear.
static void Reduce_Normal_Force(PlasticCheck* c) {
  OLIFile* f = c->file;
  const ProfileRecord* p = c->p;
  const double fd = c->gamma > 0 ? c->fy / c->gamma : 0.0;
  const char* dot = Dot();
  if (c->printing)
    Write_OLI_Text(f, "%s╬_Normalkraft und Querkraft%s\n"_cp, OLI_Indent_Prefix,
                   Present(c->Tt, 100) ? "/Torsion" : "");
  Extend_Plastic_Index(c->index_N, "V,");
  if (c->chs) {
    c->A_red = (1 - c->rho_z) * p->A;
    c->N_Rd = c->A_red * fd;
    if (c->printing)
      Write_OLI_Text(f, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, c->index_N, c->index_A, dot, dot, kN(c->N_Rd));
    return;
  }
  const char* format;
  const ShearParts s = {p->A, Flanges_Shear_Area(c, &format), c->rho_z, c->rho_y};
  c->A_red = Reduced_by_Shear(&s);
  c->N_Rd = c->A_red * fd;
  std::snprintf(c->index_A, PLASTIC_INDEX_SIZE, "red");
  if (!c->printing) return;
  char formula[128];
  if (format) std::snprintf(formula, sizeof formula, format, dot, dot);
  const ShearLineNames names = {"A", "A╬\\f╬r"_cp, format ? formula : nullptr, "A╬\\w╬r"_cp, "A╬\\red╬r"_cp, "cm²"_cp, 0.01,
                                "N", c->index_N, "", "kN", 0.001};
  Print_Shear_Reduction(c, &s, &names, c->N_Rd);
}

void Run_Plastic_Normal_Force(PlasticCheck* c) {
  OLIFile* f = c->file;
  if (c->rho_z > 0 || c->rho_y > 0) Reduce_Normal_Force(c);
  // A resistance the shear has used up fails with the ratio of a vanished
  // resistance.
  const double n = c->N_Rd > 0.001 ? std::fabs(c->N) / c->N_Rd : 1000.0;
  const double u = Take_Plastic_Utilisation(c, n);
  if (!f) return;
  if (c->printing) Write_OLI_Text(f, "%s╬_Normalkraft\n"_cp, OLI_Indent_Prefix);
  Start_Plastic_Verdict(c);
  Write_OLI_Text(f, "|N╬\\Ed╬r|/N╬\\%sRd╬r"_cp, c->index_N);
  Print_Plastic_Quotient_Verdict(c, kN(std::fabs(c->N)), kN(c->N_Rd), u);
}

// The moment resistance of an I-like section or a rectangular tube about
// one axis (z: 0 y, 1 z) reduced by both shears, its flanges' part of the
// plastic modulus W_f; with its lines.
static double Moment_Reduced_by_Shear(const PlasticCheck* c, int z, double W_f) {
  static const struct {
    const char *total, *flanges, *formula, *unequal, *webs, *reduced, *axis;
  } names[2] = {{"W╬\\pl,y╬r"_cp, "W╬\\pl,y,f╬r"_cp, "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r"_cp,
                 "b╬\\fo╬r%st╬\\fo╬r%sz╬\\fo╬r+b╬\\fu╬r%st╬\\fu╬r%sz╬\\fu╬r"_cp, "W╬\\pl,y,w╬r"_cp,
                 "W╬\\V,y╬r"_cp, "y,"},
                {"W╬\\pl,z╬r"_cp, "W╬\\pl,z,f╬r"_cp, "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4"_cp,
                 "(b╬\\fo╬r²%st╬\\fo╬r+b╬\\fu╬r²%st╬\\fu╬r)/4"_cp, "W╬\\pl,z,w╬r"_cp, "W╬\\V,z╬r"_cp, "z,"}};
  const double fd = c->gamma > 0 ? c->fy / c->gamma : 0.0;
  const ShearParts s = {z ? c->p->W_pl_z : c->p->W_pl_y, W_f, c->rho_z, c->rho_y};
  const double M_Rd = Reduced_by_Shear(&s) * fd;
  if (c->printing) {
    const char* dot = Dot();
    char formula[128];
    std::snprintf(formula, sizeof formula, Equal_Flanges(c->p) ? names[z].formula : names[z].unequal, dot, dot,
                  dot, dot);
    const ShearLineNames n = {names[z].total, names[z].flanges, formula, names[z].webs, names[z].reduced,
                              "cm·"_cp, 0.001, "M", z ? c->index_Mz : c->index_My, names[z].axis, "kNm", 1e-6};
    Print_Shear_Reduction(c, &s, &n, M_Rd);
  }
  return M_Rd;
}

// 6.2.8(5): the bending resistances reduced by the shear forces.  A
// circular tube takes the resultant shear on its whole section, a flat bar
// the shear along the moment's own axis; the flanges and webs of an I-like
// section or a rectangular tube each take their own ρ about both axes.
static void Reduce_Bending_by_Shear(PlasticCheck* c) {
  OLIFile* f = c->file;
  const ProfileRecord* p = c->p;
  const double fd = c->gamma > 0 ? c->fy / c->gamma : 0.0;
  const char* dot = Dot();
  const bool pr = c->printing;
  if (pr)
    Write_OLI_Text(f, "%s╬_Biegung und Querkraft%s\n"_cp, OLI_Indent_Prefix,
                   Present(c->Tt, 100) ? "/Torsion" : "");
  const bool parts = !c->chs && !c->flat;  // flanges and webs
  if (Present(c->My, 100) && (c->rho_z > 0 || (parts && c->rho_y > 0))) {
    Extend_Plastic_Index(c->index_My, "V,");
    if (c->chs) {
      c->My_Rd = (1 - c->rho_z) * p->W_pl_y * fd;
      if (pr)
        Write_OLI_Text(f, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp,
                       OLI_Indent_Prefix, c->index_My, dot, dot, kNm(c->My_Rd));
    } else if (c->flat) {
      const double W = (1 - c->rho_z) * p->W_pl_y;
      c->My_Rd = W * fd;
      if (pr) {
        Write_OLI_Text(f, "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"_cp,
                       OLI_Indent_Prefix, dot, cm3(W));
        Write_OLI_Text(f, "%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp,
                       OLI_Indent_Prefix, c->index_My, dot, kNm(c->My_Rd));
      }
    } else {
      const double W_f = p->b_fo * p->t_fo * (p->z_s - p->t_fo / 2) +
                         p->b_fu * p->t_fu * (p->h - p->z_s - p->t_fu / 2);
      c->My_Rd = Moment_Reduced_by_Shear(c, 0, W_f);
    }
  }
  if (Present(c->Mz, 100) && (c->rho_y > 0 || (parts && c->rho_z > 0))) {
    Extend_Plastic_Index(c->index_Mz, "V,");
    if (c->flat) {
      const double W = (1 - c->rho_y) * p->W_pl_z;
      c->Mz_Rd = W * fd;
      if (pr) {
        Write_OLI_Text(f, "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n"_cp,
                       OLI_Indent_Prefix, dot, cm3(W));
        Write_OLI_Text(f, "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp,
                       OLI_Indent_Prefix, c->index_Mz, dot, kNm(c->Mz_Rd));
      }
    } else {
      const double W_f = (p->b_fu * p->b_fu * p->t_fu + p->b_fo * p->b_fo * p->t_fo) / 4;
      c->Mz_Rd = Moment_Reduced_by_Shear(c, 1, W_f);
    }
  }
}

// The factors f_N of 6.2.9.1 as formulas of {n, a} as printed, for the
// factor and for the digits its line prints n and a with.
static double Factor_Square(const double* x, const void*) { return 1 - x[0] * x[0]; }
static double Factor_Tube(const double* x, const void*) { return 1 - std::pow(x[0], 1.7); }
static double Factor_A(const double* x, const void*) { return (1 - x[0]) / (1 - 0.5 * x[1]); }
static double Factor_I_z(const double* x, const void*) {
  const double r = x[1] < 1 ? (x[0] - x[1]) / (1 - x[1]) : 1.0;
  return 1 - r * r;
}
// a = (A - A_part)·(1 - ρ)/A_red of {A, A_part, ρ, A_red} as printed;
// the terms its line leaves out (A_red of a section the shear did not
// reduce, ρ of a rest it did not reduce) are A and 0 (*terms 2 or 3).
static double Area_Share(const double* x, const void* terms) {
  const int n = *static_cast<const int*>(terms);
  const double A_red = n == 2 ? x[0] : x[n - 1], rho = n == 4 ? x[2] : 0.0;
  return (x[0] - x[1]) * (1 - rho) / A_red;
}

// What a reduction factor f_N of one axis says in the print.
struct AxisFactor {
  double factor, unclamped;
  int form;        // FORM_*
  FormulaOfPrinted formula;  // of {n, a}; null where f_N is 1 by the limits
  double a;        // a of the a-formulas, at most 0.5
  double a_share;  // (A - A_part)·(1 - ρ_rest)/A_red before the caps
  double A_part;   // the flange or web area of a, of the gross section
  double rho_rest; // ρ of the rest A - A_part
  double N_c_lim;  // the I's limit
  double A_w;      // the I's web area
};

enum { FORM_SQUARE, FORM_TUBE, FORM_A, FORM_I_ABOVE, FORM_I_BELOW };

static double Clamp01(double x) { return x < 0 ? 0.0 : x > 1 ? 1.0 : x; }

// 6.2.9.1: the factor of one axis at n (z: 0 y, 1 z).
// a of EN 1993-1-1 6.2.9.1(4) and (5), the share of the rest A - A_part
// (the webs about y, an RHS's flanges about z) in the area: of the section
// the shear left, whose rest keeps (1 - ρ) of its strength and whose area
// is A_red, so that a is the rest's share of that same section, never
// below 0; held at 0.5.
static void Set_Area_Share(AxisFactor* x, const PlasticCheck* c, double A_part, double rho_rest) {
  x->A_part = A_part;
  x->rho_rest = rho_rest;
  x->a_share = c->A_red > 0 ? (c->p->A - A_part) * (1 - rho_rest) / c->A_red : 0.0;
  x->a = std::fmax(0.0, std::fmin(x->a_share, 0.5));
}

static AxisFactor Axis_Factor(const PlasticCheck* c, int z, double n) {
  const ProfileRecord* p = c->p;
  const double fd = c->gamma > 0 ? c->fy / c->gamma : 0.0;
  AxisFactor x = {};
  if (c->flat) {
    x.form = FORM_SQUARE;
    x.formula = Factor_Square;
  } else if (c->chs) {
    x.form = FORM_TUBE;
    x.formula = Factor_Tube;
  } else if (c->rhs) {
    x.form = FORM_A;
    x.formula = Factor_A;
    // EN 1993-1-1 6.2.9.1(5): a_w = (A - 2bt)/A about y, a_f = (A - 2ht)/A
    // about z, with the full width b and height h.
    if (z)
      Set_Area_Share(&x, c, 2 * p->h * p->t_w, c->rho_y);
    else
      Set_Area_Share(&x, c, p->b_fo * p->t_fo + p->b_fu * p->t_fu, c->rho_z);
  } else {  // I-like
    Set_Area_Share(&x, c, p->b_fo * p->t_fo + p->b_fu * p->t_fu, c->rho_z);
    x.A_w = (p->h - p->t_fo - p->t_fu) * p->t_w * (1 - c->rho_z);
    const double N = std::fabs(c->N);
    bool below;
    if (!z) {
      x.N_c_lim = std::fmin(0.25 * c->N_Rd, 0.5 * x.A_w * fd);
      below = N <= x.N_c_lim + 0.001;
      x.formula = below ? nullptr : Factor_A;
    } else {
      x.N_c_lim = x.A_w * fd;
      below = N <= x.N_c_lim + 0.001 || n <= x.a + 0.001;
      x.formula = below ? nullptr : Factor_I_z;
    }
    x.form = below ? FORM_I_BELOW : FORM_I_ABOVE;
  }
  const double na[2] = {n, x.a};
  x.unclamped = x.formula ? x.formula(na, nullptr) : 1.0;
  x.factor = Clamp01(x.unclamped);
  return x;
}

// The reduction of the moment resistance of one axis by the normal force:
// M_before is the resistance it reduces, named by its index before the
// normal force's "N," (index_M_before).  A circular tube takes the
// resultant moment: its resistance and factor carry no axis.  n and a
// print with the decimals that give the factor as printed, the factor
// with those that give the reduced resistance from the one it reduces, and
// the forces and areas with those that give n and a.
static void Print_Axis_Factor(const PlasticCheck* c, int z, double n, const AxisFactor* x,
                              double M_before, const char* index_M_before) {
  OLIFile* f = c->file;
  const char* dot = Dot();
  const char* ax_index = c->chs ? "" : z ? ",z" : ",y";  // "f_N,y"
  const char* ax_resistance = c->chs ? "" : z ? "z," : "y,";  // "M_pl,y,Rd"
  const char* index_M = z ? c->index_Mz : c->index_My;
  const bool with_a = x->form == FORM_A || x->form == FORM_I_ABOVE;
  FormulaNumber na[2] = {{n, 3, {}}, {x->a, 3, {}}}, unclamped = {x->unclamped, 3, {}};
  if (x->formula) Format_Formula_Numbers(na, with_a ? 2 : 1, &unclamped, x->formula, nullptr);
  FormulaNumber M[2] = {{kNm(M_before), 2, {}}, {x->factor, 3, {}}}, reduced = {kNm(M_before * x->factor), 2, {}};
  Format_Formula_Numbers(M, 2, &reduced, Product_Of_Two, nullptr);
  const bool divisible = c->N_Rd > 0.001;
  FormulaNumber forces[2] = {{kN(std::fabs(c->N)), 2, {}}, {kN(c->N_Rd), 2, {}}};
  if (divisible) Format_Formula_Numbers(forces, 2, &na[0], Quotient, nullptr);
  // The terms of a: {A, A_part}, A_red where the shear reduced the area,
  // and ρ of the rest between them where the shear reduced the rest.
  const bool area_reduced = c->index_A[0] != '\0', rest_reduced = area_reduced && x->rho_rest > 0;
  const int terms = rest_reduced ? 4 : area_reduced ? 3 : 2;
  const bool capped = x->a_share > 0.5, negative = x->a_share < 0;
  FormulaNumber areas[4] = {{cm2(c->p->A), 2, {}}, {cm2(x->A_part), 2, {}}, {x->rho_rest, Rho_Decimals(x->rho_rest), {}},
                            {cm2(c->A_red), 2, {}}}, share = na[1];
  if (!rest_reduced) areas[2] = areas[3];
  if (capped || negative) share = {x->a_share, 3, {}};
  Format_Formula_Numbers(areas, terms, &share, Area_Share, &terms);

  if (c->chs)
    Write_OLI_Text(f, "%sAbminderung M:  ", OLI_Indent_Prefix);
  else
    Write_OLI_Text(f, "%sAbminderung M╬\\%s╬r:  "_cp, OLI_Indent_Prefix, z ? "z" : "y");
  char M_line[200];
  std::snprintf(M_line, sizeof M_line, "M╬\\%s%sRd╬r = M╬\\%s%sRd╬r%sf╬\\N%s╬r = %s%s%s = %s kNm"_cp, index_M,
                ax_resistance, index_M_before, ax_resistance, dot, ax_index, M[0].text, dot, M[1].text,
                reduced.text);
  if (c->level < 2) {
    Write_OLI_Text(f, "%s", M_line);
    Write_OLI_Text(f, ",  f╬\\N%s╬r = %.3lf\n"_cp, ax_index, x->factor);
    return;
  }
  const bool i_like = x->form == FORM_I_ABOVE || x->form == FORM_I_BELOW;
  if (i_like) {
    if (!z)
      Write_OLI_Text(f, "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"_cp,
                     dot, c->index_N, dot, dot, kN(x->N_c_lim));
    else
      Write_OLI_Text(f, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, dot,
                     kN(x->N_c_lim));
    Write_OLI_Text(f, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, dot);
    if (c->rho_z > 0) Write_OLI_Text(f, "%s(1-╦╬\\z╬r)"_cp, dot);
    Write_OLI_Text(f, " = %.2lf cm²\n"_cp, cm2(x->A_w));
  }
  const char* sign = Get_Less_Sign_LE(float(x->unclamped), 1.0f);
  switch (x->form) {
    case FORM_SQUARE:
      Write_OLI_Text(f, "f╬\\N%s╬r = 1-n² = %s  %s  1"_cp, ax_index, unclamped.text, sign);
      break;
    case FORM_TUBE:
      Write_OLI_Text(f, "f╬\\N%s╬r = 1-n╬/1.7╬r = %s  %s  1"_cp, ax_index, unclamped.text, sign);
      break;
    case FORM_A:
      Write_OLI_Text(f, "f╬\\N%s╬r = (1-n)/(1-0.5%sa) = %s  %s  1"_cp, ax_index, dot, unclamped.text, sign);
      break;
    case FORM_I_ABOVE:
      if (!z)
        Write_OLI_Text(f, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %s  %s  1"_cp,
                       OLI_Indent_Prefix, dot, unclamped.text, sign);
      else
        Write_OLI_Text(f, "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = %s  %s  1"_cp,
                       OLI_Indent_Prefix, unclamped.text, sign);
      break;
    case FORM_I_BELOW:
      Write_OLI_Text(f, z ? "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  "_cp
                          : "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  "_cp,
                     OLI_Indent_Prefix);
      Write_OLI_Text(f, "%s\n", M_line);
      return;
  }
  if (x->unclamped > 1.001) Write_OLI_Text(f, " ê f╬\\N%s╬r = 1"_cp, ax_index);
  Write_OLI_Text(f, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r"_cp, c->index_N);
  if (divisible) Write_OLI_Text(f, " = %s/%s", forces[0].text, forces[1].text);
  Write_OLI_Text(f, " = %s", na[0].text);
  if (with_a) {
    const bool web = x->form == FORM_A && z;  // the RHS about z takes its webs
    const char* part = web ? "w" : "f";
    const char* rho_rest = web ? "╦╬\\y╬r"_cp : "╦╬\\z╬r"_cp;  // of the rest, the other plates
    // The gross area is A with the empty index, as the line of an
    // unreduced section names it.
    Write_OLI_Text(f, ",  a = (A╬\\╬r-A╬\\%s╬r)"_cp, part);
    if (rest_reduced) Write_OLI_Text(f, "%s(1-%s)"_cp, dot, rho_rest);
    Write_OLI_Text(f, "/A╬\\%s╬r = %s"_cp, c->index_A, share.text);
    if (capped)
      Write_OLI_Text(f, " > 0.5  ê  a = 0.5\n"_cp);
    else if (negative)
      Write_OLI_Text(f, " < 0  ê  a = 0\n"_cp);
    else
      Write_OLI_Text(f, " ¾ 0.5\n"_cp);
    if (web) {
      Write_OLI_Text(f, "%s  A╬\\w╬r = 2%sh%st╬\\w╬r"_cp, OLI_Indent_Prefix, dot, dot);
    } else {
      Write_OLI_Text(f, "%s  A╬\\f╬r = "_cp, OLI_Indent_Prefix);
      Write_OLI_Text(f, Flanges_Area_Formula(c->p), dot, dot);
    }
    Write_OLI_Text(f, " = %s cm²,  A╬\\╬r = %s cm²"_cp, areas[1].text, areas[0].text);
    if (rest_reduced) Write_OLI_Text(f, ",  %s = %s"_cp, rho_rest, areas[2].text);
    if (area_reduced) Write_OLI_Text(f, ",  A╬\\%s╬r = %s cm²"_cp, c->index_A, areas[terms - 1].text);
  } else if (x->form == FORM_TUBE) {
    Write_OLI_Text(f, "\n%s", OLI_Indent_Prefix);
  }
  Write_OLI_Text(f, "  ê  "_cp);
  Write_OLI_Text(f, "%s\n", M_line);
}

// 6.2.9.1: the bending resistances reduced by the normal force.
static void Reduce_Bending_by_Normal_Force(PlasticCheck* c, double n) {
  if (c->printing) Write_OLI_Text(c->file, "%s╬_Biegung und Normalkraft\n"_cp, OLI_Indent_Prefix);
  for (int z = 0; z < 2; ++z) {
    if (!Present(z ? c->Mz : c->My, 100)) continue;
    const AxisFactor x = Axis_Factor(c, z, n);
    double* M_Rd = z ? &c->Mz_Rd : &c->My_Rd;
    const double M_before = *M_Rd;
    char index_before[PLASTIC_INDEX_SIZE];
    std::memcpy(index_before, z ? c->index_Mz : c->index_My, sizeof index_before);
    *M_Rd *= x.factor;
    // Reduced by the normal force, whether its factor came out below 1 or
    // was capped at 1: the moment the check divides by is M_N,Rd.
    Extend_Plastic_Index(z ? c->index_Mz : c->index_My, "N,");
    if (c->printing) Print_Axis_Factor(c, z, n, &x, M_before, index_before);
  }
}

static double Term(double M, double M_Rd, double exponent) {
  if (!(M_Rd > 0.001)) return 1000.0;
  return std::pow(std::fabs(M) / M_Rd, exponent);
}

void Run_Plastic_Bending(PlasticCheck* c) {
  OLIFile* f = c->file;
  if (c->rho_y > 0 || c->rho_z > 0) Reduce_Bending_by_Shear(c);
  const double n = Present(c->N, 10) ? (c->N_Rd > 0.001 ? std::fabs(c->N) / c->N_Rd : 1000.0)
                                      : 0.0;
  if (Present(c->N, 10)) Reduce_Bending_by_Normal_Force(c, n);
  if (c->printing) Write_OLI_Text(f, "%s╬_Biegung\n"_cp, OLI_Indent_Prefix);
  const bool my = Present(c->My, 100), mz = Present(c->Mz, 100);
  if (my != mz) {
    const double u = Take_Plastic_Utilisation(
        c, my ? Term(c->My, c->My_Rd, 1.0) : Term(c->Mz, c->Mz_Rd, 1.0));
    if (!f) return;
    Start_Plastic_Verdict(c);
    // A circular tube divides its moment, the resultant (M_y² + M_z²)^1/2
    // of two.
    if (c->chs)
      Write_OLI_Text(f, "|M╬\\Ed╬r|/M╬\\%sRd╬r"_cp, c->index_My);
    else
      Write_OLI_Text(f, my ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r"_cp : "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp,
                     my ? c->index_My : c->index_Mz);
    Print_Plastic_Quotient_Verdict(c, kNm(std::fabs(my ? c->My : c->Mz)), kNm(my ? c->My_Rd : c->Mz_Rd), u);
    return;
  }
  double alpha = 1, beta = 1;
  if (c->rhs)
    alpha = beta = Calc_RHS_Biaxial_Exponent(n);
  else if (c->chs)
    alpha = beta = 2;
  else if (c->i_like)
    alpha = 2, beta = Calc_I_Biaxial_Beta(n);
  const double ty = Term(c->My, c->My_Rd, alpha), tz = Term(c->Mz, c->Mz_Rd, beta);
  const double u = Take_Plastic_Utilisation(c, ty + tz);
  if (!f) return;
  Start_Plastic_Verdict(c);
  Write_OLI_Text(f, c->flat ? "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp
                            : "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"_cp,
                 c->index_My, c->index_Mz);
  if (c->printing) {  // the terms with the decimals that give their sum as shown
    FormulaNumber terms[2] = {{ty, 3, {}}, {tz, 3, {}}}, sum = {Judge_Utilisation(u).shown, 3, {}};
    Format_Formula_Numbers(terms, 2, &sum, Sum_Of_Two, nullptr);
    Write_OLI_Text(f, " = %s + %s", terms[0].text, terms[1].text);
  }
  Print_Plastic_Verdict(c, u);
  if (c->printing && !c->flat) {
    Write_OLI_Text(f, "%s  mit ║ = %.2lf,  ╗ = %.2lf"_cp, OLI_Indent_Prefix, alpha, beta);
    if (c->i_like) Write_OLI_Text(f, " = 5%sn ‗ 1"_cp, Dot());
    Write_OLI_Text(f, "\n");
  }
}

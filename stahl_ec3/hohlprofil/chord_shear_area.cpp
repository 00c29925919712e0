// The chord's shear area A_v with its formula line.
#include "stahl_ec3/hohlprofil/chord_shear_area.h"

#include <cassert>
#include <cmath>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// The gap that reduces the shear area, 0 when none does.
static double Shear_Area_Gap(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap) ? g->gap : 0.0;
}

// α = [1/(1 + 4·g²/(3·t²))]^1/2 of {g, t}: the one formula of α and of its
// line.
static double Alpha_Of_Gap(const double* x, const void*) {
  return std::sqrt(1.0 / (1.0 + 4.0 * x[0] * x[0] / (3.0 * x[1] * x[1])));
}

// α of the shear area for rectangular braces: the gap of a K or N joint
// reduces the part of the chord face that carries shear.
static double Shear_Area_Alpha(const JointGeometryRecord* g, double t, bool* determinable) {
  const double gap = Shear_Area_Gap(g);
  *determinable = true;
  if (gap == 0.0) return 1.0;
  if (!Is_Positive(t)) {
    *determinable = false;
    return 0.0;
  }
  const double x[2] = {gap, t};
  return Alpha_Of_Gap(x, nullptr);
}

// ",  α = [1/(1+4·g²/(3·t²))]^1/2 = [1/(1+4·g²/(3·t²))]^1/2 = α" with the
// numbers of g and the wall thickness t (symbol t_0 or t_f) in the second,
// as many of their decimals as α needs to recompute, and α with as many
// as the shear area A_v = c0 + c1·α before it needs.

// The decimals α needs, three at least, for A_v = c0 + c1·α to come out
// as printed with its one decimal: the shear area is linear in α with the
// chord's dimensions (exact input) for c0 and c1.
static int Shear_Area_Alpha_Decimals(double alpha, double c0, double c1) {
  const LinearFormula line = {c0, c1};
  const FormulaUse area = {Linear_Formula_Value, &line, 1};
  FormulaNumber a = {alpha, 3, {}};
  Format_Used_Number(&a, &area, 1);
  return a.decimals;
}

static void Print_Shear_Area_Alpha(OLIFile* file, const char* t_index, double gap, double t,
                                   double alpha, double c0, double c1) {
  const char* dot = OLI_Mult_Dot;
  FormulaNumber x[2] = {{gap, 2, {}}, {t, 2, {}}}, result = {alpha, Shear_Area_Alpha_Decimals(alpha, c0, c1), {}};
  Format_Formula_Numbers(x, 2, &result, Alpha_Of_Gap, nullptr);
  Write_OLI_Text(file,
                 ",  " OLI_ALPHA " = [1/(1+4%sg²/(3%st╬\\%s╬r²))]╬/1/2╬r = [1/(1+4%s%s²/(3%s%s²))]╬/1/2╬r"
                 " = %s"_cp,
                 dot, dot, t_index, dot, x[0].text, dot, x[1].text, result.text);
}

double Calc_Channel_Inner_Width(const ProfileRecord* chord) {
  assert(chord);
  return Get_Member_Width(chord, 0, 0) - 2.0 * (chord->t_fo + (chord->rolled ? chord->r : 0.0));
}

void Write_Channel_Inner_Width(OLIFile* file, double b0s) {
  Write_OLI_Text(file, "  mit b╬\\0╬r* = b╬\\0╬r-2%s(t╬\\f╬r+r) = %.1lf mm"_cp, OLI_Mult_Dot, b0s);
}

// A_v of an I-section chord as rest + α·flange.  EN 1993-1-8 Table 7.21
// writes A0 - (2 - α)·b0·t_f + (t_w + 2r)·t_f for equal flanges: both
// flanges leave the area, α of the flange the braces stand on (the top
// one, b_fo × t_fo) comes back, and the web goes on through half of each
// flange's thickness with its root radii.  With unequal flanges each
// counts as it is: A0 - (1 - α)·b_fo·t_fo - b_fu·t_fu + (t_w + 2r)·(t_fo +
// t_fu)/2, which is the table's form again when they are equal.  A bottom
// flange without width or thickness takes the top one's, as the section's
// dimensions are completed.
struct IShearArea {
  double rest, flange;
  bool equal;  // flanges alike: the table's own formula prints
};

static IShearArea Get_I_Shear_Area(const ProfileRecord* c) {
  const double r = c->rolled ? c->r : 0.0;
  const double b_fu = c->b_fu > 0.0 ? c->b_fu : c->b_fo, t_fu = c->t_fu > 0.0 ? c->t_fu : c->t_fo;
  IShearArea s;
  s.flange = c->b_fo * c->t_fo;
  s.equal = b_fu == c->b_fo && t_fu == c->t_fo;
  s.rest = s.equal ? c->A - 2.0 * s.flange + (c->t_w + 2.0 * r) * c->t_fo
                   : c->A - s.flange - b_fu * t_fu + (c->t_w + 2.0 * r) * (c->t_fo + t_fu) / 2.0;
  return s;
}

// The line of A_v of an I-section chord: the table's formula, or with
// unequal flanges each flange with its own width and thickness.
static void Print_I_Shear_Area(OLIFile* file, const IShearArea* s, bool rhs_braces, double Av) {
  if (!file) return;  // every combination of a proof computes A_v, most without a print list
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = A╬\\0╬r-"_cp, OLI_Indent_Prefix);
  if (s->equal)
    Write_OLI_Text(file, "%s%sb╬\\0╬r%st╬\\f╬r+(t╬\\w╬r+2%sr)%st╬\\f╬r"_cp,
                   rhs_braces ? "(2-" OLI_ALPHA ")"_cp : "2", dot, dot, dot, dot);
  else
    Write_OLI_Text(file,
                   "%s%sb╬\\fo╬r%st╬\\fo╬r-b╬\\fu╬r%st╬\\fu╬r+(t╬\\w╬r+2%sr)%s(t╬\\fo╬r+t╬\\fu╬r)/2"_cp,
                   rhs_braces ? "(1-" OLI_ALPHA ")"_cp : "", rhs_braces ? dot : "", dot, dot, dot, dot);
  Write_OLI_Text(file, " = %.1lf mm²"_cp, Av);
}

double Calc_Chord_Shear_Area(const JointGeometryRecord* g, OLIFile* file) {
  if (!g || (g->braceKind != MEMBER_CHS && g->braceKind != MEMBER_RHS)) return 0.0;
  const ProfileRecord* c = &g->chord;
  const bool rhs_braces = g->braceKind == MEMBER_RHS;
  const char* dot = OLI_Mult_Dot;
  bool determinable = true;
  double alpha = 0.0, Av;
  if (Is_Profile_Type_of_Family(PROFILE_FAMILY_I, c->type)) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_fo, &determinable);
    const IShearArea s = Get_I_Shear_Area(c);
    Av = s.rest + alpha * s.flange;
    if (!determinable || !std::isfinite(Av)) return Chord_Value_Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Print_I_Shear_Area(file, &s, rhs_braces, Av);
    if (rhs_braces) Print_Shear_Area_Alpha(file, "f", Shear_Area_Gap(g), c->t_fo, alpha, s.rest, s.flange);
  } else if (c->type == PROFILE_RHS) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_w, &determinable);
    Av = (2.0 * c->h + alpha * c->b_fo) * c->t_w;
    if (!determinable || !std::isfinite(Av)) return Chord_Value_Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    if (file) {  // every combination of a proof computes this, most without a print list
      Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = %s2%sh╬\\0╬r"_cp, OLI_Indent_Prefix,
                     rhs_braces ? "(" : "", dot);
      if (rhs_braces) Write_OLI_Text(file, "+" OLI_ALPHA "%sb╬\\0╬r)"_cp, dot);
      Write_OLI_Text(file, "%st╬\\0╬r = %.1lf mm²"_cp, dot, Av);
      if (rhs_braces)
        Print_Shear_Area_Alpha(file, "0", Shear_Area_Gap(g), c->t_w, alpha, 2.0 * c->h * c->t_w, c->b_fo * c->t_w);
    }
  } else if (c->type == PROFILE_CHS) {
    Av = 2.0 * c->A / M_PI;
    if (!std::isfinite(Av)) return Chord_Value_Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = 2%sA╬\\0╬r/" JOINT_PI " = %.1lf mm²"_cp,
                   OLI_Indent_Prefix, dot, Av);
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, c->type)) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_w, &determinable);
    const double b0_star = Calc_Channel_Inner_Width(c);
    Av = rhs_braces ? c->A - (1.0 - alpha) * b0_star * c->t_w : c->A - b0_star * c->t_w;
    if (!determinable || !std::isfinite(Av)) return Chord_Value_Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = A╬\\0╬r-"_cp, OLI_Indent_Prefix);
    if (rhs_braces) Write_OLI_Text(file, "(1-" OLI_ALPHA ")%s"_cp, dot);
    Write_OLI_Text(file, "b╬\\0╬r*%st╬\\0╬r = %.1lf mm²"_cp, dot, Av);
    if (rhs_braces)
      Print_Shear_Area_Alpha(file, "0", Shear_Area_Gap(g), c->t_w, alpha, c->A - b0_star * c->t_w, b0_star * c->t_w);
  } else {
    return 0.0;
  }
  Write_OLI_Text(file, "\n");
  if (Av < 0.0) {
    if (Av < -0.1)
      Write_OLI_Text(file, "%sA╬\\v╬r < 0  " CT_ARROW "  A╬\\v╬r = 0\n"_cp, OLI_Indent_Prefix);
    Av = 0.0;
  }
  return Av;
}

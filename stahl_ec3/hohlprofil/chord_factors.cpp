// Chord factors and formulas shared by the joint families: n, A_v, k_p,
// k_n, U_0 (and its division by 0.9 above 355 N/mm²) and λ_ov with their
// formula lines.
#include "stahl_ec3/hohlprofil/chord_factors.h"

#include <cassert>
#include <cmath>

#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/limit_compare.h"

static const double NOT_DETERMINABLE = RESULT_NOT_DETERMINABLE;

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

// The red line of a value that cannot be determined; returns the mark.
static double Not_Determinable(OLIFile* file, const char* what) {
  if (file)
    Write_OLI_Text(file, "%s%s%s nicht ermittelbar%s  %s\n", OLI_Indent_Prefix, Get_OLI_Red_On(),
                   what, Get_OLI_Colour_Off(), Get_Failed_Marker());
  return NOT_DETERMINABLE;
}

// The plastic resistances of the chord for n and U_0.  A term whose force
// is 0 needs no section value; yield strength and partial factor are
// always needed.
static bool Chord_Resistances(double N0, double M0, double A0, double W0, double fy0, double gM5,
                              double* Npl, double* Mpl) {
  if (!std::isfinite(N0) || !std::isfinite(M0) || !std::isfinite(A0) || !std::isfinite(W0) ||
      !Is_Positive(fy0) || !Is_Positive(gM5))
    return false;
  *Npl = A0 * fy0 / gM5;
  *Mpl = W0 * fy0 / gM5;
  return (N0 == 0.0 || Is_Positive(*Npl)) && (M0 == 0.0 || Is_Positive(*Mpl));
}

static double Ratio_If_Loaded(double force, double resistance) {
  return force == 0.0 ? 0.0 : force / resistance;
}

/* ---- n ---- */

double Calc_Chord_Factor_n(OLIFile* file, int level, double N0, double M0, double A0, double W0,
                           double fy0, double gM5) {
  double Npl, Mpl;
  if (!Chord_Resistances(N0, M0, A0, W0, fy0, gM5, &Npl, &Mpl))
    return Not_Determinable(file, "Beiwert n");
  // Which chord face a moment compresses is not known, so the moment adds
  // its magnitude to the stress of the force: towards compression for a
  // chord in compression or without force, towards tension for a chord in
  // tension; either way the face with the larger |n| governs.
  const double sign = N0 > 0.0 ? 1.0 : -1.0;
  const double n = Ratio_If_Loaded(N0, Npl) + sign * Ratio_If_Loaded(std::fabs(M0), Mpl);
  if (!file || level < 1) return n;
  const bool with_N = std::fabs(N0) > 0.1, with_M = std::fabs(M0) > 0.1;
  const char* N_term = "N╬\\0,Ed╬r/N╬\\pl,0,Rd╬r"_cp;
  const char* M_term = "|M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r"_cp;
  Write_OLI_Text(file, "%sBeiwert n", OLI_Indent_Prefix);
  if (!with_N && !with_M) {
    Write_OLI_Text(file, " = 0\n");
    return n;
  }
  // The terms, then the same in numbers (kN, kNm): the force keeps its
  // sign, the moment's magnitude takes the force's sense.
  const char sense = sign > 0.0 ? '+' : '-';
  if (with_N && with_M)
    Write_OLI_Text(file, " = %s %c %s = %.2lf/%.2lf %c %.2lf/%.2lf", N_term, sense, M_term,
                   N0 * 0.001, Npl * 0.001, sense, std::fabs(M0) * 1e-6, Mpl * 1e-6);
  else if (with_N)
    Write_OLI_Text(file, " = %s = %.2lf/%.2lf", N_term, N0 * 0.001, Npl * 0.001);
  else
    Write_OLI_Text(file, " = -%s = -%.2lf/%.2lf", M_term, std::fabs(M0) * 1e-6, Mpl * 1e-6);
  Write_OLI_Text(file, " = %.3lf\n", n);
  return n;
}

/* ---- A_v ---- */

// The gap that reduces the shear area, 0 when none does.
static double Shear_Area_Gap(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap) ? g->gap : 0.0;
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
  return std::sqrt(1.0 / (1.0 + 4.0 * gap * gap / (3.0 * t * t)));
}

// ",  α = [1/(1+4·g²/(3·t²))]^1/2 = [1/(1+4·g²/(3·t²))]^1/2 = α" with the
// numbers of g and the wall thickness t (symbol t_0 or t_f) in the second.
static void Print_Shear_Area_Alpha(OLIFile* file, const char* t_index, double gap, double t,
                                   double alpha) {
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file,
                 ",  " OLI_ALPHA " = [1/(1+4%sg²/(3%st╬\\%s╬r²))]╬/1/2╬r = [1/(1+4%s%.2lf²/(3%s%.2lf²))]╬/1/2╬r"
                 " = %.3lf"_cp,
                 dot, dot, t_index, dot, gap, dot, t, alpha);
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
    const double r = c->rolled ? c->r : 0.0;
    Av = c->A - (2.0 - alpha) * c->b_fo * c->t_fo + (c->t_w + 2.0 * r) * c->t_fo;
    if (!determinable || !std::isfinite(Av)) return Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Write_OLI_Text(file,
                   "%sSchubfläche A╬\\v╬r = A╬\\0╬r-%s%sb╬\\0╬r%st╬\\f╬r+(t╬\\w╬r+2%sr)%st╬\\f╬r"
                   " = %.1lf mm²"_cp,
                   OLI_Indent_Prefix, rhs_braces ? "(2-" OLI_ALPHA ")"_cp : "2", dot, dot, dot, dot,
                   Av);
    if (rhs_braces) Print_Shear_Area_Alpha(file, "f", Shear_Area_Gap(g), c->t_fo, alpha);
  } else if (c->type == PROFILE_RHS) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_w, &determinable);
    Av = (2.0 * c->h + alpha * c->b_fo) * c->t_w;
    if (!determinable || !std::isfinite(Av)) return Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    if (file) {  // every combination of a proof computes this, most without a print list
      Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = %s2%sh╬\\0╬r"_cp, OLI_Indent_Prefix,
                     rhs_braces ? "(" : "", dot);
      if (rhs_braces) Write_OLI_Text(file, "+" OLI_ALPHA "%sb╬\\0╬r)"_cp, dot);
      Write_OLI_Text(file, "%st╬\\0╬r = %.1lf mm²"_cp, dot, Av);
      if (rhs_braces) Print_Shear_Area_Alpha(file, "0", Shear_Area_Gap(g), c->t_w, alpha);
    }
  } else if (c->type == PROFILE_CHS) {
    Av = 2.0 * c->A / M_PI;
    if (!std::isfinite(Av)) return Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = 2%sA╬\\0╬r/" JOINT_PI " = %.1lf mm²"_cp,
                   OLI_Indent_Prefix, dot, Av);
  } else if (Is_Profile_Type_of_Family(PROFILE_FAMILY_CHANNEL, c->type)) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_w, &determinable);
    const double r = c->rolled ? c->r : 0.0;
    const double b0_star = c->h - 2.0 * (c->t_fo + r);  // the web between the fillets
    Av = rhs_braces ? c->A - (1.0 - alpha) * b0_star * c->t_w : c->A - b0_star * c->t_w;
    if (!determinable || !std::isfinite(Av)) return Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = A╬\\0╬r-"_cp, OLI_Indent_Prefix);
    if (rhs_braces) Write_OLI_Text(file, "(1-" OLI_ALPHA ")%s"_cp, dot);
    Write_OLI_Text(file, "b╬\\0╬r*%st╬\\0╬r = %.1lf mm²"_cp, dot, Av);
    if (rhs_braces) Print_Shear_Area_Alpha(file, "0", Shear_Area_Gap(g), c->t_w, alpha);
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

/* ---- k_p and k_n ---- */

// The note that a chord factor k_p or k_n is held to 1, or to 0 in red.
static void Print_Factor_Capping(OLIFile* file, const char* index, bool above_one, bool at_zero) {
  if (above_one)
    Write_OLI_Text(file, " > 1  " CT_ARROW "  k╬\\%s╬r = 1"_cp, index);
  else if (at_zero)
    Write_OLI_Text(file, " " CT_LESS_EQUAL " 0  " CT_ARROW "  %sk╬\\%s╬r = 0%s"_cp, Get_OLI_Red_On(),
                   index, Get_OLI_Colour_Off());
}

// The largest compressive stress of the chord, compression positive:
// -N/A + |M|/W_el.  The moment's stress is added by its magnitude: the
// chord's most compressed fibre governs, whichever face the moment
// compresses.
static bool Chord_Compression(double N, double M, double A0, double Wel0, double* sigma) {
  if (!std::isfinite(N) || !std::isfinite(M)) return false;
  if ((N != 0.0 && !Is_Positive(A0)) || (M != 0.0 && !Is_Positive(Wel0))) return false;
  *sigma = (N == 0.0 ? 0.0 : -N / A0) + (M == 0.0 ? 0.0 : std::fabs(M) / Wel0);
  return std::isfinite(*sigma);
}

// The end of a k_p or k_n line: the stress ratio the factor took and the
// stress it comes from, "  mit  n_p = σ_p,Ed/(f_y0/γM5) = 94.04/(235.0/1.00)
// = 0.4002,  σ_p,Ed = -N_p,Ed/A_0+|M_0,Ed|/W_el,0 = 94.04 N/mm²" (index
// "p", or "0" with the ratio n of k_n).  Four decimals of the ratio let
// the factor recompute from it.
static void Print_Stress_Ratio(OLIFile* file, const char* ratio, const char* index, double n,
                               double sigma, double fy0, double gM5) {
  Write_OLI_Text(file,
                 "  mit  %s = " CT_SIGMA "╬\\%s,Ed╬r/(f╬\\y0╬r/" OLI_GAMMA "╬\\M5╬r) = %.2lf/(%.1lf/%.2lf)"
                 " = %.4lf,  " CT_SIGMA "╬\\%s,Ed╬r = -N╬\\%s,Ed╬r/A╬\\0╬r+|M╬\\0,Ed╬r|/W╬\\el,0╬r = %.2lf N/mm²"_cp,
                 ratio, index, sigma, fy0, gM5, n, index, index, sigma);
}

void Print_Chord_Prestress(OLIFile* file, double N0, const double* components,
                           const double* cosines, int count, double Np) {
  if (!file) return;
  const char* dot = OLI_Mult_Dot;
  double D = 0.0;
  for (int i = 0; i < count; ++i) D += components[i] * cosines[i];
  // Which end of the chord N0 belongs to decides whether the components
  // come off it or add to it; N_p shows which (a zero below 10 N shows
  // neither, and takes them off).
  const bool added = D != 0.0 && Np != 0.0 && std::fabs(Np - (N0 + D)) < std::fabs(Np - (N0 - D));
  const char sense = added ? '+' : '-';
  Write_OLI_Text(file,
                 "%sGurt-Vorspannkraft N╬\\p╬r = N╬\\0,Ed╬r%c" OLI_SUM "(N╬\\i,Ed╬r%scos(" OLI_THETA
                 "╬\\i╬r)) = %.2lf%c("_cp,
                 OLI_Indent_Prefix, sense, dot, N0 * 0.001, sense);
  for (int i = 0; i < count; ++i)
    Write_OLI_Text(file, i ? "%+.2lf%s%.4lf" : "%.2lf%s%.4lf", components[i] * 0.001, dot,
                   cosines[i]);
  Write_OLI_Text(file, ") = %.1lf kN  " CT_ARROW "  "_cp, Np * 0.001);
}

double Calc_Chord_Factor_kp(OLIFile* file, int level, double Np, double M0, double A0,
                            double Wel0, double fy0, double gM5) {
  double sigma;
  if (!Chord_Compression(Np, M0, A0, Wel0, &sigma))
    return Not_Determinable(file, "Beiwert k╬\\p╬r"_cp);
  if (sigma <= 0.001) {
    if (file && level >= 1) Write_OLI_Text(file, "Beiwert k╬\\p╬r = 1\n"_cp);
    return 1.0;
  }
  if (!Is_Positive(fy0) || !Is_Positive(gM5)) return Not_Determinable(file, "Beiwert k╬\\p╬r"_cp);
  const double np = gM5 * sigma / fy0;
  const double q = np * (1.0 + np);
  const double kp = 1.0 - 0.3 * q;
  if (file && level >= 1) {
    const char* dot = OLI_Mult_Dot;
    if (level >= 2) Write_OLI_Text(file, "\n%s", OLI_Indent_Prefix);
    Write_OLI_Text(file, "Beiwert k╬\\p╬r = 1-0.3%sn╬\\p╬r%s(1+n╬\\p╬r) = 1-0.3%s%.4lf%s(1+%.4lf) = %.3lf"_cp,
                   dot, dot, dot, np, dot, np, kp);
    Print_Factor_Capping(file, "p", 0.3 * q < 0.0, kp < 0.001);
    Print_Stress_Ratio(file, "n╬\\p╬r"_cp, "p", np, sigma, fy0, gM5);
    Write_OLI_Text(file, "\n");
  }
  if (0.3 * q < 0.0) return 1.0;
  if (q > 10.0 / 3.0) return 0.0;
  return kp;
}

double Calc_Chord_Factor_kn(OLIFile* file, int level, double N0, double M0, double A0,
                            double Wel0, double fy0, double gM5, double beta) {
  double sigma;
  if (!Chord_Compression(N0, M0, A0, Wel0, &sigma))
    return Not_Determinable(file, "Beiwert k╬\\n╬r"_cp);
  if (sigma <= 0.001) {
    if (file && level >= 1) Write_OLI_Text(file, "%sBeiwert k╬\\n╬r = 1\n"_cp, OLI_Indent_Prefix);
    return 1.0;
  }
  if (!Is_Positive(fy0) || !Is_Positive(gM5) || !Is_Positive(beta))
    return Not_Determinable(file, "Beiwert k╬\\n╬r"_cp);
  const double n = gM5 * sigma / fy0;
  const double m = 0.4 * n / beta;
  const double capped = 1.3 - 1.0;  // 0.30000000000000004: k_n above 1 is taken as 1
  if (file && level >= 1) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(file, "%sBeiwert k╬\\n╬r = 1.3 - 0.4%sn/" OLI_BETA " = 1.3 - 0.4%s%.4lf/%.3lf = %.3lf"_cp,
                   OLI_Indent_Prefix, dot, dot, n, beta, 1.3 - m);
    Print_Factor_Capping(file, "n", m < capped, 1.3 - m < 0.001);
    Print_Stress_Ratio(file, "n", "0", n, sigma, fy0, gM5);
    Write_OLI_Text(file, "\n");
  }
  if (m < capped) return 1.0;
  if (m > 1.3) return 0.0;
  return 1.3 - m;
}

/* ---- U_0 ---- */

double Calc_Chord_Utilisation_U0(OLIFile* file, int level, double N0, double M0, double A0,
                                 double W0, double fy0, double gM5, double exponent) {
  double Npl, Mpl;
  if (!std::isfinite(exponent) || !Chord_Resistances(N0, M0, A0, W0, fy0, gM5, &Npl, &Mpl))
    return Not_Determinable(file, "Gurtausnutzung U╬\\0╬r"_cp);
  const double uN = std::fabs(Ratio_If_Loaded(N0, Npl));
  const double uM = std::fabs(Ratio_If_Loaded(M0, Mpl));
  const bool with_exponent = exponent > 0.001;
  const double U0 = (with_exponent ? std::pow(uN, exponent) : uN) + uM;
  if (file && level >= 1) {
    Write_OLI_Text(file, "%s%s ", OLI_Indent_Prefix, "Gurtausnutzung U╬\\0╬r ="_cp);
    // The terms, then the same in numbers (kN, kNm).
    const double N = std::fabs(N0) * 0.001, NRd = Npl * 0.001;
    const double M = std::fabs(M0) * 1e-6, MRd = Mpl * 1e-6;
    if (with_exponent)
      Write_OLI_Text(file, "(|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r)╬/%.1lf╬r"_cp, exponent);
    else
      Write_OLI_Text(file, "|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r"_cp);
    Write_OLI_Text(file, " + |M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r = "_cp);
    // A term without its force needs no resistance, which may be absent.
    if (N0 == 0.0)
      Write_OLI_Text(file, "0");
    else if (with_exponent)
      Write_OLI_Text(file, "(%.2lf/%.2lf)╬/%.1lf╬r"_cp, N, NRd, exponent);
    else
      Write_OLI_Text(file, "%.2lf/%.2lf", N, NRd);
    if (M0 == 0.0)
      Write_OLI_Text(file, " + 0");
    else
      Write_OLI_Text(file, " + %.2lf/%.2lf", M, MRd);
    Write_OLI_Text(file, " = %.3lf\n", Get_Shown_Utilisation(U0));
  }
  return U0;
}

void Print_Reduced_Chord_Utilisation(OLIFile* file, const JointGeometryRecord* g, double fy0, double U) {
  if (!file) return;
  char strength[24];
  Name_Chord_Reduction(g, fy0, strength, sizeof strength);
  assert(*strength);  // called only on a reduced value
  Write_OLI_Text(file, "%s%s > 355 N/mm²: U╬\\0╬r/0.9 = %.3lf\n"_cp, OLI_Indent_Prefix, strength,
                 Get_Shown_Utilisation(U));
}

/* ---- λ_ov ---- */

double Calc_Overlap_Ratio(const JointGeometryRecord* g, OLIFile* file) {
  if (!g || !Is_Overlap_Gap(g->gap)) return 0.0;
  const int i = g->overlappedBrace ? 0 : 1;  // the overlapping brace
  const MemberRecord* brace = &g->braces[i];
  if (brace->profile.type != PROFILE_RHS && brace->profile.type != PROFILE_CHS) return 0.0;
  const double q = -g->gap;
  const double h = Get_Member_Height(&brace->profile, g->plateOrientation, brace->turned);
  const double s = std::sin(brace->angle * M_PI / 180.0);
  if (!Is_Positive(h) || !(s > 1e-6)) return Not_Determinable(file, "Überlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r"_cp);
  const double p = h / s;
  const double lambda = q / p * 100.0;
  const int n = Get_Printed_Brace_Number(g, i);
  Write_OLI_Text(file,
                 "%sÜberlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r = q/p%s100 = %.3lf%%  mit  q = -g ="
                 " %.2lf mm, p = %s╬\\%d╬r/sin(" OLI_THETA "╬\\%d╬r) = %.2lf mm\n"_cp,
                 OLI_Indent_Prefix, OLI_Mult_Dot, lambda, q, brace->profile.type == PROFILE_CHS ? "d" : "h", n, n,
                 p);
  // A ratio on a bound of the formulas within the precision the data file
  // keeps is that bound; a ratio off it by more stays on its own side.
  static const double limits[] = {25.0, 50.0, 60.0, 80.0, 100.0};
  for (double limit : limits)
    if (Compare_To_Limit(lambda, limit) == LIMIT_ON) return limit;
  return lambda;
}

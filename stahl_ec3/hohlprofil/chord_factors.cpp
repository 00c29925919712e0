// Chord factors and formulas shared by the joint families: n, A_v, k_p,
// k_n, U_0 and λ_ov with their formula lines.
#include "stahl_ec3/hohlprofil/chord_factors.h"

#include <cmath>

#include "jovlib/olitext.h"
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
  if (with_N && with_M)
    Write_OLI_Text(file, " = %s %c %s = %.3lf", N_term, sign > 0.0 ? '+' : '-', M_term, n);
  else if (with_N)
    Write_OLI_Text(file, " = %s = %.3lf", N_term, n);
  else
    Write_OLI_Text(file, " = -%s = %.3lf", M_term, n);
  if (level >= 2) {
    Write_OLI_Text(file, "  mit  ");
    if (with_N) Write_OLI_Text(file, "N╬\\pl,0,Rd╬r = %.2lf kN"_cp, Npl * 0.001);
    if (with_N && with_M) Write_OLI_Text(file, ",  ");
    if (with_M) Write_OLI_Text(file, "M╬\\pl,0,Rd╬r = %.2lf kNm"_cp, Mpl * 1e-6);
  }
  Write_OLI_Text(file, "\n");
  return n;
}

/* ---- A_v ---- */

// α of the shear area for rectangular braces: the gap of a K or N joint
// reduces the part of the chord face that carries shear.
static double Shear_Area_Alpha(const JointGeometryRecord* g, double t, bool* determinable) {
  const double gap = g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap) ? g->gap : 0.0;
  *determinable = true;
  if (gap == 0.0) return 1.0;
  if (!Is_Positive(t)) {
    *determinable = false;
    return 0.0;
  }
  return std::sqrt(1.0 / (1.0 + 4.0 * gap * gap / (3.0 * t * t)));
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
    if (rhs_braces)
      Write_OLI_Text(file, ",  " OLI_ALPHA " = (1/(1+4%sg²/(3%st╬\\f╬r²)))╬/1/2╬r = %.3lf"_cp, dot,
                     dot, alpha);
  } else if (c->type == PROFILE_RHS) {
    if (rhs_braces) alpha = Shear_Area_Alpha(g, c->t_w, &determinable);
    Av = (2.0 * c->h + alpha * c->b_fo) * c->t_w;
    if (!determinable || !std::isfinite(Av)) return Not_Determinable(file, "Schubfläche A╬\\v╬r"_cp);
    if (file) {  // every combination of a proof computes this, most without a print list
      Write_OLI_Text(file, "%sSchubfläche A╬\\v╬r = %s2%sh╬\\0╬r"_cp, OLI_Indent_Prefix,
                     rhs_braces ? "(" : "", dot);
      if (rhs_braces) Write_OLI_Text(file, "+" OLI_ALPHA "%sb╬\\0╬r)"_cp, dot);
      Write_OLI_Text(file, "%st╬\\0╬r = %.1lf mm²"_cp, dot, Av);
      if (rhs_braces)
        Write_OLI_Text(file, ",  " OLI_ALPHA " = [1/(1+(4%sg²)/(3%st╬\\0╬r²)]╬/1/2╬r = %.3lf"_cp, dot,
                       dot, alpha);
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
    if (rhs_braces)
      Write_OLI_Text(file, ",  " OLI_ALPHA " = (1/(1+4%sg²/(3%st╬\\0╬r²)))╬/1/2╬r = %.3lf"_cp, dot,
                     dot, alpha);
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
    Write_OLI_Text(file, "Beiwert k╬\\p╬r = 1-0.3%sn╬\\p╬r%s(1+n╬\\p╬r) = %.3lf"_cp, dot, dot, kp);
    Print_Factor_Capping(file, "p", 0.3 * q < 0.0, kp < 0.001);
    if (level >= 2)
      Write_OLI_Text(file,
                     "  mit  n╬\\p╬r = " CT_SIGMA "╬\\p╬r/(f╬\\y0╬r/" OLI_GAMMA "╬\\M5╬r) = %.3lf,  " CT_SIGMA
                     "╬\\p╬r = -N╬\\p,Ed╬r/A╬\\0╬r+|M╬\\0,Ed╬r|/W╬\\el,0╬r = %.1lf N/mm²"_cp,
                     np, sigma);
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
    Write_OLI_Text(file, "%sBeiwert k╬\\n╬r = 1.3 - 0.4%sn/" OLI_BETA " = %.3lf"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, 1.3 - m);
    Print_Factor_Capping(file, "n", m < capped, 1.3 - m < 0.001);
    if (level >= 2)
      Write_OLI_Text(file,
                     "  mit  n = " CT_SIGMA "╬\\0╬r/(f╬\\y0╬r/" OLI_GAMMA "╬\\M5╬r) = %.3lf,  " CT_SIGMA
                     "╬\\0╬r = -N╬\\0,Ed╬r/A╬\\0╬r+|M╬\\0,Ed╬r|/W╬\\el,0╬r = %.1lf N/mm²"_cp,
                     n, sigma);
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
    if (with_exponent)
      Write_OLI_Text(file, "(|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r)╬/%.1lf╬r"_cp, exponent);
    else
      Write_OLI_Text(file, "|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r"_cp);
    Write_OLI_Text(file, " + |M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r = %.3lf"_cp, U0);
    if (level >= 2)
      Write_OLI_Text(file, "  mit  N╬\\pl,0,Rd╬r = %.2lf kN,  M╬\\pl,0,Rd╬r = %.2lf kNm"_cp,
                     Npl * 0.001, Mpl * 1e-6);
    Write_OLI_Text(file, "\n");
  }
  return U0;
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
  Write_OLI_Text(file,
                 "%sÜberlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r = q/p%s100 = %.3lf%%  mit  q = -g ="
                 " %.2lf mm, p = %s╬\\%d╬r/sin(" OLI_THETA "╬\\%d╬r) = %.2lf mm\n"_cp,
                 OLI_Indent_Prefix, OLI_Mult_Dot, lambda, q, brace->profile.type == PROFILE_CHS ? "d" : "h", i + 1,
                 i + 1, p);
  // A ratio on a bound of the formulas within the precision the data file
  // keeps is that bound; a ratio off it by more stays on its own side.
  static const double limits[] = {25.0, 50.0, 60.0, 80.0, 100.0};
  for (double limit : limits)
    if (Compare_To_Limit(lambda, limit) == LIMIT_ON) return limit;
  return lambda;
}

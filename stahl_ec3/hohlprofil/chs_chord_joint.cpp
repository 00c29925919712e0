// Tube-on-tube joints: chord face failure and punching shear of every
// brace with the moments of brace 1, the overlaps of the CIDECT formulas
// and a KT joint's chord face; the chord factors (k_p, k_g, or Q_f with the
// chord's stress ratio) and the chord checks of the CIDECT formulas are
// chs_chord_factors.cpp's.
#include "stahl_ec3/hohlprofil/chs_chord_joint.h"

#include "stahl_ec3/hohlprofil/chs_chord_check.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chs_validity.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/kt_sign_groups.h"
#include "stahl_ec3/profil_values.h"

static const char* const FACE_CHECK = "Nachweis Flanschversagen des Gurtstabs";
static const char* const PUNCHING_CHECK = "Nachweis Durchstanzen";

struct BraceRd {
  double N, Mip, Mop;
};


// EN 1993-1-8 Table 7.2.
static double EN_Axial(const ChsCheck* c, const JointPrint* p, int k, double beta) {
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  const char* dot = Dot();
  double N = 0.0;
  if (c->type == JOINT_TY) {
    const double a = Face_Factor(c, k, c->kp);
    N = TY_Face(a, beta, c->gM5);
    Note_Face_Beta_Use(c, beta, TY_Face_kN, a);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = (" OLI_GAMMA "╬/0.2╬r%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                     "╬\\%d╬r)%s(2.8+14.2%s" OLI_BETA "²) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, dot, n, dot, dot, N * 0.001);
  } else if (c->type == JOINT_X) {
    const double a = Face_Factor(c, k, c->kp);
    N = X_Face(a, beta, c->gM5);
    Note_Face_Beta_Use(c, beta, X_Face_kN, a);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = (k╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                     "╬\\%d╬r)%s5.2/(1-0.81%s" OLI_BETA ") / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, n, dot, dot, N * 0.001);
  } else {
    N = EN_Face(c, k, beta, c->kp);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = (k╬\\g╬r%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                     "╬\\%d╬r)%s(1.8+10.2%sd╬\\%d╬r/d╬\\0╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, dot, n, dot, dot,
                     Get_Printed_Brace_Number(&c->joint->geometry, c->compressed), N * 0.001);
  }
  return N;
}

// Chord plastification (CIDECT): Q_u·Q_f·f_y0·t0²/(sin θ γM5).
static double CIDECT_Axial(const ChsCheck* c, const JointPrint* p, int k, double beta) {
  const double s = Sin_Theta(c, k), Q = c->fy0 * c->t0 * c->t0;
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  const char* dot = Dot();
  const double Qu = CIDECT_Axial_Qu(c, beta);
  const ChordStressFace Qf = Chord_Factor_Qf(c, beta);
  const double N = Positive_Or_Zero(Qu * Qf.Qf * Q / (s * c->gM5));
  Note_Qf_Beta_Use(c, k, beta, &Qf);
  Note_Qu_Beta_Uses(c, k, beta);
  if (!p->normal) return N;
  Write_OLI_Text(p->file,
                 "%sTragfähigkeit: N╬\\%d,Rd╬r = Q╬\\u╬r%sQ╬\\f╬r%s(f╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                 "╬\\%d╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                 OLI_Indent_Prefix, n, dot, dot, dot, n, N * 0.001);
  if (!p->detailed) return N;
  const StressFunctionLine line = Format_Qf_Line(c, k, beta, &Qf);
  const FormulaNumber qu = Format_Qu_Number(Qu, &line, Axial_Unit(c, k), 2);
  if (c->type == JOINT_TY)
    Write_OLI_Text(p->file,
                   "%smit Q╬\\u╬r = 2.6%s(1+6.8%s" OLI_BETA "²)%s" OLI_GAMMA "╬/0.2╬r = %s"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, qu.text);
  else if (c->type == JOINT_X)
    Write_OLI_Text(p->file,
                   "%smit Q╬\\u╬r = 2.6%s((1+" OLI_BETA ")/(1-0.7%s" OLI_BETA "))%s" OLI_GAMMA
                   "╬/0.15╬r = %s"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, qu.text);
  else
    Write_OLI_Text(p->file,
                   "%smit Q╬\\u╬r = 1.65%s(1+8%s" OLI_BETA "╬/1.6╬r)%s" OLI_GAMMA
                   "╬/0.3╬r %s [1+(1/(1.2+(g/t╬\\0╬r)╬/0.8╬r))] = %s"_cp,
                   OLI_Indent_Prefix, dot, dot, dot, dot, qu.text);
  Print_Qf(c, p, &Qf, &line);
  return N;
}

// d_e = 12/(a/t_a)·(f_ya t_a)/(f_yk t_k)·d_k <= d_k of the overlapping
// brace k against the chord or the overlapped brace, with its line
// "mit <symbol> = <formula> = ...".
static double Overlap_Width(const JointPrint* p, const char* symbol, const char* formula, double a,
                            double ta, double fya, double dk, double tk, double fyk, int nk) {
  const double d = Positive_Or_Zero(12.0 / Ratio(a, ta) * Ratio(fya * ta, fyk * tk) * dk);
  const double capped = std::fmin(d, dk);
  if (!p->detailed) return capped;
  Write_OLI_Text(p->file, "%smit %s = %s = %.2lf mm", OLI_Indent_Prefix, symbol, formula, d);
  if (d > dk)
    Write_OLI_Text(p->file, " > d╬\\%d╬r  " CT_ARROW "  %s = %.1lf mm"_cp, nk, symbol, dk);
  Write_OLI_Text(p->file, "\n");
  return capped;
}

// The overlapping brace k (CIDECT): f_yk t_k π/4 (2 d_k + d_e + d_e,ov - 4
// t_k)/γM5, with 2 d_k·λov/50 below an overlap of 50 %.
static double CIDECT_Overlapping(const ChsCheck* c, const JointPrint* p, int k) {
  const JointGeometryRecord* g = &c->joint->geometry;
  const int j = c->overlapped;
  const ProfileRecord *bk = Brace(c, k), *bj = Brace(c, j);
  const double dk = bk->h, tk = bk->t_w, fyk = bk->material.fy;
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k), nj = Get_Printed_Brace_Number(&c->joint->geometry, j);
  const double lambda = Calc_Overlap_Ratio(g, p->detailed ? p->file : nullptr);
  const bool partial = lambda < 50.0;
  const double length = partial ? 2.0 * dk * lambda / 50.0 : 2.0 * dk;
  char symbol[32], formula[200];
  const char* dot = Dot();
  std::snprintf(symbol, sizeof symbol, "d╬\\e%d╬r"_cp, n);
  std::snprintf(formula, sizeof formula,
                "12/(d╬\\0╬r/t╬\\0╬r)%s(f╬\\y0╬r%st╬\\0╬r)/(f╬\\y%d╬r%st╬\\%d╬r)%sd╬\\%d╬r"_cp, dot,
                dot, n, dot, n, dot, n);
  const JointPrint silent = Silent_Joint_Print();
  // The widths print after the resistance; they are formed first.
  const double de = Overlap_Width(&silent, symbol, formula, c->d0, c->t0, c->fy0, dk, tk, fyk, n);
  const double deov = Overlap_Width(&silent, "", "", bj->h, bj->t_w, bj->material.fy, dk, tk, fyk, n);
  double N = 0.0;
  if (lambda >= 0.0)
    N = Positive_Or_Zero(fyk * tk * M_PI / 4.0 * (length + de + deov - 4.0 * tk) / c->gM5);
  if (!p->normal) return N;
  Write_OLI_Text(p->file,
                 "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y%d╬r%st╬\\%d╬r%s" JOINT_PI "/4%s(2%sd╬\\%d╬r"_cp,
                 OLI_Indent_Prefix, n, n, dot, n, dot, dot, dot, n);
  if (partial) Write_OLI_Text(p->file, "%s" OLI_LAMBDA_BAR "╬\\ov╬r/50"_cp, dot);
  Write_OLI_Text(p->file,
                 "+d╬\\e%d╬r+d╬\\e,ov╬r-4%st╬\\%d╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp, n, dot,
                 n, N * 0.001);
  Overlap_Width(p, symbol, formula, c->d0, c->t0, c->fy0, dk, tk, fyk, n);
  std::snprintf(formula, sizeof formula,
                "12/(d╬\\%d╬r/t╬\\%d╬r)%s(f╬\\y%d╬r%st╬\\%d╬r)/(f╬\\y%d╬r%st╬\\%d╬r)%sd╬\\%d╬r"_cp,
                nj, nj, dot, nj, dot, nj, n, dot, n, dot, n);
  Overlap_Width(p, "d╬\\e,ov╬r"_cp, formula, bj->h, bj->t_w, bj->material.fy, dk, tk, fyk, n);
  return N;
}

// The 0.9 of the overlapping brace i (CIDECT), whose d_e,ov takes the
// overlapped brace's strength, and the name of the strength that brings it.
static double Overlapping_Reduction(const ChsCheck* c, int i, char* strength, size_t size) {
  const int j = c->overlapped;
  Name_Overlap_Reduction(&c->joint->geometry, c->fy0, i, j, strength, size);
  return Get_Overlap_Reduction(c->fy0, Brace(c, i)->material.fy, Brace(c, j)->material.fy);
}

// The overlapped brace j (CIDECT): its efficiency is that of the
// overlapping brace i, N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi).  N_i,Rd
// carries the 0.9 of every member of the overlap, brace j's own included:
// nothing is reduced again (factor 1).
static double CIDECT_Overlapped(const ChsCheck* c, const JointPrint* p, int j, double* factor) {
  const int i = c->overlapping;
  const ProfileRecord *bi = Brace(c, i), *bj = Brace(c, j);
  const JointPrint silent = Silent_Joint_Print();
  char strength[24];
  const double Ni = CIDECT_Overlapping(c, &silent, i) * Overlapping_Reduction(c, i, strength, sizeof strength);
  *factor = 1.0;
  const double N = Carry_Overlap_Efficiency(p, Ni, bi, Get_Printed_Brace_Number(&c->joint->geometry, i), bj,
                                            Get_Printed_Brace_Number(&c->joint->geometry, j));
  return N;
}

// The moment resistances of chord face failure (Table 7.5, or CIDECT).
static void Face_Moments(const ChsCheck* c, const JointPrint* p, double beta, double factor,
                         BraceRd* r) {
  const double s = Sin_Theta(c, 0), Q = c->fy0 * c->t0 * c->t0, d1 = Brace(c, 0)->h;
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, 0);
  const char* dot = Dot();
  const ChordStressFace Qf = c->cidect ? Chord_Factor_Qf(c, beta) : ChordStressFace{};
  if (!c->cidect) Note_EN_Moment_Beta_Uses(c, beta);
  for (int m = 0; m < 2; ++m) {
    const bool ip = m == 0;
    if (!(ip ? c->with_Mip : c->with_Mop)) continue;
    double M, Qu = 0.0;
    if (!c->cidect) {
      M = EN_Face_Moment(c, beta, ip, c->kp);
    } else {
      Qu = CIDECT_Moment_Qu(c, beta, ip);
      M = Qu * Qf.Qf * Q * d1 / (s * c->gM5);
    }
    M = Positive_Or_Zero(M);
    if (p->normal && !c->cidect && ip)
      Write_OLI_Text(p->file,
                     "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r = (4.85%sf╬\\y0╬r%st╬\\0╬r²%sd╬\\%d╬r)/sin(" OLI_THETA
                     "╬\\%d╬r)%s(" OLI_GAMMA "╬/1/2╬r%s" OLI_BETA "%sk╬\\p╬r) / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, dot, n, n, dot, dot, dot, M * 1e-6);
    else if (p->normal && !c->cidect)
      Write_OLI_Text(p->file,
                     "%sBiegetragfähigkeit: M╬\\op,%d,Rd╬r = (f╬\\y0╬r%st╬\\0╬r²%sd╬\\%d╬r)/sin(" OLI_THETA
                     "╬\\%d╬r)%s2.7/(1-0.81%s" OLI_BETA ")%sk╬\\p╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, n, dot, dot, n, n, dot, dot, dot, M * 1e-6);
    else if (p->normal) {
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: M╬\\%s,%d,Rd╬r = Q╬\\u╬r%sQ╬\\f╬r%s(f╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                     "╬\\%d╬r)%sd╬\\%d╬r / " OLI_GAMMA "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, ip ? "ip" : "op", n, dot, dot, dot, n, dot, n, M * 1e-6);
      if (p->detailed) {
        const StressFunctionLine line = Format_Qf_Line(c, 0, beta, &Qf);
        const FormulaNumber qu = Format_Qu_Number(Qu, &line, Moment_Unit(c), 2);
        if (ip)
          Write_OLI_Text(p->file,
                         "%smit Q╬\\u╬r = 4.3%s" OLI_BETA "%s" OLI_GAMMA "╬/0.5╬r = %s"_cp,
                         OLI_Indent_Prefix, dot, dot, qu.text);
        else
          Write_OLI_Text(p->file,
                         "%smit Q╬\\u╬r = 1.3%s(1+" OLI_BETA ")/(1-0.7%s" OLI_BETA ")%s" OLI_GAMMA
                         "╬/0.15╬r = %s"_cp,
                         OLI_Indent_Prefix, dot, dot, dot, qu.text);
        Print_Qf(c, p, &Qf, &line);
      }
    }
    M = Reduce_Joint_Resistance(p, M, factor, ip ? 'i' : 'o', n);
    (ip ? r->Mip : r->Mop) = M;
  }
}

// The resistances of brace k against chord face failure, printed by p.
static BraceRd Chord_Face_Resistances(const ChsCheck* c, const JointPrint* p, int k) {
  const double beta = Brace_Beta(c, k);
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  double factor = Get_Joint_Reduction(c->fy0, Brace(c, k)->material.fy);
  const char* strength = "f╬\\y╬r"_cp;  // named where the overlapped brace brings it
  char named[24];
  BraceRd r = {0.0, 0.0, 0.0};
  if (c->cidect && c->overlap && k == c->overlapped) {
    r.N = CIDECT_Overlapped(c, p, k, &factor);
  } else if (c->cidect && c->overlap) {
    r.N = CIDECT_Overlapping(c, p, k);
    factor = Overlapping_Reduction(c, k, named, sizeof named);
    strength = named;
  } else if (c->cidect) {
    r.N = CIDECT_Axial(c, p, k, beta);
  } else {
    r.N = EN_Axial(c, p, k, beta);
  }
  r.N = Reduce_Joint_Resistance_By(p, r.N, factor, 'N', n, strength);
  if (k == 0) Face_Moments(c, p, beta, Get_Joint_Reduction(c->fy0, Brace(c, 0)->material.fy), &r);
  return r;
}

/* ---- punching shear ---- */

// Punching shear of brace k (every joint but an overlap, and only a brace
// narrower than the chord's inside).
static bool Has_Punching(const ChsCheck* c, int k) {
  return !c->overlap && Brace(c, k)->h < c->d0 - 2.0 * c->t0 + 0.001;
}

static BraceRd Punching_Resistances(const ChsCheck* c, const JointPrint* p, int k) {
  const double s = Sin_Theta(c, k), dk = Brace(c, k)->h, s2 = s * s;
  const double factor = Get_Joint_Reduction(c->fy0, Brace(c, k)->material.fy);
  const double unit = c->fy0 * c->t0 / (std::sqrt(3.0) * c->gM5);  // f_y0 t0/(√3 γM5)
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  const char* dot = Dot();
  BraceRd r = {0.0, 0.0, 0.0};
  r.N = Positive_Or_Zero(unit * M_PI * dk * (1.0 + s) / (2.0 * s2));
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r/3╬/1/2╬r%st╬\\0╬r%s" JOINT_PI "%sd╬\\%d╬r%s(1+sin(" OLI_THETA
                   "╬\\%d╬r))/(2%ssin²(" OLI_THETA "╬\\%d╬r)) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, dot, dot, dot, n, dot, n, dot, n, r.N * 0.001);
  r.N = Reduce_Joint_Resistance(p, r.N, factor, 'N', n);
  if (k != 0) return r;
  for (int m = 0; m < 2; ++m) {
    const bool ip = m == 0;
    if (!(ip ? c->with_Mip : c->with_Mop)) continue;
    double M = unit * dk * dk * (ip ? 1.0 + 3.0 * s : 3.0 + s) / (4.0 * s2);
    M = Positive_Or_Zero(M);
    if (p->normal) {
      Write_OLI_Text(p->file,
                     "%sBiegetragfähigkeit: M╬\\%s,%d,Rd╬r = (f╬\\y0╬r%st╬\\0╬r%sd╬\\%d╬r²)/3╬/1/2╬r%s"_cp,
                     OLI_Indent_Prefix, ip ? "ip" : "op", n, dot, dot, n, dot);
      if (ip)
        Write_OLI_Text(p->file, "(1+3%ssin(" OLI_THETA "╬\\%d╬r))"_cp, dot, n);
      else
        Write_OLI_Text(p->file, "(3+sin(" OLI_THETA "╬\\%d╬r))"_cp, n);
      Write_OLI_Text(p->file,
                     "/(4%ssin²(" OLI_THETA "╬\\%d╬r)) / " OLI_GAMMA "╬\\M5╬r = %.2lf kNm\n"_cp, dot,
                     n, M * 1e-6);
    }
    M = Reduce_Joint_Resistance(p, M, factor, ip ? 'i' : 'o', n);
    (ip ? r.Mip : r.Mop) = M;
  }
  return r;
}

/* ---- one brace ---- */

// The check of brace k against its axial resistance: chord face failure,
// but with the CIDECT formulas of an overlap the overlapping brace's own
// failure and the overlapped brace's, which takes its efficiency.
static const char* Axial_Check(const ChsCheck* c, int k) {
  if (!(c->cidect && c->overlap)) return FACE_CHECK;
  return k == c->overlapping ? OVERLAPPING_BRACE_CHECK : OVERLAPPED_BRACE_CHECK;
}

static void Check_Brace_Punching(ChsCheck* c, int k, BraceUtilisation* u, const BraceRd* punch0);

// Both modes of brace k: resistances, then the utilisations, in which N
// and the moments of brace 1 meet the smallest moment resistances of the
// modes checked (EN 1993-1-8 (7.3)).
static void Check_Brace(ChsCheck* c, int k) {
  const JointPrint* p = &c->p;
  double* v = c->row->value;
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  const bool punching = Has_Punching(c, k);
  // The resistances once without a word, for the smallest moment
  // resistances both modes take.  Without a print list they are the
  // modes' resistances; with one, each is formed again as its lines print.
  const JointPrint silent = Silent_Joint_Print();
  const BraceRd face0 = Chord_Face_Resistances(c, &silent, k);
  const BraceRd punch0 = punching ? Punching_Resistances(c, &silent, k) : BraceRd{0.0, 0.0, 0.0};

  if (p->file) Write_OLI_Text(p->file, "%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, n);
  if (k == 0 && c->moment_dropped)
    Print_Failed_Line(p->file, "Biegetragfähigkeit kann nicht ermittelt werden"_cp);
  // Braces of T, Y and X joints have a β each: printed where the joint's
  // mean of its braces is not the one the formulas take.
  // It prints with the digits its lines need, the chord factors and γ as
  // printed.
  if (p->detailed && c->type != JOINT_KN && (c->braces > 1 || c->joint->geometry.singleBraceBeta)) {
    FormulaNumber beta = {Brace_Beta(c, k), 3, {}};
    Format_Recomputing_Number(&beta, Brace_Beta_Recomputing(c, k, beta.value));
    Write_OLI_Text(p->file, "%sBeiwert " OLI_BETA " = d╬\\%d╬r/d╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, n, beta.text);
  }
  const char* check = Axial_Check(c, k);
  Print_Joint_Check_Heading(p, check);
  const BraceRd face = p->file ? Chord_Face_Resistances(c, p, k) : face0;
  v[RESULT_RD_CHORD_FACE + k] = face.N;
  BraceUtilisation u = {c->N[k], face.N, false, false, c->Mip, 0.0, c->Mop, 0.0, true};
  if (k == 0) {
    u.with_Mip = c->with_Mip, u.with_Mop = c->with_Mop;
    if (c->with_Mip) v[RESULT_MIP_RD_CHORD_FACE] = face.Mip;
    if (c->with_Mop) v[RESULT_MOP_RD_CHORD_FACE] = face.Mop;
    const double ip[2] = {face0.Mip, punch0.Mip}, op[2] = {face0.Mop, punch0.Mop};
    const int modes = punching ? 2 : 1;
    if (c->with_Mip) u.MipRd = Get_Smallest_Moment_Resistance(p, 'i', n, ip, modes);
    if (c->with_Mop) u.MopRd = Get_Smallest_Moment_Resistance(p, 'o', n, op, modes);
  }
  v[RESULT_U_CHORD_FACE + k] = Check_Brace_Utilisation(p, check, n, &u);
  if (punching) Check_Brace_Punching(c, k, &u, &punch0);
}

// Brace 3 of a KT joint: its chord face is the KT joint's, verified with
// braces 1 and 2 (Check_KT_Chord_Face); punching shear is its own.
static void Check_KT_Brace_3_Punching(ChsCheck* c) {
  const int k = 2;
  if (!Has_Punching(c, k)) return;
  const JointPrint silent = Silent_Joint_Print();
  const BraceRd punch0 = Punching_Resistances(c, &silent, k);
  const JointPrint* p = &c->p;
  if (p->file)
    Write_OLI_Text(p->file, "%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, Get_Printed_Brace_Number(&c->joint->geometry, k));
  BraceUtilisation u = {c->N[k], 0.0, false, false, 0.0, 0.0, 0.0, 0.0, true};
  Check_Brace_Punching(c, k, &u, &punch0);
}

// The punching shear of brace k with the terms u of its chord face check
// (N and the moments of brace 1), punch0 its resistances formed silently.
static void Check_Brace_Punching(ChsCheck* c, int k, BraceUtilisation* u, const BraceRd* punch0) {
  const JointPrint* p = &c->p;
  double* v = c->row->value;
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, k);
  if (p->normal) {
    char heading[160];
    std::snprintf(heading, sizeof heading,
                  "Nachweis Durchstanzen für d╬\\%d╬r = %.1lf mm  " CT_LESS_EQUAL
                  "  d╬\\0╬r-2%st╬\\0╬r = %.1lf mm"_cp,
                  n, Brace(c, k)->h, Dot(), c->d0 - 2.0 * c->t0);
    Print_Joint_Check_Heading(p, heading);
  }
  const BraceRd punch = p->file ? Punching_Resistances(c, p, k) : *punch0;
  v[RESULT_RD_PUNCHING + k] = punch.N;
  if (k == 0 && c->with_Mip) v[RESULT_MIP_RD_PUNCHING] = punch.Mip;
  if (k == 0 && c->with_Mop) v[RESULT_MOP_RD_PUNCHING] = punch.Mop;
  u->NRd = punch.N;
  v[RESULT_U_PUNCHING + k] = Check_Brace_Utilisation(p, PUNCHING_CHECK, n, u);
}

/* ---- the chord face of a KT joint ---- */

// The utilisation line "<label>U_a = U_b = <formula> = U ..." of one sign
// group of the KT check against N_r,Rd·sin θr, its value raised into the
// chord face fields of the group's braces.
static void Finish_KT_Group(ChsCheck* c, const char* label, const KTBraceTerm* terms, const KTFaceGroup* group,
                            const KTBraceTerm* r, double NRd) {
  const JointPrint* p = &c->p;
  const KTLoad t = Get_KT_Group_Load(terms, group, r, NRd);
  double U = RESULT_NOT_DETERMINABLE;
  if (Is_Joint_Resistance(t.R) && std::isfinite(t.load)) U = t.load / t.R;
  if (Is_Result_Not_Determinable(U)) {
    Print_Resistance_Not_Determinable(p->file, label);
  } else if (p->file) {
    char formula[KT_FORMULA_SIZE];
    Write_OLI_Text(p->file, "%s%s%s", OLI_Indent_Prefix, label,
                   Format_KT_Group_Utilisation(formula, sizeof formula, terms, group, r, NRd));
    Print_Utilisation_Verdict(p->file, U);
  }
  for (int m = 0; m < group->count; ++m) Raise_Joint_Utilisation(&c->row->value[RESULT_U_CHORD_FACE + group->k[m]], U);
}

// The chord face of a KT joint by the braces' sign groups (kt_sign_groups.h):
// the components of the braces that push added, those of the braces that
// pull added, each sum against N_c,Rd·sin θc, the K joint's chord face
// resistance at the mean width (d1+d2+d3)/(3 d0) of the pair's brace c
// that presses more (or pulls less), which does not depend on c.
static void Check_KT_Chord_Face(ChsCheck* c) {
  const JointPrint* p = &c->p;
  const char* dot = Dot();
  const JointGeometryRecord* g = &c->joint->geometry;
  const int kc = c->compressed;
  const int nc = Get_Printed_Brace_Number(g, kc);
  const int n3 = Get_Printed_Brace_Number(g, 2);
  const double beta = KT_Beta(c);
  if (p->file) Write_OLI_Text(p->file, "%s╬_KT-Knoten:\n"_cp, OLI_Indent_Prefix);
  char text[320];
  Print_Joint_Check_Heading(p, Format_KT_Face_Heading(text, sizeof text, nc));
  if (p->detailed) {
    // The ratio with the digits the EN line after it needs.
    FormulaNumber ratio = {beta, 3, {}};
    Format_Recomputing_Number(&ratio, c->cidect ? KT_Beta_Qu_Recomputing(c, kc, beta)
                                                : K_Beta_Recomputing(c, kc, beta, FORMULA_ANY_DECIMALS));
    Write_OLI_Text(p->file,
                   "%sBeiwert (d╬\\%d╬r+d╬\\%d╬r+d╬\\%d╬r)/(3%sd╬\\0╬r) = %s\n"_cp,
                   OLI_Indent_Prefix, Get_Printed_Brace_Number(g, 0), Get_Printed_Brace_Number(g, 1),
                   n3, dot, ratio.text);
  }
  double N;
  if (c->cidect) {
    N = CIDECT_Axial(c, p, kc, beta);
  } else {
    N = K_Face(c, Sin_Theta(c, kc), c->kg, c->kp, beta);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = (k╬\\g╬r%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/sin(" OLI_THETA
                     "╬\\%d╬r)%s(1.8+10.2%s(d╬\\1╬r+d╬\\2╬r+d╬\\3╬r)/(3%sd╬\\0╬r)) / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, nc, dot, dot, dot, nc, dot, dot, dot, N * 0.001);
  }
  N = Reduce_Joint_Resistance(p, N, Get_Chord_Reduction(g, c->fy0), 'N', nc);
  const char* label = Get_Utilisation_Label(p, "Nachweis Flanschversagen des Gurtstabs"_cp);
  KTBraceTerm terms[KT_BRACES];
  for (int k = 0; k < KT_BRACES; ++k) terms[k] = {Get_Printed_Brace_Number(g, k), c->N[k], Sin_Theta(c, k)};
  KTFaceGroup groups[2];
  const int count = Get_KT_Face_Groups(g, c->N, groups);
  for (int m = 0; m < count; ++m) Finish_KT_Group(c, label, terms, &groups[m], &terms[kc], N);
}

/* ---- the family ---- */

static bool Is_Family_Joint(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_CHS && g->braceKind == MEMBER_CHS &&
         (g->jointType == JOINT_TY || g->jointType == JOINT_X || g->jointType == JOINT_KN);
}

static void Start_Check(ChsCheck* c, JointRecord* joint, int load_case, OLIFile* file) {
  const JointGeometryRecord* g = &joint->geometry;
  *c = ChsCheck{};
  c->joint = joint;
  c->row = &joint->results[load_case];
  c->p = Start_Joint_Print(joint, file);
  c->type = g->jointType;
  c->cidect = joint->useCidect != 0;
  c->braces = g->braceCount < 2 ? g->braceCount : 2;
  c->overlap = c->type == JOINT_KN && Is_Overlap_Gap(g->gap) && c->braces == 2;
  c->overlapped = g->overlappedBrace ? 1 : 0;
  c->overlapping = 1 - c->overlapped;
  const ProfileRecord* chord = &g->chord;
  c->d0 = chord->h;
  c->t0 = chord->t_w;
  c->fy0 = chord->material.fy;
  c->gM5 = joint->factors.gM5;
  c->A0 = chord->A;
  const double* v = c->row->value;
  for (int k = 0; k < JOINT_BRACES; ++k) c->N[k] = v[RESULT_N_ED + k];
  // The braces of a K or N joint pull and push (the dispatcher verifies
  // braces of one sign as T joints): the compression brace is the one
  // that pushes, brace 1 of EN 1993-1-8 Table 7.2, also where an overlap
  // joint stands as entered with its tension brace first.  Of a KT joint
  // it is the brace of the pair that presses with brace 3.
  // Braces of one sign of a KT joint may carry equal forces: the narrower
  // takes the ratio, whichever order they were entered in.
  c->compressed = c->N[1] < c->N[0] || (c->N[1] == c->N[0] && Brace(c, 1)->h < Brace(c, 0)->h) ? 1 : 0;
  c->Mip = v[RESULT_MIP1_ED];
  c->Mop = v[RESULT_MOP1_ED];
  const bool moments = c->type == JOINT_TY || c->type == JOINT_X;
  c->with_Mip = moments && std::fabs(c->Mip) >= 0.001;
  c->with_Mop = moments && std::fabs(c->Mop) >= 0.001;
  c->moment_dropped = !moments && (std::fabs(c->Mip) > 0.001 || std::fabs(c->Mop) > 0.001);
}

int Check_CHS_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || !Is_Family_Joint(&joint->geometry)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return 0;
  if (Check_CHS_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  ChsCheck c;
  Start_Check(&c, joint, load_case, file);
  if (c.p.detailed) {
    Write_OLI_Text(file, "%s╬HTragfähigkeit ("_cp, OLI_Indent_Prefix);
    if (!c.cidect) Write_OLI_Text(file, "Tabelle 7.2%s, ", c.with_Mip || c.with_Mop ? "+7.5" : "");
    Write_OLI_Text(file, "%s-Knoten)\n", Get_Joint_Type_Print_Name(c.type));
  }
  Set_Chord_Factors(&c);
  // The overlapped brace takes its resistance from the overlapping one
  // with the CIDECT formulas, and is verified after it.
  int order[2] = {0, 1};
  if (c.cidect && c.overlap) order[0] = c.overlapping, order[1] = c.overlapped;
  for (int m = 0; m < c.braces; ++m) Check_Brace(&c, order[m]);
  // The overlap formulas of CIDECT take no chord face of the pair.
  if (Is_KT_Joint_As_K(&joint->geometry) && !(c.cidect && c.overlap)) {
    Check_KT_Brace_3_Punching(&c);
    Check_KT_Chord_Face(&c);
  }
  return c.moment_dropped ? 0 : 1;
}

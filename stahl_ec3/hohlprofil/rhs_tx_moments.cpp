// The moment resistances of brace 1 of a T, Y or X joint on a
// rectangular chord (EN 1993-1-8 Table 7.14 and the CIDECT formulas): of
// the chord face, the side walls and the brace, with b_eff in the digits
// they need, and of the chord's distortion.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_tx_modes.h"

// The plastic moduli of brace b, which is brace 1 (the only brace with
// moments), for bending in the plane and across it: the brace bends in
// the plane over its depth h1 and across it over its width b1, each
// moment about its own axis.
static void Brace_Plastic_Moduli(const RhsCheck* c, const RhsBrace* b, double* Wpl, double* Wpl_op) {
  assert(b->k == 0 && c->with_moments);
  (void)b;
  const JointGeometryRecord* g = c->geometry;
  const ProfileRecord* p = &g->braces[0].profile;
  const bool turned = Get_Member_Height(p, g->plateOrientation, g->braces[0].turned) != p->h;
  *Wpl = turned ? c->Wpl1_z : c->Wpl1_y;
  *Wpl_op = turned ? c->Wpl1_y : c->Wpl1_z;
}

// M_op,1,Rd = f_y1·(W_pl,op - 0.5·(1 - b_eff/b1)²·b1²·t1)/γM5 (Nmm) of
// b_eff: the one formula of the moment and of its line.
struct BraceMopLine {
  double fy, Wpl_op, b1, t1, gM5;
};

static double Brace_Mop(const BraceMopLine* l, double beff) {
  const double r = l->b1 > 0.0 ? 1.0 - beff / l->b1 : NAN;
  return l->fy * (l->Wpl_op - 0.5 * r * r * l->b1 * l->b1 * l->t1) / l->gM5;
}

// The same in kNm of b_eff as printed.
static double Brace_Mop_kNm(const double* x, const void* data) {
  return Brace_Mop(static_cast<const BraceMopLine*>(data), x[0]) * 1e-6;
}

// b_eff of brace b, printed with the digits that N_1,Rd and, where they
// are printed, M_ip,1,Rd and M_op,1,Rd need to recompute from it.
double Tx_Brace_Width(RhsCheck* c, const RhsBrace* b, const TxModes* m, const BraceFailureTerms* N) {
  double Wpl = 0.0, Wpl_op = 0.0;
  if (m->moments) Brace_Plastic_Moduli(c, b, &Wpl, &Wpl_op);
  const double per_moment = b->fy / c->gM5 * 1e-6;  // kNm per mm³
  const LinearFormula Mip = {per_moment * (Wpl - b->b * (b->h - b->t) * b->t), per_moment * (b->h - b->t) * b->t};
  const BraceMopLine Mop = {b->fy, Wpl_op, b->b, b->t, c->gM5};
  FormulaUse uses[3] = {Form_Brace_Failure_Use(N)};
  int count = 1;
  if (m->moments && c->want_ip) uses[count++] = {Linear_Formula_Value, &Mip, 2};
  if (m->moments && c->want_op) uses[count++] = {Brace_Mop_kNm, &Mop, 2};
  return Get_RHS_beff(c, b->k, uses, count);
}

static double Moment_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double M) {
  if (!std::isfinite(M) || M < 0.0) return NAN;
  return Apply_RHS_Brace_Factors(c, b, symbol, M, true);
}

static void Print_Moment(const RhsCheck* c, const char* symbol, const char* formula, double M) {
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f, "%sBiegetragfähigkeit: %s = %s / " OLI_GAMMA "╬\\M5╬r = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, symbol, formula, M * 1e-6);
}

// The CIDECT line "mit Q_u = <formula> = Q_u" of a moment M = Q_u·unit
// (unit in Nmm), Q_u with the digits that make M recompute from it.
static void Print_Moment_Qu(const RhsCheck* c, const char* formula, double Qu, double unit) {
  OLIFile* f = Detail(c);
  if (!f || !c->cidect) return;
  const LinearFormula kNm = {0.0, unit * 1e-6};
  const FormulaUse use = {Linear_Formula_Value, &kNm, 2};
  FormulaNumber number = {Qu, 3, {}};
  Format_Used_Number(&number, &use, 1);
  Write_OLI_Text(f, "%smit Q╬\\u╬r = %s = %s\n"_cp, OLI_Indent_Prefix, formula, number.text);
}

void Tx_Face_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
  const double beta = m->beta, eta = m->eta, h1 = b->h, b1 = b->b;
  const double q = c->fy0f * c->t0f * c->t0f / c->gM5;
  // The moments take k_n, or with the CIDECT formulas Q_f as the axial
  // resistance's line printed it.
  double k = m->kn, shown = m->kn;
  if (c->cidect) {
    const RhsStressFunction Qf = Calc_RHS_Qf(c, false, beta);
    k = Qf.Qf;
    shown = Detail(c) ? Printed_Qf(m, &Qf) : k;
  }
  if (c->want_ip) {
    const double Qu = Face_Qu_Ip(beta, eta), Mip = Qu * k * q * h1;
    if (c->cidect) {
      Note_Qf_Use(m, k, Qu * q * h1 * 1e-6);
      Keep_Ratio_Line(m, beta, Face_Qu_Ip_Of, nullptr, true, nullptr, 0, 0.0, nullptr, Qu, q * h1 * 1e-6);
    } else {
      const double line = q * h1;
      Keep_Ratio_Line(m, beta, Face_Ip_kNm, nullptr, true, &line, 1, k, &m->kn_recomputing, 0.0, 0.0);
    }
    Print_Moment(c, "M╬\\ip,1,Rd╬r"_cp,
                 c->cidect ? "Q╬\\u╬r" RHS_DOT "Q╬\\f╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT
                             "h╬\\1╬r"_cp
                           : "k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT "h╬\\1╬r" RHS_DOT
                             "(1/(2" RHS_DOT OLI_ETA ")+2/(1-" OLI_BETA ")╬/1/2╬r+" OLI_ETA "/(1-" OLI_BETA
                             "))"_cp,
                 Mip);
    Print_Moment_Qu(c,
                    "1/(2" RHS_DOT OLI_ETA ")+2/(1-" OLI_BETA ")╬/1/2╬r+" OLI_ETA "/(1-" OLI_BETA ")"_cp, Qu,
                    shown * q * h1);
    m->MipFace = Moment_Factors(c, b, "M╬\\ip,1,Rd╬r"_cp, Mip);
  }
  if (c->want_op) {
    const double Qu = Face_Qu_Op(beta, eta), Mop = Qu * k * q * b1;
    if (c->cidect) {
      Note_Qf_Use(m, k, Qu * q * b1 * 1e-6);
      Keep_Ratio_Line(m, beta, Face_Qu_Op_Of, nullptr, true, nullptr, 0, 0.0, nullptr, Qu, q * b1 * 1e-6);
    } else {
      // EN's line takes β alone, h1, b0 and b1.
      const double line[4] = {q, h1, c->b0f, b1};
      Keep_Ratio_Line(m, beta, Face_Op_EN_kNm, nullptr, false, line, 4, k, &m->kn_recomputing, 0.0, 0.0);
    }
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f, "%sTragfähigkeit rechtwinklig zur Ebene des Fachwerks:\n"_cp,
                     OLI_Indent_Prefix);
    Print_Moment(c, "M╬\\op,1,Rd╬r"_cp,
                 c->cidect ? "Q╬\\u╬r" RHS_DOT "Q╬\\f╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT
                             "b╬\\1╬r"_cp
                           : "k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT "(h╬\\1╬r" RHS_DOT
                             "(1+" OLI_BETA ")/(2" RHS_DOT "(1-" OLI_BETA "))+(2" RHS_DOT
                             "b╬\\0╬r" RHS_DOT "b╬\\1╬r" RHS_DOT "(1+" OLI_BETA ")/(1-" OLI_BETA
                             "))╬/1/2╬r)"_cp,
                 Mop);
    Print_Moment_Qu(c,
                    OLI_ETA RHS_DOT "(1+" OLI_BETA ")/(2" RHS_DOT OLI_BETA RHS_DOT "(1-" OLI_BETA "))+(2" RHS_DOT
                    "(1+" OLI_BETA ")/(" OLI_BETA RHS_DOT "(1-" OLI_BETA ")))╬/1/2╬r"_cp,
                    Qu, shown * q * b1);
    m->MopFace = Moment_Factors(c, b, "M╬\\op,1,Rd╬r"_cp, Mop);
  }
}

// A side wall's moment resistance M = Q_f·M_w with the line of its formula
// (formula: that of M_w), its value after the brace's factors.  The CIDECT
// formulas reduce the side walls' moments by the chord stress function Q_f
// as they reduce their axial resistance; EN 1993-1-8 takes M_w (Q_f = 1).
static double Wall_Moment(const RhsCheck* c, const RhsBrace* b, TxModes* m, const char* symbol,
                          const char* formula, double Qf, double Mw) {
  if (c->cidect) Note_Qf_Use(m, Qf, Mw * 1e-6);
  const double M = Qf * Mw;
  if (Normal(c)) {
    char text[128];
    std::snprintf(text, sizeof text, "%s%s", c->cidect ? "Q╬\\f╬r" RHS_DOT ""_cp : "", formula);
    Print_Moment(c, symbol, text, M);
  }
  return Moment_Factors(c, b, symbol, M);
}

void Tx_Wall_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
  const bool x_joint = c->type == JOINT_X;
  const double fyk = x_joint ? 0.8 * c->fy0w : c->fy0w, t = c->t0w, h1 = b->h;
  if (x_joint)
    if (OLIFile* f = Extended(c))
      Write_OLI_Text(f, "%smit f╬\\yk╬r = 0.8" RHS_DOT "f╬\\y0╬r = %.1lf N/mm²\n"_cp,
                     OLI_Indent_Prefix, fyk);
  const double Qf = c->cidect ? Calc_RHS_Qf(c, false, m->beta).Qf : 1.0;
  if (c->want_ip)
    m->MipWall = Wall_Moment(c, b, m, "M╬\\ip,1,Rd╬r"_cp,
                             "0.5" RHS_DOT "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(h╬\\1╬r+5" RHS_DOT "t╬\\0╬r)²"_cp, Qf,
                             0.5 * fyk * t * (h1 + 5.0 * t) * (h1 + 5.0 * t) / c->gM5);
  if (c->want_op)
    m->MopWall = Wall_Moment(c, b, m, "M╬\\op,1,Rd╬r"_cp,
                             "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(b╬\\0╬r-t╬\\0╬r)" RHS_DOT "(h╬\\1╬r+5" RHS_DOT
                             "t╬\\0╬r)"_cp,
                             Qf, fyk * t * (c->b0 - t) * (h1 + 5.0 * t) / c->gM5);
}

void Tx_Brace_Moments(const RhsCheck* c, const RhsBrace* b, double beff, TxModes* m) {
  double Wpl = 0.0, Wpl_op = 0.0;
  Brace_Plastic_Moduli(c, b, &Wpl, &Wpl_op);
  const double b1 = b->b, h1 = b->h, t1 = b->t, r = b1 > 0.0 ? 1.0 - beff / b1 : NAN;
  if (c->want_ip) {
    const double Mip = b->fy * (Wpl - r * b1 * (h1 - t1) * t1) / c->gM5;
    Print_Moment(c, "M╬\\ip,1,Rd╬r"_cp,
                 "f╬\\y1╬r" RHS_DOT "(W╬\\pl,1╬r-(1-b╬\\eff╬r/b╬\\1╬r)" RHS_DOT "b╬\\1╬r" RHS_DOT
                 "(h╬\\1╬r-t╬\\1╬r)" RHS_DOT "t╬\\1╬r)"_cp,
                 Mip);
    m->MipBrace = Moment_Factors(c, b, "M╬\\ip,1,Rd╬r"_cp, Mip);
  }
  if (c->want_op) {
    const BraceMopLine line = {b->fy, Wpl_op, b1, t1, c->gM5};
    const double Mop = Brace_Mop(&line, beff);
    Print_Moment(c, "M╬\\op,1,Rd╬r"_cp,
                 "f╬\\y1╬r" RHS_DOT "(W╬\\pl,1╬r-0.5" RHS_DOT "(1-b╬\\eff╬r/b╬\\1╬r)²" RHS_DOT
                 "b╬\\1╬r²" RHS_DOT "t╬\\1╬r)"_cp,
                 Mop);
    m->MopBrace = Moment_Factors(c, b, "M╬\\op,1,Rd╬r"_cp, Mop);
  }
}

// EN 1993-1-8 Table 7.14: a T joint whose chord is free to distort out of
// the plane resists M_op,1 by the distortion of the whole chord section.
void Tx_Distortion(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
  const double b0 = c->b0, h0 = c->h0, t0 = c->t0;
  const double M = 2.0 * c->fy0 * t0 * (b->h * t0 + std::sqrt(b0 * h0 * t0 * (b0 + h0))) / c->gM5;
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f, "%s%s\n", OLI_Indent_Prefix,
                   Mark_Text_Purple("Nachweis Gurtprofilverformung (Querschnittsverzerrung)"_cp));
  Print_Moment(c, "M╬\\op,1,Rd╬r"_cp,
               "2" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(h╬\\1╬r" RHS_DOT "t╬\\0╬r+(b╬\\0╬r" RHS_DOT
               "h╬\\0╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(b╬\\0╬r+h╬\\0╬r))╬/1/2╬r)"_cp,
               M);
  m->MopDistortion = Moment_Factors(c, b, "M╬\\op,1,Rd╬r"_cp, M);
}


// The numbers of one brace's lines on a rectangular chord: the digits of
// its chord factors (Q_f of the CIDECT formulas, k_n of EN 1993-1-8) and
// of its β and η, each from the lines that take them, and the chord face
// formulas of β and η those lines print.
#include <cassert>
#include <cmath>

#include "stahl_ec3/hohlprofil/rhs_tx_modes.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// A line that takes Q_f as printed, its result Q_f·rest (rest in kN or
// kNm, printed with two decimals), noted in the run that collects them.
void Note_Qf_Use(TxModes* m, double Qf, double rest) {
  if (m->qf_collect) m->qf_recomputing = Product_Recomputing_Decimals(Qf, rest, 2, m->qf_recomputing);
}

// Q_f as the brace's lines print it.
double Printed_Qf(const TxModes* m, const RhsStressFunction* Qf) {
  return Get_Printed_Stress_Function(Qf->n, Qf->C1, m->qf_recomputing);
}

// The CIDECT chord factor of the row: C1 = 0.6 - 0.5 β under chord
// compression, else 0.1, noted as a use of the resistance Q_u·Q_f·unit
// (kN).
RhsStressFunction Tx_Qf(const RhsCheck* c, TxModes* m, double Qu, double unit) {
  const RhsStressFunction Qf = Calc_RHS_Qf(c, false, m->beta);
  Note_Qf_Use(m, Qf.Qf, Qu * unit);
  return Qf;
}

// A line that takes k_n as printed, its result kn·rest (rest in kN or
// kNm, printed with two decimals), noted into the decimal counts of its
// factor in the run that collects them.
void Note_kn_Use(const TxModes* m, unsigned* recomputing, double kn, double rest) {
  if (m->kn_collect) *recomputing = Product_Recomputing_Decimals(kn, rest, 2, *recomputing);
}

/* ---- β and η of the face's lines ---- */

// EN 1993-1-8 Table 7.11: chord face failure (N) at β and η of a brace at
// sin θ = s with k_n·f_y0·t0²/γM5 = knq, and the CIDECT Q_u of the same
// resistance Q_u·Q_f·f_y0·t0²/(sin θ·γM5): the one formula of the values
// and of the lines that take β and η as printed.
double Face_N(double beta, double eta, double knq, double s) {
  return knq / ((1.0 - beta) * s) * (2.0 * eta / s + 4.0 * std::sqrt(1.0 - beta));
}
double Face_Qu(double beta, double eta, double s) {
  return 2.0 * eta / ((1.0 - beta) * s) + 4.0 / std::sqrt(1.0 - beta);
}

// The chord face's moment resistances of EN 1993-1-8 Table 7.14 and of the
// CIDECT formulas, M = Q_u·k·f_y0·t0²·d/γM5 with k = k_n or Q_f: in the
// plane over d = h1 with Q_u = 1/(2η) + 2/(1-β)^1/2 + η/(1-β), across it
// over d = b1 with Q_u = η(1+β)/(2β(1-β)) + (2(1+β)/(β(1-β)))^1/2, which is
// EN's h1(1+β)/(2(1-β)) + (2 b0 b1 (1+β)/(1-β))^1/2 over b1, the line of
// β alone (Face_Op_EN).
double Face_Qu_Ip(double beta, double eta) {
  return 1.0 / (2.0 * eta) + 2.0 / std::sqrt(1.0 - beta) + eta / (1.0 - beta);
}
double Face_Qu_Op(double beta, double eta) {
  return eta * (1.0 + beta) / (2.0 * beta * (1.0 - beta)) + std::sqrt(2.0 * (1.0 + beta) / (beta * (1.0 - beta)));
}
double Face_Op_EN(double beta, double h1, double b0, double b1) {
  return h1 * (1.0 + beta) / (2.0 * (1.0 - beta)) + std::sqrt(2.0 * b0 * b1 * (1.0 + beta) / (1.0 - beta));
}

// The lines of those formulas of β (x[0]) and η (x[1]) as printed, or of
// η alone at β = 0.85; p the line's other numbers.
double Face_N_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Face_N(x[0], x[1], a[0], a[1]) * 0.001;
}
double Face_N85_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Face_N(0.85, x[0], a[0], a[1]) * 0.001;
}
double Face_Qu_Of(const double* x, const void* p) { return Face_Qu(x[0], x[1], *static_cast<const double*>(p)); }
double Face_Qu85_Of(const double* x, const void* p) { return Face_Qu(0.85, x[0], *static_cast<const double*>(p)); }
double Face_Qu_Ip_Of(const double* x, const void*) { return Face_Qu_Ip(x[0], x[1]); }
double Face_Qu_Op_Of(const double* x, const void*) { return Face_Qu_Op(x[0], x[1]); }
double Face_Ip_kNm(const double* x, const void* p) { return *static_cast<const double*>(p) * Face_Qu_Ip(x[0], x[1]) * 1e-6; }
double Face_Op_EN_kNm(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return a[0] * Face_Op_EN(x[0], a[1], a[2], a[3]) * 1e-6;
}

// Keeps a line of the brace at β_c that takes β and η, or η alone at β_c
// = 0.85 (formula85), or β alone (without formula85 of a line without η):
// its k_n, 0 of a CIDECT Q_u line.
void Keep_Ratio_Line(TxModes* m, double beta_c, FormulaOfPrinted formula, FormulaOfPrinted formula85, bool eta,
                     const double* param, int count, double kn, unsigned* kn_uses, double Qu, double unit) {
  if (!m->line_collect || m->line_count >= int(sizeof m->lines / sizeof m->lines[0])) return;
  const bool at_85 = beta_c != m->beta;  // the interpolation's end
  if (at_85 && !formula85) return;
  TxModes::RatioLine* l = &m->lines[m->line_count++];
  assert(count >= 0 && count <= int(sizeof l->param / sizeof l->param[0]));
  *l = {at_85 ? formula85 : formula, at_85 ? RATIO_LINE_ETA : RATIO_LINE_BETA | (eta ? RATIO_LINE_ETA : 0), {}, kn,
        kn_uses, Qu, unit};
  for (int i = 0; i < count; ++i) l->param[i] = param[i];
}

// The decimals of a kept line's result: two of a resistance, those of
// Q_u beside Q_f as printed.
static int Line_Decimals(const RhsCheck* c, const TxModes* m, const TxModes::RatioLine* l) {
  if (l->kn != 0.0) return 2;
  const RhsStressFunction f = Calc_RHS_Qf(c, false, m->beta);
  const double Qf = Printed_Qf(m, &f);
  return Get_Qu_Decimals(l->Qu, Qf * l->unit, 2);
}

// The kept lines noted in uses where they take its β and η: CIDECT's Q_u
// lines only where the proof prints them (in detail).
void Note_Ratio_Lines(const RhsCheck* c, const TxModes* m, BetaUses* uses) {
  const bool detail = Is_Detail_Mode(c->joint);
  for (int i = 0; i < m->line_count; ++i) {
    const TxModes::RatioLine* l = &m->lines[i];
    if (((l->ratios & RATIO_LINE_BETA) && m->beta != uses->beta) || ((l->ratios & RATIO_LINE_ETA) && m->eta != uses->eta))
      continue;
    if (l->kn == 0.0 && !detail) continue;
    double param[4] = {l->param[0], l->param[1], l->param[2], l->param[3]};
    if (l->kn != 0.0) param[0] *= l->kn;
    const int decimals = Line_Decimals(c, m, l);
    if (l->ratios == RATIO_LINE_BETA)
      Note_Beta_Use(uses, l->formula, param, 4, decimals);
    else if (l->ratios == RATIO_LINE_ETA)
      Note_Eta_Use(uses, l->formula, param, 4, decimals);
    else
      Note_Ratios_Use(uses, l->formula, param, 4, decimals);
  }
}

// The decimal counts of each kept EN line's k_n with which the line
// recomputes from β and η as printed (shown_beta, shown_eta).
void Note_kn_Lines(const TxModes* m, double shown_beta, double shown_eta) {
  for (int i = 0; i < m->line_count; ++i) {
    const TxModes::RatioLine* l = &m->lines[i];
    if (l->kn == 0.0) continue;
    const double x[2] = {l->ratios == RATIO_LINE_ETA ? shown_eta : shown_beta, shown_eta};
    *l->kn_uses = Product_Recomputing_Decimals(l->kn, l->formula(x, l->param), 2, *l->kn_uses);
  }
}


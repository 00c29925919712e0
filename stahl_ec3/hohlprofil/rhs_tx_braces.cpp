// One brace of a T, Y or X joint on a rectangular chord: chord face
// failure, the chord side walls (buckling under compression, yielding in
// tension, the chord's shear in X joints) with the interpolation between
// β 0.85 and 1, brace failure, punching shear, and for brace 1 the moment
// resistances of the same modes and of chord distortion.
//
// Every mode's utilisation takes the brace's axial force against its own
// resistance and each moment against the smallest moment resistance of
// the modes checked, so the resistances are formed once without a word
// and once more with the print.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "material/ctools.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/limit_compare.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"

// Resistances of one brace, N in N and moments in Nmm after every factor;
// NaN for a mode that could not be formed.
struct TxModes {
  double beta, eta;            // of the face that carries the brace
  double kn;                   // the chord factor k_n at this β
  bool face, wall, brace, punch, interpolated;
  bool moments;                // brace 1 at 90° with a moment to check
  double Nface, N85, N100, Nwall, Nbrace, Npunch;
  double MipFace, MopFace, MipWall, MopWall, MipBrace, MopBrace, MopDistortion;
  double MipMin, MopMin;       // the smallest of the modes checked
  // CIDECT: the decimal counts with which every line that takes Q_f
  // recomputes from it as printed, collected (qf_collect) by the silent
  // run that forms the resistances first.
  unsigned qf_recomputing;
  bool qf_collect;
  // EN 1993-1-8: so for k_n of the brace's β, of β = 0.85 and of β = 1
  // (those of the interpolation), collected (kn_collect) by a silent run.
  unsigned kn_recomputing, kn85_recomputing, kn100_recomputing;
  bool kn_collect;
  // The lines of the brace that take its β and η (or η alone, at the
  // interpolation's β = 0.85, or β alone), kept by the silent run
  // (line_collect) for the digits of β and η, and those of k_n with β and
  // η as printed: once the run is over, β and η are known as printed and
  // so are the digits of Q_f beside a CIDECT Q_u.
  struct RatioLine {
    FormulaOfPrinted formula;  // of the ratios it takes as printed: β, η in that order
    int ratios;                // RATIO_LINE_BETA, RATIO_LINE_ETA or both
    double param[4];           // its other numbers, a chord factor of 1
    double kn;                 // its k_n (EN 1993-1-8), which multiplies param[0]; 0: a CIDECT Q_u
    unsigned* kn_uses;         // and the decimal counts of that k_n
    double Qu, unit;           // a Q_u's value and the kN or kNm of Q_u·Q_f
  } lines[6];
  int line_count;
  bool line_collect;
};

enum { RATIO_LINE_BETA = 1, RATIO_LINE_ETA = 2 };

static OLIFile* Normal(const RhsCheck* c) { return c->normal ? c->file : nullptr; }
static OLIFile* Detail(const RhsCheck* c) { return c->detailed ? c->file : nullptr; }
static OLIFile* Extended(const RhsCheck* c) { return c->extended ? c->file : nullptr; }

static double Or_NaN(double x) { return std::isfinite(x) && x >= 0.0 ? x : NAN; }

// A line that takes Q_f as printed, its result Q_f·rest (rest in kN or
// kNm, printed with two decimals), noted in the run that collects them.
static void Note_Qf_Use(TxModes* m, double Qf, double rest) {
  if (m->qf_collect) m->qf_recomputing = Product_Recomputing_Decimals(Qf, rest, 2, m->qf_recomputing);
}

// Q_f as the brace's lines print it.
static double Printed_Qf(const TxModes* m, double Qf) {
  FormulaNumber number = {Qf, 3, {}};
  number.decimals = Get_Recomputing_Decimals(&number, m->qf_recomputing);
  return Get_Printed_Value(&number);
}

// The CIDECT chord factor of the row: C1 = 0.6 - 0.5 β under chord
// compression, else 0.1, noted as a use of the resistance Q_u·Q_f·unit
// (kN).
static RhsStressFunction Tx_Qf(const RhsCheck* c, TxModes* m, double Qu, double unit) {
  const RhsStressFunction Qf = Calc_RHS_Qf(c, false, m->beta);
  Note_Qf_Use(m, Qf.Qf, Qu * unit);
  return Qf;
}

// A line that takes k_n as printed, its result kn·rest (rest in kN or
// kNm, printed with two decimals), noted into the decimal counts of its
// factor in the run that collects them.
static void Note_kn_Use(const TxModes* m, unsigned* recomputing, double kn, double rest) {
  if (m->kn_collect) *recomputing = Product_Recomputing_Decimals(kn, rest, 2, *recomputing);
}

/* ---- β and η of the face's lines ---- */

// EN 1993-1-8 Table 7.11: chord face failure (N) at β and η of a brace at
// sin θ = s with k_n·f_y0·t0²/γM5 = knq, and the CIDECT Q_u of the same
// resistance Q_u·Q_f·f_y0·t0²/(sin θ·γM5): the one formula of the values
// and of the lines that take β and η as printed.
static double Face_N(double beta, double eta, double knq, double s) {
  return knq / ((1.0 - beta) * s) * (2.0 * eta / s + 4.0 * std::sqrt(1.0 - beta));
}
static double Face_Qu(double beta, double eta, double s) {
  return 2.0 * eta / ((1.0 - beta) * s) + 4.0 / std::sqrt(1.0 - beta);
}

// The chord face's moment resistances of EN 1993-1-8 Table 7.14 and of the
// CIDECT formulas, M = Q_u·k·f_y0·t0²·d/γM5 with k = k_n or Q_f: in the
// plane over d = h1 with Q_u = 1/(2η) + 2/(1-β)^1/2 + η/(1-β), across it
// over d = b1 with Q_u = η(1+β)/(2β(1-β)) + (2(1+β)/(β(1-β)))^1/2, which is
// EN's h1(1+β)/(2(1-β)) + (2 b0 b1 (1+β)/(1-β))^1/2 over b1, the line of
// β alone (Face_Op_EN).
static double Face_Qu_Ip(double beta, double eta) {
  return 1.0 / (2.0 * eta) + 2.0 / std::sqrt(1.0 - beta) + eta / (1.0 - beta);
}
static double Face_Qu_Op(double beta, double eta) {
  return eta * (1.0 + beta) / (2.0 * beta * (1.0 - beta)) + std::sqrt(2.0 * (1.0 + beta) / (beta * (1.0 - beta)));
}
static double Face_Op_EN(double beta, double h1, double b0, double b1) {
  return h1 * (1.0 + beta) / (2.0 * (1.0 - beta)) + std::sqrt(2.0 * b0 * b1 * (1.0 + beta) / (1.0 - beta));
}

// The lines of those formulas of β (x[0]) and η (x[1]) as printed, or of
// η alone at β = 0.85; p the line's other numbers.
static double Face_N_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Face_N(x[0], x[1], a[0], a[1]) * 0.001;
}
static double Face_N85_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Face_N(0.85, x[0], a[0], a[1]) * 0.001;
}
static double Face_Qu_Of(const double* x, const void* p) { return Face_Qu(x[0], x[1], *static_cast<const double*>(p)); }
static double Face_Qu85_Of(const double* x, const void* p) { return Face_Qu(0.85, x[0], *static_cast<const double*>(p)); }
static double Face_Qu_Ip_Of(const double* x, const void*) { return Face_Qu_Ip(x[0], x[1]); }
static double Face_Qu_Op_Of(const double* x, const void*) { return Face_Qu_Op(x[0], x[1]); }
static double Face_Ip_kNm(const double* x, const void* p) { return *static_cast<const double*>(p) * Face_Qu_Ip(x[0], x[1]) * 1e-6; }
static double Face_Op_EN_kNm(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return a[0] * Face_Op_EN(x[0], a[1], a[2], a[3]) * 1e-6;
}

// Keeps a line of the brace at β_c that takes β and η, or η alone at β_c
// = 0.85 (formula85), or β alone (without formula85 of a line without η):
// its k_n, 0 of a CIDECT Q_u line.
static void Keep_Ratio_Line(TxModes* m, double beta_c, FormulaOfPrinted formula, FormulaOfPrinted formula85, bool eta,
                            const double* param, int count, double kn, unsigned* kn_uses, double Qu, double unit) {
  if (!m->line_collect || m->line_count >= 6) return;
  const bool at_85 = beta_c != m->beta;  // the interpolation's end
  if (at_85 && !formula85) return;
  TxModes::RatioLine* l = &m->lines[m->line_count++];
  *l = {at_85 ? formula85 : formula, at_85 ? RATIO_LINE_ETA : RATIO_LINE_BETA | (eta ? RATIO_LINE_ETA : 0), {}, kn,
        kn_uses, Qu, unit};
  for (int i = 0; i < count; ++i) l->param[i] = param[i];
}

// Q_f as the brace's lines print it.
static double Printed_Qf(const TxModes* m, double Qf);

// The decimals of a kept line's result: two of a resistance, those of
// Q_u beside Q_f as printed.
static int Line_Decimals(const RhsCheck* c, const TxModes* m, const TxModes::RatioLine* l) {
  if (l->kn != 0.0) return 2;
  const double Qf = Printed_Qf(m, Calc_RHS_Qf(c, false, m->beta).Qf);
  const FormulaNumber Qu = {l->Qu, 3, {}};
  return Get_Recomputing_Decimals(&Qu, Product_Recomputing_Decimals(l->Qu, Qf * l->unit, 2, FORMULA_ANY_DECIMALS));
}

// The kept lines noted in uses where they take its β and η: CIDECT's Q_u
// lines only where the proof prints them (in detail).
static void Note_Ratio_Lines(const RhsCheck* c, const TxModes* m, BetaUses* uses) {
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
static void Note_kn_Lines(const TxModes* m, double shown_beta, double shown_eta) {
  for (int i = 0; i < m->line_count; ++i) {
    const TxModes::RatioLine* l = &m->lines[i];
    if (l->kn == 0.0) continue;
    const double x[2] = {l->ratios == RATIO_LINE_ETA ? shown_eta : shown_beta, shown_eta};
    *l->kn_uses = Product_Recomputing_Decimals(l->kn, l->formula(x, l->param), 2, *l->kn_uses);
  }
}

// EN 1993-1-8 Table 7.11: chord face failure at β_c with the factor kn (N),
// linear in kn.
static double Tx_Face_EN(const RhsCheck* c, const RhsBrace* b, const TxModes* m, double beta_c, double kn) {
  const double s = b->s, q = c->fy0f * c->t0f * c->t0f / c->gM5;
  return Face_N(beta_c, m->eta, kn * q, s);
}

// Chord face failure at β_c (0.85 for the interpolation) with the factor
// k_n of that β, whose lines' decimal counts are kn_uses; the resistance
// named by name ("N╬\\%d,Rd╬r" of the brace's number).  With the CIDECT
// formulas Q_u and Q_f follow on their "mit" line.
static double Tx_Face(const RhsCheck* c, const RhsBrace* b, TxModes* m, double beta_c,
                      double kn, const char* label, const char* name, unsigned* kn_uses) {
  const double s = b->s, q = c->fy0f * c->t0f * c->t0f / c->gM5;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, name, b->n);
  double N;
  if (!c->cidect) {
    N = Tx_Face_EN(c, b, m, beta_c, kn);
    // β and η with k_n as it comes, k_n with β and η as printed.
    const double line[2] = {q, s};
    Keep_Ratio_Line(m, beta_c, Face_N_kN, Face_N85_kN, true, line, 2, kn, kn_uses, 0.0, 0.0);
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f,
                     "%sTragfähigkeit für %s: %s = k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT
                     "t╬\\0╬r²/((1-" OLI_BETA ")" RHS_DOT "sin" OLI_THETA "╬\\%d╬r)" RHS_DOT
                     "(2" RHS_DOT OLI_ETA "/sin" OLI_THETA "╬\\%d╬r+4" RHS_DOT "(1-" OLI_BETA
                     ")╬/1/2╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, label, symbol, b->n, b->n, N * 0.001);
  } else {
    const double Qu = Face_Qu(beta_c, m->eta, s);
    const double unit = q / s * 0.001;
    const RhsStressFunction Qf = Tx_Qf(c, m, Qu, unit);
    Keep_Ratio_Line(m, beta_c, Face_Qu_Of, Face_Qu85_Of, true, &s, 1, 0.0, nullptr, Qu, unit);
    N = Qu * Qf.Qf * q / s;
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f,
                     "%sTragfähigkeit für %s: %s = Q╬\\u╬r" RHS_DOT "Q╬\\f╬r" RHS_DOT
                     "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²/sin" OLI_THETA "╬\\%d╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, label, symbol, b->n, N * 0.001);
    if (Detail(c))
      Print_RHS_Qu_And_Qf(c,
                          "Q╬\\u╬r = 2" RHS_DOT OLI_ETA "/((1-" OLI_BETA ")" RHS_DOT "sin" OLI_THETA
                          ")+4/(1-" OLI_BETA ")╬/1/2╬r"_cp,
                          Qu, &Qf, unit, m->qf_recomputing);
  }
  return Or_NaN(N);
}

// The buckling strength of the chord's side wall: χ f_y0 (T, Y) or
// 0.8 χ f_y0 sin θ (X) under compression, f_y0 in tension.  The wall that
// buckles is the chord's, so its curve follows the chord's finish and
// grade.
struct WallStrength {
  double fb;
  bool compressed;
  double lambda, phi, alpha, chi;  // of a compressed wall
  double per_chi;                  // f_b = χ·per_chi
  const char* curve;
};

// φ and χ of the slenderness λ̄ on the curve of α.
static double Wall_Phi(double lambda, double alpha) {
  return 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
}
static double Wall_Chi(double lambda, double phi) {
  return std::fmin(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// f_b of brace b's side wall; NaN when its slenderness cannot be formed.
static WallStrength Form_Wall_Strength(const RhsCheck* c, const RhsBrace* b) {
  WallStrength w = {c->fy0w, false, 0.0, 0.0, 0.0, 1.0, c->fy0w, "c"};
  if (c->N[b->k] > -0.001) return w;
  w.compressed = true;
  w.lambda = 1.1013522061959158 * (c->h0 / c->t0w - 2.0) * std::sqrt(c->fy0w / (c->E0 * b->s));
  if (!std::isfinite(w.lambda) || w.lambda < 0.0) {
    w.fb = NAN;
    return w;
  }
  if (w.lambda >= 0.201) {
    const ProfileRecord* chord = &c->geometry->chord;
    w.alpha = 0.49;
    if (chord->hot_finished) {
      const bool s460 = Is_S460_Grade(chord->material.grade);
      w.curve = s460 ? "a0" : "a";
      w.alpha = s460 ? 0.13 : 0.21;
    }
    w.phi = Wall_Phi(w.lambda, w.alpha);
    w.chi = Wall_Chi(w.lambda, w.phi);
  }
  w.per_chi = c->type == JOINT_X ? 0.8 * c->fy0w * b->s : c->fy0w;
  w.fb = w.chi * w.per_chi;
  return w;
}

// The numbers of the wall's lines: f_b with one decimal or the fewest more
// that bring back the resistance that takes it (f_b·rest in kN, two
// decimals), χ with three or those that bring f_b back, λ̄ and φ with
// three or those that bring χ back, from λ̄ alone (φ formed of it) and, in
// result mode 2 and more where φ prints, from both, φ itself from λ̄.
struct WallStrengthLine {
  FormulaNumber lambda, phi, chi, fb;
};

static bool Shows_Chi(double lambda, double phi, double alpha, int decimals, double shown) {
  const double from_lambda = Wall_Chi(lambda, Wall_Phi(lambda, alpha));
  const double from_both = Wall_Chi(lambda, phi);
  return Printed_OLI_Fixed(from_lambda, decimals) == shown && Printed_OLI_Fixed(from_both, decimals) == shown;
}

static WallStrengthLine Format_Wall_Strength(const WallStrength* w, double rest, bool with_phi) {
  WallStrengthLine l = {{w->lambda, 3, {}}, {w->phi, 3, {}}, {w->chi, 3, {}}, {w->fb, 1, {}}};
  Format_Recomputing_Number(&l.fb, Product_Recomputing_Decimals(w->fb, rest, 2, FORMULA_ANY_DECIMALS));
  if (!w->compressed || w->lambda < 0.201) {
    Format_Formula_Number(&l.lambda);
    return l;
  }
  Format_Recomputing_Number(&l.chi, Product_Recomputing_Decimals(w->chi, w->per_chi, l.fb.decimals, FORMULA_ANY_DECIMALS));
  const double chi = Get_Printed_Value(&l.chi);
  // λ̄ and φ a decimal more each time, until χ's line and φ's come out.
  const FormulaNumber start[2] = {l.lambda, l.phi};
  for (int extra = 0; extra <= FORMULA_MOST_DECIMALS - 3; ++extra) {
    FormulaNumber x[2] = {start[0], start[1]};
    for (FormulaNumber& n : x)
      if (Get_Printed_Value(&n) != n.value) n.decimals += extra;
    const double lambda = Get_Printed_Value(&x[0]), phi = Get_Printed_Value(&x[1]);
    const bool phi_shown = Printed_OLI_Fixed(Wall_Phi(lambda, w->alpha), x[1].decimals) == phi;
    if (Shows_Chi(lambda, with_phi ? phi : Wall_Phi(lambda, w->alpha), w->alpha, l.chi.decimals, chi) &&
        (!with_phi || phi_shown)) {
      l.lambda = x[0], l.phi = x[1];
      break;
    }
  }
  Format_Formula_Number(&l.lambda);
  Format_Formula_Number(&l.phi);
  return l;
}

// The lines of the wall's strength w, its numbers formatted for a
// resistance f_b·rest (kN); f_b as they print it.
static double Print_Wall_Strength(const RhsCheck* c, const RhsBrace* b, const WallStrength* w, double rest) {
  if (!c->normal || std::isnan(w->fb)) return w->fb;
  const WallStrengthLine l = Format_Wall_Strength(w, rest, c->extended);
  if (!w->compressed) {
    if (OLIFile* f = Detail(c))
      Write_OLI_Text(f, "%sZugfestigkeit f╬\\b╬r = f╬\\y0╬r = %s N/mm²\n"_cp, OLI_Indent_Prefix, l.fb.text);
    return Get_Printed_Value(&l.fb);
  }
  if (OLIFile* f = Extended(c))
    Write_OLI_Text(f,
                   "%sSchlankheitsgrad " OLI_LAMBDA_BAR " = 3.46" RHS_DOT "(h╬\\0╬r/t╬\\0╬r-2)" RHS_DOT
                   "(1/sin" OLI_THETA "╬\\%d╬r)╬/1/2╬r/(" JOINT_PI RHS_DOT
                   "(E/f╬\\y0╬r)╬/1/2╬r) = %s\n"_cp,
                   OLI_Indent_Prefix, b->n, l.lambda.text);
  if (w->lambda < 0.201) {
    Write_OLI_Text(c->file,
                   "%s" OLI_LAMBDA_BAR " = %s " CT_LESS_EQUAL " 0.2  " CT_ARROW
                   "  keine Abminderung " OLI_CHI " = 1.0\n"_cp,
                   OLI_Indent_Prefix, l.lambda.text);
  } else {
    Write_OLI_Text(c->file,
                   "%s" OLI_LAMBDA_BAR " = %s > 0.2  " CT_ARROW
                   "  Abminderungsfaktor für die maßgebende Biegeknickrichtung " OLI_CHI
                   " = 1/(" OLI_PHI "+(" OLI_PHI "²-" OLI_LAMBDA_BAR "²)╬/1/2╬r) = %s " CT_LESS_EQUAL
                   " 1\n"_cp,
                   OLI_Indent_Prefix, l.lambda.text, l.chi.text);
    if (OLIFile* f = Extended(c))
      Write_OLI_Text(f, "%smit " OLI_PHI " = %s,  " OLI_ALPHA " = %.2lf für Knicklinie '%s'\n"_cp,
                     OLI_Indent_Prefix, l.phi.text, w->alpha, w->curve);
  }
  if (OLIFile* f = Detail(c))
    Write_OLI_Text(f, "%sDruckfestigkeit f╬\\b╬r = %s = %s N/mm²\n"_cp, OLI_Indent_Prefix,
                   c->type == JOINT_X ? "0.8" RHS_DOT OLI_CHI RHS_DOT "f╬\\y0╬r" RHS_DOT "sin" OLI_THETA ""_cp
                                      : OLI_CHI RHS_DOT "f╬\\y0╬r"_cp,
                   l.fb.text);
  return Get_Printed_Value(&l.fb);
}

// A chord factor k_n as its line printed it: held to 1 exactly, given by
// the user (no line), or with the decimals of its lines' counts.
static double Printed_kn(const RhsCheck* c, double kn, unsigned recomputing) {
  if (c->geometry->knOverride != 0.0 || !(kn >= 0.0 && kn < 1.0)) return kn;
  FormulaNumber number = {kn, 3, {}};
  number.decimals = Get_Recomputing_Decimals(&number, recomputing);
  return Get_Printed_Value(&number);
}

// N_i,Rd at β = 1 (the side walls) with the chord factor k_n of β = 1,
// for X joints at most the shear resistance of the chord's side walls:
// EN 1993-1-8 Table 7.11 takes it for every X joint with θ < 90°, the
// CIDECT formulas where cos θ > h_i/h0.
static double Tx_Wall(const RhsCheck* c, const RhsBrace* b, TxModes* m, double kn, unsigned* kn_uses) {
  const WallStrength strength = Form_Wall_Strength(c, b);
  const double fb = strength.fb;
  const double s = b->s, t = c->t0w;
  const double bw = 2.0 * b->h / s + 10.0 * t;
  const char* label = m->beta == 1.0 ? "N╬\\%d,Rd╬r"_cp : "N╬\\%d,Rd,100╬r"_cp;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, label, b->n);
  double N;
  if (!c->cidect) {
    N = kn * fb * t / s * bw / c->gM5;
    Note_kn_Use(m, kn_uses, kn, fb * t / s * bw / c->gM5 * 0.001);
    // f_b with the digits the resistance needs from it, k_n as printed.
    if (c->normal) Print_Wall_Strength(c, b, &strength, Printed_kn(c, kn, *kn_uses) * t / s * bw / c->gM5 * 0.001);
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f,
                     "%sTragfähigkeit für " OLI_BETA " = 1: %s = k╬\\n╬r" RHS_DOT "f╬\\b╬r" RHS_DOT
                     "t╬\\0╬r/sin" OLI_THETA "╬\\%d╬r" RHS_DOT "(2" RHS_DOT "h╬\\%d╬r/sin" OLI_THETA
                     "╬\\%d╬r+10" RHS_DOT "t╬\\0╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, symbol, b->n, b->n, b->n, N * 0.001);
  } else {
    const RhsStressFunction Qf = Calc_RHS_Qf(c, false, m->beta);
    N = Qf.Qf * fb * t * bw / s / c->gM5;
    Note_Qf_Use(m, Qf.Qf, fb * t * bw / s / c->gM5 * 0.001);
    // f_b with the digits the resistance needs from it, Q_f as printed,
    // and then b_w with those it needs from it, f_b as printed.
    const double Qf_shown = Detail(c) ? Printed_Qf(m, Qf.Qf) : Qf.Qf;
    const double fb_shown = Print_Wall_Strength(c, b, &strength, Qf_shown * t * bw / s / c->gM5 * 0.001);
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f,
                     "%sTragfähigkeit für " OLI_BETA " = 1: %s = Q╬\\f╬r" RHS_DOT "f╬\\b╬r" RHS_DOT
                     "t╬\\0╬r" RHS_DOT "b╬\\w╬r/sin" OLI_THETA "╬\\%d╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, symbol, b->n, N * 0.001);
    if (OLIFile* f = Detail(c)) {
      FormulaNumber width = {bw, 1, {}};
      Format_Recomputing_Number(&width, Product_Recomputing_Decimals(bw, Qf_shown * fb_shown * t / s / c->gM5 * 0.001, 2,
                                                                      FORMULA_ANY_DECIMALS));
      Write_OLI_Text(f, "%smit b╬\\w╬r = %s mm"_cp, OLI_Indent_Prefix, width.text);
      const StressFunctionLine line = Format_Chord_Stress_Function(Qf.n, Qf.C1, m->qf_recomputing);
      Print_RHS_Qf(c, &Qf, &line);
    }
  }
  N = Or_NaN(N);
  const bool shear = c->cidect ? std::cos(b->theta * M_PI / 180.0) > b->h / c->h0 : b->theta < 90.0;
  if (c->type == JOINT_X && shear) {
    // An X joint has no gap whose chord face could share the shear: the
    // side walls alone carry it, A_v = 2 h0 t0.
    const double Av = 2.0 * c->h0 * t;
    const double per_area = c->fy0w / (std::sqrt(3.0) * s) / c->gM5;
    const double Nv = Or_NaN(per_area * Av);
    if (OLIFile* f = Normal(c)) {
      char area[48];
      Write_OLI_Text(f,
                     "%sTragfähigkeit für " OLI_BETA " = 1: N╬\\%d,Rd,v╬r = f╬\\y0╬r" RHS_DOT
                     "A╬\\v╬r/(3╬/1/2╬r" RHS_DOT "sin" OLI_THETA "╬\\%d╬r) / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN  mit  A╬\\v╬r = 2" RHS_DOT "h╬\\0╬r" RHS_DOT
                     "t╬\\0╬r = %s mm²\n"_cp,
                     OLI_Indent_Prefix, b->n, b->n, Nv * 0.001, Format_Chord_Shear_Area(area, Av, per_area));
      Write_OLI_Text(f, "%sTragfähigkeit: %s = min(%s, N╬\\%d,Rd,v╬r) = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, symbol, symbol, b->n, std::fmin(N, Nv) * 0.001);
    }
    N = std::isnan(N) || std::isnan(Nv) ? NAN : std::fmin(N, Nv);
  }
  return N;
}

// The plastic moduli of brace b, which is brace 1 (the only brace with
// moments), for bending in the plane and across it: the brace bends in
// the plane over its depth h1 and across it over its width b1, each
// moment about its own axis.
static void Brace_Plastic_Moduli(const RhsCheck* c, const RhsBrace* b, double* Wpl, double* Wpl_op) {
  assert(b->k == 0 && c->with_moments);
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
static double Tx_Brace_Width(RhsCheck* c, const RhsBrace* b, const TxModes* m, const BraceFailureTerms* N) {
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

static double Tx_Brace_Failure(RhsCheck* c, const RhsBrace* b, const TxModes* m, double* beff) {
  const BraceFailureTerms terms = {b->fy, b->t, b->h, 0.0, 2.0, c->gM5};
  *beff = Tx_Brace_Width(c, b, m, &terms);
  const double N = Calc_Brace_Failure_Resistance(&terms, *beff);
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y%d╬r" RHS_DOT "t╬\\%d╬r" RHS_DOT "(2" RHS_DOT
                   "h╬\\%d╬r-4" RHS_DOT "t╬\\%d╬r+2" RHS_DOT "b╬\\eff╬r) / " OLI_GAMMA
                   "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, b->n, b->n, b->n, N * 0.001);
  return Or_NaN(N);
}

static double Tx_Punching(RhsCheck* c, const RhsBrace* b) {
  const PunchingTerms terms = Get_RHS_Punching_Terms(c, b, false);
  const double bep = Get_RHS_Punching_Width(c, b, &terms);
  const double N = Calc_Punching_Resistance(&terms, bep);
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r" RHS_DOT "t╬\\0╬r/(3╬/1/2╬r" RHS_DOT
                   "sin" OLI_THETA "╬\\%d╬r)" RHS_DOT "(2" RHS_DOT "h╬\\%d╬r/sin" OLI_THETA
                   "╬\\%d╬r+2" RHS_DOT "b╬\\e,p╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, b->n, b->n, N * 0.001);
  return Or_NaN(N);
}

/* ---- moments of brace 1 ---- */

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

static void Tx_Face_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
  const double beta = m->beta, eta = m->eta, h1 = b->h, b1 = b->b;
  const double q = c->fy0f * c->t0f * c->t0f / c->gM5;
  // The moments take k_n, or with the CIDECT formulas Q_f as the axial
  // resistance's line printed it.
  double k = m->kn, shown = m->kn;
  if (c->cidect) {
    k = Calc_RHS_Qf(c, false, beta).Qf;
    shown = Detail(c) ? Printed_Qf(m, k) : k;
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

static void Tx_Wall_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
  const bool x_joint = c->type == JOINT_X;
  const double fyk = x_joint ? 0.8 * c->fy0w : c->fy0w, t = c->t0w, h1 = b->h;
  if (x_joint)
    if (OLIFile* f = Extended(c))
      Write_OLI_Text(f, "%smit f╬\\yk╬r = 0.8" RHS_DOT "f╬\\y0╬r = %.1lf N/mm²\n"_cp,
                     OLI_Indent_Prefix, fyk);
  // The CIDECT formulas reduce the side walls' moments by the chord stress
  // function Q_f as they reduce their axial resistance.
  double Qf = 1.0;
  if (c->cidect) Qf = Calc_RHS_Qf(c, false, m->beta).Qf;
  if (c->want_ip) {
    const double Mip = Qf * 0.5 * fyk * t * (h1 + 5.0 * t) * (h1 + 5.0 * t) / c->gM5;
    if (c->cidect) Note_Qf_Use(m, Qf, 0.5 * fyk * t * (h1 + 5.0 * t) * (h1 + 5.0 * t) / c->gM5 * 1e-6);
    Print_Moment(c, "M╬\\ip,1,Rd╬r"_cp,
                 c->cidect ? "Q╬\\f╬r" RHS_DOT "0.5" RHS_DOT "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT
                             "(h╬\\1╬r+5" RHS_DOT "t╬\\0╬r)²"_cp
                           : "0.5" RHS_DOT "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(h╬\\1╬r+5" RHS_DOT
                             "t╬\\0╬r)²"_cp,
                 Mip);
    m->MipWall = Moment_Factors(c, b, "M╬\\ip,1,Rd╬r"_cp, Mip);
  }
  if (c->want_op) {
    const double Mop = Qf * fyk * t * (c->b0 - t) * (h1 + 5.0 * t) / c->gM5;
    if (c->cidect) Note_Qf_Use(m, Qf, fyk * t * (c->b0 - t) * (h1 + 5.0 * t) / c->gM5 * 1e-6);
    Print_Moment(c, "M╬\\op,1,Rd╬r"_cp,
                 c->cidect ? "Q╬\\f╬r" RHS_DOT "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(b╬\\0╬r-t╬\\0╬r)" RHS_DOT
                             "(h╬\\1╬r+5" RHS_DOT "t╬\\0╬r)"_cp
                           : "f╬\\yk╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(b╬\\0╬r-t╬\\0╬r)" RHS_DOT "(h╬\\1╬r+5" RHS_DOT
                             "t╬\\0╬r)"_cp,
                 Mop);
    m->MopWall = Moment_Factors(c, b, "M╬\\op,1,Rd╬r"_cp, Mop);
  }
}

static void Tx_Brace_Moments(const RhsCheck* c, const RhsBrace* b, double beff, TxModes* m) {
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
static void Tx_Distortion(const RhsCheck* c, const RhsBrace* b, TxModes* m) {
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

/* ---- verdicts ---- */

// The smallest moment resistance of the modes checked: NaN when one of
// them could not be formed, +inf when none was checked.
static double Smallest(const double* M, int count, const bool* checked) {
  double least = INFINITY;
  for (int i = 0; i < count; ++i) {
    if (!checked[i]) continue;
    if (std::isnan(M[i])) return NAN;
    least = std::fmin(least, M[i]);
  }
  return least;
}

static double Judge(const RhsCheck* c, const RhsBrace* b, const TxModes* m, int field,
                    const char* name, double N) {
  const bool ip = m->moments && c->want_ip, op = m->moments && c->want_op;
  bool determinable = Is_RHS_Resistance(N);
  double U = std::fabs(c->N[b->k]) / N;
  if (ip) {
    determinable = determinable && Is_RHS_Resistance(m->MipMin);
    U += std::fabs(c->Mip) / m->MipMin;
  }
  if (op) {
    determinable = determinable && Is_RHS_Resistance(m->MopMin);
    U += std::fabs(c->Mop) / m->MopMin;
  }
  return Finish_RHS_Check(c, field, name,
                          Format_RHS_Brace_Formula(c, b->k, b->n, N, ip, m->MipMin, op, m->MopMin),
                          determinable, U);
}

static void Store(const RhsCheck* c, int field, double R) {
  c->row->value[field] = std::isnan(R) ? RESULT_NOT_DETERMINABLE : R;
}

static void Store_Moment(const RhsCheck* c, bool wanted, int field, double M) {
  if (wanted) Store(c, field, M);
}

// A mode's resistances (its moments where they are wanted) and its
// verdict into the row.
static void Judge_Mode(const RhsCheck* c, const RhsBrace* b, const TxModes* m, int rd_field, int mip_field,
                       int mop_field, int u_field, const char* name, double N, double Mip, double Mop) {
  Store(c, rd_field + b->k, N);
  Store_Moment(c, m->moments && c->want_ip, mip_field, Mip);
  Store_Moment(c, m->moments && c->want_op, mop_field, Mop);
  Judge(c, b, m, u_field + b->k, name, N);
}

static const char* const FACE = "Nachweis Flanschversagen des Gurtstabs";
static const char* const WALL = "Nachweis Seitenwandversagen des Gurtstabs";
static const char* const BRACE = "Nachweis Versagen der Strebe";
static const char* const PUNCH = "Nachweis Durchstanzen";

// The verdicts of the modes from the resistances in m.
static void Judge_Face(const RhsCheck* c, const RhsBrace* b, const TxModes* m) {
  Judge_Mode(c, b, m, RESULT_RD_CHORD_FACE, RESULT_MIP_RD_CHORD_FACE, RESULT_MOP_RD_CHORD_FACE,
             RESULT_U_CHORD_FACE, FACE, m->Nface, m->MipFace, m->MopFace);
}
static void Judge_Wall(const RhsCheck* c, const RhsBrace* b, const TxModes* m) {
  Judge_Mode(c, b, m, RESULT_RD_SIDE_WALL, RESULT_MIP_RD_SIDE_WALL, RESULT_MOP_RD_SIDE_WALL,
             RESULT_U_SIDE_WALL, WALL, m->Nwall, m->MipWall, m->MopWall);
}
static void Judge_Brace(const RhsCheck* c, const RhsBrace* b, const TxModes* m) {
  Judge_Mode(c, b, m, RESULT_RD_BRACE, RESULT_MIP_RD_BRACE, RESULT_MOP_RD_BRACE, RESULT_U_BRACE, BRACE,
             m->Nbrace, m->MipBrace, m->MopBrace);
}
static void Judge_Punching(const RhsCheck* c, const RhsBrace* b, const TxModes* m) {
  Store(c, RESULT_RD_PUNCHING + b->k, m->Npunch);
  Judge(c, b, m, RESULT_U_PUNCHING + b->k, PUNCH, m->Npunch);
}
// Chord distortion of a T joint, an out-of-plane resistance of its own.
static bool Has_Distortion(const RhsCheck* c, const TxModes* m) {
  const JointGeometryRecord* g = c->geometry;
  return m->moments && c->want_op && c->type == JOINT_TY && !g->chordDistortionPrevented &&
         !g->sideWallsOnly;
}
static void Judge_Distortion(const RhsCheck* c, const TxModes* m) {
  Store(c, RESULT_MOP_RD_CHORD_FACE + 3, m->MopDistortion);
}

static void Tell_Skip(const RhsCheck* c, const char* what) {
  if (c->skips) Write_OLI_Text(c->file, "%s%s nicht erforderlich\n", OLI_Indent_Prefix, what);
}

// The modes of the brace in order, their resistances into m and, with
// judge, their verdicts and resistances into the row.  Returns 0 when the
// interpolation could not be formed.
static int Tx_Run(RhsCheck* c, const RhsBrace* b, TxModes* m, bool judge) {
  const JointGeometryRecord* g = c->geometry;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, "N╬\\%d,Rd╬r"_cp, b->n);
  const bool walls = !g->withoutSideWalls, others = !g->sideWallsOnly;

  if (m->face && others) {
    Print_RHS_Check_Heading(c, FACE);
    double N = Tx_Face(c, b, m, m->beta, m->kn, OLI_BETA " " CT_LESS_EQUAL " 0.85"_cp,
                       "N╬\\%d,Rd╬r"_cp, &m->kn_recomputing);
    if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, symbol, N, false);
    m->Nface = N;
    if (m->moments) Tx_Face_Moments(c, b, m);
    if (judge) Judge_Face(c, b, m);
    if (m->beta < 0.85) Tell_Skip(c, "Nachweis des Seitenwandversagens des Gurtstabs"_cp);
  } else if (!m->face) {
    Tell_Skip(c, "Nachweis des Flanschversagens des Gurtstabs");
  }

  if (m->wall && walls) {
    Print_RHS_Check_Heading(c, WALL);
    double N = NAN;
    if (m->beta == 0.85) {
      // At β 0.85 exactly the side walls carry what the face carries.
      N = m->face && others ? m->Nface : NAN;
      if (std::isnan(N)) {
        N = Tx_Face(c, b, m, 0.85, m->kn, OLI_BETA " = 0.85"_cp, "N╬\\%d,Rd╬r"_cp, &m->kn_recomputing);
        if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, symbol, N, false);
      }
    } else {
      // EN 1993-1-8 Table 7.11: the interpolation's end at β = 1 is side
      // wall failure at β = 1, k_n included.
      double kn100 = m->kn;
      if (m->interpolated && !c->cidect && c->geometry->knOverride == 0.0) {
        kn100 = Calc_Chord_Factor_kn(Detail(c), c->level, c->N0, c->M0, c->A0, c->Wel0, c->fy0,
                                     c->gM5, 1.0, m->kn100_recomputing);
        if (kn100 < 0.0) kn100 = NAN;
      }
      double N100 = Tx_Wall(c, b, m, kn100, m->interpolated ? &m->kn100_recomputing : &m->kn_recomputing);
      if (!std::isnan(N100)) N100 = Apply_RHS_Brace_Factors(c, b, symbol, N100, false);
      N = N100;
      if (m->interpolated) {
        // EN 1993-1-8 Table 7.11: N_i,Rd,85 is chord face failure at
        // β = 0.85 in every term, k_n included.
        double kn85 = m->kn;
        if (!c->cidect && c->geometry->knOverride == 0.0)
          kn85 = Calc_Chord_Factor_kn(Detail(c), c->level, c->N0, c->M0, c->A0, c->Wel0, c->fy0,
                                      c->gM5, 0.85, m->kn85_recomputing);
        double N85 = kn85 < 0.0 ? NAN
                                : Tx_Face(c, b, m, 0.85, kn85, OLI_BETA " = 0.85"_cp,
                                          "N╬\\%d,Rd,85╬r"_cp, &m->kn85_recomputing);
        char symbol85[32];
        Name_RHS_Resistance(c, symbol85, sizeof symbol85, "N╬\\%d,Rd,85╬r"_cp, b->n);
        if (!std::isnan(N85)) N85 = Apply_RHS_Brace_Factors(c, b, symbol85, N85, false);
        double y = NAN;
        if (std::isnan(N85) || std::isnan(N100)) {
          N = NAN;
        } else if (!Interpolate_In_Interval_Twin(0.85, N85, 1.0, N100, m->beta, &y)) {
          if (c->normal) Print_Calc_Error_Line(c->file, "Interpolation nicht möglich"_cp);
          return 0;
        } else {
          N = y;
          char shown[LIMIT_TEXT_SIZE];
          if (OLIFile* f = Normal(c))
            Write_OLI_Text(f,
                           "%sInterpolation für " OLI_BETA " = %s  " CT_ARROW
                           "  Tragfähigkeit: N╬\\%d,Rd╬r = N╬\\%d,Rd,85╬r...N╬\\%d,Rd,100╬r = "
                           "%.2lf kN\n"_cp,
                           OLI_Indent_Prefix, Format_Width_Ratio(shown, m->beta), b->n, b->n, b->n, N * 0.001);
        }
      }
    }
    m->Nwall = N;
    if (m->moments) Tx_Wall_Moments(c, b, m);
    if (judge) Judge_Wall(c, b, m);
  }

  if (m->brace && others) {
    Print_RHS_Check_Heading(c, BRACE);
    double beff = 0.0;
    double N = Tx_Brace_Failure(c, b, m, &beff);
    if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, symbol, N, false);
    m->Nbrace = N;
    if (m->moments) Tx_Brace_Moments(c, b, beff, m);
    if (judge) Judge_Brace(c, b, m);
  } else if (!m->brace && others) {
    Tell_Skip(c, "Nachweis des Versagens der Strebe");
  }

  if (m->punch && others) {
    Print_RHS_Check_Heading(c, PUNCH);
    double N = Tx_Punching(c, b);
    if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, symbol, N, false);
    m->Npunch = N;
    if (judge) Judge_Punching(c, b, m);
  } else if (others && c->skips) {
    if (c->cidect)
      Write_OLI_Text(c->file,
                     "%sb╬\\%d╬r = %.1lf mm > b╬\\0╬r-2" RHS_DOT "t╬\\0╬r = %.1lf mm  " CT_ARROW
                     "  Nachweis des Durchstanzens nicht erforderlich\n"_cp,
                     OLI_Indent_Prefix, b->n, b->b, c->b0f - 2.0 * c->t0f);
    else {
      // The condition that spares the check, as it holds: β below 0.85, or
      // β at least 0.01 above 1 - 1/γ, which three decimals tell apart.
      char shown[LIMIT_TEXT_SIZE];
      Format_Width_Ratio(shown, m->beta);
      if (m->beta < 0.85)
        Write_OLI_Text(c->file,
                       "%s" OLI_BETA " = %s < 0.85  " CT_ARROW "  Nachweis des Durchstanzens nicht erforderlich\n"_cp,
                       OLI_Indent_Prefix, shown);
      else
        Write_OLI_Text(c->file,
                       "%s" OLI_BETA " = %s > 1-1/" OLI_GAMMA " = %.3lf  " CT_ARROW
                       "  Nachweis des Durchstanzens nicht erforderlich\n"_cp,
                       OLI_Indent_Prefix, shown, 1.0 - 1.0 / c->gamma);
    }
  }

  if (Has_Distortion(c, m)) {
    Tx_Distortion(c, b, m);
    if (judge) Judge_Distortion(c, m);
  }
  return 1;
}

// The verdicts of a run without a print list from the resistances the
// silent run formed into m (formed: what that run returned): the same
// modes in the same order, each formed once.
static int Tx_Judge(const RhsCheck* c, const RhsBrace* b, const TxModes* m, int formed) {
  const JointGeometryRecord* g = c->geometry;
  const bool walls = !g->withoutSideWalls, others = !g->sideWallsOnly;
  if (m->face && others) Judge_Face(c, b, m);
  if (!formed) return 0;  // the side walls' interpolation failed
  if (m->wall && walls) Judge_Wall(c, b, m);
  if (m->brace && others) Judge_Brace(c, b, m);
  if (m->punch && others) Judge_Punching(c, b, m);
  if (Has_Distortion(c, m)) Judge_Distortion(c, m);
  return 1;
}

static double Tx_Beta(const RhsCheck* c, const RhsBrace* b) {
  return Calc_Brace_Width_Ratio(c->geometry, b->k, c->b0f);
}

// k_n of the brace.  A run of one brace has formed k_n with the joint's β
// before the braces; in a run of several (a K joint verified as T joints)
// each brace has its own β, printed with its k_n under the brace
// (Print_Tx_Chord_Factor).
static double Tx_Chord_Factor(const RhsCheck* c, double beta) {
  if (!std::isnan(c->kn_beta) || c->cidect || c->geometry->knOverride != 0.0) return c->kn;
  const double kn = Calc_Chord_Factor_kn(nullptr, 0, c->N0, c->M0, c->A0, c->Wel0, c->fy0, c->gM5, beta);
  return kn < 0.0 ? NAN : kn;
}

// Whether the brace prints its own β (and η): in a run of several braces,
// with k_n under it.
static bool Has_Own_Ratios(const RhsCheck* c) { return c->normal && std::isnan(c->kn_beta); }

// The brace's own β, and η where its lines take it, with the digits those
// lines need, their chord factors as they come; β and η as printed into
// shown_beta and shown_eta.
static void Print_Tx_Ratios(const RhsCheck* c, const RhsBrace* b, const TxModes* m, double* shown_beta,
                            double* shown_eta) {
  BetaUses own;
  Start_Beta_Uses(&own, m->beta, m->eta);
  Note_Ratio_Lines(c, m, &own);
  if (c->cidect && c->detailed) {  // C1 of β on the Q_f line
    const RhsStressFunction qf = Calc_RHS_Qf(c, false, m->beta);
    if (Is_RHS_Qf_Of_Beta(&qf)) Note_RHS_Qf_Beta_Use(c, &qf, m->qf_recomputing, &own);
  }
  FormulaNumber beta, eta;
  Format_Used_Ratios(&own, &beta, &eta);
  *shown_beta = Get_Printed_Value(&beta);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_BETA " = b╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, beta.text);
  bool takes_eta = false;
  for (int i = 0; i < m->line_count; ++i)
    if ((m->lines[i].ratios & RATIO_LINE_ETA) && (m->lines[i].kn != 0.0 || c->detailed)) takes_eta = true;
  if (!takes_eta) return;
  *shown_eta = Get_Printed_Value(&eta);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_ETA " = h╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, eta.text);
}

// The brace's own k_n, with the decimal counts of the lines that take it.
static void Print_Tx_Chord_Factor(const RhsCheck* c, double beta, unsigned recomputing) {
  if (!c->cidect && c->geometry->knOverride == 0.0)
    Calc_Chord_Factor_kn(c->file, c->level, c->N0, c->M0, c->A0, c->Wel0, c->fy0, c->gM5, beta, recomputing);
}

bool Has_RHS_TX_Brace_Check(const RhsCheck* c, const RhsBrace* b) {
  return !c->geometry->sideWallsOnly || Tx_Beta(c, b) >= 0.85;
}

void Print_RHS_TX_Walls_Not_Needed(const RhsCheck* c, const RhsBrace* b) {
  if (!c->normal || !c->file) return;
  LimitNumber beta{Tx_Beta(c, b), 3, ""}, limit{0.85, -1, ""};
  Format_Limit_Numbers(&beta, &limit, 1);
  Write_OLI_Text(c->file,
                 "%sStrebe %d: " OLI_BETA " = %s < 0.85  " CT_ARROW
                 "  Nachweis des Seitenwandversagens des Gurtstabs nicht erforderlich\n"_cp,
                 OLI_Indent_Prefix, b->n, beta.text);
}

// The modes of brace b and its factors, no resistance formed yet.
static TxModes Start_Tx_Modes(const RhsCheck* c, const RhsBrace* b) {
  TxModes m{};
  // β = b_i/b0 and η = h_i/b0 of this brace on the face it stands on (a
  // flange plate's width in place of the chord's).  Each brace takes its
  // own ratios: when a K joint is also verified as two T joints, the
  // joint's mean β and the η of brace 1 would overrate the smaller brace.
  const double b0 = c->b0f > 0.0 ? c->b0f : NAN;
  m.beta = Tx_Beta(c, b);
  m.eta = b->h / b0;
  m.kn = Tx_Chord_Factor(c, m.beta);
  m.face = m.beta <= 0.85;
  m.wall = m.beta >= 0.85;
  m.interpolated = m.beta > 0.85 && m.beta < 1.0;
  m.brace = m.beta >= 0.85;
  if (c->cidect)
    m.punch = b->b < c->b0f - 2.0 * c->t0f + 0.001;
  else
    m.punch = m.beta >= 0.85 && m.beta < 1.01 - 1.0 / c->gamma;
  m.moments = b->k == 0 && (c->want_ip || c->want_op) && std::fabs(b->theta - 90.0) <= 0.1;
  m.Nface = m.Nwall = m.Nbrace = m.Npunch = NAN;
  m.MipFace = m.MopFace = m.MipWall = m.MopWall = m.MipBrace = m.MopBrace = m.MopDistortion = NAN;
  m.qf_recomputing = m.kn_recomputing = m.kn85_recomputing = m.kn100_recomputing = FORMULA_ANY_DECIMALS;
  return m;
}

// c without its print list, for a run that forms the resistances silently.
static RhsCheck Quiet_Check(const RhsCheck* c) {
  RhsCheck quiet = *c;
  quiet.file = nullptr;
  quiet.normal = quiet.detailed = quiet.extended = quiet.skips = false;
  return quiet;
}

unsigned Get_RHS_TX_kn_Recomputing(const RhsCheck* c, const RhsBrace* b) {
  TxModes m = Start_Tx_Modes(c, b);
  RhsCheck quiet = Quiet_Check(c);
  m.kn_collect = m.line_collect = true;
  Tx_Run(&quiet, b, &m, false);
  Note_kn_Lines(&m, Get_Shown_Beta(c->joint, m.beta), Get_Shown_Eta(c->joint, m.eta));
  return m.kn_recomputing;
}

int Check_RHS_TX_Brace(RhsCheck* c, const RhsBrace* b) {
  TxModes m = Start_Tx_Modes(c, b);

  // The resistances once without a word, for the smallest moment
  // resistances every mode's utilisation takes.  Without a print list the
  // verdicts are judged from them; with one, the run that prints forms
  // them again line by line.
  // With the CIDECT formulas that run collects the lines that take Q_f,
  // for its lines to print it with the digits all of them need, and for
  // β's line where C1 takes β.
  // By EN 1993-1-8 it collects the lines that take k_n, for the brace's
  // own k_n and those of the interpolation.
  RhsCheck quiet = Quiet_Check(c);
  // While the proof collects the lines that take β and η, the Q_f digits
  // are collected too, for the Q_u lines that print beside Q_f.
  const RhsStressFunction qf = c->cidect ? Calc_RHS_Qf(c, false, m.beta) : RhsStressFunction{};
  const bool beta_use = c->cidect && Takes_RHS_Qf_Beta(c, &qf, m.beta);
  // It keeps the lines that take β and η: the proof's β and η take their
  // digits from them, and so does the brace's own where it prints them;
  // k_n then takes its digits from them with β and η as printed.
  m.qf_collect = c->cidect && (c->detailed || c->joint->betaUses);
  m.kn_collect = !c->cidect && c->normal;
  m.line_collect = c->joint->betaUses || c->normal;
  const int formed = Tx_Run(&quiet, b, &m, false);
  m.qf_collect = m.kn_collect = m.line_collect = false;
  if (beta_use) Note_RHS_Qf_Beta_Use(c, &qf, m.qf_recomputing);
  if (BetaUses* uses = c->joint->betaUses) Note_Ratio_Lines(c, &m, uses);
  double shown_beta = Get_Shown_Beta(c->joint, m.beta), shown_eta = Get_Shown_Eta(c->joint, m.eta);
  if (Has_Own_Ratios(c)) Print_Tx_Ratios(c, b, &m, &shown_beta, &shown_eta);
  if (!c->cidect && c->normal) Note_kn_Lines(&m, shown_beta, shown_eta);
  if (Has_Own_Ratios(c)) Print_Tx_Chord_Factor(c, m.beta, m.kn_recomputing);
  const JointGeometryRecord* g = c->geometry;
  const bool others = !g->sideWallsOnly, walls = !g->withoutSideWalls;
  const bool face = m.face && others, wall = m.wall && walls, brace = m.brace && others;
  const bool distortion = c->want_op && c->type == JOINT_TY && !g->chordDistortionPrevented && others;
  const double ip[] = {m.MipFace, m.MipWall, m.MipBrace};
  const double op[] = {m.MopFace, m.MopWall, m.MopBrace, m.MopDistortion};
  const bool ip_checked[] = {face, wall, brace};
  const bool op_checked[] = {face, wall, brace, distortion};
  m.MipMin = Smallest(ip, 3, ip_checked);
  m.MopMin = Smallest(op, 4, op_checked);

  if (m.moments && c->normal && ((c->want_ip && std::isfinite(m.MipMin)) ||
                                 (c->want_op && std::isfinite(m.MopMin)))) {
    Write_OLI_Text(c->file, "%skleinste Biegetragfähigkeiten der Versagensarten:"_cp,
                   OLI_Indent_Prefix);
    if (c->want_ip && std::isfinite(m.MipMin))
      Write_OLI_Text(c->file, "  M╬\\ip,1,Rd╬r = %.2lf kNm"_cp, m.MipMin * 1e-6);
    if (c->want_op && std::isfinite(m.MopMin))
      Write_OLI_Text(c->file, "  M╬\\op,1,Rd╬r = %.2lf kNm"_cp, m.MopMin * 1e-6);
    Write_OLI_Text(c->file, "\n");
  }
  if (!c->file) return Tx_Judge(c, b, &m, formed);
  return Tx_Run(c, b, &m, true);
}

// The side walls of a rectangular chord under one brace of a T, Y or X
// joint at β = 1: the wall's buckling strength f_b (χ of its slenderness
// under compression, f_y0 in tension) with the digits of its lines, and
// the walls' resistance, of an X joint at most the walls' shear
// resistance.
#include <cmath>
#include <cstdio>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/ec3param_material.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_tx_modes.h"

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
  if (c->N[b->k] > -JOINT_NO_FORCE) return w;  // no compression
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
  return c->geometry->knOverride != 0.0 ? kn : Get_Printed_Chord_Factor(kn, recomputing);
}

const char* Get_Tx_Wall_Label(const TxModes* m) {
  return m->beta == 1.0 ? "N╬\\%d,Rd╬r"_cp : "N╬\\%d,Rd,100╬r"_cp;
}

// N_i,Rd at β = 1 (the side walls) with the chord factor k_n of β = 1,
// for X joints at most the shear resistance of the chord's side walls:
// EN 1993-1-8 Table 7.11 takes it for every X joint with θ < 90°, the
// CIDECT formulas where cos θ > h_i/h0.
double Tx_Wall(const RhsCheck* c, const RhsBrace* b, TxModes* m, double kn, unsigned* kn_uses) {
  const WallStrength strength = Form_Wall_Strength(c, b);
  const double fb = strength.fb;
  const double s = b->s, t = c->t0w;
  const double bw = 2.0 * b->h / s + 10.0 * t;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, Get_Tx_Wall_Label(m), b->n);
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
    const double Qf_shown = Detail(c) ? Printed_Qf(m, &Qf) : Qf.Qf;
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


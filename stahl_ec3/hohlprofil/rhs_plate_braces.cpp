// Plates and I or H sections on rectangular chords: the right angle, the
// further limits of their table, the chord factors k_n and k_m, and the
// checks of a plate along the chord (chord face, punching under the line
// load) and of a plate across it or an I or H section (chord face, side
// wall crushing, punching).
//
// An I or H section carries up to two flanges' worth of its transverse
// plate; its in-plane moment is the couple of one flange's resistance over
// the distance of the flanges.  Every mode of brace 1 takes the moment
// against the smallest moment resistance of the modes checked.
#include "stahl_ec3/hohlprofil/rhs_plate_braces.h"

#include <cmath>
#include <cstdio>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/hohlprofil/rhs_validity.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

struct PlateMode {
  bool checked;
  double N;     // after every factor, the I-section's included
  double Mip;   // brace 1's in-plane resistance of the mode (I or H only)
  int rd, mip_rd, u;
  const char* name;
};

static OLIFile* Normal(const RhsCheck* c) { return c->normal ? c->file : nullptr; }
static OLIFile* Detail(const RhsCheck* c) { return c->detailed ? c->file : nullptr; }

static double Or_NaN(double x) { return std::isfinite(x) && x >= 0.0 ? x : NAN; }

// k_m of Table 7.13 (chord_factors.h), its line in detailed output with
// the digits that bring back the count resistances that take it, each
// k_m·rest[i] printed in kN or kNm with two decimals; NaN when it cannot
// be formed.
static double Plate_Factor_km(const RhsCheck* c, const double* rest, int count) {
  double km = Calc_Plate_Factor_km(nullptr, 0, &c->stress, c->fy0, c->gM5);
  if (OLIFile* f = Detail(c)) {
    unsigned recomputing = FORMULA_ANY_DECIMALS;
    for (int i = 0; km >= 0.0 && i < count; ++i) recomputing = Product_Recomputing_Decimals(km, rest[i], 2, recomputing);
    Calc_Plate_Factor_km(f, c->level, &c->stress, c->fy0, c->gM5, recomputing);
  }
  return km < 0.0 ? NAN : km;
}

// The plate's resistance lines of β (x[0]) and η (x[1]) as printed (kN,
// kNm), p their chord factor times their other numbers: along the chord
// N1,Rd = k_m·f_y0·t0²/(1-β)·(2·h1/b0 + 4·(1-β)^1/2), which takes h1/b0
// as its line writes it (p[1]), and M_ip,1,Rd = k_m·(1-β)·f_y0·t0²·h1·
// (1/(2·η) + 2/(1-β)^1/2 + η/(1-β)); across it the chord face's N1,Rd =
// k_n·f_y0·t0²·(2+2.8·β)/(1-0.9·β)^1/2.  The one formula of the values.
static double Along_N(double beta, double h1_b0, double kq) {
  return kq / (1.0 - beta) * (2.0 * h1_b0 + 4.0 * std::sqrt(1.0 - beta));
}
static double Along_Mip(double beta, double eta, double kqh) {
  return (1.0 - beta) * kqh * (1.0 / (2.0 * eta) + 2.0 / std::sqrt(1.0 - beta) + eta / (1.0 - beta));
}
static double Across_N(double beta, double kq) { return kq * (2.0 + 2.8 * beta) / std::sqrt(1.0 - 0.9 * beta); }
static double Along_N_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Along_N(x[0], a[1], a[0]) * 0.001;
}
static double Along_Mip_kNm(const double* x, const void* p) {
  return Along_Mip(x[0], x[1], *static_cast<const double*>(p)) * 1e-6;
}
static double Across_N_kN(const double* x, const void* p) { return Across_N(x[0], *static_cast<const double*>(p)) * 0.001; }

// The proof collects the lines that take its β (and η), and the plate's
// take them.
static BetaUses* Ratio_Uses(const RhsCheck* c, double beta, double eta) {
  BetaUses* uses = c->joint->betaUses;
  return uses && beta == uses->beta && (eta == uses->eta || uses->eta == 0.0) ? uses : nullptr;
}

static void Store(const RhsCheck* c, int field, double R) {
  c->row->value[field] = std::isnan(R) ? RESULT_NOT_DETERMINABLE : R;
}

// U of a mode: the force against its resistance and the in-plane moment
// against the smallest moment resistance; an out-of-plane moment has no
// resistance here.
static double Judge(const RhsCheck* c, const RhsBrace* b, const PlateMode* m, double Mip_min) {
  bool determinable = Is_RHS_Resistance(m->N) && !c->want_op;
  double U = std::fabs(c->N[0]) / m->N;
  if (c->want_ip) {
    determinable = determinable && Is_RHS_Resistance(Mip_min);
    U += std::fabs(c->Mip) / Mip_min;
  }
  return Finish_RHS_Check(c, m->u, m->name,
                          Format_RHS_Brace_Formula(c, 0, b->n, m->N, c->want_ip, Mip_min,
                                                   c->want_op, 0.0),
                          determinable, U);
}

/* ---- plate along the chord ---- */

// The chord face's formula holds up to β = t1/b0 = 0.2, the range of
// validity says so (Plate_Rows); beyond it, the face is still verified,
// its heading showing the side.
static void Check_Longitudinal_Plate(RhsCheck* c, const RhsBrace* b, double beta, double eta) {
  const double q = c->fy0 * c->t0 * c->t0 / c->gM5;
  {  // the chord face
    PlateMode m{true, NAN, NAN, RESULT_RD_CHORD_FACE, RESULT_MIP_RD_CHORD_FACE,
                RESULT_U_CHORD_FACE, "Nachweis Flanschversagen des Gurtstabs"};
    char text[LIMIT_TEXT_SIZE];
    const LimitSide side = Compare_To_Limit(beta, 0.2);
    if (c->normal)
      Write_OLI_Text(c->file, "%s%s für " OLI_BETA " = %s %s 0.2\n"_cp, OLI_Indent_Prefix, Mark_Text_Purple(m.name),
                     Format_Width_Ratio(text, beta),
                     side == LIMIT_BELOW || side == LIMIT_ON ? CT_LESS_EQUAL ""_cp : Get_Relation_Sign(side, true));
    // EN 1993-1-8 Table 7.13 divides by 1 - t1/b0.  The resistances are
    // k_m times these (N, Nmm); k_m prints with the digits they need from
    // β and η as printed, β and η with those they need, k_m as it comes.
    const double unit_N = Along_N(beta, eta, q);
    const double unit_M = Along_Mip(beta, eta, q * b->h);
    const double shown_beta = Get_Shown_Beta(c->joint, beta), shown_eta = Get_Shown_Eta(c->joint, eta);
    const double rest[2] = {Along_N(shown_beta, eta, q) * 0.001, Along_Mip(shown_beta, shown_eta, q * b->h) * 1e-6};
    const double km = Plate_Factor_km(c, rest, c->want_ip ? 2 : 1);
    if (BetaUses* uses = Ratio_Uses(c, beta, eta); uses && std::isfinite(km)) {
      const double N_line[2] = {km * q, eta}, M_line = km * q * b->h;
      Note_Beta_Use(uses, Along_N_kN, N_line, 2, 2);
      if (c->want_ip) Note_Ratios_Use(uses, Along_Mip_kNm, &M_line, 1, 2);
    }
    double N = Or_NaN(km * unit_N);
    Write_OLI_Text(Normal(c),
                   "%sTragfähigkeit: N╬\\1,Rd╬r = k╬\\m╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²/(1-"
                   OLI_BETA ")" RHS_DOT "(2" RHS_DOT "h╬\\1╬r/b╬\\0╬r+4" RHS_DOT "(1-" OLI_BETA
                   ")╬/1/2╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, N * 0.001);
    if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, "N╬\\1,Rd╬r"_cp, N, false);
    m.N = N;
    if (c->want_ip) {
      double M = Or_NaN(km * unit_M);
      Write_OLI_Text(Normal(c),
                     "%sBiegetragfähigkeit: M╬\\ip,1,Rd╬r = k╬\\m╬r" RHS_DOT "(1-" OLI_BETA ")" RHS_DOT
                     "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT "h╬\\1╬r" RHS_DOT "(1/(2" RHS_DOT OLI_ETA
                     ")+2/(1-" OLI_BETA ")╬/1/2╬r+" OLI_ETA "/(1-" OLI_BETA ")) / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, M * 1e-6);
      if (!std::isnan(M)) M = Apply_RHS_Brace_Factors(c, b, "M╬\\ip,1,Rd╬r"_cp, M, true);
      m.Mip = M;
      Store(c, RESULT_MIP_RD_CHORD_FACE, M);
    }
    if (c->want_op) c->row->value[RESULT_MOP_RD_CHORD_FACE] = 0.0;
    Store(c, m.rd, N);
    Judge(c, b, &m, m.Mip);
  }

  // Punching under the line load of the plate's most stressed edge; the
  // stresses of force and moment add by magnitude.
  const char* name = "Nachweis Durchstanzen";
  if (c->normal)
    Write_OLI_Text(c->file, "%s%s\n", OLI_Indent_Prefix,
                   Mark_Text_Purple(c->cidect ? name : "Nachweis Durchstanzen (analog Tabelle 7.3)"));
  const ProfileRecord* p = &c->geometry->braces[0].profile;
  const double W = p->z_s > 0.0 ? p->I_y / p->z_s : 0.0;
  double nRd = Or_NaN(2.0 * c->t0 * c->fy0 / (std::sqrt(3.0) * c->gM5));
  Write_OLI_Text(Normal(c),
                 "%sTragfähigkeit: n╬\\1,Rd╬r = 2" RHS_DOT "t╬\\0╬r" RHS_DOT "f╬\\y0╬r/(3╬/1/2╬r" RHS_DOT
                 OLI_GAMMA "╬\\M5╬r) = %.2lf kN/m\n"_cp,
                 OLI_Indent_Prefix, nRd);
  if (!std::isnan(nRd)) nRd = Apply_RHS_Line_Load_Factors(c, b, "n╬\\1,Rd╬r"_cp, nRd);
  const double moment = c->Mip == 0.0 ? 0.0 : W > 0.0 ? std::fabs(c->Mip) / W : NAN;
  const double sigma_max = (b->A > 0.0 ? std::fabs(c->N[0]) / b->A : NAN) + moment;
  const double nEd = Calc_Line_Load(sigma_max, b->t);
  if (Normal(c)) {
    FormulaNumber x[2], line;
    Format_Line_Load_Numbers(x, &line, sigma_max, b->t, nEd);
    Write_OLI_Text(Normal(c),
                   "%sn╬\\1,Ed╬r = " CT_SIGMA "╬\\max╬r" RHS_DOT "t╬\\1╬r = %s kN/m  mit  " CT_SIGMA
                   "╬\\max╬r = |N╬\\1╬r|/A╬\\1╬r+|M╬\\1╬r|/W╬\\el,1╬r = %s N/mm²\n"_cp,
                   OLI_Indent_Prefix, line.text, x[0].text);
  }
  Store(c, RESULT_RD_PUNCHING, nRd);
  char formula[128] = "";  // formed only for a print list: nothing is formatted otherwise
  if (c->file)
    Format_Ratio_Utilisation(formula, sizeof formula, "U╬\\1╬r = |n╬\\1,Ed╬r|/n╬\\1,Rd╬r"_cp, nEd, nRd,
                             1.0);
  Finish_RHS_Check(c, RESULT_U_PUNCHING, name, formula,
                   Is_RHS_Resistance(nRd) && std::isfinite(nEd), std::fabs(nEd) / nRd);
}

/* ---- plate across the chord, I or H section ---- */

enum { TRANSVERSE_MODES = 4 };

// The resistances of the modes (chord face, side wall, punching, brace);
// NaN where one could not be formed.
static void Transverse_Resistances(RhsCheck* c, const RhsBrace* b, double beta, double eta,
                                   bool ih, PlateMode modes[TRANSVERSE_MODES]) {
  const double b0 = c->b0, t0 = c->t0, clear = b0 - 2.0 * t0;
  const double q = c->fy0 * t0 / c->gM5;
  const double pair = ih && eta >= 2.0 * std::sqrt(1.0 - beta) ? 2.0 : 1.0;
  OLIFile* normal = Normal(c);
  for (int i = 0; i < TRANSVERSE_MODES; ++i) {
    PlateMode* m = &modes[i];
    if (!m->checked) continue;
    if (normal) {
      if (i == 3)
        Write_OLI_Text(normal, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(m->name));
      else if (i == 0) {
        char text[LIMIT_TEXT_SIZE];
        Write_OLI_Text(normal, "%s%s für " OLI_BETA " = %s " CT_LESS_EQUAL " 0.85\n"_cp,
                       OLI_Indent_Prefix, Mark_Text_Purple(m->name), Format_Width_Ratio(text, beta));
      } else
        Write_OLI_Text(normal, "%s%s%s b╬\\1╬r = %.1lf mm %s b╬\\0╬r-2" RHS_DOT "t╬\\0╬r = %.1lf mm\n"_cp,
                       OLI_Indent_Prefix, Mark_Text_Purple(m->name),
                       i == 1 ? " (plast. Stauchen) für"_cp : " für"_cp, b->b,
                       i == 1 ? OLI_GREATER_EQUAL ""_cp : CT_LESS_EQUAL ""_cp, clear);
    }
    // The chord face takes k_n of the tube formulas; side wall crushing
    // under a plate takes k_m = 1.3 (1 - n) (EN 1993-1-8 Table 7.13), which
    // falls faster with the chord's compression than k_n.
    double kn = 1.0, N = NAN, factor = pair;
    // The chord face's N1,Rd = k_n·rest, k_n with the digits it needs from
    // β as printed, β with those it needs, k_n as it comes.
    const double rest = Across_N(beta, q * t0);
    if (i == 0) {
      kn = Calc_Chord_Factor_kn(nullptr, 0, &c->stress, c->fy0, c->gM5, beta);
      if (OLIFile* f = Detail(c))
        Calc_Chord_Factor_kn(f, c->level, &c->stress, c->fy0, c->gM5, beta,
                             Product_Recomputing_Decimals(kn, Across_N(Get_Shown_Beta(c->joint, beta), q * t0) * 0.001, 2,
                                                          FORMULA_ANY_DECIMALS));
      if (BetaUses* uses = Ratio_Uses(c, beta, eta); uses && kn >= 0.0) {
        const double line = kn * q * t0;
        Note_Beta_Use(uses, Across_N_kN, &line, 1, 2);
      }
      if (kn < 0.0) kn = NAN;
    } else if (i == 1) {
      const double wall = q * (2.0 * b->t + 10.0 * t0) * 0.001;  // kN of k_m
      kn = Plate_Factor_km(c, &wall, 1);
    }
    if (i == 0) {
      N = kn * rest;
      factor = ih ? std::fmin(2.0, eta / std::sqrt(1.0 - beta)) : 1.0;
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\1,Rd╬r = k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²" RHS_DOT
                     "(2+2.8" RHS_DOT OLI_BETA ")/(1-0.9" RHS_DOT OLI_BETA ")╬/1/2╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001);
    } else if (i == 1) {
      N = kn * q * (2.0 * b->t + 10.0 * t0);
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\1,Rd╬r = k╬\\m╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r" RHS_DOT
                     "(2" RHS_DOT "t╬\\1╬r+10" RHS_DOT "t╬\\0╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001);
    } else if (i == 3) {
      // The plate (an I-section's flange) carries its effective width
      // b_eff = 10/(b0/t0)·(f_y0 t0)/(f_y1 t1)·b1 <= b1.
      const double ratio = t0 > 0.0 && b->t > 0.0 && b->fy > 0.0
                               ? 10.0 / (b0 / t0) * (c->fy0 * t0) / (b->fy * b->t)
                               : NAN;
      const double beff = std::fmin(ratio * b->b, b->b);
      if (Detail(c)) {  // with the digits the resistance after it needs
        // The formula's value, then the cap b1 where it is larger, so that
        // the line recomputes as the other width lines do.
        const bool capped = ratio * b->b > b->b;
        const LinearFormula kN = {0.0, b->fy * b->t / c->gM5 * 0.001};
        const FormulaUse use = {Linear_Formula_Value, &kN, 2};
        FormulaNumber width = {capped ? ratio * b->b : beff, 2, {}};
        if (capped)
          Format_Formula_Number(&width);
        else
          Format_Used_Number(&width, &use, 1);
        Write_OLI_Text(Detail(c),
                       "%sParameter b╬\\eff╬r = 10/(b╬\\0╬r/t╬\\0╬r)" RHS_DOT "(f╬\\y0╬r" RHS_DOT
                       "t╬\\0╬r)/(f╬\\y1╬r" RHS_DOT "t╬\\1╬r)" RHS_DOT "b╬\\1╬r = %s mm"_cp,
                       OLI_Indent_Prefix, width.text);
        if (capped) Write_OLI_Text(Detail(c), " > b╬\\1╬r  " CT_ARROW "  b╬\\eff╬r = %.1lf mm"_cp, b->b);
        Write_OLI_Text(Detail(c), "\n");
      }
      N = b->fy * b->t * beff / c->gM5;
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\1,Rd╬r = f╬\\y1╬r" RHS_DOT "t╬\\1╬r" RHS_DOT
                     "b╬\\eff╬r / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001);
    } else {
      // b_e,p with the digits the resistance after it needs.
      const LinearFormula kN = {q * 2.0 * b->t / std::sqrt(3.0) * 0.001, q * 2.0 / std::sqrt(3.0) * 0.001};
      const FormulaUse use = {Linear_Formula_Value, &kN, 2};
      WidthUses uses = {&use, 1, 0.0};
      const double bep = Calc_Effective_Width_bep(c->geometry, 0, Detail(c), &uses);
      N = q * (2.0 * b->t + 2.0 * bep) / std::sqrt(3.0);
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\1,Rd╬r = f╬\\y0╬r" RHS_DOT "t╬\\0╬r" RHS_DOT "(2" RHS_DOT
                     "t╬\\1╬r+2" RHS_DOT "b╬\\e,p╬r)/(3╬/1/2╬r" RHS_DOT OLI_GAMMA
                     "╬\\M5╬r) = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, N * 0.001);
    }
    N = Or_NaN(N);
    if (!std::isnan(N)) N = Apply_RHS_Brace_Factors(c, b, "N╬\\1,Rd╬r"_cp, N, false);
    const double flange = N;
    if (ih && !std::isnan(N)) {
      N *= factor;
      Write_OLI_Text(normal, "%sI-Profilstrebe: N╬\\1,Rd╬r = %.2lf" RHS_DOT "N╬\\1,Rd╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, factor, N * 0.001);
    }
    m->N = N;
    if (ih && c->want_ip) {
      // The couple of one flange's resistance over the flange distance.
      m->Mip = std::isnan(flange) ? NAN : flange * (b->h - b->t);
      Write_OLI_Text(normal, "%sBiegetragfähigkeit: M╬\\ip,1,Rd╬r = N╬\\1,Rd,Flansch╬r" RHS_DOT
                             "(h╬\\1╬r-t╬\\1╬r) = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, m->Mip * 1e-6);
    }
  }
}

static void Check_Transverse_Plate(RhsCheck* c, const RhsBrace* b, double beta, double eta,
                                   bool ih) {
  const double clear = c->b0 - 2.0 * c->t0;
  const bool wall = b->b >= clear - 0.001, punch = b->b <= clear + 0.001;
  PlateMode modes[TRANSVERSE_MODES] = {
      {beta <= 0.85, NAN, NAN, RESULT_RD_CHORD_FACE, RESULT_MIP_RD_CHORD_FACE, RESULT_U_CHORD_FACE,
       "Nachweis Flanschversagen des Gurtstabs"},
      {wall, NAN, NAN, RESULT_RD_SIDE_WALL, RESULT_MIP_RD_SIDE_WALL, RESULT_U_SIDE_WALL,
       "Nachweis Seitenwandversagen des Gurtstabs"},
      {punch, NAN, NAN, RESULT_RD_PUNCHING, RESULT_MIP_RD_PUNCHING, RESULT_U_PUNCHING,
       "Nachweis Durchstanzen"},
      {true, NAN, NAN, RESULT_RD_BRACE, RESULT_MIP_RD_BRACE, RESULT_U_BRACE,
       "Nachweis Versagen der Strebe"},
  };
  // The resistances once without a word for the smallest moment, then
  // with the print and the verdicts.
  RhsCheck quiet = *c;
  quiet.file = nullptr;
  quiet.normal = quiet.detailed = quiet.extended = quiet.skips = false;
  Transverse_Resistances(&quiet, b, beta, eta, ih, modes);
  double Mip_min = INFINITY;
  for (const PlateMode& m : modes)
    if (m.checked) Mip_min = std::isnan(m.Mip) || std::isnan(Mip_min) ? NAN : std::fmin(Mip_min, m.Mip);
  if (!(ih && c->want_ip)) Mip_min = NAN;

  // Each mode's block: the heading and resistance lines, then its verdict.
  for (int i = 0; i < TRANSVERSE_MODES; ++i) {
    if (!modes[i].checked) continue;
    PlateMode one[TRANSVERSE_MODES] = {modes[0], modes[1], modes[2], modes[3]};
    for (int other = 0; other < TRANSVERSE_MODES; ++other) one[other].checked = other == i;
    Transverse_Resistances(c, b, beta, eta, ih, one);
    const PlateMode* m = &one[i];
    Store(c, m->rd, m->N);
    if (ih && c->want_ip) Store(c, m->mip_rd, m->Mip);
    if (i == 0 && c->want_op) c->row->value[RESULT_MOP_RD_CHORD_FACE] = 0.0;
    if (ih && c->want_ip && std::isfinite(Mip_min) && c->normal)
      Write_OLI_Text(c->file, "%skleinste Biegetragfähigkeit: M╬\\ip,1,Rd╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, Mip_min * 1e-6);
    Judge(c, b, m, Mip_min);
  }
}

/* ---- the family ---- */

// What the rows of the further limits read.
struct PlateLimits {
  double beta, eta, b0, t0;
  bool longitudinal, with_Mip;
};

static const PlateLimits* Limits_Of(const ValidityCase* c) {
  return static_cast<const PlateLimits*>(c->data);
}
static double Plate_Beta(const ValidityCase* c) { return Limits_Of(c)->beta; }
static double Plate_Eta(const ValidityCase* c) { return Limits_Of(c)->eta; }
static double Plate_Chord_Slenderness(const ValidityCase* c) {
  return Validity_Ratio(Limits_Of(c)->b0, Limits_Of(c)->t0);
}
static bool Across_The_Chord(const ValidityCase* c) { return !Limits_Of(c)->longitudinal; }
// η of a plate along the chord counts where its moment is checked.
static bool Along_With_Moment(const ValidityCase* c) {
  return Limits_Of(c)->longitudinal && Limits_Of(c)->with_Mip;
}

static bool Along_The_Chord(const ValidityCase* c) { return Limits_Of(c)->longitudinal; }

// Table 7.13: β from 0.5 to 1 across the chord, β = t1/b0 <= 0.2 along
// it (where its chord face's formula holds) and η <= 4 with a moment,
// b0/t0 <= 30.
static const ValidityRow Plate_Rows[] = {
    {.scope = ROW_JOINT, .also = Across_The_Chord, .form = FORM_RANGE_BROKEN, .subject = "",
     .symbol = OLI_BETA ""_cp, .measure = Plate_Beta, .decimals = 3,
     .low = {.text = "0.5", .value = 0.5}, .high = {.text = "1.0", .value = 1.0}},
    {.scope = ROW_JOINT, .also = Along_The_Chord, .form = FORM_AT_MOST, .subject = "",
     .symbol = OLI_BETA ""_cp, .measure = Plate_Beta, .decimals = 3, .high = {.text = "0.2", .value = 0.2}},
    {.scope = ROW_JOINT, .also = Along_With_Moment, .form = FORM_AT_MOST, .subject = "",
     .symbol = OLI_ETA ""_cp, .measure = Plate_Eta, .decimals = 3, .high = {.text = "4", .value = 4.0}},
    {.scope = ROW_JOINT, .form = FORM_AT_MOST, .subject = "Gurt", .symbol = "b╬\\0╬r/t╬\\0╬r"_cp,
     .measure = Plate_Chord_Slenderness, .decimals = 2, .high = {.text = "30", .value = 30.0}},
};

// A plate along the chord beyond β = t1/b0 = 0.2, where its chord face's
// formula ends, is named in the final result as the other bounds of the
// joint's formulas are: the range block says it, and the final result's
// "Gültigkeitsbereich der Tabelle nicht eingehalten" alone would not say
// which bound it is.
static void Name_Plate_Beyond_Face_Formula(const JointRecord* joint, int n, double beta) {
  if (Compare_To_Limit(beta, 0.2) != LIMIT_ABOVE) return;
  char text[LIMIT_TEXT_SIZE];
  Request_EC3_1_8_Advice(joint->advicePending,
                         "Strebe %d: Blech längs zum Gurt, " OLI_BETA " = t╬\\%d╬r/b╬\\0╬r = %s > 0.2 (Tabelle 7.13)"_cp,
                         n, n, Format_Width_Ratio(text, beta));
}

// The further limits of plates and I-sections; -1 when the checks go on,
// else the family's result.
static int Check_Plate_Limits(const RhsCheck* c, bool longitudinal, double beta, double eta) {
  JointRecord* joint = c->joint;
  ValidityRun run = Start_Validity_Run(joint, c->file);
  if (run.detail)
    Write_OLI_Text(c->file, "%szusätzliche Grenzen (Tabelle 7.13%s):\n"_cp, OLI_Indent_Prefix,
                   c->want_ip || c->want_op ? "+7.14" : "");
  const PlateLimits limits{beta, eta, c->b0, c->t0, longitudinal, c->want_ip};
  ValidityCase vc = Start_Validity_Case(joint, -1);
  vc.data = &limits;
  Run_Validity_Rows(&run, &vc, Plate_Rows, sizeof Plate_Rows / sizeof Plate_Rows[0]);
  if (Finish_Validity_Run(&run, joint)) return 1;
  if (joint->validityOnly) return 1;
  return -1;
}

int Check_RHS_Chord_Plate_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  JointGeometryRecord* g = &joint->geometry;
  if (g->chordKind != MEMBER_RHS) return 0;
  if (g->braceKind != MEMBER_PLATE && g->braceKind != MEMBER_IH) return 0;
  if (g->jointType != JOINT_TY) return 0;
  if (std::fabs(float(g->braces[0].angle) - 90.0f) > 0.1f) {
    if (file)
      Write_OLI_Text(file, "%snur Gurt-Streben-Verbindungen mit einem rechten Winkel möglich\n"_cp,
                     OLI_Indent_Prefix);
    return 0;
  }
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  RhsCheck c;  // its members start at 0, its scratch geometry with the start
  if (!Start_RHS_Check(&c, joint, load_case, file, nullptr)) return 0;
  const bool ih = g->braceKind == MEMBER_IH;
  const bool longitudinal = !ih && !g->plateOrientation;
  // Table 7.14's moments hold at 90° as given, not for a brace the data
  // check took as 90°.
  const bool moments_allowed = (ih || longitudinal) && !g->spatial && Is_Given_At_Right_Angle(&g->braces[0]);
  c.want_ip = moments_allowed && std::fabs(c.Mip) >= 0.001;
  c.want_op = moments_allowed && std::fabs(c.Mop) >= 0.001;
  c.result = 1;
  if (Check_RHS_Chord_Validity(joint, load_case, file)) return 1;

  RhsBrace b = Get_RHS_Brace(&c, 0);
  // t1 of the formulas: a plate's thickness whichever way it stands, an
  // I or H section's flange.
  const ProfileRecord* p = &g->braces[0].profile;
  b.t = ih ? p->t_fo : p->t_w;
  // β on 0.2 or 0.85 within the file's precision is that bound, as of
  // every other joint: the branch taken and the line printed agree.
  const double beta = c.b0 > 0.0 ? Snap_Width_Ratio(b.b / c.b0) : NAN, eta = c.b0 > 0.0 ? b.h / c.b0 : NAN;
  if (longitudinal) Name_Plate_Beyond_Face_Formula(joint, b.n, beta);
  const int stop = Check_Plate_Limits(&c, longitudinal, beta, eta);
  if (stop >= 0) return stop;
  if (c.detailed)
    Write_OLI_Text(file, "%s╬HTragfähigkeit (Tabelle 7.13%s, %s-Knoten)\n"_cp, OLI_Indent_Prefix,
                   c.want_ip || c.want_op ? "+7.14" : "", Get_Joint_Type_Print_Name(c.type));

  Print_RHS_Brace_Heading(&c, b.n);
  if ((std::fabs(c.Mip) > 0.001 && !c.want_ip) || (std::fabs(c.Mop) > 0.001 && !c.want_op)) {
    Print_Unchecked_Moments(file, &g->braces[0]);
    c.result = 0;
  }
  if (longitudinal)
    Check_Longitudinal_Plate(&c, &b, beta, eta);
  else
    Check_Transverse_Plate(&c, &b, beta, eta, ih);
  return c.result;
}

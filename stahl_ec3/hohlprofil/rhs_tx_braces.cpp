// One brace of a T, Y or X joint on a rectangular chord: its modes in
// order, chord face failure, the chord side walls with the interpolation
// between β 0.85 and 1, brace failure and punching shear, and their
// verdicts; the side walls' resistances are rhs_tx_walls.cpp's, brace 1's
// moment resistances rhs_tx_moments.cpp's, and the digits of the brace's
// factors and ratios rhs_tx_lines.cpp's (rhs_tx_modes.h).
//
// Every mode's utilisation takes the brace's axial force against its own
// resistance and each moment against the smallest moment resistance of
// the modes checked, so the resistances are formed once without a word
// and once more with the print.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "material/ctools.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/hohlprofil/rhs_tx_modes.h"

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
    if (Detail(c)) Print_RHS_TX_Face_Qu_And_Qf(c, Qu, &Qf, unit, m->qf_recomputing);
  }
  return Or_NaN(N);
}

void Print_RHS_TX_Face_Qu_And_Qf(const RhsCheck* c, double Qu, const RhsStressFunction* Qf, double unit,
                                 unsigned recomputing) {
  Print_RHS_Qu_And_Qf(c,
                      "Q╬\\u╬r = 2" RHS_DOT OLI_ETA "/((1-" OLI_BETA ")" RHS_DOT "sin" OLI_THETA
                      ")+4/(1-" OLI_BETA ")╬/1/2╬r"_cp,
                      Qu, Qf, unit, recomputing);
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

// The interpolation's N_i,Rd in kN of β as printed (x[0]) between its ends
// N_i,Rd,85 and N_i,Rd,100 as their lines print them (p, in kN).
static double Interpolation_Of_Beta(const double* x, const void* p) {
  const double* ends = static_cast<const double*>(p);
  double y = NAN;
  return Interpolate_In_Interval_Twin(0.85, ends[0], 1.0, ends[1], x[0], &y) ? y : NAN;
}

// "Interpolation für β = ... → Tragfähigkeit: N_i,Rd = ... = N kN" (N in
// N): β with the digits that show its side of 0.85 and 1 and, more where
// it takes them, bring N back from the ends as printed.
static void Print_Interpolation(const RhsCheck* c, const RhsBrace* b, double beta, double N85, double N100,
                                double N) {
  OLIFile* f = Normal(c);
  if (!f) return;
  FormulaNumber end85 = {N85 * 0.001, 2, {}}, end100 = {N100 * 0.001, 2, {}};
  Format_Formula_Number(&end85);
  Format_Formula_Number(&end100);
  const double ends[2] = {Get_Printed_Value(&end85), Get_Printed_Value(&end100)};
  char shown[LIMIT_TEXT_SIZE];
  FormulaNumber ratio = {beta, Count_Printed_Decimals(Format_Width_Ratio(shown, beta)), {}};
  FormulaNumber result = {N * 0.001, 2, {}};
  Format_Formula_Numbers(&ratio, 1, &result, Interpolation_Of_Beta, ends);
  Write_OLI_Text(f,
                 "%sInterpolation für " OLI_BETA " = %s  " CT_ARROW
                 "  Tragfähigkeit: N╬\\%d,Rd╬r = N╬\\%d,Rd,85╬r...N╬\\%d,Rd,100╬r = %s kN\n"_cp,
                 OLI_Indent_Prefix, ratio.text, b->n, b->n, b->n, result.text);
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
        kn100 = Calc_Chord_Factor_kn(Detail(c), c->level, &c->stress, c->fy0,
                                     c->gM5, 1.0, m->kn100_recomputing);
        if (kn100 < 0.0) kn100 = NAN;
      }
      double N100 = Tx_Wall(c, b, m, kn100, m->interpolated ? &m->kn100_recomputing : &m->kn_recomputing);
      // π/4 of a tube named as the line before it names the walls.
      char symbol100[32];
      Name_RHS_Resistance(c, symbol100, sizeof symbol100, Get_Tx_Wall_Label(m), b->n);
      if (!std::isnan(N100)) N100 = Apply_RHS_Brace_Factors(c, b, symbol100, N100, false);
      N = N100;
      if (m->interpolated) {
        // EN 1993-1-8 Table 7.11: N_i,Rd,85 is chord face failure at
        // β = 0.85 in every term, k_n included.
        double kn85 = m->kn;
        if (!c->cidect && c->geometry->knOverride == 0.0)
          kn85 = Calc_Chord_Factor_kn(Detail(c), c->level, &c->stress, c->fy0,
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
          Print_Interpolation(c, b, m->beta, N85, N100, N);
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
  const double kn = Calc_Chord_Factor_kn(nullptr, 0, &c->stress, c->fy0, c->gM5, beta);
  return kn < 0.0 ? NAN : kn;
}

// Whether the brace has its own β (and η) printed: in a run of several
// braces, with k_n under it, and as the one brace of a partial computation
// whose β or η is not the proof's (brace 3 of a KT joint verified as a T
// joint, each plane of a spatial X joint, each brace of a DK joint as its
// X joint): the proof printed the mean β of the braces and η of brace 1,
// or none; there k_n is the run's, printed before the brace.
static bool Takes_Own_Ratios(const RhsCheck* c, const TxModes* m) {
  if (std::isnan(c->kn_beta)) return true;
  return c->geometry->singleBraceBeta && Differs_From_Proof_Ratios(c->joint, m->beta, m->eta);
}
static bool Has_Own_Ratios(const RhsCheck* c, const TxModes* m) { return c->normal && Takes_Own_Ratios(c, m); }
static bool Has_Own_Chord_Factor(const RhsCheck* c) { return c->normal && std::isnan(c->kn_beta); }

// The brace's own β and η with the digits the lines kept in m need, their
// chord factors as they come.
static void Form_Tx_Ratios(const RhsCheck* c, const TxModes* m, FormulaNumber* beta, FormulaNumber* eta) {
  BetaUses own;
  Start_Beta_Uses(&own, m->beta, m->eta);
  Note_Ratio_Lines(c, m, &own);
  if (c->cidect && c->detailed) {  // C1 of β on the Q_f line
    const RhsStressFunction qf = Calc_RHS_Qf(c, false, m->beta);
    if (Is_RHS_Qf_Of_Beta(&qf)) Note_RHS_Qf_Beta_Use(c, &qf, m->qf_recomputing, &own);
  }
  Format_Used_Ratios(&own, beta, eta);
}

// Whether a line of the brace that prints takes η.
static bool Takes_Eta(const RhsCheck* c, const TxModes* m) {
  for (int i = 0; i < m->line_count; ++i)
    if ((m->lines[i].ratios & RATIO_LINE_ETA) && (m->lines[i].kn != 0.0 || c->detailed)) return true;
  return false;
}

// β and η as the brace's lines take them: its own as printed where it
// prints them, else the proof's as printed where they are the proof's.
static void Get_Tx_Shown_Ratios(const RhsCheck* c, const TxModes* m, double* shown_beta, double* shown_eta) {
  *shown_beta = Get_Shown_Beta(c->joint, m->beta);
  *shown_eta = Get_Shown_Eta(c->joint, m->eta);
  if (!Has_Own_Ratios(c, m)) return;
  FormulaNumber beta, eta;
  Form_Tx_Ratios(c, m, &beta, &eta);
  *shown_beta = Get_Printed_Value(&beta);
  if (Takes_Eta(c, m)) *shown_eta = Get_Printed_Value(&eta);
}

// The brace's own β, and η where its lines take it, with the digits those
// lines need, their chord factors as they come; β and η as printed into
// shown_beta and shown_eta.
static void Print_Tx_Ratios(const RhsCheck* c, const RhsBrace* b, const TxModes* m, double* shown_beta,
                            double* shown_eta) {
  FormulaNumber beta, eta;
  Form_Tx_Ratios(c, m, &beta, &eta);
  *shown_beta = Get_Printed_Value(&beta);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_BETA " = b╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, beta.text);
  if (!Takes_Eta(c, m)) return;
  *shown_eta = Get_Printed_Value(&eta);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_ETA " = h╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, eta.text);
}

// The brace's own k_n, with the decimal counts of the lines that take it.
static void Print_Tx_Chord_Factor(const RhsCheck* c, double beta, unsigned recomputing) {
  if (!c->cidect && c->geometry->knOverride == 0.0)
    Calc_Chord_Factor_kn(c->file, c->level, &c->stress, c->fy0, c->gM5, beta, recomputing);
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
  // Table 7.14 holds for a brace at 90° as given, not one the data check
  // took as 90°.
  m.moments = b->k == 0 && (c->want_ip || c->want_op) && Is_Given_At_Right_Angle(&c->geometry->braces[b->k]);
  m.Nface = m.Nwall = m.Nbrace = m.Npunch = NAN;
  m.MipFace = m.MopFace = m.MipWall = m.MopWall = m.MipBrace = m.MopBrace = m.MopDistortion = NAN;
  m.qf_recomputing = m.kn_recomputing = m.kn85_recomputing = m.kn100_recomputing = FORMULA_ANY_DECIMALS;
  return m;
}

bool Takes_RHS_TX_kn(const RhsCheck* c, const RhsBrace* b) {
  const TxModes m = Start_Tx_Modes(c, b);
  const JointGeometryRecord* g = c->geometry;
  // Between β 0.85 and 1 the interpolation takes k_n at its two ends, and
  // the side walls' and the brace's moments take none.
  return (m.face && !g->sideWallsOnly) || (m.wall && !g->withoutSideWalls && !m.interpolated);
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
  double shown_beta, shown_eta;
  Get_Tx_Shown_Ratios(c, &m, &shown_beta, &shown_eta);
  Note_kn_Lines(&m, shown_beta, shown_eta);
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
  // A brace with its own β notes C1 into its own β's line, not the proof's.
  const bool beta_use = c->cidect && !Takes_Own_Ratios(c, &m) && Takes_RHS_Qf_Beta(c, &qf, m.beta);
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
  if (Has_Own_Ratios(c, &m)) Print_Tx_Ratios(c, b, &m, &shown_beta, &shown_eta);
  if (!c->cidect && c->normal) Note_kn_Lines(&m, shown_beta, shown_eta);
  if (Has_Own_Chord_Factor(c) && Takes_RHS_TX_kn(c, b)) Print_Tx_Chord_Factor(c, m.beta, m.kn_recomputing);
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

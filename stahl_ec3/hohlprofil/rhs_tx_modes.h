// The working state of one brace of a T, Y or X joint on a rectangular
// chord, which its modes share across the files that check them: the
// brace's mode resistances and chord factors, the digits of its factors
// and ratios, and the lines that take them (rhs_tx_lines.cpp), the side
// walls (rhs_tx_walls.cpp) and brace 1's moments (rhs_tx_moments.cpp);
// the modes in order and their verdicts are rhs_tx_braces.cpp's.
#pragma once

#include <cmath>

#include "jovlib/formula_numbers.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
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

static inline OLIFile* Normal(const RhsCheck* c) { return c->normal ? c->file : nullptr; }
static inline OLIFile* Detail(const RhsCheck* c) { return c->detailed ? c->file : nullptr; }
static inline OLIFile* Extended(const RhsCheck* c) { return c->extended ? c->file : nullptr; }

static inline double Or_NaN(double x) { return std::isfinite(x) && x >= 0.0 ? x : NAN; }

/* ---- the digits of the brace's factors and ratios (rhs_tx_lines.cpp) ---- */

// A line that takes Q_f as printed, its result Q_f·rest (rest in kN or
// kNm, printed with two decimals), noted in the run that collects them.
void Note_Qf_Use(TxModes* m, double Qf, double rest);
// Q_f as the brace's lines print it.
double Printed_Qf(const TxModes* m, const RhsStressFunction* Qf);
// The CIDECT chord factor of the row: C1 = 0.6 - 0.5 β under chord
// compression, else 0.1, noted as a use of the resistance Q_u·Q_f·unit
// (kN).
RhsStressFunction Tx_Qf(const RhsCheck* c, TxModes* m, double Qu, double unit);
// A line that takes k_n as printed, its result kn·rest (rest in kN or
// kNm, printed with two decimals), noted into the decimal counts of its
// factor in the run that collects them.
void Note_kn_Use(const TxModes* m, unsigned* recomputing, double kn, double rest);

// EN 1993-1-8 Table 7.11: chord face failure (N) at β and η of a brace at
// sin θ = s with k_n·f_y0·t0²/γM5 = knq, and the CIDECT Q_u of the same
// resistance Q_u·Q_f·f_y0·t0²/(sin θ·γM5): the one formula of the values
// and of the lines that take β and η as printed.
double Face_N(double beta, double eta, double knq, double s);
double Face_Qu(double beta, double eta, double s);
// The CIDECT "mit Q_u = 2·η/((1-β)·sinθ)+4/(1-β)^1/2" line of that
// resistance Q_u·Q_f·unit (kN), Q_f with the decimal counts in
// recomputing (Print_RHS_Qu_And_Qf).
void Print_RHS_TX_Face_Qu_And_Qf(const RhsCheck* c, double Qu, const RhsStressFunction* Qf, double unit,
                                 unsigned recomputing);
// The chord face's moment resistances of EN 1993-1-8 Table 7.14 and of the
// CIDECT formulas, M = Q_u·k·f_y0·t0²·d/γM5 with k = k_n or Q_f: in the
// plane over d = h1 with Q_u = 1/(2η) + 2/(1-β)^1/2 + η/(1-β), across it
// over d = b1 with Q_u = η(1+β)/(2β(1-β)) + (2(1+β)/(β(1-β)))^1/2, which is
// EN's h1(1+β)/(2(1-β)) + (2 b0 b1 (1+β)/(1-β))^1/2 over b1, the line of
// β alone (Face_Op_EN).
double Face_Qu_Ip(double beta, double eta);
double Face_Qu_Op(double beta, double eta);
double Face_Op_EN(double beta, double h1, double b0, double b1);
// The lines of those formulas of β (x[0]) and η (x[1]) as printed, or of
// η alone at β = 0.85; p the line's other numbers.
double Face_N_kN(const double* x, const void* p);
double Face_N85_kN(const double* x, const void* p);
double Face_Qu_Of(const double* x, const void* p);
double Face_Qu85_Of(const double* x, const void* p);
double Face_Qu_Ip_Of(const double* x, const void*);
double Face_Qu_Op_Of(const double* x, const void*);
double Face_Ip_kNm(const double* x, const void* p);
double Face_Op_EN_kNm(const double* x, const void* p);

// Keeps a line of the brace at β_c that takes β and η, or η alone at β_c
// = 0.85 (formula85), or β alone (without formula85 of a line without η):
// its k_n, 0 of a CIDECT Q_u line.
void Keep_Ratio_Line(TxModes* m, double beta_c, FormulaOfPrinted formula, FormulaOfPrinted formula85, bool eta,
                     const double* param, int count, double kn, unsigned* kn_uses, double Qu, double unit);
// The kept lines noted in uses where they take its β and η: CIDECT's Q_u
// lines only where the proof prints them (in detail).
void Note_Ratio_Lines(const RhsCheck* c, const TxModes* m, BetaUses* uses);
// The decimal counts of each kept EN line's k_n with which the line
// recomputes from β and η as printed (shown_beta, shown_eta).
void Note_kn_Lines(const TxModes* m, double shown_beta, double shown_eta);

/* ---- the side walls (rhs_tx_walls.cpp) ---- */

// The format ("%d" the brace's number) of the side walls' resistance as
// its lines name it: N_i,Rd at β = 1, else N_i,Rd,100, the end of the
// interpolation.
const char* Get_Tx_Wall_Label(const TxModes* m);

// N_i,Rd at β = 1 (the side walls) with the chord factor kn of β = 1, whose
// lines' decimal counts are kn_uses; for X joints at most the shear
// resistance of the chord's side walls.
double Tx_Wall(const RhsCheck* c, const RhsBrace* b, TxModes* m, double kn, unsigned* kn_uses);

/* ---- brace 1's moments (rhs_tx_moments.cpp) ---- */

// b_eff of brace b, printed with the digits that N_1,Rd of terms and, where
// they are printed, M_ip,1,Rd and M_op,1,Rd need to recompute from it.
double Tx_Brace_Width(RhsCheck* c, const RhsBrace* b, const TxModes* m, const BraceFailureTerms* N);
// The moment resistances of the chord face, the side walls and the brace
// (of its b_eff), and of the chord's distortion, into m with their lines.
void Tx_Face_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m);
void Tx_Wall_Moments(const RhsCheck* c, const RhsBrace* b, TxModes* m);
void Tx_Brace_Moments(const RhsCheck* c, const RhsBrace* b, double beff, TxModes* m);
void Tx_Distortion(const RhsCheck* c, const RhsBrace* b, TxModes* m);

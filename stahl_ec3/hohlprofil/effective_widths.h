// Effective widths of braces on rectangular chords (EN 1993-1-8 Table
// 7.10): b_e,p for punching shear, b_e,ov of an overlapping brace and b_eff
// for brace failure.  Each is computed for one brace, printed with its
// formula when a print list is given, and capped at the brace's width;
// with the resistances that take them (brace failure, punching shear and
// an overlapping brace), so that a resistance and the digits of the width
// its line takes come from one formula.
//
// Widths in mm.  A zero width, thickness or yield strength in a ratio gives
// the width 0, never an infinity: the resistance built on it is then not
// determinable.
#pragma once

#include "jovlib/formula_numbers.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The lines after a width's parameter line that print only their formula
// and result and take the width as printed (capped at the brace): the
// width prints with two decimals or as many more as they need to
// recompute, and printed is left the width they take as printed.  At
// most four uses.
struct WidthUses {
  const FormulaUse* uses;
  int count;
  double printed;
};

// b_e,p = 10/(b0/t0)·b_i <= b_i of brace index brace (0 to 2).
double Calc_Effective_Width_bep(const JointGeometryRecord* geometry, int brace, OLIFile* file,
                                WidthUses* uses = nullptr);
// b_e,ov = 10/(b_j/t_j)·(f_yj t_j)/(f_yi t_i)·b_i <= b_i of the
// overlapping brace index i on the overlapped brace index j; 0 unless the
// joint is a K or N joint whose braces overlap and both indices are below
// the brace count.  The print names the braces by their positions.
double Calc_Effective_Width_beov(const JointGeometryRecord* geometry, int i, int j, OLIFile* file,
                                 WidthUses* uses = nullptr);
// b_eff = 10/(b0/t0)·(f_y0 t0)/(f_yi t_i)·b_i <= b_i; on a channel chord
// b0* = b0 - 2(t_f + r) takes the place of b0.
double Calc_Effective_Width_beff(const JointGeometryRecord* geometry, int brace, OLIFile* file,
                                 WidthUses* uses = nullptr);

// N_i,Rd of an overlapping brace in N (EN 1993-1-8 Table 7.10):
// f_yi t_i/γM5 (unit) times b_eff + b_e,ov + 2 h_i λ_ov/50 - 4 t_i below
// λ_ov = 50 %, with 2 h_i up to 80 %, with b_i for b_eff beyond.
struct OverlapTerms {
  double unit, b, h, t, lambda, beff, beov;
};
double Calc_Overlap_Brace_Resistance(const OverlapTerms* terms);

// The resistance line takes λ_ov, b_eff and b_e,ov each as printed on its
// own line: each is printed with the digits that make the line's result
// (kN, two decimals) recompute from the terms printed before it, those
// after it taken exactly.  A use of one term, kept while it is printed.
enum OverlapTerm { OVERLAP_LAMBDA, OVERLAP_BEFF, OVERLAP_BEOV };
struct OverlapUse {
  OverlapTerms terms;
  OverlapTerm term;
  FormulaUse use;
};
// The use of term by the resistance; count 0 where the resistance does
// not take it (λ_ov from 50 %, b_eff from 80 %).
int Form_Overlap_Use(OverlapUse* use, const OverlapTerms* terms, OverlapTerm term);
// λ_ov's line and b_e,ov's line of the overlapping brace i on brace j,
// each with its use; terms is left with each as printed.
void Print_Overlap_Ratio(const JointGeometryRecord* geometry, OLIFile* file, OverlapTerms* terms);
void Print_Overlap_Width_beov(const JointGeometryRecord* geometry, int i, int j, OLIFile* file,
                              OverlapTerms* terms);

// Brace failure of a rectangular brace (EN 1993-1-8 Tables 7.10, 7.12 and
// 7.24) in N: f_yi t_i (2 h_i - 4 t_i + b + widths·b_eff)/γM5, beside a
// gap with b = b_i and one b_eff, in a T, Y or X joint with b = 0 and
// two.  The one formula of the resistance and of the digits of the b_eff
// its line takes as printed (the use: its result in kN, two decimals).
struct BraceFailureTerms {
  double fy, t, h, b, widths, gM5;
};
double Calc_Brace_Failure_Resistance(const BraceFailureTerms* terms, double beff);
FormulaUse Form_Brace_Failure_Use(const BraceFailureTerms* terms);

// Punching shear of a brace on a rectangular chord's face (Tables 7.10 and
// 7.12) in N: f_y0 t0/(3^1/2 sin θ)·(2 h_i/sin θ + b + widths·b_e,p)/γM5,
// beside a gap with b = b_i and one b_e,p, in a T, Y or X joint with b = 0
// and two; s is sin θ.  The one formula of the resistance and of the
// digits of the b_e,p its line takes as printed.
struct PunchingTerms {
  double fy0, t0, s, h, b, widths, gM5;
};
double Calc_Punching_Resistance(const PunchingTerms* terms, double bep);
FormulaUse Form_Punching_Use(const PunchingTerms* terms);

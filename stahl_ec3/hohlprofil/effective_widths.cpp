// Effective widths b_e,p, b_e,ov and b_eff of braces on rectangular chords,
// and the resistances that take them as printed.
#include "stahl_ec3/hohlprofil/effective_widths.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

// n/d of two widths, thicknesses or strengths; 0 when one of them is not
// positive, so that no infinity reaches a width.
static double Ratio_Or_Zero(double n, double d) {
  // Dividing before the test is harmless with doubles: d = 0 gives an infinity or NaN that the
  // test below turns into 0, so b0 = 200 over t0 = 0 yields 0 and the width built on it is 0.
  const double r = n / d;
  return n > 0.0 && d > 0.0 && std::isfinite(r) ? r : 0.0;
}

// The width v capped at the brace width b_i (and never below 0).
static double Cap_Width(double v, double bi) { return bi > 0.0 ? std::fmin(v, bi) : 0.0; }

// The chord's width across the joint plane and its wall thickness.
static void Chord_Width(const JointGeometryRecord* g, double* b0, double* t0) {
  *b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  *t0 = g->chord.t_w;
}

// Width of brace k in the joint's plate orientation and the brace's own turn; k must already be a
// valid index.
static double Brace_Width(const JointGeometryRecord* g, int k) {
  return Get_Member_Width(&g->braces[k].profile, g->plateOrientation, g->braces[k].turned);
}

// Unlike the width, the thickness ignores the brace's turn and depends only on the plate
// orientation.
static double Brace_Thickness(const JointGeometryRecord* g, int k) {
  return Get_Member_Thickness(&g->braces[k].profile, g->plateOrientation);
}

// A use of the width as the brace takes it: the printed width capped.
struct CappedUse {
  // The caller's use, whose formula expects the width after capping, not the raw printed value.
  const FormulaUse* use;
  double bi;
};

// Lets the digit search on the uncapped width be judged by what the use computes from the capped
// width: printed 130.4 with b_i = 120 hands 120 to the use.
static double Result_Of_Capped_Width(const double* printed, const void* data) {
  const CappedUse* c = static_cast<const CappedUse*>(data);
  const double width = Cap_Width(printed[0], c->bi);
  return c->use->formula(&width, c->use->data);
}

// The width v (capped at b_i where used) formatted with two decimals, or
// as many more as its uses need; the width as printed and capped is left
// in uses.
static void Format_Width(FormulaNumber* width, double v, double bi, WidthUses* uses) {
  // The size of the stack arrays below, matching the four uses the header allows.
  enum { MOST_USES = 4 };
  *width = {v, 2, {}};
  if (!uses) {
    Format_Formula_Number(width);
    return;
  }
  // Keeps the loop inside capped and used; a larger count would overrun them.
  assert(uses->count >= 0 && uses->count <= MOST_USES);
  CappedUse capped[MOST_USES];
  FormulaUse used[MOST_USES];
  // Each used[i] points at capped[i], so both arrays must live until Format_Used_Number returns.
  for (int i = 0; i < uses->count; ++i) {
    capped[i] = {&uses->uses[i], bi};
    used[i] = {Result_Of_Capped_Width, &capped[i], uses->uses[i].decimals};
  }
  // May raise the decimals above two until every use's result recomputes from the printed width.
  Format_Used_Number(width, used, uses->count);
  // The printed digits read back at their decimals and capped, so the uses take the same number
  // the reader sees.
  uses->printed = Cap_Width(Printed_OLI_Fixed(width->value, width->decimals), bi);
}

// Only checks the array bound; b_e,p and b_eff accept a slot beyond braceCount, while b_e,ov also
// tests the count.
static bool Is_Brace_Index(int k) { return k >= 0 && k < JOINT_BRACES; }

double Calc_Effective_Width_bep(const JointGeometryRecord* g, int brace, OLIFile* file, WidthUses* uses) {
  if (!g || !Is_Brace_Index(brace)) return 0.0;
  double b0, t0;
  Chord_Width(g, &b0, &t0);
  const double bi = Brace_Width(g, brace);
  // With b0 = 200 and t0 = 10, 10/(200/10) = 0.5, so b_i = 100 gives 50 mm; a zero t0 makes the
  // inner ratio 0 and therefore the width 0.
  const double v = Ratio_Or_Zero(10.0, Ratio_Or_Zero(b0, t0)) * bi;
  if (file) {
    const int n = Get_Printed_Brace_Number(g, brace);
    FormulaNumber width;
    Format_Width(&width, v, bi, uses);
    Write_OLI_Text(file, "%sParameter b╬\\e,p╬r = 10/(b╬\\0╬r/t╬\\0╬r)%sb╬\\%d╬r = %s mm"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, n, width.text);
    // The 0.1 mm margin keeps a width equal to b_i up to rounding from printing the cap; the
    // returned value is capped exactly.
    if (v > bi + 0.1)
      Write_OLI_Text(file, " > b╬\\%d╬r  " CT_ARROW "  b╬\\e,p╬r = b╬\\%d╬r = %.1lf mm"_cp, n, n,
                     bi);
    Write_OLI_Text(file, "\n");
  }
  return Cap_Width(v, bi);
}

double Calc_Effective_Width_beov(const JointGeometryRecord* g, int i, int j, OLIFile* file,
                                 WidthUses* uses) {
  // b_e,ov exists only for K or N joints whose gap is an overlap; every other joint gets 0.
  if (!g || g->jointType != JOINT_KN || !Is_Overlap_Gap(g->gap)) return 0.0;
  if (!Is_Brace_Index(i) || !Is_Brace_Index(j) || i >= g->braceCount || j >= g->braceCount)
    return 0.0;
  const double bi = Brace_Width(g, i), ti = Brace_Thickness(g, i);
  const double bj = Brace_Width(g, j), tj = Brace_Thickness(g, j);
  const double fyi = g->braces[i].profile.material.fy, fyj = g->braces[j].profile.material.fy;
  // The factor on b_i: b_j/t_j = 20 and equal f_y·t on both braces give k = 0.5.
  const double k = Ratio_Or_Zero(10.0, Ratio_Or_Zero(bj, tj)) * Ratio_Or_Zero(fyj * tj, fyi * ti);
  if (file) {
    const char* dot = OLI_Mult_Dot;
    const int ni = Get_Printed_Brace_Number(g, i), nj = Get_Printed_Brace_Number(g, j);
    FormulaNumber width;
    Format_Width(&width, k * bi, bi, uses);
    Write_OLI_Text(file,
                   "%sParameter b╬\\e,ov╬r = 10/(b╬\\%d╬r/t╬\\%d╬r)%s(f╬\\y%d╬r%st╬\\%d╬r)"
                   "/(f╬\\y%d╬r%st╬\\%d╬r)%sb╬\\%d╬r = %s mm"_cp,
                   OLI_Indent_Prefix, nj, nj, dot, nj, dot, nj, ni, dot, ni, dot, ni, width.text);
    // With b_i positive, k·b_i > b_i exactly when k > 1, so no margin is needed here.
    if (k > 1.0)
      Write_OLI_Text(file, " > b╬\\%d╬r  " CT_ARROW "  b╬\\e,ov╬r = b╬\\%d╬r = %.1lf mm"_cp, ni, ni,
                     bi);
    Write_OLI_Text(file, "\n");
  }
  return Cap_Width(k * bi, bi);
}

double Calc_Effective_Width_beff(const JointGeometryRecord* g, int brace, OLIFile* file, WidthUses* uses) {
  if (!g || !Is_Brace_Index(brace)) return 0.0;
  double b0, t0;
  Chord_Width(g, &b0, &t0);
  const bool channel = g->chordKind == MEMBER_CHANNEL;
  // On a channel chord b0 becomes the inner width, while t0 stays the web thickness taken from
  // Chord_Width.
  if (channel) b0 = Calc_Channel_Inner_Width(&g->chord);
  const double bi = Brace_Width(g, brace), ti = Brace_Thickness(g, brace);
  const double fy0 = g->chord.material.fy, fyi = g->braces[brace].profile.material.fy;
  const double v =
      Ratio_Or_Zero(10.0, Ratio_Or_Zero(b0, t0)) * Ratio_Or_Zero(fy0 * t0, fyi * ti) * bi;
  if (file) {
    const char* dot = OLI_Mult_Dot;
    const int n = Get_Printed_Brace_Number(g, brace);
    FormulaNumber width;
    Format_Width(&width, v, bi, uses);
    // The "*" after b0 marks the inner width of a channel chord, explained on the line written
    // below.
    Write_OLI_Text(file,
                   "%sParameter b╬\\eff╬r = 10/(b╬\\0╬r%s/t╬\\0╬r)%s(f╬\\y0╬r%st╬\\0╬r)"
                   "/(f╬\\y%d╬r%st╬\\%d╬r)%sb╬\\%d╬r = %s mm"_cp,
                   OLI_Indent_Prefix, channel ? "*" : "", dot, dot, n, dot, n, dot, n, width.text);
    if (v > bi + 0.1)
      Write_OLI_Text(file, " > b╬\\%d╬r  " CT_ARROW "  b╬\\eff╬r = %.1lf mm"_cp, n, bi);
    Write_OLI_Text(file, "\n");
    if (channel) {
      Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
      Write_Channel_Inner_Width(file, b0);
      Write_OLI_Text(file, "\n");
    }
  }
  return Cap_Width(v, bi);
}

/* ---- the resistance of an overlapping brace ---- */

double Calc_Overlap_Brace_Resistance(const OverlapTerms* t) {
  // λ_ov = 40 with h = 200 contributes 2·200·40/50 = 320; exactly 50 already falls to the next
  // branch and exactly 80 to the last.
  if (t->lambda < 50.0) return t->unit * (t->beff + t->beov + 2.0 * t->h * t->lambda / 50.0 - 4.0 * t->t);
  if (t->lambda < 80.0) return t->unit * (t->beff + t->beov + 2.0 * t->h - 4.0 * t->t);
  // From 80 % on, b_i replaces b_eff, so b_eff no longer enters.
  return t->unit * (t->b + t->beov + 2.0 * t->h - 4.0 * t->t);
}

// The resistance in kN with the use's term as printed.
static double Overlap_Brace_Resistance_kN(const double* printed, const void* data) {
  const OverlapUse* u = static_cast<const OverlapUse*>(data);
  // A copy, so the caller's terms stay exact and only the one term takes its printed value.
  OverlapTerms t = u->terms;
  // Any term other than λ_ov or b_eff is taken as b_e,ov.
  double* term = u->term == OVERLAP_LAMBDA ? &t.lambda : u->term == OVERLAP_BEFF ? &t.beff : &t.beov;
  *term = printed[0];
  // The formula works in N; uses compare kN.
  return Calc_Overlap_Brace_Resistance(&t) * 0.001;
}

int Form_Overlap_Use(OverlapUse* u, const OverlapTerms* terms, OverlapTerm term) {
  u->terms = *terms;
  u->term = term;
  // The use's data points at u itself, so u must stay in place for as long as the use is called.
  u->use = {Overlap_Brace_Resistance_kN, u, 2};
  // Returns 1 only where the branch actually taken reads the term: λ_ov below 50, b_eff below 80,
  // b_e,ov always.
  if (term == OVERLAP_LAMBDA) return terms->lambda < 50.0 ? 1 : 0;
  if (term == OVERLAP_BEFF) return terms->lambda < 80.0 ? 1 : 0;
  return 1;
}

void Print_Overlap_Ratio(const JointGeometryRecord* g, OLIFile* file, OverlapTerms* t) {
  OverlapUse u;
  const int count = Form_Overlap_Use(&u, t, OVERLAP_LAMBDA);
  double printed = t->lambda;
  // When the resistance does not read λ_ov, no use and no printed slot are passed.
  Calc_Overlap_Ratio(g, file, count ? &u.use : nullptr, count ? &printed : nullptr);
  // Without a print list, printed still equals the exact value, so nothing changes.
  if (file && t->lambda >= 0.0) t->lambda = printed;  // a snapped bound prints as itself
}

void Print_Overlap_Width_beov(const JointGeometryRecord* g, int i, int j, OLIFile* file, OverlapTerms* t) {
  OverlapUse u;
  // printed starts at the exact b_e,ov, which is kept if Format_Width never runs.
  WidthUses uses = {&u.use, Form_Overlap_Use(&u, t, OVERLAP_BEOV), t->beov};
  Calc_Effective_Width_beov(g, i, j, file, &uses);
  // With a count of 0, the width's digits were not searched for this line, and b_e,ov stays exact.
  if (file && uses.count) t->beov = uses.printed;
}

/* ---- brace failure and punching shear ---- */

double Calc_Brace_Failure_Resistance(const BraceFailureTerms* t, double beff) {
  // f_y = 355, t = 10, h = 200, b = 0, widths = 2, b_eff = 80, γM5 = 1 give 3550·520 = 1 846 000
  // N.
  return t->fy * t->t * (2.0 * t->h - 4.0 * t->t + t->b + t->widths * beff) / t->gM5;
}

// The resistance in kN with b_eff as printed.
static double Brace_Failure_Resistance_kN(const double* printed, const void* terms) {
  return Calc_Brace_Failure_Resistance(static_cast<const BraceFailureTerms*>(terms), printed[0]) * 0.001;
}

// The use keeps the terms pointer, so terms must outlive it; its result is compared at two
// decimals.
FormulaUse Form_Brace_Failure_Use(const BraceFailureTerms* terms) { return {Brace_Failure_Resistance_kN, terms, 2}; }

double Calc_Punching_Resistance(const PunchingTerms* t, double bep) {
  // h_i/sin θ is the brace's length along the chord face; with s = 1 it is h_i itself.
  return t->fy0 * t->t0 / (std::sqrt(3.0) * t->s) * (2.0 * t->h / t->s + t->b + t->widths * bep) / t->gM5;
}

// The resistance in kN with b_e,p as printed.
static double Punching_Resistance_kN(const double* printed, const void* terms) {
  return Calc_Punching_Resistance(static_cast<const PunchingTerms*>(terms), printed[0]) * 0.001;
}

// As with brace failure, the use holds terms by pointer and is judged at two decimals.
FormulaUse Form_Punching_Use(const PunchingTerms* terms) { return {Punching_Resistance_kN, terms, 2}; }

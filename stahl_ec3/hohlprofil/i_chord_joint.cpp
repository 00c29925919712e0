// Hollow-section braces on I-section chords: the effective widths b_w of
// the chord web and p_eff of the brace, chord web yielding and brace
// failure with the moment of brace 1, the waiver of these checks in a
// narrow gap, chord shear, overlaps and the web stiffeners.
#include "stahl_ec3/hohlprofil/i_chord_joint.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/open_chord_frame.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"
#include "stahl_ec3/stiffener_welds.h"

static const char* const WEB_CHECK = "Fließen des Stegs des Gurtstabs"_cp;
static const char* const BRACE_CHECK = "Nachweis Versagen der Strebe";

// The chord: web and flange thickness, root radius (0 for a welded
// section), flange width.
struct IChord {
  double tw, tf, r, b0;
};

static IChord Get_I_Chord(const JointRecord* joint) {
  const ProfileRecord* p = &joint->geometry.chord;
  return IChord{p->t_w, p->t_fo, p->rolled ? p->r : 0.0, p->b_fo};
}

static double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// A width w against its cap: the side as the numbers are, and both with
// the decimals (at least decimals) that show it on the line.
struct CappedWidth {
  LimitSide side;
  LimitNumber width, cap;
};

// The lines after a width's line that take it as printed and print only
// their result (at most four).
struct WidthTakers {
  FormulaUse use[4];
  int count;
  double printed;  // the width as printed and capped, left by the print
};

static void Take_Width(WidthTakers* t, const LinearFormula* line, int decimals) {
  assert(t->count < 4);
  t->use[t->count++] = {Linear_Formula_Value, line, decimals};
}

// Where a width is not capped, its lines take it as printed: it gets the
// digits they need to recompute.
static CappedWidth Compare_Capped_Width(double w, double most, int decimals,
                                        WidthTakers* takers = nullptr) {
  CappedWidth c{Compare_To_Limit(w, most), {w, decimals, ""}, {most, decimals, ""}};
  Format_Limit_Numbers(&c.width, &c.cap, 1);
  if (takers && c.side != LIMIT_ABOVE) {
    FormulaNumber n = {w, Count_Printed_Decimals(c.width.text), {}};
    Format_Used_Number(&n, takers->use, takers->count);
    if (n.decimals > Count_Printed_Decimals(c.width.text)) std::snprintf(c.width.text, sizeof c.width.text, "%s", n.text);
  }
  if (takers) takers->printed = c.side == LIMIT_ABOVE ? most : std::strtod(c.width.text, nullptr);
  return c;
}

// b_w = h_i/sin θ_i + 5 (t_f + r) <= 2 t_i + 10 (t_f + r).
static double Web_Width(const JointPrint* p, const IChord* ch, const OpenBrace* b,
                        WidthTakers* takers) {
  const double w = Positive_Or_Zero(Ratio(b->h, b->sin_theta) + 5.0 * (ch->tf + ch->r));
  const double most = 2.0 * b->t + 10.0 * (ch->tf + ch->r);
  if (p->detailed) {
    const char* dot = OLI_Mult_Dot;
    const CappedWidth c = Compare_Capped_Width(w, most, 2, takers);
    Write_OLI_Text(p->file,
                   "%swirksame Breite des Gurt-Stegblechs b╬\\w╬r = h╬\\%d╬r/sin(" OLI_THETA
                   "╬\\%d╬r)+5%s(t╬\\f╬r+r) = %s mm"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, c.width.text);
    Write_OLI_Text(p->file, "  %s  max b╬\\w╬r = 2%st╬\\%d╬r+10%s(t╬\\f╬r+r) = %s mm"_cp,
                   Get_Relation_Sign(c.side, true), dot, b->n, dot, c.cap.text);
    if (c.side == LIMIT_ABOVE)
      Write_OLI_Text(p->file, "  " CT_ARROW "  b╬\\w╬r = max b╬\\w╬r = %s mm"_cp, c.cap.text);
    Write_OLI_Text(p->file, "\n");
  }
  return std::fmin(w, most);
}

// 7 t_f f_y0/f_yi, the flange's share of an effective width.
static double Flange_Share(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b) {
  return 7.0 * ch->tf * Ratio(c->fy0, b->fy);
}

// What p_eff stands for, and so its bound: the walls of the brace across
// the chord's web in N_i,Rd = 2 f_yi t_i p_eff (Table 7.21), at most
// b_i + h_i - 2 t_i, half the brace's perimeter; or one wall, at most b_i,
// in the overlapping brace's N_i,Rd, where p_eff takes the place of b_eff
// of Table 7.12 beside the overlapped brace's b_e,ov and the side walls'
// 2 h_i, and in M_ip,1,Rd = f_y1 t_1 p_eff h_z (Table 7.22), where the
// wall acts at the lever h_z between the brace's flanges.  A wider width
// would give the brace more than its own walls carry: beyond the squash
// load A_i f_yi in an overlap, beyond its flanges' moment in bending.
enum BraceWidthSpan { BRACE_WALLS, BRACE_ONE_WALL };

static double Brace_Width_Cap(const OpenBrace* b, BraceWidthSpan span) {
  return span == BRACE_ONE_WALL ? b->b : b->b + b->h - 2.0 * b->t;
}

// p_eff = t_w + 2 r + 7 t_f f_y0/f_yi before its bound.
static double Brace_Width_Formula(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b) {
  return ch->tw + 2.0 * ch->r + Flange_Share(c, ch, b);
}

// The line of p_eff against its bound, its title after "Strebe" and the
// text after the cap (h_z of the moment's width) as given.
static void Print_Brace_Width(const JointPrint* p, const OpenBrace* b, BraceWidthSpan span, const CappedWidth* c,
                              const char* title, const char* tail) {
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(p->file,
                 "%swirksame Breite der Strebe%s p╬\\eff╬r = t╬\\w╬r+2%sr+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"
                 " = %s mm"_cp,
                 OLI_Indent_Prefix, title, dot, dot, dot, b->n, c->width.text);
  Write_OLI_Text(p->file, "  %s  max p╬\\eff╬r = b╬\\%d╬r"_cp, Get_Relation_Sign(c->side, true), b->n);
  if (span == BRACE_WALLS) Write_OLI_Text(p->file, "+h╬\\%d╬r-2%st╬\\%d╬r"_cp, b->n, dot, b->n);
  Write_OLI_Text(p->file, " = %s mm"_cp, c->cap.text);
  if (c->side == LIMIT_ABOVE)
    Write_OLI_Text(p->file, "  " CT_ARROW "  p╬\\eff╬r = max p╬\\eff╬r = %s mm"_cp, c->cap.text);
  Write_OLI_Text(p->file, "%s\n", tail);
}

// p_eff of brace b against its bound by span, with its line.
static double Brace_Width(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b,
                          WidthTakers* takers, BraceWidthSpan span) {
  const double w = Brace_Width_Formula(c, ch, b), most = Brace_Width_Cap(b, span);
  if (c->p.detailed) {
    const CappedWidth capped = Compare_Capped_Width(w, most, 2, takers);
    Print_Brace_Width(&c->p, b, span, &capped, "", "");
  }
  return Positive_Or_Zero(std::fmin(w, most));
}

// p_eff of brace 1's moment, M_ip,1,Rd = f_y1 t_1 p_eff h_z/γM5 with
// h_z = h_1 - t_1 (Table 7.22), one wall, on a line of its own that ends
// with h_z: p_eff with the digits M_ip,1,Rd (kNm, two decimals) needs of
// it, h_z with those it needs beside p_eff as printed.
static double Moment_Brace_Width(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b) {
  const double w = Brace_Width_Formula(c, ch, b), most = Brace_Width_Cap(b, BRACE_ONE_WALL);
  if (c->p.detailed) {
    const double unit = b->fy * b->t / c->gM5 * 1e-6, hz = b->h - b->t;
    const LinearFormula of_width = {0.0, unit * hz};
    WidthTakers takers{};
    Take_Width(&takers, &of_width, 2);
    const CappedWidth capped = Compare_Capped_Width(w, most, 2, &takers);
    const LinearFormula of_lever = {0.0, unit * takers.printed};
    const FormulaUse use = {Linear_Formula_Value, &of_lever, 2};
    FormulaNumber lever = {hz, 2, {}};
    Format_Used_Number(&lever, &use, 1);
    char tail[96];
    std::snprintf(tail, sizeof tail, ",  h╬\\z╬r = h╬\\%d╬r-t╬\\%d╬r = %s mm"_cp, b->n, b->n, lever.text);
    Print_Brace_Width(&c->p, b, BRACE_ONE_WALL, &capped, " für das Moment"_cp, tail);
  }
  return Positive_Or_Zero(std::fmin(w, most));
}

struct ModeRd {
  double N, Mip;
};

// Chord web yielding: N_i,Rd = f_y0 t_w b_w/sin θ_i/γM5 and, for brace 1,
// M_ip,1,Rd = 0.5 f_y0 t_w b_w (h_1 - t_1)/γM5.
static ModeRd Web_Yielding(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                           const OpenBrace* b, double bw) {
  const char* dot = OLI_Mult_Dot;
  ModeRd r = {0.0, 0.0};
  r.N = Positive_Or_Zero(c->fy0 * ch->tw * Ratio(bw, b->sin_theta) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r%st╬\\w╬r%sb╬\\w╬r/sin(" OLI_THETA
                   "╬\\%d╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, dot, dot, b->n, r.N * 0.001);
  r.N = Finish_Brace_Resistance(p, b, r.N, 'N');
  if (b->k != 0 || !c->with_Mip) return r;
  r.Mip = Positive_Or_Zero(0.5 * c->fy0 * ch->tw * bw * (b->h - b->t) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r = 0.5%sf╬\\y0╬r%st╬\\w╬r%sb╬\\w╬r%s(h╬\\%d╬r-t╬\\%d╬r)"
                   " / " OLI_GAMMA "╬\\M5╬r = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, b->n, dot, dot, dot, dot, b->n, b->n, r.Mip * 1e-6);
  r.Mip = Finish_Brace_Resistance(p, b, r.Mip, 'i');
  return r;
}

// The line "<text> = w  <=  b_i+h_i-2·t_i = ..." of a width capped at the
// brace's wall perimeter, and its capped value.
static void Print_Stiffened_Width(const JointPrint* p, const OpenBrace* b, const char* text, const char* symbol,
                                  const CappedWidth* c) {
  Write_OLI_Text(p->file, "%s = %s mm  %s  b╬\\%d╬r+h╬\\%d╬r-2%st╬\\%d╬r = %s mm"_cp, text, c->width.text,
                 Get_Relation_Sign(c->side, true), b->n, b->n, OLI_Mult_Dot, b->n, c->cap.text);
  if (c->side == LIMIT_ABOVE) Write_OLI_Text(p->file, "  " CT_ARROW "  %s = %s mm"_cp, symbol, c->cap.text);
  Write_OLI_Text(p->file, "\n");
}

// b_eff + b_eff,s of a brace over web stiffeners of thickness ts welded
// with the throat a, each width and their sum capped at the brace's wall
// perimeter b_i + h_i - 2 t_i.  The sum prints with the digits the brace's
// resistance needs of it; b_eff with those that make the sum come out,
// b_eff,s taken exactly, and b_eff,s then with b_eff as printed.
static double Stiffened_Width(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                              const OpenBrace* b, double ts, double a) {
  const double most = b->b + b->h - 2.0 * b->t;
  const double w_eff = ch->tw + 2.0 * ch->r + Flange_Share(c, ch, b), w_s = ts + 2.0 * a + Flange_Share(c, ch, b);
  const double beff = Positive_Or_Zero(std::fmin(w_eff, most)), beffs = Positive_Or_Zero(std::fmin(w_s, most));
  if (p->detailed) {
    const char* dot = OLI_Mult_Dot;
    const LinearFormula kN = {0.0, 2.0 * b->fy * b->t / c->gM5 * 0.001};
    WidthTakers takers{};
    Take_Width(&takers, &kN, 2);
    const CappedWidth sum = Compare_Capped_Width(beff + beffs, most, 1, &takers);
    const int decimals = Count_Printed_Decimals(sum.width.text);
    const LinearFormula with_s = {beffs, 1.0};
    WidthTakers eff_takers{};
    Take_Width(&eff_takers, &with_s, decimals);
    const CappedWidth eff = Compare_Capped_Width(w_eff, most, 1, &eff_takers);
    const LinearFormula with_eff = {eff_takers.printed, 1.0};
    WidthTakers s_takers{};
    Take_Width(&s_takers, &with_eff, decimals);
    const CappedWidth s = Compare_Capped_Width(w_s, most, 1, &s_takers);
    char text[200];
    std::snprintf(text, sizeof text,
                  "%seffektive Breite des Gurtstabs b╬\\eff╬r = t╬\\w╬r+2%sr+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"_cp,
                  OLI_Indent_Prefix, dot, dot, dot, b->n);
    Print_Stiffened_Width(p, b, text, "b╬\\eff╬r"_cp, &eff);
    std::snprintf(text, sizeof text,
                  "%seffektive Breite der Stegsteifen b╬\\eff,s╬r = t╬\\s╬r+2%sa+7%st╬\\f╬r%sf╬\\y0╬r/f╬\\y%d╬r"_cp,
                  OLI_Indent_Prefix, dot, dot, dot, b->n);
    Print_Stiffened_Width(p, b, text, "b╬\\eff,s╬r"_cp, &s);
    std::snprintf(text, sizeof text, "%sSumme der effektiven Breiten b╬\\eff╬r+b╬\\eff,s╬r"_cp, OLI_Indent_Prefix);
    Print_Stiffened_Width(p, b, text, "b╬\\eff╬r+b╬\\eff,s╬r"_cp, &sum);
  }
  return Positive_Or_Zero(std::fmin(beff + beffs, most));
}

// The plastic modulus of a brace for bending in the joint plane; 0 when
// it cannot be formed.
static double Brace_Plastic_Modulus(const JointRecord* joint, int k) {
  const MemberRecord* m = &joint->geometry.braces[k];
  if (m->profile.source == PROFILE_SOURCE_IMPORTED) return 0.0;
  ProfileRecord p = m->profile;
  const int failed = Calc_Member_Plastic_Section_Values(&p, joint->sectionStore);
  if (failed) return 0.0;
  const bool across = Get_Member_Height(&p, 0, m->turned) != p.h;  // a turned section
  return Positive_Or_Zero(across ? p.W_pl_z : p.W_pl_y);
}

// p_eff of a brace's walls (N_i,Rd) and of one wall (M_ip,1,Rd).
struct BraceWidths {
  double walls, wall;
};

// Brace failure: N_i,Rd = 2 f_yi t_i p_eff/γM5, or 2 f_yi t_i (b_eff +
// b_eff,s)/γM5 over web stiffeners; for brace 1 M_ip,1,Rd = f_y1 t_1 p_eff
// h_z/γM5 with h_z = h_1 - t_1 and p_eff of one wall, never above the
// brace's plastic moment.
static ModeRd Brace_Failure(const OpenChordCheck* c, const JointPrint* p, const IChord* ch,
                            const OpenBrace* b, const BraceWidths* peff) {
  const MemberRecord* m = &c->joint->geometry.braces[b->k];
  const char* dot = OLI_Mult_Dot;
  ModeRd r = {0.0, 0.0};
  if (m->stiffeners && m->stiffenerThickness > 0.1) {
    const double w = Stiffened_Width(c, p, ch, b, m->stiffenerThickness, m->stiffenerWeld);
    r.N = Positive_Or_Zero(2.0 * b->fy * b->t * w / c->gM5);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit mit Stegsteifen: N╬\\%d,Rd╬r = 2%sf╬\\y%d╬r%st╬\\%d╬r%s(b╬\\eff╬r+b╬\\eff,s╬r)"
                     " / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, b->n, dot, b->n, dot, b->n, dot, r.N * 0.001);
  } else {
    r.N = Positive_Or_Zero(2.0 * b->fy * b->t * peff->walls / c->gM5);
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = 2%sf╬\\y%d╬r%st╬\\%d╬r%sp╬\\eff╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, b->n, dot, b->n, dot, b->n, dot, r.N * 0.001);
  }
  r.N = Finish_Brace_Resistance(p, b, r.N, 'N');
  if (b->k != 0 || !c->with_Mip) return r;
  r.Mip = Positive_Or_Zero(b->fy * b->t * peff->wall * (b->h - b->t) / c->gM5);
  if (p->normal)
    Write_OLI_Text(p->file,
                   "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r = f╬\\y%d╬r%st╬\\%d╬r%sp╬\\eff╬r%sh╬\\z╬r / " OLI_GAMMA
                   "╬\\M5╬r = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, b->n, dot, dot, r.Mip * 1e-6);
  // The flange's share f_y1 t_1 b_1 h_z stays below the plastic moment
  // of a sharp-cornered box; section values of rounded corners may not.
  const double Mpl = Positive_Or_Zero(b->fy * Brace_Plastic_Modulus(c->joint, b->k) / c->gM5);
  if (Mpl < r.Mip) {
    r.Mip = Mpl;
    if (p->normal)
      Write_OLI_Text(p->file,
                     "%sBiegetragfähigkeit: M╬\\ip,%d,Rd╬r " CT_LESS_EQUAL " f╬\\y%d╬r%sW╬\\pl,%d╬r / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kNm\n"_cp,
                     OLI_Indent_Prefix, b->n, b->n, dot, b->n, r.Mip * 1e-6);
  }
  r.Mip = Finish_Brace_Resistance(p, b, r.Mip, 'i');
  return r;
}

// One mode of brace b, chord web yielding (web) or brace failure: its
// resistances into fields 12 + k and 25, or 18 + k and 28, and its
// utilisation, in which the moment of brace 1 meets the smallest moment
// resistance of both modes, into 34 + k or 40 + k.
static void Check_Mode(OpenChordCheck* c, const IChord* ch, const OpenBrace* b, double bw,
                       const BraceWidths* peff, bool web) {
  const JointPrint silent = Silent_Joint_Print();
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, web ? WEB_CHECK : BRACE_CHECK);
  const ModeRd w = Web_Yielding(c, web ? p : &silent, ch, b, bw);
  const ModeRd f = Brace_Failure(c, web ? &silent : p, ch, b, peff);
  const ModeRd* own = web ? &w : &f;
  double* v = c->row->value;
  v[(web ? RESULT_RD_CHORD_FACE : RESULT_RD_BRACE) + b->k] = own->N;
  double MipRd = 0.0;
  if (b->k == 0 && c->with_Mip) {
    v[web ? RESULT_MIP_RD_CHORD_FACE : RESULT_MIP_RD_BRACE] = own->Mip;
    const double values[2] = {w.Mip, f.Mip};
    MipRd = Get_Smallest_Moment_Resistance(p, 'i', b->n, values, 2);
  }
  Store_Brace_Utilisation(c, b, web ? RESULT_U_CHORD_FACE : RESULT_U_BRACE,
                          web ? WEB_CHECK : BRACE_CHECK, own->N, MipRd, 0.0);
}

// The verdict of a condition that waives checks: ok when it holds, the
// purple mark when it does not (the checks then run; nothing failed).
static const char* Condition_Marker(bool holds) {
  return holds ? Get_OK_Marker() : Get_Advice_Marker();
}

static bool At_Most(LimitSide side) { return side == LIMIT_BELOW || side == LIMIT_ON; }
static bool At_Least(LimitSide side) { return side == LIMIT_ABOVE || side == LIMIT_ON; }

// The side of bound against value, where value against bound is given.
static LimitSide Reversed(LimitSide side) {
  return side == LIMIT_BELOW ? LIMIT_ABOVE : side == LIMIT_ABOVE ? LIMIT_BELOW : side;
}

// Gives x the decimals it takes for a + k·x, worked from the printed x, to
// print as result does (as few as it has, at most ten), as long as the
// printed x still stands to its bound (bound may be null) as the numbers
// do: a bound formed of x recomputes from the x the proof prints.
static void Print_Recomputable(LimitNumber* x, double a, double k, const LimitNumber* result,
                               const LimitNumber* bound) {
  const LimitSide side = bound ? Compare_To_Limit(x->value, bound->value) : LIMIT_UNKNOWN;
  const double printed_bound = bound ? std::strtod(bound->text, nullptr) : 0.0;
  char formed[LIMIT_TEXT_SIZE];
  for (int d = Count_Printed_Decimals(x->text); d <= 10; ++d) {
    const double v = Printed_OLI_Fixed(x->value, d);  // x as printed with d decimals
    if (side != LIMIT_UNKNOWN) {
      const LimitSide shown = v < printed_bound ? LIMIT_BELOW : v > printed_bound ? LIMIT_ABOVE : LIMIT_ON;
      if (shown != side) return;
    }
    Format_OLI_Fixed(formed, sizeof formed, a + k * v, Count_Printed_Decimals(result->text));
    if (std::strcmp(formed, result->text) == 0) {
      Format_OLI_Fixed(x->text, sizeof x->text, x->value, d);
      return;
    }
  }
}

// The conditions of a K or N gap on the chord under which brace failure
// need not be checked (EN 1993-1-8 Table 7.21): g/t_f <= 20 - 28 β and
// β <= 1 - 0.03 γ, compared as the numbers are, a value within the data
// file's precision of its bound keeping it.  The texts are the numbers as
// printed (made only for a print-out): each shows the side its comparison
// found, and the bounds recompute from the printed β and γ.
struct GapWaiver {
  LimitSide gapSide, betaSide;
  LimitNumber gap, gapLimit, beta, betaLimit, gamma;
};

static GapWaiver Get_Gap_Waiver(const JointGeometryRecord* g, const IChord* ch, double gamma, bool printed) {
  GapWaiver w;
  const double beta = g->beta, g_tf = Ratio(g->gap, ch->tf);
  w.gap = LimitNumber{g_tf, 3, ""}, w.gapLimit = LimitNumber{20.0 - 28.0 * beta, 2, ""};
  w.beta = LimitNumber{beta, 3, ""}, w.betaLimit = LimitNumber{1.0 - 0.03 * gamma, 2, ""};
  w.gamma = LimitNumber{gamma, 3, ""};
  w.gapSide = Compare_To_Limit(g_tf, w.gapLimit.value);
  w.betaSide = Compare_To_Limit(beta, w.betaLimit.value);
  if (!printed) return w;
  Format_Limit_Numbers(&w.gap, &w.gapLimit, 1);
  Format_Limit_Numbers(&w.beta, &w.betaLimit, 1);
  Print_Recomputable(&w.beta, 20.0, -28.0, &w.gapLimit, &w.betaLimit);
  Format_OLI_Fixed(w.gamma.text, sizeof w.gamma.text, gamma, w.gamma.decimals);
  Print_Recomputable(&w.gamma, 1.0, -0.03, &w.betaLimit, nullptr);
  return w;
}

// 0.75 <= b_i/b_j <= 1.33 (d_i/d_j of tubes) for brace i as brace 1, with
// its line.
static bool Width_Ratio_Holds(const JointPrint* p, const OpenBrace* i, const OpenBrace* j) {
  const double ratio = Ratio(i->b, j->b);
  LimitNumber value{ratio, 3, ""}, bounds[2] = {{0.75, -1, ""}, {1.33, -1, ""}};
  const LimitSide low = Compare_To_Limit(ratio, 0.75), high = Compare_To_Limit(ratio, 1.33);
  const bool holds = At_Least(low) && At_Most(high);
  if (p->normal) {
    Format_Limit_Numbers(&value, bounds, 2);
    const char* d = i->circular ? "d" : "b";
    Write_OLI_Text(p->file, "%sStreben %d-%d: 0.75  %s  %s╬\\%d╬r/%s╬\\%d╬r = %s  %s  1.33  %s\n"_cp,
                   OLI_Indent_Prefix, i->n, j->n, Get_Relation_Sign(Reversed(low), true), d, i->n, d, j->n,
                   value.text, Get_Relation_Sign(high, true), Condition_Marker(holds));
  }
  return holds;
}

// Whether brace failure of brace b in a K or N gap needs no check: the
// gap's conditions and 0.75 <= b1/b2 <= 1.33.  The standard names no brace
// 1 of the two: the ratio holds whichever brace is taken as brace 1, so
// that neither numbering waives a check the other would ask for.  Chord
// web yielding is never waived.
static bool Brace_Failure_Waived(const OpenChordCheck* c, const IChord* ch, const OpenBrace* b,
                                 const GapWaiver* w) {
  const JointPrint* p = &c->p;
  if (c->braces < 2 || !(ch->tf > 0.0)) return false;
  const OpenBrace o = Get_Open_Brace(c, 1 - b->k);
  const bool gap_ok = At_Most(w->gapSide), beta_ok = At_Most(w->betaSide);
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file, "%sGurt: g/t╬\\f╬r = %s  %s  20-28%s" OLI_BETA " = %s  %s\n"_cp, OLI_Indent_Prefix,
                   w->gap.text, Get_Relation_Sign(w->gapSide, true), dot, w->gapLimit.text,
                   Condition_Marker(gap_ok));
    Write_OLI_Text(p->file, "%sGurt: " OLI_BETA " = %s  %s  1-0.03%s" OLI_GAMMA " = %s  %s\n"_cp,
                   OLI_Indent_Prefix, w->beta.text, Get_Relation_Sign(w->betaSide, true), dot,
                   w->betaLimit.text, Condition_Marker(beta_ok));
  }
  const bool own_ok = Width_Ratio_Holds(p, b, &o);
  const bool other_ok = Width_Ratio_Holds(p, &o, b);
  const bool waived = gap_ok && beta_ok && own_ok && other_ok;
  if (p->normal) {
    if (waived)
      Write_OLI_Text(p->file,
                     "%s  " CT_ARROW "  Nachweis des Strebenversagens nicht erforderlich\n"_cp,
                     OLI_Indent_Prefix);
    else
      Write_OLI_Text(p->file, "%s  " CT_ARROW "  Nachweise erforderlich %s\n"_cp, OLI_Indent_Prefix,
                     Get_Advice_Marker());
  }
  return waived;
}

// The web stiffeners under brace b and their welds: field 46 + k.  False
// when their check fails.
static bool Check_Web_Stiffeners(OpenChordCheck* c, const OpenBrace* b) {
  const JointRecord* joint = c->joint;
  const MemberRecord* m = &joint->geometry.braces[b->k];
  if (!m->stiffeners || !(m->stiffenerThickness > 0.1)) return true;
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, "Nachweis der Stegsteifen");
  PlateRecord rib;
  Init_Plate_Record(&rib);
  Copy_Material_Record(&joint->geometry.chord.material, &rib.material);
  rib.t = m->stiffenerThickness;
  rib.b = rib.l = 0.0;
  const double N = c->N[b->k];
  const int directional = joint->checkWelds && joint->weldMethod == 0;
  const int detail = joint->print.intermediateResults && p->mode >= 2 ? 2 : 0;
  double U = 0.0;
  const int failed = Check_Stiffener_Welds(
      &joint->geometry.chord, N > 0.0 ? STIFFENER_TENSION : STIFFENER_COMPRESSION, 1, directional,
      std::fabs(N), 2, &rib, 0.0, m->stiffenerWeld, m->stiffenerWeld, 0.0, joint->factors.gM0,
      joint->factors.gM2, &U, nullptr, p->file, detail, joint->advicePending);
  const bool ok = !failed && std::isfinite(U) && U >= 0.0;
  c->row->value[RESULT_U_STIFFENERS + b->k] = ok ? U : RESULT_NOT_DETERMINABLE;
  return ok;
}

struct IBraceWork {
  const IChord* chord;
  GapWaiver waiver;  // of a joint with a gap
};

// The modes of brace b by joint type: web yielding and brace failure, in
// a gap brace failure only where the gap does not waive it, and chord
// shear; the brace failure of an overlapping brace.
static double Check_I_Brace(OpenChordCheck* c, const OpenBrace* b, void* user) {
  const IBraceWork* w = static_cast<const IBraceWork*>(user);
  const IChord* ch = w->chord;
  OpenChordCheck quiet = *c;  // the same check without a print
  quiet.p = Silent_Joint_Print();
  if (c->overlap) {
    const OverlapTerms terms = Get_Open_Overlap_Terms(c, b, Brace_Width(&quiet, ch, b, nullptr, BRACE_ONE_WALL));
    OverlapUse u;
    WidthTakers takers{};
    takers.count = Form_Overlap_Use(&u, &terms, OVERLAP_BEFF);
    takers.use[0] = u.use;
    takers.printed = terms.beff;
    // From λ_ov = 80 % the resistance takes b_i in p_eff's place: no line.
    if (takers.count) Brace_Width(c, ch, b, &takers, BRACE_ONE_WALL);
    return Check_Overlapping_Brace(c, b, &terms, takers.printed, "p╬\\eff╬r"_cp);
  }
  // The resistances that take b_w and p_eff as printed, in kN and kNm.
  const bool waived = c->gap && Brace_Failure_Waived(&quiet, ch, b, &w->waiver);
  const bool moment = b->k == 0 && c->with_Mip;
  const MemberRecord* m = &c->joint->geometry.braces[b->k];
  const bool stiffened = m->stiffeners && m->stiffenerThickness > 0.1;
  const double web = c->fy0 * ch->tw / c->gM5, brace = b->fy * b->t / c->gM5;
  const LinearFormula web_N = {0.0, web / b->sin_theta * 0.001}, web_M = {0.0, 0.5 * web * (b->h - b->t) * 1e-6};
  const LinearFormula brace_N = {0.0, 2.0 * brace * 0.001};
  WidthTakers bw_takers{}, peff_takers{};
  Take_Width(&bw_takers, &web_N, 2);
  if (moment) Take_Width(&bw_takers, &web_M, 2);
  if (!waived && !stiffened) Take_Width(&peff_takers, &brace_N, 2);
  const double bw = Web_Width(&c->p, ch, b, &bw_takers);
  BraceWidths peff;
  peff.walls = Brace_Width(c, ch, b, &peff_takers, BRACE_WALLS);
  peff.wall = moment ? Moment_Brace_Width(c, ch, b) : 0.0;  // only brace 1's moment takes it
  if (c->gap) Brace_Failure_Waived(c, ch, b, &w->waiver);  // its lines
  Check_Mode(c, ch, b, bw, &peff, true);
  if (!waived) Check_Mode(c, ch, b, bw, &peff, false);
  if (c->gap) Check_Brace_Chord_Shear(c, b);
  return 0.0;
}

static bool Is_Family_Joint(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_IH && (g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS) &&
         (g->jointType == JOINT_TY || g->jointType == JOINT_X || g->jointType == JOINT_KN);
}

int Check_I_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || !Is_Family_Joint(&joint->geometry)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  const JointGeometryRecord* g = &joint->geometry;
  const bool moments = g->jointType == JOINT_TY && g->braceKind == MEMBER_RHS && !g->spatial;
  OpenChordCheck c;
  if (!Start_Open_Chord_Check(&c, joint, load_case, file, moments)) return 0;
  if (Check_I_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  const JointPrint* p = &c.p;
  if (p->detailed)
    Write_OLI_Text(file, "%s╬HTragfähigkeit (Tabelle 7.21%s, %s-Knoten)\n"_cp, OLI_Indent_Prefix,
                   c.with_Mip || c.with_Mop ? "+7.22" : "", Get_Joint_Type_Print_Name(c.type));
  const IChord ch = Get_I_Chord(joint);
  if (c.gap && !g->withoutSideWalls) Check_Open_Chord_Gap(&c);
  IBraceWork work = {&ch, {}};
  if (c.gap) work.waiver = Get_Gap_Waiver(g, &ch, Ratio(ch.b0, 2.0 * ch.tf), p->normal);
  if (c.gap && p->detailed)
    Write_OLI_Text(file, "%sBeiwert " OLI_GAMMA " = b╬\\0╬r/(2%st╬\\f╬r) = %s\n"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, work.waiver.gamma.text);

  return Walk_Open_Braces(&c, Check_I_Brace, Check_Web_Stiffeners, &work) ? 1 : 0;
}

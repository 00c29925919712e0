// Square chords by the simplified table: the family's scope, the chord
// factor and the chord face resistance of each brace; overlaps take the
// brace failure of the general family of rectangular chords.
#include "stahl_ec3/hohlprofil/rhs_square_chord.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/hohlprofil/rhs_tx_modes.h"
#include "stahl_ec3/hohlprofil/rhs_validity.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"

static bool Is_Square(const ProfileRecord* p) { return std::fabs(p->h - p->b_fo) <= 0.01; }

// The chord and braces this table covers.
static bool Is_Square_Chord_Joint(const JointGeometryRecord* g, int count) {
  if (g->chordKind != MEMBER_RHS || g->chord.type != PROFILE_RHS || !Is_Square(&g->chord))
    return false;
  if (g->braceKind == MEMBER_CHS) return true;
  if (g->braceKind != MEMBER_RHS) return false;
  for (int k = 0; k < count; ++k)
    if (!Is_Square(&g->braces[k].profile)) return false;
  return true;
}

// Table 7.10 gives a T, Y or X joint its chord face alone, a formula that
// holds for β <= 0.85 only.  Table 7.9 bounds a square brace's width so;
// a tube brace, which it does not bound, is held to the same β here
// (d_i/b0, judged as the numbers are, as the width limits are).  A wider
// brace goes to the general family, whose Table 7.11 checks the side
// walls, the brace and punching from β = 0.85 on, a tube with π/4: the
// face alone would overrate it (d1/b0 = 0.93: 756.43 kN, where the side
// walls carry 425.12 kN).
static bool Has_Tube_Beyond_Chord_Face(const JointGeometryRecord* g, int count) {
  if (g->braceKind != MEMBER_CHS || g->jointType == JOINT_KN) return false;
  const double b0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
  for (int k = 0; k < count; ++k)
    if (Calc_Brace_Width_Ratio(g, k, b0) > 0.85) return true;
  return false;
}

// EN 1993-1-8 Table 7.10: the chord face resistance of a brace at sin θ =
// s and the width ratio beta with the chord factor kn (N), linear in kn:
// the one formula of the value and of its line, which takes k_n as
// printed.  Square braces: 2β/sin θ, the brace's depth equal to its width.
// The same at γ of the K joint's formula, q = f_y0·t0²/γM5.
static double Square_Face_At(bool k_joint, double kn, double q, double s, double beta, double gamma) {
  if (k_joint) return 8.9 * std::sqrt(gamma) * kn * q / s * beta;
  return kn * q / ((1.0 - beta) * s) * (2.0 * beta / s + 4.0 * std::sqrt(1.0 - beta));
}

static double Square_Face_EN(const RhsCheck* c, double s, double beta, double kn) {
  return Square_Face_At(c->type == JOINT_KN, kn, c->fy0 * c->t0 * c->t0 / c->gM5, s, beta, c->gamma);
}

// The face line in kN of β as printed (x[0]), p = {1 of a K joint, else 0,
// k_n (of a K joint k_n·γ^1/2), q, sin θ}, and of γ (x[0]), p = {the same
// with k_n, β}.
static double Square_Face_Of_Beta(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Square_Face_At(a[0] != 0.0, a[1], a[2], a[3], x[0], 1.0) * 0.001;
}
static double Square_Face_Of_Gamma(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Square_Face_At(a[0] != 0.0, a[1], a[2], a[3], a[4], x[0]) * 0.001;
}

// Chord face failure of brace b at the width ratio beta with the chord
// factor kn (EN) and, for the CIDECT formula of a T, Y or X joint, the
// brace's η.
static void Check_Chord_Face(RhsCheck* c, const RhsBrace* b, double beta, double kn, double eta) {
  const int k = b->k, n = b->n;
  const char* name = "Nachweis Flanschversagen des Gurtstabs";
  Print_RHS_Check_Heading(c, name);
  OLIFile* normal = c->normal ? c->file : nullptr;
  const double s = b->s, q = c->fy0 * c->t0 * c->t0 / c->gM5;
  const bool k_joint = c->type == JOINT_KN;
  double N;
  if (!c->cidect) {
    N = Square_Face_EN(c, s, beta, kn);
    // The line takes the joint's β as printed, k_n as it comes.
    BetaUses* uses = c->joint->betaUses;
    if (uses && beta == uses->beta && std::isfinite(kn)) {
      const double line[4] = {k_joint ? 1.0 : 0.0, k_joint ? kn * std::sqrt(c->gamma) : kn, q, s};
      Note_Beta_Use(uses, Square_Face_Of_Beta, line, 4, 2);
    }
    if (k_joint) {
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = 8.9" RHS_DOT OLI_GAMMA "╬/1/2╬r" RHS_DOT
                     "k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT "t╬\\0╬r²/sin" OLI_THETA "╬\\%d╬r" RHS_DOT
                     OLI_BETA " / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, n, N * 0.001);
    } else {
      Write_OLI_Text(normal,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT
                     "t╬\\0╬r²/((1-" OLI_BETA ")" RHS_DOT "sin" OLI_THETA "╬\\%d╬r)" RHS_DOT "(2" RHS_DOT
                     OLI_BETA "/sin" OLI_THETA "╬\\%d╬r+4" RHS_DOT "(1-" OLI_BETA ")╬/1/2╬r) / " OLI_GAMMA
                     "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, n, n, N * 0.001);
    }
  } else if (k_joint) {
    // The K joint's face of the general table: its Q_u line takes β and γ.
    const double Qu = Calc_RHS_K_Qu(beta, c->gamma);
    const RhsStressFunction Qf = Calc_RHS_Qf(c, true, beta);
    N = Qu * Qf.Qf * q / s;
    Note_RHS_K_Face_Beta_Uses(c, s, beta, Qu, &Qf);
    Print_RHS_K_Face_Resistance(c, n, s, N, Qu, &Qf);
  } else {
    // A T, Y or X joint's face by the CIDECT formula of the general
    // family: its Q_u line takes the joint's β and η as printed.
    const double Qu = Face_Qu(beta, eta, s);
    const RhsStressFunction Qf = Calc_RHS_Qf(c, false, beta);
    N = Qu * Qf.Qf * q / s;
    const double unit = q / s * 0.001;  // kN of Q_u·Q_f
    const bool note = Takes_RHS_Qf_Beta(c, &Qf, beta);
    const unsigned recomputing = note || c->detailed ? Get_RHS_Face_Qf_Recomputing(Qu, &Qf, unit) : 0;
    if (note) Note_RHS_Qf_Beta_Use(c, &Qf, recomputing);
    BetaUses* uses = c->joint->betaUses;
    if (uses && beta == uses->beta && eta == uses->eta && Is_Detail_Mode(c->joint))
      Note_Ratios_Use(uses, Face_Qu_Of, &s, 1, Get_RHS_Face_Qu_Decimals(Qu, &Qf, unit));
    Write_OLI_Text(normal,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = Q╬\\u╬r" RHS_DOT "Q╬\\f╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT
                   "t╬\\0╬r²/sin" OLI_THETA "╬\\%d╬r / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, n, N * 0.001);
    if (c->detailed) Print_RHS_TX_Face_Qu_And_Qf(c, Qu, &Qf, unit, recomputing);
  }
  const bool formed = std::isfinite(N) && N >= 0.0;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, "N╬\\%d,Rd╬r"_cp, n);
  if (formed) N = Apply_RHS_Brace_Factors(c, b, symbol, N, false);
  c->row->value[RESULT_RD_CHORD_FACE + k] = formed ? N : RESULT_NOT_DETERMINABLE;
  Finish_RHS_Axial_Check(c, RESULT_U_CHORD_FACE + k, name, k, n, N, formed);
}

// k_n at β with its line in detailed output; NaN when it cannot be formed.
// The line prints it with the digits that bring back the chord face
// resistances that take it, of the braces at the count sines, β (shown:
// as printed) and γ as printed; k_n as printed into kn_shown.
static double Brace_Chord_Factor(RhsCheck* c, double beta, double shown, const double* sines, int count) {
  const double kn = Calc_Chord_Factor_kn(nullptr, 0, &c->stress, c->fy0, c->gM5, beta);
  c->kn_shown = kn;
  if (c->detailed) {
    const double q = c->fy0 * c->t0 * c->t0 / c->gM5;
    unsigned recomputing = FORMULA_ANY_DECIMALS;
    for (int i = 0; kn >= 0.0 && i < count; ++i) {
      const double face = Square_Face_At(c->type == JOINT_KN, 1.0, q, sines[i], shown, c->gamma_shown) * 0.001;
      recomputing = Product_Recomputing_Decimals(kn, face, 2, recomputing);
    }
    Calc_Chord_Factor_kn(c->file, c->level, &c->stress, c->fy0, c->gM5, beta, recomputing);
    c->kn_shown = Get_Printed_Chord_Factor(kn, recomputing);
  }
  return kn < 0.0 ? NAN : kn;
}

// The digits of a number printed before k_n whose lines are the chord
// faces at the count sines: of γ (what 0) or of a brace's own β (what 1),
// k_n as it comes, the other of them as printed (β shown).
static unsigned Face_Recomputing(const RhsCheck* c, int what, double beta, double shown, const double* sines, int count) {
  const double kn = Calc_Chord_Factor_kn(nullptr, 0, &c->stress, c->fy0, c->gM5, beta);
  const double q = c->fy0 * c->t0 * c->t0 / c->gM5;
  const bool k_joint = c->type == JOINT_KN;
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  for (int i = 0; kn >= 0.0 && i < count; ++i) {
    const double line[5] = {k_joint ? 1.0 : 0.0, what ? (k_joint ? kn * std::sqrt(c->gamma_shown) : kn) : kn, q, sines[i],
                            shown};
    const FormulaUse use = {what ? Square_Face_Of_Beta : Square_Face_Of_Gamma, line, 2};
    recomputing = Use_Recomputing_Decimals(what ? beta : c->gamma, &use, recomputing);
  }
  return recomputing;
}

// A brace's own β and η by the CIDECT formulas, "Beiwert β = b_n/b_0" and
// "Beiwert η = h_n/b_0", with the digits its lines need: C1 of the Q_f
// line under chord compression takes β, the Q_u line both; β as printed
// returned.
static double Print_Own_Cidect_Ratios(const RhsCheck* c, const RhsBrace* b, double beta, double eta) {
  BetaUses own;
  Start_Beta_Uses(&own, beta, eta);
  const double Qu = Face_Qu(beta, eta, b->s), unit = c->fy0 * c->t0 * c->t0 / c->gM5 / b->s * 0.001;
  const RhsStressFunction Qf = Calc_RHS_Qf(c, false, beta);
  if (Is_RHS_Qf_Of_Beta(&Qf)) Note_RHS_Qf_Beta_Use(c, &Qf, Get_RHS_Face_Qf_Recomputing(Qu, &Qf, unit), &own);
  Note_Ratios_Use(&own, Face_Qu_Of, &b->s, 1, Get_RHS_Face_Qu_Decimals(Qu, &Qf, unit));
  FormulaNumber shown_beta, shown_eta;
  Format_Used_Ratios(&own, &shown_beta, &shown_eta);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_BETA " = b╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n,
                 shown_beta.text);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_ETA " = h╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, shown_eta.text);
  return Get_Printed_Value(&shown_beta);
}

// A brace's own β, "Beiwert β = b_n/b_0", and by the CIDECT formulas its
// η, with the digits its lines need, its k_n (printed after it) as it
// comes; β as printed returned.
static double Print_Own_Ratios(const RhsCheck* c, const RhsBrace* b, double beta, double eta) {
  if (c->cidect) return Print_Own_Cidect_Ratios(c, b, beta, eta);
  char text[LIMIT_TEXT_SIZE];
  FormulaNumber number = {beta, Count_Printed_Decimals(Format_Width_Ratio(text, beta)), {}};
  Format_Recomputing_Number(&number, Face_Recomputing(c, 1, beta, 0.0, &b->s, 1));
  Write_OLI_Text(c->file, "%sBeiwert " OLI_BETA " = b╬\\%d╬r/b╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, b->n, number.text);
  return Get_Printed_Value(&number);
}

int Check_Square_Chord_Joint_Table_7_10(JointRecord* joint, int load_case, OLIFile* file) {
  JointGeometryRecord* g = &joint->geometry;
  const int count = g->braceCount < 2 ? g->braceCount : 2;
  // Brace 3 of a KT joint verified with braces 1 and 2 is one of the
  // joint's braces that the table's square sections mean.
  if (!Is_Square_Chord_Joint(g, Is_KT_Joint_As_K(g) ? 3 : count)) return 0;
  if (g->jointType != JOINT_TY && g->jointType != JOINT_X && g->jointType != JOINT_KN) return 0;
  const bool overlap = g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap);
  if (joint->useCidect && overlap) return 0;
  // A reinforced chord is not the chord of this table.
  if (g->chordPlate || g->sidePlates) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return 0;
  const double* v = joint->results[load_case].value;
  if (std::fabs(v[RESULT_MIP1_ED]) > 0.001 || std::fabs(v[RESULT_MOP1_ED]) > 0.001) return 0;
  if (Check_RHS_Table_7_9_Conditions(joint, nullptr) || Has_Tube_Beyond_Chord_Face(g, count)) return 0;
  if (Check_RHS_Chord_Validity(joint, load_case, file)) return 1;
  // The conditions hold (tested above); a print list shows their lines.
  if (file && Check_RHS_Table_7_9_Conditions(joint, file)) return 1;
  if (joint->validityOnly) return 1;

  if (joint->useCidect) {
    if (Calc_Member_Plastic_Section_Values(&g->chord, joint->sectionStore)) g->chord.W_pl_y = 0.0;
  }
  RhsCheck c;  // its members start at 0, its scratch geometry with the start
  if (!Start_RHS_Check(&c, joint, load_case, file, nullptr)) return 0;
  c.result = 1;
  const bool k_joint = c.type == JOINT_KN;
  const bool kt = Is_KT_Joint_As_K(g);
  // The joint's β (of square braces their mean width over b0); the braces
  // of a T, Y or X joint of several (a K joint split) take each their own.
  const double beta = Calc_Width_Ratio(g, c.b0 > 0.0 ? c.b0 : NAN);
  const bool own = !k_joint && count >= 2;
  if (c.detailed) {
    Write_OLI_Text(file, "%s╬HTragfähigkeit ("_cp, OLI_Indent_Prefix);
    // Overlapping braces on a square chord are verified by the formulas
    // of the general table.
    if (!c.cidect) Write_OLI_Text(file, overlap ? "Tabelle 7.12, " : "Tabelle 7.10, ");
    Write_OLI_Text(file, "%s-Knoten)\n", Get_Joint_Type_Print_Name(c.type));
  }
  // The joint's k_n: every brace's chord face takes it, and a KT joint's,
  // pressed by the pair's compression brace; and so γ's line before it.
  // Overlapping braces are verified by their own failure alone, which
  // takes neither: no line of either.
  double sines[3];
  int faces = 0;
  for (int k = 0; !own && k < count; ++k) sines[faces++] = Get_RHS_Brace(&c, k).s;
  if (!own && kt) sines[faces++] = Get_RHS_Brace(&c, Get_RHS_KT_Pressing_Brace(&c)).s;
  double shown_beta = Get_Shown_Beta(joint, beta);
  if (c.detailed && g->singleBraceBeta) {
    // The one brace of a partial computation (brace 3 of a KT joint as a
    // T joint, a plane of a spatial X joint, a brace of a DK joint as its
    // X joint) whose β, or by CIDECT η, is not the proof's mean of the
    // braces or its η: the brace prints its own (and η), which k_n and
    // its face lines then take as printed.
    const RhsBrace b = Get_RHS_Brace(&c, 0);
    const double eta = c.b0 > 0.0 ? b.h / c.b0 : NAN;
    const bool own_ratios = g->substituteBrace == 3 || (c.cidect ? Differs_From_Proof_Ratios(joint, beta, eta)
                                                                 : Differs_From_Proof_Beta(joint, beta));
    // By CIDECT the brace's C1 line takes its β where the chord face is
    // compressed: n first, quietly (its line prints after the ratios).
    if (own_ratios && c.cidect)
      c.n = Calc_Chord_Factor_n(nullptr, 0, &c.stress_pl, c.fy0, c.gM5, &c.n_pressed,
                                 c.with_tension ? &c.tension_pl : nullptr);
    if (own_ratios) shown_beta = Print_Own_Ratios(&c, &b, beta, eta);
  }
  if (c.detailed && k_joint && !overlap) {
    unsigned recomputing = FORMULA_ANY_DECIMALS;
    if (!Is_RHS_Gamma_Exact(&c)) {
      // The chord faces' lines: by EN 1993-1-8 their resistances with k_n
      // as it comes, by CIDECT their Q_u; the joint's β as printed.
      recomputing = c.cidect ? Get_RHS_K_Qu_Gamma_Recomputing(&c, beta, recomputing)
                             : Face_Recomputing(&c, 0, beta, shown_beta, sines, faces);
      recomputing = Get_RHS_Punching_Gamma_Recomputing(&c, beta, recomputing);
    }
    Print_RHS_Gamma(&c, recomputing);
  }
  if (!c.cidect) {
    if (!own && !overlap) c.kn = Brace_Chord_Factor(&c, beta, shown_beta, sines, faces);
  } else {
    c.n = Calc_Chord_Factor_n(file, c.level, &c.stress_pl, c.fy0, c.gM5, &c.n_pressed,
                                 c.with_tension ? &c.tension_pl : nullptr);
  }

  if (overlap) {
    Check_RHS_Overlap_Braces(&c);
    return 1;
  }
  for (int k = 0; k < count; ++k) {
    const RhsBrace b = Get_RHS_Brace(&c, k);
    Print_RHS_Brace_Heading(&c, b.n);
    double beta_k = beta, kn = c.kn;
    const double eta_k = c.b0 > 0.0 ? b.h / c.b0 : NAN;
    if (own) {
      // The brace's own β with the digits its face line needs, k_n
      // (printed after it) as it comes.
      beta_k = Calc_Brace_Width_Ratio(g, k, c.b0);
      const double shown_k = c.detailed ? Print_Own_Ratios(&c, &b, beta_k, eta_k) : beta_k;
      if (!c.cidect) kn = Brace_Chord_Factor(&c, beta_k, shown_k, &b.s, 1);
    }
    Check_Chord_Face(&c, &b, beta_k, kn, eta_k);
  }
  if (kt) Check_RHS_KT_Chord_Face(&c);
  return 1;
}

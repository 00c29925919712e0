// Plates, I-sections and RHS braces on circular chords: the frame both
// families share (right angle, dry run, ranges of validity, chord factor,
// brace moments) and the resistance formulas of each; their utilisations
// are in chs_open_braces_utilisation.cpp.
#include "stahl_ec3/hohlprofil/chs_open_braces.h"

#include <cmath>
#include <cstdio>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_prestress.h"
#include "stahl_ec3/hohlprofil/chs_open_braces_intern.h"
#include "stahl_ec3/hohlprofil/chs_validity.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"

static const char* Dot() { return OLI_Mult_Dot; }

/* ---- frame ---- */

// The right angle, the dry run and the range of validity of the chord.
// Returns the family's result when the check ends here, else -1 with the
// working values set.
static int Start_Check(OpenBraceCheck* c, JointRecord* joint, int load_case, OLIFile* file) {
  JointGeometryRecord* g = &joint->geometry;
  const MemberRecord* brace = &g->braces[0];
  if (std::fabs(brace->angle - 90.0) > 0.1) {
    if (file)
      Write_OLI_Text(file, "%snur Gurt-Streben-Verbindungen mit einem rechten Winkel möglich\n"_cp,
                     OLI_Indent_Prefix);
    return 0;
  }
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return 0;
  if (Check_CHS_Chord_Validity(joint, load_case, file)) return 1;

  *c = OpenBraceCheck{};
  c->joint = joint;
  c->row = &joint->results[load_case];
  c->file = file;
  c->level = joint->print.resultMode;
  c->normal = file && c->level >= 1;
  c->detailed = Is_Detail_Printing(joint, file);
  c->extended = file && c->level >= 2;
  c->n = Get_Printed_Brace_Number(&joint->geometry, 0);
  c->plate = g->braceKind == MEMBER_PLATE;
  c->transverse = c->plate && g->plateOrientation;
  c->ih = g->braceKind == MEMBER_IH;
  c->x_joint = g->jointType == JOINT_X;
  c->cidect = joint->useCidect == 1;

  ProfileRecord* chord = &g->chord;
  if (c->cidect) {  // Q_f needs the chord's plastic modulus
    if (Calc_Member_Plastic_Section_Values(chord, joint->sectionStore)) chord->W_pl_y = 0.0;
  }
  c->d0 = chord->h;
  c->t0 = chord->t_w;
  c->fy0 = chord->material.fy;
  c->gM5 = joint->factors.gM5;
  const ProfileRecord* p = &brace->profile;
  // A plate's formulas take its first dimension: its length along the
  // chord, or its width across it.
  c->h1 = c->plate ? p->h : Get_Member_Height(p, g->plateOrientation, brace->turned);
  c->b1 = Get_Member_Width(p, g->plateOrientation, brace->turned);
  c->fy1 = p->material.fy;
  c->beta = g->beta;
  // η = h1/d0 (EN 1993-1-8 1.5) of every brace of these tables, also of an
  // RHS brace, whose resistances carry (1 + 0.25 η) like an I-section's.
  c->eta = c->d0 > 0.0 ? c->h1 / c->d0 : 0.0;
  // EN 1993-1-8 7.1.1(4): the chord's steel counts as much as the brace's.
  c->reduction = Get_Joint_Reduction(c->fy0, c->fy1);

  const double* v = c->row->value;
  c->N1 = v[RESULT_N_ED];
  c->Mip = v[RESULT_MIP1_ED];
  c->Mop = v[RESULT_MOP1_ED];
  // The tables' moments hold for a plane joint whose brace stands at 90°
  // as given, not for one the data check took as 90°.
  const bool moments = !g->spatial && Is_Given_At_Right_Angle(brace);
  c->with_Mip = moments && std::fabs(c->Mip) >= 0.001;
  c->with_Mop = moments && std::fabs(c->Mop) >= 0.001;
  c->moment_dropped = !moments && (std::fabs(c->Mip) > 0.001 || std::fabs(c->Mop) > 0.001);
  return -1;
}

// The further limits of the family's table: β from 0.4 to 1 and η at
// most 4, each where the caller asks for it.
struct OpenBraceLimits {
  double beta, eta;
  bool beta_tested, eta_tested;
};

static const OpenBraceLimits* Limits_Of(const ValidityCase* c) {
  return static_cast<const OpenBraceLimits*>(c->data);
}
static double Open_Brace_Beta(const ValidityCase* c) { return Limits_Of(c)->beta; }
static double Open_Brace_Eta(const ValidityCase* c) { return Limits_Of(c)->eta; }
static bool Is_Beta_Tested(const ValidityCase* c) { return Limits_Of(c)->beta_tested; }
static bool Is_Eta_Tested(const ValidityCase* c) { return Limits_Of(c)->eta_tested; }

static const ValidityRow Open_Brace_Rows[] = {
    {.scope = ROW_JOINT, .also = Is_Beta_Tested, .form = FORM_RANGE_BROKEN, .subject = "",
     .symbol = OLI_BETA ""_cp, .measure = Open_Brace_Beta, .decimals = 3,
     .low = {.text = "0.4", .value = 0.4}, .high = {.text = "1", .value = 1.0, .alone = "1.0"}},
    {.scope = ROW_JOINT, .also = Is_Eta_Tested, .form = FORM_AT_MOST, .subject = "",
     .symbol = OLI_ETA ""_cp, .measure = Open_Brace_Eta, .decimals = 3,
     .high = {.text = "4", .value = 4.0}},
};

// The further limits of the family's table, then the option to check the
// ranges only.  Returns the family's result when the check ends, else -1.
static int Check_Additional_Limits(OpenBraceCheck* c, const char* table, bool test_beta,
                                   bool test_eta) {
  JointRecord* joint = c->joint;
  if (test_beta || test_eta) {
    ValidityRun run = Start_Validity_Run(joint, c->file);
    if (run.detail) {
      Write_OLI_Text(c->file, "%szusätzliche Grenzen"_cp, OLI_Indent_Prefix);
      if (!c->cidect) Write_OLI_Text(c->file, " (%s)", table);
      Write_OLI_Text(c->file, ":\n");
    }
    const OpenBraceLimits limits{c->beta, c->eta, test_beta, test_eta};
    ValidityCase vc = Start_Validity_Case(joint, -1);
    vc.data = &limits;
    Run_Validity_Rows(&run, &vc, Open_Brace_Rows, sizeof Open_Brace_Rows / sizeof Open_Brace_Rows[0]);
    if (Finish_Validity_Run(&run, joint)) return 1;
  }
  if (joint->validityOnly) return 1;
  if (c->detailed) {
    Write_OLI_Text(c->file, "%s╬HTragfähigkeit ("_cp, OLI_Indent_Prefix);
    if (!c->cidect) Write_OLI_Text(c->file, "%s, ", table);
    Write_OLI_Text(c->file, "%s-Knoten)\n", Get_Joint_Type_Print_Name(joint->geometry.jointType));
  }
  return -1;
}

// The kind of brace the formulas tell apart: a plate across the chord or
// along it, or an I-section or RHS brace; in a T or an X joint.
struct OpenBraceShape {
  bool plate, transverse, x_joint;
};

static OpenBraceShape Shape_Of(const OpenBraceCheck* c) { return {c->plate, c->transverse, c->x_joint}; }

// The shape as a number among a line's constants, and back.
static double Shape_Flags(const OpenBraceCheck* c) {
  return (c->plate ? 1.0 : 0.0) + (c->transverse ? 2.0 : 0.0) + (c->x_joint ? 4.0 : 0.0);
}
static OpenBraceShape Shape_Of_Flags(double flags) {
  const int f = int(flags);
  return {(f & 1) != 0, (f & 2) != 0, (f & 4) != 0};
}

// N1,Rd of the plate (Table 7.3) or of the I-section or RHS brace (Table
// 7.4) with the chord factor kp (EN 1993-1-8), Q = f_y0·t0², K = γM5, at β
// and η, linear in kp: the one formula of the value and of its line, whose
// k_p, β and η print with the digits it needs.
static double EN_Resistance(const OpenBraceShape* s, double kp, double Q, double K, double beta, double eta) {
  if (s->plate) {
    if (s->transverse && !s->x_joint) return kp * Q * (4.0 + 20.0 * beta * beta) / K;
    if (s->transverse) return 5.0 * kp * Q / ((1.0 - 0.81 * beta) * K);
    return 5.0 * kp * Q * (1.0 + 0.25 * eta) / K;
  }
  const double E = 1.0 + 0.25 * eta;
  if (!s->x_joint) return kp * Q * (4.0 + 20.0 * beta * beta) * E / K;
  return 5.0 * kp * Q * E / ((1.0 - 0.81 * beta) * K);
}

static double EN_Brace_Resistance(const OpenBraceCheck* c, double kp) {
  const OpenBraceShape s = Shape_Of(c);
  return EN_Resistance(&s, kp, c->fy0 * c->t0 * c->t0, c->gM5, c->beta, c->eta);
}

// Q_u of the brace's axial resistance (CIDECT) at β, η and γ, F = 1 +
// 0.4 η of an I-section or RHS brace: the one formula of the value and of
// its line.
static double CIDECT_Qu(const OpenBraceShape* s, double beta, double eta, double gamma) {
  if (s->plate) {
    if (s->transverse && !s->x_joint) return 2.2 * (1.0 + 6.8 * beta * beta) * std::pow(gamma, 0.2);
    if (s->transverse) return 2.2 * (1.0 + beta) / (1.0 - 0.7 * beta) * std::pow(gamma, 0.15);
    return 5.0 * (1.0 + 0.4 * eta);
  }
  const double F = 1.0 + 0.4 * eta;
  if (!s->x_joint) return 2.2 * (1.0 + 6.8 * beta * beta) * F * std::pow(gamma, 0.2);
  return 2.2 * (1.0 + beta) / (1.0 - 0.7 * beta) * F * std::pow(gamma, 0.15);
}

// The lines of those formulas of β (x[0]) and η (x[1]) as printed, and of
// γ (x[0]); p the shape's flags, then the line's other numbers.
static double EN_Resistance_kN(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  const OpenBraceShape s = Shape_Of_Flags(a[0]);
  return EN_Resistance(&s, a[1], a[2], a[3], x[0], x[1]) * 0.001;
}
static double CIDECT_Qu_Of_Ratios(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  const OpenBraceShape s = Shape_Of_Flags(a[0]);
  return CIDECT_Qu(&s, x[0], x[1], a[1]);
}
static double CIDECT_Qu_Of_Gamma(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  const OpenBraceShape s = Shape_Of_Flags(a[0]);
  return CIDECT_Qu(&s, a[1], a[2], x[0]);
}
// "Q_ub = Q_u/(1+0.4·η)" of η (x[0]) with Q_u (p).
static double Qub_Of_Eta(const double* x, const void* p) { return *static_cast<const double*>(p) / (1.0 + 0.4 * x[0]); }

// The proof collects the lines that take its β and η, and the brace's take
// them: its own β and η, or no η where its formulas take none.
static BetaUses* Ratio_Uses(const OpenBraceCheck* c) {
  BetaUses* uses = c->joint->betaUses;
  if (!uses || c->beta != uses->beta) return nullptr;
  return c->eta == uses->eta || (c->plate && c->transverse) ? uses : nullptr;
}

// The CIDECT resistances' factors: Q_u of the axial resistance and Q_ub of
// the moments in the plane and across it (index 0 and 1), each over the
// brace's extent length, with its ratio Q_ub/Q_u as its "mit" line takes
// Q_u; a ratio of 0 where the moment does not count or is not formed.
struct CidectTerms {
  double Qu;
  double Qub[2], ratio[2], length[2];
};

static CidectTerms Form_CIDECT_Terms(const OpenBraceCheck* c) {
  const OpenBraceShape s = Shape_Of(c);
  CidectTerms t = {CIDECT_Qu(&s, c->beta, c->eta, c->gamma), {}, {}, {}};
  if (c->plate) {
    // A plate along the chord bends in the plane over its depth, one across
    // it across the plane over its width.
    t.Qub[0] = 0.8 * t.Qu, t.Qub[1] = 0.5 * t.Qu;
    t.ratio[0] = c->with_Mip && !c->transverse ? 0.8 : 0.0;
    t.ratio[1] = c->with_Mop && c->transverse ? 0.5 : 0.0;
    t.length[0] = c->h1, t.length[1] = c->b1;
  } else {
    // Both moments as Q_ub·Q_f·f_y0·t0²·h1/γM5: across the plane Q_ub =
    // 0.5·Q_u·b1/h1, so that the moment is 0.5·Q_u·Q_f·f_y0·t0²·b1/γM5.
    const double F = 1.0 + 0.4 * c->eta;
    t.Qub[0] = t.Qu / F;
    t.Qub[1] = c->h1 > 0.0 ? 0.5 * t.Qu * c->b1 / c->h1 : 0.0;
    t.ratio[0] = c->with_Mip ? 1.0 / (1.0 + 0.4 * Get_Shown_Eta(c->joint, c->eta)) : 0.0;
    t.ratio[1] = c->with_Mop && c->h1 > 0.0 ? 0.5 * c->b1 / c->h1 : 0.0;
    t.length[0] = t.length[1] = c->h1;
  }
  return t;
}

// The resistances of the brace that take Q_f (CIDECT): Q_u·Q_f·f_y0·t0²/γM5
// and the moments Q_ub·Q_f·f_y0·t0²·<length>/γM5 that count and are formed.
// Q_f prints with the digits that make all of them recompute, on each of
// their lines alike.
static void Collect_Qf_Uses(OpenBraceCheck* c, const CidectTerms* t) {
  const double unit = c->fy0 * c->t0 * c->t0 / c->gM5;
  unsigned recomputing = Product_Recomputing_Decimals(c->Qf, t->Qu * unit * 0.001, 2, FORMULA_ANY_DECIMALS);
  for (int i = 0; i < 2; ++i)
    if (t->ratio[i] != 0.0)
      recomputing = Product_Recomputing_Decimals(c->Qf, t->Qub[i] * unit * t->length[i] * 1e-6, 2, recomputing);
  c->Qf_recomputing = recomputing;
}

// Q_f as its lines print it.
static double Printed_Qf(const OpenBraceCheck* c) { return Get_Printed_Stress_Function(c->n_chord, c->C1, c->Qf_recomputing); }

// The decimals a moment's Q_ub prints with beside Q_f as printed, as its
// "mit" line (Format_Qf_Line) prints it.
static int Qub_Decimals(const OpenBraceCheck* c, const CidectTerms* t, int i) {
  const double unit = c->fy0 * c->t0 * c->t0 * t->length[i] / c->gM5 * 1e-6;
  return Get_Qu_Decimals(t->Qub[i], Printed_Qf(c) * unit, 2);
}

// The decimals Q_u prints with on the axial "mit" line: three, or the
// fewest more with which the axial resistance recomputes from it and Q_f
// as printed, and each moment's Q_ub line too.  Not Get_Qu_Decimals of
// the other joint families: the moments' "mit" lines take this Q_u as
// printed (Q_ub = 0.8·Q_u, Q_u/(1+0.4·η), ...), so its digits serve them
// as well.
static int Axial_Qu_Decimals(const OpenBraceCheck* c, const CidectTerms* t) {
  const double unit = c->fy0 * c->t0 * c->t0 / c->gM5 * 0.001;
  unsigned recomputing = Product_Recomputing_Decimals(t->Qu, Printed_Qf(c) * unit, 2, FORMULA_ANY_DECIMALS);
  for (int i = 0; i < 2; ++i)
    if (t->ratio[i] != 0.0) recomputing = Product_Recomputing_Decimals(t->Qu, t->ratio[i], Qub_Decimals(c, t, i), recomputing);
  const FormulaNumber Qu = {t->Qu, 3, {}};
  return Get_Recomputing_Decimals(&Qu, recomputing);
}

// The CIDECT lines that take β and η noted: Q_u's, and an I-section's or
// RHS brace's "Q_ub = Q_u/(1+0.4·η)", each with the decimals it prints.
static void Note_CIDECT_Ratio_Uses(const OpenBraceCheck* c, const CidectTerms* t) {
  BetaUses* uses = Ratio_Uses(c);
  if (!uses || !Is_Detail_Mode(c->joint)) return;
  const double Qu[2] = {Shape_Flags(c), c->gamma};
  Note_Ratios_Use(uses, CIDECT_Qu_Of_Ratios, Qu, 2, Axial_Qu_Decimals(c, t));
  if (!c->plate && t->ratio[0] != 0.0) Note_Eta_Use(uses, Qub_Of_Eta, &t->Qu, 1, Qub_Decimals(c, t, 0));
}

// γ's line, where it prints: with three decimals or the fewest more with
// which Q_u's line recomputes from it, β and η as printed.
static void Print_Gamma(const OpenBraceCheck* c, const CidectTerms* t) {
  FormulaNumber gamma = {c->gamma, 3, {}};
  if (!(c->plate && !c->transverse)) {  // a plate along the chord takes no γ
    const double line[3] = {Shape_Flags(c), Get_Shown_Beta(c->joint, c->beta), Get_Shown_Eta(c->joint, c->eta)};
    const FormulaUse use = {CIDECT_Qu_Of_Gamma, line, Axial_Qu_Decimals(c, t)};
    Format_Recomputing_Number(&gamma, Use_Recomputing_Decimals(c->gamma, &use, FORMULA_ANY_DECIMALS));
  } else {
    Format_Formula_Number(&gamma);
  }
  Write_OLI_Text(c->file, "%sBeiwert " OLI_GAMMA " = d╬\\0╬r/(2%st╬\\0╬r) = %s\n"_cp, OLI_Indent_Prefix, Dot(),
                 gamma.text);
}

// k_p of Table 7.2 from the chord prestress (EN 1993-1-8), or γ, n, C1
// and Q_f (CIDECT).  A factor that cannot be determined leaves the
// resistances without value.
static void Set_Chord_Factor(OpenBraceCheck* c) {
  const ProfileRecord* chord = &c->joint->geometry.chord;
  const double A0 = chord->A;
  if (c->joint->useCidect != 0 && !c->cidect) return;  // no formulas chosen: no resistance
  if (!c->cidect) {
    // N_p and the ends' moments, as σ_p,Ed takes them.
    const ChordPrestress prestress = Get_Row_Chord_Prestress(c->row);
    const ChordNodeRecord* node = Get_Row_Chord_Node(c->row);
    const double Np = prestress.Np;
    const double Wel0 = chord->z_s > 0.0 ? chord->I_y / chord->z_s : 0.0;
    c->kp = Calc_Chord_Factor_kp(nullptr, 0, &prestress, node, A0, Wel0, c->fy0, c->gM5);
    const OpenBraceShape s = Shape_Of(c);
    const double Q = c->fy0 * c->t0 * c->t0;
    // β and η with k_p as it comes, k_p with β and η as printed.
    if (BetaUses* uses = Ratio_Uses(c)) {
      const double line[4] = {Shape_Flags(c), c->kp, Q, c->gM5};
      Note_Ratios_Use(uses, EN_Resistance_kN, line, 4, 2);
    }
    if (c->detailed) {
      Print_Chord_Prestress(c->file, node, Np);
      const double unit = EN_Resistance(&s, 1.0, Q, c->gM5, Get_Shown_Beta(c->joint, c->beta),
                                        Get_Shown_Eta(c->joint, c->eta)) * 0.001;  // kN of k_p
      Calc_Chord_Factor_kp(c->file, c->level, &prestress, node, A0, Wel0, c->fy0, c->gM5,
                           Product_Recomputing_Decimals(c->kp, unit, 2, FORMULA_ANY_DECIMALS));
    }
    return;
  }
  c->gamma = c->t0 > 0.0 ? c->d0 / (2.0 * c->t0) : 0.0;
  double n[2];
  const ChordStress stress = Get_Row_Chord_Stress(c->row, A0, chord->W_pl_y, chord->W_pl_y, true);
  ChordStress other;
  const ChordStress* tension =
      Get_Row_Chord_Tension(c->row, A0, chord->W_pl_y, chord->W_pl_y, true, &other) ? &other : nullptr;
  n[0] = Calc_Chord_Factor_n(nullptr, 0, &stress, c->fy0, c->gM5, &n[1], tension);
  const ChordStressFace face = Governing_Chord_Face(n, 0.20, 0.25);
  c->n_chord = face.n, c->C1 = face.C1, c->Qf = face.Qf;
  const CidectTerms t = Form_CIDECT_Terms(c);
  if (c->detailed || c->joint->betaUses) Collect_Qf_Uses(c, &t);
  Note_CIDECT_Ratio_Uses(c, &t);
  if (c->detailed && (!c->x_joint || c->with_Mip || c->with_Mop)) Print_Gamma(c, &t);
  if (c->file) Calc_Chord_Factor_n(c->file, c->level, &stress, c->fy0, c->gM5, nullptr, tension);
}

// The brace heading, the moments of a spatial joint and the heading of
// chord face failure.
static void Start_Brace(OpenBraceCheck* c) {
  OLIFile* file = c->file;
  if (file) Write_OLI_Text(file, "%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, c->n);
  if (c->moment_dropped) Print_Unchecked_Moments(file, &c->joint->geometry.braces[0]);
  if (c->normal)
    Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix,
                   Mark_Text_Purple("Nachweis Flanschversagen des Gurtstabs"));
  if (c->extended && c->plate)
    Write_OLI_Text(file,
                   c->transverse ? "%squerverlaufendes Blech\n" : "%slängsverlaufendes Blech\n"_cp,
                   OLI_Indent_Prefix);
}

/* ---- print lines of the resistances ---- */

// The end of a CIDECT "mit Q_u" line: Q_f and C1.
static void Print_Qf(const OpenBraceCheck* c, const StressFunctionLine* line) {
  Print_Chord_Stress_Function(c->file, "C╬\\1"_cp, nullptr, line);
}

// The numbers of a CIDECT "mit" line of a resistance Q·Q_f·unit (Q the
// factor Q_u or Q_ub; unit in kN or kNm): Q_f as its lines print it, Q
// with the digits that make the resistance recompute.
static StressFunctionLine Format_Qf_Line(const OpenBraceCheck* c, double Q, double unit, FormulaNumber* factor) {
  const StressFunctionLine line = Format_Chord_Stress_Function(c->n_chord, c->C1, c->Qf_recomputing);
  *factor = Format_Qu_Number(Q, &line, unit, 2);
  return line;
}

// The axial "mit" line's numbers: Q_f as its lines print it, Q_u with the
// digits that make the resistance recompute and each moment's Q_ub line.
static StressFunctionLine Format_Axial_Qu_Line(const OpenBraceCheck* c, const CidectTerms* t, FormulaNumber* qu) {
  *qu = {t->Qu, Axial_Qu_Decimals(c, t), {}};
  Format_Formula_Number(qu);
  return Format_Chord_Stress_Function(c->n_chord, c->C1, c->Qf_recomputing);
}

static void Print_CIDECT_Axial(const OpenBraceCheck* c, double N) {
  if (!c->normal) return;
  const char* dot = Dot();
  Write_OLI_Text(
      c->file,
      "%sTragfähigkeit: N╬\\%d,Rd╬r = Q╬\\u╬r%sQ╬\\f╬r%s(f╬\\y0╬r%st╬\\0╬r²) / " OLI_GAMMA
      "╬\\M5╬r = %.2lf kN\n"_cp,
      OLI_Indent_Prefix, c->n, dot, dot, dot, N * 0.001);
}

// A moment resistance M and its line: in EN 1993-1-8 "Biegetragfähigkeit:
// M = <formula from N1,Rd> = M", with CIDECT "Tragfähigkeit: M =
// Q_ub·Q_f·(f_y0·t0²)·<dimension>_n/γM5 = M" (dimension "h" or "b", the
// brace's extent the moment takes, of length) and in detailed output "mit
// <qub> = Q_ub" with Q_f and C1.
static void Print_Moment_Resistance(const OpenBraceCheck* c, const char* kind, double M, const char* formula,
                                    const char* qub, double Qub, const char* dimension, double length) {
  if (!c->normal) return;
  const char* dot = Dot();
  if (!c->cidect) {
    Write_OLI_Text(c->file, "%sBiegetragfähigkeit: M╬\\%s,%d,Rd╬r = %s = %.2lf kNm\n"_cp,
                   OLI_Indent_Prefix, kind, c->n, formula, M * 1e-6);
    return;
  }
  Write_OLI_Text(c->file,
                 "%sTragfähigkeit: M╬\\%s,%d,Rd╬r = "
                 "Q╬\\ub╬r%sQ╬\\f╬r%s(f╬\\y0╬r%st╬\\0╬r²)%s%s╬\\%d╬r / " OLI_GAMMA
                 "╬\\M5╬r = %.2lf kNm\n"_cp,
                 OLI_Indent_Prefix, kind, c->n, dot, dot, dot, dot, dimension, c->n, M * 1e-6);
  if (!c->detailed) return;
  FormulaNumber factor;
  const StressFunctionLine line = Format_Qf_Line(c, Qub, c->fy0 * c->t0 * c->t0 * length / c->gM5 * 1e-6, &factor);
  Write_OLI_Text(c->file, "%smit %s = %s", OLI_Indent_Prefix, qub, factor.text);
  Print_Qf(c, &line);
}

static void Print_Zero_Moment(const OpenBraceCheck* c, const char* kind) {
  if (c->normal)
    Write_OLI_Text(c->file, "%sBiegetragfähigkeit: M╬\\%s,%d,Rd╬r = 0\n"_cp, OLI_Indent_Prefix,
                   kind, c->n);
}

// The 0.9 of a yield strength above 355 N/mm² on one resistance: N, a
// moment ("ip", "op") or the punching resistance.
double Reduce(const OpenBraceCheck* c, const char* what, double value) {
  if (c->reduction == 1.0 || value == 0.0) return value;
  value *= c->reduction;
  if (!c->normal) return value;
  const char* head = "%sf╬\\y╬r > 355 N/mm²: "_cp;
  Write_OLI_Text(c->file, head, OLI_Indent_Prefix);
  if (what[0] == 'N')
    Write_OLI_Text(c->file, "N╬\\%d,Rd╬r%s0.9 = %.2lf kN\n"_cp, c->n, Dot(), value * 0.001);
  else if (what[0] == 'n')
    Write_OLI_Text(c->file, "n╬\\%d,Rd╬r%s0.9 = %.2lf kN/m\n"_cp, c->n, Dot(), value);
  else
    Write_OLI_Text(c->file, "M╬\\%s,%d,Rd╬r%s0.9 = %.2lf kNm\n"_cp, what, c->n, Dot(),
                   value * 1e-6);
  return value;
}

/* ---- resistances against chord face failure ---- */

// Table 7.3: the plate across or along the chord.
static BraceResistances Plate_Resistances(OpenBraceCheck* c) {
  const double Q = c->fy0 * c->t0 * c->t0, K = c->gM5;
  const char* dot = Dot();
  const char* prefix = OLI_Indent_Prefix;
  BraceResistances r = {0.0, 0.0, 0.0};
  double Qu = 0.0, Qub_ip = 0.0, Qub_op = 0.0;
  if (!c->cidect) {
    r.N = EN_Brace_Resistance(c, c->kp);
    if (c->transverse && !c->x_joint) {
      if (c->normal)
        Write_OLI_Text(
            c->file,
            "%sTragfähigkeit: N╬\\%d,Rd╬r = (k╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)%s(4+20%s" OLI_BETA
            "²) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
            prefix, c->n, dot, dot, dot, dot, r.N * 0.001);
    } else if (c->transverse) {
      if (c->normal)
        Write_OLI_Text(
            c->file,
            "%sTragfähigkeit: N╬\\%d,Rd╬r = (5%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/(1-0.81%s" OLI_BETA
            ") / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
            prefix, c->n, dot, dot, dot, dot, r.N * 0.001);
    } else {
      if (c->normal)
        Write_OLI_Text(
            c->file,
            "%sTragfähigkeit: N╬\\%d,Rd╬r = (5%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)%s(1+0.25%s" OLI_ETA
            ") / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
            prefix, c->n, dot, dot, dot, dot, dot, r.N * 0.001);
    }
  } else {
    const CidectTerms t = Form_CIDECT_Terms(c);
    Qu = t.Qu, Qub_ip = t.Qub[0], Qub_op = t.Qub[1];
    r.N = Qu * c->Qf * Q / K;
    Print_CIDECT_Axial(c, r.N);
    if (c->detailed) {
      FormulaNumber qu;
      const StressFunctionLine line = Format_Axial_Qu_Line(c, &t, &qu);
      if (c->transverse && !c->x_joint)
        Write_OLI_Text(
            c->file, "%smit Q╬\\u╬r = 2.2%s(1+6.8%s" OLI_BETA "²)%s" OLI_GAMMA "╬/0.2╬r = %s"_cp,
            prefix, dot, dot, dot, qu.text);
      else if (c->transverse)
        Write_OLI_Text(c->file,
                       "%smit Q╬\\u╬r = 2.2%s(1+" OLI_BETA ")/(1-0.7%s" OLI_BETA ")%s" OLI_GAMMA
                       "╬/0.15╬r = %s"_cp,
                       prefix, dot, dot, dot, qu.text);
      else
        Write_OLI_Text(c->file, "%smit Q╬\\u╬r = 5%s(1+0.4%s" OLI_ETA ") = %s"_cp, prefix, dot,
                       dot, qu.text);
      Print_Qf(c, &line);
    }
  }
  r.N = Reduce(c, "N", r.N);

  // The moments, each formed only when it counts; in EN 1993-1-8 from the
  // reduced N1,Rd and reduced once more (0.81 in all, knowingly on the safe
  // side).
  char formula[64], qub[64];
  if (c->with_Mip) {
    if (c->transverse) {
      Print_Zero_Moment(c, "ip");
    } else {
      r.Mip = c->cidect ? Qub_ip * c->Qf * Q * c->h1 / K : c->h1 * r.N;
      std::snprintf(formula, sizeof formula, "h╬\\1╬r%sN╬\\1,Rd╬r"_cp, dot);
      std::snprintf(qub, sizeof qub, "Q╬\\ub╬r = 0.8%sQ╬\\u╬r"_cp, dot);
      Print_Moment_Resistance(c, "ip", r.Mip, formula, qub, Qub_ip, "h", c->h1);
    }
    r.Mip = Reduce(c, "ip", r.Mip);
  }
  if (c->with_Mop) {
    if (!c->transverse) {
      Print_Zero_Moment(c, "op");
    } else {
      // The plate across the chord bends over its width b1.
      r.Mop = c->cidect ? Qub_op * c->Qf * Q * c->b1 / K : 0.5 * c->b1 * r.N;
      std::snprintf(formula, sizeof formula, "0.5%sb╬\\1╬r%sN╬\\1,Rd╬r"_cp, dot, dot);
      std::snprintf(qub, sizeof qub, "Q╬\\ub╬r = 0.5%sQ╬\\u╬r"_cp, dot);
      Print_Moment_Resistance(c, "op", r.Mop, formula, qub, Qub_op, "b", c->b1);
    }
    r.Mop = Reduce(c, "op", r.Mop);
  }
  return r;
}

// Table 7.4: an I-section or RHS brace, E = 1 + 0.25 η (EN 1993-1-8) and
// F = 1 + 0.4 η (CIDECT).
static BraceResistances Open_Brace_Resistances(OpenBraceCheck* c) {
  const double Q = c->fy0 * c->t0 * c->t0, K = c->gM5;
  const double E = 1.0 + 0.25 * c->eta;
  const char* dot = Dot();
  const char* prefix = OLI_Indent_Prefix;
  BraceResistances r = {0.0, 0.0, 0.0};
  double Qu = 0.0, Qub_ip = 0.0, Qub_op = 0.0;
  if (!c->cidect) {
    r.N = EN_Brace_Resistance(c, c->kp);
    if (!c->x_joint) {
      if (c->normal)
        Write_OLI_Text(
            c->file,
            "%sTragfähigkeit: N╬\\%d,Rd╬r = (k╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)%s(4+20%s" OLI_BETA
            "²)%s(1+0.25%s" OLI_ETA ") / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
            prefix, c->n, dot, dot, dot, dot, dot, dot, r.N * 0.001);
    } else {
      if (c->normal)
        Write_OLI_Text(
            c->file,
            "%sTragfähigkeit: N╬\\%d,Rd╬r = (5%sk╬\\p╬r%sf╬\\y0╬r%st╬\\0╬r²)/(1-0.81%s" OLI_BETA
            ")%s(1+0.25%s" OLI_ETA ") / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
            prefix, c->n, dot, dot, dot, dot, dot, dot, r.N * 0.001);
    }
  } else {
    const CidectTerms t = Form_CIDECT_Terms(c);
    Qu = t.Qu, Qub_ip = t.Qub[0], Qub_op = t.Qub[1];
    r.N = Qu * c->Qf * Q / K;
    Print_CIDECT_Axial(c, r.N);
    if (c->detailed) {
      FormulaNumber qu;
      const StressFunctionLine line = Format_Axial_Qu_Line(c, &t, &qu);
      if (!c->x_joint)
        Write_OLI_Text(c->file,
                       "%smit Q╬\\u╬r = 2.2%s(1+6.8%s" OLI_BETA "²)%s(1+0.4%s" OLI_ETA
                       ")%s" OLI_GAMMA "╬/0.2╬r = %s"_cp,
                       prefix, dot, dot, dot, dot, dot, qu.text);
      else
        Write_OLI_Text(c->file,
                       "%smit Q╬\\u╬r = 2.2%s(1+" OLI_BETA ")/(1-0.7%s" OLI_BETA
                       ")%s(1+0.4%s" OLI_ETA ")%s" OLI_GAMMA "╬/0.15╬r = %s"_cp,
                       prefix, dot, dot, dot, dot, dot, qu.text);
      Print_Qf(c, &line);
    }
  }
  r.N = Reduce(c, "N", r.N);

  char formula[64], qub[80];
  if (c->with_Mip) {
    // N1,Rd is the resistance of two transverse plates, the flanges of an
    // I-section or the walls of an RHS across the chord, raised by
    // (1 + 0.25 η) for their acting together at the distance h1.  Under
    // an in-plane moment one pulls and the other pushes, each alone: the
    // moment takes h1 times the plates without that gain, of the RHS as of
    // the I-section (EN 1993-1-8 Table 7.4; CIDECT alike with Q_ub =
    // Q_u/(1 + 0.4 η)).
    r.Mip = c->cidect ? Qub_ip * c->Qf * Q * c->h1 / K : c->h1 * r.N / E;
    std::snprintf(formula, sizeof formula, "h╬\\1╬r%sN╬\\1,Rd╬r / (1+0.25%s" OLI_ETA ")"_cp, dot, dot);
    std::snprintf(qub, sizeof qub, "Q╬\\ub╬r = Q╬\\u╬r/(1+0.4%s" OLI_ETA ")"_cp, dot);
    Print_Moment_Resistance(c, "ip", r.Mip, formula, qub, Qub_ip, "h", c->h1);
    r.Mip = Reduce(c, "ip", r.Mip);
  }
  if (c->with_Mop) {
    r.Mop = c->cidect ? 0.5 * Qu * c->Qf * Q * c->b1 / K : 0.5 * c->b1 * r.N;
    std::snprintf(formula, sizeof formula, "0.5%sb╬\\1╬r%sN╬\\1,Rd╬r"_cp, dot, dot);
    std::snprintf(qub, sizeof qub, "Q╬\\ub╬r = 0.5%sQ╬\\u╬r%sb╬\\%d╬r/h╬\\%d╬r"_cp, dot, dot, c->n, c->n);
    Print_Moment_Resistance(c, "op", r.Mop, formula, qub, Qub_op, "h", c->h1);
    r.Mop = Reduce(c, "op", r.Mop);
  }
  return r;
}

/* ---- the families ---- */

int Check_Plate_Braces_on_CHS_Chord(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  if (g->chordKind != MEMBER_CHS || g->braceKind != MEMBER_PLATE ||
      (g->jointType != JOINT_TY && g->jointType != JOINT_X))
    return 0;
  OpenBraceCheck c;
  int result = Start_Check(&c, joint, load_case, file);
  if (result >= 0) return result;
  result = Check_Additional_Limits(&c, "Tabelle 7.3", c.transverse, !c.transverse);
  if (result >= 0) return result;
  Set_Chord_Factor(&c);
  Start_Brace(&c);
  const BraceResistances r = Plate_Resistances(&c);
  Check_Chord_Face(&c, &r);
  const PunchingSection s = Plate_Section(&c, &g->braces[0].profile);
  Check_Punching(&c, 2.0, &s);
  return c.moment_dropped ? 0 : 1;
}

int Check_I_RHS_Braces_on_CHS_Chord(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint) return 0;
  const JointGeometryRecord* g = &joint->geometry;
  if (g->chordKind != MEMBER_CHS || (g->braceKind != MEMBER_RHS && g->braceKind != MEMBER_IH) ||
      (g->jointType != JOINT_TY && g->jointType != JOINT_X))
    return 0;
  OpenBraceCheck c;
  int result = Start_Check(&c, joint, load_case, file);
  if (result >= 0) return result;
  result = Check_Additional_Limits(&c, "Tabelle 7.4", !c.cidect, !c.cidect);
  if (result >= 0) return result;
  Set_Chord_Factor(&c);
  Start_Brace(&c);
  const BraceResistances r = Open_Brace_Resistances(&c);
  Check_Chord_Face(&c, &r);
  // EN 1993-1-8 Table 7.4: twice t0 for an RHS brace and for an I-section
  // deeper than 2·d0 (η > 2) under axial compression and out-of-plane
  // bending; t0 in every other case (an I-section up to η = 2, or one in
  // tension or with an in-plane moment).
  const bool deep_i = c.ih && c.eta > 2.0 && c.N1 <= 0.0 && !c.with_Mip;
  const double factor = !c.ih || deep_i ? 2.0 : 1.0;
  const PunchingSection s = Open_Section(&c, &g->braces[0].profile);
  Check_Punching(&c, factor, &s);
  return c.moment_dropped ? 0 : 1;
}

// The chord factors of tube-on-tube joints: k_p, k_g and d1/d0 of EN
// 1993-1-8 and the chord face formulas that take them, Q_f and Q_u of the
// CIDECT formulas with the chord's stress ratio and the chord checks of
// those formulas, each line with the digits the lines that take it need.
#include "stahl_ec3/hohlprofil/chs_chord_check.h"

#include <cmath>
#include <cstdio>

#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_prestress.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/member_check.h"

/* ---- chord factors ---- */

// C1 of a T, Y or X joint's compressed chord of {β}: the one formula of
// C1 and of its line, which takes β as printed.
static double C1_Of_Compressed(const double* beta, const void*) { return 0.45 - 0.25 * beta[0]; }

static bool Is_C1_Of_Beta(const ChsCheck* c, const ChordStressFace* f) {
  return c->type != JOINT_KN && f->n < -0.001;
}

// Q_f = (1 - |n|)^C1 of the chord (CIDECT) on the face that governs: C1
// 0.20 for a face in tension, in compression 0.25 for K and N joints and
// 0.45 - 0.25 β for T, Y and X joints, whose line then takes the joint's
// β as printed.  A chord at its plastic resistance leaves nothing.
ChordStressFace Chord_Factor_Qf(const ChsCheck* c, double beta) {
  const double n[2] = {c->n, c->n_pressed};
  const double C1 = c->type == JOINT_KN ? 0.25 : C1_Of_Compressed(&beta, nullptr);
  return Governing_Chord_Face(n, 0.20, C1);
}

// Q_u of chord plastification under an axial force at β and γ (CIDECT),
// of a K or N joint with the gap ratio g/t0: the one formula of the value
// and of its line, which takes β and γ as printed.
static double Axial_Qu(int type, double beta, double gamma, double g_t0) {
  if (type == JOINT_TY) return 2.6 * (1.0 + 6.8 * beta * beta) * std::pow(gamma, 0.2);
  if (type == JOINT_X) return 2.6 * (1.0 + beta) / (1.0 - 0.7 * beta) * std::pow(gamma, 0.15);
  return 1.65 * (1.0 + 8.0 * std::pow(beta, 1.6)) * std::pow(gamma, 0.3) * (1.0 + 1.0 / (1.2 + std::pow(g_t0, 0.8)));
}

static double Gap_Ratio(const ChsCheck* c) { return std::fmax(Ratio(c->joint->geometry.gap, c->t0), 0.0); }

// Q_u of brace 1's moment in the joint's plane (ip) or across it at β and
// γ (CIDECT), likewise.
static double Moment_Qu(double beta, bool ip, double gamma) {
  return ip ? 4.3 * beta * std::sqrt(gamma) : 1.3 * (1.0 + beta) / (1.0 - 0.7 * beta) * std::pow(gamma, 0.15);
}

double CIDECT_Axial_Qu(const ChsCheck* c, double beta) { return Axial_Qu(c->type, beta, c->gamma, Gap_Ratio(c)); }

// The Q_u lines of β as printed (x[0]), p = {joint type, γ, g/t0} of the
// axial resistance, {1 in the plane or 0 across it, γ} of a moment's.
static double Axial_Qu_Of_Beta(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Axial_Qu(int(a[0]), x[0], a[1], a[2]);
}
static double Moment_Qu_Of_Beta(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return Moment_Qu(x[0], a[0] != 0.0, a[1]);
}

double CIDECT_Moment_Qu(const ChsCheck* c, double beta, bool ip) { return Moment_Qu(beta, ip, c->gamma); }

// The kN of Q_u·Q_f in brace k's axial resistance, and the kNm in brace
// 1's moment resistances.
double Axial_Unit(const ChsCheck* c, int k) {
  return c->fy0 * c->t0 * c->t0 / (Sin_Theta(c, k) * c->gM5) * 0.001;
}
double Moment_Unit(const ChsCheck* c) {
  return c->fy0 * c->t0 * c->t0 * Brace(c, 0)->h / (Sin_Theta(c, 0) * c->gM5) * 1e-6;
}

// The decimal counts of Q_f with which every resistance of brace k at β
// that takes it recomputes, its axial one and brace 1's moments where they
// count, so that its lines print it alike.
static unsigned Qf_Recomputing(const ChsCheck* c, int k, double beta, const ChordStressFace* f) {
  unsigned recomputing =
      Product_Recomputing_Decimals(f->Qf, CIDECT_Axial_Qu(c, beta) * Axial_Unit(c, k), 2, FORMULA_ANY_DECIMALS);
  for (const bool ip : {true, false})
    if (k == 0 && (ip ? c->with_Mip : c->with_Mop))
      recomputing = Product_Recomputing_Decimals(f->Qf, CIDECT_Moment_Qu(c, beta, ip) * Moment_Unit(c), 2, recomputing);
  return recomputing;
}

StressFunctionLine Format_Qf_Line(const ChsCheck* c, int k, double beta, const ChordStressFace* f) {
  return Format_Chord_Stress_Function(f->n, f->C1, Qf_Recomputing(c, k, beta, f));
}

// Where C1 takes the joint's β, brace k's Q_f line takes β as printed:
// β's line is told the decimals C1 prints with there.
void Note_Qf_Beta_Use(const ChsCheck* c, int k, double beta, const ChordStressFace* f) {
  BetaUses* uses = c->joint->betaUses;
  if (uses && Is_C1_Of_Beta(c, f) && beta == c->joint->geometry.beta && Is_Detail_Mode(c->joint)) {
    const double none[1] = {0.0};
    Note_Beta_Use(uses, C1_Of_Compressed, none, 0, Format_Qf_Line(c, k, beta, f).C1.decimals);
  }
}

// The end of a detailed "mit Q_u" line: Q_f and C1.
void Print_Qf(const ChsCheck* c, const JointPrint* p, const ChordStressFace* f, const StressFunctionLine* line) {
  char expression[32];
  std::snprintf(expression, sizeof expression, "0.45-0.25%s" OLI_BETA ""_cp, Dot());
  Print_Chord_Stress_Function(p->file, "C╬\\1"_cp, Is_C1_Of_Beta(c, f) ? expression : nullptr, line);
}

static unsigned Kp_Recomputing(const ChsCheck* c);
static unsigned Kg_Recomputing(const ChsCheck* c);

// k_g of a K or N joint (EN 1993-1-8 Table 7.2): the one formula of the
// value and of its line, which takes γ as printed.
static double K_Gap_Factor(const ChsCheck* c) {
  const double g_t0 = Ratio(c->joint->geometry.gap, c->t0);
  return std::pow(c->gamma, 0.2) * (1.0 + 0.024 * std::pow(c->gamma, 1.2) / (1.0 + std::exp(0.5 * g_t0 - 1.33)));
}

/* ---- γ ---- */

// A line after γ's that takes it as printed: the CIDECT Q_u of brace k's
// axial resistance or of brace 1's moments, k_g, or by EN 1993-1-8 a T
// joint's face resistance of brace k and brace 1's moment in the plane
// (kN, kNm), their chord factor as it comes, before its line is printed.
enum GammaLineKind { GAMMA_AXIAL_QU, GAMMA_IP_QU, GAMMA_OP_QU, GAMMA_KG, GAMMA_FACE, GAMMA_FACE_IP };
struct GammaLine {
  const ChsCheck* c;
  GammaLineKind kind;
  int k;
  double beta;
};

static double Gamma_Line_Result(const double* printed, const void* data) {
  const GammaLine* l = static_cast<const GammaLine*>(data);
  ChsCheck at = *l->c;  // the formulas read γ from the check
  at.gamma = printed[0];
  switch (l->kind) {
    case GAMMA_AXIAL_QU: return CIDECT_Axial_Qu(&at, l->beta);
    case GAMMA_IP_QU: return CIDECT_Moment_Qu(&at, l->beta, true);
    case GAMMA_OP_QU: return CIDECT_Moment_Qu(&at, l->beta, false);
    case GAMMA_KG: return K_Gap_Factor(&at);
    case GAMMA_FACE: return EN_Face(&at, l->k, l->beta, at.kp) * 0.001;
    case GAMMA_FACE_IP: return EN_Face_Moment(&at, l->beta, true, at.kp) * 1e-6;
  }
  return NAN;
}

// Q_f of brace k at β as its lines print it.
static double Printed_Qf(const ChsCheck* c, int k, double beta, const ChordStressFace* f) {
  return Get_Printed_Stress_Function(f->n, f->C1, Qf_Recomputing(c, k, beta, f));
}

int Axial_Qu_Decimals(const ChsCheck* c, int k, double beta) {
  const ChordStressFace f = Chord_Factor_Qf(c, beta);
  return Get_Qu_Decimals(CIDECT_Axial_Qu(c, beta), Printed_Qf(c, k, beta, &f) * Axial_Unit(c, k), 2);
}

int Moment_Qu_Decimals(const ChsCheck* c, double beta, bool ip) {
  const ChordStressFace f = Chord_Factor_Qf(c, beta);
  return Get_Qu_Decimals(CIDECT_Moment_Qu(c, beta, ip), Printed_Qf(c, 0, beta, &f) * Moment_Unit(c), 2);
}

// Of tried, the decimal counts of β with which brace k's CIDECT Q_u lines
// at β recompute from it, its axial one and with moments brace 1's, γ as
// printed.
static unsigned Qu_Beta_Recomputing(const ChsCheck* c, int k, double beta, bool moments, unsigned tried) {
  const double axial[3] = {double(c->type), c->gamma_shown, Gap_Ratio(c)};
  FormulaUse use = {Axial_Qu_Of_Beta, axial, Axial_Qu_Decimals(c, k, beta)};
  tried = Use_Recomputing_Decimals(beta, &use, tried);
  for (const bool ip : {true, false}) {
    if (!moments || k != 0 || !(ip ? c->with_Mip : c->with_Mop)) continue;
    const double moment[2] = {ip ? 1.0 : 0.0, c->gamma_shown};
    use = {Moment_Qu_Of_Beta, moment, Moment_Qu_Decimals(c, beta, ip)};
    tried = Use_Recomputing_Decimals(beta, &use, tried);
  }
  return tried;
}

void Note_Qu_Beta_Uses(const ChsCheck* c, int k, double beta) {
  BetaUses* uses = c->joint->betaUses;
  if (!uses || beta != uses->beta || !Is_Detail_Mode(c->joint)) return;
  const double axial[3] = {double(c->type), c->gamma, Gap_Ratio(c)};
  Note_Beta_Use(uses, Axial_Qu_Of_Beta, axial, 3, Axial_Qu_Decimals(c, k, beta));
  for (const bool ip : {true, false}) {
    if (k != 0 || !(ip ? c->with_Mip : c->with_Mop)) continue;
    const double moment[2] = {ip ? 1.0 : 0.0, c->gamma};
    Note_Beta_Use(uses, Moment_Qu_Of_Beta, moment, 2, Moment_Qu_Decimals(c, beta, ip));
  }
}

// The CIDECT lines of brace k at β that take γ: its axial Q_u and brace
// 1's moments' Q_u where they count, each with the decimals of its line.
static unsigned CIDECT_Gamma_Recomputing(const ChsCheck* c, int k, double beta, unsigned recomputing) {
  const ChordStressFace f = Chord_Factor_Qf(c, beta);
  const double Qf = Printed_Qf(c, k, beta, &f);
  GammaLine line = {c, GAMMA_AXIAL_QU, k, Get_Shown_Beta(c->joint, beta)};
  FormulaUse use = {Gamma_Line_Result, &line, Get_Qu_Decimals(CIDECT_Axial_Qu(c, beta), Qf * Axial_Unit(c, k), 2)};
  recomputing = Use_Recomputing_Decimals(c->gamma, &use, recomputing);
  for (const bool ip : {true, false}) {
    if (k != 0 || !(ip ? c->with_Mip : c->with_Mop)) continue;
    line.kind = ip ? GAMMA_IP_QU : GAMMA_OP_QU;
    use.decimals = Get_Qu_Decimals(CIDECT_Moment_Qu(c, beta, ip), Qf * Moment_Unit(c), 2);
    recomputing = Use_Recomputing_Decimals(c->gamma, &use, recomputing);
  }
  return recomputing;
}

// The decimal counts of γ with which the lines after its own that take it
// recompute: with the CIDECT formulas the Q_u of every brace and of a KT
// joint's chord face; by EN 1993-1-8 a K joint's k_g, printed with
// kg_decimals, or a T joint's face resistances and brace 1's moment in the
// plane with k_p as it comes, whose line then takes γ as printed.
static unsigned Gamma_Recomputing(const ChsCheck* c, int kg_decimals) {
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  if (c->cidect) {
    for (int k = 0; k < c->braces; ++k) recomputing = CIDECT_Gamma_Recomputing(c, k, Brace_Beta(c, k), recomputing);
    if (Is_KT_Joint_As_K(&c->joint->geometry)) recomputing = CIDECT_Gamma_Recomputing(c, c->compressed, KT_Beta(c), recomputing);
    return recomputing;
  }
  if (c->type == JOINT_KN) {
    const GammaLine line = {c, GAMMA_KG, 0, 0.0};
    const FormulaUse use = {Gamma_Line_Result, &line, kg_decimals};
    return Use_Recomputing_Decimals(c->gamma, &use, recomputing);
  }
  for (int k = 0; k < c->braces; ++k) {
    GammaLine line = {c, GAMMA_FACE, k, Get_Shown_Beta(c->joint, Brace_Beta(c, k))};
    FormulaUse use = {Gamma_Line_Result, &line, 2};
    if (c->type == JOINT_TY) recomputing = Use_Recomputing_Decimals(c->gamma, &use, recomputing);
    line.kind = GAMMA_FACE_IP;
    if (k == 0 && c->with_Mip) recomputing = Use_Recomputing_Decimals(c->gamma, &use, recomputing);
  }
  return recomputing;
}

// γ's line, where it prints, with the digits of the decimal counts in
// recomputing; γ as it prints it into gamma_shown.
static void Print_Gamma(ChsCheck* c, bool line, unsigned recomputing) {
  c->gamma_shown = c->gamma;
  if (!line) return;
  FormulaNumber gamma = {c->gamma, 3, {}};
  Format_Recomputing_Number(&gamma, recomputing);
  c->gamma_shown = Get_Printed_Value(&gamma);
  Write_OLI_Text(c->p.file, "%sBeiwert " OLI_GAMMA " = d╬\\0╬r/(2%st╬\\0╬r) = %s\n"_cp, OLI_Indent_Prefix, Dot(),
                 gamma.text);
}

// k_p from the chord force N_p beside the braces, and k_g of K and N
// joints.  In detailed output each prints with the digits that bring the
// resistances that take it back, k_g with k_p as printed, and so d1/d0
// with both.
static void Set_EN_Factors(ChsCheck* c, bool gamma_line) {
  const JointGeometryRecord* g = &c->joint->geometry;
  const JointPrint* p = &c->p;
  // N_p leaves out the components of every brace of the joint, also of
  // those this computation does not hold, and σ_p,Ed the eccentricity
  // moment, the braces' moment, where the joint's design may neglect it.
  const ChordPrestress prestress = Get_Row_Chord_Prestress(c->row);
  const ChordNodeRecord* node = Get_Row_Chord_Node(c->row);
  const double Np = prestress.Np;
  const ProfileRecord* chord = &g->chord;
  const double Wel0 = chord->z_s > 0.0 ? chord->I_y / chord->z_s : 0.0;
  c->kp = Calc_Chord_Factor_kp(nullptr, 0, &prestress, node, c->A0, Wel0, c->fy0, c->gM5);
  if (c->type == JOINT_KN) c->kg = K_Gap_Factor(c);
  if (!p->detailed) return;
  // γ's line first: a K joint's k_p does not take γ, and its k_g takes k_p
  // as printed; a T joint's k_p takes γ as printed.
  unsigned kp_recomputing = FORMULA_ANY_DECIMALS, kg_recomputing = FORMULA_ANY_DECIMALS;
  FormulaNumber kg = {c->kg, 3, {}};
  if (c->type == JOINT_KN) {
    kp_recomputing = Kp_Recomputing(c);
    c->kp_shown = Get_Printed_Chord_Factor(c->kp, kp_recomputing);
    kg_recomputing = Kg_Recomputing(c);
    kg.decimals = Get_Recomputing_Decimals(&kg, kg_recomputing);
  }
  Print_Gamma(c, gamma_line, Gamma_Recomputing(c, kg.decimals));
  Print_Chord_Prestress(p->file, node, Np);
  if (c->type != JOINT_KN) kp_recomputing = Kp_Recomputing(c);
  Calc_Chord_Factor_kp(p->file, p->mode, &prestress, node, c->A0, Wel0, c->fy0, c->gM5, kp_recomputing);
  c->kp_shown = Get_Printed_Chord_Factor(c->kp, kp_recomputing);
  if (c->type != JOINT_KN) return;
  Format_Recomputing_Number(&kg, kg_recomputing);
  c->kg_shown = Get_Printed_Value(&kg);
  Write_OLI_Text(p->file,
                 "%sBeiwert k╬\\g╬r = " OLI_GAMMA "╬/0.2╬r %s (1+(0.024%s" OLI_GAMMA
                 "╬/1.2╬r)/(1+exp(g/(2%st╬\\0╬r)-1.33))) = %s\n"_cp,
                 OLI_Indent_Prefix, Dot(), Dot(), Dot(), kg.text);
  // Both braces take d1/d0 of EN 1993-1-8 Table 7.2, d1 the compression
  // brace's diameter: the line names that brace by its own number.
  FormulaNumber ratio = {Brace_Beta(c, c->compressed), 3, {}};
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  for (int k = 0; k < c->braces; ++k) recomputing = K_Beta_Recomputing(c, k, ratio.value, recomputing);
  Format_Recomputing_Number(&ratio, recomputing);
  const int n = Get_Printed_Brace_Number(&c->joint->geometry, c->compressed);
  Write_OLI_Text(p->file, "%sBeiwert d╬\\%d╬r/d╬\\0╬r = %s\n"_cp, OLI_Indent_Prefix, n, ratio.text);
}

// Local chord yielding of an overlap joint (CIDECT): U0 with the exponent
// 1.7, divided by 0.9 when the chord or a brace is above 355 N/mm², into
// field 51.
static void Check_Local_Chord_Yielding(ChsCheck* c) {
  const JointPrint* p = &c->p;
  const ProfileRecord* chord = &c->joint->geometry.chord;
  if (p->file) Write_OLI_Text(p->file, "%s╬_Gurt:\n"_cp, OLI_Indent_Prefix);
  Print_Joint_Check_Heading(p, "Lokales Gurtstabfließen"_cp);
  double U0 = Calc_Chord_Ends_Utilisation_U0(p->normal ? p->file : nullptr, p->mode, c->row, c->A0, chord->W_pl_y,
                                             chord->W_pl_y, true, c->fy0, c->gM5, 1.7);
  const char* label = Get_Utilisation_Label(p, "Lokales Gurtstabfließen"_cp);
  if (U0 < 0.0 || !std::isfinite(U0)) {
    c->row->value[RESULT_U_CHORD] = RESULT_NOT_DETERMINABLE;
    Print_Resistance_Not_Determinable(p->file, label);
    return;
  }
  const double factor = Get_Chord_Reduction(&c->joint->geometry, c->fy0);
  if (factor < 1.0) {
    U0 /= factor;
    if (p->normal) Print_Reduced_Chord_Utilisation(p->file, &c->joint->geometry, c->fy0, U0);
  }
  c->row->value[RESULT_U_CHORD] = U0;
  if (!p->file) return;
  Write_OLI_Text(p->file, "%s%sU╬\\0╬r"_cp, OLI_Indent_Prefix, label);
  Print_Utilisation_Verdict(p->file, U0);
}

// The chord shear of an X joint whose brace leans so far that its shear
// exceeds what the chord's walls take beside it (CIDECT, cos θ1 > β; on β
// within the file's precision it is checked too).  The heading prints both
// with the digits that show the side.
static void Check_X_Joint_Chord_Shear(ChsCheck* c) {
  const double cos1 = Cos_Degrees(c->joint->geometry.braces[0].angle);
  const double beta = Brace_Beta(c, 0);
  const LimitSide side = Compare_To_Limit(cos1, beta);
  if (side != LIMIT_ABOVE && side != LIMIT_ON) return;
  LimitNumber value = {cos1, 3, ""}, limit = {beta, 3, ""};
  Format_Limit_Numbers(&value, &limit, 1);
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "Nachweis Schubversagen des Gurtstabs für cos(" OLI_THETA "╬\\1╬r) = %s %s " OLI_BETA " = %s"_cp,
                value.text, Get_Relation_Sign(side, false), limit.text);
  Check_Chord_Shear_Section(c->joint, c->row, &c->p, heading);
}

// γ, and k_p and k_g (EN 1993-1-8) or n and the chord checks (CIDECT).
void Set_Chord_Factors(ChsCheck* c) {
  const JointPrint* p = &c->p;
  ProfileRecord* chord = &c->joint->geometry.chord;
  const bool gamma_line = p->detailed && !(c->type == JOINT_X && !c->with_Mip && !c->with_Mop);
  if (c->cidect) {
    if (Calc_Member_Plastic_Section_Values(chord, c->joint->sectionStore)) chord->W_pl_y = 0.0;
    c->fy0 = chord->material.fy;
    c->A0 = chord->A;
    if (c->overlap) {
      Check_Local_Chord_Yielding(c);
      return;
    }
  }
  c->gamma = c->gamma_shown = Ratio(c->d0, 2.0 * c->t0);
  if (!c->cidect) {
    Set_EN_Factors(c, gamma_line);
    return;
  }
  // n first, for γ's line the Q_u lines that take γ; of the section of the
  // chord's largest compressive stress.
  const ChordStress stress = Get_Row_Chord_Stress(c->row, c->A0, chord->W_pl_y, chord->W_pl_y, true);
  ChordStress other;
  const ChordStress* tension =
      Get_Row_Chord_Tension(c->row, c->A0, chord->W_pl_y, chord->W_pl_y, true, &other) ? &other : nullptr;
  c->n = Calc_Chord_Factor_n(nullptr, 0, &stress, c->fy0, c->gM5, &c->n_pressed, tension);
  if (gamma_line) Print_Gamma(c, true, Gamma_Recomputing(c, 0));
  if (p->normal) Calc_Chord_Factor_n(p->file, p->mode, &stress, c->fy0, c->gM5, nullptr, tension);
  if (c->type == JOINT_X) Check_X_Joint_Chord_Shear(c);
}

/* ---- chord face failure ---- */

// The face resistances of T and X joints (N) of a, the factor before the
// β term (γ^0.2·k_p·f_y0·t0²/sin θ, of X joints without γ^0.2), β and
// γM5: the one formula of the value and of its line, which takes β as
// printed.
double TY_Face(double a, double beta, double gM5) {
  return Positive_Or_Zero(a * (2.8 + 14.2 * beta * beta) / gM5);
}

double X_Face(double a, double beta, double gM5) {
  return Positive_Or_Zero(a * 5.2 / (1.0 - 0.81 * beta) / gM5);
}

// The T and X joints' face resistance lines in kN from β as printed
// (param: a and γM5).
double TY_Face_kN(const double* printed, const void* data) {
  const double* a = static_cast<const double*>(data);
  return TY_Face(a[0], printed[0], a[1]) * 0.001;
}

double X_Face_kN(const double* printed, const void* data) {
  const double* a = static_cast<const double*>(data);
  return X_Face(a[0], printed[0], a[1]) * 0.001;
}

// A face resistance line takes the joint's β as its line prints it where
// the brace's β is the joint's.
void Note_Face_Beta_Use(const ChsCheck* c, double beta, FormulaOfPrinted formula, double a) {
  BetaUses* uses = c->joint->betaUses;
  if (!uses || beta != c->joint->geometry.beta) return;
  const double param[2] = {a, c->gM5};
  Note_Beta_Use(uses, formula, param, 2, 2);
}

// The face resistance of a K or N joint's brace at sin θ = s with the
// chord factors kg and kp and the width ratio beta (N): the one formula of
// the value and of its line, which takes its factors as printed; of a KT
// joint's chord face too, at the three braces' mean width.
double K_Face(const ChsCheck* c, double s, double kg, double kp, double beta) {
  const double Q = c->fy0 * c->t0 * c->t0;
  return Positive_Or_Zero(kg * kp * Q / s * (1.8 + 10.2 * beta) / c->gM5);
}

// The factor a of the T and X joints' face resistances of brace k with the
// chord factor kp.
double Face_Factor(const ChsCheck* c, int k, double kp) {
  const double s = Sin_Theta(c, k), Q = c->fy0 * c->t0 * c->t0;
  return c->type == JOINT_TY ? std::pow(c->gamma, 0.2) * kp * Q / s : kp * Q / s;
}

// Brace k's face resistance at β with the chord factor kp (EN 1993-1-8
// Table 7.2), linear in kp.
double EN_Face(const ChsCheck* c, int k, double beta, double kp) {
  if (c->type == JOINT_TY) return TY_Face(Face_Factor(c, k, kp), beta, c->gM5);
  if (c->type == JOINT_X) return X_Face(Face_Factor(c, k, kp), beta, c->gM5);
  return K_Face(c, Sin_Theta(c, k), c->kg, kp, beta);
}

// Brace 1's face moment resistance in the plane (ip) or across it at β
// with the chord factor kp (EN 1993-1-8 Table 7.5), linear in kp.
double EN_Face_Moment(const ChsCheck* c, double beta, bool ip, double kp) {
  const double s = Sin_Theta(c, 0), Q = c->fy0 * c->t0 * c->t0, d1 = Brace(c, 0)->h;
  return ip ? 4.85 * Q * d1 / s * std::sqrt(c->gamma) * beta * kp / c->gM5
            : Q * d1 / s * 2.7 / (1.0 - 0.81 * beta) * kp / c->gM5;
}

// β of a KT joint's chord face: (d1 + d2 + d3)/(3 d0).
double KT_Beta(const ChsCheck* c) {
  return Ratio(Brace(c, 0)->h + Brace(c, 1)->h + Brace(c, 2)->h, 3.0 * c->d0);
}

static bool Has_KT_Chord_Face(const ChsCheck* c) {
  return Is_KT_Joint_As_K(&c->joint->geometry) && !(c->cidect && c->overlap);
}

// The decimal counts of k_p with which the lines that take it recompute:
// every brace's face resistance, brace 1's moments that count and a KT
// joint's chord face.
static unsigned Kp_Recomputing(const ChsCheck* shown) {
  ChsCheck at = *shown;  // the T joint's lines take γ as printed
  at.gamma = shown->gamma_shown;
  const ChsCheck* c = &at;
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  for (int k = 0; k < c->braces; ++k) {
    // The joint's β as printed; a K joint's lines take d1/d0, printed
    // after k_p.
    const double beta = c->type == JOINT_KN ? Brace_Beta(c, k) : Get_Shown_Beta(c->joint, Brace_Beta(c, k));
    recomputing = Product_Recomputing_Decimals(c->kp, EN_Face(c, k, beta, 1.0) * 0.001, 2, recomputing);
    for (const bool ip : {true, false})
      if (k == 0 && (ip ? c->with_Mip : c->with_Mop))
        recomputing = Product_Recomputing_Decimals(c->kp, EN_Face_Moment(c, beta, ip, 1.0) * 1e-6, 2, recomputing);
  }
  if (Has_KT_Chord_Face(c)) {
    const double face = K_Face(c, Sin_Theta(c, c->compressed), c->kg, 1.0, KT_Beta(c));
    recomputing = Product_Recomputing_Decimals(c->kp, face * 0.001, 2, recomputing);
  }
  return recomputing;
}

// Of k_g, with k_p as printed: the braces' face resistances of a K or N
// joint and a KT joint's chord face.
static unsigned Kg_Recomputing(const ChsCheck* c) {
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  for (int k = 0; k < c->braces; ++k) {
    const double face = K_Face(c, Sin_Theta(c, k), 1.0, c->kp_shown, Brace_Beta(c, k));
    recomputing = Product_Recomputing_Decimals(c->kg, face * 0.001, 2, recomputing);
  }
  if (Has_KT_Chord_Face(c)) {
    const double face = K_Face(c, Sin_Theta(c, c->compressed), 1.0, c->kp_shown, KT_Beta(c));
    recomputing = Product_Recomputing_Decimals(c->kg, face * 0.001, 2, recomputing);
  }
  return recomputing;
}

// A K joint's face resistance line of the brace at sin θ = s in kN from
// its width ratio as printed, k_g and k_p as printed.
struct KFaceLine {
  const ChsCheck* c;
  double s;
};
static double K_Face_kN(const double* printed, const void* data) {
  const KFaceLine* l = static_cast<const KFaceLine*>(data);
  return K_Face(l->c, l->s, l->c->kg_shown, l->c->kp_shown, printed[0]) * 0.001;
}

// Of tried, the decimal counts of the width ratio beta with which brace k's
// face resistance (of k = 2, a KT joint's chord face) recomputes from it,
// k_g and k_p as printed.
unsigned K_Beta_Recomputing(const ChsCheck* c, int k, double beta, unsigned tried) {
  const KFaceLine line = {c, Sin_Theta(c, k)};
  const FormulaUse use = {K_Face_kN, &line, 2};
  return Use_Recomputing_Decimals(beta, &use, tried);
}


/* ---- the digits of β ---- */

// Brace 1's EN moment lines of β as printed (x[0]), p = {1 in the plane or
// 0 across it, the factor before β's term (kNm)}.
static double EN_Moment_Of_Beta(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return a[0] != 0.0 ? a[1] * x[0] : a[1] / (1.0 - 0.81 * x[0]);
}

// That factor: M_ip = f·β, M_op = f/(1 - 0.81·β), with the chord factor kp.
static double EN_Moment_Factor(const ChsCheck* c, bool ip, double kp) {
  const double s = Sin_Theta(c, 0), Q = c->fy0 * c->t0 * c->t0, d1 = Brace(c, 0)->h;
  return (ip ? 4.85 * Q * d1 / s * std::sqrt(c->gamma) * kp : Q * d1 / s * 2.7 * kp) / c->gM5 * 1e-6;
}

void Note_EN_Moment_Beta_Uses(const ChsCheck* c, double beta) {
  BetaUses* uses = c->joint->betaUses;
  if (!uses || beta != uses->beta) return;
  for (const bool ip : {true, false}) {
    if (!(ip ? c->with_Mip : c->with_Mop)) continue;
    const double line[2] = {ip ? 1.0 : 0.0, EN_Moment_Factor(c, ip, c->kp)};
    Note_Beta_Use(uses, EN_Moment_Of_Beta, line, 2, 2);
  }
}

unsigned Brace_Beta_Recomputing(const ChsCheck* c, int k, double beta) {
  if (c->cidect) {
    unsigned recomputing = Qu_Beta_Recomputing(c, k, beta, true, FORMULA_ANY_DECIMALS);
    const ChordStressFace f = Chord_Factor_Qf(c, beta);
    if (Is_C1_Of_Beta(c, &f)) {
      const FormulaUse use = {C1_Of_Compressed, nullptr, Format_Qf_Line(c, k, beta, &f).C1.decimals};
      recomputing = Use_Recomputing_Decimals(beta, &use, recomputing);
    }
    return recomputing;
  }
  // The chord factors and γ as printed.
  ChsCheck at = *c;
  at.gamma = c->gamma_shown;
  const double face[2] = {Face_Factor(&at, k, c->kp_shown), c->gM5};
  FormulaUse use = {c->type == JOINT_TY ? TY_Face_kN : X_Face_kN, face, 2};
  unsigned recomputing = Use_Recomputing_Decimals(beta, &use, FORMULA_ANY_DECIMALS);
  for (const bool ip : {true, false}) {
    if (k != 0 || !(ip ? c->with_Mip : c->with_Mop)) continue;
    const double line[2] = {ip ? 1.0 : 0.0, EN_Moment_Factor(&at, ip, c->kp_shown)};
    use = {EN_Moment_Of_Beta, line, 2};
    recomputing = Use_Recomputing_Decimals(beta, &use, recomputing);
  }
  return recomputing;
}

unsigned KT_Beta_Qu_Recomputing(const ChsCheck* c, int k, double beta) {
  return Qu_Beta_Recomputing(c, k, beta, false, FORMULA_ANY_DECIMALS);
}

// Joints on rectangular chords with tube braces: the family's frame (scope,
// moments that can be checked, range of validity, chord factors), the
// chord in the gap of K and N joints, the chord's yielding under
// overlapping braces (CIDECT), and the braces of K and N joints with a
// gap.  T, Y and X braces and overlaps have their own files.
#include "stahl_ec3/hohlprofil/rhs_chord_joint.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/ct_symbols.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/kt_sign_groups.h"
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"
#include "stahl_ec3/hohlprofil/rhs_kept_values.h"
#include "stahl_ec3/hohlprofil/rhs_validity.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/member_check.h"
#include "stahl_ec3/profil_values.h"

static OLIFile* Normal(const RhsCheck* c) { return c->normal ? c->file : nullptr; }
static OLIFile* Detail(const RhsCheck* c) { return c->detailed ? c->file : nullptr; }
static OLIFile* Extended(const RhsCheck* c) { return c->extended ? c->file : nullptr; }

static double Or_NaN(double x) { return std::isfinite(x) && x >= 0.0 ? x : NAN; }

static void Store(const RhsCheck* c, int field, double R) {
  c->row->value[field] = std::isnan(R) ? RESULT_NOT_DETERMINABLE : R;
}

// Section values of a profile again with its plastic moduli (computed
// once in a proof, which keeps them for its combinations).
static void Compute_Plastic_Moduli(ProfileRecord* p, MemberSectionStore* store) {
  if (Calc_Member_Plastic_Section_Values(p, store)) p->W_pl_y = p->W_pl_z = 0.0;
}

// Brace 1's plastic moduli for its moments.  They are formed on a copy of
// its profile: of a proof's case copy only the chord's plastic values may
// be formed in place (Case_Chord_Recomputed), and every other member must
// stay the working joint's for the next combination.
static void Form_Brace_Plastic_Moduli(RhsCheck* c) {
  ProfileRecord p;
  Copy_Profile(&c->geometry->braces[0].profile, &p);
  Compute_Plastic_Moduli(&p, c->joint->sectionStore);
  c->Wpl1_y = p.W_pl_y;
  c->Wpl1_z = p.W_pl_z;
  Release_Profile(&p);
}

// EN 1993-1-8's face resistance of a K joint's brace (N) of k_n, q =
// f_y0·t0²/γM5, γ, sin θ and β: the one formula of the value and of its
// line, which takes β as printed.
static double K_Face_EN(double kn, double q, double gamma, double s, double beta) {
  return 8.9 * kn * q * std::sqrt(gamma) / s * beta;
}

static double Face_Strength(const RhsCheck* c) { return c->fy0f * c->t0f * c->t0f / c->gM5; }

// The chord face resistance of a K joint's brace at sin θ = s and the
// face's β, before the brace factors: EN 1993-1-8 Table 7.12, or CIDECT
// with Q_u and, by the chord's stress ratio, Q_f and C1.
static double K_Face_Resistance(const RhsCheck* c, double s, double beta, double* Qu, RhsStressFunction* Qf) {
  const double q = Face_Strength(c);
  if (!c->cidect) return K_Face_EN(c->kn, q, c->gamma, s, beta);
  *Qf = Calc_RHS_Qf(c, true, beta);
  *Qu = Calc_RHS_K_Qu(beta, c->gamma);
  return *Qu * Qf->Qf * q / s;
}

// The K joint's β of the chord face of a KT joint, (b1+b2+b3+h1+h2+h3)/(6
// b0) on the face that carries the braces.
static double KT_Face_Beta(const RhsCheck* c) { return Calc_Width_Ratio(c->geometry, c->b0f > 0.0 ? c->b0f : NAN); }

// The chord faces of a K or N joint: each brace's that the run verifies
// (positions, at the joint's β) and a KT joint's (at its own β, pressed by
// the pair's compression brace), their count returned.
struct KFace {
  int k;
  double beta;
};
static int K_Faces(const RhsCheck* c, double beta, KFace faces[3]) {
  const JointGeometryRecord* g = c->geometry;
  int count = 0;
  if (g->sideWallsOnly) return 0;
  for (int k = 0; k < 2 && k < g->braceCount; ++k)
    if (g->braceOnly < 0 || g->braceOnly == k) faces[count++] = {k, beta};
  if (Is_KT_Joint_As_K(g) && g->braceOnly < 0) faces[count++] = {Get_RHS_KT_Pressing_Brace(c), KT_Face_Beta(c)};
  return count;
}

// The decimal counts of the joint's k_n with which the lines that take it
// recompute: of a T, Y or X joint the modes of its brace (of the one brace
// the run verifies), of a K or N joint each brace's chord face and a KT
// joint's, γ and the joint's β as printed (a KT joint's own β prints after
// k_n).
// Whether a check of the run takes the joint's k_n: a face of a K or N
// joint with a gap (none of an overlap's formulas takes k_n), or a mode
// of a T, Y or X brace at its β.  Where none does, k_n has no line.
static bool Run_Takes_kn(const RhsCheck* c, double beta) {
  const JointGeometryRecord* g = c->geometry;
  if (c->type == JOINT_KN) {
    KFace faces[3];
    return !c->overlap && K_Faces(c, beta, faces) > 0;
  }
  const int count = g->braceCount < 2 ? g->braceCount : 2;
  for (int k = 0; k < count; ++k) {
    if (g->braceOnly >= 0 && g->braceOnly != k) continue;
    const RhsBrace b = Get_RHS_Brace(c, k);
    if (Takes_RHS_TX_kn(c, &b)) return true;
  }
  return false;
}

static unsigned Joint_kn_Recomputing(RhsCheck* c, double beta) {
  const JointGeometryRecord* g = c->geometry;
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  if (c->type != JOINT_KN) {
    const int count = g->braceCount < 2 ? g->braceCount : 2;
    for (int k = 0; k < count; ++k) {
      if (g->braceOnly >= 0 && g->braceOnly != k) continue;
      const RhsBrace b = Get_RHS_Brace(c, k);
      if (Has_RHS_TX_Brace_Check(c, &b)) recomputing &= Get_RHS_TX_kn_Recomputing(c, &b);
    }
    return recomputing;
  }
  KFace faces[3];
  const int count = K_Faces(c, beta, faces);
  for (int i = 0; i < count; ++i) {
    const double b = faces[i].beta == beta ? Get_Shown_Beta(c->joint, beta) : faces[i].beta;
    const double face = K_Face_EN(1.0, Face_Strength(c), c->gamma_shown, Get_RHS_Brace(c, faces[i].k).s, b) * 0.001;
    recomputing = Product_Recomputing_Decimals(c->kn, face, 2, recomputing);
  }
  return recomputing;
}

// A K joint's face lines of γ as printed (x[0]): EN 1993-1-8's N_i,Rd in kN
// of {k_n, q, sin θ, β}, and the CIDECT Q_u = 14·β·γ^0.3 of {β}.
static double K_Face_Of_Gamma(const double* x, const void* p) {
  const double* a = static_cast<const double*>(p);
  return K_Face_EN(a[0], a[1], x[0], a[2], a[3]) * 0.001;
}
static double K_Qu_Of_Gamma(const double* x, const void* p) {
  return Calc_RHS_K_Qu(*static_cast<const double*>(p), x[0]);
}
// The CIDECT Q_u of β as printed (x[0]) with γ (p).
static double K_Qu_Of_Beta(const double* x, const void* p) {
  return Calc_RHS_K_Qu(x[0], *static_cast<const double*>(p));
}

// The decimals of the CIDECT Q_u of a K joint's face at sin θ = s and β,
// beside Q_f as printed.
static int K_Qu_Decimals(const RhsCheck* c, double s, double beta);

// The decimal counts of γ with which the lines after its own that take it
// recompute: the line that spares punching, and of a K or N joint each
// chord face's (the EN resistance with k_n as it comes, the CIDECT Q_u),
// the joint's β as printed.
static unsigned Joint_Gamma_Recomputing(RhsCheck* c, double beta) {
  if (Is_RHS_Gamma_Exact(c)) return FORMULA_ANY_DECIMALS;
  unsigned recomputing = FORMULA_ANY_DECIMALS;
  if (c->type != JOINT_KN) {
    const JointGeometryRecord* g = c->geometry;
    for (int k = 0; k < g->braceCount && k < 2; ++k)
      recomputing = Get_RHS_Punching_Gamma_Recomputing(c, Calc_Brace_Width_Ratio(g, k, c->b0f > 0.0 ? c->b0f : NAN),
                                                       recomputing);
    return recomputing;
  }
  recomputing = Get_RHS_Punching_Gamma_Recomputing(c, beta, recomputing);
  if (c->overlap) return recomputing;
  if (c->cidect) return Get_RHS_K_Qu_Gamma_Recomputing(c, beta, recomputing);
  KFace faces[3];
  const int count = K_Faces(c, beta, faces);
  for (int i = 0; i < count && std::isfinite(c->kn); ++i) {
    const double s = Get_RHS_Brace(c, faces[i].k).s;
    const double b = faces[i].beta == beta ? Get_Shown_Beta(c->joint, beta) : faces[i].beta;
    const double line[4] = {c->kn, Face_Strength(c), s, b};
    const FormulaUse use = {K_Face_Of_Gamma, line, 2};
    recomputing = Use_Recomputing_Decimals(c->gamma, &use, recomputing);
  }
  return recomputing;
}

unsigned Get_RHS_K_Qu_Gamma_Recomputing(RhsCheck* c, double beta, unsigned tried) {
  if (Is_RHS_Gamma_Exact(c)) return tried;
  KFace faces[3];
  const int count = K_Faces(c, beta, faces);
  for (int i = 0; i < count; ++i) {
    const double s = Get_RHS_Brace(c, faces[i].k).s;
    const double b = faces[i].beta == beta ? Get_Shown_Beta(c->joint, beta) : faces[i].beta;
    const FormulaUse use = {K_Qu_Of_Gamma, &b, K_Qu_Decimals(c, s, faces[i].beta)};
    tried = Use_Recomputing_Decimals(c->gamma, &use, tried);
  }
  return tried;
}

// The face resistance line's N_i,Rd in kN from β as printed (param: k_n,
// q, γ and sin θ).
static double K_Face_EN_kN(const double* printed, const void* data) {
  const double* a = static_cast<const double*>(data);
  return K_Face_EN(a[0], a[1], a[2], a[3], printed[0]) * 0.001;
}

// The EN line of K_Face_Resistance takes the joint's β as its line
// prints it, when the face is the chord's own.
static void Note_K_Face_Beta_Use(const RhsCheck* c, double s, double beta) {
  BetaUses* uses = c->joint->betaUses;
  if (!uses || c->cidect || beta != c->geometry->beta) return;
  const double param[4] = {c->kn, Face_Strength(c), c->gamma, s};
  Note_Beta_Use(uses, K_Face_EN_kN, param, 4, 2);
}

// The kN of Q_u·Q_f in the CIDECT face resistance of a K joint's brace at
// sin θ = s.
static double K_Face_Unit(const RhsCheck* c, double s) { return Face_Strength(c) / s * 0.001; }

// The decimal counts of Q_f with which the CIDECT line of
// K_Face_Resistance recomputes.
static unsigned K_Face_Qf_Recomputing(const RhsCheck* c, double s, double Qu, const RhsStressFunction* Qf) {
  return Get_RHS_Face_Qf_Recomputing(Qu, Qf, K_Face_Unit(c, s));
}

void Note_RHS_K_Face_Beta_Uses(const RhsCheck* c, double s, double beta, double Qu, const RhsStressFunction* Qf) {
  if (c->cidect && Takes_RHS_Qf_Beta(c, Qf, beta)) Note_RHS_Qf_Beta_Use(c, Qf, K_Face_Qf_Recomputing(c, s, Qu, Qf));
  BetaUses* uses = c->joint->betaUses;
  if (c->cidect && uses && beta == uses->beta && Is_Detail_Mode(c->joint))
    Note_Beta_Use(uses, K_Qu_Of_Beta, &c->gamma, 1, K_Qu_Decimals(c, s, beta));
}

static int K_Qu_Decimals(const RhsCheck* c, double s, double beta) {
  const RhsStressFunction Qf = Calc_RHS_Qf(c, true, beta);
  return Get_RHS_Face_Qu_Decimals(Calc_RHS_K_Qu(beta, c->gamma), &Qf, K_Face_Unit(c, s));
}

// The β of a K run that is not the proof's (the K joint of each face of a
// DK joint whose braces pull and push, which the proof printed as the mean
// width of two X joints): "Beiwert β = (b1+b2+h1+h2)/(4·b0)" as a K joint
// prints it, with the digits its chord face lines need (by EN 1993-1-8
// the resistance with k_n and γ as they come, by CIDECT Q_u and C1); the
// β and its printed value into shown, η as the proof printed it.
static void Print_K_Own_Beta(const RhsCheck* c, double beta, ShownRatios* shown) {
  BetaUses own;
  Start_Beta_Uses(&own, beta);
  KFace faces[3];
  const int count = K_Faces(c, beta, faces);
  for (int i = 0; i < count; ++i) {
    if (faces[i].beta != beta) continue;
    const double s = Get_RHS_Brace(c, faces[i].k).s;
    if (!c->cidect) {
      if (!std::isfinite(c->kn)) continue;
      const double param[4] = {c->kn, Face_Strength(c), c->gamma, s};
      Note_Beta_Use(&own, K_Face_EN_kN, param, 4, 2);
      continue;
    }
    const RhsStressFunction Qf = Calc_RHS_Qf(c, true, beta);
    if (Is_RHS_Qf_Of_Beta(&Qf))
      Note_RHS_Qf_Beta_Use(c, &Qf, K_Face_Qf_Recomputing(c, s, Calc_RHS_K_Qu(beta, c->gamma), &Qf), &own);
    Note_Beta_Use(&own, K_Qu_Of_Beta, &c->gamma, 1, K_Qu_Decimals(c, s, beta));
  }
  const ShownRatios* proof = c->joint->shownRatios;
  *shown = {beta, beta, proof ? proof->eta : 0.0, proof ? proof->shownEta : 0.0};
  Calc_Joint_Beta(c->geometry, c->file, &own, &shown->shownBeta);
}

void Print_RHS_K_Face_Resistance(const RhsCheck* c, int n, double s, double N, double Qu,
                                 const RhsStressFunction* Qf) {
  if (!c->cidect) {
    if (OLIFile* f = Normal(c))
      Write_OLI_Text(f,
                     "%sTragfähigkeit: N╬\\%d,Rd╬r = 8.9" RHS_DOT "k╬\\n╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT
                     "t╬\\0╬r²" RHS_DOT OLI_GAMMA "╬/1/2╬r/sin" OLI_THETA "╬\\%d╬r" RHS_DOT OLI_BETA
                     " / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                     OLI_Indent_Prefix, n, n, N * 0.001);
    return;
  }
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = Q╬\\u╬r" RHS_DOT "Q╬\\f╬r" RHS_DOT "f╬\\y0╬r" RHS_DOT
                   "t╬\\0╬r²/sin" OLI_THETA "╬\\%d╬r / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, n, N * 0.001);
  if (Detail(c))
    Print_RHS_Qu_And_Qf(c, "Q╬\\u╬r = 14" RHS_DOT OLI_BETA RHS_DOT OLI_GAMMA "╬/0.3╬r"_cp, Qu, Qf, K_Face_Unit(c, s),
                        K_Face_Qf_Recomputing(c, s, Qu, Qf));
}

/* ---- the chord ---- */

// EN 1993-1-8 Table 7.12: the chord between the braces of a gap joint
// under its axial force and the shear the braces put through it.
static void Check_Chord_In_Gap(RhsCheck* c) {
  const char* name = "Nachweis Schubversagen des Gurtstabs";
  if (c->file) Write_OLI_Text(c->file, "%s╬_Gurt:\n"_cp, OLI_Indent_Prefix);
  Print_RHS_Check_Heading(c, name);
  if (OLIFile* f = Detail(c)) Calc_Chord_Shear_Area(Get_Wall_Geometry(c), f);
  const ChordNodeRecord* node = Get_Row_Chord_Node(c->row);
  assert(node->gapForce.count > 0);
  const GapShear& shear = node->gapShear;
  const double V = shear.V;
  const double fy0 = c->fy0w, Av = c->Av;
  const double Vpl = Av * fy0 / (std::sqrt(3.0) * c->gM5);
  // How V_Ed is formed stands wherever N0,Rd, which it reduces, does; the
  // section is checked with the axial force it carries.
  Print_Gap_Shear(Normal(c), &shear);
  const GapForce& force = node->gapForce;
  Print_Gap_Force(Normal(c), &force);
  if (OLIFile* f = Extended(c)) {
    Write_OLI_Text(f,
                   "%splastische Schubtragfähigkeit V╬\\pl,Rd╬r = A╬\\v╬r" RHS_DOT "f╬\\y0╬r/(3╬/1/2╬r" RHS_DOT
                   OLI_GAMMA "╬\\M5╬r) = %.1lf kN\n"_cp,
                   OLI_Indent_Prefix, Vpl * 0.001);
  }
  if (!(V < Vpl + 0.001)) {
    c->row->value[RESULT_RD_CHORD_GAP] = RESULT_NOT_DETERMINABLE;
    c->row->value[RESULT_U_CHORD_SHEAR] = RESULT_NOT_DETERMINABLE;
    if (c->file)
      Write_OLI_Text(c->file, "%sV╬\\Ed╬r = %.1lf kN > V╬\\pl,Rd╬r = %.1lf kN  %s\n"_cp,
                     OLI_Indent_Prefix, V * 0.001, Vpl * 0.001, Get_Not_OK_Marker());
    return;
  }
  // Side plates thicken the walls of A_v: the section is the chord's with
  // them, or A0 - A_v would take the plates off a chord that lacks them.
  const ChordSidePlates plates = {c->A0, c->h0, c->tpw};
  const bool plated = c->tpw > 0.0;
  const double A0 = plated ? Calc_Side_Plated_Chord_Area(&plates) : c->A0;
  double N = Calc_Chord_Gap_Resistance(A0, Av, fy0, c->gM5, V, Vpl);
  Print_Chord_Gap_Resistance(Normal(c), N, Av, V, Vpl, A0, fy0, c->gM5, plated ? &plates : nullptr);
  N = Or_NaN(N);
  if (!std::isnan(N)) N = Apply_RHS_Chord_Reduction(c, "N╬\\0,Rd╬r"_cp, N);
  Store(c, RESULT_RD_CHORD_GAP, N);
  char formula[128];  // formed only for a print list: nothing is formatted otherwise
  formula[0] = '\0';
  if (c->file)
    Format_Ratio_Utilisation(formula, sizeof formula, GAP_UTILISATION, force.N, N, 0.001);
  Finish_RHS_Check(c, RESULT_U_CHORD_SHEAR, name, formula, Is_RHS_Resistance(N), std::fabs(force.N) / N);
}

// CIDECT: the chord under overlapping braces yields locally.  A box
// section's plastic interaction of force and moment is far fuller than a
// tube's: (N/N_pl)^1.7 + M/M_pl, the tube's curve, would overrate it (by up
// to a fifth near N/N_pl 0.8), so the linear sum is taken.
static void Check_Chord_Yielding(RhsCheck* c) {
  const char* name = "Lokales Gurtstabfließen"_cp;
  if (c->file) Write_OLI_Text(c->file, "%s╬_Gurt:\n"_cp, OLI_Indent_Prefix);
  Print_RHS_Check_Heading(c, name);
  double U = Calc_Chord_Ends_Utilisation_U0(Normal(c), c->level, c->row, c->A0, c->Wpl0, c->Wpl0z, false, c->fy0,
                                            c->gM5, 0.0);
  const double factor = Get_Chord_Reduction(c->geometry, c->fy0);
  if (U >= 0.0 && factor < 1.0) {
    U /= factor;
    Print_Reduced_Chord_Utilisation(Normal(c), c->geometry, c->fy0, U);
  }
  Finish_RHS_Check(c, RESULT_U_CHORD, name, "U╬\\0╬r"_cp, U >= 0.0, U);
}

/* ---- K and N joints with a gap ---- */

// The resistances of a K or N joint's brace, each with its lines and the
// factors of the brace, NaN where none could be formed.  Its geometry alone
// decides them (the chord's walls in shear, the brace's own failure, the
// punching shear) but the chord face's, which takes the chord's stress by
// k_n besides (by Q_f of the CIDECT formulas).  A proof keeps them over its
// combinations (rhs_kept_values.h), the chord face's of EN 1993-1-8 with
// its k_n: a chord in tension takes k_n = 1 in every combination.

// The chord face under brace b at the joint's β.
static double Chord_Face_Resistance(RhsCheck* c, const RhsBrace* b, double beta, const char* symbol) {
  double Qu = 0.0;
  RhsStressFunction Qf{};
  double N = K_Face_Resistance(c, b->s, beta, &Qu, &Qf);
  Note_RHS_K_Face_Beta_Uses(c, b->s, beta, Qu, &Qf);
  Print_RHS_K_Face_Resistance(c, b->n, b->s, N, Qu, &Qf);
  N = Or_NaN(N);
  return std::isnan(N) ? N : Apply_RHS_Brace_Factors(c, b, symbol, N, false);
}

// The chord's walls in shear under brace b.
static double Side_Wall_Resistance(RhsCheck* c, const RhsBrace* b, const char* symbol) {
  const int n = b->n;
  if (OLIFile* f = Detail(c)) Calc_Chord_Shear_Area(Get_Wall_Geometry(c), f);
  const double per_area = c->fy0w / (std::sqrt(3.0) * b->s) / c->gM5;
  double N = per_area * c->Av;
  if (OLIFile* f = Normal(c)) {
    char area[48];
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r" RHS_DOT "A╬\\v╬r/(3╬/1/2╬r" RHS_DOT
                   "sin" OLI_THETA "╬\\%d╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN  mit  A╬\\v╬r = %s mm²\n"_cp,
                   OLI_Indent_Prefix, n, n, N * 0.001, Format_Chord_Shear_Area(area, c->Av, per_area));
  }
  N = Or_NaN(N);
  // The chord's shear does not depend on the brace's shape: a tube takes
  // no π/4 here.
  RhsBrace walls = *b;
  walls.chs = false;
  return std::isnan(N) ? N : Apply_RHS_Brace_Factors(c, &walls, symbol, N, false);
}

// Brace b's own failure, with b_eff printed with the digits the
// resistance needs.
static double Brace_Failure_Resistance(RhsCheck* c, const RhsBrace* b, const char* symbol) {
  const int n = b->n;
  const BraceFailureTerms terms = {b->fy, b->t, b->h, b->b, 1.0, c->gM5};
  const FormulaUse use = Form_Brace_Failure_Use(&terms);
  const double beff = Get_RHS_beff(c, b->k, &use, 1);
  double N = Calc_Brace_Failure_Resistance(&terms, beff);
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y%d╬r" RHS_DOT "t╬\\%d╬r" RHS_DOT "(2" RHS_DOT
                   "h╬\\%d╬r-4" RHS_DOT "t╬\\%d╬r+b╬\\%d╬r+b╬\\eff╬r) / " OLI_GAMMA
                   "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, n, n, n, n, n, N * 0.001);
  N = Or_NaN(N);
  return std::isnan(N) ? N : Apply_RHS_Brace_Factors(c, b, symbol, N, false);
}

// The chord face punched through by brace b.
static double Punching_Resistance(RhsCheck* c, const RhsBrace* b, const char* symbol) {
  const int n = b->n;
  const PunchingTerms terms = Get_RHS_Punching_Terms(c, b, true);
  const double bep = Get_RHS_Punching_Width(c, b, &terms);
  double N = Calc_Punching_Resistance(&terms, bep);
  if (OLIFile* f = Normal(c))
    Write_OLI_Text(f,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = f╬\\y0╬r" RHS_DOT "t╬\\0╬r/(3╬/1/2╬r" RHS_DOT
                   "sin" OLI_THETA "╬\\%d╬r)" RHS_DOT "(2" RHS_DOT "h╬\\%d╬r/sin" OLI_THETA
                   "╬\\%d╬r+b╬\\%d╬r+b╬\\e,p╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, n, n, n, n, N * 0.001);
  N = Or_NaN(N);
  return std::isnan(N) ? N : Apply_RHS_Brace_Factors(c, b, symbol, N, false);
}

// beta is the joint's (b1+b2+h1+h2)/(4 b0) on the face that carries the
// braces.  Without face, the chord face is left to the KT joint's check.
static void Check_K_Gap_Brace(RhsCheck* c, const RhsBrace* b, double beta, bool face) {
  const JointGeometryRecord* g = c->geometry;
  const int k = b->k, n = b->n;
  const double s = b->s;
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, "N╬\\%d,Rd╬r"_cp, n);

  if (!g->sideWallsOnly && face) {
    const char* name = "Nachweis Flanschversagen des Gurtstabs";
    Print_RHS_Check_Heading(c, name);
    // The line of β notes its use in every combination, kept or not.
    Note_K_Face_Beta_Use(c, s, beta);
    const double N = Keep_RHS_Value_At(c->cidect ? nullptr : c->kept, RHS_KEPT_CHORD_FACE + k, c->kn,
                                       [&] { return Chord_Face_Resistance(c, b, beta, symbol); });
    Store(c, RESULT_RD_CHORD_FACE + k, N);
    Finish_RHS_Axial_Check(c, RESULT_U_CHORD_FACE + k, name, k, n, N, true);
  }

  if (!g->withoutSideWalls) {
    const char* name = "Nachweis Schubversagen des Gurtstabs";
    Print_RHS_Check_Heading(c, name);
    const double N =
        Keep_RHS_Value(c->kept, RHS_KEPT_SIDE_WALL + k, [&] { return Side_Wall_Resistance(c, b, symbol); });
    Store(c, RESULT_RD_SIDE_WALL + k, N);
    Finish_RHS_Axial_Check(c, RESULT_U_SIDE_WALL + k, name, k, n, N, true);
  }

  if (g->sideWallsOnly) return;
  {
    const char* name = "Nachweis Versagen der Strebe";
    Print_RHS_Check_Heading(c, name);
    const double N =
        Keep_RHS_Value(c->kept, RHS_KEPT_BRACE_FAILURE + k, [&] { return Brace_Failure_Resistance(c, b, symbol); });
    Store(c, RESULT_RD_BRACE + k, N);
    Finish_RHS_Axial_Check(c, RESULT_U_BRACE + k, name, k, n, N, true);
  }

  const double limit = 1.01 - 1.0 / c->gamma;
  if (!(beta < limit)) {
    char shown[LIMIT_TEXT_SIZE];
    if (c->skips)
      Write_OLI_Text(c->file,
                     "%s" OLI_BETA " = %s > 1-1/" OLI_GAMMA " = %.3lf  " CT_ARROW
                     "  Nachweis des Durchstanzens nicht erforderlich\n"_cp,
                     OLI_Indent_Prefix, Format_Width_Ratio(shown, beta), 1.0 - 1.0 / c->gamma);
    return;
  }
  const char* name = "Nachweis Durchstanzen";
  Print_RHS_Check_Heading(c, name);
  const double N = Keep_RHS_Value(c->kept, RHS_KEPT_PUNCHING + k, [&] { return Punching_Resistance(c, b, symbol); });
  Store(c, RESULT_RD_PUNCHING + k, N);
  Finish_RHS_Axial_Check(c, RESULT_U_PUNCHING + k, name, k, n, N, true);
}

/* ---- the chord face of a KT joint ---- */

// The verdict of one sign group of the KT check against N_r,Rd·sin θr,
// raised into the chord face fields of the group's braces.
static void Finish_KT_Group(RhsCheck* c, const KTBraceTerm* terms, const KTFaceGroup* group, const KTBraceTerm* r,
                            double NRd) {
  const char* name = "Nachweis Flanschversagen des Gurtstabs";
  const int field = RESULT_U_CHORD_FACE + group->k[0];
  const double before = c->row->value[field];
  const KTLoad t = Get_KT_Group_Load(terms, group, r, NRd);
  char formula[KT_FORMULA_SIZE] = "";
  if (c->file) Format_KT_Group_Utilisation(formula, sizeof formula, terms, group, r, NRd);
  const double U = Finish_RHS_Check(c, field, name, formula, Is_RHS_Resistance(t.R), t.load / t.R);
  c->row->value[field] = before;
  for (int m = 0; m < group->count; ++m) Raise_Joint_Utilisation(&c->row->value[RESULT_U_CHORD_FACE + group->k[m]], U);
}

int Get_RHS_KT_Pressing_Brace(const RhsCheck* c) { return c->N[1] < c->N[0] ? 1 : 0; }

void Check_RHS_KT_Chord_Face(RhsCheck* c) {
  const int kc = Get_RHS_KT_Pressing_Brace(c);
  assert(Is_KT_Joint_As_K(c->geometry));
  RhsBrace b[KT_BRACES];
  for (int k = 0; k < KT_BRACES; ++k) b[k] = Get_RHS_Brace(c, k);
  // (b1+b2+b3+h1+h2+h3)/(6 b0), the β of the K joint's other modes too.
  const double beta = KT_Face_Beta(c);
  const int nc = b[kc].n;
  if (c->file) Write_OLI_Text(c->file, "%s╬_KT-Knoten:\n"_cp, OLI_Indent_Prefix);
  char text[320];
  Format_KT_Face_Heading(text, sizeof text, nc);
  Print_RHS_Check_Heading(c, text);
  if (OLIFile* f = Detail(c)) {
    // β with the digits its face line needs, k_n and γ as printed.
    const double s = b[kc].s;
    const double line[4] = {c->kn_shown, Face_Strength(c), c->gamma_shown, s};
    const FormulaUse use = c->cidect ? FormulaUse{K_Qu_Of_Beta, &c->gamma_shown, K_Qu_Decimals(c, s, beta)}
                                     : FormulaUse{K_Face_EN_kN, line, 2};
    char shown[LIMIT_TEXT_SIZE];
    FormulaNumber number = {beta, Count_Printed_Decimals(Format_Width_Ratio(shown, beta)), {}};
    Format_Recomputing_Number(&number, Use_Recomputing_Decimals(beta, &use, FORMULA_ANY_DECIMALS));
    Write_OLI_Text(f,
                   "%sBeiwert " OLI_BETA " = (b╬\\1╬r+b╬\\2╬r+b╬\\3╬r+h╬\\1╬r+h╬\\2╬r+h╬\\3╬r)/(6" RHS_DOT
                   "b╬\\0╬r) = %s\n"_cp,
                   OLI_Indent_Prefix, number.text);
  }
  double Qu = 0.0;
  RhsStressFunction Qf{};
  double N = K_Face_Resistance(c, b[kc].s, beta, &Qu, &Qf);
  Print_RHS_K_Face_Resistance(c, nc, b[kc].s, N, Qu, &Qf);
  N = Or_NaN(N);
  if (!std::isnan(N)) {
    // The 0.9 of a high strength applies when any of the three braces has it.
    RhsBrace pressing = b[kc];
    for (const RhsBrace& x : b) pressing.reduction = std::fmin(pressing.reduction, x.reduction);
    char symbol[32];
    Name_RHS_Resistance(c, symbol, sizeof symbol, "N╬\\%d,Rd╬r"_cp, nc);
    N = Apply_RHS_Brace_Factors(c, &pressing, symbol, N, false);
  }
  // The components of the braces of one sign added, each group against
  // N_c,Rd·sin θc (kt_sign_groups.h).
  KTBraceTerm terms[KT_BRACES];
  for (int k = 0; k < KT_BRACES; ++k) terms[k] = {b[k].n, c->N[k], b[k].s};
  KTFaceGroup groups[2];
  const int count = Get_KT_Face_Groups(c->geometry, c->N, groups);
  for (int m = 0; m < count; ++m) Finish_KT_Group(c, terms, &groups[m], &terms[kc], N);
}

/* ---- the family ---- */

// Brace 1's moments that this family cannot check: the failed line, and
// the family's result becomes 0.  The moments hold for a brace given at
// 90°: one the data check took as 90° (lowered from above) has none, and
// its line names the angle given.
static void Report_Unchecked_Moments(RhsCheck* c, const RhsBrace* b) {
  const MemberRecord* brace = &c->geometry->braces[b->k];
  const bool at_90 = Is_Given_At_Right_Angle(brace);
  const bool ip = std::fabs(c->Mip) > 0.001 && (!c->want_ip || !at_90);
  const bool op = std::fabs(c->Mop) > 0.001 && (!c->want_op || !at_90);
  if (!ip && !op) return;
  c->result = 0;
  Print_Unchecked_Moments(c->file, brace);
}

static void Print_Family_Heading(const RhsCheck* c) {
  OLIFile* f = Detail(c);
  if (!f) return;
  Write_OLI_Text(f, "%s╬HTragfähigkeit ("_cp, OLI_Indent_Prefix);
  if (!c->cidect) {
    if (c->type == JOINT_KN)
      Write_OLI_Text(f, "Tabelle 7.12, ");
    else
      Write_OLI_Text(f, "Tabelle 7.11%s, ", c->with_moments ? "+7.14" : "");
  }
  Write_OLI_Text(f, "%s-Knoten)\n", Get_Joint_Type_Print_Name(c->type));
}

// While a K run prints its own β (Print_K_Own_Beta), the case copy's
// shown ratios are the run's; the proof's again when the run ends.
struct K_Own_Beta_Scope {
  JointRecord* joint;
  const ShownRatios* proof;
  K_Own_Beta_Scope(const RhsCheck* c, bool tx, double beta, ShownRatios* own)
      : joint(c->joint), proof(c->joint->shownRatios) {
    const JointGeometryRecord* g = c->geometry;
    // The line's β is formed over the chord's width: a face of another
    // width (a flange plate's) has no line of this form.
    const double c0 = Get_Member_Width(&g->chord, 0, g->chordTurned);
    // Only where the proof printed a β of its own (a check run alone
    // prints none to differ from).
    if (tx || !c->normal || c->overlap || !proof || proof->beta == beta || Calc_Width_Ratio(g, c0) != beta) return;
    Print_K_Own_Beta(c, beta, own);
    joint->shownRatios = own;
  }
  ~K_Own_Beta_Scope() { joint->shownRatios = proof; }
  K_Own_Beta_Scope(const K_Own_Beta_Scope&) = delete;
  K_Own_Beta_Scope& operator=(const K_Own_Beta_Scope&) = delete;
};

int Run_RHS_Chord_Joint_Check(JointRecord* joint, int load_case, OLIFile* file,
                              const RhsChordReinforcement* reinforcement) {
  JointGeometryRecord* g = &joint->geometry;
  if (g->chordKind != MEMBER_RHS) return 0;
  if (g->braceKind != MEMBER_CHS && g->braceKind != MEMBER_RHS) return 0;
  if (g->jointType != JOINT_TY && g->jointType != JOINT_X && g->jointType != JOINT_KN) return 0;
  if (!reinforcement && (g->chordPlate || g->sidePlates)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return 0;

  const double* v = joint->results[load_case].value;
  const bool tx = g->jointType != JOINT_KN;
  const bool moments = tx && (std::fabs(v[RESULT_MIP1_ED]) >= 0.001 ||
                              std::fabs(v[RESULT_MOP1_ED]) >= 0.001);
  const bool checkable = g->braceKind == MEMBER_RHS && !g->spatial;
  if (joint->useCidect) {
    // A chord seen from its other face is computed as entered: its
    // catalogue values are those of that section.
    if (g->chordWall) Exchange_RHS_Chord_Faces(&g->chord);
    Compute_Plastic_Moduli(&g->chord, joint->sectionStore);
    if (g->chordWall) Exchange_RHS_Chord_Faces(&g->chord);
  }

  RhsCheck c;  // its members start at 0, its scratch geometry with the start
  if (!Start_RHS_Check(&c, joint, load_case, file, reinforcement)) return 0;
  c.kept = Find_RHS_Kept_Values(joint->rhsValuesMemo, &c);
  c.with_moments = moments && checkable;
  if (c.with_moments) Form_Brace_Plastic_Moduli(&c);
  c.want_ip = c.with_moments && std::fabs(c.Mip) >= 0.001;
  c.want_op = c.with_moments && std::fabs(c.Mop) >= 0.001;
  c.result = 1;

  // The geometry the kept values were just found for is the one the kept
  // verdicts of the range of validity are found for.
  if (Check_RHS_Chord_Validity_Witnessed(joint, load_case, file, Get_RHS_Kept_Witness(&c))) return 1;
  if (joint->validityOnly) return 1;

  Print_Family_Heading(&c);
  c.Av = Keep_RHS_Value(c.kept, RHS_KEPT_AV, [&] { return Calc_Chord_Shear_Area(Get_Wall_Geometry(&c), nullptr); });
  // β on the face that carries the braces, a flange plate's in place of
  // the chord's; the braces of a T, Y or X joint take each their own.
  const double face_width = c.b0f > 0.0 ? c.b0f : NAN;
  const int first = g->braceOnly > 0 ? g->braceOnly : 0;
  const double beta = Keep_RHS_Value(c.kept, RHS_KEPT_BETA, [&] {
    return tx ? Calc_Brace_Width_Ratio(g, first, face_width) : Calc_Width_Ratio(g, face_width);
  });
  // Several braces of a T, Y or X joint form k_n each with its own β.
  const bool own_kn = tx && g->braceCount >= 2 && g->braceOnly < 0;
  c.kn_beta = own_kn ? NAN : beta;
  c.kn = NAN;
  const bool kn_line = !c.cidect && g->knOverride == 0.0 && !own_kn;
  if (!c.cidect)
    c.kn = g->knOverride != 0.0 ? g->knOverride
           : own_kn             ? NAN
                                : Calc_Chord_Factor_kn(nullptr, 0, &c.stress, c.fy0, c.gM5, beta);
  c.kn_shown = c.kn;
  // γ first, with k_n (or n) as it comes; k_n then with γ as printed.
  if (c.cidect && !c.overlap)
    c.n = Calc_Chord_Factor_n(nullptr, 0, &c.stress_pl, c.fy0, c.gM5, &c.n_pressed,
                                 c.with_tension ? &c.tension_pl : nullptr);
  // A K run whose β is not the proof's prints its own, and the lines after
  // it (γ, k_n, the chord faces) take it as printed.
  ShownRatios own_shown;
  const K_Own_Beta_Scope own_beta(&c, tx, beta, &own_shown);
  // Overlapping braces are verified by their own failure, which takes no γ
  // (b_eff prints its own b0/t0): γ has no line there.
  if (c.detailed && !c.overlap) Print_RHS_Gamma(&c, Joint_Gamma_Recomputing(&c, beta));
  if (kn_line) {
    OLIFile* f = Normal(&c);
    if (f && Run_Takes_kn(&c, beta)) {
      const unsigned recomputing = c.kn >= 0.0 ? Joint_kn_Recomputing(&c, beta) : FORMULA_ANY_DECIMALS;
      Calc_Chord_Factor_kn(f, c.level, &c.stress, c.fy0, c.gM5, beta, recomputing);
      c.kn_shown = Get_Printed_Chord_Factor(c.kn, recomputing);
    }
    if (c.kn < 0.0) c.kn = c.kn_shown = NAN;
  }

  if (c.type == JOINT_KN && !c.overlap && !g->withoutSideWalls) Check_Chord_In_Gap(&c);
  if (c.cidect) {
    if (c.overlap)
      Check_Chord_Yielding(&c);
    else
      c.n = Calc_Chord_Factor_n(Normal(&c), c.level, &c.stress_pl, c.fy0, c.gM5, &c.n_pressed,
                                 c.with_tension ? &c.tension_pl : nullptr);
  }

  if (c.overlap) {
    // Moments are not checked on K joints; brace 1's heading carries the
    // line when it has one.
    if (!Check_RHS_Overlap_Braces(&c)) c.result = 0;
    return c.result;
  }
  // Brace 3 of a KT joint takes the K joint's modes but the chord face,
  // which it loads together with the compression brace.
  const bool kt = Is_KT_Joint_As_K(g);
  const int count = kt ? 3 : g->braceCount < 2 ? g->braceCount : 2;
  for (int k = 0; k < count; ++k) {
    if (g->braceOnly >= 0 && g->braceOnly != k) continue;
    const RhsBrace b = Get_RHS_Brace(&c, k);
    // A run of the side walls alone may leave a T, Y or X brace nothing to
    // verify: it gets no heading, only the line that says why, and its
    // moments are told in the run of the face.
    if (tx && !Has_RHS_TX_Brace_Check(&c, &b)) {
      Print_RHS_TX_Walls_Not_Needed(&c, &b);
      continue;
    }
    Print_RHS_Brace_Heading(&c, b.n);
    if (k == 0) Report_Unchecked_Moments(&c, &b);
    if (tx) {
      if (!Check_RHS_TX_Brace(&c, &b)) c.result = 0;
    } else {
      Check_K_Gap_Brace(&c, &b, beta, k < 2);
    }
  }
  if (kt && !g->sideWallsOnly && g->braceOnly < 0) Check_RHS_KT_Chord_Face(&c);
  return c.result;
}

int Check_RHS_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  return Run_RHS_Chord_Joint_Check(joint, load_case, file, nullptr);
}

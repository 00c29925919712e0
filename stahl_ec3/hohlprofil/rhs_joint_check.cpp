// Working state and shared rules of the checks of joints on rectangular
// chords: common values, brace values, headings, the CHS and high-strength
// factors, Q_f, verdict lines and the overlap of K and N joints.
#include "stahl_ec3/hohlprofil/rhs_joint_check.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "jovlib/formula_numbers.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/rhs_kept_values.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

bool Start_RHS_Check(RhsCheck* c, JointRecord* joint, int load_case, OLIFile* file,
                     const RhsChordReinforcement* r) {
  if (!joint->results || load_case < 0 || load_case >= joint->resultCount) return false;
  JointGeometryRecord* g = &joint->geometry;
  c->joint = joint;
  c->geometry = g;
  c->row = &joint->results[load_case];
  c->file = file;
  c->level = joint->print.resultMode;
  c->normal = file && c->level >= 1;
  c->detailed = Is_Detail_Printing(joint, file);
  c->extended = file && c->level >= 2;
  c->skips = c->extended && joint->print.intermediateResults;
  c->cidect = joint->useCidect != 0;
  c->type = g->jointType;
  c->overlap = g->jointType == JOINT_KN && Is_Overlap_Gap(g->gap);
  c->gM5 = joint->factors.gM5;

  const ProfileRecord* chord = &g->chord;
  const bool turned = Is_Turned_Library_RHS(chord, g->chordTurned);
  c->h0 = Get_Member_Height(chord, 0, g->chordTurned);
  c->b0 = Get_Member_Width(chord, 0, g->chordTurned);
  c->t0 = chord->t_w;
  c->fy0 = chord->material.fy;
  c->E0 = chord->material.E;
  c->A0 = chord->A;
  // The moduli of the chord's stress are those of the axes its moments
  // bend it about, on whichever face the plane stands (Get_Bent_Chord).
  const ProfileRecord bent = Get_Bent_Chord(g);
  const double bent_h = Get_Member_Height(&bent, 0, g->chordTurned), bent_b = Get_Member_Width(&bent, 0, g->chordTurned);
  if (turned) {
    c->Wel0 = bent_h > 0.0 ? bent.I_z / (0.5 * bent_h) : 0.0;
    c->Wpl0 = bent.W_pl_z;
    c->Wel0z = bent_b > 0.0 ? bent.I_y / (0.5 * bent_b) : 0.0;
    c->Wpl0z = bent.W_pl_y;
  } else {
    const double z = bent.z_s > 0.0 ? bent.z_s : 0.5 * bent_h;
    c->Wel0 = z > 0.0 ? bent.I_y / z : 0.0;
    c->Wpl0 = bent.W_pl_y;
    c->Wel0z = bent_b > 0.0 ? bent.I_z / (0.5 * bent_b) : 0.0;
    c->Wpl0z = bent.W_pl_z;
  }

  c->b0f = c->b0, c->t0f = c->t0, c->fy0f = c->fy0, c->t0w = c->t0, c->fy0w = c->fy0, c->tpw = 0.0;
  c->reinforced_face = c->reinforced_walls = false;
  if (r) {
    if (r->faceThickness > 0.0) c->t0f = r->faceThickness, c->reinforced_face = true;
    if (r->faceWidth > 0.0) c->b0f = r->faceWidth;
    if (r->faceStrength > 0.0) c->fy0f = r->faceStrength;
    if (r->wallThickness > 0.0) c->t0w = r->wallThickness, c->reinforced_walls = true;
    if (r->wallStrength > 0.0) c->fy0w = r->wallStrength;
    if (r->wallPlate > 0.0) c->tpw = r->wallPlate;
  }
  c->gamma = c->gamma_shown = c->t0f > 0.0 ? c->b0f / (2.0 * c->t0f) : 0.0;

  const double* v = c->row->value;
  // The chord's stress (k_n, k_m); CIDECT's n takes the plastic moduli.
  c->stress = Get_Row_Chord_Stress(c->row, c->A0, c->Wel0, c->Wel0z, false);
  c->with_tension = false;
  if (c->cidect) {
    c->stress_pl = c->stress;
    c->stress_pl.W = c->Wpl0, c->stress_pl.Wz = c->Wpl0z;
    c->with_tension = Get_Row_Chord_Tension(c->row, c->A0, c->Wpl0, c->Wpl0z, false, &c->tension_pl);
  }
  for (int k = 0; k < JOINT_BRACES; ++k) c->N[k] = v[RESULT_N_ED + k];
  c->Mip = v[RESULT_MIP1_ED];
  c->Mop = v[RESULT_MOP1_ED];

  // An unturned RHS chord without reinforcement is its own face and walls:
  // the formulas read the joint's geometry, and no scratch copy of it is
  // made for every combination.
  c->plain = chord->type == PROFILE_RHS && !turned && c->h0 == chord->h && c->b0 == chord->b_fo &&
             c->b0f == c->b0 && c->t0f == c->t0 && c->fy0f == c->fy0 && c->t0w == c->t0 &&
             c->fy0w == c->fy0;
  if (c->plain) return true;
  // The scratch geometry shows the chord unturned with its width across
  // the plane in b_fo, so that the face width can take its place.
  c->work = *g;
  c->work.chordTurned = 0;
  c->work.chord.type = PROFILE_RHS;
  c->work.chord.source = PROFILE_SOURCE_PARAMETRIC;
  c->work.chord.h = c->h0;
  return true;
}

const JointGeometryRecord* Get_Face_Geometry(RhsCheck* c) {
  if (c->plain) return c->geometry;
  c->work.chord.b_fo = c->b0f;
  c->work.chord.t_w = c->t0f;
  c->work.chord.material.fy = c->fy0f;
  return &c->work;
}

const JointGeometryRecord* Get_Wall_Geometry(RhsCheck* c) {
  if (c->plain) return c->geometry;
  c->work.chord.b_fo = c->b0;
  c->work.chord.t_w = c->t0w;
  c->work.chord.material.fy = c->fy0w;
  return &c->work;
}

static RhsBrace Form_RHS_Brace(const RhsCheck* c, int k) {
  const JointGeometryRecord* g = c->geometry;
  const MemberRecord* m = &g->braces[k];
  RhsBrace b;
  b.k = k;
  b.n = Get_Printed_Brace_Number(g, k);
  b.h = Get_Member_Height(&m->profile, g->plateOrientation, m->turned);
  b.b = Get_Member_Width(&m->profile, g->plateOrientation, m->turned);
  b.t = Get_Member_Thickness(&m->profile, g->plateOrientation);
  b.theta = m->angle;
  b.s = std::sin(m->angle * M_PI / 180.0);
  b.fy = m->profile.material.fy;
  b.A = m->profile.A;
  b.chs = g->braceKind == MEMBER_CHS;
  // EN 1993-1-8 7.1.1(4): the joint's resistance is reduced whichever of
  // its members (the chord, a plate on it or the brace) is of the higher
  // grade; the overlapping brace's b_e,ov takes the overlapped brace's
  // strength as well, whose line names the member.
  const double fy0 = std::fmax(c->fy0, c->fy0f);
  b.reduction = Get_Joint_Reduction(fy0, b.fy);
  std::snprintf(b.strength, sizeof b.strength, "%s", "f╬\\y╬r"_cp);
  const int j = g->overlappedBrace ? 1 : 0;  // the overlapped brace of an overlap
  if (Is_Overlap_Gap(g->gap) && g->braceCount >= 2 && k == 1 - j) {
    b.reduction = Get_Overlap_Reduction(fy0, b.fy, g->braces[j].profile.material.fy);
    Name_Overlap_Reduction(g, fy0, k, j, b.strength, sizeof b.strength);
  }
  return b;
}

// Brace position k formed, and kept when there are kept values: once per
// geometry in a proof, apart, so that taking a kept brace keeps a small
// frame.
[[gnu::noinline]] static RhsBrace Form_And_Keep_RHS_Brace(const RhsCheck* c, int k) {
  const RhsBrace b = Form_RHS_Brace(c, k);
  if (RhsKeptValues* kept = c->kept) {
    kept->brace[k] = b;
    kept->formedBraces |= 1u << k;
  }
  return b;
}

#ifdef HP_DEBUG_CHECKS
void Assert_Kept_RHS_Brace(const RhsCheck* c, int k) {
  Start_Fresh_Computation();
  const RhsBrace b = Form_RHS_Brace(c, k);
  End_Fresh_Computation();
  const RhsBrace& kept = c->kept->brace[k];
  assert(b.k == kept.k && b.n == kept.n && Same_Bits(b.h, kept.h) && Same_Bits(b.b, kept.b) &&
         Same_Bits(b.t, kept.t) && Same_Bits(b.theta, kept.theta) && Same_Bits(b.s, kept.s) &&
         Same_Bits(b.fy, kept.fy) && Same_Bits(b.A, kept.A) && b.chs == kept.chs &&
         Same_Bits(b.reduction, kept.reduction) && std::strcmp(b.strength, kept.strength) == 0 &&
         "a kept brace of the RHS checks is not the joint's");
}
#endif

RhsBrace Get_RHS_Brace(const RhsCheck* c, int k) {
  assert(k >= 0 && k < JOINT_BRACES);
  const RhsKeptValues* kept = c->kept;
  if (kept && (kept->formedBraces & 1u << k)) {
#ifdef HP_DEBUG_CHECKS
    Assert_Kept_RHS_Brace(c, k);
#endif
    return kept->brace[k];
  }
  return Form_And_Keep_RHS_Brace(c, k);
}

double Get_RHS_beff(RhsCheck* c, int k, const FormulaUse* uses, int count) {
  return Keep_RHS_Value(c->kept, RHS_KEPT_BEFF + k, [&] {
    WidthUses used = {uses, count, 0.0};
    return Calc_Effective_Width_beff(Get_Face_Geometry(c), k, c->detailed ? c->file : nullptr, &used);
  });
}

double Get_RHS_bep(RhsCheck* c, int k, const FormulaUse* uses, int count) {
  return Keep_RHS_Value(c->kept, RHS_KEPT_BEP + k, [&] {
    WidthUses used = {uses, count, 0.0};
    return Calc_Effective_Width_bep(Get_Face_Geometry(c), k, c->detailed ? c->file : nullptr, &used);
  });
}

PunchingTerms Get_RHS_Punching_Terms(const RhsCheck* c, const RhsBrace* b, bool gap) {
  return PunchingTerms{c->fy0f, c->t0f, b->s, b->h, gap ? b->b : 0.0, gap ? 1.0 : 2.0, c->gM5};
}

double Get_RHS_Punching_Width(RhsCheck* c, const RhsBrace* b, const PunchingTerms* terms) {
  const FormulaUse use = Form_Punching_Use(terms);
  return Get_RHS_bep(c, b->k, &use, 1);
}

/* ---- headings and factors ---- */

void Print_RHS_Brace_Heading(const RhsCheck* c, int n) {
  if (c->file) Write_OLI_Text(c->file, "%s╬_Strebe %d:\n"_cp, OLI_Indent_Prefix, n);
}

void Print_RHS_Check_Heading(const RhsCheck* c, const char* name) {
  if (c->normal) Write_OLI_Text(c->file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(name));
}

// The factors on a resistance R whose lines print R·scale in unit.
static double Apply_Brace_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double R, double scale,
                                  const char* unit, bool moment) {
  if (b->chs && !moment) {
    R *= M_PI / 4.0;
    if (c->normal)
      Write_OLI_Text(c->file, "%sKHP-Strebe: %s" RHS_DOT JOINT_PI "/4 = %.2lf %s\n"_cp,
                     OLI_Indent_Prefix, symbol, R * scale, unit);
  }
  if (b->reduction != 1.0) {
    R *= b->reduction;
    if (c->normal)
      Write_OLI_Text(c->file, "%s%s > 355 N/mm²: %s" RHS_DOT "0.9 = %.2lf %s\n"_cp,
                     OLI_Indent_Prefix, b->strength, symbol, R * scale, unit);
  }
  return R;
}

double Apply_RHS_Brace_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double R,
                               bool moment) {
  return Apply_Brace_Factors(c, b, symbol, R, moment ? 1e-6 : 0.001, moment ? "kNm" : "kN", moment);
}

double Apply_RHS_Line_Load_Factors(const RhsCheck* c, const RhsBrace* b, const char* symbol, double n) {
  return Apply_Brace_Factors(c, b, symbol, n, 1.0, "kN/m", false);  // N/mm is kN/m
}

// "f_y<i> > 355 N/mm²: <symbol>·0.9 = R kN" as a line; apart, so that the
// reduction itself keeps a small frame.
[[gnu::noinline]] static void Print_Chord_Reduction(const RhsCheck* c, const char* symbol, double R) {
  char strength[24];
  Name_Chord_Reduction(c->geometry, c->fy0, strength, sizeof strength);
  Write_OLI_Text(c->file, "%s%s > 355 N/mm²: %s" RHS_DOT "0.9 = %.2lf kN\n"_cp, OLI_Indent_Prefix, strength,
                 symbol, R * 0.001);
}

double Apply_RHS_Chord_Reduction(const RhsCheck* c, const char* symbol, double R) {
  const double factor = Keep_RHS_Value(c->kept, RHS_KEPT_CHORD_REDUCTION,
                                       [&] { return Get_Chord_Reduction(c->geometry, c->fy0); });
  if (factor == 1.0) return R;
  R *= factor;
  if (c->normal) Print_Chord_Reduction(c, symbol, R);
  return R;
}

/* ---- γ and k_n as printed ---- */

// {b0, t0}: b0/(2·t0).
static double Half_Width_Ratio(const double* x, const void*) { return x[0] / (2.0 * x[1]); }

void Print_RHS_Gamma(RhsCheck* c, unsigned recomputing) {
  FormulaNumber gamma = {c->gamma, 3, {}};
  Format_Recomputing_Number(&gamma, recomputing);
  c->gamma_shown = Get_Printed_Value(&gamma);
  Write_OLI_Text(c->file, "%sBeiwert " OLI_GAMMA " = b╬\\0╬r/(2" RHS_DOT "t╬\\0╬r) = "_cp, OLI_Indent_Prefix);
  // A reinforced chord's face is not the chord's, and its walls may be
  // thicker than its face: the line shows the b0 and t0 it takes.
  if (c->reinforced_face || c->reinforced_walls) {
    FormulaNumber x[2] = {{c->b0f, 1, {}}, {c->t0f, 1, {}}}, shown = gamma;
    Format_Formula_Numbers(x, 2, &shown, Half_Width_Ratio, nullptr);
    Write_OLI_Text(c->file, "%s/(2" RHS_DOT "%s) = "_cp, x[0].text, x[1].text);
  }
  Write_OLI_Text(c->file, "%s\n", gamma.text);
}

// 1 - 1/γ of γ as printed (x[0]).
static double Punching_Limit(const double* x, const void*) { return 1.0 - 1.0 / x[0]; }

unsigned Get_RHS_Punching_Gamma_Recomputing(const RhsCheck* c, double beta, unsigned tried) {
  if (!c->skips || beta < 1.01 - 1.0 / c->gamma) return tried;  // no such line
  const FormulaUse use = {Punching_Limit, nullptr, 3};
  return Use_Recomputing_Decimals(c->gamma, &use, tried);
}

bool Is_RHS_Gamma_Exact(const RhsCheck* c) {
  const FormulaNumber gamma = {c->gamma, 3, {}};
  return Get_Printed_Value(&gamma) == c->gamma;
}

/* ---- CIDECT ---- */

static bool Is_Face_Compressed(const RhsStressFunction* f) { return f->n < -0.001; }

// C1 of a compressed chord of {β}, data {1} for a K or N joint, {0} for
// a T, Y or X joint: the one formula of C1 and of its line, which takes β
// as printed.
static double C1_Of_Compressed(const double* beta, const void* kind) {
  const bool k_joint = *static_cast<const double*>(kind) != 0.0;
  return k_joint ? std::fmax(0.5 - 0.5 * beta[0], 0.1) : 0.6 - 0.5 * beta[0];
}

RhsStressFunction Calc_RHS_Qf(const RhsCheck* c, bool k_joint, double beta) {
  const double kind[1] = {k_joint ? 1.0 : 0.0};
  const double n[2] = {c->n, c->n_pressed};
  const ChordStressFace face = Governing_Chord_Face(n, 0.1, C1_Of_Compressed(&beta, kind));
  return RhsStressFunction{k_joint, face.n, face.C1, face.Qf};
}

double Calc_RHS_K_Qu(double beta, double gamma) { return 14.0 * beta * std::pow(gamma, 0.3); }

bool Takes_RHS_Qf_Beta(const RhsCheck* c, const RhsStressFunction* f, double beta) {
  return c->joint->betaUses && Is_Face_Compressed(f) && beta == c->geometry->beta && Is_Detail_Mode(c->joint);
}

void Note_RHS_Qf_Beta_Use(const RhsCheck* c, const RhsStressFunction* f, unsigned recomputing, BetaUses* uses) {
  if (!uses) uses = c->joint->betaUses;
  assert(uses);
  const double kind[1] = {f->k_joint ? 1.0 : 0.0};
  const int decimals = Format_Chord_Stress_Function(f->n, f->C1, recomputing).C1.decimals;
  Note_Beta_Use(uses, C1_Of_Compressed, kind, 1, decimals);
}

bool Is_RHS_Qf_Of_Beta(const RhsStressFunction* f) { return Is_Face_Compressed(f); }

void Print_RHS_Qf(const RhsCheck* c, const RhsStressFunction* f, const StressFunctionLine* line) {
  const char* expression = f->k_joint ? "max(0.5-0.5" RHS_DOT OLI_BETA ", 0.1)"_cp : "0.6-0.5" RHS_DOT OLI_BETA ""_cp;
  Print_Chord_Stress_Function(c->file, "C1", Is_Face_Compressed(f) ? expression : nullptr, line);
}

void Print_RHS_Qu_And_Qf(const RhsCheck* c, const char* Qu_symbol, double Qu, const RhsStressFunction* f,
                         double unit, unsigned recomputing) {
  const StressFunctionLine line = Format_Chord_Stress_Function(f->n, f->C1, recomputing);
  const FormulaNumber qu = Format_Qu_Number(Qu, &line, unit, 2);
  Write_OLI_Text(c->file, "%smit %s = %s"_cp, OLI_Indent_Prefix, Qu_symbol, qu.text);
  Print_RHS_Qf(c, f, &line);
}

unsigned Get_RHS_Face_Qf_Recomputing(double Qu, const RhsStressFunction* f, double unit) {
  return Product_Recomputing_Decimals(f->Qf, Qu * unit, 2, FORMULA_ANY_DECIMALS);
}

int Get_RHS_Face_Qu_Decimals(double Qu, const RhsStressFunction* f, double unit) {
  const double Qf_shown = Get_Printed_Stress_Function(f->n, f->C1, Get_RHS_Face_Qf_Recomputing(Qu, f, unit));
  return Get_Qu_Decimals(Qu, Qf_shown * unit, 2);
}

/* ---- verdicts ---- */

// The verdict line begins with "Ausnutzung: ", in result mode 0 with the
// check's name.  Formed only for a line that is printed.
static const char* Verdict_Label(const RhsCheck* c, const char* name, char* label, size_t size) {
  if (c->normal) return "Ausnutzung: ";
  std::snprintf(label, size, "%s: ", name);
  return label;
}

void Print_RHS_Verdict(const RhsCheck* c, const char* name, const char* formula, bool determinable, double U) {
  assert(c->file);
  char label[96];
  if (!determinable) {
    Write_OLI_Text(c->file, "%s%sTraglast nicht ermittelbar  %s\n", OLI_Indent_Prefix,
                   Verdict_Label(c, name, label, sizeof label), Get_Not_OK_Marker());
    return;
  }
  Write_OLI_Text(c->file, "%s%s%s", OLI_Indent_Prefix, Verdict_Label(c, name, label, sizeof label), formula);
  Print_Utilisation_Verdict(c->file, U);
}

const char* Name_RHS_Resistance(const RhsCheck* c, char* symbol, size_t size, const char* format,
                                int n) {
  symbol[0] = '\0';
  if (c->normal) std::snprintf(symbol, size, format, n);
  return symbol;
}

const char* Format_RHS_Brace_Formula(const RhsCheck* c, int k, int n, double NRd, bool ip,
                                     double MipRd, bool op, double MopRd) {
  static char formula[256];
  if (!c->file) return "";
  const BraceUtilisation u = {c->N[k], NRd, ip, op, c->Mip, MipRd, c->Mop, MopRd, false};
  return Format_Brace_Utilisation(formula, sizeof formula, n, &u);
}


/* ---- K and N joints with overlap ---- */

// N_i,Rd of the overlapping brace by λ_ov, printed; NaN when λ_ov could
// not be determined.
static double Overlap_Resistance(RhsCheck* c, const RhsBrace* b, int j) {
  OLIFile* detail = c->detailed ? c->file : nullptr;
  const JointGeometryRecord* face = Get_Face_Geometry(c);
  OverlapTerms terms = {b->fy * b->t / c->gM5, b->b, b->h, b->t, Calc_Overlap_Ratio(c->geometry, nullptr),
                        Calc_Effective_Width_beff(face, b->k, nullptr),
                        Calc_Effective_Width_beov(c->geometry, b->k, j, nullptr)};
  const double lambda = terms.lambda;
  const double N = Calc_Overlap_Brace_Resistance(&terms);
  if (detail) {  // each term with the digits the resistance needs of it
    Print_Overlap_Ratio(c->geometry, detail, &terms);
    OverlapUse u;
    WidthUses uses = {&u.use, Form_Overlap_Use(&u, &terms, OVERLAP_BEFF), 0.0};
    if (uses.count) {  // from λ_ov = 80 % b_i takes b_eff's place: no line
      Calc_Effective_Width_beff(face, b->k, detail, &uses);
      terms.beff = uses.printed;
    }
    Print_Overlap_Width_beov(c->geometry, b->k, j, detail, &terms);
  }
  if (lambda < 0.0) return NAN;
  const int n = b->n;
  char formula[160];
  if (lambda < 50.0) {
    std::snprintf(formula, sizeof formula,
                  "f╬\\y%d╬r" RHS_DOT "t╬\\%d╬r" RHS_DOT "(b╬\\eff╬r+b╬\\e,ov╬r+2" RHS_DOT
                  "h╬\\%d╬r" RHS_DOT OLI_LAMBDA_BAR "╬\\ov╬r/50-4" RHS_DOT "t╬\\%d╬r)"_cp,
                  n, n, n, n);
  } else if (lambda < 80.0) {
    std::snprintf(formula, sizeof formula,
                  "f╬\\y%d╬r" RHS_DOT "t╬\\%d╬r" RHS_DOT "(b╬\\eff╬r+b╬\\e,ov╬r+2" RHS_DOT
                  "h╬\\%d╬r-4" RHS_DOT "t╬\\%d╬r)"_cp,
                  n, n, n, n);
  } else {
    std::snprintf(formula, sizeof formula,
                  "f╬\\y%d╬r" RHS_DOT "t╬\\%d╬r" RHS_DOT "(b╬\\%d╬r+b╬\\e,ov╬r+2" RHS_DOT
                  "h╬\\%d╬r-4" RHS_DOT "t╬\\%d╬r)"_cp,
                  n, n, n, n, n);
  }
  if (c->normal)
    Write_OLI_Text(c->file, "%sTragfähigkeit für " OLI_LAMBDA_BAR "╬\\ov╬r %s: N╬\\%d,Rd╬r = %s / "
                   OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix,
                   lambda < 50.0   ? "< 50%"
                   : lambda < 80.0 ? "= 50%...80%"
                                   : OLI_GREATER_EQUAL " 80%"_cp,
                   n, formula, N * 0.001);
  return N;
}

int Check_RHS_Overlap_Braces(RhsCheck* c) {
  const JointGeometryRecord* g = c->geometry;
  if (g->braceCount < 2) return 1;
  const int j = g->overlappedBrace ? 1 : 0, i = 1 - j;
  if (g->braceOnly >= 0 && g->braceOnly != i) return 1;
  // Brace failure is the overlapping brace's; the overlapped brace is
  // verified with its efficiency.
  const char* name = OVERLAPPING_BRACE_CHECK;
  const char* overlapped = OVERLAPPED_BRACE_CHECK;
  const RhsBrace bi = Get_RHS_Brace(c, i);
  Print_RHS_Brace_Heading(c, bi.n);
  Print_RHS_Check_Heading(c, name);
  double N = Overlap_Resistance(c, &bi, j);
  char symbol[32];
  Name_RHS_Resistance(c, symbol, sizeof symbol, "N╬\\%d,Rd╬r"_cp, bi.n);
  if (std::isfinite(N)) N = Apply_RHS_Brace_Factors(c, &bi, symbol, N, false);
  double* v = c->row->value;
  v[RESULT_RD_BRACE + i] = std::isfinite(N) ? N : RESULT_NOT_DETERMINABLE;
  Finish_RHS_Axial_Check(c, RESULT_U_BRACE + i, name, i, bi.n, N, true);

  // EN 1993-1-8 Table 7.12: the overlapped brace gets the overlapping
  // brace's efficiency, N_j,Rd = N_i,Rd·(A_j f_yj)/(A_i f_yi).  N_i,Rd
  // carries the 0.9 of every member of the overlap, brace j's own
  // included: the joint is reduced once.
  const RhsBrace bj = Get_RHS_Brace(c, j);
  Print_RHS_Brace_Heading(c, bj.n);
  Print_RHS_Check_Heading(c, overlapped);
  assert(bj.reduction >= bi.reduction);
  const double Nj = Calc_Overlap_Efficiency(N, bj.A, bj.fy, bi.A, bi.fy);
  const bool determinable = Is_RHS_Resistance(N) && Is_Positive(bi.A) && Is_Positive(bi.fy) &&
                            Is_RHS_Resistance(Nj);
  if (c->normal)
    Print_Overlap_Efficiency(c->file, bj.n, bi.n, N, &g->braces[j].profile, &g->braces[i].profile,
                             determinable ? Nj : 0.0);
  v[RESULT_RD_BRACE + j] = determinable ? Nj : RESULT_NOT_DETERMINABLE;
  Finish_RHS_Axial_Check(c, RESULT_U_BRACE + j, overlapped, j, bj.n, Nj, determinable);
  return std::isfinite(N) ? 1 : 0;
}

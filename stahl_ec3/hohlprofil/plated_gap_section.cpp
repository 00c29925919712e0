// The gap section of a rectangular chord with the plates its joint counts
// welded on it: its parts and values, its elastic check part by part
// against each part's own steel, the classes of its walls and plates, and
// the lines of each.
//
// The chord's section forces are those of the bare chord, whose axis the
// chord plate leaves below the section's centroid: the axial force acts
// there, and the section takes the moment N·Δz besides.  The chord's walls
// stay as thin as they are, whatever is welded on them along its edges
// only: each is classified at its own thickness, and each plate as a part
// of its own between its welds (EN 1993-1-1 Table 5.2).
#include "stahl_ec3/hohlprofil/plated_gap_section.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_result.h"

static const double kN = 0.001, kNm = 1e-6, cm2 = 0.01, cm3 = 0.001, cm4 = 1e-4;

/* ---- the section ---- */

bool Form_Plated_Gap_Section(const JointGeometryRecord* g, const GapPlates* plates, PlatedGapSection* section) {
  assert(g && plates && section);
  const ProfileRecord* chord = &g->chord;
  if (g->jointType != JOINT_KN || g->braceCount < 2 || Is_Overlap_Gap(g->gap)) return false;
  if (g->chordKind != MEMBER_RHS || chord->type != PROFILE_RHS) return false;
  const bool side = plates->sidePlates, face = plates->chordPlate;
  if (!side && !face) return false;
  PlatedGapSection s = {};
  s.chord = chord;
  s.h0 = chord->h, s.b0 = chord->b_fo, s.t0 = chord->t_w;
  s.tf0 = chord->t_fo > 0.0 ? chord->t_fo : s.t0;
  if (!(s.h0 > 2.0 * s.tf0 && s.b0 > 2.0 * s.t0 && s.t0 > 0.0 && chord->A > 0.0 && chord->I_y > 0.0)) return false;

  s.has[GAP_PART_CHORD] = true;
  s.A_part[GAP_PART_CHORD] = chord->A;
  s.I_own[GAP_PART_CHORD] = chord->I_y;
  s.fy[GAP_PART_CHORD] = chord->material.fy;
  s.material[GAP_PART_CHORD] = &chord->material;
  const PlateRecord* ps = &g->sidePlateData;
  if (side && ps->t > 0.0) {
    s.has[GAP_PART_SIDE_PLATES] = true;
    s.ts = ps->t;
    s.A_part[GAP_PART_SIDE_PLATES] = 2.0 * s.ts * s.h0;
    s.I_own[GAP_PART_SIDE_PLATES] = 2.0 * s.ts * s.h0 * s.h0 * s.h0 / 12.0;
    s.fy[GAP_PART_SIDE_PLATES] = ps->material.fy;
    s.material[GAP_PART_SIDE_PLATES] = &ps->material;
  }
  const PlateRecord* pc = &g->chordPlateData;
  if (face && pc->t > 0.0 && pc->b > 0.0) {
    s.has[GAP_PART_CHORD_PLATE] = true;
    s.tp = pc->t, s.bp = pc->b;
    s.A_part[GAP_PART_CHORD_PLATE] = s.tp * s.bp;
    s.I_own[GAP_PART_CHORD_PLATE] = s.bp * s.tp * s.tp * s.tp / 12.0;
    s.z_part[GAP_PART_CHORD_PLATE] = (s.h0 + s.tp) / 2.0;
    s.fy[GAP_PART_CHORD_PLATE] = pc->material.fy;
    s.material[GAP_PART_CHORD_PLATE] = &pc->material;
  }
  if (!s.has[GAP_PART_SIDE_PLATES] && !s.has[GAP_PART_CHORD_PLATE]) return false;
  double first = 0.0;
  for (int k = 0; k < GAP_PARTS; ++k) s.A += s.A_part[k], first += s.A_part[k] * s.z_part[k];
  s.dz = first / s.A;
  for (int k = 0; k < GAP_PARTS; ++k) {
    const double a = s.z_part[k] - s.dz;
    s.I += s.I_own[k] + s.A_part[k] * a * a;
  }
  // The shear is checked across the webs at the centroid: it must lie
  // between the flanges.
  if (!(std::isfinite(s.I) && s.I > 0.0 && s.dz < s.h0 / 2.0 - s.tf0)) return false;
  *section = s;
  return true;
}

/* ---- the stresses ---- */

// The fibres checked: the chord plate's top, the chord's top face (the
// plate's bottom and the side plates' top edge) and its bottom face.
enum { FIBRE_PLATE_TOP, FIBRE_CHORD_TOP, FIBRE_CHORD_BOTTOM, FIBRES };

struct GapStresses {
  double M;        // Nmm, about the section's centroid
  double sigma_N;  // N/A
  double z[FIBRES], W[FIBRES], sigma[FIBRES];  // z from the centroid, upwards
  double S_web, t_web, tau_web;                // across the webs at the centroid
  double S_flange, tau_flange;                 // a chord flange at its corner
  double S_plate, tau_plate;                   // the chord plate at its welds
  double sigma_max[GAP_PARTS], tau[GAP_PARTS], sigma_v[GAP_PARTS], U[GAP_PARTS];
};

// ∫(z - zc) dA over the part above zc of a wall w wide from z1 to z2.
static double First_Moment_Above(double w, double z1, double z2, double zc) {
  if (z2 <= zc) return 0.0;
  const double from = z1 > zc ? z1 : zc;
  return w * ((z2 - zc) * (z2 - zc) - (from - zc) * (from - zc)) / 2.0;
}

// The shear of the section under V: τ = V·S/(I·t) with the first moments
// of its flat walls, whose sharp corners hold more than the chord's
// rounded ones (S and τ on the safe side).  The webs with the side plates
// carry it across the centroid; a chord flange carries its half of the
// flange's and the plate's shear flow at its corner, the chord plate its
// half at each weld.
static void Shear_Stresses(const PlatedGapSection* s, double V, GapStresses* x) {
  const double h = s->h0 / 2.0, zc = s->dz, Ap = s->A_part[GAP_PART_CHORD_PLATE];
  x->S_web = First_Moment_Above(s->b0, h - s->tf0, h, zc) +
             First_Moment_Above(2.0 * s->t0, -h + s->tf0, h - s->tf0, zc) +
             First_Moment_Above(2.0 * s->ts, -h, h, zc) + First_Moment_Above(s->bp, h, h + s->tp, zc);
  x->t_web = 2.0 * (s->t0 + s->ts);
  x->S_plate = Ap * (s->z_part[GAP_PART_CHORD_PLATE] - zc);
  const double S_top = s->b0 * s->tf0 * (h - s->tf0 / 2.0 - zc) + x->S_plate;
  const double S_bottom = s->b0 * s->tf0 * (h - s->tf0 / 2.0 + zc);
  x->S_flange = std::fmax(S_top, S_bottom);
  const double v = std::fabs(V);
  x->tau_web = v * x->S_web / (s->I * x->t_web);
  x->tau_flange = v * x->S_flange / (2.0 * s->I * s->tf0);
  x->tau_plate = s->has[GAP_PART_CHORD_PLATE] ? v * x->S_plate / (2.0 * s->I * s->tp) : 0.0;
}

static GapStresses Stresses(const PlatedGapSection* s, double N, double M, double V, double gamma) {
  GapStresses x = {};
  x.M = M + N * s->dz;
  x.sigma_N = N / s->A;
  const double h = s->h0 / 2.0;
  const double z[FIBRES] = {h + s->tp, h, -h};
  for (int f = 0; f < FIBRES; ++f) {
    x.z[f] = z[f] - s->dz;
    x.W[f] = s->I / std::fabs(x.z[f]);
    x.sigma[f] = x.sigma_N - x.M * x.z[f] / s->I;
  }
  Shear_Stresses(s, V, &x);
  const double top = std::fabs(x.sigma[FIBRE_CHORD_TOP]), bottom = std::fabs(x.sigma[FIBRE_CHORD_BOTTOM]);
  x.sigma_max[GAP_PART_CHORD] = x.sigma_max[GAP_PART_SIDE_PLATES] = std::fmax(top, bottom);
  x.sigma_max[GAP_PART_CHORD_PLATE] = std::fmax(std::fabs(x.sigma[FIBRE_PLATE_TOP]), top);
  x.tau[GAP_PART_CHORD] = std::fmax(x.tau_web, x.tau_flange);
  x.tau[GAP_PART_SIDE_PLATES] = x.tau_web;
  x.tau[GAP_PART_CHORD_PLATE] = x.tau_plate;
  for (int k = 0; k < GAP_PARTS; ++k) {
    if (!s->has[k]) continue;
    // The largest normal and shear stresses of a part may meet at one
    // point: their von Mises combination bounds its equivalent stress
    // (EN 1993-1-1 6.2.1(5)).
    x.sigma_v[k] = std::sqrt(x.sigma_max[k] * x.sigma_max[k] + 3.0 * x.tau[k] * x.tau[k]);
    x.U[k] = s->fy[k] > 0.0 ? x.sigma_v[k] * gamma / s->fy[k] : RESULT_NOT_DETERMINABLE;
  }
  return x;
}

/* ---- the classes ---- */

// The compressed fraction α of a plate from the compressions at its two
// edges (compression positive): 0 none, uniform where both edges are
// compressed (ψ = 1, the smallest of the limits).
static double Compressed_Fraction(double a, double b) {
  const double high = std::fmax(a, b), low = std::fmin(a, b);
  if (!(high > 0.0)) return 0.0;
  if (low >= 0.0) return CT_ALPHA_UNIFORM;
  return high / (high - low);
}

// The c/t utilisation against class 3 of the chord's walls and the
// plates, each classified in its own steel: the chord by the share of the
// forces that puts its own stresses on it, N0 = A0·σ(0) at its axis and
// M0 = M·I0/I, the plates between their welds.
static double Classify_Parts(const PlatedGapSection* s, const GapStresses* x, double gamma, OLIFile* file,
                             int level) {
  const double sigma_axis = x->sigma_N + x->M * s->dz / s->I;
  const double N0 = s->A_part[GAP_PART_CHORD] * sigma_axis, M0 = x->M * s->I_own[GAP_PART_CHORD] / s->I;
  double U = 0.0, u = 0.0;
  Classify_Section_ct(s->chord, -N0, -M0, 0.0, gamma, 0, 0, nullptr, nullptr, nullptr, 3, &u, file, level,
                      " des Gurts");
  U = std::fmax(U, u);
  const double top = -x->sigma[FIBRE_CHORD_TOP], bottom = -x->sigma[FIBRE_CHORD_BOTTOM];
  const MaterialRecord* chord_steel = &s->chord->material;
  if (s->has[GAP_PART_SIDE_PLATES]) {
    Classify_Part_ct_Own_Steel(s->material[GAP_PART_SIDE_PLATES], chord_steel, CT_PART_INTERNAL, 0, s->h0 / s->ts,
                               Compressed_Fraction(top, bottom), std::fmax(top, bottom), gamma, 3, &u, file, level,
                               "Seitenlamellen");
    if (file && level >= 1) Write_OLI_Text(file, "\n");
    U = std::fmax(U, u);
  }
  if (s->has[GAP_PART_CHORD_PLATE]) {
    // Across its width the plate is stressed alike.  Wider than the chord
    // it stands out beyond the chord's walls, where it is welded.
    const double c = std::fmax(-x->sigma[FIBRE_PLATE_TOP], top), alpha = c > 0.0 ? CT_ALPHA_UNIFORM : 0.0;
    const MaterialRecord* steel = s->material[GAP_PART_CHORD_PLATE];
    Classify_Part_ct_Own_Steel(steel, chord_steel, CT_PART_INTERNAL, 0, std::fmin(s->bp, s->b0) / s->tp, alpha, c,
                               gamma, 3, &u, file, level, "Gurtlamelle");
    if (file && level >= 1) Write_OLI_Text(file, "\n");
    U = std::fmax(U, u);
    if (s->bp > s->b0) {
      Classify_Part_ct_Own_Steel(steel, chord_steel, CT_PART_OUTSTAND, 0, (s->bp - s->b0) / 2.0 / s->tp, alpha, c,
                                 gamma, 3, &u, file, level, "Gurtlamelle, Überstand"_cp);
      if (file && level >= 1) Write_OLI_Text(file, "\n");
      U = std::fmax(U, u);
    }
  }
  return U;
}

/* ---- the lines ---- */

// The operands of a line's formula as printed; data unused unless said.
// {A_pg, h0, t_pg, A}: A_pg·(h0 + t_pg)/(2·A), mm.
static double Centroid_Shift(const double* x, const void*) { return x[0] * (x[1] + x[2]) / (2.0 * x[3]); }
// {M kNm, N kN, Δz m}: M + N·Δz, kNm.
static double Moment_At_Centroid(const double* x, const void*) { return x[0] + x[1] * x[2]; }
// {N kN, A cm²}: N/A, N/mm².
static double Axial_Stress(const double* x, const void*) { return x[0] / x[1] * 10.0; }
// {σ_N, M kNm, W cm³} with data the sign of M/W: σ_N ± M/W, N/mm².
static double Fibre_Stress(const double* x, const void* sign) {
  return x[0] + *static_cast<const double*>(sign) * x[1] / x[2] * 1000.0;
}
// {V kN, S cm³, I cm⁴, t mm}: V·S/(I·t), N/mm².
static double Shear_Stress(const double* x, const void*) { return x[0] * x[1] / (x[2] * x[3]) * 100.0; }
// {σ, τ}: (σ² + 3·τ²)^½.
static double Equivalent_Stress(const double* x, const void*) { return std::sqrt(x[0] * x[0] + 3.0 * x[1] * x[1]); }
// {σ_v, γM0, f_y}: σ_v·γM0/f_y.
static double Stress_Utilisation(const double* x, const void*) { return x[0] * x[1] / x[2]; }

// A negative operand in parentheses, as it stands behind a sign.
static const char* Signed(const FormulaNumber* n, char* text, size_t size) {
  if (n->value < 0.0) {
    std::snprintf(text, size, "(%s)", n->text);
    return text;
  }
  return n->text;
}

static const char* const Part_Names[GAP_PARTS] = {"Gurt", "Seitenlamellen", "Gurtlamelle"};
static const char* const Part_Areas[GAP_PARTS] = {"A╬\\0╬r"_cp, "2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r"_cp,
                                                   "t╬\\pg╬r╬/.╬rb╬\\pg╬r"_cp};
static const char* const Part_Strengths[GAP_PARTS] = {"f╬\\y0╬r"_cp, "f╬\\yps╬r"_cp, "f╬\\ypg╬r"_cp};

// A = A0 + 2·t_ps·h0 + t_pg·b_pg, Δz and I_y: the section's values.
static void Print_Section_Values(OLIFile* file, const PlatedGapSection* s) {
  FormulaNumber a[GAP_PARTS], A = {s->A * cm2, 2, {}};
  int n = 0;
  for (int k = 0; k < GAP_PARTS; ++k)
    if (s->has[k]) a[n++] = {s->A_part[k] * cm2, 2, {}};
  Format_Formula_Numbers(a, n, &A, Sum_Of_Numbers, &n);
  Write_OLI_Text(file, "%sA = ", OLI_Indent_Prefix);
  for (int k = 0, i = 0; k < GAP_PARTS; ++k)
    if (s->has[k]) Write_OLI_Text(file, "%s%s", i++ ? " + " : "", Part_Areas[k]);
  for (int i = 0; i < n; ++i) Write_OLI_Text(file, "%s%s", i ? " + " : " = ", a[i].text);
  Write_OLI_Text(file, " = %s cm²"_cp, A.text);
  if (s->has[GAP_PART_CHORD_PLATE]) {
    FormulaNumber x[4] = {{s->A_part[GAP_PART_CHORD_PLATE] * cm2, 2, {}}, {s->h0, 1, {}}, {s->tp, 1, {}}, A};
    FormulaNumber dz = {s->dz, 2, {}};
    Format_Formula_Numbers(x, 4, &dz, Centroid_Shift, nullptr);
    Write_OLI_Text(file, ",  " OLI_DELTA "z = t╬\\pg╬r╬/.╬rb╬\\pg╬r╬/.╬r(h╬\\0╬r+t╬\\pg╬r)/(2╬/.╬rA) = "
                         "%s╬/.╬r(%s+%s)/(2╬/.╬r%s) = %s mm"_cp,
                   x[0].text, x[1].text, x[2].text, x[3].text, dz.text);
  }
  Write_OLI_Text(file, "\n");
  // I_y = Σ (I_i + A_i·a_i²), each term's value printed.
  FormulaNumber terms[2 * GAP_PARTS], I = {s->I * cm4, 2, {}};
  int m = 0;
  for (int k = 0; k < GAP_PARTS; ++k) {
    if (!s->has[k]) continue;
    const double a = s->z_part[k] - s->dz;
    terms[m++] = {s->I_own[k] * cm4, 2, {}};
    if (s->dz != 0.0) terms[m++] = {s->A_part[k] * a * a * cm4, 2, {}};
  }
  Format_Formula_Numbers(terms, m, &I, Sum_Of_Numbers, &m);
  static const char* const own[GAP_PARTS] = {"I╬\\0╬r"_cp, "2╬/.╬rt╬\\ps╬r╬/.╬rh╬\\0╬r╬/3╬r/12"_cp,
                                             "b╬\\pg╬r╬/.╬rt╬\\pg╬r╬/3╬r/12"_cp};
  static const char* const lever[GAP_PARTS] = {OLI_DELTA "z"_cp, OLI_DELTA "z"_cp,
                                               "(h╬\\0╬r/2+t╬\\pg╬r/2-" OLI_DELTA "z)"_cp};
  Write_OLI_Text(file, "%sI╬\\y╬r = "_cp, OLI_Indent_Prefix);
  for (int k = 0, i = 0; k < GAP_PARTS; ++k) {
    if (!s->has[k]) continue;
    Write_OLI_Text(file, "%s%s", i++ ? " + " : "", own[k]);
    if (s->dz != 0.0) Write_OLI_Text(file, " + %s╬/.╬r%s²"_cp, Part_Areas[k], lever[k]);
  }
  for (int i = 0; i < m; ++i) Write_OLI_Text(file, "%s%s", i ? " + " : " = ", terms[i].text);
  Write_OLI_Text(file, " = %s cm╬/4╬r\n"_cp, I.text);
}

// M_y about the centroid, σ_N and the fibres' stresses.
static void Print_Normal_Stresses(OLIFile* file, const PlatedGapSection* s, const GapStresses* x, double N,
                                  double M) {
  char t1[FORMULA_TEXT_SIZE + 2], t2[FORMULA_TEXT_SIZE + 2];
  FormulaNumber m = {x->M * kNm, 2, {}};
  if (s->dz != 0.0) {
    FormulaNumber y[3] = {{M * kNm, 2, {}}, {N * kN, 2, {}}, {s->dz * 0.001, 5, {}}};
    Format_Formula_Numbers(y, 3, &m, Moment_At_Centroid, nullptr);
    Write_OLI_Text(file, "%sM╬\\y╬r = M╬\\y,Ed╬r + N╬\\Ed╬r╬/.╬r" OLI_DELTA "z = %s + %s╬/.╬r%s = %s kNm\n"_cp,
                   OLI_Indent_Prefix, y[0].text, Signed(&y[1], t1, sizeof t1), y[2].text, m.text);
  } else {
    Format_Formula_Number(&m);
  }
  FormulaNumber n[2] = {{N * kN, 2, {}}, {s->A * cm2, 2, {}}}, sN = {x->sigma_N, 2, {}};
  Format_Formula_Numbers(n, 2, &sN, Axial_Stress, nullptr);
  Write_OLI_Text(file, "%s" OLI_SIGMA "╬\\N╬r = N╬\\Ed╬r/A = %s/%s = %s N/mm²\n"_cp, OLI_Indent_Prefix, n[0].text,
                 n[1].text, sN.text);
  static const char* const names[FIBRES] = {"Gurtlamelle oben", "Gurt oben", "Gurt unten"};
  for (int f = s->has[GAP_PART_CHORD_PLATE] ? 0 : 1; f < FIBRES; ++f) {
    const double sign = x->z[f] > 0.0 ? -1.0 : 1.0;
    FormulaNumber z = {x->z[f], 2, {}}, y[3] = {sN, {x->M * kNm, m.decimals, {}}, {x->W[f] * cm3, 2, {}}};
    FormulaNumber sigma = {x->sigma[f], 2, {}};
    Format_Formula_Number(&z);
    Format_Formula_Numbers(y, 3, &sigma, Fibre_Stress, &sign);
    Write_OLI_Text(file, "%s%s:  z = %s mm,  W = I╬\\y╬r/|z| = %s cm·,  " OLI_SIGMA " = " OLI_SIGMA
                         "╬\\N╬r %c M╬\\y╬r/W = %s %c %s/%s = %s N/mm²\n"_cp,
                   OLI_Indent_Prefix, names[f], z.text, y[2].text, sign > 0 ? '+' : '-', y[0].text,
                   sign > 0 ? '+' : '-', Signed(&y[1], t2, sizeof t2), y[2].text, sigma.text);
  }
}

static void Print_Shear_Line(OLIFile* file, const char* where, const char* thickness, double V, double S, double I,
                             double t, double tau) {
  FormulaNumber x[4] = {{std::fabs(V) * kN, 2, {}}, {S * cm3, 2, {}}, {I * cm4, 2, {}}, {t, 2, {}}};
  FormulaNumber r = {tau, 2, {}};
  Format_Formula_Numbers(x, 4, &r, Shear_Stress, nullptr);
  Write_OLI_Text(file, "%s%s:  " OLI_TAU " = |V╬\\z,Ed╬r|╬/.╬rS/(I╬\\y╬r╬/.╬r%s) = %s╬/.╬r%s/(%s╬/.╬r%s) = %s N/mm²\n"_cp,
                 OLI_Indent_Prefix, where, thickness, x[0].text, x[1].text, x[2].text, x[3].text, r.text);
}

static void Print_Shear_Stresses(OLIFile* file, const PlatedGapSection* s, const GapStresses* x, double V) {
  Write_OLI_Text(file, "%sS: statisches Moment des abgetrennten Teils, Wände eben mit scharfen Ecken\n"_cp,
                 OLI_Indent_Prefix);
  Print_Shear_Line(file,
                   s->has[GAP_PART_SIDE_PLATES] ? "Stege mit Seitenlamellen in der Schwerachse"
                                                : "Stege in der Schwerachse",
                   s->has[GAP_PART_SIDE_PLATES] ? "2╬/.╬r(t╬\\0╬r+t╬\\ps╬r)"_cp : "2╬/.╬rt╬\\0╬r"_cp, V, x->S_web,
                   s->I, x->t_web, x->tau_web);
  Print_Shear_Line(file, "Gurtflansch an der Ecke", "2╬/.╬rt╬\\0╬r"_cp, V, x->S_flange, s->I, 2.0 * s->tf0,
                   x->tau_flange);
  if (s->has[GAP_PART_CHORD_PLATE])
    Print_Shear_Line(file, "Gurtlamelle an den Nähten"_cp, "2╬/.╬rt╬\\pg╬r"_cp, V, x->S_plate, s->I, 2.0 * s->tp,
                     x->tau_plate);
}

// Each part's verdict: "Gurt: σ_v = (σ²+3·τ²)^½ = ... N/mm²,  U = σ_v·γM0/f_y0 = ... < 1 ok".
static void Print_Part_Verdict(OLIFile* file, const PlatedGapSection* s, const GapStresses* x, int k,
                               double gamma) {
  FormulaNumber st[2] = {{x->sigma_max[k], 2, {}}, {x->tau[k], 2, {}}}, sv = {x->sigma_v[k], 2, {}};
  Format_Formula_Numbers(st, 2, &sv, Equivalent_Stress, nullptr);
  const double U = x->U[k];
  Write_OLI_Text(file, "%s%s:  " OLI_SIGMA "╬\\v╬r = (" OLI_SIGMA "²+3╬/.╬r" OLI_TAU "²)╬/1/2╬r = (%s²+3╬/.╬r%s²)╬/1/2╬r"
                       " = %s N/mm²,  U = " OLI_SIGMA "╬\\v╬r╬/.╬r" OLI_GAMMA "╬\\M0╬r/%s"_cp,
                 OLI_Indent_Prefix, Part_Names[k], st[0].text, st[1].text, sv.text, Part_Strengths[k]);
  if (Is_Result_Not_Determinable(U)) {
    Write_OLI_Text(file, "  nicht ermittelbar  %s\n", Get_Not_OK_Marker());
    return;
  }
  FormulaNumber u[3] = {sv, {gamma, 2, {}}, {s->fy[k], 1, {}}}, r = {Get_Shown_Utilisation(U), 3, {}};
  Format_Formula_Numbers(u, 3, &r, Stress_Utilisation, nullptr);
  Write_OLI_Text(file, " = %s╬/.╬r%s/%s"_cp, u[0].text, u[1].text, u[2].text);
  Print_Utilisation_Verdict(file, U);
}

static void Print_Class_Verdict(OLIFile* file, double U_ct) {
  Write_OLI_Text(file, "%sc/t-Verhältnisse bzgl. Q-Klasse 3: U╬\\c/t╬r"_cp, OLI_Indent_Prefix);
  Print_Utilisation_Verdict(file, U_ct);
}

/* ---- the check ---- */

double Check_Plated_Gap_Section(const PlatedGapSection* s, double N, double M, double V, double gamma, OLIFile* file,
                                int level) {
  assert(s && s->chord && s->A > 0.0 && s->I > 0.0);
  if (!(gamma > 0.0 && std::isfinite(gamma) && std::isfinite(N) && std::isfinite(M) && std::isfinite(V))) {
    if (file) Write_OLI_Text(file, "%sDer Nachweis kann nicht geführt werden %s\n"_cp, OLI_Indent_Prefix,
                             Get_Failed_Marker());
    return RESULT_NOT_DETERMINABLE;
  }
  const GapStresses x = Stresses(s, N, M, V, gamma);
  if (file && level >= 2) {
    Print_Section_Values(file, s);
    Print_Normal_Stresses(file, s, &x, N, M);
    if (std::fabs(V) * kN >= 0.005) Print_Shear_Stresses(file, s, &x, V);  // one that prints as some
  }
  const double U_ct = Classify_Parts(s, &x, gamma, file, level);
  double U = std::isfinite(U_ct) ? U_ct : RESULT_NOT_DETERMINABLE;
  for (int k = 0; k < GAP_PARTS; ++k) {
    if (!s->has[k]) continue;
    if (file) Print_Part_Verdict(file, s, &x, k, gamma);
    const double u = std::isfinite(x.U[k]) ? x.U[k] : RESULT_NOT_DETERMINABLE;
    U = Is_Result_Not_Determinable(U) || Is_Result_Not_Determinable(u) ? RESULT_NOT_DETERMINABLE : std::fmax(U, u);
  }
  if (file && U_ct > 0.001) Print_Class_Verdict(file, U_ct);
  return U;
}

// "nach Tabelle 7.17", "nach den Tabellen 7.17 und 7.18" of the table bits.
static const char* Tables_Text(int tables) {
  if (tables == (PLATE_TABLE_717 | PLATE_TABLE_718)) return "nach den Tabellen 7.17 und 7.18";
  return tables & PLATE_TABLE_718 ? "nach Tabelle 7.18" : "nach Tabelle 7.17";
}

// The minima the plates miss, after the words that say they miss some.
static void Print_Shortfalls(OLIFile* file, const JointGeometryRecord* g, bool chord_plate, int tables) {
  char shortfalls[640];
  Format_Plate_Shortfalls(g, chord_plate, tables, -1, shortfalls, sizeof shortfalls);
  Write_OLI_Text(file, "%s%s\n", shortfalls[0] ? ": " : "", shortfalls);
}

void Print_Gap_Plates_Left_Out(OLIFile* file, const JointGeometryRecord* g, const GapPlates* plates) {
  assert(g && plates);
  if (!file || plates->tables == 0) return;
  if (g->sidePlates && !plates->sidePlates) {
    Write_OLI_Text(file, "%sDie Seitenlamellen werden im Spalt nicht angesetzt: sie erfüllen die Mindestmaße %s "
                         "nicht für beide Streben"_cp,
                   OLI_Indent_Prefix, Tables_Text(plates->tables));
    Print_Shortfalls(file, g, false, plates->tables);
  }
  if (g->chordPlate && !plates->chordPlate) {
    Write_OLI_Text(file, "%sDie Gurtlamelle wird im Spalt nicht angesetzt: "_cp, OLI_Indent_Prefix);
    if (Braces_Stand_On_Chord_Plate(g)) {
      Write_OLI_Text(file, "sie erfüllt die Mindestmaße %s nicht für beide Streben"_cp, Tables_Text(plates->tables));
      Print_Shortfalls(file, g, true, plates->tables);
    } else {
      Write_OLI_Text(file, "sie liegt nicht unter den Streben\n");
    }
  }
}

void Print_Plated_Gap_Section(OLIFile* file, const PlatedGapSection* s) {
  if (!file) return;
  const bool side = s->has[GAP_PART_SIDE_PLATES], face = s->has[GAP_PART_CHORD_PLATE];
  Write_OLI_Text(file, "%sGurt mit ", OLI_Indent_Prefix);
  if (side) Write_OLI_Text(file, "Seitenlamellen 2 × %.1lf × %.1lf mm"_cp, s->ts, s->h0);
  if (side && face) Write_OLI_Text(file, " und ");
  if (face) Write_OLI_Text(file, "Gurtlamelle %.1lf × %.1lf mm"_cp, s->tp, s->bp);
  Write_OLI_Text(file, ", elastisch, jedes Teil mit seiner Streckgrenze:\n");
}

double Judge_Plated_Gap_Section(double bare, double plated, OLIFile* file) {
  const bool b = !Is_Result_Not_Determinable(bare), p = !Is_Result_Not_Determinable(plated);
  const double U = b && p ? std::fmin(bare, plated) : b ? bare : p ? plated : RESULT_NOT_DETERMINABLE;
  if (!file) return U;
  char shown[2][24];
  for (int i = 0; i < 2; ++i) {
    const double u = i ? plated : bare;
    if (Is_Result_Not_Determinable(u))
      std::snprintf(shown[i], sizeof shown[i], "nicht ermittelbar");
    else
      std::snprintf(shown[i], sizeof shown[i], "%.3lf", Get_Shown_Utilisation(u));
  }
  Write_OLI_Text(file, "%sSchnitt I-I: U = min(U╬\\ohne Lamellen╬r, U╬\\mit Lamellen╬r) = min(%s, %s)"_cp,
                 OLI_Indent_Prefix, shown[0], shown[1]);
  Print_Utilisation_Verdict(file, U);
  return U;
}

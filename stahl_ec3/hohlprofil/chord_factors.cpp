// Chord factors and formulas shared by the joint families: n, Q_f, k_p,
// k_n, k_m, U_0 (and its division by 0.9 above 355 N/mm²) and λ_ov with
// their formula lines.
#include "stahl_ec3/hohlprofil/chord_factors.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "jovlib/formula_numbers.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/joint_beta.h"
#include "stahl_ec3/hohlprofil/joint_reduction.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static const double NOT_DETERMINABLE = RESULT_NOT_DETERMINABLE;

static bool Is_Positive(double x) { return std::isfinite(x) && x > 0.0; }

double Chord_Value_Not_Determinable(OLIFile* file, const char* what) {
  if (file)
    Write_OLI_Text(file, "%s%s%s nicht ermittelbar%s  %s\n", OLI_Indent_Prefix, Get_OLI_Red_On(),
                   what, Get_OLI_Colour_Off(), Get_Failed_Marker());
  return NOT_DETERMINABLE;
}

// The forces f of section s of the row as a chord factor takes them,
// named where they are not the design forces'.
static ChordStress Row_Chord_Section(const JointResultRecord* row, const ChordSectionForces& f, int s, double A,
                                     double W, double Wz, bool round) {
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  return {f.N, f.M, f.Mz, A, W, Wz, round, node, s, Is_Design_Forces_Section(node, s)};
}

ChordStress Get_Row_Chord_Stress(const JointResultRecord* row, double A, double W, double Wz, bool round) {
  assert(row);
  int section = -1;
  const ChordSectionForces f = Get_Chord_Stress_Section(row, &section);
  return Row_Chord_Section(row, f, section, A, W, Wz, round);
}

bool Get_Row_Chord_Tension(const JointResultRecord* row, double A, double W, double Wz, bool round,
                           ChordStress* tension) {
  assert(row && tension);
  ChordSectionForces f;
  int section = -1;
  if (!Get_Chord_Tension_Section(row, &f, &section)) return false;
  *tension = Row_Chord_Section(row, f, section, A, W, Wz, round);
  return true;
}

// |M|/W of a section's moments: with a moment across |M|/W + |Mz|/Wz, of a
// tube (M² + Mz²)^½/W; the one formula of the moment's part of σ, n and
// U_0 and of their lines.
static double Moment_Term(double M, double Mz, double W, double Wz, bool round) {
  if (Mz == 0.0) return M == 0.0 ? 0.0 : std::fabs(M) / W;
  if (round) return std::hypot(M, Mz) / W;
  return (M == 0.0 ? 0.0 : std::fabs(M) / W) + std::fabs(Mz) / Wz;
}

// Whether the moduli a section's moments need are there: a term whose
// moment is 0 needs none.
static bool Has_Moduli(const ChordStress* s, double W, double Wz) {
  if (!std::isfinite(s->M) || !std::isfinite(s->Mz)) return false;
  const bool on_W = s->M != 0.0 || (s->round && s->Mz != 0.0), on_Wz = !s->round && s->Mz != 0.0;
  return (!on_W || Is_Positive(W)) && (!on_Wz || Is_Positive(Wz));
}

// The plastic resistances of the chord for n and U_0 (N_pl, M_pl,y and
// M_pl,z).  A term whose force is 0 needs no section value; yield strength
// and partial factor are always needed.
static bool Chord_Resistances(const ChordStress* s, double fy0, double gM5, double R[3]) {
  if (!std::isfinite(s->N) || !std::isfinite(s->A) || !std::isfinite(s->W) || !Is_Positive(fy0) ||
      !Is_Positive(gM5))
    return false;
  R[0] = s->A * fy0 / gM5;
  R[1] = s->W * fy0 / gM5;
  R[2] = s->Wz * fy0 / gM5;
  return (s->N == 0.0 || Is_Positive(R[0])) && Has_Moduli(s, R[1], R[2]);
}

// a·N/N_Rd + b·(moment term) of {N, N_Rd, M, M_Rd, Mz, M_z,Rd} (M and Mz
// printed as magnitudes; Mz read only where the sum has it); a term whose
// factor is 0 is left out (its numbers may be missing): the one formula
// of n and of its line.
struct RatioSum {
  double a, b;
  bool across, round;
};

static double Axial_And_Bending_Ratio(const double* x, const void* data) {
  const RatioSum* r = static_cast<const RatioSum*>(data);
  const double moment = r->across ? Moment_Term(x[2], x[4], x[3], r->round ? x[3] : x[5], r->round)
                                  : Moment_Term(x[2], 0.0, x[3], 0.0, false);
  return (r->a != 0.0 ? r->a * x[0] / x[1] : 0.0) + (r->b != 0.0 ? r->b * moment : 0.0);
}

/* ---- n ---- */

const char* Get_Chord_Stress_Name(const ChordStress* s) {
  assert(s);
  return s->node ? Get_Chord_Node_Section_Name(s->node, s->section) : nullptr;
}

// "  (Spalt neben Strebe 1)" after a line whose forces are those of a
// section other than the governing end.
static void Print_Section_Name(OLIFile* file, const ChordStress* s) {
  if (!s->design && s->node) Write_OLI_Text(file, "  (%s)", Get_Chord_Stress_Name(s));
}

// The moment term of n and of U_0, its symbols (x null) or its numbers
// {|M|, M_pl, |Mz|, M_z,pl} at x[2..5]: |M|/M_pl, with a moment across of
// a round chord the resultant moment, of any other the sum of both ratios
// (bracketed where a term of the force may stand before it with a minus).
static void Print_Moment_Term(OLIFile* file, const FormulaNumber* x, bool across, bool round, bool bracketed) {
  if (!x) {
    if (!across)
      Write_OLI_Text(file, "|M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r"_cp);
    else if (round)
      Write_OLI_Text(file, "(M╬\\0,Ed╬r²+M╬\\0,z,Ed╬r²)╬/1/2╬r/M╬\\pl,0,Rd╬r"_cp);
    else
      Write_OLI_Text(file, bracketed ? "(|M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r+|M╬\\0,z,Ed╬r|/M╬\\pl,z,0,Rd╬r)"_cp
                                     : "|M╬\\0,Ed╬r|/M╬\\pl,0,Rd╬r+|M╬\\0,z,Ed╬r|/M╬\\pl,z,0,Rd╬r"_cp);
  } else if (!across) {
    Write_OLI_Text(file, "%s/%s", x[2].text, x[3].text);
  } else if (round) {
    Write_OLI_Text(file, "(%s²+%s²)╬/1/2╬r/%s"_cp, x[2].text, x[4].text, x[3].text);
  } else {
    Write_OLI_Text(file, bracketed ? "(%s/%s+%s/%s)" : "%s/%s+%s/%s", x[2].text, x[3].text, x[4].text,
                   x[5].text);
  }
}

// The line "Beiwert n = ... = n" of the ratio a·N0/N_pl + b·|M0|/M_pl (a,
// b: 1, -1 or 0 for a term that is not printed; the moment across as the
// moment term takes it), the terms, then the same in numbers (kN, kNm); a
// face of its own ends in its name.
static void Print_Chord_Factor_n(OLIFile* file, const RatioSum* sum, double n, const ChordStress* s,
                                 const double R[3], const char* face) {
  const char* N_term = "N╬\\0,Ed╬r/N╬\\pl,0,Rd╬r"_cp;
  Write_OLI_Text(file, "%sBeiwert n", OLI_Indent_Prefix);
  if (sum->a == 0.0 && sum->b == 0.0) {
    Write_OLI_Text(file, " = 0\n");
    return;
  }
  const int count = sum->across ? (sum->round ? 5 : 6) : 4;
  FormulaNumber x[6] = {{s->N * 0.001, 2, {}}, {R[0] * 0.001, 2, {}}, {std::fabs(s->M) * 1e-6, 2, {}},
                        {R[1] * 1e-6, 2, {}}, {std::fabs(s->Mz) * 1e-6, 2, {}}, {R[2] * 1e-6, 2, {}}};
  FormulaNumber result = {n, 3, {}};
  Format_Formula_Numbers(x, count, &result, Axial_And_Bending_Ratio, sum);
  const char sense = sum->b > 0.0 ? '+' : '-';
  Write_OLI_Text(file, " = ");
  if (sum->a != 0.0) Write_OLI_Text(file, "%s", N_term);
  if (sum->b != 0.0) {
    if (sum->a != 0.0) Write_OLI_Text(file, " %c ", sense);
    else Write_OLI_Text(file, "-");
    Print_Moment_Term(file, nullptr, sum->across, sum->round, true);
  }
  Write_OLI_Text(file, " = ");
  if (sum->a != 0.0) Write_OLI_Text(file, "%s/%s", x[0].text, x[1].text);
  if (sum->b != 0.0) {
    if (sum->a != 0.0) Write_OLI_Text(file, " %c ", sense);
    else Write_OLI_Text(file, "-");
    Print_Moment_Term(file, x, sum->across, sum->round, true);
  }
  Write_OLI_Text(file, " = %s%s", result.text, face);
  Print_Section_Name(file, s);
  Write_OLI_Text(file, "\n");
}

// The ratio n of the face that a section's axial force and moments load
// (Calc_Chord_Factor_n without a section in tension besides), and of the
// face its moment compresses into *pressed; with its lines.
static double Section_Chord_Factor_n(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                                     double* pressed);

double Calc_Chord_Factor_n(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                           double* pressed, const ChordStress* tension) {
  assert(s);
  double n_pressed;
  const double n = Section_Chord_Factor_n(file, level, s, fy0, gM5, &n_pressed);
  if (pressed) *pressed = n_pressed;
  double R[3], unused;
  if (!tension || !Chord_Resistances(s, fy0, gM5, R)) return n;  // a section not determinable has said so
  if (!Chord_Resistances(tension, fy0, gM5, R)) {
    if (pressed) *pressed = NOT_DETERMINABLE;
    return Section_Chord_Factor_n(file, level, tension, fy0, gM5, &unused);
  }
  const double n_t = Section_Chord_Factor_n(file, level, tension, fy0, gM5, &unused);
  // Of two ratios of tension the larger weakens more (the same exponent);
  // a compressed section's ratio stands beside the ratio of tension.
  if (n > 0.0) return n_t > n ? n_t : n;
  if (pressed) *pressed = n_t;
  return n;
}

static double Section_Chord_Factor_n(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                                     double* pressed) {
  double R[3];
  if (!Chord_Resistances(s, fy0, gM5, R)) {
    if (pressed) *pressed = NOT_DETERMINABLE;
    return Chord_Value_Not_Determinable(file, "Beiwert n");
  }
  // Which chord face a moment compresses is not known, so the moment adds
  // its magnitude to the stress of the force: towards compression for a
  // chord in compression or without force, towards tension for a chord in
  // tension; either way the face with the larger |n| governs.  A chord in
  // tension has besides a face the moment compresses, whose smaller |n|
  // takes the larger exponent C1 of a compressed chord: it may give the
  // smaller Q_f, and is formed too.  A compressed chord's other face has
  // the smaller |n| and the smaller C1 (C1 of compression is at least that
  // of tension for β <= 1): it never governs.
  const double N0 = s->N;
  const bool moment = s->M != 0.0 || s->Mz != 0.0, across = s->Mz != 0.0;
  const double sign = N0 > 0.0 ? 1.0 : -1.0;
  const RatioSum loaded = {N0 != 0.0 ? 1.0 : 0.0, moment ? sign : 0.0, across, s->round};
  const RatioSum other = {loaded.a, -1.0, across, s->round};
  const double exact[6] = {N0, R[0], std::fabs(s->M), R[1], std::fabs(s->Mz), R[2]};
  const double n = Axial_And_Bending_Ratio(exact, &loaded);
  const bool two_faces = N0 > 0.0 && moment;
  const double n_pressed = two_faces ? Axial_And_Bending_Ratio(exact, &other) : n;
  if (pressed) *pressed = n_pressed;
  if (!file || level < 1) return n;
  // The terms the line prints: a force or moment below 0.1 N or Nmm is
  // none.
  const bool with_N = std::fabs(N0) > 0.1, with_M = std::fabs(s->M) > 0.1 || std::fabs(s->Mz) > 0.1;
  const RatioSum sum = {with_N ? 1.0 : 0.0, with_M ? sign : 0.0, across, s->round};
  Print_Chord_Factor_n(file, &sum, n, s, R, "");
  if (two_faces && with_N && with_M) {
    const RatioSum face = {1.0, -1.0, across, s->round};
    Print_Chord_Factor_n(file, &face, n_pressed, s, R, "  (vom Moment gedrückte Gurtseite)"_cp);
  }
  return n;
}

ChordStressFace Governing_Chord_Face(const double n[2], double C1_tension, double C1_compressed) {
  ChordStressFace face[2];
  for (int k = 0; k < 2; ++k) {
    face[k].n = n[k];
    face[k].C1 = n[k] < -0.001 ? C1_compressed : C1_tension;
    face[k].Qf = Calc_Chord_Stress_Function(face[k].n, face[k].C1);
  }
  if (std::isnan(face[0].Qf)) return face[0];
  if (std::isnan(face[1].Qf)) return face[1];
  return face[1].Qf < face[0].Qf ? face[1] : face[0];
}

/* ---- Q_f ---- */

double Calc_Chord_Stress_Function(double n, double C1) {
  if (!std::isfinite(n)) return NAN;
  const double rest = 1.0 - std::fabs(n);
  return rest > 0.0 ? std::pow(rest, C1) : 0.0;
}

// Q_f of {|n|, C1}: the one formula of Q_f and of its line.
static double Chord_Stress_Function_Qf(const double* x, const void*) {
  return Calc_Chord_Stress_Function(x[0], x[1]);
}

// The decimals of Q_f on its line: three, or the fewest more of the
// decimal counts in recomputing.
static int Stress_Function_Decimals(double Qf, unsigned recomputing) {
  const FormulaNumber number = {Qf, 3, {}};
  return Get_Recomputing_Decimals(&number, recomputing);
}

// The numbers of Q_f's line before their digits are fitted: |n| with
// three decimals, C1 with two, Q_f with Stress_Function_Decimals.
static void Start_Stress_Function_Numbers(double n, double C1, unsigned recomputing, FormulaNumber x[2],
                                          FormulaNumber* Qf) {
  x[0] = {std::fabs(n), 3, {}}, x[1] = {C1, 2, {}};
  *Qf = {Calc_Chord_Stress_Function(n, C1), 3, {}};
  Qf->decimals = Stress_Function_Decimals(Qf->value, recomputing);
}

StressFunctionLine Format_Chord_Stress_Function(double n, double C1, unsigned recomputing) {
  FormulaNumber x[2], Qf;
  Start_Stress_Function_Numbers(n, C1, recomputing, x, &Qf);
  Format_Formula_Numbers(x, 2, &Qf, Chord_Stress_Function_Qf, nullptr);
  return StressFunctionLine{x[0], x[1], Qf};
}

void Print_Chord_Stress_Function(OLIFile* file, const char* exponent, const char* C1_expression,
                                 const StressFunctionLine* line) {
  Write_OLI_Text(file, ",  Q╬\\f╬r = (1-|n|)╬/%s╬r = (1-%s)╬/%s╬r = %s,  C╬\\1╬r = "_cp, exponent, line->n.text,
                 line->C1.text, line->Qf.text);
  if (C1_expression) Write_OLI_Text(file, "%s = ", C1_expression);
  Write_OLI_Text(file, "%s\n", line->C1.text);
}

double Get_Printed_Stress_Function(double n, double C1, unsigned recomputing) {
  FormulaNumber x[2], Qf;
  Start_Stress_Function_Numbers(n, C1, recomputing, x, &Qf);
  Qf.decimals = Get_Formula_Result_Decimals(x, 2, &Qf, Chord_Stress_Function_Qf, nullptr);
  return Get_Printed_Value(&Qf);
}

int Get_Qu_Decimals(double Qu, double rest, int decimals) {
  const FormulaNumber number = {Qu, 3, {}};
  return Get_Recomputing_Decimals(&number, Product_Recomputing_Decimals(Qu, rest, decimals, FORMULA_ANY_DECIMALS));
}

FormulaNumber Format_Qu_Number(double Qu, const StressFunctionLine* line, double unit, int decimals) {
  FormulaNumber number = {Qu, Get_Qu_Decimals(Qu, Get_Printed_Value(&line->Qf) * unit, decimals), {}};
  Format_Formula_Number(&number);
  return number;
}

/* ---- k_p and k_n ---- */

// The note that a chord factor k_p or k_n is held to 1, or to 0 in red.
static void Print_Factor_Capping(OLIFile* file, const char* index, bool above_one, bool at_zero) {
  if (above_one)
    Write_OLI_Text(file, " > 1  " CT_ARROW "  k╬\\%s╬r = 1"_cp, index);
  else if (at_zero)
    Write_OLI_Text(file, " " CT_LESS_EQUAL " 0  " CT_ARROW "  %sk╬\\%s╬r = 0%s"_cp, Get_OLI_Red_On(),
                   index, Get_OLI_Colour_Off());
}

// The largest compressive stress of a chord section, compression
// positive: -N/A + |M|/W_el (+ |Mz|/W_el,z, of a tube (M² + Mz²)^½/W_el).
// The moment's stress is added by its magnitude: the chord's most
// compressed fibre governs, whichever face the moment compresses.
static bool Chord_Compression(const ChordStress* s, double* sigma) {
  if (!std::isfinite(s->N) || (s->N != 0.0 && !Is_Positive(s->A)) || !Has_Moduli(s, s->W, s->Wz)) return false;
  *sigma = (s->N == 0.0 ? 0.0 : -s->N / s->A) + Moment_Term(s->M, s->Mz, s->W, s->Wz, s->round);
  return std::isfinite(*sigma);
}

// n = γM5·σ/f_y0 of {σ, f_y0, γM5}: the one formula of the stress ratio and
// of its line, which reads σ/(f_y0/γM5).
static double Chord_Stress_Ratio(const double* x, const void*) { return x[2] * x[0] / x[1]; }

// The stress of a named section or one with a moment across, term by
// term, then its forces: "σ0,Ed = -N/A0+|M|/W_el,0+|Mz|/W_el,z,0 =
// 129.33+81.46+19.29 = 230.08 N/mm²  (Gurtende rechts: N = -724.26 kN, M =
// 14.64 kNm, Mz = 5.36 kNm)", the terms with the digits that bring the
// stress back as printed.
static void Print_Section_Stress(OLIFile* file, const char* index, const ChordStress* s, const FormulaNumber* sigma) {
  const bool across = s->Mz != 0.0, split = across && !s->round;
  int count = 0;
  FormulaNumber x[3];
  if (s->N != 0.0) x[count++] = {-s->N / s->A, 2, {}};
  if (s->M != 0.0 || (across && s->round)) x[count++] = {Moment_Term(s->M, s->round ? s->Mz : 0.0, s->W, s->W, s->round), 2, {}};
  if (split) x[count++] = {std::fabs(s->Mz) / s->Wz, 2, {}};
  FormulaNumber result = *sigma;
  Format_Formula_Numbers(x, count, &result, Sum_Of_Numbers, &count);
  Write_OLI_Text(file, CT_SIGMA "╬\\%s,Ed╬r = -N/A╬\\0╬r"_cp, index);
  if (across && s->round)
    Write_OLI_Text(file, "+(M²+M╬\\z╬r²)╬/1/2╬r/W╬\\el,0╬r"_cp);
  else
    Write_OLI_Text(file, "+|M|/W╬\\el,0╬r"_cp);
  if (split) Write_OLI_Text(file, "+|M╬\\z╬r|/W╬\\el,z,0╬r"_cp);
  Write_OLI_Text(file, " = ");
  for (int k = 0; k < count; ++k) Write_OLI_Text(file, "%s%s", k ? "+" : "", x[k].text);
  if (count > 1) Write_OLI_Text(file, " = %s", result.text);
  Write_OLI_Text(file, " N/mm²  (%s: N = %.2lf kN, M = %.2lf kNm"_cp,
                 s->node ? Get_Chord_Stress_Name(s) : "Gurtende", s->N * 0.001, s->M * 1e-6);
  if (across) Write_OLI_Text(file, ", M╬\\z╬r = %.2lf kNm"_cp, s->Mz * 1e-6);
  Write_OLI_Text(file, ")");
}

// The moment term of a stress of printed moments {M, Mz} (kNm; Mz read
// only where the tube has one) on W (mm³), N/mm²: the one formula of the
// term and of the moments' digits.
struct MomentTermLine {
  double W;
  bool across;
};
static double Printed_Moment_Term(const double* x, const void* data) {
  const MomentTermLine* line = static_cast<const MomentTermLine*>(data);
  return Moment_Term(x[0] * 1e6, line->across ? x[1] * 1e6 : 0.0, line->W, line->W, true);
}

// σ_p,Ed of a tube whose moment holds its end's share of the eccentricity
// moment, term by term, then the end's moments as the node forms them:
// "σ_p,Ed = -N_p,Ed/A_0+|M|/W_el,0 = 169.635+38.441 = 208.08 N/mm²
// (Gurtende rechts: M = M0r,Ed-H·e/2 = 0.00-304.0559·0.068312/2 =
// -10.3853 kNm, e/h0 > 0.25)": the terms with the digits that bring the
// stress back as printed, each moment with those that bring its term
// back, its numbers with those that bring the moment back.
static void Print_Prestress_With_Share(OLIFile* file, const ChordStress* s, const FormulaNumber* sigma,
                                       const ChordNodeRecord* node, int end) {
  assert(node && (end == CHORD_LEFT_END || end == CHORD_RIGHT_END));
  const bool across = s->Mz != 0.0;
  int count = 0;
  FormulaNumber x[2];
  if (s->N != 0.0) x[count++] = {-s->N / s->A, 2, {}};
  const int term = count;
  x[count++] = {Moment_Term(s->M, s->Mz, s->W, s->W, true), 2, {}};
  FormulaNumber result = *sigma;
  Format_Formula_Numbers(x, count, &result, Sum_Of_Numbers, &count);
  const MomentTermLine line = {s->W, across};
  FormulaNumber m[2] = {{s->M * 1e-6, 2, {}}, {s->Mz * 1e-6, 2, {}}};
  FormulaNumber shown = x[term];
  Format_Formula_Numbers(m, across ? 2 : 1, &shown, Printed_Moment_Term, &line);
  Write_OLI_Text(file, CT_SIGMA "╬\\p,Ed╬r = "_cp);
  if (s->N != 0.0) Write_OLI_Text(file, "-N╬\\p,Ed╬r/A╬\\0╬r+"_cp);
  Write_OLI_Text(file, across ? "(M²+M╬\\z╬r²)╬/1/2╬r/W╬\\el,0╬r = "_cp : "|M|/W╬\\el,0╬r = "_cp);
  for (int k = 0; k < count; ++k) Write_OLI_Text(file, "%s%s", k ? "+" : "", x[k].text);
  if (count > 1) Write_OLI_Text(file, " = %s", result.text);
  Write_OLI_Text(file, " N/mm²  (%s: M = "_cp, Get_Chord_Node_Section_Name(node, end));
  FormulaNumber M = {m[0].value, m[0].decimals, {}};
  Write_Section_Moment(file, node, end, false, &M);
  if (across) {
    Write_OLI_Text(file, " kNm, M╬\\z╬r = "_cp);
    FormulaNumber Mz = {m[1].value, m[1].decimals, {}};
    Write_Section_Moment(file, node, end, true, &Mz);
  }
  Write_OLI_Text(file, " kNm, e/h╬\\0╬r %s)"_cp, node->eccentricityOutside > 0 ? "> 0.25" : "< -0.55");
}

// The end of a k_p or k_n line: the stress ratio n the factor took, as the
// factor's line printed it, and the stress it comes from, "  mit  n_p =
// σ_p,Ed/(f_y0/γM5) = 94.04/(235.0/1.00) = 0.4002,  σ_p,Ed =
// -N_p,Ed/A_0+|M_0,Ed|/W_el,0 = 94.04 N/mm²" (index "p", or "0" with the
// ratio n of k_n; the moment M0l,Ed or M0r,Ed of end 'l' or 'r'), the
// stress with the decimals that make the ratio recompute; of a named
// section or one with a moment across its terms and forces; of σ_p,Ed
// whose moment holds its end's share (prestress not null) its terms and
// that moment.
static void Print_Stress_Ratio(OLIFile* file, const char* ratio, const char* index, const FormulaNumber* n,
                               double sigma, double fy0, double gM5, const ChordStress* s, char end,
                               const ChordPrestress* prestress = nullptr) {
  FormulaNumber x[3] = {{sigma, 2, {}}, {fy0, 1, {}}, {gM5, 2, {}}}, result = *n;
  Format_Formula_Numbers(x, 3, &result, Chord_Stress_Ratio, nullptr);
  Write_OLI_Text(file,
                 "  mit  %s = " CT_SIGMA "╬\\%s,Ed╬r/(f╬\\y0╬r/" OLI_GAMMA "╬\\M5╬r) = %s/(%s/%s) = %s,  "_cp,
                 ratio, index, x[0].text, x[1].text, x[2].text, result.text);
  if (prestress) {
    Print_Prestress_With_Share(file, s, &x[0], s->node, prestress->momentEnd);
    return;
  }
  if (!s->design || s->Mz != 0.0) {
    Print_Section_Stress(file, index, s, &x[0]);
    return;
  }
  char moment[4] = "0";
  if (end) moment[1] = end;
  Write_OLI_Text(file, CT_SIGMA "╬\\%s,Ed╬r = -N╬\\%s,Ed╬r/A╬\\0╬r+|M╬\\%s,Ed╬r|/W╬\\el,0╬r = %s N/mm²"_cp, index,
                 index, moment, x[0].text);
}

// k_p = 1 - 0.3·n_p·(1 + n_p), before it is held between 0 and 1: the one
// formula of the factor and of its line.
static double Chord_Prestress_Factor_kp(const double* x, const void*) { return 1.0 - 0.3 * (x[0] * (1.0 + x[0])); }

// The decimals of a chord factor as its line prints it: three, or where
// the lines that take it take the value itself (neither held to 1 nor to
// 0) the fewest more of the decimal counts with which they recompute.
static int Chord_Factor_Decimals(double factor, unsigned recomputing) {
  const FormulaNumber number = {factor, 3, {}};
  return factor >= 0.0 && factor <= 1.0 ? Get_Recomputing_Decimals(&number, recomputing) : 3;
}

double Get_Printed_Chord_Factor(double factor, unsigned recomputing) {
  if (!(factor >= 0.0 && factor < 1.0)) return factor;  // held to 1 it prints as it is
  const FormulaNumber number = {factor, Chord_Factor_Decimals(factor, recomputing), {}};
  return Get_Printed_Value(&number);
}

double Calc_Chord_Factor_kp(OLIFile* file, int level, const ChordPrestress* p, const ChordNodeRecord* node,
                            double A0, double Wel0, double fy0, double gM5, unsigned recomputing) {
  assert(p && (p->named == 0 || p->named == 'l' || p->named == 'r') && (!p->share || node));
  // A tube's two moments act as one.
  const ChordStress stress_section = {p->Np, p->M, p->Mz, A0, Wel0, Wel0, true, node, p->momentEnd, true};
  double sigma;
  if (!Chord_Compression(&stress_section, &sigma))
    return Chord_Value_Not_Determinable(file, "Beiwert k╬\\p╬r"_cp);
  if (sigma <= 0.001) {
    if (file && level >= 1) Write_OLI_Text(file, "Beiwert k╬\\p╬r = 1\n"_cp);
    return 1.0;
  }
  if (!Is_Positive(fy0) || !Is_Positive(gM5)) return Chord_Value_Not_Determinable(file, "Beiwert k╬\\p╬r"_cp);
  const double stress[3] = {sigma, fy0, gM5};
  const double np = Chord_Stress_Ratio(stress, nullptr);
  const double kp = Chord_Prestress_Factor_kp(&np, nullptr);
  if (file && level >= 1) {
    const char* dot = OLI_Mult_Dot;
    FormulaNumber ratio = {np, 4, {}}, factor = {kp, Chord_Factor_Decimals(kp, recomputing), {}};
    Format_Formula_Numbers(&ratio, 1, &factor, Chord_Prestress_Factor_kp, nullptr);
    if (level >= 2) Write_OLI_Text(file, "\n%s", OLI_Indent_Prefix);
    Write_OLI_Text(file, "Beiwert k╬\\p╬r = 1-0.3%sn╬\\p╬r%s(1+n╬\\p╬r) = 1-0.3%s%s%s(1+%s) = %s"_cp,
                   dot, dot, dot, ratio.text, dot, ratio.text, factor.text);
    Print_Factor_Capping(file, "p", kp > 1.0, kp < 0.001);
    Print_Stress_Ratio(file, "n╬\\p╬r"_cp, "p", &ratio, sigma, fy0, gM5, &stress_section, p->named,
                       p->share ? p : nullptr);
    Write_OLI_Text(file, "\n");
  }
  if (kp > 1.0) return 1.0;
  if (kp < 0.0) return 0.0;
  return kp;
}

// k_n = 1.3 - 0.4·n/β of {n, β}, before it is held between 0 and 1: the
// one formula of the factor and of its line.
static double Chord_Stress_Factor_kn(const double* x, const void*) { return 1.3 - 0.4 * x[0] / x[1]; }

double Calc_Chord_Factor_kn(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5, double beta,
                            unsigned recomputing) {
  assert(s);
  double sigma;
  if (!Chord_Compression(s, &sigma))
    return Chord_Value_Not_Determinable(file, "Beiwert k╬\\n╬r"_cp);
  if (sigma <= 0.001) {
    if (file && level >= 1) Write_OLI_Text(file, "%sBeiwert k╬\\n╬r = 1\n"_cp, OLI_Indent_Prefix);
    return 1.0;
  }
  if (!Is_Positive(fy0) || !Is_Positive(gM5) || !Is_Positive(beta))
    return Chord_Value_Not_Determinable(file, "Beiwert k╬\\n╬r"_cp);
  const double stress[3] = {sigma, fy0, gM5};
  const double n = Chord_Stress_Ratio(stress, nullptr);
  const double factors[2] = {n, beta};
  const double kn = Chord_Stress_Factor_kn(factors, nullptr);
  if (file && level >= 1) {
    const char* dot = OLI_Mult_Dot;
    // β with the decimals that show its side of its bounds, as its own
    // line prints it (0.9996, not 1.000), or more where k_n needs them.
    char shown[LIMIT_TEXT_SIZE];
    const int beta_decimals = Count_Printed_Decimals(Format_Width_Ratio(shown, beta));
    FormulaNumber x[2] = {{n, 4, {}}, {beta, beta_decimals, {}}}, factor = {kn, Chord_Factor_Decimals(kn, recomputing), {}};
    Format_Formula_Numbers(x, 2, &factor, Chord_Stress_Factor_kn, nullptr);
    Write_OLI_Text(file, "%sBeiwert k╬\\n╬r = 1.3 - 0.4%sn/" OLI_BETA " = 1.3 - 0.4%s%s/%s = %s"_cp,
                   OLI_Indent_Prefix, dot, dot, x[0].text, x[1].text, factor.text);
    Print_Factor_Capping(file, "n", kn > 1.0, kn < 0.001);
    Print_Stress_Ratio(file, "n", "0", &x[0], sigma, fy0, gM5, s, 0);
    Write_OLI_Text(file, "\n");
  }
  if (kn > 1.0) return 1.0;
  if (kn < 0.0) return 0.0;
  return kn;
}

// k_m = 1.3·(1 - n) of {n}, before it is held between 0 and 1: the one
// formula of the factor and of its line.
static double Plate_Chord_Factor_km(const double* x, const void*) { return 1.3 * (1.0 - x[0]); }

double Calc_Plate_Factor_km(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                            unsigned recomputing) {
  assert(s);
  double sigma;
  if (!Chord_Compression(s, &sigma))
    return Chord_Value_Not_Determinable(file, "Beiwert k╬\\m╬r"_cp);
  if (!(sigma > 0.001)) {
    if (file && level >= 1) Write_OLI_Text(file, "%sBeiwert k╬\\m╬r = 1\n"_cp, OLI_Indent_Prefix);
    return 1.0;
  }
  if (!Is_Positive(fy0) || !Is_Positive(gM5)) return Chord_Value_Not_Determinable(file, "Beiwert k╬\\m╬r"_cp);
  const double stress[3] = {sigma, fy0, gM5};
  const double n = Chord_Stress_Ratio(stress, nullptr);
  const double km = Plate_Chord_Factor_km(&n, nullptr);
  const bool above_one = n < 3.0 / 13.0, below_zero = km < 0.0;
  if (file && level >= 1) {
    // k_m with the digits its lines need, n with those that bring k_m
    // back, σ0 with those that bring n back.
    FormulaNumber ratio = {n, 3, {}}, factor = {km, Chord_Factor_Decimals(km, recomputing), {}};
    Format_Formula_Numbers(&ratio, 1, &factor, Plate_Chord_Factor_km, nullptr);
    Write_OLI_Text(file, "%sBeiwert k╬\\m╬r = 1.3%s(1-n) = %s"_cp, OLI_Indent_Prefix, OLI_Mult_Dot, factor.text);
    Print_Factor_Capping(file, "m", above_one, below_zero);
    if (level != 1) {
      FormulaNumber x[3] = {{sigma, 1, {}}, {fy0, 1, {}}, {gM5, 2, {}}}, shown = ratio;
      Format_Formula_Numbers(x, 3, &shown, Chord_Stress_Ratio, nullptr);
      Write_OLI_Text(file, "  mit  n = %s,  "_cp, shown.text);
      if (!s->design || s->Mz != 0.0)
        Print_Section_Stress(file, "0", s, &x[0]);
      else
        Write_OLI_Text(file, CT_SIGMA "╬\\0╬r = %s N/mm²"_cp, x[0].text);
    }
    Write_OLI_Text(file, "\n");
  }
  if (above_one) return 1.0;
  if (below_zero) return 0.0;
  return km;
}

/* ---- U_0 ---- */

// (|N|/N_pl)^exponent + (moment term) of {|N|, N_pl, |M|, M_pl, |Mz|,
// M_z,pl} (Mz read only with a moment across), each term only where its
// force is: the one formula of U_0 and of its line.
struct ChordUtilisation {
  bool with_N, with_M, across, round;
  double exponent;
};

static double Chord_Utilisation_U0(const double* x, const void* data) {
  const ChordUtilisation* u = static_cast<const ChordUtilisation*>(data);
  const double moment = u->across ? Moment_Term(x[2], x[4], x[3], u->round ? x[3] : x[5], u->round)
                                  : Moment_Term(x[2], 0.0, x[3], 0.0, false);
  return (u->with_N ? std::pow(x[0] / x[1], u->exponent) : 0.0) + (u->with_M ? moment : 0.0);
}

double Calc_Chord_Utilisation_U0(OLIFile* file, int level, const ChordStress* s, double fy0, double gM5,
                                 double exponent) {
  assert(s);
  double R[3];
  if (!std::isfinite(exponent) || !Chord_Resistances(s, fy0, gM5, R))
    return Chord_Value_Not_Determinable(file, "Gurtausnutzung U╬\\0╬r"_cp);
  const bool with_exponent = exponent > 0.001, across = s->Mz != 0.0;
  // A term without its force needs no resistance, which may be absent.
  const ChordUtilisation terms = {s->N != 0.0, s->M != 0.0 || across, across, s->round,
                                  with_exponent ? exponent : 1.0};
  const double exact[6] = {std::fabs(s->N), R[0], std::fabs(s->M), R[1], std::fabs(s->Mz), R[2]};
  const double U0 = Chord_Utilisation_U0(exact, &terms);
  if (file && level >= 1) {
    Write_OLI_Text(file, "%s%s ", OLI_Indent_Prefix, "Gurtausnutzung U╬\\0╬r ="_cp);
    // The terms, then the same in numbers (kN, kNm).
    if (with_exponent)
      Write_OLI_Text(file, "(|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r)╬/%.1lf╬r"_cp, exponent);
    else
      Write_OLI_Text(file, "|N╬\\0,Ed╬r|/N╬\\pl,0,Rd╬r"_cp);
    Write_OLI_Text(file, " + ");
    Print_Moment_Term(file, nullptr, across, s->round, false);
    Write_OLI_Text(file, " = ");
    FormulaNumber x[6];
    for (int k = 0; k < 6; ++k) x[k] = {exact[k] * (k < 2 ? 0.001 : 1e-6), 2, {}};
    FormulaNumber result = {Get_Shown_Utilisation(U0), 3, {}};
    Format_Formula_Numbers(x, across ? (s->round ? 5 : 6) : 4, &result, Chord_Utilisation_U0, &terms);
    if (s->N == 0.0)
      Write_OLI_Text(file, "0");
    else if (with_exponent)
      Write_OLI_Text(file, "(%s/%s)╬/%.1lf╬r"_cp, x[0].text, x[1].text, exponent);
    else
      Write_OLI_Text(file, "%s/%s", x[0].text, x[1].text);
    Write_OLI_Text(file, " + ");
    if (terms.with_M) Print_Moment_Term(file, x, across, s->round, false);
    else Write_OLI_Text(file, "0");
    Write_OLI_Text(file, " = %s", result.text);
    Print_Section_Name(file, s);
    Write_OLI_Text(file, "\n");
  }
  return U0;
}

double Calc_Chord_Ends_Utilisation_U0(OLIFile* file, int level, const JointResultRecord* row, double A, double W,
                                      double Wz, bool round, double fy0, double gM5, double exponent) {
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  // The governing end first: it keeps a tie.
  const int first = Get_Governing_End_Section(node);
  const int ends[2] = {first, CHORD_RIGHT_END + CHORD_LEFT_END - first};
  ChordStress s[2];
  double U[2];
  for (int k = 0; k < 2; ++k) {
    const ChordSectionForces& f = node->section[ends[k]];
    s[k] = {f.N, f.M, f.Mz, A, W, Wz, round, node, ends[k], k == 0};
    U[k] = Calc_Chord_Utilisation_U0(nullptr, 0, &s[k], fy0, gM5, exponent);
  }
  const int k = Is_Result_Not_Determinable(U[0]) ? 0 : Is_Result_Not_Determinable(U[1]) || U[1] > U[0] ? 1 : 0;
  if (file && level >= 1) Calc_Chord_Utilisation_U0(file, level, &s[k], fy0, gM5, exponent);
  return U[k];
}

void Print_Reduced_Chord_Utilisation(OLIFile* file, const JointGeometryRecord* g, double fy0, double U) {
  if (!file) return;
  char strength[24];
  Name_Chord_Reduction(g, fy0, strength, sizeof strength);
  assert(*strength);  // called only on a reduced value
  Write_OLI_Text(file, "%s%s > 355 N/mm²: U╬\\0╬r/0.9 = %.3lf\n"_cp, OLI_Indent_Prefix, strength,
                 Get_Shown_Utilisation(U));
}

/* ---- λ_ov ---- */

// λ_ov = q/p·100 of {q, p}: the one formula of the ratio and of its line.
static double Overlap_Ratio_Lambda(const double* x, const void*) { return x[0] / x[1] * 100.0; }

double Calc_Overlap_Ratio(const JointGeometryRecord* g, OLIFile* file, const FormulaUse* use,
                          double* printed) {
  if (!g || !Is_Overlap_Gap(g->gap)) return 0.0;
  const int i = g->overlappedBrace ? 0 : 1;  // the overlapping brace
  const MemberRecord* brace = &g->braces[i];
  if (brace->profile.type != PROFILE_RHS && brace->profile.type != PROFILE_CHS) return 0.0;
  const double q = -g->gap;
  const double h = Get_Member_Height(&brace->profile, g->plateOrientation, brace->turned);
  const double s = std::sin(brace->angle * M_PI / 180.0);
  if (!Is_Positive(h) || !(s > 1e-6)) return Chord_Value_Not_Determinable(file, "Überlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r"_cp);
  const double p = h / s;
  const double qp[2] = {q, p};
  const double lambda = Overlap_Ratio_Lambda(qp, nullptr);
  const int n = Get_Printed_Brace_Number(g, i);
  if (file) {
    FormulaNumber x[2] = {{q, 2, {}}, {p, 2, {}}}, result = {lambda, 3, {}};
    if (use) Format_Used_Number(&result, use, 1);
    if (printed) *printed = std::strtod(result.text, nullptr);
    Format_Formula_Numbers(x, 2, &result, Overlap_Ratio_Lambda, nullptr);
    Write_OLI_Text(file,
                   "%sÜberlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r = q/p%s100 = %s%%  mit  q = -g ="
                   " %s mm, p = %s╬\\%d╬r/sin(" OLI_THETA "╬\\%d╬r) = %s mm\n"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, result.text, x[0].text, brace->profile.type == PROFILE_CHS ? "d" : "h",
                   n, n, x[1].text);
  }
  // A ratio on a bound of the formulas within the precision the data file
  // keeps is that bound; a ratio off it by more stays on its own side.
  static const double limits[] = {25.0, 50.0, 60.0, 80.0, 100.0};
  for (double limit : limits)
    if (Compare_To_Limit(lambda, limit) == LIMIT_ON) return limit;
  return lambda;
}

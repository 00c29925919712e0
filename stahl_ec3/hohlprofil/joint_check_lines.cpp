// Print levels, reductions and utilisation lines of the joint families on
// circular, I-section and channel chords.
#include "stahl_ec3/hohlprofil/joint_check_lines.h"

#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "jovlib/formula_numbers.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// Each level needs a print list: with a null file, normal and extended stay false whatever the
// result mode. With a file, mode 1 gives normal only, and mode 2 gives normal and extended. The
// detailed level is whatever Is_Detail_Printing decides.
JointPrint Start_Joint_Print(const JointRecord* joint, OLIFile* file) {
  const int mode = joint->print.resultMode;
  return JointPrint{file, mode, file && mode >= 1, Is_Detail_Printing(joint, file),
                    file && mode >= 2};
}

// Every level is off and there is no file, so callers that test p->normal or p->file form their
// values without writing a line.
JointPrint Silent_Joint_Print(void) { return JointPrint{nullptr, 0, false, false, false}; }

// NaN, infinities, 0 and negatives all give 0, so for example -3.0 and NaN both come back as 0.0.
double Positive_Or_Zero(double x) { return std::isfinite(x) && x > 0.0 ? x : 0.0; }

// NaN fails both tests. A value such as 0.0005 is refused as well, so a utilisation is never
// formed by dividing by a vanishing resistance.
bool Is_Joint_Resistance(double R) { return std::isfinite(R) && R >= 0.001; }

void Print_Joint_Check_Heading(const JointPrint* p, const char* text) {
  if (p->normal) Write_OLI_Text(p->file, "%s%s\n", OLI_Indent_Prefix, Mark_Text_Purple(text));
}

// The symbol of a resistance: N_i,Rd, M_ip,i,Rd or M_op,i,Rd.
static void Print_Resistance_Symbol(OLIFile* file, char kind, int index) {
  // Any kind other than 'N' and 'i' prints "op", so 'o' selects M_op.
  if (kind == 'N')
    Write_OLI_Text(file, "N╬\\%d,Rd╬r"_cp, index);
  else
    Write_OLI_Text(file, "M╬\\%s,%d,Rd╬r"_cp, kind == 'i' ? "ip" : "op", index);
}

double Reduce_Joint_Resistance(const JointPrint* p, double value, double factor, char kind,
                               int index) {
  return Reduce_Joint_Resistance_By(p, value, factor, kind, index, "f╬\\y╬r"_cp);
}

double Reduce_Joint_Resistance_By(const JointPrint* p, double value, double factor, char kind, int index,
                                  const char* strength) {
  // A factor of exactly 1.0, or a value of 0, comes back unchanged and prints no reduction line.
  if (factor == 1.0 || value == 0.0) return value;
  // The product is formed before the print test, so a silent call returns the same value as a
  // printing one.
  value *= factor;
  if (!p->normal) return value;
  Write_OLI_Text(p->file, "%s%s > 355 N/mm²: "_cp, OLI_Indent_Prefix, strength);
  Print_Resistance_Symbol(p->file, kind, index);
  // Forces are held in N and moments in Nmm, so they print in kN (·0.001) and kNm (·1e-6). For
  // example, 500000 N at factor 0.9 is 450000 N, printed as 450.00 kN.
  if (kind == 'N')
    Write_OLI_Text(p->file, "%s0.9 = %.2lf kN\n", OLI_Mult_Dot, value * 0.001);
  else
    Write_OLI_Text(p->file, "%s0.9 = %.2lf kNm\n", OLI_Mult_Dot, value * 1e-6);
  return value;
}

double Reduce_Circular_Brace(const JointPrint* p, double value, int n) {
  // The π/4 is applied at every print level. For example, 1000000 N becomes 785398 N, printed as
  // 785.40 kN.
  value *= M_PI / 4.0;
  if (p->normal)
    Write_OLI_Text(p->file, "%sKHP-Strebe: N╬\\%d,Rd╬r%s" JOINT_PI "/4 = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, n, OLI_Mult_Dot, value * 0.001);
  return value;
}

double Get_Smallest_Moment_Resistance(const JointPrint* p, char kind, int n, const double* values,
                                      int count) {
  assert(count >= 1);
  double smallest = values[0];
  // std::fmin returns the other argument when one is NaN, so a NaN among the values is passed over
  // unless every value is NaN.
  for (int m = 1; m < count; ++m) smallest = std::fmin(smallest, values[m]);
  // A single value has nothing to compare, so it is returned without the min(...) line.
  if (count < 2 || !p->normal) return smallest;
  Write_OLI_Text(p->file, "%skleinste Biegetragfähigkeit: "_cp, OLI_Indent_Prefix);
  Print_Resistance_Symbol(p->file, kind, n);
  Write_OLI_Text(p->file, " = min(");
  for (int m = 0; m < count; ++m)
    Write_OLI_Text(p->file, m ? "; %.2lf" : "%.2lf", values[m] * 1e-6);
  Write_OLI_Text(p->file, ") = %.2lf kNm\n", smallest * 1e-6);
  return smallest;
}

const char* Get_Utilisation_Label(const JointPrint* p, const char* check) {
  // The returned label lives in this one static buffer, so the next call in a mode below 1
  // overwrites it. A check text longer than 93 characters is cut to fit.
  static char label[96];
  if (p->normal) return "Ausnutzung: ";
  std::snprintf(label, sizeof label, "%s: ", check);
  return label;
}

void Print_Utilisation_Verdict(OLIFile* file, double U) {
  // Judge_Utilisation supplies the shown value, printed with three decimals, together with the
  // sign and the marker that the line ends with.
  const UtilisationVerdict v = Judge_Utilisation(U);
  Write_OLI_Text(file, " = %.3lf  %s  1  %s\n", v.shown, Get_Verdict_Sign(&v), Get_Verdict_Marker(&v));
}

void Print_Resistance_Not_Determinable(OLIFile* file, const char* label) {
  if (file)
    Write_OLI_Text(file, "%s%sTraglast nicht ermittelbar  %s\n", OLI_Indent_Prefix, label,
                   Get_Not_OK_Marker());
}

void Print_Unchecked_Moments(OLIFile* file, const MemberRecord* brace) {
  if (!file) return;
  // A brace given at a right angle gets the plain failed line. Any other angle is printed with one
  // decimal and its side of 90°, for example "(θ1 = 75.0° < 90°)".
  if (Is_Given_At_Right_Angle(brace)) {
    Print_Failed_Line(file, "Biegetragfähigkeit kann nicht ermittelt werden"_cp);
    return;
  }
  const double theta = Get_Given_Brace_Angle(brace);
  char text[128];
  std::snprintf(text, sizeof text,
                "Biegetragfähigkeit kann nicht ermittelt werden (" OLI_THETA "╬\\1╬r = %.1lf° %s 90°)"_cp, theta,
                theta < 90.0 ? "<" : ">");
  Print_Failed_Line(file, text);
}

// A utilisation summed of up to three ratios, each load/resistance times
// its factor, squared or not: the one formula of the value and of its
// line, whose numbers {load, resistance, ...} get the decimals that make
// the shown value recompute.
struct RatioTerm {
  // The factor multiplies the term's ratio r = load/resistance; squared selects factor·r² in place
  // of factor·r.
  double factor;
  bool squared;
};
struct RatioTerms {
  // Only the first count entries are read; count is at most 3, so the numbers array holds 2·count
  // values.
  RatioTerm term[3];
  int count;
};

// x holds pairs {load, resistance}, one pair per term. For example, k = 0.5 with {300, 1000, 100,
// 200} gives 0.3² + 0.5·0.5² = 0.09 + 0.125 = 0.215. The resistances are not tested here, so
// callers test them first.
static double Ratio_Terms_Utilisation(const double* x, const void* data) {
  const RatioTerms* t = static_cast<const RatioTerms*>(data);
  double U = 0.0;
  for (int i = 0; i < t->count; ++i) {
    const double r = x[2 * i] / x[2 * i + 1];
    U += t->term[i].squared ? t->term[i].factor * r * r : t->term[i].factor * r;
  }
  return U;
}

// (N/N_pl)² + k·(V/V_pl)² of {N, N_pl, V, V_pl}.
static RatioTerms Gap_Section_Terms(double k) { return {{{1.0, true}, {k, true}}, 2}; }

double Calc_Gap_Section_Utilisation(double N, double V, double Npl, double Vpl, double k) {
  // Both resistances must pass Is_Joint_Resistance and both forces must be finite. The signs of N
  // and V do not matter because each ratio is squared.
  if (!Is_Joint_Resistance(Npl) || !Is_Joint_Resistance(Vpl) || !std::isfinite(N) || !std::isfinite(V))
    return RESULT_NOT_DETERMINABLE;
  const double x[4] = {N, Npl, V, Vpl};
  const RatioTerms terms = Gap_Section_Terms(k);
  return Ratio_Terms_Utilisation(x, &terms);
}

void Print_Gap_Section_Formula(OLIFile* file, const char* label, const char* k_text) {
  // The line is left open for Print_Gap_Section_Numbers to finish with the numbers and the
  // verdict.
  Write_OLI_Text(file,
                 "%s%sU╬/I╬r╬\\0╬r = (N╬/I╬r╬\\0,Ed╬r/N╬\\pl,0,Rd╬r)²+%s(V╬/I╬r╬\\0,Ed╬r/V╬\\pl,0,Rd╬r)²"_cp,
                 OLI_Indent_Prefix, label, k_text);
}

static void Format_Ratio_Terms(FormulaNumber* x, const RatioTerms* terms) {
  double values[6];
  // The exact values are copied out of the formula numbers so that the target U can be formed with
  // full precision.
  for (int i = 0; i < 2 * terms->count; ++i) values[i] = x[i].value;
  // The target is U as the verdict shows it, to three decimals. Format_Formula_Numbers then sets
  // the decimals of the load and resistance numbers so that the printed ratios reproduce that
  // shown value.
  FormulaNumber U = {Get_Shown_Utilisation(Ratio_Terms_Utilisation(values, terms)), 3, {}};
  Format_Formula_Numbers(x, 2 * terms->count, &U, Ratio_Terms_Utilisation, terms);
}

double Calc_Line_Load(double sigma, double t) { return sigma * t; }

// This adapts Calc_Line_Load to the callback form that Format_Formula_Numbers takes, so the line
// load and its printed numbers come from the same formula.
static double Stress_Times_Thickness(const double* x, const void*) { return Calc_Line_Load(x[0], x[1]); }

void Format_Line_Load_Numbers(FormulaNumber x[2], FormulaNumber* load, double sigma, double t, double nEd) {
  // Stress and wall start at one decimal and the line load at two; the formatting then works from
  // these starting decimals.
  x[0] = {sigma, 1, {}};
  x[1] = {t, 1, {}};
  *load = {nEd, 2, {}};
  Format_Formula_Numbers(x, 2, load, Stress_Times_Thickness, nullptr);
}

void Print_Gap_Section_Numbers(OLIFile* file, double N, double Npl, double V, double Vpl, double k,
                               const char* k_text, double U) {
  // The terms in numbers (kN), so that the line recomputes by hand.
  FormulaNumber x[4] = {{N * 0.001, 2, {}}, {Npl * 0.001, 2, {}}, {V * 0.001, 2, {}}, {Vpl * 0.001, 2, {}}};
  // The numbers are scaled to kN. Because each ratio divides two forces of the same scale, U stays
  // the same; k is used in the recomputation, while k_text is only the text that is printed.
  const RatioTerms terms = Gap_Section_Terms(k);
  Format_Ratio_Terms(x, &terms);
  Write_OLI_Text(file, " = (%s/%s)²+%s(%s/%s)²"_cp, x[0].text, x[1].text, k_text, x[2].text, x[3].text);
  Print_Utilisation_Verdict(file, U);
}

// (N/N_pl)² + k·(Vz/V_pl,z)² + k·(Vy/V_pl,y)² of {N, N_pl, Vz, V_pl,z, Vy,
// V_pl,y}.
static RatioTerms Gap_Section_Parts_Terms(double k) { return {{{1.0, true}, {k, true}, {k, true}}, 3}; }

double Calc_Gap_Section_Parts_Utilisation(double N, double Npl, const GapShearParts* v, double k) {
  // Each of the two shear resistances is tested separately, because either one may be the one that
  // cannot be determined.
  if (!Is_Joint_Resistance(Npl) || !Is_Joint_Resistance(v->Vpl_z) || !Is_Joint_Resistance(v->Vpl_y) ||
      !std::isfinite(N) || !std::isfinite(v->Vz) || !std::isfinite(v->Vy))
    return RESULT_NOT_DETERMINABLE;
  const double x[6] = {N, Npl, v->Vz, v->Vpl_z, v->Vy, v->Vpl_y};
  const RatioTerms terms = Gap_Section_Parts_Terms(k);
  return Ratio_Terms_Utilisation(x, &terms);
}

void Print_Gap_Section_Parts_Formula(OLIFile* file, const char* label, const char* k_text) {
  Write_OLI_Text(file,
                 "%s%sU╬/I╬r╬\\0╬r = (N╬/I╬r╬\\0,Ed╬r/N╬\\pl,0,Rd╬r)²+%s(V╬/I╬r╬\\0,z,Ed╬r/V╬\\pl,0,z,Rd╬r)²+"
                 "%s(V╬/I╬r╬\\0,y,Ed╬r/V╬\\pl,0,y,Rd╬r)²"_cp,
                 OLI_Indent_Prefix, label, k_text, k_text);
}

void Print_Gap_Section_Parts_Numbers(OLIFile* file, double N, double Npl, const GapShearParts* v, double k,
                                     const char* k_text, double U) {
  // The terms in numbers (kN), so that the line recomputes by hand.
  FormulaNumber x[6] = {{N * 0.001, 2, {}},         {Npl * 0.001, 2, {}}, {v->Vz * 0.001, 2, {}},
                        {v->Vpl_z * 0.001, 2, {}}, {v->Vy * 0.001, 2, {}}, {v->Vpl_y * 0.001, 2, {}}};
  const RatioTerms terms = Gap_Section_Parts_Terms(k);
  Format_Ratio_Terms(x, &terms);
  Write_OLI_Text(file, " = (%s/%s)²+%s(%s/%s)²+%s(%s/%s)²"_cp, x[0].text, x[1].text, k_text, x[2].text, x[3].text,
                 k_text, x[4].text, x[5].text);
  Print_Utilisation_Verdict(file, U);
}

void Append_Formatted(char* text, size_t size, int* used, const char* format, ...) {
  // Once *used is -1 or has reached size, later calls append nothing. The text keeps what was
  // written before that point.
  if (*used < 0 || size_t(*used) >= size) return;
  va_list ap;
  va_start(ap, format);
  const int n = Format_OLI_Va(text + *used, size - size_t(*used), format, ap);
  va_end(ap);
  *used = n < 0 ? -1 : *used + n;
}

// The terms of a brace's utilisation and their numbers {load, resistance,
// ...}, forces times N_scale, moments times M_scale: magnitudes where
// magnitudes are divided; a squared term keeps its sign, which the square
// removes.
static RatioTerms Brace_Ratio_Terms(const BraceUtilisation* u, double N_scale, double M_scale, double x[6]) {
  // The axial term always comes first and is linear. The moment terms follow in the same order
  // (in-plane, then out-of-plane) that Format_Brace_Utilisation writes its symbols in, so x[2i]
  // matches the i-th printed term.
  RatioTerms terms = {{{1.0, false}}, 1};
  x[0] = std::fabs(u->N) * N_scale, x[1] = u->NRd * N_scale;
  if (u->with_Mip) {
    // A squared in-plane moment keeps its sign, because squaring removes it anyway. A linear term
    // uses the magnitude.
    x[2 * terms.count] = (u->squared_Mip ? u->Mip : std::fabs(u->Mip)) * M_scale;
    x[2 * terms.count + 1] = u->MipRd * M_scale;
    terms.term[terms.count++] = {1.0, u->squared_Mip};
  }
  if (u->with_Mop) {
    // The out-of-plane moment term is always linear and always uses the magnitude.
    x[2 * terms.count] = std::fabs(u->Mop) * M_scale;
    x[2 * terms.count + 1] = u->MopRd * M_scale;
    terms.term[terms.count++] = {1.0, false};
  }
  return terms;
}

const char* Format_Brace_Utilisation(char* text, size_t size, int n, const BraceUtilisation* u) {
  assert(size > 0);
  text[0] = '\0';
  int used = 0;
  // The symbolic formula is built first, then " = " and the same terms in numbers, all into the
  // one bounded text.
  Append_Formatted(text, size, &used, "U╬\\%d╬r = |N╬\\%d,Ed╬r|/N╬\\%d,Rd╬r"_cp, n, n, n);
  if (u->with_Mip) {
    if (u->squared_Mip)
      Append_Formatted(text, size, &used, "+(M╬\\ip,%d,Ed╬r/M╬\\ip,%d,Rd╬r)²"_cp, n, n);
    else
      Append_Formatted(text, size, &used, "+|M╬\\ip,%d,Ed╬r|/M╬\\ip,%d,Rd╬r"_cp, n, n);
  }
  if (u->with_Mop) Append_Formatted(text, size, &used, "+|M╬\\op,%d,Ed╬r|/M╬\\op,%d,Rd╬r"_cp, n, n);
  double numbers[6];
  // The scales 0.001 and 1e-6 turn N and Nmm into kN and kNm. Each number starts at two decimals
  // before Format_Ratio_Terms adjusts them.
  const RatioTerms terms = Brace_Ratio_Terms(u, 0.001, 1e-6, numbers);
  FormulaNumber x[6];
  for (int i = 0; i < 2 * terms.count; ++i) x[i] = {numbers[i], 2, {}};
  Format_Ratio_Terms(x, &terms);
  Append_Formatted(text, size, &used, " = %s/%s", x[0].text, x[1].text);
  // The loop starts at 1 because the first term was written without a leading "+" or parentheses.
  for (int i = 1; i < terms.count; ++i)
    Append_Formatted(text, size, &used, terms.term[i].squared ? "+(%s/%s)²"_cp : "+%s/%s", x[2 * i].text,
                     x[2 * i + 1].text);
  return text;
}

const char* Format_Ratio_Utilisation(char* text, size_t size, const char* formula, double load,
                                     double resistance, double scale) {
  assert(size > 0);
  text[0] = '\0';
  int used = 0;
  // There is a single linear term, |load|/resistance. A scale of 0.001 gives kN from N, and 1
  // leaves a line load as given.
  FormulaNumber x[2] = {{std::fabs(load) * scale, 2, {}}, {resistance * scale, 2, {}}};
  const RatioTerms terms = {{{1.0, false}}, 1};
  Format_Ratio_Terms(x, &terms);
  Append_Formatted(text, size, &used, "%s = %s/%s", formula, x[0].text, x[1].text);
  return text;
}

double Check_Brace_Utilisation(const JointPrint* p, const char* check, int n,
                               const BraceUtilisation* u) {
  // The label is taken first so that the "not determinable" line carries it too.
  const char* label = Get_Utilisation_Label(p, check);
  // Only the resistances of the terms that count are tested; a moment term that is switched off
  // may hold any value.
  if (!Is_Joint_Resistance(u->NRd) || (u->with_Mip && !Is_Joint_Resistance(u->MipRd)) ||
      (u->with_Mop && !Is_Joint_Resistance(u->MopRd)) || !std::isfinite(u->N)) {
    Print_Resistance_Not_Determinable(p->file, label);
    return RESULT_NOT_DETERMINABLE;
  }
  double x[6];
  const RatioTerms terms = Brace_Ratio_Terms(u, 1.0, 1.0, x);
  const double U = Ratio_Terms_Utilisation(x, &terms);
  // U can still fail to be finite, for example when a moment that counts is infinite, since the
  // moments themselves are not tested above.
  if (!std::isfinite(U)) {
    Print_Resistance_Not_Determinable(p->file, label);
    return RESULT_NOT_DETERMINABLE;
  }
  // Without a print list, U is returned and no line is written.
  if (!p->file) return U;
  char formula[256];
  Write_OLI_Text(p->file, "%s%s%s", OLI_Indent_Prefix, label,
                 Format_Brace_Utilisation(formula, sizeof formula, n, u));
  Print_Utilisation_Verdict(p->file, U);
  return U;
}

double Calc_Overlap_Efficiency(double Ni, double Aj, double fyj, double Ai, double fyi) {
  // There is no guard here: the caller has to ensure that Ai·fyi is positive. For example, Ni =
  // 400 kN with Aj·fyj half of Ai·fyi gives 200 kN.
  return Ni * (Aj * fyj) / (Ai * fyi);
}

// N_i,Rd·(A_j f_yj)/(A_i f_yi) of the numbers as printed: N_i,Rd alone
// (the sections' values {A_j, f_yj, A_i, f_yi} given exact) or with the
// sections' values.
static double Overlapped_Resistance_From_Ni(const double* x, const void* sections) {
  const double* s = static_cast<const double*>(sections);
  return Calc_Overlap_Efficiency(x[0], s[0], s[1], s[2], s[3]);
}
static double Overlapped_Resistance_From_Terms(const double* x, const void*) {
  return Calc_Overlap_Efficiency(x[0], x[1], x[2], x[3], x[4]);
}

void Print_Overlap_Efficiency(OLIFile* file, int nj, int ni, double Ni, const ProfileRecord* bj,
                              const ProfileRecord* bi, double Nj) {
  if (!file) return;
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file,
                 "%sTragfähigkeit: N╬\\%d,Rd╬r = N╬\\%d,Rd╬r%s(A╬\\%d╬r%sf╬\\y%d╬r)/(A╬\\%d╬r%sf╬\\y%d╬r)"_cp,
                 OLI_Indent_Prefix, nj, ni, dot, nj, dot, nj, ni, dot, ni);
  // The ratio decides whether the short form can work at all. A ratio that is not finite, or not
  // positive, skips the numbers part of the line.
  const double own = bi->A * bi->material.fy, ratio = bj->A * bj->material.fy / own;
  const double sections[4] = {bj->A, bj->material.fy, bi->A, bi->material.fy};
  FormulaNumber alone = {Ni * 0.001, 2, {}}, result = {Nj * 0.001, 2, {}};
  // N_i,Rd as its own line prints it recomputes the result, or the line
  // shows its numbers with the digits that make it recompute.
  if (std::isfinite(ratio) && ratio > 0.0 && Nj > 0.0 &&
      !(Format_Formula_Numbers(&alone, 1, &result, Overlapped_Resistance_From_Ni, sections) && alone.decimals == 2)) {
    FormulaNumber x[5] = {{Ni * 0.001, 2, {}},
                          {bj->A * 0.01, 2, {}},
                          {bj->material.fy, 1, {}},
                          {bi->A * 0.01, 2, {}},
                          {bi->material.fy, 1, {}}};
    Format_Formula_Numbers(x, 5, &result, Overlapped_Resistance_From_Terms, nullptr);
    Write_OLI_Text(file, " = %s%s(%s%s%s)/(%s%s%s)", x[0].text, dot, x[1].text, dot, x[2].text, x[3].text, dot,
                   x[4].text);
  }
  // The result is formatted on its own, so it is printed with the decimals it has whichever branch
  // was taken.
  Format_Formula_Number(&result);
  Write_OLI_Text(file, " = %s kN\n", result.text);
}

double Carry_Overlap_Efficiency(const JointPrint* p, double Ni, const ProfileRecord* bi, int ni,
                                const ProfileRecord* bj, int nj) {
  const double own = bi->A * bi->material.fy;
  // If Ai·fyi is not positive, the resistance is 0 and no division is done. A negative or NaN
  // result is also clamped to 0 by Positive_Or_Zero.
  const double N =
      own > 0.0 ? Positive_Or_Zero(Calc_Overlap_Efficiency(Ni, bj->A, bj->material.fy, bi->A, bi->material.fy)) : 0.0;
  if (p->normal) Print_Overlap_Efficiency(p->file, nj, ni, Ni, bj, bi, N);
  return N;
}

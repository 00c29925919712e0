// The chord's axial resistance in the section that carries the braces'
// shear.
#include "stahl_ec3/hohlprofil/chord_gap_shear.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include "jovlib/formula_numbers.h"
#include "jovlib/olifmt.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_node.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static const char* const SHEAR_CHECK = "Nachweis Schubversagen des Gurtstabs";

// The largest shear the braces of an X joint put into the chord, N.
static double Brace_Shear(const JointRecord* joint, const JointResultRecord* row) {
  const JointGeometryRecord* g = &joint->geometry;
  double V = 0.0;
  for (int k = 0; k < 2 && k < g->braceCount; ++k)
    V = std::fmax(V, std::fabs(row->value[RESULT_N_ED + k] * Sin_Degrees(g->braces[k].angle)));
  return V;
}

bool Has_Gap_Middle_Brace(const JointGeometryRecord* g) {
  return !g->spatial && (Is_KT_Joint_As_K(g) || (g->jointType == JOINT_KT && g->braceCount == 3));
}

static bool Is_K_Gap_Joint(const JointGeometryRecord* g) {
  return g->jointType == JOINT_KN && !Is_Overlap_Gap(g->gap) && g->braceCount >= 2;
}

// The sections of the gap from the left and from the right; with a brace 3
// between (middle, its term on the side of brace 1) each side reaches past
// it as well.  Returns their count.
static int Set_Gap_Sections(double section[4], bool kt, double left, double middle, double right) {
  if (!kt) {
    section[0] = left, section[1] = right;
    return 2;
  }
  section[0] = left, section[1] = left + middle;
  section[2] = right - middle, section[3] = right;
  return 4;
}

GapShear Form_Gap_Shear(double V0l, double V0r, const double N[3], const double sine[3], bool kt, double phi) {
  assert(!(kt && phi > 0.0) && "a spatial joint's plane passes no brace 3");
  GapShear s{};
  s.phi = phi > 0.0 ? phi : 0.0;
  const double share = s.phi > 0.0 ? Cos_Degrees(s.phi / 2.0) : 1.0;  // the ends' part in the plane
  const double middle = kt ? N[2] * sine[2] : 0.0;
  s.count = Set_Gap_Sections(s.section, kt, V0l * share + N[0] * sine[0], middle, V0r * share - N[1] * sine[1]);
  for (int k = 0; k < s.count; ++k) s.V = std::fmax(s.V, std::fabs(s.section[k]));
  if (!std::isfinite(s.V)) s.V = NAN;
  return s;
}

// The numbers of section m of the gap force: the end force, then brace
// a's force and angle, then brace 3's where the section reaches past it
// (forces times scale, angles in degrees); each brace term added or taken
// off (sign) as the formula has it, m times.
struct GapSectionLine {
  int terms;
  double planes;
  double sign[2];
};

static GapSectionLine Gap_Section_Numbers(const GapForce* f, int m, double scale, double x[5]) {
  const bool kt = f->count == 4, from_left = m < f->count / 2;
  const int a = from_left ? 0 : 1;
  x[0] = f->end[a] * scale;
  x[1] = f->brace[a] * scale, x[2] = f->angle[a];
  x[3] = f->brace[2] * scale, x[4] = f->angle[2];
  return {kt && (m == 1 || m == 2) ? 2 : 1, double(f->planes), {1.0, from_left ? 1.0 : -1.0}};
}

// N = end + Σ sign_t·m·N_t·cos θ_t of a section's terms: the one formula
// of the section and of its printed line.
static double Gap_Section_Sum(double end, const GapSectionLine* line, const double* force, const double* cosine) {
  double N = end;
  for (int t = 0; t < line->terms; ++t) N += line->sign[t] * line->planes * force[t] * cosine[t];
  return N;
}

// The same of a section's printed numbers.
static double Gap_Section_Force(const double* x, const void* data) {
  const GapSectionLine* line = static_cast<const GapSectionLine*>(data);
  const double force[2] = {x[1], x[3]};
  const double cosine[2] = {Cos_Degrees(x[2]), line->terms > 1 ? Cos_Degrees(x[4]) : 0.0};
  return Gap_Section_Sum(x[0], line, force, cosine);
}

void Form_Gap_Force_Sections(GapForce* f, const double cosine[3]) {
  assert(f && (f->count == 2 || f->count == 4) && cosine);
  for (int m = 0; m < f->count; ++m) {
    double x[5];
    const GapSectionLine line = Gap_Section_Numbers(f, m, 1.0, x);
    const int a = m < f->count / 2 ? 0 : 1;
    const double force[2] = {f->brace[a], f->brace[2]}, c[2] = {cosine[a], cosine[2]};
    f->section[m] = Gap_Section_Sum(f->end[a], &line, force, c);
  }
  f->N = f->section[0];
  for (int k = 1; k < f->count; ++k)
    if (std::fabs(f->section[k]) > std::fabs(f->N)) f->N = f->section[k];
  bool finite = true;
  for (int k = 0; k < f->count; ++k) finite = finite && std::isfinite(f->section[k]);
  if (!finite) f->N = NAN;
}

void Print_Gap_Shear(OLIFile* file, const GapShear* s) {
  if (!file) return;
  const char* dot = OLI_Mult_Dot;
  // The ends' shears of a spatial joint's plane by their part in it.
  char share[32] = "";
  if (s->phi > 0.0) std::snprintf(share, sizeof share, "%scos(" OLI_PHI "/2)"_cp, dot);
  char left[128], right[128];
  std::snprintf(left, sizeof left, "V╬\\0l,Ed╬r%s+N╬\\1,Ed╬r%ssin" OLI_THETA "╬\\1╬r"_cp, share, dot);
  std::snprintf(right, sizeof right, "V╬\\0r,Ed╬r%s-N╬\\2,Ed╬r%ssin" OLI_THETA "╬\\2╬r"_cp, share, dot);
  const char* middle = "N╬\\3,Ed╬r"_cp;
  Write_OLI_Text(file, "%sSchubkraft V╬\\Ed╬r = max(|%s|, "_cp, OLI_Indent_Prefix, left);
  if (s->count == 4)
    Write_OLI_Text(file, "|%s+%s%ssin" OLI_THETA "╬\\3╬r|, |%s-%s%ssin" OLI_THETA "╬\\3╬r|, "_cp, left,
                   middle, dot, right, middle, dot);
  Write_OLI_Text(file, "|%s|) = max(", right);
  for (int k = 0; k < s->count; ++k)
    Write_OLI_Text(file, "%s|%.1lf|", k ? ", " : "", s->section[k] * 0.001);
  Write_OLI_Text(file, ") = %.1lf kN\n", s->V * 0.001);
}

const char* const GAP_UTILISATION = "U╬\\0╬r = |N╬\\0,gap,Ed╬r|/N╬\\0,Rd╬r"_cp;

// Brace k's term m·N_k,Ed·cos(θk) of the gap force, added (sign 1) or
// taken off (-1) as the formula has it, with the force as entered:
// "-600.00·cos(45.00°)" for +N1 of -600 kN, "+2·150.00·cos(60.00°)",
// "-(-50.00)·cos(90.00°)" for -N3 of -50 kN; x its force and angle.
static void Print_Gap_Term(OLIFile* file, const GapForce* f, double sign, const FormulaNumber x[2]) {
  const bool negative = x[0].text[0] == '-';
  char twice[16] = "";
  if (f->planes == 2) std::snprintf(twice, sizeof twice, "2%s", OLI_Mult_Dot);
  if (sign > 0.0 && negative && !*twice)  // +(-600.00) reads -600.00
    Write_OLI_Text(file, "%s", x[0].text);
  else  // a negative force after a sign or a factor stands in brackets
    Write_OLI_Text(file, negative ? "%c%s(%s)" : "%c%s%s", sign > 0.0 ? '+' : '-', twice, x[0].text);
  Write_OLI_Text(file, "%scos(%s°)"_cp, OLI_Mult_Dot, x[1].text);
}

// Section m in numbers, "|804.26-600.00·cos(45.00°)|", each number with
// the decimals that make the section come out as printed with two.
static void Print_Gap_Section(OLIFile* file, const GapForce* f, int m) {
  double numbers[5];
  const GapSectionLine line = Gap_Section_Numbers(f, m, 0.001, numbers);
  FormulaNumber x[5];
  for (int i = 0; i < 5; ++i) x[i] = {numbers[i], 2, {}};
  FormulaNumber result = {Printed_OLI_Fixed(f->section[m] * 0.001, 2), 2, {}};
  Format_Formula_Numbers(x, 1 + 2 * line.terms, &result, Gap_Section_Force, &line);
  Write_OLI_Text(file, "%s|%s", m ? ", " : "", x[0].text);
  for (int t = 0; t < line.terms; ++t) Print_Gap_Term(file, f, line.sign[t], &x[1 + 2 * t]);
  Write_OLI_Text(file, "|");
}

void Print_Gap_Force(OLIFile* file, const GapForce* f) {
  if (!file) return;
  const char* dot = OLI_Mult_Dot;
  char twice[16] = "";  // "2·" of braces standing twice around the chord
  if (f->planes == 2) std::snprintf(twice, sizeof twice, "2%s", dot);
  char term[3][64];  // m·N_n,Ed·cos(θn)
  for (int k = 0; k < 3; ++k)
    std::snprintf(term[k], sizeof term[k], "%sN╬\\%d,Ed╬r%scos(" OLI_THETA "╬\\%d╬r)"_cp, twice, k + 1, dot,
                  k + 1);
  const bool kt = f->count == 4;
  Write_OLI_Text(file, "%sNormalkraft N╬\\0,gap,Ed╬r = max(|N╬\\0l,Ed╬r+%s|, "_cp, OLI_Indent_Prefix, term[0]);
  if (kt)
    Write_OLI_Text(file, "|N╬\\0l,Ed╬r+%s+%s|, |N╬\\0r,Ed╬r+%s-%s|, "_cp, term[0], term[2], term[1], term[2]);
  Write_OLI_Text(file, "|N╬\\0r,Ed╬r+%s|) = max("_cp, term[1]);
  // The same in numbers, section by section: a KT joint's two middle ones
  // reach past brace 3.
  char section[4][FORMULA_TEXT_SIZE];
  for (int m = 0; m < f->count; ++m) std::snprintf(section[m], sizeof section[m], "%.2lf", f->section[m] * 0.001);
  for (int m = 0; m < f->count; ++m) Print_Gap_Section(file, f, m);
  Write_OLI_Text(file, ") = max(");
  for (int k = 0; k < f->count; ++k) Write_OLI_Text(file, "%s|%s|", k ? ", " : "", section[k]);
  Write_OLI_Text(file, ") = %.2lf kN\n", std::fabs(f->N) * 0.001);
}

const char* Format_Chord_Shear_Area(char text[48], double Av, double per_area) {
  assert(text);
  static_assert(FORMULA_TEXT_SIZE == 48, "the text of a formula number");
  const LinearFormula kN = {0.0, per_area * 0.001};  // kN per mm²
  const FormulaUse use = {Linear_Formula_Value, &kN, 2};
  FormulaNumber area = {Av, 1, {}};
  Format_Used_Number(&area, &use, 1);
  std::memcpy(text, area.text, sizeof area.text);
  return text;
}

// N0,Rd in kN of printed {A_v, V_Ed, V_pl,Rd} (mm², kN) and, where the
// line prints it, A0 (mm²); else the input's A0, with its f_y0 and γM5.
struct GapResistanceInput {
  double A0, fy0, gM5;
  bool printed_A0;
};

double Calc_Chord_Gap_Resistance(double A0, double Av, double fy0, double gM5, double VEd, double Vpl) {
  const double ratio = Vpl > 0.0 ? std::fmin(VEd / Vpl, 1.0) : 0.0;
  return ((A0 - Av) * fy0 + Av * fy0 * std::sqrt(1.0 - ratio * ratio)) / gM5;
}

static double Chord_Gap_Resistance_kN(const double* x, const void* data) {
  const GapResistanceInput* in = static_cast<const GapResistanceInput*>(data);
  const double A0 = in->printed_A0 ? x[3] : in->A0;
  return Calc_Chord_Gap_Resistance(A0, x[0], in->fy0, in->gM5, x[1], x[2]) * 0.001;
}

double Calc_Side_Plated_Chord_Area(const ChordSidePlates* plates) {
  assert(plates);
  return plates->A + 2.0 * plates->h0 * plates->tp;
}

// A0 of printed {A, h0, t_p}.
static double Side_Plated_Chord_Area(const double* x, const void*) {
  const ChordSidePlates plates = {x[0], x[1], x[2]};
  return Calc_Side_Plated_Chord_Area(&plates);
}

// "A0 = A0+2·h0·tp = 4838.6+2·200.0·10.0 = 8838.6 mm²,  ": the section
// with the digits A0 (given) is printed with, its terms with those that
// bring it back.
static void Print_Side_Plated_Chord_Area(OLIFile* file, const ChordSidePlates* plates, const FormulaNumber* A0) {
  const char* dot = OLI_Mult_Dot;
  FormulaNumber x[3] = {{plates->A, 1, {}}, {plates->h0, 1, {}}, {plates->tp, 1, {}}};
  FormulaNumber result = {A0->value, A0->decimals, {}};
  Format_Formula_Numbers(x, 3, &result, Side_Plated_Chord_Area, nullptr);
  Write_OLI_Text(file,
                 "A╬\\0╬r = A╬\\0╬r+2%sh╬\\0╬r%st╬\\p╬r = %s+2%s%s%s%s = %s mm²,  "_cp, dot, dot,
                 x[0].text, dot, x[1].text, dot, x[2].text, A0->text);
}

void Print_Chord_Gap_Resistance(OLIFile* file, double N0Rd, double Av, double VEd, double Vpl, double A0,
                                double fy0, double gM5, const ChordSidePlates* plates) {
  if (!file) return;
  const char* dot = OLI_Mult_Dot;
  const GapResistanceInput input = {A0, fy0, gM5, plates != nullptr};
  FormulaNumber x[4] = {{Av, 1, {}}, {VEd * 0.001, 2, {}}, {Vpl * 0.001, 2, {}}, {A0, 1, {}}};
  FormulaNumber result = {N0Rd * 0.001, 2, {}};
  Format_Formula_Numbers(x, plates ? 4 : 3, &result, Chord_Gap_Resistance_kN, &input);
  Write_OLI_Text(file,
                 "%sTragfähigkeit: N╬\\0,Rd╬r = [(A╬\\0╬r-A╬\\v╬r)%sf╬\\y0╬r+A╬\\v╬r%sf╬\\y0╬r%s"
                 "(1-(V╬\\Ed╬r/V╬\\pl,Rd╬r)²)╬/1/2╬r] / " OLI_GAMMA "╬\\M5╬r = %s kN  mit  "_cp,
                 OLI_Indent_Prefix, dot, dot, dot, result.text);
  if (plates) Print_Side_Plated_Chord_Area(file, plates, &x[3]);
  Write_OLI_Text(file, "A╬\\v╬r = %s mm²,  V╬\\Ed╬r = %s kN,  V╬\\pl,Rd╬r = %s kN\n"_cp, x[0].text, x[1].text,
                 x[2].text);
}

double Check_Chord_Shear_Section(const JointRecord* joint, JointResultRecord* row,
                                 const JointPrint* p, const char* heading) {
  const JointGeometryRecord* g = &joint->geometry;
  const ProfileRecord* chord = &g->chord;
  OLIFile* file = p->file;
  double* v = row->value;
  if (file) Write_OLI_Text(file, "%s╬_Gurt:\n"_cp, OLI_Indent_Prefix);
  Print_Joint_Check_Heading(p, heading);
  const double Av = Calc_Chord_Shear_Area(g, p->detailed ? file : nullptr);
  const double fy0 = chord->material.fy, gM5 = joint->factors.gM5, A0 = chord->A;
  const char* label = Get_Utilisation_Label(p, SHEAR_CHECK);
  const double Vpl = Positive_Or_Zero(fy0 * Av / (std::sqrt(3.0) * gM5));
  if (Av < 0.0 || !(fy0 > 0.0) || !(gM5 > 0.0) || !std::isfinite(A0)) {
    v[RESULT_U_CHORD_SHEAR] = RESULT_NOT_DETERMINABLE;
    Print_Resistance_Not_Determinable(file, label);
    return Av < 0.0 ? RESULT_NOT_DETERMINABLE : Av;
  }
  const bool gap = Is_K_Gap_Joint(g);
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  assert(!gap || node->gapForce.count > 0);
  const GapShear& shear = node->gapShear;
  const double VEd = gap ? shear.V : Brace_Shear(joint, row);
  // The chord in the gap is checked with the axial force in the gap; the
  // section beside an X joint's brace carries the chord's own.
  const GapForce& force = node->gapForce;
  // How V_Ed is formed stands wherever N0,Rd, which it reduces, does.
  if (p->normal) {
    if (gap) {
      Print_Gap_Shear(file, &shear);
      Print_Gap_Force(file, &force);
    } else {
      Write_OLI_Text(file,
                     "%sSchubkraft V╬\\Ed╬r = (|N╬\\i╬r|%ssin(" OLI_THETA "╬\\i╬r))╬\\max╬r = %.1lf kN\n"_cp,
                     OLI_Indent_Prefix, OLI_Mult_Dot, VEd * 0.001);
    }
  }
  if (p->extended) {
    Write_OLI_Text(file,
                   "%splastische Schubtragfähigkeit V╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y0╬r/(3╬/1/2╬r%s" OLI_GAMMA
                   "╬\\M5╬r) = %.1lf kN\n"_cp,
                   OLI_Indent_Prefix, OLI_Mult_Dot, OLI_Mult_Dot, Vpl * 0.001);
  }
  if (!(VEd < Vpl + 0.001)) {
    v[RESULT_U_CHORD_SHEAR] = RESULT_NOT_DETERMINABLE;
    if (file)
      Write_OLI_Text(file, "%sV╬\\Ed╬r = %.1lf kN  >  V╬\\pl,Rd╬r = %.1lf kN  %s\n"_cp,
                     OLI_Indent_Prefix, VEd * 0.001, Vpl * 0.001, Get_Not_OK_Marker());
    return Av;
  }
  double N0Rd = Positive_Or_Zero(Calc_Chord_Gap_Resistance(A0, Av, fy0, gM5, VEd, Vpl));
  if (p->normal) Print_Chord_Gap_Resistance(file, N0Rd, Av, VEd, Vpl, A0, fy0, gM5);
  N0Rd = Reduce_Joint_Resistance(p, N0Rd, Get_Chord_Reduction(g, fy0), 'N', 0);
  v[RESULT_RD_CHORD_GAP] = N0Rd;
  const double N0 = gap ? force.N : Get_Chord_Design_Forces(node).N;
  if (!Is_Joint_Resistance(N0Rd) || !std::isfinite(N0)) {
    v[RESULT_U_CHORD_SHEAR] = RESULT_NOT_DETERMINABLE;
    Print_Resistance_Not_Determinable(file, label);
    return Av;
  }
  const double U = std::fabs(N0) / N0Rd;
  v[RESULT_U_CHORD_SHEAR] = U;
  if (file) {
    char formula[128];
    Write_OLI_Text(file, "%s%s%s", OLI_Indent_Prefix, label,
                   Format_Ratio_Utilisation(formula, sizeof formula,
                                            gap ? GAP_UTILISATION : "U╬\\0╬r = |N╬\\0,Ed╬r|/N╬\\0,Rd╬r"_cp,
                                            N0, N0Rd, 0.001));
    Print_Utilisation_Verdict(file, U);
  }
  return Av;
}

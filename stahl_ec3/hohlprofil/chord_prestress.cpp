// The chord's prestress N_p of the node's statics and its lines.
#include "stahl_ec3/hohlprofil/chord_prestress.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"

static bool Same_Prestress_Term(const PrestressTerm* a, const PrestressTerm* b) {
  return a->brace == b->brace && a->sign == b->sign && a->N == b->N && a->cosine == b->cosine;
}

// 2 when the second half of the terms repeats the first (the mirrored
// braces of a DY or DK joint, the second plane of a spatial joint), which
// the line then prints once, times 2; else 1.
static int Prestress_Repeats(const PrestressTerm* terms, int count) {
  if (count < 2 || count % 2) return 1;
  for (int i = 0; i < count / 2; ++i)
    if (!Same_Prestress_Term(&terms[i], &terms[count / 2 + i])) return 1;
  return 2;
}

// The terms of one end's part of a prestress line, kN: N0, then each
// printed term's force and cosine; the sense (+1 where D adds to N0, -1
// where it comes off, 0 where the end's force is N_p as it is).
struct PrestressLine {
  const PrestressTerm* terms;
  int count;
  double factor, sense;
};

// N_p of the printed numbers of one end: N0 and, where the end's force
// takes the components, each printed term's force and cosine, D formed as
// the check forms it of its terms.
static double End_Prestress(const double* printed, const PrestressLine* line) {
  if (line->sense == 0.0) return printed[0];
  PrestressTerm shown[JOINT_CHORD_BRACE_TERMS];
  for (int i = 0; i < line->count; ++i) {
    shown[i] = line->terms[i];
    shown[i].N = printed[1 + 2 * i];
    shown[i].cosine = printed[2 + 2 * i];
  }
  return printed[0] + line->sense * line->factor * Sum_Prestress_Terms(shown, line->count);
}

// The numbers a line of N_p prints, the ends it takes one after the other.
struct PrestressEnds {
  int count;  // 1, or 2 where both ends print (the smaller holds)
  PrestressLine end[2];
};

// How many numbers an end's part of the line prints.
static int End_Numbers(const PrestressLine* line) { return line->sense == 0.0 ? 1 : 1 + 2 * line->count; }

// N_p of the printed numbers of the ends (the smaller of two): the one
// formula of the line's result.
static double Chord_Prestress_Np(const double* printed, const void* data) {
  const PrestressEnds* ends = static_cast<const PrestressEnds*>(data);
  double Np = End_Prestress(printed, &ends->end[0]);
  if (ends->count == 2) Np = std::fmin(Np, End_Prestress(printed + End_Numbers(&ends->end[0]), &ends->end[1]));
  return Np;
}

// "N_1,Ed·cos(θ_1)-N_2,Ed·cos(θ_2)" of the shown terms.
static void Print_Prestress_Symbols(OLIFile* file, const PrestressTerm* terms, int shown) {
  for (int i = 0; i < shown; ++i) {
    const char* op = terms[i].sign < 0.0 ? "-" : i ? "+" : "";
    Write_OLI_Text(file, "%sN╬\\%d,Ed╬r%scos(" OLI_THETA "╬\\%d╬r)"_cp, op, terms[i].brace, OLI_Mult_Dot,
                   terms[i].brace);
  }
}

// The same in numbers, numbers[2i] the force and numbers[2i+1] the cosine
// of term i: "-150.00·0.7071-(-80.00)·0.8660".
static void Print_Prestress_Numbers(OLIFile* file, const PrestressTerm* terms, int shown,
                                    const FormulaNumber* numbers) {
  for (int i = 0; i < shown; ++i) {
    const char* op = terms[i].sign < 0.0 ? "-" : i ? "+" : "";
    // A negative force after a sign stands in brackets: -(-150.00).
    const bool bracket = *op && numbers[2 * i].text[0] == '-';
    Write_OLI_Text(file, bracket ? "%s(%s)%s%s" : "%s%s%s%s", op, numbers[2 * i].text, OLI_Mult_Dot,
                   numbers[2 * i + 1].text);
  }
}

// One end's part of the line in symbols, "N0l,Ed+(N1,Ed·cos(θ1)-...)",
// its force named by index ("0", "0l" or "0r").
static void Print_End_Prestress_Symbols(OLIFile* file, const PrestressLine* line, const char* index) {
  Write_OLI_Text(file, "N╬\\%s,Ed╬r"_cp, index);
  if (line->sense == 0.0) return;
  const char* twice = line->factor == 2.0 ? "2" : "";
  Write_OLI_Text(file, "%c%s%s(", line->sense > 0.0 ? '+' : '-', twice, *twice ? OLI_Mult_Dot : "");
  Print_Prestress_Symbols(file, line->terms, line->count);
  Write_OLI_Text(file, ")");
}

// The same in numbers, numbers[0] the end's force.
static void Print_End_Prestress_Numbers(OLIFile* file, const PrestressLine* line, const FormulaNumber* numbers) {
  Write_OLI_Text(file, "%s", numbers[0].text);
  if (line->sense == 0.0) return;
  const char* twice = line->factor == 2.0 ? "2" : "";
  Write_OLI_Text(file, "%c%s%s(", line->sense > 0.0 ? '+' : '-', twice, *twice ? OLI_Mult_Dot : "");
  Print_Prestress_Numbers(file, line->terms, line->count, &numbers[1]);
  Write_OLI_Text(file, ")");
}

void Print_Chord_Prestress(OLIFile* file, const ChordNodeRecord* node, double Np) {
  if (!file) return;
  assert(node && node->braceTerms >= 1 && node->braceTerms <= JOINT_CHORD_BRACE_TERMS);
  const int factor = Prestress_Repeats(node->terms, node->braceTerms);
  const int shown = node->braceTerms / factor;
  // Components within JOINT_NO_FORCE (a brace at 90°) count as none: the
  // line then takes the governing end, as where they cancel.
  const double D = std::fabs(node->D) < JOINT_NO_FORCE ? 0.0 : node->D;
  // Each end's line: the left end adds the components where they make the
  // right end the less compressed (D > 0), the right end takes them off
  // where they make the left end so.
  const PrestressLine left = {node->terms, shown, double(factor), D > 0.0 ? 1.0 : 0.0};
  const PrestressLine right = {node->terms, shown, double(factor), D < 0.0 ? -1.0 : 0.0};
  const double N0[2] = {node->section[CHORD_LEFT_END].N, node->section[CHORD_RIGHT_END].N};
  double Np_end[2];
  Get_Chord_Prestress_Ends(node, D, Np_end);
  // Both ends print where loads out of equilibrium give them apart as the
  // line prints them; else the end the components reach, with them, so
  // that the line shows every brace it leaves out; where they cancel, the
  // governing end with them.
  char a[FORMULA_TEXT_SIZE], b[FORMULA_TEXT_SIZE];
  std::snprintf(a, sizeof a, "%.2lf", Np_end[0] * 0.001);
  std::snprintf(b, sizeof b, "%.2lf", Np_end[1] * 0.001);
  const int governing = Get_Governing_End_Section(node);
  PrestressEnds ends{};
  int from[2];
  if (std::strcmp(a, b) != 0) {
    ends.count = 2, ends.end[0] = left, ends.end[1] = right;
    from[0] = CHORD_LEFT_END, from[1] = CHORD_RIGHT_END;
  } else {
    ends.count = 1;
    from[0] = D > 0.0 ? CHORD_LEFT_END : D < 0.0 ? CHORD_RIGHT_END : governing;
    ends.end[0] = from[0] == CHORD_RIGHT_END ? right : left;
    if (D == 0.0) ends.end[0].sense = -1.0;  // the terms that cancel
  }
  FormulaNumber numbers[2 * (1 + 2 * JOINT_CHORD_BRACE_TERMS)], result = {Np * 0.001, 1, {}};
  int count = 0;
  for (int k = 0; k < ends.count; ++k) {
    numbers[count++] = {N0[from[k]] * 0.001, 2, {}};
    if (ends.end[k].sense == 0.0) continue;
    for (int i = 0; i < shown; ++i) {
      numbers[count++] = {node->terms[i].N * 0.001, 2, {}};
      numbers[count++] = {node->terms[i].cosine, 4, {}};
    }
  }
  Format_Formula_Numbers(numbers, count, &result, Chord_Prestress_Np, &ends);
  // An end alone that is the governing one is the design forces' N0,Ed.
  const char* index[2];
  for (int k = 0; k < ends.count; ++k)
    index[k] = ends.count == 1 && from[k] == governing ? "0" : from[k] == CHORD_LEFT_END ? "0l" : "0r";
  Write_OLI_Text(file, "%sGurt-Vorspannkraft N╬\\p╬r = %s"_cp, OLI_Indent_Prefix, ends.count == 2 ? "min(" : "");
  for (int k = 0; k < ends.count; ++k) {
    if (k) Write_OLI_Text(file, "; ");
    Print_End_Prestress_Symbols(file, &ends.end[k], index[k]);
  }
  Write_OLI_Text(file, "%s = %s", ends.count == 2 ? ")" : "", ends.count == 2 ? "min(" : "");
  const FormulaNumber* x = numbers;
  for (int k = 0; k < ends.count; ++k) {
    if (k) Write_OLI_Text(file, "; ");
    Print_End_Prestress_Numbers(file, &ends.end[k], x);
    x += End_Numbers(&ends.end[k]);
  }
  Write_OLI_Text(file, "%s = %s kN  " CT_ARROW "  "_cp, ends.count == 2 ? ")" : "", result.text);
}

// H = -D of the printed numbers, D formed as the check forms it.
static double Brace_Resultant_H(const double* printed, const void* data) {
  const PrestressLine* line = static_cast<const PrestressLine*>(data);
  PrestressTerm shown[JOINT_CHORD_BRACE_TERMS];
  for (int i = 0; i < line->count; ++i) {
    shown[i] = line->terms[i];
    shown[i].N = printed[2 * i];
    shown[i].cosine = printed[2 * i + 1];
  }
  return -line->factor * Sum_Prestress_Terms(shown, line->count);
}

// The jump F·s of the printed numbers {N_i, u_i ..., s} (kN, m): kNm.
static double Parallel_Braces_Jump(const double* printed, const void* data) {
  const PrestressLine* line = static_cast<const PrestressLine*>(data);
  return Brace_Resultant_H(printed, data) * printed[2 * line->count];
}

FormulaNumber Print_Parallel_Braces_Jump(OLIFile* file, const PrestressTerm* terms, int count, double s,
                                         double jump) {
  assert(count >= 1 && count <= JOINT_CHORD_BRACE_TERMS);
  // The braces with a lever, and the brace the node's foot stands on.
  PrestressTerm levered[JOINT_CHORD_BRACE_TERMS];
  int n = 0, foot = 0;
  for (int i = 0; i < count; ++i) {
    if (terms[i].cosine != 0.0)
      levered[n++] = terms[i];
    else
      foot = terms[i].brace;
  }
  const int factor = Prestress_Repeats(levered, n);
  const int shown = n / factor;
  // One brace stands off the foot, in one plane or repeated in two.
  assert(shown == 1 && foot > 0);
  const PrestressLine line = {levered, shown, double(factor), -1.0};
  FormulaNumber numbers[3] = {{levered[0].N * 0.001, 2, {}}, {levered[0].cosine, 4, {}}, {s * 0.001, 4, {}}};
  FormulaNumber result = {jump * 1e-6, 2, {}};
  Format_Formula_Numbers(numbers, 3, &result, Parallel_Braces_Jump, &line);
  if (!file) return result;
  // F = -(±N·u): a brace leaning like brace 1 (+) takes its force off.
  const char* minus = levered[0].sign > 0.0 ? "-" : "";
  const char* twice = factor == 2 ? "2" : "";
  const char* dot = OLI_Mult_Dot;
  const char* times = factor == 2 ? dot : "";
  const int k = levered[0].brace;
  Write_OLI_Text(file, "M╬\\e╬r = %s%s%sN╬\\%d,Ed╬r%ssin(" OLI_THETA "╬\\%d╬r)%ss = %s%s%s"_cp, minus, twice, times, k, dot,
                 k, dot, minus, twice, times);
  // A negative force after a sign or a dot stands in brackets.
  const bool bracket = (*minus || *twice) && numbers[0].text[0] == '-';
  Write_OLI_Text(file, bracket ? "(%s)%s%s%s%s" : "%s%s%s%s%s", numbers[0].text, dot, numbers[1].text, dot,
                 numbers[2].text);
  Write_OLI_Text(file, " = %s kNm (Knoten auf der Achse von Strebe %d)", result.text, foot);
  return result;
}

FormulaNumber Print_Brace_Resultant(OLIFile* file, const PrestressTerm* terms, int count, double H) {
  assert(count >= 1 && count <= JOINT_CHORD_BRACE_TERMS);
  const int factor = Prestress_Repeats(terms, count);
  const int shown = count / factor;
  const PrestressLine line = {terms, shown, double(factor), -1.0};
  FormulaNumber numbers[2 * JOINT_CHORD_BRACE_TERMS], result = {H * 0.001, 2, {}};
  for (int i = 0; i < shown; ++i) {
    numbers[2 * i] = {terms[i].N * 0.001, 2, {}};
    numbers[2 * i + 1] = {terms[i].cosine, 4, {}};
  }
  Format_Formula_Numbers(numbers, 2 * shown, &result, Brace_Resultant_H, &line);
  if (!file) return result;
  const char* twice = factor == 2 ? "2" : "";
  const char* dot = factor == 2 ? OLI_Mult_Dot : "";
  Write_OLI_Text(file, "H = -%s%s(", twice, dot);
  Print_Prestress_Symbols(file, terms, shown);
  Write_OLI_Text(file, ") = -%s%s(", twice, dot);
  Print_Prestress_Numbers(file, terms, shown, numbers);
  Write_OLI_Text(file, ") = %s kN", result.text);
  return result;
}

ChordPrestress Get_Row_Chord_Prestress(const JointResultRecord* row) {
  const ChordNodeRecord* node = Get_Row_Chord_Node(row);
  ChordPrestress p = Get_Chord_Prestress(node);
  if (std::fabs(p.Np) < 10.0) p.Np = 0.0;  // a chord force below 10 N counts as none
  // The moment is named by its end where it is not the design forces' M0,Ed.
  const ChordSectionForces design = Get_Chord_Design_Forces(node);
  p.named = p.M == design.M && p.Mz == design.Mz ? 0 : p.momentEnd == CHORD_RIGHT_END ? 'r' : 'l';
  return p;
}

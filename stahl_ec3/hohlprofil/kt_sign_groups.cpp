// The sign groups of a KT joint: the rule, the chord face's lines the
// families print, and the computations of a load combination.
#include "stahl_ec3/hohlprofil/kt_sign_groups.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

enum { KT_LINE_SIZE = 400 };

/* ---- the rule ---- */

// The group of a sign: 0 for the braces that push, 1 for those that pull.
static int Group_Of(int sign) { return sign < 0 ? 0 : 1; }

KTSignGroups Split_KT_Joint_Forces(const double N[KT_BRACES], const double theta[KT_BRACES]) {
  KTSignGroups s{};
  s.larger = -1;
  bool sines = true;
  for (int k = 0; k < KT_BRACES; ++k) {
    s.N[k] = s.K[k] = N[k];
    s.sign[k] = Get_Force_Sign(N[k]);
    s.sine[k] = Sin_Degrees(theta[k]);
    if (!s.sign[k]) continue;
    if (!(s.sine[k] > 0.0)) sines = false;
    s.sum[Group_Of(s.sign[k])] += std::fabs(N[k]) * s.sine[k];
  }
  s.balanced = std::fmin(s.sum[0], s.sum[1]);
  if (!sines) return s;  // refused by the data check; nothing splits
  const int large = s.sum[0] >= s.sum[1] ? 0 : 1;
  const double whole = s.sum[large];
  if (!(whole > 0.0)) return s;  // no force
  // The larger group's braces share the balanced part in proportion to
  // their components: each keeps the fraction balanced/whole of its force.
  const double part = s.balanced / whole;
  double K[KT_BRACES], T[KT_BRACES];
  bool rest = false;
  for (int k = 0; k < KT_BRACES; ++k) {
    K[k] = N[k], T[k] = 0.0;
    if (!s.sign[k] || Group_Of(s.sign[k]) != large) continue;
    K[k] = N[k] * part;
    T[k] = N[k] - K[k];
    if (Has_Force(T[k])) rest = true;
  }
  if (!rest) return s;
  s.split = true;
  s.larger = large;
  std::copy(K, K + KT_BRACES, s.K);
  std::copy(T, T + KT_BRACES, s.T);
  return s;
}

KTSignGroups Get_Row_KT_Sign_Groups(const JointGeometryRecord* g, const JointResultRecord* row) {
  assert(g && row);
  double theta[KT_BRACES];
  for (int k = 0; k < KT_BRACES; ++k) theta[k] = g->braces[k].angle;
  return Split_KT_Joint_Forces(&row->value[RESULT_N_ED], theta);
}

/* ---- the chord face's lines ---- */

// Sorts the count (at most three) brace positions k by the numbers they
// are printed with: braces exchanged stand in each other's positions.
static void Sort_By_Printed_Number(const JointGeometryRecord* g, int* k, int count) {
  assert(count <= KT_BRACES);
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && Get_Printed_Brace_Number(g, k[j]) < Get_Printed_Brace_Number(g, k[j - 1]); --j)
      std::swap(k[j], k[j - 1]);
}

int Get_KT_Face_Groups(const JointGeometryRecord* g, const double N[KT_BRACES], KTFaceGroup groups[2]) {
  assert(g && N && groups);
  int count = 0;
  for (const int sign : {-1, 1}) {
    KTFaceGroup group{};
    for (int k = 0; k < KT_BRACES; ++k)
      if (Get_Force_Sign(N[k]) == sign) group.k[group.count++] = k;
    Sort_By_Printed_Number(g, group.k, group.count);
    if (group.count) groups[count++] = group;
  }
  return count;
}

KTLoad Get_KT_Group_Load(const KTBraceTerm* terms, const KTFaceGroup* group, const KTBraceTerm* r, double NRd) {
  assert(terms && group && r);
  double load = 0.0;
  for (int m = 0; m < group->count; ++m) load += std::fabs(terms[group->k[m]].N) * terms[group->k[m]].s;
  return KTLoad{load, NRd * r->s};
}

// The utilisation of printed {N_r,Rd, sinθr, N_a, sinθa, ...}, data the
// count of the group's braces.
static double KT_Group_Utilisation(const double* x, const void* data) {
  const int count = *static_cast<const int*>(data);
  double load = 0.0;
  for (int m = 0; m < count; ++m) load += x[2 + 2 * m] * x[3 + 2 * m];
  return load / (x[0] * x[1]);
}

const char* Format_KT_Group_Utilisation(char* text, size_t size, const KTBraceTerm* terms, const KTFaceGroup* group,
                                        const KTBraceTerm* r, double NRd) {
  assert(size > 0 && terms && group && r && group->count >= 1 && group->count <= KT_BRACES);
  text[0] = '\0';
  int used = 0;
  const char* dot = OLI_Mult_Dot;
  const int count = group->count;
  for (int m = 0; m < count; ++m) Append_Formatted(text, size, &used, "U╬\\%d╬r = "_cp, terms[group->k[m]].n);
  if (count > 1) Append_Formatted(text, size, &used, "(");
  for (int m = 0; m < count; ++m) {
    const int n = terms[group->k[m]].n;
    Append_Formatted(text, size, &used, "%s|N╬\\%d,Ed╬r|%ssin" OLI_THETA "╬\\%d╬r"_cp, m ? "+" : "", n, dot, n);
  }
  if (count > 1) Append_Formatted(text, size, &used, ")");
  Append_Formatted(text, size, &used, "/(N╬\\%d,Rd╬r%ssin" OLI_THETA "╬\\%d╬r) = "_cp, r->n, dot, r->n);
  // The numbers {N_r,Rd, sinθr, N_a, sinθa, ...}.
  FormulaNumber x[2 + 2 * KT_BRACES] = {{NRd * 0.001, 2, {}}, {r->s, 4, {}}};
  for (int m = 0; m < count; ++m) {
    const KTBraceTerm* t = &terms[group->k[m]];
    x[2 + 2 * m] = {std::fabs(t->N) * 0.001, 2, {}};
    x[3 + 2 * m] = {t->s, 4, {}};
  }
  const KTLoad load = Get_KT_Group_Load(terms, group, r, NRd);
  FormulaNumber U = {Get_Shown_Utilisation(load.load / load.R), 3, {}};
  Format_Formula_Numbers(x, 2 + 2 * count, &U, KT_Group_Utilisation, &count);
  if (count > 1) Append_Formatted(text, size, &used, "(");
  for (int m = 0; m < count; ++m)
    Append_Formatted(text, size, &used, "%s%s%s%s", m ? "+" : "", x[2 + 2 * m].text, dot, x[3 + 2 * m].text);
  if (count > 1) Append_Formatted(text, size, &used, ")");
  Append_Formatted(text, size, &used, "/(%s%s%s)", x[0].text, dot, x[1].text);
  return text;
}

const char* Format_KT_Face_Heading(char* text, size_t size, int r) {
  std::snprintf(text, size,
                "Nachweis Flanschversagen des Gurtstabs im KT-Knoten: " OLI_SUM "|N╬\\i,Ed╬r|%ssin" OLI_THETA
                "╬\\i╬r je Vorzeichen " OLI_LESS_EQUAL " N╬\\%d,Rd╬r%ssin" OLI_THETA "╬\\%d╬r"_cp,
                OLI_Mult_Dot, r, OLI_Mult_Dot, r);
  return text;
}

/* ---- the lines of the groups ---- */

// x[0]·x[1] + x[2]·x[3] + ... of printed numbers, data the count of
// products.
static double Sum_Of_Products(const double* x, const void* data) {
  const int count = *static_cast<const int*>(data);
  double sum = 0.0;
  for (int m = 0; m < count; ++m) sum += x[2 * m] * x[2 * m + 1];
  return sum;
}

static const char* const GROUP_NAMES[2] = {"Druck", "Zug"};
static const char* const GROUP_SUMS[2] = {"n╬\\D╬r"_cp, "n╬\\Z╬r"_cp};

// The positions of the braces of group g in the order of their printed
// numbers into k; returns their count.
static int Group_Braces(const JointGeometryRecord* geometry, const KTSignGroups* s, int g, int k[KT_BRACES]) {
  int count = 0;
  for (int e = 0; e < KT_BRACES; ++e)
    if (s->sign[e] && Group_Of(s->sign[e]) == g) k[count++] = e;
  Sort_By_Printed_Number(geometry, k, count);
  return count;
}

// The braces of group g in the order of their printed numbers: "1, 3";
// returns their count.
static int Name_Group_Braces(char* text, size_t size, const JointGeometryRecord* geometry, const KTSignGroups* s,
                             int g) {
  int k[KT_BRACES];
  const int count = Group_Braces(geometry, s, g, k);
  int used = 0;
  text[0] = '\0';
  for (int m = 0; m < count; ++m)
    Append_Formatted(text, size, &used, "%s%d", m ? ", " : "", Get_Printed_Brace_Number(geometry, k[m]));
  return count;
}

// "Druck (Streben 1, 3):  n_D = |N1,Ed|·sin(θ1)+|N3,Ed|·sin(θ3) = a·b+c·d =
// n kN", or "= 0" where no brace has that sign.
static void Print_Group_Sum(OLIFile* file, const JointGeometryRecord* geometry, const KTSignGroups* s, int g) {
  int k_of[KT_BRACES];
  const int count = Group_Braces(geometry, s, g, k_of);
  if (!count) {
    Write_OLI_Text(file, "%s%s:  %s = 0 (keine Strebe)\n", OLI_Indent_Prefix, GROUP_NAMES[g], GROUP_SUMS[g]);
    return;
  }
  char braces[32];
  Name_Group_Braces(braces, sizeof braces, geometry, s, g);
  char text[KT_LINE_SIZE];
  int used = 0;
  text[0] = '\0';
  Append_Formatted(text, sizeof text, &used, "%s%s (Strebe%s %s):  %s = ", OLI_Indent_Prefix, GROUP_NAMES[g],
                   count > 1 ? "n" : "", braces, GROUP_SUMS[g]);
  const char* dot = OLI_Mult_Dot;
  FormulaNumber x[2 * KT_BRACES];
  for (int m = 0; m < count; ++m) {
    const int k = k_of[m], n = Get_Printed_Brace_Number(geometry, k);
    Append_Formatted(text, sizeof text, &used, "%s|N╬\\%d,Ed╬r|%ssin(" OLI_THETA "╬\\%d╬r)"_cp, m ? "+" : "", n,
                     dot, n);
    x[2 * m] = {std::fabs(s->N[k]) * 0.001, 2, {}};
    x[2 * m + 1] = {s->sine[k], 4, {}};
  }
  FormulaNumber sum = {s->sum[g] * 0.001, 2, {}};
  Format_Formula_Numbers(x, 2 * count, &sum, Sum_Of_Products, &count);
  Append_Formatted(text, sizeof text, &used, " = ");
  for (int m = 0; m < count; ++m)
    Append_Formatted(text, sizeof text, &used, "%s%s%s%s", m ? "+" : "", x[2 * m].text, dot, x[2 * m + 1].text);
  Write_OLI_Text(file, "%s = %s kN\n", text, sum.text);
}

// The shares of brace k of the larger group: "Strebe n: N_n,Ed,KT =
// N_n,Ed·n_Z/n_D = ... kN" and how its force splits.
static void Print_Brace_Shares(OLIFile* file, const JointGeometryRecord* geometry, const KTSignGroups* s, int k) {
  const int n = Get_Printed_Brace_Number(geometry, k), large = s->larger, small = 1 - large;
  const char* dot = OLI_Mult_Dot;
  const double sign = s->N[k] < 0.0 ? -1.0 : 1.0;
  FormulaNumber x[3] = {{std::fabs(s->N[k]) * 0.001, 2, {}}, {s->sum[small] * 0.001, 2, {}},
                        {s->sum[large] * 0.001, 2, {}}};
  FormulaNumber K = {s->K[k] * 0.001, 2, {}};
  Format_Formula_Numbers(x, 3, &K, Product_Over_Third, &sign);
  const char* minus = sign < 0.0 ? "-" : "";
  Write_OLI_Text(file, "%sStrebe %d: N╬\\%d,Ed,KT╬r = N╬\\%d,Ed╬r%s%s/%s = %s%s%s%s/%s = %s kN\n"_cp,
                 OLI_Indent_Prefix, n, n, n, dot, GROUP_SUMS[small], GROUP_SUMS[large], minus, x[0].text, dot,
                 x[1].text, x[2].text, K.text);
  // N_n,Ed = N_n,KT ± |N_n,T|, the KT share with its digits above at least.
  Print_Force_Split(file, n, s->N[k], s->K[k], K.decimals, s->T[k], "KT", "T");
}

// The groups' sums, whether they balance and what is computed; where they
// do not, each brace's shares.
static void Print_KT_Sign_Groups(OLIFile* file, const JointGeometryRecord* geometry, const KTSignGroups* s) {
  Print_Purple_Line(file, "KT-Knoten: Komponenten senkrecht zum Gurt je Vorzeichen"_cp);
  for (int g = 0; g < 2; ++g) Print_Group_Sum(file, geometry, s, g);
  if (!s->split) {
    Print_Purple_Line(file, "  " OLI_ARROW "  Berechnung als KT-Knoten"_cp);
    return;
  }
  char braces[32], line[KT_LINE_SIZE];
  const bool several = Name_Group_Braces(braces, sizeof braces, geometry, s, s->larger) > 1;
  Print_Purple_Line(file, "  " OLI_ARROW "  nicht ausgeglichen: KT-Knoten mit den ganzen Kräften, dann"_cp);
  if (s->balanced > 0.0)
    std::snprintf(line, sizeof line,
                  "  " OLI_ARROW "  ausgeglichener Anteil als KT-Knoten, der Rest der Strebe%s %s als T-Knoten, die "
                  "Ausnutzungen der Streben addiert"_cp,
                  several ? "n" : "", braces);
  else
    std::snprintf(line, sizeof line, "  " OLI_ARROW "  Strebe%s %s als T-Knoten"_cp, several ? "n" : "", braces);
  Print_Purple_Line(file, line);
  if (!(s->balanced > 0.0)) return;
  for (int k = 0; k < KT_BRACES; ++k)
    if (s->sign[k] && Group_Of(s->sign[k]) == s->larger) Print_Brace_Shares(file, geometry, s, k);
}

/* ---- the computations ---- */

// "Strebe n:  U_n = max(U_n (ganze Kräfte), U_n,KT + U_n,T) = max(a, b) =
// c ..." of each brace with a value, after the purple line that says so.
static void Print_Larger_Values(OLIFile* file, const JointGeometryRecord* geometry, const JointResultRecord* whole,
                                const JointResultRecord* sum) {
  Print_Purple_Line(file,
                    "  " OLI_ARROW "  je Strebe der größere Wert: KT-Knoten mit den ganzen Kräften oder die Summe"_cp);
  for (int k = 0; k < KT_BRACES; ++k) {
    const double a = whole->value[RESULT_U_BRACE_TOTAL + k], b = sum->value[RESULT_U_BRACE_TOTAL + k];
    if (Is_Result_Not_Determinable(a) || Is_Result_Not_Determinable(b) || !(a > 0.0 || b > 0.0)) continue;
    const int n = Get_Printed_Brace_Number(geometry, k);
    char symbols[96];
    std::snprintf(symbols, sizeof symbols, "max(U╬\\%d╬r (ganze Kräfte), U╬\\%d,KT╬r + U╬\\%d,T╬r)"_cp, n, n, n);
    const double parts[2] = {a, b};
    Print_Brace_Utilisation_Parts(file, n, symbols, JOIN_LARGER, parts, std::fmax(a, b));
  }
}

int Check_KT_Joint_By_Sign_Groups(JointProofRun* run, int i, OLIFile* file) {
  assert(run);
  JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  JointResultRecord* rW = &W->results[i];
  const bool standard_lines = file && W->print.resultMode >= 1;
  const KTSignGroups s = Get_Row_KT_Sign_Groups(&W->geometry, rW);
  JointResultRecord whole{}, t_row{}, k_row{}, sum{};

  // The standard's check: the KT joint with the whole forces, the design
  // forces printed before the lines that group them.
  Start_Case_Copy(run, i);
  Set_Case_Design_Forces(run, i, file);
  if (standard_lines) Print_KT_Sign_Groups(file, &W->geometry, &s);
  Make_K_Joint_Keeping_Brace_3(P);
  if (standard_lines && s.split) {
    const int all[KT_BRACES] = {0, 1, 2};
    Print_Share_Computation(file, W, "KT-Knoten mit den ganzen Kräften"_cp, all, s.N, KT_BRACES);
  }
  Run_Case_Copy_Into(run, i, file, -1, &whole);
  if (!s.split) {
    Merge_Joint_Results_Max(KT_BRACES, &whole, rW);
    return Is_Result_Not_Determinable(rW->value[RESULT_U_TOTAL]) ? 1 : 0;
  }

  // The rests of the larger group's braces, each as a T joint alone.
  for (int k = 0; k < KT_BRACES; ++k) {
    if (!Has_Force(s.T[k])) continue;
    Start_Case_Copy(run, i);
    Set_Case_Design_Forces(run, i, nullptr);
    Make_Single_Share_Joint(run, k, JOINT_TY, s.T[k]);
    if (standard_lines) Print_Share_Computation(file, W, "T-Knoten mit dem nicht ausgeglichenen Anteil", &k, &s.T[k], 1);
    Run_Case_Copy_Into(run, i, file, k, &t_row);
  }

  // The balanced shares by the KT joint's formulas, where the groups
  // balance anything.
  if (s.balanced > 0.0) {
    Start_Case_Copy(run, i);
    Set_Case_Design_Forces(run, i, nullptr);
    Make_K_Joint_Keeping_Brace_3(P);
    double* v = P->results[0].value;
    for (int k = 0; k < KT_BRACES; ++k) v[RESULT_N_ED + k] = s.K[k];
    if (standard_lines) {
      const int all[KT_BRACES] = {0, 1, 2};
      Print_Share_Computation(file, W, "KT-Knoten mit den ausgeglichenen Anteilen", all, s.K, KT_BRACES);
    }
    Run_Case_Copy_Into(run, i, file, -1, &k_row);
  }
  Add_K_Joint_Share_Utilisations(KT_BRACES, &k_row, &t_row, &sum, file, standard_lines, "T", "KT");
  if (standard_lines) Print_Larger_Values(file, &W->geometry, &whole, &sum);
  Merge_Joint_Results_Max(KT_BRACES, &whole, rW);
  Merge_Joint_Results_Max(KT_BRACES, &sum, rW);
  return Is_Result_Not_Determinable(rW->value[RESULT_U_TOTAL]) ? 1 : 0;
}

// The shares of a K joint's brace forces: the part the other brace
// balances verified as a K joint, the rest as a T joint, the brace's two
// utilisations added.
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/channel_k_allowance.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_case_copy.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/overlap_whole_forces.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

// A line of the shares: its words and two components of up to 127 bytes
// with their two sums, so that no line is cut.
enum { SHARE_LINE_SIZE = 448 };

/* ---- the rule ---- */

KJointShares Split_K_Joint_Forces(double N1, double theta1, double N2, double theta2) {
  KJointShares s;
  s.split = false;
  s.unbalanced = -1;
  s.N[0] = s.K[0] = N1, s.N[1] = s.K[1] = N2;
  s.T[0] = s.T[1] = 0.0;
  s.sine[0] = s.sine[1] = 0.0;
  if (!Has_Force(N1) || !Has_Force(N2) || (N1 < 0.0) == (N2 < 0.0)) return s;
  s.sine[0] = Sin_Degrees(theta1), s.sine[1] = Sin_Degrees(theta2);
  if (!(s.sine[0] > 0.0 && s.sine[1] > 0.0)) return s;
  const double n0 = std::fabs(N1) * s.sine[0], n1 = std::fabs(N2) * s.sine[1];
  const int large = n0 >= n1 ? 0 : 1;
  // The rest |n_l - n_s|/sin θl of the brace that carries more: none
  // within JOINT_NO_FORCE (NaN fails the comparison).
  if (!(std::fabs(n0 - n1) > JOINT_NO_FORCE * s.sine[large])) return s;
  const double K = std::copysign((large ? n0 : n1) / s.sine[large], s.N[large]);
  s.split = true;
  s.unbalanced = large;
  s.K[large] = K, s.T[large] = s.N[large] - K;
  return s;
}

KJointShares Get_Row_K_Joint_Shares(const JointGeometryRecord* g, const JointResultRecord* row) {
  assert(g && row);
  return Split_K_Joint_Forces(row->value[RESULT_N_ED], g->braces[0].angle, row->value[RESULT_N_ED + 1],
                              g->braces[1].angle);
}

/* ---- the lines of the shares ---- */

// x[0] + sign·x[1] of printed numbers.
static double Signed_Sum(const double* x, const void* sign) {
  return x[0] + *static_cast<const double*>(sign) * x[1];
}

void Format_Share_Component(char* text, size_t size, const KJointShares* s, int k, double factor,
                            FormulaNumber* shown) {
  assert(text && s && shown && k >= 0 && k < 2);
  FormulaNumber x[2] = {{std::fabs(s->N[k]) * 0.001, 2, {}}, {s->sine[k], 4, {}}};
  const bool factored = factor != 1.0;
  Format_Formula_Numbers(x, 2, shown, Product_Of_Two, factored ? &factor : nullptr);
  const int n = k + 1;
  const char* dot = OLI_Mult_Dot;
  char times[32] = "";
  if (factored) std::snprintf(times, sizeof times, "%g%s", factor, dot);
  std::snprintf(text, size, "%s|N╬\\%d,Ed╬r|%ssin(" OLI_THETA "╬\\%d╬r) = %s%s%s%s"_cp, times, n, dot, n, times,
                x[0].text, dot, x[1].text);
}

// The components across the chord, the K share of the brace that carries
// more and how each brace's force splits.
static void Print_K_Joint_Shares(OLIFile* file, const KJointShares* s, const char* t_name) {
  const int large = s->unbalanced, small = 1 - large;
  const int nl = large + 1, ns = small + 1;
  char a[128], b[128], line[SHARE_LINE_SIZE];
  FormulaNumber n[2];
  for (int m = 0; m < 2; ++m) {
    const int k = m ? small : large;
    n[m] = {std::fabs(s->N[k]) * 0.001 * s->sine[k], 2, {}};
    Format_Share_Component(m ? b : a, sizeof a, s, k, 1.0, &n[m]);
  }
  std::snprintf(line, sizeof line,
                "K-Knoten: Komponenten senkrecht zum Gurt nicht ausgeglichen: %s = %s kN > %s = %s kN", a, n[0].text,
                b, n[1].text);
  Print_Purple_Line(file, line);
  std::snprintf(line, sizeof line,
                "  " OLI_ARROW "  ausgeglichener Anteil als K-Knoten, der Rest als %s-Knoten, die Ausnutzungen "
                "der Streben addiert"_cp,
                t_name);
  Print_Purple_Line(file, line);

  // N_l,K = ±|N_s,Ed|·sin θs/sin θl.
  const double sign = s->N[large] < 0.0 ? -1.0 : 1.0;
  FormulaNumber x[3] = {{std::fabs(s->N[small]) * 0.001, 2, {}}, {s->sine[small], 4, {}}, {s->sine[large], 4, {}}};
  FormulaNumber K = {s->K[large] * 0.001, 2, {}};
  Format_Formula_Numbers(x, 3, &K, Product_Over_Third, &sign);
  const char* dot = OLI_Mult_Dot;
  Write_OLI_Text(file,
                 "%sN╬\\%d,Ed,K╬r = %s|N╬\\%d,Ed╬r|%ssin(" OLI_THETA "╬\\%d╬r)/sin(" OLI_THETA
                 "╬\\%d╬r) = %s%s%s%s/%s = %s kN\n"_cp,
                 OLI_Indent_Prefix, nl, sign < 0.0 ? "-" : "", ns, dot, ns, nl, sign < 0.0 ? "-" : "", x[0].text,
                 dot, x[1].text, x[2].text, K.text);

  // N_l,Ed = N_l,K ± |N_l,T|, with the K share's digits at least as above.
  Print_Force_Split(file, nl, s->N[large], s->K[large], K.decimals, s->T[large], "K", t_name);
  Write_OLI_Text(file, "%sStrebe %d: N╬\\%d,Ed╬r = %.2lf kN (ausgeglichen, K-Knoten)\n"_cp, OLI_Indent_Prefix, ns,
                 ns, s->N[small] * 0.001);
}

void Print_Force_Split(OLIFile* file, int n, double N, double K, int K_decimals, double T, const char* k_name,
                       const char* t_name) {
  const double t_sign = T < 0.0 ? -1.0 : 1.0;
  FormulaNumber parts[2] = {{K * 0.001, K_decimals, {}}, {std::fabs(T) * 0.001, 2, {}}};
  FormulaNumber whole = {N * 0.001, 2, {}};
  Format_Formula_Numbers(parts, 2, &whole, Signed_Sum, &t_sign);
  Write_OLI_Text(file,
                 "%sStrebe %d: N╬\\%d,Ed╬r = %s kN = %s kN (ausgeglichen, %s-Knoten) %c %s kN (nicht ausgeglichen, "
                 "%s-Knoten)\n"_cp,
                 OLI_Indent_Prefix, n, n, whole.text, parts[0].text, k_name, t_sign < 0.0 ? '-' : '+', parts[1].text,
                 t_name);
}

/* ---- the sums ---- */

// The failure modes that a K joint and a T or X joint both check, whose
// utilisations of the two shares add mode by mode.
static const int SUMMED_MODES[] = {RESULT_U_CHORD_FACE, RESULT_U_PUNCHING, RESULT_U_BRACE, RESULT_U_STIFFENERS};
// The chord's checks: of the chord's forces, which both computations take
// whole.
static const int SHARED_CHORD_FIELDS[] = {RESULT_U_JOINT, RESULT_U_CHORD_SHEAR, RESULT_U_CHORD};

// max(x[0] + x[1], x[2]) of printed numbers.
static double Larger_Of_Sum_And_Third(const double* x, const void*) { return std::fmax(x[0] + x[1], x[2]); }

void Print_Brace_Utilisation_Parts(OLIFile* file, int n, const char* symbols, BraceUtilisationJoin join,
                                   const double* parts, double U) {
  assert(file && symbols && parts);
  const int count = join == JOIN_LARGER_OF_SUM ? 3 : 2;
  FormulaNumber x[3];
  for (int m = 0; m < count; ++m) x[m] = {parts[m], 3, {}};
  FormulaNumber result = {U, 3, {}};
  Format_Formula_Numbers(x, count, &result,
                         join == JOIN_SUM ? Sum_Of_Two : join == JOIN_LARGER ? Larger_Of_Two : Larger_Of_Sum_And_Third,
                         nullptr);
  Write_OLI_Text(file, "%sStrebe %d:  U╬\\%d╬r = %s = "_cp, OLI_Indent_Prefix, n, n, symbols);
  if (join == JOIN_SUM)
    Write_OLI_Text(file, "%s + %s", x[0].text, x[1].text);
  else if (join == JOIN_LARGER)
    Write_OLI_Text(file, "max(%s, %s)", x[0].text, x[1].text);
  else
    Write_OLI_Text(file, "max(%s + %s, %s)", x[0].text, x[1].text, x[2].text);
  Print_Utilisation_Verdict(file, U);
}

// Both parts determinable and above 0: a sum worth a line.
static bool Are_Both_Parts(double UK, double UT) {
  return UK > 0.0 && UT > 0.0 && !Is_Result_Not_Determinable(UK) && !Is_Result_Not_Determinable(UT);
}

// The mark -1 when either value is one, else value.
static double Marked_Or(double a, double b, double value) {
  return Is_Result_Not_Determinable(a) || Is_Result_Not_Determinable(b) ? RESULT_NOT_DETERMINABLE : value;
}

void Add_K_Joint_Share_Utilisations(int brace_count, const JointResultRecord* k_row, const JointResultRecord* t_row,
                                    JointResultRecord* sum, OLIFile* file, bool standard_lines, const char* t_name,
                                    const char* k_name) {
  assert(k_row && t_row && sum);
  // A case copy's count, which the data file's reader bounds.
  assert(brace_count >= 0 && brace_count <= JOINT_BRACES);
  const double* K = k_row->value;
  const double* T = t_row->value;
  double* S = sum->value;
  const int braces = brace_count;
  bool any = false;
  for (int k = 0; k < braces; ++k) {
    for (int field : SUMMED_MODES) S[field + k] = Marked_Or(K[field + k], T[field + k], K[field + k] + T[field + k]);
    S[RESULT_U_SIDE_WALL + k] = Raised_Joint_Utilisation(K[RESULT_U_SIDE_WALL + k], T[RESULT_U_SIDE_WALL + k]);
    // Each computation's utilisation of the brace is its ratio to the
    // smallest resistance of the modes it checks: those add, whichever
    // modes govern, so that no share escapes a mode the other
    // computation's table leaves out (a T joint's brace failure where its
    // chord face governs, which an overlapping brace must still pass with
    // its whole force).
    const double UK = K[RESULT_U_BRACE_TOTAL + k], UT = T[RESULT_U_BRACE_TOTAL + k];
    S[RESULT_U_BRACE_TOTAL + k] = Marked_Or(UK, UT, UK + UT);
    if (!file || !Are_Both_Parts(UK, UT)) continue;
    if (!any && standard_lines) {
      char line[96];
      std::snprintf(line, sizeof line, "  " OLI_ARROW "  Ausnutzung der Streben: %s-Knoten und %s-Knoten addiert"_cp,
                    k_name, t_name);
      Print_Purple_Line(file, line);
    }
    any = true;
    const int n = k + 1;
    char symbols[64];
    std::snprintf(symbols, sizeof symbols, "U╬\\%d,%s╬r + U╬\\%d,%s╬r"_cp, n, k_name, n, t_name);
    const double parts[2] = {UK, UT};
    Print_Brace_Utilisation_Parts(file, n, symbols, JOIN_SUM, parts, S[RESULT_U_BRACE_TOTAL + k]);
  }
  for (int field : SHARED_CHORD_FIELDS) S[field] = Raised_Joint_Utilisation(K[field], T[field]);
  S[RESULT_U_TOTAL] = Marked_Or(K[RESULT_U_TOTAL], T[RESULT_U_TOTAL], 0.0);
  Fold_Joint_Utilisations(braces, sum);
}

/* ---- the computations ---- */

// The case copy as the joint the shares are taken of: the K joint, or
// the K joint of each face of a DK joint.
static void Start_Share_Case_Copy(JointProofRun* run, int i, bool dk) {
  Start_Case_Copy(run, i);
  if (dk) Make_DK_K_Joint(&run->caseCopy);
}

// Brace position k of the case copy alone as a joint of type `type` with
// force N, in position 1 under its own number.  A K joint's brace as a T
// joint has the other brace beside it in position 2: the plates of the
// chord lie under both (brace 3 of a KT joint stands between them alone).
void Make_Single_Share_Joint(JointProofRun* run, int k, int type, double N) {
  JointRecord* P = &run->caseCopy;
  double* v = P->results[0].value;
  v[RESULT_N_ED] = N;
  v[RESULT_N_ED + 1] = v[RESULT_N_ED + 2] = 0.0;
  v[RESULT_MIP1_ED] = v[RESULT_MOP1_ED] = 0.0;
  if (type == JOINT_TY && k < 2)
    Take_Case_Brace_Of_Pair(run, k);
  else if (k > 0)
    Take_Case_Brace(run, k);
  if (k > 0) P->geometry.substituteBrace = k + 1;
  P->geometry.jointType = type;
  P->geometry.braceCount = 1;
  Set_Single_Brace_Beta(P);
}

// The lines the text takes in the current paragraph style, as the print
// list's characters per line count them (at least 1).
static int Text_Lines(const char* text) {
  const int per_line = Chars_Per_Line_For_Style(Get_OLI_Para_Style());
  const int chars = MT_String_Length(text);
  return per_line > 0 && chars > per_line ? (chars + per_line - 1) / per_line : 1;
}

void Print_Share_Computation(OLIFile* file, const JointRecord* W, const char* what, const int* braces,
                             const double* N, int count) {
  if (Is_Detail_Printing(W, file)) Add_OLI_Space_Before(0.3);
  char line[SHARE_LINE_SIZE];
  int used = std::snprintf(line, sizeof line, "  " OLI_ARROW "  Berechnung als %s:"_cp, what);
  for (int m = 0; m < count && used > 0 && used < int(sizeof line); ++m)
    used += std::snprintf(line + used, sizeof line - used, "%s N╬\\%d,Ed╬r = %.2lf kN"_cp, m ? "," : "",
                          braces[m] + 1, N[m] * 0.001);
  // The heading that a page's width breaks stays whole, and with the first
  // line of its computation, at a page foot: the room of its lines and one
  // more is reserved in its paragraph, after the space that opens it.
  Write_OLI_Text(file, "%s", "");
  Reserve_OLI_Lines(file, Text_Lines(line) + 1);
  Print_Purple_Line(file, line);
}

int Check_K_Joint_By_Shares(JointProofRun* run, int i, OLIFile* file, const KJointShares* s, bool dk) {
  assert(run && s && s->split && s->unbalanced >= 0 && s->unbalanced < 2);
  JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  const bool standard_lines = file && W->print.resultMode >= 1;
  const char* t_name = dk ? "X" : "T";
  const int k = s->unbalanced;
  JointResultRecord t_row{}, k_row{}, sum{};

  // The share no brace balances, first: the design forces print whole
  // before the lines that split them.
  Start_Share_Case_Copy(run, i, dk);
  Set_Case_Design_Forces(run, i, file);
  const KJointAllowance allowance = Get_K_Joint_Allowance(&W->geometry, s);
  if (standard_lines && allowance != K_ALLOWANCE_NONE) Print_K_Joint_Allowance(file, s, allowance);
  if (standard_lines) Print_K_Joint_Shares(file, s, t_name);
  Make_Single_Share_Joint(run, k, dk ? JOINT_X : JOINT_TY, s->T[k]);
  if (standard_lines) {
    char what[64];
    std::snprintf(what, sizeof what, "%s-Knoten mit dem nicht ausgeglichenen Anteil", t_name);
    Print_Share_Computation(file, W, what, &k, &s->T[k], 1);
  }
  Run_Case_Copy_Into(run, i, file, k, &t_row);

  // The balanced shares by the K joint's formulas.
  Start_Share_Case_Copy(run, i, dk);
  Set_Case_Design_Forces(run, i, nullptr);
  Make_K_Joint_Keeping_Brace_3(P);
  double* v = P->results[0].value;
  v[RESULT_N_ED] = s->K[0], v[RESULT_N_ED + 1] = s->K[1];
  if (standard_lines) {
    const int both[2] = {0, 1};
    Print_Share_Computation(file, W, "K-Knoten mit den ausgeglichenen Anteilen", both, s->K, 2);
  }
  Run_Case_Copy_Into(run, i, file, -1, &k_row);

  const int braces = P->geometry.braceCount;
  // An overlap's braces fail at their own connection with their whole
  // forces: that computation joins the sum (overlap_whole_forces.h).
  const bool overlap = Has_Overlap_Brace_Checks(W);
  JointResultRecord whole{};
  if (overlap) Check_Overlap_Whole_Forces(run, i, file, &whole);
  Add_K_Joint_Share_Utilisations(braces, &k_row, &t_row, &sum, overlap ? nullptr : file, standard_lines, t_name);
  if (overlap) {
    assert(braces >= OVERLAP_BRACES && "an overlap's K joint holds its pair");
    Judge_Overlap_Braces(&k_row.value[RESULT_U_BRACE_TOTAL], &t_row.value[RESULT_U_BRACE_TOTAL], &whole, &sum, file,
                         standard_lines, t_name);
  }
  JointResultRecord* rW = &W->results[i];
  Merge_Joint_Results_Max(braces, &sum, rW);
  return Is_Result_Not_Determinable(rW->value[RESULT_U_TOTAL]) ? 1 : 0;
}

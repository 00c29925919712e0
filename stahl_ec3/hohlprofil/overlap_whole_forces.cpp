// An overlap's braces checked at their own connection with their whole
// forces, beside the shares or the T joints that verify them otherwise.
#include "stahl_ec3/hohlprofil/overlap_whole_forces.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "jovlib/formula_numbers.h"
#include "jovlib/olifont.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_check_lines.h"
#include "stahl_ec3/hohlprofil/joint_dispatch.h"
#include "stahl_ec3/hohlprofil/joint_load_case_intern.h"
#include "stahl_ec3/hohlprofil/k_joint_shares.h"

bool Has_Overlap_Brace_Checks(const JointRecord* joint) {
  assert(joint);
  const JointGeometryRecord* g = &joint->geometry;
  if (g->jointType != JOINT_KN || Get_Braces_In_Use(g) < 2 || !Is_Overlap_Gap(g->gap)) return false;
  if (g->braceKind != MEMBER_CHS && g->braceKind != MEMBER_RHS) return false;
  switch (g->chordKind) {
    case MEMBER_RHS: case MEMBER_IH:
      return true;
    case MEMBER_CHS:
      return joint->useCidect != 0;
    default:
      return false;
  }
}

int Check_Overlap_Whole_Forces(JointProofRun* run, int i, OLIFile* file, JointResultRecord* whole) {
  assert(run && whole);
  const JointRecord* W = &run->work;
  JointRecord* P = &run->caseCopy;
  Start_Case_Copy(run, i);
  Set_Case_Design_Forces(run, i, nullptr);
  P->geometry.overlapWhole = 1;
  if (file && W->print.resultMode >= 1) {
    const int both[2] = {0, 1};
    Print_Share_Computation(file, W, "K-Knoten mit den ganzen Normalkräften, Versagen der Streben der Überlappung"_cp,
                            both, &P->results[0].value[RESULT_N_ED], 2);
  }
  return Run_Case_Copy_Into(run, i, file, -1, whole);
}

/* ---- the judgement ---- */

// "Strebe n:  U_n = max(U_n,K + U_n,T, U_n,ov) = max(a + b, c) = d  <  1
// ok", without a K part "U_n = max(U_n,T, U_n,ov) = max(b, c) = d ...".
static void Print_Judged_Brace(OLIFile* file, int k, const double* UK, double UT, double Uov, double U,
                               const char* t_name) {
  const int n = k + 1;
  char symbols[96];
  if (UK) {
    std::snprintf(symbols, sizeof symbols, "max(U╬\\%d,K╬r + U╬\\%d,%s╬r, U╬\\%d,ov╬r)"_cp, n, n, t_name, n);
    const double parts[3] = {*UK, UT, Uov};
    Print_Brace_Utilisation_Parts(file, n, symbols, JOIN_LARGER_OF_SUM, parts, U);
  } else {
    std::snprintf(symbols, sizeof symbols, "max(U╬\\%d,%s╬r, U╬\\%d,ov╬r)"_cp, n, t_name, n);
    const double parts[2] = {UT, Uov};
    Print_Brace_Utilisation_Parts(file, n, symbols, JOIN_LARGER, parts, U);
  }
}

// A utilisation computed to a value: 0 or more, and not the mark of one
// that cannot be determined.
static bool Is_Computed_Utilisation(double U) { return U >= 0.0 && !Is_Result_Not_Determinable(U); }

void Judge_Overlap_Braces(const double* U_K, const double* U_T, const JointResultRecord* whole, JointResultRecord* row,
                          OLIFile* file, bool standard_lines, const char* t_name) {
  assert(U_T && whole && row && t_name);
  Merge_Joint_Results_Max(OVERLAP_BRACES, whole, row);
  if (!file) return;
  bool any = false;
  for (int k = 0; k < OVERLAP_BRACES; ++k) {
    // A brace whose force the K joint took whole has no other part: its
    // utilisation with the whole force is that computation's.
    const double UT = U_T[k], Uov = whole->value[RESULT_U_BRACE_TOTAL + k], U = row->value[RESULT_U_BRACE_TOTAL + k];
    if (!(UT > 0.0) || !Is_Computed_Utilisation(UT) || !Is_Computed_Utilisation(Uov) ||
        !Is_Computed_Utilisation(U) || (U_K && !Is_Computed_Utilisation(U_K[k])))
      continue;
    if (!any && standard_lines) {
      char line[160];
      std::snprintf(line, sizeof line,
                    "  " OLI_ARROW "  Ausnutzung der Streben: %s, mindestens die der Überlappung mit der ganzen "
                    "Normalkraft"_cp,
                    U_K ? "K-Knoten und T-Knoten addiert" : "T-Knoten");
      Print_Purple_Line(file, line);
    }
    any = true;
    Print_Judged_Brace(file, k, U_K ? &U_K[k] : nullptr, UT, Uov, U, t_name);
  }
}

int Check_Overlap_Of_T_Joints(JointProofRun* run, int i, OLIFile* file) {
  assert(run);
  JointRecord* W = &run->work;
  JointResultRecord* rW = &W->results[i];
  if (!Has_Overlap_Brace_Checks(W)) return 0;
  if (!Are_K_Braces_Verified_As_T_Joints(rW->value[RESULT_N_ED], rW->value[RESULT_N_ED + 1])) return 0;
  const double U_T[2] = {rW->value[RESULT_U_BRACE_TOTAL], rW->value[RESULT_U_BRACE_TOTAL + 1]};
  JointResultRecord whole{};
  Check_Overlap_Whole_Forces(run, i, file, &whole);
  Judge_Overlap_Braces(nullptr, U_T, &whole, rW, file, file && W->print.resultMode >= 1, "T");
  return Is_Result_Not_Determinable(rW->value[RESULT_U_TOTAL]) ? 1 : 0;
}

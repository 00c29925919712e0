// The results of the joint proof: the governing combination, the joint
// rotation check of each combination, the final result (incomplete when a
// combination could not be verified) and the copy of the results back
// into the caller's record.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "jovlib/oliheading.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/limit_compare.h"
#include "stahl_ec3/hohlprofil/proof_echo.h"
#include "stahl_ec3/hohlprofil/result_table.h"

enum {
  ROTATION_CASES_LISTED = 10,
  MISSING_CASES_LISTED = 5,  // combinations not determinable named in the final result
  CASE_LIST_SIZE = 160,
};

// Field groups that hold one value per brace position.
static const int Brace_Groups[] = {
    RESULT_N_ED,      RESULT_RD_CHORD_FACE, RESULT_RD_PUNCHING,   RESULT_RD_BRACE,
    RESULT_RD_SIDE_WALL, RESULT_U_CHORD_FACE, RESULT_U_PUNCHING,  RESULT_U_BRACE,
    RESULT_U_SIDE_WALL,  RESULT_U_STIFFENERS, RESULT_U_BRACE_TOTAL, RESULT_U_WELD,
    RESULT_U_SECTION,
};

static bool Is_Brace_Field(int field) {
  for (int group : Brace_Groups)
    if (field >= group && field < group + JOINT_BRACES) return true;
  return false;
}

void Start_Governing_Load_Case(JointRecord* w) {
  w->governingCase = 1;
  w->maxUtilisation = 0.0;
}

// A combination not determinable governs from the first one on: noted
// rows come in ascending order, so a later row never takes its place.
void Note_Governing_Load_Case(JointRecord* w, int i) {
  if (i < 0 || i >= w->resultCount) return;
  const double max = w->maxUtilisation;
  if (max < -0.001) return;  // a combination not determinable governs already
  const double u = w->results[i].value[RESULT_U_TOTAL];
  if (u < -0.001 || std::isnan(u)) {
    w->governingCase = i + 1;
    w->maxUtilisation = std::isnan(u) ? RESULT_NOT_DETERMINABLE : u;
  } else if (u > max) {
    w->governingCase = i + 1;
    w->maxUtilisation = u;
  }
}

void Find_Governing_Load_Case(JointRecord* w) {
  Start_Governing_Load_Case(w);
  for (int i = 0; i < w->resultCount; ++i) Note_Governing_Load_Case(w, i);
}

// A total utilisation that could not be determined: the combination is
// not verified.
static bool Is_Not_Verified(const JointResultRecord* row) {
  return Judge_Utilisation(row->value[RESULT_U_TOTAL]).side == UTILISATION_NOT_DETERMINABLE;
}

int Find_Largest_Computed_Load_Case(const JointRecord* w) {
  int largest = -1;
  double max = 0.0;
  for (int i = 0; i < w->resultCount && w->results; ++i) {
    const double u = w->results[i].value[RESULT_U_TOTAL];
    if (!Is_Not_Verified(&w->results[i]) && u > max) largest = i, max = u;
  }
  return largest;
}

/* ---- joint rotation ---- */

static double Rotation_Reference(const JointResultRecord& row, int j) {
  double u = std::fmax(row.value[RESULT_U_BRACE_TOTAL + j], row.value[RESULT_U_SECTION + j]);
  if (Is_Result_Not_Determinable(row.value[RESULT_U_BRACE_TOTAL + j]) ||
      Is_Result_Not_Determinable(row.value[RESULT_U_SECTION + j]))
    return RESULT_NOT_DETERMINABLE;
  return u > -0.001 && u < 0.0 ? 0.0 : u;
}

int Check_Joint_Rotation(JointRecord* w, int i, OLIFile* target, int headingLevel) {
  if (!w->checkWelds || w->geometry.jointType == JOINT_RE || i < 0 || i >= w->resultCount)
    return 0;
  JointResultRecord& row = w->results[i];
  const int braces = std::min(w->geometry.braceCount, int(JOINT_BRACES));
  double u[JOINT_BRACES];
  for (int j = 0; j < braces; ++j) {
    u[j] = Rotation_Reference(row, j);
    const double weld = row.value[RESULT_U_WELD + j];
    if (u[j] < -0.001 || weld < -0.001 || !std::isfinite(u[j]) || !std::isfinite(weld)) return 0;
  }
  const int mode = w->print.resultMode;
  if (target) {
    End_OLI_Text(target);
    OLI_reserveSpaceCM(target, 3.0f);
    Print_OLI_Heading(target, headingLevel, "%s",
                      "Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6))");
    if (mode > 0) Add_OLI_Space_Before(0.3);
  }
  bool failed = false;
  for (int j = 0; j < braces; ++j) {
    // The weld may not be used more than the joint, by no more than noise.
    const double weld = row.value[RESULT_U_WELD + j];
    const LimitSide side = Compare_To_Limit(weld, u[j]);
    const bool ok = side != LIMIT_ABOVE;
    failed |= !ok;
    if (!target) continue;
    LimitNumber w_text{weld, 3, ""}, u_text{u[j], 3, ""};
    Format_Limit_Numbers(&w_text, &u_text, 1);
    const char* sign = side == LIMIT_ON ? "=" : side == LIMIT_BELOW ? "<" : Get_Failed_LE_Sign();
    Write_OLI_Text(target, "%sStrebe %d: U╬\\w,%d╬r = %s  %s  "_cp, OLI_Indent_Prefix, j + 1, j + 1,
                   w_text.text, sign);
    if (w->checkSections) Write_OLI_Text(target, "max(");
    Write_OLI_Text(target, "U╬\\Lk%d,%d╬r"_cp, i + 1, j + 1);
    if (w->checkSections) Write_OLI_Text(target, ",U╬\\╠,%d╬r)"_cp, j + 1);
    Write_OLI_Text(target, " = %s  %s\n", u_text.text, ok ? Get_OK_Marker() : Get_Not_OK_Marker());
  }
  row.rotationOk = failed ? -1 : 1;
  if (failed && target && mode > 0)
    Print_Failed_Line(target,
                      "Die Tragfähigkeit der Schweißnaht darf die Anschlusstragfähigkeit nicht "
                      "unterschreiten"_cp);
  return failed ? 1 : 0;
}

/* ---- final result ---- */

static void Print_Verdict(OLIFile* file, const char* text) {
  Add_OLI_Space_Before(0.3);
  Write_OLI_Text(file, "%s╬B%s\n"_cp, OLI_Indent_Prefix, text);
}

static bool Has_Failed_Rotation(const JointResultRecord* row) { return row->rotationOk == -1; }

// "Lk 1, Lk 4" of the combinations picked, at most most of them and then
// ", ..."; answers how many were picked.
static int List_Load_Cases(const JointRecord* w, bool (*picked)(const JointResultRecord*), int most,
                           char text[CASE_LIST_SIZE]) {
  int count = 0;
  text[0] = '\0';
  for (int i = 0; i < w->resultCount && w->results; ++i) {
    if (!picked(&w->results[i])) continue;
    const size_t used = std::strlen(text);
    if (count == most) {
      std::snprintf(text + used, CASE_LIST_SIZE - used, ", ...");
      return count + 1;
    }
    std::snprintf(text + used, CASE_LIST_SIZE - used, "%sLk %d", count ? ", " : "", i + 1);
    ++count;
  }
  return count;
}

// "Tragfähigkeit nicht gewährleistet !!" and, below it, the combinations
// whose welds are weaker than their joint.
static void Print_Capacity_Failed(const JointRecord* w, OLIFile* file) {
  Print_Verdict(file, Get_Capacity_Failed_Text());
  char cases[CASE_LIST_SIZE];
  if (List_Load_Cases(w, Has_Failed_Rotation, ROTATION_CASES_LISTED, cases))
    Write_OLI_Text(file, "%s%sKontrolle der Gelenkrotation in %s%s\n", OLI_Indent_Prefix, Get_OLI_Red_On(),
                   cases, Get_OLI_Colour_Off());
}

// The red line of a proof that some combination could not verify, naming
// those combinations; nothing when every combination was verified.
static void Print_Proof_Incomplete(const JointRecord* w, OLIFile* file) {
  char cases[CASE_LIST_SIZE];
  if (!List_Load_Cases(w, Is_Not_Verified, MISSING_CASES_LISTED, cases)) return;
  char text[CASE_LIST_SIZE + 64];
  std::snprintf(text, sizeof text, "Nachweis unvollständig: %s nicht ermittelbar"_cp, cases);
  Print_Verdict(file, Mark_Text_Failed(text));
}

static bool Is_Incomplete(const JointRecord* w) {
  for (int i = 0; i < w->resultCount && w->results; ++i)
    if (Is_Not_Verified(&w->results[i])) return true;
  return false;
}

// "Maximale Ausnutzung [Lk k]:  Tragfähigkeit  max U = ..." of combination
// i with its verdict.
static void Print_Maximum(const JointRecord* w, int i, OLIFile* file) {
  const UtilisationVerdict v = Judge_Utilisation(w->results[i].value[RESULT_U_TOTAL]);
  const double tabs[2] = {23, 34};
  Set_OLI_Tabs(4, nullptr, tabs, 2);
  Write_OLI_Text(file, "%s%sMaximale Ausnutzung", OLI_Indent_Prefix, w->print.resultMode > 0 ? "╬H"_cp : "");
  if (w->loadCount > 1) Write_OLI_Text(file, " [Lk %d]", i + 1);
  Write_OLI_Text(file, ":╬r ╬tTragfähigkeit  ╬tmax U = %.3lf  %s  1  %s\n"_cp, v.shown, Get_Verdict_Check_Sign(&v),
                 Get_Verdict_Marker(&v));
  Clear_OLI_Tabs();
}

static bool Has_Loads(const JointRecord* w) { return w->loadedCaseCount > 0; }

bool Is_Any_Range_Violated(const JointRecord* w) {
  for (int i = 0; i < w->resultCount && w->results; ++i)
    if (w->results[i].validityViolated) return true;
  return false;
}

int Print_Joint_Final_Result(JointRecord* w, OLIFile* file, int headingLevel) {
  if (!file) return headingLevel;
  const int mode = w->print.resultMode;
  if (mode == PRINT_RESULTS_TABULAR) {
    headingLevel = Print_Proof_Heading(file, 1, 0, "Ergebnistabelle");
    OLI_setYPositionCM(file, 1, 0.3f);
    Print_Joint_Result_Table(w, file);
  }
  // The largest utilisation computed: a combination that could not be
  // verified makes the proof incomplete, and the final result says so
  // beside it.
  const int largest = Find_Largest_Computed_Load_Case(w);
  const double max = largest >= 0 ? w->results[largest].value[RESULT_U_TOTAL] : 0.0;
  const bool incomplete = Is_Incomplete(w);
  if (Has_Loads(w) && (max > 0.001 || incomplete)) {
    headingLevel = Print_Proof_Heading(file, 1, 0, "Endergebnis");
    Add_OLI_Space_Before(0.3);
    if (max > 0.001)
      Print_Maximum(w, largest, file);
    else
      Print_Calc_Error_Line(file, "der maximalen Ausnutzung");
    Print_Proof_Incomplete(w, file);
    // A combination outside a range of validity leaves the proof not
    // provided, whatever its numbers.
    const bool outside = Is_Any_Range_Violated(w);
    if (!w->failed) {
      const double tolerance = w->print.tolerance;
      const UtilisationVerdict verdict = Judge_Utilisation(max);
      const bool above = verdict.side == UTILISATION_ABOVE;
      const bool tolerated = !incomplete && Is_Verdict_Tolerated(&verdict, tolerance);
      if (incomplete || above) {
        if (!tolerated) {
          Print_Capacity_Failed(w, file);
        } else if (!outside) {
          // The tolerance as the user gave it, to its one decimal where it has one.
          const int decimals = std::fabs(tolerance - std::round(tolerance)) < 0.01 ? 0 : 1;
          Add_OLI_Space_Before(0.3);
          Write_OLI_Text(file, "%s╬B%s╬r  (%.*lf%% Toleranz)\n"_cp, OLI_Indent_Prefix,
                         Get_Proof_Passed_Text(), decimals, tolerance);
        }
      } else if (mode > 0 && !outside) {
        Print_Verdict(file, Get_Proof_Passed_Text());
      }
    }
    if (outside)
      Print_Verdict(file, Mark_Text_Failed("Gültigkeitsbereich der Tabelle nicht eingehalten"_cp));
    Print_EC3_1_8_Advice(file, w->advicePending);
  }
  if (w->failed) Print_Capacity_Failed(w, file);
  return headingLevel;
}

/* ---- copy back ---- */

void Copy_Joint_Results_Back(const JointRecord* w, JointRecord* r) {
  const bool same = w->resultCount == r->resultCount && w->resultCount > 0 && w->results &&
                    r->results && w->geometry.braceCount == r->geometry.braceCount;
  if (!same) {
    r->maxUtilisation = RESULT_NOT_DETERMINABLE;
    r->governingCase = -1;
    r->failed = 1;
    return;
  }
  // The fields of the braces in use and every other field, chosen once
  // for all rows.
  const int braces = r->geometry.braceCount;
  int fields[JOINT_RESULT_FIELDS];
  int count = 0;
  for (int field = RESULT_N0_ED; field < RESULT_ROTATION; ++field) {
    if (Is_Brace_Field(field)) {
      int k = 0;
      for (int group : Brace_Groups)
        if (field >= group && field < group + JOINT_BRACES) k = field - group;
      if (k >= braces) continue;
    }
    assert(count < JOINT_RESULT_FIELDS);
    fields[count++] = field;
  }
  for (int i = 0; i < r->resultCount && w->results != r->results; ++i) {
    const JointResultRecord& from = w->results[i];
    JointResultRecord& to = r->results[i];
    for (int k = 0; k < count; ++k) to.value[fields[k]] = from.value[fields[k]];
    to.validityViolated = from.validityViolated;
  }
  r->maxUtilisation = w->maxUtilisation;
  r->governingCase = w->governingCase;
  r->failed = w->failed;
}

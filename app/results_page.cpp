// The results page: one row per load combination with its total
// utilisation as a percentage and a bar, its failure modes while there are
// fewer than ten combinations, the maximum in the head and in the "Gesamt"
// row (green only where the proof is provided), the red verdict of a proof
// that is not provided (the final result's own, with the joint's
// resistances left unchecked and an annex not installed said apart) or the
// verdict of one provided without its welds or cross sections, and the one
// action button that opens the proof of the combination the verdict stands
// on.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/combination_proof.h"
#include "app/shell_pages.h"
#include "host/cp850.h"
#include "itools/strops.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/last_hohlprofil.h"
#include "stahl_ec3/hohlprofil/result_modes.h"
#include "widgets/actbutton.h"
#include "widgets/sketchpal.h"
#include "widgets/utilbar.h"
#include "widgets/viewarea.h"

enum {
  LABEL_X = 120,       // combination and "Gesamt" labels
  MODE_LABEL_X = 130,  // failure-mode labels
  PERCENT_X = 392,     // right end of the percentages
  BAR_X = 400,
  COLUMN_X = 347,      // the vertical line between labels and values
  RULE_X1 = 570,
  MANY_COMBINATIONS = 10,  // from here on the failure modes are left out
  VERDICT_STEP = 20,       // between two red verdict lines
};

static int button_clicked = 0;  // the action button's click, handed over at the next build
static int button_case = 0;     // 1-based combination that carries the button

// Not computed: below -0.1, as the result record reads it.
static bool Computed(double u) { return u > -0.1; }

static void Add_Percentage(int view, int y, double u, int font, int colour) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0lf%%", u * 100.0);
  Add_Text_Item_to_Area(view, PERCENT_X, y, text, font, colour, 1);
}

// One failure-mode row below the row at *y, when its value is not zero.
static void Add_Mode_Row(int view, int* y, const char* label, double u) {
  const SketchPalette& p = Sketch_Palette;
  if (!(std::fabs(u) > 0.01)) return;
  const int previous = *y;
  *y += 17;
  Add_Text_Item_to_Area(view, MODE_LABEL_X, *y, label, p.normal_font, p.black, 0);
  Add_Line_Item_to_Area(view, COLUMN_X, previous - 3, COLUMN_X, *y, p.black);
  if (Computed(u)) Add_Percentage(view, *y, u, p.normal_font, p.black);
  Draw_Utilization_Bar(view, BAR_X, *y, u);
}

static void Add_Mode_Rows(int view, int* y, const JointRecord& joint, const JointResultRecord& r) {
  for (const ResultModeName& m : Chord_Mode_Names) Add_Mode_Row(view, y, m.label, r.value[m.field]);
  for (int k = 0; k < Get_Result_Brace_Count(&joint.geometry); ++k)
    for (const ResultModeName& m : Brace_Mode_Names) {
      char label[64];
      Name_Brace_Mode(&joint.geometry, &m, k, label, sizeof label);
      Add_Mode_Row(view, y, label, r.value[m.field + k]);
    }
  Add_Mode_Row(view, y, Get_Joint_Mode_Name(&joint.geometry), r.value[RESULT_U_JOINT]);
}

// The combination's name as the user gave it in the load table, cut with
// "..." where it would cross the column line; "Lastkombination k" for a
// row without a name.
static void Combination_Label(const JointRecord& joint, int k, char* label, size_t size) {
  assert(size >= LOAD_CASE_NAME_SIZE + 4);
  char name[LOAD_CASE_NAME_SIZE] = "";
  if (joint.loads && k <= joint.loadCount) {
    Copy_String_Bounded(name, joint.loads[k - 1].name, sizeof name);
    Trim_String(name);
  }
  if (!name[0]) {
    std::snprintf(label, size, "Lastkombination %d", k);
    return;
  }
  const int room = COLUMN_X - LABEL_X - 6;
  const int font = Sketch_Palette.normal_font_bold;
  size_t n = std::strlen(name);
  std::memcpy(label, name, n + 1);
  while (n > 0 && Text_Follow_X(0, label, font, 0) > room) {  // a blank's width to spare
    --n;
    std::memcpy(label, name, n);
    std::memcpy(label + n, "...", 4);
  }
}

void Build_Results_Page(int view, int, int, int, int) {
  const SketchPalette& p = Sketch_Palette;
  const JointRecord& joint = Joint_Data;
  const double maximum = joint.maxUtilisation;
  // A maximum that is not a number counts as not computed.  It is judged
  // as the print list judges it: above 1 when it shows above 1.000.
  const bool maximum_known = maximum >= -0.001 && !joint.failed;
  const UtilisationVerdict verdict = Judge_Utilisation(maximum);
  const bool above = verdict.side == UTILISATION_ABOVE;
  const FinalVerdict proof = Judge_Final_Result(&joint);

  static const char kHead[] = "maximale Ausnutzung";
  Add_Text_Item_to_Area(view, 620, 50, kHead, p.normal_font_bold, p.black, 0);
  const int value_x = Text_Follow_X(620, kHead, p.normal_font_bold, 755);  // never run together
  if (!maximum_known) {
    Add_Text_Item_to_Area(view, value_x, 50, "XXXXXX", p.normal_font_bold, p.red, 0);
  } else if (proof.unchecked && !proof.computed && !proof.incomplete) {
    // No check that takes a load was made, as the final result says.
    Add_Text_Item_to_Area(view, value_x, 50, "nicht ermittelt", p.normal_font_bold, p.black, 0);
  } else {
    // Green as the "ok" of the final result's maximum: only in a proof
    // provided, never above a red verdict.
    char text[32];
    std::snprintf(text, sizeof text, "%.0lf%%", maximum * 100.0);
    const int colour = above ? p.red : proof.passed ? p.green : p.black;
    Add_Text_Item_to_Area(view, value_x, 50, text, p.normal_font_bold, colour, 0);
  }
  Add_Text_Item_to_Area(view, 370, 50, "Ausnutzung", p.normal_font_bold, p.black, 0);
  Add_Line_Item_to_Area(view, LABEL_X, 60, RULE_X1, 60, p.black);
  Add_Line_Item_to_Area(view, COLUMN_X, 35, COLUMN_X, 60, p.black);

  const int n = joint.results ? joint.resultCount : 0;
  int bottom = 80, row = 100, from = 75;
  // The button opens the combination the final result prints in detail.
  const int verdict_case = n > 0 ? Find_Verdict_Load_Case(&joint) + 1 : 0;
  button_case = 0;
  if (n > 0) {
    int y = 80;
    for (int k = 1; k <= n; ++k) {
      const JointResultRecord& r = joint.results[k - 1];
      char label[LOAD_CASE_NAME_SIZE + 4];
      Combination_Label(joint, k, label, sizeof label);
      Add_Text_Item_to_Area(view, LABEL_X, y, label, p.normal_font_bold, p.black, 0);
      Add_Line_Item_to_Area(view, COLUMN_X, y - 20, COLUMN_X, y, p.black);
      const double u = r.value[RESULT_U_TOTAL];
      if (Computed(u)) Add_Percentage(view, y, u, p.normal_font_bold, p.black);
      Draw_Utilization_Bar(view, BAR_X, y, u);
      if (k == verdict_case) {
        Add_Rectangle_Item_to_Area(view, 525, y - 16, 680, y + 7, p.light_yellow);
        Add_Action_Button(view, 555, y, &button_clicked,
                          Computed(u) ? "maßgeb. Lk anzeigen"_cp : "Fehler, Lk anzeigen", 0);
        button_case = k;
      }
      if (n < MANY_COMBINATIONS) Add_Mode_Rows(view, &y, joint, r);
      if (k < n) y += 20;
    }
    Add_Line_Item_to_Area(view, COLUMN_X, y - 5, COLUMN_X, y + 20, p.black);
    bottom = y + 20;
    row = y + 40;
    from = y + 15;
  }

  Add_Line_Item_to_Area(view, LABEL_X, bottom, RULE_X1, bottom, p.black);
  Add_Text_Item_to_Area(view, LABEL_X, row, "Gesamt", p.normal_font_bold, p.black, 0);
  if (maximum > -0.1) Add_Percentage(view, row, maximum, p.normal_font_bold, p.black);
  Draw_Utilization_Bar(view, BAR_X, row, maximum);
  Add_Line_Item_to_Area(view, COLUMN_X, from, COLUMN_X, row, p.black);

  // The final result's verdict: a proof whose only fault is a broken range
  // of validity fails for that range, as the print list says; one whose
  // joint's resistances were not checked (its ranges alone, or the joint
  // check off), and one computed with "Deutschland" in place of an annex
  // not installed, say so, below whatever failed; one provided without its
  // welds or cross sections names them.
  const char* failed = proof.capacityFailed ? "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp
                       : proof.outside      ? "Gültigkeitsbereich der Tabelle nicht eingehalten (s. Druckliste) !!"_cp
                                            : nullptr;
  int verdict_y = bottom + 70;
  if (failed) {
    Add_Text_Item_to_Area(view, LABEL_X, verdict_y, failed, p.normal_font_bold, p.red, 0);
    verdict_y += VERDICT_STEP;
  }
  if (proof.unchecked) {
    char text[160];
    std::snprintf(text, sizeof text, "%s (s. Druckliste) !!", Get_Joint_Unchecked_Text(&joint));
    Add_Text_Item_to_Area(view, LABEL_X, verdict_y, text, p.normal_font_bold, p.red, 0);
    verdict_y += VERDICT_STEP;
  }
  if (proof.annexReplaced) {
    char text[400];
    std::snprintf(text, sizeof text, "%s !!", Get_Annex_Replaced_Text());
    Add_Text_Item_to_Area(view, LABEL_X, verdict_y, text, p.normal_font_bold, p.red, 0);
    verdict_y += VERDICT_STEP;
  }
  const char* partial = Get_Partial_Proof_Passed_Text(&joint);
  if (proof.passed && proof.computed && partial)
    Add_Text_Item_to_Area(view, LABEL_X, verdict_y, partial, p.normal_font_bold, p.black, 0);

  if (button_clicked) {  // clicked since the previous build
    const int k = button_case;
    button_clicked = 0;
    button_case = 0;
    if (k > 0) Show_Load_Combination_Print_List(k);
  }
}

void Restart_Results_Page(void) {
  button_clicked = 0;
  button_case = 0;
}

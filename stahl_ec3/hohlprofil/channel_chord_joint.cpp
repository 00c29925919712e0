// Hollow-section braces on channel chords: the range of validity, the
// chord in the gap, chord shear per brace and brace failure with the
// effective width b_eff.
#include "stahl_ec3/hohlprofil/channel_chord_joint.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/chord_factors.h"
#include "stahl_ec3/hohlprofil/chord_shear_area.h"
#include "stahl_ec3/hohlprofil/effective_widths.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/open_chord_frame.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

static const char* const BRACE_CHECK = "Nachweis Versagen der Strebe";

/* ---- range of validity ---- */

static double Chord_Width(const ValidityCase* c) {
  return Get_Member_Width(&c->g->chord, 0, c->g->chordTurned);
}
static double Chord_Inner_Width(const ValidityCase* c) {
  return Calc_Channel_Inner_Width(&c->g->chord);
}
static double Inner_Beta(const ValidityCase* c) {
  return Validity_Ratio(Brace_Width(c), Chord_Inner_Width(c));
}
static double Gap_To_Inner_Width(const ValidityCase* c) {
  return Validity_Ratio(c->g->gap, Chord_Inner_Width(c));
}
static double Gap_Low(const ValidityCase* c) { return 0.5 * (1.0 - Inner_Beta(c)); }
static double Gap_High(const ValidityCase* c) { return 1.5 * (1.0 - Inner_Beta(c)); }
static void Print_Inner_Beta(ValidityRun* run, const ValidityCase* c) {
  const double b0s = Chord_Inner_Width(c);
  if (!(b0s > 0.0)) return;
  Write_OLI_Text(run->file, "%s" OLI_BETA "* = b╬\\%d╬r/b╬\\0╬r* = %.3lf"_cp, OLI_Indent_Prefix,
                 Get_Printed_Brace_Number(c->g, c->k), Inner_Beta(c));
  Write_Channel_Inner_Width(run->file, b0s);
  Write_OLI_Text(run->file, "\n");
}
// The gap against the braces' width is a limit of joints with β <= 0.85
// (β on 0.85 within the data file's precision is 0.85).
static bool Has_Narrow_Braces(const ValidityCase* c) { return c->g->beta <= 0.85; }

static double Brace_Width_Ratio(const ValidityCase* c) {
  return Validity_Ratio(Brace_Width(c), Chord_Width(c));
}
// A brace with neither width nor height cannot be in the range.
static double Has_Width_And_Height(const ValidityCase* c) {
  return Brace_Width(c) > 0.001 && Brace_Height(c) > 0.001 ? 1.0 : 0.0;
}
static bool Is_First_Of_Two(const ValidityCase* c) { return c->k == 0 && c->g->braceCount >= 2; }
static bool Is_Overlapping(const ValidityCase* c) {
  return c->k == (c->g->overlappedBrace ? 0 : 1);
}

// EN 1993-1-8 Table 7.23.
static const ValidityRow Channel_Rows[] = {
    CHORD_STRENGTH_ROW,
    {.scope = ROW_JOINT, .when = IN_COMPRESSION, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Gurt", .symbol = "Querschnittsklasse", .measure = Measure_Chord_Class,
     .high = {.text = "2", .value = 2.0}},
    {.scope = ROW_JOINT, .form = FORM_AT_MOST, .subject = "Gurt", .symbol = "b╬\\0╬r"_cp,
     .measure = Chord_Width, .decimals = 2, .high = {.text = "400 mm", .value = 400.0}},
    {.scope = ROW_BRACE, .form = FORM_GUARD, .measure = Has_Width_And_Height},
    OPEN_CHORD_BRACE_CLASS_ROW,
    OPEN_CHORD_BRACE_HEIGHT_ROW,
    OPEN_CHORD_BRACE_WIDTH_ROW,
    OPEN_CHORD_TUBE_ROW,
    {.scope = ROW_BRACE, .form = FORM_RANGE, .subject = "Strebe #", .symbol = "h╬\\#╬r/b╬\\#╬r"_cp,
     .measure = Measure_Brace_Height_To_Width, .decimals = 3, .low = {.text = "0.5", .value = 0.5},
     .high = {.text = "2", .value = 2.0, .alone = "2.0"}},
    // with a gap
    {.scope = ROW_BRACE, .when = ON_GAP, .form = FORM_AT_LEAST, .subject = "Strebe #",
     .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Brace_Width_Ratio, .decimals = 3,
     .low = {.text = "0.4", .value = 0.4}},
    {.scope = ROW_BRACE, .when = ON_GAP, .also = Is_First_Of_Two, .form = FORM_AT_LEAST,
     .subject = "Streben #-@", .symbol = "g", .measure = Measure_Gap, .decimals = 2, .unit = " mm",
     .low = {.text = "t╬\\#╬r+t╬\\@╬r = $ mm"_cp, .of = Bound_Brace_Walls, .decimals = 1}},
    {.scope = ROW_BRACE, .when = ON_GAP, .also = Has_Narrow_Braces, .form = FORM_RANGE_HALVES,
     .subject = "Strebe # für " OLI_BETA " " OLI_LESS_EQUAL " 0.85"_cp,
     .symbol = "g/b╬\\0╬r*"_cp, .measure = Gap_To_Inner_Width, .decimals = 3,
     .low = {.text = "0.5╬/.╬r(1-" OLI_BETA "*) = $"_cp, .of = Gap_Low, .decimals = 3},
     .high = {.text = "1.5╬/.╬r(1-" OLI_BETA "*) = $"_cp, .of = Gap_High, .decimals = 3},
     .missing = "Strebe #: b╬\\0╬r* nicht ermittelbar"_cp, .note = Print_Inner_Beta},
    // the overlapping brace
    {.scope = ROW_BRACE, .when = ON_OVERLAP, .also = Is_Overlapping, .form = FORM_AT_LEAST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Brace_Width_Ratio,
     .decimals = 3, .low = {.text = "0.25", .value = 0.25}},
    {.scope = ROW_BRACE, .when = ON_OVERLAP, .also = Is_Overlapping, .form = FORM_AT_LEAST,
     .subject = "Streben #-@", .symbol = "b╬\\#╬r/b╬\\@╬r"_cp,
     .measure = Measure_Overlap_Width_Ratio, .decimals = 3, .low = {.text = "0.75", .value = 0.75}},
    BRACE_ANGLE_ROW,
    BRACE_STRENGTH_ROW,
    OVERLAP_RATIO_ROW,
    OVERLAP_DIAMETER_ORDER_ROW,
    OVERLAP_WIDTH_ORDER_ROW,
    OVERLAP_STRENGTH_ORDER_ROW,
};

int Check_Channel_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, "Tabelle 7.23, ");
  const ValidityCase c = Start_Validity_Case(joint, load_case);
  Run_Validity_Rows(&run, &c, Channel_Rows, sizeof Channel_Rows / sizeof Channel_Rows[0]);
  return Finish_Validity_Run(&run, joint);
}

/* ---- resistances ---- */

// Brace failure with a gap: N_i,Rd = f_yi t_i (2 h_i - 4 t_i + b_i +
// b_eff)/γM5.
static BraceFailureTerms Gap_Brace_Failure(const OpenChordCheck* c, const OpenBrace* b) {
  return BraceFailureTerms{b->fy, b->t, b->h, b->b, 1.0, c->gM5};
}

// Brace failure with a gap into fields 18 + k and 40 + k.
static void Check_Gap_Brace_Failure(OpenChordCheck* c, const OpenBrace* b, double beff) {
  const JointPrint* p = &c->p;
  Print_Joint_Check_Heading(p, BRACE_CHECK);
  const BraceFailureTerms terms = Gap_Brace_Failure(c, b);
  double N = Calc_Brace_Failure_Resistance(&terms, beff);
  N = Positive_Or_Zero(N);
  if (p->normal) {
    const char* dot = OLI_Mult_Dot;
    Write_OLI_Text(p->file,
                   "%sTragfähigkeit: N╬\\%d,Rd╬r = (f╬\\y%d╬r%st╬\\%d╬r)%s(2%sh╬\\%d╬r-4%st╬\\%d╬r+b╬\\%d╬r"
                   "+b╬\\eff╬r) / " OLI_GAMMA "╬\\M5╬r = %.2lf kN\n"_cp,
                   OLI_Indent_Prefix, b->n, b->n, dot, b->n, dot, dot, b->n, dot, b->n, b->n,
                   N * 0.001);
  }
  N = Finish_Brace_Resistance(p, b, N, 'N');
  c->row->value[RESULT_RD_BRACE + b->k] = N;
  Store_Brace_Utilisation(c, b, RESULT_U_BRACE, BRACE_CHECK, N, 0.0, 0.0);
}

// Brace failure of brace b and, in a gap, its chord shear.
static double Check_Channel_Brace(OpenChordCheck* c, const OpenBrace* b, void*) {
  const JointPrint* p = &c->p;
  // With a gap, brace failure takes b_eff as printed.
  const BraceFailureTerms failure = Gap_Brace_Failure(c, b);
  const FormulaUse use = Form_Brace_Failure_Use(&failure);
  WidthUses uses = {&use, 1, 0.0};
  // Overlapping, the brace's resistance takes b_eff as printed.
  const JointGeometryRecord* g = &c->joint->geometry;
  OverlapTerms terms{};
  OverlapUse overlap;
  if (c->overlap) {
    terms = Get_Open_Overlap_Terms(c, b, Calc_Effective_Width_beff(g, b->k, nullptr));
    uses = {&overlap.use, Form_Overlap_Use(&overlap, &terms, OVERLAP_BEFF), terms.beff};
  }
  // From λ_ov = 80 % the overlapping brace takes b_i in b_eff's place: no line.
  const bool shown = p->detailed && uses.count > 0;
  const double beff = Calc_Effective_Width_beff(g, b->k, shown ? p->file : nullptr, &uses);
  if (c->overlap) return Check_Overlapping_Brace(c, b, &terms, uses.count ? uses.printed : beff, "b╬\\eff╬r"_cp);
  Check_Gap_Brace_Failure(c, b, beff);
  Check_Brace_Chord_Shear(c, b);
  return 0.0;
}

static bool Is_Family_Joint(const JointGeometryRecord* g) {
  return g->chordKind == MEMBER_CHANNEL &&
         (g->braceKind == MEMBER_CHS || g->braceKind == MEMBER_RHS) && g->jointType == JOINT_KN;
}

int Check_Channel_Chord_Joint(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || !Is_Family_Joint(&joint->geometry)) return 0;
  if (load_case == -1) return 1;
  Assert_Joint_Family_Entry(joint);
  OpenChordCheck c;
  if (!Start_Open_Chord_Check(&c, joint, load_case, file, false)) return 0;
  if (Check_Channel_Chord_Validity(joint, load_case, file)) return 1;
  if (joint->validityOnly) return 1;

  const JointPrint* p = &c.p;
  if (p->detailed)
    Write_OLI_Text(file, "%s╬HTragfähigkeit (Tabelle 7.24, %s-Knoten)\n"_cp, OLI_Indent_Prefix,
                   Get_Joint_Type_Print_Name(c.type));
  if (c.gap) Check_Open_Chord_Gap(&c);
  return Walk_Open_Braces(&c, Check_Channel_Brace, nullptr, nullptr) ? 1 : 0;
}

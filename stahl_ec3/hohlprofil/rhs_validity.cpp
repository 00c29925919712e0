// Range of validity of RHS-chord joints and the conditions of Table 7.9.
#include "stahl_ec3/hohlprofil/rhs_validity.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"

/* ---- what the rows measure ---- */

static double Chord_Aspect(const ValidityCase* c) {
  return Validity_Ratio(c->g->chord.h, c->g->chord.b_fo);
}
static double Chord_Width_To_Wall(const ValidityCase* c) {
  return Validity_Ratio(c->g->chord.b_fo, c->g->chord.t_w);
}
static double Chord_Height_To_Wall(const ValidityCase* c) {
  return Validity_Ratio(c->g->chord.h, c->g->chord.t_w);
}
// The chord's h0/t0 line: a rectangle's, and in an overlap joint, whose
// limit of 40 Table 7.8 sets on both wall ratios, a square chord's too.
static bool Has_Height_To_Wall_Line(const ValidityCase* c) {
  return std::fabs(c->g->chord.b_fo - c->g->chord.h) > 0.001 || Is_Overlap_Gap(c->g->gap);
}
// b0/t0 and h0/t0 at most 35, in an overlap joint and by CIDECT 40.
static double Chord_Slenderness_Limit(const ValidityCase* c) {
  return c->joint->useCidect || Is_Overlap_Gap(c->g->gap) ? 40.0 : 35.0;
}

static double Gap_To_Width(const ValidityCase* c) {
  return Validity_Ratio(c->g->gap, c->g->chord.b_fo);
}
static double Half_One_Minus_Beta(const ValidityCase* c) { return 0.5 * (1.0 - c->g->beta); }
static double Side_Gap_To_Width(const ValidityCase* c) {
  return Validity_Ratio(Measure_Side_Gap(c), c->g->chord.b_fo);
}

static double Tube_Width_Ratio(const ValidityCase* c) {
  return Validity_Ratio(Brace_Height(c), c->g->chord.b_fo);
}
static double Box_Width_Ratio(const ValidityCase* c) {
  return Validity_Ratio(Brace_Width(c), c->g->chord.b_fo);
}
// The lower width limit of a K or N gap joint, max(base, 0.1 + 0.01 b0/t0).
static double Gap_Width_Limit(const ValidityCase* c, double base) {
  const double r = Validity_Ratio(c->g->chord.b_fo, c->g->chord.t_w);
  return std::isfinite(r) ? std::fmax(base, 0.1 + 0.01 * r) : NAN;
}
static double Gap_Width_Limit_EN(const ValidityCase* c) { return Gap_Width_Limit(c, 0.35); }
static double Gap_Width_Limit_CIDECT(const ValidityCase* c) { return Gap_Width_Limit(c, 0.25); }
// b_i/t_i and h_i/t_i of a box brace outside an overlap: 35, by CIDECT 40.
static double Box_Slenderness_Limit(const ValidityCase* c) {
  return c->joint->useCidect ? 40.0 : 35.0;
}
// A compressed box brace: class 2, in an overlap class 1.
static double Box_Class_Limit(const ValidityCase* c) {
  return Is_Overlap_Gap(c->g->gap) ? 1.0 : 2.0;
}

// A brace's width for Table 7.9: a tube's diameter, else the width field.
static double Table_7_9_Width(const ProfileRecord* p) {
  return p->type == PROFILE_CHS ? p->h : p->b_fo;
}
static double Square_Chord_Width_Ratio(const ValidityCase* c) {
  return Validity_Ratio(Table_7_9_Width(&c->g->braces[c->k].profile), c->g->chord.b_fo);
}
// (b_i + b_j)/(2 b_i) of the brace on the other one.
static double Square_Chord_Pair_Ratio(const ValidityCase* c) {
  const double bi = Table_7_9_Width(&c->g->braces[c->k].profile);
  const double bj = Table_7_9_Width(&c->g->braces[1 - c->k].profile);
  return Validity_Ratio(bi + bj, 2.0 * bi);
}

/* ---- the table ---- */

static const unsigned BOX = OF_RHS | OF_CHANNEL;
static const unsigned HOLLOW = OF_CHS | OF_RHS | OF_CHANNEL;
static const unsigned LOADED = IN_TENSION | IN_COMPRESSION;
static const unsigned NOT_K = ON_T | ON_X | ON_KT | ON_DY | ON_DK;

// EN 1993-1-8 Table 7.8 (or the CIDECT limits), then the conditions of
// Table 7.9 under which the square-chord formulas of Table 7.10 hold.
static const ValidityRow RHS_Rows[] = {
    CHORD_STRENGTH_ROW,
    {.scope = ROW_JOINT, .when = ON_EN, .form = FORM_RANGE, .subject = "Gurt",
     .symbol = "h╬\\0╬r/b╬\\0╬r"_cp, .measure = Chord_Aspect, .decimals = 3,
     .low = {.text = "0.5", .value = 0.5}, .high = {.text = "2", .value = 2.0, .alone = "2.0"}},
    {.scope = ROW_JOINT, .form = FORM_AT_MOST, .subject = "Gurt", .symbol = "b╬\\0╬r/t╬\\0╬r"_cp,
     .measure = Chord_Width_To_Wall, .decimals = 3,
     .high = {.text = "$", .of = Chord_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .also = Has_Height_To_Wall_Line, .form = FORM_AT_MOST, .subject = "Gurt",
     .symbol = "h╬\\0╬r/t╬\\0╬r"_cp, .measure = Chord_Height_To_Wall, .decimals = 3,
     .high = {.text = "$", .of = Chord_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .when = IN_COMPRESSION, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Gurt", .symbol = "Querschnittsklasse", .measure = Measure_Chord_Class,
     .high = {.text = "2", .value = 2.0}},
    // the gap of a K or N joint, of a plane KT joint each gap beside brace
    // 3; the upper gap limit splits K joints in the load-case driver
    {.scope = ROW_JOINT, .when = ON_GAP, .also = Has_Gap_Between_Braces_1_And_2, .form = FORM_AT_LEAST,
     .subject = "Gurt", .symbol = "g/b╬\\0╬r"_cp, .measure = Gap_To_Width, .decimals = 3,
     .low = {.text = "0.5╬/.╬r(1-" OLI_BETA ") = $"_cp, .of = Half_One_Minus_Beta, .decimals = 3}},
    {.scope = ROW_JOINT, .when = ON_GAP, .also = Has_Gap_Between_Braces_1_And_2, .form = FORM_AT_LEAST,
     .subject = "Gurt", .symbol = "g", .measure = Measure_Gap, .decimals = 1, .unit = " mm",
     .low = {.text = "t╬\\1╬r+t╬\\2╬r = $ mm"_cp, .of = Bound_Brace_Walls, .decimals = 1}},
    {.scope = ROW_SIDE_GAP, .when = ON_GAP, .form = FORM_AT_LEAST, .subject = "Streben #-@",
     .symbol = "g/b╬\\0╬r"_cp, .measure = Side_Gap_To_Width, .decimals = 3,
     .low = {.text = "0.5╬/.╬r(1-" OLI_BETA ") = $"_cp, .of = Half_One_Minus_Beta, .decimals = 3}},
    SIDE_GAP_WALLS_ROW,
    // tube braces: d_i/b0 from 0.4 (CIDECT 0.25) to 0.8, class 1 in compression
    {.scope = ROW_BRACE, .when = OF_CHS | ON_EN, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "d╬\\#╬r/b╬\\0╬r"_cp, .measure = Tube_Width_Ratio, .decimals = 3,
     .low = {.text = "0.40", .value = 0.4}, .high = {.text = "0.8", .value = 0.8}},
    {.scope = ROW_BRACE, .when = OF_CHS | ON_CIDECT, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "d╬\\#╬r/b╬\\0╬r"_cp, .measure = Tube_Width_Ratio, .decimals = 3,
     .low = {.text = "0.25", .value = 0.25}, .high = {.text = "0.8", .value = 0.8}},
    {.scope = ROW_BRACE, .when = OF_CHS | IN_TENSION, .form = FORM_AT_MOST, .subject = "Strebe #",
     .symbol = "d╬\\#╬r/t╬\\#╬r"_cp, .measure = Measure_Brace_Height_To_Wall, .decimals = 3,
     .high = {.text = "50", .value = 50.0}},
    {.scope = ROW_BRACE, .when = OF_CHS | IN_COMPRESSION, .form = FORM_AT_MOST,
     .style = ROW_NO_EQUALS, .subject = "Strebe #", .symbol = "Querschnittsklasse",
     .measure = Measure_Brace_Class, .high = {.text = "1", .value = 1.0}},
    // rectangular and channel braces: b_i/b0 from max(0.35, 0.1 + 0.01 b0/t0)
    // (CIDECT 0.25 in place of 0.35) in a K or N gap joint, else from 0.25
    {.scope = ROW_BRACE, .when = BOX | ON_GAP | ON_EN, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Box_Width_Ratio, .decimals = 3,
     .low = {.text = "max(0.35, 0.1+0.01╬/.╬rb╬\\0╬r/t╬\\0╬r) = $"_cp, .of = Gap_Width_Limit_EN,
             .decimals = 2},
     .high = {.text = "1", .value = 1.0}},
    {.scope = ROW_BRACE, .when = BOX | ON_GAP | ON_CIDECT, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Box_Width_Ratio, .decimals = 3,
     .low = {.text = "max(0.25, 0.1+0.01╬/.╬rb╬\\0╬r/t╬\\0╬r) = $"_cp,
             .of = Gap_Width_Limit_CIDECT, .decimals = 2},
     .high = {.text = "1", .value = 1.0}},
    {.scope = ROW_BRACE, .when = BOX | ON_PLAIN | ON_OVERLAP, .form = FORM_RANGE,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Box_Width_Ratio,
     .decimals = 3, .low = {.text = "0.25", .value = 0.25}, .high = {.text = "1", .value = 1.0}},
    // their walls: loaded to 35 (CIDECT 40); in an overlap in tension to 35
    {.scope = ROW_BRACE, .when = BOX | ON_PLAIN | ON_GAP | LOADED, .form = FORM_AT_MOST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/t╬\\#╬r"_cp, .measure = Measure_Brace_Width_To_Wall,
     .decimals = 3, .high = {.text = "$", .of = Box_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_BRACE, .when = BOX | ON_PLAIN | ON_GAP | LOADED, .also = Is_Rectangular_Brace,
     .form = FORM_AT_MOST, .subject = "Strebe #", .symbol = "h╬\\#╬r/t╬\\#╬r"_cp,
     .measure = Measure_Brace_Height_To_Wall, .decimals = 3,
     .high = {.text = "$", .of = Box_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_BRACE, .when = BOX | ON_OVERLAP | IN_TENSION, .form = FORM_AT_MOST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/t╬\\#╬r"_cp, .measure = Measure_Brace_Width_To_Wall,
     .decimals = 3, .high = {.text = "35", .value = 35.0}},
    {.scope = ROW_BRACE, .when = BOX | ON_OVERLAP | IN_TENSION, .also = Is_Rectangular_Brace,
     .form = FORM_AT_MOST, .subject = "Strebe #", .symbol = "h╬\\#╬r/t╬\\#╬r"_cp,
     .measure = Measure_Brace_Height_To_Wall, .decimals = 3, .high = {.text = "35", .value = 35.0}},
    {.scope = ROW_BRACE, .when = BOX | IN_COMPRESSION, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Strebe #", .symbol = "Querschnittsklasse", .measure = Measure_Brace_Class,
     .high = {.text = "$", .of = Box_Class_Limit, .decimals = -1}},
    {.scope = ROW_BRACE, .when = HOLLOW, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "h╬\\#╬r/b╬\\#╬r"_cp, .measure = Measure_Brace_Height_To_Width, .decimals = 3,
     .low = {.text = "0.5", .value = 0.5}, .high = {.text = "2", .value = 2.0, .alone = "2.0"}},
    BRACE_ANGLE_ROW,
    BRACE_STRENGTH_ROW,
    {.scope = ROW_OVERLAPPING, .when = ON_OVERLAP | HOLLOW, .form = FORM_AT_LEAST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/b╬\\@╬r"_cp, .measure = Measure_Overlap_Width_Ratio,
     .decimals = 3, .low = {.text = "0.75", .value = 0.75}},
    OVERLAP_RATIO_ROW,
    OVERLAP_DIAMETER_ORDER_ROW,
    OVERLAP_WIDTH_ORDER_ROW,
    OVERLAP_STRENGTH_ORDER_ROW,

    // Table 7.9
    {.scope = ROW_JOINT, .when = FOR_SQUARE_CHORD | ON_K, .form = FORM_AT_LEAST, .subject = "Gurt",
     .symbol = "b╬\\0╬r/t╬\\0╬r"_cp, .measure = Chord_Width_To_Wall, .decimals = 3,
     .low = {.text = "15.0", .value = 15.0}},
    {.scope = ROW_JOINT, .when = FOR_SQUARE_CHORD | NOT_K, .form = FORM_AT_LEAST, .subject = "Gurt",
     .symbol = "b╬\\0╬r/t╬\\0╬r"_cp, .measure = Chord_Width_To_Wall, .decimals = 3,
     .low = {.text = "10.0", .value = 10.0}},
    {.scope = ROW_BRACE, .when = FOR_SQUARE_CHORD | OF_RHS, .form = FORM_AT_MOST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/b╬\\0╬r"_cp, .measure = Square_Chord_Width_Ratio,
     .decimals = 3, .high = {.text = "0.85", .value = 0.85}},
    {.scope = ROW_BRACE, .when = FOR_SQUARE_CHORD | ON_K, .also = Is_Brace_Of_Pair, .form = FORM_RANGE,
     .subject = "Streben #-@", .symbol = "(b╬\\#╬r+b╬\\@╬r)/(b╬\\#╬r+b╬\\#╬r)"_cp,
     .measure = Square_Chord_Pair_Ratio, .decimals = 3, .low = {.text = "0.6", .value = 0.6},
     .high = {.text = "1.3", .value = 1.3}},
};
enum { RHS_ROW_COUNT = sizeof RHS_Rows / sizeof RHS_Rows[0] };

int Check_RHS_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file) {
  return Check_RHS_Chord_Validity_Witnessed(joint, load_case, file, CaseGeometryWitness{});
}

int Check_RHS_Chord_Validity_Witnessed(JointRecord* joint, int load_case, OLIFile* file,
                                       CaseGeometryWitness witness) {
  if (!joint || joint->validityNotChecked) return 0;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, joint->useCidect ? "" : "Tabelle 7.8, ");
  ValidityCase c = Start_Validity_Case(joint, load_case);
  c.witness = witness;
  Run_Validity_Rows(&run, &c, RHS_Rows, RHS_ROW_COUNT);
  return Finish_Validity_Run(&run, joint);
}

int Check_RHS_Table_7_9_Conditions(const JointRecord* joint, OLIFile* file) {
  if (!joint) return 1;
  const JointGeometryRecord* g = &joint->geometry;
  ValidityRun run = Start_Validity_Run(joint, file);
  if (run.detail) {
    if (joint->useCidect)
      Write_OLI_Text(file, "%s╬HZusätzliche Grenzen ("_cp, OLI_Indent_Prefix);
    else
      Write_OLI_Text(file, "%s╬HGültigkeitsbereich (Tabelle 7.9, "_cp, OLI_Indent_Prefix);
    Write_OLI_Text(file, "%s-Knoten)\n", Get_Joint_Type_Print_Name(g->jointType));
  }
  const ValidityCase c = Start_Validity_Case(joint, -1);
  Run_Validity_Rows(&run, &c, RHS_Rows, RHS_ROW_COUNT, true);
  if (run.failed) {
    if (file && joint->print.resultMode >= 1)
      Print_Failed_Line(file, "Tab. 7.10 kann nicht angewendet werden");
    return 1;
  }
  if (file && joint->print.resultMode == 0)
    Write_OLI_Text(file, "%s%s\n", OLI_Indent_Prefix, Get_OK_Marker());
  return 0;
}

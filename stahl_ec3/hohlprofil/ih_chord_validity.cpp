// Range of validity of I-section-chord joints.
#include "stahl_ec3/hohlprofil/ih_chord_validity.h"

#include <cmath>

#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"
#include "stahl_ec3/profil_values.h"

// The straight web between the root radii (or the welds of a welded
// section), d_w = h0 - 2 (t_f + r): the depth the input echo prints for the
// chord's section.
static double Web_Depth(const ValidityCase* c) { return Calc_Clear_Web_Depth(&c->g->chord); }
// A compressed chord: class 1 in an X joint, else class 2.
static double Chord_Class_Limit(const ValidityCase* c) {
  return c->g->jointType == JOINT_X ? 1.0 : 2.0;
}
// The braces press on the chord's web whatever the chord's own force: a
// chord in tension or without force holds its web to the same class, as
// a part in uniform compression (under the chord's squash load; the class
// 1 and 2 limits do not depend on the stress).  A compressed chord's class
// takes the web so too.
static double Web_Class(const ValidityCase* c) {
  const ProfileRecord* chord = &c->g->chord;
  const double squash = chord->A * chord->material.fy;
  if (!(squash > PART_STRESS_LEAST_FORCE)) return NAN;
  int web = -1;
  const int cls = Classify_Section_ct(chord, squash, 0.0, 0.0, c->joint->factors.gM5, 0, 0, nullptr, nullptr, &web,
                                      0, nullptr, nullptr, 0, nullptr);
  return cls >= 0 && web >= 0 ? web : NAN;
}
// A brace without width or wall cannot be in the range.
static double Has_Width_And_Wall(const ValidityCase* c) {
  return Brace_Width(c) >= 0.001 && Brace_Wall(c) >= 0.001 ? 1.0 : 0.0;
}

// EN 1993-1-8 Table 7.20 (also on the CIDECT route).
static const ValidityRow I_Chord_Rows[] = {
    CHORD_STRENGTH_ROW,
    {.scope = ROW_JOINT, .when = IN_COMPRESSION, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Gurt", .symbol = "Querschnittsklasse", .measure = Measure_Chord_Class,
     .high = {.text = "$", .of = Chord_Class_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .when = IN_TENSION | UNLOADED, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Gurt", .symbol = "Querschnittsklasse des Stegs", .measure = Web_Class,
     .high = {.text = "$", .of = Chord_Class_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .form = FORM_AT_MOST, .style = ROW_WIDE, .subject = "Gurt",
     .symbol = "d╬\\w╬r"_cp, .measure = Web_Depth, .decimals = 1, .unit = " mm",
     .high = {.text = "400 mm", .value = 400.0}},
    GAP_WALLS_ROW,
    {.scope = ROW_BRACE, .form = FORM_GUARD, .measure = Has_Width_And_Wall},
    OPEN_CHORD_BRACE_CLASS_ROW,
    OPEN_CHORD_BRACE_HEIGHT_ROW,
    OPEN_CHORD_BRACE_WIDTH_ROW,
    OPEN_CHORD_TUBE_ROW,
    {.scope = ROW_BRACE, .when = ON_T | ON_X | ON_K, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "h╬\\#╬r/b╬\\#╬r"_cp, .measure = Measure_Brace_Height_To_Width, .decimals = 3,
     .low = {.text = "0.5", .value = 0.5}, .high = {.text = "2", .value = 2.0, .alone = "2.0"}},
    BRACE_ANGLE_ROW,
    BRACE_STRENGTH_ROW,
    {.scope = ROW_OVERLAPPING, .when = ON_OVERLAP, .form = FORM_AT_LEAST,
     .subject = "Streben #-@", .symbol = "b╬\\#╬r/b╬\\@╬r"_cp,
     .measure = Measure_Overlap_Width_Ratio, .decimals = 3, .low = {.text = "0.75", .value = 0.75}},
    OVERLAP_RATIO_ROW,
    OVERLAP_DIAMETER_ORDER_ROW,
    OVERLAP_WIDTH_ORDER_ROW,
    OVERLAP_STRENGTH_ORDER_ROW,
};

int Check_I_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, "Tabelle 7.20, ");
  const ValidityCase c = Start_Validity_Case(joint, load_case);
  Run_Validity_Rows(&run, &c, I_Chord_Rows, sizeof I_Chord_Rows / sizeof I_Chord_Rows[0]);
  return Finish_Validity_Run(&run, joint);
}

// Range of validity of CHS-chord joints.
#include "stahl_ec3/hohlprofil/chs_validity.h"

#include <cmath>
#include <cstdio>

#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/joint_symbols.h"
#include "stahl_ec3/hohlprofil/validity_lines.h"


static double Measure_Chord_Slenderness(const ValidityCase* c) {
  return Validity_Ratio(c->g->chord.h, c->g->chord.t_w);
}
static double Measure_Diameter_Ratio(const ValidityCase* c) {
  return Validity_Ratio(Brace_Height(c), c->g->chord.h);
}
// EN 1993-1-8 holds a brace's slenderness in tension only; CIDECT always.
static bool Is_Slenderness_Tested(const ValidityCase* c) {
  return c->joint->useCidect || Get_Force_Sign(c->N[c->k]) > 0;
}
// The overlapping brace's dimension in the plane over the overlapped one's.
static double Measure_Overlap_Diameter_Ratio(const ValidityCase* c) {
  const MemberRecord* j = &c->g->braces[1 - c->k];
  return Validity_Ratio(Brace_Height(c),
                        Get_Member_Height(&j->profile, c->g->plateOrientation, j->turned));
}

// The angle φ between the planes of a spatial joint, also while one plane
// is computed as a plane joint.
static bool Is_Spatial(const ValidityCase* c) { return c->g->spatial || c->g->spatialPlane; }
static double Measure_Spatial_Angle(const ValidityCase* c) { return c->g->spatialAngle; }

// d0/t0 at most 40 in X joints, 50 in the others.
static double Chord_Slenderness_Limit(const ValidityCase* c) {
  return c->g->jointType == JOINT_X ? 40.0 : 50.0;
}

static const unsigned TUBE_LIKE = OF_CHS | OF_RHS | OF_CHANNEL;

// The gap rule g >= t1 + t2 with its line whether met or not, as the
// rectangular chord prints it: the line shows the welds' room in the gap
// (of a plane KT joint each gap beside brace 3, SIDE_GAP_WALLS_ROW).
static constexpr ValidityRow Printed_Row(ValidityRow row) {
  row.style &= ~ROW_QUIET;
  return row;
}

// EN 1993-1-8 Table 7.1, or the CIDECT limits.
static const ValidityRow CHS_Rows[] = {
    CHORD_STRENGTH_ROW,
    // d0/t0 from 10 (EN only) to its limit
    {.scope = ROW_JOINT, .when = ON_EN, .form = FORM_RANGE_BROKEN, .subject = "Gurt",
     .symbol = "d╬\\0╬r/t╬\\0╬r"_cp, .measure = Measure_Chord_Slenderness, .decimals = 3,
     .low = {.text = "10", .value = 10.0},
     .high = {.text = "$", .of = Chord_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .when = ON_CIDECT, .form = FORM_AT_MOST, .subject = "Gurt",
     .symbol = "d╬\\0╬r/t╬\\0╬r"_cp, .measure = Measure_Chord_Slenderness, .decimals = 3,
     .high = {.text = "$", .of = Chord_Slenderness_Limit, .decimals = -1}},
    {.scope = ROW_JOINT, .when = IN_COMPRESSION, .form = FORM_AT_MOST, .style = ROW_NO_EQUALS,
     .subject = "Gurt", .symbol = "Querschnittsklasse", .measure = Measure_Chord_Class,
     .high = {.text = "2", .value = 2.0}},
    Printed_Row(GAP_WALLS_ROW),
    SIDE_GAP_WALLS_ROW,
    // µ of TT, KK (and KT) joints holds for 60° <= φ <= 90° only (EN
    // 1993-1-8 Table 7.7, CIDECT alike), the range the input page takes;
    // X joints stand at 90°.  Quiet as the input echo states φ.
    {.scope = ROW_JOINT, .when = ON_T | ON_K | ON_KT, .also = Is_Spatial, .form = FORM_RANGE_BROKEN,
     .style = ROW_QUIET, .subject = "räumlicher Anschluss"_cp, .symbol = OLI_PHI ""_cp,
     .measure = Measure_Spatial_Angle, .decimals = 2, .unit = "°"_cp, .low = {.text = "60°"_cp, .value = 60.0},
     .high = {.text = "90°"_cp, .value = 90.0}},
    // braces 1 and 2 (and brace 3 of a KT joint); plates are left to their
    // own table
    {.scope = ROW_BRACE, .when = TUBE_LIKE, .form = FORM_RANGE, .subject = "Strebe #",
     .symbol = "d╬\\#╬r/d╬\\0╬r"_cp, .measure = Measure_Diameter_Ratio, .decimals = 3,
     .low = {.text = "0.2", .value = 0.2}, .high = {.text = "1", .value = 1.0}},
    {.scope = ROW_BRACE, .when = TUBE_LIKE, .also = Is_Slenderness_Tested, .form = FORM_AT_MOST,
     .subject = "Strebe #", .symbol = "d╬\\#╬r/t╬\\#╬r"_cp,
     .measure = Measure_Brace_Height_To_Wall, .decimals = 3, .high = {.text = "50", .value = 50.0}},
    {.scope = ROW_BRACE, .when = OF_RHS, .also = Is_Slenderness_Tested, .form = FORM_AT_MOST,
     .subject = "Strebe #", .symbol = "b╬\\#╬r/t╬\\#╬r"_cp,
     .measure = Measure_Brace_Width_To_Wall, .decimals = 3, .high = {.text = "50", .value = 50.0}},
    {.scope = ROW_BRACE, .when = IN_COMPRESSION | TUBE_LIKE | OF_IH, .form = FORM_AT_MOST,
     .style = ROW_NO_EQUALS, .subject = "Strebe #", .symbol = "Querschnittsklasse",
     .measure = Measure_Brace_Class, .high = {.text = "2", .value = 2.0}},
    BRACE_ANGLE_ROW,
    BRACE_STRENGTH_ROW,
    // CIDECT: the overlapping brace at least 0.75 of the overlapped one
    {.scope = ROW_OVERLAPPING, .when = ON_CIDECT | ON_OVERLAP | TUBE_LIKE, .form = FORM_AT_LEAST,
     .subject = "Streben #/@", .symbol = "d╬\\#╬r/d╬\\@╬r"_cp,
     .measure = Measure_Overlap_Diameter_Ratio, .decimals = 3,
     .low = {.text = "0.75", .value = 0.75}},
    OVERLAP_RATIO_ROW,
    OVERLAP_DIAMETER_ORDER_ROW,
    OVERLAP_WIDTH_ORDER_ROW,
    OVERLAP_STRENGTH_ORDER_ROW,
};

int Check_CHS_Chord_Validity(JointRecord* joint, int load_case, OLIFile* file) {
  if (!joint || joint->validityNotChecked) return 0;
  ValidityRun run = Start_Validity_Run(joint, file);
  Print_Validity_Heading(&run, joint, joint->useCidect ? "" : "Tabelle 7.1, ");
  const ValidityCase c = Start_Validity_Case(joint, load_case);
  Run_Validity_Rows(&run, &c, CHS_Rows, sizeof CHS_Rows / sizeof CHS_Rows[0]);
  return Finish_Validity_Run(&run, joint);
}

// The range-of-validity tests of the joint families.  Each family keeps
// its limits in one table of rows (what is measured, its bounds, where the
// row applies, how its line reads); a run tests the rows that apply to the
// joint and prints a line per row: passed lines only in detailed output,
// failed ones whenever a print list is given.  A value keeps or breaks its
// bound as the numbers are (limit_compare.h): the relation sign, the
// verdict and the printed numbers always agree.
#pragma once

#include "host/cp850.h"
#include "jovlib/limit_compare.h"
#include "jovlib/olifont.h"
#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/case_geometry.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

struct ValidityRun {
  OLIFile* file;
  bool detail;  // passed lines are printed too
  bool failed;
};

// Detailed output of the joint checks: a print list, result mode 1 or
// more, and in result mode 1 only with intermediate results.
bool Is_Detail_Printing(const JointRecord* joint, OLIFile* file);
// The joint's print settings ask for detailed output (whether or not this
// pass prints): what its silent pass asks of the lines the printed pass
// will show.
bool Is_Detail_Mode(const JointRecord* joint);
ValidityRun Start_Validity_Run(const JointRecord* joint, OLIFile* file);
// "Gültigkeitsbereich (<table><type>-Knoten)" in detailed output; table
// is "Tabelle 7.1, " or empty.
void Print_Validity_Heading(const ValidityRun* run, const JointRecord* joint, const char* table);
// One test's line; a test that did not pass fails the run.
void Report_Validity(ValidityRun* run, bool passed, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Ends the run: a failed run sets the joint's validityViolated (which the
// dispatcher turns into the combination's flag), prints "Gültigkeitsbereich
// nicht eingehalten" and returns 1 when the joint's ranges are enforced;
// otherwise 0.
int Finish_Validity_Run(ValidityRun* run, JointRecord* joint);
// N0,Ed and N1,Ed to N3,Ed of the combination's result row (tension
// positive); all 0 when the joint has no such row.
void Get_Validity_Forces(const JointRecord* joint, int load_case, double* N0,
                         double N[JOINT_BRACES]);

/* ---- rows ---- */

// What a row reads: the joint, the combination's forces, for a brace row
// the brace position k (-1 for a row of the joint), and what a family's
// own rows read besides (data, null for most).
struct ValidityCase {
  const JointRecord* joint;
  const JointGeometryRecord* g;
  double N0;
  double N[JOINT_BRACES];
  int k;
  const void* data;
  // A row of the gap beside brace 3 of a plane KT joint: the other brace
  // of the pair ("@"; -1: the other of braces 1 and 2) and the gap (0
  // towards brace 1, 1 towards brace 2; -1 none).
  int other = -1;
  int sideGap = -1;
  // A kept geometry the family found the joint's equal to just before,
  // which spares the kept verdicts a comparison of their own (none: 0).
  CaseGeometryWitness witness = {};
};

// Where a row is tested: once for the joint; for each of the first two
// braces, and brace 3 of a KT joint verified with them (consecutive brace
// rows form the block tested per brace); once for the overlapping brace of
// an overlap joint (k that brace); for each gap beside brace 3 of a plane
// KT joint, braces 1 and 3, then braces 3 and 2 ("#" and "@").
enum ValidityScope { ROW_JOINT, ROW_BRACE, ROW_OVERLAPPING, ROW_SIDE_GAP };

// When a row applies: for each group, one of its bits set in the row, or
// none of the group's bits (then any).
enum : unsigned {
  ON_T = 1u << JOINT_TY,  // joint types as the family sees them
  ON_X = 1u << JOINT_X,
  ON_K = 1u << JOINT_KN,
  ON_KT = 1u << JOINT_KT,
  ON_DY = 1u << JOINT_DY,
  ON_DK = 1u << JOINT_DK,
  ON_PLAIN = 1u << 6,  // not a K or N joint
  ON_GAP = 1u << 7,    // a K or N joint with a gap
  ON_OVERLAP = 1u << 8,
  ON_EN = 1u << 9,  // the route: EN 1993-1-8 or the CIDECT formulas
  ON_CIDECT = 1u << 10,
  IN_TENSION = 1u << 11,  // the member's force: the chord's in a joint row
  IN_COMPRESSION = 1u << 12,
  UNLOADED = 1u << 13,  // within ±JOINT_NO_FORCE
  OF_CHS = 1u << 14,    // the kind of the braces
  OF_RHS = 1u << 15,
  OF_PLATE = 1u << 16,
  OF_IH = 1u << 17,
  OF_CHANNEL = 1u << 18,
  // A condition of the square-chord formulas (Table 7.9), tested by the
  // run of those conditions and by no range-of-validity run.
  FOR_SQUARE_CHORD = 1u << 19,
};

enum ValidityForm {
  FORM_AT_MOST,       // "v <= high"
  FORM_AT_LEAST,      // "v >= low"
  FORM_RANGE,         // "low <= v <= high"; outside it each bound on a line of its own
  FORM_RANGE_BROKEN,  // the same; outside it the broken bound's line alone
  FORM_RANGE_HALVES,  // outside it "low <= v" and "v <= high"
  FORM_GUARD,         // no line: a value not above 0 fails the run and ends the brace's rows
};

enum : unsigned {
  ROW_QUIET = 1u << 0,      // a line only when the bound is broken
  ROW_WIDE = 1u << 1,       // two blanks either side of the relation sign
  ROW_NO_EQUALS = 1u << 2,  // "symbol value" without " = "
};

// A bound: a constant, printed as its exact text (alone: its text on a
// line of its own, when it differs), or one that depends on the joint
// (of), printed by its text with "$" standing for the number, which has
// at least `decimals`; below 0 the number is a whole limit chosen by the
// joint (a class, a slenderness), printed exactly.  No text: no bound.
struct ValidityBound {
  const char* text = nullptr;
  double value = 0.0;
  const char* alone = nullptr;
  double (*of)(const ValidityCase* c) = nullptr;
  int decimals = 0;
};

// One limit of a range of validity.  Texts may hold "#" for the brace's
// printed number and "@" for the other brace's (of braces 1 and 2).  The
// line reads "<subject>: <symbol> = <value><unit> <sign> <bound>", the
// bounds of a range around it; a value that cannot be determined (NaN or
// infinite, also its bound) fails with "<subject>: <symbol> nicht
// ermittelbar", or with `missing` in its place.
struct ValidityRow {
  ValidityScope scope = ROW_JOINT;
  unsigned when = 0;
  bool (*also)(const ValidityCase* c) = nullptr;  // a further condition
  ValidityForm form = FORM_AT_MOST;
  unsigned style = 0;
  const char* subject = "";
  const char* symbol = "";
  double (*measure)(const ValidityCase* c) = nullptr;
  int decimals = 0;
  const char* unit = "";
  ValidityBound low = {}, high = {};
  const char* missing = nullptr;
  void (*note)(ValidityRun* run, const ValidityCase* c) = nullptr;  // a detailed line before the row's
};

// The case of combination load_case: its forces from the result row.
ValidityCase Start_Validity_Case(const JointRecord* joint, int load_case);
// Tests the rows that apply, in their order; with square_chord the
// conditions of the square-chord formulas, else the range of validity.
void Run_Validity_Rows(ValidityRun* run, const ValidityCase* c, const ValidityRow* rows, int count,
                       bool square_chord = false);

/* ---- what the families' rows measure ---- */

// The brace of a brace row: its dimension in the joint plane, across it,
// and its wall.
double Brace_Height(const ValidityCase* c);
double Brace_Width(const ValidityCase* c);
double Brace_Wall(const ValidityCase* c);
// a/b, NaN when b is not positive or either is not finite.
double Validity_Ratio(double a, double b);

// The classes of the chord under -N0,Ed and of the brace under -N_i,Ed;
// NaN for a profile that cannot be classified.
double Measure_Chord_Class(const ValidityCase* c);
double Measure_Brace_Class(const ValidityCase* c);
double Measure_Brace_Height_To_Width(const ValidityCase* c);
double Measure_Brace_Height_To_Wall(const ValidityCase* c);
double Measure_Brace_Width_To_Wall(const ValidityCase* c);
double Measure_Brace_Angle(const ValidityCase* c);
double Measure_Gap(const ValidityCase* c);
// t1 + t2 of braces 1 and 2 (as far as the joint has them).
double Bound_Brace_Walls(const ValidityCase* c);
// Brace 3 of a plane KT joint (as entered, or verified with braces 1 and
// 2 as a K joint) stands between braces 1 and 2: the gaps that count are
// those beside it (ROW_SIDE_GAP), not the one between braces 1 and 2.
bool Has_KT_Side_Gaps(const JointGeometryRecord* g);
bool Has_Gap_Between_Braces_1_And_2(const ValidityCase* c);
// The gap beside brace 3 of a side-gap row, and t_# + t_@ of its pair.
double Measure_Side_Gap(const ValidityCase* c);
double Bound_Pair_Walls(const ValidityCase* c);
// Not a brace 3: rows of the pair of braces 1 and 2.
bool Is_Brace_Of_Pair(const ValidityCase* c);
// λov of the overlap in percent; NaN when it cannot be determined.
double Measure_Overlap_Ratio(const ValidityCase* c);
// b_i/b_j of the overlapping brace i on the overlapped brace j, b_j a
// tube's diameter or a section's width field.
double Measure_Overlap_Width_Ratio(const ValidityCase* c);
// The brace's width across the plane differs from its height.
bool Is_Rectangular_Brace(const ValidityCase* c);
// The yield strengths of the chord and of the brace.
double Measure_Chord_Strength(const ValidityCase* c);
double Measure_Brace_Strength(const ValidityCase* c);
// Of the overlapping brace i of a row and the overlapped brace j: b_i
// (a tube's diameter) and b_j, t_i·f_yi and t_j·f_yj.
double Measure_Overlapping_Width(const ValidityCase* c);
double Bound_Overlapped_Width(const ValidityCase* c);
double Measure_Overlapping_Wall_Strength(const ValidityCase* c);
double Bound_Overlapped_Wall_Strength(const ValidityCase* c);

// Rows every family holds: θ_i >= 30° of each brace, λov >= 25 % of an
// overlap of hollow sections and g >= t1 + t2 of a gap; printed only when
// broken, as the input echo states the angles, the overlap and the gap.
inline constexpr ValidityRow BRACE_ANGLE_ROW = {
    .scope = ROW_BRACE,
    .form = FORM_AT_LEAST,
    .style = ROW_QUIET,
    .subject = "Strebe #",
    .symbol = OLI_THETA "╬\\#╬r"_cp,
    .measure = Measure_Brace_Angle,
    .decimals = 2,
    .unit = "°"_cp,
    .low = {.text = "30°"_cp, .value = 30.0},
};
inline constexpr ValidityRow OVERLAP_RATIO_ROW = {
    .scope = ROW_OVERLAPPING,
    .when = ON_OVERLAP | OF_CHS | OF_RHS,
    .form = FORM_AT_LEAST,
    .style = ROW_QUIET,
    .subject = "Streben #-@",
    .symbol = "Überlappungsverhältnis " OLI_LAMBDA_BAR "╬\\ov╬r"_cp,
    .measure = Measure_Overlap_Ratio,
    .decimals = 3,
    .unit = "%",
    .low = {.text = "25%", .value = 25.0},
};
inline constexpr ValidityRow GAP_WALLS_ROW = {
    .scope = ROW_JOINT,
    .when = ON_GAP,
    .also = Has_Gap_Between_Braces_1_And_2,
    .form = FORM_AT_LEAST,
    .style = ROW_QUIET,
    .subject = "Gurt",
    .symbol = "g",
    .measure = Measure_Gap,
    .decimals = 1,
    .unit = " mm",
    .low = {.text = "t╬\\1╬r+t╬\\2╬r = $ mm"_cp, .of = Bound_Brace_Walls, .decimals = 1},
};
// g >= t_i + t_j of each gap beside brace 3 of a plane KT joint, printed
// whether kept or not, with the two decimals the data check gives gaps.
inline constexpr ValidityRow SIDE_GAP_WALLS_ROW = [] {
  ValidityRow row = GAP_WALLS_ROW;
  row.scope = ROW_SIDE_GAP;
  row.also = nullptr;
  row.style = 0;
  row.subject = "Streben #-@";
  row.measure = Measure_Side_Gap;
  row.decimals = 2;
  row.low = {.text = "t╬\\#╬r+t╬\\@╬r = $ mm"_cp, .of = Bound_Pair_Walls, .decimals = 1};
  return row;
}();
// The yield strength of the chord and of every brace at most 460 N/mm²:
// the resistances of the joints are not known beyond it.  Printed only
// when broken, as the input echo states the grades.
inline constexpr ValidityRow CHORD_STRENGTH_ROW = {
    .scope = ROW_JOINT,
    .form = FORM_AT_MOST,
    .style = ROW_QUIET,
    .subject = "Gurt",
    .symbol = "f╬\\y0╬r"_cp,
    .measure = Measure_Chord_Strength,
    .decimals = 1,
    .unit = " N/mm²"_cp,
    .high = {.text = "460 N/mm²"_cp, .value = 460.0},
};
inline constexpr ValidityRow BRACE_STRENGTH_ROW = [] {
  ValidityRow row = CHORD_STRENGTH_ROW;
  row.scope = ROW_BRACE;
  row.subject = "Strebe #";
  row.symbol = "f╬\\y#╬r"_cp;
  row.measure = Measure_Brace_Strength;
  return row;
}();
// Of overlapping braces the narrower overlaps the wider one, and the one
// of the lower t·f_y the other: the overlapping brace's width at most the
// overlapped brace's (a tube's diameter, "d"), and so its t·f_y.  Each
// holds whatever the other says: braces that meet only one of them have
// no order that the resistances of overlaps hold for.  Printed only when
// broken, as the input echo states the braces.
inline constexpr ValidityRow OVERLAP_WIDTH_ORDER_ROW = {
    .scope = ROW_OVERLAPPING,
    .when = ON_OVERLAP | OF_RHS | OF_IH | OF_CHANNEL,
    .form = FORM_AT_MOST,
    .style = ROW_QUIET,
    .subject = "Streben #-@",
    .symbol = "b╬\\#╬r"_cp,
    .measure = Measure_Overlapping_Width,
    .decimals = 1,
    .unit = " mm",
    .high = {.text = "b╬\\@╬r = $ mm"_cp, .of = Bound_Overlapped_Width, .decimals = 1},
};
inline constexpr ValidityRow OVERLAP_DIAMETER_ORDER_ROW = [] {
  ValidityRow row = OVERLAP_WIDTH_ORDER_ROW;
  row.when = ON_OVERLAP | OF_CHS;
  row.symbol = "d╬\\#╬r"_cp;
  row.high.text = "d╬\\@╬r = $ mm"_cp;
  return row;
}();
inline constexpr ValidityRow OVERLAP_STRENGTH_ORDER_ROW = {
    .scope = ROW_OVERLAPPING,
    .when = ON_OVERLAP,
    .form = FORM_AT_MOST,
    .style = ROW_QUIET,
    .subject = "Streben #-@",
    .symbol = "t╬\\#╬r╬/.╬rf╬\\y#╬r"_cp,
    .measure = Measure_Overlapping_Wall_Strength,
    .decimals = 1,
    .unit = " N/mm",
    .high = {.text = "t╬\\@╬r╬/.╬rf╬\\y@╬r = $ N/mm"_cp, .of = Bound_Overlapped_Wall_Strength, .decimals = 1},
};
// The braces of the chords of open sections (I and channel): class 2 in
// compression and walls to 35 (h_i/t_i and b_i/t_i of a rectangle, d_i/t_i
// of a tube) whatever the force.
inline constexpr ValidityRow OPEN_CHORD_BRACE_CLASS_ROW = {
    .scope = ROW_BRACE,
    .when = IN_COMPRESSION,
    .style = ROW_NO_EQUALS,
    .subject = "Strebe #",
    .symbol = "Querschnittsklasse",
    .measure = Measure_Brace_Class,
    .high = {.text = "2", .value = 2.0},
};
inline constexpr ValidityRow OPEN_CHORD_BRACE_HEIGHT_ROW = {
    .scope = ROW_BRACE,
    .when = OF_RHS,
    .subject = "Strebe #",
    .symbol = "h╬\\#╬r/t╬\\#╬r"_cp,
    .measure = Measure_Brace_Height_To_Wall,
    .decimals = 3,
    .high = {.text = "35", .value = 35.0},
};
inline constexpr ValidityRow OPEN_CHORD_BRACE_WIDTH_ROW = {
    .scope = ROW_BRACE,
    .when = OF_RHS,
    .also = Is_Rectangular_Brace,
    .subject = "Strebe #",
    .symbol = "b╬\\#╬r/t╬\\#╬r"_cp,
    .measure = Measure_Brace_Width_To_Wall,
    .decimals = 3,
    .high = {.text = "35", .value = 35.0},
};
inline constexpr ValidityRow OPEN_CHORD_TUBE_ROW = {
    .scope = ROW_BRACE,
    .when = OF_CHS,
    .subject = "Strebe #",
    .symbol = "d╬\\#╬r/t╬\\#╬r"_cp,
    .measure = Measure_Brace_Height_To_Wall,
    .decimals = 3,
    .high = {.text = "35", .value = 35.0},
};

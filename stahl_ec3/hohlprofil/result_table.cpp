// The result table of the joint proof, written as a raw table block of the
// print list.
#include "stahl_ec3/hohlprofil/result_table.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/strops.h"
#include "jovlib/olifile.h"
#include "jovlib/olitext.h"
#include "jovlib/utilisation.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"

enum ColumnUnit { FORCE, MOMENT };
enum ColumnGroup { CHORD, BRACE_FORCES, IN_PLANE, OUT_OF_PLANE, GAP_SECTION };

// The force and moment columns, in the order of the table.  A field below
// 0 takes its value from the load row (the shears of brace 1) or from the
// row's node of the chord's statics: its governing end, the design forces
// N0,Ed and M0,Ed, and its gap section I-I.
enum {
  FROM_LOAD_VIP1 = -1,
  FROM_LOAD_VOP1 = -2,
  FROM_NODE_N0 = -3,
  FROM_NODE_M0 = -4,
  FROM_NODE_GAP_N0 = -5,
  FROM_NODE_GAP_M0 = -6,
  FROM_NODE_GAP_V0 = -7,
};
static const struct {
  int field;
  const char* header;
  const char* legend;
  ColumnUnit unit;
  ColumnGroup group;
} COLUMNS[] = {
    {FROM_NODE_N0, "     N╬\\0,Ed╬r"_cp, "N╬\\0,Ed╬r"_cp, FORCE, CHORD},
    {FROM_NODE_M0, "     M╬\\0,Ed╬r"_cp, "M╬\\0,Ed╬r"_cp, MOMENT, CHORD},
    {RESULT_N_ED, "     N╬\\1,Ed╬r"_cp, "N╬\\1,Ed╬r"_cp, FORCE, BRACE_FORCES},
    {RESULT_MIP1_ED, "  M╬\\ip,1,Ed╬r"_cp, "M╬\\ip,1,Ed╬r"_cp, MOMENT, IN_PLANE},
    {FROM_LOAD_VIP1, "  V╬\\ip,1,Ed╬r"_cp, "V╬\\ip,1,Ed╬r"_cp, FORCE, IN_PLANE},
    {RESULT_MOP1_ED, "  M╬\\op,1,Ed╬r"_cp, "M╬\\op,1,Ed╬r"_cp, MOMENT, OUT_OF_PLANE},
    {FROM_LOAD_VOP1, "  V╬\\op,1,Ed╬r"_cp, "V╬\\op,1,Ed╬r"_cp, FORCE, OUT_OF_PLANE},
    {RESULT_N_ED + 1, "     N╬\\2,Ed╬r"_cp, "N╬\\2,Ed╬r"_cp, FORCE, BRACE_FORCES},
    {RESULT_N_ED + 2, "     N╬\\3,Ed╬r"_cp, "N╬\\3,Ed╬r"_cp, FORCE, BRACE_FORCES},
    {FROM_NODE_GAP_N0, "    N╬/I╬\\0,Ed╬r"_cp, "N╬/I╬\\0,Ed╬r"_cp, FORCE, GAP_SECTION},
    {FROM_NODE_GAP_M0, "    M╬/I╬\\0,Ed╬r"_cp, "M╬/I╬\\0,Ed╬r"_cp, MOMENT, GAP_SECTION},
    {FROM_NODE_GAP_V0, "    V╬/I╬\\0,Ed╬r"_cp, "V╬/I╬\\0,Ed╬r"_cp, FORCE, GAP_SECTION},
};
enum { COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0] };

// The legend entries by group, in the order of the legend.
static const struct {
  ColumnGroup group;
  const char* text;
} LEGEND[] = {
    {CHORD, ": Schnittgrößen im Gurt"_cp},
    {BRACE_FORCES, ": Normalkraft in den Streben"},
    {IN_PLANE, ": Schnittgrößen (in der Ebene des Fachwerks) in Strebe 1"_cp},
    {OUT_OF_PLANE, ": Schnittgrößen (rechtwinklig zur Ebene des Fachwerks) in Strebe 1"_cp},
    {GAP_SECTION, ": Schnittgrößen im Schnitt I-I im Spalt"_cp},
};

// The shears of brace 1 only where the joint type takes them, as their
// moments are in the result rows; the chord's forces of a row with a node,
// the gap section's where it has one.  A frame corner has none: its legs
// are each checked with their own forces, and no end governs.
static double Column_Value(int column, const JointRecord* joint, int i) {
  const int field = COLUMNS[column].field;
  if (field >= 0) return joint->results[i].value[field];
  const bool bending = Takes_Brace_Bending(&joint->geometry);
  if (field == FROM_LOAD_VIP1) return bending ? joint->loads[i].Vip1 : 0.0;
  if (field == FROM_LOAD_VOP1) return bending ? joint->loads[i].Vop1 : 0.0;
  const ChordNodeRecord* node = &joint->results[i].node;
  if (node->count <= 0 || joint->geometry.jointType == JOINT_RE) return 0.0;
  if (field == FROM_NODE_N0) return Get_Chord_Design_Forces(node).N;
  if (field == FROM_NODE_M0) return Get_Chord_Design_Forces(node).M;
  if (node->gap < 0) return 0.0;
  if (field == FROM_NODE_GAP_N0) return node->gapSection.N;
  if (field == FROM_NODE_GAP_M0) return node->gapSection.M;
  return node->gapV;
}

// A total utilisation that could not be determined: the combination is
// not verified.
static bool Is_Not_Verified(double U) { return Judge_Utilisation(U).side == UTILISATION_NOT_DETERMINABLE; }

enum { MARKS_MAX = 3 };  // "*!G": the largest, above 1, outside its range

// The marks of row's total utilisation into marks, in the order the key
// explains them, their count: "*" the largest computed, "!" one above 1
// (the largest too), "G" one outside its range of validity, which keeps
// the other two: its number is shown, and the largest above 1 is the one
// the final result names.  None where the cell says itself what it is: a
// combination not verified, one without a utilisation.
static int Row_Marks(const JointResultRecord* row, double maximum, char (&marks)[MARKS_MAX + 1]) {
  const double U = row->value[RESULT_U_TOTAL];
  int n = 0;
  if (!Is_Not_Verified(U) && U > 0.001) {
    if (std::fabs(U - maximum) <= 0.0001) marks[n++] = '*';
    if (Judge_Utilisation(U).side == UTILISATION_ABOVE) marks[n++] = '!';
    if (row->validityViolated) marks[n++] = 'G';
  }
  marks[n] = '\0';
  return n;
}

// n blanks, n from 0 to 3: what a cell of fewer marks than its column
// leaves.
static const char* Blanks(int n) {
  assert(n >= 0 && n <= MARKS_MAX);
  return &"   "[MARKS_MAX - n];
}

// The total utilisation as its verdict shows it, in a cell of 7 + marks
// characters: red when it lies above 1 or outside its range of validity,
// blue when it is the largest computed and neither, with its marks; red
// "n.e." with the failed marker when it could not be verified.
static void Write_Utilisation_Cell(OLIFile* file, const JointResultRecord* row, double maximum, int marks_width) {
  const double U = row->value[RESULT_U_TOTAL];
  const UtilisationVerdict v = Judge_Utilisation(U);
  if (Is_Not_Verified(U)) {
    OLI_Print(file, "%s  n.e.╬H!!╬r%s%s"_cp, Get_OLI_Red_On(), Blanks(marks_width - 1), Get_OLI_Colour_Off());
    return;
  }
  if (!(U > 0.001)) {  // nothing to verify
    OLI_Print(file, "   ---  %s", Blanks(marks_width - 1));
    return;
  }
  char marks[MARKS_MAX + 1];
  const int n = Row_Marks(row, maximum, marks);
  const bool red = v.side == UTILISATION_ABOVE || row->validityViolated;
  OLI_Print(file, "%s%7.3lf", red ? Get_OLI_Red_On() : n ? Get_OLI_Blue_On() : "", v.shown);
  if (n) OLI_Print(file, "╬H%s╬r"_cp, marks);
  OLI_Print(file, "%s%s", Blanks(marks_width - n), Get_OLI_Colour_Off());
}

// The name column.  The name follows the last column after two blanks.
// Without the rotation column it takes that column's place, the 8
// characters up to the block's last position (x6), where the table's
// closing rule stands: the name keeps to those 8 characters less its two
// blanks, so that the rule crosses no letter.  After the rotation column
// no rule follows and the name keeps its length.
enum { NAME_GAP = 2, ROTATION_COLUMN_WIDTH = 8, NAME_ROOM = ROTATION_COLUMN_WIDTH - NAME_GAP };

// The name of a combination as its column shows it, in buf: without its
// surrounding blanks, without line breaks and escape bytes (a user's text
// is no layout), cut to room characters as the print font counts them.
static const char* Name_In_Column(const LoadCaseRow* row, int room, char (&buf)[LOAD_CASE_NAME_SIZE]) {
  Copy_String_Bounded(buf, row->name, LOAD_CASE_NAME_SIZE);
  Remove_Print_Breaks(buf);
  Trim_String(buf);
  while (MT_String_Length(buf) > room) buf[std::strlen(buf) - 1] = '\0';
  Trim_String(buf);
  return buf;
}

void Print_Joint_Result_Table(const JointRecord* joint, OLIFile* file) {
  if (!joint || !file || joint->loadCount != joint->resultCount) return;
  const int cases = joint->loads && joint->results ? joint->loadCount : 0;
  double force, moment;
  Get_Display_Unit_Factors(joint->loadUnit, &force, &moment);
  const char* force_unit = joint->loadUnit == 0 || joint->loadUnit == 1 ? " kN  "
                           : joint->loadUnit == 2                      ? " N   "
                                                                       : "     ";
  const char* moment_unit = joint->loadUnit == 0   ? "kNm  "
                            : joint->loadUnit == 1 ? "kNcm "
                            : joint->loadUnit == 2 ? " Nm  "
                                                   : "     ";

  // Columns that carry a value in at least one combination.
  bool present[COLUMN_COUNT] = {};
  bool with_U = false, with_rotation = false, outside = false;
  for (int i = 0; i < cases; ++i) {
    for (int c = 0; c < COLUMN_COUNT; ++c) {
      const double factor = COLUMNS[c].unit == MOMENT ? moment : force;
      if (std::fabs(Column_Value(c, joint, i) * factor) > 0.01) present[c] = true;
    }
    const double U = joint->results[i].value[RESULT_U_TOTAL];
    if (U > 0.001 || Is_Not_Verified(U)) with_U = true;
    if (joint->results[i].rotationOk != 0) with_rotation = true;
    if (joint->results[i].validityViolated) outside = true;
  }
  int m1 = 0, m2 = 0, m3 = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    if (!present[c]) continue;
    if (COLUMNS[c].group == CHORD) ++m1;
    else if (COLUMNS[c].group == GAP_SECTION) ++m3;
    else ++m2;
  }
  // The largest utilisation computed is starred, also beside a combination
  // that could not be verified; one computed in such a combination leaves
  // no star, its cell being "n.e.".  Every one above 1 is marked "!", and
  // every one outside its range "G": the column is as wide as the most
  // marks a cell carries ("1.296*!G").
  const int largest = Find_Largest_Computed_Load_Case(joint);
  const double maximum = largest >= 0 ? joint->results[largest].value[RESULT_U_TOTAL] : 0.0;
  int marks_width = 1;
  bool exceeded = false;
  for (int i = 0; i < cases; ++i) {
    char marks[MARKS_MAX + 1];
    marks_width = std::max(marks_width, Row_Marks(&joint->results[i], maximum, marks));
    exceeded = std::strchr(marks, '!') || exceeded;
  }
  const int m = m1 + m2 + m3, e = with_U ? 1 : 0, u_width = with_U ? 7 + marks_width : 0;

  End_OLI_Text(file);
  OLI_setFlags(file, 640);
  Write_OLI_Text(file, "%s╬H"_cp, OLI_Indent_Prefix);
  if (m > 0) Write_OLI_Text(file, "Schnittgrößen"_cp);
  if (m > 0 && (with_U || with_rotation)) Write_OLI_Text(file, " und ");
  if (with_U || with_rotation) Write_OLI_Text(file, "Ausnutzungen");
  Write_OLI_Text(file, "\n");
  End_OLI_Text(file);

  OLI_Print(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
  if (m + e + (with_rotation ? 1 : 0) > 9 || cases > 20) OLI_Print(file, " 0 0 0 0 0 0 0 %d", 2);
  OLI_Print(file, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", 4.5 + 10 * m1,
            4.5 + 10 * (m1 + m2), 4.4 + 10 * m, 4.6 + 10 * m, 4.6 + 10 * m + u_width,
            12.6 + 10 * m + u_width);
  OLI_Print(file, " Lk  ");
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (present[c]) OLI_Print(file, "%s", COLUMNS[c].header);
  if (with_U) OLI_Print(file, "    U   %s", Blanks(marks_width - 1));
  if (with_rotation) OLI_Print(file, "  GelRot");
  OLI_Print(file, "\n --  ");
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (present[c]) OLI_Print(file, "    %5s ", COLUMNS[c].unit == MOMENT ? moment_unit : force_unit);
  if (with_U) OLI_Print(file, "        %s", Blanks(marks_width - 1));
  if (with_rotation) OLI_Print(file, "        ");
  OLI_Print(file, "\n");
  for (int i = 0; i < cases; ++i) {
    OLI_Print(file, " %-4d", i + 1);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
      if (!present[c]) continue;
      const double value = Column_Value(c, joint, i);
      const bool is_moment = COLUMNS[c].unit == MOMENT;
      if (std::fabs(value) * (is_moment ? 1e-6 : 0.001) > 0.001)
        OLI_Print(file, "%9.2lf ", value * (is_moment ? moment : force));
      else
        OLI_Print(file, "     ---  ");
    }
    if (with_U) Write_Utilisation_Cell(file, &joint->results[i], maximum, marks_width);
    if (with_rotation) {
      // A combination without the check (no weld held to a joint whose
      // resistance is known) shows a dash, neither passed nor failed.
      const int rotation = joint->results[i].rotationOk;
      OLI_Print(file, "    %s  ", rotation > 0 ? Get_OK_Marker() : rotation < 0 ? Get_Failed_Marker() : "- ");
    }
    char name[LOAD_CASE_NAME_SIZE];
    if (*Name_In_Column(&joint->loads[i], with_rotation ? int(LOAD_CASE_NAME_SIZE) : int(NAME_ROOM), name))
      OLI_Print(file, "  %s", name);
    OLI_Print(file, "\n");
  }
  OLI_Print(file, "#END_OF_TEXT\n");

  // The legend, one entry per group of present columns.
  OLI_setYPositionCM(file, 1, -0.5f);
  OLI_setFlags(file, 896);
  Set_OLI_Para_Style(3);
  Write_OLI_Text(file, "%s", OLI_Indent_Prefix);
  int cell = 0;
  for (const auto& entry : LEGEND) {
    char text[256] = "";
    for (int c = 0; c < COLUMN_COUNT; ++c) {
      if (!present[c] || COLUMNS[c].group != entry.group) continue;
      if (*text) std::strncat(text, ",", sizeof text - std::strlen(text) - 1);
      std::strncat(text, COLUMNS[c].legend, sizeof text - std::strlen(text) - 1);
    }
    if (!*text) continue;
    std::strncat(text, entry.text, sizeof text - std::strlen(text) - 1);
    Write_OLI_Cell(file, cell, 3, text);
    cell += 2;
  }
  if (with_U) Write_OLI_Cell(file, cell++, 3, "U: Gesamtausnutzung");
  if (with_rotation) Write_OLI_Cell(file, cell++, 3, "GelRot: Kontrolle der Gelenkrotation");
  Write_OLI_Text(file, "\n╬H*╬r) maximale Ausnutzung\n"_cp);
  if (exceeded)
    Write_OLI_Text(file, "%s╬H!╬r) Ausnutzung größer als 1: Nachweis nicht erbracht%s\n"_cp, Get_OLI_Red_On(),
                   Get_OLI_Colour_Off());
  if (outside)
    Write_OLI_Text(file, "%s╬HG╬r) Gültigkeitsbereich der Tabelle nicht eingehalten%s\n"_cp,
                   Get_OLI_Red_On(), Get_OLI_Colour_Off());
  // Its utilisations hold no resistance of the joint.
  if (!Checks_Joint_Resistances(joint))
    Write_OLI_Text(file, "%s%s%s\n", Get_OLI_Red_On(), Get_Joint_Unchecked_Text(joint), Get_OLI_Colour_Off());
  Set_OLI_Para_Style(4);
  Add_OLI_Space_Before(0.3);
}

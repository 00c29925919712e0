// The "Schnittgrößen" block of the joint proof: the load combinations with
// the columns that carry a value, as paragraphs or as a table, beside the
// symbol of the joint type's sign convention.
#include <cmath>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/strops.h"
#include "jovlib/olifile.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/load_sign_sketch.h"

enum { TABLE_FROM_ROWS = 5, SYMBOL_MARGIN_SLOT = 1 };

// The columns in print order: the chord ends, brace 1 with its moments and
// shears, then braces 2 and 3.
enum Column { N0L, M0L, V0L, N0R, M0R, V0R, N1, MIP1, VIP1, MOP1, VOP1, N2, N3, COLUMN_COUNT };

static const struct {
  double LoadCaseRow::*value;
  bool moment;
  const char* symbol;  // in paragraphs
  const char* title;   // in the table's header
} Columns[COLUMN_COUNT] = {
    {&LoadCaseRow::N0l, false, "N╬\\0l,Ed╬r"_cp, "  N╬\\0l,Ed╬r "_cp},
    {&LoadCaseRow::M0l, true, "M╬\\0l,Ed╬r"_cp, "  M╬\\0l,Ed╬r "_cp},
    {&LoadCaseRow::V0l, false, "V╬\\0l,Ed╬r"_cp, "  V╬\\0l,Ed╬r "_cp},
    {&LoadCaseRow::N0r, false, "N╬\\0r,Ed╬r"_cp, "  N╬\\0r,Ed╬r "_cp},
    {&LoadCaseRow::M0r, true, "M╬\\0r,Ed╬r"_cp, "  M╬\\0r,Ed╬r "_cp},
    {&LoadCaseRow::V0r, false, "V╬\\0r,Ed╬r"_cp, "  V╬\\0r,Ed╬r "_cp},
    {&LoadCaseRow::N1, false, "N╬\\1,Ed╬r"_cp, "   N╬\\1,Ed╬r "_cp},
    {&LoadCaseRow::Mip1, true, "M╬\\ip,1,Ed╬r"_cp, "M╬\\ip,1,Ed╬r "_cp},
    {&LoadCaseRow::Vip1, false, "V╬\\ip,1,Ed╬r"_cp, "V╬\\ip,1,Ed╬r "_cp},
    {&LoadCaseRow::Mop1, true, "M╬\\op,1,Ed╬r"_cp, "M╬\\op,1,Ed╬r "_cp},
    {&LoadCaseRow::Vop1, false, "V╬\\op,1,Ed╬r"_cp, "V╬\\op,1,Ed╬r "_cp},
    {&LoadCaseRow::N2, false, "N╬\\2,Ed╬r"_cp, "   N╬\\2,Ed╬r "_cp},
    {&LoadCaseRow::N3, false, "N╬\\3,Ed╬r"_cp, "   N╬\\3,Ed╬r "_cp},
};

// What the block is printed with: the unit's factors and names, the
// columns shown and whether the symbol stands beside it.
struct LoadPrint {
  double force, moment;
  const char* forceUnit;   // in paragraphs
  const char* momentUnit;
  const char* forceCell;   // in the table's unit line
  const char* momentCell;
  bool shown[COLUMN_COUNT];
  int shownCount;
  bool symbol;
};

static void Set_Units(int unit, LoadPrint* p) {
  Get_Display_Unit_Factors(unit, &p->force, &p->moment);
  Get_Load_Unit_Names(unit, &p->forceUnit, &p->momentUnit);
  static const char* const Force_Cell[] = {" kN  ", " kN  ", " N   "};
  static const char* const Moment_Cell[] = {"kNm  ", "kNcm ", " Nm  "};
  const bool known = unit >= 0 && unit <= 2;
  p->forceCell = known ? Force_Cell[unit] : "";
  p->momentCell = known ? Moment_Cell[unit] : "";
}

static double Display_Value(const LoadPrint* p, const LoadCaseRow* row, int c) {
  return row->*Columns[c].value * (Columns[c].moment ? p->moment : p->force);
}

// The columns of the values that the joint type takes: a value it does
// not take is not shown, whatever the row holds.
static bool Is_Candidate(const JointGeometryRecord* g, int c) {
  if (c <= V0R) return true;
  const int taken = Get_Joint_Load_Values(g);
  switch (c) {
    case N1: return taken & JOINT_LOAD_N1;
    case MIP1: case VIP1: case MOP1: case VOP1: return taken & JOINT_LOAD_BRACE1_BENDING;
    case N2: return taken & JOINT_LOAD_N2;
    case N3: return taken & JOINT_LOAD_N3;
    default: return false;
  }
}

static void Choose_Columns(const JointRecord* r, LoadPrint* p) {
  p->shownCount = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    p->shown[c] = false;
    if (!Is_Candidate(&r->geometry, c)) continue;
    for (int i = 0; i < r->loadCount && !p->shown[c]; ++i)
      p->shown[c] = Has_Load_Values(&r->loads[i]) && std::fabs(Display_Value(p, &r->loads[i], c)) > 0.01;
    if (p->shown[c]) ++p->shownCount;
  }
}

// X, DY and DK joints stand braces on both faces of the chord: their
// symbols have the chord in the middle and are taller.
static bool Has_Braces_On_Both_Faces(const JointGeometryRecord* g) {
  return g->jointType == JOINT_X || g->jointType == JOINT_DY || g->jointType == JOINT_DK;
}

// The symbol of the joint type's sign convention at the right margin; the
// text goes on at the height where the symbol began.
static void Place_Symbol(const JointRecord* r, OLIFile* f) {
  static const char* const Codes[JOINT_TYPE_COUNT] = {"T", "X", "K", "KT", "DY", "DK", "RE"};
  const JointGeometryRecord* g = &r->geometry;
  const char* code = Codes[g->jointType];
  if (g->spatial && g->jointType == JOINT_TY) code = "TT";
  if (g->spatial && g->jointType == JOINT_X) code = "XX";
  char name[32];
  std::snprintf(name, sizeof name, "hohllasten_%s", code);
  End_OLI_Text(f);
  OLI_storeYPosition(f, SYMBOL_MARGIN_SLOT);
  OLI_setMarginsCM(f, 1, 13.5f, 0.0f);
  if (Has_Drawn_Load_Sign_Sketch(g))  // brace 1 at the angle the proof takes
    Write_Load_Sign_Sketch(f, g);
  else
    Write_OLI_Symbol_Graphic(f, name, 3.5, Has_Braces_On_Both_Faces(g) ? 3.0 : 2.5);
  OLI_restoreYPosition(f, SYMBOL_MARGIN_SLOT);
  OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
}

static void Print_Legend(const LoadPrint* p, OLIFile* f) {
  const bool in_plane = p->shown[MIP1] || p->shown[VIP1];
  const bool out_of_plane = p->shown[MOP1] || p->shown[VOP1];
  if (!in_plane && !out_of_plane) return;
  if (p->symbol && !out_of_plane) return;  // the symbol shows the in-plane indices
  Write_OLI_Text(f, "%s╬S"_cp, OLI_Indent_Prefix);
  if (in_plane) Write_OLI_Text(f, "%s", "Index ip: Biegung in der Betrachtungsebene");
  if (in_plane && out_of_plane) Write_OLI_Text(f, "%s", ",  ");
  if (out_of_plane) Write_OLI_Text(f, "%s", "Index op: Biegung rechtwinklig zur Betrachtungsebene");
  Write_OLI_Text(f, "\n");
}

// The row's name without surrounding blanks, line breaks or escapes.
static void Printable_Name(const LoadCaseRow* row, char name[LOAD_CASE_NAME_SIZE]) {
  Copy_String_Bounded(name, row->name, LOAD_CASE_NAME_SIZE);
  Remove_Print_Breaks(name);
  Trim_String(name);
}

static void Print_Paragraph_Row(const JointRecord* r, const LoadPrint* p, int i, OLIFile* f) {
  const LoadCaseRow* row = &r->loads[i];
  Write_OLI_Text(f, "%sLk %d", OLI_Indent_Prefix, i + 1);
  char name[LOAD_CASE_NAME_SIZE];
  Printable_Name(row, name);
  if (r->print.resultMode == PRINT_RESULTS_TABULAR || !name[0])
    Write_OLI_Text(f, ":");
  else
    Write_OLI_Text(f, ": ╬t%s\n%s"_cp, Mark_Text_Grey(name), OLI_Indent_Prefix);
  Write_OLI_Text(f, " ╬t"_cp);
  // The values start at the 5 cm tab of a 17 cm line and take up to about
  // 3.9 cm each ("M ip,1,Ed = -123.45 kNm, "): three fit on a line, two
  // beside the sign-convention sketch at 13.5 cm.  More run into the
  // sketch and wrap back to the left margin under the row's label.
  const int per_line = p->symbol ? 2 : 3;
  int written = 0;
  for (int c = 0; c < COLUMN_COUNT; ++c) {
    const double v = Display_Value(p, row, c);
    if (!p->shown[c] || !(std::fabs(v) > 0.01)) continue;
    if (written > 0 && written % per_line == 0) Write_OLI_Text(f, "\n%s ╬t"_cp, OLI_Indent_Prefix);
    Write_OLI_Text(f, "%s%s = %.2lf %s", written % per_line ? ", " : "", Columns[c].symbol, v,
                   Columns[c].moment ? p->momentUnit : p->forceUnit);
    ++written;
  }
  Write_OLI_Text(f, "\n");
}

static void Print_Table(const JointRecord* r, const LoadPrint* p, int rows, OLIFile* f) {
  End_OLI_Text(f);
  const int wide = (p->symbol && p->shownCount > 8) || rows > 20 ? 2 : 0;
  OLI_Print(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2 0 0 0 0 0 0 0 %d\n4.5 %.1lf\n Lk    ", wide,
            9.0 * p->shownCount + 5.0);
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (p->shown[c]) OLI_Print(f, "%s", Columns[c].title);
  OLI_Print(f, "\n       ");
  for (int c = 0; c < COLUMN_COUNT; ++c)
    if (p->shown[c]) OLI_Print(f, "   %5s ", Columns[c].moment ? p->momentCell : p->forceCell);
  OLI_Print(f, "\n");
  for (int i = 0; i < r->loadCount; ++i) {
    const LoadCaseRow* row = &r->loads[i];
    if (!Has_Load_Values(row)) continue;
    OLI_Print(f, " %-4d", i + 1);
    for (int c = 0; c < COLUMN_COUNT; ++c)
      if (p->shown[c]) OLI_Print(f, " %8.2lf", Display_Value(p, row, c));
    char name[LOAD_CASE_NAME_SIZE];
    Printable_Name(row, name);
    if (name[0]) OLI_Print(f, "  %s", name);
    OLI_Print(f, "\n");
  }
  OLI_Print(f, "#END_OF_TEXT\n");
}

void Print_Load_Table(const JointRecord* r, OLIFile* f) {
  if (!f || !r || !r->loads || r->loadCount < 1) return;
  int loaded = 0;
  for (int i = 0; i < r->loadCount; ++i) loaded += Has_Load_Values(&r->loads[i]);
  if (loaded == 0) return;

  LoadPrint p;
  Set_Units(r->loadUnit, &p);
  Choose_Columns(r, &p);
  const int type = r->geometry.jointType;
  p.symbol = r->print.sketches && type >= 0 && type < JOINT_TYPE_COUNT;
  if (p.symbol) Place_Symbol(r, f);
  Write_OLI_Text(f, "%s╬HSchnittgrößen\n"_cp, OLI_Indent_Prefix);
  Print_Legend(&p, f);
  if (r->loadCount >= TABLE_FROM_ROWS) {
    Print_Table(r, &p, loaded, f);
    return;
  }
  Set_OLI_Tab_Interval(2, 5.0);
  for (int i = 0; i < r->loadCount; ++i)
    if (Has_Load_Values(&r->loads[i])) Print_Paragraph_Row(r, &p, i, f);
  Clear_OLI_Tabs();
}

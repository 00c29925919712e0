// The loads page's table of load combinations: pictures and columns by joint
// type, the conversion between the joint's rows (N, Nmm) and the table's
// rows (display units), the click handler with its requests and the import
// of a text file of section forces.
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "itools/keyblock.h"
#include "itools/strops.h"
#include "itools/trackmem.h"
#include "jovlib/olitext.h"
#include "stahl_ec3/hohlprofil/component_forces.h"
#include "stahl_ec3/hohlprofil/design_forces.h"
#include "stahl_ec3/hohlprofil/joint_load_values.h"
#include "stahl_ec3/hohlprofil/loadnotes.h"
#include "stahl_ec3/hohlprofil/loads_page_intern.h"
#include "widgets/edittable.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

enum {
  TABLE_OFFSET = 70,  // the table stands this far below the pictures
  ROW_HEIGHT = 22,
  FIELD_DY = 10,      // value and name fields below a row's top
  NAME_FIELD = LOAD_CASE_NAME_LENGTH + 1,
  TEXT_IMPORT_MAX_NUMBERS = 11,
};

LoadsPageRequests Loads_Page_Requests;
LoadsPageState Loads_Page = {-1, -1, -1, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}};

static int Fields_Enabled = 1;  // the fields are never switched off

/* ---- columns ---- */

typedef double LoadTableRow::*RowValue;

// The six chord values that every row shows first.
static const RowValue Chord_Values[6] = {&LoadTableRow::N0l, &LoadTableRow::M0l, &LoadTableRow::V0l,
                                         &LoadTableRow::N0r, &LoadTableRow::M0r, &LoadTableRow::V0r};
static const RowValue All_Values[13] = {
    &LoadTableRow::N1,  &LoadTableRow::N2,  &LoadTableRow::N3,  &LoadTableRow::Mip1, &LoadTableRow::Mop1,
    &LoadTableRow::Vip1, &LoadTableRow::Vop1, &LoadTableRow::N0l, &LoadTableRow::M0l, &LoadTableRow::V0l,
    &LoadTableRow::N0r, &LoadTableRow::M0r, &LoadTableRow::V0r};

// What a joint type shows after the chord values, and where its name
// field stands; length 0 keeps the field's 40 characters.
struct TypeColumns {
  int count;
  RowValue values[5];
  int name_dx;
  int name_length;
};

static TypeColumns Columns_Of_Page(void) {
  const LoadsPageState& s = Loads_Page;
  if (s.jointType == JOINT_RE) return {0, {}, 539, 0};
  if (s.planeTYX)
    return {5, {&LoadTableRow::N1, &LoadTableRow::Mip1, &LoadTableRow::Vip1, &LoadTableRow::Mop1, &LoadTableRow::Vop1},
            949, 0};
  switch (s.jointType) {
    case JOINT_TY:
    case JOINT_DY: return {1, {&LoadTableRow::N1}, 621, 37};
    case JOINT_KT: return {3, {&LoadTableRow::N1, &LoadTableRow::N2, &LoadTableRow::N3}, 785, 17};
    default: return {2, {&LoadTableRow::N1, &LoadTableRow::N2}, 703, 27};  // X spatial, K/N, DK
  }
}

static void Add_Value_Field(int area, int x, int y, double* value) {
  const SketchPalette& p = Sketch_Palette;
  Add_Float_Field_to_Area(area, x, y, value, "%8.2f", p.normal_font, p.blue, &Fields_Enabled);
}

void Draw_Load_Table_Row(int, int area, int x, int y, void* data) {
  LoadTableRow* row = static_cast<LoadTableRow*>(data);
  assert(row);
  const SketchPalette& p = Sketch_Palette;
  for (int i = 0; i < 6; ++i) Add_Value_Field(area, x + 47 + 82 * i, y + FIELD_DY, &(row->*Chord_Values[i]));
  const TypeColumns c = Columns_Of_Page();
  for (int i = 0; i < c.count; ++i) Add_Value_Field(area, x + 539 + 82 * i, y + FIELD_DY, &(row->*c.values[i]));
  Add_Text_Field_to_Area(area, x + c.name_dx, y + FIELD_DY, row->name, p.normal_font, p.blue, &Fields_Enabled);
  if (c.name_length > 0) Set_Text_Field_Max_Length(area, c.name_length);
}

/* ---- pictures ---- */

static void Picture(int area, const char* file, int x0, int y0, int x1, int y1) {
  Add_Picture_Item_to_Area(area, file, x0, y0, x1, y1, Sketch_Palette.white);
}

// The right edge of the table.
static int Add_Pictures(int area, int x, int y) {
  const LoadsPageState& s = Loads_Page;
  const int unit = s.unit >= 0 && s.unit <= 2 ? s.unit + 1 : 1;
  char file[64];
  if (s.planeTYX) {
    Picture(area, "EC3_hohllasten_m3.bmp", x, y, x + 1290, y + 65);
    std::snprintf(file, sizeof file, "EC3_hohllasten_m3_%d.bmp", unit);
    Picture(area, file, x, y, x + 1285, y + 65);
  } else {
    const char* titles = "EC3_hohllasten_n2.bmp";  // X spatial, K/N, DK
    int unit_right = x + 700;
    switch (s.jointType) {
      case JOINT_TY:
      case JOINT_DY: titles = "EC3_hohllasten_n1.bmp", unit_right = x + 600; break;
      case JOINT_KT: titles = "EC3_hohllasten_n3.bmp", unit_right = x + 940; break;
      case JOINT_RE: titles = "EC3_hohllasten_n0.bmp", unit_right = x + 550; break;
      default: break;
    }
    Picture(area, titles, x, y, x + 945, y + 65);
    std::snprintf(file, sizeof file, "EC3_hohllasten_%d.bmp", unit);
    Picture(area, file, x, y, unit_right, y + 65);
  }
  switch (s.jointType) {
    case JOINT_TY: Picture(area, s.spatial ? "EC3_hohllasten_TT_pic.bmp" : "EC3_hohllasten_T_pic.bmp", 560, 375, 930, 630); break;
    case JOINT_X: Picture(area, s.spatial ? "EC3_hohllasten_XX_pic.bmp" : "EC3_hohllasten_X_pic.bmp", 560, 365, 930, 630); break;
    case JOINT_KN: Picture(area, "EC3_hohllasten_K_pic.bmp", 560, 375, 930, 630); break;
    case JOINT_KT: Picture(area, "EC3_hohllasten_KT_pic.bmp", 560, 375, 930, 630); break;
    case JOINT_DY: Picture(area, "EC3_hohllasten_DY_pic.bmp", 560, 365, 930, 630); break;  // braces on both faces
    case JOINT_DK: Picture(area, "EC3_hohllasten_DK_pic.bmp", 560, 365, 930, 630); break;
    case JOINT_RE: Picture(area, "EC3_hohllasten_RE_pic.bmp", 710, 405, 930, 630); break;
    default: break;
  }
  return s.planeTYX ? x + 1285 : x + 940;
}

/* ---- the table ---- */

// A new empty table at the kept place with the default row and the
// features of every load table.
static int Create_Load_Table(int right) {
  const LoadsPageState& s = Loads_Page;
  const int t = Create_Edit_Table(s.area, s.y, s.x + 5, right, ROW_HEIGHT, sizeof(LoadTableRow),
                                  Draw_Load_Table_Row);
  if (t < 0) return -1;
  LoadTableRow empty = {};
  Pad_String(empty.name, NAME_FIELD);
  Set_Edit_Table_Default_Row(t, &empty);
  Set_Edit_Table_Option(t, EDIT_TABLE_NUMBERS, -3, 10);
  Set_Edit_Table_Option(t, EDIT_TABLE_DELETE, 0, -2);
  Set_Edit_Table_Option(t, EDIT_TABLE_DUPLICATE, 19, -2);
  Set_Edit_Table_Option(t, EDIT_TABLE_APPEND, 3, -2);
  Set_Edit_Table_Max_Rows(t, LOAD_CASE_MAX_ROWS);
  return t;
}

static int Table_Right_Edge(void) { return Loads_Page.planeTYX ? Loads_Page.x + 1285 : Loads_Page.x + 940; }

static void Free_Built_Table(void) {
  LoadsPageState& s = Loads_Page;
  if (s.builtTable < 0) return;
  Free_Edit_Table(s.builtTable);
  if (s.shownTable == s.builtTable) s.shownTable = -1;
  s.builtTable = -1;
}

static bool Is_Moment_Value(RowValue v) {
  return v == &LoadTableRow::M0l || v == &LoadTableRow::M0r || v == &LoadTableRow::Mip1 || v == &LoadTableRow::Mop1;
}

// Whether value v of the row, shown in the unit of the factors, lies within
// the bounds of the data file once in N or Nmm (a NaN does not).
static bool Is_Value_Within_Bounds(const LoadTableRow* row, RowValue v, double force, double moment) {
  const bool m = Is_Moment_Value(v);
  return Is_Load_Within_Bounds(row->*v / (m ? moment : force), m);
}

// Values of the table beyond the data file's bounds (typed, a column
// filled from a huge start, or shown numbers that a change of the unit made
// larger) are set to 0 before they reach the joint, so that the data file
// reads back what it saved and no number is cut silently; returns how many
// were.
static int Clear_Values_Out_Of_Range(LoadTableRow* row, double force, double moment) {
  int n = 0;
  for (RowValue v : All_Values)
    if (!Is_Value_Within_Bounds(row, v, force, moment)) row->*v = 0, ++n;
  return n;
}

void Store_Load_Table_Rows(int table, JointRecord* joint) {
  if (!joint) return;
  const int unit = joint->loadUnit;
  Resize_Load_Table(joint, Count_Edit_Table_Rows(table));  // at least one row
  joint->loadUnit = unit;
  double force, moment;
  Get_Display_Unit_Factors(unit, &force, &moment);
  int i = 0, cleared = 0;
  for (void* p = Get_First_Edit_Table_Row(table); p && i < joint->loadCount; p = Get_Next_Edit_Table_Row(table), ++i) {
    LoadTableRow* t = static_cast<LoadTableRow*>(p);
    cleared += Clear_Values_Out_Of_Range(t, force, moment);
    LoadCaseRow* r = &joint->loads[i];
    Copy_String_Bounded(r->name, t->name, NAME_FIELD);
    r->N1 = t->N1 / force, r->N2 = t->N2 / force, r->N3 = t->N3 / force;
    r->Mip1 = t->Mip1 / moment, r->Mop1 = t->Mop1 / moment;
    r->Vip1 = t->Vip1 / force, r->Vop1 = t->Vop1 / force;
    r->N0l = t->N0l / force, r->M0l = t->M0l / moment, r->V0l = t->V0l / force;
    r->N0r = t->N0r / force, r->M0r = t->M0r / moment, r->V0r = t->V0r / force;
  }
  for (; i < joint->loadCount; ++i) Pad_String(joint->loads[i].name, NAME_FIELD);
  if (cleared > 0) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "%d Wert(e) der Lasttabelle %s jenseits jeder möglichen Schnittgröße (über 100 Mio. kN bzw. "
                  "kNm) und wurde(n) auf 0 gesetzt."_cp,
                  cleared, cleared == 1 ? "liegt"_cp : "liegen"_cp);
    PrintMessage(text);
  }
}

void Add_Load_Table_to_Page(JointRecord* joint, int area, int x, int* y) {
  if (!joint || !y) return;
  LoadsPageState& s = Loads_Page;
  if (s.builtTable >= 0) {
    Store_Load_Table_Rows(s.builtTable, joint);
    Free_Built_Table();
  }
  const JointGeometryRecord& g = joint->geometry;
  s.jointType = g.jointType;
  s.spatial = g.spatial;
  s.unit = joint->loadUnit;
  s.planeTYX = Takes_Brace_Bending(&g);  // plane T, Y and X joints
  s.area = area, s.x = x, s.y = *y + TABLE_OFFSET;
  const int right = Add_Pictures(area, x, *y);
  const int t = Create_Load_Table(right);
  if (t < 0) return;
  double force, moment;
  Get_Display_Unit_Factors(joint->loadUnit, &force, &moment);
  for (int i = 0; joint->loads && i < joint->loadCount; ++i) {
    const LoadCaseRow* r = &joint->loads[i];
    LoadTableRow row = {};
    Copy_String_Bounded(row.name, r->name, NAME_FIELD);
    Pad_String(row.name, NAME_FIELD);
    row.N1 = r->N1 * force, row.N2 = r->N2 * force, row.N3 = r->N3 * force;
    row.Mip1 = r->Mip1 * moment, row.Mop1 = r->Mop1 * moment;
    row.Vip1 = r->Vip1 * force, row.Vop1 = r->Vop1 * force;
    row.N0l = r->N0l * force, row.M0l = r->M0l * moment, row.V0l = r->V0l * force;
    row.N0r = r->N0r * force, row.M0r = r->M0r * moment, row.V0r = r->V0r * force;
    if (!Append_Edit_Table_Row(t, &row)) Abort_Out_Of_Memory();
  }
  s.builtTable = t;
  const double* a[3] = {&g.braces[0].angle, &g.braces[1].angle, &g.braces[2].angle};
  const bool second = g.jointType == JOINT_KN || g.jointType == JOINT_KT || g.jointType == JOINT_DK;
  s.comparedAngles[0] = s.comparedAngles[1] = 0;
  s.comparedAngles[2] = *a[0];
  s.comparedAngles[3] = second ? 180 - *a[1] : 0;
  s.comparedAngles[4] = g.jointType == JOINT_KT ? *a[2] : 0;
}

void Show_Load_Table(void) {
  Draw_Edit_Table(Loads_Page.builtTable);
  Loads_Page.shownTable = Loads_Page.builtTable;
}

void Get_Load_Table_from_Page(JointRecord* joint) {
  if (!joint || Loads_Page.builtTable < 0) return;
  Store_Load_Table_Rows(Loads_Page.builtTable, joint);
  Free_Built_Table();
}

/* ---- rows put in by the imports ---- */

int Is_Empty_Load_Table_Row(const LoadTableRow* row) {
  for (RowValue v : All_Values)
    if (std::fabs(row->*v) > 0.01) return 0;
  return 1;
}

int Is_Load_Table_Row_In_Range(const LoadTableRow* row) {
  double force, moment;
  Get_Display_Unit_Factors(Loads_Page.unit, &force, &moment);
  for (RowValue v : All_Values)
    if (!Is_Value_Within_Bounds(row, v, force, moment)) return 0;
  return 1;
}

int Append_Load_Table_Row(const LoadTableRow* row) {
  const int t = Loads_Page.shownTable;
  if (Count_Edit_Table_Rows(t) >= LOAD_CASE_MAX_ROWS) return 0;
  if (!Append_Edit_Table_Row(t, row)) Abort_Out_Of_Memory();
  return 1;
}

// The notice of count combinations and what befell them ("nicht
// übernommen"), with the reason.  The protocol keeps it after the box is
// gone.  It is written first: a protocol that the end of the program kept
// from being written (its old lines not read to the end) is said in the
// notice, which would otherwise send the user to lines that are not there.
static void Report_Load_Rows(int count, const char* befell, const char* reason,
                             const std::vector<std::string>* lines) {
  if (count < 1) return;
  const char* what = count == 1 ? "Lastkombination wurde" : "Lastkombinationen wurden";
  int written = 0;
  if (FILE* protocol = Open_Import_Protocol(0, 0)) {
    std::fprintf(protocol, "%d %s %s: %s\n", count, what, befell, reason);
    if (lines)
      for (const std::string& line : *lines) std::fprintf(protocol, "  %s\n", line.c_str());
    written = Close_Import_Protocol(protocol) == 0;
  }
  const bool ended = !written && Host_End_Requested();
  char text[500];
  std::snprintf(text, sizeof text, "%d %s %s:\n%s%s", count, what, befell, reason,
                ended ? "\nDas Importprotokoll wurde nicht geschrieben, da das Programm beendet wird." : "");
  PrintMessage(text);
}

void Report_Load_Rows_Left_Out(int count, const char* reason, const std::vector<std::string>* lines) {
  Report_Load_Rows(count, "nicht übernommen"_cp, reason, lines);
}

/* ---- the text-file import ---- */

// The numbers per combination of the text import after the six chord
// values, in the order of the file.
static int Text_Import_Values(RowValue values[5]) {
  const LoadsPageState& s = Loads_Page;
  const RowValue plane[5] = {&LoadTableRow::N1, &LoadTableRow::Mip1, &LoadTableRow::Vip1, &LoadTableRow::Mop1,
                             &LoadTableRow::Vop1};
  int n = 0;
  if (s.jointType == JOINT_RE) n = 0;
  else if (s.planeTYX) n = 5;
  else if (s.jointType == JOINT_TY) n = 3;  // Mip1 and Vip1 are kept though not shown
  else if (s.jointType == JOINT_DY) n = 1;
  else if (s.jointType == JOINT_KT) n = 3;
  else n = 2;
  const RowValue braces[3] = {&LoadTableRow::N1, &LoadTableRow::N2, &LoadTableRow::N3};
  const bool moments = s.planeTYX || s.jointType == JOINT_TY;
  for (int i = 0; i < n; ++i) values[i] = moments ? plane[i] : braces[i];
  return n;
}

void Show_Text_Import_Text(int area, int x, int* y, void* data) {
  const int* d = static_cast<const int*>(data);
  if (!d || d[0] <= 0) return;
  const SketchPalette& p = Sketch_Palette;
  const int top = *y, n = d[1];
  char line[120];
  Add_Text_Item_to_Area(area, x, top, "Es werden die im Querschnitt wirkenden Schnittgrößen importiert."_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 23, "Die Schnittgrößen werden aus einer Textdatei in UTF-8 oder Codepage 850"_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 41, "eingelesen und an die bestehende Tabelle angehängt."_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 63, "Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp, p.normal_font_bold, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 81, "ab der nächsten Zeile werden die Einlesewerte erwartet."_cp, p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 99, "Jede Textzeile entspricht einer Tabellenzeile.", p.normal_font, p.brown, 0);
  std::snprintf(line, sizeof line, "Es können maximal %d Lastkombinationen"_cp, d[2]);
  Add_Text_Item_to_Area(area, x, top + 122, line, p.normal_font, p.brown, 0);
  std::snprintf(line, sizeof line, "mit genau %d Wert%s je Kombination eingelesen werden.", n, n > 1 ? "en" : "");
  Add_Text_Item_to_Area(area, x, top + 140, line, p.normal_font_bold, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 162, "Die Trennung erfolgt durch Leerzeichen oder ein Semikolon,", p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 180, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", p.normal_font, p.brown, 0);
  Add_Text_Item_to_Area(area, x, top + 198, "Zeichen bis zum Zeilenende werden als Kommentar interpretiert.", p.normal_font, p.brown, 0);
  *y = top + 198;
}

// The rows of the file that the reader noted, as "Zeile N: TEXT" for the
// import protocol: those not taken because a value of them is no whole
// number, is not finite or lies outside the table's range, those not
// taken because the file or the block ended before their last number,
// and those read whose name begins with a number, by their index among
// the rows read.
struct NotedRows {
  std::vector<std::string> unreadable, cut;
  std::vector<std::pair<int, std::string>> numberNamed;
};

static void Keep_Noted_Row(void* context, long line, const char* text, int kind, int row) {
  char entry[KEYWORD_LINE_MAX + 40];
  std::snprintf(entry, sizeof entry, "Zeile %ld: %s", line, text);
  NotedRows* noted = static_cast<NotedRows*>(context);
  if (kind == KEYWORD_ROW_NUMBER_TEXT)
    noted->numberNamed.push_back({row, entry});
  else
    (kind == KEYWORD_ROW_CUT_SHORT ? noted->cut : noted->unreadable).push_back(entry);
}

static void Import_Text_File(void) {
  RowValue braces[5];
  const int extra = Text_Import_Values(braces);
  const int n = 6 + extra;
  assert(n <= TEXT_IMPORT_MAX_NUMBERS);
  auto* values = static_cast<double*>(Tracked_Calloc(__FILE__, __LINE__, "null",
                                                     size_t(n) * LOAD_CASE_MAX_ROWS, sizeof(double)));
  auto* names = static_cast<char*>(Tracked_Calloc(__FILE__, __LINE__, "null", LOAD_CASE_MAX_ROWS, NAME_FIELD));
  if (!values || !names) Abort_Out_Of_Memory();
  int data[3] = {1, n, LOAD_CASE_MAX_ROWS};
  if (Ask_Query_Sheet(1, 410, 230, nullptr, data, Show_Text_Import_Text)) {
    int count = 0, beyond = 0;  // the rows read, and the rows of the file beyond them
    NotedRows noted;
    const int block = Read_Prompted_Keyword_Block(values, &count, n, n, LOAD_CASE_MAX_ROWS, names, NAME_FIELD, 'S',
                                                  &beyond, Keep_Noted_Row, &noted, LOAD_TABLE_VALUE_MAX);
    // Of a file that was not read whole nothing is taken: the rows refused
    // before its read failed (or the end of the program cut it short) are
    // neither said nor protocolled as refused for their values.
    if (block == -1) noted = NotedRows{};
    // A file that could not be opened was said so; it has no format to blame.
    if (count < 1 && noted.unreadable.empty() && noted.cut.empty() && block != -1)
      PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp);
    Report_Load_Rows_Left_Out(int(noted.unreadable.size()),
                              "In ihren Zeilen steht ein Wert, der keine lesbare endliche Zahl ist oder dem Betrag "
                              "nach 10¹² übersteigt (siehe Importprotokoll)."_cp,
                              &noted.unreadable);
    char cut_reason[200];
    std::snprintf(cut_reason, sizeof cut_reason,
                  "In ihrer Zeile stehen weniger als die %d Zahlen einer Kombination, und keine Zeile setzt sie "
                  "fort (siehe Importprotokoll).",
                  n);
    Report_Load_Rows_Left_Out(int(noted.cut.size()), cut_reason, &noted.cut);
    std::vector<std::string> beyond_bounds;  // "Kombination N: NAME" of each row refused
    std::vector<std::string> number_named;   // "Zeile N: TEXT" of each row taken whose name begins with a number
    size_t next_named = 0;
    int taken = 0, read = 0;
    for (; read < count; ++read) {
      const double* v = values + size_t(read) * size_t(n);
      LoadTableRow row = {};
      Copy_String_Bounded(row.name, names + size_t(read) * NAME_FIELD, NAME_FIELD);
      Pad_String(row.name, NAME_FIELD);  // the name field edits 40 characters
      for (int i = 0; i < 6; ++i) row.*Chord_Values[i] = v[i];
      for (int i = 0; i < extra; ++i) row.*braces[i] = v[6 + i];
      if (!Is_Load_Table_Row_In_Range(&row)) {
        const char* name = names + size_t(read) * NAME_FIELD;  // as read, not padded
        beyond_bounds.push_back("Kombination " + std::to_string(read + 1) + ": " + name);
        continue;
      }
      if (!Append_Load_Table_Row(&row)) break;
      ++taken;
      while (next_named < noted.numberNamed.size() && noted.numberNamed[next_named].first < read) ++next_named;
      if (next_named < noted.numberNamed.size() && noted.numberNamed[next_named].first == read)
        number_named.push_back(noted.numberNamed[next_named].second);
    }
    Report_Load_Rows_Left_Out(int(beyond_bounds.size()),
                              "In ihren Zeilen steht ein Wert jenseits jeder möglichen Schnittgröße "
                              "(siehe Importprotokoll)."_cp,
                              &beyond_bounds);
    Report_Load_Rows(int(number_named.size()), "mit einem Namen übernommen, der mit einer Zahl beginnt"_cp,
                     "Fehlt in der Zeile einer Kombination eine Zahl, nimmt sie die erste Zahl der nächsten Zeile "
                     "und deren Rest als Namen. Bitte prüfen Sie diese Kombinationen (siehe Importprotokoll)."_cp,
                     &number_named);
    Report_Load_Rows_Left_Out(count - read + beyond, "Die Tabelle fasst höchstens 10000 Lastkombinationen."_cp);
  }
  Tracked_Free(__FILE__, __LINE__, "null", names);
  Tracked_Free(__FILE__, __LINE__, "null", values);
}

/* ---- the click handler ---- */

static void Clear_Table(void) {
  LoadsPageState& s = Loads_Page;
  const bool built = s.builtTable == s.shownTable;
  Free_Edit_Table(s.shownTable);
  if (built) s.builtTable = -1;
  s.shownTable = Create_Load_Table(Table_Right_Edge());
  if (built) s.builtTable = s.shownTable;
  Draw_Edit_Table(s.shownTable);
  Open_Import_Protocol(1, 0);
}

int Handle_Loads_Page_Requests(void) {
  LoadsPageRequests& r = Loads_Page_Requests;
  if (Loads_Page.shownTable < 0) return 0;
  if (r.componentImport) {
    Import_Component_Forces();
    r.componentImport = 0;
    return -1;
  }
  if (r.textImport) {
    Import_Text_File();
    r.textImport = 0;
    return -1;
  }
  if (r.clearTable) {
    Clear_Table();
    r.clearTable = 0;
    return -1;
  }
  return 0;
}

int Handle_Loads_Page_Event(void) {
  if (Loads_Page.shownTable < 0) return 0;
  if (Handle_Loads_Page_Requests()) return -1;
  const int result = Handle_Edit_Table_Event(Loads_Page.shownTable);
  return result == 1 ? -1 : result;
}

void Restart_Loads_Page(void) {
  LoadsPageState& s = Loads_Page;
  if (s.shownTable >= 0 && s.shownTable != s.builtTable) Free_Edit_Table(s.shownTable);
  Free_Built_Table();
  s = LoadsPageState{-1, -1, -1, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}};
  Loads_Page_Requests = {};
}

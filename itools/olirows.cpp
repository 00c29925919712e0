// Tabbed rows: tables of text cells whose columns are tab stops of one
// paragraph.
#include "itools/olirows.h"

#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/rounding.h"
#include "jovlib/olipara.h"

enum { ROW_TAB_UNIT = 2 };

// Row state shared by all functions here. current_column is -1 until columns are set.
// tab_positions holds the column positions without one at the margin, tab_count of them.
static int row_style = 7;
static int column_count;
static int current_column = -1;
static bool table_open;
static bool close_pending;
static bool first_at_margin;
static double tab_positions[OLI_ROW_COLUMNS_MAX];
static int tab_count;

// Leaves row_style as it is, unlike Restart_OLI_Rows.
static void Reset_Row_Table(void) {
  column_count = 0;
  current_column = -1;
  table_open = close_pending = first_at_margin = false;
  tab_count = 0;
}

void Restart_OLI_Rows(void) {
  row_style = 7;
  Reset_Row_Table();
}

void Set_OLI_Row_Style(int style) { row_style = style; }
int Get_OLI_Row_Style(void) { return row_style; }
int Is_OLI_Row_Table_Open(void) { return table_open; }

// Style first, then tabs. A single column at the margin leaves no tab stops, so the tabs are
// cleared.
static void Apply_Row_Format(void) {
  Set_OLI_Para_Style(row_style);
  if (tab_count > 0)
    Set_OLI_Tabs(ROW_TAB_UNIT, nullptr, tab_positions, tab_count);
  else
    Clear_OLI_Tabs();
}

void Set_OLI_Row_Columns(int n, const double* positions) {
  // Only the state is dropped. Nothing is written, so an open paragraph stays open.
  if (n < 1 || !positions) {  // no columns: nothing a cell could go to
    Reset_Row_Table();
    return;
  }
  const bool was_open = table_open;
  if (n > OLI_ROW_COLUMNS_MAX) n = OLI_ROW_COLUMNS_MAX;
  // For example, {0.004, 5, 10} rounds to 0 at the margin, giving tab stops {5, 10}. {1, 5, 10}
  // gives three tab stops.
  first_at_margin = Round_To_Decimals(positions[0], 2) == 0.0;
  const int first_tab = first_at_margin ? 1 : 0;
  tab_count = n - first_tab;
  // n was clamped to 20 first, so the copy stays inside tab_positions.
  std::memcpy(tab_positions, positions + first_tab, sizeof(double) * static_cast<size_t>(tab_count));
  column_count = n;
  current_column = 0;
  table_open = true;
  // A table already open is closed by the next cell, not here, so its cells already written keep
  // their format.
  close_pending = was_open;
  if (!close_pending) Apply_Row_Format();  // else once the open block has ended
}

void Set_OLI_Row_Columns_2(double first, double second) {
  const double positions[] = {first, second};
  Set_OLI_Row_Columns(2, positions);
}

void Set_OLI_Row_Columns_3(double first, double second, double third) {
  const double positions[] = {first, second, third};
  Set_OLI_Row_Columns(3, positions);
}

static int Write_Cell(FILE* file, const char* cell) {
  if (!table_open) return -1;
  // The deferred close: ends the old block, then applies the new style and tabs before the first
  // cell of the new table.
  if (close_pending) {
    End_OLI_Text(file);
    close_pending = false;
    Apply_Row_Format();
  }
  // With three columns and the first at the margin, the cells a, b, c come out as "a", "╬tb",
  // "╬tc" and a line end. The modulo then returns to column 0.
  const char* tab = current_column == 0 && first_at_margin ? "" : "╬t"_cp;
  const char* end = current_column == column_count - 1 ? "\n" : "";
  const int result = Write_OLI_Text(file, "%s%s%s", tab, cell, end);
  current_column = (current_column + 1) % column_count;
  return result;
}

int Write_OLI_Row_Cell(FILE* file, const char* format, ...) {
  char cell[OLI_LINE_TEXT_SIZE];
  va_list ap;
  va_start(ap, format);
  // A cell longer than the buffer is cut. On an encoding error the cell is empty but still takes
  // its column.
  if (std::vsnprintf(cell, sizeof cell, format, ap) < 0) cell[0] = '\0';
  va_end(ap);
  return Write_Cell(file, cell);
}

int Write_OLI_Row_3(FILE* file, const char* first, const char* second, const char* format, ...) {
  char third[OLI_LINE_TEXT_SIZE];
  va_list ap;
  va_start(ap, format);
  if (std::vsnprintf(third, sizeof third, format, ap) < 0) third[0] = '\0';
  va_end(ap);
  // All three cells are written so the column advances by three. Only the third result is
  // returned.
  Write_Cell(file, first ? first : "");
  Write_Cell(file, second ? second : "");
  return Write_Cell(file, third);
}

// One number in the caller's format (which takes one double).
static void Format_Value(char* text, size_t size, const char* format, double value) {
  // The format must take exactly one double.
  if (std::snprintf(text, size, format ? format : "%g", value) < 0) text[0] = '\0';
}

static int Write_Comparison(FILE* file, const char* label, const char* name,
                            const char* value_format, double value, char relation,
                            const char* limit_format, double limit, bool bold,
                            const char* note) {
  char v[OLI_LINE_TEXT_SIZE], l[OLI_LINE_TEXT_SIZE];
  Format_Value(v, sizeof v, value_format, value);
  Format_Value(l, sizeof l, limit_format, limit);
  Write_Cell(file, label ? label : "");
  Write_Cell(file, name ? name : "");
  // The third cell may hold value, limit and note, each up to a line of text, plus escapes, so it
  // gets three lines' room. snprintf cuts anything longer.
  char third[3 * OLI_LINE_TEXT_SIZE];
  if (bold)
    std::snprintf(third, sizeof third, "╬b%s ╬b%c ╬b%s╬b  %s"_cp, v, relation, l,
                  note ? note : "");
  else
    std::snprintf(third, sizeof third, "%s %c %s", v, relation, l);
  return Write_Cell(file, third);
}

int Write_OLI_Comparison_Row(FILE* file, const char* label, const char* name,
                             const char* value_format, double value, char relation,
                             const char* limit_format, double limit) {
  return Write_Comparison(file, label, name, value_format, value, relation, limit_format, limit,
                          false, nullptr);
}

int Write_OLI_Comparison_Row_Marked(FILE* file, const char* label, const char* name,
                                    const char* value_format, double value, char relation,
                                    const char* limit_format, double limit, int passed,
                                    const char* note) {
  const int result = Write_Comparison(file, label, name, value_format, value, relation,
                                      limit_format, limit, !passed, note);
  if (passed) return result;
  // The negative space moves the next paragraph up one line onto the row just written. The indent
  // at the text width puts "!!" at the right edge, and the old indent is restored.
  Add_OLI_Space_Before(-OLI_LINE_HEIGHT);
  const double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(Get_OLI_Text_Width());
  Write_OLI_Text(file, "%s", "╬b!!\n"_cp);
  Set_OLI_Para_Indent(indent);
  return result;
}

void Add_OLI_Line_Space(FILE*, int n) { Add_OLI_Space_Before(n * OLI_LINE_HEIGHT); }

int End_OLI_Row_Table(FILE* file) {
  // The result is End_OLI_Text's. The state is reset even when ending fails.
  const int result = End_OLI_Text(file);
  Reset_Row_Table();
  return result;
}

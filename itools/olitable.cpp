// The generic table writer: one "#SHOWTABLE" block from columns of values
// (the cells themselves are formatted in olitable_cells.cpp).
#include "itools/olitable.h"

#include <cmath>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/olitable_intern.h"
#include "itools/rounding.h"
#include "itools/toolsmsg.h"
#include "itools/trackmem.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"

// A byte of the print-list font.
static const char FONT_SUM_SIGN = '\xB2';

// The last two values go to OLI_setFlags: the first before a table that is kept together, the
// second after such a table or when a keep-together table is skipped.
enum {
  HEADER_ROW_SIZE = 400,  // 399 characters
  FLAGS_KEEP_TOGETHER = 640,
  FLAGS_RELEASE = 896,
};

// Shown through Output_Message_In_Mode when a call asks for more columns than the last allocation
// gave.
static const char COLUMN_ERROR[] =
    "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch";
// Printed into the print list itself, between two text ends, when the column check fails.
static const char TABLE_NOT_WRITTEN[] =
    "Tabelle kann nicht ausgegeben werden: zu wenig Spalten allociert";

/* ---- state ---- */

static int table_switch = 1;
// A table with at least this many rows gets the keep-together flags even without
// OLI_TABLE_KEEP_TOGETHER.
static int row_limit = 100;
// One count for the whole module, set by the last Alloc_OLI_Table_Columns and reset to 0 by
// Free_OLI_Table_Columns; OliTabelle refuses a column_count above it, whatever array it is given.
static int allocated_columns;
// Handed over by OliTabelle_With_Options for one call.
static const int* handed_group_lines;
// -1 means no selected column; only OliTabelle_With_Options sets it, and it resets it after its
// one call.
static int handed_selected_column = -1;

// Clears footnotes and sets every module variable back to its starting value, so a following table
// sees none of an earlier call's settings.
void Restart_OLI_Table(void) {
  Clear_OLI_Table_Footnotes();
  table_switch = 1;
  row_limit = 100;
  allocated_columns = 0;
  handed_group_lines = nullptr;
  handed_selected_column = -1;
}

void Set_OLI_Table_Row_Limit(int rows) { row_limit = rows; }
void Set_OLI_Table_Switch(int on) { table_switch = on; }

// The block comes back zeroed, and a count of 0 is raised to 1 so a block is still allocated; a
// failed allocation goes to Abort_Out_Of_Memory.
static void* Working_Memory(size_t count, size_t size) {
  void* block = Tracked_Calloc(__FILE__, __LINE__, "null", count > 0 ? count : 1, size);
  if (!block) Abort_Out_Of_Memory();
  return block;
}

void Release_Table_Block(void* block) { Tracked_Free(__FILE__, __LINE__, "null", block); }

/* ---- descriptors and options ---- */

static const OLITableColumn Default_Column = {
    "", "Nr", "ZZ", 4, 0, nullptr, -1, 1.0, 0, 0, nullptr, 0, nullptr, 1,
};

// Resizes the caller's array in place and resets every column, kept ones included, to
// Default_Column, so callers must fill the descriptors after each call; n < 1 frees the array, and
// a null pointer returns 0 without touching the count.
int Alloc_OLI_Table_Columns(int n, OLITableColumn** columns) {
  if (!columns) return 0;
  if (n < 1) {
    Free_OLI_Table_Columns(columns);
    return 0;
  }
  void* grown = Tracked_Realloc(__FILE__, __LINE__, "null", *columns,
                                sizeof(OLITableColumn) * static_cast<size_t>(n));
  if (!grown) Abort_Out_Of_Memory();
  *columns = static_cast<OLITableColumn*>(grown);
  for (int i = 0; i < n; ++i) (*columns)[i] = Default_Column;
  allocated_columns = n;
  return n;
}

// Also sets the module's column count to 0, so OliTabelle then refuses every table until columns
// are allocated again.
void Free_OLI_Table_Columns(OLITableColumn** columns) {
  if (!columns) return;
  Release_Table_Block(*columns);
  *columns = nullptr;
  allocated_columns = 0;
}

// With row_count < 1 the options stay without a row_print array, which OliTabelle reads as every
// row printed.
void Init_OLI_Table_Options(OLITableOptions* options, int row_count) {
  if (!options) return;
  *options = OLITableOptions{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
  if (row_count < 1) return;
  options->row_print = static_cast<int*>(Working_Memory(static_cast<size_t>(row_count), sizeof(int)));
  for (int i = 0; i < row_count; ++i) options->row_print[i] = 1;
}

// Only row_print is owned here; separators, group lines and notes stay the caller's.
void Free_OLI_Table_Options(OLITableOptions* options) {
  if (!options) return;
  Release_Table_Block(options->row_print);
  options->row_print = nullptr;
}

/* ---- the table ---- */

// Working state of one table.
struct Table {
  int ncols, nrows;
  const OLITableColumn* columns;
  int flags;
  // Column-major: cell (c, r) sits at c * nrows + r; with nrows 5, cell (2, 3) is element 13.
  // Non-numeric columns hold 0.
  double* shown;      // ncols x nrows shown numbers of the numeric columns
  int* printed;       // per row
  int* width;         // per column
  // Two slots because mode 3 picks two rows in one column.
  int* under[2];      // per column: rows picked by the underline mode, -1 none
  int* bolded[2];     // the same for the bold mode
  // Slot 0 holds the cell of the first search; slot 1 is filled only for selectors 9999 and
  // 999999.
  int governing[2][2];  // up to two governing cells (column, row), -1 none
  bool governing_bold;
};

static double Shown(const Table& t, int c, int r) { return t.shown[static_cast<size_t>(c) * t.nrows + r]; }
static const double* Shown_Column(const Table& t, int c) {
  return t.shown + static_cast<size_t>(c) * t.nrows;
}
static bool Numeric(const Table& t, int c) { return Kind_Of(&t.columns[c]) == NUMERIC; }

// Out-of-range rows are ignored, so a -1 from Find_Best_Value_Index marks nothing.
static void Mark_Row(Table& t, int r) {
  if (r >= 0 && r < t.nrows) t.printed[r] = 1;
}

// A telling row: turning points, sign changes and changes against the
// selected column, each at the column's decimals.
static void Mark_Telling_Rows(Table& t, int c, int selected) {
  // Differences are rounded to the shown decimals, so noise below the last printed digit marks
  // nothing; a sentinel in a window skips that window.
  const int n = t.columns[c].decimals;
  const double* v = Shown_Column(t, c);
  for (int m = 0; m + 2 < t.nrows; ++m) {
    if (Sentinel_Of(v[m]) || Sentinel_Of(v[m + 1]) || Sentinel_Of(v[m + 2])) continue;
    const double d1 = Round_To_Decimals(v[m + 1] - v[m], n);
    const double d2 = Round_To_Decimals(v[m + 2] - v[m + 1], n);
    // A turning point marks the middle row: values 1.0, 2.0, 1.5 at one decimal give d1 = 1.0 and
    // d2 = -0.5, so row m + 1 is marked; a zero difference, as on a plateau, marks nothing.
    if (d1 != 0.0 && d2 != 0.0 && (d1 > 0.0) != (d2 > 0.0)) Mark_Row(t, m + 1);
  }
  for (int m = 0; m + 1 < t.nrows; ++m) {
    if (Sentinel_Of(v[m]) || Sentinel_Of(v[m + 1])) continue;
    const double a = Round_To_Decimals(v[m], n), b = Round_To_Decimals(v[m + 1], n);
    // A sign change marks both rows; a rounded zero on either side does not count as a sign.
    if (a != 0.0 && b != 0.0 && (a > 0.0) != (b > 0.0)) Mark_Row(t, m), Mark_Row(t, m + 1);
    if (selected < 0) continue;
    const int ns = t.columns[selected].decimals;
    const double s0 = Round_To_Decimals(Shown(t, selected, m), ns);
    const double s1 = Round_To_Decimals(Shown(t, selected, m + 1), ns);
    // Where the selected column shows the same value on two neighbouring rows but this column does
    // not, both rows are kept.
    if (s0 == s1 && a != b) Mark_Row(t, m), Mark_Row(t, m + 1);
  }
}

static void Choose_Printed_Rows(Table& t, const int* row_print) {
  // Both reducing flags start with no row printed and mark rows back in; without them every row
  // starts printed.
  const bool reduce = t.flags & (OLI_TABLE_REDUCE | OLI_TABLE_EXTREMES_ONLY);
  for (int r = 0; r < t.nrows; ++r) t.printed[r] = reduce ? 0 : 1;
  if (reduce) {
    int selected = handed_selected_column;
    // A selected column out of range or not numeric is dropped; a negative value already skips the
    // comparison in Mark_Telling_Rows.
    if (selected >= t.ncols || (selected >= 0 && !Numeric(t, selected))) selected = -1;
    for (int c = 0; c < t.ncols; ++c) {
      if (!Numeric(t, c)) continue;
      // Each numeric column keeps the rows picked by modes 0 and 1 of Find_Best_Value_Index over
      // all rows, the modes Find_Governing_Cell uses for its largest and smallest search.
      Mark_Row(t, Find_Best_Value_Index(0, t.nrows, Shown_Column(t, c), nullptr));
      Mark_Row(t, Find_Best_Value_Index(1, t.nrows, Shown_Column(t, c), nullptr));
      if (t.flags & OLI_TABLE_REDUCE) Mark_Telling_Rows(t, c, selected);
    }
    // OLI_TABLE_REDUCE also keeps the first and the last row; OLI_TABLE_EXTREMES_ONLY keeps only
    // the picked rows.
    if (t.flags & OLI_TABLE_REDUCE) Mark_Row(t, 0), Mark_Row(t, t.nrows - 1);
  }
  // Applied after the reduction, so a row the caller hides stays hidden even when it holds an
  // extreme.
  if (row_print)
    for (int r = 0; r < t.nrows; ++r)
      if (!row_print[r]) t.printed[r] = 0;
  if (!(t.flags & OLI_TABLE_SKIP_ZERO_ROWS)) return;
  bool any_numeric = false;
  for (int c = 0; c < t.ncols; ++c) any_numeric = any_numeric || Numeric(t, c);
  // Without numeric columns every row would count as all zero, so nothing is hidden.
  if (!any_numeric) return;
  for (int r = 0; r < t.nrows; ++r) {
    bool all_zero = true;
    for (int c = 0; c < t.ncols && all_zero; ++c)
      if (Numeric(t, c))
        all_zero = !Sentinel_Of(Shown(t, c, r)) &&
                   Round_To_Decimals(Shown(t, c, r), t.columns[c].decimals) == 0.0;
    // A row is hidden only when each numeric cell is a value that rounds to 0 at its decimals; one
    // sentinel cell keeps the row.
    if (all_zero) t.printed[r] = 0;
  }
}

// The rows a marking mode picks among the printed rows.
static void Pick_Mode_Rows(const Table& t, int c, int mode, int rows[2]) {
  // Searches run only over printed rows, so a hidden row is never underlined or bolded.
  rows[0] = rows[1] = -1;
  if (mode == 0 || !Numeric(t, c)) return;
  const double* v = Shown_Column(t, c);
  switch (mode) {
    // Mode -1 maps to search 1, 2 to 2, -2 to 3, 3 to both 3 and 2, and every other non-zero mode,
    // 1 included, to search 0.
    case -1:
      rows[0] = Find_Best_Value_Index(1, t.nrows, v, t.printed);
      break;
    case 2:
      rows[0] = Find_Best_Value_Index(2, t.nrows, v, t.printed);
      break;
    case -2:
      rows[0] = Find_Best_Value_Index(3, t.nrows, v, t.printed);
      break;
    case 3:
      rows[0] = Find_Best_Value_Index(3, t.nrows, v, t.printed);
      rows[1] = Find_Best_Value_Index(2, t.nrows, v, t.printed);
      break;
    default:
      rows[0] = Find_Best_Value_Index(0, t.nrows, v, t.printed);
  }
}

// The governing cell over all numeric columns; the first column wins ties.
static void Find_Governing_Cell(const Table& t, bool largest, int cell[2]) {
  // The comparison is strict, so a later column must beat the earlier value to take over; columns
  // with no printed row are skipped.
  cell[0] = cell[1] = -1;
  double best = 0.0;
  for (int c = 0; c < t.ncols; ++c) {
    if (!Numeric(t, c)) continue;
    const int r = Find_Best_Value_Index(largest ? 0 : 1, t.nrows, Shown_Column(t, c), t.printed);
    if (r < 0) continue;
    const double v = Shown(t, c, r);
    // The cell[0] < 0 test makes the first found cell win regardless of the starting value 0.0 of
    // best.
    if (cell[0] < 0 || (largest ? v > best : v < best)) cell[0] = c, cell[1] = r, best = v;
  }
}

static void Choose_Marks(Table& t, int selector) {
  for (int c = 0; c < t.ncols; ++c) {
    int rows[2];
    Pick_Mode_Rows(t, c, t.columns[c].underline_mode, rows);
    t.under[0][c] = rows[0], t.under[1][c] = rows[1];
    Pick_Mode_Rows(t, c, t.columns[c].bold_mode, rows);
    t.bolded[0][c] = rows[0], t.bolded[1][c] = rows[1];
  }
  // Only the column index is reset: with column -1 Is_Governing never matches and never reads the
  // row.
  t.governing[0][0] = t.governing[1][0] = -1;
  // Selectors 999, 999999 and -999 print the governing cell bold; all others that find one
  // underline it.
  t.governing_bold = selector == 999 || selector == 999999 || selector == -999;
  // Only a selector outside -ncols..ncols finds a governing cell: with 4 columns, 9999 finds the
  // largest and the smallest cell, 5 only the largest, -5 only the smallest, and 0 to 4 none.
  if (selector > t.ncols) {
    Find_Governing_Cell(t, true, t.governing[0]);
    if (selector == 9999 || selector == 999999) Find_Governing_Cell(t, false, t.governing[1]);
  } else if (selector < -t.ncols) {
    Find_Governing_Cell(t, false, t.governing[0]);
  }
}

static bool Is_Governing(const Table& t, int c, int r) {
  for (const auto& cell : t.governing)
    if (cell[0] == c && cell[1] == r) return true;
  return false;
}

static void Cell_Marks(const Table& t, int c, int r, int* underline, int* bold) {
  const OLITableColumn& column = t.columns[c];
  const bool governing = Is_Governing(t, c, r);
  *underline = t.under[0][c] == r || t.under[1][c] == r || (governing && !t.governing_bold);
  *bold = t.bolded[0][c] == r || t.bolded[1][c] == r || (column.bold_rows && column.bold_rows[r]) ||
          (governing && t.governing_bold);
  // Text columns ignore the modes and the governing cell and take only their bold_rows.
  if (Kind_Of(&column) == TEXT) {
    *underline = 0;
    *bold = column.bold_rows && column.bold_rows[r];
  }
}

/* ---- widths and header rows ---- */

static int Round_Half_Away(double x) { return static_cast<int>(std::lround(x)); }

// The group opened by column c covers it and the following "=" columns.
static bool Opens_Group(const OLITableColumn& column) {
  // A column with a title opens a group unless the title starts with "=", which marks it as
  // continuing the group before it.
  return column.group_title[0] && column.group_title[0] != '=';
}

static int Group_End(const Table& t, int c) {
  int end = c;
  while (end + 1 < t.ncols && t.columns[end + 1].group_title[0] == '=') ++end;
  return end;
}

// A leading "-" or "+" is an alignment sign, not text: "-" places the header left, "+" right.
static const char* Header_Text(const OLITableColumn& column, char* sign) {
  *sign = column.header[0] == '-' || column.header[0] == '+' ? column.header[0] : '\0';
  return *sign ? column.header + 1 : column.header;
}

// The widest printed cell of a numeric column, each formatted as its cell
// is (a sentinel as its sign or word), without padding.
static int Widest_Shown_Cell(const Table& t, int c) {
  // Formatted at width 0 so only the visible characters count; only printed rows are measured.
  const OLITableColumn& column = t.columns[c];
  int widest = 0;
  for (int r = 0; r < t.nrows; ++r) {
    if (!t.printed[r]) continue;
    char text[OLI_TABLE_CELL_SIZE];
    TableLine cell = Make_Table_Line(text, sizeof text);
    Number_Cell(cell, column.type, Shown(t, c, r), 1.0, column.decimals, 0);
    const int shown = MT_String_Length(text);
    if (shown > widest) widest = shown;
  }
  return widest;
}

// A column is as wide as the widest of its set width, its header (plus a separating blank except
// in the first column) and its unit plus one, then wider for values and footnote marks, and at
// least 1.
static void Choose_Widths(Table& t) {
  const int mark_width = Get_OLI_Table_Footnote_Count() > 0 ? Widest_Mark() : 0;
  for (int c = 0; c < t.ncols; ++c) {
    const OLITableColumn& column = t.columns[c];
    int w = column.width;
    if (!(t.flags & OLI_TABLE_NO_HEADER_WIDTHS)) {
      char sign;
      const int header = Visible_Text_Width(Header_Text(column, &sign)) + (c > 0 ? 1 : 0);
      const char* unit = Unit_Text(&column);
      const int unit_width = *unit ? Visible_Text_Width(unit) + 1 : 1;
      if (header > w) w = header;
      if (unit_width > w) w = unit_width;
    }
    if ((t.flags & OLI_TABLE_WIDEN_TO_VALUES) && Numeric(t, c)) {
      const int needed = Widest_Shown_Cell(t, c) + 1;
      if (needed > w) w = needed;
    }
    if (column.footnote_keys) w += mark_width;
    t.width[c] = w > 0 ? w : 1;
  }
  // A group title fits over its columns: widen them one character each in turn.
  for (int c = 0; c < t.ncols; ++c) {
    if (!Opens_Group(t.columns[c])) continue;
    const int end = Group_End(t, c);
    const int needed = Visible_Text_Width(t.columns[c].group_title) + (end - c + 1);
    int sum = 0;
    for (int k = c; k <= end; ++k) sum += t.width[k];
    for (int k = c; sum < needed; k = k == end ? c : k + 1) ++t.width[k], ++sum;
    // Skips the group's own columns so a "=" column is never taken for a new group.
    c = end;
  }
}

// text set into width characters with left blanks before it, preceded by
// the end escape.
static void Put_Placed(TableLine& line, const char* text, int left, int width) {
  // A negative left offset, as from a text wider than its column, is clamped so the text starts at
  // the column's edge.
  if (left < 0) left = 0;
  Put_Blanks(line, left);
  if (*text) {
    Put(line, "╬r"_cp);
    Put(line, text);
  }
  Put_Blanks(line, width - left - Visible_Text_Width(text));
}

// Centres the text, but in a column with decimals moves it right until it ends where the decimals
// begin: width 10, text 2 and decimals 3 give a centred 4, and since 4 + 2 < 7 the text starts at
// 5.
static int Centred_Left(const char* text, int width, int decimals) {
  const int shown = Visible_Text_Width(text);
  int left = Round_Half_Away((width - shown) / 2.0);
  if (decimals > 0 && left + shown < width - decimals) left = width - decimals - shown;
  return left;
}

// Returns false when no column opens a group, so the caller writes no group row and the block head
// declares one header row.
static bool Build_Group_Row(const Table& t, TableLine& line) {
  bool any = false;
  for (int c = 0; c < t.ncols; ++c) any = any || Opens_Group(t.columns[c]);
  if (!any) return false;
  for (int c = 0; c < t.ncols; ++c) {
    Put(line, " ");
    if (!Opens_Group(t.columns[c])) {
      Put_Blanks(line, t.width[c]);
      continue;
    }
    const int end = Group_End(t, c);
    // The span counts the blanks between the group's columns as well as their widths.
    int span = end - c;
    for (int k = c; k <= end; ++k) span += t.width[k];
    const char* title = t.columns[c].group_title;
    Put_Placed(line, title, Round_Half_Away((span - Visible_Text_Width(title)) / 2.0), span);
    c = end;
  }
  return true;
}

static void Build_Header_Row(const Table& t, TableLine& line) {
  for (int c = 0; c < t.ncols; ++c) {
    char sign;
    const char* text = Header_Text(t.columns[c], &sign);
    const int w = t.width[c];
    int left;
    // "-" leaves one blank on the left; "+" leaves one blank on the right.
    if (sign == '-')
      left = 1;
    else if (sign == '+')
      left = w - Visible_Text_Width(text) - 1;
    else
      left = Centred_Left(text, w, t.columns[c].decimals);
    Put(line, " ");
    Put_Placed(line, text, left, w);
  }
}

static void Build_Unit_Row(const Table& t, TableLine& line) {
  for (int c = 0; c < t.ncols; ++c) {
    const char* unit = Unit_Text(&t.columns[c]);
    Put(line, " ");
    Put_Placed(line, unit, Centred_Left(unit, t.width[c], t.columns[c].decimals), t.width[c]);
  }
}

/* ---- sums ---- */

static double Column_Sum(const Table& t, int c) {
  double sum = 0.0;
  bool plus_infinite = false, minus_infinite = false;
  for (int r = 0; r < t.nrows; ++r) {
    const double v = Shown(t, c, r);
    switch (Sentinel_Of(v)) {
      case NOT_DETERMINABLE:
        return 2e100;
      case PLUS_INFINITY:
        plus_infinite = true;
        break;
      case MINUS_INFINITY:
        minus_infinite = true;
        break;
      case VALUE:
        sum += v;
        break;
      default:  // "---", "auto" and empty cells add nothing
        break;
    }
  }
  if (plus_infinite && minus_infinite) return 2e100;
  if (plus_infinite) return 1e100;
  if (minus_infinite) return -1e100;
  return std::isfinite(sum) ? sum : 2e100;
}

// Writes nothing and succeeds when no numeric column asks for a sum.
static int Write_Summary_Row(FILE* file, const Table& t) {
  bool any = false;
  for (int c = 0; c < t.ncols; ++c) any = any || (Numeric(t, c) && t.columns[c].sum_flag);
  if (!any) return 0;
  char row_text[OLI_TABLE_CELL_SIZE];
  TableLine row = Make_Table_Line(row_text, sizeof row_text);
  bool sign_placed = false;
  for (int c = 0; c < t.ncols; ++c) {
    const OLITableColumn& column = t.columns[c];
    const int w = t.width[c];
    Put(row, " ");
    if (!Numeric(t, c) || !column.sum_flag) {
      char blanks[OLI_TABLE_CELL_SIZE];
      TableLine cell = Make_Table_Line(blanks, sizeof blanks);
      Put_Blanks(cell, w);
      // The sum sign goes once, into the first column without a sum: at its last character in a
      // row-number column, otherwise at its second, or its first when the column is one character
      // wide.
      if (!sign_placed && cell.length > 0) {
        const size_t at = Kind_Of(&column) == ROW_NUMBER ? cell.length - 1 : cell.length > 1 ? 1 : 0;
        blanks[at] = FONT_SUM_SIGN;
        sign_placed = true;
      }
      Put(row, blanks);
      continue;
    }
    const double sum = Column_Sum(t, c);
    if (Sentinel_Of(sum) == NOT_DETERMINABLE) {
      Put_Right(row, "n.e. ", w);
    } else {
      char cell[OLI_TABLE_CELL_SIZE];
      TableLine text = Make_Table_Line(cell, sizeof cell);
      Number_Cell(text, column.type, sum, 1.0, column.decimals, w);
      Put(row, cell);
    }
  }
  // The row ends with a line escape at y 0, after the cells.
  return OLI_Print(file, " %s ╬{╬L 0 -1 -1 %f %f }\n"_cp, row_text, 0.0, 0.0) < 0 ? -1 : 0;
}

/* ---- writing ---- */

static int Write_Thin_Line(FILE* file, double y1, double y2) {
  return OLI_Print(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, y1, y2) < 0 ? -1 : 0;
}

// Write errors only set the result to -1; the rest of the head is still written.
static int Write_Block_Head(FILE* file, const Table& t, const int* heading_counts,
                            const char* const* heading_lines, bool group_row) {
  int result = 0;
  if (heading_counts) {
    const int total = heading_counts[0] + heading_counts[1] + heading_counts[2];
    if (OLI_Print(file, "#SHOWTABLE\n %d %d %d\n", heading_counts[0], heading_counts[1],
                  heading_counts[2]) < 0)
      result = -1;
    // The three heading counts give the number of heading lines that follow; a missing array or
    // entry prints an empty line.
    for (int i = 0; i < total; ++i)
      if (OLI_Print(file, " %s\n", heading_lines && heading_lines[i] ? heading_lines[i] : "") < 0)
        result = -1;
  } else if (OLI_Print(file, "#SHOWTABLE\n 0 0 0\n") < 0) {
    result = -1;
  }
  int separators = 0;
  // The last column's separator flag is not counted, as no separator follows it.
  for (int c = 0; c + 1 < t.ncols; ++c) separators += t.columns[c].separator_flag != 0;
  // Two header rows with a group row, otherwise one; the unit row counts 0 or 1 to match what
  // OliTabelle writes.
  if (OLI_Print(file, " %d %d -1 -1 %d", group_row ? 2 : 1,
                t.flags & OLI_TABLE_NO_UNIT_ROW ? 0 : 1, separators) < 0)
    result = -1;
  if ((t.flags & OLI_TABLE_EXTRA_LAYOUT) && OLI_Print(file, " 0 0 0 0 0 0 0 %d", 2) < 0)
    result = -1;
  if (OLI_Print(file, "\n") < 0) result = -1;
  if (t.ncols < 2) return result;
  int position = 0;
  // Positions add each width plus its blank: widths 4 and 6 with both flags set give separators at
  // 5 and 12.
  for (int c = 0; c + 1 < t.ncols; ++c) {
    position += t.width[c] + 1;
    if (t.columns[c].separator_flag && OLI_Print(file, " %f", static_cast<double>(position)) < 0)
      result = -1;
  }
  if (OLI_Print(file, "\n") < 0) result = -1;
  return result;
}

// Separators are indexed by row and skipped after the last printed row; group lines are indexed by
// the count of rows printed so far, so that array needs one entry per printed row.
static int Write_Data_Rows(FILE* file, const Table& t, const int* separators) {
  int result = 0, outputs = 0;
  for (int r = 0; r < t.nrows; ++r) outputs += t.printed[r] != 0;
  const bool reversed = t.flags & OLI_TABLE_REVERSED;
  for (int k = 0, position = 0; k < t.nrows; ++k) {
    // Reversed tables print the last row first; the position count still follows printing order.
    const int r = reversed ? t.nrows - 1 - k : k;
    if (!t.printed[r]) continue;
    if (OLI_Print(file, " ") < 0) result = -1;
    for (int c = 0; c < t.ncols; ++c) {
      const OLITableColumn& column = t.columns[c];
      int underline, bold;
      Cell_Marks(t, c, r, &underline, &bold);
      char cell[OLI_TABLE_CELL_SIZE];
      Format_OLI_Table_Cell(&column, column.values, r, t.width[c], column.width, column.decimals,
                            column.scale, underline, bold, cell,
                            column.footnote_keys ? &column.footnote_keys[r] : nullptr);
      if (OLI_Print(file, "%s", cell) < 0) result = -1;
    }
    if (handed_group_lines && handed_group_lines[position]) {
      if (OLI_Print(file, "\n") < 0 || Write_Thin_Line(file, 0.5, 0.5) < 0) result = -1;
    }
    ++position;
    if (separators && separators[r] && position < outputs && Write_Thin_Line(file, 1.0, 1.0) < 0)
      result = -1;
    if (OLI_Print(file, "\n") < 0) result = -1;
  }
  return result;
}

// Every working array is allocated here and must be freed by Close_Table; numeric cells are
// evaluated once with their scale so selection, widths and marks all see the same numbers.
static void Open_Table(Table& t, int ncols, int nrows, const OLITableColumn* columns, int flags) {
  t.ncols = ncols;
  t.nrows = nrows;
  t.columns = columns;
  t.flags = flags;
  const size_t n = static_cast<size_t>(nrows), m = static_cast<size_t>(ncols);
  t.shown = static_cast<double*>(Working_Memory(n * m, sizeof(double)));
  t.printed = static_cast<int*>(Working_Memory(n, sizeof(int)));
  t.width = static_cast<int*>(Working_Memory(m, sizeof(int)));
  for (int i = 0; i < 2; ++i) {
    t.under[i] = static_cast<int*>(Working_Memory(m, sizeof(int)));
    t.bolded[i] = static_cast<int*>(Working_Memory(m, sizeof(int)));
  }
  for (int c = 0; c < ncols; ++c)
    for (int r = 0; r < nrows; ++r)
      t.shown[static_cast<size_t>(c) * n + r] =
          Numeric(t, c) ? Shown_Number(&columns[c], columns[c].values, r, columns[c].scale) : 0.0;
}

static void Close_Table(Table& t) {
  Release_Table_Block(t.shown);
  Release_Table_Block(t.printed);
  Release_Table_Block(t.width);
  for (int i = 0; i < 2; ++i) Release_Table_Block(t.under[i]), Release_Table_Block(t.bolded[i]);
}

// A table that cannot be written says so in the print list, so that no
// proof lacks a table in silence.
static void Report_Table_Not_Written(FILE* file) {
  // Writes nothing without a file or with tables switched off.
  if (!file || !table_switch) return;
  End_OLI_Text(file);
  Print_Failed_Line(file, TABLE_NOT_WRITTEN);
  End_OLI_Text(file);
}

int OliTabelle(FILE* file, int column_count, int row_count, const OLITableColumn* columns,
               const int* row_print, const int* separators, int selector, int flags,
               const int* heading_counts, const char* const* heading_lines, int note_count,
               const char* const* notes) {
  // Checked before any other test, so the message appears even when nothing would have been
  // printed.
  if (column_count > allocated_columns) {
    Output_Message_In_Mode(0, "%s", COLUMN_ERROR);
    Report_Table_Not_Written(file);
    return -1;
  }
  // Nothing to print is not an error; a keep-together request still gets its release flags.
  if (!file || !table_switch || !columns || column_count < 1 || row_count < 1) {
    if (flags & OLI_TABLE_KEEP_TOGETHER) OLI_setFlags(file, FLAGS_RELEASE);
    return 0;
  }
  End_OLI_Text(file);
  // OLI_TABLE_FLAGS_896_BEFORE takes precedence over keeping the table together.
  if (flags & OLI_TABLE_FLAGS_896_BEFORE)
    OLI_setFlags(file, FLAGS_RELEASE);
  else if ((flags & OLI_TABLE_KEEP_TOGETHER) || row_count >= row_limit)
    OLI_setFlags(file, FLAGS_KEEP_TOGETHER);

  Table t;
  Open_Table(t, column_count, row_count, columns, flags);
  // Rows are chosen first because widths measure only printed rows and marks search only among
  // them.
  Choose_Printed_Rows(t, row_print);
  Choose_Widths(t);
  Choose_Marks(t, selector);

  char group_text[HEADER_ROW_SIZE], header_text[HEADER_ROW_SIZE], unit_text[HEADER_ROW_SIZE];
  TableLine group = Make_Table_Line(group_text, sizeof group_text);
  TableLine header = Make_Table_Line(header_text, sizeof header_text);
  TableLine unit = Make_Table_Line(unit_text, sizeof unit_text);
  // The header rows need the final widths, so they are built after Choose_Widths.
  const bool group_row = Build_Group_Row(t, group);
  Build_Header_Row(t, header);
  Build_Unit_Row(t, unit);

  int result = 0;
  // The 0.1 move before and the -0.4 move after are both left out with OLI_TABLE_NO_MOVES.
  if (!(flags & OLI_TABLE_NO_MOVES)) Move_OLI_Y(file, 0.1);
  if (Write_Block_Head(file, t, heading_counts, heading_lines, group_row) < 0) result = -1;
  if (group_row && OLI_Print(file, " %s\n", group_text) < 0) result = -1;
  if (OLI_Print(file, " %s\n", header_text) < 0) result = -1;
  if (!(flags & OLI_TABLE_NO_UNIT_ROW) && OLI_Print(file, " %s\n", unit_text) < 0) result = -1;
  if (Write_Data_Rows(file, t, separators) < 0) result = -1;
  if (Write_Summary_Row(file, t) < 0) result = -1;
  if (Write_OLI_End_Of_Text(file) < 0) result = -1;
  if (!(flags & OLI_TABLE_NO_MOVES)) Move_OLI_Y(file, -0.4);
  // Footnotes and notes follow the end of the table text.
  Write_Footnotes_And_Notes(file, note_count, notes);
  if (flags & OLI_TABLE_KEEP_TOGETHER) OLI_setFlags(file, FLAGS_RELEASE);
  Close_Table(t);
  return result;
}

// Takes the row count before the column count, the reverse of OliTabelle; without options every
// row is printed.
int OliTabelle_With_Options(FILE* file, int row_count, int column_count,
                            const OLITableColumn* columns, const OLITableOptions* options) {
  OLITableOptions defaults;
  const bool own = !options;
  if (own) {
    Init_OLI_Table_Options(&defaults, row_count);
    options = &defaults;
  }
  // Handed over through module state for this one call and cleared afterwards; selector 0 means no
  // governing cell, and no heading lines are written.
  handed_group_lines = options->group_lines;
  handed_selected_column = options->selected_column;
  const int result = OliTabelle(file, column_count, row_count, columns, options->row_print,
                                options->separators, 0, options->flags, nullptr, nullptr,
                                options->note_count, options->notes);
  handed_group_lines = nullptr;
  handed_selected_column = -1;
  if (own) Free_OLI_Table_Options(&defaults);
  return result;
}

/* ---- value table ---- */

static OLITableColumn Item_Column(const OLIValueTableItem& item) {
  // Only the unit, width, decimals and factor come from the item; the rest is Default_Column.
  OLITableColumn column = Default_Column;
  std::snprintf(column.type, sizeof column.type, "%s", item.unit ? item.unit : "");
  column.width = item.width;
  column.decimals = item.decimals;
  column.scale = item.factor;
  return column;
}

// Items become rows and values become columns; a first pass measures the widest name, unit and
// value so that every row lines up.
int Write_OLI_Value_Table(FILE* file, int item_count, int value_count,
                          const OLIValueTableItem* items) {
  if (!file || !table_switch || !items || item_count < 1 || value_count < 1) return 0;
  End_OLI_Text(file);
  int name_width = 0, unit_width = 0, value_width = 0;
  char cell[OLI_TABLE_CELL_SIZE];
  for (int i = 0; i < item_count; ++i) {
    const OLITableColumn column = Item_Column(items[i]);
    const int name = MT_String_Length(items[i].name);
    const int unit = MT_String_Length(Unit_Text(&column));
    if (name > name_width) name_width = name;
    if (unit > unit_width) unit_width = unit;
    for (int j = 0; j < value_count; ++j) {
      Format_OLI_Table_Cell(&column, items[i].values, j, items[i].width, items[i].width,
                            items[i].decimals, items[i].factor, 0, 0, cell, nullptr);
      const int shown = MT_String_Length(cell) - 1;  // without the cell's blank
      if (shown > value_width) value_width = shown;
    }
  }
  int result = 0;
  Move_OLI_Y(file, 0.1);
  // One separator after the names, one after the units and one between each pair of value columns,
  // value_count + 1 in all.
  if (OLI_Print(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1) < 0) result = -1;
  double position = name_width + 1;
  OLI_Print(file, " %f", position);
  // Name width 8, unit width 4, value width 6 and three values give separators at 9, 15, 22 and
  // 29.
  position = name_width + unit_width + 3;
  OLI_Print(file, " %f", position);
  for (int j = 1; j < value_count; ++j) {
    position += value_width + 1;
    OLI_Print(file, " %f", position);
  }
  if (OLI_Print(file, "\n") < 0) result = -1;
  for (int i = 0; i < item_count; ++i) {
    const OLITableColumn column = Item_Column(items[i]);
    // Bar items print their name underlined and bold, leave out the unit and print their values
    // bold.
    const bool bars = Kind_Of(&column) == BARS;
    char text[OLI_TABLE_CELL_SIZE];
    TableLine row = Make_Table_Line(text, sizeof text);
    Put(row, " ");
    const char* name = items[i].name ? items[i].name : "";
    Put(row, bars ? "╬u╬b"_cp : "╬b"_cp);
    Put(row, name);
    Put(row, bars ? "╬r╬u"_cp : "╬r"_cp);
    Put_Blanks(row, name_width - MT_String_Length(name));
    Put(row, "  ");
    const char* unit = bars ? "" : Unit_Text(&column);
    Put(row, unit);
    Put(row, "╬r"_cp);
    Put_Blanks(row, unit_width - MT_String_Length(unit));
    if (OLI_Print(file, "%s", text) < 0) result = -1;
    for (int j = 0; j < value_count; ++j) {
      Format_OLI_Table_Cell(&column, items[i].values, j, value_width, items[i].width,
                            items[i].decimals, items[i].factor, 0, bars, cell, nullptr);
      if (OLI_Print(file, "%s", cell) < 0) result = -1;
    }
    // A thin line separates items, with none after the last.
    if (i + 1 < item_count && Write_Thin_Line(file, 1.0, 1.0) < 0) result = -1;
    if (OLI_Print(file, "\n") < 0) result = -1;
  }
  if (Write_OLI_End_Of_Text(file) < 0) result = -1;
  // Undoes the 0.1 move before the table and adds the same gap as OliTabelle.
  Move_OLI_Y(file, -0.4);
  return result;
}

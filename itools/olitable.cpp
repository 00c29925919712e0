// The generic table writer: one "#SHOWTABLE" block from columns of values.
#include "itools/olitable.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/bardiameters.h"
#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/rounding.h"
#include "itools/toolsmsg.h"
#include "itools/trackmem.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"

// Bytes of the print-list font.
static const char FONT_SUM_SIGN = '\xB2';
static const char FONT_DIAMETER = '\x8C';

enum {
  HEADER_ROW_SIZE = 400,  // 399 characters
  TEXT_RECORD_MAX = 999,  // longer texts print as "???"
  FOOTNOTE_GROWTH = 5,
  FLAGS_KEEP_TOGETHER = 640,
  FLAGS_RELEASE = 896,
};

static const char COLUMN_ERROR[] =
    "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch";
static const char TABLE_NOT_WRITTEN[] =
    "Tabelle kann nicht ausgegeben werden: zu wenig Spalten allociert";

/* ---- state ---- */

struct Footnote {
  int key;
  char mark[OLI_FOOTNOTE_MARK_SIZE];
  char text[OLI_FOOTNOTE_TEXT_SIZE];
  int uses;
};

static int table_switch = 1;
static int row_limit = 100;
static int allocated_columns;
static Footnote* footnotes;
static int footnote_count;
static int footnote_capacity;
// Handed over by OliTabelle_With_Options for one call.
static const int* handed_group_lines;
static int handed_selected_column = -1;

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

static void* Working_Memory(size_t count, size_t size) {
  void* block = Tracked_Calloc(__FILE__, __LINE__, "null", count > 0 ? count : 1, size);
  if (!block) Abort_Out_Of_Memory();
  return block;
}

static void Release(void* block) { Tracked_Free(__FILE__, __LINE__, "null", block); }

/* ---- bounded text lines ---- */

struct Line {
  char* text;
  size_t size;
  size_t length;
};

static Line Make_Line(char* buffer, size_t size) {
  buffer[0] = '\0';
  return Line{buffer, size, 0};
}

static void Put(Line& line, const char* text, size_t n) {
  if (line.length + 1 >= line.size) return;
  const size_t room = line.size - 1 - line.length;
  if (n > room) n = room;
  std::memcpy(line.text + line.length, text, n);
  line.length += n;
  line.text[line.length] = '\0';
}

static void Put(Line& line, const char* text) { Put(line, text, std::strlen(text)); }

static void Put_Blanks(Line& line, int n) {
  for (; n > 0; --n) Put(line, " ", 1);
}

static void Put_Format(Line& line, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Put_Format(Line& line, const char* format, ...) {
  if (line.length + 1 >= line.size) return;
  va_list ap;
  va_start(ap, format);
  const int n = std::vsnprintf(line.text + line.length, line.size - line.length, format, ap);
  va_end(ap);
  if (n > 0) line.length += std::strlen(line.text + line.length);
}

// Copies at most max_visible shown characters; escapes stay whole.
static void Put_Visible(Line& line, const char* text, int max_visible) {
  char cut[OLI_TABLE_CELL_SIZE];
  Copy_Visible_Text(cut, sizeof cut, text, max_visible);
  Put(line, cut);
}

// The text padded with blanks to width shown characters.
static void Put_Padded(Line& line, const char* text, int width) {
  Put(line, text);
  Put_Blanks(line, width - MT_String_Length(text));
}

static void Put_Right(Line& line, const char* text, int width) {
  Put_Blanks(line, width - MT_String_Length(text));
  Put(line, text);
}

static void Put_Centred_Char(Line& line, char c, int width) {
  const int left = width > 0 ? (width - 1) / 2 : 0;
  Put_Blanks(line, left);
  Put(line, &c, 1);
  Put_Blanks(line, width - left - 1);
}

static int Round_Half_Away(double x) { return static_cast<int>(std::lround(x)); }

/* ---- values ---- */

enum Sentinel { VALUE, PLUS_INFINITY, MINUS_INFINITY, NOT_DETERMINABLE, DASHES, AUTO, EMPTY };

static Sentinel Sentinel_Of(double v) {
  static const struct {
    double value;
    Sentinel kind;
  } sentinels[] = {{1e100, PLUS_INFINITY}, {-1e100, MINUS_INFINITY}, {2e100, NOT_DETERMINABLE},
                   {-2e100, DASHES},       {3e100, AUTO},            {-3e100, EMPTY}};
  if (std::isnan(v)) return NOT_DETERMINABLE;
  if (std::isinf(v)) return v > 0 ? PLUS_INFINITY : MINUS_INFINITY;
  for (const auto& s : sentinels)
    if (std::fabs(v - s.value) < 1e90) return s.kind;  // equal at two decimals
  return VALUE;
}

static bool Skipped_By_Searches(double v) {
  const Sentinel s = Sentinel_Of(v);
  return s != VALUE && s != PLUS_INFINITY && s != MINUS_INFINITY;
}

int Find_Best_Value_Index(int mode, int count, const double* values, const int* row_flags) {
  if (!values) return -1;
  if (mode < 0 || mode > 3) mode = 0;
  const bool absolute = mode >= 2;
  const bool largest = mode == 0 || mode == 2;
  int best = -1;
  double best_key = 0.0;
  for (int i = 0; i < count; ++i) {
    if ((row_flags && !row_flags[i]) || Skipped_By_Searches(values[i])) continue;
    const double key = absolute ? std::fabs(values[i]) : values[i];
    if (best < 0 || (largest ? key > best_key : key < best_key)) best = i, best_key = key;
  }
  return best;
}

enum Kind { NUMERIC, TEXT, CHARACTER, BARS, ROW_NUMBER };

static Kind Kind_Of(const OLITableColumn* column) {
  const char* type = column->type;
  if (!std::strncmp(type, "TXT", 3)) return TEXT;
  if (!std::strncmp(type, "GEW", 3)) return BARS;
  if (!std::strcmp(type, "CHAR")) return CHARACTER;
  if (!std::strcmp(type, "ZZ")) return ROW_NUMBER;
  return NUMERIC;
}

int Is_Numeric_Column(const OLITableColumn* column) {
  return column && Kind_Of(column) == NUMERIC ? 1 : 0;
}

static const char* Unit_Text(const OLITableColumn* column) {
  switch (Kind_Of(column)) {
    case NUMERIC:
      return column->type;
    case TEXT:
    case BARS:
      return std::strlen(column->type) > 4 ? column->type + 4 : "";
    default:
      return "";
  }
}

// The stored number of a numeric row (an empty cell without values).
static double Number_At(const OLITableColumn* column, const void* values, int row) {
  if (!values) return -3e100;
  const size_t step = column->stride > 0 ? static_cast<size_t>(column->stride) : sizeof(double);
  double v;
  std::memcpy(&v, static_cast<const char*>(values) + static_cast<size_t>(row) * step, sizeof v);
  return v;
}

// What a numeric cell shows: the value times the scale, a sentinel as it is.
static double Shown_Number(const OLITableColumn* column, const void* values, int row,
                           double scale) {
  const double v = Number_At(column, values, row);
  return Sentinel_Of(v) == VALUE ? v * scale : v;
}

int Visible_Text_Width(const char* text) {
  if (!text) return 0;
  int raised = 0;
  bool inside = false;
  for (const char* p = text; *p;) {
    const int escape = OLI_Escape_Length(p);
    if (escape == 2 && (p[1] == '\\' || p[1] == '/')) inside = true;
    if (escape == 2 && p[1] == 'r') inside = false;
    if (escape) {
      p += escape;
      continue;
    }
    if (inside && *p != '\n') ++raised;
    ++p;
  }
  return static_cast<int>(MT_String_Length(text) - 0.2 * raised);
}

/* ---- footnotes ---- */

int Add_OLI_Table_Footnote(int key, const char* mark, const char* text) {
  if (!mark) mark = "";
  for (int i = 0; i < footnote_count; ++i)
    if (footnotes[i].key == key || !std::strcmp(footnotes[i].mark, mark)) return 0;
  if (footnote_count == footnote_capacity) {
    const int capacity = footnote_capacity + FOOTNOTE_GROWTH;
    void* grown = Tracked_Realloc(__FILE__, __LINE__, "null", footnotes,
                                  sizeof(Footnote) * static_cast<size_t>(capacity));
    if (!grown) Abort_Out_Of_Memory();
    footnotes = static_cast<Footnote*>(grown);
    footnote_capacity = capacity;
  }
  Footnote& f = footnotes[footnote_count++];
  f.key = key;
  std::snprintf(f.mark, sizeof f.mark, "%s", mark);
  std::snprintf(f.text, sizeof f.text, "%s", text ? text : "");
  f.uses = 0;
  return footnote_count;
}

int Get_OLI_Table_Footnote_Count(void) { return footnote_count; }

void Clear_OLI_Table_Footnotes(void) {
  Release(footnotes);
  footnotes = nullptr;
  footnote_count = footnote_capacity = 0;
}

static int Widest_Mark(void) {
  int widest = 0;
  for (int i = 0; i < footnote_count; ++i) {
    const int n = MT_String_Length(footnotes[i].mark);
    if (n > widest) widest = n;
  }
  return widest;
}

// The registered footnote of a key (its use counted), or null.
static Footnote* Use_Footnote(int key) {
  if (key == 0) return nullptr;
  for (int i = 0; i < footnote_count; ++i)
    if (footnotes[i].key == key) {
      ++footnotes[i].uses;
      return &footnotes[i];
    }
  return nullptr;
}

/* ---- cells ---- */

static void Text_Cell(Line& cell, const OLITableColumn* column, const void* values, int row,
                      int given_width, int decimals, int width) {
  const int lead = width < 2 ? width : 2;
  Put_Blanks(cell, lead);
  if (!values) {
    Put_Blanks(cell, width - lead);
    return;
  }
  const size_t record = static_cast<size_t>(given_width > decimals ? given_width : decimals);
  const size_t step = column->stride > 0 ? static_cast<size_t>(column->stride) : record;
  const size_t bound = record < step ? record : step;
  const char* text = static_cast<const char*>(values) + static_cast<size_t>(row) * step;
  const size_t n = strnlen(text, bound);
  char copy[TEXT_RECORD_MAX + 1];
  if (n > TEXT_RECORD_MAX) {
    std::snprintf(copy, sizeof copy, "???");
  } else {
    std::memcpy(copy, text, n);
    copy[n] = '\0';
  }
  char cut[OLI_TABLE_CELL_SIZE];
  Line shown = Make_Line(cut, sizeof cut);
  Put_Visible(shown, copy, width - lead);
  Put_Padded(cell, cut, width - lead);
}

static void Bar_Cell(Line& cell, const void* values, int row, int underline, int width) {
  char text[OLI_TABLE_CELL_SIZE];
  Line bar = Make_Line(text, sizeof text);
  const OLITableBar b = values ? static_cast<const OLITableBar*>(values)[row] : OLITableBar{0, 0, 0};
  const char diameter_sign[] = {FONT_DIAMETER, '\0'};
  if (b.count < 0) {
    Put(bar, "---  ");
  } else if (b.count > 0 && (b.diameter < 0 || b.diameter >= BAR_DIAMETER_COUNT)) {
    Put(bar, "???");
  } else if (b.count > 0) {
    const double mm = Bar_Diameters[b.diameter] * 1000.0;
    const char* u = underline ? "╬u"_cp : "";
    if (b.bundle >= 2)
      Put_Format(bar, " ╬b%s%d %s %.0f %der Bnd.╬r"_cp, u, b.count, diameter_sign, mm, b.bundle);
    else
      Put_Format(bar, " ╬b%s%d %s %.0f╬r"_cp, u, b.count, diameter_sign, mm);
  }
  Put_Padded(cell, text, width);
}

static void Number_Cell(Line& cell, const char* type, double stored, double scale, int decimals,
                        int width) {
  const double v = Sentinel_Of(stored) == VALUE ? stored * scale : stored;
  const char infinity[] = {' ', OLI_FONT_INFINITY, ' ', '\0'};
  const char minus_infinity[] = {'-', OLI_FONT_INFINITY, ' ', '\0'};
  switch (Sentinel_Of(v)) {
    case PLUS_INFINITY:
      return Put_Right(cell, infinity, width);
    case MINUS_INFINITY:
      return Put_Right(cell, minus_infinity, width);
    case NOT_DETERMINABLE:
      return Put_Right(cell, "n.e.", width);
    case DASHES:
      return Put_Right(cell, "---", width);
    case AUTO:
      return Put_Right(cell, "auto", width);
    case EMPTY:
      return Put_Blanks(cell, width);
    case VALUE:
      break;
  }
  if (std::strstr(type, "cm╬/2"_cp) && std::fabs(v) < 1e-8) return Put_Centred_Char(cell, '-', width);
  char number[FORMAT_NUMBER_SIZE];
  Put(cell, formatNumber(v, decimals == 0 ? 16 : 0, width, 0, decimals, number));
}

char* Format_OLI_Table_Cell(const OLITableColumn* column, const void* values, int row, int width,
                            int given_width, int decimals, double scale, int underline, int bold,
                            char* output, const int* key) {
  if (!output) return nullptr;
  output[0] = '\0';
  if (!column || row < 0) return output;
  const int mark_width = key ? Widest_Mark() : 0;
  const int content_width = width - mark_width > 0 ? width - mark_width : 0;
  char content_text[OLI_TABLE_CELL_SIZE];
  Line content = Make_Line(content_text, sizeof content_text);
  char number[FORMAT_NUMBER_SIZE];
  switch (Kind_Of(column)) {
    case TEXT:
      Text_Cell(content, column, values, row, given_width, decimals, content_width);
      break;
    case CHARACTER:
      Put_Centred_Char(content, values ? static_cast<const char*>(values)[row] : ' ',
                       content_width);
      break;
    case BARS:
      Bar_Cell(content, values, row, underline, content_width);
      break;
    case ROW_NUMBER:
      Put(content, formatNumber(row + (decimals > 1 ? decimals : 1), 16, content_width, 0, 0,
                                number));
      break;
    case NUMERIC:
      Number_Cell(content, column->type, Number_At(column, values, row), scale, decimals,
                  content_width);
      break;
  }
  Line cell = Make_Line(output, OLI_TABLE_CELL_SIZE);
  if (underline)
    Put_Format(cell, " ╬u%s╬r"_cp, content_text);
  else if (bold)
    Put_Format(cell, " ╬b%s╬r"_cp, content_text);
  else
    Put_Format(cell, " %s", content_text);
  if (key) {
    const Footnote* note = Use_Footnote(*key);
    const char* mark = note ? note->mark : "";
    if (*mark) Put_Format(cell, "╬/%s╬r"_cp, mark);
    Put_Blanks(cell, mark_width - MT_String_Length(mark));
  }
  return output;
}

/* ---- descriptors and options ---- */

static const OLITableColumn Default_Column = {
    "", "Nr", "ZZ", 4, 0, nullptr, -1, 1.0, 0, 0, nullptr, 0, nullptr, 1,
};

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

void Free_OLI_Table_Columns(OLITableColumn** columns) {
  if (!columns) return;
  Release(*columns);
  *columns = nullptr;
  allocated_columns = 0;
}

void Init_OLI_Table_Options(OLITableOptions* options, int row_count) {
  if (!options) return;
  *options = OLITableOptions{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
  if (row_count < 1) return;
  options->row_print = static_cast<int*>(Working_Memory(static_cast<size_t>(row_count), sizeof(int)));
  for (int i = 0; i < row_count; ++i) options->row_print[i] = 1;
}

void Free_OLI_Table_Options(OLITableOptions* options) {
  if (!options) return;
  Release(options->row_print);
  options->row_print = nullptr;
}

/* ---- the table ---- */

// Working state of one table.
struct Table {
  int ncols, nrows;
  const OLITableColumn* columns;
  int flags;
  double* shown;      // ncols x nrows shown numbers of the numeric columns
  int* printed;       // per row
  int* width;         // per column
  int* under[2];      // per column: rows picked by the underline mode, -1 none
  int* bolded[2];     // the same for the bold mode
  int governing[2][2];  // up to two governing cells (column, row), -1 none
  bool governing_bold;
};

static double Shown(const Table& t, int c, int r) { return t.shown[static_cast<size_t>(c) * t.nrows + r]; }
static const double* Shown_Column(const Table& t, int c) {
  return t.shown + static_cast<size_t>(c) * t.nrows;
}
static bool Numeric(const Table& t, int c) { return Kind_Of(&t.columns[c]) == NUMERIC; }

static void Mark_Row(Table& t, int r) {
  if (r >= 0 && r < t.nrows) t.printed[r] = 1;
}

// A telling row: turning points, sign changes and changes against the
// selected column, each at the column's decimals.
static void Mark_Telling_Rows(Table& t, int c, int selected) {
  const int n = t.columns[c].decimals;
  const double* v = Shown_Column(t, c);
  for (int m = 0; m + 2 < t.nrows; ++m) {
    if (Sentinel_Of(v[m]) || Sentinel_Of(v[m + 1]) || Sentinel_Of(v[m + 2])) continue;
    const double d1 = Round_To_Decimals(v[m + 1] - v[m], n);
    const double d2 = Round_To_Decimals(v[m + 2] - v[m + 1], n);
    if (d1 != 0.0 && d2 != 0.0 && (d1 > 0.0) != (d2 > 0.0)) Mark_Row(t, m + 1);
  }
  for (int m = 0; m + 1 < t.nrows; ++m) {
    if (Sentinel_Of(v[m]) || Sentinel_Of(v[m + 1])) continue;
    const double a = Round_To_Decimals(v[m], n), b = Round_To_Decimals(v[m + 1], n);
    if (a != 0.0 && b != 0.0 && (a > 0.0) != (b > 0.0)) Mark_Row(t, m), Mark_Row(t, m + 1);
    if (selected < 0) continue;
    const int ns = t.columns[selected].decimals;
    const double s0 = Round_To_Decimals(Shown(t, selected, m), ns);
    const double s1 = Round_To_Decimals(Shown(t, selected, m + 1), ns);
    if (s0 == s1 && a != b) Mark_Row(t, m), Mark_Row(t, m + 1);
  }
}

static void Choose_Printed_Rows(Table& t, const int* row_print) {
  const bool reduce = t.flags & (OLI_TABLE_REDUCE | OLI_TABLE_EXTREMES_ONLY);
  for (int r = 0; r < t.nrows; ++r) t.printed[r] = reduce ? 0 : 1;
  if (reduce) {
    int selected = handed_selected_column;
    if (selected >= t.ncols || (selected >= 0 && !Numeric(t, selected))) selected = -1;
    for (int c = 0; c < t.ncols; ++c) {
      if (!Numeric(t, c)) continue;
      Mark_Row(t, Find_Best_Value_Index(0, t.nrows, Shown_Column(t, c), nullptr));
      Mark_Row(t, Find_Best_Value_Index(1, t.nrows, Shown_Column(t, c), nullptr));
      if (t.flags & OLI_TABLE_REDUCE) Mark_Telling_Rows(t, c, selected);
    }
    if (t.flags & OLI_TABLE_REDUCE) Mark_Row(t, 0), Mark_Row(t, t.nrows - 1);
  }
  if (row_print)
    for (int r = 0; r < t.nrows; ++r)
      if (!row_print[r]) t.printed[r] = 0;
  if (!(t.flags & OLI_TABLE_SKIP_ZERO_ROWS)) return;
  bool any_numeric = false;
  for (int c = 0; c < t.ncols; ++c) any_numeric = any_numeric || Numeric(t, c);
  if (!any_numeric) return;
  for (int r = 0; r < t.nrows; ++r) {
    bool all_zero = true;
    for (int c = 0; c < t.ncols && all_zero; ++c)
      if (Numeric(t, c))
        all_zero = !Sentinel_Of(Shown(t, c, r)) &&
                   Round_To_Decimals(Shown(t, c, r), t.columns[c].decimals) == 0.0;
    if (all_zero) t.printed[r] = 0;
  }
}

// The rows a marking mode picks among the printed rows.
static void Pick_Mode_Rows(const Table& t, int c, int mode, int rows[2]) {
  rows[0] = rows[1] = -1;
  if (mode == 0 || !Numeric(t, c)) return;
  const double* v = Shown_Column(t, c);
  switch (mode) {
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
  cell[0] = cell[1] = -1;
  double best = 0.0;
  for (int c = 0; c < t.ncols; ++c) {
    if (!Numeric(t, c)) continue;
    const int r = Find_Best_Value_Index(largest ? 0 : 1, t.nrows, Shown_Column(t, c), t.printed);
    if (r < 0) continue;
    const double v = Shown(t, c, r);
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
  t.governing[0][0] = t.governing[1][0] = -1;
  t.governing_bold = selector == 999 || selector == 999999 || selector == -999;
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
  if (Kind_Of(&column) == TEXT) {
    *underline = 0;
    *bold = column.bold_rows && column.bold_rows[r];
  }
}

/* ---- widths and header rows ---- */

// The group opened by column c covers it and the following "=" columns.
static bool Opens_Group(const OLITableColumn& column) {
  return column.group_title[0] && column.group_title[0] != '=';
}

static int Group_End(const Table& t, int c) {
  int end = c;
  while (end + 1 < t.ncols && t.columns[end + 1].group_title[0] == '=') ++end;
  return end;
}

static const char* Header_Text(const OLITableColumn& column, char* sign) {
  *sign = column.header[0] == '-' || column.header[0] == '+' ? column.header[0] : '\0';
  return *sign ? column.header + 1 : column.header;
}

// The widest printed cell of a numeric column, each formatted as its cell
// is (a sentinel as its sign or word), without padding.
static int Widest_Shown_Cell(const Table& t, int c) {
  const OLITableColumn& column = t.columns[c];
  int widest = 0;
  for (int r = 0; r < t.nrows; ++r) {
    if (!t.printed[r]) continue;
    char text[OLI_TABLE_CELL_SIZE];
    Line cell = Make_Line(text, sizeof text);
    Number_Cell(cell, column.type, Shown(t, c, r), 1.0, column.decimals, 0);
    const int shown = MT_String_Length(text);
    if (shown > widest) widest = shown;
  }
  return widest;
}

static void Choose_Widths(Table& t) {
  const int mark_width = footnote_count > 0 ? Widest_Mark() : 0;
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
    c = end;
  }
}

// text set into width characters with left blanks before it, preceded by
// the end escape.
static void Put_Placed(Line& line, const char* text, int left, int width) {
  if (left < 0) left = 0;
  Put_Blanks(line, left);
  if (*text) {
    Put(line, "╬r"_cp);
    Put(line, text);
  }
  Put_Blanks(line, width - left - Visible_Text_Width(text));
}

static int Centred_Left(const char* text, int width, int decimals) {
  const int shown = Visible_Text_Width(text);
  int left = Round_Half_Away((width - shown) / 2.0);
  if (decimals > 0 && left + shown < width - decimals) left = width - decimals - shown;
  return left;
}

static bool Build_Group_Row(const Table& t, Line& line) {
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
    int span = end - c;
    for (int k = c; k <= end; ++k) span += t.width[k];
    const char* title = t.columns[c].group_title;
    Put_Placed(line, title, Round_Half_Away((span - Visible_Text_Width(title)) / 2.0), span);
    c = end;
  }
  return true;
}

static void Build_Header_Row(const Table& t, Line& line) {
  for (int c = 0; c < t.ncols; ++c) {
    char sign;
    const char* text = Header_Text(t.columns[c], &sign);
    const int w = t.width[c];
    int left;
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

static void Build_Unit_Row(const Table& t, Line& line) {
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

static int Write_Summary_Row(FILE* file, const Table& t) {
  bool any = false;
  for (int c = 0; c < t.ncols; ++c) any = any || (Numeric(t, c) && t.columns[c].sum_flag);
  if (!any) return 0;
  char row_text[OLI_TABLE_CELL_SIZE];
  Line row = Make_Line(row_text, sizeof row_text);
  bool sign_placed = false;
  for (int c = 0; c < t.ncols; ++c) {
    const OLITableColumn& column = t.columns[c];
    const int w = t.width[c];
    Put(row, " ");
    if (!Numeric(t, c) || !column.sum_flag) {
      char blanks[OLI_TABLE_CELL_SIZE];
      Line cell = Make_Line(blanks, sizeof blanks);
      Put_Blanks(cell, w);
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
      Line text = Make_Line(cell, sizeof cell);
      Number_Cell(text, column.type, sum, 1.0, column.decimals, w);
      Put(row, cell);
    }
  }
  return OLI_Print(file, " %s ╬{╬L 0 -1 -1 %f %f }\n"_cp, row_text, 0.0, 0.0) < 0 ? -1 : 0;
}

/* ---- writing ---- */

static int Write_Thin_Line(FILE* file, double y1, double y2) {
  return OLI_Print(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, y1, y2) < 0 ? -1 : 0;
}

static int Write_Block_Head(FILE* file, const Table& t, const int* heading_counts,
                            const char* const* heading_lines, bool group_row) {
  int result = 0;
  if (heading_counts) {
    const int total = heading_counts[0] + heading_counts[1] + heading_counts[2];
    if (OLI_Print(file, "#SHOWTABLE\n %d %d %d\n", heading_counts[0], heading_counts[1],
                  heading_counts[2]) < 0)
      result = -1;
    for (int i = 0; i < total; ++i)
      if (OLI_Print(file, " %s\n", heading_lines && heading_lines[i] ? heading_lines[i] : "") < 0)
        result = -1;
  } else if (OLI_Print(file, "#SHOWTABLE\n 0 0 0\n") < 0) {
    result = -1;
  }
  int separators = 0;
  for (int c = 0; c + 1 < t.ncols; ++c) separators += t.columns[c].separator_flag != 0;
  if (OLI_Print(file, " %d %d -1 -1 %d", group_row ? 2 : 1,
                t.flags & OLI_TABLE_NO_UNIT_ROW ? 0 : 1, separators) < 0)
    result = -1;
  if ((t.flags & OLI_TABLE_EXTRA_LAYOUT) && OLI_Print(file, " 0 0 0 0 0 0 0 %d", 2) < 0)
    result = -1;
  if (OLI_Print(file, "\n") < 0) result = -1;
  if (t.ncols < 2) return result;
  int position = 0;
  for (int c = 0; c + 1 < t.ncols; ++c) {
    position += t.width[c] + 1;
    if (t.columns[c].separator_flag && OLI_Print(file, " %f", static_cast<double>(position)) < 0)
      result = -1;
  }
  if (OLI_Print(file, "\n") < 0) result = -1;
  return result;
}

static int Write_Data_Rows(FILE* file, const Table& t, const int* separators) {
  int result = 0, outputs = 0;
  for (int r = 0; r < t.nrows; ++r) outputs += t.printed[r] != 0;
  const bool reversed = t.flags & OLI_TABLE_REVERSED;
  for (int k = 0, position = 0; k < t.nrows; ++k) {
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

static void Write_Footnotes_And_Notes(FILE* file, int note_count, const char* const* notes) {
  if (footnote_count > 0) {
    OLI_reserveSpaceCM(file, static_cast<float>(footnote_count * OLI_SMALL_LINE_HEIGHT));
    Move_OLI_Y(file, -0.114);
    for (int i = 0; i < footnote_count; ++i)
      if (footnotes[i].uses > 0)
        Print_OLI_Small_Line(file, "╬/%s╬r %s"_cp, footnotes[i].mark, footnotes[i].text);
    Move_OLI_Y(file, 0.228);
    OLI_setMarginsCM(file, 1, static_cast<float>(Get_OLI_Left_Margin()),
                     static_cast<float>(Get_OLI_Right_Margin()));
  }
  if (note_count > 0 && notes) {
    OLI_reserveSpaceCM(file, static_cast<float>(note_count * OLI_SMALL_LINE_HEIGHT));
    Move_OLI_Y(file, -0.19);
    for (int i = 0; i < note_count; ++i) Print_OLI_Small_Line(file, "%s", notes[i] ? notes[i] : "");
    Move_OLI_Y(file, 0.19);
  }
}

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
  Release(t.shown);
  Release(t.printed);
  Release(t.width);
  for (int i = 0; i < 2; ++i) Release(t.under[i]), Release(t.bolded[i]);
}

// A table that cannot be written fails the run and says so in the print
// list, so that no proof lacks a table in silence.
static void Report_Table_Not_Written(FILE* file) {
  Any_Check_Failed = 1;  // also while the markers are off
  if (!file || !table_switch) return;
  End_OLI_Text(file);
  Print_Failed_Line(file, TABLE_NOT_WRITTEN);
  End_OLI_Text(file);
}

int OliTabelle(FILE* file, int column_count, int row_count, const OLITableColumn* columns,
               const int* row_print, const int* separators, int selector, int flags,
               const int* heading_counts, const char* const* heading_lines, int note_count,
               const char* const* notes) {
  if (column_count > allocated_columns) {
    Output_Message_In_Mode(0, "%s", COLUMN_ERROR);
    Report_Table_Not_Written(file);
    return -1;
  }
  if (!file || !table_switch || !columns || column_count < 1 || row_count < 1) {
    if (flags & OLI_TABLE_KEEP_TOGETHER) OLI_setFlags(file, FLAGS_RELEASE);
    return 0;
  }
  End_OLI_Text(file);
  if (flags & OLI_TABLE_FLAGS_896_BEFORE)
    OLI_setFlags(file, FLAGS_RELEASE);
  else if ((flags & OLI_TABLE_KEEP_TOGETHER) || row_count >= row_limit)
    OLI_setFlags(file, FLAGS_KEEP_TOGETHER);

  Table t;
  Open_Table(t, column_count, row_count, columns, flags);
  Choose_Printed_Rows(t, row_print);
  Choose_Widths(t);
  Choose_Marks(t, selector);

  char group_text[HEADER_ROW_SIZE], header_text[HEADER_ROW_SIZE], unit_text[HEADER_ROW_SIZE];
  Line group = Make_Line(group_text, sizeof group_text);
  Line header = Make_Line(header_text, sizeof header_text);
  Line unit = Make_Line(unit_text, sizeof unit_text);
  const bool group_row = Build_Group_Row(t, group);
  Build_Header_Row(t, header);
  Build_Unit_Row(t, unit);

  int result = 0;
  if (!(flags & OLI_TABLE_NO_MOVES)) Move_OLI_Y(file, 0.1);
  if (Write_Block_Head(file, t, heading_counts, heading_lines, group_row) < 0) result = -1;
  if (group_row && OLI_Print(file, " %s\n", group_text) < 0) result = -1;
  if (OLI_Print(file, " %s\n", header_text) < 0) result = -1;
  if (!(flags & OLI_TABLE_NO_UNIT_ROW) && OLI_Print(file, " %s\n", unit_text) < 0) result = -1;
  if (Write_Data_Rows(file, t, separators) < 0) result = -1;
  if (Write_Summary_Row(file, t) < 0) result = -1;
  if (Write_OLI_End_Of_Text(file) < 0) result = -1;
  if (!(flags & OLI_TABLE_NO_MOVES)) Move_OLI_Y(file, -0.4);
  Write_Footnotes_And_Notes(file, note_count, notes);
  if (flags & OLI_TABLE_KEEP_TOGETHER) OLI_setFlags(file, FLAGS_RELEASE);
  Close_Table(t);
  return result;
}

int OliTabelle_With_Options(FILE* file, int row_count, int column_count,
                            const OLITableColumn* columns, const OLITableOptions* options) {
  OLITableOptions defaults;
  const bool own = !options;
  if (own) {
    Init_OLI_Table_Options(&defaults, row_count);
    options = &defaults;
  }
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
  OLITableColumn column = Default_Column;
  std::snprintf(column.type, sizeof column.type, "%s", item.unit ? item.unit : "");
  column.width = item.width;
  column.decimals = item.decimals;
  column.scale = item.factor;
  return column;
}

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
  if (OLI_Print(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1) < 0) result = -1;
  double position = name_width + 1;
  OLI_Print(file, " %f", position);
  position = name_width + unit_width + 3;
  OLI_Print(file, " %f", position);
  for (int j = 1; j < value_count; ++j) {
    position += value_width + 1;
    OLI_Print(file, " %f", position);
  }
  if (OLI_Print(file, "\n") < 0) result = -1;
  for (int i = 0; i < item_count; ++i) {
    const OLITableColumn column = Item_Column(items[i]);
    const bool bars = Kind_Of(&column) == BARS;
    char text[OLI_TABLE_CELL_SIZE];
    Line row = Make_Line(text, sizeof text);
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
    if (i + 1 < item_count && Write_Thin_Line(file, 1.0, 1.0) < 0) result = -1;
    if (OLI_Print(file, "\n") < 0) result = -1;
  }
  if (Write_OLI_End_Of_Text(file) < 0) result = -1;
  Move_OLI_Y(file, -0.4);
  return result;
}

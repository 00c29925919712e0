// Cells of the print-list tables: bounded text lines, the numbers a
// value cell shows (sentinels included), the footnote registry with the
// lines below a table, and the formatting of one cell.
#include "itools/olitable.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/bardiameters.h"
#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/olitable_intern.h"
#include "itools/trackmem.h"

// A byte of the print-list font.
static const char FONT_DIAMETER = '\x8C';

enum {
  TEXT_RECORD_MAX = 999,  // longer texts print as "???"
  FOOTNOTE_GROWTH = 5,
};

/* ---- bounded text lines ---- */

TableLine Make_Table_Line(char* buffer, size_t size) {
  buffer[0] = '\0';
  return TableLine{buffer, size, 0};
}

void Put(TableLine& line, const char* text, size_t n) {
  // One byte always stays for the terminator and longer texts are cut: with size 8 and length 5
  // only two more bytes fit.
  if (line.length + 1 >= line.size) return;
  const size_t room = line.size - 1 - line.length;
  if (n > room) n = room;
  std::memcpy(line.text + line.length, text, n);
  line.length += n;
  line.text[line.length] = '\0';
}

void Put(TableLine& line, const char* text) { Put(line, text, std::strlen(text)); }

void Put_Blanks(TableLine& line, int n) {
  for (; n > 0; --n) Put(line, " ", 1);
}

static void Put_Format(TableLine& line, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void Put_Format(TableLine& line, const char* format, ...) {
  if (line.length + 1 >= line.size) return;
  va_list ap;
  va_start(ap, format);
  // vsnprintf returns the length the whole text would need, so length grows by what really landed:
  // with 4 bytes left, formatting 12345 stores 123 and adds 3.
  const int n = std::vsnprintf(line.text + line.length, line.size - line.length, format, ap);
  va_end(ap);
  if (n > 0) line.length += std::strlen(line.text + line.length);
}

// Copies at most max_visible shown characters; escapes stay whole.
static void Put_Visible(TableLine& line, const char* text, int max_visible) {
  char cut[OLI_TABLE_CELL_SIZE];
  Copy_Visible_Text(cut, sizeof cut, text, max_visible);
  Put(line, cut);
}

// The text padded with blanks to width shown characters.
static void Put_Padded(TableLine& line, const char* text, int width) {
  Put(line, text);
  // Put_Blanks ignores counts below 1, so here and in Put_Right a text wider than width is neither
  // padded nor cut.
  Put_Blanks(line, width - MT_String_Length(text));
}

void Put_Right(TableLine& line, const char* text, int width) {
  Put_Blanks(line, width - MT_String_Length(text));
  Put(line, text);
}

static void Put_Centred_Char(TableLine& line, char c, int width) {
  const int left = width > 0 ? (width - 1) / 2 : 0;
  Put_Blanks(line, left);
  Put(line, &c, 1);
  Put_Blanks(line, width - left - 1);
}

/* ---- values ---- */

Sentinel Sentinel_Of(double v) {
  static const struct {
    double value;
    Sentinel kind;
  } sentinels[] = {{1e100, PLUS_INFINITY}, {-1e100, MINUS_INFINITY}, {2e100, NOT_DETERMINABLE},
                   {-2e100, DASHES},       {3e100, AUTO},            {-3e100, EMPTY}};
  // NaN and infinities need their own tests, as their differences from a sentinel never pass the
  // comparison below.
  if (std::isnan(v)) return NOT_DETERMINABLE;
  if (std::isinf(v)) return v > 0 ? PLUS_INFINITY : MINUS_INFINITY;
  // Each sentinel owns a window of ±1e90 and the windows lie far apart, so 2e100 plus 5e89 still
  // reads as not determinable while 9.9e99 is a plain value.
  for (const auto& s : sentinels)
    if (std::fabs(v - s.value) < 1e90) return s.kind;  // equal at two decimals
  return VALUE;
}

static bool Skipped_By_Searches(double v) {
  const Sentinel s = Sentinel_Of(v);
  // The infinities are not skipped, so a plus-infinity sentinel wins a search for the largest
  // value.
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
    // The strict comparison keeps the first row on ties: for values 3, -5, 2e100 and 5 in mode 2
    // the keys are 3, 5, skipped and 5, and index 1 is returned.
    if (best < 0 || (largest ? key > best_key : key < best_key)) best = i, best_key = key;
  }
  return best;
}

Kind Kind_Of(const OLITableColumn* column) {
  const char* type = column->type;
  // TXT and GEW match on three letters so the rest of the type can carry the unit; CHAR and ZZ
  // must match whole, and every other type is numeric.
  if (!std::strncmp(type, "TXT", 3)) return TEXT;
  if (!std::strncmp(type, "GEW", 3)) return BARS;
  if (!std::strcmp(type, "CHAR")) return CHARACTER;
  if (!std::strcmp(type, "ZZ")) return ROW_NUMBER;
  return NUMERIC;
}

int Is_Numeric_Column(const OLITableColumn* column) {
  return column && Kind_Of(column) == NUMERIC ? 1 : 0;
}

const char* Unit_Text(const OLITableColumn* column) {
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
  // A positive stride walks a field inside larger records, else the doubles are packed; memcpy
  // reads the value because such an offset need not be aligned for a double.
  const size_t step = column->stride > 0 ? static_cast<size_t>(column->stride) : sizeof(double);
  double v;
  std::memcpy(&v, static_cast<const char*>(values) + static_cast<size_t>(row) * step, sizeof v);
  return v;
}

// What a numeric cell shows: the value times the scale, a sentinel as it is.
double Shown_Number(const OLITableColumn* column, const void* values, int row, double scale) {
  const double v = Number_At(column, values, row);
  // Sentinels are left unscaled, because scaling would move them out of their windows: 1e100 times
  // 0.001 is 1e97, which would print as a plain number.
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
  // Characters between a two-byte escape with a backslash or slash and one with r count as raised,
  // each taking 0.2 off the MT_String_Length result before it is cut: 10 with 3 raised give 9.4,
  // so 9.
  return static_cast<int>(MT_String_Length(text) - 0.2 * raised);
}

/* ---- footnotes ---- */

struct Footnote {
  int key;
  char mark[OLI_FOOTNOTE_MARK_SIZE];
  char text[OLI_FOOTNOTE_TEXT_SIZE];
  // uses counts the cells that printed the mark; only used footnotes are written below a table,
  // and nothing here resets uses once counted, so a footnote used once keeps appearing under later
  // tables until the registry is cleared.
  int uses;
};

static Footnote* footnotes;
static int footnote_count;
static int footnote_capacity;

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
  Release_Table_Block(footnotes);
  footnotes = nullptr;
  footnote_count = footnote_capacity = 0;
}

int Widest_Mark(void) {
  // All registered marks count, used or not, so every keyed cell reserves room for the widest mark
  // in the registry.
  int widest = 0;
  for (int i = 0; i < footnote_count; ++i) {
    const int n = MT_String_Length(footnotes[i].mark);
    if (n > widest) widest = n;
  }
  return widest;
}

// The registered footnote of a key (its use counted), or null.
static Footnote* Use_Footnote(int key) {
  // Key 0 never marks a cell. Finding a key counts a use, which is what makes the footnote print
  // below the table.
  if (key == 0) return nullptr;
  for (int i = 0; i < footnote_count; ++i)
    if (footnotes[i].key == key) {
      ++footnotes[i].uses;
      return &footnotes[i];
    }
  return nullptr;
}

void Write_Footnotes_And_Notes(FILE* file, int note_count, const char* const* notes) {
  if (footnote_count > 0) {
    OLI_reserveSpaceCM(file, static_cast<float>(footnote_count * OLI_SMALL_LINE_HEIGHT));
    // The y shifts of -0.114 before and 0.228 after leave the footnotes 0.114 further on than
    // their lines alone; the note shifts of -0.19 and 0.19 cancel.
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

/* ---- cells ---- */

static void Text_Cell(TableLine& cell, const OLITableColumn* column, const void* values, int row,
                      int given_width, int decimals, int width) {
  const int lead = width < 2 ? width : 2;
  Put_Blanks(cell, lead);
  if (!values) {
    Put_Blanks(cell, width - lead);
    return;
  }
  // A text record is max(given_width, decimals) bytes and bound keeps strnlen inside one record:
  // given width 12 without stride, row 3 reads at most 12 bytes from offset 36.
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
  TableLine shown = Make_Table_Line(cut, sizeof cut);
  Put_Visible(shown, copy, width - lead);
  Put_Padded(cell, cut, width - lead);
}

static void Bar_Cell(TableLine& cell, const void* values, int row, int underline, int width) {
  char text[OLI_TABLE_CELL_SIZE];
  TableLine bar = Make_Table_Line(text, sizeof text);
  const OLITableBar b = values ? static_cast<const OLITableBar*>(values)[row] : OLITableBar{0, 0, 0};
  const char diameter_sign[] = {FONT_DIAMETER, '\0'};
  if (b.count < 0) {
    Put(bar, "---  ");
  } else if (b.count > 0 && (b.diameter < 0 || b.diameter >= BAR_DIAMETER_COUNT)) {
    Put(bar, "???");
  } else if (b.count > 0) {
    // The diameter times 1000 prints without decimals, so 0.012 shows as 12; bundles of 2 or more
    // add their size.
    const double mm = Bar_Diameters[b.diameter] * 1000.0;
    const char* u = underline ? "╬u"_cp : "";
    if (b.bundle >= 2)
      Put_Format(bar, " ╬b%s%d %s %.0f %der Bnd.╬r"_cp, u, b.count, diameter_sign, mm, b.bundle);
    else
      Put_Format(bar, " ╬b%s%d %s %.0f╬r"_cp, u, b.count, diameter_sign, mm);
  }
  Put_Padded(cell, text, width);
}

void Number_Cell(TableLine& cell, const char* type, double stored, double scale, int decimals,
                 int width) {
  // The sentinel is judged again on the scaled number, so a plain value scaled into a window
  // prints as that sentinel: 1e99 times 10 shows the infinity sign.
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
  // In a column whose unit contains cm╬/2, a magnitude below 1e-8 shows as a centred dash instead
  // of a zero.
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
  // The content gives up room for the widest mark only when a key pointer is given, so the cell
  // keeps width: width 10 and a widest mark of 2 leave 8 for the content.
  const int mark_width = key ? Widest_Mark() : 0;
  const int content_width = width - mark_width > 0 ? width - mark_width : 0;
  char content_text[OLI_TABLE_CELL_SIZE];
  TableLine content = Make_Table_Line(content_text, sizeof content_text);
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
      // Rows are numbered from max(decimals, 1): row 0 prints 1 for decimals 0, and 5 for decimals
      // 5.
      Put(content, formatNumber(row + (decimals > 1 ? decimals : 1), 16, content_width, 0, 0,
                                number));
      break;
    case NUMERIC:
      Number_Cell(content, column->type, Number_At(column, values, row), scale, decimals,
                  content_width);
      break;
  }
  TableLine cell = Make_Table_Line(output, OLI_TABLE_CELL_SIZE);
  // Underlining wins over bold; the leading blank separates the cell from the one before.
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
    // Blanks pad to the widest mark even when the key has no footnote, so keyed cells of a column
    // stay aligned.
    Put_Blanks(cell, mark_width - MT_String_Length(mark));
  }
  return output;
}

// Factor table columns, their header rows and their legend.
#include "widgets/factorhead.h"

#include <cassert>
#include <cstring>

#include "host/hostwin.h"
#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"

enum { COLUMN_PITCH = 68, TABLE_MARGIN = 8, LEGEND_ROW = 18, LEGEND_MIN = 50 };

// Each record is zeroed first, so the index text is empty and every byte not set below is 0; then
// the placeholder texts and the default geometry are filled in.
static void Default_Columns(FactorColumn* columns, int n) {
  for (int j = 0; j < n; ++j) {
    FactorColumn& c = columns[j];
    std::memset(&c, 0, sizeof c);
    Copy_String_Bounded(c.name, "Welcher Faktor ?", sizeof c.name);
    Copy_String_Bounded(c.symbol, "???", sizeof c.symbol);
    Copy_String_Bounded(c.unit, "???", sizeof c.unit);
    // The pitch 68 is the default width 63 plus the gap 5, so default columns sit one after
    // another: column 2 starts at 136.
    c.x = COLUMN_PITCH * j;
    c.format = 6;
    c.width = 63;
    c.gap = 5;
  }
}

// n default columns in the block (released for n < 1).
static void Realloc_Columns(FactorColumn** columns, int n) {
  // For n < 1 the block is released and the caller's pointer nulled; Reset_Factor_Table derives a
  // capacity of 0 from that null.
  if (n < 1) {
    Free_And_Null(columns);
    return;
  }
  *columns = static_cast<FactorColumn*>(Realloc_Counted_Memory(*columns, sizeof(FactorColumn) * size_t(n), 0));
  // Every column, old or new, is overwritten with defaults after the resize, so earlier contents
  // are not kept.
  Default_Columns(*columns, n);
}

static void Reset_Settings(FactorTable* table) {
  // A count of 0 means no columns have been added yet, and a minimum end of -1 leaves the header
  // rule at the table width, since only values above 0 extend it.
  static const int kSettings[5] = {0, 1, 1, 0, 0};
  std::memcpy(table->settings, kSettings, sizeof kSettings);
  table->count = 0;
  table->minimum_end = -1;
}

void Init_Factor_Columns(FactorTable* table, int n, FactorColumn** columns) {
  assert(table && columns);
  Reset_Settings(table);
  // With no own array and capacity 0, Add_Factor_Column returns -1 on this table until
  // Reset_Factor_Table gives it an array; the caller's array is set up separately.
  table->columns = nullptr;
  table->capacity = 0;
  Realloc_Columns(columns, n);
}

void Reset_Factor_Table(FactorTable* table, int n) {
  assert(table);
  table->first = 0;
  table->left = 0;
  Reset_Settings(table);
  Realloc_Columns(&table->columns, n);
  // The capacity follows the array: it is n when the block exists, and 0 when n < 1 released it.
  table->capacity = table->columns ? n : 0;
}

void Free_Factor_Table(FactorTable* table) {
  if (!table) return;
  table->count = 0;
  table->capacity = 0;
  Free_And_Null(&table->columns);
}

int Get_Factor_Table_Width(const FactorTable* table) {
  // With left 10 and two default columns: 10 + 8 + 2 · (63 + 5) = 154.
  int width = table->left + TABLE_MARGIN;
  for (int j = 0; j < table->count; ++j) width += table->columns[j].width + table->columns[j].gap;
  return width;
}

int Add_Factor_Column(FactorTable* table, const char* name, const char* symbol,
                      const char* index, const char* unit, int format, int width, int gap) {
  // A null table, a table without its own array or a full array leaves the count unchanged.
  if (!table || !table->columns || table->count >= table->capacity) return -1;
  FactorColumn& c = table->columns[table->count];
  // The x is taken before the count grows, so the new column starts where the added ones end; with
  // left 0 and one default-sized column, the next x is 8 + 68 = 76.
  c.x = Get_Factor_Table_Width(table);
  Copy_String_Bounded(c.name, name ? name : "", sizeof c.name);
  Copy_String_Bounded(c.symbol, symbol ? symbol : "", sizeof c.symbol);
  Copy_String_Bounded(c.index, index ? index : "", sizeof c.index);
  Copy_String_Bounded(c.unit, unit ? unit : "", sizeof c.unit);
  c.format = format;
  c.width = width;
  c.gap = gap;
  // The old count, the new column's index, is returned, then incremented.
  return table->count++;
}

// --- Drawing -----------------------------------------------------------------------------------

static int Centre_Of(int x, const FactorColumn& c) { return x + c.x + Round_To_Int(c.width / 2.0); }

static void Symbol_At(int c, int y, const FactorColumn& column) {
  // An empty index selects the plain label; otherwise the symbol is drawn with its index.
  if (column.index[0])
    Add_Form_Indexed_Label(c, y, column.symbol, column.index, 2, 4, nullptr);
  else
    Add_Form_Label(c, y, column.symbol, 2, 4, nullptr);
}

// Rule sets black and line drawing before the line and leaves the font alone.
static void Rule(double x0, double x1, double y) {
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
  Set_Form_Line_Drawing(1);
  Add_Form_Line(x0, y, x1, y);
}

void Add_Factor_Table_Header(int x, int y, int, int n, const FactorColumn* columns) {
  // The early return leaves the same style as a full call ends with: the base font, black and line
  // drawing on.
  if (n < 1 || !columns) {
    Set_Form_Text_Font(FORM_FONT);
    Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
    Set_Form_Line_Drawing(1);
    return;
  }
  Set_Form_Text_Font(FORM_FONT | FORM_BOLD);
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
  for (int j = 0; j < n; ++j) Symbol_At(Centre_Of(x, columns[j]), y - 31, columns[j]);
  Set_Form_Text_Font(FORM_FONT);
  Set_Form_Text_Color(Nearest_RGB_Color(160, 160, 164));
  for (int j = 0; j < n; ++j) Add_Form_Label(Centre_Of(x, columns[j]), y - 15, columns[j].unit, 2, 4, nullptr);
  const FactorColumn& last = columns[n - 1];
  // The rule ends at the last column's right edge plus its gap; with three default columns at x =
  // 0 that is 136 + 63 + 5 = 204.
  Rule(x, x + last.x + last.width + last.gap, y - 9);
  Set_Form_Text_Font(FORM_FONT);
}

void Add_Factor_Table_Header_Ex(int x, int y, const FactorTable* table) {
  if (!table || !table->columns) return;
  // Font and colour are saved here and restored at the end, unlike in Add_Factor_Table_Header.
  const int font = Get_Form_Text_Font(), colour = Get_Form_Text_Color();
  bool units = false;
  // One column with a non-empty unit is enough to switch the unit row on.
  for (int j = 0; j < table->count; ++j) units = units || table->columns[j].unit[0];
  Set_Form_Text_Font(FORM_FONT | FORM_BOLD);
  Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 0));
  for (int j = 0; j < table->count; ++j)
    Symbol_At(Centre_Of(x, table->columns[j]) - 4, units ? y - 31 : y - 16, table->columns[j]);
  if (units) {
    Set_Form_Text_Font(FORM_FONT);
    Set_Form_Text_Color(Nearest_RGB_Color(160, 160, 164));
    for (int j = 0; j < table->count; ++j)
      if (table->columns[j].unit[0])
        Add_Form_Label(Centre_Of(x, table->columns[j]) - 4, y - 15, table->columns[j].unit, 2, 4, nullptr);
  }
  int end = x + Get_Factor_Table_Width(table);
  // The minimum end can only lengthen the rule: a table end of 154 with a minimum end of 300 draws
  // to 300.
  if (table->minimum_end > 0 && table->minimum_end > end) end = table->minimum_end;
  Rule(x, end, y - 9);
  Set_Form_Text_Font(font);
  Set_Form_Text_Color(colour);
}

void Add_Factor_Legend(int x, int y, int n, const FactorColumn* columns) {
  // The style is set before the guard, so even empty input leaves grey and the base font.
  Set_Form_Text_Color(Nearest_RGB_Color(128, 128, 128));
  Set_Form_Text_Font(FORM_FONT);
  if (n < 1 || !columns) return;
  int d = LEGEND_MIN;
  for (int j = 0; j < n; ++j) {
    if (!columns[j].name[0]) continue;
    // The width is estimated as 8 pixels per symbol character, 6 per index character, plus 5:
    // symbol "Fzul" with index "ab" gives 32 + 12 + 5 = 49, so the 50 minimum still holds.
    const int w = 8 * int(std::strlen(columns[j].symbol)) + 6 * int(std::strlen(columns[j].index)) + 5;
    if (w > d) d = w;
  }
  for (int j = 0; j < n; ++j) {
    // Unnamed columns neither widen the name column nor take a row, so the rows stay 18 pixels
    // apart with no gaps.
    if (!columns[j].name[0]) continue;
    Add_Form_Indexed_Text(x, y, columns[j].symbol, columns[j].index, nullptr);
    Add_Form_Text(x + d, y, columns[j].name, nullptr);
    y += LEGEND_ROW;
  }
}

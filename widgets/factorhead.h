// Headers of factor tables on form pages: the columns of a table of factors
// (a symbol with its index, a unit and a name each), their header rows and
// legend drawn into the current form area (formtext.h).
//
// Column x positions are relative to the table's left edge.  A column of
// a new table stands at 68 times its number, 63 wide with a gap of 5;
// added columns follow one another from the left offset + 8.
#pragma once

enum {
  FACTOR_NAME_SIZE = 101,
  FACTOR_SYMBOL_SIZE = 51,
  FACTOR_INDEX_SIZE = 11,
  FACTOR_UNIT_SIZE = 21,
};

struct FactorColumn {
  char name[FACTOR_NAME_SIZE];      // "Welcher Faktor ?": shown in the legend
  char symbol[FACTOR_SYMBOL_SIZE];  // "???"
  char index[FACTOR_INDEX_SIZE];    // empty
  char unit[FACTOR_UNIT_SIZE];      // "???"
  int x;
  int format;  // 6, kept for the caller
  int width;   // 63
  int gap;     // 5
};

struct FactorTable {
  int first;            // kept for the caller
  int left;             // the first column starts at left + 8
  int settings[5];      // 0, 1, 1, 0, 0, kept for the caller
  int count;            // columns added
  int capacity;         // columns the own array holds
  FactorColumn* columns;
  int minimum_end;      // above 0: the header rule reaches at least this x
};

// The table without own columns (count 0, minimum end -1); the caller's
// array (a block of the counted allocator, released with Free_And_Null)
// becomes n default columns.
void Init_Factor_Columns(FactorTable* table, int n, FactorColumn** columns);
// The whole table reset, with an own array of n default columns.
void Reset_Factor_Table(FactorTable* table, int n);
void Free_Factor_Table(FactorTable* table);
// left + 8 + the widths and gaps of the columns added.
int Get_Factor_Table_Width(const FactorTable* table);
// Places the next column at the current table width; the texts are cut to
// their fields.  Its number, or -1 when the own array is full.
int Add_Factor_Column(FactorTable* table, const char* name, const char* symbol,
                      const char* index, const char* unit, int format, int width, int gap);

// The symbol row (y - 31, bold) and the unit row (y - 15, grey) centred on
// each column, and a rule at y - 9 to the last column's end.  n < 1 only
// sets the base font, black and the line switch.
void Add_Factor_Table_Header(int x, int y, int unused, int n, const FactorColumn* columns);
// The same over the table's columns: the unit row only when a column has a
// unit (the symbols at y - 16 otherwise), centres 4 pixels further left, the
// rule to the table width or the minimum end; the style is kept.
void Add_Factor_Table_Header_Ex(int x, int y, const FactorTable* table);
// A row per named column, 18 pixels apart: its symbol at x and its name in
// a column at least 50 pixels further.
void Add_Factor_Legend(int x, int y, int n, const FactorColumn* columns);

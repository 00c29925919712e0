// The generic table writer of the print list ("OliTabelle"): columns of
// values as one "#SHOWTABLE" block with an optional group row, a header
// row and a unit row, marked values, footnote marks, a summary row of
// column sums, footnotes and notes below; long tables can be reduced to
// their telling rows.
//
// Block format of every print-list table, one item a line:
//   #SHOWTABLE
//    A B C          heading lines in the first (a large single line), second
//                   (a list title) and third (a small single line) style
//    heading line   A + B + C of them, each a blank and the text
//    R U -1 -1 N    R header rows, U 1 when a unit row follows them, N column
//                   separators ("0 0 -1 -1" for plain rows); this writer may
//                   append " 0 0 0 0 0 0 0 2"
//    P1 ... PN      separator positions in characters from the left edge (an
//                   empty line for a table of two or more columns without
//                   separators)
//    rows           header rows, then data rows: a blank and the cells, each
//                   cell a blank and its text; a row may end with the thin
//                   line " ╬{╬L 0 -1 -1 Y1 Y2 }"
//   #END_OF_TEXT
//
// Numeric cells print value x scale factor at the column's decimals; the
// sentinels 1e100 and -1e100 print as the infinity sign, 2e100 (and a NaN)
// as "n.e.", 3e100 as "auto", -2e100 as "---", -3e100 as an empty cell.
// Searches for extremes skip ±2e100 and ±3e100.
#pragma once

#include <cstdio>

enum {
  OLI_GROUP_TITLE_SIZE = 100,
  OLI_COLUMN_HEADER_SIZE = 75,
  OLI_COLUMN_TYPE_SIZE = 45,
  OLI_TABLE_CELL_SIZE = 1100,  // a formatted cell: texts of up to 999 characters and escapes
  OLI_FOOTNOTE_MARK_SIZE = 10,
  OLI_FOOTNOTE_TEXT_SIZE = 200,
};

// Flags of OliTabelle.
enum {
  OLI_TABLE_NO_UNIT_ROW = 0x1,
  OLI_TABLE_SKIP_ZERO_ROWS = 0x2,     // rows whose numbers all round to 0
  OLI_TABLE_NO_MOVES = 0x4,           // no y moves around the block
  OLI_TABLE_EXTRA_LAYOUT = 0x8,       // " 0 0 0 0 0 0 0 2" on the layout line
  OLI_TABLE_REDUCE = 0x10,            // extremes, turning points, sign changes, first and last
  OLI_TABLE_WIDEN_TO_VALUES = 0x20,   // a numeric column as wide as its widest printed cell + 1
  OLI_TABLE_KEEP_TOGETHER = 0x40,     // setFlags 640 before, 896 after
  OLI_TABLE_NO_HEADER_WIDTHS = 0x80,
  OLI_TABLE_EXTREMES_ONLY = 0x100,    // each numeric column's largest and smallest
  OLI_TABLE_REVERSED = 0x200,
  OLI_TABLE_FLAGS_896_BEFORE = 0x400,
};

// One column.  Types: "TXT" texts in records of max(width, decimals)
// bytes, "CHAR" one character a row, "GEW" bar records (OLITableBar), "ZZ"
// row numbers from max(decimals, 1); any other type is numeric (doubles)
// and is itself the unit text; for "TXT" and "GEW" the text from the fifth
// character on is the unit text.  A header starting with "-" is set flush
// left, with "+" flush right (the sign is not printed), any other centred.
struct OLITableColumn {
  char group_title[OLI_GROUP_TITLE_SIZE];  // opens a group; "=" joins the group before
  char header[OLI_COLUMN_HEADER_SIZE];
  char type[OLI_COLUMN_TYPE_SIZE];
  int width;           // minimum width in characters
  int decimals;
  const void* values;  // null: empty cells
  int stride;          // above 0: bytes from one row's value to the next (numeric, TXT)
  double scale;
  int underline_mode;  // 0 none, 1 largest, -1 smallest, 2 largest |v|, -2 smallest |v|, 3 both |v|
  int bold_mode;
  const int* bold_rows;      // a set entry prints that row bold
  int sum_flag;
  const int* footnote_keys;  // per row; 0 or an unregistered key: no mark
  int separator_flag;        // a separator at the column's right edge
};

// A bar cell: count bars of Bar_Diameters[diameter] in bundles of bundle.
struct OLITableBar {
  int count;     // 0 empty, negative "---"
  int diameter;  // index into Bar_Diameters
  int bundle;
};

struct OLITableOptions {
  int flags;
  int* row_print;          // per row, 1 print (all at start); owned
  const int* separators;   // per row: a thin line after it
  const int* group_lines;  // per output position: a line of its own after the row
  int selected_column;     // -1, or the numeric column of the row reduction
  int note_count;
  const char* const* notes;
};

// One row of Write_OLI_Value_Table.
struct OLIValueTableItem {
  const char* name;
  const char* unit;    // also the type, as for a column
  const void* values;  // doubles, or OLITableBar records for "GEW"
  int width;
  int decimals;
  double factor;
};

// Writes the table; 0 when done or when there is nothing to write (null
// file, switch off, no columns or rows), -1 with the message "Fehler in
// Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch"
// when fewer descriptors were allocated than column_count: the table is
// not written and, while the switch is on, a red failed line "Tabelle
// kann nicht ausgegeben werden: zu wenig Spalten allociert" stands in its
// place.  heading_counts (3) and heading_lines may be null.
// Marking selector x beyond the column count: above it the largest value
// of all numeric columns, 9999 and 999999 also the smallest, below minus it
// the smallest; bold for 999, 999999 and -999, underlined otherwise.
int OliTabelle(FILE* file, int column_count, int row_count, const OLITableColumn* columns,
               const int* row_print, const int* separators, int selector, int flags,
               const int* heading_counts, const char* const* heading_lines, int note_count,
               const char* const* notes);
int OliTabelle_With_Options(FILE* file, int row_count, int column_count,
                            const OLITableColumn* columns, const OLITableOptions* options);
// One row per item: name, unit and the values.
int Write_OLI_Value_Table(FILE* file, int item_count, int value_count,
                          const OLIValueTableItem* items);

// Index of the largest (mode 0), smallest (1), largest absolute (2) or
// smallest absolute (3) value among the rows whose flag is set (all rows
// for null flags), ±2e100 and ±3e100 left out, first row on ties; -1 when
// there is none.
int Find_Best_Value_Index(int mode, int count, const double* values, const int* row_flags);
// One cell of a column: " TEXT", " ╬uTEXT╬r" or " ╬bTEXT╬r", then the
// footnote mark of *key when key is given; output holds OLI_TABLE_CELL_SIZE
// bytes.  Returns output.
char* Format_OLI_Table_Cell(const OLITableColumn* column, const void* values, int row, int width,
                            int given_width, int decimals, double scale, int underline, int bold,
                            char* output, const int* key);

// Resizes *columns to n descriptors, all with the defaults; the allocated
// column count becomes n.  Returns n (0 and a null array for n < 1).
int Alloc_OLI_Table_Columns(int n, OLITableColumn** columns);
void Free_OLI_Table_Columns(OLITableColumn** columns);
int Is_Numeric_Column(const OLITableColumn* column);
// Characters of the shown text, sub- and superscript characters counting
// 0.8 (cut to a whole number).
int Visible_Text_Width(const char* text);

// Footnotes: adds one unless its mark or key is registered; the new count,
// or 0 when it was known.
int Add_OLI_Table_Footnote(int key, const char* mark, const char* text);
int Get_OLI_Table_Footnote_Count(void);
void Clear_OLI_Table_Footnotes(void);

void Set_OLI_Table_Row_Limit(int rows);  // 100 at start
void Set_OLI_Table_Switch(int on);       // 0: the writers write nothing
void Init_OLI_Table_Options(OLITableOptions* options, int row_count);
void Free_OLI_Table_Options(OLITableOptions* options);

// Back to the state of a new process (tests).
void Restart_OLI_Table(void);

// Edit tables: editable lists of fixed-size row records shown in a view
// area, with delete and duplicate icons per row, row numbers, an append
// button after the last row, and column markers whose menu sorts a column
// or fills it with a start value and an increment.
//
// The table keeps heap copies of the caller's records; the caller's row-draw
// callback binds the row's view-area items to the copy it is given, so that
// edits land in the table.  A page uses a table like this:
//     t = Create_Edit_Table(view, y, x0, x1, 22, sizeof(Row), Draw_Row);
//     Set_Edit_Table_Default_Row(t, &empty_row);
//     Set_Edit_Table_Option(t, 1, 0, -2);          // delete icons
//     for (each stored row) Append_Edit_Table_Row(t, &row);
//   then in every pass:
//     Clear_View_Area(view); ...; Draw_Edit_Table(t); Show_View_Area(view);
//     if (Edit_Prop_Sheet() == page_code && Handle_Edit_Table_Event(t))
//       for (Row* r = Get_First_Edit_Table_Row(t); r; r = Get_Next_Edit_Table_Row(t)) ...
//   and Free_Edit_Table(t) when the page is left.
// Tables live in 55 slots; a bad index or a free slot makes every call do
// nothing (counts 0, pointers null).
#pragma once

enum { MAX_EDIT_TABLES = 55, EDIT_TABLE_FORMAT_SIZE = 36 };

// Options of Set_Edit_Table_Option.
enum {
  EDIT_TABLE_DELETE = 1,     // delete icon per row
  EDIT_TABLE_DUPLICATE = 2,  // duplicate icon per row
  EDIT_TABLE_APPEND = 3,     // append button after the last row
  EDIT_TABLE_NUMBERS = 4,    // row number per row
};

// Flags of Add_Edit_Table_Column.
enum { EDIT_COLUMN_SORTABLE = 1, EDIT_COLUMN_FILLABLE = 2 };

// Adds the items of one row to the view area at once (mode 1); x is the
// table's left edge, y the row's top, row the table's copy of the record.
typedef void (*EditTableRowFct)(int mode, int area, int x, int y, void* row);

struct EditTableRow {
  void* data;  // heap copy of row_size bytes, owned by the node
  EditTableRow* prev;
  EditTableRow* next;
};

struct EditTableColumn {
  char format[EDIT_TABLE_FORMAT_SIZE];  // printf format of the column's double
  int x, y;                             // centre of the column marker
  int extra;                            // kept for the caller
  int offset;                           // byte offset of the double in the record
  int sortable;                         // 0 or 1
  int fillable;                         // 0 or 2
  EditTableColumn* next;
};

struct EditTable {
  int used;
  int area;
  int reserved;
  int row_count;
  int row_size;
  int y, x0, x1;  // content pixels of the view area
  int row_height;
  void* append_request;
  int max_rows;  // 0: no limit
  int delete_on, delete_dx, delete_dy;
  int duplicate_on, duplicate_dx, duplicate_dy;
  int append_on, append_dx, append_dy;
  int numbers_on, numbers_dx, numbers_dy;
  void* delete_pending;     // the EditTableRow whose delete icon was clicked
  void* duplicate_pending;  // the EditTableRow whose duplicate icon was clicked
  EditTableRowFct draw_row;
  EditTableColumn* columns_head;
  EditTableColumn* columns_tail;
  void* column_pending;  // the EditTableColumn whose marker was clicked
  EditTableRow* default_row;
  EditTableRow* rows_head;
  EditTableRow* rows_tail;
  EditTableRow* cursor;
};

// The first free slot (0 to 54), -1 when all are taken.
int Create_Edit_Table(int area, int y, int x0, int x1, int row_height, int row_size,
                      EditTableRowFct draw_row);
void Set_Edit_Table_Option(int table, int option, int dx, int dy);
void Set_Edit_Table_Default_Row(int table, const void* row);
void Set_Edit_Table_Max_Rows(int table, int n);
// format null: "%14.8f"; longer formats are cut to 35 characters.
void Add_Edit_Table_Column(int table, int x, int y, int extra, int flags, const char* format,
                           int offset);
// The table's copy of the record, appended after the last row; null when
// memory runs out (nothing changes).  Max rows does not limit it.
void* Append_Edit_Table_Row(int table, const void* row);
void Draw_Edit_Table(int table);
// Handles the current mouse press: 0 nothing for the table, 1 a value or
// the view changed, 2 rows were added or removed.
int Handle_Edit_Table_Event(int table);
void* Get_First_Edit_Table_Row(int table);
void* Get_Next_Edit_Table_Row(int table);
int Count_Edit_Table_Rows(int table);
// 1-based position of the row whose copy is the pointer, 0 when absent.
int Find_Edit_Table_Row(int table, const void* row);
void Move_Edit_Table(int table, int y, int x0);
void Clear_Edit_Table_Rows(int table);
void Free_Edit_Table(int table);
void Free_Edit_Tables_Of_Area(int area);

// Actions of the column menu: they work on the column whose menu is open
// and do nothing otherwise.
void Fill_Edit_Table_Column(void);
void Sort_Edit_Table_Column_Ascending(void);
void Sort_Edit_Table_Column_Descending(void);

// Test fixtures: every table freed, palettes and the fill dialog's place
// as at program start.
void Restart_Edit_Tables(void);

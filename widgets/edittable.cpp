// Edit tables: the slot array, rows and columns on the heap, drawing into
// the view area, the event handling with its hot-spot marks and cursor keys,
// and the column menu with sorting and the fill dialog.
#include "widgets/edittable.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/trackmem.h"
#include "widgets/viewarea.h"

// Edit tables live in a fixed array of slots and are addressed by slot index; every public call
// goes through Table, so a bad or freed index does nothing. Each table holds its rows as a doubly
// linked list of heap nodes, each owning a copy of row_size bytes, and its columns as a singly
// linked list. Draw_Edit_Table only adds items and hot spots to the table's view area; a click on
// a hot spot stores that spot's data (a row node, a column or append_marker) into the table's
// pending fields, and Handle_Edit_Table_Event then lets Act_On_Marks act on them. The column
// menu's callbacks find their table and column through menu_table and menu_column, which are set
// only while Menue_Manager runs.
static EditTable tables[MAX_EDIT_TABLES];
static bool first_use = true;
static EditTable* menu_table = nullptr;  // set only while the column menu runs
static EditTableColumn* menu_column = nullptr;
static int fill_centre_x = -1, fill_centre_y = -1;
static int append_marker = 1;  // the data of every append hot spot

enum { HAND_CURSOR = 18, TIP_FONT = 0x41006, NUMBER_FONT = 0x1000 };

// Null for an index outside the array or a slot not in use, so every caller can simply stop on
// null.
static EditTable* Table(int table) {
  if (table < 0 || table >= MAX_EDIT_TABLES || !tables[table].used) return nullptr;
  return &tables[table];
}

// --- Icons --------------------------------------------------------------------------------
//
// An icon is one 1-bit plane per colour of its palette; the pictures are
// written as rows of palette digits ('.' transparent) and turned into
// planes once.

enum { MAX_ICON_W = 35, MAX_ICON_H = 16, MAX_ICON_COLOURS = 7 };

// planes is sized for the largest icon, but each icon's rows use only (width + 7) / 8 bytes: 2 for
// 13 pixels, 5 for 35.
struct EditTableIcon {
  int width, height, colours;
  const char* const* rows;
  int rgb[MAX_ICON_COLOURS];
  int palette[MAX_ICON_COLOURS];  // host colours, filled once
  unsigned char planes[MAX_ICON_COLOURS][MAX_ICON_H * ((MAX_ICON_W + 7) / 8)];  // rows of (width + 7) / 8 bytes
  bool loaded;
};

static const char* const kDeleteRows[] = {
    "....00000....", "...0444440...", "0000000000000", "0211111111120",
    "0000000000000", ".02323232320.", ".02323232320.", ".02323232320.",
    ".02323232320.", ".02323232320.", ".02323232320.", ".02323232320.",
    ".02323232320.", ".02323232320.", "..022222220..", "...0000000...",
};
static const char* const kDuplicateRows[] = {
    "000000000........", "011111110........", "012222210........", "011111110........",
    "012220000000000..", "0111101111111104.", "0122201222222104.", "0111101111111104.",
    "0000001222222104.", ".....01111115554.", ".....01222225354.", ".....011115553555",
    ".....012225333335", ".....000005553555", "......4444445354.", "............555..",
};
static const char* const kWithdrawnRows[] = {
    "000000000........", "011111110........", "012222210........", "011111110........",
    "012220000000000..", "0111101111111104.", "0122201222222104.", "0111101111111104.",
    "0000001222222104.", ".....01111113334.", ".....01222223134.", ".....011113331333",
    ".....012223111113", ".....000003331333", "......4444443134.", "............333..",
};
static const char* const kAppendRows[] = {
    "00000000000000000000000000000000000", "01111111111111111111111111111111110",
    "01111111111111111111111111111111110", "01111111111111111111222111111111110",
    "01111111111111111111222111111111110", "01111111111111111111222111111111110",
    "01100000000000000122222222211111110", "01111111111111111122222222211111110",
    "01100000000000000122222222211111110", "01111111111111111111222111111111110",
    "01111111111111111111222111111111110", "01111111111111111111222111111111110",
    "01111111111111111111111111111111110", "01111111111111111111111111111111110",
    "00000000000000000000000000000000000", "...................................",
};
static const char* const kMarkerRows[] = {
    "...........00000...........", "..........0255520..........", ".........025555520.........",
    "........02555555520........", "........00000000000........", "...........03330...........",
    "...........03330...........", "...........03330...........", "...........03330...........",
    "...........03330...........", "........00003330000........", ".........033333330.........",
    "..........0333330..........", "...........03330...........", "............060............",
    ".............0.............",
};

// Digit n of the rows takes rgb[n]; colours counts the entries, so Load_Icon skips any character
// outside 0 to colours - 1, such as '.'.
static EditTableIcon icon_delete = {
    13, 16, 5, kDeleteRows, {0x000000, 0xFFFFFF, 0xFFFF00, 0xEFC300, 0xE0A040}, {}, {}, false};
static EditTableIcon icon_duplicate = {
    17, 16, 6, kDuplicateRows, {0x000000, 0xFFFFFF, 0x0000FF, 0xFF8A8A, 0xBBBBBB, 0xFF0000},
    {}, {}, false};
static EditTableIcon icon_withdrawn = {
    17, 16, 5, kWithdrawnRows, {0xD0D0D0, 0xF0F0F0, 0x40A0C0, 0x80C0C0, 0xB0B0B0}, {}, {}, false};
static EditTableIcon icon_append = {35, 16, 3, kAppendRows, {0x000000, 0xFFFFFF, 0xFF0000},
                                    {}, {}, false};
static EditTableIcon icon_marker = {
    27, 16, 7, kMarkerRows,
    {0x000000, 0xFFFFFF, 0x0000FF, 0x008080, 0x808080, 0xC8C8AA, 0x00A0C0}, {}, {}, false};

// Each rgb entry becomes the nearest host colour, then each pixel sets its bit in the plane of its
// digit, most significant bit first. Example: pixel 9 of row 2 in a 13-wide icon sets 0x40 in byte
// 2 * 2 + 1 = 5.
static void Load_Icon(EditTableIcon* icon) {
  for (int c = 0; c < icon->colours; ++c) {
    const int rgb = icon->rgb[c];
    icon->palette[c] = Nearest_Color_Index(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  // The planes are cleared first so that a reload after Restart_Edit_Tables starts from empty
  // bits.
  std::memset(icon->planes, 0, sizeof icon->planes);
  for (int y = 0; y < icon->height; ++y)
    for (int x = 0; x < icon->width; ++x) {
      const int c = icon->rows[y][x] - '0';
      if (c >= 0 && c < icon->colours)
        icon->planes[c][y * ((icon->width + 7) / 8) + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  icon->loaded = true;
}

static void Load_Icons(void) {
  for (EditTableIcon* icon : {&icon_delete, &icon_duplicate, &icon_withdrawn, &icon_append, &icon_marker})
    if (!icon->loaded) Load_Icon(icon);
}

// Draw callback of an icon item: the icon centred in the item's rectangle.
static void Draw_Icon(int x0, int y0, int x1, int y1, void* user) {
  const auto* icon = static_cast<const EditTableIcon*>(user);
  // Centring example: an item from 100 to 114 and an icon 13 wide give left = 107 - 6 = 101.
  const int left = (x0 + x1) / 2 - icon->width / 2, top = (y0 + y1) / 2 - icon->height / 2;
  for (int c = 0; c < icon->colours; ++c) {
    // Each plane is drawn as a mask in its palette colour; pixels not set in any plane, the '.'
    // ones, stay untouched.
    pxFgc(icon->palette[c]);
    pxMask(left, top, left + icon->width - 1, top + icon->height - 1, icon->planes[c], 1);
  }
}

static void Add_Icon(int area, EditTableIcon* icon, int x0, int y0, int x1, int y1) {
  Add_Draw_Callback_Item_to_Area(area, x0, y0, x1, y1, icon, Draw_Icon);
}

// A hot spot with the hand cursor that stores data into *target on a click.
static void Add_Mark(int area, int x0, int y0, int x1, int y1, void* data, void** target,
                     const char* tip) {
  // The cursor and tooltip calls come after the hot spot is added; a null tip adds no tooltip.
  Add_Hot_Spot_to_Area(area, x0, y0, x1, y1, data, target);
  Set_Hot_Spot_Cursor(area, HAND_CURSOR);
  if (tip) Set_Hot_Spot_Tooltip(area, tip, TIP_FONT, BLACK_CI, 0);
}

// --- Slots, rows and columns ------------------------------------------------------------

static void Free_Row(EditTableRow* row) {
  // A null node is allowed, so Free_Edit_Table can pass a default row that was never set.
  if (!row) return;
  Tracked_Free(__FILE__, __LINE__, "null", row->data);
  Tracked_Free(__FILE__, __LINE__, "null", row);
}

// A node holding a copy of size bytes of data (zeros for null data).
static EditTableRow* New_Row(const void* data, int size) {
  auto* row = static_cast<EditTableRow*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(EditTableRow)));
  if (!row) return nullptr;
  // At least one byte is allocated, so a table with row size 0 still gets a non-null data pointer.
  row->data = Tracked_Calloc(__FILE__, __LINE__, "null", 1, size > 0 ? static_cast<size_t>(size) : 1);
  if (!row->data) {
    // When the data block fails the node is released too, so a failure leaves nothing allocated.
    Tracked_Free(__FILE__, __LINE__, "null", row);
    return nullptr;
  }
  if (data && size > 0) std::memcpy(row->data, data, static_cast<size_t>(size));
  return row;
}

// Links a node in after a row (at the head when after is null).
static void Link_After(EditTable* t, EditTableRow* after, EditTableRow* row) {
  // Example: after = B in A-B-C gives A-B-new-C; after = null makes the node the new head, and a
  // node with no successor becomes the tail.
  row->prev = after;
  row->next = after ? after->next : t->rows_head;
  if (row->next) row->next->prev = row;
  else t->rows_tail = row;
  if (after) after->next = row;
  else t->rows_head = row;
  ++t->row_count;
}

// The node is only taken out of the list, not freed; the caller frees it.
static void Unlink(EditTable* t, EditTableRow* row) {
  if (row->prev) row->prev->next = row->next;
  else t->rows_head = row->next;
  if (row->next) row->next->prev = row->prev;
  else t->rows_tail = row->prev;
  // Clearing the iteration cursor makes Get_Next_Edit_Table_Row return null instead of following a
  // node that is about to be freed.
  if (t->cursor == row) t->cursor = nullptr;
  --t->row_count;
}

static bool Is_Row_Of(const EditTable* t, const void* node) {
  // A pending pointer is checked against the list before use, so only a node still in this table
  // is unlinked or copied.
  for (const EditTableRow* r = t->rows_head; r; r = r->next)
    if (r == node) return true;
  return false;
}

int Create_Edit_Table(int area, int y, int x0, int x1, int row_height, int row_size,
                      EditTableRowFct draw_row) {
  if (first_use) {
    // The first call resets every slot and converts the icons.
    for (EditTable& t : tables) t = EditTable{};
    Load_Icons();
    first_use = false;
  }
  // The first free slot is taken; -1 when all MAX_EDIT_TABLES slots are in use. A negative row
  // size is stored as 0.
  for (int i = 0; i < MAX_EDIT_TABLES; ++i) {
    if (tables[i].used) continue;
    EditTable& t = tables[i];
    t = EditTable{};
    t.used = 1;
    t.area = area;
    t.y = y;
    t.x0 = x0;
    t.x1 = x1;
    t.row_height = row_height;
    t.row_size = row_size > 0 ? row_size : 0;
    t.draw_row = draw_row;
    return i;
  }
  return -1;
}

void Set_Edit_Table_Option(int table, int option, int dx, int dy) {
  EditTable* t = Table(table);
  if (!t) return;
  int* on = nullptr;
  int* ox = nullptr;
  int* oy = nullptr;
  // Each option switches its feature on and stores its offset from the row's left edge and top; an
  // unknown option changes nothing, and no option switches a feature off.
  switch (option) {
    case EDIT_TABLE_DELETE: on = &t->delete_on, ox = &t->delete_dx, oy = &t->delete_dy; break;
    case EDIT_TABLE_DUPLICATE: on = &t->duplicate_on, ox = &t->duplicate_dx, oy = &t->duplicate_dy; break;
    case EDIT_TABLE_APPEND: on = &t->append_on, ox = &t->append_dx, oy = &t->append_dy; break;
    case EDIT_TABLE_NUMBERS: on = &t->numbers_on, ox = &t->numbers_dx, oy = &t->numbers_dy; break;
    default: return;
  }
  *on = 1;
  *ox = dx;
  *oy = dy;
}

void Set_Edit_Table_Default_Row(int table, const void* row) {
  EditTable* t = Table(table);
  if (!t) return;
  // The first call creates a node that is not linked into the rows (zeros for a null row); later
  // calls copy over its data, and a later null row leaves it as it is.
  if (!t->default_row) t->default_row = New_Row(row, t->row_size);
  else if (row && t->row_size > 0) std::memcpy(t->default_row->data, row, static_cast<size_t>(t->row_size));
}

void Set_Edit_Table_Max_Rows(int table, int n) {
  // 0 or less means no limit: the table counts as full only when max_rows is above 0.
  if (EditTable* t = Table(table)) t->max_rows = n > 0 ? n : 0;
}

void Add_Edit_Table_Column(int table, int x, int y, int extra, int flags, const char* format,
                           int offset) {
  EditTable* t = Table(table);
  if (!t) return;
  auto* c = static_cast<EditTableColumn*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(EditTableColumn)));
  if (!c) return;
  // Without a format the column uses "%14.8f"; snprintf cuts a longer format to the buffer.
  std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
  c->x = x;
  c->y = y;
  c->extra = extra;
  c->offset = offset;
  // The flag tests store the masked bits, nonzero when set, and Act_On_Marks only tests them for
  // nonzero.
  c->sortable = flags & EDIT_COLUMN_SORTABLE;
  c->fillable = flags & EDIT_COLUMN_FILLABLE;
  // Columns are appended, so their markers are drawn in the order they were added.
  if (t->columns_tail) t->columns_tail->next = c;
  else t->columns_head = c;
  t->columns_tail = c;
}

void* Append_Edit_Table_Row(int table, const void* row) {
  EditTable* t = Table(table);
  // Unlike the default row, a null row is refused; the returned pointer is the table's own copy
  // and stays valid until the row is deleted or cleared.
  if (!t || !row) return nullptr;
  EditTableRow* node = New_Row(row, t->row_size);
  if (!node) return nullptr;
  Link_After(t, t->rows_tail, node);
  return node->data;
}

void* Get_First_Edit_Table_Row(int table) {
  EditTable* t = Table(table);
  if (!t) return nullptr;
  // Each table has a single cursor, so two iterations over one table at the same time disturb each
  // other.
  t->cursor = t->rows_head;
  return t->cursor ? t->cursor->data : nullptr;
}

void* Get_Next_Edit_Table_Row(int table) {
  EditTable* t = Table(table);
  // Without a preceding Get_First call, or past the last row, this returns null.
  if (!t || !t->cursor) return nullptr;
  t->cursor = t->cursor->next;
  return t->cursor ? t->cursor->data : nullptr;
}

int Count_Edit_Table_Rows(int table) {
  const EditTable* t = Table(table);
  return t ? t->row_count : 0;
}

int Find_Edit_Table_Row(int table, const void* row) {
  const EditTable* t = Table(table);
  if (!t || !row) return 0;
  int n = 1;
  // Positions count from 1 and rows are matched by the data pointer, not by content; 0 means not
  // found.
  for (const EditTableRow* r = t->rows_head; r; r = r->next, ++n)
    if (r->data == row) return n;
  return 0;
}

void Move_Edit_Table(int table, int y, int x0) {
  EditTable* t = Table(table);
  if (!t) return;
  // The whole table shifts by the same delta: moving x0 from 10 to 40 moves x1 from 200 to 230 and
  // every column marker 30 pixels right.
  const int dx = x0 - t->x0, dy = y - t->y;
  t->x0 = x0;
  t->y = y;
  t->x1 += dx;
  for (EditTableColumn* c = t->columns_head; c; c = c->next) {
    c->x += dx;
    c->y += dy;
  }
}

void Clear_Edit_Table_Rows(int table) {
  EditTable* t = Table(table);
  if (!t) return;
  while (EditTableRow* r = t->rows_head) {
    Unlink(t, r);
    Free_Row(r);
  }
  // The delete and duplicate marks are dropped because they could name rows freed above.
  t->delete_pending = t->duplicate_pending = nullptr;
}

void Free_Edit_Table(int table) {
  EditTable* t = Table(table);
  if (!t) return;
  Clear_Edit_Table_Rows(table);
  Free_Row(t->default_row);
  while (EditTableColumn* c = t->columns_head) {
    t->columns_head = c->next;
    Tracked_Free(__FILE__, __LINE__, "null", c);
  }
  *t = EditTable{};
}

void Free_Edit_Tables_Of_Area(int area) {
  for (int i = 0; i < MAX_EDIT_TABLES; ++i)
    if (tables[i].used && tables[i].area == area) Free_Edit_Table(i);
}

void Restart_Edit_Tables(void) {
  for (int i = 0; i < MAX_EDIT_TABLES; ++i) Free_Edit_Table(i);
  // The icons are converted again on the next Create_Edit_Table, and the fill dialog opens at the
  // screen centre again.
  first_use = true;
  for (EditTableIcon* icon : {&icon_delete, &icon_duplicate, &icon_withdrawn, &icon_append, &icon_marker})
    icon->loaded = false;
  fill_centre_x = fill_centre_y = -1;
}

// --- Drawing --------------------------------------------------------------------------------

void Draw_Edit_Table(int table) {
  EditTable* t = Table(table);
  if (!t) return;
  // These colour indices are looked up on every drawing.
  const int box = Nearest_Color_Index(232, 232, 232), number = Nearest_Color_Index(130, 130, 130);
  const int a = t->area, rh = t->row_height;
  // Once the table is full the duplicate button shows the withdrawn icon with no hot spot and the
  // append row is left out; max_rows 5 with 5 rows is full.
  const bool full = t->max_rows > 0 && t->row_count >= t->max_rows;
  int n = 1;
  for (EditTableRow* r = t->rows_head; r; r = r->next, ++n) {
    // Row n starts (n - 1) row heights below y; the first row's box reaches 6 pixels higher.
    const int top = t->y + (n - 1) * rh;
    Add_Rectangle_Item_to_Area(a, t->x0, n == 1 ? top - 6 : top, t->x1, top + rh, box);
    // Passes 1 and the row's top-left corner with the row's data to the caller's row drawing.
    if (t->draw_row) t->draw_row(1, a, t->x0, top, r->data);
    if (t->delete_on) {
      const int x = t->x0 + t->delete_dx, y = top + t->delete_dy;
      Add_Icon(a, &icon_delete, x, y, x + 14, y + 16);
      // The hot spot's data is the row node itself, so a click leaves that node in delete_pending.
      Add_Mark(a, x, y, x + 14, y + 16, r, &t->delete_pending, "Zeile löschen"_cp);
    }
    if (t->duplicate_on) {
      const int x = t->x0 + t->duplicate_dx, y = top + t->duplicate_dy;
      if (full) {
        Add_Icon(a, &icon_withdrawn, x, y, x + 18, y + 16);
      } else {
        Add_Icon(a, &icon_duplicate, x, y, x + 18, y + 16);
        Add_Mark(a, x, y, x + 18, y + 16, r, &t->duplicate_pending, "Zeile duplizieren");
      }
    }
    if (t->numbers_on) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", n);
      Add_Text_Item_to_Area(a, t->x0 + t->numbers_dx, top + t->numbers_dy, text, NUMBER_FONT, number, 1);
    }
  }
  // The append row sits just below the last row; with no rows it starts at y.
  const int top = t->y + t->row_count * rh;
  if (t->append_on && !full) {
    const int x = t->x0 + t->append_dx, y = top + t->append_dy;
    Add_Rectangle_Item_to_Area(a, t->x0, top, t->x1, top + rh - 5, box);
    Add_Icon(a, &icon_append, x, y, x + 35, y + 16);
    // Any non-null pointer would do as data; Act_On_Marks only checks that append_request is set.
    Add_Mark(a, x, y, x + 35, y + 16, &append_marker, &t->append_request, "neue Zeile anfügen"_cp);
  }
  for (EditTableColumn* c = t->columns_head; c; c = c->next) {
    // Each column's marker is a 28 x 16 box centred on its point, with the column itself as the
    // hot spot's data.
    Add_Icon(a, &icon_marker, c->x - 14, c->y - 8, c->x + 14, c->y + 8);
    Add_Mark(a, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c, &t->column_pending, nullptr);
  }
}

// --- Column menu ----------------------------------------------------------------------------

static JOVMenuItem sort_items[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, Sort_Edit_Table_Column_Ascending},
    {"absteigend", 1, nullptr, " ", 0, Sort_Edit_Table_Column_Descending},
};
static JOVMenu sort_menu = {2, 11, 1, 0, 1, sort_items, {0, 0, 0, 0}};
// The active flags of these items are rewritten for each column just before the menu opens.
static JOVMenuItem column_items[2] = {
    {"Spalte sortieren", 1, &sort_menu, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, Fill_Edit_Table_Column},
};
static JOVMenu EditTableColumnMenu = {2, 16, 1, 0, 1, column_items, {0, 0, 0, 0}};

// The column's double in a record; false when the column lies outside it.
static bool Column_Fits(const EditTable* t, const EditTableColumn* c) {
  // Example: with row size 24, offset 16 fits (16 + 8 = 24) and offset 20 does not.
  return c->offset >= 0 && c->offset + static_cast<int>(sizeof(double)) <= t->row_size;
}

static double Value_Of(const EditTableRow* r, const EditTableColumn* c) {
  double v;
  // memcpy reads the double at any byte offset, whatever the alignment of the record.
  std::memcpy(&v, static_cast<const char*>(r->data) + c->offset, sizeof v);
  return v;
}

static void Set_Value(EditTableRow* r, const EditTableColumn* c, double v) {
  std::memcpy(static_cast<char*>(r->data) + c->offset, &v, sizeof v);
}

// Exchanges whole records; the nodes stay in place.
static void Sort_Column(bool ascending) {
  // Each row is compared with every later one and their contents exchanged when out of order, so
  // after the outer step the current row holds the extreme. Ascending 3, 1, 2 becomes 1, 3, 2,
  // then 1, 2, 3. Data pointers handed out earlier keep their nodes but now see other contents.
  EditTable* t = menu_table;
  const EditTableColumn* c = menu_column;
  if (!t || !c || !Column_Fits(t, c)) return;
  const size_t size = static_cast<size_t>(t->row_size);
  void* scratch = Tracked_Malloc(__FILE__, __LINE__, "null", size);
  if (!scratch) return;
  for (EditTableRow* a = t->rows_head; a; a = a->next)
    for (EditTableRow* b = a->next; b; b = b->next) {
      const double va = Value_Of(a, c), vb = Value_Of(b, c);
      if (ascending ? va > vb : va < vb) {
        std::memcpy(scratch, a->data, size);
        std::memcpy(a->data, b->data, size);
        std::memcpy(b->data, scratch, size);
      }
    }
  Tracked_Free(__FILE__, __LINE__, "null", scratch);
}

void Sort_Edit_Table_Column_Ascending(void) { Sort_Column(true); }
void Sort_Edit_Table_Column_Descending(void) { Sort_Column(false); }

// --- Fill dialog ---------------------------------------------------------------------------------

enum { FILL_OK = 1, FILL_CANCEL = 2, FILL_OPTION = 3, FILL_FIRST = 4, FILL_LAST = 5 };

struct FillValues {
  // first and last are row numbers counted from 1; start and increment are the values written.
  int option;  // 1 whole column, 2 a range of rows
  double first, last, start, increment;
};

// Writes start + k increment into the rows the values select.
static void Fill_Rows(EditTable* t, const EditTableColumn* c, const FillValues& v) {
  if (!Column_Fits(t, c)) return;
  // k counts only the rows written, so the first selected row gets start. Option 2 with first 3,
  // last 5, start 10 and increment 2 writes 10, 12 and 14 into rows 3, 4 and 5.
  int number = 1, k = 0;
  for (EditTableRow* r = t->rows_head; r; r = r->next, ++number) {
    if (v.option == 2 && (number < v.first || number > v.last)) continue;
    Set_Value(r, c, v.start + k * v.increment);
    ++k;
  }
}

static void Fill_Text(int x, int y, const char* text, int font) {
  pxFgc(BLACK_CI);
  Draw_Funny_Text_to_PS(x, y, text, font, 2);
}

void Fill_Edit_Table_Column(void) {
  EditTable* t = menu_table;
  const EditTableColumn* c = menu_column;
  if (!t || !c) return;
  // The dialog is 326 by 238 pixels around a centre kept across calls; the first time it is the
  // screen centre.
  if (fill_centre_x < 0) {
    fill_centre_x = NPIXEL_X / 2;
    fill_centre_y = NPIXEL_Y / 2;
  }
  int x0 = fill_centre_x - 163, y0 = fill_centre_y - 119;
  int x1 = fill_centre_x + 163, y1 = fill_centre_y + 119;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  // The centre is taken again from the corners after the host may have moved them.
  fill_centre_x = (x0 + x1) / 2;
  fill_centre_y = (y0 + y1) / 2;
  FillValues v{1, 1.0, 1000.0, 1.0, 0.0};
  char sample[64];
  // The column's format applied to 1.0 fixes the width of the value fields; "%14.8f" gives 14
  // characters.
  std::snprintf(sample, sizeof sample, c->format, 1.0);
  const int value_width = static_cast<int>(std::strlen(sample));
  // The value returned here is handed back to pxBuff once the sheet is activated.
  const int buffering = pxBuff(-1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_Break_Button(FILL_CANCEL);  // Esc and the window's close cancel
  Fill_Text(x0 + 21, y0 + 60, "anwenden auf", 0x1000);
  // Both radio buttons write v.option, 1 for the whole column and 2 for a range of rows.
  Add_Single_Button_to_PS(x0 + 110, y0 + 50, 0, FILL_OPTION, 1, RADIO_BUTTON_LAYOUT, &v.option);
  Fill_Text(x0 + 128, y0 + 61, "gesamte Spalte", 0x1000);
  Add_Single_Button_to_PS(x0 + 110, y0 + 67, 0, FILL_OPTION, 2, RADIO_BUTTON_LAYOUT, &v.option);
  Fill_Text(x0 + 128, y0 + 78, "Zeilenausschnitt", 0x1000);
  Fill_Text(x0 + 21, y0 + 104, "erste Zeile", 0x1000);
  // The handles of the two row fields are kept so their activity can follow the option.
  const int first = Add_Float_to_PS(x0 + 90, y0 + 91, 5, "%5.0f", &v.first, 0, FILL_FIRST);
  Fill_Text(x0 + 168, y0 + 104, "letzte Zeile", 0x1000);
  const int last = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", &v.last, 0, FILL_LAST);
  Fill_Text(x0 + 21, y0 + 141, "Startwert", 0x1000);
  Fill_Text(x0 + 22, y0 + 153, "(für erste Zeile)"_cp, 0x1002);
  Add_Float_to_PS(x0 + 197, y0 + 133, value_width, c->format, &v.start, 1, 0);
  Fill_Text(x0 + 21, y0 + 173, "Inkrement", 0x1000);
  Fill_Text(x0 + 22, y0 + 185, "(Zuwachs für jede weitere Zeile)"_cp, 0x1002);
  Add_Float_to_PS(x0 + 197, y0 + 165, value_width, c->format, &v.increment, 1, 0);
  Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, FILL_CANCEL, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  Add_Help_to_PS(x0 + 152, y0 + 210, "");
  Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, FILL_OK, 0, SYMBOLIC_OK_RASTER, nullptr);
  msStCu(x0 + 27, y0 + 218);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == FILL_OK || code == FILL_CANCEL || code < 0) break;
    // range is 1 only with option 2, so the row fields are active only for a range.
    const int range = v.option == 2 ? 1 : 0;
    if (code == FILL_OPTION) {
      Change_Activity_PS(first, range);
      Change_Activity_PS(last, range);
    }
    // The row range is kept in order: entering 8 as first while last is 5 sets last to 8; entering
    // 3 as last while first is 5 sets first to 3.
    if ((code == FILL_OPTION || code == FILL_FIRST) && v.first > v.last) {
      v.last = v.first;
      Change_Activity_PS(last, range);
    } else if (code == FILL_LAST && v.first > v.last) {
      v.first = v.last;
      Change_Activity_PS(first, range);
    }
  }
  // The offsets handed to Prop_Sheet_Displacement are added here after editing, so the next
  // opening is centred where this one ended.
  fill_centre_x += dx;
  fill_centre_y += dy;
  Undefine_Prop_Sheet();
  // Only OK writes into the rows; cancel, Esc or a negative code leave them unchanged.
  if (code == FILL_OK) Fill_Rows(t, c, v);
}

// --- Events ------------------------------------------------------------------------------------

static void Wait_Release(void) {
  while (M_LEFT) Get_Mouse_Event();
}

// Acts on what the hot spots marked; -1 when nothing was marked.
static int Act_On_Marks(EditTable* t) {
  // Only one mark is acted on per call, in this order. Results: 2 when rows were added or removed,
  // 1 when a mark was handled without change or the menu ran, 0 when memory ran out, -1 when
  // nothing was marked.
  if (t->delete_on && t->delete_pending) {
    auto* row = static_cast<EditTableRow*>(t->delete_pending);
    // The mark is cleared before the check, so a stale mark is dropped and never acted on twice.
    t->delete_pending = nullptr;
    if (!Is_Row_Of(t, row)) return 1;
    Unlink(t, row);
    Free_Row(row);
    return 2;
  }
  if (t->duplicate_on && t->duplicate_pending) {
    auto* row = static_cast<EditTableRow*>(t->duplicate_pending);
    t->duplicate_pending = nullptr;
    if (!Is_Row_Of(t, row)) return 1;
    EditTableRow* copy = New_Row(row->data, t->row_size);
    if (!copy) return 0;  // no memory: the table stays as it was
    Link_After(t, row, copy);
    return 2;
  }
  if (t->append_on && t->append_request) {
    t->append_request = nullptr;
    // New rows take a copy of the default row, or zeros without one.
    EditTableRow* row = New_Row(t->default_row ? t->default_row->data : nullptr, t->row_size);
    if (!row) return 0;
    Link_After(t, t->rows_tail, row);
    return 2;
  }
  if (t->columns_head && t->column_pending) {
    auto* c = static_cast<EditTableColumn*>(t->column_pending);
    column_items[0].active = c->sortable ? 1 : 0;
    column_items[1].active = c->fillable ? 1 : 0;
    menu_table = t;
    menu_column = c;
    // The menu's callbacks run inside this call and reach the table only through menu_table and
    // menu_column, which are cleared straight after.
    Menue_Manager(&EditTableColumnMenu);
    t->column_pending = nullptr;
    menu_table = nullptr;
    menu_column = nullptr;
    // The view area is shown again after the menu, since sorting or filling may have changed what
    // the rows show.
    Show_View_Area(t->area);
    return 1;
  }
  return -1;
}

// Returns 0 when there is no press or it lies outside the table, otherwise what the view area or
// Act_On_Marks gives. The loop repeats only for cursor-key presses.
int Handle_Edit_Table_Event(int table) {
  EditTable* t = Table(table);
  if (!t) return 0;
  if (!M_LEFT) {
    // Without a press the view area is only tracked; a press arriving meanwhile is handled below.
    Track_View_Area(t->area);
    if (!M_LEFT) return 0;
  }
  int w = 0, h = 0;
  Get_View_Area_Window_Size(t->area, &w, &h);
  bool own_press = false;  // a press the cursor keys made, not the user
  while (M_LEFT) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(t->area, &ox, &oy);
    Get_View_Area_Scroll_Position(t->area, &sx, &sy);
    const int left = ox - sx + t->x0, right = ox - sx + t->x1;
    // The hit box reaches 25 pixels above the first row when there are column markers, and
    // includes the append row below.
    const int top = oy - sy + t->y - (t->columns_head ? 25 : 0);
    const int bottom = oy - sy + t->y + (t->row_count + (t->append_on ? 1 : 0)) * t->row_height;
    if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) {
      // A press this code made itself that falls outside the table is dropped, so the caller never
      // sees it as the user's.
      if (own_press) M_LEFT = 0;
      return 0;
    }
    LAST_SHEET_EDIT_KEY = 0;
    // The made-up press is pushed back into the host's input, so the view area handles it like a
    // real click.
    if (own_press) Host_Push_Front_Mouse_Button(1, 0, M_XPOS, M_YPOS);
    // When the view area returns 0, the button is waited out and the event counts as handled.
    if (Handle_View_Area_Event(t->area) == 0) {
      Wait_Release();
      return 1;
    }
    const int marked = Act_On_Marks(t);
    if (marked >= 0) return marked;
    const int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    // Key 328 moves the press one row up, 336 one row down; any other key ends handling.
    if (key != 328 && key != 336) return 1;
    // The next pass presses the same column one row higher or lower.
    M_LEFT = 1;
    own_press = true;
    int dx = 0, dy = 0;
    if (key == 328) {
      M_YPOS -= t->row_height;
      // The view scrolls up one row when the press comes within 9 pixels of the window top and the
      // area is scrolled at all.
      if (M_YPOS <= oy + 9 && sy > 0) dy = -t->row_height;
    } else {
      M_YPOS += t->row_height;
      // The view scrolls down when the press falls into the last row height of the window plus 10
      // pixels.
      if (M_YPOS > oy + h - t->row_height + 10) dy = t->row_height;
    }
    if (dy != 0) {
      Scroll_View_Area_By(t->area, &dx, &dy);
      // After scrolling by dy the content moved, so the press position is shifted back by the same
      // amount to stay on the same row.
      M_YPOS -= dy;
      Show_View_Area(t->area);
    }
  }
  return 1;
}

// Scrollable view areas: the page areas of property sheets, in which a
// page places typed items bound to its own variables.
//
// A page uses an area like this on every pass of its loop:
//     Clear_View_Area(slot);                 // drop last pass's items
//     y = Add_Text_Item_to_Area(slot, ...);  // items from the records
//     Add_Float_Field_to_Area(slot, 20, y, &value, "%8.2f", 0x1003, BLACK_CI, &on);
//     Show_View_Area(slot);
//     code = Edit_Prop_Sheet();              // one event of the sheet
//     if (code == page_area_code) changed = Handle_View_Area_Event(slot);
// The area is created once after Define_Prop_Sheet (with an escape area on
// the same rectangle that ends the sheet's edit on mouse entry), deleted
// before Undefine_Prop_Sheet.
//
// Slots are 0 to 19; a slot outside them or a free slot makes every call do
// nothing.  Item coordinates are content pixels: (0, 0) is the top-left
// corner of the content, of which the window shows the part from the scroll
// offset on.  Text anchors are baseline points.  Texts are code page 850.
#pragma once

#include <cstdint>

enum { MAX_VIEW_AREAS = 20 };

// Item types.
enum {
  VA_TEXT = 1,
  VA_LINE = 2,
  VA_PICTURE = 3,
  VA_DRAW_CALLBACK = 4,
  VA_MASK = 5,
  VA_ROTATED_TEXT = 6,
  VA_CHECK = 7,
  VA_OPTION = 8,
  VA_SELECTABLE_TEXT = 9,
  VA_FLOAT_FIELD = 10,
  VA_RECTANGLE = 11,
  VA_HOT_SPOT = 12,
  VA_GROUP_MARKER = 13,
  VA_ICON = 14,
  VA_TEXT_FIELD = 15,
  VA_CHOICE_LIST = 16,
  VA_LIST_BOX = 17,
  VA_BITMAP_BUTTON = 18,
  VA_MULTI_LINE_EDITOR = 19,
};

// Style bits of item font flags (the host's font selector in the low bits).
enum {
  VA_FONT_BOLD = 0x10000,     // the text drawn again 1 px to the right
  VA_FONT_SHADOW = 0x20000,   // text items: a strong soft shadow
  VA_FONT_SHADOW2 = 0x40000,  // text items: a faint soft shadow
};

struct MultiLineEditor;

// Owner-drawn items get their screen rectangle and their user pointer.
typedef void (*ViewAreaDrawFct)(int x0, int y0, int x1, int y1, void* user);
// Value callbacks, called after the user changed an item's value: check,
// option, choice and drop-down items pass the new int (or, to a callback
// that takes an address, the address of the bound int), numeric fields the
// address of the bound double.
typedef void (*ViewAreaIntFct)(int value);
typedef void (*ViewAreaIntPtrFct)(int* value);
typedef void (*ViewAreaRealFct)(double* value);
typedef double* (*ViewAreaRealPtrFct)(double* value);

// A one-bit picture for mask items: kind 2 rows of 16-bit words, other
// kinds rows of bytes (see pxMask).
struct ViewAreaMask {
  int width;
  int height;
  int kind;
  const void* bits;
};

// One entry of a choice list: its text drawn in its colour.
struct ViewAreaChoiceEntry {
  int colour;
  const char* text;
};

// One item.  The field meanings depend on the type; see the Add functions.
struct ViewAreaItem {
  int type;
  int colour;  // choice list: width in characters; bitmap button: hover cursor
  int font;    // font flags without style bits; bitmap button: its id
  int aux;     // picture: fixed; option: own value; numeric field: edit length;
               // hot spot: cursor; group marker: id; text field: capacity;
               // choice list: pixel width; drop-down: caller value;
               // bitmap button: row offset; editor: frame flag
  int x0, y0;
  int x1;      // text-bearing types: style (0 none, 1 bold, 2, 3 shadows);
               // drop-down: width
  int y1;      // rotated text: orientation code; text field: visible length;
               // drop-down: row height
  int aux2;    // selectable text: highlight colour; hot spot: tool-tip style;
               // choice and drop-down: count; bitmap button, editor: background
  int* int_value;      // check, option: bound int; choice, drop-down: index;
                       // bitmap button: set to the id by a click
  int* enabled;        // null counts as enabled
  double* real_value;  // numeric field
  char* text;          // owned copy, except text field and editor (caller's)
  char* second_text;   // numeric and text field: shown while disabled;
                       // bitmap button: tool tip
  ViewAreaDrawFct draw_callback;
  void (*value_callback)(void);  // one of the Value*Fct types, by its kind
  int value_callback_kind;       // 0 none, 1 int, 2 double*, 3 double* returning, 4 int*
  void* user;            // owner-drawn: user pointer; mask: its record
  int image_on, image_off;  // check, option: host tree-view images
  int has_images;
  int image;             // icon: host tree-view image
  int value;             // selectable text, hot spot: value stored by a click
  int* target;           // selectable text, hot spot: where it is stored
  void* data;            // hot spot bound to a pointer: the data stored
  void** data_target;    //   and where
  const ViewAreaChoiceEntry* entries;  // choice list
  MultiLineEditor* editor;             // multi-line editor
  ViewAreaItem* next;
};

// A field found again in the items of a later build: its type, the value
// it is bound to, and how many items of both come before it.
struct ViewAreaFieldKey {
  int type;
  const void* bound;
  int ordinal;
};

// One slot of the table.
struct ScrollableViewArea {
  int left, top, right, bottom;  // window in sheet coordinates, sliders excluded
  int background;                // colour index
  int frame_flag;
  int content_width, content_height;
  int scroll_x, scroll_y;
  int handle = -1;  // sheet area handle; negative: free; 9999: reserved
  int vslider, hslider;
  int active;
  int key_return;           // tracking also ends on any pending key
  int right_button_return;  // tracking also ends on the right button
  int scroll_return;        // a Tab that scrolls ends the event (Set_View_Area_Scroll_Return)
  ViewAreaFieldKey go_on;   // the field the next event goes on editing; type 0: none
  int* tracking_flag;       // tracking returns while *flag is nonzero
  int hover_flag;
  int hover_x0, hover_y0, hover_x1, hover_y1;  // content coordinates
  int esc_value;
  int* esc_target;
  int enter_value;
  int* enter_target;
  int f1_value;
  int* f1_target;
  ViewAreaItem* first;
  ViewAreaItem* last;
};

enum { VIEW_AREA_RESERVED = 9999 };

// The slot record, null for a bad or free slot.
ScrollableViewArea* View_Area_Record(int slot);
// The slot index of a record of the table, -1 for any other pointer.
int View_Area_Slot_Of(const ScrollableViewArea* area);

// --- Life cycle -------------------------------------------------------------

// Takes the lowest free slot, attaches a scrollable area (and the sliders
// asked for) to the sheet being defined and returns the slot; -1 with
// "maximale Anzahl Scrollable_View_Areas erreicht" on standard output when
// all are taken.  The first call of the run reads the short-key settings.
int Create_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
// Takes a free slot without a sheet area (items may be added before it is
// attached); -1 as Create.
int Reserve_View_Area_Slot(void);
void Attach_View_Area_to_Sheet(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider);
// Hands content size and scroll position to the sheet and activates the
// area; 1 when shown, 0 for a bad or free slot.
int Show_View_Area(int slot);
// Hands content size and scroll position to the sheet as Show_View_Area
// does, without drawing: the position the sheet accepts for the content
// (the stored one, clamped to it) comes back in *x and *y, as a page built
// now would read it (Get_View_Area_Scroll_Position).  Nothing for a bad or
// free slot.
void Settle_View_Area_Scroll(int slot, int* x, int* y);
void Clear_View_Area(int slot);
void Delete_View_Area(int slot);
void Delete_All_View_Areas(void);
void Set_View_Area_Activity(int slot, int state);
void Reshape_View_Area(int slot, int x0, int y0, int x1, int y1);
// Test fixtures: every slot freed and the short-key settings read again
// by the next Create, as at program start.
void Restart_View_Areas(void);

// --- Properties ----------------------------------------------------------------

void Set_View_Area_Background(int slot, int colour);
int Get_View_Area_Background(int slot);
void Set_View_Area_Frame_Flag(int slot, int flag);
void Set_View_Area_Tracking_Flag(int slot, int* flag);
void Set_View_Area_Key_Return(int slot, int flag);
void Set_View_Area_Right_Button_Return(int slot, int flag);
// For a page that places items by the part of it in view: a Tab or
// Shift+Tab that moves the editing on to a field out of view scrolls the
// area to show it and ends the event there (Handle_View_Area_Event returns
// 1), so that the owner builds the page for the position it then shows;
// the next Handle_View_Area_Event of the area takes no event and goes on
// editing that field of the new build.  Off (0) the area scrolls under the
// page as built, and editing goes on at once.
void Set_View_Area_Scroll_Return(int slot, int flag);
// Whether the next Handle_View_Area_Event goes on editing a field without
// waiting for an event (see Set_View_Area_Scroll_Return).
int View_Area_Edit_Goes_On(int slot);
void Set_View_Area_Hover_Rectangle(int slot, int x0, int y0, int x1, int y1);
// Esc, Enter and F1 of the area (while their user settings switch them on)
// store the value into the target and make Handle_View_Area_Event return 1.
void Set_View_Area_Break_Key_Target(int slot, int value, int* target);
void Set_View_Area_Ok_Key_Target(int slot, int value, int* target);
void Set_View_Area_Help_Key_Target(int slot, int value, int* target);

// The short-key switches read from the user settings "UseSheetBreakShortKey",
// "UseSheetOkShortKey", "UseSheetHelpShortKey" and "UseSheetJumpShortKey".
struct ViewAreaShortKeys {
  int brk, ok, help, jump;
};
ViewAreaShortKeys Get_View_Area_Short_Keys(void);

// --- Scrolling and geometry -------------------------------------------------------

void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int slot, double* fx, double* fy);
void Get_View_Area_Scroll_Position(int slot, int* x, int* y);
void Save_View_Area_Scroll_Position(int slot);
// Shifts the stored scroll position; *dx, *dy become the shift applied.
void Scroll_View_Area_By(int slot, int* dx, int* dy);
void Scroll_View_Area_to_Rectangle(int slot, int x0, int y0, int x1, int y1);
void Get_View_Area_Screen_Origin(int slot, int* x, int* y);
void Get_View_Area_Window_Size(int slot, int* w, int* h);
void Get_View_Area_Content_Size(int slot, int* w, int* h);
int Get_Text_Extent_Width(const char* text, int n);

// --- Items ---------------------------------------------------------------------------
//
// Functions returning int return the next y below the item for stacking.

int Add_Text_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour, int align);
// Where a text that continues the line of a text at x starts: at planned, or
// further right where the first text (in its font, bold included) would
// reach it, so that the width of a blank always stays between the two.
int Text_Follow_X(int x, const char* text, int font, int planned);
void Add_Rotated_Text_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                              int angle);
int Add_Line_Item_to_Area(int slot, int x0, int y0, int x1, int y1, int colour);
int Add_Picture_Item_to_Area(int slot, const char* file, int x0, int y0, int x1, int y1,
                             int background);
void Set_Last_Picture_Fixed(int slot);
void Add_Draw_Callback_Item_to_Area(int slot, int x0, int y0, int x1, int y1, void* user,
                                    ViewAreaDrawFct callback);
void Add_Mask_Item_to_Area(int slot, int x, int y, const ViewAreaMask* mask, int colour);
int Add_Check_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                           int* value, int* enabled);
int Add_Option_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                            int own_value, int* value, int* enabled);
void Set_Check_Item_Images(int slot, int image_on, int image_off);
int Add_Selectable_Text_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                                int align, int highlight, int value, int* target);
int Add_Float_Field_to_Area(int slot, int x, int y, double* value, const char* format, int font,
                            int colour, int* enabled);
// The field edits the caller's buffer in place; its capacity is the
// buffer's current string length, the text padded with blanks to it.  The
// editor shows the text without the padding, and the edited text is
// written back padded to the same length.
int Add_Text_Field_to_Area(int slot, int x, int y, char* buffer, int font, int colour,
                           int* enabled);
void Set_Text_Field_Max_Length(int slot, int n);
void Set_Disabled_Text_to_Last_Item(int slot, const char* text);
// The entry table must live as long as the item.
int Add_Choice_List_to_Area(int slot, int x, int y, const ViewAreaChoiceEntry* entries, int font,
                            int width_chars, int count, int* index, int* enabled);
void Add_List_Box_to_Area(int slot, int x, int y, const char* strip, int width, int row_height,
                          int count, int caller_value, int* index, int* enabled);
void Set_Value_Callback_to_Last_Item(int slot, ViewAreaIntFct callback);
void Set_Value_Callback_to_Last_Item(int slot, ViewAreaIntPtrFct callback);
void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealFct callback);
void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealPtrFct callback);
void Add_Rectangle_Item_to_Area(int slot, int x0, int y0, int x1, int y1, int colour);
// A background whose extent the items drawn on it settle: the mark, taken
// before they are added, is the area's last item then (null for none), and
// the rectangle inserted behind it later is drawn under every item added
// since.  The mark holds until the area is cleared.
const ViewAreaItem* Mark_View_Area_Items(int slot);
void Insert_Rectangle_Item_Behind(int slot, const ViewAreaItem* mark, int x0, int y0, int x1, int y1, int colour);
int Add_Hot_Spot_to_Area(int slot, int x0, int y0, int x1, int y1, int value, int* target);
// A hot spot whose click stores a pointer.
int Add_Hot_Spot_to_Area(int slot, int x0, int y0, int x1, int y1, void* data, void** target);
void Set_Hot_Spot_Cursor(int slot, int cursor);
void Set_Hot_Spot_Tooltip(int slot, const char* text, int font, int colour, int mode);
void Add_Icon_Item_to_Area(int slot, int image, int x0, int y0, int x1, int y1, int colour);
// A button of w x h pixels from a strip whose columns are the states
// disabled, normal, hover, pressed (each w wide), rows from row_offset.
void Add_Bitmap_Button_to_Area(int slot, int x, int y, int w, int h, const char* strip,
                               int row_offset, int background, int cursor, const char* tooltip,
                               int id, int* clicked, int* enabled);
void Add_Group_Marker_to_Area(int slot, int id);
void Delete_View_Area_Group(int slot, int id);
// The buffer holds capacity + 1 bytes, zero beyond the text; a new text is
// one line feed.
void Add_Multi_Line_Editor_to_Area(int slot, int x0, int y0, int x1, int y1, char* buffer,
                                   int capacity, int colour, int background, int frame,
                                   int* enabled);
void Set_Editor_Font(int slot, int font);

// --- Drawing -----------------------------------------------------------------------

// The sheet's draw callback of every area; draws while the area is active.
void View_Area_Draw_Callback(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                             void* area);
void Draw_View_Area_Items(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                          ScrollableViewArea* area);
// Draws an active area at its current place and scroll position.
void Redraw_View_Area(int slot);

// --- Events ------------------------------------------------------------------------

// Tracks the mouse in the area until a click or key, then handles it;
// 1 when a bound value changed or a short key ended the area.  A field
// whose editing goes on after a scroll (Set_View_Area_Scroll_Return) is
// edited at once instead.
int Handle_View_Area_Event(int slot);
void Track_View_Area(int slot);
// A function that the tracking of every area calls before each wait for an
// event (the hover painter of form sheets); null: none.
void Set_View_Area_Idle_Function(void (*fct)(void));
// Shows (first_line nonzero) or removes (0) the one tool tip at the mouse.
void Show_Tool_Tip(const char* text, int first_line);

// Whether an item's enabled int lets it react.
inline bool Is_View_Area_Item_Enabled(const ViewAreaItem* item) {
  return !item->enabled || *item->enabled != 0;
}

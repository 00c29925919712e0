// Scrollable view areas: the items added to a slot (texts, fields, lists,
// buttons, pictures, hot spots) and the callbacks bound to them.
#include "widgets/viewarea.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/trackmem.h"
#include "widgets/mlineedit.h"
#include "widgets/viewarea_intern.h"

// --- Adding items -------------------------------------------------------------------------

static char* Copy_Text(const char* text) {
  // A null text gives null; a failed copy aborts, so a non-null text always yields an owned copy.
  if (!text) return nullptr;
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

// The old text is released before the new copy is taken, so the field must hold a text this file
// copied, or null.
static void Replace_Text(char** field, const char* text) {
  Tracked_Free(__FILE__, __LINE__, "null", *field);
  *field = Copy_Text(text);
}

// The item comes zeroed from Tracked_Calloc, so every field an adder does not set starts at 0 or
// null, including next and value_callback_kind.
static ViewAreaItem* Allocate_Item(int type) {
  auto* item = static_cast<ViewAreaItem*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ViewAreaItem)));
  if (!item) Abort_Out_Of_Memory();
  item->type = type;
  return item;
}

// Appends at the tail and sets first only for an empty list, keeping first and last consistent;
// Delete_View_Area_Group and Insert_Rectangle_Item_Behind rely on that.
static ViewAreaItem* New_Item(ScrollableViewArea* a, int type) {
  ViewAreaItem* item = Allocate_Item(type);
  if (a->last) a->last->next = item;
  else a->first = item;
  a->last = item;
  return item;
}

// The setters that act on the last item go through this. They do nothing when the slot is unknown,
// the list is empty, or the newest item has another type.
static ViewAreaItem* Last_Item_Of(int slot, int type) {
  ScrollableViewArea* a = View_Area_Record(slot);
  return a && a->last && a->last->type == type ? a->last : nullptr;
}

// The content size only ever grows here; no adder shrinks it.
static void Grow(ScrollableViewArea* a, int x, int y) {
  if (x > a->content_width) a->content_width = x;
  if (y > a->content_height) a->content_height = y;
}

static void Grow_With_Margin(ScrollableViewArea* a, int x, int y) { Grow(a, x + 10, y + 10); }

// The next y below a reference y, taken before the item grows the content.
static int Next_Y(const ScrollableViewArea* a, int y) { return y + 9 < a->content_height ? y + 9 : y + 10; }

// Style bits out of the font; the style recorded: text items know the
// shadows, all other text-bearing items only the bold copy.
static int Take_Style(int* font, bool shadows) {
  // Example: a font with BOLD and SHADOW yields 2 for a text item but 1 for a check item. In both
  // cases all three style bits are cleared from the font.
  const int flags = *font;
  *font &= ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  // A shadow wins over bold, and the first shadow wins over the second. Without shadows, a
  // shadow-only font yields 0.
  if (shadows && (flags & VA_FONT_SHADOW)) return 2;
  if (shadows && (flags & VA_FONT_SHADOW2)) return 3;
  return flags & VA_FONT_BOLD ? 1 : 0;
}

// A null text measures 0, so items added without a text grow the content by the margin alone.
int Item_Text_Width(const char* text, int font) {
  return text ? Get_Text_Pixel_Width_In_Font(text, font) : 0;
}

// A text-bearing item at an anchor; the content grows to x + text width + 10.
static ViewAreaItem* Add_Text_Bearing(ScrollableViewArea* a, int type, int x, int y,
                                      const char* text, int font, int colour, int* next_y) {
  // For text-bearing items, x1 holds the style code rather than a corner. The font kept is the one
  // with the style bits removed.
  ViewAreaItem* item = New_Item(a, type);
  item->x1 = Take_Style(&font, type == VA_TEXT);
  item->font = font;
  item->colour = colour;
  item->text = Copy_Text(text);
  item->x0 = x;
  item->y0 = y;
  *next_y = Next_Y(a, y);
  // The width is measured in the stripped font. Example: x 20 and text width 60 grow the content
  // to at least 90 wide and y + 10 high.
  Grow(a, x + Item_Text_Width(text, font) + 10, y + 10);
  return item;
}

int Add_Text_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour, int align) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // An unknown slot returns y unchanged, so a chain of adders keeps its layout.
  if (!a) return y;
  int font_only = font & ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  // With align 1, the text ends at the given x. Example: x 200 and width 50 place the item at 150.
  // Width is measured without style bits.
  if (align == 1) x -= Item_Text_Width(text, font_only);
  // The returned y comes from Next_Y, which Add_Text_Bearing takes before growing the content.
  int next_y = y;
  Add_Text_Bearing(a, VA_TEXT, x, y, text, font, colour, &next_y);
  return next_y;
}

// Gives the x where a following text may start: at the end of this text plus one space, but never
// before planned. Example: x 10, width 40, bold, space 4 gives 55; with planned 60 it gives 60.
int Text_Follow_X(int x, const char* text, int font, int planned) {
  const int face = font & ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  const int copy = font & VA_FONT_BOLD ? 1 : 0;  // the bold copy stands 1 px to the right
  const int end = x + Item_Text_Width(text, face) + copy + Item_Text_Width(" ", face);
  return end > planned ? end : planned;
}

void Add_Rotated_Text_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                              int angle) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* item = New_Item(a, VA_ROTATED_TEXT);
  item->x1 = Take_Style(&font, false);
  item->font = font;
  item->colour = colour;
  item->text = Copy_Text(text);
  item->x0 = x;
  item->y0 = y;
  // The angle is kept in y1 as one of three flag values. Any other angle, 0 included, is recorded
  // as 0.
  item->y1 = angle == 90 ? 0x100 : angle == 180 ? 0x200 : angle == 270 ? 0x400 : 0;
  const int w = Item_Text_Width(text, font);
  // Growth follows the recorded angle. 90 and 180 grow only at the anchor, 270 grows downward by
  // the text width, and anything else grows rightward. Example: x 10, y 20, width 50 at 270 grows
  // to at least 20 by 80.
  if (item->y1 == 0x100 || item->y1 == 0x200) Grow_With_Margin(a, x, y);
  else if (item->y1 == 0x400) Grow_With_Margin(a, x, y + w);
  else Grow_With_Margin(a, x + w, y);
}

// An item spanning two corners, both growing the content with the margin.
static ViewAreaItem* Add_Box_Item(ScrollableViewArea* a, int type, int x0, int y0, int x1, int y1,
                                  int colour) {
  // Both corners get the 10-pixel margin, so the corners may be passed in either order.
  ViewAreaItem* item = New_Item(a, type);
  item->x0 = x0;
  item->y0 = y0;
  item->x1 = x1;
  item->y1 = y1;
  item->colour = colour;
  Grow_With_Margin(a, x0, y0);
  Grow_With_Margin(a, x1, y1);
  return item;
}

int Add_Line_Item_to_Area(int slot, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y1;
  // Next_Y reads content_height, so it must be taken before Add_Box_Item grows it; swapping the
  // two lines changes the returned y.
  const int next_y = Next_Y(a, y1);
  Add_Box_Item(a, VA_LINE, x0, y0, x1, y1, colour);
  return next_y;
}

int Add_Picture_Item_to_Area(int slot, const char* file, int x0, int y0, int x1, int y1,
                             int background) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y1;
  const int next_y = Next_Y(a, y1);
  // The file name is copied into text, and the background is stored in colour.
  Add_Box_Item(a, VA_PICTURE, x0, y0, x1, y1, background)->text = Copy_Text(file);
  return next_y;
}

void Set_Last_Picture_Fixed(int slot) {
  // Sets aux to 1 on the newest item, but only if that item is a picture.
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_PICTURE)) item->aux = 1;
}

void Add_Draw_Callback_Item_to_Area(int slot, int x0, int y0, int x1, int y1, void* user,
                                    ViewAreaDrawFct callback) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // user and callback are stored as given; the item does not own user.
  ViewAreaItem* item = Add_Box_Item(a, VA_DRAW_CALLBACK, x0, y0, x1, y1, 0);
  item->user = user;
  item->draw_callback = callback;
}

void Add_Mask_Item_to_Area(int slot, int x, int y, const ViewAreaMask* mask, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // A null mask or unknown slot adds nothing.
  if (!a || !mask) return;
  ViewAreaItem* item =
      Add_Box_Item(a, VA_MASK, x, y, x + mask->width - 1, y + mask->height - 1, colour);
  // Only the pointer is kept, so the mask must outlive the item.
  item->user = const_cast<ViewAreaMask*>(mask);
}

int Add_Check_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                           int* value, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
  // value and enabled are the caller's variables, kept by pointer, so they must outlive the item.
  ViewAreaItem* item = Add_Text_Bearing(a, VA_CHECK, x, y, text, font, colour, &next_y);
  item->int_value = value;
  item->enabled = enabled;
  return next_y;
}

int Add_Option_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                            int own_value, int* value, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_OPTION, x, y, text, font, colour, &next_y);
  // The option's own value goes in aux, next to the pointer to the value it shares with other
  // options.
  item->aux = own_value;
  item->int_value = value;
  item->enabled = enabled;
  return next_y;
}

void Set_Check_Item_Images(int slot, int image_on, int image_off) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // Applies only when the newest item is a check or an option.
  if (!a || !a->last || (a->last->type != VA_CHECK && a->last->type != VA_OPTION)) return;
  a->last->image_on = image_on;
  a->last->image_off = image_off;
  a->last->has_images = 1;
}

int Add_Selectable_Text_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                                int align, int highlight, int value, int* target) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  const int font_only = font & ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  // Same right-alignment rule as Add_Text_Item_to_Area.
  if (align == 1) x -= Item_Text_Width(text, font_only);
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_SELECTABLE_TEXT, x, y, text, font, colour, &next_y);
  // highlight goes in aux2; value and target are kept for the item's use.
  item->aux2 = highlight;
  item->value = value;
  item->target = target;
  return next_y;
}

// A number printed with a caller's format, bounded by the buffer.
static void Format_Number(char* out, int size, const char* format, double value) {
  // A null format falls back to "%g". snprintf bounds the output by size and terminates it.
  std::snprintf(out, static_cast<size_t>(size), format ? format : "%g", value);
}

int Add_Float_Field_to_Area(int slot, int x, int y, double* value, const char* format, int font,
                            int colour, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  char shown[128];
  // Zero is formatted first to get the edit length. Example: "%8.2f" gives "    0.00", so aux
  // becomes 8.
  Format_Number(shown, sizeof shown, format, 0.0);
  const int edit_length = static_cast<int>(std::strlen(shown));
  Format_Number(shown, sizeof shown, format, value ? *value : 0.0);
  int next_y = y;
  // The item is added textless so it grows by the margin only. Its text is then replaced with a
  // copy of the format, not the shown number.
  ViewAreaItem* item = Add_Text_Bearing(a, VA_FLOAT_FIELD, x, y, nullptr, font & ~0x1000, colour, &next_y);
  item->text = Copy_Text(format ? format : "%g");
  item->aux = edit_length;
  item->real_value = value;
  item->enabled = enabled;
  // The content then grows by the width of the current value as shown.
  Grow(a, x + Item_Text_Width(shown, item->font) + 10, y + 10);
  return next_y;
}

int Add_Text_Field_to_Area(int slot, int x, int y, char* buffer, int font, int colour,
                           int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_TEXT_FIELD, x, y, nullptr, font & ~0x1000, colour, &next_y);
  // The caller's buffer is used in place, not copied, so it must outlive the item. aux holds its
  // length when added.
  item->text = buffer;
  item->aux = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  // y1, the maximum length, starts at the buffer's current length.
  item->y1 = item->aux;
  item->enabled = enabled;
  Grow(a, x + Item_Text_Width(buffer, item->font) + 10, y + 10);
  return next_y;
}

void Set_Text_Field_Max_Length(int slot, int n) {
  // The limit never exceeds the length when added. Example: with aux 12, n 40 gives 12 and n 5
  // gives 5.
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_TEXT_FIELD)) item->y1 = n < item->aux ? n : item->aux;
}

void Set_Disabled_Text_to_Last_Item(int slot, const char* text) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || !a->last || (a->last->type != VA_FLOAT_FIELD && a->last->type != VA_TEXT_FIELD)) return;
  // Applies only to a float or text field that is the newest item; the text is copied.
  Replace_Text(&a->last->second_text, text);
}

// A null index is left alone. An index outside 0..count-1 becomes 0, which includes every index
// when count is 0.
static void Reset_Index(int* index, int count) {
  if (index && (*index < 0 || *index >= count)) *index = 0;
}

// Pixels per character of a choice list: the pitch of the host's font 0.
static int Choice_Char_Pitch(void) {
  // RFONT_WIDTH is read between Pop_RFont(0) and Push_RFont; the pair must stay balanced.
  Pop_RFont(0);
  const int pitch = RFONT_WIDTH;
  Push_RFont();
  return pitch;
}

int Add_Choice_List_to_Area(int slot, int x, int y, const ViewAreaChoiceEntry* entries, int font,
                            int width_chars, int count, int* index, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
  // The colour 0 passed here is overwritten just below.
  ViewAreaItem* item = Add_Text_Bearing(a, VA_CHOICE_LIST, x, y, nullptr, font, 0, &next_y);
  Reset_Index(index, count);
  // colour holds the width in characters, and aux the width in pixels. Example: 12 characters at
  // pitch 8 give aux 96, and the content grows to x + 106.
  item->colour = width_chars;
  item->aux = width_chars * Choice_Char_Pitch();
  item->aux2 = count;
  item->entries = entries;
  item->int_value = index;
  item->enabled = enabled;
  Grow(a, x + item->aux + 10, y + 10);
  return next_y;
}

void Add_List_Box_to_Area(int slot, int x, int y, const char* strip, int width, int row_height,
                          int count, int caller_value, int* index, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* item = New_Item(a, VA_LIST_BOX);
  item->x0 = x;
  item->y0 = y;
  // Here x1 and y1 are a width and a row height, not a corner.
  item->x1 = width;
  item->y1 = row_height;
  item->aux = caller_value;
  item->aux2 = count;
  item->text = Copy_Text(strip);
  item->int_value = index;
  item->enabled = enabled;
  // The index is checked against count only after it is stored, so the item sees the corrected
  // value.
  Reset_Index(index, count);
  Grow(a, x + width + 31, y + row_height + 16);
}

// kind records which signature the stored pointer has: 1 and 4 for index items, 2 and 3 for float
// fields. A mismatched item type is ignored, and a null function stores kind 0.
static void Set_Callback(int slot, void (*fct)(void), int kind, bool for_number) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || !a->last) return;
  const int t = a->last->type;
  const bool is_number = t == VA_FLOAT_FIELD;
  const bool is_index = t == VA_CHECK || t == VA_OPTION || t == VA_CHOICE_LIST || t == VA_LIST_BOX;
  if (for_number ? !is_number : !is_index) return;
  a->last->value_callback = fct;
  a->last->value_callback_kind = fct ? kind : 0;
}

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaIntFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 1, false);
}

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaIntPtrFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 4, false);
}

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 2, true);
}

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealPtrFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 3, true);
}

// Unlike Add_Box_Item, this grows the content to the corners themselves, with no margin.
static void Set_Rectangle(ScrollableViewArea* a, ViewAreaItem* item, int x0, int y0, int x1, int y1, int colour) {
  item->x0 = x0;
  item->y0 = y0;
  item->x1 = x1;
  item->y1 = y1;
  item->colour = colour;
  Grow(a, x0, y0);
  Grow(a, x1, y1);
}

void Add_Rectangle_Item_to_Area(int slot, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  Set_Rectangle(a, New_Item(a, VA_RECTANGLE), x0, y0, x1, y1, colour);
}

// The mark is the current tail, or null when the list is empty.
const ViewAreaItem* Mark_View_Area_Items(int slot) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  return a ? a->last : nullptr;
}

void Insert_Rectangle_Item_Behind(int slot, const ViewAreaItem* mark, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // When the mark is the tail, the rectangle is simply appended. This also covers a null mark on
  // an empty list.
  if (mark == a->last) {  // nothing added since the mark
    Add_Rectangle_Item_to_Area(slot, x0, y0, x1, y1, colour);
    return;
  }
  ViewAreaItem* before = nullptr;  // the item the rectangle follows; none: the list's head
  // A null mark on a non-empty list puts the rectangle at the head.
  if (mark) {
    for (before = a->first; before && before != mark; before = before->next) {
    }
    // In builds without assert, a mark not in the list adds nothing.
    assert(before && "a mark of the area's present items");
    if (!before) return;
  }
  // Items follow the mark here, so the tail stays the same and last is not touched.
  ViewAreaItem* item = Allocate_Item(VA_RECTANGLE);
  Set_Rectangle(a, item, x0, y0, x1, y1, colour);
  // link is the pointer that currently leads past the mark: either the mark's next or the list
  // head.
  ViewAreaItem*& link = before ? before->next : a->first;
  item->next = link;
  link = item;
}

// Next_Y and growth use y0 only. y1 is stored but does not grow the content.
static ViewAreaItem* Add_Hot_Spot(ScrollableViewArea* a, int x0, int y0, int x1, int y1, int* next_y) {
  ViewAreaItem* item = New_Item(a, VA_HOT_SPOT);
  item->x0 = x0;
  item->y0 = y0;
  item->x1 = x1;
  item->y1 = y1;
  *next_y = Next_Y(a, y0);
  Grow(a, x1 + 10, y0 + 10);
  return item;
}

int Add_Hot_Spot_to_Area(int slot, int x0, int y0, int x1, int y1, int value, int* target) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y0;
  int next_y = y0;
  ViewAreaItem* item = Add_Hot_Spot(a, x0, y0, x1, y1, &next_y);
  item->value = value;
  item->target = target;
  return next_y;
}

// Same as the int form, but it stores a data pointer and where to put it.
int Add_Hot_Spot_to_Area(int slot, int x0, int y0, int x1, int y1, void* data, void** target) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y0;
  int next_y = y0;
  ViewAreaItem* item = Add_Hot_Spot(a, x0, y0, x1, y1, &next_y);
  item->data = data;
  item->data_target = target;
  return next_y;
}

void Set_Hot_Spot_Cursor(int slot, int cursor) {
  // Only the newest item, and only if it is a hot spot, takes the cursor in aux.
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_HOT_SPOT)) item->aux = cursor;
}

void Set_Hot_Spot_Tooltip(int slot, const char* text, int font, int colour, int mode) {
  ViewAreaItem* item = Last_Item_Of(slot, VA_HOT_SPOT);
  if (!item) return;
  Replace_Text(&item->text, text);
  // aux2 adds 1 for bold and 16 for mode 1. Example: bold with mode 1 gives 17. The bold bit is
  // then removed from the font.
  item->aux2 = (font & VA_FONT_BOLD ? 1 : 0) + (mode == 1 ? 16 : 0);
  item->font = font & ~VA_FONT_BOLD;
  item->colour = colour;
}

void Add_Icon_Item_to_Area(int slot, int image, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // Grows with the margin like the other box items; image is stored on the returned item.
  Add_Box_Item(a, VA_ICON, x0, y0, x1, y1, colour)->image = image;
}

void Add_Bitmap_Button_to_Area(int slot, int x, int y, int w, int h, const char* strip,
                               int row_offset, int background, int cursor, const char* tooltip,
                               int id, int* clicked, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* item = New_Item(a, VA_BITMAP_BUTTON);
  item->x0 = x;
  item->y0 = y;
  // Here x1 and y1 are corners (x + w, y + h). The fields below are reused: strip and tooltip as
  // the two texts, cursor in colour, id in font.
  item->x1 = x + w;
  item->y1 = y + h;
  item->text = Copy_Text(strip);
  item->second_text = Copy_Text(tooltip);
  item->aux = row_offset;
  item->aux2 = background;
  item->colour = cursor;
  item->font = id;
  item->int_value = clicked;
  item->enabled = enabled;
  // Growth has no margin, unlike box items.
  Grow(a, x, y);
  Grow(a, x + w, y + h);
}

void Add_Group_Marker_to_Area(int slot, int id) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // The marker carries its id in aux and draws nothing of its own.
  if (a) New_Item(a, VA_GROUP_MARKER)->aux = id;
}

// Cuts the list at the first marker with the id and frees it and everything after it, later groups
// included. Example: A, M1, B, M2, C deleting 1 leaves A. An unknown id changes nothing.
void Delete_View_Area_Group(int slot, int id) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* before = nullptr;
  for (ViewAreaItem* item = a->first; item; before = item, item = item->next) {
    if (item->type != VA_GROUP_MARKER || item->aux != id) continue;
    if (before) before->next = nullptr;
    else a->first = nullptr;
    // last becomes the item before the marker, or null if the marker was first.
    a->last = before;
    Free_View_Area_Items_From(item);
    return;
  }
}

void Add_Multi_Line_Editor_to_Area(int slot, int x0, int y0, int x1, int y1, char* buffer,
                                   int capacity, int colour, int background, int frame,
                                   int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // A null buffer adds nothing; the buffer is kept in place, not copied.
  if (!a || !buffer) return;
  ViewAreaItem* item = New_Item(a, VA_MULTI_LINE_EDITOR);
  item->x0 = x0;
  item->y0 = y0;
  item->x1 = x1;
  item->y1 = y1;
  item->text = buffer;
  item->colour = colour;
  item->aux2 = background;
  item->aux = frame;
  item->enabled = enabled;
  // The editor gets the item and the caller's buffer and capacity.
  item->editor = New_Multi_Line_Editor(item, buffer, capacity);
  Grow(a, x1 + 4, y1 + 4);
}

void Set_Editor_Font(int slot, int font) {
  ViewAreaItem* item = Last_Item_Of(slot, VA_MULTI_LINE_EDITOR);
  // Only if the newest item is an editor that was created.
  if (item && item->editor) item->editor->font = font;
}

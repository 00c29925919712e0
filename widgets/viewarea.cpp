// Scrollable view areas: the table of 20 slots, their life cycle on the
// property sheet and scrolling (the items added to them: viewarea_items.cpp).
#include "widgets/viewarea.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/numscan.h"
#include "itools/trackmem.h"
#include "widgets/mlineedit.h"
#include "widgets/viewarea_intern.h"

// Each slot starts free because the record's default handle is -1, and a slot stays free while its
// handle is negative.
static ScrollableViewArea areas[MAX_VIEW_AREAS];
// Makes only the first Create of a run read the short-key settings; Restart_View_Areas sets it
// back to false so the next Create reads them again.
static bool first_create_done = false;
// The default background colour is looked up from the host once and then reused by every Create
// and Reserve.
static bool default_background_known = false;
static int default_background = 0;
static ViewAreaShortKeys short_keys = {0, 0, 0, 0};

static const int kSliderWidth = 17;
static const char kTableFull[] = "maximale Anzahl Scrollable_View_Areas erreicht\n";

// --- Slots --------------------------------------------------------------------------

ScrollableViewArea* View_Area_Record(int slot) {
  // Rejects indices outside the table and free slots, so every public call on such a slot does
  // nothing. A reserved slot (handle 9999) passes, so items can be added before it is attached.
  if (slot < 0 || slot >= MAX_VIEW_AREAS || areas[slot].handle < 0) return nullptr;
  return &areas[slot];
}

int View_Area_Slot_Of(const ScrollableViewArea* area) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i)
    if (area == &areas[i]) return i;
  return -1;
}

int View_Area_Sheet_Handle(const ScrollableViewArea* area) {
  // A reserved slot has no sheet area yet, so the host calls made for it get handle 0 instead of
  // 9999.
  return area->handle == VIEW_AREA_RESERVED ? 0 : area->handle;
}

static int Default_Background(void) {
  if (!default_background_known) {
    default_background = Nearest_RGB_Color(255, 251, 240);
    default_background_known = true;
  }
  return default_background;
}

// A setting that is no number, or one beyond int (which "%d" wrapped:
// 4294967297 = 2^32 + 1 switched the key on), is off.
static int Read_Short_Key(const char* key) {
  char buffer[21] = {0};
  int value = 0;
  // A setting the host cannot deliver counts as off (0).
  if (!JOVGetUserString(key, buffer, sizeof buffer)) return 0;
  const char* p = buffer;
  return Scan_Int_Within(&p, &value, INT_MIN, INT_MAX) ? value : 0;
}

ViewAreaShortKeys Get_View_Area_Short_Keys(void) { return short_keys; }

static int Lowest_Free_Slot(void) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i)
    if (areas[i].handle < 0) return i;
  // Only a full table, with no negative handle left, reaches this message; callers get -1.
  std::fputs(kTableFull, stdout);
  std::fflush(stdout);
  return -1;
}

// Window less the sliders, then the sheet area and its sliders.
static void Attach(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  ScrollableViewArea& a = areas[slot];
  // The sliders take their width out of the given rectangle, so the stored window is only the
  // visible content. For example, x0 0 and x1 300 with a vertical slider give right 283 and a
  // window width of 283.
  if (vslider) x1 -= kSliderWidth;
  if (hslider) y1 -= kSliderWidth;
  a.left = x0;
  a.top = y0;
  a.right = x1;
  a.bottom = y1;
  a.active = 1;
  // The draw callback receives the address of the record inside the static table, so the pointer
  // stays valid for the whole run.
  a.handle = Add_Scrollable_Area_to_PS(x0, y0, x1, y1, 1, 0, 10, 10, View_Area_Draw_Callback, &a, 1);
  // A slider handle of 0 means "no slider"; the scroll and fraction functions test these fields
  // before they touch an axis.
  a.vslider = a.hslider = 0;
  if (vslider) {
    a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vslider, 0.1, 0.0);
  }
  if (hslider) {
    a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.hslider, 0.1, 0.0);
  }
}

int Create_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider) {
  if (!first_create_done) {
    first_create_done = true;
    Default_Background();
    short_keys.brk = Read_Short_Key("UseSheetBreakShortKey");
    short_keys.ok = Read_Short_Key("UseSheetOkShortKey");
    short_keys.help = Read_Short_Key("UseSheetHelpShortKey");
    short_keys.jump = Read_Short_Key("UseSheetJumpShortKey");
  }
  const int slot = Lowest_Free_Slot();
  if (slot < 0) return -1;
  ScrollableViewArea& a = areas[slot];
  // Resets the whole record so nothing from an earlier owner of the slot survives; the background
  // and frame flag are then set before Attach.
  a = ScrollableViewArea();
  a.background = Default_Background();
  a.frame_flag = 1;
  Attach(slot, x0, y0, x1, y1, hslider, vslider);
  return slot;
}

int Reserve_View_Area_Slot(void) {
  const int slot = Lowest_Free_Slot();
  if (slot < 0) return -1;
  ScrollableViewArea& a = areas[slot];
  // Unlike Create, only chosen fields are reset here, which leaves the area empty, unscrolled and
  // inactive.
  a.content_width = a.content_height = 0;
  a.scroll_x = a.scroll_y = 0;
  a.first = a.last = nullptr;
  a.active = 0;
  a.background = Default_Background();
  // The reserved mark makes View_Area_Record accept the slot, and Attach_View_Area_to_Sheet later
  // checks for it.
  a.handle = VIEW_AREA_RESERVED;
  // Bindings of an earlier owner of the slot would point into its variables.
  a.tracking_flag = a.esc_target = a.enter_target = a.f1_target = nullptr;
  a.scroll_return = 0;
  a.go_on = ViewAreaFieldKey{};
  return slot;
}

void Attach_View_Area_to_Sheet(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // Only a reserved slot can be attached; a slot that is already attached or free is left as it
  // is.
  if (!a || a->handle != VIEW_AREA_RESERVED) return;
  Attach(slot, x0, y0, x1, y1, hslider, vslider);
}

void Update_View_Area_Sliders(const ScrollableViewArea* a) {
  const int w = a->right - a->left, h = a->bottom - a->top;
  // A slider is switched on (1) only when the content is larger than the window, otherwise off
  // (-1). For example, h 200 and content_height 150 give -1.
  if (a->vslider) Change_Activity_PS(a->vslider, a->content_height > h ? 1 : -1);
  if (a->hslider) Change_Activity_PS(a->hslider, a->content_width > w ? 1 : -1);
}

// Content size and position to the sheet, the accepted position back.
static void Settle_On_Sheet(ScrollableViewArea* a) {
  const int handle = View_Area_Sheet_Handle(a);
  // The content size goes first, so the sheet checks the scroll position against the new size; the
  // inquiry then reads back the position it accepted.
  Resize_Origin_of_Scrollable_Area_PS(handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(handle, a->scroll_x, a->scroll_y);
  Inquire_Scrollable_Area_PS(handle, &a->scroll_x, &a->scroll_y);
}

static void Apply_To_Sheet(ScrollableViewArea* a) {
  // The order matters: the size and position are settled first, then the sliders are set for that
  // size, and only then is the area switched on.
  Settle_On_Sheet(a);
  Update_View_Area_Sliders(a);
  Change_Activity_PS(View_Area_Sheet_Handle(a), 1);
}

int Show_View_Area(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return 0;
  Apply_To_Sheet(a);
  return 1;
}

void Settle_View_Area_Scroll(int slot, int* x, int* y) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  Settle_On_Sheet(a);
  if (x) *x = a->scroll_x;
  if (y) *y = a->scroll_y;
}

// Which strings an item owns depends on its type. A text field's text is the caller's buffer, so
// only its disabled text is freed. An editor is released through its own function.
static void Free_Item(ViewAreaItem* item) {
  switch (item->type) {
    case VA_FLOAT_FIELD:
    case VA_BITMAP_BUTTON:
      Tracked_Free(__FILE__, __LINE__, "null", item->second_text);
      Tracked_Free(__FILE__, __LINE__, "null", item->text);
      break;
    case VA_TEXT_FIELD:
      Tracked_Free(__FILE__, __LINE__, "null", item->second_text);
      break;
    case VA_MULTI_LINE_EDITOR:
      Free_Multi_Line_Editor(&item->editor);
      break;
    default:
      Tracked_Free(__FILE__, __LINE__, "null", item->text);  // null for types owning none
      break;
  }
  Tracked_Free(__FILE__, __LINE__, "null", item);
}

void Free_View_Area_Items_From(ViewAreaItem* item) {
  while (item) {
    // The next pointer is read before the item is freed, because Free_Item releases the item
    // itself.
    ViewAreaItem* next = item->next;
    Free_Item(item);
    item = next;
  }
}

void Clear_View_Area(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // Only an active area reads its scroll position back from the sheet before clearing, so the next
  // Show_View_Area restores what the user last saw.
  if (a->active) Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), &a->scroll_x, &a->scroll_y);
  Free_View_Area_Items_From(a->first);
  a->first = a->last = nullptr;
  // The handle is kept, so the slot stays taken; only Delete marks it free.
  a->content_width = a->content_height = 0;
}

void Delete_View_Area(int slot) {
  if (!View_Area_Record(slot)) return;
  Clear_View_Area(slot);
  // Clear must run while the slot is still valid, because View_Area_Record rejects a free slot.
  areas[slot].handle = -1;
}

void Delete_All_View_Areas(void) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i) {
    // Clear_View_Area does nothing on a free slot, so every slot can be walked without checking it
    // first.
    Clear_View_Area(i);
    areas[i].handle = -1;
  }
}

void Restart_View_Areas(void) {
  Delete_All_View_Areas();
  // Runs after the items are freed, so resetting the first and last pointers loses nothing still
  // owned.
  for (ScrollableViewArea& a : areas) a = ScrollableViewArea();
  first_create_done = false;
  short_keys = ViewAreaShortKeys{0, 0, 0, 0};
  Forget_Tool_Tip();
}

void Set_View_Area_Activity(int slot, int state) {
  ScrollableViewArea* a = View_Area_Record(slot);
  // An unchanged state returns at once without calling the host.
  if (!a || a->active == state) return;
  a->active = state;
  Change_Activity_PS(a->vslider, state);
  Change_Activity_PS(a->hslider, state);
  Change_Activity_PS(View_Area_Sheet_Handle(a), state);
}

void Reshape_View_Area(int slot, int x0, int y0, int x1, int y1) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  Reshape_Scrollable_Area_PS(View_Area_Sheet_Handle(a), x0, y0, x1, y1, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // The rectangle is stored less the sheet displacement, which Get_View_Area_Screen_Origin and
  // View_Area_Screen add back. For example, with dx 10, x0 110 is stored as left 100.
  a->left = x0 - dx;
  a->top = y0 - dy;
  a->right = x1 - dx;
  a->bottom = y1 - dy;
}

// --- Properties -----------------------------------------------------------------------

void Set_View_Area_Background(int slot, int colour) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) a->background = colour;
}

int Get_View_Area_Background(int slot) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  return a ? a->background : -1;
}

void Set_View_Area_Frame_Flag(int slot, int flag) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  a->frame_flag = flag;
  Set_Scrollable_Area_PS_Frameflag(View_Area_Sheet_Handle(a), flag);
}

void Set_View_Area_Tracking_Flag(int slot, int* flag) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) a->tracking_flag = flag;
}

void Set_View_Area_Key_Return(int slot, int flag) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) a->key_return = flag;
}

void Set_View_Area_Right_Button_Return(int slot, int flag) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) a->right_button_return = flag;
}

void Set_View_Area_Scroll_Return(int slot, int flag) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  a->scroll_return = flag;
  // Turning scroll return off also drops any pending field, so the next Handle_View_Area_Event
  // waits for an event again.
  if (!flag) a->go_on = ViewAreaFieldKey{};
}

int View_Area_Edit_Goes_On(int slot) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  return a && a->go_on.type != 0 ? 1 : 0;
}

void Set_View_Area_Hover_Rectangle(int slot, int x0, int y0, int x1, int y1) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  a->hover_flag = 1;
  a->hover_x0 = x0;
  a->hover_y0 = y0;
  a->hover_x1 = x1;
  a->hover_y1 = y1;
}

// The member pointers let the Esc, Enter and F1 setters share one body, each naming its own value
// and target fields.
static void Bind_Key(int slot, int ScrollableViewArea::*value_field,
                     int* ScrollableViewArea::*target_field, int value, int* target) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) {
    a->*value_field = value;
    a->*target_field = target;
  }
}

void Set_View_Area_Break_Key_Target(int slot, int value, int* target) {
  Bind_Key(slot, &ScrollableViewArea::esc_value, &ScrollableViewArea::esc_target, value, target);
}

void Set_View_Area_Ok_Key_Target(int slot, int value, int* target) {
  Bind_Key(slot, &ScrollableViewArea::enter_value, &ScrollableViewArea::enter_target, value, target);
}

void Set_View_Area_Help_Key_Target(int slot, int value, int* target) {
  Bind_Key(slot, &ScrollableViewArea::f1_value, &ScrollableViewArea::f1_target, value, target);
}

// --- Scrolling and geometry ------------------------------------------------------------

static int Clamp(int v, int lo, int hi) { return v > hi ? hi : v < lo ? lo : v; }
// The largest scroll offset, or 0 when the content fits. For example, content 500 and window 200
// give 300.
static int Scroll_Range(int content, int window) { return content - window > 0 ? content - window : 0; }

void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // A negative fraction or an axis without a slider leaves that axis alone, and fractions above 1
  // count as 1. For example, fy 0.5 with content 500 and h 200 gives scroll_y 150. Only the stored
  // position changes; the sheet gets it on the next Show or Settle.
  if (a->hslider && fx >= 0)
    a->scroll_x = static_cast<int>((fx < 1 ? fx : 1) * Scroll_Range(a->content_width, a->right - a->left));
  if (a->vslider && fy >= 0)
    a->scroll_y = static_cast<int>((fy < 1 ? fy : 1) * Scroll_Range(a->content_height, a->bottom - a->top));
}

void Get_View_Area_Scroll_Fraction(int slot, double* fx, double* fy) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  const int rx = a->content_width - (a->right - a->left);
  const int ry = a->content_height - (a->bottom - a->top);
  // 0 when there is no slider or the content fits, which also keeps the division away from zero.
  if (fx) *fx = a->hslider && rx > 0 ? static_cast<double>(a->scroll_x) / rx : 0.0;
  if (fy) *fy = a->vslider && ry > 0 ? static_cast<double>(a->scroll_y) / ry : 0.0;
}

void Get_View_Area_Scroll_Position(int slot, int* x, int* y) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (a) Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), x, y);
}

void Save_View_Area_Scroll_Position(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (a) Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), &a->scroll_x, &a->scroll_y);
}

// Adds *delta to *scroll within 0 .. range; *delta becomes the shift applied.
static void Shift_Axis(int* scroll, int* delta, int range) {
  // For example, scroll 250, delta +100 and range 300 give target 300, and *delta becomes 50.
  const int target = Clamp(*scroll + *delta, 0, range);
  *delta = target - *scroll;
  *scroll = target;
}

void Scroll_View_Area_By(int slot, int* dx, int* dy) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // Syncs the stored position with the sheet first, so the shift starts from what is on screen.
  Save_View_Area_Scroll_Position(slot);
  if (a->hslider && dx) Shift_Axis(&a->scroll_x, dx, Scroll_Range(a->content_width, a->right - a->left));
  if (a->vslider && dy) Shift_Axis(&a->scroll_y, dy, Scroll_Range(a->content_height, a->bottom - a->top));
}

void Scroll_View_Area_to_Rectangle(int slot, int x0, int y0, int x1, int y1) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  // The rectangle is cut to the content before the target position is chosen.
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > a->content_width) x1 = a->content_width;
  if (y1 > a->content_height) y1 = a->content_height;
  const int sx = a->scroll_x, sy = a->scroll_y;
  const int w = a->right - a->left, h = a->bottom - a->top;
  int tx;
  // A rectangle starting left of the view is aligned by its left edge. Otherwise one narrower than
  // the window is aligned by its right edge, and a wider one by its left edge.
  if (x0 < sx) {
    tx = x0;
  } else {
    if (y0 >= sy && y1 <= sy + h && x1 <= sx + w) return;  // already in view
    tx = x1 - x0 < w ? x1 - w : x0;
  }
  int ty = y0;
  // Vertically the top edge is aligned, unless the rectangle fits and starts below the view top;
  // then its bottom meets the window bottom. For example, y0 400, y1 450 and h 200 give ty 250.
  if (y1 - y0 < h && y0 >= sy) ty = y1 - h;
  if (tx < 0) tx = 0;
  if (tx > a->content_width - w) tx = a->content_width - w;
  if (ty < 0) ty = 0;
  if (ty > a->content_height - h) ty = a->content_height - h;
  // Moves there in ten steps 30 ms apart; step k covers k tenths of the way, so step 10 lands
  // exactly on the target. For example, from 0 to 250 the first step is 25.
  for (int k = 1; k <= 10; ++k) {
    a->scroll_x = sx + (k * (tx - sx)) / 10;
    a->scroll_y = sy + (k * (ty - sy)) / 10;
    // A reserved slot gives 0 here, so only the stored position moves for it.
    if (View_Area_Sheet_Handle(a) > 0) Apply_To_Sheet(a);
    JOVSleep(30);
  }
}

void Get_View_Area_Screen_Origin(int slot, int* x, int* y) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // Adds the sheet displacement back to the stored sheet coordinates to get screen coordinates.
  if (x) *x = a->left + dx;
  if (y) *y = a->top + dy;
}

void Get_View_Area_Window_Size(int slot, int* w, int* h) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  if (w) *w = a->right - a->left;
  if (h) *h = a->bottom - a->top;
}

void Get_View_Area_Content_Size(int slot, int* w, int* h) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  if (w) *w = a->content_width;
  if (h) *h = a->content_height;
}

int Get_Text_Extent_Width(const char* text, int n) {
  if (!text) return 0;
  int x1 = 0, x2 = 0;
  // The width is the distance between the two x extents the host reports for the first n
  // characters.
  pxQTxX(text, n, &x1, &x2);
  return x2 - x1;
}

ViewAreaScreen View_Area_Screen(ScrollableViewArea* a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // As a side effect, this refreshes the stored scroll position from the sheet before returning
  // it.
  Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), &a->scroll_x, &a->scroll_y);
  return ViewAreaScreen{a->left + dx, a->top + dy, a->right + dx, a->bottom + dy, a->scroll_x,
                        a->scroll_y};
}

// Scrollable view areas: the table of 20 slots, their life cycle on the
// property sheet, scrolling, and the items added to them.
#include "widgets/viewarea.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/trackmem.h"
#include "widgets/mlineedit.h"
#include "widgets/viewarea_intern.h"

static ScrollableViewArea areas[MAX_VIEW_AREAS];
static bool first_create_done = false;
static bool default_background_known = false;
static int default_background = 0;
static ViewAreaShortKeys short_keys = {0, 0, 0, 0};

static const int kSliderWidth = 17;
static const char kTableFull[] = "maximale Anzahl Scrollable_View_Areas erreicht\n";

// --- Slots --------------------------------------------------------------------------

ScrollableViewArea* View_Area_Record(int slot) {
  if (slot < 0 || slot >= MAX_VIEW_AREAS || areas[slot].handle < 0) return nullptr;
  return &areas[slot];
}

int View_Area_Slot_Of(const ScrollableViewArea* area) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i)
    if (area == &areas[i]) return i;
  return -1;
}

int View_Area_Sheet_Handle(const ScrollableViewArea* area) {
  return area->handle == VIEW_AREA_RESERVED ? 0 : area->handle;
}

static int Default_Background(void) {
  if (!default_background_known) {
    default_background = Nearest_RGB_Color(255, 251, 240);
    default_background_known = true;
  }
  return default_background;
}

static int Read_Short_Key(const char* key) {
  char buffer[21] = {0};
  int value = 0;
  if (!JOVGetUserString(key, buffer, sizeof buffer)) return 0;
  if (std::sscanf(buffer, "%d", &value) != 1) return 0;
  return value;
}

ViewAreaShortKeys Get_View_Area_Short_Keys(void) { return short_keys; }

static int Lowest_Free_Slot(void) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i)
    if (areas[i].handle < 0) return i;
  std::fputs(kTableFull, stdout);
  std::fflush(stdout);
  return -1;
}

// Window less the sliders, then the sheet area and its sliders.
static void Attach(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  ScrollableViewArea& a = areas[slot];
  if (vslider) x1 -= kSliderWidth;
  if (hslider) y1 -= kSliderWidth;
  a.left = x0;
  a.top = y0;
  a.right = x1;
  a.bottom = y1;
  a.active = 1;
  a.handle = Add_Scrollable_Area_to_PS(x0, y0, x1, y1, 1, 0, 10, 10, View_Area_Draw_Callback, &a, 1);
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
  a.content_width = a.content_height = 0;
  a.scroll_x = a.scroll_y = 0;
  a.first = a.last = nullptr;
  a.active = 0;
  a.background = Default_Background();
  a.handle = VIEW_AREA_RESERVED;
  // Bindings of an earlier owner of the slot would point into its variables.
  a.tracking_flag = a.esc_target = a.enter_target = a.f1_target = nullptr;
  return slot;
}

void Attach_View_Area_to_Sheet(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || a->handle != VIEW_AREA_RESERVED) return;
  Attach(slot, x0, y0, x1, y1, hslider, vslider);
}

void Update_View_Area_Sliders(const ScrollableViewArea* a) {
  const int w = a->right - a->left, h = a->bottom - a->top;
  if (a->vslider) Change_Activity_PS(a->vslider, a->content_height > h ? 1 : -1);
  if (a->hslider) Change_Activity_PS(a->hslider, a->content_width > w ? 1 : -1);
}

// Content size and position to the sheet, the accepted position back.
static void Apply_To_Sheet(ScrollableViewArea* a) {
  const int handle = View_Area_Sheet_Handle(a);
  Resize_Origin_of_Scrollable_Area_PS(handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(handle, a->scroll_x, a->scroll_y);
  Inquire_Scrollable_Area_PS(handle, &a->scroll_x, &a->scroll_y);
  Update_View_Area_Sliders(a);
  Change_Activity_PS(handle, 1);
}

int Show_View_Area(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return 0;
  Apply_To_Sheet(a);
  return 1;
}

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

static void Free_Items_From(ViewAreaItem* item) {
  while (item) {
    ViewAreaItem* next = item->next;
    Free_Item(item);
    item = next;
  }
}

void Clear_View_Area(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  if (a->active) Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), &a->scroll_x, &a->scroll_y);
  Free_Items_From(a->first);
  a->first = a->last = nullptr;
  a->content_width = a->content_height = 0;
}

void Delete_View_Area(int slot) {
  if (!View_Area_Record(slot)) return;
  Clear_View_Area(slot);
  areas[slot].handle = -1;
}

void Delete_All_View_Areas(void) {
  for (int i = 0; i < MAX_VIEW_AREAS; ++i) {
    Clear_View_Area(i);
    areas[i].handle = -1;
  }
}

void Restart_View_Areas(void) {
  Delete_All_View_Areas();
  for (ScrollableViewArea& a : areas) a = ScrollableViewArea();
  first_create_done = false;
  short_keys = ViewAreaShortKeys{0, 0, 0, 0};
  Forget_Tool_Tip();
}

void Set_View_Area_Activity(int slot, int state) {
  ScrollableViewArea* a = View_Area_Record(slot);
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

void Set_View_Area_Hover_Rectangle(int slot, int x0, int y0, int x1, int y1) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  a->hover_flag = 1;
  a->hover_x0 = x0;
  a->hover_y0 = y0;
  a->hover_x1 = x1;
  a->hover_y1 = y1;
}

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
static int Scroll_Range(int content, int window) { return content - window > 0 ? content - window : 0; }

void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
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
  const int target = Clamp(*scroll + *delta, 0, range);
  *delta = target - *scroll;
  *scroll = target;
}

void Scroll_View_Area_By(int slot, int* dx, int* dy) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  Save_View_Area_Scroll_Position(slot);
  if (a->hslider && dx) Shift_Axis(&a->scroll_x, dx, Scroll_Range(a->content_width, a->right - a->left));
  if (a->vslider && dy) Shift_Axis(&a->scroll_y, dy, Scroll_Range(a->content_height, a->bottom - a->top));
}

void Scroll_View_Area_to_Rectangle(int slot, int x0, int y0, int x1, int y1) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > a->content_width) x1 = a->content_width;
  if (y1 > a->content_height) y1 = a->content_height;
  const int sx = a->scroll_x, sy = a->scroll_y;
  const int w = a->right - a->left, h = a->bottom - a->top;
  int tx;
  if (x0 < sx) {
    tx = x0;
  } else {
    if (y0 >= sy && y1 <= sy + h && x1 <= sx + w) return;  // already in view
    tx = x1 - x0 < w ? x1 - w : x0;
  }
  int ty = y0;
  if (y1 - y0 < h && y0 >= sy) ty = y1 - h;
  if (tx < 0) tx = 0;
  if (tx > a->content_width - w) tx = a->content_width - w;
  if (ty < 0) ty = 0;
  if (ty > a->content_height - h) ty = a->content_height - h;
  for (int k = 1; k <= 10; ++k) {
    a->scroll_x = sx + (k * (tx - sx)) / 10;
    a->scroll_y = sy + (k * (ty - sy)) / 10;
    if (View_Area_Sheet_Handle(a) > 0) Apply_To_Sheet(a);
    JOVSleep(30);
  }
}

void Get_View_Area_Screen_Origin(int slot, int* x, int* y) {
  const ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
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
  pxQTxX(text, n, &x1, &x2);
  return x2 - x1;
}

ViewAreaScreen View_Area_Screen(ScrollableViewArea* a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Inquire_Scrollable_Area_PS(View_Area_Sheet_Handle(a), &a->scroll_x, &a->scroll_y);
  return ViewAreaScreen{a->left + dx, a->top + dy, a->right + dx, a->bottom + dy, a->scroll_x,
                        a->scroll_y};
}

// --- Adding items -------------------------------------------------------------------------

static char* Copy_Text(const char* text) {
  if (!text) return nullptr;
  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

static void Replace_Text(char** field, const char* text) {
  Tracked_Free(__FILE__, __LINE__, "null", *field);
  *field = Copy_Text(text);
}

static ViewAreaItem* New_Item(ScrollableViewArea* a, int type) {
  auto* item = static_cast<ViewAreaItem*>(Tracked_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ViewAreaItem)));
  if (!item) Abort_Out_Of_Memory();
  item->type = type;
  if (a->last) a->last->next = item;
  else a->first = item;
  a->last = item;
  return item;
}

static ViewAreaItem* Last_Item_Of(int slot, int type) {
  ScrollableViewArea* a = View_Area_Record(slot);
  return a && a->last && a->last->type == type ? a->last : nullptr;
}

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
  const int flags = *font;
  *font &= ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  if (shadows && (flags & VA_FONT_SHADOW)) return 2;
  if (shadows && (flags & VA_FONT_SHADOW2)) return 3;
  return flags & VA_FONT_BOLD ? 1 : 0;
}

int Item_Text_Width(const char* text, int font) {
  return text ? Get_Text_Pixel_Width_In_Font(text, font) : 0;
}

// A text-bearing item at an anchor; the content grows to x + text width + 10.
static ViewAreaItem* Add_Text_Bearing(ScrollableViewArea* a, int type, int x, int y,
                                      const char* text, int font, int colour, int* next_y) {
  ViewAreaItem* item = New_Item(a, type);
  item->x1 = Take_Style(&font, type == VA_TEXT);
  item->font = font;
  item->colour = colour;
  item->text = Copy_Text(text);
  item->x0 = x;
  item->y0 = y;
  *next_y = Next_Y(a, y);
  Grow(a, x + Item_Text_Width(text, font) + 10, y + 10);
  return item;
}

int Add_Text_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour, int align) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int font_only = font & ~(VA_FONT_BOLD | VA_FONT_SHADOW | VA_FONT_SHADOW2);
  if (align == 1) x -= Item_Text_Width(text, font_only);
  int next_y = y;
  Add_Text_Bearing(a, VA_TEXT, x, y, text, font, colour, &next_y);
  return next_y;
}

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
  item->y1 = angle == 90 ? 0x100 : angle == 180 ? 0x200 : angle == 270 ? 0x400 : 0;
  const int w = Item_Text_Width(text, font);
  if (item->y1 == 0x100 || item->y1 == 0x200) Grow_With_Margin(a, x, y);
  else if (item->y1 == 0x400) Grow_With_Margin(a, x, y + w);
  else Grow_With_Margin(a, x + w, y);
}

// An item spanning two corners, both growing the content with the margin.
static ViewAreaItem* Add_Box_Item(ScrollableViewArea* a, int type, int x0, int y0, int x1, int y1,
                                  int colour) {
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
  const int next_y = Next_Y(a, y1);
  Add_Box_Item(a, VA_LINE, x0, y0, x1, y1, colour);
  return next_y;
}

int Add_Picture_Item_to_Area(int slot, const char* file, int x0, int y0, int x1, int y1,
                             int background) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y1;
  const int next_y = Next_Y(a, y1);
  Add_Box_Item(a, VA_PICTURE, x0, y0, x1, y1, background)->text = Copy_Text(file);
  return next_y;
}

void Set_Last_Picture_Fixed(int slot) {
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_PICTURE)) item->aux = 1;
}

void Add_Draw_Callback_Item_to_Area(int slot, int x0, int y0, int x1, int y1, void* user,
                                    ViewAreaDrawFct callback) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* item = Add_Box_Item(a, VA_DRAW_CALLBACK, x0, y0, x1, y1, 0);
  item->user = user;
  item->draw_callback = callback;
}

void Add_Mask_Item_to_Area(int slot, int x, int y, const ViewAreaMask* mask, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || !mask) return;
  ViewAreaItem* item =
      Add_Box_Item(a, VA_MASK, x, y, x + mask->width - 1, y + mask->height - 1, colour);
  item->user = const_cast<ViewAreaMask*>(mask);
}

int Add_Check_Item_to_Area(int slot, int x, int y, const char* text, int font, int colour,
                           int* value, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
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
  item->aux = own_value;
  item->int_value = value;
  item->enabled = enabled;
  return next_y;
}

void Set_Check_Item_Images(int slot, int image_on, int image_off) {
  ScrollableViewArea* a = View_Area_Record(slot);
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
  if (align == 1) x -= Item_Text_Width(text, font_only);
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_SELECTABLE_TEXT, x, y, text, font, colour, &next_y);
  item->aux2 = highlight;
  item->value = value;
  item->target = target;
  return next_y;
}

// A number printed with a caller's format, bounded by the buffer.
static void Format_Number(char* out, int size, const char* format, double value) {
  std::snprintf(out, static_cast<size_t>(size), format ? format : "%g", value);
}

int Add_Float_Field_to_Area(int slot, int x, int y, double* value, const char* format, int font,
                            int colour, int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  char shown[128];
  Format_Number(shown, sizeof shown, format, 0.0);
  const int edit_length = static_cast<int>(std::strlen(shown));
  Format_Number(shown, sizeof shown, format, value ? *value : 0.0);
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_FLOAT_FIELD, x, y, nullptr, font & ~0x1000, colour, &next_y);
  item->text = Copy_Text(format ? format : "%g");
  item->aux = edit_length;
  item->real_value = value;
  item->enabled = enabled;
  Grow(a, x + Item_Text_Width(shown, item->font) + 10, y + 10);
  return next_y;
}

int Add_Text_Field_to_Area(int slot, int x, int y, char* buffer, int font, int colour,
                           int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return y;
  int next_y = y;
  ViewAreaItem* item = Add_Text_Bearing(a, VA_TEXT_FIELD, x, y, nullptr, font & ~0x1000, colour, &next_y);
  item->text = buffer;
  item->aux = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  item->y1 = item->aux;
  item->enabled = enabled;
  Grow(a, x + Item_Text_Width(buffer, item->font) + 10, y + 10);
  return next_y;
}

void Set_Text_Field_Max_Length(int slot, int n) {
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_TEXT_FIELD)) item->y1 = n < item->aux ? n : item->aux;
}

void Set_Disabled_Text_to_Last_Item(int slot, const char* text) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a || !a->last || (a->last->type != VA_FLOAT_FIELD && a->last->type != VA_TEXT_FIELD)) return;
  Replace_Text(&a->last->second_text, text);
}

static void Reset_Index(int* index, int count) {
  if (index && (*index < 0 || *index >= count)) *index = 0;
}

// Pixels per character of a choice list: the pitch of the host's font 0.
static int Choice_Char_Pitch(void) {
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
  ViewAreaItem* item = Add_Text_Bearing(a, VA_CHOICE_LIST, x, y, nullptr, font, 0, &next_y);
  Reset_Index(index, count);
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
  item->x1 = width;
  item->y1 = row_height;
  item->aux = caller_value;
  item->aux2 = count;
  item->text = Copy_Text(strip);
  item->int_value = index;
  item->enabled = enabled;
  Reset_Index(index, count);
  Grow(a, x + width + 31, y + row_height + 16);
}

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

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 2, true);
}

void Set_Value_Callback_to_Last_Item(int slot, ViewAreaRealPtrFct callback) {
  Set_Callback(slot, reinterpret_cast<void (*)(void)>(callback), 3, true);
}

void Add_Rectangle_Item_to_Area(int slot, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* item = New_Item(a, VA_RECTANGLE);
  item->x0 = x0;
  item->y0 = y0;
  item->x1 = x1;
  item->y1 = y1;
  item->colour = colour;
  Grow(a, x0, y0);
  Grow(a, x1, y1);
}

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
  if (ViewAreaItem* item = Last_Item_Of(slot, VA_HOT_SPOT)) item->aux = cursor;
}

void Set_Hot_Spot_Tooltip(int slot, const char* text, int font, int colour, int mode) {
  ViewAreaItem* item = Last_Item_Of(slot, VA_HOT_SPOT);
  if (!item) return;
  Replace_Text(&item->text, text);
  item->aux2 = (font & VA_FONT_BOLD ? 1 : 0) + (mode == 1 ? 16 : 0);
  item->font = font & ~VA_FONT_BOLD;
  item->colour = colour;
}

void Add_Icon_Item_to_Area(int slot, int image, int x0, int y0, int x1, int y1, int colour) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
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
  Grow(a, x, y);
  Grow(a, x + w, y + h);
}

void Add_Group_Marker_to_Area(int slot, int id) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (a) New_Item(a, VA_GROUP_MARKER)->aux = id;
}

void Delete_View_Area_Group(int slot, int id) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return;
  ViewAreaItem* before = nullptr;
  for (ViewAreaItem* item = a->first; item; before = item, item = item->next) {
    if (item->type != VA_GROUP_MARKER || item->aux != id) continue;
    if (before) before->next = nullptr;
    else a->first = nullptr;
    a->last = before;
    Free_Items_From(item);
    return;
  }
}

void Add_Multi_Line_Editor_to_Area(int slot, int x0, int y0, int x1, int y1, char* buffer,
                                   int capacity, int colour, int background, int frame,
                                   int* enabled) {
  ScrollableViewArea* a = View_Area_Record(slot);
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
  item->editor = New_Multi_Line_Editor(item, buffer, capacity);
  Grow(a, x1 + 4, y1 + 4);
}

void Set_Editor_Font(int slot, int font) {
  ViewAreaItem* item = Last_Item_Of(slot, VA_MULTI_LINE_EDITOR);
  if (item && item->editor) item->editor->font = font;
}

// Events of view areas: mouse tracking with hover images, cursors and tool
// tips, clicks on items, in-place editing of fields and the sheet short keys.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "itools/strops.h"
#include "widgets/popuplist.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_intern.h"

static const int kEditBufferSize = 512;

static void* tool_tip_under = nullptr;  // screen under the shown tool tip
static void (*idle_fct)(void) = nullptr;  // runs before every wait of the tracking
static int tool_tip_white = -1, tool_tip_black = -1;

// --- Tool tips --------------------------------------------------------------------------

void Forget_Tool_Tip(void) {
  Free_Screen_Rectangle(tool_tip_under);
  tool_tip_under = nullptr;
}

static void Remove_Tool_Tip(void) {
  if (!tool_tip_under) return;
  Restore_Screen_Rectangle(tool_tip_under);
  tool_tip_under = nullptr;
  pxFlsh();
}

void Show_Tool_Tip(const char* text, int first_line) {
  if (!text) return;
  if (tool_tip_white < 0) {
    tool_tip_white = Nearest_RGB_Color(255, 255, 255);
    tool_tip_black = Nearest_RGB_Color(0, 0, 0);
  }
  Remove_Tool_Tip();
  if (!first_line) return;
  Host_Draw_Lock();
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Pop_RFont(0x1000);
  int lines = 0, widest = 0;
  for (const char* p = text;; ++lines) {
    const char* end = std::strchr(p, '\n');
    const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    const int w = Get_Text_Extent_Width(p, n);
    if (w > widest) widest = w;
    if (!end) {
      ++lines;
      break;
    }
    p = end + 1;
  }
  int left = M_XPOS, top = M_YPOS + 20;
  int right = left + widest + 10, bottom = top + lines * RFONT_HEIGHT + 5;
  if (right >= NPIXEL_X - 8) {
    right = NPIXEL_X - 9;
    left = right - (widest + 10);
  }
  if (bottom >= NPIXEL_Y - 8) {
    bottom = NPIXEL_Y - 9;
    top = bottom - (lines * RFONT_HEIGHT + 5);
  }
  tool_tip_under = Save_Screen_Rectangle(left, top, right, bottom);
  pxFgc(tool_tip_white);
  pxRect(left, top, right, bottom);
  pxFgc(tool_tip_black);
  pxLine(left, top, right, top);
  pxLine(left, bottom, right, bottom);
  pxLine(left, top, left, bottom);
  pxLine(right, top, right, bottom);
  int k = first_line;
  for (const char* p = text;; ++k) {
    const char* end = std::strchr(p, '\n');
    pxText(left + 5, top + k * RFONT_HEIGHT, p, end ? static_cast<int>(end - p) : -1);
    if (!end) break;
    p = end + 1;
  }
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(colour);
  pxFlsh();
  Host_Draw_Unlock();
}

// --- Geometry --------------------------------------------------------------------------------

struct Box {
  int x0, y0, x1, y1;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

static int Screen_X(const ViewAreaScreen& s, int x) { return s.x0 + x - s.sx; }
static int Screen_Y(const ViewAreaScreen& s, int y) { return s.y0 + y - s.sy; }

static bool Any_Short_Key(void) {
  const ViewAreaShortKeys k = Get_View_Area_Short_Keys();
  return k.brk || k.ok || k.help || k.jump;
}

// The pending key is one of the switched-on short keys.
static bool Short_Key_Pending(void) {
  const ViewAreaShortKeys k = Get_View_Area_Short_Keys();
  const int key = hitkey();
  return (key == 27 && k.brk) || (key == 13 && k.ok) || (key == 315 && k.help);
}

// Width of a numeric field's current value in its font.
static int Value_Width(const ViewAreaItem& it) {
  char text[128] = "";
  if (it.real_value) std::snprintf(text, sizeof text, it.text, *it.real_value);
  return Item_Text_Width(text, it.font);
}

// Width that a field's editable box adds after its anchor.
static int Field_Width(const ViewAreaItem& it) {
  switch (it.type) {
    case VA_FLOAT_FIELD: return Value_Width(it);
    case VA_TEXT_FIELD: return it.y1 * (Item_Text_Width("X", it.font) + 1);
    case VA_CHOICE_LIST: return it.aux + 18;
    default: return it.x1 + 20;
  }
}

// Whether a click at (x, y) hits the item.
static bool Hit(const ViewAreaItem& it, const ViewAreaScreen& s, int x, int y) {
  const int sx0 = Screen_X(s, it.x0), sy0 = Screen_Y(s, it.y0);
  const bool enabled = Is_View_Area_Item_Enabled(&it);
  switch (it.type) {
    case VA_CHECK:
    case VA_OPTION: {
      const bool empty = !it.text || !*it.text;
      const int right = empty ? sx0 - 9 : sx0 + Item_Text_Width(it.text, it.font);
      return enabled && Box{sx0 - 20, sy0 - 10, right, sy0 + 2}.Contains(x, y);
    }
    case VA_SELECTABLE_TEXT:
      return Box{sx0 - 2, sy0 - 9, sx0 + Item_Text_Width(it.text, it.font) + 2, sy0 + 2}.Contains(x, y);
    case VA_FLOAT_FIELD:
    case VA_TEXT_FIELD:
    case VA_CHOICE_LIST:
      return enabled && it.y0 - s.sy > 11 && sy0 + 2 < s.y1 &&
             Box{sx0 - 6, sy0 - 13, sx0 + Field_Width(it) + 6, sy0 + 5}.Contains(x, y);
    case VA_LIST_BOX:
      return enabled && Box{sx0, sy0, sx0 + it.x1 + 20, sy0 + it.y1 + 5}.Contains(x, y);
    case VA_HOT_SPOT:
    case VA_MULTI_LINE_EDITOR:
      return Box{sx0, sy0, Screen_X(s, it.x1), Screen_Y(s, it.y1)}.Contains(x, y);
    case VA_BITMAP_BUTTON:
      return enabled && Box{sx0, sy0, Screen_X(s, it.x1), Screen_Y(s, it.y1)}.Contains(x, y);
    default:
      return false;
  }
}

// The item's bound int is set.
static void Call_Int_Callback(const ViewAreaItem& it) {
  if (it.value_callback_kind == 1) reinterpret_cast<ViewAreaIntFct>(it.value_callback)(*it.int_value);
  else if (it.value_callback_kind == 4) reinterpret_cast<ViewAreaIntPtrFct>(it.value_callback)(it.int_value);
}

static void Call_Real_Callback(const ViewAreaItem& it) {
  if (it.value_callback_kind == 2) reinterpret_cast<ViewAreaRealFct>(it.value_callback)(it.real_value);
  else if (it.value_callback_kind == 3) reinterpret_cast<ViewAreaRealPtrFct>(it.value_callback)(it.real_value);
}

static void Wait_Release(void) {
  while (M_LEFT) Get_Mouse_Event();
}

// --- Bitmap buttons ------------------------------------------------------------------------------

// Draws a strip column of a button in the area's window.
static void Draw_Button_State(ScrollableViewArea* a, const ViewAreaItem& it, int column) {
  const ViewAreaScreen s = View_Area_Screen(a);
  int vx0, vy0, vx1, vy1;  // the viewport saved while the button is drawn
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(s.x0, s.y0, s.x1, s.y1);
  Draw_Strip_Cell(it.text, column, it.aux, it.x1 - it.x0, it.y1 - it.y0, Screen_X(s, it.x0),
                  Screen_Y(s, it.y0), it.aux2);
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}

// --- Tracking ----------------------------------------------------------------------------------------

struct Tracking {
  ScrollableViewArea* area;
  JOVMessage msg;
  int mask;
  Box region;
};

void Set_View_Area_Idle_Function(void (*fct)(void)) { idle_fct = fct; }

static void Wait_Tracking_Event(Tracking& t) {
  if (idle_fct) idle_fct();
  GetJOVMessage(t.mask, &t.msg);
}

// Whether tracking ends with the state after the last message.
static bool Tracking_Ends(const Tracking& t) {
  const ScrollableViewArea& a = *t.area;
  if (!t.region.Contains(M_XPOS, M_YPOS)) return true;
  if (M_LEFT || M_SCROLL || getkeymask() == 1) return true;
  if (a.key_return && hitkey() != -1) return true;
  if (a.right_button_return && M_RIGHT) return true;
  return Any_Short_Key() && Short_Key_Pending();
}

static bool Has_Hover(const ViewAreaItem& it) {
  if (it.type == VA_BITMAP_BUTTON) return Is_View_Area_Item_Enabled(&it);
  return it.type == VA_HOT_SPOT && (it.aux != 0 || it.text);
}

static const ViewAreaItem* Hover_Item(ScrollableViewArea* a) {
  const ViewAreaScreen s = View_Area_Screen(a);
  for (const ViewAreaItem* it = a->first; it; it = it->next)
    if (Has_Hover(*it) && Box{Screen_X(s, it->x0), Screen_Y(s, it->y0), Screen_X(s, it->x1),
                              Screen_Y(s, it->y1)}.Contains(M_XPOS, M_YPOS))
      return it;
  return nullptr;
}

// Hover images, cursors and tool tips while the mouse rests on an item.
static void Hover(Tracking& t, const ViewAreaItem& it) {
  const bool button = it.type == VA_BITMAP_BUTTON;
  const int cursor = button ? it.colour : it.aux;
  const char* tip = button ? it.second_text : it.text;
  if (button) Draw_Button_State(t.area, it, 2);
  if (cursor) setMouseCursor(cursor);
  if (tip) Show_Tool_Tip(tip, 1);
  const ViewAreaScreen s = View_Area_Screen(t.area);
  const Box window{s.x0, s.y0, s.x1, s.y1};
  while (Hover_Item(t.area) == &it && window.Contains(M_XPOS, M_YPOS) && !Tracking_Ends(t))
    Wait_Tracking_Event(t);
  if (tip) Show_Tool_Tip(tip, 0);
  if (button) Draw_Button_State(t.area, it, 1);
  if (cursor) setMouseCursor(0);
}

static void Track_View_Area_Mouse(ScrollableViewArea* a) {
  Tracking t{a, {}, 0, {}};
  InitJOVMessage(&t.msg);
  if (a->tracking_flag) t.msg.wait = 100;
  const ViewAreaScreen s = View_Area_Screen(a);
  t.region = Box{s.x0, s.y0, s.x1, s.y1};
  if (a->hover_flag)
    t.region = Box{Screen_X(s, a->hover_x0), Screen_Y(s, a->hover_y0), Screen_X(s, a->hover_x1),
                   Screen_Y(s, a->hover_y1)};
  t.mask = a->right_button_return ? 0x9402a : 0x94022;
  if (a->tracking_flag) t.mask |= 0x40000000;
  if (!Any_Short_Key() && !a->key_return) t.mask &= ~0x10000;
  for (;;) {
    if (a->tracking_flag && *a->tracking_flag) return;
    Wait_Tracking_Event(t);
    if (Tracking_Ends(t)) return;
    const ViewAreaItem* it = Hover_Item(a);
    if (!it) continue;
    Hover(t, *it);
    // A click or key that ended the hover belongs to the caller.
    if (Tracking_Ends(t)) return;
  }
}

void Track_View_Area(int slot) {
  if (ScrollableViewArea* a = View_Area_Record(slot)) Track_View_Area_Mouse(a);
}

// --- In-place editing ---------------------------------------------------------------------------------

static bool Is_Editable(const ViewAreaItem& it) {
  return (it.type == VA_FLOAT_FIELD || it.type == VA_TEXT_FIELD || it.type == VA_CHOICE_LIST ||
          it.type == VA_LIST_BOX) &&
         Is_View_Area_Item_Enabled(&it);
}

// Runs the editor of one field; returns 1 to go on to the next field, -1
// to go back to the previous one (Shift+Tab), 0 to end.
static int Edit_Field(ScrollableViewArea* a, ViewAreaItem& it) {
  const ViewAreaScreen s = View_Area_Screen(a);
  const int sx0 = Screen_X(s, it.x0), sy0 = Screen_Y(s, it.y0);
  char edit[kEditBufferSize] = "";
  if (it.type == VA_TEXT_FIELD && it.text) {
    const int keep = it.aux < kEditBufferSize - 1 ? it.aux : kEditBufferSize - 1;
    std::snprintf(edit, sizeof edit, "%.*s", keep, it.text);
    edit[Trimmed_Length(edit)] = '\0';  // the blanks that pad it are no text: End goes to its end
  }
  Wait_Release();
  while (hitkey() != -1) getkey();
  int r = 0;
  bool short_editor = false;  // the ending key or press was left by a short editor
  switch (it.type) {
    case VA_FLOAT_FIELD:
      if (it.real_value) r = Short_Edit_Float(sx0 - 8, sy0 - 14, it.text, it.real_value);
      short_editor = it.real_value != nullptr;
      Call_Real_Callback(it);
      break;
    case VA_TEXT_FIELD: {
      const int capacity = it.aux < kEditBufferSize - 1 ? it.aux : kEditBufferSize - 1;
      const int visible = it.y1 < capacity ? it.y1 : capacity;
      if (visible < capacity) Set_Short_Edit_Text_Scrollmode(capacity);
      r = Short_Edit_Text(sx0 - 8, sy0 - 14, edit, visible, 0);
      short_editor = true;
      if (it.text) {  // padded again, so that the field keeps its capacity at the next build
        const size_t n = std::strlen(edit);
        assert(n <= size_t(it.aux));
        std::memcpy(it.text, edit, n);
        std::memset(it.text + n, ' ', size_t(it.aux) - n);
        it.text[it.aux] = '\0';
      }
      break;
    }
    case VA_CHOICE_LIST:
      r = Run_Choice_List_Popup(sx0, sy0, &it);
      if (it.int_value) Call_Int_Callback(it);
      break;
    default:
      r = Run_List_Box_Popup(s.y0, s.y1, sx0, sy0, &it);
      if (it.int_value) Call_Int_Callback(it);
      break;
  }
  // A press that ended a short editor is meant for what it hit (another
  // field, a button, a tab): it is put back for the caller's loop.
  if (short_editor && Short_Edit_Put_Back_Press()) return 0;
  if (short_editor && r != 0 && LAST_SHEET_EDIT_KEY == HOST_KEY_SHIFT_TAB) r = -1;
  M_XPOS = sx0;
  M_YPOS = sy0 - 8;
  return r;
}

// Scrolls the area so that the field that editing moves on to is in view;
// true when it moved.
static bool Scroll_Field_Into_View(ScrollableViewArea* a, const ViewAreaItem& it) {
  const ViewAreaScreen s = View_Area_Screen(a);
  int ew = Field_Width(it);
  if (it.type == VA_FLOAT_FIELD) ew = ew + (ew & 1) + 2;
  int nx = it.x0 - s.sx < 9 ? it.x0 - 9 : s.sx;
  int ny = it.y0 - s.sy < 13 ? it.y0 - 13 : s.sy;
  if (s.x0 + it.x0 - nx + ew + 5 >= s.x1) nx = s.x0 + it.x0 + ew + 6 - s.x1;
  if (s.y0 + it.y0 - ny + 4 >= s.y1) ny = s.y0 + it.y0 + 5 - s.y1;
  if (nx < 0) nx = 0;
  if (ny < 0) ny = 0;
  if (nx == s.sx && ny == s.sy) return false;
  a->scroll_x = nx;
  a->scroll_y = ny;
  Set_Scrollable_Area_PS(View_Area_Sheet_Handle(a), nx, ny);
  Update_View_Area_Sliders(a);
  return true;
}

static void Redraw(ScrollableViewArea* a) {
  Redraw_View_Area(View_Area_Slot_Of(a));
  pxFlsh();
}

// The editable field after it (forward) or before it; null for none.
static ViewAreaItem* Neighbour_Field(ScrollableViewArea* a, ViewAreaItem* it, bool forward) {
  if (forward) {
    ViewAreaItem* next = it->next;
    while (next && !Is_Editable(*next)) next = next->next;
    return next;
  }
  ViewAreaItem* before = nullptr;
  for (ViewAreaItem* f = a->first; f && f != it; f = f->next)
    if (Is_Editable(*f)) before = f;
  return before;
}

// The value an editable field is bound to, by which a later build's field
// is known as the same.
static const void* Bound_Value(const ViewAreaItem& it) {
  switch (it.type) {
    case VA_FLOAT_FIELD: return it.real_value;
    case VA_TEXT_FIELD: return it.text;
    default: return it.int_value;
  }
}

static bool Same_Field(const ViewAreaItem& it, int type, const void* bound) {
  return it.type == type && Bound_Value(it) == bound;
}

static ViewAreaFieldKey Field_Key(const ScrollableViewArea* a, const ViewAreaItem& field) {
  ViewAreaFieldKey key{field.type, Bound_Value(field), 0};
  for (const ViewAreaItem* it = a->first; it && it != &field; it = it->next)
    key.ordinal += Same_Field(*it, key.type, key.bound);
  return key;
}

static ViewAreaItem* Find_Field(ScrollableViewArea* a, const ViewAreaFieldKey& key) {
  int ordinal = 0;
  for (ViewAreaItem* it = a->first; it; it = it->next)
    if (Same_Field(*it, key.type, key.bound) && ordinal++ == key.ordinal) return it;
  return nullptr;
}

// Brings the field that editing moves on to into view.  False when the
// area moved for it and returns on scrolling: the owner builds the page
// for the new position first, and the area's next event edits the field
// of that build; the page as built now is not drawn at the new position.
static bool Move_On_To(ScrollableViewArea* a, const ViewAreaItem& it) {
  if (!Scroll_Field_Into_View(a, it)) return true;
  if (!a->scroll_return) return true;
  a->go_on = Field_Key(a, it);
  return false;
}

// Edits a field and, while its editor asks to go on, the next editable
// fields after it, or before it.
static int Edit_Fields_From(ScrollableViewArea* a, ViewAreaItem* it) {
  int r = Edit_Field(a, *it);
  while (r != 0) {
    ViewAreaItem* next = Neighbour_Field(a, it, r > 0);
    if (!next) break;
    it = next;
    if (!Move_On_To(a, *it)) return 1;
    Redraw(a);
    r = Edit_Field(a, *it);
  }
  Redraw(a);
  return 1;
}

// The field whose editing goes on after the owner built the page for the
// position a Tab scrolled to.  A build that no longer holds it, or holds
// it switched off, ends the editing.
static int Go_On_Editing(ScrollableViewArea* a) {
  const ViewAreaFieldKey key = a->go_on;
  a->go_on = ViewAreaFieldKey{};
  ViewAreaItem* it = Find_Field(a, key);
  if (!it || !Is_Editable(*it) || getkeymask() == 1) return 0;
  if (!Move_On_To(a, *it)) return 1;  // the new build placed it elsewhere out of view
  return Edit_Fields_From(a, it);
}

// --- Clicks and keys ------------------------------------------------------------------------------------

// The action of a click on an item; returns the result of the event.
static int Click(ScrollableViewArea* a, ViewAreaItem& it) {
  switch (it.type) {
    case VA_CHECK:
      if (it.int_value) {
        *it.int_value = *it.int_value == 0 ? 1 : 0;
        Call_Int_Callback(it);
      }
      break;
    case VA_OPTION:
      if (it.int_value) {
        *it.int_value = it.aux;
        Call_Int_Callback(it);
      }
      break;
    case VA_SELECTABLE_TEXT:
    case VA_HOT_SPOT:
      if (it.data_target) *it.data_target = it.data;
      else if (it.target) *it.target = it.value;
      break;
    case VA_BITMAP_BUTTON:
      Draw_Button_State(a, it, 3);
      Wait_Release();
      Draw_Button_State(a, it, 1);
      if (it.int_value) *it.int_value = it.font;
      break;
    case VA_MULTI_LINE_EDITOR:
      Run_Multi_Line_Editor(a, &it);
      return 0;
    default:
      return Edit_Fields_From(a, &it);
  }
  Redraw(a);
  Wait_Release();
  return 1;
}

// Esc, Enter or F1 while their switches are on: stores the area's value.
static int Short_Key(ScrollableViewArea* a) {
  const ViewAreaShortKeys k = Get_View_Area_Short_Keys();
  if (!(k.brk || k.ok || k.help || k.jump)) return 0;
  const int key = hitkey();
  int value = 0;
  int* target = nullptr;
  if (key == 27 && k.brk) {
    value = a->esc_value;
    target = a->esc_target;
  } else if (key == 13 && k.ok) {
    value = a->enter_value;
    target = a->enter_target;
  } else if (key == 315 && k.help) {
    value = a->f1_value;
    target = a->f1_target;
  } else {
    return 0;  // the key stays for the sheet
  }
  if (!target) return 0;
  *target = value;
  getkey();
  return 1;
}

int Handle_View_Area_Event(int slot) {
  ScrollableViewArea* a = View_Area_Record(slot);
  if (!a) return 0;
  if (a->go_on.type) return Go_On_Editing(a);
  if (!M_LEFT) Track_View_Area_Mouse(a);
  if (getkeymask() == 1) return 0;
  if (!M_LEFT) return Short_Key(a);
  bool reset = false;
  for (ViewAreaItem* it = a->first; it; it = it->next)
    if (it->type == VA_SELECTABLE_TEXT && it->target && *it->target != 0) {
      *it->target = 0;
      reset = true;
    }
  const ViewAreaScreen s = View_Area_Screen(a);
  for (ViewAreaItem* it = a->first; it; it = it->next)
    if (Hit(*it, s, M_XPOS, M_YPOS)) return Click(a, *it);
  if (reset) Redraw(a);
  Wait_Release();
  return reset ? 1 : 0;
}

// Property sheets of the host window library: the sheet stack and its
// look-ups, the graphics mode and frame, defining, activating, moving and
// removing sheets.  The elements, their painting, the event loop, menus,
// decorations and the ruler stand in the other hostsheet_*.cpp files.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/hostedit.h"
#include "host/hostevent.h"
#include "host/hostsheet_intern.h"

// The stack of sheets, outermost first: the back is the innermost, which every Add_* and Set_*
// call applies to, and which Undefine_Prop_Sheet removes first.
static std::vector<std::unique_ptr<PropSheet>> sheets;
// Handles are never reused, so they stay positive and unique for the run; PS_Find treats 0 and
// below as unknown.
static int next_handle = 1;
// Set by Set_NoFrameFlag_to_Next_PropSheet and cleared by the next Define_Prop_Sheet, so it
// affects exactly one sheet.
static bool no_frame_next = false;
// A base whose x1 lies below x0 (as the defaults 0 and -1 do) counts as unset on that axis, and
// Check_Prop_Sheet_Frames then uses the whole screen.
static int base_x0 = 0, base_y0 = 0, base_x1 = -1, base_y1 = -1;

PropSheet* PS_Innermost(void) { return sheets.empty() ? nullptr : sheets.back().get(); }

SheetElement* PS_Find(int handle, PropSheet** owner) {
  if (handle <= 0) return nullptr;
  // Searches from the innermost sheet outward; owner is written only when the handle is found.
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
    for (auto& e : (*it)->elements)
      if (e->handle == handle) {
        if (owner) *owner = it->get();
        return e.get();
      }
  return nullptr;
}

// Without a sheet this returns null before a handle is taken. The corners are sorted, so (10, 20,
// 5, 8) gives the box 5,8 to 10,20.
SheetElement* PS_Add(int type, int x0, int y0, int x1, int y1, int code) {
  PropSheet* s = PS_Innermost();
  if (!s) return nullptr;
  auto e = std::make_unique<SheetElement>();
  e->handle = next_handle++;
  e->type = type;
  e->x0 = std::min(x0, x1);
  e->y0 = std::min(y0, y1);
  e->x1 = std::max(x0, x1);
  e->y1 = std::max(y0, y1);
  e->code = code;
  s->elements.push_back(std::move(e));
  return s->elements.back().get();
}

// Elements keep their definition-time coordinates; the sheet's displacement is added here, so
// moving a sheet never touches its elements.
SheetBox PS_Box_Of(const PropSheet& s, const SheetElement& e) {
  return SheetBox{e.x0 + s.dx, e.y0 + s.dy, e.x1 + s.dx, e.y1 + s.dy};
}

SheetBox PS_Sheet_Box(const PropSheet& s) { return SheetBox{s.x0 + s.dx, s.y0 + s.dy, s.x1 + s.dx, s.y1 + s.dy}; }

// --- Graphics mode and frame -----------------------------------------------------

static bool screenshot_taken = false;  // since the graphics mode began

// Saves the screen where the environment value HOHLPROFIL_SCREENSHOT says.
static void Take_Screenshot(void) {
  const char* shot = std::getenv("HOHLPROFIL_SCREENSHOT");
  if (shot && *shot) Host_Save_Screen_PNG(shot);
  screenshot_taken = true;
}

// One decimal number of a screen size and the text after it; false for
// none or one beyond int, which "%d" wrapped into a size that fits
// (4294968320 = 2^32 + 1024 was 1024).
static bool Screen_Number(const char* text, int* value, char** end) {
  // strtol sets errno only on failure, so it is cleared first.
  errno = 0;
  const long v = std::strtol(text, end, 10);
  if (*end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

// "WIDTHxHEIGHT" of the environment value HOHLPROFIL_SCREEN, or nothing.
static void Take_Screen_Size(const char* size) {
  int w = 0, h = 0;
  char* end = nullptr;
  // For "800x600" the first number ends at 'x' and the second is 600; "800" alone or "800x" sets
  // nothing, while text after the height is accepted.
  if (size && Screen_Number(size, &w, &end) && *end == 'x' && Screen_Number(end + 1, &h, &end))
    Host_Set_Screen_Size(w, h);
}

void Init_Grafik_Mode(void) {
  screenshot_taken = false;
  Take_Screen_Size(std::getenv("HOHLPROFIL_SCREEN"));
  Host_Screen();
  Init_RFont();
  Host_Catch_End_Signals(true);  // before the window shows: from then on they end the program
  Host_Open_Window();
  const char* script = std::getenv("HOHLPROFIL_EVENTS");
  if (script && *script) Host_Load_Event_Script(script);
}

void Exit_Grafik_Mode(void) {
  // Skipped when Undefine_Prop_Sheet already saved the page while removing the last sheet.
  if (!screenshot_taken) Take_Screenshot();
  Host_Close_Window();
  Host_Catch_End_Signals(false);
}

void Init_Prop_Sheets(void) {
  Exit_Prop_Sheets();
  no_frame_next = false;
}

void Host_Reset_State(void) {
  Exit_Prop_Sheets();
  PS_Hide_Tool_Tip();
  no_frame_next = false;
  PS_Reset_Loop_Hooks();
  base_x0 = base_y0 = 0;
  base_x1 = base_y1 = -1;
  Host_Reset_Events();
  Init_Mouse_Move_Restriction(0, 0, -1, -1);
  // The drawing state is reset under the drawing lock.
  Host_Draw_Lock();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(0);
  pxSBop(0);
  pxSLn(0);
  pxSFA(0);
  pxBuff(0);
  Init_RFont();
  Host_Draw_Unlock();
}

void Exit_Prop_Sheets(void) {
  while (!sheets.empty()) Undefine_Prop_Sheet();
}

void JOVSetFrameTitle(const char* title) { Host_Window_Title(Host_Utf8(title, -1)); }

// The address of a static, the same for every call and never null.
void* JOVFrameHandle(void) {
  static int frame;
  return &frame;
}

void JOVSetMinMaxSize(int, int, int, int) {}

// --- Sheets ---------------------------------------------------------------------------

void Define_Prop_Sheet(int x0, int y0, int x1, int y1, int framed, int, const char* title, int,
                       int) {
  Lock lock(Host_Mutex());
  PS_Hide_Tool_Tip();
  auto s = std::make_unique<PropSheet>();
  s->x0 = std::min(x0, x1);
  s->y0 = std::min(y0, y1);
  s->x1 = std::max(x0, x1);
  s->y1 = std::max(y0, y1);
  // A frame is drawn only when asked for and not suppressed; the flag is cleared either way.
  s->framed = framed != 0 && !no_frame_next;
  no_frame_next = false;
  s->title = title ? title : "";
  // Saved before the frame is painted, so that undefining the sheet puts back exactly what lay
  // there.
  s->under = Save_Screen_Rectangle(s->x0, s->y0, s->x1, s->y1);
  PS_Paint_Frame(*s);
  sheets.push_back(std::move(s));
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { no_frame_next = true; }

void Activate_Prop_Sheet(void) {
  Lock lock(Host_Mutex());
  PropSheet* s = PS_Innermost();
  if (!s) return;
  s->active = true;
  for (auto& e : s->elements) PS_Paint_Element(*s, *e);
  pxFlsh();
}

void Undefine_Prop_Sheet(void) {
  Lock lock(Host_Mutex());
  if (sheets.empty()) return;
  PS_Hide_Tool_Tip();
  // The last sheet still shows the page the program ends on; what lies
  // under it is the empty screen.
  if (sheets.size() == 1) Take_Screenshot();
  PropSheet* s = sheets.back().get();
  // The saved screen is put back before the sheet is destroyed, so nothing outlives it.
  Restore_Screen_Rectangle(s->under);
  s->under = nullptr;
  sheets.pop_back();
  pxFlsh();
}

void Set_Windows_OK_Button(int code) {
  if (PropSheet* s = PS_Innermost()) {
    // Each Set_* call changes only the innermost sheet and does nothing without one.
    s->has_ok = true;
    s->ok_code = code;
  }
}

void Set_Windows_Break_Button(int code) {
  if (PropSheet* s = PS_Innermost()) {
    s->has_break = true;
    s->break_code = code;
  }
}

void Set_ClickOutsideEvent_to_PS(int code) {
  if (PropSheet* s = PS_Innermost()) {
    s->has_outside = true;
    s->outside_code = code;
  }
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
  if (PropSheet* s = PS_Innermost()) s->auto_float = true;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  const PropSheet* s = PS_Innermost();
  if (dx) *dx = s ? s->dx : 0;
  if (dy) *dy = s ? s->dy : 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  PropSheet* s = PS_Innermost();
  if (!s) return;
  // The pointers stay bound for the sheet's life; Sheet_Moved writes through them after each move.
  s->bind_dx = dx;
  s->bind_dy = dy;
  if (dx) *dx = s->dx;
  if (dy) *dy = s->dy;
}

void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
  base_x0 = x0;
  base_y0 = y0;
  base_x1 = x1;
  base_y1 = y1;
}

int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  if (!x0 || !y0 || !x1 || !y1) return 0;
  Host_Screen();
  // Each axis uses the base only where it is set, else the screen edges.
  const int bx0 = base_x1 >= base_x0 ? base_x0 : 0, by0 = base_y1 >= base_y0 ? base_y0 : 0;
  const int bx1 = base_x1 >= base_x0 ? base_x1 : NPIXEL_X - 1;
  const int by1 = base_y1 >= base_y0 ? base_y1 : NPIXEL_Y - 1;
  const int ox = *x0, oy = *y0;
  // A rectangle wider than the base is cut to it; otherwise it is shifted inside. With a base of
  // 0..639, 600..700 has b > hi and becomes 539..639.
  auto fit = [](int* a, int* b, int lo, int hi) {
    if (*b - *a > hi - lo) {  // too large: cut to the base
      *a = lo;
      *b = hi;
      return;
    }
    if (*b > hi) {
      *a -= *b - hi;
      *b = hi;
    }
    if (*a < lo) {
      *b += lo - *a;
      *a = lo;
    }
  };
  fit(x0, x1, bx0, bx1);
  fit(y0, y1, by0, by1);
  // Returns 1 only when the top-left corner changed; a cut that leaves x0 and y0 in place returns
  // 0.
  return *x0 != ox || *y0 != oy;
}

static void Sheet_Moved(PropSheet& s) {
  if (s.bind_dx) *s.bind_dx = s.dx;
  if (s.bind_dy) *s.bind_dy = s.dy;
}

// Moves the sheet's pixels by (mx, my), putting back what lay under it.
void PS_Move_Sheet(PropSheet& s, int mx, int my) {
  if (mx == 0 && my == 0) return;
  Lock lock(Host_Mutex());
  PS_Hide_Tool_Tip();
  const SheetBox b = PS_Sheet_Box(s);
  // The sheet's pixels are copied out before the old background is restored, because restoring
  // would overwrite them; the new background is saved before pasting, because pasting covers it.
  // Overlapping old and new places work because the pixels sit in a separate buffer.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(pxQSvR(b.x0, b.y0, b.x1, b.y1)));
  pxSvRc(b.x0, b.y0, b.x1, b.y1, pixels.data());
  Restore_Screen_Rectangle(s.under);
  s.dx += mx;
  s.dy += my;
  const SheetBox n = PS_Sheet_Box(s);
  s.under = Save_Screen_Rectangle(n.x0, n.y0, n.x1, n.y1);
  pxStRc(n.x0, n.y0, pixels.data());
  Sheet_Moved(s);
  pxFlsh();
}

void Change_Activity_PS(int handle, int state) {
  Lock lock(Host_Mutex());
  PropSheet* s = nullptr;
  SheetElement* e = PS_Find(handle, &s);
  if (!e) return;
  // Any state other than 0 or 1 becomes -1, greyed.
  e->activity = state == 1 ? 1 : state == 0 ? 0 : -1;
  // Only an active sheet is repainted; a sheet not yet active draws its elements when
  // Activate_Prop_Sheet runs.
  if (s->active) PS_Paint_Element(*s, *e);
}

int ActivState_of_Button_PS(int handle) {
  const SheetElement* e = PS_Find(handle);
  return e ? e->activity : 0;
}

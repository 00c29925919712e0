// The hover of form sheets: the registry of view areas on screen, the
// tool-tip and rollover lists of the current page build, and the painter
// that shows tool-tip boxes and rollover pictures under the mouse.
#include "widgets/formhover.h"

#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "itools/rounding.h"
#include "widgets/form_intern.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// Keeps a stack of registered view areas, the tool tips and rollovers the current page build adds,
// and the painter that compares them with the mouse. Registering the first area installs
// Paint_Form_Hover as the always-called function and the view area's idle hook; removing the last
// area takes both away and puts back whatever the painter drew. Positions are stored in content
// pixels and turned into screen pixels on each paint from the area's window, the sheet's
// displacement and the scroll position. The painter saves the screen under every box or rollover
// it draws and restores or frees it when the mouse leaves.
enum {
  AREAS_MAX = 20,
  TIPS_MAX = 100,
  ROLLOVERS_MAX = 100,
  TIP_LINES = 5,
  TIP_LINE_SIZE = 100,
  TIP_FONT = 4096,
  STYLE_BITS = 0x70000,
  BOLD_BIT = 0x10000,
};

struct ToolTip {
  int escape_id;
  int x0, x1, y0, y1;  // the control in content pixels
  int lines;
  char text[TIP_LINES][TIP_LINE_SIZE];
  int width, height;
  int below;
  int placement;  // 3: the box left of the control's centre
};

static FormAreaRecord areas[AREAS_MAX];
static int area_count = 0;
// Only the first registration sets it and only removing the last record clears it; every list
// entry point checks it first.
static bool hover_on = false;      // an area is registered
static bool painter_active = false;  // the painter runs (Enable_Form_Hover)

static ToolTip tips[TIPS_MAX];
static int tip_count = 0;
static FormRollover rollovers[ROLLOVERS_MAX];
static int rollover_count = 0;

// What the painter shows: the screen under it is kept to be put back.
static void* tip_under = nullptr;
// At most one rollover is shown; its screen offset at show time is kept so a later hide can tell
// whether it moved.
static void* rollover_under = nullptr;
static const FormRollover* rollover_shown = nullptr;
static int rollover_screen_x0 = 0, rollover_screen_y0 = 0;

// --- Registry --------------------------------------------------------------------------------

static void Run_Painter_While_Tracking(void) {
  // Checking the flag here lets Enable_Form_Hover(0) silence the idle path as well.
  if (painter_active) Paint_Form_Hover();
}

void Register_Form_Area(int escape_id, int view_area, int x0, int y0, int x1, int y1, int* dx,
                        int* dy) {
  // Registrations beyond 20 are dropped, yet each Unregister_Form_Area still removes a record.
  if (area_count >= AREAS_MAX) return;
  areas[area_count++] = FormAreaRecord{escape_id, view_area, x0, y0, x1, y1, dx, dy};
  if (area_count == 1) {
    Define_Call_Allways_Function(Paint_Form_Hover);
    Activate_Call_Allways_Function(1);
    Set_View_Area_Idle_Function(Run_Painter_While_Tracking);
    hover_on = painter_active = true;
  }
}

// Puts back the screen under a shown tool tip and rollover.
static void Take_Back_Shown(void) {
  if (tip_under) Restore_Screen_Rectangle(tip_under);
  if (rollover_under) Restore_Screen_Rectangle(rollover_under);
  // Both savings are consumed, so the pointers are cleared to avoid a second restore.
  tip_under = rollover_under = nullptr;
  rollover_shown = nullptr;
}

int Unregister_Form_Area(void) {
  if (area_count > 0) --area_count;
  if (area_count == 0 && hover_on) {
    Take_Back_Shown();
    Activate_Call_Allways_Function(0);
    Set_View_Area_Idle_Function(nullptr);
    hover_on = painter_active = false;
  }
  return area_count;
}

int Find_Form_Area_Record(int view_area, FormAreaRecord* record) {
  // The scan runs to the end, so the latest record of a view area wins.
  int found = -1;
  for (int i = 0; i < area_count; ++i)
    if (areas[i].view_area == view_area) found = i;
  if (found < 0) return 0;
  if (record) *record = areas[found];
  return 1;
}

static const FormAreaRecord* Area_Of_Escape(int escape_id) {
  // Searched from the end, so the most recent registration of an escape id is used.
  for (int i = area_count - 1; i >= 0; --i)
    if (areas[i].escape_id == escape_id) return &areas[i];
  return nullptr;
}

void Enable_Form_Hover(int on) {
  painter_active = on && hover_on;
  Activate_Call_Allways_Function(painter_active ? 1 : 0);
}

int Form_Hover_Is_On(void) { return hover_on ? 1 : 0; }

// --- Lists ---------------------------------------------------------------------------------------

void Clear_Form_Hover_Lists(void) {
  Take_Back_Shown();
  tip_count = 0;
  rollover_count = 0;
}

static int Tip_Line_Width(const char* line) {
  int a = 0, b = 0;
  pxQTxX(line, -1, &a, &b);
  return b - a;
}

void Set_Form_Tool_Tip(const char* text, int below, int placement) {
  const int* activity = Get_Form_Last_Control_Activity();
  // A tip is dropped when the hover is off, the list holds 100, or the last control has an
  // activity that is not 1.
  if (!hover_on || !text || tip_count >= TIPS_MAX || (activity && *activity != 1)) return;
  ToolTip& t = tips[tip_count];
  // Zeroing terminates every line, whatever length the copy below leaves.
  std::memset(&t, 0, sizeof t);
  t.escape_id = Get_Form_Area_Escape_Id();
  Get_Form_Last_Control(&t.x0, &t.x1, &t.y0, &t.y1);
  t.below = below;
  t.placement = placement;
  int line = 0, column = 0;
  for (const char* p = text; *p && line < TIP_LINES; ++p) {
    if (*p == '\n') {
      ++line;
      column = 0;
      continue;
    }
    t.text[line][column++] = *p;
    // A line ends after 99 characters, keeping the terminator in each 100-byte row.
    if (column == TIP_LINE_SIZE - 1) {  // a full line goes on below
      ++line;
      column = 0;
    }
  }
  t.lines = line < TIP_LINES && column > 0 ? line + 1 : line;
  if (t.lines < 1) t.lines = 1;
  Pop_RFont(TIP_FONT);
  int widest = 0;
  for (int k = 0; k < t.lines; ++k) {
    // The width is the difference of the two values pxQTxX reports for the line; an empty line
    // counts as 0.
    const int w = Tip_Line_Width(t.text[k]);
    const int label = w > 0 ? w + 3 : 0;
    if (label > widest) widest = label;
  }
  Push_RFont();
  // Example: the widest line at 60 pixels gives a label of 63 and a box 69 wide; 2 lines give a
  // height of 30.
  t.width = widest + 6;
  t.height = 12 * t.lines + 6;
  ++tip_count;
}

FormRollover* Add_Form_Rollover(const char* normal, const char* rollover, int x0, int x1, int y0,
                                int y1, int background, const char* text, int font, int text_x,
                                int text_y, int text_colour) {
  const bool has_rollover = rollover && *rollover;
  // A record needs text or a rollover bitmap, otherwise there is nothing to change under the
  // mouse.
  if (!hover_on || rollover_count >= ROLLOVERS_MAX || (!text && !has_rollover)) return nullptr;
  FormRollover& r = rollovers[rollover_count++];
  std::memset(&r, 0, sizeof r);
  r.escape_id = Get_Form_Area_Escape_Id();
  // The bitmap names are copied, cut to the record's buffers, while the text is kept as the
  // caller's pointer and read on every paint.
  std::snprintf(r.normal, sizeof r.normal, "%s", normal ? normal : "");
  std::snprintf(r.rollover, sizeof r.rollover, "%s", rollover ? rollover : "");
  r.x0 = x0;
  r.x1 = x1;
  r.y0 = y0;
  r.y1 = y1;
  r.background = background;
  r.text = text;
  r.font = font;
  r.text_x = text_x;
  r.text_y = text_y;
  r.text_colour = text_colour;
  return &r;
}

// --- The painter --------------------------------------------------------------------------------

// Screen offset of content pixels of the area around an escape area:
// screen = content + offset.  False when the area is gone.
static bool Content_Offset(int escape_id, int* ox, int* oy, const FormAreaRecord** area) {
  const FormAreaRecord* a = Area_Of_Escape(escape_id);
  if (!a) return false;
  int sx = 0, sy = 0;
  // Example: window x0 100, displacement 10, scroll 30 gives an offset of 80, so content x 50 is
  // screen x 130.
  Get_View_Area_Scroll_Position(a->view_area, &sx, &sy);
  *ox = a->x0 + (a->dx ? *a->dx : 0) - sx;
  *oy = a->y0 + (a->dy ? *a->dy : 0) - sy;
  if (area) *area = a;
  return true;
}

// Whether the mouse lies strictly inside a rectangle of content pixels of
// an active escape area.
static bool Under_Mouse(int escape_id, int x0, int x1, int y0, int y1) {
  // A control only reacts while its escape area reports state 1.
  if (ActivState_of_Button_PS(escape_id) != 1) return false;
  int ox = 0, oy = 0;
  if (!Content_Offset(escape_id, &ox, &oy, nullptr)) return false;
  const int mx = M_XPOS - ox, my = M_YPOS - oy;
  // Strict comparisons leave the rectangle's edges out.
  return mx > x0 && mx < x1 && my > y0 && my < y1;
}

static void Show_Tip(const ToolTip& t) {
  int ox = 0, oy = 0;
  if (!Content_Offset(t.escape_id, &ox, &oy, nullptr)) return;
  // The box is anchored at the horizontal centre of the control, rounded to a whole pixel.
  const int bx = ox + Round_To_Int((t.x0 + t.x1) / 2.0);  // the control's centre
  const int left = t.placement == 3 ? bx - t.width : bx;
  // Below puts the box 5 pixels under the control, otherwise 5 pixels above its top.
  const int top = t.below ? oy + t.y1 + 5 : oy + t.y0 - t.height - 5;
  const int right = left + t.width, bottom = top + t.height;
  // The saved rectangle is what the painter restores once the mouse leaves the control.
  tip_under = Save_Screen_Rectangle(left, top, right, bottom);
  const int grey = Nearest_RGB_Color(64, 64, 64);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(left, top, right, bottom);
  pxFgc(grey);
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  Pop_RFont(TIP_FONT);
  for (int k = 0; k < t.lines; ++k) pxText(left + 3, top + 12 * (k + 1), t.text[k], -1);
  Push_RFont();
}

// The rollover or normal bitmap of a record over its rectangle, then its
// text, clipped to its area's window.
static void Draw_Rollover_Face(const FormRollover& r, const char* bitmap) {
  int ox = 0, oy = 0;
  const FormAreaRecord* a = nullptr;
  if (!Content_Offset(r.escape_id, &ox, &oy, &a)) return;
  const int dx = a->dx ? *a->dx : 0, dy = a->dy ? *a->dy : 0;
  // Drawing is clipped to the area's window, displaced like the sheet.
  pxView(a->x0 + dx, a->y0 + dy, a->x1 + dx, a->y1 + dy);
  if (bitmap && *bitmap) {
    int cr = 0, cg = 0, cb = 0;
    pxQCR(r.background, &cr, &cg, &cb);
    pxDrawPartialTransparentDIB(bitmap, 0, 0, r.x1 - r.x0, r.y1 - r.y0, ox + r.x0, oy + r.y0,
                                ox + r.x1, oy + r.y1, 201, -1, cr, cg, cb);
  }
  if (r.text) {
    Pop_RFont(r.font & ~STYLE_BITS);
    pxFgc(r.text_colour);
    pxText(ox + r.text_x, oy + r.text_y, r.text, -1);
    // Bold is imitated by drawing the text again one pixel to the right.
    if (r.font & BOLD_BIT) pxText(ox + r.text_x + 1, oy + r.text_y, r.text, -1);
    Push_RFont();
  }
}

static void Show_Rollover(const FormRollover& r) {
  int ox = 0, oy = 0;
  if (!Content_Offset(r.escape_id, &ox, &oy, nullptr)) return;
  // The pixels under the rollover rectangle are saved first, so the hide can put them back.
  rollover_under = Save_Screen_Rectangle(ox + r.x0, oy + r.y0, ox + r.x1, oy + r.y1);
  rollover_screen_x0 = ox;
  rollover_screen_y0 = oy;
  rollover_shown = &r;
  Draw_Rollover_Face(r, r.rollover);
}

static void Hide_Rollover(void) {
  const FormRollover& r = *rollover_shown;
  int ox = 0, oy = 0;
  // The record counts as still there only while its area exists and neither scroll nor
  // displacement has moved it since it was shown.
  const bool still_there = Content_Offset(r.escape_id, &ox, &oy, nullptr) &&
                           ox == rollover_screen_x0 && oy == rollover_screen_y0;
  // With a normal bitmap and no movement the normal face is redrawn and the saving discarded;
  // otherwise the saved pixels are put back.
  if (r.normal[0] && still_there) {
    Draw_Rollover_Face(r, r.normal);
    Free_Screen_Rectangle(rollover_under);
  } else {
    Restore_Screen_Rectangle(rollover_under);
  }
  rollover_under = nullptr;
  rollover_shown = nullptr;
}

void Paint_Form_Hover(void) {
  if (!hover_on) return;
  Host_Draw_Lock();
  int colour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Foreground colour and viewport are saved above and restored at the end, so the painter leaves
  // the drawing state as it found it.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  bool changed = false;
  const ToolTip* tip = nullptr;
  // The first tip under the mouse wins; while one box is up, moving onto another tip's control
  // keeps the first box until no tip is under the mouse.
  for (int i = 0; i < tip_count && !tip; ++i)
    if (Under_Mouse(tips[i].escape_id, tips[i].x0, tips[i].x1, tips[i].y0, tips[i].y1)) tip = &tips[i];
  if (tip && !tip_under) {
    Show_Tip(*tip);
    changed = true;
  } else if (!tip && tip_under) {
    Restore_Screen_Rectangle(tip_under);
    tip_under = nullptr;
    changed = true;
  }
  const FormRollover* over = nullptr;
  for (int i = 0; i < rollover_count; ++i) {
    const FormRollover& r = rollovers[i];
    // Unlike tips, the last matching rollover wins.
    if (Under_Mouse(r.escape_id, r.x0, r.x1, r.y0, r.y1)) over = &r;
  }
  if (rollover_shown && over != rollover_shown) {  // left it, or moved onto another one
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Hide_Rollover();
    changed = true;
  }
  // After a hide in the same call this shows the new rollover at once, so moving between two
  // rollovers takes one paint.
  if (over && !rollover_shown) {
    Show_Rollover(*over);
    changed = true;
  }
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(colour);
  // The screen is flushed only when something was drawn or restored.
  if (changed) pxFlsh();
  Host_Draw_Unlock();
}

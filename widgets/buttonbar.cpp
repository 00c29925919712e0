// The bitmap button bar: drawing of cells from the bar's strip, the modal
// mouse loop with hover pictures, tool tips and unrolling sub-bars.
#include "widgets/buttonbar.h"

#include <cstring>

#include "host/hostwin.h"
#include "itools/feedback.h"

// Draw_Cell reads this on every cell it draws; Restart_Button_Bar sets it back to 1.
int Button_Bar_Backdrop_Flag = 1;

// What a phase leaves on the screen is put back before control returns.
struct ShownBox {
  // Rectangle passed to Save_Screen_Rectangle, corners included.
  int left, top, right, bottom;
  void* saved;  // screen under the box; null while nothing is shown
};
// The single tool tip box. Show_Tip closes the previous one before it saves the screen again, so
// only one tip is on the screen at a time.
static ShownBox tip = {0, 0, 0, 0, nullptr};
// The single unrolled sub-bar, kept to the same rule by Unroll_Sub_Bar.
static ShownBox sub = {0, 0, 0, 0, nullptr};
// -1 means not yet looked up. Look_Up_Colours fills both on first use, and Restart_Button_Bar
// resets them to -1.
static int tip_colour = -1;        // nearest to 255/255/255
static int highlight_colour = -1;  // nearest to 158/158/158

// MSG_MASK selects the messages both loops wait for. SUB_MARGIN widens the sub-bar box on each
// side and sets how far sideways the mouse may stray before an unclicked sub-bar closes.
enum { MSG_MASK = 0x40000022, MSG_WAIT_MS = 100, TIP_FONT = 0x1000, SUB_MARGIN = 7 };

void Set_Button_Bar_Backdrop(int flag) { Button_Bar_Backdrop_Flag = flag; }

// --- Drawing -----------------------------------------------------------------------------

static void Draw_Cell(int x0, int y0, const ButtonBarButton* b, const ButtonBar* bar, int cx,
                      int cy) {
  // Inclusive screen rectangle of the cell: the bar origin plus the button offset. For example, x0
  // 300, x 100 and width 45 give 400..444.
  const int sx = x0 + b->x, sy = y0 + b->y;
  const int sx1 = sx + b->width - 1, sy1 = sy + b->height - 1;
  int keep = 0;
  // Keeps the caller's foreground colour so that it can be restored once the cell is drawn.
  pxQFgc(&keep);
  // Filling the cell with the host background first means pixels the partial-transparent copy
  // leaves untouched show the background, not the previous cell.
  if (Button_Bar_Backdrop_Flag) {
    pxFgc(GetJOVColor(-1));
    pxRect(sx, sy, sx1, sy1);
  }
  // Copies the cell at (cx, cy) of the strip, at the same size, onto the screen rectangle.
  pxDrawPartialTransparentDIB(bar->strip, cx, cy, cx + b->width - 1, cy + b->height - 1, sx, sy,
                              sx1, sy1, 201, -1, 192, 192, 192);
  pxFgc(keep);
}

void Draw_Button_Bar_Button_State(int x0, int y0, const ButtonBarButton* b, const ButtonBar* bar,
                                  int state) {
  if (!b || !bar) return;
  // An inactive button overrides any request; hover (2) on a button with active 0 draws the
  // inactive cell.
  if (b->active <= 0) state = 3;
  switch (state) {
    case 2: Draw_Cell(x0, y0, b, bar, b->hover_x, b->hover_y); break;
    case 3: Draw_Cell(x0, y0, b, bar, b->inactive_x, b->inactive_y); break;
    case 4: Draw_Cell(x0, y0, b, bar, b->pressed_x, b->pressed_y); break;
    // Covers state 1 and any unknown value.
    default: Draw_Cell(x0, y0, b, bar, b->normal_x, b->normal_y); break;
  }
}

void Draw_Button_Bar_Button(int x0, int y0, const ButtonBarButton* b, const ButtonBar* bar) {
  Draw_Button_Bar_Button_State(x0, y0, b, bar, 1);
}

void Draw_Button_Bar(const ButtonBar* bar) {
  if (!bar || !bar->buttons) return;
  // Draws each button at the bar origin without a hit test, so every button appears resting, or
  // inactive when it is not active.
  for (int i = 0; i < bar->count; ++i) Draw_Button_Bar_Button(bar->x0, bar->y0, &bar->buttons[i], bar);
}

static void Draw_Resting(const ButtonBar* bar, const ButtonBarButton* b) {
  Draw_Button_Bar_Button(bar->x0, bar->y0, b, bar);
}

static void Draw_State(const ButtonBar* bar, const ButtonBarButton* b, int state) {
  Draw_Button_Bar_Button_State(bar->x0, bar->y0, b, bar, state);
}

// --- Shown boxes: tool tip and sub-bar ----------------------------------------------------

static void Close_Box(ShownBox* box) {
  // Does nothing when no box is shown, so it can be called repeatedly. The cleared pointer keeps
  // the saved block from being restored twice.
  if (!box->saved) return;
  Restore_Screen_Rectangle(box->saved);
  box->saved = nullptr;
  pxFlsh();
}

static void Look_Up_Colours(void) {
  // Each nearest palette index is looked up once per restart and then reused.
  if (tip_colour < 0) tip_colour = Nearest_RGB_Color(255, 255, 255);
  if (highlight_colour < 0) highlight_colour = Nearest_RGB_Color(158, 158, 158);
}

static void Show_Tip(const char* text) {
  Close_Box(&tip);
  if (!text) return;
  Look_Up_Colours();
  // Selects the tip font for both measuring and drawing; it is paired with Push_RFont at the end.
  Pop_RFont(TIP_FONT);
  int lines = 0, widest = 0;
  // The first pass counts lines and the widest line in pixels. For "ab\ncd", the loop increment
  // gives 1 after the first line and the last line adds 1 more, so the total is 2; an empty text
  // counts as 1 line.
  for (const char* p = text;; ++lines) {
    const char* end = std::strchr(p, '\n');
    const int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
    int x1 = 0, x2 = 0;
    pxQTxX(p, n, &x1, &x2);
    if (x2 - x1 > widest) widest = x2 - x1;
    if (!end) {
      ++lines;
      break;
    }
    p = end + 1;
  }
  // The box sits 20 pixels below the mouse, with 5 pixels of padding each side of the widest line
  // and 5 pixels below the lines.
  int left = M_XPOS, right = left + widest + 10;
  int top = M_YPOS + 20, bottom = top + lines * RFONT_HEIGHT + 5;
  // Slides the box back while keeping its size. With NPIXEL_X 800 and right 820, right becomes 795
  // and left becomes 795 - (widest + 10).
  if (right >= NPIXEL_X - 4) {  // the tip stays on the screen
    right = NPIXEL_X - 5;
    left = right - (widest + 10);
  }
  if (bottom >= NPIXEL_Y - 4) {
    bottom = NPIXEL_Y - 5;
    top = bottom - (lines * RFONT_HEIGHT + 5);
  }
  int keep = 0;
  pxQFgc(&keep);
  // The screen is saved before anything is drawn, so Close_Box can put it back.
  tip = ShownBox{left, top, right, bottom, Save_Screen_Rectangle(left, top, right, bottom)};
  pxFgc(tip_colour);
  pxRect(left, top, right, bottom);
  pxFgc(BLACK_CI);
  pxLine(left, top, right, top);
  pxLine(left, bottom, right, bottom);
  pxLine(left, top, left, bottom);
  pxLine(right, top, right, bottom);
  // Line k is drawn at top + k * RFONT_HEIGHT, 5 pixels in from the left edge.
  int k = 1;
  for (const char* p = text;; ++k) {
    const char* end = std::strchr(p, '\n');
    pxText(left + 5, top + k * RFONT_HEIGHT, p, end ? static_cast<int>(end - p) : -1);
    if (!end) break;
    p = end + 1;
  }
  pxFgc(keep);
  Push_RFont();
  pxFlsh();
}

static void Unroll_Sub_Bar(const ButtonBar* s) {
  Close_Box(&sub);
  Look_Up_Colours();
  // The saved area is the sub-bar rectangle widened by SUB_MARGIN sideways and by 2 pixels
  // vertically.
  const int left = s->x0 - SUB_MARGIN, right = s->x1 + SUB_MARGIN;
  const int top = s->y0 - 2, bottom = s->y1 + 2;
  sub = ShownBox{left, top, right, bottom, Save_Screen_Rectangle(left, top, right, bottom)};
  int keep = 0;
  pxQFgc(&keep);
  // Unrolls in four steps, each drawing the framed box a quarter deeper. A height of 40 gives
  // bottoms at top + 10, 20, 30 and 40, with a 50 ms pause after each.
  for (int i = 1; i <= 4; ++i) {
    const int b = top + (bottom - top) * i / 4;
    pxFgc(GetJOVColor(-1));
    pxRect(left, top + 1, right, b);
    pxFgc(GetJOVColor(-15));
    pxLine(left, top, right, top);
    pxLine(left + 1, b - 1, right - 1, b - 1);
    pxLine(right - 1, top + 1, right - 1, b - 1);
    pxFgc(GetJOVColor(-3));
    pxLine(left, b, right, b);
    pxLine(right, top, right, b);
    pxFgc(GetJOVColor(-2));
    pxLine(left + 1, top + 1, left + 1, b - 1);
    pxFgc(highlight_colour);
    pxLine(left + 1, top + 1, right - 2, top + 1);
    pxLine(left + 1, top + 2, right - 2, top + 2);
    pxFlsh();
    JOVSleep(50);
  }
  pxFgc(keep);
  // The sub-bar's buttons are drawn only over the finished frame.
  Draw_Button_Bar(s);
  pxFlsh();
  // Starts the timeout that Button_Phase checks to close a sub-bar that the mouse left without a
  // click.
  Set_Timeout(1.0);
}

// --- Mouse loop ------------------------------------------------------------------------------

static void Wait_Release(void) {
  while (M_LEFT) Get_Mouse_Event();
}

// Corners are included here, unlike Hit_Button's strict test.
static bool Inside_Bar(const ButtonBar* bar, int x, int y) {
  return x >= bar->x0 && x <= bar->x1 && y >= bar->y0 && y <= bar->y1;
}

// Strictly inside: the border pixels do not count.
static bool Strictly_Inside(int x, int y, int x0, int y0, int x1, int y1) {
  return x0 < x && x < x1 && y0 < y && y < y1;
}

// Returns the first active button, in array order, whose interior holds the point. Edge pixels and
// inactive buttons hit nothing.
static ButtonBarButton* Hit_Button(ButtonBar* bar, int x, int y) {
  for (int i = 0; i < bar->count; ++i) {
    ButtonBarButton* b = &bar->buttons[i];
    const int left = bar->x0 + b->x, top = bar->y0 + b->y;
    if (b->active > 0 &&
        Strictly_Inside(x, y, left, top, left + b->width - 1, top + b->height - 1))
      return b;
  }
  return nullptr;
}

// State shared by the bar loop and its phases. The message record is reused on every poll, and
// pressed is redrawn resting before the loop returns.
struct MouseLoop {
  ButtonBar* bar;
  JOVMessage msg;
  int result;
  ButtonBarButton* pressed;
};

// RESUME_BAR goes back to hit-testing the bar; FINISH ends the loop and returns result.
enum PhaseEnd { RESUME_BAR, FINISH };

// The id is taken at the press. The pressed cell stays on the screen until release, wherever the
// mouse is released.
static PhaseEnd Clicked(MouseLoop& loop, ButtonBarButton* b) {
  loop.result = b->id;
  loop.pressed = b;
  Close_Box(&tip);  // a button with a sub-bar is never clicked here
  Draw_State(loop.bar, b, 4);
  pxFlsh();
  Wait_Release();
  Draw_Resting(loop.bar, b);
  pxFlsh();
  return FINISH;
}

// Restores the screen under the sub-bar and shows the parent button resting; result is left as it
// is.
static PhaseEnd Close_Sub_Bar(MouseLoop& loop, ButtonBarButton* b) {
  Close_Box(&sub);
  Draw_Resting(loop.bar, b);
  return RESUME_BAR;
}

// Runs while the mouse is over the hovered button b and, when b has a sub-bar, while that sub-bar
// is unrolled.
static PhaseEnd Button_Phase(MouseLoop& loop, ButtonBarButton* b) {
  const ButtonBar* bar = loop.bar;
  ButtonBar* s = b->subbar;
  const int left = bar->x0 + b->x, top = bar->y0 + b->y;
  const int right = left + b->width - 1, bottom = top + b->height - 1;
  // Position at the previous pass; an equal position means the mouse stood still.
  int rx = M_XPOS, ry = M_YPOS;  // remembered position
  int passes = 0;
  bool open = false, clicked = false;
  for (;;) {
    // Once the mouse is in the open sub-bar, the nested loop runs it. A nonzero id is kept as the
    // result, and the bar loop returns it after the mouse leaves the bar. An id of 0 keeps this
    // phase polling.
    if (open && Strictly_Inside(rx, ry, s->x0, s->y0, s->x1, s->y1)) {
      const int id = Run_Button_Bar_Mouse_Loop(s);
      if (id != 0) {
        loop.result = id;
        return Close_Sub_Bar(loop, b);
      }
    }
    GetJOVMessage(MSG_MASK, &loop.msg);
    const int x = M_XPOS, y = M_YPOS;
    // The border counts as inside here, whereas Hit_Button needs the interior.
    const bool inside = x >= left && x <= right && y >= top && y <= bottom;
    if (!inside) {
      // With no sub-bar, leaving ends the hover. A button still held down is waited out and ends
      // the whole loop.
      if (!open) {
        Close_Box(&tip);
        Draw_Resting(bar, b);
        if (!M_LEFT) return RESUME_BAR;
        Wait_Release();
        return FINISH;
      }
      // Before any press, an open sub-bar closes when the mouse moves up since the last pass,
      // strays past the margin sideways, or the timeout runs out.
      if (!clicked && (y < ry || x < s->x0 - SUB_MARGIN || x > s->x1 + SUB_MARGIN ||
                       Is_Timeout_Reached()))
        return Close_Sub_Bar(loop, b);
      // A second press outside the button after the first closes the sub-bar and ends the loop.
      if (M_LEFT && clicked) {
        Close_Sub_Bar(loop, b);
        Wait_Release();
        return FINISH;
      }
      // A first press outside is only recorded.
      if (M_LEFT) {
        Wait_Release();
        clicked = true;
      }
    } else if (s) {
      // Hovering a button that has a sub-bar unrolls it once and shows no tool tip.
      if (!open) {
        Unroll_Sub_Bar(s);
        open = true;
      }
      if (M_LEFT) {
        Wait_Release();
        clicked = true;
      }
    } else {
      // The tip appears on the first still pass only. After that passes is above 0, so later
      // pauses in this phase do not redraw it.
      if (x == rx && y == ry && passes == 0) Show_Tip(b->tooltip);
      if (M_LEFT) return Clicked(loop, b);
      if (x == rx && y == ry) ++passes;
    }
    // Recorded after the pass, so the next pass compares against this position.
    rx = M_XPOS;
    ry = M_YPOS;
  }
}

int Run_Button_Bar_Mouse_Loop(ButtonBar* bar) {
  if (!bar || !bar->buttons) return 0;
  // Sets timer 1 for the loop and keeps the old value, which is restored before returning.
  const int timer = JOVSetTimer(1);
  MouseLoop loop{bar, {}, 0, nullptr};
  InitJOVMessage(&loop.msg);
  loop.msg.wait = MSG_WAIT_MS;
  for (;;) {
    // Leaving the bar ends the loop. A held button is waited out first, so its release does not
    // reach the page.
    if (!Inside_Bar(bar, M_XPOS, M_YPOS)) {
      Wait_Release();
      break;
    }
    GetJOVMessage(MSG_MASK, &loop.msg);
    ButtonBarButton* b = Hit_Button(bar, M_XPOS, M_YPOS);
    if (!b) {
      // A press over a gap between buttons ends the loop.
      if (!M_LEFT) continue;
      Wait_Release();
      break;
    }
    // Shows the hover cell; the phase leaves the button resting when it returns.
    Draw_State(bar, b, 2);
    pxFlsh();
    if (Button_Phase(loop, b) == FINISH) break;
  }
  // The clicked button is drawn resting once more before control returns.
  if (loop.pressed) Draw_Resting(bar, loop.pressed);
  pxFlsh();
  JOVSetTimer(timer);
  return loop.result;
}

// --- The module's bar ----------------------------------------------------------------------

void Set_Button_Bar_Button_Column(ButtonBarButton* b, int column) {
  if (!b) return;
  // Only the strip column changes; each cell keeps its row. BAR_3D_ON_COLUMN and BAR_3D_OFF_COLUMN
  // switch the 3D button this way.
  b->normal_x = b->hover_x = b->inactive_x = b->pressed_x = column;
}

void Init_Module_Button_Bar(ButtonBar* bar, ButtonBarButton buttons[MODULE_BAR_BUTTONS]) {
  static const struct {
    int column, width, x, id;
    const char* tooltip;
  } kButtons[MODULE_BAR_BUTTONS] = {
      {BAR_3D_ON_COLUMN, 45, 100, 9, "3D-Viewer an/aus"},
      {302, 42, 155, 8, "nationaler Anhang zum EC"},
      {259, 42, 200, 1, "Druckeinstellung"},
      {216, 42, 245, 2, "Vorschau"},
      {1, 42, 290, 3, "drucken"},
      {130, 42, 335, 6, "Hilfe"},
      {173, 42, 380, 7, "Ende"},
  };
  // Each record is cleared and then refilled. All cells are 37 high, in strip rows 51, 89, 127 and
  // 165, and every button sits 6 pixels below the bar's top.
  for (int i = 0; i < MODULE_BAR_BUTTONS; ++i) {
    ButtonBarButton& b = buttons[i];
    b = ButtonBarButton{};
    b.width = kButtons[i].width;
    b.height = 37;
    Set_Button_Bar_Button_Column(&b, kButtons[i].column);
    b.normal_y = 51;
    b.hover_y = 89;
    b.inactive_y = 127;
    b.pressed_y = 165;
    b.x = kButtons[i].x;
    b.y = 6;
    b.active = 1;
    b.id = kButtons[i].id;
    b.tooltip = kButtons[i].tooltip;
  }
  *bar = ButtonBar{MODULE_BAR_BUTTONS, 300, 3, 525, 42, "Buttons.bmp", buttons};
}

// Frees the saved screens without restoring them, so nothing from before is put back later.
void Restart_Button_Bar(void) {
  Free_Screen_Rectangle(tip.saved);
  Free_Screen_Rectangle(sub.saved);
  tip.saved = sub.saved = nullptr;
  tip_colour = highlight_colour = -1;
  Button_Bar_Backdrop_Flag = 1;
}

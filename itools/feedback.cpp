// Screen feedback of the tools library, drawn with the host window library:
// the wait animation thread, progress bars, the sand clock, rubber band and
// zoom rectangles, the pick test and text widths.
#include "itools/feedback.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"

// --- Wait animation ----------------------------------------------------------------

static std::atomic<bool> wait_running{false};
static std::thread wait_thread;

static const int kFrame = 84;  // pixels of a frame of "Anima2.bmp"

static void Wait_Animation_Loop(int x, int y) {
  Host_Draw_Lock();
  void* background = Save_Screen_Rectangle(x, y, x + kFrame - 1, y + kFrame - 1);
  Host_Draw_Unlock();
  for (int frame = 0; wait_running; frame = (frame + 1) % 12) {
    Host_Draw_Lock();  // one frame is drawn as one piece
    Restore_Screen_Rectangle(background);
    background = Save_Screen_Rectangle(x, y, x + kFrame - 1, y + kFrame - 1);
    const int old = pxBuff(0);
    const int sx = 1 + 85 * frame;
    pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + kFrame - 1, kFrame, x, y,
                                x + kFrame - 1, y + kFrame - 1, 0, 0, 255, 255, 0);
    pxBuff(old);
    pxFlsh();
    Host_Draw_Unlock();
    for (int slept = 0; slept < 100 && wait_running; slept += 10) JOVSleep(10);
  }
  Host_Draw_Lock();
  Restore_Screen_Rectangle(background);
  pxFlsh();
  Host_Draw_Unlock();
}

void Start_Wait_Animation(int x, int y) {
  Stop_Wait_Animation();
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  wait_running = true;
  wait_thread = std::thread(Wait_Animation_Loop, x, y);
}

void Stop_Wait_Animation(void) {
  wait_running = false;
  if (wait_thread.joinable()) wait_thread.join();
}

// --- Text widths -------------------------------------------------------------------

int Get_Text_Pixel_Width(const char* text) {
  if (!text) return 0;
  int x1 = 0, x2 = 0;
  pxQTxX(text, static_cast<int>(std::strlen(text)), &x1, &x2);
  return x2 - x1;
}

int Get_Text_Pixel_Width_In_Font(const char* text, int font) {
  Pop_RFont(font);
  const int width = Get_Text_Pixel_Width(text);
  Push_RFont();
  return width;
}

// --- Rubber band, saved rectangle, zoom ----------------------------------------------------

// The outline without its corners drawn twice (exclusive or would cancel them).
static void Xor_Outline(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) {
    pxLine(x1, y1, x2, y2);
    return;
  }
  const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  pxLine(x1, y1, x2 - sx, y1);
  pxLine(x2, y1, x2, y2 - sy);
  pxLine(x2, y2, x1 + sx, y2);
  pxLine(x1, y2, x1, y1 + sy);
}

void Rubber_Band_Rectangle(int x0, int y0, int* x1, int* y1) {
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(2);
  pxSBop(3);
  Host_Show_Mouse_Pointer(0);
  int x = M_XPOS, y = M_YPOS;
  Xor_Outline(x0, y0, x, y);
  pxFlsh();
  while (M_LEFT) {
    Get_Mouse_Event();
    if (M_XPOS == x && M_YPOS == y) continue;
    Xor_Outline(x0, y0, x, y);
    x = M_XPOS;
    y = M_YPOS;
    Xor_Outline(x0, y0, x, y);
    pxFlsh();
  }
  Xor_Outline(x0, y0, x, y);
  pxSBop(0);
  pxFgc(colour);
  Host_Show_Mouse_Pointer(1);
  pxFlsh();
  if (x1) *x1 = x;
  if (y1) *y1 = y;
}

void Reset_Action_Button(int button, int snap, const char* comment) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap) Snap_Colored_Layout_of_Single_Button(button);
  if (comment) Set_Comment_to_Button_PS(button, comment);
}

static void* saved_rect = nullptr;

void Save_And_Clear_Rect(int x1, int y1, int x2, int y2) {
  Free_Screen_Rectangle(saved_rect);  // there is only one saved rectangle
  saved_rect = Save_Screen_Rectangle(x1, y1, x2, y2);
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(GetJOVColor(-1));
  pxRect(x1, y1, x2, y2);
  pxFgc(colour);
}

void Restore_Saved_Rect(void) {
  Restore_Screen_Rectangle(saved_rect);
  saved_rect = nullptr;
}

static int zoom_steps = 10, zoom_delay = 15;

void Set_Zoom_Animation(int steps, int delay_ms) {
  if (steps < 0) {
    zoom_steps = 10;
    zoom_delay = 15;
    return;
  }
  zoom_steps = steps;
  zoom_delay = delay_ms;
}

void Animate_Zoom_Rect(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
  if (zoom_steps < 0) return;
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(100);
  pxSBop(3);
  const float d[4] = {float(bx1 - ax1), float(by1 - ay1), float(bx2 - ax2), float(by2 - ay2)};
  const int a[4] = {ax1, ay1, ax2, ay2};
  for (int i = 0; i <= zoom_steps; ++i) {
    int c[4];
    for (int k = 0; k < 4; ++k)
      c[k] = a[k] + static_cast<int>(i * d[k] / static_cast<float>(zoom_steps + 1));
    Xor_Outline(c[0], c[1], c[2], c[3]);
    pxFlsh();
    JOVSleep(zoom_delay);
    Xor_Outline(c[0], c[1], c[2], c[3]);
  }
  pxFgc(colour);
  pxSBop(0);
  pxFlsh();
}

// --- Pick test ----------------------------------------------------------------------------------

static int pick_tolerance = 3;

void Set_Pick_Tolerance(int pixels) { pick_tolerance = pixels; }
int Get_Pick_Tolerance(void) { return pick_tolerance; }

int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int x, int y) {
  const int t = pick_tolerance;
  if (x <= std::min(x1, x2) - t || x >= std::max(x1, x2) + t) return 0;
  if (y <= std::min(y1, y2) - t || y >= std::max(y1, y2) + t) return 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return 0;
  return std::fabs(dx * (y - y1) - dy * (x - x1)) / length <= t ? 1 : 0;
}

// --- Progress bars ---------------------------------------------------------------------------------

struct ProgressBar {
  bool active;
  int x, y, width;
  bool framed;
  int length;
  double delay;
};
static ProgressBar bars[6];
static int bar_colours[8];  // shades 0 to 4, black, light, ground

static void Line_In(int colour, int x1, int y1, int x2, int y2) {
  pxFgc(colour);
  pxLine(x1, y1, x2, y2);
}

int Open_Progress_Bar(int x, int y, int width, int framed) {
  int slot = 0;
  while (slot < 6 && bars[slot].active) ++slot;
  if (slot == 6) return -1;
  static const int kRGB[8][3] = {{32, 96, 192}, {0, 127, 207}, {113, 175, 229}, {166, 202, 240},
                                 {32, 64, 128}, {0, 0, 0},     {255, 251, 240}, {235, 245, 225}};
  for (int i = 0; i < 8; ++i) bar_colours[i] = Nearest_Color_Index(kRGB[i][0], kRGB[i][1], kRGB[i][2]);
  if (width < 0) width = 0;
  bars[slot] = ProgressBar{true, x, y, width, framed != 0, 0, 0.0};
  Host_Draw_Lock();
  int colour = 0;
  pxQFgc(&colour);
  if (framed) {
    Save_And_Clear_Rect(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  pxFgc(bar_colours[7]);
  pxRect(x, y, x + width, y + 7);
  Line_In(bar_colours[5], x - 1, y - 1, x + width + 1, y - 1);
  Line_In(bar_colours[5], x - 1, y - 1, x - 1, y + 8);
  Line_In(bar_colours[6], x - 1, y + 8, x + width + 1, y + 8);
  Line_In(bar_colours[6], x + width + 1, y - 1, x + width + 1, y + 8);
  pxFgc(colour);
  pxFlsh();
  Host_Draw_Unlock();
  return slot;
}

void Set_Progress_Bar(int slot, double fraction) {
  if (slot < 0 || slot > 5 || !bars[slot].active) return;
  ProgressBar& b = bars[slot];
  int length = 0;  // NaN and negative fractions draw nothing
  if (fraction >= 1.0) length = b.width;
  else if (fraction > 0.0) length = static_cast<int>(fraction * b.width);
  if (length == b.length) return;
  Host_Draw_Lock();
  int colour = 0;
  pxQFgc(&colour);
  if (length > b.length) {
    const int x0 = b.x + b.length, x1 = b.x + length;
    for (int i = 0; i < 3; ++i) {
      Line_In(bar_colours[i], x0, b.y + i, x1, b.y + i);
      Line_In(bar_colours[i], x0, b.y + 6 - i, x1, b.y + 6 - i);
    }
    Line_In(bar_colours[3], x0, b.y + 3, x1, b.y + 3);
    Line_In(bar_colours[4], x0, b.y + 7, x1, b.y + 7);
  } else {
    pxFgc(bar_colours[7]);
    pxRect(b.x + length + 1, b.y, b.x + b.length, b.y + 7);
  }
  // The end line stands at the new end, also when the bar shrinks.
  Line_In(bar_colours[5], b.x + length, b.y, b.x + length, b.y + 7);
  b.length = length;
  pxFgc(colour);
  pxFlsh();
  Host_Draw_Unlock();
  if (b.delay > 0) JOVSleep(static_cast<int>(b.delay * 1000));
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
  if (slot >= 0 && slot <= 5 && bars[slot].active) bars[slot].delay = seconds;
}

void Close_Progress_Bar(int slot) {
  if (slot < 0 || slot > 5 || !bars[slot].active) return;
  const ProgressBar& b = bars[slot];
  if (b.framed) {
    Restore_Saved_Rect();
  } else {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(GetJOVColor(-1));
    pxRect(b.x - 1, b.y - 1, b.x + b.width + 1, b.y + 8);
    pxFgc(colour);
  }
  bars[slot].active = false;
  pxFlsh();
}

int Get_Progress_Bar_Length(int slot) {
  return slot >= 0 && slot <= 5 && bars[slot].active ? bars[slot].length : -1;
}

// --- Deadline and sand clock ---------------------------------------------------------------------------

static double Seconds_Now(void) { return Host_Clock_Seconds(); }

static double deadline = 0.0;

void Set_Timeout(double seconds) { deadline = Seconds_Now() + seconds; }
int Is_Timeout_Reached(void) { return Seconds_Now() >= deadline ? 1 : 0; }

static int sand_x = 0, sand_y = 0, sand_colour = 0, sand_frame = 0;

void Start_Sand_Clock(int x, int y, int colour) {
  sand_x = x;
  sand_y = y;
  sand_colour = colour;
  sand_frame = 0;
  deadline = Seconds_Now();
}

void Tick_Sand_Clock(void) {
  if (!Is_Timeout_Reached()) return;
  Host_Draw_Lock();
  int colour = 0;
  pxQFgc(&colour);
  pxFgc(sand_colour);
  pxRect(sand_x, sand_y, sand_x + 31, sand_y + 61);
  const int sx = sand_frame * 31;
  pxDrawPartialTransparentDIB("animsandclock.bmp", sx, 0, sx + 30, 60, sand_x, sand_y,
                              sand_x + 30, sand_y + 60, 201, -1, 192, 192, 192);
  pxFgc(colour);
  pxFlsh();
  Host_Draw_Unlock();
  sand_frame = (sand_frame + 1) % 12;
  Set_Timeout(0.05);
}

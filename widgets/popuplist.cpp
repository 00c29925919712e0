// Popup lists of choice items (coloured texts) and drop-down items (rows
// of a bitmap strip): placement, scroll bar, drawing and the modal loop.
#include "widgets/popuplist.h"

#include <algorithm>

#include "host/hostwin.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_intern.h"

static int popup_background = -1, highlight_colour = -1, track_colour = -1, marker_colour = -1;

// The colours are looked up only on the first call, which is marked by popup_background still
// being negative; every later popup reuses them.
static void Look_Up_Colours(void) {
  if (popup_background >= 0) return;
  popup_background = Nearest_RGB_Color(235, 255, 255);
  highlight_colour = Nearest_RGB_Color(0, 80, 150);
  track_colour = Nearest_RGB_Color(201, 237, 237);
  marker_colour = Nearest_RGB_Color(255, 0, 0);
}

// The state of one open popup. Its frame is left/top/right/bottom in screen pixels. F is the first
// visible row. The thumb sits at Offset() = F*S rounded below the track start, so F = n - v puts
// the thumb's lower edge on the track end.
struct Popup {
  ViewAreaItem* item;
  bool choice;  // choice texts, else strip rows
  int left, top, right, bottom;
  int n, v;     // entries, visible rows
  int P;        // row pitch
  int F;        // first visible row
  int T;        // thumb height
  double S;     // scroll pixels per row
  int highlight;  // -1: none
  bool bar() const { return v < n; }
  int Offset() const { return static_cast<int>(F * S + 0.5); }
  int Row_Top(int row) const { return top + 2 + (row - F) * P; }
};

// Keeps F in 0..n-v. When n - v is negative, the max makes F 0.
static void Clamp_First(Popup& p) { p.F = std::max(0, std::min(p.F, p.n - p.v)); }

// --- Drawing -----------------------------------------------------------------------------

static void Draw_Scroll_Bar(const Popup& p) {
  // The bar is 15 pixels wide at the right edge. The arrows fill its top and bottom 15 pixels, and
  // the track lies between top+16 and bottom-16.
  const int black = View_Area_Black();
  pxFgc(popup_background);
  pxRect(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
  Draw_Glyph(kGlyphArrowUp, 13, 13, p.right - 15, p.top + 3, black);
  Draw_Glyph(kGlyphArrowDown, 13, 13, p.right - 15, p.bottom - 15, black);
  pxFgc(track_colour);
  pxRect(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
  const int t0 = p.top + 16 + p.Offset();
  pxFgc(popup_background);
  pxRect(p.right - 15, t0, p.right - 3, t0 + p.T);
  pxFgc(black);
  pxLine(p.right - 15, t0, p.right - 3, t0);
  pxLine(p.right - 15, t0 + p.T, p.right - 3, t0 + p.T);
  pxLine(p.right - 15, t0, p.right - 15, t0 + p.T);
  pxLine(p.right - 3, t0, p.right - 3, t0 + p.T);
}

static void Draw_Frame_And_Background(const Popup& p) {
  pxFgc(popup_background);
  pxRect(p.left, p.top, p.right, p.bottom);
  Draw_Dotted_Frame(p.left, p.top, p.right, p.bottom, View_Area_Black());
}

static void Draw_Choice_Popup(const Popup& p) {
  const ViewAreaItem& it = *p.item;
  Draw_Frame_And_Background(p);
  Pop_RFont(it.font);
  for (int i = p.F; i < p.F + p.v && i < p.n; ++i) {
    // Rows are 13 pixels apart, and row i - F has its baseline 13*(i - F + 1) below the top. The
    // highlighted row gets a highlight box, and its text is drawn in the background colour so that
    // it reads against the box.
    const int baseline = p.top + 13 * (i - p.F + 1);
    int ink = it.entries[i].colour;
    if (i == p.highlight) {
      pxFgc(highlight_colour);
      pxRect(p.left + 2, baseline - 11, p.right - 2, baseline + 3);
      ink = popup_background;
    }
    pxFgc(ink);
    if (it.entries[i].text) pxText(p.left + 7, baseline, it.entries[i].text, -1);
  }
  Push_RFont();
  if (p.bar()) Draw_Scroll_Bar(p);
}

static void Draw_Popup_List(const Popup& p) {
  const ViewAreaItem& it = *p.item;
  Draw_Frame_And_Background(p);
  // When a scroll bar is shown, the rows end at its left edge, so the highlight frame never covers
  // the bar.
  const int row_right = p.bar() ? p.right - 17 : p.right - 2;
  for (int i = p.F; i < p.F + p.v && i < p.n; ++i) {
    const int y = p.Row_Top(i);
    if (i == p.highlight) {
      pxFgc(View_Area_White());
      pxRect(p.left + 2, y, row_right, y + p.P - 1);
      pxFgc(highlight_colour);
      for (int k = 0; k < 2; ++k) {  // double frame
        pxLine(p.left + 2 + k, y + k, row_right - k, y + k);
        pxLine(p.left + 2 + k, y + p.P - 1 - k, row_right - k, y + p.P - 1 - k);
        pxLine(p.left + 2 + k, y + k, p.left + 2 + k, y + p.P - 1 - k);
        pxLine(row_right - k, y + k, row_right - k, y + p.P - 1 - k);
      }
    }
    // Row i of the strip starts at i*y1 and is x1 by y1 pixels. It is placed 4 pixels in and 2
    // down inside its pitch of y1+4.
    Draw_Strip_Cell(it.text, 0, i * it.y1, it.x1, it.y1, p.left + 4, y + 2, View_Area_White());
  }
  if (p.bar()) Draw_Scroll_Bar(p);
}

static void Draw_Popup(const Popup& p) {
  Host_Draw_Lock();
  // The buffer setting returned here is put back before the flush, so the popup appears in one
  // flush whatever the caller had set.
  const int buffering = pxBuff(-1);
  if (p.choice) Draw_Choice_Popup(p);
  else Draw_Popup_List(p);
  pxBuff(buffering);
  pxFlsh();
  Host_Draw_Unlock();
}

// --- The loop -------------------------------------------------------------------------------

static bool Inside(const Popup& p, int x, int y) {
  return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

static void Move_Highlight(Popup& p, int by) {
  // When the mouse has left the popup, no row is highlighted. In that case the keys start from the
  // bound index, or from 0 when the item has none. The view then scrolls just enough to keep the
  // new highlight visible.
  const int from = p.highlight >= 0 ? p.highlight : (p.item->int_value ? *p.item->int_value : 0);
  p.highlight = std::max(0, std::min(p.n - 1, from + by));
  if (p.highlight < p.F) p.F = p.highlight;
  if (p.highlight >= p.F + p.v) p.F = p.highlight - p.v + 1;
  Clamp_First(p);
}

// Drains mouse events until the button is up, so the release of a choosing click never reaches the
// caller's loop.
static void Wait_Release(void) {
  while (M_LEFT) Get_Mouse_Event();
}

// A press in the scroll bar: arrows step while held, the track jumps, the
// thumb follows the mouse.
static void Press_Scroll_Bar(Popup& p) {
  const int y = M_YPOS;
  const int t0 = p.top + 16 + p.Offset();
  JOVMessage msg;
  // Presses in the top or bottom 15 pixels are the arrows. They step once at once, then once for
  // each timeout or left-button message while the button stays down.
  if (y <= p.top + 15 || y >= p.bottom - 15) {
    const int step = y <= p.top + 15 ? -1 : 1;
    InitJOVMessage(&msg);
    msg.wait = 100;
    do {  // one row every 100 ms while held
      p.F += step;
      Clamp_First(p);
      Draw_Popup(p);
      GetJOVMessage(JOV_MSG_TIMEOUT | JOV_MSG_LEFT, &msg);
    } while (M_LEFT);
    return;
  }
  // A press on the track above or below the thumb jumps to the first or the last page, not by one
  // page.
  if (y < t0) {
    p.F = 0;
  } else if (y > t0 + p.T) {
    p.F = p.n - p.v;
  } else {
    const int start_y = y, start_offset = p.Offset();
    while (M_LEFT) {
      GetJOVMessage(JOV_MSG_MOVE | JOV_MSG_LEFT, &msg);
      // The thumb follows the drag relative to where it was grabbed, rounded half away from zero.
      // With S = 2.6, a start offset of 26 and a 13-pixel drag down, (13+26-0.5)/2.6 = 14.8 gives
      // F = 15. S is never 0 here, because this runs only while the bar is shown.
      const double rows = (M_YPOS - start_y + start_offset - 0.5) / p.S;
      p.F = static_cast<int>(rows < 0 ? rows - 0.5 : rows + 0.5);
      Clamp_First(p);
      Draw_Popup(p);
    }
  }
  Clamp_First(p);
}

static void Store(const Popup& p) {
  // Only a highlighted row is stored. Closing with the mouse outside leaves the bound index as it
  // was.
  if (p.highlight >= 0 && p.item->int_value) *p.item->int_value = p.highlight;
}

// Runs an opened popup; returns its result.
static int Run_Popup(Popup& p) {
  Look_Up_Colours();
  const int index = p.item->int_value ? *p.item->int_value : 0;
  // A bound index outside 0..n-1 is clamped into range, and the list opens scrolled so that this
  // entry sits near the middle.
  p.highlight = std::max(0, std::min(p.n - 1, index));
  if (p.bar()) {
    // For example, with a height of 136, v = 10 and n = 40: the track is 104, T = max(6, 1040/40)
    // = 26, and S = (104-26)/30 = 2.6.
    p.T = std::max(6, p.v * (p.bottom - p.top - 32) / p.n);
    p.S = static_cast<double>(p.bottom - p.top - 32 - p.T) / (p.n - p.v);
    p.F = index - p.v / 2;
    Clamp_First(p);
  } else {
    p.T = 0;
    p.S = 0;
    p.F = 0;
  }
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The view is opened to the whole screen so the popup may cover space outside the caller's view.
  // The screen under the popup is saved first and restored at the end.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  void* under = Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
  const int mouse_x = M_XPOS, mouse_y = M_YPOS;
  // The mouse is free to leave the popup: kept inside, a press outside fell
  // on the popup's nearest edge and chose the entry there.
  msStCu((p.left + p.right) / 2, p.top + 6 + (p.highlight - p.F) * p.P);
  Draw_Popup(p);
  int result = 0;
  JOVMessage msg;
  InitJOVMessage(&msg);
  for (bool done = false; !done;) {
    // The wait mask is passed as a raw number. Each message is classified below in this order:
    // keys, close, wheel, position outside, scroll-bar column, rows.
    const int type = GetJOVMessage(0x14022, &msg);
    if (type == JOV_MSG_KEY) {
      const int key = getkey();
      // These two key codes move the highlight one row up or down. Key 13 (Enter) stores and
      // returns 1. Every other key closes without storing.
      if (key == 328 || key == 336) {
        Move_Highlight(p, key == 328 ? -1 : 1);
      } else {
        if (key == 13) {
          Store(p);
          result = 1;
        }
        done = true;
      }
    } else if (type == JOV_MSG_CLOSE) {
      done = true;  // the sheet takes the close afterwards
    } else if (type == JOV_MSG_WHEEL) {
      if (p.bar() && M_SCROLL != 0) {
        // Each wheel message scrolls one row, with positive amounts scrolling up. M_SCROLL is
        // reset so the next message starts from zero.
        p.F += M_SCROLL > 0 ? -1 : 1;
        Clamp_First(p);
      }
      M_SCROLL = 0;
    } else if (!Inside(p, M_XPOS, M_YPOS)) {
      p.highlight = -1;
      if (type == JOV_MSG_LEFT && M_LEFT) {  // closes unchanged and acts where it was made
        Host_Put_Back_Press();
        done = true;
      }
    } else if (p.bar() && M_XPOS >= p.right - 15) {
      if (type == JOV_MSG_LEFT && M_LEFT) Press_Scroll_Bar(p);
    } else {
      // The row under the mouse is clamped to the last visible row and to n-1. This way the border
      // pixels below the last row still pick that row.
      const int row = (M_YPOS - p.top - 2) / p.P + p.F;
      p.highlight = std::max(0, std::min(p.n - 1, std::min(row, p.F + p.v - 1)));
      if (type == JOV_MSG_LEFT && M_LEFT) {
        Wait_Release();
        Store(p);
        done = true;
      }
    }
    // Every message that leaves the popup open redraws it, so highlight and scrolling changes
    // appear at once.
    if (!done) Draw_Popup(p);
  }
  // The mouse returns to where it was when the popup opened.
  msStCu(mouse_x, mouse_y);
  Restore_Screen_Rectangle(under);
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
  return result;
}

// The red dot on the opened field's arrow.
static void Mark_Field(int x, int y) {
  Look_Up_Colours();
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Draw_Glyph(kGlyphDot, 10, 10, x, y, marker_colour);
  pxView(vx0, vy0, vx1, vy1);
}

int Run_Choice_List_Popup(int x, int fy, ViewAreaItem* item) {
  if (!item || !item->entries || item->aux2 < 1) return 0;
  Popup p{};
  p.item = item;
  p.choice = true;
  p.n = item->aux2;
  p.P = 13;
  // The width is aux + 32, made even. For example, aux = 101 gives 134.
  const int W = item->aux + 32 + (item->aux & 1);
  const int below = NPIXEL_Y - fy;
  int H = p.n * 13 + 6;
  // The popup opens below the field if it fits with 30 pixels to spare, otherwise above it. If
  // neither side fits, it goes on the larger side with as many 13-pixel rows as fit in that space
  // less 48. For example, with a screen 768 high, fy = 600 and n = 20: H = 266 is not below 138,
  // but it is below 570, so top = 600-266-13 = 321.
  if (H < below - 30) {
    p.v = p.n;
    p.top = fy + 5;
  } else if (H < fy - 30) {
    p.v = p.n;
    p.top = fy - H - 13;
  } else {
    p.v = std::max(1, ((below < fy ? fy : below) - 48) / 13);
    H = p.v * 13 + 6;
    p.top = below < fy ? fy - H - 13 : fy + 5;
  }
  p.left = x - 7;
  p.right = p.left + W;
  p.bottom = p.top + H;
  // The dot is drawn 14 pixels left of the popup's right edge.
  Mark_Field(x - 7 + W - 14, fy - 9);
  return Run_Popup(p);
}

int Run_List_Box_Popup(int y0, int y1, int x, int fy, ViewAreaItem* item) {
  if (!item || item->aux2 < 1 || item->y1 < 1) return 0;
  Popup p{};
  p.item = item;
  p.choice = false;
  p.n = item->aux2;
  // The row pitch adds 4 pixels to the strip's cell height. B is the field's height below fy, and
  // it comes out even for both parities of the cell height.
  p.P = item->y1 + 4;
  const int W = item->x1 + 20 + (item->x1 & 1);
  const int B = item->y1 + 5 + (item->y1 % 2 == 0 ? 1 : 0);
  int H = p.n * p.P + 6;
  bool above;
  p.v = p.n;
  // Here y0 and y1 are the window's bounds, not the item's cell size. The list goes below if it
  // fits, above if it fits, and otherwise to the side with more room, with as many rows as fit
  // there.
  if (H < y1 - fy - B - 7) {
    above = false;
  } else if (H < fy - y0 - 15) {
    above = true;
  } else if (y1 - fy - B < fy - y0 - 8) {
    p.v = (fy - y0 - 33) / p.P;
    above = true;
  } else {
    p.v = (y1 - fy - B - 25) / p.P;
    above = false;
  }
  const int fit_below = (NPIXEL_Y - fy - p.P - 10) / p.P;
  // For example, n = 30 with v = 8 shows less than a third. If 20 rows fit below on the screen,
  // the list moves below with v = min(20, 15) = 15.
  if (3 * p.v < p.n && fit_below > p.v) {  // too few rows: rather below, down to the screen
    p.v = std::min(fit_below, p.n / 2);
    above = false;
  }
  p.v = std::max(1, std::min(p.v, p.n));
  H = p.v * p.P + 6;
  p.left = x;
  p.right = x + W;
  p.top = above ? fy - H : fy + B;
  p.bottom = p.top + H;
  Mark_Field(x + W - 14, fy + 4);
  return Run_Popup(p);
}

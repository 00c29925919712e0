// Short editors of the host window library: a one-line edit box for a
// number or a text, and the table of special characters.
#include "host/hostedit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostintern.h"

static int scroll_capacity = 0;  // for the next Short_Edit_Text only

static const int kCell = 8;  // the editors write in font 0

struct EditBox {
  int x0, y0, x1, y1;
  int visible;  // characters shown at once
};

static void Paint(const EditBox& box, const std::string& text, int caret, int first, bool fresh) {
  Host_Draw_Lock();
  const int old = pxQFgc(nullptr);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(box.x0, box.y0, box.x1, box.y1);
  Host_Draw_3D_Frame(box.x0, box.y0, box.x1, box.y1, 0);
  Pop_RFont(0);
  const std::string shown = text.substr(static_cast<std::size_t>(first),
                                        static_cast<std::size_t>(box.visible));
  if (fresh && !shown.empty()) {  // the whole old text is selected
    pxFgc(GetJOVColor(-7));
    pxRect(box.x0 + 4, box.y0 + 3, box.x0 + 3 + kCell * static_cast<int>(shown.size()), box.y1 - 3);
    pxFgc(GetJOVColor(-8));
  } else {
    pxFgc(BLACK_CI);
  }
  pxText(box.x0 + 4, box.y1 - 5, shown.c_str(), -1);
  Push_RFont();
  pxFgc(Nearest_RGB_Color(0, 0, 255));
  const int cx = box.x0 + 4 + kCell * (caret - first);
  pxLine(cx, box.y0 + 3, cx, box.y1 - 3);
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(old);
  pxFlsh();
  Host_Draw_Unlock();
}

// The edit loop shared by both editors.  accept decides which typed bytes
// are taken.  Returns the result and leaves the ending key.
static int Edit_Line(int x, int y, std::string& text, int visible, int capacity,
                     bool (*accept)(int)) {
  if (visible < 1) visible = 1;
  EditBox box{x, y, x + kCell * visible + 8, y + 18, visible};
  void* under = Save_Screen_Rectangle(box.x0, box.y0, box.x1, box.y1);
  const std::string original = text;
  int caret = static_cast<int>(text.size()), first = 0;
  bool fresh = true;
  int result = 0;
  LAST_SHEET_EDIT_KEY = 0;
  HostEvent ev;
  for (bool done = false; !done;) {
    if (caret < first) first = caret;
    if (caret > first + visible) first = caret - visible;
    Paint(box, text, caret, first, fresh);
    Host_Next_Event(&ev, -1);
    if (ev.kind == EV_CLOSE) break;  // the sheet takes the close afterwards
    if (ev.kind == EV_DOWN) {
      if (M_XPOS < box.x0 || M_XPOS > box.x1 || M_YPOS < box.y0 || M_YPOS > box.y1) break;
      caret = std::min(static_cast<int>(text.size()), first + (M_XPOS - box.x0 - 4 + kCell / 2) / kCell);
      fresh = false;
      continue;
    }
    if (ev.kind != EV_KEY) continue;
    const int key = getkey();
    switch (key) {
      case 13:
      case 328:
      case 336:
        LAST_SHEET_EDIT_KEY = key;
        done = true;
        break;
      case 9:
      case HOST_KEY_SHIFT_TAB:
        LAST_SHEET_EDIT_KEY = key;
        result = 1;
        done = true;
        break;
      case 27:
        LAST_SHEET_EDIT_KEY = key;
        text = original;
        done = true;
        break;
      case 8:
        if (fresh) {
          text.clear();
          caret = 0;
        } else if (caret > 0) {
          text.erase(static_cast<std::size_t>(--caret), 1);
        }
        break;
      case 339:
        if (fresh) {
          text.clear();
          caret = 0;
        } else if (caret < static_cast<int>(text.size())) {
          text.erase(static_cast<std::size_t>(caret), 1);
        }
        break;
      case 331: caret = std::max(0, caret - 1); break;
      case 333: caret = std::min(static_cast<int>(text.size()), caret + 1); break;
      case 327: caret = 0; break;
      case 335: caret = static_cast<int>(text.size()); break;
      default:
        if (key < 32 || key > 255 || key == 127 || !accept(key)) break;
        if (fresh) {
          text.clear();
          caret = 0;
        }
        if (static_cast<int>(text.size()) < capacity) {
          text.insert(static_cast<std::size_t>(caret), 1, static_cast<char>(key));
          ++caret;
        }
        break;
    }
    fresh = false;
  }
  Restore_Screen_Rectangle(under);
  pxFlsh();
  return result;
}

static bool Number_Byte(int c) { return std::strchr("0123456789+-.,eE ", c) != nullptr; }
static bool Any_Byte(int) { return true; }

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  char shown[64];
  std::snprintf(shown, sizeof shown, format && *format ? format : "%g", *value);
  std::string text(shown);
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
  const int visible = std::max(static_cast<int>(std::strlen(shown)), 6);
  const int result = Edit_Line(x, y, text, visible, 63, Number_Byte);
  for (char& c : text)
    if (c == ',') c = '.';
  const std::size_t a = text.find_first_not_of(' ');
  if (a != std::string::npos) {
    const std::string number = text.substr(a, text.find_last_not_of(' ') - a + 1);
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    if (end && *end == '\0' && std::isfinite(v)) *value = v;
  }
  return result;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { scroll_capacity = capacity; }

int Short_Edit_Put_Back_Press(void) { return LAST_SHEET_EDIT_KEY == 0 && Host_Put_Back_Press() ? 1 : 0; }

int Short_Edit_Text(int x, int y, char* buffer, int length, int) {
  const int capacity = scroll_capacity > length ? scroll_capacity : length;
  scroll_capacity = 0;
  if (!buffer || length < 1) return 0;
  std::string text(buffer, strnlen(buffer, static_cast<std::size_t>(capacity)));
  const int result = Edit_Line(x, y, text, length, capacity, Any_Byte);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return result;
}

// Code page 850 bytes of the special characters offered: µ ² ³ ° ± Ø ø ½ ¼
// ¾ § × ÷ ¹ · ß « » Ä Ö Ü ä ö ü.
static const unsigned char kSpecial[] = {0xE6, 0xFD, 0xFC, 0xF8, 0xF1, 0x9D, 0x9B, 0xAB,
                                         0xAC, 0xF3, 0xF5, 0x9E, 0xF6, 0xFB, 0xFA, 0xE1,
                                         0xAE, 0xAF, 0x8E, 0x99, 0x9A, 0x84, 0x94, 0x81};

int Get_UserSelected_SpecialCharacter(void) {
  int choice = -1;
  if (Host_Take_Choice(&choice)) return choice >= 0 && choice <= 255 ? choice : -1;
  if (!Host_Window_Is_Open()) return -1;
  const int n = static_cast<int>(sizeof kSpecial), cols = 8, cell = 24;
  const int w = cols * cell + 8, h = ((n + cols - 1) / cols) * cell + 8;
  int x0 = M_XPOS, y0 = M_YPOS, x1, y1;
  if (x0 + w >= NPIXEL_X) x0 = NPIXEL_X - w - 1;
  if (y0 + h >= NPIXEL_Y) y0 = NPIXEL_Y - h - 1;
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  x1 = x0 + w;
  y1 = y0 + h;
  Host_Draw_Lock();
  void* under = Save_Screen_Rectangle(x0, y0, x1, y1);
  const int old = pxQFgc(nullptr);
  pxFgc(GetJOVColor(-1));
  pxRect(x0, y0, x1, y1);
  Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
  Pop_RFont(0x1000);
  pxFgc(BLACK_CI);
  for (int i = 0; i < n; ++i) {
    const int cx = x0 + 4 + (i % cols) * cell, cy = y0 + 4 + (i / cols) * cell;
    Host_Draw_3D_Frame(cx, cy, cx + cell - 2, cy + cell - 2, 1);
    const char s[2] = {static_cast<char>(kSpecial[i]), 0};
    pxBTxt(cx, cy, cx + cell - 2, cy + cell - 2, s, 1, 210);
  }
  Push_RFont();
  pxFgc(old);
  pxFlsh();
  Host_Draw_Unlock();
  HostEvent ev;
  for (;;) {
    if (Host_Close_Pending()) break;
    Host_Next_Event(&ev, -1);
    if (ev.kind == EV_KEY && getkey() == 27) break;
    if (ev.kind != EV_DOWN) continue;
    const int i = (M_XPOS - x0 - 4) / cell, j = (M_YPOS - y0 - 4) / cell;
    if (M_XPOS >= x0 + 4 && M_YPOS >= y0 + 4 && i < cols && j * cols + i < n)
      choice = kSpecial[j * cols + i];
    break;
  }
  Restore_Screen_Rectangle(under);
  pxFlsh();
  return choice;
}

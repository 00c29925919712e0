// Message boxes of the host window library: drawn centred on the screen in
// a window, written to standard error (or the test's sink) without one.
#include "host/hostmsg.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostsheet.h"
#include "host/oliview_table.h"

static std::vector<std::string> msg_lines;
static std::string msg_title;
static int msg_symbol = -1;
static HostMessageSink msg_sink = nullptr;
static void* shown_box = nullptr;  // screen under a box of Show_Message
static std::string msg_context;     // what every line without a window is about

void Host_Message_Line(const char* text) {
  if (!text) text = "";
  // The context is a path as the system names it, bytes that are no code
  // page 850 text: it goes out as it is.
  const std::string head = msg_context.empty() ? std::string() : msg_context + ": ";
  if (msg_sink) {
    msg_sink((head + text).c_str());
    return;
  }
  // The module's messages hold the symbols of the print-list font ("a =
  // 5.0 mm ≥ t" with its 0xF2): the terminal shows what the print list shows.
  const std::string utf8 = OLIV_Terminal_Utf8(text);
  std::fprintf(stderr, "%s%s\n", head.c_str(), utf8.c_str());
  std::fflush(stderr);
}

void Set_Host_Message_Context(const char* context) { msg_context = context ? context : ""; }

void Set_Host_Message_Sink(HostMessageSink sink) { msg_sink = sink; }

void Init_Message(void) {
  msg_lines.clear();
  msg_title.clear();
  msg_symbol = -1;
}

void Set_Message_Title(const char* title) { msg_title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { msg_symbol = symbol; }

void Fill_Message(const char* line) { msg_lines.emplace_back(line ? line : ""); }

static void Emit_Lines(void) {
  for (const std::string& line : msg_lines) Host_Message_Line(line.c_str());
}

// --- The box in a window ---------------------------------------------------------

struct BoxLayout {
  int x0, y0, x1, y1;
  int text_x, text_y;  // first baseline
};

static const int kLineHeight = 16;

static BoxLayout Layout(int buttons) {
  Pop_RFont(0x1000);
  int width = 200;
  for (const std::string& line : msg_lines) {
    int a = 0, b = 0;
    pxQTxX(line.c_str(), -1, &a, &b);
    width = std::max(width, b - a);
  }
  Push_RFont();
  const int symbol = msg_symbol >= 0 && msg_symbol <= 4 ? 44 : 0;
  const int w = width + symbol + 40;
  const int h = 24 + 20 + kLineHeight * static_cast<int>(msg_lines.size()) + (buttons ? 44 : 12);
  BoxLayout l;
  l.x0 = (NPIXEL_X - w) / 2;
  l.y0 = (NPIXEL_Y - h) / 2;
  l.x1 = l.x0 + w - 1;
  l.y1 = l.y0 + h - 1;
  Check_Prop_Sheet_Frames(&l.x0, &l.y0, &l.x1, &l.y1);
  l.text_x = l.x0 + 20 + symbol;
  l.text_y = l.y0 + 24 + 24;
  return l;
}

static void Paint_Symbol(int x, int y) {
  static const char* const kGlyph[5] = {"?", "i", "!", "X", ""};
  static const int kColour[5][3] = {{0, 64, 192}, {0, 64, 192}, {200, 150, 0}, {200, 0, 0}, {90, 90, 90}};
  if (msg_symbol < 0 || msg_symbol > 4) return;
  const int* c = kColour[msg_symbol];
  pxFgc(Nearest_RGB_Color(c[0], c[1], c[2]));
  const int cx = x + 14, cy = y + 10;
  if (msg_symbol == 4) {  // an hourglass
    pxTri(cx - 9, cy - 12, cx + 9, cy - 12, cx, cy);
    pxTri(cx - 9, cy + 12, cx + 9, cy + 12, cx, cy);
    return;
  }
  for (int r = 13; r >= 0; --r) pxCrcl(cx, cy, r);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  Pop_RFont(0x1001);
  pxBTxt(cx, cy, cx, cy, kGlyph[msg_symbol], 1, 0xC0);
  Push_RFont();
}

static void Paint_Lines(const BoxLayout& l) {
  Paint_Symbol(l.x0 + 14, l.text_y - 12);
  Pop_RFont(0x1000);
  pxFgc(BLACK_CI);
  int y = l.text_y;
  for (const std::string& line : msg_lines) {
    pxText(l.text_x, y, line.c_str(), -1);
    y += kLineHeight;
  }
  Push_RFont();
}

// A modal box with one or two buttons; returns 1 for the first, 0 for the second.
static int Modal_Box(const char* default_title, bool question, int default_yes) {
  Host_Draw_Lock();
  const BoxLayout l = Layout(1);
  const std::string title = msg_title.empty() ? default_title : msg_title;
  Define_Prop_Sheet(l.x0, l.y0, l.x1, l.y1, 1, 1, title.c_str(), 0, 0);
  Paint_Lines(l);
  const int cx = (l.x0 + l.x1) / 2, by = l.y1 - 34;
  if (question) {
    static const JOVRaster yes{0, 0, nullptr, "Ja", 0}, no{0, 0, nullptr, "Nein", 0};
    Add_Single_Button_to_PS(cx - 70, by, 1, 1, 0, &yes, nullptr);
    Add_Single_Button_to_PS(cx + 20, by, 1, 2, 0, &no, nullptr);
    Set_Windows_OK_Button(default_yes ? 1 : 2);
    Set_Windows_Break_Button(2);
  } else {
    static const JOVRaster ok{0, 0, nullptr, "OK", 0};
    Add_Single_Button_to_PS(cx - 20, by, 1, 1, 0, &ok, nullptr);
    Set_Windows_OK_Button(1);
    Set_Windows_Break_Button(1);
  }
  Activate_Prop_Sheet();
  Host_Draw_Unlock();
  int code = 0;
  while (code != 1 && code != 2) code = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  if (question && Host_Events_Exhausted()) return default_yes ? 1 : 0;
  return code == 1 ? 1 : 0;
}

void Draw_Message(void) {
  if (Host_Window_Is_Open())
    Modal_Box("Hinweis", false, 1);
  else
    Emit_Lines();
  msg_lines.clear();
}

int Answer_is_Yes(int default_yes) {
  int yes = default_yes ? 1 : 0;
  if (!Host_Take_Answer(&yes)) {
    if (Host_Window_Is_Open()) {
      yes = Modal_Box("Frage", true, default_yes);
    } else {
      Emit_Lines();
    }
  } else if (!Host_Window_Is_Open()) {
    Emit_Lines();
  }
  msg_lines.clear();
  return yes;
}

void Show_Message(void) {
  if (!Host_Window_Is_Open()) {
    Emit_Lines();
    return;
  }
  Host_Draw_Lock();
  Quit_Message();
  const BoxLayout l = Layout(0);
  shown_box = Save_Screen_Rectangle(l.x0, l.y0, l.x1, l.y1);
  const int old = pxQFgc(nullptr);
  Draw_Prop_Sheet_Box(l.x0, l.y0, l.x1, l.y1);
  pxFgc(GetJOVColor(-11));
  pxRect(l.x0 + 3, l.y0 + 3, l.x1 - 3, l.y0 + 22);
  pxFgc(GetJOVColor(-12));
  Pop_RFont(0x1001);
  pxText(l.x0 + 8, l.y0 + 17, msg_title.c_str(), -1);
  Push_RFont();
  Paint_Lines(l);
  pxFgc(old);
  pxFlsh();
  Host_Draw_Unlock();
}

void Quit_Message(void) {
  if (!shown_box) return;
  Restore_Screen_Rectangle(shown_box);
  shown_box = nullptr;
  pxFlsh();
}

void PrintMessage(const char* text) {
  if (!Host_Window_Is_Open()) {
    Host_Message_Line(text ? text : "");
    return;
  }
  const std::vector<std::string> kept = msg_lines;
  const std::string kept_title = msg_title;
  const int kept_symbol = msg_symbol;
  Init_Message();
  std::string rest = text ? text : "";
  for (std::size_t nl; (nl = rest.find('\n')) != std::string::npos; rest.erase(0, nl + 1))
    msg_lines.push_back(rest.substr(0, nl));
  msg_lines.push_back(rest);
  Modal_Box("Hinweis", false, 1);
  msg_lines = kept;
  msg_title = kept_title;
  msg_symbol = kept_symbol;
}

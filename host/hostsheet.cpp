// Property sheets of the host window library: the sheet stack, its
// elements, painting them and the event loop of Edit_Prop_Sheet.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostedit.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostmsg.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"

enum ElementType { E_ESCAPE, E_AREA, E_VSLIDER, E_HSLIDER, E_BUTTON, E_HELP, E_FLOAT, E_REGISTER, E_MEMBER };

struct Element {
  int handle = 0;
  int type = E_ESCAPE;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // as defined (without displacement)
  int code = 0;
  int activity = 1;
  bool move_event = false;
  // scrollable area
  JOVScrollDrawFct draw = nullptr;
  void* user = nullptr;
  int content_w = 0, content_h = 0, sx = 0, sy = 0;
  int vslider = 0, hslider = 0;
  // slider
  int area = 0;
  double speed = 0.1;
  // button
  JOVRaster picture{0, 0, nullptr, nullptr, 0};
  std::string picture_text;
  bool framed = true, action = true;
  int value = 0;
  int* target = nullptr;
  std::string comment;
  std::vector<unsigned char> snapshot;  // pxSvRc buffer of the snapped face
  // help
  std::string topic;
  // float field
  double* number = nullptr;
  std::string format;
  int width = 0;
  bool stepper = false;
  double minimum = 0, maximum = 0, step = 0;
  // register and member
  int reg = 0;
  int selected = 0;
  std::vector<int> members;
};

struct Sheet {
  int x0, y0, x1, y1;
  bool framed = true;
  std::string title;
  int dx = 0, dy = 0;
  int* bind_dx = nullptr;
  int* bind_dy = nullptr;
  bool has_ok = false, has_break = false, has_outside = false;
  int ok_code = 0, break_code = 0, outside_code = 0;
  bool auto_float = false;
  bool active = false;
  void* under = nullptr;
  std::vector<std::unique_ptr<Element>> elements;
  ~Sheet() { Free_Screen_Rectangle(under); }
};

static std::vector<std::unique_ptr<Sheet>> sheets;
static int next_handle = 1;
static bool no_frame_next = false;
static int* return_flag = nullptr;
static void (*sometimes_fct)(void) = nullptr;
static void (*always_fct)(void) = nullptr;
static bool always_on = false;
static JOVCloseFct close_fct = nullptr;
static void (*exit_fct)(int) = nullptr;
static int base_x0 = 0, base_y0 = 0, base_x1 = -1, base_y1 = -1;
static void* tool_tip = nullptr;  // saved screen under the shown tool tip
static int tool_tip_owner = 0;

static const int kTitleHeight = 24;
static const int kSliderWidth = 17;

using Lock = std::lock_guard<std::recursive_mutex>;

static Sheet* Innermost(void) { return sheets.empty() ? nullptr : sheets.back().get(); }

static Element* Find(int handle, Sheet** owner = nullptr) {
  if (handle <= 0) return nullptr;
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
    for (auto& e : (*it)->elements)
      if (e->handle == handle) {
        if (owner) *owner = it->get();
        return e.get();
      }
  return nullptr;
}

static Element* Add(int type, int x0, int y0, int x1, int y1, int code) {
  Sheet* s = Innermost();
  if (!s) return nullptr;
  auto e = std::make_unique<Element>();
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

struct Box {
  int x0, y0, x1, y1;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

static Box Box_Of(const Sheet& s, const Element& e) {
  return Box{e.x0 + s.dx, e.y0 + s.dy, e.x1 + s.dx, e.y1 + s.dy};
}

static Box Sheet_Box(const Sheet& s) { return Box{s.x0 + s.dx, s.y0 + s.dy, s.x1 + s.dx, s.y1 + s.dy}; }

// Draws with the drawing state of the module kept as it was.
struct KeepState {
  int colour, op, vx0, vy0, vx1, vy1;
  KeepState() {
    Host_Draw_Lock();
    pxQFgc(&colour);
    op = pxSBop(0);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0x1000);
    pxSLn(0);
  }
  ~KeepState() {
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    pxSBop(op);
    pxFgc(colour);
    Host_Draw_Unlock();
  }
};

static void Fill(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  pxRect(x0, y0, x1, y1);
}

static void Text_At(int x, int y, const std::string& text, int font, int colour) {
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text.c_str(), -1);
  Push_RFont();
}

static int Text_Width(const std::string& text, int font) {
  Pop_RFont(font);
  int a = 0, b = 0;
  pxQTxX(text.c_str(), -1, &a, &b);
  Push_RFont();
  return b - a;
}

// --- Painting ---------------------------------------------------------------------

static void Paint_Frame(const Sheet& s) {
  KeepState keep;
  const Box b = Sheet_Box(s);
  Fill(b.x0, b.y0, b.x1, b.y1, GetJOVColor(-1));
  if (!s.framed) {
    pxFgc(GetJOVColor(-4));
    pxLine(b.x0, b.y0, b.x1, b.y0);
    pxLine(b.x0, b.y1, b.x1, b.y1);
    pxLine(b.x0, b.y0, b.x0, b.y1);
    pxLine(b.x1, b.y0, b.x1, b.y1);
    return;
  }
  Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, 1);
  Fill(b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y0 + 2 + kTitleHeight - 4, GetJOVColor(-11));
  Text_At(b.x0 + 8, b.y0 + 17, s.title, 0x1001, GetJOVColor(-12));
}

static void Raster_Size(const JOVRaster& r, const std::string& text, int* w, int* h) {
  switch (r.symbol) {
    case 1:
    case 2: *w = 28; *h = 20; return;
    case 3: *w = 20; *h = 14; return;
    case 4: *w = 13; *h = 13; return;
    default: break;
  }
  if (r.bits) {
    *w = r.width;
    *h = r.height;
  } else if (!text.empty()) {
    *w = Text_Width(text, 0x1000) + 16;
    *h = 20;
  } else {
    *w = r.width > 0 ? r.width : 20;
    *h = r.height > 0 ? r.height : 20;
  }
}

static void Paint_Picture(const Element& e, const Box& b, bool greyed) {
  const JOVRaster& r = e.picture;
  const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  const int ink = greyed ? GetJOVColor(-6) : BLACK_CI;
  switch (r.symbol) {
    case 1:  // cancel: a red cross
      pxFgc(greyed ? ink : Nearest_RGB_Color(200, 0, 0));
      pxTkLn(cx - 6, cy - 6, cx + 6, cy + 6, 3);
      pxTkLn(cx - 6, cy + 6, cx + 6, cy - 6, 3);
      return;
    case 2:  // confirm: a green tick
      pxFgc(greyed ? ink : Nearest_RGB_Color(0, 150, 0));
      pxTkLn(cx - 7, cy, cx - 2, cy + 5, 3);
      pxTkLn(cx - 2, cy + 5, cx + 7, cy - 6, 3);
      return;
    case 3:  // more: three dots
      pxFgc(ink);
      for (int k = -1; k <= 1; ++k) pxRect(cx + 5 * k - 1, cy - 1, cx + 5 * k + 1, cy + 1);
      return;
    case 4: {  // radio button
      pxFgc(Nearest_RGB_Color(255, 255, 255));
      const int xs[4] = {cx - 4, cx + 4, cx + 4, cx - 4}, ys[4] = {cy - 4, cy - 4, cy + 4, cy + 4};
      pxFill(4, xs, ys);
      pxFgc(ink);
      pxCrcl(cx, cy, 6);
      if (e.target && *e.target == e.value) pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
      return;
    }
    default:
      break;
  }
  if (r.bits) {
    pxFgc(ink);
    pxMask(cx - r.width / 2, cy - r.height / 2, cx - r.width / 2 + r.width - 1,
           cy - r.height / 2 + r.height - 1, r.bits, 1);
  } else if (!e.picture_text.empty()) {
    Pop_RFont(0x1000);
    pxFgc(ink);
    pxBTxt(b.x0, b.y0, b.x1, b.y1, e.picture_text.c_str(), -1, 210);
    Push_RFont();
  }
}

static void Paint_Button(const Sheet& s, const Element& e, bool pressed) {
  KeepState keep;
  const Box b = Box_Of(s, e);
  if (!e.action) {
    if (!e.snapshot.empty()) pxStRc(b.x0, b.y0, e.snapshot.data());
    return;
  }
  if (!e.snapshot.empty()) {
    pxStRc(b.x0, b.y0, e.snapshot.data());
  } else {
    Fill(b.x0, b.y0, b.x1, b.y1, e.picture.symbol == 4 ? GetJOVColor(-1) : BUTTON_CI);
    Paint_Picture(e, e.framed ? Box{b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 2} : b, e.activity != 1);
  }
  if (e.framed) Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, pressed ? 0 : 1);
}

static void Paint_Help(const Sheet& s, const Element& e, bool pressed) {
  KeepState keep;
  const Box b = Box_Of(s, e);
  Fill(b.x0, b.y0, b.x1, b.y1, BUTTON_CI);
  Pop_RFont(0x1001);
  pxFgc(e.activity == 1 ? Nearest_RGB_Color(0, 0, 160) : GetJOVColor(-6));
  pxBTxt(b.x0, b.y0, b.x1, b.y1, "?", 1, 210);
  Push_RFont();
  Host_Draw_3D_Frame(b.x0, b.y0, b.x1, b.y1, pressed ? 0 : 1);
}

static std::string Format_Number(const std::string& format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format.empty() ? "%g" : format.c_str(), value);
  return text;
}

static void Paint_Float(const Sheet& s, const Element& e) {
  KeepState keep;
  const Box b = Box_Of(s, e);
  const int field_x1 = e.stepper ? b.x1 - 13 : b.x1;
  Fill(b.x0, b.y0, field_x1, b.y1,
       e.activity == 1 ? Nearest_RGB_Color(255, 255, 255) : GetJOVColor(-1));
  Host_Draw_3D_Frame(b.x0, b.y0, field_x1, b.y1, 0);
  if (e.number) {
    Pop_RFont(0);
    pxFgc(e.activity == 1 ? BLACK_CI : GetJOVColor(-6));
    pxView(b.x0 + 2, b.y0 + 2, field_x1 - 2, b.y1 - 2);
    pxText(b.x0 + 4, b.y1 - 5, Format_Number(e.format, *e.number).c_str(), -1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Push_RFont();
  }
  if (e.stepper) {
    const int ax0 = field_x1 + 1, mid = (b.y0 + b.y1) / 2;
    Fill(ax0, b.y0, b.x1, b.y1, BUTTON_CI);
    Host_Draw_3D_Frame(ax0, b.y0, b.x1, mid, 1);
    Host_Draw_3D_Frame(ax0, mid + 1, b.x1, b.y1, 1);
    pxFgc(e.activity == 1 ? BLACK_CI : GetJOVColor(-6));
    const int cx = (ax0 + b.x1) / 2;
    pxTri(cx - 3, mid - 2, cx + 3, mid - 2, cx, mid - 5);
    pxTri(cx - 3, mid + 3, cx + 3, mid + 3, cx, mid + 6);
  }
}

static void Paint_Register(const Sheet& s, const Element& reg) {
  KeepState keep;
  for (std::size_t i = 0; i < reg.members.size(); ++i) {
    Element* m = Find(reg.members[i]);
    if (!m) continue;
    const Box b = Box_Of(s, *m);
    const bool selected = static_cast<int>(i) == reg.selected;
    pxFgc(selected ? GetJOVColor(-3) : GetJOVColor(-4));
    pxLine(b.x0, b.y1, b.x0, b.y0 + 2);
    pxLine(b.x0 + 2, b.y0, b.x1 - 2, b.y0);
    pxFgc(selected ? GetJOVColor(-5) : GetJOVColor(-4));
    pxLine(b.x1, b.y0 + 2, b.x1, b.y1);
    if (selected) {  // the selected tab stands out by a bar across its top
      pxFgc(GetJOVColor(-7));
      pxRect(b.x0 + 2, b.y0 + 1, b.x1 - 2, b.y0 + 2);
    }
  }
}

struct SliderGeometry {
  Box box, arrow0, arrow1, track;
  int thumb0 = 0, thumb1 = -1;  // along the track
  bool vertical = true;
};

static SliderGeometry Slider_Of(const Sheet& s, const Element& slider, const Element& area) {
  SliderGeometry g;
  const Box a = Box_Of(s, area);
  g.vertical = slider.type == E_VSLIDER;
  if (g.vertical) {
    g.box = Box{a.x1 + 1, a.y0, a.x1 + kSliderWidth, a.y1};
    g.arrow0 = Box{g.box.x0, a.y0, g.box.x1, a.y0 + 15};
    g.arrow1 = Box{g.box.x0, a.y1 - 15, g.box.x1, a.y1};
    g.track = Box{g.box.x0, a.y0 + 16, g.box.x1, a.y1 - 16};
  } else {
    g.box = Box{a.x0, a.y1 + 1, a.x1, a.y1 + kSliderWidth};
    g.arrow0 = Box{a.x0, g.box.y0, a.x0 + 15, g.box.y1};
    g.arrow1 = Box{a.x1 - 15, g.box.y0, a.x1, g.box.y1};
    g.track = Box{a.x0 + 16, g.box.y0, a.x1 - 16, g.box.y1};
  }
  const int window = g.vertical ? a.y1 - a.y0 + 1 : a.x1 - a.x0 + 1;
  const int content = g.vertical ? area.content_h : area.content_w;
  const int scroll = g.vertical ? area.sy : area.sx;
  const int t0 = g.vertical ? g.track.y0 : g.track.x0, t1 = g.vertical ? g.track.y1 : g.track.x1;
  const int len = t1 - t0 + 1;
  if (content > window && len > 12) {
    const int thumb = std::max(12, static_cast<int>(static_cast<long long>(len) * window / content));
    const int pos = static_cast<int>(static_cast<long long>(len - thumb) * scroll / (content - window));
    g.thumb0 = t0 + pos;
    g.thumb1 = g.thumb0 + thumb - 1;
  }
  return g;
}

static void Paint_Slider(const Sheet& s, const Element& slider) {
  Element* area = Find(slider.area);
  if (!area) return;
  KeepState keep;
  const SliderGeometry g = Slider_Of(s, slider, *area);
  Fill(g.box.x0, g.box.y0, g.box.x1, g.box.y1, GetJOVColor(-19));
  const bool live = slider.activity == 1;
  for (const Box& a : {g.arrow0, g.arrow1}) {
    Fill(a.x0, a.y0, a.x1, a.y1, BUTTON_CI);
    Host_Draw_3D_Frame(a.x0, a.y0, a.x1, a.y1, 1);
  }
  pxFgc(live ? BLACK_CI : GetJOVColor(-6));
  const int c0x = (g.arrow0.x0 + g.arrow0.x1) / 2, c0y = (g.arrow0.y0 + g.arrow0.y1) / 2;
  const int c1x = (g.arrow1.x0 + g.arrow1.x1) / 2, c1y = (g.arrow1.y0 + g.arrow1.y1) / 2;
  if (g.vertical) {
    pxTri(c0x - 4, c0y + 2, c0x + 4, c0y + 2, c0x, c0y - 2);
    pxTri(c1x - 4, c1y - 2, c1x + 4, c1y - 2, c1x, c1y + 2);
  } else {
    pxTri(c0x + 2, c0y - 4, c0x + 2, c0y + 4, c0x - 2, c0y);
    pxTri(c1x - 2, c1y - 4, c1x - 2, c1y + 4, c1x + 2, c1y);
  }
  if (live && g.thumb1 >= g.thumb0) {
    const Box t = g.vertical ? Box{g.track.x0, g.thumb0, g.track.x1, g.thumb1}
                             : Box{g.thumb0, g.track.y0, g.thumb1, g.track.y1};
    Fill(t.x0, t.y0, t.x1, t.y1, GetJOVColor(-20));
    Host_Draw_3D_Frame(t.x0, t.y0, t.x1, t.y1, 1);
  }
}

static void Paint_Area(const Sheet& s, const Element& area) {
  if (area.activity == 1 && area.draw) {
    const Box b = Box_Of(s, area);
    area.draw(area.sx, area.sy, b.x0, b.y0, b.x1, b.y1, area.user);
    Host_Screen_Changed();
  }
  for (int h : {area.vslider, area.hslider})
    if (Element* sl = Find(h)) Paint_Slider(s, *sl);
}

static void Paint_Element(const Sheet& s, const Element& e) {
  switch (e.type) {
    case E_AREA: Paint_Area(s, e); break;
    case E_VSLIDER:
    case E_HSLIDER: Paint_Slider(s, e); break;
    case E_BUTTON: Paint_Button(s, e, false); break;
    case E_HELP: Paint_Help(s, e, false); break;
    case E_FLOAT: Paint_Float(s, e); break;
    case E_REGISTER: Paint_Register(s, e); break;
    case E_MEMBER:
      if (Element* reg = Find(e.reg)) Paint_Register(s, *reg);
      break;
    default: break;
  }
}

static void Hide_Tool_Tip(void) {
  if (tool_tip) Restore_Screen_Rectangle(tool_tip);
  tool_tip = nullptr;
  tool_tip_owner = 0;
}

static void Show_Tool_Tip_Of(const Sheet& s, const Element& e) {
  if (e.comment.empty() || tool_tip_owner == e.handle) return;
  Hide_Tool_Tip();
  KeepState keep;
  const Box b = Box_Of(s, e);
  const int w = Text_Width(e.comment, 0x1002) + 8;
  int x0 = b.x0, y0 = b.y1 + 4;
  if (x0 + w >= NPIXEL_X) x0 = NPIXEL_X - w - 1;
  if (y0 + 16 >= NPIXEL_Y) y0 = b.y0 - 20;
  tool_tip = Save_Screen_Rectangle(x0, y0, x0 + w, y0 + 16);
  tool_tip_owner = e.handle;
  Fill(x0, y0, x0 + w, y0 + 16, GetJOVColor(-14));
  pxFgc(BLACK_CI);
  pxLine(x0, y0, x0 + w, y0);
  pxLine(x0, y0 + 16, x0 + w, y0 + 16);
  pxLine(x0, y0, x0, y0 + 16);
  pxLine(x0 + w, y0, x0 + w, y0 + 16);
  Text_At(x0 + 4, y0 + 12, e.comment, 0x1002, BLACK_CI);
}

// --- Graphics mode and frame -----------------------------------------------------

void Init_Grafik_Mode(void) {
  const char* size = std::getenv("HOHLPROFIL_SCREEN");
  int w = 0, h = 0;
  if (size && std::sscanf(size, "%dx%d", &w, &h) == 2) Host_Set_Screen_Size(w, h);
  Host_Screen();
  Init_RFont();
  Host_Open_Window();
  const char* script = std::getenv("HOHLPROFIL_EVENTS");
  if (script && *script) Host_Load_Event_Script(script);
}

void Exit_Grafik_Mode(void) {
  const char* shot = std::getenv("HOHLPROFIL_SCREENSHOT");
  if (shot && *shot) Host_Save_Screen_PNG(shot);
  Host_Close_Window();
}

void Init_Prop_Sheets(void) {
  Exit_Prop_Sheets();
  no_frame_next = false;
}

void Host_Reset_State(void) {
  Exit_Prop_Sheets();
  Hide_Tool_Tip();
  no_frame_next = false;
  return_flag = nullptr;
  sometimes_fct = nullptr;
  always_fct = nullptr;
  always_on = false;
  close_fct = nullptr;
  base_x0 = base_y0 = 0;
  base_x1 = base_y1 = -1;
  Host_Reset_Events();
  Init_Mouse_Move_Restriction(0, 0, -1, -1);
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
void JOVSetCloseFct(JOVCloseFct fct) { close_fct = fct; }

void* JOVFrameHandle(void) {
  static int frame;
  return &frame;
}

void JOVSetMinMaxSize(int, int, int, int) {}

void Host_Set_Exit_Function(void (*fct)(int status)) { exit_fct = fct; }

static void End_Program(int status) {
  if (exit_fct) {
    exit_fct(status);
    return;
  }
  Host_Close_Window();
  std::exit(status);
}

// --- Sheets ---------------------------------------------------------------------------

void Define_Prop_Sheet(int x0, int y0, int x1, int y1, int framed, int, const char* title, int,
                       int) {
  Lock lock(Host_Mutex());
  Hide_Tool_Tip();
  auto s = std::make_unique<Sheet>();
  s->x0 = std::min(x0, x1);
  s->y0 = std::min(y0, y1);
  s->x1 = std::max(x0, x1);
  s->y1 = std::max(y0, y1);
  s->framed = framed != 0 && !no_frame_next;
  no_frame_next = false;
  s->title = title ? title : "";
  s->under = Save_Screen_Rectangle(s->x0, s->y0, s->x1, s->y1);
  Paint_Frame(*s);
  sheets.push_back(std::move(s));
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { no_frame_next = true; }

void Activate_Prop_Sheet(void) {
  Lock lock(Host_Mutex());
  Sheet* s = Innermost();
  if (!s) return;
  s->active = true;
  for (auto& e : s->elements) Paint_Element(*s, *e);
  pxFlsh();
}

void Undefine_Prop_Sheet(void) {
  Lock lock(Host_Mutex());
  if (sheets.empty()) return;
  Hide_Tool_Tip();
  Sheet* s = sheets.back().get();
  Restore_Screen_Rectangle(s->under);
  s->under = nullptr;
  sheets.pop_back();
  pxFlsh();
}

void Set_Windows_OK_Button(int code) {
  if (Sheet* s = Innermost()) {
    s->has_ok = true;
    s->ok_code = code;
  }
}

void Set_Windows_Break_Button(int code) {
  if (Sheet* s = Innermost()) {
    s->has_break = true;
    s->break_code = code;
  }
}

void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet* s = Innermost()) {
    s->has_outside = true;
    s->outside_code = code;
  }
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
  if (Sheet* s = Innermost()) s->auto_float = true;
}

void Set_Prop_Sheet_ReturnFlag(int* flag) { return_flag = flag; }
int* Get_Prop_Sheet_ReturnFlag(void) { return return_flag; }
void Set_CallSometimesFunc_to_PS(void (*fct)(void)) { sometimes_fct = fct; }
void (*Get_CallSometimesFunc_of_PS(void))(void) { return sometimes_fct; }
void Define_Call_Allways_Function(void (*fct)(void)) { always_fct = fct; }
void Activate_Call_Allways_Function(int on) { always_on = on != 0; }

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  const Sheet* s = Innermost();
  if (dx) *dx = s ? s->dx : 0;
  if (dy) *dy = s ? s->dy : 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = Innermost();
  if (!s) return;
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
  const int bx0 = base_x1 >= base_x0 ? base_x0 : 0, by0 = base_y1 >= base_y0 ? base_y0 : 0;
  const int bx1 = base_x1 >= base_x0 ? base_x1 : NPIXEL_X - 1;
  const int by1 = base_y1 >= base_y0 ? base_y1 : NPIXEL_Y - 1;
  const int ox = *x0, oy = *y0;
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
  return *x0 != ox || *y0 != oy;
}

static void Sheet_Moved(Sheet& s) {
  if (s.bind_dx) *s.bind_dx = s.dx;
  if (s.bind_dy) *s.bind_dy = s.dy;
}

// Moves the sheet's pixels by (mx, my), putting back what lay under it.
static void Move_Sheet(Sheet& s, int mx, int my) {
  if (mx == 0 && my == 0) return;
  Lock lock(Host_Mutex());
  Hide_Tool_Tip();
  const Box b = Sheet_Box(s);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(pxQSvR(b.x0, b.y0, b.x1, b.y1)));
  pxSvRc(b.x0, b.y0, b.x1, b.y1, pixels.data());
  Restore_Screen_Rectangle(s.under);
  s.dx += mx;
  s.dy += my;
  const Box n = Sheet_Box(s);
  s.under = Save_Screen_Rectangle(n.x0, n.y0, n.x1, n.y1);
  pxStRc(n.x0, n.y0, pixels.data());
  Sheet_Moved(s);
  pxFlsh();
}

void Change_Activity_PS(int handle, int state) {
  Lock lock(Host_Mutex());
  Sheet* s = nullptr;
  Element* e = Find(handle, &s);
  if (!e) return;
  e->activity = state == 1 ? 1 : state == 0 ? 0 : -1;
  if (s->active) Paint_Element(*s, *e);
}

int ActivState_of_Button_PS(int handle) {
  const Element* e = Find(handle);
  return e ? e->activity : 0;
}

// --- Escape areas, scrollable areas and sliders ----------------------------------------

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int, int code) {
  Element* e = Add(E_ESCAPE, x0, y0, x1, y1, code);
  return e ? e->handle : 0;
}

void Set_Escape_Area_to_MouseMoveEvent(int handle, int on) {
  if (Element* e = Find(handle)) e->move_event = on != 0;
}

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int, int, int, int,
                              JOVScrollDrawFct draw, void* user, int) {
  Element* e = Add(E_AREA, x0, y0, x1, y1, 0);
  if (!e) return 0;
  e->draw = draw;
  e->user = user;
  return e->handle;
}

static void Clamp_Scroll(Element& a) {
  const int w = a.x1 - a.x0 + 1, h = a.y1 - a.y0 + 1;
  a.sx = std::max(0, std::min(a.sx, a.content_w - w));
  a.sy = std::max(0, std::min(a.sy, a.content_h - h));
}

void Resize_Origin_of_Scrollable_Area_PS(int handle, int content_width, int content_height) {
  Element* e = Find(handle);
  if (!e || e->type != E_AREA) return;
  e->content_w = std::max(0, content_width);
  e->content_h = std::max(0, content_height);
  Clamp_Scroll(*e);
}

void Set_Scrollable_Area_PS(int handle, int x, int y) {
  Element* e = Find(handle);
  if (!e || e->type != E_AREA) return;
  e->sx = x;
  e->sy = y;
  Clamp_Scroll(*e);
}

void Inquire_Scrollable_Area_PS(int handle, int* x, int* y) {
  const Element* e = Find(handle);
  if (!e || e->type != E_AREA) return;
  if (x) *x = e->sx;
  if (y) *y = e->sy;
}

void Reshape_Scrollable_Area_PS(int handle, int x0, int y0, int x1, int y1, int, int, int, int) {
  Sheet* s = nullptr;
  Element* e = Find(handle, &s);
  if (!e || e->type != E_AREA) return;
  e->x0 = std::min(x0, x1) - s->dx;
  e->y0 = std::min(y0, y1) - s->dy;
  e->x1 = std::max(x0, x1) - s->dx;
  e->y1 = std::max(y0, y1) - s->dy;
  Clamp_Scroll(*e);
}

void Set_Scrollable_Area_PS_Frameflag(int, int) {}

static int Add_Slider(int area, int type) {
  Sheet* s = nullptr;
  Element* a = Find(area, &s);
  if (!a || a->type != E_AREA || s != Innermost()) return 0;
  Element* e = Add(type, a->x0, a->y0, a->x1, a->y1, 0);
  e->area = area;
  a = Find(area);  // the element list may have moved the area's record
  (type == E_VSLIDER ? a->vslider : a->hslider) = e->handle;
  return e->handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, E_VSLIDER); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, E_HSLIDER); }

void Set_VSlider_Speed(int slider, double speed, double) {
  Element* e = Find(slider);
  if (e && speed > 0 && speed <= 1) e->speed = speed;
}

void Set_HSlider_Speed(int slider, double speed, double unused) { Set_VSlider_Speed(slider, speed, unused); }

// Scrolls an area along one axis and paints it again; true when it moved.
static bool Scroll_Area(Sheet& s, Element& area, bool vertical, int by) {
  const int old_x = area.sx, old_y = area.sy;
  (vertical ? area.sy : area.sx) += by;
  Clamp_Scroll(area);
  if (area.sx == old_x && area.sy == old_y) return false;
  Paint_Area(s, area);
  pxFlsh();
  return true;
}

static int Scroll_Step(const Element& area, const Element& slider, bool vertical) {
  const int window = vertical ? area.y1 - area.y0 + 1 : area.x1 - area.x0 + 1;
  return std::max(10, static_cast<int>(slider.speed * window));
}

// A press on a slider: arrows and the track step, the thumb follows the mouse.
static void Press_Slider(Sheet& s, Element& slider) {
  Element* area = Find(slider.area);
  if (!area || slider.activity != 1) return;
  const bool vertical = slider.type == E_VSLIDER;
  SliderGeometry g = Slider_Of(s, slider, *area);
  const int pos = vertical ? M_YPOS : M_XPOS;
  const int window = vertical ? area->y1 - area->y0 + 1 : area->x1 - area->x0 + 1;
  if (g.arrow0.Contains(M_XPOS, M_YPOS)) {
    Scroll_Area(s, *area, vertical, -Scroll_Step(*area, slider, vertical));
  } else if (g.arrow1.Contains(M_XPOS, M_YPOS)) {
    Scroll_Area(s, *area, vertical, Scroll_Step(*area, slider, vertical));
  } else if (g.thumb1 >= g.thumb0 && pos < g.thumb0) {
    Scroll_Area(s, *area, vertical, -window);
  } else if (g.thumb1 >= g.thumb0 && pos > g.thumb1) {
    Scroll_Area(s, *area, vertical, window);
  } else if (g.thumb1 >= g.thumb0) {
    const int content = vertical ? area->content_h : area->content_w;
    const int track = (vertical ? g.track.y1 - g.track.y0 : g.track.x1 - g.track.x0) + 1;
    const int thumb = g.thumb1 - g.thumb0 + 1;
    const int start_pos = pos, start_scroll = vertical ? area->sy : area->sx;
    HostEvent ev;
    while (M_LEFT) {
      Host_Next_Event(&ev, -1);
      if (ev.kind != EV_MOVE || track <= thumb) continue;
      const int moved = (vertical ? M_YPOS : M_XPOS) - start_pos;
      const int target = start_scroll + static_cast<int>(static_cast<long long>(moved) *
                                                         (content - window) / (track - thumb));
      Scroll_Area(s, *area, vertical, target - (vertical ? area->sy : area->sx));
    }
  }
}

// --- Buttons, help, float fields, registers ---------------------------------------------

JOVRaster* const SYMBOLIC_BREAK_RASTER = new JOVRaster{28, 20, nullptr, nullptr, 1};
JOVRaster* const SYMBOLIC_OK_RASTER = new JOVRaster{28, 20, nullptr, nullptr, 2};
JOVRaster* const SYMBOLIC_MORE_RASTER = new JOVRaster{20, 14, nullptr, nullptr, 3};
JOVRaster* const RADIO_BUTTON_LAYOUT = new JOVRaster{13, 13, nullptr, nullptr, 4};

int Add_Single_Button_to_PS(int x, int y, int framed, int code, int value, const JOVRaster* picture,
                            int* target) {
  Element* e = Add(E_BUTTON, x, y, x, y, code);
  if (!e) return 0;
  if (picture) {
    e->picture = *picture;
    if (picture->text && !picture->bits) e->picture_text = picture->text;
  }
  e->picture.text = nullptr;  // the copy above keeps the text
  e->framed = framed != 0;
  e->value = value;
  e->target = target;
  int w = 0, h = 0;
  Raster_Size(e->picture, e->picture_text, &w, &h);
  const int pad = e->framed ? 4 : 0;
  e->x1 = x + w + pad - 1;
  e->y1 = y + h + pad - 1;
  return e->handle;
}

void Reset_Button_Frame(int button) {
  Element* e = Find(button);
  if (e && e->type == E_BUTTON) e->framed = false;
}

void Change_Action_State_PS(int button, int on) {
  Element* e = Find(button);
  if (e && e->type == E_BUTTON) e->action = on != 0;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  Sheet* s = nullptr;
  Element* e = Find(button, &s);
  if (!e || e->type != E_BUTTON) return;
  const Box b = Box_Of(*s, *e);
  e->snapshot.resize(static_cast<std::size_t>(pxQSvR(b.x0, b.y0, b.x1, b.y1)));
  pxSvRc(b.x0, b.y0, b.x1, b.y1, e->snapshot.data());
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
  if (Element* e = Find(button)) e->comment = comment ? comment : "";
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
  Sheet* s = nullptr;
  Element* e = Find(button, &s);
  if (!e) return;
  const Box b = Box_Of(*s, *e);
  msStCu((b.x0 + b.x1) / 2 + dx, (b.y0 + b.y1) / 2 + dy);
}

int Add_Help_to_PS(int x, int y, const char* topic) {
  Element* e = Add(E_HELP, x, y, x + 23, y + 21, 0);
  if (!e) return 0;
  e->topic = topic ? topic : "";
  e->comment = "Hilfe";
  return e->handle;
}

int Add_Float_to_PS(int x, int y, int width, const char* format, double* value, int active,
                    int code) {
  if (width < 1) width = 1;
  if (width > 60) width = 60;
  Element* e = Add(E_FLOAT, x, y, x + 8 * width + 8, y + 18, code);
  if (!e) return 0;
  e->number = value;
  e->format = format ? format : "%g";
  e->width = width;
  e->activity = active ? 1 : 0;
  return e->handle;
}

void Add_SingleStep_to_Float(int field, double minimum, double maximum, double step) {
  Element* e = Find(field);
  if (!e || e->type != E_FLOAT) return;
  if (!e->stepper) e->x1 += 13;
  e->stepper = true;
  e->minimum = std::min(minimum, maximum);
  e->maximum = std::max(minimum, maximum);
  e->step = std::fabs(step);
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1) {
  Element* e = Add(E_REGISTER, x0, y0, x1, y1, 0);
  return e ? e->handle : 0;
}

int Add_Member_to_Register(int reg, int x0, int y0, int x1, int y1, int code) {
  Element* r = Find(reg);
  if (!r || r->type != E_REGISTER) return 0;
  Element* m = Add(E_MEMBER, x0, y0, x1, y1, code);
  if (!m) return 0;
  m->reg = reg;
  r = Find(reg);
  r->members.push_back(m->handle);
  return m->handle;
}

void Set_Selected_Register_Member(int reg, int index) {
  Sheet* s = nullptr;
  Element* r = Find(reg, &s);
  if (!r || r->type != E_REGISTER || index < 0 || index >= static_cast<int>(r->members.size()))
    return;
  r->selected = index;
  if (s->active) Paint_Register(*s, *r);
}

// --- The event loop ---------------------------------------------------------------------

// Edits a float field; Tab goes on to the next active field in auto mode.
static void Edit_Float_Field(Sheet& s, Element* e) {
  while (e) {
    const Box b = Box_Of(s, *e);
    const int r = Short_Edit_Float(b.x0, b.y0, e->format.c_str(), e->number);
    Paint_Float(s, *e);
    pxFlsh();
    if (r == 0 || !s.auto_float) return;
    Element* next = nullptr;
    bool after = false;
    for (auto& f : s.elements) {
      if (f.get() == e) {
        after = true;
      } else if (after && f->type == E_FLOAT && f->activity == 1 && f->number) {
        next = f.get();
        break;
      }
    }
    e = next;
  }
}

static bool Step_Float(Sheet& s, Element& e) {
  const Box b = Box_Of(s, e);
  if (!e.stepper || !e.number || M_XPOS < b.x1 - 12) return false;
  const double v = *e.number + (M_YPOS <= (b.y0 + b.y1) / 2 ? e.step : -e.step);
  *e.number = std::max(e.minimum, std::min(e.maximum, v));
  Paint_Float(s, e);
  pxFlsh();
  return true;
}

// Holds a pressed button until the release; true when released over it.
static bool Track_Press(Sheet& s, Element& e) {
  const Box b = Box_Of(s, e);
  bool inside = true;
  if (e.type == E_HELP) Paint_Help(s, e, true);
  else Paint_Button(s, e, true);
  pxFlsh();
  HostEvent ev;
  while (M_LEFT) {
    Host_Next_Event(&ev, -1);
    const bool now = b.Contains(M_XPOS, M_YPOS);
    if (now != inside && e.action) {
      if (e.type == E_HELP) Paint_Help(s, e, now);
      else Paint_Button(s, e, now);
      pxFlsh();
    }
    inside = now;
  }
  if (e.type == E_HELP) Paint_Help(s, e, false);
  else Paint_Button(s, e, false);
  return b.Contains(M_XPOS, M_YPOS);
}

static void Drag_Sheet(Sheet& s) {
  int last_x = M_XPOS, last_y = M_YPOS;
  HostEvent ev;
  while (M_LEFT) {
    Host_Next_Event(&ev, -1);
    if (ev.kind != EV_MOVE && ev.kind != EV_UP) continue;
    if (M_XPOS < 0 || M_YPOS < 0) continue;  // the mouse left the screen
    Move_Sheet(s, M_XPOS - last_x, M_YPOS - last_y);
    last_x = M_XPOS;
    last_y = M_YPOS;
  }
}

// A left press; returns true with the code when it ends the edit.
static bool Press(Sheet& s, int* code) {
  const int x = M_XPOS, y = M_YPOS;
  const Box sb = Sheet_Box(s);
  Hide_Tool_Tip();
  if (s.framed && x >= sb.x0 && x <= sb.x1 && y >= sb.y0 && y < sb.y0 + kTitleHeight) {
    Drag_Sheet(s);
    return false;
  }
  for (auto& p : s.elements) {  // sliders, buttons, fields and tabs before escape areas
    Element& e = *p;
    if (e.type == E_ESCAPE || e.type == E_AREA || e.type == E_REGISTER) continue;
    if (e.type == E_VSLIDER || e.type == E_HSLIDER) {
      Element* area = Find(e.area);
      if (area && Slider_Of(s, e, *area).box.Contains(x, y)) {
        Press_Slider(s, e);
        return false;
      }
      continue;
    }
    if (e.activity != 1 || !Box_Of(s, e).Contains(x, y)) continue;
    switch (e.type) {
      case E_BUTTON:
        if (!Track_Press(s, e)) return false;
        if (e.target) {
          *e.target = e.value;
          for (auto& q : s.elements)  // radio buttons of the same variable
            if (q->type == E_BUTTON && q->target == e.target) Paint_Button(s, *q, false);
        }
        *code = e.code;
        return true;
      case E_HELP:
        if (Track_Press(s, e)) Helpview(e.topic.c_str());
        return false;
      case E_FLOAT:
        if (!Step_Float(s, e) && e.number) Edit_Float_Field(s, &e);
        *code = e.code;
        return true;
      case E_MEMBER: {
        Element* reg = Find(e.reg);
        if (reg) {
          for (std::size_t i = 0; i < reg->members.size(); ++i)
            if (reg->members[i] == e.handle) reg->selected = static_cast<int>(i);
          Paint_Register(s, *reg);
          pxFlsh();
        }
        *code = e.code;
        return true;
      }
      default:
        break;
    }
  }
  for (auto& p : s.elements)
    if (p->type == E_ESCAPE && p->activity == 1 && Box_Of(s, *p).Contains(x, y)) {
      *code = p->code;
      return true;
    }
  if (!sb.Contains(x, y) && s.has_outside) {
    *code = s.outside_code;
    return true;
  }
  return false;
}

static Element* Area_Under_Mouse(Sheet& s, bool* vertical) {
  for (auto& p : s.elements)
    if (p->type == E_AREA && p->activity == 1 && Box_Of(s, *p).Contains(M_XPOS, M_YPOS) &&
        (p->vslider || p->hslider)) {
      *vertical = p->vslider != 0;
      return p.get();
    }
  return nullptr;
}

static void Wheel(Sheet& s) {
  if (M_SCROLL == 0) return;
  bool vertical = true;
  if (Element* area = Area_Under_Mouse(s, &vertical)) {
    Element* slider = Find(vertical ? area->vslider : area->hslider);
    const int step = slider ? Scroll_Step(*area, *slider, vertical) : 10;
    Scroll_Area(s, *area, vertical, -M_SCROLL * step);
  }
  M_SCROLL = 0;
}

// The window's close button; returns true with the code to return.
static bool Close(Sheet& s, int* code) {
  if (s.has_break) {
    Host_Take_Close();
    *code = s.break_code;
    return true;
  }
  if (close_fct && close_fct() == 0x8000) {
    End_Program(0);
    *code = -1;
    return true;
  }
  Host_Take_Close();
  if (Host_Close_Pending()) {  // an exhausted source: nothing can come any more
    Host_Message_Line("no more events: the program ends");
    End_Program(0);
    *code = -1;
    return true;
  }
  return false;
}

static Element* Move_Area_Under_Mouse(Sheet& s) {
  for (auto& p : s.elements)
    if (p->type == E_ESCAPE && p->move_event && p->activity == 1 &&
        Box_Of(s, *p).Contains(M_XPOS, M_YPOS))
      return p.get();
  return nullptr;
}

static void Hover(Sheet& s) {
  for (auto& p : s.elements)
    if ((p->type == E_BUTTON || p->type == E_HELP) && !p->comment.empty() &&
        Box_Of(s, *p).Contains(M_XPOS, M_YPOS)) {
      Show_Tool_Tip_Of(s, *p);
      return;
    }
  Hide_Tool_Tip();
}

// A key: Esc, Enter and F1 as the sheet binds them; with the mouse in an
// area that reports mouse moves the key stays for the area's owner.
static bool Key(Sheet& s, int* code) {
  if (Element* area = Move_Area_Under_Mouse(s)) {
    *code = area->code;
    return true;
  }
  const int key = getkey();
  if (key == 27 && s.has_break) {
    *code = s.break_code;
    return true;
  }
  if (key == 13 && s.has_ok) {
    *code = s.ok_code;
    return true;
  }
  if (key == 315) {
    for (auto& p : s.elements)
      if (p->type == E_HELP && p->activity == 1) {
        Helpview(p->topic.c_str());
        break;
      }
  }
  if (key == 9 && s.auto_float) {
    for (auto& p : s.elements)
      if (p->type == E_FLOAT && p->activity == 1 && p->number) {
        Edit_Float_Field(s, p.get());
        *code = p->code;
        return true;
      }
  }
  return false;
}

int Edit_Prop_Sheet(void) {
  Sheet* s = Innermost();
  if (!s) return -1;
  if (!s->active) Activate_Prop_Sheet();
  pxFlsh();
  Wheel(*s);
  int code = 0;
  HostEvent ev;
  for (;;) {
    if (return_flag && *return_flag) return 0;
    if (Host_Close_Pending() && Close(*s, &code)) return code;
    if (always_fct && always_on) always_fct();
    if (!Host_Next_Event(&ev, Host_Window_Is_Open() ? 100 : -1)) continue;
    switch (ev.kind) {
      case EV_TICK:
        if (sometimes_fct) sometimes_fct();
        break;
      case EV_MOVE:
        if (Element* area = Move_Area_Under_Mouse(*s)) {
          Hide_Tool_Tip();
          return area->code;
        }
        Hover(*s);
        break;
      case EV_DOWN:
        if (ev.button == 1 && Press(*s, &code)) return code;
        break;
      case EV_WHEEL:
        Wheel(*s);
        break;
      case EV_KEY:
        if (Key(*s, &code)) return code;
        break;
      default:
        break;
    }
  }
}

// --- String lists and menus ---------------------------------------------------------------

int Fill_Stringlist_of_PS(JOVStringList* list, const char* text, int colour) {
  if (!list) return -1;
  if (list->count >= list->capacity) {
    const int cap = list->capacity < 8 ? 8 : list->capacity * 2;
    char** texts = static_cast<char**>(std::realloc(list->texts, sizeof(char*) * cap));
    if (!texts) return -1;
    list->texts = texts;
    int* colours = static_cast<int*>(std::realloc(list->colours, sizeof(int) * cap));
    if (!colours) return -1;
    list->colours = colours;
    list->capacity = cap;
  }
  char* copy = strdup(text ? text : "");
  if (!copy) return -1;
  list->texts[list->count] = copy;
  list->colours[list->count] = colour;
  return ++list->count;
}

void Free_Stringlist_of_PS(JOVStringList* list) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i) std::free(list->texts[i]);
  std::free(list->texts);
  std::free(list->colours);
  *list = JOVStringList{0, 0, nullptr, nullptr};
}

int Menue_Manager(JOVMenu* menu) {
  if (!menu || menu->count < 1 || !menu->items) return 0;
  int chosen = 0;
  if (Host_Take_Choice(&chosen)) {
    if (chosen < 1 || chosen > menu->count || !menu->items[chosen - 1].active) return 0;
  } else if (Host_Window_Is_Open()) {
    const int row = 18;
    int w = 40;
    for (int i = 0; i < menu->count; ++i)
      w = std::max(w, Text_Width(menu->items[i].text ? menu->items[i].text : "", 0x1000) + 24);
    int x0 = M_XPOS, y0 = M_YPOS, x1 = x0 + w, y1 = y0 + menu->count * row + 4;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    void* under = Save_Screen_Rectangle(x0, y0, x1, y1);
    int hot = -1, shown = -2;
    HostEvent ev;
    for (bool done = false; !done;) {
      if (hot != shown) {
        KeepState keep;
        Fill(x0, y0, x1, y1, GetJOVColor(-13));
        Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
        for (int i = 0; i < menu->count; ++i) {
          const int top = y0 + 2 + i * row;
          if (i == hot) Fill(x0 + 2, top, x1 - 2, top + row - 1, GetJOVColor(-7));
          const int ink = !menu->items[i].active ? GetJOVColor(-6) : i == hot ? GetJOVColor(-8) : BLACK_CI;
          Text_At(x0 + 12, top + 13, menu->items[i].text ? menu->items[i].text : "", 0x1000, ink);
        }
        pxFlsh();
        shown = hot;
      }
      if (Host_Close_Pending()) break;
      Host_Next_Event(&ev, -1);
      const bool inside = M_XPOS > x0 && M_XPOS < x1 && M_YPOS > y0 + 1 && M_YPOS < y1 - 1;
      hot = inside ? std::min(menu->count - 1, (M_YPOS - y0 - 2) / row) : -1;
      if (ev.kind == EV_UP && ev.button == 1) {
        if (hot >= 0 && menu->items[hot].active) chosen = hot + 1;
        if (hot >= 0 || !inside) done = true;
      } else if (ev.kind == EV_DOWN && !inside) {
        done = true;
      } else if (ev.kind == EV_KEY) {
        const int key = getkey();
        if (key == 27) done = true;
      }
    }
    Restore_Screen_Rectangle(under);
    pxFlsh();
    if (chosen == 0) return 0;
  } else {
    return 0;
  }
  const JOVMenuItem& item = menu->items[chosen - 1];
  if (item.submenu && Menue_Manager(item.submenu) == 0) return 0;  // opens where the mouse is
  if (item.action) item.action();
  return chosen;
}

// --- Decorations ----------------------------------------------------------------------------

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  KeepState keep;
  Fill(x0, y0, x1, y1, BUTTON_CI);
  Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag) {
  KeepState keep;
  if (flag == 1) Fill(x0, y0, x1, y1, GetJOVColor(-1));
  switch (style) {
    case 1: Host_Draw_3D_Frame(x0, y0, x1, y1, 1); break;
    case 2: Host_Draw_3D_Frame(x0, y0, x1, y1, 0); break;
    case 3:
      Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
      Host_Draw_3D_Frame(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 1);
      break;
    case 4:
      Host_Draw_3D_Frame(x0, y0, x1, y1, 0);
      Host_Draw_3D_Frame(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 0);
      break;
    case 5:
      pxFgc(BLACK_CI);
      pxLine(x0, y0, x1, y0);
      pxLine(x0, y1, x1, y1);
      pxLine(x0, y0, x0, y1);
      pxLine(x1, y0, x1, y1);
      break;
    default:
      break;
  }
}

void Draw_Funny_Line_to_PS(int x0, int y0, int x1, int y1, int width) {
  KeepState keep;
  if (width < 1) width = 1;
  pxFgc(GetJOVColor(-4));
  pxTkLn(x0, y0, x1, y1, width);
  pxFgc(GetJOVColor(-3));  // the light edge below makes it look engraved
  const bool horizontal = std::abs(x1 - x0) >= std::abs(y1 - y0);
  const int off = width / 2 + 1;
  if (horizontal) pxLine(x0, y0 + off, x1, y1 + off);
  else pxLine(x0 + off, y0, x1 + off, y1);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int alignment) {
  if (!text) return;
  Host_Draw_Lock();
  Pop_RFont(font);
  int a = 0, b = 0;
  pxQTxX(text, -1, &a, &b);
  const int start = alignment == 1 ? x - (b - a) / 2 : alignment == 3 ? x - (b - a) : x;
  pxText(start, y, text, -1);
  Push_RFont();
  Host_Draw_Unlock();
}

// --- Ruler ----------------------------------------------------------------------------------

static int lineal_type = 15, lineal_line = 0, lineal_text = 0;
static int lineal_x0 = 0, lineal_y0 = 0, lineal_x1 = -1, lineal_y1 = -1;
static JOVLinealFct lineal_sx = nullptr, lineal_sy = nullptr, lineal_wx = nullptr, lineal_wy = nullptr;

void Set_Lineal_Type(int type) { lineal_type = type; }

void Set_Lineal_Color(int line_colour, int text_colour, int) {
  lineal_line = line_colour;
  lineal_text = text_colour;
}

void Set_Lineal_Viewport(int, int x0, int y0, int x1, int y1) {
  lineal_x0 = std::min(x0, x1);
  lineal_y0 = std::min(y0, y1);
  lineal_x1 = std::max(x0, x1);
  lineal_y1 = std::max(y0, y1);
}

void Set_Lineal_Transform(JOVLinealFct to_screen_x, JOVLinealFct to_screen_y,
                          JOVLinealFct to_world_x, JOVLinealFct to_world_y) {
  lineal_sx = to_screen_x;
  lineal_sy = to_screen_y;
  lineal_wx = to_world_x;
  lineal_wy = to_world_y;
}

// A round step of at least min_step world units: 1, 2 or 5 times a power of ten.
static double Round_Step(double min_step) {
  if (!(min_step > 0) || !std::isfinite(min_step)) return 0;
  const double p = std::pow(10.0, std::floor(std::log10(min_step)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= min_step) return m * p;
  return 10 * p;
}

static void Ruler(bool vertical) {
  JOVLinealFct to_screen = vertical ? lineal_sy : lineal_sx;
  JOVLinealFct to_world = vertical ? lineal_wy : lineal_wx;
  const int s0 = vertical ? lineal_y0 : lineal_x0, s1 = vertical ? lineal_y1 : lineal_x1;
  double w0 = to_world(s0), w1 = to_world(s1);
  if (!std::isfinite(w0) || !std::isfinite(w1) || w0 == w1) return;
  if (w0 > w1) std::swap(w0, w1);
  const double step = Round_Step((w1 - w0) * 50.0 / std::max(1, s1 - s0));  // about 50 px apart
  if (step <= 0) return;
  pxFgc(lineal_line);
  if (vertical) pxLine(lineal_x0, lineal_y0, lineal_x0, lineal_y1);
  else pxLine(lineal_x0, lineal_y1, lineal_x1, lineal_y1);
  int count = 0;
  for (double w = std::ceil(w0 / step) * step; w <= w1 && count < 1000; w += step, ++count) {
    const int p = static_cast<int>(std::lround(to_screen(w)));
    char label[32];
    std::snprintf(label, sizeof label, "%g", std::fabs(w) < step * 1e-9 ? 0.0 : w);
    pxFgc(lineal_line);
    Pop_RFont(0x1002);
    if (vertical) {
      pxLine(lineal_x0, p, lineal_x0 + 5, p);
      pxFgc(lineal_text);
      pxBTxt(lineal_x0 + 7, p, lineal_x0 + 7, p, label, -1, 0x81);
    } else {
      pxLine(p, lineal_y1, p, lineal_y1 - 5);
      pxFgc(lineal_text);
      pxBTxt(p, lineal_y1 - 7, p, lineal_y1 - 7, label, -1, 0x50);
    }
    Push_RFont();
  }
}

void Draw_Lineal(void) {
  if (!lineal_sx || !lineal_sy || !lineal_wx || !lineal_wy || lineal_x1 < lineal_x0) return;
  KeepState keep;
  if (lineal_type != 2) Ruler(true);
  if (lineal_type != 1) Ruler(false);
}

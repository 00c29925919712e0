// What the files of the property sheets (hostsheet*.cpp) share: the records
// of a sheet and its elements, the look-ups of the sheet stack, the
// painting of elements and the scrolling of areas.  No other file includes
// it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostintern.h"
#include "host/hostsheet.h"

enum ElementType { E_ESCAPE, E_AREA, E_VSLIDER, E_HSLIDER, E_BUTTON, E_HELP, E_FLOAT, E_REGISTER, E_MEMBER };

struct SheetElement {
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

struct PropSheet {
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
  std::vector<std::unique_ptr<SheetElement>> elements;
  ~PropSheet() { Free_Screen_Rectangle(under); }
};

struct SheetBox {
  int x0, y0, x1, y1;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Draws with the drawing state of the module kept as it was.
struct SheetDrawState {
  int colour, op, vx0, vy0, vx1, vy1;
  SheetDrawState() {
    Host_Draw_Lock();
    pxQFgc(&colour);
    op = pxSBop(0);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0x1000);
    pxSLn(0);
  }
  ~SheetDrawState() {
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    pxSBop(op);
    pxFgc(colour);
    Host_Draw_Unlock();
  }
};

inline constexpr int kTitleHeight = 24;
inline constexpr int kSliderWidth = 17;

using Lock = std::lock_guard<std::recursive_mutex>;

struct SliderGeometry {
  SheetBox box, arrow0, arrow1, track;
  int thumb0 = 0, thumb1 = -1;  // along the track
  bool vertical = true;
};

// The sheet stack (hostsheet.cpp): the innermost sheet, an element by its
// handle (and the sheet that holds it), a new element of the innermost
// sheet, boxes on the screen with the sheet's displacement.
PropSheet* PS_Innermost(void);
SheetElement* PS_Find(int handle, PropSheet** owner = nullptr);
SheetElement* PS_Add(int type, int x0, int y0, int x1, int y1, int code);
SheetBox PS_Box_Of(const PropSheet& s, const SheetElement& e);
SheetBox PS_Sheet_Box(const PropSheet& s);
// Moves the sheet's pixels by (mx, my), putting back what lay under it.
void PS_Move_Sheet(PropSheet& s, int mx, int my);

// Painting (hostsheet_paint.cpp).
void PS_Fill(int x0, int y0, int x1, int y1, int colour);
void PS_Text_At(int x, int y, const std::string& text, int font, int colour);
int PS_Text_Width(const std::string& text, int font);
void PS_Raster_Size(const JOVRaster& r, const std::string& text, int* w, int* h);
void PS_Paint_Frame(const PropSheet& s);
void PS_Paint_Button(const PropSheet& s, const SheetElement& e, bool pressed);
void PS_Paint_Help(const PropSheet& s, const SheetElement& e, bool pressed);
void PS_Paint_Float(const PropSheet& s, const SheetElement& e);
void PS_Paint_Register(const PropSheet& s, const SheetElement& reg);
void PS_Paint_Area(const PropSheet& s, const SheetElement& area);
void PS_Paint_Element(const PropSheet& s, const SheetElement& e);
SliderGeometry PS_Slider_Of(const PropSheet& s, const SheetElement& slider, const SheetElement& area);
void PS_Hide_Tool_Tip(void);
void PS_Show_Tool_Tip_Of(const PropSheet& s, const SheetElement& e);

// Scrolling (hostsheet_areas.cpp).
bool PS_Scroll_Area(PropSheet& s, SheetElement& area, bool vertical, int by);
int PS_Scroll_Step(const SheetElement& area, const SheetElement& slider, bool vertical);
bool PS_Press_Slider(PropSheet& s, SheetElement& slider);  // true when the area moved

// The event loop (hostsheet_loop.cpp): its hooks back to none.
void PS_Reset_Loop_Hooks(void);

// Escape areas, scrollable areas and their sliders in property sheets:
// adding them, their scroll positions, and scrolling by slider and wheel.
#include <algorithm>

#include "host/hostevent.h"
#include "host/hostsheet_intern.h"

// Both the code and the handle are returned by PS_Add; the unnamed fifth argument is ignored, and
// 0 comes back when PS_Add yields no element.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int, int code) {
  SheetElement* e = PS_Add(E_ESCAPE, x0, y0, x1, y1, code);
  return e ? e->handle : 0;
}

// Any nonzero value sets the flag. The event loop then returns this area's code on every mouse
// move over it, and for keys and scrolls of an area it covers.
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on) {
  if (SheetElement* e = PS_Find(handle)) e->move_event = on != 0;
}

// All the unnamed arguments are ignored. The content size starts at 0, so the scroll origin stays
// at 0 until Resize_Origin_of_Scrollable_Area_PS gives a size.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int, int, int, int,
                              JOVScrollDrawFct draw, void* user, int) {
  SheetElement* e = PS_Add(E_AREA, x0, y0, x1, y1, 0);
  if (!e) return 0;
  e->draw = draw;
  e->user = user;
  return e->handle;
}

// Bounds the origin to 0..content-window per axis, with min applied before max so 0 wins when the
// content is smaller than the window. Example: a window 100 wide with content 250 limits sx to
// 0..150; content 80 pins sx to 0.
static void Clamp_Scroll(SheetElement& a) {
  const int w = a.x1 - a.x0 + 1, h = a.y1 - a.y0 + 1;
  a.sx = std::max(0, std::min(a.sx, a.content_w - w));
  a.sy = std::max(0, std::min(a.sy, a.content_h - h));
}

// Negative sizes count as 0. Clamping afterwards pulls the origin back when the content shrank
// below the part in view.
void Resize_Origin_of_Scrollable_Area_PS(int handle, int content_width, int content_height) {
  SheetElement* e = PS_Find(handle);
  if (!e || e->type != E_AREA) return;
  e->content_w = std::max(0, content_width);
  e->content_h = std::max(0, content_height);
  Clamp_Scroll(*e);
}

// Positions out of range are clamped, not rejected.
void Set_Scrollable_Area_PS(int handle, int x, int y) {
  SheetElement* e = PS_Find(handle);
  if (!e || e->type != E_AREA) return;
  e->sx = x;
  e->sy = y;
  Clamp_Scroll(*e);
}

// Leaves *x and *y untouched when the handle is not an area; a null pointer skips that axis.
void Inquire_Scrollable_Area_PS(int handle, int* x, int* y) {
  const SheetElement* e = PS_Find(handle);
  if (!e || e->type != E_AREA) return;
  if (x) *x = e->sx;
  if (y) *y = e->sy;
}

// The corners may come in either order. They are stored without the sheet's displacement, as every
// element is, and the origin is clamped again because the window size changed.
void Reshape_Scrollable_Area_PS(int handle, int x0, int y0, int x1, int y1, int, int, int, int) {
  PropSheet* s = nullptr;
  SheetElement* e = PS_Find(handle, &s);
  if (!e || e->type != E_AREA) return;
  e->x0 = std::min(x0, x1) - s->dx;
  e->y0 = std::min(y0, y1) - s->dy;
  e->x1 = std::max(x0, x1) - s->dx;
  e->y1 = std::max(y0, y1) - s->dy;
  Clamp_Scroll(*e);
}

// Does nothing.
void Set_Scrollable_Area_PS_Frameflag(int, int) {}

// Only an area of the innermost sheet takes a slider, since PS_Add adds to that sheet. The slider
// gets the area's box here; PS_Slider_Of works out where it is actually drawn.
static int Add_Slider(int area, int type) {
  PropSheet* s = nullptr;
  SheetElement* a = PS_Find(area, &s);
  if (!a || a->type != E_AREA || s != PS_Innermost()) return 0;
  SheetElement* e = PS_Add(type, a->x0, a->y0, a->x1, a->y1, 0);
  e->area = area;
  a = PS_Find(area);  // the element list may have moved the area's record
  (type == E_VSLIDER ? a->vslider : a->hslider) = e->handle;
  return e->handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, E_VSLIDER); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, E_HSLIDER); }

// Speeds outside (0, 1] are ignored, keeping the default 0.1. The speed is the share of the window
// that one arrow step scrolls.
void Set_VSlider_Speed(int slider, double speed, double) {
  SheetElement* e = PS_Find(slider);
  if (e && speed > 0 && speed <= 1) e->speed = speed;
}

// Horizontal sliders use the same speed field.
void Set_HSlider_Speed(int slider, double speed, double unused) { Set_VSlider_Speed(slider, speed, unused); }

// Scrolls an area along one axis and paints it again; true when it moved.
bool PS_Scroll_Area(PropSheet& s, SheetElement& area, bool vertical, int by) {
  // Both axes are compared, so a step against a limit reports false and skips the repaint.
  const int old_x = area.sx, old_y = area.sy;
  (vertical ? area.sy : area.sx) += by;
  Clamp_Scroll(area);
  if (area.sx == old_x && area.sy == old_y) return false;
  PS_Paint_Area(s, area);
  pxFlsh();
  return true;
}

// Example: a window of 300 at speed 0.1 steps 30; a window of 50 would give 5, which is raised to
// the minimum of 10.
int PS_Scroll_Step(const SheetElement& area, const SheetElement& slider, bool vertical) {
  const int window = vertical ? area.y1 - area.y0 + 1 : area.x1 - area.x0 + 1;
  return std::max(10, static_cast<int>(slider.speed * window));
}

// A press on a slider: arrows and the track step, the thumb follows the
// mouse.  True when the area ends at another position than it had.
bool PS_Press_Slider(PropSheet& s, SheetElement& slider) {
  SheetElement* area = PS_Find(slider.area);
  // Only a live slider (activity 1) whose area still exists does anything.
  if (!area || slider.activity != 1) return false;
  const int old_x = area->sx, old_y = area->sy;
  const bool vertical = slider.type == E_VSLIDER;
  SliderGeometry g = PS_Slider_Of(s, slider, *area);
  const int pos = vertical ? M_YPOS : M_XPOS;
  const int window = vertical ? area->y1 - area->y0 + 1 : area->x1 - area->x0 + 1;
  // The arrows are tested first. A press in the track before or after the thumb then pages by one
  // whole window. The thumb1 >= thumb0 tests skip a slider with no thumb, whose thumb1 stays at
  // its default of -1.
  if (g.arrow0.Contains(M_XPOS, M_YPOS)) {
    PS_Scroll_Area(s, *area, vertical, -PS_Scroll_Step(*area, slider, vertical));
  } else if (g.arrow1.Contains(M_XPOS, M_YPOS)) {
    PS_Scroll_Area(s, *area, vertical, PS_Scroll_Step(*area, slider, vertical));
  } else if (g.thumb1 >= g.thumb0 && pos < g.thumb0) {
    PS_Scroll_Area(s, *area, vertical, -window);
  } else if (g.thumb1 >= g.thumb0 && pos > g.thumb1) {
    PS_Scroll_Area(s, *area, vertical, window);
  } else if (g.thumb1 >= g.thumb0) {
    // Dragging maps thumb travel onto scroll range in proportion. Example: content 1000, window
    // 200, track 150, thumb 30: a move of 12 pixels gives 12*800/120 = 80. The long long product
    // keeps large contents from overflowing.
    const int content = vertical ? area->content_h : area->content_w;
    const int track = (vertical ? g.track.y1 - g.track.y0 : g.track.x1 - g.track.x0) + 1;
    const int thumb = g.thumb1 - g.thumb0 + 1;
    const int start_pos = pos, start_scroll = vertical ? area->sy : area->sx;
    HostEvent ev;
    while (M_LEFT) {
      Host_Next_Event(&ev, -1);
      // Only moves count. A track no longer than the thumb has no room to move, and skipping it
      // also avoids a division by zero.
      if (ev.kind != EV_MOVE || track <= thumb) continue;
      const int moved = (vertical ? M_YPOS : M_XPOS) - start_pos;
      const int target = start_scroll + static_cast<int>(static_cast<long long>(moved) *
                                                         (content - window) / (track - thumb));
      // Passes the difference from the current origin, so Clamp_Scroll still bounds the target.
      PS_Scroll_Area(s, *area, vertical, target - (vertical ? area->sy : area->sx));
    }
  }
  // Compared with the start rather than with single steps, so any net movement of the press
  // reports true.
  return area->sx != old_x || area->sy != old_y;
}

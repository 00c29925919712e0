// The event loop of property sheets (Edit_Prop_Sheet): presses, the
// wheel, keys, the close button and tool tips, and the hooks the module
// gives it.
#include <algorithm>
#include <cstdlib>

#include "host/hostedit.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostsheet_intern.h"
#include "host/hostsvc.h"

static int* return_flag = nullptr;
static void (*sometimes_fct)(void) = nullptr;
static void (*always_fct)(void) = nullptr;
static bool always_on = false;
static JOVCloseFct close_fct = nullptr;
static void (*exit_fct)(int) = nullptr;

void PS_Reset_Loop_Hooks(void) {
  return_flag = nullptr;
  sometimes_fct = nullptr;
  always_fct = nullptr;
  always_on = false;
  close_fct = nullptr;
}

void Set_Prop_Sheet_ReturnFlag(int* flag) { return_flag = flag; }
int* Get_Prop_Sheet_ReturnFlag(void) { return return_flag; }
void Set_CallSometimesFunc_to_PS(void (*fct)(void)) { sometimes_fct = fct; }
void (*Get_CallSometimesFunc_of_PS(void))(void) { return sometimes_fct; }
void Define_Call_Allways_Function(void (*fct)(void)) { always_fct = fct; }
void Activate_Call_Allways_Function(int on) { always_on = on != 0; }
void JOVSetCloseFct(JOVCloseFct fct) { close_fct = fct; }

void Host_Set_Exit_Function(void (*fct)(int status)) { exit_fct = fct; }

static void End_Program(int status) {
  if (exit_fct) {
    exit_fct(status);
    return;
  }
  Host_Close_Window();
  std::exit(status);
}

// The active float field after e, or before it; null when there is none.
static SheetElement* Neighbour_Float_Field(PropSheet& s, const SheetElement* e, bool back) {
  SheetElement* before = nullptr;
  bool after = false;
  for (auto& f : s.elements) {
    if (f.get() == e) {
      if (back) return before;
      after = true;
    } else if (f->type == E_FLOAT && f->activity == 1 && f->number) {
      if (after) return f.get();
      before = f.get();
    }
  }
  return nullptr;
}

// Edits a float field; in auto mode Tab goes on to the next active field
// and Shift+Tab back to the previous one.  A press outside the edit box
// ends the edit and is put back: the next pass of the sheet's loop takes
// it where it was made.
static void Edit_Float_Field(PropSheet& s, SheetElement* e) {
  while (e) {
    const SheetBox b = PS_Box_Of(s, *e);
    const int r = Short_Edit_Float(b.x0, b.y0, e->format.c_str(), e->number);
    PS_Paint_Float(s, *e);
    pxFlsh();
    if (Short_Edit_Put_Back_Press() || r == 0 || !s.auto_float) return;
    e = Neighbour_Float_Field(s, e, LAST_SHEET_EDIT_KEY == HOST_KEY_SHIFT_TAB);
  }
}

static bool Step_Float(PropSheet& s, SheetElement& e) {
  const SheetBox b = PS_Box_Of(s, e);
  if (!e.stepper || !e.number || M_XPOS < b.x1 - 12) return false;
  const double v = *e.number + (M_YPOS <= (b.y0 + b.y1) / 2 ? e.step : -e.step);
  *e.number = std::max(e.minimum, std::min(e.maximum, v));
  PS_Paint_Float(s, e);
  pxFlsh();
  return true;
}

// Holds a pressed button until the release; true when released over it.
static bool Track_Press(PropSheet& s, SheetElement& e) {
  const SheetBox b = PS_Box_Of(s, e);
  bool inside = true;
  if (e.type == E_HELP) PS_Paint_Help(s, e, true);
  else PS_Paint_Button(s, e, true);
  pxFlsh();
  HostEvent ev;
  while (M_LEFT) {
    Host_Next_Event(&ev, -1);
    const bool now = b.Contains(M_XPOS, M_YPOS);
    if (now != inside && e.action) {
      if (e.type == E_HELP) PS_Paint_Help(s, e, now);
      else PS_Paint_Button(s, e, now);
      pxFlsh();
    }
    inside = now;
  }
  if (e.type == E_HELP) PS_Paint_Help(s, e, false);
  else PS_Paint_Button(s, e, false);
  return b.Contains(M_XPOS, M_YPOS);
}

static void Drag_Sheet(PropSheet& s) {
  int last_x = M_XPOS, last_y = M_YPOS;
  HostEvent ev;
  while (M_LEFT) {
    Host_Next_Event(&ev, -1);
    if (ev.kind != EV_MOVE && ev.kind != EV_UP) continue;
    if (M_XPOS < 0 || M_YPOS < 0) continue;  // the mouse left the screen
    PS_Move_Sheet(s, M_XPOS - last_x, M_YPOS - last_y);
    last_x = M_XPOS;
    last_y = M_YPOS;
  }
}

// An area that the sheet scrolled, by the wheel or its slider, ends the
// edit with the code of the escape area that reports mouse moves over it:
// its owner builds the area's page again for the position it now shows,
// as after a move of the mouse in it, since a page may place items by the
// part of it that is in view.  False, and the wait goes on, for an area
// that no such escape area covers.
static bool Report_Scrolled(PropSheet& s, const SheetElement& area, int* code) {
  const SheetBox b = PS_Box_Of(s, area);
  for (auto& p : s.elements)
    if (p->type == E_ESCAPE && p->move_event && p->activity == 1 && PS_Box_Of(s, *p).Contains(b.x0, b.y0)) {
      PS_Hide_Tool_Tip();
      *code = p->code;
      return true;
    }
  return false;
}

// A left press; returns true with the code when it ends the edit.
static bool Press(PropSheet& s, int* code) {
  const int x = M_XPOS, y = M_YPOS;
  const SheetBox sb = PS_Sheet_Box(s);
  PS_Hide_Tool_Tip();
  if (s.framed && x >= sb.x0 && x <= sb.x1 && y >= sb.y0 && y < sb.y0 + kTitleHeight) {
    Drag_Sheet(s);
    return false;
  }
  for (auto& p : s.elements) {  // sliders, buttons, fields and tabs before escape areas
    SheetElement& e = *p;
    if (e.type == E_ESCAPE || e.type == E_AREA || e.type == E_REGISTER) continue;
    if (e.type == E_VSLIDER || e.type == E_HSLIDER) {
      // The sliders of areas switched off (the hidden pages of a register)
      // may lie under the shown one's: only a live slider takes the press.
      SheetElement* area = PS_Find(e.area);
      if (e.activity == 1 && area && PS_Slider_Of(s, e, *area).box.Contains(x, y))
        return PS_Press_Slider(s, e) && Report_Scrolled(s, *area, code);
      continue;
    }
    if (e.activity != 1 || !PS_Box_Of(s, e).Contains(x, y)) continue;
    switch (e.type) {
      case E_BUTTON:
        if (!Track_Press(s, e)) return false;
        if (e.target) {
          *e.target = e.value;
          for (auto& q : s.elements)  // radio buttons of the same variable
            if (q->type == E_BUTTON && q->target == e.target) PS_Paint_Button(s, *q, false);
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
        SheetElement* reg = PS_Find(e.reg);
        if (reg) {
          for (std::size_t i = 0; i < reg->members.size(); ++i)
            if (reg->members[i] == e.handle) reg->selected = static_cast<int>(i);
          PS_Paint_Register(s, *reg);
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
    if (p->type == E_ESCAPE && p->activity == 1 && PS_Box_Of(s, *p).Contains(x, y)) {
      *code = p->code;
      return true;
    }
  if (!sb.Contains(x, y) && s.has_outside) {
    *code = s.outside_code;
    return true;
  }
  return false;
}

static SheetElement* Area_Under_Mouse(PropSheet& s, bool* vertical) {
  for (auto& p : s.elements)
    if (p->type == E_AREA && p->activity == 1 && PS_Box_Of(s, *p).Contains(M_XPOS, M_YPOS) &&
        (p->vslider || p->hslider)) {
      *vertical = p->vslider != 0;
      return p.get();
    }
  return nullptr;
}

// Scrolls the area under the mouse by the pending wheel steps; true with
// the code of its owner when it moved (Report_Scrolled).
static bool Wheel(PropSheet& s, int* code) {
  if (M_SCROLL == 0) return false;
  bool vertical = true, moved = false;
  SheetElement* area = Area_Under_Mouse(s, &vertical);
  if (area) {
    SheetElement* slider = PS_Find(vertical ? area->vslider : area->hslider);
    const int step = slider ? PS_Scroll_Step(*area, *slider, vertical) : 10;
    moved = PS_Scroll_Area(s, *area, vertical, -M_SCROLL * step);
  }
  M_SCROLL = 0;
  return moved && Report_Scrolled(s, *area, code);
}

// The window's close button; returns true with the code to return.
static bool Close(PropSheet& s, int* code) {
  // Taken before the callback asks its question: the question's own sheet
  // would take a close still pending as the answer "no".
  Host_Take_Close();
  if (s.has_break) {
    *code = s.break_code;
    return true;
  }
  if (close_fct && close_fct() == 0x8000) {
    End_Program(0);
    *code = -1;
    return true;
  }
  if (Host_Close_Pending()) {  // an exhausted source: nothing can come any more
    Host_Message_Line("no more events: the program ends");
    End_Program(0);
    *code = -1;
    return true;
  }
  return false;
}

static SheetElement* Move_Area_Under_Mouse(PropSheet& s) {
  for (auto& p : s.elements)
    if (p->type == E_ESCAPE && p->move_event && p->activity == 1 &&
        PS_Box_Of(s, *p).Contains(M_XPOS, M_YPOS))
      return p.get();
  return nullptr;
}

static void Hover(PropSheet& s) {
  for (auto& p : s.elements)
    if ((p->type == E_BUTTON || p->type == E_HELP) && !p->comment.empty() &&
        PS_Box_Of(s, *p).Contains(M_XPOS, M_YPOS)) {
      PS_Show_Tool_Tip_Of(s, *p);
      return;
    }
  PS_Hide_Tool_Tip();
}

// A key: Esc, Enter and F1 as the sheet binds them; with the mouse in an
// area that reports mouse moves the key stays for the area's owner.
static bool Key(PropSheet& s, int* code) {
  if (SheetElement* area = Move_Area_Under_Mouse(s)) {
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
  PropSheet* s = PS_Innermost();
  if (!s) return -1;
  if (!s->active) Activate_Prop_Sheet();
  pxFlsh();
  int code = 0;
  if (Wheel(*s, &code)) return code;  // a wheel turned while the owner looked at its area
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
        if (SheetElement* area = Move_Area_Under_Mouse(*s)) {
          PS_Hide_Tool_Tip();
          return area->code;
        }
        Hover(*s);
        break;
      case EV_DOWN:
        if (ev.button == 1 && Press(*s, &code)) return code;
        break;
      case EV_WHEEL:
        if (Wheel(*s, &code)) return code;
        break;
      case EV_KEY:
        if (Key(*s, &code)) return code;
        break;
      default:
        break;
    }
  }
}

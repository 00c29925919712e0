// Buttons, help buttons, float fields and registers of property sheets.
#include <algorithm>
#include <cmath>

#include "host/hostevent.h"
#include "host/hostsheet_intern.h"

// These shared rasters have no bits or text, only a size and a last field that tells them apart.
JOVRaster* const SYMBOLIC_BREAK_RASTER = new JOVRaster{28, 20, nullptr, nullptr, 1};
JOVRaster* const SYMBOLIC_OK_RASTER = new JOVRaster{28, 20, nullptr, nullptr, 2};
JOVRaster* const SYMBOLIC_MORE_RASTER = new JOVRaster{20, 14, nullptr, nullptr, 3};
JOVRaster* const RADIO_BUTTON_LAYOUT = new JOVRaster{13, 13, nullptr, nullptr, 4};

int Add_Single_Button_to_PS(int x, int y, int framed, int code, int value, const JOVRaster* picture,
                            int* target) {
  // The element starts as a point; its far corner is set below once the picture size is known.
  SheetElement* e = PS_Add(E_BUTTON, x, y, x, y, code);
  if (!e) return 0;
  if (picture) {
    e->picture = *picture;
    // Text is kept only for a raster without bits, which is then drawn as a text button.
    if (picture->text && !picture->bits) e->picture_text = picture->text;
  }
  e->picture.text = nullptr;  // the copy above keeps the text
  e->framed = framed != 0;
  e->value = value;
  e->target = target;
  int w = 0, h = 0;
  // Example: a framed 28x20 picture at (10,10) gives x1 = 10+28+4-1 = 41 and y1 = 33.
  PS_Raster_Size(e->picture, e->picture_text, &w, &h);
  const int pad = e->framed ? 4 : 0;
  e->x1 = x + w + pad - 1;
  e->y1 = y + h + pad - 1;
  return e->handle;
}

void Reset_Button_Frame(int button) {
  SheetElement* e = PS_Find(button);
  // Only the flag changes; nothing is repainted here.
  if (e && e->type == E_BUTTON) e->framed = false;
}

void Change_Action_State_PS(int button, int on) {
  SheetElement* e = PS_Find(button);
  // With action off, Track_Press does not repaint the button as the mouse leaves and re-enters it.
  if (e && e->type == E_BUTTON) e->action = on != 0;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
  PropSheet* s = nullptr;
  SheetElement* e = PS_Find(button, &s);
  if (!e || e->type != E_BUTTON) return;
  // The box is on the screen, with the displacement added. pxQSvR sizes the buffer that pxSvRc
  // then fills.
  const SheetBox b = PS_Box_Of(*s, *e);
  e->snapshot.resize(static_cast<std::size_t>(pxQSvR(b.x0, b.y0, b.x1, b.y1)));
  pxSvRc(b.x0, b.y0, b.x1, b.y1, e->snapshot.data());
}

void Set_Comment_to_Button_PS(int button, const char* comment) {
  // A null pointer clears the comment, and Hover shows no tool tip for an empty one.
  if (SheetElement* e = PS_Find(button)) e->comment = comment ? comment : "";
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy) {
  PropSheet* s = nullptr;
  SheetElement* e = PS_Find(button, &s);
  if (!e) return;
  const SheetBox b = PS_Box_Of(*s, *e);
  // Moves the cursor to the button's screen centre plus the offset.
  msStCu((b.x0 + b.x1) / 2 + dx, (b.y0 + b.y1) / 2 + dy);
}

int Add_Help_to_PS(int x, int y, const char* topic) {
  // A fixed 24x22 box whose tool tip reads "Hilfe".
  SheetElement* e = PS_Add(E_HELP, x, y, x + 23, y + 21, 0);
  if (!e) return 0;
  e->topic = topic ? topic : "";
  e->comment = "Hilfe";
  return e->handle;
}

int Add_Float_to_PS(int x, int y, int width, const char* format, double* value, int active,
                    int code) {
  // The width is clamped to 1..60. The box is 8 pixels per unit plus 8 wide and 19 high; for
  // example, width 10 gives x1 = x+88.
  if (width < 1) width = 1;
  if (width > 60) width = 60;
  SheetElement* e = PS_Add(E_FLOAT, x, y, x + 8 * width + 8, y + 18, code);
  if (!e) return 0;
  e->number = value;
  e->format = format ? format : "%g";
  e->width = width;
  // Any nonzero value makes the field active. The loop edits only fields that also have a number
  // pointer.
  e->activity = active ? 1 : 0;
  return e->handle;
}

void Add_SingleStep_to_Float(int field, double minimum, double maximum, double step) {
  SheetElement* e = PS_Find(field);
  if (!e || e->type != E_FLOAT) return;
  // The field widens by 13 only on the first call, so repeated calls do not grow it. Step_Float
  // takes presses in those rightmost 13 pixels.
  if (!e->stepper) e->x1 += 13;
  e->stepper = true;
  // Reversed bounds are swapped, and only the step's magnitude is kept.
  e->minimum = std::min(minimum, maximum);
  e->maximum = std::max(minimum, maximum);
  e->step = std::fabs(step);
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1) {
  SheetElement* e = PS_Add(E_REGISTER, x0, y0, x1, y1, 0);
  return e ? e->handle : 0;
}

int Add_Member_to_Register(int reg, int x0, int y0, int x1, int y1, int code) {
  SheetElement* r = PS_Find(reg);
  if (!r || r->type != E_REGISTER) return 0;
  SheetElement* m = PS_Add(E_MEMBER, x0, y0, x1, y1, code);
  if (!m) return 0;
  m->reg = reg;
  // Looked up again after PS_Add, as Add_Slider does for its area.
  r = PS_Find(reg);
  r->members.push_back(m->handle);
  return m->handle;
}

void Set_Selected_Register_Member(int reg, int index) {
  PropSheet* s = nullptr;
  SheetElement* r = PS_Find(reg, &s);
  // An index out of range is ignored. The register is repainted only on an active sheet.
  if (!r || r->type != E_REGISTER || index < 0 || index >= static_cast<int>(r->members.size()))
    return;
  r->selected = index;
  if (s->active) PS_Paint_Register(*s, *r);
}

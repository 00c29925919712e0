// The leave dialog and the query sheet: a framed sheet with cancel and OK
// buttons over a view area that holds the body, and the centre that each
// sheet keeps for the run so that it reopens where the user left it.
#include "widgets/shelldlg.h"

#include <algorithm>

#include "host/hostdraw.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"
#include "jovlib/modctx.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

enum {
  CANCEL_CODE = 1,
  OK_CODE = 2,
  BODY_CODE = 20,  // the mouse entered the body's area
  SLIDER_WIDTH = 17,
  LINE_STEP = 18,
  THREE_CHOICE_APPLICATION = 166,
};

// A sheet's centre on the screen, set to the screen centre at the first
// opening and then moved with the sheet.
struct SheetCentre {
  int set;
  int x, y;
  int background;  // 252/250/236, looked up at the first opening
};

static SheetCentre leave_centre, query_centre;

// The sheet's place and its body's area (view area rectangle without the
// slider's width in w).
struct SheetPlan {
  int x0, y0, x1, y1;
  int w, h;    // body area: (x0 + 10, y0 + 40) to (x0 + 10 + w, y0 + 40 + h)
  int slider;  // 0 or the slider's width
};

static void Start_Centre(SheetCentre* c) {
  if (c->set) return;
  c->set = 1;
  c->x = NPIXEL_X / 2;
  c->y = NPIXEL_Y / 2;
  c->background = Nearest_Color_Index(252, 250, 236);
}

// Places a sheet of width m and height d whose top lies top_offset above
// the centre, lets the host move it onto the screen, and keeps the centre
// of the place it got.
static void Place_Sheet(SheetCentre* c, SheetPlan* p, int m, int d, int top_offset) {
  p->x0 = c->x - m / 2;
  p->x1 = p->x0 + m - 1;
  p->y0 = c->y - top_offset;
  p->y1 = p->y0 + d - 1;
  Check_Prop_Sheet_Frames(&p->x0, &p->y0, &p->x1, &p->y1);
  c->x = p->x0 + m / 2;
  c->y = p->y0 + top_offset;
}

// Shows the sheet and runs it until OK or cancel; returns the code of the
// button (OK_CODE or CANCEL_CODE).  The body draws the view area's items
// afresh in every pass, so option items show the value just clicked.
static int Run_Sheet(SheetCentre* c, const SheetPlan& p, const char* title, bool with_ok,
                     bool mouse_on_ok, const char* help, QueryBodyFct body, void* data) {
  const int buffer_mode = pxBuff(-1);
  Define_Prop_Sheet(p.x0, p.y0, p.x1, p.y1, 1, 1, title, 10, 1);
  const int cancel = Add_Single_Button_to_PS(p.x0 + 30, p.y1 - 28, 1, CANCEL_CODE, 0, SYMBOLIC_BREAK_RASTER, nullptr);
  int ok = 0;
  if (with_ok) ok = Add_Single_Button_to_PS(p.x1 - 50, p.y1 - 28, 1, OK_CODE, 0, SYMBOLIC_OK_RASTER, nullptr);
  if (help) Add_Help_to_PS(static_cast<int>((p.x0 + p.x1) * 0.5 - 10), p.y1 - 28, help);
  Move_Mouse_Cursor_to_Button_of_PS(mouse_on_ok && ok ? ok : cancel, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  const int bx0 = p.x0 + 10, by0 = p.y0 + 40;
  const int escape = Add_Escape_Area_to_PS(bx0, by0, bx0 + p.w, by0 + p.h, 1, BODY_CODE);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int view = Create_Scrollable_View_Area(bx0, by0, bx0 + p.w + p.slider, by0 + p.h, 0, p.slider ? 1 : 0);
  Set_View_Area_Frame_Flag(view, 0);
  Set_View_Area_Background(view, c->background);
  Activate_Prop_Sheet();
  pxBuff(buffer_mode);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code;
  for (;;) {
    Clear_View_Area(view);
    int y = 20;
    body(view, 20, &y, data);
    Show_View_Area(view);
    code = Edit_Prop_Sheet();
    if (code == OK_CODE || code == CANCEL_CODE) break;
    if (code < 0) {  // no sheet to wait in: counts as cancelled
      code = CANCEL_CODE;
      break;
    }
    if (code == 0) {  // the main loop's timer asks its loop for a pass: it runs after this sheet
      if (int* flag = Get_Prop_Sheet_ReturnFlag()) *flag = 0;
      continue;
    }
    if (code == BODY_CODE) Handle_View_Area_Event(view);
  }
  c->x += dx;
  c->y += dy;
  Delete_View_Area(view);
  Undefine_Prop_Sheet();
  return code;
}

void Restart_Shell_Dialogs(void) {
  leave_centre = SheetCentre();
  query_centre = SheetCentre();
}

/* ---- the leave dialog ---- */

static int leave_answer = 1;
static int leave_enabled = 1;  // the option items are always active

static void Leave_Two_Choices(int view, int, int*, void*) {
  const SketchPalette& f = Sketch_Palette;
  Add_Text_Item_to_Area(view, 20, 20, "Bearbeitungszustand", f.normal_font_bold, f.black, 0);
  Add_Option_Item_to_Area(view, 40, 20 + LINE_STEP, "speichern und beenden", f.normal_font, f.black, 1,
                          &leave_answer, &leave_enabled);
  Add_Option_Item_to_Area(view, 40, 20 + 2 * LINE_STEP, "beenden ohne zu speichern", f.normal_font,
                          f.black, 0, &leave_answer, &leave_enabled);
}

static void Leave_Three_Choices(int view, int, int*, void*) {
  const SketchPalette& f = Sketch_Palette;
  Add_Text_Item_to_Area(view, 20, 20, "Bearbeitungszustand", f.normal_font_bold, f.black, 0);
  Add_Option_Item_to_Area(view, 40, 38, "berechnen und speichern", f.normal_font, f.black, 1,
                          &leave_answer, &leave_enabled);
  Add_Text_Item_to_Area(view, 40, 50, "(Aktualisierung der Druckliste)", f.small_font, f.black, 0);
  Add_Option_Item_to_Area(view, 40, 68, "speichern ohne zu rechnen", f.normal_font, f.black, 2,
                          &leave_answer, &leave_enabled);
  Add_Text_Item_to_Area(view, 40, 80, "(Druckliste wird nicht neu erstellt)", f.small_font, f.black, 0);
  Add_Option_Item_to_Area(view, 40, 98, "nicht speichern", f.normal_font, f.black, 0, &leave_answer,
                          &leave_enabled);
}

int Leave_Dialog(void) {
  if (Batch_Mode_Flag) return -1;
  Start_Centre(&leave_centre);
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const bool three = CurOb_Application_Number() == THREE_CHOICE_APPLICATION;
  SheetPlan p = {};
  p.h = three ? 110 : 70;
  p.w = std::min(W, 280);
  int d, g;  // sheet height and the offset of its top from the centre
  if (H - 104 > p.h) {
    d = three ? 195 : 155;
    p.w -= 40;
    g = three ? -97 : -77;
  } else {  // too low for the screen: the options scroll
    p.slider = SLIDER_WIDTH;
    d = H - 20;
    p.w -= 57;
    g = -(d / 2);
    p.h = H - 105;
  }
  Place_Sheet(&leave_centre, &p, p.slider + p.w + 20, d, -g);
  leave_answer = 1;
  const int code = Run_Sheet(&leave_centre, p, "BEARBEITUNG BEENDEN", true, true, nullptr,
                             three ? Leave_Three_Choices : Leave_Two_Choices, nullptr);
  return code == OK_CODE ? leave_answer : -1;
}

/* ---- the query sheet ---- */

static const SheetPlan* open_query = nullptr;  // while a query sheet runs

int Open_Query_Sheet_Box(int* x0, int* y0, int* x1, int* y1) {
  if (!open_query) return 0;
  *x0 = open_query->x0, *y0 = open_query->y0, *x1 = open_query->x1, *y1 = open_query->y1;
  return 1;
}

// How wide the body's content is: drawn once into an area of its own that
// is never shown.  The width ends 10 pixels behind the longest line.
static int Body_Content_Width(QueryBodyFct body, void* data) {
  const int slot = Reserve_View_Area_Slot();
  if (slot < 0) return 0;
  int y = 20, w = 0, h = 0;
  body(slot, 20, &y, data);
  Get_View_Area_Content_Size(slot, &w, &h);
  Delete_View_Area(slot);
  return w;
}

int Ask_Query_Sheet(int mode, int width, int height, const char* help, void* data, QueryBodyFct body) {
  if (Batch_Mode_Flag || !body) return 0;
  Start_Centre(&query_centre);
  const int W = NPIXEL_X, H = NPIXEL_Y;
  SheetPlan p = {};
  // A line longer than the width asked for widens the sheet, so that no
  // text is cut at its right edge; the margin then is 20 on both sides.
  p.w = std::min(W - 40, std::max(width, Body_Content_Width(body, data) + 10));
  p.h = height;
  if (H - 104 <= p.h) {
    p.slider = SLIDER_WIDTH;
    p.h = H - 105;
    p.w -= SLIDER_WIDTH;
  }
  const int n = p.h + 85;
  Place_Sheet(&query_centre, &p, p.w + p.slider + 20, n, n / 2);
  const bool with_ok = mode == 0 || mode == 1;
  open_query = &p;
  const int code = Run_Sheet(&query_centre, p, mode < 0 ? "Info" : "Nachfrage", with_ok, mode == 1, help,
                             body, data);
  open_query = nullptr;
  return code == OK_CODE ? 1 : 0;
}

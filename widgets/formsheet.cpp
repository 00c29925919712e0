// The form sheet runner: opening a sheet from its description (frame,
// register tabs, page areas, buttons), the event loop that rebuilds the
// current page after every event, the confirm and cancel paths with their
// commits and vetoes, and the stack of nested sheets.
#include "widgets/formsheet.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/countmem.h"
#include "itools/textblob.h"
#include "jovlib/modctx.h"
#include "widgets/dlggadget.h"
#include "widgets/form_intern.h"
#include "widgets/formfield.h"
#include "widgets/formhover.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// Pixel sizes, the nesting limit, the register sheet's id and button events, and the remark
// editor's size. PER_PAGE equals the seven per-page arrays that Run cuts from SheetLevel::block.
enum {
  LEVELS_MAX = 5,
  TITLE_BAR = 33,
  BUTTON_ROW = 27,
  SLIDER = 17,
  TABLE_ROW_HEIGHT = 20,
  PER_PAGE = 7,  // ints a level keeps per page
  REGISTER_SHEET_ID = 140,
  REGISTER_CANCEL = 1,
  REGISTER_CONFIRM = 2,
  REMARK_SIZE = 5000,
};

// Run_Form_Sheet and Run_Register_Table_Sheet use LAYOUT_TABLE. Run_Register_Sheet uses
// LAYOUT_REGISTER, which has fixed geometry, button codes 1 and 2, and disabled mode-0 tabs.
enum Layout { LAYOUT_TABLE, LAYOUT_REGISTER };

// One open sheet.
struct SheetLevel {
  // Points to the caller's description, or to own for a register sheet. The level does not own it.
  RegisterTableSheet* sheet;
  // The caller's array of count pages. The runner reads modes from it and writes the scroll
  // offsets back when the sheet ends.
  RegisterTablePage* pages;
  int count;
  int layout;
  // current changes on tab events and in Select_Register_Page. Change_Page compares it with shown
  // to decide whether to switch view areas.
  int current, shown;  // the current page and the page shown last (-1: none yet)
  bool tab_event;      // the current page came from a tab: the veto decides
  // True only with more than one page. Only then are the strip and the register created.
  bool tabs;
  // The screen corners handed to Define_Prop_Sheet. Drawing adds dx and dy to them.
  int x0, y0, x1, y1;  // as defined
  // Register_Form_Area receives their addresses, so the level stays at its slot in levels while
  // the sheet is open.
  int dx, dy;          // displacement, bound to the host
  int centre_x, centre_y;  // the remembered centre the sheet opened at
  // The handle from Add_Register_to_PS. It stays 0 without tabs, and Select_Tab tests for that.
  int reg;
  // Tab slots are slot_width wide and one pixel apart.
  int strip_x0, strip_y0, strip_x1, strip_y1, slot_width;
  // 100 and 200 in the table layout, 1 and 2 in the register layout. Only these two events end the
  // loop directly.
  int cancel_code, confirm_code;
  // focus stays 0 for types without a focus button. Then neither the OK button nor the cursor jump
  // is set.
  int focus, focus_code;  // the button that Enter presses
  // Horizontal extent of the info-line field, between the help and the confirm button.
  int info_x0, info_x1;
  // A single allocation of PER_PAGE * count ints, freed in End_Sheet. The seven pointers below
  // point into it at steps of count ints and are never freed on their own.
  int* block;  // PER_PAGE ints per page, cut into the arrays below
  // Indexed by page, including mode -2 pages, so the page event FORM_SHEET_PAGE_EVENT + p maps
  // straight back to p.
  int* member;
  // table, area and escape hold -1 for a page without a view area. draw_table is 1 once the table
  // exists. registered counts hover registrations. first_shown marks pages already built once.
  int* table;
  int* draw_table;
  int* area;
  int* escape;
  int* registered;
  int* first_shown;
  // Run keeps this field across its reset of the level, because Run_Register_Sheet fills it before
  // calling Run.
  RegisterTableSheet own;  // the description of a fixed-layout register sheet
};

// One slot per nesting depth; levels[depth - 1] is the innermost open sheet.
static SheetLevel levels[LEVELS_MAX];
static int depth = 0;
// The table and register layouts each remember their own centre. End_Sheet stores the centre plus
// the displacement, so the next sheet opens where the last one was left.
static bool centre_known = false;
static int centre_x = 0, centre_y = 0;
static bool register_centre_known = false;
static int register_centre_x = 0, register_centre_y = 0;
// Set by callbacks through the Request functions. Run_Loop reads cancel and confirm after
// Dispatch; Build_Current_Page reads rebuild.
static bool request_cancel = false, request_confirm = false, request_rebuild = false;
// Nonzero makes Open_Sheet move the mouse onto the focus button.
static int cursor_jump = 1;
// The text-only picture for the single button of types 1, 3 and 8.
static const JOVRaster kWeiter{0, 0, nullptr, "Weiter      ", 0};

// --- Descriptions ----------------------------------------------------------------------------

RegisterTableSheet* Init_Register_Table_Sheet(RegisterTableSheet* sheet) {
  // The whole description is zeroed first, so every callback is null and every string empty; then
  // the non-zero defaults are set. page and preset_event at -1 mean no page is asked for and no
  // event is preset.
  assert(sheet);
  std::memset(sheet, 0, sizeof *sheet);
  sheet->id_base = 40;
  sheet->content_height = 150;
  sheet->content_width = 200;
  sheet->margin_top = sheet->margin_bottom = sheet->margin_left = sheet->margin_right = 8;
  sheet->page = -1;
  sheet->preset_event = -1;
  return sheet;
}

// A null array or n below 1 does nothing. Each page is zeroed, then given its defaults.
void Init_Register_Table_Pages(int n, RegisterTablePage* pages) {
  for (int i = 0; pages && i < n; ++i) {
    RegisterTablePage& p = pages[i];
    std::memset(&p, 0, sizeof p);
    // Mode 1 is a normal, selectable tab. A -1 in the area and scroll fields means "not set".
    p.mode = 1;
    p.tab_colour = -9;
    p.greyed_tab_colour = -6;
    p.area_x = p.area_y = p.area_width = p.area_height = -1;
    p.scroll_x = p.scroll_y = -1;
    p.table_width = -1;
    p.table_x = 30;
    p.table_y = 10;
  }
}

// --- Opening -------------------------------------------------------------------------------------

static int Min(int a, int b) { return a < b ? a : b; }

// The page region of the sheet: the interior inside the margins, below the
// title bar and the tabs, above the button row.
struct Region {
  int x0, y0, x1, y1;
};

// Places the text by counting the visible pages before p, as Add_Tabs counts slots. For example,
// with page 1 hidden, page 3 is at visible = 2, so x = strip_x0 + 2 * (slot_width + 1) + 8. Hidden
// pages and sheets with a tab bitmap get no text.
static void Draw_Tab_Text(const SheetLevel& l, int p, int colour) {
  const RegisterTablePage& page = l.pages[p];
  if (page.mode == -2 || l.sheet->tab_bitmap[0]) return;
  int visible = 0;
  for (int i = 0; i < p; ++i) visible += l.pages[i].mode != -2;
  const int x = l.strip_x0 + visible * (l.slot_width + 1) + 8;
  const int bottom = l.strip_y1;
  // The register layout draws one coloured line. The table layout draws in the foreground colour,
  // with one line or two when a subtitle is set.
  if (l.layout == LAYOUT_REGISTER) {
    Draw_Screen_Text_Coloured(x + l.dx, bottom - 10 + l.dy, page.tab_title, 0x1000, colour);
    return;
  }
  // The foreground colour is saved because Draw_Funny_Text_to_PS draws in it; it is restored
  // afterwards.
  const int old = pxQFgc(nullptr);
  pxFgc(colour);
  if (page.tab_subtitle[0]) {
    Draw_Funny_Text_to_PS(x + l.dx, bottom - 18 + l.dy, page.tab_subtitle, 0x1002, 0);
    Draw_Funny_Text_to_PS(x + l.dx, bottom - 6 + l.dy, page.tab_title, 0x1000, 0);
  } else {
    Draw_Funny_Text_to_PS(x + l.dx, bottom - 10 + l.dy, page.tab_title, 0x1000, 0);
  }
  pxFgc(old);
}

// The tab strip in the background colour with the tab bitmap or the tab
// texts (mode-0 pages greyed in the table layout), then the selected tab.
static void Draw_Tabs(const SheetLevel& l) {
  const int colour = pxQFgc(nullptr);
  pxFgc(GetJOVColor(-1));
  pxRect(l.strip_x0 + l.dx, l.strip_y0 + l.dy, l.strip_x1 + l.dx, l.strip_y1 + l.dy);
  pxFgc(colour);
  if (l.sheet->tab_bitmap[0])
    pxDrawTransparentDIB(l.sheet->tab_bitmap, l.strip_x0 + l.dx, l.strip_y0 + l.dy,
                         l.strip_x1 + l.dx, l.strip_y1 + l.dy, 201, -1, 192, 192, 192);
  for (int p = 0; p < l.count; ++p) {
    const RegisterTablePage& page = l.pages[p];
    const bool greyed = l.layout == LAYOUT_TABLE && page.mode == 0;
    Draw_Tab_Text(l, p, greyed ? page.greyed_tab_colour : page.tab_colour);
  }
  Set_Selected_Register_Member(l.reg, l.current);
}

// The slot width is tab_width in the table layout when it is 1 or more; otherwise the strip is
// shared among the visible pages. For example, a 300-pixel strip with 3 visible pages gives 300 /
// 3 - 1 = 99, so slots start 100 pixels apart. With no visible page, the slot is the whole strip.
static void Add_Tabs(SheetLevel& l) {
  int visible = 0;
  for (int p = 0; p < l.count; ++p) visible += l.pages[p].mode != -2;
  const int strip_width = l.strip_x1 - l.strip_x0 + 1;
  const int asked = l.layout == LAYOUT_TABLE ? l.sheet->tab_width : 0;
  l.slot_width = asked >= 1 ? asked : (visible > 0 ? strip_width / visible - 1 : strip_width);
  l.reg = Add_Register_to_PS(l.strip_x0, l.strip_y0, l.strip_x1, l.strip_y1);
  int slot = 0;
  for (int p = 0; p < l.count; ++p) {
    const RegisterTablePage& page = l.pages[p];
    int mx0 = l.strip_x1, mx1 = l.strip_x1;  // a page without tab: an empty member at the end
    if (page.mode != -2) {
      mx0 = l.strip_x0 + slot * (l.slot_width + 1);
      mx1 = mx0 + l.slot_width - 1;
      ++slot;
    }
    // The event FORM_SHEET_PAGE_EVENT + p comes back to Dispatch when this tab is clicked.
    l.member[p] = Add_Member_to_Register(l.reg, mx0, l.strip_y0, mx1, l.strip_y1,
                                         FORM_SHEET_PAGE_EVENT + p);
    // In the register layout a mode-0 tab is disabled from the start. The table layout keeps it
    // clickable and only greys its text.
    if (l.layout == LAYOUT_REGISTER && page.mode == 0) Change_Activity_PS(l.member[p], -1);
  }
  Draw_Tabs(l);
}

// The view area, escape area, hover registration and edit table of a page.
static void Add_Page_Area(SheetLevel& l, int p, Region r, bool hover) {
  RegisterTablePage& page = l.pages[p];
  // All three handles are set to -1 first, so a skipped page is recognisable later through area <
  // 0.
  l.area[p] = l.escape[p] = l.table[p] = -1;
  // A table-layout page without page_build gets no area. A register page gets one unless it is
  // hidden.
  if (page.mode == -2 || (l.layout == LAYOUT_TABLE && !page.page_build)) return;
  // The offsets move the region's start. Width and height can only shrink the region. For example,
  // x0 100, x1 500, area_x 20 and area_width 200 give x0 120 and x1 = Min(500, 319) = 319.
  if (page.area_x >= 0) {
    r.x0 += page.area_x;
    if (page.area_width > 0) r.x1 = Min(r.x1, r.x0 + page.area_width - 1);
  }
  if (page.area_y >= 0) {
    r.y0 += page.area_y;
    if (page.area_height > 0) r.y1 = Min(r.y1, r.y0 + page.area_height - 1);
  }
  // When creation fails, area stays -1 and the page is never built.
  const int view = Create_Scrollable_View_Area(r.x0, r.y0, r.x1, r.y1, page.hslider, page.vslider);
  if (view < 0) return;
  // The escape area leaves out the sliders: a vertical slider takes 17 pixels off the right edge.
  const int wx1 = r.x1 - (page.vslider ? SLIDER : 0), wy1 = r.y1 - (page.hslider ? SLIDER : 0);
  l.area[p] = view;
  // Clicks and mouse moves in the area arrive as FORM_SHEET_AREA_EVENT + p.
  l.escape[p] = Add_Escape_Area_to_PS(r.x0, r.y0, wx1, wy1, 1, FORM_SHEET_AREA_EVENT + p);
  Set_Escape_Area_to_MouseMoveEvent(l.escape[p], 1);
  // Each registration is marked, so End_Sheet unregisters exactly as many areas as were
  // registered.
  if (hover) {
    Register_Form_Area(l.escape[p], view, r.x0, r.y0, wx1, wy1, &l.dx, &l.dy);
    l.registered[p] = 1;
  }
  // The default width is the area's width less 10, measured from table_x. For example, r.x0 100
  // and wx1 483 give a width of 373.
  const int width = page.table_width < 1 ? wx1 - r.x0 - 10 : page.table_width;
  l.table[p] = Create_Edit_Table(view, page.table_y, page.table_x, page.table_x + width,
                                 TABLE_ROW_HEIGHT, page.row_size, page.row_draw);
  l.draw_table[p] = 1;
  Set_View_Area_Activity(view, 0);  // shown when its page becomes current
  // The escape area is also switched off, so a hidden page receives no events.
  Change_Activity_PS(l.escape[p], 0);
}

// The comment text is attached only when one is given. The button handle is returned so it can
// become the focus.
static int Add_Button(int x, int y, const JOVRaster* picture, int code, const char* comment) {
  const int button = Add_Single_Button_to_PS(x, y, 1, code, 0, picture, nullptr);
  if (comment) Set_Comment_to_Button_PS(button, comment);
  return button;
}

// The buttons of the sheet type; sets the focus and the info-line field.
static void Add_Table_Buttons(SheetLevel& l) {
  const RegisterTableSheet& s = *l.sheet;
  const int type = s.type, c = (l.x0 + l.x1) / 2, y = l.y1 - 29;
  // With an info line, help sits next to cancel on the left, leaving room for the field before
  // confirm. Without one, help is centred.
  const int help_x = s.info_line ? l.x0 + s.margin_left + 32 : c - 23;
  const int confirm_x = l.x1 - s.margin_right - 23;
  l.info_x0 = help_x + 30;
  l.info_x1 = confirm_x - 20;
  int cancel = 0, confirm = 0;
  // Cancel is added for types 0, 5 and 7; help for 0, 5, 7 and 9 with a topic; confirm for 0, 5, 6
  // and 9. Types 2 and 4 get no button, so focus stays 0.
  if (type == 0 || type == 5 || type == 7)
    cancel = Add_Button(l.x0 + s.margin_left - 3, y, SYMBOLIC_BREAK_RASTER, FORM_SHEET_CANCEL, "abbrechen");
  if ((type == 0 || type == 5 || type == 7 || type == 9) && s.help_topic[0])
    Add_Help_to_PS(help_x, y, s.help_topic);
  if (type == 0 || type == 5 || type == 6 || type == 9)
    confirm = Add_Button(confirm_x, y, SYMBOLIC_OK_RASTER, FORM_SHEET_CONFIRM, "bestätigen"_cp);
  // The focus goes to confirm for types 5, 6 and 9, otherwise to cancel. Types 1, 3 and 8 then
  // replace it with their single button.
  const bool on_confirm = type == 5 || type == 6 || type == 9;
  l.focus = on_confirm ? confirm : cancel;
  l.focus_code = on_confirm ? FORM_SHEET_CONFIRM : FORM_SHEET_CANCEL;
  if (type == 1) l.focus = Add_Button(c - 50, y, &kWeiter, FORM_SHEET_CANCEL, nullptr);
  if (type == 3 || type == 8) {
    // The full-screen type 8 has no button row, so its button sits 37 pixels above the bottom
    // edge.
    l.focus = Add_Button(c - 50, type == 8 ? l.y1 - 37 : y, &kWeiter, FORM_SHEET_CONFIRM, nullptr);
    l.focus_code = FORM_SHEET_CONFIRM;
  }
}

// Every register sheet gets cancel as its focus, help when a topic is given, and confirm. For
// example, side 10 and x1 600 put confirm at Min(570, 568) = 568.
static void Add_Register_Buttons(SheetLevel& l, int side, const char* help_topic, bool info) {
  const int c = (l.x0 + l.x1) / 2, y = l.y1 - 29;
  const int help_x = info ? l.x0 + side + 30 : c;
  // The confirm button ends inside the sheet whatever the host's button size.
  const int confirm_x = Min(l.x1 - side - 20, l.x1 - 32);
  l.focus = Add_Button(l.x0 + side - 3, y, SYMBOLIC_BREAK_RASTER, REGISTER_CANCEL, "abbrechen");
  l.focus_code = REGISTER_CANCEL;
  if (help_topic && help_topic[0]) Add_Help_to_PS(help_x, y, help_topic);
  Add_Button(confirm_x, y, SYMBOLIC_OK_RASTER, REGISTER_CONFIRM, "bestätigen"_cp);
  l.info_x0 = help_x + 30;
  // The field ends 40 pixels inside the right margin.
  l.info_x1 = l.x1 - side - 40;
}

// Defines the sheet of the level and everything on it, and activates it.
static void Open_Sheet(SheetLevel& l, int id) {
  // The order is geometry, then the host sheet, tabs, page areas, buttons and callbacks, and only
  // then activation. The displacement is read last, after the host has placed the sheet.
  RegisterTableSheet& s = *l.sheet;
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const bool table = l.layout == LAYOUT_TABLE;
  // Types 4 and 8 take the whole screen, without a title bar.
  const bool full = table && (s.type == 4 || s.type == 8);
  l.tabs = l.count > 1;
  Paint_Form_Hover();
  // The first sheet of each layout opens at the screen centre; later sheets open at the remembered
  // centre.
  if (table && !centre_known) {
    centre_x = W / 2;
    centre_y = H / 2;
    centre_known = true;
  }
  if (!table && !register_centre_known) {
    register_centre_x = W / 2;
    register_centre_y = H / 2;
    register_centre_known = true;
  }
  l.centre_x = table ? centre_x : register_centre_x;
  l.centre_y = table ? centre_y : register_centre_y;
  // The value returned by pxBuff(-1) is handed back to pxBuff once the sheet is active.
  const int buffering = pxBuff(-1);
  Region r{};
  int width = 0, height = 0, tab_top = 0, tab_height = 0, side = 0;
  if (table) {
    // Full-screen sheets drop the title bar. Full-screen sheets and type 2 drop the button row.
    const int title = full ? 0 : TITLE_BAR, buttons = full || s.type == 2 ? 0 : BUTTON_ROW;
    const int inner = l.tabs ? 10 : 0;
    tab_height = l.tabs ? (s.tab_height < 1 ? 30 : s.tab_height) : 0;
    const int tab_area = l.tabs ? tab_height + 10 : 0;
    const int L = s.margin_left, R = s.margin_right, T = s.margin_top, B = s.margin_bottom;
    // For example, with content 200 by 150, margins of 8, tabs and a large screen: width 8 + 200 +
    // 8 + 20 = 236, and height 150 + 33 + 16 + 27 + 40 + 10 = 276.
    width = L + Min(s.content_width, W - L - R - 15) + R + 2 * inner;
    height = Min(s.content_height, H - title - T - B - buttons - 30) + title + T + B + buttons +
             tab_area + inner;
    if (full) {
      // A full-screen sheet restricts the mouse to the screen, sets the sheet base and asks for no
      // frame. Type 8 also fixes the window size.
      Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
      Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
      if (s.type == 8) JOVSetMinMaxSize(W, H, W, H);
      Set_NoFrameFlag_to_Next_PropSheet();
      l.x0 = l.y0 = 0;
      l.x1 = W - 1;
      l.y1 = H - 1;
    }
    tab_top = title + T;
    // x0 and y0 are offsets from the sheet's top-left corner. The negative x1 and y1 are offsets
    // from its right and bottom edges, applied once the corners are final.
    r = Region{L + inner, title + T + tab_area, -(R + inner), -(B + buttons + inner)};
  } else {
    // The register layout uses fixed borders that depend only on whether there are tabs.
    side = l.tabs ? 10 : 7;
    const int top = l.tabs ? 40 : 35, bottom = l.tabs ? 35 : 30, strip = l.tabs ? 30 : 0;
    const int cw = Min(s.content_width, W - (l.tabs ? 20 : 14) - 30);
    const int ch = Min(s.content_height, H - top - bottom - strip - 45);
    // For example, with tabs, side 10 and content 200 by 150: width 240, and height 150 + 40 + 10
    // + 40 + 35 = 275.
    width = cw + 4 * side;
    height = ch + (l.tabs ? 40 : 7) + side + top + bottom;
    tab_top = top;
    tab_height = strip;
    r = Region{2 * side, top + (l.tabs ? 40 : 7), -(2 * side), -(side + bottom)};
  }
  if (!full) {
    // The sheet is centred on the remembered centre. Check_Prop_Sheet_Frames may adjust the
    // corners through the pointers.
    l.x0 = l.centre_x - width / 2;
    l.y0 = l.centre_y - height / 2;
    l.x1 = l.x0 + width - 1;
    l.y1 = l.y0 + height - 1;
    Check_Prop_Sheet_Frames(&l.x0, &l.y0, &l.x1, &l.y1);
  }
  // Full-screen sheets get an empty title.
  Define_Prop_Sheet(l.x0, l.y0, l.x1, l.y1, 1, 0, full ? "" : s.title, id, 1);
  if (full && s.type == 8) {
    pxFgc(MENUE_CI);
    pxRect(l.x0, l.y0, l.x1, l.y1);
  }
  // The region's edges relative to the sheet's corners.
  const Region region{l.x0 + r.x0, l.y0 + r.y0, l.x1 + r.x1, l.y1 + r.y1};
  if (l.tabs) {
    // The strip is inset from both sides and starts tab_top below the sheet's top edge.
    const int inner = table ? 10 : side;
    l.strip_x0 = l.x0 + inner;
    l.strip_x1 = l.x1 - inner;
    l.strip_y0 = l.y0 + tab_top;
    l.strip_y1 = l.strip_y0 + tab_height - 1;
    Add_Tabs(l);
  }
  // Every register sheet registers its areas with the hover kit; in the table layout, all types
  // but 1 and 3 do.
  const bool hover = !table || (s.type != 1 && s.type != 3);
  for (int p = 0; p < l.count; ++p) Add_Page_Area(l, p, region, hover);
  if (table) Add_Table_Buttons(l);
  else Add_Register_Buttons(l, side, s.help_topic, s.info_line != nullptr);
  // The window's close button maps to the cancel code, and Enter to the focus button's code.
  Set_Windows_Break_Button(l.cancel_code);
  if (l.focus) Set_Windows_OK_Button(l.focus_code);
  // Both callbacks run once all elements are defined and before activation. table_created receives
  // only tables that exist.
  if (s.after_define) s.after_define(l.x0, l.y0, l.x1, l.y1);
  for (int p = 0; p < l.count; ++p)
    if (l.pages[p].table_created && l.table[p] >= 0) l.pages[p].table_created(l.table[p]);
  if (cursor_jump && l.focus) Move_Mouse_Cursor_to_Button_of_PS(l.focus, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffering);
  // dx and dy are added wherever the sheet draws after this point.
  Prop_Sheet_Displacement(&l.dx, &l.dy);
}

// --- The event loop ---------------------------------------------------------------------------------

static void Select_Tab(const SheetLevel& l, int page) {
  // Without a register (a single page) this does nothing.
  if (l.reg) Set_Selected_Register_Member(l.reg, page);
}

// Returns the first page that is neither greyed nor hidden, or 0 when all pages are.
static int First_Selectable_Page(const SheetLevel& l) {
  for (int p = 0; p < l.count; ++p)
    if (l.pages[p].mode != 0 && l.pages[p].mode != -2) return p;
  return 0;
}

// Leaves the page shown last for the current one, as the veto and the page
// modes allow.
static void Change_Page(SheetLevel& l) {
  // Each round, every register tab's activity is brought in line with its page's mode, so a
  // Set_Register_Page_Mode call takes effect before the next build.
  if (l.layout == LAYOUT_REGISTER) {
    for (int p = 0; p < l.count; ++p) {
      const int state = l.pages[p].mode == 0 ? -1 : 1;
      if (ActivState_of_Button_PS(l.member[p]) != state) Change_Activity_PS(l.member[p], state);
    }
    // A greyed current page gives way to the previous page, or to page 1 when it is page 0.
    if (l.tabs && l.pages[l.current].mode == 0) {
      l.current = l.current > 0 ? l.current - 1 : 1;
      Select_Tab(l, l.current);
    }
  }
  // On the first round shown is -1, so this check always passes then.
  if (l.current == l.shown) return;
  const int old = l.shown;
  // The old area is hidden before the veto is asked. When the veto keeps the old page,
  // Build_Current_Page shows it again.
  if (old >= 0 && l.area[old] >= 0) {
    Set_View_Area_Activity(l.area[old], 0);
    Change_Activity_PS(l.escape[old], 0);
  }
  // The veto is asked only for tab clicks, and never for the first page shown.
  // Select_Register_Page asks its own veto.
  if (l.tab_event && old >= 0 && l.sheet->page_change_veto &&
      l.sheet->page_change_veto(old, l.current) != 0) {
    l.current = old;
    Select_Tab(l, old);
  }
  l.tab_event = false;
  // In the table layout a greyed current page falls back to the old page, or to the first
  // selectable one. For example, going from page 2 to a greyed page 0 keeps page 2.
  if (l.layout == LAYOUT_TABLE && l.tabs && l.pages[l.current].mode == 0)
    l.current = old >= 0 && old != l.current ? old : First_Selectable_Page(l);
  if (l.tabs) Draw_Tabs(l);  // the tab texts anew, mode-0 pages greyed
}

// Builds the current page into its view area and shows it.
static void Build_Current_Page(SheetLevel& l) {
  // There are at most two builds per round. The second happens only when the first requested a
  // rebuild, and a request made during the second build is cleared without a third.
  const int p = l.current;
  RegisterTablePage& page = l.pages[p];
  const int view = l.area[p];
  // A page without an area is not built, and shown keeps its value.
  if (view < 0) return;
  for (int pass = 0; pass < 2; ++pass) {
    Clear_View_Area(view);
    Select_Form_Text_Area(view);
    if (page.page_build) page.page_build(view, l.table[p]);
    if (l.draw_table[p] == 1) Draw_Edit_Table(l.table[p]);
    // Stored offsets are applied only on the page's first build in this sheet, and only those
    // above 0. For example, scroll 0 and 120 give a->scroll_x 0 and scroll_y 120. The page's
    // fields are then reset to -1.
    if (!l.first_shown[p]) {
      l.first_shown[p] = 1;
      if (page.scroll_x > 0 || page.scroll_y > 0) {  // where the page was left last time
        if (ScrollableViewArea* a = View_Area_Record(view)) {
          a->scroll_x = page.scroll_x > 0 ? page.scroll_x : 0;
          a->scroll_y = page.scroll_y > 0 ? page.scroll_y : 0;
        }
        page.scroll_x = page.scroll_y = -1;
      }
    }
    Set_View_Area_Activity(view, 1);
    Show_View_Area(view);
    Change_Activity_PS(l.escape[p], 1);
    if (!request_rebuild) break;
    request_rebuild = false;
  }
  l.shown = p;
}

static void Show_Info_Line(const SheetLevel& l) {
  // The buffer is zeroed and its last byte forced to the terminator, so the text ends within
  // FORM_INFO_LINE_SIZE even when the callback fills it completely.
  char text[FORM_INFO_LINE_SIZE] = {0};
  l.sheet->info_line(text);
  text[FORM_INFO_LINE_SIZE - 1] = '\0';
  Draw_Framed_Text_Field(l.info_x0 + l.dx, l.y1 - 26 + l.dy, l.info_x1 + l.dx, l.y1 - 9 + l.dy,
                         text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
}

// Hands an event that is neither confirm nor cancel on.
static void Dispatch(SheetLevel& l, int event) {
  // The sheet's callback sees the event first, with hover disabled around the call. A nonzero
  // result ends dispatching.
  if (l.sheet->event_callback) {
    Enable_Form_Hover(0);
    const int handled = l.sheet->event_callback(event);
    Enable_Form_Hover(1);
    if (handled) return;
  }
  const int page = event - FORM_SHEET_PAGE_EVENT, area_page = event - FORM_SHEET_AREA_EVENT;
  // A tab click only sets current and tab_event. The switch, and any veto, happens in Change_Page
  // on the next round.
  if (l.tabs && page >= 0 && page < l.count && event < FORM_SHEET_AREA_EVENT) {
    if (page != l.current) {
      l.current = page;
      l.tab_event = true;
    }
  } else if (area_page >= 0 && area_page < l.count && l.area[area_page] >= 0) {
    // The table tracks the mouse first; when that ended with the mouse
    // gone from the area, tracking it again would take the next event.
    if (Handle_Edit_Table_Event(l.table[area_page]) == 0 && (M_LEFT || hitkey() != -1))
      Handle_View_Area_Event(l.area[area_page]);
  }
}

// 1 confirmed, 0 cancelled.
static int Run_Loop(SheetLevel& l, int level) {
  // Each round shows the info line, rebuilds the current page and flushes, then waits for one
  // event. A preset event replaces the wait once.
  RegisterTableSheet& s = *l.sheet;
  for (;;) {
    if (s.info_line) Show_Info_Line(l);
    if (l.focus) Set_Windows_OK_Button(l.focus_code);
    const int buffering = pxBuff(-1);
    if (s.page_shown) s.page_shown(l.current);
    Change_Page(l);
    Build_Current_Page(l);
    pxBuff(buffering);
    pxFlsh();
    // The preset is reset to -1 so it is handled only once.
    int event = s.preset_event;
    if (event >= 0) s.preset_event = -1;
    else event = Edit_Prop_Sheet();
    if (event == 0) {  // a wake-up of the program's own loop: it runs again after this sheet
      int* flag = Get_Prop_Sheet_ReturnFlag();
      if (flag) *flag = 0;
    }
    // The sheet's own cancel and confirm codes bypass Dispatch, so event_callback never receives
    // them. For other events the requests made during dispatch decide, and cancel wins over
    // confirm.
    bool cancel = event == l.cancel_code, confirm = event == l.confirm_code;
    if (!cancel && !confirm) {
      Dispatch(l, event);
      cancel = request_cancel;
      confirm = !cancel && request_confirm;
      request_cancel = request_confirm = false;
    }
    // A nonzero cancel veto keeps the sheet open, and the loop rebuilds the page.
    if (cancel && !(s.cancel_veto && s.cancel_veto() != 0)) return 0;
    // Commit_Form_Values must return 0 before the confirm veto is asked. If either refuses, the
    // sheet stays open.
    if (confirm && Commit_Form_Values(level) == 0 && !(s.confirm_veto && s.confirm_veto() != 0))
      return 1;
  }
}

// --- Ending ----------------------------------------------------------------------------------------

static void End_Sheet(SheetLevel& l) {
  // The binding level is closed first, then each page's scroll offsets are saved before its tables
  // and view area are deleted.
  Close_Form_Binding_Level();
  for (int p = 0; p < l.count; ++p) {
    if (l.area[p] < 0) continue;
    Get_View_Area_Scroll_Position(l.area[p], &l.pages[p].scroll_x, &l.pages[p].scroll_y);
    Free_Edit_Tables_Of_Area(l.area[p]);
    Delete_View_Area(l.area[p]);
  }
  // Unregisters once for each area registered in Add_Page_Area.
  for (int p = 0; p < l.count; ++p)
    if (l.registered[p]) Unregister_Form_Area();
  if (l.sheet->close_callback) l.sheet->close_callback();
  // Stays -1 when no page was ever built.
  l.sheet->page = l.shown;
  if (l.layout == LAYOUT_TABLE) {
    // For example, a centre of 512, 384 moved by dx 40 and dy -20 is remembered as 552, 364.
    centre_x = l.centre_x + l.dx;
    centre_y = l.centre_y + l.dy;
  } else {
    register_centre_x = l.centre_x + l.dx;
    register_centre_y = l.centre_y + l.dy;
  }
  Undefine_Prop_Sheet();
  if (l.layout == LAYOUT_TABLE && (l.sheet->type == 4 || l.sheet->type == 8)) {
    Set_Prop_Sheet_Screen_Base(0, 0, -1, -1);
    Init_Mouse_Move_Restriction(0, 0, -1, -1);
  }
  // The per-page pointers all lead into this block. Pending requests are cleared so none carries
  // over to an outer sheet.
  Free_And_Null(&l.block);
  request_cancel = request_confirm = request_rebuild = false;
}

static int Run(RegisterTableSheet* sheet, int n, RegisterTablePage* pages, int layout, int id) {
  // Returns 0 without opening anything in batch mode, for bad arguments, or with five sheets
  // already open.
  if (Batch_Mode_Flag || !sheet || !pages || n < 1 || depth >= LEVELS_MAX) return 0;
  const int level = Open_Form_Binding_Level();
  if (level < 0) return 0;
  // The binding levels and the sheet levels are pushed and popped together, so their indices
  // match.
  assert(level == depth);
  SheetLevel& l = levels[depth++];
  // The whole level is reset, but own is kept, because Run_Register_Sheet filled it and sheet may
  // point to it.
  const RegisterTableSheet own = l.own;
  l = SheetLevel{};
  l.own = own;
  l.sheet = sheet;
  l.pages = pages;
  l.count = n;
  l.layout = layout;
  // Only the table layout honours sheet->page, clamped to the last page. For example, page 7 with
  // 3 pages gives 2.
  l.current = layout == LAYOUT_TABLE && sheet->page > 0 ? Min(sheet->page, n - 1) : 0;
  l.shown = -1;
  l.cancel_code = layout == LAYOUT_TABLE ? int(FORM_SHEET_CANCEL) : int(REGISTER_CANCEL);
  l.confirm_code = layout == LAYOUT_TABLE ? int(FORM_SHEET_CONFIRM) : int(REGISTER_CONFIRM);
  // For example, n = 3 gives 21 ints: member at block + 0, table at + 3, and so on up to
  // first_shown at + 18.
  l.block = static_cast<int*>(Realloc_Counted_Memory(nullptr, sizeof(int) * PER_PAGE * size_t(n), 1));
  int** arrays[PER_PAGE] = {&l.member, &l.table, &l.draw_table, &l.area,
                            &l.escape, &l.registered, &l.first_shown};
  for (int k = 0; k < PER_PAGE; ++k) *arrays[k] = l.block + k * n;
  // The form text state is saved before the sheet opens and restored after the level is popped.
  FormTextState text_state;
  Save_Form_Text_State(&text_state);
  Open_Sheet(l, id);
  const int result = Run_Loop(l, level);
  End_Sheet(l);
  --depth;
  Restore_Form_Text_State(&text_state);
  return result;
}

int Run_Form_Sheet(RegisterTableSheet* sheet, RegisterTablePage* page) {
  // With the default id_base of 40 the id is 145.
  return sheet ? Run(sheet, 1, page, LAYOUT_TABLE, sheet->id_base + 105) : 0;
}

int Run_Register_Table_Sheet(RegisterTableSheet* sheet, int n, RegisterTablePage* pages) {
  // The id depends on the page count: 3 pages with id_base 40 give 155.
  return sheet ? Run(sheet, n, pages, LAYOUT_TABLE, sheet->id_base + 100 + 5 * n) : 0;
}

int Run_Register_Sheet(int content_height, int content_width, const char* title, int n,
                       RegisterTablePage* pages, void (*info_line)(char buffer[FORM_INFO_LINE_SIZE]),
                       const char* help_topic) {
  if (depth >= LEVELS_MAX) return 0;
  // The description goes into the slot the next level will use, so nested register sheets do not
  // share it.
  RegisterTableSheet& own = levels[depth].own;
  Init_Register_Table_Sheet(&own);
  own.content_height = content_height;
  own.content_width = content_width;
  // snprintf truncates the title to fit; a null title becomes empty.
  std::snprintf(own.title, sizeof own.title, "%s", title ? title : "");
  std::snprintf(own.help_topic, sizeof own.help_topic, "%s", help_topic ? help_topic : "");
  own.info_line = info_line;
  return Run(&own, n, pages, LAYOUT_REGISTER, REGISTER_SHEET_ID);
}

// --- The innermost sheet ---------------------------------------------------------------------------

static SheetLevel* Innermost(void) { return depth > 0 ? &levels[depth - 1] : nullptr; }

static RegisterTablePage* Page_Of(int page) {
  // Returns null when no sheet is open or the page is out of range. Every function below acts on
  // the innermost sheet.
  SheetLevel* l = Innermost();
  return l && page >= 0 && page < l->count ? &l->pages[page] : nullptr;
}

void Set_Register_Page_Mode(int page, int mode) {
  // The new mode is applied in Change_Page on the next round.
  if (RegisterTablePage* p = Page_Of(page)) p->mode = mode;
}

int Get_Register_Page_Mode(int page) {
  const RegisterTablePage* p = Page_Of(page);
  // With no open sheet or no such page this returns 0, the same value as a greyed page.
  return p ? p->mode : 0;
}

int Select_Register_Page(int page) {
  SheetLevel* l = Innermost();
  // Returns 0 with no sheet, a bad page, or the page already current.
  if (!l || !Page_Of(page) || page == l->current) return 0;
  const int old = l->current;
  l->current = page;
  if (l->tabs) Select_Tab(*l, page);
  // The veto runs with the new page already current and its tab selected; a nonzero result
  // restores both. tab_event stays unset, so Change_Page does not ask again.
  const int veto = l->sheet->page_change_veto ? l->sheet->page_change_veto(old, page) : 0;
  if (veto != 0) {
    l->current = old;
    if (l->tabs) Select_Tab(*l, old);
  }
  return veto;
}

int Get_Current_Register_Page(void) {
  const SheetLevel* l = Innermost();
  return l ? l->current : 0;
}

void Set_Register_Page_Table_Drawing(int page, int flag) {
  SheetLevel* l = Innermost();
  // Takes effect at the page's next build.
  if (l && Page_Of(page)) l->draw_table[page] = flag;
}

void Get_Form_Sheet_Position(int* x0, int* y0) {
  const SheetLevel* l = Innermost();
  // Both values are 0 when no sheet is open.
  if (x0) *x0 = l ? l->x0 + l->dx : 0;
  if (y0) *y0 = l ? l->y0 + l->dy : 0;
}

// Run_Loop reads the cancel and confirm requests after dispatching a non-button event; End_Sheet
// clears any left pending.
void Request_Form_Sheet_Cancel(void) { request_cancel = true; }
void Request_Form_Sheet_Confirm(void) { request_confirm = true; }
void Request_Form_Page_Rebuild(void) { request_rebuild = true; }
void Set_Form_Cursor_Jump(int flag) { cursor_jump = flag; }
void Enable_Form_Cursor_Jump(void) { cursor_jump = 1; }
void Disable_Form_Cursor_Jump(void) { cursor_jump = 0; }

void Restart_Form_Sheets(void) {
  // The next sheet of each layout opens at the screen centre again.
  centre_known = register_centre_known = false;
  cursor_jump = 1;
  request_cancel = request_confirm = request_rebuild = false;
}

int Check_Form_Sheet_Pages(int level) {
  // Levels outside the open ones return 0. Checks run in page order, and the first nonzero result
  // is returned; a page without an area gets table -1.
  if (level < 0 || level >= depth) return 0;
  const SheetLevel& l = levels[level];
  for (int p = 0; p < l.count; ++p)
    if (l.pages[p].check) {
      // A nonzero check result stops the remaining checks.
      const int refused = l.pages[p].check(l.table[p]);
      if (refused != 0) return refused;
    }
  return 0;
}

// --- The remark editor -----------------------------------------------------------------------------

static char* remark_copy = nullptr;  // the working copy while the editor runs

// The table argument is unused. The editor works on remark_copy in place, up to REMARK_SIZE
// characters.
static void Build_Remark_Page(int area, int) {
  Add_Multi_Line_Editor_to_Area(area, 10, 10, 430, 210, remark_copy, REMARK_SIZE,
                                Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255), 1,
                                Form_Enabled_Cell(1));
}

int Edit_Preliminary_Remark(char** text) {
  // remark_copy is set while an editor runs, so a nested call returns 0. *text is left alone
  // whenever 0 is returned before the sheet runs.
  if (!text || remark_copy) return 0;
  remark_copy = Create_Text_Blob(*text, REMARK_SIZE);
  if (!remark_copy) return 0;
  RegisterTableSheet sheet;
  RegisterTablePage page;
  Init_Register_Table_Sheet(&sheet);
  Init_Register_Table_Pages(1, &page);
  std::snprintf(sheet.title, sizeof sheet.title, "%s", "Vorbemerkung");
  sheet.content_width = 440;
  sheet.content_height = 220;
  std::snprintf(page.tab_title, sizeof page.tab_title, "%s", "Vorbemerkung");
  page.page_build = Build_Remark_Page;
  const int result = Run_Form_Sheet(&sheet, &page);
  // Only on confirm is a blob of the edited length made and swapped in. If making it fails, the
  // old text stays.
  if (result == 1) {
    char* edited = Create_Text_Blob(remark_copy, static_cast<int>(std::strlen(remark_copy)));
    if (edited) {
      Free_Text_Blob(*text);
      *text = edited;
    }
  }
  // The working copy is freed and reset whatever the result, which allows the next call.
  Free_Text_Blob(remark_copy);
  remark_copy = nullptr;
  return result;
}

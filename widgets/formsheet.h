// The form sheet runner: a modal property sheet built from a sheet
// description and page descriptions, each page a view area filled by its
// build callback with the form kit (formtext.h, formfield.h, formdraw.h,
// formhover.h), rebuilt after every event; register tabs when it has
// several pages; the value bindings written back when it ends.
//
// Use:
//     RegisterTableSheet sheet;
//     RegisterTablePage page;
//     Init_Register_Table_Sheet(&sheet);
//     Init_Register_Table_Pages(1, &page);
//     std::snprintf(sheet.title, sizeof sheet.title, "%s", "Titel");
//     page.page_build = Build;           // Build(area, table) adds the fields
//     if (Run_Form_Sheet(&sheet, &page) == 1) ...   // confirmed
//
// Sheets nest (a callback may run another sheet) up to five deep; a sixth
// returns 0 at once.  In a batch run no sheet opens: the runners return 0.
// Events of a sheet: 100 cancel, 200 confirm, 1000 + n register page n,
// 2000 + n an event in page n's area.  Cancelling does not undo edits of
// the caller's variables: a caller that needs that keeps a copy.
#pragma once

#include "widgets/edittable.h"

enum {
  FORM_SHEET_CANCEL = 100,
  FORM_SHEET_CONFIRM = 200,
  FORM_SHEET_PAGE_EVENT = 1000,
  FORM_SHEET_AREA_EVENT = 2000,
  FORM_SHEET_TITLE_SIZE = 100,
  FORM_TAB_TEXT_SIZE = 50,
  FORM_HELP_TOPIC_SIZE = 52,
  FORM_INFO_LINE_SIZE = 200,
};

// Sheet types (button row and frame):
//   0, 5, 7  cancel, help (with a topic), confirm (not 7); focus on cancel (5: confirm)
//   1        one button "Weiter      " that cancels
//   2        no button row
//   3        one button "Weiter      " that confirms
//   4        full screen without frame, no buttons
//   6        confirm only
//   8        full screen in the menu colour, "Weiter      " confirms
//   9        help (with a topic) and confirm
// The window's close button (and Esc) cancels every type.
struct RegisterTableSheet {
  int type;                       // 0
  int id_base;                    // 40: the host sheet id is derived from it
  char title[FORM_SHEET_TITLE_SIZE];
  int content_height;             // 150: wanted page area in pixels
  int content_width;              // 200
  int margin_top, margin_bottom, margin_left, margin_right;  // 8 each
  int tab_height;                 // 0: 30
  int tab_width;                  // 0: the sheet width shared equally
  char tab_bitmap[FORM_SHEET_TITLE_SIZE];  // drawn over the tab strip instead of the tab texts
  char help_topic[FORM_HELP_TOPIC_SIZE];   // a help button when set
  // Fills a text shown between the help and the confirm button, renewed
  // before every event.
  void (*info_line)(char buffer[FORM_INFO_LINE_SIZE]);
  void (*after_define)(int x0, int y0, int x1, int y1);
  int (*event_callback)(int event);          // nonzero: handled
  int (*confirm_veto)(void);                 // nonzero keeps the sheet open
  int (*cancel_veto)(void);
  int (*page_change_veto)(int old_page, int new_page);  // nonzero keeps the old page
  void (*page_shown)(int page);              // before every page build
  void (*close_callback)(void);
  int page;          // -1; in: the page shown first; out: the page shown last
  int preset_event;  // -1; 0 or above: handled once as if the user caused it
};

struct RegisterTablePage {
  int mode;            // 1 normal, 0 tab greyed and not selectable, -2 no page
  char tab_subtitle[FORM_TAB_TEXT_SIZE];  // upper tab line; empty: one line
  char tab_title[FORM_TAB_TEXT_SIZE];
  int tab_colour;          // -9
  int greyed_tab_colour;   // -6
  int area_x, area_y;      // -1: the view area's offset in the page region
  int area_width, area_height;  // -1: its size (used with an offset)
  int hslider, vslider;    // 0: sliders of the view area
  int scroll_x, scroll_y;  // -1; above 0: scroll offsets restored when shown first;
                           // the runner stores the offsets here when the sheet ends
  int row_size;            // 0: bytes of an edit-table row
  int table_width;         // -1: the area width less the slider and 10 pixels
  int table_x, table_y;    // 30, 10
  EditTableRowFct row_draw;
  void (*table_created)(int table);
  void (*page_build)(int area, int table);  // none: the page has no area
  int (*check)(int table);  // at confirm; nonzero refuses the confirmation
};

RegisterTableSheet* Init_Register_Table_Sheet(RegisterTableSheet* sheet);
void Init_Register_Table_Pages(int n, RegisterTablePage* pages);

// 1 confirmed, 0 cancelled.
int Run_Form_Sheet(RegisterTableSheet* sheet, RegisterTablePage* page);
int Run_Register_Table_Sheet(RegisterTableSheet* sheet, int n, RegisterTablePage* pages);
// A register sheet of fixed layout: events 1 cancel and 2 confirm, no
// vetoes, no event callback.
int Run_Register_Sheet(int content_height, int content_width, const char* title, int n,
                       RegisterTablePage* pages, void (*info_line)(char buffer[FORM_INFO_LINE_SIZE]),
                       const char* help_topic);

// --- The innermost open sheet --------------------------------------------------------------

void Set_Register_Page_Mode(int page, int mode);
int Get_Register_Page_Mode(int page);
// Makes the page current and selects its tab; the page-change veto may
// keep the old page (its result is returned, 0 without veto).
int Select_Register_Page(int page);
int Get_Current_Register_Page(void);
// 1: the page's edit table is drawn after every page build (1 at start).
void Set_Register_Page_Table_Drawing(int page, int flag);
// The sheet's top-left corner on screen now.
void Get_Form_Sheet_Position(int* x0, int* y0);
// Requests handled after the current event.
void Request_Form_Sheet_Cancel(void);
void Request_Form_Sheet_Confirm(void);
void Request_Form_Page_Rebuild(void);
// While set (at start), the mouse jumps onto the focus button when a sheet
// opens.
void Set_Form_Cursor_Jump(int flag);
void Enable_Form_Cursor_Jump(void);
void Disable_Form_Cursor_Jump(void);

// Test fixtures: the remembered places forgotten, the cursor jump on and no
// request pending, as at program start.
void Restart_Form_Sheets(void);

// The remark editor "Vorbemerkung": edits a copy of the text blob (at most
// 5000 characters); when confirmed the blob is replaced by the edited copy.
// Returns the runner's result.
int Edit_Preliminary_Remark(char** text);

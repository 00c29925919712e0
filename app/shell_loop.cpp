// The window run of the module: the full-screen sheet with its register,
// button bar and page area, the first computation, the viewer timer, the
// main loop that rebuilds the current page after every event and carries
// out the register, page and bar events, and leaving with or without
// saving.
#include "app/shell_loop.h"

#include <cassert>
#include <cerrno>
#include <cstdio>

#include "JOVDraw3d/JOVDraw3dViewer.h"
#include "app/data_exchange.h"
#include "app/shell_files.h"
#include "app/shell_pages.h"
#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostoli.h"
#include "host/hostwin.h"
#include "jovlib/baselock.h"
#include "jovlib/basepath.h"
#include "jovlib/hosttools.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_sheets.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "stahl_ec3/hohlprofil/joint_file.h"
#include "stahl_ec3/hohlprofil/joint_input_page.h"
#include "stahl_ec3/hohlprofil/joint_proof.h"
#include "stahl_ec3/hohlprofil/loadnotes.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

enum {
  BAR_EVENT = 1,
  PAGE_EVENT = 100,
  REGISTER_PAGE_1 = 10001,     // register members 10001 to 10005 are pages 1 to 5
  REGISTER_PAGE_5 = 10005,
  BAR_3D_BUTTON = 0,           // index of the 3D button in the bar
  STAY = -1,                   // a command that does not end the loop
};

// Bar commands.
enum {
  BAR_PRINT_SETTINGS = 1,
  BAR_PREVIEW = 2,
  BAR_PRINT = 3,
  BAR_PLOT = 4,
  BAR_HELP = 6,
  BAR_LEAVE = 7,
  BAR_ANNEX = 8,
  BAR_3D_VIEW = 9,
};

ShellPageState Shell_Page_State = {1, 1, 0, nullptr, 0, {}};
static ButtonBarButton main_buttons[MODULE_BAR_BUTTONS];
ButtonBar Main_Button_Bar;

static int view = -1;              // the page area's view area
static int page_area = 0;          // its escape area
static int sheet_dx = 0, sheet_dy = 0;  // the sheet's displacement, written by the host
static int tracking_flag = 1;      // the page area never waits for hover events
static int previous_page = 0;      // the page of the previous pass
static int sheets_closed = 0;      // the close callback ended the sheets

static void Show_3D_Button_State(int on) {
  Set_Button_Bar_Button_Column(&main_buttons[BAR_3D_BUTTON], on ? BAR_3D_ON_COLUMN : BAR_3D_OFF_COLUMN);
}

// A pass is asked only when the viewer and the joint's 3D switch disagree
// (the user closed the viewer, or it has not come up yet): every other
// change comes with an event that ends the wait by itself, and a pass on
// every tick would build the page anew ten times a second while the user
// does nothing.
void Viewer_Timer_Tick(void*, unsigned, unsigned, unsigned long) {
  ShellPageState& s = Shell_Page_State;
  if (!s.timerActive) return;
  const int running = Is_3D_Viewer_Running();
  if ((running > 0) != (Joint_Data.view3D != 0)) s.returnFlag = 1;
  Show_3D_Button_State(running);
}

static void Stop_Viewer_Timer(void) {
  ShellPageState& s = Shell_Page_State;
  if (!s.timerActive) return;
  KillTimer(s.timerWindow, VIEWER_TIMER_ID);
  s.timerActive = 0;
}

int Close_Window_Query(void) {
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  if (!Answer_is_Yes(1)) return 0;
  Stop_Viewer_Timer();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  Restore_Import_Protocol();
  Remove_Work_Files();
  Unlock_Component_Base();
  sheets_closed = 1;
  return 0x8000;
}

/* ---- start ---- */

static void Define_Shell_Sheet(int W, int H) {
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
  pxFgc(GetJOVColor(-1));
  pxRect(0, 0, W - 1, H - 1);
  // The head of the bar's strip: the title and the register's tab labels.
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, 551, 47, 6, 7, 557, 54, 201, -1, 219, 213, 203);

  const int reg = Add_Register_to_PS(4, 29, 216, 54);
  Add_Member_to_Register(reg, 4, 29, 74, 54, 10001);
  Add_Member_to_Register(reg, 75, 29, 145, 54, 10004);
  Add_Member_to_Register(reg, 146, 29, 216, 54, 10005);
  const int page = Shell_Page_State.currentPage;
  Set_Selected_Register_Member(reg, page == SHELL_PAGE_LOADS ? 1 : page == SHELL_PAGE_RESULTS ? 2 : 0);

  Init_Module_Button_Bar(&Main_Button_Bar, main_buttons);
  Main_Button_Bar.x0 = W - 428;
  Main_Button_Bar.x1 = W - 6;
  Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(W - 428, 3, W - 6, 42, 1, BAR_EVENT), 1);

  page_area = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, PAGE_EVENT);
  Set_Escape_Area_to_MouseMoveEvent(page_area, 1);
  view = Create_Scrollable_View_Area(9, 55, W - 14, H - 14, 1, 1);
  Set_View_Area_Activity(view, 0);
  Set_View_Area_Tracking_Flag(view, &tracking_flag);
  Set_Prop_Sheet_ReturnFlag(&Shell_Page_State.returnFlag);
}

// The joint computed without a print list, the page state stored around it.
static void Compute_Results(void) {
  Store_Page_State(&Joint_Data);
  Print_Joint_Proof(&Joint_Data, nullptr);
  Load_Page_State(&Joint_Data);
}

static void Start_Viewer_Timer(void) {
  ShellPageState& s = Shell_Page_State;
  if (s.timerActive) return;
  s.timerWindow = JOVFrameHandle();
  if (SetTimer(s.timerWindow, VIEWER_TIMER_ID, VIEWER_TIMER_PERIOD, Viewer_Timer_Tick) != 0) s.timerActive = 1;
}

// 0 when the run must end at once: the component is in use, or its data
// file could not be opened (said in a box; nothing was computed).
// What the window says of an annex that cannot be used, after its fault:
// nothing is proved with it until it is read anew, which "speichern und
// beenden" does (an I/O error at the start may be gone by then), and the
// selection sheet.
static const char Window_Annex_Consequence[] =
    "; bis es neu gelesen wird, wird mit ihm nichts nachgewiesen.\n"
    "\"speichern und beenden\" liest es neu und weist mit ihm nach, wenn es dann gelesen werden kann.";

static int Start_Shell(void) {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const ModuleFileContext& c = Module_File_Context;
  char title[sizeof c.position_number + sizeof c.position_title + 16];
  std::snprintf(title, sizeof title, "Position %.6s: %.50s", c.position_number, c.position_title);
  JOVSetFrameTitle(title);
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
  Init_Mouse_Position(W / 2, H / 2);
  Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
  NAD_Startup_Hook();
  Set_NAD_Fault_Consequence(Window_Annex_Consequence);
  // Without a window no box waits for an answer (its lines go to standard
  // error): neither does the warning about an annex that is not installed,
  // whose sheet would take the clicks of an event script meant for the
  // window, so that the run could only be ended by closing it.
  if (!Host_Window_Open()) Set_NAD_Selection_Sheets(nullptr, Edit_NAD_Selection_Sheet);
  JOVSetCloseFct(Close_Window_Query);
  Init_Helpview(CurOb_Privat_Datapath(), "DUVE_170.HLP");
  Set_Joint_Data_Exchange(Import_Joint_Data, Export_Joint_Data);
  Define_Shell_Sheet(W, H);
  Init_Sketch_Palette();
  // Held for the whole session, so that no other run saves over this
  // one's input or proves the component meanwhile.
  if (!Lock_Component()) return 0;
  // What a run killed while writing left beside the component's files.
  Remove_Leftover_Temporaries_Of_Component();
  if (Load_Input() == LOAD_INPUT_REFUSED) return 0;
  Init_Catalogue_Grade_List();
  Activate_Prop_Sheet();
  sheet_dx = sheet_dy = 0;
  Prop_Sheet_Displacement(&sheet_dx, &sheet_dy);
  Input_Page_Action_Hook();
  Normalize_Page_Input(&Joint_Data);
  Compute_Results();
  Start_Viewer_Timer();
  return 1;
}

/* ---- one pass ---- */

static void Build_Current_Page(void) {
  const int right = NPIXEL_X - 1, bottom = NPIXEL_Y - 1;
  switch (Shell_Page_State.currentPage) {
    case SHELL_PAGE_INPUT: Build_Input_Page(view, sheet_dx, sheet_dy, right, bottom); break;
    case SHELL_PAGE_LOADS: Build_Loads_Page(view, sheet_dx, sheet_dy, right, bottom); break;
    case SHELL_PAGE_RESULTS: Build_Results_Page(view, sheet_dx, sheet_dy, right, bottom); break;
    default: Build_Empty_Page(view, sheet_dx, sheet_dy, right, bottom); break;
  }
}

static void Run_Page_Hooks(void) {
  Input_Page_Action_Hook();
  Normalize_Page_Input(&Joint_Data);
}

// The input page builds its right column, the check options and the
// sketch, at the scroll position the area shows, its visible top (the page
// was built at built_y).  New content that cannot be scrolled as far moves
// the area up, and so does keeping the position as a fraction of the new
// range, which may come out a pixel short: the column would stand that much
// too low, the top of the right blank above it, until the next pass.  The
// page is built again where the area stands then; each build can only move
// it further up, to where the rest of the page alone lets it scroll.
static void Build_Again_Where_The_Area_Stands(int built_y) {
  for (int pass = 0; pass < 8; ++pass) {
    int x = 0, y = 0;
    Settle_View_Area_Scroll(view, &x, &y);
    if (y == built_y) return;
    assert(y < built_y);
    Clear_View_Area(view);  // takes the position from the sheet
    built_y = y;
    Build_Current_Page();
  }
}

// Builds and shows the current page.
static void Show_Pass(void) {
  ShellPageState& s = Shell_Page_State;
  if (s.currentPage != previous_page) {
    previous_page = s.currentPage;
    if (s.currentPage == SHELL_PAGE_RESULTS) {
      Compute_Results();
      int x = 0, y = 0;
      msStat(&x, &y);
      msStCu(x, 60);
    }
  }
  if (Check_Joint_Changed(&Joint_Data)) Show_3D_Button_State(Joint_Data.view3D);
  Draw_Button_Bar(&Main_Button_Bar);
  Set_View_Area_Activity(view, 1);
  // The input page alone places items by the part in view: a Tab that
  // scrolls it has the page built for the new position before editing goes
  // on.
  Set_View_Area_Scroll_Return(view, s.currentPage == SHELL_PAGE_INPUT);
  Clear_View_Area(view);
  int built_x = 0, built_y = 0;
  Get_View_Area_Scroll_Position(view, &built_x, &built_y);
  Build_Current_Page();
  Run_Page_Hooks();
  // The scroll position stays, clamped to the page's new content.
  const int pair = s.currentPage >= 1 && s.currentPage <= 5 ? s.currentPage - 1 : SHELL_SCROLL_PAIRS - 1;
  Get_View_Area_Scroll_Fraction(view, &s.scroll[pair][0], &s.scroll[pair][1]);
  Set_View_Area_Scroll_Fraction(view, s.scroll[pair][0], s.scroll[pair][1]);
  if (s.currentPage == SHELL_PAGE_INPUT) Build_Again_Where_The_Area_Stands(built_y);
  Change_Activity_PS(page_area, 1);
  Show_View_Area(view);
}

static void Handle_Page_Event(void) {
  if (Shell_Page_State.currentPage == SHELL_PAGE_LOADS) {
    const int r = Handle_Loads_Page_Event();
    if (r == 0 && Handle_View_Area_Event(view) == 0) return;
    if (r == 0 || r == 1 || r == 2) Run_Page_Hooks();
    if (r == 0) Handle_Loads_Page_Requests();  // a button of the page frame was clicked
    return;
  }
  if (Handle_View_Area_Event(view) == 0) return;
  if (Shell_Page_State.currentPage == SHELL_PAGE_INPUT)
    Build_Input_Page(view, sheet_dx, sheet_dy, NPIXEL_X - 1, NPIXEL_Y - 1);
  Run_Page_Hooks();
}

/* ---- bar commands ---- */

// "Vorschau" and "drucken": the proof written anew into the print list of
// its own that is only looked at, then shown or printed; the component's
// print list and plot file are written only with the data file saved.  A
// print list that could not be written is neither shown nor printed (an
// older one would pass for the current proof).
static void Preview_Or_Print(int print) {
  if (!Confirm_Many_Load_Collectives(&Shell_Page_State.askBeforePrinting) || sheets_closed) return;
  char path[BASE_PATH_MAX + 1];
  const int not_written = PRINT_LIST_NOT_OPENED | PRINT_LIST_INCOMPLETE | PRINT_LIST_ENDED;
  if (Write_Preview_Print_List(path, sizeof path) & not_written) {
    Report_Preview_Print_List_Failure(path);
    return;
  }
  if (print)
    Quick_OLI_Print(Get_Base_Name(), path);
  else
    Quick_OLI_View(Get_Base_Name(), path);
}

// The data file just saved does not read back (path its path, why the
// words of Reload_Saved_Input): it proves nothing, the print list and the
// plot file stay as they were.  0, since the files of the component are
// not all up to date.
static int Say_Saved_Input_Unread(const char* path, const char* why) {
  char line[BASE_PATH_MAX + REASON_TEXT_SIZE + 40];
  std::snprintf(line, sizeof line, "Die Eingabedatei %s %s.", path, why);
  Init_Message();
  Set_Message_Title("Speichern");
  Fill_Message("Die Eingabedaten wurden gespeichert.");
  Fill_Message(line);
  Fill_Message("Druckliste und Plotdatei wurden nicht geschrieben.");
  Draw_Message();
  return 0;
}

// Asks whether the data file that another program changed since it was
// read is to be overwritten; the default, and the answer of a run without
// a user, is no: another run's save is never replaced unasked.  A file
// that could not be looked at (look_error the error number) may have been
// changed too: that is said, with the reason, and asked alike.
static int Confirm_Overwriting_Changed_Input(const char* path, int look_error) {
  Init_Message();
  Set_Message_Title("Speichern");
  if (look_error) {
    char line[200];
    std::snprintf(line, sizeof line, "seit dem Öffnen von einem anderen Programm geändert wurde (%s)."_cp,
                  File_Error_Text(look_error));
    Fill_Message("Es kann nicht geprüft werden, ob die Eingabedatei"_cp);
    Fill_Message(path);
    Fill_Message(line);
  } else {
    Fill_Message("Die Eingabedatei");
    Fill_Message(path);
    Fill_Message("wurde seit dem Öffnen von einem anderen Programm geändert."_cp);
  }
  Fill_Message("Soll sie mit den aktuellen Eingabedaten überschrieben werden?"_cp);
  return Answer_is_Yes(0);
}

// The proof of the data file just saved (written the result of
// Write_Print_List): 1 when the print list and the plot file were written;
// else said, each failure with its file and reason, and 0, since the files
// of the component are not all up to date.  So is an annex that cannot be
// used: the print list then says why nothing was proved, which the host
// must not take for a proof.  An end of the program asked during the
// proof, or during the read-back before it, writes neither (PRINT_LIST_ENDED)
// and says so alone: an annex or data file whose read it cut short is not
// said to be unreadable.
static int Say_Proof_Of_Saved_Input(int written) {
  const int annex_fault = written == PRINT_LIST_ENDED ? 0 : Get_Active_NAD_Fault();
  if (written == PRINT_LIST_WRITTEN && !annex_fault) return 1;
  Init_Message();
  Set_Message_Title("Speichern");
  Fill_Message("Die Eingabedaten wurden gespeichert.");
  Fill_Print_List_Failures(written);
  if (annex_fault) {
    char line[NAD_FILE_REASON_SIZE + 400];  // the reason names a file
    std::snprintf(line, sizeof line, "%s; mit ihm wird nichts nachgewiesen.", Get_Active_NAD_Fault_Text());
    Fill_Message(line);
  }
  Draw_Message();
  return 0;
}

// A save of the data file at path that failed with the error number: the
// file and the reason said.  STAY.
static int Say_Input_Not_Saved(const char* path, int error) {
  char text[BASE_PATH_MAX + 300];
  std::snprintf(text, sizeof text,
                "Die Eingabedatei %s konnte nicht geschrieben werden (%s); eine vorhandene bleibt unverändert.\n"
                "Die Eingabedaten konnten nicht gespeichert werden!"_cp,
                path, File_Error_Text(error));
  PrintMessage(text);
  return STAY;
}

// "speichern und beenden": the data file first, through a temporary file,
// then the print list and the plot file from it, so that a save that fails
// or is cut short leaves no proof of input that was not saved.  STAY when
// the data file was not written (the user then still has the input and
// may try again or leave without saving): refused as newer, not read and
// not backed up, write-protected, changed by another program since it was
// read and not to be overwritten, or the save failed (the file and the
// reason said).  Else the exit status: 1 when the print list and the plot
// file were written too, 0 (said) when one of them failed or the annex
// proves nothing.
static int Save_Input(void) {
  if (Input_File_Refused_As_Newer()) {
    PrintMessage("Die Eingabedatei ist aktueller als die Programmversion und wird nicht überschrieben.\n"
                 "Die Eingabedaten konnten nicht gespeichert werden!"_cp);
    return STAY;
  }
  if (Input_File_Kept_In_Place()) {
    PrintMessage("Die Eingabedatei konnte nicht gelesen und nicht gesichert werden und wird nicht überschrieben.\n"
                 "Die Eingabedaten konnten nicht gespeichert werden!"_cp);
    return STAY;
  }
  char path[BASE_PATH_MAX + 1];
  if (!Compose_Base_Path(path, Module_File_Context.input_name, sizeof path)) {
    PrintMessage("Die Eingabedaten konnten nicht gespeichert werden!");
    return STAY;
  }
  const int protection = Input_File_Protection();
  if (protection == FILE_WRITE_PROTECTED) {
    char text[BASE_PATH_MAX + 160];
    std::snprintf(text, sizeof text,
                  "Die Eingabedatei %s ist schreibgeschützt und wird nicht überschrieben.\n"
                  "Die Eingabedaten konnten nicht gespeichert werden!"_cp,
                  path);
    PrintMessage(text);
    return STAY;
  }
  if (protection) return Say_Input_Not_Saved(path, protection);  // not known to be writable
  int look_error = 0;
  if (Input_File_Changed_Since_Read(&look_error) && !Confirm_Overwriting_Changed_Input(path, look_error))
    return STAY;
  Store_Page_State(&Joint_Data);
  const int failed = Save_Joint_Data_File(path, &Joint_Data, Input_File_Tail());
  const int error = errno;
  Load_Page_State(&Joint_Data);
  if (failed) return Say_Input_Not_Saved(path, error);
  Note_Input_File_Saved();
  char why[REASON_TEXT_SIZE];
  Set_NAD_Fault_Consequence(nullptr);  // read anew now: what cannot be read now proves nothing
  if (!Reload_Saved_Input(why, sizeof why))  // the proof is the file's
    return Host_End_Requested() ? Say_Proof_Of_Saved_Input(PRINT_LIST_ENDED) : Say_Saved_Input_Unread(path, why);
  return Say_Proof_Of_Saved_Input(Write_Print_List());
}

// The command of the bar's button id: STAY, or the exit status.
static int Run_Bar_Command(int id) {
  switch (id) {
    case BAR_PRINT_SETTINGS:
      Edit_Print_Control(&Joint_Data.print);
      break;
    case BAR_PREVIEW:
    case BAR_PRINT:
      Preview_Or_Print(id == BAR_PRINT);
      break;
    case BAR_PLOT:
      Write_Print_List();
      Open_Plot_In_Linorama(Module_File_Context.plot_path);
      break;
    case BAR_HELP: {
      const int page = Shell_Page_State.currentPage;
      Helpview(page == SHELL_PAGE_LOADS ? "za320_register4" : page == SHELL_PAGE_RESULTS ? "za320_register5"
                                                                                         : "za320_register1");
      break;
    }
    case BAR_LEAVE: {
      const int answer = Leave_Dialog();
      if (sheets_closed) return 0;  // the window was closed meanwhile: the input is discarded
      if (answer == 1) return Save_Input();
      if (answer == 0) {
        Restore_Import_Protocol();
        return 0;
      }
      break;
    }
    case BAR_ANNEX:
      Select_NAD();
      Reload_Joint_Factors(&Joint_Data);
      break;
    case BAR_3D_VIEW:
      Joint_Data.view3D = !Joint_Data.view3D;  // the next pass starts or closes the viewer
      break;
    default:
      break;
  }
  return STAY;
}

// The event's action: STAY, or the exit status.
static int Dispatch(int code) {
  if (code >= REGISTER_PAGE_1 && code <= REGISTER_PAGE_5) {
    Shell_Page_State.currentPage = code - REGISTER_PAGE_1 + 1;
  } else if (code == BAR_EVENT) {
    return Run_Bar_Command(Run_Button_Bar_Mouse_Loop(&Main_Button_Bar));
  } else if (code == PAGE_EVENT) {
    Handle_Page_Event();
  }
  return STAY;
}

/* ---- the run ---- */

int Run_Interactive_Shell(void) {
  sheets_closed = 0;
  if (!Start_Shell()) {  // nothing done, no working file touched
    Delete_View_Area(view);
    view = -1;
    Undefine_Prop_Sheet();
    Exit_Grafik_Mode();
    Unlock_Component_Base();
    return 0;
  }
  int status = STAY;
  while (status == STAY && !sheets_closed) {  // closing the host window discards the input
    Show_Pass();
    // Editing that a Tab took to a field out of view goes on in the page
    // just built for the position it scrolled to.
    const int code = View_Area_Edit_Goes_On(view) ? PAGE_EVENT : Edit_Prop_Sheet();
    if (sheets_closed) break;
    Shell_Page_State.returnFlag = 0;
    status = Dispatch(code);
  }
  Stop_Viewer_Timer();
  Delete_View_Area(view);
  view = -1;
  if (sheets_closed) return 0;
  Undefine_Prop_Sheet();
  Remove_Work_Files();
  Exit_Grafik_Mode();
  Unlock_Component_Base();
  return status;
}

void Restart_Shell(void) {
  Shell_Page_State = ShellPageState{1, 1, 0, nullptr, 0, {}};
  Init_Module_Button_Bar(&Main_Button_Bar, main_buttons);
  view = -1;
  page_area = 0;
  sheet_dx = sheet_dy = 0;
  tracking_flag = 1;
  previous_page = 0;
  sheets_closed = 0;
  Restart_Joint_Change_Detection();
  Set_NAD_Fault_Consequence(nullptr);
}

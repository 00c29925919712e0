// The annex editor (keeps the working copy of the annex being edited, its
// file number and whether it may be written, while the sheet runs).
#include "nad/nad_editor.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostwin.h"
#include "itools/strops.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_edit.h"
#include "nad/nad_ec2_edit.h"
#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_ec6_page.h"
#include "nad/nad_ec9_page.h"
#include "nad/nad_file.h"
#include "nad/nad_own.h"
#include "widgets/formsheet.h"

enum {
  EDITOR_PAGES = 6,
  EDITOR_FIRST_PAGE = 2,  // "EC 3"
  EDITOR_WIDTH = 560,     // the EC0 tables are 519 pixels wide, and a slider
  EDITOR_HEIGHT = 480,
  MESSAGE_SIZE = 260,
  OWN_COPY_EVENT = 10,    // the button that saves a built-in annex as one's own
  OWN_COPY_X = 200,       // its place from the sheet's left edge
  NAME_BOX_CELLS = NAD_NAME_SIZE - 1,
  NAME_BOX_WIDTH = 8 * NAME_BOX_CELLS + 8,  // the short editor's box: 8 pixels a character
};

static NadRecord Working;  // the annex as edited
static int Working_File = 0;
static int Working_Editable = 0;
static int Save_Failed = 0;
static int Own_Copy_File = 0;  // the user annex just made from the annex shown, or 0
static char Own_Copy_Name[NAD_NAME_SIZE];

static void Build_EC0(int area, int) { Edit_NAD_EC0_Page(area, &Working.ec0, Working_Editable); }
static void Build_EC2(int area, int) { Build_NAD_EC2_Editor_Page(area, &Working.ec2, Working_Editable); }
static void Build_EC3(int area, int) { Edit_NAD_EC3_Block(area, &Working.ec3, Working_Editable); }
static void Build_EC5(int area, int) { Edit_NAD_EC5_Page(area, &Working.ec5, Working_Editable); }
static void Build_EC6(int area, int) { Edit_NAD_EC6_Block(area, &Working.ec6, Working_Editable); }
static void Build_EC9(int area, int) { Edit_NAD_EC9_Page(area, &Working.ec9, Working_Editable); }

static const struct {
  const char* tab;
  void (*build)(int area, int table);
} Editor_Pages[EDITOR_PAGES] = {
    {"EC 0", Build_EC0}, {"EC 2", Build_EC2}, {"EC 3", Build_EC3},
    {"EC 5", Build_EC5}, {"EC 6", Build_EC6}, {"EC 9", Build_EC9},
};

// One notice naming the annex; the name is an argument, never a format.
static void Say(const char* format, const char* name) {
  char text[MESSAGE_SIZE];
  std::snprintf(text, sizeof text, format, name);
  PrintMessage(text);
}

// The pages place their own items; the sheet's edit table stays undrawn.
static void Without_Edit_Tables(int, int, int, int) {
  for (int p = 0; p < EDITOR_PAGES; ++p) Set_Register_Page_Table_Drawing(p, 0);
}

// "OK": the working copy into the annex file.  A failed save keeps the
// sheet open (nonzero).
static int Save_Working_Annex(void) {
  if (!Working_Editable) return 0;
  if (Save_User_NAD_File(Working_File, &Working) == 1) {
    Save_Failed = 0;
    return 0;
  }
  Save_Failed = 1;
  Say("Das Anwendungsdokument «%s» konnte nicht gespeichert werden!"_cp, Working.name);
  return 1;
}

// The name of a new annex as the user types it, in a box under a notice
// that says what is asked; 1 when ended with Enter, 0 when left (Esc, a
// click outside, the window's close).
static int Ask_Own_Name(char* name) {
  Init_Message();
  Set_Message_Title("Eigenes Anwendungsdokument");
  char prompt[80];
  std::snprintf(prompt, sizeof prompt, "Name des neuen Anwendungsdokuments (höchstens %d Zeichen):"_cp,
                NAD_NAME_SIZE - 1);
  Fill_Message(prompt);
  Fill_Message("");
  Fill_Message("");
  Fill_Message("Enter speichert, Esc bricht ab.");
  Show_Message();
  // The box stands on the second and third line of the notice, which is
  // centred on the screen: 24 + 20 + 4 lines of 16 + 12 pixels high.
  const int top = (NPIXEL_Y - 120) / 2;
  name[0] = '\0';
  Short_Edit_Text((NPIXEL_X - NAME_BOX_WIDTH) / 2, top + 54, name, NAME_BOX_CELLS, 0);
  Quit_Message();
  return LAST_SHEET_EDIT_KEY == 13;
}

// The button of a built-in annex: the annex shown saved as a new user
// annex under a name the user types, until a name fits or the user leaves.
// Once saved, the sheet ends and the editor opens the new annex.
static int Offer_Own_Copy(int event) {
  if (event != OWN_COPY_EVENT) return 0;
  char name[NAD_NAME_SIZE + 64];
  char text[MESSAGE_SIZE];
  for (;;) {
    Set_Short_Edit_Text_Scrollmode(int(sizeof name) - 1);
    if (!Ask_Own_Name(name)) return 1;
    Trim_White_Space(name, TRIM_LEADING | TRIM_TRAILING);
    const int fault = Check_New_NAD_Name(name);
    if (fault != NAD_NEW_NAME_FITS) {
      Describe_New_NAD_Name_Fault(text, sizeof text, fault, name);
      PrintMessage(text);
      continue;
    }
    Own_Copy_File = Save_NAD_Copy_As_User_Annex(&Working, Working_File, name);
    if (!Own_Copy_File) {
      Say("Das Anwendungsdokument «%s» konnte nicht gespeichert werden!"_cp, name);
      return 1;
    }
    Copy_String_Bounded(Own_Copy_Name, name, sizeof Own_Copy_Name);
    Request_Form_Sheet_Cancel();
    return 1;
  }
}

// A built-in annex gets the button that makes it one's own.
static void Add_Own_Copy_Button(int x0, int, int, int y1) {
  Without_Edit_Tables(0, 0, 0, 0);
  static const JOVRaster own{0, 0, nullptr, "Als eigenes Anwendungsdokument speichern ...", 0};
  const int button = Add_Single_Button_to_PS(x0 + OWN_COPY_X, y1 - 29, 1, OWN_COPY_EVENT, 0, &own, nullptr);
  Set_Comment_to_Button_PS(button, "Eine Kopie unter eigenem Namen, die Sie bearbeiten können"_cp);
}

// Reads the annex of the registry entry into the working copy, over the
// built-in defaults as an activation does; 0 when it cannot be read.
static int Load_Working_Annex(int index, const char* name) {
  Working = NadRecord{};
  Init_NAD_Record(&Working);
  Working_File = Get_NAD_Registry_File(index);
  const char* builtin = index == 0 ? "Standard" : "Deutschland";
  int state = NAD_FILE_WHOLE;
  char text[MESSAGE_SIZE + NAD_FILE_REASON_SIZE], reason[NAD_FILE_REASON_SIZE];
  if (!Load_NAD_File(Working_File, builtin, &Working, &state, reason)) {
    Describe_NAD_File_Fault(text, sizeof text, state == NAD_FILE_ENDED ? state : NAD_FILE_UNREADABLE, name, ".",
                            reason);
    PrintMessage(text);
    return 0;
  }
  Working_Editable = Working_File > 0;
  if (Working_Editable && std::strlen(name) >= sizeof Working.name) {
    Working_Editable = 0;
    Say("Der Name des Anwendungsdokuments «%s» ist zu lang; es kann nur angesehen werden."_cp, name);
  }
  if (state == NAD_FILE_DAMAGED) {
    Describe_NAD_File_Fault(text, sizeof text, state, name,
                            "; was nicht gelesen werden konnte, zeigt der Editor mit den Standardwerten.", reason);
    PrintMessage(text);
  }
  return 1;
}

static int Find_Registry_Index(const char* name) {
  for (int i = 0; i < Get_NAD_Registry_Count(); ++i)
    if (std::strcmp(Get_NAD_Registry_Name(i), name) == 0) return i;
  return -1;
}

// A user annex whose file could not be read is listed without a name.
static bool Has_Unreadable_User_Annex(void) {
  for (int i = 0; i < Get_NAD_Registry_Count(); ++i)
    if (Get_NAD_Registry_File(i) > 0 && Get_NAD_Registry_Name(i)[0] == '\0') return true;
  return false;
}

// Runs the sheet on the working copy; 1 when confirmed.
static int Run_Editor_Sheet(const char* name) {
  RegisterTableSheet sheet;
  RegisterTablePage pages[EDITOR_PAGES];
  Init_Register_Table_Sheet(&sheet);
  Init_Register_Table_Pages(EDITOR_PAGES, pages);
  std::snprintf(sheet.title, sizeof sheet.title,
                Working_Editable ? "Anwendungsdokument %s" : "Anwendungsdokument %s (nur lesen)", name);
  sheet.content_width = EDITOR_WIDTH;
  sheet.content_height = EDITOR_HEIGHT;
  sheet.page = EDITOR_FIRST_PAGE;
  sheet.after_define = Working_File == 0 ? Add_Own_Copy_Button : Without_Edit_Tables;
  sheet.event_callback = Working_File == 0 ? Offer_Own_Copy : nullptr;
  sheet.confirm_veto = Save_Working_Annex;
  for (int p = 0; p < EDITOR_PAGES; ++p) {
    std::snprintf(pages[p].tab_title, sizeof pages[p].tab_title, "%s", Editor_Pages[p].tab);
    pages[p].page_build = Editor_Pages[p].build;
    pages[p].vslider = 1;
  }
  return Run_Register_Table_Sheet(&sheet, EDITOR_PAGES, pages);
}

int Edit_NAD_File(const char* name) {
  if (Batch_Mode_Flag) return NAD_EDIT_CANCELLED;
  if (!name) return NAD_EDIT_NOT_OPENED;
  Scan_NAD_Registry();
  int index = Find_Registry_Index(name);
  if (index < 0) {
    // The annex asked for may be the one whose name could not be read:
    // it would be wrong to call it missing.
    char text[MESSAGE_SIZE];
    if (Has_Unreadable_User_Annex()) {
      // Unread for its name because the end of the program stopped every read?
      Describe_NAD_File_Fault(text, sizeof text, Host_End_Requested() ? NAD_FILE_ENDED : NAD_FILE_UNREADABLE, name,
                              ".");
      PrintMessage(text);
    } else {
      Say("Das Anwendungsdokument «%s» ist nicht vorhanden."_cp, name);
    }
    return NAD_EDIT_NOT_OPENED;
  }
  if (!Load_Working_Annex(index, name)) return NAD_EDIT_NOT_OPENED;

  Save_Failed = 0;
  Own_Copy_File = 0;
  int confirmed = Run_Editor_Sheet(name);
  const int copied = Own_Copy_File != 0;
  if (copied) {  // the new annex in the editor, as the registry now lists it
    Scan_NAD_Registry();
    index = Find_Registry_Index(Own_Copy_Name);
    if (index < 0 || Get_NAD_Registry_File(index) != Own_Copy_File ||
        !Load_Working_Annex(index, Own_Copy_Name))
      return NAD_EDIT_SAVED;
    confirmed = Run_Editor_Sheet(Own_Copy_Name);
  }
  assert(!confirmed || !Save_Failed);
  if (Save_Failed) return NAD_EDIT_NOT_SAVED;
  return copied || (confirmed && Working_Editable) ? NAD_EDIT_SAVED : NAD_EDIT_CANCELLED;
}

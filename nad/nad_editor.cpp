// The annex editor (keeps the working copy of the annex being edited, its
// file number and whether it may be written, while the sheet runs).
#include "nad/nad_editor.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_edit.h"
#include "nad/nad_ec2_edit.h"
#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_ec6_page.h"
#include "nad/nad_ec9_page.h"
#include "nad/nad_file.h"
#include "widgets/formsheet.h"

enum {
  EDITOR_PAGES = 6,
  EDITOR_FIRST_PAGE = 2,  // "EC 3"
  EDITOR_WIDTH = 560,     // the EC0 tables are 519 pixels wide, and a slider
  EDITOR_HEIGHT = 480,
  MESSAGE_SIZE = 260,
};

static NadRecord Working;  // the annex as edited
static int Working_File = 0;
static int Working_Editable = 0;
static int Save_Failed = 0;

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

// Reads the annex of the registry entry into the working copy, over the
// built-in defaults as an activation does; 0 when it cannot be read.
static int Load_Working_Annex(int index, const char* name) {
  Working = NadRecord{};
  Init_NAD_Record(&Working);
  Working_File = Get_NAD_Registry_File(index);
  const char* builtin = index == 0 ? "Standard" : "Deutschland";
  int state = NAD_FILE_WHOLE;
  char text[MESSAGE_SIZE];
  if (!Load_NAD_File(Working_File, builtin, &Working, &state)) {
    Describe_NAD_File_Fault(text, sizeof text, NAD_FILE_UNREADABLE, name, ".");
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
                            "; was nicht gelesen werden konnte, zeigt der Editor mit den Standardwerten.");
    PrintMessage(text);
  }
  return 1;
}

static int Find_Registry_Index(const char* name) {
  for (int i = 0; i < Get_NAD_Registry_Count(); ++i)
    if (std::strcmp(Get_NAD_Registry_Name(i), name) == 0) return i;
  return -1;
}

int Edit_NAD_File(const char* name) {
  if (Batch_Mode_Flag) return NAD_EDIT_CANCELLED;
  if (!name) return NAD_EDIT_NOT_OPENED;
  Scan_NAD_Registry();
  const int index = Find_Registry_Index(name);
  if (index < 0) {
    Say("Das Anwendungsdokument «%s» ist nicht vorhanden."_cp, name);
    return NAD_EDIT_NOT_OPENED;
  }
  if (!Load_Working_Annex(index, name)) return NAD_EDIT_NOT_OPENED;

  RegisterTableSheet sheet;
  RegisterTablePage pages[EDITOR_PAGES];
  Init_Register_Table_Sheet(&sheet);
  Init_Register_Table_Pages(EDITOR_PAGES, pages);
  std::snprintf(sheet.title, sizeof sheet.title,
                Working_Editable ? "Anwendungsdokument %s" : "Anwendungsdokument %s (nur lesen)", name);
  sheet.content_width = EDITOR_WIDTH;
  sheet.content_height = EDITOR_HEIGHT;
  sheet.page = EDITOR_FIRST_PAGE;
  sheet.after_define = Without_Edit_Tables;
  sheet.confirm_veto = Save_Working_Annex;
  for (int p = 0; p < EDITOR_PAGES; ++p) {
    std::snprintf(pages[p].tab_title, sizeof pages[p].tab_title, "%s", Editor_Pages[p].tab);
    pages[p].page_build = Editor_Pages[p].build;
    pages[p].vslider = 1;
  }
  Save_Failed = 0;
  const int confirmed = Run_Register_Table_Sheet(&sheet, EDITOR_PAGES, pages);
  assert(!confirmed || !Save_Failed);
  if (Save_Failed) return NAD_EDIT_NOT_SAVED;
  return confirmed && Working_Editable ? NAD_EDIT_SAVED : NAD_EDIT_CANCELLED;
}

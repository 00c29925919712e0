// The module program as the host starts it:
//
//     hohlprofil BASE ICON-ID FILE-ID POS-ID [-refresh]
//
// BASE is the path prefix of the component's files.  With "-refresh" the
// joint is proved without a window: the print list and the plot file are
// written from the component data file; without it the joint is edited in
// the module's window.  The exit status tells the host whether the
// component's files were brought up to date (1: a batch run, or leaving
// with saving) or nothing was done (0).
#include <climits>
#include <cstdio>

#include "app/shell_loop.h"
#include "app/shell_start.h"
#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostsvc.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"
#include "zarnextr/qimport_files.h"

int main(int argc, char* argv[]) {
  if (argc < 5) {
    Print_Usage(argc > 0 ? argv[0] : nullptr);
    return MODULE_STATUS_NOTHING_DONE;
  }
  Set_CurOb_Component(argv[1]);  // the host's current object: its folder is the private data path
  const int result = Init_Module_File_Context(argc, argv);
  switch (result) {
    case MODULE_CONTEXT_READY:
      if (!Check_Program_Folder(Module_File_Context.program_folder)) return MODULE_STATUS_NOTHING_DONE;
      break;
    case MODULE_CONTEXT_BASE_TOO_LONG:
      Host_Message_Line("Die Bauteilkennung ist länger als 260 Zeichen; es wurde nichts berechnet."_cp);
      return MODULE_STATUS_NOTHING_DONE;
    case MODULE_CONTEXT_BASE_PATH_TOO_LONG:
    case MODULE_CONTEXT_BASE_NAME_TOO_LONG: {
      // Said before anything is read: a run whose print list or plot file
      // cannot have its name could never end as done.
      const bool path = result == MODULE_CONTEXT_BASE_PATH_TOO_LONG;
      char line[240];
      std::snprintf(line, sizeof line,
                    path ? "Die Bauteilkennung ist länger als %d Zeichen (die Pfade ihrer Dateien hätten mehr "
                           "als %d); es wurde nichts berechnet."_cp
                         : "Der Dateiname der Bauteilkennung ist länger als %d Zeichen (die Namen ihrer Dateien "
                           "hätten mehr als %d); es wurde nichts berechnet."_cp,
                    path ? Base_Length_Limit() : Base_Name_Length_Limit(), path ? BASE_PATH_MAX : NAME_MAX);
      Host_Message_Line(line);
      return MODULE_STATUS_NOTHING_DONE;
    }
    case MODULE_CONTEXT_NO_PROGRAM_FOLDER:
      Check_Program_Folder(JOVGetEnv("EXEC"));  // says why
      return MODULE_STATUS_NOTHING_DONE;
    default:  // no private data path: the host's own fault, nothing to say
      return MODULE_STATUS_NOTHING_DONE;
  }
  Register_Host_Stdio();

  // The cross-section import names its section store and block file after
  // the file id.
  char name[32];
  std::snprintf(name, sizeof name, "%s.KTV", Get_File_Suffix());
  Set_KTV_File_Suffix(name);
  std::snprintf(name, sizeof name, "%s.TIN", Get_File_Suffix());
  Set_TAVO_EIN_File_Name(name);

  // The reader starts from an empty table.
  Joint_Data.loadCount = 0;
  Joint_Data.loads = nullptr;
  Joint_Data.resultCount = 0;
  Joint_Data.results = nullptr;

  if (Batch_Mode_Flag) return Run_Batch_Proof();
  // The screen font's metrics only for the window: a batch run draws no
  // text, and measuring the font loads the drawing libraries.
  Init_RFont();
  return Run_Interactive_Shell();
}

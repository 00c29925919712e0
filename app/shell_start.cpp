// The start of the module program: the usage line, the host's formatted
// I/O, and the batch run.
#include "app/shell_start.h"

#include <sys/stat.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/shell_files.h"
#include "host/cp850.h"
#include "host/hostmsg.h"
#include "host/hostevent.h"
#include "jovlib/baselock.h"
#include "jovlib/jovstdio.h"
#include "jovlib/modctx.h"
#include "nad/nad_active.h"

void Print_Usage(const char* program) {
  std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n", program ? program : "hohlprofil");
  std::fflush(stdout);
}

void Register_Host_Stdio(void) {
  Register_Stdio_Table();
  Set_MouseWheel_Activity(1);
}

int Check_Program_Folder(const char* folder) {
  static const char tail[] = "; es wurde nichts berechnet und nichts geschrieben.";
  char line[sizeof Module_File_Context.program_folder + 160];
  struct stat st;
  if (!folder) {
    std::snprintf(line, sizeof line, "%s%s",
                  "Der Programmordner (EXEC) ist nicht angegeben und beim Programm nicht zu finden", tail);
  } else if (std::strlen(folder) >= sizeof Module_File_Context.program_folder) {
    std::snprintf(line, sizeof line, "%s%s", "Der Programmordner (EXEC) ist länger als 260 Zeichen"_cp, tail);
  } else {
    const int found = stat(folder, &st) == 0;
    if (found && S_ISDIR(st.st_mode)) return 1;
    const char* why = found                                  ? "kein Ordner"
                      : errno == ENOENT || errno == ENOTDIR ? "nicht vorhanden"
                                                             : "nicht zugänglich"_cp;
    std::snprintf(line, sizeof line, "Der Programmordner %s (EXEC) ist %s%s", folder, why, tail);
  }
  Host_Message_Line(line);
  return 0;
}

// The batch run while it holds the component.
static int Prove_Component(void) {
  if (Load_Input() == LOAD_INPUT_REFUSED) return MODULE_STATUS_NOTHING_DONE;
  const int written = Write_Print_List();
  Remove_Work_Files();
  // A plot file that failed leaves the old one in place, which the host must
  // not take for the drawing of this proof; every failure was named on
  // standard error.
  if (written != PRINT_LIST_WRITTEN) return MODULE_STATUS_NOTHING_DONE;
  // An annex that could not be read whole was said at its activation; the
  // print list says why nothing was proved, which the host must not take
  // for a proof brought up to date.
  if (Get_Active_NAD_Fault()) return MODULE_STATUS_NOTHING_DONE;
  return MODULE_STATUS_DONE;
}

int Run_Batch_Proof(void) {
  assert(Batch_Mode_Flag);  // no box may wait for an answer
  // Held from reading the data file to the last file written: a second
  // run on the component would mix its print list with this one's.
  if (!Lock_Component()) return MODULE_STATUS_NOTHING_DONE;
  // What a run killed while writing left beside the component's files.
  Remove_Leftover_Temporaries_Of_Component();
  const int status = Prove_Component();
  Unlock_Component_Base();
  return status;
}

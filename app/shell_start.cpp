// The start of the module program: the usage line, the host's formatted
// I/O, and the batch run.
#include "app/shell_start.h"

#include <cassert>
#include <cstdio>

#include "app/shell_files.h"
#include "host/hostevent.h"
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

int Run_Batch_Proof(void) {
  assert(Batch_Mode_Flag);  // no box may wait for an answer
  if (Load_Input() == LOAD_INPUT_REFUSED) return MODULE_STATUS_NOTHING_DONE;
  const int written = Write_Print_List();
  Remove_Work_Files();
  // A plot file that failed leaves a whole proof: the print list carries
  // the drawing too, and the failure was named on standard error.
  if (written & (PRINT_LIST_NOT_OPENED | PRINT_LIST_INCOMPLETE)) return MODULE_STATUS_NOTHING_DONE;
  // An annex that could not be read whole was said at its activation; the
  // print list says why nothing was proved, which the host must not take
  // for a proof brought up to date.
  if (Get_Active_NAD_Fault()) return MODULE_STATUS_NOTHING_DONE;
  return MODULE_STATUS_DONE;
}

// The shell's state as at the start of a run, in one call: each file resets
// what it keeps; this calls them all, so that a caller (a test run, above
// all) cannot forget one.
#include "app/appreset.h"

#include "app/shell_files.h"
#include "app/shell_loop.h"
#include "app/shell_pages.h"

void Reset_App_Layer(void) {
  Restart_Shell();
  Restart_Shell_Files();
  Restart_Joint_Change_Detection();
  Restart_Shell_Pages();
  Restart_Results_Page();
}

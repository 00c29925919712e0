// Stand-in for the host's component selection:
//     Pelkorin MODE
// There is no project of the host here whose components could be chosen:
// the stand-in ends with HOST_NO_PROJECT_STATUS, and the module says that
// nothing can be taken over.  A test scripts a choice (the result file
// HOHLPROFIL_PELKORIN_RESULT, copied to TEMP/Pelkorin.tmp) or a user who
// cancels (a result file named there that does not exist: nothing is
// written).  See standin.h for the note of its arguments and the hold.
#include "host/tools/standin.h"

int main(int argc, char** argv) {
  Note_Arguments("PELKORIN", argc, argv);
  Hold_While_Asked("PELKORIN");
  if (!Stand_In_Value("PELKORIN", "RESULT")) return HOST_NO_PROJECT_STATUS;
  return Copy_Scripted_Result("PELKORIN", "Pelkorin.tmp");
}

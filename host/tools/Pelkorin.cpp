// Stand-in for the host's component selection:
//     Pelkorin MODE
// The stand-in shows no project: it copies the result file that a test
// scripts (HOHLPROFIL_PELKORIN_RESULT) to TEMP/Pelkorin.tmp, and writes
// nothing without one (the user cancelled).  See standin.h for the note of
// its arguments and the hold.
#include "host/tools/standin.h"

int main(int argc, char** argv) {
  Note_Arguments("PELKORIN", argc, argv);
  Hold_While_Asked("PELKORIN");
  return Copy_Scripted_Result("PELKORIN", "Pelkorin.tmp");
}

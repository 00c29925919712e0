// Stand-in for the host's section-force set selection:
//     Murtavex EXCHANGE A B C D [N NAME1 ... NAMEn]
// EXCHANGE is the exchange file of the component whose section forces are
// to be picked at the N named cut points.  The stand-in shows no list: it
// copies the result file that a test scripts (HOHLPROFIL_MURTAVEX_RESULT)
// to TEMP/Murtavex.res, and writes nothing without one (the user
// cancelled).  With HOHLPROFIL_MURTAVEX_INPUT set it also copies the
// exchange file there, so that a test sees what it was given while it ran.
// See standin.h for the note of its arguments and the hold.
#include "host/tools/standin.h"

int main(int argc, char** argv) {
  Note_Arguments("MURTAVEX", argc, argv);
  const char* input = Stand_In_Value("MURTAVEX", "INPUT");
  if (input && argc > 1) JOVCopyFile(argv[1], input, 0);
  Hold_While_Asked("MURTAVEX");
  return Copy_Scripted_Result("MURTAVEX", "Murtavex.res");
}

// Stand-in for the host's plan editor:
//     Linorama FILE [SECOND]
// There is no plan editor here: the stand-in ends at once, leaving the plot
// file as it is.  See standin.h for the note of its arguments and the hold.
#include "host/tools/standin.h"

int main(int argc, char** argv) {
  Note_Arguments("LINORAMA", argc, argv);
  Hold_While_Asked("LINORAMA");
  return 0;
}

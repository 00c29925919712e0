// Stand-in for the host's photo viewer:
//     BASKELOR PICTURE
// There is no photo viewer here: the stand-in ends at once, or stays while
// a test holds it (a viewer that is still open).  See standin.h for the
// note of its arguments and the hold.
#include "host/tools/standin.h"

int main(int argc, char** argv) {
  Note_Arguments("BASKELOR", argc, argv);
  Hold_While_Asked("BASKELOR");
  return 0;
}

// The section manager's switch and its cached installation test.
#include "zarnextr/profmanager.h"

#include <unistd.h>

#include <string>

#include "host/hostenv.h"
#include "zarnextr/dwqb.h"

static int Manager_Enabled = 0;
static int Manager_Installed = -1;  // -1: not yet tested

// The manager's sections are described by their full outlines, so the
// thin-walled model computes them with the full analysis from now on.
void Enable_Profile_Manager(void) {
  Manager_Enabled = 1;
  DWQB_Model.full_analysis_switch = 1;
}

int Is_Profile_Manager_Available(void) {
  if (!Manager_Enabled) return 0;
  if (Manager_Installed < 0) {
    const char* exec = JOVGetEnv("EXEC");
    Manager_Installed = exec && access((std::string(exec) + "/Raridav").c_str(), F_OK) == 0 ? 1 : 0;
  }
  return Manager_Installed;
}

void Reset_Section_Database_State(void) {
  Manager_Enabled = 0;
  Manager_Installed = -1;
}

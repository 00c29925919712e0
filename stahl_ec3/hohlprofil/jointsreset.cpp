// The joints layer's state as at the start of a run, in one call, so that a
// caller (a test run, above all) cannot forget a part of it.
#include "stahl_ec3/hohlprofil/jointsreset.h"

#include "stahl_ec3/hohlprofil/edit_hohllasten.h"
#include "stahl_ec3/hohlprofil/joint_input_page.h"

void Reset_Joints_Layer(void) {
  Restart_Joint_Input_Page();
  Restart_Loads_Page();
}

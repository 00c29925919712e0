// The steel layer's state as at the start of a run, in one call: each file
// resets what it keeps; this calls them all, so that a caller (a test run,
// above all) cannot forget one.
#include "stahl_ec3/steelreset.h"

#include "stahl_ec3/ct_class.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/profil.h"
#include "stahl_ec3/profil_export.h"
#include "stahl_ec3/profil_file.h"
#include "stahl_ec3/profil_input.h"
#include "stahl_ec3/profil_values.h"

void Reset_Steel_Layer(void) {
  Reset_Profile_Library_State();
  Reset_Profile_Block_Notices();
  Restart_Profile_Input_Items();
  Restart_Print_Control_Dialog();
  Forget_Plastic_Moduli();
  Forget_Section_Class_Memos();
  Release_Profile_Section_Descriptor();  // before the sections it may hold go
}

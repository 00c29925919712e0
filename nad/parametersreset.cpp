// The parameters layer's state as at the start of a run, in one call: each
// file resets what it keeps; this calls them all, so that a caller (a test
// run, above all) cannot forget one.
#include "nad/parametersreset.h"

#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nad/nad_ec0_edit.h"
#include "nad/nad_ec2_edit.h"
#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec5_edit.h"
#include "nad/nad_ec6_page.h"
#include "nad/nad_legacy.h"
#include "stahl_ec3/ec3param_gradeedit.h"
#include "zarnextr/alguete.h"
#include "zarnextr/stguete.h"

void Reset_Parameters_Layer(void) {
  Reset_Application_Registry();
  Reset_Active_NAD_Record();
  Reset_Legacy_NAD_EC2_List();
  Restart_NAD_Migration();
  Clear_User_Steel_Grades();
  Clear_User_Alu_Alloys();
  Restart_Active_NAD();
  Restart_NAD_EC0_Editor();
  Restart_NAD_EC2_Editor();
  Restart_NAD_EC3_Editor();
  Restart_NAD_EC5_Editor();
  Restart_NAD_EC6_Editor();
  Restart_Grade_Editors();
}

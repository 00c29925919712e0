// The host layer's state as at the start of a run, in one call: what each
// file keeps is reset by that file; this only calls them all, so that a
// caller (a test run, above all) cannot forget one.
#include "host/hostreset.h"

#include "host/hostmsg.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "host/hostsheet.h"

void Reset_Host_Layer(void) {
  Host_Reset_State();
  Init_Message();
  Restart_Replacing_Files();
  Set_Regular_File_Read_Call(nullptr);
  Set_File_Digest_Read_Call(nullptr);
  Set_Regular_File_Seek_Call(nullptr);
  Set_Regular_File_Open_Calls(nullptr, nullptr);
}

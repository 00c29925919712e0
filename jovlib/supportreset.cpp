// The support layer's state as at the start of a run, in one call: each
// file resets what it keeps; this calls them all, so that a caller (a test
// run, above all) cannot forget one.
#include "jovlib/supportreset.h"

#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "itools/olilists.h"
#include "itools/olirows.h"
#include "itools/olisymbols.h"
#include "itools/olitable.h"
#include "itools/periodic.h"
#include "itools/textfile.h"
#include "itools/toolsfile.h"
#include "jovlib/baselock.h"
#include "jovlib/basepath.h"
#include "jovlib/beamcut.h"
#include "jovlib/modctx.h"
#include "jovlib/olierrors.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"

void Restart_Print_List_Writers(void) {
  Restart_OLI_Para_Writer();
  Restart_OLI_Headings();
  Restart_OLI_Layout();
  Restart_OLI_Graphic();
  Restart_OLI_Formula();
  Restart_OLI_Rows();
  Restart_OLI_Table();
  Restart_OLI_Lists();
  Restart_OLI_Symbols();
  OLI_Markers_Off = 0;
}

void Reset_Support_Layer(void) {
  Restart_Print_List_Writers();
  Restart_OLI_Error_Lists();
  Clear_Periodic_Callbacks();
  Restart_Tools_File();
  Set_Text_Encoding(TEXT_AS_BYTES);
  Restart_BeamCut_Import();
  Restart_Base_Lock();
  Module_File_Context = ModuleFileContext{};
  Set_Base_Name("");
  Set_Base_File_Rename_Call(nullptr);
  Batch_Mode_Flag = 0;
}

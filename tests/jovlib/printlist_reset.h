// Every print-list writer back to the state of a new process, the markers
// on and no check failed.
#pragma once

#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "itools/olilists.h"
#include "itools/olirows.h"
#include "itools/olisymbols.h"
#include "itools/olitable.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"

inline void Restart_Print_List_Writers(void) {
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
  Any_Check_Failed = 0;
}

// Every print-list writer back to the state of a new process.
#pragma once

#include "itools/ioliwrt.h"
#include "itools/oligraphic.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"

inline void Restart_Print_List_Writers(void) {
  Restart_OLI_Para_Writer();
  Restart_OLI_Headings();
  Restart_OLI_Layout();
  Restart_OLI_Graphic();
}

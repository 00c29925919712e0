// Every print-list writer back to the state of a new process.
#pragma once

#include <string>

#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "itools/olirows.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"

inline void Restart_All_OLI_Writers(void) {
  Restart_OLI_Para_Writer();
  Restart_OLI_Headings();
  Restart_OLI_Layout();
  Restart_OLI_Graphic();
  Restart_OLI_Formula();
  Restart_OLI_Rows();
}

// A paragraph block of one line in a style, as the paragraph writer frames
// it.
inline std::string Para(int style, const std::string& line) {
  return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + line +
         "\n#END_OF_TEXT\n0x0\n-1\n";
}

// Print-list writers back to the state of a new process, and the paragraph
// block that frames one line.
#pragma once

#include <string>

#include "jovlib/printlist_reset.h"

// A paragraph block of one line in a style, as the paragraph writer frames
// it.
inline std::string Para(int style, const std::string& line) {
  return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + line +
         "\n#END_OF_TEXT\n0x0\n-1\n";
}

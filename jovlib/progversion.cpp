// Reading the module title from the program folder's VERSION file.
#include "jovlib/progversion.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostread.h"
#include "itools/textfile.h"

enum { TITLE_SIZE = 256 };

static char Program_Title[TITLE_SIZE];

// Each "<" in a later line is followed by the patch level: two characters
// that replace the last two of the title.
static void Apply_Patch_Levels(const char* line) {
  const size_t length = std::strlen(Program_Title);
  if (length < 2) return;
  for (const char* mark = std::strchr(line, '<'); mark; mark = std::strchr(mark + 1, '<'))
    if (mark[1] && mark[2]) std::memcpy(Program_Title + length - 2, mark + 1, 2);
}

const char* Read_Program_Version(const char* folder) {
  const char* exec = std::getenv("EXEC");  // the process environment, not the host's fallback
  if (!exec || !folder) return nullptr;
  const std::string path = std::string(exec) + "/" + folder + "/VERSION";
  // Read only as a regular file: a pipe would hold up the run, a device
  // feed it without end.  A read that fails gives no title, not part of one.
  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
  if (!file) return nullptr;
  Read_Line_Bounded(file, Program_Title, sizeof Program_Title);
  char line[TITLE_SIZE];
  while (!std::feof(file) && !std::ferror(file)) {
    Read_Line_Bounded(file, line, sizeof line);
    Apply_Patch_Levels(line);
  }
  const int failed = Host_Read_File_Error(file);
  std::fclose(file);
  if (failed) Program_Title[0] = '\0';
  return failed ? nullptr : Program_Title;
}

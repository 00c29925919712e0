// What the stand-in host programs share, so that tests can see how a tool
// was started and make it answer: the note of the argument vector, the copy
// of a scripted result file into TEMP, and the hold that keeps a tool (and
// so its window) open while a test looks at the module waiting for it.
//
// Environment values, NAME being the program's name in capitals:
//     HOHLPROFIL_NAME_MARKER  a file to which the argument vector is
//                             appended, one argument a line and "--" after
//                             the last
//     HOHLPROFIL_NAME_RESULT  the file that the tool copies to its result
//                             file in TEMP (nothing without it: the user
//                             cancelled)
//     HOHLPROFIL_NAME_HOLD    a file: the tool stays open while it exists
//                             (at most a minute)
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/hostenv.h"
#include "host/hostproc.h"

inline const char* Stand_In_Value(const char* tool, const char* what) {
  const std::string name = std::string("HOHLPROFIL_") + tool + "_" + what;
  const char* value = std::getenv(name.c_str());
  return value && *value ? value : nullptr;
}

inline void Note_Arguments(const char* tool, int argc, char** argv) {
  const char* marker = Stand_In_Value(tool, "MARKER");
  if (!marker) return;
  FILE* file = std::fopen(marker, "a");
  if (!file) return;
  for (int i = 0; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
  std::fprintf(file, "--\n");
  std::fclose(file);
}

// TEMP/name is a fixed name: it is written without following a link put in
// its place.  0 when copied or when there is nothing to copy, 1 on failure.
inline int Copy_Scripted_Result(const char* tool, const char* name) {
  const char* scripted = Stand_In_Value(tool, "RESULT");
  if (!scripted) return 0;
  const char* temp = JOVGetEnv("TEMP");
  if (!temp) return 1;
  const std::string destination = std::string(temp) + "/" + name;
  return JOVCopyFile(scripted, destination.c_str(), 0) ? 0 : 1;
}

inline void Hold_While_Asked(const char* tool) {
  const char* hold = Stand_In_Value(tool, "HOLD");
  for (int i = 0; hold && i < 6000 && access(hold, F_OK) == 0; ++i) usleep(10000);
}

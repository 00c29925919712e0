// Runs one of the Python checks of scripts/ on a source tree, as the tests
// of the checks do: its exit status, and its standard output and error
// together.
#pragma once

#include <string>

#include "host/hostproc.h"
#include "testutil.h"

// Runs scripts/<script> on root; its output goes through the file output
// into *out.
inline int Run_Tree_Check(const char* script, const std::string& root, const std::string& output,
                          std::string* out) {
  std::string python = "python3", path = std::string(HP_SOURCE_DIR "/scripts/") + script, where = root;
  char* argv[] = {python.data(), path.data(), where.data(), nullptr};
  const int status = Host_Run_Program("/usr/bin/python3", argv, output.c_str());
  *out = Read_File_Bytes(output);
  return status;
}

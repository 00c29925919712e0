// Helpers of the viewer tests: this process's id as the buffer names show
// it, and the files behind the shared objects.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

inline std::string Pid_Hex() {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(getpid()));
  return hex;
}

inline bool Exists(const std::string& file) {
  struct stat st;
  return lstat(file.c_str(), &st) == 0;
}

// The permission bits, -1 when the file is not there.
inline int Mode(const std::string& file) {
  struct stat st;
  return lstat(file.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The fixture of the tests of files replaced whole: the lines of a print
// list long enough to need several writes of the stream's buffer, written
// to a file and as the text they make, and the mode of a file.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

// The names of the fixture in a namespace of their own, which the tests
// share: the test programs compile their files together, in batches.
namespace hostreplace {

// Lines enough to need several writes of the stream's buffer.
inline void Write_Lines(FILE* file, int lines) {
  for (int i = 0; i < lines; ++i) std::fprintf(file, "Zeile %d des Nachweises\n", i);
}

inline std::string Lines_Text(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Zeile " + std::to_string(i) + " des Nachweises\n";
  return text;
}

// The permission bits of the file at path as four octal digits ("0640"),
// "none" when nothing has the name.
inline std::string Mode_Of(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return "none";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
  return mode;
}

}  // namespace hostreplace

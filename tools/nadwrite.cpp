// Writes the two built-in national annex files of the program folder,
// Standard.NAD (the recommended values of the Eurocodes) and Deutschland.NAD
// (the German national annexes), from the annex record's initialisers.
//
//     nadwrite FOLDER
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "nad/nad_file.h"

static NadRecord Record;  // zeroed: no EC1 tables, which annex files do not hold

static int Write(const std::string& path, void (*init)(NadRecord*)) {
  init(&Record);
  if (Write_NAD_File(path.c_str(), &Record)) return 1;
  std::fprintf(stderr, "nadwrite: cannot write %s\n", path.c_str());
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nadwrite FOLDER\n");
    return 2;
  }
  const std::string folder(argv[1]);
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "nadwrite: cannot make %s\n", folder.c_str());
    return 1;
  }
  const int ok = Write(folder + "/Standard.NAD", Init_NAD_Record) &&
                 Write(folder + "/Deutschland.NAD", Init_NAD_Record_German);
  return ok ? 0 : 1;
}

// Archive extraction through the 7-Zip command-line archiver.
//
// The archiver runs from an argument vector, never through a shell, so that
// no name can change the command; "--" ends its switches, so that neither a
// path nor a name that begins with '-' or '@' is read as a switch or a list
// file.
#include "itools/archive.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "host/hostcursor.h"
#include "host/hostproc.h"
#include "itools/countmem.h"

enum {
  EXTRACT_DONE = 0,
  EXTRACT_NO_ARCHIVE = 1,
  EXTRACT_NO_FOLDER = 2,
  EXTRACT_NO_EXEC = 3,
  EXTRACT_NO_TEMP = 4,
  EXTRACT_FAILED = 5,
  WAIT_CURSOR = 6,
};

static const char ARCHIVER[] = "/usr/bin/7za";
static const char PROTOCOL_NAME[] = "7zprot.txt";

// The argument vector 7za e -o<folder> -y -- <archive> <names...> in one
// counted block (the caller frees it with Free_And_Null).
static char** Make_Arguments(const char* archive, const char* names, const char* folder,
                             char** block) {
  const size_t option_size = std::strlen(folder) + 3;  // "-o", the folder, NUL
  const size_t names_size = std::strlen(names) + 1;
  const size_t slots = 6 + names_size / 2 + 1;  // at most one name per two characters
  *block = static_cast<char*>(
      Realloc_Counted_Memory(nullptr, slots * sizeof(char*) + option_size + names_size, 0));
  char** argv = reinterpret_cast<char**>(*block);
  char* option = *block + slots * sizeof(char*);
  char* name_list = option + option_size;
  std::snprintf(option, option_size, "-o%s", folder);
  std::memcpy(name_list, names, names_size);
  int n = 0;
  for (const char* fixed : {"7za", "e", static_cast<const char*>(option), "-y", "--", archive})
    argv[n++] = const_cast<char*>(fixed);
  char* position = nullptr;
  for (char* name = strtok_r(name_list, " \t", &position); name;
       name = strtok_r(nullptr, " \t", &position))
    argv[n++] = name;
  argv[n] = nullptr;
  return argv;
}

static bool Is_Writable_Folder(const char* folder) {
  struct stat status;
  return folder && stat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
         access(folder, W_OK) == 0;
}

int Extract_From_7z_Archive(const char* archive, const char* names, const char* folder) {
  if (!archive || access(archive, R_OK) != 0) return EXTRACT_NO_ARCHIVE;
  if (!Is_Writable_Folder(folder)) return EXTRACT_NO_FOLDER;
  if (!std::getenv("EXEC")) return EXTRACT_NO_EXEC;
  const char* temp = std::getenv("TEMP");
  if (!temp) return EXTRACT_NO_TEMP;

  const int cursor = currentMouseCursor();
  setMouseCursor(WAIT_CURSOR);
  int result = EXTRACT_FAILED;
  char protocol_path[PATH_MAX];
  if (std::snprintf(protocol_path, sizeof protocol_path, "%s/%s", temp, PROTOCOL_NAME) < PATH_MAX) {
    char* block = nullptr;
    char** argv = Make_Arguments(archive, names ? names : "", folder, &block);
    // The protocol takes both outputs; it is not opened through a link.
    if (Host_Run_Program(ARCHIVER, argv, protocol_path) == 0) result = EXTRACT_DONE;
    Free_And_Null(&block);
  }
  setMouseCursor(cursor);
  return result;
}

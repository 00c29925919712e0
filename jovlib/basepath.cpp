// Component base paths, working-file names, temporary files and number rows.
#include "jovlib/basepath.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostenv.h"
#include "host/hostfiles.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "jovlib/modctx.h"

enum { ROW_LINE_SIZE = 200 };

static char Base_Name[BASE_PATH_MAX + 1];
static size_t Base_Length;
static char Base_Folder[BASE_PATH_MAX + 1];
static char Base_Path[BASE_PATH_MAX + 1];

struct TempFileSlot {
  FILE* file;  // null while the slot is free
  char path[TEMP_NAME_SIZE];
};
static TempFileSlot Temp_Files[TEMP_FILES_MAX];

/* ---- the base ---- */

const char* Set_Base_Name(const char* base) {
  Base_Length = base ? strnlen(base, BASE_PATH_MAX) : 0;
  std::memcpy(Base_Name, base ? base : "", Base_Length);
  Base_Name[Base_Length] = '\0';

  const char* slash = std::strrchr(Base_Name, '/');
  if (slash == Base_Name) {
    std::strcpy(Base_Folder, "/");
  } else if (slash) {
    Copy_String_Bounded(Base_Folder, Base_Name, int(slash - Base_Name) + 1);
  } else if (!getcwd(Base_Folder, sizeof Base_Folder)) {
    Base_Folder[0] = '\0';
  }
  return Base_Name;
}

const char* Get_Base_Name(void) { return Base_Name; }

const char* Get_Base_Folder(void) { return Base_Folder; }

const char* Get_Base_File_Name(void) {
  const char* slash = std::strrchr(Base_Name, '/');
  return slash ? slash + 1 : Base_Name;
}

/* ---- composed paths ---- */

char* Compose_Base_Path(char* destination, const char* suffix, int size) {
  if (!destination || size < 1) return nullptr;
  const int written = std::snprintf(destination, size, "%s%s", Base_Name, suffix ? suffix : "");
  return written >= 0 && written <= size - 1 ? destination : nullptr;
}

// The bytes of the first count characters of name: a base comes from the
// file system, in UTF-8 on Linux, where "Knöt" is five bytes.  A byte that
// begins no whole UTF-8 sequence (a name in another code page) counts as
// one character.
static size_t Leading_Characters_Bytes(const char* name, int count) {
  const size_t n = std::strlen(name);
  size_t at = 0;
  for (int k = 0; k < count && at < n; ++k) {
    size_t length = 0;
    cp850::Decode_Utf8(name, n, at, length);
    at += length > 0 ? length : 1;
  }
  return at;
}

char* Compose_Short_Base_Path(char* destination, const char* base, const char* suffix, int size) {
  if (!destination || size < 1 || !base) return nullptr;
  const char* slash = std::strrchr(base, '/');
  const int folder_length = slash ? static_cast<int>(slash - base) + 1 : 0;
  const char* name = base + folder_length;
  const int written = std::snprintf(destination, size, "%.*s%.*s%s", folder_length, base,
                                    static_cast<int>(Leading_Characters_Bytes(name, 4)), name, suffix ? suffix : "");
  return written >= 0 && written <= size - 1 ? destination : nullptr;
}

// base + suffix into path (BASE_PATH_MAX + 1 bytes); false when too long.
static bool Compose(char* path, const char* suffix) {
  if (Base_Length + (suffix ? std::strlen(suffix) : 0) > BASE_PATH_MAX) return false;
  return Compose_Base_Path(path, suffix, BASE_PATH_MAX + 1) != nullptr;
}

const char* Make_Base_Path(const char* suffix) {
  if (!Compose(Base_Path, suffix)) return nullptr;
  return Base_Path;
}

FILE* Open_Base_File(const char* suffix, const char* mode) {
  char path[BASE_PATH_MAX + 1];
  if (!mode || !Compose(path, suffix)) {
    errno = mode ? ENAMETOOLONG : EINVAL;  // never taken for a missing file
    return nullptr;
  }
  return std::fopen(path, mode);
}

FILE* Open_Base_File_To_Read(const char* suffix, int* error) {
  char path[BASE_PATH_MAX + 1];
  if (!Compose(path, suffix)) {
    if (error) *error = ENAMETOOLONG;
    return nullptr;
  }
  return Host_Open_Regular_File(path, error);
}

FILE* Open_Replacing_Base_File(const char* suffix) {
  char path[BASE_PATH_MAX + 1];
  if (!Compose(path, suffix)) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  return Open_Replacing_File(path);
}

int Base_File_Exists(const char* suffix) {
  char path[BASE_PATH_MAX + 1];
  if (!Compose(path, suffix)) return 0;
  return access(path, F_OK) == 0 ? 1 : 0;
}

int Remove_Base_File(const char* suffix) {
  char path[BASE_PATH_MAX + 1];
  if (Base_Length == 0 || !Compose(path, suffix)) return 1;
  return std::remove(path) == 0 ? 0 : 1;
}

int Copy_Base_File(const char* source_suffix, const char* destination_suffix, int flag) {
  char source[BASE_PATH_MAX + 1], destination[BASE_PATH_MAX + 1];
  if (!Compose(source, source_suffix) || !Compose(destination, destination_suffix)) return 0;
  return JOVCopyFile(source, destination, flag) != 0 ? 1 : 0;
}

int Copy_Open_File_To_Base(FILE* source, long long size, const char* source_suffix, const char* destination_suffix) {
  char beside[BASE_PATH_MAX + 1], destination[BASE_PATH_MAX + 1];
  if (!source) return EBADF;
  if (!Compose(beside, source_suffix) || !Compose(destination, destination_suffix)) return ENAMETOOLONG;
  return Copy_Open_File_As_New(Host_Read_File_Descriptor(source), size, beside, destination);
}

static BaseFileRename Rename_Call = std::rename;

void Set_Base_File_Rename_Call(BaseFileRename rename_call) { Rename_Call = rename_call ? rename_call : std::rename; }

int Rename_Base_File(const char* old_suffix, const char* new_suffix) {
  char old_path[BASE_PATH_MAX + 1], new_path[BASE_PATH_MAX + 1];
  if (!Compose(old_path, old_suffix) || !Compose(new_path, new_suffix)) return 0;
  return Rename_Call(old_path, new_path) == 0 ? 1 : 0;
}

int Delete_Base_Files(const char* wildcard_suffix) {
  char pattern[BASE_PATH_MAX + 1];
  if (Base_Length == 0 || !Compose(pattern, wildcard_suffix)) return -1;
  const char* slash = std::strrchr(pattern, '/');
  const size_t name_start = slash ? size_t(slash - pattern) + 1 : 0;
  int deleted = 0;
  DOSFindRecord find;
  for (int rc = DOSFindFirstFile(pattern, &find); rc == 0; rc = DOSFindNext(&find)) {
    char path[BASE_PATH_MAX + 1];
    const int n = std::snprintf(path, sizeof path, "%.*s%s", int(name_start), pattern, find.name);
    if (n < 0 || n > BASE_PATH_MAX) continue;
    if (unlink(path) == 0) ++deleted;
  }
  DOSFindClose(&find);
  return deleted;
}

/* ---- working-file names ---- */

const char* Get_File_Suffix(void) {
  ModuleFileContext& context = Module_File_Context;
  std::snprintf(context.suffix, sizeof context.suffix, "_%02d", context.file_id);
  return context.suffix;
}

int Make_Scene_File_Name(char* destination) {
  const int n = std::snprintf(destination, SCENE_NAME_SIZE, "%s%s.json", Base_Name, Get_File_Suffix());
  return n < SCENE_NAME_SIZE ? n : SCENE_NAME_SIZE - 1;
}

int Make_Scene_Picture_Name(char* destination) {
  const int n = Make_Scene_File_Name(destination);
  std::snprintf(destination + n, SCENE_NAME_SIZE - n, ".png");
  return n;
}

/* ---- temporary files ---- */

// Creates a new empty file "JOVxxxxxx" in TEMP and opens it; the name goes
// into path.  -1 when no file could be made.
static int Create_Temp_File(char* path) {
  const char* folder = JOVGetEnv("TEMP");
  if (!folder || !*folder) folder = "/tmp";
  const int n = std::snprintf(path, TEMP_NAME_SIZE, "%s/JOVXXXXXX", folder);
  if (n < 0 || n >= TEMP_NAME_SIZE) return -1;
  return mkstemp(path);
}

char* Make_Temp_File_Name(char* destination) {
  if (!destination) return nullptr;
  const int fd = Create_Temp_File(destination);
  if (fd < 0) {
    destination[0] = '\0';
    return nullptr;
  }
  close(fd);  // the file stays: its name cannot be taken by another process
  return destination;
}

FILE* Open_Temp_File(const char* mode) {
  TempFileSlot* slot = nullptr;
  for (TempFileSlot& s : Temp_Files)
    if (!s.file) {
      slot = &s;
      break;
    }
  if (!slot || !mode) return nullptr;
  const int fd = Create_Temp_File(slot->path);
  if (fd < 0) return nullptr;
  slot->file = fdopen(fd, mode);
  if (!slot->file) {
    close(fd);
    unlink(slot->path);
  }
  return slot->file;
}

int Close_Temp_File(FILE* file) {
  if (!file) return 0;
  for (TempFileSlot& s : Temp_Files) {
    if (s.file != file) continue;
    const int closed = std::fclose(file);
    s.file = nullptr;
    std::remove(s.path);
    return closed == 0 ? 1 : 0;
  }
  return 0;
}

/* ---- rows of numbers ---- */

// Reads the next line into line; false at the end of the file.
static bool Read_Row_Line(FILE* file, char* line) {
  if (!file) return false;
  const int c = std::getc(file);
  if (c == EOF) return false;
  std::ungetc(c, file);
  Read_Line_Bounded(file, line, ROW_LINE_SIZE);
  return true;
}

static const char* Skip_White(const char* p) {
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

static const char* Skip_Token(const char* p) {
  while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// An int as "%li" reads it (0x1A and 017 as well): false for one beyond
// int, which is neither wrapped nor cut to the nearest int.
static bool Int_Of(long value, int* out) {
  if (value < INT_MIN || value > INT_MAX) return false;
  *out = int(value);
  return true;
}

// Reads one line and up to count numbers from it; convert(text, &end,
// &value) leaves end at text when no number starts there and answers false
// for a number that is no value (beyond int, not finite): the row ends there.
template <typename T, typename Convert>
static int Read_Row(FILE* file, T values[], int count, Convert convert) {
  char line[ROW_LINE_SIZE];
  const bool have_line = Read_Row_Line(file, line);
  if (!values) count = 0;
  int n = 0;
  if (have_line) {
    for (const char* p = Skip_White(line); n < count; p = Skip_White(Skip_Token(p))) {
      char* end;
      T value;
      if (!convert(p, &end, &value) || end == p) break;  // used up, or not a number
      values[n++] = value;
    }
  }
  for (int i = n; i < count; ++i) values[i] = 0;
  return have_line ? 1 : 0;
}

int Read_Double_Row(FILE* file, double values[], int count) {
  return Read_Row(file, values, count, [](const char* p, char** end, double* value) {
    *value = std::strtod(p, end);
    return std::isfinite(*value) != 0;
  });
}

int Read_Int_Row(FILE* file, int values[], int count) {
  return Read_Row(file, values, count, [](const char* p, char** end, int* value) {
    errno = 0;
    const long v = std::strtol(p, end, 0);  // 0x1A and 017 as well
    return errno != ERANGE && Int_Of(v, value);
  });
}

int Scan_Doubles(FILE* file, double values[], int count) {
  if (!file || !values || count < 1) return 0;
  int n = 0;
  while (n < count && std::fscanf(file, " %lf", &values[n]) == 1 && std::isfinite(values[n])) ++n;
  for (int i = n; i < count; ++i) values[i] = 0;
  return n;
}

int Scan_Ints(FILE* file, int values[], int count) {
  if (!file || !values || count < 1) return 0;
  int n = 0;
  long value;
  while (n < count && std::fscanf(file, " %li", &value) == 1 && Int_Of(value, &values[n])) ++n;
  for (int i = n; i < count; ++i) values[i] = 0;
  return n;
}

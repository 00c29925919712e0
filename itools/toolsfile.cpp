// Conditional writes, text replacement in files, whole files replaced
// through a temporary file, and the installation test.
#include "itools/toolsfile.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "host/hostread.h"
#include "host/hostreplace.h"

// A line with its line end holds at most LINE_SIZE - 1 bytes, as read and
// as written.
enum { LINE_SIZE = 4096 };

static int TAVO_Installed = -1;  // not yet tested

int Fprintf_If_Open(FILE* file, const char* format, ...) {
  if (!file) return 0;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(file, format, args);
  va_end(args);
  return n;
}

// One whole line with its line end into line, every byte kept (NUL bytes
// too); its length, 0 at the end of the file, -1 for a longer line or a
// read error.
static long Read_Line(FILE* in, char* line) {
  long n = 0;
  for (int c; (c = std::getc(in)) != EOF;) {
    if (n == LINE_SIZE - 1) return -1;
    line[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return std::ferror(in) ? -1 : n;
}

// Builds the line with every pattern replaced into built (*built_length
// bytes); the number of replacements, or -1 when the result does not fit.
static int Replace_In_Line(const char* line, size_t length, const char* pattern,
                           const char* replacement, char* built, size_t* built_length) {
  const size_t pattern_length = std::strlen(pattern);
  const size_t replacement_length = std::strlen(replacement);
  const char* const end = line + length;
  size_t used = 0;
  int count = 0;
  const char* rest = line;
  while (const void* found = memmem(rest, static_cast<size_t>(end - rest), pattern, pattern_length)) {
    const char* hit = static_cast<const char*>(found);
    const size_t before = static_cast<size_t>(hit - rest);
    if (used + before + replacement_length >= LINE_SIZE) return -1;
    std::memcpy(built + used, rest, before);
    std::memcpy(built + used + before, replacement, replacement_length);
    used += before + replacement_length;
    rest = hit + pattern_length;
    ++count;
  }
  const size_t tail = static_cast<size_t>(end - rest);
  if (used + tail >= LINE_SIZE) return -1;
  std::memcpy(built + used, rest, tail);
  *built_length = used + tail;
  return count;
}

// Copies in to out line by line with the replacements; -1 on failure.
static int Replace_In_Stream(FILE* in, FILE* out, const char* pattern, const char* replacement) {
  static char line[LINE_SIZE], built[LINE_SIZE];
  int total = 0;
  for (long n; (n = Read_Line(in, line)) != 0;) {
    size_t length = 0;
    const int count =
        n < 0 ? -1 : Replace_In_Line(line, static_cast<size_t>(n), pattern, replacement, built,
                                     &length);
    if (count < 0) return -1;  // a cut line would lose text
    if (std::fwrite(built, 1, length, out) != length) return -1;
    total += count;
  }
  return total;
}

int Replace_Text_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !pattern || !*pattern || !replacement) return -1;
  FILE* in = Host_Open_Regular_File(path, nullptr);  // a pipe would hold up the open
  if (!in) return -1;
  FILE* out = Open_Replacing_File(path);
  if (!out) {
    std::fclose(in);
    return -1;
  }
  const int count = Replace_In_Stream(in, out, pattern, replacement);
  std::fclose(in);
  // The finished copy takes the original's place in one step; until then
  // the original stays as it was.
  if (count < 0) {
    Abandon_Replacing_File(out);
    return -1;
  }
  return Finish_Replacing_File(out) == 0 ? count : -1;
}

int Replace_File_Contents(const char* path, FileContentWriter writer, const void* data) {
  if (!path || !*path || !writer) return 1;
  FILE* out = Open_Replacing_File(path);
  if (!out) return 1;
  if (writer(out, data) != 0) {
    // A write of the stream that failed says why; a writer that gave up
    // by itself does not.
    const int error = Replacing_File_Error(out);
    Abandon_Replacing_File(out);
    errno = error ? error : EIO;
    return 1;
  }
  // Until the rename the old file stays as it was.
  const int error = Finish_Replacing_File(out);
  if (error) errno = error;
  return error ? 1 : 0;
}

int Is_TAVO_Installed(void) {
  if (TAVO_Installed < 0) {
    const char* exec = std::getenv("EXEC");
    char path[PATH_MAX];
    TAVO_Installed = exec && std::snprintf(path, sizeof path, "%s/9V-TAVO/T", exec) < PATH_MAX &&
                     access(path, F_OK) == 0;
  }
  return TAVO_Installed;
}

void Restart_Tools_File(void) { TAVO_Installed = -1; }

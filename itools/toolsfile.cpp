// Conditional writes, text replacement in files and the installation test.
#include "itools/toolsfile.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

enum { LINE_READ_SIZE = 1024, LINE_BUILT_SIZE = 4096 };

int Fprintf_If_Open(FILE* file, const char* format, ...) {
  if (!file) return 0;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(file, format, args);
  va_end(args);
  return n;
}

// Builds line with every pattern replaced into built; the number of
// replacements, or -1 when the result does not fit.
static int Replace_In_Line(const char* line, const char* pattern, const char* replacement,
                           char* built) {
  const size_t pattern_length = std::strlen(pattern);
  const size_t replacement_length = std::strlen(replacement);
  size_t length = 0;
  int count = 0;
  const char* rest = line;
  for (const char* hit; (hit = std::strstr(rest, pattern)); rest = hit + pattern_length) {
    const size_t before = static_cast<size_t>(hit - rest);
    if (length + before + replacement_length >= LINE_BUILT_SIZE) return -1;
    std::memcpy(built + length, rest, before);
    std::memcpy(built + length + before, replacement, replacement_length);
    length += before + replacement_length;
    ++count;
  }
  const size_t tail = std::strlen(rest);
  if (length + tail >= LINE_BUILT_SIZE) return -1;
  std::memcpy(built + length, rest, tail + 1);
  return count;
}

// Copies in to out line by line with the replacements; -1 on failure.
static int Replace_In_Stream(FILE* in, FILE* out, const char* pattern, const char* replacement) {
  static char line[LINE_READ_SIZE], built[LINE_BUILT_SIZE];
  int total = 0;
  while (std::fgets(line, sizeof line, in)) {
    const int count = Replace_In_Line(line, pattern, replacement, built);
    if (count < 0) return -1;  // a cut line would lose text
    if (std::fputs(count ? built : line, out) == EOF) return -1;
    total += count;
  }
  return std::ferror(in) ? -1 : total;
}

int Replace_Text_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !pattern || !*pattern || !replacement) return -1;
  char temporary[PATH_MAX];
  if (std::snprintf(temporary, sizeof temporary, "%s.tmpXXXXXX", path) >= PATH_MAX) return -1;
  FILE* in = std::fopen(path, "rb");
  if (!in) return -1;
  struct stat status;
  const int fd = fstat(fileno(in), &status) == 0 ? mkstemp(temporary) : -1;
  FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (!out) {
    if (fd >= 0) {
      close(fd);
      unlink(temporary);
    }
    std::fclose(in);
    return -1;
  }
  fchmod(fd, status.st_mode & 07777);
  int count = Replace_In_Stream(in, out, pattern, replacement);
  std::fclose(in);
  if (std::fflush(out) != 0 || fsync(fd) != 0) count = -1;
  if (std::fclose(out) != 0) count = -1;
  // The finished copy takes the original's place in one step; until then
  // the original stays as it was.
  if (count < 0 || std::rename(temporary, path) != 0) {
    unlink(temporary);
    return -1;
  }
  return count;
}

int Is_TAVO_Installed(void) {
  static int installed = -1;
  if (installed < 0) {
    const char* exec = std::getenv("EXEC");
    char path[PATH_MAX];
    installed = exec && std::snprintf(path, sizeof path, "%s/9V-TAVO/T", exec) < PATH_MAX &&
                access(path, F_OK) == 0;
  }
  return installed;
}

// The formatted-I/O table of the module's runtime: the standard functions, and
// variadic wrappers where the standard ones are variadic.
#include "jovlib/jovstdio.h"

#include <cstdarg>

static int Stdio_Scan(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vfscanf(f, format, ap);
  va_end(ap);
  return n;
}

static int Stdio_Print(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vfprintf(f, format, ap);
  va_end(ap);
  return n;
}

static int Stdio_SScan(const char* text, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vsscanf(text, format, ap);
  va_end(ap);
  return n;
}

// As in the other three variadic wrappers, the arguments are gathered into a va_list and passed to
// the standard v-function, whose count is returned unchanged; va_end runs before the return so the
// list is released on every path.
static int Stdio_SPrint(char* buffer, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = std::vsprintf(buffer, format, ap);
  va_end(ap);
  return n;
}

// The remaining entries take the same arguments as their standard functions and pass their results
// back as they are.
static FILE* Stdio_Open(const char* path, const char* mode) { return std::fopen(path, mode); }
static int Stdio_Close(FILE* f) { return std::fclose(f); }
static size_t Stdio_Read(void* b, size_t s, size_t n, FILE* f) { return std::fread(b, s, n, f); }
static size_t Stdio_Write(const void* b, size_t s, size_t n, FILE* f) {
  return std::fwrite(b, s, n, f);
}
static int Stdio_Error(FILE* f) { return std::ferror(f); }
static int Stdio_Seek(FILE* f, long off, int whence) { return std::fseek(f, off, whence); }
static long Stdio_Tell(FILE* f) { return std::ftell(f); }
static int Stdio_SetPos(FILE* f, const fpos_t* p) { return std::fsetpos(f, p); }
static int Stdio_GetPos(FILE* f, fpos_t* p) { return std::fgetpos(f, p); }
static char* Stdio_Gets(char* b, int n, FILE* f) { return std::fgets(b, n, f); }
static int Stdio_Getc(FILE* f) { return std::fgetc(f); }
static int Stdio_Puts(const char* t, FILE* f) { return std::fputs(t, f); }
static int Stdio_Putc(int c, FILE* f) { return std::fputc(c, f); }
static int Stdio_Ungetc(int c, FILE* f) { return std::ungetc(c, f); }

// The leading 18 is the count of the function pointers that follow. Aggregate initialisation fills
// the fields in declaration order, so this order must follow the JOVStdioFctTable fields exactly.
const JOVStdioFctTable Module_Stdio_Table = {
    18,          Stdio_Open,   Stdio_Close,  Stdio_Read,  Stdio_Write,  Stdio_Error,
    Stdio_Scan,  Stdio_Print,  Stdio_Seek,   Stdio_Tell,  Stdio_SetPos, Stdio_GetPos,
    Stdio_Gets,  Stdio_Getc,   Stdio_Puts,   Stdio_Putc,  Stdio_Ungetc, Stdio_SScan,
    Stdio_SPrint,
};

// The table is a static const object that lives for the whole run, so the host may keep the
// pointer it is given.
void Register_Stdio_Table(void) { JOVSetStdioFctPtr(&Module_Stdio_Table); }

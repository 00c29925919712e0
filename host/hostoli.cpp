// Print-list library of the host: layout directives, visible text length
// and number texts.
#include "host/hostoli.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hoststdio.h"

static OLIOpenLineCloser open_line_closer = nullptr;

void Set_OLI_Open_Line_Closer(OLIOpenLineCloser closer) { open_line_closer = closer; }

// One directive line: "#OLI_", the name and the arguments as given.
static int Put_Directive(FILE* file, const char* name, const char* arguments) {
  if (!file) return 0;
  if (open_line_closer) open_line_closer(file);
  int written;
  if (JOV_STDIO_FCT && JOV_STDIO_FCT->print)
    written = JOV_STDIO_FCT->print(file, "#OLI_%s%s\n", name, arguments);
  else
    written = std::fprintf(file, "#OLI_%s%s\n", name, arguments);
  return written < 0 ? 0 : 1;
}

// The same with the arguments formatted after the name.
static int Write_Directive(FILE* file, const char* name, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

static int Write_Directive(FILE* file, const char* name, const char* format, ...) {
  if (!file) return 0;
  char arguments[128];
  va_list ap;
  va_start(ap, format);
  const int n = std::vsnprintf(arguments, sizeof arguments, format, ap);
  va_end(ap);
  if (n < 0 || n >= static_cast<int>(sizeof arguments)) return 0;
  return Put_Directive(file, name, arguments);
}

int OLI_setYPositionCM(FILE* file, int mode, float cm) {
  return Write_Directive(file, "setYPositionCM", " %d %f", mode, static_cast<double>(cm));
}

int OLI_reserveSpaceCM(FILE* file, float cm) {
  return Write_Directive(file, "reserveSpaceCM", " %f", static_cast<double>(cm));
}

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
  return Write_Directive(file, "setMarginsCM", " %d %f %f", mode, static_cast<double>(left),
                         static_cast<double>(right));
}

int OLI_storeYPosition(FILE* file, int slot) {
  return Write_Directive(file, "storeYPosition", " %d", slot);
}

int OLI_restoreYPosition(FILE* file, int slot) {
  return Write_Directive(file, "restoreYPosition", " %d", slot);
}

int OLI_pushMargins(FILE* file, int flags) {
  return Write_Directive(file, "pushMargins", " %d", flags);
}

int OLI_popMargins(FILE* file, int flags) {
  if (flags == 0) return Write_Directive(file, "popMargins", "%s", "");
  return Write_Directive(file, "popMargins", " %d", flags);
}

int OLI_setBookmark(FILE* file, int kind, const char* text) {
  if (!text) return Write_Directive(file, "setBookmark", " %d", kind);
  // A line break would end the directive early.
  std::string arguments = " " + std::to_string(kind) + " ";
  arguments += static_cast<char>(CP850_LEFT_GUILLEMET);
  for (const char* p = text; *p; ++p) arguments += (*p == '\n' || *p == '\r') ? ' ' : *p;
  arguments += static_cast<char>(CP850_RIGHT_GUILLEMET);
  return Put_Directive(file, "setBookmark", arguments.c_str());
}

int OLI_setFlags(FILE* file, int flags) { return Write_Directive(file, "setFlags", " %d", flags); }

int OLI_setLayout(FILE* file, int layout) {
  return Write_Directive(file, "setLayout", " %d", layout);
}

int OLI_setConvertionFlags(FILE* file, int on) {
  return Write_Directive(file, "setConvertionFlags", " %d", on);
}

int OLI_resetMaxMargin(FILE* file) { return Write_Directive(file, "resetMaxMargin", "%s", ""); }

/* ---- visible length ---- */

int MT_String_Length(const char* text) {
  if (!text) return 0;
  int n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == OLI_ESCAPE_BYTE) {
      if (!p[1]) break;
      ++p;
      if (*p == '{')
        while (p[1] && *p != '}') ++p;  // the command up to its closing brace
      continue;
    }
    if (*p != '\n' && *p != '\r') ++n;
  }
  return n;
}

/* ---- number texts ---- */

enum { NUMBER_WHOLE_PLAIN = 16, NUMBER_NO_TRAILING_ZEROS = 2, NUMBER_NO_PADDING = 32 };

char* formatNumber(double value, int flags, int width, int, int decimals, char* text) {
  if (!text) return nullptr;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (width < 0) width = 0;
  if (width > FORMAT_NUMBER_SIZE - 1) width = FORMAT_NUMBER_SIZE - 1;

  char number[FORMAT_NUMBER_SIZE];
  std::snprintf(number, sizeof number, "%.*f", decimals, value);
  char* point = std::strchr(number, '.');
  if (point && std::isfinite(value)) {
    bool whole = true;
    for (const char* d = point + 1; *d; ++d) whole = whole && *d == '0';
    if (whole && (flags & NUMBER_WHOLE_PLAIN)) {
      *point = '\0';
    } else if (flags & NUMBER_NO_TRAILING_ZEROS) {
      char* end = point + std::strlen(point) - 1;
      while (end > point && *end == '0') *end-- = '\0';
      if (end == point) *point = '\0';
    }
  }
  if (number[0] == '-' && std::strspn(number + 1, "0.") == std::strlen(number + 1))
    std::memmove(number, number + 1, std::strlen(number));  // "-0.00" is no negative number

  const int length = static_cast<int>(std::strlen(number));
  const int pad = (flags & NUMBER_NO_PADDING) || length >= width ? 0 : width - length;
  std::memset(text, ' ', pad);
  std::memcpy(text + pad, number, length + 1);
  return text;
}

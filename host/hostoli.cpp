// Print-list library of the host: layout directives, visible text length
// and number texts.
#include "host/hostoli.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hoststdio.h"

static OLIOpenLineCloser open_line_closer = nullptr;

void Set_OLI_Open_Line_Closer(OLIOpenLineCloser closer) { open_line_closer = closer; }

// One directive line: "#OLI_", the name and the arguments as given,
// written at once (a heading alone writes a handful of directives, and a
// detailed proof thousands: the C library's formatter would cost more than
// the rest of the line).
static int Put_Directive(FILE* file, const char* name, const char* arguments, size_t length) {
  if (!file) return 0;
  if (open_line_closer) open_line_closer(file);
  static const char prefix[] = "#OLI_";
  const size_t prefix_length = sizeof prefix - 1, name_length = std::strlen(name);
  const size_t size = prefix_length + name_length + length + 1;
  char small[256];
  std::string large;
  char* line = small;
  if (size > sizeof small) {
    large.resize(size);
    line = large.data();
  }
  std::memcpy(line, prefix, prefix_length);
  std::memcpy(line + prefix_length, name, name_length);
  std::memcpy(line + prefix_length + name_length, arguments, length);
  line[size - 1] = '\n';
  const size_t written = JOV_STDIO_FCT && JOV_STDIO_FCT->write ? JOV_STDIO_FCT->write(line, 1, size, file)
                                                               : std::fwrite(line, 1, size, file);
  return written == size ? 1 : 0;
}

// The arguments of a directive as printf writes " %d" and " %f" (six
// decimals), by std::to_chars, which gives the same digits.
struct DirectiveArguments {
  char text[128];
  size_t length;
  bool fits;
};

// A blank and the number as std::to_chars(number, how...) writes it.
template <typename Number, typename... How>
static void Add_Argument(DirectiveArguments* a, Number number, How... how) {
  char* const end = a->text + sizeof a->text;
  if (!a->fits || a->length + 1 >= sizeof a->text) {
    a->fits = false;
    return;
  }
  a->text[a->length++] = ' ';
  const auto r = std::to_chars(a->text + a->length, end, number, how...);
  a->fits = r.ec == std::errc();
  if (a->fits) a->length = static_cast<size_t>(r.ptr - a->text);
}

static void Add_Integer(DirectiveArguments* a, int value) { Add_Argument(a, value); }
static void Add_Fixed(DirectiveArguments* a, float value) {
  Add_Argument(a, static_cast<double>(value), std::chars_format::fixed, 6);
}

static int Write_Directive(FILE* file, const char* name, const DirectiveArguments& a) {
  if (!file || !a.fits) return 0;
  return Put_Directive(file, name, a.text, a.length);
}

// A directive with one integer argument.
static int Write_Integer_Directive(FILE* file, const char* name, int value) {
  DirectiveArguments a = {{}, 0, true};
  Add_Integer(&a, value);
  return Write_Directive(file, name, a);
}

int OLI_setYPositionCM(FILE* file, int mode, float cm) {
  DirectiveArguments a = {{}, 0, true};
  Add_Integer(&a, mode);
  Add_Fixed(&a, cm);
  return Write_Directive(file, "setYPositionCM", a);
}

int OLI_reserveSpaceCM(FILE* file, float cm) {
  DirectiveArguments a = {{}, 0, true};
  Add_Fixed(&a, cm);
  return Write_Directive(file, "reserveSpaceCM", a);
}

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
  DirectiveArguments a = {{}, 0, true};
  Add_Integer(&a, mode);
  Add_Fixed(&a, left);
  Add_Fixed(&a, right);
  return Write_Directive(file, "setMarginsCM", a);
}

int OLI_storeYPosition(FILE* file, int slot) { return Write_Integer_Directive(file, "storeYPosition", slot); }

int OLI_restoreYPosition(FILE* file, int slot) { return Write_Integer_Directive(file, "restoreYPosition", slot); }

int OLI_pushMargins(FILE* file, int flags) { return Write_Integer_Directive(file, "pushMargins", flags); }

int OLI_popMargins(FILE* file, int flags) {
  if (flags == 0) return Put_Directive(file, "popMargins", "", 0);
  return Write_Integer_Directive(file, "popMargins", flags);
}

int OLI_setBookmark(FILE* file, int kind, const char* text) {
  if (!text) return Write_Integer_Directive(file, "setBookmark", kind);
  // A line break would end the directive early.
  std::string arguments = " " + std::to_string(kind) + " ";
  arguments += static_cast<char>(CP850_LEFT_GUILLEMET);
  for (const char* p = text; *p; ++p) arguments += (*p == '\n' || *p == '\r') ? ' ' : *p;
  arguments += static_cast<char>(CP850_RIGHT_GUILLEMET);
  return Put_Directive(file, "setBookmark", arguments.data(), arguments.size());
}

int OLI_setFlags(FILE* file, int flags) { return Write_Integer_Directive(file, "setFlags", flags); }

int OLI_setLayout(FILE* file, int layout) {
  return Write_Integer_Directive(file, "setLayout", layout);
}

int OLI_setConvertionFlags(FILE* file, int on) {
  return Write_Integer_Directive(file, "setConvertionFlags", on);
}

int OLI_resetMaxMargin(FILE* file) { return Put_Directive(file, "resetMaxMargin", "", 0); }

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

// A fast formatter for the conversions that print-list lines are made of.
//
// A detailed proof writes some thousand numbers per combination.  The C
// library's formatter parses every format anew and converts a number with
// arbitrary-precision arithmetic; std::to_chars gives the same digits
// (it is specified as printf in the "C" locale) in a fraction of the time.
// Anything beyond the few conversions below stays with vsnprintf.
#include "jovlib/olifmt.h"

#include <cassert>
#include <charconv>
#include <cstring>

enum { MOST_DECIMALS = 17, DEFAULT_DECIMALS = 6 };

// Whether every conversion of format is one Format_OLI_Simple writes.
static bool Is_Simple(const char* format) {
  for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p, '%')) {
    ++p;
    if (*p == 's' || *p == 'd' || *p == '%' || *p == 'f') {
      ++p;
      continue;
    }
    if (*p != '.') return false;
    ++p;
    int decimals = 0, digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 3) decimals = 10 * decimals + (*p++ - '0'), ++digits;
    if (digits == 0 || decimals > MOST_DECIMALS) return false;
    if (*p == 'l') ++p;
    if (*p != 'f') return false;
    ++p;
  }
  return true;
}

namespace {
// The text as it grows: bytes beyond size are counted, not stored.
struct Output {
  char* out;
  size_t size;
  size_t length;
  void Put(const char* s, size_t n) {
    if (length + 1 < size) {
      const size_t room = size - 1 - length;
      std::memcpy(out + length, s, n < room ? n : room);
    }
    length += n;
  }
};
}  // namespace

int Format_OLI_Simple(char* out, size_t size, const char* format, va_list ap) {
  assert(size > 0);
  if (!Is_Simple(format)) return -1;
  Output o{out, size, 0};
  char number[400];  // a double in fixed point with 17 decimals needs at most 327
  const char* p = format;
  for (const char* percent = std::strchr(p, '%'); percent; percent = std::strchr(p, '%')) {
    o.Put(p, static_cast<size_t>(percent - p));
    p = percent + 1;
    if (*p == '%') {
      o.Put("%", 1);
      ++p;
    } else if (*p == 's') {
      const char* s = va_arg(ap, const char*);
      if (!s) s = "(null)";
      o.Put(s, std::strlen(s));
      ++p;
    } else if (*p == 'd') {
      const auto r = std::to_chars(number, number + sizeof number, va_arg(ap, int));
      o.Put(number, static_cast<size_t>(r.ptr - number));
      ++p;
    } else {
      int decimals = DEFAULT_DECIMALS;
      if (*p == '.') {
        decimals = 0;
        for (++p; *p >= '0' && *p <= '9'; ++p) decimals = 10 * decimals + (*p - '0');
      }
      if (*p == 'l') ++p;
      assert(*p == 'f');
      ++p;
      const auto r = std::to_chars(number, number + sizeof number, va_arg(ap, double),
                                   std::chars_format::fixed, decimals);
      assert(r.ec == std::errc());
      o.Put(number, static_cast<size_t>(r.ptr - number));
    }
  }
  o.Put(p, std::strlen(p));
  out[o.length < size ? o.length : size - 1] = '\0';
  return static_cast<int>(o.length);
}

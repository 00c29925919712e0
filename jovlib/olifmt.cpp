// A fast formatter for the conversions that print-list lines are made of.
//
// A detailed proof writes some thousand numbers per combination.  The C
// library's formatter parses every format anew and converts a number with
// arbitrary-precision arithmetic; std::to_chars gives the same digits
// (it is defined to match printf in the "C" locale, the only one this program
// runs in: it never sets another) in a fraction of the time.  The numbers
// of a print list are moderate (below 2^52 in magnitude) with few decimals:
// those are rounded exactly in 128-bit integers, faster still, and the rest
// go to std::to_chars, as do the numbers of "%g".
// Anything beyond the few conversions below stays with vsnprintf.
#include "jovlib/olifmt.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

enum { MOST_DECIMALS = 17, DEFAULT_DECIMALS = 6, MOST_WIDTH = 64, MOST_CONVERSIONS = 24 };

namespace {
// One conversion: "%%", or "%[-][width]s|d|x", or "%[-][width][.decimals][l]f|g"
// (decimals: the significant digits of "g").
struct Conversion {
  const char* start;  // its '%'
  const char* end;    // the text after it
  char conversion;
  bool left;
  int width;
  int decimals;
};

// Reads digits (at most three) into value; false when there are none.
bool Read_Number(const char*& p, int* value) {
  int digits = 0;
  *value = 0;
  while (*p >= '0' && *p <= '9' && digits < 3) *value = 10 * *value + (*p++ - '0'), ++digits;
  return digits > 0;
}

// The conversion after a '%' at p, p moved past it; false for any other.
bool Parse_Conversion(const char*& p, Conversion* s) {
  *s = Conversion{p - 1, nullptr, 0, false, 0, DEFAULT_DECIMALS};
  if (*p == '%') {
    s->conversion = *p++;
    return true;
  }
  if (*p == '-') s->left = true, ++p;
  if (*p >= '1' && *p <= '9' && (!Read_Number(p, &s->width) || s->width > MOST_WIDTH)) return false;
  const bool precision = *p == '.';
  if (precision && (!Read_Number(++p, &s->decimals) || s->decimals > MOST_DECIMALS)) return false;
  const bool is_long = *p == 'l';
  if (is_long) ++p;
  s->conversion = *p++;
  if (s->conversion == 'f' || s->conversion == 'g') return true;
  return !precision && !is_long && (s->conversion == 's' || s->conversion == 'd' || s->conversion == 'x');
}

// The conversions of format into conversions; false when one of them is not one
// that Format_OLI_Simple writes, or there are too many.
bool Parse_Format(const char* format, Conversion* conversions, int* count) {
  *count = 0;
  for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p, '%')) {
    if (*count == MOST_CONVERSIONS || !Parse_Conversion(++p, &conversions[*count])) return false;
    conversions[(*count)++].end = p;
  }
  return true;
}

static const double kExactPowers[MOST_DECIMALS + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                                      1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
static const uint64_t kPowers[MOST_DECIMALS + 1] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull};

// magnitude (not negative) × 10^decimals rounded to an integer as printf
// rounds it, into *rounded (a double, exact), for a product below 2^52
// (false for any other, NaN too).  The product is hi + lo exactly: hi =
// magnitude × 10^decimals rounded and lo = fma(magnitude, 10^decimals,
// -hi) its rounding error (10^decimals is an exact double).  hi rounded to
// the nearest integer (ties to even) is off the product's nearest integer
// only where hi lies halfway between two integers and lo puts the product
// on one side: hi and the integers are multiples of hi's unit in the last
// place, at most 1/2, so any other hi lies at least one such unit off a
// halfway point, and lo, at most half a unit, cannot carry the product
// across it.  So lo is wanted only at a halfway hi.  hi is also compared
// and passed on, so the compiler never fuses it into a later sum.
static inline bool Round_Small_Scaled(double magnitude, int decimals, double* rounded) {
  const double two_52 = 4503599627370496.0;
  const double hi = magnitude * kExactPowers[decimals];
  if (!(hi < two_52)) return false;
  const double nearest = (hi + two_52) - two_52;  // ties to even
  const double rest = hi - nearest;  // exact: nearest is 0 or lies within hi/2 and 2·hi
  double n = nearest;
  if (std::fabs(rest) == 0.5) {
    const double lo = std::fma(magnitude, kExactPowers[decimals], -hi);
    if (rest == 0.5 && lo > 0.0) n = nearest + 1.0;
    if (rest == -0.5 && lo < 0.0) n = nearest - 1.0;
  }
  *rounded = n;
  return true;
}

// The same for any magnitude below 2^52 with a result below 2^63 (false
// for any other: not finite, 2^52 or more, or more digits); out of line,
// as few numbers need it.
//
// A finite double below 2^52 in magnitude is m / 2^s with integers m < 2^53
// and s > 0, so value × 10^decimals is m × 10^decimals / 2^s, whose
// numerator stays below 2^110: its quotient and remainder are exact, and a
// remainder of exactly half the divisor is a tie, rounded to the even
// quotient as printf does.
__attribute__((noinline)) static bool Round_Large_Scaled(double magnitude, int decimals, uint64_t* rounded) {
  *rounded = 0;
  if (!(magnitude < 4503599627370496.0)) return false;  // 2^52; NaN fails too
  if (magnitude == 0.0) return true;
  uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // the sign bit is clear
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  if (biased != 0) m |= uint64_t{1} << 52;               // not subnormal: the hidden bit
  const int shift = biased != 0 ? 1075 - biased : 1074;  // magnitude = m / 2^shift
  assert(shift >= 1);
  if (shift >= 111) return true;  // m × 10^decimals < 2^110 is less than half of 2^shift
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowers[decimals];
  const unsigned __int128 q = scaled >> shift;
  const unsigned __int128 rest = scaled - (q << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if (q >> 63) return false;  // more digits than the fast path writes
  *rounded = static_cast<uint64_t>(q) + (rest > half || (rest == half && (q & 1)));
  return true;
}

// magnitude (not negative) × 10^decimals rounded to an integer as printf
// rounds it, into *rounded; false for a magnitude this cannot round
// exactly (not finite, 2^52 or more, or a result of 2^63 or more).
static inline bool Round_Scaled(double magnitude, int decimals, uint64_t* rounded) {
  assert(decimals >= 0 && decimals <= MOST_DECIMALS && !std::signbit(magnitude));
  double small;
  if (!Round_Small_Scaled(magnitude, decimals, &small)) return Round_Large_Scaled(magnitude, decimals, rounded);
  *rounded = static_cast<uint64_t>(small);
  return true;
}

// The two digits of each number below 100, for writing two at a time.
static const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last count digits of *n (count 1 or 2) before p, *n left with the
// digits before them; p moved to the first digit written.
static inline char* Put_Last_Digits(char* p, uint64_t* n, int count) {
  if (count == 2) {
    const uint64_t pair = *n % 100;
    *n /= 100;
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * pair, 2);
    return p;
  }
  *--p = static_cast<char>('0' + *n % 10);
  *n /= 10;
  return p;
}

// value with decimals in fixed point as printf writes it, into out (room
// for 64 bytes); its length, or -1 for a value this cannot round exactly
// (not finite, 2^52 or more in magnitude, or more than 19 digits).  The
// digits are written from the last, two at a time, into their places.
static int Exact_Fixed(char* out, double value, int decimals) {
  uint64_t quotient;
  if (!Round_Scaled(std::fabs(value), decimals, &quotient)) return -1;
  char text[48];  // sign, 20 digits and the point
  char* const end = text + sizeof text;
  char* p = end;
  for (int left = decimals; left > 0; left -= 2) p = Put_Last_Digits(p, &quotient, left >= 2 ? 2 : 1);
  if (decimals > 0) *--p = '.';
  do p = Put_Last_Digits(p, &quotient, quotient >= 10 ? 2 : 1);  // at least one digit before the point
  while (quotient != 0);
  if (std::signbit(value)) *--p = '-';
  const int length = static_cast<int>(end - p);
  std::memcpy(out, p, static_cast<size_t>(length));
  return length;
}

// value in fixed point as printf writes it: its length in number.
static int Fixed_Number(char* number, size_t size, double value, int decimals) {
  const int n = Exact_Fixed(number, value, decimals);
  if (n >= 0) return n;
  const auto r = std::to_chars(number, number + size, value, std::chars_format::fixed, decimals);
  assert(r.ec == std::errc());
  return static_cast<int>(r.ptr - number);
}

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
  void Pad(size_t n) {
    for (; n > 0; --n) Put(" ", 1);
  }
  // s in its field of width, on the right unless left.
  void Put_Field(const Conversion& conv, const char* s, size_t n) {
    const size_t width = static_cast<size_t>(conv.width);
    if (!conv.left && n < width) Pad(width - n);
    Put(s, n);
    if (conv.left && n < width) Pad(width - n);
  }
};
}  // namespace

double Printed_OLI_Fixed(double value, int decimals) {
  if (decimals < 0 || decimals > MOST_DECIMALS) {
    char number[400];  // a length no caller asks for: through the text
    Format_OLI_Fixed(number, sizeof number, value, decimals);
    return std::strtod(number, nullptr);
  }
  // The text is n/10^decimals with n the integer nearest |value|·10^decimals.
  // The powers of ten up to 10^22 are exact doubles: the quotient of an
  // integer up to 2^53 (every one is a double) and such a power is rounded
  // once, to the nearest, as strtod rounds the decimal text.
  double small;
  if (Round_Small_Scaled(std::fabs(value), decimals, &small))
    return std::copysign(small / kExactPowers[decimals], value);
  uint64_t rounded;
  if (Round_Large_Scaled(std::fabs(value), decimals, &rounded) && rounded <= uint64_t{1} << 53)
    return std::copysign(static_cast<double>(rounded) / kExactPowers[decimals], value);
  // The rest reads back as the value itself.  Where n > 2^53, the text
  // lies within half of 10^-decimals of the value, and 10^-decimals ≤
  // |value|/(2^53 + 1/2) is less than |value|·2^-53, which no neighbouring
  // double comes nearer than: the text is nearer to the value than halfway
  // to either.  A magnitude of 2^52 or more is an integer, whose text is
  // exact.  Not finite: "inf" and "nan" read back as what they print.
  return value;
}

int Format_OLI_Simple(char* out, size_t size, const char* format, va_list ap) {
  assert(size > 0);
  Conversion conversions[MOST_CONVERSIONS];
  int count;
  if (!Parse_Format(format, conversions, &count)) return -1;
  Output o{out, size, 0};
  char number[400];  // a double in fixed point with 17 decimals needs at most 327
  const char* p = format;
  for (int i = 0; i < count; ++i) {
    const Conversion& conv = conversions[i];
    o.Put(p, static_cast<size_t>(conv.start - p));
    p = conv.end;
    std::to_chars_result r{number, std::errc()};
    switch (conv.conversion) {
      case '%':
        o.Put("%", 1);
        continue;
      case 's': {
        const char* s = va_arg(ap, const char*);
        if (!s) s = "(null)";
        o.Put_Field(conv, s, std::strlen(s));
        continue;
      }
      case 'd': r = std::to_chars(number, number + sizeof number, va_arg(ap, int)); break;
      case 'x': r = std::to_chars(number, number + sizeof number, va_arg(ap, unsigned), 16); break;
      case 'g':
        r = std::to_chars(number, number + sizeof number, va_arg(ap, double), std::chars_format::general,
                          conv.decimals);
        break;
      default:
        r.ptr = number + Fixed_Number(number, sizeof number, va_arg(ap, double), conv.decimals);
        break;
    }
    assert(r.ec == std::errc());
    o.Put_Field(conv, number, static_cast<size_t>(r.ptr - number));
  }
  o.Put(p, std::strlen(p));
  out[o.length < size ? o.length : size - 1] = '\0';
  return static_cast<int>(o.length);
}

int Format_OLI_Va(char* out, size_t size, const char* format, va_list ap) {
  const int n = Format_OLI_Simple(out, size, format, ap);  // refused, it leaves ap as it was
  return n >= 0 ? n : std::vsnprintf(out, size, format, ap);
}

int Format_OLI_Text(char* out, size_t size, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Format_OLI_Va(out, size, format, ap);
  va_end(ap);
  return n;
}

int Format_OLI_Fixed(char* out, size_t size, double value, int decimals) {
  assert(size > 0);
  if (decimals < 0 || decimals > MOST_DECIMALS) return std::snprintf(out, size, "%.*lf", decimals, value);
  char number[400];
  const int n = Fixed_Number(number, sizeof number, value, decimals);
  Output o{out, size, 0};
  o.Put(number, static_cast<size_t>(n));
  out[o.length < size ? o.length : size - 1] = '\0';
  return static_cast<int>(o.length);
}

int Print_OLI_Simple(FILE* file, const char* format, va_list ap) {
  char line[512];  // a figure record is a few numbers; a longer text goes to vfprintf
  va_list copy;
  va_copy(copy, ap);
  const int n = Format_OLI_Simple(line, sizeof line, format, copy);
  va_end(copy);
  if (n < 0 || static_cast<size_t>(n) >= sizeof line) return std::vfprintf(file, format, ap);
  return std::fwrite(line, 1, static_cast<size_t>(n), file) == static_cast<size_t>(n) ? n : -1;
}

// Trimming, padding, bounded copies and static formatting of texts.
#include "itools/strops.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"

// The static buffers hold 511 and 100 characters, each with room for its terminator.
enum { STATIC_TEXT_MAX = 511, FORMATTED_TEXT_MAX = 100 };

static char Trimmed_Text[STATIC_TEXT_MAX + 1];
static char Padded_Text[STATIC_TEXT_MAX + 1];
static char Formatted_Text[FORMATTED_TEXT_MAX + 1];

// The cast keeps code page 850 bytes of 0x80 and above, negative in a signed char, within the
// range isspace accepts.
static int Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// Replaces every from by to; answers the length.
static int Replace_Char(char* text, char from, char to) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == from) text[n] = to;
  return n;
}

const char* Trim_Blanks_Static(const char* text) {
  // A null text reads as an empty one; at most 511 bytes are copied.
  Copy_String_Bounded(Trimmed_Text, text ? text : "", sizeof Trimmed_Text);
  // Only blanks are cut, not tabs or line breaks; leading ones are skipped by moving the start, so
  // "  ab  " gives a pointer to "ab".
  Trimmed_Text[Trimmed_Length(Trimmed_Text)] = '\0';
  const char* start = Trimmed_Text;
  while (*start == ' ') ++start;
  return start;
}

int Trimmed_Length(const char* text) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

const char* Pad_String_With_Blanks(const char* text, int n) {
  if (n < 0) n = 0;
  if (n > STATIC_TEXT_MAX) n = STATIC_TEXT_MAX;
  // strnlen stops at n, so a longer text is cut: "abc" with n 5 gives "abc  ", with n 2 gives
  // "ab".
  const int length = text ? static_cast<int>(strnlen(text, n)) : 0;
  if (length) std::memcpy(Padded_Text, text, length);
  std::memset(Padded_Text + length, ' ', n - length);
  Padded_Text[n] = '\0';
  return Padded_Text;
}

int Trim_White_Space(char* text, int flags) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  // Trailing white space is cut by writing terminators; with neither flag the text stays as it is
  // and its length comes back.
  if (flags & TRIM_TRAILING)
    while (n > 0 && Is_White(text[n - 1])) text[--n] = '\0';
  if (flags & TRIM_LEADING) {
    int lead = 0;
    while (lead < n && Is_White(text[lead])) ++lead;
    // The terminator moves too, hence n - lead + 1 bytes.
    if (lead) std::memmove(text, text + lead, n - lead + 1);
    n -= lead;
  }
  return n;
}

int Copy_String_Trim_Pad(const char* source, char* destination, int size, int flags) {
  if (!destination || size < 1) return 0;
  const int length = source ? static_cast<int>(strnlen(source, size - 1)) : 0;
  if (length) std::memmove(destination, source, length);  // source and destination may overlap
  destination[length] = '\0';
  int n = length;
  if (flags & (TRIM_LEADING | TRIM_TRAILING))
    n = Trim_White_Space(destination, flags & (TRIM_LEADING | TRIM_TRAILING));
  if (flags & PAD_WITH_BLANKS) {
    // Padding fills to size - 1 whatever trimming left: size 6, source " ab" with TRIM_LEADING and
    // PAD_WITH_BLANKS gives "ab", then "ab   " of length 5.
    std::memset(destination + n, ' ', size - 1 - n);
    n = size - 1;
    destination[n] = '\0';
  }
  return n;
}

int Blank_To_Question_Mark(char* text) { return Replace_Char(text, ' ', '?'); }

int Question_Mark_To_Blank(char* text) { return Replace_Char(text, '?', ' '); }

const char* Format_Static_Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(Formatted_Text, sizeof Formatted_Text, format, args);
  va_end(args);
  // More than 100 characters means vsnprintf cut the result, and a negative count an encoding
  // error; both give the empty text.
  if (n < 0 || n > FORMATTED_TEXT_MAX) Formatted_Text[0] = '\0';
  return Formatted_Text;
}

char* Copy_String_Bounded(char* destination, const char* source, int n) {
  // A null source or an n below 1 leaves destination untouched, not even terminated.
  if (!destination || !source || n < 1) return destination;
  std::strncpy(destination, source, n - 1);  // fills with NUL bytes up to n - 1
  destination[n - 1] = '\0';
  return destination;
}

// Zero gives 1, and so does -0.0, which compares equal to 0; a NaN gives -1.
int Sign_Of(double x) { return x >= 0 ? 1 : -1; }

void Remove_Print_Breaks(char* text) {
  // Compacts in place: out never passes p, so each kept byte is written at or before the place it
  // was read from.
  char* out = text;
  for (const char* p = text; *p; ++p)
    if (*p != '\n' && *p != '\r' && static_cast<unsigned char>(*p) != OLI_ESCAPE_BYTE) *out++ = *p;
  *out = '\0';
}

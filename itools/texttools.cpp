// Padded copies, trailing blanks, integer lists and numbers in words.
#include "itools/texttools.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "itools/countmem.h"
#include "itools/rounding.h"

// WORD_SIZE bounds every number word, which Join_Words cuts to 255 characters. COUNT_WORD_SIZE
// holds the digits of any int ("-2147483648" and its NUL). Once fewer than LIST_SLACK bytes of the
// list are left, the list ends with "...".
enum { WORD_SIZE = 256, COUNT_WORD_SIZE = 16, LIST_SLACK = 20 };

static const char NUMBER_ERROR[] = "-Fehler-";

// Grown or shrunk on each Format_Int_List call, so a text it returned stays valid only until the
// next call.
static char* List_Text = nullptr;  // counted, reused by the next list
static size_t List_Capacity = 0;

void Copy_String_Padded(char* destination, const char* source, int n) {
  if (!destination || !source || n < 1) return;
  // strnlen stops at n, so the source need not end within n characters: "ab" with n 4 gives "ab  "
  // and a NUL at index 4.
  const size_t length = strnlen(source, n);
  std::memcpy(destination, source, length);
  std::memset(destination + length, ' ', n - length);
  destination[n] = '\0';
}

int Cut_Trailing_Blanks(char* text) {
  if (!text) return 0;
  int i = static_cast<int>(std::strlen(text)) - 1;
  // A line feed is passed over but kept, so "ab  \n" becomes "ab" followed by two NULs and the
  // '\n', and the result is 1. An all-blank text gives -1.
  for (; i >= 0; --i) {
    if (text[i] == ' ')
      text[i] = '\0';
    else if (text[i] != '\0' && text[i] != '\n')
      break;
  }
  return i;
}

// Appends to the list text, never beyond its capacity.
static void Append_To_List(size_t* length, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
static void Append_To_List(size_t* length, const char* format, ...) {
  if (*length >= List_Capacity) return;
  va_list args;
  va_start(args, format);
  // vsnprintf truncates but returns the full length it wanted, so length is clamped to the last
  // byte, which holds the terminator; later appends then only rewrite that NUL.
  const int n = std::vsnprintf(List_Text + *length, List_Capacity - *length, format, args);
  va_end(args);
  if (n > 0) *length += static_cast<size_t>(n);
  if (*length >= List_Capacity) *length = List_Capacity - 1;
}

const char* Format_Int_List(int count, const int values[]) {
  if (count < 1 || !values) return "";
  long long largest = 0;
  for (int k = 0; k < count; ++k) {
    // Computed in long long because negating INT_MIN overflows int.
    const long long magnitude = values[k] < 0 ? -static_cast<long long>(values[k]) : values[k];
    if (magnitude > largest) largest = magnitude;
  }
  const int digits = Count_Decimal_Digits(largest > INT_MAX ? INT_MAX : static_cast<int>(largest));
  // Each value gets room for its digits, a sign, ", " and " bis ", and 25 more bytes cover "..."
  // and " und".
  List_Capacity = static_cast<size_t>(count) * (digits + 10) + 25;
  List_Text = static_cast<char*>(Realloc_Counted_Memory(List_Text, List_Capacity, 0));
  List_Text[0] = '\0';
  size_t length = 0;
  for (int k = 0; k < count;) {
    if (length > List_Capacity - LIST_SLACK) {
      Append_To_List(&length, "...");
      break;
    }
    Append_To_List(&length, "%d, ", values[k]);
    int last = k;  // end of the run that starts at k
    // The bound count - 1 keeps the last value out of any run. Tracing {1,2,3,5,7}: k=0 runs to 3,
    // which gives "1 bis 3, "; then "5, " and "7, ". The long long sum keeps INT_MAX + 1 from
    // wrapping.
    while (last + 1 < count - 1 && static_cast<long long>(values[last + 1]) == values[last] + 1LL)
      ++last;
    if (last > k) {
      // Takes back the ", " written for values[k], so the run reads "1 bis 3".
      length -= 2;  // ", " becomes " bis "
      Append_To_List(&length, " bis %d, ", values[last]);
    }
    k = last + 1;
  }
  if (length >= 2 && std::strcmp(List_Text + length - 2, ", ") == 0) List_Text[length -= 2] = '\0';
  // Continuing the trace, the trailing ", " is gone and the last comma of "1 bis 3, 5, 7" is
  // widened by three bytes into " und", giving "1 bis 3, 5 und 7". A single value has no comma and
  // is left unchanged.
  char* comma = std::strrchr(List_Text, ',');
  if (comma && length + 3 < List_Capacity) {  // room for the three more characters
    std::memmove(comma + 4, comma + 1, std::strlen(comma + 1) + 1);
    std::memcpy(comma, " und", 4);
  }
  return List_Text;
}

// Joins up to three parts into buffer.
static const char* Join_Words(char* buffer, const char* a, const char* b, const char* c = "") {
  std::snprintf(buffer, WORD_SIZE, "%s%s%s", a, b, c);
  return buffer;
}

const char* Get_Number_Word_Below_20(int n, int flag) {
  static const char* const words[20] = {
      nullptr,    nullptr,       "zwei",      "drei",     "vier",     "fünf"_cp,  "sechs",
      "sieben",   "acht",        "neun",      "zehn",     "elf",      "zwölf"_cp, "dreizehn",
      "vierzehn", "fünfzehn"_cp, "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
  // words[0] and words[1] are never read: 1 is answered here, and 0 is refused below.
  if (n == 1) return flag ? "eins" : "ein";
  if (n < 2 || n > 19) return NUMBER_ERROR;
  return words[n];
}

const char* Get_Tens_Word(int n) {
  static const char* const words[10] = {nullptr,      nullptr,   "zwanzig", "dreissig", "vierzig",
                                        "fünfzig"_cp, "sechzig", "siebzig", "achtzig",  "neunzig"};
  const int tens = n / 10;
  if (tens < 2 || tens > 9) return NUMBER_ERROR;
  return words[tens];
}

const char* Get_Number_Word_Below_100(int n, int flag) {
  static char word[WORD_SIZE];
  if (n < 20) return Get_Number_Word_Below_20(n, flag);
  if (n > 99) return NUMBER_ERROR;
  if (n % 10 == 0) return Get_Tens_Word(n);
  // 21 joins the unit word without "eins" with "und" and the tens: "einundzwanzig".
  return Join_Words(word, Get_Number_Word_Below_20(n % 10, 0), "und", Get_Tens_Word(n));
}

const char* Get_Number_Word_Below_1000(int n, int flag) {
  static char word[WORD_SIZE];
  if (n < 100) return Get_Number_Word_Below_100(n, flag);
  const int rest = n % 100;
  // The hundreds digit always takes "ein", while the rest follows flag: 101 with a set flag gives
  // "einhunderteins".
  return Join_Words(word, Get_Number_Word_Below_20(n / 100, 0), "hundert",
                    rest ? Get_Number_Word_Below_100(rest, flag) : "");
}

const char* Get_Number_Word_Below_Million(unsigned n) {
  static char word[WORD_SIZE];
  char thousands[WORD_SIZE] = "";
  if (n > 999)
    Join_Words(thousands, Get_Number_Word_Below_1000(static_cast<int>(n / 1000), 0), "tausend");
  const unsigned rest = n % 1000;
  // 1001 gives "eintausendeins", and 0 gives the empty text.
  return Join_Words(word, thousands,
                    rest ? Get_Number_Word_Below_1000(static_cast<int>(rest), 1) : "");
}

static const char* Word_Below_1000(int n) { return Get_Number_Word_Below_1000(n, 0); }
static const char* Word_Below_100(int n) { return Get_Number_Word_Below_100(n, 0); }

// The word of n counted in units: one for a single unit, the count's word
// and the plural for more, then the word of the rest.
static const char* Join_Units(char* word, unsigned n, unsigned unit, const char* one,
                              const char* count_word(int), const char* plural,
                              const char* rest_word(unsigned)) {
  char units[WORD_SIZE] = "";
  const unsigned count = n / unit;
  if (count == 1)
    Join_Words(units, one, "");
  else if (count > 1)
    Join_Words(units, count_word(static_cast<int>(count)), plural);
  // Each part is copied into units or word before the next call, so the inner functions' static
  // buffers may be reused. For example, 3000005 gives "dreimillionen" and then "fünf", while
  // exactly 1000000 gives "einemillion" followed by an empty rest.
  return Join_Words(word, units, rest_word(n % unit));
}

const char* Get_Number_Word_Below_Billion(unsigned n) {
  static char word[WORD_SIZE];
  return Join_Units(word, n, 1000000, "einemillion", Word_Below_1000, "millionen",
                    Get_Number_Word_Below_Million);
}

const char* Get_Number_Word(unsigned n) {
  static char word[WORD_SIZE];
  // An unsigned value holds at most four milliards, so the count word never needs more than two
  // digits.
  return Join_Units(word, n, 1000000000, "einemilliarde", Word_Below_100, "milliarden",
                    Get_Number_Word_Below_Billion);
}

const char* Get_Number_Word_Capitalised(unsigned n) {
  static char word[WORD_SIZE];
  // Get_Number_Word gives the empty text for 0, so 0 is answered here.
  if (n == 0) return "Null";
  if (n >= 4294967286u) return "Zahl zu gross";
  Join_Words(word, Get_Number_Word(n), "");
  // Every number word begins with an ASCII letter, so toupper on the first byte suffices.
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

const char* Get_Count_Word(int n) {
  static const char* const words[10] = {"keiner",  "einer", "zwei",   "drei", "vier",
                                        "fünf"_cp, "sechs", "sieben", "acht", "neun"};
  static char digits[COUNT_WORD_SIZE];
  if (n >= 0 && n <= 9) return words[n];
  std::snprintf(digits, sizeof digits, "%d", n);
  return digits;
}

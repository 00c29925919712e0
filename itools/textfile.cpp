// Keyword lines, bounded lines, quoted and delimited texts of the program's
// text files.
#include "itools/textfile.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "itools/numscan.h"
#include "itools/strops.h"

enum { KEYWORD_COMPARED_MAX = 100, KEYWORD_LINE_SIZE = 511 };

// One character of the file.  Once the end of the program was asked
// (SIGTERM, SIGINT, SIGHUP in the window) the file is taken as ended: its
// position goes to its end, where the read finds the end of the file, so
// that every reading loop stops at once however long the file.
static int Next_Char(FILE* file) {
  if (Host_End_Requested()) std::fseek(file, 0, SEEK_END);
  return std::getc(file);
}

// One character of a line; a carriage return reads as a line feed, one
// before a line feed as that line feed alone, so that CR LF files and files
// of CR line ends read like LF files.
static int Next_Line_Char(FILE* file) {
  const int c = Next_Char(file);
  if (c != '\r') return c;
  const int next = std::getc(file);
  if (next != '\n' && next != EOF) std::ungetc(next, file);
  return '\n';
}

// Reads one line into buffer (at most size - 1 characters, the rest of the
// line skipped).  Returns the number stored, or -1 when the file was already
// at its end.
static int Read_Line(FILE* file, char* buffer, int size) {
  int n = 0;
  int c = Next_Line_Char(file);
  if (c == EOF) {
    buffer[0] = '\0';
    return -1;
  }
  for (; c != EOF && c != '\n'; c = Next_Line_Char(file))
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return n;
}

/* ---- keyword lines, lines and words ---- */

// The longest text of a fixed-point format, of the largest double, has 317
// characters and some decimals.
double Written_Value(const char* format, double v) {
  char text[400];
  std::snprintf(text, sizeof text, format, v);
  return std::strtod(text, nullptr);
}

// v taken as the text that format writes of it reads back: 1 and *value
// set when it is finite and, so rounded, lies within [low, high].
static int Take_As_Written(double v, const char* format, double* value, double low, double high) {
  if (!std::isfinite(v)) return 0;
  v = Written_Value(format, v);
  if (v < low || v > high) return 0;
  *value = v;
  return 1;
}

int Read_Double_As_Written(FILE* file, const char* format, double* value, double low, double high) {
  assert(file && format && value);
  double v;
  if (std::fscanf(file, "%lf", &v) != 1) return 0;
  return Take_As_Written(v, format, value, low, high);
}

int Read_Double_Within(FILE* file, double* value, double low, double high) {
  return Read_Double_As_Written(file, "%lf", value, low, high);
}

// Any value above it lies beyond int by either sign; its tenfold and more
// still fit a long long.
static const long long Digits_Beyond_Int = 1LL << 40;

int Read_Int_Within(FILE* file, int* value, int low, int high) {
  assert(file && value);
  int c;
  do c = Next_Char(file);
  while (c != EOF && std::isspace(c));
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = Next_Char(file);
  long long v = 0;
  const bool digits = c != EOF && std::isdigit(c);
  for (; c != EOF && std::isdigit(c); c = Next_Char(file))
    if (v <= Digits_Beyond_Int) v = v * 10 + (c - '0');  // once beyond int it stays beyond
  if (c != EOF) std::ungetc(c, file);
  if (negative) v = -v;
  if (!digits || v < low || v > high) return 0;
  *value = static_cast<int>(v);
  return 1;
}

int Read_Doubles_Within(FILE* file, std::initializer_list<double*> targets, double low, double high) {
  for (double* target : targets)
    if (!Read_Double_Within(file, target, low, high)) return 0;
  return 1;
}

int Read_Ints_Within(FILE* file, std::initializer_list<int*> targets, int low, int high) {
  for (int* target : targets)
    if (!Read_Int_Within(file, target, low, high)) return 0;
  return 1;
}

static const char* Read_Field;

void Note_Read_Field(const char* name) { Read_Field = name; }

const char* Get_Read_Field(void) { return Read_Field; }

static const char Byte_Order_Mark[] = "\xEF\xBB\xBF";

// Passes over the white space before a field, empty lines too: line breaks
// carry no meaning to the reader.  Nothing here asks the file for its
// position: a file of ten thousand load combinations has some hundred
// thousand fields.
static void Skip_To_Field(FILE* file) {
  int c;
  do c = Next_Char(file);
  while (c != EOF && std::isspace(c));
  if (c != EOF) std::ungetc(c, file);
}

// Whether the number just read ends where its field ends: at white space,
// which ends every line, or the end of the file.  "9x" is a damaged
// number, not 9 and a damaged field after it, and so is "9" followed by a
// NUL byte.
static bool Ends_Field(FILE* file) {
  const int c = Next_Char(file);
  if (c == EOF) return true;
  std::ungetc(c, file);
  return std::isspace(c) != 0;
}

// The longest text that "%lf" writes, of the largest double, has 317
// characters; a field's text that fills the buffer is no number.
enum { NUMBER_TEXT_SIZE = 400 };

// The field's text up to white space into text: its length, or -1 when
// there is none or it does not fit.
static int Read_Field_Text(FILE* file, char* text, int size) {
  Skip_To_Field(file);
  int n = 0, c;
  for (c = Next_Char(file); c != EOF && !std::isspace(c); c = Next_Char(file)) {
    text[n++] = static_cast<char>(c);
    if (n == size - 1) return -1;  // fills the buffer: no number
  }
  if (c != EOF) std::ungetc(c, file);
  text[n] = '\0';
  return n > 0 ? n : -1;
}

int Read_Double_Field(FILE* file, const char* name, double* value, double low, double high) {
  Note_Read_Field(name);
  // The field's whole text up to white space is the number, as "%lf" reads
  // it: "1.0x0000" is a damaged number, and so is "1e", which "%lf" takes
  // as 1.  A NUL byte inside the text would end it for strtod: the
  // number must reach the text's end, which the length read marks.
  char text[NUMBER_TEXT_SIZE];
  const int length = Read_Field_Text(file, text, sizeof text);
  if (length < 0) return 0;
  char* end;
  const double v = std::strtod(text, &end);
  return end == text + length && Take_As_Written(v, "%lf", value, low, high);
}

int Read_Int_Field(FILE* file, const char* name, int* value, int low, int high) {
  Note_Read_Field(name);
  int v = 0;
  Skip_To_Field(file);
  if (!Read_Int_Within(file, &v, low, high) || !Ends_Field(file)) return 0;
  *value = v;
  return 1;
}

int Read_Line_End(FILE* file) {
  static char field[80];  // what Get_Read_Field gives of a line that goes on
  int c;
  do c = Next_Line_Char(file);
  while (c != EOF && c != '\n' && std::isspace(c));
  if (c == EOF || c == '\n') return 1;
  std::ungetc(c, file);
  if (Read_Field != field)  // said once, of the field the line ends after
    std::snprintf(field, sizeof field, "Zeilenende nach %s", Read_Field ? Read_Field : "");
  Read_Field = field;
  return 0;
}

int Skip_Byte_Order_Mark(FILE* file) {
  if (!file || std::ftell(file) != 0) return 0;
  char head[sizeof Byte_Order_Mark - 1];
  if (std::fread(head, 1, sizeof head, file) == sizeof head && std::memcmp(head, Byte_Order_Mark, sizeof head) == 0)
    return 1;
  std::fseek(file, 0, SEEK_SET);  // also clears the end that a shorter file reached
  return 0;
}

/* ---- texts in code page 850 or UTF-8 ---- */

static int Text_Encoding = TEXT_AS_BYTES;
static int Neither_Found = 0;
static long long Not_Utf8_At = -1;  // the byte that decided against UTF-8

void Set_Text_Encoding(int encoding) {
  Text_Encoding = encoding;
  Neither_Found = 0;
  Not_Utf8_At = -1;
}

int Text_Neither_Found(void) { return Neither_Found; }

long long Text_Not_Utf8_At(void) { return Not_Utf8_At; }

enum { SCAN_BLOCK = 4096, UTF8_LONGEST = 4 };

int Decide_Text_Encoding(FILE* file) {
  Set_Text_Encoding(TEXT_CP850);
  if (!file || std::ftell(file) != 0) return Text_Encoding;
  // Block by block; a sequence that a block's end cuts is carried over to
  // the next one; the loop asks the file for no position.
  char block[UTF8_LONGEST + SCAN_BLOCK];
  size_t carried = 0, start = 0;
  long long at = 0;  // the offset in the file of block[0]
  bool valid = true, beyond_ascii = false, first = true, marked = false;
  for (;;) {
    if (Host_End_Requested()) break;  // the file is taken as ended: nothing more is read of it
    const size_t n = carried + std::fread(block + carried, 1, SCAN_BLOCK, file);
    if (first) {
      marked = n >= 3 && std::memcmp(block, Byte_Order_Mark, 3) == 0;
      start = marked ? 3 : 0;
      first = false;
    }
    if (n == carried) {
      if (carried > 0) {  // the file ends inside a sequence, which begins at block[0]
        valid = false;
        Not_Utf8_At = at;
      }
      break;
    }
    size_t i = start;
    int length = 1;
    while (i < n) {
      if (static_cast<unsigned char>(block[i]) < 0x80) {
        ++i;
        continue;
      }
      length = cp850::Utf8_Sequence_Length(block, n, i);
      if (length <= 0) break;
      beyond_ascii = true;
      i += size_t(length);
    }
    if (length == 0) {
      valid = false;
      Not_Utf8_At = at + static_cast<long long>(i);
      break;
    }
    carried = n - i;  // 0, or the start of a sequence the block cuts
    std::memmove(block, block + i, carried);
    at += static_cast<long long>(i);
    start = 0;
  }
  std::fseek(file, marked ? 3 : 0, SEEK_SET);  // also clears the end that the scan reached
  if (valid && beyond_ascii) Text_Encoding = TEXT_UTF8;
  return Text_Encoding;
}

static int Neither(char* text) {
  Neither_Found = 1;
  text[0] = '\0';
  return TEXT_NEITHER;
}

// Whether the bytes hold a well-formed UTF-8 sequence of more than one
// byte: text in UTF-8 in a file of code page 850, whose letters almost
// never form one.
static bool Holds_Utf8_Sequence(const char* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80 && cp850::Utf8_Sequence_Length(bytes, length, i) > 1)
      return true;
  return false;
}

// The next word as characters of code page 850 into chars, of which at
// most bound bytes are read and the rest of the word skipped; *padding
// (may be null) says whether every byte skipped was a '~'.  TEXT_NONE at
// the end of the file, TEXT_NEITHER as Read_Text_Word says.
static int Read_Word_Chars(FILE* file, size_t bound, std::string* chars, bool* padding) {
  int c;
  do c = Next_Char(file);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return TEXT_NONE;
  std::string bytes;
  bool cut = false, beyond_ascii = false, tildes = true;
  for (; c != EOF && !std::isspace(c); c = Next_Char(file)) {
    if (bytes.size() == bound) {
      cut = true;
      tildes = tildes && c == '~';
      continue;
    }
    bytes += static_cast<char>(c);
    beyond_ascii = beyond_ascii || c >= 0x80;
  }
  if (c != EOF) std::ungetc(c, file);
  if (padding) *padding = tildes;
  if (!beyond_ascii || Text_Encoding != TEXT_UTF8) {
    if (beyond_ascii && Text_Encoding == TEXT_CP850 && Holds_Utf8_Sequence(bytes.data(), bytes.size()))
      return TEXT_NEITHER;
    *chars = bytes;
  } else if (!cp850::Utf8_To_Cp850(bytes.data(), bytes.size(), chars, cut)) {
    return TEXT_NEITHER;
  }
  return TEXT_READ;
}

int Read_Text_Word(FILE* file, char* text, int size) {
  assert(file && text && size > 0);
  text[0] = '\0';
  std::string chars;
  const int found = Read_Word_Chars(file, UTF8_LONGEST * size_t(size - 1), &chars, nullptr);
  if (found == TEXT_NEITHER) return Neither(text);
  if (found != TEXT_READ) return found;
  const size_t kept = std::min(chars.size(), size_t(size - 1));
  std::memcpy(text, chars.data(), kept);
  text[kept] = '\0';
  return TEXT_READ;
}

int Read_Padded_Word(FILE* file, char* text, int letters) {
  assert(file && text && letters >= 0);
  text[0] = '\0';
  std::string chars;
  bool padding = true;
  const int found = Read_Word_Chars(file, UTF8_LONGEST * size_t(letters), &chars, &padding);
  if (found == TEXT_NEITHER) return Neither(text);
  if (found != TEXT_READ) return found;
  const size_t kept = std::min(chars.size(), size_t(letters));
  // Cut to the field, the word would be another text.
  if (!padding || chars.find_first_not_of('~', kept) != std::string::npos) return TEXT_NONE;
  std::replace(chars.begin(), chars.begin() + static_cast<long>(kept), '~', ' ');
  std::memcpy(text, chars.data(), kept);
  text[kept] = '\0';
  return TEXT_READ;
}

// Whether a text of a counted length, read in code page 850, holds UTF-8:
// a well-formed sequence inside it, or one that its last bytes begin and
// the bytes after it end (its length counted the letters of a text in
// UTF-8, which takes more bytes).  TEXT_NEITHER then; TEXT_NONE when bytes
// after it continue a sequence that they do not complete: the count does
// not fit the text, and the bytes taken for the continuation are gone;
// else TEXT_READ, the file where it stood.
static int Counted_Cp850_Text(FILE* file, const char* text, size_t count) {
  if (Holds_Utf8_Sequence(text, count)) return TEXT_NEITHER;
  size_t lead = count;  // of a sequence the end of the text cuts
  for (size_t i = count > UTF8_LONGEST ? count - UTF8_LONGEST : 0; i < count; ++i)
    if (cp850::Utf8_Sequence_Length(text, count, i) < 0) {
      lead = i;
      break;
    }
  if (lead == count) return TEXT_READ;
  char sequence[UTF8_LONGEST];
  size_t n = count - lead;
  std::memcpy(sequence, text + lead, n);
  while (n < UTF8_LONGEST) {
    const int c = Next_Char(file);
    if (c == EOF) break;
    sequence[n] = static_cast<char>(c);
    const int length = cp850::Utf8_Sequence_Length(sequence, n + 1, 0);
    if (length == 0) {  // no continuation: the text ends where it was counted to
      std::ungetc(c, file);
      break;
    }
    ++n;
    if (length > 1) return TEXT_NEITHER;
  }
  return n > count - lead ? TEXT_NONE : TEXT_READ;
}

int Read_Text_Chars(FILE* file, char* text, int count) {
  assert(file && (text || count == 0));
  bool beyond_ascii = false;
  for (int i = 0; i < count; ++i) {
    int c = Next_Char(file);
    if (c == EOF) return TEXT_NONE;
    if (c >= 0x80 && Text_Encoding == TEXT_UTF8) {
      char sequence[UTF8_LONGEST] = {static_cast<char>(c)};
      size_t n = 1;
      int length;
      while ((length = cp850::Utf8_Sequence_Length(sequence, n, 0)) < 0 && (c = Next_Char(file)) != EOF)
        sequence[n++] = static_cast<char>(c);
      if (length < 0) return TEXT_NONE;
      std::string letter;
      if (length == 0 || !cp850::Utf8_To_Cp850(sequence, n, &letter)) {
        Neither_Found = 1;
        return TEXT_NEITHER;
      }
      c = static_cast<unsigned char>(letter[0]);
    }
    text[i] = static_cast<char>(c);
    beyond_ascii = beyond_ascii || c >= 0x80;
  }
  if (!beyond_ascii || Text_Encoding != TEXT_CP850) return TEXT_READ;
  const int found = Counted_Cp850_Text(file, text, size_t(count));
  if (found == TEXT_NEITHER) Neither_Found = 1;
  return found;
}

int Find_Keyword_Line_Value(const char* keyword, FILE* file, int* value) {
  if (!keyword || !file) return 0;
  std::rewind(file);
  const size_t length = std::strlen(keyword);
  char line[KEYWORD_LINE_SIZE];
  while (Read_Line(file, line, sizeof line) >= 0) {
    if (std::strncmp(line, keyword, length) != 0) continue;
    const char* rest = line + length;
    if (value) Scan_Int_Within(&rest, value, INT_MIN, INT_MAX);  // beyond int: not wrapped, not taken
    return 1;
  }
  return 0;
}

int Seek_Keyword_Line(FILE* file, const char* keyword, int rewind_first) {
  if (!file || !keyword || !*keyword) return 0;
  size_t k = std::strlen(keyword);
  if (k > KEYWORD_COMPARED_MAX) k = KEYWORD_COMPARED_MAX;
  if (rewind_first) std::rewind(file);
  char head[KEYWORD_COMPARED_MAX];
  for (;;) {
    size_t n = 0;
    int c = 0;
    while (n < k) {
      c = Next_Line_Char(file);
      if (c == EOF) return 0;
      if (c == '\n') break;
      head[n++] = static_cast<char>(c);
    }
    if (n < k) continue;  // too short: its line break is already read
    Skip_Rest_Of_Line(file);
    if (std::memcmp(head, keyword, k) == 0) return 1;
  }
}

int Skip_Rest_Of_Line(FILE* file) {
  int c;
  do c = Next_Line_Char(file);
  while (c != EOF && c != '\n');
  return c;
}

int Read_Line_Bounded(FILE* file, char* buffer, int size) {
  if (!buffer || size < 1) return -1;
  if (!file) {
    buffer[0] = '\0';
    return 1;
  }
  const int n = Read_Line(file, buffer, size);
  return (n < 0 ? 0 : n) + 1;
}

char* Read_Line_No_Newline(char* buffer, int size, FILE* file) {
  if (!buffer || size < 1 || !file) return nullptr;
  if (!std::fgets(buffer, size, file)) return nullptr;
  size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') {
    buffer[--n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
  }
  return buffer;
}

/* ---- quoted and delimited texts ---- */

int Skip_White_Space_Char(FILE* file) {
  int c;
  do c = Next_Char(file);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

int Read_Quoted_Text(FILE* file, char* buffer) {
  if (!file || !buffer) return -1;
  buffer[0] = '\0';
  if (Skip_White_Space_Char(file) != CP850_LEFT_GUILLEMET) return -1;
  int n = 0;
  while (n < QUOTED_TEXT_SIZE - 1) {  // the rest of a longer text stays in the file
    const int c = Next_Line_Char(file);
    if (c == EOF || c == CP850_RIGHT_GUILLEMET) break;
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

int Read_Quoted_String(FILE* file, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!file) return 0;
  if (Skip_White_Space_Char(file) != CP850_LEFT_GUILLEMET) return 0;
  int n = 0;
  for (int read = 0; read < QUOTED_STRING_SIZE; ++read) {
    const int c = Next_Line_Char(file);
    if (c == EOF || c == CP850_RIGHT_GUILLEMET) break;
    if (n < QUOTED_STRING_SIZE - 1) buffer[n++] = static_cast<char>(c);  // the 100th is dropped
  }
  buffer[n] = '\0';
  return n;
}

// « and » as a UTF-8 editor saves them.
static const unsigned char Utf8_Left_Guillemet[2] = {0xC2, 0xAB}, Utf8_Right_Guillemet[2] = {0xC2, 0xBB};

// The continuation bytes that a UTF-8 lead byte announces; 0 for any other.
static int Continuations_Of(int lead) {
  return (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
}

// Whether c, read in a name framed in UTF-8 (utf8) or code page 850,
// closes it; the closing guillemet is then read.
static bool Closes_Name(FILE* file, int c, bool utf8) {
  if (!utf8) return c == CP850_RIGHT_GUILLEMET;
  if (c != Utf8_Right_Guillemet[0]) return false;
  const int next = Next_Char(file);
  if (next == Utf8_Right_Guillemet[1]) return true;
  if (next != EOF) std::ungetc(next, file);
  return false;
}

int Read_Quoted_Name(FILE* file, char* buffer, int* ended) {
  int end = QUOTED_NAME_NOT_OPENED;
  if (ended) *ended = end;
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!file) return 0;
  const int first = Skip_White_Space_Char(file);
  int second = EOF;
  const bool utf8 = first == Utf8_Left_Guillemet[0] && (second = Next_Char(file)) == Utf8_Left_Guillemet[1];
  if (first != CP850_LEFT_GUILLEMET && !utf8) {
    const bool cut = first == EOF || (first == Utf8_Left_Guillemet[0] && second == EOF);
    if (ended && cut) *ended = QUOTED_NAME_FILE_ENDED;
    return 0;
  }
  // The name's bytes up to the closing guillemet, the end of its line or
  // of the file, but no more than the 100 characters of
  // Read_Quoted_String (the closing guillemet among them).  In UTF-8 a
  // character is a byte with the continuation bytes that it announces.
  std::string bytes;
  for (int read = 0, open = 0;;) {
    const int c = Next_Line_Char(file);
    if (c == EOF || c == '\n') {
      end = c == EOF ? QUOTED_NAME_FILE_ENDED : QUOTED_NAME_LINE_ENDED;
      break;
    }
    if (open > 0 && (c & 0xC0) == 0x80) {  // continues the character read last
      --open;
      bytes += static_cast<char>(c);
      continue;
    }
    if (read == QUOTED_STRING_SIZE) {
      std::ungetc(c, file);
      end = QUOTED_NAME_TOO_LONG;
      break;
    }
    ++read;
    if (Closes_Name(file, c, utf8)) {
      end = QUOTED_NAME_CLOSED;
      break;
    }
    open = utf8 ? Continuations_Of(c) : 0;
    bytes += static_cast<char>(c);
  }
  if (ended) *ended = end;
  if (!utf8) {  // as Read_Quoted_String keeps it
    const size_t n = std::min(bytes.size(), size_t(QUOTED_STRING_SIZE - 1));
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
    return int(n);
  }
  // In code page 850, cut as the buffer cuts it.
  bytes.erase(std::find(bytes.begin(), bytes.end(), '\0'), bytes.end());
  const std::string name = cp850::From_Utf8_Or_Cp850(bytes.c_str());
  Copy_String_Bounded(buffer, name.c_str(), QUOTED_STRING_SIZE);
  return int(std::strlen(buffer));
}

int Write_Quoted_String(FILE* file, const char* text) {
  return Write_Delimited_String(file, text, CP850_LEFT_GUILLEMET, CP850_RIGHT_GUILLEMET);
}

int Read_Delimited_String(FILE* file, char* buffer, int size, int opening, int closing) {
  if (!file || !buffer || size < 1) return -1;
  buffer[0] = '\0';
  int c;
  do c = Next_Char(file);
  while (c != EOF && std::isspace(c));
  if (c == EOF || c != (opening & 0xFF)) return 0;
  int n = 0;
  for (c = Next_Line_Char(file); c != EOF && c != (closing & 0xFF); c = Next_Line_Char(file))
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return n;
}

int Write_Delimited_String(FILE* file, const char* text, int opening, int closing) {
  if (!file) return 1;
  return std::fprintf(file, "%c%s%c", opening, text ? text : "", closing) > 0 ? 0 : 1;
}

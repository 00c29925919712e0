// Versioned text data files: the field reader and writer and the version stack.
#include "itools/versfile.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/strops.h"
#include "itools/textfile.h"
#include "itools/toolsmsg.h"

// The word that stands for an empty 't' field, since an empty text could not be read back as a
// word; a real text equal to this word also reads back empty.
const char VERSIONED_EMPTY_TEXT[] = {'!', static_cast<char>(VERSIONED_PARAGRAPH_SIGN), '$', '%',
                                     '&', '/', '(', ')', '=', '?', '\0'};

static const char NEWER_FILE_MESSAGE[] = "Alte Programmversion -> kann Daten nicht lesen!";
static const char PLACEHOLDER_TEXT[] = "***";

// The one input, the one output and the version stack shared by every reader and writer here;
// Stack_Depth counts the stack entries in use.
static FILE* Input_File = nullptr;
static FILE* Output_File = nullptr;
static double Version_Stack[VERSIONED_STACK_SIZE];
static int Stack_Depth = 0;

/* ---- reading items ---- */

// Skips white space, control bytes and comment lines before the next item;
// false at the end of the file.
static bool Skip_To_Item(void) {
  if (!Input_File) return false;
  // getc answers bytes as 0..255, so the marker bytes 0x8C and 0xA7 count as item bytes, while
  // bytes up to the blank and 0x7F are skipped.
  for (int c; (c = std::getc(Input_File)) != EOF;) {
    if (c == '#') {
      // The whole line: a long comment must not be read as data.
      while ((c = std::getc(Input_File)) != EOF && c != '\n') {
      }
      continue;
    }
    if (c > ' ' && c != 0x7F) {
      std::ungetc(c, Input_File);
      return true;
    }
  }
  return false;
}

// A number taken as the writer's format writes it back ("%lf" for
// versions, "%e" for 'd' fields), so that what is read is written back the
// same; a NaN or an infinity is not read.
static bool Read_Double_Item(double* value, const char* written) {
  return Skip_To_Item() && Read_Double_As_Written(Input_File, written, value, -DBL_MAX, DBL_MAX);
}

// An integer beyond int is not read, never wrapped into one.
static bool Read_Int_Item(int* value) {
  return Skip_To_Item() && Read_Int_Within(Input_File, value, INT_MIN, INT_MAX);
}

// One word (up to white space) into buffer of size bytes; the rest of a
// longer word is skipped.
static bool Read_Word_Item(char* buffer, int size) {
  if (!Skip_To_Item()) return false;
  // Skip_To_Item stopped on a non-blank byte, so the word is never empty in the file; bytes past
  // size - 1 are read but dropped, leaving the stream behind the whole word.
  int length = 0;
  for (int c; (c = std::getc(Input_File)) != EOF;) {
    if (std::isspace(c)) {
      std::ungetc(c, Input_File);
      break;
    }
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = '\0';
  return true;
}

static int Round_Half_Away(double value) {
  // The negated comparisons catch NaN, which becomes 0; values at or beyond the int range are
  // clamped, e.g. 3e9 gives INT_MAX, while 2.5 rounds to 3 and -2.5 to -3.
  if (!(value > INT_MIN)) return std::isnan(value) ? 0 : INT_MIN;
  if (!(value < INT_MAX)) return INT_MAX;
  return static_cast<int>(std::round(value));
}

/* ---- the version stack ---- */

static bool Version_Is_Newer(double version, double program_version) {
  if (version <= program_version) return false;
  Output_Message_In_Mode(0, "%s", NEWER_FILE_MESSAGE);
  return true;
}

int Open_Versioned_Input(FILE* file, double program_version) {
  Input_File = file;
  // The stack is emptied before the read, so after a failed read Get_Structure_Version answers 0.
  Stack_Depth = 0;
  double version;
  if (!file || !Read_Double_Item(&version, "%lf")) return 1;
  Version_Stack[Stack_Depth++] = version;
  // -1 is tested before the newer check, so such a file gives -1 without the message.
  if (version == -1) return -1;
  return Version_Is_Newer(version, program_version) ? 2 : 0;
}

int Read_Structure_Version(double program_version) {
  double version;
  // A full stack is refused before any byte is read, so the input stays where it was.
  if (Stack_Depth >= VERSIONED_STACK_SIZE || !Read_Double_Item(&version, "%lf")) return 1;
  Version_Stack[Stack_Depth++] = version;
  return Version_Is_Newer(version, program_version) ? 2 : 0;
}

void Pop_Structure_Version(void) {
  // Entry 0, the data version, is never popped, so an extra pop does nothing.
  if (Stack_Depth > 1) --Stack_Depth;
}

double Get_Structure_Version(void) { return Stack_Depth > 0 ? Version_Stack[Stack_Depth - 1] : 0; }

void Set_Structure_Version(double version) {
  // Setting a version on an empty stack creates entry 0.
  if (Stack_Depth == 0) Stack_Depth = 1;
  Version_Stack[Stack_Depth - 1] = version;
}

/* ---- reading fields ---- */

int Blank_Marker_To_Blank(char* text) {
  if (!text) return 0;
  for (char* p = text; *p; ++p)
    if (static_cast<unsigned char>(*p) == VERSIONED_BLANK_MARKER) *p = ' ';
  // A lone blank is how Blank_To_Blank_Marker stores the empty text, so it turns back into the
  // empty text.
  if (std::strcmp(text, " ") == 0) text[0] = '\0';
  return static_cast<int>(std::strlen(text));
}

int Blank_To_Blank_Marker(char* text) {
  if (!text) return 0;
  if (!*text) std::strcpy(text, " ");
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = static_cast<char>(VERSIONED_BLANK_MARKER);
  return static_cast<int>(std::strlen(text));
}

static bool Read_Text_Item(char* buffer, int size) {
  if (!Read_Word_Item(buffer, size)) return false;
  // The word is compared as read, before any marker byte becomes a blank.
  if (std::strcmp(buffer, VERSIONED_EMPTY_TEXT) == 0)
    buffer[0] = '\0';
  else
    Blank_Marker_To_Blank(buffer);
  return true;
}

int Read_Versioned_Field_Sized(void* destination, int size, int type, double version,
                               double default_value) {
  if (!destination) return 1;
  const bool is_text = type == 's' || type == 't';
  if (is_text && size < 1) return 1;
  // Here the exact test version > top decides, unlike the 2-decimal rule of the text readers;
  // nothing is read for a newer field, e.g. a field of 1.2 in a record of 1.1 takes its default.
  if (version > Get_Structure_Version()) {
    switch (type) {
      case 'c': *static_cast<char*>(destination) = '\0'; return 0;
      case 'd': *static_cast<double*>(destination) = default_value; return 0;
      case 'i': *static_cast<int*>(destination) = Round_Half_Away(default_value); return 0;
      case 's':
      case 't': static_cast<char*>(destination)[0] = '\0'; return 0;
      default: return 1;
    }
  }
  bool done = false;
  switch (type) {
    case 'c': {
      // One byte after skipping, so a 'c' field is never a blank or a control byte.
      const int c = Skip_To_Item() ? std::getc(Input_File) : EOF;
      done = c != EOF;
      if (done) *static_cast<char*>(destination) = static_cast<char>(c);
      break;
    }
    case 'd': done = Read_Double_Item(static_cast<double*>(destination), "%e"); break;
    case 'i': done = Read_Int_Item(static_cast<int*>(destination)); break;
    case 's': done = Read_Word_Item(static_cast<char*>(destination), size); break;
    case 't': done = Read_Text_Item(static_cast<char*>(destination), size); break;
    default: break;
  }
  return done ? 0 : 1;
}

int Read_Versioned_Field(void* destination, int type, double version, double default_value) {
  return Read_Versioned_Field_Sized(destination, VERSIONED_TEXT_SIZE, type, version,
                                    default_value);
}

int Skip_Versioned_Field(int type, double version) {
  // Large enough for any field type, so one buffer serves every skip; the value read is dropped.
  union {
    char text[VERSIONED_TEXT_SIZE];
    double d;
    int i;
  } scratch;
  return Read_Versioned_Field(&scratch, type, version, 0);
}

int Skip_Current_Field(int type) { return Skip_Versioned_Field(type, Get_Structure_Version()); }

// The rule of the text readers: the field is in the file unless it is newer
// than the record at 2 decimals.
static bool Text_Field_Present(double version) {
  // Example: a record of 1.4 and a field of 1.5 give -0.1, so the field is absent and the default
  // is used.
  return Round_To_Decimals(Get_Structure_Version() - version, 2) >= 0;
}

int Read_Versioned_Text(char* destination, double version, const char* default_text) {
  if (!destination) return 1;
  if (Text_Field_Present(version))
    return Read_Text_Item(destination, VERSIONED_TEXT_SIZE) ? 0 : 1;
  // Emptied first, so a null default_text leaves the empty text.
  destination[0] = '\0';
  Copy_String_Bounded(destination, default_text, VERSIONED_TEXT_SIZE);
  return 0;
}

int Read_Versioned_Long_Text(char** text, double version, const char* default_text) {
  if (!text) return 1;
  // Released first, so every error path leaves *text null.
  Free_And_Null(text);
  if (!Text_Field_Present(version)) {
    if (default_text) *text = Dup_Counted_String(default_text);
    return 0;
  }
  int length;
  // The length is checked before the allocation, so a damaged number cannot ask for more than
  // VERSIONED_LONG_TEXT_MAX + 1 bytes.
  if (!Read_Int_Item(&length) || length < 0 || length > VERSIONED_LONG_TEXT_MAX) return 1;
  std::getc(Input_File);  // the blank behind the number
  // Room for the terminating NUL; fread takes the bytes as they are, with blanks and line ends
  // included.
  char* block = static_cast<char*>(Realloc_Counted_Memory(nullptr, size_t(length) + 1, 0));
  if (std::fread(block, 1, size_t(length), Input_File) != size_t(length)) {
    Free_And_Null(&block);
    return 1;
  }
  block[length] = '\0';
  *text = block;
  return 0;
}

int Read_Int_Field(double version, double default_value) {
  int value;
  return Read_Versioned_Field(&value, 'i', version, default_value) == 0 ? value : 1;
}

int Read_Current_Int_Field(void) { return Read_Int_Field(Get_Structure_Version(), 0); }

long Tell_Data_File_Position(void) { return Input_File ? std::ftell(Input_File) : -1; }

int Seek_Data_File_Position(long offset) {
  return Input_File && std::fseek(Input_File, offset, SEEK_SET) == 0 ? 0 : 1;
}

FILE* Get_Versioned_Input(void) { return Input_File; }

FILE* Get_Versioned_Output(void) { return Output_File; }

/* ---- writing ---- */

static int Written(int result) { return result < 0 ? 1 : 0; }

int Open_Versioned_Output(FILE* file, double data_version) {
  Output_File = file;
  if (!file) return 1;
  // fprintf answers a negative count on an error, and Written turns that into 1.
  return Written(std::fprintf(file, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_Structure_Version(double version) {
  if (!Output_File) return 1;
  return Written(std::fprintf(Output_File, " %lf # Strukturversionsnummer\n", version));
}

int Write_Comment_Line(const char* text) {
  if (!Output_File) return 1;
  return Written(std::fprintf(Output_File, "# %s\n", text ? text : ""));
}

static int Write_Text(const char* text) {
  char buffer[VERSIONED_TEXT_SIZE];
  // Cut to VERSIONED_TEXT_SIZE - 1 characters, as much as the reader's buffer takes back.
  Copy_String_Bounded(buffer, text, sizeof buffer);
  // An empty text becomes the marker word; otherwise blanks become marker bytes, so the text is
  // written and read as one word, e.g. "a b" is written as a, 0x8C, b.
  if (!buffer[0])
    std::strcpy(buffer, VERSIONED_EMPTY_TEXT);
  else
    Blank_To_Blank_Marker(buffer);
  return Written(std::fprintf(Output_File, " %s ", buffer));
}

int Write_Data_Field(const void* value, int type) {
  if (!Output_File || !value) return 1;
  switch (type) {
    case 'c': return Written(std::fprintf(Output_File, " %c ", *static_cast<const char*>(value)));
    case 'd': return Written(std::fprintf(Output_File, " %e ", *static_cast<const double*>(value)));
    case 'i': return Written(std::fprintf(Output_File, " %d ", *static_cast<const int*>(value)));
    // An 's' text is written as it stands, so it must be non-empty and hold no white space to be
    // read back as one word.
    case 's': return Written(std::fprintf(Output_File, " %s ", static_cast<const char*>(value)));
    case 't': return Write_Text(static_cast<const char*>(value));
    default: return 1;
  }
}

int Write_Placeholder_Field(int type) {
  // Static, so the addresses handed to Write_Data_Field point at values that outlive the call.
  static const char star = '*';
  static const double minus_one = -1;
  static const int zero = 0;
  switch (type) {
    case 'c': return Write_Data_Field(&star, type);
    case 'd': return Write_Data_Field(&minus_one, type);
    case 'i': return Write_Data_Field(&zero, type);
    case 's':
    case 't': return Write_Data_Field(PLACEHOLDER_TEXT, type);
    default: return 1;
  }
}

int Write_Data_Line_End(void) { return Output_File ? Written(std::fputs("\n", Output_File)) : 1; }

void Versioned_Output_Hook(void) {}

int Write_Long_Text(const char* const* text) {
  if (!Output_File || !text) return 1;
  const char* bytes = *text ? *text : "";
  const size_t length = std::strlen(bytes);
  if (length > VERSIONED_LONG_TEXT_MAX) return 1;
  const int n = static_cast<int>(length);
  // The " %d " form puts one blank after the number, which is the byte the long-text reader skips
  // before its fread.
  if (Write_Data_Field(&n, 'i')) return 1;
  if (std::fwrite(bytes, 1, length, Output_File) != length) return 1;
  // The line end follows the raw bytes, so a text without a final line end still closes its line.
  return Write_Data_Line_End();
}

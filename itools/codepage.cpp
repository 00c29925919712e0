// Code-page conversions of the German letters and the file-name check.
#include "itools/codepage.h"

#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"

enum { CONVERTED_SIZE = 512, HTML_LIMIT = 503 };

static const unsigned char CP1252_ACUTE_ACCENT = 0xB4;

struct GermanLetter {
  unsigned char cp1252, cp850;
  const char* entity;
};

static constexpr GermanLetter German_Letters[7] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xDF, 0xE1, "&szlig;"},
    {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"},
};
static_assert(German_Letters[0].cp850 == static_cast<unsigned char>("Ä"_cp[0]) &&
                  German_Letters[3].cp850 == static_cast<unsigned char>("ß"_cp[0]) &&
                  German_Letters[6].cp850 == static_cast<unsigned char>("ü"_cp[0]),
              "the letters follow code page 850");

// The letter whose byte in the one code page is c, or null.
static const GermanLetter* Letter_Of(unsigned char c, bool from_cp850) {
  for (const GermanLetter& letter : German_Letters)
    if ((from_cp850 ? letter.cp850 : letter.cp1252) == c) return &letter;
  return nullptr;
}

// Copies text (cut to 511 bytes) into out, each byte through convert.
template <typename Convert>
static const char* Convert_Bytes(char* out, const char* text, Convert convert) {
  size_t n = 0;
  for (; text && text[n] && n < CONVERTED_SIZE - 1; ++n)
    out[n] = static_cast<char>(convert(static_cast<unsigned char>(text[n])));
  out[n] = '\0';
  return out;
}

const char* CP1252_To_CP850(const char* text) {
  static char out[CONVERTED_SIZE];
  return Convert_Bytes(out, text, [](unsigned char c) {
    const GermanLetter* letter = Letter_Of(c, false);
    return letter ? letter->cp850 : c;
  });
}

const char* CP850_To_CP1252(const char* text) {
  static char out[CONVERTED_SIZE];
  return Convert_Bytes(out, text, [](unsigned char c) {
    const GermanLetter* letter = Letter_Of(c, true);
    return letter ? letter->cp1252 : c;
  });
}

const char* Apostrophe_To_Acute(const char* text) {
  static char out[CONVERTED_SIZE];
  return Convert_Bytes(out, text,
                       [](unsigned char c) { return c == '\'' ? CP1252_ACUTE_ACCENT : c; });
}

const char* CP850_To_HTML(const char* text) {
  static char out[CONVERTED_SIZE];
  size_t length = 0;
  for (size_t i = 0; text && text[i] && i < CONVERTED_SIZE - 1 && length <= HTML_LIMIT; ++i) {
    const GermanLetter* letter = Letter_Of(static_cast<unsigned char>(text[i]), true);
    if (!letter) {
      out[length++] = text[i];
      continue;
    }
    const size_t n = std::strlen(letter->entity);  // at most 7: still inside the buffer
    std::memcpy(out + length, letter->entity, n);
    length += n;
  }
  out[length] = '\0';
  return out;
}

static int Refuse_File_Name(const char* reason, int show_message) {
  if (show_message) {
    Init_Message();
    Fill_Message(reason);
    Draw_Message();
  }
  return 0;
}

int Is_Valid_File_Name(const char* name, int show_message) {
  if (!name) return 0;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
    return Refuse_File_Name("Eine Datei darf weder '.' noch '..' heißen!"_cp, show_message);
  if (std::strpbrk(name, "\\/:*?\"<>|"))
    return Refuse_File_Name("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp, show_message);
  return 1;
}

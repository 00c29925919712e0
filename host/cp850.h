// Code page 850: the encoding of every text the module keeps, writes or shows.
//
// Source files are UTF-8; a non-ASCII literal is written with the suffix _cp,
// which turns its UTF-8 text into code page 850 bytes at compile time:
//     Write_OLI_Text(f, "Prüfung der Schweißnaht"_cp);
// A character that code page 850 lacks, or a literal that is not valid UTF-8,
// stops the compilation.  Bytes that are not letters of code page 850 (the
// symbols of the print-list font, markers of data files) are named constants.
#pragma once

#include <cstddef>
#include <string>

namespace cp850 {

// Unicode code points of the bytes 0x80 to 0xFF; 0x00 to 0x7F are ASCII.
inline constexpr char32_t kHighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// The byte of a code point, or -1 when code page 850 has no such character.
constexpr int Byte_Of(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] == cp) return 0x80 + i;
  return -1;
}

constexpr char32_t Code_Point_Of(unsigned char byte) {
  return byte < 0x80 ? char32_t(byte) : kHighHalf[byte - 0x80];
}

// Decodes one UTF-8 sequence at s[i]; sets len to its length, 0 when invalid.
constexpr char32_t Decode_Utf8(const char* s, std::size_t n, std::size_t i,
                               std::size_t& len) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  len = 0;
  if (c < 0x80) { len = 1; return c; }
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + extra >= n) return 0;  // n: bytes without the terminator
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  len = static_cast<std::size_t>(extra) + 1;
  return cp;
}

// The UTF-8 text of a literal, as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char text[N];
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
constexpr std::size_t Encoded_Length(const Utf8Literal<N>& lit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    std::size_t len = 0;
    const char32_t cp = Decode_Utf8(lit.text, N - 1, i, len);
    if (len == 0) throw "literal is not valid UTF-8";
    if (Byte_Of(cp) < 0) throw "character missing from code page 850";
    i += len;
    ++count;
  }
  return count;
}

template <std::size_t M>
struct Encoded {
  char bytes[M + 1];
};

template <Utf8Literal Lit>
struct Literal {
  static constexpr std::size_t kLength = Encoded_Length(Lit);
  static constexpr Encoded<kLength> Make() {
    Encoded<kLength> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < sizeof(Lit.text);) {
      std::size_t len = 0;
      const char32_t cp = Decode_Utf8(Lit.text, sizeof(Lit.text) - 1, i, len);
      out.bytes[o++] = static_cast<char>(Byte_Of(cp));
      i += len;
    }
    out.bytes[o] = '\0';
    return out;
  }
  static constexpr Encoded<kLength> kValue = Make();
};

// Runtime conversions for the host layer (screen, terminal, PDF).  Bytes and
// characters without a counterpart become '?'.
void Append_Utf8(std::string& out, char32_t code_point);
std::string To_Utf8(const char* cp850_text);
std::string To_Utf8(const char* cp850_text, std::size_t length);
std::string From_Utf8(const char* utf8_text);

// The length of the well-formed UTF-8 sequence at text[i] (1 for a byte
// below 0x80, up to 4); 0 when none begins there; -1 when the text ends
// before the sequence does.
int Utf8_Sequence_Length(const char* text, std::size_t length, std::size_t i);
// What the bytes of a text from outside (a file written by an editor) are:
// ASCII only; UTF-8 with at least one byte above 0x7F, every byte part of a
// well-formed sequence (no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF); or anything else.  Letters of code
// page 850 above 0x7F seldom form well-formed sequences, so a text that is
// UTF-8 here is taken as UTF-8 and any other as code page 850.  With cut_end
// set, a sequence that the end of the text cuts short counts as
// well-formed: the text is a line cut to its buffer.
enum class TextBytes { Ascii, Utf8, Other };
TextBytes Classify_Text_Bytes(const char* text, std::size_t length, bool cut_end = false);
// The characters of a UTF-8 text from outside as code page 850 bytes into
// *out: true when every byte belongs to a well-formed sequence of a
// character that code page 850 holds; false, with *out as far as it got,
// at the first that does not.  With cut_end set, a sequence that the end
// of the text cuts short is left out: the text is cut from a longer one.
bool Utf8_To_Cp850(const char* text, std::size_t length, std::string* out, bool cut_end = false);
// A text from outside (a command-line argument) in code page 850: taken as
// UTF-8 when it is UTF-8 (see above), else as code page 850 already.
std::string From_Utf8_Or_Cp850(const char* text);

}  // namespace cp850

template <cp850::Utf8Literal Lit>
constexpr const char* operator""_cp() {
  return cp850::Literal<Lit>::kValue.bytes;
}

// Bytes with a fixed meaning in the module's files.
inline constexpr unsigned char CP850_LEFT_GUILLEMET = 0xAE;   // « frames texts in files
inline constexpr unsigned char CP850_RIGHT_GUILLEMET = 0xAF;  // »
inline constexpr unsigned char OLI_ESCAPE_BYTE = 0xCE;        // ╬ starts a print-list attribute

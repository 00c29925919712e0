// Code page 850 to and from UTF-8 at run time, for text that leaves the module
// towards the terminal, the screen or a PDF, and for text from outside.
#include "host/cp850.h"

#include <cstring>

namespace cp850 {

void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string To_Utf8(const char* text, std::size_t length) {
  std::string out;
  out.reserve(length + length / 4);
  for (std::size_t i = 0; i < length; ++i)
    Append_Utf8(out, Code_Point_Of(static_cast<unsigned char>(text[i])));
  return out;
}

std::string To_Utf8(const char* text) {
  return text ? To_Utf8(text, std::strlen(text)) : std::string();
}

std::string From_Utf8(const char* text) {
  std::string out;
  if (!text) return out;
  const std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n;) {
    std::size_t len = 0;
    const char32_t cp = Decode_Utf8(text, n, i, len);
    if (len == 0) {  // a stray byte: keep the position, mark it
      out += '?';
      ++i;
      continue;
    }
    const int b = Byte_Of(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += len;
  }
  return out;
}

int Utf8_Sequence_Length(const char* text, std::size_t n, std::size_t i) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  const unsigned char c = s[i];
  if (c < 0x80) return 1;
  // The lead byte gives the length and the range of the second byte, which
  // excludes overlong forms, surrogates and code points above U+10FFFF.
  int length;
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;  // a continuation byte, C0, C1 or F5 to FF
  }
  for (int k = 1; k < length; ++k) {
    if (i + k >= n) return -1;
    const unsigned char cc = s[i + k];
    if (k == 1 ? cc < low || cc > high : (cc & 0xC0) != 0x80) return 0;
  }
  return length;
}

TextBytes Classify_Text_Bytes(const char* text, std::size_t length, bool cut_end) {
  if (!text) return TextBytes::Ascii;
  TextBytes found = TextBytes::Ascii;
  for (std::size_t i = 0; i < length;) {
    const int n = Utf8_Sequence_Length(text, length, i);
    if (n == 0 || (n < 0 && !cut_end)) return TextBytes::Other;
    if (n < 0) break;  // only the end is missing
    if (n > 1) found = TextBytes::Utf8;
    i += static_cast<std::size_t>(n);
  }
  return found;
}

bool Utf8_To_Cp850(const char* text, std::size_t length, std::string* out, bool cut_end) {
  out->clear();
  for (std::size_t i = 0; i < length;) {
    const int n = Utf8_Sequence_Length(text, length, i);
    if (n < 0 && cut_end) break;
    if (n <= 0) return false;
    std::size_t len = 0;
    const int b = Byte_Of(Decode_Utf8(text, length, i, len));
    if (b < 0) return false;
    *out += static_cast<char>(b);
    i += static_cast<std::size_t>(n);
  }
  return true;
}

std::string From_Utf8_Or_Cp850(const char* text) {
  if (!text) return std::string();
  if (Classify_Text_Bytes(text, std::strlen(text)) == TextBytes::Other) return text;
  return From_Utf8(text);
}

}  // namespace cp850

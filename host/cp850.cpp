// Code page 850 to and from UTF-8 at run time, for text that leaves the module
// towards the terminal, the screen or a PDF.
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

}  // namespace cp850

// The viewer turns the print list's symbol bytes into their symbols and
// every other byte into its code page 850 letter.
#include <gtest/gtest.h>

#include <string>

#include "host/oliview_table.h"

TEST(ViewerSymbols, TheAnnexTablesPsiNuAndAlphaAreGreekLetters) {
  const struct {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"\xB8", "\u03C8"},
      {"\xC7", "\u03BD"},
      {"\xE0", "\u03B1"},
      {"\xC0", "\u03B3"},
      {"\x81", "\u00FC"},  // u umlaut stays a letter
  };
  for (const auto& c : cases) {
    const std::string bytes(c.bytes);
    EXPECT_EQ(OLIV_Text_Utf8(bytes.c_str(), bytes.size()), c.utf8) << c.utf8;
  }
}

// Code page 850: compile-time literals and the run-time conversions.
#include <gtest/gtest.h>

#include <string>

#include "host/cp850.h"

struct LiteralCase {
  const char* converted;
  std::string bytes;
};

TEST(CodePageLiterals, BecomeTheExactBytes) {
  const LiteralCase cases[] = {
      {"Prüfung"_cp, "Pr\x81" "fung"},
      {"Größe"_cp, "Gr\x94\xE1" "e"},
      {"«Text»"_cp, "\xAE" "Text\xAF"},
      {"²"_cp, "\xFD"},
      {"§"_cp, "\xF5"},
      {"╬Hok"_cp, "\xCEHok"},
      {"plain ASCII"_cp, "plain ASCII"},
      {""_cp, ""},
  };
  for (const LiteralCase& c : cases) EXPECT_EQ(std::string(c.converted), c.bytes);
}

TEST(CodePageLiterals, GermanLettersBothWays) {
  const struct {
    const char* utf8;
    unsigned char byte;
  } pairs[] = {{"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A}, {"ß", 0xE1},
               {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"µ", 0xE6}, {"°", 0xF8}};
  for (const auto& p : pairs) {
    const std::string one(1, static_cast<char>(p.byte));
    EXPECT_EQ(cp850::From_Utf8(p.utf8), one) << p.utf8;
    EXPECT_EQ(cp850::To_Utf8(one.c_str()), p.utf8) << int(p.byte);
  }
}

TEST(CodePageConversion, EveryHighByteSurvivesARoundTrip) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = cp850::To_Utf8(one.c_str());
    EXPECT_GE(utf8.size(), 2u) << b;
    EXPECT_EQ(cp850::From_Utf8(utf8.c_str()), one) << b;
  }
}

TEST(CodePageConversion, AsciiAndLineFeedsStayAsTheyAre) {
  EXPECT_EQ(cp850::To_Utf8("a\nb\t~"), "a\nb\t~");
  EXPECT_EQ(cp850::From_Utf8("a\nb\t~"), "a\nb\t~");
}

TEST(CodePageConversion, CharactersWithoutCounterpartBecomeQuestionMarks) {
  EXPECT_EQ(cp850::From_Utf8("€ ≤"), "? ?");
  EXPECT_EQ(cp850::From_Utf8("a\xFF" "b"), "a?b");  // not UTF-8 at all
}

TEST(CodePageDetection, TellsUtf8FromCodePage850AndAscii) {
  using cp850::TextBytes;
  const struct {
    std::string bytes;
    TextBytes kind;
  } cases[] = {
      {"Position 12", TextBytes::Ascii},
      {"", TextBytes::Ascii},
      {"Tr\xC3\xA4ger", TextBytes::Utf8},              // ä
      {"\xE2\x94\x9C \xF0\x9F\x99\x82", TextBytes::Utf8},  // three and four bytes
      {"Tr\x84ger", TextBytes::Other},                  // ä in code page 850
      {"Tr\xC3\x84ger", TextBytes::Utf8},              // code page 850 "├Ä" is UTF-8 "Ä"
      {"\x80", TextBytes::Other},                       // a continuation byte alone
      {"\xC0\xAE", TextBytes::Other},                   // overlong "."
      {"\xE0\x80\xAE", TextBytes::Other},              // overlong in three bytes
      {"\xED\xA0\x80", TextBytes::Other},              // a surrogate
      {"\xF4\x90\x80\x80", TextBytes::Other},          // above U+10FFFF
      {"\xF5\x80\x80\x80", TextBytes::Other},
      {"ab\xC3", TextBytes::Other},                    // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(cp850::Classify_Text_Bytes(c.bytes.data(), c.bytes.size()), c.kind) << c.bytes;
  EXPECT_EQ(cp850::Classify_Text_Bytes(nullptr, 0), TextBytes::Ascii);
}

TEST(CodePageDetection, ASequenceCutByTheEndCountsOnlyForACutLine) {
  using cp850::TextBytes;
  const std::string cut = "\xC3\xA4\xE2\x94";  // "ä" and two bytes of "├"
  EXPECT_EQ(cp850::Classify_Text_Bytes(cut.data(), cut.size()), TextBytes::Other);
  EXPECT_EQ(cp850::Classify_Text_Bytes(cut.data(), cut.size(), true), TextBytes::Utf8);
  // A wrong byte before the end stays wrong.
  const std::string wrong = "\xC3\x41\xC3";
  EXPECT_EQ(cp850::Classify_Text_Bytes(wrong.data(), wrong.size(), true), TextBytes::Other);
}

// A command-line argument comes in UTF-8 on Linux, or from an older caller
// in code page 850: each ends as the code page 850 bytes of the name.
TEST(CodePageDetection, AnArgumentIsTakenAsUtf8WhenItIsUtf8ElseAsCodePage850) {
  const struct {
    const char* argument;
    std::string kept;
  } cases[] = {
      {"Meine Regeln", "Meine Regeln"},
      {"B\xC3\xBCro Nord", "B\x81ro Nord"},   // "Büro Nord" in UTF-8
      {"B\x81ro Nord", "B\x81ro Nord"},        // the same in code page 850
      {"\xE2\x82\xAC 5", "? 5"},               // the euro sign has no byte in code page 850
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cp850::From_Utf8_Or_Cp850(c.argument), c.kept) << c.argument;
  EXPECT_EQ(cp850::From_Utf8_Or_Cp850(nullptr), "");
}

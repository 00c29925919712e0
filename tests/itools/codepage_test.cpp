// Code-page conversions of the German letters and the file-name check.
#include "itools/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostmsg.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace codepage_test {

TEST(CodePages, TheSevenLettersBothWays) {
  const struct {
    const char* letter;
    unsigned char cp850, cp1252;
  } cases[] = {
      {"Ä", 0x8E, 0xC4}, {"Ö", 0x99, 0xD6}, {"Ü", 0x9A, 0xDC}, {"ß", 0xE1, 0xDF},
      {"ä", 0x84, 0xE4}, {"ö", 0x94, 0xF6}, {"ü", 0x81, 0xFC},
  };
  for (const auto& c : cases) {
    const char cp850[] = {static_cast<char>(c.cp850), 0};
    const char cp1252[] = {static_cast<char>(c.cp1252), 0};
    EXPECT_STREQ(cp850::From_Utf8(c.letter).c_str(), cp850) << c.letter;
    EXPECT_STREQ(CP850_To_CP1252(cp850), cp1252) << c.letter;
    EXPECT_STREQ(CP1252_To_CP850(cp1252), cp850) << c.letter;
  }
  // "Größe": G r 0x94 0xE1 e in code page 850, G r 0xF6 0xDF e in 1252.
  EXPECT_STREQ(CP850_To_CP1252("Größe"_cp),
               "Gr\xF6\xDF"
               "e");
  EXPECT_STREQ(CP1252_To_CP850("Gr\xF6\xDF"
                               "e"),
               "Größe"_cp);
}

TEST(CodePages, EveryOtherByteStays) {
  // All 255 bytes but the seven letters of each code page come back as
  // they were: é (0x82 in 850, 0xE9 in 1252), the escape 0xCE, « and ».
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string to1252 = CP850_To_CP1252(all.substr(0, 255).c_str());
  const std::string to850 = CP1252_To_CP850(all.substr(0, 255).c_str());
  ASSERT_EQ(to1252.size(), 255u);
  ASSERT_EQ(to850.size(), 255u);
  const std::string letters850 = "\x8E\x99\x9A\xE1\x84\x94\x81";
  const std::string letters1252 = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC";
  int changed850 = 0, changed1252 = 0;
  for (int i = 0; i < 255; ++i) {
    if (letters850.find(all[i]) == std::string::npos)
      EXPECT_EQ(to1252[i], all[i]) << i + 1;
    else
      ++changed850;
    if (letters1252.find(all[i]) == std::string::npos)
      EXPECT_EQ(to850[i], all[i]) << i + 1;
    else
      ++changed1252;
  }
  EXPECT_EQ(changed850, 7);
  EXPECT_EQ(changed1252, 7);
}

TEST(CodePages, ResultsAreCutTo511Characters) {
  const std::string longer(600, 'a');
  EXPECT_EQ(std::string(CP850_To_CP1252(longer.c_str())).size(), 511u);
  EXPECT_EQ(std::string(Apostrophe_To_Acute(longer.c_str())).size(), 511u);
  EXPECT_STREQ(CP1252_To_CP850(nullptr), "");
}

TEST(HtmlEntities, LettersBecomeEntities) {
  EXPECT_STREQ(CP850_To_HTML("Maße"_cp), "Ma&szlig;e");
  EXPECT_STREQ(CP850_To_HTML("ÄÖÜäöü"_cp), "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;");
  EXPECT_STREQ(CP850_To_HTML("<b>"), "<b>");  // nothing else is escaped
  // 100 letters of 6 entity characters: the text ends after the first
  // entity that takes it beyond 503 characters, 84 * 6 = 504.
  const std::string many(100, static_cast<char>(0x84));
  std::string expected;
  for (int i = 0; i < 84; ++i) expected += "&auml;";
  EXPECT_EQ(std::string(CP850_To_HTML(many.c_str())), expected);
}

TEST(Apostrophes, BecomeAcuteAccents) {
  EXPECT_STREQ(Apostrophe_To_Acute("Rock'n'Roll"), "Rock\xB4n\xB4Roll");
  EXPECT_STREQ(Apostrophe_To_Acute(""), "");
}

static std::vector<std::string> Shown;
static void Catch_Line(const char* text) { Shown.emplace_back(text); }

TEST(FileNames, RefusedNamesAndTheirMessages) {
  Set_Host_Message_Sink(Catch_Line);
  const struct {
    const char* name;
    int valid;
  } cases[] = {
      {"a.b", 1}, {"...", 1},  {"", 1},     {"Bauteil 1", 1}, {".", 0},
      {"..", 0},  {"a:b", 0},  {"a\\b", 0}, {"a/b", 0},       {"a*", 0},
      {"a?", 0},  {"a\"b", 0}, {"<a", 0},   {"a>", 0},        {"a|b", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Is_Valid_File_Name(c.name, 0), c.valid) << c.name;
  EXPECT_TRUE(Shown.empty());  // no message without the flag

  EXPECT_EQ(Is_Valid_File_Name("..", 1), 0);
  EXPECT_EQ(Is_Valid_File_Name("a|b", 1), 0);
  EXPECT_EQ(Is_Valid_File_Name("gut", 1), 1);
  EXPECT_EQ(Shown,
            (std::vector<std::string>{"Eine Datei darf weder '.' noch '..' heißen!"_cp,
                                      "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp}));
  Set_Host_Message_Sink(nullptr);
}

}  // namespace codepage_test

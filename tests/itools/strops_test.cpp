// Trimming, padding, bounded copies and static formatting.
#include "itools/strops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The 'Z' fill marks bytes the copy leaves untouched: n counts the terminator, so n of 4 keeps
// "abc" and a NUL, and with n of 10 the six letters and four NULs fill exactly ten bytes, the
// eleventh keeping its 'Z'.
TEST(StringCopies, BoundedCopyFillsTheRestWithNul) {
  char d[11];
  std::memset(d, 'Z', sizeof d);
  Copy_String_Bounded(d, "abcdef", 4);
  EXPECT_EQ(std::string(d, 5), std::string("abc\0Z", 5));

  std::memset(d, 'Z', sizeof d);
  EXPECT_EQ(Copy_String_Bounded(d, "abcdef", 10), d);
  EXPECT_EQ(std::string(d, 11), std::string("abcdef\0\0\0\0Z", 11));

  Copy_String_Bounded(d, "q", 0);  // n of 0 and null sources change nothing
  Copy_String_Bounded(d, nullptr, 5);
  EXPECT_STREQ(d, "abcdef");
  EXPECT_EQ(Copy_String_Bounded(nullptr, "q", 5), nullptr);
}

TEST(StringCopies, TrimAndPadByFlags) {
  // Flag bits are tried alone: 1 trims the left, 2 the right, 4 pads with blanks to size - 1; 7
  // trims "  ab " to "ab" and pads it to five characters. The returned count is the result's
  // length.
  const struct {
    const char* source;
    int size, flags;
    const char* result;
    int length;
  } cases[] = {
      {"  ab ", 6, 7, "ab   ", 5},  // trimmed both sides, padded to 5
      {"  ab ", 6, 0, "  ab ", 5}, {"  ab ", 6, 1, "ab ", 3},   {"  ab ", 6, 2, "  ab", 4},
      {"  ab ", 6, 4, "  ab ", 5}, {"\tabcdef", 4, 1, "ab", 2},  // copied ("\tab") before trimming
      {nullptr, 4, 4, "   ", 3},
  };
  for (const auto& c : cases) {
    char d[16];
    EXPECT_EQ(Copy_String_Trim_Pad(c.source, d, c.size, c.flags), c.length) << c.source;
    EXPECT_STREQ(d, c.result);
  }
  // The source lies inside the destination, two bytes on, and the copy still gives "xy".
  char overlap[] = "  xy";
  EXPECT_EQ(Copy_String_Trim_Pad(overlap + 2, overlap, 5, 0), 2);
  EXPECT_STREQ(overlap, "xy");
  EXPECT_EQ(Copy_String_Trim_Pad("a", nullptr, 5, 0), 0);
  EXPECT_EQ(Copy_String_Trim_Pad("a", overlap, 0, 0), 0);
}

TEST(StringTrims, BlanksAndWhiteSpace) {
  EXPECT_STREQ(Trim_Blanks_Static("    "), "");
  EXPECT_STREQ(Trim_Blanks_Static("  a b  "), "a b");
  EXPECT_STREQ(Trim_Blanks_Static("\ta\t "), "\ta\t");  // only blanks count
  // The static result holds at most 511 characters, so 600 come back cut.
  EXPECT_EQ(std::strlen(Trim_Blanks_Static(std::string(600, 'x').c_str())), 511u);

  EXPECT_EQ(Trimmed_Length("ab  "), 2);
  EXPECT_EQ(Trimmed_Length("   "), 0);
  EXPECT_EQ(Trimmed_Length(""), 0);

  // Flag 2 trims only the right end and flag 1 only the left, as in Copy_String_Trim_Pad; each
  // call returns the new length.
  char t[] = " \t ab \n";
  EXPECT_EQ(Trim_White_Space(t, 2), 5);
  EXPECT_STREQ(t, " \t ab");
  EXPECT_EQ(Trim_White_Space(t, 1), 2);
  EXPECT_STREQ(t, "ab");
  EXPECT_EQ(Trim_White_Space(nullptr, 3), 0);
}

TEST(StringPads, PaddedToExactlyN) {
  EXPECT_STREQ(Pad_String_With_Blanks("abc", 5), "abc  ");
  EXPECT_STREQ(Pad_String_With_Blanks("abcdef", 3), "abc");
  EXPECT_EQ(std::strlen(Pad_String_With_Blanks("a", 600)), 511u);
}

TEST(StringMarks, BlanksAndQuestionMarks) {
  char t[] = "a b c";
  EXPECT_EQ(Blank_To_Question_Mark(t), 5);
  EXPECT_STREQ(t, "a?b?c");
  EXPECT_EQ(Question_Mark_To_Blank(t), 5);
  EXPECT_STREQ(t, "a b c");
}

TEST(StaticFormatting, ResultsBeyondOneHundredCharactersAreEmpty) {
  const std::string hundred(100, 'x');
  // Exactly 100 characters still fit; one more empties the whole result rather than cutting it.
  EXPECT_EQ(std::string(Format_Static_Text("%s", hundred.c_str())), hundred);
  EXPECT_STREQ(Format_Static_Text("%s!", hundred.c_str()), "");
  EXPECT_STREQ(Format_Static_Text("%d-%s", 12, "ab"), "12-ab");
}

TEST(Signs, ZeroCountsAsPositive) {
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Sign_Of(2.5), 1);
  EXPECT_EQ(Sign_Of(-1e-300), -1);
}

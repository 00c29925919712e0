// The keyword line search of the annex section readers.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "nad/nad_search.h"
#include "nadtext.h"

// Each test may switch the trace on, so TearDown switches it off again and later tests see no
// spooled lines.
class BlockKeywordSearch : public ::testing::Test {
 protected:
  void TearDown() override { NadTraceSwitch = 0; }
};

TEST_F(BlockKeywordSearch, FindsTheKeywordLineAndItsNumber) {
  // The number after the keyword is read into value, and the file is left just past the keyword
  // line.
  FileWith f("first\n EC5 Parameter 7 rest\nbody\n");
  int value = -1;
  EXPECT_EQ(Find_Block_Keyword(f.get(), " EC5 Parameter", "#NAD", &value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(f.Rest(), "body\n");
}

// Nor is a number beyond int taken: "%d" wrapped 4294967299 = 2^32 + 3
// into 3.
TEST_F(BlockKeywordSearch, NumberIsLeftAloneWhenNoneOrOneBeyondIntFollows) {
  // The second number is 2^32 + 3, and the third, -4294967293, is 3 - 2^32, which would wrap to 3
  // as well.
  for (const char* line : {" EC5 Parameter\n", " EC5 Parameter 4294967299\n", " EC5 Parameter -4294967293\n"}) {
    SCOPED_TRACE(line);
    FileWith f(std::string(line) + "body\n");
    int value = -1;
    EXPECT_EQ(Find_Block_Keyword(f.get(), " EC5 Parameter", nullptr, &value), 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(f.Rest(), "body\n");
  }
}

TEST_F(BlockKeywordSearch, StopLineAndEndOfFileReturnToTheStart) {
  FileWith f("head\nskipped\n#NAD 2\n EC5 Parameter\n");
  char line[16];
  ASSERT_TRUE(std::fgets(line, sizeof line, f.get()));
  // Results seen here: 1 for the keyword, 2 for the stop line, 0 for end of file; on 2 and 0 the
  // file goes back to where the search began, after the line already read.
  EXPECT_EQ(Find_Block_Keyword(f.get(), " EC5 Parameter", "#NAD", nullptr), 2);
  EXPECT_EQ(f.Rest(), "skipped\n#NAD 2\n EC5 Parameter\n");

  FileWith g("a\nb\n");
  ASSERT_TRUE(std::fgets(line, sizeof line, g.get()));
  EXPECT_EQ(Find_Block_Keyword(g.get(), "missing", "#NAD", nullptr), 0);
  EXPECT_EQ(g.Rest(), "b\n");
}

TEST_F(BlockKeywordSearch, KeywordIsTestedBeforeTheStopMarker) {
  FileWith f("#NAD Parameter\nx\n");
  // This line starts with both the keyword and the stop marker, and it counts as the keyword.
  EXPECT_EQ(Find_Block_Keyword(f.get(), "#NAD Param", "#NAD", nullptr), 1);
}

TEST_F(BlockKeywordSearch, RestOfAnOverlongLineIsNoLineStart) {
  // The "#NAD" stands after 298 characters of one line, so it is not at a line start and does not
  // stop the search.
  const std::string longLine = std::string(298, 'x') + "#NAD tail\n";
  FileWith f(longLine + " EC5 Parameter\nbody\n");
  EXPECT_EQ(Find_Block_Keyword(f.get(), " EC5 Parameter", "#NAD", nullptr), 1);
  EXPECT_EQ(f.Rest(), "body\n");
}

TEST_F(BlockKeywordSearch, TraceSpoolsSkippedLinesLongerThanOneCharacter) {
  NadTraceSwitch = 1;
  // The empty line is one character and the stop line ends the search, so neither is spooled.
  FileWith f("one\n\nx\n#NAD\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_Block_Keyword(f.get(), "key", "#NAD", nullptr), 2);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "***** Spooling *****: one\n***** Spooling *****: x\n");
}

TEST(NadValues, ReadingStopsAtTheFirstNumberThatDoesNotConvert) {
  FileWith f(" 1.5 2 x 4");
  double a = 0, b = 0, c = -1, d = -1;
  EXPECT_EQ(Read_NAD_Doubles(f.get(), {&a, &b, &c, &d}), 0);
  EXPECT_EQ(a, 1.5);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(d, -1);
}

// An integer beyond int does not convert: "%d" wrapped 2^32 + 1 into the
// switch 1.
TEST(NadValues, AnIntegerBeyondIntDoesNotConvert) {
  // -2147483648 is INT_MIN and converts; 2^32 + 1 does not, so c and d keep their values.
  FileWith f(" 7 -2147483648 4294967297 5");
  int a = 0, b = 0, c = -1, d = -1;
  EXPECT_EQ(Read_NAD_Ints(f.get(), {&a, &b, &c, &d}), 0);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, INT_MIN);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(d, -1);
}

TEST(NadValues, DifferenceTolerance) {
  // The limit lies between differences of 0.00009 and 0.00011, and a NaN always differs.
  EXPECT_EQ(NAD_Values_Differ(1.0, 1.00009), 0);
  EXPECT_EQ(NAD_Values_Differ(1.0, 1.00011), 1);
  EXPECT_EQ(NAD_Values_Differ(1.0, 0.9998), 1);
  EXPECT_EQ(NAD_Values_Differ(1.0, 0.0 / 0.0), 1);
}

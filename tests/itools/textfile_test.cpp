// Keyword lines, bounded lines and quoted texts of the program's text files.
#include "itools/textfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "testutil.h"

static std::string Letters(int n) {  // "abc...zabc..." of n characters
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

static std::string Quoted(const std::string& text) { return "\xAE" + text + "\xAF"; }

TEST(QuotedTexts, GuillemetsFrameTextsThatMayHoldBlanks) {
  FileWith f("\n  " + Quoted("Stahl S235") + "\n");
  char text[QUOTED_TEXT_SIZE];
  EXPECT_EQ(Read_Quoted_Text(f.get(), text), 10);
  EXPECT_STREQ(text, "Stahl S235");
  EXPECT_EQ(f.Rest(), "\n");  // the closing guillemet is consumed

  FileWith g("  " + Quoted("Prüfung"_cp) + "x");
  char name[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(g.get(), name), 7);
  EXPECT_STREQ(name, "Prüfung"_cp);
  EXPECT_EQ(g.Rest(), "x");
}

TEST(QuotedTexts, MissingOpeningGuillemetConsumesTheCharacter) {
  char text[QUOTED_TEXT_SIZE];
  FileWith f("  Stahl");
  EXPECT_EQ(Read_Quoted_Text(f.get(), text), -1);
  EXPECT_EQ(f.Rest(), "tahl");

  char name[QUOTED_STRING_SIZE] = "old";
  FileWith g("\tStahl");
  EXPECT_EQ(Read_Quoted_String(g.get(), name), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(g.Rest(), "tahl");
}

TEST(QuotedTexts, EndOfFileEndsTheText) {
  char name[QUOTED_STRING_SIZE];
  FileWith f("\xAE");
  EXPECT_EQ(Read_Quoted_String(f.get(), name), 0);
  EXPECT_STREQ(name, "");
  FileWith g(
      "\xAE"
      "ab");
  EXPECT_EQ(Read_Quoted_String(g.get(), name), 2);
  EXPECT_STREQ(name, "ab");
}

TEST(QuotedTexts, OverlongTextsAreCutAtTheBuffer) {
  // Quoted string: 150 characters keep 99, the 100th is dropped and the
  // next read starts at the 101st.
  const std::string long_text = Letters(150);
  FileWith f(Quoted(long_text));
  char name[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(f.get(), name), 99);
  EXPECT_EQ(std::string(name), long_text.substr(0, 99));
  EXPECT_EQ(f.Rest(), long_text.substr(100) + "\xAF");

  // Exactly 100 characters: the 100th is dropped, the closing mark stays.
  FileWith g(Quoted(Letters(100)));
  EXPECT_EQ(Read_Quoted_String(g.get(), name), 99);
  EXPECT_EQ(g.Rest(), "\xAF");

  // Quoted text: 255 characters are kept, the 256th stays in the file.
  const std::string longer = Letters(300);
  FileWith h(Quoted(longer));
  char text[QUOTED_TEXT_SIZE];
  EXPECT_EQ(Read_Quoted_Text(h.get(), text), 255);
  EXPECT_EQ(std::string(text), longer.substr(0, 255));
  EXPECT_EQ(h.Rest(), longer.substr(255) + "\xAF");
}

TEST(QuotedTexts, CrlfLinesReadLikeLfLines) {
  FileWith f("\r\n\r\n" + Quoted("a\r\nb") + "\r\n" + Quoted("c"));
  char text[QUOTED_TEXT_SIZE];
  EXPECT_EQ(Read_Quoted_Text(f.get(), text), 3);
  EXPECT_STREQ(text, "a\nb");
  EXPECT_EQ(Read_Quoted_Text(f.get(), text), 1);
  EXPECT_STREQ(text, "c");
}

TEST(QuotedTexts, WritersFrameWithTheGivenMarks) {
  MemFile out;
  EXPECT_EQ(Write_Quoted_String(out.get(), nullptr), 0);
  EXPECT_EQ(Write_Quoted_String(out.get(), "S 355"), 0);
  EXPECT_EQ(Write_Delimited_String(out.get(), "x y", '(', ')'), 0);
  EXPECT_EQ(out.Text(),
            "\xAE\xAF\xAE"
            "S 355\xAF(x y)");
  EXPECT_EQ(Write_Quoted_String(nullptr, "a"), 1);
  EXPECT_EQ(Write_Delimited_String(nullptr, "a", '(', ')'), 1);
}

TEST(DelimitedTexts, ReadUpToTheClosingMarkAndCutAtTheBuffer) {
  char text[4];
  FileWith f("  \n(abcdef) rest");
  EXPECT_EQ(Read_Delimited_String(f.get(), text, sizeof text, '(', ')'), 3);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(f.Rest(), " rest");  // the rest skipped up to and with ')'

  FileWith g(" x(ab)");
  EXPECT_EQ(Read_Delimited_String(g.get(), text, sizeof text, '(', ')'), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(g.Rest(), "(ab)");

  FileWith h(
      "\xAE"
      "ab\xAF");  // marks above 0x7F compare as bytes
  EXPECT_EQ(Read_Delimited_String(h.get(), text, sizeof text, 0xAE, 0xAF), 2);
  EXPECT_STREQ(text, "ab");

  EXPECT_EQ(Read_Delimited_String(nullptr, text, sizeof text, '(', ')'), -1);
  EXPECT_EQ(Read_Delimited_String(g.get(), text, 0, '(', ')'), -1);
}

TEST(KeywordLines, SeekLeavesTheFileAtTheNextLine) {
  // 15-character keyword right after a line of its first 14 characters.
  FileWith f("ACTIV_NADNAME_\nACTIV_NADNAME_X tail\nfirst row\n");
  EXPECT_EQ(Seek_Keyword_Line(f.get(), "ACTIV_NADNAME_X", 1), 1);
  char line[32];
  EXPECT_EQ(Read_Line_Bounded(f.get(), line, sizeof line), 10);
  EXPECT_STREQ(line, "first row");
  EXPECT_EQ(Seek_Keyword_Line(f.get(), "ACTIV_NADNAME_X", 0), 0);  // no rewind: not found
  EXPECT_EQ(Seek_Keyword_Line(f.get(), "ACTIV_NADNAME_X", 1), 1);

  // Only the first 100 characters of a keyword are compared.
  const std::string keyword = Letters(100) + std::string(20, '1');
  FileWith g("x\n" + Letters(100) + std::string(20, '2') + "\nnext\n");
  EXPECT_EQ(Seek_Keyword_Line(g.get(), keyword.c_str(), 1), 1);
  EXPECT_EQ(g.Rest(), "next\n");

  EXPECT_EQ(Seek_Keyword_Line(f.get(), "", 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(nullptr, "X", 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(f.get(), nullptr, 1), 0);
}

TEST(KeywordLines, CrlfFilesSeekLikeLfFiles) {
  FileWith f("#EC\r\n#EC0\r\n1 2\r\n");
  EXPECT_EQ(Seek_Keyword_Line(f.get(), "#EC0", 1), 1);
  char line[32];
  EXPECT_EQ(Read_Line_Bounded(f.get(), line, sizeof line), 4);
  EXPECT_STREQ(line, "1 2");
}

TEST(KeywordLines, FindKeywordLineValueSearchesFromTheTop) {
  FileWith f("NAME 3\nACTIV_NADNAME 7\r\n" + std::string("\xAE") + "x\xAF\n");
  std::fseek(f.get(), 0, SEEK_END);
  int value = -1;
  EXPECT_EQ(Find_Keyword_Line_Value("ACTIV_NADNAME", f.get(), &value), 1);
  EXPECT_EQ(value, 7);
  char name[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(f.get(), name), 1);  // stands after the keyword line

  value = -1;
  EXPECT_EQ(Find_Keyword_Line_Value("NAME", f.get(), nullptr), 1);
  EXPECT_EQ(Find_Keyword_Line_Value("#EC0", f.get(), &value), 0);
  EXPECT_EQ(value, -1);

  FileWith g("KEY\nKEY x\n");
  EXPECT_EQ(Find_Keyword_Line_Value("KEY", g.get(), &value), 1);
  EXPECT_EQ(value, -1);  // no number after the keyword: left alone
  EXPECT_EQ(Find_Keyword_Line_Value("KEY", nullptr, &value), 0);

  // Nor is one beyond int taken: "%d" wrapped 4294967297 = 2^32 + 1 into 1.
  FileWith h("#NADS 4294967297\n");
  EXPECT_EQ(Find_Keyword_Line_Value("#NADS", h.get(), &value), 1);
  EXPECT_EQ(value, -1);
}

TEST(KeywordLines, RestOfAnOverlongLineIsNoLineOfItsOwn) {
  // 510 characters fill the line buffer; "KEY 3" is their continuation.
  FileWith f(std::string(510, 'x') + "KEY 3\nKEY 4\n");
  int value = 0;
  EXPECT_EQ(Find_Keyword_Line_Value("KEY", f.get(), &value), 1);
  EXPECT_EQ(value, 4);
}

TEST(Lines, BoundedReadSkipsTheRestOfTheLine) {
  FileWith f("abcdef\nxy\r\n\nlast");
  char line[4];
  const struct {
    int result;
    const char* text;
  } expected[] = {{4, "abc"}, {3, "xy"}, {1, ""}, {4, "las"}, {1, ""}};
  for (const auto& e : expected) {
    EXPECT_EQ(Read_Line_Bounded(f.get(), line, sizeof line), e.result);
    EXPECT_STREQ(line, e.text);
  }
  EXPECT_EQ(Read_Line_Bounded(nullptr, line, sizeof line), 1);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(Read_Line_Bounded(f.get(), nullptr, 4), -1);
  EXPECT_EQ(Read_Line_Bounded(f.get(), line, 0), -1);
}

TEST(Lines, LineWithoutNewlineAndSkipToLineEnd) {
  FileWith f("ab\r\ncd\nrest of line\nz");
  char line[8];
  EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "ab");
  EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, f.get()), "cd");
  EXPECT_EQ(Skip_Rest_Of_Line(f.get()), '\n');
  EXPECT_EQ(Skip_Rest_Of_Line(f.get()), EOF);
  EXPECT_EQ(Read_Line_No_Newline(line, sizeof line, f.get()), nullptr);
  EXPECT_EQ(Read_Line_No_Newline(line, sizeof line, nullptr), nullptr);
}

TEST(Lines, SkipWhiteSpaceReturnsTheFirstOtherCharacter) {
  FileWith f(" \t\r\n x1");
  EXPECT_EQ(Skip_White_Space_Char(f.get()), 'x');
  EXPECT_EQ(f.Rest(), "1");
}

// An integer as "%d" reads it, but one beyond the range of int is out of
// every field's range: "%d" wrapped 4294967298 = 2^32 + 2 into 2.
TEST(Numbers, IntegersBeyondIntAreOutOfRangeNotWrapped) {
  const struct {
    const char* text;
    int low, high;
    int result, value;
    const char* rest;
  } cases[] = {
      {"4294967298", INT_MIN, INT_MAX, 0, 123, ""},   // 2^32 + 2
      {"4294967297 ", 0, 1, 0, 123, " "},             // 2^32 + 1: not the switch 1
      {"-4294967295", INT_MIN, INT_MAX, 0, 123, ""},  // -(2^32 - 1)
      {"2147483648", INT_MIN, INT_MAX, 0, 123, ""},
      {"-2147483649", INT_MIN, INT_MAX, 0, 123, ""},
      {"-21474836480", INT_MIN, INT_MAX, 0, 123, ""},
      {"99999999999999999999999999", INT_MIN, INT_MAX, 0, 123, ""},
      {" 2147483647\n", INT_MIN, INT_MAX, 1, INT_MAX, "\n"},
      {"\n -2147483648 x", INT_MIN, INT_MAX, 1, INT_MIN, " x"},
      {"+7x", 0, 9, 1, 7, "x"},
      {"1.5", 0, 9, 1, 1, ".5"},  // as "%d": the rest is for the next read
      {" 5", 0, 4, 0, 123, ""},
      {"-", INT_MIN, INT_MAX, 0, 123, ""},
      {"x1", INT_MIN, INT_MAX, 0, 123, "x1"},
      {"", INT_MIN, INT_MAX, 0, 123, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FileWith f(c.text);
    int value = 123;
    EXPECT_EQ(Read_Int_Within(f.get(), &value, c.low, c.high), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(f.Rest(), c.rest);
  }
}

// A number is taken as the "%lf" of the writers writes it back, six
// decimals, and only then held to its bounds: 1e-300 is the 0.000000 it
// would be written as, and below a least value of 0.01.
TEST(Numbers, NumbersAreTakenAsTheirSixDecimalsWriteThemBack) {
  const struct {
    const char* text;
    double low, high;
    int result;
    double value;
  } cases[] = {
      {"0.1234567", 0, 1, 1, 0.123457},
      {"90.0000004", 0, 90, 1, 90.0},
      {"360.0000004", 0, 360, 1, 360.0},     // within the bound as written
      {"1e-9", -1, 1, 1, 0.0},
      {"-1e-9", -1, 1, 1, -0.0},             // written back as -0.000000
      {"4.9e-324", -1, 1, 1, 0.0},
      {"1e-300", 0.01, 10, 0, 5.5},          // 0 after rounding: below 0.01
      {"0.004", 0.01, 10, 0, 5.5},
      {"0.0100004", 0.01, 10, 1, 0.01},
      {"-300000.0000004", -1e11, 1e11, 1, -300000.0},
      {"100000000000000.0000004", -1e14, 1e14, 1, 1e14},
      {"1e14", -1e14, 1e14, 1, 1e14},
      {"nan", -1e300, 1e300, 0, 5.5},
      {"inf", -1e300, 1e300, 0, 5.5},
      {"1e400", -1e300, 1e300, 0, 5.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FileWith f(c.text);
    double value = 5.5;
    EXPECT_EQ(Read_Double_Within(f.get(), &value, c.low, c.high), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    // What is taken reads back from its own "%lf" unchanged.
    char written[400];
    std::snprintf(written, sizeof written, "%lf", value);
    EXPECT_EQ(std::strtod(written, nullptr), value) << written;
  }
}

// A reader notes the field it reads, so that the place of damage can name it.
TEST(Numbers, TheFieldReadLastIsNoted) {
  FileWith f("1 x");
  int i = 0;
  double d = 0;
  Note_Read_Field(nullptr);
  EXPECT_EQ(Get_Read_Field(), nullptr);
  EXPECT_EQ(Read_Int_Field(f.get(), "kind", &i, 0, 3), 1);
  EXPECT_STREQ(Get_Read_Field(), "kind");
  EXPECT_EQ(Read_Double_Field(f.get(), "throat", &d, 0, 10), 0);
  EXPECT_STREQ(Get_Read_Field(), "throat");
}

// A field's number ends where the field ends, at white space or the end
// of the file; a NUL byte in it is damage, not its end.  White space
// before it, empty lines too, is passed over: line breaks carry no
// meaning.  White space up to the end of the file is the end.  A field
// refused keeps its value.
TEST(Numbers, AFieldIsANumberOfItsOwn) {
  const struct {
    std::string bytes;
    int skip_first;  // bytes read before the field
    bool is_double;
    int result;
    double value;
    std::string rest;
  } cases[] = {
      {"1.0x0000 1.1", 0, true, 0, 7, " 1.1"},
      {" 9x\n 0", 0, false, 0, 7, "x\n 0"},
      {"1.5 ", 0, false, 0, 7, ".5 "},
      {"1e ", 0, true, 0, 7, " "},                  // "%lf" took it as 1
      {"90,5 0", 0, true, 0, 7, " 0"},
      {std::string("1.000000\0x 2", 12), 0, true, 0, 7, " 2"},  // strtod stopped at the NUL
      {std::string("1.0\0" "2.0 3", 9), 0, true, 0, 7, " 3"},
      {std::string(" 9\0 1", 5), 0, false, 0, 7, std::string("\0 1", 3)},
      {" 0x1p3 9e1 nan", 0, true, 1, 8, " 9e1 nan"},  // as "%lf" reads them
      {" 9e1 nan", 0, true, 1, 90, " nan"},
      {" nan 1", 0, true, 0, 7, " 1"},
      {" -0.1234567\n", 0, true, 1, -0.123457, "\n"},  // as six decimals write it back
      {" " + std::string(398, '0') + "1 ", 0, true, 0, 7, " "},  // more than any "%lf" writes
      {" " + std::string(397, '0') + "1 ", 0, true, 1, 1, " "},
      {"\n 9\n", 0, false, 1, 9, "\n"},                         // the first line empty
      {" \t\r\n 9\n", 0, false, 1, 9, "\n"},                   // holding blanks only
      {"\xEF\xBB\xBF\n 9\n", 3, false, 1, 9, "\n"},             // after the byte order mark
      {" 1\n\n 9\n", 2, false, 1, 9, "\n"},                     // an empty line after a field
      {" 1 \r\n \r\n 9\n", 2, false, 1, 9, "\n"},
      {" 9\n", 0, false, 1, 9, "\n"},
      {" 9", 0, false, 1, 9, ""},
      {" 9\r\n", 0, false, 1, 9, "\r\n"},
      {"\xEF\xBB\xBF 9 \n", 3, false, 1, 9, " \n"},
      {" 1 \t\n\t2.5\t\n", 2, true, 1, 2.5, "\t\n"},            // from the line after a field
      {" 1\n 0 1\n", 2, false, 1, 0, " 1\n"},
      {"x9", 1, false, 1, 9, ""},                                     // not at the file's start
      {" 1\n\n \n", 2, false, 0, 7, ""},                            // missing at the end
      {"", 0, true, 0, 7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    FileWith f(c.bytes);
    for (int i = 0; i < c.skip_first; ++i) std::getc(f.get());
    if (c.is_double) {
      double value = 7;
      EXPECT_EQ(Read_Double_Field(f.get(), "d", &value, -1e6, 1e6), c.result);
      EXPECT_EQ(value, c.value);
    } else {
      int value = 7;
      EXPECT_EQ(Read_Int_Field(f.get(), "i", &value, -9, 9), c.result);
      EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(f.Rest(), c.rest);
  }
}

// The byte order mark that some editors begin a UTF-8 file with is passed
// over at the file's start only; anything else stays to be read.
TEST(ByteOrderMark, IsPassedOverAtTheStartOfAFileOnly) {
  const struct {
    std::string bytes;
    int skip_first;  // bytes read before the call
    int result;
    std::string rest;
  } cases[] = {
      {"\xEF\xBB\xBF 9\n", 0, 1, " 9\n"},
      {"\xEF\xBB\xBF", 0, 1, ""},
      {" 9\n", 0, 0, " 9\n"},
      {"\xEF\xBB", 0, 0, "\xEF\xBB"},            // shorter than a mark
      {"\xEF\xBB\xBE 9", 0, 0, "\xEF\xBB\xBE 9"},
      {"", 0, 0, ""},
      {"x\xEF\xBB\xBF", 1, 0, "\xEF\xBB\xBF"},  // not at the start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    FileWith f(c.bytes);
    for (int i = 0; i < c.skip_first; ++i) std::getc(f.get());
    EXPECT_EQ(Skip_Byte_Order_Mark(f.get()), c.result);
    EXPECT_EQ(f.Rest(), c.rest);
  }
  EXPECT_EQ(Skip_Byte_Order_Mark(nullptr), 0);
}

// An annex name is read to its closing guillemet, but no further than the
// end of its line or 100 characters, whether it is framed in code page 850
// or in UTF-8: a name in UTF-8 without its closing guillemet was read to
// the end of the file, and one in either encoding took the line break and
// the lines after it into the name.  In UTF-8 a character is a byte with
// the continuation bytes it announces ("ü" is C3 BC, one character).
TEST(QuotedTexts, AnAnnexNameEndsAtItsLineAndAfterAHundredCharactersInEitherEncoding) {
  const struct {
    const char* what;
    std::string left, right, u_umlaut;
  } encodings[] = {
      {"code page 850", "\xAE", "\xAF", "\x81"},
      {"UTF-8", "\xC2\xAB", "\xC2\xBB", "\xC3\xBC"},
  };
  const auto times = [](int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  for (const auto& e : encodings) {
    const struct {
      const char* what;
      std::string bytes, name, rest;
    } cases[] = {
        {"closed", e.left + "S" + e.u_umlaut + "d" + e.right + "\nx", "S\x81" "d", "\nx"},
        {"unclosed, then the next line", e.left + "Deutschland\n" + "weiter" + e.right, "Deutschland",
         "weiter" + e.right},
        {"unclosed, CR LF", e.left + "Deutschland\r\n" + "weiter", "Deutschland", "weiter"},
        {"unclosed at the end of the file", e.left + "S" + e.u_umlaut + "d", "S\x81" "d", ""},
        // 150 characters: 99 kept, the 100th dropped, the 101st read next.
        {"150 letters, unclosed", e.left + times(150, e.u_umlaut), times(99, "\x81"), times(50, e.u_umlaut)},
        {"100 letters and the closing guillemet", e.left + times(100, e.u_umlaut) + e.right, times(99, "\x81"),
         e.right},
        {"99 letters and the closing guillemet", e.left + times(99, e.u_umlaut) + e.right + "x", times(99, "\x81"),
         "x"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(e.what) + ": " + c.what);
      FileWith f(" " + c.bytes);
      char name[QUOTED_STRING_SIZE] = "alt";
      EXPECT_EQ(Read_Quoted_Name(f.get(), name), int(c.name.size()));
      EXPECT_EQ(std::string(name), c.name);
      EXPECT_EQ(f.Rest(), c.rest);
    }
  }
}

// A file is written in code page 850 or, by an editor, in UTF-8, and the
// whole file decides: UTF-8 only when every byte above 0x7F belongs to a
// well-formed UTF-8 sequence.  A file the program saved never is: it ends
// with the annex name between « and » of code page 850, and 0xAE, standing
// after a line break, begins no sequence.
TEST(TextEncoding, TheWholeFileDecidesBetweenCodePage850AndUtf8) {
  const std::string annex = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
  const std::string block_end = std::string(4095, ' ');  // the next byte is the 4096th
  const struct {
    const char* what;
    std::string bytes;
    int encoding;
    std::string rest;  // where the file stands after the decision
    long long not_utf8_at;  // the first byte that decided against UTF-8
  } cases[] = {
      {"ASCII only", " 1\n Lk~1~~\n", TEXT_CP850, " 1\n Lk~1~~\n", -1},
      {"a u umlaut in UTF-8", " Lk~\xC3\xBC~~\n", TEXT_UTF8, " Lk~\xC3\xBC~~\n", -1},
      {"the same after a byte order mark", "\xEF\xBB\xBF Lk~\xC3\xBC\n", TEXT_UTF8, " Lk~\xC3\xBC\n", -1},
      {"the annex of UTF-8 guillemets", " Lk\n\xC2\xAB" "Deutschland\xC2\xBB\n", TEXT_UTF8,
       " Lk\n\xC2\xAB" "Deutschland\xC2\xBB\n", -1},
      {"box drawings and a program's annex", " Lk~\xC3\xBC~~\n" + annex, TEXT_CP850, " Lk~\xC3\xBC~~\n" + annex,
       9 + 16},  // the 0xAE after "\n\nACTIV_NADNAME\n"
      {"box drawings and a u umlaut of code page 850", " \xC3\xBC \x81\n", TEXT_CP850, " \xC3\xBC \x81\n", 4},
      {"a u umlaut of code page 850 after a byte order mark", "\xEF\xBB\xBF \x81\n", TEXT_CP850, " \x81\n", 4},
      {"a byte order mark alone", "\xEF\xBB\xBF 1\n", TEXT_CP850, " 1\n", -1},
      // The rule for a sequence cut by the end of the file is what keeps
      // this file of code page 850: its "ü" before is whole.
      {"a sequence the end of the file cuts, after a whole one", " L\xC3\xBC~\xC3", TEXT_CP850,
       " L\xC3\xBC~\xC3", 5},
      {"three bytes of four the end of the file cuts", " \xC3\xBC\n\xF0\x9F\x98", TEXT_CP850,
       " \xC3\xBC\n\xF0\x9F\x98", 4},
      {"a lead byte before a blank", " \xC3 \xBC", TEXT_CP850, " \xC3 \xBC", 1},
      {"an overlong form of the blank", " \xC0\xA0", TEXT_CP850, " \xC0\xA0", 1},
      {"an overlong form of three bytes", " \xE0\x81\x81", TEXT_CP850, " \xE0\x81\x81", 1},
      {"a surrogate", " \xED\xA0\x80", TEXT_CP850, " \xED\xA0\x80", 1},
      {"beyond U+10FFFF", " \xF4\x90\x80\x80", TEXT_CP850, " \xF4\x90\x80\x80", 1},
      // An en dash, which code page 850 lacks: the file is UTF-8, and its
      // text with the dash cannot be read (Read_Text_Word).
      {"an en dash", " Lk~\xE2\x80\x93~1\n", TEXT_UTF8, " Lk~\xE2\x80\x93~1\n", -1},
      {"a sequence across the end of a block", block_end + "\xC3\xBC\n", TEXT_UTF8, block_end + "\xC3\xBC\n", -1},
      {"a box drawing across the end of a block", block_end.substr(1) + "\xE2\x94\x9C\n", TEXT_UTF8,
       block_end.substr(1) + "\xE2\x94\x9C\n", -1},
      {"a lead byte at the end of a block, a blank after it", block_end + "\xC3 ", TEXT_CP850, block_end + "\xC3 ",
       4095},
      {"a lead byte at the end of the file and of a block", block_end + "\xC3", TEXT_CP850, block_end + "\xC3",
       4095},
      {"UTF-8, a byte of code page 850 two blocks on", " \xC3\xBC" + std::string(9000, ' ') + "\x81", TEXT_CP850,
       " \xC3\xBC" + std::string(9000, ' ') + "\x81", 9003},
      {"empty", "", TEXT_CP850, "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileWith f(c.bytes);
    EXPECT_EQ(Decide_Text_Encoding(f.get()), c.encoding);
    EXPECT_EQ(f.Rest(), c.rest);
    EXPECT_EQ(Text_Not_Utf8_At(), c.not_utf8_at);
  }
  // Not at its start, a file is not looked at, and stays where it stood.
  FileWith f(" \xC3\xBC");
  std::getc(f.get());
  EXPECT_EQ(Decide_Text_Encoding(f.get()), TEXT_CP850);
  EXPECT_EQ(f.Rest(), "\xC3\xBC");
  EXPECT_EQ(Text_Not_Utf8_At(), -1);
  EXPECT_EQ(Decide_Text_Encoding(nullptr), TEXT_CP850);
}

namespace {

// One word read from bytes in an encoding: the reader's result, the text
// it gave and the bytes left after it.
struct TextWordCase {
  const char* what;
  int encoding;
  std::string bytes;
  int size;  // the reader's third argument
  int result;
  std::string text, rest;
};

void Expect_Text_Words(int (*read)(FILE*, char*, int), const std::vector<TextWordCase>& cases) {
  for (const TextWordCase& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Text_Encoding(c.encoding);
    FileWith f(c.bytes);
    char text[48] = "alt";
    ASSERT_LT(c.size, int(sizeof text));
    EXPECT_EQ(read(f.get(), text, c.size), c.result);
    EXPECT_EQ(std::string(text), c.text);
    EXPECT_EQ(f.Rest(), c.rest);
    EXPECT_EQ(Text_Neither_Found(), c.result == TEXT_NEITHER);
  }
}

}  // namespace

// A word of a file decided as UTF-8 takes each sequence as its character
// of code page 850; in a file of code page 850 every byte is a character,
// and two of them are never merged.  A word is neither when the file is
// UTF-8 and the word holds a character that code page 850 lacks, or the
// file is code page 850 and the word holds a well-formed UTF-8 sequence of
// more than one byte: "Lk Größe" in UTF-8 fits a name of 40 characters as
// its ten bytes, and was taken as "Lk Gr├Â├ƒe".
TEST(TextEncoding, AWordIsReadInTheEncodingOfItsFileOrIsNeither) {
  Expect_Text_Words(Read_Text_Word, {
      {"UTF-8: u umlaut", TEXT_UTF8, " Lk~\xC3\xBC~~ 7", 9, TEXT_READ, "Lk~\x81~~", " 7"},
      {"UTF-8: a box drawing of three bytes", TEXT_UTF8, "\xE2\x94\x9C\n", 9, TEXT_READ, "\xC3", "\n"},
      {"UTF-8: guillemets", TEXT_UTF8, "\xC2\xAB" "a\xC2\xBB", 9, TEXT_READ, "\xAE" "a\xAF", ""},
      {"UTF-8: cut at the field's characters", TEXT_UTF8, "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC 7", 3, TEXT_READ,
       "\x81\x81", " 7"},
      // Bytes beyond four to a character of the field are passed over.
      {"UTF-8: beyond the bound", TEXT_UTF8, std::string(20, 'a') + " 7", 3, TEXT_READ, "aa", " 7"},
      {"UTF-8: an en dash", TEXT_UTF8, "Lk~\xE2\x80\x93~1 7", 20, TEXT_NEITHER, "", " 7"},
      {"UTF-8: the euro sign", TEXT_UTF8, "\xE2\x82\xAC", 20, TEXT_NEITHER, "", ""},
      {"code page 850: a u umlaut", TEXT_CP850, "Lk~\x81 7", 9, TEXT_READ, "Lk~\x81", " 7"},
      {"code page 850: letters that form no sequence", TEXT_CP850, "Gr\x94\xE1" "e~\xC3~\xBC 7", 20, TEXT_READ,
       "Gr\x94\xE1" "e~\xC3~\xBC", " 7"},
      {"code page 850: too long and no UTF-8, cut", TEXT_CP850, "\x81\x81\x81\x81 7", 3, TEXT_READ, "\x81\x81",
       " 7"},
      {"code page 850: a name in UTF-8 that fits as bytes", TEXT_CP850, "Lk~Gr\xC3\xB6\xC3\x9F" "e 7", 41,
       TEXT_NEITHER, "", " 7"},
      {"code page 850: box drawings that form a u umlaut", TEXT_CP850, "Lk~\xC3\xBC~ 7", 9, TEXT_NEITHER, "", " 7"},
      {"code page 850: fits only as UTF-8", TEXT_CP850, "Lk~\xC3\xBC~~ 7", 7, TEXT_NEITHER, "", " 7"},
      {"code page 850: an en dash in UTF-8", TEXT_CP850, "\x81~\xE2\x80\x93 7", 20, TEXT_NEITHER, "", " 7"},
      {"code page 850: a sequence of four bytes", TEXT_CP850, "a\xF0\x9F\x98\x80 7", 20, TEXT_NEITHER, "", " 7"},
      {"code page 850: UTF-8 in the part kept of a word cut", TEXT_CP850, "\xC3\xBC" + std::string(20, 'a') + " 7",
       3, TEXT_NEITHER, "", " 7"},
      {"undecided: as bytes, cut", TEXT_AS_BYTES, "Lk~\xC3\xBC~~ 7", 7, TEXT_READ, "Lk~\xC3\xBC~", " 7"},
      {"at the end of the file", TEXT_UTF8, " \n ", 9, TEXT_NONE, "", ""},
  });
}

// A word of a field its writer pads with tildes takes as many letters as
// the field, tildes as blanks; tildes beyond them are padding, but any
// other character beyond them refuses the word, also one after tildes and
// one beyond the bytes read (four to a character of the field): cut to
// the field, it would be another text.  Letters count as characters in
// either encoding.
TEST(TextEncoding, APaddedWordTakesItsFieldsLettersAndRefusesMore) {
  // The size of each case is the field's letters.
  Expect_Text_Words(Read_Padded_Word, {
      {"shorter than the field", TEXT_CP850, " IPE~140 7", 9, TEXT_READ, "IPE 140", " 7"},
      {"the field's letters", TEXT_CP850, " IPE~140~~ 7", 9, TEXT_READ, "IPE 140  ", " 7"},
      {"padded beyond the field", TEXT_CP850, "IPE~140" + std::string(30, '~') + " 7", 9, TEXT_READ, "IPE 140  ",
       " 7"},
      {"one letter more", TEXT_CP850, "IPE~140~~x 7", 9, TEXT_NONE, "", " 7"},
      {"a letter beyond the bytes read", TEXT_CP850, "IPE~140" + std::string(60, '~') + "x 7", 9, TEXT_NONE, "",
       " 7"},
      {"one letter more in code page 850", TEXT_CP850, "Gr\x94\xE1" "e~\x81\x81\x81\x81 7", 9, TEXT_NONE, "", " 7"},
      {"UTF-8: letters counted as characters", TEXT_UTF8, "Gr\xC3\xB6\xC3\x9F" "e~~~~ 7", 9, TEXT_READ,
       "Gr\x94\xE1" "e    ", " 7"},
      {"UTF-8: one letter more", TEXT_UTF8, "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC 7", 3, TEXT_NONE, "", " 7"},
      {"UTF-8: a character code page 850 lacks", TEXT_UTF8, "Lk~\xE2\x80\x93 7", 9, TEXT_NEITHER, "", " 7"},
      {"at the end of the file", TEXT_CP850, " \n ", 9, TEXT_NONE, "", ""},
  });
}

// A text of a counted length counts characters: in UTF-8 "Prüfung" is
// seven characters in eight bytes.
TEST(TextEncoding, ATextOfACountedLengthCountsCharacters) {
  const struct {
    const char* what;
    int encoding;
    std::string bytes;
    int count, result;
    std::string text, rest;
  } cases[] = {
      {"UTF-8", TEXT_UTF8, "Pr\xC3\xBC" "fung\n 0", 7, TEXT_READ, "Pr\x81" "fung", "\n 0"},
      {"UTF-8, a box drawing", TEXT_UTF8, "\xE2\x94\x9C~x", 2, TEXT_READ, "\xC3~", "x"},
      {"UTF-8, an en dash", TEXT_UTF8, "a\xE2\x80\x93" "b", 3, TEXT_NEITHER, "", ""},
      {"UTF-8, a continuation byte alone", TEXT_UTF8, "a\xBC" "b", 3, TEXT_NEITHER, "", ""},
      {"UTF-8, a lead byte before a blank", TEXT_UTF8, "a\xC3 b", 3, TEXT_NEITHER, "", ""},
      {"UTF-8, cut by the end of the file", TEXT_UTF8, "a\xC3", 2, TEXT_NONE, "", ""},
      {"code page 850", TEXT_CP850, "Pr\x81" "fung\n 0", 7, TEXT_READ, "Pr\x81" "fung", "\n 0"},
      {"code page 850, letters that form no sequence", TEXT_CP850, "\xC3 \x81\xE1\n 0", 4, TEXT_READ,
       "\xC3 \x81\xE1", "\n 0"},
      // In a file of code page 850 a remark in UTF-8, whose count counts
      // its letters: "Prüfung" (7) and "über" (4), "ö" (1) in two bytes,
      // "€" (1) in three, the byte after it counted as the next field's.
      {"code page 850, UTF-8 inside", TEXT_CP850, "Pr\xC3\xBC" "fung\n 0", 7, TEXT_NEITHER, "", ""},
      {"code page 850, UTF-8 the count cuts", TEXT_CP850, "\xC3\xBC" "ber\n 0", 4, TEXT_NEITHER, "", ""},
      {"code page 850, UTF-8 the count cuts after its lead byte", TEXT_CP850, "\xC3\xB6\n 0", 1, TEXT_NEITHER, "", ""},
      {"code page 850, UTF-8 of three bytes the count cuts", TEXT_CP850, "\xE2\x82\xAC\n 0", 1, TEXT_NEITHER, "",
       ""},
      {"code page 850, a lead byte at the end, a blank after it", TEXT_CP850, "a\xC3 \xBC", 2, TEXT_READ, "a\xC3",
       " \xBC"},
      {"code page 850, a lead byte at the end of the file", TEXT_CP850, "a\xC3", 2, TEXT_READ, "a\xC3", ""},
      // Continued but not completed: the count does not fit the text.
      {"code page 850, a sequence continued and not completed", TEXT_CP850, "a\xF0\x9F\x98 0", 2, TEXT_NONE, "",
       ""},
      {"too short", TEXT_CP850, "ab", 3, TEXT_NONE, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Text_Encoding(c.encoding);
    FileWith f(c.bytes);
    std::string text(size_t(c.count), '\0');
    const int result = Read_Text_Chars(f.get(), text.data(), c.count);
    EXPECT_EQ(result, c.result);
    if (result == TEXT_READ) {
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(f.Rest(), c.rest);
    }
    EXPECT_EQ(Text_Neither_Found(), c.result == TEXT_NEITHER);
  }
}

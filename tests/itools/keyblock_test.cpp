// Keyword-block files: the tolerant block reader, the column reader, the
// block writer, the file-name dialog with scripted answers and the sample
// file of a circular section.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostwin.h"
#include "itools/keyblock.h"

#include "testutil.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace keyblock_test {

namespace {

struct Rows {
  int result = -1;
  int count = -1;
  std::vector<double> values;
  std::vector<std::string> texts;
};

// Reads the block of key from the file's text, n numbers a row.
Rows Read(FILE* f, int n, int capacity = 100, int text_width = 0, int key = 'S') {
  Rows rows;
  rows.values.assign(size_t(capacity > 0 ? capacity : 1), -99);
  std::vector<char> texts(size_t(text_width > 0 ? text_width : 1) * 100, 'x');
  rows.result = Read_Keyword_Block_Rows(f, rows.values.data(), n, n, capacity,
                                        text_width ? texts.data() : nullptr, text_width, key,
                                        &rows.count);
  for (int r = 0; text_width && r < rows.count; ++r)
    rows.texts.emplace_back(texts.data() + size_t(r) * size_t(text_width));
  rows.values.resize(size_t(rows.count > 0 ? rows.count * n : 0));
  return rows;
}

Rows Read(const std::string& text, int n, int capacity = 100, int text_width = 0) {
  FileWith f(text);
  return Read(f.get(), n, capacity, text_width);
}

std::string messages;
void Capture_Message(const char* text) { messages += std::string(text) + "\n"; }

// The file-name sheet is centred on a screen of 1024 x 768: its corner is
// at ((1024 - 430) / 2, (768 - 123) / 2) = (297, 322); the name field spans
// (12, 50)-(384, 70) of it, the explorer button stands at (392, 48).
const int sheet_x = 297, sheet_y = 322;

void Type_Name(const std::string& name) {
  Host_Push_Click(sheet_x + 100, sheet_y + 60);  // into the field
  Host_Push_Keys(name.c_str());
  Host_Push_Key(13);  // Enter ends the field and confirms
}

void Press_Explorer(void) { Host_Push_Click(sheet_x + 405, sheet_y + 58); }

class PromptedFiles : public testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(1024, 768);
    Host_Reset_State();
    Host_Reset_Events();
    messages.clear();
    Set_Host_Message_Sink(Capture_Message);
  }
  void TearDown() override {
    Host_Reset_Events();
    Set_Host_Message_Sink(nullptr);
  }
  TempDir dir;
};

}  // namespace

TEST(KeywordBlocks, NumbersAreSeparatedByBlanksAndSemicolonsWithDecimalCommas) {
  const Rows rows = Read("#S Schnittgroessen\n1,5;2 3\n", 3);
  EXPECT_EQ(rows.result, 1);
  ASSERT_EQ(rows.count, 1);
  EXPECT_EQ(rows.values, (std::vector<double>{1.5, 2, 3}));

  // double precision: 0.1 is the double nearest to 0.1, not the float
  const Rows tenth = Read("#S\n0,1\n", 1);
  ASSERT_EQ(tenth.count, 1);
  EXPECT_EQ(tenth.values[0], 0.1);
}

// An editor that saves the file as UTF-8 may put a byte order mark first:
// the key line after it is still the key line, and the file reads as
// without it.  A mark further on is no mark.
TEST(KeywordBlocks, AByteOrderMarkBeforeTheFirstKeyLineIsPassedOver) {
  const std::string mark = "\xEF\xBB\xBF";
  const Rows rows = Read(mark + "#S\n524,26 0 Lk 1\n", 2, 100, 41);
  EXPECT_EQ(rows.result, 1);
  ASSERT_EQ(rows.count, 1);
  EXPECT_EQ(rows.values, (std::vector<double>{524.26, 0}));
  EXPECT_EQ(rows.texts, (std::vector<std::string>{"Lk 1"}));
  EXPECT_EQ(Read("#S\n" + mark + "1 2\n", 2).count, 0);  // a row that begins with it is no number
}

// Numbers were read as floats: "1e39" became an infinity, 123456.789 lost
// its last digits.  They are read in double precision; a number that is
// not finite (written so, or beyond a double) is malformed, and so is one
// above the caller's limit in magnitude, while one at the limit is taken.
TEST(KeywordBlocks, NumbersAreReadInDoublePrecisionAndOnlyWhenFinite) {
  const struct {
    const char* token;
    double limit;
    bool taken;
    double value;
  } cases[] = {
      {"1e39", DBL_MAX, true, 1e39},          {"123456,789", DBL_MAX, true, 123456.789},
      {"-7e201", DBL_MAX, true, -7e201},      {"1e400", DBL_MAX, false, 0},
      {"-1e400", DBL_MAX, false, 0},          {"inf", DBL_MAX, false, 0},
      {"-Infinity", DBL_MAX, false, 0},       {"nan", DBL_MAX, false, 0},
      {"1e12", 1e12, true, 1e12},             {"-1.000.000.000.000,0", 1e12, true, -1e12},
      {"1000000000000,01", 1e12, false, 0},   {"-1e39", 1e12, false, 0},
  };
  for (const auto& c : cases) {
    FileWith f(std::string("#S\n7 ") + c.token + " 9\n");
    double values[3] = {};
    int count = 0;
    Read_Keyword_Block_Rows(f.get(), values, 1, 1, 3, nullptr, 0, 'S', &count, nullptr, nullptr, nullptr, c.limit);
    const std::vector<double> expected = c.taken ? std::vector<double>{7, c.value, 9} : std::vector<double>{7};
    EXPECT_EQ(std::vector<double>(values, values + count), expected) << c.token;
  }
}

TEST(KeywordBlocks, RowsAcrossAndWithinLines) {
  const struct {
    const char* text;
    int n;
    std::vector<double> values;
  } cases[] = {
      {"#S\n1 2 3 4\n", 2, {1, 2, 3, 4}},                   // two rows on one line
      {"#S\n1 2\n3\n", 3, {1, 2, 3}},                       // a row goes on on the next line
      {"1 1\n#A\n7 7\n#S\n;;  5;\n\n6\n#A\n8\n", 1, {5, 6}},  // other blocks and blank lines
      {"#S\r\n1 2\r\n3 4\r\n", 2, {1, 2, 3, 4}},            // CRLF lines
      {"#S\n1 2\n1 x 3\n5 6\n", 2, {1, 2}},                 // "x" ends the block
      {"#S\n-1e3 +2,25E1\n", 2, {-1000, 22.5}},
  };
  for (const auto& c : cases) {
    const Rows rows = Read(c.text, c.n);
    EXPECT_EQ(rows.values, c.values) << c.text;
    EXPECT_EQ(rows.result, 1) << c.text;
  }
}

// A number is taken whole or not at all: "%f" read "1.000,5" (a decimal
// comma after a German thousands point) as 1.0 and went on.  Thousands
// points before a decimal comma are passed over; anything else after a
// number makes the value malformed, which ends the block, and so does a
// NaN or an infinity.
TEST(KeywordBlocks, ANumberIsTakenWholeOrNotAtAll) {
  const struct {
    const char* token;
    bool taken;
    double value;
  } cases[] = {
      {"1.000,5", true, 1000.5},       {"-2.500.000,25", true, -2500000.25}, {"+1.234,", true, 1234},
      {"12,5", true, 12.5},            {"1.5", true, 1.5},                   {"1.000", true, 1},  // a decimal point
      {"1,5e3", true, 1500},           {"1.000.5", false, 0},                {"1,000,5", false, 0},
      {"1.00,5", false, 0},            {"1234.567,8", false, 0},             {"1.0000,5", false, 0},
      {".000,5", false, 0},            {"3x", false, 0},                     {"1e", false, 0},
      {"Wort", false, 0},              {"-", false, 0},
      // Not finite: no number either; read in double precision.
      {"nan", false, 0},               {"-inf", false, 0},                   {"1e400", false, 0},
      {"1e39", true, 1e39},
  };
  for (const auto& c : cases) {
    const Rows rows = Read(std::string("#S\n7 ") + c.token + " 9\n", 1);
    const std::vector<double> expected = c.taken ? std::vector<double>{7, c.value, 9} : std::vector<double>{7};
    EXPECT_EQ(rows.values, expected) << c.token;
  }
}

// With a callback a malformed value refuses its row, with what the row had
// gathered on earlier lines, and reading goes on with the next line; the
// callback has the line (counted from where reading began) and its text.
TEST(KeywordBlocks, ARefusedRowIsNamedWithItsLineAndReadingGoesOn) {
  FileWith f("vorher\n#S\n1 2 3 A\n4 5\n6x B\n7;8;9;C\n1.000.5 2 3\n10 11 12\n#T\n13 14 15\n");
  std::vector<std::string> refused;
  const KeywordRowNoted keep = [](void* context, long line, const char* text, int kind, int row) {
    EXPECT_EQ(kind, KEYWORD_ROW_MALFORMED);
    EXPECT_EQ(row, -1);
    static_cast<std::vector<std::string>*>(context)->push_back(std::to_string(line) + ": " + text);
  };
  double values[30];
  char texts[10][8];
  int count = 0;
  EXPECT_EQ(Read_Keyword_Block_Rows(f.get(), values, 3, 3, 30, texts[0], 8, 'S', &count, nullptr, keep, &refused), 1);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::vector<double>(values, values + 9), (std::vector<double>{1, 2, 3, 7, 8, 9, 10, 11, 12}));
  EXPECT_STREQ(texts[1], "C");
  EXPECT_EQ(refused, (std::vector<std::string>{"5: 6x B", "7: 1.000.5 2 3"}));
}

// A row that the end of the block cuts short (the end of the file or the
// next key line, its line read whole or begun on an earlier line) was left
// out without a word: it is refused, noted with the line in which it
// begins.  A row whose text begins with a number, as a row short of a
// number leaves when its line runs into the next one, is taken and noted
// with the line in which it begins; a text that only begins with a digit
// ("1.OG") is no number.  Three numbers a row, texts of 12 characters.
TEST(KeywordBlocks, ARowCutShortIsRefusedAndATextBeginningWithANumberNoted) {
  const struct {
    const char* text;
    int rows;
    std::vector<std::string> noted;  // "KIND ROW LINE: TEXT"
  } cases[] = {
      {"#S\n1 2 3 A\n4 5\n", 1, {"1 -1 3: 4 5"}},
      {"#S\n1 2 3 A\n4 5", 1, {"1 -1 3: 4 5"}},  // no line end
      {"#S\n1 2 3 A\n4\n5\n#T\n6 7 8\n", 1, {"1 -1 3: 4"}},
      {"#S\n1 2 3 A\n4 5\n#S\n6 7 8\n", 1, {"1 -1 3: 4 5"}},  // the next block of the key ends it too
      {"#S\n1 2 3 A\n4 5 6\n", 2, {}},
      {"#S\n1 2\n3 4 5 6 B\n7 8 9 C\n", 2, {"2 0 2: 1 2"}},  // 1 2 3, named "4 5 6 B"
      {"#S\n1 2 3 -4,5 B\n", 1, {"2 0 2: 1 2 3 -4,5 B"}},
      {"#S\n1 2 3 1.OG\n4 5 6 2x\n7 8 9 ;12 C\n", 3, {"2 2 4: 7 8 9 ;12 C"}},
  };
  const KeywordRowNoted keep = [](void* context, long line, const char* text, int kind, int row) {
    static_cast<std::vector<std::string>*>(context)->push_back(std::to_string(kind) + " " + std::to_string(row) +
                                                              " " + std::to_string(line) + ": " + text);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FileWith f(c.text);
    std::vector<std::string> noted;
    double values[30];
    char texts[10][13];
    int count = 0;
    Read_Keyword_Block_Rows(f.get(), values, 3, 3, 30, texts[0], 13, 'S', &count, nullptr, keep, &noted);
    EXPECT_EQ(count, c.rows);
    EXPECT_EQ(noted, c.noted);
    // Without a callback the reader reads the rows as before.
    FileWith again(c.text);
    EXPECT_EQ(Read(again.get(), 3, 30, 13).count, c.rows);
  }
}

// SIGTERM or SIGINT in the window asks the end of the program: the file is
// then taken as ended, so that a reading loop stops at once however long
// the file (an import of millions of lines ran on before).
TEST(KeywordBlocks, AnEndOfTheProgramAskedEndsTheReading) {
  std::string text = "#S\n";
  for (int i = 0; i < 1000; ++i) text += "1 2\n";
  FileWith f(text);
  Host_Request_End();
  const Rows rows = Read(f.get(), 2, 4000);
  Host_Reset_Events();
  EXPECT_EQ(rows.result, 0);
  EXPECT_EQ(rows.count, 0);
  EXPECT_TRUE(std::feof(f.get()));
  EXPECT_EQ(Read(text, 2, 4000).count, 1000);  // without the request the whole block
}

TEST(KeywordBlocks, RowTextsFollowTheNumbers) {
  const Rows rows = Read("#S\n1 2 LF 1\n3;4 ;  Kombination 2  \n5 6\n", 2, 100, 41);
  ASSERT_EQ(rows.count, 3);
  EXPECT_EQ(rows.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(rows.texts, (std::vector<std::string>{"LF 1", "Kombination 2  ", ""}));

  const Rows cut = Read("#S\n1 2 abcdefgh 9 9\n", 2, 100, 5);  // width 5: 4 characters
  ASSERT_EQ(cut.count, 1);
  EXPECT_EQ(cut.texts[0], "abcd");
}

TEST(KeywordBlocks, TheNextBlockOfTheSameKeyIsReadByTheNextCall) {
  FileWith f("#S erster\n1 2\n\n#S zweiter\n3 4\n#T\n5 6\n");
  const Rows first = Read(f.get(), 2);
  EXPECT_EQ(first.values, (std::vector<double>{1, 2}));
  const Rows second = Read(f.get(), 2);
  EXPECT_EQ(second.values, (std::vector<double>{3, 4}));
  const Rows none = Read(f.get(), 2);
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.count, 0);
}

TEST(KeywordBlocks, LimitsOfTheReader) {
  {  // n out of 1 to 20: nothing is read, the row count untouched
    for (int n : {0, 21, -1}) {
      FileWith f("#S\n1\n");
      int count = 77;
      double values[30];
      EXPECT_EQ(Read_Keyword_Block_Rows(f.get(), values, n, 1, 30, nullptr, 0, 'S', &count), 0);
      EXPECT_EQ(count, 77) << n;
    }
  }
  {  // n not below the capacity: row count 0
    FileWith f("#S\n1 2\n");
    int count = 77;
    double values[2];
    EXPECT_EQ(Read_Keyword_Block_Rows(f.get(), values, 2, 2, 2, nullptr, 0, 'S', &count), 0);
    EXPECT_EQ(count, 0);
  }
  // capacity 6 with 2 a row: three rows, the rest stays unread
  EXPECT_EQ(Read("#S\n1 2 3 4 5 6 7 8 9 10\n", 2, 6).values,
            (std::vector<double>{1, 2, 3, 4, 5, 6}));
  // a missing block
  const Rows missing = Read("#T\n1 2\n", 2);
  EXPECT_EQ(missing.result, 0);
  EXPECT_EQ(missing.count, 0);
  // a line longer than 255 characters: its rest is skipped
  std::string line;
  for (int i = 0; i < 150; ++i) line += "1 ";
  const Rows longline = Read("#S\n" + line + "\n2\n", 1, 1000);
  EXPECT_EQ(longline.count, 129);  // "1" at 0, 2, ..., 254, then the 2 of the next line
  EXPECT_EQ(longline.values.back(), 2);
  EXPECT_EQ(Read_Keyword_Block_Rows(nullptr, nullptr, 1, 1, 10, nullptr, 0, 'S', nullptr), 0);
}

// Beyond the capacity the complete rows are counted, to the block's end or
// a malformed number; a part of a row is no row.  Without the counter the
// reader stops at the capacity as before.
TEST(KeywordBlocks, RowsBeyondTheCapacityAreCountedOnRequest) {
  const struct {
    const char* text;
    int left;
  } cases[] = {
      {"#S\n1 2 3 4 5 6 7 8 9 10\n11 12\n#S\n13 14\n", 3},  // (7 8) (9 10) (11 12); the next block is not counted
      {"#S\n1 2\n3 4\n5 6\n7 8\n9\n", 1},
      {"#S\n1 2\n3 4\n5 6\n7 8\nx 9\n10 11\n", 1},
      {"#S\n1 2\n3 4\n5 6\n", 0},
  };
  for (const auto& c : cases) {
    FileWith f(c.text);
    double values[6] = {};
    int count = -1, left = -1;
    EXPECT_EQ(Read_Keyword_Block_Rows(f.get(), values, 2, 2, 6, nullptr, 0, 'S', &count, &left), 1) << c.text;
    EXPECT_EQ(count, 3) << c.text;
    EXPECT_EQ(std::vector<double>(values, values + 6), (std::vector<double>{1, 2, 3, 4, 5, 6})) << c.text;
    EXPECT_EQ(left, c.left) << c.text;
  }
  // Named rows: the names beyond are skipped with their rows.
  FileWith named("#S\n1 a\n2 b\n3 c\n4 d\n5 e\n#T\n");
  double values[2];
  char names[2][8];
  int count = 0, left = 0;
  Read_Keyword_Block_Rows(named.get(), values, 1, 1, 2, names[0], 8, 'S', &count, &left);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(names[1], "b");
  EXPECT_EQ(left, 3);
}

TEST(KeywordBlocks, ColumnsAreHandedToTheirArrays) {
  FileWith f("#Q\n1 10 100\n2 20 200\n3 30 300\n");
  double first[3], third[3];
  int count = 0;
  ASSERT_EQ(Read_Keyword_Block_Columns(f.get(), first, nullptr, third, 3, &count, 3, 'Q'), 1);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(first[2], 3);
  EXPECT_EQ(third[0], 100);
  EXPECT_EQ(third[2], 300);
  EXPECT_EQ(Read_Keyword_Block_Columns(f.get(), first, nullptr, third, 4, &count, 3, 'Q'), 0);

  // the staging buffer holds 30000 numbers: 10000 rows of three
  std::string many = "#Q\n";
  for (int i = 0; i < 10005; ++i) many += "1 2 3\n";
  FileWith big(many);
  std::vector<double> a(20000), b(20000), c(20000);
  ASSERT_EQ(Read_Keyword_Block_Columns(big.get(), a.data(), b.data(), c.data(), 3, &count, 20000,
                                       'Q'),
            1);
  EXPECT_EQ(count, 10000);
}

TEST(KeywordBlocks, WrittenBlocks) {
  const double x[3] = {1, 2.5, -3}, y[3] = {2, 0, 1e-7};
  const struct {
    int columns, rows;
    const char* text;
  } cases[] = {
      {2, 1, "#S\n 1.000000 2.000000\n\n"},
      {2, 3, "#S\n 1.000000 2.000000\n 2.500000 0.000000\n -3.000000 0.000000\n\n"},
      {1, 0, "#S\n\n"},
      {3, 1, "#S\n 1.000000 2.000000 0.000000\n\n"},  // no third array: zeros
  };
  for (const auto& c : cases) {
    MemFile out;
    ASSERT_EQ(Write_Keyword_Block(out.get(), x, y, nullptr, c.columns, c.rows, "S"), 1);
    EXPECT_EQ(out.Text(), c.text);
  }
  MemFile out;
  EXPECT_EQ(Write_Keyword_Block(out.get(), x, y, nullptr, 0, 1, "S"), 0);
  EXPECT_EQ(Write_Keyword_Block(nullptr, x, y, nullptr, 2, 1, "S"), 0);

  // written and read back
  MemFile round;
  Write_Keyword_Block(round.get(), x, y, nullptr, 2, 3, "S");
  EXPECT_EQ(Read(round.Text(), 2).values, (std::vector<double>{1, 2, 2.5, 0, -3, 0}));
}

TEST(KeywordBlocks, LinesTrimmedToAMaximum) {
  FileWith f("abc   \r\nxyzuvw\n" + std::string(300, 'q') + "\n");
  EXPECT_STREQ(Read_Line_Trimmed(f.get(), 255), "abc");
  EXPECT_STREQ(Read_Line_Trimmed(f.get(), 3), "xyz");  // the rest stays
  EXPECT_STREQ(Read_Line_Trimmed(f.get(), 80), "uvw");
  EXPECT_EQ(std::string(Read_Line_Trimmed(f.get(), 1000)), std::string(255, 'q'));
  EXPECT_STREQ(Read_Line_Trimmed(nullptr, 10), "");
}

TEST_F(PromptedFiles, TheNameIsTypedOrChosen) {
  const std::string path = dir.File("lasten.txt");
  std::ofstream(path) << "#S\n1 2 3 4 Lk 1\n";

  Type_Name(path + "   ");  // trailing blanks are cut
  FILE* f = Open_Prompted_File(0);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(Host_Events_Pending(), 0);

  Host_Push_Key(27);  // Esc cancels
  EXPECT_EQ(Open_Prompted_File(0), nullptr);
  EXPECT_EQ(Open_Prompted_File(0), nullptr);  // nothing scripted: the user has left

  // the explorer button: the chosen name replaces the field's text; Enter
  // then confirms it
  Host_Reset_Events();
  Host_Push_Click(sheet_x + 100, sheet_y + 60);
  Host_Push_Keys("anderer Name");
  Host_Push_Key(9);  // Tab leaves the field without confirming
  Press_Explorer();
  Host_Push_File_Name(path.c_str());
  Host_Push_Key(13);
  f = Open_Prompted_File(0);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // the chooser without a choice leaves the field as it is: the last name
  Press_Explorer();
  Host_Push_Key(13);
  f = Open_Prompted_File(1);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(messages, "");

  Type_Name(dir.path() + "/fehlt/x.txt");
  EXPECT_EQ(Open_Prompted_File(0), nullptr);
  EXPECT_EQ(messages, "Die Datei: " + dir.path() + "/fehlt/x.txt ist nicht vorhanden.\n");
}

// After typing into the field, one click on a button of the sheet does
// what the button says: the click that ends the typing is the button's
// (OK at (386, 88) and cancel at (12, 88), 28 x 20 pixels each).  The
// sheet closes on the click, not on the end of the input.
TEST_F(PromptedFiles, OneClickOnAButtonAfterTypingIsTaken) {
  const std::string path = dir.File("lasten.txt");
  std::ofstream(path) << "#S\n1 2 3 4 Lk 1\n";
  const struct {
    const char* button;
    int x, y;
    bool opened;
  } cases[] = {{"OK", 386 + 14, 88 + 10, true}, {"cancel", 12 + 14, 88 + 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Host_Reset_Events();
    Host_Push_Click(sheet_x + 100, sheet_y + 60);  // into the field
    Host_Push_Keys(path.c_str());
    Host_Push_Click(sheet_x + c.x, sheet_y + c.y);  // once
    FILE* f = Open_Prompted_File(0);
    EXPECT_EQ(f != nullptr, c.opened);
    if (f) std::fclose(f);
    EXPECT_EQ(Host_Events_Pending(), 0);
    EXPECT_FALSE(Host_Events_Exhausted());
  }
  EXPECT_EQ(messages, "");
}

TEST_F(PromptedFiles, PromptedBlocksAreReadFromTheTop) {
  const std::string path = dir.File("lasten.txt");
  std::ofstream(path) << "#S\n1 2 Lk 1\n3 4 Lk 2\n5 6 Lk 3\n";
  double values[4] = {0, 0, 0, 0};
  char names[2 * 41];
  int count = 0;
  Type_Name(path);
  ASSERT_EQ(Read_Prompted_Keyword_Block(values, &count, 2, 2, 2, names, 41, 'S'), 1);
  EXPECT_EQ(count, 2);  // at most two rows
  EXPECT_EQ(values[3], 4);
  EXPECT_STREQ(names + 41, "Lk 2");

  count = 5;
  EXPECT_EQ(Read_Prompted_Keyword_Block(values, &count, 2, 2, 2, names, 41, 'S'), 1);
  EXPECT_EQ(count, 5);  // no file chosen: nothing read

  Report_Reading_Unavailable();
  EXPECT_EQ(messages, "Lesen z.Zt. nicht m\x94glich\n");
}

// A read of the chosen file that failed ended the block as its end would,
// or was tried again without end: the rows before it were taken as the
// whole block, or the bytes read again after a failure as the rows after
// it, and a read failing for good held the reader in a loop for ever.
// The failure is said with the file and the reason, and nothing is taken.
// The file's reads go 8 bytes at a time.
TEST_F(PromptedFiles, AFileWhoseReadFailsIsSaidAndNothingOfItIsTaken) {
  const std::string path = dir.File("lasten.txt");
  Write_File_Bytes(path, "#S\n1 2 Lk 1\n3 4 Lk 2\n5 6 Lk 3\n");
  const struct {
    const char* what;
    ReadFault::Fails fails;
  } cases[] = {
      {"its third read failing once", [](int call, off_t) { return call == 3; }},
      {"every read from byte 16 on failing", [](int, off_t at) { return at >= 16; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadFault fault(path, c.fails, 8);
    double values[6] = {};
    char names[3 * 41];
    int count = -1, left = -1;
    Type_Name(path);
    // In a child first: a reader that does not end fails the test instead of holding it.
    if (!Ends_In_Child([&] {
          return Read_Prompted_Keyword_Block(values, &count, 2, 2, 3, names, 41, 'S', &left) == -1 && count == 0 ? 0
                                                                                                                  : 1;
        })) {
      ADD_FAILURE() << "the read did not end, or took rows";
      continue;
    }
    messages.clear();  // the child took its own copy of the typed name
    EXPECT_EQ(Read_Prompted_Keyword_Block(values, &count, 2, 2, 3, names, 41, 'S', &left), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(messages, "Die Datei: " + path + " kann nicht gelesen werden (Ein-/Ausgabefehler); es wird nichts "
                        "\x81" "bernommen.\n");
  }
}

TEST_F(PromptedFiles, CircularSectionSampleFile) {
  // two points a circle: (r, 0) and (r cos 180, r sin 180) = (-r, +1.2e-16 r)
  const std::string path = dir.File("kreis.txt");
  Type_Name(path);
  ASSERT_EQ(Write_Circle_Section_Keyword_File(10, 3, 2, 1, 1, 2), 1);
  EXPECT_EQ(Read_File_Bytes(path),
            "#Kommentar\n"
            " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am "
            "Anfang einer Zeile\n"
            " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
            " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die "
            "mittels eines Leerzeichens,\n"
            " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4" "chsten "
            "Steuerwort gelesen.\n"
            "\n"
            "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n"
            " 10.000000 0.000000\n -10.000000 0.000000\n\n"
            "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
            " 8.000000 0.000000\n -8.000000 0.000000\n\n"  // 10 - 2
            "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n"
            " 3.000000 0.000000\n -3.000000 0.000000\n\n"
            "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
            " 4.000000 0.000000\n -4.000000 0.000000\n\n");  // 3 + 1

  // no hole, single bars, 32 points when none are asked for; the file reads
  // back as blocks: "#E" holds the bars on the circle of radius 10 - 2
  Type_Name(path);
  ASSERT_EQ(Write_Circle_Section_Keyword_File(10, 0.01, 2, 1, 0, 0), 1);
  const std::string text = Read_File_Bytes(path);
  EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
  EXPECT_NE(text.find("#Einzelbewehrungsgruppe 1 (je 2"), std::string::npos);
  FileWith f(text);
  const Rows bars = Read(f.get(), 2, 100, 0, 'E');
  ASSERT_EQ(bars.count, 32);
  EXPECT_NEAR(bars.values[16], 0, 1e-6);  // k = 8 of 32: 8 (cos 90, sin 90) = (0, 8)
  EXPECT_NEAR(bars.values[17], 8, 1e-6);

  EXPECT_EQ(Write_Circle_Section_Keyword_File(10, 0, 2, 1, 0, 4), 0);  // cancelled
  Type_Name("/dev/full");  // opens, but every write fails: not reported as written
  EXPECT_EQ(Write_Circle_Section_Keyword_File(10, 0, 2, 1, 0, 4), 0);
}

TEST(KeywordBlocks, GarbledFilesStayWithinTheCallersArrays) {
  const std::string block = "vorher\n#S Lasten\n1,5;2 Lk 1\n3 4;Lk 2\n\n5 6 Lk 3\n#T\n7 8\n";
  const char pieces[] = "#S;, 0123456789eE+-.\n\r\xAE";
  uint64_t state = 0x1234567u;  // xorshift, fixed seed
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return size_t(state >> 16);
  };
  for (int round = 0; round < 1000; ++round) {
    std::string bytes = block;
    for (int e = 0; e < 3; ++e) {
      const size_t at = next() % bytes.size();
      if (next() % 2)
        bytes[at] = pieces[next() % (sizeof pieces - 1)];
      else
        bytes.insert(at, std::string(next() % 300, pieces[next() % (sizeof pieces - 1)]));
    }
    FileWith f(bytes);
    // exactly sized arrays: 3 rows of 2 numbers and 3 texts of 8 bytes
    std::vector<double> values(6);
    std::vector<char> texts(3 * 8);
    int count = -1;
    Read_Keyword_Block_Rows(f.get(), values.data(), 2, 2, 6, texts.data(), 8, 'S', &count);
    ASSERT_GE(count, 0);
    ASSERT_LE(count, 3) << round;
    for (int r = 0; r < count; ++r) ASSERT_LT(std::strlen(texts.data() + 8 * r), 8u);
  }
}

namespace {
int flap_pixel = -1, corner_pixel = -1;
void Sample_Explorer_Button(void) {
  // the bitmap's top-left corner on the screen: the button at (392, 48) of
  // the sheet plus its 2-pixel frame; the front flap holds (12, 13)
  const int x = sheet_x + 392 + 2, y = sheet_y + 48 + 2;
  flap_pixel = Host_Read_Screen_Pixel(x + 12, y + 13);
  corner_pixel = Host_Read_Screen_Pixel(x, y);
  if (const char* png = std::getenv("HP_KEYBLOCK_SHEET_PNG")) Host_Save_Screen_PNG(png);
}
}  // namespace

TEST_F(PromptedFiles, TheExplorerButtonShowsItsFolder) {
  Define_Call_Allways_Function(Sample_Explorer_Button);
  Activate_Call_Allways_Function(1);
  Host_Push_Key(27);
  EXPECT_EQ(Open_Prompted_File(0), nullptr);
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_EQ(flap_pixel, 0xFFD940);  // the flap's 255/217/64
  EXPECT_NE(corner_pixel, 0xFF00FF);  // the key colour is left transparent
}

}  // namespace keyblock_test

// Print-list paragraph writer: exact bytes of "#SHOWPARA" blocks.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "jovlib/jovstdio.h"
#include "jovlib/olipara.h"
#include "testutil.h"

class ParagraphWriter : public ::testing::Test {
 protected:
  void SetUp() override { Restart_OLI_Para_Writer(); }
  MemFile out;
};

TEST_F(ParagraphWriter, FirstTextAfterResetCarriesTheSpaceInItsHeader) {
  Reset_OLI_Para_Format();
  Add_OLI_Space_Before(0.3);
  EXPECT_EQ(Write_OLI_Text(out.get(), "a"), 0);
  EXPECT_EQ(End_OLI_Text(out.get()), 0);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, WritesThroughTheRegisteredTable) {
  Register_Stdio_Table();
  EXPECT_EQ(Write_OLI_Text(out.get(), "x%d\n", 5), 0);
  EXPECT_EQ(End_OLI_Text(out.get()), 0);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n x5\n#END_OF_TEXT\n0x0\n-1\n");
}

// The module's table with its formatted write and its byte write counted.
static int Formatted_Writes, Byte_Writes;
static int Counted_Print(FILE* f, const char* format, ...) {
  ++Formatted_Writes;
  va_list ap;
  va_start(ap, format);
  const int n = std::vfprintf(f, format, ap);
  va_end(ap);
  return n;
}
static size_t Counted_Write(const void* b, size_t s, size_t n, FILE* f) {
  ++Byte_Writes;
  return Module_Stdio_Table.write(b, s, n, f);
}

TEST_F(ParagraphWriter, TextIsFormattedOnceAndWrittenAsBytes) {
  JOVStdioFctTable counted = Module_Stdio_Table;
  counted.print = Counted_Print;
  counted.write = Counted_Write;
  JOVSetStdioFctPtr(&counted);
  Formatted_Writes = Byte_Writes = 0;
  EXPECT_EQ(Write_OLI_Text(out.get(), "U = %.3lf  %s\nzwei", 0.5, "ok"), 0);
  EXPECT_EQ(OLI_Print(out.get(), "\n%d %s\n", 7, "x"), 5);
  EXPECT_EQ(End_OLI_Text(out.get()), 0);
  Register_Stdio_Table();
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n U = 0.500  ok\n zwei\n7 x\n\n#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Formatted_Writes, 0);  // formatted here, not again through "%s"
  EXPECT_GT(Byte_Writes, 0);
}

TEST_F(ParagraphWriter, LinesContinueOverCallsUntilALineFeed) {
  const struct {
    const char* calls[3];
    const char* lines;  // text lines between "-1" and "#END_OF_TEXT"
  } cases[] = {
      {{"a", "b\n", nullptr}, " ab\n"},
      {{"x\ny", nullptr, nullptr}, " x\n y\n"},   // y stays open, ended by End_OLI_Text
      {{"\n", nullptr, nullptr}, " \n"},          // a line feed at line start: one blank
      {{"a", "\n", nullptr}, " a\n"},             // inside a line it only ends the line
      {{"a\n", "\n", "b"}, " a\n \n b\n"},
  };
  for (const auto& c : cases) {
    MemFile f;
    Restart_OLI_Para_Writer();
    for (const char* call : c.calls)
      if (call) {
        EXPECT_EQ(Write_OLI_Text(f.get(), "%s", call), 0);
      }
    End_OLI_Text(f.get());
    EXPECT_EQ(f.Text(), std::string("\n#SHOWPARA\n0x0\n4\n-1\n") + c.lines +
                            "#END_OF_TEXT\n0x0\n-1\n")
        << c.calls[0];
  }
}

TEST_F(ParagraphWriter, EmptyTextOnlyOpensTheBlock) {
  EXPECT_EQ(Write_OLI_Text(out.get(), "%s", ""), 0);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n");
  Set_OLI_Para_Style(5);
  EXPECT_EQ(Write_OLI_Text(out.get(), "%s", ""), 0);  // applies the pending change only
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n");
}

TEST_F(ParagraphWriter, SpaceBetweenTextsGoesIntoTheClosingRecord) {
  Write_OLI_Text(out.get(), "a\n");
  Add_OLI_Space_Before(0.3);
  Write_OLI_Text(out.get(), "b\n");
  End_OLI_Text(out.get());
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n"
            "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, SpacesAddUpAndALateSpaceClosesTheBlock) {
  Write_OLI_Text(out.get(), "a");
  Add_OLI_Space_Before(0.3);
  Add_OLI_Space_Before(0.3);
  End_OLI_Text(out.get());
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 0.6\n-1\n");
}

TEST_F(ParagraphWriter, ChangeInsideALineEndsTheLineFirst) {
  Write_OLI_Text(out.get(), "a");
  Set_OLI_Para_Indent(1.3);
  Write_OLI_Text(out.get(), "b\n");
  End_OLI_Text(out.get());
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n"
            "#END_OF_TEXT\n0x4\n0x20\n4\n2 1.3 2 0\n-1\n b\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, IndentSetAndRestoredIsNoChangeButATabCallIs) {
  Write_OLI_Text(out.get(), "a\n");
  const double indent = Get_OLI_Para_Indent();
  Set_OLI_Para_Indent(indent + 0.3);
  Set_OLI_Para_Indent(indent);
  Write_OLI_Text(out.get(), "b\n");
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n");
  Clear_OLI_Tabs();  // no tabs set: nothing changes
  Write_OLI_Text(out.get(), "c\n");
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n c\n");
  const double stops[] = {2.0, 4.5};
  Set_OLI_Tabs(2, nullptr, stops, 2);
  Write_OLI_Text(out.get(), "d\n");
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n c\n"
            "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 2\n2 2\n2 4.5\n-1\n d\n");
}

TEST_F(ParagraphWriter, HeaderLinesFollowTheFlagWord) {
  const int units[] = {17, 50, 4};
  const double stops[] = {1.0, 2.0, 3.0};
  Set_OLI_Para_Style(3);
  Add_OLI_Space_Before(0.5);
  Set_OLI_Para_Indent(0.3);
  Set_OLI_Para_Second_Indent(-0.3);
  Set_OLI_Tabs(2, units, stops, 3);
  Set_OLI_Para_Line_Factor(1.5);
  Set_OLI_Para_Second_Space(0.2);
  Set_OLI_Para_Flags(0xFFFF);  // only the caller bits 0x188 are taken
  Write_OLI_Text(out.get(), "t");
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0xdf8\n3\n2 0.5\n2 0.3 2 -0.3\n0x0 3\n1 1\n2 2\n4 3\n1.5\n2 0.2\n-1\n t");
}

TEST_F(ParagraphWriter, TabIntervalAndItsClearing) {
  Reset_OLI_Para_Format();
  Set_OLI_Tab_Interval(1, 2.5);
  Write_OLI_Text(out.get(), "a\n");
  Set_OLI_Tab_Interval(2, 0.0);  // clears
  Write_OLI_Text(out.get(), "b\n");
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x40\n4\n0x2\n1 2.5\n-1\n a\n"
            "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n");
}

TEST_F(ParagraphWriter, OnlyTheFirstHundredTabStopsAreTaken) {
  double stops[120];
  for (int i = 0; i < 120; ++i) stops[i] = i + 1;
  Reset_OLI_Para_Format();
  Set_OLI_Tabs(2, nullptr, stops, 120);
  Write_OLI_Text(out.get(), "a");
  const std::string text = out.Text();
  EXPECT_NE(text.find("0x0 100\n"), std::string::npos);
  EXPECT_NE(text.find("\n2 100\n-1\n a"), std::string::npos);
  EXPECT_EQ(text.find("2 101\n"), std::string::npos);
}

TEST_F(ParagraphWriter, TabCallsBeforeTheFirstUseAreDiscarded) {
  const double stops[] = {3.0};
  Set_OLI_Tabs(2, nullptr, stops, 1);
  Write_OLI_Text(out.get(), "a");
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a");
}

TEST_F(ParagraphWriter, EndTwiceWritesOnlyOnce) {
  Write_OLI_Text(out.get(), "a\n");
  EXPECT_EQ(End_OLI_Text(out.get()), 0);
  EXPECT_EQ(End_OLI_Text(out.get()), -1);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(ParagraphWriter, EndBeforeAnyTextResetsAndFails) {
  Set_OLI_Para_Style(5);
  EXPECT_EQ(End_OLI_Text(out.get()), -1);
  EXPECT_EQ(Get_OLI_Para_Style(), 4);
  EXPECT_EQ(out.Text(), "");
}

TEST_F(ParagraphWriter, LastParagraphFlagMarksTheClosingRecord) {
  const struct {
    double late_space;
    const char* closing;
  } cases[] = {{0.0, "0x2000\n-1\n"}, {0.3, "0x3000\n2 0.3\n-1\n"}};
  for (const auto& c : cases) {
    MemFile f;
    Restart_OLI_Para_Writer();
    Write_OLI_Text(f.get(), "a\n");
    Set_OLI_Last_Para_Flag();
    if (c.late_space != 0.0) Add_OLI_Space_Before(c.late_space);
    End_OLI_Text(f.get());
    EXPECT_EQ(f.Text(), std::string("\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n") + c.closing);
  }
}

TEST_F(ParagraphWriter, KeepTogetherBitOnBothParagraphsMarksTheClose) {
  Set_OLI_Para_Flags(0x80);
  Write_OLI_Text(out.get(), "a\n");
  Set_OLI_Para_Style(5);
  Write_OLI_Text(out.get(), "b\n");
  EXPECT_EQ(out.Text(),
            "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n5\n-1\n b\n");
}

TEST_F(ParagraphWriter, TextLengthLimit) {
  const std::string fits(999, 'x');
  const std::string too_long(1000, 'x');
  EXPECT_EQ(Write_OLI_Text(out.get(), "%s", too_long.c_str()), -1);
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(Write_OLI_Text(out.get(), "%s", fits.c_str()), 0);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + fits);
  // A format without conversions is held to the same length.
  const char* plain = too_long.c_str();
  EXPECT_EQ(Write_OLI_Text(out.get(), plain), -1);
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + fits);
}

TEST_F(ParagraphWriter, NullFileWritesNothing) {
  EXPECT_EQ(Write_OLI_Text(nullptr, "a"), -1);
  EXPECT_EQ(Write_OLI_Para_Close(nullptr, nullptr, 1), -1);
  EXPECT_EQ(Write_OLI_List_End(nullptr), -1);
}

TEST_F(ParagraphWriter, ResetInsideABlockAlwaysStartsANewParagraph) {
  Write_OLI_Text(out.get(), "a\n");
  Reset_OLI_Para_Format();
  Write_OLI_Text(out.get(), "b\n");
  EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST(ParagraphBlockWriters, WriteTheSameLinesAsTheWriter) {
  MemFile f;
  OLIParaFormat fmt = OLI_Default_Para_Format;
  fmt.space_before = 0.3;
  EXPECT_EQ(Begin_OLI_Para_Block(f.get(), &fmt), 0);
  Write_OLI_List_End(f.get());
  Write_OLI_End_Of_Text(f.get());
  const OLIParaClose close = {0x4, 0.5, 1};
  EXPECT_EQ(Continue_OLI_Para_Block(f.get(), &close, nullptr), 0);
  Write_OLI_List_End(f.get());
  Write_OLI_End_Of_Text(f.get());
  EXPECT_EQ(Finish_OLI_Para_Block(f.get(), nullptr), 0);
  EXPECT_EQ(f.Text(),
            "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n#END_OF_TEXT\n0x1004\n1 0.5\n0x0\n4\n-1\n"
            "#END_OF_TEXT\n0x0\n-1\n");
}

TEST(ParagraphBlockWriters, UnitCodesReachTheFileAsOneTwoOrFour) {
  const struct {
    int code;
    const char* written;
  } cases[] = {{2, "2"}, {1, "1"}, {17, "1"}, {50, "2"}, {3, "2"}, {0, "4"}, {4, "4"}, {8, "4"}};
  for (const auto& c : cases) {
    MemFile f;
    EXPECT_EQ(Write_OLI_Tab_Interval(f.get(), c.code, 1.25), 1);
    EXPECT_EQ(f.Text(), std::string("0x2\n") + c.written + " 1.25\n") << c.code;
  }
}

TEST(ParagraphBlockWriters, WriteErrorsAreReported) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_OLI_List_End(full), -1);
  EXPECT_EQ(Write_OLI_Tab_List(full, 2, nullptr, nullptr, 0), 0);
  Restart_OLI_Para_Writer();
  EXPECT_EQ(Write_OLI_Text(full, "a"), -1);
  std::fclose(full);
}

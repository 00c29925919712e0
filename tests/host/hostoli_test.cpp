// Print-list library of the host: directive lines, visible text length and
// number texts, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "testutil.h"

TEST(PrintListDirectives, EveryLayoutCallWritesItsLine) {
  MemFile out;
  FILE* f = out.get();
  EXPECT_EQ(OLI_setYPositionCM(f, 1, -0.5f), 1);
  OLI_reserveSpaceCM(f, 16.0f);
  OLI_setMarginsCM(f, 1, 13.0f, 0.0f);
  OLI_storeYPosition(f, 1);
  OLI_restoreYPosition(f, 9);
  OLI_pushMargins(f, 0x100000);
  OLI_popMargins(f);
  OLI_popMargins(f, 0x100000);
  OLI_setBookmark(f, 16, "Eingabe");
  OLI_setBookmark(f, 17, nullptr);
  OLI_setBookmark(f, 15, "");
  OLI_setFlags(f, 896);
  OLI_setLayout(f, 4115);
  OLI_setConvertionFlags(f, 1);
  OLI_resetMaxMargin(f);
  EXPECT_EQ(out.Text(),
            "#OLI_setYPositionCM 1 -0.500000\n"
            "#OLI_reserveSpaceCM 16.000000\n"
            "#OLI_setMarginsCM 1 13.000000 0.000000\n"
            "#OLI_storeYPosition 1\n"
            "#OLI_restoreYPosition 9\n"
            "#OLI_pushMargins 1048576\n"
            "#OLI_popMargins\n"
            "#OLI_popMargins 1048576\n" +
                std::string("#OLI_setBookmark 16 «Eingabe»\n"_cp) +
                "#OLI_setBookmark 17\n" + std::string("#OLI_setBookmark 15 «»\n"_cp) +
                "#OLI_setFlags 896\n"
                "#OLI_setLayout 4115\n"
                "#OLI_setConvertionFlags 1\n"
                "#OLI_resetMaxMargin\n");
}

TEST(PrintListDirectives, LengthsArePassedAsSinglePrecision) {
  MemFile out;
  OLI_setYPositionCM(out.get(), 1, static_cast<float>(2 * 0.38));  // 0.76f prints as 0.760000
  OLI_reserveSpaceCM(out.get(), 0.286f);
  EXPECT_EQ(out.Text(), "#OLI_setYPositionCM 1 0.760000\n#OLI_reserveSpaceCM 0.286000\n");
}

// The lengths are written with six decimals as printf's "%f" writes them,
// whatever their size: the largest float has 39 digits before the point.
TEST(PrintListDirectives, LengthsOfEveryMagnitudeAreWrittenAsPrintfWrites) {
  const float lengths[] = {0.0f, -0.0f, 1e-7f, -2.5e-6f, 0.0000005f, 0.1f, 1.0f / 3.0f, 29.7f, -123456.79f,
                           16777217.0f, 1e20f, -3.4028235e38f};
  for (float cm : lengths) {
    MemFile out;
    OLI_setMarginsCM(out.get(), -7, cm, -cm);
    char expected[256];
    std::snprintf(expected, sizeof expected, "#OLI_setMarginsCM -7 %f %f\n", static_cast<double>(cm),
                  static_cast<double>(-cm));
    EXPECT_EQ(out.Text(), expected) << cm;
  }
}

// A bookmark's text of any length goes out whole on its line.
TEST(PrintListDirectives, ALongBookmarkTextIsWrittenWhole) {
  const std::string text(600, 'x');
  MemFile out;
  EXPECT_EQ(OLI_setBookmark(out.get(), 16, text.c_str()), 1);
  EXPECT_EQ(out.Text(), std::string("#OLI_setBookmark 16 «"_cp) + text + std::string("»\n"_cp));
}

TEST(PrintListDirectives, ABookmarkTextStaysOnItsLine) {
  MemFile out;
  OLI_setBookmark(out.get(), 0, "zwei\nZeilen%d");
  EXPECT_EQ(out.Text(), std::string("#OLI_setBookmark 0 «zwei Zeilen%d»\n"_cp));
}

TEST(PrintListDirectives, NothingForANullFile) {
  EXPECT_EQ(OLI_setYPositionCM(nullptr, 1, 1.0f), 0);
  EXPECT_EQ(OLI_setBookmark(nullptr, 16, "x"), 0);
  EXPECT_EQ(OLI_popMargins(nullptr), 0);
}

namespace {
int closer_calls;
void Count_Closer(FILE* f) {
  ++closer_calls;
  std::fputs("<end>\n", f);
}
}  // namespace

TEST(PrintListDirectives, TheOpenLineIsEndedBeforeEachDirective) {
  MemFile out;
  closer_calls = 0;
  Set_OLI_Open_Line_Closer(Count_Closer);
  OLI_setFlags(out.get(), 1);
  OLI_setBookmark(out.get(), 0, "a");
  Set_OLI_Open_Line_Closer(nullptr);
  EXPECT_EQ(closer_calls, 2);
  EXPECT_EQ(out.Text(),
            "<end>\n#OLI_setFlags 1\n<end>\n" + std::string("#OLI_setBookmark 0 «a»\n"_cp));
}

TEST(VisibleLength, EscapesAndLineEndsDoNotCount) {
  const struct {
    const char* text;
    int length;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"f╬\\y╬r"_cp, 2},                    // subscript y
      {"╬{C 1 230 0 0}rot╬{C 768}"_cp, 3},  // colour commands whole
      {"a╬{╬L 0 -1 -1 1.0 1.0 }b"_cp, 2},   // a line drawn in the text
      {"Fläche\n"_cp, 6},                    // one byte per letter
      {"x╬"_cp, 1},                          // a lone escape byte at the end
      {"╬{offen"_cp, 0},                     // an unclosed command runs to the end
  };
  for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
  EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(NumberText, RightAlignedInItsWidthByTheFlags) {
  const struct {
    double value;
    int flags, width, decimals;
    const char* text;
  } cases[] = {
      {3.14159, 0, 8, 2, "    3.14"},
      {42.0, 16, 5, 0, "   42"},       // the integer form of the table writer
      {-7.6, 16, 4, 0, "  -8"},
      {2.5, 16, 6, 2, "  2.50"},      // not whole: decimals stay
      {1.35, 882, 20, 2, "1.35"},     // factor formulas: no padding, no trailing zeros
      {1.5, 882, 20, 2, "1.5"},
      {2.0, 882, 20, 2, "2"},
      {-0.001, 0, 6, 2, "  0.00"},    // no negative zero
      {12345.678, 0, 4, 1, "12345.7"},  // wider than the width: whole
      {0.5, 0, 0, 1, "0.5"},
  };
  for (const auto& c : cases) {
    char text[FORMAT_NUMBER_SIZE];
    EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, 5, c.decimals, text), c.text)
        << c.value << " flags " << c.flags;
  }
}

TEST(NumberText, NeverLongerThanItsBuffer) {
  char text[FORMAT_NUMBER_SIZE + 8];
  std::memset(text, 'x', sizeof text);
  formatNumber(1e100, 0, 500, 0, 15, text);
  EXPECT_EQ(std::strlen(text), static_cast<size_t>(FORMAT_NUMBER_SIZE - 1));
  EXPECT_EQ(text[FORMAT_NUMBER_SIZE], 'x');
}

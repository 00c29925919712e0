// Numbered headings and bookmarks: numbers, bookmark kinds, the text and
// the graphic form byte for byte, counting without writing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "itools/ioliwrt.h"
#include "itools/oligraphic.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "printlist_reset.h"
#include "testutil.h"

namespace {

class Headings : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Print_List_Writers();
  }
  void TearDown() override { SetUp(); }
  // As the print list's opening resets them.
  void Reset_As_Opened(int no_numbers) {
    Init_OLI_Heading_Numbers(0, 0, no_numbers ? 3 : 1);
    Set_OLI_Heading_Depth(6);
    Set_OLI_Bookmark_Depth(1);
  }
  MemFile out;
};

// The "#OLI_setBookmark" lines of a text, without their prefix.
std::vector<std::string> Bookmarks(const std::string& text) {
  std::vector<std::string> found;
  const std::string prefix = "#OLI_setBookmark ";
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    const size_t end = text.find('\n', at);
    found.push_back(text.substr(at + prefix.size(), end - at - prefix.size()));
  }
  return found;
}

}  // namespace

TEST_F(Headings, NumbersAndBookmarkKindsAfterOpening) {
  Reset_As_Opened(0);
  Print_OLI_Heading(out.get(), 1, "Eingabe");
  EXPECT_STREQ(Get_OLI_Heading_Number(), "1.");
  Print_OLI_Heading(out.get(), 2, "Geometrie");
  EXPECT_STREQ(Get_OLI_Heading_Number(), "1.1.");
  Print_OLI_Heading(out.get(), 2, "Werkstoff");
  EXPECT_STREQ(Get_OLI_Heading_Number(), "1.2.");
  Print_OLI_Heading(out.get(), 1, "Nachweise");
  EXPECT_STREQ(Get_OLI_Heading_Number(), "2.");
  // The second level-1 heading closes the node of the first before it
  // opens its own; level 2 only adds entries.
  const std::vector<std::string> expected = {
      "16 «╬@1. Eingabe»"_cp, "0 «╬@1.1. Geometrie»"_cp, "0 «╬@1.2. Werkstoff»"_cp, "17",
      "16 «╬@2. Nachweise»"_cp};
  EXPECT_EQ(Bookmarks(out.Text()), expected);
  MemFile end;
  Close_OLI_Bookmarks(end.get());
  EXPECT_EQ(end.Text(), "#OLI_setBookmark 17\n");
}

TEST_F(Headings, TextFormWithoutHangingIndent) {
  Reset_As_Opened(0);
  Print_OLI_Heading(out.get(), 1, "Eingabe");
  Print_OLI_Heading(out.get(), 2, "%s", "100% Last");  // a user's text stays text
  EXPECT_EQ(out.Text(),
            "#OLI_setYPositionCM 1 0.254000\n#OLI_reserveSpaceCM 3.000000\n" +
                std::string("#OLI_setBookmark 16 «╬@1. Eingabe»\n"_cp) +
                "\n#SHOWPARA\n0x0\n5\n-1\n" + " ╬@1. Eingabe\n"_cp +
                "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                "#OLI_setYPositionCM 1 0.100000\n#OLI_setYPositionCM 1 -0.190000\n"
                "#OLI_setYPositionCM 1 0.254000\n#OLI_reserveSpaceCM 3.000000\n" +
                "#OLI_setBookmark 0 «╬@1.1. 100% Last»\n"_cp + "\n#SHOWPARA\n0x0\n4\n-1\n" +
                " ╬H╬@1.1. 100% Last╬r\n"_cp + "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Headings, TextFormWithHangingIndent) {
  // Two levels of narrow numbers: 2 x 0.28 + 0.35 = 0.91 cm hanging width.
  Init_OLI_Heading_Numbers(2, 1, 0);
  Print_OLI_Heading(out.get(), 1, "A");
  EXPECT_EQ(out.Text(),
            "#OLI_setMarginsCM 1 0.000000 0.000000\n"
            "#OLI_setYPositionCM 1 0.254000\n#OLI_reserveSpaceCM 3.000000\n" +
                std::string("#OLI_setBookmark 16 «╬@1. A»\n"_cp) +
                "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.91\n-1\n" + " ╬@1.╬tA\n"_cp +
                "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n#OLI_setYPositionCM 1 0.100000\n"
                "#OLI_setMarginsCM 1 0.910000 0.000000\n#OLI_setYPositionCM 1 -0.190000\n");
  EXPECT_NEAR(Get_OLI_Left_Margin(), 0.91, 1e-6);
}

TEST_F(Headings, HangingWidthByLevelsInUse) {
  const struct {
    int levels;
    const char* margin;
  } cases[] = {
      {3, "#OLI_setMarginsCM 1 1.140000 0.000000\n"},   // 3 x 0.28 + 0.3
      {4, "#OLI_setMarginsCM 1 1.320000 0.000000\n"},   // 4 x 0.28 + 0.2
      {5, "#OLI_setMarginsCM 1 1.750000 0.000000\n"},   // 5 x 0.28 + 0.35
      {1, "#OLI_setMarginsCM 1 0.910000 0.000000\n"}};  // a level-2 heading puts two levels
                                                        // in use: 2 x 0.28 + 0.35
  for (const auto& c : cases) {
    MemFile f;
    Init_OLI_Heading_Numbers(c.levels, 1, 0);
    Print_OLI_Heading_No_Bookmark(f.get(), 2, "x");
    EXPECT_NE(f.Text().rfind(c.margin), std::string::npos) << c.levels;
    EXPECT_TRUE(Bookmarks(f.Text()).empty());
  }
}

TEST_F(Headings, PlainLineKeepsTheCallersStyle) {
  Set_OLI_Para_Style(3);
  EXPECT_EQ(Print_OLI_Heading(out.get(), 0, "Hinweis"), 1);
  EXPECT_EQ(out.Text(), "#OLI_setYPositionCM 1 0.114000\n\n#SHOWPARA\n0x0\n4\n-1\n" +
                            std::string(" ╬HHinweis╬r\n"_cp) + "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(Get_OLI_Para_Style(), 3);
  EXPECT_EQ(Print_OLI_Heading(out.get(), -1, "x"), 0);
  EXPECT_EQ(Print_OLI_Heading(nullptr, 1, "x"), 0);
  EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
}

TEST_F(Headings, GraphicForm) {
  Set_OLI_Heading_Mode(334);
  // One level of narrow numbers: 0.28 + 0.35 = 0.63 cm hanging width.
  Init_OLI_Heading_Numbers(1, 1, 0);
  Print_OLI_Heading(out.get(), 1, "Titel");
  EXPECT_EQ(out.Text(),
            "#OLI_setMarginsCM 1 0.000000 0.000000\n#OLI_reserveSpaceCM 3.000000\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n" +
                std::string(" 2 0.000000 0.200000 «1.»\n 2 0.630000 0.200000 «Titel»\n"_cp) +
                " -1\n" + "#OLI_setBookmark 16 «╬@1. Titel»\n#OLI_setBookmark 15 «»\n"_cp +
                "#OLI_setYPositionCM 1 -0.600000\n#OLI_setMarginsCM 1 0.630000 0.000000\n"
                "#OLI_setYPositionCM 1 -0.190000\n");
}

TEST_F(Headings, GraphicLevelThreeIsBold) {
  Set_OLI_Heading_Mode(100);
  Init_OLI_Heading_Numbers(3, 1, 0);  // hanging width 3 x 0.28 + 0.3 = 1.14
  Set_OLI_Heading_Depth(6);
  Print_OLI_Heading(out.get(), 1, "A");
  MemFile f;
  Print_OLI_Heading(f.get(), 3, "B");  // number 1.0.1.
  const std::string text = f.Text();
  EXPECT_NE(text.find(" 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                      " 2 0.000000 0.100000 «1.»\n 2 0.010000 0.100000 «1.»\n"
                      " 2 0.000000 0.110000 «1.»\n 2 0.010000 0.110000 «1.»\n"
                      " 2 0.280000 0.100000 «0.»\n"_cp),
            std::string::npos);
  EXPECT_NE(text.find(" 2 0.560000 0.100000 «1.»\n"_cp), std::string::npos);
  EXPECT_NE(text.find(" 2 1.150000 0.110000 «B»\n -1\n"_cp), std::string::npos);
  EXPECT_EQ(Bookmarks(text), (std::vector<std::string>{"16 «╬@1.0.1. B»"_cp, "15 «»"_cp}));
}

TEST_F(Headings, CountingMovesNumbersAndBookmarksOnly) {
  Reset_As_Opened(0);
  Count_OLI_Heading(out.get(), 1, "%s", "Last 50% erreicht");
  Count_OLI_Heading(out.get(), 0, "%s", "nichts");
  EXPECT_EQ(out.Text(), std::string("#OLI_setBookmark 16 «╬@1. Last 50% erreicht»\n"_cp));
  EXPECT_EQ(Get_OLI_Heading_Counter(1), 1);
  Print_OLI_Heading(out.get(), 2, "danach");  // printing is back on
  EXPECT_NE(out.Text().find("╬H╬@1.1. danach╬r\n"_cp), std::string::npos);
}

TEST_F(Headings, CallersBookmarkKindAndNoNumbers) {
  Reset_As_Opened(1);
  Print_OLI_Heading_Bookmark(out.get(), 1, 5, "Bild");
  Print_OLI_Heading_Bookmark(out.get(), 2, 7, "Teil");
  EXPECT_EQ(Get_OLI_Heading_Number(), nullptr);
  EXPECT_EQ(Bookmarks(out.Text()), (std::vector<std::string>{"5 «Bild»"_cp, "7 «Teil»"_cp}));
  EXPECT_NE(out.Text().find(" ╬HTeil╬r\n"_cp), std::string::npos);
  Show_OLI_Heading_Numbers();
  EXPECT_STREQ(Get_OLI_Heading_Number(), "???");  // no numbered heading yet
}

// A caller that opens a level-1 node itself (kind 16) and closes it: the
// node stands beside the one the writer holds open, and the next heading
// does not close it a second time.
TEST_F(Headings, ANodeTheCallerOpensStandsBesideTheOpenNodeOfItsLevel) {
  Reset_As_Opened(0);
  Print_OLI_Heading(out.get(), 1, "Vorschriften");
  Print_OLI_Heading_Bookmark(out.get(), 1, 16, "Lk 1");
  Print_OLI_Heading(out.get(), 2, "Nachweis");
  OLI_setBookmark(out.get(), 17, nullptr);
  Print_OLI_Heading(out.get(), 1, "Anhang");
  const std::vector<std::string> expected = {
      "16 «╬@1. Vorschriften»"_cp, "17", "16 «╬@2. Lk 1»"_cp, "0 «╬@2.1. Nachweis»"_cp, "17",
      "16 «╬@3. Anhang»"_cp};
  EXPECT_EQ(Bookmarks(out.Text()), expected);
  // A caller's node as the first one closes nothing.
  MemFile first;
  Reset_As_Opened(0);
  Print_OLI_Heading_Bookmark(first.get(), 1, 16, "Lk 1");
  EXPECT_EQ(Bookmarks(first.Text()), (std::vector<std::string>{"16 «╬@1. Lk 1»"_cp}));
}

TEST_F(Headings, CountersLevelsAndLongTitles) {
  Set_OLI_Heading_Counter(9, 4);  // levels above 6 count as 6
  EXPECT_EQ(Get_OLI_Heading_Counter(6), 4);
  Step_OLI_Heading_Counter(0);  // and below 1 as 1
  EXPECT_EQ(Get_OLI_Heading_Counter(1), 1);
  Init_OLI_Heading_Numbers(0, 1, 1);
  Print_OLI_Heading_No_Bookmark(out.get(), 8, "tief");
  EXPECT_STREQ(Get_OLI_Heading_Number(), "0.0.0.0.0.1.");
  MemFile f;
  Print_OLI_Heading_No_Bookmark(f.get(), 2, "%s", std::string(400, 'x').c_str());
  EXPECT_NE(f.Text().find(std::string(255, 'x') + "╬r\n"_cp), std::string::npos);
  EXPECT_EQ(f.Text().find(std::string(256, 'x')), std::string::npos);
}

TEST_F(Headings, WidthModesFromTheCaller) {
  Init_OLI_Heading_Numbers(2, 1, 0);
  const int modes[] = {0, 1};  // first level wide: 0.48 + 0.28 + 0.35 = 1.11
  Set_OLI_Heading_Number_Widths(modes);
  Print_OLI_Heading_No_Bookmark(out.get(), 2, "x");
  EXPECT_NE(out.Text().find("#OLI_setMarginsCM 1 1.110000 0.000000\n"), std::string::npos);
}

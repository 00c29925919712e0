// Layout of print lists on A4 pages: reserved space, headings kept with
// what follows, tab stops, margins and indents in cm, tables over pages,
// figures that do not fit, the page head and the bookmark tree.
// Positions: the text area starts 2.5 cm from the left edge and is 17 cm
// wide, the body runs from 2.0 to 28.2 cm below the top edge, a line of the
// body styles is 0.38 cm high.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "itools/ioliwrt.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/printlist_reset.h"
#include "oliview/oliview_testutil.h"

namespace {

struct Laid {
  explicit Laid(const std::string& bytes) {
    Warnings().clear();
    OLIView_Set_Warning_Sink(Collect_Warning);
    OLIView_Read_Buffer(bytes.data(), bytes.size(), "liste.OLI", &doc);
    OLIView_Lay_Out(&doc, &result);
    OLIView_Set_Warning_Sink(nullptr);
    pages = Pages(OLIView_Page_Text(result));
  }
  // The page (from 1) whose text holds the text, 0 when none does.
  int Page_Of(const std::string& text) const {
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (pages[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
  }
  const OLIViewTextItem* Item(const std::string& text) const {
    for (const OLIViewTextItem& t : result.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  // The last body line of a page (the head is the first line).
  std::string Last_Line(int page) const {
    std::string text = pages[page - 1];
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
  }
  OLIViewDoc doc;
  OLIViewResult result;
  std::vector<std::string> pages;
};

// A paragraph of n lines "Zeile 1" ... in style 4 (0.38 cm each).
std::string Lines(int n, const std::string& after = "") {
  std::string s = "#SHOWPARA\n0x0\n4\n-1\n";
  for (int i = 1; i <= n; ++i) s += " Zeile " + std::to_string(i) + "\n";
  return s + after + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string Para(const std::string& text, int style = 4) {
  return "#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

}  // namespace

TEST(ViewerLayout, ReservedSpaceStartsANewPageWhenFull) {
  // 60 lines end 2.0 + 60 x 0.38 = 24.8 cm down: 3.4 cm are left, 3 fit.
  // 62 lines end at 25.56 cm: 2.64 cm are left, 3 do not fit.
  const struct {
    int lines;
    int page;
  } cases[] = {{60, 1}, {62, 2}};
  for (const auto& c : cases) {
    Laid l(Lines(c.lines, "#OLI_reserveSpaceCM 3.000000\n") + Para("Danach"));
    EXPECT_EQ(l.Page_Of("Danach"), c.page) << c.lines;
    EXPECT_EQ(l.result.pages, c.page);
  }
  // More room than a page has: a new page, but never an empty one.
  Laid big("#OLI_reserveSpaceCM 40.000000\n" + Para("Oben") +
           "#OLI_reserveSpaceCM 40.000000\n#OLI_reserveSpaceCM 40.000000\n" + Para("Neu"));
  EXPECT_EQ(big.result.pages, 2);
  EXPECT_EQ(big.Page_Of("Oben"), 1);
  EXPECT_EQ(big.Page_Of("Neu"), 2);
}

TEST(ViewerLayout, AHeadingNeverStandsAloneAtThePageFoot) {
  // 67 lines end 27.46 cm down: 0.74 cm are left, room for a heading line
  // but not for the heading and two lines of what follows.
  const std::string heading_forms[] = {
      Para("╬@2.╬t╬HVerbindung╬r"_cp),                          // numbered text heading
      "#OLI_setBookmark 0 «Verbindung»\n"_cp + Para("Verbindung"),  // heading without number
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0 17 0 0.7\n 7 4\n 2 0 0.1 «Verbindung»\n -1\n"
      "#OLI_setBookmark 0 «Verbindung»\n#OLI_setBookmark 15 «»\n"
      "#OLI_setYPositionCM 1 -0.600000\n"_cp,  // graphic heading
  };
  for (const std::string& heading : heading_forms) {
    SCOPED_TRACE(heading);
    Laid l(Lines(67) + heading + Para("Text darunter"));
    EXPECT_EQ(l.Page_Of("Verbindung"), 2);
    EXPECT_EQ(l.Page_Of("Text darunter"), 2);
    EXPECT_EQ(l.Last_Line(1), "Zeile 67");
    if (!l.result.outline.empty()) {
      EXPECT_EQ(l.result.outline[0].page, 2);
    }
  }
  // A plain paragraph still fills the foot.
  Laid plain(Lines(67) + Para("Kein Titel"));
  EXPECT_EQ(plain.Page_Of("Kein Titel"), 1);
}

TEST(ViewerLayout, HeadingsOfTheWritersStayWithTheirText) {
  Restart_Print_List_Writers();
  TempDir dir;
  const std::string path = dir.File("liste.OLI");
  FILE* f = std::fopen(path.c_str(), "w");
  Init_OLI_Heading_Numbers(0, 0, 1);
  Set_OLI_Heading_Depth(6);
  Set_OLI_Bookmark_Depth(1);
  for (int i = 1; i <= 66; ++i) Write_OLI_Text(f, "Zeile %d\n", i);
  Print_OLI_Heading(f, 2, "Verbindung");
  Write_OLI_Text(f, "Text darunter\n");
  End_OLI_Text(f);
  std::fclose(f);
  Laid l(Read_File_Bytes(path));
  EXPECT_EQ(l.Page_Of("Verbindung"), 2);
  EXPECT_EQ(l.Page_Of("Text darunter"), 2);
  EXPECT_EQ(l.Last_Line(1), "Zeile 66");
  EXPECT_EQ(l.doc.warnings, 0);
}

TEST(ViewerLayout, TabStopsMarginsAndIndentsInCentimetres) {
  // Tab stops count from the paragraph's left edge: the text area (2.5) +
  // left margin (2.0) + indent (1.0) = 5.5 cm; stops 4.0 (cm, unit 2) and
  // 9.0 (unit 1) lie at 9.5 and 14.5 cm; a regular interval of 3 cm at 8.5.
  Laid l("#OLI_setMarginsCM 1 2.000000 0.000000\n"
         "#SHOWPARA\n0x60\n4\n2 1 2 0\n0x0 2\n2 4\n1 9\n-1\n A╬tB╬tC\n#END_OF_TEXT\n0x4\n"
         "0x40\n4\n0x2\n2 3\n-1\n a╬tb\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  const struct {
    const char* text;
    double x;
  } at[] = {{"A", 5.5}, {"B", 9.5}, {"C", 14.5}, {"a", 4.5}, {"b", 7.5}};
  for (const auto& a : at) {
    const OLIViewTextItem* t = l.Item(a.text);
    ASSERT_NE(t, nullptr) << a.text;
    EXPECT_NEAR(t->x, a.x, 1e-6) << a.text;
  }
  EXPECT_EQ(l.doc.warnings, 0);
}

TEST(ViewerLayout, LongLinesWrapAtTheRightMarginUnderTheSecondIndent) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "Wort" + std::to_string(i) + " ";
  // Right margin 7 cm: the text ends 2.5 + 17 - 7 = 12.5 cm from the edge;
  // wrapped lines start 0.5 cm (second indent) right of the first.
  Laid l("#OLI_setMarginsCM 1 0.000000 7.000000\n#SHOWPARA\n0x20\n4\n2 0 2 0.5\n-1\n " + words +
         "\n#END_OF_TEXT\n0x0\n-1\n");
  double lowest_y = 0;
  int lines = 0;
  for (const OLIViewTextItem& t : l.result.texts) {
    if (t.text.compare(0, 4, "Wort") != 0) continue;
    EXPECT_LE(t.x_end, 12.5 + 1e-6) << t.text;
    if (t.y > lowest_y + 0.1) {
      ++lines;
      lowest_y = t.y;
      EXPECT_NEAR(t.x, lines == 1 ? 2.5 : 3.0, 1e-6) << t.text;  // first word of the line
    }
  }
  EXPECT_GE(lines, 3);
}

// A line wider than the text broke over a page foot: its rest stood alone
// after the next page's head.  67 lines end 27.46 cm down, 0.74 cm above
// the body's end at 28.2: room for one line of 0.38 cm, not for two; 66
// lines leave 1.12 cm.  A line of 20 words of 7 characters (about 140 of
// the 96 a line holds) takes two lines: it goes whole to the next page, or
// stays whole where both fit; a line that needs no wrap fills the foot as
// before.
TEST(ViewerLayout, AWrappedLineStaysWholeOnItsPage) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += "Wort" + std::to_string(i + 10) + " ";
  const struct {
    int lines;
    std::string text;
    int page;
  } cases[] = {{67, words, 2}, {66, words, 1}, {67, "Wort10 kurz", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " " << c.text);
    Laid l(Lines(c.lines) + Para(c.text));
    EXPECT_EQ(l.Page_Of("Zeile " + std::to_string(c.lines)), 1);
    EXPECT_EQ(l.Page_Of("Wort10"), c.page);
    if (c.text == words) {
      EXPECT_EQ(l.Page_Of("Wort29"), c.page);  // on the second line of it
    }
    if (c.page == 2) {
      EXPECT_EQ(l.Last_Line(1), "Zeile 67");
    }
  }
}

// A symbol and its index are two pieces of one word: a line broke between
// them where the index did not fit ("... N" / "1,Ed = ...").  The symbol
// goes to the next line with its index.  A word wider than the whole line
// (a symbol with 90 indices, 0.14 cm each) still breaks inside, within
// the margins.  The text ends 2.5 + 17 cm less the right margin from the
// page's left edge.
TEST(ViewerLayout, ASymbolStaysWithItsIndexAndOnlyAWordWiderThanTheLineBreaksInside) {
  std::string forces;
  for (int i = 10; i < 40; ++i) forces += "N\xCE\\" + std::to_string(i) + ",Ed\xCEr = " + std::to_string(i) + " kN, ";
  // Right margins from 6 to 8 cm in steps of 1 mm: every place of a line's
  // end among the symbols.
  for (int mm = 60; mm <= 80; ++mm) {
    SCOPED_TRACE(mm);
    const double right = mm / 10.0, end = 2.5 + 17.0 - right;
    char margins[64];
    std::snprintf(margins, sizeof margins, "#OLI_setMarginsCM 1 0.000000 %.6f\n", right);
    Laid l(margins + Para(forces));
    int symbols = 0, lines = 0;
    double y = -1;
    for (std::size_t k = 0; k + 1 < l.result.texts.size(); ++k) {
      const OLIViewTextItem& t = l.result.texts[k];
      if (t.y < 2.0) continue;  // the page head
      EXPECT_LE(t.x_end, end + 1e-6) << t.text;
      if (t.y > y + 0.1) ++lines, y = t.y;
      if (t.text != "N") continue;
      ++symbols;
      EXPECT_NEAR(l.result.texts[k + 1].y, t.y, 1e-6) << l.result.texts[k + 1].text;
    }
    EXPECT_EQ(symbols, 30);
    EXPECT_GE(lines, 3);
  }

  std::string wide = "X";
  for (int i = 0; i < 90; ++i) wide += "\xCE\\" + std::to_string(i % 10) + "\xCEr";
  Laid w("#OLI_setMarginsCM 1 0.000000 7.000000\n" + Para("kurz " + wide));
  double y = -1;
  int lines = 0;
  for (const OLIViewTextItem& t : w.result.texts) {
    if (t.y < 2.0) continue;
    EXPECT_LE(t.x_end, 12.5 + 1e-6) << t.text;
    if (t.y > y + 0.1) ++lines, y = t.y;
  }
  EXPECT_GE(lines, 2);
}

TEST(ViewerLayout, TablesRunOverPagesWithTheirHeaderRepeated) {
  std::string rows;
  for (int i = 1; i <= 100; ++i) rows += "     " + std::to_string(i) + "\n";
  const std::string table =
      "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 3.000000\n  Nr  Wert\n" + rows + "#END_OF_TEXT\n";
  Laid l(table);
  ASSERT_EQ(l.result.pages, 2);
  EXPECT_NE(l.pages[1].find("Nr  Wert"), std::string::npos);  // repeated
  EXPECT_EQ(l.Page_Of(" 100\n"), 2);
  // A short table kept together (the flags at the start, 896) goes to the
  // next page when it does not fit; with 640 it starts on the page.
  const std::string small = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 3.000000\n  Nr  Wert\n"
                            "     1\n     2\n     3\n     4\n     5\n#END_OF_TEXT\n";
  Laid kept(Lines(66) + small);
  EXPECT_EQ(kept.Page_Of("Nr  Wert"), 2);
  Laid split(Lines(66) + "#OLI_setFlags 640\n" + small);
  EXPECT_EQ(split.Page_Of("Nr  Wert"), 1);
  EXPECT_EQ(split.Page_Of("    5\n"), 2);
}

// The writers line table columns up by counting characters, an index's
// too: "U" after "N" with the index "0,Ed" stands in the sixth cell, over
// the "6" of the row below.
TEST(ViewerLayout, TableCellsAfterAnIndexStayInTheirColumn) {
  Laid l("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 3.000000\nN╬\\0,Ed╬r╬HU╬r\n12345╬H6╬r\n#END_OF_TEXT\n"_cp);
  const OLIViewTextItem* head = l.Item("U");
  const OLIViewTextItem* cell = l.Item("6");
  const OLIViewTextItem* first = l.Item("12345");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(head->x, cell->x, 1e-9);
  EXPECT_GT(cell->x, first->x);
}

TEST(ViewerLayout, AFigureTallerThanThePageIsScaledDown) {
  // Window 10 x 40 cm: scaled by 26.2 / 40, so the text at the window's
  // foot stands on the foot of the body, 28.2 cm down, at 2.5 + 5 x 0.655.
  Laid l("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 40\n 9 5 0 5 0 201 «Fuss»\n -1\n"_cp);
  EXPECT_EQ(l.result.pages, 1);
  const OLIViewTextItem* t = l.Item("Fuss");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->y, 28.2, 1e-6);
  EXPECT_NEAR(t->x, 2.5 + 5 * 26.2 / 40, 1e-6);
}

// A dimension's value as the dimension writer sets it for a text size of
// 0.1 cm: capitals 2.1 x 0.1 = 0.21 cm high, their middle 1.6 x 0.1 =
// 0.16 cm above the line, so their foot stands 0.055 cm above it.  The
// white box behind the knocked-out value keeps to the glyphs and leaves
// the line whole.
TEST(ViewerLayout, AKnockedOutDimensionValueLeavesItsLineWhole) {
  TempDir dir;
  const std::string list =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 3\n 8 6\n 1 2 1 8 1\n 13 0.21\n 14 0 0\n"
      " 10 5 1.16 5 1.16 210 «86»\n -1\n"_cp;
  OLIViewResult result;
  const std::string first = Write_PNG_Pages(list, dir.File("seiten"), &result);
  ASSERT_FALSE(first.empty());
  Png page(first);
  ASSERT_TRUE(page.ok());
  // The window's top at 2.0 cm, y upwards: the line at y = 1 lies 2.0 +
  // (3 - 1) = 4.0 cm down, from 2.5 + 2 = 4.5 to 10.5 cm across; the value
  // stands over it at 7.5 cm, its capitals from 3.735 to 3.945 cm down.
  EXPECT_GE(page.Dark_Run_In_Column(750, 396, 404).first, 0);
  EXPECT_GE(page.Dark_Run_In_Column(740, 396, 404).first, 0);
  EXPECT_GE(page.Dark_Run_In_Column(760, 396, 404).first, 0);
  const Span line = page.Dark_Run_In_Row(400, 400, 1100);
  EXPECT_NEAR(line.first, 450, 3);
  EXPECT_NEAR(line.last, 1050, 3);
  EXPECT_GE(page.Dark_Run_In_Row(384, 720, 780).first, 0);  // the value itself
}

TEST(ViewerLayout, TextsAreNeverUpsideDown) {
  // Turned half round, a text that began at the point ends there instead.
  Laid l("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 14 180 0\n 10 5 2.5 5 2.5 201 «abc»\n"
         " 14 0 0\n 10 5 1 5 1 201 «def»\n -1\n"_cp);
  const OLIViewTextItem* turned = l.Item("abc");
  const OLIViewTextItem* level = l.Item("def");
  ASSERT_NE(turned, nullptr);
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(turned->x_end, 7.5, 1e-6);
  EXPECT_NEAR(level->x, 7.5, 1e-6);
}

TEST(ViewerLayout, PageHeadAndPageBreaks) {
  Laid l("#NEWPAGE\n#CONTENTS\n POS. 7: Stütze\n"_cp + Para("eins") + "#NEWPAGE\n#NEWPAGE\n" +
         Para("zwei"));
  ASSERT_EQ(l.result.pages, 2);  // no empty pages
  for (int page = 1; page <= 2; ++page) {
    const std::string head = l.pages[page - 1].substr(0, l.pages[page - 1].find('\n'));
    EXPECT_NE(head.find("POS. 7: Stütze"), std::string::npos) << head;
    EXPECT_NE(head.find("Seite " + std::to_string(page) + " von 2"), std::string::npos) << head;
  }
  Laid empty("");
  EXPECT_EQ(empty.result.pages, 1);
}

TEST(ViewerLayout, BookmarkTreeFollowsOpenEntryAndClose) {
  Laid l("#OLI_setBookmark 16 «╬@1. A»\n"_cp + Para("a") + "#OLI_setBookmark 0 «1.1. B»\n"_cp +
         Para("b") + "#OLI_setBookmark 17\n#OLI_setBookmark 16 «2. C»\n"_cp +
         Lines(80) + "#OLI_setBookmark 5 «2.1. D»\n"_cp + Para("d"));
  ASSERT_EQ(l.result.outline.size(), 4u);
  EXPECT_EQ(l.result.outline[0].title, "1. A");  // escapes left out
  EXPECT_EQ(l.result.outline[1].parent, 0);
  EXPECT_EQ(l.result.outline[2].parent, -1);
  EXPECT_EQ(l.result.outline[3].parent, 2);
  EXPECT_EQ(l.result.outline[3].page, 2);
  EXPECT_NEAR(l.result.outline[0].y, 2.0, 1e-6);
}

// 19 and 20 frame the bookmarks of a load combination; a node without a
// text gives its entries to its parent; none of them is an entry.
TEST(ViewerLayout, BookmarksWithoutATextAddNoEntry) {
  Laid l("#OLI_setBookmark 16 «1. Vorschriften»\n"_cp + Para("a") +
         "#OLI_setBookmark 17\n#OLI_setBookmark 19\n#OLI_setBookmark 16 «2. Lk 1»\n"_cp +
         Para("b") + "#OLI_setBookmark 0 «2.1. Nachweis»\n#OLI_setBookmark 16 «»\n"_cp +
         "#OLI_setBookmark 0 «2.2. Schweißnähte»\n#OLI_setBookmark 0 «»\n"_cp + Para("c") +
         "#OLI_setBookmark 17\n#OLI_setBookmark 17\n#OLI_setBookmark 20\n"
         "#OLI_setBookmark 16 «3. Anhang»\n"_cp + Para("d"));
  const struct {
    int parent;
    const char* title;
    bool node;
  } expected[] = {
      {-1, "1. Vorschriften", true}, {-1, "2. Lk 1", true}, {1, "2.1. Nachweis", false},
      {1, "2.2. Schweißnähte", false}, {-1, "3. Anhang", true},
  };
  ASSERT_EQ(l.result.outline.size(), sizeof expected / sizeof expected[0]);
  for (std::size_t i = 0; i < l.result.outline.size(); ++i) {
    EXPECT_EQ(l.result.outline[i].parent, expected[i].parent) << i;
    EXPECT_EQ(l.result.outline[i].title, expected[i].title) << i;
    EXPECT_EQ(l.result.outline[i].node, expected[i].node) << i;
  }
}

TEST(ViewerLayout, AUserRemarkStandsBesideItsLogoAndTheTextGoesOnBelowBoth) {
  // The remark block: flags, the stored position, the logo block (1.2 cm,
  // y downwards), margin 1.4 cm, back to the stored position, the remark,
  // margins back, then the position below the lower of logo and remark.
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  Laid l("#OLI_setFlags 16777216\n#OLI_setFlags 134217728\n#OLI_setFlags 512\n"
         "#OLI_storeYPosition 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
         "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n#OLI_pushMargins 0\n"
         "#OLI_setMarginsCM 1 1.400000 0.000000\n#OLI_restoreYPosition 1\n"
         "#SHOWPARA\n0x0\n4\n-1\n Bemerkung\n#END_OF_TEXT\n0x2000\n-1\n#OLI_popMargins\n"
         "#OLI_setYPositionCM 4 0.000000\n#OLI_setFlags 33554432\n" +
         Para("Danach"));
  EXPECT_EQ(l.doc.warnings, 0);
  const OLIViewTextItem* remark = l.Item("Bemerkung");
  const OLIViewTextItem* after = l.Item("Danach");
  ASSERT_NE(remark, nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_NEAR(remark->x, 2.5 + 1.4, 1e-6);
  EXPECT_LT(remark->y, 2.0 + 1.2);  // beside the logo, which spans 2.0 to 3.2 cm
  EXPECT_NEAR(after->x, 2.5, 1e-6);
  EXPECT_GT(after->y, 2.0 + 1.2 + 0.6);  // below the logo and the room after it
}

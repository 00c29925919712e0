// Reading print lists for the viewer: paragraph headers with every optional
// line, directives between text lines, records spread over lines, embedded
// pictures, symbol drawings, and what happens to unknown records and
// damaged blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostolitable.h"
#include "host/oliview_read.h"
#include "oliview/oliview_testutil.h"

namespace {

struct Read {
  explicit Read(const std::string& bytes) {
    Warnings().clear();
    OLIView_Set_Warning_Sink(Collect_Warning);
    OLIView_Read_Buffer(bytes.data(), bytes.size(), "liste.OLI", &doc);
    OLIView_Set_Warning_Sink(nullptr);
  }
  std::vector<OLIViewKind> Kinds() const {
    std::vector<OLIViewKind> kinds;
    for (const OLIViewItem& i : doc.items) kinds.push_back(i.kind);
    return kinds;
  }
  OLIViewDoc doc;
};

bool Warned(const char* part) {
  for (const std::string& w : Warnings())
    if (w.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(ViewerReader, ParagraphHeaderWithEveryOptionalLine) {
  // Flags 0x10 space, 0x20 indents, 0x40 tabs, 0x200 extra numbers, 0x400
  // line factor, 0x800 second space; then a second paragraph after a
  // closing record with space (0x1004), an interval tab record, the end.
  Read r("\n#SHOWPARA\n0xe70\n3\n2 0.3\n2 1.3 2 0.5\n0x0 2\n2 4\n1 9.5\n1.2\n2 0.2\n1 2\n-1\n"
         " erste Zeile\n \n#END_OF_TEXT\n0x1004\n2 0.38\n0x40\n4\n0x2\n2 2.5\n-1\n zweite\n"
         "#END_OF_TEXT\n0x0\n-1\n");
  EXPECT_EQ(r.doc.warnings, 0);
  const std::vector<OLIViewKind> expected = {OV_PARA_BEGIN, OV_TEXT_LINE, OV_TEXT_LINE,
                                             OV_PARA_END,   OV_PARA_BEGIN, OV_TEXT_LINE,
                                             OV_PARA_END};
  ASSERT_EQ(r.Kinds(), expected);
  const OLIViewPara& p = r.doc.items[0].para;
  EXPECT_EQ(p.style, 3);
  EXPECT_DOUBLE_EQ(p.space, 0.3);
  EXPECT_DOUBLE_EQ(p.indent, 1.3);
  EXPECT_DOUBLE_EQ(p.indent2, 0.5);
  EXPECT_EQ(p.tab_kind, 1);
  ASSERT_EQ(p.tabs.size(), 2u);
  EXPECT_EQ(p.tabs[1].unit, 1);
  EXPECT_DOUBLE_EQ(p.tabs[1].position, 9.5);
  EXPECT_DOUBLE_EQ(p.line_factor, 1.2);
  EXPECT_DOUBLE_EQ(p.space2, 0.2);
  EXPECT_EQ(r.doc.items[1].text, "erste Zeile");
  EXPECT_EQ(r.doc.items[2].text, "");  // an empty line is a single blank
  EXPECT_EQ(r.doc.items[3].close_flags, 0x1004u);
  EXPECT_DOUBLE_EQ(r.doc.items[3].close_space, 0.38);
  const OLIViewPara& q = r.doc.items[4].para;
  EXPECT_EQ(q.tab_kind, 2);
  EXPECT_DOUBLE_EQ(q.tabs[0].position, 2.5);
}

TEST(ViewerReader, DirectivesBetweenTextLinesKeepTheirPlace) {
  Read r("#SHOWPARA\n0x0\n4\n-1\n vorher\n#OLI_setYPositionCM 1 0.254000\n"
         "#OLI_setBookmark 16 «╬@1. Titel»\n nachher\n#END_OF_TEXT\n0x0\n-1\n"_cp);
  EXPECT_EQ(r.doc.warnings, 0);
  const std::vector<OLIViewKind> expected = {OV_PARA_BEGIN, OV_TEXT_LINE, OV_DIRECTIVE,
                                             OV_DIRECTIVE,  OV_TEXT_LINE, OV_PARA_END};
  ASSERT_EQ(r.Kinds(), expected);
  EXPECT_EQ(r.doc.items[2].directive.name, "setYPositionCM");
  ASSERT_EQ(r.doc.items[2].directive.numbers.size(), 2u);
  EXPECT_DOUBLE_EQ(r.doc.items[2].directive.numbers[1], 0.254);
  EXPECT_EQ(r.doc.items[3].directive.text, "╬@1. Titel"_cp);
}

TEST(ViewerReader, RecordsSpreadOverLinesAndEmbeddedPictures) {
  // A polygon with one point a line, a line record split after two
  // numbers, texts framed by « », a picture of three bytes in hex.
  Read r("#SHOWGRAFIC\n 0 1 0\n Ansicht\n 0 0 0\n-1\n0 10 0 5\n 18 3\n 1 1\n 2 1\n 1.5 2\n"
         "1 0 0\n 1 1\n 9 1 1 1 1 210 «a b»\n 27 0 1.2 %FONT%\\DURCHM.OCM\n"
         "75 4096 0.5 3 «.png»\n{0a1B\nff}\n 38 2 0.1 0.1 0\n -1\n"_cp);
  EXPECT_EQ(r.doc.warnings, 0) << (Warnings().empty() ? "" : Warnings()[0]);
  ASSERT_EQ(r.Kinds(), std::vector<OLIViewKind>{OV_GRAPHIC});
  const OLIViewGraphic& g = *r.doc.items[0].graphic;
  EXPECT_TRUE(g.title_present[1]);
  EXPECT_EQ(g.titles[1], "Ansicht");
  EXPECT_DOUBLE_EQ(g.window[1], 10);
  ASSERT_EQ(g.records.size(), 6u);
  EXPECT_EQ(g.records[0].code, 18);
  EXPECT_EQ(g.records[0].numbers, (std::vector<double>{1, 1, 2, 1, 1.5, 2}));
  EXPECT_EQ(g.records[1].numbers, (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(g.records[2].text, "a b");
  EXPECT_EQ(g.records[3].text, "%FONT%\\DURCHM.OCM");
  EXPECT_TRUE(g.records[4].embedded);
  EXPECT_EQ(g.records[4].data, (std::vector<unsigned char>{0x0a, 0x1b, 0xff}));
  EXPECT_EQ(g.records[5].numbers, (std::vector<double>{0.1, 0.1}));
}

TEST(ViewerReader, HeaderOfTheGraphicHeaderWriterWithFlagsAndMode) {
  // "-999 FLAGS MODE", the second window of flag 0x10000, the extra value
  // of mode 3, and "0" with an empty line as the block's end.
  Read r("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 1 0 1\n0 10 0 5\n50\n 1 0 0 1 1\n0\n\n"
         "#NEWPAGE\n");
  EXPECT_EQ(r.doc.warnings, 0);
  ASSERT_EQ(r.Kinds(), (std::vector<OLIViewKind>{OV_GRAPHIC, OV_PAGE_BREAK}));
  EXPECT_EQ(r.doc.items[0].graphic->flags, 0x10000);
  EXPECT_EQ(r.doc.items[0].graphic->mode, 3);
  EXPECT_DOUBLE_EQ(r.doc.items[0].graphic->window[3], 5);
  EXPECT_EQ(r.doc.items[0].graphic->records.size(), 1u);
}

TEST(ViewerReader, TablesGoThroughTheHostTableReader) {
  // A table of two columns without separators writes an empty position
  // line; it is no row.
  Read r("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n\n Kopf\n Einheit\n 1 2\n#END_OF_TEXT\n"
         "#CONTENTS\n POS. 1: A\n");
  EXPECT_EQ(r.doc.warnings, 0);
  ASSERT_EQ(r.Kinds(), (std::vector<OLIViewKind>{OV_TABLE, OV_CONTENTS}));
  const OLITable* t = r.doc.items[0].table.get();
  ASSERT_EQ(Count_OLI_Table_Rows(t), 3);
  EXPECT_STREQ(Get_OLI_Table_Row(t, 0), "Kopf");
  EXPECT_EQ(Get_OLI_Table_Layout_Number(t, 1), 1);
  EXPECT_EQ(r.doc.items[1].text, " POS. 1: A");
}

TEST(ViewerReader, UnknownRecordsAndDamagedBlocksAreSkippedWithAWarning) {
  const struct {
    const char* bytes;
    const char* warning;
    std::vector<OLIViewKind> kinds;
  } cases[] = {
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 99 1 2 3\n 1 0 0 1 1\n -1\n#NEWPAGE\n",
       "unknown record 99", {OV_GRAPHIC, OV_PAGE_BREAK}},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1 0 0 x 1\n -1\n", "damaged record 1",
       {OV_GRAPHIC}},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 18 999999999 0 0\n -1\n", "damaged record 18",
       {OV_GRAPHIC}},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n#SHOWPARA\n0x0\n4\n-1\n a\n"
       "#END_OF_TEXT\n0x0\n-1\n",
       "graphic block not closed", {OV_GRAPHIC, OV_PARA_BEGIN, OV_TEXT_LINE, OV_PARA_END}},
      {"#SHOWGRAFIC\n 0 0\n#NEWPAGE\n", "damaged graphic block header", {OV_PAGE_BREAK}},
      {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 nan 0 1\n -1\n", "damaged graphic block header", {}},
      {"#SHOWPARA\n0x1\n4\n-1\n a\n#END_OF_TEXT\n0x0\n-1\n#NEWPAGE\n",
       "damaged paragraph header", {OV_PAGE_BREAK}},
      {"#SHOWPARA\n0x40\n4\n0x0 500\n-1\n", "damaged paragraph header", {}},
      {"#SHOWPARA\n0x0\n4\n-1\n a\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n b\n#END_OF_TEXT\n",
       "paragraph block not closed", {OV_PARA_BEGIN, OV_TEXT_LINE, OV_PARA_END, OV_TABLE}},
      {"#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\nzz\n", "damaged closing record",
       {OV_PARA_BEGIN, OV_TEXT_LINE, OV_PARA_END}},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 999\n 1 2\n#END_OF_TEXT\n#NEWPAGE\n",
       "damaged table block", {OV_PAGE_BREAK}},
      {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n#NEWPAGE\n", "table block not closed",
       {OV_TABLE, OV_PAGE_BREAK}},
      {"#OLI_jumpTo 3\n", "unknown directive", {}},
      {"#OLI_setMarginsCM 1\n", "directive setMarginsCM without its numbers", {}},
      {" lose Zeile\n", "text outside a block", {OV_STRAY_TEXT}},
      {"Unsinn\n#END_OF_TEXT\n", "unknown line", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Read r(c.bytes);
    EXPECT_TRUE(Warned(c.warning)) << (Warnings().empty() ? "no warning" : Warnings()[0]);
    EXPECT_EQ(r.Kinds(), c.kinds);
    for (const std::string& w : Warnings())
      EXPECT_EQ(w.compare(0, 19, "oliview: liste.OLI:"), 0) << w;  // file and line named
  }
}

TEST(ViewerReader, SymbolDrawingsAndTheirWindow) {
  TempDir dir;
  Write_File_Bytes(dir.File("A.ocm"), "#OCM\n0 1.2 1.2 0\n 1 0 0 1 1\n -1\n");
  Write_File_Bytes(dir.File("B.ocm"), "#SHOWGRAFIC\n");
  auto a = OLIView_Read_Symbol(dir.File("A.ocm").c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->window[2], 1.2);
  EXPECT_EQ(a->records.size(), 1u);
  Warnings().clear();
  OLIView_Set_Warning_Sink(Collect_Warning);
  EXPECT_EQ(OLIView_Read_Symbol(dir.File("B.ocm").c_str()), nullptr);
  EXPECT_EQ(OLIView_Read_Symbol(dir.File("C.ocm").c_str()), nullptr);
  OLIView_Set_Warning_Sink(nullptr);
  EXPECT_EQ(Warnings().size(), 1u);  // the damaged one; the missing one is its user's to say
  // The drawings of the program folder read without a warning: the
  // remark's logo, the diameter sign and the joints' load conventions.
  Warnings().clear();
  OLIView_Set_Warning_Sink(Collect_Warning);
  for (const char* name : {"UserCommentLogo.ocm", "DURCHM.OCM", "hohllasten_T.ocm",
                           "hohllasten_X.ocm", "hohllasten_K.ocm", "hohllasten_KT.ocm",
                           "hohllasten_DY.ocm", "hohllasten_DK.ocm", "hohllasten_RE.ocm",
                           "hohllasten_TT.ocm", "hohllasten_XX.ocm"}) {
    auto symbol = OLIView_Read_Symbol((std::string(HP_EXEC_DIR "/FONT/") + name).c_str());
    ASSERT_NE(symbol, nullptr) << name;
    EXPECT_FALSE(symbol->records.empty()) << name;
  }
  OLIView_Set_Warning_Sink(nullptr);
  EXPECT_TRUE(Warnings().empty());
}

// The preview's PDF rendered while the program ends said of each of the
// 7 points of its load convention "symbol drawing hohllasten_K.ocm not
// found in the program folder", though the file is there: its read was
// cut short by the end.  That is said once, as the end, and the drawing
// is not taken for missing: rendered again it is drawn without a word.
TEST(ViewerReader, ASymbolDrawingWhoseReadTheEndCutShortIsSaidAsTheEnd) {
  TempDir dir;
  mkdir(dir.File("FONT").c_str(), 0700);
  Write_File_Bytes(dir.File("FONT/Endlich.ocm"), "#OCM\n0 1.2 1.2 0\n 1 0 0 1 1\n -1\n");
  ScopedEnv exec("EXEC", dir.path().c_str());
  const std::string list =
      "#SHOWGRAFIC\n 0 1 0\n Ansicht\n 0 0 1\n Fuss\n-1\n0.000000 10.000000 0.000000 5.000000\n"
      " 27 1.0 1.0 %FONT%\\Endlich.ocm\n 27 4.0 1.0 %FONT%\\Endlich.ocm\n 27 7.0 1.0 %FONT%\\Endlich.ocm\n -1\n";
  for (const bool ending : {true, false}) {
    SCOPED_TRACE(ending ? "the program ends" : "afterwards");
    Warnings().clear();
    OLIView_Set_Warning_Sink(Collect_Warning);
    if (ending) Host_Request_End();
    OLIViewDoc doc;
    ASSERT_EQ(OLIView_Read_Buffer(list.data(), list.size(), "liste.OLI", &doc), 1);
    OLIViewResult result;
    EXPECT_EQ(OLIView_Write_PDF(&doc, dir.File("liste.pdf").c_str(), &result), 1);
    Host_Reset_Events();  // the end is no longer asked
    OLIView_Set_Warning_Sink(nullptr);
    if (ending) {
      EXPECT_EQ(Warnings(), std::vector<std::string>{
                                "oliview: liste.OLI:8: symbol drawing Endlich.ocm not read to the end: the program ends"});
    } else {
      EXPECT_EQ(Warnings(), std::vector<std::string>{});
    }
  }
}

// The load convention of a KT joint names its braces as the joint drawing,
// the checks and the loads page do: brace 1 on the left, brace 3 standing
// upright in the middle, brace 2 on the right.
TEST(ViewerReader, TheKTJointLoadConventionNamesTheMiddleBraceThree) {
  auto symbol = OLIView_Read_Symbol(HP_EXEC_DIR "/FONT/hohllasten_KT.ocm");
  ASSERT_NE(symbol, nullptr);
  // The brace forces' labels "N╬\k╬r" with k = 1, 2, 3, by their x.
  std::vector<std::pair<double, std::string>> labels;
  for (const OLIViewRecord& r : symbol->records) {
    const std::string text = r.text;
    if (r.code == 9 && text.size() == 6 && text[0] == 'N' && text.substr(1, 2) == "╬\\"_cp &&
        text[3] >= '1' && text[3] <= '3' && text.substr(4) == "╬r"_cp)
      labels.push_back({r.numbers[0], text.substr(3, 1)});
  }
  std::sort(labels.begin(), labels.end());
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].second, "1");
  EXPECT_EQ(labels[1].second, "3");
  EXPECT_EQ(labels[2].second, "2");
  // The middle label stands beside the upright brace (its axis at x = 1.75).
  EXPECT_NEAR(labels[1].first, 1.93, 1e-9);
}

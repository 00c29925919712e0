// A whole proof written through the module's own print-list writers and
// rendered by the viewer: pages, outline, the text of each page (ours and
// poppler's), a figure found on paper where its records put it, the
// verdict colours where the verdicts stand, and no record the viewer does
// not know.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "host/oliview_read.h"
#include "host/oliview_render.h"
#include "itools/ioliwrt.h"
#include "itools/oligfx_arcs.h"
#include "itools/oligfx_dims.h"
#include "itools/oligfx_lines.h"
#include "itools/oligfx_symbols.h"
#include "itools/oligfx_text.h"
#include "itools/olipicture.h"
#include "itools/olisymbols.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "itools/olirows.h"
#include "itools/olitable.h"
#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "jovlib/olifile.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "jovlib/printlist_reset.h"
#include "oliview/oliview_testutil.h"
#include "testutil.h"

namespace {

class Proof : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Print_List_Writers();
    Restart_OLI_Formula();
    Restart_OLI_Rows();
    Restart_OLI_Table();
    Restart_OLI_Symbols();
    OLI_Markers_Off = 0;
    Make_Program_Folder(dir);
    setenv("EXEC", dir.path().c_str(), 1);
    Set_Base_Name(dir.File("Bauteil").c_str());
    Warnings().clear();
    OLIView_Set_Warning_Sink(Collect_Warning);
  }
  void TearDown() override {
    unsetenv("EXEC");
    Set_Base_Name("");
    OLIView_Set_Warning_Sink(nullptr);
  }
  OLIFile* Open(int file_id, const char* number, const char* title, int first) {
    std::snprintf(Module_File_Context.print_list_name,
                  sizeof Module_File_Context.print_list_name, "_%02d.OLI", file_id);
    return Open_OLI_File(number, title, first, 6.0, 0);
  }
  std::string Write_Proof();
  // The proof written, read and rendered into Beweis.pdf.
  void Render(OLIViewDoc* doc, OLIViewResult* result) {
    const std::string path = Write_Proof();
    ASSERT_EQ(OLIView_Read_File(path.c_str(), doc), 1);
    ASSERT_EQ(OLIView_Write_PDF(doc, dir.File("Beweis.pdf").c_str(), result), 1);
  }

  TempDir dir;
};

const double kForces[] = {12.5, -3.4, 2e100};
const char kNames[] = "Gurt\0\0\0\0Strebe\0\0Knoten\0\0";

// The first print list: header, headings, paragraph formats, tabbed rows,
// tables, verdicts, formula lines and the layout directives.
void Write_First(OLIFile* f) {
  Print_OLI_Heading(f, 1, "Eingabe");
  Write_OLI_Text(f, "╬_Gurt:╬r RHS 200x10, S 355\n"_cp);
  Add_OLI_Space_Before(0.3);
  Set_OLI_Para_Indent(1.3);
  Set_OLI_Para_Second_Indent(0.5);
  Set_OLI_Para_Line_Factor(1.2);
  Set_OLI_Para_Second_Space(0.2);
  Set_OLI_Para_Style(3);
  Write_OLI_Text(f, "Eingerückt und klein gesetzt\n"_cp);
  Reset_OLI_Para_Format();
  Set_OLI_Tab_Interval(2, 3.0);
  Write_OLI_Text(f, "a╬tb╬tc\n"_cp);
  Reset_OLI_Para_Format();
  Set_OLI_Row_Columns_3(0, 4, 9);
  Write_OLI_Row_3(f, "Spalte A", "Spalte B", "%s", "Spalte C");
  End_OLI_Row_Table(f);
  Print_OLI_Tabbed_Line(f, 5.0, "Name╬tWert"_cp);

  Print_OLI_Heading(f, 2, "Werte");
  OLITableColumn* c = nullptr;
  Alloc_OLI_Table_Columns(3, &c);
  std::snprintf(c[1].header, sizeof c[1].header, "N");
  std::snprintf(c[1].type, sizeof c[1].type, "kN");
  c[1].width = 6;
  c[1].decimals = 1;
  c[1].values = kForces;
  c[1].sum_flag = 1;
  c[1].underline_mode = 2;
  std::snprintf(c[2].header, sizeof c[2].header, "-Name");
  std::snprintf(c[2].type, sizeof c[2].type, "TXT");
  c[2].width = 8;
  c[2].values = kNames;
  OliTabelle(f, 3, 3, c, nullptr, nullptr, 0, OLI_TABLE_KEEP_TOGETHER, nullptr, nullptr, 0,
             nullptr);
  Free_OLI_Table_Columns(&c);
  const double values[] = {355, 235};
  const OLIValueTableItem item = {"f╬\\y╬r"_cp, "N/mm²"_cp, values, 6, 0, 1.0};
  Write_OLI_Value_Table(f, 1, 2, &item);

  Print_OLI_Heading(f, 1, "Nachweise");
  Print_OK_Line(f, "Querschnitt ausreichend");
  Write_OLI_Text(f, "Schweißnaht %s\n"_cp, Get_Not_OK_Marker());
  Print_Failed_Line(f, "Randabstand zu klein");
  Print_Advice_Line(f, "Randabstand");
  Write_OLI_Text(f, "%s\n", Mark_Text_Grey("Nebenrechnung"));
  Set_OLI_Trim_Zeros(1);
  Print_OLI_Formula(f, "A = 12.500 cm%c", OLI_SQUARE_BYTE);
  Print_OLI_Check_Line(f, "Ausnutzung", 1.2, "<=", 1.0, 2, "", "", "nicht erfüllt"_cp);
  Write_OLI_Text(f, "Relation %s und %s", Get_Less_Sign_LE(1.0f, 1.0f),
                 Get_Greater_Sign_GE(2.0f, 2.0f));
  Write_OLI_Inline_Frame_Full(f, 1, 5);
  Write_OLI_Text(f, "gerahmt\nUnterstrichen");
  Write_OLI_Inline_Rule(f, 1.0);
  Write_OLI_Text(f, "\n");
  End_OLI_Text(f);
  const int slot = Store_OLI_Y_Slot(f);
  Set_OLI_Left_Margin(f, 10.0);
  Write_OLI_Text(f, "rechts daneben\n");
  End_OLI_Text(f);
  Restore_OLI_Y_Slot(f, slot);
  Set_OLI_Left_Margin(f, 0.0);
  OLI_pushMargins(f, 0x100000);
  OLI_setMarginsCM(f, 1, 1.4f, 0.0f);
  Write_OLI_Text(f, "links eingerückt\n"_cp);
  End_OLI_Text(f);
  OLI_popMargins(f);
  OLI_setYPositionCM(f, 4, 0.0f);
  Move_OLI_Y(f, 0.2);
  OLI_setConvertionFlags(f, 1);
  OLI_setConvertionFlags(f, 0);
  OLI_resetMaxMargin(f);
  Close_OLI_Bookmarks(f);
}

// The figure of every record kind: window 10 x 5 cm, y upwards.  Records
// 21, 23 and 34 are written by the section drawings, whose writers are not
// in this program yet: they stand as those writers write them.
void Write_Figure(OLIFile* f, const std::string& png) {
  Begin_OLI_Graphic(f, 0.0, 0.0, 10.0, 5.0, 1.0, 1.0, 0.0, nullptr);
  Begin_OLI_Graphic_Group();
  Set_OLI_Pen_RGB(0, 0, 0);
  Set_OLI_Fill_RGB(0, 0, 0);
  Set_OLI_Dash_Style(0);
  Draw_OLI_Line(1.0, 4.0, 9.0, 4.0);
  Set_OLI_Fill_Pattern(64);
  Fill_OLI_Rectangle(2.0, 1.0, 4.0, 2.0);
  Draw_OLI_Text_Aligned(5.0, 2.5, 4, 4, "%s", "Mitte");
  Set_OLI_Text_Angle(30.0 * 3.14159265358979323846 / 180);
  Draw_OLI_Text_Rotated_Aligned(7.0, 1.0, 0, 3, "%s", "schräg"_cp);
  Draw_OLI_Text_Angled(7.5, 2.0, "entlang");
  Draw_OLI_Text(0.5, 0.5, "links");
  Draw_OLI_Boxed_Number(9.0, 1.5, 0.25, 7);
  Set_OLI_Fill_Pattern(11);
  const double tx[3] = {6.0, 8.0, 7.0}, ty[3] = {1.0, 1.0, 2.0};
  Fill_OLI_Triangle(tx, ty);
  Draw_OLI_Arc(9.0, 4.6, 0.6, 0.0, 360.0);
  Fill_OLI_Circle(9.5, 2.5, 0.4);
  Write_OLI_Graphic_Record(" 21 1\n 23 %d %d\n 34 %f %f Global_Node_Mask\n", 1, 0, 1.0, 1.0);
  Set_OLI_Fill_Definition(5, 19);
  Write_OLI_Record_61();
  Write_OLI_Record_59();
  Write_OLI_Record_60();
  Set_OLI_Dash_Style(1);
  Draw_OLI_Line(0.5, 0.2, 9.5, 0.2);
  // The picture, embedded, in a box of 1 x 1 cm with its top left at (0.5, 3).
  const OLIPictureRef picture = {OLI_PICTURE_EMBED | 0x2, 300, {1, 1}, {1, 1}};
  Write_OLI_Picture_Ref(f, 0.5, 3.0, png.c_str(), &picture);
  End_OLI_Graphic_Group();
  Write_OLI_Graphic_Record(" -1\n");
}

// The second print list: a new page, graphic headings and formula lines,
// symbol blocks, a figure with titles, dimensions and symbols, a picture
// block written by hand, then a figure on a page of its own and a long
// paragraph.
void Write_Second(OLIFile* f, const std::string& png) {
  Set_OLI_Heading_Mode(300);  // headings and formula lines as graphic blocks
  Print_OLI_Heading(f, 1, "Skizze");
  Print_OLI_Formula(f, "l = 2.500 m");
  Set_OLI_Heading_Mode(338);
  Write_OLI_Symbol_Graphic(f, "UserCommentLogo", 1.2, 1.2);
  Write_OLI_Symbol_Block(f, 1.0, 0.5, "DURCHM.OCM");
  OLIGraphicTitles titles = {};
  std::snprintf(titles.lines[1], OLI_TITLE_SIZE, "Ansicht");
  std::snprintf(titles.lines[5], OLI_TITLE_SIZE, "Maßstab 1:10"_cp);
  Begin_OLI_Graphic(f, 0.0, 2.0, 6.0, 0.0, 1.0, 1.0, 0.0, &titles);  // y downwards
  Draw_OLI_Line(0.0, 0.0, 4.0, 2.0);
  Draw_OLI_Dimension(0.5, 1.8, 3.5, 1.8, 0.1, 0);
  Draw_OLI_Level_Line(4.5, 1.0, 1.0, "+0.00", "OK", 11, 1.0);
  Draw_OLI_Axis_Cross(5.5, 0.5, "y", "z", 0.5, 0.0);
  Draw_OLI_Framed_Text_Thick(1.0, 0.5, 0.25, 1.0, "A");
  Write_OLI_Graphic_Record(" -1\n");
  OLIGraphicHeader header = OLI_Default_Graphic_Header;
  header.x2 = 2.0;
  header.y2 = 1.0;
  Write_OLI_Graphic_Header(f, &header);
  const OLIPictureRef picture = {OLI_PICTURE_EMBED | 0x2, 300, {1, 1}, {1.0, 1.0}};
  Write_OLI_Picture_Ref(f, 0.0, 1.0, png.c_str(), &picture);
  Write_OLI_Graphic_Header_End(f);
  Reserve_OLI_Lines(f, 100);  // more than a page: the figure starts the next one
  Write_Figure(f, png);
  Print_OLI_Heading(f, 1, "Ergebnis");
  for (int i = 1; i <= 80; ++i) Write_OLI_Text(f, "Zeile %d des Ergebnisses\n", i);
  Print_OK_Line(f, "Knoten ausreichend");
}

std::string Proof::Write_Proof() {
  OLIFile* first = Open(1, "12", "Knoten A", 1);
  Write_First(first);
  EXPECT_EQ(Close_OLI_File(first), 0);
  OLIFile* second = Open(2, "13", "Knoten B", 0);
  Green_Png(dir.File("gruen.png"), 4, 4);
  Write_Second(second, dir.File("gruen.png"));
  EXPECT_EQ(Close_OLI_File(second), 0);
  // The host shows the print lists of one print as one document.
  const std::string path = dir.File("Beweis.OLI");
  Write_File_Bytes(path, Read_File_Bytes(dir.File("Bauteil_01.OLI")) + Read_File_Bytes(dir.File("Bauteil_02.OLI")));
  return path;
}

}  // namespace

TEST_F(Proof, PagesOutlineAndTextOnTheRightPages) {
  OLIViewDoc doc;
  OLIViewResult result;
  Render(&doc, &result);
  for (const std::string& w : Warnings()) ADD_FAILURE() << "warning: " << w;
  EXPECT_EQ(doc.warnings, 0);

  // Page 1 the first print list, page 2 the second one's head, page 3 the
  // figure and the start of the long paragraph, page 4 its rest.
  ASSERT_EQ(result.pages, 4);
  struct Expected {
    int parent;
    const char* title;
    int page;
    bool node;
  };
  const Expected outline[] = {
      {-1, "1. Eingabe", 1, true}, {0, "1.1. Werte", 1, false}, {-1, "2. Nachweise", 1, true},
      {-1, "1. Skizze", 2, true},  {-1, "2. Ergebnis", 3, true},
  };
  ASSERT_EQ(result.outline.size(), sizeof outline / sizeof outline[0]);
  for (std::size_t i = 0; i < result.outline.size(); ++i) {
    SCOPED_TRACE(outline[i].title);
    EXPECT_EQ(result.outline[i].parent, outline[i].parent);
    EXPECT_EQ(result.outline[i].title, outline[i].title);
    EXPECT_EQ(result.outline[i].page, outline[i].page);
    EXPECT_EQ(result.outline[i].node, outline[i].node);
  }
  // The outline reached the PDF.
  const std::string pdf = Read_File_Bytes(dir.File("Beweis.pdf"));
  for (const Expected& e : outline)
    EXPECT_NE(pdf.find(std::string("/Title (") + e.title + ")"), std::string::npos) << e.title;

  const struct {
    int page;
    const char* text;
  } placed[] = {
      {1, "POS. 12: Knoten A"}, {1, "9Z-AR3YJ Hohlprofilknoten 1.0"}, {1, "1. Eingabe"},
      {1, "Gurt: RHS 200x10"}, {1, "Spalte C"}, {1, "1.1. Werte"}, {1, "Strebe"},
      {1, "Querschnitt ausreichend"}, {1, "nicht ok !!"}, {1, "A = 12.5 cm^2"},
      {1, "Relation \u2264 und \u2265"}, {1, "Unterstrichen"}, {1, "Seite 1 von 4"},
      {2, "POS. 13: Knoten B"}, {2, "Skizze"}, {2, "Ansicht"}, {2, "Maßstab 1:10"},
      {3, "Mitte"}, {3, "Zeile 1 des"}, {4, "Zeile 80 des"}, {4, "Knoten ausreichend"},
      {4, "Seite 4 von 4"},
  };
  const std::vector<std::string> ours = Pages(OLIView_Page_Text(result));
  ASSERT_EQ(ours.size(), 4u);
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  const std::vector<std::string> poppler = Pdf_Pages(dir.File("Beweis.pdf"), dir);
  ASSERT_EQ(poppler.size(), 4u);
  for (const auto& p : placed) {
    EXPECT_NE(ours[p.page - 1].find(p.text), std::string::npos) << p.text << "\n" << ours[p.page - 1];
    if (std::string(p.text) == "A = 12.5 cm^2") continue;  // poppler reads the raised 2 on its own, unmarked
    EXPECT_NE(poppler[p.page - 1].find(p.text), std::string::npos) << p.text;
  }
  EXPECT_EQ(ours[2].find("Zeile 80 des"), std::string::npos);
}

TEST_F(Proof, TableColumnsStayAlignedInThePdfText) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  OLIViewDoc doc;
  OLIViewResult result;
  Render(&doc, &result);
  const std::vector<Word> words = Pdf_Words(dir.File("Beweis.pdf"), 1, dir);
  ASSERT_FALSE(words.empty());
  // The rows "1  12.5  Gurt", "2  -3.4  Strebe", "3  n.e.  Knoten", as
  // poppler reads the PDF: the numbers end at one x and the names begin at
  // one x, to a tenth of a point (a character is about 5 points wide).
  const char* numbers[] = {"12.5", "-3.4", "n.e."};
  const char* names[] = {"Gurt", "Strebe", "Knoten"};
  std::vector<double> number_ends, name_starts;
  for (int row = 0; row < 3; ++row)
    for (const Word& name : words) {
      if (name.text != names[row]) continue;
      for (const Word& number : words)
        if (number.text == numbers[row] && std::fabs(number.y0 - name.y0) < 0.5 && number.x1 < name.x0) {
          number_ends.push_back(number.x1);
          name_starts.push_back(name.x0);
        }
    }
  ASSERT_EQ(number_ends.size(), 3u);
  EXPECT_NEAR(number_ends[0], number_ends[1], 0.1);
  EXPECT_NEAR(number_ends[1], number_ends[2], 0.1);
  EXPECT_NEAR(name_starts[0], name_starts[1], 0.1);
  EXPECT_NEAR(name_starts[1], name_starts[2], 0.1);
  EXPECT_GT(name_starts[0], number_ends[0] + 5);
}

TEST_F(Proof, FigureStandsToScaleOnPaper) {
  const std::string path = Write_Proof();
  OLIViewDoc doc;
  ASSERT_EQ(OLIView_Read_File(path.c_str(), &doc), 1);
  OLIViewResult result;
  const std::string pages = dir.File("seiten");
  ASSERT_EQ(OLIView_Write_PNG(&doc, pages.c_str(), 254, &result), 1);  // 100 pixels a cm
  Png page(pages + "/page-003.png");
  ASSERT_TRUE(page.ok());
  // The figure opens page 3: its window's top left corner lies at the text
  // area's corner, 2.5 cm from the left and 2.0 cm from the top edge.  The
  // window spans y 0 to 5 upwards, so window y lies 2.0 + (5 - y) cm down.
  // Line (1, 4)-(9, 4): x 3.5 to 11.5 cm, 3.0 cm down.
  const Span line_across = page.Dark_Run_In_Row(300, 250, 1300);
  EXPECT_NEAR(line_across.first, 350, 5);
  EXPECT_NEAR(line_across.last, 1150, 5);
  const Span line_down = page.Dark_Run_In_Column(750, 250, 350);
  EXPECT_NEAR((line_down.first + line_down.last) / 2.0, 300, 5);
  // Filled rectangle (2, 1)-(4, 2): x 4.5 to 6.5 cm, 5.0 to 6.0 cm down.
  const Span rect_across = page.Dark_Run_In_Row(550, 400, 700);
  EXPECT_NEAR(rect_across.first, 450, 5);
  EXPECT_NEAR(rect_across.last, 650, 5);
  const Span rect_down = page.Dark_Run_In_Column(550, 450, 650);
  EXPECT_NEAR(rect_down.first, 500, 5);
  EXPECT_NEAR(rect_down.last, 600, 5);
  // The picture, 1 x 1 cm, its top left at window (0.5, 3): x 3.0 to 4.0,
  // 4.0 to 5.0 cm down, green.
  EXPECT_TRUE(page.Near(350, 450, 0, 160, 0, 12));
  EXPECT_TRUE(page.Near(420, 450, 255, 255, 255, 12));
}

TEST_F(Proof, VerdictsStandInTheirColours) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils missing";
  OLIViewDoc doc;
  OLIViewResult result;
  Render(&doc, &result);
  const std::vector<Word> words = Pdf_Words(dir.File("Beweis.pdf"), 1, dir);
  ASSERT_FALSE(words.empty());
  const std::string pages = dir.File("seiten");
  ASSERT_EQ(OLIView_Write_PNG(&doc, pages.c_str(), 200, &result), 1);
  Png page(pages + "/page-001.png");
  ASSERT_TRUE(page.ok());
  const double px = 200 / 72.0;  // pixels a point
  int blue_ok = 0, red_ok = 0, purple = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    const int blue = page.Count(w, px, 40, 140, 255), red = page.Count(w, px, 230, 0, 0);
    const int violet = page.Count(w, px, 165, 75, 165);
    if (w.text == "ok" && i > 0 && words[i - 1].text == "ausreichend" && blue > 5 && red == 0)
      ++blue_ok;
    if (w.text == "ok" && i > 0 && words[i - 1].text == "nicht" && red > 5 && blue == 0) ++red_ok;
    if (w.text == "Randabstand" && violet > 5) ++purple;
    if (w.text == "Querschnitt") {
      EXPECT_EQ(blue + red, 0);  // the text itself stays black
    }
  }
  EXPECT_EQ(blue_ok, 1);
  EXPECT_GE(red_ok, 1);
  EXPECT_EQ(purple, 1);
}

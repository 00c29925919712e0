// Message lines drawn into form areas (markers, inline segments), the
// notice sheet of a channel with its check box, the channel as a notice
// list in the print list, and the batch run that draws and shows nothing.
#include "widgets/msgdraw.h"

#include <string>
#include <vector>

#include "formsheettest.h"
#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/toolsmsg.h"
#include "jovlib/modctx.h"
#include "jovlib/printlist_reset.h"
#include "widgets/formtext.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace msgdraw_test {

namespace {

std::vector<std::string> host_lines;
void Catch_Line(const char* text) { host_lines.emplace_back(text); }

class MessageDrawing : public FormSheetTest {
 protected:
  void SetUp() override {
    FormSheetTest::SetUp();
    for (int i = 0; i < MESSAGE_CHANNEL_COUNT; ++i) Close_Message_Channel(i);
    Set_Message_Mode(0);
    Set_Message_Output_On();
    Set_Message_Console(0);
    Restart_Notice_Sheet();
    Install_Message_Drawing();
    host_lines.clear();
    Set_Host_Message_Sink(Catch_Line);
  }
  void TearDown() override {
    Set_Message_Drawing(nullptr, nullptr);
    for (int i = 0; i < MESSAGE_CHANNEL_COUNT; ++i) Close_Message_Channel(i);
    Set_Message_Mode(0);
    Restart_Notice_Sheet();
    Set_Host_Message_Sink(nullptr);
    Select_Form_Text_Area(-1);
    FormSheetTest::TearDown();
  }
  // A channel of the lines, current.
  static int Channel(const std::vector<std::string>& lines, const char* title = "Hinweise") {
    const int channel = Open_Message_Channel();
    Set_Message_Channel_Title(channel, title);
    for (const std::string& line : lines) Collect_Message("%s", line.c_str());
    return channel;
  }
  static int Width(const char* text, int font) { return Measure_Form_Label_Width(text, font); }
  // A click on "Weiter" of a notice sheet whose page area is known: the
  // sheet reaches 8 beyond the area (17 more for its slider) and 35 below
  // it; the button stands at the centre - 50, 29 above the bottom.
  static void Push_Weiter(const ScrollableViewArea& a) {
    const int centre = (a.left - 8 + a.right + 17 + 8) / 2;
    Host_Push_Click(centre - 44, a.bottom + 35 - 19);
  }
};

TEST_F(MessageDrawing, MarkersChooseTheStyleAndTheAdvanceOfALine) {
  const int slot = Open_Area();
  Select_Form_Text_Area(slot);
  Set_Message_Mode(4);  // draws from (15, 20)
  Output_Message("^b^2Summe");
  Output_Message("^pKlein");
  Output_Message("normal\n");
  const ViewAreaItem* sum = Area_Text(slot, "Summe");
  const ViewAreaItem* small = Area_Text(slot, "Klein");
  const ViewAreaItem* plain = Area_Text(slot, "normal");  // the line feed taken off
  ASSERT_TRUE(sum && small && plain);
  EXPECT_EQ(std::vector<int>({sum->x0, sum->y0, sum->x1, sum->font}), (std::vector<int>{15, 20, 1, FORM_FONT}));
  EXPECT_EQ(std::vector<int>({small->y0, small->font}), (std::vector<int>{28, 0}));  // 8 below: "^2"
  EXPECT_EQ(std::vector<int>({plain->y0, plain->x1, plain->font}), (std::vector<int>{44, 0, FORM_FONT}));
  int x = 0, y = 0;
  Get_Message_Draw_Position(&x, &y);
  EXPECT_EQ(y, 60);
}

TEST_F(MessageDrawing, ABoldSegmentStandsShadowedBetweenTwoWords) {
  const int slot = Open_Area();
  Select_Form_Text_Area(slot);
  Draw_Message_Text(15, 20, "Eins \xCE" "bZwei\xCE" "b Drei");
  const auto items = Area_Items(slot, VA_TEXT);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_STREQ(items[0]->text, "Eins ");
  EXPECT_EQ(items[0]->x1, 0);
  EXPECT_STREQ(items[1]->text, "Zwei");
  EXPECT_EQ(items[1]->x0, 15 + Width("Eins ", FORM_FONT));
  EXPECT_EQ(items[1]->x1, 2);  // the soft shadow
  EXPECT_STREQ(items[2]->text, " Drei");
  EXPECT_EQ(items[2]->x0, items[1]->x0 + Width("Zwei", FORM_FONT | FORM_SHADOW));
  EXPECT_EQ(items[2]->x1, 0);
  for (const ViewAreaItem* it : items) EXPECT_EQ(it->y0, 20);
}

TEST_F(MessageDrawing, ColourSegmentsAndUnknownOrOpenSegments) {
  const int slot = Open_Area();
  Select_Form_Text_Area(slot);
  Draw_Message_Text(10, 40, "a\xCE" "c12 rot\xCE" "c b\xCE" "xweg\xCE" "xc\xCE" "Bbis Ende");
  const auto items = Area_Items(slot, VA_TEXT);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_STREQ(items[1]->text, "rot");
  EXPECT_EQ(items[1]->colour, 12);
  EXPECT_STREQ(items[2]->text, " b");
  EXPECT_EQ(items[2]->colour, Get_Form_Text_Color());  // restored
  EXPECT_STREQ(items[3]->text, "c");                     // "weg" is not drawn
  EXPECT_STREQ(items[4]->text, "bis Ende");              // runs to the end, either case
  EXPECT_EQ(items[4]->x1, 2);

  // An index beyond int counts as none, as one that is no number: strtol's
  // 4294967308 = 2^32 + 12 was cut into the colour 12.
  const int beyond = Open_Area();
  Select_Form_Text_Area(beyond);
  Draw_Message_Text(10, 40, "\xCE" "c4294967308 rot\xCE" "c\xCE" "c weiter");
  const auto coloured = Area_Items(beyond, VA_TEXT);
  ASSERT_EQ(coloured.size(), 2u);
  EXPECT_STREQ(coloured[0]->text, "rot");
  EXPECT_EQ(coloured[0]->colour, 0);
  EXPECT_STREQ(coloured[1]->text, "weiter");
  EXPECT_EQ(coloured[1]->colour, 0);
}

TEST_F(MessageDrawing, ANoticeSheetOfThreeLinesWithTheCheckBox) {
  Channel({"Erste Zeile", "^bZweite Zeile", "Dritte"});
  ScrollableViewArea area{};
  std::vector<std::string> texts;
  std::vector<int> ys;
  int check_x = 0, check_y = 0, background = 0;
  On_Tick([&] {
    const ScrollableViewArea* a = View_Area_Record(0);
    if (!a) return;
    area = *a;
    for (const ViewAreaItem* it : Area_Items(0)) {
      if (it->type == VA_TEXT) {
        texts.push_back(it->text);
        ys.push_back(it->y0);
      }
      if (it->type == VA_CHECK) {
        check_x = it->x0;
        check_y = it->y0;
        texts.push_back(it->text);
      }
    }
    background = Pixel(a->left + 3, a->bottom - 2);
    Host_Push_Click(a->left + check_x - 15, a->top + check_y - 4);  // ticks the box
    Push_Weiter(*a);
  });
  Host_Push_Tick();
  EXPECT_EQ(Show_Notice_Sheet(), 0);  // ticked
  EXPECT_FALSE(Host_Events_Exhausted());
  // 3 x 16 + 70 = 118 rows of content.
  EXPECT_EQ(area.bottom - area.top + 1, 118);
  EXPECT_EQ(texts, (std::vector<std::string>{"Erste Zeile", "Zweite Zeile", "Dritte",
                                             "Diesen Hinweis nicht nochmal anzeigen"}));
  EXPECT_EQ(ys, (std::vector<int>{20, 36, 52}));
  EXPECT_EQ(check_y, 20 + 48 + 25);
  // The box and its text lie inside the window, centred in the content width.
  const int content = area.right + 17 - area.left + 1;  // the slider stands right of the window
  const int box = Width("Diesen Hinweis nicht nochmal anzeigen", FORM_FONT) + 20;
  EXPECT_NEAR(check_x - 20, (content - box) / 2.0, 1.0);
  EXPECT_GE(check_x - 20, 0);
  EXPECT_EQ(background, 0xFFF5DC);
  // Not ticked: 1.
  Host_Push_Key(13);
  EXPECT_EQ(Show_Notice_Sheet(), 1);
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(MessageDrawing, TheCallersCheckBoxAnswersOneWhenTickedOnTheCallersBackground) {
  Channel({"Profil zu klein"});
  std::string check_text;
  int check_colour = -1, background = 0;
  Set_Notice_Sheet_Background(Nearest_RGB_Color(200, 220, 255));
  On_Tick([&] {
    const ScrollableViewArea* a = View_Area_Record(0);
    if (!a) return;
    background = Pixel(a->left + 3, a->bottom - 2);
    for (const ViewAreaItem* it : Area_Items(0, VA_CHECK)) {
      check_text = it->text;
      check_colour = it->colour;
      Host_Push_Click(a->left + it->x0 - 15, a->top + it->y0 - 4);
    }
    Push_Weiter(*a);
  });
  Host_Push_Tick();
  EXPECT_EQ(Show_Notice_Sheet_With_Check("Nicht mehr fragen"), 1);
  EXPECT_FALSE(Host_Events_Exhausted());
  EXPECT_EQ(check_text, "Nicht mehr fragen");
  EXPECT_EQ(check_colour, BLACK_CI);
  EXPECT_EQ(background, 0xC8DCFF);  // the caller's background
  Host_Push_Key(13);
  EXPECT_EQ(Show_Notice_Sheet_With_Check("Nicht mehr fragen"), 0);
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(MessageDrawing, OnlyAWideNoticeGetsAHorizontalSlider) {
  Host_Set_Screen_Size(1280, 1024);  // room for 800 pixels
  const int wide = Open_Message_Channel();
  Collect_Message("%s", std::string(150, 'W').c_str());
  int hslider = -1, window = 0;
  On_Tick([&] {
    if (const ScrollableViewArea* a = View_Area_Record(0)) {
      hslider = a->hslider;
      window = a->right - a->left + 1 + 17;
    }
    Host_Push_Key(13);
  });
  Host_Push_Tick();
  Show_Notice_Sheet();
  EXPECT_NE(hslider, 0);
  EXPECT_EQ(window, 800);
  Close_Message_Channel(wide);
  Channel({"kurz"});
  Host_Push_Tick();
  Show_Notice_Sheet();
  EXPECT_EQ(hslider, 0);
  EXPECT_FALSE(Host_Events_Exhausted());
}

TEST_F(MessageDrawing, TheChannelIsPrintedAsABoldNoticeList) {
  Restart_Print_List_Writers();
  Channel({"Erste Zeile", "Zweite"});
  MemFile out;
  Print_Message_Channel(out.get());
  // Two entries: height (2 + 0.8) x 0.38 = 1.064 cm; the widest shows 11
  // characters: 11 x 0.18 = 1.98 cm.
  EXPECT_EQ(out.Text(),
            "#OLI_reserveSpaceCM 1.564000\n#OLI_storeYPosition 0\n"
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.980000 0.000000 1.064000\n"
            " 1  0.000000 0.000000 0.000000 1.064000\n"
            " 1  0.000000 1.064000 1.980000 1.064000\n"
            " 1  1.980000 1.064000 1.980000 0.000000\n"
            " 1  1.980000 0.000000 0.000000 0.000000\n"
            " -1\n#OLI_restoreYPosition 0\n#OLI_setYPositionCM 1 0.190000\n"
            "#OLI_setMarginsCM 1 0.300000 0.000000\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE" "bErste Zeile\n \xCE" "bZweite\n#END_OF_TEXT\n"
            "#OLI_setMarginsCM 1 0.000000 0.000000\n");
  Restart_Print_List_Writers();
}

TEST_F(MessageDrawing, ABatchRunShowsTheNoticeOnStandardErrorAndNoSheet) {
  Channel({"^bBlech zu dünn"_cp});
  Host_Push_Key(13);
  Batch_Mode_Flag = 1;
  const int result = Show_Notice_Sheet();
  Batch_Mode_Flag = 0;
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Host_Events_Pending(), 1);  // nothing waited for the key
  EXPECT_EQ(host_lines, (std::vector<std::string>{"Blech zu dünn"_cp}));
}

}  // namespace

}  // namespace msgdraw_test

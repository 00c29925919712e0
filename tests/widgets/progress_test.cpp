// The progress panel (its size, bars filled to their value, greyed bars, a
// record claiming more than five bars) and the wait message, sampled on
// the headless screen; neither shows anything in a batch run.
#include "widgets/progress.h"

#include <string>
#include <vector>

#include "host/hostwin.h"
#include "itools/toolsmsg.h"
#include "jovlib/modctx.h"
#include "widgets/formtext.h"
#include "widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace progress_test {

namespace {

std::vector<std::string> lines;
void Catch_Line(const char* text) { lines.emplace_back(text); }

class Progress : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Restart_Progress_Feedback();
    lines.clear();
    Set_Host_Message_Sink(Catch_Line);
    Init_Progress_Panel_Record(&record, 1);
    std::snprintf(record.title, sizeof record.title, "Berechnung");
    std::snprintf(record.bars[0].text, sizeof record.bars[0].text, "Lastfall");
  }
  void TearDown() override {
    Restart_Progress_Feedback();
    Set_Host_Message_Sink(nullptr);
    ViewAreaTest::TearDown();
  }
  // The panel's area is the first one made.
  static constexpr int kSlot = 0;
  // Width -1 and one bar: b = 200, a = 79; the sheet (213, 180) to (426,
  // 300), its area from (227, 222).  The first bar's trough from content
  // (20, 37) to (160, 52), the bar's rows from 39.
  static constexpr int kAreaX = 227, kAreaY = 222;
  static int At(int x, int y) { return Pixel(kAreaX + x, kAreaY + y); }
  ProgressPanelRecord record;
};

TEST_F(Progress, ThePanelIsSizedByItsWidthAndBars) {
  // b = max(width, 200), a = 48 x bars + 31; the sheet is b + 14 by a + 42
  // around (320, 240), its area 14 in from the sides and 42 below the top.
  struct Case {
    int width, count, left, top, right, bottom;
  } cases[] = {
      {-1, 1, 227, 222, 412, 286},   // (213, 180) to (426, 300)
      {300, 2, 177, 198, 462, 310},  // a = 127: (163, 156) to (476, 324)
      {2000, 1, 29, 222, 610, 286},  // b at most 640 - 44 = 596: x from 15 to 624
      {-1, 7, 227, 126, 412, 382},   // five bars at most: a = 271, y from 84 to 396
  };
  for (const Case& c : cases) {
    record.width = c.width;
    record.count = c.count;
    Open_Progress_Panel(&record);
    ASSERT_EQ(Is_Progress_Panel_Open(), 1);
    const ScrollableViewArea* a = View_Area_Record(kSlot);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::vector<int>({a->left, a->top, a->right, a->bottom}),
              std::vector<int>({c.left, c.top, c.right, c.bottom}))
        << c.width << " " << c.count;
    Close_Progress_Panel();
    EXPECT_EQ(Is_Progress_Panel_Open(), 0);
  }
  EXPECT_EQ(View_Area_Record(kSlot), nullptr);  // the area went with the panel
}

TEST_F(Progress, AValueAtTheMaximumFillsTheTroughToWMinus42) {
  Open_Progress_Panel(&record);
  Set_Progress_Maximum(0, 10);
  Set_Progress_Value(0, 10);
  EXPECT_EQ(At(158, 39), 0x0058B0);  // the bar to W - 42
  EXPECT_EQ(At(159, 39), 0xFFFFE1);  // the trough
  EXPECT_EQ(At(160, 39), 0x000000);  // its frame at W - 40
  // Half way: round(5 / 10 x 136) + 22 = 90.
  Set_Progress_Value(0, 5);
  EXPECT_EQ(At(90, 39), 0x0058B0);
  EXPECT_EQ(At(91, 39), 0xFFFFE1);
  const ViewAreaItem* count = Area_Text(kSlot, "5 von 10");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x0, 160 - Measure_Form_Label_Width("5 von 10", 0));  // ends at W - 40
  record.bars[0].kind = 1;
  Step_Progress(0);
  EXPECT_EQ(Get_Progress_Value(0), 6);
  EXPECT_NE(Area_Text(kSlot, "6 von maximal 10"), nullptr);
  Set_Progress_Title(0, "Knoten 3");
  const ViewAreaItem* title = Area_Text(kSlot, "Knoten 3");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, FORM_INDEX_FONT);
}

TEST_F(Progress, ARemovedBarIsAGreyTroughThatStepsNoMore) {
  record.bars[0].maximum = 10;
  Open_Progress_Panel(&record);
  Set_Progress_Value(0, 3);
  Remove_Progress_Bar(0);
  Step_Progress(0);
  Step_Progress_With_Title(0, "weiter");
  Set_Progress_Value(0, 5);
  EXPECT_EQ(Get_Progress_Value(0), 0);
  EXPECT_EQ(At(30, 42), 0xE1E1E1);  // the empty trough
  EXPECT_EQ(At(20, 40), 0x505050);  // its frame
  const ViewAreaItem* text = Area_Text(kSlot, "Lastfall");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->colour, Nearest_RGB_Color(120, 120, 120));
  EXPECT_EQ(Get_Progress_Value(5), -1);
}

TEST_F(Progress, ARecordClaimingMoreThanFiveBarsDrawsFive) {
  ProgressPanelRecord* claimed = new ProgressPanelRecord;  // exactly its size on the heap
  Init_Progress_Panel_Record(claimed, PROGRESS_BARS_MAX);
  for (int i = 0; i < PROGRESS_BARS_MAX; ++i)
    std::snprintf(claimed->bars[i].text, PROGRESS_BAR_TEXT_SIZE, "Balken %d", i);
  claimed->count = 7;
  Open_Progress_Panel(claimed);
  Draw_Progress_Panel();
  EXPECT_EQ(Area_Items(kSlot, VA_TEXT).size(), 5u);
  ASSERT_NE(Area_Text(kSlot, "Balken 4"), nullptr);
  EXPECT_EQ(Area_Text(kSlot, "Balken 4")->y0, 30 + 4 * 47);
  Close_Progress_Panel();
  delete claimed;
}

TEST_F(Progress, ADisabledPanelNeitherOpensNorCloses) {
  Disable_Progress_Panel();
  Open_Progress_Panel(&record);
  EXPECT_EQ(Is_Progress_Panel_Open(), 0);
  EXPECT_EQ(View_Area_Record(kSlot), nullptr);
  Enable_Progress_Panel();
}

// The screen centre is (320, 240): the text line from (189, 287) to (443, 299).
TEST_F(Progress, TheWaitMessageShowsItsLineOnlyOnceShown) {
  Update_Wait_Message("Schritt %d", 1);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Pixel(190, 290), 0xFFFFFF);
  Show_Wait_Message("Schritt %d", 2);
  const std::string dots = "................... Bitte etwas Geduld ...................";
  EXPECT_EQ(lines, (std::vector<std::string>{" ", " ", " ", " ", " ", " ", dots, " "}));
  EXPECT_EQ(Pixel(190, 290), 0xD4D0C8);  // the cleared line
  bool dark = false;
  for (int y = 287; y <= 299; ++y)
    for (int x = 290; x <= 350; ++x) dark = dark || Pixel(x, y) == 0x000000;
  EXPECT_TRUE(dark);  // the text
  Update_Wait_Message("Schritt %d", 3);
  EXPECT_EQ(lines.size(), 8u);  // the box was shown once
  Close_Wait_Message();
  Host_Clear_Screen(15);
  Update_Wait_Message("Schritt %d", 4);
  EXPECT_EQ(Pixel(190, 290), 0xFFFFFF);
}

TEST_F(Progress, NothingShowsInABatchRunOrWithoutOutput) {
  Batch_Mode_Flag = 1;
  Open_Progress_Panel(&record);
  Show_Wait_Message("Schritt %d", 1);
  Batch_Mode_Flag = 0;
  Set_Message_Console(1);
  Show_Wait_Message("Schritt %d", 2);
  Set_Message_Console(0);
  Set_Message_Output_Off();
  Show_Wait_Message("Schritt %d", 3);
  Set_Message_Output_On();
  EXPECT_EQ(Is_Progress_Panel_Open(), 0);
  EXPECT_EQ(View_Area_Record(kSlot), nullptr);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Pixel(190, 290), 0xFFFFFF);
}

}  // namespace

}  // namespace progress_test

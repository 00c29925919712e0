// The leave dialog and the query sheet, run headless with scripted clicks:
// where the sheets stand, what each button and option answers, where a
// sheet reopens after the user moved it, and that a batch run opens none.
#include <cstring>
#include <string>
#include <vector>

#include "itools/feedback.h"
#include "jovlib/modctx.h"
#include "widgets/shelldlg.h"
#include "widgets/sketchpal.h"
#include "widgettest.h"

namespace {

class ShellSheets : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Use_Screen(1280, 1024);
    Init_Sketch_Palette();
    Restart_Shell_Dialogs();
  }
  void TearDown() override {
    Restart_Shell_Dialogs();
    Batch_Mode_Flag = 0;
    ViewAreaTest::TearDown();
  }
  static void Use_Screen(int w, int h) {
    Host_Set_Screen_Size(w, h);
    Host_Clear_Screen(12);  // red: the sheet's edges stand out
  }
  // At the next tick: whether the sheet covers exactly (x0, y0)-(x1, y1).
  void Expect_Sheet_At(int x0, int y0, int x1, int y1) {
    Sample_At_Ticks({{x0, y0}, {x1, y1}, {x0 - 1, y0}, {x0, y0 - 1}, {x1 + 1, y1}, {x1, y1 + 1}});
    Host_Push_Tick();
    sheet = {x0, y0, x1, y1};
  }
  void Check_Sheet_Samples() {
    ASSERT_EQ(samples.size(), 6u) << "no tick while the sheet was open";
    EXPECT_NE(samples[0], 0xFF0000) << sheet[0] << "," << sheet[1];
    EXPECT_NE(samples[1], 0xFF0000) << sheet[2] << "," << sheet[3];
    for (int i = 2; i < 6; ++i) EXPECT_EQ(samples[i], 0xFF0000) << "sample " << i;
  }
  // The buttons of a sheet (x0, y0)-(x1, y1): framed, 32 x 24 pixels.
  static void Click_Cancel(int x0, int y1) { Host_Push_Click(x0 + 30 + 16, y1 - 28 + 12); }
  static void Click_OK(int x1, int y1) { Host_Push_Click(x1 - 50 + 16, y1 - 28 + 12); }
  std::vector<int> sheet;
};

TEST_F(ShellSheets, TheLeaveDialogStandsCentredAndAnswersTheChosenOption) {
  // 1280 x 1024: content 280 - 40 wide, sheet 260 x 155 around (640, 512),
  // its top 77 above the centre.
  const int x0 = 510, y0 = 435, x1 = 769, y1 = 589;
  // An option's text starts at (x0 + 10 + 40, y0 + 40 + its y).
  const int option_x = x0 + 50 + 20, keep_y = y0 + 40 + 38 - 4, drop_y = y0 + 40 + 56 - 4;
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> options;  // clicked in turn
    bool ok;
    int answer;
  } cases[] = {
      {"OK at once", {}, true, 1},
      {"without saving", {{option_x, drop_y}}, true, 0},
      {"opens with saving again", {}, true, 1},
      {"changed twice", {{option_x, drop_y}, {option_x, keep_y}}, true, 1},
      {"cancelled", {{option_x, drop_y}}, false, -1},
  };
  for (const auto& c : cases) {
    Expect_Sheet_At(x0, y0, x1, y1);
    for (const auto& o : c.options) Host_Push_Click(o.first, o.second);
    if (c.ok)
      Click_OK(x1, y1);
    else
      Click_Cancel(x0, y1);
    EXPECT_EQ(Leave_Dialog(), c.answer) << c.what;
    Check_Sheet_Samples();
    EXPECT_EQ(Pixel(x0 + 100, y0 + 60), 0xFF0000) << c.what;  // the screen is given back
  }
}

TEST_F(ShellSheets, OnALowScreenTheLeaveDialogScrollsItsOptions) {
  Use_Screen(1280, 174);  // H - 104 = 70 does not exceed the options' 70
  // Sheet H - 20 = 154 high, 77 above the centre (640, 87); content
  // 280 - 57 = 223 wide plus the slider, H - 105 = 69 high.
  Expect_Sheet_At(510, 10, 769, 163);
  ScrollableViewArea area = {};
  On_Tick([&] {
    samples.clear();
    for (const auto& p : std::vector<std::pair<int, int>>{{510, 10}, {769, 163}, {509, 10}, {510, 9}, {770, 163}, {769, 164}})
      samples.push_back(Pixel(p.first, p.second));
    for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot)
      if (const ScrollableViewArea* a = View_Area_Record(slot)) area = *a;
  });
  Host_Push_Tick();
  Click_Cancel(510, 163);
  EXPECT_EQ(Leave_Dialog(), -1);
  Check_Sheet_Samples();
  EXPECT_EQ(area.left, 520);
  EXPECT_EQ(area.top, 50);
  EXPECT_EQ(area.right, 520 + 223);  // the slider stands right of it
  EXPECT_EQ(area.bottom, 50 + 69);
  EXPECT_NE(area.vslider, 0);
}

TEST_F(ShellSheets, AMovedLeaveDialogReopensWhereItWasLeft) {
  Host_Push_Mouse_Button(1, 1, 640, 445);  // in the title bar
  Host_Push_Mouse_Move(740, 495);
  Host_Push_Mouse_Button(1, 0, 740, 495);
  Click_Cancel(510 + 100, 589 + 50);
  EXPECT_EQ(Leave_Dialog(), -1);

  Expect_Sheet_At(610, 485, 869, 639);
  Click_OK(869, 639);
  EXPECT_EQ(Leave_Dialog(), 1);
  Check_Sheet_Samples();
}

// The body of the query sheet in the tests: one line, and what it was given.
struct BodyCall {
  int calls = 0;
  int x = 0, y = 0;
  int mouse_x = 0, mouse_y = 0;
};

void Test_Body(int view, int x, int* y, void* data) {
  BodyCall* call = static_cast<BodyCall*>(data);
  ++call->calls;
  call->x = x;
  call->y = *y;
  msStat(&call->mouse_x, &call->mouse_y);
  Add_Text_Item_to_Area(view, x, *y, "Wirklich?", Sketch_Palette.normal_font, Sketch_Palette.black, 0);
  *y += 18;
}

TEST_F(ShellSheets, TheQuerySheetOffersOKOnlyToQuestions) {
  // 390 x 115 on 1280 x 1024: sheet 410 x 200 around (640, 512).
  const int x0 = 435, y0 = 412, x1 = 844, y1 = 611;
  const int ok_x = x1 - 50 + 16, cancel_x = x0 + 30 + 16, button_y = y1 - 28 + 12;
  const int ok_centre = x1 - 50 + 15, cancel_centre = x0 + 30 + 15, centre_y = y1 - 28 + 11;
  const struct {
    int mode;
    bool click_ok_first;  // a click where OK stands (nothing without it), then cancel
    int answer;
    int mouse_x;  // where the mouse was put
  } cases[] = {
      {1, true, 1, ok_centre},      {0, true, 1, cancel_centre}, {1, false, 0, ok_centre},
      {2, true, 0, cancel_centre}, {-1, true, 0, cancel_centre},
  };
  for (const auto& c : cases) {
    BodyCall call;
    Expect_Sheet_At(x0, y0, x1, y1);
    if (c.click_ok_first) Host_Push_Click(ok_x, button_y);
    Host_Push_Click(cancel_x, button_y);  // left queued when OK ended the sheet
    EXPECT_EQ(Ask_Query_Sheet(c.mode, 390, 115, nullptr, &call, Test_Body), c.answer) << c.mode;
    Host_Reset_Events();
    Check_Sheet_Samples();
    EXPECT_GE(call.calls, 1);
    EXPECT_EQ(call.x, 20);
    EXPECT_EQ(call.y, 20);
    EXPECT_EQ(call.mouse_x, c.mouse_x) << c.mode;
    EXPECT_EQ(call.mouse_y, centre_y) << c.mode;
  }
}

bool Dark(int rgb) { return (rgb >> 16 & 255) + (rgb >> 8 & 255) + (rgb & 255) < 300; }

// A body whose line is longer than the width asked for.
const char* const kLongLine = "Zeichen bis zum Zeilenende werden als Kommentar interpretiert.";
void Long_Line_Body(int view, int x, int* y, void*) {
  Add_Text_Item_to_Area(view, x, *y, kLongLine, Sketch_Palette.normal_font, Sketch_Palette.black, 0);
  *y += 18;
}

TEST_F(ShellSheets, AQuerySheetWidensToItsLongestLineSoThatNoTextIsCut) {
  // The line of width w starts at 20 in the body; the body grows to
  // 20 + w + 10 and the sheet keeps 10 more on the right: body w + 40,
  // sheet w + 60 around x 640; 115 high as asked: y 412 to 611.
  const int w = Get_Text_Pixel_Width_In_Font(kLongLine, Sketch_Palette.normal_font);
  ASSERT_GT(w + 40, 390);  // too long for the width asked
  const int m = w + 60, x0 = 640 - m / 2, x1 = x0 + m - 1;
  Expect_Sheet_At(x0, 412, x1, 611);
  // The line's last letter stands inside the body: dark ink (the text is
  // smoothed) in its last pixels.
  const int text_end = x0 + 10 + 20 + w, line_y = 412 + 40 + 20;
  bool inked = false;
  auto sample = tick_action;
  On_Tick([&] {
    sample();
    for (int x = text_end - 5; x < text_end && !inked; ++x)
      for (int y = line_y - 10; y <= line_y + 2 && !inked; ++y) inked = Dark(Pixel(x, y));
  });  // at the tick that Expect_Sheet_At queued
  Click_Cancel(x0, 611);
  EXPECT_EQ(Ask_Query_Sheet(1, 390, 115, nullptr, nullptr, Long_Line_Body), 0);
  Check_Sheet_Samples();
  EXPECT_TRUE(inked);
}

TEST_F(ShellSheets, ABatchRunOpensNoSheet) {
  Batch_Mode_Flag = 1;
  BodyCall call;
  EXPECT_EQ(Leave_Dialog(), -1);
  EXPECT_EQ(Ask_Query_Sheet(1, 390, 115, nullptr, &call, Test_Body), 0);
  EXPECT_EQ(call.calls, 0);
  EXPECT_EQ(Pixel(640, 512), 0xFF0000);
  EXPECT_FALSE(Host_Events_Exhausted());  // nothing waited for an event
}

}  // namespace

// Screen feedback: pick test, progress bars, wait animation, deadlines and
// the sand clock, rubber band and zoom, text widths.
#include "itools/feedback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"

namespace {

class Feedback : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(400, 300);
    Host_Reset_State();
    Host_Clear_Screen(15);
  }
  void TearDown() override {
    Stop_Wait_Animation();
    for (int slot = 0; slot < 6; ++slot) Close_Progress_Bar(slot);
    Set_Pick_Tolerance(3);
  }
};

std::vector<int> Snapshot(void) {
  std::vector<int> all;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) all.push_back(Host_Read_Screen_Pixel(x, y));
  return all;
}

int Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

}  // namespace

TEST_F(Feedback, PointNearLineWithinTheTolerance) {
  // Segment (0,0)-(10,0), tolerance 3: the box is -3 < x < 13, -3 < y < 3
  // and the distance from the line is |y|.
  struct Case { int x1, y1, x2, y2, x, y, near; } cases[] = {
      {0, 0, 10, 0, 5, 2, 1},   // distance 2
      {0, 0, 10, 0, 5, 4, 0},   // distance 4
      {0, 0, 10, 0, 13, 0, 0},  // on the line's extension, at the box edge
      {0, 0, 10, 0, 12, 0, 1},  // inside the widened box
      {0, 0, 10, 0, 5, -3, 0},  // on the box edge
      {4, 4, 4, 4, 4, 4, 0},    // a segment of length 0
      {0, 0, 10, 10, 5, 7, 1},  // distance |10*7 - 10*5| / sqrt(200) = 1.414
      {0, 0, 10, 10, 2, 7, 0},  // distance 50 / 14.142 = 3.54
  };
  for (const auto& c : cases)
    EXPECT_EQ(Is_Point_Near_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y), c.near)
        << c.x << "," << c.y;
  Set_Pick_Tolerance(5);
  EXPECT_EQ(Get_Pick_Tolerance(), 5);
  EXPECT_EQ(Is_Point_Near_Line(0, 0, 10, 0, 5, 4), 1);
}

TEST_F(Feedback, SeventhProgressBarFindsNoSlot) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 50, 0), i);
  EXPECT_EQ(Open_Progress_Bar(10, 200, 50, 0), -1);
  Close_Progress_Bar(2);
  EXPECT_EQ(Open_Progress_Bar(10, 200, 50, 0), 2);  // the freed slot comes back
}

TEST_F(Feedback, ProgressBarLengthFollowsTheFraction) {
  const int slot = Open_Progress_Bar(20, 20, 100, 0);
  struct Case { double fraction; int length; } cases[] = {
      {0.5, 50}, {0.257, 25}, {1.5, 100}, {-0.2, 0}, {1.0, 100}, {0.999, 99}};
  for (const Case& c : cases) {
    Set_Progress_Bar(slot, c.fraction);
    EXPECT_EQ(Get_Progress_Bar_Length(slot), c.length) << c.fraction;
  }
  Set_Progress_Bar(7, 0.5);  // outside the slots: nothing
  EXPECT_EQ(Get_Progress_Bar_Length(7), -1);
}

TEST_F(Feedback, ProgressBarDrawsItsShadesAndEndLine) {
  const int slot = Open_Progress_Bar(20, 20, 100, 0);
  Set_Progress_Bar(slot, 0.5);  // length 50: columns 20 to 70
  struct Case { int x, y, rgb; } cases[] = {
      {30, 20, Rgb(32, 96, 192)},   {30, 21, Rgb(0, 127, 207)},  {30, 22, Rgb(113, 175, 229)},
      {30, 23, Rgb(166, 202, 240)}, {30, 26, Rgb(32, 96, 192)},  {30, 27, Rgb(32, 64, 128)},
      {70, 23, 0},                  {80, 23, Rgb(235, 245, 225)}, {19, 23, 0},
      {30, 19, 0},                  {30, 28, Rgb(255, 251, 240)}, {121, 23, Rgb(255, 251, 240)}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
  Set_Progress_Bar(slot, 0.2);  // shrinks to 20: the end line moves back
  EXPECT_EQ(Host_Read_Screen_Pixel(40, 23), 0);
  EXPECT_EQ(Host_Read_Screen_Pixel(70, 23), Rgb(235, 245, 225));
  Close_Progress_Bar(slot);
  int r, g, b;
  pxQCR(GetJOVColor(-1), &r, &g, &b);
  EXPECT_EQ(Host_Read_Screen_Pixel(30, 23), Rgb(r, g, b));
  EXPECT_EQ(Host_Read_Screen_Pixel(18, 23), 0xFFFFFF);  // the cleared part ends at x - 1
}

TEST_F(Feedback, FramedProgressBarPutsTheScreenBack) {
  pxFgc(12);
  pxRect(0, 0, 399, 299);
  const std::vector<int> before = Snapshot();
  const int slot = Open_Progress_Bar(50, 50, 120, 1);
  Set_Progress_Bar(slot, 0.75);
  EXPECT_NE(Snapshot(), before);
  Close_Progress_Bar(slot);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Feedback, WaitAnimationCentredOnTheScreenStartsAt471And343) {
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  Host_Set_Screen_Size(1024, 768);
  Host_Clear_Screen(15);
  Start_Wait_Animation(-1, -1);
  // Frame 0 is a light disc of radius 40 around (471 + 42, 343 + 42) with a
  // grey rim; the key colour around it leaves the screen white.
  bool drawn = false;
  for (int i = 0; i < 2000 && !drawn; ++i) {  // up to 10 s on a loaded machine
    drawn = Host_Read_Screen_Pixel(513, 385) == Rgb(240, 240, 240);
    if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(drawn);
  Host_Draw_Lock();
  EXPECT_EQ(Host_Read_Screen_Pixel(471, 343), 0xFFFFFF);  // a key-coloured corner
  EXPECT_EQ(Host_Read_Screen_Pixel(470, 385), 0xFFFFFF);  // left of the frame
  EXPECT_EQ(Host_Read_Screen_Pixel(472, 385), Rgb(128, 128, 128));  // the rim at 513 - 41
  EXPECT_EQ(Host_Read_Screen_Pixel(513, 344), Rgb(128, 128, 128));  // the rim at 385 - 41
  Host_Draw_Unlock();
  Stop_Wait_Animation();
  EXPECT_EQ(Host_Read_Screen_Pixel(513, 385), 0xFFFFFF);  // the background is back
}

TEST_F(Feedback, DeadlineAndSandClock) {
  TestClock clock;
  Set_Timeout(0.05);
  EXPECT_EQ(Is_Timeout_Reached(), 0);
  clock.Advance(0.049);
  EXPECT_EQ(Is_Timeout_Reached(), 0);
  clock.Advance(0.001);
  EXPECT_EQ(Is_Timeout_Reached(), 1);  // reached at the deadline itself
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  Set_Timeout(60.0);
  Start_Sand_Clock(100, 100, 14);
  EXPECT_EQ(Is_Timeout_Reached(), 1);  // the deadline is now
  Tick_Sand_Clock();
  EXPECT_EQ(Is_Timeout_Reached(), 0);  // the next frame is due 0.05 s later
  clock.Advance(0.05);
  EXPECT_EQ(Is_Timeout_Reached(), 1);
  EXPECT_EQ(Host_Read_Screen_Pixel(100, 100), 0xFFFF00);  // the key shows the fill colour
  EXPECT_EQ(Host_Read_Screen_Pixel(131, 161), 0xFFFF00);
  EXPECT_EQ(Host_Read_Screen_Pixel(132, 162), 0xFFFFFF);
  EXPECT_EQ(Host_Read_Screen_Pixel(110, 2), 0xFFFFFF);
  Host_Clear_Screen(15);
  Set_Timeout(60.0);
  Tick_Sand_Clock();  // before the deadline: nothing is drawn
  EXPECT_EQ(Host_Read_Screen_Pixel(100, 100), 0xFFFFFF);
}

TEST_F(Feedback, TextWidthsInPixels) {
  EXPECT_EQ(Get_Text_Pixel_Width(nullptr), 0);
  EXPECT_EQ(Get_Text_Pixel_Width_In_Font("abc", 0), 24);
  Set_RFont(0x1000);
  const int in_dialog_font = Get_Text_Pixel_Width("Strebe 1");
  EXPECT_GT(in_dialog_font, 30);
  EXPECT_EQ(Get_Text_Pixel_Width_In_Font("Strebe 1", 0), 64);
  EXPECT_EQ(Get_RFont(), 0x1000);  // the font is given back
  EXPECT_EQ(Get_Text_Pixel_Width("Strebe 1"), in_dialog_font);
}

TEST_F(Feedback, RubberBandFollowsTheMouseAndLeavesNoTrace) {
  for (int x = 0; x < 400; x += 7) {
    pxFgc(Nearest_RGB_Color(x % 256, 100, 200));
    pxLine(x, 0, x, 299);
  }
  const std::vector<int> before = Snapshot();
  Host_Push_Mouse_Button(1, 1, 10, 10);
  GetJOVMessage(JOV_MSG_LEFT, nullptr);  // the press that starts the band
  Host_Push_Mouse_Move(50, 50);
  Host_Push_Mouse_Move(60, 70);
  Host_Push_Mouse_Button(1, 0, 60, 70);
  int x1 = 0, y1 = 0;
  Rubber_Band_Rectangle(10, 10, &x1, &y1);
  EXPECT_EQ(x1, 60);
  EXPECT_EQ(y1, 70);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Feedback, ZoomAnimationLeavesNoTrace) {
  const std::vector<int> before = Snapshot();
  Set_Zoom_Animation(3, 0);
  Animate_Zoom_Rect(10, 10, 20, 20, 100, 100, 200, 150);
  Set_Zoom_Animation(-1, 0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Feedback, SavedRectangleIsClearedAndComesBack) {
  pxFgc(12);
  pxRect(0, 0, 100, 100);
  Save_And_Clear_Rect(10, 10, 20, 20);
  int r, g, b;
  pxQCR(GetJOVColor(-1), &r, &g, &b);
  EXPECT_EQ(Host_Read_Screen_Pixel(15, 15), Rgb(r, g, b));
  Restore_Saved_Rect();
  EXPECT_EQ(Host_Read_Screen_Pixel(15, 15), 0xFF0000);
  Restore_Saved_Rect();  // nothing saved any more: nothing happens
}

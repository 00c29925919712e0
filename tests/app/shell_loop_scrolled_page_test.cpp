// The input page scrolled: its right column, the check options and the
// sketch of the joint, stays at the visible top through an edit that
// shortens the page and after the wheel or the slider moved it, read from
// the screen.
#include <string>
#include <utility>
#include <vector>

#include "shell_loop_fixture.h"
#include "widgets/sketchpal.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_scrolled_page_test {

using namespace shell_loop;

namespace {

// The view area's vertical scroll position.
int Scrolled(void) {
  int x = 0, y = 0;
  Get_View_Area_Scroll_Position(0, &x, &y);
  return y;
}

// The first screen row, from the page area's top, that shows the sketch's
// background in the column 3 pixels inside the sketch's left edge: where
// the panel is drawn.
int Sketch_Panel_Top(void) {
  const Point corner = Item_Point(VA_DRAW_CALLBACK, nullptr, 3, 0);
  int r = 0, g = 0, b = 0;
  pxQCR(Sketch_Palette.section_fill, &r, &g, &b);
  const int fill = r << 16 | g << 8 | b;
  for (int y = 55; y < 1024; ++y)
    if (Host_Read_Screen_Pixel(corner.x, y) == fill) return y;
  return -1;
}

// The screen point (dx, dy) from the anchor of the numeric field bound to
// the double; (-1, -1) for none.
Point Float_Field_Point(const double* value, int dx, int dy) {
  return Item_Point_Where([&](const ViewAreaItem& it) { return it.type == VA_FLOAT_FIELD && it.real_value == value; },
                          dx, dy);
}

// The baseline, in page pixels, of the field bound to the value.
int Field_Baseline(const void* value) {
  const ScrollableViewArea* a = View_Area_Record(0);
  for (const ViewAreaItem* it = a ? a->first : nullptr; it; it = it->next)
    if ((it->type == VA_FLOAT_FIELD && it->real_value == value) || (it->type == VA_TEXT_FIELD && it->text == value))
      return it->y0;
  return -1;
}

// A point on the page's vertical slider, in the middle of its width, at
// the height y of the screen.
Point On_The_Slider(int y) {
  const ScrollableViewArea* a = View_Area_Record(0);
  return {a->right + 8, y};
}

}  // namespace

// The page builds its right column at the scroll position the area shows.
// Scrolled to its end (266 px of the example's page of 1205 in a window of
// 938 + 1), a click that takes brace 2 from the catalogue shortens the page
// by 31 px: the area can scroll only 235 px now and moved up, and the
// column, built at 266, stood 31 px too low, the top of the right column
// blank above it, until the mouse moved.  It stands where it stood before
// any scrolling, at once.
TEST_F(ShellRun, AnEditThatShortensTheScrolledInputPageKeepsTheRightColumnAtTheVisibleTop) {
  Start_Component();
  int unscrolled = -1, at_end = -1;
  At_Tick([&] {
    ASSERT_EQ(Scrolled(), 0);
    unscrolled = Sketch_Panel_Top();
  });
  Host_Push_Mouse_Move(300, 600);
  Host_Push_Wheel(-10);  // as far down as it goes
  At_Tick([&] {
    at_end = Scrolled();
    // The library option of brace 2, the first option bound to its source.
    const Point option = Item_Point(VA_OPTION, &Joint_Data.geometry.braces[1].profile.source, -14, -4);
    ASSERT_GE(option.x, 0);
    Host_Push_Front_Mouse_Button(1, 0, option.x, option.y);
    Host_Push_Front_Mouse_Button(1, 1, option.x, option.y);
  });
  At_Tick([&] {
    EXPECT_EQ(Joint_Data.geometry.braces[1].profile.source, PROFILE_SOURCE_LIBRARY);
    EXPECT_GT(Scrolled(), 0);
    EXPECT_LT(Scrolled(), at_end);  // the shorter page moved the area up
    EXPECT_EQ(Sketch_Panel_Top(), unscrolled);
  });
  Leave(false);
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_GT(unscrolled, 55);
  EXPECT_GT(at_end, 0);
}

// The wheel scrolls the page without a click: the page is built again for
// the position it then shows, so that the right column stands at the
// visible top as it did before any scrolling.  The example's page of 1205
// pixels scrolls 266 in its window: 5 steps of the wheel (93 pixels each)
// take it to its end, where brace 1's angle is typed; the wheel turned back
// up without a move of the mouse left the column drawn 266 pixels low, as
// built for the end.  So at the end after brace 2 was taken from the
// catalogue (the page then scrolls 235 pixels): 235 pixels low.
TEST_F(ShellRun, AfterTheWheelTheRightColumnStandsAtTheVisibleTop) {
  Start_Component();
  int unscrolled = -1;
  std::vector<std::pair<int, int>> scrolled_and_top;  // after each turn of the wheel
  auto look = [&] { scrolled_and_top.push_back({Scrolled(), Sketch_Panel_Top()}); };
  At_Tick([&] {
    unscrolled = Sketch_Panel_Top();
    Host_Push_Mouse_Move(300, 600);
    Host_Push_Wheel(-5);
    At_Tick([&] {
      look();
      const Point angle = Float_Field_Point(&Joint_Data.geometry.braces[0].angle, 10, -4);
      ASSERT_GT(angle.y, 55);
      Host_Push_Click(angle.x, angle.y);
      Host_Push_Keys("50");
      Host_Push_Key(13);
      Host_Push_Wheel(5);  // back up, the mouse still on the field
      At_Tick([&] {
        look();
        EXPECT_EQ(Joint_Data.geometry.braces[0].angle, 50.0);
        Host_Push_Wheel(-10);
        At_Tick([&] {
          // The library option of brace 2, the first option bound to its source.
          const Point option = Item_Point(VA_OPTION, &Joint_Data.geometry.braces[1].profile.source, -14, -4);
          ASSERT_GE(option.x, 0);
          Host_Push_Click(option.x, option.y);
          Host_Push_Wheel(10);
          At_Tick([&] {
            look();
            EXPECT_EQ(Joint_Data.geometry.braces[1].profile.source, PROFILE_SOURCE_LIBRARY);
            Leave(false);
          });
        });
      });
    });
  });
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_GT(unscrolled, 55);
  const std::vector<std::pair<int, int>> seen = {{266, unscrolled}, {0, unscrolled}, {0, unscrolled}};
  EXPECT_EQ(scrolled_and_top, seen);
}

// So does the slider: a press on its track below the thumb scrolls the
// page by its window, to the end (266 pixels), one above the thumb back to
// the top; the column stood where the last build had put it.
TEST_F(ShellRun, AfterThePageSliderMovedTheRightColumnStandsAtTheVisibleTop) {
  Start_Component();
  int unscrolled = -1;
  std::vector<std::pair<int, int>> scrolled_and_top;
  At_Tick([&] {
    unscrolled = Sketch_Panel_Top();
    Click(On_The_Slider(900));
    At_Tick([&] {
      scrolled_and_top.push_back({Scrolled(), Sketch_Panel_Top()});
      Click(On_The_Slider(80));
      At_Tick([&] {
        scrolled_and_top.push_back({Scrolled(), Sketch_Panel_Top()});
        Leave(false);
      });
    });
  });
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_GT(unscrolled, 55);
  const std::vector<std::pair<int, int>> seen = {{266, unscrolled}, {0, unscrolled}};
  EXPECT_EQ(scrolled_and_top, seen);
}

// Tab and Shift+Tab that move the editing to a field out of view scroll
// the page as the wheel does: the page is built for the position it then
// shows, so that the right column stands at the visible top while the
// field is edited and after Enter or Esc ended the editing; it had moved
// with the page, by as much as the page scrolled, until the editing ended.
// The page's window is 938 pixels high (1024 - 55 above, 14 and the
// slider's 17 below); a field brought into view from below stands with its
// baseline 5 pixels above the window's lower edge (scrolled to baseline +
// 5 - 938), one from above with its baseline 13 pixels below the upper
// edge (scrolled to baseline - 13).  One wheel step (93 pixels) down,
// brace 1's angle is clicked and four Tabs go on to brace 2's height,
// width, wall and angle, each below the fold; the angle typed 50 is kept
// by Enter.  From there Shift+Tab goes back from the throat of the welds
// to the grade's designation above the window; "X" typed there is dropped
// by Esc.
TEST_F(ShellRun, TabIntoAFieldOutOfViewKeepsTheRightColumnAtTheVisibleTop) {
  Start_Component();
  int unscrolled = -1, angle_2 = -1, label = -1;
  std::vector<std::pair<int, int>> scrolled_and_top;
  auto look = [&] { scrolled_and_top.push_back({Scrolled(), Sketch_Panel_Top()}); };
  JointRecord& j = Joint_Data;
  At_Tick([&] {
    unscrolled = Sketch_Panel_Top();
    angle_2 = Field_Baseline(&j.geometry.braces[1].angle);
    Host_Push_Mouse_Move(300, 600);
    Host_Push_Wheel(-1);
    At_Tick([&] {
      look();
      const Point angle = Float_Field_Point(&j.geometry.braces[0].angle, 10, -4);
      ASSERT_LT(angle.y, 55 + 938 - 5);
      ASSERT_GT(angle_2 - Scrolled(), 938 - 4);  // below the fold
      Host_Push_Click(angle.x, angle.y);
      for (int k = 0; k < 4; ++k) Host_Push_Key(9);
      Host_Push_Keys("50");
      At_Tick([&] {
        look();  // brace 2's angle in its editor
        Host_Push_Key(13);
        At_Tick([&] {
          look();
          EXPECT_EQ(j.geometry.braces[1].angle, 50.0);
          label = Field_Baseline(j.commonMaterial.label);
          ASSERT_LT(label - Scrolled(), 13);  // above the window's top
          const Point throat = Float_Field_Point(&j.weld.throat, 10, -4);
          ASSERT_GT(throat.y, 55 + 7);
          Host_Push_Click(throat.x, throat.y);
          Host_Push_Key(HOST_KEY_SHIFT_TAB);
          Host_Push_Keys("X");
          At_Tick([&] {
            look();  // the designation in its editor
            Host_Push_Key(27);
            At_Tick([&] {
              look();
              EXPECT_EQ(std::string(j.commonMaterial.label).find('X'), std::string::npos);
              Leave(false);
            });
          });
        });
      });
    });
  });
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_GT(unscrolled, 55);
  const int at_angle_2 = angle_2 + 5 - 938, at_label = label - 13;
  const std::vector<std::pair<int, int>> seen = {{93, unscrolled},         {at_angle_2, unscrolled},
                                                 {at_angle_2, unscrolled}, {at_label, unscrolled},
                                                 {at_label, unscrolled}};
  EXPECT_EQ(scrolled_and_top, seen);
}

}  // namespace shell_loop_scrolled_page_test

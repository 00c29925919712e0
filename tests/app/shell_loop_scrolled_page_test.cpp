// The input page scrolled: its right column, the check options and the
// sketch of the joint, stays at the visible top through an edit that
// shortens the page, read from the screen.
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

}  // namespace shell_loop_scrolled_page_test

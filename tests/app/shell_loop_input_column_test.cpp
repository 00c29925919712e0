// The input page's left column as the screen shows it right after a click
// whose consequence moves its blocks: the check of "Knotenexzentrizität
// vermeiden", whose derived gap brings the overlap's lines in.
#include <string>
#include <vector>

#include "shell_loop_fixture.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace shell_loop_input_column_test {

using namespace shell_loop;

namespace {

// The screen point of the first item of the type whose text is the one
// given; (-1, -1) for none.
Point Text_Point(int type, const char* text) {
  return Item_Point_Where(
      [&](const ViewAreaItem& it) { return it.type == type && it.text && std::string(it.text) == text; }, 0, 0);
}

// The pixels of the box that are nearly black: the letters of a label.
int Dark_Pixels(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int rgb = Host_Read_Screen_Pixel(x, y);
      n += (rgb >> 16 & 255) < 90 && (rgb >> 8 & 255) < 90 && (rgb & 255) < 90;
    }
  return n;
}

// The letters of a heading of the left column, from its baseline point
// up to the tops of its capitals, over the 80 pixels it takes.
int Heading_Letters(const char* heading) {
  const Point p = Text_Point(VA_TEXT, heading);
  if (p.x < 0) return -1;
  return Dark_Pixels(p.x, p.y - 10, p.x + 80, p.y + 1);
}

// The left column of the page as the screen shows it.
std::vector<int> Left_Column(void) {
  std::vector<int> pixels;
  for (int y = 56; y < 1024 - 32; ++y)
    for (int x = 10; x < 1280 / 2 - 20; ++x) pixels.push_back(Host_Read_Screen_Pixel(x, y));
  return pixels;
}

}  // namespace

// Braces at 80° on the example's RHS 200 × 150 chord meet on its axis with
// a gap of 100·sin 160°/sin² 80° - 2·40/sin 80° = 35.26 - 81.23 = -45.97
// mm: the tick makes the joint overlapped, and the lines of the overlapping
// brace and of its hidden toe appear above the chord's block, which moves
// down by two lines.  The blocks' backgrounds stood where the build before
// had put them, over "Gurt-Typ", "Streben-Typ" and the lower half of the
// hidden toe's line, until the mouse moved: the column is whole at once.
TEST_F(ShellRun, TickingTheEccentricityOptionDrawsTheWholeInputColumnAtOnce) {
  Start_Component();
  int gurt = -1, streben = -1;
  double gap = 0.0;
  std::vector<int> at_the_tick, after_a_move;
  At_Tick([&] {
    JointGeometryRecord& g = Joint_Data.geometry;
    g.avoidEccentricity = 0;
    g.braces[0].angle = g.braces[1].angle = 80;
    Host_Push_Mouse_Move(300, 600);  // the page built with them
    At_Tick([&] {
      const Point check = Item_Point(VA_CHECK, &Joint_Data.geometry.avoidEccentricity, -14, -4);
      ASSERT_GE(check.x, 0);
      EXPECT_EQ(Text_Point(VA_CHECK, "verborgener Rand der \x81" "berlappten Strebe verschwei\xE1t").x, -1);
      Host_Push_Click(check.x, check.y);
      At_Tick([&] {
        gap = Joint_Data.geometry.gap;
        gurt = Heading_Letters("Gurt-Typ");
        streben = Heading_Letters("Streben-Typ");
        at_the_tick = Left_Column();
        Host_Push_Mouse_Move(310, 600);
        At_Tick([&] {
          after_a_move = Left_Column();
          Leave(false);
        });
      });
    });
  });
  EXPECT_EQ(Run_Interactive_Shell(), 0);
  EXPECT_TRUE(tick_actions.empty());
  EXPECT_NEAR(gap, -45.97, 0.005);
  EXPECT_GT(gurt, 20);
  EXPECT_GT(streben, 20);
  ASSERT_FALSE(at_the_tick.empty());
  EXPECT_TRUE(at_the_tick == after_a_move);
}

}  // namespace shell_loop_input_column_test

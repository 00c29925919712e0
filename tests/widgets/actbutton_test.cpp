// The action button: its hot spot and tool tip, its picture, and a click
// that reaches the caller's int when the page is built again.
#include <cstring>

#include "widgets/actbutton.h"
#include "widgets/sketchpal.h"
#include "widgettest.h"

namespace {

class ActionButtonTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Init_Sketch_Palette();
    slot = Open_Area();
  }
  // The last item of the area.
  const ViewAreaItem* Last() { return View_Area_Record(slot)->last; }
  int Count(int type) {
    int n = 0;
    for (const ViewAreaItem* it = View_Area_Record(slot)->first; it; it = it->next) n += it->type == type;
    return n;
  }
  ScopedEnv exec{"EXEC", HP_EXEC_DIR};
  int slot = -1;
};

TEST_F(ActionButtonTest, HotSpotCoversThePictureAndALabelShownBesideIt) {
  const struct {
    const char* label;
    int mode;
    int x1;           // right edge of the hot spot for x = 100
    int texts;        // text items added
    const char* tip;  // tool tip
  } cases[] = {
      {nullptr, 0, 93, 0, nullptr},          // 13 x 13 over the picture only
      {"", 0, 93, 0, nullptr},
      {"0123456789", 0, 153, 1, "0123456789"},  // 10 characters widen it by 60
      {"0123456789", 1, 93, 0, "0123456789"},   // label only as the tool tip
  };
  for (const auto& c : cases) {
    Clear_View_Area(slot);
    int flag = 0;
    Add_Action_Button(slot, 100, 50, &flag, c.label, c.mode);
    const ViewAreaItem* spot = Last();
    ASSERT_EQ(spot->type, VA_HOT_SPOT);
    EXPECT_EQ(spot->x0, 80);
    EXPECT_EQ(spot->y0, 41);
    EXPECT_EQ(spot->x1, c.x1);
    EXPECT_EQ(spot->y1, 54);
    EXPECT_EQ(spot->aux, 18);  // hand cursor
    EXPECT_EQ(Count(VA_TEXT), c.texts);
    EXPECT_EQ(Count(VA_PICTURE), 1);
    if (c.tip)
      EXPECT_STREQ(spot->text, c.tip);
    else
      EXPECT_EQ(spot->text, nullptr);
  }
}

TEST_F(ActionButtonTest, ClickSetsOnlyTheClickedButtonsIntAtTheNextBuild) {
  int first = 0, second = 0;
  auto build = [&] {
    Clear_View_Area(slot);
    Add_Action_Button(slot, 100, 50, &first, "erste", 0);
    Add_Action_Button(slot, 100, 80, &second, "zweite", 0);
    Show_View_Area(slot);
  };
  build();
  EXPECT_NE(Pixel(SX(86), SY(48)), 0xFFFFFF);  // the picture is drawn
  Host_Push_Click(SX(86), SY(78));              // on the second button's picture
  EXPECT_EQ(Handle_View_Area_Event(slot), 1);
  EXPECT_EQ(second, 0);  // not before the page is built again
  build();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  build();
  EXPECT_EQ(second, 1);  // stays until the caller resets it
  second = 0;
  build();
  EXPECT_EQ(second, 0);  // the click was handed over once
}

}  // namespace

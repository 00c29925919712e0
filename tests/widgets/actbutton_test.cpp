// The small buttons of the pages: their hot spots, tool tips and pictures,
// and a click that reaches the caller's int when the page is built again.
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

TEST_F(ActionButtonTest, WorkButtonsAndLabeledHotSpotsCoverTheirPlaces) {
  const struct {
    int kind;  // 0 work button at (100, 50), 1 labeled hot spot (30, 40)-(90, 60)
    const char* label;
    int x0, y0, x1, y1;
    int cursor;
    int texts;
    const char* picture;
  } cases[] = {
      {0, "Profil", 80, 41, 129, 54, 18, 1, "work_but.bmp"},  // 6 characters widen it by 36
      {0, nullptr, 80, 41, 93, 54, 18, 0, "work_but.bmp"},
      {1, "Hilfe zum Wert", 30, 40, 90, 60, 18, 0, nullptr},
      {1, "", 30, 40, 90, 60, 0, 0, nullptr},  // no tip: the plain cursor
  };
  for (const auto& c : cases) {
    Clear_View_Area(slot);
    int flag = 0;
    if (c.kind == 0)
      Add_Work_Button(slot, 100, 50, &flag, c.label);
    else
      Add_Labeled_Hot_Spot(slot, 30, 40, 90, 60, &flag, c.label);
    const ViewAreaItem* spot = Last();
    ASSERT_EQ(spot->type, VA_HOT_SPOT);
    EXPECT_EQ(spot->x0, c.x0);
    EXPECT_EQ(spot->y0, c.y0);
    EXPECT_EQ(spot->x1, c.x1);
    EXPECT_EQ(spot->y1, c.y1);
    EXPECT_EQ(spot->aux, c.cursor);
    EXPECT_EQ(Count(VA_TEXT), c.texts);
    if (c.label && *c.label)
      EXPECT_STREQ(spot->text, c.label);
    else
      EXPECT_EQ(spot->text, nullptr);
    const ViewAreaItem* picture = View_Area_Record(slot)->first;
    if (c.picture) {
      while (picture && picture->type != VA_PICTURE) picture = picture->next;
      ASSERT_NE(picture, nullptr);
      EXPECT_STREQ(picture->text, c.picture);
      EXPECT_EQ(picture->x0, 80);
      EXPECT_EQ(picture->y1, 54);
    } else {
      EXPECT_EQ(Count(VA_PICTURE), 0);
    }
  }
}

TEST_F(ActionButtonTest, UpperHalfOfTheArrowsCountsUpAndLowerHalfDown) {
  int arrows = 0, spot = 0;
  auto build = [&] {
    Clear_View_Area(slot);
    Add_UpDown_Button(slot, 200, 100, &arrows);
    Add_Labeled_Hot_Spot(slot, 300, 80, 360, 110, &spot, "Wert");
    Show_View_Area(slot);
  };
  const struct {
    int x, y;  // content point clicked
    int arrows, spot;
  } cases[] = {
      {207, 90, 1, 0},   // (200, 88)-(215, 97): up
      {207, 103, 2, 0},  // (200, 97)-(215, 105): down
      {330, 95, 0, 1},
      {250, 95, 0, 0},   // beside both
  };
  for (const auto& c : cases) {
    arrows = spot = 0;
    build();
    Host_Push_Click(SX(c.x), SY(c.y));
    Handle_View_Area_Event(slot);
    EXPECT_EQ(arrows, 0);  // not before the page is built again
    build();
    EXPECT_EQ(arrows, c.arrows) << c.x << "," << c.y;
    EXPECT_EQ(spot, c.spot) << c.x << "," << c.y;
    arrows = spot = 0;
    build();
    EXPECT_EQ(arrows, 0);  // handed over once
    EXPECT_EQ(spot, 0);
  }
  const ViewAreaItem* picture = View_Area_Record(slot)->first;
  ASSERT_EQ(picture->type, VA_PICTURE);
  EXPECT_STREQ(picture->text, "updown_but.bmp");
  EXPECT_EQ(picture->x1, 215);
  EXPECT_EQ(picture->y0, 88);
  EXPECT_EQ(picture->y1, 105);
  EXPECT_NE(Pixel(SX(207), SY(92)), Pixel(SX(230), SY(92)));  // the picture is drawn
}

}  // namespace

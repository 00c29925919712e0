// The notice re-activation panel: its wording by the number of notices
// switched off, its button and tool tip, the click applied at the next
// build, and the box drawn on the screen.
#include "widgets/noticepanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "widgets/formtext.h"
#include "widgettest.h"

namespace {

class NoticePanel : public ViewAreaTest {
 protected:
  // The area is 580 pixels wide: the button at round((580 - 212) / 2) = 184,
  // the box at bx = round((580 - 365) / 2) = 108.
  static constexpr int kW = 580, kBx = 108;
  void SetUp() override {
    ViewAreaTest::SetUp();
    slot = Open_Area();
    Restart_Notice_Reactivation_Panel();
  }
  void TearDown() override {
    Restart_Notice_Reactivation_Panel();
    Select_Form_Text_Area(-1);
    ViewAreaTest::TearDown();
  }
  void Build() {
    Clear_View_Area(slot);
    Add_Notice_Reactivation_Panel(slot, switches, kW);
  }
  std::vector<const ViewAreaItem*> Items(int type) const { return Area_Items(slot, type); }
  const ViewAreaItem* Text(const std::string& text) const { return Area_Text(slot, text); }
  const ViewAreaItem* Button() const {
    const auto buttons = Items(VA_BITMAP_BUTTON);
    return buttons.size() == 1 ? buttons[0] : nullptr;
  }
  int slot = -1;
  int switches[PROGRAM_NOTICE_COUNT] = {1, 1, 1, 1};
};

TEST_F(NoticePanel, TheWordingFollowsTheNoticesSwitchedOff) {
  struct Case {
    int off[PROGRAM_NOTICE_COUNT];
    const char *verb, *count, *tip;
    int enabled;
  } cases[] = {
      {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
      {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
      {{1, 0, 1, 0}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
  };
  for (const Case& c : cases) {
    std::copy(c.off, c.off + PROGRAM_NOTICE_COUNT, switches);
    Build();
    const std::string first = "Von insgesamt vier möglichen Programmhinweisen "_cp + std::string(c.verb);
    const ViewAreaItem* line = Text(first);
    ASSERT_NE(line, nullptr) << c.verb;
    EXPECT_EQ(line->x0, (kW - Measure_Form_Label_Width(first.c_str(), FORM_FONT) + 1) / 2);
    EXPECT_EQ(line->y0, 50);
    const ViewAreaItem* count = Text(c.count);
    ASSERT_NE(count, nullptr) << c.count;
    EXPECT_EQ(count->y0, 75);
    EXPECT_EQ(count->x1, 2);  // the soft shadow
    EXPECT_EQ(count->colour, Nearest_RGB_Color(0, 95, 0));
    ASSERT_NE(Text("deaktiviert."), nullptr);
    const ViewAreaItem* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->text, "but_hinweise_reaktivieren.bmp");
    EXPECT_EQ(button->x0, 184);
    EXPECT_EQ(button->y0, 130);
    EXPECT_EQ(button->x1 - button->x0, 212);
    EXPECT_STREQ(button->second_text, c.tip);
    EXPECT_EQ(*button->enabled, c.enabled) << c.count;
  }
}

TEST_F(NoticePanel, AClickSwitchesEveryNoticeOnAtTheNextBuild) {
  switches[0] = switches[3] = 0;
  Build();
  const ViewAreaItem* button = Button();
  ASSERT_NE(button, nullptr);
  *button->int_value = button->font;  // what a click on the button stores
  EXPECT_EQ(switches[0], 0);          // not before the next build
  Build();
  EXPECT_EQ(std::vector<int>(switches, switches + 4), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_NE(Text("keiner"), nullptr);
  Build();  // the click was applied once
  ASSERT_NE(Text("keiner"), nullptr);
}

TEST_F(NoticePanel, TheExplanationStandsInAFramedBoxUnderItsTitle) {
  Build();
  Show_View_Area(slot);
  // Inside the box (bx - 3, 202) to (bx + 362, 262), right of the text.
  EXPECT_EQ(Pixel(SX(kBx + 355), SY(258)), 0xF0F0F0);
  EXPECT_EQ(Pixel(SX(kBx - 3), SY(240)), 0x005F00);  // the frame
  EXPECT_EQ(Pixel(SX(kBx + 200), SY(202)), 0x005F00);
  EXPECT_EQ(Pixel(SX(kBx + 3), SY(202)), 0xFFFBF0);  // the frame gives way to the title
  const ViewAreaItem* title = Text("Programmhinweise");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x0, kBx + 5);
  EXPECT_EQ(title->y0, 205);
  const ViewAreaItem* last = Text("führen."_cp);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->y0, 251);
  EXPECT_EQ(last->font, FORM_INDEX_FONT);
}

}  // namespace

// The hover of form sheets: tool-tip boxes beside controls while the mouse
// rests on them, rollover faces of text buttons, and the clicks of buttons.
#include "host/hostwin.h"
#include "itools/feedback.h"
#include "widgets/formfield.h"
#include "widgets/formhover.h"
#include "formsheettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace formhover_test {

namespace {

using sheet_test::seen;

int on = 1;
double value = 1;
const char* tip_text = "";
int tip_below = 1, tip_placement = 0;

// A numeric field of 6 characters at content (20, 30): the last control
// from x 20 to 20 + 63 = 83 and y 17 to 35; its centre x round(51.5) = 52,
// on the screen 220 + 52 = 272.
void Build_Field_With_Tip(int, int) {
  ++seen.builds;
  Add_Form_Float_Field_Plain(20, 30, &value, 6, 2, &on);
  Set_Form_Tool_Tip(tip_text, tip_below, tip_placement);
}

constexpr int kCentreX = 272, kBelowTop = 168 + 35 + 5, kGrey = 0x404040;
constexpr int kOnControlX = 270, kOnControlY = 193;  // content (50, 25)

// The box width: the widest line (w + 3 in the base font) plus 6.
int Box_Width(const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines) {
    const int w = Get_Text_Pixel_Width_In_Font(line.c_str(), FORM_FONT);
    if (w + 3 > widest) widest = w + 3;
  }
  return widest + 6;
}

TEST_F(FormSheetTest, AToolTipBoxShowsBesideTheControlWhileTheMouseRestsOnIt) {
  const std::string lines150(150, 'i');
  struct Case {
    const char* text;
    int placement;
    std::vector<std::string> lines;
  } cases[] = {
      {"eins\nzwei\ndrei", 0, {"eins", "zwei", "drei"}},  // 3 x 12 + 6 = 42 high
      {lines150.c_str(), 0, {std::string(99, 'i'), std::string(51, 'i')}},  // 2 lines, 30 high
      {"links", 3, {"links"}},  // 18 high, ending at the centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    seen = sheet_test::Seen{};
    tip_text = c.text;
    tip_placement = c.placement;
    pages[0].page_build = Build_Field_With_Tip;
    const int width = Box_Width(c.lines), height = 12 * static_cast<int>(c.lines.size()) + 6;
    // Placement 3 ends the box at the control's centre, others start it there.
    const int left = c.placement == 3 ? kCentreX - width : kCentreX, right = left + width;
    const int top = kBelowTop, bottom = top + height;
    Sample_At_Ticks({{left, top + 10},
                     {right, top + 10},
                     {left + 2, bottom},
                     {left + 2, bottom + 1},
                     {left - 1, top + 10},
                     {right + 1, top + 10}});
    Host_Push_Mouse_Move(kOnControlX, kOnControlY);
    Host_Push_Tick();
    Host_Push_Mouse_Move(kOnControlX + 150, kOnControlY + 100);  // the page beside it
    Host_Push_Tick();
    Host_Push_Click(sheet_test::kCancelX, sheet_test::kButtonY);
    EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
    EXPECT_FALSE(Host_Events_Exhausted());
    ASSERT_EQ(samples.size(), 12u);
    ASSERT_GE(left, 1);
    EXPECT_EQ(std::vector<int>(samples.begin(), samples.begin() + 4),
              (std::vector<int>{kGrey, kGrey, kGrey, 0xFFFBF0}));
    EXPECT_NE(samples[4], kGrey);
    EXPECT_NE(samples[5], kGrey);
    for (int i = 6; i < 12; ++i) EXPECT_NE(samples[i], kGrey) << i;  // put back
  }
}

TEST_F(FormSheetTest, AToolTipNeedsAnActiveControl) {
  static int read_only = -1;
  pages[0].page_build = [](int, int) {
    Add_Form_Float_Field_Plain(20, 30, &value, 6, 2, &read_only);
    Set_Form_Tool_Tip("nie", 1, 0);
  };
  Sample_At_Ticks({{kCentreX, kBelowTop + 10}});
  Host_Push_Mouse_Move(kOnControlX, kOnControlY);
  Host_Push_Tick();
  Host_Push_Click(sheet_test::kCancelX, sheet_test::kButtonY);
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_NE(samples[0], kGrey);
}

int marker = 0;
void* clicked = nullptr;

// A text button of 80 at content (100, 60): x 100 to 179, y 60 to 77, on
// the screen from (320, 228).
void Build_Text_Button(int area, int) {
  ++seen.builds;
  Add_Form_Text_Button(area, 100, 60, 80, 0, 0, "Los", &marker, &clicked, &on);
}

TEST_F(FormSheetTest, ATextButtonTakesItsRolloverFaceUnderTheMouseAndStoresItsClick) {
  pages[0].page_build = Build_Text_Button;
  const int face_x = 330, face_y = 230;  // left of and above the text
  Sample_At_Ticks({{face_x, face_y}});
  Host_Push_Tick();
  Host_Push_Mouse_Move(350, 236);
  Host_Push_Tick();
  Host_Push_Mouse_Move(350, 300);
  Host_Push_Tick();
  Host_Push_Click(350, 236);
  Host_Push_Click(sheet_test::kCancelX, sheet_test::kButtonY);
  clicked = nullptr;
  EXPECT_EQ(Run_Form_Sheet(&sheet, pages), 0);
  EXPECT_EQ(clicked, &marker);
  EXPECT_EQ(seen.builds, 2);
  ASSERT_EQ(samples.size(), 3u);
  const auto warm = [](int rgb) { return (rgb >> 16) > (rgb & 0xFF); };  // more red than blue
  EXPECT_FALSE(warm(samples[0]));  // the blue-grey face
  EXPECT_TRUE(warm(samples[1]));   // the yellow rollover
  EXPECT_EQ(samples[2], samples[0]);
}

TEST_F(FormSheetTest, WithoutARegisteredAreaThereAreNoTextButtonsAndNoToolTips) {
  const int slot = Open_Area();
  Select_Form_Text_Area(slot);
  EXPECT_EQ(Add_Form_Text_Button(slot, 10, 10, 80, 0, 0, "Los", &marker, &clicked, &on), nullptr);
  EXPECT_EQ(View_Area_Record(slot)->first, nullptr);
  int x0, x1, y0, y1;
  Add_Form_Framed_Button(slot, 100, 50, 80, 2, 4, 0, 0, 0, "Mitte", &marker, &clicked, &on);
  Get_Form_Last_Control(&x0, &x1, &y0, &y1);
  // Bottom at y 50 and centred on x 100: x0 = 100 - 79 / 2 = 61, y0 = 50 - 17.
  EXPECT_EQ((std::vector<int>{x0, x1, y0, y1}), (std::vector<int>{61, 140, 33, 50}));
  Select_Form_Text_Area(-1);
}

}  // namespace

}  // namespace formhover_test

// Dialog sketches in world coordinates and the screen gadgets: the
// transform, line widths and styles, arrow heads, length labels of
// dimension lines, the framed text field, shading and the picture popup.
#include <cmath>

#include "host/hostwin.h"
#include "widgets/dlgdraw.h"
#include "widgets/dlggadget.h"
#include "widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace dlgdraw_test {

namespace {

constexpr double kPi = 3.141592653589793;

class DialogDrawing : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Reset_World();
    pxFgc(0);
  }
  void TearDown() override {
    Reset_World();
    ViewAreaTest::TearDown();
  }
  static void Reset_World() {
    Set_World_Transform(0, 0, 0, 1, 1);
    Set_World_Line_Width(1);
    Set_World_Line_Style(0);
  }
  // The pixels of a rectangle, row by row.
  static std::vector<int> Pixels(int x0, int y0, int x1, int y1) {
    std::vector<int> out;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) out.push_back(Pixel(x, y));
    return out;
  }
  static int Inked(const std::vector<int>& pixels) {
    int n = 0;
    for (int p : pixels) n += p != 0xFFFFFF;
    return n;
  }
};

TEST_F(DialogDrawing, WorldPointsMapToTheScreenAndBack) {
  struct Case {
    double x0, y0, angle, sx, sy, x, y, X, Y;
  } cases[] = {
      // X = 100 (1 - 0), Y = -100 (1 - 0)
      {0, 0, 0, 100, -100, 1, 1, 100, -100},
      // turned a quarter: dx = 0, dy = 1; X = 10 (0 cos + 1 sin) = 10, Y = 10 (1 cos - 0 sin) = 0
      {1, 2, kPi / 2, 10, 10, 1, 3, 10, 0},
      // X = 2 (3 - 1) = 4, Y = -4 (5 - 2) = -12
      {1, 2, 0, 2, -4, 3, 5, 4, -12},
  };
  for (const Case& c : cases) {
    Set_World_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
    double x = c.x, y = c.y;
    World_To_Screen(&x, &y);
    EXPECT_NEAR(x, c.X, 1e-9);
    EXPECT_NEAR(y, c.Y, 1e-9);
    Screen_To_World(&x, &y);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
  }
  Set_World_Transform(5, 5, 0, 100, -100);
  double only_x = 0.25, only_y = 0.5;
  World_To_Screen_Optional(&only_x, nullptr);  // a length: scaled, not shifted
  World_To_Screen_Optional(nullptr, &only_y);
  EXPECT_DOUBLE_EQ(only_x, 25);
  EXPECT_DOUBLE_EQ(only_y, -50);
  EXPECT_DOUBLE_EQ(World_Screen_Distance(0, 0, 0.03, 0.04), 5);  // (3, -4) pixels apart
}

TEST_F(DialogDrawing, DimensionLengthsAreLabelledInCentimetresWithAHalfAsSuperscript) {
  // 200 pixels a metre; world (0, 0) at the screen point (40, 300).
  struct Case {
    double length;
    const char* value;
    const char* superscript;
  } cases[] = {
      {0.455, "45", "5"},    // l = 45.5: m = 45, f = 0.5
      {0.40, "40", ""},      // l = 40: f = 0
      {1.0, "1.00", ""},     // l = 100: m / 100
      {2.458, "2.46", ""},   // l = 245.8: 245.8 - 0.75 - 245 = 0.05 >= 0, m = 246; f = 0.8
      {1.455, "1.45", "5"},  // l = 145.5: -0.25 < 0, m stays 145; f = 0.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Set_World_Transform(-0.2, 1.5, 0, 200, -200);
    Host_Clear_Screen(15);
    Draw_World_Length_Dimension(2, 0, 0, c.length, 0, 12);
    const std::vector<int> drawn = Pixels(0, 200, 639, 320);
    Host_Clear_Screen(15);
    Draw_World_Dimension(2, 0, 0, c.length, 0, c.value, c.superscript, 12);
    EXPECT_GT(Inked(drawn), 0);
    EXPECT_EQ(drawn, Pixels(0, 200, 639, 320));
  }
  Host_Clear_Screen(15);
  Draw_World_Length_Dimension(2, 0, 0, 0.009, 0, 12);  // below 1 cm: nothing
  EXPECT_EQ(Inked(Pixels(0, 200, 639, 320)), 0);
}

TEST_F(DialogDrawing, WideLinesAreOneThickLineUnlessPatternedThenParallelLines) {
  Set_World_Line_Width(2);
  Draw_World_Line(10, 50, 200, 50);
  const std::vector<int> solid = Pixels(0, 40, 220, 60);
  Host_Clear_Screen(15);
  pxTkLn(10, 50, 200, 50, 2);
  EXPECT_EQ(solid, Pixels(0, 40, 220, 60));

  Host_Clear_Screen(15);
  Set_World_Line_Style(1);
  Draw_World_Line(10, 50, 200, 50);
  const std::vector<int> dashed = Pixels(0, 40, 220, 60);
  Host_Clear_Screen(15);
  pxSLn(1);  // each copy starts its pattern afresh, one pixel below the line
  pxLine(10, 51, 200, 51);
  pxSLn(1);
  pxLine(10, 50, 200, 50);
  EXPECT_EQ(dashed, Pixels(0, 40, 220, 60));
  EXPECT_NE(dashed, solid);

  // A steep line: the copies stand side by side, one pixel to the right.
  Host_Clear_Screen(15);
  Draw_World_Line(100, 10, 110, 200);
  const std::vector<int> steep = Pixels(90, 0, 130, 210);
  Host_Clear_Screen(15);
  pxSLn(1);
  pxLine(101, 10, 111, 200);
  pxSLn(1);
  pxLine(100, 10, 110, 200);
  EXPECT_EQ(steep, Pixels(90, 0, 130, 210));
}

TEST_F(DialogDrawing, ADotOfWidthTwoIsOnePixelAndOfWidthThreeADisc) {
  Set_World_Line_Width(2);  // r = 1
  Draw_World_Dot(100, 100);
  EXPECT_EQ(Inked(Pixels(90, 90, 110, 110)), 1);
  EXPECT_EQ(Pixel(100, 100), 0);
  Host_Clear_Screen(15);
  Set_World_Line_Width(3);  // r = round(1.5) = 2
  Draw_World_Dot(100, 100);
  EXPECT_EQ(Pixel(101, 100), 0);
  EXPECT_EQ(Pixel(100, 101), 0);
  EXPECT_EQ(Pixel(104, 100), 0xFFFFFF);
  EXPECT_GT(Inked(Pixels(90, 90, 110, 110)), 4);
}

TEST_F(DialogDrawing, AnArrowHeadLongerThanItsLineIsCutToTheLine) {
  // Line of 20 from (10, 100) to (30, 100), head asked 50 long and 8 wide:
  // cut to 20, barbs at (10, 96) and (10, 104).  At x = 12.5 the head spans
  // y = 96.5 to 103.5; an uncut head (barbs at x = -20) only 98.6 to 101.4.
  Draw_World_Arrow(10, 100, 30, 100, 50, 8, 1);
  EXPECT_EQ(Pixel(12, 97), 0);
  EXPECT_EQ(Pixel(12, 102), 0);
  EXPECT_EQ(Pixel(12, 95), 0xFFFFFF);
  EXPECT_EQ(Pixel(20, 100), 0);
  // A head never wider than long: length 4 asked 20 wide becomes 4 wide,
  // barbs at (26, 98) and (26, 102) of the line to (30, 140).
  Host_Clear_Screen(15);
  Draw_World_Arrow(10, 140, 30, 140, 4, 20, 1);
  EXPECT_EQ(Pixel(26, 137), 0xFFFFFF);
  EXPECT_EQ(Pixel(27, 139), 0);
}

TEST_F(DialogDrawing, AFramedFieldOfStyleThreeInsetsItsBackgroundAndItsTextBox) {
  const int back = Nearest_RGB_Color(10, 200, 30);
  for (int alignment : {209, 212}) {  // text at the box's left, at its right
    SCOPED_TRACE(alignment);
    Host_Clear_Screen(15);
    Draw_Framed_Text_Field(100, 100, 300, 130, "Wert", alignment, 3, 0x1000, 0, back);
    const std::vector<int> drawn = Pixels(95, 95, 305, 135);
    EXPECT_EQ(Pixel(102, 115), 0x0AC81E);  // background from x0 + 2
    EXPECT_NE(Pixel(101, 115), 0x0AC81E);  // the frame
    EXPECT_EQ(Pixel(298, 128), 0x0AC81E);
    Host_Clear_Screen(15);
    Draw_Funny_Area_to_PS(3, 100, 100, 300, 130, 0);
    pxFgc(back);
    pxRect(102, 102, 298, 128);
    Pop_RFont(0x1000);
    pxFgc(0);
    pxBTxt(105, 102, 297, 128, "Wert", -1, alignment);  // 5 in on the left, 3 on the right
    Push_RFont();
    EXPECT_EQ(drawn, Pixels(95, 95, 305, 135));
  }
}

TEST_F(DialogDrawing, AFramedFieldWithoutFrameBackgroundOrTextChangesNothing) {
  Draw_World_Line(0, 0, 639, 479);
  const std::vector<int> before = Pixels(0, 0, 639, 479);
  pxFgc(12);
  pxView(10, 10, 600, 400);
  Draw_Framed_Text_Field(100, 100, 300, 130, "Wert", 209, 0, 0x1000, -10000, -10000);
  EXPECT_EQ(before, Pixels(0, 0, 639, 479));
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ(pxQFgc(nullptr), 12);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{10, 10, 600, 400}));
}

TEST_F(DialogDrawing, ShadingScalesTheLightnessOfTheColour) {
  // Grey 100: lightness 100/255 = 0.392; times 1.5 = 0.588, back 150.
  int r = 100, g = 100, b = 100;
  Shade_RGB_HSL(&r, &g, &b, 50);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{150, 150, 150}));
  r = g = b = 0;  // lightness 0 stays black
  Shade_RGB_HSL(&r, &g, &b, 40);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
  const int colour = Nearest_RGB_Color(10, 120, 200);
  EXPECT_EQ(Shade_Color_HSL(colour, 0), colour);
  // Blue 0/88/176: lightness 176/510 = 0.345, saturation 1, hue in the
  // fourth sextant halfway; times 0.5: v = 0.345 (88), the middle part
  // v (1 - 0.5) = 0.1725 (44), the least 0.
  EXPECT_EQ(Shade_Color_HSL(Nearest_RGB_Color(0, 88, 176), -50), Nearest_RGB_Color(0, 44, 88));
}

TEST_F(DialogDrawing, APicturePopupReturnsThePicturePickedOr99ForAClickOutside) {
  const std::string strip = Strip("pick.bmp", 25, 20, 1, {0xFF0000, 0x00FF00, 0x0000FF});
  const char* comments[3] = {"rot", "gr\x81n", "blau"};
  PickButtonPopup popup{50, 50, 100, 100, "Wahl", 20, 20, 3, comments, strip.c_str()};
  Pop_RFont(0);
  const int line = RFONT_HEIGHT;
  Push_RFont();
  // Content 3 (20 + 5) + 11 = 86 wide; the pictures from x 108, 25 apart,
  // their top at y 100 + line + 12.
  Host_Push_Click(135, 100 + line + 20);
  EXPECT_EQ(Pick_Bitmap_Button_Row(popup), 2);
  Host_Push_Click(400, 400);
  EXPECT_EQ(Pick_Bitmap_Button_Row(popup), 99);
  EXPECT_EQ(Host_Events_Pending(), 0);
}

}  // namespace

}  // namespace dlgdraw_test

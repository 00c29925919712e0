// The weld sketches of the weld editor on the headless screen: each draws
// the pixels of the primitives at the points worked out by hand below, in
// the weld and plate colours, and keeps the drawing colour.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "tests/widgets/screen_fixture.h"
#include "stahl_ec3/weld_editor.h"
#include "widgets/screenshapes.h"
#include "widgets/sketchpal.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace weld_sketch_test {

namespace {

constexpr int kRed = 12;
// The screen's RGB of the palette's colours.
constexpr int kOliveRGB = 0xE4E4C4, kGrey180RGB = 0xB4B4B4, kWhiteRGB = 0xFFFFFF, kBlackRGB = 0;

class WeldSketch : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(240, 200);
    Host_Reset_State();
    Init_Sketch_Palette();
  }
  void TearDown() override { Host_Reset_State(); }

  // The screen after the drawing, started on a white screen in red.
  static std::vector<int> Drawn(const std::function<void()>& draw) { return Screen_After(draw, kRed); }
  static int Colour() { return Current_Colour(); }
  static void Dashed(int x1, int y1, int x2, int y2) {
    pxFgc(Sketch_Palette.black);
    pxSLn(1);
    pxLine(x1, y1, x2, y2);
    pxSLn(0);
  }
  static int Pixel(int x, int y) { return Host_Read_Screen_Pixel(x, y); }
};

}  // namespace

// Root (60, 120), throat 12 pixels.
//   horizontal: face from (72, 108) to (72, 132); extension lines up to
//     y = 120 − 12 − 25 = 83 from the root and from the face's top (72, 108);
//     dimension line (60, 83)-(72, 83) with "a" above it
//   vertical: face from (48, 108) to (72, 108); extension lines right to
//     x = 60 + 12 + 25 = 97 from the root and from (72, 108); dimension line
//     (97, 120)-(97, 108) with "a" beside it
//   inside: the same triangle; dimension line (60, 120)-(60, 108), "a" at its middle
TEST_F(WeldSketch, FilletWeldSectionWithItsThroatDimensionedThreeWays) {
  const SketchPalette& pal = Sketch_Palette;
  // The weld: face vertical right of the root, or horizontal above it.
  auto weld = [&](bool upright) {
    const int x[3] = {60, upright ? 72 : 48, 72}, y[3] = {120, 108, upright ? 132 : 108};
    Draw_Polygon(3, x, y, pal.pale_olive, 3, pal.black);
  };
  struct Case {
    int placement;
    int inside_x, inside_y;  // a pixel well inside the weld
    std::function<void()> expected;
  } cases[] = {
      {WELD_SKETCH_HORIZONTAL, 68, 120,
       [&] {
         weld(true);
         Dashed(60, 120, 60, 83);
         Dashed(72, 108, 72, 83);
         Draw_Dimension_Line_with_Text(60, 83, 72, 83, "a", 0);
       }},
      {WELD_SKETCH_VERTICAL, 56, 111,
       [&] {
         weld(false);
         Dashed(60, 120, 97, 120);
         Dashed(72, 108, 97, 108);
         Draw_Dimension_Line_with_Text(97, 120, 97, 108, "a", 1);
       }},
      {WELD_SKETCH_INSIDE, 56, 111,
       [&] {
         weld(false);
         Draw_Dimension_Line_with_Text(60, 120, 60, 108, "a", 2);
       }},
  };
  for (const Case& c : cases) {
    const std::vector<int> sketch = Drawn([&] { Draw_Weld_Section_Sketch(60, 120, 12, c.placement); });
    EXPECT_EQ(Pixel(c.inside_x, c.inside_y), kOliveRGB) << c.placement;
    EXPECT_TRUE(sketch == Drawn(c.expected)) << c.placement;
  }
  // The weld's own colours, the dimension in black.
  Drawn([] { Draw_Weld_Section_Sketch(60, 120, 12, WELD_SKETCH_INSIDE); });
  EXPECT_EQ(Pixel(60, 114), kBlackRGB);  // the dimension line along the throat
  EXPECT_EQ(Colour(), kRed);
  const std::vector<int> blank = Drawn([] {});
  EXPECT_TRUE(Drawn([] { Draw_Weld_Section_Sketch(60, 120, 0, WELD_SKETCH_INSIDE); }) == blank);
}

// T-joint at (100, 120): standing plate t = 10 from x = 95 to 105 and up to
// y = 120 − 5·8 = 80; base plate from x = 95 − 32 = 63 to 105 + 32 = 137,
// y 120 to 140; welds of leg 8: right (105, 112), (113, 120), (105, 120),
// left (95, 112), (87, 120), (95, 120); "a" from the root (105, 120) to
// (109, 116); penetration 6: extension lines to x = 113 + 25 = 138 at
// y = 120 and from (105, 126), dimension line (138, 120)-(138, 126) "e".
TEST_F(WeldSketch, TJointWithTwoWeldsThroatAndPenetration) {
  const SketchPalette& pal = Sketch_Palette;
  const std::vector<int> sketch = Drawn([] { Draw_Weld_Joint_Sketch(100, 120, 10, 8, 6); });
  EXPECT_EQ(Pixel(100, 100), kGrey180RGB);  // the standing plate
  EXPECT_EQ(Pixel(70, 130), kGrey180RGB);   // the base plate
  EXPECT_EQ(Pixel(106, 114), kOliveRGB);
  EXPECT_EQ(Pixel(93, 118), kOliveRGB);
  EXPECT_EQ(Colour(), kRed);
  EXPECT_TRUE(sketch == Drawn([&] {
                Draw_Framed_Rect(63, 120, 137, 140, pal.grey180, 1, pal.black);
                Draw_Framed_Rect(95, 80, 105, 120, pal.grey180, 1, pal.black);
                const int rx[3] = {105, 113, 105}, ry[3] = {112, 120, 120};
                const int lx[3] = {95, 87, 95}, ly[3] = {112, 120, 120};
                Draw_Polygon(3, rx, ry, pal.pale_olive, 1, pal.black);
                Draw_Polygon(3, lx, ly, pal.pale_olive, 1, pal.black);
                Draw_Dimension_Line_with_Text(105, 120, 109, 116, "a", 2);
                Dashed(113, 120, 138, 120);
                Dashed(105, 126, 138, 126);
                Draw_Dimension_Line_with_Text(138, 120, 138, 126, "e", 1);
                pxFgc(kRed);
              }));
  // Without penetration no "e".
  EXPECT_TRUE(Drawn([] { Draw_Weld_Joint_Sketch(100, 120, 10, 8, 0); }) == Drawn([&] {
                Draw_Framed_Rect(63, 120, 137, 140, pal.grey180, 1, pal.black);
                Draw_Framed_Rect(95, 80, 105, 120, pal.grey180, 1, pal.black);
                Draw_Weld_Triangle(105, 112, -8, 8, 0.0, 0, pal.pale_olive, pal.black);
                Draw_Weld_Triangle(95, 112, 8, 8, 0.0, 0, pal.pale_olive, pal.black);
                Draw_Dimension_Line_with_Text(105, 120, 109, 116, "a", 2);
                pxFgc(kRed);
              }));
}

// Lap joint from (40, 50), 80 wide: plate 2 (40..120, 50..58), the packing
// plate under the overlap (80..120, 58..62), plate 1 shifted by 40 (80..160,
// 62..72); labels 4 pixels right of each plate at mid-height + 4.
TEST_F(WeldSketch, LapJointPlatesWithPackingPlate) {
  const SketchPalette& pal = Sketch_Palette;
  auto plate = [&](int x1, int y1, int x2, int y2, const char* label) {
    const int x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    Draw_Four_Point_Polygon(x, y, pal.grey180, 1, pal.black);
    Draw_Bold_Text(x2 + 4, (y1 + y2) / 2 + 4, label, 0, pal.black, 1);
  };
  EXPECT_TRUE(Drawn([] { Draw_Weld_Plates_Sketch(40, 50, 80, 10, 8, 4); }) == Drawn([&] {
                plate(40, 50, 120, 58, "2");
                plate(80, 58, 120, 62, "tp");
                plate(80, 62, 160, 72, "1");
              }));
  Drawn([] { Draw_Weld_Plates_Sketch(40, 50, 80, 10, 8, 4); });
  EXPECT_EQ(Pixel(60, 54), kGrey180RGB);
  EXPECT_EQ(Pixel(60, 60), kWhiteRGB);  // no packing plate outside the overlap
  // Without packing plate plate 1 lies on plate 2.
  EXPECT_TRUE(Drawn([] { Draw_Weld_Plates_Sketch(40, 50, 80, 10, 8, 0); }) == Drawn([&] {
                plate(40, 50, 120, 58, "2");
                plate(80, 58, 160, 68, "1");
              }));
}

}  // namespace weld_sketch_test

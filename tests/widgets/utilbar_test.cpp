// The utilisation bar: the green length is the utilisation in pixels by the
// sketches' rounding, the grey bar stays empty at 0, and every value outside
// 0 to 1 -- not computed, too high or not a number -- shows the red bar.
#include <cmath>

#include "widgets/utilbar.h"
#include "widgettest.h"

namespace {

class UtilisationBar : public ViewAreaTest {
 protected:
  static constexpr int kGrey = 0xDCDCDC, kFrame = 0x787878, kRed = 0xFF0000, kMiddleGreen = 0x00BB00;
  // The bar of the value at content (100, 50): from x 100 to 200, y 41 to 50.
  void Show(double u) {
    Host_Clear_Screen(15);
    slot = Open_Area();
    Draw_Utilization_Bar(slot, 100, 50, u);
    Show_View_Area(slot);
  }
  void Close() {
    Delete_View_Area(slot);
    Undefine_Prop_Sheet();
  }
  int slot = -1;
  // Rows from the top of the bar: row 4 is 0/187/0 when filled.
  static int At(int x, int row) { return Pixel(SX(x), SY(41 + row)); }
  // A light pixel of the white text on the red bar (its letters are
  // smoothed; neither the grey 220 nor a green of the bar counts).
  static bool Has_White_Text() {
    for (int y = 42; y <= 49; ++y)
      for (int x = 102; x <= 199; ++x) {
        const int p = Pixel(SX(x), SY(y));
        if ((p >> 16) > 0xF0 && ((p >> 8) & 0xFF) > 0x80 && (p & 0xFF) > 0x80) return true;
      }
    return false;
  }
};

TEST_F(UtilisationBar, TheGreenLengthIsTheUtilisationInPixels) {
  const struct {
    double u;
    int last_green;  // content x of the last green pixel, -1 for none
  } cases[] = {
      {0.995, 200},  // 99.5 rounds to 100: the whole bar
      {1.0, 200},
      {0.5, 150},    // 50
      {0.3144, 131}, // 31.44 rounds to 31 (fraction below 4/9)
      {0.3145, 132}, // 31.45 rounds to 32
      {0.004, -1},   // 0.4 rounds to 0: grey
      {0.0, -1},
  };
  for (const auto& c : cases) {
    Show(c.u);
    EXPECT_EQ(At(99, 4), kFrame) << c.u;  // left frame line
    EXPECT_EQ(At(201, 4), kFrame) << c.u;
    if (c.last_green < 0) {
      for (int x = 100; x <= 200; x += 20) EXPECT_EQ(At(x, 4), kGrey) << c.u << " x " << x;
    } else {
      EXPECT_EQ(At(100, 4), kMiddleGreen) << c.u;
      EXPECT_EQ(At(c.last_green, 4), kMiddleGreen) << c.u;
      EXPECT_EQ(At(100, 0), 0x005900) << c.u;  // darkest at the top
      EXPECT_EQ(At(100, 5), 0x00E600) << c.u;  // lightest in the middle
      if (c.last_green < 200) {
        EXPECT_EQ(At(c.last_green + 1, 4), kGrey) << c.u;
      }
    }
    EXPECT_FALSE(Has_White_Text()) << c.u;
    Close();
  }
}

TEST_F(UtilisationBar, ValuesOutsideZeroToOneShowTheRedBar) {
  for (double u : {1.2, 1.0001, -1.0, -0.0001, double(NAN), double(INFINITY), -double(INFINITY)}) {
    Show(u);
    EXPECT_EQ(At(100, 1), kRed) << u;  // the red bar from y - 8 to y - 1
    EXPECT_EQ(At(200, 8), kRed) << u;
    EXPECT_EQ(At(150, 9), kFrame) << u;  // the frame's bottom line stays
    EXPECT_TRUE(Has_White_Text()) << u;  // "xxxxxxxxxxxx"
    Close();
  }
}

}  // namespace

// A view area with an item of every type, saved as a screenshot and
// sampled where each item draws its background, frame, text and glyphs.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/widgettest.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace viewarea_draw_test {

namespace {

using ViewAreaDrawing = ViewAreaTest;

const int kBackground = 0xFFFBF0;  // 255/251/240
const int kGrey = 0xBEBEBE;        // 190/190/190
const int kBlack = 0x000000;
const int kWhite = 0xFFFFFF;

// The screen saved as PNG and read back: the pixel as 0xRRGGBB.
class Screenshot {
 public:
  explicit Screenshot(const std::string& path) {
    EXPECT_EQ(Host_Save_Screen_PNG(path.c_str()), 1);
    surface_ = cairo_image_surface_create_from_png(path.c_str());
    cairo_surface_flush(surface_);
  }
  ~Screenshot() { cairo_surface_destroy(surface_); }
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;
  int operator()(int x, int y) const {
    const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF);
  }
  // Whether some pixel of the box passes the test.
  bool Any(int x0, int y0, int x1, int y1, const std::function<bool(int)>& test) const {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (test((*this)(x, y))) return true;
    return false;
  }

 private:
  cairo_surface_t* surface_ = nullptr;
};

bool Dark(int rgb) { return ((rgb >> 16) & 255) < 90 && ((rgb >> 8) & 255) < 90 && (rgb & 255) < 90; }

struct Drawn {
  int x0, y0, x1, y1;
  void* user;
};
Drawn drawn;
void Draw_Green(int x0, int y0, int x1, int y1, void* user) {
  drawn = {x0, y0, x1, y1, user};
  pxFgc(Nearest_RGB_Color(0, 200, 0));
  pxRect(x0, y0, x1, y1);
}

}  // namespace

TEST_F(ViewAreaDrawing, EveryItemTypeDrawsItsColoursAtItsPlace) {
  const int slot = Open_Area();
  const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
  const int cyan = Nearest_RGB_Color(0, 255, 255), magenta = Nearest_RGB_Color(255, 0, 255);
  int on = 1, off = 0, yes = 1, no = 0, option = 1, selected = 3, index = 1, list_index = 0, target = 0;
  double number = 12.5, unused = 0.0;
  char name[5] = "Name";
  char remark[64] = "Hallo\n";
  static const unsigned char mask_bits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const ViewAreaMask mask{8, 8, 1, mask_bits};
  const ViewAreaChoiceEntry entries[2] = {{red, "rot"}, {blue, "blau"}};
  const std::string list = Strip("liste.bmp", 40, 16, 3, {0xFF0000, 0x808080});
  const std::string button = Strip("knopf.bmp", 20, 20, 1, {0x808080, 0x00C000, 0xFFFF00, 0xFF0000});

  Add_Text_Item_to_Area(slot, 10, 20, "Text", 0x1003, BLACK_CI, 0);
  Add_Line_Item_to_Area(slot, 10, 60, 100, 60, red);
  Add_Picture_Item_to_Area(slot, "expl_but.bmp", 120, 10, 144, 28, magenta);
  Add_Draw_Callback_Item_to_Area(slot, 160, 10, 190, 30, &target, Draw_Green);
  Add_Mask_Item_to_Area(slot, 200, 10, &mask, blue);
  Add_Rotated_Text_to_Area(slot, 240, 60, "Dreh", 0x1003, BLACK_CI, 90);
  Add_Check_Item_to_Area(slot, 40, 90, "an", 0x1003, BLACK_CI, &yes, &on);
  Add_Check_Item_to_Area(slot, 40, 110, "aus", 0x1003, BLACK_CI, &no, &on);
  Add_Check_Item_to_Area(slot, 40, 130, "gesperrt", 0x1003, BLACK_CI, &yes, &off);
  Add_Option_Item_to_Area(slot, 140, 90, "eins", 0x1003, BLACK_CI, 1, &option, &on);
  Add_Option_Item_to_Area(slot, 140, 110, "zwei", 0x1003, BLACK_CI, 2, &option, &on);
  Add_Selectable_Text_to_Area(slot, 240, 90, "Wahl", 0x1003, BLACK_CI, 0, Nearest_RGB_Color(200, 220, 255), 3, &selected);
  Add_Float_Field_to_Area(slot, 350, 100, &number, "%7.2f", 0x1003, BLACK_CI, &on);
  Add_Float_Field_to_Area(slot, 350, 130, &unused, "%7.2f", 0x1003, BLACK_CI, &off);
  Set_Disabled_Text_to_Last_Item(slot, "aus");
  Add_Text_Field_to_Area(slot, 350, 160, name, 0x1003, BLACK_CI, &on);
  Add_Choice_List_to_Area(slot, 350, 190, entries, 0x1003, 6, 2, &index, &on);
  Add_List_Box_to_Area(slot, 450, 100, list.c_str(), 40, 16, 3, 0, &list_index, &on);
  Add_Bitmap_Button_to_Area(slot, 450, 140, 20, 20, button.c_str(), 0, 15, 0, nullptr, 1, &target, &on);
  Add_Bitmap_Button_to_Area(slot, 480, 140, 20, 20, button.c_str(), 0, 15, 0, nullptr, 2, &target, &off);
  Add_Rectangle_Item_to_Area(slot, 450, 180, 480, 200, cyan);
  Add_Icon_Item_to_Area(slot, 2, 500, 180, 520, 200, BLACK_CI);
  Add_Group_Marker_to_Area(slot, 1);
  Add_Hot_Spot_to_Area(slot, 500, 10, 540, 40, 1, &target);
  Add_Multi_Line_Editor_to_Area(slot, 10, 200, 300, 300, remark, 63, BLACK_CI, WHITE_CI, 1, &on);
  Show_View_Area(slot);

  const Screenshot shot(dram.File("area.png"));
  // The page: background, and the sunken frame 2 px outside the window.
  EXPECT_EQ(shot(SX(570), SY(380)), kBackground);
  EXPECT_NE(shot(kX0 - 2, 200), kBackground);
  // Text, line, picture (paper white, the key colour left transparent).
  EXPECT_TRUE(shot.Any(SX(10), SY(10), SX(40), SY(20), Dark));
  EXPECT_EQ(shot(SX(50), SY(60)), 0xFF0000);
  EXPECT_EQ(shot(SX(130), SY(13)), kWhite);
  EXPECT_EQ(shot(SX(143), SY(11)), kBackground);
  // The owner-drawn item gets its screen rectangle and user pointer.
  EXPECT_EQ(drawn.x0, SX(160));
  EXPECT_EQ(drawn.y0, SY(10));
  EXPECT_EQ(drawn.x1, SX(190));
  EXPECT_EQ(drawn.y1, SY(30));
  EXPECT_EQ(drawn.user, &target);
  EXPECT_EQ(shot(SX(175), SY(20)), 0x00C800);
  EXPECT_EQ(shot(SX(203), SY(13)), 0x0000FF);
  EXPECT_TRUE(shot.Any(SX(225), SY(30), SX(241), SY(60), Dark));  // reads upwards from its anchor
  // Check glyphs 20 px left of the anchor and 10 px up: frame row fff8,
  // row 3 c058 (the tick's right end), row 5 d1d8.
  EXPECT_EQ(shot(SX(20), SY(80)), kBlack);
  EXPECT_EQ(shot(SX(29), SY(83)), kBlack);
  EXPECT_EQ(shot(SX(28), SY(83)), kBackground);
  EXPECT_EQ(shot(SX(27), SY(85)), kBlack);
  EXPECT_EQ(shot(SX(20), SY(100)), kBlack);       // off: the frame only
  EXPECT_EQ(shot(SX(27), SY(105)), kBackground);
  EXPECT_EQ(shot(SX(20), SY(120)), kGrey);        // disabled: grey glyph
  EXPECT_EQ(shot(SX(27), SY(125)), kGrey);
  EXPECT_TRUE(shot.Any(SX(40), SY(120), SX(90), SY(130), [](int c) { return c == kGrey; }));
  EXPECT_FALSE(shot.Any(SX(40), SY(120), SX(90), SY(130), Dark));
  // Option glyphs: row 0 0f00, row 4 c630 (the dot) against c030.
  EXPECT_EQ(shot(SX(124), SY(80)), kBlack);
  EXPECT_EQ(shot(SX(120), SY(80)), kBackground);
  EXPECT_EQ(shot(SX(125), SY(84)), kBlack);
  EXPECT_EQ(shot(SX(125), SY(104)), kBackground);
  EXPECT_EQ(shot(SX(120), SY(104)), kBlack);
  // The selected text on its highlight.
  EXPECT_EQ(shot(SX(239), SY(91)), 0xC8DCFF);
  // Numeric field: white fill from 6 px left of the anchor, dotted black
  // frame from 7 px left and 13 px up, its value in it.
  EXPECT_EQ(shot(SX(345), SY(104)), kWhite);
  EXPECT_EQ(shot(SX(343), SY(87)), kBlack);
  EXPECT_EQ(shot(SX(344), SY(87)), kWhite);  // every second pixel of the frame
  EXPECT_TRUE(shot.Any(SX(350), SY(90), SX(400), SY(100), Dark));
  // Disabled with a second text: no fill, grey frame, the text.
  EXPECT_EQ(shot(SX(345), SY(134)), kBackground);
  EXPECT_EQ(shot(SX(343), SY(117)), kGrey);
  EXPECT_TRUE(shot.Any(SX(350), SY(120), SX(380), SY(130), Dark));
  EXPECT_EQ(shot(SX(345), SY(164)), kWhite);  // text field
  // Choice of 6 characters (48 px): fill to 48 + 24, arrow box at 48 + 10,
  // the entry's text in its own colour.
  EXPECT_EQ(shot(SX(350 + 48 + 23), SY(194)), kWhite);
  EXPECT_EQ(shot(SX(350 + 58), SY(180)), kBlack);
  EXPECT_EQ(shot(SX(350 + 58), SY(185)), kBlack);
  EXPECT_EQ(shot(SX(350 + 59), SY(185)), kWhite);
  EXPECT_TRUE(shot.Any(SX(350), SY(180), SX(390), SY(190), [](int c) { return (c & 255) > 200 && (c >> 16) < 100; }));
  // Drop-down: frame, current strip row, arrow box; bitmap buttons by state.
  EXPECT_EQ(shot(SX(450), SY(100)), kBlack);
  EXPECT_EQ(shot(SX(460), SY(110)), 0xFF0000);
  EXPECT_EQ(shot(SX(450 + 60 - 15), SY(103)), kBlack);
  EXPECT_EQ(shot(SX(460), SY(150)), 0x00C000);
  EXPECT_EQ(shot(SX(490), SY(150)), 0x808080);
  EXPECT_EQ(shot(SX(465), SY(190)), 0x00FFFF);  // rectangle
  EXPECT_EQ(shot(SX(505), SY(185)), kBlack);     // icon centred on its rectangle
  EXPECT_EQ(shot(SX(520), SY(25)), kBackground);  // hot spot: not drawn
  // The editor: dotted frame, white inside, its text.
  EXPECT_EQ(shot(SX(10), SY(200)), kBlack);
  EXPECT_EQ(shot(SX(12), SY(202)), kWhite);
  EXPECT_TRUE(shot.Any(SX(17), SY(205), SX(60), SY(216), Dark));
}

TEST_F(ViewAreaDrawing, ShadowsAndBoldCopiesAddPixelsRightOfThePlainText) {
  const int slot = Open_Area();
  const int red = Nearest_RGB_Color(255, 0, 0);
  const int flags[4] = {0x1001, 0x21001, 0x41001, 0x11001};  // plain, shadows, bold
  for (int k = 0; k < 4; ++k) Add_Text_Item_to_Area(slot, 10, 30 + 30 * k, "Schatten", flags[k], red, 0);
  Show_View_Area(slot);
  const Screenshot shot(dram.File("shadow.png"));
  // Where the plain text left the background, a shadow is the item colour
  // blended into the background, never darker than 0.65 x background +
  // 0.35 x red = 255/163/156 (0.9 / 0.1: 255/225/216); a bold copy is red.
  int shadow_pixels[3] = {0, 0, 0}, darkest_green[3] = {255, 255, 255};
  for (int y = SY(15); y <= SY(34); ++y)
    for (int x = SX(10); x <= SX(100); ++x) {
      if (shot(x, y) != kBackground) continue;
      for (int k = 0; k < 3; ++k) {
        const int c = shot(x, y + 30 * (k + 1));
        if (c == kBackground) continue;
        ++shadow_pixels[k];
        EXPECT_EQ(c >> 16, 255);
        darkest_green[k] = std::min(darkest_green[k], (c >> 8) & 255);
      }
    }
  EXPECT_GT(shadow_pixels[0], 0);
  EXPECT_GT(shadow_pixels[1], 0);
  EXPECT_GE(darkest_green[0], 163);
  EXPECT_LT(darkest_green[0], 225);
  EXPECT_GE(darkest_green[1], 225);
  EXPECT_GT(shadow_pixels[2], 0);
  EXPECT_LT(darkest_green[2], 163);  // the bold copy: red itself
}

TEST_F(ViewAreaDrawing, FixedPictureStaysWhenTheAreaScrolls) {
  const int slot = Open_Area(0, 1);
  const int magenta = Nearest_RGB_Color(255, 0, 255);
  Add_Picture_Item_to_Area(slot, "expl_but.bmp", 0, 0, 24, 18, magenta);
  Set_Last_Picture_Fixed(slot);
  Add_Picture_Item_to_Area(slot, "expl_but.bmp", 100, 0, 124, 18, magenta);
  Add_Rectangle_Item_to_Area(slot, 0, 1000, 10, 2000, BLACK_CI);
  View_Area_Record(slot)->scroll_y = 500;
  Show_View_Area(slot);
  EXPECT_EQ(Pixel(SX(10), SY(3)), kWhite);         // the fixed one in its place
  EXPECT_EQ(Pixel(SX(110), SY(3)), kBackground);   // the other scrolled away
}

}  // namespace viewarea_draw_test

// The sketch palette holds the host colours of its RGB values and its fonts;
// the value cells form a ring that wraps after 1000 cells; pixel rounding
// and unit snapping.
#include <gtest/gtest.h>

#include "host/hostwin.h"
#include "widgets/sketchpal.h"

// Packs the host colour's red, green and blue as 0xRRGGBB, so each case compares with one hex
// literal; grey 160 gives 0xA0A0A0.
static int RGB_Of(int colour) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  return r << 16 | g << 8 | b;
}

TEST(SketchPalette, ColoursAreTheHostColoursOfTheirRGBValues) {
  // The palette is initialised first, so its fields hold the host colours that the cases check.
  Init_Sketch_Palette();
  const SketchPalette& p = Sketch_Palette;
  const struct {
    int colour, rgb;
  } cases[] = {
      {p.grey160, 0xA0A0A0},   {p.pale_green230, 0xE6EEE6}, {p.light_yellow, 0xFFFFC4},
      {p.brown, 0x804000},     {p.brown2, 0x804000},        {p.light_grey192, 0xC0C0C0},
      {p.green, 0x008000},     {p.red, 0xFF0000},           {p.blue, 0x0402FC},
      {p.grey130, 0x828282},   {p.white, 0xFFFFFF},         {p.black, 0x000000},
      {p.pale_blue, 0xD5D5FF}, {p.light_blue, 0xC4C4FF},    {p.grey233, 0xE9E9E9},
  };
  // The expected value is streamed in hex, so a failure names the colour case.
  for (const auto& c : cases) EXPECT_EQ(RGB_Of(c.colour), c.rgb) << std::hex << c.rgb;
  EXPECT_EQ(p.host_background, GetJOVColor(-1));
  EXPECT_EQ(p.section_fill, GetJOVColor(-21));
  EXPECT_EQ(p.off_value, 0);
  EXPECT_EQ(p.on_value, 1);
  EXPECT_EQ(p.small_font, 4098);
  EXPECT_EQ(p.normal_font, 4096);
  EXPECT_EQ(p.normal_font_bold, 0x11000);
  EXPECT_EQ(p.small_font_bold, 0x11001);
  // The setter writes into the same palette that p refers to, so the change shows through the
  // const reference.
  Set_Sketch_Fill_Colour(p.red);
  EXPECT_EQ(p.section_fill, p.red);
}

TEST(SketchPalette, ValueCellsAreTakenInTurnAndWrapAfterTheLast) {
  // A reset leaves the index at -1, so the first take yields cell 0.
  Reset_PS_Field_Id_Table();
  EXPECT_EQ(PS_Field_Id_Table.index, -1);
  int* first = Take_PS_Field_Id(1);
  EXPECT_EQ(first, &PS_Field_Id_Table.cell[0]);
  EXPECT_EQ(*first, 1);
  int* second = Take_PS_Field_Id(0);
  EXPECT_EQ(second, &PS_Field_Id_Table.cell[1]);
  EXPECT_EQ(*second, 0);
  // Takes the remaining cells, so the index reaches the last one: PS_FIELD_ID_CELLS - 1, which is
  // 999.
  for (int i = 2; i < PS_FIELD_ID_CELLS; ++i) Take_PS_Field_Id(1);
  EXPECT_EQ(PS_Field_Id_Table.index, 999);
  int* wrapped = Take_PS_Field_Id(0);  // the 1001st cell of one page build
  // After the last cell the next take wraps to cell 0 and overwrites its earlier value.
  EXPECT_EQ(wrapped, first);
  EXPECT_EQ(*first, 0);
  Reset_PS_Field_Id_Table();
  EXPECT_EQ(PS_Field_Id_Table.index, -1);
  // The reset zeroes every cell as well as the index.
  for (int c : PS_Field_Id_Table.cell) ASSERT_EQ(c, 0);
}

TEST(SketchRounding, PixelsRoundAwayFromZeroFromFourNinthsOn) {
  const struct {
    double x;
    int pixel;
  } cases[] = {{0.0, 0},   {0.444, 0},  {0.4444, 0}, {0.4445, 1}, {0.45, 1},   {-0.45, -1},
               {2.5, 3},   {-2.44, -2}, {-2.45, -3}, {99.5, 100}, {99.44, 99}, {-0.3, 0},
               {1000.0, 1000}};
  // The threshold is 4/9 (about 0.44444), so 0.4444 stays 0 and 0.4445 gives 1; negatives mirror
  // this, so -2.45 gives -3.
  for (const auto& c : cases) EXPECT_EQ(Round_to_Pixel(c.x), c.pixel) << c.x;
}

TEST(SketchRounding, ValuesNearZeroAndOneSnapExactly) {
  const struct {
    double x, snapped;
  } cases[] = {{0.0009, 0.0},  {-0.0009, 0.0}, {0.001, 0.001}, {0.9995, 1.0}, {1.0009, 1.0},
               {-1.0009, -1.0}, {-0.9991, -1.0}, {0.5, 0.5},    {0.998, 0.998}, {-1.002, -1.002}};
  // Values less than 0.001 from 0, 1 or -1 snap to it; 0.001 and 0.998 stay as they are.
  for (const auto& c : cases) EXPECT_EQ(Snap_Unit_Value(c.x), c.snapped) << c.x;
}

// The window fonts draw the symbol bytes of the print list's font as their
// symbols: a gamma reaches below the baseline, the up-and-right box corner
// of code page 850 with the same byte would not.
#include <gtest/gtest.h>

#include "host/hostwin.h"

namespace {

// The lowest row with ink of a text drawn with its baseline at y = 40.
int Lowest_Ink_Row(const char* text) {
  Host_Clear_Screen(15);
  Set_RFont(0x1000);
  pxFgc(0);
  pxText(20, 40, text, -1);
  int lowest = -1;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < 80; ++x)
      if (Host_Read_Screen_Pixel(x, y) != 0xFFFFFF) lowest = y;
  return lowest;
}

}  // namespace

TEST(WindowFontSymbols, GammaBetaAndEtaHaveDescendersUnlikeBoxCorners) {
  Host_Set_Screen_Size(160, 80);
  Host_Reset_State();
  EXPECT_GT(Lowest_Ink_Row("\xC0"), 41);  // gamma
  EXPECT_GT(Lowest_Ink_Row("\xBB"), 41);  // beta
  EXPECT_GT(Lowest_Ink_Row("\xC1"), 41);  // eta
  EXPECT_LE(Lowest_Ink_Row("\xD9"), 41);  // an up-and-left box corner stays one
  EXPECT_LE(Lowest_Ink_Row("a"), 41);
}

// The window fonts draw the symbol bytes of the print list's font as their
// symbols: a gamma reaches below the baseline, the up-and-right box corner
// of code page 850 with the same byte would not.
#include <gtest/gtest.h>

#include "host/hostwin.h"

namespace {

// The lowest (or highest) row with ink of a text drawn with its baseline at
// y = 40.
int Ink_Row(const char* text, bool lowest) {
  Host_Clear_Screen(15);
  Set_RFont(0x1000);
  pxFgc(0);
  pxText(20, 40, text, -1);
  int row = -1;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < 80; ++x)
      if (Host_Read_Screen_Pixel(x, y) != 0xFFFFFF && (lowest || row < 0)) row = y;
  return row;
}

int Lowest_Ink_Row(const char* text) { return Ink_Row(text, true); }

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

TEST(WindowFontSymbols, TheAnnexTablesAlphaNuAndMuAreGreekLetters) {
  Host_Set_Screen_Size(160, 80);
  Host_Reset_State();
  // Small letters stay below the top of a capital, unlike the accented
  // capitals of code page 850 with the same bytes.
  EXPECT_GT(Ink_Row("\xE0", false), Ink_Row("E", false));  // alpha, not O acute
  EXPECT_GT(Ink_Row("\xC7", false), Ink_Row("E", false));  // nu, not A tilde
  EXPECT_GT(Lowest_Ink_Row("\xC6"), 41);                   // mu has a descender, a tilde none
}

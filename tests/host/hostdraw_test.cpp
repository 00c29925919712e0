// Pixels of the host screen: primitives, colours, texts, bitmaps, saved
// rectangles and the viewport, sampled at known positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"

namespace {

const int kWhite = 0xFFFFFF;
const int kRed = 0xFF0000;

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(320, 240);
    Host_Reset_State();
    Host_Clear_Screen(15);
  }
};

std::vector<int> Snapshot(void) {
  std::vector<int> all;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) all.push_back(Host_Read_Screen_Pixel(x, y));
  return all;
}

}  // namespace

TEST_F(Screen, FilledRectangleCoversBothCornersAndNothingBeyond) {
  pxFgc(12);
  pxRect(30, 40, 10, 20);  // corners in either order
  struct Case { int x, y, rgb; } cases[] = {
      {10, 20, kRed}, {30, 40, kRed}, {20, 30, kRed}, {30, 20, kRed},
      {9, 20, kWhite}, {31, 40, kWhite}, {10, 19, kWhite}, {10, 41, kWhite}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

// A filled rectangle is exactly the dots of its pixels, each drawn alone:
// clipped by the screen and the viewport, corners in either order, through
// every raster operation, over a background of many colours.
TEST_F(Screen, FilledRectangleIsExactlyItsDots) {
  Host_Set_Screen_Size(64, 48);
  Host_Reset_State();
  auto background = [] {
    pxSBop(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) {
        pxFgc((x * 7 + y * 13) % 256);
        pxDot(x, y);
      }
  };
  const struct { int x1, y1, x2, y2; } rects[] = {
      {10, 5, 30, 20},   {30, 20, 10, 5},    {-5, -3, 8, 4},   {50, 40, 70, 60},
      {-10, -10, 100, 100}, {20, 10, 20, 10}, {5, 30, 60, 30}, {70, 5, 80, 10}};
  const struct { int x0, y0, x1, y1; } views[] = {{0, 0, 63, 47}, {12, 8, 40, 25}};
  for (const auto& r : rects)
    for (const auto& v : views)
      for (int op = 0; op <= 3; ++op) {
        SCOPED_TRACE(testing::Message() << "rectangle " << r.x1 << "," << r.y1 << " " << r.x2 << ","
                                        << r.y2 << " viewport " << v.x0 << "," << v.y0 << " op " << op);
        background();
        pxView(v.x0, v.y0, v.x1, v.y1);
        pxSBop(op);
        pxFgc(200);
        pxRect(r.x1, r.y1, r.x2, r.y2);
        const std::vector<int> filled = Snapshot();
        background();
        pxView(v.x0, v.y0, v.x1, v.y1);
        pxSBop(op);
        pxFgc(200);
        for (int y = std::min(r.y1, r.y2); y <= std::max(r.y1, r.y2); ++y)
          for (int x = std::min(r.x1, r.x2); x <= std::max(r.x1, r.x2); ++x) pxDot(x, y);
        EXPECT_TRUE(Snapshot() == filled);
      }
  pxSBop(0);
}

TEST_F(Screen, LinesPassThroughTheirEndsAndFollowTheStyle) {
  pxFgc(12);
  pxLine(0, 0, 10, 10);
  pxSULn(0xAAAAAAAAu);  // every second pixel, starting with the first
  pxLine(20, 5, 29, 5);
  pxSLn(0);
  pxTkLn(50, 50, 90, 50, 5);
  struct Case { int x, y, rgb; } cases[] = {
      {0, 0, kRed}, {5, 5, kRed}, {10, 10, kRed}, {5, 6, kWhite}, {11, 11, kWhite},
      {20, 5, kRed}, {21, 5, kWhite}, {22, 5, kRed}, {29, 5, kWhite},
      {70, 48, kRed}, {70, 52, kRed}, {70, 45, kWhite}, {70, 55, kWhite}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

TEST_F(Screen, AThickLineIsDrawnWholeWhicheverWayItRuns) {
  pxFgc(12);
  pxTkLn(90, 50, 50, 50, 5);   // right to left
  pxTkLn(150, 90, 150, 20, 3);  // bottom to top
  pxTkLn(240, 100, 200, 60, 3);  // up and left
  struct Case { int x, y; } cases[] = {{50, 50}, {70, 52}, {90, 48}, {150, 20}, {151, 55}, {150, 90},
                                       {200, 60}, {220, 80}, {240, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), kRed) << c.x << "," << c.y;
}

TEST_F(Screen, ExclusiveOrLineDrawnTwiceLeavesTheBackground) {
  for (int x = 0; x < 60; ++x) {  // a background of many colours
    pxFgc(Nearest_RGB_Color(x * 4, 255 - x * 4, 100));
    pxLine(x, 0, x, 59);
  }
  const std::vector<int> before = Snapshot();
  pxFgc(12);
  pxSBop(3);
  pxLine(0, 30, 59, 45);
  EXPECT_EQ(Host_Read_Screen_Pixel(0, 30), (before[30 * 320 + 0] ^ kRed));
  pxLine(0, 30, 59, 45);
  pxSBop(0);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Screen, TextExtentMatchesWhatTheTextCovers) {
  struct Case { int font; const char* text; } cases[] = {
      {0x1000, "Hallo Welt"}, {0x1001, "Gurt"}, {0x1002, "Prüfung"}, {0, "AXBY"}};
  int row = 30;
  for (const Case& c : cases) {
    Host_Clear_Screen(15);
    Pop_RFont(c.font);
    int x1 = 0, x2 = 0;
    pxQTxX(c.text, -1, &x1, &x2);
    pxFgc(0);
    pxText(20, row, c.text, -1);
    Push_RFont();
    const int w = x2 - x1;
    int left = 10000, right = -1;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x)
        if (Host_Read_Screen_Pixel(x, y) != kWhite) {
          left = std::min(left, x);
          right = std::max(right, x);
          EXPECT_LE(y, row + RFONT_HEIGHT) << c.text;
        }
    // The ink starts at the anchor and ends within the measured width.
    EXPECT_GE(left, 20) << c.text;
    EXPECT_LE(left, 22) << c.text;
    EXPECT_LE(right, 20 + w) << c.text;
    EXPECT_GE(right, 20 + w - 4) << c.text;
  }
}

// The module's messages write "≥" and "≤" as the print-list font's bytes
// 0xF2 and 0xF3 ("a = 5.0 mm \xF2 t"); a message box shows both as the
// symbols, mirror images of one width, not 0xF2 as the code page's narrow
// double low line "‗".
TEST_F(Screen, AMessageShowsThePrintListSymbolsGreaterAndLessOrEqual) {
  Pop_RFont(0x1000);
  int ge1 = 0, ge2 = 0, le1 = 0, le2 = 0, low1 = 0, low2 = 0;
  pxQTxX("\xF2", -1, &ge1, &ge2);
  pxQTxX("\xF3", -1, &le1, &le2);
  pxQTxX("_", -1, &low1, &low2);
  Push_RFont();
  EXPECT_EQ(ge2 - ge1, le2 - le1);
  EXPECT_GT(ge2 - ge1, low2 - low1);
}

TEST_F(Screen, FixedFontTakesEightPixelsPerCharacter) {
  Set_RFont(0);
  for (const char* text : {"", "a", "12345", "Länge"}) {
    int x1 = -1, x2 = -1;
    pxQTxX(text, -1, &x1, &x2);
    EXPECT_EQ(x2 - x1, 8 * static_cast<int>(std::strlen(text))) << text;
  }
  int x1 = 0, x2 = 0;
  pxQTxX("12345", 2, &x1, &x2);  // only the first n characters
  EXPECT_EQ(x2 - x1, 16);
}

TEST_F(Screen, BitmapLeavesItsKeyColourTransparent) {
  TempDir dir;
  const uint32_t K = 0xFFFF00, B = 0x0000FF, G = 0x00FF00;
  Write_BMP(dir.File("t.bmp"), 4, 3, {K, B, B, K,  //
                                      B, G, G, B,  //
                                      K, B, B, K});
  pxFgc(12);
  pxRect(0, 0, 100, 100);
  ASSERT_EQ(pxDrawTransparentDIB(dir.File("t.bmp").c_str(), 10, 10, 40, 40, 201, -1, 255, 255, 0), 1);
  struct Case { int x, y, rgb; } cases[] = {
      {10, 10, kRed}, {11, 10, 0x0000FF}, {13, 10, kRed}, {11, 11, 0x00FF00}, {10, 12, kRed},
      {14, 10, kRed}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
  // Without a key every pixel is drawn; a partial draw takes its source cell.
  ASSERT_EQ(pxDrawPartialTransparentDIB(dir.File("t.bmp").c_str(), 1, 1, 2, 1, 50, 50, 60, 60, 201,
                                        -1, -1, -1, -1),
            1);
  EXPECT_EQ(Host_Read_Screen_Pixel(50, 50), 0x00FF00);
  EXPECT_EQ(Host_Read_Screen_Pixel(51, 50), 0x00FF00);
  EXPECT_EQ(Host_Read_Screen_Pixel(52, 50), kRed);
  EXPECT_EQ(Host_Read_Screen_Pixel(50, 51), kRed);
}

TEST_F(Screen, BitmapsAreFoundInTheProgramFolderWithoutRegardToCase) {
  ScopedEnv exec("EXEC", HP_EXEC_DIR);
  int w = 0, h = 0;
  ASSERT_EQ(Host_Bitmap_Size("ANIMA2.BMP", &w, &h), 1);
  EXPECT_EQ(w, 1 + 85 * 12);
  EXPECT_EQ(h, 86);
  ASSERT_EQ(Host_Bitmap_Size("animsandclock.bmp", &w, &h), 1);
  EXPECT_EQ(w, 31 * 12);
  EXPECT_EQ(h, 61);
  EXPECT_EQ(Host_Bitmap_Size("missing.bmp", &w, &h), 0);
}

TEST_F(Screen, DamagedBitmapFilesAreRefused) {
  TempDir dir;
  Write_BMP(dir.File("good.bmp"), 4, 4, std::vector<uint32_t>(16, 0x123456));
  const std::string data = Read_File_Bytes(dir.File("good.bmp"));
  struct Case { const char* name; std::string bytes; } cases[] = {
      {"truncated", data.substr(0, data.size() - 10)},
      {"not a bitmap", "XX" + data.substr(2)},
      {"huge width", data.substr(0, 18) + std::string("\xff\xff\xff\x7f", 4) + data.substr(22)},
  };
  for (const Case& c : cases) {
    Write_File_Bytes(dir.File("bad.bmp"), c.bytes);
    EXPECT_EQ(pxDrawTransparentDIB(dir.File("bad.bmp").c_str(), 0, 0, 9, 9, 201, -1, -1, -1, -1), 0)
        << c.name;
  }
}

// A pipe under a bitmap's name held up every drawing of it at the open.
// A bitmap is read only as a regular file: neither a pipe nor a link to
// /dev/zero is drawn, and the drawing ends.
TEST_F(Screen, ABitmapThatIsAPipeOrADeviceIsNotDrawn) {
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    TempDir dir;
    special.make(dir.File("t.bmp"));
    EXPECT_TRUE(Ends_In_Child([&] {
      int w = -1, h = -1;
      const bool refused = pxDrawTransparentDIB(dir.File("t.bmp").c_str(), 0, 0, 9, 9, 201, -1, -1, -1, -1) == 0 &&
                           Host_Bitmap_Size(dir.File("t.bmp").c_str(), &w, &h) == 0 && w == 0 && h == 0;
      return refused ? 0 : 1;
    }));
  }
}

TEST_F(Screen, NearestColourGivesTheColourAskedFor) {
  struct Case { int r, g, b; } cases[] = {
      {0, 0, 0}, {255, 255, 255}, {255, 251, 240}, {235, 245, 225}, {32, 96, 192}, {1, 2, 3}};
  for (const Case& c : cases) {
    const int index = Nearest_RGB_Color(c.r, c.g, c.b);
    int r = -1, g = -1, b = -1;
    pxQCR(index, &r, &g, &b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(Nearest_Color_Index(c.r, c.g, c.b), index);
  }
  EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
  int r, g, b;
  pxQCR(GetJOVColor(-1), &r, &g, &b);
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xD4D0C8);
  EXPECT_EQ(GetJOVColor(7), 7);
}

TEST_F(Screen, SavedRectangleComesBackAfterBeingDrawnOver) {
  pxFgc(12);
  pxRect(0, 0, 50, 50);
  pxFgc(9);
  pxRect(20, 20, 30, 30);
  void* saved = Save_Screen_Rectangle(15, 15, 35, 35);
  pxFgc(0);
  pxRect(0, 0, 100, 100);
  Restore_Screen_Rectangle(saved);
  EXPECT_EQ(Host_Read_Screen_Pixel(25, 25), 0x0000FF);
  EXPECT_EQ(Host_Read_Screen_Pixel(15, 15), kRed);
  EXPECT_EQ(Host_Read_Screen_Pixel(14, 14), 0);  // outside the saved part
  // The caller's buffer form.
  std::vector<unsigned char> buffer(static_cast<std::size_t>(pxQSvR(0, 0, 9, 9)));
  pxSvRc(0, 0, 9, 9, buffer.data());
  pxFgc(15);
  pxRect(0, 0, 9, 9);
  pxStRc(100, 100, buffer.data());
  EXPECT_EQ(Host_Read_Screen_Pixel(100, 100), 0);
  EXPECT_EQ(Host_Read_Screen_Pixel(109, 109), 0);
  EXPECT_EQ(Host_Read_Screen_Pixel(110, 110), kWhite);
}

TEST_F(Screen, ViewportClipsEveryPrimitive) {
  pxView(10, 10, 20, 20);
  pxFgc(12);
  pxRect(0, 0, 100, 100);
  pxLine(0, 30, 100, 30);
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 10);
  EXPECT_EQ(y1, 20);
  EXPECT_EQ(Host_Read_Screen_Pixel(10, 10), kRed);
  EXPECT_EQ(Host_Read_Screen_Pixel(20, 20), kRed);
  EXPECT_EQ(Host_Read_Screen_Pixel(9, 15), kWhite);
  EXPECT_EQ(Host_Read_Screen_Pixel(21, 15), kWhite);
  EXPECT_EQ(Host_Read_Screen_Pixel(50, 30), kWhite);
}

TEST_F(Screen, MasksDrawTheirOneBits) {
  static const unsigned short words[2] = {0x8001, 0x4000};  // 16 wide, 2 rows
  static const unsigned char bytes[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};  // a 5 x 5 disc
  pxFgc(12);
  pxMask(0, 0, 15, 1, words, 2);
  pxMask(50, 50, 54, 54, bytes, 1);
  struct Case { int x, y, rgb; } cases[] = {
      {0, 0, kRed}, {15, 0, kRed}, {1, 0, kWhite}, {1, 1, kRed}, {0, 1, kWhite},
      {50, 50, kWhite}, {51, 50, kRed}, {50, 51, kRed}, {54, 52, kRed}, {54, 54, kWhite}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

TEST_F(Screen, PolygonsCirclesAndPatternsFill) {
  pxFgc(12);
  const int xs[4] = {10, 30, 30, 10}, ys[4] = {10, 10, 30, 30};
  pxFill(4, xs, ys);
  pxCrcl(100, 100, 10);
  static const unsigned short stripes[16] = {0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0,
                                             0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0};
  pxSUFA(stripes);
  pxTri(200, 10, 260, 10, 230, 60);
  pxSFA(0);
  struct Case { int x, y, rgb; } cases[] = {
      {10, 10, kRed}, {30, 30, kRed}, {20, 20, kRed}, {31, 20, kWhite},
      {110, 100, kRed}, {100, 90, kRed}, {100, 100, kWhite},
      {230, 20, kRed}, {230, 21, kWhite}};
  for (const Case& c : cases)
    EXPECT_EQ(Host_Read_Screen_Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
}

TEST_F(Screen, ScreenIsSavedAsPng) {
  TempDir dir;
  ASSERT_EQ(Host_Save_Screen_PNG(dir.File("s.png").c_str()), 1);
  EXPECT_EQ(Read_File_Bytes(dir.File("s.png")).substr(0, 4), "\x89PNG");
}

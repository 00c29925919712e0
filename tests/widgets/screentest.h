// The host surface for the tests of the screen primitives: a 200 × 160
// screen, the drawing of a call started on white in black, and the pixels
// it leaves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "widgets/sketchpal.h"

constexpr int kRed = 12, kBlue = 9, kWhite = 15;

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host_Set_Screen_Size(200, 160);
    Host_Reset_State();
    Init_Sketch_Palette();
  }
  void TearDown() override { Host_Reset_State(); }

  // The screen after the drawing, started on a white screen in black.
  static std::vector<int> Drawn(const std::function<void()>& draw) {
    Host_Clear_Screen(kWhite);
    pxFgc(0);
    Set_RFont(0x1000);
    draw();
    std::vector<int> pixels;
    for (int y = 0; y < NPIXEL_Y; ++y)
      for (int x = 0; x < NPIXEL_X; ++x) pixels.push_back(Host_Read_Screen_Pixel(x, y));
    return pixels;
  }
  static std::vector<int> Blank() {
    return Drawn([] {});
  }
  static int Pixel(const std::vector<int>& screen, int x, int y) { return screen[y * NPIXEL_X + x]; }
};

// The host surface for the tests of the screen primitives: a 200 × 160
// screen, the drawing of a call started on white in black, and the pixels
// it leaves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/hostwin.h"
#include "tests/widgets/screen_fixture.h"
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
  static std::vector<int> Drawn(const std::function<void()>& draw) { return Screen_After(draw, 0); }
  static int Colour() { return Current_Colour(); }
  static std::vector<int> Blank() {
    return Drawn([] {});
  }
  static int Pixel(const std::vector<int>& screen, int x, int y) { return screen[y * NPIXEL_X + x]; }
};

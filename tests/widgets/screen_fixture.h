// The headless screen as tests of screen sketches read it: every pixel
// after a drawing, and the drawing colour the drawing left.
#pragma once

#include <functional>
#include <vector>

#include "host/hostwin.h"

// The screen after the drawing, started on a white screen (host colour 15)
// in the given colour and the normal font.
inline std::vector<int> Screen_After(const std::function<void()>& draw, int colour) {
  Host_Clear_Screen(15);
  pxFgc(colour);
  Set_RFont(0x1000);
  draw();
  std::vector<int> pixels;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) pixels.push_back(Host_Read_Screen_Pixel(x, y));
  return pixels;
}

inline int Current_Colour() {
  int c = -1;
  pxQFgc(&c);
  return c;
}

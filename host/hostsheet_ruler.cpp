// The ruler of property sheets: scale lines with round labels along the
// left and bottom edges of a viewport, through the module's transforms.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/hostsheet_intern.h"

// Settings shared by the setters and Draw_Lineal. The viewport starts empty (x1 < x0) and the
// transforms null, so nothing is drawn until both are set.
static int lineal_type = 15, lineal_line = 0, lineal_text = 0;
static int lineal_x0 = 0, lineal_y0 = 0, lineal_x1 = -1, lineal_y1 = -1;
static JOVLinealFct lineal_sx = nullptr, lineal_sy = nullptr, lineal_wx = nullptr, lineal_wy = nullptr;

void Set_Lineal_Type(int type) { lineal_type = type; }

// The third argument is ignored.
void Set_Lineal_Color(int line_colour, int text_colour, int) {
  lineal_line = line_colour;
  lineal_text = text_colour;
}

// The first argument is ignored. The corners are sorted, so either order gives the same box.
void Set_Lineal_Viewport(int, int x0, int y0, int x1, int y1) {
  lineal_x0 = std::min(x0, x1);
  lineal_y0 = std::min(y0, y1);
  lineal_x1 = std::max(x0, x1);
  lineal_y1 = std::max(y0, y1);
}

void Set_Lineal_Transform(JOVLinealFct to_screen_x, JOVLinealFct to_screen_y,
                          JOVLinealFct to_world_x, JOVLinealFct to_world_y) {
  lineal_sx = to_screen_x;
  lineal_sy = to_screen_y;
  lineal_wx = to_world_x;
  lineal_wy = to_world_y;
}

// A round step of at least min_step world units: 1, 2 or 5 times a power of ten.
static double Round_Step(double min_step) {
  // Zero, negative, NaN or infinite input returns 0, which Ruler takes as no ruler. Examples: 3.7
  // gives p = 1 and step 5; 0.012 gives p = 0.01 and step 0.02.
  if (!(min_step > 0) || !std::isfinite(min_step)) return 0;
  const double p = std::pow(10.0, std::floor(std::log10(min_step)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= min_step) return m * p;
  return 10 * p;
}

// Maps the viewport edges to world values and picks a step. A tick with a label goes at each
// multiple of the step between them.
static void Ruler(bool vertical) {
  JOVLinealFct to_screen = vertical ? lineal_sy : lineal_sx;
  JOVLinealFct to_world = vertical ? lineal_wy : lineal_wx;
  const int s0 = vertical ? lineal_y0 : lineal_x0, s1 = vertical ? lineal_y1 : lineal_x1;
  double w0 = to_world(s0), w1 = to_world(s1);
  // Edges that map to a non-finite value, or to the same value, give no ruler.
  if (!std::isfinite(w0) || !std::isfinite(w1) || w0 == w1) return;
  // Sorting lets the loop ascend whichever way the transform runs.
  if (w0 > w1) std::swap(w0, w1);
  // 400 px spanning world 0..20 gives a minimum of 2.5 and a step of 5.
  const double step = Round_Step((w1 - w0) * 50.0 / std::max(1, s1 - s0));  // about 50 px apart
  if (step <= 0) return;
  pxFgc(lineal_line);
  if (vertical) pxLine(lineal_x0, lineal_y0, lineal_x0, lineal_y1);
  else pxLine(lineal_x0, lineal_y1, lineal_x1, lineal_y1);
  int count = 0;
  // Starts at the first multiple of step at or above w0. The count caps the ticks at 1000.
  for (double w = std::ceil(w0 / step) * step; w <= w1 && count < 1000; w += step, ++count) {
    const int p = static_cast<int>(std::lround(to_screen(w)));
    char label[32];
    // Adding the step again and again can leave a value a hair off zero; anything within a
    // billionth of a step prints as 0.
    std::snprintf(label, sizeof label, "%g", std::fabs(w) < step * 1e-9 ? 0.0 : w);
    pxFgc(lineal_line);
    Pop_RFont(0x1002);
    if (vertical) {
      pxLine(lineal_x0, p, lineal_x0 + 5, p);
      pxFgc(lineal_text);
      pxBTxt(lineal_x0 + 7, p, lineal_x0 + 7, p, label, -1, 0x81);
    } else {
      pxLine(p, lineal_y1, p, lineal_y1 - 5);
      pxFgc(lineal_text);
      pxBTxt(p, lineal_y1 - 7, p, lineal_y1 - 7, label, -1, 0x50);
    }
    Push_RFont();
  }
}

void Draw_Lineal(void) {
  if (!lineal_sx || !lineal_sy || !lineal_wx || !lineal_wy || lineal_x1 < lineal_x0) return;
  SheetDrawState keep;
  // Type 1 draws only the vertical ruler, 2 only the horizontal, and any other value both.
  if (lineal_type != 2) Ruler(true);
  if (lineal_type != 1) Ruler(false);
}

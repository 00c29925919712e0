// The utilisation bar: a grey frame filled by green lines whose length is
// the utilisation in pixels, or the red bar of a value out of range.
#include "widgets/utilbar.h"

#include "host/hostdraw.h"
#include "widgets/sketchpal.h"  // the pixel rounding
#include "widgets/viewarea.h"

enum { BAR_LENGTH = 100, BAR_ROWS = 10 };  // pixels of a full bar; rows of its shades

// Looked up once: the host colours do not change during the run.
static int colours_ready = 0;
static int background, frame, out_of_range, white, shades[BAR_ROWS];

static void Look_Up_Colours(void) {
  static const int greens[BAR_ROWS] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};  // top to bottom
  background = Nearest_RGB_Color(220, 220, 220);
  frame = Nearest_RGB_Color(120, 120, 120);
  out_of_range = Nearest_RGB_Color(255, 0, 0);
  white = Nearest_RGB_Color(255, 255, 255);
  for (int i = 0; i < BAR_ROWS; ++i) shades[i] = Nearest_RGB_Color(0, greens[i], 0);
  colours_ready = 1;
}

void Draw_Utilization_Bar(int slot, int x, int y, double utilisation) {
  if (!colours_ready) Look_Up_Colours();
  Add_Rectangle_Item_to_Area(slot, x, y - 9, x + BAR_LENGTH, y, background);
  Add_Line_Item_to_Area(slot, x, y - 9, x + BAR_LENGTH, y - 9, frame);
  Add_Line_Item_to_Area(slot, x, y, x + BAR_LENGTH, y, frame);
  Add_Line_Item_to_Area(slot, x + BAR_LENGTH + 1, y - 9, x + BAR_LENGTH + 1, y, frame);
  Add_Line_Item_to_Area(slot, x - 1, y - 9, x - 1, y, frame);
  if (!(utilisation >= 0.0 && utilisation <= 1.0)) {  // also a value that is not a number
    Add_Rectangle_Item_to_Area(slot, x, y - 8, x + BAR_LENGTH, y - 1, out_of_range);
    Add_Text_Item_to_Area(slot, x + 2, y - 2, "xxxxxxxxxxxx", 0, white, 0);
    return;
  }
  const int length = Round_to_Pixel(utilisation * static_cast<double>(BAR_LENGTH));
  if (length < 1) return;  // nothing to fill: the bar stays grey
  for (int i = 0; i < BAR_ROWS; ++i)
    Add_Line_Item_to_Area(slot, x, y - 9 + i, x + length, y - 9 + i, shades[i]);
}

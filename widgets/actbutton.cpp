// The action button: picture, label, hot spot and the hand-over of a click
// from the event to the next build of the page.
#include "widgets/actbutton.h"

#include <cstring>

#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

static int* pending_flag = nullptr;  // the int of the button added last
static void* clicked_flag = nullptr;  // the int whose hot spot was clicked

enum { LABEL_CHAR_WIDTH = 6, HAND_CURSOR = 18 };

void Add_Action_Button(int slot, int x, int y, int* out, const char* label, int mode) {
  pending_flag = out;
  const SketchPalette& p = Sketch_Palette;
  const bool has_label = label && *label;
  int x1 = x - 7;
  if (has_label && mode == 0) {
    Add_Text_Item_to_Area(slot, x, y, label, p.normal_font, p.black, 0);
    x1 += LABEL_CHAR_WIDTH * static_cast<int>(std::strlen(label));
  }
  Add_Picture_Item_to_Area(slot, "act_but.bmp", x - 20, y - 9, x - 7, y + 4, p.white);
  Add_Hot_Spot_to_Area(slot, x - 20, y - 9, x1, y + 4, static_cast<void*>(out),
                       &clicked_flag);
  Set_Hot_Spot_Cursor(slot, HAND_CURSOR);
  if (has_label) Set_Hot_Spot_Tooltip(slot, label, p.normal_font, p.black, 0);
  if (clicked_flag && clicked_flag == static_cast<void*>(pending_flag)) {  // this very button was clicked
    pending_flag = nullptr;
    *out = 1;
    clicked_flag = nullptr;
  }
}

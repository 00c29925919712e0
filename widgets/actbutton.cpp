// The small buttons of the pages: pictures, labels, hot spots and the
// hand-over of a click from the event to the next build of the page.
//
// A hot spot stores the caller's int pointer into one of the two clicked
// pointers when it is clicked; the button function that is called with the
// same pointer at the next build sets the int and clears the record, so a
// click reaches exactly the button that was clicked, once.
#include "widgets/actbutton.h"

#include <cstring>

#include "widgets/sketchpal.h"
#include "widgets/viewarea.h"

static void* clicked_flag = nullptr;  // the int whose hot spot was clicked
static void* clicked_down = nullptr;  // the int whose down arrow was clicked

enum { LABEL_CHAR_WIDTH = 6, HAND_CURSOR = 18 };

// Sets *out to value when out's hot spot was clicked since the last build.
static void Take_Click(void** clicked, int* out, int value) {
  if (*clicked && *clicked == static_cast<void*>(out)) {
    *out = value;
    *clicked = nullptr;
  }
}

static void Add_Picture_Button(int slot, int x, int y, int* out, const char* label, int mode,
                               const char* picture) {
  const SketchPalette& p = Sketch_Palette;
  const bool has_label = label && *label;
  int x1 = x - 7;
  if (has_label && mode == 0) {
    Add_Text_Item_to_Area(slot, x, y, label, p.normal_font, p.black, 0);
    x1 += LABEL_CHAR_WIDTH * static_cast<int>(std::strlen(label));
  }
  Add_Picture_Item_to_Area(slot, picture, x - 20, y - 9, x - 7, y + 4, p.white);
  Add_Hot_Spot_to_Area(slot, x - 20, y - 9, x1, y + 4, static_cast<void*>(out), &clicked_flag);
  Set_Hot_Spot_Cursor(slot, HAND_CURSOR);
  if (has_label) Set_Hot_Spot_Tooltip(slot, label, p.normal_font, p.black, 0);
  Take_Click(&clicked_flag, out, 1);
}

void Add_Action_Button(int slot, int x, int y, int* out, const char* label, int mode) {
  Add_Picture_Button(slot, x, y, out, label, mode, "act_but.bmp");
}

void Add_Work_Button(int slot, int x, int y, int* out, const char* label) {
  Add_Picture_Button(slot, x, y, out, label, 0, "work_but.bmp");
}

void Add_UpDown_Button(int slot, int x, int y, int* out) {
  Add_Picture_Item_to_Area(slot, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
  Add_Hot_Spot_to_Area(slot, x, y - 12, x + 15, y - 3, static_cast<void*>(out), &clicked_flag);
  Add_Hot_Spot_to_Area(slot, x, y - 3, x + 15, y + 5, static_cast<void*>(out), &clicked_down);
  Take_Click(&clicked_flag, out, 1);
  Take_Click(&clicked_down, out, 2);
}

void Add_Labeled_Hot_Spot(int slot, int x0, int y0, int x1, int y1, int* out, const char* tip) {
  const SketchPalette& p = Sketch_Palette;
  Add_Hot_Spot_to_Area(slot, x0, y0, x1, y1, static_cast<void*>(out), &clicked_flag);
  if (tip && *tip) {
    Set_Hot_Spot_Cursor(slot, HAND_CURSOR);
    Set_Hot_Spot_Tooltip(slot, tip, p.normal_font, p.black, 0);
  }
  Take_Click(&clicked_flag, out, 1);
}

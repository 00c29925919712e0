// Rows, column heads and section bars of the annex editor pages.
#include "nad/nad_pagerow.h"

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "widgets/viewarea.h"

// Each row's boxes are added before its texts so the texts come after the light box they sit on.
static int Always_On = 1;  // section switches stay usable on a read-only page

int NAD_Page_Box_Colour(void) { return Nearest_RGB_Color(234, 255, 251); }

int NAD_Page_Bar_Colour(void) { return Nearest_RGB_Color(205, 254, 244); }

void Add_NAD_Column_Boxes(int slot, int top, int bottom) {
  const int colour = NAD_Page_Box_Colour();
  Add_Rectangle_Item_to_Area(slot, 4, top, 56, bottom, colour);
  Add_Rectangle_Item_to_Area(slot, 200, top, 382, bottom, colour);
}

void Add_NAD_Column_Texts(int slot, int y, const char* chapter, const char* parameter, const char* explanation,
                          int font) {
  // Null and empty texts are both skipped, so a row may fill only some of its three columns, such
  // as a row with only an explanation.
  if (chapter && *chapter) Add_Text_Item_to_Area(slot, NAD_PAGE_CHAPTER_X, y, chapter, font, BLACK_CI, 0);
  if (parameter && *parameter) Add_Text_Item_to_Area(slot, NAD_PAGE_PARAMETER_X, y, parameter, font, BLACK_CI, 0);
  if (explanation && *explanation)
    Add_Text_Item_to_Area(slot, NAD_PAGE_EXPLANATION_X, y, explanation, font, BLACK_CI, 0);
}

int Add_NAD_Editor_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                       int font) {
  // The boxes start 5 px above the baseline y so they cover the text. Rows chained through the
  // returned y overlap by 5 px: y 100 and height 20 give boxes from 95 to 120, and the next row's
  // start at 115, so the bands join.
  if (height) Add_NAD_Column_Boxes(slot, y - 5, y + height);
  Add_NAD_Column_Texts(slot, y, chapter, parameter, explanation, font);
  return y + height;
}

void Add_NAD_Column_Heads(int slot, int y) {
  Add_NAD_Column_Texts(slot, y, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_PAGE_TITLE_FONT);
  // The rule spans x 4 to 382, the same range as the section bars, and ends where the right column
  // box ends.
  Add_Line_Item_to_Area(slot, 4, y + 6, 382, y + 6, BLACK_CI);
}

void Add_NAD_Section_Bar(int slot, int top, const char* title, int* open) {
  Add_Rectangle_Item_to_Area(slot, 4, top, 382, top + 19, NAD_Page_Bar_Colour());
  // The title's baseline at top + 13 puts it inside the 19 px bar.
  Add_Check_Item_to_Area(slot, 26, top + 13, title, NAD_PAGE_TITLE_FONT, BLACK_CI, open, &Always_On);
}

void Add_NAD_Symbol(int slot, int x, int y, const char* symbol, int subscriptX, const char* subscript) {
  Add_Text_Item_to_Area(slot, x, y, symbol, NAD_PAGE_NORMAL_FONT, BLACK_CI, 0);
  if (subscript) Add_Text_Item_to_Area(slot, subscriptX, y + 2, subscript, NAD_PAGE_SMALL_FONT, BLACK_CI, 0);
}

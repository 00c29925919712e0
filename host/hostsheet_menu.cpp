// String lists and popup menus of property sheets.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/hostevent.h"
#include "host/hostsheet_intern.h"

// Appends a copy of text, or of an empty string when text is null, with its colour, and returns
// the new count. It returns -1 on a null list or a failed allocation. Capacity starts at 8 and
// doubles: the ninth entry grows it from 8 to 16.
int Fill_Stringlist_of_PS(JOVStringList* list, const char* text, int colour) {
  if (!list) return -1;
  if (list->count >= list->capacity) {
    const int cap = list->capacity < 8 ? 8 : list->capacity * 2;
    char** texts = static_cast<char**>(std::realloc(list->texts, sizeof(char*) * cap));
    if (!texts) return -1;
    list->texts = texts;
    int* colours = static_cast<int*>(std::realloc(list->colours, sizeof(int) * cap));
    if (!colours) return -1;
    list->colours = colours;
    list->capacity = cap;
  }
  char* copy = strdup(text ? text : "");
  if (!copy) return -1;
  list->texts[list->count] = copy;
  list->colours[list->count] = colour;
  return ++list->count;
}

// Frees every copied text and both arrays, then zeroes the list so it can be filled again from
// empty.
void Free_Stringlist_of_PS(JOVStringList* list) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i) std::free(list->texts[i]);
  std::free(list->texts);
  std::free(list->colours);
  *list = JOVStringList{0, 0, nullptr, nullptr};
}

// Returns the 1-based number of the chosen item, or 0 when there is no choice. A choice already
// taken from Host_Take_Choice is used first. Only without one, and with a window open, does a
// popup run at the mouse position.
int Menue_Manager(JOVMenu* menu) {
  if (!menu || menu->count < 1 || !menu->items) return 0;
  int chosen = 0;
  if (Host_Take_Choice(&chosen)) {
    // A taken choice outside 1..count, or one on an inactive item, is refused.
    if (chosen < 1 || chosen > menu->count || !menu->items[chosen - 1].active) return 0;
  } else if (Host_Window_Is_Open()) {
    const int row = 18;
    int w = 40;
    for (int i = 0; i < menu->count; ++i)
      w = std::max(w, PS_Text_Width(menu->items[i].text ? menu->items[i].text : "", 0x1000) + 24);
    // Height example: 3 items give 3*18+4 = 58 px.
    int x0 = M_XPOS, y0 = M_YPOS, x1 = x0 + w, y1 = y0 + menu->count * row + 4;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The screen under the popup is saved so it can be put back after the loop, whichever way the
    // loop ends.
    void* under = Save_Screen_Rectangle(x0, y0, x1, y1);
    // shown starts at -2, a value hot never takes, so the first pass always paints.
    int hot = -1, shown = -2;
    HostEvent ev;
    for (bool done = false; !done;) {
      if (hot != shown) {
        SheetDrawState keep;
        PS_Fill(x0, y0, x1, y1, GetJOVColor(-13));
        Host_Draw_3D_Frame(x0, y0, x1, y1, 1);
        for (int i = 0; i < menu->count; ++i) {
          const int top = y0 + 2 + i * row;
          if (i == hot) PS_Fill(x0 + 2, top, x1 - 2, top + row - 1, GetJOVColor(-7));
          const int ink = !menu->items[i].active ? GetJOVColor(-6) : i == hot ? GetJOVColor(-8) : BLACK_CI;
          PS_Text_At(x0 + 12, top + 13, menu->items[i].text ? menu->items[i].text : "", 0x1000, ink);
        }
        pxFlsh();
        shown = hot;
      }
      if (Host_Close_Pending()) break;
      Host_Next_Event(&ev, -1);
      const bool inside = M_XPOS > x0 && M_XPOS < x1 && M_YPOS > y0 + 1 && M_YPOS < y1 - 1;
      // Row from the mouse y. With y0 = 100, a mouse at 140 gives (140-102)/18 = 2, the third row.
      // The min keeps the bottom padding on the last row.
      hot = inside ? std::min(menu->count - 1, (M_YPOS - y0 - 2) / row) : -1;
      // A release of button 1 inside always lands on a row and ends the menu. The row is chosen
      // only if its item is active.
      if (ev.kind == EV_UP && ev.button == 1) {
        if (hot >= 0 && menu->items[hot].active) chosen = hot + 1;
        if (hot >= 0 || !inside) done = true;
      } else if (ev.kind == EV_DOWN && !inside) {
        done = true;
      } else if (ev.kind == EV_KEY) {
        const int key = getkey();
        // Escape (27) closes the popup without a choice.
        if (key == 27) done = true;
      }
    }
    Restore_Screen_Rectangle(under);
    pxFlsh();
    if (chosen == 0) return 0;
  } else {
    return 0;
  }
  const JOVMenuItem& item = menu->items[chosen - 1];
  if (item.submenu && Menue_Manager(item.submenu) == 0) return 0;  // opens where the mouse is
  // The action runs only after any submenu has made its own choice.
  if (item.action) item.action();
  return chosen;
}

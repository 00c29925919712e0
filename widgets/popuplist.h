// Popup lists of the choice and drop-down items of view areas: opened below
// or above the field, with a scroll bar when not every entry fits, run on
// the host's message wait until a choice, a key or a click outside.  A
// press outside closes the popup unchanged and is put back for the
// caller's loop, so that it acts where it was made.
#pragma once

struct ViewAreaItem;

// Both set the item's bound index to the highlighted entry when closed with
// Enter or a click on an entry, and return 1 for Enter, else 0.
// The choice popup fits on the screen; field (x, y) is the item's anchor.
int Run_Choice_List_Popup(int x, int y, ViewAreaItem* item);
// The drop-down popup fits in the area's window (top y0, bottom y1); field
// (x, y) is the item's top-left corner.
int Run_List_Box_Popup(int y0, int y1, int x, int y, ViewAreaItem* item);

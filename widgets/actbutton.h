// The small buttons of the module's pages, placed into a view area: the
// action button "act_but.bmp", the work button "work_but.bmp", the up and
// down arrows "updown_but.bmp" and a hot spot with a label.  A click is
// recorded during the event and reaches the caller's int when the page is
// built again:
//     static int clear_request = 0;
//     Add_Action_Button(view, x, y, &clear_request, "Tabelle löschen", 0);
//     if (clear_request) { clear_request = 0; ... }
// The int stays set until the caller resets it.  Colours and font are the
// sketch palette's (white page, black text, normal font).  out must not be
// null.
#pragma once

// (x, y) is the label's anchor; the picture sits left of it.  mode 0 shows
// the label; any other mode uses it only as the tool tip.
void Add_Action_Button(int slot, int x, int y, int* out, const char* label, int mode);
// The same with the work button's picture; the label, when there is one, is
// shown and is the tool tip.
void Add_Work_Button(int slot, int x, int y, int* out, const char* label);
// The picture (x, y - 12)-(x + 15, y + 5): a click on its upper half sets
// *out to 1 (up), on its lower half to 2 (down).
void Add_UpDown_Button(int slot, int x, int y, int* out);
// A hot spot over the rectangle that sets *out to 1; with a tool tip the
// hand cursor and the tip in the normal font.
void Add_Labeled_Hot_Spot(int slot, int x0, int y0, int x1, int y1, int* out, const char* tip);

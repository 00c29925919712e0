// The action button of the module's pages: the small picture "act_but.bmp"
// with an optional label, placed into a view area.  A click is recorded
// during the event and reaches the caller's int when the page is built
// again:
//     static int clear_request = 0;
//     Add_Action_Button(view, x, y, &clear_request, "Tabelle löschen", 0);
//     if (clear_request) { clear_request = 0; ... }
// The int stays 1 until the caller resets it.  Colours and font are the
// sketch palette's (white page, black text, normal font).
#pragma once

// (x, y) is the label's anchor; the picture sits left of it.  mode 0 shows
// the label; any other mode uses it only as the tool tip.  out must not be
// null.
void Add_Action_Button(int slot, int x, int y, int* out, const char* label, int mode);

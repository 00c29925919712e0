// The utilisation bar of the results page: a grey bar of 100 pixels that a
// green bar fills by the utilisation, or a red bar with "xxxxxxxxxxxx" for a
// utilisation outside 0 to 1 (including -1, not computed, and a value that is
// not a number).
#pragma once

// One bar as items of the view area; y is the text baseline of the row, the
// bar stands from x to x + 100 and from y - 9 to y.
void Draw_Utilization_Bar(int slot, int x, int y, double utilisation);

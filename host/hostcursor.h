// The host's mouse cursor: a number that selects the cursor's shape (0 the
// arrow, 6 the hourglass of long waits).
#pragma once

int currentMouseCursor(void);
void setMouseCursor(int cursor);

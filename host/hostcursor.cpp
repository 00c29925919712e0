// The mouse cursor without a window: only the number is kept.
#include "host/hostcursor.h"

static int Mouse_Cursor = 0;

int currentMouseCursor(void) { return Mouse_Cursor; }

void setMouseCursor(int cursor) { Mouse_Cursor = cursor; }

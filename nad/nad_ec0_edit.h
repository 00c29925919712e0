// The EC0 editor page: the EN 1990 values of an annex block in a view area.
// The tables are pictures that carry their row labels and headings
// ("NAD/NAD-Kbws.bmp" for buildings, the bridge pictures "NAD/NAD_bridge_
// ....bmp"), with a numeric field over every cell; the buildings and the
// bridges part are collapsible sections, each shown when the running
// application uses it.
#pragma once

#include "nad/nad_ec0.h"

// Clears the area, adds the parts (fields bound to the block, locked when
// editable is 0) and shows the area; returns what showing it returns, 0
// without a block.  The block must stay valid while the area is shown.
int Edit_NAD_EC0_Page(int slot, NadEC0Block* block, int editable);
// Test fixtures: both parts expanded again, as at program start.
void Restart_NAD_EC0_Editor(void);

// The EC3 annex editor page: the values of an NadEC3Block in a view area,
// as collapsible sections per standard (EN 1993-1-1, -1-2, -1-8, -1-5,
// -1-9, -6) with the columns "Kapitel", "Parameter" and "Erläuterung",
// showing the rows the running application uses, as the print-outs do.
#pragma once

#include "nad/nad_ec3.h"

// Clears the area, adds the sections (fields bound to the block, locked
// when editable is 0) and shows the area; returns what showing it returns.
int Edit_NAD_EC3_Block(int slot, NadEC3Block* block, int editable);
// Test fixtures: every section open again, as at program start.
void Restart_NAD_EC3_Editor(void);

// The EC6 annex editor page and print-out: the masonry partial factors of
// an annex (EN 1996-1-1) in a view area and in the print list, with the
// rows the running application uses.
#pragma once

#include "jovlib/olipara.h"
#include "nad/nad_ec6.h"

// The title naming the annex, the heading of the standard and the table of
// the active annex; the result of the last print, 0 when nothing is
// printed.
int Print_NAD_EC6_Parameters(OLIFile* file);
// Clears the area, adds the collapsible section (fields bound to the
// block, locked when editable is 0) and shows the area; returns what
// showing it returns, 0 without a block.
int Edit_NAD_EC6_Block(int slot, NadEC6Block* block, int editable);
// Test fixtures: the section open again, as at program start.
void Restart_NAD_EC6_Editor(void);

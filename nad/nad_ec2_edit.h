// The EC2 annex editor page: the EN 1992 values of an annex block as an
// editable three-column table ("Kapitel", "Parameter", "Erläuterung") in a
// view area, in the collapsible sections EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2, showing the rule groups the running application uses.  Values
// that may be the coefficient of a formula have a switch between the value
// (1) and the formula (2) and a picture of the formula beside them
// ("NAD/NAD_Func1.bmp" and its siblings).
#pragma once

#include "nad/nad_ec2.h"

// Builds the page for the block (fields bound to it, locked when editable
// is 0) and shows it; returns what showing the area returns, 0 without a
// block.  Under the German annex the fire factors of high-strength
// concrete are set to 1.0.
int Build_NAD_EC2_Editor_Page(int slot, NadEC2Block* block, int editable);
// A row of the table: the column boxes from y - 5 to y + height (none for
// height 0) and the non-empty texts at y; returns y + height.
int Add_NAD_EC2_Editor_Row(int slot, int y, int height, const char* clause, const char* parameter,
                           const char* explanation, int font);
// Test fixtures: the sections open and closed as at program start.
void Restart_NAD_EC2_Editor(void);

// The EC9 annex editor page and print-out: the aluminium factors of an
// annex (EN 1999-1-1) as a table in a view area and in the print list,
// with the rows the running application uses.
#pragma once

#include "jovlib/olipara.h"
#include "nad/nad_ec9.h"

// The rules shown: 0 the partial factors of 6.1.3 (with rule 2 also those
// of chapter 8), 1 the gamma_M2 row, 2 chapter 8.
enum { NAD_EC9_RULES = 3 };

void Update_NAD_EC9_Display_Flags(void);
// Rule k after the last update; 0 outside the rules.
int Get_NAD_EC9_Display_Flag(int k);
// Clears the area, adds the table (fields bound to the block, locked when
// editable is 0) and shows the area; returns what showing it returns, 0
// without a block.
int Edit_NAD_EC9_Page(int slot, NadEC9Block* block, int editable);
// A row of the table, as the rows of the other annex pages.
int Add_NAD_EC9_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* meaning,
                    int font);
// The table of the active annex; the result of the last print, 0 when
// nothing is printed.
int Print_NAD_EC9_Block(OLIFile* file);

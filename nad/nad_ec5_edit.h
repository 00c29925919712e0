// The EC5 annex editor page: the timber values of an annex block in a view
// area, as collapsible sections with help pictures (the cells of
// "NAD/EC5KalmuNads.bmp") and fields over their cells, and a table of the
// EN 1995-1-1 clauses with the switches of the German annex.  The sections
// the running application shows are those of the section flags, which the
// EC5 print-out uses as well.
#pragma once

#include "nad/nad_ec5.h"

// The sections, in the numbering of the EC5 rule string.
enum {
  NAD_EC5_BUCKLING = 0,        // S0: the title line and the buckling factor of 6.3.3(2)
  NAD_EC5_FACTORS = 1,         // S1: partial factors
  NAD_EC5_KMOD = 2,            // S2
  NAD_EC5_KDEF = 3,            // S3
  NAD_EC5_DEFLECTION = 4,      // S4: deflection limits
  NAD_EC5_CRACK = 5,           // S5: crack factor kcr
  NAD_EC5_NET_DEFLECTION = 6,  // S6
  NAD_EC5_CLAUSES = 7,         // S7: the table of EN 1995-1-1 clauses
  NAD_EC5_TORSION = 8,         // S8
  NAD_EC5_SECTIONS = 9,
};

// Sets the nine section flags from the running application's rules.
void Set_EC5_Section_Flags(void);
// Section k's flag after the last setting; 0 outside the sections.
int Get_EC5_Section_Flag(int k);

// Clears the area, adds the sections (fields bound to the block, locked
// when editable is 0) and shows the area; returns what showing it returns,
// 0 without a block.  The block must stay valid while the area is shown.
int Edit_NAD_EC5_Page(int slot, NadEC5Block* block, int editable);
// Owner-draw callback of the help pictures: cell 1 to 9 of the bitmap at
// (x0, y0); a null pointer or another cell draws nothing.
void Draw_EC5_Help_Picture(int x0, int y0, int x1, int y1, void* cell);
// A row of the clause table: the two column frames (for a height above 0)
// and the texts at x 10, 67 and 206; returns y + height.
int Add_EC5_Table_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                      int font);
// Value callback of the check item "kcr nach NA-DE anwenden": the kcr
// option of the block on the page becomes 2 when on, 1 when off.
void Set_EC5_kcr_Option(int state);
// Test fixtures: every section open again, as at program start.
void Restart_NAD_EC5_Editor(void);

// The plate field editor: the dimension fields of a PlateRecord that the
// caller's PlateFieldFlags select (thickness, width and length, or one
// diameter), and with PLATE_MATERIAL the grade editor of its material, in
// a view area of a sheet page.
#pragma once

#include "stahl_ec3/ec3param_plate.h"

// Adds the items from *y on (line height h, remark spacing d, the seventh
// argument passed on to the grade editor) and stores the next free y
// through y and returns it; the caller's subscript text follows each
// symbol.  Flags 0 add nothing.
int Add_Plate_Fields_to_PS(PlateRecord* p, int slot, int x, int* y, int h, int d, int seventh, int editable,
                           int colour, int flags, const char* subscript);
// Labels: 0 long (110 pixels wide), 1 short (80), 2 none (30); any other
// mode counts as 0.  Returns the label width.
int Set_Editor_Label_Mode(int mode);

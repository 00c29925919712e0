// The partial safety factor editor: the heading "Materialsicherheit", the
// switch "genormt" (the factors follow the national annex) and one row per
// factor the flags select, in a view area of a sheet page.  While
// "genormt" is on the factors cannot be edited and are shown in blue.
#pragma once

#include "stahl_ec3/ec3param_factors.h"

// Adds the items from *y on (line height h; the two arguments after it are
// not used) and stores the next free y through y.  Flags select the rows as
// the print does (0: all eleven); layout 0 is the compact form with short
// labels, a positive layout the long labels, a negative one short labels
// at the places of the long form.
void Add_Safety_Factor_Fields_to_PS(SafetyFactorRecord* r, int slot, int x, int* y, int h, int unused1,
                                    int unused2, int editable, int flags, int layout);

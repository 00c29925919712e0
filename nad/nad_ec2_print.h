// EC2 annex print-outs: the EN 1992-1-1, EN 1992-1-2 and EN 1992-2 values
// of the active annex as print-list tables of "Kapitel", "Wert" and
// "Bedeutung", each headed by its standard, showing the rule groups the
// running application uses.
//
// They write raw "#SHOWTABLE" blocks: a caller that has a paragraph open
// ends it first.
#pragma once

#include "jovlib/olipara.h"

// The title naming the annex, then the three tables (the fire and bridge
// tables only with their groups).  Nothing for a null print list.
void Print_NAD_EC2_All(OLIFile* file);
// Selects the groups itself; the two later print-outs rely on the groups
// their caller selected.
void Print_NAD_EC2_1_1_Parameters(OLIFile* file);
void Print_NAD_EC2_1_2_Parameters(OLIFile* file);
void Print_NAD_EC2_2_Parameters(OLIFile* file);

// The EC5 print-out: the timber values of the active annex (EN 1995-1-1)
// as print-list tables: partial factors, kmod, kdef and deflection limits,
// notes on kcr, kshape, the net deflection and the buckling factor, and the
// table of clauses with the switches of the German annex; the sections
// those of the EC5 section flags.
#pragma once

#include "jovlib/olipara.h"

// 0 when there is no block or the clause table is not shown; otherwise the
// result of the last print.
int Print_NAD_EC5_Parameters(OLIFile* file);

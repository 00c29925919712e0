// The exchange of braces 1 and 2 of a K or N joint whose brace forces have
// the signs reversed: the resistance formulas take brace 1 as the
// compressed brace and brace 2 as the tensioned one.  The family
// dispatcher exchanges the model before the families run and calls the
// same operation again afterwards to put the braces, the forces and the
// results back in place.
#pragma once

#include "jovlib/olipara.h"
#include "stahl_ec3/hohlprofil/hohlprofil.h"

// Exchanges braces 1 and 2 of the geometry with their forces N1,Ed and
// N2,Ed in the row (the moments of brace 1 are set to 0) and, in an
// overlapping K or N joint, the overlapping-brace flag; the geometry's
// bracesExchanged tells the checks to print each brace by the number it
// was entered with, whichever position it stands in.  On the way back
// (the row's transformation flag set) the per-brace results of the
// exchanged model move into the fields of the braces as entered.  Prints
// the exchange by the result mode (1: only the way forth, 2 and more
// also the way back and the design forces in the load table's display
// unit, after the descriptions of the exchanged braces in their new order,
// under their own numbers: each with its own material unless
// uniform_grade is set, and its weld unless uniform_welds is set).
// Returns the new transformation flag of the row: 1 after
// exchanging, 0 after putting back.
int Transform_K_Joint_Braces(JointGeometryRecord* geometry, JointResultRecord* row,
                             int uniform_grade, int uniform_welds, int unit, OLIFile* file,
                             int result_mode);

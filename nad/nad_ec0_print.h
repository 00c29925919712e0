// The EC0 print-out: the partial factors for actions and the combination
// factors psi of the active annex (EN 1990) as print-list tables, a
// buildings part and a bridges part, each when the running application
// shows it.  Pairs of tables stand side by side.
#pragma once

#include "jovlib/olipara.h"

// 0 when no part is shown; otherwise the result of the last print.
int Print_NAD_EC0_Parameters(OLIFile* file);

// The sections layer's state as at the start of a run, in one call.
#pragma once

// The thin-walled model with its switches and tables, the mask engine, the
// section catalogues, the check settings and the import state: back to
// their start values.
void Reset_Sections_Layer(void);

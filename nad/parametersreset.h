// The parameters layer's state as at the start of a run, in one call.
#pragma once

// The annex registry and records, the legacy annex list and the user grades
// and alloys: back to their start values.
void Reset_Parameters_Layer(void);

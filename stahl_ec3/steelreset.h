// The steel layer's state as at the start of a run, in one call.
#pragma once

// The profile library's start-up and the section reader's notices: back to
// their start values.
void Reset_Steel_Layer(void);

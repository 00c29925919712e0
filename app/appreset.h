// The shell's state as at the start of a run, in one call.
#pragma once

// The shell loop, its pages and its change detection: back to their start
// values.
void Reset_App_Layer(void);

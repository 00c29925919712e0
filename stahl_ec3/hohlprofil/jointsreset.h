// The joints layer's state as at the start of a run, in one call.
#pragma once

// The working copy of the joint and the proof's flags: back to their start
// values.
void Reset_Joints_Layer(void);

// The host layer's state as at the start of a run, in one call.
#pragma once

// No sheet, no callbacks, no events, the drawing state and the message box
// as at start; the screen keeps its pixels.
void Reset_Host_Layer(void);

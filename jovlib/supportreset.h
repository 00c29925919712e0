// The support layer's state as at the start of a run, in one call.
#pragma once

// Every print-list writer back to the state of a new process, the markers
// on and no check failed.
void Restart_Print_List_Writers(void);

// The print-list writers, the error lists, the periodic callbacks, the
// tools file, the beam import, the component lock, the module's base, file context and batch
// flag: back to their start values.
void Reset_Support_Layer(void);

// The function that the property sheets call from time to time while they
// wait for an event (one at a time; null: none).
#pragma once

typedef void (*PSCallSometimesFunc)(void);

void Set_CallSometimesFunc_to_PS(PSCallSometimesFunc function);
// The function registered last, for the sheets' event loop.
PSCallSometimesFunc Get_CallSometimesFunc_of_PS(void);

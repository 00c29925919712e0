// The periodic function of the property sheets.
#include "host/hostperiodic.h"

static PSCallSometimesFunc Call_Sometimes = nullptr;

void Set_CallSometimesFunc_to_PS(PSCallSometimesFunc function) { Call_Sometimes = function; }

PSCallSometimesFunc Get_CallSometimesFunc_of_PS(void) { return Call_Sometimes; }

// A stack of periodic functions for the property sheets: the top one is the
// function that the sheets call from time to time while callbacks are
// active.
#pragma once

#include "host/hostperiodic.h"

void Push_Periodic_Callback(PSCallSometimesFunc function);
void Pop_Periodic_Callback(void);
void Suspend_Periodic_Callbacks(void);
void Resume_Periodic_Callbacks(void);
void Clear_Periodic_Callbacks(void);
// 1 while the sheets are meant to call the top function.
int Are_Periodic_Callbacks_Active(void);

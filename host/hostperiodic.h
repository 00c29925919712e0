// The function that the property sheets call from time to time while they
// wait for an event: see hostsheet.h.
#pragma once

#include "host/hostsheet.h"

typedef void (*PSCallSometimesFunc)(void);

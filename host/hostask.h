// Questions and symbols of the host's message boxes: see hostmsg.h.
#pragma once

#include "host/hostmsg.h"

// The host's mouse cursor (a number that selects its shape): see hostevent.h.
#pragma once

#include "host/hostevent.h"

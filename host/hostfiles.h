// File copies and folder scans of the host: see hostproc.h, which holds them
// with the other services for processes and files.
#pragma once

#include "host/hostproc.h"

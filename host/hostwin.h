// The host window library as a whole: every service group in one include.
#pragma once

#include "host/hostdraw.h"
#include "host/hostedit.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostsheet.h"
#include "host/hostsvc.h"

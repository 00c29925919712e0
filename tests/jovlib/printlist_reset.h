// Every print-list writer back to the state of a new process, the markers
// on and no check failed (Restart_Print_List_Writers), with the writers'
// headers for the tests that use them.
#pragma once

#include "itools/ioliwrt.h"
#include "itools/oliformula.h"
#include "itools/oligraphic.h"
#include "itools/olilists.h"
#include "itools/olirows.h"
#include "itools/olisymbols.h"
#include "itools/olitable.h"
#include "jovlib/oliheading.h"
#include "jovlib/olipara.h"
#include "jovlib/olitext.h"
#include "jovlib/supportreset.h"

// The module's formatted-I/O table, handed to the host at start-up.
#pragma once

#include "host/hoststdio.h"

// The table of the module's own runtime functions (18 entries).
extern const JOVStdioFctTable Module_Stdio_Table;

// Hands the table to the host; the print-list writers reach the module's
// files through it, so this runs before the first print list is written.
void Register_Stdio_Table(void);

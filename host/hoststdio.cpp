// Keeps the formatted-I/O table that the module registered.
#include "host/hoststdio.h"

const JOVStdioFctTable* JOV_STDIO_FCT = nullptr;

void JOVSetStdioFctPtr(const JOVStdioFctTable* table) { JOV_STDIO_FCT = table; }

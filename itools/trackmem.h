// Tracked allocation: the heap interface of the libraries and the module.
//
// Every call names its caller (source file, line and a tag, "null" by
// convention) before the real arguments, so that a bookkeeping build could
// name the place of every block.  This build keeps no bookkeeping and forwards
// to the standard heap.  The calls never stop the process themselves: callers
// test for null, and the module's own code then calls Abort_Out_Of_Memory.
#pragma once

#include <cstddef>

void* Tracked_Malloc(const char* file, int line, const char* tag, size_t size);
void* Tracked_Calloc(const char* file, int line, const char* tag, size_t count, size_t size);
void* Tracked_Realloc(const char* file, int line, const char* tag, void* block, size_t size);
char* Tracked_Strdup(const char* file, int line, const char* tag, const char* text);
void Tracked_Free(const char* file, int line, const char* tag, void* block);
int Tracked_Check(const char* file, int line, const char* tag);

// Shows the three-line out-of-memory message and ends the process with
// status 0 (for the host: nothing was done).  No clean-up runs.
[[noreturn]] void Abort_Out_Of_Memory(void);

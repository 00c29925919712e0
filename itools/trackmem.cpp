// Tracked allocation without bookkeeping, and the out-of-memory stop.
#include "itools/trackmem.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/cp850.h"
#include "host/hostmsg.h"

// The caller's file, line and tag are ignored; each call forwards to the standard heap and, like
// it, gives null on failure.
void* Tracked_Malloc(const char*, int, const char*, size_t size) { return std::malloc(size); }

void* Tracked_Calloc(const char*, int, const char*, size_t count, size_t size) {
  return std::calloc(count, size);
}

void* Tracked_Realloc(const char*, int, const char*, void* block, size_t size) {
  return std::realloc(block, size);
}

char* Tracked_Strdup(const char*, int, const char*, const char* text) {
  return text ? strdup(text) : nullptr;
}

void Tracked_Free(const char*, int, const char*, void* block) { std::free(block); }

// Always 1: without bookkeeping there is nothing to check.
int Tracked_Check(const char*, int, const char*) { return 1; }

void Abort_Out_Of_Memory(void) {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
  Draw_Message();
  // _exit skips atexit handlers and does not flush stdio buffers, so both streams are flushed
  // first.
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(0);
}

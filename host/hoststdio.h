// The formatted-I/O table that the module hands to the host at start-up.  The
// host writes into the module's files only through these entries.
#pragma once

#include <cstdio>

struct JOVStdioFctTable {
  int count;  // 18 entries follow
  FILE* (*open)(const char* path, const char* mode);
  int (*close)(FILE* f);
  size_t (*read)(void* buffer, size_t size, size_t count, FILE* f);
  size_t (*write)(const void* buffer, size_t size, size_t count, FILE* f);
  int (*error)(FILE* f);
  int (*scan)(FILE* f, const char* format, ...);
  int (*print)(FILE* f, const char* format, ...);
  int (*seek)(FILE* f, long offset, int whence);
  long (*tell)(FILE* f);
  int (*setpos)(FILE* f, const fpos_t* pos);
  int (*getpos)(FILE* f, fpos_t* pos);
  char* (*gets)(char* buffer, int size, FILE* f);
  int (*getch)(FILE* f);
  int (*puts)(const char* text, FILE* f);
  int (*putch)(int c, FILE* f);
  int (*ungetch)(int c, FILE* f);
  int (*sscan)(const char* text, const char* format, ...);
  // Unbounded: it writes as much as the format makes, whatever the size of
  // the buffer.  No caller may pass outside text through it (a name, a path,
  // a line read from a file or typed by the user), neither as the format nor
  // as an argument; such text goes through snprintf with the buffer's size.
  int (*sprint)(char* buffer, const char* format, ...);
};

// The table registered last, or null before registration.
extern const JOVStdioFctTable* JOV_STDIO_FCT;

void JOVSetStdioFctPtr(const JOVStdioFctTable* table);

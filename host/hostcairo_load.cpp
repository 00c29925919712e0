// Loads the drawing libraries at run time and fills their table of
// functions (see hostcairo.h for why).
#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "host/hostcairo.h"

const HostGraphics* Host_Graphics_Table = nullptr;

// What the dynamic loader says when a program's library is missing; the
// program then ends with the loader's status.
[[noreturn]] static void Fail(const char* what) {
  std::fprintf(stderr, "%s: error while loading shared libraries: %s\n",
               program_invocation_name, what);
  _exit(127);
}

static void* Open(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) Fail(dlerror());
  return handle;
}

static void* Find(void* handle, const char* name) {
  void* function = dlsym(handle, name);
  if (!function) Fail(dlerror());
  return function;
}

#define HOST_FIND(part, prefix, name) \
  table->part.name = reinterpret_cast<decltype(table->part.name)>(Find(handle, prefix #name));
#define HOST_FIND_CAIRO(name) HOST_FIND(cairo, "cairo_", name)
#define HOST_FIND_FREETYPE(name) HOST_FIND(ft, "FT_", name)
#define HOST_FIND_PNG(name) HOST_FIND(png, "png_", name)

static void Load(HostGraphics* table) {
  void* handle = Open("libcairo.so.2");
  HOST_CAIRO_FUNCTIONS(HOST_FIND_CAIRO)
  handle = Open("libfreetype.so.6");
  HOST_FREETYPE_FUNCTIONS(HOST_FIND_FREETYPE)
  handle = Open("libpng16.so.16");
  HOST_PNG_FUNCTIONS(HOST_FIND_PNG)
}

// The drawing threads of the window may ask first; the table is published
// only once it is complete.
const HostGraphics* Host_Graphics_Load(void) {
  static HostGraphics table;
  static std::once_flag once;
  std::call_once(once, [] {
    Load(&table);
    __atomic_store_n(&Host_Graphics_Table, &table, __ATOMIC_RELEASE);
  });
  return &table;
}

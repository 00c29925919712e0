// Loads the window library (SDL2) and the display client library (Xlib) at
// run time and fills their tables of functions (see hostsdl_load.h for why).
#include "host/hostsdl_load.h"

#include <dlfcn.h>

// Fills one member of a table from the library, leaving the loader with
// false when the library lacks it.
#define HOST_FIND(prefix, name)                                                         \
  table->name = reinterpret_cast<decltype(table->name)>(dlsym(handle, prefix #name)); \
  if (!table->name) return false;
#define HOST_FIND_SDL(name) HOST_FIND("SDL_", name)
#define HOST_FIND_X11(name) HOST_FIND("X", name)

// A library found incomplete stays loaded: it is not asked again.
static bool Load_Sdl(HostSdl* table) {
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  HOST_SDL_FUNCTIONS(HOST_FIND_SDL)
  return true;
}

static bool Load_X11(HostX11* table) {
  void* handle = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  HOST_X11_FUNCTIONS(HOST_FIND_X11)
  return true;
}

const HostSdl* Host_Sdl(void) {
  static HostSdl table;
  static const bool loaded = Load_Sdl(&table);
  return loaded ? &table : nullptr;
}

const HostX11* Host_X11(void) {
  static HostX11 table;
  static const bool loaded = Load_X11(&table);
  return loaded ? &table : nullptr;
}

// The window library and the display client library, loaded when the first
// window opens rather than linked: a run that opens no window (the batch
// proof, the viewer, the host tools without a display) starts without them
// and the several dozen libraries they bring.  The SDL and X11 headers give
// the types; every call goes through one of the two tables below.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// The SDL functions the window uses, each named without its prefix
// (SDL_BlitSurface is a macro for SDL_UpperBlit).
#define HOST_SDL_FUNCTIONS(X)                                                              \
  X(SetHint) X(InitSubSystem) X(CreateWindow) X(DestroyWindow) X(SetWindowTitle)          \
  X(GetWindowSurface) X(UpdateWindowSurface) X(GetWindowWMInfo) X(CreateRGBSurfaceWithFormatFrom) \
  X(UpperBlit) X(FreeSurface) X(StartTextInput) X(StopTextInput) X(WarpMouseInWindow)     \
  X(CreateSystemCursor) X(SetCursor) X(FreeCursor) X(ShowCursor) X(GetModState)           \
  X(SetClipboardText) X(HasClipboardText) X(GetClipboardText) X(free) X(GetTicks)          \
  X(PollEvent) X(WaitEvent) X(WaitEventTimeout) X(ShowWindow) X(RaiseWindow)             \
  X(SetWindowInputFocus)

// The Xlib functions the display tests' read-back and input use.
#define HOST_X11_FUNCTIONS(X) \
  X(Sync) X(Flush) X(GetImage) X(WarpPointer) X(SendEvent) X(InternAtom) X(KeysymToKeycode)

#define HOST_SDL_POINTER(name) decltype(&::SDL_##name) name;
#define HOST_X11_POINTER(name) decltype(&::X##name) name;
struct HostSdl {
  HOST_SDL_FUNCTIONS(HOST_SDL_POINTER)
};
struct HostX11 {
  HOST_X11_FUNCTIONS(HOST_X11_POINTER)
};
#undef HOST_SDL_POINTER
#undef HOST_X11_POINTER

// The table of the window library, loaded on the first call; null when the
// library or one of its functions is missing, so that no window opens and
// the run goes on headless as without a display.
const HostSdl* Host_Sdl(void);
// The same for the display client library.
const HostX11* Host_X11(void);

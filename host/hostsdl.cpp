// The window of the host window library: an SDL2 window that shows the
// screen surface and turns real mouse and keyboard input into events, and,
// on an X11 display, reading pixels back and sending input through the
// display server for the display tests.  Both libraries are loaded when the
// first window opens (hostsdl_load.cpp); calls go through their tables.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/cp850.h"
#include "host/hostdraw.h"
#include "host/hostevent.h"
#include "host/hostintern.h"
#include "host/hostsdl_load.h"

using Lock = std::lock_guard<std::recursive_mutex>;

static const HostSdl* sdl = nullptr;  // loaded with the first window
static SDL_Window* window = nullptr;   // open only with sdl loaded
static SDL_Cursor* cursor = nullptr;
static std::string window_title = "hohlprofil";

bool Host_Window_Is_Open(void) { return window != nullptr; }
int Host_Window_Open(void) { return window != nullptr; }

int Host_Open_Window(void) {
  Lock lock(Host_Mutex());
  if (window) return 1;
  const char* headless = std::getenv("HOHLPROFIL_HEADLESS");
  if (headless && *headless) return 0;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(display && *display) && !(wayland && *wayland)) return 0;
  sdl = Host_Sdl();
  if (!sdl) return 0;  // headless, as without a display
  sdl->SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click counts
  // The end signals are the event source's own (Init_Grafik_Mode), and the
  // window manager's close request is one close: SDL would add a quit event
  // for each.
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl->SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window shows a finished image: SDL's own frame buffer (on X11 in
  // shared memory) does that with one thread and none of the OpenGL
  // libraries that a renderer would load, run on the processor anyway
  // where no graphics driver is there, and keep in memory.
  sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
  Host_Screen();
  // Created hidden and shown once it has its surface: where SDL makes the
  // surface through a renderer after all (its environment value
  // SDL_FRAMEBUFFER_ACCELERATION overrides the hint), it replaces the
  // native window by one that suits the renderer, and a window shown before
  // that would vanish with whatever the user or the window manager sent to
  // it (a close request, keys).
  window = sdl->CreateWindow(window_title.c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, NPIXEL_X, NPIXEL_Y, SDL_WINDOW_HIDDEN);
  if (!window) return 0;
  sdl->GetWindowSurface(window);
  sdl->ShowWindow(window);
  sdl->StartTextInput();
  pxFlsh();
  return 1;
}

void Host_Close_Window(void) {
  Lock lock(Host_Mutex());
  if (!window) return;
  sdl->StopTextInput();
  if (cursor) sdl->FreeCursor(cursor);
  cursor = nullptr;
  sdl->DestroyWindow(window);
  window = nullptr;
  // The video subsystem stays for a window opened again; its libraries stay
  // loaded until the process ends.
}

void Host_Window_Show(const uint32_t* pixels, int width, int height, int stride) {
  Lock lock(Host_Mutex());
  if (!window) return;
  SDL_Surface* target = sdl->GetWindowSurface(window);
  if (!target) return;
  SDL_Surface* source = sdl->CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixels), width, height, 32, stride * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  sdl->UpperBlit(source, nullptr, target, nullptr);
  sdl->FreeSurface(source);
  sdl->UpdateWindowSurface(window);
}

void Host_Window_Title(const std::string& utf8) {
  Lock lock(Host_Mutex());
  window_title = utf8;
  if (window) sdl->SetWindowTitle(window, utf8.c_str());
}

void Host_Window_Warp(int x, int y) {
  Lock lock(Host_Mutex());
  if (window) sdl->WarpMouseInWindow(window, x, y);
}

void Host_Window_Take_Focus(void) {
  Lock lock(Host_Mutex());
  if (!window) return;
  sdl->RaiseWindow(window);
  sdl->SetWindowInputFocus(window);
}

void Host_Window_Cursor(int shape) {
  Lock lock(Host_Mutex());
  if (!window) return;
  SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
  switch (shape) {
    case 1: id = SDL_SYSTEM_CURSOR_IBEAM; break;
    case 2: id = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
    case 6: id = SDL_SYSTEM_CURSOR_WAIT; break;
    case 7: id = SDL_SYSTEM_CURSOR_SIZEALL; break;
    case 18: id = SDL_SYSTEM_CURSOR_HAND; break;
    default: break;
  }
  SDL_Cursor* next = sdl->CreateSystemCursor(id);
  if (!next) return;
  sdl->SetCursor(next);
  if (cursor) sdl->FreeCursor(cursor);
  cursor = next;
}

void Host_Window_Pointer(bool on) {
  Lock lock(Host_Mutex());
  if (window) sdl->ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

int Host_Window_Modifiers(void) {
  Lock lock(Host_Mutex());
  if (!window) return 0;
  const SDL_Keymod mod = sdl->GetModState();
  return ((mod & KMOD_SHIFT) ? 2 : 0) | ((mod & KMOD_CTRL) ? 4 : 0) | ((mod & KMOD_ALT) ? 8 : 0);
}

bool Host_Window_Set_Clipboard(const std::string& utf8) {
  Lock lock(Host_Mutex());
  return window && sdl->SetClipboardText(utf8.c_str()) == 0;
}

bool Host_Window_Get_Clipboard(std::string* utf8) {
  Lock lock(Host_Mutex());
  if (!window || !sdl->HasClipboardText()) return false;
  char* text = sdl->GetClipboardText();
  if (!text) return false;
  *utf8 = text;
  sdl->free(text);
  return true;
}

// Host key code of a key that produces no text, 0 for others.
static int Key_Code(const SDL_Keysym& k) {
  const bool ctrl = (k.mod & KMOD_CTRL) != 0;
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? HOST_KEY_SHIFT_TAB : 9;
    case SDLK_HOME: return ctrl ? 375 : 327;
    case SDLK_END: return ctrl ? 373 : 335;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_INSERT: return 338;
    case SDLK_DELETE: return 339;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return 315 + (k.sym - SDLK_F1);
  if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) return 1 + (k.sym - SDLK_a);
  return 0;
}

static std::string pending_text;  // code page 850 bytes of text input not yet delivered
static long display_waits = 0;    // how often the event source waited for the display

static bool Translate(const SDL_Event& ev, HostEvent* e) {
  *e = HostEvent();
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      e->kind = EV_MOVE;
      e->x = ev.motion.x;
      e->y = ev.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT)
        return false;
      e->kind = ev.type == SDL_MOUSEBUTTONDOWN ? EV_DOWN : EV_UP;
      e->button = ev.button.button == SDL_BUTTON_LEFT ? 1 : 2;
      e->x = ev.button.x;
      e->y = ev.button.y;
      return true;
    case SDL_MOUSEWHEEL:
      if (ev.wheel.y == 0) return false;
      e->kind = EV_WHEEL;
      e->wheel = ev.wheel.y;
      return true;
    case SDL_KEYDOWN:
      e->key = Key_Code(ev.key.keysym);
      if (!e->key) return false;
      e->kind = EV_KEY;
      return true;
    case SDL_TEXTINPUT:
      pending_text += cp850::From_Utf8(ev.text.text);
      return false;
    case SDL_QUIT:  // only from an end signal that reached SDL after all
      Host_Request_End();
      return false;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
        e->kind = EV_CLOSE;
        return true;
      }
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) pxFlsh();
      return false;
    default:
      return false;
  }
}

// Waits for the display rather than polling it.  The drawing lock is held
// around every call into SDL, the wait included: the wait animation draws
// from its own thread only while the program computes, not while it waits
// for input.
bool Host_Window_Next_Event(HostEvent* e, int timeout_ms) {
  Lock lock(Host_Mutex());
  if (!window) return false;
  const Uint32 start = sdl->GetTicks();
  for (;;) {
    if (!window || Host_End_Requested()) return false;
    if (!pending_text.empty()) {
      *e = HostEvent();
      e->kind = EV_KEY;
      e->key = static_cast<unsigned char>(pending_text[0]);
      pending_text.erase(0, 1);
      return true;
    }
    SDL_Event ev;
    if (!sdl->PollEvent(&ev)) {
      const int left = timeout_ms < 0 ? -1 : timeout_ms - static_cast<int>(sdl->GetTicks() - start);
      if (timeout_ms >= 0 && left <= 0) return false;
      ++display_waits;
      if (!(left < 0 ? sdl->WaitEvent(&ev) : sdl->WaitEventTimeout(&ev, left))) return false;
    }
    if (Translate(ev, e)) return true;
  }
}

long Host_Window_Display_Waits(void) { return display_waits; }

// --- Display server side (X11) ---------------------------------------------------

static const HostX11* x11 = nullptr;  // loaded with the first display test call

static bool X11_Of_Window(Display** display, Window* xwindow) {
  if (!window) return false;
  if (!x11) x11 = Host_X11();
  if (!x11) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl->GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *xwindow = info.info.x11.window;
  return *display != nullptr;
}

int Host_Window_Read_Pixel(int x, int y) {
  Lock lock(Host_Mutex());
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11_Of_Window(&display, &xwindow)) return -1;
  x11->Sync(display, False);
  XImage* image = x11->GetImage(display, xwindow, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  auto channel = [pixel](unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
  };
  const int rgb = (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
                  channel(image->blue_mask);
  XDestroyImage(image);
  return rgb;
}

// Sends one key or button event to the window: detail is the keycode or
// the button, state the modifiers and buttons held.  Key and button events
// share one layout, the keycode standing where the button does.
static void Send_Input_Event(Display* display, Window xwindow, int type, unsigned detail, unsigned state, int x,
                             int y) {
  XEvent ev;
  std::memset(&ev, 0, sizeof ev);
  ev.xbutton = XButtonEvent{.type = type, .serial = 0, .send_event = False, .display = display,
                            .window = xwindow, .root = DefaultRootWindow(display), .subwindow = None,
                            .time = CurrentTime, .x = x, .y = y, .x_root = 0, .y_root = 0,
                            .state = state, .button = detail, .same_screen = True};
  const bool key = type == KeyPress || type == KeyRelease;
  const long mask = type == KeyPress ? KeyPressMask
                    : key            ? KeyReleaseMask
                    : type == ButtonPress ? ButtonPressMask
                                          : ButtonReleaseMask;
  x11->SendEvent(display, xwindow, True, mask, &ev);
}

// Sends a press and its release to the window: of a key (keycode, with the
// modifiers of state held) or, with keycode 0, of the left button.
static void Send_Press_And_Release(Display* display, Window xwindow, unsigned keycode, int x, int y,
                                   unsigned state = 0) {
  if (keycode) {
    Send_Input_Event(display, xwindow, KeyPress, keycode, state, x, y);
    Send_Input_Event(display, xwindow, KeyRelease, keycode, state, x, y);
  } else {
    Send_Input_Event(display, xwindow, ButtonPress, Button1, 0, x, y);
    Send_Input_Event(display, xwindow, ButtonRelease, Button1, Button1Mask, x, y);
  }
  x11->Flush(display);
}

int Host_Window_Inject_Click(int x, int y) {
  Lock lock(Host_Mutex());
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11_Of_Window(&display, &xwindow)) return 0;
  x11->WarpPointer(display, None, xwindow, 0, 0, 0, 0, x, y);
  x11->Sync(display, False);
  Send_Press_And_Release(display, xwindow, 0, x, y);
  return 1;
}

int Host_Window_Inject_Close(void) {
  Lock lock(Host_Mutex());
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11_Of_Window(&display, &xwindow)) return 0;
  XEvent ev;
  std::memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = xwindow;
  ev.xclient.message_type = x11->InternAtom(display, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(x11->InternAtom(display, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  x11->SendEvent(display, xwindow, False, NoEventMask, &ev);
  x11->Flush(display);
  return 1;
}

int Host_Window_Inject_Key(int code) {
  KeySym sym = 0;
  const bool shift = code == HOST_KEY_SHIFT_TAB;
  switch (code) {
    case 13: sym = XK_Return; break;
    case 27: sym = XK_Escape; break;
    case 9:
    case HOST_KEY_SHIFT_TAB: sym = XK_Tab; break;
    case 8: sym = XK_BackSpace; break;
    default: return 0;
  }
  Lock lock(Host_Mutex());
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11_Of_Window(&display, &xwindow)) return 0;
  const unsigned shift_key = x11->KeysymToKeycode(display, XK_Shift_L);  // held around the key
  if (shift) Send_Input_Event(display, xwindow, KeyPress, shift_key, 0, 0, 0);
  Send_Press_And_Release(display, xwindow, x11->KeysymToKeycode(display, sym), 0, 0, shift ? ShiftMask : 0);
  if (shift) Send_Input_Event(display, xwindow, KeyRelease, shift_key, ShiftMask, 0, 0);
  x11->Flush(display);
  return 1;
}

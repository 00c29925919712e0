// What the files of the host layer share among themselves; the module never
// includes this header.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "host/hostcairo.h"

// The drawing lock (recursive) and the screen it guards.
std::recursive_mutex& Host_Mutex(void);
cairo_surface_t* Host_Screen(void);  // created on first use
uint32_t* Host_Pixels(int* stride);  // stride in pixels; lock held by caller
void Host_Clip_Rect(int* x0, int* y0, int* x1, int* y1);  // viewport on screen
int Host_Raster_Op(void);
uint32_t Host_RGB(int colour);      // 0xRRGGBB of a colour number
uint32_t Host_Foreground_RGB(void);

// Called after drawing: shows the screen at once when unbuffered.
void Host_Screen_Changed(void);
// Shows the screen in the window now (no-op without window).
void Host_Present(void);

// Writes one pixel through the raster operation (lock held, clipped).
void Host_Put_Pixel(uint32_t* px, int stride, int x, int y, uint32_t rgb);
// The same for the pixels x0..x1 of row y, each exactly as Host_Put_Pixel
// would write it (lock held, clipped to the viewport).
void Host_Fill_Span(uint32_t* px, int stride, int x0, int x1, int y, uint32_t rgb);

// Paints an 8-bit coverage mask (A8 surface) whose pixel (0, 0) lies at
// screen (ox, oy) in a colour: coverage >= 128 counts as set in the raster
// operations other than copy; in copy mode partial coverage blends (texts).
// With the fill pattern flag the user fill pattern decides per pixel.
void Host_Paint_Mask(cairo_surface_t* mask, int ox, int oy, uint32_t rgb,
                     bool blend, bool pattern);

// The user fill pattern that Host_Paint_Mask applies (pxSUFA).
void Host_Set_Fill_Pattern(const unsigned short pattern[16]);

// The window (hostsdl.cpp).
bool Host_Window_Is_Open(void);
void Host_Window_Show(const uint32_t* pixels, int width, int height, int stride);

// Whether a test has put its own clock in place of the real one
// (Host_Set_Test_Clock): timed waits then move that clock on.
bool Host_Test_Clock_Is_On(void);

// Path of a file of the program folder: backslashes become slashes, a
// relative name is taken in the folder of the host value "EXEC", and a name
// that does not exist as written is looked up without regard to case.
std::string Host_Program_File(const char* name);
// The same lookup for any path (no folder added).
std::string Host_Find_Path(const std::string& path);

// A font face of the DejaVu folder by its file name ("DejaVuSans.ttf"),
// kept for the run.
cairo_font_face_t* Host_Font_Face(const char* file);

// Decodes an uncompressed BMP held in memory into 0xRRGGBB pixels, top row
// first; false for anything else or beyond the bounds (16384 pixels a side).
bool Host_Decode_BMP(const unsigned char* bytes, std::size_t size, int* width, int* height,
                     std::vector<uint32_t>* pixels);

// Text for cairo, SDL or the terminal.
std::string Host_Utf8(const char* cp850, int n);

// Draws a framed box in the 3D style of sheets: raised (1) or sunken (0).
void Host_Draw_3D_Frame(int x0, int y0, int x1, int y1, int raised);

// One event of either source.
enum HostEventKind { EV_NONE, EV_MOVE, EV_DOWN, EV_UP, EV_KEY, EV_WHEEL, EV_TICK, EV_CLOSE };
struct HostEvent {
  int kind = EV_NONE;
  int x = 0, y = 0;
  int button = 0;  // 1 left, 2 right
  int key = 0;
  int wheel = 0;
  bool timers_fired = false;  // a tick whose timers already ran
};

// Window side of the event source (hostsdl.cpp).  Next_Event waits at most
// timeout_ms (0: only what is pending) and returns false when nothing came.
bool Host_Window_Next_Event(HostEvent* event, int timeout_ms);
void Host_Window_Title(const std::string& utf8);
void Host_Window_Warp(int x, int y);
void Host_Window_Cursor(int shape);
void Host_Window_Pointer(bool on);
int Host_Window_Modifiers(void);  // 2 shift, 4 control, 8 alt
bool Host_Window_Set_Clipboard(const std::string& utf8);
bool Host_Window_Get_Clipboard(std::string* utf8);
// Raises the window and gives it the keyboard, as when the program waited
// for another program's window to close: without a window manager nobody
// else hands the keyboard back (no-op without window).
void Host_Window_Take_Focus(void);

// Event source internals shared with the sheets and editors (hostevent.cpp).
// Takes the next event (waiting at most timeout_ms, -1 for ever) and applies
// it to the mouse and key state; false when the wait passed.
bool Host_Next_Event(HostEvent* event, int timeout_ms);
// Calls the window timers that are due (every one on a scripted tick).
void Host_Fire_Timers(bool all);
// Catching SIGTERM, SIGINT and SIGHUP (unless it is ignored, as nohup
// leaves it), which ask the end of the program
// (Host_End_Requested, hostevent.h), is switched on and off with the
// graphics mode.
void Host_Catch_End_Signals(bool on);

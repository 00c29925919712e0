// Events of the host window library: mouse and keys, message waits, timers,
// the window and the scripted event source.
//
// Two sources deliver events.  When a window is open (Init_Grafik_Mode on a
// display), real mouse and keyboard input arrives through it.  The scripted
// source is a queue that tests fill with the Host_Push_* calls, or that a
// run reads from a text file (Host_Load_Event_Script, or the file named by
// the environment value HOHLPROFIL_EVENTS at Init_Grafik_Mode).  Queued
// events are taken first, also while a window is open.
//
// Nothing waits when the queue is empty and no window is open, nor when its
// events came from a script file (also with a window open: a scripted run
// ends with its script): the source is then exhausted, and an exhausted
// source behaves like a user who leaves the program: a held mouse button
// is released, the mouse moves off the screen to (-1, -1), then it clicks
// there again and again, and the window's close button counts as pressed
// (getkeymask returns 1, Edit_Prop_Sheet takes the close; see hostsheet.h).
// Every loop of the module that waits for a click outside, a release, the
// mouse leaving an area or the close therefore ends.
//
// Script file, one event per line; blank lines and lines starting with '#'
// are skipped; coordinates are screen pixels:
//     move X Y          the mouse moves to (X, Y)
//     down X Y          left button pressed at (X, Y); "up X Y" released
//     rdown X Y         right button pressed; "rup X Y" released
//     click X Y         move, left button down and up
//     key CODE          one key by its host code (13 Enter, 27 Esc, 9 Tab,
//                       271 Shift+Tab, 8 Backspace, 315 F1, 328 Up,
//                       336 Down, 331 Left, 333 Right, 327 Home, 335 End,
//                       339 Delete, ...)
//     text WORDS        the rest of the line typed character by character
//     wheel N           wheel turned N steps (positive: away from the user)
//     tick [N]          N timer ticks (default 1)
//     close             the window's close button
//     answer yes|no     the answer to the next question (Answer_is_Yes)
//     choice N          the choice of the next chooser (special character,
//                       popup menu)
//     file PATH         the name chosen in the next file chooser
//     screenshot PATH   the screen is saved as PNG when this line is reached
// Answers, choices and file names go to queues of their own, in file order;
// a question without a queued answer takes its default, a chooser without a
// queued choice returns "none".
#pragma once

// Mouse state as the last event left it; the module may write it.
extern int M_LEFT;    // 1 while the left button is down
extern int M_RIGHT;   // 1 while the right button is down
extern int M_SCROLL;  // wheel steps of the last wheel event (callers reset it)
extern int M_XPOS;
extern int M_YPOS;
// The key that ended the last field edit of a sheet or short editor
// (13, 9, 27, 328, 336; 0 for the mouse).
extern int LAST_SHEET_EDIT_KEY;

// Message record of GetJOVMessage.
struct JOVMessage {
  int type;   // one of the JOV_MSG_* bits, 0 for none
  int x, y;   // mouse position
  int key;    // key code for JOV_MSG_KEY
  int wheel;  // wheel steps for JOV_MSG_WHEEL
  int wait;   // milliseconds a timed wait lasts (see GetJOVMessage)
};

// Message kinds and mask bits.
enum {
  JOV_MSG_DRAIN = 0x1,  // the mask 1 alone: take what is pending, never wait
  JOV_MSG_MOVE = 0x2,   // mouse moves (0x1 asks for them as well)
  JOV_MSG_RIGHT = 0x8,  // right button pressed or released
  JOV_MSG_LEFT = 0x20,  // left button pressed or released
  JOV_MSG_WHEEL = 0x4000,
  JOV_MSG_KEY = 0x10000,
  JOV_MSG_TIMER = 0x80000,       // a timer tick
  JOV_MSG_CLOSE = 0x100000,      // the window's close button
  JOV_MSG_TIMEOUT = 0x40000000,  // the record's wait passed
};

void InitJOVMessage(JOVMessage* msg);  // zeroes the record (no wait)
// Waits for the next message and returns its kind; msg may be null.
// Button presses and releases, keys and the close button always end the
// wait; mouse moves (mask 0x1 or 0x2), wheel (0x4000) and timer ticks
// (0x80000) only when the mask asks for them -- others are taken and
// applied to the mouse state on the way.  A timed wait (mask 0x40000000, or
// the message timer switched on with JOVSetTimer) returns JOV_MSG_TIMEOUT
// after msg->wait milliseconds (when the record's wait is above 0); from the
// scripted queue a timed wait ends at the next "tick".  The mask 1 takes all
// pending events and returns at once.
int GetJOVMessage(int mask, JOVMessage* msg);
// Waits for the next mouse event (move, button, wheel); returns its kind.
int Get_Mouse_Event(void);

// Tab with Shift held: the key that moves back through a list of fields,
// as Tab moves on.
inline constexpr int HOST_KEY_SHIFT_TAB = 271;

// Keys: hitkey shows the pending key without taking it (-1 = none), getkey
// takes it (waiting for one when none is pending; -1 when the source is
// exhausted).  getkeymask: 1 while the window is being closed, else the
// modifiers held: 2 shift, 4 control, 8 alt.
int hitkey(void);
int getkey(void);
int getkeymask(void);

// Mouse position: msStat gives the position and returns the buttons held
// (1 left, 2 right); msStCu moves the mouse (and the pointer in a window).
int msStat(int* x, int* y);
void msStCu(int x, int y);
void Init_Mouse_Position(int x, int y);
// Keeps the mouse inside a rectangle until Init_Mouse_Move_Restriction is
// called with x1 < x0 (or the whole screen).
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
// Wheel events on (1) or off (0); returns the previous setting.
int Set_MouseWheel_Activity(int on);
// Mouse cursor shapes: 0 arrow, 1 text beam, 2 cross, 6 wait, 7 move,
// 18 hand; others arrow.
void setMouseCursor(int cursor);
int currentMouseCursor(void);
void Host_Show_Mouse_Pointer(int on);

// The message timer (timed waits of GetJOVMessage); returns the previous.
int JOVSetTimer(int on);

// Window timers of the event loop (the stand-in for the Windows calls):
// proc(window, 0x113, id, milliseconds since start) is called every period
// while the program waits for events (from the scripted source: once per
// "tick").  SetTimer returns the id (nonzero) or 0; KillTimer 1 or 0.
typedef void (*JOVTimerProc)(void* window, unsigned message, unsigned id, unsigned long time);
unsigned SetTimer(void* window, unsigned id, unsigned period_ms, JOVTimerProc proc);
int KillTimer(void* window, unsigned id);

// --- End of the program asked from outside -----------------------------------

// SIGTERM, SIGINT and SIGHUP (a hang-up: the terminal the program was
// started from closed; not where it was ignored at the start, as nohup
// leaves it) while the graphics mode runs (or Host_Request_End) ask the
// end of the program: from then on the event source is exhausted,
// like a script used up, so that every loop that waits for events ends, the
// close is taken and questions take their default answers.  Long loops of
// reading, copying and importing poll Host_End_Requested and stop, so that
// the program ends within a quarter of a second.  Host_Reset_Events clears
// the request.
void Host_Request_End(void);
bool Host_End_Requested(void);

// --- Scripted source -----------------------------------------------------------

void Host_Push_Mouse_Move(int x, int y);
void Host_Push_Mouse_Button(int button, int down, int x, int y);  // 1 left, 2 right
// The same taken before everything queued: a module that presses a button
// itself (M_LEFT = 1, so that the next pass of its loop handles a press)
// queues the release that the real button state implies.
void Host_Push_Front_Mouse_Button(int button, int down, int x, int y);
// Puts the left press just taken back before everything queued, with its
// release still to come, and counts the button as up until the press comes
// again: a press that ended an editor or closed a popup was meant for what
// it hit, and the caller's loop takes it as its own.  0 (nothing put back)
// when the button is not held or the source is exhausted, whose presses
// are no user's.
int Host_Put_Back_Press(void);
void Host_Push_Click(int x, int y);
void Host_Push_Key(int code);
void Host_Push_Keys(const char* cp850_text);
void Host_Push_Wheel(int steps);
void Host_Push_Tick(void);
void Host_Push_Close(void);
void Host_Push_Answer(int yes);
void Host_Push_Choice(int value);
void Host_Push_File_Name(const char* path);
// Reads a script file (format above); 1 when every line was understood,
// 0 otherwise (with the line on standard error; the lines before it stay
// queued).  From then on an empty queue is the end of the input, also with
// a window open (until Host_Reset_Events).
int Host_Load_Event_Script(const char* path);
// Empties every queue, releases the buttons, puts the mouse at (0, 0) and
// clears the close and an end asked; the source is no longer exhausted, and
// no script file is followed any more.
void Host_Reset_Events(void);
int Host_Events_Pending(void);  // events still queued
// 1 once the scripted source ran dry (without a window, or at the end of
// a script file).
int Host_Events_Exhausted(void);

// Answers for the dialogs (used by the message boxes and choosers).
int Host_Take_Answer(int* yes);
int Host_Take_Choice(int* value);
int Host_Take_File_Name(char* buffer, int size);

// Close button: 1 while a close is pending; Host_Take_Close clears it (an
// exhausted source keeps it).
int Host_Close_Pending(void);
void Host_Take_Close(void);

// --- Window ---------------------------------------------------------------------

// Opens the window that shows the screen when a display is there (and the
// environment value HOHLPROFIL_HEADLESS is not set); 1 when open.
int Host_Open_Window(void);
void Host_Close_Window(void);
int Host_Window_Open(void);
// In a window: waits without events longer than this make the source
// exhausted (for tests; 0, the default, waits for ever).
void Host_Set_Event_Wait_Limit(int ms);
// Reads a pixel back from the display server (0xRRGGBB, -1 when there is no
// window or the display cannot tell), and sends a left click or a close
// request or a key (host codes 13, 27, 9, 271, 8) to the window through
// the display server.  For display tests.
int Host_Window_Read_Pixel(int x, int y);
int Host_Window_Inject_Click(int x, int y);
int Host_Window_Inject_Close(void);
int Host_Window_Inject_Key(int code);
// How often the window's event source has waited for the display so far: a
// wait for events that nothing interrupts is one wait.  For display tests.
long Host_Window_Display_Waits(void);

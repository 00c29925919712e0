// Property sheets of the host window library: sheet definition and the
// event loop that ends in an element's code, escape areas, scrollable areas
// and their sliders, registers, buttons, float fields, help buttons, popup
// menus and the decorations drawn into sheets; the graphics mode and frame.
//
// Painting model: the host paints at once.  Define_Prop_Sheet saves the
// screen under the sheet and draws its frame, title bar and background;
// whatever the module draws afterwards (texts, Draw_Funny_*, pictures) goes
// straight onto the screen.  Activate_Prop_Sheet draws the interactive
// elements (buttons, float fields, register tabs, sliders) and lets every
// active scrollable area draw itself through its callback.  Undefine puts
// the saved screen back.  Sheets nest: the last defined is the innermost,
// to which every Add_* and Set_* call applies.
//
// Coordinates of elements are screen coordinates at definition time.  When
// the user drags a sheet by its title bar, its pixels move with it and its
// elements follow; the displacement says by how much.
//
// Element handles are positive ints, unique for the run; 0 or an unknown
// handle makes a call do nothing.
#pragma once

// --- Graphics mode and frame --------------------------------------------------

// Creates the screen (of the size "WIDTHxHEIGHT" in the environment value
// HOHLPROFIL_SCREEN when set), selects font 0x1000, opens the window when a
// display is there (hostevent.h) and reads the event script named by the
// environment value HOHLPROFIL_EVENTS.
void Init_Grafik_Mode(void);
// Closes the window.  With the environment value HOHLPROFIL_SCREENSHOT set,
// the screen is saved there as PNG while the page the program ends on is
// still shown: when the last sheet is undefined, or here when no sheet was
// undefined since Init_Grafik_Mode.
void Exit_Grafik_Mode(void);
void Init_Prop_Sheets(void);  // no sheet defined
// Back to the state at start: no sheet, no callbacks, events emptied, the
// drawing state reset (viewport, colour 0, raster operation copy, solid
// lines and fills, unbuffered, font 0x1000); the screen keeps its pixels.
void Host_Reset_State(void);
void Exit_Prop_Sheets(void);  // undefines every sheet

void JOVSetFrameTitle(const char* title);  // the window title
// The close callback: asked when the window's close button is pressed and
// the innermost sheet has no break code; 0x8000 lets the program end.
typedef int (*JOVCloseFct)(void);
void JOVSetCloseFct(JOVCloseFct fct);
void* JOVFrameHandle(void);  // never null
void JOVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);  // fixed window: no effect
// How the program ends when the close callback answers 0x8000 (or when an
// exhausted event source finds neither a break code nor a callback that
// keeps the program): exit with status 0, unless a test sets its own.
void Host_Set_Exit_Function(void (*fct)(int status));

// --- Sheets -----------------------------------------------------------------------

// framed: 1 frame and title bar, 0 a plain box; modal, id and flags are
// kept but change nothing here.
void Define_Prop_Sheet(int x0, int y0, int x1, int y1, int framed, int modal, const char* title,
                       int id, int flags);
void Set_NoFrameFlag_to_Next_PropSheet(void);  // the next sheet is plain
void Activate_Prop_Sheet(void);
// Waits for one event and returns the code of the element that ended it:
// a click in an active escape area (or any mouse move in it after
// Set_Escape_Area_to_MouseMoveEvent), a button released over itself, an
// edited float field or its step arrows, a register member, a click outside
// the sheet after Set_ClickOutsideEvent_to_PS; Enter gives the code of
// Set_Windows_OK_Button, Esc and the window's close button that of
// Set_Windows_Break_Button.  A scrollable area that the wheel or its
// slider moved gives the code of the escape area over it that reports
// mouse moves, so that its owner builds the page for the new position.
// Returns 0 when the sheet return flag is found set (see
// Set_Prop_Sheet_ReturnFlag), and -1 without a sheet.  Help buttons show
// their topic and the wait goes on.  While waiting, the always-called
// function runs before every event, the periodic function at every timer
// tick.
int Edit_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);

void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);
void Set_ClickOutsideEvent_to_PS(int code);
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);  // Tab in a float field goes on to the next one
// The sheet return flag: while *flag is nonzero, Edit_Prop_Sheet returns 0
// (the caller clears it).  Null unregisters.
void Set_Prop_Sheet_ReturnFlag(int* flag);
int* Get_Prop_Sheet_ReturnFlag(void);  // the flag registered last
// The periodic function, called at every timer tick while a sheet waits
// (one at a time; null: none); Get gives the one registered last.
void Set_CallSometimesFunc_to_PS(void (*fct)(void));
void (*Get_CallSometimesFunc_of_PS(void))(void);
// The always-called function, called while a sheet waits, before every
// event; Activate_Call_Allways_Function switches it on (1) and off (0).
void Define_Call_Allways_Function(void (*fct)(void));
void Activate_Call_Allways_Function(int on);

// Displacement of the innermost sheet since it was defined.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// Binds the caller's variables to the innermost sheet: the host writes the
// displacement into them now and whenever the sheet moves, until it ends.
void Prop_Sheet_Displacement(int* dx, int* dy);
// Moves a rectangle onto the screen base (the whole screen unless set),
// keeping its size where it fits; returns 1 when it was moved.
int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);

// Activity of an element: 1 active, 0 inactive (no events; a scrollable
// area is not drawn), -1 greyed; an element of an active sheet is drawn
// anew (an area through its callback).  ActivState_of_Button_PS returns it
// (0 for unknown handles).
void Change_Activity_PS(int handle, int state);
int ActivState_of_Button_PS(int handle);

// --- Escape areas ----------------------------------------------------------------

// Returns the handle; the 1 of the callers (frame flag) is unused.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code);
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on);

// --- Scrollable areas and sliders ---------------------------------------------------

// The draw callback gets (scroll x, scroll y, x0, y0, x1, y1 of the window
// on the screen, user) whenever the area is drawn.  The further values of
// the callers (1, 0, 10, 10, ..., 1) are unused.
typedef void (*JOVScrollDrawFct)(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                                 void* user);
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a, int b, int c, int d,
                              JOVScrollDrawFct draw, void* user, int e);
void Resize_Origin_of_Scrollable_Area_PS(int handle, int content_width, int content_height);
// Sets the scroll position, kept between 0 and content - window.
void Set_Scrollable_Area_PS(int handle, int x, int y);
void Inquire_Scrollable_Area_PS(int handle, int* x, int* y);
void Reshape_Scrollable_Area_PS(int handle, int x0, int y0, int x1, int y1, int a, int b, int c,
                                int d);
// Accepted and without effect: a scrollable area of this host draws no
// frame of its own; the view areas draw their sunken frame themselves
// around the window when their frame flag is set.
void Set_Scrollable_Area_PS_Frameflag(int handle, int flag);
// Sliders stand 17 pixels wide right of (below) the area; the further
// values are unused.  A wheel step or arrow click scrolls by speed x window
// size (at least 10 pixels).
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed, double unused);
void Set_HSlider_Speed(int slider, double speed, double unused);

// --- Buttons -----------------------------------------------------------------------

// A button picture: a one-bit raster of width x height pixels (rows of
// (width + 7) / 8 bytes, highest bit left, 1-bits drawn in black), or a
// text (drawn in font 0x1000 when bits is null), or one of the host's
// symbols.
struct JOVRaster {
  int width;
  int height;
  const unsigned char* bits;
  const char* text;
  int symbol;  // 0 none; the host's symbols below
};
extern JOVRaster* const SYMBOLIC_BREAK_RASTER;  // red cross: cancel
extern JOVRaster* const SYMBOLIC_OK_RASTER;     // green tick: confirm
extern JOVRaster* const SYMBOLIC_MORE_RASTER;   // three dots: more
extern JOVRaster* const RADIO_BUTTON_LAYOUT;    // a radio button

// A button at (x, y) of the picture's size (+ 4 with a frame).  Released
// over itself it ends Edit_Prop_Sheet with its code; with a target, *target
// becomes value first (radio buttons show themselves on while *target ==
// value).  framed: 1 raised frame, 0 none.
int Add_Single_Button_to_PS(int x, int y, int framed, int code, int value,
                            const JOVRaster* picture, int* target);
void Reset_Button_Frame(int button);             // no frame
void Change_Action_State_PS(int button, int on);  // 0: the host draws nothing of it
// Takes what the screen shows at the button's place as its picture.
void Snap_Colored_Layout_of_Single_Button(int button);
// The comment shown as a tool tip while the mouse is over the button.
void Set_Comment_to_Button_PS(int button, const char* comment);
// Puts the mouse on the button's centre, moved by (dx, dy).
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);

// A help button ("?") at (x, y); a click shows the topic (Helpview).
int Add_Help_to_PS(int x, int y, const char* topic);

// --- Float fields ---------------------------------------------------------------------

// A number field of width characters at (x, y) (top-left) showing *value in
// the format; a click edits it (Short_Edit_Float) and ends Edit_Prop_Sheet
// with its code.  active: 1 editable, 0 inactive (greyed).
int Add_Float_to_PS(int x, int y, int width, const char* format, double* value, int active,
                    int code);
// Step arrows beside the field: each click adds or takes step, within
// minimum and maximum, and ends Edit_Prop_Sheet with the field's code.
void Add_SingleStep_to_Float(int field, double minimum, double maximum, double step);

// --- Registers ---------------------------------------------------------------------------

// A register is a row of tabs whose texts the module draws; the host draws
// the frames, the selected tab raised.  A member's click selects it and ends
// Edit_Prop_Sheet with its code.
int Add_Register_to_PS(int x0, int y0, int x1, int y1);
int Add_Member_to_Register(int reg, int x0, int y0, int x1, int y1, int code);
void Set_Selected_Register_Member(int reg, int index);  // index from 0 in adding order

// --- String lists ----------------------------------------------------------------------

struct JOVStringList {
  int count;
  int capacity;
  char** texts;
  int* colours;
};
// Appends a copy of the text in a colour; returns the new count (-1 when
// memory is short).  Free_Stringlist_of_PS frees the texts.
int Fill_Stringlist_of_PS(JOVStringList* list, const char* text, int colour);
void Free_Stringlist_of_PS(JOVStringList* list);

// --- Popup menu ----------------------------------------------------------------------------

typedef void (*JOVMenuAction)(void);
struct JOVMenu;
struct JOVMenuItem {
  const char* text;
  int active;
  JOVMenu* submenu;   // shown when the item is chosen (null: none)
  const char* label;  // identifier, unused
  int flags;
  JOVMenuAction action;
};
struct JOVMenu {
  int count;   // items
  int width;   // characters of the longest text
  int a, b, c; // unused
  JOVMenuItem* items;
  int reserved[4];
};
// Shows the menu at the mouse; a click on an active item runs its action.
// An item with a submenu shows the submenu, and counts as chosen only when
// an item of the submenu was chosen.  Returns the item's number from 1, 0
// when none was chosen.  From the scripted source the next "choice" is the
// item's number (then the next one that of the submenu's item).
int Menue_Manager(JOVMenu* menu);

// --- Decorations ----------------------------------------------------------------------

// A raised box in the button colour, as sheets and message boxes have.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
// Frames: style 1 raised, 2 sunken, 3 raised double, 4 sunken double,
// 5 black line; flag 1 also fills the inside with the background colour.
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);
// An engraved line of a width in pixels.
void Draw_Funny_Line_to_PS(int x0, int y0, int x1, int y1, int width);
// A text with its baseline at y in a font and the drawing colour;
// alignment 1 centres it on x, 3 ends it at x, any other starts it at x.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int alignment);

// --- Ruler --------------------------------------------------------------------------------

// A ruler along the left and bottom edges of its viewport, ticked at round
// values of the world coordinates that the transform maps: to_screen_x/y
// turn world values into screen pixels, to_world_x/y back.  Type: 1 left
// ruler, 2 bottom ruler, any other (15) both.
typedef double (*JOVLinealFct)(double);
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int line_colour, int text_colour, int unused);
void Set_Lineal_Viewport(int unused, int x0, int y0, int x1, int y1);
void Set_Lineal_Transform(JOVLinealFct to_screen_x, JOVLinealFct to_screen_y,
                          JOVLinealFct to_world_x, JOVLinealFct to_world_y);
void Draw_Lineal(void);

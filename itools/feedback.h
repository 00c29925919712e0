// Screen feedback of the tools library: the wait animation, progress bars,
// the sand clock and its deadline, the rubber band and zooming rectangles,
// the pick test of a point against a line, and text widths in pixels.
#pragma once

// The wait animation ("Anima2.bmp", 84 x 84 pixels a frame, every 100 ms)
// runs in a thread of its own from (x, y), centred on the screen when x or
// y is negative; Stop ends the thread, waits for it and puts the screen
// back.  Starting again first stops a running animation.
void Start_Wait_Animation(int x, int y);
void Stop_Wait_Animation(void);

// Width of a text in pixels in the current font (0 for null), or in a font.
int Get_Text_Pixel_Width(const char* text);
int Get_Text_Pixel_Width_In_Font(const char* text, int font);

// Follows the mouse with an outline rectangle from (x0, y0) drawn in
// exclusive or while the left button is held; leaves the last mouse
// position in *x1, *y1.
void Rubber_Band_Rectangle(int x0, int y0, int* x1, int* y1);

// Resets a sheet button: no frame, no action state, optionally its picture
// taken from the screen (snap nonzero) and its comment (when not null).
void Reset_Action_Button(int button, int snap, const char* comment);

// The one saved rectangle: saved and cleared to the background colour, and
// put back.
void Save_And_Clear_Rect(int x1, int y1, int x2, int y2);
void Restore_Saved_Rect(void);

// Zooming outline from the first rectangle towards the second: steps + 1
// outlines in exclusive or, each shown for the delay.  Negative steps set
// the defaults 10 and 15 ms (Set) or draw nothing (Animate).
void Set_Zoom_Animation(int steps, int delay_ms);
void Animate_Zoom_Rect(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);

// Pick test: 1 when (x, y) lies within the tolerance (3 pixels at start) of
// the segment and strictly inside its bounding box widened by the
// tolerance; 0 otherwise and for a segment of length 0.
void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance(void);
int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int x, int y);

// Progress bars, at most six at once: Open returns the slot 0 to 5, -1 when
// all are in use.  A framed bar stands on a box of its own (the one saved
// rectangle keeps the screen under it).  Set draws the bar to a fraction of
// its width (cut to 0 to 1); after each change it waits the slot's delay.
int Open_Progress_Bar(int x, int y, int width, int framed);
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
// The drawn length of a bar in pixels, -1 for a free or wrong slot.
int Get_Progress_Bar_Length(int slot);

// A deadline in seconds from now (a monotonic clock).
void Set_Timeout(double seconds);
int Is_Timeout_Reached(void);

// The sand clock ("animsandclock.bmp", 31 x 61 pixels a frame): Tick draws
// the next frame on the colour when the deadline is reached and sets the
// deadline 0.05 seconds ahead.
void Start_Sand_Clock(int x, int y, int colour);
void Tick_Sand_Clock(void);

// Drawing and fonts of the host window library: the screen surface, colours,
// drawing primitives, texts in the fonts of the one font table, bitmaps.
//
// The screen is an image of NPIXEL_X x NPIXEL_Y pixels (default 1280 x 1024,
// Host_Set_Screen_Size before the first drawing).  Coordinates are screen
// pixels, x to the right and y downwards; rectangles include both corners.
// When a window is open it shows the screen; without one the screen is
// drawn all the same, so that tests can look at its pixels.
//
// Everything here may be called from the GUI thread and from one helper
// thread (the wait animation): each call holds the drawing lock.  A caller
// that must draw several calls as one piece holds it itself with
// Host_Draw_Lock / Host_Draw_Unlock (the lock is recursive).
#pragma once

// --- Screen ---------------------------------------------------------------

extern int NPIXEL_X;  // screen width in pixels
extern int NPIXEL_Y;  // screen height in pixels

// Sets the screen size; the screen is created anew, filled with the host
// background colour.  Sizes below 64 or above 8192 are refused (returns 0).
int Host_Set_Screen_Size(int width, int height);
// Fills the whole screen in a colour (viewport and raster operation ignored).
void Host_Clear_Screen(int colour);
// The RGB of a screen pixel as 0xRRGGBB; -1 outside the screen.
int Host_Read_Screen_Pixel(int x, int y);
// Writes the screen as a PNG file; 1 on success.
int Host_Save_Screen_PNG(const char* path);

void Host_Draw_Lock(void);
void Host_Draw_Unlock(void);

// Drawing buffer.  Mode 0 shows every drawing in the window at once; any
// other mode (the callers pass -1) collects drawings until pxFlsh or until
// the mode goes back to 0.  Returns the previous mode (0 or 1), so that
// "old = pxBuff(-1); ...; pxBuff(old)" nests.
int pxBuff(int mode);
// Shows what was drawn (in a window; without one nothing is to be done).
void pxFlsh(void);

// Viewport: drawing is clipped to it; coordinates stay screen coordinates.
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int* x0, int* y0, int* x1, int* y1);

// Raster operation: 0 copy, 1 and, 2 or, 3 exclusive or with the colour's
// RGB (drawing the same thing twice in mode 3 restores the pixels).
// Returns the previous operation.
int pxSBop(int operation);

// --- Colours --------------------------------------------------------------
//
// Colours are host colour numbers.  0 to 15 are the sixteen standard
// colours (0 black, 1 dark blue, 2 dark green, 3 dark cyan, 4 dark red,
// 5 dark magenta, 6 brown, 7 light grey, 8 dark grey, 9 blue, 10 green,
// 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white), 16 to 255 a colour cube
// and grey ramp; further numbers are given out by Nearest_RGB_Color for
// colours not yet in the table, so that a requested colour is exact while
// there is room (4096 entries), and the nearest entry afterwards.  Negative
// numbers are the host's system colours (see GetJOVColor).

int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);  // the same table and answer
// System colours: -1 background of sheets and the screen (212/208/200),
// -2 button face, -3 light edge, -4 dark edge, -5 darkest edge, -6 grey
// (read-only) text, -7 highlight, -8 highlight text, -9 window text (black),
// -10 window (white), -11 title bar, -12 title text, -13 menu, -14 tool-tip
// background, -15 disabled, -16 selection, -17 info text, -18 frame,
// -19 slider track, -20 slider thumb, -21 section fill; other negative values
// give the background.  A colour of 0 or more is returned as it is.
int GetJOVColor(int index);
// The RGB of a colour (system colours resolved); black for unknown numbers.
void pxQCR(int colour, int* r, int* g, int* b);

extern int BLACK_CI;   // 0
extern int WHITE_CI;   // 15 (the module may set it to its own white)
extern int BUTTON_CI;  // colour of button faces
extern int MENUE_CI;   // colour of menus and full-screen sheets

void pxFgc(int colour);       // sets the drawing colour
int pxQFgc(int* colour);      // the drawing colour, also stored when given

// --- Lines and fills ------------------------------------------------------

void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);         // one pixel wide
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);         // filled
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);  // filled
void pxFill(int n, const int* x, const int* y);      // filled polygon
void pxCrcl(int x, int y, int r);                    // circle outline
// Arc of radius r from angle a0 to a1 in degrees, counter-clockwise with
// the y axis pointing up (0 = right, 90 = up).
void pxArc(int x, int y, int r, double a0, double a1);

// Line styles of pxLine and pxCrcl: 0 solid, 1 dashed, 2 dotted, 3 dash-dot
// (axes), 4 short dashes (hidden edges); others solid.  pxSULn sets a user
// pattern of 32 pixels, the highest bit first (0xaaaaaaaa: every second
// pixel).  Either call restarts the pattern; it runs on across lines.
void pxSLn(int style);
void pxSULn(unsigned pattern);

// Fill style of pxFill and pxTri: 0 solid, 1 the user pattern set last by
// pxSUFA (16 rows of 16 bits, highest bit left, anchored at the screen
// origin; 0-bits are left untouched).  pxSUFA also selects style 1.
void pxSFA(int style);
void pxSUFA(const unsigned short pattern[16]);

// One-bit mask over (x0, y0)-(x1, y1): 1-bits are drawn in the drawing
// colour, 0-bits left as they are.  Kind 2: rows of 16-bit words (unsigned
// short), kind 1 (and any other): rows of bytes, each row (width + 7) / 8
// bytes; the leftmost pixel is the highest bit.
void pxMask(int x0, int y0, int x1, int y1, const void* bits, int kind);

// --- Saving screen rectangles ---------------------------------------------

// Saves the pixels of a rectangle (clipped to the screen) and returns a
// handle; null when nothing of it lies on the screen.  Restore puts them
// back at the same place and frees the handle; Free only frees it.
void* Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(void* saved);
void Free_Screen_Rectangle(void* saved);

// The same into a buffer of the caller: pxQSvR gives the size in bytes that
// pxSvRc needs; pxStRc puts a saved rectangle back at (x0, y0).
int pxQSvR(int x0, int y0, int x1, int y1);
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer);
void pxStRc(int x0, int y0, const void* buffer);

// --- Fonts and texts -------------------------------------------------------
//
// Fonts are the host's font selectors; the one font table (hostfont.cpp)
// maps each to a DejaVu face and pixel size.  Font 0 is the fixed font of 8
// pixels per character.  The style bits 0x10000 (bold copy), 0x20000 and
// 0x40000 (shadows) are drawn by the callers; the host ignores every bit
// above 0xFFFF.  Texts are code page 850.

extern int RFONT_HEIGHT;  // line height of the current font in pixels
extern int RFONT_WIDTH;   // width of an average character ("x")
extern int RFONT_SPACE;   // width of a blank

void Init_RFont(void);        // font 0x1000, empty font stack
void Set_RFont(int font);     // selects a font
void pxSFnt(int font);        // the same
int Get_RFont(void);          // the current font
// Pop_RFont selects a font and keeps the previous one on the font stack;
// Push_RFont goes back to it (nothing when the stack is empty).
void Pop_RFont(int font);
void Push_RFont(void);

// Text with its baseline starting at (x, y); n characters (the whole text
// when n is negative or longer than the text).
void pxText(int x, int y, const char* text, int n);
// Horizontal extent of the first n characters when drawn at x = 0:
// *x1 = 0 and *x2 = the advance width, so the width is *x2 - *x1.
void pxQTxX(const char* text, int n, int* x1, int* x2);

// Text placed in the box (x1, y1)-(x2, y2) (a point when both corners are
// the same) by the flags:
//   codes 200 to 231: 200 + horizontal + vertical with horizontal 1 (left
//   end at the box's left), 2 (centred), 4 (right end at the box's right)
//   and vertical 0 (baseline at the box's bottom), 8 (middle), 24 (top at
//   the box's top) -- the codes of the print list (201, 210, 228, ...);
//   other flags: 0x01 left, 0x02 right, 0x40 centred horizontally (left
//   when none), 0x10 baseline at the bottom, 0x20 top at the top, 0x80
//   middle (baseline when none); 0xC0 centres the text on the point.
// Bits 0x100, 0x200 and 0x400 turn the text: reading upwards, upside down,
// reading downwards.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int flags);

// Graphic texts: scalable text with a height in pixels (pxChH), a
// direction in radians counter-clockwise from the x axis (pxOrnt; the
// second value is unused), a width factor (pxExpF) and a spacing between
// characters as a fraction of the height (pxSpac).
void pxChH(double height);
void pxOrnt(double angle, double unused);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxQGTX(const char* text, int n, int* x1, int* x2);  // unturned extent
void pxGBTt(int x, int y, const char* text, int n, int flags);  // as pxBTxt's codes

// --- Bitmaps ----------------------------------------------------------------
//
// Bitmap files (BMP, 1, 4, 8, 24 or 32 bits, uncompressed) are named as the
// module names them: a relative name is looked up in the program folder
// (host value "EXEC"), backslashes are folder separators, and a name that
// does not exist as written is matched without regard to case.  The key
// colour (r, g, b) is left transparent; r < 0 draws every pixel.  Results:
// 1 drawn, 0 when the file cannot be read.

// The whole bitmap into (x0, y0)-(x1, y1): mode 210 centres it in the
// rectangle and shrinks it to fit when it is larger; every other mode
// (201, ...) puts its top-left corner at (x0, y0), unscaled and clipped to
// the rectangle.  The flag is unused.
int pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1,
                         int mode, int flag, int r, int g, int b);
// The source rectangle (sx0, sy0)-(sx1, sy1) of the bitmap, unscaled, with
// its top-left corner at (dx0, dy0), clipped to the smaller of the two
// rectangles.  Mode and flag are unused.
int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1,
                                int sy1, int dx0, int dy0, int dx1, int dy1,
                                int mode, int flag, int r, int g, int b);
// Width and height of a bitmap file; 0 when it cannot be read.
int Host_Bitmap_Size(const char* file, int* width, int* height);

// Tree-view icons, 11 x 11 pixels with the top-left corner at (x, y) in a
// colour: 0 box with plus, 1 box with minus, 2 check box on, 3 check box
// off, 4 option on, 5 option off, 6 leaf dot; others draw nothing.
void Draw_TreeViewImage(int image, int x, int y, int colour);
// Host drawing files do not exist on this platform: draws nothing, 0.
int Draw_RPC_File(const char* name, int a, int b);

// What the files of the view areas share among themselves: screen
// geometry of an area, the colours of the drawing, the built-in glyphs and
// the small drawing helpers used by items and popups alike.
#pragma once

#include "widgets/viewarea.h"

// The window of an area on the screen and the sheet's scroll offsets.
struct ViewAreaScreen {
  int x0, y0, x1, y1;  // window on the screen (sheet displacement included)
  int sx, sy;          // scroll offsets
};
// Reads the displacement and, from the sheet, the scroll offsets into the
// slot record.
ViewAreaScreen View_Area_Screen(ScrollableViewArea* area);
// The sheet handle of an attached area, 0 while it is reserved.
int View_Area_Sheet_Handle(const ScrollableViewArea* area);
// Frees the item and every item after it in its list (the list is the
// caller's to end before it).
void Free_View_Area_Items_From(ViewAreaItem* item);
// Sets each slider active when the content exceeds the window on its axis.
void Update_View_Area_Sliders(const ScrollableViewArea* area);

// Colours looked up once: disabled grey 190/190/190, black, white.
int View_Area_Grey(void);
int View_Area_Black(void);
int View_Area_White(void);

// Built-in glyphs: 16-bit rows, the leftmost pixel in the highest bit.
extern const unsigned short kGlyphCheckOn[13];
extern const unsigned short kGlyphCheckOff[13];
extern const unsigned short kGlyphOptionOn[12];
extern const unsigned short kGlyphOptionOff[12];
extern const unsigned short kGlyphArrowDown[13];
extern const unsigned short kGlyphArrowUp[13];
extern const unsigned short kGlyphDot[10];

// A glyph of w x h pixels with its top-left corner at (x, y) in a colour.
void Draw_Glyph(const unsigned short* rows, int w, int h, int x, int y, int colour);
// A dotted rectangle outline (every second pixel), then solid lines again.
void Draw_Dotted_Frame(int x0, int y0, int x1, int y1, int colour);
// Cell (column, rows from row0) of a strip, cells w x h, with its top-left
// corner at (x, y), the key colour's RGB left transparent.
void Draw_Strip_Cell(const char* strip, int column, int row0, int w, int h, int x, int y,
                     int key_colour);
// A host tree-view image centred on (x, y).
void Draw_Centred_Tree_Image(int image, int x, int y, int colour);
// Width of a text in the font of item font flags.
int Item_Text_Width(const char* text, int font);

// The editing loop of a multi-line editor item, started by a click in it.
void Run_Multi_Line_Editor(ScrollableViewArea* area, ViewAreaItem* item);
// Frees the saved screen of a tool tip left over (test fixtures).
void Forget_Tool_Tip(void);

// What the annex editor pages are built of: the light column boxes
// behind the "Kapitel" and "Erläuterung" columns, the texts of a row in the
// three columns, the column heads and the bar of a collapsible section.
// Coordinates are content pixels of the view area; texts stand on their
// baseline.
#pragma once

enum {
  NAD_PAGE_CHAPTER_X = 10,
  NAD_PAGE_PARAMETER_X = 67,
  NAD_PAGE_EXPLANATION_X = 206,
  NAD_PAGE_TITLE_FONT = 0x11000,  // section titles and column heads
  NAD_PAGE_NORMAL_FONT = 0x1000,  // clauses, symbols and values
  NAD_PAGE_SMALL_FONT = 0x1002,   // explanations and subscripts
};

// The colour of the column boxes (234, 255, 251) and of the section bars
// (205, 254, 244).
int NAD_Page_Box_Colour(void);
int NAD_Page_Bar_Colour(void);
// The two column boxes, x 4 to 56 and 200 to 382, from top to bottom.
void Add_NAD_Column_Boxes(int slot, int top, int bottom);
// Each non-empty (and non-null) text in black at x 10, 67 and 206.
void Add_NAD_Column_Texts(int slot, int y, const char* chapter, const char* parameter, const char* explanation,
                          int font);
// A row of the three-column tables: the boxes from y - 5 to y + height
// (none for height 0) and the texts at y; returns y + height.
int Add_NAD_Editor_Row(int slot, int y, int height, const char* chapter, const char* parameter, const char* explanation,
                       int font);
// "Kapitel", "Parameter" and "Erläuterung" at y and a black line across
// 6 px below.
void Add_NAD_Column_Heads(int slot, int y);
// The bar of a section, (4, top) to (382, top + 19), with the check item of
// its title at (26, top + 13) that opens and closes it (always enabled).
void Add_NAD_Section_Bar(int slot, int top, const char* title, int* open);
// A symbol in the normal font at (x, y) and its subscript (when not null)
// in the small font 2 px lower at subscriptX.
void Add_NAD_Symbol(int slot, int x, int y, const char* symbol, int subscriptX, const char* subscript);

// Plot colours of the print-list figures: the table of 30 RGB colours that
// figures select by index, the colour slots and fill-pattern slots that name
// the indices each figure uses, and the small colour, line and circle tools
// that every figure draws with.
//
// Coordinates are doubles in the units of the current print-list graphic;
// width codes are those of the line-width record " 4 %d".  A negative colour
// index or width code switches that part of a drawing off.
#pragma once

enum { PLOT_COLOUR_TABLE_SIZE = 30 };

// Entry i is (r, g, b), each 0..255; an entry with a negative component is
// undefined and selects nothing.
extern int Plot_Colour_Table[PLOT_COLOUR_TABLE_SIZE][3];

// Indices into the table that the figures read instead of literals, in
// record order.
struct PlotColourSlots {
  int colour20, colour19, colour18, colour17, colour16, colour15, colour14, colour13, colour12,
      colour11, colour10, colour9, colour8, colour7, colour6, colour5, colour4, colour3;
  int brown;    // 13
  int white;    // 1, also set by Set_Plot_Colour_Slots
  int grey;     // 2
  int white2;   // 1
  int outline;  // 0: outlines, axes, labels
  int black;    // 0, also set by Set_Plot_Colour_Slots
};
extern PlotColourSlots Plot_Colour_Slots;

// Fill pattern numbers of Set_OLI_Fill_Pattern, by the figures that read them.
struct PlotFillPatternSlots {
  int boltTopView;   // 59
  int jointSketch;   // 26
  int jointSketch2;  // 43
  int section;       // 34: section fills
};
extern PlotFillPatternSlots Plot_Fill_Pattern_Slots;

// The default table, slots and patterns; figures call it before they draw so
// that every print run starts from the defaults.
void Init_Plot_Colour_Table(void);
// a into the first white slot, b into the spare black slot.
void Set_Plot_Colour_Slots(int a, int b);
// r, g, b of entry i (0 first); 0 for a defined entry, 1 otherwise.
int Get_Plot_Colour_RGB(int i, int* r, int* g, int* b);
// Entry i as the pen colour; an index outside the table or an undefined
// entry leaves the pen as it is.
void Set_Plot_Colour(int i);

// One line in its own graphic group with its colour and width records;
// nothing for a negative colour or width.
void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int colour, int width);
// A disc and its outline in one group: the disc when the fill colour is not
// negative, the width record and the line colour when the width is not
// negative, and always the outline in the pen that is then current.
void Plot_Circle(double cx, double cy, double r, int fill, int pattern, int width, int line);
// A regular n-gon (n at most 64) of radius R, or the ring between R and r
// when R > r > 0: filled, and outlined with width code 2 in the line colour.
// Nothing for a negative fill, an n outside 1..64, or neither a width nor a
// line colour.
void Plot_Regular_Polygon_Ring(double cx, double cy, double R, double r, int n, int fill, int pattern,
                               int width, int line);
// A line as a filled band of the width about it (the line itself first with
// the centre flag); a plain line for a width below 0.01.
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int centre);
// An arc in steps of 11.25° between the steps nearest to start and
// start + sweep (degrees, at most 64 steps): the polygon of its points
// filled, and each step drawn as a band of the width in the line colour.
void Plot_Thick_Arc(double cx, double cy, double r, double start, double sweep, int fill, int pattern,
                    int line, double width, int centre);
// A bar label "count Ø diameter / spacing" (diameter in cm, printed in mm)
// centred on a blanked box.
void Plot_Rebar_Label(double x, double y, int count, double diameter, double spacing);

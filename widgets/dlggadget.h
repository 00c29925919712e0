// Dialog gadgets in screen pixels: filled rectangles, cleared and coloured
// texts, the framed text field, colour shading in the HSL model, the
// opening animation, the picture-button popups, the "optische Kontrolle"
// sheet button, small bit sets and the fill patterns of sketches.
#pragma once

// --- Screen texts and fields ----------------------------------------------------------

void Fill_Screen_Rectangle(int x0, int y0, int x1, int y1, int colour);
// Clears n characters of font 0 (8 pixels each) before the baseline point
// in the host background colour.
void Clear_Screen_Text_Field(int x, int y, double n);
// Drawing colour and font are the same afterwards.
void Draw_Screen_Text_Coloured(int x, int y, const char* text, int font, int colour);
// State -1 read-only grey, 0 the background colour (hides the text), else
// the window text colour.
void Draw_Screen_Text_State(int x, int y, const char* text, int font, int state);
// Width of a label: the text without the bold bit, plus 3 (plus 5 bold).
int Measure_Label_Width(const char* text, int font);

// A rectangular text field: a frame of the host's sheet style (style 0 or
// less: none), a background (colour -10000: none) and a text placed by the
// host's placement code (text colour -10000 or null text: none); a font
// below 0 keeps the current font.  Colour and viewport are the same
// afterwards.
void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char* text, int alignment,
                            int frame_style, int font, int text_colour, int background_colour);

// --- Colours ------------------------------------------------------------------------------

// The lightness of the colour multiplied by 1 + percent / 100 (negative
// percent darkens): a host colour in, the nearest host colour out.
int Shade_Color_HSL(int colour, double percent);
void Shade_RGB_HSL(int* r, int* g, int* b, double percent);

// --- Gadgets -------------------------------------------------------------------------------

// A rectangle growing from the start to the end rectangle in seven steps,
// each drawn in exclusive or, shown for 10 ms and erased.
void Animate_Zoom_Rectangle(int sx0, int sy0, int sx1, int sy1, int ex0, int ey0, int ex1,
                            int ey1);

// A popup sheet of picture buttons cut from one strip (the pictures side by
// side, 5 pixels apart, key colour 192/192/192) under a title.
struct PickButtonPopup {
  int start_x, start_y;  // where the opening animation starts
  int x0, y0;            // top-left corner of the popup
  const char* title;
  int cell_width, cell_height;
  int count;
  const char* const* comments;  // count tool tips, or null
  const char* strip;            // bitmap file
};
// Returns the picture picked (1 to count), 99 for a click outside, -1 when
// the popup was left otherwise.  The mouse returns to where it was when the
// popup of the same kind closed last.
int Pick_Bitmap_Button_Row(PickButtonPopup popup);
int Pick_Bitmap_Button_Column(PickButtonPopup popup);

// The sheet button "optische Kontrolle" with its eye picture; returns it.
int Add_Optical_Check_Button(int x, int y, int code);

// A bit set of count bits, all 0, in a block of the counted allocator that
// the owner releases with Free_And_Null(&set.bits).
struct BitSet {
  int count;
  int value;
  int reserved;  // 0
  unsigned char* bits;
};
void Init_Bit_Set(BitSet* set, int count, int value);

// The host's user fill pattern for sketch hatches (pxSUFA).
void Set_Dot_Fill_Pattern(void);
void Set_Knot_Fill_Pattern(void);
void Set_Stripe_Fill_Pattern(void);

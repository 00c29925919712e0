// The form-text layer: fills the current view area like a printed form.
// One current target area and one current text style; labels, texts with
// index and exponent, shadowed, underlined and boxed texts placed at content
// pixels, each returning the pixel width it took so that a row is laid out
// by adding widths.  Everything becomes ordinary view-area items.
//
// A page build starts with Select_Form_Text_Area (the sheet runner does it
// before every build); without a current area every add operation adds
// nothing and returns 0.  Activity arguments point to an int: 0 draws the
// element in the inactive grey (RGB 198/195/198), any other value (or a
// null pointer) in the current text colour.
//
// Width rules (callers lay out rows with them): a label is w + 3 pixels for
// a text w pixels wide (0 for an empty text), plus 2 when the font carries a
// style bit (0x10000 bold, 0x20000 or 0x40000 shadow); widths are measured
// with the style bits removed.
#pragma once

enum {
  FORM_FONT = 4096,         // base font
  FORM_INDEX_FONT = 4098,   // base font with bit 2: indices and exponents
  FORM_STYLE_BITS = 0x70000,
  FORM_BOLD = 0x10000,
  FORM_SHADOW = 0x20000,
  FORM_SHADOW2 = 0x40000,
};

// --- Target and style --------------------------------------------------------------------

// Makes the slot the current area and starts a page build: tool tips and
// rollovers of the previous build are forgotten, font FORM_FONT, text
// black, background white; escape id and window come from the area
// registry of the form hover (formhover.h) when the area is registered.
void Select_Form_Text_Area(int slot);
int Get_Form_Text_Area(void);
void Set_Form_Text_Font(int font);
int Get_Form_Text_Font(void);
void Set_Form_Text_Color(int colour);
int Get_Form_Text_Color(void);
void Set_Form_Background_Color(int colour);
int Get_Form_Background_Color(void);
// The host colour of inactive elements (nearest to RGB 198/195/198).
int Get_Form_Inactive_Color(void);
// The escape area of the current area (-1 when it is not registered).
int Get_Form_Area_Escape_Id(void);

// --- Measuring (no area needed) -------------------------------------------------------------

// Width in the host's current font; inline attribute spans (0xCE, a letter,
// text, 0xCE, a letter) count only with the text a colour span shows behind
// its first blank and the text of a bold span of two characters or more.
int Measure_Form_Text_Width(const char* text);
int Measure_Form_Label_Width(const char* text, int font);
// Width of a choice list over count texts stored stride bytes apart.
int Measure_Choice_List_Width(const char* first, int stride, int count, int font);

// --- Texts -------------------------------------------------------------------------------------

// kind 0 puts the baseline at y + 9, kind 4 at y + 5, other kinds at y;
// alignment 1 ends the label at x, 4 centres it on x, others start at x.
int Add_Form_Label(int x, int y, const char* text, int kind, int alignment, const int* active);
int Add_Form_Indexed_Label(int x, int y, const char* text, const char* index, int kind,
                           int alignment, const int* active);
int Add_Form_Text(int x, int y, const char* text, const int* active);
// Formats into 255 characters; always active.
int Add_Form_Text_Formatted(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Centred in the visible window of the current area.
int Add_Form_Centred_Text(int y, const char* text, const int* active);
int Add_Form_Centred_Label(int y, const char* text, const int* active);
int Add_Form_Shadow_Text(int x, int y, const char* text, const int* active);
int Add_Form_Shadow_Text_Formatted(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Form_Index_Font_Text(int x, int y, const char* text, const int* active);
int Add_Form_Index_Font_Bold_Text(int x, int y, const char* text, const int* active);
// A text whose click (while active) stores data into *result.
int Add_Form_Hot_Text(int x, int y, const char* text, void* data, void** result,
                      const int* active);
int Add_Form_Indexed_Text(int x, int y, const char* text, const char* index, const int* active);
int Add_Form_Indexed_Bold_Text(int x, int y, const char* text, const char* index,
                               const int* active);
int Add_Form_Symbol_Text(int x, int y, const char* text, const char* index, const char* exponent,
                         const int* active);
int Add_Form_Underlined_Text(int x, int y, const char* text, const int* active);
int Add_Form_Boxed_Text(int x, int y, const char* text, const int* active);
int Add_Form_Boxed_Shadow_Text(int x, int y, const char* text, const int* active);

// --- Level colours ----------------------------------------------------------------------------
//
// Texts coloured by a value's level: entry 0 below offset + step, entry 1
// from there, entry 2 from offset + 2 step (offset 10 and step 20 at start).

void Reset_Level_Color_Scale(void);
void Set_Level_Color_Offset(double offset);
void Set_Level_Color_Step(double step);
int Get_Level_Threshold(int level);
void Init_Level_Colors(void);
// Index 3 and above store at index 2.
void Set_Level_Color(int index, int colour);
void Set_Level_Dark_Color(int index, int colour);
int Get_Level_Color(double value);
int Get_Level_Dark_Color(double value);

// --- The last control ---------------------------------------------------------------------------
//
// Every field and button records its rectangle (content pixels) and its
// activity; Set_Form_Tool_Tip attaches tool tips there.

void Set_Form_Last_Control(int x0, int x1, int y0, int y1);
void Set_Form_Last_Control_Activity(const int* activity);
void Get_Form_Last_Control(int* x0, int* x1, int* y0, int* y1);
const int* Get_Form_Last_Control_Activity(void);

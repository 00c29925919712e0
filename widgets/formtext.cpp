// The form-text layer: the current target area and text style, labels and
// texts placed like on a printed form, their width arithmetic, the level
// colours and the record of the last control.
#include "widgets/formtext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/hostwin.h"
#include "widgets/form_intern.h"
#include "widgets/formdraw.h"
#include "widgets/formhover.h"
#include "widgets/viewarea.h"

// -1 means no area is selected; every Add_ function checks it and returns 0 without adding
// anything until Select_Form_Text_Area stores a slot.
static int current_area = -1;
static int current_font = FORM_FONT;
static int text_colour = 0;
static int background_colour = 15;
static int escape_id = -1;  // the sheet escape area around the current area
// -1 until the first Get_Form_Inactive_Color call looks the colour up; afterwards the cached index
// is returned.
static int inactive_colour = -1;

// Rectangle of the last control, stored as given by Set_Form_Last_Control and handed back by
// Get_Form_Last_Control; nothing here orders or checks the corners.
static int last_x0 = 0, last_x1 = 0, last_y0 = 0, last_y1 = 0;
// Only the pointer is kept, not the int it points to, so the caller's int must stay alive while
// the pointer can still be read back.
static const int* last_activity = nullptr;

// FORMAT_BUFFER of 256 leaves room for 255 formatted characters plus the terminator that vsnprintf
// always writes.
enum { FORMAT_BUFFER = 256, HAND_CURSOR = 18, SPAN_BYTE = 0xCE };

// --- Target and style --------------------------------------------------------------------

int Get_Form_Inactive_Color(void) {
  // A negative result from Nearest_RGB_Color would be looked up again on the next call, because
  // negative is the "not yet known" mark.
  if (inactive_colour < 0) inactive_colour = Nearest_RGB_Color(198, 195, 198);
  return inactive_colour;
}

// Starts a page build: hover lists and choice entries of the slot are reset before the style
// fields return to FORM_FONT, black and white.
void Select_Form_Text_Area(int slot) {
  current_area = slot;
  Clear_Form_Hover_Lists();
  Reset_Form_Choice_Entries(slot);
  current_font = FORM_FONT;
  text_colour = Nearest_Color_Index(0, 0, 0);
  background_colour = Nearest_Color_Index(255, 255, 255);
  FormAreaRecord record;
  if (Find_Form_Area_Record(slot, &record)) escape_id = record.escape_id;
}

int Get_Form_Text_Area(void) { return current_area; }
void Set_Form_Text_Font(int font) { current_font = font; }
int Get_Form_Text_Font(void) { return current_font; }
void Set_Form_Text_Color(int colour) { text_colour = colour; }
int Get_Form_Text_Color(void) { return text_colour; }
void Set_Form_Background_Color(int colour) { background_colour = colour; }
int Get_Form_Background_Color(void) { return background_colour; }
int Get_Form_Area_Escape_Id(void) { return escape_id; }

// Snapshot of all five target and style fields; with Restore_Form_Text_State it lets a caller draw
// into another area and return without losing the current style.
void Save_Form_Text_State(FormTextState* state) {
  *state = FormTextState{current_area, current_font, text_colour, background_colour, escape_id};
}

// Puts back only the five fields; the hover lists and choice entries that Select_Form_Text_Area
// clears are not touched.
void Restore_Form_Text_State(const FormTextState* state) {
  current_area = state->area;
  current_font = state->font;
  text_colour = state->text_colour;
  background_colour = state->background_colour;
  escape_id = state->escape_id;
}

// --- Measuring ---------------------------------------------------------------------------------

static int Width_Of(const char* text, int n) {
  if (!text || n <= 0) return 0;
  int x1 = 0, x2 = 0;
  pxQTxX(text, n, &x1, &x2);
  return x2 - x1;
}

// Measures in the font with its style bits removed, between Pop_RFont and Push_RFont; the two
// calls must stay paired, as in Draw_Editor_Text.
static int Raw_Width(const char* text, int font) {
  if (!text || !*text) return 0;
  Pop_RFont(font & ~FORM_STYLE_BITS);
  const int w = Width_Of(text, static_cast<int>(std::strlen(text)));
  Push_RFont();
  return w;
}

// True for any of bold, shadow or the second shadow bit.
static bool Styled(int font) { return (font & FORM_STYLE_BITS) != 0; }

// Measures in whatever font is current, without switching. Example: "ab", span byte, 'C', "red
// xy", span byte, 'c', "cd" gives W("ab") + W("xy") + W("cd"). The colour span contributes only
// the 2 bytes after its blank, and the loop resumes two bytes past the closing span byte.
int Measure_Form_Text_Width(const char* text) {
  if (!text) return 0;
  int total = 0;
  const char* p = text;
  for (;;) {
    const char* open = std::strchr(p, SPAN_BYTE);
    if (!open) {
      total += Width_Of(p, static_cast<int>(std::strlen(p)));
      break;
    }
    total += Width_Of(p, static_cast<int>(open - p));
    // A span byte that is the last byte of the text ends measuring; nothing after it is counted.
    if (!open[1]) break;
    const char letter = open[1];
    const char* content = open + 2;
    const char* close = std::strchr(content, SPAN_BYTE);
    const int length = close ? static_cast<int>(close - content) : static_cast<int>(std::strlen(content));
    // A colour span without a blank adds nothing, because memchr is limited to the span's length.
    if (letter == 'C' || letter == 'c') {
      const char* blank = static_cast<const char*>(std::memchr(content, ' ', size_t(length)));
      if (blank) total += Width_Of(blank + 1, static_cast<int>(content + length - blank - 1));
    } else if ((letter == 'B' || letter == 'b') && length >= 2) {
      total += Width_Of(content, length);
    }
    // Measuring stops when no closing byte exists, or when at most the closing letter follows it;
    // otherwise p skips the closing byte and its letter.
    if (!close || std::strlen(close + 1) <= 1) break;  // the last span
    p = close + 2;
  }
  return total;
}

// Example: a 40-pixel text in a bold font gives 40 + 3 + 2 = 45. An empty text gives 0, or 2 when
// the font is styled.
int Measure_Form_Label_Width(const char* text, int font) {
  const int w = Raw_Width(text, font);
  return (w > 0 ? w + 3 : 0) + (Styled(font) ? 2 : 0);
}

// Entries sit at first + i * stride, computed in size_t. A null first or a count of zero or less
// leaves m at 0, so the result is 33. Example: a widest entry of 40 pixels in a plain font gives
// label 43, and 8 * 5 + 33 = 73.
int Measure_Choice_List_Width(const char* first, int stride, int count, int font) {
  int m = 0;
  for (int i = 0; first && i < count; ++i) {
    const int w = Raw_Width(first + size_t(i) * size_t(stride), font);
    const int label = (w < 1 ? 2 : w + 5) - (Styled(font) ? 0 : 2);
    if (label > m) m = label;
  }
  return 8 * (m / 8) + 33;
}

// --- Texts -------------------------------------------------------------------------------------

static int Colour_For(const int* active) {
  // Only a non-null pointer to 0 selects the inactive grey; a null pointer or any other value
  // keeps text_colour.
  return active && *active == 0 ? Get_Form_Inactive_Color() : text_colour;
}

static void Text_Item(int x, int y, const char* text, int font, int colour) {
  Add_Text_Item_to_Area(current_area, x, y, text, font, colour, 0);
}

// kind 0 moves the text 9 pixels down, kind 4 moves it 5; other kinds leave y unchanged.
static int Kind_Y(int y, int kind) { return kind == 0 ? y + 9 : kind == 4 ? y + 5 : y; }

static int Aligned_X(int x, int width, int alignment) {
  // Example: width 45 with alignment 4 starts the text at x - 23.
  if (alignment == 1) return x - width;
  if (alignment == 4) return x - (width + 1) / 2;  // half rounded away from zero
  return x;
}

// Returns the measured width whatever the alignment, so a right-aligned label still reports how
// far it reaches left of x.
int Add_Form_Label(int x, int y, const char* text, int kind, int alignment, const int* active) {
  if (current_area < 0) return 0;
  const int width = Measure_Form_Label_Width(text, current_font);
  Text_Item(Aligned_X(x, width, alignment), Kind_Y(y, kind), text, current_font, Colour_For(active));
  return width;
}

// The main text is measured and drawn in FORM_FONT, carrying only the style bits of the current
// font. The index is measured in FORM_INDEX_FONT and drawn with those style bits, 1 pixel right of
// d and 1 pixel lower. Example, plain: w = 30 gives d = 33, and an index of 10 pixels gives 33 +
// 16 - 2 = 47. With a style bit it gives 35 + 16 = 51.
int Add_Form_Indexed_Label(int x, int y, const char* text, const char* index, int kind,
                           int alignment, const int* active) {
  if (current_area < 0) return 0;
  const int style = current_font & FORM_STYLE_BITS;
  const int w = Raw_Width(text, FORM_FONT);
  const int d = (w > 0 ? w + 3 : 0) + (style ? 2 : 0);
  int total = d;
  const bool has_index = index && *index;
  if (has_index) {
    const int w2 = Raw_Width(index, FORM_INDEX_FONT);
    total = d + (w2 < 1 ? 3 : w2 + 6) - (style ? 0 : 2);
  }
  const int colour = Colour_For(active);
  const int ax = Aligned_X(x, total, alignment), ay = Kind_Y(y, kind);
  Text_Item(ax, ay, text, FORM_FONT | style, colour);
  if (has_index) Text_Item(ax + d + 1, ay + 1, index, style | 0x1002, colour);
  return total;
}

// Draws first, then measures with the label rule, so the return value matches
// Measure_Form_Label_Width for the same font.
int Add_Form_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  Text_Item(x, y, text, current_font, Colour_For(active));
  return Measure_Form_Label_Width(text, current_font);
}

// A formatted text (at most 255 characters), always active.
static int Formatted(int x, int y, bool shadow, const char* format, va_list args) {
  if (current_area < 0 || !format) return 0;
  char text[FORMAT_BUFFER];
  std::vsnprintf(text, sizeof text, format, args);
  return shadow ? Add_Form_Shadow_Text(x, y, text, nullptr) : Add_Form_Text(x, y, text, nullptr);
}

int Add_Form_Text_Formatted(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int width = Formatted(x, y, false, format, args);
  va_end(args);
  return width;
}

// The text is centred on the visible window, shifted by the area's horizontal scroll; without a
// view record sx stays 0. Example: window width 400, no scroll, text width 45 gives x = 200 - 23 =
// 177.
int Add_Form_Centred_Text(int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  int w = 0, h = 0, sx = 0;
  Get_View_Area_Window_Size(current_area, &w, &h);
  if (const ScrollableViewArea* a = View_Area_Record(current_area)) sx = a->scroll_x;
  const int width = Measure_Form_Label_Width(text, current_font);
  Text_Item(sx + w / 2 - (width + 1) / 2, y, text, current_font, Colour_For(active));
  return width;
}

// Identical to Add_Form_Centred_Text; no kind offset is applied to y.
int Add_Form_Centred_Label(int y, const char* text, const int* active) {
  return Add_Form_Centred_Text(y, text, active);
}

// A text in the current font with the style bits given, w < 1 ? 2 : w + 5.
static int Styled_Text(int x, int y, const char* text, int font, int colour) {
  Text_Item(x, y, text, font, colour);
  const int w = Raw_Width(text, font);
  return w < 1 ? 2 : w + 5;
}

int Add_Form_Shadow_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  // Adds FORM_SHADOW to the current font, so the width follows the styled rule even when the
  // current font is plain.
  return Styled_Text(x, y, text, current_font | FORM_SHADOW, Colour_For(active));
}

int Add_Form_Shadow_Text_Formatted(int x, int y, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int width = Formatted(x, y, true, format, args);
  va_end(args);
  return width;
}

int Add_Form_Index_Font_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  // Bit 2 is added to the current font. The width uses the label rule, so it gains 2 only if the
  // current font already carries a style bit.
  const int font = current_font | 2;
  Text_Item(x, y, text, font, Colour_For(active));
  return Measure_Form_Label_Width(text, font);
}

int Add_Form_Index_Font_Bold_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  // 0x10002 adds FORM_BOLD and bit 2; the width follows the styled rule of Styled_Text.
  return Styled_Text(x, y, text, current_font | 0x10002, Colour_For(active));
}

int Add_Form_Hot_Text(int x, int y, const char* text, void* data, void** result,
                      const int* active) {
  if (current_area < 0) return 0;
  const int width = Add_Form_Text(x, y, text, active);
  // The hot spot spans from 10 pixels above y down to y and is as wide as the text. It is added
  // only when the text is active, and Set_Hot_Spot_Cursor is called right after it.
  if (!active || *active != 0) {
    Add_Hot_Spot_to_Area(current_area, x, y - 10, x + width, y, data, result);
    Set_Hot_Spot_Cursor(current_area, HAND_CURSOR);
  }
  return width;
}

// The main text and its index (font and widths follow the bold bit of the
// font given); *index_drawn tells whether an index was drawn.
static int Indexed(int x, int y, const char* text, const char* index, int font,
                   const int* active, bool* index_drawn) {
  // Only FORM_BOLD switches fonts here; 0x11000 is FORM_FONT with FORM_BOLD and 0x11002 is
  // FORM_INDEX_FONT with FORM_BOLD. A shadow bit alone leaves both fonts plain. Example, plain: w
  // = 30 gives r = 33, and a 10-pixel index adds 14, making 47. Bold: 35 + 2 + 14 = 51.
  const bool styled = (font & FORM_BOLD) != 0;
  const int colour = Colour_For(active);
  const int main_font = styled ? 0x11000 : FORM_FONT;
  Text_Item(x, y, text, main_font, colour);
  const int w = Raw_Width(text, main_font);
  int r = (w > 0 ? w + 3 : 0) + (styled ? 2 : 0);
  *index_drawn = index && *index;
  if (*index_drawn) {
    const int index_font = styled ? 0x11002 : FORM_INDEX_FONT;
    Text_Item(x + r + 1, y + 1, index, index_font, colour);
    const int w2 = Raw_Width(index, index_font);
    r += (styled ? 2 : 0) + (w2 < 1 ? 1 : w2 + 4);
  }
  return r;
}

int Add_Form_Indexed_Text(int x, int y, const char* text, const char* index, const int* active) {
  if (current_area < 0) return 0;
  bool drawn = false;
  return Indexed(x, y, text, index, current_font, active, &drawn);
}

int Add_Form_Indexed_Bold_Text(int x, int y, const char* text, const char* index,
                               const int* active) {
  if (current_area < 0) return 0;
  bool drawn = false;
  return Indexed(x, y, text, index, current_font | FORM_BOLD, active, &drawn);
}

int Add_Form_Symbol_Text(int x, int y, const char* text, const char* index, const char* exponent,
                         const int* active) {
  if (current_area < 0) return 0;
  bool drawn = false;
  // *index_drawn tells the exponent step whether to pull back one pixel.
  const int running = Indexed(x, y, text, index, current_font, active, &drawn);
  if (!exponent || !*exponent) return running;
  const bool styled = (current_font & FORM_BOLD) != 0;
  const int font = styled ? 0x11002 : FORM_INDEX_FONT;
  // The exponent sits 5 pixels above y at the running width, 1 pixel further left when an index
  // was drawn. Example, plain: running 47 with an index, exponent 8 pixels gives 47 + 11 - 1 = 57.
  Text_Item(x + running - (drawn ? 1 : 0), y - 5, exponent, font, Colour_For(active));
  const int w3 = Raw_Width(exponent, font);
  return running + (styled ? 2 : 0) + (w3 < 1 ? 0 : w3 + 3) - (drawn ? 1 : 0);
}

int Add_Form_Underlined_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  const int w = Raw_Width(text, current_font);
  // text_colour is swapped for the element's colour only around Add_Form_Line, then restored
  // before the text is added.
  const int colour = text_colour;
  text_colour = Colour_For(active);
  Add_Form_Line(x - 2, y + 3, x + w + 2, y + 3);
  text_colour = colour;
  Text_Item(x, y, text, current_font, Colour_For(active));
  // Example: 40 pixels in a plain font gives 49 - 2 = 47. The underline reaches 2 pixels past the
  // text on each side.
  return (w < 1 ? 6 : w + 9) - (Styled(current_font) ? 0 : 2);
}

// The box behind a boxed text in the background colour; returns the
// text's raw width.
static int Text_Box(int x, int y, const char* text) {
  const int w = Raw_Width(text, current_font);
  // The box is added before the text, so the text item comes after it. It reaches 3 pixels beyond
  // the text on each side and spans from 12 pixels above to 5 below the baseline.
  Add_Form_Filled_Box(x - 3, y + 5, x + w + 3, y - 12);
  return w;
}

int Add_Form_Boxed_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  const int w = Text_Box(x, y, text);
  Text_Item(x, y, text, current_font, Colour_For(active));
  // Example: 40 pixels plain gives 51 - 2 = 49; a styled font gives 51.
  return (w < 1 ? 8 : w + 11) - (Styled(current_font) ? 0 : 2);
}

int Add_Form_Boxed_Shadow_Text(int x, int y, const char* text, const int* active) {
  if (current_area < 0) return 0;
  Text_Box(x, y, text);
  // Width is the shadow text's styled width plus 6 for the box margins.
  return Add_Form_Shadow_Text(x, y, text, active) + 6;
}

// --- Level colours ------------------------------------------------------------------------------

static double level_offset = 10.0, level_step = 20.0;
// -1 marks a table not yet filled; Ensure_Level_Colours checks only entry 0 of each table.
static int level_colours[3] = {-1, -1, -1};
static int level_dark_colours[3] = {-1, -1, -1};

void Reset_Level_Color_Scale(void) {
  level_offset = 10.0;
  level_step = 20.0;
}

void Set_Level_Color_Offset(double offset) { level_offset = offset; }
void Set_Level_Color_Step(double step) { level_step = step; }

// The result is truncated toward zero. With the defaults, level 1 gives 30 and level 2 gives 50.
int Get_Level_Threshold(int level) { return static_cast<int>(level * level_step + level_offset); }

// Overwrites all six entries, including any set by Set_Level_Color before.
void Init_Level_Colors(void) {
  level_colours[0] = Nearest_RGB_Color(0, 0, 0);
  level_colours[1] = Nearest_RGB_Color(132, 97, 66);
  level_colours[2] = Nearest_RGB_Color(64, 128, 192);
  level_dark_colours[0] = Nearest_RGB_Color(0, 0, 0);
  level_dark_colours[1] = Nearest_RGB_Color(100, 72, 49);
  level_dark_colours[2] = Nearest_RGB_Color(0, 0, 150);
}

static void Ensure_Level_Colours(void) {
  // A Set_Level_Color before any lookup first fills the defaults, then overwrites its one entry.
  if (level_colours[0] < 0 || level_dark_colours[0] < 0) Init_Level_Colors();
}

// Clamps to 0..2: negative indices store at 0, indices above 2 at 2.
static int Level_Index(int index) { return index < 0 ? 0 : index > 2 ? 2 : index; }

void Set_Level_Color(int index, int colour) {
  Ensure_Level_Colours();
  level_colours[Level_Index(index)] = colour;
}

void Set_Level_Dark_Color(int index, int colour) {
  Ensure_Level_Colours();
  level_dark_colours[Level_Index(index)] = colour;
}

static int Level_Of(double value) {
  // With the defaults: 29.9 gives level 0, 30 gives 1, and 50 or more gives 2.
  if (value >= level_offset + 2 * level_step) return 2;
  return value >= level_offset + level_step ? 1 : 0;
}

int Get_Level_Color(double value) {
  Ensure_Level_Colours();
  return level_colours[Level_Of(value)];
}

int Get_Level_Dark_Color(double value) {
  Ensure_Level_Colours();
  return level_dark_colours[Level_Of(value)];
}

// --- The last control ----------------------------------------------------------------------------

void Set_Form_Last_Control(int x0, int x1, int y0, int y1) {
  last_x0 = x0;
  last_x1 = x1;
  last_y0 = y0;
  last_y1 = y1;
}

void Set_Form_Last_Control_Activity(const int* activity) { last_activity = activity; }

void Get_Form_Last_Control(int* x0, int* x1, int* y0, int* y1) {
  // Null out-pointers are skipped, so a caller can ask for single coordinates.
  if (x0) *x0 = last_x0;
  if (x1) *x1 = last_x1;
  if (y0) *y0 = last_y0;
  if (y1) *y1 = last_y1;
}

const int* Get_Form_Last_Control_Activity(void) { return last_activity; }

// Value fields of form pages: numeric fields with display factors, limits
// and int proxies, text fields, options, check boxes and choice lists.
#include "widgets/formfield.h"

#include <cstdio>
#include <cstring>

#include "host/cp850.h"
#include "host/hostwin.h"
#include "itools/feedback.h"
#include "itools/rounding.h"
#include "itools/toolsmsg.h"
#include "widgets/dlggadget.h"
#include "widgets/form_intern.h"
#include "widgets/formdraw.h"
#include "widgets/formtext.h"
#include "widgets/viewarea.h"

// Builds the value fields of a form page as items of the current form text area, each recording
// its rectangle as the last control for tool tips. A field's state pointer (null counts as 1)
// picks its colour and whether its item gets the shared enabled cell 1 or 0, so a -1 field looks
// active but cannot be edited. Number fields all pass through Numeric, which formats "%w.df" and
// returns 8 w + 15; factor, limit and int bindings go to the sheet bindings before or instead of
// drawing. Choice lists take their entries from a per-area table that stays reserved until
// Reset_Form_Choice_Entries empties that slot.
enum { FORMAT_SIZE = 32, REPORT_SIZE = 400, CHOICE_ENTRIES = 256 };

// Items receive a pointer to one of these two cells as their enabled flag, so every item shares
// them and they must keep their 1 and 0.
static int enabled_on = 1, enabled_off = 0;

// The choice entries of each area's page build: a choice list item reads
// its table while the page lives.
static ViewAreaChoiceEntry choice_entries[MAX_VIEW_AREAS][CHOICE_ENTRIES];
// Entries taken from each slot's table; every choice list claims the next block, and only
// Reset_Form_Choice_Entries gives the whole table back.
static int choice_entries_used[MAX_VIEW_AREAS];

int* Form_Enabled_Cell(int on) { return on ? &enabled_on : &enabled_off; }

// Slots outside 0 .. MAX_VIEW_AREAS - 1 are ignored rather than written out of range.
void Reset_Form_Choice_Entries(int slot) {
  if (slot >= 0 && slot < MAX_VIEW_AREAS) choice_entries_used[slot] = 0;
}

// A null state pointer counts as an editable field.
static int State_Of(const int* state) { return state ? *state : 1; }

// State 1 gives the text colour, -1 the text colour shaded by 40, and every other value the
// inactive colour.
static int State_Colour(int state) {
  if (state == 1) return Get_Form_Text_Color();
  if (state == -1) return Shade_Color_HSL(Get_Form_Text_Color(), 40);
  return Get_Form_Inactive_Color();
}

static bool Styled(int font) { return (font & FORM_STYLE_BITS) != 0; }

// Measured without the style bits; a null or empty text measures 0 without calling the measurer.
static int Raw_Width(const char* text, int font) {
  return text && *text ? Get_Text_Pixel_Width_In_Font(text, font & ~FORM_STYLE_BITS) : 0;
}

// The control spans 13 pixels above the baseline to 5 below, and its activity is what
// Set_Form_Tool_Tip later checks.
static void Last_Field(int x, int width, int y, const int* state) {
  Set_Form_Last_Control(x, x + width, y - 13, y + 5);
  Set_Form_Last_Control_Activity(state);
}

// A filled box in a colour of its own; the background colour stays.
static void Box_In(int r, int g, int b, double x0, double y0, double x1, double y1) {
  const int background = Get_Form_Background_Color();
  Set_Form_Background_Color(Nearest_RGB_Color(r, g, b));
  Add_Form_Filled_Box(x0, y0, x1, y1);
  Set_Form_Background_Color(background);
}

// --- Numbers ---------------------------------------------------------------------------------

// The numeric item of every number field; returns 8 w + 15.
static int Numeric(int x, int y, double* value, int w, int decimals, int colour, int* state) {
  // The item gets only the style bits of the form font, not its base font. Example: w 6, decimals
  // 2 gives "%6.2f" and a width of 63.
  const int area = Get_Form_Text_Area();
  if (area < 0 || w < 1) return 0;
  char format[FORMAT_SIZE];
  std::snprintf(format, sizeof format, "%%%d.%df", w, decimals);
  const int st = State_Of(state);
  // A read-only field sits on a light grey box covering the field's full 8 w + 14 pixels.
  if (st == -1) Box_In(220, 220, 220, x, y + 5, x + 8 * w + 14, y - 13);
  Add_Float_Field_to_Area(area, x + 7, y, value, format, Get_Form_Text_Font() & FORM_STYLE_BITS,
                          colour, Form_Enabled_Cell(st == 1));
  Last_Field(x, 8 * w + 15, y, state);
  return 8 * w + 15;
}

int Add_Form_Float_Field(int x, int y, double* value, double factor, int w, int decimals,
                         int* state) {
  // The factor is bound even when Numeric then finds no area and returns 0.
  Bind_Form_Display_Factor(value, factor);
  return Numeric(x, y, value, w, decimals, State_Colour(State_Of(state)), state);
}

int Add_Form_Float_Field_Plain(int x, int y, double* value, int w, int decimals, int* state) {
  return Numeric(x, y, value, w, decimals, State_Colour(State_Of(state)), state);
}

int Add_Form_Float_Field_Colored(int x, int y, double* value, int w, int decimals, int colour,
                                 int* state) {
  return Numeric(x, y, value, w, decimals, colour, state);
}

// "NAME darf den Wert LIMIT nicht ..." as a notice: the limit is formatted
// first, so that a name is never read as a format.
static void Report_Limit(const char* name, const char* verb, double limit, int decimals) {
  // Two steps: the limit is formatted with "%.<decimals>f" first, e.g. 2200 at 1 decimal gives
  // "2200.0", and the notice gets the finished text through "%s" so a percent sign in the name
  // stays literal.
  char number[FORMAT_SIZE * 4], format[FORMAT_SIZE], text[REPORT_SIZE];
  std::snprintf(format, sizeof format, "%%.%df", decimals);
  std::snprintf(number, sizeof number, format, limit);
  std::snprintf(text, sizeof text, "%s darf den Wert %s nicht %s", name, number, verb);
  Output_Notice_In_Mode(0, "%s", text);
}

int Add_Form_Float_Field_Limited(int x, int y, double* value, double factor, int w, int decimals,
                                 double minimum, double maximum, const char* name, int* state) {
  // The field is added before the check, so it shows the value as it stood. Example at 1 decimal
  // with maximum 10: a value of 10.04 differs by 0.04, which rounds to 0, so no notice is given,
  // yet it is still held to 10 below.
  const int width = Add_Form_Float_Field(x, y, value, factor, w, decimals, state);
  // Without a variable there is nothing to check or clamp.
  if (!value) return width;
  // Without a name the value is clamped silently.
  if (name) {
    if (Round_To_Decimals(*value - maximum, decimals) > 0)
      Report_Limit(name, "überschreiten"_cp, maximum, decimals);
    else if (Round_To_Decimals(*value - minimum, decimals) < 0)
      Report_Limit(name, "unterschreiten", minimum, decimals);
  }
  if (*value < minimum) *value = minimum;
  if (*value > maximum) *value = maximum;
  return width;
}

// A unit 3 pixels behind the field's end; returns the new end.
static int Unit_After(int end, int y, const char* unit, const int* state) {
  // A null or empty unit adds nothing and leaves the end where it was.
  if (!unit || !*unit) return end;
  return end + 3 + Add_Form_Text(end + 3, y, unit, state);
}

int Add_Form_Labelled_Float_Field(int x, int y, const char* label, double* value, int w,
                                  int decimals, const char* unit, int* state) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  const int font = Get_Form_Text_Font();
  const int st = State_Of(state);
  // Only state 0 greys the label; -1 and other values keep the text colour, unlike State_Colour.
  Add_Text_Item_to_Area(area, x, y, label, font, st == 0 ? Get_Form_Inactive_Color() : Get_Form_Text_Color(), 0);
  const int lw = Raw_Width(label, font);
  // Example: a 40-pixel label in an unstyled font puts the field at x + 40 + 8 - 2 = x + 46; an
  // empty label gives x + 5 - 2.
  const int fx = x + (lw < 1 ? 5 : lw + 8) - (Styled(font) ? 0 : 2);
  const int end = Unit_After(fx + Numeric(fx, y, value, w, decimals, State_Colour(st), state), y, unit, state);
  // The whole row of label, field and unit replaces the rectangle Numeric recorded.
  Last_Field(x, end - x, y, state);
  return end - x;
}

int Add_Form_Symbol_Float_Field(int x, int y, const char* symbol, const char* index,
                                double* value, double factor, int w, int decimals,
                                const char* unit, int* state) {
  // Without an area the factor is still bound, but nothing is drawn and the width is 0.
  if (Get_Form_Text_Area() < 0) {
    Bind_Form_Display_Factor(value, factor);
    return 0;
  }
  int fx = x;
  // The symbol with its index is followed by a 3-pixel gap.
  if (symbol && *symbol) fx = x + Add_Form_Indexed_Text(x, y, symbol, index, state) + 3;
  const int end = Unit_After(fx + Add_Form_Float_Field(fx, y, value, factor, w, decimals, state), y, unit, state);
  Last_Field(x, end - x, y, state);
  return end - x;
}

// An int that could not be bound: its value shown, not editable.
static int Unbound_Int(int x, int y, const int* value, int w, int* state) {
  // Shown as a plain text item, so it can never be edited. Example: w 5 and a value of 42 show "
  // 42"; a null pointer shows 0.
  const int area = Get_Form_Text_Area();
  if (area < 0 || w < 1) return 0;
  char shown[FORMAT_SIZE * 2];
  // The width is capped at FORMAT_SIZE so the padded number fits the buffer.
  std::snprintf(shown, sizeof shown, "%*d", w < FORMAT_SIZE ? w : FORMAT_SIZE, value ? *value : 0);
  Add_Text_Item_to_Area(area, x + 7, y, shown, Get_Form_Text_Font() & FORM_STYLE_BITS,
                        State_Colour(State_Of(state)), 0);
  Last_Field(x, 8 * w + 15, y, state);
  return 8 * w + 15;
}

int Add_Form_Int_Field(int x, int y, int* value, int w, int* state) {
  // The field edits the double proxy; without one the int is only displayed.
  double* proxy = Get_Int_Field_Proxy(value);
  if (!proxy) return Unbound_Int(x, y, value, w, state);
  return Numeric(x, y, proxy, w, 0, State_Colour(State_Of(state)), state);
}

int Add_Form_Int_Field_Clamped(int x, int y, int* value, int w, int minimum, int maximum,
                               int* state) {
  double* proxy = Get_Int_Field_Proxy(value);
  if (!proxy) return Unbound_Int(x, y, value, w, state);
  // The proxy is clamped before display; the int itself is not written here.
  if (*proxy < minimum) *proxy = minimum;
  if (*proxy > maximum) *proxy = maximum;
  return Numeric(x, y, proxy, w, 0, State_Colour(State_Of(state)), state);
}

int Add_Form_Density_Field(int x, int y, double* value, int* state) {
  // The limits are bound even without an area, and after every edit the value callback
  // Clamp_Form_Value holds the variable within them.
  Bind_Form_Limits(value, 500, 2200);
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  const int colour = State_Of(state) != 0 ? Get_Form_Text_Color() : Get_Form_Inactive_Color();
  Add_Float_Field_to_Area(area, x + 7, y, value, "%8.1f", Get_Form_Text_Font() & FORM_STYLE_BITS,
                          colour, state);
  Set_Value_Callback_to_Last_Item(area, static_cast<ViewAreaRealFct>(Clamp_Form_Value));
  Last_Field(x, 79, y, state);
  // 79 is the 8 w + 15 of the eight-character "%8.1f" format.
  return 79;
}

// --- Texts -------------------------------------------------------------------------------------

int Add_Form_Text_Field(int x, int y, char* buffer, int, int* state) {
  // Colour follows states 1 and -1 alike, but only state 1 makes the field editable; the text is
  // always drawn in font 0.
  const int area = Get_Form_Text_Area();
  if (area < 0 || !buffer) return 0;
  const int st = State_Of(state);
  const int colour = st == 1 || st == -1 ? Get_Form_Text_Color() : Get_Form_Inactive_Color();
  Add_Text_Field_to_Area(area, x + 7, y, buffer, 0, colour, Form_Enabled_Cell(st == 1));
  const int tw = Raw_Width(buffer, 0);
  // The width follows the buffer's current content: 16 pixels over its text, or 13 when it is
  // empty.
  const int width = tw < 1 ? 13 : tw + 16;
  Set_Form_Last_Control(x, x + width, y - 13, y + 5);
  return width;
}

// Cuts the text to n characters or fills it with blanks up to n.
static void Pad_To(char* buffer, int n) {
  // The buffer needs room for n + 1 bytes. Example: "abc" with n 5 becomes "abc" plus two blanks.
  const int length = static_cast<int>(std::strlen(buffer));
  if (length > n) buffer[n] = '\0';
  else if (length < n) std::memset(buffer + length, ' ', size_t(n - length));
  // Needed after padding, since memset writes no terminator.
  buffer[n] = '\0';
}

int Add_Form_Padded_Text_Field(int x, int y, char* buffer, int n, int* state) {
  if (!buffer || n < 0) return 0;
  Pad_To(buffer, n);
  return Add_Form_Text_Field(x, y, buffer, n, state);
}

int Add_Form_Text_Field_Limited(int x, int y, char* buffer, int length, int n, int* state) {
  if (!buffer || n < 0) return 0;
  // Example: length 10 and n 6 pad to 10 characters, so longer content is kept while editing is
  // limited to 6.
  Pad_To(buffer, n > length ? n : length);
  // A zero width means no area or no buffer, so no length limit is set.
  if (Add_Form_Text_Field(x, y, buffer, n, state) == 0) return 0;
  Set_Text_Field_Max_Length(Get_Form_Text_Area(), n);
  // Fixed width replacing the text-based one, e.g. n 10 gives 99.
  Set_Form_Last_Control(x, x + 8 * n + 19, y - 13, y + 5);
  return 8 * n + 19;
}

// --- Options, check boxes, choice lists -------------------------------------------------------------

int Add_Form_Option(int x, int y, const char* text, int own_value, int* variable, int* activity) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  const int act = State_Of(activity);
  // An inactive option never shows as selected, even when the variable holds its value.
  const bool selected = variable && *variable == own_value && act != 0;
  const int font = Get_Form_Text_Font() | (selected ? FORM_BOLD : 0);
  const int colour = act == 0 ? Get_Form_Inactive_Color() : Get_Form_Text_Color();
  Add_Option_Item_to_Area(area, x + 20, y, text, font, colour, own_value, variable,
                          Form_Enabled_Cell(act == 1));
  // Width rules: 13 without text, 20 or 22 when the text measures nothing, else text width + 23
  // (+2 when styled); e.g. 50 unstyled gives 73.
  const int raw = Raw_Width(text, font);
  const int width = !text || !*text ? 13
                    : raw < 1      ? (Styled(font) ? 22 : 20)
                                   : raw + 23 + (Styled(font) ? 2 : 0);
  Last_Field(x, width, y, activity);
  return width;
}

int Add_Form_Check_Box(int x, int y, const char* text, int* value, int* state) {
  const int area = Get_Form_Text_Area();
  if (area < 0) return 0;
  const int st = State_Of(state);
  const bool shown_active = st == 1 || st == -1;
  // Only on this one background colour does an active-looking box get a white square behind it.
  if (shown_active && Get_Form_Background_Color() == Nearest_RGB_Color(255, 251, 240))
    Box_In(255, 255, 255, x, y, x + 10, y - 10);
  const bool on = value && *value != 0 && st != 0;
  const int font = Get_Form_Text_Font() | (on ? FORM_BOLD : 0);
  const int colour = shown_active ? Get_Form_Text_Color() : Get_Form_Inactive_Color();
  Add_Check_Item_to_Area(area, x + 20, y, text, font, colour, value, Form_Enabled_Cell(st == 1));
  if (st == -1) Add_Text_Item_to_Area(area, x + 20, y, text, font, colour, 0);  // reads like an active one
  const int raw = Raw_Width(text, font);
  // Example: a 40-pixel text in an unstyled font gives 40 + 25 - 2 = 63.
  const int width = !text || !*text ? 13 : (raw < 1 ? 22 : raw + 25) - (Styled(font) ? 0 : 2);
  Last_Field(x, width, y, state);
  return width;
}

int Add_Form_Choice_List(int x, int y, const char* first, const int* colours, int stride,
                         int count, int* index, int* state) {
  const int area = Get_Form_Text_Area();
  // The area is range-checked because it indexes the per-area entry tables.
  if (area < 0 || area >= MAX_VIEW_AREAS || !first || count < 1 || stride < 2) return 0;
  int& used = choice_entries_used[area];
  if (count > CHOICE_ENTRIES - used) return 0;  // the page's entry table is full
  const int st = State_Of(state);
  if (st == -1) Box_In(220, 220, 220, x, y + 5, x - 1, y - 13);
  // The block stays reserved for as long as the list item reads it, up to the slot's next reset.
  ViewAreaChoiceEntry* entries = &choice_entries[area][used];
  used += count;
  const int colour = State_Colour(st);
  // Entry i's text starts i * stride bytes after first, e.g. stride 20 puts the third at first +
  // 40; its colour comes from colours[i] or the state's colour.
  for (int i = 0; i < count; ++i)
    entries[i] = ViewAreaChoiceEntry{colours ? colours[i] : colour, first + size_t(i) * size_t(stride)};
  const int font = Get_Form_Text_Font();
  const int width = Measure_Choice_List_Width(first, stride, count, font);
  // The measured width less 33, counted in 8-pixel steps, e.g. 113 gives 10.
  Add_Choice_List_to_Area(area, x + 7, y, entries, font, (width - 33) / 8, count, index,
                          Form_Enabled_Cell(st == 1));
  Last_Field(x, width, y, state);
  return width;
}

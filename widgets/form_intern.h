// What the files of the form kit share among themselves: the rollover
// records of the hover, the per-sheet binding levels, the choice entries of
// a page build and the enabled cells of fields.
#pragma once

enum { FORM_FILE_NAME = 100 };

// One rollover: a rectangle of content pixels whose screen is replaced by
// the rollover bitmap (and the text drawn again) while the mouse is on it.
struct FormRollover {
  int escape_id;
  char normal[FORM_FILE_NAME];    // drawn back when the mouse leaves; empty: none
  char rollover[FORM_FILE_NAME];  // drawn while the mouse is on it; empty: none
  int x0, x1, y0, y1;
  int background;     // its RGB is the transparent colour of both bitmaps
  const char* text;   // the caller's text, not copied; null: none
  int font;           // 0x10000: the text drawn a second time 1 px to the right
  int text_x, text_y;
  int text_colour;
};

// --- The text layer (formtext.cpp) -------------------------------------------------------

// The current target and style, kept while a nested sheet runs.
struct FormTextState {
  int area, font, text_colour, background_colour, escape_id;
};
void Save_Form_Text_State(FormTextState* state);
void Restore_Form_Text_State(const FormTextState* state);

// --- The hover (formhover.cpp) ---------------------------------------------------------

// 1 while an area is registered.
int Form_Hover_Is_On(void);
// Puts back what a shown tool tip or rollover covers and empties both
// lists (a new page build).
void Clear_Form_Hover_Lists(void);
// Appends a rollover of the current area; null when the hover is off, the
// list is full or the record would have neither text nor rollover bitmap.
FormRollover* Add_Form_Rollover(const char* normal, const char* rollover, int x0, int x1, int y0,
                                int y1, int background, const char* text, int font, int text_x,
                                int text_y, int text_colour);

// --- Bindings (formbind.cpp) ----------------------------------------------------------------

// A new innermost level for a sheet that opens: its index (0 to 4), or -1
// when five sheets are open.
int Open_Form_Binding_Level(void);
// The innermost level's display factors divided back, its int proxies
// written back, every entry of it removed (limits too); the level ends.
void Close_Form_Binding_Level(void);
int Count_Form_Binding_Levels(void);
// A display factor of the innermost sheet: the variable is multiplied once
// (factors 1 and 0, a full table or no open sheet bind nothing).
void Bind_Form_Display_Factor(double* variable, double factor);
// Limits of the innermost sheet for a variable, once.
void Bind_Form_Limits(double* variable, double minimum, double maximum);

// --- Sheets (formsheet.cpp) --------------------------------------------------------------------

// The check callbacks of the pages of the sheet at a level, in page order;
// the first nonzero result, else 0.
int Check_Form_Sheet_Pages(int level);

// --- Fields (formfield.cpp) ---------------------------------------------------------------------

// The choice entries of an area's page build start anew.
void Reset_Form_Choice_Entries(int slot);
// Pointers to an int holding 1 or 0: the enabled cells of view-area items.
int* Form_Enabled_Cell(int on);

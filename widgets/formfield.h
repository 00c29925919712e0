// Value fields of form pages and their bindings to the caller's variables:
// numbers (in display units through a factor, within limits, ints through
// a double proxy), texts, options, check boxes and choice lists, placed in
// the current form area (formtext.h).
//
// State arguments point to an int: 1 editable in the text colour, -1
// read-only (shown lighter, on a grey box for numbers), any other value
// inactive grey.  Every field records its rectangle x .. x + width,
// y - 13 .. y + 5 as the last control, for Set_Form_Tool_Tip.
//
// Bindings belong to the innermost open form sheet (formsheet.h): a factor
// field multiplies its variable once when the sheet first shows it and the
// sheet divides it back when it ends; an int field edits a proxy that the
// sheet rounds back into the int (half away from zero).  Each table holds
// 99 entries over at most five nested sheets; a field that finds no room,
// or no open sheet, still shows but is not bound (a factor is not applied,
// an int is shown read-only).
#pragma once

// --- Numbers ---------------------------------------------------------------------------------
//
// A numeric field of w characters at x + 7 with "%w.df"; returns 8 w + 15
// (0 without area or for w < 1).

int Add_Form_Float_Field(int x, int y, double* value, double factor, int w, int decimals,
                         int* state);
int Add_Form_Float_Field_Plain(int x, int y, double* value, int w, int decimals, int* state);
int Add_Form_Float_Field_Colored(int x, int y, double* value, int w, int decimals, int colour,
                                 int* state);
// With a name given, a value beyond the limits (at the field's decimals) is
// reported as a notice; then the value is held within them.
int Add_Form_Float_Field_Limited(int x, int y, double* value, double factor, int w, int decimals,
                                 double minimum, double maximum, const char* name, int* state);
// Label, field and unit in a row; returns the total width.
int Add_Form_Labelled_Float_Field(int x, int y, const char* label, double* value, int w,
                                  int decimals, const char* unit, int* state);
int Add_Form_Symbol_Float_Field(int x, int y, const char* symbol, const char* index,
                                double* value, double factor, int w, int decimals,
                                const char* unit, int* state);
int Add_Form_Int_Field(int x, int y, int* value, int w, int* state);
int Add_Form_Int_Field_Clamped(int x, int y, int* value, int w, int minimum, int maximum,
                               int* state);
// A density in kg/m³ held within 500 and 2200 after every edit; returns 79.
int Add_Form_Density_Field(int x, int y, double* value, int* state);

// --- Bindings --------------------------------------------------------------------------------

// The innermost sheet's proxy of an int (made when missing; the int then
// takes the rounded proxy); null when none can be made.
double* Get_Int_Field_Proxy(int* variable);
void Set_Int_Field_Value(int* variable, int value);
// The int's value when it has a proxy in any open sheet, else -99999999.
int Get_Int_Field_Value(int* variable);
// The factor the innermost sheet shows the variable with; 1 when it has
// none (also outside a sheet).
double Get_Form_Display_Factor(const double* variable);
// Value callback of limited fields: holds the variable within the innermost
// sheet's limits for it.
void Clamp_Form_Value(double* variable);
// The commit of a sheet level (0 the outermost): factors divided back and
// ints written back, then the check callbacks of its pages; the first
// nonzero check result, else 0.
int Commit_Form_Values(int level);
// The same for every open sheet from the innermost outwards, leaving the int
// proxies in place.
int Commit_All_Form_Values(void);

// --- Texts, options, check boxes, choice lists -------------------------------------------------

// The caller's buffer edited in place in font 0 (its length is the
// capacity); the int argument is not used.
int Add_Form_Text_Field(int x, int y, char* buffer, int unused, int* state);
// The buffer first rewritten to exactly n characters (it holds n + 1).
int Add_Form_Padded_Text_Field(int x, int y, char* buffer, int n, int* state);
// Padded to max(n, length) characters, edited to at most n; returns 8 n + 19.
int Add_Form_Text_Field_Limited(int x, int y, char* buffer, int length, int n, int* state);
int Add_Form_Option(int x, int y, const char* text, int own_value, int* variable, int* activity);
int Add_Form_Check_Box(int x, int y, const char* text, int* value, int* state);
// count texts stored stride bytes apart from first, each in its colour (or
// the state's colour); nothing for count < 1 or stride < 2.
int Add_Form_Choice_List(int x, int y, const char* first, const int* colours, int stride,
                         int count, int* index, int* state);

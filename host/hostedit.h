// Short editors of the host window library: one-line editing of a number or
// a text in place, and the chooser of special characters.
//
// The editors draw an edit box with its top-left corner at (x, y) and take
// keys until one ends them: Enter (result 0), Tab (result 1: go on to the
// next field), Shift+Tab (result 1 as well: go on, back to the previous
// field), cursor up or down (result 0), Esc (result 0, the old value
// stays), or a click outside the box (result 0, the button still held).
// The ending key is left in LAST_SHEET_EDIT_KEY (0 for the click).
// Editing keys: printable characters, Backspace, Delete, Left, Right, Home,
// End; the first character typed replaces the whole old text.  The screen
// under the box is put back at the end.
#pragma once

// Edits *value shown in the format (at most 63 characters).  The new text
// is taken with ',' as a decimal point as well; a text that is not a number
// leaves *value as it was.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// Edits the text in buffer, length characters wide; the text holds at most
// length characters, or the capacity set by Set_Short_Edit_Text_Scrollmode
// for this one call (the box then scrolls).  The buffer must hold the
// capacity + 1 bytes.  flag is unused.
int Short_Edit_Text(int x, int y, char* buffer, int length, int flag);
void Set_Short_Edit_Text_Scrollmode(int capacity);
// After an editor ended: whether a press outside its box ended it.  The
// press is then put back for the caller's loop (Host_Put_Back_Press), so
// that a press on another field edits that field and one on a button
// presses it.
int Short_Edit_Put_Back_Press(void);

// Lets the user pick a special character (code page 850 byte) from a small
// table; -1 for none.  From the scripted source: the next "choice", or -1.
int Get_UserSelected_SpecialCharacter(void);

// The user comment: a free remark the user attaches to a component, edited
// in a modal dialog and printed word-wrapped into the print list (plainly,
// as a block beside the comment logo, or as lines at the wider width).
// The remark is a text blob (itools/textblob.h) owned by the caller.
#pragma once

#include "jovlib/olipara.h"

// The dialog: returns a new blob of the edited text when the user confirms
// (the text passed in is freed), otherwise the text passed in, unchanged.
// A null text starts with one empty line.
char* Edit_User_Comment(char* text, const char* title);

// The text as paragraph lines, wrapped at the current wrap width in the
// current screen font.
void Print_User_Comment(OLIFile* file, const char* text);
// The text beside the logo "%FONT%\UserCommentLogo.ocm", with a left
// margin; nothing for an empty text, a single blank or a single line feed.
void Print_User_Comment_Block(OLIFile* file, const char* text);
// The text at the wider wrap width, without logo.
void Print_User_Comment_Lines(OLIFile* file, const char* text);

// The wrapped lines of a text as text items from (x, *y); *y grows by the
// step for every line, empty ones included.
void Add_Wrapped_Text_to_Area(int slot, int x, int width, int* y, const char* text, int font,
                              int colour, int step);

// Test fixtures: the dialog's place, colours and the wrap width as at
// program start.
void Restart_User_Comment(void);

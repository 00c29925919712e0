// String operations of the tools library: trimming, padding, bounded copies
// and formatting into static buffers.  Texts are code page 850 bytes.
//
// Trim_Blanks_Static, Pad_String_With_Blanks and Format_Static_Text answer
// in a static buffer of their own that their next call overwrites.
#pragma once

// Flags of Trim_White_Space and Copy_String_Trim_Pad.
enum { TRIM_LEADING = 1, TRIM_TRAILING = 2, PAD_WITH_BLANKS = 4 };

const char* Trim_Blanks_Static(const char* text);
int Trimmed_Length(const char* text);
const char* Pad_String_With_Blanks(const char* text, int n);
int Trim_White_Space(char* text, int flags);
int Copy_String_Trim_Pad(const char* source, char* destination, int size, int flags);
int Blank_To_Question_Mark(char* text);
int Question_Mark_To_Blank(char* text);
// An empty text when the result is longer than 100 characters.
const char* Format_Static_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* Copy_String_Bounded(char* destination, const char* source, int n);
// Removes line breaks and the print-list escape byte in place: a user's name
// written into a print-list record must neither end the record nor start
// an attribute.
void Remove_Print_Breaks(char* text);
int Sign_Of(double x);

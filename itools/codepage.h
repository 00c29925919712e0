// Conversions of the German letters between code page 850 (the program's
// texts) and code page 1252 or HTML entities, apostrophes as acute accents,
// and the test whether a text may serve as a file name.
//
// Each conversion answers in a static buffer of 512 characters of its own
// (the input is cut to 511), overwritten by its next call.
#pragma once

// Ä Ö Ü ß ä ö ü from code page 1252 to 850; every other byte stays.
const char* CP1252_To_CP850(const char* text);
// The reverse.
const char* CP850_To_CP1252(const char* text);
// The seven letters as "&Auml;" ... "&szlig;"; the output ends once it has
// grown beyond 503 characters.
const char* CP850_To_HTML(const char* text);
// Every "'" as the byte 0xB4 (the acute accent of code page 1252).
const char* Apostrophe_To_Acute(const char* text);

// 0 for "." and "..", and for names holding any of \ / : * ? " < > |; 1
// otherwise (also for the empty name).  With show_message set the reason
// appears in a message box.
int Is_Valid_File_Name(const char* name, int show_message);

// The date-like version word at the end of a title ("... 07/2023-b"): its two
// numbers and suffix, comparisons of two titles, and the year of the
// module's own title.
#pragma once

// Reads the word after the last blank (not the last character) as "%d%c%d%c"
// and a suffix: numbers not read are 0; suffix (4 characters) receives the
// first 3 suffix characters, "???" when there are none.
void Parse_Version_Suffix(const char* text, int* first, int* second, char suffix[4]);
// 1 when a is newer (by the second numbers, then the first ones), -1 when b
// is; else the comparison of the suffixes (-1, 0, 1).
int Compare_Version_Suffixes(const char* a, const char* b);
// The second number of the last word of the module title (the VERSION file of
// the folder); the last value found (0 at first) when there is none.
int Get_Program_Version_Year(const char* folder);

// Texts of the tools library: padded copies, trailing blanks, lists of
// integers ("1 bis 3, 5 und 7") and numbers in German words.  Texts are code
// page 850.
//
// Every word operation answers in a static buffer of its own that its next
// call overwrites; Format_Int_List in a counted heap buffer that its next
// call reuses.
#pragma once

// destination holds n + 1 characters: the source cut or padded with blanks
// to n.  Null arguments or n below 1 leave it as it is.
void Copy_String_Padded(char* destination, const char* source, int n);
// From the end: blanks become NUL bytes, NUL bytes and line feeds are passed
// over; returns the index of the first other character (-1 when none, 0 for
// a null text).
int Cut_Trailing_Blanks(char* text);
// "1 bis 3, 5 und 7"; the last integer of the list never joins a run.  The
// empty text for a count below 1.
const char* Format_Int_List(int count, const int values[]);

// Lower-case words; "-Fehler-" outside a function's range.  A set flag
// writes a final 1 as "eins", a clear one as "ein".
const char* Get_Number_Word_Below_20(int n, int flag);
const char* Get_Tens_Word(int n);
const char* Get_Number_Word_Below_100(int n, int flag);
const char* Get_Number_Word_Below_1000(int n, int flag);
const char* Get_Number_Word_Below_Million(unsigned n);
const char* Get_Number_Word_Below_Billion(unsigned n);
const char* Get_Number_Word(unsigned n);
// "Null", "Zahl zu gross" from 4294967286 on, else the word with a capital.
const char* Get_Number_Word_Capitalised(unsigned n);
// "keiner", "einer", "zwei" to "neun", else the digits.
const char* Get_Count_Word(int n);

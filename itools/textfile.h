// Reading and writing the conventions shared by the program's text files:
// keyword lines that open sections, lines read with a fixed maximum length,
// and texts framed by « » (0xAE, 0xAF) or other delimiters.
//
// Readers never overrun the caller's buffer: an over-long line or text is cut
// as each operation says.  Files with CRLF line ends read like LF files: a
// carriage return right before a line feed is taken as part of the line end.
// Once the end of the program was asked (SIGTERM, SIGINT in the window;
// host/hostevent.h), a file read here is taken as ended: its position goes
// to its end, so that every reading loop stops at once.
#pragma once

#include <cstdio>

// Keyword lines and lines.
int Find_Keyword_Line_Value(const char* keyword, FILE* file, int* value);
int Seek_Keyword_Line(FILE* file, const char* keyword, int rewind_first);
int Skip_Rest_Of_Line(FILE* file);
int Read_Line_Bounded(FILE* file, char* buffer, int size);
char* Read_Line_No_Newline(char* buffer, int size, FILE* file);
// The next whitespace-separated word, as "%s" reads it but cut to size - 1
// characters; the rest of an over-long word is skipped.  1 when a word was
// read, 0 at the end of the file (buffer empty).
int Read_Word_Bounded(FILE* file, char* buffer, int size);
// The next number as "%lf" (or "%d") reads it, taken only when it is finite
// and lies within [low, high]: 1 and *value set, else 0 and *value as it
// was.  A NaN or an infinity in a data file is damage, never a value.
int Read_Double_Within(FILE* file, double* value, double low, double high);
int Read_Int_Within(FILE* file, int* value, int low, int high);

// Quoted and delimited texts.  Read_Quoted_Text needs a buffer of 256
// characters, Read_Quoted_String one of 100.
int Skip_White_Space_Char(FILE* file);
int Read_Quoted_Text(FILE* file, char* buffer);
int Read_Quoted_String(FILE* file, char* buffer);
int Write_Quoted_String(FILE* file, const char* text);
int Read_Delimited_String(FILE* file, char* buffer, int size, int opening, int closing);
int Write_Delimited_String(FILE* file, const char* text, int opening, int closing);

enum { QUOTED_TEXT_SIZE = 256, QUOTED_STRING_SIZE = 100 };

// What the files of the print-list table writer share: bounded text lines,
// the kinds of columns and of shown numbers, the cell pieces the table rows
// are built from, and the footnote lines below a table.
#pragma once

#include <cstddef>
#include <cstdio>

#include "itools/olitable.h"

// A text buffer that is filled up to its size and then cut.
struct TableLine {
  char* text;
  size_t size;
  size_t length;
};

// The sentinels a numeric value may stand for (see olitable.h).
enum Sentinel { VALUE, PLUS_INFINITY, MINUS_INFINITY, NOT_DETERMINABLE, DASHES, AUTO, EMPTY };

enum Kind { NUMERIC, TEXT, CHARACTER, BARS, ROW_NUMBER };

// An empty line over the buffer of size bytes.
TableLine Make_Table_Line(char* buffer, size_t size);
// Appends n bytes of text, cut where the line is full.
void Put(TableLine& line, const char* text, size_t n);
// Appends the text, cut where the line is full.
void Put(TableLine& line, const char* text);
// Appends n blanks (none for n < 1).
void Put_Blanks(TableLine& line, int n);
// The text set flush right into width shown characters.
void Put_Right(TableLine& line, const char* text, int width);

// What a value stands for: a plain value or one of the sentinels.
Sentinel Sentinel_Of(double v);
// The kind of a column from its type.
Kind Kind_Of(const OLITableColumn* column);
// The unit text of a column ("" for characters and row numbers).
const char* Unit_Text(const OLITableColumn* column);
// What a numeric cell shows: the value times the scale, a sentinel as it is.
double Shown_Number(const OLITableColumn* column, const void* values, int row, double scale);
// A numeric cell of width characters (a sentinel as its sign or word).
void Number_Cell(TableLine& cell, const char* type, double stored, double scale, int decimals,
                 int width);

// Shown characters of the widest registered footnote mark.
int Widest_Mark(void);
// The used footnotes and then the notes, in small lines below a table.
void Write_Footnotes_And_Notes(FILE* file, int note_count, const char* const* notes);

// Frees a block of the tracked working memory.
void Release_Table_Block(void* block);

// Tabbed rows of the print list: a table of text cells in one paragraph
// whose columns are tab stops.  Set_OLI_Row_Columns opens the table; every
// cell goes through Write_OLI_Row_Cell, which writes the tab escape ╬t
// before a cell (not before a first cell at the margin) and a line end
// after the last column; End_OLI_Row_Table closes the paragraph.
//
// Defining new columns while a table is open marks the open one to be
// closed: the next cell ends the open paragraph block and starts the new
// table in a block of its own, with its style and tab stops.
#pragma once

#include <cstdio>

enum { OLI_ROW_COLUMNS_MAX = 20 };

// Paragraph style of the rows (7 at start).
void Set_OLI_Row_Style(int style);
int Get_OLI_Row_Style(void);

// n column positions in cm (at most OLI_ROW_COLUMNS_MAX are kept).  A first
// position that rounds to 0 at two decimals starts the first cell at the
// margin and the others become tab stops; otherwise all n are tab stops.
// n < 1 closes the table.
void Set_OLI_Row_Columns(int n, const double* positions);
void Set_OLI_Row_Columns_2(double first, double second);
void Set_OLI_Row_Columns_3(double first, double second, double third);

// One cell; nothing while no table is open.  The results are those of
// Write_OLI_Text (0 written).
int Write_OLI_Row_Cell(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The first two cells as plain text, the third formatted.
int Write_OLI_Row_3(FILE* file, const char* first, const char* second, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Label and name, then "VALUE R LIMIT" with the caller's number formats
// (each takes one double).
int Write_OLI_Comparison_Row(FILE* file, const char* label, const char* name,
                             const char* value_format, double value, char relation,
                             const char* limit_format, double limit);
// The same; when not passed, the comparison and the note in bold and the
// mark "╬b!!" at the right text edge on the line.
int Write_OLI_Comparison_Row_Marked(FILE* file, const char* label, const char* name,
                                    const char* value_format, double value, char relation,
                                    const char* limit_format, double limit, int passed,
                                    const char* note);
// n lines of space before the next paragraph (the file is not used).
void Add_OLI_Line_Space(FILE* file, int n);
int End_OLI_Row_Table(FILE* file);
int Is_OLI_Row_Table_Open(void);

// Back to the state of a new process (tests).
void Restart_OLI_Rows(void);

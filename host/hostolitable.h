// Print-list tables shown in a property sheet: a "#SHOWTABLE" block read
// from an open file into a table, the sheet that shows it until the user
// closes it, and the colours of shown tables.
//
// A table block as the module writes it (one item a line):
//   #SHOWTABLE
//    A B C         heading counts; A + B + C heading lines follow
//    heading line  (leading blank removed)
//   R F -1 -1 [N ...]   R header rows, F flag, N separator positions
//    P1 ... PN     the separator positions, only when N is above 0
//    row           table rows up to "#END_OF_TEXT" or the end of the file;
//                  a row holding only escapes is a thin line
// A layout line with a separator count of 0 may be followed by an empty
// position line (tables of several columns without separators).  A line
// that starts another block ("#SHOW...", "#NEWPAGE", "#CONTENTS") or a
// directive ("#OLI_") ends a table that was not closed; that line is left
// unread.
// Limits: 30 heading lines, 200 separator positions, 100000 rows, rows of
// 1000 characters (longer lines are cut); a block beyond them is refused.
#pragma once

#include <cstdio>

struct OLITable;

// Window layout of a table sheet: flags (512), the sheet's corners, the
// size of a restored window (unused here) and four reserved values.
struct OLITableLayout {
  int flags;
  int x0, y0, x1, y1;
  int restored_width, restored_height;
  int reserved[4];
};

// Host colour numbers of shown tables.
struct OLITableColours {
  int background;         // body rows
  int header_background;  // header rows and headings
  int frame;              // frame and thin lines
  int text;
};

// The table of the block at the file's position, or null when the file
// holds no table block there (or one beyond the limits).
OLITable* readOLITableFromFILE(FILE* file);
// Shows the table in a sheet titled title at the layout's corners (the whole
// screen without a layout) until the user closes it; 1 shown, 0 without a
// table.  The second argument is unused.
int OLITablePropSheet(const char* title, int unused, OLITable* table, const OLITableLayout* layout);
void deleteOLITable(OLITable* table);

// 1 when the record was filled.
int getOLITableColours(OLITableColours* colours);
int setOLITableColours(const OLITableColours* colours);

// What a table holds (for the sheet and for tests).
int Count_OLI_Table_Headings(const OLITable* table);
const char* Get_OLI_Table_Heading(const OLITable* table, int index);
int Count_OLI_Table_Header_Rows(const OLITable* table);
int Count_OLI_Table_Rows(const OLITable* table);  // header rows included
const char* Get_OLI_Table_Row(const OLITable* table, int index);
// 0, 1 or 2: the heading style of a heading line (large single line, list
// title, small line); -1 out of range.
int Get_OLI_Table_Heading_Style(const OLITable* table, int index);
// The numbers of the layout line (header rows, unit row flag, -1, -1,
// separator count, extra numbers); 0 out of range.
int Count_OLI_Table_Layout_Numbers(const OLITable* table);
long Get_OLI_Table_Layout_Number(const OLITable* table, int index);
// Separator positions, in characters from the left edge.
int Count_OLI_Table_Positions(const OLITable* table);
double Get_OLI_Table_Position(const OLITable* table, int index);
// 1 when a thin line follows the row.
int Is_OLI_Table_Line_After(const OLITable* table, int index);
// 1 when the block ended with "#END_OF_TEXT".
int Is_OLI_Table_Closed(const OLITable* table);

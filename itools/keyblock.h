// Keyword-block data files: plain text files in which a line starting with
// '#' opens the block named by its second character, and the lines of a
// block carry rows of numbers, optionally followed by a text.  Users write
// them by hand or with a spreadsheet, so the reader is tolerant: numbers are
// separated by blanks or ';', a ',' is read as a decimal point (German
// thousands points before it are passed over), and one line may hold
// several rows.
//
// Also here: the file-name dialog that asks for such a file, the writer of
// number blocks and the sample file of a circular section.  The line, token,
// staging and result buffers are static.
#pragma once

#include <cfloat>
#include <cstdio>

enum {
  KEYWORD_ROW_NUMBERS_MAX = 20,  // numbers per row
  KEYWORD_LINE_MAX = 255,        // characters of a line taken in
  KEYWORD_STAGING_SIZE = 30000,  // values of a block through the column reader
  PROMPTED_NAME_SIZE = 261,      // the file-name dialog's name buffer
};

// What Read_Keyword_Block_Rows notes of a row.
enum {
  KEYWORD_ROW_MALFORMED = 0,    // refused: a value of it is malformed
  KEYWORD_ROW_CUT_SHORT = 1,    // refused: the block ends before its last number
  KEYWORD_ROW_NUMBER_TEXT = 2,  // taken: its text begins with a number
};
// Called for a row of a block that is refused or taken with a note (kind):
// the line (1 the first line read by the call) and its text, that of the
// malformed value for KEYWORD_ROW_MALFORMED, else the line in which the row
// begins; row is the index of a row taken among the rows read, -1 for a
// row refused.
typedef void (*KeywordRowNoted)(void* context, long line, const char* text, int kind, int row);

// Reads the rows of the block with the given key from the current position
// (a read that fails ends the reading, as the end of the file does):
// n numbers per row (1 to 20) at values[row * stride], never beyond capacity
// values nor more than capacity / n rows; with a text array, the rest of each
// row's line goes to texts + row * text_width (cut to text_width - 1), in
// code page 850: a file whose lines from the position on are UTF-8 (with a
// letter beyond ASCII) is read as UTF-8, any other as code page 850.  1 when
// a row was read.  With rows_left, the complete rows of the block that did
// not fit are counted there (reading then goes on to the block's end or
// a malformed number); without it reading stops when the values are full.
// A number is taken whole or not at all, in double precision: a value that
// is no number, holds more than a number ("1.000.5", "3x"), is not finite
// ("nan", "inf", "1e400") or lies above limit in magnitude is malformed.
// Without noted, a malformed value ends the block; with it, its row is
// refused (noted is called with its line) and reading goes on with the
// next line.  With noted, a row that the end of the block (the end of the
// file or the next key line) cuts short is refused as well, and a row
// read whose text begins with a number, which a row short of a number
// running into the next line's numbers leaves, is taken and noted.  A
// read of the file that fails notes no cut row.  At the start of the file
// a UTF-8 byte order mark is passed over, so that a first line "#S" after
// it is the key line it is.
int Read_Keyword_Block_Rows(FILE* file, double* values, int n, int stride, int capacity,
                            char* texts, int text_width, int key, int* row_count,
                            int* rows_left = nullptr, KeywordRowNoted noted = nullptr,
                            void* context = nullptr, double limit = DBL_MAX);
// Columns 1 to 3 of a block of 1 to 3 numbers per row, at most max_rows rows
// and KEYWORD_STAGING_SIZE numbers.
int Read_Keyword_Block_Columns(FILE* file, double* first, double* second, double* third,
                               int columns, int* row_count, int max_rows, int key);
// Read_Prompted_Keyword_Block: a read of the file that fails is said with
// the file and the reason, and nothing of it is taken (-1, no rows read and
// none left).
// Asks for the file and reads the block from its top; 1 when no file was
// chosen, -1 when the file chosen could not be opened (the dialog said
// why).  rows_left, noted and limit as for Read_Keyword_Block_Rows.
int Read_Prompted_Keyword_Block(double* values, int* row_count, int n, int stride, int max_rows,
                                char* texts, int text_width, int key, int* rows_left = nullptr,
                                KeywordRowNoted noted = nullptr, void* context = nullptr,
                                double limit = DBL_MAX);
// The file-name dialog; the open file, or null when cancelled or not opened
// (with a message).  A leading "~" of the name is the home folder.  A file
// to read must be a regular file: a folder, a pipe or a device is refused
// with a message that says what it is, a name that is not there is said
// as not there.
FILE* Open_Prompted_File(int write_flag);
int Write_Keyword_Block(FILE* file, const double* first, const double* second,
                        const double* third, int columns, int rows, const char* key);
int Write_Circle_Section_Keyword_File(double outer_radius, double hole_radius, double outer_cover,
                                      double inner_cover, int line_flag, int points);
void Report_Reading_Unavailable(void);
// At most max_length (up to 255) characters of the line, trailing blanks
// removed, in a static buffer that the next call overwrites.
const char* Read_Line_Trimmed(FILE* file, int max_length);

// The chooser modes the dialog passes to the host's file chooser.
enum { FILE_CHOOSER_WRITE_MODE = 8196, FILE_CHOOSER_READ_MODE = 4105 };

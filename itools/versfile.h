// Versioned text data files: records whose fields are read with the structure
// version in which they were added, so that newer programs read older files.
//
// A file begins with its data version; each record begins with its structure
// version, which is pushed on a stack (entry 0 holds the data version) while
// the record is read.  A field newer than the record's version is not in the
// file and takes its default.  Comment lines ('#' to the end of the line) may
// stand before any item.  Field types: 'c' one character, 'd' a double,
// 'i' an int, 's' a word without blanks, 't' a text whose blanks are written
// as VERSIONED_BLANK_MARKER and whose empty form is VERSIONED_EMPTY_TEXT.
//
// One input file, one output file and one version stack for the process.
// Readers answer 0 on success and 1 on a read error; writers 0 or 1.
#pragma once

#include <cstdio>

enum {
  VERSIONED_TEXT_SIZE = 255,          // buffers of 's' and 't' fields (254 characters)
  VERSIONED_STACK_SIZE = 20,          // data version and 19 nested records
  VERSIONED_LONG_TEXT_MAX = 0x100000  // bytes of a long text
};

// The byte that stands for a blank inside a text, and the paragraph sign of
// the empty-text marker (the Latin-1 byte, not the code page 850 letter).
inline constexpr unsigned char VERSIONED_BLANK_MARKER = 0x8C;
inline constexpr unsigned char VERSIONED_PARAGRAPH_SIGN = 0xA7;
// "!" VERSIONED_PARAGRAPH_SIGN "$%&/()=?": how an empty text is written.
extern const char VERSIONED_EMPTY_TEXT[];

// Makes file the input, empties the stack and reads the data version: 0, 1 on
// a read error, -1 when the file's version is -1, 2 with the message
// "Alte Programmversion -> kann Daten nicht lesen!" when the file is newer.
int Open_Versioned_Input(FILE* file, double program_version);
// Pushes the next record's version: 0, 1 on a read error or a full stack
// (the stack is then unchanged), 2 (pushed, with the message) when newer.
int Read_Structure_Version(double program_version);
// Removes the top entry; the data version stays.
void Pop_Structure_Version(void);
double Get_Structure_Version(void);  // 0 before a data version was read
void Set_Structure_Version(double version);

// destination: char for 'c', double for 'd', int for 'i', a buffer of
// VERSIONED_TEXT_SIZE characters for 's' and 't'.  A field newer than the
// top entry takes the default ('i' rounded half away from zero) or, for
// 'c', 's' and 't', the empty text.  1 on a read error or another type.
int Read_Versioned_Field(void* destination, int type, double version, double default_value);
// The same for an 's' or 't' buffer of size characters (at least 1): a longer
// word is cut and the rest of it skipped.
int Read_Versioned_Field_Sized(void* destination, int size, int type, double version,
                               double default_value);
int Skip_Versioned_Field(int type, double version);
int Skip_Current_Field(int type);
// A 't' field when the top entry minus version, rounded to 2 decimals, is not
// negative; else a copy of default_text (null: the empty text).
// destination holds VERSIONED_TEXT_SIZE characters.
int Read_Versioned_Text(char* destination, double version, const char* default_text);
// Releases *text, then reads a long text into a new counted block (same
// version rule; an absent one is a copy of default_text, or null).  On an
// error *text is null.
int Read_Versioned_Long_Text(char** text, double version, const char* default_text);
// The int read, the rounded default for a newer field, 1 on a read error.
int Read_Int_Field(double version, double default_value);
int Read_Current_Int_Field(void);

long Tell_Data_File_Position(void);          // -1 without input
int Seek_Data_File_Position(long offset);    // from the start: 0 done, 1 failed
FILE* Get_Versioned_Input(void);
FILE* Get_Versioned_Output(void);

int Open_Versioned_Output(FILE* file, double data_version);
int Write_Structure_Version(double version);
int Write_Comment_Line(const char* text);
// value points at the value (for 's' and 't' at the text).
int Write_Data_Field(const void* value, int type);
// 'c' "*", 'd' -1, 'i' 0, 's' and 't' "***".
int Write_Placeholder_Field(int type);
int Write_Data_Line_End(void);
// Does nothing: the point in the writing of a versioned file where a
// bookkeeping build could look at the output; this build keeps none.
void Versioned_Output_Hook(void);
// Its length as an 'i' field, the bytes, a line end; a null text has length
// 0.  A text longer than VERSIONED_LONG_TEXT_MAX is refused (1, nothing
// written): no reader could take it back.
int Write_Long_Text(const char* const* text);

// In place; both return the new length.  Marker bytes become blanks and a
// single blank becomes empty; the other way an empty text becomes a single
// blank (so the buffer needs 2 bytes) and blanks become marker bytes.
int Blank_Marker_To_Blank(char* text);
int Blank_To_Blank_Marker(char* text);

// Reading and writing the conventions shared by the program's text files:
// keyword lines that open sections, lines read with a fixed maximum length,
// words and texts of a file written in code page 850 or UTF-8, and texts
// framed by « » (0xAE, 0xAF) or other delimiters.
//
// Readers never overrun the caller's buffer: an over-long line or text is cut
// as each operation says.  Files with CRLF line ends, or with a carriage
// return alone at the end of each line (as old Macintosh editors wrote
// them), read like LF files: a carriage return right before a line feed is
// taken as part of the line end, and one before anything else ends its line.
// Once the end of the program was asked (SIGTERM, SIGINT, SIGHUP in the
// window; host/hostevent.h), a file read here is taken as ended: its
// position goes to its end, so that every reading loop stops at once.
#pragma once

#include <cstdio>
#include <initializer_list>

// Keyword lines and lines.  Find_Keyword_Line_Value: 1 when a line from the
// file's start begins with keyword, *value (when given) then set from an
// integer following it on its line, left alone when none follows or one
// beyond int (never wrapped).
int Find_Keyword_Line_Value(const char* keyword, FILE* file, int* value);
int Seek_Keyword_Line(FILE* file, const char* keyword, int rewind_first);
int Skip_Rest_Of_Line(FILE* file);
int Read_Line_Bounded(FILE* file, char* buffer, int size);
char* Read_Line_No_Newline(char* buffer, int size, FILE* file);
// The next number as "%lf" reads it, taken as the writers' "%lf" writes it
// back: rounded to six decimals (the double that reading its six-decimal
// text gives), so that what is read is written back to the same value and
// a number too small for six decimals is read as the 0 the file would keep
// of it.  Taken only when it is finite and, rounded, lies within [low,
// high]: 1 and *value set, else 0 and *value as it was.  A NaN or an
// infinity in a data file is damage, never a value.
int Read_Double_Within(FILE* file, double* value, double low, double high);
// The same for a file whose writer writes the number with format, a
// printf format of one double ("%6.3f", "%e"): taken as that text of it
// reads back.
int Read_Double_As_Written(FILE* file, const char* format, double* value, double low, double high);
// v as the text that format (a printf format of one double) writes of it
// reads back.
double Written_Value(const char* format, double v);
// The next integer as "%d" reads it (white space, a sign, digits), taken
// only when it lies within [low, high]: digits beyond the range of int
// are out of range, never wrapped into it.
int Read_Int_Within(FILE* file, int* value, int low, int high);
// The same for each target in turn, with the same bounds: 1 when all were
// read; the first refused one and those after it keep their values.
int Read_Doubles_Within(FILE* file, std::initializer_list<double*> targets, double low, double high);
int Read_Ints_Within(FILE* file, std::initializer_list<int*> targets, int low, int high);
// The same for a field of a data file, noting name as the field read
// (Get_Read_Field), so that the reader of a file can say in which field
// and on which line it found damage.  White space before the field, line
// breaks and empty lines included, is passed over.  A field's number
// stands alone: it ends at white space or the end of the file ("1.0x0000",
// "9x" and a number with a NUL byte in it are damaged fields, not 1.0 and
// 9 with damage after them).  A field refused keeps its value.
int Read_Double_Field(FILE* file, const char* name, double* value, double low, double high);
int Read_Int_Field(FILE* file, const char* name, int* value, int low, int high);
// Whether the line of the fields just read ends after them: nothing but
// blanks up to its line end (LF, CR LF or CR alone) or the end of the
// file, which is then passed.  A reader calls it
// where its block's version ends a line: a value beyond the fields its
// version writes is refused there, never taken as the next line's value.
// Refused, the file stands at that value and the field noted (as
// Get_Read_Field gives it) is "Zeilenende nach NAME", NAME the field read
// last.
int Read_Line_End(FILE* file);
// The field that the last Read_..._Field read or tried to read, or the name
// noted last (null: none); a reader notes null where it reads no field.
void Note_Read_Field(const char* name);
const char* Get_Read_Field(void);

// Passes over the UTF-8 byte order mark (EF BB BF) with which some editors
// begin a file: 1 when the file stood at its start and began with one, the
// file then standing after it; else 0, the file where it stood.
int Skip_Byte_Order_Mark(FILE* file);

// The texts of a file that an editor may have saved in UTF-8: the words of
// names and labels (blanks written as '~') and texts of a counted length.
// A file is written either in code page 850 or in UTF-8, and which one is
// decided once from the whole file: two letters of code page 850 may form
// a UTF-8 sequence ("├╝" are the bytes of a "ü" in UTF-8), which a word
// alone cannot tell.
enum {
  TEXT_AS_BYTES,  // nothing decided: every byte is a character, as always
  TEXT_CP850,
  TEXT_UTF8,
};
// Passes over a byte order mark as Skip_Byte_Order_Mark does and decides
// from every byte after it to the end of the file: UTF-8 when every byte
// above 0x7F belongs to a well-formed UTF-8 sequence (of any character;
// one cut by the end of the file is none) and there is at least one such
// byte; else code page 850.  The texts read after it are read in the
// encoding decided, until the next decision or Set_Text_Encoding.  The
// file then stands after the mark, or at its start; a file not at its
// start is not looked at and taken as code page 850.  The scan ends at the
// first byte that decides for code page 850.
int Decide_Text_Encoding(FILE* file);
// The texts read after it are read in encoding (TEXT_AS_BYTES for those of
// files that are not decided), and none was found neither so far.
void Set_Text_Encoding(int encoding);
// The offset in the file decided last of the first byte that decided it
// against UTF-8: the first of a sequence that is not well-formed, or of one
// that the end of the file cuts; -1 when the file was decided as UTF-8,
// held nothing beyond ASCII or was not looked at (or when the encoding was
// set since).  A message that refuses a text in UTF-8 in a file of code
// page 850 names its line.
long long Text_Not_Utf8_At(void);
// What the two readers below found: TEXT_NEITHER for a text that is
// neither code page 850 nor UTF-8 (Text_Neither_Found then says so until
// the encoding is decided or set again).
enum { TEXT_NEITHER = -1, TEXT_NONE = 0, TEXT_READ = 1 };
int Text_Neither_Found(void);
// The next whitespace-separated word as characters of code page 850 into
// text, cut to size - 1 characters; TEXT_NONE at the end of the file.
// In a UTF-8 file each well-formed sequence of a character of code page
// 850 is that character, and any other sequence (a character that code
// page 850 lacks) is TEXT_NEITHER.  Otherwise every byte is a character;
// in a file decided as code page 850, a word that holds a well-formed
// UTF-8 sequence of more than one byte is TEXT_NEITHER: a word in UTF-8 in
// a file that is not UTF-8, which taken byte by byte would be garbled
// ("Größe" as "Gr├Â├ƒe"), while letters of code page 850 almost never form
// such a sequence (box drawings before accented letters, "├╝").  A word's
// bytes are read up to four to a character of text (no character of code
// page 850 takes more than three in UTF-8); the rest of a longer word is
// skipped.
int Read_Text_Word(FILE* file, char* text, int size);
// The next word of a field of at most letters characters that its writer
// pads with '~', read as Read_Text_Word reads it, into text (of letters +
// 1 characters), every '~' of it a blank.  A word of more characters is
// taken when those beyond letters are all '~', the padding, which is
// dropped; any other is TEXT_NONE: cut to its field it would be another
// text than the one the file holds.
int Read_Padded_Word(FILE* file, char* text, int letters);
// The next count characters as Read_Text_Word takes them, white space
// included, as count bytes of code page 850 into text (no terminator).
// TEXT_NONE when the file ends before.  In a file decided as code page
// 850 the text is TEXT_NEITHER when it holds a well-formed UTF-8 sequence
// of more than one byte, or when its last bytes begin one that the bytes
// after it complete (the count of a text in UTF-8 counts its letters,
// fewer than its bytes); bytes after it that continue such a sequence
// without completing it are TEXT_NONE, as a count that does not fit is.
int Read_Text_Chars(FILE* file, char* text, int count);

// Quoted and delimited texts.  Read_Quoted_Text needs a buffer of 256
// characters, Read_Quoted_String one of 100.
int Skip_White_Space_Char(FILE* file);
int Read_Quoted_Text(FILE* file, char* buffer);
int Read_Quoted_String(FILE* file, char* buffer);
int Write_Quoted_String(FILE* file, const char* text);
// A name between « and », read as Read_Quoted_String reads it but ended by
// the end of its line too, also when an editor saved the file as UTF-8:
// guillemets of two bytes each (C2 AB and C2 BB) frame a name in UTF-8,
// which is turned into code page 850 (into the 100 bytes of
// Read_Quoted_String, cut there).  Either name ends after 100 characters
// at the most, as Read_Quoted_String's does; a character of a name in
// UTF-8 is a byte with the continuation bytes it announces.  Its length,
// or 0 when no guillemet of either kind opens it; *ended (when given) says
// what ended it (QUOTED_NAME_FILE_ENDED also where the file ends before
// any guillemet opens it).
int Read_Quoted_Name(FILE* file, char* buffer, int* ended = nullptr);
enum {
  QUOTED_NAME_NOT_OPENED,  // something else stands where it opens
  QUOTED_NAME_FILE_ENDED,  // the file ends before its closing guillemet or its line's end
  QUOTED_NAME_CLOSED,
  QUOTED_NAME_LINE_ENDED,
  QUOTED_NAME_TOO_LONG,    // cut after 100 characters
};
int Read_Delimited_String(FILE* file, char* buffer, int size, int opening, int closing);
int Write_Delimited_String(FILE* file, const char* text, int opening, int closing);

enum { QUOTED_TEXT_SIZE = 256, QUOTED_STRING_SIZE = 100 };

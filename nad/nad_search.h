// The line search of the annex section readers and the annex trace switch.
#pragma once

#include <cstdio>
#include <initializer_list>

// Non-zero: annex activation and the block readers write trace lines to the
// standard output.  0 at start; nothing in the program sets it.
extern int NadTraceSwitch;

// Reads lines from the current position until one begins with keyword: 1,
// the file standing after that line, and *value (when given) set from a
// number following the keyword on that line (one beyond int is not taken,
// never wrapped).  A line beginning with stop
// (null: none; tested after the keyword) gives 2, at the end of the file 0;
// both return the file to where the search began.
int Find_Block_Keyword(FILE* file, const char* keyword, const char* stop, int* value);

// Reads one "%lf" number into each target in turn, stopping at the first that
// does not convert, is not finite (a NaN or an infinity is damage, never
// a value; that target keeps its value) or is not followed by white space
// or the end of the file (a number is taken whole: "1,1x" is no 1); 1 when
// all were read.  Each is
// taken as the annex writer's "%lf" writes it back, to six decimals, so
// that an annex read and written again keeps its values.
int Read_NAD_Doubles(FILE* file, std::initializer_list<double*> targets);
// The same for numbers that the writer writes with format, a printf
// format of one double ("%.2f"): taken as that text of them reads back.
int Read_NAD_Doubles_As(FILE* file, const char* format, std::initializer_list<double*> targets);
// The same for partial factors, which every resistance is divided by: one
// below 0.01 (0, negative, or too small for the file's six decimals) or
// beyond 10 is refused as well.  Each is checked before it is stored: a
// refused one, and every one after it, keeps its value (the block's
// standard value, which the editor shows for what it could not read).
int Read_NAD_Partial_Factors(FILE* file, std::initializer_list<double*> factors);
// The same for integers as "%d" reads them, but one beyond the range of
// int does not convert (never wrapped into it).
int Read_NAD_Ints(FILE* file, std::initializer_list<int*> targets);

// The same with the names of the fields read, one a target in order
// (Note_NAD_Value), and an integer within [low, high] with its name.
int Read_NAD_Doubles(FILE* file, std::initializer_list<const char*> names, std::initializer_list<double*> targets);
int Read_NAD_Partial_Factors(FILE* file, std::initializer_list<const char*> names,
                             std::initializer_list<double*> factors);
int Read_NAD_Ints(FILE* file, std::initializer_list<const char*> names, std::initializer_list<int*> targets);
int Read_NAD_Int_Within(FILE* file, const char* name, int* value, int low, int high);

// Which value the readers above are at, for the message of a damaged
// annex: each notes the value it reads before it reads it
// (Note_NAD_Value: the white space before it passed over, whether the file
// ends there, the name of its field when given, else null, and its number
// since the last restart), without asking where the file stands, which
// would take a seek a value.  A reader that stops at a value stands at
// its word, inside it or right after it (a number is taken whole), and
// nothing of the file after it is read.  Get_NAD_Value_Place answers the
// number of the value noted last (0: none since the restart) and gives
// its field and whether the file ended before it.
void Restart_NAD_Value_Place(void);
void Note_NAD_Value(FILE* file, const char* field);
int Get_NAD_Value_Place(const char** field, int* at_end);

// 1 when the next item of the file, after white space, begins like a
// number (a digit, a sign, a point, or the "nan" or "inf" that "%lf" reads):
// where a value may be missing at the end of a section, one that stands
// there must read.  The file stays where the item begins.
int NAD_Number_Follows(FILE* file);

// 1 when nothing but blanks (and a carriage return) stands on the rest of
// the line after the value of field, which the reader has taken: the file
// then stands on the next line.  Else 0, the file at the value left on
// the line, noted as the field "Zeilenende nach FIELD" (Note_NAD_Value):
// read on, it would be taken for the next field.
int Read_NAD_Line_End(FILE* file, const char* field);

// 1 when line begins with head.
int NAD_Line_Begins_With(const char* line, const char* head);

// 1 when a and b differ by more than 0.0001 (a NaN always differs).
int NAD_Values_Differ(double a, double b);

// Text tools around data files and print-list text: the version check of a
// data block, blank encoding and trimming of fixed-width texts, the inline
// colours of the print list, the verdict markers that end every check line,
// relation signs, ready-made result lines and the removal of escapes.
//
// Results of the marker and sign operations are static texts, valid until the
// same operation runs again; different operations may be combined in one
// formatted print.
#pragma once

#include "jovlib/olipara.h"

// Bytes of the print-list font (not code page 850 letters).
inline constexpr char OLI_FONT_LESS_EQUAL = '\xF3';
inline constexpr char OLI_FONT_GREATER_EQUAL = '\xF2';

// When set, the verdict markers are empty.
extern int OLI_Markers_Off;
// Text that every check line begins with; kept empty.
extern const char* OLI_Indent_Prefix;
// The raised-dot multiplication sign written between factors of a formula
// line (a superscript full stop).  Both names denote the same text.
extern const char* OLI_Multiplication_Sign;
extern const char* OLI_Mult_Dot;
// Subscripts of the weld stresses: "s" perpendicular and "p" parallel to
// the weld axis, passed to formula lines as "%s" arguments.
extern const char* OLI_Sub_Perp;
extern const char* OLI_Sub_Par;

// Data files and fixed-width texts.  Check_Data_Version answers 1 for a
// stored version it can read (at most supported, or above 9998); a newer
// one it refuses with 0 after its message (none in batch mode) and sets
// Data_Version_Refused, which a reader clears first when it must tell a
// file newer than the program from a damaged one.
extern int Data_Version_Refused;
int Check_Data_Version(int stored, int supported, int import_file);
int Tilde_To_Blank(char* text);
int Blank_To_Tilde(char* text);
int Trim_String(char* text);
int Remove_Blanks(char* text);
int Pad_String(char* text, int size);
void Upper_String(char* text);
void Replace_Field_Text(char* target, const char* source, int size);

// Text colours as print-list escapes.
const char* Get_OLI_Grey_On(void);
const char* Get_OLI_Purple_On(void);
const char* Get_OLI_Blue_On(void);
const char* Get_OLI_Red_On(void);
const char* Get_OLI_Colour_Off(void);

// Verdict markers.
const char* Get_OK_Marker(void);
const char* Get_Not_OK_Marker(void);
const char* Get_EC3_Condition_Marker(void);
const char* Get_Failed_Marker(void);
const char* Get_Advice_Marker(void);

// Coloured texts (not affected by the markers switch).
const char* Mark_Text_Failed(const char* text);
const char* Mark_Text_Purple(const char* text);
const char* Mark_Text_Grey(const char* text);
const char* Get_Proof_Passed_Text(void);
const char* Get_Capacity_Failed_Text(void);

// Relation signs between a value and its limit.  A value or limit that
// is NaN or infinite makes every one of them answer the red sign of the
// failed relation (">" for the LE signs, "<" for the GE signs): a check
// that cannot be determined never passes.
const char* Get_LE_Check_Sign(double value, double limit);
const char* Get_GE_Check_Sign(double value, double limit);
const char* Get_Less_Sign_LE(float value, float limit);
const char* Get_Greater_Sign_GE(float value, float limit);
// The red failed signs themselves (">" and "<").
const char* Get_Failed_LE_Sign(void);
const char* Get_Failed_GE_Sign(void);

// Result lines; each returns the result of its last Write_OLI_Text.
int Print_OK_Line(OLIFile* file, const char* text);
int Print_Failed_Line(OLIFile* file, const char* text);
int Print_Calc_Error_Line(OLIFile* file, const char* text);
int Print_Data_Check_Error_Line(OLIFile* file, const char* text);
int Print_Proof_Not_Done_Line(OLIFile* file, const char* reference);
int Print_Not_Calculated_Line(OLIFile* file, const char* text);
int Print_Advice_Line(OLIFile* file, const char* message);
// The EC 3-1-8 advice travels in a record its caller owns: a check whose
// recommendation is not met makes it pending and names the condition with
// its numbers, as its own line shows it (a null record: nobody collects
// the advice).  Print_EC3_1_8_Advice writes the purple advice once when it
// is pending, each condition named on a line of its own, and clears it
// (nothing without a print list).  A condition named twice, by several
// combinations or passes, stands once; one that finds no room is counted.
enum { EC3_ADVICE_TEXT_SIZE = 1024 };
struct EC3AdviceRecord {
  int pending;
  int omitted;                            // conditions the text had no room for
  char conditions[EC3_ADVICE_TEXT_SIZE];  // each ended by a line feed
};
void Request_EC3_1_8_Advice(EC3AdviceRecord* advice, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Print_EC3_1_8_Advice(OLIFile* file, EC3AdviceRecord* advice);

// Removes escapes and/or converts code page 850 to code page 1252, in place.
void Strip_OLI_Escapes(char* text, int strip, int convert);
void Set_OLI_Markers_Off(int off);
void Get_Values_18_24(int ignored, double* first, double* second);

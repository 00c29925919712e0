// Ready-made print-list lines on top of the paragraph writer: formula lines
// with tidy numbers and superscripts, small and large lines, lines with one
// tab stop, lines with a failure mark at the right text edge, comparison
// texts (value, relation sign, limit, governing value) and the attribute
// tests that keep inline escapes balanced.
//
// Every line kind has a text form (a paragraph) and, while the heading mode
// of oligraphic.h is 334 or less, a graphic form: a one-line "#SHOWTABLE"
// block written straight to the file, followed by a y move that pulls the
// next block up to the line spacing:
//   formula line   #SHOWTABLE / " 0 0 0" / " 0 0 -1 -1" / " TEXT" /
//                  [" " when the text holds ╬_] / #END_OF_TEXT, then
//                  -0.38 cm (with ╬_) and -0.601133 cm
//   small line     #SHOWTABLE / " 0 0 1" / " TEXT" / " 0 0 0 0", -0.85 cm
//   large line     #SHOWTABLE / " 1 0 0" / " TEXT" / " 0 0 0 0", -0.9 cm
// Texts are formatted into at most 255 characters (longer ones are cut); a
// null file writes nothing, comparison texts are still composed.
#pragma once

#include <cstdio>

// Bytes of formula texts and of the print-list font.
inline constexpr char OLI_SQUARE_BYTE = '\xFD';        // ² in a formula text
inline constexpr char OLI_CUBE_BYTE = '\xFA';          // ³ in a formula text
inline constexpr char OLI_FONT_ABOUT_EQUAL = '\xF7';   // approximately equal
inline constexpr char OLI_FONT_RESULT_ARROW = '\x88';  // precedes a governing value
inline constexpr char OLI_FONT_INFINITY = '\xEC';      // the infinity sign

enum { OLI_LINE_TEXT_SIZE = 256 };  // 255 characters and the terminator

// Attribute tests: 1 when, before position pos of the text, the last
// occurrence of the two-byte escape (0xCE and a letter) is not followed by
// the end escape ╬r; 0 otherwise, also when the escape does not occur.
int Is_OLI_Attribute_Open(const char* text, const char* escape, int pos);
int Is_OLI_Subscript_Open(const char* text, int pos);    // ╬\ .
int Is_OLI_Superscript_Open(const char* text, int pos);  // ╬/
int Is_OLI_Underscore_Open(const char* text, int pos);   // ╬_
int Is_OLI_Bold_Open(const char* text, int pos);         // ╬b
int Is_OLI_S_Span_Open(const char* text, int pos);       // ╬s
// Every occurrence of pattern becomes the replacement followed by each of
// the escapes ╬\ ╬/ ╬_ ╬u ╬b ╬s (in this order) that was open at that
// place; the result is cut to size - 1 characters.
void Replace_Keeping_Attributes(char* text, const char* pattern, const char* replacement,
                                int size);

// Bytes of the escape that starts the text: 2 for 0xCE and a letter, a
// braced command up to its closing brace (to the end of the text without
// one, as MT_String_Length counts it), 1 for 0xCE at the very end; 0 when
// the text starts no escape.
int OLI_Escape_Length(const char* text);

// Copies the text into target (size bytes) with at most max_visible shown
// characters; every escape (╬x, ╬{...}) is kept whole, also those after the
// cut, so that attributes stay closed.
void Copy_Visible_Text(char* target, int size, const char* text, int max_visible);

// Settings.
void Set_OLI_Trim_Zeros(int on);  // 1: trailing zeros of numbers are dropped
int Get_OLI_Trim_Zeros(void);
// Small lines are written only while the switch is on (the notice lists
// turn it off and on); returns the previous setting.
int Set_OLI_Small_Line_Switch(int on);
// Drops the trailing zeros of every decimal fraction in the text, in
// place: "12.500" becomes "12.5", "3.000" becomes "3".
void Trim_OLI_Number_Zeros(char* text);

// Lines; each returns 0 when written, -1 otherwise (also for a null file).
int Print_OLI_Formula(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text (plain text, never a format) as a formula line; when not passed,
// the mark "╬b!!" at the right text edge beside it.
int Print_OLI_Formula_With_Mark(FILE* file, const char* text, int passed);
int Print_OLI_Tabbed_Line(FILE* file, double position_cm, const char* text);
int Print_OLI_Tabbed_Line_F(FILE* file, double position_cm, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Print_OLI_Small_Line(FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Print_OLI_Small_Line_Always(FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int Print_OLI_Large_Line(FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The first line of the module's VERSION file (or "FOLDER Version: ???") as
// a small line near the right text edge.
int Print_OLI_Version_Line(FILE* file, const char* folder);

// Comparisons after rounding a - b to n decimals: '=', '>' or '<'; with a
// tolerance, OLI_FONT_ABOUT_EQUAL in place of '<' when |a - b| - tolerance
// rounds to 0 or less.  A NaN gives '?', which no relation accepts.
char Compare_Rounded(double a, double b, int n);
char Compare_With_Tolerance(double a, double b, int n, double tolerance);
// In the comparison texts below a value that cannot be determined (NaN)
// prints as "n.e." and an infinite one as the infinity sign; either puts
// the red failed sign of the relation (Get_Failed_LE_Sign, for ">=" and ">"
// Get_Failed_GE_Sign) in place of the relation.
//
// "A R B", with the unit after each value when one is given; with a
// name, followed by "  ê NAME = V UNIT" where V is the governing one of the
// two values by the type: b for type 3 when a < b, b for type 4 when
// a > b, a for type 2 when a > b, a for the other types when a < b,
// nothing otherwise (nor when a value is not a finite number).  a < b and
// a > b are decided on a - b rounded to n decimals, as the relation R is.
// The name and the unit are plain text.  A static text that the next call
// overwrites.
const char* Format_Comparison_Text(double a, double b, int n, double tolerance, int type,
                                   const char* name, const char* unit);
// 1 when "value relation limit" holds for the relation "<=", "=<", ">=",
// "=>", "<" or ">" (after rounding to n decimals); any other relation text,
// a NaN or an infinity never holds.
int OLI_Relation_Holds(double value, const char* relation, double limit, int n);
// Writes "VALUE R LIMIT" into target (size bytes) and, when the relation
// does not hold, "  ê  NAME = LIMIT" after it; returns OLI_Relation_Holds.
int Format_Check_Comparison(const char* name, double value, const char* relation, double limit,
                            int n, char* target, int size);
// "LABEL [╬b]VALUE R LIMIT╬r SECOND [╬b]NOTE" as a formula line, with the
// failure note and the failure mark when the relation fails and a failure
// note is given (the note otherwise); returns 1 when the relation holds.
int Print_OLI_Check_Line(FILE* file, const char* label, double value, const char* relation,
                         double limit, int n, const char* second, const char* note,
                         const char* failure_note);

// Back to the state of a new process (tests).
void Restart_OLI_Formula(void);

// Print-list paragraph writer: the one path by which body text reaches the
// print list.
//
// Write_OLI_Text wraps formatted text into "#SHOWPARA" blocks: it opens a block
// when text arrives, starts a new paragraph whenever the current paragraph
// format changed since the last text, continues a line over several calls
// until a line feed ends it, and End_OLI_Text closes the block.  Callers shape
// the text only through the format setters; before writing a block of another
// kind they call End_OLI_Text.  The writer keeps one state for the whole
// process: one print list at a time.
#pragma once

#include <cstdio>

typedef FILE OLIFile;  // the open print list, a standard buffered file

// Writes caller-defined header lines; nonzero = success.
typedef int (*OLIHeadWriter)(OLIFile* file, void* data);

struct OLIParaFormat {
  unsigned flags;             // the bits 0x08, 0x80, 0x100 belong to the caller
  OLIHeadWriter head1;        // first caller-defined header part
  OLIHeadWriter head2;        // second caller-defined header part
  int style;                  // 3, 4 or 5 in practice
  double space_before;        // cm
  double second_space;        // cm
  int space_before_unit;      // unit codes: only 1, 2 or 4 reach the file
  int second_space_unit;
  double indent;              // cm
  double second_indent;       // cm
  int indent_unit;
  int second_indent_unit;
  double line_factor;
  int extra1;
  int extra2;
  OLIHeadWriter tab_writer;
  void* data;                 // handed to the head and tab writers
};

extern const OLIParaFormat OLI_Default_Para_Format;

// Closing record of a paragraph.  Flag bits: 0x4 another paragraph of the
// block follows, 0x100 this and the next paragraph both carry the caller bit
// 0x80, 0x1000 a space line follows, 0x2000 marked by Set_OLI_Last_Para_Flag.
struct OLIParaClose {
  unsigned flags;
  double space;  // cm
  int unit;
};

// Text and block end (0 success, -1 failure).  At most 999 characters per
// call; a longer text is refused whole.
int Write_OLI_Text(OLIFile* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int End_OLI_Text(OLIFile* file);

// The current format; a change takes effect when the next text arrives.
void Reset_OLI_Para_Format(void);
void Set_OLI_Para_Style(int style);
int Get_OLI_Para_Style(void);
void Add_OLI_Space_Before(double cm);
void Set_OLI_Para_Indent(double cm);
double Get_OLI_Para_Indent(void);
void Set_OLI_Para_Second_Indent(double cm);
double Get_OLI_Para_Second_Indent(void);
void Set_OLI_Para_Second_Space(double cm);
double Get_OLI_Para_Second_Space(void);
void Set_OLI_Para_Line_Factor(double factor);
double Get_OLI_Para_Line_Factor(void);
void Set_OLI_Para_Flags(unsigned flags);  // replaces the caller bits 0x188
void Set_OLI_Last_Para_Flag(void);

// Tab stops of the current format (at most 100).
void Set_OLI_Tabs(int unit, const int* units, const double* positions, int count);
void Set_OLI_Tab_Interval(int unit, double interval);
void Clear_OLI_Tabs(void);

// Block writers for callers that build blocks themselves.  The header writers
// write the header lines only; the "-1" that ends a header is
// Write_OLI_List_End.
int Write_OLI_Para_Header(OLIFile* file, const OLIParaFormat* format, int block_line);
int Begin_OLI_Para_Block(OLIFile* file, const OLIParaFormat* format);
int Write_OLI_Para_Close(OLIFile* file, const OLIParaClose* close, int final);
int Continue_OLI_Para_Block(OLIFile* file, const OLIParaClose* close, const OLIParaFormat* next);
int Finish_OLI_Para_Block(OLIFile* file, const OLIParaClose* close);
int Write_OLI_List_End(OLIFile* file);
int Write_OLI_End_Of_Text(OLIFile* file);
int Write_OLI_Tab_List(OLIFile* file, int unit, const int* units, const double* positions,
                       int count);  // 1 ok, 0 write error
int Write_OLI_Tab_Interval(OLIFile* file, int unit, double interval);
int Write_Current_OLI_Tabs(OLIFile* file, void* data);

// Formatted write to a print list through the host's formatted-I/O table (the
// module's own runtime before the table is registered).  Negative on error.
int OLI_Print(OLIFile* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The length bytes of text as they are, through the same table: length, or
// -1 when not all of them were written.
int Write_OLI_Bytes(OLIFile* file, const char* text, size_t length);

// Back to the state of a new process, as if nothing had been written yet.
// Tests start from it.
void Restart_OLI_Para_Writer(void);

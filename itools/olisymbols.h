// Small print-list writers: graphic blocks that place one symbol drawing of
// the host's font folder, inline escapes that draw lines and frames inside
// a text line, and the table of load combinations with their factor
// formulas.
//
// Symbol block (the font folder is written as "%FONT%"):
//   #SHOWGRAFIC / " 0 0 0" / " 0 0 0" / -1 / "0 W 0 H" /
//   " 27 0 H %FONT%\PREFIXNAME" / -1, then a y move of -0.3 cm
// Inline escapes (values clamped to 0..1 of the line's box):
//   " ╬{╬L 0 X1 Y1 X2 Y2 } "     a line
//   " ╬{╬R CODE X1 X2 Y1 Y2 } "  a frame; CODE + 3840 filled
#pragma once

#include <cstdio>

enum { OLI_SYMBOL_PREFIX_SIZE = 101 };

// Text placed before the symbol name (empty at start).
void Set_OLI_Symbol_Prefix(const char* text);
void Write_OLI_Symbol_Block(FILE* file, double width_cm, double height_cm, const char* name);
// The same without the prefix and with a frame around the block.
void Write_OLI_Framed_Symbol_Block(FILE* file, double width_cm, double height_cm,
                                   const char* name);

void Write_OLI_Inline_Line(FILE* file, double x1, double y1, double x2, double y2);
void Write_OLI_Inline_Rule(FILE* file, double y);
void Write_OLI_Inline_Double_Rule(FILE* file, double y);  // at y - 0.1 and y + 0.1
// A code of 65 or more is written as 0.
void Write_OLI_Inline_Frame(FILE* file, int filled, int code, double x1, double x2, double y1,
                            double y2);
void Write_OLI_Inline_Frame_Full(FILE* file, int filled, int code);

// Load combinations: each combination holds a pair of factors per load
// case (for instance the partial and the combination factor).
struct OLICombination {
  double* first;   // per load case
  double* second;
};
typedef const char* (*OLICombinationNameFct)(int index);

struct OLICombinationSet {
  int flags;                       // 1: the table writer's flag 8 too
  int name_switch;                 // print the column "Bezeichnung"
  const char* const* names;        // per combination (30 characters printed); the caller's
  int load_case_count;
  int* load_case_numbers;          // printed number of each load case, -1 leaves it out
  int combination_count;
  OLICombination* combinations;
  OLICombinationNameFct situation_name;  // design situation of combination i, or null
  OLICombinationNameFct load_case_name;  // name of load case j, or null for "Lf%d"
};

// n load cases numbered 1 to n, m combinations with all factors 1; 0 done,
// -1 for a null set or negative counts.
int Init_OLI_Combination_Set(int n, int m, OLICombinationSet* set);
void Free_OLI_Combination_Set(OLICombinationSet* set);
// The name of combination i of the set being printed; "???" beyond its
// count or while none is printed.
const char* Get_OLI_Combination_Name(int i);
// The factor formula of combination i: load cases with the same factor pair
// form a group, "1.35╬/.╬r(Lf1+Lf2)+Lf3"; load cases without a number or
// with a factor 0 are left out.  Cut to size - 1 characters.
void Format_OLI_Combination_Formula(const OLICombinationSet* set, int i, char* formula,
                                    int size);
// The table "LK", "Bezeichnung", "Bemessungssit.", "Faktorisierung"; the
// result of the table writer (-1 when it failed).
int Print_OLI_Combination_Table(FILE* file, const OLICombinationSet* set);

// Back to the state of a new process (tests).
void Restart_OLI_Symbols(void);

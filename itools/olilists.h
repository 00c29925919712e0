// Lists collected while a proof is computed and printed later in one piece:
// notice lists (eleven, 0 to 10, of one, two or three columns), the list of
// abbreviations and symbols of the formulas, and the list of literature and
// standards.
//
// One-column notice lists print as a table of plain rows:
//   #SHOWTABLE / " 0 0 0" / " 0 0 -1 -1" / entries / #END_OF_TEXT
// with an entry by the print form as " TEXT" (0), " ╬/o╬r TEXT" (1, a raised
// o as bullet), " %2d TEXT" with its position from 0 (2) or " >>> TEXT !"
// (3); an entry beginning with "+" continues the one before it and prints
// without the "+" as " TEXT", "   TEXT", "    TEXT" or "     TEXT !"; a
// blank entry as " ".  Form 4 writes every entry as a small line.
// Two- and three-column lists print as tabbed rows, blank entries as 0.19 cm
// of space.
//
// The literature block:
//   #OLI_reserveSpaceCM, #SHOWTABLE / " 0 1 0" / " Literatur und Normen:" /
//   "0 0 -1 -1" / #END_OF_TEXT, a move of -0.8 cm, #OLI_setConvertionFlags 1,
//   #SHOWTABLE / " 0 0 N" / "  [1] TEXT" ... / "0 0 -1 -1" / #END_OF_TEXT,
//   #OLI_setConvertionFlags 0
#pragma once

#include <cstdio>

enum {
  NOTICE_LISTS = 11,
  NOTICE_ENTRIES = 100,
  NOTICE_TEXT_SIZE = 301,        // 300 characters
  ABBREVIATIONS_MAX = 75,
  ABBREVIATION_SYMBOL_SIZE = 26,  // 25 characters
  ABBREVIATION_TEXT_SIZE = 201,
  ABBREVIATION_LINE_SIZE = 236,
  LITERATURE_MAX = 20,
  LITERATURE_TEXT_SIZE = 201,
};

// Notice lists; an index outside 0 to 10 makes every operation do nothing.
void Reset_Notice_List(int i);
void Reset_Notice_List_2(int i, double tab1_cm, double tab2_cm);
void Reset_Notice_List_3(int i, double tab1_cm, double tab2_cm, double tab3_cm);
// Adds an entry to an open list with room (a full list ignores it); an entry
// whose format is blank counts as a blank line.  The entry count, or -1
// when nothing was added.
int Add_Notice(int i, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Is_Notice_List_Open(int i);
const char* Get_Notice(int i, int k);  // "?????" without such a list or entry
int Get_Notice_Count(int i);
void Drop_Notices(int i, int n);
// Writes the list in the print form, then closes it (one column again).
void Print_Notice_List_Text(int i, int form, FILE* file);
// The list in a framed box of the width (cm; negative: from the widest
// entry), in small lines or normal ones.
void Print_Notice_List_Framed(FILE* file, int i, int small, double width_cm);
void Print_Notice_List(FILE* file, int i, double width_cm);
void Print_Notice_List_Small(FILE* file, int i, double width_cm);

// Abbreviations: each symbol once; the explanation is formatted.  The new
// count, 0 for a known symbol, -1 when the list is full (75).
void Clear_OLI_Abbreviations(void);
int Add_OLI_Abbreviation(const char* symbol, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The symbol format takes the int value; the explanation is text.
int Add_OLI_Abbreviation_F(const char* symbol_format, const char* explanation, int value);
// The literature text is listed and the explanation format takes its number.
int Add_OLI_Abbreviation_Ref(const char* symbol, const char* explanation_format,
                             const char* literature);
int Add_OLI_Abbreviation_Ref_F(const char* symbol_format, int value,
                               const char* explanation_format, const char* literature);
int Get_OLI_Abbreviation_Count(void);
void Mark_OLI_Abbreviations(void);     // remembers the count
void Restore_OLI_Abbreviations(void);  // back to the remembered count
void Drop_OLI_Abbreviations(int n);
void Set_OLI_Abbreviation_Switch(int on);
// Mode 0: the entries joined into small lines; mode 1: a two-column table.
void Print_OLI_Abbreviations(FILE* file, int mode);
void Print_OLI_Abbreviation_Lines(FILE* file);
void Print_OLI_Abbreviation_Table(FILE* file);

// Literature: the number (from 1) of the entry holding the text, added at
// the end when new; 0 when the list is full (20) or the text is null.
void Clear_OLI_Literature(void);
int Add_OLI_Literature(const char* text);
int Get_OLI_Literature_Count(void);
void Set_OLI_Literature_Switch(int on);
void Print_OLI_Literature(FILE* file);

// Back to the state of a new process (tests).
void Restart_OLI_Lists(void);

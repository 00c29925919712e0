// Layout services of the tools library's print-list writer: the text width
// of a page, moves and reservations counted in lines, ten numbered
// y-position slots, the left and right margin that the writers share, and
// the characters that fit on a line in a paragraph style.
//
// Every move, reservation, slot and margin reaches the print list as a
// directive line of the host's print-list library (host/hostoli.h).  All
// file operations do nothing for a null file.
#pragma once

#include <cstdio>

enum { OLI_Y_SLOTS = 10 };

// Height of a normal and of a small text line, cm.
inline constexpr double OLI_LINE_HEIGHT = 0.38;
inline constexpr double OLI_SMALL_LINE_HEIGHT = 0.286;

double Get_OLI_Text_Width(void);  // 17 cm at start
void Set_OLI_Text_Width(double cm);

void Move_OLI_Lines(FILE* file, int n);
void Move_OLI_Y(FILE* file, double cm);
void Reset_OLI_Y_Position(FILE* file);
void Reserve_OLI_Lines(FILE* file, int n);
void Reserve_OLI_Small_Lines(FILE* file, int n);

// The first free slot, used from now on and holding the writing position;
// -1 for a null file or when all ten are used (with a debug message).
int Store_OLI_Y_Slot(FILE* file);
// Back to a used slot's position; Restore frees the slot, Return keeps it.
void Restore_OLI_Y_Slot(FILE* file, int slot);
void Return_To_OLI_Y_Slot(FILE* file, int slot);
void Free_OLI_Y_Slot(int slot);
void Free_All_OLI_Y_Slots(void);

// The stored margins (cm); a setter also passes both to the host.
void Set_OLI_Left_Margin(FILE* file, double cm);
void Set_OLI_Right_Margin(FILE* file, double cm);
double Get_OLI_Left_Margin(void);
double Get_OLI_Right_Margin(void);
// A new print list starts without margins: both stored margins 0, nothing
// written.
void Reset_OLI_Margins(void);

// Characters per line of a paragraph style between the left margin and
// the right end of the text width.
int Chars_Per_Line_For_Style(int style);
// The same for the formula style (paragraph style of formula lines, 7 at
// start).
int Chars_Per_Line(void);
void Set_OLI_Formula_Style(int style);
int Get_OLI_Formula_Style(void);

// Length without trailing blanks.
int Trimmed_Text_Length(const char* text);

// Back to the state of a new process (tests).
void Restart_OLI_Layout(void);

// Numbered headings and bookmarks of the print list: numbers 1., 1.2.,
// 1.2.3. up to six levels, the hanging indent that lines the body text up
// with the title, and the bookmark tree of the print list's contents.
//
// A heading is written as a paragraph (the heading mode of oligraphic.h
// above 334) or as a small graphic block:
//   text form, level 1:    style 5, "╬@1.╬tTitle" as a plain line, 0.1 cm
//                          space after
//   text form, levels 2-6: style 4, "╬H╬@1.2.╬tTitle╬r" (emphasised)
//       with the no-hanging flag a blank stands in place of ╬t (a tab to
//       the hanging width); without numbers only the title is written
//   graphic form:          "#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", the
//       window " 0 17 0 HEIGHT", " 7 SIZE", then " 2 X Y «TEXT»" records
//       (the number parts at their columns, the title at the hanging
//       width; bold texts four times, shifted by 0.01 cm), " -1"
// Bookmarks (host/hostoli.h): "╬@NUMBER TITLE" (the title alone without
// numbers) with kind 16 (opens a node), 0 or the caller's kind (an entry);
// 17 closes a node; 15 with an empty text follows every graphic heading.
// A heading that opens a node closes the nodes open at its level and deeper
// first; a node opened with the caller's kind 16 is closed by the caller.
// Titles are formatted into at most 255 characters; a title reaches the
// print list as text, never as a format.
#pragma once

#include "jovlib/olipara.h"

int Print_OLI_Heading(OLIFile* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int Print_OLI_Heading_Bookmark(OLIFile* file, int level, int kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int Print_OLI_Heading_No_Bookmark(OLIFile* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Counts and bookmarks like Print_OLI_Heading, writes no heading.
int Count_OLI_Heading(OLIFile* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Close_OLI_Bookmarks(OLIFile* file);

// The two forms; bookmark switch and kind as the callers above pass them.
void Write_OLI_Text_Heading(OLIFile* file, int level, const char* title, int bookmark, int kind);
void Write_OLI_Graphic_Heading(OLIFile* file, int level, const char* title, int bookmark,
                               int kind);

// flags: 1 no hanging indent (number and title separated by a blank,
// margins untouched), 2 no numbers.  width mode 1: narrow number columns
// (0.28 cm), any other wide (0.48 cm).
void Init_OLI_Heading_Numbers(int levels, int width_mode, int flags);
void Set_OLI_Heading_Depth(int depth);   // levels up to it reach the bookmark list
void Set_OLI_Bookmark_Depth(int depth);  // levels up to it open bookmark nodes
void Set_OLI_Heading_Number_Widths(const int modes[]);
int Get_OLI_Heading_Counter(int level);
void Set_OLI_Heading_Counter(int level, int value);
void Step_OLI_Heading_Counter(int level);
// The last number ("1.2."), or null while numbers are off.
const char* Get_OLI_Heading_Number(void);
void Hide_OLI_Heading_Numbers(void);
void Show_OLI_Heading_Numbers(void);

// Back to the state of a new process (tests).
void Restart_OLI_Headings(void);

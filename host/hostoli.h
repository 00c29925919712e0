// Print-list library of the host: the layout calls that the module makes
// while it writes a print list, the visible length of print-list text and
// right-aligned number texts.
//
// The print list carries its own layout.  Every layout call writes one
// directive line into the print list, "#OLI_" followed by the call's name
// without its prefix and its arguments; the viewer carries the directives
// out when it lays out the pages.  A directive always stands on a line of
// its own: a text line that the module left open is ended first (through
// the closer set with Set_OLI_Open_Line_Closer).  Nothing else in a print
// list begins with "#OLI_".  Integers are written with "%d", lengths in cm
// with "%f", a text framed by « » (0xAE, 0xAF) with its line breaks turned
// into blanks; a null text is left out.
//
//   #OLI_setYPositionCM MODE CM    mode 1: move the writing position down
//                                  by CM (up when negative); mode 4 with 0:
//                                  end of a framed block
//   #OLI_reserveSpaceCM CM         a new page unless CM are left below the
//                                  writing position
//   #OLI_setMarginsCM MODE LEFT RIGHT   margins of the following text
//   #OLI_storeYPosition SLOT       keeps the writing position in slot 0..9
//   #OLI_restoreYPosition SLOT     goes back to the position of the slot
//   #OLI_pushMargins FLAGS         saves the margins
//   #OLI_popMargins [FLAGS]        restores the margins saved last (the
//                                  flags written when not 0; 0x100000 at
//                                  the end of the user comment's block)
//   #OLI_setBookmark KIND [«TEXT»] 16 opens a node with the text, 17 closes
//                                  one, 15 with an empty text follows a
//                                  graphic heading, 19 and 20 without a
//                                  text begin and end the bookmarks of one
//                                  section (a load combination of a proof),
//                                  0 or another kind adds an entry
//   #OLI_setFlags FLAGS            layout switches of the following text
//   #OLI_setLayout LAYOUT          page layout (4115: the simple header)
//   #OLI_setConvertionFlags ON     1 before the literature list, 0 after
//   #OLI_resetMaxMargin            forgets the widest margin used so far
//
// Every layout call returns 1 when its line was written, 0 for a null file
// or a write error.  Writes go through the module's formatted-I/O table
// once one is registered.
#pragma once

#include <cstdio>

// Ends a text line that the module's paragraph writer left open in the
// file (writes the line end and notes that the line is closed).
typedef void (*OLIOpenLineCloser)(FILE* file);
void Set_OLI_Open_Line_Closer(OLIOpenLineCloser closer);

int OLI_setYPositionCM(FILE* file, int mode, float cm);
int OLI_reserveSpaceCM(FILE* file, float cm);
int OLI_setMarginsCM(FILE* file, int mode, float left, float right);
int OLI_storeYPosition(FILE* file, int slot);
int OLI_restoreYPosition(FILE* file, int slot);
int OLI_pushMargins(FILE* file, int flags = 0);
int OLI_popMargins(FILE* file, int flags = 0);
int OLI_setBookmark(FILE* file, int kind, const char* text);
int OLI_setFlags(FILE* file, int flags);
int OLI_setLayout(FILE* file, int layout);
int OLI_setConvertionFlags(FILE* file, int on);
int OLI_resetMaxMargin(FILE* file);

// Characters that the text occupies when shown: every byte counts one,
// except the escapes (0xCE with the character after it; 0xCE followed by
// "{" with everything up to and including the next "}") and line ends.
int MT_String_Length(const char* text);

// A number as text, right-aligned in width characters (at most
// FORMAT_NUMBER_SIZE - 1), with the given decimals (0 to 15).  Flags:
//   16  a value that is whole at the given decimals is written without
//       decimals (the integer form; the table writers pass it with 0
//       decimals for integer columns)
//   2   trailing zeros of the decimals are dropped, and the point with them
//   32  no padding: the text is only as long as the number
//   64, 256, 512   accepted and without effect here (the factor formulas
//       of the combination table pass 882 = 512+256+64+32+16+2)
// The fourth argument is accepted and without effect.  A negative zero is
// written without its sign.  A number longer than the width is written
// whole, cut to FORMAT_NUMBER_SIZE - 1 characters.  text holds at least
// FORMAT_NUMBER_SIZE characters; returns it.
enum { FORMAT_NUMBER_SIZE = 64 };
char* formatNumber(double value, int flags, int width, int unused, int decimals, char* text);

// The viewer and the printer of print lists (host/oliview.cpp).  Both
// render the print list at path into a PDF beside it: the same name with
// ".pdf" in place of its extension.  Quick_OLI_View opens the PDF with the
// desktop's opener (xdg-open) and Quick_OLI_Print hands it to the system's
// print command (lp), each found on PATH and started without a shell;
// without that program the message says where the PDF is.  base (the
// component base) is not needed.  1 when the PDF was written, else 0 (with
// a message).
int Quick_OLI_View(const char* base, const char* path);
int Quick_OLI_Print(const char* base, const char* path);

// The print list of the component: opening with its file header, closing,
// the position number and title from the position text file, the module's
// codes, a few fixed-format table cells and a one-symbol graphic.
//
// The file header of Open_OLI_File, in order:
//   #NEWPAGE                 unless it is the first print
//   #OLI_reserveSpaceCM CM   room for the header
//   #CONTENTS                the contents line: " POS. 12: Knoten A", or
//    POS. NUMBER: TITLE      " Knoten A" without a number, empty without both
//   the module title, when the VERSION file is there, beside the contents
//   line from 13 cm on:
//     #OLI_storeYPosition 1, #OLI_setMarginsCM 1 13 0,
//     #SHOWTABLE / 0 0 0 / 0 0 -1 -1 / " ╬STITLE" / #END_OF_TEXT,
//     #OLI_restoreYPosition 1, #OLI_setMarginsCM 1 0 0
// The short header of Open_OLI_File_Simple: #NEWPAGE (unless first),
// #OLI_setFlags 896, #OLI_setLayout 4115, #CONTENTS, " POS. NUMBER: TITLE".
// A one-symbol graphic (Write_OLI_Symbol_Graphic): #SHOWGRAFIC / 0 0 0 /
// 0 0 0 / -1 / "0 WIDTH 0 HEIGHT" / "27 0 HEIGHT %FONT%\NAME.ocm" / -1.
//
// Position text file: the first four characters of the base's file name
// and "_NN.TXT", in the base's folder; either three lines (anything, the
// number, the title) or one line "NUMBER:TITLE".  The number keeps 6
// characters, the title 50.
#pragma once

#include "jovlib/olipara.h"

// The print list (base + "_NN.OLI") with its header, or null when it cannot
// be opened (errno tells why).  no_numbers 1: headings without numbers.  It
// is written under a temporary name beside the old one, which stays as it
// is until Close_OLI_File puts the new one in place whole.
OLIFile* Open_OLI_File(const char* number, const char* title, int first, double space_cm,
                       int no_numbers);
// The same into another print list of the component: the base followed by
// the suffix (for example "_03_LK.OLI").
OLIFile* Open_OLI_File_Named(const char* suffix, const char* number, const char* title, int first,
                             double space_cm, int no_numbers);
OLIFile* Open_OLI_File_Simple(const char* number, const char* title, int first);
// Ends the open paragraph block, closes the file and puts it in place: 0
// when everything reached the file, EOF (errno telling why) when any write,
// the flush, the sync, the close or the rename failed; the old print list
// then stays as it was, and a truncated one is never put in its place.  A
// file not opened here is flushed and closed.  0 for null.
int Close_OLI_File(OLIFile* file);

// Fill the position number and title of the module file context, in code
// page 850 from a file written in code page 850 or in UTF-8: 0 read, 1
// missing or unreadable.  A text that is there but cannot be opened or read
// whole is said with its path and the reason (Host_Message_Line), and both
// fields stay empty.
int Read_Position_Title(const char* base);
int Read_Position_File(const char* path);

// Two characters and a terminating zero into code (3 bytes): "YJ" and "20"
// for this module (application 170), "??" for applications without codes.
void Get_Module_Code(char* code);
void Get_Module_Number_Code(char* code);
void Get_Group_Letter_Code(char* code);
void Get_Group_Number_Code(char* code);

// The folder of the file's full path, with its closing "/", in a static
// text that the next call overwrites; empty for null.
const char* Get_File_Folder(const char* path);
// 0 copied; 1 source missing, a file not opened or the copy not complete.
int Copy_Text_File(const char* source, const char* target);

void Write_OLI_Symbol_Graphic(OLIFile* file, const char* name, double width, double height);
// Cell index of per_line cells a line: ";  " before cells inside a line, a
// line feed before the first of the next line; the text as plain text.
// Returns Write_OLI_Text's result, or the index for a null file or an
// empty text.
int Write_OLI_Cell(OLIFile* file, int index, int per_line, const char* text);

// Raw table cells (written straight to the file).  A value equal to the
// governing one within the tolerance is underlined (╬u ... ╬r).
void Write_OLI_Utilisation_Cell(OLIFile* file, double governing, double value);
void Write_OLI_Value_Cell(OLIFile* file, double governing, double value);
void Write_OLI_Extreme_Cell(OLIFile* file, double minimum, double maximum, double value);
void Write_OLI_Extreme_Cell_Fine(OLIFile* file, double minimum, double maximum, double value);
void Write_OLI_Cell_8_1(OLIFile* file, double value);
void Write_OLI_Cell_7_1(OLIFile* file, double value);
void Write_OLI_Cell_6_1(OLIFile* file, double value);
void Write_OLI_Cell_4_1(OLIFile* file, double value);
void Write_OLI_Cell_9_2(OLIFile* file, double value);

// Reporting problems on screen: read, write and data errors in message
// boxes, a list of error messages collected in a temporary print-list table
// and shown in a sheet titled "Fehlermeldungen", the note that a proof
// cannot be carried out followed by the collected errors, framed texts in
// data files, and the preview panel of a part's picture.
//
// An error list is a file (the component base and a suffix) holding one
// "#SHOWTABLE" block, one message a row:
//   #SHOWTABLE / 0 0 0 / 0 0 -1 -1 / " MESSAGE" ... / #END_OF_TEXT
// Show_Error_List appends the end line, so a list shown twice holds two.
// In a batch run the list goes to standard error, one message a line,
// instead of a sheet.
#pragma once

#include <cstdio>

enum { FRAMED_TEXT_SIZE = 101 };  // 100 characters and the terminator

void Show_Message_Box(const char* text);
int Show_Read_Error(void);   // "Lesefehler !!!", 101
int Show_Write_Error(void);  // "Schreibfehler !!!", 102
int Show_Data_Error(void);   // "Datenfehler !!!", 103
void Do_Nothing(void);

// The list file (base + suffix, mode "w+") with the table head written;
// null when it cannot be opened.
FILE* Open_Error_List(const char* suffix);
// Adds the message (plain text) as a row; returns value unchanged.
int Add_Error_Line(FILE* file, int value, const char* message);
// Ends the table, shows it and goes back to the file's start; the file
// stays open.
void Show_Error_List(FILE* file);
// The source's lines from its start into the target, then "#END_OF_TEXT";
// 0, or 1 when either file is null.
int Copy_Error_Lines(FILE* target, FILE* source);
// " ╬bDer Nachweis kann nicht geführt werden ==>╬r" and the table end, then
// the source's lines (when given) and another table end; 0, or 1 for a null
// target.
int Write_Proof_Impossible(FILE* target, FILE* source);
// First call only: the backgrounds of shown tables become light grey, the
// frame the button colour.
void Set_OLI_Table_Colours_Once(void);

// " «TEXT»" with at most 100 characters into target (FRAMED_TEXT_SIZE
// bytes): 0 read, 1 otherwise.
int Read_Framed_Text(FILE* file, char* target);
// "«TEXT»" and a line end: 0 written, 1 on a write error or null arguments.
int Write_Framed_Text(FILE* file, const char* text);

// The picture NAME.BMP of the component's folder, else the host drawing
// NAME.RPC (a and b are handed to it), on a light green panel with the
// name in grey at the lower right.
void Draw_Picture_Preview(const char* name, int a, int b);

// Back to the state of a new process (tests).
void Restart_OLI_Error_Lists(void);

// What the shell shows around the load combinations: the force-import
// protocol (the component's base, the "_NN" suffix and ".EXP") with its
// listing, the tool tip of the button that imports section forces from
// another component, and the body of the question before many load
// collectives are printed, with that question itself.
#pragma once

#include <cstdio>

// delete set: removes the protocol and returns null.  Else opens it, for
// reading when read is set (only a regular file), else for adding to it:
// a new protocol holding the old one's lines, which Close_Import_Protocol
// puts in its place whole; null when it cannot be opened, or the old one
// cannot be read.
FILE* Open_Import_Protocol(int delete_it, int read);
// Closes a protocol of Open_Import_Protocol: 0, or the error number of the
// write or the rename that failed, the old protocol then as it was.
int Close_Import_Protocol(FILE* file);
// The chunks of at most 199 characters in which the listing shows the
// protocol (a longer line counts once per chunk); 0 without a protocol.
int Count_Import_Protocol_Lines(void);
// Body of an "Info" query sheet: a heading and the protocol's lines, 18
// pixels apart, a line longer than 199 characters continued on the next
// line; nothing, and *y unchanged, without a protocol.
void Show_Import_Protocol(int view, int x, int* y, void* data);

// "Schnittgrößenimport aus\n9V-PEDA² (2D-Rahmen)\n..." in code page 850.
const char* Get_Import_Button_Tooltip(void);

// Body of the question whether more than 10 load collectives are really to
// be printed in full; *y ends on its last line.
void Show_Many_Load_Collectives_Text(int view, int x, int* y, void* data);
// Before a print: while *ask is set, the loads page's table is stored into
// the shell's joint and, when the joint has more than 10 load combinations
// and the print control's result mode is not a tabular one (3, 4 or 5),
// the user is asked whether all of them are to be printed; asking clears
// *ask for the session.  1 print, 0 do not print.
int Confirm_Many_Load_Collectives(int* ask);

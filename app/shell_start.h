// The start of the module program: the usage line, the host's formatted
// I/O, and the batch run that proves the joint without a window.
#pragma once

// Exit statuses of the module program: the host takes 1 for "the
// component's files were brought up to date" and 0 for "nothing was done".
enum {
  MODULE_STATUS_NOTHING_DONE = 0,
  MODULE_STATUS_DONE = 1,
};

// "usage: NAME Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]" on standard
// output.
void Print_Usage(const char* program);
// Hands the module's formatted-I/O table to the host and switches the
// mouse wheel on.
void Register_Host_Stdio(void);

// Whether the program folder (the host value EXEC, or the folder found from
// the program's own path when it is not set) can be used: 1 when it is an
// existing folder whose path fits the module file context; else 0 and one
// line on standard error that says why and that nothing was done.  Without
// it no installed annex file is read, and a proof would silently lack the
// annex's values and its edition lines.
int Check_Program_Folder(const char* folder);

// The batch run ("-refresh") of the component named in the module file
// context: reads the data file, writes the proof into the print list and
// the drawing into the plot file, removes the working files, all under the
// component's lock (a run that finds the component in use after a short
// wait does nothing); the temporaries a killed run left beside the
// component's files are removed first, under the lock too.  Opens no
// window and asks nothing; every failure is a line on standard error.
// MODULE_STATUS_DONE when the print list and the plot file asked for were
// written whole; MODULE_STATUS_NOTHING_DONE when the component is in use,
// or the data file could not be opened or was refused (nothing is then
// written or removed), when the print list or the plot file could not be
// written (the old one then stays as it was), or when the active annex
// could not be read whole (the print list then says why nothing was
// proved).
int Run_Batch_Proof(void);

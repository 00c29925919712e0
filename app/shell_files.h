// The shell's files around the one joint record Joint_Data: the component
// data file read at start, the print list, the backup of the force-import
// protocol that leaving without saving restores, the working files removed
// at the end, and the page-state copies that bracket every computation and
// save of the joint.
//
// Files of the component (base the component base, NN the file id):
//   base_NN.INP      component data file, read at start
//   base_NN.OLI      print list
//   base_NN.EXP      force-import protocol; base_NN_TMP.EXP its copy at the
//                    start of a window run
//   base_NN.XPR, .KTV, .TIN  files of the cross-section import
//   base_NN_LK.OLI   the proof of one combination, shown from the results page
//   base_NN_DV.OLI   the proof shown by "Vorschau" and printed by "drucken"
//                    (with base_NN_DV.pdf, the viewer's PDF of it)
#pragma once

#include <climits>
#include <cstdio>
#include <string>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The input page's choices into the joint and back.
void Load_Page_State(JointRecord* joint);
void Store_Page_State(JointRecord* joint);
void Normalize_Page_Input(JointRecord* joint);

// The annex a data file names: the old embedded annex block when the file
// has one, else its "ACTIV_NADNAME" section (or "Deutschland").  1 when the
// file has that section: its position is then where the text after it
// begins.
int Activate_File_Annex(FILE* file);
// The text that followed the annex section of the data file read at the
// start (bytes as they were; empty for none), which a save writes back
// after it.
const std::string* Input_File_Tail(void);
// Why the last Read_Joint_Data refused its file, completing "Die Datei
// NAME ...": "ist aktueller als die Programmversion", "enthält mehr als
// 10000 Lastkombinationen", or "kann nicht gelesen werden (Datei
// beschädigt in Zeile 60, Block 11 (Lastkombinationen), Feld N0,l)" with
// the place where it is known.
void Describe_Refused_Joint_Data(char* why, int size);

// Results of Load_Input.
enum {
  LOAD_INPUT_READ = 0,     // read, or a new component (reset or default joint)
  LOAD_INPUT_REFUSED = 1,  // nothing may follow: the file could not be opened or
                           // read, or (batch run) it is damaged or newer
  LOAD_INPUT_DEFAULTS = 2, // window run: the file could not be read, the default joint is set
};

// Reads the component data file into Joint_Data, backs up the protocol,
// activates the file's annex and takes the partial factors from it.  Only
// a name that does not exist at all (not even as a link) is a new
// component: the default joint without loads.  A file that exists but
// cannot be opened (no permission, an I/O error, too many open files, a
// part of the path that is no folder, a symbolic link whose target is
// missing, ...), or whose reading fails (an I/O error, which is not
// damage), is said, naming it and the reason or the link's target (batch
// run: one line on standard error; window run: the "Lesefehler" box), and
// nothing else is touched: LOAD_INPUT_REFUSED, in either run.
// A file that cannot be read (damaged, or more than 10000 load
// combinations, or newer): in a batch run one line on standard error
// naming it and the reason (for a damaged file the line, block and field
// where reading stopped), nothing else touched, LOAD_INPUT_REFUSED; in a
// window run the file copied aside (not a newer one; at most the size it
// had when it was opened; put under its "~N~" name only whole), the
// "Lesefehler" box with the reason and the
// backup's path, and the default joint.  A folder, a pipe or a device
// under the data file's name is never read nor copied: the batch run says
// what it is and ends (LOAD_INPUT_REFUSED), the window says so and starts
// from the default joint, and the name is never overwritten.
int Load_Input(void);
// 1 when the data file read at start was refused as newer than the
// program: it must then never be overwritten, not even on "speichern und
// beenden".
int Input_File_Refused_As_Newer(void);
// 1 when the data file read at start must not be overwritten: it was
// refused as newer, or it could not be read and no backup of it could be
// made.  (A file that could not be read is copied to "BASE_NN.INP.~N~",
// the first number not yet taken, before anything can replace it.)
int Input_File_Kept_In_Place(void);

// Takes the lock of the component for this run (batch run or window
// session), waiting a short while for another run on it to end: 1 held.
// 0 when the component stays in use or the lock file cannot be made; that
// is said (batch run: one line on standard error; window run: a box) and
// the run must do nothing.  Unlock_Component_Base lets go of it.
int Lock_Component(void);

// Whether the data file may be saved over.  A write-protected file is not
// saved over, as an editor would not: FILE_WRITE_PROTECTED
// (host/hostfileerror.h) when it, or the file a link at its name leads to,
// has no write permission bit, or this user may not write it; 0 when it
// may be saved over, or is missing; else the error number of the look at
// it that failed (Replacing_File_Protection, host/hostreplace.h).
int Input_File_Protection(void);
// 1 when the data file on disk is not the one Load_Input read (or found
// missing): another program saved, replaced, made or removed it since, or
// it cannot be looked at, *look_error then the error number of the look
// that failed (else 0): it cannot be shown to be the one read.
int Input_File_Changed_Since_Read(int* look_error);
// The call that looks at the data file on disk for the two functions
// around this one, stat(2) unless a test puts in one that fails (an I/O
// error); null puts stat back.
typedef int (*InputFileStat)(const char* path, struct stat* status);
void Set_Input_File_Stat_Call(InputFileStat stat_call);
// After a save of the data file: the file on disk counts as the one read.
void Note_Input_File_Saved(void);
// After a save of the data file: the file just saved read back into
// Joint_Data, as a batch run of it reads it, so that the proof that
// follows proves the input as saved (the record as typed may hold more
// decimals than the file keeps).  1 when read; 0 when the file could not
// be opened or read whole, Joint_Data then not to be proved, and why (size
// bytes) the words that complete "Die Eingabedatei PATH ...": "kann nicht
// wieder gelesen werden (Datei beschädigt in Zeile 9, ...)", "... (Ein-/
// Ausgabefehler)", ...; REASON_TEXT_SIZE bytes hold any of them, also one
// that names the target of a symbolic link.
constexpr int REASON_TEXT_SIZE = PATH_MAX + 200;
int Reload_Saved_Input(char* why, int size);

// Results of Write_Print_List, as bits.
enum {
  PRINT_LIST_WRITTEN = 0,
  PRINT_LIST_NOT_OPENED = 1,
  PRINT_LIST_INCOMPLETE = 2,  // a write or the close failed
  PRINT_LIST_PLOT_FAILED = 4, // the plot file of the drawing was not written
  PRINT_LIST_ENDED = 8,       // alone: the end of the program was asked, neither was written
};

// Writes the proof of Joint_Data into the print list (16 cm reserved at the
// top of the first page for the graphic, else 6 cm) and its drawing into
// the plot file, each under a temporary name and put in place only whole:
// a print list or plot file that fails leaves the old one as it was.  The
// plot file is put in place after the print list, and neither once the
// end of the program is asked (Host_End_Requested, host/hostevent.h) by
// the time the print list is synced: PRINT_LIST_ENDED, both as they were.
// In a batch run every failure is also a line on standard error
// (Report_Print_List_Failures).
int Write_Print_List(void);
// The proof of Joint_Data as "Vorschau" and "drucken" show it, into a
// print list of its own ("_NN_DV.OLI", put in place whole as the print
// list is), its path in path: the component's print list and plot file
// are not touched, so that they never prove input that was not saved.  The
// drawing goes into this print list only.  The bits of Write_Print_List
// (PRINT_LIST_NOT_OPENED also for a path that does not fit), nothing said.
int Write_Preview_Print_List(char* path, int size);
// Says that the print list of preview and print at path (as
// Write_Preview_Print_List gave it) could not be written, with the reason
// of the last failure, or that the end of the program broke it off.
void Report_Preview_Print_List_Failure(const char* path);
// A line for each failure of the last Write_Print_List, whose result is
// given, naming the file and the reason (an old file stays as it was),
// into the message box being filled (Init_Message); for PRINT_LIST_ENDED
// that the proof was broken off as the program ends, and that neither
// file was written.
void Fill_Print_List_Failures(int result);
// The same lines said at once: on standard error in a batch run, in a
// message in the window.  Nothing for PRINT_LIST_WRITTEN.
void Report_Print_List_Failures(int result);

// The temporaries that a run killed while writing left beside the
// component's files (the data file and the copies kept of it, the print
// lists and their PDFs, the plot file, the 3D scene and its job file, the
// files of the cross-section import) and in the user data folder (the
// annexes, saved by the module or the annex editor), and the transfer file
// of a thin-walled export that was killed: removed at the start of every
// run, those of a writer still going excepted.
void Remove_Leftover_Temporaries_Of_Component(void);

// Leaving without saving: the protocol back as it was at start, its copy
// renamed over it in one step (none at start: the one an import made is
// removed).  When it could not be copied aside at start, it stays as it
// is; when the rename fails, that is said, naming the copy, which stays.
void Restore_Import_Protocol(void);
// The end of every run: the protocol's copy (only when this run made it
// and did not put it back: any other is the last copy of a protocol), the
// cross-section import files, the print list of preview and print and the
// results page's print list of one combination (with their PDFs) deleted
// (a missing one is no error), the 3D viewer closed.
void Remove_Work_Files(void);
// What the shell keeps of its files (the data file as read, the protocol's
// copy, the last print list's error) back to its start values.
void Restart_Shell_Files(void);

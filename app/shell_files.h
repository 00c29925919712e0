// The shell's files around the one joint record Joint_Data: the component
// data file read at start, the print list, the backup of the force-import
// protocol that leaving without saving restores, the working files removed
// at the end, and the page-state copies that bracket every computation and
// save of the joint.
//
// Files of the component (base the component base, NN the file id):
//   base_NN.INP      component data file, read at start
//   base_NN.OLI      print list
//   base_NN.EXP      force-import protocol; base_NN_TMP.EXP its backup
//   base_NN.XPR, .KTV, .TIN  files of the cross-section import
//   base_NN_LK.OLI   the proof of one combination, shown from the results page
#pragma once

#include <cstdio>

#include "stahl_ec3/hohlprofil/hohlprofil.h"

// The input page's choices into the joint and back.
void Load_Page_State(JointRecord* joint);
void Store_Page_State(JointRecord* joint);
void Normalize_Page_Input(JointRecord* joint);

// The annex a data file names: the old embedded annex block when the file
// has one, else its "ACTIV_NADNAME" section (or "Deutschland").
void Activate_File_Annex(FILE* file);

// Results of Load_Input.
enum {
  LOAD_INPUT_READ = 0,     // read, or a new component (reset or default joint)
  LOAD_INPUT_REFUSED = 1,  // nothing may follow: the file could not be opened, or
                           // (batch run) it is damaged or newer
  LOAD_INPUT_DEFAULTS = 2, // window run: the file could not be read, the default joint is set
};

// Reads the component data file into Joint_Data, backs up the protocol,
// activates the file's annex and takes the partial factors from it.  Only
// a missing file is a new component: the default joint without loads.  A
// file that exists but cannot be opened (no permission, an I/O error, too
// many open files, ...) is said, naming it and the reason (batch run: one
// line on standard error; window run: the "Lesefehler" box), and nothing
// else is touched: LOAD_INPUT_REFUSED, in either run.
// A file that cannot be read (damaged, or more than 10000 load
// combinations, or newer): in a batch run one line on standard error
// naming it and the reason, nothing else touched, LOAD_INPUT_REFUSED; in a
// window run the file copied aside (not a newer one), the "Lesefehler" box
// with the reason and the backup's path, and the default joint.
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
// saved over, as an editor would not: 1 when it has no write permission
// bit, or this user may not write it.  0 for a missing file.
int Input_File_Is_Read_Only(void);
// 1 when the data file on disk is not the one Load_Input read (or found
// missing): another program saved, replaced, made or removed it since, or
// it cannot be looked at.
int Input_File_Changed_Since_Read(void);
// After a save of the data file: the file on disk counts as the one read.
void Note_Input_File_Saved(void);

// Results of Write_Print_List, as bits.
enum {
  PRINT_LIST_WRITTEN = 0,
  PRINT_LIST_NOT_OPENED = 1,
  PRINT_LIST_INCOMPLETE = 2,  // a write or the close failed
  PRINT_LIST_PLOT_FAILED = 4, // the plot file of the drawing was not written
};

// Writes the proof of Joint_Data into the print list (16 cm reserved at the
// top of the first page for the graphic, else 6 cm).  In a batch run every
// failure is also a line on standard error.
int Write_Print_List(void);

// Leaving without saving: the protocol back as it was at start.
void Restore_Import_Protocol(void);
// The end of every run: the protocol backup, the cross-section import files
// and the results page's print list of one combination deleted (a missing
// one is no error), the 3D viewer closed.
void Remove_Work_Files(void);

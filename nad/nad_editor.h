// The annex editor: one annex of the registry in a sheet whose register
// pages are the editor pages of its Eurocode parts ("EC 0", "EC 2", "EC 3",
// "EC 5", "EC 6", "EC 9"), every value edited in a working copy of the
// annex record.  "OK" writes the copy back to the annex file (a temporary
// file renamed over it), cancel leaves the file as it was.  The selection
// sheet starts it as the program "VUZ-Edez" with the active annex's name.
//
// Decisions:
// - The annex is named as the registry names it (the one argument the
//   selection sheet passes); the editor finds its file through the registry
//   and never takes a path from its caller.
// - The two built-in annexes are installation data: they are shown with
//   every field locked and "OK" writes nothing.  Their sheet has a button
//   "Als eigenes Anwendungsdokument speichern ..." that asks for a name
//   and saves the annex under it as the next user annex (nad_own.h); the
//   sheet then ends and the editor opens the new annex for editing.  A name
//   that does not fit is said and asked again; Esc gives up.
// - A user annex whose name does not fit the record's name field (27
//   characters) is shown locked too: writing it would cut the name, and the
//   components that name the annex would no longer find it.
// - The sheet opens on the "EC 3" page, the part the steel modules use.
// - Sections of the file that could not be read whole are shown with the
//   defaults for what was missing, and the editor says so before it opens:
//   "OK" writes them as shown.
// - A save that fails says so and keeps the sheet open, so that nothing
//   edited is lost; the user may cancel then.
#pragma once

enum {
  NAD_EDIT_NOT_SAVED = -2,  // the file could not be written and the user cancelled
  NAD_EDIT_NOT_OPENED = -1, // no such annex, or its file could not be read
  NAD_EDIT_CANCELLED = 0,   // cancelled, or a locked annex closed: nothing written
  NAD_EDIT_SAVED = 1,       // written: the annex, or a new user annex made from a built-in one
};

// Opens the annex of the registry name in the editor sheet and runs it
// until "OK" or cancel; one of the results above.  Needs the screen and
// the property sheets set up; in batch mode nothing opens (cancelled).
int Edit_NAD_File(const char* name);

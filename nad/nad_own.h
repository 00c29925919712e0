// Annexes of one's own: the name a user gives a new user annex, checked
// against the registry, and a copy of an annex (a built-in one, as a rule)
// saved under that name as the next user annex.  The annex editor offers
// it for the built-in annexes, which it only shows.
#pragma once

#include "nad/nad_file.h"

// What Check_New_NAD_Name finds of a name.
enum {
  NAD_NEW_NAME_FITS = 0,
  NAD_NEW_NAME_EMPTY,      // nothing but blanks
  NAD_NEW_NAME_TAKEN,      // an annex of the registry has it, in any letter case
  NAD_NEW_NAME_TOO_LONG,   // more than the record's 27 characters
  NAD_NEW_NAME_BAD_BYTES,  // « or » (they frame the name in files) or a control character
};

// Checks a trimmed name against a fresh scan of the registry.
int Check_New_NAD_Name(const char* name);
// The German words for a name that does not fit (cut to size).
void Describe_New_NAD_Name_Fault(char* text, int size, int fault, const char* name);
// Saves a copy of the record, read from annex file sourceFile (0 for a
// built-in one), under the name (which must fit) as the next user annex:
// a user annex of the record's flag picture, national variant and values.
// The wind and snow tables the source's activation selects (where the
// installation defines tables) become the new annex's entry of the user's
// values file, marked "benutzerdefiniert, editierbar".  The number taken,
// or 0 when the annex was not written.
int Save_NAD_Copy_As_User_Annex(const NadRecord* record, int sourceFile, const char* name);

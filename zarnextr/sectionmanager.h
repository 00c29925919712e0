// The host's section manager: the user picks a rolled section in a program
// of its own, which the profile page starts with the current name as the
// default and the allowed section families as a filter.  The current
// manager (EXEC/Raridav, window "JOV - Vevevodaduzav 2.0") is started as
//     Raridav TRANSFER [DEFAULT=NAME] [FILTER=LETTERS]
// with the blanks of the name written as '~'; without it (see
// Is_Profile_Manager_Available) the older tool EXEC/DIDORUV (window "JOV -
// Vevevodaduzav") gets "TRANSFER" alone.  The chosen name comes back as the
// first line of TEMP/PROFIL.
#pragma once

enum { PROFILE_ANSWER_MAX = 100 };

// The default name handed to the next run (a copy, blanks as '~'), and the
// shape letters it offers; null clears either.
void Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* letters);
// Runs the manager and waits while its window is open, showing a wait box;
// returns the chosen name, trimmed (a static text that the next run
// overwrites), or null: nothing chosen, a manager already open (said in a
// message box), no program folder or TEMP, a start that failed, or batch
// mode.  Mode 0 only starts the older tool without arguments and returns
// null at once.
const char* Run_Profile_Manager(int mode);

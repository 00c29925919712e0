// The switch of the host's section manager and the test whether it is
// installed (EXEC/Raridav), which decide where library profiles are looked
// up and which manager program the profile page starts.
#pragma once

// Enables the manager for the run and switches the thin-walled model's full
// analysis on.
void Enable_Profile_Manager(void);
// 0 while the manager is not enabled; otherwise whether EXEC/Raridav
// exists, tested once per run (0 without EXEC).
int Is_Profile_Manager_Available(void);
// Forgets the switch and the installation test, as at the start of a run.
void Reset_Section_Database_State(void);

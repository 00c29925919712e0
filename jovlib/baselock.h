// The lock that serialises the runs on one component: a batch run holds it
// from reading the data file to the last file it writes, a window run for
// its whole session, so that two runs neither mix one print list nor save
// over each other's input.
//
// The lock is an advisory flock on "BASE.LCK" beside the component's files,
// opened close-on-exec (a program the window starts never inherits it).
// Its holder removes the file while it still holds it, and a run that took
// a file which meanwhile was removed tries again, so that no lock file is
// left behind and no two runs ever hold two different files.  A folder in
// which no file can be made (missing, read-only) needs no lock: nothing of
// a run can be written there either.  Nor does a file system that keeps no
// locks get one.
#pragma once

enum {
  BASE_LOCK_TAKEN = 0,   // this run holds the component (or no lock was needed)
  BASE_LOCK_IN_USE = 1,  // another run held it for the whole wait
  BASE_LOCK_FAILED = 2,  // the lock file could not be made; Base_Lock_Error says why
  BASE_LOCK_WAIT_MS = 5000,  // how long a run waits for another one to end
  BASE_LOCK_STEP_MS = 50,    // and how often it looks again meanwhile
};

// Takes the lock of the current component base, waiting for another run's
// end at most BASE_LOCK_WAIT_MS, or until a signal caught (the end of the
// program asked) cuts a pause short.  A lock this run holds already is
// kept.
int Lock_Component_Base(void);
// The errno value of the last BASE_LOCK_FAILED (or FILE_IS_SOCKET and the
// others of host/hostfileerror.h for what stands at the name instead of a
// file), and the lock file's path then.
int Base_Lock_Error(void);
const char* Base_Lock_Path(void);
// Removes the lock file and lets go of it; nothing when none is held.
void Unlock_Component_Base(void);

// The wait between two looks, nonzero when it was cut short by a signal
// (tests: a pause that lets another run go, or none); null for the real
// one.
typedef int (*BaseLockPause)(int milliseconds);
void Set_Base_Lock_Pause(BaseLockPause pause);
// Called with the lock file's path between its open and its lock (tests:
// another run removes or replaces the file just then); null for none.
typedef void (*BaseLockOpened)(const char* path);
void Set_Base_Lock_Opened(BaseLockOpened opened);
// Test fixtures: no lock held, the real pause, nothing called on an open.
void Restart_Base_Lock(void);

// Processes and files of the host window library: starting host programs,
// watching and ending them, copying and removing files and scanning folders
// with DOS wildcards.
#pragma once

#include <string>

// A file path as an argument of another program: a path that begins with
// '-' gets "./" in front (it can only be relative), so that no program
// takes it for an option.
std::string Host_Path_Argument(const char* path);

// Starts a program with an argument vector (null-terminated, argv[0] the
// program) through posix_spawn, never through a shell and never looked up
// on PATH.  A relative path is taken in the program folder (host value
// "EXEC"); backslashes are folder separators; a name ending in ".exe" that
// does not exist is taken without that ending.  Modes: 0 waits for the end
// and returns the exit status (-1 when the program could not be started or
// did not end normally), and the window, when one is open, then takes the
// keyboard back; an end of this program asked meanwhile (SIGTERM, SIGINT,
// SIGHUP in the window) ends the wait at once with -1 and leaves the
// program running; 1 and 2 return at once with the process id (above 0),
// or -1 when it could not be started.
int JOVSpawnv(int mode, const char* path, char* const argv[]);
// The same in mode 0 with the program's standard output and error written
// to a file (created or emptied).
int Host_Run_Program(const char* path, char* const argv[], const char* output_path);
// 5 while a process started by JOVSpawnv runs, 0 when it has ended (or is
// not one of ours).  The flag is unused.
int CheckJOVProcess(int pid, int flag);
// The exit status of a process started by JOVSpawnv in mode 1 or 2 that
// has ended and was seen ending by CheckJOVProcess; -1 while it runs, when
// it ended by a signal, or when it is not one of ours.
int Host_Process_Exit_Status(int pid);
// The exit status of the component selection when there is no project
// whose components could be chosen (an installation without the host's
// projects): nothing can be taken over from other components.
enum { HOST_NO_PROJECT_STATUS = 3 };
// Ends a process started by JOVSpawnv (SIGTERM, after one second SIGKILL)
// and collects it; 1 when it is gone.
int TerminateJOVProcess(int pid, int flag);
// Host programs show one window each; a window cannot be raised from here:
// returns 1 while the process runs, else 0.
int ShowJOVProcessWindow(int pid, int mode);
// Whether the window of a host program is open.  The titles of other
// programs' windows cannot be seen here: a host program started without
// waiting counts as having its window open while it runs; returns its
// process id, 0 when none runs (or the title is empty).  The titles of the
// host tools (the first length characters) are the windows of their own
// programs only: "JOV - Vevevodaduzav 2.0" of Raridav, "JOV - Vevevodaduzav"
// of DIDORUV, "JOV - Schnittgrößenauswahl" of Murtavex, "JOV - Bauteilauswahl"
// of Pelkorin and "JOV - Planbearbeitung" of Linorama.
int FindJOVWindow(const char* title, int length);

// Copies a file (the destination is not followed when it is a symbolic
// link); with fail_if_exists nonzero an existing destination is kept and
// the copy fails; a copy onto the source itself (also through another name
// of the same file) fails and leaves it as it was.  1 on success.
// The source must be a regular file (a pipe or a device is not copied), and
// at most the size it had when it was opened is copied; so must a
// destination that is there (a pipe there is neither written nor waited
// for).  An end of the program asked (SIGTERM, SIGINT, SIGHUP in the
// window) stops the copy, which then fails; a destination made new by a
// copy that failed is removed.
int JOVCopyFile(const char* source, const char* destination, int fail_if_exists);
int JOVRemoveFile(const char* path);  // 1 when removed

// Folder scans with DOS patterns: the folder part of the pattern is taken
// as it is (backslashes are separators), the name part may hold '*' (any
// run of characters) and '?' (one character), compared without regard to
// case; "*.*" matches every name.  "." and ".." are never found.  Names come
// in byte order.  The functions return 0 when a name was found (its name,
// without folder, in record->name), nonzero when none is left; Close frees
// the record's list (also after a failed search).
struct DOSFindRecord {
  const char* name;  // the name found last
  int is_directory;
  long long size;
  void* internal;
};
int DOSFindFirst(const char* pattern, DOSFindRecord* record);           // files and folders
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);       // files only
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record);  // folders only
int DOSFindNext(DOSFindRecord* record);
int DOSFindClose(DOSFindRecord* record);
// The name part rule alone: 1 when the name matches the pattern.
int DOS_Name_Matches(const char* pattern, const char* name);

// Files replaced whole.  A file that the module writes for the user (the
// print list, the plot file, the 3D scene, the component data file and the
// copy kept of a damaged one) is written into a new temporary file beside
// it, in the same folder, and only the one rename at the end puts it in
// place: until then the old file stays as it was, and a file that failed
// anywhere on the way (a write refused or cut short, the flush, the sync,
// the close) never takes its place.  The rename replaces whatever has the
// name, a symbolic link too, and never writes through it.
//
// Every write is checked: after the first failure the temporary takes no
// more bytes, so that no file with a block missing in its middle can pass
// for a whole one.
//
// A write-protected file is never replaced (as an editor would not replace
// it): one without any write permission bit, which protects it from the
// administrator too, or one this user may not write.
//
// The temporary is named ".hohlprofil-tmp-XXXXXX": a fixed prefix and the
// six characters of mkstemp, short whatever the length of the file's own
// name, so that every file whose name can be read can be written again.
// It carries the extended attribute "user.hohlprofil.temporary", whose
// value is its own name, from its making until the rename (the file put in
// place loses it), so that a file merely named alike is never taken for
// one.  Its writer holds an advisory lock (flock) on it until it is
// renamed or removed; the lock ends with the writer's process.  The
// temporary is made without a name (O_TMPFILE), locked and marked, and
// only then linked under its name, so that no temporary's name is ever
// seen without its mark: a run that was killed leaves nothing, or its
// temporary marked and unlocked; the next run removes those of its
// folders (Remove_Leftover_Temporaries).  Where the file system makes no
// files without a name, or /proc is not there to name one by, mkstemp
// makes it, and the lock and the mark follow, while the writer holds its
// folder locked shared (flock): killed before the mark, it leaves an
// empty, unmarked temporary, which a clean-up takes only while it holds
// the folder's lock alone, so that the next run removes it and never one
// that a running writer is making.  A temporary keeps the mode 0600 of its
// making until its bytes are written and synced, and takes the mode of
// the file it replaces only then, just before the rename: until then an
// empty one is known as a temporary by its mode.  On a file system without
// extended attributes a temporary goes unmarked, and one a killed run left
// stays unless it is empty; on one without locks it goes unlocked, and no
// clean-up can take it.  A
// lock refused or interrupted is tried again; one still refused, or a mark
// that fails otherwise (an I/O error, a full disk), fails the temporary
// with its reason, and nothing of it stays in the folder.  A
// random source that fails leaves the six characters to the clock, the
// process id and a count.
//
// Every other call on the file, its temporary or its folder that a signal
// interrupts (EINTR, where the file system lets a signal interrupt it: a
// network share, FUSE) is made again, from the look whether the file may
// be replaced to the rename: a signal says nothing of the file, and the
// end of the program that one asks saves the data file first.  A close so
// interrupted has let go of the descriptor all the same, after the sync
// that put the bytes on the disk, and is no failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>

enum { REPLACING_FILES_MAX = 8 };  // open at the same time

// A new temporary beside path, open for writing, 0600 until it is finished
// and then with the mode of the file it replaces (a new file's mode when
// there is none, as it was at this open).  Null when it cannot
// be made or the file must not be replaced, errno then telling why
// (EMFILE when REPLACING_FILES_MAX are open, FILE_WRITE_PROTECTED or
// FILE_IS_DEVICE and the others of host/hostfileerror.h, or what
// Replacing_File_Protection found); the old
// file is not touched either way.
FILE* Open_Replacing_File(const char* path);
// Whether the file at path may be replaced: 0 when it may, or when there is
// none; FILE_WRITE_PROTECTED when it is a regular file without any write
// permission bit or one this user may not write (EACCES, EPERM);
// FILE_IS_DEVICE, FILE_IS_PIPE or FILE_IS_SOCKET (FILE_NOT_REGULAR for
// anything else that is no file) when such has the name; else the
// error number of the look that failed (an I/O error, say), which does not
// show the file writable either; a look that a signal interrupted is made
// again.  With follow_links a symbolic link is
// judged by what it leads to, else as the link, which a replacement
// replaces and so may always be replaced.
int Replacing_File_Protection(const char* path, int follow_links);
// The error number of the first write of a temporary of
// Open_Replacing_File that failed; 0 while none failed (or for any other
// file).
int Replacing_File_Error(FILE* file);
// 1 while file is a temporary of Open_Replacing_File not yet finished.
int Is_Replacing_File(FILE* file);
// Flushes, syncs and closes the temporary and renames it over its file:
// 0 when the file was replaced, else the error number (errno value) of the
// first failure, the old file then as it was and the temporary removed.
// EBADF for a file that is not a temporary of Open_Replacing_File.
int Finish_Replacing_File(FILE* file);
// The same, but the temporary takes the name new_path (in the same folder)
// only while no file has it: EEXIST when one has, and nothing is replaced.
int Finish_Replacing_File_As_New(FILE* file, const char* new_path);
// Closes the temporary and removes it: the old file stays as it was.
void Abandon_Replacing_File(FILE* file);
// From now on the temporary of file is put in place only while the end of
// the program is not asked (Host_End_Requested, host/hostevent.h): asked by
// the time it is written, synced and closed, its finish removes it instead
// and gives ECANCELED, the old file as it was.  For a file that proves
// something only together with the files written with it (the print list
// and its plot file), which an end asked must leave as they were.
void Cancel_Replacing_File_At_End(FILE* file);

// A copy of the open file fd (the copy kept of a damaged data file) put in
// place whole under new_path, only while no file has that name: at most
// its first size bytes, the size it had when it was opened, read from its
// start (host/hostread.h, Host_Read_Bytes: its position stays, and an end
// of the program asked stops the copy), written under a temporary of the
// file beside (Open_Replacing_File, so that a run's start removes it when
// it was left) and renamed as Finish_Replacing_File_As_New renames.  0
// copied, else the error number (EEXIST when the name is taken, ECANCELED
// when the end was asked); nothing is left behind when it fails.
int Copy_Open_File_As_New(int fd, long long size, const char* beside, const char* new_path);

// Closes a file the module wrote: a temporary of Open_Replacing_File is
// finished, any other file flushed and closed.  0 when everything reached
// the file, else the error number of the first failure (EIO when a write
// failed whose reason is not known).  0 for null.
int Close_Written_File(FILE* file);

// Removes the temporaries in folder (or, with subfolder, in its folder of
// that name) that no writer holds any more: regular files named exactly as
// Open_Replacing_File names them, not locked by a running process and not
// open in this one, carrying its mark for that name, or carrying no mark
// and empty, 0600 and this user's, as a temporary is before its first
// write (one made by name before its mark, or one that could not be
// marked), while no writer makes one in the folder.  Anything else stays:
// a link, a folder or a device under such a name, a file with another
// mark or with bytes and no mark (a name that only looks alike), a
// temporary whose lock cannot be asked (a file system without locks).  A
// subfolder that is a symbolic link is not cleaned: it leads out of the
// folder.  The number removed.
int Remove_Leftover_Temporaries(const char* folder, const char* subfolder = nullptr);

// The system calls that write, sync and close a temporary, replaceable by
// tests to make a disk full, an I/O error or a short write; null puts back
// write(2), fsync(2) and close(2).
typedef ssize_t (*ReplacingFileWrite)(int fd, const void* bytes, size_t count);
typedef int (*ReplacingFileSync)(int fd);
typedef int (*ReplacingFileClose)(int fd);
void Set_Replacing_File_Calls(ReplacingFileWrite write_call, ReplacingFileSync sync_call,
                              ReplacingFileClose close_call);
// The same for the call that asks whether a file may be written
// (Replacing_File_Protection); null puts back access(2).
typedef int (*ReplacingFileAccess)(const char* path, int mode);
void Set_Replacing_File_Access_Call(ReplacingFileAccess access_call);
// The same for the looks at the file to be replaced
// (Replacing_File_Protection, and the mode the new file takes from it):
// stat(2) where a link is followed, lstat(2) where it is not; a null call
// puts back the system's.
typedef int (*ReplacingFileLook)(const char* path, struct stat* status);
void Set_Replacing_File_Look_Calls(ReplacingFileLook stat_call, ReplacingFileLook lstat_call);
// The system calls that make, lock, mark and name a temporary,
// replaceable by tests to make a file system without unnamed files (the
// open with O_TMPFILE refused), a system without /proc (the link of
// /proc/self/fd/N refused with ENOENT), a random source that fails, a
// lock or mark that fails, or an I/O error of the look whether a
// temporary made by name still has its name once it is locked.  A null
// member, or null calls, puts back the system's own: open(2), linkat(2),
// flock(2), fsetxattr(2), getrandom(2), fstat(2).
struct TemporaryMakingCalls {
  int (*open_unnamed)(const char* folder, int flags, mode_t mode);
  int (*link)(int from_folder, const char* from, int to_folder, const char* to, int flags);
  int (*lock)(int fd, int operation);
  int (*mark)(int fd, const char* name, const void* value, size_t size, int flags);
  ssize_t (*random)(void* bytes, size_t count, unsigned flags);
  int (*look)(int fd, struct stat* status);
};
void Set_Temporary_Making_Calls(const TemporaryMakingCalls* calls);
// The same for the calls that finish a temporary, replaceable by tests that
// count or fail them (interrupted by a signal, each is made again): the
// mode of the file it replaces given to it, its rename over the file (the
// rename of Finish_Replacing_File; Finish_Replacing_File_As_New takes its
// name otherwise), and the removal of its mark from the file put in place:
// fchmod(2), rename(2), fremovexattr(2).
struct TemporaryFinishingCalls {
  int (*mode)(int fd, mode_t mode);
  int (*rename)(const char* from, const char* to);
  int (*unmark)(int fd, const char* name);
};
void Set_Temporary_Finishing_Calls(const TemporaryFinishingCalls* calls);
// Back to the state of a new process (tests): the system's calls, and
// every temporary still open abandoned.
void Restart_Replacing_Files(void);

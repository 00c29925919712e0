// Files replaced whole: temporaries beside the file, checked writes, the
// rename at the end, and the temporaries of killed runs removed.
#include "host/hostreplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostread.h"

static const char Temporary_Prefix[] = ".hohlprofil-tmp-";
// The mark a temporary carries from its making to its rename: an extended
// attribute whose value is the temporary's own name.  A file named alike
// but without it (a user's, another program's, a copy) is never taken for
// a leftover.
static const char Temporary_Mark[] = "user.hohlprofil.temporary";
enum {
  RANDOM_CHARACTERS = 6,  // the "XXXXXX" of mkstemp
  LOCK_ATTEMPTS = 3,      // a new temporary's lock refused or interrupted is tried so often
  MAKE_ATTEMPTS = 3,      // another program may take a new temporary's name away before it is locked
  NAME_ATTEMPTS = 100,    // names taken by others before an unnamed temporary gets one
  FOLDER_LOCK_ATTEMPTS = 50,  // a clean-up holds the folder for a moment; waited for so many times
  FOLDER_LOCK_WAIT_NS = 2000000,
};

struct ReplacingSlot {
  FILE* file;  // null while the slot is free
  int fd;
  int lock_fd;  // holds the temporary's lock until it is renamed or removed, -1 without
  int error;    // the first failure of a write or the close, 0 before
  bool closed;  // the stream has closed fd
  bool until_end;  // put in place only while the end of the program is not asked
  mode_t mode;     // taken once its bytes are all written and synced, before the rename
  char path[PATH_MAX];
  char temporary[PATH_MAX];
};

static ReplacingSlot Slots[REPLACING_FILES_MAX];
static ReplacingFileWrite Write_Call = write;
static ReplacingFileSync Sync_Call = fsync;
static ReplacingFileClose Close_Call = close;
static ReplacingFileAccess Access_Call = access;
static ReplacingFileLook Stat_Call = stat;
static ReplacingFileLook Lstat_Call = lstat;

static int Open_Unnamed(const char* folder, int flags, mode_t mode) { return open(folder, flags, mode); }
static int Look_At_Open(int fd, struct stat* status) { return fstat(fd, status); }
static const TemporaryMakingCalls System_Making_Calls = {Open_Unnamed, linkat, flock, fsetxattr, getrandom,
                                                         Look_At_Open};
static TemporaryMakingCalls Making = System_Making_Calls;

static int Rename_File(const char* from, const char* to) { return rename(from, to); }
static const TemporaryFinishingCalls System_Finishing_Calls = {fchmod, Rename_File, fremovexattr};
static TemporaryFinishingCalls Finishing = System_Finishing_Calls;

void Set_Replacing_File_Calls(ReplacingFileWrite write_call, ReplacingFileSync sync_call,
                              ReplacingFileClose close_call) {
  Write_Call = write_call ? write_call : write;
  Sync_Call = sync_call ? sync_call : fsync;
  Close_Call = close_call ? close_call : close;
}

void Set_Replacing_File_Access_Call(ReplacingFileAccess access_call) {
  Access_Call = access_call ? access_call : access;
}

void Set_Replacing_File_Look_Calls(ReplacingFileLook stat_call, ReplacingFileLook lstat_call) {
  Stat_Call = stat_call ? stat_call : stat;
  Lstat_Call = lstat_call ? lstat_call : lstat;
}

void Set_Temporary_Making_Calls(const TemporaryMakingCalls* calls) {
  const TemporaryMakingCalls& c = calls ? *calls : System_Making_Calls;
  const TemporaryMakingCalls& d = System_Making_Calls;
  Making = {c.open_unnamed ? c.open_unnamed : d.open_unnamed, c.link ? c.link : d.link,
            c.lock ? c.lock : d.lock, c.mark ? c.mark : d.mark, c.random ? c.random : d.random,
            c.look ? c.look : d.look};
}

void Set_Temporary_Finishing_Calls(const TemporaryFinishingCalls* calls) {
  const TemporaryFinishingCalls& c = calls ? *calls : System_Finishing_Calls;
  const TemporaryFinishingCalls& d = System_Finishing_Calls;
  Finishing = {c.mode ? c.mode : d.mode, c.rename ? c.rename : d.rename, c.unmark ? c.unmark : d.unmark};
}

void Restart_Replacing_Files(void) {
  Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
  Set_Replacing_File_Access_Call(nullptr);
  Set_Replacing_File_Look_Calls(nullptr, nullptr);
  Set_Temporary_Making_Calls(nullptr);
  Set_Temporary_Finishing_Calls(nullptr);
  for (ReplacingSlot& s : Slots)
    if (s.file) Abandon_Replacing_File(s.file);
}

/* ---- the stream over the temporary ---- */

// Writes all of the bytes or fails; after the first failure nothing more
// is written, so that the bytes after a lost block never reach the file.
static ssize_t Stream_Write(void* cookie, const char* bytes, size_t count) {
  ReplacingSlot* s = static_cast<ReplacingSlot*>(cookie);
  if (s->error) return 0;
  s->error = Host_Write_All(s->fd, bytes, count, Write_Call);
  return s->error ? 0 : ssize_t(count);  // fewer bytes than asked: the stream marks its error
}

// A close that a signal interrupted has let go of the descriptor all the
// same (it must not be closed again: the number may be another file's by
// now); its bytes were synced before it (Finish), so nothing is lost.
static int Stream_Close(void* cookie) {
  ReplacingSlot* s = static_cast<ReplacingSlot*>(cookie);
  s->closed = true;
  if (Close_Call(s->fd) == 0 || errno == EINTR) return 0;
  if (!s->error) s->error = errno ? errno : EIO;
  return -1;
}

/* ---- opening ---- */

// The mode the new file takes: the old file's, or that of a new file.  A
// symbolic link is replaced, not followed: its target's mode is not taken.
static mode_t Mode_For(const char* path) {
  struct stat status;
  if (Host_Retry_Interrupted([&] { return Lstat_Call(path, &status); }) == 0 && S_ISREG(status.st_mode))
    return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

static ReplacingSlot* Slot_Of(FILE* file) {
  if (!file) return nullptr;
  for (ReplacingSlot& s : Slots)
    if (s.file == file) return &s;
  return nullptr;
}

// The new temporary's name beside path into s->temporary; false when it
// does not fit.
static bool Name_Temporary(ReplacingSlot* s, const char* path) {
  const char* slash = std::strrchr(path, '/');
  const int folder_length = slash ? int(slash - path) + 1 : 0;
  const int n = std::snprintf(s->temporary, sizeof s->temporary, "%.*s%sXXXXXX", folder_length, path,
                              Temporary_Prefix);
  return n >= 0 && size_t(n) < sizeof s->temporary;
}

// Takes the lock of a temporary for as long as this process writes it:
// true when it holds the lock, and also where the file system keeps no
// locks (any failure but the two below), for no clean-up can take the
// file there either; false, errno telling why, when the lock is held
// elsewhere (EWOULDBLOCK) or the call was interrupted (EINTR), for the
// caller to try again.
static bool Take_Lock(ReplacingSlot* s) {
  s->lock_fd = fcntl(s->fd, F_DUPFD_CLOEXEC, 0);  // the lock outlives the stream's close until the rename
  if (s->lock_fd < 0) return false;
  if (Making.lock(s->lock_fd, LOCK_EX | LOCK_NB) == 0) return true;
  return errno != EWOULDBLOCK && errno != EINTR;
}

static void Release_Temporary(ReplacingSlot* s) {
  if (s->lock_fd >= 0) close(s->lock_fd);  // the lock ends with the last descriptor
  s->lock_fd = -1;
}

// Locks a new temporary, not yet marked: 0, or the error number of the
// last attempt, no lock then kept.  No clean-up holds its lock (a clean-up
// locks only marked temporaries, and the mark follows the lock), so a lock
// refused or interrupted is tried again, as often as LOCK_ATTEMPTS.
static int Lock_New_Temporary(ReplacingSlot* s) {
  int error = EIO;
  for (int attempt = 0; error && attempt < LOCK_ATTEMPTS; ++attempt) {
    error = Take_Lock(s) ? 0 : errno ? errno : EIO;
    if (error) Release_Temporary(s);
  }
  return error;
}

// The temporary's own name, after the last slash of its path.
static const char* Name_Of(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Marks the new temporary as this program's: 0, or the error number of the
// mark that failed (an I/O error, a full disk), which fails the temporary
// as a failed write would.  A file system without extended attributes of
// users, or a system that refuses them, keeps it unmarked: should its
// writer be killed, no clean-up takes it for a leftover, and it stays for
// the user to remove.
static int Mark_Temporary(const ReplacingSlot* s) {
  const char* name = Name_Of(s->temporary);
  if (Host_Retry_Interrupted([&] { return Making.mark(s->fd, Temporary_Mark, name, std::strlen(name), 0); }) == 0)
    return 0;
  if (errno == ENOTSUP || errno == ENOSYS || errno == EPERM || errno == EACCES) return 0;
  return errno ? errno : EIO;
}

// Six letters and digits in place of the temporary's last six characters,
// as mkstemp chooses them.  Where the system's random source fails (a
// kernel without it, a filter that refuses the call), the clock, the
// process id and a count of the names chosen make them: a name need not be
// secret, it need only differ from the last one, and one taken meanwhile
// is chosen anew.
static void Choose_Random_Name(ReplacingSlot* s) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned long long chosen = 0;
  unsigned char random[RANDOM_CHARACTERS];
  if (Making.random(random, sizeof random, 0) != ssize_t(sizeof random)) {
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long x = (static_cast<unsigned long long>(now.tv_sec) * 1000000000ULL + now.tv_nsec) ^
                           (static_cast<unsigned long long>(getpid()) << 40) ^ (++chosen * 0x9E3779B97F4A7C15ULL);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;  // mixed, so that every bit of the count moves every letter
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    for (int i = 0; i < RANDOM_CHARACTERS; ++i) random[i] = static_cast<unsigned char>(x >> (8 * i));
  }
  char* tail = s->temporary + std::strlen(s->temporary) - RANDOM_CHARACTERS;
  for (int i = 0; i < RANDOM_CHARACTERS; ++i) tail[i] = letters[random[i] % (sizeof letters - 1)];
}

// A temporary made without a name (O_TMPFILE) in path's folder, locked and
// marked, and only then given its name: a writer killed at any moment
// leaves either nothing or a temporary that carries its mark and no lock,
// which the next run's clean-up removes.  No other process can reach it
// before it is named, so a lock refused or interrupted is tried again.
// UNNAMED_NOT_MADE when the file system makes no unnamed files (or /proc
// is not there to name one by), for mkstemp to make the temporary instead;
// UNNAMED_FAILED, errno telling why, when it could not be locked, marked or
// named for another reason.
enum { UNNAMED_MADE, UNNAMED_NOT_MADE, UNNAMED_FAILED };
static int Make_Unnamed_Temporary(ReplacingSlot* s, const char* path) {
  const char* slash = std::strrchr(path, '/');
  std::string folder = slash ? std::string(path, size_t(slash - path) + 1) : std::string(".");
  const int flags = O_TMPFILE | O_WRONLY | O_CLOEXEC;
  s->fd = Host_Retry_Interrupted([&] { return Making.open_unnamed(folder.c_str(), flags, 0600); });
  if (s->fd < 0) return UNNAMED_NOT_MADE;
  int error = Lock_New_Temporary(s);
  bool link_failed = false;
  char self[40];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", s->fd);
  for (int attempt = 0; !error && attempt < NAME_ATTEMPTS; ++attempt) {
    Choose_Random_Name(s);
    if ((error = Mark_Temporary(s)) != 0) break;
    const auto name_it = [&] { return Making.link(AT_FDCWD, self, AT_FDCWD, s->temporary, AT_SYMLINK_FOLLOW); };
    if (Host_Retry_Interrupted(name_it) == 0) return UNNAMED_MADE;
    error = errno ? errno : EIO;
    link_failed = true;
    if (error == EEXIST) error = 0;  // taken: another name
  }
  if (!error) error = EEXIST;
  Release_Temporary(s);
  close(s->fd);
  s->fd = -1;
  errno = error;
  // Without /proc, or where unnamed files cannot be linked, mkstemp makes it.
  const bool not_linkable = error == ENOENT || error == EPERM || error == EINVAL || error == EXDEV;
  return link_failed && not_linkable ? UNNAMED_NOT_MADE : UNNAMED_FAILED;
}

int Replacing_File_Protection(const char* path, int follow_links) {
  struct stat status;
  if (!path || !*path) return 0;
  const ReplacingFileLook look = follow_links ? Stat_Call : Lstat_Call;
  if (Host_Retry_Interrupted([&] { return look(path, &status); }) != 0)
    return errno == ENOENT || errno == ENOTDIR ? 0 : errno;  // none there: nothing to protect
  // A link is replaced, a folder the rename cannot replace; a device, a
  // pipe or a socket is no file of the user's, and a file renamed over it
  // would take its place in its folder (/dev, say).
  if (S_ISLNK(status.st_mode) || S_ISDIR(status.st_mode)) return 0;
  if (!S_ISREG(status.st_mode)) return Not_Regular_File_Error(status.st_mode);
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FILE_WRITE_PROTECTED;
  if (Host_Retry_Interrupted([&] { return Access_Call(path, W_OK); }) == 0) return 0;
  if (errno == EACCES || errno == EPERM) return FILE_WRITE_PROTECTED;
  return errno ? errno : EIO;
}

// The folder of path, open and locked shared while a temporary is made
// in it by name (mkstemp): from its making to its mark the temporary is
// empty and unmarked, and a clean-up takes such a file for a killed
// writer's only while it holds the folder's lock alone.  The lock ends
// with the process, so a writer killed meanwhile leaves a file that the
// next run removes.  -1 when the folder cannot be opened or locked (one
// that may not be read, a file system without locks): the temporary is
// made all the same, and its lock taken next keeps a clean-up from it,
// which otherwise finds it gone and makes another.
static int Hold_Folder_For_Making(const char* path) {
  const char* slash = std::strrchr(path, '/');
  const std::string folder = slash ? std::string(path, size_t(slash - path) + 1) : std::string(".");
  const int fd = Host_Retry_Interrupted([&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return -1;
  for (int attempt = 0; attempt < FOLDER_LOCK_ATTEMPTS; ++attempt) {
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) return fd;
    if (errno == EWOULDBLOCK) {
      const struct timespec wait = {0, FOLDER_LOCK_WAIT_NS};
      nanosleep(&wait, nullptr);
    } else if (errno != EINTR) {
      break;
    }
  }
  close(fd);
  return -1;
}

static void Release_Folder(int fd) {
  if (fd >= 0) close(fd);  // and its lock
}

// The new temporary of s removed, not yet a stream: null, errno error.
static FILE* Drop_New_Temporary(ReplacingSlot* s, int error) {
  Release_Temporary(s);
  close(s->fd);
  unlink(s->temporary);
  errno = error;
  return nullptr;
}

// A new temporary beside path, whatever stands at path.
static FILE* Open_Temporary(const char* path) {
  ReplacingSlot* s = nullptr;
  for (ReplacingSlot& free_slot : Slots)
    if (!free_slot.file) {
      s = &free_slot;
      break;
    }
  if (!s) {
    errno = EMFILE;
    return nullptr;
  }
  if (!Name_Temporary(s, path) || std::strlen(path) >= sizeof s->path) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  std::snprintf(s->path, sizeof s->path, "%s", path);
  const size_t name_length = std::strlen(s->temporary);
  s->lock_fd = -1;
  const int made = Make_Unnamed_Temporary(s, path);
  if (made == UNNAMED_FAILED) return nullptr;
  const bool unnamed = made == UNNAMED_MADE;
  const int folder = unnamed ? -1 : Hold_Folder_For_Making(path);
  for (int attempt = 0; !unnamed; ++attempt) {
    s->fd = Host_Retry_Interrupted([&] {
      std::memset(s->temporary + name_length - RANDOM_CHARACTERS, 'X', RANDOM_CHARACTERS);
      return mkostemp(s->temporary, O_CLOEXEC);
    });
    if (s->fd < 0) {
      const int error = errno;
      Release_Folder(folder);
      errno = error;
      return nullptr;
    }
    // Named and not yet marked: a lock or a look that fails must not
    // leave it.
    int error = Lock_New_Temporary(s);
    struct stat status;
    if (!error && Host_Retry_Interrupted([&] { return Making.look(s->lock_fd, &status); }) != 0)
      error = errno ? errno : EIO;
    if (error) {
      Release_Folder(folder);
      return Drop_New_Temporary(s, error);
    }
    if (status.st_nlink > 0) break;
    // Its name was taken away in the moment before the lock (by a program
    // that removes temporaries by their name alone), and may be another's
    // by now: another is made.
    Release_Temporary(s);
    close(s->fd);
    if (attempt + 1 == MAKE_ATTEMPTS) {
      Release_Folder(folder);
      errno = ENOENT;
      return nullptr;
    }
  }
  const int mark_error = unnamed ? 0 : Mark_Temporary(s);
  Release_Folder(folder);
  if (mark_error) return Drop_New_Temporary(s, mark_error);
  // It stays 0600, as it was made, until its bytes are written: where it
  // could not be marked (no extended attributes), a writer killed before
  // its first write leaves it empty and 0600, which a clean-up knows as a
  // temporary, and the mode of the file it replaces would hide it.
  s->mode = Mode_For(path);
  s->error = 0;
  s->closed = false;
  s->until_end = false;
  static const cookie_io_functions_t calls = {nullptr, Stream_Write, nullptr, Stream_Close};
  s->file = fopencookie(s, "w", calls);
  return s->file ? s->file : Drop_New_Temporary(s, errno);
}

FILE* Open_Replacing_File(const char* path) {
  if (!path || !*path) {
    errno = ENOENT;
    return nullptr;
  }
  if (const int protection = Replacing_File_Protection(path, 0)) {
    errno = protection;
    return nullptr;
  }
  return Open_Temporary(path);
}

void Cancel_Replacing_File_At_End(FILE* file) {
  if (ReplacingSlot* s = Slot_Of(file)) s->until_end = true;
}

int Is_Replacing_File(FILE* file) { return Slot_Of(file) ? 1 : 0; }

int Replacing_File_Error(FILE* file) {
  const ReplacingSlot* s = Slot_Of(file);
  return s ? s->error : 0;
}

/* ---- finishing ---- */

// The temporary onto new_path only while that name is free.  A file system
// without that kind of rename takes a hard link, which fails the same way.
static int Rename_As_New(const char* temporary, const char* new_path) {
  const auto rename_as_new = [&] { return renameat2(AT_FDCWD, temporary, AT_FDCWD, new_path, RENAME_NOREPLACE); };
  if (Host_Retry_Interrupted(rename_as_new) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (Host_Retry_Interrupted([&] { return link(temporary, new_path); }) != 0) return -1;
  unlink(temporary);
  return 0;
}

// Everything written, synced and closed, then renamed: the first failure's
// error number, or 0.  The slot is free afterwards.
static int Finish(ReplacingSlot* s, const char* new_path, bool replace) {
  int error = 0;
  if (std::fflush(s->file) != 0 || std::ferror(s->file)) error = s->error ? s->error : EIO;
  if (!error && Host_Retry_Interrupted([&] { return Sync_Call(s->fd); }) != 0) error = errno ? errno : EIO;
  // The mode of the file it replaces, now that its bytes are in it; one a
  // file system keeps no modes for (a share) leaves it 0600.
  if (!error) Host_Retry_Interrupted([&] { return Finishing.mode(s->fd, s->mode); });
  if (std::fclose(s->file) != 0 && !error) error = s->error ? s->error : EIO;
  assert(s->closed);
  s->file = nullptr;
  if (!error && s->until_end && Host_End_Requested()) error = ECANCELED;  // asked last, before the rename
  if (!error) {
    const int renamed = replace ? Host_Retry_Interrupted([&] { return Finishing.rename(s->temporary, new_path); })
                                : Rename_As_New(s->temporary, new_path);
    if (renamed != 0) error = errno ? errno : EIO;
  }
  if (!error)  // the file in place is no temporary
    Host_Retry_Interrupted([&] { return Finishing.unmark(s->lock_fd, Temporary_Mark); });
  if (error) unlink(s->temporary);
  Release_Temporary(s);
  return error;
}

int Finish_Replacing_File(FILE* file) {
  ReplacingSlot* s = Slot_Of(file);
  return s ? Finish(s, s->path, true) : EBADF;
}

int Finish_Replacing_File_As_New(FILE* file, const char* new_path) {
  ReplacingSlot* s = Slot_Of(file);
  if (!s) return EBADF;
  if (!new_path || !*new_path) {
    Abandon_Replacing_File(file);
    return ENOENT;
  }
  return Finish(s, new_path, false);
}

void Abandon_Replacing_File(FILE* file) {
  ReplacingSlot* s = Slot_Of(file);
  if (!s) return;
  s->error = s->error ? s->error : ECANCELED;  // the buffered rest is not written
  std::fclose(s->file);
  s->file = nullptr;
  unlink(s->temporary);
  Release_Temporary(s);
}

// Into the stream in context; a failure stays in the stream for the finish
// to name.
static int Put_In_Stream(void* context, const char* bytes, size_t count) {
  return std::fwrite(bytes, 1, count, static_cast<FILE*>(context)) == count ? 0 : EIO;
}

int Copy_Open_File_As_New(int fd, long long size, const char* beside, const char* new_path) {
  if (fd < 0 || size < 0) return EBADF;
  if (!beside || !*beside) return ENOENT;
  FILE* out = Open_Temporary(beside);  // beside is not replaced: it may be write-protected
  if (!out) return errno ? errno : EIO;
  const int error = Host_Read_Bytes(fd, size, Put_In_Stream, out);
  if (error && !std::ferror(out)) {  // the read failed, or the end was asked
    Abandon_Replacing_File(out);
    return error;
  }
  return Finish_Replacing_File_As_New(out, new_path);  // a write that failed is named here
}

int Close_Written_File(FILE* file) {
  if (!file) return 0;
  if (Is_Replacing_File(file)) return Finish_Replacing_File(file);
  // A stream of its own: buffered writes fail late, and the error flag
  // remembers earlier failures whose reason is gone.
  int error = 0;
  if (std::ferror(file)) error = EIO;
  if (!error && std::fflush(file) != 0) error = errno ? errno : EIO;
  if (std::fclose(file) != 0 && !error) error = errno ? errno : EIO;
  return error;
}

/* ---- leftovers of killed runs ---- */

// ".hohlprofil-tmp-" and the six letters or digits of mkstemp, nothing more.
static bool Is_Temporary_Name(const char* name) {
  const size_t prefix_length = sizeof Temporary_Prefix - 1;
  if (std::strncmp(name, Temporary_Prefix, prefix_length) != 0) return false;
  const char* p = name + prefix_length;
  for (int i = 0; i < RANDOM_CHARACTERS; ++i, ++p)
    if (!std::isalnum(static_cast<unsigned char>(*p))) return false;
  return *p == '\0';
}

static bool Same_File(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A temporary this process writes: its lock would not keep it from this
// process where the file system's locks belong to processes (NFS).
static bool Is_Open_Here(const struct stat& status) {
  for (const ReplacingSlot& s : Slots) {
    struct stat held;
    if (s.file && fstat(s.lock_fd >= 0 ? s.lock_fd : s.fd, &held) == 0 && Same_File(held, status)) return true;
  }
  return false;
}

// What the open file carries of the mark of this program's temporary of
// that name: the mark, none at all (also on a file system without
// extended attributes), or another value or a look that failed.
enum { MARK_OWN, MARK_NONE, MARK_OTHER };
static int Mark_Of(int fd, const char* name) {
  char value[NAME_MAX + 1];
  const ssize_t n = fgetxattr(fd, Temporary_Mark, value, sizeof value);
  if (n < 0) return errno == ENODATA || errno == ENOTSUP ? MARK_NONE : MARK_OTHER;
  return size_t(n) == std::strlen(name) && std::memcmp(value, name, size_t(n)) == 0 ? MARK_OWN : MARK_OTHER;
}

// Whether a file without the mark looks as a temporary looks from its
// making to its first write: empty, 0600 as it is made, this user's.  A
// writer killed in that time (before the mark of one made by name, or at
// any moment before the first write where it could not be marked) left it
// so; it holds nothing.
static bool Looks_Unmarked_New(const struct stat& status) {
  return status.st_size == 0 && (status.st_mode & 07777) == 0600 && status.st_uid == geteuid();
}

// Whether name in the open folder dir is a temporary whose writer is gone,
// and then removed.  Only a regular file is opened (a device could act on
// its open), never through a link; the lock taken shows that no writer
// holds it, and the name must still be the file locked.  It must carry
// this program's mark, or carry none and look as a new temporary made by
// name, while no writer makes one in the folder (the folder's lock taken
// alone): a writer holds that lock from before it makes its temporary to
// its mark.
static bool Remove_If_Left(DIR* dir, const char* name) {
  const int folder = dirfd(dir);
  struct stat named, held;
  if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) || Is_Open_Here(named))
    return false;
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = openat(folder, name, O_RDWR | flags);  // a lock on NFS needs a file open for writing
  if (fd < 0) fd = openat(folder, name, O_RDONLY | flags);
  if (fd < 0) return false;
  bool removed = false;
  const int mark = fstat(fd, &held) == 0 && Same_File(held, named) ? Mark_Of(fd, name) : MARK_OTHER;
  const bool unmarked = mark == MARK_NONE && Looks_Unmarked_New(held);
  if ((mark == MARK_OWN || (unmarked && flock(folder, LOCK_EX | LOCK_NB) == 0)) &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
      (mark == MARK_OWN || Looks_Unmarked_New(held)) &&
      fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && Same_File(held, named))
    removed = unlinkat(folder, name, 0) == 0;
  if (unmarked) flock(folder, LOCK_UN);
  close(fd);
  return removed;
}

// The folder to clean, open: folder as it is named, or its entry
// subfolder, taken only when it is a folder itself and never through a
// symbolic link, which would lead out of it.  -1 when there is none.
static int Open_Folder_To_Clean(const char* folder, const char* subfolder) {
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  const int fd = open(folder, flags);
  if (fd < 0 || !subfolder) return fd;
  const int sub = openat(fd, subfolder, flags | O_NOFOLLOW);
  close(fd);
  return sub;
}

int Remove_Leftover_Temporaries(const char* folder, const char* subfolder) {
  if (!folder || !*folder) return 0;
  assert(!subfolder || (*subfolder && !std::strchr(subfolder, '/')));
  const int fd = Open_Folder_To_Clean(folder, subfolder);
  if (fd < 0) return 0;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = readdir(dir))
    if (Is_Temporary_Name(entry->d_name) && Remove_If_Left(dir, entry->d_name)) ++removed;
  closedir(dir);
  return removed;
}

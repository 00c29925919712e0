// Files replaced whole: temporaries beside the file, checked writes, the
// rename at the end, and the temporaries of killed runs removed.
#include "host/hostreplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "host/hostfileerror.h"
#include "host/hostread.h"

static const char Temporary_Mark[] = ".tmp-";
enum { RANDOM_CHARACTERS = 6 };  // the "XXXXXX" of mkstemp

struct ReplacingSlot {
  FILE* file;  // null while the slot is free
  int fd;
  int error;    // the first failure of a write or the close, 0 before
  bool closed;  // the stream has closed fd
  char path[PATH_MAX];
  char temporary[PATH_MAX];
};

static ReplacingSlot Slots[REPLACING_FILES_MAX];
static ReplacingFileWrite Write_Call = write;
static ReplacingFileSync Sync_Call = fsync;
static ReplacingFileClose Close_Call = close;
static ReplacingFileAccess Access_Call = access;

void Set_Replacing_File_Calls(ReplacingFileWrite write_call, ReplacingFileSync sync_call,
                              ReplacingFileClose close_call) {
  Write_Call = write_call ? write_call : write;
  Sync_Call = sync_call ? sync_call : fsync;
  Close_Call = close_call ? close_call : close;
}

void Set_Replacing_File_Access_Call(ReplacingFileAccess access_call) {
  Access_Call = access_call ? access_call : access;
}

void Restart_Replacing_Files(void) {
  Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
  Set_Replacing_File_Access_Call(nullptr);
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

static int Stream_Close(void* cookie) {
  ReplacingSlot* s = static_cast<ReplacingSlot*>(cookie);
  s->closed = true;
  if (Close_Call(s->fd) == 0) return 0;
  if (!s->error) s->error = errno ? errno : EIO;
  return -1;
}

/* ---- opening ---- */

// The mode the new file takes: the old file's, or that of a new file.  A
// symbolic link is replaced, not followed: its target's mode is not taken.
static mode_t Mode_For(const char* path) {
  struct stat status;
  if (lstat(path, &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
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

int Replacing_File_Protection(const char* path, int follow_links) {
  struct stat status;
  if (!path || !*path) return 0;
  if ((follow_links ? stat(path, &status) : lstat(path, &status)) != 0)
    return errno == ENOENT || errno == ENOTDIR ? 0 : errno;  // none there: nothing to protect
  if (!S_ISREG(status.st_mode)) return 0;  // a link, or a folder that the rename cannot replace
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FILE_WRITE_PROTECTED;
  if (Access_Call(path, W_OK) == 0) return 0;
  if (errno == EACCES || errno == EPERM) return FILE_WRITE_PROTECTED;
  return errno ? errno : EIO;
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
  const int n = std::snprintf(s->temporary, sizeof s->temporary, "%s%s%ld-XXXXXX", path, Temporary_Mark,
                              long(getpid()));
  if (n < 0 || size_t(n) >= sizeof s->temporary) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  std::snprintf(s->path, sizeof s->path, "%s", path);
  s->fd = mkostemp(s->temporary, O_CLOEXEC);
  if (s->fd < 0) return nullptr;
  fchmod(s->fd, Mode_For(path));  // mkstemp makes it 0600
  s->error = 0;
  s->closed = false;
  static const cookie_io_functions_t calls = {nullptr, Stream_Write, nullptr, Stream_Close};
  s->file = fopencookie(s, "w", calls);
  if (!s->file) {
    const int error = errno;
    close(s->fd);
    unlink(s->temporary);
    errno = error;
  }
  return s->file;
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

int Is_Replacing_File(FILE* file) { return Slot_Of(file) ? 1 : 0; }

int Replacing_File_Error(FILE* file) {
  const ReplacingSlot* s = Slot_Of(file);
  return s ? s->error : 0;
}

/* ---- finishing ---- */

// The temporary onto new_path only while that name is free.  A file system
// without that kind of rename takes a hard link, which fails the same way.
static int Rename_As_New(const char* temporary, const char* new_path) {
  if (renameat2(AT_FDCWD, temporary, AT_FDCWD, new_path, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (link(temporary, new_path) != 0) return -1;
  unlink(temporary);
  return 0;
}

// Everything written, synced and closed, then renamed: the first failure's
// error number, or 0.  The slot is free afterwards.
static int Finish(ReplacingSlot* s, const char* new_path, bool replace) {
  int error = 0;
  if (std::fflush(s->file) != 0 || std::ferror(s->file)) error = s->error ? s->error : EIO;
  if (!error && Sync_Call(s->fd) != 0) error = errno ? errno : EIO;
  if (std::fclose(s->file) != 0 && !error) error = s->error ? s->error : EIO;
  assert(s->closed);
  s->file = nullptr;
  if (!error) {
    const int renamed = replace ? rename(s->temporary, new_path) : Rename_As_New(s->temporary, new_path);
    if (renamed != 0) error = errno ? errno : EIO;
  }
  if (error) unlink(s->temporary);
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

// The process id of a temporary's writer when name is "BASE.tmp-PID-XXXXXX"
// with base the file's name; else 0.
static long Temporary_Writer(const char* name, const char* base, size_t base_length) {
  if (std::strncmp(name, base, base_length) != 0) return 0;
  const char* p = name + base_length;
  const size_t mark_length = sizeof Temporary_Mark - 1;
  if (std::strncmp(p, Temporary_Mark, mark_length) != 0) return 0;
  p += mark_length;
  long pid = 0;
  const char* digits = p;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    if (pid > (LONG_MAX - 9) / 10) return 0;
    pid = pid * 10 + (*p - '0');
  }
  if (p == digits || *p != '-') return 0;
  ++p;
  for (int i = 0; i < RANDOM_CHARACTERS; ++i, ++p)
    if (!std::isalnum(static_cast<unsigned char>(*p))) return 0;
  return *p == '\0' ? pid : 0;
}

// kill with signal 0 asks only whether the process is there.
static bool Writer_Runs(long pid) {
  if (pid <= 0 || pid > long(INT_MAX)) return false;
  return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

int Remove_Leftover_Temporaries(const char* path) {
  if (!path || !*path) return 0;
  const char* slash = std::strrchr(path, '/');
  const char* base = slash ? slash + 1 : path;
  const size_t base_length = std::strlen(base);
  if (base_length == 0) return 0;
  char folder[PATH_MAX];
  if (!slash)
    std::strcpy(folder, ".");
  else if (slash == path)
    std::strcpy(folder, "/");
  else if (size_t(slash - path) < sizeof folder)
    std::snprintf(folder, sizeof folder, "%.*s", int(slash - path), path);
  else
    return 0;
  DIR* dir = opendir(folder);
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const long pid = Temporary_Writer(entry->d_name, base, base_length);
    if (pid == 0 || Writer_Runs(pid)) continue;
    struct stat status;
    if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
      continue;
    if (unlinkat(dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

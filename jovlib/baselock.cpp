// The advisory lock of the component base that serialises two runs on one
// component.
#include "jovlib/baselock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "host/hostfileerror.h"
#include "jovlib/basepath.h"

static int Lock_Fd = -1;  // the open lock file while this run holds it
static char Lock_Path[BASE_PATH_MAX + 1];
static int Lock_Error = 0;
static BaseLockPause Pause = nullptr;
static BaseLockOpened Opened = nullptr;

int Base_Lock_Error(void) { return Lock_Error; }
const char* Base_Lock_Path(void) { return Lock_Path; }
void Set_Base_Lock_Pause(BaseLockPause pause) { Pause = pause; }
void Set_Base_Lock_Opened(BaseLockOpened opened) { Opened = opened; }

// A signal caught meanwhile cuts the sleep short: in a window run the end
// of the program was asked (SIGTERM, SIGINT, SIGHUP), which a wait must
// not hold up.
static int Sleep_Milliseconds(int ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  return nanosleep(&t, nullptr) != 0 && errno == EINTR;
}

// Errors after which no file can be made beside the base: the folder is
// missing or may not be written, so no run can write the component's files
// there either, and there is nothing to serialise.
static bool Folder_Takes_No_Files(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR;
}

// The lock file, made when missing; -1 with errno when it cannot be opened.
// Never through a symbolic link, and never waiting on a special file.
static int Open_Lock_File(void) {
  const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = open(Lock_Path, O_RDWR | O_CREAT | flags, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    const int error = errno;
    fd = open(Lock_Path, O_RDONLY | flags);  // a lock file in a folder we may not write: lock it all the same
    if (fd < 0) errno = error;
  }
  return fd;
}

// Whether the locked file is still the one at the lock file's path: its
// holder may have removed it between our open and our lock.
static bool Is_At_Lock_Path(int fd) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(Lock_Path, &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

int Lock_Component_Base(void) {
  if (Lock_Fd >= 0) return BASE_LOCK_TAKEN;
  Lock_Error = 0;
  if (!Compose_Base_Path(Lock_Path, ".LCK", sizeof Lock_Path)) {
    Lock_Error = ENAMETOOLONG;
    return BASE_LOCK_FAILED;
  }
  for (int waited = 0;;) {
    const int fd = Open_Lock_File();
    if (fd < 0) {
      if (Folder_Takes_No_Files(errno)) return BASE_LOCK_TAKEN;
      Lock_Error = errno;
      struct stat named;  // a socket at the name fails with ENXIO, "no such device"
      if (Lock_Error == ENXIO && lstat(Lock_Path, &named) == 0 && !S_ISREG(named.st_mode))
        Lock_Error = Not_Regular_File_Error(named.st_mode);
      return BASE_LOCK_FAILED;
    }
    if (Opened) Opened(Lock_Path);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (Is_At_Lock_Path(fd)) {
        Lock_Fd = fd;
        return BASE_LOCK_TAKEN;
      }
      close(fd);  // released and removed by its holder just now: the next one
      continue;
    }
    const int error = errno;
    close(fd);
    if (error == ENOLCK || error == EOPNOTSUPP) return BASE_LOCK_TAKEN;  // the file system keeps no locks
    if (error != EWOULDBLOCK) {
      Lock_Error = error;
      return BASE_LOCK_FAILED;
    }
    if (waited >= BASE_LOCK_WAIT_MS) return BASE_LOCK_IN_USE;
    if ((Pause ? Pause : Sleep_Milliseconds)(BASE_LOCK_STEP_MS)) return BASE_LOCK_IN_USE;  // no more waiting
    waited += BASE_LOCK_STEP_MS;
  }
}

void Unlock_Component_Base(void) {
  if (Lock_Fd < 0) return;
  // Removed before letting go, so that a run waiting on it takes a new
  // one; not when someone else removed it meanwhile and another run made
  // a new one.
  if (Is_At_Lock_Path(Lock_Fd)) unlink(Lock_Path);
  close(Lock_Fd);
  Lock_Fd = -1;
}

void Restart_Base_Lock(void) {
  Unlock_Component_Base();
  Pause = nullptr;
  Opened = nullptr;
  Lock_Error = 0;
}

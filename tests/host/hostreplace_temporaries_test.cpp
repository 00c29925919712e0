// How the temporary of a file replaced whole is made: without unnamed
// files, /proc or a random source it is made all the same, named as any,
// marked and locked; a lock or mark that fails is tried again or fails the
// temporary with its reason and leaves none, one whose name is taken away
// before its lock is made anew, and an I/O error of the look at its name
// fails it and leaves none.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/hostreplace.h"
#include "hostreplace_fixture.h"
#include "testutil.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace hostreplace {

namespace {

// The calls that make a temporary, failing as told: the open of an unnamed
// file, the link that names it, its lock (the first lock_failures times,
// -1 for every time) and its mark each with their error number, 0 for
// the system's own; a random source that fails.  Each counts its calls.
struct MakingFault {
  int open_error, link_error, lock_error, lock_failures, mark_error;
  bool random_fails;
  int opens, links, locks, marks, randoms;
};
MakingFault making;

int Open_Failing(const char* folder, int flags, mode_t mode) {
  ++making.opens;
  if (!making.open_error) return open(folder, flags, mode);
  errno = making.open_error;
  return -1;
}
int Link_Failing(int from_folder, const char* from, int to_folder, const char* to, int flags) {
  ++making.links;
  if (!making.link_error) return linkat(from_folder, from, to_folder, to, flags);
  errno = making.link_error;
  return -1;
}
int Lock_Failing(int fd, int operation) {
  if (making.locks++ >= making.lock_failures && making.lock_failures >= 0) return flock(fd, operation);
  errno = making.lock_error;
  return -1;
}
int Mark_Failing(int fd, const char* name, const void* value, size_t size, int flags) {
  ++making.marks;
  if (!making.mark_error) return fsetxattr(fd, name, value, size, flags);
  errno = making.mark_error;
  return -1;
}
ssize_t Random_Failing(void* bytes, size_t count, unsigned flags) {
  ++making.randoms;
  if (!making.random_fails) return getrandom(bytes, count, flags);
  errno = ENOSYS;
  return -1;
}

void Make_Temporaries_As(const MakingFault& fault, int (*lock)(int fd, int operation) = Lock_Failing) {
  making = fault;
  const TemporaryMakingCalls calls = {Open_Failing, Link_Failing, lock, Mark_Failing, Random_Failing, nullptr};
  Set_Temporary_Making_Calls(&calls);
}

// The one temporary in the folder while its file is written: "" when there
// is none or more than one.
std::string Temporary_In(const TempDir& dir, const std::string& besides) {
  std::string found;
  for (const std::string& name : dir.Names()) {
    if (name == besides) continue;
    if (!found.empty()) return "";
    found = name;
  }
  return found;
}

bool Is_Temporary_Name(const std::string& name) {
  const std::string prefix = ".hohlprofil-tmp-";
  return name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0 &&
         std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The mark the temporary carries, "" for none.
std::string Mark_Of(const std::string& path) {
  char mark[64] = {};
  const ssize_t n = getxattr(path.c_str(), "user.hohlprofil.temporary", mark, sizeof mark);
  return n > 0 ? std::string(mark, static_cast<size_t>(n)) : "";
}

// Whether another open of the file finds it locked.
bool Is_Locked(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return locked;
}

// Yesterday's B_01.INP in dir, and a temporary to replace it made by the
// calls failing as told, lock locking (null, errno telling why, when none
// was made).
FILE* Replace_Yesterdays_File(const TempDir& dir, const MakingFault& fault,
                              int (*lock)(int fd, int operation) = Lock_Failing) {
  Write_File_Bytes(dir.File("B_01.INP"), "gestern\n");
  Make_Temporaries_As(fault, lock);
  errno = 0;
  return Open_Replacing_File(dir.File("B_01.INP").c_str());
}

// The temporary of B_01.INP while it is written: named as any, and marked
// and locked as told.
void Expect_Temporary(const TempDir& dir, bool marked, bool locked) {
  const std::string temporary = Temporary_In(dir, "B_01.INP");
  EXPECT_TRUE(Is_Temporary_Name(temporary)) << temporary;
  EXPECT_EQ(Mark_Of(dir.File(temporary)), marked ? temporary : "");
  EXPECT_EQ(Is_Locked(dir.File(temporary)), locked);
}

// The temporary of Replace_Yesterdays_File, file: when it was made, marked
// and locked as told while it is written, and put in place; else not made
// for the reason error.  Either way no temporary is left beside B_01.INP.
void Expect_Replaced_Or_Refused(const TempDir& dir, FILE* file, int error, bool marked, bool locked) {
  if (error) {
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(errno, error);
  } else {
    ASSERT_NE(file, nullptr) << std::strerror(errno);
    std::fputs("heute\n", file);
    std::fflush(file);
    Expect_Temporary(dir, marked, locked);
    EXPECT_EQ(Finish_Replacing_File(file), 0);
  }
  Set_Temporary_Making_Calls(nullptr);
  EXPECT_EQ(Read_File_Bytes(dir.File("B_01.INP")), error ? "gestern\n" : "heute\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_01.INP"});
}

}  // namespace

// Where the file system makes no file without a name (NFS, some overlay
// and FUSE mounts: the open refused, or a kernel that knows no O_TMPFILE
// and takes it for a folder), or /proc is not there to name one by (the
// link refused with ENOENT), mkstemp makes the temporary: nothing tested
// that way, and an open refused taken as final, or a link without /proc
// taken as a failure, would have failed every save there.  A random source
// that fails made the save fail: the temporary takes its name from the
// clock, the process id and a count instead.  Each writes the file whole,
// and while it is written its temporary is named as any, marked and
// locked.
TEST(ReplacingFile, WithoutUnnamedFilesProcOrARandomSourceATemporaryIsMadeAllTheSame) {
  const struct {
    const char* what;
    MakingFault fault;
  } cases[] = {
      {"no unnamed files", {EOPNOTSUPP, 0, 0, 0, 0, false, 0, 0, 0, 0, 0}},
      {"a kernel without O_TMPFILE", {EISDIR, 0, 0, 0, 0, false, 0, 0, 0, 0, 0}},
      {"no /proc", {0, ENOENT, 0, 0, 0, false, 0, 0, 0, 0, 0}},
      {"no random source", {0, 0, 0, 0, 0, true, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    FILE* file = Replace_Yesterdays_File(dir, c.fault);
    ASSERT_NE(file, nullptr) << std::strerror(errno);
    FILE* second = Open_Replacing_File(dir.File("B_02.INP").c_str());  // a name of its own
    ASSERT_NE(second, nullptr) << std::strerror(errno);
    Abandon_Replacing_File(second);
    Write_Lines(file, 3000);
    std::fflush(file);
    Expect_Temporary(dir, true, true);
    EXPECT_EQ(Finish_Replacing_File(file), 0);
    Set_Temporary_Making_Calls(nullptr);
    EXPECT_EQ(Read_File_Bytes(dir.File("B_01.INP")), Lines_Text(3000));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_01.INP"});
    EXPECT_EQ(making.opens, 2);
    EXPECT_EQ(making.links, c.fault.open_error ? 0 : 2);  // the unnamed file was tried, and named
    EXPECT_EQ(making.randoms, making.links);
  }
}

// The results of the lock and the mark of a temporary made without a name
// were not looked at: it was named unlocked, where a clean-up could take it
// from under its writer, or unmarked, and the save went on.  A lock
// interrupted is tried again, one held elsewhere fails the temporary with
// its reason; a file system without locks keeps it unlocked, as one
// without extended attributes keeps it unmarked.  A mark that fails
// otherwise (an I/O error) fails the temporary with its reason, made with
// a name or without: the old file stays as it was, and no temporary.
// A temporary made by name whose lock was refused or interrupted was taken
// for one a clean-up held and left as it was: unmarked, it stayed in the
// folder for good.  Its lock is tried again as that of one made without a
// name, and when it still fails the temporary is removed.
TEST(ReplacingFile, ALockOrMarkThatFailsIsTriedAgainOrFailsTheTemporaryWithItsReason) {
  const struct {
    const char* what;
    MakingFault fault;
    int error;  // of the open, 0 for a temporary made
    bool locked, marked;
  } cases[] = {
      {"a lock interrupted once", {0, 0, EINTR, 1, 0, false, 0, 0, 0, 0, 0}, 0, true, true},
      {"a lock held elsewhere", {0, 0, EWOULDBLOCK, -1, 0, false, 0, 0, 0, 0, 0}, EWOULDBLOCK, false, false},
      {"no locks", {0, 0, ENOLCK, -1, 0, false, 0, 0, 0, 0, 0}, 0, false, true},
      {"no extended attributes", {0, 0, 0, 0, ENOTSUP, false, 0, 0, 0, 0, 0}, 0, true, false},
      {"a mark failing", {0, 0, 0, 0, EIO, false, 0, 0, 0, 0, 0}, EIO, false, false},
      {"no extended attributes, by name", {EOPNOTSUPP, 0, 0, 0, ENOTSUP, false, 0, 0, 0, 0, 0}, 0, true, false},
      {"a mark failing, by name", {EOPNOTSUPP, 0, 0, 0, EIO, false, 0, 0, 0, 0, 0}, EIO, false, false},
      {"a lock interrupted every time", {0, 0, EINTR, -1, 0, false, 0, 0, 0, 0, 0}, EINTR, false, false},
      {"a lock interrupted once, by name", {EOPNOTSUPP, 0, EINTR, 1, 0, false, 0, 0, 0, 0, 0}, 0, true, true},
      {"a lock held twice, by name", {EOPNOTSUPP, 0, EWOULDBLOCK, 2, 0, false, 0, 0, 0, 0, 0}, 0, true, true},
      {"a lock held elsewhere, by name",
       {EOPNOTSUPP, 0, EWOULDBLOCK, -1, 0, false, 0, 0, 0, 0, 0}, EWOULDBLOCK, false, false},
      {"a lock interrupted every time, by name",
       {EOPNOTSUPP, 0, EINTR, -1, 0, false, 0, 0, 0, 0, 0}, EINTR, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Expect_Replaced_Or_Refused(dir, Replace_Yesterdays_File(dir, c.fault), c.error, c.marked, c.locked);
    EXPECT_GT(c.fault.lock_error ? making.locks : making.marks, 0);
    if (c.error && c.error == c.fault.lock_error) {
      EXPECT_EQ(making.locks, 3);  // tried three times, then said
    }
  }
}

namespace {

// A lock whose file loses its name just before, as if another program had
// removed it: the first `removals` times, -1 for every time.
int removals, removal_locks;
int Lock_After_The_Name_Is_Gone(int fd, int operation) {
  if (removal_locks++ < removals || removals < 0) {
    char self[40], name[PATH_MAX];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(self, name, sizeof name - 1);
    if (n > 0) unlink(std::string(name, static_cast<size_t>(n)).c_str());
  }
  return flock(fd, operation);
}

}  // namespace

// A temporary made by name that loses its name before it is locked is made
// anew under another; when it loses every name, the temporary fails as a
// file not there: said as "locked elsewhere", the reason would be wrong.
// The old file stays as it was, and no temporary.
TEST(ReplacingFile, ATemporaryWhoseNameIsTakenAwayBeforeItsLockIsMadeAnew) {
  const struct {
    const char* what;
    int removals, error;
  } cases[] = {{"its first name taken away", 1, 0}, {"every name taken away", -1, ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    removals = c.removals;
    removal_locks = 0;
    const MakingFault no_unnamed_files = {EOPNOTSUPP, 0, 0, 0, 0, false, 0, 0, 0, 0, 0};
    FILE* file = Replace_Yesterdays_File(dir, no_unnamed_files, Lock_After_The_Name_Is_Gone);
    Expect_Replaced_Or_Refused(dir, file, c.error, true, true);
    EXPECT_EQ(removal_locks, c.error ? 3 : 2);
  }
}

namespace {

int Look_Failing(int, struct stat*) {
  errno = EIO;
  return -1;
}

}  // namespace

// The look whether a temporary made by name still had its name once it was
// locked failed with an I/O error: the temporary was taken for one whose
// name had been taken away and left in the folder, empty and unmarked, and
// another made, three times over; the open failed as a file not there, and
// no run removed the three.  The temporary fails with the I/O error, and
// none is left.
TEST(ReplacingFile, AnIoErrorOfTheLookAfterTheLockFailsTheTemporaryAndLeavesNone) {
  TempDir dir;
  Write_File_Bytes(dir.File("B_01.INP"), "gestern\n");
  making = {EOPNOTSUPP, 0, 0, 0, 0, false, 0, 0, 0, 0, 0};
  const TemporaryMakingCalls calls = {Open_Failing, Link_Failing, Lock_Failing, Mark_Failing, Random_Failing,
                                      Look_Failing};
  Set_Temporary_Making_Calls(&calls);
  errno = 0;
  FILE* file = Open_Replacing_File(dir.File("B_01.INP").c_str());
  Expect_Replaced_Or_Refused(dir, file, EIO, false, false);
  EXPECT_EQ(making.locks, 1);
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 0);
}

}  // namespace hostreplace

// The temporaries that writers leave behind: those of killed writers are
// removed by the next run, while those of running ones stay, and so does
// everything that only looks like a temporary; only a temporary marked by
// the program is taken, the clean-up never follows a link out of its
// folder, and a writer killed at any system call that makes its temporary
// leaves nothing that the next run does not remove; without extended
// attributes, the empty temporary of a killed writer is removed too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "host/hostreplace.h"
#include "hostreplace_fixture.h"
#include "testutil.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace hostreplace {

namespace {

// A writer in a process of its own that keeps its temporary open until it
// is told to finish: a run still writing while another one starts.
class OtherWriter {
 public:
  explicit OtherWriter(const std::string& path) {
    if (pipe(ready_) != 0 || pipe(go_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      FILE* file = Open_Replacing_File(path.c_str());
      if (file) std::fputs("vom anderen Lauf\n", file);
      char byte = file ? 'y' : 'n';
      if (write(ready_[1], &byte, 1) != 1 || read(go_[0], &byte, 1) != 1) _exit(2);
      _exit(file && Finish_Replacing_File(file) == 0 ? 0 : 1);
    }
    char byte = 0;
    writing_ = pid_ > 0 && read(ready_[0], &byte, 1) == 1 && byte == 'y';
  }
  ~OtherWriter() { Finish(); }
  bool Writing() const { return writing_; }
  // Lets it finish: true when its file was put in place.
  bool Finish() {
    if (pid_ <= 0) return false;
    const char byte = 'g';
    int status = -1;
    const bool told = write(go_[1], &byte, 1) == 1;
    const bool ended = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) close(fd);
    return told && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  int ready_[2] = {-1, -1}, go_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool writing_ = false;
};

}  // namespace

// A writer killed while writing (a child process that ends without
// finishing) leaves its temporary; the next run removes it.  The
// temporaries of writers still running stay, another process's and this
// one's, and so does everything that only looks like a temporary: the
// clean-up never removes a user's file, nor follows a link or opens a pipe.
TEST(ReplacingFile, TheTemporariesOfKilledWritersAreRemovedByTheNextRun) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI");
  Write_File_Bytes(path, "gestern\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FILE* file = Open_Replacing_File(path.c_str());
    if (file) Write_Lines(file, 3000);
    _exit(file ? 0 : 1);  // killed before the finish: nothing flushed, nothing renamed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(dir.Names().size(), 2u);
  const std::string left = dir.Names()[0];
  ASSERT_EQ(left.rfind(".hohlprofil-tmp-", 0), 0u) << left;

  OtherWriter other(dir.File("C_01.OLI"));  // another run, still writing
  ASSERT_TRUE(other.Writing());
  FILE* running = Open_Replacing_File(path.c_str());  // this process is still writing
  ASSERT_NE(running, nullptr);
  const std::vector<std::string> look_alike = {
      "B_01.OLI.backup",          // a user's file
      ".hohlprofil-tmp-abc",      // too short
      ".hohlprofil-tmp-abcdefg",  // too long
      ".hohlprofil-tmp-ab_def",   // not of mkstemp
      "hohlprofil-tmp-abcdef",    // not the prefix
      ".hohlprofil-tmp-abcdef~",
  };
  for (const std::string& name : look_alike) Write_File_Bytes(dir.File(name), "x");
  ASSERT_EQ(mkdir(dir.File(".hohlprofil-tmp-Ordner").c_str(), 0700), 0);
  ASSERT_EQ(symlink(path.c_str(), dir.File(".hohlprofil-tmp-Verwei").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.File(".hohlprofil-tmp-Pipe00").c_str(), 0600), 0);
  const size_t before = dir.Names().size();

  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 1);
  const std::vector<std::string> names = dir.Names();
  EXPECT_EQ(names.size(), before - 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), left), 0);
  EXPECT_EQ(Read_File_Bytes(path), "gestern\n");
  EXPECT_TRUE(other.Finish());
  EXPECT_EQ(Read_File_Bytes(dir.File("C_01.OLI")), "vom anderen Lauf\n");
  EXPECT_EQ(Finish_Replacing_File(running), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.File("fehlt").c_str()), 0);
}

// Every regular file named ".hohlprofil-tmp-" and six letters or digits
// that no process held was removed: a user's file so named too.  Only a
// temporary this program made is taken, known by its mark (the extended
// attribute "user.hohlprofil.temporary" holding its own name), which the
// file put in place no longer carries.  A mark naming another temporary (a
// copy of one) is no mark of this file.
TEST(ReplacingFile, OnlyTemporariesMarkedByTheProgramAreTakenForLeftovers) {
  TempDir dir;
  const std::string left = Leave_Killed_Writers_Temporary(dir.File("B_01.OLI"));
  ASSERT_EQ(left.rfind(".hohlprofil-tmp-", 0), 0u) << left;
  char mark[64] = {};
  ASSERT_EQ(getxattr(dir.File(left).c_str(), "user.hohlprofil.temporary", mark, sizeof mark),
            ssize_t(left.size()));
  EXPECT_EQ(std::string(mark), left);
  Write_File_Bytes(dir.File(".hohlprofil-tmp-AbC123"), "eine Datei des Benutzers\n");
  Write_File_Bytes(dir.File(".hohlprofil-tmp-Kopie1"), "halb");
  ASSERT_EQ(setxattr(dir.File(".hohlprofil-tmp-Kopie1").c_str(), "user.hohlprofil.temporary", left.data(),
                     left.size(), 0),
            0);
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 1);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{".hohlprofil-tmp-AbC123", ".hohlprofil-tmp-Kopie1"}));

  FILE* file = Open_Replacing_File(dir.File("B_01.OLI").c_str());
  ASSERT_NE(file, nullptr);
  std::fputs("heute\n", file);
  ASSERT_EQ(Finish_Replacing_File(file), 0);
  EXPECT_EQ(getxattr(dir.File("B_01.OLI").c_str(), "user.hohlprofil.temporary", mark, sizeof mark), -1);
  EXPECT_EQ(errno, ENODATA);
}

// The annexes' folder of the user data folder was cleaned through a
// symbolic link of its name, in whatever folder that led to.  A folder
// below the one cleaned is taken only as a folder of its own.
TEST(ReplacingFile, TheCleanUpNeverFollowsALinkOutOfTheFolder) {
  TempDir dram, elsewhere;
  const std::string there = Leave_Killed_Writers_Temporary(elsewhere.File("1.NAD"));
  ASSERT_FALSE(there.empty());
  ASSERT_EQ(symlink(elsewhere.path().c_str(), dram.File("NADS").c_str()), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(dram.path().c_str(), "NADS"), 0);
  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{there});

  ASSERT_EQ(unlink(dram.File("NADS").c_str()), 0);
  ASSERT_EQ(mkdir(dram.File("NADS").c_str(), 0700), 0);
  const std::string own = Leave_Killed_Writers_Temporary(dram.File("NADS/1.NAD"));
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(Remove_Leftover_Temporaries(dram.path().c_str(), "NADS"), 1);
  EXPECT_TRUE(Sorted_Names(dram.File("NADS")).empty());
  EXPECT_EQ(Remove_Leftover_Temporaries(dram.path().c_str(), "fehlt"), 0);
}

namespace {

// Makes the process end at its first call of the system call nr, before
// the call is carried out (as SIGKILL at that moment would), or with
// flags at its first call whose fourth argument is flags: false when the
// kernel takes no such filter.
bool Die_At_System_Call(int nr, unsigned flags = 0) {
  struct rlimit no_core = {0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  const unsigned fourth = offsetof(seccomp_data, args) + 3 * sizeof(__u64);  // its low half
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, fourth),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, flags, 0, static_cast<__u8>(flags ? 1 : 0)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The ways a temporary is made: without a name, then named through /proc;
// by name (mkstemp) where the file system makes no unnamed files, or where
// /proc is not there to name one by.
int Open_Refused(const char*, int, mode_t) {
  errno = EOPNOTSUPP;
  return -1;
}
int Link_Without_Proc(int, const char*, int, const char*, int) {
  errno = ENOENT;
  return -1;
}
const struct {
  const char* what;
  TemporaryMakingCalls calls;
  std::vector<std::string> not_made;  // system calls this way does not make (mkstemp may not ask getrandom)
} Making_Ways[] = {
    {"without a name", {}, {"fstat"}},
    {"no unnamed files", {Open_Refused, nullptr, nullptr, nullptr, nullptr, nullptr}, {"linkat", "getrandom"}},
    {"no /proc", {nullptr, Link_Without_Proc, nullptr, nullptr, nullptr, nullptr}, {"linkat"}},
};

}  // namespace

// A writer killed after its temporary got its name from mkstemp and before
// it carried its mark left an empty, unmarked temporary that no later run
// removed.  A temporary made without a name gets its name only once it is
// locked and marked; one made by name (no unnamed files, no /proc) is made
// while its writer holds the folder's lock, and a clean-up takes it, empty
// and unmarked, once no writer holds that lock.  A writer killed at any of
// the system calls that make, lock, look at, mark, name or write it leaves
// nothing, or a temporary that the next run removes: at the open, the
// descriptor kept for the lock (fcntl), the first lock, the look after it
// whether the name is still its own (fstat, the one with AT_EMPTY_PATH),
// the random name, the mark, the link, the mode, the write, the sync, the
// rename.
TEST(ReplacingFile, AWriterKilledWhileMakingItsTemporaryLeavesNothingBehind) {
  const struct {
    const char* name;
    int nr;
    unsigned flags;
  } calls[] = {{"openat", SYS_openat, 0},       {"fcntl", SYS_fcntl, 0},
               {"flock", SYS_flock, 0},         {"fstat", SYS_newfstatat, AT_EMPTY_PATH},
               {"getrandom", SYS_getrandom, 0}, {"fsetxattr", SYS_fsetxattr, 0},
               {"linkat", SYS_linkat, 0},       {"fchmod", SYS_fchmod, 0},
               {"write", SYS_write, 0},         {"fsync", SYS_fsync, 0},
               {"rename", SYS_rename, 0}};
  for (const auto& way : Making_Ways) {
    for (const auto& call : calls) {
      SCOPED_TRACE(std::string(way.what) + ", " + call.name);
      TempDir dir;
      const std::string path = dir.File("B_01.OLI");
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Set_Temporary_Making_Calls(&way.calls);
        if (!Die_At_System_Call(call.nr, call.flags)) _exit(2);
        FILE* file = Open_Replacing_File(path.c_str());
        if (file) std::fputs("halb\n", file);
        _exit(file && Finish_Replacing_File(file) == 0 ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no system call filters here";
      Remove_Leftover_Temporaries(dir.path().c_str());
      const bool may_finish = std::count(way.not_made.begin(), way.not_made.end(), call.name) > 0;
      if (may_finish && WIFEXITED(status)) {
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the writer did not finish";
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_01.OLI"});
        EXPECT_EQ(Read_File_Bytes(path), "halb\n");
        continue;
      }
      ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
      EXPECT_EQ(dir.Names(), std::vector<std::string>{});
    }
  }
}

namespace {

// A file system without extended attributes of users (some network
// shares): the mark is refused.
int Mark_Unsupported(int, const char*, const void*, size_t, int) {
  errno = ENOTSUP;
  return -1;
}

}  // namespace

// On a file system without extended attributes, a writer killed before
// its first write left an empty temporary without the mark that no later
// run removed: it had taken the mode of the file it replaces (0644) at
// once, and the clean-up takes only an empty one of mode 0600.  The
// temporary keeps 0600 until its bytes are written and synced, and takes
// the file's mode just before the rename: a writer ended at any moment
// before its first write (made without a name or by name) leaves an empty
// temporary of mode 0600, which the next run removes; one killed once its
// bytes are written leaves one that stays, as a file with bytes and no
// mark may be anyone's.  The file it replaces stays as it was.
TEST(ReplacingFile, WithoutExtendedAttributesAnEmptyTemporaryOfAKilledWriterIsRemoved) {
  const TemporaryMakingCalls ways[] = {{nullptr, nullptr, nullptr, Mark_Unsupported, nullptr, nullptr},
                                       {Open_Refused, nullptr, nullptr, Mark_Unsupported, nullptr, nullptr}};
  const struct {
    const char* what;
    int nr;              // the system call it is killed at, -1 ended right after the open
    const char* mode;    // of the temporary it leaves
    bool bytes_written;  // it leaves them, and the temporary stays
  } ends[] = {
      {"ended right after the open", -1, "0600", false},
      {"killed at its first write", SYS_write, "0600", false},
      {"killed at the sync", SYS_fsync, "0600", true},
      {"killed at the rename", SYS_rename, "0644", true},
  };
  for (const TemporaryMakingCalls& way : ways) {
    for (const auto& end : ends) {
      SCOPED_TRACE(std::string(way.open_unnamed ? "by name, " : "without a name, ") + end.what);
      TempDir dir;
      const std::string path = dir.File("B_01.INP");
      Write_File_Bytes(path, "gestern\n");
      ASSERT_EQ(chmod(path.c_str(), 0644), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Set_Temporary_Making_Calls(&way);
        if (end.nr >= 0 && !Die_At_System_Call(end.nr)) _exit(2);
        FILE* file = Open_Replacing_File(path.c_str());
        if (!file) _exit(1);
        if (end.nr < 0) _exit(0);  // ends here, as if killed: its temporary made, nothing written
        std::fputs("heute\n", file);
        _exit(Finish_Replacing_File(file) == 0 ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no system call filters here";
      if (end.nr < 0)
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no temporary made";
      else
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
      ASSERT_EQ(dir.Names().size(), 2u);
      const std::string left = dir.Names()[0];
      ASSERT_EQ(left.rfind(".hohlprofil-tmp-", 0), 0u) << left;
      char mark[64];
      EXPECT_EQ(getxattr(dir.File(left).c_str(), "user.hohlprofil.temporary", mark, sizeof mark), -1);
      EXPECT_EQ(Mode_Of(dir.File(left)), end.mode);
      EXPECT_EQ(Read_File_Bytes(dir.File(left)), end.bytes_written ? "heute\n" : "");

      EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), end.bytes_written ? 0 : 1);
      EXPECT_EQ(dir.Names(), end.bytes_written ? (std::vector<std::string>{left, "B_01.INP"})
                                               : std::vector<std::string>{"B_01.INP"});
      EXPECT_EQ(Read_File_Bytes(path), "gestern\n");
      EXPECT_EQ(Mode_Of(path), "0644");
    }
  }
}

namespace {

// A lock that waits, the first time, until the process is told to go on:
// a writer that made its temporary by name and has not yet locked it.
int ready_pipe[2], go_pipe[2];
bool waited;
int Lock_After_Being_Told(int fd, int operation) {
  if (!waited) {
    waited = true;
    char byte = 'r';
    if (write(ready_pipe[1], &byte, 1) != 1 || read(go_pipe[0], &byte, 1) != 1) _exit(3);
  }
  return flock(fd, operation);
}

}  // namespace

// A clean-up takes an empty temporary without the mark for one that a
// writer killed before its mark left, but never one that a running writer
// makes, between its making by name and its lock: that writer holds the
// folder's lock.  The clean-up leaves it, and its writer puts its file in
// place.  Empty and 0600 as mkstemp makes it is what a new temporary is;
// a file with bytes, another mode or another mark is no new temporary of
// this program and stays.
TEST(ReplacingFile, AnEmptyTemporaryWithoutTheMarkIsRemovedUnlessAWriterMakesOne) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI");
  Write_File_Bytes(path, "gestern\n");
  ASSERT_EQ(pipe(ready_pipe), 0);
  ASSERT_EQ(pipe(go_pipe), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    waited = false;
    const TemporaryMakingCalls calls = {Open_Refused, nullptr, Lock_After_Being_Told, nullptr, nullptr, nullptr};
    Set_Temporary_Making_Calls(&calls);
    FILE* file = Open_Replacing_File(path.c_str());
    if (file) std::fputs("heute\n", file);
    _exit(file && Finish_Replacing_File(file) == 0 ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(read(ready_pipe[0], &byte, 1), 1);  // its temporary is made, not yet locked
  ASSERT_EQ(dir.Names().size(), 2u);
  const std::string making = dir.Names()[0];
  ASSERT_EQ(making.rfind(".hohlprofil-tmp-", 0), 0u) << making;

  // What a writer killed before its mark left, and what only looks alike.
  const auto make = [&](const std::string& name, const std::string& bytes, mode_t mode) {
    Write_File_Bytes(dir.File(name), bytes);
    EXPECT_EQ(chmod(dir.File(name).c_str(), mode), 0);
  };
  make(".hohlprofil-tmp-Leer01", "", 0600);
  make(".hohlprofil-tmp-Leer02", "", 0644);
  make(".hohlprofil-tmp-Voll01", "x", 0600);
  make(".hohlprofil-tmp-Kopie1", "", 0600);
  ASSERT_EQ(setxattr(dir.File(".hohlprofil-tmp-Kopie1").c_str(), "user.hohlprofil.temporary", "anders", 6, 0), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 0);  // a writer makes one
  EXPECT_EQ(dir.Names().size(), 6u);

  byte = 'g';
  ASSERT_EQ(write(go_pipe[1], &byte, 1), 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  for (int fd : {ready_pipe[0], ready_pipe[1], go_pipe[0], go_pipe[1]}) close(fd);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read_File_Bytes(path), "heute\n");
  EXPECT_EQ(Remove_Leftover_Temporaries(dir.path().c_str()), 1);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{".hohlprofil-tmp-Kopie1", ".hohlprofil-tmp-Leer02",
                                                   ".hohlprofil-tmp-Voll01", "B_01.OLI"}));
}

}  // namespace hostreplace

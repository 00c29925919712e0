// Files replaced whole: the old file stays until the new one is complete, a
// failure anywhere (a refused or short write, the sync, the rename) leaves
// it and no temporary, a link or a folder at the name is never written
// through, a write-protected file is never replaced, a copy kept never
// overwrites, and the temporaries of killed writers are removed by the
// next run while those of running ones stay.  A temporary is made, marked
// and locked without unnamed files, /proc or a random source, a lock or
// mark that fails is tried again or said and leaves no temporary, one
// whose name is taken away before its lock is made anew, and a file
// cancelled at the end of the program is not put in place once the end is
// asked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostreplace.h"
#include "testutil.h"

namespace {

// A disk that fails as told from the write call numbered `failing`
// (counted from 0) on; `after` counts the calls made after that one.
enum FaultKind {
  REFUSED,          // ENOSPC from then on
  REFUSED_ONCE,     // EIO once, the calls after it would succeed
  SHORT_THEN_FULL,  // half of the bytes written, then ENOSPC
  NOTHING_WRITTEN,  // 0 bytes, no error number
};
struct WriteFault {
  int failing;
  FaultKind kind;
  int calls, after;
};
WriteFault fault;

ssize_t Faulty_Write(int fd, const void* bytes, size_t count) {
  const int call = fault.calls++;
  if (call < fault.failing) return write(fd, bytes, count);
  if (call > fault.failing) ++fault.after;
  switch (fault.kind) {
    case REFUSED:
      errno = ENOSPC;
      return -1;
    case REFUSED_ONCE:
      if (call > fault.failing) return write(fd, bytes, count);
      errno = EIO;
      return -1;
    case SHORT_THEN_FULL:
      if (call == fault.failing) return write(fd, bytes, count / 2);
      errno = ENOSPC;
      return -1;
    case NOTHING_WRITTEN:
      return 0;
  }
  return -1;
}

int Failing_Sync(int) {
  errno = EIO;
  return -1;
}

// The descriptor is closed, but the close reports what a network file
// system may report only then.
int Failing_Close(int fd) {
  close(fd);
  errno = EIO;
  return -1;
}

// Lines enough to need several writes of the stream's buffer.
void Write_Lines(FILE* file, int lines) {
  for (int i = 0; i < lines; ++i) std::fprintf(file, "Zeile %d des Nachweises\n", i);
}

std::string Lines_Text(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Zeile " + std::to_string(i) + " des Nachweises\n";
  return text;
}

}  // namespace

TEST(ReplacingFile, TheOldFileStaysUntilTheNewOneIsCompleteAndKeepsItsMode) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI");
  Write_File_Bytes(path, "gestern\n");
  chmod(path.c_str(), 0640);
  FILE* file = Open_Replacing_File(path.c_str());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Is_Replacing_File(file), 1);
  Write_Lines(file, 2000);
  std::fflush(file);
  EXPECT_EQ(Read_File_Bytes(path), "gestern\n");
  ASSERT_EQ(dir.Names().size(), 2u);
  const std::string temporary = dir.Names()[0];
  EXPECT_EQ(temporary.rfind(".hohlprofil-tmp-", 0), 0u) << temporary;
  EXPECT_EQ(temporary.size(), std::string(".hohlprofil-tmp-").size() + 6);

  EXPECT_EQ(Finish_Replacing_File(file), 0);
  EXPECT_EQ(Read_File_Bytes(path), Lines_Text(2000));
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_01.OLI"});
  EXPECT_EQ(Is_Replacing_File(file), 0);
}

// A write refused at once, one refused in the middle while the writes
// after it would succeed (a block would be missing inside a file whose end
// is there), a short write followed by a full disk, a write that writes
// nothing, a sync and a close that fail: the old file stays, the temporary goes,
// and nothing is written after the first failure.
TEST(ReplacingFile, AFailureAnywhereLeavesTheOldFileAndNoTemporary) {
  const struct {
    const char* what;
    int failing;
    FaultKind kind;
    bool sync_fails, close_fails;
    int expected, calls_after;  // calls_after: the rest of a short write is tried once
  } cases[] = {
      {"disk full at once", 0, REFUSED, false, false, ENOSPC, 0},
      {"I/O error in the middle", 2, REFUSED_ONCE, false, false, EIO, 0},
      {"short write, then disk full", 1, SHORT_THEN_FULL, false, false, ENOSPC, 1},
      {"nothing written", 1, NOTHING_WRITTEN, false, false, EIO, 0},
      {"sync fails", 1000, REFUSED, true, false, EIO, 0},
      {"close fails", 1000, REFUSED, false, true, EIO, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("B0012.SPF");
    Write_File_Bytes(path, "gestern\n");
    fault = WriteFault{c.failing, c.kind, 0, 0};
    Set_Replacing_File_Calls(Faulty_Write, c.sync_fails ? Failing_Sync : nullptr,
                             c.close_fails ? Failing_Close : nullptr);
    FILE* file = Open_Replacing_File(path.c_str());
    ASSERT_NE(file, nullptr);
    Write_Lines(file, 3000);  // about 80 kB: ten writes of the buffer
    EXPECT_EQ(Finish_Replacing_File(file), c.expected);
    EXPECT_EQ(fault.after, c.calls_after);
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
    EXPECT_EQ(Read_File_Bytes(path), "gestern\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"B0012.SPF"});
  }
}

// A link at the name is replaced, its target left alone; a folder at the
// name makes the rename fail and stays; a folder that is not there gives
// no temporary at all.
TEST(ReplacingFile, ALinkIsReplacedAndAFolderAtTheNameStays) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI"), target = dir.File("fremd.txt");
  Write_File_Bytes(target, "fremde Datei\n");
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  FILE* file = Open_Replacing_File(path.c_str());
  ASSERT_NE(file, nullptr);
  std::fputs("Druckliste\n", file);
  EXPECT_EQ(Finish_Replacing_File(file), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(Read_File_Bytes(path), "Druckliste\n");
  EXPECT_EQ(Read_File_Bytes(target), "fremde Datei\n");

  const std::string folder = dir.File("B0001.SPF");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  file = Open_Replacing_File(folder.c_str());
  ASSERT_NE(file, nullptr);
  std::fputs("Zeichnung\n", file);
  EXPECT_EQ(Finish_Replacing_File(file), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"B0001.SPF", "B_01.OLI", "fremd.txt"}));

  errno = 0;
  EXPECT_EQ(Open_Replacing_File(dir.File("fehlt/B_01.OLI").c_str()), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(Finish_Replacing_File(nullptr), EBADF);
}

// A pipe, a device or a socket at the name is no file to replace: a
// rename over it would put the file in its place (over /dev/null, run as
// root).  A link to one is a link, replaced as any; followed, it is what it
// leads to.  The reason named what stands there: a socket was called "ein
// Gerät oder eine Pipe".
TEST(ReplacingFile, APipeADeviceOrASocketAtTheNameIsNeverReplacedAndNamedAsWhatItIs) {
  TempDir dir;
  const std::string pipe = dir.File("B_01.OLI"), socket = dir.File("B_01.pdf"), link = dir.File("B0001.SPF");
  Make_Named_Pipe(pipe);
  Make_Socket(socket);
  ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
  const struct {
    std::string path;
    int error;
    const char* text;
  } cases[] = {
      {pipe, FILE_IS_PIPE, "unter dem Namen steht keine Datei, sondern eine benannte Pipe (FIFO)"},
      {"/dev/null", FILE_IS_DEVICE, "unter dem Namen steht keine Datei, sondern ein Ger\x84t"},
      {socket, FILE_IS_SOCKET, "unter dem Namen steht keine Datei, sondern ein Socket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    errno = 0;
    EXPECT_EQ(Open_Replacing_File(c.path.c_str()), nullptr);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(Replacing_File_Protection(c.path.c_str(), 0), c.error);
    EXPECT_STREQ(File_Error_Text(c.error), c.text);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_socket(socket));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_EQ(Replacing_File_Protection(link.c_str(), 1), FILE_IS_DEVICE);
  EXPECT_EQ(Replacing_File_Protection(link.c_str(), 0), 0);
  EXPECT_STREQ(File_Error_Text(FILE_NOT_REGULAR), "unter dem Namen steht keine gew\x94hnliche Datei");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"B0001.SPF", "B_01.OLI", "B_01.pdf"}));
}

TEST(ReplacingFile, ACopyKeptAsNewNeverOverwritesAndAnAbandonedOneLeavesNothing) {
  TempDir dir;
  const std::string path = dir.File("B_01.INP");
  Write_File_Bytes(path, "Daten\n");
  Write_File_Bytes(dir.File("B_01.INP.~1~"), "frühere Sicherung\n");
  FILE* file = Open_Replacing_File(path.c_str());
  ASSERT_NE(file, nullptr);
  std::fputs("Kopie\n", file);
  EXPECT_EQ(Finish_Replacing_File_As_New(file, dir.File("B_01.INP.~1~").c_str()), EEXIST);
  EXPECT_EQ(Read_File_Bytes(dir.File("B_01.INP.~1~")), "frühere Sicherung\n");

  file = Open_Replacing_File(path.c_str());
  ASSERT_NE(file, nullptr);
  std::fputs("Kopie\n", file);
  EXPECT_EQ(Finish_Replacing_File_As_New(file, dir.File("B_01.INP.~2~").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("B_01.INP.~2~")), "Kopie\n");

  file = Open_Replacing_File(path.c_str());
  ASSERT_NE(file, nullptr);
  Write_Lines(file, 3000);
  Abandon_Replacing_File(file);
  EXPECT_EQ(Read_File_Bytes(path), "Daten\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"B_01.INP", "B_01.INP.~1~", "B_01.INP.~2~"}));
}

// A write-protected print list or plot file was replaced without a word.
// A file without any write bit (which the administrator could write all
// the same) or one this user may not write is kept: no temporary is made,
// and the refusal is a reason of its own.  A look at the file that fails
// (an I/O error) does not show it writable either, but is no protection:
// its reason is kept.  A link is judged as the link, which a replacement
// replaces, unless its target is asked for.  A copy kept beside a
// write-protected file is made, since it replaces nothing.
TEST(ReplacingFile, AWriteProtectedFileIsNeverReplaced) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI"), link = dir.File("B0012.SPF");
  Write_File_Bytes(path, "gestern\n");
  ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
  const struct {
    const char* what;
    mode_t mode;
    int access_answer;
    int expected;
  } cases[] = {
      {"no write bit", 0444, 0, FILE_WRITE_PROTECTED},
      {"another user's", 0644, EACCES, FILE_WRITE_PROTECTED},
      {"an I/O error of the look", 0644, EIO, EIO},
      {"writable", 0644, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    AccessFault fault(c.access_answer);
    EXPECT_EQ(Replacing_File_Protection(path.c_str(), 0), c.expected);
    EXPECT_EQ(Replacing_File_Protection(link.c_str(), 1), c.expected);
    EXPECT_EQ(Replacing_File_Protection(link.c_str(), 0), 0);
    errno = 0;
    FILE* file = Open_Replacing_File(path.c_str());
    EXPECT_EQ(file != nullptr, c.expected == 0);
    if (file) {
      Abandon_Replacing_File(file);
    } else {
      EXPECT_EQ(errno, c.expected);
    }
    EXPECT_EQ(Read_File_Bytes(path), "gestern\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"B0012.SPF", "B_01.OLI"}));  // no temporary
  }
  EXPECT_EQ(Replacing_File_Protection(dir.File("fehlt").c_str(), 0), 0);
  EXPECT_EQ(std::string(File_Error_Text(FILE_WRITE_PROTECTED)), "die Datei ist schreibgeschützt"_cp);

  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(Copy_Open_File_As_New(fd, 8, path.c_str(), dir.File("B_01.OLI.~1~").c_str()), 0);
  close(fd);
  EXPECT_EQ(Read_File_Bytes(dir.File("B_01.OLI.~1~")), "gestern\n");
}

TEST(ReplacingFile, AtMostSoManyAreOpenAtOnce) {
  TempDir dir;
  std::vector<FILE*> open;
  for (int i = 0; i < REPLACING_FILES_MAX; ++i) {
    open.push_back(Open_Replacing_File(dir.File("f" + std::to_string(i)).c_str()));
    ASSERT_NE(open.back(), nullptr);
  }
  errno = 0;
  EXPECT_EQ(Open_Replacing_File(dir.File("zuviel").c_str()), nullptr);
  EXPECT_EQ(errno, EMFILE);
  for (FILE* file : open) EXPECT_EQ(Finish_Replacing_File(file), 0);
  EXPECT_EQ(dir.Names().size(), size_t(REPLACING_FILES_MAX));
}

// A stream that is not a temporary is flushed and closed, its failure
// named.
TEST(ReplacingFile, AnyOtherFileIsClosedWithItsFailure) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::fputs("x", full);
  EXPECT_EQ(Close_Written_File(full), ENOSPC);
  EXPECT_EQ(Close_Written_File(nullptr), 0);
}

// A file whose name has the most bytes a name may have (255) is read; the
// temporary beside it had a name longer by the process id and more, which
// the file system refused from 231 bytes on, so that such a file could
// never be written again.
TEST(ReplacingFile, EveryNameThatCanBeReadCanBeWrittenAgain) {
  TempDir dir;
  for (const size_t length : {size_t(11), size_t(230), size_t(231), size_t(248), size_t(255)}) {
    SCOPED_TRACE(length);
    const std::string path = dir.File(std::string(length - 4, 'K') + ".INP");
    Write_File_Bytes(path, "gestern\n");
    ASSERT_EQ(Read_File_Bytes(path), "gestern\n");  // the name can be read
    FILE* file = Open_Replacing_File(path.c_str());
    ASSERT_NE(file, nullptr) << std::strerror(errno);
    std::fputs("heute\n", file);
    EXPECT_EQ(Finish_Replacing_File(file), 0);
    EXPECT_EQ(Read_File_Bytes(path), "heute\n");
    std::remove(path.c_str());
  }
  EXPECT_TRUE(dir.Names().empty());
}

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
// the call is carried out (as SIGKILL at that moment would): false when
// the kernel takes no such filter.
bool Die_At_System_Call(int nr) {
  struct rlimit no_core = {0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// A writer killed after its temporary got its name from mkstemp and before
// it carried its mark left an empty, unmarked temporary that no later run
// removed.  The temporary gets its name only once it is locked and marked:
// a writer killed at any of the system calls that make, lock, mark, name
// or write it leaves nothing, or a temporary that the next run removes.
TEST(ReplacingFile, AWriterKilledWhileMakingItsTemporaryLeavesNothingBehind) {
  const struct {
    const char* name;
    int nr;
  } calls[] = {{"openat", SYS_openat},       {"fcntl", SYS_fcntl},         {"flock", SYS_flock},
               {"getrandom", SYS_getrandom}, {"fsetxattr", SYS_fsetxattr}, {"linkat", SYS_linkat},
               {"fchmod", SYS_fchmod},       {"write", SYS_write},         {"fsync", SYS_fsync},
               {"rename", SYS_rename}};
  for (const auto& call : calls) {
    SCOPED_TRACE(call.name);
    TempDir dir;
    const std::string path = dir.File("B_01.OLI");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!Die_At_System_Call(call.nr)) _exit(2);
      FILE* file = Open_Replacing_File(path.c_str());
      if (file) std::fputs("halb\n", file);
      _exit(file && Finish_Replacing_File(file) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no system call filters here";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    Remove_Leftover_Temporaries(dir.path().c_str());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
  }
}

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
  const TemporaryMakingCalls calls = {Open_Failing, Link_Failing, lock, Mark_Failing, Random_Failing};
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

int Sync_Asking_The_End(int fd) {
  Host_Request_End();
  return fsync(fd);
}

}  // namespace

// A file that proves something only together with the files written with
// it is not put in place once the end of the program is asked, by the
// time it is written or while it is synced: its finish says ECANCELED and
// leaves the old file and no temporary.  Any other file is put in place
// whatever is asked, and so is such a file while no end is asked.
TEST(ReplacingFile, AFileCancelledAtTheEndIsNotPutInPlaceOnceTheEndIsAsked) {
  const struct {
    const char* what;
    bool cancelled_at_end, end_before, end_at_sync;
    int expected;
  } cases[] = {
      {"end asked before", true, true, false, ECANCELED},
      {"end asked at the sync", true, false, true, ECANCELED},
      {"no end asked", true, false, false, 0},
      {"another file, end asked", false, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host_Reset_Events();
    TempDir dir;
    const std::string path = dir.File("B_01.OLI");
    Write_File_Bytes(path, "gestern\n");
    FILE* file = Open_Replacing_File(path.c_str());
    ASSERT_NE(file, nullptr);
    if (c.cancelled_at_end) Cancel_Replacing_File_At_End(file);
    Write_Lines(file, 3000);
    if (c.end_before) Host_Request_End();
    Set_Replacing_File_Calls(nullptr, c.end_at_sync ? Sync_Asking_The_End : nullptr, nullptr);
    EXPECT_EQ(Finish_Replacing_File(file), c.expected);
    Set_Replacing_File_Calls(nullptr, nullptr, nullptr);
    EXPECT_EQ(Read_File_Bytes(path), c.expected ? "gestern\n" : Lines_Text(3000));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_01.OLI"});
  }
  Host_Reset_Events();
}

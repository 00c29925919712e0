// Files replaced whole: the old file stays until the new one is complete,
// which is 0600 until it is finished and then takes the old one's mode, a
// failure anywhere (a refused or short write, the sync, the rename) leaves
// it and no temporary, a link or a folder at the name is never written
// through, nor a pipe, a device or a socket, a write-protected file is
// never replaced, a copy kept never overwrites, and a file cancelled at the
// end of the program is not put in place once the end is asked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostfileerror.h"
#include "host/hostreplace.h"
#include "hostreplace_fixture.h"
#include "testutil.h"

// The tests in the namespace of their fixture: the test programs compile
// their files together, in batches.
namespace hostreplace {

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

// A temporary took the mode of the file it replaces as soon as it was
// made, and an empty one that a killed writer left could not be told from
// a user's file where it carried no mark.  It is 0600 while it is written
// and takes the mode only when it is finished, in every way one is put in
// place: the file replaced (0640 kept), a copy kept as new beside it and a
// copy of the open file (the mode of the file beside, 0640), a file closed
// as written, and a new file (0666 less the umask 022: 0644).
TEST(ReplacingFile, ATemporaryIs0600UntilItIsFinishedAndThenTakesTheModeOfItsFile) {
  TempDir dir;
  const std::string path = dir.File("B_01.INP");
  Write_File_Bytes(path, "gestern\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  const mode_t mask = umask(022);
  const struct {
    const char* how;
    std::string name;  // of the file put in place
  } ways[] = {{"replaced", "B_01.INP"},
              {"kept as new", "B_01.INP.~1~"},
              {"closed as written", "B_01.INP"},
              {"a new file", "B_02.INP"}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    const bool new_file = way.name == "B_02.INP";
    FILE* file = Open_Replacing_File(dir.File(new_file ? way.name : "B_01.INP").c_str());
    ASSERT_NE(file, nullptr);
    Write_Lines(file, 2000);
    std::fflush(file);
    std::string temporary;
    for (const std::string& name : dir.Names())
      if (name.rfind(".hohlprofil-tmp-", 0) == 0) temporary = name;
    EXPECT_EQ(Mode_Of(dir.File(temporary)), "0600");
    const std::string how = way.how;
    const int finished = how == "kept as new"         ? Finish_Replacing_File_As_New(file, dir.File(way.name).c_str())
                         : how == "closed as written" ? Close_Written_File(file)
                                                      : Finish_Replacing_File(file);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Read_File_Bytes(dir.File(way.name)), Lines_Text(2000));
    EXPECT_EQ(Mode_Of(dir.File(way.name)), new_file ? "0644" : "0640");
  }
  Write_File_Bytes(path, "gestern\n");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(Copy_Open_File_As_New(fd, 8, path.c_str(), dir.File("B_01.INP.~2~").c_str()), 0);
  close(fd);
  EXPECT_EQ(Read_File_Bytes(dir.File("B_01.INP.~2~")), "gestern\n");
  EXPECT_EQ(Mode_Of(dir.File("B_01.INP.~2~")), "0640");
  umask(mask);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"B_01.INP", "B_01.INP.~1~", "B_01.INP.~2~", "B_02.INP"}));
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

namespace {

// The calls that look whether a file may be replaced (stat, lstat and
// access counted together), one of which is interrupted once.
InterruptedCall Look_Calls;
int Stat_Interrupted(const char* path, struct stat* st) { return Look_Calls.Interrupted() ? -1 : stat(path, st); }
int Lstat_Interrupted(const char* path, struct stat* st) { return Look_Calls.Interrupted() ? -1 : lstat(path, st); }
int Access_Interrupted(const char* path, int mode) { return Look_Calls.Interrupted() ? -1 : access(path, mode); }

}  // namespace

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), a look whether a file may be replaced that the signal of an end
// of the program interrupted refused the file "(unterbrochen)", and the
// save of the data file with it.  The look (stat of a link's target,
// lstat of the name) and the access interrupted are made again, and say
// what they say without the signal.
TEST(ReplacingFile, ALookWhetherTheFileMayBeReplacedThatASignalInterruptedIsMadeAgain) {
  TempDir dir;
  const std::string path = dir.File("B_01.OLI"), link = dir.File("B0012.SPF");
  Write_File_Bytes(path, "gestern\n");
  ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
  Set_Replacing_File_Look_Calls(Stat_Interrupted, Lstat_Interrupted);
  Set_Replacing_File_Access_Call(Access_Interrupted);
  const struct {
    const char* what;
    mode_t mode;
    int at;     // the call interrupted
    int calls;  // made in all
    int expected;
  } cases[] = {
      {"the look at a writable file", 0644, 1, 3, 0},
      {"the access to it", 0644, 2, 3, 0},
      {"the look at a file without a write bit", 0444, 1, 2, FILE_WRITE_PROTECTED},  // no access asked
  };
  for (const auto& c : cases)
    for (const int follow : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (follow ? ", through the link" : ""));
      ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
      Look_Calls.Restart(c.at);
      EXPECT_EQ(Replacing_File_Protection((follow ? link : path).c_str(), follow), c.expected);
      EXPECT_EQ(Look_Calls.calls, c.calls);
    }
  Set_Replacing_File_Look_Calls(nullptr, nullptr);
  Set_Replacing_File_Access_Call(nullptr);
}

namespace {

// The calls that finish a temporary (its mode, its rename, the removal of
// its mark), counted together, one of which is interrupted once.
InterruptedCall Finish_Calls;
int Mode_Interrupted(int fd, mode_t mode) { return Finish_Calls.Interrupted() ? -1 : fchmod(fd, mode); }
int Rename_Interrupted(const char* from, const char* to) { return Finish_Calls.Interrupted() ? -1 : rename(from, to); }
int Unmark_Interrupted(int fd, const char* name) { return Finish_Calls.Interrupted() ? -1 : fremovexattr(fd, name); }

}  // namespace

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), the mode a finished temporary takes, its rename over the file and
// the removal of its mark from the file put in place may fail as
// interrupted.  Each is made again: the file is replaced byte for byte,
// with the mode of the file it replaced (0640), no temporary stays, and
// the file in place carries no mark (a clean-up would take it for a
// temporary of a killed writer: it would not, but a user's tools would
// show it).
TEST(ReplacingFile, TheModeTheRenameAndTheMarksRemovalThatASignalInterruptedAreMadeAgain) {
  TempDir dir;
  const std::string path = dir.File("B_03.INP");
  const TemporaryFinishingCalls calls = {Mode_Interrupted, Rename_Interrupted, Unmark_Interrupted};
  Set_Temporary_Finishing_Calls(&calls);
  const char* const what[] = {"the mode", "the rename", "the removal of the mark"};
  for (int at = 1; at <= 3; ++at) {
    SCOPED_TRACE(what[at - 1]);
    Write_File_Bytes(path, "gestern\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    Finish_Calls.Restart(at);
    FILE* file = Open_Replacing_File(path.c_str());
    ASSERT_NE(file, nullptr);
    Write_Lines(file, 2000);
    EXPECT_EQ(Finish_Replacing_File(file), 0);
    EXPECT_EQ(Finish_Calls.calls, 4);  // the one interrupted made again
    EXPECT_EQ(Read_File_Bytes(path), Lines_Text(2000));
    EXPECT_EQ(Mode_Of(path), "0640");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"B_03.INP"});
    char mark[64];
    EXPECT_EQ(getxattr(path.c_str(), "user.hohlprofil.temporary", mark, sizeof mark), -1);
    EXPECT_EQ(errno, ENODATA);
  }
  Set_Temporary_Finishing_Calls(nullptr);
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

}  // namespace hostreplace

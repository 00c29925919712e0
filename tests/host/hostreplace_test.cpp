// Files replaced whole: the old file stays until the new one is complete, a
// failure anywhere (a refused or short write, the sync, the rename) leaves
// it and no temporary, a link or a folder at the name is never written
// through, a write-protected file is never replaced, a copy kept never
// overwrites, and the temporaries of killed writers are removed by the
// next run while those of running ones stay.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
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
  const std::string temporary = dir.Names()[1];
  EXPECT_EQ(temporary.rfind("B_01.OLI.tmp-" + std::to_string(getpid()) + "-", 0), 0u) << temporary;
  EXPECT_EQ(temporary.size(), std::string("B_01.OLI.tmp-").size() + std::to_string(getpid()).size() + 7);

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

// A writer killed while writing (a child process that ends without
// finishing) leaves its temporary; the next run removes it.  The
// temporary of a writer still running stays, and so does everything that
// only looks like a temporary of the file.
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
  const std::string dead = std::to_string(child);
  const std::string left = "B_01.OLI.tmp-" + dead + "-";
  std::vector<std::string> names = dir.Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].rfind(left, 0), 0u);

  FILE* running = Open_Replacing_File(path.c_str());  // this process is still writing
  ASSERT_NE(running, nullptr);
  const std::vector<std::string> look_alike = {
      "B_01.OLI.backup",                 // a user's file
      "B_01.OLI.tmp-" + dead + "-abc",   // too short
      "B_01.OLI.tmp-" + dead + "-abcdefg",
      "B_01.OLI.tmp-x" + dead + "-abcdef",
      "XB_01.OLI.tmp-" + dead + "-abcdef",  // another component's file
      "B_01.OLI.tmp-" + dead + "-ab_def",
  };
  for (const std::string& name : look_alike) Write_File_Bytes(dir.File(name), "x");
  ASSERT_EQ(mkdir(dir.File("B_01.OLI.tmp-" + dead + "-Ordner").c_str(), 0700), 0);
  ASSERT_EQ(symlink(path.c_str(), dir.File("B_01.OLI.tmp-" + dead + "-Verwei").c_str()), 0);

  EXPECT_EQ(Remove_Leftover_Temporaries(path.c_str()), 1);
  names = dir.Names();
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [&](const std::string& n) { return n.rfind(left, 0) == 0; }),
            look_alike.size() - 3 + 2);  // the look-alikes of the dead writer, the folder and the link
  EXPECT_EQ(names.size(), 1 + look_alike.size() + 2 + 1);  // and the running writer's temporary
  EXPECT_EQ(Finish_Replacing_File(running), 0);
  EXPECT_EQ(Remove_Leftover_Temporaries(path.c_str()), 0);
}

// File copies and removals, outside files opened and read and the digest
// of their bytes, folder scans with DOS wildcards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostevent.h"
#include "host/hostfiles.h"
#include "host/hostread.h"
#include "host/hostreplace.h"
#include "testutil.h"

TEST(HostFileCopy, ReplacesOrKeepsTheDestination) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), copy = dir.File("b.INP");
  Write_File_Bytes(source, std::string(70000, 'x') + "end");  // more than one copy buffer
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(copy), Read_File_Bytes(source));

  Write_File_Bytes(copy, "old");
  EXPECT_EQ(JOVCopyFile(source.c_str(), copy.c_str(), 1), 0);
  EXPECT_EQ(Read_File_Bytes(copy), "old");
  EXPECT_NE(JOVCopyFile(source.c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(copy), Read_File_Bytes(source));

  EXPECT_EQ(JOVCopyFile(dir.File("none").c_str(), copy.c_str(), 0), 0);
  EXPECT_EQ(JOVCopyFile(nullptr, copy.c_str(), 0), 0);
}

TEST(HostFileCopy, CopyOntoItselfFailsAndKeepsTheFile) {
  TempDir dir;
  const std::string source = dir.File("a.INP"), other_name = dir.File("b.INP");
  Write_File_Bytes(source, "inhalt");
  ASSERT_EQ(link(source.c_str(), other_name.c_str()), 0);
  for (const std::string& destination : {source, other_name, dir.path() + "/./a.INP"}) {
    EXPECT_EQ(JOVCopyFile(source.c_str(), destination.c_str(), 0), 0) << destination;
    EXPECT_EQ(Read_File_Bytes(source), "inhalt") << destination;
  }
}

TEST(HostFileCopy, RemoveAndCopyWithoutFollowingLinks) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.txt"), "inhalt");
  Write_File_Bytes(dir.File("ziel.txt"), "alt");
  ASSERT_EQ(symlink(dir.File("ziel.txt").c_str(), dir.File("link.txt").c_str()), 0);
  EXPECT_EQ(JOVCopyFile(dir.File("a.txt").c_str(), dir.File("link.txt").c_str(), 0), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("ziel.txt")), "alt");
  EXPECT_EQ(JOVRemoveFile(dir.File("a.txt").c_str()), 1);
  EXPECT_EQ(JOVRemoveFile(dir.File("a.txt").c_str()), 0);
}

// A pipe blocked the copy's open until a writer came; a link to /dev/zero
// made a copy without end.  Only a regular file is copied.
TEST(HostFileCopy, APipeADeviceOrAFolderIsNotCopied) {
  TempDir dir;
  Make_Named_Pipe(dir.File("pipe"));
  Make_Device_Link(dir.File("zero"));
  Make_Folder(dir.File("folder"));
  for (const char* name : {"pipe", "zero", "folder"})
    for (const int fail_if_exists : {0, 1}) {
      EXPECT_EQ(JOVCopyFile(dir.File(name).c_str(), dir.File("copy").c_str(), fail_if_exists), 0) << name;
      EXPECT_FALSE(std::filesystem::exists(dir.File("copy"))) << name;
    }
}

// A pipe at the destination blocked the copy's open until a reader came; a
// link to a device was refused only as a link.  A destination that is
// there must be a regular file: anything else is neither waited for nor
// written, and stays as it was.
TEST(HostFileCopy, ADestinationThatIsNoFileIsNeitherWaitedForNorWritten) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.EXP"), "Protokoll\n");
  Make_Named_Pipe(dir.File("pipe"));
  Make_Folder(dir.File("folder"));
  for (const char* name : {"pipe", "folder"})
    for (const int fail_if_exists : {0, 1}) {
      const std::string source = dir.File("a.EXP"), destination = dir.File(name);
      EXPECT_TRUE(Ends_In_Child([&] { return JOVCopyFile(source.c_str(), destination.c_str(), fail_if_exists); }))
          << name;
    }
  EXPECT_EQ(Kind_At(dir.File("pipe")), std::filesystem::file_type::fifo);
  EXPECT_EQ(Kind_At(dir.File("folder")), std::filesystem::file_type::directory);
}

// The backup of a file being read is made from the file as it was opened:
// what is written to it meanwhile is not followed, and the reader's place
// in it stays.  It is put in place whole under a name no file has yet, and
// an end of the program asked stops it with nothing left behind.
TEST(HostFileCopy, ACopyOfAnOpenFileTakesNoMoreThanItsSizeAtTheOpen) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.INP"), "zehn Bytes");
  long long size = -1;
  int error = -99;
  const int fd = Host_Open_Regular(dir.File("a.INP").c_str(), 0, &error, &size);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(size, 10);
  char head[4] = {};
  ASSERT_EQ(read(fd, head, 3), 3);
  std::ofstream(dir.File("a.INP"), std::ios::app) << " und mehr, die danach kamen";
  const std::string beside = dir.File("a.INP");
  EXPECT_EQ(Copy_Open_File_As_New(fd, size, beside.c_str(), dir.File("a.INP.~1~").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("a.INP.~1~")), "zehn Bytes");
  EXPECT_EQ(Copy_Open_File_As_New(fd, size, beside.c_str(), dir.File("a.INP.~1~").c_str()), EEXIST);  // never overwritten
  EXPECT_EQ(Read_File_Bytes(dir.File("a.INP.~1~")), "zehn Bytes");
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 3);
  Host_Request_End();
  EXPECT_EQ(Copy_Open_File_As_New(fd, size, beside.c_str(), dir.File("a.INP.~2~").c_str()), ECANCELED);
  Host_Reset_Events();  // the end is no longer asked
  close(fd);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.INP", "a.INP.~1~"}));
}

// SIGTERM or SIGINT in the window asks the end of the program; a copy then
// stops at its next block instead of running on, and a backup it had
// begun is removed, never left half made.
TEST(HostFileCopy, AnEndOfTheProgramAskedStopsTheCopy) {
  TempDir dir;
  Write_File_Bytes(dir.File("a.INP"), std::string(200000, 'x'));
  Host_Request_End();
  EXPECT_EQ(JOVCopyFile(dir.File("a.INP").c_str(), dir.File("b.INP").c_str(), 1), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("b.INP")));
  Host_Reset_Events();  // the end is no longer asked
  EXPECT_EQ(JOVCopyFile(dir.File("a.INP").c_str(), dir.File("b.INP").c_str(), 1), 1);
  EXPECT_EQ(Read_File_Bytes(dir.File("b.INP")).size(), 200000u);
}

// What a refused open names: the reasons complete "Die Datei NAME ...".
TEST(HostRegularFiles, OnlyRegularFilesAreOpenedAndEveryRefusalIsNamed) {
  TempDir dir;
  Write_File_Bytes(dir.File("text"), "x");
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/null", dir.File("null").c_str()), 0);
  ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0700), 0);
  const struct {
    std::string name;
    int error;
    const char* text;
  } cases[] = {
      {"pipe", HOST_READ_PIPE, "ist eine benannte Pipe (FIFO) und keine Datei"},
      {"null", HOST_READ_DEVICE, "ist ein Gerät und keine Datei"},
      {"folder", HOST_READ_FOLDER, "ist ein Ordner und keine Datei"},
      {"fehlt", ENOENT, "ist nicht vorhanden"},
      {"text/darunter", ENOTDIR, "ist nicht vorhanden"},
  };
  for (const auto& c : cases) {
    int error = 0;
    EXPECT_EQ(Host_Open_Regular_File(dir.File(c.name).c_str(), &error), nullptr) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(std::string(Host_Read_Error_Text(error)), cp850::From_Utf8(c.text)) << c.name;
  }
  int error = -99;
  FILE* file = Host_Open_Regular_File(dir.File("text").c_str(), &error);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(std::fgetc(file), 'x');
  std::fclose(file);
  EXPECT_EQ(std::string(Host_Read_Error_Text(EACCES)), "kann nicht gelesen werden (keine Berechtigung)");
  EXPECT_EQ(std::string(Host_Read_Error_Text(EIO)), "kann nicht gelesen werden (Ein-/Ausgabefehler)");
  EXPECT_EQ(std::string(Host_Read_Error_Text(EMFILE)), "kann nicht geöffnet werden (zu viele offene Dateien)"_cp);
  EXPECT_EQ(std::string(Host_Read_Error_Text(EHWPOISON)), "kann nicht geöffnet werden (Systemfehler 133)"_cp);
}

// Only a name that nothing has is a missing file: a symbolic link whose
// target is not there (an unmounted share) is a file out of reach, which a
// writer must not take for missing and replace.
TEST(HostRegularFiles, OnlyANameThatNothingHasIsMissing) {
  TempDir dir;
  Write_File_Bytes(dir.File("text"), "x");
  ASSERT_EQ(symlink(dir.File("fehlt").c_str(), dir.File("link").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const struct {
    std::string name;
    int refusal;
  } cases[] = {
      {"fehlt", 0},
      {"text/darunter", 0},
      {"fehlt/darunter", 0},
      {"link", HOST_READ_LINK_TO_NOTHING},
      {"pipe", HOST_READ_PIPE},
  };
  for (const auto& c : cases) {
    int error = 0;
    EXPECT_EQ(Host_Open_Regular_File(dir.File(c.name).c_str(), &error), nullptr) << c.name;
    EXPECT_EQ(Host_Read_Refusal(dir.File(c.name).c_str(), error), c.refusal) << c.name;
  }
  EXPECT_EQ(std::string(Host_Read_Error_Text(HOST_READ_LINK_TO_NOTHING)),
            "ist ein Verweis auf eine nicht vorhandene Datei");
}

// A read that failed in the middle of a number let the reader go on with
// the bytes after it, and the stream knew only that something had failed.
// The stream of an outside file keeps the reason of its first failed read,
// whatever the reader made of it; it can be gone through again, and its
// descriptor is known.
TEST(HostRegularFiles, AStreamKeepsTheReasonOfItsFirstFailedRead) {
  TempDir dir;
  Write_File_Bytes(dir.File("Daten"), "12345 678\n");
  for (const int failing : {1, 2, 0}) {  // the read that fails, counted from 1; 0 none
    SCOPED_TRACE(failing);
    ReadFault fault(dir.File("Daten"), [&](int call, off_t) { return call == failing; }, 3);
    FILE* file = Host_Open_Regular_File(dir.File("Daten").c_str(), nullptr);
    ASSERT_NE(file, nullptr);
    int first = 0;
    const int scanned = std::fscanf(file, "%d", &first);
    EXPECT_EQ(Host_Read_File_Error(file), failing ? EIO : 0);
    if (failing == 2) {
      EXPECT_EQ(scanned, 1);
      EXPECT_EQ(first, 123);  // what a reader takes for the number
    }
    std::rewind(file);
    int a = 0, b = 0;
    EXPECT_EQ(std::fscanf(file, "%d %d", &a, &b), 2);
    EXPECT_EQ(a, 12345);
    EXPECT_EQ(b, 678);
    EXPECT_EQ(Host_Read_File_Error(file), failing ? EIO : 0);  // the first failure stays
    struct stat st;
    ASSERT_EQ(fstat(Host_Read_File_Descriptor(file), &st), 0);
    EXPECT_EQ(st.st_size, 10);
    std::fclose(file);
  }
  FileWith other("x");
  EXPECT_EQ(Host_Read_File_Error(other.get()), 0);
  EXPECT_EQ(Host_Read_File_Descriptor(other.get()), fileno(other.get()));
  EXPECT_EQ(Host_Read_File_Descriptor(nullptr), -1);
}

// A change made in place that keeps a file's size, inode and times shows
// only in its bytes.  The stream of an outside file keeps the digest of
// the bytes its reader took, FNV-1a of 64 bits (its published values:
// "" cbf29ce484222325, "a" af63dc4c8601ec8c, "foobar" 85944171f73967e8),
// each byte once and in the order of the file whether the reader reads it
// all, goes back, skips bytes or stops before the end: completed from the
// open file, it is the digest of the whole file, as the digest made anew
// from the file by its name is, which tells the file changed in place.
TEST(HostRegularFiles, AStreamKeepsTheDigestOfTheFileItsReaderTook) {
  EXPECT_EQ(Host_Digest_Bytes(HOST_DIGEST_START, "", 0), 0xCBF29CE484222325ULL);
  EXPECT_EQ(Host_Digest_Bytes(HOST_DIGEST_START, "a", 1), 0xAF63DC4C8601EC8CULL);
  EXPECT_EQ(Host_Digest_Bytes(Host_Digest_Bytes(HOST_DIGEST_START, "foo", 3), "bar", 3), 0x85944171F73967E8ULL);
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "foobar");
  const struct {
    const char* how;
    std::function<void(FILE*)> read;
  } readers[] = {
      {"all of it", [](FILE* f) { while (std::fgetc(f) != EOF) {} }},
      {"back to the start", [](FILE* f) {
         for (int i = 0; i < 4; ++i) std::fgetc(f);
         std::rewind(f);
         for (int i = 0; i < 6; ++i) std::fgetc(f);
       }},
      {"bytes skipped", [](FILE* f) {
         std::fgetc(f);
         std::fseek(f, 4, SEEK_SET);
         std::fgetc(f);
         std::fseek(f, 2, SEEK_SET);
         std::fgetc(f);
       }},
      {"back over bytes read, then on in one read", [&](FILE* f) {
         {
           ReadFault one_byte_each(path, [](int, off_t) { return false; }, 1);
           std::fgetc(f);
           std::fgetc(f);
         }
         std::rewind(f);
         while (std::fgetc(f) != EOF) {}
       }},
      {"stopped early", [](FILE* f) { std::fgetc(f); }},
      {"nothing read", [](FILE*) {}},
  };
  for (const size_t chunk : {size_t(1), size_t(512)}) {  // reads of one byte, or of the whole file
    for (const auto& r : readers) {
      SCOPED_TRACE(std::string(r.how) + ", reads of " + std::to_string(chunk));
      ReadFault reads(path, [](int, off_t) { return false; }, chunk);
      FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
      ASSERT_NE(file, nullptr);
      Host_Keep_Read_Digest(file);
      r.read(file);
      HostFileDigest digest = {0, -1};
      EXPECT_EQ(Host_Read_File_Digest(file, &digest), 0);
      EXPECT_EQ(digest.hash, 0x85944171F73967E8ULL);
      EXPECT_EQ(digest.length, 6);
      EXPECT_EQ(Host_Read_File_Error(file), 0);
      std::fclose(file);
    }
  }
  HostFileDigest digest = {0, -1};
  struct stat st;
  ASSERT_EQ(Host_Digest_Regular_File(path.c_str(), 7, &digest, &st), 0);
  EXPECT_EQ(digest.hash, 0x85944171F73967E8ULL);
  EXPECT_EQ(digest.length, 6);
  EXPECT_EQ(st.st_size, 6);
  Write_File_Bytes(path, "foobaz");  // the same size
  ASSERT_EQ(Host_Digest_Regular_File(path.c_str(), 7, &digest, &st), 0);
  EXPECT_NE(digest.hash, 0x85944171F73967E8ULL);
  EXPECT_EQ(digest.length, 6);

  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Host_Read_File_Digest(file, &digest), EINVAL);  // none kept
  std::fclose(file);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  EXPECT_EQ(Host_Digest_Regular_File(dir.File("pipe").c_str(), 7, &digest, &st), HOST_READ_PIPE);
  EXPECT_EQ(Host_Digest_Regular_File(dir.File("fehlt").c_str(), 7, &digest, &st), ENOENT);
}

namespace {

// Each read of a digest hands one byte, the first one after failing as
// interrupted by a signal; the first read asks the end of the program.
int Digest_Reads = 0;
ssize_t Read_One_Byte_Interrupted_First(int fd, void* bytes, size_t) {
  if (Digest_Reads++ == 0) {
    Host_Request_End();
    errno = EINTR;
    return -1;
  }
  return read(fd, bytes, 1);
}

}  // namespace

// The digest of a file by its name stopped at the end of the program
// asked, as every long read does: the save's check that waited for it
// then took the data file for one that cannot be checked.  It is read to
// its end all the same, a read interrupted by the signal is read again,
// and no more than the bytes asked are read (FNV-1a of "foo"
// dcb27518fed9d577, of "foobar" 85944171f73967e8).
TEST(HostRegularFiles, TheDigestOfAFileByItsNameIsFinishedWhenTheEndIsAsked) {
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "foobar");
  const struct {
    long long most;
    unsigned long long hash;
    long long length;
  } cases[] = {{7, 0x85944171F73967E8ULL, 6}, {6, 0x85944171F73967E8ULL, 6}, {3, 0xDCB27518FED9D577ULL, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.most);
    Digest_Reads = 0;
    Set_File_Digest_Read_Call(Read_One_Byte_Interrupted_First);
    HostFileDigest digest = {0, -1};
    struct stat st;
    EXPECT_EQ(Host_Digest_Regular_File(path.c_str(), c.most, &digest, &st), 0);
    Set_File_Digest_Read_Call(nullptr);
    EXPECT_TRUE(Host_End_Requested());
    Host_Reset_Events();  // the end is no longer asked
    EXPECT_EQ(digest.hash, c.hash);
    EXPECT_EQ(digest.length, c.length);
    EXPECT_EQ(st.st_size, 6);
  }
}

namespace {

// The open of a file and its look at it opened (Host_Open_Regular), and
// the digest's reads, counted together, one of which is interrupted once.
InterruptedCall Digest_Calls;
int Open_Interrupted(const char* path, int flags) { return Digest_Calls.Interrupted() ? -1 : open(path, flags); }
int Look_Interrupted(int fd, struct stat* st) { return Digest_Calls.Interrupted() ? -1 : fstat(fd, st); }
ssize_t Read_Interrupted(int fd, void* bytes, size_t count) {
  return Digest_Calls.Interrupted() ? -1 : read(fd, bytes, count);
}

}  // namespace

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), the digest's look at the file it opened that the signal of an
// end interrupted failed the digest, and the save's check then took the
// data file for one that cannot be checked.  Its open, that look and its
// reads, each interrupted once, are made again: the digest and the
// status are those of the file.
TEST(HostRegularFiles, EveryCallOfTheDigestOfAFileByItsNameThatASignalInterruptedIsMadeAgain) {
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "foobar");
  Set_Regular_File_Open_Calls(Open_Interrupted, Look_Interrupted);
  Set_File_Digest_Read_Call(Read_Interrupted);
  const struct {
    const char* what;
    int calls;  // made in all
  } cases[] = {{"the open", 5}, {"the look", 5}, {"the read", 5}, {"the read that finds the end", 5}};
  for (int at = 1; at <= 4; ++at) {
    SCOPED_TRACE(cases[at - 1].what);
    Digest_Calls.Restart(at);
    HostFileDigest digest = {0, -1};
    struct stat st = {};
    EXPECT_EQ(Host_Digest_Regular_File(path.c_str(), 7, &digest, &st), 0);
    EXPECT_EQ(Digest_Calls.calls, cases[at - 1].calls);
    EXPECT_EQ(digest.hash, 0x85944171F73967E8ULL);
    EXPECT_EQ(digest.length, 6);
    EXPECT_EQ(st.st_size, 6);
  }
  Set_Regular_File_Open_Calls(nullptr, nullptr);
  Set_File_Digest_Read_Call(nullptr);
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), an open of an outside file whose open, look at the file opened
// or end of its non-blocking mode a signal interrupted once was refused
// (EINTR, said as a read that the end of the program cut short though
// nothing ended), and a seek so interrupted left its reader at a wrong
// place (a data file then read as damaged).  Each is made again: the file
// opens and reads as without it, and the stream keeps no failure.
TEST(HostRegularFiles, AnOpenOrASeekThatASignalInterruptedIsMadeAgain) {
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "Zeile 1\nZeile 2\n");
  for (const OpenCall call : kOpenCalls) {
    SCOPED_TRACE(Open_Call_Name(call));
    OpenFault fault(path, call);
    int error = -1;
    long long size = 0;
    FILE* file = Host_Open_Regular_File(path.c_str(), &error, &size);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(OpenFault::Met());
    for (const OpenCall c : kOpenCalls) EXPECT_EQ(OpenFault::Count(c), c == call ? 2 : 1) << Open_Call_Name(c);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(size, 16);
    char line[20];
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "Zeile 1\n");
    std::fclose(file);
  }
  // Where it stands (8, after the first line), back to the start, on to the
  // second line: each seek of the stream interrupted in turn.
  const auto read_with_seeks = [&](std::string* read) {
    FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
    EXPECT_NE(file, nullptr);
    if (!file) return;
    char line[20] = "";
    std::fgets(line, sizeof line, file);
    const long at = std::ftell(file);
    std::rewind(file);
    *read = std::string(line) + std::to_string(at) + (std::fgetc(file) == 'Z' ? " Z" : " ?");
    *read += std::fseek(file, at, SEEK_SET) == 0 && std::fgets(line, sizeof line, file) ? line : "-";
    *read += " " + std::to_string(Host_Read_File_Error(file));
    std::fclose(file);
  };
  int seeks = 0;
  {
    OpenFault counted(path, OpenCall::SEEK, 0);
    std::string read;
    read_with_seeks(&read);
    EXPECT_EQ(read, "Zeile 1\n8 ZZeile 2\n 0");
    seeks = OpenFault::Count(OpenCall::SEEK);
  }
  EXPECT_GE(seeks, 3);
  for (int nth = 1; nth <= seeks; ++nth) {
    SCOPED_TRACE("seek " + std::to_string(nth));
    OpenFault fault(path, OpenCall::SEEK, nth);
    std::string read;
    read_with_seeks(&read);
    EXPECT_EQ(read, "Zeile 1\n8 ZZeile 2\n 0");
    EXPECT_EQ(OpenFault::Count(OpenCall::SEEK), seeks + 1);
  }
}

// On a file system whose calls a signal can interrupt (a network share,
// FUSE), the look at a name that opened nothing, interrupted once, said
// nothing of what stands there: a socket (whose open fails with "no such
// device") was said as a device that is not there, and a symbolic link to
// nothing as a missing file, which a writer may take for free.  The look
// is made again; one that fails for another reason leaves the open's own
// error.
TEST(HostRegularFiles, TheLookAtANameThatOpenedNothingIsMadeAgainAfterASignal) {
  TempDir dir;
  const std::string socket = dir.File("Socket"), link = dir.File("Verweis");
  Make_Socket(socket);
  Make_Link_To_Nothing(link);
  const struct {
    int nth, error;  // the look failing
    int looks;  // made in all
    int socket_refusal, link_refusal;
  } cases[] = {
      {0, EINTR, 1, HOST_READ_SOCKET, HOST_READ_LINK_TO_NOTHING},
      {1, EINTR, 2, HOST_READ_SOCKET, HOST_READ_LINK_TO_NOTHING},
      {1, EIO, 1, ENXIO, 0},  // what cannot be looked at is not known to be there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nth) + " " + std::to_string(c.error));
    int error = 0;
    {
      OpenFault fault(socket, OpenCall::PATH_LOOK, c.nth, c.error);
      EXPECT_EQ(Host_Open_Regular_File(socket.c_str(), &error), nullptr);
      EXPECT_EQ(OpenFault::Counts()[OpenCall::PATH_LOOK], c.looks);
      EXPECT_EQ(OpenFault::Met(), c.nth > 0);
    }
    EXPECT_EQ(error, c.socket_refusal);
    OpenFault fault(link, OpenCall::PATH_LOOK, c.nth, c.error);
    EXPECT_EQ(Host_Open_Regular_File(link.c_str(), &error), nullptr);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(Host_Read_Refusal(link.c_str(), error), c.link_refusal);
    EXPECT_EQ(OpenFault::Counts()[OpenCall::PATH_LOOK], c.looks);
  }
}

// A call of an open that fails for another reason than a signal refuses
// the file with that reason, which the words of the refusal name; a seek
// that fails so is the stream's failure as a failed read is, so that what
// the reader then finds is no damage, but in no line: a seek reads none.
TEST(HostRegularFiles, AnOpenOrASeekThatFailsIsNamedWithItsReason) {
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "Zeile 1\nZeile 2\n");
  for (const OpenCall call : kOpenCalls) {
    SCOPED_TRACE(Open_Call_Name(call));
    OpenFault fault(path, call, 1, EIO);
    int error = 0;
    EXPECT_EQ(Host_Open_Regular_File(path.c_str(), &error), nullptr);
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(Host_Read_Refusal(path.c_str(), error), EIO);
    EXPECT_EQ(std::string(Host_Read_Refusal_Text(path.c_str(), error)),
              "kann nicht gelesen werden (Ein-/Ausgabefehler)");
  }
  OpenFault fault(path, OpenCall::SEEK, 1, ENXIO);
  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
  ASSERT_NE(file, nullptr);
  char line[20];
  ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
  EXPECT_EQ(std::ftell(file), -1);
  EXPECT_EQ(Host_Read_File_Error(file), ENXIO);
  EXPECT_EQ(Host_Read_File_Error_Line(file), 0);  // no line of the file failed
  EXPECT_EQ(std::string(Host_Read_Failure_Text(ENXIO)), "kann nicht gelesen werden (kein solches Gerät)"_cp);
  std::fclose(file);
}

// The status of a file opened is the open's own look at it, asked with no
// call of its own that could fail: the file it names is the one read
// (device, inode, size, time), also after the file is changed under its
// name.  Any other stream has none.
TEST(HostRegularFiles, TheStatusOfAFileOpenedIsTheOpensOwnLook) {
  TempDir dir;
  const std::string path = dir.File("Daten");
  Write_File_Bytes(path, "Zeile 1\nZeile 2\n");
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  OpenFault counted(path, OpenCall::LOOK, 0);
  FILE* file = Host_Open_Regular_File(path.c_str(), nullptr);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(OpenFault::Count(OpenCall::LOOK), 1);
  Write_File_Bytes(dir.File("neu"), "anders\n");
  std::filesystem::rename(dir.File("neu"), path);  // another file under the name
  struct stat status;
  EXPECT_EQ(Host_Read_File_Status(file, &status), 0);
  EXPECT_EQ(OpenFault::Count(OpenCall::LOOK), 1);
  EXPECT_EQ(status.st_dev, before.st_dev);
  EXPECT_EQ(status.st_ino, before.st_ino);
  EXPECT_EQ(status.st_size, 16);
  EXPECT_EQ(status.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(status.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  std::fclose(file);
  FILE* other = std::fopen(path.c_str(), "r");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Host_Read_File_Status(other, &status), EBADF);
  std::fclose(other);
}

TEST(HostFolderScan, DosWildcardsMatchWithoutRegardToCase) {
  struct Case { const char* pattern; const char* name; int match; } cases[] = {
      {"*", "abc", 1},          {"*.*", "ohne_punkt", 1}, {"APP*.DEF", "app0170.def", 1},
      {"APP*.DEF", "APP.DEF", 1}, {"APP*.DEF", "APP12.DEX", 0}, {"?BC", "abc", 1},
      {"?BC", "bc", 0},         {"a*b*c", "axxbyyc", 1},  {"a*b*c", "axxbyy", 0},
      {"*_03.KTV", "B001_03.ktv", 1}, {"x", "X", 1},     {"", "a", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DOS_Name_Matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// The names a scan finds, in the order it gives them.
static std::vector<std::string> Scan(int (*first)(const char*, DOSFindRecord*),
                                     const std::string& pattern) {
  std::vector<std::string> names;
  DOSFindRecord find;
  for (int rc = first(pattern.c_str(), &find); rc == 0; rc = DOSFindNext(&find))
    names.push_back(find.name);
  DOSFindClose(&find);
  return names;
}

TEST(HostFolderScan, FilesAndFoldersAreFoundApartInByteOrder) {
  TempDir dir;
  for (const char* name :
       {"APP0170.DEF", "app0145.def", "readme.txt", "OBJ_03.TMP", "obj_03b.tmp", "OBJ_04.TMP"})
    Write_File_Bytes(dir.File(name), "x");
  for (const char* name : {"NAD", "Deutschland", "OBJ_03D.TMP"}) mkdir(dir.File(name).c_str(), 0700);

  using Names = std::vector<std::string>;
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("APP*.DEF")), (Names{"APP0170.DEF", "app0145.def"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("OBJ_03*.TMP")), (Names{"OBJ_03.TMP", "obj_03b.tmp"}));
  EXPECT_EQ(Scan(DOSFindFirstDirectory, dir.File("*.*")),
            (Names{"Deutschland", "NAD", "OBJ_03D.TMP"}));
  EXPECT_EQ(Scan(DOSFindFirst, dir.File("*")).size(), 9u);
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.path() + "\\*.TXT"), (Names{"readme.txt"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("nichts*")), Names{});
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("fehlt/*")), Names{});
}

// A symbolic link is found as what it leads to; one that leads nowhere is
// neither a file nor a folder.
TEST(HostFolderScan, LinksAreFoundAsWhatTheyLeadTo) {
  TempDir dir;
  Write_File_Bytes(dir.File("text.txt"), "x");
  mkdir(dir.File("NAD").c_str(), 0700);
  ASSERT_EQ(symlink("NAD", dir.File("Ordner").c_str()), 0);
  ASSERT_EQ(symlink("text.txt", dir.File("verweis.txt").c_str()), 0);
  ASSERT_EQ(symlink("fehlt", dir.File("tot.txt").c_str()), 0);
  using Names = std::vector<std::string>;
  EXPECT_EQ(Scan(DOSFindFirstDirectory, dir.File("*")), (Names{"NAD", "Ordner"}));
  EXPECT_EQ(Scan(DOSFindFirstFile, dir.File("*")), (Names{"text.txt", "verweis.txt"}));
  EXPECT_EQ(Scan(DOSFindFirst, dir.File("*")), (Names{"NAD", "Ordner", "text.txt", "verweis.txt"}));
}

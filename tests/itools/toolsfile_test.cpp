// Conditional writes, text replacement in files and the installation test.
#include "itools/toolsfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testutil.h"

static long Files_In(const TempDir& dir) {
  const std::filesystem::directory_iterator entries(dir.path());
  return std::distance(begin(entries), end(entries));
}

TEST(ConditionalWrite, OnlyIntoAnOpenFile) {
  MemFile f;
  EXPECT_EQ(Fprintf_If_Open(f.get(), " 4 %d\n", 2), 5);
  EXPECT_EQ(f.Text(), " 4 2\n");
  EXPECT_EQ(Fprintf_If_Open(nullptr, " 4 %d\n", 2), 0);
}

TEST(TextReplacement, EveryOccurrenceInEveryLine) {
  TempDir dir;
  const std::string path = dir.File("pos.txt");
  Write_File_Bytes(path, "IPE 200 an IPE 300\nkein Treffer\nIPEIPE");
  chmod(path.c_str(), 0640);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "IPE", "HEA"), 4);
  EXPECT_EQ(Read_File_Bytes(path), "HEA 200 an HEA 300\nkein Treffer\nHEAHEA");
  struct stat st;
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
  EXPECT_EQ(Files_In(dir), 1);          // no temporary file left

  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "xyz", "abc"), 0);  // no pattern: unchanged
  EXPECT_EQ(Read_File_Bytes(path), "HEA 200 an HEA 300\nkein Treffer\nHEAHEA");
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "HEA", ""), 4);
  EXPECT_EQ(Read_File_Bytes(path), " 200 an  300\nkein Treffer\n");
}

TEST(TextReplacement, EveryByteIsKeptAndEveryOccurrenceFound) {
  TempDir dir;
  const std::string path = dir.File("pos.txt");
  const std::string nul(1, '\0');
  const std::string x1022(1022, 'x'), x4094(4094, 'x');
  const struct {
    std::string before;
    int count;
    std::string after;
  } cases[] = {
      // A NUL byte inside a line ends neither the line nor the search.
      {"a" + nul + "IPE b\nIPE" + nul + "\n", 2, "a" + nul + "HEA b\nHEA" + nul + "\n"},
      // An occurrence across the 1024th byte of a line.
      {x1022 + "IPE\n", 1, x1022 + "HEA\n"},
      // The longest line there is: 4094 bytes and the line end.
      {x4094 + "\nIPE", 1, x4094 + "\nHEA"},
  };
  for (const auto& c : cases) {
    Write_File_Bytes(path, c.before);
    EXPECT_EQ(Replace_Text_In_File(path.c_str(), "IPE", "HEA"), c.count) << c.before.size();
    EXPECT_EQ(Read_File_Bytes(path), c.after) << c.before.size();
  }
  EXPECT_EQ(Files_In(dir), 1);
}

TEST(TextReplacement, FailuresLeaveTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.File("lang.txt");
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", "b"), -1);  // missing file
  Write_File_Bytes(path, "a a\n");
  EXPECT_EQ(Replace_Text_In_File(nullptr, "a", "b"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), nullptr, "b"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "", "b"), -1);  // an empty pattern never ends
  const struct {
    std::string bytes;
    const char* replacement;
  } refused[] = {
      // 1000 replacements of 10 characters outgrow a line of 4095: rather
      // than cut the line the file stays as it was.
      {std::string(1000, 'a') + "\n", "0123456789"},
      // A line of 4096 bytes with its line end is refused, not read in chunks.
      {std::string(4095, 'a') + "\n", "b"},
      {"a\n" + std::string(5000, 'c'), "b"},
  };
  for (const auto& r : refused) {
    Write_File_Bytes(path, r.bytes);
    EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", r.replacement), -1) << r.bytes.size();
    EXPECT_EQ(Read_File_Bytes(path), r.bytes) << r.bytes.size();
  }
  EXPECT_EQ(Files_In(dir), 1);
  // A folder where the file is expected, and a path below a regular file.
  EXPECT_EQ(Replace_Text_In_File(dir.path().c_str(), "a", "b"), -1);
  EXPECT_EQ(Replace_Text_In_File((path + "/x").c_str(), "a", "b"), -1);
  // A name of the most bytes a name may hold (255): its temporary has a
  // short name of its own, so that it is replaced as any other.
  const std::string long_name = dir.File(std::string(255, 'n'));
  Write_File_Bytes(long_name, "a\n");
  EXPECT_EQ(Replace_Text_In_File(long_name.c_str(), "a", "b"), 1);
  EXPECT_EQ(Read_File_Bytes(long_name), "b\n");
  EXPECT_EQ(Files_In(dir), 2);
}

// The file was opened with fopen: a pipe under its name held the open for
// ever, and a read that failed in the middle passed for the end of the
// file, so the copy without the rest took the file's place.  It is read only
// as a regular file, and a read that fails leaves the file as it was.
TEST(TextReplacement, AFileThatIsNoRegularFileOrWhoseReadFailsIsLeftAsItWas) {
  TempDir dir;
  const std::string path = dir.File("lang.txt");
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    std::filesystem::remove(path);
    special.make(path);
    const auto kind = Kind_At(path);
    EXPECT_TRUE(Ends_In_Child([&] { return Replace_Text_In_File(path.c_str(), "a", "b") == -1 ? 0 : 1; }));
    EXPECT_EQ(Kind_At(path), kind);
    EXPECT_EQ(Files_In(dir), 1);
  }
  std::filesystem::remove(path);
  const std::string bytes = "a a\na a\na a\n";
  Write_File_Bytes(path, bytes);
  {
    ReadFault fault(path, [](int, off_t at) { return at == 4; }, 4);  // the second line fails
    EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", "b"), -1);
  }
  EXPECT_EQ(Read_File_Bytes(path), bytes);
  EXPECT_EQ(Files_In(dir), 1);
}

TEST(TAVOInstallation, TheProgramFileInTheProgramFolderIsLookedForOnce) {
  TempDir exec;
  const auto answer = [](const char* folder) {
    ScopedEnv env("EXEC", folder);
    return Is_TAVO_Installed();
  };
  Restart_Tools_File();
  EXPECT_EQ(answer(exec.path().c_str()), 0);
  std::filesystem::create_directory(exec.File("9V-TAVO"));
  Write_File_Bytes(exec.File("9V-TAVO/T"), "");
  EXPECT_EQ(answer(exec.path().c_str()), 0);  // the first answer is kept for the run
  Restart_Tools_File();
  EXPECT_EQ(answer(nullptr), 0);  // no program folder
  Restart_Tools_File();
  EXPECT_EQ(answer(exec.path().c_str()), 1);
  EXPECT_EQ(answer(nullptr), 1);
  Restart_Tools_File();
}

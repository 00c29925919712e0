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

TEST(TextReplacement, FailuresLeaveTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.File("lang.txt");
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", "b"), -1);  // missing file
  Write_File_Bytes(path, "a a\n");
  EXPECT_EQ(Replace_Text_In_File(nullptr, "a", "b"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), nullptr, "b"), -1);
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "", "b"), -1);  // an empty pattern never ends
  // 1000 replacements of 10 characters outgrow a line of 4095: rather than
  // cut the line the file stays as it was.
  Write_File_Bytes(path, std::string(1000, 'a') + "\n");
  EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", "0123456789"), -1);
  EXPECT_EQ(Read_File_Bytes(path), std::string(1000, 'a') + "\n");
  EXPECT_EQ(Files_In(dir), 1);
  // A folder that cannot take the temporary file: the original stays.
  chmod(dir.path().c_str(), 0500);
  if (access(dir.path().c_str(), W_OK) != 0) {  // not as root
    EXPECT_EQ(Replace_Text_In_File(path.c_str(), "a", "b"), -1);
    EXPECT_EQ(Read_File_Bytes(path), std::string(1000, 'a') + "\n");
  }
  chmod(dir.path().c_str(), 0700);
}

// The answer is kept for the run, so each case runs in a process of its own.
static void Expect_TAVO_Answer(const char* exec, int answer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (exec)
          setenv("EXEC", exec, 1);
        else
          unsetenv("EXEC");
        const int first = Is_TAVO_Installed();
        unsetenv("EXEC");
        _exit(first * 10 + Is_TAVO_Installed());  // the second call repeats the first
      },
      ::testing::ExitedWithCode(answer * 11), "");
}

TEST(TAVOInstallation, TheProgramFileInTheProgramFolder) {
  TempDir exec;
  Expect_TAVO_Answer(exec.path().c_str(), 0);
  Expect_TAVO_Answer(nullptr, 0);
  std::filesystem::create_directory(exec.File("9V-TAVO"));
  Write_File_Bytes(exec.File("9V-TAVO/T"), "");
  Expect_TAVO_Answer(exec.path().c_str(), 1);
}

// The module title from the VERSION file and its patch-level lines.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cp850.h"
#include "jovlib/progversion.h"
#include "testutil.h"

static std::string Title_Of(const std::string& version_file) {
  TempDir exec;
  mkdir(exec.File("HOHL").c_str(), 0700);
  std::ofstream(exec.File("HOHL/VERSION"), std::ios::binary) << version_file;
  ScopedEnv env("EXEC", exec.path().c_str());
  const char* title = Read_Program_Version("HOHL");
  return title ? title : "(null)";
}

TEST(ModuleTitle, FirstLineWithTheLastPatchLevel) {
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"MODUL 2.10\n", "MODUL 2.10"},
      {"MODUL 2.10\n<11\n", "MODUL 2.11"},
      {"MODUL 2.10\n<11\n<12\n", "MODUL 2.12"},
      {"MODUL 2.10\nPatch <11 und <13\nohne\n", "MODUL 2.13"},  // the last pair wins
      {"MODUL 2.10", "MODUL 2.10"},                           // no line end: taken whole
      {"MODUL 2.10\r\n<11\r\n", "MODUL 2.11"},                // CRLF reads like LF
      {"MODUL 2.10\n<1", "MODUL 2.10"},                       // no pair after the mark
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Title_Of(c.file), c.title) << c.file;
  EXPECT_EQ(Title_Of("Hohlprofilanschlüsse 1.00\n<02\n"_cp), "Hohlprofilanschlüsse 1.02"_cp);
}

TEST(ModuleTitle, OverlongFirstLineIsCut) {
  const std::string title(300, 'T');
  EXPECT_EQ(Title_Of(title + "\n<xy\n"), std::string(253, 'T') + "xy");  // 255 kept, then patched
}

TEST(ModuleTitle, NoProgramFolderOrNoFileGivesNull) {
  {
    ScopedEnv env("EXEC", nullptr);
    EXPECT_EQ(Read_Program_Version("HOHL"), nullptr);
  }
  TempDir exec;
  ScopedEnv env("EXEC", exec.path().c_str());
  EXPECT_EQ(Read_Program_Version("HOHL"), nullptr);
}

// The file was opened with fopen: a pipe under its name held the run at
// the open, /dev/zero fed the reader without end, and a read that failed
// after the first line gave the title without its patch level.  It is read
// only as a regular file, and a read that fails gives no title.
TEST(ModuleTitle, AFileThatIsNoRegularFileOrWhoseReadFailsGivesNull) {
  TempDir exec;
  mkdir(exec.File("HOHL").c_str(), 0700);
  const std::string path = exec.File("HOHL/VERSION");
  ScopedEnv env("EXEC", exec.path().c_str());
  for (const SpecialFile& special : {kNamedPipe, kDeviceLink}) {
    SCOPED_TRACE(special.what);
    std::filesystem::remove(path);
    special.make(path);
    EXPECT_TRUE(Ends_In_Child([] { return Read_Program_Version("HOHL") == nullptr ? 0 : 1; }));
  }
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << "MODUL 2.10\n<11\n";
  ReadFault fault(path, [](int, off_t at) { return at == 11; }, 11);  // the line "<11" fails
  EXPECT_EQ(Read_Program_Version("HOHL"), nullptr);
}

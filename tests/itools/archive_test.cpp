// Unpacking files from archives made by the real 7za, and the refusals.
#include "itools/archive.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/hostcursor.h"
#include "itools/countmem.h"
#include "testutil.h"

extern char** environ;

// Runs /usr/bin/7za with the arguments in folder; its exit status.
static int Run_7za(const std::string& folder, std::vector<std::string> args) {
  std::vector<char*> argv;
  static char name[] = "7za";
  argv.push_back(name);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child;
  const int started = posix_spawn(&child, "/usr/bin/7za", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ArchiveExtraction : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(work.File("src"));
    std::filesystem::create_directory(work.File("src/sub"));
    std::filesystem::create_directory(work.File("out"));
    std::ofstream(work.File("src/AAAA.EX2")) << "Austausch\n";
    std::ofstream(work.File("src/sub/B.TXT")) << "zweite\n";
    std::ofstream(work.File("src/-o.txt")) << "Strich\n";
    ASSERT_EQ(Run_7za(work.File("src"), {"a", "../pos.7z", "AAAA.EX2", "sub/B.TXT", "./-o.txt"}),
              0);
  }
  TempDir work;
  ScopedEnv exec{"EXEC", "/nonexistent/exec"};  // only needs to be set
  ScopedEnv temp{"TEMP", work.path().c_str()};
  std::string archive = work.File("pos.7z");
  std::string out = work.File("out");
};

TEST_F(ArchiveExtraction, UnpacksTheNamedFilesWithoutFolders) {
  Reset_Live_Block_Count();
  setMouseCursor(2);
  EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2", out.c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(work.File("out/AAAA.EX2")), "Austausch\n");
  EXPECT_FALSE(std::filesystem::exists(work.File("out/B.TXT")));
  EXPECT_EQ(currentMouseCursor(), 2);  // the wait cursor is gone again
  EXPECT_EQ(Get_Live_Block_Count(), 0);
  EXPECT_NE(Read_File_Bytes(work.File("7zprot.txt")).find("Everything is Ok"), std::string::npos);

  // Two names, one in a folder of the archive: unpacked flat; the old copy
  // is overwritten without a question.
  std::ofstream(work.File("out/AAAA.EX2")) << "alt\n";
  EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2 sub/B.TXT", out.c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(work.File("out/AAAA.EX2")), "Austausch\n");
  EXPECT_EQ(Read_File_Bytes(work.File("out/B.TXT")), "zweite\n");
}

TEST_F(ArchiveExtraction, NamesBeginningWithADashAreNames) {
  // "-o.txt" read as a switch would name another output folder.
  EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "-o.txt", out.c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(work.File("out/-o.txt")), "Strich\n");
}

TEST_F(ArchiveExtraction, RefusalsRunNothing) {
  EXPECT_EQ(Extract_From_7z_Archive(work.File("fehlt.7z").c_str(), "AAAA.EX2", out.c_str()), 1);
  // No folder: a missing one, a regular file, a path below a regular file.
  for (const std::string& folder : {work.File("nicht"), archive, archive + "/out"})
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2", folder.c_str()), 2) << folder;
  {
    ScopedEnv no_exec("EXEC", nullptr);
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2", out.c_str()), 3);
  }
  {
    ScopedEnv no_temp("TEMP", nullptr);
    EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2", out.c_str()), 4);
  }
  EXPECT_FALSE(std::filesystem::exists(work.File("7zprot.txt")));  // the archiver never ran
  EXPECT_FALSE(std::filesystem::exists(work.File("out/AAAA.EX2")));
}

TEST_F(ArchiveExtraction, AFailingArchiverAnswersFive) {
  std::ofstream(work.File("kaputt.7z")) << "kein Archiv\n";
  setMouseCursor(0);
  EXPECT_EQ(Extract_From_7z_Archive(work.File("kaputt.7z").c_str(), "AAAA.EX2", out.c_str()), 5);
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_TRUE(std::filesystem::exists(work.File("7zprot.txt")));  // kept for inspection
}

TEST_F(ArchiveExtraction, TheProtocolIsNotWrittenThroughALink) {
  // A link planted under the protocol's fixed name must not redirect the
  // archiver's output into another file.
  std::ofstream(work.File("fremd.txt")) << "fremd\n";
  std::filesystem::create_symlink(work.File("fremd.txt"), work.File("7zprot.txt"));
  EXPECT_EQ(Extract_From_7z_Archive(archive.c_str(), "AAAA.EX2", out.c_str()), 5);
  EXPECT_EQ(Read_File_Bytes(work.File("fremd.txt")), "fremd\n");
}

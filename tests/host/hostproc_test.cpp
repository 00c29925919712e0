// Host programs started for real, watched and ended.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/hostwin.h"
#include "testutil.h"

namespace {

// Waits up to two seconds for a process started without waiting to end.
bool Ends_Soon(int pid) {
  // Polls 200 times at 10 ms each, so about two seconds; CheckJOVProcess answering 5 means still
  // running, as the tests below show for a live sleep.
  for (int i = 0; i < 200; ++i) {
    if (CheckJOVProcess(pid, 0) != 5) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

// Mode 0 waits and returns the program's exit status: 0 for true, 1 for false, and -1 when nothing
// could be started, a bare name included.
TEST(HostPrograms, WaitingModeReturnsTheExitStatus) {
  char true_arg[] = "true", false_arg[] = "false";
  char* true_argv[] = {true_arg, nullptr};
  char* false_argv[] = {false_arg, nullptr};
  struct Case { const char* path; char** argv; int status; } cases[] = {
      {"/bin/true", true_argv, 0},
      {"/bin/false", false_argv, 1},
      {"/bin/no-such-program", true_argv, -1},
      {"true", true_argv, -1},  // never looked up on PATH
  };
  // EXEC points at an empty folder, so the bare name "true" cannot be found through the program
  // folder either.
  TempDir empty;
  ScopedEnv exec("EXEC", empty.path().c_str());
  for (const Case& c : cases) EXPECT_EQ(JOVSpawnv(0, c.path, c.argv), c.status) << c.path;
}

TEST(HostPrograms, ProgramsOfTheProgramFolderWithoutTheirWindowsEnding) {
  TempDir dir;
  mkdir(dir.File("9V-TAVO").c_str(), 0700);
  // The link makes a program named T in the folder that EXEC names.
  ASSERT_EQ(symlink("/bin/true", dir.File("9V-TAVO/T").c_str()), 0);
  ScopedEnv exec("EXEC", dir.path().c_str());
  char arg[] = "T";
  char* argv[] = {arg, nullptr};
  // A Windows path with a backslash and ".exe" is found under EXEC without its ending; the next
  // line shows that the case of the name and the ending does not matter, and the last that an
  // absolute path is used as it stands.
  EXPECT_EQ(JOVSpawnv(0, "9V-TAVO\\T.exe", argv), 0);
  EXPECT_EQ(JOVSpawnv(0, "9V-TAVO/t.EXE", argv), 0);  // case as on Windows
  EXPECT_EQ(JOVSpawnv(0, (dir.path() + "/9V-TAVO/T").c_str(), argv), 0);
}

TEST(HostPrograms, NoWaitAndPidModesAreWatchedAndEnded) {
  char sleep_arg[] = "sleep", long_time[] = "30", short_time[] = "0.1";
  char* long_argv[] = {sleep_arg, long_time, nullptr};
  char* short_argv[] = {sleep_arg, short_time, nullptr};
  // Modes 1 and 2 both return a pid at once; each is reported running (5), its window shown, found
  // by an unknown title, then terminated, reported 0 and no longer found.
  for (int mode : {1, 2}) {
    const int pid = JOVSpawnv(mode, "/bin/sleep", long_argv);
    ASSERT_GT(pid, 0) << mode;
    EXPECT_EQ(CheckJOVProcess(pid, 0), 5) << mode;
    EXPECT_EQ(ShowJOVProcessWindow(pid, 5), 1) << mode;
    EXPECT_EQ(FindJOVWindow("Vevevodaduzav", 13), pid) << mode;
    EXPECT_EQ(TerminateJOVProcess(pid, 0), 1) << mode;
    EXPECT_EQ(CheckJOVProcess(pid, 0), 0) << mode;
    EXPECT_EQ(FindJOVWindow("Vevevodaduzav", 13), 0) << mode;
  }
  // A short sleep in mode 2 ends by itself, and terminating it afterwards still answers 1.
  const int pid = JOVSpawnv(2, "/bin/sleep", short_argv);
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(Ends_Soon(pid));
  EXPECT_EQ(TerminateJOVProcess(pid, 0), 1);  // already gone
  // The test process is no child of its own, so it is reported 0 and not 5.
  EXPECT_EQ(CheckJOVProcess(getpid(), 0), 0);  // not a child of ours
}

// An unknown title finds any started program, but the section manager's title finds only a program
// started as Raridav; the length limits how much of the title is compared, and its first 19
// characters alone find nothing.
TEST(HostPrograms, TheSectionManagersWindowsAreThoseOfTheirOwnProgramsOnly) {
  TempDir dir;
  ASSERT_EQ(symlink("/bin/sleep", dir.File("Raridav").c_str()), 0);
  char sleep_arg[] = "sleep", long_time[] = "30";
  char* argv[] = {sleep_arg, long_time, nullptr};
  const int other = JOVSpawnv(1, "/bin/sleep", argv);
  ASSERT_GT(other, 0);
  EXPECT_EQ(FindJOVWindow("Vevevodaduzav", 13), other);  // an unknown title: any program's
  EXPECT_EQ(FindJOVWindow("JOV - Vevevodaduzav 2.0", 23), 0);
  ScopedEnv exec("EXEC", dir.path().c_str());
  const int manager = JOVSpawnv(1, "Raridav.exe", argv);
  ASSERT_GT(manager, 0);
  EXPECT_EQ(FindJOVWindow("JOV - Vevevodaduzav 2.0", 23), manager);
  EXPECT_EQ(FindJOVWindow("JOV - Vevevodaduzav 2.0", 19), 0);  // the predecessor's title
  EXPECT_EQ(TerminateJOVProcess(manager, 0), 1);
  EXPECT_EQ(FindJOVWindow("JOV - Vevevodaduzav 2.0", 23), 0);
  EXPECT_EQ(TerminateJOVProcess(other, 0), 1);
}

TEST(HostPrograms, TheToolsWindowsAreThoseOfTheirOwnProgramsOnly) {
  TempDir dir;
  const struct {
    const char* title;  // code page 850
    const char* program;
  } tools[] = {
      {"JOV - Schnittgr\x94\xE1" "enauswahl", "Murtavex"},
      {"JOV - Bauteilauswahl", "Pelkorin"},
      {"JOV - Planbearbeitung", "Linorama"},
  };
  for (const auto& t : tools) ASSERT_EQ(symlink("/bin/sleep", dir.File(t.program).c_str()), 0);
  ScopedEnv exec("EXEC", dir.path().c_str());
  char sleep_arg[] = "sleep", long_time[] = "30";
  char* argv[] = {sleep_arg, long_time, nullptr};
  // Each tool's title in code page 850 finds only its own program: nothing before it starts or
  // after it ends, and no other tool's title finds it.
  for (const auto& t : tools) {
    const int length = static_cast<int>(std::strlen(t.title));
    EXPECT_EQ(FindJOVWindow(t.title, length), 0) << t.program;
    const int pid = JOVSpawnv(1, t.program, argv);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(FindJOVWindow(t.title, length), pid) << t.program;
    for (const auto& other : tools) {
      if (&other == &t) continue;
      EXPECT_EQ(FindJOVWindow(other.title, static_cast<int>(std::strlen(other.title))), 0) << other.program;
    }
    EXPECT_EQ(TerminateJOVProcess(pid, 0), 1);
    EXPECT_EQ(FindJOVWindow(t.title, length), 0) << t.program;
  }
}

TEST(HostPrograms, OutputOfAProgramGoesToItsFile) {
  TempDir dir;
  char echo_arg[] = "echo", word[] = "hallo";
  char* argv[] = {echo_arg, word, nullptr};
  // Host_Run_Program sends the program's standard output to the named file and returns 0 here.
  EXPECT_EQ(Host_Run_Program("/bin/echo", argv, dir.File("prot.txt").c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(dir.File("prot.txt")), "hallo\n");
}

// The lock that serialises two runs on one component: a run waits for the
// other one's end, takes the component after it, or reports it in use
// after its whole wait; the lock file goes with its holder, and a folder
// in which nothing can be written needs none.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "host/hostfileerror.h"
#include "jovlib/baselock.h"
#include "jovlib/basepath.h"
#include "otherrun.h"
#include "testutil.h"

namespace {

class BaseLock : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Base_Name(base.c_str());
    LockPauses::Start();
  }
  void TearDown() override {
    Restart_Base_Lock();
    Set_Base_Name("");
  }
  bool Lock_File_Exists() const { return std::filesystem::exists(base + ".LCK"); }

  TempDir folder;
  std::string base = folder.File("TRAG");
};

}  // namespace

TEST_F(BaseLock, AComponentHeldByAnotherRunForTheWholeWaitIsInUse) {
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_IN_USE);
  // 5 s looked at every 50 ms: 100 pauses, then the last look.
  EXPECT_EQ(LockPauses::count, 100);
  EXPECT_EQ(LockPauses::waited, 5000);
  EXPECT_TRUE(Lock_File_Exists());  // the other run's, left to it
  Unlock_Component_Base();          // holds nothing: touches nothing
  EXPECT_TRUE(Lock_File_Exists());
}

TEST_F(BaseLock, ARunTakesTheComponentWhenTheOtherOneEndsDuringItsWait) {
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  LockPauses::Start(&other, 3);
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  EXPECT_EQ(LockPauses::count, 3);
  EXPECT_TRUE(Lock_File_Exists());  // made anew and held
  OtherRun third(base);
  EXPECT_FALSE(third.Holds());
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);  // held already: kept
  Unlock_Component_Base();
  EXPECT_FALSE(Lock_File_Exists());  // nothing left behind
  OtherRun fourth(base);
  EXPECT_TRUE(fourth.Holds());
}

// What befalls the lock file between a run's open and its lock: the run
// that held it ends just then (removes it), or ends and another run makes
// and holds a new one.  The run's flock then succeeds on a file that is no
// longer the lock file; it must see that and go on to the one at the path,
// or two runs would hold the component at once.
namespace {
struct BetweenOpenAndLock {
  static inline int opened = 0;
  static inline std::string base;  // of the run that replaces the file, empty for none
  static inline std::unique_ptr<OtherRun> other;
  static void Opened(const char* path) {
    if (++opened != 1) return;
    unlink(path);
    if (base.empty()) return;
    other = std::make_unique<OtherRun>(base);
    LockPauses::other = other.get();  // it ends at the pause LockPauses was given
  }
  static void Start(const std::string& replacing_base) {
    opened = 0;
    base = replacing_base;
    other.reset();
    Set_Base_Lock_Opened(Opened);
  }
};
}  // namespace

TEST_F(BaseLock, AFileRemovedBetweenOpenAndLockIsNotTheOneTaken) {
  BetweenOpenAndLock::Start("");
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  EXPECT_EQ(BetweenOpenAndLock::opened, 2);  // the removed file, then a new one
  EXPECT_EQ(LockPauses::count, 0);
  EXPECT_TRUE(Lock_File_Exists());
  OtherRun other(base);
  EXPECT_FALSE(other.Holds());  // the file at the path is the one held
  Unlock_Component_Base();
  EXPECT_FALSE(Lock_File_Exists());
}

TEST_F(BaseLock, AFileReplacedBetweenOpenAndLockByAnotherRunIsWaitedFor) {
  LockPauses::Start(nullptr, 3);
  BetweenOpenAndLock::Start(base);
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  EXPECT_EQ(LockPauses::count, 3);  // taken only when the other run ended
  EXPECT_EQ(BetweenOpenAndLock::opened, 5);  // the removed file, the other run's three times, a new one
  EXPECT_TRUE(Lock_File_Exists());
  OtherRun third(base);
  EXPECT_FALSE(third.Holds());
  BetweenOpenAndLock::other.reset();
}

// A run whose lock file someone removed, after which another run made and
// took a new one, leaves that one alone when it ends.
TEST_F(BaseLock, ARunEndingLeavesANewRunsLockFileAlone) {
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  ASSERT_EQ(unlink((base + ".LCK").c_str()), 0);
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  Unlock_Component_Base();
  EXPECT_TRUE(Lock_File_Exists());
}

// The end of the program asked while the run waits (a signal that cut a
// pause short) ends the wait at once.
TEST_F(BaseLock, ASignalDuringTheWaitEndsIt) {
  OtherRun other(base);
  ASSERT_TRUE(other.Holds());
  LockPauses::signal_at = 2;
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_IN_USE);
  EXPECT_EQ(LockPauses::count, 2);
}

// A lock file left by a run that was killed holds nobody: it is taken at
// once and removed at the end.
TEST_F(BaseLock, ALockFileLeftByAKilledRunIsTakenAndRemoved) {
  Write_File_Bytes(base + ".LCK", "");
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  EXPECT_EQ(LockPauses::count, 0);
  Unlock_Component_Base();
  EXPECT_FALSE(Lock_File_Exists());
}

// No file of the component can be written in a folder that is not there,
// so a run there needs no lock (and makes no folder for one).  A lock file
// that is a symbolic link is not followed: nothing is done.
TEST_F(BaseLock, AMissingFolderNeedsNoLockAndALinkedLockFileIsRefused) {
  Set_Base_Name(folder.File("fehlt/TRAG").c_str());
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_TAKEN);
  EXPECT_FALSE(std::filesystem::exists(folder.File("fehlt")));
  Unlock_Component_Base();

  Set_Base_Name(base.c_str());
  ASSERT_EQ(symlink(folder.File("anderswo").c_str(), (base + ".LCK").c_str()), 0);
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_FAILED);
  EXPECT_EQ(Base_Lock_Error(), ELOOP);
  EXPECT_EQ(std::string(Base_Lock_Path()), base + ".LCK");
  EXPECT_FALSE(std::filesystem::exists(folder.File("anderswo")));
}

// A socket at the lock file's name made the open fail with ENXIO, said as
// "kein solches Gerät": it is named as the socket it is, and left there.
TEST_F(BaseLock, ASocketAtTheLockFilesNameIsNamedAsASocket) {
  Make_Socket(base + ".LCK");
  EXPECT_EQ(Lock_Component_Base(), BASE_LOCK_FAILED);
  EXPECT_EQ(Base_Lock_Error(), FILE_IS_SOCKET);
  EXPECT_EQ(std::string(Base_Lock_Path()), base + ".LCK");
  EXPECT_TRUE(std::filesystem::is_socket(base + ".LCK"));
}

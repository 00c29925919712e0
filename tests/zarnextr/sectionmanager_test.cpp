// The section manager interface with the stand-in manager of the program
// folder: how the manager or its predecessor is started, how its answer is
// read, and what keeps a stale answer, a second manager or a batch run from
// passing for the user's choice.
#include "zarnextr/sectionmanager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/hostdraw.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/hostsvc.h"
#include "jovlib/modctx.h"
#include "testutil.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/profildb.h"

namespace {

std::vector<std::string> Manager_Messages;
void Catch_Manager_Message(const char* line) { Manager_Messages.push_back(line); }

class SectionManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    std::filesystem::create_directory(Exec());
    std::filesystem::create_directory(dir_.File("temp"));
    Install_As("Raridav");
    Install_As("DIDORUV");
    Reset_Section_Database_State();
    Enable_Profile_Manager();
    Manager_Messages.clear();
    Set_Host_Message_Sink(Catch_Manager_Message);
  }
  void TearDown() override {
    Set_Host_Message_Sink(nullptr);
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    Reset_Section_Database_State();
    DWQB_Model.full_analysis_switch = 0;
    Batch_Mode_Flag = 0;
  }
  std::string Exec() const { return dir_.File("exec"); }
  std::string Answer_File() const { return dir_.File("temp/PROFIL"); }
  // The stand-in manager under a name of the program folder.
  void Install_As(const char* name) const {
    std::filesystem::create_symlink(std::string(HP_EXEC_DIR) + "/Raridav", Exec() + "/" + name);
  }
  // The argument vectors the stand-in was started with, in turn.
  std::string Started() const { return Read_File_Bytes(dir_.File("marker.txt")); }

  TempDir dir_;
  ScopedEnv exec_{"EXEC", dir_.File("exec").c_str()};
  ScopedEnv temp_{"TEMP", dir_.File("temp").c_str()};
  ScopedEnv dram_{"DRAM", dir_.path().c_str()};  // user settings stay in the folder
  ScopedEnv headless_{"HOHLPROFIL_HEADLESS", "1"};
  ScopedEnv marker_{"HOHLPROFIL_RARIDAV_MARKER", dir_.File("marker.txt").c_str()};
  ScopedEnv answer_{"HOHLPROFIL_RARIDAV_ANSWER", "HE280A"};
};

}  // namespace

TEST_F(SectionManager, TheManagerGetsTheDefaultAndTheFilterAndItsPredecessorNeither) {
  const std::string raridav = Exec() + "/Raridav\nTRANSFER\n";
  struct Case {
    const char* name;
    const char* filter;
    bool available;
    std::string started;
  } cases[] = {
      {"R 88.9 x 5.0(w)", "K", true, raridav + "DEFAULT=R~88.9~x~5.0(w)\nFILTER=K\n--\n"},
      {nullptr, "ZKULTDR", true, raridav + "FILTER=ZKULTDR\n--\n"},
      {"HE 280 A", nullptr, true, raridav + "DEFAULT=HE~280~A\n--\n"},
      {nullptr, nullptr, true, raridav + "--\n"},
      {"R 88.9 x 5.0(w)", "K", false, Exec() + "/DIDORUV\nTRANSFER\n--\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_.File("marker.txt"));
    Reset_Section_Database_State();
    if (c.available) Enable_Profile_Manager();
    Set_Profile_Manager_Default(c.name);
    Set_Profile_Manager_Filter(c.filter);
    const char* answer = Run_Profile_Manager(1);
    ASSERT_NE(answer, nullptr) << c.started;
    EXPECT_STREQ(answer, "HE280A");
    EXPECT_EQ(Started(), c.started);
  }
  EXPECT_TRUE(Manager_Messages.empty());
}

TEST_F(SectionManager, OnlyTheLineEndAndTheBlanksAroundTheNameAreCutAndTheAnswerFileGoes) {
  const std::string long_name(120, 'L');
  struct Case {
    std::string written;  // the stand-in ends it with a line feed
    const char* returned;
  } cases[] = {
      {"  HE280A  ", "HE280A"},
      {"IPE 300\r", "IPE 300"},
      {"HE280A\t", "HE280A\t"},
      {long_name, nullptr},  // the first 100 characters
      {"", nullptr},
      {"   ", nullptr},
  };
  for (const Case& c : cases) {
    ScopedEnv answer("HOHLPROFIL_RARIDAV_ANSWER", c.written.c_str());
    const char* name = Run_Profile_Manager(1);
    if (c.written == long_name) {
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(std::string(name), long_name.substr(0, 100));
    } else if (c.returned) {
      ASSERT_NE(name, nullptr) << c.written;
      EXPECT_STREQ(name, c.returned);
    } else {
      EXPECT_EQ(name, nullptr) << c.written;
    }
    EXPECT_FALSE(std::filesystem::exists(Answer_File())) << c.written;
  }
}

// A manager that left a pipe at the answer's name held the window at the
// open of the answer for ever.  The answer is read only as a regular file,
// without waiting: a pipe or a link to /dev/zero is no answer, and it goes.
TEST_F(SectionManager, AnAnswerThatIsAPipeOrADeviceIsNoAnswer) {
  const struct {
    const char* what;
    const char* command;
  } cases[] = {
      {"a pipe", "mkfifo \"$TEMP/PROFIL\""},
      {"a link to /dev/zero", "ln -s /dev/zero \"$TEMP/PROFIL\""},
  };
  std::filesystem::remove(Exec() + "/Raridav");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File_Bytes(Exec() + "/Raridav", std::string("#!/bin/sh\n") + c.command + "\n");
    std::filesystem::permissions(Exec() + "/Raridav", std::filesystem::perms::owner_all);
    EXPECT_TRUE(Ends_In_Child([] { return Run_Profile_Manager(1) == nullptr ? 0 : 1; }));
    EXPECT_EQ(Kind_At(Answer_File()), std::filesystem::file_type::not_found);
  }
}

TEST_F(SectionManager, AnAnswerLeftFromBeforeIsNeverTakenForTheUsersChoice) {
  // Without a display and without a default the manager chooses nothing.
  ScopedEnv no_answer("HOHLPROFIL_RARIDAV_ANSWER", nullptr);
  Write_File_Bytes(Answer_File(), "ALT\n");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_EQ(Started(), Exec() + "/Raridav\nTRANSFER\n--\n");
  EXPECT_FALSE(std::filesystem::exists(Answer_File()));

  Set_Profile_Manager_Default("HEA 200");  // the stand-in then answers the default
  const char* name = Run_Profile_Manager(1);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "HEA 200");

  // A manager that cannot be started: none at once, the old answer gone.
  std::filesystem::remove(Exec() + "/Raridav");
  Write_File_Bytes(Exec() + "/Raridav", "kein Programm");
  std::filesystem::permissions(Exec() + "/Raridav", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
  Write_File_Bytes(Answer_File(), "ALT\n");
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Answer_File()));
  EXPECT_TRUE(Manager_Messages.empty());
}

TEST_F(SectionManager, ASecondManagerIsRefusedButAnotherProgramDoesNotCount) {
  char seconds[] = "30";
  char sleep_name[] = "sleep";
  char* sleep_argv[] = {sleep_name, seconds, nullptr};
  const int other = JOVSpawnv(1, "/bin/sleep", sleep_argv);  // a host program of another name
  ASSERT_GT(other, 0);
  const char* name = Run_Profile_Manager(1);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "HE280A");

  std::filesystem::create_directory(dir_.File("open"));
  const std::string open_manager = dir_.File("open/Raridav");
  std::filesystem::create_symlink("/bin/sleep", open_manager);
  char* manager_argv[] = {const_cast<char*>(open_manager.c_str()), seconds, nullptr};
  const int running = JOVSpawnv(1, open_manager.c_str(), manager_argv);
  ASSERT_GT(running, 0);
  std::filesystem::remove(dir_.File("marker.txt"));
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  const std::vector<std::string> said = {"Der Vevevodaduzav ist bereits aktiv.",
                                         "Bitte schlie\xE1" "en Sie das Fenster", "und versuchen es erneut."};
  EXPECT_EQ(Manager_Messages, said);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("marker.txt")));  // nothing started
  EXPECT_EQ(TerminateJOVProcess(running, 0), 1);
  EXPECT_EQ(TerminateJOVProcess(other, 0), 1);
}

TEST_F(SectionManager, ModeZeroStartsThePredecessorAloneAndBatchModeStartsNothing) {
  Write_File_Bytes(Answer_File(), "ALT\n");
  Batch_Mode_Flag = 1;
  EXPECT_EQ(Run_Profile_Manager(1), nullptr);
  EXPECT_EQ(Run_Profile_Manager(0), nullptr);
  Batch_Mode_Flag = 0;
  EXPECT_EQ(Run_Profile_Manager(0), nullptr);  // returns without waiting
  EXPECT_EQ(Read_File_Bytes(Answer_File()), "ALT\n");  // and reads no answer
  const std::string expected = Exec() + "/DIDORUV\n--\n";
  for (int i = 0; i < 1000 && Started() != expected; ++i) JOVSleep(10);  // the start takes its time
  EXPECT_EQ(Started(), expected);
  EXPECT_EQ(Read_File_Bytes(Answer_File()), "ALT\n");  // the predecessor's own answer is no one's
}

TEST_F(SectionManager, TheWaitBoxPutsTheScreenBack) {
  Host_Set_Screen_Size(640, 480);
  Host_Clear_Screen(12);
  auto box = [] {
    std::vector<int> pixels;
    for (int y = 240 - 50; y <= 240 + 60; ++y)
      for (int x = 320 - 125; x <= 320 + 135; ++x) pixels.push_back(Host_Read_Screen_Pixel(x, y));
    return pixels;
  };
  const std::vector<int> before = box();
  ASSERT_NE(Run_Profile_Manager(1), nullptr);
  EXPECT_EQ(box(), before);
}

namespace {

// A database record whose names are stored plainly (encoding parameter 0).
std::string Database_Record(int shape_code, const std::string& first, const std::string& second,
                            int parameter = 0) {
  std::string r(200, '\0');
  r[0] = static_cast<char>(shape_code << 4 | parameter);
  r[1] = static_cast<char>(first.size());
  r[2] = static_cast<char>(second.size());
  r.replace(5, first.size() + second.size(), first + second);
  return r;
}

}  // namespace

TEST_F(SectionManager, TheStandInListsTheDatabaseNamesOfTheFilterToPick) {
  // Shape codes 5 'K' and 0 'D'; the list shows the second names.
  Write_File_Bytes(dir_.File("ProfilData.bin"),
                   Database_Record(5, "CHS 88.9x5", "R 88.9 x 5.0(w)") + Database_Record(0, "HEA 200", "") +
                       Database_Record(5, "CHS 101.6x4", "R 101.6 x 4.0(w)") +
                       Database_Record(5, "CHS 114.3x4", "", 3));  // names it cannot read
  ScopedEnv data("DATA", dir_.path().c_str());
  ScopedEnv no_answer("HOHLPROFIL_RARIDAV_ANSWER", nullptr);
  ScopedEnv script("HOHLPROFIL_EVENTS", dir_.File("events.txt").c_str());
  Set_Profile_Manager_Default("R 88.9 x 5.0(w)");
  Set_Profile_Manager_Filter("K");
  struct Case {
    const char* events;
    const char* chosen;
  } cases[] = {
      {"key 13\n", "R 88.9 x 5.0(w)"},  // the default as preselected
      {"click 60 73\nkey 13\n", "R 101.6 x 4.0(w)"},
      {"click 60 73\nkey 27\n", nullptr},  // cancelled
  };
  for (const Case& c : cases) {
    Write_File_Bytes(dir_.File("events.txt"), c.events);
    const char* name = Run_Profile_Manager(1);
    if (c.chosen) {
      ASSERT_NE(name, nullptr) << c.events;
      EXPECT_STREQ(name, c.chosen);
    } else {
      EXPECT_EQ(name, nullptr);
    }
  }
}

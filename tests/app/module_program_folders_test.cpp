// The folders a run of the module program works in: the temporaries that a
// killed run left, removed by the next run, and nothing else (not through
// a link in the user data folder, nor the transfer file of another
// component); a user data folder that is not there, made or named when it
// cannot be; a program folder that is not there, said, and nothing done.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/hostreplace.h"
#include "module_program_fixture.h"
#include "testutil.h"

// A run killed while writing leaves its temporaries (".hohlprofil-tmp-"
// and six letters or digits, marked as the program's) beside the
// component's files, the annex editor killed while saving one in the user
// data folder, and a 3D view killed in the export its transfer file
// ("RHSKXPRT.TMP"); the next run removes them, and nothing else: the
// temporary of a writer that still runs (this test process) stays, and so
// does a user's file, also one named like a temporary.
TEST_F(ModuleProgram, TheNextRunRemovesTheTemporariesThatAKilledRunLeft) {
  Copy_Example("RHSK");
  FILE* running = Open_Replacing_File(File("RHSK_01.INP").c_str());
  ASSERT_NE(running, nullptr);
  std::vector<std::string> expected = folder.Names();  // the example and the running writer's temporary
  ASSERT_TRUE(std::filesystem::create_directory(dram.File("NADS")));
  std::vector<std::string> leftovers = {File("RHSKXPRT.TMP")};
  Write_File_Bytes(leftovers[0], "halb");
  for (const std::string& beside : {File("RHSK_01.OLI"), File("RHSK_01.INP"), dram.File("NADS.dat"),
                                    dram.File("NADS/1.NAD")}) {
    const std::string name = Leave_Killed_Writers_Temporary(beside);
    ASSERT_FALSE(name.empty()) << beside;
    leftovers.push_back(beside.substr(0, beside.rfind('/') + 1) + name);
  }
  const std::vector<std::string> others = {".hohlprofil-tmp-AbC12", ".hohlprofil-tmp-AbC123", "RHSK_01.INP.~1~",
                                           "RHSK_01.OLI.sicher", "RHSKXPRT.TMP.sicher"};
  for (const std::string& name : others) Write_File_Bytes(File(name), "bleibt");
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  for (const std::string& path : leftovers) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  expected.insert(expected.end(), others.begin(), others.end());
  expected.insert(expected.end(), {"RHSK0200.SPF", "RHSK_01.OLI"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  Abandon_Replacing_File(running);
}

// The clean-up at the start of a run followed a link named "NADS" in the
// user data folder and removed the leftovers in the folder it led to.  A
// link there is not cleaned through.
TEST_F(ModuleProgram, TheCleanUpDoesNotFollowALinkInTheUserDataFolder) {
  Copy_Example("RHSK");
  TempDir elsewhere;
  const std::string there = Leave_Killed_Writers_Temporary(elsewhere.File("1.NAD"));
  ASSERT_FALSE(there.empty());
  ASSERT_EQ(symlink(elsewhere.path().c_str(), dram.File("NADS").c_str()), 0);
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{there});
}

// The transfer file of the cross-section export was named by the first
// four characters of the base, and every run removed it at its start: a
// batch run of "RHSKA" removed the one the window of "RHSK" was building
// its 3D scene from (the scene lost its chord).  Each component's is named
// by its whole base; a run removes only its own.
TEST_F(ModuleProgram, ARunRemovesOnlyItsOwnTransferFileNotThatOfAComponentWhoseBaseBeginsAlike) {
  for (const std::string tail : {"_01.INP", "_01.TXT"})
    Write_File_Bytes(File("RHSKA" + tail), Read_File_Bytes(HP_SOURCE_DIR "/examples/RHSK" + tail));
  Write_File_Bytes(File("RHSKXPRT.TMP"), "die Übergabe von RHSK\n"_cp);
  Write_File_Bytes(File("RHSKAXPRT.TMP"), "halb");
  const ProgramRun run = Prove("RHSKA", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Read_File_Bytes(File("RHSKXPRT.TMP")), "die Übergabe von RHSK\n"_cp);
  EXPECT_FALSE(Exists("RHSKAXPRT.TMP"));
}

// DRAM naming a folder that is not there gave the internal line
// "Safeguard_Proper_Version: ERROR 2" on standard output.  The folder is
// made now; one that cannot be made is named in German on standard error,
// and the proof is made either way.
TEST_F(ModuleProgram, AUserDataFolderThatIsNotThereIsMadeAndOneThatCannotBeIsNamed) {
  Copy_Example("RHSK");
  {
    ScopedEnv missing("DRAM", dram.File("neu/hohlprofil").c_str());
    const ProgramRun run = Prove("RHSK", 200);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::is_directory(dram.File("neu/hohlprofil/NADS")));
  }
  Write_File_Bytes(dram.File("datei"), "x");
  ScopedEnv blocked("DRAM", dram.File("datei").c_str());
  const ProgramRun run = Prove("RHSK", 200);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Der Ordner " + dram.File("datei") +
                         " kann nicht angelegt werden (eine Datei trägt diesen Namen schon); eigene NAD werden "
                         "nicht gelesen.\n");
  EXPECT_TRUE(Has_Line("RHSK_01.OLI", " ╬B╬{C 1 40 140 255}Nachweis erbracht (ohne Schweißnahtnachweis)╬{C 768}"_cp));
}

// A program folder that is not there ran a whole proof without the
// installed annex files and ended with 1.
TEST_F(ModuleProgram, AProgramFolderThatIsNotThereIsSaidAndNothingIsDone) {
  Copy_Example("RHSK");
  Write_File_Bytes(scratch.File("eine Datei"), "");
  const struct {
    std::string folder, why;
  } cases[] = {
      {scratch.File("fehlt"), "nicht vorhanden"},
      {scratch.File("eine Datei"), "kein Ordner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ScopedEnv exec("EXEC", c.folder.c_str());
    for (const bool batch : {true, false}) {
      const ProgramRun run = Prove("RHSK", 200, batch);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "Der Programmordner " + c.folder + " (EXEC) ist " + c.why +
                             "; es wurde nichts berechnet und nichts geschrieben.\n");
      EXPECT_FALSE(Exists("RHSK_01.OLI"));
      EXPECT_FALSE(Exists("RHSK0200.SPF"));
    }
  }
}

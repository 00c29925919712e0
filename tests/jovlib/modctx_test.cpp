// The module's start from its command line: the component's file names, the
// batch switch, refused bases and program folders; and the section-force
// selection tool that counts as available only when the program folder holds
// it as an executable.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "jovlib/basepath.h"
#include "jovlib/modctx.h"
#include "testutil.h"

TEST(MurtavexAvailability, DependsOnAnExecutableInTheProgramFolder) {
  TempDir dir;
  ScopedEnv exec("EXEC", dir.path().c_str());
  EXPECT_EQ(Is_Murtavex_Available(), 0);

  const std::string tool = dir.File("Murtavex");
  FILE* f = std::fopen(tool.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  chmod(tool.c_str(), 0600);
  EXPECT_EQ(Is_Murtavex_Available(), 0);  // present but not executable
  chmod(tool.c_str(), 0700);
  EXPECT_EQ(Is_Murtavex_Available(), 1);
}

namespace {

// Fills the context from a command line as main receives it.
int Start(std::vector<const char*> args) {
  args.insert(args.begin(), "hohlprofil");
  return Init_Module_File_Context(static_cast<int>(args.size()), args.data());
}

class ModuleStart : public ::testing::Test {
 protected:
  void TearDown() override {
    Module_File_Context = ModuleFileContext{};
    Batch_Mode_Flag = 0;
    Set_Base_Name("");
  }
};

}  // namespace

TEST_F(ModuleStart, TheCommandLineNamesEveryWorkingFileOfTheComponent) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  ASSERT_EQ(Start({"/w/c/KN12", "5", "3", "12"}), MODULE_CONTEXT_READY);
  const ModuleFileContext& c = Module_File_Context;
  EXPECT_STREQ(c.base, "/w/c/KN12");
  EXPECT_STREQ(Get_Base_Name(), "/w/c/KN12");
  EXPECT_STREQ(Get_Base_Folder(), "/w/c");
  EXPECT_EQ(c.file_id, 3);
  EXPECT_STREQ(c.suffix, "_03");
  EXPECT_STREQ(Make_Base_Path(c.input_name), "/w/c/KN12_03.INP");
  EXPECT_STREQ(Make_Base_Path(c.print_list_name), "/w/c/KN12_03.OLI");
  char text[300];
  EXPECT_STREQ(Compose_Short_Base_Path(text, c.base, c.text_file_name, sizeof text),
               "/w/c/KN12_03.TXT");
  EXPECT_STREQ(c.plot_path, "/w/c/KN120012.SPF");
  EXPECT_STREQ(c.program_folder, "/opt/jov/exec");
  EXPECT_STRNE(c.private_data_path, "");
  EXPECT_EQ(Batch_Mode_Flag, 0);
}

TEST_F(ModuleStart, OnlyTheExactRefreshSwitchesBatchModeOn) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  const struct {
    const char* fifth;
    int batch;
  } cases[] = {{"-refresh", 1}, {"-Refresh", 0}, {"-refreshed", 0}, {"refresh", 0}, {"", 0}};
  for (const auto& k : cases) {
    Batch_Mode_Flag = 1 - k.batch;
    ASSERT_EQ(Start({"/w/c/KN12", "5", "3", "12", k.fifth}), MODULE_CONTEXT_READY);
    EXPECT_EQ(Batch_Mode_Flag, k.batch) << k.fifth;
  }
  // Further arguments are ignored.
  ASSERT_EQ(Start({"/w/c/KN12", "5", "3", "12", "-refresh", "x"}), MODULE_CONTEXT_READY);
  EXPECT_EQ(Batch_Mode_Flag, 1);
}

TEST_F(ModuleStart, ABaseOverTwoHundredSixtyCharactersIsRefusedNotCut) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  const std::string longest = "/" + std::string(259, 'a');
  ASSERT_EQ(Start({longest.c_str(), "1", "1", "1"}), MODULE_CONTEXT_READY);
  EXPECT_EQ(std::string(Module_File_Context.base), longest);
  // The plot path keeps the whole base.
  EXPECT_EQ(std::string(Module_File_Context.plot_path), longest + "0001.SPF");

  const std::string too_long = longest + "b";
  EXPECT_EQ(Start({too_long.c_str(), "1", "1", "1", "-refresh"}), MODULE_CONTEXT_BASE_TOO_LONG);
  EXPECT_STREQ(Module_File_Context.base, "");
  EXPECT_EQ(Batch_Mode_Flag, 0);
}

TEST_F(ModuleStart, MissingArgumentsOrAnUnusableProgramFolderStopTheStart) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  EXPECT_EQ(Start({"/w/c/KN12", "5", "3"}), MODULE_CONTEXT_USAGE);
  EXPECT_EQ(Start({}), MODULE_CONTEXT_USAGE);
  const std::string folder(300, 'e');
  ScopedEnv long_exec("EXEC", folder.c_str());
  EXPECT_EQ(Start({"/w/c/KN12", "5", "3", "12"}), MODULE_CONTEXT_NO_PROGRAM_FOLDER);
  EXPECT_STREQ(Module_File_Context.program_folder, "");
}

TEST_F(ModuleStart, ThePositionNumberAndTitleComeFromThePositionTextFile) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  TempDir dir;
  {
    FILE* f = std::fopen(dir.File("KN12_07.TXT").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("Position\n12a\nHalle Nord\n", f);
    std::fclose(f);
  }
  const std::string base = dir.File("KN12Anschluss");
  ASSERT_EQ(Start({base.c_str(), "0", "7", "x"}), MODULE_CONTEXT_READY);
  EXPECT_STREQ(Module_File_Context.position_number, "12a");
  EXPECT_STREQ(Module_File_Context.position_title, "Halle Nord");
  // A position id that is no number counts as 0.
  EXPECT_EQ(std::string(Module_File_Context.plot_path), base + "0000.SPF");
}

// "%d" wrapped ids beyond int into others: file id 4294967298 = 2^32 + 2
// named the working files of file id 2, position id 4294967308 = 2^32 + 12
// the plot file of position 12.  They count as 0, as ids that are no number.
TEST_F(ModuleStart, IdsBeyondIntCountAsZeroNotAsTheIdsTheyWrapInto) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  const struct {
    const char* file_id;
    const char* position_id;
    int file;
    const char* input;
    const char* plot;
  } cases[] = {
      {"4294967298", "4294967308", 0, "/w/c/KN12_00.INP", "/w/c/KN120000.SPF"},
      {"-4294967293", "-2147483649", 0, "/w/c/KN12_00.INP", "/w/c/KN120000.SPF"},
      {"2147483647", "12", INT_MAX, "/w/c/KN12_2147483647.INP", "/w/c/KN120012.SPF"},
      {"3", "12", 3, "/w/c/KN12_03.INP", "/w/c/KN120012.SPF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file_id);
    ASSERT_EQ(Start({"/w/c/KN12", "5", c.file_id, c.position_id}), MODULE_CONTEXT_READY);
    EXPECT_EQ(Module_File_Context.file_id, c.file);
    EXPECT_STREQ(Make_Base_Path(Module_File_Context.input_name), c.input);
    EXPECT_STREQ(Module_File_Context.plot_path, c.plot);
  }
}

// The module's start from its command line: the component's file names, the
// batch switch, refused bases and program folders; and the section-force
// selection tool that counts as available only when the program folder holds
// it as an executable.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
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
  const std::string too_long = "/" + std::string(100, 'a') + "/" + std::string(159, 'a');  // 261
  EXPECT_EQ(Start({too_long.c_str(), "1", "1", "1", "-refresh"}), MODULE_CONTEXT_BASE_TOO_LONG);
  EXPECT_STREQ(Module_File_Context.base, "");
  EXPECT_EQ(Batch_Mode_Flag, 0);
}

// A base of up to 260 characters was taken whatever its files' names: a
// file name of 248 characters made the plot file's "BASE0200.SPF" 256, one
// more than a file name may have, and no run of the component could end
// as done.  The base is refused at the start when the longest name the
// run composes from it would not fit: "_01.INP.~999~" (the thousandth copy
// of a data file not read) or "_01.json.jsjb" (the 3D viewer's job), 13
// characters, so that a base may have 260 - 13 = 247 characters and its
// file name 255 - 13 = 242.  With file id 100 the tail is "_100.INP.~999~",
// 14; a position id of six digits ("123456.SPF", 10) changes nothing.
TEST_F(ModuleStart, ABaseTooLongForTheNamesOfItsFilesIsRefused) {
  ScopedEnv exec("EXEC", "/opt/jov/exec");
  const struct {
    std::string base;
    const char* file_id;
    const char* position_id;
    int result;
    int limit, name_limit;
  } cases[] = {
      {"/" + std::string(200, 'a') + "/" + std::string(45, 'b'), "1", "1", MODULE_CONTEXT_READY, 247, 242},  // 247
      {"/" + std::string(200, 'a') + "/" + std::string(46, 'b'), "1", "1", MODULE_CONTEXT_BASE_PATH_TOO_LONG, 247,
       242},
      {std::string(242, 'b'), "1", "200", MODULE_CONTEXT_READY, 247, 242},
      {std::string(243, 'b'), "1", "200", MODULE_CONTEXT_BASE_NAME_TOO_LONG, 247, 242},
      {"/w/" + std::string(242, 'b'), "1", "123456", MODULE_CONTEXT_READY, 247, 242},
      {"/w/" + std::string(241, 'b'), "100", "1", MODULE_CONTEXT_READY, 246, 241},
      {"/w/" + std::string(242, 'b'), "100", "1", MODULE_CONTEXT_BASE_NAME_TOO_LONG, 246, 241},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base.size()) + " characters, file id " + c.file_id);
    EXPECT_EQ(Start({c.base.c_str(), "0", c.file_id, c.position_id, "-refresh"}), c.result);
    EXPECT_EQ(Base_Length_Limit(), c.limit);
    EXPECT_EQ(Base_Name_Length_Limit(), c.name_limit);
    char plot[16];
    std::snprintf(plot, sizeof plot, "%04d.SPF", std::atoi(c.position_id));
    if (c.result == MODULE_CONTEXT_READY) {
      EXPECT_EQ(std::string(Module_File_Context.plot_path), c.base + plot);  // the whole base
    }
  }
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

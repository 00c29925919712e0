// The application registry: descriptions found in the subfolders of the
// program folder, the running application's entry, and which annex rules it
// shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "nad/nad_appreg.h"
#include "nadtext.h"

namespace {

class ApplicationRegistry : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Application_Registry(); }
  void TearDown() override { Reset_Application_Registry(); }
  void Describe(const std::string& folder, const std::string& file, const std::string& text) {
    mkdir(exec.File(folder).c_str(), 0755);
    Write_File(exec.File(folder + "/" + file), text);
  }
  int Index_Of(int number) {
    for (int i = 0; i < Get_Application_Entry_Count(); ++i)
      if (Get_Application_Entry(i)->applicationNumber == number) return i;
    return -1;
  }

  TempDir exec;
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};
};

const char kJoints[] =
    "#NADS -1\n"
    "1101\n0\n 1 0 0 0\n0 0 0 111\n"
    "#NAME\n \xAEHohlprofil\xAF\n"
    "#SERVICE\n\xAEKnoten\xAF\n"
    "#GROUP\nthis line is skipped\n\xAEStahlbau\xAF\n";

}  // namespace

TEST_F(ApplicationRegistry, RuleStringsOfTheRunningApplication) {
  Describe("X", "APP0170.DEF", kJoints);
  Scan_Application_Registry();
  EXPECT_EQ(Find_Current_Application(), 170);
  EXPECT_EQ(NadShowAllRules, 0);
  EXPECT_EQ(Has_NAD_Rule_Strings(), 1);
  // First rule word "1101": rules 0, 1 and 3 shown, rule 2 not, rule 4 lies beyond.
  const int expected[] = {1, 1, 0, 1, 0};
  for (int rule = 0; rule < 5; ++rule) EXPECT_EQ(Is_NAD_Rule_Visible(0, rule), expected[rule]) << rule;
  for (int rule = 0; rule < 5; ++rule) EXPECT_EQ(Is_NAD_Rule_Visible(1, rule), 1);  // "0": no string
  EXPECT_EQ(Is_NAD_Rule_Visible(2, 0), 1);  // "1"
  EXPECT_EQ(Is_NAD_Rule_Visible(2, 1), 0);
  EXPECT_EQ(Is_NAD_Rule_Visible(10, 99), 1);
  EXPECT_EQ(Is_NAD_Rule_Visible(0, -1), 0);

  const ApplicationEntry* e = Get_Application_Entry(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->nadsValue, 1 + 4 + 512);  // parts 0, 2 and 9 have rule strings
  EXPECT_EQ(e->rulesGiven, 1);
  EXPECT_STREQ(e->name, "HOHLPROFIL");
  EXPECT_STREQ(e->service, "Stahlbau");  // "#GROUP" overrides "#SERVICE"
  EXPECT_EQ(e->rules[1], nullptr);
  EXPECT_STREQ(e->rules[9], "111");
}

// The descriptions were opened with fopen: a pipe among them held every
// run at its open, and a read that failed in the middle gave an entry of
// what was read before it.  A description is read only as a regular file,
// and one whose read fails describes nothing; the others are listed.  The
// reads of the faulty one take 16 bytes, and the one from byte 16 fails.
TEST_F(ApplicationRegistry, ADescriptionThatIsAPipeOrWhoseReadFailsDescribesNothing) {
  Describe("A", "APP0170.DEF", kJoints);
  mkdir(exec.File("B").c_str(), 0755);
  const std::string faulty = exec.File("B/APP0171.DEF");
  for (const char* what : {"a pipe", "a read failing once"}) {
    SCOPED_TRACE(what);
    Reset_Application_Registry();
    std::filesystem::remove(faulty);
    std::unique_ptr<ReadFault> fault;
    if (std::string(what) == "a pipe") {
      Make_Named_Pipe(faulty);
    } else {
      Write_File(faulty, kJoints);
      fault = std::make_unique<ReadFault>(faulty, [](int, off_t at) { return at == 16; }, 16);
    }
    ASSERT_TRUE(Ends_In_Child([] {
      Scan_Application_Registry();
      return 0;
    }));
    Scan_Application_Registry();
    fault.reset();
    EXPECT_EQ(Get_Application_Entry_Count(), 1);
    EXPECT_EQ(Index_Of(171), -1);
    EXPECT_GE(Index_Of(170), 0);
  }
}

TEST_F(ApplicationRegistry, FilesWithoutANumberOrRulesAreIgnored) {
  Describe("Z", "APPxyz.DEF", kJoints);
  Describe("Z", "APP0000.DEF", kJoints);
  Describe("Z", "APP0300.DEF", "#NADS 0\n");
  Describe("Z", "APP0301.DEF", "#NAME\n\xAEohne\xAF\n");
  Describe("Y", "app0145.def", "#NADS 6\n#SERVICE\n\xAE" "Bauteil 2\xAF\n");
  Write_File(exec.File("APP0170.DEF"), kJoints);  // not in a subfolder
  Scan_Application_Registry();
  ASSERT_EQ(Get_Application_Entry_Count(), 1);
  const ApplicationEntry* e = Get_Application_Entry(0);
  EXPECT_EQ(e->applicationNumber, 145);
  EXPECT_EQ(e->nadsValue, 6);
  EXPECT_EQ(e->rulesGiven, 0);
  EXPECT_STREQ(e->name, "Y");  // the folder's name without "#NAME"
  EXPECT_STREQ(e->service, "Bauteil 2");
  // Without an entry for the running application every rule is visible.
  EXPECT_EQ(Find_Current_Application(), 0);
  EXPECT_EQ(NadShowAllRules, 1);
  EXPECT_EQ(Has_NAD_Rule_Strings(), 1);
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 2), 1);
  EXPECT_EQ(Get_Application_Entry(1), nullptr);
}

TEST_F(ApplicationRegistry, ScanRunsOncePerRun) {
  Scan_Application_Registry();
  Describe("X", "APP0170.DEF", kJoints);
  Scan_Application_Registry();
  EXPECT_EQ(Get_Application_Entry_Count(), 0);
  EXPECT_EQ(Find_Current_Application(), 0);
}

TEST_F(ApplicationRegistry, DisplayOptionsChooseTheApplicationOrAllRules) {
  Describe("X", "APP0170.DEF", kJoints);
  Describe("Y", "APP0145.DEF", "#NADS 3\n");
  Scan_Application_Registry();
  Set_NAD_Display_Options(1, Index_Of(145));
  EXPECT_EQ(Find_Current_Application(), 145);
  EXPECT_EQ(NadShowAllRules, 0);
  EXPECT_EQ(Has_NAD_Rule_Strings(), 0);  // a built-in choice by the number
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 2), 1);
  Set_NAD_Display_Options(0, Index_Of(170));
  EXPECT_EQ(Find_Current_Application(), 0);
  EXPECT_EQ(NadShowAllRules, 1);
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 2), 1);
  Set_NAD_Display_Options(1, Index_Of(170));
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 2), 0);
  Set_NAD_Display_Options(1, 7);  // no such entry
  EXPECT_EQ(NadShowAllRules, 1);
}

TEST_F(ApplicationRegistry, LongRuleWordsAreCut) {
  Describe("X", "APP0170.DEF", "#NADS -1\n" + std::string(2000, '1') + "0\n 0 0 0 0 0 0 0 0 0\n");
  Scan_Application_Registry();
  ASSERT_EQ(Get_Application_Entry_Count(), 1);
  EXPECT_EQ(std::string(Get_Application_Entry(0)->rules[0]), std::string(511, '1'));
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 510), 1);
  EXPECT_EQ(Is_NAD_Rule_Visible(0, 511), 0);
}

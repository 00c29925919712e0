// The fixture of the annex print-out and page tests: the installed annex
// files, a user data folder, an empty program folder for application
// descriptions, and the state of a new run before and after each test.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "jovlib/olipara.h"
#include "nad/nad_active.h"
#include "nad/nad_appreg.h"
#include "nadtext.h"

// Scans the application descriptions anew and runs as the application of
// that number.
inline void Run_As_Application(int number) {
  Reset_Application_Registry();
  Scan_Application_Registry();
  for (int i = 0; i < Get_Application_Entry_Count(); ++i)
    if (Get_Application_Entry(i)->applicationNumber == number) Set_NAD_Display_Options(1, i);
  ASSERT_EQ(Find_Current_Application(), number);
}

class AnnexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
    mkdir((dram.path() + "/NADS").c_str(), 0755);
  }
  void TearDown() override {
    Restart_Active_NAD();
    Reset_Application_Registry();
  }
  // What a print-out writes.
  template <typename Result>
  static std::string Printed(Result (*print)(OLIFile*)) {
    MemFile out;
    print(out.get());
    return out.Text();
  }
  static void Run_As(int number) { Run_As_Application(number); }

  TempDir dram, exec;
  ScopedEnv dataEnv{"DATA", HP_EXEC_DIR};
  ScopedEnv dramEnv{"DRAM", dram.path().c_str()};
  ScopedEnv execEnv{"EXEC", exec.path().c_str()};
};

inline const std::string kSetY = "#OLI_setYPositionCM 1 -0.500000\n";
inline const std::string kColumns =
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
inline const std::string kEnd = "#END_OF_TEXT\n";

// The start of the module program: the usage line and the host's formatted
// I/O with the mouse wheel.
#include <gtest/gtest.h>

#include "app/shell_start.h"
#include "host/hostevent.h"
#include "jovlib/jovstdio.h"

TEST(ShellStart, TheUsageLineNamesTheProgramItsFourArgumentsAndTheBatchSwitch) {
  testing::internal::CaptureStdout();
  Print_Usage("/opt/jov/hohlprofil");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "usage: /opt/jov/hohlprofil Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n");
}

TEST(ShellStart, TheHostGetsTheModulesFormattedIOAndTheMouseWheelIsOn) {
  JOVSetStdioFctPtr(nullptr);
  Set_MouseWheel_Activity(0);
  Register_Host_Stdio();
  EXPECT_EQ(JOV_STDIO_FCT, &Module_Stdio_Table);
  EXPECT_EQ(Set_MouseWheel_Activity(0), 1);  // it was on
}

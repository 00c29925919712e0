// Debug output and run-time clocks.
#include "itools/debugout.h"

#include <gtest/gtest.h>

#include <string>

#include "testutil.h"

// The switches take a pointer: the address of a nonzero int turns output on and nullptr turns it
// off.
static const int On = 1;

TEST(DebugOutput, FollowsItsSwitch) {
  testing::internal::CaptureStdout();
  Print_Debug_Message("an %d\n", 1);  // on from the start
  // Output is off from here, so the "aus" line must not reach stdout.
  EXPECT_EQ(Set_Debug_Output(nullptr), nullptr);
  Print_Debug_Message("aus\n");
  Set_Debug_Output(&On);
  Print_Debug_Message("wieder %s\n", "an");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "an 1\nwieder an\n");
}

TEST(RuntimeClocks, PrintTheSecondsBetweenStartAndStop) {
  TestClock clock;
  Set_Debug_Output(&On);
  testing::internal::CaptureStdout();
  Start_Runtime_Clock(3);  // off: nothing
  Stop_Runtime_Clock(3, "aus");
  // Switching measurement on prints its own header line, preceded by an empty line.
  Set_Runtime_Measurement(&On);
  Start_Runtime_Clock(3);
  Start_Runtime_Clock(99);
  clock.Advance(1.234);
  Stop_Runtime_Clock(3, "Knoten");  // 1.234 s with two decimals
  clock.Advance(60.5);
  // Clock 99 ran through both advances; without a label the line ends after "sec", with no
  // parentheses.
  Stop_Runtime_Clock(99, nullptr);  // 1.234 + 60.5 = 61.734 s
  Stop_Runtime_Clock(100, "zu gross");  // outside 0..99: nothing
  // A negative clock number is outside 0..99 too and prints nothing.
  Start_Runtime_Clock(-1);
  Set_Runtime_Measurement(nullptr);
  Set_Runtime_Measurement(nullptr);  // already off: no second line
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n>> Rechenzeitmessung aktiviert\n"
            ">> Rechenzeit  3:       1.23 sec (Knoten)\n"
            ">> Rechenzeit 99:      61.73 sec\n"
            "\n>> Rechenzeitmessung deaktiviert\n");
}

// Debug output and run-time clocks.
#include "itools/debugout.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdio>
#include <string>

static const int On = 1;

TEST(DebugOutput, FollowsItsSwitch) {
  testing::internal::CaptureStdout();
  Print_Debug_Message("an %d\n", 1);  // on from the start
  EXPECT_EQ(Set_Debug_Output(nullptr), nullptr);
  Print_Debug_Message("aus\n");
  Set_Debug_Output(&On);
  Print_Debug_Message("wieder %s\n", "an");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "an 1\nwieder an\n");
}

TEST(RuntimeClocks, MeasureWallTime) {
  Set_Debug_Output(&On);
  testing::internal::CaptureStdout();
  Start_Runtime_Clock(3);  // off: nothing
  Stop_Runtime_Clock(3, "aus");
  Set_Runtime_Measurement(&On);
  Start_Runtime_Clock(3);
  const timespec pause = {0, 60 * 1000 * 1000};  // 60 ms asleep: no processor time
  nanosleep(&pause, nullptr);
  Stop_Runtime_Clock(3, "Knoten");
  Stop_Runtime_Clock(100, "zu gross");  // outside 0..99: nothing
  Start_Runtime_Clock(-1);
  Set_Runtime_Measurement(nullptr);
  Set_Runtime_Measurement(nullptr);  // already off: no second line
  const std::string out = testing::internal::GetCapturedStdout();

  const std::string on = "\n>> Rechenzeitmessung aktiviert\n";
  const std::string off = "\n>> Rechenzeitmessung deaktiviert\n";
  ASSERT_EQ(out.substr(0, on.size()), on);
  ASSERT_EQ(out.substr(out.size() - off.size()), off);
  const std::string line = out.substr(on.size(), out.size() - on.size() - off.size());
  int index = 0;
  double seconds = 0;
  char label[32] = "";
  ASSERT_EQ(
      std::sscanf(line.c_str(), ">> Rechenzeit %d: %lf sec (%31[^)])\n", &index, &seconds, label),
      3)
      << line;
  EXPECT_EQ(line.substr(0, 17), ">> Rechenzeit  3:");  // "%2d"
  EXPECT_STREQ(label, "Knoten");
  EXPECT_GE(seconds, 0.05);  // 60 ms, printed with two decimals
  EXPECT_LT(seconds, 5.0);
}

TEST(RuntimeClocks, WithoutLabel) {
  Set_Debug_Output(&On);
  Set_Runtime_Measurement(&On);
  Start_Runtime_Clock(99);
  testing::internal::CaptureStdout();
  Stop_Runtime_Clock(99, nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  Set_Runtime_Measurement(nullptr);
  EXPECT_EQ(out, ">> Rechenzeit 99:       0.00 sec\n");  // "%10.2f" of a few microseconds
}

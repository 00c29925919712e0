// The stack of periodic functions of the property sheets.
#include "itools/periodic.h"

#include <gtest/gtest.h>

#include "host/hostperiodic.h"

// Two distinct empty functions; only their addresses are compared.
static void First(void) {}
static void Second(void) {}

TEST(PeriodicCallbacks, TheTopIsRegistered) {
  // The callback stack is shared by every test, so each test first empties it.
  Clear_Periodic_Callbacks();
  Push_Periodic_Callback(First);
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), First);
  Push_Periodic_Callback(Second);
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Second);
  // Suspending hides the top without popping it: resuming shows Second again.
  Suspend_Periodic_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
  EXPECT_EQ(Are_Periodic_Callbacks_Active(), 0);
  Resume_Periodic_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Second);
  EXPECT_EQ(Are_Periodic_Callbacks_Active(), 1);
  Pop_Periodic_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), First);
  Pop_Periodic_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
  Pop_Periodic_Callback();  // empty: stays empty
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST(PeriodicCallbacks, TheStackGrowsAndClears) {
  Clear_Periodic_Callbacks();
  // 25 pushes, alternating First at even i and Second at odd i.
  for (int i = 0; i < 25; ++i) Push_Periodic_Callback(i % 2 ? Second : First);
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), First);  // the 25th, i = 24
  Pop_Periodic_Callback();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Second);
  Clear_Periodic_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
  // Resume after Clear still gives null, because nothing is left to resume.
  Resume_Periodic_Callbacks();
  EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

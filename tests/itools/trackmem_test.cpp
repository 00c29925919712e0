// Tracked allocation and the out-of-memory stop.
#include "itools/trackmem.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TrackedAllocation, ForwardsToTheHeap) {
  // Each tracked call takes the caller's file, line and a label before the arguments of the
  // matching standard call.
  char* block = static_cast<char*>(Tracked_Malloc(__FILE__, __LINE__, "null", 16));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, "0123456789abcde", 16);
  // Growing the block from 16 bytes to 64 must keep the 15 copied characters and their terminator.
  block = static_cast<char*>(Tracked_Realloc(__FILE__, __LINE__, "null", block, 64));
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block, "0123456789abcde");  // contents kept
  Tracked_Free(__FILE__, __LINE__, "null", block);

  int* zeros = static_cast<int*>(Tracked_Calloc(__FILE__, __LINE__, "null", 8, sizeof(int)));
  ASSERT_NE(zeros, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(zeros[i], 0);
  Tracked_Free(__FILE__, __LINE__, "null", zeros);

  char* copy = Tracked_Strdup(__FILE__, __LINE__, "null", "Gurt");
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, "Gurt");
  Tracked_Free(__FILE__, __LINE__, "null", copy);
}

TEST(TrackedAllocation, NullBlocks) {
  Tracked_Free(__FILE__, __LINE__, "null", nullptr);
  // A null block given to the tracked realloc must yield a fresh block.
  void* fresh = Tracked_Realloc(__FILE__, __LINE__, "null", nullptr, 32);
  EXPECT_NE(fresh, nullptr);
  Tracked_Free(__FILE__, __LINE__, "null", fresh);
}

TEST(OutOfMemoryStop, ShowsItsThreeLinesAndEndsWithStatusZero) {
  // The threadsafe style runs the death test in a freshly started copy of the test program rather
  // than in a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Running out of memory exits with status 0, and the whole of standard error must be exactly the
  // three lines.
  EXPECT_EXIT(Abort_Out_Of_Memory(), ::testing::ExitedWithCode(0),
              ::testing::Eq("Die Aktion erfordert eine Speicherkapazität, die\n"
                            "vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                            "wird. Die Sitzung muß leider abgebrochen werden.\n"));
}

// A value the RHS checks keep for a geometry is the answer when it is asked
// for again, in every build, so that the tests run the path the optimised
// program runs; the debug builds form it anew beside the kept one, count
// it and stop where the two differ.
#include <gtest/gtest.h>

#include "stahl_ec3/hohlprofil/rhs_kept_values.h"
#include "stahl_ec3/kept_answers.h"
#include "testutil.h"

namespace kept_answers_test {

// β = b1/b0 = 100/200 = 0.5, formed once and then taken from the entry; a
// kept value marked as another is the answer there.
TEST(KeptRhsValues, AKeptValueIsTheAnswerWhichTheDebugBuildsFormAnewBesideIt) {
  RhsKeptValues kept{};
  int formed = 0;
  auto beta = [&formed] {
    ++formed;
    return 100.0 / 200.0;
  };
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BETA, beta), 0.5);
  EXPECT_EQ(formed, 1);
  const int compared = Count_Compared_Kept_Answers();
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BETA, beta), 0.5);
  EXPECT_EQ(formed, 1 + Count_In_Debug_Builds(1));  // only beside the kept answer
  EXPECT_EQ(Count_Compared_Kept_Answers() - compared, Count_In_Debug_Builds(1));

  kept.value[RHS_KEPT_BETA] = 0.6;
#ifdef HP_DEBUG_CHECKS
  EXPECT_DEATH(Keep_RHS_Value(&kept, RHS_KEPT_BETA, beta), "kept value of the RHS checks is not the joint");
#else
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BETA, beta), 0.6);
#endif
  // Without an entry the value is formed each time.
  formed = 0;
  EXPECT_EQ(Keep_RHS_Value(nullptr, RHS_KEPT_BETA, beta), 0.5);
  EXPECT_EQ(formed, 1);
}

}  // namespace kept_answers_test

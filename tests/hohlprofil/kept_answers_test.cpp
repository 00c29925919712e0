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

// A value kept at a key, the chord face's N_Rd at k_n: N = 100 kN·k_n is
// formed at k_n = 1 (100 kN), taken at k_n = 1 again, formed anew at k_n =
// 0.8 (80 kN) and once more back at k_n = 1, the entry keeping the last
// key alone; a zero of the other sign is another key.
TEST(KeptRhsValues, AValueKeptAtAKeyIsFormedAnewAtAnother) {
  RhsKeptValues kept{};
  int formed = 0;
  double kn = 1.0;
  auto face = [&] {
    ++formed;
    return 100.0 * kn;
  };
  const int i = RHS_KEPT_CHORD_FACE + 1;
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 100.0);
  EXPECT_EQ(formed, 1);
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 100.0);
  EXPECT_EQ(formed, 1 + Count_In_Debug_Builds(1));  // only beside the kept answer
  formed = 0;
  kn = 0.8;
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 80.0);
  EXPECT_EQ(formed, 1);
  kn = 1.0;
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 100.0);
  EXPECT_EQ(formed, 2);
  kn = 0.0;
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 0.0);
  kn = -0.0;
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 0.0);
  EXPECT_EQ(formed, 4);
  // The values of the geometry alone are kept beside it, each by its own.
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BETA, [] { return 0.5; }), 0.5);
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 0.0);
  EXPECT_EQ(formed, 4 + Count_In_Debug_Builds(1));

  kept.value[i] = 0.5;
#ifdef HP_DEBUG_CHECKS
  EXPECT_DEATH(Keep_RHS_Value_At(&kept, i, kn, face), "kept value of the RHS checks is not the joint");
#else
  EXPECT_EQ(Keep_RHS_Value_At(&kept, i, kn, face), 0.5);
#endif
}

#ifdef HP_DEBUG_CHECKS
// A kept value formed of other kept values (the brace failure's N_Rd of
// b_eff) is formed anew inside the debug builds' fresh computation, and so
// are the values it takes: none of them is taken from the entry there, and
// no fresh computation starts inside another.
TEST(KeptRhsValues, AFreshComputationFormsTheKeptValuesItTakesAnew) {
  RhsKeptValues kept{};
  int formed = 0;
  auto beff = [&] {
    ++formed;
    return 40.0;
  };
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BEFF, beff), 40.0);
  EXPECT_EQ(formed, 1);
  Start_Fresh_Computation();
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BEFF, beff), 40.0);
  End_Fresh_Computation();
  EXPECT_EQ(formed, 2);
  // The resistance 100 kN + b_eff, formed of the kept b_eff (held to a
  // fresh one beside it), then kept and held to a fresh one of a fresh
  // b_eff.
  auto resistance = [&] { return 100.0 + Keep_RHS_Value(&kept, RHS_KEPT_BEFF, beff); };
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BRACE_FAILURE, resistance), 140.0);
  EXPECT_EQ(formed, 3);
  EXPECT_EQ(Keep_RHS_Value(&kept, RHS_KEPT_BRACE_FAILURE, resistance), 140.0);
  EXPECT_EQ(formed, 4);
}
#endif

}  // namespace kept_answers_test

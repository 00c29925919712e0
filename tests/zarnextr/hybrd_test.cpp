// The finite-difference hybrid solver driver: a small system solved, the
// arguments it refuses before any evaluation, the defaults it writes back,
// a stop by the callback and a system without a solution.
#include <gtest/gtest.h>

#include <vector>

#include "zarnextr/hybrd.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hybrd_test {

namespace {

int calls = 0;

// x² - 4 = 0, y - 1 = 0.
void Square_And_Line(int* n, double* x, double* fvec, int* iflag) {
  (void)iflag;
  ASSERT_EQ(*n, 2);
  ++calls;
  fvec[0] = x[0] * x[0] - 4.0;
  fvec[1] = x[1] - 1.0;
}

// The same, stopped at the third evaluation.
void Stopping(int* n, double* x, double* fvec, int* iflag) {
  Square_And_Line(n, x, fvec, iflag);
  if (calls == 3) *iflag = -1;
}

// x² + 1 = 0 has no root.
void No_Root(int* n, double* x, double* fvec, int* iflag) {
  (void)n;
  (void)iflag;
  ++calls;
  fvec[0] = x[0] * x[0] + 1.0;
}

struct Solve {
  int n = 2;
  double x[2] = {1.0, 0.0};
  double fvec[2] = {};
  double tol = 1e-10;
  int maxfev = 0;
  double epsfcn = -1.0;
  int info = 9;
  int nfev = 9;
  std::vector<double> work = std::vector<double>(Hybrd_Work_Length(2));
  int lwa = Hybrd_Work_Length(2);

  int Run(HybrdCallback f) {
    calls = 0;
    return Solve_Hybrd1(f, &n, x, fvec, &tol, &maxfev, &epsfcn, &info, work.data(), &lwa, &nfev);
  }
};

TEST(FiniteDifferenceSolver, SolvesASmallSystemAndWritesItsDefaultsBack) {
  Solve s;
  EXPECT_EQ(s.lwa, 19);  // n(3n + 13)/2 for n = 2
  s.Run(Square_And_Line);
  EXPECT_EQ(s.info, 1);
  EXPECT_NEAR(s.x[0], 2.0, 1e-9);
  EXPECT_NEAR(s.x[1], 1.0, 1e-9);
  EXPECT_EQ(s.maxfev, 200);
  EXPECT_EQ(s.epsfcn, 0.0);
  EXPECT_EQ(s.nfev, calls);
  EXPECT_GT(calls, 0);
}

TEST(FiniteDifferenceSolver, RefusesBadArgumentsBeforeAnyEvaluation) {
  struct Case {
    const char* what;
    int n, lwa;
    double tol;
  };
  for (const Case& c : {Case{"work array one short", 2, 18, 1e-10}, Case{"no unknown", 0, 19, 1e-10},
                        Case{"negative tolerance", 2, 19, -1.0}}) {
    SCOPED_TRACE(c.what);
    Solve s;
    s.n = c.n;
    s.lwa = c.lwa;
    s.tol = c.tol;
    s.Run(Square_And_Line);
    EXPECT_EQ(s.info, 0);
    EXPECT_EQ(s.nfev, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.x[0], 1.0);
    EXPECT_EQ(s.maxfev, 0);  // nothing written back either
  }
  Solve s;
  s.Run(nullptr);
  EXPECT_EQ(s.info, 0);
}

TEST(FiniteDifferenceSolver, ACallbackStopsTheSolveAndNoProgressIsReportedAs4) {
  Solve s;
  s.Run(Stopping);
  EXPECT_EQ(s.info, -1);
  EXPECT_EQ(calls, 3);

  Solve r;
  r.n = 1;
  r.x[0] = 1.0;
  r.lwa = Hybrd_Work_Length(1);
  r.Run(No_Root);
  EXPECT_EQ(r.info, 4);
}

}  // namespace

}  // namespace hybrd_test

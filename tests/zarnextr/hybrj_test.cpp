// The hybrid solver: refused arguments, the limit on accepted steps and its
// default, callback stops (at the start and at a trial point), the step
// review and convergence on linear and nonlinear systems.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zarnextr/hybrj.h"

// Everything of this file in a namespace of its own: the test programs
// compile their files together, in batches.
namespace hybrj_test {

namespace {

// What the test callbacks saw; every test starts it afresh.
struct Trace {
  std::vector<std::vector<double>> evaluated;  // points of request 1
  std::vector<std::vector<double>> reviewed;   // (x, w) of request 3
  int calls = 0;
  int stop_at_call = 0;        // request 1 number (1-based) that stops, 0: never
  double stop_bound = -1.0;    // stop when |f|² <= bound
  double review_scale = 1.0;   // factor applied to every step
};
Trace trace;

// The linear system 2x + y = 3, x + 3y = 5 with the root (0.8, 1.4):
// y = (5 - 0.8)/3 = 1.4 from x = (3·3 - 5)/(2·3 - 1) = 0.8.
void Linear(int* n, double* x, double* fvec, double* fjac, int* ld, int* request) {
  ++trace.calls;
  if (*request == HYBRJ_EVALUATE) {
    trace.evaluated.push_back({x[0], x[1]});
    fvec[0] = 2 * x[0] + x[1] - 3;
    fvec[1] = x[0] + 3 * x[1] - 5;
    const double sq = fvec[0] * fvec[0] + fvec[1] * fvec[1];
    if (static_cast<int>(trace.evaluated.size()) == trace.stop_at_call || sq <= trace.stop_bound)
      *request = HYBRJ_STOP;
  } else if (*request == HYBRJ_JACOBIAN) {
    fjac[0] = 2;
    fjac[1] = 1;
    fjac[*ld] = 1;
    fjac[*ld + 1] = 3;
  } else if (*request == HYBRJ_REVIEW_STEP) {
    trace.reviewed.push_back({x[0], x[1], fvec[0], fvec[1]});
    for (int i = 0; i < *n; ++i) fvec[i] *= trace.review_scale;
  }
}

// x² + y² = 4 and x = y: the root (√2, √2).
void Circle(int*, double* x, double* fvec, double* fjac, int* ld, int* request) {
  ++trace.calls;
  if (*request == HYBRJ_EVALUATE) {
    fvec[0] = x[0] * x[0] + x[1] * x[1] - 4;
    fvec[1] = x[0] - x[1];
  } else if (*request == HYBRJ_JACOBIAN) {
    fjac[0] = 2 * x[0];
    fjac[1] = 1;
    fjac[*ld] = 2 * x[1];
    fjac[*ld + 1] = -1;
  }
}

// One solve of a two-equation system with a work array of the least length.
struct Solve {
  double x[2] = {0, 0};
  double fvec[2] = {0, 0};
  double fjac[4] = {0, 0, 0, 0};
  double work[15];
  int n = 2, ld = 2, length = 15, limit = 100, info = 99, iterations = 99;
  double tol = 1e-10;
  int Run(HybrjCallback cb) {
    return Solve_Hybrj1(cb, &n, x, fvec, fjac, &ld, &tol, &limit, &info, work, &length,
                        &iterations);
  }
};

class Hybrid : public ::testing::Test {
 protected:
  void SetUp() override { trace = Trace(); }
};

}  // namespace

TEST_F(Hybrid, TheWorkArrayNeedsHalfOfNTimesNPlusThirteen) {
  // n(n+13)/2 with integer division: 2·15/2 = 15, 3·16/2 = 24, 4·17/2 = 34.
  EXPECT_EQ(Hybrj_Work_Length(2), 15);
  EXPECT_EQ(Hybrj_Work_Length(3), 24);
  EXPECT_EQ(Hybrj_Work_Length(4), 34);
}

TEST_F(Hybrid, RefusedArgumentsEvaluateNothingAndGiveInfoZero) {
  struct Case {
    const char* what;
    int n, ld, length;
    double tol;
  } cases[] = {
      {"no equations", 0, 2, 15, 0.0},
      {"negative n", -1, 2, 15, 0.0},
      {"leading dimension below n", 2, 1, 15, 0.0},
      {"negative tolerance", 2, 2, 15, -1e-9},
      {"tolerance not a number", 2, 2, 15, std::nan("")},
      {"work array one short", 2, 2, 14, 0.0},
      {"n = 3 with 23 doubles", 3, 3, 23, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double x[3] = {7, 8, 9}, fvec[3] = {1, 2, 3}, fjac[9] = {}, work[34] = {};
    int limit = 0, info = 99, iterations = 99;
    Solve_Hybrj1(Linear, &c.n, x, fvec, fjac, &c.ld, &c.tol, &limit, &info, work, &c.length,
                 &iterations);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(limit, 0);  // refused before the default is written
    EXPECT_EQ(x[0], 7);
    EXPECT_EQ(fvec[2], 3);
  }
  EXPECT_EQ(trace.calls, 0);
  Solve s;
  EXPECT_EQ(Solve_Hybrj1(nullptr, &s.n, s.x, s.fvec, s.fjac, &s.ld, &s.tol, &s.limit, &s.info,
                         s.work, &s.length, &s.iterations),
            0);
  EXPECT_EQ(s.info, 0);
  EXPECT_EQ(s.iterations, 0);
}

TEST_F(Hybrid, ALimitBelowOneBecomesTwoHundredAndIsWrittenBack) {
  for (int given : {0, -5}) {
    Solve s;
    s.limit = given;
    s.Run(Circle);
    EXPECT_EQ(s.limit, 200);
    EXPECT_EQ(s.info, HYBRJ_CONVERGED);
  }
}

TEST_F(Hybrid, AStopInTheFirstEvaluationEndsAtTheStartWithoutIterations) {
  trace.stop_at_call = 1;
  Solve s;
  s.x[0] = 0.25;
  EXPECT_EQ(s.Run(Linear), -1);
  EXPECT_EQ(s.info, -1);
  EXPECT_EQ(s.iterations, 0);
  EXPECT_EQ(s.x[0], 0.25);
  EXPECT_EQ(s.fvec[0], 2 * 0.25 - 3);  // the callback's values at the start
  EXPECT_EQ(trace.calls, 1);
}

TEST_F(Hybrid, TheLimitCountsAcceptedSteps) {
  // The first evaluation sets the counter to 1, the first accepted step to
  // 2, which reaches the limit 2.
  Solve s;
  s.limit = 2;
  s.x[0] = 1;
  s.x[1] = 0.5;
  s.Run(Circle);
  EXPECT_EQ(s.info, HYBRJ_LIMIT);
  EXPECT_EQ(s.iterations, 2);
}

TEST_F(Hybrid, AStopAtATrialPointReturnsThatPointAndItsValues) {
  // From (0, 0) the first dogleg step of a linear system is the Newton
  // step (the trust region starts at the step bound factor 100 > 1.61), so
  // the first trial point is the root; the callback stops there, before the
  // step is accepted.
  trace.stop_bound = 1e-20;
  Solve s;
  s.Run(Linear);
  EXPECT_EQ(s.info, -1);
  EXPECT_NEAR(s.x[0], 0.8, 1e-14);
  EXPECT_NEAR(s.x[1], 1.4, 1e-14);
  EXPECT_LE(s.fvec[0] * s.fvec[0] + s.fvec[1] * s.fvec[1], 1e-20);
  EXPECT_EQ(s.iterations, 1);
  ASSERT_EQ(trace.evaluated.size(), 2u);
}

TEST_F(Hybrid, TheStepReviewSeesTheStepAndCanShortenIt) {
  // At (0, 0) the reviewed step w is minus the Newton step, x - w = root;
  // halved, the trial point is (0.4, 0.7).
  trace.review_scale = 0.5;
  Solve s;
  s.Run(Linear);
  ASSERT_GE(trace.reviewed.size(), 1u);
  EXPECT_EQ(trace.reviewed[0][0], 0.0);
  EXPECT_EQ(trace.reviewed[0][1], 0.0);
  EXPECT_NEAR(trace.reviewed[0][2], -0.8, 1e-14);
  EXPECT_NEAR(trace.reviewed[0][3], -1.4, 1e-14);
  ASSERT_GE(trace.evaluated.size(), 2u);
  EXPECT_NEAR(trace.evaluated[1][0], 0.4, 1e-14);
  EXPECT_NEAR(trace.evaluated[1][1], 0.7, 1e-14);
  // Halving every step still converges, geometrically.
  EXPECT_EQ(s.info, HYBRJ_CONVERGED);
  EXPECT_NEAR(s.x[0], 0.8, 1e-8);
  EXPECT_NEAR(s.x[1], 1.4, 1e-8);
}

TEST_F(Hybrid, AStopAtTheStepReviewKeepsTheAcceptedPoint) {
  Solve s;
  s.x[0] = 0.5;
  auto stop_review = [](int* n, double* x, double* fvec, double* fjac, int* ld, int* request) {
    if (*request == HYBRJ_REVIEW_STEP) {
      *request = -7;
      return;
    }
    Linear(n, x, fvec, fjac, ld, request);
  };
  EXPECT_EQ(s.Run(stop_review), -7);
  EXPECT_EQ(s.x[0], 0.5);
  EXPECT_EQ(s.x[1], 0.0);
  EXPECT_EQ(s.fvec[0], 2 * 0.5 - 3);
  EXPECT_EQ(s.iterations, 1);
}

TEST_F(Hybrid, ANonlinearSystemConvergesToItsRoot) {
  const double r = std::sqrt(2.0);
  for (auto start : {std::pair{1.0, 0.5}, std::pair{3.0, 1.0}, std::pair{0.5, 2.0}}) {
    Solve s;
    s.x[0] = start.first;
    s.x[1] = start.second;
    s.Run(Circle);
    EXPECT_EQ(s.info, HYBRJ_CONVERGED);
    EXPECT_NEAR(s.x[0], r, 1e-9);
    EXPECT_NEAR(s.x[1], r, 1e-9);
    EXPECT_GT(s.iterations, 1);
  }
}

}  // namespace hybrj_test

// The hybrid Powell solver of the section library: n nonlinear equations in
// n unknowns with a Jacobian that the caller supplies, on MINPACK's building
// blocks, with three changes against the published method: the callback
// reviews every dogleg step before it is tried, the limit counts accepted
// steps, and a solve that the callback stops at a trial point ends on that
// point.
#pragma once

// Requests of the callback.  The callback stops the solve by storing a
// negative value into the request; the solve returns that value as info.
enum {
  HYBRJ_PROGRESS = 0,     // never issued
  HYBRJ_EVALUATE = 1,     // equations at x into fvec; fjac is left alone
  HYBRJ_JACOBIAN = 2,     // Jacobian at x into fjac (column-major); fvec is left alone
  HYBRJ_REVIEW_STEP = 3,  // fvec holds the step w, the solve tries x - w; w may be shortened
  HYBRJ_STOP = -1,
};

// Exit codes besides a callback's stop value.
enum {
  HYBRJ_REFUSED = 0,
  HYBRJ_CONVERGED = 1,       // relative change of x at most tol
  HYBRJ_LIMIT = 2,           // accepted steps reached max_iterations
  HYBRJ_TOL_TOO_SMALL = 3,
  HYBRJ_NO_PROGRESS = 4,
};

inline constexpr int HYBRJ_DEFAULT_ITERATIONS = 200;

typedef void (*HybrjCallback)(int* n, double* x, double* fvec, double* fjac, int* ldfjac,
                              int* request);

// Least length of the work array: n(n+13)/2 doubles.
inline int Hybrj_Work_Length(int n) { return n * (n + 13) / 2; }

// Every argument by address.  max_iterations below 1 becomes 200 and is
// written back.  Refused arguments (n <= 0, ldfjac < n, tol < 0, a work
// array too short, a null pointer) give info 0 and iterations 0 and leave
// everything else alone.  iterations: 1 after the first evaluation, plus
// one per accepted step.  Returns info.
int Solve_Hybrj1(HybrjCallback callback, const int* n, double* x, double* fvec, double* fjac,
                 const int* ldfjac, const double* tol, int* max_iterations, int* info,
                 double* work, const int* work_length, int* iterations);

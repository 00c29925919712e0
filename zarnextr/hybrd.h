// The hybrid Powell method with a forward-difference Jacobian, driven as
// MINPACK's hybrd1 drives it: n nonlinear equations in n unknowns, the
// Jacobian taken as full, the variables scaled by 1 and the step bound
// factor 100.  MINPACK's own hybrd does the work.
#pragma once

// The equations at x into fvec.  A negative value stored into iflag stops
// the solve.
typedef void (*HybrdCallback)(int* n, double* x, double* fvec, int* iflag);

// Least length of the work array: n(3n + 13)/2 doubles.
inline int Hybrd_Work_Length(int n) { return n * (3 * n + 13) / 2; }

// Every argument by address.  info and nfev start at 0; n <= 0, tol < 0, a
// work array too short or a null pointer give info 0 without a call of the
// callback.  max_evaluations below 1 becomes 200 and epsfcn below 0 becomes
// 0, both written back.  info then as MINPACK's: 1 converged (relative
// change of x at most tol), 2 too many evaluations, 3 tol too small, 4 no
// progress (MINPACK's 5 is reported as 4), or the callback's negative stop
// value.  Returns info.
int Solve_Hybrd1(HybrdCallback fcn, int* n, double* x, double* fvec, double* tol,
                 int* max_evaluations, double* epsfcn, int* info, double* work, int* work_length,
                 int* nfev);

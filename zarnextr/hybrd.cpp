// Driver of MINPACK's hybrid Powell method with a forward-difference
// Jacobian.  MINPACK's callback takes a user pointer and gives its stop
// request back as the result; ours takes its arguments by address and
// stores the request, so the user pointer carries our callback.
#include "zarnextr/hybrd.h"

#include <cminpack.h>

static int Call_Equations(void* user, int n, const double* x, double* fvec, int iflag) {
  HybrdCallback fcn = *static_cast<HybrdCallback*>(user);
  // The callback's x is MINPACK's own iterate, read only.
  fcn(&n, const_cast<double*>(x), fvec, &iflag);
  return iflag;
}

int Solve_Hybrd1(HybrdCallback fcn, int* n, double* x, double* fvec, double* tol,
                 int* max_evaluations, double* epsfcn, int* info, double* work, int* work_length,
                 int* nfev) {
  if (!info) return 0;
  *info = 0;
  if (nfev) *nfev = 0;
  if (!fcn || !n || !x || !fvec || !tol || !max_evaluations || !epsfcn || !work ||
      !work_length || !nfev)
    return 0;
  const int m = *n;
  if (m <= 0 || *tol < 0.0 || *work_length < Hybrd_Work_Length(m)) return 0;
  if (*max_evaluations < 1) *max_evaluations = 200;
  if (*epsfcn < 0.0) *epsfcn = 0.0;
  // The work array as hybrd1 divides it: diag, qtf, four working vectors,
  // the packed triangle r and the Jacobian.
  for (int j = 0; j < m; ++j) work[j] = 1.0;
  const int lr = m * (m + 1) / 2;
  double* diag = work;
  double* qtf = work + m;
  double* r = work + 6 * m;
  double* fjac = r + lr;
  int result = hybrd(Call_Equations, &fcn, m, x, fvec, *tol,
                     *max_evaluations, m - 1, m - 1, *epsfcn, diag, 2, 100.0, 0, nfev, fjac, m, r,
                     lr, qtf, work + 2 * m, work + 3 * m, work + 4 * m, work + 5 * m);
  *info = result == 5 ? 4 : result;
  return *info;
}

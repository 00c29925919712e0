// The hybrid Powell solver of the section library, formed from MINPACK's
// QR factorisation, rank-one updates, dogleg step and norm.  The trust
// region, the Broyden updates, the Jacobian recalculation after two failed
// steps and the convergence and progress tests are those of MINPACK's hybrj
// with the diagonal scaling supplied (all 1), a step bound factor of 100 and
// no progress reports.  Our own: the step review, the limit on accepted
// steps, and a stop at a trial point ends on that point (the published loop
// would hand back the last accepted point with the stop code, so that a
// stop on reaching the caller's residual bound reported the wrong point).
#include "zarnextr/hybrj.h"

#include <cminpack.h>

#include <algorithm>
#include <cmath>

namespace {

// Working arrays of one solve, all views of the caller's work array.
struct Hybrj {
  HybrjCallback callback;
  int n, ldfjac;
  double* x;
  double* fvec;
  double* fjac;
  double *diag, *qtf, *wa1, *wa2, *wa3, *wa4, *r;
  int lr;
};

// Asks the callback; returns the request as it comes back.
int Ask(Hybrj& s, double* x, double* fvec, int request) {
  int n = s.n, ld = s.ldfjac;
  s.callback(&n, x, fvec, s.fjac, &ld, &request);
  return request;
}

// The published method; returns its exit code or the callback's stop value.
int Run(Hybrj& s, double xtol, int max_iterations, int* iterations) {
  const int n = s.n, ldfjac = s.ldfjac;
  double* const x = s.x;
  double* const fvec = s.fvec;
  double* const fjac = s.fjac;
  double* const diag = s.diag;
  double* const qtf = s.qtf;
  double* const wa1 = s.wa1;
  double* const wa2 = s.wa2;
  double* const wa3 = s.wa3;
  double* const wa4 = s.wa4;
  double* const r = s.r;
  const double factor = 100.0;
  const double epsmch = dpmpar(1);

  int request = Ask(s, x, fvec, HYBRJ_EVALUATE);
  if (request < 0) return request;
  double fnorm = enorm(n, fvec);
  int iter = 1;
  *iterations = iter;
  int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
  double delta = 0.0, xnorm = 0.0;
  int ipvt = 0;  // not read: no pivoting

  for (;;) {  // a fresh Jacobian
    bool jeval = true;
    request = Ask(s, x, fvec, HYBRJ_JACOBIAN);
    if (request < 0) return request;
    qrfac(n, n, fjac, ldfjac, 0, &ipvt, 1, wa1, wa2, wa3);
    if (iter == 1) {
      for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
      xnorm = enorm(n, wa3);
      delta = factor * xnorm;
      if (delta == 0.0) delta = factor;
    }
    // qtf = Q-transpose fvec; the Householder vectors lie below the diagonal.
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      if (fjac[j + j * ldfjac] == 0.0) continue;
      double sum = 0.0;
      for (int i = j; i < n; ++i) sum += fjac[i + j * ldfjac] * qtf[i];
      const double temp = -sum / fjac[j + j * ldfjac];
      for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ldfjac] * temp;
    }
    // R packed by rows, its diagonal from the factorisation.
    int sing = 0;
    for (int j = 0; j < n; ++j) {
      int l = j;
      for (int i = 0; i < j; ++i) {
        r[l] = fjac[i + j * ldfjac];
        l += n - i - 1;
      }
      r[l] = wa1[j];
      if (wa1[j] == 0.0) sing = 1;
    }
    qform(n, n, fjac, ldfjac, wa1);

    for (;;) {  // steps with Broyden updates
      dogleg(n, r, s.lr, diag, qtf, delta, wa1, wa2, wa3);
      request = Ask(s, x, wa1, HYBRJ_REVIEW_STEP);
      if (request < 0) return request;
      for (int j = 0; j < n; ++j) {
        wa1[j] = -wa1[j];
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
      }
      const double pnorm = enorm(n, wa3);
      if (iter == 1) delta = std::min(delta, pnorm);

      request = Ask(s, wa2, wa4, HYBRJ_EVALUATE);
      if (request < 0) {  // stopped at the trial point: that point is the answer
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          fvec[j] = wa4[j];
        }
        return request;
      }
      const double fnorm1 = enorm(n, wa4);
      double actred = -1.0;
      if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);

      // Predicted reduction from the linear model.
      for (int i = 0, l = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
        wa3[i] = qtf[i] + sum;
      }
      const double temp = enorm(n, wa3);
      double prered = 0.0;
      if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
      double ratio = 0.0;
      if (prered > 0.0) ratio = actred / prered;

      if (ratio < 0.1) {
        ncsuc = 0;
        ++ncfail;
        delta *= 0.5;
      } else {
        ncfail = 0;
        ++ncsuc;
        if (ratio >= 0.5 || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
      }
      if (ratio >= 1e-4) {  // accepted
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          wa2[j] = diag[j] * x[j];
          fvec[j] = wa4[j];
        }
        xnorm = enorm(n, wa2);
        fnorm = fnorm1;
        ++iter;
        *iterations = iter;
      }
      ++nslow1;
      if (actred >= 0.001) nslow1 = 0;
      if (jeval) ++nslow2;
      if (actred >= 0.1) nslow2 = 0;

      if (delta <= xtol * xnorm || fnorm == 0.0) return HYBRJ_CONVERGED;
      if (iter >= max_iterations) return HYBRJ_LIMIT;
      if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) return HYBRJ_TOL_TOO_SMALL;
      if (nslow2 == 5) return HYBRJ_NO_PROGRESS;
      if (nslow1 == 10) return HYBRJ_NO_PROGRESS;  // the published code 5
      if (ncfail == 2) break;

      // Broyden's rank-one update of R and Q-transpose fvec.
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fjac[i + j * ldfjac] * wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
        if (ratio >= 1e-4) qtf[j] = sum;
      }
      r1updt(n, n, r, s.lr, wa1, wa2, wa3, &sing);
      r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
      r1mpyq(1, n, qtf, 1, wa2, wa3);
      jeval = false;
    }
  }
}

}  // namespace

int Solve_Hybrj1(HybrjCallback callback, const int* n, double* x, double* fvec, double* fjac,
                 const int* ldfjac, const double* tol, int* max_iterations, int* info,
                 double* work, const int* work_length, int* iterations) {
  if (info) *info = HYBRJ_REFUSED;
  if (iterations) *iterations = 0;
  if (!callback || !n || !x || !fvec || !fjac || !ldfjac || !tol || !max_iterations || !info ||
      !work || !work_length || !iterations)
    return HYBRJ_REFUSED;
  const int N = *n;
  if (N <= 0 || *ldfjac < N || !(*tol >= 0.0) || *work_length < Hybrj_Work_Length(N))
    return HYBRJ_REFUSED;
  if (*max_iterations < 1) *max_iterations = HYBRJ_DEFAULT_ITERATIONS;

  Hybrj s;
  s.callback = callback;
  s.n = N;
  s.ldfjac = *ldfjac;
  s.x = x;
  s.fvec = fvec;
  s.fjac = fjac;
  s.diag = work;
  s.qtf = work + N;
  s.wa1 = work + 2 * N;
  s.wa2 = work + 3 * N;
  s.wa3 = work + 4 * N;
  s.wa4 = work + 5 * N;
  s.r = work + 6 * N;
  s.lr = N * (N + 1) / 2;
  for (int j = 0; j < N; ++j) s.diag[j] = 1.0;

  *info = Run(s, *tol, *max_iterations, iterations);
  return *info;
}

// The load-factor search of the partial-internal-forces method: the factor
// λ on the given forces at which the utilisation reaches 1, found by
// bracketing, Brent's method and, where an evaluation breaks off, by
// interpolation; the utilisation of the given forces becomes 1/λ.
//
// The search evaluates into a scratch record: the result keeps the
// evaluation of the given forces (their partial forces are the ones
// printed), only its utilisation is raised.  Every phase is bounded to 100
// evaluations; without a bracket the largest λ found with U ≤ 1 stands,
// which errs on the safe side.  Where every evaluation above that λ broke
// off (a plate's check above 1 ends it), the search goes on between it and
// the least λ that broke off, so that the utilisation is the one at which
// the capacity ends, not the first factor that held.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "zarnextr/tsv.h"
#include "zarnextr/zeroin.h"

enum { MAX_EVALUATIONS = 100 };

static const double Target = 0.9975;    // the middle of [0.995, 1]
static const double Target_Band = 0.0025;

static bool Is_Complete(const TSVResult* r) {
  return (r->status & TSV_COMPLETE) == TSV_COMPLETE && r->U >= 0;
}

// U of a complete evaluation, else the largest partial utilisation (at
// least 0).
static double Governing(const TSVResult* r) {
  if (Is_Complete(r)) return r->U;
  double u = 0.0;
  for (double x : {r->U_tau, r->U_MS, r->U_N, r->U_My})
    if (x > u) u = x;
  return u;
}

struct Point {
  double lambda, U;
};

struct Search {
  const double* forces;
  const double* material;
  const TSVSection* section;
  TSVResult scratch;
  Point lo, hi;        // the bracket: U(lo) ≤ 1 < U(hi)
  bool has_lo, has_hi;
  bool found;          // lo lies in [0.995, 1]
  double broken;       // the least λ whose evaluation broke off, 0 none
};

// Evaluates λ times the forces; answers the governing utilisation and
// whether the evaluation was complete.  Complete values at or below 1 move
// the lower end of the bracket up.
static double Evaluate_At(Search* s, double lambda, bool* complete) {
  double f[8];
  for (int i = 0; i < 8; ++i) f[i] = lambda * s->forces[i];
  Evaluate_TSV(f, s->section, s->material, &s->scratch, nullptr);
  *complete = Is_Complete(&s->scratch);
  if (!*complete && (s->broken == 0 || lambda < s->broken)) s->broken = lambda;
  const double U = Governing(&s->scratch);
  if (*complete && U <= 1 && (!s->has_lo || lambda > s->lo.lambda)) {
    s->lo = {lambda, U};
    s->has_lo = true;
    if (U >= 1 - 2 * Target_Band) s->found = true;
  }
  return U;
}

// Raises λ from 1 until a complete evaluation exceeds 1; an incomplete one
// bounds λ from above and the next try halves the bracket.
static void Bracket_From_Below(Search* s, double U0) {
  double lambda = 1.0, U = U0;
  for (int i = 0; i < MAX_EVALUATIONS && !s->found; ++i) {
    double next;
    if (s->has_hi)
      next = 0.5 * (s->lo.lambda + s->hi.lambda);
    else
      next = U > 0 && U < 1 ? 1.1 * lambda / U : 2 * lambda;
    bool complete;
    U = Evaluate_At(s, next, &complete);
    lambda = next;
    if (complete && U > 1) {
      s->hi = {lambda, U};
      s->has_hi = true;
      return;
    }
    if (!complete) {
      s->hi = {lambda, U};
      s->has_hi = true;
      s->hi.U = -1.0;  // no utilisation to interpolate with
    }
  }
}

// Lowers λ from 1 until an evaluation stays at or below 1; complete values
// above 1 keep the smallest as the upper end.
static void Bracket_From_Above(Search* s, double U0, bool complete0) {
  double lambda = 1.0, U = U0;
  bool complete = complete0;
  if (complete0) {
    s->hi = {1.0, U0};
    s->has_hi = true;
  }
  for (int i = 0; i < MAX_EVALUATIONS && !s->has_lo; ++i) {
    const double next = complete && U > 1 ? 0.9 * lambda / U : 0.5 * lambda;
    U = Evaluate_At(s, next, &complete);
    lambda = next;
    if (complete && U > 1 && (!s->has_hi || U < s->hi.U)) {
      s->hi = {lambda, U};
      s->has_hi = true;
    }
  }
}

// Interpolates between the ends of the bracket; stops at an incomplete
// evaluation or one outside (U_lo, U_hi).
static void Interpolate(Search* s) {
  for (int i = 0; i < MAX_EVALUATIONS && !s->found; ++i) {
    const Point lo = s->lo, hi = s->hi;
    double t = (1 - lo.U) / (hi.U - lo.U);
    if (t < 0.02) t = 0.02;
    if (t > 0.98) t = 0.98;
    double lambda = lo.lambda + t * (hi.lambda - lo.lambda);
    if (!(lambda > lo.lambda && lambda < hi.lambda)) lambda = 0.5 * (lo.lambda + hi.lambda);
    bool complete;
    const double U = Evaluate_At(s, lambda, &complete);
    if (!complete || !(U > lo.U && U < hi.U)) return;
    if (U > 1) s->hi = {lambda, U};
  }
}

// Brent's method on U(λ) - 0.9975 inside the bracket; answers false when an
// evaluation breaks off.
static bool Refine_Brent(Search* s) {
  Zeroin z;
  Start_Zeroin(&z, s->lo.lambda, s->lo.U - Target, s->hi.lambda, s->hi.U - Target);
  for (int i = 0; i < MAX_EVALUATIONS; ++i) {
    const double m = Arrange_Zeroin(&z);
    const double tol = 2e-12 * std::fabs(z.b) + 5e-13;
    if (std::fabs(m) <= tol || z.fb == 0) return true;
    const double b = Step_Zeroin(&z, m, tol);
    bool complete;
    const double U = Evaluate_At(s, b, &complete);
    if (!complete) return false;
    if (U > 1 && b < s->hi.lambda) s->hi = {b, U};
    z.fb = U - Target;
    if (std::fabs(z.fb) <= Target_Band) return true;
  }
  return true;
}

void Report_TSV_Large_Utilisation(double U) {
  if (U > 990000) std::fputs("tsv: result->U > 0.99e6\n", stdout);
}

int Solve_TSV_Load_Factor(const double forces[8], const double material[2],
                          const TSVSection* section, TSVResult* result) {
  int search = 0;
  if (!Evaluate_TSV(forces, section, material, result, &search)) return 0;
  const bool complete0 = Is_Complete(result);
  const double U0 = Governing(result);
  if (search && forces && section && material && U0 > 0.005 && !(U0 >= 0.995 && U0 <= 1)) {
    Search s = {forces, material, section, {}, {1.0, U0}, {0, 0}, U0 < 1 && complete0, false,
                false, complete0 ? 0.0 : 1.0};
    if (U0 < 1) {
      Bracket_From_Below(&s, U0);
    } else {
      Bracket_From_Above(&s, U0, complete0);
      if (!s.found && s.has_lo && !s.has_hi && s.broken > s.lo.lambda) {
        s.hi = {s.broken, -1.0};  // no utilisation to interpolate with
        s.has_hi = true;
        Bracket_From_Below(&s, s.lo.U);
      }
    }
    if (!s.found && s.has_lo && s.has_hi && s.hi.U > 1) {
      const bool brent = s.lo.U <= Target && Refine_Brent(&s);
      if (!brent && !s.found && s.hi.U > 1) Interpolate(&s);
    }
    if (s.has_lo && s.lo.lambda > 0) {
      const double U_pl = 1 / s.lo.lambda;
      if (result->status & TSV_VALID) {
        if (result->U <= 1 ? U_pl > result->U : U_pl > 1) result->U = U_pl;
      } else if (U_pl > 1) {
        result->U = U_pl;
        result->status |= TSV_VALID;
      }
    }
  }
  if (result->U > 990000) Report_TSV_Large_Utilisation(result->U);
  return 1;
}

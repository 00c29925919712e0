// Plastic N-V-M interaction of standard shapes (keeps the print callback of
// the check description).  Every ratio divides by a dimension that the
// shape's test has found positive; a limit moment that N and V leave at or
// below zero is reported as an exceeded moment, never divided by.
#include "zarnextr/shape_interaction.h"

#include <cmath>

static InteractionPrintCallback Print_Callback = nullptr;

void Set_Interaction_Print_Callback(InteractionPrintCallback callback) { Print_Callback = callback; }

int Call_Interaction_Print_Callback(int value, void* p, void* q, void* r) {
  return Print_Callback ? Print_Callback(value, p, q, r) : 0;
}

double Copy_Sign(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

// The state of one interaction: the ratios and the error, if any.
struct Interaction {
  double v, n;
  double M;        // limit moment before its sign
  double M_pl;     // reference of an exhausted moment
  int status;
  double U, ratio, limit;
};

static int Fail(Interaction* s, int status, double U, double ratio, double limit) {
  s->status = status;
  s->U = U;
  s->ratio = ratio;
  s->limit = limit;
  return 0;
}

// The cap of types 4 and 5: 1.25 times the elastic moment, where a modulus
// is given.
static double Capped(double M, double fy_d, double W_el) {
  const double cap = 1.25e-6 * fy_d * W_el;
  return W_el > 0 && M > cap ? cap : M;
}

// Each type answers 1 with s->M set, or 0 with the error in s.
static int Type_1(Interaction* s, double N, double Vz, const float* d, double fy_d) {
  if (!(d[0] > 0 && d[1] > 0 && d[2] > 0 && d[3] > 0)) return Fail(s, INTERACTION_NO_TYPE, 0, 0, 0);
  const double M_pl = d[3] * fy_d;
  const double n = std::fabs(N) / (d[0] * fy_d);
  const double v = std::sqrt(3.0) * std::fabs(Vz) / (d[1] * d[2] * fy_d);
  s->v = v, s->n = n, s->M_pl = M_pl;
  if (n > 1) return Fail(s, INTERACTION_N, n, n, 1);
  if (v > 0.9) return Fail(s, INTERACTION_SHEAR, v / 0.9, v, 0.9);
  if (n <= 0.1)
    s->M = v > 0.33 ? 1.1363636 * M_pl * (1 - 0.37 * v) : M_pl;
  else if (v <= 0.33)
    s->M = 1.1111111 * M_pl * (1 - n);
  else
    s->M = 1.25 * M_pl * (1 - 0.89 * n - 0.33 * v);
  return 1;
}

static int Type_2(Interaction* s, double N, double My, double Vz, const float* d, double fy_d) {
  const double A1 = d[0], A2 = d[1], A3 = d[2], h = d[3];
  if (!(A1 >= 0 && A2 >= 0 && A3 > 0 && h > 0)) return Fail(s, INTERACTION_NO_TYPE, 0, 0, 0);
  const double v = std::sqrt(3.0) * std::fabs(Vz) / (A3 * fy_d);
  s->v = v;
  if (v > 1) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double A3r = v > 0.33333 ? A3 * std::sqrt(1 - v * v) : A3;
  const double A = A1 + A2 + A3r;
  if (!(A > 0)) return Fail(s, INTERACTION_SHEAR, v, v, 1);  // shear took the whole section
  const double a_c = (My >= 0 ? A1 : A2) / A, a_t = (My >= 0 ? A2 : A1) / A;
  const double N_pl = A * fy_d;
  const double n = -N / N_pl;  // compression positive
  s->n = n;
  s->M_pl = N_pl * h;
  if (std::fabs(n) > 1) return Fail(s, INTERACTION_N0, std::fabs(n), n, 1);
  const double w = A3r / A, c = 1 - 2 * a_t;
  if (n >= c)
    s->M = N_pl * h * (1 - n) * (w / 2 + a_c);
  else if (n > 2 * a_c - 1 && w > 0)
    s->M = N_pl * h * ((c - n) * (n - 1 + 2 * a_t) / (4 * w) + (w / 2 + a_c) * (1 - n));
  else
    s->M = N_pl * h * (a_t + w / 2) * (1 + n);
  return 1;
}

static int Type_3(Interaction* s, double N, double Vz, const float* d, double fy_d) {
  const double A = d[0], A_S = d[1], h = d[2];
  if (!(A > 0 && A_S > 0 && A_S <= A && h > 0)) return Fail(s, INTERACTION_NO_TYPE, 0, 0, 0);
  const double v = std::sqrt(3.0) * std::fabs(Vz) / (A_S * fy_d);
  s->v = v;
  double Ar = A, A_Sr = A_S;
  if (v > 0.33333) {
    if (v > 1) return Fail(s, INTERACTION_SHEAR, v, v, 1);
    const double rho = std::sqrt(1 - v * v);
    Ar = A + (rho - 1) * A_S;
    A_Sr = rho * A_S;
  }
  if (!(Ar > 0)) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double N_pl = Ar * fy_d;
  const double n = std::fabs(N) / N_pl;
  s->n = n;
  const double w = A_Sr / Ar;
  s->M_pl = h / 4 * (2 - w) * N_pl;
  if (n > 1) return Fail(s, INTERACTION_N, n, n, 1);
  const double q = (1 - w) * (1 - w) - 1;
  const double k = w < n ? (1 - n) / (1 - w / 2) : q != 0 ? n * n / q + 1 : 1.0;
  s->M = k * h / 4 * (2 - w) * N_pl;
  return 1;
}

static int Type_4(Interaction* s, double N, double Vz, const float* d, double fy_d) {
  const double A_G = d[0], A_S = d[1], b = d[2];
  if (!(A_G > 0 && A_S >= 0 && b > 0)) return Fail(s, INTERACTION_NO_TYPE, 0, 0, 0);
  const double v = 0.8660254 * std::fabs(Vz) / (A_G * fy_d);
  s->v = v;
  if (v > 1) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1.0;
  const double A = 2 * A_G * rho + A_S;
  if (!(A > 0)) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double N_pl = A * fy_d;
  const double n = std::fabs(N) / N_pl;
  s->n = n;
  s->M_pl = b / 4 * N_pl;
  if (n > 0.999) return Fail(s, INTERACTION_N, n, n, 1);
  const double w = A_S / A;
  double M = b / 4 * (1 - w) * N_pl;
  if (w < n) {
    const double k = (1 - n) / (w - 1) + 1;
    M *= 1 - k * k;
  }
  s->M = Capped(M, fy_d, d[5]);
  return 1;
}

static int Type_5(Interaction* s, double N, double My, double Vz, const float* d, double fy_d) {
  const double d_M = d[0], t = d[1];
  if (!(d_M > 0 && t > 0)) return Fail(s, INTERACTION_NO_TYPE, 0, 0, 0);
  const double v = 0.8660254 * std::fabs(Vz) / (t * d_M * fy_d);
  s->v = v;
  if (v > 1) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double rho = v > 0.25 ? std::sqrt(1 - v * v) : 1.0;
  const double N_pl = M_PI * fy_d * rho * t * d_M;
  if (!(N_pl > 0)) return Fail(s, INTERACTION_SHEAR, v, v, 1);
  const double n = std::fabs(N) / N_pl;
  s->n = n;
  if (n > 1) return Fail(s, INTERACTION_N, n, n, 1);
  const double M_pl = d_M * N_pl / M_PI;
  s->M_pl = M_pl;
  const double m = std::fabs(My) / M_pl;
  if (m > 1) return Fail(s, INTERACTION_M, m, m, 1);
  s->M = Capped(M_pl * std::cos(n * M_PI / 2), fy_d, d[5]);
  return 1;
}

int Check_Shape_Interaction(const SectionCheckNorm* norm, double N, double My, double Vz,
                            const float dims[6], int type, double* M_gr, int* exceeded, double* U,
                            double pair[2], int reserve) {
  (void)norm;
  (void)reserve;
  if (U) *U = -1.0;
  if (exceeded) *exceeded = 0;
  if (M_gr) *M_gr = My;
  if (type < 1 || type > 5) {
    if (U) *U = 0.0;
    return -1;
  }
  Interaction s = {0, 0, 0, 0, 0, 0, 0, 0};
  const double fy_d = dims ? dims[4] : 0.0;
  int ok = 0;
  if (!dims || !(fy_d > 0))
    ok = Fail(&s, INTERACTION_NO_TYPE, 0, 0, 0);
  else if (type == 1)
    ok = Type_1(&s, N, Vz, dims, fy_d);
  else if (type == 2)
    ok = Type_2(&s, N, My, Vz, dims, fy_d);
  else if (type == 3)
    ok = Type_3(&s, N, Vz, dims, fy_d);
  else if (type == 4)
    ok = Type_4(&s, N, Vz, dims, fy_d);
  else
    ok = Type_5(&s, N, My, Vz, dims, fy_d);
  // N and V may leave no moment at all: the moment is exceeded, whatever
  // the ratios say.
  if (ok && !(s.M > 0)) ok = Fail(&s, INTERACTION_M, -1.0, s.M_pl > 0 ? std::fabs(My) / s.M_pl : 0.0, 0.0);
  if (!ok) {
    if (s.status == INTERACTION_NO_TYPE) {
      if (U) *U = 0.0;
      return -1;
    }
    if (U) *U = s.U;
    if (exceeded) *exceeded = 1;
    if (pair) pair[0] = s.ratio, pair[1] = s.limit;
    return s.status;
  }
  const double M = Copy_Sign(s.M, My);
  double u = s.v;
  if (std::fabs(s.n) > u) u = std::fabs(s.n);
  const double m = std::fabs(My / M);
  if (m > u) u = m;
  if (M_gr) *M_gr = M;
  if (U) *U = u;
  if (exceeded) *exceeded = std::fabs(My) > std::fabs(M) || u >= 1;
  return 0;
}

// Width-to-thickness checks of plate parts: the limits of one part from its
// end stresses, and the largest utilisations over a stress-point table.
// Both generations share the limits; they differ in how ε and fy,d are
// formed and in what they report.
#include "zarnextr/ctcheck.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/plastic_axis.h"
#include "zarnextr/secstress.h"

// EN 1999-1-1 Table 6.2: β1/ε, β2/ε, β3/ε by buckling class (A, B) and
// welding (without, with).
static const double Alu_Internal[2][2][3] = {{{11, 16, 22}, {9, 13, 18}},
                                             {{13, 16.5, 18}, {10, 13.5, 15}}};
static const double Alu_Outstand[2][2][3] = {{{3, 4.5, 6}, {2.5, 4, 5}},
                                             {{3.5, 4.5, 5}, {3, 3.5, 4}}};

static void Init_Limits(CTPartLimits* l) {
  l->eps = l->eps_class3 = l->alpha = l->psi = 1.0;
  l->k_sigma = 0.0;
  l->limit[0] = l->limit[1] = l->limit[2] = 0.0;
}

static void Set_Limits(CTPartLimits* l, double c1, double c2, double c3) {
  l->limit[0] = c1;
  l->limit[1] = c2;
  l->limit[2] = c3;
}

// kσ of EN 1993-1-5 Tables 4.1 and 4.2 for the part kind.
static double Buckling_Coefficient(int kind, double psi) {
  switch (kind) {
    case CT_KIND_INTERNAL:
      return psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    case CT_KIND_OUTSTAND_SUPPORTED:
      return psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    case CT_KIND_OUTSTAND_FREE:
      return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    default:
      return 1.0;
  }
}

// Classes 1 and 2 by the compressed fraction α and the part kind of their
// distribution (kind_12), class 3 by ψ, kσ and the elastic kind.  A part
// with almost no compressed fraction has no class 1 or 2 limit.
static void EN1993_Limits(int kind, int kind_12, double eps, double eps3, CTPartLimits* l) {
  const double a = l->alpha, psi = l->psi, ks = l->k_sigma;
  double c3 = 0;
  switch (kind) {
    case CT_KIND_INTERNAL: c3 = 42 * eps3 / (0.67 + 0.33 * psi); break;
    case CT_KIND_OUTSTAND_SUPPORTED:
    case CT_KIND_OUTSTAND_FREE: c3 = 21 * eps3 * std::sqrt(ks); break;
    case CT_KIND_TUBE: c3 = 90 * eps3 * eps3; break;
  }
  if (kind == CT_KIND_TUBE) {
    Set_Limits(l, 50 * eps * eps, 70 * eps * eps, c3);
    return;
  }
  if (!(a >= 0.01)) {
    Set_Limits(l, 0, 0, c3);
    return;
  }
  switch (kind_12) {
    case CT_KIND_INTERNAL:
      if (a > 0.5)
        Set_Limits(l, 396 * eps / (13 * a - 1), 456 * eps / (13 * a - 1), c3);
      else
        Set_Limits(l, 36 * eps / a, 41.5 * eps / a, c3);
      break;
    case CT_KIND_OUTSTAND_SUPPORTED:  // the tip in tension
      Set_Limits(l, 9 * eps / (a * std::sqrt(a)), 10 * eps / (a * std::sqrt(a)), c3);
      break;
    case CT_KIND_OUTSTAND_FREE:       // the tip in compression
      Set_Limits(l, 9 * eps / a, 10 * eps / a, c3);
      break;
  }
}

static int Other_Outstand_End(int kind) {
  if (kind == CT_KIND_OUTSTAND_FREE) return CT_KIND_OUTSTAND_SUPPORTED;
  if (kind == CT_KIND_OUTSTAND_SUPPORTED) return CT_KIND_OUTSTAND_FREE;
  return kind;
}

static void DIN18800_Limits(int kind, int mode, double eps, double eps3, CTPartLimits* l) {
  const double psi = l->psi, ks = l->k_sigma;
  switch (kind) {
    case CT_KIND_INTERNAL:
      if (psi > 0)
        Set_Limits(l, 32 * eps, 37 * eps,
                   (1 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * eps3 * std::sqrt(ks));
      else
        Set_Limits(l, 32 * eps / l->alpha, 37 * eps / l->alpha, 27.1367 * eps3 * std::sqrt(ks));
      break;
    case CT_KIND_OUTSTAND_SUPPORTED: {
      double a = 1.0;
      if (mode & CT_MODE_ALPHA_ONE)
        a = l->alpha * std::sqrt(l->alpha);
      else
        l->alpha = 1.0;
      Set_Limits(l, 9 * eps / a, 11 * eps / a, 19.6876 * eps3 * std::sqrt(ks));
      break;
    }
    case CT_KIND_OUTSTAND_FREE:
      l->alpha = 1.0;
      Set_Limits(l, 9 * eps, 11 * eps, 19.6876 * eps3 * std::sqrt(ks));
      break;
    case CT_KIND_TUBE:
      Set_Limits(l, 50 * eps * eps, 70 * eps * eps, (90 - 10 * (psi + 1)) * eps3 * eps3);
      break;
  }
}

// The slenderness β = η c/t of EN 1999-1-1 6.1.4.3 against β1 to β3: the
// limits on c/t are the table's rows times ε/η.
static void EN1999_Limits(int kind, int mode, double eps, double eps3, CTPartLimits* l) {
  const int cls = (mode & CT_MODE_ALU_CLASS_B) ? 1 : 0;
  const int welded = (mode & CT_MODE_ALU_WELDED) ? 1 : 0;
  const double* internal = Alu_Internal[cls][welded];
  const double* outstand = Alu_Outstand[cls][welded];
  const double eta = 0.70 + 0.30 * l->psi;
  switch (kind) {
    case CT_KIND_INTERNAL:
      Set_Limits(l, internal[0] * eps / eta, internal[1] * eps / eta, internal[2] * eps3 / eta);
      break;
    case CT_KIND_OUTSTAND_SUPPORTED:
      Set_Limits(l, outstand[0] * eps / eta, outstand[1] * eps / eta, outstand[2] * eps3 / eta);
      break;
    case CT_KIND_OUTSTAND_FREE:
      Set_Limits(l, outstand[0] * eps, outstand[1] * eps, outstand[2] * eps3);
      break;
    case CT_KIND_TUBE:  // β = 3 (D/t)^0.5
      Set_Limits(l, std::pow(internal[0] * eps, 2) / 9, std::pow(internal[1] * eps, 2) / 9,
                 std::pow(internal[2] * eps3, 2) / 9);
      break;
  }
}

// The limits of one part for the design code (0 DIN 18800, 1 EN 1993,
// 2 EN 1999) with ε as formed by the caller.
static void Classify_Part(const CTPartRequest* rq, int code, double eps, double fy_d,
                          CTPartLimits* l) {
  int kind = rq->kind;
  if (kind == CT_KIND_NONE) return;
  const bool plastic = code == CHECK_CODE_EN1993 && rq->alpha_plastic >= 0 &&
                       !(rq->mode & CT_MODE_ALPHA_ONE);
  const int kind_12 = plastic && !rq->plastic_start_more ? Other_Outstand_End(kind) : -1;
  double s1 = -rq->sigma_start, s2 = -rq->sigma_end;  // compression positive
  if (s2 > s1) {
    std::swap(s1, s2);
    kind = Other_Outstand_End(kind);
  }
  if (!(s1 > 1e-5 * rq->fy)) {  // no compression in the elastic distribution
    l->eps = 1.0;
    l->psi = -1000.0;
    l->alpha = 0.0;
    // Compressed in the plastic distribution alone (tension with bending):
    // the class 1 and 2 limits of its α hold, the class-3 limit, which the
    // elastic one takes, does not.
    if (plastic && rq->alpha_plastic >= 0.01 && rq->kind >= CT_KIND_TUBE && rq->kind <= CT_KIND_INTERNAL) {
      l->eps = l->eps_class3 = eps;
      l->alpha = rq->alpha_plastic > 1 ? 1.0 : rq->alpha_plastic;
      EN1993_Limits(rq->kind, kind_12 >= 0 ? kind_12 : rq->kind, eps, eps, l);
      l->limit[2] = 0.0;
    }
    return;
  }
  double eps3 = eps;
  const bool raise = (code == CHECK_CODE_EN1993 && (rq->mode & CT_MODE_RAISE_CLASS3)) ||
                     code == CHECK_CODE_DIN18800;
  if (raise && fy_d > 0 && s1 < fy_d) eps3 = eps * std::sqrt(fy_d / s1);
  double psi = s2 / s1;
  if (psi < -1) psi = -1;
  l->eps = eps;
  l->eps_class3 = eps3;
  l->psi = psi;
  l->alpha = psi < 0 && !(rq->mode & CT_MODE_ALPHA_ONE) ? 1 / (1 - psi) : 1.0;
  const bool known = kind >= CT_KIND_TUBE && kind <= CT_KIND_INTERNAL;
  l->k_sigma = known ? Buckling_Coefficient(kind, psi) : 1.0;
  if (!known) return;
  if (code == CHECK_CODE_EN1993) {
    if (plastic) l->alpha = rq->alpha_plastic > 1 ? 1.0 : rq->alpha_plastic;
    EN1993_Limits(kind, !plastic ? kind : kind_12 >= 0 ? kind_12 : rq->kind, eps, eps3, l);
  }
  else if (code == CHECK_CODE_EN1999)
    EN1999_Limits(kind, rq->mode, eps, eps3, l);
  else
    DIN18800_Limits(kind, rq->mode, eps, eps3, l);
}

static double Start_Eps(const CTPartRequest* rq) {
  return (rq->mode & CT_MODE_EPS_FACTOR) ? rq->eps_factor : 1.0;
}

int Check_CT_Part_NCHW(const CTPartRequest* rq, CTPartLimits* l) {
  CTPartLimits scratch;
  if (!l) l = &scratch;
  Init_Limits(l);
  if (!rq) return 0;
  const int code = rq->code & CHECK_CODE_MASK;
  const bool alu = code == CHECK_CODE_EN1999;
  double eps = Start_Eps(rq);
  if (rq->fy > 0) {
    const double ref = code == CHECK_CODE_EN1993 ? 235.0 : alu ? 250.0 : 240.0;
    eps *= std::sqrt(ref / rq->fy);
  }
  if (rq->E > 0) eps *= std::sqrt(rq->E / (alu ? 70000.0 : 210000.0));
  Classify_Part(rq, code <= CHECK_CODE_EN1999 ? code : CHECK_CODE_DIN18800, eps, rq->fy_d, l);
  return 1;
}

int Check_CT_Part(const CTPartRequest* rq, CTPartLimits* l) {
  CTPartLimits scratch;
  if (!l) l = &scratch;
  Init_Limits(l);
  if (!rq) return 0;
  const int code = rq->code == CHECK_CODE_EN1993 ? CHECK_CODE_EN1993 : CHECK_CODE_DIN18800;
  double eps = Start_Eps(rq);
  if (rq->fy > 0) eps *= std::sqrt((code == CHECK_CODE_EN1993 ? 235.0 : 240.0) / rq->fy);
  const double gamma = rq->E;  // the older request carries γM here
  const double fy_d = gamma > 0 ? rq->fy / gamma : rq->fy;
  Classify_Part(rq, code, eps, fy_d, l);
  return 1;
}

// The gradient (gy, gz) of one unit normal stress over the table's points,
// fitted as a + gy·y + gz·z; 0 when the points do not span the plane.
static int Fit_Unit_Gradient(const SectionStressPoints* t, int unit, double* gy, double* gz) {
  double m[3][4] = {};
  for (int i = 0; i < t->point_count; ++i) {
    const double row[3] = {1.0, t->y[i], t->z[i]}, v = t->unit[unit][i];
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) m[a][b] += row[a] * row[b];
      m[a][3] += row[a] * v;
    }
  }
  for (int c = 0; c < 3; ++c) {  // Gauss-Jordan with partial pivoting
    int pivot = c;
    for (int r = c + 1; r < 3; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
    if (!(std::fabs(m[pivot][c]) > 1e-12 * (std::fabs(m[0][0]) + 1))) return 0;
    for (int k = 0; k < 4; ++k) std::swap(m[c][k], m[pivot][k]);
    for (int r = 0; r < 3; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (int k = c; k < 4; ++k) m[r][k] -= f * m[c][k];
    }
  }
  *gy = m[1][3] / m[1][1];
  *gz = m[2][3] / m[2][2];
  return std::isfinite(*gy) && std::isfinite(*gz);
}

static PlasticPatch Table_Patches[SSP_LINES * (SSP_STATIONS_PER_LINE - 1)];

// The plastic axis of the forces the table's stresses were evaluated for,
// with the design strength f (kN/cm²): the lines as strips between their
// stations, the blocks carrying N and the moments about the two principal
// axes in their ratio.  A unit moment about a principal axis stresses the
// section with a first moment ∫σ·(y, z) dA of length 1 along its stress
// gradient (each unit stress fitted as a plane over the table's points),
// so that the moments' first moment is the sum of the moments along
// theirs.  PLASTIC_AXIS_NONE where the table holds no such forces.
static int Table_Plastic_Axis(const SectionStressPoints* t, double f, PlasticAxis* axis) {
  *axis = PlasticAxis{};
  const int rows = t->line_rows;
  if (!t->forces_given || !(f > 0) || rows <= 0 || rows > SSP_LINES ||
      t->station_count != SSP_STATIONS_PER_LINE * rows ||
      t->point_count != SSP_POINTS_PER_LINE * rows)
    return PLASTIC_AXIS_NONE;
  double g1y, g1z, g2y, g2z;
  if (!Fit_Unit_Gradient(t, SSP_SIGMA_M1, &g1y, &g1z) ||
      !Fit_Unit_Gradient(t, SSP_SIGMA_M2, &g2y, &g2z))
    return PLASTIC_AXIS_NONE;
  const double n1 = std::hypot(g1y, g1z), n2 = std::hypot(g2y, g2z);
  const double M1 = n1 > 0 ? t->forces[1] / n1 : 0.0, M2 = n2 > 0 ? t->forces[2] / n2 : 0.0;
  int count = 0;
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k + 1 < SSP_STATIONS_PER_LINE; ++k) {
      const int a = SSP_POINTS_PER_LINE * row + 3 * k, b = a + 3;  // centreline points
      Table_Patches[count++] =
          Make_Plastic_Strip(t->y[a], t->z[a], t->y[b], t->z[b], (t->t[a] + t->t[b]) / 2);
    }
  return Find_Plastic_Axis_Carrying(Table_Patches, count, M1 * g1y + M2 * g2y, M1 * g1z + M2 * g2z,
                                    t->forces[0] / f, axis);
}

// The ends of a row's plate element, moved inwards by its clippings as its
// end stresses are.  Where the line is longer than the width c = c/t · t
// (a line model runs to the middle of the plates it meets), the part is
// its width c: at the free end of an outstand, in the middle of an internal
// part.
static void Element_Ends(const SectionStressPoints* t, int row, int kind, double* ya, double* za,
                         double* yb, double* zb) {
  const int p = t->end_points[row][0], q = t->end_points[row][1];
  const double ca = t->end_clipping[row][0], ce = t->end_clipping[row][1];
  double a[2] = {t->y[p] + ca * (t->y[q] - t->y[p]), t->z[p] + ca * (t->z[q] - t->z[p])};
  double b[2] = {t->y[q] + ce * (t->y[p] - t->y[q]), t->z[q] + ce * (t->z[p] - t->z[q])};
  const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
  const double c = t->ct_ratio[row] * t->t[p];
  if (c > 0 && c < length) {
    const double d[2] = {(b[0] - a[0]) / length, (b[1] - a[1]) / length};
    const double cut_a = kind == CT_KIND_OUTSTAND_FREE ? 0.0
                         : kind == CT_KIND_OUTSTAND_SUPPORTED ? length - c
                                                              : (length - c) / 2;
    for (int k = 0; k < 2; ++k) {
      a[k] += cut_a * d[k];
      b[k] = a[k] + c * d[k];
    }
  }
  *ya = a[0], *za = a[1], *yb = b[0], *zb = b[1];
}

// Runs the part check over every plate element of the table and keeps the
// largest utilisations; with_eps also keeps the governing ε values and the
// class-4 indicator.  f_d: the design strength (N/mm²) of the plastic
// distribution, 0 for none.
static void Check_Table(const SectionStressPoints* table, CTPartRequest part, double f_d,
                        int (*check)(const CTPartRequest*, CTPartLimits*), bool with_eps,
                        CTRatioResult* r) {
  PlasticAxis axis;
  const bool en1993 = (part.code & CHECK_CODE_MASK) == CHECK_CODE_EN1993;
  const bool plastic = en1993 && Table_Plastic_Axis(table, 0.1 * f_d, &axis) != PLASTIC_AXIS_NONE;
  const int rows = table->line_rows < SSP_LINES ? table->line_rows : SSP_LINES;
  for (int row = 0; row < rows; ++row) {
    const int kind =
        Get_Table_Line_End_Stresses(table, row, nullptr, &part.sigma_start, &part.sigma_end);
    if (kind < CT_KIND_TUBE || kind > CT_KIND_INTERNAL) continue;
    part.kind = kind;
    if (plastic) {
      double ya, za, yb, zb;
      Element_Ends(table, row, kind, &ya, &za, &yb, &zb);
      const double t = table->t[table->end_points[row][0]];
      part.alpha_plastic =
          Plastic_Compressed_Fraction_Of_Part(&axis, ya, za, yb, zb, t, &part.plastic_start_more);
    }
    CTPartLimits l;
    check(&part, &l);
    const double ratio = table->ct_ratio[row] > 0 ? table->ct_ratio[row] : 0.0;
    const bool outstand = kind == CT_KIND_OUTSTAND_FREE || kind == CT_KIND_OUTSTAND_SUPPORTED;
    double* own = outstand ? r->outstand : r->internal;
    for (int k = 0; k < 3; ++k) {
      if (!(l.limit[k] > 0)) continue;
      const double u = ratio / l.limit[k];
      if (u <= own[k]) continue;
      own[k] = u;
      if (u > r->overall[k]) {
        r->overall[k] = u;
        if (with_eps) r->eps_governing[k] = k < 2 ? l.eps : l.eps_class3;
      }
    }
    // Class 4 by the unraised limit: the kind's class-3 utilisation
    // measured with ε instead of ε'.
    if (with_eps && (part.mode & CT_MODE_RAISE_CLASS3) && l.eps > 0 &&
        own[2] * l.eps_class3 / l.eps > 1 && own[2] * own[2] > r->class4)
      r->class4 = own[2] * own[2];
  }
}

int Check_CT_Ratios_NCHW(const CTRatioRequest* rq, CTRatioResult* r) {
  if (!r) return 0;
  std::memset(r, 0, sizeof *r);
  if (!rq) return 0;
  CTPartRequest part = {rq->code, rq->mode, CT_KIND_NONE, rq->fy, rq->E, rq->fy_d, 0, 0,
                        rq->eps_factor};
  Check_Table(rq->table ? rq->table : &Section_Stress_Points, part, rq->fy_d, Check_CT_Part_NCHW,
              true, r);
  return 1;
}

int Check_CT_Ratios(const CTRatioRequestSteel* rq, CTRatioResult* r) {
  if (!r) return 0;
  std::memset(r, 0, sizeof *r);
  if (!rq) return 0;
  CTPartRequest part = {rq->code, rq->mode, CT_KIND_NONE, rq->fy, rq->gamma_M, 0, 0, 0,
                        rq->eps_factor};
  const double f_d = rq->gamma_M > 0 ? rq->fy / rq->gamma_M : rq->fy;
  Check_Table(rq->table ? rq->table : &Section_Stress_Points, part, f_d, Check_CT_Part, false, r);
  return 1;
}

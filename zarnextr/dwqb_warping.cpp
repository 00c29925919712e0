// Warping of the full analysis: the ω-integrals of every line, the
// normalisation of the warping ordinates of every part (mean 0, and about a
// common pole when the section has several parts), the shear centre and the
// warping constant, then the sectorial static moments along the chains from
// which the unit warping shear flows follow.
//
// The ordinates stay sectorial coordinates about the origin; only a constant
// per part is taken off, together with the reference point at which the
// ordinate about any other pole equals the stored one.
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "zarnextr/dwqb_full.h"

// ---------------------------------------------------------------------------
// ω-integrals

// A function m + d u, linear in u over [-1/2, 1/2].
struct Linear {
  // m is the value at the middle u = 0 and d the rise across the interval, so m - d/2 and m + d/2
  // are the end values; e.g. y = {(ya+ye)/2, ye-ya} gives ya at u = -1/2 and ye at u = 1/2.
  double m, d;
};

// ∫ of the product over u in [-1/2, 1/2]: ∫u² = 1/12, ∫u⁴ = 1/80.
static double Product_Integral(std::initializer_list<Linear> factors) {
  // Each factor raises the degree by one, so at most four factors fit the five coefficients; the
  // assert guards that.
  double p[5] = {1.0, 0.0, 0.0, 0.0, 0.0};  // coefficients of u^k
  int degree = 0;
  for (const Linear& f : factors) {
    assert(degree < 4);
    // Multiplies in place from the top coefficient down so p[k-1] is still the old value when
    // used; e.g. (1+2u)(3+4u): [1,2] becomes [3,10,8].
    for (int k = degree + 1; k >= 1; --k) p[k] = p[k] * f.m + p[k - 1] * f.d;
    p[0] *= f.m;
    degree += 1;
  }
  // Odd powers integrate to zero over the symmetric interval; for the example 3 + 8/12 = 3.667.
  return p[0] + p[2] / 12.0 + p[4] / 80.0;
}

// Closed form for one straight segment; multiplying by length turns ∫du into ∫ds, and the seven
// results follow the same order as Omega_Integrand.
static void Straight_Omega_Integrals(const DWQBLine* line, const double* v, double* w) {
  const DWQBLineGeometry* g = &line->geometry;
  Linear y = {(g->ya + g->ye) * 0.5, g->ye - g->ya};
  Linear z = {(g->za + g->ze) * 0.5, g->ze - g->za};
  Linear o = {(v[DWQB_L_OMEGA_A] + v[DWQB_L_OMEGA_E]) * 0.5,
              v[DWQB_L_OMEGA_E] - v[DWQB_L_OMEGA_A]};
  Linear t = {line->tm, line->param.te - line->param.ta};
  double length = g->length;
  w[0] = length * Product_Integral({o, t});
  w[1] = length * Product_Integral({y, o, t});
  w[2] = length * Product_Integral({z, o, t});
  w[3] = length * Product_Integral({o, o, t});
  w[4] = length * Product_Integral({y, y, o, t});
  w[5] = length * Product_Integral({y, z, o, t});
  w[6] = length * Product_Integral({z, z, o, t});
}

// Same seven integrands at line parameter xi in [-1, 1], where u = xi/2; the unused int matches
// the integrand signature of Integrate_DWQB_Line.
static void Omega_Integrand(double* out, const DWQBLine* line, int, double xi) {
  double y, z;
  Get_DWQB_Line_Point(xi, 0.0, &line->geometry, &y, &z);
  double omega = Get_DWQB_Line_Warping_Ordinate(line, xi);
  double f = (line->tm + xi * (line->param.te - line->param.ta) * 0.5) * line->geometry.length;
  out[0] = f * omega;
  out[1] = f * y * omega;
  out[2] = f * z * omega;
  out[3] = f * omega * omega;
  out[4] = f * y * y * omega;
  out[5] = f * y * z * omega;
  out[6] = f * z * z * omega;
}

static void Integrate_Omega(DWQBResultNode* r) {
  const DWQBLine* line = r->line;
  double* w = r->sums + DWQB_S_OMEGA;
  double ta = line->param.ta, te = line->param.te;
  // Closed form only without arc pieces and with near-constant thickness, e.g. ta = 10, te =
  // 10.001 gives 0.001 <= 0.0020001; otherwise the seven terms are integrated numerically.
  if (line->geometry.pieces < 1 && std::fabs(te - ta) <= 0.0001 * std::fabs(ta + te))
    Straight_Omega_Integrals(line, r->values, w);
  else
    Integrate_DWQB_Line(Omega_Integrand, line, 7, w);
}

// ---------------------------------------------------------------------------
// Normalisation

// ω' = ω - k changes the ω-integrals of a record by its area integrals.
static void Shift_Omega_Sums(double* s, double k) {
  const double* c = s + DWQB_S_CENTRE_LINE;
  double* w = s + DWQB_S_OMEGA;
  w[3] += k * (k * c[DWQB_S_A] - 2.0 * w[0]);
  w[0] -= k * c[DWQB_S_A];
  w[1] -= k * c[DWQB_S_Y];
  w[2] -= k * c[DWQB_S_Z];
  w[4] -= k * c[DWQB_S_YY];
  w[5] -= k * c[DWQB_S_YZ];
  w[6] -= k * c[DWQB_S_ZZ];
}

void Normalize_DWQB_Warping_Record(DWQBResultNode* part, DWQBWarpingNormalisation* x) {
  assert(part && x);
  double* s = part->sums;
  const double* c = s + DWQB_S_CENTRE_LINE;
  double area = c[DWQB_S_A];
  // A zero-area part gets k = 0 and the origin as reference point instead of dividing by zero.
  double mean = area != 0.0 ? s[DWQB_S_OMEGA] / area : 0.0;
  double yc = area != 0.0 ? c[DWQB_S_Y] / area : 0.0;
  double zc = area != 0.0 ? c[DWQB_S_Z] / area : 0.0;
  // Mode 0 subtracts the mean ordinate with the part centroid as reference point; mode 1
  // recomputes k about x->pole.
  if (x->mode == 0) {
    x->k = mean;
    x->ref[0] = yc;
    x->ref[1] = zc;
  } else {
    double m = x->forces[2];
    double a = m != 0.0 ? x->forces[0] / m : 0.0, b = m != 0.0 ? x->forces[1] / m : 0.0;
    // Matches the pole change used in Eval_DWQB_Sectorial_Integrand: the mean of ω + (b -
    // z)·pole[0] + (y - a)·pole[1] over the part is mean + (b - zc)·pole[0] + (yc - a)·pole[1], so
    // subtracting k makes that mean zero.
    x->k = mean + (yc - a) * x->pole[1] + (b - zc) * x->pole[0];
    x->ref[0] = a;
    x->ref[1] = b;
  }
  // The old sums are kept so the owner (the root sums) receives exactly the same change and stays
  // the total of its parts.
  double before[7];
  for (int i = 0; i < 7; ++i) before[i] = s[DWQB_S_OMEGA + i];
  Shift_Omega_Sums(s, x->k);
  if (x->owner)
    for (int i = 0; i < 7; ++i) x->owner[DWQB_S_OMEGA + i] += s[DWQB_S_OMEGA + i] - before[i];
  // Only the first pass with several parts accumulates each part's centroidal moments and
  // sectorial products for the common pole solved after the walk.
  if (x->mode == 0 && x->parts > 1) {
    DWQBCentroidRecord r;
    Calc_DWQB_Centroid_Record(s, &r);
    x->axes[0] += r.iz;
    x->axes[1] += r.iy;
    x->axes[2] += r.iyz;
    x->axes[3] += s[DWQB_S_OMEGA + 2] - r.zs * s[DWQB_S_OMEGA];
    x->axes[4] -= s[DWQB_S_OMEGA + 1] - r.ys * s[DWQB_S_OMEGA];
  }
}

// Always returns 1, so every part is visited.
int Normalize_DWQB_Warping_Cb(DWQBResultNode* part, void* context) {
  Normalize_DWQB_Warping_Record(part, static_cast<DWQBWarpingNormalisation*>(context));
  return 1;
}

// Runs after the part's part_enter within Walk_DWQB_Part, so x->k is the constant just computed
// for this part; lines without a record are skipped.
int Shift_DWQB_Line_Warping(DWQBShearPair* entry, void* context) {
  const DWQBWarpingNormalisation* x = static_cast<const DWQBWarpingNormalisation*>(context);
  if (!entry->line || !entry->line->record) return 1;
  DWQBResultNode* r = entry->line->record;
  r->values[DWQB_L_OMEGA_A] -= x->k;
  r->values[DWQB_L_OMEGA_E] -= x->k;
  r->values[DWQB_L_REF_Y] = x->ref[0];
  r->values[DWQB_L_REF_Z] = x->ref[1];
  Shift_Omega_Sums(r->sums, x->k);
  return 1;
}

// Order matters: line integrals, then sums up to the root, then per-part normalisation, and a
// second pole pass only for several parts. Every return is 1.
int Calc_DWQB_Warping_Integrals(void) {
  DWQBResultNode* shear = Get_DWQB_Shear_Root();
  DWQBResultNode* root = Get_DWQB_Result_Root();
  if (!shear || !root) return 1;
  for (int i = 0; i < shear->count; ++i) {
    DWQBResultNode* r = shear->members[i];
    // Only line records holding exactly one line are integrated.
    if (r && (r->kind == DWQB_RECORD_LINE || r->kind == DWQB_RECORD_BARE_LINE) && r->count == 1 &&
        r->line)
      Integrate_Omega(r);
  }
  Sum_DWQB_Warping_Integrals(root);

  DWQBWarpingNormalisation x = {};
  x.owner = root->sums;
  x.parts = root->count;
  DWQBWalker w = {};
  w.part_enter = Normalize_DWQB_Warping_Cb;
  w.chain_entry = Shift_DWQB_Line_Warping;
  // Part and entry callbacks share x, which is how k reaches the lines.
  w.part_data = w.entry_data = &x;
  Walk_DWQB_Sections(&w);
  // The second walk shifts ordinates that were already reduced by their means in the first walk.
  if (root->count > 1) {
    // Parts joined by nothing warp freely: each about the common pole with
    // a mean of 0, the pole where the parts' sectorial products vanish.
    double s1 = x.axes[0], s2 = x.axes[1], s3 = x.axes[2], f = 0.0;
    Calc_DWQB_Shear_Factor(&s1, &s2, &s3, &f);
    // The common pole is built from the accumulated sectorial products, scaled by the factor and
    // the three terms returned by Calc_DWQB_Shear_Factor.
    x.pole[0] = f * (s1 * x.axes[3] + s3 * x.axes[4]);
    x.pole[1] = f * (s3 * x.axes[3] + s2 * x.axes[4]);
    x.mode = 1;
    Walk_DWQB_Sections(&w);
  }
  Calc_DWQB_Warping_Values(root->sums, DWQB_Reference_Points.warping);
  return 1;
}

// ---------------------------------------------------------------------------
// Sectorial static moments

void Eval_DWQB_Sectorial_Integrand(double* out, const DWQBSectorialArguments* x, double xi) {
  assert(out && x && x->line);
  const DWQBLine* line = x->line;
  const double* v = line->record->values;
  // Maps xi in [-1, 1] onto the first fraction s of the line; e.g. s = 0.5 gives at in [-1, 0].
  double s = x->scale, at = (xi + 1.0) * s - 1.0;
  double py, pz, y, z;
  Convert_DWQB_Point(x->pole_kind, x->pole_y, x->pole_z, &py, &pz);
  Get_DWQB_Line_Point(at, 0.0, &line->geometry, &y, &z);
  // Moves the stored ordinate to the pole (py, pz) through the line's reference point.
  double omega = Get_DWQB_Line_Warping_Ordinate(line, at) + (v[DWQB_L_REF_Z] - z) * py +
                 (y - v[DWQB_L_REF_Y]) * pz;
  double t = line->tm + at * (line->param.te - line->param.ta) * 0.5;
  // ∫ t ω ds over the first fraction s of the line is L s times the mean.
  *out = t * line->geometry.length * s * omega;
}

static double Sectorial_Moment(DWQBSectorialArguments* x, double scale) {
  x->scale = scale;
  double xi[DWQB_GAUSS_MAX_POINTS], w[DWQB_GAUSS_MAX_POINTS], sum = 0.0;
  // Gauss rule sized by the line's subinterval count; the weights integrate over xi.
  int n = Get_DWQB_Gauss_Points(Count_DWQB_Subintervals(&x->line->geometry), xi, w);
  for (int k = 0; k < n; ++k) {
    double f;
    Eval_DWQB_Sectorial_Integrand(&f, x, xi[k]);
    sum += w[k] * f;
  }
  return sum;
}

// The first call overwrites whatever range holds, so callers only need to clear set.
static void Widen(double range[2], int* set, double lo, double hi) {
  if (!*set || lo < range[0]) range[0] = lo;
  if (!*set || hi > range[1]) range[1] = hi;
  *set = 1;
}

int Calc_DWQB_Line_Sectorial_Moments(DWQBShearPair* entry, void* context) {
  DWQBWarpingWalk* walk = static_cast<DWQBWarpingWalk*>(context);
  DWQBLine* line = entry->line;
  if (!line || !line->record || !line->start || !line->end) return 1;
  DWQBResultNode* r = line->record;
  double* sw = r->values + DWQB_L_S_OMEGA;
  DWQBSectorialArguments x = {line, 2, 1.0, 0.0, 0.0};
  // total is the static moment over the whole line; the four samples subtract its linear share,
  // e.g. at = -0.6 gives f = 0.2 and S(0.2) - 0.2·total.
  double total = Sectorial_Moment(&x, 1.0);
  static const double at[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 4; ++k) {
    double f = (at[k] + 1.0) * 0.5;
    sw[2 + k] = Sectorial_Moment(&x, f) - f * total;
  }
  DWQBNode* s = line->start;
  DWQBNode* e = line->end;
  int group = (entry->flags & DWQB_CHAIN_GROUP) != 0;
  // Forward entries start from the start node's accumulated moment, or 0 for a group start, and
  // pass the end value on to the end node. Reversed entries mirror this, so chain order must
  // deliver upstream nodes first.
  if (!(entry->flags & DWQB_CHAIN_REVERSED)) {
    double ra = group ? 0.0 : s->work[3];
    sw[0] = ra;
    sw[1] = ra + total;
    e->work[3] += sw[1];
  } else {
    double re = group ? 0.0 : e->work[3];
    sw[1] = -re;
    sw[0] = -(re + total);
    s->work[3] += re + total;
  }
  s->flags |= DWQB_NODE_MOMENT;
  e->flags |= DWQB_NODE_MOMENT;

  // Extremes of the ordinate about the shear centre.
  const double* v = r->values;
  double range[2] = {};
  int set = 0;
  // Twelve samples at xi = -1, -9/11, …, 1.
  for (int k = -11; k <= 11; k += 2) {
    double xi = k / 11.0, y, z;
    Get_DWQB_Line_Point(xi, 0.0, &line->geometry, &y, &z);
    // Ordinate about the shear centre stored in walk->root.
    double omega = Get_DWQB_Line_Warping_Ordinate(line, xi) +
                   walk->root.ym * (v[DWQB_L_REF_Z] - z) + walk->root.zm * (y - v[DWQB_L_REF_Y]);
    Widen(range, &set, omega, omega);
  }
  r->sums[DWQB_S_OMEGA_MIN] = range[0];
  r->sums[DWQB_S_OMEGA_MAX] = range[1];
  // walk->omega collects the part's extremes; Init_DWQB_Warping_Part resets it.
  Widen(walk->omega, &walk->omega_set, range[0], range[1]);
  return 1;
}

// ---------------------------------------------------------------------------
// The warping-shear walk

int Init_DWQB_Warping_Root(DWQBResultNode* root, void* context) {
  DWQBWarpingWalk* walk = static_cast<DWQBWarpingWalk*>(context);
  // range points into the root sums, so the part extremes merged there land in the root record.
  walk->range = root->sums + DWQB_S_OMEGA_MIN;
  walk->range_set = 0;
  Calc_DWQB_Warping_Values(root->sums, &walk->root);
  double a = root->sums[DWQB_S_CENTRE_LINE + DWQB_S_A];
  // A warping constant below 1e-6·|A³| is taken as zero, e.g. A = 100 zeroes Iw < 1, which later
  // makes the shear factor 0.
  if (std::fabs(a * a * a) * 1e-6 > std::fabs(walk->root.iw)) walk->root.iw = 0.0;
  for (DWQBNode* node = DWQB_Model.node_head; node; node = node->next) {
    node->flags = 0;
    // Node moments start from zero so each walk accumulates afresh.
    node->index = node->use_count;
    node->work[3] = 0.0;
    node->more[0] = node->more[1] = 0.0;
  }
  return 1;
}

int Init_DWQB_Warping_Part(DWQBResultNode* part, void* context) {
  DWQBWarpingWalk* walk = static_cast<DWQBWarpingWalk*>(context);
  walk->omega_set = 0;
  walk->omega[0] = walk->omega[1] = 0.0;
  Calc_DWQB_Warping_Values(part->sums, &walk->part);
  return 1;
}

int Calc_DWQB_Warping_Shear_Walk(void) {
  DWQBResultNode* root = Get_DWQB_Result_Root();
  if (!root) return 1;
  double* s = root->sums;
  // A root that is not a group has no parts to walk: warping forces and deformation become zero.
  if (root->kind != DWQB_RECORD_GROUP) {
    s[DWQB_S_WARPING_FORCES] = s[DWQB_S_WARPING_FORCES + 1] = 0.0;
    s[DWQB_S_WARPING_DEFORMATION] = 0.0;
    Calc_DWQB_Warping_Values(s, DWQB_Reference_Points.warping);
    return 1;
  }
  DWQBWarpingWalk walk = {};
  // Positional initialiser: it depends on the field order of DWQBWalker.
  DWQBWalker w = {nullptr, Init_DWQB_Warping_Part, nullptr, Calc_DWQB_Line_Sectorial_Moments,
                  Calc_DWQB_Part_Warping_Shear, nullptr, &walk, &walk, nullptr, &walk};
  // The root callbacks are run directly; the first part walk that fails stops the remaining parts.
  if (Init_DWQB_Warping_Root(root, &walk))
    for (int i = 0; i < root->count; ++i)
      if (!Walk_DWQB_Part(root->members[i], &w)) break;
  s[DWQB_S_WARPING_FORCES] = walk.fy;
  s[DWQB_S_WARPING_FORCES + 1] = walk.fz;
  // Accumulated flexibility scaled by the sum of the open and cell torsion constants.
  s[DWQB_S_WARPING_DEFORMATION] = walk.flexibility * (s[DWQB_S_IT_OPEN] + s[DWQB_S_IT_CELLS]);
  Calc_DWQB_Warping_Values(s, DWQB_Reference_Points.warping);
  return 1;
}

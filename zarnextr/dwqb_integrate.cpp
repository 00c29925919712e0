// Integrals of the thin-walled section: the Gauss rule along lines, the
// exact area integrals of polygons by Green's theorem, principal axes, and
// the reduction of area sums to section values with the extremes over the
// outline points.
#include <cassert>
#include <cmath>

#include "zarnextr/dwqb_analysis.h"

// Nodes of the 5-point Gauss-Legendre rule on [-1, 1] and their weights
// halved, so that they sum to 1.
static const double gauss_node[DWQB_GAUSS_ORDER] = {
    -0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
static const double gauss_weight[DWQB_GAUSS_ORDER] = {
    0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
    0.1184634425280945};

static int Clamp_Subintervals(int m) { return m < 1 ? 1 : m > 4 ? 4 : m; }

int Count_DWQB_Subintervals(const DWQBLineGeometry* g) {
  return Clamp_Subintervals(g ? g->pieces : 1);
}

int Get_DWQB_Gauss_Points(int m, double xi[DWQB_GAUSS_MAX_POINTS],
                          double weight[DWQB_GAUSS_MAX_POINTS]) {
  m = Clamp_Subintervals(m);
  int n = 0;
  for (int k = 1; k <= m; ++k) {
    for (int i = 0; i < DWQB_GAUSS_ORDER; ++i, ++n) {
      xi[n] = double(2 * k - 1) / m - 1.0 + gauss_node[i] / m;
      weight[n] = gauss_weight[i] / m;
    }
  }
  return n;
}

// ---------------------------------------------------------------------------
// Polygon integrals

// The powers 0 to 3 of the four numbers of an edge, as std::pow gives them.
struct EdgePowers {
  double ym[4], hy[4], zm[4], hz[4];
};

static void Powers_Of(double x, double out[4]) {
  out[0] = 1.0;  // std::pow's own results for 0 and 1
  out[1] = x;
  out[2] = std::pow(x, 2);
  out[3] = std::pow(x, 3);
}

// ∫ y^a z^b dt over t in [-1, 1] along y = ym + hy t, z = zm + hz t, for
// a + b <= 3: the polynomial in t is formed from binomial rows and only its
// even powers survive the integration.
static double Edge_Monomial(int a, int b, const EdgePowers& e) {
  static const int binomial[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  assert(a >= 0 && b >= 0 && a + b <= 3);
  double py[4] = {}, pz[4] = {};  // coefficients of t^k
  for (int k = 0; k <= a; ++k) py[k] = binomial[a][k] * e.ym[a - k] * e.hy[k];
  for (int k = 0; k <= b; ++k) pz[k] = binomial[b][k] * e.zm[b - k] * e.hz[k];
  double integral = 0.0;
  for (int i = 0; i <= a; ++i)
    for (int j = 0; j <= b; ++j)
      if ((i + j) % 2 == 0) integral += py[i] * pz[j] * 2.0 / (i + j + 1);
  return integral;
}

// A monomial f of degree n has ∫∫ f dA = 1/(n + 2) ∮ f (y dz - z dy), and
// along an edge y dz - z dy = w dt.
void Add_Polygon_Edge_Moments(double* sums, int* first, double y1, double z1, double y2,
                              double z2) {
  static const int exponent[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                      {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
  double ym = (y1 + y2) * 0.5, zm = (z1 + z2) * 0.5;
  double hy = (y2 - y1) * 0.5, hz = (z2 - z1) * 0.5;
  double w = ym * hz - hy * zm;
  EdgePowers e;  // each power once, not once per monomial: the edges of every line add up
  Powers_Of(ym, e.ym);
  Powers_Of(hy, e.hy);
  Powers_Of(zm, e.zm);
  Powers_Of(hz, e.hz);
  for (int i = 0; i < 10; ++i) {
    int a = exponent[i][0], b = exponent[i][1];
    sums[i] += w / (a + b + 2) * Edge_Monomial(a, b, e);
  }
  if (!*first) {
    sums[DWQB_S_Y_MIN] = sums[DWQB_S_Y_MAX] = y1;
    sums[DWQB_S_Z_MIN] = sums[DWQB_S_Z_MAX] = z1;
    *first = 1;
  }
  sums[DWQB_S_Y_MIN] = std::fmin(sums[DWQB_S_Y_MIN], std::fmin(y1, y2));
  sums[DWQB_S_Y_MAX] = std::fmax(sums[DWQB_S_Y_MAX], std::fmax(y1, y2));
  sums[DWQB_S_Z_MIN] = std::fmin(sums[DWQB_S_Z_MIN], std::fmin(z1, z2));
  sums[DWQB_S_Z_MAX] = std::fmax(sums[DWQB_S_Z_MAX], std::fmax(z1, z2));
}

// ---------------------------------------------------------------------------
// Section values

void Calc_DWQB_Principal_Axes(double iy, double iz, double iyz, double* alpha, double* i_eta,
                              double* i_zeta) {
  double a = 0.0, first = iy, second = iz;
  if (std::fabs(iyz) > (std::fabs(iz) + std::fabs(iy)) * 1e-6) {
    // atan2 reaches ±pi only for iyz = 0, which the test above has taken.
    a = std::atan2(-2.0 * iyz, iy - iz) * 0.5;
    double d = std::sqrt((iy - iz) * (iy - iz) + 4.0 * iyz * iyz);
    first = (iy + iz + d) * 0.5;
    second = (iy + iz - d) * 0.5;
    if (a > M_PI / 4 || a < -M_PI / 4) {  // keep alpha within [-pi/4, pi/4]
      double t = first;
      first = second;
      second = t;
      a += a > 0.0 ? -M_PI / 2 : M_PI / 2;
    }
  }
  if (alpha) *alpha = a;
  if (i_eta) *i_eta = first;
  if (i_zeta) *i_zeta = second;
}

void Calc_DWQB_Principal_Moments_Back(double a, double ys, double zs, double alpha, double i1,
                                      double i2, double out[6]) {
  double* m = out;
  if (alpha == 0.0 && ys == 0.0 && zs == 0.0) {  // the moments about the origin are those
    m[0] = m[3] = i1;
    m[1] = m[4] = i2;
    m[2] = m[5] = 0.0;
    return;
  }
  double c = std::cos(alpha), s = std::sin(alpha);
  m[3] = i2 * s * s + i1 * c * c;
  m[4] = i1 * s * s + i2 * c * c;
  m[5] = (i2 - i1) * c * s;
  m[0] = zs * zs * a + m[3];
  m[1] = ys * ys * a + m[4];
  m[2] = ys * zs * a + m[5];
}

static double Divide_Or_Zero(double a, double b) { return b != 0.0 ? a / b : 0.0; }

static void Widen(double range[2], double x, int first) {
  if (first || x < range[0]) range[0] = x;
  if (first || x > range[1]) range[1] = x;
}

static void Take_Outline_Point(DWQBExtentContext* x, double y, double z) {
  double ry = y - x->ys, rz = z - x->zs;
  double k1 = (x->iz * rz - x->iyz * ry) * x->inv_d;
  double k2 = (x->iyz * rz - x->iy * ry) * x->inv_d;
  double eta = ry, zeta = rz;
  if (x->rotate) {
    eta = ry * x->cos_a + rz * x->sin_a;
    zeta = rz * x->cos_a - ry * x->sin_a;
  }
  int first = x->points == 0;
  Widen(x->k1, k1, first);
  Widen(x->k2, k2, first);
  Widen(x->eta, eta, first);
  Widen(x->zeta, zeta, first);
  x->points += 1;
}

void Calc_DWQB_Outline_Extents(const DWQBResultNode* group, DWQBExtentContext* context) {
  if (!group || !context) return;
  if (group->kind == DWQB_RECORD_GROUP) {
    for (int i = 0; i < group->count; ++i) Calc_DWQB_Outline_Extents(group->members[i], context);
    return;
  }
  if (group->kind != DWQB_RECORD_LINE || !group->line) return;
  for (const DWQBLineOutline& piece : group->line->outlines) {
    if (!Is_DWQB_Outline_Valid(&piece)) continue;
    int chords = Count_DWQB_Outline_Chords(&piece);
    for (int k = 0; k <= chords; ++k) {
      double y, z;
      Get_DWQB_Outline_Point(k == chords ? 1.0 : -1.0 + 2.0 * k / chords, &piece, &y, &z);
      Take_Outline_Point(context, y, z);
    }
  }
}

static void Calc_Extents_of_Tree(const DWQBResultNode* tree, double* v) {
  DWQBExtentContext x = {};
  x.ys = v[DWQB_V_YS];
  x.zs = v[DWQB_V_ZS];
  x.iy = v[DWQB_V_IY];
  x.iz = v[DWQB_V_IZ];
  x.iyz = v[DWQB_V_IYZ];
  x.inv_d = Divide_Or_Zero(1.0, x.iy * x.iz - x.iyz * x.iyz);
  double alpha = v[DWQB_V_ALPHA];
  x.rotate = std::fabs(alpha) > 1e-6;
  x.cos_a = std::cos(alpha);
  x.sin_a = std::sin(alpha);
  Calc_DWQB_Outline_Extents(tree, &x);
  if (x.points == 0) return;
  v[DWQB_V_K1_MIN] = Divide_Or_Zero(1.0, x.k1[0]);
  v[DWQB_V_K1_MAX] = Divide_Or_Zero(1.0, x.k1[1]);
  v[DWQB_V_K2_MIN] = Divide_Or_Zero(1.0, x.k2[0]);
  v[DWQB_V_K2_MAX] = Divide_Or_Zero(1.0, x.k2[1]);
  v[DWQB_V_ETA_MIN] = x.eta[0];
  v[DWQB_V_ETA_MAX] = x.eta[1];
  v[DWQB_V_ZETA_MIN] = x.zeta[0];
  v[DWQB_V_ZETA_MAX] = x.zeta[1];
  v[DWQB_V_W_ETA_MIN] = Divide_Or_Zero(v[DWQB_V_I_ETA], x.zeta[0]);
  v[DWQB_V_W_ETA_MAX] = Divide_Or_Zero(v[DWQB_V_I_ETA], x.zeta[1]);
  v[DWQB_V_W_ZETA_MIN] = Divide_Or_Zero(v[DWQB_V_I_ZETA], x.eta[0]);
  v[DWQB_V_W_ZETA_MAX] = Divide_Or_Zero(v[DWQB_V_I_ZETA], x.eta[1]);
}

void Calc_DWQB_Section_Values(const DWQBResultNode* tree, const DWQBSectionSums* sums,
                              DWQBSectionValues* out) {
  if (!sums || !out) return;
  const double* s = sums->value;
  double* v = out->value;
  *out = DWQBSectionValues{};
  double a = s[DWQB_S_A];
  v[DWQB_V_A] = a;
  v[DWQB_V_SY] = s[DWQB_S_Y];
  v[DWQB_V_SZ] = s[DWQB_S_Z];
  v[DWQB_V_SZZ] = s[DWQB_S_ZZ];
  v[DWQB_V_SYY] = s[DWQB_S_YY];
  v[DWQB_V_SYZ] = s[DWQB_S_YZ];
  double ys = 0.0, zs = 0.0;
  if (a > 0.0) {
    ys = s[DWQB_S_Y] / a;
    zs = s[DWQB_S_Z] / a;
    v[DWQB_V_IY] = s[DWQB_S_ZZ] - zs * zs * a;
    v[DWQB_V_IZ] = s[DWQB_S_YY] - ys * ys * a;
    v[DWQB_V_IYZ] = s[DWQB_S_YZ] - ys * zs * a;
  }
  v[DWQB_V_YS] = ys;
  v[DWQB_V_ZS] = zs;
  double alpha;
  Calc_DWQB_Principal_Axes(v[DWQB_V_IY], v[DWQB_V_IZ], v[DWQB_V_IYZ], &alpha, &v[DWQB_V_I_ETA],
                           &v[DWQB_V_I_ZETA]);
  v[DWQB_V_ALPHA] = alpha;

  // Third moments about the centroid, expanded from those about the origin.
  double yyy = s[DWQB_S_YYY] - 3 * ys * s[DWQB_S_YY] + 3 * ys * ys * s[DWQB_S_Y] - ys * ys * ys * a;
  double zzz = s[DWQB_S_ZZZ] - 3 * zs * s[DWQB_S_ZZ] + 3 * zs * zs * s[DWQB_S_Z] - zs * zs * zs * a;
  double yzz = s[DWQB_S_YZZ] - 2 * zs * s[DWQB_S_YZ] - ys * s[DWQB_S_ZZ] + zs * zs * s[DWQB_S_Y] +
               2 * ys * zs * s[DWQB_S_Z] - ys * zs * zs * a;
  double yyz = s[DWQB_S_YYZ] - 2 * ys * s[DWQB_S_YZ] - zs * s[DWQB_S_YY] + ys * ys * s[DWQB_S_Z] +
               2 * ys * zs * s[DWQB_S_Y] - ys * ys * zs * a;
  double py = yyy + yzz, pz = yyz + zzz;  // ∫y r² dA and ∫z r² dA
  double ca = std::cos(alpha), sa = std::sin(alpha);
  double p_eta = py * ca + pz * sa, p_zeta = pz * ca - py * sa;
  double i_eta = v[DWQB_V_I_ETA], i_zeta = v[DWQB_V_I_ZETA];
  v[DWQB_V_WAGNER_ETA] = i_zeta > 0.0 ? p_eta / i_zeta : 0.0;
  v[DWQB_V_WAGNER_ZETA] = i_eta > 0.0 ? p_zeta / i_eta : 0.0;

  v[DWQB_V_DY_MIN] = s[DWQB_S_Y_MIN] - ys;
  v[DWQB_V_DY_MAX] = s[DWQB_S_Y_MAX] - ys;
  v[DWQB_V_DZ_MIN] = s[DWQB_S_Z_MIN] - zs;
  v[DWQB_V_DZ_MAX] = s[DWQB_S_Z_MAX] - zs;
  v[DWQB_V_T_MIN] = s[DWQB_S_T_MIN];
  v[DWQB_V_T_MAX] = s[DWQB_S_T_MAX];
  v[DWQB_V_WY_MIN] = Divide_Or_Zero(v[DWQB_V_IY], v[DWQB_V_DZ_MIN]);
  v[DWQB_V_WY_MAX] = Divide_Or_Zero(v[DWQB_V_IY], v[DWQB_V_DZ_MAX]);
  v[DWQB_V_WZ_MIN] = Divide_Or_Zero(v[DWQB_V_IZ], v[DWQB_V_DY_MIN]);
  v[DWQB_V_WZ_MAX] = Divide_Or_Zero(v[DWQB_V_IZ], v[DWQB_V_DY_MAX]);
  if (tree) Calc_Extents_of_Tree(tree, v);
}

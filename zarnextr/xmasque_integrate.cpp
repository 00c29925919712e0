// Integration of stresses over the groups of a mask: point groups, faces
// (edge by edge, by Green's theorem), circles and thick lines.  Each rule
// adds N, My, Mz, R3 and, on request, their tangent to a result block.  The
// caller has turned the reference system so that the strain grows along y
// only; lines are cut where the strain crosses a segment end, so that each
// piece is integrated in one segment of the curve.
#include <cmath>
#include <cstring>
#include <utility>

#include "zarnextr/xmasque_analysis.h"

// The three-point rule with its points as the engine has always used them.
static const double GAUSS3_POINTS[3] = {0.11270166537926, 0.5, 0.88729833462074};
static const double GAUSS3_WEIGHTS[3] = {0.2777777777777778, 0.4444444444444444,
                                         0.2777777777777778};
static const double GAUSS5_POINTS[5] = {0.04691007703066802, 0.2307653449471585, 0.5,
                                        0.7692346550528415, 0.9530899229693319};
static const double GAUSS5_WEIGHTS[5] = {0.1184634425280945, 0.239314335249683,
                                         0.2844444444444445, 0.239314335249683,
                                         0.1184634425280945};
static constexpr double PI = 3.141592653589793;

// Moments of the tangent modulus over an area: ∫E, ∫E y, ∫E z, ∫E y²,
// ∫E z², ∫E yz.
enum { K_0, K_Y, K_Z, K_YY, K_ZZ, K_YZ };

// J(i, j) = ∫E h_i g_j dA with h = (1, z, -y, M) and g = (1, y, z, -M).
// Every one of these functions is linear in (1, y, z), so each entry is a
// bilinear form of the moment matrix; the fourth row and column only with
// an active initial plane M.
static void Add_Tangent(XMasqueTangentBlock* block, const double* k, const StrainPlane* initial) {
  const double m[3][3] = {{k[K_0], k[K_Y], k[K_Z]},
                          {k[K_Y], k[K_YY], k[K_YZ]},
                          {k[K_Z], k[K_YZ], k[K_ZZ]}};
  double h[4][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, 0}};
  double g[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  int n = 3;
  if (initial && Has_Initial_Strain_Plane(initial)) {
    for (int c = 0; c < 3; ++c) {
      h[3][c] = initial->v[c];
      g[3][c] = -initial->v[c];
    }
    n = 4;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sum = 0.0;
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) sum += h[i][a] * m[a][b] * g[j][b];
      Tangent_Entry(*block, i, j) += sum;
    }
}

static bool Plane_Is_Active(const StrainPlane* initial) {
  return initial && Has_Initial_Strain_Plane(initial);
}

static double Side_Scaled(double strain) {
  return Lookup_Strain_Side_Factors(strain, nullptr, nullptr) * strain;
}

// The stress of a constant segment, with the stress factor of the side of
// its end.
static double Constant_Stress(const XMasqueCurveSegment& s) {
  double stress_factor = 1.0;
  Lookup_Strain_Side_Factors(s.end, &stress_factor, nullptr);
  return s.base * stress_factor;
}

// ---------------------------------------------------------------------------
// Cutting a line at the segment ends

namespace {

struct Piece {
  double y1, z1, y2, z2;
  const XMasqueCurveSegment* segment;
};

struct Gauss_Point {
  double y, z, sigma, E;
};

}  // namespace

// The pieces of the line (ya, za)-(yb, zb) that carry stress, in the order of
// rising strain; at most one per segment.
static int Cut_Line(const XMasqueCurve* curve, double ya, double za, double yb, double zb,
                    Piece* pieces) {
  const double eps0 = curve->plane.v[SP_POLAR_EPS0], kappa = curve->plane.v[SP_KAPPA];
  if (yb < ya) {
    std::swap(ya, yb);
    std::swap(za, zb);
  }
  double ea = Side_Scaled(eps0 + kappa * ya), eb = Side_Scaled(eps0 + kappa * yb);
  if (eb < ea) {  // a falling strain: walk from the other end
    std::swap(ya, yb);
    std::swap(za, zb);
    std::swap(ea, eb);
  }
  int n = curve->count < XMASQUE_CURVE_SEGMENTS ? curve->count : XMASQUE_CURVE_SEGMENTS;
  int count = 0;
  double yc = ya, zc = za, ec = ea;
  for (int i = 0; i < n; ++i) {
    const XMasqueCurveSegment& s = curve->segments[i];
    if (s.end <= ec) continue;
    if (s.end < eb) {
      const double t = (s.end - ec) / (eb - ec);
      const double yd = yc + t * (yb - yc), zd = zc + t * (zb - zc);
      if (s.type >= 0) pieces[count++] = {yc, zc, yd, zd, &s};
      yc = yd;
      zc = zd;
      ec = s.end;
    } else {
      if (s.type >= 0) pieces[count++] = {yc, zc, yb, zb, &s};
      break;
    }
  }
  return count;
}

// Stress and tangent at the k-th point of the three-point rule on a piece.
static Gauss_Point Piece_Point(const Piece& q, int k, double eps0, double kappa, bool tangent) {
  Gauss_Point g = {q.y1 + GAUSS3_POINTS[k] * (q.y2 - q.y1), q.z1 + GAUSS3_POINTS[k] * (q.z2 - q.z1),
                   0.0, 0.0};
  Calc_Curve_Segment_Stress(q.segment, 1.0, eps0 + kappa * g.y, &g.sigma, tangent ? &g.E : nullptr);
  return g;
}

// ---------------------------------------------------------------------------
// Point groups

int Integrate_XMasque_Point_Group(const StrainPlane* initial, const XMasqueCurve* curve,
                                  const PtrArr* items, double factor, XMasqueTangentBlock* block,
                                  int flags) {
  if (!curve || !items || !block) return 1;
  const double eps0 = curve->plane.v[SP_POLAR_EPS0], kappa = curve->plane.v[SP_KAPPA];
  const bool active = Plane_Is_Active(initial);
  for (int i = 0; i < items->count; ++i) {
    const XMasqueItem* item = static_cast<const XMasqueItem*>(items->items[i]);
    if (!item || !item->node) continue;
    const double y = item->node->ty, z = item->node->tz, area = item->value;
    double sigma = 0.0, tangent = 0.0;
    Evaluate_XMasque_Curve(curve, eps0 + kappa * y, &sigma, &tangent);
    const double F = sigma * area * factor;
    block->forces[XMASQUE_N] += F;
    block->forces[XMASQUE_MY] += F * z;
    block->forces[XMASQUE_MZ] -= F * y;
    if (active)
      block->forces[XMASQUE_R3] +=
          F * (initial->v[SP_EPS0] + initial->v[SP_KY] * y + initial->v[SP_KZ] * z);
    if (flags & XMASQUE_WITH_TANGENT) {
      const double K = tangent * area * factor;
      const double k[6] = {K, K * y, K * z, K * y * y, K * z * z, K * y * z};
      Add_Tangent(block, k, initial);
    }
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Faces

int Integrate_XMasque_Face_Edge(const StrainPlane* initial, const XMasqueCurve* curve,
                                const XMasqueNode* start, const XMasqueNode* end, double factor,
                                XMasqueTangentBlock* block, int flags) {
  if (!curve || !start || !end || !block) return 1;
  if (start->ty == end->ty) return 1;  // no extent in y: no area swept
  const double s = start->ty < end->ty ? factor : -factor;
  const bool tangent = (flags & XMASQUE_WITH_TANGENT) != 0;
  const double eps0 = curve->plane.v[SP_POLAR_EPS0], kappa = curve->plane.v[SP_KAPPA];

  Piece pieces[XMASQUE_CURVE_SEGMENTS];
  const int n = Cut_Line(curve, start->ty, start->tz, end->ty, end->tz, pieces);
  // S: -∫σ z dy, -∫σ y z dy, -∫σ z² dy; T: -∫E z, -∫E y z, -∫E z², -∫E y² z,
  // -∫E z³, -∫E y z² (dy).
  double S0 = 0, S1 = 0, S2 = 0, T[6] = {0, 0, 0, 0, 0, 0};
  for (int p = 0; p < n; ++p) {
    Piece q = pieces[p];
    if (q.y2 < q.y1) {  // integrate along rising y
      std::swap(q.y1, q.y2);
      std::swap(q.z1, q.z2);
    }
    const double dy = q.y2 - q.y1;
    const XMasqueCurveSegment& seg = *q.segment;
    if (seg.type == CURVE_CONSTANT) {
      const double s0 = Constant_Stress(seg);
      S0 -= dy * s0 * (q.z1 + q.z2) / 2.0;
      S2 -= dy * s0 * (q.z1 * q.z1 + q.z1 * q.z2 + q.z2 * q.z2) / 3.0;
      S1 -= dy * s0 * (2 * q.y1 * q.z1 + 2 * q.y2 * q.z2 + q.y1 * q.z2 + q.y2 * q.z1) / 6.0;
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      const Gauss_Point g = Piece_Point(q, k, eps0, kappa, tangent);
      const double w = GAUSS3_WEIGHTS[k] * dy, y = g.y, z = g.z, sigma = g.sigma, E = g.E;
      S0 -= w * sigma * z;
      S1 -= w * sigma * y * z;
      S2 -= w * sigma * z * z;
      if (tangent) {
        T[0] -= w * E * z;
        T[1] -= w * E * y * z;
        T[2] -= w * E * z * z;
        T[3] -= w * E * y * y * z;
        T[4] -= w * E * z * z * z;
        T[5] -= w * E * y * z * z;
      }
    }
  }
  block->forces[XMASQUE_N] += s * S0;
  block->forces[XMASQUE_MY] += s * S2 / 2.0;
  block->forces[XMASQUE_MZ] -= s * S1;
  if (Plane_Is_Active(initial))
    block->forces[XMASQUE_R3] +=
        s * (initial->v[SP_EPS0] * S0 + initial->v[SP_KY] * S1 + initial->v[SP_KZ] * S2 / 2.0);
  if (tangent) {
    const double k[6] = {s * T[0], s * T[1], s * T[2] / 2.0, s * T[3], s * T[4] / 3.0,
                         s * T[5] / 2.0};
    Add_Tangent(block, k, initial);
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Circles

int Integrate_XMasque_Circle(const XMasqueCurve* curve, const XMasqueGroup* circle,
                             XMasqueTangentBlock* block, double factor, int flags) {
  if (!curve || !circle || !circle->centre || !block) return 1;
  double r = circle->radius, f = factor;
  if (r == 0.0) return 1;
  if (r < 0.0) {  // a hole
    r = -r;
    f = -f;
  }
  const bool tangent = (flags & XMASQUE_WITH_TANGENT) != 0;
  const double yc = circle->centre->ty, zc = circle->centre->tz;
  double eps0 = curve->plane.v[SP_POLAR_EPS0], kappa = curve->plane.v[SP_KAPPA];
  // The disk is symmetric about yc: a falling strain is integrated as a
  // rising one in the mirrored coordinate u = 2 yc - y.
  const bool mirrored = kappa < 0.0;
  if (mirrored) {
    eps0 += 2.0 * kappa * yc;
    kappa = -kappa;
  }

  // The disk in slices between θ and θ + dθ, y = yc - r cos θ, each of area
  // 2 r² sin²θ dθ with its centroid on z = zc.
  const double e_low = Side_Scaled(eps0 + kappa * (yc - r));
  const double e_high = Side_Scaled(eps0 + kappa * (yc + r));
  double I0 = 0, Iy = 0, K0 = 0, Ky = 0, Kyy = 0, Kzz = 0;
  double theta = 0.0, ec = e_low;
  const int n = curve->count < XMASQUE_CURVE_SEGMENTS ? curve->count : XMASQUE_CURVE_SEGMENTS;
  for (int i = 0; i < n; ++i) {
    const XMasqueCurveSegment& seg = curve->segments[i];
    if (seg.end <= ec) continue;
    double theta2 = PI;
    const bool last = !(seg.end < e_high);
    if (!last && kappa != 0.0) {
      const double x = yc - (seg.end - eps0) / kappa;
      const double h2 = r * r - x * x;
      theta2 = std::atan2(h2 > 0.0 ? std::sqrt(h2) : 0.0, x);
    }
    if (seg.type == CURVE_CONSTANT) {
      const double s0 = Constant_Stress(seg), dt = theta2 - theta;
      const double area = r * r * (dt - std::sin(dt) * std::cos(theta + theta2));
      const double s1 = std::sin(theta), s2 = std::sin(theta2);
      I0 += s0 * area;
      Iy += s0 * (yc * area - (2.0 / 3.0) * r * r * r * (s2 * s2 * s2 - s1 * s1 * s1));
    } else if (seg.type > 0) {
      const double dt = theta2 - theta;
      for (int k = 0; k < 5; ++k) {
        const double t = theta + GAUSS5_POINTS[k] * dt, st = std::sin(t);
        const double W = 2.0 * dt * GAUSS5_WEIGHTS[k] * r * r * st * st;
        const double y = yc - r * std::cos(t);
        double sigma = 0.0, E = 0.0;
        Calc_Curve_Segment_Stress(&seg, 1.0, eps0 + kappa * y, &sigma, tangent ? &E : nullptr);
        I0 += W * sigma;
        Iy += W * sigma * y;
        if (tangent) {
          K0 += W * E;
          Ky += W * E * y;
          Kyy += W * E * y * y;
          Kzz += W * E * (zc * zc + r * r * st * st / 3.0);
        }
      }
    }
    if (last) break;
    theta = theta2;
    ec = seg.end;
  }
  if (mirrored) {  // back from u to y = 2 yc - u
    Iy = 2.0 * yc * I0 - Iy;
    Kyy = 4.0 * yc * yc * K0 - 4.0 * yc * Ky + Kyy;
    Ky = 2.0 * yc * K0 - Ky;
  }
  block->forces[XMASQUE_N] += f * I0;
  block->forces[XMASQUE_MY] += f * zc * I0;
  block->forces[XMASQUE_MZ] -= f * Iy;
  if (tangent) {
    const double k[6] = {f * K0, f * Ky, f * zc * K0, f * Kyy, f * Kzz, f * zc * Ky};
    Add_Tangent(block, k, nullptr);
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Thick lines

int Integrate_XMasque_Line_Items(const XMasqueCurve* curve, const PtrArr* items, double factor,
                                 XMasqueTangentBlock* block, int flags) {
  if (!curve || !items || !block) return 1;
  const bool tangent = (flags & XMASQUE_WITH_TANGENT) != 0;
  const double eps0 = curve->plane.v[SP_POLAR_EPS0], kappa = curve->plane.v[SP_KAPPA];
  for (int i = 0; i < items->count; ++i) {
    const XMasqueItem* item = static_cast<const XMasqueItem*>(items->items[i]);
    if (!item || !item->edge || !item->edge->anf || !item->edge->end) continue;
    const XMasqueNode* a = item->edge->anf;
    const XMasqueNode* b = item->edge->end;
    Piece pieces[XMASQUE_CURVE_SEGMENTS];
    const int n = Cut_Line(curve, a->ty, a->tz, b->ty, b->tz, pieces);
    double N = 0, Sy = 0, Sz = 0, k[6] = {0, 0, 0, 0, 0, 0};
    for (int p = 0; p < n; ++p) {
      const Piece& q = pieces[p];
      const double dy = q.y2 - q.y1, dz = q.z2 - q.z1;
      const double L = std::sqrt(dy * dy + dz * dz);
      const XMasqueCurveSegment& seg = *q.segment;
      if (seg.type == CURVE_CONSTANT) {
        const double F = Constant_Stress(seg) * L;
        N += F;
        Sz += F * (q.z1 + q.z2) / 2.0;
        Sy += F * (q.y1 + q.y2) / 2.0;
        continue;
      }
      for (int point = 0; point < 3; ++point) {
        const Gauss_Point g = Piece_Point(q, point, eps0, kappa, tangent);
        const double w = GAUSS3_WEIGHTS[point] * L, y = g.y, z = g.z, sigma = g.sigma, E = g.E;
        N += w * sigma;
        Sz += w * sigma * z;
        Sy += w * sigma * y;
        if (tangent) {
          k[K_0] += w * E;
          k[K_Y] += w * E * y;
          k[K_Z] += w * E * z;
          k[K_YY] += w * E * y * y;
          k[K_ZZ] += w * E * z * z;
          k[K_YZ] += w * E * y * z;
        }
      }
    }
    const double ft = factor * item->value;
    block->forces[XMASQUE_N] += ft * N;
    block->forces[XMASQUE_MY] += ft * Sz;
    block->forces[XMASQUE_MZ] -= ft * Sy;
    if (tangent) {
      for (double& v : k) v *= ft;
      Add_Tangent(block, k, nullptr);
    }
  }
  return 1;
}

int Integrate_XMasque_Line_Group(const XMasqueCurve* curve, const PtrArr* items, double* forces,
                                 double factor) {
  if (!forces) return 1;
  XMasqueTangentBlock block;
  std::memset(&block, 0, sizeof block);
  Integrate_XMasque_Line_Items(curve, items, factor, &block, 0);
  for (int i = 0; i < 3; ++i) forces[i] += block.forces[i];
  return 1;
}

int Integrate_XMasque_Group_Rule(const XMasqueGroup* group, const XMasqueCurve* curve,
                                 const StrainPlane* initial, double factor,
                                 XMasqueTangentBlock* block, int flags) {
  if (!group) return 0;
  switch (group->subtype) {
    case XMASQUE_POINT_GROUP:
      return Integrate_XMasque_Point_Group(initial, curve, group->members, factor, block, flags);
    case XMASQUE_FACE: {
      int ok = 1;
      for (int i = 0; i < Count_XMasque_Face_Edges(group); ++i) {
        const XMasqueEdge* e = Get_XMasque_Face_Edge(group, i);
        if (!e)
          ok = 0;
        else
          Integrate_XMasque_Face_Edge(initial, curve, e->anf, e->end, factor, block, flags);
      }
      return ok;
    }
    case XMASQUE_CIRCLE:
      return Integrate_XMasque_Circle(curve, group, block, factor, flags);
    case XMASQUE_LINE_GROUP:
      return Integrate_XMasque_Line_Items(curve, group->members, factor, block, flags);
    default:
      return 0;
  }
}

int Add_XMasque_Result_Blocks(const XMasqueTangentBlock* a, const XMasqueTangentBlock* b,
                              XMasqueTangentBlock* sum) {
  if (!sum) return 0;
  XMasqueTangentBlock r;
  std::memset(&r, 0, sizeof r);
  for (const XMasqueTangentBlock* x : {a, b}) {
    if (!x) continue;
    for (int i = 0; i < 4; ++i) r.forces[i] += x->forces[i];
    for (int i = 0; i < 16; ++i) r.tangent[i] += x->tangent[i];
  }
  *sum = r;
  return 1;
}

// Outlines with rounded corners and their area integrals: Green's theorem
// along straight lines and circular arcs, so that the radii of the rolled
// corners enter the section values exactly.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "tools/profgen.h"

static const double Pi = 3.14159265358979323846;

bool Add_Rounded_Polygon(Region* region, const std::vector<Corner>& given, bool hole) {
  std::vector<Corner> c(given);
  if (hole) std::reverse(c.begin(), c.end());
  const int n = static_cast<int>(c.size());
  assert(n >= 3);
  // Each corner becomes an entry point, an optional arc and an exit point.
  std::vector<double> in_y(n), in_z(n), out_y(n), out_z(n), tangent(n);
  std::vector<OutlinePiece> arcs(n);
  for (int i = 0; i < n; ++i) {
    const Corner& p = c[(i + n - 1) % n];
    const Corner& q = c[i];
    const Corner& s = c[(i + 1) % n];
    double uy = q.y - p.y, uz = q.z - p.z, vy = s.y - q.y, vz = s.z - q.z;
    const double lu = std::hypot(uy, uz), lv = std::hypot(vy, vz);
    uy /= lu, uz /= lu, vy /= lv, vz /= lv;
    const double turn = std::atan2(uy * vz - uz * vy, uy * vy + uz * vz);
    tangent[i] = q.r > 0 ? q.r * std::tan(std::fabs(turn) / 2) : 0;
    in_y[i] = q.y - uy * tangent[i], in_z[i] = q.z - uz * tangent[i];
    out_y[i] = q.y + vy * tangent[i], out_z[i] = q.z + vz * tangent[i];
    arcs[i].arc = false;
    if (tangent[i] > 0) {
      const double side = turn > 0 ? 1 : -1;  // centre on the side the outline turns to
      OutlinePiece& a = arcs[i];
      a.arc = true;
      a.r = q.r;
      a.cy = in_y[i] - side * uz * q.r;
      a.cz = in_z[i] + side * uy * q.r;
      a.a0 = std::atan2(in_z[i] - a.cz, in_y[i] - a.cy);
      a.sweep = turn;
    }
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double edge = std::hypot(c[j].y - c[i].y, c[j].z - c[i].z);
    if (tangent[i] + tangent[j] > edge * (1 + 1e-12)) return false;
    if (arcs[i].arc) region->pieces.push_back(arcs[i]);
    OutlinePiece line = {};
    line.y0 = out_y[i], line.z0 = out_z[i], line.y1 = in_y[j], line.z1 = in_z[j];
    region->pieces.push_back(line);
  }
  return true;
}

void Add_Circle(Region* region, double cy, double cz, double r, bool hole) {
  OutlinePiece a = {};
  a.arc = true;
  a.cy = cy, a.cz = cz, a.r = r, a.a0 = 0, a.sweep = hole ? -2 * Pi : 2 * Pi;
  region->pieces.push_back(a);
}

static void Piece_Point(const OutlinePiece& p, double u, double* y, double* z, double* dz) {
  if (p.arc) {
    const double t = p.a0 + u * p.sweep;
    *y = p.cy + p.r * std::cos(t);
    *z = p.cz + p.r * std::sin(t);
    *dz = p.r * std::cos(t) * p.sweep;
  } else {
    *y = p.y0 + u * (p.y1 - p.y0);
    *z = p.z0 + u * (p.z1 - p.z0);
    *dz = p.z1 - p.z0;
  }
}

// Gauss-Legendre, 8 points on [0, 1]: exact for the cubic integrands along
// lines and accurate to rounding along arcs cut into pieces of π/8.
static const double Gauss_Node[8] = {0.0198550717512319, 0.1016667612931866, 0.2372337950418355,
                                     0.4082826787521751, 0.5917173212478249, 0.7627662049581645,
                                     0.8983332387068134, 0.9801449282487681};
static const double Gauss_Weight[8] = {0.0506142681451881, 0.1111905172266872, 0.1568533229389436,
                                       0.1813418916891810, 0.1813418916891810, 0.1568533229389436,
                                       0.1111905172266872, 0.0506142681451881};

// The contour integrals ∮ f dz of the six moments between u0 and u1.
static void Integrate_Piece(const OutlinePiece& p, double u0, double u1, AreaMoments* m) {
  const int parts =
      p.arc ? std::max(1, static_cast<int>(std::ceil(std::fabs(p.sweep) * (u1 - u0) / (Pi / 8))))
            : 1;
  const double step = (u1 - u0) / parts;
  for (int k = 0; k < parts; ++k)
    for (int g = 0; g < 8; ++g) {
      double y, z, dz;
      Piece_Point(p, u0 + step * (k + Gauss_Node[g]), &y, &z, &dz);
      const double w = Gauss_Weight[g] * step * dz;
      m->A += w * y;
      m->Sy += w * y * y / 2;
      m->Sz += w * y * z;
      m->Iyy += w * y * y * y / 3;
      m->Izz += w * y * z * z;
      m->Iyz += w * y * y * z / 2;
    }
}

// Parameters in (0, 1) at which the piece crosses z = c, in order.
static std::vector<double> Crossings(const OutlinePiece& p, double c) {
  std::vector<double> u;
  if (!p.arc) {
    if (p.z1 != p.z0) {
      const double t = (c - p.z0) / (p.z1 - p.z0);
      if (t > 0 && t < 1) u.push_back(t);
    }
    return u;
  }
  const double s = (c - p.cz) / p.r;
  if (s <= -1 || s >= 1) return u;
  const double roots[2] = {std::asin(s), Pi - std::asin(s)};
  for (double root : roots)
    for (int k = -3; k <= 3; ++k) {
      const double t = (root + 2 * Pi * k - p.a0) / p.sweep;
      if (t > 0 && t < 1) u.push_back(t);
    }
  std::sort(u.begin(), u.end());
  return u;
}

// Moments of the part of the region below z = c: the cut itself adds
// nothing to integrals in dz.
static AreaMoments Moments_Below(const Region& region, double c) {
  AreaMoments m = {};
  for (const OutlinePiece& p : region.pieces) {
    std::vector<double> u = Crossings(p, c);
    u.insert(u.begin(), 0.0);
    u.push_back(1.0);
    for (size_t k = 0; k + 1 < u.size(); ++k) {
      double y, z, dz;
      Piece_Point(p, (u[k] + u[k + 1]) / 2, &y, &z, &dz);
      if (z < c) Integrate_Piece(p, u[k], u[k + 1], &m);
    }
  }
  return m;
}

AreaMoments Region_Moments(const Region& region) {
  AreaMoments m = {};
  for (const OutlinePiece& p : region.pieces) Integrate_Piece(p, 0, 1, &m);
  return m;
}

// The region mirrored at y = z: vertical cuts become horizontal ones, and
// the mirrored outline runs the other way round.
static Region Swapped(const Region& region) {
  Region s;
  for (OutlinePiece p : region.pieces) {
    std::swap(p.y0, p.z0);
    std::swap(p.y1, p.z1);
    std::swap(p.cy, p.cz);
    p.a0 = Pi / 2 - p.a0;
    p.sweep = -p.sweep;
    s.pieces.push_back(p);
  }
  return s;
}

static bool Within_Sweep(const OutlinePiece& p, double angle) {
  double d = p.sweep > 0 ? angle - p.a0 : p.a0 - angle;
  d = std::fmod(d, 2 * Pi);
  if (d < 0) d += 2 * Pi;
  return d <= std::fabs(p.sweep);
}

void Region_Extent(const Region& region, double a, double b, double* lo, double* hi) {
  bool first = true;
  auto take = [&](double y, double z) {
    const double f = a * y + b * z;
    if (first || f < *lo) *lo = f;
    if (first || f > *hi) *hi = f;
    first = false;
  };
  for (const OutlinePiece& p : region.pieces) {
    double y, z, dz;
    Piece_Point(p, 0, &y, &z, &dz);
    take(y, z);
    Piece_Point(p, 1, &y, &z, &dz);
    take(y, z);
    if (p.arc)
      for (double t : {std::atan2(b, a), std::atan2(b, a) + Pi})
        if (Within_Sweep(p, t)) take(p.cy + p.r * std::cos(t), p.cz + p.r * std::sin(t));
  }
}

double Plastic_Modulus(const Region& given, bool vertical) {
  const Region region = vertical ? Swapped(given) : given;
  const double sign = vertical ? -1 : 1;
  const AreaMoments all = Region_Moments(region);
  double lo, hi;
  Region_Extent(region, 0, 1, &lo, &hi);
  const double A = sign * all.A, S = sign * all.Sz;
  double c = (lo + hi) / 2;
  for (int i = 0; i < 200 && hi - lo > 1e-13 * (1 + std::fabs(hi)); ++i) {
    c = (lo + hi) / 2;
    if (sign * Moments_Below(region, c).A < A / 2)
      lo = c;
    else
      hi = c;
  }
  const AreaMoments below = Moments_Below(region, c);
  const double Ab = sign * below.A, Sb = sign * below.Sz;
  return (c * Ab - Sb) + ((S - Sb) - c * (A - Ab));
}

SectionProperties Region_Section_Properties(const Region& region) {
  const AreaMoments m = Region_Moments(region);
  SectionProperties s = {};
  s.A = m.A;
  s.ys = m.Sy / m.A;
  s.zs = m.Sz / m.A;
  s.Iy = m.Izz - m.A * s.zs * s.zs;
  s.Iz = m.Iyy - m.A * s.ys * s.ys;
  const double Iyz = m.Iyz - m.A * s.ys * s.zs;
  double alpha = 0;
  s.I_eta = s.Iy;
  s.I_zeta = s.Iz;
  if (std::fabs(Iyz) > 1e-9 * (s.Iy + s.Iz)) {
    alpha = std::atan2(-2 * Iyz, s.Iy - s.Iz) / 2;
    const double mean = (s.Iy + s.Iz) / 2, R = std::hypot((s.Iy - s.Iz) / 2, Iyz);
    s.I_eta = mean + R;
    s.I_zeta = mean - R;
    if (alpha > Pi / 4 + 1e-12 || alpha < -Pi / 4 - 1e-12) {
      std::swap(s.I_eta, s.I_zeta);
      alpha += alpha > 0 ? -Pi / 2 : Pi / 2;
    }
  }
  s.tan_alpha = std::tan(alpha);
  // Extreme fibres in the principal axes, measured from the centroid.
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  double eta_lo, eta_hi, zeta_lo, zeta_hi;
  Region_Extent(region, ca, sa, &eta_lo, &eta_hi);
  Region_Extent(region, -sa, ca, &zeta_lo, &zeta_hi);
  const double eta_s = ca * s.ys + sa * s.zs, zeta_s = -sa * s.ys + ca * s.zs;
  s.W_eta_top = s.I_eta / (zeta_hi - zeta_s);
  s.W_eta_bottom = s.I_eta / (zeta_s - zeta_lo);
  s.W_zeta_tip = s.I_zeta / (eta_hi - eta_s);
  s.W_zeta_back = s.I_zeta / (eta_s - eta_lo);
  s.Wpl_y = Plastic_Modulus(region, false);
  s.Wpl_z = Plastic_Modulus(region, true);
  return s;
}

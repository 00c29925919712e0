// Plastic neutral axis of a section of convex patches: the area on the
// tension side of a trial axis is the patches clipped by a half plane; the
// axis offset follows by bisection, since that area falls steadily as the
// axis moves towards the tension side.  The axis that carries a moment of
// a given direction is turned until the first moment of its tension block
// points along it: that moment's direction turns steadily with the axis,
// since the blocks of each direction are the support point of the convex
// set of the moments a section can carry under its normal force.
#include "zarnextr/plastic_axis.h"

#include <cassert>
#include <cmath>

enum { MAX_CLIPPED = 2 * PLASTIC_PATCH_CORNERS };

// Side values within this share of the section's extent across the axis
// are on the axis: the bisection leaves a residue of some 1e-13 there.
static const double On_Axis_Share = 1e-9;

PlasticPatch Make_Plastic_Strip(double ya, double za, double yb, double zb, double t) {
  PlasticPatch p = {};
  const double dy = yb - ya, dz = zb - za, length = std::hypot(dy, dz);
  if (!(length > 0)) return p;  // no area
  const double oy = -dz / length * t / 2, oz = dy / length * t / 2;
  p.y[0] = ya + oy, p.z[0] = za + oz;
  p.y[1] = yb + oy, p.z[1] = zb + oz;
  p.y[2] = yb - oy, p.z[2] = zb - oz;
  p.y[3] = ya - oy, p.z[3] = za - oz;
  return p;
}

PlasticPatch Make_Plastic_Box(double y0, double z0, double y1, double z1) {
  PlasticPatch p = {{y0, y1, y1, y0}, {z0, z0, z1, z1}};
  return p;
}

// Area and first moments ∫y dA, ∫z dA of a polygon, whichever way round.
struct AreaMoments {
  double a, qy, qz;
};

static AreaMoments Polygon_Moments(const double* y, const double* z, int n) {
  AreaMoments m = {0, 0, 0};
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double cross = y[i] * z[j] - y[j] * z[i];
    m.a += cross;
    m.qy += (y[i] + y[j]) * cross;
    m.qz += (z[i] + z[j]) * cross;
  }
  const double sign = m.a < 0 ? -1.0 : 1.0;
  return {sign * m.a / 2, sign * m.qy / 6, sign * m.qz / 6};
}

static double Polygon_Area(const double* y, const double* z, int n) {
  double a = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    a += y[i] * z[j] - y[j] * z[i];
  }
  return std::fabs(a) / 2;
}

// The corners of the part of the patch where ny·y + nz·z > c; their count.
static int Clip_Beyond(const PlasticPatch* p, double ny, double nz, double c, double* y, double* z) {
  int n = 0;
  for (int i = 0; i < PLASTIC_PATCH_CORNERS; ++i) {
    const int j = (i + 1) % PLASTIC_PATCH_CORNERS;
    const double si = ny * p->y[i] + nz * p->z[i] - c, sj = ny * p->y[j] + nz * p->z[j] - c;
    if (si > 0) y[n] = p->y[i], z[n] = p->z[i], ++n;
    if ((si > 0) != (sj > 0)) {
      const double w = si / (si - sj);
      y[n] = p->y[i] + w * (p->y[j] - p->y[i]);
      z[n] = p->z[i] + w * (p->z[j] - p->z[i]);
      ++n;
    }
  }
  assert(n <= MAX_CLIPPED);
  return n;
}

static double Total_Beyond(const PlasticPatch* patches, int count, double ny, double nz, double c) {
  double a = 0, y[MAX_CLIPPED], z[MAX_CLIPPED];
  for (int i = 0; i < count; ++i) {
    const int n = Clip_Beyond(&patches[i], ny, nz, c, y, z);
    if (n >= 3) a += Polygon_Area(y, z, n);
  }
  return a;
}

// First moments of the tension block, about the origin.
static AreaMoments Moments_Beyond(const PlasticPatch* patches, int count, double ny, double nz, double c) {
  AreaMoments sum = {0, 0, 0};
  double y[MAX_CLIPPED], z[MAX_CLIPPED];
  for (int i = 0; i < count; ++i) {
    const int n = Clip_Beyond(&patches[i], ny, nz, c, y, z);
    if (n < 3) continue;
    const AreaMoments m = Polygon_Moments(y, z, n);
    sum.a += m.a, sum.qy += m.qy, sum.qz += m.qz;
  }
  return sum;
}

// What the axis search keeps of the section: its area and first moments.
static AreaMoments Section_Moments(const PlasticPatch* patches, int count) {
  AreaMoments sum = {0, 0, 0};
  for (int i = 0; i < count; ++i) {
    const AreaMoments m = Polygon_Moments(patches[i].y, patches[i].z, PLASTIC_PATCH_CORNERS);
    sum.a += m.a, sum.qy += m.qy, sum.qz += m.qz;
  }
  return sum;
}

// The axis of the unit direction (ny, nz) whose blocks carry n_area, in the
// section of area A; answers the state.
static int Axis_Of_Direction(const PlasticPatch* patches, int count, double ny, double nz, double n_area,
                             const AreaMoments& section, PlasticAxis* axis) {
  const double A = section.a;
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < PLASTIC_PATCH_CORNERS; ++k) {
      const double s = ny * patches[i].y[k] + nz * patches[i].z[k];
      if (s < low) low = s;
      if (s > high) high = s;
    }
  *axis = PlasticAxis{};
  if (!std::isfinite(low) || !std::isfinite(high)) return PLASTIC_AXIS_NONE;
  axis->ny = ny, axis->nz = nz;
  axis->yc = section.qy / A, axis->zc = section.qz / A;
  axis->span = high - low;
  if (n_area <= -A) return axis->state = PLASTIC_AXIS_ALL_COMPRESSED;
  if (n_area >= A) return axis->state = PLASTIC_AXIS_ALL_TENSION;
  // Tension area A_t and compression area A - A_t carry N: A_t = (A + N/f)/2.
  const double target = (A + n_area) / 2;
  for (int i = 0; i < 200 && high - low > 1e-13 * (std::fabs(low) + std::fabs(high) + 1); ++i) {
    const double mid = (low + high) / 2;
    if (Total_Beyond(patches, count, ny, nz, mid) > target)
      low = mid;
    else
      high = mid;
  }
  axis->c = (low + high) / 2;
  return axis->state = PLASTIC_AXIS_CUT;
}

int Find_Plastic_Axis(const PlasticPatch* patches, int count, double ty, double tz, double n_area,
                      PlasticAxis* axis) {
  assert(axis);
  *axis = PlasticAxis{};
  const double length = std::hypot(ty, tz);
  if (!patches || count <= 0 || !(length > 0) || !std::isfinite(n_area)) return PLASTIC_AXIS_NONE;
  const AreaMoments section = Section_Moments(patches, count);
  if (!(section.a > 0)) return PLASTIC_AXIS_NONE;
  return Axis_Of_Direction(patches, count, ty / length, tz / length, n_area, section, axis);
}

// The angle from the direction (ty, tz) to the first moment that the
// blocks of the axis direction θ carry about the centroid (yc, zc),
// between -π and π.
struct MomentSearch {
  const PlasticPatch* patches;
  int count;
  double n_area;
  AreaMoments section;
  double ty, tz;
};

static double Moment_Angle(const MomentSearch* s, double theta, PlasticAxis* axis) {
  const double ny = std::cos(theta), nz = std::sin(theta);
  if (Axis_Of_Direction(s->patches, s->count, ny, nz, s->n_area, s->section, axis) != PLASTIC_AXIS_CUT) return 0.0;
  const AreaMoments t = Moments_Beyond(s->patches, s->count, ny, nz, axis->c);
  const double my = t.qy - t.a * axis->yc, mz = t.qz - t.a * axis->zc;  // about the centroid
  return std::atan2(s->ty * mz - s->tz * my, s->ty * my + s->tz * mz);
}

int Find_Plastic_Axis_Carrying(const PlasticPatch* patches, int count, double ty, double tz, double n_area,
                               PlasticAxis* axis) {
  assert(axis);
  *axis = PlasticAxis{};
  const double length = std::hypot(ty, tz);
  if (!patches || count <= 0 || !(length > 0) || !std::isfinite(n_area) || !std::isfinite(length))
    return PLASTIC_AXIS_NONE;
  const AreaMoments section = Section_Moments(patches, count);
  if (!(section.a > 0)) return PLASTIC_AXIS_NONE;
  const MomentSearch s = {patches, count, n_area, section, ty / length, tz / length};
  const double along = std::atan2(s.tz, s.ty);
  if (!(std::fabs(n_area) < section.a))  // one block: the direction does not matter
    return Axis_Of_Direction(patches, count, s.ty, s.tz, n_area, section, axis);
  // The moment of the axis along the direction lies within a quarter turn
  // of it, on the side to which the axis is turned back.
  PlasticAxis at;
  const double f0 = Moment_Angle(&s, along, &at);
  if (at.state != PLASTIC_AXIS_CUT || std::fabs(f0) <= 1e-12) {
    *axis = at;
    return at.state;
  }
  double lo = along - M_PI / 2, hi = along, f_lo = 0, f_hi = f0;
  if (f0 < 0) lo = along, hi = along + M_PI / 2, f_lo = f0;
  PlasticAxis end;
  if (f0 > 0) {
    f_lo = Moment_Angle(&s, lo, &end);
    if (f_lo > 0) f_lo = -M_PI;  // half a turn back, the other side of ±π
  } else {
    f_hi = Moment_Angle(&s, hi, &end);
    if (f_hi < 0) f_hi = M_PI;
  }
  // Regula falsi, the stale end's value halved (Illinois), a bisection where
  // the secant would leave the bracket.
  int stale = 0;
  for (int i = 0; i < 200 && hi - lo > 1e-14; ++i) {
    double x = hi - f_hi * (hi - lo) / (f_hi - f_lo);
    if (!(x > lo && x < hi)) x = (lo + hi) / 2;
    const double f = Moment_Angle(&s, x, &at);
    if (f == 0.0 || at.state != PLASTIC_AXIS_CUT) break;
    if (f < 0) {
      lo = x, f_lo = f;
      if (stale == -1) f_hi /= 2;
      stale = -1;
    } else {
      hi = x, f_hi = f;
      if (stale == 1) f_lo /= 2;
      stale = 1;
    }
    if (std::fabs(f) <= 1e-12) break;
  }
  *axis = at;
  return at.state;
}

double Plastic_Axis_Side(const PlasticAxis* axis, double y, double z) {
  if (!axis) return 0.0;
  switch (axis->state) {
    case PLASTIC_AXIS_CUT: {
      const double s = axis->ny * y + axis->nz * z - axis->c;
      return std::fabs(s) <= On_Axis_Share * axis->span ? 0.0 : s;
    }
    case PLASTIC_AXIS_ALL_COMPRESSED: return -1.0;
    case PLASTIC_AXIS_ALL_TENSION: return 1.0;
    default: return 0.0;
  }
}

double Plastic_Compressed_Fraction(const PlasticAxis* axis, double ya, double za, double yb,
                                   double zb, int* a_more) {
  const double sa = Plastic_Axis_Side(axis, ya, za), sb = Plastic_Axis_Side(axis, yb, zb);
  if (a_more) *a_more = sa <= sb;
  if (sa >= 0 && sb >= 0) return 0.0;
  if (sa < 0 && sb < 0) return 1.0;
  const double compressed = sa < 0 ? sa : sb, other = sa < 0 ? sb : sa;
  return compressed / (compressed - other);
}

// The distance of (y, z) from the mid-line of the plate a→b along its
// unit normal (−(zb − za), yb − ya)/|b − a|; the plate has a length.
static double Mid_Line_Distance(double ya, double za, double yb, double zb, double y, double z) {
  const double length = std::hypot(yb - ya, zb - za);
  const double ny = -(zb - za) / length, nz = (yb - ya) / length;
  return ny * (ya - y) + nz * (za - z);
}

bool Plastic_Plate_Holds(double ya, double za, double yb, double zb, double t, double y, double z) {
  if (!(std::hypot(yb - ya, zb - za) > 0)) return false;
  return !(std::fabs(Mid_Line_Distance(ya, za, yb, zb, y, z)) > t / 2);
}

double Plastic_Reading_Offset(const PlasticAxis* axis, double ya, double za, double yb, double zb, double t) {
  const double length = std::hypot(yb - ya, zb - za);
  if (!axis || axis->state != PLASTIC_AXIS_CUT || !(t > 0) || !(length > 0)) return 0.0;
  // The plate's unit normal and the side of its outer face, the one farther
  // from the centroid; a plate the centroid lies within has none.
  const double ny = -(zb - za) / length, nz = (yb - ya) / length;
  if (Plastic_Plate_Holds(ya, za, yb, zb, t, axis->yc, axis->zc)) return 0.0;
  const double mid = Mid_Line_Distance(ya, za, yb, zb, axis->yc, axis->zc);
  const double outer = mid > 0 ? 1.0 : -1.0;
  // How fast the side value falls from the mid-plane outwards: where it
  // does not, the outer face is not the compressed one.
  const double fall = -outer * (axis->ny * ny + axis->nz * nz);
  if (!(fall > 0)) return 0.0;
  const double oy = outer * ny * t / 2, oz = outer * nz * t / 2;
  const double least = std::fmin(Plastic_Axis_Side(axis, ya + oy, za + oz), Plastic_Axis_Side(axis, yb + oy, zb + oz));
  if (!(least < 0)) return 0.0;
  const double depth = -least / fall;  // of the compressed layer at its deepest, from the outer face
  if (!(depth < t)) return 0.0;
  return outer * (t - depth) / 2;
}

double Plastic_Compressed_Fraction_Of_Part(const PlasticAxis* axis, double ya, double za, double yb, double zb,
                                           double t, int* a_more) {
  const double offset = Plastic_Reading_Offset(axis, ya, za, yb, zb, t);
  if (offset == 0.0) return Plastic_Compressed_Fraction(axis, ya, za, yb, zb, a_more);
  const double length = std::hypot(yb - ya, zb - za);
  const double oy = -offset * (zb - za) / length, oz = offset * (yb - ya) / length;
  return Plastic_Compressed_Fraction(axis, ya + oy, za + oz, yb + oy, zb + oz, a_more);
}

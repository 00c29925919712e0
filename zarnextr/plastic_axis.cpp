// Plastic neutral axis of a section of convex patches: the area on the
// tension side of a trial axis is the patches clipped by a half plane; the
// axis offset follows by bisection, since that area falls steadily as the
// axis moves towards the tension side.
#include "zarnextr/plastic_axis.h"

#include <cassert>
#include <cmath>

enum { MAX_CLIPPED = 2 * PLASTIC_PATCH_CORNERS };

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

static double Polygon_Area(const double* y, const double* z, int n) {
  double a = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    a += y[i] * z[j] - y[j] * z[i];
  }
  return std::fabs(a) / 2;
}

// The area of the patch where ny·y + nz·z > c.
static double Area_Beyond(const PlasticPatch* p, double ny, double nz, double c) {
  double y[MAX_CLIPPED], z[MAX_CLIPPED];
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
  return n >= 3 ? Polygon_Area(y, z, n) : 0.0;
}

static double Total_Beyond(const PlasticPatch* patches, int count, double ny, double nz, double c) {
  double a = 0;
  for (int i = 0; i < count; ++i) a += Area_Beyond(&patches[i], ny, nz, c);
  return a;
}

int Find_Plastic_Axis(const PlasticPatch* patches, int count, double ty, double tz, double n_area,
                      PlasticAxis* axis) {
  assert(axis);
  *axis = PlasticAxis{};
  const double length = std::hypot(ty, tz);
  if (!patches || count <= 0 || !(length > 0) || !std::isfinite(n_area)) return PLASTIC_AXIS_NONE;
  const double ny = ty / length, nz = tz / length;
  double low = HUGE_VAL, high = -HUGE_VAL, A = 0;
  for (int i = 0; i < count; ++i) {
    const PlasticPatch* p = &patches[i];
    A += Polygon_Area(p->y, p->z, PLASTIC_PATCH_CORNERS);
    for (int k = 0; k < PLASTIC_PATCH_CORNERS; ++k) {
      const double s = ny * p->y[k] + nz * p->z[k];
      if (s < low) low = s;
      if (s > high) high = s;
    }
  }
  if (!(A > 0) || !std::isfinite(low) || !std::isfinite(high)) return PLASTIC_AXIS_NONE;
  axis->ny = ny, axis->nz = nz;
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

double Plastic_Axis_Side(const PlasticAxis* axis, double y, double z) {
  if (!axis) return 0.0;
  switch (axis->state) {
    case PLASTIC_AXIS_CUT: return axis->ny * y + axis->nz * z - axis->c;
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

double Plastic_Compressed_Fraction_Of_Plate(const PlasticAxis* axis, double ya, double za,
                                            double yb, double zb, double t, int* a_more) {
  if (!(t > 0) || !(std::hypot(yb - ya, zb - za) > 0))
    return Plastic_Compressed_Fraction(axis, ya, za, yb, zb, a_more);
  // The strip's corners 0 → 1 and 3 → 2 run along the plate's two faces.
  const PlasticPatch s = Make_Plastic_Strip(ya, za, yb, zb, t);
  int more[2] = {0, 0};
  const double face[2] = {Plastic_Compressed_Fraction(axis, s.y[0], s.z[0], s.y[1], s.z[1], &more[0]),
                          Plastic_Compressed_Fraction(axis, s.y[3], s.z[3], s.y[2], s.z[2], &more[1])};
  const int k = face[1] > face[0] ? 1 : 0;
  if (a_more) *a_more = more[k];
  return face[k];
}

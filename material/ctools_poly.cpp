// Polygon, line, segment and circle tools of the number functions.
#include "material/ctools_poly.h"

#include <algorithm>
#include <cmath>

#include "itools/trackmem.h"

static const double EPS = 1e-6;
static const double BOUNDARY_TOLERANCE = 0.01;
enum { OUTLINE_POINTS_MAX = 50 };

// ½·Σ (x[i-1]·y[i] - y[i-1]·x[i]), positive counter-clockwise.
static double Signed_Area(int n, const double x[], const double y[]) {
  double sum = 0;
  for (int i = 0, p = n - 1; i < n; p = i++) sum += x[p] * y[i] - y[p] * x[i];
  return sum / 2;
}

// Clockwise by the rule of these tools: reversed when the area exceeds EPS.
static void Make_Clockwise(int n, double x[], double y[]) {
  if (Signed_Area(n, x, y) <= EPS) return;
  std::reverse(x, x + n);
  std::reverse(y, y + n);
}

/* ---- point in polygon ---- */

// 0 outside, 1 inside, 2 on the boundary.
static int Locate_Point(int n, const double x[], const double y[], double px, double py,
                        double t) {
  if (n < 1) return 0;
  bool inside = false;
  for (int i = 0, p = n - 1; i < n; p = i++) {
    if (std::fabs(py - y[p]) < t) {
      if (std::fabs(py - y[i]) < t && std::fabs(y[p] - y[i]) < t) {
        // A horizontal edge at the point's height.
        if ((x[p] < px + t && x[i] + t > px) || (x[i] < px + t && px < x[p] + t)) return 2;
        continue;
      }
      if (std::fabs(px - x[p]) < t) return 2;
    }
    const bool p_low = y[p] <= y[i];
    const double xl = p_low ? x[p] : x[i], yl = p_low ? y[p] : y[i];
    const double xh = p_low ? x[i] : x[p], yh = p_low ? y[i] : y[p];
    if (yl + t <= py && py <= yh + t) {
      const double c = (xl - px) * (yh - py) - (yl - py) * (xh - px);
      if (c < -EPS)
        inside = !inside;
      else if (c <= EPS)
        return 2;
    }
  }
  return inside ? 1 : 0;
}

int Is_Point_In_Polygon(int n, const double x[], const double y[], double px, double py) {
  return Locate_Point(n, x, y, px, py, BOUNDARY_TOLERANCE) != 0 ? 1 : 0;
}

int Is_Point_In_Polygon_Tol(int n, const double x[], const double y[], double px, double py,
                            double tol) {
  const int where = Locate_Point(n, x, y, px, py, tol);
  if (where == 2) return tol > -EPS ? 1 : 0;
  return where;
}

/* ---- area, centroid, perimeter ---- */

void Calc_Polygon_Properties(int n, const double x[], const double y[], double* cx, double* cy,
                             double* area, double* perimeter) {
  double gx = 0, gy = 0, a = 0, length = 0;
  double* px = n > 0 ? static_cast<double*>(
                           Tracked_Calloc(__FILE__, __LINE__, "null", n + 1, sizeof(double)))
                     : nullptr;
  double* py = n > 0 ? static_cast<double*>(
                           Tracked_Calloc(__FILE__, __LINE__, "null", n + 1, sizeof(double)))
                     : nullptr;
  if (px && py) {
    std::copy(x, x + n, px);
    std::copy(y, y + n, py);
    Make_Clockwise(n, px, py);
    px[n] = px[0];
    py[n] = py[0];
    double s = 0;
    for (int j = 0; j < n; ++j) s += px[j] * py[j + 1] - py[j] * px[j + 1];
    s /= 2;
    a = std::fabs(s);
    if (a > EPS) {
      for (int j = 0; j < n; ++j) {
        const double c = px[j] * py[j + 1] - px[j + 1] * py[j];
        gx += (px[j] + px[j + 1]) * c;
        gy += (py[j] + py[j + 1]) * c;
      }
      gx /= 6 * s;
      gy /= 6 * s;
    }
    for (int j = 0; j < n; ++j) length += std::hypot(px[j + 1] - px[j], py[j + 1] - py[j]);
  }
  Tracked_Free(__FILE__, __LINE__, "null", px);
  Tracked_Free(__FILE__, __LINE__, "null", py);
  if (cx) *cx = gx;
  if (cy) *cy = gy;
  if (area) *area = a;
  if (perimeter) *perimeter = length;
}

/* ---- parallel outline ---- */

static bool Coincide(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) < EPS && std::fabs(ya - yb) < EPS;
}

static double Sign(double v) { return v < 0 ? -1 : 1; }

int Offset_Polygon_Outline(int n, double x[], double y[], double dist) {
  if (n > OUTLINE_POINTS_MAX) return 0;
  if (n < 1) return 1;
  const double a = Signed_Area(n, x, y);
  if (std::fabs(a) <= EPS) return 1;
  const double o = a > 0 ? -1 : 1;
  double ox[OUTLINE_POINTS_MAX], oy[OUTLINE_POINTS_MAX];
  std::copy(x, x + n, ox);
  std::copy(y, y + n, oy);
  int start = 0;
  while (start < n && Coincide(x[start], y[start], x[n - 1], y[n - 1])) ++start;
  if (start == n) return 1;
  int duplicates[OUTLINE_POINTS_MAX];
  int run = 0;
  for (int i = start, p = n - 1; i < n; ++i) {
    const int s = i + 1 < n ? i + 1 : 0;
    if (i < n - 1 && Coincide(x[s], y[s], x[i], y[i])) {
      duplicates[run++] = i;
      continue;
    }
    // Legs of equal length make the chord P'N' perpendicular to the bisector.
    double pxv = x[p] - x[i], pyv = y[p] - y[i], nxv = x[s] - x[i], nyv = y[s] - y[i];
    const double lp = std::hypot(pxv, pyv), ln = std::hypot(nxv, nyv);
    if (lp > ln) {
      pxv *= ln / lp;
      pyv *= ln / lp;
    } else if (ln > lp) {
      nxv *= lp / ln;
      nyv *= lp / ln;
    }
    const double dx = nxv - pxv, dy = nyv - pyv;
    if (std::fabs(dx) < EPS && std::fabs(dy) < EPS) return 1;
    double sx, sy;
    if (std::fabs(dx) < EPS) {
      sx = -o * dist * Sign(dy);
      sy = 0;
    } else if (std::fabs(dy) < EPS) {
      sx = 0;
      sy = o * dist * Sign(dx);
    } else {
      const double chord = std::hypot(dx, dy);
      sx = -o * dist * dy / chord;
      sy = o * dist * dx / chord;
    }
    ox[i] = x[i] + sx;
    oy[i] = y[i] + sy;
    for (int k = 0; k < run; ++k) {
      ox[duplicates[k]] = ox[i];
      oy[duplicates[k]] = oy[i];
    }
    run = 0;
    p = i;
  }
  std::copy(ox, ox + n, x);
  std::copy(oy, oy + n, y);
  return 0;
}

/* ---- lines, segments, circles ---- */

// Determinant of the two directions and the point of the infinite lines.
static double Line_Point(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y) {
  const double d = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
  if (std::fabs(d) >= EPS) {
    *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / d;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / d;
  }
  return d;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
  double px = 0, py = 0;
  const double d = Line_Point(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py);
  *x = px;
  *y = py;
  return std::fabs(d) < EPS ? 1 : 0;
}

static bool In_Range(double u) { return u >= -EPS && u <= 1.000001; }

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double* x, double* y) {
  *x = *y = 0;
  double px = 0, py = 0;
  const double d = Line_Point(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py);
  if (std::fabs(d) < EPS) return 1;
  double s, t;
  if (std::fabs(x2 - x1) < EPS) {
    t = (x1 - x3) / (x4 - x3);
    if (std::fabs(y2 - y1) <= EPS) {
      // The first segment is a point: is it on the second one's line?
      if (!In_Range(t)) return -1;
      *x = px;
      *y = py;
      return std::fabs((y1 - y3) / (y4 - y3) - t) > EPS ? 1 : 0;
    }
    s = (py - y1) / (y2 - y1);
  } else if (std::fabs(x4 - x3) < EPS) {
    s = (x3 - x1) / (x2 - x1);
    if (std::fabs(y4 - y3) <= EPS) {
      if (!In_Range(s)) return -1;
      *x = px;
      *y = py;
      return std::fabs((y3 - y1) / (y2 - y1) - s) > EPS ? 1 : 0;
    }
    t = (py - y3) / (y4 - y3);
  } else {
    t = ((y2 - y1) * (x3 - x1) - (x2 - x1) * (y3 - y1)) / d;
    s = ((x3 - x1) + (x4 - x3) * t) / (x2 - x1);
  }
  if (!In_Range(s) || !In_Range(t)) return -1;
  *x = px;
  *y = py;
  return 0;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  if (l2 != 0) {
    const double u = ((py - y1) * dy + (px - x1) * dx) / l2;
    const double fx = x1 + u * dx, fy = y1 + u * dy;
    const double f2 = (fx - x1) * (fx - x1) + (fy - y1) * (fy - y1), l = std::sqrt(l2);
    if (f2 > EPS && std::sqrt(f2) < l - 0.001) {
      // The foot's parameter from the better-conditioned component.
      bool agree = true;
      double v;
      if (std::fabs(dx) < 0.001) {
        v = (fy - y1) / dy;
      } else if (std::fabs(dy) < 0.001) {
        v = (fx - x1) / dx;
      } else {
        v = (fx - x1) / dx;
        agree = std::fabs(v - (fy - y1) / dy) <= 1e-5;
      }
      if (agree && v > -EPS && v < 1.000001) return std::fabs(dy * (px - x1) - dx * (py - y1)) / l;
    }
  }
  return std::min(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2));
}

int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y) {
  if (x) *x = (xb - xa) / 2;
  if (y) *y = (yb - ya) / 2;
  const double d2 = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
  if (d2 < 1e-12) return 1;
  const double d = std::sqrt(d2);
  const double a = (d2 + ra * ra - rb * rb) / (2 * d);
  const double h2 = ra * ra - a * a;
  if (h2 < 0) return 1;
  const double ex = (xb - xa) / d, ey = (yb - ya) / d;
  double px = xa + a * ex, py = ya + a * ey;
  if (h2 >= 1e-12) {
    const double h = std::sqrt(h2);
    px += side ? -h * ey : h * ey;
    py += side ? h * ex : -h * ex;
  }
  if (x) *x = px;
  if (y) *y = py;
  return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  if (std::max(x1, x2) < std::min(x3, x4) + EPS || std::min(x1, x2) > std::max(x3, x4) - EPS)
    return 0;
  if (std::max(y1, y2) < std::min(y3, y4) + EPS || std::min(y1, y2) > std::max(y3, y4) - EPS)
    return 0;
  const double d = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
  if (std::fabs(d) < EPS) return 0;
  const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
  const double b = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
  if (d > 0) return a >= EPS && a <= d && b >= EPS && b <= d ? 1 : 0;
  return a >= d && a <= -EPS && b >= d && b <= -EPS ? 1 : 0;
}

/* ---- common part of two polygons ---- */

namespace {
// One polygon of the trace: its clockwise copy and which of its vertices
// lie inside the other polygon.
struct TracePolygon {
  int n;
  double* x;
  double* y;
  int* inside;
};
}  // namespace

static void* Work_Array(int count, size_t size) {
  return Tracked_Calloc(__FILE__, __LINE__, "null", size_t(count), size);
}

// The first crossing of the edge (xs, ys)-(xe, ye) with the edges of q,
// tried from the edge after `after` once around; -1 when none.
static int Find_Crossing(const TracePolygon& q, int after, double xs, double ys, double xe,
                         double ye, double* x, double* y) {
  for (int k = 1; k <= q.n; ++k) {
    const int j = (after + k) % q.n;
    const int j1 = j + 1 < q.n ? j + 1 : 0;
    if (Intersect_Segments(xs, ys, xe, ye, q.x[j], q.y[j], q.x[j1], q.y[j1], x, y) == 0) return j;
  }
  return -1;
}

// Walks the outline of the common part into wx, wy (at most capacity
// points) and answers the number of points traced.
static int Trace_Common_Outline(TracePolygon poly[2], int capacity, double wx[], double wy[]) {
  int on = -1, at = 0;
  for (int side = 0; side < 2 && on < 0; ++side)
    for (int i = 0; i < poly[side].n; ++i)
      if (poly[side].inside[i]) {
        on = side;
        at = i;
        break;
      }
  if (on < 0 || capacity < 1) return 0;
  int traced = 0;
  wx[traced] = poly[on].x[at];
  wy[traced] = poly[on].y[at];
  ++traced;
  int last_crossed[2] = {-1, -1};
  while (traced < capacity) {
    const TracePolygon& p = poly[on];
    const int next = at + 1 < p.n ? at + 1 : 0;
    if (p.inside[next]) {
      at = next;
      wx[traced] = p.x[at];
      wy[traced] = p.y[at];
      ++traced;
      continue;
    }
    const int other = 1 - on;
    double cx, cy;
    const int crossed = Find_Crossing(poly[other], last_crossed[other], p.x[at], p.y[at],
                                      p.x[next], p.y[next], &cx, &cy);
    if (crossed < 0) break;
    wx[traced] = cx;
    wy[traced] = cy;
    ++traced;
    last_crossed[other] = crossed;
    last_crossed[on] = at;
    on = other;
    at = crossed;
  }
  return traced;
}

// Copies the shortcut result p, at most capacity points; 1 when cut.
static int Copy_Outline(const TracePolygon& p, double xo[], double yo[], int* count,
                        int capacity) {
  *count = std::min(p.n, capacity);
  std::copy(p.x, p.x + *count, xo);
  std::copy(p.y, p.y + *count, yo);
  return p.n > capacity ? 1 : 0;
}

int Intersect_Polygons(const double xa[], const double ya[], int na, const double xb[],
                       const double yb[], int nb, double xo[], double yo[], int* count,
                       int capacity) {
  *count = 0;
  if (capacity < 0) capacity = 0;
  const int size = std::max({na + nb, capacity + 1, 1});
  double* d[6];
  int* flags[2];
  bool complete = true;
  for (double*& a : d) {
    a = static_cast<double*>(Work_Array(size, sizeof(double)));
    complete = complete && a;
  }
  for (int*& a : flags) {
    a = static_cast<int*>(Work_Array(size, sizeof(int)));
    complete = complete && a;
  }
  int result = 2;
  if (complete && na >= 0 && nb >= 0) {
    std::fill(xo, xo + capacity, 0.0);
    std::fill(yo, yo + capacity, 0.0);
    TracePolygon poly[2] = {{na, d[0], d[1], flags[0]}, {nb, d[2], d[3], flags[1]}};
    std::copy(xa, xa + na, poly[0].x);
    std::copy(ya, ya + na, poly[0].y);
    std::copy(xb, xb + nb, poly[1].x);
    std::copy(yb, yb + nb, poly[1].y);
    int in_count[2] = {0, 0};
    for (int side = 0; side < 2; ++side) Make_Clockwise(poly[side].n, poly[side].x, poly[side].y);
    for (int side = 0; side < 2; ++side) {
      const TracePolygon& p = poly[side];
      const TracePolygon& q = poly[1 - side];
      for (int i = 0; i < p.n; ++i) {
        p.inside[i] = Is_Point_In_Polygon(q.n, q.x, q.y, p.x[i], p.y[i]);
        in_count[side] += p.inside[i];
      }
    }
    result = 0;
    if (na > 0 && in_count[0] == na && in_count[1] == 0) {
      result = Copy_Outline(poly[0], xo, yo, count, capacity);
    } else if (nb > 0 && in_count[1] == nb && in_count[0] == 0) {
      result = Copy_Outline(poly[1], xo, yo, count, capacity);
    } else if (in_count[0] + in_count[1] > 0) {
      // One point more than the room tells a complete outline of exactly
      // capacity points from a cut one.
      const int limit = capacity < 2 ? capacity : capacity + 1;
      const int traced = Trace_Common_Outline(poly, limit, d[4], d[5]);
      // The outline has closed where a point comes back within 0.01.
      int copied = 0;
      bool closed = false;
      for (; copied < traced && !closed; ++copied)
        for (int m = 0; m < copied && !closed; ++m)
          closed = std::fabs(d[4][copied] - d[4][m]) < 0.01 &&
                   std::fabs(d[5][copied] - d[5][m]) < 0.01;
      if (closed) --copied;
      copied = std::min(copied, capacity);
      std::copy(d[4], d[4] + copied, xo);
      std::copy(d[5], d[5] + copied, yo);
      *count = copied;
      if (!closed && traced == limit) result = 1;
    }
  }
  for (double* a : d) Tracked_Free(__FILE__, __LINE__, "null", a);
  for (int* a : flags) Tracked_Free(__FILE__, __LINE__, "null", a);
  return result;
}

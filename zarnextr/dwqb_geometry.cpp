// Geometry of a thin-walled line: the straight or circular centreline with
// its linearly varying thickness, points and tangents by natural coordinate
// and offset, the inverse mapping, and points on the pieces of an outline.
//
// In the line's own frame u runs along the chord and v along its left
// normal.  A straight line has u = xi · half chord and v = c · h(xi); an arc
// of signed radius R has the point rho (sin theta, cos theta) with theta = xi
// phi and rho = R + c · h(xi), measured from the centre, so that xi = 0 is
// the apex.
#include <cmath>

#include "zarnextr/dwqb.h"

void Calc_DWQB_Line_Geometry(double ya, double za, double ye, double ze, double rise, double ta,
                             double te, double tolerance, DWQBLineGeometry* out) {
  if (!out) return;
  DWQBLineGeometry* g = out;
  *g = DWQBLineGeometry{};
  g->tolerance = 0.001;  // whatever the caller passes
  g->cos = 1.0;
  g->ya = ya;
  g->za = za;
  g->ye = ye;
  g->ze = ze;
  g->rise = rise;
  g->cy = (ya + ye) * 0.5;
  g->cz = (za + ze) * 0.5;
  g->h_mid = (ta + te) * 0.25;
  g->h_slope = (te - ta) * 0.25;
  double dy = ye - ya, dz = ze - za;
  double c2 = dy * dy + dz * dz;
  double c = std::sqrt(c2);
  g->length = c;
  if (!(c2 > 0.0)) return;  // degenerate: no direction, no arc
  g->direction = std::atan2(dz, dy);
  g->cos = dy / c;
  g->sin = dz / c;
  double f = rise;
  if (std::fabs(f) <= tolerance * c) {
    g->half_chord = c * 0.5;
    return;
  }
  double k = (c2 - 4.0 * f * f) / (c2 + 4.0 * f * f);
  double phi0 = std::atan2(std::sqrt(1.0 - k * k), k);
  g->phi = f < 0.0 ? -phi0 : phi0;
  g->radius = (c2 + 4.0 * f * f) * 0.125 / f;
  double shift = (f - g->radius) / c;  // along the left normal of the chord
  g->cy += -dz * shift;
  g->cz += dy * shift;
  int n = int(phi0 * 0.5 / std::sqrt(6.0 * g->tolerance));
  g->pieces = n < 1 ? 1 : 2 * n;
  g->length = std::fabs(2.0 * g->radius * g->phi);
}

static double Half_Thickness(const DWQBLineGeometry* g, double xi) {
  return g->h_mid + xi * g->h_slope;
}

// Local (u, v) into section axes, with or without the centre.
static void To_Section_Axes(const DWQBLineGeometry* g, double u, double v, double* y, double* z) {
  *y = u * g->cos - v * g->sin;
  *z = u * g->sin + v * g->cos;
}

void Get_DWQB_Line_Point(double xi, double c, const DWQBLineGeometry* g, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (g) {
    double v = g->radius;
    if (c != 0.0) v += c * Half_Thickness(g, xi);
    double u;
    if (g->pieces < 1) {
      u = xi * g->half_chord;
    } else {
      double theta = xi * g->phi;
      u = std::sin(theta) * v;
      v = std::cos(theta) * v;
    }
    To_Section_Axes(g, u, v, &py, &pz);
    py += g->cy;
    pz += g->cz;
  }
  if (y) *y = py;
  if (z) *z = pz;
}

void Get_DWQB_Line_Tangent(double xi, double c, const DWQBLineGeometry* g, double* dy,
                           double* dz) {
  double ty = 0.0, tz = 0.0;
  if (g) {
    double du, dv;
    if (g->pieces < 1) {
      du = g->half_chord;
      dv = c * g->h_slope;
    } else {
      double theta = xi * g->phi;
      double rho = g->radius + c * Half_Thickness(g, xi);
      double s = std::sin(theta), co = std::cos(theta);
      du = g->phi * rho * co + c * g->h_slope * s;
      dv = -g->phi * rho * s + c * g->h_slope * co;
    }
    To_Section_Axes(g, du, dv, &ty, &tz);
  }
  if (dy) *dy = ty;
  if (dz) *dz = tz;
}

void Get_DWQB_Centre_Point(const DWQBLine* line, double xi, double* y, double* z) {
  Get_DWQB_Line_Point(xi, 0.0, line ? &line->geometry : nullptr, y, z);
}

void Get_DWQB_Geometry_Point(const DWQBLineGeometry* g, double xi, double* z, double* y) {
  Get_DWQB_Line_Point(xi, 0.0, g, y, z);
}

void Get_DWQB_Line_Coordinates(const DWQBLine* line, double y, double z, double* xi, double* c) {
  Locate_DWQB_Point_On_Line(y, z, line ? &line->geometry : nullptr, xi, c);
}

void Locate_DWQB_Point_On_Line(double y, double z, const DWQBLineGeometry* g, double* xi,
                               double* c) {
  double x = 0.0, off = 0.0;
  if (g) {
    double ry = y - g->cy, rz = z - g->cz;
    double u = ry * g->cos + rz * g->sin;  // along the chord
    double v = rz * g->cos - ry * g->sin;  // along its left normal
    double rho;
    if (g->pieces < 1) {
      if (g->half_chord != 0.0) x = u / g->half_chord;
      rho = v;
    } else {
      if (g->radius < 0.0) {  // the point lies on the far side of the centre
        u = -u;
        v = -v;
      }
      double theta = (u == 0.0 && v == 0.0) ? 0.0 : std::atan2(u, v);
      if (g->phi != 0.0) x = theta / g->phi;
      rho = std::sqrt(u * u + v * v);
      if (g->radius < 0.0) rho = -rho;
      rho -= g->radius;
    }
    double h = Half_Thickness(g, x);
    if (h != 0.0) off = rho / h;
  }
  if (xi) *xi = x;
  if (c) *c = off;
}

int Is_DWQB_Outline_Valid(const DWQBLineOutline* piece) {
  return piece && (piece->flags & DWQB_OUTLINE_COMPUTED) && !(piece->flags & DWQB_OUTLINE_INVALID);
}

int Count_DWQB_Outline_Chords(const DWQBLineOutline* piece) {
  if (!piece || !(piece->flags & DWQB_OUTLINE_ARC)) return 1;
  return 2 * (piece->pieces < 1 ? 1 : piece->pieces);
}

void Get_DWQB_Outline_Point(double s, const DWQBLineOutline* piece, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (!piece) {
    // stays (0, 0)
  } else if (!(piece->flags & DWQB_OUTLINE_ARC)) {
    double f = (s + 1.0) * 0.5;
    py = piece->p1y + f * (piece->p2y - piece->p1y);
    pz = piece->p1z + f * (piece->p2z - piece->p1z);
  } else if (piece->line) {
    double xi = ((piece->xi2 - piece->xi1) * s + piece->xi1 + piece->xi2) * 0.5;
    double c = ((piece->c2 - piece->c1) * s + piece->c1 + piece->c2) * 0.5;
    Get_DWQB_Line_Point(xi, c, &piece->line->geometry, &py, &pz);
  } else {
    DWQBLineGeometry arc;
    Calc_DWQB_Line_Geometry(piece->p1y, piece->p1z, piece->p2y, piece->p2z, piece->rise, 0.0, 0.0,
                            0.001, &arc);
    Get_DWQB_Line_Point(s, 0.0, &arc, &py, &pz);
  }
  if (y) *y = py;
  if (z) *z = pz;
}

// Signed distance of p from the axis through s in the direction a (left positive).
static double Side_Of_Axis(double ay, double az, double sy, double sz, double py, double pz) {
  double len = std::sqrt(ay * ay + az * az);
  return (ay * (pz - sz) - az * (py - sy)) / len;
}

// Walking the outline counter-clockwise, the first half arrives at the node
// from a corner to the right of the axis from the opposite node through the
// node, and the second leaves it towards a corner on the left.
void Fix_DWQB_End_Face_Point(DWQBLineOutline* first, DWQBLineOutline* second, double y, double z) {
  if (!Is_DWQB_Outline_Valid(first) || !Is_DWQB_Outline_Valid(second)) return;
  double sy = first->p2y, sz = first->p2z;
  double ay = sy - y, az = sz - z;
  if (ay == 0.0 && az == 0.0) return;  // no axis
  const double slack = 1e-7;
  double py, pz;
  if (Side_Of_Axis(ay, az, sy, sz, first->p1y, first->p1z) > slack) {
    py = first->p1y;
    pz = first->p1z;
  } else if (Side_Of_Axis(ay, az, sy, sz, second->p2y, second->p2z) < -slack) {
    py = second->p2y;
    pz = second->p2z;
  } else {
    return;
  }
  first->p2y = second->p1y = py;
  first->p2z = second->p1z = pz;
}

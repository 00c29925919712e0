// Rounded corners of a rectangular tube as straight lines: the line model of
// a tube for the section import, which takes no corner radii (they reach it
// only through the model tool of the cross-section program), so that the
// library's thin-walled model of a hot-finished or cold-formed tube has the
// area and the second moments of the rounded section, not those of a box
// welded from four plates with sharp corners.
//
// Each corner becomes FACETS lines.  Their outer faces form a polygon about
// the outer rounding, their inner faces one about the inner rounding, each
// face the same distance from its rounding's centre with its normal at the
// middle of the line's share of the corner's quarter turn.  The library cuts
// neighbouring faces where they meet, so that the section it integrates is
// exactly the region between the two polygons; a line's thickness is the
// distance between its two faces (the corners of a hot-finished tube are
// thicker than its walls) and its centre line lies halfway.  The outer
// polygon lies as far out and the inner one as far in as keeps the area and
// both second moments within those of the rounded outline they stand for,
// so that the section has them within a few hundredths of a percent and
// never above.
#include <cassert>
#include <cmath>

#include "stahl_ec3/profil_model.h"

constexpr int FACETS = 4, EDGES = 4 * (FACETS + 1);

static const double Quarter_Turn = M_PI / 2;

// The region's area and its second moments about the y and the z axis
// through the tube's centre.
struct RegionValues {
  double A, I_y, I_z;
};

// A rounded rectangle of half sizes B (along y) and H (along z) whose
// corners are rounded with r about (±(B - r), ±(H - r)).  Each corner is the
// rectangle's corner less a spandrel of area (1 - π/4) r², whose first and
// second moments about the rectangle's face are (5/6 - π/4) r³ and
// (1 - 5π/16) r⁴.
static RegionValues Rounded_Rectangle(double B, double H, double r) {
  const double a = (1 - M_PI / 4) * r * r, s = (5.0 / 6 - M_PI / 4) * r * r * r;
  const double i = (1 - 5 * M_PI / 16) * r * r * r * r;
  // The spandrel's second moment about an axis at D from its face.
  auto spandrel = [&](double D) { return a * D * D - 2 * D * s + i; };
  return {4 * B * H - 4 * a, 4 * B * H * H * H / 3 - 4 * spandrel(H), 4 * H * B * B * B / 3 - 4 * spandrel(B)};
}

// The edges of the tube's lines in the order they go round, from the web on
// the side of positive y (its normal along +y) counter-clockwise: each flat
// wall and after it the FACETS lines of the next corner.
static void Edge_Normal(int e, double* ny, double* nz) {
  const int q = e / (FACETS + 1), j = e % (FACETS + 1);
  const double angle = q * Quarter_Turn + (j == 0 ? 0.0 : (j - 0.5) * Quarter_Turn / FACETS);
  *ny = std::cos(angle);
  *nz = std::sin(angle);
}

// The distances from the centre of the faces about a rounded rectangle, the
// corner faces c·r from their rounding's centre.
static void Face_Distances(double B, double H, double r, double c, double d[EDGES]) {
  for (int e = 0; e < EDGES; ++e) {
    const int q = e / (FACETS + 1), j = e % (FACETS + 1);
    if (j == 0) {
      d[e] = q % 2 == 0 ? B : H;
      continue;
    }
    double ny, nz;
    Edge_Normal(e, &ny, &nz);
    const double cy = (q == 0 || q == 3 ? 1 : -1) * (B - r), cz = (q < 2 ? 1 : -1) * (H - r);
    d[e] = ny * cy + nz * cz + c * r;
  }
}

// The point where the lines of edges a and b, each the set of points at its
// distance along its normal, meet.
static void Meet(int a, const double d[EDGES], int b, double* y, double* z) {
  double ay, az, by, bz;
  Edge_Normal(a, &ay, &az);
  Edge_Normal(b, &by, &bz);
  const double det = ay * bz - az * by;
  assert(std::fabs(det) > 1e-9);  // neighbours are never parallel
  *y = (d[a] * bz - d[b] * az) / det;
  *z = (ay * d[b] - by * d[a]) / det;
}

// The values of the polygon of faces at the distances d.
static RegionValues Polygon_Values(const double d[EDGES]) {
  double y[EDGES], z[EDGES];
  for (int e = 0; e < EDGES; ++e) Meet((e + EDGES - 1) % EDGES, d, e, &y[e], &z[e]);
  RegionValues v = {0, 0, 0};
  for (int e = 0; e < EDGES; ++e) {
    const int n = (e + 1) % EDGES;
    const double cross = y[e] * z[n] - y[n] * z[e];
    v.A += cross / 2;
    v.I_y += (z[e] * z[e] + z[e] * z[n] + z[n] * z[n]) * cross / 12;
    v.I_z += (y[e] * y[e] + y[e] * y[n] + y[n] * y[n]) * cross / 12;
  }
  return v;
}

// The largest (largest 1) or the least (largest 0) excess of the polygon's
// values over the rounded outline's, as a fraction of them.
static double Excess(const RegionValues& polygon, const RegionValues& outline, int largest) {
  const double x[3] = {polygon.A / outline.A - 1, polygon.I_y / outline.I_y - 1, polygon.I_z / outline.I_z - 1};
  double m = x[0];
  for (double v : x) m = largest ? std::fmax(m, v) : std::fmin(m, v);
  return m;
}

// The distances of the faces about the rounded rectangle: the outline's of
// the material (outside 1) as far out as keeps all three values within the
// outline's, the hole's as far in as keeps them all at least the hole's.
// The polygon whose corners touch the rounding lies inside it, the one
// whose faces touch it outside it; between the two the values grow with c.
static void Fitted_Faces(double B, double H, double r, int outside, double d[EDGES]) {
  const RegionValues outline = Rounded_Rectangle(B, H, r);
  double in = std::cos(Quarter_Turn / FACETS / 2), out = 1.0;  // c of the two polygons
  for (int step = 0; step < 60; ++step) {
    const double c = (in + out) / 2;
    Face_Distances(B, H, r, c, d);
    const RegionValues v = Polygon_Values(d);
    // The outer outline's polygon may not exceed it in any value, the
    // hole's polygon not fall short of it in any.
    const bool fits = outside ? Excess(v, outline, 1) <= 0 : Excess(v, outline, 0) >= 0;
    if (outside ? fits : !fits)
      in = c;
    else
      out = c;
  }
  Face_Distances(B, H, r, outside ? in : out, d);
}

int Describe_Faceted_Tube_Model(const ProfileRecord* p, ProfileLineModel* m) {
  assert(p && m);
  static_assert(EDGES <= int{PROFILE_MODEL_ROWS});
  m->node_count = m->line_count = 0;
  double r_o = 0, r_i = 0;
  Get_Profile_Fillets(p, &r_o, nullptr, &r_i);
  const double B = p->b_fo / 2, H = p->h / 2, B_i = B - p->t_w, H_i = H - p->t_fo;
  // Radii that leave no rounding, or more than the outline or the hole
  // holds, describe no tube of rounded corners.
  if (p->type != PROFILE_RHS || !p->rolled || !(r_o > 0.001 || r_i > 0.001) || !(B_i > 0 && H_i > 0) ||
      r_o < 0 || r_i < 0 || r_o > std::fmin(B, H) || r_i > std::fmin(B_i, H_i))
    return 0;
  double outer[EDGES], inner[EDGES], middle[EDGES];
  Fitted_Faces(B, H, r_o, 1, outer);
  Fitted_Faces(B_i, H_i, r_i, 0, inner);
  for (int e = 0; e < EDGES; ++e) {
    if (!(outer[e] - inner[e] > 0.001)) return 0;  // a line without thickness
    middle[e] = (outer[e] + inner[e]) / 2;
  }
  // Node e where the centre lines of edges e - 1 and e meet; the model's z
  // runs down from the top edge.
  for (int e = 0; e < EDGES; ++e) {
    double y, z;
    Meet((e + EDGES - 1) % EDGES, middle, e, &y, &z);
    ProfileModelNode* n = &m->nodes[m->node_count++];
    n->id = m->node_count;
    n->y = y;
    n->z = H - z;
  }
  for (int e = 0; e < EDGES; ++e) {
    ProfileModelLine* l = &m->lines[m->line_count++];
    l->id = m->line_count;
    l->start = e + 1;
    l->end = (e + 1) % EDGES + 1;
    const double t = outer[e] - inner[e];
    l->params = DWQBLineParams{t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  }
  return m->line_count;
}

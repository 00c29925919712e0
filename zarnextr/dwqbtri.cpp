// Triangulation of the line outlines of the thin-walled section.  Each line
// is meshed in up to three strips between its two outline faces: the start
// transition (pieces 1 and 8), the faces (2 and 7) and the end transition
// (3 and 6), each strip a row of bands between a trio of nodes (side 1,
// centreline, side 2) and the next.  The end faces (pieces 0, 9 and 4, 5)
// give the first and the last trio.  A band is four triangles, three where
// one side does not advance.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb_hooks.h"
#include "zarnextr/dwqb_topology.h"
#include "zarnextr/dwqbtri.h"

static const DWQBTriOptions default_options = {10, 20, 1, 10, 1, 0};

// The line being meshed and where its nodes go.
struct Mesher {
  DWQBTriangulation* tri;
  const DWQBLine* line;
  int row;
  const DWQBStressPointParams* params;
  int level;
};

// A trio of node indexes across the line; -1 for a node not made yet.
struct Trio {
  int a, m, b;
};

static int Grow(void** block, int* capacity, int count, size_t record) {
  if (count < *capacity) return 1;
  int n = *capacity + 20;
  void* grown = Tracked_Realloc(__FILE__, __LINE__, "dwqbtri", *block, record * size_t(n));
  if (!grown) return 0;
  *block = grown;
  *capacity = n;
  return 1;
}

// A stress point of the line at (y, z); its index, or -1 when it cannot be
// made.
static int Add_Node(Mesher* k, double y, double z) {
  DWQBTriangulation* t = k->tri;
  void* block = t->nodes;
  if (!Grow(&block, &t->node_capacity, t->node_count, sizeof(DWQBTriNode))) return -1;
  t->nodes = static_cast<DWQBTriNode*>(block);
  DWQBStressPoint p;
  if (!Init_DWQB_Stress_Point_at(k->line->id, y, z, k->params, &p)) return -1;
  DWQBTriNode* n = &t->nodes[t->node_count];
  *n = DWQBTriNode{};
  n->index = t->node_count;
  n->line_row = k->row;
  n->line_id = k->line->id;
  n->y = y;
  n->z = z;
  Locate_DWQB_Point_On_Line(y, z, &k->line->geometry, &n->xi, &n->depth);
  n->depth = std::fmax(-1.0, std::fmin(1.0, n->depth));
  const double unit[DWQBTRI_UNITS] = {p.sigma_n, p.sigma_my, p.sigma_mz, p.tau_vy,
                                      p.tau_vz,  p.tau_t,    p.sigma_b,  p.tau_tw};
  std::memcpy(n->unit, unit, sizeof unit);
  return t->node_count++;
}

static int Node_On(Mesher* k, const DWQBLineOutline* piece, double s) {
  double y, z;
  Get_DWQB_Outline_Point(s, piece, &y, &z);
  return Add_Node(k, y, z);
}

// A centreline node at xi, at the mean depth of the face nodes a and b
// (either may be missing, not both).
static int Centre_Node(Mesher* k, double xi, int a, int b) {
  const DWQBTriNode* n = k->tri->nodes;
  double d = a >= 0 && b >= 0 ? (n[a].depth + n[b].depth) * 0.5 : 0.0;
  double y, z;
  Get_DWQB_Line_Depth_Point(k->line, xi, d, &y, &z);
  return Add_Node(k, y, z);
}

static double Mean_Xi(const Mesher* k, int a, int b) {
  const DWQBTriNode* n = k->tri->nodes;
  if (a >= 0 && b >= 0) return (n[a].xi + n[b].xi) * 0.5;
  return n[a >= 0 ? a : b].xi;
}

static int Add_Element(Mesher* k, int n0, int n1, int n2) {
  DWQBTriangulation* t = k->tri;
  void* block = t->elements;
  if (!Grow(&block, &t->element_capacity, t->element_count, sizeof(DWQBTriElement))) return 0;
  t->elements = static_cast<DWQBTriElement*>(block);
  DWQBTriElement* e = &t->elements[t->element_count];
  e->index = t->element_count++;
  e->line_row = k->row;
  e->line_id = k->line->id;
  e->node[0] = n0;
  e->node[1] = n1;
  e->node[2] = n2;
  return 1;
}

// The subdivision of a triangle: points (p, q) at p c1 + q c2 + (1 - p - q)
// c3 and the triangles between them, for levels 2 and 3.
struct Subdivision {
  int points;
  double p[10][2];
  int triangles;
  int t[9][3];
};
static const Subdivision level_2 = {
    6, {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}}, 4,
    {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}}};
static const Subdivision level_3 = {
    10,
    {{1, 0}, {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3}, {0, 1}, {2.0 / 3, 0}, {1.0 / 3, 1.0 / 3},
     {0, 2.0 / 3}, {1.0 / 3, 0}, {0, 1.0 / 3}, {0, 0}},
    9,
    {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5}, {4, 5, 7}, {5, 6, 8}, {5, 8, 7},
     {7, 8, 9}}};

static int Add_Triangle(Mesher* k, int n0, int n1, int n2) {
  if (k->level <= 1) return Add_Element(k, n0, n1, n2);
  const Subdivision* s = k->level == 3 ? &level_3 : &level_2;
  const DWQBTriNode* c[3] = {&k->tri->nodes[n0], &k->tri->nodes[n1], &k->tri->nodes[n2]};
  double y[3] = {c[0]->y, c[1]->y, c[2]->y}, z[3] = {c[0]->z, c[1]->z, c[2]->z};
  int made[10];
  for (int i = 0; i < s->points; ++i) {
    double p = s->p[i][0], q = s->p[i][1], r = 1.0 - p - q;
    made[i] = Add_Node(k, p * y[0] + q * y[1] + r * y[2], p * z[0] + q * z[1] + r * z[2]);
    if (made[i] < 0) return 0;
  }
  for (int i = 0; i < s->triangles; ++i)
    if (!Add_Element(k, made[s->t[i][0]], made[s->t[i][1]], made[s->t[i][2]])) return 0;
  return 1;
}

// A triangle of a band unless two of its corners are one node or one is
// missing.
static int Add_Band_Triangle(Mesher* k, int n0, int n1, int n2) {
  if (n0 < 0 || n1 < 0 || n2 < 0 || n0 == n1 || n1 == n2 || n0 == n2) return 1;
  return Add_Triangle(k, n0, n1, n2);
}

static int Is_Arc_Of(const DWQBLineOutline* piece) {
  return piece && (piece->flags & DWQB_OUTLINE_ARC) && piece->pieces > 1 ? piece->pieces : 0;
}

// The strip between the side-1 piece p and the side-2 piece q (either may
// be null) from the trio `from` to the trio `to`; missing nodes of both are
// made first.  The side-2 piece runs against the line.  0 on a failure.
static int Mesh_Strip(Mesher* k, const DWQBLineOutline* p, const DWQBLineOutline* q, Trio* from,
                      Trio* to, int lo, int hi) {
  if (p) {
    if (from->a < 0 && (from->a = Node_On(k, p, -1.0)) < 0) return 0;
    if (to->a < 0 && (to->a = Node_On(k, p, 1.0)) < 0) return 0;
  } else {  // the side stays where it is
    if (to->a < 0) to->a = from->a;
    if (from->a < 0) from->a = to->a;
  }
  if (q) {
    if (from->b < 0 && (from->b = Node_On(k, q, 1.0)) < 0) return 0;
    if (to->b < 0 && (to->b = Node_On(k, q, -1.0)) < 0) return 0;
  } else {
    if (to->b < 0) to->b = from->b;
    if (from->b < 0) from->b = to->b;
  }
  if (from->a < 0 && from->b < 0) return 1;  // no face node at all: nothing to mesh
  if (from->m < 0 && (from->m = Centre_Node(k, Mean_Xi(k, from->a, from->b), from->a, from->b)) < 0)
    return 0;
  if (to->m < 0 && (to->m = Centre_Node(k, Mean_Xi(k, to->a, to->b), to->a, to->b)) < 0) return 0;

  int arc = std::max(Is_Arc_Of(p), Is_Arc_Of(q));
  int n = std::max(lo, 1);
  if (arc) n = std::max(lo, std::min(hi, arc));
  const double xi0 = k->tri->nodes[from->m].xi, xi1 = k->tri->nodes[to->m].xi;
  Trio o = *from;
  for (int i = 1; i <= n; ++i) {
    Trio x = *to;
    if (i < n) {
      double s = 2.0 * i / n - 1.0;
      if (p && (x.a = Node_On(k, p, s)) < 0) return 0;
      if (q && (x.b = Node_On(k, q, -s)) < 0) return 0;
      if ((x.m = Centre_Node(k, xi0 + (xi1 - xi0) * i / n, x.a, x.b)) < 0) return 0;
    }
    int ok;
    if (i % 2) {
      ok = Add_Band_Triangle(k, o.a, x.a, o.m) && Add_Band_Triangle(k, x.a, x.m, o.m) &&
           Add_Band_Triangle(k, x.m, x.b, o.m) && Add_Band_Triangle(k, x.b, o.b, o.m);
    } else {
      ok = Add_Band_Triangle(k, o.a, x.m, o.m) && Add_Band_Triangle(k, o.a, x.a, x.m) &&
           Add_Band_Triangle(k, x.m, x.b, o.b) && Add_Band_Triangle(k, o.b, o.m, x.m);
    }
    if (!ok) return 0;
    o = x;
  }
  return 1;
}

static const DWQBLineOutline* Counting(const DWQBLineOutline* pieces, int k) {
  return Is_DWQB_Outline_Valid(&pieces[k]) ? &pieces[k] : nullptr;
}

static int Mesh_Line(Mesher* k, const DWQBTriOptions* o) {
  const DWQBLineOutline* piece = k->line->outlines;
  const DWQBLineOutline* p[DWQB_OUTLINE_COUNT];
  for (int i = 0; i < DWQB_OUTLINE_COUNT; ++i) p[i] = Counting(piece, i);
  Trio s = {-1, -1, -1}, e = {-1, -1, -1};
  if (p[0] && ((s.a = Node_On(k, p[0], 1.0)) < 0 || (s.m = Node_On(k, p[0], -1.0)) < 0)) return 0;
  if (p[9]) {
    if ((s.b = Node_On(k, p[9], -1.0)) < 0) return 0;
    if (s.m < 0 && (s.m = Node_On(k, p[9], 1.0)) < 0) return 0;
  }
  const int tlo = o->transition_segments, thi = o->curved_transition_segments;
  if (p[1] || p[8]) {
    Trio next = {-1, -1, -1};
    if (!Mesh_Strip(k, p[1], p[8], &s, &next, tlo, thi)) return 0;
    s = next;
  }
  if (p[4] && ((e.a = Node_On(k, p[4], -1.0)) < 0 || (e.m = Node_On(k, p[4], 1.0)) < 0)) return 0;
  if (p[5]) {
    if ((e.b = Node_On(k, p[5], 1.0)) < 0) return 0;
    if (e.m < 0 && (e.m = Node_On(k, p[5], -1.0)) < 0) return 0;
  }
  if (p[3] || p[6]) {
    Trio before = {-1, -1, -1};
    if (!Mesh_Strip(k, p[3], p[6], &before, &e, tlo, thi)) return 0;
    e = before;
  }
  if (p[2] || p[7]) return Mesh_Strip(k, p[2], p[7], &s, &e, o->face_segments, o->curved_face_segments);
  return 1;
}

void Free_DWQB_Outline_Triangulation(DWQBTriangulation* triangulation) {
  if (!triangulation) return;
  Tracked_Free(__FILE__, __LINE__, "dwqbtri", triangulation->nodes);
  Tracked_Free(__FILE__, __LINE__, "dwqbtri", triangulation->elements);
  Tracked_Free(__FILE__, __LINE__, "dwqbtri", triangulation);
}

DWQBTriangulation* Calc_DWQB_OUTLINE_TRIANGULATION(const DWQBStressPointParams* params,
                                                   const DWQBTriOptions* options) {
  if (!(DWQB_Model.options & DWQB_OPT_FULL_ANALYSIS) && !DWQB_Model.full_analysis_switch)
    return nullptr;
  const DWQBTriOptions* o = options ? options : &default_options;
  const DWQBStressPointParams plain = {};
  DWQBTriangulation* t = static_cast<DWQBTriangulation*>(
      Tracked_Calloc(__FILE__, __LINE__, "dwqbtri", 1, sizeof(DWQBTriangulation)));
  if (!t) return nullptr;
  Mesher k = {t, nullptr, 0, params ? params : &plain, o->level};
  const DWQBFlatTables* flat = &DWQB_Model.flat;
  for (int row = 0; row < flat->line_count && row < DWQB_FLAT_ROWS; ++row) {
    k.line = Find_DWQB_Line(flat->line_id[row]);
    k.row = row;
    if (!k.line) {
      Free_DWQB_Outline_Triangulation(t);
      return nullptr;
    }
    if (Get_DWQB_Line_Type(k.line) == 1 && !(o->flags & DWQBTRI_BARE_LINES)) continue;
    if (!Mesh_Line(&k, o)) {
      Free_DWQB_Outline_Triangulation(t);
      return nullptr;
    }
  }
  return t;
}

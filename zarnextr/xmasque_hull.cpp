// Convex hull of a mask's limit strains over the turned coordinate y': every
// node gives its lower (and, for symmetric materials, upper) limit strain as a
// point; the upper hull of the lower points and the lower hull of the upper
// points with their common tangent describe every ultimate plane of the
// direction, which a parameter t from 0 to 33 walks through.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/trackmem.h"
#include "zarnextr/xmasque_analysis.h"

static size_t Hull_Block_Size(int capacity) {
  const size_t n = static_cast<size_t>(capacity);
  return sizeof(XMasqueHullTable) + 2 * n * sizeof(XMasqueHullPoint) + 2 * (n + 1) * sizeof(double);
}

// Points the four arrays into the block behind the record.
static void Set_Hull_Arrays(XMasqueHullTable* t, int capacity) {
  char* p = reinterpret_cast<char*>(t + 1);
  t->lower = reinterpret_cast<XMasqueHullPoint*>(p);
  p += capacity * sizeof(XMasqueHullPoint);
  t->upper = reinterpret_cast<XMasqueHullPoint*>(p);
  p += capacity * sizeof(XMasqueHullPoint);
  t->lower_slopes = reinterpret_cast<double*>(p);
  p += (capacity + 1) * sizeof(double);
  t->upper_slopes = reinterpret_cast<double*>(p);
  t->capacity = capacity;
}

int Compare_Hull_Points(const void* a, const void* b) {
  const XMasqueHullPoint* p = static_cast<const XMasqueHullPoint*>(a);
  const XMasqueHullPoint* q = static_cast<const XMasqueHullPoint*>(b);
  if (p->y != q->y) return p->y < q->y ? -1 : 1;
  if (p->value != q->value) return p->value < q->value ? -1 : 1;
  return 0;
}

int Add_Hull_Point(XMasqueHullTable* table, int upper, double y, double value, XMasqueNode* node,
                   XMasqueGroup* group) {
  if (!table) return 0;
  int& count = upper ? table->upper_count : table->lower_count;
  if (count >= table->capacity) return 0;
  (upper ? table->upper : table->lower)[count++] = XMasqueHullPoint{y, value, node, group};
  return 1;
}

int Add_Hull_Node(XMasqueHullTable* table, XMasqueNode* node, XMasqueGroup* group, double lower,
                  double upper, int with_upper, const StrainPlane* prestrain) {
  if (!table || !node) return 0;
  // The points of this group are the last ones added.
  for (int i = table->lower_count - 1; i >= 0 && table->lower[i].group == group; --i)
    if (table->lower[i].node == node) return 1;
  double pre = 0.0;
  if (prestrain)
    pre = prestrain->v[SP_EPS0] + prestrain->v[SP_KY] * node->ty + prestrain->v[SP_KZ] * node->tz;
  if (!Add_Hull_Point(table, 0, node->ty, lower - pre, node, group)) return 0;
  if (with_upper && !Add_Hull_Point(table, 1, node->ty, upper - pre, node, group)) return 0;
  return 1;
}

int Add_Line_Group_Hull_Nodes(XMasqueHullTable* table, XMasqueGroup* group, double lower,
                              double upper, int with_upper, const StrainPlane* prestrain) {
  if (!table || !group) return 0;
  int ok = 1;
  for (int i = 0; i < Count_XMasque_Thick_Line_Items(group); ++i) {
    const XMasqueItem* item = Get_XMasque_Thick_Line_Item(group, i);
    if (!item || !item->edge) {
      ok = 0;
      continue;
    }
    if (!Add_Hull_Node(table, item->edge->anf, group, lower, upper, with_upper, prestrain) ||
        !Add_Hull_Node(table, item->edge->end, group, lower, upper, with_upper, prestrain))
      return 0;
  }
  return ok;
}

// Adds the nodes of one group; 0 for a full table or a missing member.
static int Add_Group_Hull_Nodes(XMasqueHullTable* table, XMasqueGroup* g, double lower,
                                double upper, int with_upper, const StrainPlane* prestrain) {
  int ok = 1;
  switch (g->subtype) {
    case XMASQUE_FACE:
      for (int i = 0; i < Count_XMasque_Face_Edges(g); ++i) {
        const XMasqueEdge* e = Get_XMasque_Face_Edge(g, i);
        if (!e) {
          ok = 0;
          continue;
        }
        if (!Add_Hull_Node(table, e->anf, g, lower, upper, with_upper, prestrain) ||
            !Add_Hull_Node(table, e->end, g, lower, upper, with_upper, prestrain))
          return 0;
      }
      return ok;
    case XMASQUE_LINE_GROUP:
      return Add_Line_Group_Hull_Nodes(table, g, lower, upper, with_upper, prestrain);
    case XMASQUE_POINT_GROUP:
      for (int i = 0; i < Count_XMasque_Point_Group_Items(g); ++i) {
        const XMasqueItem* item = Get_XMasque_Point_Group_Item(g, i);
        if (!item) {
          ok = 0;
          continue;
        }
        if (!Add_Hull_Node(table, item->node, g, lower, upper, with_upper, prestrain)) return 0;
      }
      return ok;
    default:  // a circle gives no point
      return 1;
  }
}

// (b - a) × (c - a) in the (y, value) plane: negative for a clockwise turn.
static double Cross(const XMasqueHullPoint& a, const XMasqueHullPoint& b,
                    const XMasqueHullPoint& c) {
  return (b.y - a.y) * (c.value - a.value) - (b.value - a.value) * (c.y - a.y);
}

// Sorts the points, keeps one per y (the largest value for the upper hull,
// sign 1, the smallest for the lower hull, sign -1) and reduces them to the
// hull between the first and the last point; returns the vertex count.
static int Build_Chain(XMasqueHullPoint* p, int n, int sign) {
  if (n < 2) return n;
  std::qsort(p, static_cast<size_t>(n), sizeof *p, Compare_Hull_Points);
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (k > 0 && p[i].y == p[k - 1].y) {
      if (sign > 0) p[k - 1] = p[i];  // sorted by value: the later is larger
      continue;
    }
    p[k++] = p[i];
  }
  n = k;
  k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && sign * Cross(p[k - 2], p[k - 1], p[i]) >= 0.0) --k;
    p[k++] = p[i];
  }
  return k;
}

static void Set_Slopes(const XMasqueHullPoint* p, int n, double* slopes, double first) {
  slopes[0] = first;
  for (int i = 1; i < n; ++i) {
    const double dy = p[i].y - p[i - 1].y;
    slopes[i] = dy > 0.0 ? (p[i].value - p[i - 1].value) / dy : slopes[i - 1];
  }
  slopes[n] = -first;
}

// 1 when q lies above the line from a to p, -1 below, 0 on it (or when the
// line is vertical).
static int Side_of_Line(const XMasqueHullPoint& q, const XMasqueHullPoint& a,
                        const XMasqueHullPoint& p) {
  if (p.y == a.y) return 0;
  const double side = Cross(a, p, q) * (p.y > a.y ? 1.0 : -1.0);
  return side > 0.0 ? 1 : side < 0.0 ? -1 : 0;
}

// The common tangent: from the compression side of the lower hull and the
// tension side of the upper hull inwards until the line through the two
// vertices cuts neither hull.
static void Find_Tangent(XMasqueHullTable* t) {
  int i = 0;
  if (t->upper_count == 0) {  // no tension limit: no tangent to turn about
    t->tangent_lower = i;
    t->kappa_tangent = 0.0;
    return;
  }
  int j = t->upper_count - 1;
  const int hl = t->highest_lower, hu = t->highest_upper;
  for (;;) {
    if (i > hl) {
      std::fputs("Convex_Hull: Keine Diagonale gefunden !!!\n", stdout);
      i = hl;
      if (j < hu) j = hu;
      break;
    }
    const XMasqueHullPoint& P = t->upper[j];
    const bool d = i < hl && Side_of_Line(t->lower[i + 1], t->lower[i], P) > 0;
    if (j <= hu) {
      if (d) ++i;
      break;
    }
    const bool cuts_upper = Side_of_Line(t->upper[j - 1], t->lower[i], P) < 0;
    if (d) ++i;
    if (!cuts_upper) break;
    --j;
  }
  t->tangent_lower = i;
  t->tangent_upper = j;
  const double dy = t->upper[j].y - t->lower[i].y;
  t->kappa_tangent = dy != 0.0 ? (t->upper[j].value - t->lower[i].value) / dy : 1.0;
}

// A build that could not place every point leaves an empty table, which no
// query takes for a hull.
static int Abandon_Hull(XMasqueHullTable* t) {
  t->lower_count = t->upper_count = 0;
  t->highest_lower = t->tangent_lower = t->tangent_upper = t->highest_upper = -1;
  return 0;
}

int Convex_Hull(XMasque* mask) {
  if (!mask) return 0;
  mask->flags &= ~XMASQUE_HULL_VALID;  // until this build has ended well
  int w = 1;
  for (int i = 0; i < Count_XMasque_Nodes(mask); ++i) {
    const int refs = Get_XMasque_Ref_Count(Get_XMasque_Node(mask, i));
    if (refs > 0) w += refs;  // counts are kept by callers; a negative one adds no point
  }
  XMasqueHullTable* t = mask->hull;
  if (!t || t->capacity < w) {
    void* block = Tracked_Realloc(__FILE__, __LINE__, "null", t, Hull_Block_Size(w));
    if (!block) {
      Tracked_Free(__FILE__, __LINE__, "null", t);
      mask->hull = nullptr;
      return 0;
    }
    t = mask->hull = static_cast<XMasqueHullTable*>(block);
    t->capacity = w;
  }
  Set_Hull_Arrays(t, t->capacity);
  t->angle = mask->reference[2];
  t->lower_count = t->upper_count = 0;
  t->kappa_start = t->kappa_tangent = t->kappa_end = 0.0;

  // Class-1 materials: the largest lower limit, the largest plateau strain and
  // the extent of their nodes.
  double lo1 = -XMASQUE_FLOAT_MAX, e2 = -XMASQUE_FLOAT_MAX;
  double y_min = XMASQUE_FLOAT_MAX, y_max = -XMASQUE_FLOAT_MAX;
  bool plateau = false;
  for (int gi = 0; gi < Count_XMasque_Groups(mask); ++gi) {
    XMasqueGroup* g = Get_XMasque_Group(mask, gi);
    if (!g || !g->material) continue;
    const XMasqueMaterial* m = g->material;
    StrainPlane pre = {}, polar;
    if ((mask->flags & XMASQUE_HULL_PRESTRAIN) && Material_Prestrain_in_Frame(mask, m, 1.0, &polar))
      Strain_Plane_from_Polar(&polar, &pre);
    double lo, hi;
    const int cls = Get_Material_Strain_Limits(m, &lo, &hi);
    if (cls == 1) {
      lo1 = std::fmax(lo1, lo);
      if (lo < m->law.epsD) {
        plateau = true;
        e2 = std::fmax(e2, m->law.epsD);
      }
    }
    const int first = t->lower_count;
    const int ok = Add_Group_Hull_Nodes(t, g, lo, hi, cls == 2, &pre);
    if (cls == 1)
      for (int k = first; k < t->lower_count; ++k) {
        y_min = std::fmin(y_min, t->lower[k].y);
        y_max = std::fmax(y_max, t->lower[k].y);
      }
    if (!ok) return Abandon_Hull(t);
  }
  // Uniform compression may reach only the plateau strain: the fibre at
  // 1 - e2/lo1 of the class-1 extent carries that limit.
  if (plateau && y_min <= y_max && lo1 < e2 && lo1 < 0.0) {
    const double f = (lo1 - e2) / lo1;
    if (!Add_Hull_Point(t, 0, f * y_max + (1.0 - f) * y_min, e2, nullptr, nullptr))
      return Abandon_Hull(t);
  }

  t->highest_lower = t->tangent_lower = t->tangent_upper = t->highest_upper = -1;
  t->lower_count = Build_Chain(t->lower, t->lower_count, 1);
  t->upper_count = Build_Chain(t->upper, t->upper_count, -1);
  if (t->lower_count > 0) {
    Set_Slopes(t->lower, t->lower_count, t->lower_slopes, XMASQUE_FLOAT_MAX);
    t->highest_lower = 0;
    for (int i = 1; i < t->lower_count; ++i)
      if (t->lower[i].value > t->lower[t->highest_lower].value) t->highest_lower = i;
  }
  if (t->upper_count > 0) {
    Set_Slopes(t->upper, t->upper_count, t->upper_slopes, -XMASQUE_FLOAT_MAX);
    t->highest_upper = 0;
    for (int i = 1; i < t->upper_count; ++i)
      if (t->upper[i].value >= t->upper[t->highest_upper].value) t->highest_upper = i;
  }
  if (t->lower_count > 0 && t->upper_count > 0 &&
      t->upper[t->highest_upper].value < t->lower[t->highest_lower].value)
    std::fputs("Convex_Hull: Druck > Zug !!!\n", stdout);
  if (t->lower_count > 0) Find_Tangent(t);
  mask->flags |= XMASQUE_HULL_VALID;
  return 1;
}

int Ensure_XMasque_Hull(XMasque* mask) {
  if (!mask) return 0;
  if ((mask->flags & XMASQUE_HULL_VALID) && mask->hull && mask->hull->angle == mask->reference[2])
    return 1;
  return Convex_Hull(mask);
}

// The vertex in [from, to] whose neighbouring edge slopes bracket kappa,
// searched from both ends inwards; -1 when there is none.  The lower hull's
// slopes fall along it (sign 1), the upper hull's rise (sign -1).
static int Find_Pivot(const double* slopes, int from, int to, double kappa, int sign) {
  auto brackets = [&](int v) {
    return sign > 0 ? slopes[v] >= kappa && kappa >= slopes[v + 1]
                    : slopes[v] <= kappa && kappa <= slopes[v + 1];
  };
  for (int l = from, h = to; l <= h && l >= 0; ++l, --h) {
    if (brackets(l)) return l;
    if (brackets(h)) return h;
  }
  return -1;
}

int Get_XMasque_Hull_Plane(XMasque* mask, const double* query, StrainPlane* result) {
  if (!mask || !query || !result) return 0;
  const double d = query[0], t = query[1];
  double saved[3];
  if (d != 0.0) Turn_XMasque_Reference(mask, d, saved);
  Prepare_XMasque(mask, 0);
  int ok = Ensure_XMasque_Hull(mask);
  if (!ok) *result = StrainPlane{};  // no table, or one that could not be built: no plane
  if (const XMasqueHullTable* H = ok ? mask->hull : nullptr) {
    double kappa, eps0 = 0.0;
    int v;
    if (t <= 16.0) {
      kappa = H->kappa_start + std::fmax(t, 0.0) * 0.0625 * (H->kappa_tangent - H->kappa_start);
      v = Find_Pivot(H->lower_slopes, H->tangent_lower, H->highest_lower, kappa, 1);
      if (v >= 0) eps0 = H->lower[v].value - kappa * H->lower[v].y;
    } else {
      kappa = H->kappa_tangent +
              (std::fmin(t, 33.0) - 16.0) * 0.058823529411764705 * (H->kappa_end - H->kappa_tangent);
      // Turning from the tangent towards uniform tension, the pivot runs from
      // the tangent vertex to the vertex of the smallest limit: any vertex of
      // the upper hull may carry it.
      v = Find_Pivot(H->upper_slopes, 0, H->upper_count - 1, kappa, -1);
      if (v >= 0) eps0 = H->upper[v].value - kappa * H->upper[v].y;
    }
    if (std::isfinite(d) && std::isfinite(eps0) && std::isfinite(kappa)) {
      *result = StrainPlane{{d, eps0, kappa, 0.0}, 0, 0};
    } else {
      *result = StrainPlane{};
      ok = 0;
    }
  }
  if (d != 0.0) Copy_XMasque_Reference(mask, saved, 0);
  return ok;
}

// The characteristic points of a reinforced-concrete mask: strains and
// stresses sampled at them, the most compressed concrete point and the most
// stretched reinforcement point, and from these the lever arm of the inner
// forces, the depth of the compression zone and the effective depth.
#include <cassert>
#include <cmath>

#include "zarnextr/xmasque_rc.h"

static constexpr double PI = 3.141592653589793;
static constexpr int CIRCLE_VERTICES = 32;
static constexpr double UNSET = 1e10;  // a point or strain not found yet

// Calls visit(group, y, z) for every sample point, in group order, in the
// nodes' input coordinates.  False for a missing group or member, a group
// without members, an unknown subtype, or more points than the record holds.
template <typename Visit>
static bool Visit_Sample_Points(const XMasque* mask, Visit visit) {
  int count = 0;
  auto take = [&](const XMasqueGroup* g, const XMasqueNode* node) {
    if (!node || count >= XMASQUE_RECORD_SAMPLES) return false;
    ++count;
    return visit(g, node->y, node->z);
  };
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    const XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (!g) return false;
    switch (g->subtype) {
      case XMASQUE_POINT_GROUP: {
        const int n = Count_XMasque_Point_Group_Items(g);
        if (n < 1) return false;
        for (int k = 0; k < n; ++k) {
          const XMasqueItem* item = Get_XMasque_Point_Group_Item(g, k);
          if (!item || !take(g, item->node)) return false;
        }
        break;
      }
      case XMASQUE_FACE: {
        const int n = Count_XMasque_Face_Edges(g);
        if (n < 1) return false;
        for (int k = 0; k < n; ++k) {
          const XMasqueEdge* edge = Get_XMasque_Face_Edge(g, k);
          if (!edge || !take(g, edge->anf)) return false;
        }
        break;
      }
      case XMASQUE_CIRCLE: {
        // The vertices of the polygon of equal area; a hole (negative
        // radius) runs the other way round.
        if (!g->centre) return false;
        double delta = 2.0 * PI / CIRCLE_VERTICES;
        const double r = g->radius * std::sqrt(delta / std::sin(delta));
        if (g->radius < 0.0) delta = -delta;
        for (int k = 0; k < CIRCLE_VERTICES; ++k) {
          if (count >= XMASQUE_RECORD_SAMPLES) return false;
          ++count;
          if (!visit(g, g->centre->y + r * std::cos(k * delta),
                     g->centre->z + r * std::sin(k * delta)))
            return false;
        }
        break;
      }
      case XMASQUE_LINE_GROUP: {
        const int n = Count_XMasque_Thick_Line_Items(g);
        if (n < 1) return false;
        for (int k = 0; k < n; ++k) {
          const XMasqueItem* item = Get_XMasque_Thick_Line_Item(g, k);
          if (!item || !item->edge || !take(g, item->edge->anf) || !take(g, item->edge->end))
            return false;
        }
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

int Sample_XMasque_Stresses(XMasque* mask, const StrainPlane* plane, XMasqueStateRecord* record) {
  if (!mask || !plane || !record) return 0;
  int k = 0;
  return Visit_Sample_Points(mask, [&](const XMasqueGroup* g, double y, double z) {
    double strain = 0.0, stress = 0.0;
    if (!Calc_Plane_Strain_at_Point(mask, plane, y, z, &strain)) return false;
    Calc_Material_Stress_at_Strain(g->material, strain, &stress);
    assert(k < XMASQUE_RECORD_SAMPLES);  // the visit stops before the record is full
    record->strain[k] = strain;
    record->stress[k] = stress;
    ++k;
    return true;
  }) ? 1 : 0;
}

int Find_XMasque_Extreme_Points(XMasque* mask, const StrainPlane* plane,
                                XMasqueStateRecord* record) {
  if (!mask || !plane || !record) return 0;
  double lowest = UNSET, highest = -UNSET;
  double cy = UNSET, cz = UNSET, ty = UNSET, tz = UNSET;
  const bool ok = Visit_Sample_Points(mask, [&](const XMasqueGroup* g, double y, double z) {
    double e = 0.0;
    if (!Calc_Plane_Strain_at_Point(mask, plane, y, z, &e)) return false;
    const bool area = g->subtype == XMASQUE_FACE || g->subtype == XMASQUE_CIRCLE;
    if (area && e < lowest) {
      lowest = e;
      cy = y;
      cz = z;
    } else if (!area && e > highest) {
      highest = e;
      ty = y;
      tz = z;
    }
    return true;
  });
  if (!ok) return 0;
  XMasqueLeverArmFields& a = record->arms;
  if (lowest < 0.0 && 0.0 < highest) {
    a.compression_y = cy;
    a.compression_z = cz;
    a.tension_y = ty;
    a.tension_z = tz;
  } else if (highest < 0.0) {
    a.compression_y = cy;
    a.compression_z = cz;
    a.tension_y = a.tension_z = 0.0;
  } else if (lowest > 0.0) {
    a.compression_y = a.compression_z = 0.0;
    a.tension_y = ty;
    a.tension_z = tz;
  }
  return 1;
}

// The point fields are working storage: they leave as 0.
static int Finish_Lever_Arms(XMasqueStateRecord* record, int result) {
  XMasqueLeverArmFields& a = record->arms;
  a.compression_y = a.compression_z = a.tension_y = a.tension_z = 0.0;
  return result;
}

int Calc_XMasque_Lever_Arms(XMasque* mask, const double* state, int flags,
                            XMasqueStateRecord* record) {
  if (!mask || !state || !record) return 0;
  XMasqueLeverArmFields& a = record->arms;
  if (!std::isfinite(state[0]) || !std::isfinite(state[1]) || !std::isfinite(state[2])) {
    a = XMasqueLeverArmFields{};
    return 0;
  }
  StrainPlane plane;
  double f[6];
  if (!Calc_XMasque_Plane_through_Strains(mask, state, flags, &plane) ||
      !Calc_XMasque_Tension_Compression_Forces(mask, &plane, 1.0, f))
    return Finish_Lever_Arms(record, 0);
  a.Nt = f[0];
  a.yt = f[1];
  a.zt = f[2];
  a.Nc = f[3];
  a.yc = f[4];
  a.zc = f[5];
  a.lever_arm = a.Nt != 0.0 && a.Nc != 0.0 ? std::hypot(a.zt - a.zc, a.yt - a.yc) : 0.0;
  if (a.Nt == 0.0 && a.Nc == 0.0) return Finish_Lever_Arms(record, 1);

  double axis[3];
  if (!Get_Strain_Plane_Neutral_Axis(mask, &plane, axis)) return Finish_Lever_Arms(record, 0);
  a.compression_y = a.compression_z = a.tension_y = a.tension_z = UNSET;
  if (!Find_XMasque_Extreme_Points(mask, &plane, record)) return Finish_Lever_Arms(record, 0);
  if (a.compression_y == UNSET || a.compression_z == UNSET || a.tension_y == UNSET ||
      a.tension_z == UNSET)
    return Finish_Lever_Arms(record, 0);
  // Distances along the strain gradient, which runs across the axis.
  const double s = std::sin(axis[0]), c = std::cos(axis[0]);
  a.compression_depth = (axis[1] - a.compression_y) * s - (axis[2] - a.compression_z) * c;
  a.effective_depth = (a.tension_y - a.compression_y) * s - (a.tension_z - a.compression_z) * c;
  return Finish_Lever_Arms(record, 1);
}

// Strain extremes of a strain plane over the compression-governed (class 1)
// and the symmetric (class 2) groups of a mask, the plane through two fibre
// strains, and the utilisation of the mask's strain limits by a plane.
#include <cmath>

#include "zarnextr/xmasque_analysis.h"

int Get_XMasque_Group_Y_Range(const XMasqueGroup* group, double* lowest, double* highest) {
  if (!group) return 0;
  double lo = XMASQUE_FLOAT_MAX, hi = -XMASQUE_FLOAT_MAX;
  bool any = false;
  auto take = [&](const XMasqueNode* n) {
    if (!n) return;
    lo = std::fmin(lo, n->ty);
    hi = std::fmax(hi, n->ty);
    any = true;
  };
  switch (group->subtype) {
    case XMASQUE_POINT_GROUP:
      for (int i = 0; i < Count_XMasque_Point_Group_Items(group); ++i) {
        const XMasqueItem* item = Get_XMasque_Point_Group_Item(group, i);
        if (item) take(item->node);
      }
      break;
    case XMASQUE_FACE:
      for (int i = 0; i < Count_XMasque_Face_Edges(group); ++i) {
        const XMasqueEdge* e = Get_XMasque_Face_Edge(group, i);
        if (!e) continue;
        take(e->anf);
        take(e->end);
      }
      break;
    case XMASQUE_LINE_GROUP:
      for (int i = 0; i < Count_XMasque_Thick_Line_Items(group); ++i) {
        const XMasqueItem* item = Get_XMasque_Thick_Line_Item(group, i);
        if (!item || !item->edge) continue;
        take(item->edge->anf);
        take(item->edge->end);
      }
      break;
    case XMASQUE_CIRCLE:
      if (!group->centre) return 0;
      lo = group->centre->ty - group->radius;
      hi = group->centre->ty + group->radius;
      any = lo <= hi;  // a hole has no extent of its own
      break;
    default:
      return 0;
  }
  if (!any) return 0;
  if (lowest) *lowest = lo;
  if (highest) *highest = hi;
  return 1;
}

// The plane a group sees, Q = {0, eps0, kappa, 0} of the given plane plus the
// initial strain -w M and (when the mask lets prestrains into the hull) the
// material's prestrain.  Turns the reference system by Q's angle when Q has
// one; returns whether it turned, saving the previous system.
static bool Compose_Group_Plane(XMasque* mask, const StrainPlane* P, const XMasqueGroup* g,
                                StrainPlane* Q, double* saved) {
  *Q = StrainPlane{{0.0, P->v[SP_POLAR_EPS0], P->v[SP_KAPPA], 0.0}, 0, 0};
  bool addition = false;
  StrainPlane add = {}, part;
  if (P->v[SP_W] != 0.0 && Group_Initial_Strain_in_Frame(mask, g, &part)) {
    Negated_Strain_Plane_to_Polar(&part, P->v[SP_W], &add);
    addition = true;
  }
  if ((mask->flags & XMASQUE_HULL_PRESTRAIN) &&
      Material_Prestrain_in_Frame(mask, g->material, MaterialPrestrainScale, &part)) {
    Add_Polar_Strain_Planes(&add, &part, &add);
    addition = true;
  }
  if (!addition) return false;
  Add_Polar_Strain_Planes(Q, &add, Q);
  if (Q->v[SP_KAPPA] == 0.0 || std::fabs(Q->v[SP_ANGLE]) <= 1e-10) return false;
  Turn_XMasque_Reference(mask, Q->v[SP_ANGLE], saved);
  Prepare_XMasque(mask, 0);
  return true;
}

namespace {

// A group seen by a plane: the strains s1, s2 at the lowest and highest y of
// its range, in the system turned for the group when its plane asks for it.
struct Group_View {
  bool turned, ranged;
  double saved[3];
  double ylo, yhi, s1, s2;
};

}  // namespace

static void Begin_Group_View(XMasque* mask, const StrainPlane* P, const XMasqueGroup* g,
                             Group_View* v) {
  StrainPlane Q;
  v->turned = Compose_Group_Plane(mask, P, g, &Q, v->saved);
  v->ranged = Get_XMasque_Group_Y_Range(g, &v->ylo, &v->yhi) != 0;
  if (!v->ranged) return;
  v->s1 = Q.v[SP_POLAR_EPS0] + Q.v[SP_KAPPA] * v->ylo;
  v->s2 = Q.v[SP_POLAR_EPS0] + Q.v[SP_KAPPA] * v->yhi;
}

static void End_Group_View(XMasque* mask, const Group_View& v) {
  if (!v.turned) return;
  Copy_XMasque_Reference(mask, v.saved, 0);
  Prepare_XMasque(mask, 0);
}

static bool Is_Scanned_Class(const XMasqueMaterial* m) {
  const int typ = m ? XMasque_Type_Typ(m->type) : 0;
  return typ == 1 || typ == 2;
}

int Scan_XMasque_Group_Strains(XMasque* mask, const StrainPlane* plane, const XMasqueGroup* group,
                               XMasqueStrainExtremes* record) {
  if (!mask || !plane || !group || !record || !Is_Scanned_Class(group->material)) return 1;
  Group_View v;
  Begin_Group_View(mask, plane, group, &v);
  if (v.ranged) {
    double low = v.s1, y_low = v.ylo, high = v.s2, y_high = v.yhi;
    if (v.s2 < v.s1) {
      low = v.s2;
      y_low = v.yhi;
      high = v.s1;
      y_high = v.ylo;
    }
    const bool class1 = XMasque_Type_Typ(group->material->type) == 1;
    double& r_low = class1 ? record->low1 : record->low2;
    double& r_high = class1 ? record->high1 : record->high2;
    double& r_ylow = class1 ? record->y_low1 : record->y_low2;
    double& r_yhigh = class1 ? record->y_high1 : record->y_high2;
    if (low < r_low) {
      r_low = low;
      r_ylow = y_low;
    }
    if (high > r_high) {
      r_high = high;
      r_yhigh = y_high;
    }
  }
  End_Group_View(mask, v);
  return 1;
}

int Scan_XMasque_Strain_Extremes(XMasque* mask, const StrainPlane* plane,
                                 XMasqueStrainExtremes* record) {
  if (!mask || !Is_Finite_Strain_Plane(plane) || !record) return 0;
  const double M = XMASQUE_FLOAT_MAX;
  *record = XMasqueStrainExtremes{plane->v[SP_ANGLE], M, -M, M, -M, 0, 0, 0, 0};
  const double a = plane->v[SP_ANGLE];
  double saved[3];
  if (a != 0.0) Turn_XMasque_Reference(mask, a, saved);
  Prepare_XMasque(mask, 0);
  int ok = 1;
  for (int i = 0; i < Count_XMasque_Groups(mask); ++i)
    if (!Scan_XMasque_Group_Strains(mask, plane, Get_XMasque_Group(mask, i), record)) ok = 0;

  XMasqueStrainExtremes& R = *record;
  const bool found1 = R.low1 <= R.high1, found2 = R.low2 <= R.high2;
  if (!found1 && found2) {
    R.low1 = R.low2;
    R.high1 = R.high2;
    R.y_low1 = R.y_low2;
    R.y_high1 = R.y_high2;
  } else if (!found1) {
    R.low1 = R.high1 = R.low2 = R.high2 = 0.0;
  } else if (!found2) {
    R.low2 = R.low1;
    R.high2 = R.high1;
    R.y_low2 = R.y_low1;
    R.y_high2 = R.y_high1;
  }
  if (a != 0.0) Copy_XMasque_Reference(mask, saved, 0);
  return ok;
}

int Calc_XMasque_Strain_Extremes(XMasque* mask, const StrainPlane* plane,
                                 XMasqueStrainExtremes* record) {
  if (!mask || !plane || !record) return 0;
  return Scan_XMasque_Strain_Extremes(mask, plane, record);
}

int Calc_XMasque_Plane_through_Strains(XMasque* mask, const double* target, int flags,
                                       StrainPlane* out) {
  if (!mask || !target || !out) return 0;
  const double a = target[0], ea = target[1], eb = target[2];
  *out = StrainPlane{{a, 0.0, 0.0, 0.0}, 0, 0};
  const bool low_from_2 = (flags & 0x2) != 0, high_from_1 = (flags & 0x10) != 0;
  XMasqueStrainExtremes R;
  StrainPlane unit = {{a, 1.0, 0.0, 0.0}, 0, 0};  // strain 1 everywhere
  if (!Scan_XMasque_Strain_Extremes(mask, &unit, &R)) return 0;
  const double sa = low_from_2 ? R.low2 : R.low1, sb = high_from_1 ? R.high1 : R.high2;
  unit = StrainPlane{{a, 0.0, 1.0, 0.0}, 0, 0};  // strain = y
  if (!Scan_XMasque_Strain_Extremes(mask, &unit, &R)) return 0;
  const double ya = low_from_2 ? R.low2 : R.low1, yb = high_from_1 ? R.high1 : R.high2;
  const double d = yb * sa - ya * sb;
  if (d == 0.0) return 0;
  const double eps0 = (yb * ea - ya * eb) / d, kappa = (sa * eb - sb * ea) / d;
  if (!std::isfinite(eps0) || !std::isfinite(kappa)) return 0;
  out->v[SP_POLAR_EPS0] = eps0;
  out->v[SP_KAPPA] = kappa;
  return 1;
}

// ---------------------------------------------------------------------------
// Utilisation of the strain limits

namespace {

// {lowest ratio, highest ratio, utilisation}
struct Ratios {
  double* r;
  void Record(double x) {
    if (x > 0.0 && x > r[1])
      r[1] = x;
    else if (x < 0.0 && x < r[0])
      r[0] = x;
  }
  // Both end strains against a limit, when the limit lies on the given side.
  void Record_Against(double u, double o, double limit, bool on_side) {
    if (!on_side) return;
    Record(u / limit);
    Record(o / limit);
  }
};

}  // namespace

// The ratio of a class-1 group wholly in compression while the whole class-1
// part is (N1, its least compressed strain, <= 0): the admissible strain of
// the most compressed fibre runs from eps_c2 under uniform compression to
// eps_cu when the section's far edge reaches 0; lambda is the factor that
// puts the group's strain u on that limit.
static double Compression_Ratio(double N1, double u, double ecu, double ec2) {
  const double O = N1 * (ecu - ec2) / ec2;
  if (O >= 0.0) return u / ecu;
  const double D = ecu * ecu - 4.0 * O * u;
  if (D < 0.0) return u / ec2;
  const double lambda = (std::sqrt(D) + ecu) * 0.5 / O;
  if (ec2 * lambda < u) return u / ec2;
  if (u < lambda * ecu) return u / ecu;
  return lambda;
}

int Calc_XMasque_Strain_Utilisation(XMasque* mask, const StrainPlane* plane, double* result) {
  if (!mask || !plane || !result) return 0;
  XMasqueStrainExtremes R;
  if (!Scan_XMasque_Strain_Extremes(mask, plane, &R)) return 0;
  const double N1 = R.high1;
  result[0] = result[1] = result[2] = 0.0;
  Ratios ratios = {result};

  const double a = plane->v[SP_ANGLE];
  double saved[3];
  if (a != 0.0) Turn_XMasque_Reference(mask, a, saved);
  Prepare_XMasque(mask, 0);
  const XMasqueStrainLimits& L = mask->limits;
  const double ecu = L.compression_low, ec2 = L.compression_high;
  const double esl = L.symmetric_low, esu = L.symmetric_high;

  for (int i = 0; i < Count_XMasque_Groups(mask); ++i) {
    const XMasqueGroup* g = Get_XMasque_Group(mask, i);
    if (!g || !Is_Scanned_Class(g->material)) continue;
    Group_View v;
    Begin_Group_View(mask, plane, g, &v);
    if (v.ranged) {
      const double u = std::fmin(v.s1, v.s2), o = std::fmax(v.s1, v.s2);
      if (XMasque_Type_Typ(g->material->type) == 1) {
        if (ec2 < 0.0 && N1 <= 0.0 && o <= 0.0) {
          const double r = Compression_Ratio(N1, u, ecu, ec2);
          if (r > result[1]) result[1] = r;
        } else {
          ratios.Record_Against(u, o, ec2, ec2 > 0.0);
          ratios.Record_Against(u, o, ecu, ecu < 0.0);
        }
      } else {
        ratios.Record_Against(u, o, esu, esu > 0.0);
        ratios.Record_Against(u, o, esl, esl < 0.0);
      }
      result[2] = result[1];
    }
    End_Group_View(mask, v);
  }
  if (a != 0.0) Copy_XMasque_Reference(mask, saved, 0);
  if (!std::isfinite(result[0]) || !std::isfinite(result[1])) {  // a limit of 0
    result[0] = result[1] = result[2] = 0.0;
    return 0;
  }
  return 1;
}

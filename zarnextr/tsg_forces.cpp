// Leaves of the partial-section line groups and their forces: counting and
// finding the leaves (the groups without sub-groups) and turning a section
// force vector into the shear forces, torque, combined shear stress and
// utilisation of every strip, with the residuals of the equilibrium.
#include <cmath>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/tsg.h"

static int Item_Leaves(const TSGLineGroup* item) {
  return item->children && item->children->count > 1 ? Count_TSG_Leaves(item->children) : 1;
}

int Count_TSG_Leaves(const TSGChildList* list) {
  if (!list || list->count <= 1) return 1;
  int n = 0;
  for (int i = 0; i < list->count; ++i) n += Item_Leaves(&list->items[i]);
  return n;
}

TSGListCount Count_TSG_List(const DWQBTSGList* list, int leaves) {
  TSGListCount n = {0, 0};
  if (!list) return n;
  for (int i = 0; i < list->groups.count; ++i, ++n.processed)
    n.count += leaves ? Item_Leaves(&list->groups.items[i]) : 1;
  return n;
}

TSGLineGroup* Find_TSG_Leaf_in_Group(TSGLineGroup* item, int index, int* before) {
  if (before) *before = 0;
  if (!item || index < 0) return nullptr;
  if (!item->children || item->children->count <= 1) return index == 0 ? item : nullptr;
  int b = 0;
  for (int i = 0; i < item->children->count; ++i) {
    TSGLineGroup* child = &item->children->items[i];
    int n = Item_Leaves(child);
    if (index < b + n) {
      int inner = 0;
      TSGLineGroup* leaf = Find_TSG_Leaf_in_Group(child, index - b, &inner);
      if (before) *before = b + inner;
      return leaf;
    }
    b += n;
  }
  return nullptr;
}

TSGLineGroup* Get_TSG_Group(DWQBTSGList* list, int index, int leaves, int* top, int* position) {
  if (top) *top = -1;
  if (position) *position = -1;
  if (!list || index < 0) return nullptr;
  const int count = list->groups.count;
  if (!leaves) {
    if (index >= count) return nullptr;
    if (top) *top = index;
    return &list->groups.items[index];
  }
  int before = 0;
  for (int i = 0; i < count; ++i) {
    TSGLineGroup* item = &list->groups.items[i];
    int n = Item_Leaves(item);
    if (index < before + n) {
      int within = 0;
      TSGLineGroup* leaf = Find_TSG_Leaf_in_Group(item, index - before, &within);
      if (top) *top = i;
      if (position) *position = item->children ? within : -1;
      return leaf;
    }
    before += n;
  }
  return nullptr;
}

TSGLineGroup* Get_TSG_Group_Alias(DWQBTSGList* list, int index, int leaves, int* top,
                                  int* position) {
  return Get_TSG_Group(list, index, leaves, top, position);
}

int Calc_TSG_Leaf_Forces(const double* forces, const TSGLineGroup* item, double f,
                         TSGLeafResult* out) {
  if (out) *out = TSGLeafResult{};
  if (!forces || !item || !out) return 0;
  double vy = forces[TSG_F_VY], vz = forces[TSG_F_VZ], t = forces[TSG_F_T],
         tw = forces[TSG_F_TW];
  out->id = item->id;
  out->y = item->y;
  out->z = item->z;
  out->angle = item->angle;
  out->fy = vy * item->fy_vy + vz * item->fy_vz + tw * item->fy_tw + t * item->fy_t;
  out->fz = vy * item->fz_vy + vz * item->fz_vz + tw * item->fz_tw + t * item->fz_t;
  out->torque = t * item->torsion_share;
  double tau_t = std::fabs(out->torque) * item->torsion_stress_factor * 0.5;
  double tau_y = out->fy * item->inv_area_y, tau_z = out->fz * item->inv_area_z;
  out->tau = tau_t + std::sqrt(tau_t * tau_t + tau_y * tau_y + tau_z * tau_z);
  if (f != 0.0) out->utilisation = out->tau * 1.7320508075688772 / f;
  return 1;
}

int Calc_TSG_Leaf_Forces_Alias(const double* forces, const TSGLineGroup* item, double f,
                               TSGLeafResult* out) {
  return Calc_TSG_Leaf_Forces(forces, item, f, out);
}

void Free_TSG_Leaf_Results(TSGLeafResults* results) {
  if (results) Tracked_Free(__FILE__, __LINE__, "dwqb", results);
}

int Build_TSG_Leaf_Results(const double* forces, DWQBTSGList* list, double f,
                           TSGLeafResults** results, int minimum, int leaves) {
  if (!forces || !list || !results) return 0;
  const int n = Count_TSG_List(list, leaves).count;
  const int capacity = minimum > n ? minimum : n;
  TSGLeafResults* r = *results;
  if (!r || r->capacity < capacity) {
    Free_TSG_Leaf_Results(r);
    size_t size = sizeof(TSGLeafResults) + sizeof(TSGLeafResult) * size_t(capacity);
    r = static_cast<TSGLeafResults*>(Tracked_Malloc(__FILE__, __LINE__, "dwqb", size));
    *results = r;
    if (!r) return 0;
    std::memset(r, 0, size);
    r->results = reinterpret_cast<TSGLeafResult*>(r + 1);
    r->capacity = capacity;
  }
  r->count = n;
  r->cell_count = list->cell_count;
  r->max_utilisation = 0.0;
  double fy = 0.0, fz = 0.0, m = 0.0;
  for (int i = 0; i < n; ++i) {
    const TSGLineGroup* item = Get_TSG_Group(list, i, leaves, nullptr, nullptr);
    TSGLeafResult* x = &r->results[i];
    if (!Calc_TSG_Leaf_Forces(forces, item, f, x)) return 0;
    fy += x->fy;
    fz += x->fz;
    m += (x->y - list->y0) * x->fz - (x->z - list->z0) * x->fy + x->torque;
    if (x->utilisation > r->max_utilisation) r->max_utilisation = x->utilisation;
  }
  r->residuals[0] = fy - forces[TSG_F_VY];
  r->residuals[1] = fz - forces[TSG_F_VZ];
  r->residuals[2] = 0.0;
  r->residuals[3] = m - (forces[TSG_F_T] + forces[TSG_F_TW]);
  return 1;
}

// The list of partial-section line groups of the thin-walled section: one
// group per line of the last full analysis, with the resultants of the
// line's unit shear flows, warping shear flow and circulating flow, its
// share of the St. Venant torque and its warping ordinate; an arc is split
// into sub-groups.  The sums over the leaves are made to match the unit
// shear forces exactly by spreading their residuals over the strips by area.
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "itools/trackmem.h"
#include "zarnextr/dwqb_full.h"
#include "zarnextr/tsg.h"

static constexpr double PI = 3.141592653589793;

// A block of the header followed by n records, zeroed; null when memory
// is out.
static void* New_Block(size_t header, size_t record, int n) {
  // A negative n counts as no records, so the block is just the header.
  size_t size = header + record * size_t(n > 0 ? n : 0);
  void* block = Tracked_Malloc(__FILE__, __LINE__, "dwqb", size);
  // Zeroing leaves every children pointer null and every sum and factor 0, which the callers rely
  // on instead of setting each field.
  if (block) std::memset(block, 0, size);
  return block;
}

// A child list and its items are one allocation, so one free per level is enough; resetting the
// pointer makes a second call a no-op.
void Free_TSG_Line_Group_Children(TSGLineGroup* item) {
  if (!item || !item->children) return;
  TSGChildList* c = item->children;
  for (int i = 0; i < c->count; ++i) Free_TSG_Line_Group_Children(&c->items[i]);
  Tracked_Free(__FILE__, __LINE__, "dwqb", c);
  item->children = nullptr;
}

void Free_DWQB_TSG_List(DWQBTSGList* list) {
  if (!list) return;
  // The groups live in the list's own block, so only their sub-group lists need freeing before the
  // block itself.
  for (int i = 0; i < list->groups.count; ++i) Free_TSG_Line_Group_Children(&list->groups.items[i]);
  Tracked_Free(__FILE__, __LINE__, "dwqb", list);
}

// The reference point of moments and warping ordinates: the shear centre.
static void Reference_Point(double* y0, double* z0) {
  const DWQBWarpingRecord* w = DWQB_Reference_Points.warping;
  *y0 = w ? w->ym : 0.0;
  *z0 = w ? w->zm : 0.0;
}

// 4/((2A - x²) x) with x the smaller of t and A/t: the plastic torsion
// stress of a strip, per unit torque and doubled.
static double Torsion_Stress_Factor(double area, double t) {
  // A zero thickness would divide by zero in A/t, so the factor is 0. Example: area 10, t 0.5
  // gives x = min(0.5, 20) = 0.5, p = (20 − 0.25)·0.5 = 9.875, factor 0.405.
  if (t == 0.0) return 0.0;
  double x = std::fmin(t, area / t);
  double p = (2.0 * area - x * x) * x;
  return p > 0.0 ? 4.0 / p : 0.0;
}

// The sub-groups of an arc, one per 22.5° of its opening; none when their
// list cannot be allocated.
static void Add_Arc_Subgroups(const DWQBLine* line, TSGLineGroup* item, double y0, double z0) {
  const DWQBLineGeometry* g = &line->geometry;
  if (g->pieces <= 1) return;
  // The angle formula below sweeps 2·phi as ξ runs from −1 to 1, so rounding |phi|·16/π gives one
  // piece per π/8 of that sweep. Example: phi = π/4 gives 4.5, so n = 4.
  int n = int(std::fabs(g->phi) * 16.0 / PI + 0.5);
  if (n <= 1) return;
  TSGChildList* list =
      static_cast<TSGChildList*>(New_Block(sizeof(TSGChildList), sizeof(TSGLineGroup), n));
  if (!list) return;
  // The items follow the list header in the same block.
  list->items = reinterpret_cast<TSGLineGroup*>(list + 1);
  list->count = list->capacity = n;
  item->children = list;
  const double qt = line->record ? line->record->values[DWQB_L_QT] : 0.0;
  double a0 = 0.0, sy0 = 0.0, sz0 = 0.0;
  // The running area and first moments from the arc's start at ξ = −1; differences between
  // consecutive calls give each piece's area and centroid.
  Calc_DWQB_Line_Part_Values(line, -1.0, &a0, &sy0, &sz0, nullptr, nullptr, nullptr);
  for (int k = 1; k <= n; ++k) {
    TSGLineGroup* c = &list->items[k - 1];
    // Piece k spans ξ from −1 + 2(k−1)/n to −1 + 2k/n. Example n = 4, k = 1: upper end −0.5,
    // middle −0.75.
    double xi_hi = -1.0 + 2.0 * k / n, xi_mid = xi_hi - 1.0 / n;
    double a1, sy1, sz1;
    Calc_DWQB_Line_Part_Values(line, xi_hi, &a1, &sy1, &sz1, nullptr, nullptr, nullptr);
    *c = *item;
    // The copy must not share the parent's child list, or freeing would walk it twice.
    c->children = nullptr;
    double da = a1 - a0;
    if (da != 0.0) {
      c->y = (sy1 - sy0) / da;
      c->z = (sz1 - sz0) / da;
    } else {
      // With no area between the two ends, the piece is placed on the centre line at its middle.
      Get_DWQB_Line_Point(xi_mid, 0.0, g, &c->y, &c->z);
    }
    a0 = a1;
    sy0 = sy1;
    sz0 = sz1;
    c->angle = g->direction - g->phi * xi_mid;
    double w[5];
    Get_DWQB_Line_Warping_Values(line, 0, w, xi_mid, y0, z0, 0);
    c->mean_omega = w[0];
    // Forces and shares are split evenly by n rather than by each piece's own area, and the
    // inverse-area and stress factors grow by n to match.
    c->area /= n;
    c->length /= n;
    c->fy_vy /= n;
    c->fy_vz /= n;
    c->fz_vy /= n;
    c->fz_vz /= n;
    c->fy_tw /= n;
    c->fz_tw /= n;
    c->torsion_share /= n;
    // The circulating-flow forces are recomputed with each piece's own direction, since a plain
    // division would keep the whole arc's chord direction.
    c->fy_t = std::cos(c->angle) * c->length * qt;
    c->fz_t = std::sin(c->angle) * c->length * qt;
    c->inv_area_y *= n;
    c->inv_area_z *= n;
    c->torsion_stress_factor *= n;
  }
}

int Init_TSG_Line_Group(const DWQBLine* line, TSGLineGroup* item) {
  assert(line && item);
  const DWQBResultNode* r = line->record;
  const DWQBLineGeometry* g = &line->geometry;
  double y0, z0;
  Reference_Point(&y0, &z0);
  item->id = line->id;
  item->type = line->type;
  item->angle = g->direction;
  item->length = g->length;
  // Without a result record the area is 0 and only the geometry below is filled.
  double a = r ? r->sums[DWQB_S_CENTRE_LINE] : 0.0;
  item->area = a;
  if (a != 0.0) {
    item->y = r->sums[DWQB_S_CENTRE_LINE + 1] / a;
    item->z = r->sums[DWQB_S_CENTRE_LINE + 2] / a;
    item->inv_area_y = item->inv_area_z = 1.0 / a;
  } else {
    Get_DWQB_Line_Point(0.0, 0.0, g, &item->y, &item->z);
  }
  item->mean_thickness = g->length != 0.0 ? a / g->length : 0.0;
  item->torsion_stress_factor = Torsion_Stress_Factor(a, line->tm);
  // A line without results keeps zero forces and gets no sub-groups, but still counts as filled.
  if (!r) return 1;
  const double* s = r->sums;
  item->fy_vy = s[DWQB_S_SHEAR_FORCES];
  item->fy_vz = s[DWQB_S_SHEAR_FORCES + 1];
  item->fz_vy = s[DWQB_S_SHEAR_FORCES + 2];
  item->fz_vz = s[DWQB_S_SHEAR_FORCES + 3];
  item->fy_tw = s[DWQB_S_WARPING_FORCES];
  item->fz_tw = s[DWQB_S_WARPING_FORCES + 1];
  double qt = r->values[DWQB_L_QT];
  item->fy_t = std::cos(g->direction) * g->length * qt;
  item->fz_t = std::sin(g->direction) * g->length * qt;
  const DWQBResultNode* root = Get_DWQB_Result_Root();
  // The total is the open-part and cell torsion constants together; when it is not positive,
  // torsion_share keeps its prior value, which is 0 after the clearing caller.
  double it = root ? root->sums[DWQB_S_IT_OPEN] + root->sums[DWQB_S_IT_CELLS] : 0.0;
  if (it > 0.0) item->torsion_share = Calc_DWQB_Strip_Torsion_Constant(line) / it;
  const DWQBCentroidRecord* c = DWQB_Reference_Points.centroid;
  // The mean of the line's ω sum is moved by z0(y − ys) − y0(z − zs), with (ys, zs) the centroid,
  // giving the ordinate about (y0, z0).
  if (a != 0.0)
    item->mean_omega = s[DWQB_S_OMEGA] / a + z0 * (item->y - (c ? c->ys : 0.0)) -
                       y0 * (item->z - (c ? c->zs : 0.0));
  Add_Arc_Subgroups(line, item, y0, z0);
  return 1;
}

int Init_TSG_Line_Group_of_Line(const DWQBLine* line, TSGLineGroup* item) {
  if (!line || !item) return 0;
  *item = TSGLineGroup{};
  return Init_TSG_Line_Group(line, item);
}

int Count_DWQB_Part_Lines_Cb(DWQBShearPair* entry, void* counter) {
  // Only entries with a line are counted, the same test the adding callback uses, so the capacity
  // fits.
  if (entry && entry->line) *static_cast<int*>(counter) += 1;
  return 1;
}

int Add_TSG_Line_Group_Cb(DWQBShearPair* entry, void* list) {
  TSGChildList* groups = &static_cast<DWQBTSGList*>(list)->groups;
  if (!entry || !entry->line) return 1;
  // Returning 0 stops the walk once the list is full.
  if (groups->count >= groups->capacity) return 0;
  if (!Init_TSG_Line_Group_of_Line(entry->line, &groups->items[groups->count])) return 0;
  groups->count += 1;
  return 1;
}

static int Has_Subgroups(const TSGLineGroup* item) {
  // A single child is treated as no split, so the item is its own leaf.
  return item->children && item->children->count > 1;
}

void Add_TSG_Group_Corrections(TSGLineGroup* item, const double r[4]) {
  if (!item) return;
  // r[0] and r[3] are shortfalls from 1 and are added; r[1] and r[2] are cross sums that should be
  // 0 and are subtracted. Children get the same per-area correction so leaf sums move with the
  // parent.
  item->fy_vy += r[0] * item->area;
  item->fy_vz -= r[1] * item->area;
  item->fz_vy -= r[2] * item->area;
  item->fz_vz += r[3] * item->area;
  if (item->children)
    for (int i = 0; i < item->children->count; ++i)
      Add_TSG_Group_Corrections(&item->children->items[i], r);
}

void Sum_TSG_Group_Leaves(DWQBTSGList* list, double* area, const TSGLineGroup* item, double y0,
                          double z0) {
  if (!list || !item) return;
  // A split item contributes only through its leaves, so no strip is counted twice.
  if (Has_Subgroups(item)) {
    for (int i = 0; i < item->children->count; ++i)
      Sum_TSG_Group_Leaves(list, area, &item->children->items[i], y0, z0);
    return;
  }
  double* s = list->sums;
  double dy = item->y - y0, dz = item->z - z0;
  s[TSG_SUM_FY_VY] += item->fy_vy;
  s[TSG_SUM_FY_VZ] += item->fy_vz;
  s[TSG_SUM_FY_TW] += item->fy_tw;
  s[TSG_SUM_FY_T] += item->fy_t;
  s[TSG_SUM_FZ_VY] += item->fz_vy;
  s[TSG_SUM_FZ_VZ] += item->fz_vz;
  s[TSG_SUM_FZ_TW] += item->fz_tw;
  s[TSG_SUM_FZ_T] += item->fz_t;
  // Moment about (y0, z0): dy·Fz − dz·Fy.
  s[TSG_SUM_M_VY] += dy * item->fz_vy - dz * item->fy_vy;
  s[TSG_SUM_M_VZ] += dy * item->fz_vz - dz * item->fy_vz;
  s[TSG_SUM_M_TW] += dy * item->fz_tw - dz * item->fy_tw;
  s[TSG_SUM_M_T] += item->torsion_share + dy * item->fz_t - dz * item->fy_t;
  if (area) *area += item->area;
}

static double Sum_Leaves(DWQBTSGList* list) {
  double area = 0.0;
  for (double& s : list->sums) s = 0.0;
  for (int i = 0; i < list->groups.count; ++i)
    Sum_TSG_Group_Leaves(list, &area, &list->groups.items[i], list->y0, list->z0);
  return area;
}

void Sum_DWQB_TSG_List(DWQBTSGList* list) {
  if (!list) return;
  double area = Sum_Leaves(list);
  // With no area there is nothing to spread the residuals over.
  if (area <= 0.0) return;
  const double* s = list->sums;
  // Example: a leaf sum of 0.98 for F_y per V_y over an area of 50 gives r[0] = 0.02/50 = 4e-4, so
  // a strip of area 10 gains 0.004 and the leaf sum becomes 1.
  double r[4] = {1.0 - s[TSG_SUM_FY_VY], s[TSG_SUM_FY_VZ], s[TSG_SUM_FZ_VY],
                 1.0 - s[TSG_SUM_FZ_VZ]};
  if (std::fabs(r[0]) <= 1e-5 && std::fabs(r[1]) <= 1e-5 && std::fabs(r[2]) <= 1e-5 &&
      std::fabs(r[3]) <= 1e-5)
    return;
  for (double& x : r) x /= area;
  for (int i = 0; i < list->groups.count; ++i)
    Add_TSG_Group_Corrections(&list->groups.items[i], r);
  // The sums are formed again so they reflect the corrected factors.
  Sum_Leaves(list);
}

int Build_DWQB_TSG_List(DWQBTSGList** list, int minimum) {
  if (!list) return 0;
  int lines = 0;
  DWQBWalker walk = {};
  walk.chain_entry = Count_DWQB_Part_Lines_Cb;
  walk.entry_data = &lines;
  Walk_DWQB_Sections(&walk);
  int capacity = minimum > lines ? minimum : lines;
  DWQBTSGList* l = *list;
  // A large enough list is reused at its full capacity; sub-group lists must be freed before the
  // memset wipes their pointers.
  if (l && l->groups.capacity >= capacity) {
    capacity = l->groups.capacity;
    for (int i = 0; i < l->groups.count; ++i) Free_TSG_Line_Group_Children(&l->groups.items[i]);
    std::memset(l, 0, sizeof *l + sizeof(TSGLineGroup) * size_t(capacity));
  } else {
    Free_DWQB_TSG_List(l);
    l = static_cast<DWQBTSGList*>(New_Block(sizeof(DWQBTSGList), sizeof(TSGLineGroup), capacity));
    *list = l;
    if (!l) return 0;
  }
  // The items pointer is set again because the memset or the new block leaves it null.
  l->groups.items = reinterpret_cast<TSGLineGroup*>(l + 1);
  l->groups.capacity = capacity;
  walk.chain_entry = Add_TSG_Line_Group_Cb;
  walk.entry_data = l;
  // A failed walk returns 0 with the partly filled list left in *list.
  if (lines > 0 && !Walk_DWQB_Sections(&walk)) return 0;
  l->cell_count = DWQB_Model.cell_count;
  // The reference point is needed by the sums, so it is set before summing.
  Reference_Point(&l->y0, &l->z0);
  Sum_DWQB_TSG_List(l);
  return 1;
}

int Sort_DWQB_TSG_List(DWQBTSGList* list) {
  if (!list) return 0;
  if (list->groups.count > 1)
    std::qsort(list->groups.items, size_t(list->groups.count), sizeof(TSGLineGroup),
               Compare_DWQB_TSG_Items);
  return list->groups.count;
}

// Partial-section line groups: the plate strips of the thin-walled section
// over which the plastic procedure distributes the shear forces and the
// torsional moments ("Teilschnittgrößen").  One group per line of the full
// analysis with the forces of its unit shear flows; an arc is split into
// sub-groups of about 22.5° each.  The groups' force factors are made to add
// up exactly to the unit forces, and a force vector turns into per-strip
// shear forces, a combined shear stress and a utilisation.
//
// The lists belong to the caller, who reuses them between sections and load
// cases and frees them here; their items are valid only for the model state
// in which they were built.  Units: cm, kN, kNcm, kN/cm².
#pragma once

#include "zarnextr/dwqb_analysis.h"

struct TSGLineGroup;

// The sub-groups of a group.
struct TSGChildList {
  TSGLineGroup* items;
  int count;
  int capacity;
};

struct TSGLineGroup {
  int id;                  // the line id: the sort key, first
  int type;                // the line type
  double y, z;             // centroid of the strip
  double angle;            // direction of the strip
  double fy_vy, fy_vz;     // y force of the strip for unit V_y and unit V_z
  double fz_vy, fz_vz;     // z force
  double fy_tw, fz_tw;     // forces for a unit warping torque
  double torsion_share;    // of the St. Venant torque
  double fy_t, fz_t;       // forces of the circulating flow for a unit torque
  double area;
  double inv_area_y, inv_area_z;  // force to mean shear stress
  double torsion_stress_factor;   // plastic torsion stress per unit torque share, doubled
  double mean_omega;       // warping ordinate about the list's reference point
  double mean_thickness;
  double length;
  TSGChildList* children;  // null without sub-groups
};

// Sums over the leaves of a list.
enum {
  TSG_SUM_FY_VY, TSG_SUM_FY_VZ, TSG_SUM_FY_TW, TSG_SUM_FY_T,
  TSG_SUM_FZ_VY, TSG_SUM_FZ_VZ, TSG_SUM_FZ_TW, TSG_SUM_FZ_T,
  TSG_SUM_M_VY, TSG_SUM_M_VZ, TSG_SUM_M_TW,  // moments of the pairs about (y0, z0)
  TSG_SUM_M_T,                               // torsion shares and the moments of the T pairs
  TSG_SUMS = 16,
};

// One allocation: this header followed by the capacity's items.
struct DWQBTSGList {
  TSGChildList groups;
  int cell_count;
  double y0, z0;  // reference point: the shear centre of the calculation
  double sums[TSG_SUMS];
};

// The section force vector read by the leaf forces: V_y, V_z, T and T_ω
// stand at these indexes.
enum { TSG_F_VY = 1, TSG_F_VZ = 2, TSG_F_T = 3, TSG_F_TW = 6, TSG_FORCES = 8 };

struct TSGLeafResult {
  int id;
  double y, z;
  double angle;
  double fy, fz;
  double torque;       // the strip's share of T
  double tau;          // combined shear stress
  double utilisation;  // τ √3 / f
};

// One allocation: this header followed by the capacity's results.
struct TSGLeafResults {
  TSGLeafResult* results;
  int count;
  int capacity;
  int cell_count;
  double max_utilisation;
  // ΣF_y - V_y, ΣF_z - V_z, 0, Σ(moment about (y0, z0) + share of T) - (T + T_ω)
  double residuals[4];
};

// A list of the lines of the last full analysis with at least `minimum`
// items, the caller's list reused when it is large enough.  1 built, 0
// failed (a full list, or no memory: *list is then null); *list is updated
// either way.
int Build_DWQB_TSG_List(DWQBTSGList** list, int minimum);
// Forms the sums over the leaves and, unless the factors for the unit
// shear forces already add up within 1e-5, spreads their residuals over
// every group by area and forms the sums again.
void Sum_DWQB_TSG_List(DWQBTSGList* list);
// Items by line id ascending; the count.
int Sort_DWQB_TSG_List(DWQBTSGList* list);
void Free_DWQB_TSG_List(DWQBTSGList* list);
void Free_TSG_Line_Group_Children(TSGLineGroup* item);

// Chain-entry slots of the walks that build a list: one counts the entries
// with a line into an int, the other adds an item for each to a list (0
// when the list is full).
int Count_DWQB_Part_Lines_Cb(DWQBShearPair* entry, void* counter);
int Add_TSG_Line_Group_Cb(DWQBShearPair* entry, void* list);
// Fills an item of a line (and its sub-groups); 1.  The second clears it
// first.
int Init_TSG_Line_Group(const DWQBLine* line, TSGLineGroup* item);
int Init_TSG_Line_Group_of_Line(const DWQBLine* line, TSGLineGroup* item);
// The four residuals shared by area: F_y per V_y += r[0] area, F_y per V_z
// -= r[1] area, F_z per V_y -= r[2] area, F_z per V_z += r[3] area, for the
// item and all its sub-groups.
void Add_TSG_Group_Corrections(TSGLineGroup* item, const double r[4]);
// Adds the leaves under the item to the list's sums and their area to
// *area.
void Sum_TSG_Group_Leaves(DWQBTSGList* list, double* area, const TSGLineGroup* item, double y0,
                          double z0);

// Leaves of a child list: 1 for null or at most one item.
int Count_TSG_Leaves(const TSGChildList* list);
// The leaf of that index under the item; *before receives the leaves before
// it within the item.
TSGLineGroup* Find_TSG_Leaf_in_Group(TSGLineGroup* item, int index, int* before);
// The item of that index, or with the leaves flag the leaf of that index
// over the whole list; *top the index of its item in the list, *position
// its leaf index within that item (-1 for an item without sub-groups).
// Null outside the list.
TSGLineGroup* Get_TSG_Group(DWQBTSGList* list, int index, int leaves, int* top, int* position);

// The same under the library's second name.
TSGLineGroup* Get_TSG_Group_Alias(DWQBTSGList* list, int index, int leaves, int* top,
                                  int* position);

// The entries of the list's leaf results: count its items, or with the
// leaves flag the leaves under them; processed the list's items (line
// groups) walked to count them.  {0, 0} for a null list.
struct TSGListCount {
  int count;
  int processed;
};
TSGListCount Count_TSG_List(const DWQBTSGList* list, int leaves);

// The forces, torque, shear stress and utilisation of one strip for the
// forces {.., V_y, V_z, T, .., .., T_ω, ..} and the strength f.  1, 0 for a
// null argument.
int Calc_TSG_Leaf_Forces(const double* forces, const TSGLineGroup* item, double f,
                         TSGLeafResult* out);
// The same under the library's second name.
int Calc_TSG_Leaf_Forces_Alias(const double* forces, const TSGLineGroup* item, double f,
                               TSGLeafResult* out);
// The results of every leaf (leaves flag) or every item, the caller's
// record reused when it is large enough.  1 done; 0 for a null force vector
// or list (*results untouched), no memory (*results null) or a missing item.
int Build_TSG_Leaf_Results(const double* forces, DWQBTSGList* list, double f,
                           TSGLeafResults** results, int minimum, int leaves);
void Free_TSG_Leaf_Results(TSGLeafResults* results);

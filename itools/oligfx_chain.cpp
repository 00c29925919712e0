// Dimension chains: points collected in a pointer array, lined up, sorted
// and dimensioned between neighbours.
#include "itools/oligfx_chain.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "itools/oligfx_dims.h"
#include "itools/oligraphic.h"
#include "itools/trackmem.h"
#include "itools/transforms.h"
#include "jovlib/ptrarr.h"

static_assert(offsetof(OLIDimensionPoint, y) == sizeof(double),
              "the comparators read y as the record's second double");

// A null chain returns 0 without allocating.
int Add_OLI_Dimension_Point(PtrArr* chain, double x, double y) {
  if (!chain) return 0;
  auto* point = static_cast<OLIDimensionPoint*>(
      Tracked_Malloc(__FILE__, __LINE__, "null", sizeof(OLIDimensionPoint)));
  if (!point) return 0;
  point->x = x;
  point->y = y;
  // Inserting at the current count appends the point. On failure the point is freed, so the chain
  // is left as it was.
  if (!Insert_PtrArr_Item(chain, Get_PtrArr_Count(chain), point)) {
    Tracked_Free(__FILE__, __LINE__, "null", point);
    return 0;
  }
  return 1;
}

static OLIDimensionPoint* Point_At(PtrArr* chain, int i) {
  return static_cast<OLIDimensionPoint*>(Get_PtrArr_Item(chain, i));
}

static double Draw_Pair(const char* unit, const OLIDimensionPoint* p, const OLIDimensionPoint* q,
                        double h, double factor, int side) {
  if (unit && std::strcmp(unit, "cm") == 0)
    return Draw_OLI_Dimension_If_Factor(p->x, p->y, q->x, q->y, h, factor, side);
  if (unit && std::strcmp(unit, "mm") == 0) return Draw_OLI_Dimension(p->x, p->y, q->x, q->y, h, side);
  // The metres writer gets neither the factor nor the side.
  return Draw_OLI_Dimension_Metres(p->x, p->y, q->x, q->y, h);
}

// Every point released, then the slots.
static void Release_Chain(PtrArr* chain) {
  // The points are freed before the slots, because the slots hold the only pointers to them.
  for (int i = 0; i < Get_PtrArr_Count(chain); ++i)
    Tracked_Free(__FILE__, __LINE__, "null", Point_At(chain, i));
  Free_PtrArr_Items(chain);
}

double Draw_OLI_Projected_Dimension_Chain(PtrArr* chain, const char* unit, double x0, double y0,
                                          double angle, double h, double factor, int side) {
  // Returning here leaves the chain untouched, so the caller still owns it.
  if (!chain || Get_PtrArr_Count(chain) < 2) return 0.0;
  // Only the line's local y is used below.
  Transform_Points_To_Local(&x0, &y0, 1, 0.0, 0.0, angle, 1.0);
  const int n = Get_PtrArr_Count(chain);
  for (int i = 0; i < n; ++i) {
    OLIDimensionPoint* p = Point_At(chain, i);
    // Each point is rotated into the line's frame, given the line's local y, and rotated back: a
    // projection onto the line that changes the caller's points in place.
    Transform_Points_To_Local(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    p->y = y0;
    Transform_Points_To_Global(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
  }
  // The sort is by global x, the record's first double.
  Sort_PtrArr(chain, Compare_Doubles_Ascending);
  double largest = 0.0;
  for (int j = 0; j + 1 < n; ++j)
    largest = std::fmax(largest, Draw_Pair(unit, Point_At(chain, j), Point_At(chain, j + 1), h,
                                           factor, side));
  Release_Chain(chain);
  return largest;
}

double Draw_OLI_Axis_Dimension_Chain(PtrArr* chain, const char* unit, int type, double position,
                                     double h, double factor, int side) {
  // Indexed by type: 0 x descending, 1 y descending, 2 x ascending, 3 y ascending.
  static const PtrArrItemCompare order[4] = {
      Compare_Doubles_Descending, Compare_Second_Double_Descending, Compare_Doubles_Ascending,
      Compare_Second_Double_Ascending};
  if (!chain || Get_PtrArr_Count(chain) < 2 || type < 0 || type > 3) return 0.0;
  const bool vertical = type == 1 || type == 3;
  Sort_PtrArr(chain, order[type]);
  double largest = 0.0;
  const int n = Get_PtrArr_Count(chain);
  for (int j = 0; j + 1 < n; ++j) {
    OLIDimensionPoint *p = Point_At(chain, j), *q = Point_At(chain, j + 1);
    // Near-coincident pairs draw nothing and leave both points unmoved.
    if (std::fabs(vertical ? p->y - q->y : p->x - q->x) < 0.00001) continue;
    // The moves are in place, so q here is the p of the next pair.
    if (vertical)
      p->x = q->x = position;
    else
      p->y = q->y = position;
    largest = std::fmax(largest, Draw_Pair(unit, p, q, h, factor, side));
  }
  Release_Chain(chain);
  return largest;
}

// Dimension chains of the print-list graphic: a row of points collected in a
// pointer array and dimensioned pair by pair along one dimension line.
//
// The caller adds the points with Add_OLI_Dimension_Point and hands the
// array to one chain writer, which owns the points from then on: it lines
// them up, sorts them, draws one dimension (oligfx_dims.h) per pair of
// neighbours and releases the points and the array's slots.  A chain of
// fewer than two points (or of an unknown type) stays with the caller.
//
// The unit text selects the dimension of each pair: "cm" the scaled one
// (nothing when the factor is about 0), "mm" the plain one, anything else
// (also null) the one in metres.
#pragma once

struct PtrArr;

// A chain point: drawing units.
struct OLIDimensionPoint {
  double x, y;
};

// 1 when the point was added at the end, 0 when there was no memory.
int Add_OLI_Dimension_Point(PtrArr* chain, double x, double y);
// Along the line through (x0, y0) at the angle (radians), sorted by x.
// Returns the largest raise level of the pairs (0 when none was raised).
double Draw_OLI_Projected_Dimension_Chain(PtrArr* chain, const char* unit, double x0, double y0,
                                          double angle, double h, double factor, int side);
// Types: 0 horizontal at y = position, largest x first; 1 vertical at
// x = position, largest y first; 2 and 3 the same smallest first.  Pairs
// closer than 0.00001 along the line are skipped.
double Draw_OLI_Axis_Dimension_Chain(PtrArr* chain, const char* unit, int type, double position,
                                     double h, double factor, int side);

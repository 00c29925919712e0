// Round shapes of the print-list graphic: arcs, filled circles, rings,
// sectors and a filled section outline with holes and round bars.
//
// The print list has no arc record: arcs are chains of line records
// (" 1  X1 Y1 X2 Y2"), filled round shapes are filled polygons
// (" 18 N X1 Y1 ... XN YN", oligfx_lines.h):
//   circle   32 points at k pi/16, k = 0 .. 31
//   ring     66 points: the outer circle at k pi/16, k = 0 .. 32 (its
//            first point repeated), then the inner circle the same way
//   sector   3 + m points: the centre, the start point, the m points
//            k pi/16 strictly between start and end, the end point
// With a plot file open, filled circles and rings go to the plot as areas
// of half-circle edges inside "-opengroup" / "-closegroup"; arcs write
// their plot lines inside such a group, and the sector an empty group.
//
// Centres and diameters are in drawing units, angles in degrees,
// counter-clockwise.
#pragma once

enum {
  OLI_CIRCLE_POINTS = 32,
  OLI_RING_POINTS = 66,
  OLI_SECTOR_STEPS = 64,                     // intermediate points k pi/16, k = 1 .. 64
  OLI_SECTOR_POINTS = 3 + OLI_SECTOR_STEPS,  // centre, start, end and the intermediate ones
};

// The arc as lines: steps of pi/32 for sweeps up to 180 degrees, else of
// pi/16, from the start over the sweep (a sweep of 360 is a full circle
// from any start).
void Draw_OLI_Arc(double cx, double cy, double diameter, double start, double sweep);
// The same vertices as lines relative to the centre (Draw_OLI_Line_Relative);
// print list only.
void Draw_OLI_Arc_Relative(double cx, double cy, double diameter, double start, double sweep);
void Fill_OLI_Circle(double cx, double cy, double diameter);
// Round on paper when the scales differ: the offsets from the centre are
// scaled by the x scale in both directions.
void Fill_OLI_Circle_Round(double cx, double cy, double diameter);
void Fill_OLI_Ring(double cx, double cy, double outer_diameter, double inner_diameter);
void Fill_OLI_Sector(double cx, double cy, double diameter, double start, double sweep);
// The outline of n points filled, then with fill pattern 0 the holes
// (points_per_hole[h] points each, taken one after the other from the hole
// arrays) and the round bars (circles of the bars' areas).  In the plot one
// area with hole_count + bar_count inner outlines.
void Fill_OLI_Section_With_Bars(int n, const double x[], const double y[], int hole_count,
                                const int points_per_hole[], const double hole_x[],
                                const double hole_y[], int bar_count, const double bar_x[],
                                const double bar_y[], const double bar_area[]);

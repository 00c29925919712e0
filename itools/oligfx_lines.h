// Straight-edged drawing calls of the print-list graphic: lines,
// polylines, rectangles, filled rectangles (also with a hole), filled
// polygons, bands, arrows and slots.
//
// Records (coordinates in cm on paper: turned by the drawing rotation, times
// the x and y scale; see oligraphic.h):
//    1  X1 Y1 X2 Y2          a straight line (two blanks after the code)
//    18 N X1 Y1 ... XN YN    a polygon of N points filled in the current
//                            fill colour and pattern, all on one line
//                            (Write_OLI_Filled_Polygon ends it with " ")
//    24  XA YA XB YB         a filled axis-parallel rectangle given by two
//                            opposite corners: the corners ordered like the
//                            window (x1 <-> x2 and y1 <-> y2 of the window),
//                            written x1, y2, x2, y1
// With a plot file open the lines go to the plot as "-line" entities and the
// filled shapes as "-area" entities (ioliplot.h), while the plot filling is
// 0 or more.  Lines and fills widen the drawing extent by their points in
// drawing units; slots and relative lines write no plot entity.
#pragma once

#include "itools/ioliplot.h"

void Draw_OLI_Line(double x1, double y1, double x2, double y2);
// A line from (cx + dx1, cy + dy1) to (cx + dx2, cy + dy2) whose offsets keep
// their length on paper when the scales differ (both scaled by the x scale).
void Draw_OLI_Line_Relative(double dx1, double dy1, double dx2, double dy2, double cx, double cy);
// Lines through the |n| points; a positive n also closes the outline.
void Draw_OLI_Polyline(int n, const double x[], const double y[]);
void Draw_OLI_Rectangle(double x1, double y1, double x2, double y2);
void Draw_OLI_Centred_Rectangle(double cx, double cy, double w, double h);
// A group of three lines: the shaft from the tip to the tail and the two
// head lines from the tip.
void Draw_OLI_Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double head_length,
                    double head_width);

// Filled shapes in the fill colour and pattern set before.
void Fill_OLI_Rectangle(double x1, double y1, double x2, double y2);
void Fill_OLI_Centred_Rectangle(double cx, double cy, double w, double h);
// The outer rectangle, then fill pattern 0 and the hole (when it lies
// strictly inside) as a second record 24.
void Fill_OLI_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1,
                                  double hy1, double hx2, double hy2);
// n >= 1 points; writes even while fill patterns are off.
void Write_OLI_Filled_Polygon(int n, const double x[], const double y[]);
// Write_OLI_Filled_Polygon while fill patterns are on, else nothing.
void Fill_OLI_Polygon(int n, const double x[], const double y[]);
void Fill_OLI_Triangle(const double x[3], const double y[3]);
void Fill_OLI_Quadrilateral(const double x[4], const double y[4]);
// The band of the given width along the line, filled while fill patterns
// are on; outline nonzero also draws its four edges.
void Fill_OLI_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
// A w by h rectangle around (cx, cy) whose short ends are half circles:
// filled as one record 18 of 34 points (scaled, not turned), or drawn as
// lines.
enum { OLI_SLOT_POINTS = 34 };
void Fill_OLI_Slot(double cx, double cy, double w, double h);
void Draw_OLI_Slot(double cx, double cy, double w, double h);

// Pieces of the other drawing calls.  Record 18 of the n points turned and
// scaled, ended with line_end (" \n" or "\n"); nothing widens the extent.
void Write_OLI_Polygon_Record(int n, const double x[], const double y[], const char* line_end);
// The outline of the n points (turned, y mirrored) into the plot area begun
// last; nothing without a plot file.
void Write_OLI_Plot_Outline(int n, const double x[], const double y[], PlotEdgeKind kind);
